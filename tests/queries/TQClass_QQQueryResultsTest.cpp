/*
 * Checks the object query through its whole life: storing and loading, filling its result from
 * object ids, changing that result, and setting up default queries. Most result tests fill a query
 * with MakeResultFromObjectID or MakeResultFromObjectIDs and read it back through ObjectIds and
 * ProjectIds, which keep the order of the result. The storage tests compare bytes or whole objects
 * after a load. The execute type links the two subjects, as a group carries its result into the
 * stream and an SQL query does not. Two globals are touched on the way, StreamStringMode by
 * loading and CurrentProgramDataFolder by the layout test. The last tests cover the placement of
 * system queries and the favoured layouts.
 */
#include "queries/objectqueries/TQClass_QQQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "core/TQClass_StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quarvo;

namespace {

// The lines keep the given order, which some tests need: the last id decides the result type, and
// the list of hidden projects is unsorted on purpose.
TStringList Lines(std::initializer_list<const char*> ALines) {
    TStringList list;
    for (const char* line : ALines) list.Add(QString::fromLatin1(line));
    return list;
}

// Lists the ids in result order, so a comparison with it checks the order as well as the content.
QStringList ObjectIds(const TQClass_QQQuery& AQuery) {
    QStringList ids;
    for (int i = 0; i < AQuery.ObjectCount(); ++i) ids << AQuery.ObjectAt(i)->ObjectIdent();
    return ids;
}

// Reads the project list of the result, which is kept apart from the objects. A project can be
// listed here without any object using it.
QStringList ProjectIds(const TQClass_QQQuery& AQuery) {
    QStringList ids;
    const TQClass_ProjectList& projects = *AQuery.QueryResult()->Projects();
    for (int i = 0; i < projects.Count(); ++i) ids << projects.Project(i)->PrjID();
    return ids;
}

// A query whose every stored child holds something: favoured layouts, user restrictions and, as child 11, its map
// layer configuration (class 770) with a layer parameter line.
QByteArray StreamWithEveryChild() {
    // The query lives only in this function. The tests get its bytes, so nothing they load can
    // share objects with it.
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryName(QStringLiteral("every child"));
    TQClass_FavouredLayout* layout = query->FavouredQueryLayouts()->ResultLayouts()->AddClassToCollection<TQClass_FavouredLayout>();
    layout->SetFavLayoutFile(QStringLiteral("$%QUARVOROOT$/layouts/bore.qlo"));
    layout->SetFavLayoutName(QStringLiteral("Log"));
    query->UserRestrictions()->SetRestrictionsEnabled(true);
    query->VYRA_LayerConfig()->SetPVString(1, QStringLiteral("layer=1"));
    return test::StoredBytes(*query);
}

// The stream must come out unchanged in two ways, by loading and storing again and by AssignClass
// to another query. A child that is read but not written, or not copied, breaks the equality.
TEST(ObjectQueryStorage, EveryStoredChildSurvivesALoadAndStoreByteForByte) {
    // In the sequence searched for below, 0b is child number 11 and 0203 the class number with its
    // low byte first, 0x0302 = 770. A missing sequence gives -1 and fails the check.
    const QByteArray bytes = StreamWithEveryChild();
    // child 11 is stored as a node of class 770
    EXPECT_GT(bytes.indexOf(QByteArray::fromHex("010b0203")), 0);
    auto query = CreateRoot<TQClass_QQQuery>();
    TQuarvoStream in(bytes);
    query->LoadQuarvoClassFromStream(in);
    // The single values are checked before the bytes, so a failure names the child that was lost
    // and not merely a difference somewhere in the stream.
    EXPECT_EQ(query->QueryName(), QStringLiteral("every child"));
    EXPECT_TRUE(query->UserRestrictions()->RestrictionsEnabled());
    ASSERT_EQ(query->FavouredQueryLayouts()->ResultLayouts()->Count(), 1);
    ASSERT_NE(query->VYRA_LayerConfig(), nullptr);
    EXPECT_EQ(query->VYRA_LayerConfig()->GetPVString(1), QStringLiteral("layer=1"));
    EXPECT_EQ(test::StoredBytes(*query), bytes);

    // The source is the loaded query, not the one first stored, so this also shows that a loaded
    // query can be copied in full.
    auto copy = CreateRoot<TQClass_QQQuery>();
    copy->AssignClass(query.get());
    EXPECT_EQ(test::StoredBytes(*copy), bytes);

    // A new query makes its map layer configuration by class number.
    auto fresh = CreateRoot<TQClass_QQQuery>();
    ASSERT_NE(fresh->VYRA_LayerConfig(), nullptr);
    EXPECT_EQ(fresh->VYRA_LayerConfig()->ClassType(), QuarvoClassRegistry().GetQuarvoClass(770));
    EXPECT_NE(fresh->FavouredQueryLayouts(), nullptr);
    // Restrictions that are not enabled restrict nothing, so the check that follows succeeds on a
    // new query.
    EXPECT_FALSE(fresh->UserRestrictions()->RestrictionsEnabled());
    EXPECT_TRUE(fresh->CheckUserRestrictions());
}

// Version 3 holds the current layout with single-byte strings.
TEST(ObjectQueryStorage, AVersionThreeStreamReadsItsSingleByteStrings) {
    // The same two strings set by hand: string 1 of the stream is the query name and string 14 the
    // default query name.
    auto expected = CreateRoot<TQClass_QQQuery>();
    expected->SetQueryName(QStringLiteral("Alt"));
    expected->SetDefaultQuarvoQueryName(QStringLiteral("2316"));

    // The two bytes before the name are its length, low byte first: 1400 is 0x0014 = 20, the
    // length of "Quarvo30-LOCMESQUERY". The version follows in the same byte order, 0300 for 3.
    QByteArray bytes = QByteArray::fromHex("160e1400") + QByteArray("Quarvo30-LOCMESQUERY") + QByteArray::fromHex("0300");
    bytes += QByteArray::fromHex("0100a001") + QByteArray::fromHex("02000000");   // node 0 of class 416, two items
    // After 02 come the number of the string, its length in two bytes and one byte for each
    // character: 0300 announces the 3 of "Alt", and in the next item 0400 announces the 4 of
    // "2316".
    bytes += QByteArray::fromHex("02010300") + QByteArray("Alt");                // string 1
    bytes += QByteArray::fromHex("020e0400") + QByteArray("2316");               // string 14
    auto query = CreateRoot<TQClass_QQQuery>();
    TQuarvoStream in(bytes);
    query->LoadQuarvoClassFromStream(in);
    // The mode is not part of the query, so it outlasts the load. A value other than 3 left behind
    // would affect how later streams are read.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_TRUE(query->Compare_ClassIdenticalWith(expected.get()));

    // A damaged version 3 stream fails and leaves the switch at 3 too.
    TQuarvoStream damaged(bytes.left(bytes.size() - 2));
    // The cut removes the last two characters, so string 14 announces four bytes and finds only
    // "23".
    EXPECT_THROW(query->LoadQuarvoClassFromStream(damaged), std::exception);
    EXPECT_EQ(StreamStringMode, 3);
}

TEST(ObjectQueryStorage, AnOlderStreamTheOlderReaderCannotReadFailsAndChangesNothing) {
    QByteArray bytes = test::StoredBytes(*CreateRoot<TQClass_QQQuery>());
    bytes[24] = 2; // the high byte of the version: a current body under an older header
    auto query = CreateRoot<TQClass_QQQuery>();
    // Set before the load as a witness: if the failing load had cleared or partly filled the
    // query, this name would be gone.
    query->SetQueryName(QStringLiteral("kept"));
    TQuarvoStream stream(bytes);
    EXPECT_THROW(query->LoadQuarvoClassFromStream(stream), EQuarvoError);
    EXPECT_EQ(query->QueryName(), QStringLiteral("kept"));
    EXPECT_EQ(StreamStringMode, 3);
}

// Both halves use the same query and differ only in the execute type, so the type alone decides
// whether the result goes into the stream.
TEST(ObjectQueryStorage, AnSQLQueryIsStoredWithoutItsResultAndAGroupWithIt) {
    auto query = CreateRoot<TQClass_QQQuery>();
    // Number 2 stands before number 1, so the later comparison also shows that a reloaded group
    // keeps the order of its objects.
    query->MakeResultFromObjectIDs(QStringLiteral("DB"), Lines({"PRJ0010002???000", "PRJ0010001???000",
                                                                "PRJ0010001GWM001"}));
    auto back = test::Reloaded(*query);
    EXPECT_EQ(back->ObjectCount(), 0);
    EXPECT_FALSE(back->IsExecuted());
    // the stored query keeps its result
    EXPECT_EQ(query->ObjectCount(), 3);
    // The result is child 7 of the query. It must still be in that place after the store, or later
    // access by number and by QueryResult() would disagree.
    EXPECT_EQ(query->QueryResult(), query->GetObject(7));

    // IsExecuted follows the result here: the reloaded group brings its objects along and counts
    // as executed, while the reloaded SQL query above came back empty and did not.
    query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    back = test::Reloaded(*query);
    EXPECT_EQ(ObjectIds(*back), ObjectIds(*query));
    EXPECT_EQ(ProjectIds(*back), QStringList({QStringLiteral("PRJ001")}));
    EXPECT_TRUE(back->IsExecuted());
    EXPECT_FALSE(back->HasParams());
}

// An id has 16 characters: six for the project, four for the object number, three for the type of
// the measuring point and three for its number. PRJ0010012GWM001 is point GWM 001 of object 12 in
// PRJ001.
TEST(ObjectQueryResults, ObjectIdsMakeTheResult) {
    struct Case {
        const char* Id;
        bool Valid;
        TQQ_QueryResultType Kind;
    };
    // A measuring point needs a number: GWM001 gives one, while GWM000 still means the object
    // itself. The invalid ids have 15 or 17 characters, a $ within the project part, or no
    // characters.
    for (const Case& c : std::vector<Case>{{"PRJ0010012???000", true, TQQ_QueryResultType::qqqrt_loc},
                                           {"PRJ0010012GWM001", true, TQQ_QueryResultType::qqqrt_mes},
                                           {"PRJ0010012GWM000", true, TQQ_QueryResultType::qqqrt_loc},
                                           {"PRJ0010012???00", false, {}},
                                           {"PRJ0010012???0000", false, {}},
                                           {"PRJ00$0012???000", false, {}},
                                           {"", false, {}}}) {
        auto query = CreateRoot<TQClass_QQQuery>();
        // Puts an object of another project into the result first. The last argument is the switch
        // for clearing, so the calls with true below have something to remove.
        query->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("OLD0010001???000"), false);
        if (!c.Valid) {
            // Caught by hand because the error number and the message are examined too. Reaching
            // ADD_FAILURE means that the id was accepted.
            try {
                query->MakeResultFromObjectID(QStringLiteral("DB"), QLatin1String(c.Id), true);
                ADD_FAILURE() << c.Id;
            } catch (const EQuarvoError& E) {
                EXPECT_EQ(E.QDError(), 5931) << c.Id;
                EXPECT_TRUE(E.Message.contains(QLatin1String(c.Id))) << c.Id;
            }
            // Clearing comes before the id is checked, so a rejected id costs the old result as
            // well. A caller who wants to keep the result has to check the id beforehand.
            EXPECT_EQ(query->ObjectCount(), 0) << "cleared first: " << c.Id;
            continue;
        }
        // The first call may have set the flag already. Resetting it makes sure that IsExecuted
        // below answers for the second call.
        query->Executed = false;
        query->MakeResultFromObjectID(QStringLiteral("DB"), QLatin1String(c.Id), true);
        EXPECT_EQ(ObjectIds(*query), QStringList({QLatin1String(c.Id)}));
        // With nothing else known about the object, its id serves as the visible name.
        EXPECT_EQ(query->ObjectAt(0)->VisName(), QLatin1String(c.Id));
        EXPECT_EQ(query->QueryResultType(), c.Kind) << c.Id;
        EXPECT_EQ(query->ObjectAt(0)->ObjectType(), c.Kind == TQQ_QueryResultType::qqqrt_mes
                                                        ? TQQResultObjectType::tmofot_mespoint
                                                        : TQQResultObjectType::tmofot_location);
        EXPECT_TRUE(query->IsExecuted());
        // A count of one also shows that clearing took the project of the OLD object along with
        // the object.
        ASSERT_EQ(query->QueryResult()->Projects()->Count(), 1);
        EXPECT_EQ(query->QueryResult()->Projects()->Project(0)->PrjDatabaseName(), QStringLiteral("DB"));
    }

