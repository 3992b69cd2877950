// How a time-line series condenses its values, which other series an aggregation combines, and which gaps between
// measurements the data source keeps. Every change posts 203.
// - TQFRM_QDTimeLineCalculation: measured values or one statistic per interval (mean, totals, minimum, maximum,
//   median per minutes to years, at the interval's start or middle), on the left or right axis. The statistics
//   controls are enabled only for statistics; switching renews the nodes of the series' graphic settings.
// - TQFRM_QDTimeLineAggregation: the series numbers (from the string dialog only, shown joined by ","), the
//   statistic (a change rebuilds the series' nodes, since "Batch" shows other children, and selects the aggregation
//   node again) and whether only equal time stamps count. A list with an entry that is no whole number raises the
//   conversion error and leaves the stored list and the shown text as they were.
// - TQFRM_QDMesFrequency: the switch and the two bounds with their units; the bounds are stored as typed, rounded,
//   and enabled only while the switch is on.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QDMesFrequency;
class TQClass_QDTimeLineAggregation;
class TQClass_QDTimeLineCalculation;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QDTimeLineCalculation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineCalculation, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineCalculation(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineCalculation* Calculation() const;

    TQuarvoPanel* PNCalc;
    TQuarvoRadioButton* RBMes;
    TQuarvoRadioButton* RBStat;
    TQuarvoLabel* LBStatType;
    TQuarvoCBDropDownList* DRStat;
    TQuarvoLabel* LBTime;
    TQuarvoCBDropDownList* DRRel;
    TQuarvoLabel* LBTimeMode;
    TQuarvoPanel* PNTimeMode;
    TQuarvoRadioButton* RBModeStart;
    TQuarvoRadioButton* RBModeMiddle;
    TQuarvoPanel* PNAxis;
    TQuarvoLabel* LBAxis;
    TQuarvoRadioButton* RBLeft;
    TQuarvoRadioButton* RBRight;

private:
    void EnableStatistics(bool AStatistic);
};

class TQFRM_QDTimeLineAggregation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineAggregation, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineAggregation(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineAggregation* Aggregation() const;
    // The string dialog at the edit's top-left corner with the shown list. A changed text is stored (the whole
    // list or, on a bad entry, nothing: the stored list is shown again and the conversion error raised) and posts
    // 203; with "Batch" the series' nodes are rebuilt. The focus goes back to the property tree in every case.
    void EditList();

    TQuarvoLabel* LBList;
    TQuarvoButtonEdit* EDList;
    TQuarvoLabel* LBStatType;
    TQuarvoCBDropDownList* DRStat;
    TQuarvoLabel* LBTimeMode;
    TQuarvoRadioButton* RBModeDate;
    TQuarvoRadioButton* RBModeAll;

private:
    void RebuildSeriesNodes();
};

class TQFRM_QDMesFrequency : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDMesFrequency, TQ3PropertyFrame)
public:
    explicit TQFRM_QDMesFrequency(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDMesFrequency* Frequency() const;

    TQuarvoCheckBox* CBCheckFre;
    TQuarvoLabel* LBHint;
    TQuarvoRadioButton* RBStartG;
    TQuarvoRadioButton* RBStartE;
    TQuarvoSpinEdit* EDStartValue;
    TQuarvoCBDropDownList* DRStartType;
    TQuarvoLabel* LBAnd;
    TQuarvoRadioButton* RBStopL;
    TQuarvoRadioButton* RBStopE;
    TQuarvoSpinEdit* EDStopValue;
    TQuarvoCBDropDownList* DRStopType;

private:
    void EnableBounds(bool AOn);
};

} // namespace quarvo
