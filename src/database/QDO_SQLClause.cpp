/*
 * Builds SQL conditions whose values travel beside the text, and checks or formats what must stand
 * in the text itself. The number in a marker is the index of its value in the list:
 * QDO_ClauseWithValue numbers a new value by the current count, and QDO_ClauseJoin shifts the
 * markers of its second part. Inputs stay unchanged, so one clause can serve several statements.
 */
#include "database/QDO_SQLClause.h"

#include "base/EQuarvoError.h"
#include "database/QDO_SQLText.h"
#include "database/QDO_SelectParts.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>

namespace quarvo {

QString QDO_ClauseMarker(int ANumber) {
    return QStringLiteral(":W") + QString::number(ANumber);
}

bool QDO_IsClauseParameter(const QString& AName) {
    // "W" alone fails for want of a digit; "W12" passes, "P3" does not.
    if (AName.size() < 2 || AName[0] != QLatin1Char('W')) return false;
    for (qsizetype i = 1; i < AName.size(); ++i)
        if (AName[i] < QLatin1Char('0') || AName[i] > QLatin1Char('9')) return false;
    return true;
}

TQDO_SQLClause QDO_SQLText(const QString& AText, const QVariantList& AValues) {
    return TQDO_SQLClause(AText, AValues);
}

TQDO_SQLClause QDO_ClauseWithValue(const TQDO_SQLClause& AClause, const QString& AText, const QVariant& AValue) {
    if (!AText.contains(QLatin1String("%1")))
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDOCLAUSEVALUE ") + AText);
    // With two values present, " AND (X = %1)" becomes " AND (X = :W2)" and the value lands at
    // index 2. Only AText goes through arg, so a percent sign in the existing clause text stays
    // untouched.
    return QDO_SQLText(AClause.Text() + AText.arg(QDO_ClauseMarker(int(AClause.Values().size()))),
                       AClause.Values() + QVariantList{AValue});
}

TQDO_SQLClause QDO_ClauseAnd(const TQDO_SQLClause& AFirst, const TQDO_SQLClause& ASecond) {
    // QDO_ClauseJoin writes the separator even beside an empty part, so empty parts are sorted out
    // first. Neither part is wrapped: one with OR at its top level needs QDO_ClauseInParentheses
    // beforehand, since AND binds tighter.
    if (ASecond.IsEmpty()) return AFirst;
    if (AFirst.IsEmpty()) return ASecond;
    return QDO_ClauseJoin(AFirst, QStringLiteral(" AND "), ASecond);
}

TQDO_SQLClause QDO_ClauseJoin(const TQDO_SQLClause& AFirst, const QString& ASeparator, const TQDO_SQLClause& ASecond) {
    // The markers of the second part move up by the first part's value count, from the right, so that a marker
    // never meets one that was already renumbered.
    static const QRegularExpression marker(QStringLiteral(":W(\\d+)\\b"));
    // With two values in AFirst, ":W0" and ":W1" of ASecond become ":W2" and ":W3", matching the
    // joined value list.
    const int offset = int(AFirst.Values().size());
    QString second;
    qsizetype last = 0;
    for (auto it = marker.globalMatch(ASecond.Text()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        second += ASecond.Text().mid(last, match.capturedStart() - last);
        second += QDO_ClauseMarker(match.captured(1).toInt() + offset);
        last = match.capturedEnd();
    }
    // The text after the last marker; without markers, last is still 0 and the whole text is
    // taken.
    second += ASecond.Text().mid(last);
    return QDO_SQLText(AFirst.Text() + ASeparator + second, AFirst.Values() + ASecond.Values());
}

TQDO_SQLClause QDO_ClauseInParentheses(const TQDO_SQLClause& AClause) {
    if (AClause.IsEmpty()) return AClause;
    return QDO_SQLText(QLatin1Char('(') + AClause.Text() + QLatin1Char(')'), AClause.Values());
}

TQDO_SQLClause QDO_ClauseWithParameterRange(const TQDO_SQLClause& AClause, const QString& AField, int AFrom, int ATo) {
    const QString& field = QDO_SQLName(AField);
    // The lower bound is included, the upper one is not. The text starts with AND, so AClause must
    // hold a condition already. Values stay as they are because the ":P" parameters are bound from
    // elsewhere.
    return QDO_SQLText(AClause.Text() +
                           QStringLiteral(" AND ((%1>=:P%2) AND (%1<:P%3))").arg(field).arg(AFrom).arg(ATo),
                       AClause.Values());
}

QString QDO_EscapeLike(const QString& AValue) {
    QString result;
    result.reserve(AValue.size());
    for (const QChar c : AValue) {
        // The escape character is escaped as well: "5%!" becomes "5!%!!". The pattern works only
        // in a LIKE that names this escape character.
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QChar(QDO_LikeEscape))
            result += QChar(QDO_LikeEscape);
        result += c;
    }
    return result;
}

QString QDO_SQLName(const QString& AName) {
    CheckPlainSQLName(AName);
    return AName;
}

QString QDO_SQLTableName(const QString& AName) {
    const QStringList parts = AName.split(QLatin1Char('.'));
    if (parts.size() > 2) CheckPlainSQLName(AName);
    // The split keeps empty parts, so for "A." the empty second part is checked too.
    for (const QString& part : parts) CheckPlainSQLName(part);
    return AName;
}

QString QDO_DriverLiteral(const QSqlDriver* ADriver, const QVariant& AValue) {
    if (!ADriver) return AValue.isNull() ? QStringLiteral("NULL") : QuotedStr(AValue.toString());
    // The field takes its type from the value, as the driver picks the literal's form by type.
    QSqlField field(QString(), AValue.metaType());
    field.setValue(AValue);
    // The MySQL driver writes a text for a server that reads a backslash as an escape. The connections of this
    // program run with NO_BACKSLASH_ESCAPES (TQDOConnection), where a backslash is a plain character and only the
    // quote is doubled: the driver's general form.
    if (ADriver->dbmsType() == QSqlDriver::MySqlServer && AValue.metaType().id() == QMetaType::QString)
        return ADriver->QSqlDriver::formatValue(field);
    return ADriver->formatValue(field);
}

} // namespace quarvo
