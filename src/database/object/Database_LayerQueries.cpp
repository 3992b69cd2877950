// The layer-query tables of a database (the results of executed layer queries, which reports read per object) and
// a few small services: the customer's elevation and district look-ups, objects in imperial units, an object's
// data-sequence rows, the database's visibility and the filter wells of one object type.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "database/QDO_SQLText.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"

#include <cmath>

namespace quarvo {

namespace {

struct TLayerQueryTable {
    const char* Table;
    const char* Structure;
};
constexpr TLayerQueryTable LayerQueryTables[] = {
    {"QLQ_EXECUTE", "QLQEXEC"}, {"QLQ_RESDESC", "QLQDESC"}, {"QLQ_LAYER", "QLQLAYER"}};

// A coordinate text read as a number (point or comma) and written with a point; anything else raises.
QString CoordinateText(const QString& AText) {
    QString text = AText.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(AText));
    return QString::number(value, 'g', 17);
}

// The special-function setting; 5607 naming it when it is empty.
QString SpecialFunction(const QString& AName, QString TQClass_QuarvoConfigSpecialFunctions::*AMember) {
    const TQClass_QuarvoConfigSpecialFunctions* settings =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    const QString statement = settings ? settings->*AMember : QString();
    if (statement.trimmed().isEmpty()) throw EQuarvoError::CreateResFmt(5607, {AName});
    return statement;
}

// The customer's statement with the two coordinates: the statement is the customer's own (running it is the job),
// the coordinates are numbers.
QString FormatCoordinates(const QString& AStatement, const QString& AX, const QString& AY) {
    return Format(AStatement, {CoordinateText(AX), CoordinateText(AY)});
}

} // namespace

void TQClass_Database::LAYERQUERIES_CheckTables(bool ADatabaseIsEmpty) {
    if (ADatabaseIsEmpty) return;
    try {
        LAYERQUERIES_PrepareTables(TDDLAction::tddl_Check);
    } catch (const std::exception&) {
        // A database without layer-query tables opens without them.
    }
}

void TQClass_Database::LAYERQUERIES_PrepareTables(TDDLAction AAction) {
    TQDOBASDatabase& connection = Connection();
    TQDO_DF_DDLCommandSet set;
    std::vector<std::pair<const TQClass_TableStructure*, TQDO_DF_DDLCommand*>> commands;
    for (const TLayerQueryTable& table : LayerQueryTables) {
        const TQClass_TableStructure* structure = GetSystemStructure(QString::fromLatin1(table.Structure));
        if (!structure) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE ") + table.Structure);
        TQDO_DF_DDLCommand* command = connection.AddDDLCommand(set, AAction, QString::fromLatin1(table.Table),
                                                               *structure, {TCheckTableOption::ctopt_RaiseException},
                                                               nullptr, QString());
        commands.emplace_back(structure, command);
    }
    connection.QDO_DDLCommandSet(set);
    for (const auto& [structure, command] : commands)
        FDatabaseStructures->AddDatabaseStructure(structure, command->TabDef, false);
    FHasLayerQueryTables = true;
}

void TQClass_Database::LAYERQUERIES_GetExecutedQueries(TQClass_Table& ADestination) {
    if (!TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQEXEC"), ADestination)) return;
    TQDOBASDatabase& connection = Connection();
    connection.ReadFullTableContent(connection.QDO_GetPrefixTabName(QStringLiteral("QLQ_EXECUTE")), ADestination, {},
                                    {});
}

void TQClass_Database::LAYERQUERIES_DeleteExecutedQuery(int AQueryID) {
    TQDOBASDatabase& connection = Connection();
    const TQDO_SQLClause condition = QDO_ClauseWithValue({}, QStringLiteral("QLQ_ID = %1"), AQueryID);
    // One set: the three deletes succeed together or not at all.
    const bool ownTransaction = !connection.QDO_InTransaction();
    if (ownTransaction) connection.QDO_BeginTransaction();
    try {
        for (const TLayerQueryTable& table : LayerQueryTables)
            connection.DeleteTableData(connection.QDO_GetPrefixTabName(QString::fromLatin1(table.Table)), condition);
        if (ownTransaction) connection.QDO_CommitTransaction();
    } catch (...) {
        if (ownTransaction) connection.QDO_RollbackTransaction();
        throw;
    }
}

void TQClass_Database::TABLES_QLQLayers(TQClass_Table* AResultTable, const QString& AObjectID,
                                        const QString& AProjectID) {
    if (!AResultTable) return;
    const int objectID = StrToInt(AObjectID.trimmed());
    TQDOBASDatabase& connection = Connection();
    if (!TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("QLQ_LAYER"))) ||
        !TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("QLQ_EXECUTE"))))
        return;
    const QString e = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("QLQ_EXECUTE"));
    const QString l = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("QLQ_LAYER"));
    TQDO_SQLClause statement = QDO_SQLText(
        QStringLiteral("SELECT ") + e + QStringLiteral(".QLQ_ID, DEPTHFROM, DEPTHTO, OP_NAME, RES_VALUE FROM ") + e +
        QStringLiteral(" INNER JOIN ") + l + QStringLiteral(" ON ") + e + QStringLiteral(".QLQ_ID = ") + l +
        QStringLiteral(".QLQ_ID WHERE (") + l + QStringLiteral(".LOCID = "));
    statement = QDO_ClauseWithValue(statement, QStringLiteral("%1) AND ("), objectID);
    statement = QDO_ClauseWithValue(statement, l + QStringLiteral(".PRJ_ID = %1)"), AProjectID);
    QDO_SQLTextOf(statement) += QStringLiteral(" ORDER BY OP_DATE, OP_TIME DESC, DEPTHTO ASC");
    auto rows = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& fields = *rows->TableStructure()->GetFieldDefs();
    fields.AddIntFieldDef(QStringLiteral("QLQ_ID"), QStringLiteral("QLQ_ID"));
    fields.AddField(QStringLiteral("DEPTHFROM"), QStringLiteral("N"), 20, 4);
    fields.AddField(QStringLiteral("DEPTHTO"), QStringLiteral("N"), 20, 4);
    fields.AddTextFieldDef(QStringLiteral("OP_NAME"), 254, QStringLiteral("OP_NAME"));
    fields.AddField(QStringLiteral("RES_VALUE"), QStringLiteral("N"), 20, 4);
    connection.ReadTableContent(statement, *rows, {});
    if (rows->RecordCount() != AResultTable->RecordCount()) return;
    const int fieldCount = AResultTable->TableStructure()->GetFieldDefs()->Count();
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& row = *rows->GetRecord(i);
        TQClass_Record& record = *AResultTable->GetRecord(i);
        record.SetValue(fieldCount, row.GetValue(0));
        record.SetValue(fieldCount + 1, row.GetValue(3));
        record.SetValue(fieldCount + 2, row.GetValue(4));
    }
}

