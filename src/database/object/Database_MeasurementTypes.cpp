// The measurement tables of TQClass_Database: the two tables of a data type in the single-table layout and the three
// of the large data model, created, checked, dropped and counted.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <span>

namespace quarvo {

namespace {

// The structure type of the measurement tables of a data type.
constexpr int MeasurementTableType = 17;

// One table of a data type: the suffix of its names, the kind of its field list and its combination index.
struct TDataTypeTable {
    // Appended to the data type's descriptor, it gives the structure descriptor; with "MES_" in
    // front of that, the logical table name.
    const char* Suffix;
    TDataTypeTableType Kind;
    // Column names separated by commas; an empty text where the table has no such index.
    const char* CombinationIndex;
};

// TAB01 must stay at index 0: the methods that add, drop, test or copy parameter columns address
// it as SingleTableLayout[0].
constexpr TDataTypeTable SingleTableLayout[] = {
    {"TAB01", TDataTypeTableType::dttt_tab01, "INVID,SMPDATE"},
    {"TAB02", TDataTypeTableType::dttt_val, ""},
};
// In this layout a value is a row marked by PARAM_DESC, not a column, so a new parameter needs no
// change to the tables.
constexpr TDataTypeTable LargeDataModel[] = {
    {"VAL01", TDataTypeTableType::dttt_val, ""},
    {"TXT01", TDataTypeTableType::dttt_txt, ""},
    {"DAT01", TDataTypeTableType::dttt_dat, ""},
};

// The layout is asked anew on each call. After TABLE_SetLDM the same data type therefore answers
// with the other tables, and names worked out before that call no longer fit. The span points to
// constants and stays valid.
std::span<const TDataTypeTable> DataTypeTables(const TQClass_MeasurementDataType& ADataType) {
    if (ADataType.Option_SDM()) return SingleTableLayout;
    return LargeDataModel;
}

// For the descriptor "ABC" and the suffix "VAL01" this is "ABCVAL01", the key under which
// DatabaseStructures holds the table.
QString StructureDescriptor(const TQClass_MeasurementDataType& ADataType, const TDataTypeTable& ATable) {
    return ADataType.Descriptor() + QLatin1String(ATable.Suffix);
}

// Gives "MES_ABCVAL01" for the same table. This is not yet the name in the database:
// QDO_GetPrefixTabName or QDO_GetSchemaPrefixTabName must be applied before it goes into a
// statement.
QString LogicalTableName(const TQClass_MeasurementDataType& ADataType, const TDataTypeTable& ATable) {
    return QStringLiteral("MES_") + StructureDescriptor(ADataType, ATable);
}

TCheckTableOptions CheckOptions(const TDataTypeTable& ATable) {
    if (ATable.Kind == TDataTypeTableType::dttt_tab01) return {TCheckTableOption::ctopt_AllowAlternateOrder};
    return {TCheckTableOption::ctopt_ExpandStructure, TCheckTableOption::ctopt_AllowAlternateOrder};
}

// A measurement table structure of the data type, its fields those of the table kind.
std::unique_ptr<TQClass_TableStructure> BuildStructure(const TQClass_MeasurementDataType& ADataType,
                                                       const TDataTypeTable& ATable) {
    // Built in memory only: neither the database nor the registered structures are touched. The
    // caller owns the result.
    auto structure = CreateRoot<TQClass_TableStructure>();
    structure->GetDescription()->SetTab_Type(MeasurementTableType);
    structure->GetDescription()->SetTab_Desc(StructureDescriptor(ADataType, ATable));
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(ATable.Kind, *structure->GetFieldDefs());
    return structure;
}

// Runs a step of an undo; its error is dropped when another error is already on its way.
template <typename F> void UndoStep(bool AIgnoreErrors, F AStep) {
    // With AIgnoreErrors the step cannot replace the error being handled, and the undo steps after
    // it still run. Only exceptions derived from std::exception are dropped; others pass through.
    if (!AIgnoreErrors) {
        AStep();
        return;
    }
    try {
        AStep();
    } catch (const std::exception&) {
    }
}

} // namespace

// Creates the tables of the data type's layout in one DDL command set and registers their
// structures afterwards. If the set fails, the exception leaves before anything has been
// registered.
void TQClass_Database::MEASUREMENTS_CreateDataTypeTables(const TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
    // The structures are held by pointer, so the references handed to the commands stay valid
    // while the vector grows. The command pointers are used again after execution, so the set must
    // live until the end of the method.
    std::vector<std::unique_ptr<TQClass_TableStructure>> structures;
    std::vector<TQDO_DF_DDLCommand*> commands;
    TQDO_DF_DDLCommandSet set;
    for (const TDataTypeTable& table : DataTypeTables(DataType)) {
        structures.push_back(BuildStructure(DataType, table));
        commands.push_back(connection.AddDDLCommand(set, TDDLAction::tddl_Create, LogicalTableName(DataType, table),
                                                    *structures.back(), {TCheckTableOption::ctopt_RaiseException},
                                                    nullptr, QLatin1String(table.CombinationIndex)));
    }
    connection.QDO_DDLCommandSet(set);
    // Both lists were filled in the same pass, so index i means the same table in each.
    for (size_t i = 0; i < structures.size(); ++i)
        DatabaseStructures()->AddDatabaseStructure(structures[i].get(), commands[i]->TabDef, false);
}

// Checks the tables of the data type against the database, creates those that are missing and
// registers the result. If a single table is still unchecked, all tables of the data type go
// through the check again.
void TQClass_Database::MEASUREMENTS_CheckDataTypeStructures(const TQClass_MeasurementDataType& DataType) {
    TQClass_TableStructures& registered = *DatabaseStructures();
    const std::span<const TDataTypeTable> tables = DataTypeTables(DataType);
    bool allChecked = true;
    for (const TDataTypeTable& table : tables)
        allChecked = allChecked && registered.StructureChecked(StructureDescriptor(DataType, table));
    if (allChecked) return;

    TQDOBASDatabase& connection = Connection();
    for (const TDataTypeTable& table : tables) {
        std::unique_ptr<TQClass_TableStructure> structure = BuildStructure(DataType, table);
        TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        const QString logicalName = LogicalTableName(DataType, table);
        try {
            connection.CheckDatabaseTablePrefix(logicalName, TDDLAction::tddl_CheckOrCreate, fields,
                                                CheckOptions(table), QLatin1String(table.CombinationIndex));
        } catch (const std::exception&) {
            // Tables of older databases may lack the comment column: they are checked once more without it.
            if (fields.FindFieldIndex(QStringLiteral("MESCOMMENT")) < 0) throw;
            // The list belongs to the structure itself, so the copy registered below lacks the
            // column too and matches the table as it is. The second attempt also does without the
            // combination index; if it fails as well, its error goes to the caller.
            fields.RemoveField(QStringLiteral("MESCOMMENT"));
            connection.CheckDatabaseTablePrefix(logicalName, TDDLAction::tddl_CheckOrCreate, fields,
                                                CheckOptions(table), QString());
        }
        structure->StructurePhysicalChecked = true;
        // The old entry goes first, so that the descriptor does not stand twice in the collection.
        // The collection then gets its own copy, as the local structure ends with this pass.
        registered.DeleteTableStructure(structure->GetStructureDescriptor());
        registered.AddClassCopyToCollection(structure.get());
    }
    // A pass of its own: no table is flagged before every table of the data type has come through
    // the check. A structure that cannot be flagged although it was just registered is an internal
    // error.
    for (const TDataTypeTable& table : tables)
        if (!registered.SetStructureFlag(StructureDescriptor(DataType, table)))
            throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20120130"));
}

// Drops table by table and forgets each structure right after its table. If a drop throws, that
// structure stays registered and the tables before it are already gone.
void TQClass_Database::MEASUREMENTS_DeleteDataTypeTables(const TQClass_MeasurementDataType& DataType) {
    for (const TDataTypeTable& table : DataTypeTables(DataType)) {
        TABLE_DropInDB(Connection().QDO_GetPrefixTabName(LogicalTableName(DataType, table)));
        DatabaseStructures()->DeleteTableStructure(StructureDescriptor(DataType, table));
    }
}

QString TQClass_Database::MEASUREMENTS_GetParameterTableName(const TQClass_MeasurementDataType& DataType,
                                                             const TQClass_FieldDef& AFieldDef) {
    // In the single-table layout every parameter is a column of TAB01, whatever its type. In the
    // large data model only the first letter of the type counts: "N10" leads to VAL01, "c" to
    // TXT01, and anything but N, C or M, an empty type included, to DAT01.
    QString suffix = QStringLiteral("TAB01");
    if (!DataType.Option_SDM()) {
        const QString letter = AFieldDef.Field_Type().left(1).toUpper();
        if (letter == QLatin1String("N"))
            suffix = QStringLiteral("VAL01");
        else if (letter == QLatin1String("C") || letter == QLatin1String("M"))
            suffix = QStringLiteral("TXT01");
        else
            suffix = QStringLiteral("DAT01");
    }
    return Connection().QDO_GetPrefixTabName(QStringLiteral("MES_") + DataType.Descriptor() + suffix);
}

// Asks the table SYS_DATTYPES and not the description in memory, so the answer can differ from a
// search in FMeasurementDescription.
bool TQClass_Database::MEASUREMENTS_DataTypeExist(const QString& DataTypeDesc) {
    TQDOBASDatabase& connection = Connection();
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_DATTYPES")),
                                     QStringLiteral("DAT_TYPE"),
                                     QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataTypeDesc)) > 0;
}

