// The names of a group's objects refreshed from the database.
#include "editors/EditorTestSupport.h"

#include "queries/methods/TQClass_QueryMethod_RefeshGroupObjectNames.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"

namespace quarvo::test {
namespace {

using RefreshGroupNamesTest = EditorTest;

TEST_F(RefreshGroupNamesTest, StaleNamesTakeTheStoredOnesOnce) {
    auto Group = CreateRoot<TQClass_QQQuery>();
    Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    EXPECT_FALSE(TQClass_QueryMethod_RefeshGroupObjectNames::Execute(Database(), *Group)) << "an empty group";
    ASSERT_TRUE(Database().QUERY_CheckAddGroupLocationObject(*Group, EditorProjectID, 1, QStringLiteral("old name")));
    ASSERT_TRUE(Database().QUERY_CheckAddGroupLocationObject(*Group, EditorProjectID, 2, QStringLiteral("BH 2")));
    EXPECT_TRUE(TQClass_QueryMethod_RefeshGroupObjectNames::Execute(Database(), *Group));
    TQClass_QQResultObjects& Objects = *Group->QueryResult()->Objects();
    EXPECT_EQ(Objects.ResultObject(0)->VisName(), QStringLiteral("BH 1"));
    EXPECT_EQ(Objects.ResultObject(1)->VisName(), QStringLiteral("BH 2"));
    EXPECT_FALSE(TQClass_QueryMethod_RefeshGroupObjectNames::Execute(Database(), *Group)) << "the names are current";

    // a query that is no group changes nothing
    Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    Objects.ResultObject(0)->SetVisName(QStringLiteral("old name"));
    EXPECT_FALSE(TQClass_QueryMethod_RefeshGroupObjectNames::Execute(Database(), *Group));
    EXPECT_EQ(Objects.ResultObject(0)->VisName(), QStringLiteral("old name"));
}

} // namespace
} // namespace quarvo::test
