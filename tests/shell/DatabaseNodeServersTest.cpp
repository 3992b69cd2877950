#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "database/DatabaseTestSupport.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Object.h"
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
// chosen by the test parameter. The schema and database are named apart from those of the database-layer tests,
// which may run at the same time.
class DatabaseNodeServerTest : public DatabaseTestBase, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DatabaseTestBase::SetUp();
        ExecModalHandler = [](QDialog&) { return mrOk; };
        const QString System = QString::fromLatin1(GetParam());
        QString Connection, Schema;
        QString User;
        if (System == QLatin1String("PG")) {
            QUARVO_REQUIRE_POSTGRES();
            Connection = PostgresConnectionString(&User) + QStringLiteral(";USER_NAME=") + User;
            Admin(Connection,
                  {QStringLiteral("SET client_min_messages = warning"),
                   QStringLiteral("DROP SCHEMA IF EXISTS QOMTREE CASCADE"), QStringLiteral("CREATE SCHEMA QOMTREE")});
            Schema = QStringLiteral("QOMTREE");
            FDrop = {QStringLiteral("SET client_min_messages = warning"),
                     QStringLiteral("DROP SCHEMA IF EXISTS QOMTREE CASCADE")};
        } else if (System == QLatin1String("MySQL")) {
            QUARVO_REQUIRE_MYSQL();
            Connection = MySQLConnectionString(&User) + QStringLiteral(";USER_NAME=") + User;
            Admin(Connection,
                  {QStringLiteral("DROP DATABASE IF EXISTS QOMTREE"), QStringLiteral("CREATE DATABASE QOMTREE")});
            Schema = QStringLiteral("QOMTREE");
            FDrop = {QStringLiteral("DROP DATABASE IF EXISTS QOMTREE")};
        } else if (System == QLatin1String("FB")) {
            QUARVO_REQUIRE_FIREBIRD();
            Connection =
                QStringLiteral("DriverID=FB;Database=") + NewFirebirdFile() + QStringLiteral(";USER_NAME=SYSDBA");
        } else {
            Connection = SQLiteConnectionString(NewDatabaseFile());
        }
        FConnection = Connection;
        QDir(Dir.path()).mkpath(QStringLiteral("CONFIG"));
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, Connection);
        if (!Schema.isEmpty()) Settings->SetSchema(Schema);
        Settings->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("CONFIG/Site.CON")));
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Dir.path()});
        Window->DatabaseRoot()->TreeViewUI_ExpandNode(false);
    }
    void TearDown() override {
        Window.reset();
        if (!FDrop.isEmpty()) Admin(FConnection, FDrop);
        DatabaseTestBase::TearDown();
    }
    // Runs the statements over a connection of its own.
    static void Admin(const QString& AConnection, const QStringList& AStatements) {
        TQDODatabase Database(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("ADMIN"));
        Database.QDO_Open(AConnection, true);
        for (const QString& Statement : AStatements) Database.QDO_ExecDirect(Statement);
        Database.QDO_CloseDataBase();
    }
    TQOMDB_Database& Site() const {
        TQOMDB_Database* Found = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Site"));
        if (!Found) throw Exception(QStringLiteral("no node Site"));
        return *Found;
    }

    QString FConnection;
    QStringList FDrop;
    std::unique_ptr<TQuarvoOM> Window;
};

TEST_P(DatabaseNodeServerTest, TheDatabaseOpensWithTheProjectsCreatedThroughItsNode) {
    QStringList Shown;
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
        ASSERT_TRUE(Site().CreateProject(QStringLiteral("PRJ00%1").arg(i + 1), Names[i], QStringLiteral("Ann"), {}, {},
                                         {}, {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
    }
    Site().Close();
    EXPECT_EQ(Site().Count(), 0);

    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    const TQClass_ProjectList& List = *Site().FDatabase->ProjectList();
    ASSERT_EQ(List.Count(), 3);
    QStringList Listed, Nodes;
    for (int i = 0; i < List.Count(); ++i) Listed << List.Project(i)->PrjName();
    for (TQ_Object* Item : Site().Items()) Nodes << static_cast<TQOMDB_Project*>(Item)->ProjectParams()->PrjName();
    EXPECT_EQ(Nodes, Listed);
    Listed.sort();
    EXPECT_EQ(Listed, QStringList({"Bridge", "Canal", "Harbour"}));
    Site().Close();
}

TEST_P(DatabaseNodeServerTest, TheAllObjectsQueryShowsTheRegisterObjectsOfTheOpenProject) {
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
    TQDOBASDatabase& Connection = Site().FDatabase->Connection();
    const QString Register = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const auto AddObject = [&](const QString& AProject, int ANumber, const QString& AName) {
        const QString Key = AProject + QStringLiteral("%1???000").arg(ANumber, 4, 10, QLatin1Char('0'));
        Connection.QDO_OpenForwardQuery({QStringLiteral("INSERT INTO ") + Register +
                                             QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, INVID) VALUES (:W0, :W1, "
                                                            ":W2, :W3)"),
                                         {AProject, ANumber, AName, Key}});
    };
    AddObject(QStringLiteral("PRJ001"), 1, QStringLiteral("Well 'B'"));
    AddObject(QStringLiteral("PRJ001"), 2, QStringLiteral("Bore A"));
    AddObject(QStringLiteral("PRJ002"), 1, QStringLiteral("Other"));

    TQOMDB_Project& Harbour = *Site().SearchProjektKnoten(QStringLiteral("PRJ001"));
    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
    AllObjects.TreeViewUI_ExpandNode(false);
    QStringList Captions;
    for (TQ_Object* Item : AllObjects.Items()) Captions << static_cast<TQ_Quarvo*>(Item)->UserClassName();
    EXPECT_EQ(Captions, QStringList({QStringLiteral("Bore A"), QStringLiteral("Well 'B'")}));
    ASSERT_NE(AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 1), nullptr);
    EXPECT_EQ(AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 1)->GetImageIndex(), 232);
    Site().Close();
}

INSTANTIATE_TEST_SUITE_P(Databases, DatabaseNodeServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
