// The measurement tables of TQClass_Database: the two tables of a data type in the single-table layout and the three
// of the large data model, created, checked, dropped and counted.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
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
    const char* Suffix;
    TDataTypeTableType Kind;
    const char* CombinationIndex;
};

constexpr TDataTypeTable SingleTableLayout[] = {
    {"TAB01", TDataTypeTableType::dttt_tab01, "INVID,SMPDATE"},
    {"TAB02", TDataTypeTableType::dttt_val, ""},
};
constexpr TDataTypeTable LargeDataModel[] = {
    {"VAL01", TDataTypeTableType::dttt_val, ""},
    {"TXT01", TDataTypeTableType::dttt_txt, ""},
    {"DAT01", TDataTypeTableType::dttt_dat, ""},
};

std::span<const TDataTypeTable> DataTypeTables(const TQClass_MeasurementDataType& ADataType) {
    if (ADataType.Option_SDM()) return SingleTableLayout;
    return LargeDataModel;
}

QString StructureDescriptor(const TQClass_MeasurementDataType& ADataType, const TDataTypeTable& ATable) {
    return ADataType.Descriptor() + QLatin1String(ATable.Suffix);
}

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
    auto structure = CreateRoot<TQClass_TableStructure>();
    structure->GetDescription()->SetTab_Type(MeasurementTableType);
    structure->GetDescription()->SetTab_Desc(StructureDescriptor(ADataType, ATable));
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(ATable.Kind, *structure->GetFieldDefs());
    return structure;
}

} // namespace

void TQClass_Database::MEASUREMENTS_CreateDataTypeTables(const TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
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
    for (size_t i = 0; i < structures.size(); ++i)
        DatabaseStructures()->AddDatabaseStructure(structures[i].get(), commands[i]->TabDef, false);
}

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
            fields.RemoveField(QStringLiteral("MESCOMMENT"));
            connection.CheckDatabaseTablePrefix(logicalName, TDDLAction::tddl_CheckOrCreate, fields,
                                                CheckOptions(table), QString());
        }
        structure->StructurePhysicalChecked = true;
        registered.DeleteTableStructure(structure->GetStructureDescriptor());
        registered.AddClassCopyToCollection(structure.get());
    }
    for (const TDataTypeTable& table : tables)
        if (!registered.SetStructureFlag(StructureDescriptor(DataType, table)))
            throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20120130"));
}

void TQClass_Database::MEASUREMENTS_DeleteDataTypeTables(const TQClass_MeasurementDataType& DataType) {
    for (const TDataTypeTable& table : DataTypeTables(DataType)) {
        TABLE_DropInDB(Connection().QDO_GetPrefixTabName(LogicalTableName(DataType, table)));
        DatabaseStructures()->DeleteTableStructure(StructureDescriptor(DataType, table));
    }
}

QString TQClass_Database::MEASUREMENTS_GetParameterTableName(const TQClass_MeasurementDataType& DataType,
                                                             const TQClass_FieldDef& AFieldDef) {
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

bool TQClass_Database::MEASUREMENTS_DataTypeExist(const QString& DataTypeDesc) {
    TQDOBASDatabase& connection = Connection();
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_DATTYPES")),
                                     QStringLiteral("DAT_TYPE"),
                                     QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataTypeDesc)) > 0;
}

int TQClass_Database::MEASUREMENTS_CountFieldValues(const TQClass_MeasurementDataType& DataType,
                                                    const QString& FieldName) {
    const TQClass_FieldDef* field = DataType.MESPARAM_DATTYPE_FindFieldDef(FieldName);
    if (!field) return 0;
    const QString table = MEASUREMENTS_GetParameterTableName(DataType, *field);
    if (DataType.Option_SDM()) {
        const QString column = field->Field_Name();
        return Connection().GetRecordCount(table, QStringLiteral("*"),
                                           TQDO_SQLClause{QDO_SQLName(column) + QStringLiteral(" IS NOT NULL")});
    }
    return Connection().GetRecordCount(
        table, QStringLiteral("*"),
        QDO_ClauseWithValue({}, QStringLiteral("PARAM_DESC = %1"), field->GetParamDesc(DataType.Descriptor())));
}

