// Writing the measurement records of a data type into a project database: one record at a time (insert, update,
// delete), a whole loaded table as new records in batches, all records of a project (project deletion), and the
// conversion of a data type between the small data model (SDM: one TAB01 row per record, value extensions in
// TAB02) and the large data model (LDM: one VAL01, TXT01 or DAT01 row per record and parameter). Every record also
// has its register row in MES_MESREG. The records have the loaded layout of TQClass_DBData_DataType: 0 INVID,
// 1 INVTYPE, 2 SMPID, 3 SMPNAME, 4 SMPDATE, 5 SMPTIME, 6 PARSMPID, 7 QUARVOGUID, then the parameters.
//
// Free sample ids: a new SMPID is the highest register SMPID + 1, read and written as one unit of the free-id
// writer (QDO_FreeIDWrite): the row that takes the highest id is inserted first, and when another user took the
// id in between, the unit is rolled back and runs again with a fresh id.
//
// Failures: database errors pass on as the database layer raises them; one that carries the error number 80004005
// (a table the server cannot take) gets the line 5166, category EC_QDO_Error and help class 8627. A record whose
// write fails keeps its state. User-interface thread only.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "queries/TQClass_MacroParser.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_DBData_DataTypes;
class TQClass_MeasurementDataType;
class TQClass_CalcFormulas;
class TQClass_Record;
class TQClass_Table;
class TTQ_ValidInfo;

// The texts of record writing that the text table has no number for.
namespace MesWriteTexts {
inline const QString WritingData = QStringLiteral("Writing measurement data ...");
inline const QString ConversionFailed = QStringLiteral("The conversion of the data type could not be carried out!");
inline const QString MessageCaption = QStringLiteral("Quarvo measurement data message");
} // namespace MesWriteTexts

class TQClass_DBData_DataType;

// The collected records of one sub data type of a complex data type; nothing is owned.
class TComplexDataTypeRecords : public TObject {
public:
    const TQClass_MeasurementDataType* DataTypeReference = nullptr;
    TQClass_DBData_DataType* MesdataDataTypeReference = nullptr;
    QList<TQClass_Record*> RecordReferences;
};

// The collected detail records below root records: one item per sub data type, in tree order.
class TComplexDataTypeRecordReferences : public TQuarvoObjectCollectionBase<TComplexDataTypeRecords> {
public:
    // The first item of the data type (descriptor ignoring case); none when missing.
    TComplexDataTypeRecords* FindDataType(const QString& ADataTypeDescriptor) const;
    // One line per sub data type with records: display name, ": ", count, " ", text 5210, CR LF.
    QString InfoMsg;
    int TotalRecordCount = 0;
};