    // A list: cleared first, each project once, the result type that of the last id.
    auto query = CreateRoot<TQClass_QQQuery>();
    query->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("OLD0010001???000"), false);
    // Two ids of measuring points are followed by that of an object, so the type ends as qqqrt_loc
    // although most of the list would suggest the other.
    query->MakeResultFromObjectIDs(QStringLiteral("DB"), Lines({"PRJ0010001GWM001", "PRJ0010002GWM001",
                                                                "PRJ0020001???000"}));
    EXPECT_EQ(ObjectIds(*query).size(), 3);
    EXPECT_EQ(ProjectIds(*query), QStringList({QStringLiteral("PRJ001"), QStringLiteral("PRJ002")}));
    EXPECT_EQ(query->QueryResultType(), TQQ_QueryResultType::qqqrt_loc);
    // The list is worked through id by id and not checked as a whole first. When "bad" fails, the
    // old result is already cleared and the id before it has been added and stays.
    EXPECT_THROW(query->MakeResultFromObjectIDs(QStringLiteral("DB"), Lines({"PRJ0010001???000", "bad"})),
                 EQuarvoError);
    EXPECT_EQ(ObjectIds(*query), QStringList({QStringLiteral("PRJ0010001???000")}));
}

// DeleteResultObj takes a project and an object number, where -1 stands for all objects of the
// project.
TEST(ObjectQueryResults, DeletingObjectsTakesTheirMeasuringPointsAndUnusedProjects) {
    struct Case {
        const char* Project;
        int Number;
        bool Removed;
        QStringList Left;
        QStringList Projects;
    };
    const QStringList all{"PRJ0010012???000", "PRJ0010012GWM001", "PRJ0010013???000", "PRJ0020012???000"};
    for (const Case& c : std::vector<Case>{
             {"PRJ001", 12, true, {"PRJ0010013???000", "PRJ0020012???000"}, {"PRJ001", "PRJ002"}},
             {"PRJ001", -1, true, {"PRJ0020012???000"}, {"PRJ002"}},
             {"prj001", -1, false, all, {"PRJ001", "PRJ002"}},
             {"PRJ001", 99, false, all, {"PRJ001", "PRJ002"}}}) {
        // A new query for each case, since the call changes both the objects and the projects.
        auto query = CreateRoot<TQClass_QQQuery>();
        TStringList ids;
        for (const QString& id : all) ids.Add(id);
        query->MakeResultFromObjectIDs(QStringLiteral("DB"), ids);
        // A project that no object uses (as a group may hold it) goes whatever is removed.
        auto unused = CreateRoot<TQClass_ProjectParams>();
        unused->SetPrjID(QStringLiteral("PRJ003"));
        query->QueryResult()->CheckAddProject(*unused);
        // The return value speaks of objects only: the last two cases return false although PRJ003
        // disappears from the project list.
        EXPECT_EQ(query->DeleteResultObj(QLatin1String(c.Project), c.Number), c.Removed) << c.Project << c.Number;
        EXPECT_EQ(ObjectIds(*query), c.Left) << c.Project << c.Number;
        EXPECT_EQ(ProjectIds(*query), c.Projects) << c.Project << c.Number;
    }
}

