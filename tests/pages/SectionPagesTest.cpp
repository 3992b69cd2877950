// The pages of a cross-section's nodes: the objects and points buttons post the tree-changed message, and the three
// scene pages (ruler, horizontal scale, legend) each opened through the frame registry for their scene, showing the
// stored values and writing one change with its code; lengths as typed, never wrapped into 16 bits; a scene of
// another kind leaves the settings edits empty.
#include "pages/PageHost.h"
#include "sections/SectionDocumentSupport.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_LegendItems.h"
#include "pages/sections/TQFRM_SectionPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Puts three user scenes into the section (a ruler, a horizontal scale and a legend) and keeps
// pointers to them and to the settings objects behind them. A test opens a page over one of these
// through Host, acts on its controls by name, then compares the settings object with what was
// entered and Host.Posted() with the expected messages. Posted() hands over what has gathered
// since the last call, so each comparison covers just the step before it. GoogleTest builds a new
// fixture for each test, so values changed in one test do not reach the next.
class SectionPagesTest : public SectionDocumentTest {
protected:
    // The base set-up has to run first, since the scenes are added to its Section.
    void SetUp() override {
        SectionDocumentTest::SetUp();
        TQClass_SectionScenes* scenes = Section->GetSectionScenes();
        Ruler = scenes->AddScene(QStringLiteral("Ruler"), TQL_OType::QLOT_DrawSectionObjectInfo,
                                 TSectionSceneObjectsType::ssot_user);
        Scale = scenes->AddScene(QStringLiteral("Scale"), TQL_OType::QLOT_DrawSectionHorScale,
                                 TSectionSceneObjectsType::ssot_user);
        Legend = scenes->AddScene(QStringLiteral("Legend"), TQL_OType::QLOT_DrawGraphicLegend,
                                  TSectionSceneObjectsType::ssot_user);
        // A failed ASSERT leaves SetUp at once, so the lines below never go through a null scene.
        ASSERT_TRUE(Ruler && Scale && Legend);
        Options = dynamic_cast<TQClass_SectionObjectInfo*>(Ruler->SceneObject())->SectionObjectInfoOptions();
        Position = dynamic_cast<TQClass_SectionHorScale*>(Scale->SceneObject())->SectionHorScalePosition();
        LegendObject = dynamic_cast<TQClass_GraphicLegend*>(Legend->SceneObject());
        ASSERT_TRUE(Options && Position && LegendObject);
    }

    // setText replaces the whole text in one step, so Qt emits textChanged once. Typing key by key
    // would emit it for each character and a value such as "2.5" would no longer count as one
    // change.
    static void Type(QWidget* APage, const char* AEdit, const char* AText) {
        Control<QLineEdit>(APage, AEdit)->setText(QLatin1String(AText));
    }
    static QString Shown(QWidget* APage, const char* AEdit) { return Control<QLineEdit>(APage, AEdit)->text(); }

    TPageHost Host;
    // Plain pointers into the section's tree, filled by SetUp; the fixture does not delete them.
    TQClass_SectionScene* Ruler = nullptr;
    TQClass_SectionScene* Scale = nullptr;
    TQClass_SectionScene* Legend = nullptr;
    TQClass_SectionObjectInfoOptions* Options = nullptr;
    TQClass_SectionHorScalePosition* Position = nullptr;
    TQClass_GraphicLegend* LegendObject = nullptr;
};

TEST_F(SectionPagesTest, TheObjectsAndPointsButtonsReportTheChangedTreeNodeAndNoChangeCode) {
    // Tool is the number of the text that ends the button's caption, not a message or a page
    // number.
    const struct {
        TQ_Quarvo* Node;
        const char* Page;
        quint16 Tool;
    } cases[] = {{Section->GetSectionObjects(), "TQFRM_SectionObjects", 1408},
                 {Section->GetSectionPoints(), "TQFRM_SectionPoints", 2776}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        TQ3PropertyFrame* page = Host.Open(c.Node);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->FrameClassType()->Name, QLatin1String(c.Page));
        QAbstractButton* button = Button(page, "BTS");
        EXPECT_EQ(button->text(), GetText(2382) + QStringLiteral(": ") + GetText(c.Tool));
        button->click();
        // The one message is 101 with 0, and the comparison is exact, so a change code posted
        // beside it would fail here.
        EXPECT_EQ(Host.Posted(), (TPageMessages{{101, 0}}));
        // The message itself carries no node; which one changed is read from the handler.
        EXPECT_EQ(Host.Handler.FrameSenderClass(), c.Node);
        delete page;
    }
}

