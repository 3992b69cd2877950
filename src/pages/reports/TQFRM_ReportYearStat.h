// The pages of an annual statistics report: its parameter formula, period (automatic, or user-defined dates edited
// in the date range pop-up), starting month and year label (TQClass_ReportYearStat), and the layout of its table
// (TQClass_ReportYearStatConfig: decimals, captions, the order of minimum and maximum, basis cell width). Every
// change posts 203; the dialogs that the formula and the dates open give the focus back to the property tree.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QPoint>

namespace quarvo {

class TQClass_ReportYearStat;
class TQClass_ReportYearStatConfig;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_ReportYearStat : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportYearStat, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportYearStat(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportYearStat* YearStat() const;
    // Where the date range pop-up opens: the range group's client point (left of "User-defined" + 15, its bottom
    // + 5) on the screen.
    QPoint DateDialogPoint() const;

    TQuarvoLabel* LBFormula;
    TQuarvoButtonEdit* EDFormula;
    TQuarvoGroupBox* GBRange;
    TQuarvoRadioButton* RBRangeAuto;
    TQuarvoRadioButton* RBRangeUser;
    TQuarvoLabel* LBVon;
    TQuarvoEdit* EDVon;
    TQuarvoLabel* LBBis;
    TQuarvoEdit* EDBis;
    TQuarvoLabel* LBStart;
    TQuarvoSpinEdit* EDStart;
    TQuarvoLabel* LBYearCaption;
    TQuarvoRadioButton* RBStartMonth;
    TQuarvoRadioButton* RBStartJan;

private:
    void RefreshEnabled();
    void ShowDates();
    void EditFormula();
    void EditDates(quint8 ADefField);
};

class TQFRM_ReportYearStatConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportYearStatConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportYearStatConfig(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportYearStatConfig* Config() const;

    TQuarvoLabel* LBDecimals;
    TQuarvoSpinEdit* EDDecimals;
    TQuarvoLabel* LBMinCaption;
    TQuarvoEdit* EDMinCaption;
    TQuarvoLabel* LBMaxCaption;
    TQuarvoEdit* EDMaxCaption;
    TQuarvoLabel* LBArrangement;
    TQuarvoRadioButton* RBMinMax;
    TQuarvoRadioButton* RBMaxMin;
    TQuarvoLabel* LBH1;
    TQuarvoEdit* EDH1;
    TQuarvoLabel* LBH2;
    TQuarvoEdit* EDH2;
    TQuarvoLabel* LBBasicWide;
    TQuarvoSpinEdit* EDBasicWide;
};

} // namespace quarvo
