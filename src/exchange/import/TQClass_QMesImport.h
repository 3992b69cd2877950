// The measurement-data import job as far as a parameter text drives it: InitializeFromParams reads an INI text
// (sections Params, DataSource, MesPointLink, ParameterLink, ImportOptions), opens the named database when the caller
// gives none, checks the data type, the import type and the import file and fills the data source, the link lines
// and the options. Every problem becomes one line of the caller's error list, and the first one ends the reading;
// nothing raises but the read error of an existing CSV file that cannot be read.
//
// Building and writing the records (BuildDataTypeImportData, ExecuteDataTypeImportData) and the import reader
// (TQuarvoImportHelper) are not available yet: they raise EQuarvoError with "The measurement import is not available
// yet.", so that a caller never reports an import that did not happen. The parameter text may carry a password:
// it is used to open the database and kept nowhere.
#pragma once

#include "exchange/import/TQClass_MesImportOptions.h"
#include "platform/ClassInfo.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"

#include <QString>

#include <memory>

namespace quarvo {

class TExtMemIniFile;
class TQClass_Database;
class TQClass_Table;

// One import row holds a whole record (sdm), one value (ldm: the reader folds the rows of a record together), or
// the rows of the Octoware table format.
enum class TQMesImportFormat : quint8 { qmipfo_sdm, qmipfo_ldm, qmipfo_octoware };

// The long-data-model options of the data source: the columns whose equal values make one record, the column that
// names the parameter and the column that holds the value.
struct TQMesImportDataSourceLDM {
    TStringList GroupFields;
    QString ParameterField;
    QString ValueField;
};

struct TQMesImportDataSource {
    TQMesImportFormat ImportFormat = TQMesImportFormat::qmipfo_sdm;
    TQMesImportDataSourceLDM OptionsLDM;
    // The column of the import table that holds the measuring-point values.
    QString MesPointLinkField;
};

// The value checks and completions of the import (section ImportOptions).
struct TQMesImportValidationOptions {
    bool CutText = false;
    bool IgnorePlausibilityErrors = false;
    bool CalcRecordChanges = false;
    bool DetailProtocol = true;
    bool UseAutoDate = false;
    TDateTime AutoDate;
    bool UseAutoName = false;
    QString AutoName;
};

// The text of the error that the parts of the import not built yet raise.
QString MeasurementImportNotAvailableText();

class TQClass_QMesImport : public TObject {
public:
    TQClass_QMesImport();
    ~TQClass_QMesImport() override;
    TQClass_QMesImport(const TQClass_QMesImport&) = delete;
    TQClass_QMesImport& operator=(const TQClass_QMesImport&) = delete;

    // Fills the job from the parameter text. Without ADatabase the database of key Database is opened with
    // Username and Password (failures add their lines, newest first, set AutomationErrorCode to 6 and end) and
    // handed back. The data type (DatType) must be a root data type of the database: unknown 6852, read-only or
    // hidden 6197; its tables are checked. ImpType ACC (file|table), DBF (table = file name) or CSV (first line is
    // a header, table = the separator ";" or ","), found with regard to case; others 7882. A missing import file
    // 3692. A command file (ImpCmdFile, not for COL) cannot be read yet: one line saying so.
    void InitializeFromParams(TQClass_Database*& ADatabase, const QString& AParams, TStringList& AErrorMessages);

    // Both raise "The measurement import is not available yet.".
    void BuildDataTypeImportData(TQClass_Database* ADatabase, TQClass_Table* AImportTable);
    bool ExecuteDataTypeImportData(TQClass_Table* AImportTable);

    TQClass_Database* Database() const { return FDatabase; }
    const QString& DataTypeDesc() const { return FDataTypeDesc; }
    const TQMesImportDataSource& DataSource() const { return FDataSource; }
    // The name=value lines of the sections MesPointLink and ParameterLink.
    const TStringList& MesPointLinks() const { return FMesPointLinks; }
    const TStringList& ParameterLinks() const { return FParameterLinks; }
    TQClass_QMesImportOptionsRecords* RecordOptions() const { return FRecordOptions.get(); }
    const TQMesImportValidationOptions& ValidationOptions() const { return FValidation; }

    const QString& ParamsImportFile() const { return FParamsImportFile; }
    const QString& ParamsImportTable() const { return FParamsImportTable; }
    const QString& ParamsImpRepFile() const { return FParamsImpRepFile; }
    bool ParamsFirstLineHeader() const { return FParamsFirstLineHeader; }
    const TStringList& ImportProtocol() const { return FImportProtocol; }

private:
    bool ReadImportFile(const TExtMemIniFile& AIni, TStringList& AErrorMessages);
    void ReadLinks(const TExtMemIniFile& AIni);
    void ReadOptions(const TExtMemIniFile& AIni);

    TQClass_Database* FDatabase = nullptr;
    QString FDataTypeDesc;
    TQMesImportDataSource FDataSource;
    TStringList FMesPointLinks;
    TStringList FParameterLinks;
    std::unique_ptr<TQClass_QMesImportOptionsRecords> FRecordOptions;
    TQMesImportValidationOptions FValidation;
    QString FParamsImportFile;
    QString FParamsImportTable;
    QString FParamsImpRepFile;
    bool FParamsFirstLineHeader = false;
    TStringList FImportProtocol;
};

// The import reader: reads the file into an in-memory table. Reading is not available yet.
class TQuarvoImportHelper : public TObject {
public:
    TQuarvoImportHelper();
    ~TQuarvoImportHelper() override;

    QString SelectedFile;
    QString SelectedTable;
    bool FirstLineHeader = false;

    // Raises "The measurement import is not available yet.".
    void ReadSelectedFile();
    // Raises as ReadSelectedFile.
    void TransformDataSourceLDM(const TQMesImportDataSourceLDM& AOptions);
    bool HasImportData() const;
    // The read table; none before a read.
    TQClass_Table* ImportData() const { return FImportData.get(); }

private:
    std::unique_ptr<TQClass_Table> FImportData;
};

} // namespace quarvo