// Persisted: 1 MesdataDataINVID (string), 2 DBData_DataTypes (the loaded data types, owned).
class TQClass_DBData_Measurements : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DBData_Measurements, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;

    QString MesdataDataINVID() const { return GetPVString(1); }
    void SetMesdataDataINVID(const QString& Value) { SetPVString(1, Value); }
    TQClass_DBData_DataTypes* DBData_DataTypes() const;

    // Writes one record. tecmd_insert: unless SaveOptions hold msop_KeepSMPID the record takes a new SMPID; the
    // register row and the data rows are inserted. tecmd_update: the register row (not with
    // msop_WithOutMESREGUpdate) and the TAB01 row are updated, the record's old value rows deleted and written anew.
    // tecmd_delete: every row of the record's SMPID goes, the register row last; the record is not changed.
    // A data type with the GUID option fills an empty QUARVOGUID first. Afterwards (not after a delete) the record
    // is trst_read. Any other action raises "IERR:QDORECORDACTION".
    void MesRecordAction(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& DataType,
                         TQClass_Record& ARecord, TExeCmdAction CmdAction, TMESSaveOptions SaveOptions);
    // Writes every record of the table as a new record, in batches (10 rows a statement without array support, else
    // 500 SDM / 100 LDM), under the progress window with the caption text ActionCaption (cancel allowed). With
    // msop_NewSMPID the records take consecutive new ids (a placeholder register row reserves the range while the
    // insert runs) and get their register rows; without it they keep their ids and write data rows only. Without
    // the caller's transaction everything runs in one, and a cancel rolls it back; inside the caller's transaction
    // the rows written stay for the caller to commit or roll back. True when every record was written; false when
    // the user cancelled. An empty table writes nothing (true).
    bool InsertMesTableData(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& DataType,
                            TQClass_Table& MesTable, quint16 ActionCaption, TMESSaveOptions SaveOptions);
    // Deletes the measurement records of every object of the project (six characters A-Z and 0-9; any other id
    // raises "IERR:QZ20261218P" before anything is deleted): the data rows of every root data type, then the
    // register rows; the project leaves the measurement-details cache.
    void DeleteProject(TQClass_Database& ADatabase, const QString& AProjectID);
    // Moves the data type's records into the other data model: new tables, the records copied with their ids,
    // SYS_DATTYPES rewritten, then the old tables dropped and the data type switched. False (nothing sent) when it
    // is already in that model; false with message 7985 when the server cannot hold its SDM table; false with
    // message 5159 when there was nothing to copy or the user cancelled (the new tables dropped again). A failure
    // before the old tables are dropped drops the new ones and raises with the line "The conversion of the data
    // type could not be carried out!", EC_DataStructureError; the data type keeps its model and its records.
    bool ConvertDataModel(TQClass_Database& ADatabase, TQClass_MeasurementDataType& ADataType,
                          TMESDataModelConversion AConversionDirection);

    // ---- complex data types: a root data type whose data-type groups hold sub data types, whose records point to
    // their master record by PARSMPID = the master's SMPID. The loaded entries are those of DBData_DataTypes.

    // The root is loaded and, with sub data types, every data type of its tree.
    bool COMPLEX_DataTypeLoaded(TQClass_MeasurementDataType& RootDataType) const;
    // For a root with sub data types: every data type of the tree (root first) that is not loaded is loaded for the
    // ids. True when one could not be loaded (cancelled); loading stops there. False otherwise, also for a root
    // without sub data types.
    bool COMPLEX_LoadSubDataTypes(TQClass_Database& ADatabase, TQClass_MeasurementDataType& ARootDataType,
                                  const TStringList& AINVIDs, TMESLoadOptions AMESLoadOptions);
    bool COMPLEX_LoadSubDataTypes(TQClass_Database& ADatabase, TQClass_MeasurementDataType& ARootDataType,
                                  const QString& AINVID, TMESLoadOptions AMESLoadOptions);
    // For a root with sub data types: every entry of the tree, the root's included, unloaded with its loader.
    void COMPLEX_UnloadSubDataTypes(TQClass_MeasurementDataType& RootDataType);
    // The root's entry unloaded, then COMPLEX_UnloadSubDataTypes.
    void COMPLEX_UnloadComplexDataType(TQClass_MeasurementDataType& RootDataType, bool RemoveInfoLoader);
    // Collects the loaded detail records below the root records, level by level (references, nothing copied). A
    // sub data type without entry or without PARSMPID field ends its level.
    void COMPLEX_CollectSubDataTypeRecords(const TQClass_MeasurementDataType& RootDataType,
                                           const QList<TQClass_Record*>& RootDataTypeRecords,
                                           TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences);
    void COMPLEX_CollectSubDataTypeRecords(const TQClass_MeasurementDataType& RootDataType,
                                           TQClass_Record& RootDataTypeRecord,
                                           TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences);
    // Inserts a copy of the root record and copies of its collected details under DestinationINVID with new sample
    // ids: the highest one (free id + TotalRecordCount) to the root, then downward through the tree, each detail's
    // PARSMPID its new master's. With midro_WithoutRootRecord only the details, below PostedRootSMPId. Read and
    // written as one unit of the free-id writer: an id taken meanwhile by another user makes the unit run again.
    // midro_ClearGuid empties the copies' QUARVOGUID; midro_AddToMesdataDataType appends the copies to the loaded
    // tables once everything is written. The source records are not changed.
    void COMPLEX_InsertComplexDataTypeRecords(TQClass_Database& Database, const TQClass_MeasurementDataType& RootDataType,
                                              const TQClass_Record& RootDataTypeRecord,
                                              const TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences,
                                              const QString& DestinationINVID,
                                              TMESInsertDetailRecordOptions InsertDetailRecordOptions,
                                              int PostedRootSMPId);
    // The first loaded record of the parent data type whose SMPID is the key; none without entry or match.
    TQClass_Record* COMPLEX_GetMasterRecord(const TQClass_MeasurementDataType& ParentDataType,
                                            int MasterRecordKey) const;
    // The INVID of the master record of the detail record; empty without parent data type or loaded master.
    QString COMPLEX_GetMasterRecordINVID(const TQClass_MeasurementDataType& DetailDataType,
                                         const TQClass_Record& DetailRecord) const;

    // ---- calculation along the tree and plausibility checks. The formulas, rules and code-scan configuration are
    // those of the system library's definition of the data type (found by descriptor in the system measurement
    // description); a data type the system library lacks has none. Every calculation and check runs on a fresh
    // macro parser: the data type's descriptor, trecfcopt_DataTypeLabCondition when the data type has the
    // laboratory-condition option, the connection's user name, the database's measurement description and
    // object-type definitions, and the four events below (unassigned ones answer empty, none or false). Errors of
    // the record action pass on and end the calculation; records written before stay written.

    // For each sub data type of the master data type with an entry and formulas (a sub data type without PARSMPID
    // field ends the walk): every loaded detail record of the master record without read-only condition gets its
    // formulas; a record they change is written (tecmd_update, without register row unless a formula changed its
    // name, date or time), its data type listed in CalculatedDataTypes and its own details calculated. The number
    // of records written at the first level.
    int COMPLEX_CalculateDetailRecords(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& AMasterDataType,
                                       const TQClass_Record& AMasterRecord);
    // With a non-empty key: the loaded master record of that SMPID in the detail data type's parent gets its
    // formulas (none when it has a read-only condition), which join CalcFormulasResults; when they change it, it is
    // written as above and its own master is calculated in turn.
    void COMPLEX_CalculateMasterRecords(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADetailDataType,
                                        const QString& AMasterRecordKey);
    // The data type's formulas (or its code-scan formulas) on the record for the changed field (-1: all), with
    // trecfcopt_OnRecordDuplicate / trecfcopt_WithoutChildDataTypes when asked. The requested actions join
    // FormulaActions and the evaluated formulas CalcFormulasResults; the record is not written.
    void COMPLEX_CalculateSingleRecord(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                                       TQClass_Record& ARecord, int AFieldIndex, TDataTypeFormulasType AFormulasType,
                                       bool AOnRecordDuplicate, bool AOnMasterRecordImport);
    // The details below the record, the record itself, then the masters above it.
    void COMPLEX_CalculateComplexRecord(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                                        TQClass_Record& ARecord, int AFieldIndex, TDataTypeFormulasType AFormulasType);
    // A scanned code into a new record: false when the data type's system definition has no code scanning or its
    // code field is no field of the record. Otherwise the code is stored in that field, SelectFieldIndex is the
    // field to select next (-1 when missing) and RecordComplete the configuration's flag; the record is calculated
    // with the code-scan formulas for the code field and, for a sub data type, its masters too; true.
    bool COMPLEX_NewCodeScanRecord(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType,
                                   TQClass_Record& ARecord, const QString& ACodeScan, int& SelectFieldIndex,
                                   bool& RecordComplete);
    // The error rules (pt_Error) on the record, empty parameters not calculated, into ValidInfo; nothing when the
    // data type has no validation conditions.
    void ValidateRecordContent(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType,
                               TQClass_Record& ValidateRecord, TTQ_ValidInfo& ValidInfo);
    // A read-only rule (pt_RecordReadOnly) holds for the record; false without data type. The answer is kept in
    // the record's RecordReadOnlyType and never calculated again.
    bool RecordHasReadOnlyCondition(TQClass_Database& Database, const TQClass_MeasurementDataType* DataType,
                                    TQClass_Record& ARecord);
    // Any referenced record of any item has a read-only condition for the item's data type.
    bool DetailRecordHasReadOnlyCondition(TQClass_Database& Database,
                                          const TComplexDataTypeRecordReferences& SubDataTypeReferences);

    // Copies the measurement records of the source object (project id + object id in four digits) to the
    // destination object, in the same database or in another one, data type by data type: the root data types the
    // source database (and the destination database, when another) gives the object type, each loaded with value
    // extensions by the source's id pattern (a cancelled load ends the copy; a data type without records is
    // skipped). A data type the destination lacks is skipped, or with MeasurementOption_SkipEmptyDataTypes added for
    // the investigation types of ObjectTypes (skipped without them) when the source object has records of it; the
    // additions and the check of the destination's tables come before anything is copied. A complex data type is
    // copied root record by root record with its detail tree under new sample ids; another data type as a table
    // with new sample ids, its records moved to the destination object. In the same database the copies get new
    // GUIDs (with the GUID option); into another database the records are first fitted to the destination's
    // definitions: numbers converted into the units of the same-named fields, fields matched by name (a parameter
    // the destination lacks is left out), the sample date and time turned into the destination's form (one time
    // stamp, or date and time), the GUIDs kept. The entries are unloaded after each data type. Both project ids
    // must be six characters A-Z and 0-9, else "IERR:QZ20261218P" before anything is read.
    // The copy into the destination is one unit: inside the caller's transaction the caller commits or rolls back;
    // otherwise it runs in a transaction of its own, which a failure (passed on) or a cancel rolls back, so that
    // nothing of the copy stays.
    void COMPLEX_CopyObjectMeasurements(TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase,
                                        const QString& SourceObjectType, const QString& SourceProjectID,
                                        const QString& DestinationProjectID, int SourceObjectID,
                                        int DestinationObjectID, const TStringList& ObjectTypes,
                                        TAddObjectOptions AOptions);
    // The preparation of that copy alone: the data types the destination lacks added as the copy adds them, the
    // destination's tables of the data types to copy checked. It may change tables, which not every server takes
    // back with a transaction (MariaDB ends the transaction, Firebird makes them usable only after the commit): a
    // caller that copies inside a transaction of its own runs this before that transaction opens, and the copy then
    // finds nothing left to prepare. False when the user cancelled a load; project ids as for the copy.
    bool COMPLEX_PrepareCopyObjectMeasurements(TQClass_Database& ASourceDatabase,
                                               TQClass_Database& ADestinationDatabase, const QString& SourceObjectType,
                                               const QString& SourceProjectID, int SourceObjectID,
                                               const TStringList& ObjectTypes, TAddObjectOptions AOptions);

    // The results of the calculations, kept over the life of the object: callers read and clear them.
    // Descriptors of the data types whose records a calculation wrote (each once).
    TStringList& CalculatedDataTypes() { return FCalculatedDataTypes; }
    // Copies of the formulas evaluated, with their states, results and errors.
    TQClass_CalcFormulas* CalcFormulasResults() const { return FCalcFormulasResults.get(); }
    // The actions the evaluated formulas requested (each once).
    TStringList& FormulaActions() { return FFormulaActions; }

    TMacroParser_OnGetQuarvoObject OnGetQuarvoObject;
    TMacroParser_OnGetQuarvoObjectDescriptor OnGetQuarvoObjectDescriptor;
    TMacroParser_OnGetOriginalRecord OnGetOriginalRecord;
    TMacroParser_OnGetDataTypeData OnGetDataTypeData;

    // Called inside a write unit after the free id was read and before the first row is written (tests).
    std::function<void()> OnFreeIDRead;