// A value means something different in each layout: a TAB01 row whose column is not null, or a row
// of the value table that carries the parameter's PARAM_DESC. A field the data type does not have
// counts as 0, without an error.
int TQClass_Database::MEASUREMENTS_CountFieldValues(const TQClass_MeasurementDataType& DataType,
                                                    const QString& FieldName) {
    const TQClass_FieldDef* field = DataType.MESPARAM_DATTYPE_FindFieldDef(FieldName);
    if (!field) return 0;
    const QString table = MEASUREMENTS_GetParameterTableName(DataType, *field);
    if (DataType.Option_SDM()) {
        const QString column = field->Field_Name();
        // A column name cannot be bound like a value, so it goes into the text by way of
        // QDO_SQLName.
        return Connection().GetRecordCount(table, QStringLiteral("*"),
                                           QDO_SQLText(QDO_SQLName(column) + QStringLiteral(" IS NOT NULL")));
    }
    return Connection().GetRecordCount(
        table, QStringLiteral("*"),
        QDO_ClauseWithValue({}, QStringLiteral("PARAM_DESC = %1"), field->GetParamDesc(DataType.Descriptor())));
}

// Counts register rows, that is samples and not single values. Only this descriptor is counted;
// sub data types have their own and must be asked separately.
int TQClass_Database::MEASUREMENTS_CountRecords(const TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")),
                                     QStringLiteral("SMPID"),
                                     QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataType.Descriptor()));
}

int TQClass_Database::MEASUREMENTS_CountRecords(const QString& DataTypeDesc, const QString& InvTypeDesc) {
    TQDOBASDatabase& connection = Connection();
    // The investigation type is bound first and the data type second, in the order of their places
    // in the text.
    const TQDO_SQLClause condition =
        QDO_ClauseWithValue(QDO_ClauseWithValue({}, QStringLiteral("INV_TYPE = %1"), InvTypeDesc),
                            QStringLiteral(" AND DAT_TYPE = %1"), DataTypeDesc);
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")),
                                     QStringLiteral("SMPID"), condition);
}

// The ids are sample numbers, one pattern or a list of point ids, depending on the options and the
// first entry. With no ids the clause is empty and does not even restrict the data type; otherwise
// the DAT_TYPE condition is always part of it.
TQDO_SQLClause TQClass_Database::MEASUREMENTS_GetIDConditionMESREG(const QStringList& IDs,
                                                                  const QString& DataTypeDescriptor,
                                                                  TMESLoadOptions MESLoadOptions) {
    if (IDs.isEmpty()) return {};
    TQDOBASDatabase& connection = Connection();
    TQDO_SQLClause ids;
    if (MESLoadOptions.Contains(TMESLoadOption::mlopt_LoadSMPIds)) {
        QList<int> samples;
        // Text that is not a number becomes 0 here, as toInt reports no error.
        for (const QString& id : IDs) samples << id.toInt();
        ids = TQClass_MeasurementDescription::SQL_GetClauselSMPIDList(samples);
    } else if (connection.QDO_StringContainsWildCard(IDs.first())) {
        // As soon as the first entry holds a wildcard, it alone is used and further entries are
        // ignored. Sixteen single jokers cover a full key (6 + 4 + 3 + 3 characters) and would
        // match every id of that length, so this condition is left out and the data type remains
        // as the only filter.
        if (IDs.first() != connection.QDO_SingleJoker(16))
            ids = QDO_ClauseWithValue({}, QStringLiteral("INVID LIKE %1"), IDs.first());
    } else {
        ids = TQClass_MeasurementDescription::SQL_GetClauselINVIDList(IDs);
    }
    const TQDO_SQLClause dataType = QDO_ClauseWithValue({}, QStringLiteral("(DAT_TYPE = %1)"), DataTypeDescriptor);
    if (ids.IsEmpty()) return dataType;
    // The brackets keep the id condition together when it is joined by AND; an OR inside it would
    // otherwise bind more loosely. Only the text changes, the bound values stay as they are.
    QDO_SQLTextOf(ids) = QLatin1Char('(') + ids.Text() + QLatin1Char(')');
    return QDO_ClauseAnd(dataType, ids);
}

// Notes the positions of the key and value columns of one large-data-model table. If the table is
// not registered, ExtensionItems stays as the caller passed it, so it needs usable starting
// values. A column that is missing gives a negative index.
void TQClass_Database::MEASUREMENTS_CMD_LDMMapping(const QString& LDMTabName, TMesValueExtensionItems& ExtensionItems) {
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(LDMTabName);
    if (!structure) return;
    const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    ExtensionItems.INVIDIndex = fields.FindFieldIndex(QStringLiteral("INVID"));
    ExtensionItems.SMPIDIndex = fields.FindFieldIndex(QStringLiteral("SMPID"));
    ExtensionItems.PARAMDESCIndex = fields.FindFieldIndex(QStringLiteral("PARAM_DESC"));
    ExtensionItems.VALUEIndex = -1;
    // The value column has a different name depending on the table. The first of the three names
    // that is found wins; if none is, the index stays negative.
    for (const char* value : {"MESVALUE", "MESTEXT", "MESDATE"}) {
        ExtensionItems.VALUEIndex = fields.FindFieldIndex(QLatin1String(value));
        if (ExtensionItems.VALUEIndex >= 0) break;
    }
    // Needs the indexes set above, so it comes last.
    structure->PrepareMesValueExtensionItems(ExtensionItems);
}

// ---------------------------------------------------------------------------------------------------------------
// Extending and reducing a data type, deleting an object's measurements

namespace {

// The data type takes the parameter groups of its changed copy.
void TakeParameterGroups(TQClass_MeasurementDataType& ADataType, const TQClass_MeasurementDataType& ACopy) {
    // Only the parameter groups are taken over. The data type object itself stays the same, so
    // pointers to it remain valid, while pointers to its former fields should not be kept across
    // this call.
    ADataType.MeasurementParameterGroups()->AssignClass(ACopy.MeasurementParameterGroups());
}

// Changes are tried on such a copy first. The data type in the description follows only after the
// database has accepted them, so a failed statement leaves it unchanged.
std::unique_ptr<TQClass_MeasurementDataType> DataTypeCopy(const TQClass_MeasurementDataType& ADataType) {
    auto copy = CreateRoot<TQClass_MeasurementDataType>();
    copy->AssignClass(&ADataType);
    return copy;
}

} // namespace