int TQClass_Database::MEASUREMENTS_CountRecords(const TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")),
                                     QStringLiteral("SMPID"),
                                     QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataType.Descriptor()));
}

int TQClass_Database::MEASUREMENTS_CountRecords(const QString& DataTypeDesc, const QString& InvTypeDesc) {
    TQDOBASDatabase& connection = Connection();
    const TQDO_SQLClause condition =
        QDO_ClauseWithValue(QDO_ClauseWithValue({}, QStringLiteral("INV_TYPE = %1"), InvTypeDesc),
                            QStringLiteral(" AND DAT_TYPE = %1"), DataTypeDesc);
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")),
                                     QStringLiteral("SMPID"), condition);
}

TQDO_SQLClause TQClass_Database::MEASUREMENTS_GetIDConditionMESREG(const QStringList& IDs,
                                                                  const QString& DataTypeDescriptor,
                                                                  TMESLoadOptions MESLoadOptions) {
    if (IDs.isEmpty()) return {};
    TQDOBASDatabase& connection = Connection();
    TQDO_SQLClause ids;
    if (MESLoadOptions.Contains(TMESLoadOption::mlopt_LoadSMPIds)) {
        QList<int> samples;
        for (const QString& id : IDs) samples << id.toInt();
        ids = TQClass_MeasurementDescription::SQL_GetClauselSMPIDList(samples);
    } else if (connection.QDO_StringContainsWildCard(IDs.first())) {
        if (IDs.first() != connection.QDO_SingleJoker(16))
            ids = QDO_ClauseWithValue({}, QStringLiteral("INVID LIKE %1"), IDs.first());
    } else {
        ids = TQClass_MeasurementDescription::SQL_GetClauselINVIDList(IDs);
    }
    const TQDO_SQLClause dataType = QDO_ClauseWithValue({}, QStringLiteral("(DAT_TYPE = %1)"), DataTypeDescriptor);
    if (ids.IsEmpty()) return dataType;
    ids.Text = QLatin1Char('(') + ids.Text + QLatin1Char(')');
    return QDO_ClauseAnd(dataType, ids);
}

void TQClass_Database::MEASUREMENTS_CMD_LDMMapping(const QString& LDMTabName, TMesValueExtensionItems& ExtensionItems) {
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(LDMTabName);
    if (!structure) return;
    const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    ExtensionItems.INVIDIndex = fields.FindFieldIndex(QStringLiteral("INVID"));
    ExtensionItems.SMPIDIndex = fields.FindFieldIndex(QStringLiteral("SMPID"));
    ExtensionItems.PARAMDESCIndex = fields.FindFieldIndex(QStringLiteral("PARAM_DESC"));
    ExtensionItems.VALUEIndex = -1;
    for (const char* value : {"MESVALUE", "MESTEXT", "MESDATE"}) {
        ExtensionItems.VALUEIndex = fields.FindFieldIndex(QLatin1String(value));
        if (ExtensionItems.VALUEIndex >= 0) break;
    }
    structure->PrepareMesValueExtensionItems(ExtensionItems);
}

// ---------------------------------------------------------------------------------------------------------------
// Register extension and relation rows

namespace {

bool RegisterDateIsTimeStamp(const TQClass_TableStructures& AStructures) {
    const TQClass_TableStructure* structure = AStructures.TableStructureByDescriptor(QStringLiteral("MESREG"));
    const TQClass_FieldDef* date =
        structure ? structure->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")) : nullptr;
    return date && date->PhysicalDataType() == TQDO_FieldDataType::qdoft_DateTime;
}

} // namespace

bool TQClass_Database::MEASUREMENTS_DataBaseNeedMESREGExtension(const TQClass_MeasurementDataType& DataType) {
    if (!DataType.INFO_NeedMESREGExtension()) return false;
    return FMESREGField_PARSMPID < 0 || FMESREGField_QUARVOGUID < 0 || !RegisterDateIsTimeStamp(*DatabaseStructures()) ||
           !DatabaseStructures()->HasTable(QStringLiteral("DATRELAT"));
}

