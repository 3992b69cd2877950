// The multiple selection: its tree nodes and texts, the group operations it permits for mixed selections, the common
// layer and extent, anchors for all, and that it lists the elements without owning them.
#include "document/DocumentEditingFixture.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"

namespace quarvo::test {
namespace {

using MultiSelectionTest = DocumentEditingTest;

TEST_F(MultiSelectionTest, NodesTextsImagesAndHelp) {
    TQClass_MultiSelectedObjects& multi = *Doc->Q4_MultiSelected;
    ASSERT_TRUE(multi.GroupFunctions());
    ASSERT_TRUE(multi.GroupAnchors());
    EXPECT_EQ(multi.GetUserClassName(), GetText(3115));
    EXPECT_EQ(multi.GroupFunctions()->GetUserClassName(), GetText(3118));
    EXPECT_EQ(multi.GroupAnchors()->GetUserClassName(), GetText(8678));
    EXPECT_EQ(multi.GetImageIndex(), 20);
    EXPECT_EQ(multi.GroupFunctions()->GetImageIndex(), 62);
    EXPECT_EQ(multi.GroupAnchors()->GetImageIndex(), 408);
    EXPECT_EQ(multi.GetHelpClassID(nullptr), 2419);
    EXPECT_EQ(multi.GroupFunctions()->GetHelpClassID(nullptr), 2417);
    EXPECT_EQ(multi.TreeViewUI_DefaultClass(), multi.GroupFunctions());
    EXPECT_EQ(GetQuarvoClass(162), TQClass_MultiSelectedObjects::Class());
    EXPECT_EQ(GetQuarvoClass(164), TQClass_MultiObjectsGrp::Class());
    EXPECT_EQ(GetQuarvoClass(1055), TQClass_MultiAnchorsGrp::Class());
}

// The cases are rows of a table, each run on a document of its own. Every query returns its
// verdict and also writes a count, and the count is checked even where the verdict is no.
TEST_F(MultiSelectionTest, GroupOperationsPermittedForMixedSelections) {
    struct TCase {
        const char* Name;
        std::vector<TQL_OType> Selected;   // QLOT_Null: an element inside a plain group
        bool Create;
        // This equals the number of selected elements in every row, allowed or not: one element
        // gives 1 with a refusal, three loose ones give 3 with permission, and a fourth inside a
        // group gives 4 with a refusal.
        int CreateCount;
        // Permitted only in the row that holds nothing but plain groups; a frame among them is
        // enough to refuse it.
        bool Destroy;
        int DestroyCount;
        // Counts just the elements inside a group: three loose ones plus one nested give 1, and
        // the operation is still permitted.
        bool Disable;
        int DisableCount;
        // Plain groups and frames are counted, loose rectangles are not. Two frames give a count
        // of 2 but are refused, since a plain group has to be among them.
        bool Join;
        int JoinCount;
        bool InGroup;
    };
    using K = TQL_OType;
    const K rect = K::QLOT_DrawRectangle;
    const K nested = K::QLOT_Null;
    // Order matters in the row "group, then multi frame": the destroy count is 1 although two
    // groups are selected, so the group behind the frame is not counted, while the join count
    // takes in all 3.
    const TCase cases[] = {
        {"one element", {rect}, false, 1, false, 0, false, 0, false, 0, false},
        {"three loose", {rect, rect, rect}, true, 3, false, 0, false, 0, false, 0, false},
        {"three loose, one in a group", {rect, rect, rect, nested}, false, 4, false, 0, true, 1, false, 0, true},
        {"group and single frame", {K::QLOT_GraphicGroup, K::QLOT_SObjectFrame}, false, 2, false, 1, false, 0, true, 2,
         false},
        {"single and multi frame", {K::QLOT_SObjectFrame, K::QLOT_MObjectFrame}, false, 2, false, 0, false, 0, false,
         2, false},
        {"group, then multi frame", {K::QLOT_GraphicGroup, K::QLOT_MObjectFrame, K::QLOT_GraphicGroup}, false, 3,
         false, 1, false, 0, true, 3, false},
        {"two groups", {K::QLOT_GraphicGroup, K::QLOT_GraphicGroup}, false, 2, true, 2, false, 0, true, 2, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Assigning frees the document of the previous case together with its selection, so the
        // reference to the selection is taken again further down.
        Doc = CreateRoot<TQClass_Graphic>();
        int x = 0;
        for (K kind : c.Selected) {
            x += 200;
            switch (kind) {
            case K::QLOT_GraphicGroup: Add<TTestPlainGroup>(x, 0, 100, 100, true); break;
            case K::QLOT_SObjectFrame: Add<TTestSingleFrame>(x, 0, 100, 100, true); break;
            case K::QLOT_MObjectFrame: Add<TTestMultiFrame>(x, 0, 100, 100, true); break;
            // The surrounding group is added unselected and only its child is selected, so this
            // kind still adds one entry to the selection, as the size check below expects.
            case K::QLOT_Null: Add(x, 0, 50, 50, true, ChildrenOf(Add<TTestPlainGroup>(x, 0, 100, 100))); break;
            default: Add(x, 0, 100, 100, true); break;
            }
        }
        // The selection list does not follow the added elements by itself; it has to be recounted
        // before it is queried.
        Recount();
        const TQClass_MultiSelectedObjects& multi = *Doc->Q4_MultiSelected;
        ASSERT_EQ(multi.Count(), int(c.Selected.size()));
        // No row expects -1, so a first query that leaves its output alone is noticed. The later
        // queries overwrite the count of the one before.
        int count = -1;
        EXPECT_EQ(multi.CanCreateGroup(count), c.Create);
        EXPECT_EQ(count, c.CreateCount);
        EXPECT_EQ(multi.CanDestroyGroup(count), c.Destroy);
        EXPECT_EQ(count, c.DestroyCount);
        EXPECT_EQ(multi.CanDisableGrpElements(count), c.Disable);
        EXPECT_EQ(count, c.DisableCount);
        EXPECT_EQ(multi.CanJoinGroups(count), c.Join);
        EXPECT_EQ(count, c.JoinCount);
        EXPECT_EQ(multi.HasElementsInGroup(), c.InGroup);
        EXPECT_EQ(multi.GetParentGraphic(), Doc.get());
    }
}

TEST_F(MultiSelectionTest, NothingSelectedAnswersEmpty) {
    Add(0, 0, 100, 100);
    Recount();
    const TQClass_MultiSelectedObjects& multi = *Doc->Q4_MultiSelected;
    // The outputs start with values that differ from the empty answer, which proves that the
    // queries reset them: the extent to an empty rectangle, the layer from 7 to -1 and the count
    // from -1 to 0.
    TRect extent{1, 2, 3, 4};
    EXPECT_FALSE(multi.GetExtRSumme(extent));
    EXPECT_EQ(extent, TRect());
    EXPECT_EQ(multi.GetParentGraphic(), nullptr);
    int layer = 7;
    EXPECT_EQ(multi.GetMultiSelectedLayerName(layer), QString());
    EXPECT_EQ(layer, -1);
    int count = -1;
    EXPECT_FALSE(multi.CanDestroyGroup(count));
    EXPECT_EQ(count, 0);
}

TEST_F(MultiSelectionTest, ExtentIsTheUnionOfTheSelected) {
    Add(100, 200, 50, 50, true);
    Add(400, 100, 100, 20, true);
    // Not selected; if it were counted, the left and top edges would drop to 0.
    Add(0, 0, 10, 10);
    Recount();
    TRect extent;
    EXPECT_TRUE(Doc->Q4_MultiSelected->GetExtRSumme(extent));
    // The four values are edges, not sizes: left min(100, 400), top min(200, 100), right max(150,
    // 500), bottom max(250, 120).
    EXPECT_EQ(extent, (TRect{100, 100, 500, 250}));
}

TEST_F(MultiSelectionTest, CommonLayerName) {
    TQClass_Layers* layers = Doc->GraphicLayers()->Layers();
    // The rows below rely on the new layer having number 2, so the test stops here if it gets
    // another.
    ASSERT_EQ(layers->AddNewLayer(QStringLiteral("Fill"))->Number(), 2);
    Doc->GraphicLayers()->SetUseAllLayers(true);
    struct TCase {
        std::vector<quint8> Layers;
        QString Text;
        int Number;
    };
    // The odd layer stands once at the end and once at the start, so comparing only neighbours of
    // one end would not pass. Mixed layers give a text of their own and the number -1.
    const TCase cases[] = {{{2, 2, 5}, GetText(3116), -1}, {{2, 2, 2}, QStringLiteral("Fill"), 2},
                           {{5, 2, 2}, GetText(3116), -1}};
    for (const TCase& c : cases) {
        // the multiple selection lets go of the elements before they are freed
        Doc->Q4_MultiSelected->Clear();
        Elements()->FreeAll();
        for (quint8 layer : c.Layers) Add(0, 0, 10, 10, true, nullptr, layer);
        Recount();
        int number = 0;
        EXPECT_EQ(Doc->Q4_MultiSelected->GetMultiSelectedLayerName(number), c.Text);
        EXPECT_EQ(number, c.Number);
    }
}

TEST_F(MultiSelectionTest, AnchorsForAllSelected) {
    TTestRectangleElement* a = Add(0, 0, 10, 10, true);
    TTestRectangleElement* b = Add(0, 0, 10, 10, true);
    TTestRectangleElement* loose = Add(0, 0, 10, 10);
    Recount();
    Doc->Q4_MultiSelected->SetAnchorType(TGraphicAnchorType::at_RightBottom, true);
    for (TTestRectangleElement* e : {a, b}) {
        EXPECT_EQ(e->GetBasic()->AnchorType(), TGraphicAnchorType::at_RightBottom);
        EXPECT_TRUE(e->GetBasic()->AnchorDynamic());
    }
    // Compared with the value just set and not with a certain default, so the test does not depend
    // on what a new element starts with.
    EXPECT_NE(loose->GetBasic()->AnchorType(), TGraphicAnchorType::at_RightBottom);
    EXPECT_FALSE(loose->GetBasic()->AnchorDynamic());
}

TEST_F(MultiSelectionTest, ListsWithoutOwning) {
    TTestRectangleElement* a = Add(0, 0, 10, 10, true);
    TTestRectangleElement* b = Add(0, 0, 10, 10, true);
    Recount();
    ASSERT_EQ(Doc->Q4_MultiSelected->Count(), 2);
    // freeing the selection object leaves the elements to the document
    Doc->Q4_MultiSelected.reset();
    EXPECT_EQ(Elements()->Count(), 2);
    // Reads through the pointers taken before the selection was freed, which is only valid because
    // the elements are still alive.
    EXPECT_EQ(a->GetBasic()->XWide(), 10);
    EXPECT_EQ(b->ParentQuarvo, Elements());
    Doc->Q4_MultiSelected = Doc->CreateRuntimeClass<TQClass_MultiSelectedObjects>();
    // a document freed with a full selection frees each element once
    Recount();
    EXPECT_EQ(Doc->Q4_MultiSelected->Count(), 2);
    // There is nothing left to compare afterwards; a second release of an element would show as a
    // crash or a memory checker report.
    Doc.reset();
}

} // namespace
} // namespace quarvo::test
