// The statement forms of object queries: the assembled SELECT, the refusal of a second statement and the
// placeholders of a user's statement.
#include "database/QDO_SelectParts.h"

#include "base/EQuarvoError.h"
#include "database/QDO_SQLText.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;

// The apostrophe in a'b needs no escaping: the value replaces %1 as the placeholder :W0 and
// travels in Values.
TEST(QDOSelectParts, TheStatementKeepsTheConditionsValuesBound) {
    TQDO_SelectParts parts;
    parts.Distinct = true;
    parts.SelectList = QStringLiteral("R.PRJ_ID, R.LOCID");
    parts.From = QStringLiteral("QUARVO_LOC_LOCREG R");
    parts.Where = QDO_ClauseWithValue({}, QStringLiteral("(R.LONGNAME = %1)"), QStringLiteral("a'b"));
    parts.OrderBy = QStringLiteral("R.LOCID");
    const TQDO_SQLClause statement = QDO_SelectStatement(parts);
    // The comparison is exact, including the two blanks before ORDER BY.
    EXPECT_EQ(statement.Text(), QStringLiteral("SELECT DISTINCT R.PRJ_ID, R.LOCID FROM QUARVO_LOC_LOCREG R WHERE "
                                               "(R.LONGNAME = :W0)  ORDER BY R.LOCID"));
    EXPECT_EQ(statement.Values(), QVariantList({QStringLiteral("a'b")}));
    // Resetting clears Distinct, Where and OrderBy; empty parts must leave out their keywords too,
    // not just their text.
    parts = {};
    parts.SelectList = QStringLiteral("*");
    parts.From = QStringLiteral("T");
    EXPECT_EQ(QDO_SelectStatement(parts).Text(), QStringLiteral("SELECT * FROM T"));
}

// Semicolons and blanks at the end are no second statement, but anything else after a semicolon
// is, even a lone 'x'. A doubled quote keeps its literal open, and a line comment ends at the line
// break, so a DELETE on the next line counts.
TEST(QDOSelectParts, ASecondStatementIsFoundOutsideQuotesAndComments) {
    const struct {
        const char* SQL;
        bool Second;
    } cases[] = {
        {"SELECT 1", false},
        {"SELECT 1;", false},
        {"SELECT 1 ;  \r\n ; ", false},
        {"SELECT ';DELETE' FROM T", false},
        {"SELECT \"a;b\" FROM T", false},
        {"SELECT 1 -- ; DELETE FROM T", false},
        {"SELECT 1 /* ; DELETE */", false},
        {"SELECT 'it''s;' FROM T", false},
        {"SELECT 1; DELETE FROM T", true},
        {"SELECT 1;DELETE FROM T", true},
        {"SELECT ';'; DELETE FROM T", true},
        {"SELECT 1; -- comment\nDELETE FROM T", true},
        {"SELECT 1; 'x'", true},
    };
    for (const auto& c : cases) EXPECT_EQ(QDO_HasSecondStatement(QString::fromLatin1(c.SQL)), c.Second) << c.SQL;
    try {
        QDO_CheckOneStatement(QStringLiteral("SELECT 1; DROP TABLE T"));
        // Reached only if nothing was thrown, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2566);
    }
}

TEST(QDOSelectParts, PlaceholdersAreBoundOutsideQuotesAndCheckedInside) {
    // Each item holds the name, the value to bind, the text to write inside a literal and whether
    // that is allowed.
    const std::vector<TQDO_UserSQLPlaceholder> items = {
        {QStringLiteral("$PRJID$"), QStringLiteral("P00001"), QStringLiteral("P00001"), true},
        {QStringLiteral("%NUMERICPARAM1"), 5.0, QString(), false}};
    // Names match without regard to case. The bare $prjid$ becomes :W0, the quoted one is written
    // out as P00001, %numericparam1 becomes :W1 and the one in the comment stays. Only the two
    // bare ones add a value, in the order of their numbers.
    const TQDO_SQLClause bound = QDO_UserSQLWithPlaceholders(
        QStringLiteral("SELECT * FROM T WHERE A = $prjid$ AND B = '$PRJID$' AND C < %numericparam1 -- $PRJID$"), items);
    EXPECT_EQ(bound.Text(),
              QStringLiteral("SELECT * FROM T WHERE A = :W0 AND B = 'P00001' AND C < :W1 -- $PRJID$"));
    EXPECT_EQ(bound.Values(), QVariantList({QStringLiteral("P00001"), 5.0}));
    // A value that may not be written into a literal is refused there.
    EXPECT_THROW(QDO_UserSQLWithPlaceholders(QStringLiteral("SELECT '%NUMERICPARAM1'"), items), EQuarvoError);
    // Only the quotes around the placeholder make the difference; here, too, case is ignored.
    EXPECT_TRUE(QDO_HasQuotedPlaceholder(QStringLiteral("A = '$PRJID$'"), QStringLiteral("$prjid$")));
    EXPECT_FALSE(QDO_HasQuotedPlaceholder(QStringLiteral("A = $PRJID$"), QStringLiteral("$PRJID$")));
}
