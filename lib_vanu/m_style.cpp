/*
 * Keeps a shape's paint settings, carries them to and from the document stream and looks after the
 * effects attached to them. The colours are animated channels, which SetWhen moves to a frame
 * together. The brush is stored by name alone: ResolveBrush turns the name into image pointers,
 * and Read drops those pointers, so ResolveBrush has to run again after a load. Effects belong to
 * the style from the moment they are handed in.
 */
#include "lib_vanu/m_style.h"

#include <memory>

#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_brush.h"
#include "lib_vanu/shapeeffect.h"

M_Style::M_Style(int frame)
{
	fFillCol.SetValue(0, rgb_color{255, 255, 255, 255});
	fLineCol.SetValue(0, rgb_color{0, 0, 0, 255});
	SetWhen(frame);
}

M_Style::~M_Style()
{
	ScriptObjectDestroyed(this);
	ScriptObjectDestroyed(&fName);	// a script may hold the name as a handle of its own
	for (ShapeEffect*& effect : fEffects) {
		delete effect;
		effect = nullptr;
	}
}

void
M_Style::SetWhen(int frame)
{
	fFillCol.SetWhen(frame);
	fLineCol.SetWhen(frame);
}

void
M_Style::ResolveBrush()
{
	// A style that is already linked is not looked up again, even if fBrushName has changed since;
	// fBrushMask must be null for a new name to take effect. A name that is not found leaves the
	// style unlinked, so a later call can try again.
	if (fBrushName.IsEmpty() || fBrushMask != nullptr)
		return;
	M_Brush* brush = FindBrush(fBrushName.CStr());
	if (brush == nullptr)
		return;
	fBrushMask = &brush->fBrushMask;
	fBrushWork = &brush->fBrushWork;
}

void
M_Style::PutInFreeFillSlot(ShapeEffect* effect)
{
	std::unique_ptr<ShapeEffect> owned(effect);
	// The bound is 2, not kEffectSlots, because the third slot is kept for the line effect. With
	// both fill slots taken, owned deletes the effect on return.
	for (int slot = 0; slot < 2; slot++) {
		if (fEffects[slot] == nullptr) {
			fEffects[slot] = owned.release();
			return;
		}
	}
}

void
M_Style::SetSoftEdge(float radius)
{
	if (fEffects[0] != nullptr && fEffects[1] != nullptr)
		return;
	PutInFreeFillSlot(CreateSoftEdgeEffect(radius));
}

void
M_Style::SetShading(float angle, float offset, float blur, rgb_color colour)
{
	if (fEffects[0] != nullptr && fEffects[1] != nullptr)
		return;
	PutInFreeFillSlot(CreateShadedEffect(angle, offset, blur, colour));
}

ShapeEffect*
M_Style::GetEffect(int slot) const
{
	return slot >= 0 && slot < kEffectSlots ? fEffects[slot] : nullptr;
}

void
M_Style::SetEffect(int slot, ShapeEffect* effect)
{
	// Ownership is taken before the range check, so an effect passed with a bad slot is deleted,
	// not leaked.
	std::unique_ptr<ShapeEffect> owned(effect);
	if (slot < 0 || slot >= kEffectSlots)
		return;
	delete fEffects[slot];
	fEffects[slot] = owned.release();
}

bool
M_Style::Read(QE_Stream& stream)
{
	fBrushMask = nullptr;
	fBrushWork = nullptr;
	for (ShapeEffect*& effect : fEffects) {
		delete effect;
		effect = nullptr;
	}
	if (!stream.ReadQuoted(fName) || !stream.ReadBool(fDefineFillCol) || !fFillCol.Read(stream))
		return false;
	if (!stream.ReadBool(fDefineLineWidth) || !stream.ReadFloat(fLineWidth))
		return false;
	if (!stream.ReadBool(fDefineLineCol) || !fLineCol.Read(stream))
		return false;
	if (!stream.ReadQuoted(fBrushName) || !stream.ReadBool(fBrushAlign)
		|| !stream.ReadFloat(fBrushJitter) || !stream.ReadFloat(fBrushSpacing)
		|| !stream.ReadBool(fBrushMinimizeRandomness))
		return false;
	for (ShapeEffect*& effect : fEffects) {
		int32_t type = 0;
		if (!stream.ReadInt(type))
			return false;
		// A negative type marks an empty slot, which the loop at the top has already set to null.
		if (type < 0)
			continue;
		// The effect goes into its slot before its own values are read, so if that read fails the
		// style still owns it and the destructor frees it.
		effect = CreateShapeEffect(type);
		if (effect == nullptr || !effect->Read(stream))
			return false;
	}
	return true;
}

void
M_Style::Write(QE_Stream& stream)
{
	// The order of values here must match Read, which takes them by position with no keywords to
	// guide it.
	stream.WriteIndent();
	stream.WriteQuoted(fName.CStr());
	stream.WriteNewline();
	stream.Indent();
	stream.WriteIndent();
	stream.WriteBool(fDefineFillCol);
	stream.WriteNewline();
	fFillCol.Write(stream, true);
	stream.WriteIndent();
	stream.WriteBool(fDefineLineWidth);
	stream.WriteSpace();
	stream.WriteFloat(fLineWidth);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteBool(fDefineLineCol);
	stream.WriteNewline();
	fLineCol.Write(stream, true);
	stream.WriteIndent();
	stream.WriteQuoted(fBrushName.CStr());
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteBool(fBrushAlign);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteFloat(fBrushJitter);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteFloat(fBrushSpacing);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteBool(fBrushMinimizeRandomness);
	stream.WriteNewline();
	for (ShapeEffect* effect : fEffects) {
		stream.WriteIndent();
		stream.WriteInt(effect != nullptr ? effect->EffectType() : -1);
		stream.WriteNewline();
		if (effect == nullptr)
			continue;
		stream.WriteIndent();
		stream.WriteTab();
		effect->Write(stream);
		stream.WriteNewline();
	}
	stream.Unindent();
}