// AddResultObject adds to the result passed in and not to the query's own. The query supplies the
// project that belongs to the object, and nullptr means that nothing was added.
TEST(ObjectQueryResults, AddingToAnotherResultTakesTheProjectAndSkipsWhatIsThere) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->MakeResultFromObjectIDs(QStringLiteral("DB"), Lines({"PRJ0010012???000", "PRJ0010012GWM001"}));
    // Changed from the defaults, so the checks below tell a full copy from an object made anew
    // from the id.
    query->ObjectAt(0)->SetVisName(QStringLiteral("B 12"));
    query->ObjectAt(0)->ExtendedInfo = QStringLiteral("info");
    auto other = CreateRoot<TQClass_QQResult>();

    TQClass_QQResultObject* copy = query->AddResultObject(*other, *query->ObjectAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->VisName(), QStringLiteral("B 12"));
    EXPECT_EQ(copy->ExtendedInfo, QStringLiteral("info"));
    EXPECT_EQ(other->Projects()->Count(), 1);
    // Recognised as present although only a copy of the object is in the other result.
    EXPECT_EQ(query->AddResultObject(*other, *query->ObjectAt(0)), nullptr);
    // The point belongs to the object added before but has an id of its own, so it is no
    // duplicate. Its project is already listed and is not added again.
    copy = query->AddResultObject(*other, *query->ObjectAt(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ObjectType(), TQQResultObjectType::tmofot_mespoint);
    EXPECT_EQ(query->AddResultObject(*other, *query->ObjectAt(1)), nullptr);
    EXPECT_EQ(other->Objects()->Count(), 2);
    EXPECT_EQ(other->Projects()->Count(), 1);

    // An object of a project that this query's result does not list is not taken.
    auto stranger = CreateRoot<TQClass_QQResultObject>();
    // The id is well formed; what is missing is PRJ009 in the query's project list, from which the
    // project would have to be taken.
    stranger->SetObjectIdent(QStringLiteral("PRJ0090001???000"));
    EXPECT_EQ(query->AddResultObject(*other, *stranger), nullptr);
}

