#include "scripting/bindings/vanu_operations.h"

#include <tolua++.h>

#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "core/qe_matrix.h"
#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/bindings/binding_support.h"

void
SetValue(AnimVec2* self, int frame, QE_Vector2* value)
{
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

void
ActivatePose(VanuLayer* self, const char* name)
{
	self->ActivatePose(name, true);
}

void
PrepUndo(VanuDoc* self, VanuLayer* layer)
{
	if (layer == nullptr || DocumentHolds(self, layer))
		self->PrepUndo(layer);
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
	sPath = self->Soundtrack(false);
	return sPath.CStr();
}

bool
DocumentHolds(const VanuDoc* doc, const VanuLayer* layer)
{
	if (doc == nullptr || layer == nullptr)
		return false;
	for (int i = 0; i < doc->CountLayers(); i++) {
		const VanuLayer* top = doc->Layer(i);
		if (top == layer || top->ContainsLayer(layer))
			return true;
	}
	return false;
}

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
	if (&to == &from)
		return;
	QE_MemoryStream stream;
	if (stream.Open(0) != 0)
		return;
	stream.SetVersion(kCurrentFileVersion);
	from.Write(stream, true);
	stream.Rewind();
	to.Read(stream);
	to.SetWhen(to.GetWhen());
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
	if (tolua_isvaluenil(state, 2, &error) || !tolua_isusertype(state, 2, type, 0, &error))
		RaiseAssignmentError(state, &error);
	Channel* from = static_cast<Channel*>(tolua_tousertype(state, 2, nullptr));
	if (from != nullptr)	// a handle whose channel is gone
		CopyChannel(self->*kMember, *from);
	return 0;
}

}	// namespace

#define VANU_DEFINE_CHANNEL_SETTER(Owner, member, Type) \
	int tolua_set_##Owner##_##member(lua_State* state) \
	{ \
		return SetChannelMember<Owner, Type, &Owner::member>(state, #member, #Type); \
	}
VANU_CHANNEL_SETTERS(VANU_DEFINE_CHANNEL_SETTER)
#undef VANU_DEFINE_CHANNEL_SETTER
