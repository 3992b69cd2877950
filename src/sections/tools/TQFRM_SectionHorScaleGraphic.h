// The property page of the look of a section's horizontal scale: divisions, style, rectangle height, labelling,
// tick length and unit. Every change is written at once and reported with code 234. The unit type is shown, not
// switched: the automatic type shows the section's EPSG code and locks the manual button and the unit edit, the
// manual type shows "EPSG: -" and locks the automatic button.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <functional>

class QGroupBox;

namespace quarvo {

class TQClass_SectionHorScaleGraphic;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_SectionHorScaleGraphic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SectionHorScaleGraphic, TQ3PropertyFrame)
public:
    explicit TQFRM_SectionHorScaleGraphic(QWidget* AOwner);

    void SetupEdits() override;
    // One division, rectangles, labels on top, manual unit "m", an empty EPSG line.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_SectionHorScaleGraphic* Graphic() const;

    QGroupBox* GBDiv = nullptr;
    TQuarvoRadioButton* RBDiv1 = nullptr;
    TQuarvoRadioButton* RBDiv2 = nullptr;
    TQuarvoRadioButton* RBDiv4 = nullptr;
    QGroupBox* GBStyle = nullptr;
    TQuarvoRadioButton* RBStyleSimple = nullptr;
    TQuarvoRadioButton* RBStyleRectangles = nullptr;
    TQuarvoSpinEdit* EDRectH = nullptr;
    QGroupBox* GBLPos = nullptr;
    TQuarvoRadioButton* RBLTop = nullptr;
    TQuarvoRadioButton* RBLBot = nullptr;
    TQuarvoLabel* LBTickL = nullptr;
    TQuarvoSpinEdit* EDTickL = nullptr;
    QGroupBox* GBUnit = nullptr;
    TQuarvoRadioButton* RBUnitAuto = nullptr;
    TQuarvoRadioButton* RBUnitMan = nullptr;
    TQuarvoEdit* EDUnit = nullptr;
    TQuarvoLabel* LBAuto = nullptr;

private:
    void ShowUnitState(bool AAutomatic, const QString& AEPSGLine);
    // Writes through AWrite, then reports the change.
    void Changed(const std::function<void(TQClass_SectionHorScaleGraphic&)>& AWrite);
};

} // namespace quarvo
