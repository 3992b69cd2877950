/*
 * Holds two property frames, one for the behaviour object and one for the quick-search object,
 * each reached through FPropQuarvo. The constructors label and lay out the controls, then register
 * handlers that write a changed value straight into the object; SetupEdits goes the other way and
 * copies the object into the controls. Both directions share FInSetup: the fills run through
 * InSetup on that flag and the handlers are registered with it, so that filling a control is told
 * apart from an edit by the user. Of the handlers here, just those for the scale bar and the mouse
 * wheel report a change code.
 */
#include "map/ui/frames/TQFRM_VYRA_Behavior.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_Behavior)
QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_BehaviorQuickSearch)

// ---- behaviour

TQFRM_VYRA_Behavior::TQFRM_VYRA_Behavior(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CB_ShowScalebar(NamedWidget<TQuarvoCheckBox>(this, "CB_ShowScalebar")),
      CB_AntiAlias(NamedWidget<TQuarvoCheckBox>(this, "CB_AntiAlias")),
      CB_FlashOnQOMHit(NamedWidget<TQuarvoCheckBox>(this, "CB_FlashOnQOMHit")),
      CB_InvertMouseWheel(NamedWidget<TQuarvoCheckBox>(this, "CB_InvertMouseWheel")) {
    CB_ShowScalebar->setText(GetText(8145));
    CB_AntiAlias->setText(GetText(8170));
    CB_AntiAlias->setVisible(false);
    CB_FlashOnQOMHit->setText(GetText(8175));
    CB_InvertMouseWheel->setText(GetText(11150));
    auto* outer = new QVBoxLayout(this);
    // The hidden box goes into the layout as well; a Qt box layout gives a hidden widget no room,
    // so no gap shows between its neighbours.
    for (TQuarvoCheckBox* box : {CB_ShowScalebar, CB_AntiAlias, CB_FlashOnQOMHit, CB_InvertMouseWheel})
        outer->addWidget(box);
    outer->addStretch(1);
    FitHeight(this);

    // The object is looked up at each click, not captured, because the handler is registered
    // without knowing which object the frame will hold. The setter comes before PropertyChange, so
    // that a receiver which reads the object on the code finds the new state.
    OnClick(this, CB_ShowScalebar, FInSetup, [this] {
        if (!Behavior()) return;
        Behavior()->SetShowScalebar(CB_ShowScalebar->isChecked());
        PropertyChange(VYRA_BehaviorChange);
    });
    OnClick(this, CB_AntiAlias, FInSetup, [this] {
        if (Behavior()) Behavior()->SetAntiAliasing(CB_AntiAlias->isChecked());
    });
    // The value goes into the object without a PropertyChange, so this click sends no code 308.
    OnClick(this, CB_FlashOnQOMHit, FInSetup, [this] {
        if (Behavior()) Behavior()->SetFlashOnQOMHit(CB_FlashOnQOMHit->isChecked());
    });
    OnClick(this, CB_InvertMouseWheel, FInSetup, [this] {
        if (!Behavior()) return;
        Behavior()->SetInvertMouseWheel(CB_InvertMouseWheel->isChecked());
        PropertyChange(VYRA_BehaviorChange);
    });
}

// Null both when the frame holds no object and when it holds one of another class, so callers test
// the result before using it.
TQClass_VYRA_Behavior* TQFRM_VYRA_Behavior::Behavior() const {
    return dynamic_cast<TQClass_VYRA_Behavior*>(FPropQuarvo);
}

// Without a fitting object the boxes keep what they show. Otherwise the four are set inside
// InSetup, so that loading a value does not count as a click.
void TQFRM_VYRA_Behavior::SetupEdits() {
    const TQClass_VYRA_Behavior* behavior = Behavior();
    if (!behavior) return;
    InSetup(FInSetup, [&] {
        CB_ShowScalebar->setChecked(behavior->ShowScalebar());
        CB_AntiAlias->setChecked(behavior->AntiAliasing());
        CB_FlashOnQOMHit->setChecked(behavior->FlashOnQOMHit());
        CB_InvertMouseWheel->setChecked(behavior->InvertMouseWheel());
    });
}

void TQFRM_VYRA_Behavior::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // A sample for the help display: it runs under InSetup and is not meant for the object.
    // Nothing here unticks the box when the mode is switched off; the next SetupEdits sets it from
    // the object again.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CB_ShowScalebar->setChecked(true); });
}

// ---- quick search

