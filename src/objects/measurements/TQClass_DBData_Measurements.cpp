/*
 * Turns loaded measurement records into database rows and back out again: single writes and
 * deletes, bulk inserts, project deletes, conversion between the two data models, and loading,
 * collecting and copying the record trees of complex data types. A TMesRecordWriter takes the
 * table structures once, gathers rows per table and hands them over as one command set, which
 * ExecuteSet runs. New sample ids are read and used inside QDO_FreeIDWrite, so every write that
 * needs fresh ids passes through it. The complex functions work on the entries of
 * DBData_DataTypes, which must be loaded before records are collected or copied, and they write
 * each copy through MesRecordAction.
 */
#include "objects/measurements/TQClass_DBData_Measurements.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <span>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DBData_Measurements)

using namespace MeasurementRecordLayout;

namespace {

using enum TExeCmdAction;

// The error number of a table the server cannot take, and the help class of its data-model hint.
const QLatin1String DataModelError("80004005");
constexpr int DataModelHelpClass = 8627;

// Records per batch of the bulk insert.
constexpr int BatchWithoutArrayDML = 10;
// A batch is also the interval of the progress display and of the cancel test in
// InsertMesTableData. A write smaller than one batch, such as 499 SDM records with array DML,
// therefore runs through without a chance to cancel.
constexpr int BatchSDM = 500;
constexpr int BatchLDM = 100;

// The six tables of a write, in this order.
enum TWorkTable { wtMESREG, wtTAB01, wtTAB02, wtVAL01, wtTXT01, wtDAT01, WorkTableCount };

// The value tables of each data model.
constexpr int SDMValueTables[] = {wtTAB02};
constexpr int LDMValueTables[] = {wtVAL01, wtTXT01, wtDAT01};
// TAB01 is missing from both lists because it takes exactly one row per record, through
// AddTab01Row, while the tables listed here take a varying number of rows per record.
std::span<const int> ValueTables(bool ASDM) {
    return ASDM ? std::span<const int>(SDMValueTables) : std::span<const int>(LDMValueTables);
}

// Raised inside the write unit of a bulk insert that the user cancelled, so that the unit rolls back.
struct TBulkInsertCancelled : std::exception {};

// The command set run; an error of a table the server cannot take gets the data-model hint.
void ExecuteSet(TQDOBASDatabase& AConnection, TQDO_DF_ExecuteCommandSet& ASet) {
    try {
        AConnection.QDO_ExecuteCommandSet(ASet);
    } catch (const EQuarvoError& E) {
        // The bare throw passes every other error on unchanged; only the one error number gets the
        // hint and the help class.
        if (!E.HasADOError(DataModelError)) throw;
        ReRaiseWithMessage(E, 1, GetText(5166), {}, TQuarvoErrorCategorie::EC_QDO_Error, DataModelHelpClass);
    }
}

// Names the rows of one sample in any of the six tables, since the register and the data tables
// share the SMPID column.
TQDO_SQLClause SampleCondition(int ASMPID) {
    return QDO_ClauseWithValue({}, QStringLiteral("SMPID = %1"), ASMPID);
}

// A missing field list or field counts as a plain date, so callers need no null test of their own.
bool FieldIsTimeStamp(const TQClass_FieldDefs* AFields, int AIndex) {
    const TQClass_FieldDef* field = AFields ? AFields->FieldDef(AIndex) : nullptr;
    return field && field->IsTimeStampField();
}

// The date of the source field into the destination field, converted between date and time stamp.
void CopyDate(const TQClass_Record& ASource, int ASourceIndex, bool ASourceStamp, TQClass_Record& ADest, int ADestIndex,
              bool ADestStamp) {
    // The empty case comes first so that a missing date stays empty instead of passing through a
    // conversion. With equal kinds the stored value is taken over as it is. From time stamp to
    // date the time of day is dropped: a stamp of 14:30 on some day leaves only that day.
    if (ASource.GetValueEmpty(ASourceIndex)) {
        ADest.SetValue(ADestIndex, QString());
    } else if (ASourceStamp == ADestStamp) {
        ADest.SetValue(ADestIndex, ASource.GetValue(ASourceIndex));
    } else if (ADestStamp) {
        ADest.SetValueTimeStamp(ADestIndex, ASource.GetValueDate(ASourceIndex));
    } else {
        ADest.SetValueDate(ADestIndex, DateOf(ASource.GetValueTimeStamp(ASourceIndex)));
    }
}

// One table of a write: its rows in the database's structure of the table, and its column map.
struct TWorkTableDef {
    QString TableName;   // logical name, also the descriptor of its structure
    QString DBTableName; // physical name
    TMesValueExtensionItems ExtensionItems;
    std::unique_ptr<TQClass_Table> Rows;
    QString TypeLetters; // value tables: the field type letters they take
    // Stays false for a table of the other data model and for one whose structure the database
    // does not give. Such a table gets no rows and no commands.
    bool Exists = false;
};

// The rows of one write of a data type's records, built table by table and sent as one command set.
class TMesRecordWriter {
public:
    // Prepares the row tables for one data type. The parameter list comes from the data type, but
    // each row table takes its fields from the database, so the commands fit the columns that are
    // really there. The writer keeps references to the database and the data type and must not
    // outlive them.
    TMesRecordWriter(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType)
        : FDatabase(ADatabase), FConnection(ADatabase.Connection()), FDataType(ADataType) {
        FDataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *FFields);
        const QString names[WorkTableCount] = {QStringLiteral("MESREG"),        ADataType.INFO_TableTab01(),
                                               ADataType.INFO_TableTab02(),     ADataType.INFO_TableTabVal(),
                                               ADataType.INFO_TableTabTxt(),    ADataType.INFO_TableTabDat()};
        const QString letters[WorkTableCount] = {QString(), QString(), QStringLiteral("NCM"), QStringLiteral("N"),
                                                 QStringLiteral("CM"), QStringLiteral("D")};
        const bool sdm = ADataType.Option_SDM();
        for (int w = 0; w < WorkTableCount; ++w) {
            TWorkTableDef& def = FWork[w];
            def.TableName = names[w];
            def.DBTableName = FConnection.QDO_GetPrefixTabName(QStringLiteral("MES_") + names[w]);
            def.TypeLetters = letters[w];
            // The register belongs to both models. By the enum order SDM adds positions 1 and 2
            // (TAB01, TAB02), and LDM adds positions 3 to 5 (VAL01, TXT01, DAT01).
            const bool ofModel = w == wtMESREG || (sdm ? w <= wtTAB02 : w >= wtVAL01);
            def.Rows = CreateRoot<TQClass_Table>();
            def.Exists = ofModel && ADatabase.TABLE_SetStructureFromDatabaseStructure(names[w], *def.Rows);
            // Only the value tables have extension columns to map. TAB01 is filled by
            // MES_MapMemoryToDatabaseRecord and the register by field name.
            if (def.Exists && w >= wtTAB02) ADatabase.MEASUREMENTS_CMD_LDMMapping(names[w], def.ExtensionItems);
        }
        if (FWork[wtMESREG].Exists) {
            TQClass_FieldDefs& reg = *FWork[wtMESREG].Rows->TableStructure()->GetFieldDefs();
            // the register's commands name the fields of the system's register (and its extension) only: a column
            // the database added to its register is left as the database holds it, not written empty
            if (const TQClass_TableStructure* system = GetSystemStructure(QStringLiteral("MESREG"))) {
                const TQClass_FieldDefs& known = *system->GetFieldDefs();
                // Runs from the last field to the first because RemoveField shifts the fields
                // behind the removed one. PARSMPID and QUARVOGUID survive this pass even if the
                // system's register does not name them; the next step decides about them.
                for (int i = reg.Count() - 1; i >= 0; --i) {
                    const QString name = reg.FieldDef(i)->Field_Name();
                    if (known.FindFieldIndex(name) < 0 && name.compare(QLatin1String("PARSMPID"), Qt::CaseInsensitive) &&
                        name.compare(QLatin1String("QUARVOGUID"), Qt::CaseInsensitive))
                        reg.RemoveField(name);
                }
            }
            // Without the register extension the two fields are taken out, and AddRegisterRow then
            // skips them because it no longer finds their names.
            if (!ADataType.INFO_NeedMESREGExtension()) {
                reg.RemoveField(QStringLiteral("PARSMPID"));
                reg.RemoveField(QStringLiteral("QUARVOGUID"));
            }
            // Makes the date field of the row structure a time stamp when the data type works with
            // time stamps. AddRegisterRow asks this structure for the kind of its target, so the
            // change must be made before the first row is added.
            const int date = reg.FindFieldIndex(QStringLiteral("SMPDATE"));
            if (ADataType.INFO_UseTimeStamp() && date >= 0 && !reg.FieldDef(date)->IsTimeStampField())
                reg.MES_ChangeSMPDateField(true);
        }
    }

