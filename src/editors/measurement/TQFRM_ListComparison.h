// The frames of the list-comparison settings: TQFRM_ListComparison edits the base of a comparison (data type, list
// group, list, where the parameters come from, measurement programme), TQFRM_ListComparisonAutoParams edits the settings every built
// parameter receives, TQFRM_ListComparisonParam one hand-made parameter (which field, sensitivity, display options)
// and shows whether the chosen comparison list has an entry for it.
//
// Both write each change at once and report it with the change message of the list-comparison classes.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QButtonGroup;

namespace quarvo {

class TQClass_ListComparison;
class TQClass_ListComparisonAutoParams;
class TQClass_ListComparisonBase;
class TQClass_ListComparisonParam;
class TQuarvoButtonEdit;
class TQuarvoComboBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The sensitivity and the two display options, shared by both frames.
class TListComparisonDisplayEdits {
public:
    TListComparisonDisplayEdits(QWidget* AParent, bool AColons);

    TQuarvoLabel* LB1 = nullptr; // sensitivity
    TQuarvoSpinEdit* SpinSens = nullptr;
    TQuarvoLabel* LBPercent = nullptr;
    TQuarvoLabel* LB2 = nullptr; // display in the report
    TQuarvoLabel* LB3 = nullptr; // with a list value
    TQuarvoRadioButton* RB1 = nullptr;
    TQuarvoRadioButton* RB2 = nullptr;
    TQuarvoLabel* LB4 = nullptr; // without a list value
    TQuarvoRadioButton* RB3 = nullptr;
    TQuarvoRadioButton* RB4 = nullptr;
    QWidget* Panel = nullptr;

    // Shows sensitivity and options.
    void Show(int ASensitivity, bool AExceedingOnly, bool ANoDisplayNIL);
    // The spin's value clamped to 1 .. 100 and rounded.
    quint8 Sensitivity() const;
};

class TQFRM_ListComparison : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ListComparison, TQ3PropertyFrame)
public:
    explicit TQFRM_ListComparison(QWidget* AOwner);

    void SetupEdits() override;
    // The data type "Groundwater chemistry [WAS]", automatic parameters.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_ListComparison* Comparison() const;
    TQClass_ListComparisonBase* Base() const;
    // The programme box enabled exactly for automatic parameters; with them and a data type the system knows, its
    // programmes after AllParamsPlaceHolder, the stored one (or the first entry) selected.
    void RefreshProgrammes();
    // The content of the edit's last square brackets becomes the data type; list group and list are cleared.
    void EDTableChange();
    // The table selection dialog (caption 3141, list 2380) at the frame's centre.
    void EDTableButtonClick();

    // "<All parameters>": the first programme entry, stored as an empty programme.
    QString AllParamsPlaceHolder;

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoLabel* LB1 = nullptr;
    TQuarvoButtonEdit* EDTable = nullptr;
    TQuarvoImage* Leg1 = nullptr;
    TQuarvoLabel* LB2 = nullptr;
    TQuarvoComboBox* CBx_GroupList = nullptr;
    TQuarvoLabel* LB3 = nullptr;
    TQuarvoComboBox* CBx_List = nullptr;
    TQuarvoLabel* LB4 = nullptr;
    TQuarvoRadioButton* RB_Auto = nullptr;
    TQuarvoComboBox* Cbx_Messprogramm = nullptr;
    TQuarvoRadioButton* RB_Manuell = nullptr;

private:
    void FillGroups();
    void FillLists();
    void GroupChange();
    void ListChange();
    void SourceClick();
    void ProgrammeChange();
};

class TQFRM_ListComparisonAutoParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ListComparisonAutoParams, TQ3PropertyFrame)
public:
    explicit TQFRM_ListComparisonAutoParams(QWidget* AOwner);

    void SetupEdits() override;
    // Sensitivity 100, "only when exceeding" and "Hide".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_ListComparisonAutoParams* Settings() const;

    TQuarvoPanel* FramePanel = nullptr;
    TListComparisonDisplayEdits Edits;
};

class TQFRM_ListComparisonParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ListComparisonParam, TQ3PropertyFrame)
public:
    explicit TQFRM_ListComparisonParam(QWidget* AOwner);

    void SetupEdits() override;
    // "Arsen   [WAS:ARS]", available (blue), sensitivity 100, "only when exceeding" and "Hide".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_ListComparisonParam* Param() const;
    // The list comparison the parameter belongs to; none outside one.
    TQClass_ListComparison* Comparison() const;
    // Empty outside a comparison or without a name; 3368 (red) while the base is not defined; else 3718 (blue)
    // when the comparison list has an entry for the field, 3719 (red) when not.
    void UpdateListStatus();
    // The trimmed content of the edit's last square brackets becomes the name.
    void EDParamChange();
    // The parameter dialog (caption 3050) when the base is defined or there is no comparison; else 3368 (caption
    // 6186) and no dialog.
    void EDParamButtonClick();

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoLabel* LB5 = nullptr;
    TQuarvoButtonEdit* EDParam = nullptr;
    TQuarvoLabel* LB6 = nullptr;
    TListComparisonDisplayEdits Edits;

private:
    void ShowStatus(quint16 AText, bool ABlue);
};

} // namespace quarvo
