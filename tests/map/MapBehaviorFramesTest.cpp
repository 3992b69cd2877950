// The property frames of a map's behaviour, selection, quick-search presentation and a layer's quick search: what
// the controls write, the enabled states, the target list and the change codes that reach the map window.
#include "dictionaries/ui/BoundFrame.h"
#include "map/MapFrameTestSupport.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/layers/TQClass_VYRA_LayerBasic.h"
#include "map/ui/frames/TQFRM_VYRA_Behavior.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSelection.h"
#include "map/ui/frames/TQFRM_VYRA_QuickSearchParams.h"
#include "map/MapFrameTestSupport.h"

#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"

namespace quarvo::test {
namespace {

// Drives the property frames as a user would, by clicking boxes, choosing entries and typing, then
// compares the bound object and the codes the frame posted. Data goes both ways: a control writes
// to its object at once, while a change made directly on the object shows only after SetupEdits.
// Frames whose codes matter are made with Handled and read through PostedCodes; the help view test
// uses Bound and looks at no codes.
class MapBehaviorFramesTest : public MapFrameTest {};

TEST_F(MapBehaviorFramesTest, EachBehaviourClassGetsItsFrame) {
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    auto params = CreateRoot<TQClass_VYRA_QuickSearchParams>();
    // The lookup goes by the object handed in, so the sub-objects of one behaviour each lead to a
    // frame class of their own.
    EXPECT_EQ(QuarvoFrameClasses().FindClass(behavior.get(), nullptr), TQFRM_VYRA_Behavior::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(behavior->VYRA_BehaviorSelection(), nullptr),
              TQFRM_VYRA_BehaviorSelection::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(behavior->VYRA_BehaviorQuickSearch(), nullptr),
              TQFRM_VYRA_BehaviorQuickSearch::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(params.get(), nullptr), TQFRM_VYRA_QuickSearchParams::Class());
    // A registration still waiting for a class lists the missing names. None of the four frames
    // may appear there, whichever registration is waiting.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQFRM_VYRA_Behavior", "TQFRM_VYRA_BehaviorQuickSearch",
                                 "TQFRM_VYRA_BehaviorSelection", "TQFRM_VYRA_QuickSearchParams"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(MapBehaviorFramesTest, TheBehaviourWritesEachBoxAndReportsScaleBarAndWheelInOrder) {
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    auto frame = Handled<TQFRM_VYRA_Behavior>(behavior.get());
    EXPECT_TRUE(frame->CB_ShowScalebar->isChecked());
    EXPECT_TRUE(frame->CB_FlashOnQOMHit->isChecked());
    EXPECT_TRUE(frame->CB_AntiAlias->isHidden());
    // The flash box is clicked between the other two, so a report from it would give three codes
    // instead of the expected two.
    frame->CB_InvertMouseWheel->click();
    frame->CB_FlashOnQOMHit->click();
    frame->CB_ShowScalebar->click();
    EXPECT_TRUE(behavior->InvertMouseWheel());
    EXPECT_FALSE(behavior->FlashOnQOMHit());
    EXPECT_FALSE(behavior->ShowScalebar());
    // The box for this value is hidden and never clicked, so the default has to be unchanged after
    // the other writes.
    EXPECT_FALSE(behavior->AntiAliasing());
    // the flash switch reports nothing
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({308, 308}));
}

TEST_F(MapBehaviorFramesTest, UncheckingZoomDisablesTheLevelAndKeepsIt) {
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    TQClass_VYRA_BehaviorQuickSearch* search = behavior->VYRA_BehaviorQuickSearch();
    auto frame = Handled<TQFRM_VYRA_BehaviorQuickSearch>(search);
    EXPECT_TRUE(frame->Spin_ZoomLevel->isEnabled());
    EXPECT_EQ(frame->Spin_ZoomLevel->IntValue(), 75);
    frame->CB_UseZoom->click();
    EXPECT_FALSE(search->UseZoom());
    EXPECT_FALSE(frame->Spin_ZoomLevel->isEnabled());
    // Switching the zoom off only locks the field. The 75 stays in the object and is there again
    // when the zoom is switched back on.
    EXPECT_EQ(search->ZoomPercent(), 75);
    frame->CB_UseZoom->click();
    frame->Spin_ZoomLevel->setText(QStringLiteral("40"));
    frame->CB_UseSelect->click();
    EXPECT_EQ(search->ZoomPercent(), 40);
    EXPECT_TRUE(search->UseSelect());
    // Neither the two switches nor the level posts a code, unlike the scale bar and wheel boxes of
    // the behaviour frame.
    EXPECT_TRUE(PostedCodes().isEmpty());
    // a stored zoom that is off shows the level disabled
    search->SetUseZoom(false);
    // SetUseZoom bypasses the frame, so the controls have to be filled again before the level
    // follows the stored switch.
    frame->SetupEdits();
    EXPECT_FALSE(frame->Spin_ZoomLevel->isEnabled());
}

TEST_F(MapBehaviorFramesTest, AStoredTargetModeOutsideTheListSelectsNothingAndAChoiceWritesAValidMode) {
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    TQClass_VYRA_BehaviorSelection* selection = behavior->VYRA_BehaviorSelection();
    auto frame = Handled<TQFRM_VYRA_BehaviorSelection>(selection);
    ASSERT_EQ(frame->CB_SelectableLayers->count(), 3);
    EXPECT_EQ(frame->CB_SelectableLayers->itemText(2), QStringLiteral("Foregfround layer"));
    EXPECT_EQ(frame->CB_SelectableLayers->currentIndex(), 0);

    // Writes property 2 by its number, which lets a value in that the list cannot show: the
    // entries have the indexes 0 to 2, so 3 is one past the end and the box goes to -1 instead of
    // the nearest entry.
    selection->SetPVByte(2, 3);
    frame->SetupEdits();
    EXPECT_EQ(frame->CB_SelectableLayers->currentIndex(), -1);
    frame->CB_SelectableLayers->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends the signal itself.
    emit frame->CB_SelectableLayers->activated(1);
    EXPECT_EQ(selection->TargetMode(), TTargetModeEnum::tm_ActiveOnly);

    frame->ColorBox->SetGDIColor(0x0000FF);
    // Setting the colour from code is followed by the Change signal by hand, standing in for the
    // user's pick.
    emit frame->ColorBox->Change();
    frame->Check_SelectionOutlineOnly->click();
    EXPECT_EQ(selection->Color(), TColor(0x0000FF));
    EXPECT_TRUE(selection->ShowOnlySelectionOutline());
    // Three values were written, the target mode, the colour and the outline switch, but two codes
    // are expected: one of the writes goes unreported.
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({308, 308}));
}

TEST_F(MapBehaviorFramesTest, AQuickSearchWithoutLayerKeepsTheStoredFieldAsTextAndEnablesTheListWithTheSwitch) {
    auto params = CreateRoot<TQClass_VYRA_QuickSearchParams>();
    params->SetSearchField(QStringLiteral("DEPTH"));
    auto frame = Handled<TQFRM_VYRA_QuickSearchParams>(params.get());
    // With no layer there are no fields to list, so the stored name cannot be a selected entry. It
    // appears as placeholder text, and the user still sees DEPTH although the index is -1.
    EXPECT_EQ(frame->CB1->count(), 0);
    EXPECT_EQ(frame->CB1->currentIndex(), -1);
    EXPECT_EQ(frame->CB1->placeholderText(), QStringLiteral("DEPTH"));
    EXPECT_FALSE(frame->CB1->isEnabled());
    frame->Check1->click();
    EXPECT_TRUE(params->UseQuickSearch());
    EXPECT_TRUE(frame->CB1->isEnabled());
    // choosing a field writes it
    frame->CB1->addItem(QStringLiteral("SHORTNAME"));
    // No activated signal is needed here, unlike with the target list: the change of index alone
    // writes the field.
    frame->CB1->setCurrentIndex(0);
    EXPECT_EQ(params->SearchField(), QStringLiteral("SHORTNAME"));
}

TEST_F(MapBehaviorFramesTest, TheHelpViewShowsTheSampleValues) {
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    // The stored switch is set opposite to the sample, so a checked box can only come from the
    // help view and not from the object.
    behavior->VYRA_BehaviorQuickSearch()->SetUseZoom(false);
    auto search = Bound<TQFRM_VYRA_BehaviorQuickSearch>(behavior->VYRA_BehaviorQuickSearch());
    search->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(search->CB_UseZoom->isChecked());
    EXPECT_EQ(search->Spin_ZoomLevel->IntValue(), 75);
    auto params = CreateRoot<TQClass_VYRA_QuickSearchParams>();
    auto quick = Bound<TQFRM_VYRA_QuickSearchParams>(params.get());
    quick->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(quick->Check1->isChecked());
    // The sample switch also enables the list, although UseQuickSearch is off in the object
    // itself.
    EXPECT_TRUE(quick->CB1->isEnabled());
    EXPECT_EQ(quick->CB1->currentText(), QStringLiteral("SHORTNAME"));
    // the objects are not written by the help view
    EXPECT_FALSE(behavior->VYRA_BehaviorQuickSearch()->UseZoom());
    EXPECT_FALSE(params->UseQuickSearch());
}

} // namespace
} // namespace quarvo::test
