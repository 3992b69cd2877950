// The "add several data sets" dialog of the measurement editor: one new record per entry of a time-interval file
// (lines "offset in minutes;name"), stamped with the start time plus the entry's offset, named after the entry and
// prefilled with constant parameter values. The dialog only appends to the caller's table, and only after every
// check of OK passed; the start time and the file are remembered (ChildWindows, MesEditAddRecords) after OK only.
#pragma once

#include "platform/DateTime.h"
#include "shell/Q3BForm.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_MeasurementDataType;
class TQClass_Table;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoDateEdit;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TQuarvoTimeEdit;
class TQuarvoCBDropDownList;
class TStringList;

// One accepted line of a time-interval file.
struct TIntervalEntry {
    int Offset = 0;
    QString Name;
};

// The entries of the lines in file order: a line whose first or second ";"-part is empty, or whose offset is no
// integer (or -1), is skipped; further parts are ignored.
std::vector<TIntervalEntry> ReadIntervalEntries(const TStringList& ALines);
// The start date plus the hours and minutes at characters 1-2 and 4-5 of the time text (the date alone when they
// are no valid time) plus the offset in minutes.
TDateTime IntervalTimeStamp(TDateTime AStartDate, const QString& ATime, int AOffsetMinutes);

class TDlgAddRecords : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgAddRecords(QWidget* AOwner = nullptr);
    ~TDlgAddRecords() override;

    TQuarvoLabel* Lab_Caption;
    TQuarvoLabel* Lab_Start;
    TQuarvoLabel* LabSmpDate;
    TQuarvoDateEdit* MEdDatum;
    TQuarvoLabel* LabSmpTime;
    TQuarvoTimeEdit* MEdUhrzeit;
    TQuarvoLabel* Lab_Intervals;
    TQuarvoSpeedButton* Btn_XLSTSelect;
    TQuarvoLabel* Lab_UseUntil;
    TQuarvoCBDropDownList* CmB_IntervalNames;
    TQuarvoLabel* Lab_Default;
    TQuarvoCxTreeList* LVw_Defaults;
    TQuarvoEdit* Edt_DefValue;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;

    // Not owned.
    const TQClass_MeasurementDataType* DataType = nullptr;
    TQClass_Table* FTabData = nullptr;
    QString FInvID;
    QString FSelectedFile;
    std::vector<TIntervalEntry> FIntervals;

    // The parameter fields of the data type into the list, the remembered settings read, the file loaded.
    void Prepare(const TQClass_MeasurementDataType& AType, const QString& AInvID, TQClass_Table& ATable);
    // The file's entries into the list (the last one selected).
    void LoadIntervalFile(const QString& AFileName);
    void Btn_XLSTSelectClick();
    void ButtonOKClick();
    // Remembers start date, time and file.
    void WriteSettings() const;
    void SetButtonState();
    // The row of the field's default value (none for an unknown name).
    TQuarvoCxTreeListNode* DefaultRow(const QString& AFieldName) const;

protected:
    void reject() override;

private:
    void ReadSettings();
    void RefreshFileLabel();
    // True when the edited value may leave its row; an invalid one shows its message the first time.
    bool CanLeaveRow(TQuarvoCxTreeListNode* ARow);
    void OnSelectionChanged();

    std::unique_ptr<TQClass_FieldDefs> FFieldDefs;
    TQuarvoCxTreeListNode* FEditedRow = nullptr;
    bool FInInit = false;
    bool FCancel = false;
    bool FError = false;
};

// Runs the dialog for the data type and measuring point; true on OK, the new records then appended to ATable.
// Caption: text ACaptionText with a colon, a blank and the data type's name.
bool ExecuteAddRecordsDlg(const TQClass_MeasurementDataType& AType, const QString& AInvID, TQClass_Table& ATable,
                          quint16 ACaptionText);

} // namespace quarvo
