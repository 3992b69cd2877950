// The object types of a project database: read from SYS_LOCTYPES, SYS_LOCTABS, SYS_LOCTABTY and SYS_LOCSTRS into the
// database's definitions when it opens, registered by writing their rows, and kept current row by row.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>

namespace quarvo {

namespace {

// The read commands of the load, in this order.
enum TLoadTable { ltLOCTYPES, ltLOCTABTY, ltLOCTABS, ltLOCSTRS, ltCount };

// Indexed by TLoadTable, so names, orders and enum must keep the same sequence.
// OBJECTTYPE_WriteStructures has its own array in a different order.
const char* const LoadTableNames[ltCount] = {"LOCTYPES", "LOCTABTY", "LOCTABS", "LOCSTRS"};
// An empty text means no ORDER BY. The field rows need theirs, because each structure receives its
// fields in the order in which the rows were read.
const char* const LoadTableOrders[ltCount] = {"GEN_NAME", "", "", "TAB_DESC,FIELD_CNT"};

// Upper case makes descriptors match without regard to case, both when loading and when looking
// for structures already present.
QString Key(const QString& AText) {
    return AText.toUpper();
}

// Empty or non-numeric text becomes 0. Parsing with 64 bits lets 4294967295 through, which would
// overflow a signed 32-bit parse; the cast then keeps the low 32 bits.
quint32 Word32(const QString& AText) {
    return quint32(StrToInt64Def(Trim(AText), 0));
}

// The distinct values of one column checked against another: the first value the other column lacks raises AText
// with the table holding it first.
void CheckRelation(const TQDO_DF_ReadCommandSet2& ASet, int ACmd1, int AFld1, int ACmd2, int AFld2, quint16 AText) {
    QString entry;
    // Results 1 and 2 raise the same text with the table names swapped; any other result passes.
    switch (ASet.TestRelation(ACmd1, AFld1, ACmd2, AFld2, entry)) {
    case 1:
        throw EQuarvoError::CreateResFmt(AText, {QLatin1String(LoadTableNames[ACmd1]),
                                                 QLatin1String(LoadTableNames[ACmd2])});
    case 2:
        throw EQuarvoError::CreateResFmt(AText, {QLatin1String(LoadTableNames[ACmd2]),
                                                 QLatin1String(LoadTableNames[ACmd1])});
    default:
        break;
    }
}

// The definitions with PRJ_ID in front of every core structure and the numeric fields without the negative-allowed
// flag, as the rows store them; restored on every exit path.
class TRowFormGuard {
public:
    // Changes the caller's definitions in place, so they must not yet have PRJ_ID in front, and
    // nothing that expects the in-memory form may use them while the guard lives.
    explicit TRowFormGuard(TQClass_ObjectTypeDefinitions& ADefinitions) : FDefinitions(ADefinitions) {
        FDefinitions.AddFieldPrjID();
        FDefinitions.SetIsNegativeAllowedFlag(false);
    }
    ~TRowFormGuard() {
        // The flag is set to true, not to a remembered value, so the guard suits definitions that
        // had it set before.
        FDefinitions.RemoveFieldPrjID();
        FDefinitions.SetIsNegativeAllowedFlag(true);
    }
    // A copy would run the destructor a second time and remove PRJ_ID twice.
    TRowFormGuard(const TRowFormGuard&) = delete;
    TRowFormGuard& operator=(const TRowFormGuard&) = delete;

private:
    TQClass_ObjectTypeDefinitions& FDefinitions;
};

// The progress action of a write, stopped on every exit path.
class TProgressAction {
public:
    explicit TProgressAction(quint16 ACaption, int AMax) {
        // Without a progress action the write goes on silently; FStarted makes sure that Stop is
        // called just for a Start that took place.
        if (!QAction) return;
        QAction->Start(ACaption, AMax);
        FStarted = true;
    }
    ~TProgressAction() {
        if (FStarted && QAction) QAction->Stop();
    }
    TProgressAction(const TProgressAction&) = delete;
    TProgressAction& operator=(const TProgressAction&) = delete;

private:
    bool FStarted = false;
};

// The field-row columns of a field: TAB_DESC, the field's columns, FIELD_CNT as given.
void SetFieldRow(const TQClass_FieldDef& AField, const QString& ATableDesc, int AFieldCnt, TQDO_DF_DataRecord& ARow) {
    // Must come before the next line, which replaces the value in column 5 with the given count.
    AField.GetDFRecordLocStrs(ATableDesc, ARow);
    ARow.SetIntValue(5, AFieldCnt);
}

// The row of a core table structure: TAB_DESC, TAB_NAME, TAB_TYPE, TAB_OPT, TAB_TRC, INV_TYPE.
void SetStructureRow(const TQClass_TableStructure& AStructure, TQDO_DF_DataRecord& ARow) {
    // Columns are addressed by position, so these indexes have to follow the field order of the
    // LOCTABTY structure.
    const TQClass_TableDescription& description = *AStructure.GetDescription();
    ARow.SetStringValue(0, AStructure.GetStructureDescriptor());
    ARow.SetStringValue(1, description.DisplayNameCLDefault());
    ARow.SetStringValue(2, QString::number(description.Tab_Type()));
    ARow.SetStringValue(3, QString::number(description.Tab_Opt()));
    ARow.SetStringValue(4, QString::number(description.Tab_Language()));
    ARow.SetStringValue(5, description.Tab_InvestigationType());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Loading

void TQClass_Database::OBJECTTYPE_LoadObjectTypes() {
    OBJECTTYPE_LoadSystemData(Connection().QDO_GetPrefixTabName(QStringLiteral("SYS_")), false);
    ObjectTypeDefinitions()->AddSystemObjectTypeParameters();
}

// Adds to the definitions without clearing them, which is why OBJECTTYPE_Register resets them
// before it loads again. ACallFromLTPCreator keeps PRJ_ID in the loaded structures; otherwise it
// is removed at the end.
void TQClass_Database::OBJECTTYPE_LoadSystemData(const QString& APrefix, bool ACallFromLTPCreator) {
    TQDOBASDatabase& connection = Connection();
    TQClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
    try {
        // Declared before the command set because the commands hold raw pointers to these tables;
        // destruction in reverse order lets the commands go first.
        std::unique_ptr<TQClass_Table> tables[ltCount];
        TQDO_DF_ReadCommandSet2 set;
        for (int i = 0; i < ltCount; ++i) {
            const QString name = QLatin1String(LoadTableNames[i]);
            tables[i] = CreateRoot<TQClass_Table>();
            if (!TABLE_SetStructureFromDatabaseStructure(name, *tables[i]))
                throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBNOSTRUCTURE ") + name);
            auto command = std::make_unique<TQDO_DF_ReadCommand2>();
            command->SQLCmd = QStringLiteral("SELECT * FROM ") + connection.QDO_GetSchemaTabName(APrefix + name);
            if (*LoadTableOrders[i]) command->SQLCmd += QStringLiteral(" ORDER BY ") + QLatin1String(LoadTableOrders[i]);
            command->RecIDField = -1;
            // The column count comes from the structure registered for the table, not from the
            // result of the SELECT.
            command->ReadColumns = tables[i]->TableStructure()->GetFieldDefs()->Count();
            command->FTable = tables[i].get();
            // Commands are added in TLoadTable order, so that the enum values also serve as
            // command numbers in the checks below.
            set.CommandSet.Add(std::move(command));
        }
        connection.QDO_ReadCommandSet2(set);

        const TQClass_Table& types = *tables[ltLOCTYPES];
        const TQClass_Table& structures = *tables[ltLOCTABTY];
        const TQClass_Table& links = *tables[ltLOCTABS];
        const TQClass_Table& fields = *tables[ltLOCSTRS];
        const auto column = [](const TQClass_Table& ATable, const char* AName) {
            return ATable.TableStructure()->GetFieldDefs()->FindFieldIndex(QLatin1String(AName));
        };
        const int typeDesc = column(types, "GEN_DESC");
        const int structureDesc = column(structures, "TAB_DESC");
        const int linkType = column(links, "GEN_DESC");
        const int linkTable = column(links, "TAB_DESC");
        const int fieldTable = column(fields, "TAB_DESC");

        // The checks run before the first definition is built, so an inconsistency they raise
        // leaves the definitions as they were.
        set.CheckUniqueEntries(ltLOCTYPES, typeDesc, connection.QDO_GetSchemaTabName(APrefix + QStringLiteral("LOCTYPES")),
                               QStringLiteral("GEN_DESC"));
        set.CheckUniqueEntries(ltLOCTABTY, structureDesc,
                               connection.QDO_GetSchemaTabName(APrefix + QStringLiteral("LOCTABTY")),
                               QStringLiteral("TAB_DESC"));
        CheckRelation(set, ltLOCTABS, linkType, ltLOCTYPES, typeDesc, 1905);
        CheckRelation(set, ltLOCTABTY, structureDesc, ltLOCTABS, linkTable, 1906);
        CheckRelation(set, ltLOCTABTY, structureDesc, ltLOCSTRS, fieldTable, 1906);

        // The rows of the link and field tables by their key, in read order.
        QHash<QString, QList<int>> linkRows;
        // Grouping row numbers once avoids a scan of the whole table for each type. Rows 0
        // "POINT", 1 "LINE" and 2 "point" give POINT the list 0, 2 and LINE the list 1.
        for (int row = 0; row < links.RecordCount(); ++row)
            linkRows[Key(links.GetRecord(row)->GetValue(linkType))] << row;
        QHash<QString, QList<int>> fieldRows;
        for (int row = 0; row < fields.RecordCount(); ++row)
            fieldRows[Key(fields.GetRecord(row)->GetValue(fieldTable))] << row;

        // A negative index means that LOCTYPES has no version column in this database; the types
        // are then loaded without a version.
        const int versionField = LOCTYPESField_GENVERS();
        for (int row = 0; row < types.RecordCount(); ++row) {
            const TQClass_Record& record = *types.GetRecord(row);
            auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
            type->SetDescriptor(record.GetValue(typeDesc));
            type->DisplayName_LocalizeStrings()->SetupNew(record.GetValue(QStringLiteral("GEN_NAME")));
            type->SetOptions(Word32(record.GetValue(QStringLiteral("GEN_OPT"))));
            if (versionField >= 0) type->PrepareVersionStrFromDB(record.GetValue(versionField));
            // A type without link rows gets an empty list here and so no core tables, with no
            // error at this point.
            for (int link : linkRows.value(Key(type->Descriptor()))) {
                const QString table = links.GetRecord(link)->GetValue(linkTable);
                // A link row with a blank table name stops the load with a message naming the
                // type, before the blank name can enter the type's table list.
                if (Trim(table).isEmpty()) throw EQuarvoError::CreateResFmt(1886, {type->Descriptor()});
                type->CoreTableNames()->AddString(table);
            }
        }

        for (int row = 0; row < structures.RecordCount(); ++row) {
            const TQClass_Record& record = *structures.GetRecord(row);
            TQClass_TableStructure* structure = definitions.AddCoreTableStructure(record.GetValue(structureDesc));
            TQClass_TableDescription& description = *structure->GetDescription();
            description.DisplayName_LocalizeStrings()->SetupNew(record.GetValue(QStringLiteral("TAB_NAME")));
            // The cast keeps the low 16 bits, so a stored 65537 would become 1. TAB_OPT below
            // keeps its full 32 bits.
            description.SetTab_Type(quint16(Word32(record.GetValue(QStringLiteral("TAB_TYPE")))));
            description.SetTab_Opt(Word32(record.GetValue(QStringLiteral("TAB_OPT"))));
            description.SetTab_Language(quint16(Word32(record.GetValue(QStringLiteral("TAB_TRC")))));
            description.SetTab_InvestigationType(record.GetValue(QStringLiteral("INV_TYPE")));
            // The inner handler adds the structure and the field table to the message; the outer
            // one then adds the general load error, so the user sees which structure failed.
            try {
                TQClass_FieldDefs& fieldDefs = *structure->GetFieldDefs();
                // The fields are added in FIELD_CNT order, as the query sorted them, and the key
                // matches a TAB_DESC written in different case.
                for (int field : fieldRows.value(Key(structure->GetStructureDescriptor())))
                    fieldDefs.AddClassToCollection<TQClass_FieldDef>()->SetFromRecord(*fields.GetRecord(field));
            } catch (const std::exception& E) {
                ReRaiseWithMessageRes(E, 2, 1901,
                                      {structure->GetStructureDescriptor(), APrefix + QStringLiteral("LOCSTRS")},
                                      TQuarvoErrorCategorie::EC_DataStructureError, -1);
            }
        }

        // The rows carry PRJ_ID as the first field of a structure, while the definitions in memory
        // go without it. Removing it first means that the structure check sees the in-memory form.
        if (!ACallFromLTPCreator) definitions.RemoveFieldPrjID();
        definitions.CheckObjectTypeStructures();
        // The rows store numeric fields without this flag, so it has to be set again after each
        // load.
        definitions.SetIsNegativeAllowedFlag(true);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 1, 1907, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Registering

bool TQClass_Database::OBJECTTYPE_IsRegistered(const QString& AObjectTypeDesc) {
    // Asks the database itself, not the loaded definitions; OBJECTTYPE_Register relies on that
    // difference to tell a type that needs a reload from one that needs its rows written.
    TQDOBASDatabase& connection = Connection();
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_LOCTYPES")),
                                     QStringLiteral("GEN_DESC"),
                                     QDO_ClauseWithValue({}, QStringLiteral("GEN_DESC = %1"), AObjectTypeDesc)) > 0;
}

// Returns true when this call brought the type into the definitions, by a reload or by writing its
// rows, and false when it was already there or the name is empty. Dictionaries are loaded for an
// already known type too, unless the options switch that off.
bool TQClass_Database::OBJECTTYPE_Register(const QString& AObjectTypeDesc, const TQClass_ObjectTypeDefinitions* ASource,
                                           TObjectTypeRegisterOptions AOptions, const TStringList* ALoadTables,
                                           const TStringList* ASkipTables) {
    if (AObjectTypeDesc.isEmpty()) return false;
    TQClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
    definitions.CheckInstallObjectType(AObjectTypeDesc);
    bool result = false;
    if (!definitions.HasObjectType(AObjectTypeDesc, false)) {
        result = true;
        try {
            // The rows exist but the definitions lack the type, for instance because another
            // connection registered it after this one had loaded. Everything is reset first, since
            // loading on top would add the known types a second time.
            if (OBJECTTYPE_IsRegistered(AObjectTypeDesc)) {
                definitions.ResetProperties();
                OBJECTTYPE_LoadObjectTypes();
            } else if (AOptions.Contains(TObjectTypeRegisterOption::otrop_MustExist)) {
                throw EQuarvoError::CreateResFmt(1911, {AObjectTypeDesc});
            } else {
                // A working copy is needed because OBJECTTYPE_WriteStructures changes its
                // definitions while it runs, and ASource is const.
                auto source = CreateRoot<TQClass_ObjectTypeDefinitions>();
                if (ASource) {
                    source->AssignClass(ASource);
                    source->CheckStructureUpdate();
                } else if (QuarvoObjectTypeDefinitions) {
                    source->AssignClass(QuarvoObjectTypeDefinitions);
                }
                // This also catches the case where neither ASource nor the global definitions
                // exist: the copy is then empty and the type is not found.
                if (!source->HasObjectType(AObjectTypeDesc, false))
                    throw EQuarvoError::CreateResFmt(1928, {AObjectTypeDesc});
                // The rows are written before the definitions in memory change. If the write
                // raises, the definitions do not list a type that the database lacks.
                OBJECTTYPE_WriteStructures(AObjectTypeDesc, *source);
                definitions.AddObjectType(*source, AObjectTypeDesc, false, false);
                definitions.AddSystemObjectTypeParameters();
                // Only now does the object type have its investigation types in this database.
                MEASUREMENTS_AddObjectTypeSystemDataTypes(AObjectTypeDesc);
            }
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 2, 2010, {AObjectTypeDesc}, TQuarvoErrorCategorie::EC_DataStructureError, -1);
        }
    }
    if (AOptions.Contains(TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries)) return result;
    TDictionaryLoadOptions options;
    if (AOptions.Contains(TObjectTypeRegisterOption::otrop_LoadTabsDictionaries))
        options = TDictionaryLoadOptions{TDictionaryLoadOption::dilopt_LoadTabsDictionaries};
    // Outside the try block, so a failure while loading dictionaries is not reported as a failed
    // registration.
    DICTIONARY_LoadObjectTypeDictionaries(AObjectTypeDesc, options, ALoadTables, ASkipTables);
    return result;
}

void TQClass_Database::OBJECTTYPE_WriteStructures(const QString& AObjectTypeDesc,
                                                  TQClass_ObjectTypeDefinitions& ADefinitions) {
    const TQClass_ObjectType* type = ADefinitions.FindObjectType(AObjectTypeDesc, false);
    // An unknown type returns quietly; OBJECTTYPE_Register has already checked that the source
    // contains it.
    if (!type) return;
    TQDOBASDatabase& connection = Connection();
    {
        // Built outside the try block, and its scope ends with the enclosing braces: the field
        // rows are written with PRJ_ID, and the caller gets the definitions back without it.
        TRowFormGuard rowForm(ADefinitions);
        try {
            TStringList present;
            // Object types can share core tables. The descriptors already stored are read so that
            // a shared structure gets a new link row but no second structure row or field rows.
            connection.ReadFieldValues(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_LOCTABTY")),
                                       QStringLiteral("TAB_DESC"), {}, false, present);
            QSet<QString> known;
            for (const QString& descriptor : present) known.insert(Key(Trim(descriptor)));

            TProgressAction progress(1915, 1);
            TQDO_DF_ExecuteCommandSet set;
            TQDO_DF_ExecuteCommand* commands[ltCount] = {};
            // The positions used below are 0 types, 1 links, 2 structures and 3 fields. TLoadTable
            // has links and structures the other way round, so its values must not index commands.
            const char* const tables[ltCount] = {"LOCTYPES", "LOCTABS", "LOCTABTY", "LOCSTRS"};
            for (int i = 0; i < ltCount; ++i) {
                const TQClass_TableStructure* structure =
                    DatabaseStructures()->TableStructureByDescriptor(QLatin1String(tables[i]));
                if (!structure)
                    throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBNOSTRUCTURE ") + QLatin1String(tables[i]));
                const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
                // The command set keeps the command; commands[i] is a plain pointer for filling in
                // rows before execution.
                commands[i] = connection.IDCMD_RecordActionCommand(
                    TExeCmdAction::tecmd_insert, nullptr, set,
                    connection.QDO_GetPrefixTabName(QStringLiteral("SYS_") + QLatin1String(tables[i])),
                    fields.FieldDef(0)->Field_Name(), fields, -1, false);
            }

            TQDO_DF_DataRecord& typeRow = *commands[0]->AppendRecord();
            typeRow.SetStringValue(0, type->Descriptor());
            typeRow.SetStringValue(1, type->DisplayNameCLDefault());
            typeRow.SetStringValue(2, QString::number(type->Options()));
            // Column numbers follow the LOCTYPES structure, and the version is left out where the
            // database has no such column.
            if (LOCTYPESField_GENVERS() >= 0) typeRow.SetStringValue(LOCTYPESField_GENVERS(), type->VersionStr());

            bool anyNew = false;
            // For a type with the stored table T1 and the new table T2, this yields two link rows,
            // one structure row for T2, and field rows for T2 alone.
            for (TQClass_TableStructure* structure : ADefinitions.ObjectTypeCoreStructures(AObjectTypeDesc, -1)) {
                const QString descriptor = structure->GetStructureDescriptor();
                TQDO_DF_DataRecord& linkRow = *commands[1]->AppendRecord();
                linkRow.SetStringValue(0, type->Descriptor());
                linkRow.SetStringValue(1, descriptor);
                if (known.contains(Key(descriptor))) continue;
                // Recorded at once, so a descriptor that came up again in this loop would not get
                // its structure written twice.
                known.insert(Key(descriptor));
                anyNew = true;
                SetStructureRow(*structure, *commands[2]->AppendRecord());
                const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
                for (int f = 0; f < fields.Count(); ++f) {
                    const TQClass_FieldDef& field = *fields.FieldDef(f);
                    SetFieldRow(field, descriptor, field.Field_Cnt(), *commands[3]->AppendRecord());
                }
            }
            if (!anyNew) {
                // With no new structure, commands 2 and 3 hold no rows and are dropped before
                // execution. The higher index goes first, so that its removal cannot shift the
                // other.
                set.CommandSet.AtFree(3);
                set.CommandSet.AtFree(2);
            }
            // All rows collected above are sent in this single call, after the loop has finished
            // without an error.
            connection.QDO_ExecuteCommandSet(set);
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 2, 1909, {AObjectTypeDesc}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Row operations of the structure update

void TQClass_Database::OBJECTTYPE_LOCSTRS(TExeCmdAction AAction, const TQClass_TableStructure& AStructure) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_LOCSTRS"));
    const QString descriptor = AStructure.GetStructureDescriptor();
    // Works on a copy because the rows need PRJ_ID in front and the flag cleared, while AStructure
    // must keep its in-memory form. This is the same row form that TRowFormGuard sets up for whole
    // definitions.
    auto copy = CreateRoot<TQClass_FieldDefs>();
    copy->AssignClass(AStructure.GetFieldDefs());
    copy->AddFieldPrjID();
    copy->SetIsNegativeAllowedFlag(false);
    // Equality, not LIKE: a "_" in the descriptor must not take the field rows of another structure with it.
    if (AAction == TExeCmdAction::tecmd_update || AAction == TExeCmdAction::tecmd_delete)
        connection.DeleteTableData(table, QDO_ClauseWithValue({}, QStringLiteral("TAB_DESC = %1"), descriptor));
    // An update is a delete followed by an insert, so it passes both conditions; a delete ends
    // here, and an insert skips the delete above.
    if (AAction != TExeCmdAction::tecmd_insert && AAction != TExeCmdAction::tecmd_update) return;
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("LOCSTRS"));
    if (copy->Count() == 0 || !structure) return;
    TQDO_DF_ExecuteCommandSet set;
    TQDO_DF_ExecuteCommand* command =
        connection.IDCMD_RecordActionCommand(TExeCmdAction::tecmd_insert, nullptr, set, table,
                                             QStringLiteral("TAB_DESC"), *structure->GetFieldDefs(), -1, false);
    for (int f = 0; f < copy->Count(); ++f) copy->FieldDef(f)->GetDFRecordLocStrs(descriptor, *command->AppendRecord());
    connection.QDO_ExecuteCommandSet(set);
}

// Writes the field as handed in. Unlike OBJECTTYPE_LOCSTRS it neither adds PRJ_ID nor clears the
// negative-allowed flag, so the caller has to supply the field in the form the row should have.
void TQClass_Database::OBJECTTYPE_InsertLOCSTRS(const QString& ATableDesc, const TQClass_FieldDef& AFieldDef) {
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("LOCSTRS"));
    // Without a registered LOCSTRS structure there are no columns to build the command from, and
    // the call returns without writing.
    if (!structure) return;
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_LOCSTRS"));
    try {
        TQDO_DF_ExecuteCommandSet set;
        TQDO_DF_ExecuteCommand* command =
            connection.IDCMD_RecordActionCommand(TExeCmdAction::tecmd_insert, nullptr, set, table,
                                                 QStringLiteral("TAB_DESC"), *structure->GetFieldDefs(), -1, false);
        AFieldDef.GetDFRecordLocStrs(ATableDesc, *command->AppendRecord());
        connection.QDO_ExecuteCommandSet(set);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 5247, {AFieldDef.Field_Name(), table}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

namespace {

// Inserts one row into the system table SYS_ + ADescriptor when its structure is registered; a failure raises
// with the line 5247 naming the structure and the unprefixed table.
void InsertSystemRow(TQClass_Database& ADatabase, const QString& ADescriptor,
                     const std::function<void(TQDO_DF_DataRecord&)>& AFill) {
    const TQClass_TableStructure* structure = ADatabase.DatabaseStructures()->TableStructureByDescriptor(ADescriptor);
    if (!structure) return;
    TQDOBASDatabase& connection = ADatabase.Connection();
    // The unprefixed name serves the error message; the command below uses the prefixed one.
    const QString table = QStringLiteral("SYS_") + ADescriptor;
    try {
        TQDO_DF_ExecuteCommandSet set;
        const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        TQDO_DF_ExecuteCommand* command =
            connection.IDCMD_RecordActionCommand(TExeCmdAction::tecmd_insert, nullptr, set,
                                                 connection.QDO_GetPrefixTabName(table),
                                                 fields.FieldDef(0)->Field_Name(), fields, -1, false);
        // AFill runs here, before this function returns, so callers may pass lambdas that capture
        // their arguments by reference.
        AFill(*command->AppendRecord());
        connection.QDO_ExecuteCommandSet(set);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 5247, {ADescriptor, table}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

} // namespace

void TQClass_Database::OBJECTTYPE_LOCTABTY(TExeCmdAction AAction, const TQClass_TableStructure& AStructure) {
    TQDOBASDatabase& connection = Connection();
    // An update deletes the old row first. Leaving it would give two rows with the same TAB_DESC,
    // a column that the load checks for unique entries.
    if (AAction == TExeCmdAction::tecmd_update || AAction == TExeCmdAction::tecmd_delete)
        connection.DeleteTableData(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_LOCTABTY")),
                                   QDO_ClauseWithValue({}, QStringLiteral("TAB_DESC = %1"),
                                                       AStructure.GetStructureDescriptor()));
    if (AAction != TExeCmdAction::tecmd_insert && AAction != TExeCmdAction::tecmd_update) return;
    InsertSystemRow(*this, QStringLiteral("LOCTABTY"),
                    [&](TQDO_DF_DataRecord& ARow) { SetStructureRow(AStructure, ARow); });
}

// Does not look for an existing link. The type needs its row in LOCTYPES and the table its rows in
// LOCTABTY and LOCSTRS by the next load, because the relation checks there compare these tables.
void TQClass_Database::OBJECTTYPE_InsertLOCTABS(const QString& AObjectTypeDesc, const QString& ATableDesc) {
    InsertSystemRow(*this, QStringLiteral("LOCTABS"), [&](TQDO_DF_DataRecord& ARow) {
        ARow.SetStringValue(0, AObjectTypeDesc);
        ARow.SetStringValue(1, ATableDesc);
    });
}

void TQClass_Database::OBJECTTYPE_UpdateLOCTYPES(const QString& AObjectTypeDesc, quint32 AOptions,
                                                 const QString& AVersionStr, const QString& AName) {
    TQDOBASDatabase& connection = Connection();
    const QString table =
        connection.QDO_GetSchemaTabName(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_LOCTYPES")));
    // The options are widened to 64 bits so that a set top bit stays positive: 2147483648 is bound
    // as that number, not as a negative one.
    TQDO_SQLClause statement =
        QDO_SQLText(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET GEN_OPT = :W0"), {qint64(AOptions)});
    // AName is written together with the version; with an empty version the stored name stays
    // unchanged and AName is ignored.
    if (!AVersionStr.isEmpty()) {
        QDO_SQLTextOf(statement) += QStringLiteral(", GEN_VERS = :W1, GEN_NAME = :W2");
        QDO_SQLValuesOf(statement) << AVersionStr << AName;
    }
    // The marker number is the count of values bound so far, 3 with a version and 1 without. It
    // must therefore be built before the descriptor is appended as the next value.
    QDO_SQLTextOf(statement) += QStringLiteral(" WHERE GEN_DESC = ") + QDO_ClauseMarker(int(statement.Values().size()));
    QDO_SQLValuesOf(statement) << AObjectTypeDesc;
    connection.QDO_ExecuteBound(statement);
}

void TQClass_Database::OBJECTTYPE_UpdateLOCREG(const QString& AINVID, quint32 AOptions) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetSchemaTabName(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")));
    // Sets the options of the one object given by its inventory id, not of its type; if no row has
    // that INVID, the statement changes nothing.
    connection.QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET OPT_PARAM = :W0 WHERE INVID = :W1"),
                    {qint64(AOptions), AINVID}));
}

void TQClass_Database::OBJECTTYPE_GetObjectTypes(TStringList& AList, const QString& APrjID) {
    // Takes the types from the object register instead of the definitions, so a registered type
    // that no object uses is not listed.
    SQL_GetValueList(APrjID, QStringLiteral("LOC_"), QStringLiteral("LOCREG.LOCTYPE"), {}, true, AList);
}

} // namespace quarvo
