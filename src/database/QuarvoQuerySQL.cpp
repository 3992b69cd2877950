/*
 * Turns the field, operator and value of a query condition into SQL text with the value bound, and
 * can write such a clause out again with literals in place of its markers. Stored condition texts
 * pass through one reader that yields an operator and a QVariant, and the term builder takes that
 * same pair, so both rest on the same operator checks. Finished terms can then be joined into
 * groups or given an owner. Clauses come in as const and leave as new ones. Text and values must
 * stay in step, because a marker finds its value by its number alone.
 */
#include "database/QuarvoQuerySQL.h"

#include "base/EQuarvoError.h"
#include "database/QDO_SQLText.h"
#include "database/QDO_TableStructureCheck.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace quarvo {

namespace {

// The refused text is part of the message, so the error shows which condition or operator it was.
// Callers rely on this never returning and go on without a return statement.
[[noreturn]] void RaiseUnbound(const QString& APart) {
    throw EQuarvoError::CreateStr(QStringLiteral("IERR:QQTEMPLATE ") + APart);
}

// The operator with its words upper-cased and single blanks between them.
QString NormalizedOperator(const QString& AOperator) {
    return AOperator.simplified().toUpper();
}

bool IsNullOperator(const QString& ANormalized) {
    return ANormalized == QLatin1String("IS NULL") || ANormalized == QLatin1String("IS NOT NULL");
}

bool IsListOperator(const QString& ANormalized) {
    return ANormalized == QLatin1String("IN") || ANormalized == QLatin1String("NOT IN");
}

// A literal: a text in single quotes (each inner quote doubled) or a number. False for anything else.
bool ReadLiteral(const QString& AText, QVariant& AValue) {
    const QString text = AText.trimmed();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''))) {
        const QString inner = text.mid(1, text.size() - 2);
        // With the doubled quotes taken out, any quote left over would end the text early: 'it''s'
        // reads as it's, while 'A' OR 'B' still has quotes inside and is refused.
        if (QString(inner).remove(QStringLiteral("''")).contains(QLatin1Char('\''))) return false;
        AValue = QString(inner).replace(QStringLiteral("''"), QStringLiteral("'"));
        return true;
    }
    bool ok = false;
    // Integers are tried first, so that 12 is bound as an integer. A number beyond 64 bits, such
    // as 9223372036854775808, fails here and is read as a double below.
    if (const qint64 integer = text.toLongLong(&ok); ok) {
        AValue = integer;
        return true;
    }
    if (const double real = QLocale::c().toDouble(text, &ok); ok) {
        AValue = real;
        return true;
    }
    return false;
}

// The entries of a value list text (the part between its parentheses): one literal per part between the commas
// that stand outside quotes.
bool ReadValueList(const QString& AList, QVariantList& AValues) {
    AValues.clear();
    QStringList parts;
    QString part;
    bool quoted = false;
    for (const QChar c : AList) {
        // A doubled quote flips the state twice and so leaves it unchanged. The list 1,'A,B' gives
        // the parts 1 and 'A,B', because its second comma falls while quoted is set.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (c == QLatin1Char(',') && !quoted) {
            parts << part;
            part.clear();
            continue;
        }
        part += c;
    }
    // No comma follows the last part, so it is added here. An empty list text gives one empty
    // part, which ReadLiteral refuses; "()" therefore never reads as a list without entries.
    parts << part;
    for (const QString& text : parts) {
        QVariant value;
        if (!ReadLiteral(text, value)) return false;
        AValues << value;
    }
    return true;
}

} // namespace

QString QDO_QueryOperator(const QString& AOperator) {
    static const QStringList operators = {
        QStringLiteral("="),  QStringLiteral("<>"),     QStringLiteral("<"),       QStringLiteral(">"),
        QStringLiteral("<="), QStringLiteral(">="),     QStringLiteral("LIKE"),    QStringLiteral("NOT LIKE"),
        QStringLiteral("IN"), QStringLiteral("NOT IN"), QStringLiteral("IS NULL"), QStringLiteral("IS NOT NULL")};
    const QString normalized = NormalizedOperator(AOperator);
    if (!operators.contains(normalized)) RaiseUnbound(AOperator);
    return normalized;
}

