/*
 * Covers the queries a database object stores in SYS_PRJDEFS and the default queries it builds in
 * memory. A stored query is one row plus a blob with the streamed query object: QUERY_HandleData
 * writes both, QUERY_LoadInfo reads them back into a list of items. Results are mostly read
 * through a second database object or by direct SQL, so that they come from the table and not from
 * memory. Ids are shared by all projects in the table, which matters for inserting, copying and
 * parallel writing. The tests of items and default queries further down need no connection.
 */
#include "database/object/TQClass_Database.h"

#include "../CommandSetTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOLogger.h"
#include "definitions/TQClass_ObjectType.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "platform/StringList.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"

#include <QBuffer>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Database objects with their own connections to the fixture's database, each with SYS_PRJDEFS checked (created by
// the first) and its columns recorded.
class DatabaseQueriesTest : public CommandSetDatabaseTest {
protected:
    // The built-in structures must exist before NewDatabase is called, because its table check
    // creates SYS_PRJDEFS from them.
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        CreateSystemStructures();
    }
    // Releases in the reverse order of SetUp.
    void TearDown() override {
        FreeSystemStructures();
        CommandSetDatabaseTest::TearDown();
    }

    // For use on the test's own thread, where the connection string may be made.
    std::unique_ptr<TQClass_Database> NewDatabase() { return NewDatabase(SecondConnectionString()); }
    // Threads pass the connection string that the test's thread made.
    std::unique_ptr<TQClass_Database> NewDatabase(const QString& AConnectionString) {
        auto database = CreateRoot<TQClass_Database>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(database->Connection(), AConnectionString);
        database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("PRJDEFS"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        return database;
    }

    // Direct SQL needs the full name including QUARVO_, whereas Blob passes the bare name and lets
    // the connection add the prefix.
    QString PrjDefs() const { return Table(QStringLiteral("QUARVO_SYS_PRJDEFS")); }
    // "PRJ_ID/OBJ_ID/OBJ_DESC/OBJ_NAME" of every row, ordered by id.
    QStringList Rows() {
        // Column returns one column at a time, so the table is read four times. The values of a
        // row fit together because each read is ordered by the unique OBJ_ID.
        QList<QStringList> columns;
        for (const char* field : {"PRJ_ID", "OBJ_ID", "OBJ_DESC", "OBJ_NAME"})
            columns << Column(QStringLiteral("SELECT ") + QLatin1String(field) + QStringLiteral(" FROM ") + PrjDefs() +
                              QStringLiteral(" ORDER BY OBJ_ID"));
        QStringList rows;
        for (qsizetype r = 0; r < columns[0].size(); ++r)
            rows << QStringList({columns[0][r], columns[1][r], columns[2][r], columns[3][r]}).join(QLatin1Char('/'));
        return rows;
    }
    QStringList Ids() {
        return Column(QStringLiteral("SELECT OBJ_ID FROM ") + PrjDefs() + QStringLiteral(" ORDER BY OBJ_ID"));
    }
    // The row is found by OBJ_ID without the project, which suffices because an id occurs once in
    // the whole table.
    QByteArray Blob(TQClass_Database& ADatabase, int AObjID) {
        QBuffer blob;
        blob.open(QIODevice::ReadWrite);
        ADatabase.Connection().QDO_GetBlobData(
            ADatabase.Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_PRJDEFS")), QStringLiteral("OBJ_DATA"),
            QDO_ClauseWithValue({}, QStringLiteral("OBJ_ID = %1"), AObjID), blob);
        return blob.data();
    }
};

// The class-file header of a stored query: old class number 3606, the identifier, version 5.5.
QByteArray QueryStreamHeader() {
    const QByteArray ident("Quarvo30-LOCMESQUERY");
    // Two little-endian numbers lead: 3606 gives the bytes 16 0E, and the length 20 of the
    // identifier gives 14 00. With the identifier and the two version bytes the header is 26 bytes
    // long.
    QByteArray header(4, '\0');
    qToLittleEndian<quint16>(3606, header.data());
    qToLittleEndian<quint16>(quint16(ident.size()), header.data() + 2);
    return header + ident + QByteArray("\x05\x05", 2);
}

