// The alias names of a database's document archive: placeholders that stand for folders in the stored paths of
// linked documents (table "ADC_ADCALIAS", structure "ADCALIAS", key ALIAS_ID). Every posted or deleted row is
// written at once and the database's alias list rebuilt; a database error reaches the error dialog and the grid
// keeps its rows.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_Record;
class TQClass_Table;
class TQuarvoCxGrid;

class TDLG_ADC_EditAliasNames : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_ADC_EditAliasNames(TQClass_Database& ADatabase, QWidget* AOwner = nullptr);
    ~TDLG_ADC_EditAliasNames() override;
    int GetHelpID() override { return 2024; }
    // The table read, the grid made on it and put into editing.
    void SetupGrid();
    // An insert takes a free ALIAS_ID first; both are written at once. Errors pass on.
    void RecordPosted(TQClass_Record& ARecord, bool AInsert);
    void RecordDeleted(TQClass_Record& ARecord);
    // The folder the folder button chose, without a trailing delimiter.
    static QString PickedFolder(const QString& AFolder);

    TQuarvoCxGrid* EditGrid = nullptr;
    std::unique_ptr<TQClass_Table> AliasTab;
    QString TableName;
    TQClass_Database* Database = nullptr;
    QLabel* CPan = nullptr;
    QWidget* PNGrid = nullptr;
    QPushButton* BtInsert = nullptr;
    QPushButton* BtDelete = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;
};

// Shows the alias editor for the database.
void ExecuteAliasNamesDialog(TQClass_Database& ADatabase);

} // namespace quarvo
