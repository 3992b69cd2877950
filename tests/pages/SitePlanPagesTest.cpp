// The pages of a site plan's setting nodes, each opened through the frame registry: the objects button posts the
// tree-changed message, every other page shows the stored value and writes one change with its code; the older
// grid-label flags follow the side changed last; sizes and offsets as tables; the fixed or data-driven colour and
// size switch their controls, and without a site plan above the data-field list stays empty.
#include "pages/PageHost.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "pages/sections/TQFRM_SitePlanPages.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Works on two separate documents: a graphic whose site plan supplies a frame and a symbol, and a
// map layout with a frame of its own, needed because the offset page belongs only to a frame
// inside a map layout. Tests open a page for one of the setting nodes below these objects, act on
// its controls, and check both the node and the messages gathered by Host. Each reading of
// Posted() starts a new count, so one change can be checked after another.
class SitePlanPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        Plan = Document->GetObjectAs<TQClass_SitePlan>(9);
        ASSERT_NE(Plan, nullptr);
        // The frame and the symbol are reached through their scenes. The casts give null if a
        // scene holds an object of another class, which the ASSERT below catches before a test
        // asks for Borders() or ColorType().
        Frame = dynamic_cast<TQClass_SitePlanFrame*>(SceneOfKind(TQL_OType::QLOT_DrawRectangle)->GetSceneObject());
        Symbol = dynamic_cast<TQClass_SitePlanSymbol*>(SceneOfKind(TQL_OType::QLOT_DrawSymbol)->GetSceneObject());
        ASSERT_TRUE(Frame && Symbol);
        MapLayout = CreateRoot<TQClass_VYRA_MapLayout>();
        MapFrame = MapLayout->Frames()->AddClassToCollection<TQClass_SitePlanFrame>();
    }
    // Returns the first scene of the kind in list order and adds one if the plan has none, so the
    // tests do not depend on which scenes a new plan starts with.
    TQClass_SitePlanScene* SceneOfKind(TQL_OType AKind) const {
        TQClass_SitePlanScenes* scenes = Plan->GetSitePlanScenes();
        for (int i = 0; i < scenes->Count(); ++i)
            if (scenes->Scene(i)->SceneType() == AKind) return scenes->Scene(i);
        return scenes->AddScene(QStringLiteral("added"), AKind);
    }
    // The edit must show something other than AText beforehand: QLineEdit emits textChanged only
    // when the text differs, and without it nothing would be stored or posted.
    static void Type(QWidget* APage, const char* AEdit, const char* AText) {
        Control<QLineEdit>(APage, AEdit)->setText(QLatin1String(AText));
    }
    static QString Shown(QWidget* APage, const char* AEdit) { return Control<QLineEdit>(APage, AEdit)->text(); }

    // Declared first and so destroyed last, after both documents. A page left open in it would
    // outlive its node, so the tests delete the pages they open.
    TPageHost Host;
    std::unique_ptr<TQClass_Graphic> Document;
    // Plan, Frame and Symbol point into Document, and MapFrame into MapLayout; they are valid only
    // as long as these owners live.
    TQClass_SitePlan* Plan = nullptr;
    TQClass_SitePlanFrame* Frame = nullptr;
    TQClass_SitePlanSymbol* Symbol = nullptr;
    std::unique_ptr<TQClass_VYRA_MapLayout> MapLayout;
    TQClass_SitePlanFrame* MapFrame = nullptr;
};

TEST_F(SitePlanPagesTest, TheObjectsButtonReportsTheChangedTreeNode) {
    TQ3PropertyFrame* page = Host.Open(Plan->GetSitePlanObjects());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FrameClassType()->Name, QLatin1String("TQFRM_SiteplanObjects"));
    QAbstractButton* button = Button(page, "BTS");
    EXPECT_EQ(button->text(), GetText(2397) + QStringLiteral(": ") + GetText(1408));
    button->click();
    EXPECT_EQ(Host.Posted(), (TPageMessages{{101, 0}}));
    // The handler must name the very node the page was opened for, since the message holds only
    // 101 and 0.
    EXPECT_EQ(Host.Handler.FrameSenderClass(), Plan->GetSitePlanObjects());
    delete page;
}

