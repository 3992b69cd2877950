// The import reader: one import file (an Excel workbook, an Access database, a delimited text file or a shape file)
// into one in-memory import table. The caller chooses a file, then one entry of TableNames (a worksheet, a database
// table, a separator, or the shape file itself), and gets the entry's table as ImportData; the by-column and
// Octoware layouts rebuild that table and RestoreOriginalData gives the table back as it was read.
//
// Workbooks load in the background on the program's thread pool: OnStartOpen is called at once, and the sheet list
// reaches TableNames on the user-interface thread, followed by OnFinishOpen. A workbook that fails to load leaves
// TableNames empty; its error is shown through the error dialog and OnFinishOpen is still called, so that an owner
// that switched its controls off at the start switches them on again. Choosing another file or a sheet while a
// workbook loads waits for the load and takes its sheet list at once; a sheet of a workbook that failed to load
// raises the load's error.
//
// Failure behaviour: a file, table or sheet that cannot be read raises its reader's error (an Access file the
// database layer's, after its connection is freed); the import tables are then freed and SelectedTable is empty.
// Transforms that do not fit the table leave it unchanged without an error. GetFieldContents of a field the table
// lacks gives an empty text.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/StringList.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TExcelAdapter;
class TQClass_FieldDefs;
class TQClass_QMesImportDataSourceLDM;
class TQClass_Table;
class TQDOBASDatabase;

// The kind of an import file; qift_log and qift_oct are never set from a file name and read like text.
enum class TQuarvoImportFileType : quint8 {
    qift_noselected,
    qift_xls,
    qift_mdb,
    qift_txt,
    qift_log,
    qift_oct,
    qift_xls2007,
    qift_shp
};

// The type of a file from its extension (case ignored): .xls, .xlsx, .mdb and .accdb, .shp, else text.
TQuarvoImportFileType ImportFileTypeOfName(const QString& AFileName);

class TQuarvoImportHelper : public TObject {
public:
    using TNotifyEvent = std::function<void(TQuarvoImportHelper* Sender)>;

    TQuarvoImportHelper();
    ~TQuarvoImportHelper() override;
    TQuarvoImportHelper(const TQuarvoImportHelper&) = delete;
    TQuarvoImportHelper& operator=(const TQuarvoImportHelper&) = delete;

    QString SelectedFile() const { return FSelectedFile; }
    // Chooses the file: the tables and the entry are cleared and TableNames filled for the file's type.
    void SetSelectedFile(const QString& AFileName);
    TQuarvoImportFileType SelectedFileType() const { return FSelectedFileType; }
    const TStringList& TableNames() const { return FTableNames; }
    QString TableListLabel() const { return FTableListLabel; }
    QString SelectedTable() const { return FSelectedTable; }
    // Reads the entry into ImportData (a text or shape file also with an empty entry).
    void SetSelectedTable(const QString& AEntry);
    bool FirstLineHeader() const { return FFirstLineHeader; }
    // A change re-reads the entry of a workbook or text file; Access tables and shape files are not re-read.
    void SetFirstLineHeader(bool Value);
    QString FileFilter() const { return FFileFilter; }

    // The import table; none before an entry was read.
    TQClass_Table* ImportData() const { return FTableData.get(); }
    // The field definitions of the import table as read; none before an entry was read.
    const TQClass_FieldDefs* OriginalStructure() const { return FOriginalStructure.get(); }
    // The import table exists with at least one record and one field.
    bool HasImportData() const;

    // Clears the list, then adds the import table's field names and those of its class data's field definitions.
    void GetSourceFieldNames(TStringList& AList) const;
    void TransformDataSourceLDM(const TQClass_QMesImportDataSourceLDM* AOptions);
    void TransformDataSourceOctoware();
    void RestoreOriginalData();
    // The field name, two blanks, "Content:" (text 4716), a blank and the non-empty values of the first ten
    // records joined by "; "; cut to 120 characters and "...".
    QString GetFieldContents(const QString& AFieldName) const;

    // Waits for a workbook that still loads and hands its sheet list over at once; nothing without a load.
    void WaitForOpen();

    TNotifyEvent OnStartOpen;
    TNotifyEvent OnFinishOpen;

private:
    struct TLoadState;
    void ClearTables();
    void OpenExcelFile();
    void FinishOpen(TLoadState& AState, bool AShowError);
    void ReadSelectedTable();
    // A new connection of the file opened read-only as an Access database.
    std::unique_ptr<TQDOBASDatabase> OpenImportDB() const;

    QString FSelectedFile;
    TQuarvoImportFileType FSelectedFileType = TQuarvoImportFileType::qift_noselected;
    TStringList FTableNames;
    QString FTableListLabel;
    std::unique_ptr<TExcelAdapter> FExcelAdapter;
    QString FSelectedTable;
    std::unique_ptr<TQClass_Table> FTableData;
    std::unique_ptr<TQClass_Table> FOriginalTableData;
    std::unique_ptr<TQClass_FieldDefs> FOriginalStructure;
    bool FFirstLineHeader = true;
    QString FFileFilter;
    // The running or last workbook load; shared with its hand-back, which finds it taken or gone.
    std::shared_ptr<TLoadState> FLoad;
};

} // namespace quarvo