    // The record's own field list decides, because a record may hold its date in another form than
    // the data type now prescribes. The data type's flag serves only for a record without a field
    // list or with one too short to have a date field.
    bool SourceDateIsTimeStamp(const TQClass_Record& ARecord) const {
        const TQClass_FieldDefs* fields = ARecord.FieldDefs();
        return fields && fields->Count() > RecSMPDATE ? FieldIsTimeStamp(fields, RecSMPDATE)
                                                      : FDataType.INFO_UseTimeStamp();
    }

    // The register row of the record.
    TQClass_Record& AddRegisterRow(const TQClass_Record& ARecord) {
        // The fields are found by name, as the register's column order is the database's and not
        // that of the loaded record. The helper passes over a field the structure lacks. The date
        // alone goes through CopyDate, since both sides can differ in its kind, and DAT_TYPE comes
        // from the data type, not from the record.
        TQClass_Table& rows = *FWork[wtMESREG].Rows;
        TQClass_Record& row = *rows.AppendRecord();
        const auto set = [&](const char* AName, int ASource) {
            const int index = rows.FindFieldIndex(QLatin1String(AName));
            if (index >= 0) row.SetValue(index, ARecord.GetValue(ASource));
        };
        set("SMPID", RecSMPID);
        set("INVID", RecINVID);
        set("SMPNAME", RecSMPNAME);
        if (const int date = rows.FindFieldIndex(QStringLiteral("SMPDATE")); date >= 0)
            CopyDate(ARecord, RecSMPDATE, SourceDateIsTimeStamp(ARecord), row, date,
                     FieldIsTimeStamp(rows.TableStructure()->GetFieldDefs(), date));
        set("SMPTIME", RecSMPTIME);
        set("INV_TYPE", RecINVTYPE);
        row.SetValue(rows.FindFieldIndex(QStringLiteral("DAT_TYPE")), FDataType.Descriptor());
        set("PARSMPID", RecPARSMPID);
        set("QUARVOGUID", RecQUARVOGUID);
        return row;
    }
    // The placeholder register row that reserves the sample ids below ASMPID.
    void AddPlaceholderRow(int ASMPID) {
        // Only the id and the data type are set; the row has no inventory id and no data rows.
        // InsertMesTableData deletes it again by its id once the records are written.
        TQClass_Table& rows = *FWork[wtMESREG].Rows;
        TQClass_Record& row = *rows.AppendRecord();
        row.SetValueInt(rows.FindFieldIndex(QStringLiteral("SMPID")), ASMPID);
        row.SetValue(rows.FindFieldIndex(QStringLiteral("DAT_TYPE")), FDataType.Descriptor());
    }
    // The TAB01 row of the record (SDM).
    TQClass_Record& AddTab01Row(const TQClass_Record& ARecord) {
        TQClass_Table& rows = *FWork[wtTAB01].Rows;
        TQClass_Record& row = *rows.AppendRecord();
        // The mapping bridges the two fields that the loaded layout has more than the table:
        // column 6 of TAB01 is field 8 in memory. Positions up to 5 agree, which is why RecSMPDATE
        // serves as index on both sides below. The date is written after the mapping so that the
        // converted value is the one that stays.
        row.MES_MapMemoryToDatabaseRecord(&ARecord);
        CopyDate(ARecord, RecSMPDATE, SourceDateIsTimeStamp(ARecord), row, RecSMPDATE,
                 FieldIsTimeStamp(rows.TableStructure()->GetFieldDefs(), RecSMPDATE));
        return row;
    }
    // The value rows of the record in the value tables of its data model.
    void AddValueRows(const TQClass_Record& ARecord) {
        // In SDM the value itself already stands in the TAB01 row, so TAB02 gets a row only for
        // the extensions. In LDM the value is part of the row.
        const bool sdm = FDataType.Option_SDM();
        for (int w : ValueTables(sdm))
            if (FWork[w].Exists) AddValueRows(ARecord, FWork[w], !sdm);
    }