// Follows one stored query through insert, update, load and an update without query object, then a
// second row through insert, load and delete. The steps build on each other: id 1 is used until
// the end and must survive the deletion of id 2.
TEST_P(DatabaseQueriesTest, StoredQueryIsWrittenWithItsStreamAndLoadsIdentical) {
    auto database = NewDatabase();
    // The empty name makes the database choose its standard text, which the row is compared with
    // below.
    TQClass_PrjDefItem* item = database->QUERY_AddDatabaseQuery(TQQ_QueryExecuteType::qqqet_sqlselect,
                                                                TQQ_QueryResultType::qqqrt_mes, QString());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(database->DatabaseQueries()->Count(), 1);
    EXPECT_EQ(item->Obj_Ident(), 1);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("DBDEF/1/MESQUERY/") + GetText(2341)}));
    EXPECT_TRUE(Blob(*database, 1).startsWith(QueryStreamHeader()));

    // A changed query is written back by an update; its values come back from the blob.
    item->Query()->SetAllowForeignObjects(true);
    // The apostrophes would end a quoted SQL literal, so the name survives only if it is bound or
    // escaped.
    item->Query()->SetDefaultQuarvoQueryName(QStringLiteral("Wells 'north'"));
    item->SetObj_Name(QStringLiteral("Wells 'north'"));
    database->QUERY_HandleData(TExeCmdAction::tecmd_update, QStringLiteral("DBDEF"), item, database->DatabaseQueries());
    // The statement of the row (the blob is written by a statement of its own).
    const QString log = LogLines().join(QLatin1Char('\n'));
    // The last match is taken because the log may hold earlier statements on the same table.
    const qsizetype update = log.lastIndexOf(QStringLiteral("UPDATE ") + PrjDefs() + QStringLiteral("  SET "));
    ASSERT_GE(update, 0) << log.toStdString();
    // Cuts the text off before WHERE. The key column OBJ_ID belongs in the condition, and the test
    // is that it is not among the columns being set.
    const QString setPart = log.mid(update, log.indexOf(QStringLiteral(" WHERE "), update) - update);
    EXPECT_TRUE(setPart.contains(QStringLiteral("OBJ_DESC = :P2"))) << setPart.toStdString();
    EXPECT_TRUE(setPart.contains(QStringLiteral("OBJ_OWNER = :P5"))) << setPart.toStdString();
    EXPECT_FALSE(setPart.contains(QStringLiteral("PRJ_ID"))) << setPart.toStdString();
    EXPECT_FALSE(setPart.contains(QStringLiteral("OBJ_ID"))) << setPart.toStdString();

    auto loaded = CreateRoot<TQClass_PrjDefItems>();
    // A new database object does the reading, so the values cannot come from the item in memory.
    // It is destroyed at the end of this statement, while the loaded items remain in use.
    NewDatabase()->QUERY_LoadInfo(QStringLiteral("DBDEF"), {}, *loaded);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Item(0)->Obj_Name(), QStringLiteral("Wells 'north'"));
    EXPECT_EQ(loaded->Item(0)->Obj_Desc(), QStringLiteral("MESQUERY"));
    ASSERT_NE(loaded->Item(0)->Query(), nullptr);
    // Compares the whole query object, so a property lost on the way through the stream shows up
    // even if it is not named here.
    EXPECT_TRUE(loaded->Item(0)->Query()->Compare_ClassIdenticalWith(item->Query()));
    EXPECT_EQ(loaded->Item(0)->Query()->DefaultQuarvoQueryName(), QStringLiteral("Wells 'north'"));

    // An item without query object updates its row and leaves the stored query alone.
    auto bare = CreateRoot<TQClass_PrjDefItem>();
    // The id is what ties this hand-made item to the stored row.
    bare->SetObj_Ident(1);
    bare->SetObj_Desc(QStringLiteral("MESQUERY"));
    bare->SetObj_Name(QStringLiteral("Renamed"));
    // QUERY_HandleData can set the pointer it is given to null, as the deletion below shows, so it
    // needs a variable and not the result of get(). The item stays owned by bare.
    TQClass_PrjDefItem* bareItem = bare.get();
    // The bytes are kept before the update, since a blob that was written again or emptied could
    // not be recognised from the row.
    const QByteArray stored = Blob(*database, 1);
    database->QUERY_HandleData(TExeCmdAction::tecmd_update, QStringLiteral("DBDEF"), bareItem, nullptr);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("DBDEF/1/MESQUERY/Renamed")}));
    EXPECT_EQ(Blob(*database, 1), stored);

    // A row of an executed layer query has no query object.
    auto executed = CreateRoot<TQClass_PrjDefItem>();
    // The first free id is 2 although the project AB1234 has no rows yet, because id 1 is taken by
    // DBDEF.
    executed->SetObj_Ident(database->QUERY_GetFirstFreeID());
    executed->SetObj_Desc(QStringLiteral("QLQEXEC"));
    executed->SetObj_Name(QStringLiteral("Layer run"));
    TQClass_PrjDefItem* executedItem = executed.get();
    database->QUERY_HandleData(TExeCmdAction::tecmd_insert, QStringLiteral("AB1234"), executedItem, nullptr);
    loaded = CreateRoot<TQClass_PrjDefItems>();
    database->QUERY_LoadInfo(QStringLiteral("AB1234"), {}, *loaded);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Item(0)->Obj_Ident(), 2);
    // The item is loaded with its row values, but no query object is made for this kind.
    EXPECT_EQ(loaded->Item(0)->Obj_Data(), nullptr);

    // Deleting removes the row and frees the item from its list.
    TQClass_PrjDefItem* first = loaded->Item(0);
    // The list is passed along because it owns the item: the item has to leave it and be freed
    // together with the row. The caller's pointer is cleared, so it cannot be used by mistake
    // afterwards.
    database->QUERY_HandleData(TExeCmdAction::tecmd_delete, QStringLiteral("AB1234"), first, loaded.get());
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(loaded->Count(), 0);
    // The query of DBDEF is still there, so the deletion was limited to the one row.
    EXPECT_EQ(Ids(), QStringList({QStringLiteral("1")}));
}

