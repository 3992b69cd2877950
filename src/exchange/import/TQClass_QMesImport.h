// The measurement-data import job (class 1150, class file "QUARVO-MESIMPORTCFG" 1.1): its stored configuration is
// the data source settings (child 1), the measuring-point link (2), the parameter link (3), the options (4) and an
// optional fixed destination measuring point (5); a configuration file is loaded in whole or in parts. Beside it
// the job holds the run-time state of one run: the database, the measurement loader whose four formula events the
// job answers, the object cache, the results of InitializeFromParams, the counters and the protocol.
//
// InitializeFromParams reads an INI text (sections Params, DataSource, MesPointLink, ParameterLink, ImportOptions),
// opens the named database when the caller gives none, checks the data type, the import type and the import file
// and fills the children. Every problem becomes one line of the caller's error list, and the first one ends the
// reading; nothing raises but the read error of an existing CSV file that cannot be read and the class XML error
// of an older definition named by ImpCmdFile. The parameter text may carry a password: it is used to open the
// database and kept nowhere.
//
// Building and writing the records (BuildDataTypeImportData, ExecuteDataTypeImportData) are not available yet: they
// raise EQuarvoError with "The measurement import is not available yet.", so that a caller never reports an import
// that did not happen. The import file is read by TQuarvoImportHelper (QuarvoImportHelper.h).
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "tables/TQClass_CalcFormulas.h"
#include "platform/EnumSet.h"
#include "platform/StringList.h"
#include "tables/TQClass_Table.h"

#include <QString>

#include <memory>

namespace quarvo {

class TExtMemIniFile;
class TQClass_Database;
class TQClass_DBData_DataType;
class TQClass_MesImport;
class TQClass_QMesImportDataSourceLDM;
class TQClass_QMesImportMesPointLink;
class TQClass_QMesImportOptions;
class TQClass_QMesImportParameterLink;
class TQClass_Record;

// What a job imports: nothing chosen yet, measurement records of one data type, samples (with their records), new
// site objects of one object type, or the general data of the objects of a query.
enum class TQMesImportMode : quint8 {
    QMesImport_Undefined,
    QMesImportMesData_MesData,
    QMesImportMesData_Samples,
    QMesImportGenData_NewObjects,
    QMesImportGenData_UpdateObjects
};

// One import row holds a whole record (sdm), one value (ldm: the reader folds the rows of a record together), or
// the rows of the Octoware table format.
enum class TQMesImportFormat : quint8 { qmipfo_sdm, qmipfo_ldm, qmipfo_octoware };

// The parts of a configuration file that a load applies (bits 1, 2, 4, 8).
enum class TQMesImportLoadConfig : quint8 { qmilcfg_DataSource, qmilcfg_MesPointLinks, qmilcfg_ParameterLinks, qmilcfg_Options };
QUARVO_ENUM_RANGE(TQMesImportLoadConfig, qmilcfg_DataSource, qmilcfg_Options)
using TQMesImportLoadConfigs = EnumSet<TQMesImportLoadConfig>;
static_assert(TQMesImportLoadConfigs::ByteSize == 1);

// The progress of a build: the number of the record being built (from 1) and the number of import records.
using TQMesPreviewProgress = std::function<void(int ACurrent, int ACount)>;

// The data source (class 1155): 1 TableName (the sheet or table read), 2 FirstLineHeader (true), 3 DateFormat (the
// locale's day-month-year order with its date separator), 4 ImportFormat (byte, qmipfo_sdm), child 5 OptionsLDM.
class TQClass_QMesImportDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportDataSource, TQ_Quarvo)
public:
    void InitProperties() override;

    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& Value) { SetPVString(1, Value); }
    bool FirstLineHeader() const { return GetPVBoolean(2); }
    void SetFirstLineHeader(bool Value) { SetPVBoolean(2, Value); }
    QString DateFormat() const { return GetPVString(3); }
    void SetDateFormat(const QString& Value) { SetPVString(3, Value); }
    // A stored ordinal above the last member reads as that byte cast; callers compare with the members.
    TQMesImportFormat ImportFormat() const { return static_cast<TQMesImportFormat>(GetPVByte(4)); }
    void SetImportFormat(TQMesImportFormat Value) { SetPVByte(4, quint8(Value)); }
    TQClass_QMesImportDataSourceLDM* OptionsLDM() const;
};

// The text of the error that the parts of the import not built yet raise.
QString MeasurementImportNotAvailableText();

