/*
 * Checks the global application object's list of databases, from configured connections to an open
 * project database. Most tests build an ApplicationFixture, which points the configuration at a
 * temporary folder and runs the creation hook; they then write connection files or registry
 * values, or add entries directly. Configured sources must be written before the list is filled,
 * because a filled list is not rebuilt. The plain tests cover naming, order, refusals and the
 * rename question without opening a database, while the parameterized ones open, create and reopen
 * a real one.
 */
#include "DatabaseObjectTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A configuration whose folder holds the connection files; the application object of the global roots.
class ApplicationFixture {
public:
    // The steps build on each other: the folder is made first, the configuration is then pointed
    // at it through the -af argument, and the application is created last.
    ApplicationFixture() {
        QDir(Dir.path()).mkpath(QStringLiteral("CONFIG"));
        InitQuarvoConfig({QStringLiteral("-af") + Dir.path()});
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateApplication);
    }
    // A connection file of the name with the connection string (and schema).
    void AddConnectionFile(const QString& AFileName, const QString& AConnectionString, const QString& ASchema = {}) {
        // The settings object lives only for this call, so whatever a test later finds in the list
        // has come through the saved file.
        auto settings = CreateRoot<TQClass_DatabaseSettings>();
        settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, AConnectionString);
        settings->SetSchema(ASchema);
        settings->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("CONFIG/") + AFileName));
    }
    // Valid only while the application exists, since the global pointer is dereferenced without a
    // check.
    TQClass_Databases& Databases() const { return *QuarvoApplication->GetDatabases(); }
    // Keeps list order and repeated names, so a comparison checks positions as well as content.
    QStringList Names() const {
        QStringList names;
        for (int i = 0; i < Databases().Count(); ++i) names << Databases().Database(i)->DatabaseName();
        return names;
    }

    // Deletes the folder with its connection files when the fixture goes out of scope. As a member
    // it is ready before the constructor body uses its path.
    QTemporaryDir Dir;
};

class QuarvoApplicationTest : public QuarvoTest {};

TEST_F(QuarvoApplicationTest, TheListHoldsSystemAndUserDatabasesSortedUnderUniqueNames) {
    ApplicationFixture f;
    // The database name ends at the first dot, so "B.old.CON" is listed as "B". B is written
    // before A so that the expected order cannot simply be the order of creation.
    f.AddConnectionFile(QStringLiteral("B.old.CON"), QStringLiteral("DriverID=SQLite;Database=/no/b.db"));
    f.AddConnectionFile(QStringLiteral("A.CON"), QStringLiteral("DriverID=SQLite;Database=/no/a.db"));
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("c"), QStringLiteral("FireDACConnection"),
                       QStringLiteral("DriverID=SQLite;Database=/no/c.db"));
    // An entry without a FireDACConnection value is no database: "d" must not appear in the names
    // below.
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("d"), QStringLiteral("Other"), QStringLiteral("x"));
    // Hiding does not remove an entry: "A" is still listed and found, and only its QOMVisible
    // turns false.
    QuarvoConfig->DBHiddenList.Add(QStringLiteral("A"));

    TStringList names;
    f.Databases().GetDBNames({TQDO_DataBaseType::FDC_DataBase}, names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"A", "B", "c"}));
    // Each name carries its database object, and the lookup ignores case: "C" finds "c".
    EXPECT_EQ(names.Objects(2), f.Databases().FindDataBase(QStringLiteral("C")));
    EXPECT_FALSE(f.Databases().FindDataBase(QStringLiteral("a"))->QOMVisible());
    EXPECT_TRUE(f.Databases().FindDataBase(QStringLiteral("c"))->Connection().DatabaseSettings().UserRegistry);

    // A taken name gets " [1]" (and keeps it when added again) and is placed by the name asked for.
    EXPECT_EQ(f.Databases().AddDatabase(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("a"), {}, true), 0);
    // Index 0 both times: "a" equals "A" apart from case and goes before it, and on the second
    // call it also sorts before "a [1]".
    EXPECT_EQ(f.Databases().AddDatabase(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("a"), {}, true), 0);
    EXPECT_EQ(f.Names(), QStringList({"a [1]", "a [1]", "A", "B", "c"}));
    // The entry added later carries the flag; the one that held the name first stays unmarked.
    EXPECT_TRUE(f.Databases().Database(0)->DuplicateName);
    EXPECT_FALSE(f.Databases().Database(2)->DuplicateName);
    // Visibility goes by the final name: "a [1]" is not in the hidden list, although "A" is.
    EXPECT_TRUE(f.Databases().Database(0)->QOMVisible());
    // "A" and "a [1]" are both taken, case ignored, so the next free number is 2. A free name such
    // as "E" comes back unchanged.
    EXPECT_EQ(f.Databases().GetUniqueDatabaseName(QStringLiteral("A")), QStringLiteral("A [2]"));
    EXPECT_EQ(f.Databases().GetUniqueDatabaseName(QStringLiteral("E")), QStringLiteral("E"));
    // With the five entries at 0 to 4, "bb" belongs before "c" at 4. For "z" no entry sorts after
    // it, which is reported as -1 rather than as the count.
    EXPECT_EQ(f.Databases().GetInsertIndex(QStringLiteral("bb")), 4);
    EXPECT_EQ(f.Databases().GetInsertIndex(QStringLiteral("z")), -1);

    // A list that holds databases is not built again.
    f.Databases().InitConfigDataBases();
    // Three configured databases plus the two added ones; a rebuild would have lost or repeated
    // some.
    EXPECT_EQ(f.Databases().Count(), 5);
    f.Databases().DeleteDataBase(QStringLiteral("b"));
    EXPECT_EQ(f.Names(), QStringList({"a [1]", "a [1]", "A", "c"}));
}