// A group keeps its objects and projects in their order; an executed SQL query is stored without its result.
TEST_P(DatabaseQueriesTest, GroupsKeepTheirContentAndSQLQueriesLoseTheirResult) {
    // Each kind is stored from the same three ids, and what differs after loading is due to the
    // kind alone.
    auto database = NewDatabase();
    // The ids are not in ascending order: 0012 stands before 0003. A group that sorted its content
    // on the way would be noticed.
    const QStringList ids{QStringLiteral("AB12340012???000"), QStringLiteral("AB12340003???000"),
                          QStringLiteral("AB12340003GWM001")};
    for (const auto& [Kind, Execute] : std::vector<std::pair<const char*, TQQ_QueryExecuteType>>{
             {"LOCGROUP", TQQ_QueryExecuteType::qqqet_group}, {"LOCQUERY", TQQ_QueryExecuteType::qqqet_sqlselect}}) {
        auto query = CreateRoot<TQClass_QQQuery>();
        query->SetQueryExecuteType(Execute);
        TStringList idList;
        for (const QString& id : ids) idList.Add(id);
        query->MakeResultFromObjectIDs(QStringLiteral("MYDB"), idList);
        auto item = CreateRoot<TQClass_PrjDefItem>();
        item->SetObj_Ident(database->QUERY_GetFirstFreeID());
        item->SetObj_Desc(QLatin1String(Kind));
        item->SetObj_Name(QLatin1String(Kind));
        item->InitializeQuery(query.get());
        TQClass_PrjDefItem* stored = item.get();
        database->QUERY_HandleData(TExeCmdAction::tecmd_insert, QStringLiteral("AB1234"), stored, nullptr);
        // Leaving out the result concerns what is stored. The query in memory must still have its
        // three objects after the insert.
        EXPECT_EQ(query->ObjectCount(), 3) << Kind;
    }
    auto loaded = CreateRoot<TQClass_PrjDefItems>();
    NewDatabase()->QUERY_LoadInfo(QStringLiteral("AB1234"), {}, *loaded);
    ASSERT_EQ(loaded->Count(), 2);
    for (int i = 0; i < loaded->Count(); ++i) {
        const TQClass_QQQuery* query = loaded->Item(i)->Query();
        ASSERT_NE(query, nullptr);
        // The branch goes by the kind of the item, so the test does not rely on the order in which
        // the rows are loaded.
        if (loaded->Item(i)->Obj_Desc() == QStringLiteral("LOCGROUP")) {
            QStringList back;
            for (int k = 0; k < query->ObjectCount(); ++k) back << query->ObjectAt(k)->ObjectIdent();
            EXPECT_EQ(back, ids);
            // All three ids begin with AB1234, so they yield a single project.
            ASSERT_EQ(query->QueryResult()->Projects()->Count(), 1);
            EXPECT_EQ(query->QueryResult()->Projects()->Project(0)->PrjID(), QStringLiteral("AB1234"));
            // A group has no statement to run: its stored content is its result, and so it counts
            // as executed as soon as it is loaded.
            EXPECT_TRUE(query->IsExecuted());
            EXPECT_FALSE(query->HasParams());
        } else {
            // An SQL query comes back without objects and projects and as not executed, so it has
            // to be run to get current ones.
            EXPECT_EQ(query->ObjectCount(), 0);
            EXPECT_EQ(query->QueryResult()->Projects()->Count(), 0);
            EXPECT_FALSE(query->IsExecuted());
        }
    }
}

