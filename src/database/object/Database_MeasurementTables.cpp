// Services on the measurement tables of a database as a whole: the table of a field type's extension values,
// forgetting structures no data type uses, moving the rows of a measuring point to another id and deleting the rows
// of a data type's complex or of the register. Every value reaches SQL bound.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

namespace quarvo {

namespace {

// The table type of measurement tables.
constexpr int MeasurementTableType = 17;

// The table suffixes of a data type.
QStringList TableSuffixes(bool ASDM) {
    // Each suffix has five characters. Together with a three-character descriptor it makes a
    // structure descriptor such as "ABCVAL01", which MEASUREMENTS_RemoveUselessStructures takes
    // apart again at these positions.
    return ASDM ? QStringList{QStringLiteral("TAB01"), QStringLiteral("TAB02")}
                : QStringList{QStringLiteral("VAL01"), QStringLiteral("TXT01"), QStringLiteral("DAT01")};
}

} // namespace

// Writes ANewField to its row in SYS_MESSTRS and then brings the field in memory up to it. The row
// is searched by the name ANewField carries, so that name must already stand in the table. When no
// MESSTRS structure is registered, nothing happens at all, not even the version check.
void TQClass_Database::MEASUREMENTS_MESSTRS_FIELDUPDATE(const TQClass_MeasurementDataType& ADataType,
                                                        TQClass_FieldDef* AOldField,
                                                        const TQClass_FieldDef& ANewField) {
    const TQClass_TableStructure* structure =
        FDatabaseStructures->TableStructureByDescriptor(QStringLiteral("MESSTRS"));
    if (!structure) return;
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_MESSTRS"));
    try {
        TQDO_DF_ExecuteCommandSet set;
        TQDO_DF_ExecuteCommand* command =
            connection.IDCMD_RecordActionCommand(TExeCmdAction::tecmd_update, nullptr, set, table,
                                                 QStringLiteral("TAB_DESC"), *structure->GetFieldDefs(), -1, false);
        // The command is set up for the key TAB_DESC, which the fields of one data type share; the
        // added FIELD_NAME condition narrows it to a single field.
        const TQDO_SQLClause field =
            QDO_ClauseWithValue({}, QStringLiteral(" AND ") + QStringLiteral("FIELD_NAME") + QStringLiteral(" = %1"),
                                ANewField.Field_Name());
        command->SQLCmd += field.Text();
        command->ClauseValues = field.Values();
        ANewField.GetDFRecord(ADataType.Descriptor(), *command->AppendRecord());
        connection.QDO_ExecuteCommandSet(set);
    } catch (const std::exception& e) {
        ReRaiseWithMessageRes(
            e, 2, 5247, {ANewField.Field_Name(), connection.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_MESSTRS"))},
            TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    // Comes after the database has taken the change: if the update throws, AOldField keeps its
    // former definition.
    if (AOldField) AOldField->AssignClass(&ANewField);
    MEASUREMENTS_CheckTimeStampVersion(ADataType);
}

// For callers that hold no second field object to bring up to date; only the table row is written.
void TQClass_Database::MEASUREMENTS_MESSTRS_FIELDUPDATE(const TQClass_MeasurementDataType& ADataType,
                                                        const TQClass_FieldDef& AField) {
    MEASUREMENTS_MESSTRS_FIELDUPDATE(ADataType, nullptr, AField);
}

// The whole field type is compared, without regard to case, so "n" matches but "N10" does not. In
// the single-table layout the type "D" has no extension table and gives nullptr, as does any
// unknown type.
TQClass_TableStructure*
TQClass_Database::MEASUREMENTS_GetExtMesValStructure(const TQClass_MeasurementDataType& ADataType,
                                                     const QString& AFieldType) const {
    const QString type = AFieldType.toUpper();
    QString suffix;
    if (ADataType.Option_SDM()) {
        if (type == QStringLiteral("N") || type == QStringLiteral("C") || type == QStringLiteral("M"))
            suffix = QStringLiteral("TAB02");
    } else if (type == QStringLiteral("N")) {
        suffix = QStringLiteral("VAL01");
    } else if (type == QStringLiteral("C") || type == QStringLiteral("M")) {
        suffix = QStringLiteral("TXT01");
    } else if (type == QStringLiteral("D")) {
        suffix = QStringLiteral("DAT01");
    }
    if (suffix.isEmpty()) return nullptr;
    return FDatabaseStructures->TableStructureByDescriptor(ADataType.Descriptor() + suffix);
}

// Frees registered structures in memory only; no table in the database is dropped.
// MEASUREMENTS_DeleteDataType calls it last to sweep up what its own steps left registered.
void TQClass_Database::MEASUREMENTS_RemoveUselessStructures() {
    int i = 0;
    // The index moves on only when an entry stays. After AtFree the next entry sits at the same
    // index and would be skipped by a further step.
    while (i < FDatabaseStructures->Count()) {
        TQClass_TableStructure* structure = FDatabaseStructures->Structure(i);
        const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
        if (!description || int(description->Tab_Type()) != MeasurementTableType) {
            ++i;
            continue;
        }
        const QString descriptor = structure->GetStructureDescriptor();
        const TQClass_MeasurementDataType* dataType =
            FMeasurementDescription->DATATYPE_COMPLEX_FindDataType(descriptor.left(3));
        // The suffix must fit the present layout of the data type as well: "ABCTAB01" counts as
        // used while ABC has the single-table layout and is freed once ABC uses the large data
        // model.
        const bool used = dataType && TableSuffixes(dataType->Option_SDM()).contains(descriptor.mid(3, 5).toUpper());
        if (used)
            ++i;
        else
            FDatabaseStructures->AtFree(i);
    }
}

// The tables are found by way of the investigation types of the object type and their data types.
// All updates go into one command set, executed once at the end. If no data type is found, the
// register is not changed either.
void TQClass_Database::MEASUREMENTS_ChangeINVID(const QString& AObjectTypeDesc, const QString& AOldINVID,
                                                const QString& ANewINVID) {
    TStringList invTypes;
    ObjectTypeDefinitions()->GetObjectTypeInvTypes(AObjectTypeDesc, invTypes);
    TStringList dataTypes;
    FMeasurementDescription->InvTypes()->INVTYPES_GetDatTypesForInvTypes(invTypes, dataTypes);
    if (dataTypes.Count() == 0) return;
    TQDOBASDatabase& connection = Connection();
    TQDO_DF_ExecuteCommandSet set;
    const auto addUpdate = [&](const QString& ATable) {
        auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
        // Each call appends its text and its value together, so the new id is bound first (SET)
        // and the old id second (WHERE). Exchanging the two would rename in the wrong direction.
        const TQDO_SQLClause condition = QDO_ClauseWithValue(
            QDO_ClauseWithValue(QDO_SQLText(QStringLiteral("UPDATE ") +
                                            QDO_SQLTableName(connection.QDO_GetSchemaPrefixTabName(ATable)) +
                                            QStringLiteral(" SET INVID = ")),
                                QStringLiteral("%1 WHERE INVID = "), ANewINVID),
            QStringLiteral("%1"), AOldINVID);
        command->SQLCmd = condition.Text();
        command->ClauseValues = condition.Values();
        set.CommandSet.Add(std::move(command));
    };
    for (const QString& descriptor : dataTypes) {
        const TQClass_MeasurementDataType* dataType =
            FMeasurementDescription->DATATYPE_COMPLEX_FindDataType(descriptor);
        // A descriptor that the description does not know has no known layout, hence no table
        // names, and is skipped.
        if (!dataType) continue;
        for (const QString& suffix : TableSuffixes(dataType->Option_SDM()))
            addUpdate(QStringLiteral("MES_") + descriptor + suffix);
    }
    addUpdate(QStringLiteral("MES_MESREG"));
    connection.QDO_ExecuteCommandSet(set);
}

// Only adds the delete to ASet; nothing is deleted until the caller executes the set. ATableName
// comes without "MES_", and ACondition may use only columns which that table has.
TQDO_DF_ExecuteCommandSet& TQClass_Database::MEASUREMENTS_CMD_DELETEWHERE(TQDO_DF_ExecuteCommandSet& ASet,
                                                                          const QString& ATableName,
                                                                          const TQDO_SQLClause& ACondition) {
    TQDOBASDatabase& connection = Connection();
    connection.DeleteTableData4ECS(connection.QDO_GetPrefixTabName(QStringLiteral("MES_") + ATableName), ACondition,
                                   ASet);
    return ASet;
}

// Empties the measurement tables of the root and its sub data types but leaves the register rows,
// which MEASUREMENTS_DeleteMESREGData removes. ACondition is applied to every one of these tables,
// so its columns must exist in all of them.
void TQClass_Database::MEASUREMENTS_ROOT_DeleteData(TQClass_MeasurementDataType& ARootDataType,
                                                    const TQDO_SQLClause& ACondition) {
    TStringList descriptors;
    ARootDataType.INFO_COMPLEX_GetDescriptors(descriptors, true);
    TQDOBASDatabase& connection = Connection();
    const auto deleteAll = [&] {
        // Sub data types before their root.
        for (int i = descriptors.Count() - 1; i >= 0; --i) {
            const QString descriptor = descriptors[i];
            const TQClass_MeasurementDataType* dataType =
                FMeasurementDescription->DATATYPE_COMPLEX_FindDataType(descriptor);
            if (!dataType) continue;
            // A fresh set for each data type: its tables are executed together before the next
            // data type is looked at.
            TQDO_DF_ExecuteCommandSet set;
            for (const QString& suffix : TableSuffixes(dataType->Option_SDM()))
                MEASUREMENTS_CMD_DELETEWHERE(set, descriptor + suffix, ACondition);
            connection.QDO_ExecuteCommandSet(set);
        }
    };
    // Inside the caller's transaction nothing is begun, committed or rolled back here; an error
    // goes up, and the caller decides about the rollback.
    if (connection.QDO_InTransaction()) {
        deleteAll();
        return;
    }
    // One unit: a failure leaves the data of every data type in place.
    connection.QDO_BeginTransaction();
    try {
        deleteAll();
    } catch (...) {
        connection.QDO_RollbackTransaction();
        throw;
    }
    connection.QDO_CommitTransaction();
}

// Touches the register alone. Callers that also delete values, such as MEASUREMENTS_DeleteObject,
// do that first.
void TQClass_Database::MEASUREMENTS_DeleteMESREGData(const TQDO_SQLClause& ACondition) {
    TQDO_DF_ExecuteCommandSet set;
    MEASUREMENTS_CMD_DELETEWHERE(set, QStringLiteral("MESREG"), ACondition);
    Connection().QDO_ExecuteCommandSet(set);
}

void TQClass_Database::MEASUREMENTS_SystemMeasurementDescriptionChanged() {
    // Without a loaded description there is nothing to add the parameters to.
    if (FMeasurementDescription)
        FMeasurementDescription->DESCRIPTION_AddSystemDataTypeParameters(FObjectTypeDefinitions.get());
}

} // namespace quarvo
