// A document set in the tree model that the document manager shows: folders and documents with their captions,
// images and structure nodes, and the level images of the set's own node.
#include "database/object/TQClass_DocumentsOfObject.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// The set is built in memory, with no database behind it. A structure node names its document only
// by id, so GenTree has to look each id up among the set's items: 7 finds "Core box", 99 finds
// nothing.
TEST(DocumentSetTreeTest, FoldersAndDocumentsBecomeNodesAndADocumentWithoutItemIsLeftOutWithItsSubtree) {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    TQClass_DocumentItem& photo = *set->GetDocumentItems()->AddItem();
    photo.SetADC_ID(7);
    photo.SetADC_NAME(QStringLiteral("Core box"));
    photo.SetADC_TYPE(QStringLiteral("JPG"));
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    TQClass_DocumentStructureNode& root = *tree.GetRootNode();
    TQClass_DocumentStructureNode& photos = *tree.AddFolder(root, QStringLiteral("Photos"));
    tree.AddDocument(photos, 7);
    // a node of a document the set does not hold, with a folder below it
    TQClass_DocumentStructureNode& lost = *tree.AddDocument(root, 99);
    tree.AddFolder(lost, QStringLiteral("Below a lost document"));

    TQuarvoNodeTreeModel model;
    // Attached before the first insert, so the tester is already in place when Insert and GenTree
    // change the model.
    test::AttachModelTester(&model);
    TQuarvoTreeNode* top = model.Insert(nullptr, -1, std::make_unique<TQuarvoTreeNode>(QStringLiteral("BH 1")));
    set->GenTree(model, top);
    ASSERT_EQ(top->Count(), 1);
    TQuarvoTreeNode& rootNode = *top->Items(0);
    EXPECT_EQ(rootNode.Texts(0), root.NodeName());
    // Data holds the address of the set's own structure node, so the set has to live as long as
    // the tree nodes are used. Here it is declared before the model and therefore destroyed after
    // it.
    EXPECT_EQ(rootNode.Data(), &root);
    EXPECT_EQ(rootNode.ImageIndex(), 157);
    ASSERT_EQ(rootNode.Count(), 1) << "the lost document is left out with what lies below it";
    TQuarvoTreeNode& photosNode = *rootNode.Items(0);
    EXPECT_EQ(photosNode.Texts(0), QStringLiteral("Photos"));
    EXPECT_EQ(photosNode.ImageIndex(), photos.GetImageIndex());
    ASSERT_EQ(photosNode.Count(), 1);
    EXPECT_EQ(photosNode.Items(0)->Texts(0), QStringLiteral("Core box"));
    EXPECT_EQ(photosNode.Items(0)->ImageIndex(), photo.GetTreeViewImageIndex());
    // FindDocumentNode gives the same structure node that the tree node points to, and null for an
    // id without a node, such as 8.
    EXPECT_EQ(set->FindDocumentNode(7), photosNode.Items(0)->Data());
    EXPECT_EQ(set->FindDocumentNode(8), nullptr);

    // a set without its tree node changes nothing
    set->SetRootImageIndex();
    EXPECT_EQ(top->ImageIndex(), -1);
}

TEST(DocumentSetTreeTest, TheSetsNodeShowsItsLevelAndWhetherItHoldsDocuments) {
    struct Case {
        TADC_TreeEntryType Level;
        int Empty;
        int WithDocuments;
    };
    using enum TADC_TreeEntryType;
    // Two levels have a second image, one lower, for a set with documents: 232 becomes 231 and 245
    // becomes 244. The other three keep their image.
    for (const Case& c : {Case{AdcTet_Database, 25, 25}, Case{AdcTet_Project, 99, 99}, Case{AdcTet_Location, 232, 231},
                          Case{AdcTet_InvId, 245, 244}, Case{AdcTet_Folder, 0, 0}}) {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->LinkType = c.Level;
        TQuarvoTreeNode node;
        set->TreeNode = &node;
        set->SetRootImageIndex();
        EXPECT_EQ(node.ImageIndex(), c.Empty) << int(c.Level);
        set->GetDocumentItems()->AddItem()->SetADC_ID(1);
        // The image is worked out from the items at the time of the call, so it is asked for again
        // after the item is added.
        set->SetRootImageIndex();
        EXPECT_EQ(node.ImageIndex(), c.WithDocuments) << int(c.Level);
    }
}

} // namespace
