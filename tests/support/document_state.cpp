/*
 * Turns a document into lines of text, so that two states can be compared as strings.
 * DocumentStateText writes the document's frame and drawing order, then passes each top-level
 * layer to AddLayer, which calls itself for the layers inside a group. All helpers append to the
 * same string, so the order of the calls is the order of the text.
 */
#include "tests/support/document_state.h"

#include <cstdio>

#include "core/qe_memorystream.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/vanudoc.h"

namespace {

// Nine digits: every float reads back the same.
void
AddNumbers(std::string& text, std::initializer_list<float> values)
{
	char number[32];
	for (float value : values) {
		// The longest float, such as " -1.17549435e-38", takes 16 characters and the closing zero,
		// so 32 is ample. Negative zero prints as -0 and so differs from 0.
		std::snprintf(number, sizeof number, " %.9g", double(value));
		text += number;
	}
	text += '\n';
}

void
AddStore(std::string& text, const QE_MemoryStream* store)
{
	// A null store and a closed one read alike, while an open but empty one gives [].
	if (store == nullptr || !store->IsOpen())
		text += " none";
	else
		text.append(" [").append(store->Data(), size_t(store->Size())).append("]");
	text += '\n';
}

void
AddLayer(std::string& text, VanuLayer* layer, const std::string& path)
{
	text += path + " frame " + std::to_string(layer->CurFrame()) + '\n';
	if (M_Skeleton* skeleton = layer->IsBoneType() ? layer->Skeleton() : nullptr) {
		for (int b = 0; b < skeleton->GetNumBones(); b++) {
			const M_Bone* bone = skeleton->GetBone(b);
			const float* m = bone->fMovedMatrix.m;
			text += " bone " + std::to_string(b);
			// Four entries of the matrix are written; a change in the others alone does not show.
			AddNumbers(text, {bone->fAngle, bone->fDynBase.x, bone->fDynBase.y,
				bone->fDynTip.x, bone->fDynTip.y, bone->fDynAngle, bone->fDynAcceleration,
				bone->fDynVelocity, m[0], m[1], m[12], m[13]});
		}
	}
	if (layer->LayerType() == LT_VECTOR) {
		M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
		for (int p = 0; p < mesh.GetNumPoints(); p++) {
			text += " point";
			AddNumbers(text, {mesh.PointAt(p)->fPos.x, mesh.PointAt(p)->fPos.y});
		}
	}
	if (layer->LayerType() == LT_PARTICLE) {
		ParticleLayer* particles = static_cast<ParticleLayer*>(layer);
		for (int i = 0; i < particles->fNumParticles; i++) {
			const ParticleLayer::Particle& p = particles->fParticles[i];
			text += " particle " + std::to_string(p.fAge) + " " + std::to_string(p.fTime)
				+ " " + std::to_string(p.fAlive) + " " + std::to_string(p.fShownFrame);
			AddNumbers(text, {p.fPos.x, p.fPos.y, p.fPos.z, p.fVelocity.x, p.fVelocity.y});
			AddStore(text, p.fDynamics.get());
			AddStore(text, p.fDynamicsBefore.get());
		}
	}
	// The cast below relies on this return.
	if (!layer->IsGroupType())
		return;
	GroupLayer* group = static_cast<GroupLayer*>(layer);
	text += " order";
	for (int i = 0; i < group->CountLayers(); i++)
		text += " " + std::to_string(group->LayerID(group->LayerByDepth(i)));
	text += '\n';
	// Children go by index, not depth: path 2/0 is the first child of the third top-level layer.
	for (int i = 0; i < group->CountLayers(); i++)
		AddLayer(text, group->Layer(i), path + "/" + std::to_string(i));
}

}	// namespace

std::string
DocumentStateText(VanuDoc& doc)
{
	std::string text = "document frame " + std::to_string(doc.CurFrame()) + '\n';
	text += "order";
	for (int i = 0; i < doc.CountLayers(); i++)
		text += " " + std::to_string(doc.LayerID(doc.LayerByDepth(i)));
	text += '\n';
	for (int i = 0; i < doc.CountLayers(); i++)
		AddLayer(text, doc.Layer(i), std::to_string(i));
	return text;
}
