/*
 * Adapters that the script binding calls in place of the model's own methods, because a script can
 * pass nil, a foreign layer or an index that is out of range. A null pointer usually turns the
 * call into a no-op or a neutral answer, and a bad index is reported on the console instead of
 * reaching the model. Assigned channels and styles are copied by value through a memory stream, so
 * the target keeps its own object. The setters at the end are plain Lua C functions stamped out by
 * macros from member lists; they check self and the value, then pass through the shared copy or
 * range checks above them.
 */
#include "scripting/bindings/vanu_operations.h"

#include <tolua++.h>

#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "core/qe_matrix.h"
#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_status.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/bindings/binding_support.h"

#include <new>
#include <string>

void
SetValue(AnimVec2* self, int frame, QE_Vector2* value)
{
	// The model takes a reference, so a null vector has to be stopped before it is dereferenced;
	// the call then leaves the channel unchanged. The other overloads and most wrappers below
	// follow the same rule.
	if (value != nullptr)
		self->SetValue(frame, *value);
}

void
SetValue(AnimColor* self, int frame, QE_ColorVector* value)
{
	if (value != nullptr)
		self->SetValue(frame, *value);
}

void
SetValue(AnimColor* self, int frame, rgb_color* value)
{
	if (value != nullptr)
		self->SetValue(frame, *value);
}

void
SetValue(AnimVec3* self, int frame, QE_Vector3* value)
{
	if (value != nullptr)
		self->SetValue(frame, *value);
}

void
SetOrigin(VanuLayer* self, QE_Vector2* origin)
{
	if (origin != nullptr)
		self->SetOrigin(origin->x, origin->y);
}

void
SetSourceDimensions(ParticleLayer* self, const QE_Vector3* size)
{
	if (size != nullptr)
		self->SetSourceDimensions(*size);
}

const char*
HsvImage(VanuLayer* self)
{
	return self->HsvImage().CStr();
}

void
GetLayerTransform(VanuLayer* self, int frame, QE_Matrix* m, VanuDoc* doc)
{
	if (m != nullptr)
		self->GetLayerTransform(frame, *m, doc);
}

void
GetFullTransform(VanuLayer* self, int frame, QE_Matrix* m, VanuDoc* doc)
{
	if (m != nullptr)
		self->GetFullTransform(frame, *m, doc);
}

void
GetParentTransform(VanuLayer* self, int frame, QE_Matrix* m, VanuDoc* doc)
{
	if (m != nullptr)
		self->GetParentTransform(frame, *m, doc);
}

// The second argument is fixed at true here, so a script has no say in it.
void
ActivatePose(VanuLayer* self, const char* name)
{
	self->ActivatePose(name, true);
}

void
PrepUndo(VanuDoc* self, VanuLayer* layer)
{
	// A null layer is passed on as it is, while a layer that this document does not hold is
	// dropped without a message. The undo wrappers below differ: they take null as nothing to do.
	if (layer == nullptr || DocumentHolds(self, layer))
		self->PrepUndo(layer);
}

void
WriteLayerState(VanuDoc* self, QE_MemoryStream* state, VanuLayer* layer)
{
	// Emptied first: a state that is not written records nothing.
	if (state == nullptr || state->Open(0) != QE_OK)
		return;
	if (layer != nullptr && DocumentHolds(self, layer))
		self->WriteLayerState(*state, layer);
}

void
PrepUndoFrom(VanuDoc* self, VanuLayer* layer, QE_MemoryStream* state)
{
	if (state != nullptr && layer != nullptr && DocumentHolds(self, layer))
		self->PrepUndoFrom(layer, *state);
}

bool
PrepUndoAfterChange(VanuDoc* self, VanuLayer* layer, QE_MemoryStream* state)
{
	// Answering true here adds no undo step; it only keeps the script from concluding that nothing
	// changed.
	if (state == nullptr || layer == nullptr || !DocumentHolds(self, layer))
		return true;	// nothing to compare with: taken as changed, without a step
	return self->PrepUndoAfterChange(layer, *state);
}

void
GetOutsideViewMatrix(VanuDoc* self, QE_Matrix* m)
{
	if (m != nullptr)
		self->GetOutsideViewMatrix(*m);
}

