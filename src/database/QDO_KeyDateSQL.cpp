#include "database/QDO_KeyDateSQL.h"

#include "base/EQuarvoError.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"

#include <QSqlDatabase>
#include <QSqlDriver>

namespace quarvo {

namespace {

// The parameter's name as the result column carries it: "<#MESPARAMNAME>", quoted by the driver in upper case, so
// that every system gives the column under the field's name.
constexpr const char* ParamNameHolder = "MESPARAMNAME";

// Access: the whole days between the key date and SMPDATE, every measurement at the least distance of its
// investigation; the object through the investigation register.
const char* const AccessForm =
    "SELECT L.XCOORD, L.YCOORD, L.EPSG, L.LONGNAME, M.INVID, M.<#MESPARAM> AS <#MESPARAMNAME>, M.SMPDATE "
    "FROM ((<#MESTABLE> AS M INNER JOIN <#FILREG> AS F ON F.INVID = M.INVID) "
    "INNER JOIN <#LOCREG> AS L ON (L.LOCID = F.LOCID) AND (L.PRJ_ID = F.PRJ_ID)) "
    "INNER JOIN (SELECT INVID, MIN(ABS(DATEDIFF('d', CDATE(<#KEYDATE>), SMPDATE))) AS MINDIST FROM <#MESTABLE> "
    "WHERE SMPDATE BETWEEN CDATE(<#KEYDATE>) - <#TOLERANCE> AND CDATE(<#KEYDATE>) + <#TOLERANCE> GROUP BY INVID) AS N "
    "ON (N.INVID = M.INVID) AND (ABS(DATEDIFF('d', CDATE(<#KEYDATE>), M.SMPDATE)) = N.MINDIST)";

// Oracle: the time between the key date at 00:00 and SMPDATE with SMPTIME, every measurement of rank 1; empty values
// left out; the object by the first 10 characters of INVID.
const char* const OracleForm =
    "SELECT L.XCOORD, L.YCOORD, L.EPSG, L.LONGNAME, R.INVID, R.<#MESPARAM> AS <#MESPARAMNAME>, R.SMPDATE FROM "
    "(SELECT M.INVID, M.<#MESPARAM>, M.SMPDATE, RANK() OVER (PARTITION BY M.INVID ORDER BY "
    "ABS((TRUNC(M.SMPDATE) + NVL(M.SMPTIME - TRUNC(M.SMPTIME), 0)) - TO_DATE(<#KEYDATE>, 'DD.MM.YYYY'))) AS RN "
    "FROM <#MESTABLE> M WHERE M.<#MESPARAM> IS NOT NULL AND TRUNC(M.SMPDATE) BETWEEN "
    "TO_DATE(<#KEYDATE>, 'DD.MM.YYYY') - <#TOLERANCE> AND TO_DATE(<#KEYDATE>, 'DD.MM.YYYY') + <#TOLERANCE>) R "
    "INNER JOIN <#LOCREG> L ON SUBSTR(L.INVID, 1, 10) = SUBSTR(R.INVID, 1, 10) WHERE R.RN = 1";

// PostgreSQL: the whole days between the key date at 00:00 and SMPDATE, the first row per investigation (the earlier
// measurement of two equally far); empty values left out; the object by the first 10 characters of INVID.
const char* const PostgreSQLForm =
    "SELECT L.XCOORD AS \"XCOORD\", L.YCOORD AS \"YCOORD\", L.EPSG AS \"EPSG\", L.LONGNAME AS \"LONGNAME\", "
    "R.INVID AS \"INVID\", R.<#MESPARAM> AS <#MESPARAMNAME>, R.SMPDATE AS \"SMPDATE\" FROM "
    "(SELECT M.INVID, M.<#MESPARAM>, M.SMPDATE, ROW_NUMBER() OVER (PARTITION BY M.INVID ORDER BY "
    "ABS(CAST(M.SMPDATE AS DATE) - TO_DATE(<#KEYDATE>, 'DD.MM.YYYY')), M.SMPDATE) AS RN "
    "FROM <#MESTABLE> M WHERE M.<#MESPARAM> IS NOT NULL AND CAST(M.SMPDATE AS DATE) BETWEEN "
    "TO_DATE(<#KEYDATE>, 'DD.MM.YYYY') - CAST(<#TOLERANCE> AS INTEGER) AND "
    "TO_DATE(<#KEYDATE>, 'DD.MM.YYYY') + CAST(<#TOLERANCE> AS INTEGER)) R "
    "INNER JOIN <#LOCREG> L ON SUBSTR(L.INVID, 1, 10) = SUBSTR(R.INVID, 1, 10) WHERE R.RN = 1";

QString FullTableName(const TQDODatabase& ADatabase, const QString& ALogicalName) {
    return QDO_SQLTableName(ADatabase.QDO_GetSchemaPrefixTabName(ALogicalName).trimmed());
}

} // namespace

QString QDO_KeyDateMeasurementTemplate(TQDO_ProviderType AProviderType) {
    switch (AProviderType) {
    case TQDO_ProviderType::ProviderType_MSAccess:
        return QLatin1String(AccessForm);
    case TQDO_ProviderType::ProviderType_Oracle:
        return QLatin1String(OracleForm);
    case TQDO_ProviderType::ProviderType_PostGre:
        return QLatin1String(PostgreSQLForm);
    default:
        return {};
    }
}

TQDO_SQLClause QDO_KeyDateMeasurementStatement(const TQDODatabase& ADatabase, const QString& ATemplate,
                                               const QString& AMesTable, const QString& AParameter,
                                               const QString& AKeyDate, int ATolerance) {
    const QString LocReg = FullTableName(ADatabase, QStringLiteral("LOC_LOCREG"));
    const QString FilReg = FullTableName(ADatabase, QStringLiteral("LOC_FILREG"));
    const QString MesTable = FullTableName(ADatabase, AMesTable);
    const QString Parameter = ADatabase.QDO_SQLFieldName(AParameter);
    const QString Upper = QDO_SQLName(AParameter).toUpper();
    const QSqlDriver* Driver = ADatabase.NativeFDConnection() ? ADatabase.QDO_SqlDatabase().driver() : nullptr;
    const QString ParameterName =
        Driver ? Driver->escapeIdentifier(Upper, QSqlDriver::FieldName) : QLatin1Char('"') + Upper + QLatin1Char('"');
    QString Text;
    QVariantList Values;
    qsizetype At = 0;
    while (At < ATemplate.size()) {
        const qsizetype Open = ATemplate.indexOf(QLatin1String("<#"), At);
        const qsizetype Close = Open < 0 ? -1 : ATemplate.indexOf(QLatin1Char('>'), Open);
        if (Close < 0) {
            Text += ATemplate.mid(At);
            break;
        }
        Text += ATemplate.mid(At, Open - At);
        const QString Name = ATemplate.mid(Open + 2, Close - Open - 2);
        if (Name == QLatin1String("LOCREG"))
            Text += LocReg;
        else if (Name == QLatin1String("FILREG"))
            Text += FilReg;
        else if (Name == QLatin1String("MESTABLE"))
            Text += MesTable;
        else if (Name == QLatin1String("MESPARAM"))
            Text += Parameter;
        else if (Name == QLatin1String(ParamNameHolder))
            Text += ParameterName;
        else if (Name == QLatin1String("KEYDATE") || Name == QLatin1String("TOLERANCE")) {
            // every occurrence a value of its own: not every driver binds one marker twice
            Text += QDO_ClauseMarker(int(Values.size()));
            Values << (Name == QLatin1String("KEYDATE") ? QVariant(AKeyDate) : QVariant(ATolerance));
        } else
            Text += ATemplate.mid(Open, Close - Open + 1);
        At = Close + 1;
    }
    return QDO_SQLText(Text, Values);
}

int QDO_ReadKeyDateMeasurements(TQDOBASDatabase& ADatabase, const QString& AMesTable, const QString& AParameter,
                                const QString& AKeyDate, int ATolerance, TQClass_Table& ARows) {
    const QString Template = QDO_KeyDateMeasurementTemplate(ADatabase.ProviderType());
    if (Template.isEmpty()) throw EQuarvoError::CreateRes(10307);
    const TQDO_SQLClause Statement =
        QDO_KeyDateMeasurementStatement(ADatabase, Template, AMesTable, AParameter, AKeyDate, ATolerance);
    return ADatabase.ReadTableContent(Statement, ARows, {TReadTableContentOption::rtcoo_ExpandStructure});
}

} // namespace quarvo
