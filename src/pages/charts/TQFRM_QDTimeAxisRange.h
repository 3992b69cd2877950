// The start and end of a time range (TQClass_QDTimeAxisRange): automatic from the data, a point in time chosen in
// the point-in-time dialog, relative to the other end (count, unit, rounding) or, for the end, the current time.
// Every choice posts 203 and renews the display: the data's first and last time stamp as the automatic values and
// the computed range, navy when the end lies after the start and red otherwise (empty and red when both ends are
// relative, which gives no range). A start relative to the end and an end relative to the start exclude each other.
// The Stiff page adds the choice of the first or last record of the period, which renews nothing.
#pragma once

#include "platform/DateTime.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QColor>

namespace quarvo {

class TQClass_QDTimeAxisRange;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The colours of the computed dates.
inline const QColor TimeRangeValidColor(0, 0, 128);
inline const QColor TimeRangeInvalidColor(255, 0, 0);

class TQFRM_QDTimeAxisRange : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeAxisRange, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeAxisRange(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeAxisRange* Range() const;
    // The point-in-time dialog for the start (AEnd false) or the end at the edit's top-left corner; OK stores and
    // shows the chosen time. OK or Cancel: renewal, the focus to the property tree and 203.
    void EditAbsolute(bool AEnd);
    // The end-now label, the automatic values, the computed range and the enabling by the stored types.
    void RenewDisplay();

    TQuarvoPanel* PNStart;
    TQuarvoLabel* LBStart;
    TQuarvoLabel* LBStartDate;
    TQuarvoRadioButton* RBStartAuto;
    TQuarvoLabel* LBStartAuto;
    TQuarvoRadioButton* RBStartAbs;
    TQuarvoButtonEdit* EdVon;
    TQuarvoRadioButton* RBStartRel;
    TQuarvoSpinEdit* EDStartRel;
    TQuarvoCBDropDownList* DRStartRel;
    TQuarvoCheckBox* CBStartR;
    TQuarvoPanel* PNEnd;
    TQuarvoLabel* LBEnd;
    TQuarvoLabel* LBEndDate;
    TQuarvoRadioButton* RBEndAuto;
    TQuarvoLabel* LBEndAuto;
    TQuarvoRadioButton* RBEndNow;
    TQuarvoLabel* LBEndNow;
    TQuarvoRadioButton* RBEndAbs;
    TQuarvoButtonEdit* EdBis;
    TQuarvoRadioButton* RBEndRel;
    TQuarvoSpinEdit* EDEndRel;
    TQuarvoCBDropDownList* DREndRel;
    TQuarvoCheckBox* CBEndR;

protected:
    // The first and last time stamp of the data and the range that computes the result; false without the
    // parent that holds them.
    virtual bool AutoRange(TDateTime& AFirst, TDateTime& ALast, TQClass_QDTimeAxisRange*& AComputing) const;
    // Fills the controls of the record choice (the Stiff page).
    virtual void SetupRecordType() {}
    void ShowRange(TDateTime AFirst, TDateTime ALast, TDateTime AStart, TDateTime AEnd, bool AValid);
};

// The range of a Stiff diagram (frame key TQFrame_StiffTimeRange): its automatic values are the chart's first and
// last sample time, and the record choice 0 first, 1 last (another stored value checks neither) comes first.
class TQFRM_QDStiffTimeRange : public TQFRM_QDTimeAxisRange {
    QUARVO_FRAME_CLASS(TQFRM_QDStiffTimeRange, TQFRM_QDTimeAxisRange)
public:
    explicit TQFRM_QDStiffTimeRange(QWidget* AOwner);
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoPanel* pan_RecordType;
    TQuarvoLabel* lbl_RecordType;
    TQuarvoRadioButton* rbt_First;
    TQuarvoRadioButton* rbt_Last;

protected:
    bool AutoRange(TDateTime& AFirst, TDateTime& ALast, TQClass_QDTimeAxisRange*& AComputing) const override;
    void SetupRecordType() override;
};

} // namespace quarvo