// Adds parameters of SourceDataType to this database's data type of the same descriptor. The order
// is: extend a copy, add the columns, write the system tables, and only then change the
// description. If the data type is missing here or nothing is new, it returns without writing.
void TQClass_Database::MEASUREMENTS_ExtendDataType(const TQClass_MeasurementDataType& SourceDataType,
                                                   const TQClass_FieldDefs* SelectedFields) {
    TQClass_MeasurementDataType* dataType =
        FMeasurementDescription->DATATYPE_COMPLEX_FindDataType(SourceDataType.Descriptor());
    if (!dataType) return;
    const auto copy = DataTypeCopy(*dataType);
    auto added = CreateRoot<TQClass_FieldDefs>();
    FMeasurementDescription->DATATYPE_COMPLEX_ExtendDataType(SourceDataType, *copy, SelectedFields, added.get());
    if (added->Count() == 0) return;

    // Only the single-table layout needs new columns; in the large data model the new parameters
    // differ merely by their PARAM_DESC.
    if (dataType->Option_SDM()) {
        TQDOBASDatabase& connection = Connection();
        const QString table = connection.QDO_GetPrefixTabName(LogicalTableName(*dataType, SingleTableLayout[0]));
        QStringList columns;
        try {
            for (int i = 0; i < added->Count(); ++i) {
                connection.AlterTableAddField(table, *added->FieldDef(i));
                // Noted only after the column was added. If the third of five columns fails, the
                // list holds the first two, and the undo drops just those.
                columns << added->FieldDef(i)->Field_Name();
            }
        } catch (const std::exception& E) {
            // Each drop is a step of its own, so one that fails does not keep the remaining
            // columns from being dropped.
            for (const QString& column : columns) UndoStep(true, [&] { connection.AlterTableDropField(table, column); });
            ReRaiseWithMessage(E, 1,
                               GetTextFmt(5165, {dataType->DisplayNameCLDefault(), DatabaseName()}) +
                                   QStringLiteral("\r\n") + GetText(5166) + QStringLiteral("\r\n\r\n") + GetText(5167),
                               {}, TQuarvoErrorCategorie::EC_QDO_Error, 5918);
        }
        // The registered TAB01 structure does not have the new columns. Without its entry, the
        // next MEASUREMENTS_CheckDataTypeStructures builds it again from the extended data type.
        DatabaseStructures()->DeleteTableStructure(StructureDescriptor(*dataType, SingleTableLayout[0]));
    }
    // Written from the copy, since the data type itself still has its old parameters at this
    // point.
    MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_update, *copy);
    MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_update, *copy);
    TakeParameterGroups(*dataType, *copy);
    FMeasurementDescription->DESCRIPTION_AddSystemDataTypeParameters(FObjectTypeDefinitions.get());
}

// The counterpart of MEASUREMENTS_ExtendDataType, and it takes the stored values with it: the
// single-table layout loses the columns, the large data model the rows of these parameters.
// DataType keeps its groups until the system tables are written.
void TQClass_Database::MEASUREMENTS_DropDataTypeFields(TQClass_MeasurementDataType& DataType,
                                                       const TQClass_FieldDefs& DropFields) {
    const auto copy = DataTypeCopy(DataType);
    copy->MESPARAM_DATATYPE_DropFields(DropFields);
    TQDOBASDatabase& connection = Connection();
    if (DataType.Option_SDM()) {
        connection.AlterTableDropFields(
            connection.QDO_GetPrefixTabName(LogicalTableName(DataType, SingleTableLayout[0])), DropFields);
        DatabaseStructures()->DeleteTableStructure(StructureDescriptor(DataType, SingleTableLayout[0]));
    } else {
        for (int i = 0; i < DropFields.Count(); ++i) {
            // Looked up in DataType and not in the copy, which has already lost these fields;
            // their type and PARAM_DESC are still needed to find the rows.
            const TQClass_FieldDef* field = DataType.MESPARAM_DATTYPE_FindFieldDef(DropFields.GetFieldName(i));
            if (!field) continue;
            connection.DeleteTableData(MEASUREMENTS_GetParameterTableName(DataType, *field),
                                       QDO_ClauseWithValue({}, QStringLiteral("PARAM_DESC = %1"),
                                                           field->GetParamDesc(DataType.Descriptor())));
        }
    }
    MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_update, *copy);
    MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_update, *copy);
    TakeParameterGroups(DataType, *copy);
}

// Deletes the values of all data types of the object's type, then its register rows, then its
// details in memory. Each root data type is a unit of its own unless the caller holds a
// transaction; a caller that needs all or nothing must open one.
void TQClass_Database::MEASUREMENTS_DeleteObject(const QString& AProjectID, int AObjectID) {
    TStringList objectTypes;
    objectTypes.Add(OBJECT_GetObjectTypeDesc(AProjectID, AObjectID));
    TQDOBASDatabase& connection = Connection();
    // The pattern covers every measuring point of the object: project "PRJ001" and object 27 give
    // "PRJ0010027" and six jokers, 16 characters in all. The leading zeros matter, because the
    // object number has a fixed place in the key.
    const TQDO_SQLClause condition =
        QDO_ClauseWithValue({}, QStringLiteral("INVID LIKE %1"),
                            AProjectID + QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0')) +
                                connection.QDO_SingleJoker(6));
    TStringList dataTypes;
    FMeasurementDescription->DATATYPE_ROOT_ObjectTypesDataTypes(*FObjectTypeDefinitions, objectTypes, dataTypes);
    for (const QString& descriptor : dataTypes)
        if (TQClass_MeasurementDataType* root = FMeasurementDescription->DATATYPE_ROOT_FindDataType(descriptor))
            MEASUREMENTS_ROOT_DeleteData(*root, condition);
    MEASUREMENTS_DeleteMESREGData(condition);
    FObjectDetailsMeasurements->DeleteObject(AProjectID, AObjectID);
}

// ---------------------------------------------------------------------------------------------------------------
// Register extension and relation rows

namespace {

// Judged by the registered structure, not by the database. After the column is changed, the
// structure must be read again before the answer changes. A missing structure or field counts as
// no time stamp.
bool RegisterDateIsTimeStamp(const TQClass_TableStructures& AStructures) {
    const TQClass_TableStructure* structure = AStructures.TableStructureByDescriptor(QStringLiteral("MESREG"));
    const TQClass_FieldDef* date =
        structure ? structure->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")) : nullptr;
    return date && date->PhysicalDataType() == TQDO_FieldDataType::qdoft_DateTime;
}

} // namespace

// Only asks and changes nothing. The tests are the same as those on which
// MEASUREMENTS_DataTypeCheckMESREGExtension acts, so the two must be kept in step. A negative
// field index means that the register lacks the column.
bool TQClass_Database::MEASUREMENTS_DataBaseNeedMESREGExtension(const TQClass_MeasurementDataType& DataType) {
    if (!DataType.INFO_NeedMESREGExtension()) return false;
    return FMESREGField_PARSMPID < 0 || FMESREGField_QUARVOGUID < 0 || !RegisterDateIsTimeStamp(*DatabaseStructures()) ||
           !DatabaseStructures()->HasTable(QStringLiteral("DATRELAT"));
}

// Can be called again at any time: each column is tested by itself, so a register that has only
// some of the changes gets the rest. It does nothing for data types that need no extension.
void TQClass_Database::MEASUREMENTS_DataTypeCheckMESREGExtension(const TQClass_MeasurementDataType& DataType) {
    if (!DataType.INFO_NeedMESREGExtension()) return;
    TQDOBASDatabase& connection = Connection();
    TQClass_TableStructures& structures = *DatabaseStructures();
    if (FMESREGField_PARSMPID < 0 || FMESREGField_QUARVOGUID < 0 || !RegisterDateIsTimeStamp(structures)) {
        // The new columns are defined in MESREGEXT, the date column in MESREG. Both are fetched
        // before the first change, so a missing definition stops the work while the register is
        // still as it was.
        const TQClass_TableStructure* extension = GetSystemStructure(QStringLiteral("MESREGEXT"));
        const TQClass_TableStructure* builtIn = GetSystemStructure(QStringLiteral("MESREG"));
        if (!extension || !builtIn)
            throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE MESREGEXT"));
        const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));
        // the index below runs as a plain statement: the check of the DDL before the first change
        connection.QDO_CheckDDLAllowed();
        if (FMESREGField_PARSMPID < 0)
            connection.AlterTableAddField(table, *extension->GetFieldDefs(), QStringLiteral("PARSMPID"));
        // Column and index belong together: the index is created only in the run that adds the
        // column, as a second attempt would meet an index of the same name.
        if (FMESREGField_QUARVOGUID < 0) {
            connection.AlterTableAddField(table, *extension->GetFieldDefs(), QStringLiteral("QUARVOGUID"));
            connection.ExecuteSQL(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                      .arg(QDO_SQLName(table + QStringLiteral("_I8")),
                                           QDO_SQLTableName(connection.QDO_GetSchemaTabName(table)),
                                           QStringLiteral("QUARVOGUID")));
        }
        if (!RegisterDateIsTimeStamp(structures)) {
            // The system's definition is shared, so the change to a time stamp is made on a copy.
            auto date = CreateRoot<TQClass_FieldDef>();
            date->AssignClass(builtIn->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")));
            date->MES_SMPDateToTimeStamp();
            connection.AlterTableModifyField(table, *date);
        }
        // The registered structure still describes the old columns. It is removed first, then read
        // again by the check, and only then are the field indexes renewed; they would otherwise
        // keep saying that the columns are missing.
        structures.DeleteTableStructure(QStringLiteral("MESREG"));
        STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_Check,
                                   {TCheckTableOption::ctopt_ExpandStructure, TCheckTableOption::ctopt_AllowAlternateOrder},
                                   QString());
        MEASUREMENTS_UpdateMESREGFieldIndexes();
    }
    // Tested outside the block above, because the relation table can be missing even when the
    // register already has all its columns.
    if (!structures.HasTable(QStringLiteral("DATRELAT")))
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("DATRELAT"), TDDLAction::tddl_CheckOrCreate,
                                   {}, QString());
    SYSINFO_WriteDBVersion(2);
}