// Source and destination are two objects on one table, which makes a clash certain if the copies
// kept their ids.
TEST_P(DatabaseQueriesTest, CopiedQueriesTakeIdsThatAreFreeInTheDestination) {
    auto source = NewDatabase();
    source->QUERY_AddDatabaseQuery(TQQ_QueryExecuteType::qqqet_group, TQQ_QueryResultType::qqqrt_loc, QString());
    source->QUERY_AddDatabaseQuery(TQQ_QueryExecuteType::qqqet_sqlselect, TQQ_QueryResultType::qqqrt_loc,
                                   QStringLiteral("Boreholes"));
    // The destination holds the ids 1 and 2 already: here it is the same table.
    auto destination = NewDatabase();
    source->QUERY_CopyDatabaseDEFs(*destination);
    // The copies follow the originals in reverse order: id 3 is the copy of Boreholes, id 2, and
    // id 4 the copy of the group, id 1.
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("DBDEF/1/LOCGROUP/") + GetText(2350),
                                   QStringLiteral("DBDEF/2/LOCQUERY/Boreholes"),
                                   QStringLiteral("DBDEF/3/LOCQUERY/Boreholes"),
                                   QStringLiteral("DBDEF/4/LOCGROUP/") + GetText(2350)}));
    // The blob must be copied along with the row, otherwise the new row would have a name but no
    // query.
    EXPECT_TRUE(Blob(*destination, 3).startsWith(QueryStreamHeader()));
}