TQFRM_VYRA_BehaviorQuickSearch::TQFRM_VYRA_BehaviorQuickSearch(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CB_UseFlash(NamedWidget<TQuarvoCheckBox>(this, "CB_UseFlash")),
      CB_UseSelect(NamedWidget<TQuarvoCheckBox>(this, "CB_UseSelect")),
      CB_UseZoom(NamedWidget<TQuarvoCheckBox>(this, "CB_UseZoom")),
      LB_ZoomLevel(NamedWidget<TQuarvoLabel>(this, "LB_ZoomLevel")),
      Spin_ZoomLevel(NamedWidget<TQuarvoSpinEdit>(this, "Spin_ZoomLevel")) {
    CB_UseFlash->setText(GetText(8167));
    CB_UseSelect->setText(GetText(8168));
    CB_UseZoom->setText(GetText(8169));
    LB_ZoomLevel->setText(GetText(8166));
    // These limits also matter to the text handler below, which narrows the value to eight bits.
    Spin_ZoomLevel->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Spin_ZoomLevel->SetMinValue(0);
    Spin_ZoomLevel->SetMaxValue(100);
    Spin_ZoomLevel->SetIncrement(1);
    // below its least height the edit would not place its buttons
    Spin_ZoomLevel->setMinimumHeight(Spin_ZoomLevel->GetMinHeight());
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(LB_ZoomLevel);
    // The stretch of 1 gives spare width to the edit, while the label keeps the width it needs.
    zoom->addWidget(Spin_ZoomLevel, 1);
    auto* outer = new QVBoxLayout(this);
    for (TQuarvoCheckBox* box : {CB_UseFlash, CB_UseSelect, CB_UseZoom}) outer->addWidget(box);
    outer->addLayout(zoom);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CB_UseFlash, FInSetup, [this] {
        if (QuickSearch()) QuickSearch()->SetUseFlash(CB_UseFlash->isChecked());
    });
    OnClick(this, CB_UseSelect, FInSetup, [this] {
        if (QuickSearch()) QuickSearch()->SetUseSelect(CB_UseSelect->isChecked());
    });
    // RefreshEnabled stands outside the test for an object, so the zoom edit follows the box even
    // when there is nothing to write to.
    OnClick(this, CB_UseZoom, FInSetup, [this] {
        if (QuickSearch()) QuickSearch()->SetUseZoom(CB_UseZoom->isChecked());
        RefreshEnabled();
    });
    // The quint8 cast holds 0 to 255, which covers the range 0 to 100 set above. A maximum beyond
    // 255 would need a wider type here, since 300 would be cut to 44.
    OnText(this, Spin_ZoomLevel, FInSetup, [this] {
        if (QuickSearch()) QuickSearch()->SetZoomPercent(quint8(Spin_ZoomLevel->CheckedIntValue()));
    });
}

TQClass_VYRA_BehaviorQuickSearch* TQFRM_VYRA_BehaviorQuickSearch::QuickSearch() const {
    return dynamic_cast<TQClass_VYRA_BehaviorQuickSearch*>(FPropQuarvo);
}

void TQFRM_VYRA_BehaviorQuickSearch::SetupEdits() {
    const TQClass_VYRA_BehaviorQuickSearch* search = QuickSearch();
    if (!search) return;
    InSetup(FInSetup, [&] {
        CB_UseFlash->setChecked(search->UseFlash());
        CB_UseSelect->setChecked(search->UseSelect());
        CB_UseZoom->setChecked(search->UseZoom());
        Spin_ZoomLevel->SetIntValue(search->ZoomPercent());
        // Has to follow the setChecked of CB_UseZoom, because it reads the box and not the object.
        RefreshEnabled();
    });
}

// Just the edit's enabled state changes: with 75 entered, unticking the zoom box greys the edit
// out, but the 75 stays in it and in the object.
void TQFRM_VYRA_BehaviorQuickSearch::RefreshEnabled() {
    Spin_ZoomLevel->setEnabled(CB_UseZoom->isChecked());
}

void TQFRM_VYRA_BehaviorQuickSearch::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display, set under InSetup like a fill. The zoom box is ticked
    // before RefreshEnabled, so the 75 appears in an enabled edit.
    InSetup(FInSetup, [&] {
        CB_UseFlash->setChecked(true);
        CB_UseSelect->setChecked(false);
        CB_UseZoom->setChecked(true);
        Spin_ZoomLevel->SetIntValue(75);
        RefreshEnabled();
    });
}

} // namespace quarvo