const char*
Soundtrack(VanuDoc* self)
{
	// The binding pushes the text at once; the path lives until then.
	static thread_local QE_Path sPath;
	// The static keeps the text valid after the return, and thread_local keeps threads apart. The
	// next call on the same thread overwrites it, so a caller must use or copy the pointer before
	// asking for another soundtrack, even that of another document.
	sPath = self->Soundtrack(false);
	return sPath.CStr();
}

bool
DocumentHolds(const VanuDoc* doc, const VanuLayer* layer)
{
	if (doc == nullptr || layer == nullptr)
		return false;
	// Only the top-level layers are listed by the document; anything deeper is found by asking
	// each of them whether it contains the layer.
	for (int i = 0; i < doc->CountLayers(); i++) {
		const VanuLayer* top = doc->Layer(i);
		if (top == layer || top->ContainsLayer(layer))
			return true;
	}
	return false;
}

// Decides who may free a layer: delete, the collector and tolua.takeownership in the module all
// refuse or skip a layer for which this is true. A parent settles it at once. A top-level layer
// has no parent, so its document is asked for its ID; the document pointer alone is not enough,
// since only an ID of 0 or more shows that the layer is in the list.
bool
IsLayerPlaced(const VanuLayer* layer)
{
	if (layer == nullptr)
		return false;
	if (layer->Parent() != nullptr)
		return true;
	VanuDoc* doc = layer->Document();
	return doc != nullptr && doc->LayerID(layer) >= 0;
}

void
CopyChannel(AnimChannel& to, AnimChannel& from)
{
	// Copying a channel onto itself would rewrite it from its own serialized form for nothing.
	if (&to == &from)
		return;
	QE_MemoryStream stream;
	if (stream.Open(0) != 0)
		return;
	// The version is set before writing, and the same stream is then read back, so both directions
	// work with one file version.
	stream.SetVersion(kCurrentFileVersion);
	from.Write(stream, true);
	stream.Rewind();
	to.Read(stream);
	// Sets the time the channel already reports once more, now that its contents have been
	// replaced. The frame is asked for after the Read, unlike in CopyStyle, which saves it
	// beforehand.
	to.SetWhen(to.GetWhen());
}

M_Curve*
GetCurve(M_Point* self, int i, int& ptID)
{
	// The reference becomes the pointer the model expects. tolua++ hands reference arguments of
	// basic types back to the script as extra results, hence this form here and in the edge
	// getters.
	return self->GetCurve(i, &ptID);
}

void
SetPos(M_Point* self, QE_Vector2* pos, int frame)
{
	if (pos != nullptr)
		self->SetPos(*pos, frame);
}

void
GetEndpointEdge(M_Point* self, int& curveID, int& segID)
{
	self->GetEndpointEdge(&curveID, &segID);
}

// Whether seg names a position of the curve; a red line for the method otherwise.
static bool
CheckSegment(const M_Curve* curve, int seg, const char* method)
{
	// The bound is the number of points: a curve with 4 points takes 0 to 3, and -1 or 4 is
	// refused.
	if (seg >= 0 && seg < curve->GetNumPoints())
		return true;
	ReportScriptError((std::string("M_Curve:") + method + " - out of range").c_str());
	return false;
}

bool
IsSegmentSelected(M_Curve* self, int seg)
{
	// The && stops at a refused segment, so the model is not called and the script gets false
	// along with the red line.
	return CheckSegment(self, seg, "IsSegmentSelected") && self->IsSegmentSelected(seg);
}

bool
IsPointOnSegment(M_Curve* self, int ptID, int seg)
{
	return CheckSegment(self, seg, "IsPointOnSegment") && self->IsPointOnSegment(ptID, seg);
}

QE_Vector2
PointOnSegment(M_Curve* self, int seg, float t)
{
	// The script still receives a vector after a refusal, a default-constructed one, and the call
	// does not raise an error.
	if (!CheckSegment(self, seg, "PointOnSegment"))
		return QE_Vector2();
	return self->PointOnSegment(seg, t);
}