TEST_F(QuarvoApplicationTest, UnknownNamesAreRefusedWithTheirTexts) {
    ApplicationFixture f;
    try {
        f.Databases().DataBaseNeed(QStringLiteral("Nowhere"));
        ADD_FAILURE() << "an unknown name must be refused";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Errors().Strings(0), GetTextFmt(2354, {QStringLiteral("Nowhere")}));
    }
    try {
        f.Databases().OpenDB(QStringLiteral("Nowhere"), {}, {}, true);
        ADD_FAILURE() << "an unknown name must be refused";
    } catch (const EQuarvoError&) {
        // The first matching handler wins, so with this one ahead of the general handler an
        // EQuarvoError cannot pass for the expected plain exception.
        ADD_FAILURE() << "OpenDB refuses with a plain exception";
    } catch (const Exception& E) {
        EXPECT_EQ(QString::fromUtf8(E.what()), GetTextFmt(2465, {QStringLiteral("Nowhere")}));
    }
}

TEST_F(QuarvoApplicationTest, AMissingDatabaseNameIsAskedForOncePerName) {
    ApplicationFixture f;
    f.Databases().AddDatabase(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"), {}, true);
    QStringList asked;
    QString answer;
    // Captures by reference, so a later change of answer takes effect without binding the callback
    // again. An empty answer stands for a user who declines.
    QuarvoUIBridge().UIOnChooseGraphicLinkDatabase = [&](const QString& AName, QString& ANewName) {
        asked << AName;
        ANewName = answer;
        return !answer.isEmpty();
    };
    auto params = CreateRoot<TQClass_ProjectParams>();
    // Name and flag are set afresh on every call, because a successful check overwrites both; what
    // is read afterwards belongs to the last call alone.
    const auto check = [&](const QString& AName) {
        params->SetPrjDatabaseName(AName);
        params->DatabaseNameChanged = false;
        return f.Databases().CheckChooseDatabaseName(*params);
    };

    // "site" matches the listed "Site" and raises no question. "Old" is unknown, so it is asked
    // for and declined, and the second "Old" reuses that refusal.
    EXPECT_FALSE(check(QStringLiteral("site")));
    EXPECT_FALSE(check(QStringLiteral("Old")));
    EXPECT_FALSE(check(QStringLiteral("Old")));
    EXPECT_EQ(asked, QStringList({"Old"}));

    // Forgets the remembered refusal, so "Old" is asked for once more. The new answer is
    // remembered too: the second check renames the parameters without a third question.
    f.Databases().ResetChooseRenameDatabases();
    answer = QStringLiteral("Site");
    EXPECT_TRUE(check(QStringLiteral("Old")));
    EXPECT_TRUE(check(QStringLiteral("Old")));
    EXPECT_EQ(params->PrjDatabaseName(), QStringLiteral("Site"));
    EXPECT_TRUE(params->DatabaseNameChanged);
    EXPECT_EQ(asked, QStringList({"Old", "Old"}));
}

TEST_F(QuarvoApplicationTest, TheGlobalRootsCreateAndFreeTheApplication) {
    // No ApplicationFixture here, as its constructor would already have created the application.
    EXPECT_EQ(QuarvoApplication, nullptr);
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateApplication);
    // Must stop the test on failure, since the next line dereferences the pointer.
    ASSERT_NE(QuarvoApplication, nullptr);
    EXPECT_NE(QuarvoApplication->GetSystemConfiguration(), nullptr);
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_FreeApplication);
    EXPECT_EQ(QuarvoApplication, nullptr);
}