    // The rows of every table written as the commands of one set (insert commands without rows left out):
    // the register row with ARegisterAction (none with tecmd_select), then the data rows; with tecmd_update the
    // record's old value rows are deleted before its new ones are inserted.
    void AddCommands(TQDO_DF_ExecuteCommandSet& ASet, TExeCmdAction ARegisterAction, TExeCmdAction ADataAction,
                     int ASMPID) {
        // Here tecmd_select serves as "leave the register alone" and never reaches the database.
        // The register's commands go in first and the data follows.
        if (ARegisterAction != tecmd_select) AddRowCommand(ASet, FWork[wtMESREG], ARegisterAction, false);
        const bool sdm = FDataType.Option_SDM();
        if (sdm) AddRowCommand(ASet, FWork[wtTAB01], ADataAction, true);
        for (int w : ValueTables(sdm)) {
            if (!FWork[w].Exists) continue;
            // The delete is added for every value table of the model, even when the record has no
            // new rows for it. That is how the row of a parameter that has become empty
            // disappears. The TAB01 row is updated in place instead.
            if (ADataAction == tecmd_update)
                FDatabase.MEASUREMENTS_CMD_DELETEWHERE(ASet, FWork[w].TableName, SampleCondition(ASMPID));
            AddRowCommand(ASet, FWork[w], tecmd_insert, false);
        }
    }
    // The deletes of every row of the sample: data tables first, the register last.
    void AddDeleteCommands(TQDO_DF_ExecuteCommandSet& ASet, int ASMPID) {
        // Starts at TAB01 because the register, at position 0, is added after the loop. Tables of
        // the other data model do not exist for this writer and are left out.
        for (int w = wtTAB01; w < WorkTableCount; ++w)
            if (FWork[w].Exists) FDatabase.MEASUREMENTS_CMD_DELETEWHERE(ASet, FWork[w].TableName, SampleCondition(ASMPID));
        FDatabase.MEASUREMENTS_CMD_DELETEWHERE(ASet, QStringLiteral("MESREG"), SampleCondition(ASMPID));
    }
    void ClearRows() {
        // Only the rows go; the structures stay, so one writer can serve batch after batch.
        for (TWorkTableDef& def : FWork) def.Rows->ClearRecords();
    }

private:
    void AddValueRows(const TQClass_Record& ARecord, TWorkTableDef& ADef, bool AWithValue) {
        // Without a column for the sample id or the parameter a row could not be assigned to
        // anything, so the table is passed over.
        const TMesValueExtensionItems& items = ADef.ExtensionItems;
        if (items.SMPIDIndex < 0 || items.PARAMDESCIndex < 0) return;
        // Each parameter of the complete field list is tried against this table. An empty value
        // ends its turn at once, so extensions attached to an empty value are not written in
        // either model. The first letter of the field type then picks the table: in LDM a type
        // starting with N goes to VAL01, C or M to TXT01 and D to DAT01.
        for (int i = RecFirstParameter; i < FFields->Count(); ++i) {
            const QString value = ARecord.GetValue(i);
            if (value.isEmpty()) continue;
            const TQClass_FieldDef& field = *FFields->FieldDef(i);
            if (!ADef.TypeLetters.contains(field.Field_Type().left(1).toUpper())) continue;
            const TMEMClass_MesValueExtension* extension = ARecord.GetValueExtRead(i);
            // For TAB02 a row is worth writing only if at least one extension has content. The
            // loop stops at the first one found.
            if (!AWithValue) {
                bool any = false;
                for (int e = 0; extension && e < extension->Count() && !any; ++e)
                    any = !extension->ValueFromIndex(e).isEmpty();
                if (!any) continue;
            }
            TQClass_Record& row = *ADef.Rows->AppendRecord();
            if (items.INVIDIndex >= 0) row.SetValue(items.INVIDIndex, ARecord.GetValue(RecINVID));
            row.SetValue(items.SMPIDIndex, ARecord.GetValue(RecSMPID));
            // The key joins the descriptor and the parameter id with leading zeros: descriptor ABC
            // and parameter 7 give ABC00007. Loading finds the parameter by this text, so its form
            // must not change.
            row.SetValue(items.PARAMDESCIndex,
                         FDataType.Descriptor() + QStringLiteral("%1").arg(field.Param_ID(), 5, 10, QLatin1Char('0')));
            if (AWithValue && items.VALUEIndex >= 0) row.SetValue(items.VALUEIndex, value);
            if (!extension) continue;
            // Goes by the table's extension columns, not by what the record holds, so an extension
            // without a column here is not written. An empty one leaves its column unset.
            for (int e = 0; e < items.Count(); ++e) {
                const TMesValueExtensionItem& item = *items.At(e);
                if (item.MVExt_Read == TMesValueExtensionReadType::mvert_float) continue;
                const QString fact = extension->GetExtensionValue(item.MVExt_Value);
                if (!fact.isEmpty()) row.SetValue(item.MVExt_Index, fact);
            }
        }
    }
    void AddRowCommand(TQDO_DF_ExecuteCommandSet& ASet, TWorkTableDef& ADef, TExeCmdAction AAction, bool ASplit) {
        if (!ADef.Exists || ADef.Rows->RecordCount() == 0) return;
        const TQClass_FieldDefs& fields = *ADef.Rows->TableStructure()->GetFieldDefs();
        // An insert is one command for all rows of the table. The command keeps a plain pointer to
        // the rows, so they must not be cleared or freed until the command set has run; the
        // callers clear them only after ExecuteSet or before building the next set.
        if (AAction == tecmd_insert) {
            auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
            FConnection.IDCMD_RecordActionSQL(tecmd_insert, *command, ADef.DBTableName, QStringLiteral("SMPID"), fields,
                                              -1, -1);
            fields.AssignToDFTabDef(command->TabDef);
            command->SourceTable = ADef.Rows.get();
            ASet.CommandSet.Add(std::move(command));
            return;
        }
        // The other actions need one command per row, each with its own SMPID as key.
        for (int r = 0; r < ADef.Rows->RecordCount(); ++r)
            FConnection.IDCMD_RecordActionCommand(AAction, ADef.Rows->GetRecord(r), ASet, ADef.DBTableName,
                                                  QStringLiteral("SMPID"), fields, -1, ASplit);
    }

    TQClass_Database& FDatabase;
    TQDOBASDatabase& FConnection;
    const TQClass_MeasurementDataType& FDataType;
    std::unique_ptr<TQClass_FieldDefs> FFields = CreateRoot<TQClass_FieldDefs>();
    TWorkTableDef FWork[WorkTableCount];
};