void TQClass_Database::MEASUREMENTS_DataTypeCheckMESREGExtension(const TQClass_MeasurementDataType& DataType) {
    if (!DataType.INFO_NeedMESREGExtension()) return;
    TQDOBASDatabase& connection = Connection();
    TQClass_TableStructures& structures = *DatabaseStructures();
    if (FMESREGField_PARSMPID < 0 || FMESREGField_QUARVOGUID < 0 || !RegisterDateIsTimeStamp(structures)) {
        const TQClass_TableStructure* extension = GetSystemStructure(QStringLiteral("MESREGEXT"));
        const TQClass_TableStructure* builtIn = GetSystemStructure(QStringLiteral("MESREG"));
        if (!extension || !builtIn)
            throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE MESREGEXT"));
        const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));
        if (FMESREGField_PARSMPID < 0)
            connection.AlterTableAddField(table, *extension->GetFieldDefs(), QStringLiteral("PARSMPID"));
        if (FMESREGField_QUARVOGUID < 0) {
            connection.AlterTableAddField(table, *extension->GetFieldDefs(), QStringLiteral("QUARVOGUID"));
            connection.ExecuteSQL(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                      .arg(QDO_SQLName(table + QStringLiteral("_I8")),
                                           QDO_SQLTableName(connection.QDO_GetSchemaTabName(table)),
                                           QStringLiteral("QUARVOGUID")));
        }
        if (!RegisterDateIsTimeStamp(structures)) {
            auto date = CreateRoot<TQClass_FieldDef>();
            date->AssignClass(builtIn->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")));
            date->MES_SMPDateToTimeStamp();
            connection.AlterTableModifyField(table, *date);
        }
        structures.DeleteTableStructure(QStringLiteral("MESREG"));
        STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_Check,
                                   {TCheckTableOption::ctopt_ExpandStructure, TCheckTableOption::ctopt_AllowAlternateOrder},
                                   QString());
        MEASUREMENTS_UpdateMESREGFieldIndexes();
    }
    if (!structures.HasTable(QStringLiteral("DATRELAT")))
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("DATRELAT"), TDDLAction::tddl_CheckOrCreate,
                                   {}, QString());
    SYSINFO_WriteDBVersion(2);
}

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
        if (!QAction) return;
        QAction->Start(ACaptionID, AMax, AOptions);
        FStarted = true;
    }
    ~DataTypeProgress() {
        if (FStarted) QAction->Stop();
    }
    DataTypeProgress(const DataTypeProgress&) = delete;
    DataTypeProgress& operator=(const DataTypeProgress&) = delete;
    void Next(const QString& AText) const {
        if (FStarted) QAction->SetActionTxtInc(AText);
    }

private:
    bool FStarted = false;
};

// Runs a step of an undo; its error is dropped when another error is already on its way.
template <typename F> void UndoStep(bool AIgnoreErrors, F AStep) {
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

bool TQClass_Database::MEASUREMENTS_CheckDataModel(TQClass_MeasurementDataType& DataType) {
    if (!DataType.Option_SDM()) return true;
    auto fields = CreateRoot<TQClass_FieldDefs>();
    DataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_tab01, *fields);
    TQDOBASDatabase& connection = Connection();
    if (connection.CreateTestTableInDB(*fields, connection.QDO_GetPrefixTabName(LogicalTableName(DataType, SingleTableLayout[0])),
                                       false))
        return true;
    const TUIOnAskDatatypeModelChange& ask = QuarvoUIBridge().UIOnAskDatatypeModelChange;
    if (ask && !ask(7982, &DataType)) return false;
    DataType.TABLE_SetLDM();
    return true;
}