// Choosing a free id and inserting the row must act as one step between programs. If both read the
// same highest id before either inserts, they would choose the same next one.
TEST_P(DatabaseQueriesTest, TwoProgramsAddingQueriesAtOnceNeverShareAnId) {
    // Creates the table beforehand, so the two threads find it and do not compete in creating it.
    NewDatabase();
    const QString connectionString = SecondConnectionString();
    // The command log belongs to the user-interface thread: the two programs run without it.
    QDO_StopLog(QString());
    // Atomic because both threads may count a failure at the same time.
    std::atomic<int> failures = 0;
    // Each thread owns its database object and connection, as a second program would.
    const auto writer = [&] {
        // An exception must not leave the function of a thread, as that would end the whole test
        // program. It is turned into a test failure here.
        try {
            auto database = NewDatabase(connectionString);
            for (int i = 0; i < 100; ++i)
                database->QUERY_AddDatabaseQuery(TQQ_QueryExecuteType::qqqet_sqlselect, TQQ_QueryResultType::qqqrt_loc,
                                                 QStringLiteral("Q%1").arg(i));
            // Closes the connection on the thread that opened it.
            database->QuarvoClose();
        } catch (const std::exception& E) {
            ADD_FAILURE() << E.what();
            ++failures;
        }
    };
    // QThread::create returns a thread that has not started and belongs to the caller, hence the
    // explicit start and the delete at the end.
    QThread* first = QThread::create(writer);
    QThread* second = QThread::create(writer);
    first->start();
    second->start();
    // Both threads must have ended before they are deleted and before the table is read; the
    // lambda also refers to local variables of this test.
    first->wait();
    second->wait();
    delete first;
    delete second;
    EXPECT_EQ(failures, 0);
    QStringList expected;
    // Two threads with 100 queries each must give exactly the ids 1 to 200. A shared id would
    // appear twice, and a lost insert would shorten the list.
    for (int id = 1; id <= 200; ++id) expected << QString::number(id);
    EXPECT_EQ(Ids(), expected);
}

// The item starts with a valid query object, so the test can show that a failed load removes it
// and does not leave the old one in place.
TEST_P(DatabaseQueriesTest, ABlobThatIsNoQueryLeavesItsItemWithoutQueryAndRaises) {
    auto database = NewDatabase();
    TQClass_PrjDefItem* item = database->QUERY_AddDatabaseQuery(TQQ_QueryExecuteType::qqqet_sqlselect,
                                                                TQQ_QueryResultType::qqqrt_loc, QStringLiteral("Q"));
    QBuffer junk;
    junk.open(QIODevice::ReadWrite);
    junk.write("no query");
    // Writing leaves the position at the end of the buffer; without going back, reading from there
    // would find no data.
    junk.seek(0);
    database->Connection().QDO_PutBlobData(
        database->Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_PRJDEFS")), QStringLiteral("OBJ_DATA"),
        QDO_ClauseWithValue({}, QStringLiteral("OBJ_ID = %1"), 1), TQDO_FieldDataType::qdoft_Blob, junk);
    try {
        database->QUERY_LoadData(QStringLiteral("DBDEF"), *item, TStreamIdentifier::stmid_LOCMESQUERY);
        FAIL() << "a blob that is no query must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
        // The text about the query is the last entry of the error list. It names the query, its
        // kind and its id, so that the user can find the row.
        EXPECT_EQ(E.Errors().Strings(E.Errors().Count() - 1),
                  GetTextFmt(2343, {QStringLiteral("Q"), QStringLiteral("LOCQUERY"), 1}));
    }
    EXPECT_EQ(item->Obj_Data(), nullptr);
}

QUARVO_INSTANTIATE_DATABASES(DatabaseQueriesTest);

// ---- the items (no SQL)