void
SetShading(M_Style* self, float angle, float offset, float blur, rgb_color* color)
{
	// Without a colour the shading becomes black with a fourth component of 255.
	self->SetShading(angle, offset, blur, color != nullptr ? *color : rgb_color{0, 0, 0, 255});
}

void
GetEdge(M_Shape* self, int i, int& curveID, int& segID)
{
	self->GetEdge(i, &curveID, &segID);
}

void
CopyStyle(M_Style& to, M_Style& from)
{
	if (&to == &from)
		return;
	// Through a stream, as a document copies styles: the effects are
	// duplicated, never shared.
	int frame = to.fFillCol.GetWhen();
	// The target's frame was saved above because reading replaces its contents. It is set again at
	// the end whatever Read returned, whereas the brush is resolved only when Read returned true.
	QE_MemoryStream stream;
	if (stream.Open(128) != 0)
		return;
	stream.SetVersion(kCurrentFileVersion);
	from.Write(stream);
	stream.Rewind();
	if (to.Read(stream))
		to.ResolveBrush();
	to.SetWhen(frame);
}

void
AddPoint(M_Mesh* self, QE_Vector2* pos, int attachID, int frame)
{
	if (pos == nullptr)
		return;
	QE_Vector2 at = *pos;	// the model may move its argument; the script's vector stays
	self->AddPoint(at, attachID, frame);
}

void
AddPoint(M_Mesh* self, QE_Vector2* pos, int curveID, int segID, int frame)
{
	if (pos != nullptr)
		self->AddPoint(*pos, curveID, segID, frame);
}

// The frame is accepted so that the script signature holds, but it has no effect.
void
AddLonePoint(M_Mesh* self, QE_Vector2* pos, int /*frame*/)
{
	if (pos != nullptr)
		self->AddLonePoint(*pos);
}

void
AppendPoint(M_Mesh* self, QE_Vector2* pos, int frame)
{
	if (pos != nullptr)
		self->AppendPoint(*pos, frame);
}

int
ClosestPoint(M_Mesh* self, QE_Vector2* pos, int skipID, int lastID)
{
	return pos != nullptr ? self->ClosestPoint(*pos, skipID, lastID) : -1;
}

void
SelectedBounds(M_Mesh* self, QE_Vector2* min, QE_Vector2* max)
{
	// Both corners are fetched into locals, so a script may pass null for the one it does not
	// want. If it passes the same vector twice, the upper corner is what remains.
	QE_Vector2 lo, hi;
	self->SelectedBounds(&lo, &hi);
	if (min != nullptr)
		*min = lo;
	if (max != nullptr)
		*max = hi;
}

void
TranslatePoints(M_Mesh* self, QE_Vector2* offset)
{
	if (offset != nullptr)
		self->TranslatePoints(*offset);
}

void
ScalePoints(M_Mesh* self, float scaleX, float scaleY, QE_Vector2* center)
{
	if (center != nullptr)
		self->ScalePoints(scaleX, scaleY, *center);
}

void
RotatePoints(M_Mesh* self, float angle, QE_Vector2* center)
{
	if (center != nullptr)
		self->RotatePoints(angle, *center);
}

void
SelectBox(M_Mesh* self, QE_Vector2* a, QE_Vector2* b, bool deselect)
{
	if (a != nullptr && b != nullptr)
		self->SelectBox(*a, *b, deselect);
}

void
SelectGroup(M_Mesh* self, const char* name)
{
	// A null name becomes empty text, so the model does not get a null pointer; DeleteGroup does
	// the same.
	self->SelectGroup(name != nullptr ? name : "");
}

void
DeleteGroup(M_Mesh* self, const char* name)
{
	self->DeleteGroup(name != nullptr ? name : "");
}

void
DeleteBone(M_Skeleton* self, int boneID, int /*depth*/)
{
	self->DeleteBone(boneID);
}

int
NearestBone(M_Skeleton* self, QE_Vector2* pos)
{
	return pos != nullptr ? self->NearestBone(*pos) : -1;
}

void
LockBone(M_Skeleton* self, int boneID, int frame)
{
	// GetBone answering null serves as the range check, so the limits stay in the skeleton and are
	// not repeated here.
	if (self->GetBone(boneID) == nullptr) {
		ReportScriptError("M_Skeleton:LockBone - out of range");
		return;
	}
	self->LockBone(boneID, frame);
}

