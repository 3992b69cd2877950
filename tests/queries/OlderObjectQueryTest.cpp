// Object queries of the older program generation, built with the older stream layouts and loaded through the
// query's stream reader: every field converted into the current model, and the selector filters converted into
// record-condition expressions.
#include "queries/objectqueries/TQClass_QQQuery.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyQueries.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_SystemStructures.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The helpers build nested records as bytes: clauses go into groups, groups into single queries,
// and these, with projects, objects and selections, into one object query. Load reads such bytes
// through the query's own stream reader, and the tests compare the model that results. Values are
// written without names, so the order and width of the calls in each helper are the layout, and
// moving one shifts what is read after it. Tests with filters call WithDataType before converting,
// because the filters refer to its data type "QGW".
QByteArray AndClause(const QByteArray& AField, const QByteArray& ACondition) {
    return OlderBytes().Obj(3602, OlderBytes().Ansi(AField).Ansi(ACondition));
}

// The conditions are the same for each query: T.NAME LIKE 'B%' and T.DEPTH >10 in the first group,
// or T.X =1 in the second. AAlternate sets both the flag and the SQL text; without it an empty
// string is still written, so that the record keeps its number of fields.
QByteArray SingleQuery(const QByteArray& AName, const QByteArray& ATables, bool AAlternate) {
    const QByteArray field = OlderBytes().Obj(3604, OlderBytes().Ansi("T.DEPTH").Ansi(" m").U8(1));
    return OlderBytes().Obj(3605, OlderBytes()
                                      .Ansi(AName)
                                      .Ansi(ATables)
                                      .Coll({OlderBytes().Obj(3603, OlderBytes().Coll({AndClause("T.NAME", "LIKE 'B%'"),
                                                                                       AndClause("T.DEPTH", ">10")})),
                                             OlderBytes().Obj(3603, OlderBytes().Coll({AndClause("T.X", "=1")}))})
                                      .Coll({field})
                                      .Bool(AAlternate)
                                      .Ansi(AAlternate ? "SELECT 1" : ""));
}

// A project record (TPJO_PrjID) of the database MYDB.
QByteArray Project(const QByteArray& AId) {
    // Only the project id varies. The id "P00001" used by the tests fills its field of six
    // characters exactly, and the other values are distinct enough for the group test to tell
    // which field each one reached.
    return OlderBytes().Obj(2086, OlderBytes()
                                      .U8(0)
                                      .Ansi("MYDB")
                                      .Ansi("")
                                      .Ansi("")
                                      .U8(0)
                                      .U8(0)
                                      .Short(AId, 6)
                                      .Short("Project", 40)
                                      .Short("Alias", 40)
                                      .U8('A')
                                      .I32(4)
                                      .Short("Me", 20)
                                      .F64(45000));
}

// The object is stored as project id and number, not as a finished identity; the reader has to put
// the identity together from the two.
QByteArray Location(const QByteArray& APrjID, qint16 ALocID, const QByteArray& AName) {
    return OlderBytes().Obj(3600, OlderBytes().I16(0).I16(0).Short(APrjID, 6).I16(ALocID).Ansi(AName));
}

// An older object query (major 2) of the type, with the single queries and, for a group, the project list and the
// stored objects; the selections as given (their TColl body).
QByteArray ObjQuery(TQQ_ObjQueryType AType, TQQ_ObjQueryArt AArt, const std::vector<QByteArray>& ASingles,
                    const std::vector<QByteArray>& AProjects, const std::vector<QByteArray>& AObjects,
                    const std::vector<QByteArray>& ASelections, quint8 ASortOrder = 2) {
    OlderBytes body;
    body.RootHeader("Quarvo30-LOCMESQUERY", 2, 0).Ansi("Old query").U8(0).U8(quint8(AType)).U8(quint8(AArt)).Bool(true);
    body.Coll(ASingles);
    // Only a group has these two lists in its layout. For another type AProjects and AObjects are
    // not written at all, since the reader would take them for the sort order and the selections.
    if (AType == TQQ_ObjQueryType::lqt_Group) body.Coll(AProjects).Coll(AObjects);
    // The selections are a record with a root header of their own and are written even when the
    // list is empty.
    body.U8(ASortOrder)
        .Obj(2132, OlderBytes().RootHeader("Quarvo30-Selection", 1, 0).Raw(OlderBytes::CollBody(ASelections)));
    return OlderBytes().Obj(3606, body);
}

class OlderObjectQueryTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The system structures are created only when none exist yet. They supply the fields of
        // the data type that WithDataType adds.
        if (!QuarvoSystemStructures) CreateSystemStructures();
    }
    // The query is handed to the caller only after a complete load. If reading throws, it is
    // destroyed on the way out, so a test that examines a query after a failed load has to create
    // it itself.
    std::unique_ptr<TQClass_QQQuery> Load(const QByteArray& ABytes) {
        auto query = CreateRoot<TQClass_QQQuery>();
        TQuarvoStream stream(ABytes);
        query->LoadQuarvoClassFromStream(stream);
        return query;
    }
    // A measurement description with the data type "QGW" (no parameters of its own: its fields are the system
    // fields, SMPDATE a date and SMPNAME a text).
    void WithDataType() {
        auto description = CreateRoot<TQClass_MeasurementDescription>();
        description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(
            QStringLiteral("QGW"));
        // Releasing the pointer keeps the description alive after this method ends, so that it can
        // still be found when filters are converted.
        QuarvoMeasurementDescription = description.release();
    }
    // Each condition and each connector is a line of its own. The data type is fixed to "QGW", so
    // WithDataType has to run first.
    static QString Filter(std::initializer_list<QString> ALines) {
        TStringList lines;
        for (const QString& line : ALines) lines.Add(line);
        return OlderSelectorFilterExpression(lines, QStringLiteral("QGW"));
    }
};

} // namespace