TEST(ObjectQueryResults, ObjectListsAndLabelMacros) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->MakeResultFromObjectIDs(QStringLiteral("DB"), Lines({"PRJ0010012???000", "PRJ0010007GWM001"}));
    // The object form is project and number without leading zeros, so PRJ0010007GWM001 becomes
    // "PRJ001,7" and its point is dropped. The other form is the full id. A value outside the two
    // kinds leaves the list empty.
    for (const auto& [Kind, Expected] : std::vector<std::pair<TQQ_QueryResultType, QStringList>>{
             {TQQ_QueryResultType::qqqrt_loc, {"PRJ001,12", "PRJ001,7"}},
             {TQQ_QueryResultType::qqqrt_mes, {"PRJ0010012???000", "PRJ0010007GWM001"}},
             {TQQ_QueryResultType(7), {}}}) {
        TStringList list;
        query->GetObjectList(Kind, list);
        EXPECT_EQ(list.ToQStringList(), Expected) << int(Kind);
    }

    // Without a single query there are no visuals to build from, and the macro is empty.
    EXPECT_EQ(query->GetQueryLabelMacro(false), QString());
    query->InitSimpleLocQuery(QStringLiteral("QUARVO_LOC_LOCREG"), QString(), QString(), false);
    TQClass_QQVisuals& visuals = *query->FirstSingleQuery()->Visuals();
    visuals.AddVisual(QStringLiteral("QUARVO_LOC_LOCREG.SHORTNAME"), QStringLiteral(" m"));
    // Each visual becomes its field in braces followed by its own suffix, without a separator. The
    // switch decides whether the table name stays: it shortens QUARVO_LOC_LOCREG.SHORTNAME, while
    // DEPTH has no table and looks the same both ways.
    visuals.AddVisual(QStringLiteral("DEPTH"), QString());
    EXPECT_EQ(query->GetQueryLabelMacro(false), QStringLiteral("{SHORTNAME} m{DEPTH}"));
    EXPECT_EQ(query->GetQueryLabelMacro(true), QStringLiteral("{QUARVO_LOC_LOCREG.SHORTNAME} m{DEPTH}"));
    query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    // A group does not use the visuals of its single query. Its macro is fixed, and the switch for
    // table names has no effect on it.
    EXPECT_EQ(query->GetQueryLabelMacro(true), QStringLiteral("{SHORTNAME}"));
}

