// The "Options" dialog of the measurement data editor: quick entry and record defaults, the colour rules and the
// frame of values below the quantification limit, and the time-range controller of one data type. It works on the
// editor's option objects themselves. OK writes the changed values of the data type to the registry; Cancel writes
// nothing (a choice in the defaults list stays in memory, as the list sets RecordDefault at once). "Restore the
// defined time range" resets the data type's full time range and closes with OK without storing the pages.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;

namespace quarvo {

class TQClass_MeasurementDataType;
class TQClass_MesEdit_DatTypOptions;
class TQClass_MesEdit_Options;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoPageControl;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TQuarvoTabSheet;

// The page the dialog shows first: the one active when it was last closed.
inline int MesEditInputOptionsPageIndex = 0;

class TDlg_MesEdit_InputOptions : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // The dialog for the data type, filled from the two option objects (which must outlive it).
    TDlg_MesEdit_InputOptions(TQClass_MesEdit_Options& AOptions, TQClass_MesEdit_DatTypOptions& ADatTypOptions,
                              TQClass_MeasurementDataType& ADataType, QWidget* AOwner = nullptr);

    // Help topic 3851 on the input page, 3850 on the display page, 10815 on the time-range page.
    int GetHelpID() override;
    // Mode 2 shows the display page, mode 3 the time-range page when it is visible, any other the input page.
    void SetHelpCtrlMode(int AMode);
    // The OK steps: the values into the option objects and the registry, then closes with OK.
    void ButtonOKClick();
    // Resets the time range of the data type and closes with OK; nothing of the pages is stored.
    void BtRulerResetClick();
    bool RulerReset() const { return FRulerReset; }
    void SetControlText() override;

    QLabel* LBDataType;
    TQuarvoPageControl* OptionPages;
    TQuarvoTabSheet* PageInput;
    TQuarvoGroupBox* GBx_TimeRecord;
    TQuarvoCheckBox* CBx_FastInput;
    QLabel* LBInc;
    TQuarvoSpinEdit* SEdYear;
    TQuarvoSpinEdit* SEdMonth;
    TQuarvoSpinEdit* SEdDay;
    TQuarvoSpinEdit* SEdHour;
    TQuarvoSpinEdit* SEdMinute;
    TQuarvoGroupBox* GBDefaults;
    TQuarvoCBDropDownList* CmB_Defaults;
    TQuarvoTabSheet* PageView;
    TQuarvoGroupBox* GBxFont;
    TQuarvoEdit* Edt_Color1;
    TQuarvoEdit* Edt_Color2;
    TQuarvoEdit* Edt_Color3;
    TQuarvoGroupBox* GBx_Frame;
    TQuarvoCheckBox* CBx_BelowLimitColor;
    TQuarvoTabSheet* PageRuler;
    TQuarvoGroupBox* GBRulerType;
    TQuarvoRadioButton* RBbuttoncalendar;
    TQuarvoRadioButton* RBbuttonedit;
    TQuarvoRadioButton* RBedit;
    TQuarvoGroupBox* GBRulerOptions;
    TQuarvoCheckBox* CBUseRuler;
    QLabel* LBSaveRange;
    TQuarvoCheckBox* CBBetweenMesPoints;
    TQuarvoCheckBox* CBBetweenDataType;
    TQuarvoButton* BtRulerReset;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;

protected:
    void done(int AResult) override;

private:
    void BuildInputPage();
    void BuildViewPage();
    void BuildRulerPage();
    void ShowOptions();
    bool RulerPageVisible() const;

    TQClass_MesEdit_Options& FOptions;
    TQClass_MesEdit_DatTypOptions& FDatTypOptions;
    TQClass_MeasurementDataType& FDataType;
    bool FRulerReset = false;
};

// Shows the dialog modally for the data type whose sheet is active in the editor; RulerReset tells whether the user
// restored the defined time range. True when the dialog closed with OK (also after the reset).
bool ExecuteMesEditInputOptionsDlg(TQClass_MesEdit_Options& AOptions, TQClass_MesEdit_DatTypOptions& ADatTypOptions,
                                   TQClass_MeasurementDataType& ADataType, bool& RulerReset);

} // namespace quarvo
