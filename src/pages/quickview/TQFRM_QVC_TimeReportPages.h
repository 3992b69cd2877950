// The quick-view pages of time-line charts and reports: the start and end time of the time axis, a time axis over
// the last n units, the divisions of the time axis, the comparison list of a list-comparison report and the
// measurement program of a report. Each change posts its code for the chart or report that handles the item.
#pragma once

#include "platform/DateTime.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// The Monday of the second week of February of the year before ADate's, counting the weeks of a month as ISO 8601
// counts them (the first week holds the month's first Thursday).
TDateTime HelpModeTimeLineStart(TDateTime ADate);

class TQFRM_QVC_TimeLineAxisRange : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_TimeLineAxisRange, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_TimeLineAxisRange(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The point-in-time dialog at the edit's top-left corner; OK stores and shows the time and posts 203.
    void EditTime(bool AEnd);

    TQuarvoLabel* LBStartDate;
    TQuarvoButtonEdit* EdVon;
    TQuarvoLabel* LBEndDate;
    TQuarvoButtonEdit* EdBis;
};

// The count is limited to 1 to 255, the range of the stored byte, so that nothing wraps.
class TQFRM_QVC_TimeLineStartRelative : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_TimeLineStartRelative, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_TimeLineStartRelative(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LB1;
    TQuarvoSpinEdit* EDStartRel;
    TQuarvoCBDropDownList* DRStartRel;
};

class TQFRM_QVC_TimeLineTimeAxisScale : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_TimeLineTimeAxisScale, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_TimeLineTimeAxisScale(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBMain;
    TQuarvoSpinEdit* EdMain;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* EdHelp;
};

// Groups and lists of the item's data type; free texts are shown and stored as typed.
class TQFRM_QVC_ListComparison : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_ListComparison, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_ListComparison(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void FillGroups();
    void FillLists(const QString& AGroup);

    TQuarvoLabel* LB2;
    TQuarvoCBDropDown* CBx_GroupList;
    TQuarvoLabel* LB3;
    TQuarvoCBDropDown* CBx_List;
};

// The placeholder "<All parameters>" stores an empty program; a new data type resets the program to it.
class TQFRM_QVC_MesProgram : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_MesProgram, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_MesProgram(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void FillPrograms();

    TQuarvoLabel* LB2;
    TQuarvoCBDropDownList* CBx_DatType;
    TQuarvoLabel* LB3;
    TQuarvoCBDropDownList* CBx_Mesprog;
    const QString AllParameters;
};

} // namespace quarvo