private:
    std::unique_ptr<TQClass_MacroParser> NewMacroParser(TQClass_Database& ADatabase,
                                                        const TQClass_MeasurementDataType& ADataType) const;
    // The formulas on the record; a formula that changed SMPNAME, SMPDATE or SMPTIME takes
    // msop_WithOutMESREGUpdate out of the save options.
    static void EvaluateRecordFormulas(TQClass_MacroParser& AParser, const TQClass_CalcFormulas* AFormulas,
                                       TQClass_Record& ARecord, int AFieldIndex, TMESSaveOptions& ASaveOptions);
    void AddCalcFormulasResults(const TQClass_MacroParser& AParser);
    void AddCalculatedDataType(const QString& ADescriptor);
    // COMPLEX_CopyObjectMeasurements, with ACopy false its preparation only; false when the user cancelled.
    bool CopyObjectMeasurements(TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase,
                                const QString& SourceObjectType, const QString& SourceProjectID,
                                const QString& DestinationProjectID, int SourceObjectID, int DestinationObjectID,
                                const TStringList& ObjectTypes, TAddObjectOptions AOptions, bool ACopy);

    TStringList FCalculatedDataTypes;
    std::unique_ptr<TQClass_CalcFormulas> FCalcFormulasResults;
    TStringList FFormulaActions;
};

} // namespace quarvo