TEST(ProjectDefinitionItems, KindsAndSearches) {
    // The plain kinds and the DB kinds differ for the groups: LOCEXGRP and MESEXGRP are groups but
    // not groups of the database. The lower-case locgroup shows that case does not matter, and
    // QLQEXEC belongs to none of the kinds.
    const struct {
        const char* Kind;
        bool LocQuery, LocGroup, DBLocGroup, MesQuery, MesGroup, DBMesGroup;
    } kinds[] = {
        {"LOCQUERY", true, false, false, false, false, false}, {"locgroup", false, true, true, false, false, false},
        {"LOCEXGRP", false, true, false, false, false, false}, {"MESQUERY", false, false, false, true, false, false},
        {"MESGROUP", false, false, false, false, true, true},  {"MESEXGRP", false, false, false, false, true, false},
        {"QLQEXEC", false, false, false, false, false, false},
    };
    // One item is used for all rows of the table, so the answers must follow the current Obj_Desc
    // and not be kept from an earlier kind.
    auto item = CreateRoot<TQClass_PrjDefItem>();
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Kind);
        item->SetObj_Desc(QString::fromLatin1(k.Kind));
        EXPECT_EQ(item->IsLocQuery(), k.LocQuery);
        EXPECT_EQ(item->IsLocGroup(), k.LocGroup);
        EXPECT_EQ(item->IsDBLocGroup(), k.DBLocGroup);
        // The combined question accepts a query or a group of the database, so LOCEXGRP, which is
        // a group, is still refused.
        EXPECT_EQ(item->IsDBLocQueryOrGroup(), k.LocQuery || k.DBLocGroup);
        EXPECT_EQ(item->IsMesQuery(), k.MesQuery);
        EXPECT_EQ(item->IsMesGroup(), k.MesGroup);
        EXPECT_EQ(item->IsDBMesGroup(), k.DBMesGroup);
        EXPECT_EQ(item->IsDBMesQueryOrGroup(), k.MesQuery || k.DBMesGroup);
    }

    auto items = CreateRoot<TQClass_PrjDefItems>();
    // The descriptor is written both to the item and to its query object, so the two agree
    // whichever a search looks at.
    const auto add = [&](int AIdent, const char* AKind, const char* ADescriptor) {
        TQClass_PrjDefItem* added = items->AddItem();
        added->SetObj_Ident(AIdent);
        added->SetObj_Desc(QString::fromLatin1(AKind));
        added->Obj_EnhDesc = QString::fromLatin1(ADescriptor);
        auto query = CreateRoot<TQClass_QQQuery>();
        query->ObjectDescriptor = QString::fromLatin1(ADescriptor);
        added->InitializeQuery(query.get());
        return added;
    };
    // Id 7 stands for a stored query, and -1 for a default query that has no row in the table.
    TQClass_PrjDefItem* stored = add(7, "LOCQUERY", "BORE");
    TQClass_PrjDefItem* bore = add(-1, "LOCQUERY", "BORE");
    TQClass_PrjDefItem* g01 = add(-1, "MESQUERY", "G01");
    // With a real id the descriptor plays no part. The search by descriptor applies to -1, and an
    // unknown id such as 8 gives null even though BORE exists.
    EXPECT_EQ(items->GetDefObjByIdent(7, QString()), stored);
    EXPECT_EQ(items->GetDefObjByIdent(-1, QStringLiteral("bore")), stored); // the first with that descriptor
    EXPECT_EQ(items->GetDefObjByIdent(8, QStringLiteral("BORE")), nullptr);
    EXPECT_TRUE(items->HasObjects(QStringLiteral("mesquery")));
    EXPECT_FALSE(items->HasObjects(QStringLiteral("LOCGROUP")));
    // The stored item 7 has the same kind and descriptor and comes first, yet the default query is
    // the one expected.
    EXPECT_EQ(items->QUERREL_HasObjectTypeQuery(QStringLiteral("bore")), bore);
    EXPECT_EQ(items->QUERREL_HasInvTypeQuery(QStringLiteral("G01")), g01);
    // Descriptors of measuring-point types are compared with their case, unlike those of object
    // types above.
    EXPECT_EQ(items->QUERREL_HasInvTypeQuery(QStringLiteral("g01")), nullptr);
}

// ---- default queries (no SQL)