void QDO_SplitQueryCondition(const QString& ACondition, QString& AOperator, QVariant& AValue) {
    const QString condition = ACondition.trimmed();
    // The whole text is compared, so "is  null" is taken here, while "IS NULL 5" falls through,
    // matches no operator below and raises.
    if (const QString normalized = NormalizedOperator(condition); IsNullOperator(normalized)) {
        AOperator = normalized;
        AValue = QVariant();
        return;
    }
    // The operator that the text begins with; a word operator must be followed by a blank, "(" or a quote.
    static const QStringList symbols = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                        QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
    static const QStringList words = {QStringLiteral("NOT LIKE"), QStringLiteral("LIKE"), QStringLiteral("NOT IN"),
                                      QStringLiteral("IN")};
    QString op;
    qsizetype rest = -1;
    // The two-character symbols stand first in the list: with "<" ahead of "<=", the text "<= 5"
    // would leave "= 5" as its value.
    for (const QString& symbol : symbols)
        if (condition.startsWith(symbol)) {
            op = symbol;
            rest = symbol.size();
            break;
        }
    if (op.isEmpty()) {
        // The simplified text serves for matching only. Its blanks are also collapsed inside
        // quoted values, so the value must be cut from the original text.
        const QString simplified = condition.simplified();
        for (const QString& word : words) {
            if (!simplified.startsWith(word, Qt::CaseInsensitive)) continue;
            // Without this check a text such as "INDEX 5" would be read as the operator IN.
            if (simplified.size() > word.size() && simplified[word.size()] != QLatin1Char(' ') &&
                simplified[word.size()] != QLatin1Char('(') && simplified[word.size()] != QLatin1Char('\''))
                continue;
            op = word;
            // The same position in the original text: past as many words as the operator has.
            qsizetype pos = 0;
            // "NOT LIKE" holds one blank, so two words are skipped. In "not   like 'a  b'" the
            // position ends behind "like", and the value keeps both of its inner blanks.
            for (int w = 0; w < word.count(QLatin1Char(' ')) + 1; ++w) {
                while (pos < condition.size() && condition[pos].isSpace()) ++pos;
                while (pos < condition.size() && condition[pos].isLetter()) ++pos;
            }
            rest = pos;
            break;
        }
    }
    if (op.isEmpty()) RaiseUnbound(ACondition);
    const QString value = condition.mid(rest).trimmed();
    if (IsListOperator(op)) {
        QVariantList values;
        if (!value.startsWith(QLatin1Char('(')) || !value.endsWith(QLatin1Char(')')) ||
            !ReadValueList(value.mid(1, value.size() - 2), values))
            RaiseUnbound(ACondition);
        AOperator = op;
        AValue = values;
        return;
    }
    // ReadLiteral writes AValue only when it succeeds and AOperator is set after it, so a refused
    // text leaves both outputs as they were.
    if (!ReadLiteral(value, AValue)) RaiseUnbound(ACondition);
    AOperator = op;
}

TQDO_SQLClause QDO_ClauseWithConditionTerm(const TQDO_SQLClause& AClause, const QString& AJoiner,
                                           const QString& AFieldName, const QString& AOperator,
                                           const QVariant& AValue) {
    const QString& field = QDO_SQLTableName(AFieldName);
    const QString op = QDO_QueryOperator(AOperator);
    const QString head = AJoiner + QLatin1Char('(') + field + QLatin1Char(' ') + op;
    if (IsNullOperator(op)) {
        if (AValue.isValid()) RaiseUnbound(AOperator);
        return QDO_SQLText(AClause.Text() + head + QLatin1Char(')'), AClause.Values());
    }
    // Only a QVariantList counts as a list. A QStringList given with IN is refused like a single
    // value.
    const bool isList = AValue.metaType().id() == QMetaType::QVariantList;
    if (isList != IsListOperator(op)) RaiseUnbound(AOperator);
    if (!isList) return QDO_ClauseWithValue(AClause, head + QStringLiteral(" %1)"), AValue);
    const QVariantList values = AValue.toList();
    if (values.isEmpty()) RaiseUnbound(AOperator);
    // The term starts with the values of AClause, so that each further value is numbered after
    // them: with one value already bound, the list 3 and 7 gives "(F IN (:W1,:W2))".
    TQDO_SQLClause term = QDO_SQLText(AClause.Text() + head + QStringLiteral(" ("), AClause.Values());
    for (qsizetype i = 0; i < values.size(); ++i)
        term = QDO_ClauseWithValue(term, i ? QStringLiteral(",%1") : QStringLiteral("%1"), values[i]);
    // The first parenthesis closes the list, the second the whole term.
    QDO_SQLTextOf(term) += QStringLiteral("))");
    return term;
}

TQDO_SQLClause QDO_QueryConditionTerm(const QString& AFieldName, const QString& AOperator, const QVariant& AValue) {
    return QDO_ClauseWithConditionTerm({}, QString(), AFieldName, AOperator, AValue);
}

TQDO_SQLClause QDO_QueryRangeTerm(const QString& AFieldName, double ALow, double AHigh) {
    const QString& field = QDO_SQLTableName(AFieldName);
    TQDO_SQLClause term = QDO_ClauseWithValue({}, QStringLiteral("((") + field + QStringLiteral(" >= %1)"), ALow);
    return QDO_ClauseWithValue(term, QStringLiteral(" AND (") + field + QStringLiteral(" <= %1))"), AHigh);
}

TQDO_SQLClause QDO_QueryFieldsEqualTerm(const QString& AFieldName1, const QString& AFieldName2) {
    return QDO_SQLText(QLatin1Char('(') + QDO_SQLTableName(AFieldName1) + QStringLiteral(" = ") +
                       QDO_SQLTableName(AFieldName2) + QLatin1Char(')'));
}

