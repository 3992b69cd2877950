// The measuring points that an object can be linked to (TQClass_Database::LINK_ReadLinkObjects).
#include "database/object/TQClass_Database.h"

#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "platform/StringList.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

// Appends one line per hit to ARows and does not clear it, so rows from earlier calls stay in
// front. Kind 1 reads the object register itself; kinds 2 and 3 join it with LOC_PRBREG or
// LOC_FILREG. Any other kind returns with ARows untouched.
void TQClass_Database::LINK_ReadLinkObjects(int AKind, int AExcludeObjectID, const QString& AInvType,
                                            TStringList& ARows) {
    if (AKind < 1 || AKind > 3) return;
    TQDOBASDatabase& connection = Connection();
    const QString type = AInvType == QStringLiteral("???") ? QString() : AInvType;
    // the key: project id (6), object number (4), type (3), number (3)
    const QString pattern = connection.QDO_SingleJoker(10) + QDO_EscapeLike(type) + connection.QDO_SingleJoker(3);
    TQDO_SQLClause condition;
    QString select;
    if (AKind == 1) {
        // An id of -1 excludes nothing.
        if (AExcludeObjectID != -1)
            condition = QDO_ClauseWithValue(condition, QStringLiteral("LOCID <> %1"), AExcludeObjectID);
        if (!type.isEmpty())
            condition = QDO_ClauseAnd(condition, connection.SQL_GetLikeCondition(QStringLiteral("INVID"), pattern));
        select = QStringLiteral("SELECT LONGNAME, INVID FROM ") +
                 connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    } else {
        const QString registerTable = AKind == 2 ? QStringLiteral("LOC_PRBREG") : QStringLiteral("LOC_FILREG");
        // The join is the start of the condition for kinds 2 and 3, so it is never empty there and
        // the later parts can begin with AND. The aliases used here are set in the FROM part
        // below.
        condition = QDO_SQLText(QStringLiteral("(LOCREG.PRJ_ID = INVREG.PRJ_ID) AND (LOCREG.LOCID = INVREG.LOCID) "));
        if (AExcludeObjectID != -1)
            condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND (LOCREG.LOCID<>%1)"), AExcludeObjectID);
        if (!type.isEmpty())
            condition =
                QDO_ClauseAnd(condition, connection.SQL_GetLikeCondition(QStringLiteral("INVREG.INVID"), pattern));
        select = QStringLiteral("SELECT LOCREG.LOCID, LOCREG.SHORTNAME, INVREG.INVID, INVREG.INVNAME FROM ") +
                 connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) + QStringLiteral(" LOCREG, ") +
                 connection.QDO_GetSchemaPrefixTabName(registerTable) + QStringLiteral(" INVREG");
    }
    // the statement is the condition with the fixed text around it (that text carries no values)
    TQDO_SQLClause statement = condition;
    // Only text goes in front of the condition, so its bound values keep their order.
    QDO_SQLTextOf(statement).prepend(condition.IsEmpty() ? select : select + QStringLiteral(" WHERE "));
    if (AKind == 1) QDO_SQLTextOf(statement) += QStringLiteral(" ORDER BY LONGNAME");
    auto rows = CreateRoot<TQClass_Table>();
    connection.ReadTableContent(statement, *rows, {TReadTableContentOption::rtcoo_ExpandStructure});
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& row = *rows->GetRecord(i);
        // Columns are read by position: for kinds 2 and 3, 1 is SHORTNAME, 2 INVID and 3 INVNAME.
        // A changed select list must be followed here. The result reads like "Well 3 - Upper", a
        // tab, then the key in square brackets.
        const QString text = AKind == 1 ? row.GetValue(0) : row.GetValue(1) + QStringLiteral(" - ") + row.GetValue(3);
        const QString key = AKind == 1 ? row.GetValue(1) : row.GetValue(2);
        ARows.Add(text + QLatin1Char('\t') + QLatin1Char('[') + key.trimmed() + QLatin1Char(']'));
    }
}

} // namespace quarvo