TEST_F(SectionPagesTest, EachScenePageShowsTheStoredValueAndStoresOneChangeWithItsCode) {
    const auto nothing = [] {};
    // A row gives the page's class name, its node, a preparation, a check of what is shown, one
    // user action, a check of what is stored, and the code. Lengths are stored in tenths: -35
    // shows as "-3.5" and "2.5" stores 25. "1.25" is 12.5 tenths and becomes 12, the even
    // neighbour; "5000" would be 50000 and is held at 32767, "-5000" at -32768. Text that is no
    // number stores the field's minimum: "-" gives a height of 10, "x" a width of 50. The name
    // loses its trailing blanks and keeps its leading ones.
    const TPageCase cases[] = {
        // shared controls, on the ruler's page
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; }, [&] { Ruler->SetOffsetY(-35); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EdOY"), QStringLiteral("-3.5")); },
         [](QWidget* P) { Type(P, "EdOY", "2.5"); }, [&] { EXPECT_EQ(Ruler->OffsetY(), 25); }, 228},
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDName"), QStringLiteral("Ruler")); },
         [](QWidget* P) { Type(P, "EDName", "  Ruler 2 \t "); },
         [&] { EXPECT_EQ(Ruler->SceneName(), QStringLiteral("  Ruler 2")); }, 293},
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; }, [&] { Ruler->SetSceneVisible(true); },
         [](QWidget* P) { EXPECT_TRUE(Control<QCheckBox>(P, "CBVisible")->isChecked()); },
         [](QWidget* P) { Button(P, "CBVisible")->click(); }, [&] { EXPECT_FALSE(Ruler->SceneVisible()); }, 227},
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; },
         [&] { Ruler->SetSectionSceneYPosition(TSectionSceneYPosition::ssyp_top); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBTop")->isChecked()); },
         [](QWidget* P) { Button(P, "RBBottom")->click(); },
         [&] { EXPECT_EQ(Ruler->SectionSceneYPosition(), TSectionSceneYPosition::ssyp_bottom); }, 228},
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; }, nothing,
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBBottom")->isChecked()); },
         [](QWidget* P) { Button(P, "RBTop")->click(); },
         [&] { EXPECT_EQ(Ruler->SectionSceneYPosition(), TSectionSceneYPosition::ssyp_top); }, 228},
        // the ruler
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; }, [&] { Ruler->SetUserHeight(400); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDHeightUser"), QStringLiteral("40.0")); },
         [](QWidget* P) { Type(P, "EDHeightUser", "-"); }, [&] { EXPECT_EQ(Ruler->UserHeight(), 10); }, 228},
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; }, [&] { Options->SetTextLineStartOffsetX(-200); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDStartX"), QStringLiteral("-20.0")); },
         [](QWidget* P) { Type(P, "EDStartX", "1.25"); },
         [&] { EXPECT_EQ(Options->TextLineStartOffsetX(), 12) << "halves to the even neighbour"; }, 233},
        {"TQFRM_SectionSceneObjectInfo", [&] { return Ruler; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDEndX"), QStringLiteral("20.0")); },
         [](QWidget* P) { Type(P, "EDEndX", "5000"); },
         [&] { EXPECT_EQ(Options->TextLineEndOffsetX(), 32767) << "held inside 16 bits, not wrapped"; }, 233},
        // the horizontal scale
        {"TQFRM_SectionSceneHorScale", [&] { return Scale; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDMinWidth"), QStringLiteral("50.0")); },
         [](QWidget* P) { Type(P, "EDMinWidth", "x"); },
         [&] { EXPECT_EQ(Position->MinWidth(), 50) << "a non-number stores the minimum"; }, 234},
        {"TQFRM_SectionSceneHorScale", [&] { return Scale; }, [&] { Position->SetStartOffsetX(-35); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDStartX"), QStringLiteral("-3.5")); },
         [](QWidget* P) { Type(P, "EDStartX", "-5000"); },
         [&] { EXPECT_EQ(Position->StartOffsetX(), -32768); }, 234},
        {"TQFRM_SectionSceneHorScale", [&] { return Scale; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDEndX"), QStringLiteral("20.0")); },
         [](QWidget* P) { Type(P, "EDEndX", "7.5"); }, [&] { EXPECT_EQ(Position->EndOffsetX(), 75); }, 234},
        {"TQFRM_SectionSceneHorScale", [&] { return Scale; }, nothing,
         [](QWidget* P) {
             // The bar has to stand at another value than the 50 set next, because a QSlider emits
             // valueChanged only when its value really changes.
             auto* track = Control<QSlider>(P, "TBRelX");
             EXPECT_EQ(track->value(), 100);
             // With ends at 0 and 100, an interval of 25 puts marks at 0, 25, 50, 75 and 100.
             EXPECT_EQ(track->tickInterval(), 25);
         },
         [](QWidget* P) { Control<QSlider>(P, "TBRelX")->setValue(50); },
         [&] { EXPECT_EQ(Position->RelativeHorPosition(), 50); }, 234},
        // the legend
        {"TQFRM_SectionSceneLegend", [&] { return Legend; }, [&] { LegendObject->SetPVInt16(4, 15); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDStartX"), QStringLiteral("1.5")); },
         [](QWidget* P) { Type(P, "EDStartX", "-2"); }, [&] { EXPECT_EQ(LegendObject->LegendStartOffsetX(), -20); },
         227},
        {"TQFRM_SectionSceneLegend", [&] { return Legend; }, [&] { LegendObject->SetPVInt16(5, 30); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDEndX"), QStringLiteral("3.0")); },
         [](QWidget* P) { Type(P, "EDEndX", "4"); }, [&] { EXPECT_EQ(LegendObject->LegendEndOffsetX(), 40); }, 227},
    };
    ExpectPageCases(Host, cases);
}

TEST_F(SectionPagesTest, AScenePageCaptionsItsControlsAndTheTrackBarsEnds) {
    auto* page = Host.Open<TQFRM_SectionSceneHorScale>(Scale);
    ASSERT_TRUE(page);
    EXPECT_EQ(Control<QLabel>(page, "LBMinWidth")->text(), GetText(3246) + QLatin1Char(':'));
    const QString left = GetText(1017);
    // Only the first letter is raised and the rest is kept as it is, so "abc" would be expected as
    // "Abc".
    EXPECT_EQ(page->LBLeft->text(), left.left(1).toUpper() + left.mid(1));
    // The bar's value is stored without scaling, so these two ends are also the limits of what a
    // user can store with it.
    EXPECT_EQ(page->TBRelX->minimum(), 0);
    EXPECT_EQ(page->TBRelX->maximum(), 100);
    delete page;
}

// The edits must not show or change a setting of the wrong kind when the page finds no settings
// object it knows. Two objects are watched for stray writes, the ruler's options and the scale's
// position.
TEST_F(SectionPagesTest, ASceneOfAnotherKindLeavesTheSettingsEditsEmptyAndStoresNothingFromThem) {
    const qint16 start = Options->TextLineStartOffsetX();
    // each page bound to the scene of another page: the settings edits stay empty and store nothing
    const struct {
        TQ3PropertyFrameClass Page;
        TQClass_SectionScene* Scene;
        // 0 stands for no message at all, not for a message with code 0.
        int Code;
    } cases[] = {{TQFRM_SectionSceneHorScale::Class(), Ruler, 0},
                 {TQFRM_SectionSceneObjectInfo::Class(), Legend, 0},
                 {TQFRM_SectionSceneLegend::Class(), Ruler, 227}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page->Name.toStdString());
        // The page is created from its class directly, because Host.Open picks the page that
        // belongs to the node and could not bring about this mismatch. Binding the node and the
        // handler comes before SetupEdits, which fills the controls.
        TQ3PropertyFrame* page = c.Page->Create(&Host.Window);
        page->SetPropertyClassObject(c.Scene, &Host.Handler);
        page->SetupEdits();
        // Discards whatever binding and filling have posted, so that the check below sees the
        // typing alone.
        Host.Posted();
        EXPECT_EQ(Shown(page, "EDStartX"), QString());
        Type(page, "EDStartX", "9");
        EXPECT_EQ(Host.Posted(), c.Code ? TPageMessages{TPageHost::Change(c.Code)} : TPageMessages{})
            << "the legend page posts its code also without a legend";
        // A "9" that got through would be stored as 90.
        EXPECT_EQ(Options->TextLineStartOffsetX(), start);
        // -200 is the value a new scale starts with, as no step in this test sets it.
        EXPECT_EQ(Position->StartOffsetX(), -200);
        delete page;
    }
}

TEST_F(SectionPagesTest, TheHelpDisplayShowsTheDistanceRuler) {
    // The page lives on the stack although it has a parent window. It is destroyed at the end of
    // the test, before Host, and takes itself off the window's child list, so it is not deleted
    // twice.
    TQFRM_SectionSceneObjectInfo page(&Host.Window);
    page.SetHelpCtrlClassMode(true);
    EXPECT_EQ(page.EDName->text(), GetText(8837));
    EXPECT_TRUE(page.CBVisible->isChecked());
    // Value() returns the edit's number rather than its formatted text.
    EXPECT_EQ(page.EDHeightUser->Value(), 5);
    // Filling the sample values changes edits and a check box, and none of that may be reported as
    // a user's change.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
}

} // namespace
} // namespace quarvo::test