namespace {

// The literal of a bound value. Without a driver a number is written as a number ("." decimal point, no exponent
// for the usual magnitudes) and everything else as the driver-less literal, so that a reader of the text compares a
// number with a number.
QString ValueLiteral(const QSqlDriver* ADriver, const QVariant& AValue) {
    if (ADriver) return QDO_DriverLiteral(ADriver, AValue);
    const int type = AValue.metaType().id();
    if (QDO_IsIntegerMetaType(type)) return AValue.toString();
    // Infinities and NaN are left to the driver-less literal. The shortest form writes 0.1 as
    // "0.1" and still reads back as the same double.
    if ((type == QMetaType::Double || type == QMetaType::Float) && std::isfinite(AValue.toDouble()))
        return QString::number(AValue.toDouble(), 'g', QLocale::FloatingPointShortest);
    return QDO_DriverLiteral(nullptr, AValue);
}

} // namespace

QString QDO_ClauseTextWithLiterals(const TQDO_SQLClause& AClause, const QSqlDriver* ADriver) {
    static const QRegularExpression marker(QStringLiteral(":W(\\d+)\\b"));
    QString text;
    qsizetype last = 0;
    // The matches run over the clause's own text and not over the result, so a bound text that
    // happens to contain ":W0" is not replaced in its turn.
    for (auto it = marker.globalMatch(AClause.Text()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int index = match.captured(1).toInt();
        text += AClause.Text().mid(last, match.capturedStart() - last);
        // A marker whose number has no value in the clause stays in the text as it is.
        text +=
            index < AClause.Values().size() ? ValueLiteral(ADriver, AClause.Values()[index]) : match.captured();
        last = match.capturedEnd();
    }
    return text + AClause.Text().mid(last);
}

TQDO_SQLClause QDO_ClauseWithOwner(const TQDO_SQLClause& AClause, const QString& AOwner, const QStringList& ATables) {
    if (AOwner.isEmpty()) return AClause;
    // Only the owner is written into the text; the names are only looked for.
    QDO_SQLName(AOwner.endsWith(QLatin1Char('.')) ? AOwner.chopped(1) : AOwner);
    QString text = AClause.Text();
    for (const QString& table : ATables) {
        // An empty name would be found at every position, and the loop below would never end.
        if (table.isEmpty()) continue;
        for (qsizetype at = text.indexOf(table, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(table, at, Qt::CaseInsensitive)) {
            // ":W0" is a marker, never a name
            if (at > 0 && text[at - 1] == QLatin1Char(':')) {
                at += table.size();
                continue;
            }
            // The search goes on behind the inserted owner and the name; otherwise it would find
            // the same name again. With "GEO." and BORE, "(BORE.ID" is found at 1, becomes
            // "(GEO.BORE.ID", and the search resumes at 9.
            text.insert(at, AOwner);
            at += AOwner.size() + table.size();
        }
    }
    return QDO_SQLText(text, AClause.Values());
}

TQDO_SQLClause QDO_QueryJoinTerms(const std::vector<TQDO_SQLClause>& ATerms, bool AOr) {
    TQDO_SQLClause joined;
    int used = 0;
    for (const TQDO_SQLClause& term : ATerms) {
        if (term.IsEmpty()) continue;
        if (used++ == 0) {
            joined = term;
            continue;
        }
        // QDO_ClauseAnd renumbers the markers of the second part; the joiner it writes is replaced for OR.
        const qsizetype firstSize = joined.Text().size();
        TQDO_SQLClause both = QDO_ClauseAnd(joined, term);
        // This needs QDO_ClauseAnd to keep the first text unchanged in front of " AND ", whose
        // five characters then start at firstSize.
        if (AOr) QDO_SQLTextOf(both).replace(firstSize, 5, QStringLiteral(" OR "));
        joined = both;
    }
    // The parentheses hold an OR group together when the result is later joined to something else
    // with AND. A single term is returned as it came.
    return used > 1 ? QDO_ClauseInParentheses(joined) : joined;
}

QString QDO_VirtualProjectQuerySQL(const QString& ATable, const QString& ADisplayField, int AProjectNumber) {
    // Both calls are made for their refusal only. With T, ".NAME" and 12 the text becomes "SELECT
    // T.PRJ_ID,T.LOCID,T.NAME FROM T WHERE T.PNR = 12".
    QDO_SQLTableName(ATable);
    QDO_SQLTableName(ATable + ADisplayField);
    return QStringLiteral("SELECT ") + ATable + QStringLiteral(".PRJ_ID,") + ATable + QStringLiteral(".LOCID,") +
           ATable + ADisplayField + QStringLiteral(" FROM ") + ATable + QStringLiteral(" WHERE ") + ATable +
           QStringLiteral(".PNR = ") + QString::number(AProjectNumber);
}

} // namespace quarvo