// An object type with one core structure per measuring-point type.
void AddObjectType(TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ADescriptor, const QString& AName,
                   const QStringList& AInvTypes) {
    // Each structure is named after the type and the measuring-point type, for example WELL and
    // W01 give WELLW01. That keeps the tables of two object types apart when both contain G01.
    auto* type = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(ADescriptor);
    type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, AName);
    for (const QString& invType : AInvTypes) {
        const QString table = ADescriptor + invType;
        ADefinitions.AddCoreTableStructure(table)->GetDescription()->SetTab_InvestigationType(invType);
        type->AddCoreTableDescriptor(table);
    }
}

// Makes the measuring-point type known to the database with a display name. A type that appears
// just in a table structure, such as XX, gets no default query.
void AddInvType(TQClass_MeasurementDescription& ADescription, const QString& ADescriptor, const QString& AName) {
    auto* type = ADescription.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    type->SetDescriptor(ADescriptor);
    type->SetLegacyDisplayName(AName);
}

// "kind/name/descriptor" of every item.
QStringList Items(const TQClass_PrjDefItems& AItems) {
    QStringList lines;
    for (int i = 0; i < AItems.Count(); ++i) {
        const TQClass_PrjDefItem* item = AItems.Item(i);
        // Default queries are made in memory and have no row, which the id -1 expresses. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(item->Obj_Ident(), -1);
        lines << item->Obj_Desc() + QLatin1Char('/') + item->Obj_Name() + QLatin1Char('/') + item->Obj_EnhDesc;
    }
    return lines;
}

// Builds a database in memory with definitions but no open connection. W01 and W02 share the name
// Aquifer, so the sorting by name has a tie to settle.
std::unique_ptr<TQClass_Database> ProjectDatabase() {
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    TQClass_ObjectTypeDefinitions& definitions = *database->ObjectTypeDefinitions();
    // G01 belongs to both types; "XX" is no measuring-point type; Q99 has no display name.
    AddObjectType(definitions, QStringLiteral("BOREHOLE9"), QStringLiteral("Borehole"),
                  {QStringLiteral("G01"), QStringLiteral("B01"), QStringLiteral("XX")});
    AddObjectType(definitions, QStringLiteral("WELL"), QStringLiteral("Well"),
                  {QStringLiteral("W01"), QStringLiteral("G01"), QStringLiteral("Q99"), QStringLiteral("W02")});
    TQClass_MeasurementDescription& description = *database->MeasurementDescription();
    AddInvType(description, QStringLiteral("B01"), QStringLiteral("Layers"));
    AddInvType(description, QStringLiteral("G01"), QStringLiteral("Groundwater"));
    AddInvType(description, QStringLiteral("W01"), QStringLiteral("Aquifer"));
    AddInvType(description, QStringLiteral("W02"), QStringLiteral("Aquifer"));
    AddInvType(description, QStringLiteral("Q99"), QStringLiteral("????????"));
    return database;
}

