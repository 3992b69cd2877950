// The values of parameter conditions and the placeholders of alternative commands, on a closed connection of the
// default kind (no statement is sent).
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_SelectParts.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "support/QuarvoTest.h"

#include "QueryTestSupport.h"

#include <gtest/gtest.h>

using namespace quarvo;
using quarvo::test::ClosedQueryDatabase;

namespace {


// Checks how parameter values get into conditions and statements: as default values, as external
// values by position, as typed placeholders of a user's statement and as object placeholders.
// Conditions are added to one single query and then handed to the engine, which writes the result
// back into the condition itself as runtime text, final value and final condition. Statements come
// back as a clause whose text holds :W0, :W1 and so on, with the values in a list beside it. The
// members depend on their order, since Single refers into Query and has to be declared after it.
class QueryParametersTest : public QuarvoTest {
protected:
    std::unique_ptr<ClosedQueryDatabase> Database = CreateRoot<ClosedQueryDatabase>();
    std::unique_ptr<TQClass_QQQOMQuery> Engine = CreateRoot<TQClass_QQQOMQuery>();
    std::unique_ptr<TQClass_QQQuery> Query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery& Single = *Query->Queries()->SingleQueries()->AddSingleQuery();
    TQClass_QQAnd& AddParam(const char* AField, const char* ACondition) {
        TQClass_QQWhere& where = *Single.Where();
        // The first call creates the group and later ones reuse it, so all conditions of a test
        // stand in the same group in the order they were added.
        TQClass_QQOr* group = where.Count() ? where.Or(0) : where.AddOr();
        return *group->AddAnd(QString::fromLatin1(AField), QString::fromLatin1(ACondition), true);
    }
};

TEST_F(QueryParametersTest, DefaultValuesBecomeBoundFinalConditions) {
    TQClass_QQAnd& date = AddParam("T.SMPDATE", ">=:?");
    // The default is an expression: the current date less 7 days. It is resolved here, so
    // RuntimeParam holds a plain date.
    Engine->AssignDefaultParamValue(*Database, date, TQuarvoFieldType::quarft_Date, QStringLiteral("$%sysdate$-7"));
    const QString weekAgo = FormatDateTime(QStringLiteral("dd.mm.yyyy"), Date() - 7);
    EXPECT_EQ(date.RuntimeParam, weekAgo);
    // The two formats differ only in notation: FormatDateTime takes mm as the month, while for
    // QDate it is MM and mm would mean minutes. The final value must be a real date, not the text.
    EXPECT_EQ(date.FinalValue, QVariant(QDate::fromString(weekAgo, QStringLiteral("dd.MM.yyyy"))));
    EXPECT_TRUE(date.FinalCondition.startsWith(QStringLiteral(">="))) << date.FinalCondition;

    // A value the condition has already is kept.
    Engine->AssignDefaultParamValue(*Database, date, TQuarvoFieldType::quarft_Date, QStringLiteral("01.01.2000"));
    EXPECT_EQ(date.RuntimeParam, weekAgo);

    // A value list is split into bound values; one that does not read is refused.
    TQClass_QQAnd& codes = AddParam("T.CODE", "IN :?");
    // The operator in small letters must still be recognised as a list operator.
    codes.SetLastOperator(QStringLiteral("in"));
    Engine->AssignDefaultParamValue(*Database, codes, TQuarvoFieldType::quarft_Text, QStringLiteral("('SA', 'CL')"));
    // The shown condition keeps the quotes, the bound list holds the bare values SA and CL.
    EXPECT_EQ(codes.FinalCondition, QStringLiteral("IN('SA', 'CL')"));
    EXPECT_EQ(codes.FinalValue, QVariant(QVariantList({QStringLiteral("SA"), QStringLiteral("CL")})));
    TQClass_QQAnd& hostile = AddParam("T.CODE", "IN :?");
    hostile.SetLastOperator(QStringLiteral("IN"));
    // The brackets alone do not make a value list: a SELECT inside them cannot be split into
    // values, so the call throws.
    EXPECT_THROW(Engine->AssignDefaultParamValue(*Database, hostile, TQuarvoFieldType::quarft_Text,
                                                 QStringLiteral("(SELECT CODE FROM T)")),
                 EQuarvoError);

    // A text with an apostrophe is bound as it is; the shown condition doubles it.
    TQClass_QQAnd& name = AddParam("T.NAME", "=:?");
    Engine->AssignDefaultParamValue(*Database, name, TQuarvoFieldType::quarft_Text, QStringLiteral("O'Neil"));
    EXPECT_EQ(name.FinalValue, QVariant(QStringLiteral("O'Neil")));
    EXPECT_EQ(name.FinalCondition, QStringLiteral("='O''Neil'"));
}

TEST_F(QueryParametersTest, ExternalValuesFillTheOpenParametersByPosition) {
    TQClass_QQAnd& first = AddParam("T.A", "=:?");
    TQClass_QQAnd& second = AddParam("T.B", "=:?");
    TQClass_QQAnd& third = AddParam("T.C", "=:?");
    TStringList values;
    // The names X and Y match no field, because only the position counts: 1 goes to T.A and 2 to
    // T.B. The third parameter finds no value and stays open.
    values.Add(QStringLiteral("X=1"));
    values.Add(QStringLiteral("Y=2"));
    Engine->AssignExternalParams(*Database, Single, values);
    EXPECT_EQ(first.RuntimeParam, QStringLiteral("1"));
    EXPECT_EQ(second.RuntimeParam, QStringLiteral("2"));
    EXPECT_TRUE(third.FinalCondition.isEmpty());
}

TEST_F(QueryParametersTest, TypedPlaceholdersOfAUsersStatementAreBound) {
    TStringList values;
    // The name is given without a type; the statement puts the type in front of it. %STRINGPARAM1
    // therefore binds the text "5" and %numericparam1 the number 5.0, and upper or lower case
    // makes no difference.
    values.Add(QStringLiteral("PARAM1=5"));
    const TQDO_SQLClause text =
        Engine->AssignUserSQLQueryParams(*Database, values, QStringLiteral("SELECT * FROM T WHERE A = %STRINGPARAM1"));
    EXPECT_EQ(text.Text(), QStringLiteral("SELECT * FROM T WHERE A = :W0"));
    EXPECT_EQ(text.Values(), QVariantList({QStringLiteral("5")}));
    const TQDO_SQLClause number =
        Engine->AssignUserSQLQueryParams(*Database, values, QStringLiteral("SELECT * FROM T WHERE A = %numericparam1"));
    EXPECT_EQ(number.Values(), QVariantList({5.0}));
    // Within quotes :W0 would be plain text and no parameter, so a quoted placeholder is refused.
    EXPECT_THROW(Engine->AssignUserSQLQueryParams(*Database, values, QStringLiteral("SELECT '%STRINGPARAM1'")),
                 EQuarvoError);
}

TEST_F(QueryParametersTest, APlaceholderIsMatchedOnItsWholeNameTheLongestFirst) {
    // Placeholders that share a start, in either order of the list: each stands only for its own whole name.
    const struct {
        const char* SQL;
        std::vector<const char*> Names; // each bound to its own name as value
        // The expected text, with :W0, :W1 numbered by where they appear in the statement.
        const char* Text;
        // The expected values, also in the order of the statement and not in that of Names.
        std::vector<const char*> Bound;
    } cases[] = {
        {"A = %DATETIME AND B = %DATE", {"%DATE", "%DATETIME"}, "A = :W0 AND B = :W1", {"%DATETIME", "%DATE"}},
        {"A = %DATETIME AND B = %DATE", {"%DATETIME", "%DATE"}, "A = :W0 AND B = :W1", {"%DATETIME", "%DATE"}},
        {"A = %STRINGPARAM12 OR A = %stringparam1", {"%STRINGPARAM1", "%STRINGPARAM12"}, "A = :W0 OR A = :W1",
         {"%STRINGPARAM12", "%STRINGPARAM1"}},
        {"A = %STRINGPARAM1_X", {"%STRINGPARAM1"}, "A = %STRINGPARAM1_X", {}},
        {"A = %STRINGPARAM1+1", {"%STRINGPARAM1"}, "A = :W0+1", {"%STRINGPARAM1"}},
        // a name that ends in another character needs nothing behind it
        {"A = $INVID$X", {"$INVID$"}, "A = :W0X", {"$INVID$"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SQL);
        std::vector<TQDO_UserSQLPlaceholder> items;
        // With the name as its own value, the bound list shows which placeholder was matched at
        // each place.
        for (const char* name : c.Names) items.push_back({QLatin1String(name), QLatin1String(name), QString(), false});
        const TQDO_SQLClause bound = QDO_UserSQLWithPlaceholders(QLatin1String(c.SQL), items);
        EXPECT_EQ(bound.Text(), QLatin1String(c.Text));
        QVariantList expected;
        for (const char* value : c.Bound) expected << QString(QLatin1String(value));
        EXPECT_EQ(bound.Values(), expected);
    }

    // The typed parameters of a statement: PARAM1 is not found inside %STRINGPARAM10, and beside PARAM12 each takes
    // its own place.
    TStringList values;
    values.Add(QStringLiteral("PARAM1=5"));
    const TQDO_SQLClause alone =
        Engine->AssignUserSQLQueryParams(*Database, values, QStringLiteral("SELECT * FROM T WHERE A = %STRINGPARAM10"));
    EXPECT_EQ(alone.Text(), QStringLiteral("SELECT * FROM T WHERE A = %STRINGPARAM10"));
    EXPECT_TRUE(alone.Values().isEmpty());
    // The shorter name comes first in the list, yet %NUMERICPARAM12 must take 7 and not be read as
    // PARAM1 followed by a 2.
    values.Add(QStringLiteral("PARAM12=7"));
    const TQDO_SQLClause both = Engine->AssignUserSQLQueryParams(
        *Database, values, QStringLiteral("SELECT * FROM T WHERE A = %NUMERICPARAM12 AND B = %STRINGPARAM1"));
    EXPECT_EQ(both.Text(), QStringLiteral("SELECT * FROM T WHERE A = :W0 AND B = :W1"));
    EXPECT_EQ(both.Values(), QVariantList({7.0, QStringLiteral("5")}));
}

TEST_F(QueryParametersTest, ConditionDescriptionLinesAndTheEmptyForm) {
    // No condition at all gives a line of dashes, not an empty text.
    EXPECT_EQ(Engine->GetConditionDescription(*Database, Single), QStringLiteral("----"));
    // One open parameter and one fixed condition: the first is shown with --- for its missing
    // value, the second as written, with text 2126 in place of the field name T.PRJ_ID.
    AddParam("T.A", "=:?");
    AddParam("T.PRJ_ID", "='P00001'");
    EXPECT_EQ(Engine->GetConditionDescription(*Database, Single),
              GetText(2400) + QStringLiteral("\r\n\r\n    T.A   =   ---\r\n    ") + GetText(2402) +
                  QStringLiteral("\r\n    ") + GetText(2126) + QStringLiteral("  ='P00001'\r\n"));
}

TEST_F(QueryParametersTest, ObjectPlaceholders) {
    // The ID is taken apart by position: the first six characters, P00001, are the project, the
    // next four, 0042, give the number 42, and $INVID$ takes the whole. Unquoted placeholders are
    // bound, a quoted one is filled in as text, and the schema is put in as given, with its own
    // dot.
    const TQDO_SQLClause bound = TQClass_QQQOMQuery::ReplaceObjectPlaceholders(
        QStringLiteral("SELECT * FROM $schema$T WHERE INVID = $INVID$ AND LOCID = $LOCID$ AND P = '$PRJID$'"),
        QStringLiteral("P000010042???000"), QStringLiteral("GEO."));
    EXPECT_EQ(bound.Text(), QStringLiteral("SELECT * FROM GEO.T WHERE INVID = :W0 AND LOCID = :W1 AND P = 'P00001'"));
    EXPECT_EQ(bound.Values(), QVariantList({QStringLiteral("P000010042???000"), 42}));
    // Not a number: 0.
    EXPECT_EQ(TQClass_QQQOMQuery::ReplaceObjectPlaceholders(QStringLiteral("'$LOCID$'"), QStringLiteral("P00001AB"),
                                                           QString())
                  .Text(),
              QStringLiteral("'0'"));
    const struct {
        const char* SQL;
        const char* ID;
        const char* Owner;
        // The expected error number; 0 stands for a case that is not checked for a number.
        int Ident;
    } refused[] = {
        {"A = '$PRJID$'", "P0'1 OR 1=1", "", 2005},
        {"A = '$INVID$'", "P00001' OR '1'='", "", 5931},
        {"FROM $Schema$T", "P000010001???000", "A;B.", 0},
    };
    // These values go into the statement as text, where an apostrophe would end the literal and a
    // semicolon the statement, so the call has to throw.
    for (const auto& r : refused) {
        try {
            TQClass_QQQOMQuery::ReplaceObjectPlaceholders(QString::fromLatin1(r.SQL), QString::fromLatin1(r.ID),
                                                          QString::fromLatin1(r.Owner));
            // Reached only if nothing was thrown.
            ADD_FAILURE() << r.SQL;
        } catch (const EQuarvoError& E) {
            if (r.Ident) {
                EXPECT_EQ(E.QDError(), r.Ident) << r.SQL;
            }
        } catch (const Exception&) {
            // An exception of another type is accepted only for a case without a number; the
            // others must raise EQuarvoError.
            EXPECT_EQ(r.Ident, 0) << r.SQL;
        }
    }
}

} // namespace