// An update deletes the rows and writes them anew, a delete stops after the first part, and other
// actions than these and insert do nothing. The rows hang on the descriptor of the data type
// passed in, so callers pass the top of a complex, not a sub data type.
void TQClass_Database::MEASUREMENTS_DATRELAT(TExeCmdAction CmdAction, TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_DATRELAT"));
    if (CmdAction == TExeCmdAction::tecmd_update || CmdAction == TExeCmdAction::tecmd_delete)
        connection.DeleteTableData(table,
                                   QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataType.Descriptor()));
    if (CmdAction != TExeCmdAction::tecmd_insert && CmdAction != TExeCmdAction::tecmd_update) return;
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("DATRELAT"));
    if (!structure) return;
    // The rows are built again in each run: the free-id writer may repeat the unit.
    connection.QDO_FreeIDWrite(table, [&] {
        TQDO_DF_ExecuteCommandSet set;
        TQDO_DF_ExecuteCommand* command =
            connection.IDCMD_RecordActionCommand(TExeCmdAction::tecmd_insert, nullptr, set, table,
                                                 QStringLiteral("RELATIONID"), *structure->GetFieldDefs(), -1, false);
        // The free id is asked inside the repeated unit, so that a second run starts from a
        // current id and not from one that may be taken by then. A complex without relations
        // yields no rows, and nothing is executed.
        DataType.COMPLEX_BuildRelations(*command, connection.GetFreeID(table, QStringLiteral("RELATIONID")));
        if (command->RowCount() > 0) connection.QDO_ExecuteCommandSet(set);
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Adding and removing data types

namespace {

// The busy window of adding or removing data types, stopped on every path.
class DataTypeProgress {
public:
    DataTypeProgress(quint16 ACaptionID, int AMax, TQDActionOptions AOptions = {}) {
        // Without a progress object the whole class does nothing. FStarted remembers this, so the
        // destructor stops only what this object started.
        if (!QAction) return;
        QAction->Start(ACaptionID, AMax, AOptions);
        FStarted = true;
    }
    ~DataTypeProgress() {
        if (FStarted) QAction->Stop();
    }
    // A copy would stop the same progress a second time in its destructor.
    DataTypeProgress(const DataTypeProgress&) = delete;
    DataTypeProgress& operator=(const DataTypeProgress&) = delete;
    void Next(const QString& AText) const {
        if (FStarted) QAction->SetActionTxtInc(AText);
    }

private:
    bool FStarted = false;
};

} // namespace

// Tries whether TAB01 can be created with all its columns and switches the data type to the large
// data model if not. False means that the user declined the switch; then DataType is unchanged. A
// data type already in the large data model needs no test.
bool TQClass_Database::MEASUREMENTS_CheckDataModel(TQClass_MeasurementDataType& DataType) {
    if (!DataType.Option_SDM()) return true;
    auto fields = CreateRoot<TQClass_FieldDefs>();
    DataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_tab01, *fields);
    TQDOBASDatabase& connection = Connection();
    if (connection.CreateTestTableInDB(*fields, connection.QDO_GetPrefixTabName(LogicalTableName(DataType, SingleTableLayout[0])),
                                       false))
        return true;
    const TUIOnAskDatatypeModelChange& ask = QuarvoUIBridge().UIOnAskDatatypeModelChange;
    // Where no handler is set, nobody is asked and the switch simply takes place.
    if (ask && !ask(7982, &DataType)) return false;
    DataType.TABLE_SetLDM();
    return true;
}

// Creates the tables of one data type and writes its rows in the system tables, but does not touch
// the description. False comes only from a declined change of the data model; every failure
// arrives as an exception that names the data type.
bool TQClass_Database::MEASUREMENTS_AddDataTypeToDatabase(TQClass_MeasurementDataType& DataType,
                                                          TMESAddDataTypeOptions Options) {
    try {
        // Must come before the tables are created, since it may change the layout and with it the
        // set of tables.
        if (Options.Contains(TMESAddDataTypeOption::madtop_AskLDM) && !MEASUREMENTS_CheckDataModel(DataType))
            return false;
        MEASUREMENTS_CreateDataTypeTables(DataType);
        try {
            MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, DataType);
            MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_insert, DataType);
            MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, DataType);
            MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_insert, DataType.Descriptor());
        } catch (const std::exception&) {
            // Removing the system rows is one step and dropping the tables another, so trouble
            // with the rows does not keep the tables from being dropped. The first error is then
            // thrown on.
            UndoStep(true, [&] {
                MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_delete, DataType);
                MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_delete, DataType);
                MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_delete, DataType);
                MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_delete, DataType.Descriptor());
            });
            UndoStep(true, [&] { MEASUREMENTS_DeleteDataTypeTables(DataType); });
            throw;
        }
        return true;
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 7350, {DataType.DisplayNameCLDefault()},
                              TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
}