double TQClass_Database::ROTEX_GetHoehe(const QString& AX, const QString& AY, QString& AErrorMessage) {
    AErrorMessage.clear();
    const QString statement =
        FormatCoordinates(SpecialFunction(QStringLiteral("ROTEXGetHoehe"), &TQClass_QuarvoConfigSpecialFunctions::ROTEXGetHoehe),
                          AX, AY);
    TStringList values;
    Connection().ReadFieldValues(TQDO_SQLClause::UserSQL(statement), values);
    double result = -2001;
    if (values.Count() > 0) result = std::round(StrToFloat(values[0]) * 100.0) / 100.0;
    if (result >= -2000) return result;
    const int code = int(result);
    const QString reason = code >= -2006 ? GetText(quint16(9149 + (-2001 - code))) : GetText(2893);
    AErrorMessage = GetText(2787) + QStringLiteral(":") + QString::number(code) + QStringLiteral(": ") + reason;
    return result;
}

QString TQClass_Database::ROTEX_GetGemarkung(const QString& AX, const QString& AY) {
    const QString statement = FormatCoordinates(
        SpecialFunction(QStringLiteral("ROTEXGetGemarkung"), &TQClass_QuarvoConfigSpecialFunctions::ROTEXGetGemarkung),
        AX, AY);
    TStringList values;
    Connection().ReadFieldValues(TQDO_SQLClause::UserSQL(statement), values);
    if (values.Count() == 0) throw EQuarvoError::CreateRes(9137);
    return values[0];
}

bool TQClass_Database::HasImperialObjects() {
    TQDOBASDatabase& connection = Connection();
    TStringList found;
    connection.ReadFieldValues(
        QDO_SQLText(QStringLiteral("SELECT DISTINCT * FROM ") +
                    connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                    QStringLiteral(" WHERE ((OPT_PARAM=15) or (OPT_PARAM=14) or (OPT_PARAM=13) or (OPT_PARAM=12) "
                                   "or (OPT_PARAM=7) or (OPT_PARAM=6) or (OPT_PARAM=5) or (OPT_PARAM=4))")),
        found);
    return found.Count() > 0;
}

void TQClass_Database::DATASEQ_DeleteSndData(const QString& ADescriptor, const QString& AProjectID, int AObjectID) {
    TQDOBASDatabase& connection = Connection();
    connection.DeleteTableData(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + QDO_SQLName(ADescriptor)),
                               TQDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID));
}

bool TQClass_Database::GetQOMVisible() const {
    if (!FQOMVisible) return false;
    const TQClass_UserRestrictions* restrictions =
        FQDODatabase ? FQDODatabase->DatabaseSettings().UserRestrictions() : nullptr;
    return !restrictions || restrictions->GetCurrentUserAllowed();
}

void TQClass_Database::GetENISO0002FilData(TStringList& AList) {
    TQDOBASDatabase& connection = Connection();
    const QString f = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"));
    const QString l = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    connection.ReadFieldValues(
        QDO_ClauseWithValue(QDO_SQLText(QStringLiteral("SELECT ") + f + QStringLiteral(".INVID FROM ") + f +
                                        QStringLiteral(" LEFT JOIN ") + l + QStringLiteral(" ON ") + f +
                                        QStringLiteral(".PRJ_ID=") + l + QStringLiteral(".PRJ_ID AND ") + f +
                                        QStringLiteral(".LOCID=") + l + QStringLiteral(".LOCID WHERE ")),
                            l + QStringLiteral(".LOCTYPE=%1"), QStringLiteral("ENISO002")),
        AList);
}

} // namespace quarvo
