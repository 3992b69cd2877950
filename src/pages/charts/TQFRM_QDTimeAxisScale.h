// The pages of a time-line chart's time axis itself and of its scale and labels. The axis: its title (also the
// interface language's translation, 202) and the top boundary (201). The scale: main divisions (2 to 50, 202),
// help ticks (0 to 50, 201), logarithmic and mirrored (201); a logarithmic switch while the labels are absolute
// first asks whether to make them relative, and No leaves everything as stored. The labels: drawn, absolute with
// a format and the start and end times, or relative in a unit with decimals (202); on a logarithmic axis the
// absolute mode and the start and end times are locked.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QDTimeAxisScale;
class TQClass_QDTimeAxisText;
class TQClass_QDTimeLineAxis;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QDTimeLineAxis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineAxis, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineAxis(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineAxis* Axis() const;

    TQuarvoLabel* LBTitle;
    TQuarvoEdit* EdTitle;
    TQuarvoCheckBox* CBDrawUpperAxis;
};

class TQFRM_QDTimeAxisScale : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeAxisScale, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeAxisScale(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeAxisScale* Scale() const;

    TQuarvoLabel* LBMain;
    TQuarvoSpinEdit* EdMain;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* EdHelp;
    TQuarvoCheckBox* CBLog;
    TQuarvoCheckBox* CBSpiegel;

private:
    void SwitchLog();
};

class TQFRM_QDTimeAxisText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeAxisText, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeAxisText(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeAxisText* Text() const;
    void EnableControls();

    TQuarvoCheckBox* CBDoDraw;
    TQuarvoRadioButton* RBModeAbs;
    TQuarvoLabel* LBFormat;
    TQuarvoEdit* EDFormat;
    TQuarvoCheckBox* CBDoDrawStartEnd;
    TQuarvoRadioButton* RBModeRel;
    TQuarvoLabel* LBC;
    TQuarvoCBDropDownList* DRRel;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
};

} // namespace quarvo