// Adds a root data type with all its sub data types to the description and the database, or takes
// everything back. It answers false if the source has no defined description type or the user
// declined the change of the data model; errors are thrown on after the undo.
bool TQClass_Database::MEASUREMENTS_ROOT_AddDataType(const TQClass_MeasurementDataType& SourceDataType,
                                                     TMESAddDataTypeOptions Options, const TStringList& ValidInvTypes,
                                                     const TStringList* SelectedFields) {
    if (!SourceDataType.INFO_IsRootDataType()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20120316"));
    if (SourceDataType.DescriptionType() == TMESDescriptionType::mesdest_NotDefined) return false;
    // Runs before the own transaction begins, so an extension of the register is not taken back by
    // it when the addition fails.
    MEASUREMENTS_DataTypeCheckMESREGExtension(SourceDataType);
    const bool hasSubDataTypes = SourceDataType.INFO_HasSubDataTypes();

    // PostgreSQL and SQLite take back created and dropped tables with the transaction: there the whole addition
    // is one transaction. Elsewhere the undo removes what was made.
    TQDOBASDatabase& connection = Connection();
    // If the caller already holds a transaction, no second one is begun and the undo removes
    // things one by one; whether to roll back remains the caller's decision.
    const bool ownTransaction = !connection.QDO_InTransaction() && connection.QDO_TransactionalDDL();
    TQClass_MeasurementDataType* added = nullptr;
    // These pointers belong to the description. They are valid until
    // DATATYPE_COMPLEX_DeleteDataType removes the complex, which is why the undo does that after
    // its loops.
    std::vector<TQClass_MeasurementDataType*> complex;
    QStringList existing; // the tables of the complex that were there before, by physical name
    // Called with true while an error is on its way, which must not be replaced, and with false
    // when the user declined, where an error of the undo is the only one and must be seen.
    const auto undo = [&](bool AIgnoreErrors) {
        if (ownTransaction) {
            UndoStep(AIgnoreErrors, [&] { connection.QDO_RollbackTransaction(); });
            // The rollback takes back tables and rows but knows nothing of the structures
            // registered in memory, so these are removed here.
            for (TQClass_MeasurementDataType* type : complex)
                for (const TDataTypeTable& table : DataTypeTables(*type))
                    DatabaseStructures()->DeleteTableStructure(StructureDescriptor(*type, table));
        } else {
            for (TQClass_MeasurementDataType* type : complex) {
                // Only the tables this addition made: a table of that name that was there before stays.
                for (const TDataTypeTable& table : DataTypeTables(*type)) {
                    const QString name = connection.QDO_GetPrefixTabName(LogicalTableName(*type, table));
                    if (existing.contains(name, Qt::CaseInsensitive)) continue;
                    // Errors are dropped here in both cases: when the third data type fails, those
                    // after it have no tables yet, and dropping them is expected to fail.
                    UndoStep(true, [&] { TABLE_DropInDB(name); });
                    DatabaseStructures()->DeleteTableStructure(StructureDescriptor(*type, table));
                }
                UndoStep(AIgnoreErrors, [&] {
                    MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_delete, *type);
                    MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_delete, *type);
                    MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_delete, *type);
                });
            }
            if (hasSubDataTypes && added)
                UndoStep(AIgnoreErrors, [&] { MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_delete, *added); });
        }
        if (added) FMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(SourceDataType.Descriptor());
        // Comes after the data type has left the description, so that the update no longer finds
        // it there. With an own transaction the rollback has already restored these rows.
        if (!ownTransaction)
            UndoStep(AIgnoreErrors, [&] { MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, QString()); });
    };

    if (ownTransaction) connection.QDO_BeginTransaction();
    try {
        // The description comes first: the data types that get tables below are its own objects,
        // not those of the source. If this call throws, added is still null and the undo has
        // nothing to remove from the description.
        added = FMeasurementDescription->DATATYPE_COMPLEX_AddDataType(SourceDataType, ValidInvTypes, SelectedFields);
        added->COMPLEX_GetPointer(complex);
        // Noted before anything is created. Both layouts are looked up, because
        // MEASUREMENTS_CheckDataModel may later move a data type from TAB01 and TAB02 to VAL01,
        // TXT01 and DAT01, and the undo then works with the new names.
        if (!ownTransaction)
            for (TQClass_MeasurementDataType* type : complex)
                for (const auto layout : {std::span<const TDataTypeTable>(SingleTableLayout),
                                          std::span<const TDataTypeTable>(LargeDataModel)})
                    for (const TDataTypeTable& table : layout) {
                        const QString name = connection.QDO_GetPrefixTabName(LogicalTableName(*type, table));
                        if (TABLE_Exists(name)) existing << name;
                    }
        {
            const DataTypeProgress progress(7066, int(complex.size()) + 1);
            for (TQClass_MeasurementDataType* type : complex) {
                progress.Next(type->DisplayNameCLDefault());
                if (!MEASUREMENTS_AddDataTypeToDatabase(*type, Options)) {
                    undo(false);
                    return false;
                }
            }
        }
        // The relations are written once, after all data types of the complex are in place.
        if (hasSubDataTypes) MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_insert, *added);
        FMeasurementDescription->DESCRIPTION_AddSystemDataTypeParameters(FObjectTypeDefinitions.get());
        if (ownTransaction) connection.QDO_CommitTransaction();
        return true;
    } catch (const std::exception&) {
        // Also reached when the commit fails, as the commit stands inside the try block.
        undo(true);
        throw;
    }
}

// Removes a root data type with its sub data types and all their measurements. No transaction is
// opened here: if one data type fails, those before it are already deleted, and the description
// still holds the whole complex. Only root data types are accepted.
void TQClass_Database::MEASUREMENTS_DeleteDataType(TQClass_MeasurementDataType& DataType) {
    if (!DataType.INFO_IsRootDataType()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20120320"));
    MEASUREMENTS_DataTypeCheckMESREGExtension(DataType);
    const bool hasSubDataTypes = DataType.INFO_HasSubDataTypes();
    // Taken as a copy while DataType is certain to exist, because the description is asked to
    // delete the complex by this descriptor.
    const QString rootDescriptor = DataType.Descriptor();
    std::vector<TQClass_MeasurementDataType*> complex;
    DataType.COMPLEX_GetPointer(complex);
    TQDOBASDatabase& connection = Connection();
    {
        const DataTypeProgress progress(5178, int(complex.size()) + 1);
        for (TQClass_MeasurementDataType* type : complex) {
            progress.Next(type->DisplayNameCLDefault());
            try {
                MEASUREMENTS_DeleteDataTypeTables(*type);
                // The register is shared by all data types, so only the rows of this one are
                // deleted, where its own tables were dropped whole.
                connection.DeleteTableData(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")),
                                           QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), type->Descriptor()));
                MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_delete, *type);
                MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_delete, *type);
                MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_delete, *type);
            } catch (const std::exception& E) {
                ReRaiseWithMessageRes(E, 2, 5177, {type->DisplayNameCLDefault()},
                                      TQuarvoErrorCategorie::EC_DataStructureError, -1);
            }
        }
    }
    // Must run before the complex is deleted from the description, as it still reads DataType.
    if (hasSubDataTypes) MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_delete, DataType);
    // DataType may be the description's own: it is freed here.
    FMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(rootDescriptor);
    // Needs the description without the data type, so it follows the deletion.
    MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, QString());
    MEASUREMENTS_RemoveUselessStructures();
}

// For a data type whose root already has its tables while the sub data types do not. The entry in
// the description is replaced by a fresh one built from SystemDataType, so earlier pointers to the
// old entry or its fields are no longer valid.
void TQClass_Database::MEASUREMENTS_AddSubDataTypes(const TQClass_MeasurementDataType& SystemDataType,
                                                    const TStringList& ValidInvTypes) {
    MEASUREMENTS_DataTypeCheckMESREGExtension(SystemDataType);
    FMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(SystemDataType.Descriptor());
    TQClass_MeasurementDataType* added =
        FMeasurementDescription->DATATYPE_COMPLEX_AddDataType(SystemDataType, ValidInvTypes, nullptr);
    std::vector<TQClass_MeasurementDataType*> complex;
    added->COMPLEX_GetPointer(complex);
    // Starts at 1: index 0 is the root itself, whose tables exist and must not be created again.
    for (size_t i = 1; i < complex.size(); ++i) MEASUREMENTS_AddDataTypeToDatabase(*complex[i], {});
    // An update, so that relation rows from before are replaced and not doubled.
    MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_update, *added);
}

// ---------------------------------------------------------------------------------------------------------------
// Bringing data types up to the system or to another database

