/*
 * Runs the main window's database tree against four database systems and checks that projects,
 * objects and measuring points reached through its nodes come out the same on each. SetUp prepares
 * an empty database, describes it in a connection file and starts the window on that folder, so
 * each test begins at the closed node Site. The tests install a login handler before they first
 * expand that node, because expanding it opens the database. One test creates projects through the
 * node and reads them back after reopening; the other inserts register rows with plain SQL and
 * compares the captions, hints and images of the query nodes. TearDown removes the window before
 * it drops what was made on a server.
 */
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/DatabaseTestSupport.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QDialog>
#include <QDir>
#include <QSqlQuery>

#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The main window over one database "Site" from a connection file: an empty SQLite file, a schema of its own on the
// PostgreSQL test server, a database of its own on the MariaDB test server or a copy of the empty Firebird database,
// chosen by the test parameter. The schema and database bear this process's id, as those of the database-layer tests
// do, which may run at the same time.
class DatabaseNodeServerTest : public DatabaseTestBase, public ::testing::WithParamInterface<const char*> {
protected:
    // The order is fixed: the database comes first, then the connection file that names it, then
    // the window that is given the folder of that file. A window built earlier would have no Site
    // to list.
    void SetUp() override {
        DatabaseTestBase::SetUp();
        // Answers modal dialogs with OK, so that a run does not wait for a user.
        ExecModalHandler = [](QDialog&) { return mrOk; };
        const QString System = QString::fromLatin1(GetParam());
        // Both start empty. For PG and MySQL nothing here fills Connection, so the string has to
        // come from NewServerDatabase; the same goes for Schema on every system.
        QString Connection, Schema;
        if (System == QLatin1String("PG")) {
            QUARVO_REQUIRE_POSTGRES();
        } else if (System == QLatin1String("MySQL")) {
            QUARVO_REQUIRE_MYSQL();
        } else if (System == QLatin1String("FB")) {
            QUARVO_REQUIRE_FIREBIRD();
            Connection =
                QStringLiteral("DriverID=FB;Database=") + NewFirebirdFile() + QStringLiteral(";USER_NAME=SYSDBA");
        } else {
            Connection = SQLiteConnectionString(NewDatabaseFile());
        }
        // FDrop collects the statements with which TearDown removes the database again; when it
        // stays empty there is nothing to remove.
        NewServerDatabase(System, QStringLiteral("QOMTREE"), Connection, Schema, FDrop);
        FConnection = Connection;
        QDir(Dir.path()).mkpath(QStringLiteral("CONFIG"));
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, Connection);
        if (!Schema.isEmpty()) Settings->SetSchema(Schema);
        // The file's base name is the name under which Site() looks for the node, so the two must
        // change together.
        Settings->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("CONFIG/Site.CON")));
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Dir.path()});
        Window->DatabaseRoot()->TreeViewUI_ExpandNode(false);
    }
    // The window goes first, so that the tree no longer holds the database when the admin
    // statements drop it. GoogleTest calls this even when SetUp ended early; then the window is
    // null and FDrop may be empty, and both steps do nothing.
    void TearDown() override {
        Window.reset();
        if (!FDrop.isEmpty()) RunAdminStatements(FConnection, FDrop);
        DatabaseTestBase::TearDown();
    }
    // Looks the node up anew on each call instead of keeping a pointer. A missing node raises an
    // exception, which fails the test instead of dereferencing null.
    TQOMDB_Database& Site() const {
        TQOMDB_Database* Found = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Site"));
        if (!Found) throw Exception(QStringLiteral("no node Site"));
        return *Found;
    }

    // Kept beyond SetUp because TearDown needs the connection for its admin statements after the
    // window is gone.
    QString FConnection;
    QStringList FDrop;
    std::unique_ptr<TQuarvoOM> Window;
};