bool TQClass_Database::MEASUREMENTS_AddDataTypeToDatabase(TQClass_MeasurementDataType& DataType,
                                                          TMESAddDataTypeOptions Options) {
    try {
        if (Options.Contains(TMESAddDataTypeOption::madtop_AskLDM) && !MEASUREMENTS_CheckDataModel(DataType))
            return false;
        MEASUREMENTS_CreateDataTypeTables(DataType);
        try {
            MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, DataType);
            MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_insert, DataType);
            MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, DataType);
            MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_insert, DataType.Descriptor());
        } catch (const std::exception&) {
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

bool TQClass_Database::MEASUREMENTS_ROOT_AddDataType(const TQClass_MeasurementDataType& SourceDataType,
                                                     TMESAddDataTypeOptions Options, const TStringList& ValidInvTypes,
                                                     const TStringList* SelectedFields) {
    if (!SourceDataType.INFO_IsRootDataType()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20120316"));
    if (SourceDataType.DescriptionType() == TMESDescriptionType::mesdest_NotDefined) return false;
    MEASUREMENTS_DataTypeCheckMESREGExtension(SourceDataType);
    const bool hasSubDataTypes = SourceDataType.INFO_HasSubDataTypes();

    // PostgreSQL and SQLite take back created and dropped tables with the transaction: there the whole addition
    // is one transaction. Elsewhere the undo removes what was made.
    TQDOBASDatabase& connection = Connection();
    const bool ownTransaction = !connection.QDO_InTransaction() &&
                                (connection.ProviderType() == TQDO_ProviderType::ProviderType_PostGre ||
                                 connection.ProviderType() == TQDO_ProviderType::ProviderType_SQLite);
    TQClass_MeasurementDataType* added = nullptr;
    std::vector<TQClass_MeasurementDataType*> complex;
    const auto undo = [&](bool AIgnoreErrors) {
        if (ownTransaction) {
            UndoStep(AIgnoreErrors, [&] { connection.QDO_RollbackTransaction(); });
            for (TQClass_MeasurementDataType* type : complex)
                for (const TDataTypeTable& table : DataTypeTables(*type))
                    DatabaseStructures()->DeleteTableStructure(StructureDescriptor(*type, table));
        } else {
            for (TQClass_MeasurementDataType* type : complex) {
                UndoStep(true, [&] { MEASUREMENTS_DeleteDataTypeTables(*type); });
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
        if (!ownTransaction)
            UndoStep(AIgnoreErrors, [&] { MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, QString()); });
    };

    if (ownTransaction) connection.QDO_BeginTransaction();
    try {
        added = FMeasurementDescription->DATATYPE_COMPLEX_AddDataType(SourceDataType, ValidInvTypes, SelectedFields);
        added->COMPLEX_GetPointer(complex);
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
        if (hasSubDataTypes) MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_insert, *added);
        FMeasurementDescription->DESCRIPTION_AddSystemDataTypeParameters(FObjectTypeDefinitions.get());
        if (ownTransaction) connection.QDO_CommitTransaction();
        return true;
    } catch (const std::exception&) {
        undo(true);
        throw;
    }
}

void TQClass_Database::MEASUREMENTS_DeleteDataType(TQClass_MeasurementDataType& DataType) {
    if (!DataType.INFO_IsRootDataType()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QZ20120320"));
    MEASUREMENTS_DataTypeCheckMESREGExtension(DataType);
    const bool hasSubDataTypes = DataType.INFO_HasSubDataTypes();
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
    if (hasSubDataTypes) MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_delete, DataType);
    // DataType may be the description's own: it is freed here.
    FMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(rootDescriptor);
    MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, QString());
    MEASUREMENTS_RemoveUselessStructures();
}

void TQClass_Database::MEASUREMENTS_AddSubDataTypes(const TQClass_MeasurementDataType& SystemDataType,
                                                    const TStringList& ValidInvTypes) {
    MEASUREMENTS_DataTypeCheckMESREGExtension(SystemDataType);
    FMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(SystemDataType.Descriptor());
    TQClass_MeasurementDataType* added =
        FMeasurementDescription->DATATYPE_COMPLEX_AddDataType(SystemDataType, ValidInvTypes, nullptr);
    std::vector<TQClass_MeasurementDataType*> complex;
    added->COMPLEX_GetPointer(complex);
    for (size_t i = 1; i < complex.size(); ++i) MEASUREMENTS_AddDataTypeToDatabase(*complex[i], {});
    MEASUREMENTS_DATRELAT(TExeCmdAction::tecmd_update, *added);
}

} // namespace quarvo
