// The data-type differences dialog of a copy of measurement values into another database: how the measurement data
// types of the source differ from those of the destination (missing data types and parameters, other units, other
// long names), with the choice whether missing data types and parameters are added. OK stays disabled while a unit
// differs: such values cannot be copied. Reached through CheckDataTypeDiffs.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataTypeDiffs;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TStringList;

class TDlg_ShowDataTypeDiffs : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ShowDataTypeDiffs(QWidget* AOwner = nullptr);
    // The rows of the differences, their counts in the legend and the enabled states.
    void FillDialog(const TQClass_MeasurementDataTypeDiffs& ADiffs);
    // OK: the options from the boxes; a warning question when missing items are not to be added (No keeps the
    // dialog open).
    void ButtonOKClick();
    // One line per difference: description, parameter and data type, separated by the locale's list separator.
    void SaveToFile(const QString& AFileName) const;
    void ButtonSaveClick();

    const TQClass_MeasurementDataTypeDiffs* DataTypeDiffs = nullptr;
    int CMissingDataTypes = 0;
    int CMissingParams = 0;
    int CUnit = 0;
    int CName = 0;
    TAddObjectOptions AddObjectOptions;

    QLabel* MethodIcon = nullptr;
    TQuarvoLabel* LBHelp = nullptr;
    QLabel* LIm1 = nullptr;
    QLabel* LIm2 = nullptr;
    QLabel* LIm3 = nullptr;
    QLabel* LIm4 = nullptr;
    TQuarvoLabel* LL1 = nullptr;
    TQuarvoLabel* LL2 = nullptr;
    TQuarvoLabel* LL3 = nullptr;
    TQuarvoLabel* LL4 = nullptr;
    TQuarvoLabel* LT2 = nullptr;
    TQuarvoLabel* LT3 = nullptr;
    TQuarvoCheckBox* CBAddDataTypes = nullptr;
    TQuarvoCheckBox* CBSkipEmptyDataTypes = nullptr;
    TQuarvoCheckBox* CBAddParameters = nullptr;
    TQuarvoCxTreeList* LV = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonOK = nullptr;
};

// The dialog over the differences with the destination's name; only when it closes with OK are AOptions replaced
// by the dialog's. Whether it closed with OK.
bool ShowDataTypeDiffsDialog(const TQClass_MeasurementDataTypeDiffs& ADiffs, const QString& ADestinationName,
                             TAddObjectOptions& AOptions);

// Whether a copy of measurement values of these object types may go on: true at once for one database or without
// differences; otherwise the answer of the differences dialog, which may change AOptions.
bool CheckDataTypeDiffs(TQClass_Database& ASource, TQClass_Database& ADestination, const TStringList& AObjectTypes,
                        TAddObjectOptions& AOptions);

} // namespace quarvo