// The list is built in three parts: all objects, then the object types, then the measuring-point
// types. Calling it again with the same list must recognise what is already there.
TEST(DatabaseDefaultQueries, AllObjectsEachObjectTypeAndEachMeasuringPointTypeByName) {
    // Sorted by display name, and by descriptor for the two named Aquifer. G01 appears once
    // although both object types have it; XX and Q99 are absent.
    const QStringList measuringPoints = {
        QStringLiteral("MESQUERY/Aquifer/W01"), QStringLiteral("MESQUERY/Aquifer/W02"),
        QStringLiteral("MESQUERY/Groundwater/G01"), QStringLiteral("MESQUERY/Layers/B01")};
    // The query for all objects belongs to no type, so nothing follows the last slash.
    const QString allObjects = QStringLiteral("LOCQUERY/") + GetText(2316) + QLatin1Char('/');

    auto database = ProjectDatabase();
    auto items = CreateRoot<TQClass_PrjDefItems>();
    database->QUERY_AddProjectDefaultQueries(QStringLiteral("AB1234"), *items);
    // The item shows BOREHOLE, the first eight characters of BOREHOLE9. The full descriptor is
    // kept in the query object, which is checked below.
    EXPECT_EQ(Items(*items), QStringList({allObjects, QStringLiteral("LOCQUERY/Borehole/BOREHOLE"),
                                          QStringLiteral("LOCQUERY/Well/WELL")}) +
                                 measuringPoints);
    EXPECT_EQ(items->Item(0)->Query()->QueryType(), TQQ_QueryType::qqqqt_AllObjects);
    EXPECT_EQ(items->Item(1)->Query()->QueryType(), TQQ_QueryType::qqqqt_LocTypes);
    EXPECT_EQ(items->Item(1)->Query()->ObjectDescriptor, QStringLiteral("BOREHOLE9"));
    // Index 5 is Groundwater: one query for all objects, two for object types and two named
    // Aquifer come before it.
    EXPECT_EQ(items->Item(5)->Query()->QueryType(), TQQ_QueryType::qqqqt_InvTypes);
    EXPECT_EQ(database->QUERY_GetQOMName(items->Item(0)), GetText(2316));
    // Asking again adds nothing.
    database->QUERY_AddProjectDefaultQueries(QStringLiteral("AB1234"), *items);
    // Seven is one query for all objects, two for object types and four for measuring-point types.
    EXPECT_EQ(items->Count(), 7);

    // The setting hides the queries of the object types and leaves the others. A new list is
    // needed, as the earlier one already holds them.
    database->Connection().DatabaseSettings().SetHideLocationTypes(true);
    items = CreateRoot<TQClass_PrjDefItems>();
    database->QUERY_AddProjectDefaultQueries(QStringLiteral("AB1234"), *items);
    EXPECT_EQ(Items(*items), QStringList({allObjects}) + measuringPoints);
}

// A system query that replaces the default query of a measuring-point type takes its place under the type's name;
// the query stays the type's default query, so that asking again adds no second one.
TEST(DatabaseDefaultQueries, AReplacedMeasuringPointTypeQueryStaysTheQueryOfItsType) {
    auto database = ProjectDatabase();
    auto systemQueries = CreateRoot<TQClass_QQSystemQueries>();
    // Installs the queries globally for this test. Being declared after systemQueries, it is
    // destroyed first, so the global pointer is restored before the queries are freed.
    const ScopedValue<TQClass_QQSystemQueries*> installed(QuarvoSystemQueries, systemQueries.get());
    TQClass_QQQuery& replacing = *systemQueries->AddClassToCollection<TQClass_QQSystemQuery>()->GetQQQuery();
    replacing.SetQueryName(QStringLiteral("Groundwater levels"));
    replacing.SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
    replacing.SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    replacing.GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(TQQ_QueryParentNodeType::qqqn_ProjectQueries);
    replacing.SetReplaceDefaultQuarvoQuery(true);
    // The replaced query is identified by its name: this text must equal the display name that
    // ProjectDatabase gave to G01.
    replacing.SetDefaultQuarvoQueryName(QStringLiteral("Groundwater"));

    auto items = CreateRoot<TQClass_PrjDefItems>();
    database->QUERY_AddProjectDefaultQueries(QStringLiteral("AB1234"), *items);
    const int count = items->Count();
    // The search goes by the descriptor, so it finds the replacement despite its new name. If the
    // replacement did not keep G01, the second call would miss it and add another query.
    TQClass_PrjDefItem* groundwater = items->QUERREL_HasInvTypeQuery(QStringLiteral("G01"));
    ASSERT_NE(groundwater, nullptr);
    EXPECT_EQ(groundwater->Obj_Name(), QStringLiteral("Groundwater levels"));
    database->QUERY_AddProjectDefaultQueries(QStringLiteral("AB1234"), *items);
    EXPECT_EQ(items->Count(), count);
}

} // namespace
