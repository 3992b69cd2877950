// The page of a quick view's time-line wizard: symbols, ground-level and maximum lines, the Y scale, the time range,
// the interruption of curves and the free lines (fixed-line series) with their value, name and pen.
//
// Every change is written at once but posted only while "Refresh automatically" is checked (a state of the page,
// off when it is created); "Refresh" posts 203 at any time outside filling. A stored break unit without list item
// (weeks, say) shows no selection; an unreadable one shows "Months".
//
// The line controls act on the line of the free line last shown in detail: the selected free line's own line.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_Line;
class TQClass_QDTimeLineSerie;
class TQClass_QVC_TimeLine_Wizzard;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoPageControl;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TQuarvoTabSheet;

class TQFRM_QVC_TimeLine_Wizzard : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_TimeLine_Wizzard, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_TimeLine_Wizzard(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QVC_TimeLine_Wizzard* Wizard() const;
    bool AutoRefresh() const;
    // "Automatic values": the user Y scale from the run-time minimum and maximum of the drawn chart.
    void ApplySettings();
    // The date dialog at the field for the start (AEnd false) or the end of the time range.
    void EditDate(bool AEnd);

    TQuarvoPageControl* PageControl;
    TQuarvoTabSheet* TS_General;
    TQuarvoTabSheet* TS_FreeLines;
    TQuarvoCheckBox* CB_ShowSymbol;
    TQuarvoCheckBox* CB_Hoehe;
    TQuarvoCheckBox* CB_Maximum;
    TQuarvoCheckBox* CB_AutoYScale;
    TQuarvoLabel* LB_YVon;
    TQuarvoSpinEdit* EdYVon;
    TQuarvoLabel* LB_YBis;
    TQuarvoSpinEdit* EdYBis;
    TQuarvoLabel* LB_Teile;
    TQuarvoSpinEdit* ED_Teile;
    TQuarvoButton* Btn_ApplySettings;
    TQuarvoCheckBox* CB_UserTimeRange;
    TQuarvoLabel* LBStartDate;
    TQuarvoButtonEdit* EdVon;
    TQuarvoLabel* LBEndDate;
    TQuarvoButtonEdit* EdBis;
    TQuarvoCheckBox* CBBreakC;
    TQuarvoLabel* LBBreak;
    TQuarvoSpinEdit* EDBreakValue;
    TQuarvoCBDropDownList* DRBreakTime;
    TQuarvoListBox* CheckLBFreeLines;
    TQuarvoLabel* LB_FreeLineName;
    TQuarvoEdit* ED_FreeLineName;
    TQuarvoLabel* LB_FreeLineValue;
    TQuarvoSpinEdit* ED_FreeLineValue;
    TQuarvoGDIComboBox* ColorBox;
    TQuarvoGDIComboBox* TypeBox;
    TQuarvoRadioButton* RBMM;
    TQuarvoRadioButton* RBPixel;
    TQuarvoSpinEdit* EdWidthHMM;
    TQuarvoSpinEdit* EdWidthPixel;
    TQuarvoPanel* pan_Refresh;
    TQuarvoCheckBox* CB_AutoRefresh;
    TQuarvoButton* Btn_Refresh;

private:
    void RefreshControls();
    // Posts the code only while "Refresh automatically" is checked.
    void PostIfAuto(quint16 ACode);
    // The series of the selected free line; none without a selection.
    TQClass_QDTimeLineSerie* SelectedSerie() const;
    std::vector<TQClass_QDTimeLineSerie*> FFreeLines;
    TQClass_Line* FCurrentLine = nullptr;
    bool FChangeMode = false;
};

} // namespace quarvo
