/*
 * Runs simple object queries against a register filled with three known rows and compares the rows
 * returned, their order and the counters kept on the query. Each test builds a query, passes it to
 * Run, which executes it through the manager, and then reads results from that same query object.
 * The fixture data is chosen so that project, number, name and date each split the rows
 * differently. The last test covers conditions that must raise an exception instead of reaching a
 * result.
 */
#include "DatabaseObjectTestSupport.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_QQWhere.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The object register with objects of two projects; the simple object queries of the object manager run on it.
class SimpleObjectQueryTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // A stop in the base SetUp only returns from that function, so it must be checked here
        // before the register is created and filled.
        if (SetUpStopped()) return;
        CreateObjectRegister();
        Object("P00001", 7, "Well 7", "20261218");
        Object("P00001", 8, "O'Brien", "20200101");
        Object("P00002", 7, "Other 7", "20261218");
    }
    void Object(const char* APrjID, int ALocID, const char* AName, const char* APhysFile) {
        Db->QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                            QStringLiteral(" (PRJ_ID, LOCID, INVID, LONGNAME, PHYSFILE) VALUES "
                                           "(:W0, :W1, :W2, :W3, :W4)"),
                        {QString::fromLatin1(APrjID), ALocID,
                         QString::fromLatin1(APrjID) + QStringLiteral("%1???000").arg(ALocID, 4, 10, QLatin1Char('0')),
                         QString::fromUtf8(AName), QString::fromLatin1(APhysFile)}));
    }
    // "id name" of every result object, in result order.
    QStringList Run(TQClass_QQQuery& AQuery, const TQClass_ProjectParams* AProject = nullptr) {
        AQuery.Executed = false; // a query runs once until it is reset
        Database->QUERY_Execute(AQuery, AProject, {}, QString(), {});
        QStringList rows;
        const TQClass_QQResultObjects& objects = *AQuery.QueryResult()->Objects();
        for (int i = 0; i < objects.Count(); ++i)
            rows << objects.ResultObject(i)->SVObjectID() + QLatin1Char(' ') + objects.ResultObject(i)->VisName();
        return rows;
    }
    // Serves both as the queried table and as the prefix of qualified field names, for example
    // QUARVO_LOC_LOCREG.LOCID.
    const QString T = QStringLiteral("QUARVO_LOC_LOCREG");
};

TEST_P(SimpleObjectQueryTest, ConditionsAreBoundAndSelectTheirObjects) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(T, T + QStringLiteral(".PRJ_ID"), QStringLiteral("='P00001'"), true);
    // Both conditions must hold: the project alone matches two rows and number 7 alone matches
    // two, but only Well 7 meets both.
    query->AddCondition(T + QStringLiteral(".LOCID"), QStringLiteral("=7"));
    EXPECT_EQ(Run(*query), QStringList({"P000010007 Well 7"}));
    EXPECT_EQ(query->RecCnt, 1);
    EXPECT_EQ(query->QueryResult()->Objects()->ResultObject(0)->SingleQueryIndex, 0);

    struct Case {
        const char* Field;
        const char* Condition;
        QStringList Expected;
    };
    const Case cases[] = {
        {"PRJ_ID", "='P00001'", {"P000010008 O'Brien", "P000010007 Well 7"}},   // sorted by the display column
        {"LONGNAME", "='O''Brien'", {"P000010008 O'Brien"}},                     // a doubled quote is one quote
        {"LONGNAME", "='x'' OR ''1''=''1'", {}},                                  // a value, never SQL
        {"LOCID", ">= 8", {"P000010008 O'Brien"}},
        {"LONGNAME", "LIKE 'W%'", {"P000010007 Well 7"}},
        {"LOCID", "<>7", {"P000010008 O'Brien"}},
    };
    for (const Case& c : cases) {
        // The query is reused, so initialising it must drop earlier conditions. The first case
        // expects O'Brien, number 8, which a leftover =7 would exclude.
        query->InitSimpleLocQuery(T, T + QLatin1Char('.') + QLatin1String(c.Field), QString::fromLatin1(c.Condition),
                                  true);
        auto project = CreateRoot<TQClass_ProjectParams>();
        project->SetPrjID(QStringLiteral("P00001"));
        EXPECT_EQ(Run(*query, project.get()), c.Expected) << c.Condition;
    }
}

TEST_P(SimpleObjectQueryTest, SingleQueriesAreUnitedAndGroupsJoinedByOr) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(T, T + QStringLiteral(".LOCID"), QStringLiteral("=8"), true);
    // A second group beside the first: number 8 finds O'Brien, or project P00002 finds Other 7.
    query->FirstSingleQuery()->Where()->AddOr()->AddAnd(T + QStringLiteral(".PRJ_ID"), QStringLiteral("='P00002'"),
                                                        true);
    query->InitCreateLocNowQuery(T); // objects registered today: none of the fixture's dates is today
    query->InitCreateLocNowQuery(T);
    // Fixed dates replace the current day, so the matches do not depend on when the test runs.
    // This has to happen before Run. Single query 1 now matches Well 7 and Other 7, and single
    // query 2 matches O'Brien.
    query->Queries()->SingleQueries()->SingleQuery(1)->Where()->Or(0)->Ands()->And(0)->SetCondition(
        QStringLiteral("='20261218'"));
    query->Queries()->SingleQueries()->SingleQuery(2)->Where()->Or(0)->Ands()->And(0)->SetCondition(
        QStringLiteral("='20200101'"));
    EXPECT_EQ(Run(*query), QStringList({"P000010008 O'Brien", "P000020007 Other 7", "P000010007 Well 7"}));
    // Each object once, with the single query that found it first.
    EXPECT_EQ(query->RecCnt, 3);
    // Index 2 is Well 7, last by name. The first single query does not match it, so it is credited
    // to single query 1.
    EXPECT_EQ(query->QueryResult()->Objects()->ResultObject(2)->SingleQueryIndex, 1);
    // A match is counted even when it adds nothing: O'Brien was already found by single query 0,
    // so RecCnt is 1 while Inserted stays 0.
    EXPECT_EQ(query->Queries()->SingleQueries()->SingleQuery(2)->RecCnt, 1);
    EXPECT_EQ(query->Queries()->SingleQueries()->SingleQuery(2)->Inserted, 0);
}

TEST_P(SimpleObjectQueryTest, ConditionsThatCannotBeBoundAreRefused) {
    for (const char* condition :
         {"='a' OR 1=1", "= PRJ_ID", "IN (SELECT PRJ_ID FROM QUARVO_LOC_LOCREG)", "='open"}) {
        auto query = CreateRoot<TQClass_QQQuery>();
        query->InitSimpleLocQuery(T, T + QStringLiteral(".PRJ_ID"), QString::fromLatin1(condition), true);
        // Only Run is inside the expectation, so initialising must accept the text and the refusal
        // must come on execution.
        EXPECT_THROW(Run(*query), EQuarvoError) << condition;
    }
    auto query = CreateRoot<TQClass_QQQuery>();
    // The value is well formed here; the field is refused because its qualifier is not the queried
    // table.
    query->InitSimpleLocQuery(T, QStringLiteral("OTHER.PRJ_ID"), QStringLiteral("='P00001'"), true);
    EXPECT_THROW(Run(*query), EQuarvoError);
    query->InitSimpleLocQuery(T, T + QStringLiteral(".PRJ_ID;DROP"), QStringLiteral("='P00001'"), true);
    EXPECT_THROW(Run(*query), Exception); // a name that is not plain
}

QUARVO_INSTANTIATE_DATABASES(SimpleObjectQueryTest);

} // namespace