TEST_F(SitePlanPagesTest, EachPageShowsTheStoredValueAndStoresOneChangeWithItsCode) {
    // These references all lead into the one Frame and the one Symbol, so a value stored by one
    // row is still there for later rows on the same node.
    TQClass_SitePlanBorders& borders = *Frame->Borders();
    TQClass_SitePlanGrid& grid = *Frame->Grid();
    TQClass_SitePlanGridText& text = *Frame->GridText();
    TQClass_SitePlanColorType& colour = *Symbol->ColorType();
    TQClass_SitePlanSizeType& size = *Symbol->SizeType();
    TQClass_SitePlanSymbolParams& params = *Symbol->SymbolParams();
    const auto nothing = [] {};
    // Units differ by page. Offsets are in tenths: 25 shows as "2.5", "-1.5" stores -15, and
    // "-900000" would be -9000000 and is held at -32768. Sizes are stored in tenths too but shown
    // whole, so 37 shows "3", and "60" would be 600 and is held at 500. The grid step is stored as
    // typed, without a limit, while a step count of 5000 is held at 1000. Size changes post 202,
    // the others 201.
    const TPageCase cases[] = {
        {"TQFRM_SitePlanBorders", [&] { return &borders; }, [&] { borders.SetDrawTopBorder(false); },
         [](QWidget* P) {
             // Only the top border was switched off in the preparation, so a left box still
             // checked shows that each box reads its own flag.
             EXPECT_FALSE(Control<QCheckBox>(P, "CBTop")->isChecked());
             EXPECT_TRUE(Control<QCheckBox>(P, "CBLeft")->isChecked());
             EXPECT_TRUE(Control<QWidget>(P, "SubFrameLine"));
         },
         [](QWidget* P) { Button(P, "CBTop")->click(); }, [&] { EXPECT_TRUE(borders.DrawTopBorder()); }, 201},
        {"TQFRM_SitePlanBorders", [&] { return &borders; }, nothing, [](QWidget*) {},
         [](QWidget* P) { Button(P, "CBBottom")->click(); }, [&] { EXPECT_FALSE(borders.DrawBottomBorder()); }, 201},
        {"TQFRM_SitePlanGrid", [&] { return &grid; }, nothing,
         [](QWidget* P) {
             EXPECT_TRUE(Button(P, "RBAbstand")->isChecked());
             EXPECT_EQ(Shown(P, "EDAbst"), QStringLiteral("1000.0"));
         },
         [](QWidget* P) { Type(P, "EDAbst", "12345.5"); },
         [&] { EXPECT_DOUBLE_EQ(grid.GridStep(), 12345.5) << "no range"; }, 201},
        {"TQFRM_SitePlanGrid", [&] { return &grid; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDStepCount"), QStringLiteral("5")); },
         [](QWidget* P) {
             // Choosing the step count switches the mode but does not disable the distance edit
             // that belongs to the other mode.
             Button(P, "RBStepCount")->click();
             EXPECT_TRUE(Control<QWidget>(P, "EDAbst")->isEnabled()) << "both edits stay enabled";
         },
         [&] { EXPECT_TRUE(grid.UseStepCount()); }, 201},
        {"TQFRM_SitePlanGrid", [&] { return &grid; }, nothing, [](QWidget*) {},
         [](QWidget* P) { Type(P, "EDStepCount", "5000"); }, [&] { EXPECT_EQ(grid.StepCount(), 1000); }, 201},
        {"TQFRM_SitePlanGridText", [&] { return &text; }, nothing,
         [](QWidget* P) {
             EXPECT_EQ(Shown(P, "EDKomma"), QStringLiteral("0"));
             EXPECT_TRUE(Control<QWidget>(P, "SubFrameFont"));
         },
         [](QWidget* P) { Type(P, "EDKomma", "3"); }, [&] { EXPECT_EQ(text.TextDecimals(), 3); }, 201},
        {"TQFRM_SitePlanFrame", [&] { return MapFrame; }, [&] { MapFrame->SetPVInt16(4, 25); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDX"), QStringLiteral("2.5")); },
         [](QWidget* P) { Type(P, "EDY", "-1.5"); },
         [&] {
             // Only Y was typed. X must still hold the 25 set in the preparation, so storing one
             // offset may not reset the other.
             EXPECT_EQ(MapFrame->OffsetY(), -15);
             EXPECT_EQ(MapFrame->OffsetX(), 25) << "the other offset is stored unchanged";
         },
         201},
        {"TQFRM_SitePlanFrame", [&] { return MapFrame; }, nothing, [](QWidget*) {},
         [](QWidget* P) { Type(P, "EDX", "-900000"); },
         [&] { EXPECT_EQ(MapFrame->OffsetX(), -32768) << "held inside 16 bits, not wrapped"; }, 201},
        {"TQFRM_SitePlanColorType", [&] { return &colour; }, nothing,
         [](QWidget* P) {
             EXPECT_TRUE(Button(P, "RBNoRead")->isChecked());
             EXPECT_TRUE(Button(P, "RBTrans")->isChecked());
             // With a fixed colour the colour box can be used and the data-field list cannot;
             // reading from data turns both round.
             EXPECT_TRUE(Control<QWidget>(P, "ColorBox")->isEnabled());
             EXPECT_FALSE(Control<QWidget>(P, "CBVars")->isEnabled());
         },
         [](QWidget* P) { Button(P, "RBOp")->click(); }, [&] { EXPECT_FALSE(colour.Transparent()); }, 201},
        {"TQFRM_SitePlanColorType", [&] { return &colour; }, nothing, [](QWidget*) {},
         [](QWidget* P) {
             // The controls are checked inside the action because the check that follows is given
             // no page, only the stored objects.
             Button(P, "RBRead")->click();
             EXPECT_FALSE(Control<QWidget>(P, "ColorBox")->isEnabled());
             EXPECT_TRUE(Control<QWidget>(P, "CBVars")->isEnabled());
         },
         [&] { EXPECT_TRUE(colour.ReadFromData()); }, 201},
        {"TQFRM_SitePlanSizeType", [&] { return &size; }, [&] { size.SetSizeX(37); },
         [](QWidget* P) {
             EXPECT_EQ(Shown(P, "EDX"), QStringLiteral("3")) << "the remainder dropped";
             EXPECT_EQ(Shown(P, "EDY"), QStringLiteral("2"));
         },
         [](QWidget* P) { Type(P, "EDY", "60"); }, [&] { EXPECT_EQ(size.SizeY(), 500); }, 202},
        {"TQFRM_SitePlanSizeType", [&] { return &size; }, nothing, [](QWidget*) {},
         [](QWidget* P) {
             Button(P, "RBRead")->click();
             // Labels and edits are disabled together, as the fixed sizes have no use once they
             // are read from data.
             for (const char* name : {"LBX", "EDX", "LBY", "EDY"})
                 EXPECT_FALSE(Control<QWidget>(P, name)->isEnabled()) << name;
         },
         [&] { EXPECT_TRUE(size.ReadFromData()); }, 202},
        {"TQFRM_SitePlanSymbolParams", [&] { return &params; }, nothing,
         [](QWidget* P) {
             EXPECT_TRUE(Control<QCheckBox>(P, "CBColFromS")->isChecked());
             EXPECT_TRUE(Control<QWidget>(P, "SubFrameLine"));
         },
         [](QWidget* P) { Button(P, "CBColFromS")->click(); }, [&] { EXPECT_FALSE(params.LineColorFromSymbol()); },
         201},
    };
    ExpectPageCases(Host, cases);
}

// Each side has its own flag, and an older flag shared by a pair of sides is written along with
// it: property 6 for the rotation of bottom (10) and top (8), property 1 for left (11) and right
// (13). The older flag copies the last change and does not combine the sides. After the third step
// it is false although the bottom is still rotated; after the last it is true although the left is
// still off.
TEST_F(SitePlanPagesTest, TheOlderGridLabelFlagHoldsTheSideChangedLast) {
    TQClass_SitePlanGridText& text = *Frame->GridText();
    auto* page = Host.Open<TQFRM_SitePlanGridText>(&text);
    ASSERT_TRUE(page);
    // box, its property, the older flag and what both hold after the click
    const struct {
        const char* Box;
        int Property;
        bool Value;
        int Older;
        bool OlderValue;
    } steps[] = {{"CBRBottom", 10, true, 6, true},  {"CBRTop", 8, true, 6, true},  {"CBRTop", 8, false, 6, false},
                 {"CBLeft", 11, false, 1, false},   {"CBRight", 13, false, 1, false}, {"CBRight", 13, true, 1, true}};
    // The steps build on each other on a single page, so their order matters: a click toggles the
    // box, and Value is what the earlier clicks lead to.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Box);
        Button(page, s.Box)->click();
        EXPECT_EQ(text.GetPVBoolean(s.Property), s.Value);
        EXPECT_EQ(text.GetPVBoolean(s.Older), s.OlderValue);
        // Two properties are written by a click, yet only one message may be posted.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    }
    EXPECT_TRUE(text.BottomGridTextRotate()) << "the bottom rotation stays on";
    EXPECT_FALSE(text.LeftGridText());
    delete page;
}

TEST_F(SitePlanPagesTest, AFrameOutsideAMapLayoutGetsNoOffsetPageAndTheHelpDisplayShowsZero) {
    // Both nodes are of the same class; the page is chosen by where the frame sits in the tree.
    EXPECT_NE(TPageHost::PageClassOf(Frame), TQFRM_SitePlanFrame::Class());
    EXPECT_EQ(TPageHost::PageClassOf(MapFrame), TQFRM_SitePlanFrame::Class());
    // No node is bound here, so the zeros come from the help mode itself.
    TQFRM_SitePlanFrame page(&Host.Window);
    page.SetHelpCtrlClassMode(true);
    EXPECT_EQ(page.EDX->text(), QStringLiteral("0.0"));
    EXPECT_EQ(page.EDY->text(), QStringLiteral("0.0"));
}

TEST_F(SitePlanPagesTest, WithoutASitePlanAboveTheDataFieldListStaysEmpty) {
    // Created as a root of its own, so a search upwards for a site plan finds none and there are
    // no data fields to list.
    const auto owned = CreateRoot<TQClass_SitePlanColorType>();
    TQClass_SitePlanColorType& loose = *owned;
    // Both values are set before the page opens, so the page has a stored source to show that its
    // empty list cannot contain.
    loose.SetReadFromData(true);
    loose.SetDataSource(QStringLiteral("X"));
    auto* page = Host.Open<TQFRM_SitePlanColorType>(&loose);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CBVars->count(), 0);
    EXPECT_EQ(page->CBVars->currentIndex(), -1);
    // An empty list has no current entry. If filling it were taken for a choice by the user, the
    // stored "X" would be overwritten.
    EXPECT_EQ(loose.DataSource(), QStringLiteral("X")) << "filling stores nothing";
    delete page;
}

} // namespace
} // namespace quarvo::test