TEST(ObjectQueryResults, HiddenProjectsAreRemovedFromGroupsWhateverTheOrderOfTheList) {
    auto query = CreateRoot<TQClass_QQQuery>();
    // Neither the objects nor the hidden projects are in sorted order, so a removal that relied on
    // a sorted list would miss some of them.
    const TStringList ids = Lines({"PRJ0030001???000", "PRJ0010001???000", "PRJ0020001???000", "PRJ0010002???000",
                                   "PRJ0040001???000"});
    query->MakeResultFromObjectIDs(QStringLiteral("DB"), ids);
    const TStringList hidden = Lines({"PRJ004", "PRJ001", "PRJ003"});
    // The query is not a group yet, so this call must leave all five objects in place.
    query->RemoveObjectsFromHiddenProjects(hidden);
    EXPECT_EQ(query->ObjectCount(), 5) << "only groups are touched";
    query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    query->RemoveObjectsFromHiddenProjects(hidden);
    EXPECT_EQ(ObjectIds(*query), QStringList({QStringLiteral("PRJ0020001???000")}));
    EXPECT_EQ(ProjectIds(*query).size(), 4) << "the project list stays";
    // Works on the project list, which the removal left alone. The last of the four projects
    // therefore still exists and takes the new database name.
    query->HandleGroupDBName(QStringLiteral("OTHER"));
    EXPECT_EQ(query->QueryResult()->Projects()->Project(3)->PrjDatabaseName(), QStringLiteral("OTHER"));
}

