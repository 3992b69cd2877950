// The explanation of a single query in the query window.
#include "base/QuarvoTexts.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_SystemStructures.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Checks the explanation text the engine gives for a single query, with one call per combination
// of query kind, result type and tables. The helper wraps one single query in a fresh object
// query, because the result type is set on the outer object while the kind, description and tables
// are set on the inner one. The system structures are created before each test and freed after it.
class QueryHintTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateSystemStructures();
    }
    void TearDown() override {
        // Freed before the base class ends, the reverse of the order in SetUp.
        FreeSystemStructures();
        QuarvoTest::TearDown();
    }
    QString Hint(TQQ_QueryResultType AResult, TQQ_SingleQueryType AType, const QStringList& ATables) {
        auto query = CreateRoot<TQClass_QQQuery>();
        query->SetQueryResultType(AResult);
        TQClass_QQSingleQuery* single = query->Queries()->SingleQueries()->AddSingleQuery();
        single->SetQueryType(AType);
        // The description is set for all kinds, but it is the whole expected text only for a
        // template; a user's SQL gives text 3490 instead.
        single->SetQueryDescription(QStringLiteral("Wells of the harbour"));
        for (const QString& table : ATables) single->Tables()->AddTable(table);
        return CreateRoot<TQClass_QQQOMQuery>()->GetHint(*single, nullptr);
    }
};

TEST_F(QueryHintTest, EachKindExplainsItself) {
    using enum TQQ_SingleQueryType;
    using enum TQQ_QueryResultType;
    const QString end = QStringLiteral("\r\n");
    EXPECT_EQ(Hint(qqqrt_loc, qqsqt_UserSQL, {}), GetText(3490));
    EXPECT_EQ(Hint(qqqrt_loc, qqsqt_UserTemplate, {}), QStringLiteral("Wells of the harbour"));
    EXPECT_EQ(Hint(qqqrt_mes, qqsqt_DefaultJoin, {QStringLiteral("LAYERS")}), QString());

    // A default join on a register gives headings, the table name and then the fields. The fixed
    // start is compared in full, the fields by one sample line.
    const QString all = Hint(qqqrt_loc, qqsqt_DefaultJoin, {QStringLiteral("LOCREG")});
    EXPECT_TRUE(all.startsWith(GetText(1961) + end + GetText(1962) + end + end + end + GetText(1967) + end + end +
                               QStringLiteral("LOCREG") + end + end + GetText(1968) + end + end))
        << all;
    EXPECT_TRUE(all.contains(end + QStringLiteral("LONGNAME") + end)); // the register's fields
    const QString filters = Hint(qqqrt_mes, qqsqt_DefaultJoin, {QStringLiteral("FILREG")});
    EXPECT_TRUE(filters.startsWith(GetText(1971) + end + end + GetText(1967) + end + end + QStringLiteral("FILREG")));
    // Each table takes a line of its own in the order it was added, and the last line is ended by
    // a line break too.
    EXPECT_EQ(Hint(qqqrt_loc, qqsqt_UserJoin, {QStringLiteral("A"), QStringLiteral("B")}),
              GetText(2413) + end + end + QStringLiteral(" - A") + end + QStringLiteral(" - B") + end);

    // Without a query around it a single query explains nothing.
    auto alone = CreateRoot<TQClass_QQSingleQuery>();
    alone->SetQueryType(qqsqt_UserSQL);
    EXPECT_EQ(CreateRoot<TQClass_QQQOMQuery>()->GetHint(*alone, nullptr), QString());
}

} // namespace
