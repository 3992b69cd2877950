/*
 * Moves a measuring point's register rows and measurements from a source key to a target key,
 * replacing what the target held. The work runs in one transaction with a fixed order: delete the
 * target's measurements, delete its register rows, rewrite the source rows to the target key, then
 * rename the key in the measurements. The helpers split keys, choose the tables per register type
 * and collect statements into command sets. Object details are dropped only after the commit.
 */
#include "database/object/MeasuringPointMove.h"

#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <memory>

namespace quarvo {

namespace {

// The first six characters of a key are the project: "AB12CD0042X" gives "AB12CD".
QString ProjectOf(const QString& AKey) {
    return AKey.left(6);
}

// Characters 7 to 10 as a number, so leading zeros vanish: "AB12CD0042X" gives 42. A part that is
// not numeric gives 0.
int ObjectOf(const QString& AKey) {
    return AKey.mid(6, 4).toInt();
}

TQDO_SQLClause KeyIs(const QString& AKey) {
    return QDO_ClauseWithValue({}, QStringLiteral("INVID = %1"), AKey);
}

// The tables of the register type in their order of handling.
QStringList MoveTables(const TQClass_Database& ADatabase, const QString& AObjectType, TMesPointRegType ARegType) {
    QStringList Tables;
    // An object type without a table of the requested kind yields an empty name, which must not
    // reach the SQL.
    const auto Add = [&](const QString& ATable) {
        if (!ATable.isEmpty()) Tables << ATable;
    };
    if (ARegType == TMesPointRegType::mprt_FilReg) {
        Add(MesPointMoveTable(ADatabase, AObjectType, 8));
        Add(MesPointMoveTable(ADatabase, AObjectType, 6));
        Tables << QStringLiteral("LOC_FILREG");
    } else if (ARegType == TMesPointRegType::mprt_PrbReg) {
        Add(MesPointMoveTable(ADatabase, AObjectType, 9));
        Tables << QStringLiteral("LOC_PRBREG");
    }
    return Tables;
}

// The set takes ownership of the command, and nothing runs until the caller executes the set.
void AddCommand(TQDO_DF_ExecuteCommandSet& ASet, const TQDO_SQLClause& AStatement) {
    auto Command = std::make_unique<TQDO_DF_ExecuteCommand>();
    Command->SQLCmd = AStatement.Text();
    Command->ClauseValues = AStatement.Values();
    ASet.CommandSet.Add(std::move(Command));
}

// The measurement records and register rows of the one key.
void DeleteMeasurementsOfKey(TQClass_Database& ADatabase, const QString& AObjectType, const QString& AKey) {
    TQClass_MeasurementDescription* Description = ADatabase.MeasurementDescription();
    // Without descriptions or definitions the data types cannot be listed; the register rows below
    // are deleted all the same.
    if (Description && ADatabase.ObjectTypeDefinitions()) {
        TStringList ObjectTypes;
        ObjectTypes.Add(AObjectType);
        TStringList DataTypes;
        Description->DATATYPE_ROOT_ObjectTypesDataTypes(*ADatabase.ObjectTypeDefinitions(), ObjectTypes, DataTypes);
        for (int i = 0; i < DataTypes.Count(); ++i)
            if (TQClass_MeasurementDataType* Root = Description->DATATYPE_ROOT_FindDataType(DataTypes[i]))
                ADatabase.MEASUREMENTS_ROOT_DeleteData(*Root, KeyIs(AKey));
    }
    ADatabase.MEASUREMENTS_DeleteMESREGData(KeyIs(AKey));
}

} // namespace

// The name is "LOC_" plus the descriptor, so a descriptor "ABC" gives "LOC_ABC". An empty result
// means there is no such table, and callers test for it.
QString MesPointMoveTable(const TQClass_Database& ADatabase, const QString& AObjectType, int ATableType) {
    const TQClass_ObjectTypeDefinitions* Definitions = ADatabase.ObjectTypeDefinitions();
    const QString Descriptor =
        Definitions ? Definitions->FindObjectTypeDataStructureDesc(AObjectType, ATableType, false, -1) : QString();
    return Descriptor.isEmpty() ? QString() : QStringLiteral("LOC_") + Descriptor;
}

void MEASUREMENTS_MoveMesPoint(TQClass_Database& ADatabase, const TMesPointMove& AMove,
                               const std::function<void(quint16)>& AStep) {
    // Other register types leave before the transaction starts, without a step being reported.
    if (AMove.RegType != TMesPointRegType::mprt_FilReg && AMove.RegType != TMesPointRegType::mprt_PrbReg) return;
    const auto Step = [&](quint16 AText) {
        if (AStep) AStep(AText);
    };
    TQDOBASDatabase& Db = ADatabase.Connection();
    const QString& T = AMove.TargetKey;
    const QString& S = AMove.SourceKey;
    const bool Filters = AMove.RegType == TMesPointRegType::mprt_FilReg;
    const QString CasingTable = Filters ? MesPointMoveTable(ADatabase, AMove.TargetObjectType, 6) : QString();
    Db.QDO_BeginTransaction();
    try {
        Step(7643);
        DeleteMeasurementsOfKey(ADatabase, AMove.TargetObjectType, T);

        Step(7644);
        // -1 stands for no number to keep. The value has to be read before the target's rows are
        // deleted below, as it is lost with them.
        int CasingNumber = -1;
        if (!CasingTable.isEmpty()) {
            TStringList Values;
            if (Db.ReadFieldValues(Db.QDO_GetPrefixTabName(CasingTable), QStringLiteral("TOURID"), KeyIs(T), false, Values) > 0 &&
                !Values[0].isEmpty())
                CasingNumber = Values[0].toInt();
        }
        {
            TQDO_DF_ExecuteCommandSet Set;
            for (const QString& Table : MoveTables(ADatabase, AMove.TargetObjectType, AMove.RegType))
                Db.DeleteTableData4ECS(Db.QDO_GetPrefixTabName(Table), KeyIs(T), Set);
            Db.QDO_ExecuteCommandSet(Set);
        }

        Step(7645);
        {
            // Record numbers are sought within the target's project and object, for example
            // "AB12CD" and 42.
            const TQDO_SQLClause TargetObject =
                QDO_ClauseAnd(QDO_ClauseWithValue({}, QStringLiteral("PRJ_ID = %1"), ProjectOf(T)),
                              QDO_ClauseWithValue({}, QStringLiteral("LOCID = %1"), ObjectOf(T)));
            // The source may have another object type than the target, so its casing table is
            // looked up separately and can have a different name.
            const QString SourceCasing =
                Filters ? MesPointMoveTable(ADatabase, AMove.SourceObjectType, 6) : QString();
            TQDO_DF_ExecuteCommandSet Set;
            for (const QString& Table : MoveTables(ADatabase, AMove.SourceObjectType, AMove.RegType)) {
                // The target's rows are already deleted here, while the updates are only
                // collected, so each number is found before any source row has moved.
                const int Record = Db.GetFreeID(Db.QDO_GetPrefixTabName(Table), QStringLiteral("RECID"), TargetObject);
                TQDO_SQLClause Update = QDO_SQLText(
                    QStringLiteral("UPDATE ") + QDO_SQLTableName(Db.QDO_GetSchemaPrefixTabName(Table)) +
                        QStringLiteral(" SET "),
                    {});
                Update = QDO_ClauseWithValue(Update, QStringLiteral("PRJ_ID = %1"), ProjectOf(T));
                Update = QDO_ClauseWithValue(Update, QStringLiteral(", LOCID = %1"), ObjectOf(T));
                Update = QDO_ClauseWithValue(Update, QStringLiteral(", INVID = %1"), T);
                Update = QDO_ClauseWithValue(Update, QStringLiteral(", RECID = %1"), Record);
                // The moved casing row takes over the target's former TOURID; when none was read,
                // it keeps its own.
                if (Table == SourceCasing && CasingNumber >= 0)
                    Update = QDO_ClauseWithValue(Update, QStringLiteral(", TOURID = %1"), CasingNumber);
                Update = QDO_ClauseWithValue(Update, QStringLiteral(" WHERE INVID = %1"), S);
                AddCommand(Set, Update);
            }
            Db.QDO_ExecuteCommandSet(Set);
        }

        Step(7646);
        // Comes after the target's own measurements are gone, otherwise both sets would end up
        // mixed under one key.
        ADatabase.MEASUREMENTS_ChangeINVID(AMove.SourceObjectType, S, T);
        Db.QDO_CommitTransaction();
    } catch (...) {
        // A failing rollback is swallowed here so that the rethrow below still passes on the outer
        // exception. An exception from the step callback also ends here and undoes the move.
        try {
            Db.QDO_RollbackTransaction();
        } catch (...) {
            // the first error is the one to report
        }
        throw;
    }
    // Reached only after a successful commit, so a failed move leaves the details of both objects
    // untouched.
    if (TQClass_ObjectDetails* Details = ADatabase.ObjectDetailsMeasurements()) {
        Details->DeleteObject(ProjectOf(S), ObjectOf(S));
        Details->DeleteObject(ProjectOf(T), ObjectOf(T));
    }
}

} // namespace quarvo
