// The pages of a multiple selection: the selection's page holds the layer and drawing-order parts bound to the
// selection, and the group page enables each of the five operations by its test, with the count or the reason in
// its status line and only its own code posted.
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawCircle.h"
#include "pages/graphic/TQFRM_ElementarBasic.h"
#include "pages/graphic/TQFRM_MultiSelection.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoControls.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class MultiSelectionPagesTest : public ::testing::Test {
protected:
    void SetUp() override { NewDocument(); }
    void NewDocument() {
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetIsLayout(true);
    }
    TQClass_GraphicElementar* Circle(TQClass_GraphicObjects* AList) {
        auto* circle = AList->AddClassToCollection<TQClass_DrawCircle>();
        circle->SetElementPosition(100, 100, 300, 300);
        // only elements of the current layer are selected
        circle->GetBasic()->SetLayer(1);
        return circle;
    }
    TQClass_GraphicGroup* Group(int AElements) {
        auto* group = Document->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
        group->GetBasic()->SetLayer(1);
        for (int i = 0; i < AElements; ++i) Circle(group->GroupObjects());
        return group;
    }
    template <class F> TQClass_GraphicElementar* Frame() {
        auto* frame = Document->GraphicObjects()->AddClassToCollection<F>();
        frame->SetElementPosition(200, 200, 1200, 2000);
        frame->GetBasic()->SetLayer(1);
        return frame;
    }
    TQClass_MultiSelectedObjects* Select(std::initializer_list<TQClass_GraphicElementar*> AElements) {
        for (TQClass_GraphicElementar* element : AElements) element->GetBasic()->SetSelected(true);
        Document->Q4_SelectionChangedSelectUnknown();
        return Document->Q4_MultiSelected.get();
    }

    TPageHost Host;
    std::unique_ptr<TQClass_Graphic> Document;
};

TEST_F(MultiSelectionPagesTest, EachGroupOperationFollowsItsTestWithTheCountOrTheReason) {
    // per row: enabled, status text, count
    using TRow = std::tuple<bool, quint16, int>;
    struct Case {
        const char* Name;
        std::function<std::vector<TQClass_GraphicElementar*>()> Elements;
        std::array<TRow, 5> Rows; // Group, Ungroup, Merge, Lock, Unlock
    };
    const Case Cases[] = {
        {"two ungrouped elements",
         [this] { return std::vector{Circle(Document->GraphicObjects()), Circle(Document->GraphicObjects())}; },
         {TRow{true, 3121, 2}, TRow{false, 3123, 0}, TRow{false, 3125, 0}, TRow{false, 3124, 0},
          TRow{false, 3123, 0}}},
        {"an element in a group and one outside",
         [this] {
             TQClass_GraphicGroup* group = Group(2);
             return std::vector{group->GroupObjects()->ElementAt(0), Circle(Document->GraphicObjects())};
         },
         {TRow{false, 3119, 2}, TRow{false, 3123, 0}, TRow{false, 3125, 0}, TRow{true, 3121, 1},
          TRow{false, 3123, 0}}},
        {"two plain groups",
         [this] { return std::vector<TQClass_GraphicElementar*>{Group(2), Group(2)}; },
         {TRow{false, 3119, 2}, TRow{true, 3122, 2}, TRow{true, 3122, 2}, TRow{false, 3124, 0},
          TRow{true, 3122, 2}}},
        {"a plain group, then an object frame",
         [this] {
             TQClass_GraphicGroup* group = Group(2);
             return std::vector<TQClass_GraphicElementar*>{group, Frame<TQClass_SObjectFrame>()};
         },
         {TRow{false, 3119, 2}, TRow{false, 3120, 1}, TRow{true, 3122, 2}, TRow{false, 3124, 0},
          TRow{true, 3122, 2}}},
        {"a single-object and a multi-object frame",
         [this] {
             TQClass_GraphicElementar* single = Frame<TQClass_SObjectFrame>();
             return std::vector<TQClass_GraphicElementar*>{single, Frame<TQClass_MObjectFrame>()};
         },
         {TRow{false, 3119, 2}, TRow{false, 3123, 0}, TRow{false, 3125, 2}, TRow{false, 3124, 0},
          TRow{true, 3122, 2}}},
    };
    const int Codes[] = {260, 261, 262, 264, 265};
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        NewDocument();
        TQClass_MultiSelectedObjects* multi = nullptr;
        {
            const std::vector<TQClass_GraphicElementar*> elements = c.Elements();
            for (TQClass_GraphicElementar* element : elements) element->GetBasic()->SetSelected(true);
            Document->Q4_SelectionChangedSelectUnknown();
            multi = Document->Q4_MultiSelected.get();
        }
        ASSERT_NE(multi, nullptr);
        auto* page = Host.Open<TQFRM_MultiSelectionGroup>(multi->GroupFunctions());
        ASSERT_NE(page, nullptr);
        for (int row = 0; row < 5; ++row) {
            SCOPED_TRACE(row);
            const auto& [enabled, status, count] = c.Rows[size_t(row)];
            EXPECT_EQ(page->Rows[size_t(row)].Button->isEnabled(), enabled);
            EXPECT_EQ(page->Rows[size_t(row)].Caption->isEnabled(), enabled);
            EXPECT_EQ(page->Rows[size_t(row)].Status->text(), Format(GetText(status), {count}));
            if (!enabled) continue;
            page->Rows[size_t(row)].Button->click();
            EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(Codes[row])});
        }
        delete page;
    }
}

TEST_F(MultiSelectionPagesTest, TheSelectionPageBindsItsLayerAndDrawingOrderParts) {
    TQClass_MultiSelectedObjects* multi =
        Select({Circle(Document->GraphicObjects()), Circle(Document->GraphicObjects())});
    ASSERT_NE(multi, nullptr);
    auto* page = Host.Open<TQFRM_MultiSelection>(multi);
    ASSERT_NE(page, nullptr);
    auto* layer = dynamic_cast<TQFRM_OtherLayer*>(page->OtherLayerFrame);
    auto* order = dynamic_cast<TQFRM_ZReihenfolge*>(page->ZReiheFrame);
    ASSERT_TRUE(layer && order);
    EXPECT_EQ(layer->objectName(), QStringLiteral("SubFrameLayer"));
    EXPECT_EQ(order->objectName(), QStringLiteral("SubFrameZReihe"));
    EXPECT_EQ(layer->GetPropertyClassObject(), multi);
    EXPECT_EQ(layer->ActLayerNr, 1) << "both on layer 1";
    EXPECT_EQ(layer->LBAuf->text(), Document->LAYER_GetName(1));
    order->BtVor->click();
    order->BtNach->click();
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(256), TPageHost::Change(257)}));
    delete page;
}

} // namespace
} // namespace quarvo::test
