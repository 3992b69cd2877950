// The main window (not shown) over one project database "Site" of the program's own system library, for the
// data-management command windows: a SQLite file, or (UseSystem) a schema of its own on the PostgreSQL test server,
// a database of its own on the MariaDB test server or a copy of the empty Firebird database, named after this
// process as those of the database-layer tests are. MakeDatabase makes it before the window opens it: its system
// tables, the project "PRJ001" and the objects the test asks for, written through the site object. Every modal window
// goes through the test's handler: a command window is handed to OnWindow, and each message dialog takes the next
// answer of Answers (Yes when none is left) with its text recorded in Messages.
#pragma once

#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "database/DatabaseTestSupport.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/EditorTestSupport.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MethodTestSupport.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace quarvo::test {

// The borehole type of the default system library.
inline const QString BoreholeType = QStringLiteral("QVBORE");
inline const QString SiteProject = QStringLiteral("PRJ001");

class ManagementTest : public DatabaseTestBase {
protected:
    static void SetUpTestSuite() {
        Library = std::make_unique<QTemporaryDir>();
        GenerateDefaultSystemLibrary(Library->path() + QStringLiteral("/SYSLIB/"));
    }
    static void TearDownTestSuite() { Library.reset(); }

    void SetUp() override {
        DatabaseTestBase::SetUp();
        MethodLog().clear();
        CreatedForms().clear();
        CreateSystemStructures();
        UseSystemLibraryFolder(Library->path() + QStringLiteral("/SYSLIB/"));
        LoadSystemLibrary(false);
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TQuarvoMethodForm*>(&Dialog)) {
                ++WindowsShown;
                return OnWindow ? OnWindow(*Form) : int(mrCancel);
            }
            Messages << DialogText(Dialog);
            return Answers.isEmpty() ? int(mrYes) : Answers.takeFirst();
        };
        QDir(Folder.path()).mkpath(QStringLiteral("CONFIG"));
        DatabaseFile = Folder.filePath(QStringLiteral("Site.sqlite"));
        Connection = SQLiteConnectionString(DatabaseFile);
        // The servers take the user of the connection without a password.
        QuarvoUIBridge().UIOnDatabaseLogin = [](const QString&, QString&, QString& APassword, bool) {
            APassword.clear();
            return true;
        };
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        FreeSystemLibrary();
        FreeSystemStructures();
        if (!FDrop.isEmpty()) RunAdminStatements(Connection, FDrop);
        DatabaseTestBase::TearDown();
    }

    // The database on the system of the test parameter ("SQLite", "PG", "MySQL", "FB"); skips the test when its
    // server is not given.
    void UseSystem(const QString& ASystem) {
        if (ASystem == QLatin1String("PG")) {
            QUARVO_REQUIRE_POSTGRES();
        } else if (ASystem == QLatin1String("MySQL")) {
            QUARVO_REQUIRE_MYSQL();
        } else if (ASystem == QLatin1String("FB")) {
            QUARVO_REQUIRE_FIREBIRD();
            Connection =
                QStringLiteral("DriverID=FB;Database=") + NewFirebirdFile() + QStringLiteral(";USER_NAME=SYSDBA");
        }
        NewServerDatabase(ASystem, QStringLiteral("QMGMT"), Connection, Schema, FDrop);
    }
    // The database file with its system tables and the project; AObjects boreholes "B1", "B2", ... in it (the
    // options of those in AProtected marked as not deletable).
    void MakeDatabase(int AObjects, std::initializer_list<int> AProtected = {}) {
        if (Connection.startsWith(QLatin1String("DriverID=SQLite"))) QFile(DatabaseFile).open(QIODevice::WriteOnly);
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"));
        Database->Connection().SetShowQDOCursor(false);
        Database->Connection().QDO_Open(Connection, true);
        if (!Schema.isEmpty()) Database->Connection().DatabaseSettings().SetSchema(Schema);
        Database->STRUCTURE_PrepareDatabase();
        auto Params = CreateRoot<TQClass_ProjectParams>();
        QString Error;
        ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*Params, SiteProject, QStringLiteral("Harbour"),
                                                          QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
        Database->PROJECT_Create(*Params);
        for (int i = 1; i <= AObjects; ++i) {
            const bool Protected = std::find(AProtected.begin(), AProtected.end(), i) != AProtected.end();
            WriteNewObject(
                *Database, SiteProject, BoreholeType,
                [&](TQClass_QuarvoObject& AObject) {
                    AObject.GENDATA_SetLongName(QStringLiteral("B%1").arg(i));
                    if (Protected) {
                        AObject.LocRegOptions |= 2;
                        AObject.LocRegUpdate = true;
                    }
                },
                {TPJO_SaveLOCOption::slo_CalcUpdateFlags},
                [&](TQClass_QuarvoObject& AObject) {
                    if (Fill) Fill(*Database, AObject);
                });
        }
        Database->Connection().QDO_CloseDataBase();
    }
    // Called for each object made, after it was saved (to add data of its own).
    std::function<void(TQClass_Database&, TQClass_QuarvoObject&)> Fill;

    // The main window on the connection file of the database.
    void OpenWindow() {
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, Connection);
        if (!Schema.isEmpty()) Settings->SetSchema(Schema);
        Settings->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("CONFIG/Site.CON")));
        GLOBAL_Images = new TGLOBAL_Images;
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        QuarvoMethodHandler->RegisterMethodClasses(nullptr);
        Root().TreeViewUI_ExpandNode(false);
    }
    TQOMDB_Databases& Root() const { return *Window->DatabaseRoot(); }
    TQOMDB_Database& Site() const {
        TQOMDB_Database* Found = Root().FindDatabaseByName(QStringLiteral("Site"));
        if (!Found) throw Exception(QStringLiteral("no node Site"));
        return *Found;
    }
    TQClass_Database& Database() const { return *Site().FDatabase; }
    // The project's all-objects query node, expanded.
    TQOMDB_ObjectQuery& AllObjects() const {
        Site().TreeViewUI_ExpandNode(false);
        return ObjectQueryNode(ObjectsNode(ProjectNode(Site(), SiteProject)), QString());
    }
    TQOMDB_Object& ObjectNode(int ANumber) const {
        TQOMDB_Object* Node = AllObjects().GetLocationNode(SiteProject, ANumber);
        if (!Node) throw Exception(QStringLiteral("no object node %1").arg(ANumber));
        return *Node;
    }
    // A new project of Site through its node; its id.
    QString NewProject(const QString& AName, const QString& AAuthor) const {
        Site().TreeViewUI_ExpandNode(false);
        if (!Site().CreateProject(AName, AAuthor)) throw Exception(QStringLiteral("no project ") + AName);
        for (TQ_Object* Item : Site().Items())
            if (auto* Node = dynamic_cast<TQOMDB_Project*>(Item); Node && Node->UserClassName() == AName)
                return Node->PRJ_ID();
        throw Exception(QStringLiteral("no node of project ") + AName);
    }
    // Selects the node and starts the command on it through the main window.
    void StartOn(TQOM_Elementar& ANode, TMethodIdent ACommand) {
        ANode.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(ACommand, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
    }
    // The number of rows of the table with the condition (values bound): a table of the program's prefix
    // ("LOC_LOCREG" is "QUARVO_LOC_LOCREG"), or the project manager "LOCPRMGR".
    int Rows(const QString& ATable, const QString& AWhere, const QVariantList& AValues = {}) const {
        return RowsIn(Database(), ATable, AWhere, AValues);
    }
    // The same in another database.
    static int RowsIn(TQClass_Database& ADatabase, const QString& ATable, const QString& AWhere,
                      const QVariantList& AValues = {}) {
        TQDOBASDatabase& Db = ADatabase.Connection();
        const QString Table = ATable == QLatin1String("LOCPRMGR") ? ATable : Db.QDO_GetPrefixTabName(ATable);
        QSqlQuery Query(Db.QDO_SqlDatabase());
        Query.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + Db.QDO_GetSchemaTabName(Table) +
                      QStringLiteral(" WHERE ") + AWhere);
        for (const QVariant& Value : AValues) Query.addBindValue(Value);
        if (!Query.exec() || !Query.next()) throw Exception(Query.lastError().text());
        return Query.value(0).toInt();
    }

    inline static std::unique_ptr<QTemporaryDir> Library;
    QTemporaryDir Folder;
    QString DatabaseFile;
    QString Connection;
    QString Schema;
    QStringList FDrop;
    std::unique_ptr<TQuarvoOM> Window;
    std::function<int(TQuarvoMethodForm&)> OnWindow;
    QList<int> Answers;
    QStringList Messages;
    int WindowsShown = 0;
};

} // namespace quarvo::test