void TQClass_Database::MEASUREMENTS_ExtendDataTypeCOMPLEX(const QString& ARootSourceDataTypeDesc) {
    // Brings a root data type and its sub data types up to the system description: missing
    // parameters are added, missing sub data types created, and the tree is rebuilt. It returns
    // quietly if either side does not know the descriptor as a root.
    const TQClass_MeasurementDescription* system = QuarvoMeasurementDescription;
    const TQClass_MeasurementDataType* systemRoot =
        system ? system->DATATYPE_ROOT_FindDataType(ARootSourceDataTypeDesc) : nullptr;
    TQClass_MeasurementDataType* root = FMeasurementDescription->DATATYPE_ROOT_FindDataType(ARootSourceDataTypeDesc);
    if (!systemRoot || !root) return;
    const auto fail = [&](const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 10575, {ARootSourceDataTypeDesc}, TQuarvoErrorCategorie::EC_DataStructureError, -1);
    };
    auto systemTypes = CreateRoot<TQClass_MeasurementDataTypes>();
    // A working copy, since MEASUREMENTS_AddDataTypeToDatabase takes a data type it may change and
    // the system description has to stay as it is. Index 0 is the root, so the loops over sub data
    // types start at 1.
    systemRoot->COMPLEX_GetCopy(*systemTypes);
    {
        // A sub data type the system no longer knows: nothing is changed.
        std::vector<TQClass_MeasurementDataType*> own;
        root->COMPLEX_GetPointer(own);
        for (size_t i = 1; i < own.size(); ++i) {
            bool known = false;
            for (int s = 1; s < systemTypes->Count() && !known; ++s)
                known = SameText(systemTypes->DataType(s)->Descriptor(), own[i]->Descriptor());
            if (!known)
                throw EQuarvoError::CreateResFmt(10575, {ARootSourceDataTypeDesc},
                                                 TQuarvoErrorCategorie::EC_DataStructureError);
        }
    }
    try {
        // The register and the root's own parameters are done before the transaction below begins;
        // a later rollback of that transaction does not take them back.
        MEASUREMENTS_DataTypeCheckMESREGExtension(*systemRoot);
        MEASUREMENTS_ExtendDataType(*systemRoot, nullptr);
    } catch (const std::exception& E) {
        fail(E);
    }

    // One transaction where DDL is transactional (and the caller holds none); elsewhere a failure leaves what was
    // changed before it, and the description is read again from the tables.
    TQDOBASDatabase& connection = Connection();
    const bool ownTransaction = !connection.QDO_InTransaction() && connection.QDO_TransactionalDDL();
    if (ownTransaction) connection.QDO_BeginTransaction();
    try {
        for (int s = 1; s < systemTypes->Count(); ++s) {
            TQClass_MeasurementDataType& systemType = *systemTypes->DataType(s);
            // A sub data type that exists gets its missing parameters. For a new one only tables
            // and system rows are made here; it enters the description with the tree below.
            if (FMeasurementDescription->DATATYPE_COMPLEX_FindDataType(systemType.Descriptor()))
                MEASUREMENTS_ExtendDataType(systemType, nullptr);
            else
                MEASUREMENTS_AddDataTypeToDatabase(systemType, {});
        }
        // The root takes the system's tree; the sub data types it had keep their parameters (with their ids).
        auto kept = CreateRoot<TQClass_MeasurementDataTypes>();
        // Has to be copied before the next two lines: assigning the system's groups replaces the
        // sub data types, and their parameters would be lost.
        root->COMPLEX_GetCopy(*kept);
        root->MeasurementParameterGroups()->AssignClass(systemRoot->MeasurementParameterGroups());
        root->MeasurementDataTypeGroups()->AssignClass(systemRoot->MeasurementDataTypeGroups());
        std::vector<TQClass_MeasurementDataType*> tree;
        root->COMPLEX_GetPointer(tree);
        // Data types that were there before get their own parameters back; new ones find no match
        // and keep those of the system. The inner loop starts at 0, so the root gets its own
        // parameters back too.
        for (TQClass_MeasurementDataType* type : tree)
            for (int k = 0; k < kept->Count(); ++k)
                if (SameText(kept->DataType(k)->Descriptor(), type->Descriptor()))
                    type->MeasurementParameterGroups()->AssignClass(kept->DataType(k)->MeasurementParameterGroups());
        // The relations are built from the tree of the root, so it must be complete by now.
        MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_update, *root);
        if (ownTransaction) connection.QDO_CommitTransaction();
    } catch (const std::exception& E) {
        // The rollback comes before the reading, so that the description is loaded from the
        // restored tables and not from changes about to vanish.
        if (ownTransaction) UndoStep(true, [&] { connection.QDO_RollbackTransaction(); });
        // The description follows the tables again.
        UndoStep(true, [&] { MEASUREMENTS_LoadSystemData(); });
        fail(E);
    }
}

// The data types and investigation types are both taken from the source database, since this
// database may not know them yet. Each root data type is then handled by
// MEASUREMENTS_ExtendDataTypeFrom; an error there ends the loop, and the data types before it stay
// extended.
void TQClass_Database::MEASUREMENTS_ExtendObjectsDataTypes(const TStringList& ObjectTypes,
                                                           TQClass_Database& SourceDatabase,
                                                           TAddObjectOptions AddObjectOptions) {
    const TQClass_MeasurementDescription& source = *SourceDatabase.MeasurementDescription();
    TStringList dataTypes;
    source.DATATYPE_ROOT_ObjectTypesDataTypes(*SourceDatabase.ObjectTypeDefinitions(), ObjectTypes, dataTypes);
    TStringList invTypes;
    SourceDatabase.ObjectTypeDefinitions()->GetObjectInvTypes(ObjectTypes, invTypes);
    if (dataTypes.Count() == 0) return;
    const DataTypeProgress progress(5168, dataTypes.Count());
    for (const QString& descriptor : dataTypes) {
        const TQClass_MeasurementDataType* sourceType = source.DATATYPE_ROOT_FindDataType(descriptor);
        if (!sourceType) continue;
        progress.Next(sourceType->DisplayNameCLDefault());
        MEASUREMENTS_ExtendDataTypeFrom(*sourceType, invTypes, AddObjectOptions);
    }
}

void TQClass_Database::MEASUREMENTS_ExtendObjectsDataTypes(const QString& ObjectType, TQClass_Database& SourceDatabase,
                                                           TAddObjectOptions AddObjectOptions) {
    TStringList objectTypes;
    objectTypes.Add(ObjectType);
    MEASUREMENTS_ExtendObjectsDataTypes(objectTypes, SourceDatabase, AddObjectOptions);
}

// Extends the root data type if this database has it and adds it otherwise. Adding needs the
// option for missing data types and is ruled out by MeasurementOption_SkipEmptyDataTypes,
// whichever other options are set.
void TQClass_Database::MEASUREMENTS_ExtendDataTypeFrom(const TQClass_MeasurementDataType& SourceDataType,
                                                       const TStringList& InvTypes,
                                                       TAddObjectOptions AddObjectOptions) {
    if (SourceDataType.DescriptionType() == TMESDescriptionType::mesdest_NotDefined) return;
    MEASUREMENTS_DataTypeCheckMESREGExtension(SourceDataType);
    if (TQClass_MeasurementDataType* root = FMeasurementDescription->DATATYPE_ROOT_FindDataType(SourceDataType.Descriptor())) {
        // The relation rows change only when a sub data type was added somewhere in the tree;
        // added parameters do not affect them.
        if (MEASUREMENTS_ExtendDataTypeWalk(SourceDataType, *root, InvTypes, AddObjectOptions))
            MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_update, *root);
    } else if (AddObjectOptions.Contains(TAddObjectOption::MeasurementOption_AddMissingDataTypes) &&
               !AddObjectOptions.Contains(TAddObjectOption::MeasurementOption_SkipEmptyDataTypes)) {
        MEASUREMENTS_ROOT_AddDataType(SourceDataType, {}, InvTypes, nullptr);
    }
    FMeasurementDescription->DESCRIPTION_AddSystemDataTypeParameters(FObjectTypeDefinitions.get());
}

namespace {

// Each investigation type of the list that lists the data type in the source's description lists it in ADescription
// too; one that ADescription lacks is copied from the source without its data types. Answers the copies.
std::vector<TQClass_MeasurementInvType*> ListInInvTypesOfSource(TQClass_MeasurementDescription& ADescription,
                                                                const TQClass_MeasurementDataType& ASourceType,
                                                                const TStringList& AInvTypes) {
    std::vector<TQClass_MeasurementInvType*> copies;
    const auto* source = dynamic_cast<const TQClass_MeasurementDescription*>(
        ASourceType.GetParentClass(TQClass_MeasurementDescription::Class()));
    // A data type that does not stand inside a description has no investigation types to compare
    // with, so nothing is listed.
    if (!source) return copies;
    TQClass_MeasurementInvTypes& own = *ADescription.InvTypes();
    for (int i = 0; i < AInvTypes.Count(); ++i) {
        const TQClass_MeasurementInvType* sourceInvType = source->InvTypes()->FindInvType(AInvTypes[i]);
        if (!sourceInvType || !sourceInvType->HasDataType(ASourceType.Descriptor())) continue;
        TQClass_MeasurementInvType* invType = own.FindInvType(AInvTypes[i]);
        if (!invType) {
            invType = static_cast<TQClass_MeasurementInvType*>(own.AddClassCopyToCollection(sourceInvType));
            // The copy brings along the source's whole list, which may name data types this
            // database lacks. It is emptied, and only the data type at hand is entered below.
            invType->DataTypes()->FreeAll();
            copies.push_back(invType);
        }
        // The test keeps the descriptor from being listed twice when the investigation type
        // already has it.
        if (!invType->HasDataType(ASourceType.Descriptor())) invType->DataTypes()->AddString(ASourceType.Descriptor());
    }
    return copies;
}

} // namespace