TEST_P(DatabaseNodeServerTest, TheDatabaseOpensWithTheProjectsCreatedThroughItsNode) {
    QStringList Shown;
    // Collects the messages of exceptions that the window would show, so that a failed opening
    // prints its cause in the assertion below.
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    // The servers take the user of the connection without a password.
    QuarvoUIBridge().UIOnDatabaseLogin = [](const QString&, QString&, QString& APassword, bool) {
        APassword.clear();
        return true;
    };
    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
    const QStringList Names({"Harbour", "Bridge", "Canal"});
    for (int i = 0; i < Names.size(); ++i) {
        QString Error;
        // The number is appended without padding: i = 0 gives PRJ001 and i = 2 gives PRJ003. A
        // tenth name would give PRJ0010, one character longer than the other ids.
        ASSERT_TRUE(Site().CreateProject(QStringLiteral("PRJ00%1").arg(i + 1), Names[i], QStringLiteral("Ann"), {}, {},
                                         {}, {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
    }
    // Closing empties the node, so the projects found after the next expansion were read from the
    // database and are not left over from their creation.
    Site().Close();
    EXPECT_EQ(Site().Count(), 0);

    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    const TQClass_ProjectList& List = *Site().FDatabase->ProjectList();
    ASSERT_EQ(List.Count(), 3);
    QStringList Listed, Nodes;
    for (int i = 0; i < List.Count(); ++i) Listed << List.Project(i)->PrjName();
    for (TQ_Object* Item : Site().Items()) Nodes << static_cast<TQOMDB_Project*>(Item)->ProjectParams()->PrjName();
    // Compared before the sort below, as the nodes must follow the order of the project list
    // itself. The sort then makes the check of the names independent of that order.
    EXPECT_EQ(Nodes, Listed);
    Listed.sort();
    EXPECT_EQ(Listed, QStringList({"Bridge", "Canal", "Harbour"}));
    Site().Close();
}

// The default queries of a project on each database system: all objects, the objects of a type (with their detail
// images and count) and the filters of a measuring-point type, each of the open project only.
TEST_P(DatabaseNodeServerTest, TheDefaultQueriesShowTheRegisterObjectsAndPointsOfTheOpenProject) {
    QuarvoUIBridge().UIOnDatabaseLogin = [](const QString&, QString&, QString& APassword, bool) {
        APassword.clear();
        return true;
    };
    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    QString Error;
    ASSERT_TRUE(Site().CreateProject(QStringLiteral("PRJ001"), QStringLiteral("Harbour"), QStringLiteral("Ann"), {},
                                     {}, {}, {}, {}, {}, {}, {}, Error))
        << Error.toStdString();
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    const QString Register = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString Filters = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"));
    const auto Key = [](const QString& AProject, int ANumber) {
        return AProject + QStringLiteral("%1???000").arg(ANumber, 4, 10, QLatin1Char('0'));
    };
    // The values are bound, so the quotes in "Well 'B'" need no escaping. The short name is the
    // first two characters, here "We", which returns in the captions of the filters.
    const auto AddObject = [&](const QString& AProject, int ANumber, const QString& AName, const QString& AType) {
        Connection.QDO_OpenForwardQuery(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Register +
                            QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, SHORTNAME, LOCTYPE, INVID, ProjectGUID) "
                                           "VALUES (:W0, :W1, :W2, :W3, :W4, :W5, :W6)"),
                        {AProject, ANumber, AName, AName.left(2), AType, Key(AProject, ANumber),
                         Database.GetProjectGUID(AProject)}));
    };
    // Takes the key apart: PRJ0010001FIL002 gives project PRJ001, record 2 and name "002". The
    // object number is fixed at 1, so the key must carry 0001 after the project id.
    const auto AddFilter = [&](const QString& AKey, double ATop, double ABottom) {
        Connection.QDO_OpenForwardQuery(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Filters +
                            QStringLiteral(" (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
                                           "VALUES (:W0, 1, :W1, :W2, :W3, :W4, :W5)"),
                        {AKey.left(6), AKey.right(3).toInt(), AKey, ATop, ABottom, AKey.right(3)}));
    };
    // The rows are inserted out of name order, so the sorted captions expected below cannot come
    // from insertion order. Object 1 exists in both projects, so only the project id tells the two
    // apart.
    AddObject(QStringLiteral("PRJ001"), 1, QStringLiteral("Well 'B'"), QStringLiteral("WELL"));
    AddObject(QStringLiteral("PRJ001"), 2, QStringLiteral("Bore A"), QStringLiteral("BORE"));
    AddObject(QStringLiteral("PRJ001"), 3, QStringLiteral("Bore C"), QStringLiteral("BORE"));
    AddObject(QStringLiteral("PRJ001"), 4, QStringLiteral("Bore B"), QStringLiteral("BORE"));
    AddObject(QStringLiteral("PRJ002"), 1, QStringLiteral("Other"), QStringLiteral("BORE"));
    AddFilter(QStringLiteral("PRJ0010001FIL002"), 4, 5.25);
    AddFilter(QStringLiteral("PRJ0010001FIL001"), 2.5, 3);
    AddFilter(QStringLiteral("PRJ0020001FIL001"), 1, 2);
    // Objects 1 and 3 have measurements, 2 and 3 have documents: the four objects cover each
    // combination, with 4 having neither. The image cases below rest on this.
    TStringList Measured, Documented;
    for (int Number : {1, 3}) Measured.Add(Key(QStringLiteral("PRJ001"), Number));
    for (int Number : {2, 3}) Documented.Add(Key(QStringLiteral("PRJ001"), Number));
    Database.ObjectDetailsMeasurements()->Initialize(Measured);
    Database.ObjectDetailsDocuments()->Initialize(Documented);

    TQOMDB_Project& Harbour = *Site().SearchProjektKnoten(QStringLiteral("PRJ001"));
    TQClass_PrjDefItems& Queries = *Harbour.GetProjekt()->ProjectQueries();
    // Each type is defined before its query is added, and the queries are in the project before
    // its nodes are expanded.
    for (const char* Descriptor : {"BORE", "WELL"}) {
        auto* Type = Database.ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        Type->SetDescriptor(QString::fromLatin1(Descriptor));
        Type->SetPVString(2, QString::fromLatin1(Descriptor) + QStringLiteral("s"));
        Database.QUERY_AddObjectTypeQuery(QString::fromLatin1(Descriptor), Queries);
    }
    auto* FilterType =
        Database.MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    // The descriptor equals the three letters after the object number in the filters' keys, as in
    // PRJ0010001FIL001.
    FilterType->SetDescriptor(QStringLiteral("FIL"));
    FilterType->SetLegacyDisplayName(QStringLiteral("Filters"));
    FilterType->SetOptions(quint32(TMesPointRegType::mprt_FilReg));
    Database.QUERY_AddInvTypeQuery(QStringLiteral("FIL"), Queries);

    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    struct QueryCase {
        QString Descriptor;
        QStringList Captions;
    };
    // The empty descriptor selects the query over objects of all types, which the test did not add
    // itself. The hint must begin with the number of captions, so 4, 3 and 1.
    for (const QueryCase& C : {QueryCase{{}, {"Bore A", "Bore B", "Bore C", "Well 'B'"}},
                               QueryCase{"BORE", {"Bore A", "Bore B", "Bore C"}}, QueryCase{"WELL", {"Well 'B'"}}}) {
        TQOMDB_ObjectQuery* Query = Objects.GetDescLocQuery(C.Descriptor);
        ASSERT_NE(Query, nullptr) << C.Descriptor.toStdString();
        Query->TreeViewUI_ExpandNode(false);
        QStringList Captions;
        for (TQ_Object* Item : Query->Items()) Captions << static_cast<TQ_Quarvo*>(Item)->UserClassName();
        EXPECT_EQ(Captions, C.Captions) << C.Descriptor.toStdString();
        EXPECT_EQ(Query->GetHint(), QString::number(C.Captions.size()) + QLatin1Char(' ') + GetText(3686));
    }
    // The tree read no register row of an object: a command on a node reads them when it needs one.
    const QString HarbourGUID = Database.GetProjectGUID(QStringLiteral("PRJ001"));
    EXPECT_FALSE(Database.ObjectRegistry()->HasProject(HarbourGUID));
    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
    const TQOMDB_Object* BoreA = AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 2);
    ASSERT_NE(BoreA, nullptr);
    // The registry is filled somewhere between the node's lookup and these two getters, so the
    // check that it lacks the project has to stay ahead of them.
    EXPECT_EQ(BoreA->ObjectTypeDecriptor(), QStringLiteral("BORE"));
    EXPECT_EQ(BoreA->INV_ID(), Key(QStringLiteral("PRJ001"), 2));
    EXPECT_TRUE(Database.ObjectRegistry()->HasProject(HarbourGUID));
    struct ImageCase {
        int Number, Image;
    };
    // Measurements only give 229, both details 230, documents only 231 and neither 232.
    for (const ImageCase& C : {ImageCase{1, 229}, ImageCase{2, 231}, ImageCase{3, 230}, ImageCase{4, 232}}) {
        const TQOMDB_Object* Node = AllObjects.GetLocationNode(QStringLiteral("PRJ001"), C.Number);
        ASSERT_NE(Node, nullptr) << C.Number;
        EXPECT_EQ(Node->GetImageIndex(), C.Image) << C.Number;
    }

    // A project that lists a second id shows the objects of both, each under its own id.
    Harbour.GetProjekt()->ProjectParams()->PrjIDs()->AddString(QStringLiteral("PRJ002"));
    // The query node already holds its objects from the earlier expansion, so it has to be
    // refreshed to take in the second id.
    AllObjects.Refresh(true, false);
    QStringList Both;
    for (TQ_Object* Item : AllObjects.Items()) Both << static_cast<TQ_Quarvo*>(Item)->UserClassName();
    EXPECT_EQ(Both, QStringList({"Bore A", "Bore B", "Bore C", "Other", "Well 'B'"}));
    const TQOMDB_Object* Other = AllObjects.GetLocationNode(QStringLiteral("PRJ002"), 1);
    ASSERT_NE(Other, nullptr);
    EXPECT_EQ(Other->UserClassName(), QStringLiteral("Other"));
    EXPECT_EQ(AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 1)->UserClassName(), QStringLiteral("Well 'B'"));
    // Puts the project's id list back, so that the measuring points below are again those of
    // PRJ001 alone.
    Harbour.GetProjekt()->ProjectParams()->PrjIDs()->DeleteString(QStringLiteral("PRJ002"), false);

    auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Harbour.GetMesPointsNode());
    MesPoints.TreeViewUI_ExpandNode(false);
    TQOMDB_MesQuery* FilterQuery = MesPoints.GetDescMesQuery(QStringLiteral("FIL"));
    ASSERT_NE(FilterQuery, nullptr);
    FilterQuery->TreeViewUI_ExpandNode(false);
    QStringList Points;
    for (TQ_Object* Item : FilterQuery->Items()) Points << static_cast<TQ_Quarvo*>(Item)->UserClassName();
    // Each caption joins the object's short name, the filter's name and its two depths with two
    // decimals: 2.5 and 3 become "2.50 - 3.00". The filter of PRJ002 must not appear.
    EXPECT_EQ(Points, QStringList({"We : 001 (2.50 - 3.00)", "We : 002 (4.00 - 5.25)"}));
    EXPECT_EQ(FilterQuery->GetHint(), QStringLiteral("2 ") + GetText(2379));
    EXPECT_NE(FilterQuery->GetMesPointNode(QStringLiteral("PRJ0010001FIL002")), nullptr);
    Site().Close();
}

// The same string selects the branch in SetUp, where a value other than the three server names
// means SQLite, and ends the test's name. GoogleTest therefore needs it unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseNodeServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