// An id that is already there is kept. A record whose id was cleared beforehand, as for a copy,
// gets a new one here when the data type uses such ids.
void FillGUID(const TQClass_MeasurementDataType& ADataType, TQClass_Record& ARecord) {
    if (ADataType.Option_QuarvoGUID() && ARecord.GetValueEmpty(RecQUARVOGUID))
        ARecord.SetValue(RecQUARVOGUID, NewGUIDText());
}

void AddObjectDetail(TQClass_Database& ADatabase, const QString& AINVID) {
    if (TQClass_ObjectDetails* details = ADatabase.ObjectDetailsMeasurements()) details->CheckAddINVID(AINVID);
}

} // namespace

// Gives the direct children only, over all groups in their order. The functions that need deeper
// levels call it again for each child. The pointers stay the property of the data type.
std::vector<TQClass_MeasurementDataType*> MeasurementRecordLayout::SubDataTypes(
    const TQClass_MeasurementDataType& ADataType) {
    std::vector<TQClass_MeasurementDataType*> list;
    TQClass_MeasurementDataTypeGroups* groups = ADataType.MeasurementDataTypeGroups();
    for (int g = 0; groups && g < groups->Count(); ++g) {
        TQClass_MeasurementDataTypeGroup* group = groups->Group(g);
        TQClass_MeasurementDataTypes* types = group ? group->MeasurementDataTypes() : nullptr;
        for (int i = 0; types && i < types->Count(); ++i)
            if (auto* type = dynamic_cast<TQClass_MeasurementDataType*>(types->At(i))) list.push_back(type);
    }
    return list;
}

bool MeasurementRecordLayout::IsMeasurementProjectID(const QString& AProjectID) {
    // DeleteProject puts the id in front of a wildcard in a LIKE condition, so the test keeps
    // wildcard characters and short ids out: with fewer characters the pattern would reach several
    // projects. Lower-case letters are refused too.
    if (AProjectID.size() != 6) return false;
    for (QChar c : AProjectID)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

bool MeasurementRecordLayout::RunInOwnTransaction(TQDOBASDatabase& AConnection, const std::function<bool()>& AWork) {
    // The start stands outside the try block, so a transaction that could not begin is not rolled
    // back. Work that returns false is undone just like work that raises, but without an error;
    // the caller learns of it by the result.
    AConnection.QDO_BeginTransaction();
    bool completed = false;
    try {
        completed = AWork();
    } catch (...) {
        AConnection.QDO_RollbackTransaction();
        throw;
    }
    if (completed)
        AConnection.QDO_CommitTransaction();
    else
        AConnection.QDO_RollbackTransaction();
    return completed;
}

bool MeasurementRecordLayout::HasPARSMPID(const TQClass_DBData_DataType& AEntry) {
    // Testing the position as well as the name matters because the complex functions read the
    // parent id by the fixed index RecPARSMPID.
    return AEntry.LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("PARSMPID")) == RecPARSMPID;
}

// Ignores case and gives the first match. The list keeps ownership of the item, and entries
// without a data type are passed over.
TComplexDataTypeRecords* TComplexDataTypeRecordReferences::FindDataType(const QString& ADataTypeDescriptor) const {
    for (TComplexDataTypeRecords* item : *this)
        if (item->DataTypeReference && SameText(item->DataTypeReference->Descriptor(), ADataTypeDescriptor))
            return item;
    return nullptr;
}

void TQClass_DBData_Measurements::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // DBData_DataTypes reads the collection back by this same index 2, so the two must be changed
    // together.
    InitQuarvoClass(TQClass_DBData_DataTypes::Class(), 2);
}

TQClass_DBData_DataTypes* TQClass_DBData_Measurements::DBData_DataTypes() const {
    return GetObjectAs<TQClass_DBData_DataTypes>(2);
}

void TQClass_DBData_Measurements::MesRecordAction(TQClass_Database& ADatabase,
                                                  const TQClass_MeasurementDataType& DataType, TQClass_Record& ARecord,
                                                  TExeCmdAction CmdAction, TMESSaveOptions SaveOptions) {
    // Rejects other actions early, above all tecmd_select, which the writer would take as "no
    // register row".
    if (CmdAction != tecmd_insert && CmdAction != tecmd_update && CmdAction != tecmd_delete)
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDORECORDACTION"));
    ADatabase.MEASUREMENTS_CheckDataTypeStructures(DataType);
    TQDOBASDatabase& connection = ADatabase.Connection();
    TMesRecordWriter writer(ADatabase, DataType);
    // A delete needs nothing of the record but its sample id. It returns before the record is
    // touched, so its state and values stay as they were, and no object detail is added.
    if (CmdAction == tecmd_delete) {
        TQDO_DF_ExecuteCommandSet set;
        writer.AddDeleteCommands(set, ARecord.GetValueInt(RecSMPID));
        ExecuteSet(connection, set);
        return;
    }
    // Kept so that a failed write leaves the record with the id, the GUID and the state it came
    // with; otherwise it would carry an id that exists nowhere in the database.
    const TRecordState oldState = ARecord.RecordState();
    const QString oldSMPID = ARecord.GetValue(RecSMPID);
    const QString oldGUID = ARecord.GetValue(RecQUARVOGUID);
    // Builds the rows from the record's current values, so it may run only after the sample id is
    // set. Clearing first means that a second run of the unit does not send rows twice.
    const auto write = [&] {
        writer.ClearRows();
        // The option counts for updates only. An insert always writes its register row, since the
        // data rows would otherwise have none.
        const bool withRegister = !(CmdAction == tecmd_update && SaveOptions.Contains(TMESSaveOption::msop_WithOutMESREGUpdate));
        if (withRegister) writer.AddRegisterRow(ARecord);
        if (DataType.Option_SDM()) writer.AddTab01Row(ARecord);
        writer.AddValueRows(ARecord);
        TQDO_DF_ExecuteCommandSet set;
        writer.AddCommands(set, withRegister ? CmdAction : tecmd_select, CmdAction, ARecord.GetValueInt(RecSMPID));
        ExecuteSet(connection, set);
    };
    try {
        FillGUID(DataType, ARecord);
        // A new id is read and used within one unit. With msop_KeepSMPID the caller has set the id
        // already and may be inside such a unit itself, as COMPLEX_InsertComplexDataTypeRecords
        // is, so none is started here.
        if (CmdAction == tecmd_insert && !SaveOptions.Contains(TMESSaveOption::msop_KeepSMPID)) {
            const QString reg = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));
            connection.QDO_FreeIDWrite(reg, [&] {
                ARecord.SetValueInt(RecSMPID, connection.GetFreeID(reg, QStringLiteral("SMPID")));
                if (OnFreeIDRead) OnFreeIDRead();
                write();
            });
        } else {
            write();
        }
    } catch (...) {
        ARecord.SetValue(RecSMPID, oldSMPID);
        ARecord.SetValue(RecQUARVOGUID, oldGUID);
        ARecord.SetRecordState(oldState);
        throw;
    }
    // Reached only after a successful write. Only an insert can bring in an object that the
    // details do not know yet.
    if (CmdAction == tecmd_insert) AddObjectDetail(ADatabase, ARecord.GetValue(RecINVID));
    ARecord.SetRecordState(TRecordState::trst_read);
}

