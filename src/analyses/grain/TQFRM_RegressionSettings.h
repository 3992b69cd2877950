// The setting pages of a time line's regression: the t-test, F-test and chi-square test settings, the excluded time
// slots and the log options (the event pages register with them). Each change is written at once; the test pages,
// the exclusion page and (while the options can log) the log page report change 203, which redraws the element in
// the graphics window.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QLabel;
class QRadioButton;

namespace quarvo {

class TQClass_RegressionChiTestSettings;
class TQClass_RegressionFTestSettings;
class TQClass_RegressionLogOptions;
class TQClass_RegressionTTestSettings;
class TQClass_Regression_ExcludeSettings;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;
class TTDistributionPicture;

// The significance level, one- or two-sided, with the formula, and the alpha of each side over the tails of the
// t distribution's picture.
class TQFRM_RegressionTTestSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_RegressionTTestSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_RegressionTTestSettings(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_RegressionTTestSettings* Settings() const;
    void SignifikanzChange();
    void CuttingTypeClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_Signifikanz;
    TQuarvoSpinEdit* Spin_Signifikanz;
    QRadioButton* RB_OneSided;
    QRadioButton* RB_TwoSided;
    TQuarvoLabel* LB_Formel;
    TQuarvoLabel* LB_AlphaT_Plus;
    TQuarvoLabel* LB_AlphaT_Minus;
    TQuarvoLabel* LB_T;
    TTDistributionPicture* PB_TDistribution;

private:
    void RefreshLabels();
};

class TQFRM_RegressionFTestSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_RegressionFTestSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_RegressionFTestSettings(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_RegressionFTestSettings* Settings() const;
    void ProbabilityChange();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_Probability;
    TQuarvoSpinEdit* Spin_Probability;
    TQuarvoLabel* LB_Formel;
};

class TQFRM_RegressionChiTestSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_RegressionChiTestSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_RegressionChiTestSettings(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_RegressionChiTestSettings* Settings() const;
    void BinCountChange();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_BinCount;
    TQuarvoSpinEdit* Spin_BinCount;
};

// The excluded slots in a grid over the slot collection's own table; every change rewrites the slots (ends
// swapped when entered backwards, slots of no length dropped).
class TQFRM_Regression_ExcludeSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Regression_ExcludeSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_Regression_ExcludeSettings(QWidget* AOwner);
    ~TQFRM_Regression_ExcludeSettings() override;
    void SetupEdits() override;
    TQClass_Regression_ExcludeSettings* Settings() const;
    // The slots rewritten from the table and change 203.
    void SaveSlots();
    void DeleteClick();

    TQuarvoPanel* GridPanel;
    TQuarvoButton* Btn_Delete;
    TQuarvoCxGrid* QuarvoCxGrid = nullptr;

private:
    void FreeGrid();
};

class TQFRM_RegressionLogOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_RegressionLogOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_RegressionLogOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_RegressionLogOptions* Options() const;
    // The boxes' states and the folder written; 203 only while the options can log.
    void OptionsChange();
    void FolderButtonClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_HelpText;
    TQuarvoCheckBox* CB_MissingParam;
    TQuarvoLabel* LB_MissingParams;
    TQuarvoCheckBox* CB_MergedParams;
    TQuarvoLabel* LB_MergedParams;
    TQuarvoCheckBox* CB_LogInputValues;
    TQuarvoCheckBox* CB_KritMessages;
    QLabel* Image_Folder;
    TQuarvoButtonEdit* Edit_DestPath;
};

void RegisterRegressionSettingsPages();

} // namespace quarvo
