// A condition of a statement with its values apart: the text names each value with the marker ":W" + its position
// in Values (":W0", ":W1" ...), and the values are bound when the statement runs, never pasted into it. The
// markers cannot meet the record parameters (":P" + field number) of the command sets, so one statement can carry
// both.
//
// Forms. A clause is empty, the user's own SQL (UserSQL: a stored query, the text of the SQL window, sent as it
// stands because running it is the job), or made by the clause helpers below (each value bound) and by the
// condition functions of the database layer. A fixed text of the program itself (constants, names checked by
// QDO_SQLName) becomes a clause in database/ only, through QDO_SQLText (database/QDO_SQLText.h, a header that the
// layer check keeps to database/).
//
// Names. Every table, field and schema name that a statement of the database layer carries goes through
// QDO_SQLName / QDO_SQLTableName: a name that is not plain raises before any statement is sent.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <utility>

class QSqlDriver;

namespace quarvo {

class TQDO_SQLClause {
public:
    // The empty clause (no condition).
    TQDO_SQLClause() = default;
    // The user's own SQL, without values.
    static TQDO_SQLClause UserSQL(const QString& AText) { return TQDO_SQLClause(AText, {}); }

    const QString& Text() const { return FText; }
    const QVariantList& Values() const { return FValues; }
    bool IsEmpty() const { return FText.isEmpty(); }

private:
    TQDO_SQLClause(QString AText, QVariantList AValues) : FText(std::move(AText)), FValues(std::move(AValues)) {}
    friend TQDO_SQLClause QDO_SQLText(const QString& AText, const QVariantList& AValues);
    friend QString& QDO_SQLTextOf(TQDO_SQLClause& AClause);
    friend QVariantList& QDO_SQLValuesOf(TQDO_SQLClause& AClause);

    QString FText;
    QVariantList FValues;
};

// ":W" + ANumber.
QString QDO_ClauseMarker(int ANumber);
// "(" + the clause + ")", its values as they are; the empty clause stays empty.
TQDO_SQLClause QDO_ClauseInParentheses(const TQDO_SQLClause& AClause);
// The clause + " AND ((AField>=:P" + AFrom + ") AND (AField<:P" + ATo + "))": a range over two record parameters of
// a command set (":P" + field number, bound from its parameter record). AField must be a plain name.
TQDO_SQLClause QDO_ClauseWithParameterRange(const TQDO_SQLClause& AClause, const QString& AField, int AFrom, int ATo);
// A parameter name (without ":") of a clause value: "W" followed by digits only.
bool QDO_IsClauseParameter(const QString& AName);
// The clause with one more value: AText names it with "%1", which becomes its marker; a text without "%1" raises
// (the value would not be bound).
TQDO_SQLClause QDO_ClauseWithValue(const TQDO_SQLClause& AClause, const QString& AText, const QVariant& AValue);
// AFirst + " AND " + ASecond (either alone when the other is empty); the markers of ASecond are renumbered after
// those of AFirst.
TQDO_SQLClause QDO_ClauseAnd(const TQDO_SQLClause& AFirst, const TQDO_SQLClause& ASecond);
// The escape character of the LIKE patterns built from values ("ESCAPE '!'").
constexpr char16_t QDO_LikeEscape = u'!';
// AValue with the escape character put before every "%", "_" and escape character, so that it matches itself only.
QString QDO_EscapeLike(const QString& AValue);

// The name as it stands when it is a plain name (CheckPlainSQLName); raises otherwise. A copy, so that the name of a
// temporary (a record's field name) stays valid where the caller keeps it.
QString QDO_SQLName(const QString& AName);
// A table name, optionally with its schema in front ("SCHEMA.TABLE"): each part a plain name.
QString QDO_SQLTableName(const QString& AName);

// The literal that the driver writes for AValue (a typed NULL for a null value), escaped as that server reads it; for
// the command log and for the statements that must hold a literal (DDL defaults). Without a driver the value's text
// in single quotes with every quote doubled.
QString QDO_DriverLiteral(const QSqlDriver* ADriver, const QVariant& AValue);

} // namespace quarvo