TEST(ObjectQueryResults, CommandsAllowedByQueryTypeAndExecuteType) {
    // The answers for an SQL query. As a group the query refuses duplication whatever its type,
    // which the end of the loop checks.
    const std::vector<std::pair<TQQ_QueryType, bool>> duplicate{
        {TQQ_QueryType::qqqqt_AllObjects, true},     {TQQ_QueryType::qqqqt_LocTypes, true},
        {TQQ_QueryType::qqqqt_User, true},           {TQQ_QueryType::qqqqt_InvTypes, false},
        {TQQ_QueryType::qqqqt_UserSys, true},        {TQQ_QueryType::qqqqt_ExtObj, false},
        {TQQ_QueryType::qqqqt_SysExecute, true},     {TQQ_QueryType::qqqqt_SysTemplate, false},
        {TQQ_QueryType::qqqqt_VirtualProjekt, false}, {TQQ_QueryType::qqqqt_AllObjectsReplace, true}};
    for (const auto& [Type, Expected] : duplicate) {
        auto query = CreateRoot<TQClass_QQQuery>();
        query->SetQueryType(Type);
        EXPECT_EQ(query->CanDuplicateLoc(), Expected) << int(Type);
        // Left out because for this type the answer depends on the object descriptor, as the last
        // check of the test shows.
        if (Type != TQQ_QueryType::qqqqt_LocTypes) {
            EXPECT_TRUE(query->CanSEPExport()) << int(Type);
        }
        query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
        EXPECT_FALSE(query->CanDuplicateLoc()) << int(Type);
    }
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryType(TQQ_QueryType::qqqqt_LocTypes);
    // The descriptor is compared without regard to case: "bore" fits BORE.
    query->ObjectDescriptor = QStringLiteral("BORE");
    EXPECT_TRUE(query->CanLocTypeExport(QStringLiteral("bore")));
    EXPECT_FALSE(query->CanLocTypeExport(QStringLiteral("WELL")));
    query->ObjectDescriptor = QStringLiteral("abdbsep3");
    EXPECT_FALSE(query->CanSEPExport());
}