bool TQClass_DBData_Measurements::InsertMesTableData(TQClass_Database& ADatabase,
                                                     const TQClass_MeasurementDataType& DataType,
                                                     TQClass_Table& MesTable, quint16 ActionCaption,
                                                     TMESSaveOptions SaveOptions) {
    // An empty table counts as done, before any check, progress window or transaction. Without
    // msop_NewSMPID the records keep their ids and no register rows are written, because these are
    // expected to exist; ConvertDataModel relies on this.
    const int count = MesTable.RecordCount();
    if (count == 0) return true;
    ADatabase.MEASUREMENTS_CheckDataTypeStructures(DataType);
    TQDOBASDatabase& connection = ADatabase.Connection();
    TMesRecordWriter writer(ADatabase, DataType);
    const bool newIDs = SaveOptions.Contains(TMESSaveOption::msop_NewSMPID);
    const int batch = !connection.SupportArrayDML() ? BatchWithoutArrayDML : DataType.Option_SDM() ? BatchSDM : BatchLDM;
    // Decides what a cancel means. In a transaction of its own everything is rolled back. Within
    // the caller's transaction the rows sent so far remain, the result is false, and the caller
    // decides about them.
    const bool ownTransaction = !connection.QDO_InTransaction();
    const QString reg = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));

    // The ids the records had, for a write that does not take place.
    QStringList oldIDs;
    // Stays empty when the ids are kept, so the loops below that put the old ids back then have
    // nothing to do.
    if (newIDs) {
        oldIDs.reserve(count);
        for (int r = 0; r < count; ++r) oldIDs << MesTable.GetRecord(r)->GetValue(RecSMPID);
    }
    if (QAction) QAction->Start(ActionCaption, count, {TQDActionOption::qdaOpt_AllowCancel});
    const auto stop = qScopeGuard([] {
        if (QAction) QAction->Stop();
    });

    // The guard clears the rows after the set has run and also when it fails, so no row is carried
    // into the next batch. If the record count is an exact multiple of the batch, the closing call
    // finds no rows and sends nothing: 1000 SDM records with array DML go out at 500 and at 1000.
    const auto flush = [&] {
        const auto clear = qScopeGuard([&] { writer.ClearRows(); });
        TQDO_DF_ExecuteCommandSet set;
        writer.AddCommands(set, newIDs ? tecmd_insert : tecmd_select, tecmd_insert, 0);
        if (set.CommandSet.Count() > 0) ExecuteSet(connection, set);
    };
    // The records written, from the first: on a cancel those prepared before it.
    int written = 0;
    // Every record from AFirstID on (with new ids); false when the user cancelled.
    const auto insertAll = [&](int AFirstID) {
        // Starts from a clean state, so a repeated run of the unit counts and writes afresh. The
        // ids follow the record order: with 41 as first id, three records get 41, 42 and 43.
        writer.ClearRows();
        written = count;
        bool cancelled = false;
        for (int r = 0; r < count; ++r) {
            TQClass_Record& record = *MesTable.GetRecord(r);
            FillGUID(DataType, record);
            if (newIDs) {
                record.SetValueInt(RecSMPID, AFirstID + r);
                writer.AddRegisterRow(record);
            }
            if (DataType.Option_SDM()) writer.AddTab01Row(record);
            writer.AddValueRows(record);
            if ((r + 1) % batch == 0) {
                if (QAction) {
                    QAction->SetActionTxt(MesWriteTexts::WritingData + QStringLiteral("\r\n") +
                                          GetTextFmt(3293, {r + 1, count}));
                    QAction->SetPosition(r + 1);
                }
                // Lets the click on the cancel button arrive; without it the flag tested next
                // would not change during the loop.
                QCoreApplication::processEvents();
                // The loop ends before this batch is sent, but the flush behind the loop still
                // sends it. Cancelled at record 1000 of 2000 in batches of 500, records 501 to
                // 1000 go out there, which matches the count of 1000 kept in written. In an own
                // transaction all of it is rolled back anyway.
                if (ProgressCancelled) {
                    cancelled = true;
                    written = r + 1;
                    break;
                }
                flush();
            }
        }
        flush();
        return !cancelled;
    };

    bool completed = false;
    try {
        if (newIDs) {
            connection.QDO_FreeIDWrite(reg, [&] {
                const int first = connection.GetFreeID(reg, QStringLiteral("SMPID"));
                if (OnFreeIDRead) OnFreeIDRead();
                // A single record takes the first free id directly and needs no reservation.
                const bool placeholder = count >= 2;
                if (placeholder) {
                    // The highest id first: the range below it is taken.
                    writer.ClearRows();
                    // The placeholder lies one above the last record: with 41 as first id and
                    // three records it is 44. Deleting it afterwards by its id therefore touches
                    // no record.
                    writer.AddPlaceholderRow(first + count);
                    TQDO_DF_ExecuteCommandSet set;
                    writer.AddCommands(set, tecmd_insert, tecmd_select, 0);
                    ExecuteSet(connection, set);
                }
                completed = insertAll(first);
                // Runs after a cancel too, because within the caller's transaction the placeholder
                // would otherwise remain in the register.
                if (placeholder) {
                    TQDO_DF_ExecuteCommandSet set;
                    ADatabase.MEASUREMENTS_CMD_DELETEWHERE(set, QStringLiteral("MESREG"), SampleCondition(first + count));
                    ExecuteSet(connection, set);
                }
                if (!completed && ownTransaction) throw TBulkInsertCancelled();
            });
        } else if (ownTransaction) {
            // No new ids are needed here, so a plain transaction is enough, and it is opened only
            // if the caller has none.
            completed = RunInOwnTransaction(connection, [&] { return insertAll(0); });
        } else {
            completed = insertAll(0);
        }
    } catch (const TBulkInsertCancelled&) {
        completed = false;
    } catch (...) {
        // After any error the records get their old ids back before the error passes on, since the
        // new ones were not kept.
        for (int r = 0; r < oldIDs.size(); ++r) MesTable.GetRecord(r)->SetValue(RecSMPID, oldIDs[r]);
        throw;
    }
    // A cancel in an own transaction has left nothing in the database, so the ids go back and no
    // object details are added.
    if (!completed && ownTransaction) {
        for (int r = 0; r < oldIDs.size(); ++r) MesTable.GetRecord(r)->SetValue(RecSMPID, oldIDs[r]);
        return false;
    }
    // only the objects of records that were written
    for (int r = 0; r < written; ++r) AddObjectDetail(ADatabase, MesTable.GetRecord(r)->GetValue(RecINVID));
    return completed;
}

