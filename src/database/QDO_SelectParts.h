// The statements of object queries: the query builder fills the parts of one SELECT (what it selects, the FROM
// text, the condition with its values bound and the sort order), and the statement is assembled and read here only.
// The user's own statements (alternative commands) are read as they stand, but never more than one statement and
// never with a value pasted into them: their placeholders become bound values.
//
// Every read runs read-only (QDO_ReadOnlyRead): a stored query cannot change a table, whatever its text holds.
//
// Refusals (EQuarvoError text 2566, before any statement is sent): a text with a second statement (a ";" outside
// quotes and comments followed by anything but blanks), and a placeholder that stands inside a quoted literal
// where it may not.
#pragma once

#include "database/QDO_SQLClause.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace quarvo {

class TQDOBASDatabase;
class TQClass_Record;
class TQClass_Table;

// A placeholder of a user's statement and what stands in its place.
struct TQDO_UserSQLPlaceholder {
    QString Name;       // found without regard to case
    QVariant Value;     // bound where the placeholder stands outside quotes
    QString QuotedText; // written where it stands inside a quoted literal, when AllowQuoted
    bool AllowQuoted = false;
};

// The parts of one SELECT. SelectList and From are the builder's names (checked by QDO_SQLName /
// QDO_SQLTableName where the builder writes them) and the user's stored column names and FROM text; every value
// is in Where or FromPlaceholders, bound.
struct TQDO_SelectParts {
    bool Distinct = false;
    QString SelectList;
    QString From;
    // Placeholders of the stored FROM text, replaced as in a user's statement (their values bound before those
    // of Where).
    std::vector<TQDO_UserSQLPlaceholder> FromPlaceholders;
    TQDO_SQLClause Where;
    QString OrderBy; // without the keyword
};

// AFirst + ASeparator + ASecond, both kept even when empty, the markers of ASecond renumbered after those of AFirst.
// ASeparator is the program's own text (a keyword or blanks). QDO_ClauseAnd joins with " AND ".
TQDO_SQLClause QDO_ClauseJoin(const TQDO_SQLClause& AFirst, const QString& ASeparator, const TQDO_SQLClause& ASecond);

// "SELECT " ["DISTINCT "] select list " FROM " from [" WHERE " where] [" " " ORDER BY " order by].
TQDO_SQLClause QDO_SelectStatement(const TQDO_SelectParts& AParts);
// The text that previews, hints and LastExecuteSQL show is QDO_ClauseTextWithLiterals (database/QuarvoQuerySQL.h).

// The text holds a ";" outside quotes ('...', "...") and comments (-- to the end of the line, /* ... */) that is
// followed by anything but blanks and further ";".
bool QDO_HasSecondStatement(const QString& ASQL);
// Raises text 2566 when QDO_HasSecondStatement.
void QDO_CheckOneStatement(const QString& ASQL);

// The user's statement with the placeholders replaced, each matched on its whole name (QDO_IndexOfPlaceholder) and,
// where two start at the same place, the longer one: outside quotes and comments by a marker with the value bound,
// inside a quoted literal by QuotedText (raises text 2566 unless AllowQuoted), inside a comment left as they stand.
TQDO_SQLClause QDO_UserSQLWithPlaceholders(const QString& ASQL, const std::vector<TQDO_UserSQLPlaceholder>& AItems);

// The placeholder (without regard to case) stands inside a quoted literal somewhere in the text.
bool QDO_HasQuotedPlaceholder(const QString& ASQL, const QString& AName);

// The position of the next occurrence of the placeholder in the text from AFrom on (without regard to case), matched
// on its whole name: a name that ends in a letter, digit or "_" does not match where one of those follows, so that
// %DATE is not found at the start of %DATETIME, nor %STRINGPARAM1 in %STRINGPARAM12. -1 when none follows and for
// an empty name.
qsizetype QDO_IndexOfPlaceholder(const QString& AText, const QString& AName, qsizetype AFrom = 0);
// The text with every occurrence of the placeholder (QDO_IndexOfPlaceholder) replaced by AValue.
QString QDO_ReplacePlaceholder(const QString& AText, const QString& AName, const QString& AValue);

// Reads the rows of the statement read-only into ADest (with rtcoo_ExpandStructure the table takes the result's
// structure, else the rows fill the structure it has); refuses a second statement. Returns the record count.
int QDO_ReadQueryRows(TQDOBASDatabase& ADatabase, const TQDO_SQLClause& AStatement, TQClass_Table& ADest,
                      TReadTableContentOptions AOptions);
// Reads the rows of the statement read-only as QDO_ReadQueryRows with rtcoo_ExpandStructure does, but passes them
// on one at a time: the table takes the result's structure, and each row reaches ARow in the table's one record,
// which the next row fills anew. ARow runs inside the read-only read and must not use the database. Returns the
// number of rows read; the table holds the last of them (none without rows). Errors of the read pass on.
int QDO_ReadQueryRowsEach(TQDOBASDatabase& ADatabase, const TQDO_SQLClause& AStatement, TQClass_Table& ADest,
                          const std::function<void(const TQClass_Record&)>& ARow);
// The statement as it is read: one statement only (else text 2566), without final ";".
TQDO_SQLClause QDO_StatementToRead(const TQDO_SQLClause& AStatement);
// Only the structure of a user's SELECT: "SELECT * FROM (" statement ") QZ WHERE 1=0", read read-only; a second
// statement is refused.
void QDO_ReadQueryStructure(TQDOBASDatabase& ADatabase, const TQDO_SQLClause& AStatement, TQClass_Table& ADest);

} // namespace quarvo