class TQClass_QMesImport : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_QMesImport, TQ_Quarvo)
public:
    ~TQClass_QMesImport() override;

    void InitProperties() override;
    // Creates the loaders, the object cache and the lists; the measurement loader's formula events answer here.
    void InitRuntime() override;
    // Text 3219 "Configuration".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_QMesImportDataSource* DataSource() const;
    TQClass_QMesImportMesPointLink* MesPointLink() const;
    TQClass_QMesImportParameterLink* ParameterLink() const;
    TQClass_QMesImportOptions* Options() const;
    // Empty: each record goes to the measuring point its link gives; else every record goes to this INVID.
    QString DestinationMesPoint() const { return GetPVString(5); }
    void SetDestinationMesPoint(const QString& Value) { SetPVString(5, Value); }

    TQMesImportMode ImportMode() const { return FImportMode; }
    void SetImportMode(TQMesImportMode Value) { FImportMode = Value; }
    // 6125 for samples, 4143 for new objects, 4034 for updated objects, else 7125.
    quint16 MethodCaptionID() const;

    // Fills the job from the parameter text. Without ADatabase the database of key Database is opened with
    // Username and Password (failures add their lines, newest first, set AutomationErrorCode to 6 and end) and
    // handed back. The data type (DatType) must be a root data type of the database: unknown 6852, read-only or
    // hidden 6197; its tables are checked. ImpType ACC (file|table), DBF (table = file name) or CSV (first line is
    // a header, table = the separator ";" or ","), found with regard to case; others 7882. A missing import file
    // 3692. The links come from the older definition that ImpCmdFile names (not for COL), else from the sections;
    // the options from ImportOptions.
    void InitializeFromParams(TQClass_Database*& ADatabase, const QString& AParams, TStringList& AErrorMessages);
    // Takes an older definition over: its options, parameter assignments (factors in general notation) and
    // measuring-point assignments are added to the job's; nothing is cleared first.
    void AssignDefinitions(const TQClass_MesImport& MesImport);

    // Both raise "The measurement import is not available yet.".
    void BuildDataTypeImportData(TQClass_Database* ADatabase, TQClass_Table* AImportTable);
    bool ExecuteDataTypeImportData(TQClass_Table* AImportTable);

    TQClass_Database* Database() const { return FDatabase; }
    // The database that the formula events read; set by every build.
    void SetDatabase(TQClass_Database* Value) { FDatabase = Value; }
    TQClass_DBData_Measurements* DBData_Measurements() const { return FDBData_Measurements.get(); }
    const QString& CurrentProjectID() const { return FCurrentProjectID; }
    void SetCurrentProjectID(const QString& Value) { FCurrentProjectID = Value; }
    // The INVID of the record whose formulas are being calculated.
    const QString& CurrentFormulaRecINVID() const { return FCurrentFormulaRecINVID; }
    void SetCurrentFormulaRecINVID(const QString& Value) { FCurrentFormulaRecINVID = Value; }
    TQMesPreviewProgress OnPreviewProgress;

    const QString& ParamsImportFile() const { return FParamsImportFile; }
    const QString& ParamsImportTable() const { return FParamsImportTable; }
    const QString& ParamsImpRepFile() const { return FParamsImpRepFile; }
    bool ParamsFirstLineHeader() const { return FParamsFirstLineHeader; }

    // The preview of the last build; none before one.
    TQClass_Table* ImportData() const { return FImportData.get(); }
    int CountNewRecords = 0;
    int CountUpdateRecords = 0;
    int CountKeepRecords = 0;
    int CountNoImportRecords = 0;
    // The parts of a configuration file that the import window applies; all four after creation.
    TQMesImportLoadConfigs LoadConfigs;
    const TStringList& ImportProtocol() const { return FImportProtocol; }
    // The parent sample id that every preview record gets; 0 for none.
    int PARSMPID = 0;

    // ---- the answers to the formula events of the measurement loader
    // The site object of the INVID, from the object cache (loaded when needed); none without database.
    TQ_Quarvo* GetQuarvoObject(const QString& AINVID);
    // The object type of the measuring point, kept at index 2 of its link record: read from the database once,
    // for an INVID of a project id and a four-digit object number. Empty without link record.
    QString GetQuarvoObjectDescriptor(const QString& AINVID);
    // The loaded record of the data type whose SMPID equals the import record's; none for an empty SMPID.
    TQClass_Record* GetOriginalRecord(const TQClass_Record* ACurrentMesRecord);
    // The loaded records of the related data type: its records of CurrentFormulaRecINVID are loaded once and
    // appended. None for an unknown data type or without database.
    TQ_Quarvo* GetDataTypeData(const QString& ARelatedDataTypeDescriptor);

private:
    bool ReadImportFile(const TExtMemIniFile& AIni, TStringList& AErrorMessages);
    void ReadLinks(const TExtMemIniFile& AIni);
    void ReadDefinitionFile(const QString& AFileName);
    void ReadOptions(const TExtMemIniFile& AIni);

    TQMesImportMode FImportMode = TQMesImportMode::QMesImport_Undefined;
    TQClass_Database* FDatabase = nullptr;
    QString FDataTypeDesc;
    std::unique_ptr<TQClass_DBData_Measurements> FDBData_Measurements;
    std::unique_ptr<TQClass_QuarvoObjectsCache> FQuarvoObjectsCache;
    std::unique_ptr<TQClass_Table> FImportData;
    QString FCurrentFormulaRecINVID;
    QString FCurrentProjectID;
    QString FParamsImportFile;
    QString FParamsImportTable;
    QString FParamsImpRepFile;
    bool FParamsFirstLineHeader = false;
    TStringList FImportProtocol;
};

} // namespace quarvo