// Goes through the trees of source and target side by side and adds what the target lacks, level
// by level. The answer tells whether a sub data type was added at any depth, which its first
// caller uses to decide about the relation rows.
bool TQClass_Database::MEASUREMENTS_ExtendDataTypeWalk(const TQClass_MeasurementDataType& ASource,
                                                       TQClass_MeasurementDataType& ADataType,
                                                       const TStringList& AInvTypes, TAddObjectOptions AOptions) {
    // For the root, new parameters depend on the option; sub data types always get theirs.
    if (!ASource.INFO_IsRootDataType() ||
        AOptions.Contains(TAddObjectOption::MeasurementOption_AddMissingMesParameters))
        MEASUREMENTS_ExtendDataType(ASource, nullptr);
    bool added = false;
    const TQClass_MeasurementDataTypeGroups& sourceGroups = *ASource.MeasurementDataTypeGroups();
    TQClass_MeasurementDataTypeGroups& groups = *ADataType.MeasurementDataTypeGroups();
    for (int g = 0; g < sourceGroups.Count(); ++g) {
        const TQClass_MeasurementDataTypeGroup& sourceGroup = *sourceGroups.Group(g);
        TQClass_MeasurementDataTypeGroup* group = nullptr;
        // Groups are matched by GUID, data types further below by descriptor without regard to
        // case.
        for (int o = 0; o < groups.Count() && !group; ++o)
            if (groups.Group(o)->GUID() == sourceGroup.GUID()) group = groups.Group(o);
        if (!group) {
            group = static_cast<TQClass_MeasurementDataTypeGroup*>(groups.AddClassCopyToCollection(&sourceGroup));
            // The copied group is emptied so that its data types go through the loop below one at
            // a time; otherwise they would be found there as present and would never get tables.
            group->MeasurementDataTypes()->FreeAll();
        }
        const TQClass_MeasurementDataTypes& sourceTypes = *sourceGroup.MeasurementDataTypes();
        TQClass_MeasurementDataTypes& types = *group->MeasurementDataTypes();
        for (int t = 0; t < sourceTypes.Count(); ++t) {
            const TQClass_MeasurementDataType& sourceType = *sourceTypes.DataType(t);
            TQClass_MeasurementDataType* type = nullptr;
            for (int o = 0; o < types.Count() && !type; ++o)
                if (SameText(types.DataType(o)->Descriptor(), sourceType.Descriptor())) type = types.DataType(o);
            if (!type) {
                type = static_cast<TQClass_MeasurementDataType*>(types.AddClassCopyToCollection(&sourceType));
                // For the same reason the new data type starts without sub groups; the recursive
                // call at the end of the loop fills them in.
                type->MeasurementDataTypeGroups()->FreeAll();
                // The data type is listed in the investigation types before it goes to the
                // database, because MEASUREMENTS_AddDataTypeToDatabase also writes the
                // INVTYPESTABS entries for its descriptor.
                const std::vector<TQClass_MeasurementInvType*> newInvTypes =
                    ListInInvTypesOfSource(*FMeasurementDescription, sourceType, AInvTypes);
                FMeasurementDescription->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(*ADataType.INFO_GetRootDataType());
                try {
                    MEASUREMENTS_AddDataTypeToDatabase(*type, {});
                } catch (...) {
                    // Takes the description back to what the database holds: the new data type
                    // goes, then the investigation types copied for it. Those that existed before
                    // stay, and INVTYPES_RemoveUselessDataTypes cleans their lists, which works
                    // only once the data type is gone. Sub data types added earlier in the walk
                    // remain.
                    types.FreeCollectionItem(type);
                    for (TQClass_MeasurementInvType* invType : newInvTypes)
                        FMeasurementDescription->InvTypes()->FreeCollectionItem(invType);
                    FMeasurementDescription->INVTYPES_RemoveUselessDataTypes();
                    throw;
                }
                added = true;
            }
            // The recursive call stands on the left of the ||. The other way round, it would be
            // skipped as soon as added is true, and deeper levels would never be visited.
            added = MEASUREMENTS_ExtendDataTypeWalk(sourceType, *type, AInvTypes, AOptions) || added;
        }
    }
    return added;
}

// Takes over the data types of all object types that the source database reports for the project,
// with missing data types and missing parameters both allowed.
void TQClass_Database::MEASUREMENTS_AddDataTypes(TQClass_Database& SourceDatabase, const QString& AProjectID) {
    TStringList objectTypes;
    SourceDatabase.OBJECTTYPE_GetObjectTypes(objectTypes, AProjectID);
    MEASUREMENTS_ExtendObjectsDataTypes(objectTypes, SourceDatabase,
                                        {TAddObjectOption::MeasurementOption_AddMissingDataTypes,
                                         TAddObjectOption::MeasurementOption_AddMissingMesParameters});
}

void TQClass_Database::MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(const QString& AObjectTypeDesc) {
    TStringList objectTypes;
    // The object type itself is entered first, so it is handled even when there are no system
    // definitions to name linked ones.
    objectTypes.Add(AObjectTypeDesc);
    if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->GetLinkedObjectTypes(AObjectTypeDesc, objectTypes);
    for (const QString& objectType : objectTypes) MEASUREMENTS_AddObjectTypeMesProgDataTypes(objectType);
}

// Adds the data types which the description names for automatic creation for this object type,
// asking the user where the single-table layout does not work. Data types added before a cancel or
// a refusal stay in the database.
void TQClass_Database::MEASUREMENTS_AddObjectTypeMesProgDataTypes(const QString& AObjectTypeDesc) {
    TStringList dataTypes;
    FMeasurementDescription->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(AObjectTypeDesc, dataTypes);
    if (dataTypes.Count() == 0) return;
    TStringList invTypes;
    FObjectTypeDefinitions->GetObjectTypeInvTypes(AObjectTypeDesc, invTypes);
    const TMESAddDataTypeOptions askLDM{TMESAddDataTypeOption::madtop_AskLDM};
    const DataTypeProgress progress(2688, dataTypes.Count(), {TQDActionOption::qdaOpt_AllowCancel});
    for (int i = 0; i < dataTypes.Count(); ++i) {
        // The list carries the data type as the object beside each string; an entry without a
        // fitting object is skipped.
        const auto* systemType = dynamic_cast<const TQClass_MeasurementDataType*>(dataTypes.Objects(i));
        if (!systemType) continue;
        progress.Next(systemType->DisplayNameCLDefault());
        // Asked between two data types only, so a cancel never interrupts an addition halfway.
        if (ProgressCancelled) break;
        bool accepted = true;
        // A data type with the option is added without a field selection, otherwise only the
        // fields of its standard program are chosen. If there is no such program or it has no
        // fields, nothing is added, accepted stays true and the loop goes on.
        if (systemType->Option_AutoCreate()) {
            accepted = MEASUREMENTS_ROOT_AddDataType(*systemType, askLDM, invTypes, nullptr);
        } else if (const TQClass_MesProgram* program = systemType->MESPROGRAM_GetStandard();
                   program && program->FieldList()->Count() > 0) {
            TStringList fields;
            program->GetFields(fields);
            accepted = MEASUREMENTS_ROOT_AddDataType(*systemType, askLDM, invTypes, &fields);
        }
        if (!accepted) break;
    }
}

