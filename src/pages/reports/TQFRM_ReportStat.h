// The pages of a statistics report's settings: where its parameters come from, the time classification and the
// merging of measurement points (TQClass_ReportStat), one hand-listed parameter with its detection-limit factor
// (TQClass_ReportStatParam), and how missing values and time intervals appear (TQClass_ReportStatBlankDataOption).
// Every change posts 203.
//
// Loading the settings page clears a stored MergeAllMFrameObjects whenever its box ends up disabled (no merging per
// object, or a report outside a multi-object frame). The blank-data page shows "Add missing time intervals"
// unchecked and disabled without a time classification, with a query data source or with "Do not display in
// report"; choosing that option outside loading also stores BlankStatistikData 1.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

namespace quarvo {

class TQClass_ReportStat;
class TQClass_ReportStatBlankDataOption;
class TQClass_ReportStatParam;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_ReportStat : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportStat, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportStat(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportStat* Stat() const;

    // Type and programme enabled exactly with automatic parameters; with them, the programmes of a known data type.
    void RefreshParameterSource();
    // CB1 enabled only for merging per object inside a multi-object frame; disabled, it is cleared in the object.
    void RefreshMerge();

    // Text 6367 in angle brackets.
    QString AllParamsPlaceHolder;

    TQuarvoGroupBox* Group3;
    TQuarvoRadioButton* RB6;
    TQuarvoRadioButton* RB7_Auto;
    TQuarvoLabel* LB3;
    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* Edit_DatType;
    TQuarvoLabel* LB2;
    TQuarvoComboBox* Cbx_Messprogramm;
    TQuarvoGroupBox* Group1;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB3;
    TQuarvoRadioButton* rbt_MonthYear;
    TQuarvoRadioButton* RB2;
    TQuarvoGroupBox* Group2;
    TQuarvoRadioButton* RB4;
    TQuarvoRadioButton* RB5;
    TQuarvoCheckBox* CB1;
    TQuarvoLabel* LB1;

private:
    void RB6Click();
    void Edit_DatTypeChange();
    void Edit_DatTypeButtonClick();
    void Cbx_MessprogrammChange();
    void SetTimePeriod(quint8 AValue);
    void SetMergeMethod(quint8 AValue);
};

// The parameter (through the bracket macro editor once the report has a data source) and its detection-limit
// factor, disabled while the parameter's field allows negative values.
class TQFRM_ReportStatParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportStatParam, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportStatParam(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportStatParam* Param() const;

    TQuarvoButtonEdit* EDParam;
    TQuarvoCheckBox* Check_UseDetectionLimitFactor;
    TQuarvoLabel* LB_Factor;
    TQuarvoSpinEdit* Edit_DetectionLimitFactor;
};

class TQFRM_ReportStatBlankDataOption : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportStatBlankDataOption, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportStatBlankDataOption(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportStatBlankDataOption* Option() const;
    // The interval rule; outside loading a changed check runs the box's click handler.
    void RefreshIntervals();

    TQuarvoGroupBox* Group1;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;
    TQuarvoCheckBox* CB1;

private:
    void CB1Click();
};

} // namespace quarvo