// The road from a configured name to an open project database, on each of the four systems.
class ApplicationDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    // The open database of the name: with its stored login on SQLite; the servers' test connections store no login,
    // so the stored-login open would ask for one: there the caller's (empty) login is given without a login dialog.
    TQClass_Database* Need(TQClass_Databases& ADatabases, const QString& AName) {
        return Sqlite() ? ADatabases.DataBaseNeed(AName) : ADatabases.OpenDB(AName, {}, {}, true);
    }
};

TEST_P(ApplicationDatabaseTest, AConfiguredDatabaseIsCreatedOpenedAndListsItsProject) {
    ApplicationFixture f;
    // Between them the systems cover both sources: SQLite is configured through the user registry,
    // the servers through a connection file.
    if (Sqlite())
        UserRegWriteString(QStringLiteral("Database"), QStringLiteral("Demo"), QStringLiteral("FireDACConnection"),
                           SecondConnectionString());
    else
        f.AddConnectionFile(QStringLiteral("Demo.CON"), SecondConnectionString(),
                            Postgres() || MySQL() ? Schema() : QString());
    // Asking for the names also makes sure that the list is filled before Database(0) is taken.
    TStringList names;
    f.Databases().GetDBNames({TQDO_DataBaseType::FDC_DataBase}, names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Demo"}));
    TQClass_Database& database = *f.Databases().Database(0);
    database.Connection().SetShowQDOCursor(false);

    // The first open finds an empty database and creates the tables in it. The counts below are
    // read by direct SQL, so a table that was not created fails as well as one with rows.
    ASSERT_EQ(Need(f.Databases(), QStringLiteral("demo")), &database);
    for (const char* table : {"LOCPRMGR", "QUARVO_LOC_LOCREG", "QUARVO_MES_MESREG", "QUARVO_SYS_LOCTYPES",
                              "QUARVO_SYS_LOCTABS", "QUARVO_SYS_LOCTABTY", "QUARVO_SYS_LOCSTRS", "QUARVO_SYS_PRJDEFS",
                              "QUARVO_SYS_INVTYPES", "QUARVO_SYS_INVTABS", "QUARVO_SYS_DATTYPES", "QUARVO_SYS_STFGRP",
                              "QUARVO_SYS_MESSTRS"})
        EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QLatin1String(table))), QStringList({"0"}))
            << table;
    EXPECT_EQ(Column(QStringLiteral("SELECT INFO_VAL FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                     QStringLiteral(" WHERE INFO_TYPE = 1")),
              QStringList({"9"}));
    EXPECT_EQ(database.ObjectTypeDefinitions()->ObjectTypes()->Count(), 0);
    EXPECT_EQ(database.ProjectList()->Count(), 0);

    auto params = CreateRoot<TQClass_ProjectParams>();
    QString error;
    ASSERT_TRUE(database.PRJMAN_PrepareProjectParams(*params, QStringLiteral("HRB001"), QStringLiteral("Harbour"),
                                                     QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, error));
    database.PROJECT_Create(*params);
    // Closing forces the next open to read the project back from the database instead of finding
    // it still in memory.
    database.QuarvoClose();

    ASSERT_EQ(Need(f.Databases(), QStringLiteral("Demo")), &database);
    ASSERT_NE(database.ProjectList()->FindProjectParams(QStringLiteral("HRB001")), nullptr);
    TQuarvoListView databases;
    f.Databases().ListViewUI_AddDatabases(databases.ListViewHandler(), {TQDO_DataBaseType::FDC_DataBase});
    ASSERT_EQ(databases.ItemCount(), 1);
    EXPECT_EQ(databases.Item(0)->Texts(0), QStringLiteral("Demo"));
    TQuarvoListView projects;
    database.PRJMAN_FillProjectListView(projects.ListViewHandler());
    ASSERT_EQ(projects.ItemCount(), 1);
    EXPECT_EQ(projects.Item(0)->Texts(0), QStringLiteral("Harbour"));
    // DatabaseProjectNeeded is given no separate database name, so the parameters have to carry
    // it.
    params->SetPrjDatabaseName(QStringLiteral("Demo"));
    TQClass_DatabaseProject* project = f.Databases().DatabaseProjectNeeded(*params, {});
    ASSERT_NE(project, nullptr);
    // Both lookups must give the very object opened above: one by database name, case ignored, and
    // project id, the other by project id alone.
    EXPECT_EQ(f.Databases().FindProject(QStringLiteral("DEMO"), QStringLiteral("HRB001")), project);
    EXPECT_EQ(f.Databases().FindProjectDBIndepend(QStringLiteral("HRB001")), project);
    f.Databases().RemoveAllProjects();
    // FindProject only searches: after the removal it returns null and does not open the project
    // again as DatabaseProjectNeeded would.
    EXPECT_EQ(f.Databases().FindProject(QStringLiteral("Demo"), QStringLiteral("HRB001")), nullptr);
}

TEST_P(ApplicationDatabaseTest, AnOpenThatDoesNotSucceedIsRefusedWith8797) {
    ApplicationFixture f;
    f.AddConnectionFile(QStringLiteral("Demo.CON"), SecondConnectionString(),
                        Postgres() || MySQL() ? Schema() : QString());
    // Filled explicitly, because Database(0) is used next and no call by name has come before it.
    f.Databases().InitConfigDataBases();
    f.Databases().Database(0)->Connection().SetShowQDOCursor(false);
    // A database that is not empty and has no object-type table is no project database.
    for (const char* table : {"LOCPRMGR", "QUARVO_LOC_LOCREG"})
        Db->QDO_ExecDirect(QStringLiteral("CREATE TABLE ") + Table(QLatin1String(table)) +
                           QStringLiteral(" (PRJ_ID VARCHAR(6))"));
    try {
        // Whichever call Need makes, a failed open must end in an EQuarvoError, unlike the plain
        // exception OpenDB raises for an unknown name.
        Need(f.Databases(), QStringLiteral("Demo"));
        ADD_FAILURE() << "the open returned false";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Errors().Strings(0), GetTextFmt(8797, {QStringLiteral("Demo")}));
    }
    // The refusal must not leave the connection open behind it.
    EXPECT_FALSE(f.Databases().Database(0)->Connection().IsOpen());
}

// TEST_P bodies run only through an instantiation; without this line the two database tests would
// run on no system.
QUARVO_INSTANTIATE_DATABASES(ApplicationDatabaseTest);

} // namespace
