/*
 * Splits SQL text into code, quoted and comment stretches, and builds, checks and reads SELECT
 * statements on the strength of that split. The builder's parts or a user's text become one
 * clause, in which values are carried beside the text and markers stand for them. The functions
 * that read check for a second statement first, then drop the final ";" and run the read inside
 * QDO_ReadOnlyRead. No state is kept between calls.
 */
#include "database/QDO_SelectParts.h"

#include "base/EQuarvoError.h"
#include "database/QDO_ReadOnlyRead.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"

namespace quarvo {

namespace {

// The stretches of a statement: code, a quoted literal (with its quotes) or a comment.
enum class TSQLStretch : quint8 { Code, Quoted, Comment };

// Calls AStretch(kind, start, length) for the stretches of the text in order. An unclosed literal or comment runs
// to the end of the text.
template <class F>
void ForEachStretch(const QString& ASQL, F AStretch) {
    // start is where the code not yet reported begins, i is the character under test. The text
    // a'b'--c gives Code (0, 1), Quoted (1, 3) and Comment (4, 3).
    const qsizetype n = ASQL.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = ASQL[i];
        const QChar next = i + 1 < n ? ASQL[i + 1] : QChar();
        qsizetype end = -1;
        TSQLStretch kind = TSQLStretch::Code;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            kind = TSQLStretch::Quoted;
            end = i + 1;
            // A doubled quote stays inside the literal.
            while (end < n) {
                // Only the character that opened the literal closes it, so an apostrophe between
                // double quotes is plain content.
                if (ASQL[end] == c) {
                    if (end + 1 < n && ASQL[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            kind = TSQLStretch::Comment;
            // The line feed stays outside the comment and starts the next stretch, so the code of
            // the following line is seen as code again.
            end = ASQL.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            kind = TSQLStretch::Comment;
            end = ASQL.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
        }
        // No literal or comment starts here: a single "-" or "/" is ordinary code and joins the
        // pending stretch.
        if (end < 0) {
            ++i;
            continue;
        }
        // The pending code goes out first, which keeps the stretches in text order and without
        // gaps.
        if (i > start) AStretch(TSQLStretch::Code, start, i - start);
        AStretch(kind, i, end - i);
        start = i = end;
    }
    if (n > start) AStretch(TSQLStretch::Code, start, n - start);
}

[[noreturn]] void RaiseNoSingleSelect() {
    throw EQuarvoError::CreateRes(2566);
}

// The next placeholder of the list in the text from AFrom (QDO_IndexOfPlaceholder; of two at the same place the
// longer one): its index in the list and its position; -1 when none follows.
int NextPlaceholder(const QString& AText, qsizetype AFrom, const std::vector<TQDO_UserSQLPlaceholder>& AItems,
                    qsizetype& APos) {
    int found = -1;
    APos = -1;
    for (int k = 0; k < int(AItems.size()); ++k) {
        // Every name is searched from AFrom, and the earliest hit wins whatever its place in the
        // list. With the names "%P:" and "%P:X", both hit "%P:X" at 0 and the longer is taken;
        // otherwise an "X" would be left over in the statement.
        const qsizetype at = QDO_IndexOfPlaceholder(AText, AItems[k].Name, AFrom);
        if (at < 0) continue;
        if (APos < 0 || at < APos || (at == APos && AItems[k].Name.size() > AItems[found].Name.size())) {
            APos = at;
            found = k;
        }
    }
    return found;
}

bool IsNameChar(QChar AChar) {
    return AChar.isLetterOrNumber() || AChar == QLatin1Char('_');
}

} // namespace

TQDO_SQLClause QDO_SelectStatement(const TQDO_SelectParts& AParts) {
    TQDO_SQLClause statement = QDO_SQLText(QStringLiteral("SELECT ") +
                                           (AParts.Distinct ? QStringLiteral("DISTINCT ") : QString()) +
                                           AParts.SelectList + QStringLiteral(" FROM "));
    // The FROM clause is joined before the condition because markers are numbered in the order of
    // joining: with two values in FROM (0 and 1), the first value of Where becomes number 2.
    statement = QDO_ClauseJoin(statement, QString(),
                               AParts.FromPlaceholders.empty()
                                   ? QDO_SQLText(AParts.From)
                                   : QDO_UserSQLWithPlaceholders(AParts.From, AParts.FromPlaceholders));
    if (!AParts.Where.IsEmpty()) statement = QDO_ClauseJoin(statement, QStringLiteral(" WHERE "), AParts.Where);
    // The sort order carries no values, so it can be appended to the text directly without
    // renumbering.
    if (!AParts.OrderBy.isEmpty())
        QDO_SQLTextOf(statement) += QStringLiteral(" ") + QStringLiteral(" ORDER BY ") + AParts.OrderBy;
    return statement;
}

bool QDO_HasSecondStatement(const QString& ASQL) {
    bool afterSemicolon = false;
    bool second = false;
    ForEachStretch(ASQL, [&](TSQLStretch AKind, qsizetype AStart, qsizetype ALength) {
        if (second) return;
        if (AKind == TSQLStretch::Comment) return;
        if (AKind == TSQLStretch::Quoted) {
            // A literal after the semicolon counts as a second statement even when it is empty.
            second = afterSemicolon;
            return;
        }
        for (qsizetype i = AStart; i < AStart + ALength && !second; ++i) {
            const QChar c = ASQL[i];
            if (c == QLatin1Char(';'))
                afterSemicolon = true;
            else if (!c.isSpace() && afterSemicolon)
                second = true;
        }
    });
    return second;
}

void QDO_CheckOneStatement(const QString& ASQL) {
    if (QDO_HasSecondStatement(ASQL)) RaiseNoSingleSelect();
}

TQDO_SQLClause QDO_UserSQLWithPlaceholders(const QString& ASQL, const std::vector<TQDO_UserSQLPlaceholder>& AItems) {
    TQDO_SQLClause result = QDO_SQLText(QString());
    // Both references point into result, so filling them fills the clause that is returned.
    QString& text = QDO_SQLTextOf(result);
    QVariantList& values = QDO_SQLValuesOf(result);
    ForEachStretch(ASQL, [&](TSQLStretch AKind, qsizetype AStart, qsizetype ALength) {
        const QString stretch = ASQL.mid(AStart, ALength);
        if (AKind == TSQLStretch::Comment) {
            text += stretch;
            return;
        }
        qsizetype from = 0;
        for (;;) {
            qsizetype at = -1;
            // The search stays within one stretch; a name that runs across a quote or comment
            // boundary is not found.
            const int k = NextPlaceholder(stretch, from, AItems, at);
            if (k < 0) break;
            text += stretch.mid(from, at - from);
            const TQDO_UserSQLPlaceholder& item = AItems[k];
            if (AKind == TSQLStretch::Quoted) {
                if (!item.AllowQuoted) RaiseNoSingleSelect();
                text += item.QuotedText;
            } else {
                // The marker takes the number of values bound so far, so it must be written before
                // the value is added. A placeholder used twice gets two markers and its value is
                // bound twice.
                text += QDO_ClauseMarker(int(values.size()));
                values << item.Value;
            }
            // Reading goes on behind the name in the source text, so inserted text is never
            // searched for placeholders.
            from = at + item.Name.size();
        }
        text += stretch.mid(from);
    });
    return result;
}

bool QDO_HasQuotedPlaceholder(const QString& ASQL, const QString& AName) {
    bool found = false;
    ForEachStretch(ASQL, [&](TSQLStretch AKind, qsizetype AStart, qsizetype ALength) {
        if (AKind == TSQLStretch::Quoted && QDO_IndexOfPlaceholder(ASQL.mid(AStart, ALength), AName) >= 0)
            found = true;
    });
    return found;
}

qsizetype QDO_IndexOfPlaceholder(const QString& AText, const QString& AName, qsizetype AFrom) {
    if (AName.isEmpty()) return -1;
    const bool wordEnd = IsNameChar(AName.back());
    // A rejected hit moves the search on by one character: for %DATE in "%DATETIME %DATE" the hit
    // at 0 fails and the one at 10 is returned.
    for (qsizetype at = AText.indexOf(AName, AFrom, Qt::CaseInsensitive); at >= 0;
         at = AText.indexOf(AName, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + AName.size();
        if (!wordEnd || after >= AText.size() || !IsNameChar(AText[after])) return at;
    }
    return -1;
}

QString QDO_ReplacePlaceholder(const QString& AText, const QString& AName, const QString& AValue) {
    QString result;
    qsizetype from = 0;
    // Quotes and comments are not told apart here. An inserted AValue is not searched again, so a
    // value that contains the name cannot cause an endless loop.
    for (qsizetype at = QDO_IndexOfPlaceholder(AText, AName, 0); at >= 0;
         at = QDO_IndexOfPlaceholder(AText, AName, from)) {
        result += AText.mid(from, at - from) + AValue;
        from = at + AName.size();
    }
    return result + AText.mid(from);
}

TQDO_SQLClause QDO_StatementToRead(const TQDO_SQLClause& AStatement) {
    QDO_CheckOneStatement(AStatement.Text());
    // A final ";" of a user's statement is left out: not every server accepts it in a prepared statement.
    TQDO_SQLClause statement = AStatement;
    // Only the text of the copy is trimmed; its values and their markers stay matched.
    QString& text = QDO_SQLTextOf(statement);
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(';'))) text = text.chopped(1).trimmed();
    return statement;
}

int QDO_ReadQueryRows(TQDOBASDatabase& ADatabase, const TQDO_SQLClause& AStatement, TQClass_Table& ADest,
                      TReadTableContentOptions AOptions) {
    const TQDO_SQLClause statement = QDO_StatementToRead(AStatement);
    int count = 0;
    // The callback returns nothing, so the record count comes out through the captured variable.
    QDO_ReadOnlyRead(ADatabase, [&] { count = ADatabase.ReadTableContent(statement, ADest, AOptions); });
    return count;
}

void QDO_ReadQueryStructure(TQDOBASDatabase& ADatabase, const TQDO_SQLClause& AStatement, TQClass_Table& ADest) {
    QString inner = AStatement.Text().trimmed();
    QDO_CheckOneStatement(inner);
    // A final ";" cannot stand inside the parentheses.
    while (inner.endsWith(QLatin1Char(';'))) inner = inner.chopped(1).trimmed();
    // The condition 1=0 yields the columns without rows, and QZ is the alias that some servers
    // demand for a subquery. The inner markers are unchanged, so the statement's values still have
    // to be passed along.
    TQDO_SQLClause statement = QDO_SQLText(QStringLiteral("SELECT * FROM (") + inner + QStringLiteral(") QZ WHERE 1=0"),
                                           AStatement.Values());
    QDO_ReadOnlyRead(ADatabase, [&] {
        ADatabase.ReadTableContent(statement, ADest,
                                   {TReadTableContentOption::rtcoo_ExpandStructure,
                                    TReadTableContentOption::rtcoo_GetStructureOnly});
    });
}

} // namespace quarvo