// Adds the system data types listed for the object type, as far as this database lacks them.
// Unlike MEASUREMENTS_AddObjectTypeMesProgDataTypes, it passes no madtop_AskLDM, so the data model
// is neither tested nor changed.
void TQClass_Database::MEASUREMENTS_AddObjectTypeSystemDataTypes(const QString& AObjectTypeDesc) {
    const TQClass_ObjectType* objectType =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectType(AObjectTypeDesc, false) : nullptr;
    if (!objectType || objectType->SystemDataTypes()->Count() == 0) return;
    const TQClass_StringList& descriptors = *objectType->SystemDataTypes();
    const TQClass_MeasurementDescription* system = QuarvoMeasurementDescription;
    TStringList invTypes;
    FObjectTypeDefinitions->GetObjectTypeInvTypes(AObjectTypeDesc, invTypes);
    {
        const DataTypeProgress progress(2688, descriptors.Count(), {TQDActionOption::qdaOpt_AllowCancel});
        for (int i = 0; i < descriptors.Count(); ++i) {
            progress.Next(descriptors.GetString(i));
            if (ProgressCancelled) break;
            const TQClass_MeasurementDataType* systemType =
                system ? system->DATATYPE_ROOT_FindDataType(descriptors.GetString(i)) : nullptr;
            // Unknown descriptors and data types that are already present are passed over without
            // an error.
            if (!systemType || FMeasurementDescription->DATATYPE_ROOT_FindDataType(descriptors.GetString(i))) continue;
            if (!MEASUREMENTS_ROOT_AddDataType(*systemType, {}, invTypes, nullptr)) break;
        }
    }
    // Also runs after a cancel or a false answer, but not after an exception or when the object
    // type lists no system data types.
    MEASUREMENTS_LoadSystemData();
}

// ---------------------------------------------------------------------------------------------------------------
// The EN ISO data types

namespace {

// The register and TAB01 rows of the old data type go to the new one, in one unit: an own transaction, or the
// caller's, which then rolls back on failure.
void MoveSingleTableRecords(TQDOBASDatabase& AConnection, const TQClass_MeasurementDataType& AOld,
                            const TQClass_MeasurementDataType& ANew) {
    // The column list comes from the old data type and serves both the INSERT and the SELECT, so
    // each value lands in the column of the same name. The new table must have all these columns;
    // MEASUREMENTS_FixENISO adds missing ones beforehand.
    TStringList columns;
    AOld.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(columns, TDataTypeFieldListType::dtfltp_DatabaseTable);
    QStringList names;
    for (const QString& column : columns) names << QDO_SQLName(column);
    const QString columnList = names.join(QLatin1Char(','));
    const auto tab01 = [&](const TQClass_MeasurementDataType& AType) {
        return QDO_SQLTableName(AConnection.QDO_GetSchemaPrefixTabName(LogicalTableName(AType, SingleTableLayout[0])));
    };
    const auto move = [&] {
        // The new descriptor is bound first, for SET, and the old one second, for WHERE.
        const TQDO_SQLClause update = QDO_ClauseWithValue(
            QDO_ClauseWithValue(
                QDO_SQLText(QStringLiteral("UPDATE ") +
                            QDO_SQLTableName(AConnection.QDO_GetSchemaPrefixTabName(QStringLiteral("MES_MESREG"))) +
                            QStringLiteral(" SET DAT_TYPE = ")),
                QStringLiteral("%1 WHERE DAT_TYPE = "), ANew.Descriptor()),
            QStringLiteral("%1"), AOld.Descriptor());
        AConnection.QDO_ExecuteBound(update);
        // The rows are copied, not removed: they stay in the old TAB01 until the table is dropped
        // with its data type. The register row and the values must change together, or samples
        // would point to a data type without their values.
        AConnection.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + tab01(ANew) + QStringLiteral(" (") +
                                                 columnList + QStringLiteral(") SELECT ") + columnList +
                                                 QStringLiteral(" FROM ") + tab01(AOld)));
    };
    // An error from here goes up without a rollback, since the transaction belongs to the caller.
    if (AConnection.QDO_InTransaction()) {
        move();
        return;
    }
    AConnection.QDO_BeginTransaction();
    try {
        move();
    } catch (...) {
        UndoStep(true, [&] { AConnection.QDO_RollbackTransaction(); });
        throw;
    }
    AConnection.QDO_CommitTransaction();
}

} // namespace

// Replaces old data types by their successors in two passes. The first finds or adds the
// successor, changes the investigation types, adds missing parameters and moves the records; the
// second deletes the old root data types that are no longer needed. With AOnly906, both passes
// take only the items marked for it.
void TQClass_Database::MEASUREMENTS_FixENISO(bool AOnly906) {
    const std::array<TFixENISO_DTItem, 11>& items = FixENISO_DTItems();
    TQClass_MeasurementDescription& description = *FMeasurementDescription;
    TStringList enisoInvTypes;
    FObjectTypeDefinitions->GetObjectTypeInvTypes(QStringLiteral("ENISO002"), enisoInvTypes);
    TQDOBASDatabase& connection = Connection();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (AOnly906 && !item->Only906) continue;
        TQClass_MeasurementDataType* oldType = description.DATATYPE_COMPLEX_FindDataType(item->OldDT);
        if (!oldType) continue;
        TQClass_MeasurementDataType* newType = description.DATATYPE_COMPLEX_FindDataType(item->NewDT);
        // Only a root data type is fetched from the system by itself; a sub data type comes with
        // its root or, if it is still missing, the item is skipped.
        if (!newType && oldType->INFO_IsRootDataType() && QuarvoMeasurementDescription)
            if (const TQClass_MeasurementDataType* systemType =
                    QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(item->NewDT)) {
                MEASUREMENTS_ROOT_AddDataType(*systemType, {}, enisoInvTypes, nullptr);
                // Both are looked up again, because the addition changes the description and the
                // earlier pointers should not be relied on.
                oldType = description.DATATYPE_COMPLEX_FindDataType(item->OldDT);
                newType = description.DATATYPE_COMPLEX_FindDataType(item->NewDT);
            }
        if (!newType) continue;

        TStringList invTypes;
        description.InvTypes()->INVTYPES_GetDescListForDatTyp(item->OldDT, invTypes);
        // The names come from the same collection, so FindInvType finds each of them and the
        // result is used without a test.
        for (const QString& invType : invTypes)
            description.InvTypes()->FindInvType(invType)->FixENISO(item->OldDT, item->NewDT);
        if (invTypes.Count() > 0) {
            MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, item->NewDT);
            if (FObjectTypeDefinitions->HasObjectType(QStringLiteral("Q1BORLOG"), false))
                MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, item->OldDT);
        }

        // Without records there is nothing to move; the investigation types are already changed,
        // and the second pass can delete the old data type if it is a root.
        if (MEASUREMENTS_CountRecords(*oldType) == 0) continue;
        auto missing = CreateRoot<TQClass_FieldDefs>();
        auto parameters = CreateRoot<TQClass_FieldDefs>();
        oldType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *parameters);
        // Collects the parameters that the successor lacks by name, so that no column is missing
        // when the records are moved.
        for (int i = 0; i < parameters->Count(); ++i)
            if (!newType->MESPARAM_DATTYPE_FindFieldDef(parameters->FieldDef(i)->Field_Name()))
                missing->AddClassToCollection<TQClass_FieldDef>()->AssignClass(parameters->FieldDef(i));
        if (missing->Count() > 0) {
            // The old data type's groups, under the new descriptor: the new one takes the parameters into them.
            const auto source = DataTypeCopy(*oldType);
            // MEASUREMENTS_ExtendDataType finds its target by the descriptor of the source. Under
            // the old descriptor it would extend the old data type itself.
            source->SetDescriptor(newType->Descriptor());
            MEASUREMENTS_ExtendDataType(*source, missing.get());
        }
        // Records are moved only when both use the single-table layout. In any other case they
        // stay with the old data type, and the second pass keeps it.
        if (oldType->Option_SDM() && newType->Option_SDM()) MoveSingleTableRecords(connection, *oldType, *newType);
    }

    // Deleting waits until all items have been through the first pass, because deleting a root
    // removes its sub data types too, and these may be items with records of their own still to be
    // moved.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (AOnly906 && !item->Only906) continue;
        TQClass_MeasurementDataType* oldType = description.DATATYPE_COMPLEX_FindDataType(item->OldDT);
        const TQClass_MeasurementDataType* newType = description.DATATYPE_COMPLEX_FindDataType(item->NewDT);
        // Without a successor the first pass left the old data type alone; so does this one.
        if (!oldType || !newType || !oldType->INFO_IsRootDataType()) continue;
        // After a move the register no longer counts records under the old descriptor. An old data
        // type that still has records is deleted only if both layouts are the single table, where
        // the first pass has copied them; with the large data model on either side it stays.
        if (MEASUREMENTS_CountRecords(*oldType) == 0 || (oldType->Option_SDM() && newType->Option_SDM()))
            MEASUREMENTS_DeleteDataType(*oldType);
    }
}

} // namespace quarvo