TEST(ObjectQuerySetUps, DefaultQueriesOfObjectAndMeasuringPointTypes) {
    auto query = CreateRoot<TQClass_QQQuery>();
    // The quote in the name must be doubled in the condition, or the SQL text literal would end
    // after BO.
    query->InitLocTypeQuery(QStringLiteral("BO'RE"), QStringLiteral("QUARVO"));
    // A second call adds another single query and does not replace the first. An empty type gives
    // one without a condition, which is why its Where() is expected to be empty.
    query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    ASSERT_EQ(query->Queries()->SingleQueries()->Count(), 2);
    TQClass_QQSingleQuery& loc = *query->FirstSingleQuery();
    ASSERT_EQ(loc.Where()->Count(), 1);
    const TQClass_QQAnd& term = *loc.Where()->Or(0)->Ands()->And(0);
    EXPECT_EQ(term.FieldName(), QStringLiteral("QUARVO_LOC_LOCREG.LOCTYPE"));
    EXPECT_EQ(term.Condition(), QStringLiteral("='BO''RE'"));
    EXPECT_EQ(loc.TemplateDef()->TemplateJoin()->From(), QStringLiteral("QUARVO_LOC_LOCREG"));
    EXPECT_EQ(query->Queries()->SingleQueries()->SingleQuery(1)->Where()->Count(), 0);
    EXPECT_EQ(query->QueryResultType(), TQQ_QueryResultType::qqqrt_loc);

    auto points = CreateRoot<TQClass_QQQuery>();
    points->InitInvTypeQuery(QStringLiteral("GWM"), TMesPointRegType::mprt_FilReg, QStringLiteral("QUARVO"));
    EXPECT_EQ(points->QueryResultType(), TQQ_QueryResultType::qqqrt_mes);
    TQClass_QQSingleQuery& fil = *points->FirstSingleQuery();
    const TQClass_QQAnd& like = *fil.Where()->Or(0)->Ands()->And(0);
    EXPECT_EQ(like.FieldName(), QStringLiteral("QUARVO_LOC_FILREG.INVID"));
    // In LIKE an underscore stands for exactly one character. Ten of them skip the project and
    // object number of an id, GWM must follow, and three more cover the number of the point.
    EXPECT_EQ(like.Condition(), QStringLiteral(" LIKE '__________GWM___'"));
    // The join needs both columns, since object numbers repeat from project to project and LOCID
    // alone would link points to objects of other projects.
    EXPECT_EQ(fil.TemplateDef()->TemplateJoin()->From(),
              QStringLiteral("QUARVO_LOC_LOCREG INNER JOIN QUARVO_LOC_FILREG ON (QUARVO_LOC_LOCREG.LOCID = "
                             "QUARVO_LOC_FILREG.LOCID) AND (QUARVO_LOC_LOCREG.PRJ_ID = QUARVO_LOC_FILREG.PRJ_ID)"));
    EXPECT_EQ(fil.VisualMacro(), QStringLiteral("$QUARVO_LOC_LOCREG.SHORTNAME$ : $QUARVO_LOC_FILREG.INVNAME$ "
                                                "($QUARVO_LOC_FILREG.INVZBEG$ - $QUARVO_LOC_FILREG.INVZEND$"
                                                "$QUARVO_LOC_FILREG.INVZEND~US$)"));
    EXPECT_EQ(fil.TemplateDef()->TemplateDestFields()->DestINVIDField(), QStringLiteral("QUARVO_LOC_FILREG.INVID"));
    EXPECT_TRUE(points->HasEPSGField());

    auto layers = CreateRoot<TQClass_QQQuery>();
    // The number becomes the first condition and the switch adds the second, both in the same And
    // group, so a row has to meet both.
    layers->InitQLQQuery(17, true);
    const TQClass_QQAnds& ands = *layers->FirstSingleQuery()->Where()->Or(0)->Ands();
    ASSERT_EQ(ands.Count(), 2);
    EXPECT_EQ(ands.And(0)->Condition(), QStringLiteral("=17"));
    EXPECT_EQ(ands.And(1)->Condition(), QStringLiteral("<>0"));

    auto virtualProject = CreateRoot<TQClass_QQQuery>();
    // This set-up writes a complete statement into UserSQL. The extra field is passed with its
    // leading dot and put directly behind the table name, which gives QUARVO_DUMT_PRJLOC.NAME.
    virtualProject->InitDUMTProjectQuery(42, QStringLiteral("QUARVO"), QStringLiteral(".NAME"));
    EXPECT_EQ(virtualProject->QueryType(), TQQ_QueryType::qqqqt_VirtualProjekt);
    EXPECT_EQ(virtualProject->FirstSingleQuery()->UserSQL()->SQL(),
              QStringLiteral("SELECT QUARVO_DUMT_PRJLOC.PRJ_ID,QUARVO_DUMT_PRJLOC.LOCID,QUARVO_DUMT_PRJLOC.NAME FROM "
                             "QUARVO_DUMT_PRJLOC WHERE QUARVO_DUMT_PRJLOC.PNR = 42"));
}