TEST_F(OlderObjectQueryTest, SingleQueriesTablesConditionsAndColumnsConvert) {
    auto query = Load(
        ObjQuery(TQQ_ObjQueryType::lqt_MultiPrjSQL, TQQ_ObjQueryArt::lqa_LocTypes,
                 {SingleQuery("Q1", "$U-LOC-DAT", false), SingleQuery("Q2", "LOC", true), SingleQuery("Q3", "", false)},
                 {}, {}, {}, 1));
    // The string mode outlives the stream, so it must stand at 3 after loading older data; a
    // different value would affect whatever is read next.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(query->QueryName(), QStringLiteral("Old query"));
    EXPECT_EQ(query->QueryType(), TQQ_QueryType::qqqqt_LocTypes);
    EXPECT_EQ(query->QueryExecuteType(), TQQ_QueryExecuteType::qqqet_sqlselect);
    EXPECT_EQ(query->QueryResultType(), TQQ_QueryResultType::qqqrt_loc);
    // The object query was built with sort order 1 instead of the helper's default 2.
    EXPECT_EQ(query->Queries()->SortType(), TQQ_SingleQueriesSort::qqsqs_AscSort);
    TQClass_QQSingleQueries& singles = *query->Queries()->SingleQueries();
    ASSERT_EQ(singles.Count(), 3);

    // The table list is split at the hyphens: "$U-LOC-DAT" gives three parts, of which LOC and DAT
    // become tables in that order.
    const TQClass_QQSingleQuery& join = *singles.SingleQuery(0);
    EXPECT_EQ(join.QueryName(), QStringLiteral("Q1"));
    EXPECT_TRUE(join.PreviewTableValues());
    EXPECT_EQ(join.QueryType(), TQQ_SingleQueryType::qqsqt_UserJoin);
    ASSERT_EQ(join.Tables()->Count(), 2); // "$U" is no table
    EXPECT_EQ(join.Tables()->Table(0)->TableName(), QStringLiteral("LOC"));
    EXPECT_EQ(join.Tables()->Table(1)->TableName(), QStringLiteral("DAT"));
    ASSERT_EQ(join.Where()->Count(), 2);
    ASSERT_EQ(join.Where()->Or(0)->Ands()->Count(), 2);
    EXPECT_EQ(join.Where()->Or(0)->Ands()->And(1)->FieldName(), QStringLiteral("T.DEPTH"));
    EXPECT_EQ(join.Where()->Or(0)->Ands()->And(1)->Condition(), QStringLiteral(">10"));
    EXPECT_EQ(join.Where()->Or(1)->Ands()->And(0)->Condition(), QStringLiteral("=1"));
    ASSERT_EQ(join.Visuals()->Count(), 1);
    EXPECT_EQ(join.Visuals()->Visual(0)->FieldName(), QStringLiteral("T.DEPTH"));
    EXPECT_EQ(join.Visuals()->Visual(0)->ExtendText(), QStringLiteral(" m"));
    // The column was written with sort byte 1, which means descending here, while the same number
    // as the sort order of the whole query means ascending. The two codes must not share one
    // conversion.
    EXPECT_EQ(join.Visuals()->Visual(0)->SortType(), TQQ_VisualSort::qqvs_DescSort);

    const TQClass_QQSingleQuery& alternate = *singles.SingleQuery(1);
    // The alternate flag decides the kind: the query runs its SQL text, yet the table named beside
    // it is kept.
    EXPECT_EQ(alternate.QueryType(), TQQ_SingleQueryType::qqsqt_UserSQL);
    EXPECT_EQ(alternate.UserSQL()->SQL(), QStringLiteral("SELECT 1"));
    EXPECT_EQ(alternate.Tables()->Count(), 1);
    // an empty table list adds no table and keeps the kind
    EXPECT_EQ(singles.SingleQuery(2)->Tables()->Count(), 0);
    EXPECT_EQ(singles.SingleQuery(2)->QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
}

TEST_F(OlderObjectQueryTest, AGroupKeepsItsProjectAndObjects) {
    // This record carries a finished identity of 16 characters, which is taken over unchanged,
    // unlike the locations beside it.
    const QByteArray point =
        OlderBytes().Obj(3601, OlderBytes().I16(0).I16(0).Short("P000010003BRG001", 16).Ansi("Well"));
    auto query = Load(ObjQuery(TQQ_ObjQueryType::lqt_Group, TQQ_ObjQueryArt::lqa_User, {},
                               {Project("P00001"), Project("P00001")},
                               {Location("P00001", 7, "B7"), Location("P00001", 12, "B12"), point}, {}));
    EXPECT_EQ(query->QueryExecuteType(), TQQ_QueryExecuteType::qqqet_group);
    EXPECT_EQ(query->QueryType(), TQQ_QueryType::qqqqt_User);
    const TQClass_QQResult& result = *query->QueryResult();
    // The same project was stored twice and is kept once.
    ASSERT_EQ(result.Projects()->Count(), 1);
    const TQClass_ProjectParams& project = *result.Projects()->Project(0);
    EXPECT_EQ(project.PrjID(), QStringLiteral("P00001"));
    EXPECT_EQ(project.PrjName(), QStringLiteral("Project"));
    EXPECT_EQ(project.PrjAlias(), QStringLiteral("Alias"));
    EXPECT_EQ(project.PrjOptions(), 4u);
    EXPECT_EQ(project.PrjAuthor(), QStringLiteral("Me"));
    // The date is stored as a 64-bit floating point number and 45000 is exact in it, so a plain
    // comparison is enough.
    EXPECT_EQ(project.PrjCreateDate(), 45000.0);
    EXPECT_EQ(project.PrjDatabaseName(), QStringLiteral("MYDB"));
    const TQClass_QQResultObjects& objects = *result.Objects();
    ASSERT_EQ(objects.Count(), 3);
    EXPECT_EQ(objects.ResultObject(0)->ObjectIdent(), QStringLiteral("P000010007???000"));
    EXPECT_EQ(objects.ResultObject(0)->VisName(), QStringLiteral("B7"));
    EXPECT_EQ(objects.ResultObject(1)->ObjectIdent(), QStringLiteral("P000010012???000"));
    EXPECT_EQ(objects.ResultObject(2)->ObjectIdent(), QStringLiteral("P000010003BRG001"));
    EXPECT_EQ(objects.ResultObject(2)->VisName(), QStringLiteral("Well"));
}

TEST_F(OlderObjectQueryTest, SelectionsKeepTheirSelectorsWithConvertedFilters) {
    WithDataType();
    // Only descriptor, name and filter lines vary. The second list and the five strings after it
    // stay empty but have to be written, because they are part of the record.
    const auto selector = [](const QByteArray& ADesc, const QByteArray& AName,
                             std::initializer_list<QByteArray> AFilter) {
        return OlderBytes().Obj(2130, OlderBytes()
                                          .Desc4(ADesc)
                                          .Ansi(AName)
                                          .I32(0)
                                          .UsList(AFilter)
                                          .UsList({})
                                          .Ansi("")
                                          .Ansi("")
                                          .Ansi("")
                                          .Ansi("")
                                          .Ansi(""));
    };
    // AOptions decides how the selectors are taken over: with 0 they stay bound to their data
    // type, with 1 the selection applies to all data types.
    const auto selection = [](const QByteArray& AName, qint32 AOptions, const std::vector<QByteArray>& ASelectors) {
        return OlderBytes().Obj(2131, OlderBytes().Desc4("").Ansi(AName).I32(AOptions).Coll(ASelectors));
    };
    auto query = Load(ObjQuery(
        TQQ_ObjQueryType::lqt_SinglePrjSQL, TQQ_ObjQueryArt::lqa_InvTypes, {}, {}, {},
        {selection("Per type", 0, {selector("QGW", "Recent", {"SMPDATE > 01.01.2020"}), selector("QGW", "Empty", {})}),
         selection("All", 1, {selector("QGW", "First", {"SMPID = 1"}), selector("QGW", "Second", {"SMPID = 2"})})}));
    const TQClass_PreSelections& selections = *query->QuerySelections();
    ASSERT_EQ(selections.Count(), 2);
    const TQClass_PreSelection& perType = *selections.PreSelection(0);
    EXPECT_EQ(perType.SelectionName(), QStringLiteral("Per type"));
    ASSERT_EQ(perType.Selectors()->Count(), 1); // a selector without filter is left out
    EXPECT_EQ(perType.Selectors()->Selector(0)->SelectionObject(), QStringLiteral("QGW"));
    EXPECT_EQ(perType.Selectors()->Selector(0)->SelectorName(), QStringLiteral("Recent"));
    // The field name is set between dollar signs and the date is rewritten as year, month, day in
    // quotes.
    EXPECT_EQ(perType.Selectors()->Selector(0)->ExpressionMacro(), QStringLiteral("$SMPDATE$>'20200101'"));
    const TQClass_PreSelection& all = *selections.PreSelection(1);
    ASSERT_EQ(all.Selectors()->Count(), 1); // for all data types only the first selector counts
    // An empty selection object stands for all data types; the "QGW" of the stored selector is
    // dropped.
    EXPECT_EQ(all.Selectors()->Selector(0)->SelectionObject(), QString());
    EXPECT_EQ(all.Selectors()->Selector(0)->ExpressionMacro(), QStringLiteral("$SMPID$=1"));
}

TEST_F(OlderObjectQueryTest, ADamagedOlderStreamLeavesTheQueryAsItWas) {
    QByteArray bytes = ObjQuery(TQQ_ObjQueryType::lqt_SinglePrjSQL, TQQ_ObjQueryArt::lqa_User,
                                {SingleQuery("Q1", "LOC", false)}, {}, {}, {});
    // The cut falls inside the selection record, which ObjQuery writes last. The name and the
    // single query before it are still readable, so the checks below show that nothing read
    // earlier is kept when a later part fails.
    bytes.chop(12);
    auto query = CreateRoot<TQClass_QQQuery>();
    // A name set beforehand tells an untouched query from one that was emptied or given the stored
    // name "Old query".
    query->SetQueryName(QStringLiteral("Kept"));
    TQuarvoStream stream(bytes);
    EXPECT_ANY_THROW(query->LoadQuarvoClassFromStream(stream));
    EXPECT_EQ(query->QueryName(), QStringLiteral("Kept"));
    EXPECT_EQ(query->Queries()->SingleQueries()->Count(), 0);
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(OlderObjectQueryTest, FiltersBecomeRecordConditions) {
    WithDataType();
    struct Case {
        std::initializer_list<QString> Lines;
        const char* Expected;
    };
    // Dates are read day first, so 01.02.2003 is 1 February and becomes '20030201'. In a LIKE
    // pattern * turns into % and ? into _. Text values are quoted with an inner apostrophe
    // doubled, numbers stay bare, and HAS uses brackets only for more than one value. Where
    // several lines are joined, each condition ends up in one pair of brackets, whether or not it
    // came with its own.
    const Case cases[] = {
        {{QStringLiteral("(SMPDATE >= 01.02.2003)"), QStringLiteral(" AND "), QStringLiteral("SMPNAME LIKE A*?")},
         "($SMPDATE$>='20030201') AND ($SMPNAME$ LIKE 'A%_')"},
        {{QStringLiteral("SMPNAME HAS a,b,c")}, "$SMPNAME$ HAS ('a','b','c')"},
        {{QStringLiteral("SMPNAME HAS a")}, "$SMPNAME$ HAS 'a'"},
        {{QStringLiteral("SMPNAME = O'Neil")}, "$SMPNAME$='O''Neil'"},
        {{QStringLiteral("SMPNAME <> x")}, "$SMPNAME$<>'x'"},
        {{QStringLiteral("SMPID > 5")}, "$SMPID$>5"},
        {{QStringLiteral("SMPNAME IS NULL")}, "$SMPNAME$IS 'NULL'"},
        // an unknown field contributes nothing, the connectors stay
        {{QStringLiteral("NOSUCH = 1"), QStringLiteral(" OR "), QStringLiteral("SMPID = 2")}, " OR ($SMPID$=2)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Filter(c.Lines), QLatin1String(c.Expected)) << c.Expected;

    // a long line splits where its operator is, not where a byte position would put it
    const QString longValue(300, u'x');
    // The line has 310 characters, more than the 255 a single byte can count, and the value must
    // come through whole.
    EXPECT_EQ(Filter({QStringLiteral("SMPNAME = ") + longValue}), QStringLiteral("$SMPNAME$='") + longValue + u'\'');
    // Without filter lines the result is empty, even for a data type that the description does not
    // contain.
    EXPECT_EQ(OlderSelectorFilterExpression(TStringList(), QStringLiteral("NONE")), QString());
}
