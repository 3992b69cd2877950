/*
 * Edits one display setting through three controls whose signals all end in Changed. That method
 * holds the common rules: nothing happens during setup or without a bound setting, the value is
 * written first and the report follows. SetupEdits goes the other way and fills the controls from
 * the setting with FInSetup raised.
 */
#include "map/ui/geometry/TQFRM_GeoEditor_DisplaySet.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GeoEditor_DisplaySet)

TQFRM_GeoEditor_DisplaySet::TQFRM_GeoEditor_DisplaySet(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedWidget<TQuarvoPanel>(this, "FramePanel")),
      Cbx_Visible(NamedWidget<TQuarvoCheckBox>(FramePanel, "Cbx_Visible")),
      LB_Color(NamedWidget<TQuarvoLabel>(FramePanel, "LB_Color")),
      ColorBox(NamedWidget<TQuarvoGDIComboBox>(FramePanel, "ColorBox")),
      LB_Size(NamedWidget<TQuarvoLabel>(FramePanel, "LB_Size")),
      Spin_Size(NamedWidget<TQuarvoSpinEdit>(FramePanel, "Spin_Size")) {
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    // The controls sit at fixed positions without a layout, so the panel size here and the frame
    // size below have to stay the same, 223 x 169.
    FramePanel->setGeometry(0, 0, 223, 169);
    Cbx_Visible->setText(GetText(5938));
    Cbx_Visible->setGeometry(16, 16, 190, 21);
    LB_Color->setText(GetTextColon(1031));
    LB_Color->move(16, 48);
    ColorBox->SetColTab(QString());
    ColorBox->SetCustomColorStyle(true);
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    ColorBox->setGeometry(16, 66, 190, 22);
    LB_Size->setText(GetTextColon(3045));
    LB_Size->move(16, 105);
    Spin_Size->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    // The range of 1 to 50 fits the quint8 to which the size is cast on writing.
    Spin_Size->SetMinValue(1);
    Spin_Size->SetMaxValue(50);
    Spin_Size->SetIncrement(1);
    Spin_Size->setGeometry(16, 123, 80, 22);
    setMinimumSize(223, 169);
    resize(223, 169);

    connect(Spin_Size, &QLineEdit::textChanged, this, [this] {
        Changed([this](TQClass_GeoEditor_DisplaySet& ASet) { ASet.SetSize(quint8(Spin_Size->CheckedIntValue())); });
    });
    connect(Cbx_Visible, &QCheckBox::toggled, this, [this] {
        Changed([this](TQClass_GeoEditor_DisplaySet& ASet) { ASet.SetVisible(Cbx_Visible->isChecked()); });
    });
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this,
            [this] { Changed([this](TQClass_GeoEditor_DisplaySet& ASet) { ASet.SetColor(ColorBox->GDIColor()); }); });
}

TQClass_GeoEditor_DisplaySet* TQFRM_GeoEditor_DisplaySet::DisplaySet() const {
    // Null for no object or one of another class; Changed and SetupEdits then do nothing.
    return dynamic_cast<TQClass_GeoEditor_DisplaySet*>(FPropQuarvo);
}

void TQFRM_GeoEditor_DisplaySet::Changed(const std::function<void(TQClass_GeoEditor_DisplaySet&)>& AWrite) {
    // The flag is tested here once for the three signals, so a new control connected through
    // Changed gets the same protection.
    if (FInSetup || !DisplaySet()) return;
    GuardedCall([&] {
        // Written before the report, because whoever receives the change type reads the setting
        // itself. If the write throws, the report is left out.
        AWrite(*DisplaySet());
        PropertyChange(DisplaySettingsChangeType);
    });
}

void TQFRM_GeoEditor_DisplaySet::SetupEdits() {
    const TQClass_GeoEditor_DisplaySet* set = DisplaySet();
    if (!set) return;
    // Setting the controls fires the same signals as the user does; with the flag down each would
    // write its value back and report it.
    InSetup(FInSetup, [&] {
        ColorBox->SetGDIColor(set->Color());
        Cbx_Visible->setChecked(set->Visible());
        Spin_Size->SetIntValue(set->Size());
    });
}

void TQFRM_GeoEditor_DisplaySet::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows a sample without writing to a setting; it stays in the controls until the next
    // SetupEdits.
    InSetup(FInSetup, [&] {
        ColorBox->SetGDIIndex(2);
        Spin_Size->SetIntValue(2);
        Cbx_Visible->setChecked(true);
    });
}

} // namespace quarvo