TEST(ObjectQueryConfiguration, ExecutableSystemQueriesArePlacedByOrderThenName) {
    auto config = CreateRoot<TQClass_QQConfigSysExecute>();
    EXPECT_EQ(config->ParentNodeType(), TQQ_QueryParentNodeType::qqqn_Database);
    EXPECT_FALSE(config->OnlyIfResultsExists());
    EXPECT_EQ(config->OrderID(), 0);
    EXPECT_EQ(config->GetUserClassName(), QStringLiteral("Display conditions"));
    EXPECT_EQ(config->GetImageIndex(), 127);
    EXPECT_EQ(config->GetClassChangeMsg(), 305);

    TStringList order;
    // Sorting and case are set before anything is added, so each key is placed by these rules when
    // it comes in.
    order.SetSorted(true);
    order.SetCaseSensitive(false);
    // The key is the order number padded to ten digits, followed by the name. Without the zeros
    // "10a" would sort before "2a". Equal numbers fall back to the name, where ignoring case puts
    // B between a and z.
    for (const auto& [Order, Name] : std::vector<std::pair<int, const char*>>{{10, "a"}, {2, "z"}, {2, "B"}, {2, "a"}})
        order.Add(TQClass_QQConfigSysExecute::PlacementKey(Order, QLatin1String(Name)));
    EXPECT_EQ(order.ToQStringList(), QStringList({"0000000002a", "0000000002B", "0000000002z", "0000000010a"}));
}

TEST(FavouredLayouts, NamesParametersAndTheStartLayout) {
    // A global that replaces the root macro in layout paths. It is cleared at the end so that the
    // folder does not reach into later tests.
    CurrentProgramDataFolder = QStringLiteral("/data/quarvo/");
    auto layouts = CreateRoot<TQClass_FavouredQueryLayouts>();
    EXPECT_EQ(layouts->QueryLayouts()->GetUserClassName(), QStringLiteral("For query"));
    TQClass_FavouredLayouts& list = *layouts->ResultLayouts();
    EXPECT_EQ(list.FindStartLayout(), nullptr);
    TQClass_FavouredLayout& first = *list.AddClassToCollection<TQClass_FavouredLayout>();
    EXPECT_EQ(first.GetUserClassName(), QStringLiteral("not defined"));
    // The macro is written in lower case here and still has to be recognised. It is replaced
    // together with the slash behind it, since the data folder ends in one.
    first.SetFavLayoutFile(QStringLiteral("$%quarvoroot$/Layouts/Bore.QLO"));
    EXPECT_EQ(first.FavLayoutFileName(), QStringLiteral("/data/quarvo/Layouts/Bore.QLO"));
    // Without a name of its own the layout shows the file name without folder and extension.
    EXPECT_EQ(first.GetUserClassName(), QStringLiteral("Bore"));
    EXPECT_EQ(first.GetCOMParameter(), QStringLiteral("/data/quarvo/Layouts/Bore.QLO"));
    TQClass_FavouredLayout& second = *list.AddClassToCollection<TQClass_FavouredLayout>();
    second.SetFavLayoutFile(QStringLiteral("/x/Site.qlo"));
    // With a name set, the display joins the file and the name, and the parameter puts the name
    // before the file with a bar between them.
    second.SetFavLayoutName(QStringLiteral("REPORT:Sheet"));
    EXPECT_EQ(second.GetUserClassName(), QStringLiteral("Site / REPORT:Sheet"));
    EXPECT_EQ(second.GetImageIndex(), 266);
    EXPECT_EQ(first.GetImageIndex(), 145);
    EXPECT_EQ(second.GetCOMParameter(), QStringLiteral("REPORT:Sheet|/x/Site.qlo"));
    // With no layout marked, the first of the list is the start layout. A marked one takes
    // precedence wherever it stands.
    EXPECT_EQ(list.FindStartLayout(), &first);
    second.SetIsStartLayout(true);
    EXPECT_EQ(list.FindStartLayout(), &second);
    // The search text has the form of GetCOMParameter, name, bar and file, and is compared without
    // regard to case.
    EXPECT_EQ(list.HasLayout(QStringLiteral("report:sheet|/X/SITE.QLO")), &second);
    // The identification strings file and name of each layout together in capitals. The root macro
    // stays unresolved in it, so the text does not depend on the current data folder.
    EXPECT_EQ(list.GetFullIdent(), QStringLiteral("$%QUARVOROOT$/LAYOUTS/BORE.QLO/X/SITE.QLOREPORT:SHEET"));
    EXPECT_EQ(list.GetUserClassName(), QStringLiteral("For results of the query"));
    CurrentProgramDataFolder.clear();
}

} // namespace