void TQClass_DBData_Measurements::DeleteProject(TQClass_Database& ADatabase, const QString& AProjectID) {
    if (!IsMeasurementProjectID(AProjectID)) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20261218P"));
    TQDOBASDatabase& connection = ADatabase.Connection();
    const TQDO_SQLClause condition =
        QDO_ClauseWithValue({}, QStringLiteral("INVID LIKE %1"), AProjectID + connection.MultiJoker());
    // The data tables are emptied before the register, and all steps share one condition: every
    // inventory id that begins with the project id. Without a measurement description only the
    // register rows and the details are deleted.
    if (TQClass_MeasurementDescription* description = ADatabase.MeasurementDescription())
        for (int i = 0; i < description->DataTypes()->Count(); ++i)
            if (auto* dataType = dynamic_cast<TQClass_MeasurementDataType*>(description->DataTypes()->At(i)))
                ADatabase.MEASUREMENTS_ROOT_DeleteData(*dataType, condition);
    ADatabase.MEASUREMENTS_DeleteMESREGData(condition);
    if (TQClass_ObjectDetails* details = ADatabase.ObjectDetailsMeasurements())
        details->DeleteProject(details->GetProjectGUID(AProjectID));
}

bool TQClass_DBData_Measurements::ConvertDataModel(TQClass_Database& ADatabase, TQClass_MeasurementDataType& ADataType,
                                                   TMESDataModelConversion AConversionDirection) {
    const bool toLDM = AConversionDirection == TMESDataModelConversion::mdmc_toLDM;
    // Also false when the data type already has the wanted model, so false does not by itself mean
    // a cancel or a failure.
    if (ADataType.Option_LDM() == toLDM) return false;
    // Runs on every exit from here on, also after a refusal, a cancel or an error. It was set up
    // first and therefore runs last, after the entry has been unloaded.
    const auto tidy = qScopeGuard([&] { ADatabase.MEASUREMENTS_RemoveUselessStructures(); });
    // LDM rows are keyed by the parameter id, so the ids are checked before any row is written.
    // When the check returns false, the data type's definition is stored again first.
    if (toLDM) {
        TQClass_MeasurementDescription* description = ADatabase.MeasurementDescription();
        const quint32 last = description ? description->COMPLEX_PARAMID_GetLast() : 0;
        if (!ADataType.MESPARAM_DATATYPE_CheckParamIDs(last))
            ADatabase.MEASUREMENTS_MESSTRS(tecmd_update, ADataType);
    }
    // The copy stands for the new model while ADataType still describes the old one. Records are
    // read through ADataType and written through the copy, so both sets of tables exist side by
    // side until the end.
    auto copy = CreateRoot<TQClass_MeasurementDataType>();
    copy->AssignClass(&ADataType);
    if (toLDM)
        copy->TABLE_SetLDM();
    else
        copy->TABLE_SetSDM();
    TQClass_DBData_DataType& entry = *DBData_DataTypes()->NeedMesdataDataType(ADataType, true);
    // A load appends, so records already in the entry would be written twice. The guard after it
    // empties the entry again, because it then holds the whole data type.
    entry.UnLoadMesdataDataType(true);
    const auto unload = qScopeGuard([&] { entry.UnLoadMesdataDataType(true); });

    TQDOBASDatabase& connection = ADatabase.Connection();
    if (!toLDM) {
        // the test table has the columns the conversion then creates: the register's extension fields stay in the
        // register, so counting them would refuse a data type whose table fits
        auto fields = CreateRoot<TQClass_FieldDefs>();
        copy->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_tab01, *fields);
        if (!connection.CreateTestTableInDB(
                *fields, connection.QDO_GetPrefixTabName(QStringLiteral("MES_") + copy->INFO_TableTab01()), false)) {
            MsgDlg(GetTextFmt(7985, {ADataType.DisplayNameCLDefault()}), MesWriteTexts::MessageCaption,
                   TMsgDlgType::mtError);
            return false;
        }
    }

    const auto dropNew = [&] {
        try {
            ADatabase.MEASUREMENTS_DeleteDataTypeTables(*copy);
        } catch (const std::exception&) {
            // The error that ended the conversion is the one to report.
        }
    };
    bool copied = false;
    try {
        ADatabase.MEASUREMENTS_CreateDataTypeTables(*copy);
        const bool loaded = entry.LoadDataType(ADatabase, ADataType, connection.QDO_SingleJoker(16),
                                               {TMESLoadOption::mlopt_LoadExtMesVal});
        // Empty save options keep the sample ids and leave the register alone: its rows are shared
        // by both models and stay valid. The definition is switched only after every record has
        // been written.
        if (loaded && InsertMesTableData(ADatabase, *copy, *entry.LoadedDataTypeTable(), 3782, {})) {
            ADatabase.MEASUREMENTS_DATTYPES(tecmd_update, *copy);
            copied = true;
        }
    } catch (const std::exception& E) {
        // The new tables go before the error is passed on, so a failed conversion leaves the old
        // tables and the old definition in use.
        dropNew();
        ReRaiseWithMessage(E, 1, MesWriteTexts::ConversionFailed, {}, TQuarvoErrorCategorie::EC_DataStructureError,
                           -1);
    }
    // Reached without an error only when the user cancelled the load or the insert. The new tables
    // are dropped and the data type keeps its model.
    if (!copied) {
        dropNew();
        MsgDlg(GetText(5159), GetText(3782), TMsgDlgType::mtInformation);
        return false;
    }
    // The old tables are dropped last, when the new ones are filled and the definition is stored.
    // ADataType must still have the old model at this point, since it names the tables to drop;
    // only then is the caller's object switched.
    ADatabase.MEASUREMENTS_DeleteDataTypeTables(ADataType);
    if (toLDM)
        ADataType.TABLE_SetLDM();
    else
        ADataType.TABLE_SetSDM();
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Complex data types