void
UnlockBone(M_Skeleton* self, int boneID, int frame)
{
	if (self->GetBone(boneID) == nullptr) {
		ReportScriptError("M_Skeleton:UnlockBone - out of range");
		return;
	}
	self->UnlockBone(boneID, frame);
}

void
IKAngleSolver(M_Skeleton* self, int boneID, const QE_Vector2* target, int iterations)
{
	if (target != nullptr)
		self->IKAngleSolver(boneID, *target, iterations);
}

// Tells whether a bone may link to the bone numbered value through the given member without
// closing a loop. -1 means no link and is accepted even for a bone outside a skeleton; otherwise
// the target must exist and be a different bone.
bool
AcceptsBoneLink(const M_Bone* bone, int32_t M_Bone::*link, int value)
{
	if (value == -1)
		return true;
	const M_Skeleton* skeleton = bone->fSkeleton;
	if (skeleton == nullptr || skeleton->GetBone(value) == nullptr || skeleton->GetBone(value) == bone)
		return false;
	// Along the same kind of link from the new one: the bone must not come up.
	int steps = skeleton->GetNumBones();
	// The step budget is the bone count, so a loop that does not include this bone still ends.
	// With 3 bones, linking bone 0 to 2 where 2 leads to 1 and 1 to nothing leaves steps at 1:
	// accepted. If 1 leads to 0, the bone comes up: refused. If 1 and 2 lead to each other, steps
	// runs down to -1: refused by the final test.
	for (const M_Bone* b = skeleton->GetBone(value); b != nullptr && steps-- > 0;
			b = skeleton->GetBone(b->*link)) {
		if (b == bone)
			return false;
	}
	return steps >= 0;
}

void
SetDefaultColor(M_Mesh3D* self, rgb_color* color)
{
	if (color != nullptr)
		self->SetDefaultColor(*color);
}

void
SetEdgeColor(M_Mesh3D* self, rgb_color* color)
{
	if (color != nullptr)
		self->SetEdgeColor(*color);
}

void
AddPoint(M_Mesh3D* self, QE_Vector3* v)
{
	if (v != nullptr)
		self->AddPoint(*v);
}

void
SetPoint(M_Mesh3D* self, int i, QE_Vector3* v)
{
	if (v != nullptr)
		self->SetPoint(i, *v);
}

void
AddTexturePoint(M_Mesh3D* self, QE_Vector2* v)
{
	if (v != nullptr)
		self->AddTexturePoint(*v);
}

void
AddMaterial(M_Mesh3D* self, M_Material3D* material)
{
	if (material == nullptr)
		return;
	// The mesh takes ownership of what it is given, so it gets a copy of its own and the script's
	// material stays with its present owner. If memory runs out, nothing is added.
	M_Material3D* copy = new (std::nothrow) M_Material3D;
	if (copy == nullptr)
		return;
	copy->fName = material->fName;
	copy->color = material->color;
	copy->fTexturePath = material->fTexturePath;
	self->AddMaterial(copy);	// deleted there when the list cannot grow
}

bool
AcceptsFaceValue(const M_Face3D* face, int32_t M_Face3D::*member, int value)
{
	// A face has 3 or 4 corners; this member is a count, so the index rule below does not apply to
	// it.
	if (member == &M_Face3D::numP)
		return value == 3 || value == 4;
	const M_Mesh3D* mesh = face->fMesh;
	// matID is measured against the materials and any other member against the points. A mesh with
	// 8 points takes -1 to 7; a face without a mesh has a count of 0 and takes only -1.
	int count = mesh == nullptr ? 0
		: member == &M_Face3D::matID ? mesh->CountMaterials() : mesh->CountPoints();
	return value >= -1 && value < count;
}

