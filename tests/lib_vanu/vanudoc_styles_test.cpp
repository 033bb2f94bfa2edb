#include "lib_vanu/vanudoc.h"

#include <gtest/gtest.h>

#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"

namespace vanudoc_styles_test {
namespace {

// A document with the styles Ink and Paper and one shape in a vector layer
// inside a group, so that every walk has to go through the group.
class DocStyles : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (const char* name : {"Ink", "Paper"}) {
			M_Style* style = new M_Style(0);
			style->fName.Set(name);
			fDoc.AddStyle(style);
		}
		fGroup = new GroupLayer;
		fDoc.AddLayer(fGroup);
		fInner = new MeshLayer;
		fGroup->AddLayer(fInner);
		fShape = new M_Shape(0);
		fInner->Mesh().AddShape(fShape);
	}

	M_Style* Ink() const { return fDoc.Style(0); }
	M_Style* Paper() const { return fDoc.Style(1); }

	void Apply(const char* fill, const char* line)
	{
		fShape->fFillStyleName.Set(fill);
		fShape->fLineStyleName.Set(line);
		fDoc.RelinkStyles(nullptr);
	}

	VanuDoc fDoc;
	GroupLayer* fGroup = nullptr;	// the document's
	MeshLayer* fInner = nullptr;	// the group's
	M_Shape* fShape = nullptr;		// the mesh's
};

TEST_F(DocStyles, UseIsFoundInsideGroupsAndLimitedToTheLayerAsked)
{
	Apply("", "Ink");
	EXPECT_TRUE(fDoc.IsStyleUsed(Ink()));
	EXPECT_TRUE(fDoc.IsStyleUsed(Ink(), fGroup));
	EXPECT_FALSE(fDoc.IsStyleUsed(Paper()));
	MeshLayer* other = new MeshLayer;
	fDoc.AddLayer(other);
	EXPECT_FALSE(fDoc.IsStyleUsed(Ink(), other));
}

TEST_F(DocStyles, RenamingFollowsTheReferencesAndRelinks)
{
	Apply("Ink", "Ink");
	Ink()->fName.Set("Pen");
	fDoc.RenameStyle("Ink", "Pen");
	EXPECT_STREQ("Pen", fShape->fFillStyleName.CStr());
	EXPECT_STREQ("Pen", fShape->fLineStyleName.CStr());
	EXPECT_EQ(Ink(), fShape->fFillStyle);
	EXPECT_EQ(Ink(), fShape->fLineStyle);
}

TEST_F(DocStyles, RemovingClearsEveryReferenceAndHandsTheStyleBack)
{
	Apply("Ink", "Ink");
	M_Style* ink = Ink();
	fDoc.RemoveStyle(ink);
	EXPECT_EQ(1, fDoc.CountStyles());
	EXPECT_EQ(nullptr, fShape->fFillStyle);
	EXPECT_EQ(nullptr, fShape->fLineStyle);
	EXPECT_TRUE(fShape->fFillStyleName.IsEmpty());
	EXPECT_TRUE(fShape->fLineStyleName.IsEmpty());
	fDoc.RemoveStyle(ink);	// no longer listed: nothing happens
	EXPECT_EQ(1, fDoc.CountStyles());
	delete ink;
}

}	// namespace
}	// namespace vanudoc_styles_test