bool TQClass_DBData_Measurements::COMPLEX_DataTypeLoaded(TQClass_MeasurementDataType& RootDataType) const {
    // The root is tested first, so an unloaded root gives false without looking at its sub types.
    // One sub type that is not loaded is enough for false.
    TQClass_DBData_DataTypes& entries = *DBData_DataTypes();
    if (!entries.HasLoadedMesdataDataType(RootDataType.Descriptor())) return false;
    if (!RootDataType.INFO_HasSubDataTypes()) return true;
    std::vector<TQClass_MeasurementDataType*> tree;
    RootDataType.COMPLEX_GetPointer(tree);
    for (const TQClass_MeasurementDataType* type : tree)
        if (!entries.HasLoadedMesdataDataType(type->Descriptor())) return false;
    return true;
}

bool TQClass_DBData_Measurements::COMPLEX_LoadSubDataTypes(TQClass_Database& ADatabase,
                                                           TQClass_MeasurementDataType& ARootDataType,
                                                           const QString& AINVID, TMESLoadOptions AMESLoadOptions) {
    TStringList ids;
    ids.Add(AINVID);
    return COMPLEX_LoadSubDataTypes(ADatabase, ARootDataType, ids, AMESLoadOptions);
}

bool TQClass_DBData_Measurements::COMPLEX_LoadSubDataTypes(TQClass_Database& ADatabase,
                                                           TQClass_MeasurementDataType& ARootDataType,
                                                           const TStringList& AINVIDs, TMESLoadOptions AMESLoadOptions) {
    // The result is the reverse of LoadDataType: true means that the user cancelled, false that
    // all went through or that there are no sub types.
    if (!ARootDataType.INFO_HasSubDataTypes()) return false;
    std::vector<TQClass_MeasurementDataType*> tree;
    ARootDataType.COMPLEX_GetPointer(tree);
    for (const TQClass_MeasurementDataType* type : tree) {
        TQClass_DBData_DataType& entry = *DBData_DataTypes()->NeedMesdataDataType(*type, true);
        // An entry that is loaded stays as it is, whichever ids it was loaded for. To load the sub
        // types for other ids, unload them first.
        if (entry.StateLoaded) continue;
        // the next step of the caller's progress
        if (QAction) QAction->SetActionTxtInc(type->DisplayNameCLDefault());
        entry.LoadDataType(ADatabase, *type, AINVIDs, AMESLoadOptions);
        // The loaded flag tells of the cancel, as LoadDataType unloads a cancelled entry. Sub
        // types loaded before it stay loaded.
        if (!entry.StateLoaded) return true;
    }
    return false;
}

void TQClass_DBData_Measurements::COMPLEX_UnloadSubDataTypes(TQClass_MeasurementDataType& RootDataType) {
    if (!RootDataType.INFO_HasSubDataTypes()) return;
    std::vector<TQClass_MeasurementDataType*> tree;
    RootDataType.COMPLEX_GetPointer(tree);
    // Looks entries up without creating missing ones, and always removes their statistics loaders.
    for (const TQClass_MeasurementDataType* type : tree)
        if (TQClass_DBData_DataType* entry = DBData_DataTypes()->FindMesdataDataType(type->Descriptor()))
            entry->UnLoadMesdataDataType(true);
}

void TQClass_DBData_Measurements::COMPLEX_UnloadComplexDataType(TQClass_MeasurementDataType& RootDataType,
                                                                bool RemoveInfoLoader) {
    // RemoveInfoLoader concerns the root's entry only, so its statistics can outlive the unload
    // while those of the sub types go.
    if (TQClass_DBData_DataType* entry = DBData_DataTypes()->FindMesdataDataType(RootDataType.Descriptor()))
        entry->UnLoadMesdataDataType(RemoveInfoLoader);
    COMPLEX_UnloadSubDataTypes(RootDataType);
}

void TQClass_DBData_Measurements::COMPLEX_CollectSubDataTypeRecords(
    const TQClass_MeasurementDataType& RootDataType, TQClass_Record& RootDataTypeRecord,
    TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences) {
    COMPLEX_CollectSubDataTypeRecords(RootDataType, {&RootDataTypeRecord}, ComplexDataTypeRecordReferences);
}

void TQClass_DBData_Measurements::COMPLEX_CollectSubDataTypeRecords(
    const TQClass_MeasurementDataType& RootDataType, const QList<TQClass_Record*>& RootDataTypeRecords,
    TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences) {
    // Only the message starts afresh. Items and TotalRecordCount are added to what the list
    // already holds, so a new count needs a new list.
    ComplexDataTypeRecordReferences.InfoMsg.clear();
    TQClass_DBData_DataTypes& entries = *DBData_DataTypes();
    // Walks down the tree, each level taking the records just found as the parents of the next.
    // The records are grouped by parent, not by table order: for parents 7 and 9 and loaded
    // records with PARSMPID 9, 7, 7, the two of 7 come first. The references point into the loaded
    // tables and become invalid when those are unloaded.
    const std::function<void(const TQClass_MeasurementDataType&, const QList<TQClass_Record*>&)> collect =
        [&](const TQClass_MeasurementDataType& AType, const QList<TQClass_Record*>& AParents) {
            if (!entries.FindMesdataDataType(AType.Descriptor())) return;
            for (TQClass_MeasurementDataType* sub : SubDataTypes(AType)) {
                TQClass_DBData_DataType* entry = entries.FindMesdataDataType(sub->Descriptor());
                if (!entry || !HasPARSMPID(*entry)) return;
                auto item = std::make_unique<TComplexDataTypeRecords>();
                item->DataTypeReference = sub;
                item->MesdataDataTypeReference = entry;
                const TQClass_Table& loaded = *entry->LoadedDataTypeTable();
                for (const TQClass_Record* parent : AParents) {
                    const QString key = parent->GetValue(RecSMPID);
                    for (int r = 0; r < loaded.RecordCount(); ++r)
                        if (loaded.GetRecord(r)->GetValue(RecPARSMPID) == key)
                            item->RecordReferences.append(loaded.GetRecord(r));
                }
                // Taken before the item is handed over, because item is empty after the move and
                // the list is still needed for the message and the next level.
                const QList<TQClass_Record*> records = item->RecordReferences;
                ComplexDataTypeRecordReferences.Add(std::move(item));
                if (!records.isEmpty()) {
                    ComplexDataTypeRecordReferences.InfoMsg += sub->DisplayNameCLDefault() + QStringLiteral(": ") +
                                                               QString::number(records.size()) + QLatin1Char(' ') +
                                                               GetText(5210) + QStringLiteral("\r\n");
                    ComplexDataTypeRecordReferences.TotalRecordCount += int(records.size());
                }
                // Also called without records, so the types below still get their items, with
                // empty lists.
                collect(*sub, records);
            }
        };
    collect(RootDataType, RootDataTypeRecords);
}