namespace {

// The setter of a channel member: self and the value checked as every member
// assignment is, then the channel copied into the member.
template <class Owner, class Channel, Channel Owner::*kMember>
int
SetChannelMember(lua_State* state, const char* name, const char* type)
{
	Owner* self = static_cast<Owner*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseMemberSelfError(state, name);
	tolua_Error error;
	// Nil is tested separately because tolua_isusertype accepts nil as any type.
	if (tolua_isvaluenil(state, 2, &error) || !tolua_isusertype(state, 2, type, 0, &error))
		RaiseAssignmentError(state, &error);
	Channel* from = static_cast<Channel*>(tolua_tousertype(state, 2, nullptr));
	if (from != nullptr)	// a handle whose channel is gone
		CopyChannel(self->*kMember, *from);
	return 0;
}

}	// namespace

// Each list entry yields one function with the plain Lua C signature; owner and member are
// template arguments, so no upvalue is needed. The type name is also turned into the text that the
// type check uses, so it must match the name declared to the runtime.
#define VANU_DEFINE_CHANNEL_SETTER(Owner, member, Type) \
	int tolua_set_##Owner##_##member(lua_State* state) \
	{ \
		return SetChannelMember<Owner, Type, &Owner::member>(state, #member, #Type); \
	}
VANU_CHANNEL_SETTERS(VANU_DEFINE_CHANNEL_SETTER)
#undef VANU_DEFINE_CHANNEL_SETTER

int
tolua_set_M_Shape_fMyStyle(lua_State* state)
{
	M_Shape* self = static_cast<M_Shape*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseMemberSelfError(state, "fMyStyle");
	tolua_Error error;
	if (tolua_isvaluenil(state, 2, &error) || !tolua_isusertype(state, 2, "M_Style", 0, &error))
		RaiseAssignmentError(state, &error);
	M_Style* from = static_cast<M_Style*>(tolua_tousertype(state, 2, nullptr));
	// The contents are copied into the shape's own style, so later changes to the script's style
	// do not reach the shape.
	if (from != nullptr)
		CopyStyle(self->fMyStyle, *from);
	return 0;
}

namespace {

// Declared without a general body: an owner type added to the list without its own specialization
// fails to build instead of going unchecked. The specializations must stand before the setter
// template that uses them.
template <class Owner>
bool AcceptsValue(const Owner* self, int32_t Owner::*member, int value);

template <>
bool
AcceptsValue<M_Bone>(const M_Bone* self, int32_t M_Bone::*member, int value)
{
	return AcceptsBoneLink(self, member, value);
}

template <>
bool
AcceptsValue<M_Face3D>(const M_Face3D* self, int32_t M_Face3D::*member, int value)
{
	return AcceptsFaceValue(self, member, value);
}

// The setter of a checked integer member: a refused value is reported and
// not stored. A number no int holds is refused as the generated setters
// refuse it ("Owner.member - number beyond the integer range"); an int the
// member cannot take is "Owner:member - out of range".
template <class Owner, int32_t Owner::*kMember>
int
SetCheckedMember(lua_State* state, const char* owner, const char* name, const char* where)
{
	Owner* self = static_cast<Owner*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseMemberSelfError(state, name);
	tolua_Error error;
	if (!tolua_isnumber(state, 2, 0, &error))
		RaiseAssignmentError(state, &error);
	int value = 0;
	// A false answer means that no usable int was stored in value, so the member keeps its old
	// content and the script goes on.
	if (!IntArgument(state, 2, 0, where, &value))
		return 0;
	// The test looks at the skeleton or mesh as it is now, so a script has to add the bones,
	// points or materials before it assigns their numbers.
	if (AcceptsValue(self, kMember, value))
		self->*kMember = value;
	else
		ReportScriptError((std::string(owner) + ":" + name + " - out of range").c_str());
	return 0;
}

}	// namespace

// Adjacent literals join at compile time, so the last argument is the dotted name, such as one
// starting with "M_Bone." for that owner. The colon form of the other message is put together in
// the setter.
#define VANU_DEFINE_INT_SETTER(Owner, member) \
	int tolua_set_##Owner##_##member(lua_State* state) \
	{ \
		return SetCheckedMember<Owner, &Owner::member>(state, #Owner, #member, \
			#Owner "." #member); \
	}
VANU_CHECKED_INT_SETTERS(VANU_DEFINE_INT_SETTER)
#undef VANU_DEFINE_INT_SETTER