void TQClass_DBData_Measurements::COMPLEX_InsertComplexDataTypeRecords(
    TQClass_Database& Database, const TQClass_MeasurementDataType& RootDataType,
    const TQClass_Record& RootDataTypeRecord, const TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences,
    const QString& DestinationINVID, TMESInsertDetailRecordOptions InsertDetailRecordOptions, int PostedRootSMPId) {
    using enum TMESInsertDetailRecordOption;
    TQDOBASDatabase& connection = Database.Connection();
    const int total = ComplexDataTypeRecordReferences.TotalRecordCount;
    const bool progress = InsertDetailRecordOptions.Contains(midro_ShowProgress);
    if (progress && QAction) QAction->Start(6573, total + 1, {});
    const auto stop = qScopeGuard([progress] {
        if (progress && QAction) QAction->Stop();
    });
    // The copies written, with the entries they join once the unit has succeeded.
    std::vector<std::pair<TQClass_DBData_DataType*, std::unique_ptr<TQClass_Record>>> written;
    // Counts downwards from the highest id of the block, one step per copy written.
    int nextID = 0;
    int done = 0;

    const auto insertCopy = [&](const TQClass_MeasurementDataType& AType, const TQClass_Record& ASource,
                                int AParentID, TQClass_DBData_DataType* AEntry) {
        // Works on a copy so that the loaded source record keeps its id, parent and object. A
        // negative parent id, used for the root, leaves the copied PARSMPID as it is. The new id
        // is returned because the details need it as their parent.
        auto copy = CreateRoot<TQClass_Record>();
        copy->AssignClass(&ASource);
        copy->SetValueInt(RecSMPID, nextID);
        if (AParentID >= 0) copy->SetValueInt(RecPARSMPID, AParentID);
        copy->SetValue(RecINVID, DestinationINVID);
        if (InsertDetailRecordOptions.Contains(midro_ClearGuid)) copy->SetValue(RecQUARVOGUID, QString());
        MesRecordAction(Database, AType, *copy, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        --nextID;
        const int id = copy->GetValueInt(RecSMPID);
        written.emplace_back(AEntry, std::move(copy));
        return id;
    };
    const std::function<void(const TQClass_MeasurementDataType&, int, const QString&)> insertDetails =
        [&](const TQClass_MeasurementDataType& AType, int ANewParentID, const QString& ASourceParentID) {
            for (TQClass_MeasurementDataType* sub : SubDataTypes(AType)) {
                const TComplexDataTypeRecords* item = ComplexDataTypeRecordReferences.FindDataType(sub->Descriptor());
                if (!item || !item->MesdataDataTypeReference || !HasPARSMPID(*item->MesdataDataTypeReference)) return;
                // The item holds the records of all parents of this type, so those of the current
                // one are picked by the old parent id. The recursion then passes both ids on: the
                // new one to write into the details and the old one to find them.
                for (const TQClass_Record* record : item->RecordReferences) {
                    if (record->GetValue(RecPARSMPID) != ASourceParentID) continue;
                    const int id = insertCopy(*sub, *record, ANewParentID, item->MesdataDataTypeReference);
                    if (progress && QAction) {
                        QAction->SetActionTxt(GetText(6573) + QStringLiteral("\r\n") +
                                              GetTextFmt(3293, {++done, total}));
                        QAction->SetPosition(done);
                    }
                    insertDetails(*sub, id, record->GetValue(RecSMPID));
                }
            }
        };

    const QString reg = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));
    connection.QDO_FreeIDWrite(reg, [&] {
        // Copies and counter are reset so that a second run of the unit would not list copies
        // twice.
        written.clear();
        done = 0;
        // One id per detail record and one for the root. With 100 free and three details the root
        // gets 103 and the details 102, 101 and 100. Without the root the start moves down to 102,
        // and the details hang on PostedRootSMPId, which must exist already. TotalRecordCount must
        // match the references, or the ids leave this block.
        nextID = connection.GetFreeID(reg, QStringLiteral("SMPID")) + total;
        if (OnFreeIDRead) OnFreeIDRead();
        if (InsertDetailRecordOptions.Contains(midro_WithoutRootRecord)) {
            --nextID;
            insertDetails(RootDataType, PostedRootSMPId, RootDataTypeRecord.GetValue(RecSMPID));
            return;
        }
        const int rootID = insertCopy(RootDataType, RootDataTypeRecord, -1,
                                      DBData_DataTypes()->FindMesdataDataType(RootDataType.Descriptor()));
        insertDetails(RootDataType, rootID, RootDataTypeRecord.GetValue(RecSMPID));
    });
    if (!InsertDetailRecordOptions.Contains(midro_AddToMesdataDataType)) return;
    // The root type may have no entry; its copy is then in the database but joins no loaded table.
    for (auto& [entry, copy] : written)
        if (entry) entry->LoadedDataTypeTable()->AddRecord(copy.get());
}

TQClass_Record* TQClass_DBData_Measurements::COMPLEX_GetMasterRecord(const TQClass_MeasurementDataType& ParentDataType,
                                                                     int MasterRecordKey) const {
    // Searches the loaded records only and reads nothing from the database, so a parent that is
    // not loaded gives none. The record belongs to the loaded table and is valid only until that
    // is unloaded.
    TQClass_DBData_DataType* entry = DBData_DataTypes()->FindMesdataDataType(ParentDataType.Descriptor());
    if (!entry) return nullptr;
    const TQClass_Table& loaded = *entry->LoadedDataTypeTable();
    for (int r = 0; r < loaded.RecordCount(); ++r)
        if (loaded.GetRecord(r)->GetValueInt(RecSMPID) == MasterRecordKey) return loaded.GetRecord(r);
    return nullptr;
}

QString TQClass_DBData_Measurements::COMPLEX_GetMasterRecordINVID(const TQClass_MeasurementDataType& DetailDataType,
                                                                  const TQClass_Record& DetailRecord) const {
    // Empty when the data type has no parent type as well as when the parent record is not loaded;
    // the caller cannot tell these apart by the result.
    const TQClass_MeasurementDataType* parent = DetailDataType.INFO_GetParentDataType();
    if (!parent) return QString();
    const TQClass_Record* master = COMPLEX_GetMasterRecord(*parent, DetailRecord.GetValueInt(RecPARSMPID));
    return master ? master->GetValue(RecINVID) : QString();
}

} // namespace quarvo
