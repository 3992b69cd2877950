/*
 * Drives the main window's trees, commands, menus and messages over a real SQLite file in a
 * temporary folder, and reads the outcome from tree nodes, stored user settings and query results.
 * The usual path is to open the database and create projects through its node, insert register
 * rows by SQL, stamp them with their project's GUID, and then expand or refresh nodes so that
 * their queries run. Posted messages take effect when events are processed, so the tests pump
 * events before they look. Program-wide state such as the method log, the window classes and
 * several global pointers is cleared in SetUp or put back by guards. A second fixture adds object
 * types and stored objects for the tests of type queries.
 */
#include "shell/TQuarvoOM.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_UnitSystems.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MessageRecorder.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoInstance.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQClass_PluginNodeInfo.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_ObjectsSelection.h"
#include "shell/tree/TQOMDB_Project.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/MesPointQueries.h"
#include "support/ModelTester.h"
#include "support/NodeViewSupport.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Selectors.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <tuple>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A command window that records the language broadcasts.
class TLanguageRecorder : public TTestMethodForm {
public:
    using TTestMethodForm::TTestMethodForm;
    // The three overrides write one word each into the shared log, so the order of a language
    // switch can be read from it.
    void BeforeLanguageChanged() override { MethodLog() << QStringLiteral("Before"); }
    void AfterLanguageChanged() override { MethodLog() << QStringLiteral("After"); }
    void LanguageChanged() override {
        // The base class does its own work first; the word is logged after that.
        TTestMethodForm::LanguageChanged();
        MethodLog() << QStringLiteral("Changed");
    }
};
// Has the signature of a window factory and is registered for the map window. Because it makes a
// TLanguageRecorder, tests may cast the window started for CWT_WebMap to TTestMethodForm.
TQuarvoMethodForm* NewLanguageRecorder(QWidget* AOwner) {
    auto* Form = new TLanguageRecorder(AOwner);
    CreatedForms() << Form;
    return Form;
}

// The main window (not shown) over one SQLite database "Site" from a connection file; the map window (158) is a
// recording command window.
class ObjectManagerTest : public QuarvoTest {
protected:
    // The steps build on each other: the window class, the folder and the connection file have to
    // be in place before the main window is constructed, and the commands are registered after it.
    void SetUp() override {
        QuarvoTest::SetUp();
        // The log and the list of created windows are function-local statics that outlive a test,
        // so leftovers of an earlier test are dropped here.
        MethodLog().clear();
        CreatedForms().clear();
        // Registered before RegisterMethodClasses runs below, because a command takes the window
        // class that is known at its registration.
        Classes = std::make_unique<TScopedMethodWindowClasses>(std::initializer_list<const char*>{"TMethWebMap"},
                                                               &NewLanguageRecorder);
        // Stands in for modal dialogs: nothing blocks, the label texts go to Shown, and the answer
        // is OK. Tests then check Shown for an expected message or for being empty.
        ExecModalHandler = [this](QDialog& Dialog) {
            for (QLabel* Label : Dialog.findChildren<QLabel*>())
                if (!Label->text().isEmpty()) Shown << Label->text();
            return mrOk;
        };
        // The connection file is saved into this folder, so the folder has to exist first.
        QDir(Folder.path()).mkpath(QStringLiteral("CONFIG"));
        AddConnectionFile(QStringLiteral("Site"));
        // As at a start, the image module exists before the main window.
        GLOBAL_Images = new TGLOBAL_Images;
        // The argument points the window's configuration at the temporary folder, which is how it
        // comes to know the connection "Site".
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        // Attached before the tests change the trees, so that the changes they make to both models
        // are watched.
        test::AttachModelTester(Window->DatabaseTree()->model());
        test::AttachModelTester(Window->SystemTree()->model());
        QuarvoMethodHandler->RegisterMethodClasses(nullptr);
        // Expands the root, after which Site() can look up the database node.
        Root().TreeViewUI_ExpandNode(false);
    }
    // The window goes first; command windows released with deleteLater are then really freed, and
    // the class registrations are put back last, when no window made from them is left.
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        Classes.reset();
    }

    // The object register's rows written by a test get their project's GUID, as the program writes them: the
    // project queries find a project's objects by it.
    void StampProjectGUIDs() {
        TQClass_Database& Database = *Site().FDatabase;
        TQDOBASDatabase& Connection = Database.Connection();
        // Covers the two project ids that tests write register rows for. The update sets the same
        // value again on rows that already have it, so the method can be called after each batch
        // of inserts.
        for (const char* PrjID : {"PRJ001", "PRJ002"}) {
            const QString GUID = Database.GetProjectGUID(QLatin1String(PrjID));
            // A project that the running test did not create has no GUID, and there is nothing to
            // stamp for it.
            if (GUID.isEmpty()) continue;
            // The GUID and the project id are bound as :W0 and :W1 instead of being put into the
            // text, while the table name comes from the connection, which knows the schema prefix.
            Connection.QDO_ExecuteBound(QDO_SQLText(
                QStringLiteral("UPDATE ") + Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                    QStringLiteral(" SET ProjectGUID = :W0 WHERE PRJ_ID = :W1"),
                {GUID, QLatin1String(PrjID)}));
        }
    }

    // Writes a pair of files: the database itself and the connection settings that refer to it by
    // full path. The name of the .CON file is the name under which the database node is found.
    void AddConnectionFile(const QString& AName) {
        const QString File = Folder.filePath(AName + QStringLiteral(".db"));
        // An empty file is enough, since SQLite takes a file of length zero for an empty database.
        QFile(File).open(QIODevice::WriteOnly);
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase,
                                      QStringLiteral("DriverID=SQLite;Database=") + File);
        Settings->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("CONFIG/") + AName + QStringLiteral(".CON")));
    }
    // The measuring-point type "FIL" of the filters (LOC_FILREG) in the measurement description of "Site".
    void AddFilterType() const {
        // Changes the description held in memory by the open database, so the database must have
        // been opened before this is called.
        auto* Filters =
            Site().FDatabase->MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        Filters->SetDescriptor(QStringLiteral("FIL"));
        Filters->SetLegacyDisplayName(QStringLiteral("Filters"));
        // Assigns the type to the filter register, LOC_FILREG, which is where the tests put their
        // points.
        Filters->SetOptions(quint32(TMesPointRegType::mprt_FilReg));
    }
    TQOMDB_Databases& Root() const { return *Window->DatabaseRoot(); }
    // Looks the node up anew on each call, so the reference follows the tree as it is now. It
    // throws when the node is absent, which lets callers dereference the result without a check.
    TQOMDB_Database& Site() const {
        TQOMDB_Database* Found = Root().FindDatabaseByName(QStringLiteral("Site"));
        if (!Found) throw Exception(QStringLiteral("no node Site"));
        return *Found;
    }
    // The database opened and the projects created through the node, in this order.
    void OpenWithProjects(const QStringList& ANames) {
        // Expanding the closed node is what opens the database; Shown is printed on failure
        // because a refusal would have been reported in a dialog.
        Site().TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Site().DatabaseIsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
        // The ids are numbered from one with three digits, so the first name becomes PRJ001 and
        // the second PRJ002. A failing ASSERT leaves just this helper, not the calling test.
        for (int i = 0; i < ANames.size(); ++i) {
            QString Error;
            ASSERT_TRUE(Site().CreateProject(QStringLiteral("PRJ%1").arg(i + 1, 3, 10, QLatin1Char('0')), ANames[i],
                                             QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, Error))
                << Error.toStdString();
        }
    }
    // Gives the captions in the order of the node's items, which tests compare with the expected
    // order of display.
    QStringList ChildCaptions(const TQ_Quarvo& ANode) const {
        QStringList Result;
        for (TQ_Object* Item : ANode.Items()) Result << static_cast<TQ_Quarvo*>(Item)->UserClassName();
        return Result;
    }
    // Like Site(), throws for an absent project instead of handing out null. Hold the reference no
    // longer than the project node lives: closing the database drops it.
    TQOMDB_Project& Project(const QString& AID) const {
        TQOMDB_Project* Found = Site().SearchProjektKnoten(AID);
        if (!Found) throw Exception(QStringLiteral("no project ") + AID);
        return *Found;
    }
    static QStringList Commands(TQOM_Elementar& ANode) {
        // The node builds its command list in this call, so a changed setting or state shows the
        // next time Commands is asked.
        ANode.GetMethodList();
        QStringList Names;
        // The list stores untyped pointers, hence the cast back to TQ3_Method for the name.
        for (int i = 0; i < ANode.MethodList()->Methods.Count(); ++i)
            Names << static_cast<const TQ3_Method*>(ANode.MethodList()->Methods.At(i))->MethodName;
        return Names;
    }
    // The commands registered again, so that they take the window classes registered since the start.
    static void RebuildCommands() {
        // The old registrations are taken away first; registering on top of them would leave the
        // earlier ones in place.
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    }
    QStringList History() const {
        QStringList Result;
        for (int i = 0; i < QuarvoConfig->ProjectHistoryList.Count(); ++i)
            Result << QuarvoConfig->ProjectHistoryList[i];
        return Result;
    }

    // Declared before Window and therefore destroyed after it, so the database and configuration
    // files outlast their user.
    QTemporaryDir Folder;
    // Label texts of the dialogs raised since the start of the test, or since the test last
    // cleared it.
    QStringList Shown;
    // Holds the test's class for the map window; releasing it gives the name back its former
    // class.
    std::unique_ptr<TScopedMethodWindowClasses> Classes;
    std::unique_ptr<TQuarvoOM> Window;
};

// Code 65 of the main window: the database that the project converter of another instance names is closed.
TEST_F(ObjectManagerTest, TheConvertersHandOverClosesTheDatabaseNodeOfThatName) {
    constexpr WPARAM CloseProjectConvertDB = 65;
    // Reads the value by which the two programs hand over. The default "?" separates a value that
    // is absent from one that was emptied.
    const auto Handed = [] {
        return UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ProjectConvertDB"),
                                 QStringLiteral("?"));
    };
    OpenWithProjects({QStringLiteral("Harbour")});
    // A name that belongs to no node and an empty name: the database stays open in both cases, yet
    // the value is emptied, so a request is used up even when it matches nothing.
    for (const char* Other : {"Elsewhere", ""}) {
        UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ProjectConvertDB"),
                           QLatin1String(Other));
        PostMessage(Window.get(), MQ3_Message, CloseProjectConvertDB, 0);
        // Several rounds, because handling one posted message may post others.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_TRUE(Site().DatabaseIsOpen()) << Other;
        EXPECT_EQ(Handed(), QString()) << Other;
    }
    // Written in capitals although the node is called "Site": the comparison ignores case.
    UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ProjectConvertDB"), QStringLiteral("SITE"));
    PostMessage(Window.get(), MQ3_Message, CloseProjectConvertDB, 0);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(Site().DatabaseIsOpen());
    EXPECT_EQ(Site().Count(), 0);
    EXPECT_EQ(Handed(), QString());
}

// Code 81 of the main window: the database of the node selected in the database tree is closed, also from a node
// below it; without a selected node nothing happens.
TEST_F(ObjectManagerTest, Code81ClosesTheDatabaseOfTheSelectedNode) {
    constexpr WPARAM CloseCurrentDatabase = 81;
    OpenWithProjects({QStringLiteral("Harbour")});
    ASSERT_GT(Site().Count(), 0);
    // The project node serves as a node below the database. The pointer is not used after the
    // message, because closing the database drops this node.
    auto* Project = dynamic_cast<TQOM_Elementar*>(Site().At(0));
    ASSERT_NE(Project, nullptr);
    // The handler takes the database from the selection in the tree, so the selection has to be
    // made before the message is handled.
    Project->TreeViewUI_SelectNode();
    PostMessage(Window.get(), MQ3_Message, CloseCurrentDatabase, 0);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(Site().DatabaseIsOpen());
    EXPECT_EQ(Site().Count(), 0);
}

// Goes through open, close and open again, then through opening with the project list switched
// off. The image index is read at each stage as the visible sign of the database's state.
TEST_F(ObjectManagerTest, AnOpenedDatabaseShowsItsProjectsInListOrderAndClosingDropsThem) {
    EXPECT_EQ(Site().GetImageIndex(), 563) << "a valid configured database, closed";
    OpenWithProjects({QStringLiteral("Harbour"), QStringLiteral("Bridge"), QStringLiteral("Canal")});
    EXPECT_EQ(Site().GetImageIndex(), 567);
    Site().Close();
    EXPECT_FALSE(Site().DatabaseIsOpen());
    EXPECT_EQ(Site().Count(), 0);
    EXPECT_EQ(Site().GetImageIndex(), 563);
    // Closing drops the nodes and also takes the project out of the application's list of open
    // databases.
    EXPECT_TRUE(QuarvoApplication->Databases()->FindProject(QStringLiteral("Site"), QStringLiteral("PRJ001")) ==
                nullptr);

    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    // The expected order is taken from the database's own project list, so the test checks that
    // the tree follows the list and does not fix an order itself.
    QStringList Listed;
    const TQClass_ProjectList& List = *Site().FDatabase->ProjectList();
    for (int i = 0; i < List.Count(); ++i) Listed << List.Project(i)->PrjName();
    EXPECT_EQ(Listed.size(), 3);
    EXPECT_EQ(ChildCaptions(Site()), Listed);
    EXPECT_EQ(Project(QStringLiteral("PRJ002")).GetImageIndex(), 99);
    EXPECT_FALSE(Project(QStringLiteral("PRJ002")).IsOpen()) << "listing opens no project";

    // The per-user switch hides the list; ProjektNeeded then adds just the asked project.
    Site().Close();
    // Written while the database is closed, so that the next expansion finds the new value.
    UserRegWriteBool(QStringLiteral("Database"), QStringLiteral("Site"), QStringLiteral("ShowProjectList"), false);
    Site().TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Site().Count(), 0);
    // Answers the node of the project, adding and opening it if the list does not show it.
    TQOMDB_Project* Needed = Site().ProjektNeeded(QStringLiteral("PRJ003"));
    ASSERT_NE(Needed, nullptr);
    // The other two projects stay hidden; the request brought in one node, not the whole list.
    EXPECT_EQ(ChildCaptions(Site()), QStringList({QStringLiteral("Canal")}));
    EXPECT_TRUE(Needed->IsOpen());
    // The unknown id has to end in an exception that names it; reaching the line after the call is
    // itself a failure.
    try {
        Site().ProjektNeeded(QStringLiteral("NONE01"));
        ADD_FAILURE() << "an unknown project must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(2466, {QStringLiteral("NONE01")}));
    }
}

TEST_F(ObjectManagerTest, ProjectsAreCreatedAndChangedThroughTheDatabaseNodeAndRefusedValuesAnswerFalse) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    // Creating a project through the node also selects and expands its new node, without any
    // further call.
    EXPECT_TRUE(Harbour.TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(Harbour.IsOpen()) << "the new node was expanded";

    QString Error;
    // The blank in the id makes it invalid. A refusal is answered with false and a text in Error,
    // and the tree keeps its single project.
    EXPECT_FALSE(Site().CreateProject(QStringLiteral("a b"), QStringLiteral("Dock"), QStringLiteral("Ann"), {}, {}, {},
                                      {}, {}, {}, {}, {}, Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_EQ(Site().Count(), 1);

    // ModifyProject wants the open project object, not the tree node, so it is fetched from the
    // application's databases.
    TQClass_DatabaseProject* Open =
        QuarvoApplication->Databases()->FindProject(QStringLiteral("Site"), QStringLiteral("PRJ001"));
    ASSERT_NE(Open, nullptr);
    // Emptied so that the next check proves a new message and does not see the one from the
    // refused creation.
    Error.clear();
    // A name made of a blank alone is refused in the same way.
    EXPECT_FALSE(
        Site().ModifyProject(*Open, QStringLiteral(" "), QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, Error));
    EXPECT_FALSE(Error.isEmpty());
    ASSERT_TRUE(Site().ModifyProject(*Open, QStringLiteral("Port"), QStringLiteral("Bea"), {}, {}, {}, {}, {}, {}, {},
                                     {}, Error))
        << Error.toStdString();
    // The new name has to arrive in three places: the node's caption, the text of its tree item
    // and the parameters in the project list, where the author is checked as well.
    EXPECT_EQ(Harbour.UserClassName(), QStringLiteral("Port"));
    EXPECT_EQ(static_cast<TQuarvoTreeNode*>(Harbour.TreeViewUI_TreeNode())->Texts(0), QStringLiteral("Port"));
    EXPECT_EQ(Site().FDatabase->ProjectList()->FindProjectParams(QStringLiteral("PRJ001"))->PrjAuthor(),
              QStringLiteral("Bea"));
}

TEST_F(ObjectManagerTest, AClosedProjectOffersToOpenAndEditItAndAnOpenOneToCloseAndPublishIt) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    // The list is taken while the project is open. The command number 2319, which the closed
    // project offers first further down, must be absent here.
    const QStringList OpenCommands = Commands(Harbour);
    EXPECT_TRUE(OpenCommands.contains(GetText(2320)));
    EXPECT_TRUE(OpenCommands.contains(GetText(2277)));
    EXPECT_FALSE(OpenCommands.contains(GetText(2319)));

    Harbour.Close();
    EXPECT_FALSE(Harbour.IsOpen());
    // The order counts as well as the content. Copying and deleting depend on what the database
    // allows, so those two entries are added under the same conditions as in the program.
    QStringList Expected({GetText(2319), GetText(3295)});
    if (Site().FDatabase->INFO_StateAllowCopyProject()) Expected << GetText(2358);
    if (Site().FDatabase->INFO_AllowProjectDelete()) Expected << GetText(2321);
    EXPECT_EQ(Commands(Harbour), Expected);

    // A read-only project is never offered for deletion.
    Harbour.ProjectParams()->SetPrjOptions(Harbour.ProjectParams()->PrjOptions() | PrjOpt_IsReadOnly);
    // The commands are built again after the option was set. The other option bits were kept by
    // the OR above, so the difference comes from the read-only bit alone.
    EXPECT_FALSE(Commands(Harbour).contains(GetText(2321)));
}

TEST_F(ObjectManagerTest, OpeningSixProjectsKeepsTheFiveNewestInTheHistoryAndTheFileMenuReopensThem) {
    // Six projects, one more than the history keeps.
    QStringList Names;
    for (int i = 1; i <= 6; ++i) Names << QStringLiteral("P%1").arg(i);
    OpenWithProjects(Names);
    QStringList Expected;
    // Newest first: P6, P5, P4, P3, P2. P1, opened first, has dropped out. An entry consists of a
    // leading number, the database, the project id and the name, as in 1,Site,PRJ006,P6.
    for (int i = 6; i >= 2; --i) Expected << QStringLiteral("1,Site,PRJ00%1,P%1").arg(i);
    EXPECT_EQ(History(), Expected);

    // An entry already listed moves to the top; nothing else goes.
    Project(QStringLiteral("PRJ004")).Close();
    // Opening is what puts a project into the history, so PRJ004 is closed first and then opened
    // again.
    Project(QStringLiteral("PRJ004")).TreeViewUI_ExpandNode(false);
    EXPECT_EQ(History().value(0), QStringLiteral("1,Site,PRJ004,P4"));
    EXPECT_EQ(History().size(), 5);

    // The menu is asked for after the history has changed, and its entries are expected in the new
    // order.
    QMenu* Menu = Window->QOM_FileMenuPopup();
    QStringList Items;
    // Object name and text are joined for the comparison. The entry CmdFileHist1 with the text "1
    // -  P4" thus reads CmdFileHist11 -  P4; the break after the history has no text.
    for (::QAction* Item : Menu->actions())
        if (Item->objectName().startsWith(QStringLiteral("CmdFileHist"))) Items << Item->objectName() + Item->text();
    EXPECT_EQ(Items, QStringList({"CmdFileHist11 -  P4", "CmdFileHist22 -  P6", "CmdFileHist33 -  P5",
                                  "CmdFileHist44 -  P3", "CmdFileHist55 -  P2", "CmdFileHistBreak"}));

    // With the database closed, the click has to open both the database and the project.
    Site().Close();
    // The number counts from 1. The history now reads P4, P6, P5, P3, P2, so 3 stands for P5,
    // which is PRJ005.
    Window->FileMenuHistClick(3);
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Site().DatabaseIsOpen());
    EXPECT_TRUE(Project(QStringLiteral("PRJ005")).IsOpen());
    EXPECT_TRUE(Project(QStringLiteral("PRJ005")).TreeViewUI_NodeIsSelected());
    // Both containers were expanded: the objects node shows its queries; the measuring-points node, without any
    // measuring-point query here, lost its expand button on the expansion.
    TQOMDB_Project& Reopened = Project(QStringLiteral("PRJ005"));
    // The two container nodes are looked at through their tree items, since the expansion is a
    // property of the item in the view.
    const auto* Objects = static_cast<TQuarvoTreeNode*>(Reopened.GetLocationsNode()->TreeViewUI_TreeNode());
    const auto* MesPoints = static_cast<TQuarvoTreeNode*>(Reopened.GetMesPointsNode()->TreeViewUI_TreeNode());
    EXPECT_TRUE(Objects->Expanded());
    EXPECT_GT(Objects->Count(), 0);
    EXPECT_TRUE(MesPoints->Expanded() || !MesPoints->HasChildrenMark());
}

TEST_F(ObjectManagerTest, AHistoryEntryWhoseDatabaseOrProjectIsMissingIsReported) {
    // The entries are put in by hand, because opening a project could not produce one whose
    // database or project does not exist.
    QuarvoConfig->ProjectHistoryList.Add(QStringLiteral("1,Gone,PRJ001,Harbour"));
    // The project name may itself hold commas: the first three separate the fields and the rest
    // belongs to the name, as the message below shows.
    QuarvoConfig->ProjectHistoryList.Add(QStringLiteral("1,Site,NONE01,Lost, with comma"));
    // The first entry fails at the database, which the message names; the second fails at the
    // project and is reported by its name, not its id.
    Window->FileMenuHistClick(1);
    EXPECT_EQ(Shown, QStringList(GetTextFmt(2354, {QStringLiteral("Gone")})));
    Shown.clear();
    Window->FileMenuHistClick(2);
    EXPECT_EQ(Shown, QStringList(GetTextFmt(2356, {QStringLiteral("Lost, with comma")})));
}

TEST_F(ObjectManagerTest, DeletingFromTheHistoryRemovesOnlyTheEntryOfThatDatabase) {
    OpenWithProjects({QStringLiteral("Harbour")});
    // Opening the project has already made an entry of its own; the list is set up anew with known
    // content.
    QuarvoConfig->ProjectHistoryList.Clear();
    for (const char* Entry : {"1,Other,PRJ001,Harbour", "1,Site,PRJ001,Harbour", "1,Site,PRJ001,Twice"})
        QuarvoConfig->ProjectHistoryList.Add(QString::fromLatin1(Entry));
    // Database and project id must both match, and one call takes one entry: the entry of the
    // other database stays, and so does the second one of this project.
    Project(QStringLiteral("PRJ001")).DeleteFromHistory();
    EXPECT_EQ(History(), QStringList({"1,Other,PRJ001,Harbour", "1,Site,PRJ001,Twice"}));

    // Deleting the project itself takes its node and the one entry of this database.
    Site().DeleteProject(&Project(QStringLiteral("PRJ001")));
    // The deletion used up the remaining entry of "Site", so just the other database's entry is
    // left, although it has the same project id.
    EXPECT_EQ(History(), QStringList({"1,Other,PRJ001,Harbour"}));
    EXPECT_EQ(Site().SearchProjektKnoten(QStringLiteral("PRJ001")), nullptr);
    // After its project is gone, the selection falls back to the database node.
    EXPECT_TRUE(Site().TreeViewUI_NodeIsSelected());
    EXPECT_EQ(Site().FDatabase->ProjectList()->FindProjectParams(QStringLiteral("PRJ001")), nullptr);
}

TEST_F(ObjectManagerTest, TheCommandListShowsTheIconEntriesAndThePopupShowsPopupEntriesFirst) {
    // Selecting the node is what fills the command list that is read next.
    Site().TreeViewUI_SelectNode();
    QListWidget* List = Window->MethodList();
    QStringList Listed;
    for (int i = 0; i < List->count(); ++i) Listed << List->item(i)->text();
    // A closed file database is opened or published.
    EXPECT_EQ(Listed, QStringList({GetText(2325), GetText(2277)}));

    // The object names carry the positions: DBPopup0 is the popup entry, DBPopup999 the separator
    // without text, and DBPopup1 and DBPopup2 repeat the two entries of the command list in their
    // order.
    QStringList Popup;
    for (::QAction* Item : Window->TreePopupMenu(Window->DatabaseTree())->actions())
        Popup << Item->objectName() + QLatin1Char('=') + Item->text();
    EXPECT_EQ(Popup, QStringList({QStringLiteral("DBPopup0=") + GetText(2416) + QStringLiteral("..."),
                                  QStringLiteral("DBPopup999="), QStringLiteral("DBPopup1=") + GetText(2325),
                                  QStringLiteral("DBPopup2=") + GetText(2277)}));
}

// A command whose window class is not built is offered disabled, with text 2469 as its hint; a command with a
// class (here a test class for opening the database, and the database view window) stays enabled without hint.
// "Publish and export" stands for a command without class: its class is taken away for the test.
TEST_F(ObjectManagerTest, CommandsWithoutWindowClassAreShownDisabledWithTheirHint) {
    // The guards restore the former window classes when the test ends, on a failed ASSERT too.
    const TScopedMethodWindowClasses Open({"TFunc_OpenDatabase"}, &NewTestMethodForm);
    // An empty factory registered under a name makes that command one without a window class.
    const TScopedMethodWindowClasses Unbuilt({"TMeth_Publication", "TMeth_ObjectTypeUpdatesDB"}, TQ3MethodClass());
    // Needed because the commands registered in SetUp still hold the classes known at that time.
    RebuildCommands();
    Site().TreeViewUI_SelectNode();
    QStringList Listed;
    const QListWidget* List = Window->MethodList();
    // Writes each entry as text, on or off, and hint in brackets, so that one comparison covers
    // all three.
    for (int i = 0; i < List->count(); ++i)
        Listed << QStringLiteral("%1 %2 [%3]")
                      .arg(List->item(i)->text(), List->item(i)->flags().testFlag(Qt::ItemIsEnabled) ? "on" : "off",
                           List->item(i)->toolTip());
    const QString Publication = GetTextFmt(2469, {int(TMethodIdent::CWT_Publication)});
    EXPECT_EQ(Listed, QStringList({GetText(2325) + QStringLiteral(" on []"),
                                   GetText(2277) + QStringLiteral(" off [") + Publication + QLatin1Char(']')}));

    QStringList Popup;
    // For an enabled entry the hint is left out of the comparison: QAction answers its own text as
    // tool tip when none was set, which would look like a hint here.
    for (const ::QAction* Item : Window->TreePopupMenu(Window->DatabaseTree())->actions())
        if (!Item->isSeparator())
            Popup << QStringLiteral("%1 %2 [%3]")
                         .arg(Item->text(), Item->isEnabled() ? "on" : "off",
                              Item->isEnabled() ? QString() : Item->toolTip());
    EXPECT_EQ(Popup, QStringList({GetText(2416) + QStringLiteral("... on []"),
                                  GetText(2325) + QStringLiteral(" on []"),
                                  GetText(2277) + QStringLiteral(" off [") + Publication + QLatin1Char(']')}));
}

// A command without window class started by the command message or by "-em" (the text stored for the running
// program) reports text 2469 in the status bar; a built command reports nothing.
TEST_F(ObjectManagerTest, StartingACommandWithoutWindowClassReportsItInTheStatusBar) {
    const TScopedMethodWindowClasses Open({"TFunc_OpenDatabase"}, &NewTestMethodForm);
    const TScopedMethodWindowClasses Unbuilt({"TMeth_Publication", "TMeth_ObjectTypeUpdatesDB"}, TQ3MethodClass());
    RebuildCommands();
    Site().TreeViewUI_SelectNode();
    // Posted messages are handled here, with a few rounds for messages that follow from the first
    // one.
    const auto Process = [] {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    };
    const auto Reported = [this] { return Window->statusBar()->currentMessage(); };
    const int Publication = int(TMethodIdent::CWT_Publication);
    const int Properties = int(TMethodIdent::CWT_ObjectTypeUpdatesDB);

    // every start builds the command list again, also one through the command message that opens nothing
    Window->MethodList()->addItem(QStringLiteral("stale"));
    // The command travels as the second message argument. Nothing opens, yet the list has to be
    // rebuilt, which the vanished "stale" entry shows.
    PostMessage(Window.get(), MQ3_Message, MQ3_StartMethod, Publication);
    Process();
    EXPECT_EQ(Reported(), GetTextFmt(2469, {Publication})) << "the command message";
    EXPECT_TRUE(Window->MethodList()->findItems(QStringLiteral("stale"), Qt::MatchExactly).isEmpty());

    // The second way to start a command: a text with the command number and its parameters is
    // stored first, and a message without arguments tells the window to read it.
    UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ExecuteMethod"),
                       QString::number(Properties) + QStringLiteral(",[Params]"));
    PostMessage(Window.get(), MQ3_Message, MQ3_ExecuteMethod, 0);
    Process();
    EXPECT_EQ(Reported(), GetTextFmt(2469, {Properties})) << "-em";

    // Neither way may create a window or raise a dialog; the status bar is the one place for the
    // report.
    EXPECT_TRUE(CreatedForms().isEmpty());
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();

    // Without this the message of the refused command would still stand there, and the check for
    // an empty status bar further down would mean nothing.
    Window->statusBar()->clearMessage();
    Window->MethodList()->addItem(QStringLiteral("stale"));
    PostMessage(Window.get(), MQ3_Message, MQ3_StartMethod, int(TMethodIdent::CWT_OpenDatabase));
    Process();
    // The counterpart: a command with a class makes exactly one window, leaves the status bar
    // empty and still rebuilds the list.
    EXPECT_EQ(CreatedForms().size(), 1) << "the built command runs";
    EXPECT_EQ(Reported(), QString());
    EXPECT_TRUE(Window->MethodList()->findItems(QStringLiteral("stale"), Qt::MatchExactly).isEmpty());
}

// Every node of both trees, every command of their command lists and every button of the window shows a picture of
// the icon theme, none a numbered placeholder.
TEST_F(ObjectManagerTest, TheTreesTheCommandListsAndTheButtonsShowIconsOfTheTheme) {
    OpenWithProjects({QStringLiteral("Harbour")});
    Project(QStringLiteral("PRJ001")).TreeViewUI_ExpandNode(false);
    Window->SystemRoot()->TreeViewUI_ExpandNode(false);
    // Collects a readable line per offender, so that a failure names all the places at once
    // instead of stopping at the first.
    QStringList Placeholders;
    int Nodes = 0;
    int Commands = 0;
    auto* Pages = Window->findChild<QTabWidget*>(QStringLiteral("MainPageControl"));
    ASSERT_NE(Pages, nullptr);
    for (TQuarvoTreeView* Tree : {Window->DatabaseTree(), Window->SystemTree()}) {
        // The page is turned to the tree under test, so that the command list belongs to the tree
        // whose nodes are selected.
        Pages->setCurrentIndex(Tree == Window->SystemTree() ? 1 : 0);
        // The nodes are gathered before the first one is selected, so the model is not being
        // walked while the selection changes.
        std::vector<TQuarvoTreeNode*> All;
        Tree->NodeModel()->ForEach([&](TQuarvoTreeNode* It) { All.push_back(It); });
        for (TQuarvoTreeNode* It : All) {
            ++Nodes;
            const QString Node = It->Texts(0);
            // An icon taken from a theme carries a name, a drawn placeholder has none. Nodes with
            // a negative image index show no picture and are passed over.
            if (ItemImageIndex(It) >= 0 && Tree->NodeIcon(It).name().isEmpty())
                Placeholders << QStringLiteral("node %1 (image %2)").arg(Node).arg(ItemImageIndex(It));
            // Selecting the node fills the command list with its commands, whose icons are looked
            // at next.
            Tree->SetCurrentNode(It);
            QListWidget* List = Window->MethodList();
            for (int i = 0; i < List->count(); ++i, ++Commands)
                if (List->item(i)->icon().name().isEmpty())
                    Placeholders << QStringLiteral("command %1 of %2").arg(List->item(i)->text(), Node);
        }
    }
    // Lower bounds for the counts, so that empty trees or command lists cannot let the test pass.
    EXPECT_GT(Nodes, 5);
    EXPECT_GT(Commands, 5);
    // Buttons without a picture are fine; one that has a picture must have it from the theme.
    for (const QAbstractButton* Button : Window->findChildren<QAbstractButton*>())
        if (!Button->icon().isNull() && Button->icon().name().isEmpty())
            Placeholders << QStringLiteral("button ") + Button->objectName();
    EXPECT_EQ(Placeholders, QStringList());
}

// A node whose command list holds one icon entry and one popup entry with a two-line name.
class TTwoLineNode : public TQOM_Elementar {
    QUARVO_CLASS(TTwoLineNode, TQOM_Elementar)
public:
    // The inherited call comes first and sets up the list to which the two entries are then added.
    void GetMethodList() override {
        inherited::GetMethodList();
        // Added before the popup entry although the menu is expected to show it after that one:
        // the menu orders by kind, not by the order of adding.
        AddIconMethod(TMethodIdent::CWT_WebMap, 3, 2325, -1, -1);
        AddPopupMethod(TMethodIdent::CWT_DBPropertys, QStringLiteral("Display\noptions"));
    }
};
QUARVO_CLASS_IMPL(TTwoLineNode)

TEST_F(ObjectManagerTest, APopupEntryWithATwoLineNameShowsOnOneLine) {
    // The test owns this node and the tree item merely refers to it, so the item has to leave the
    // tree before the node is freed at the end of the test.
    auto Node = CreateRuntime<TTwoLineNode>();
    auto* Item = test::AddNode(Window->DatabaseTree()->TopLevelNode(0), QStringLiteral("two"));
    SetItemData(Item, Node.get());
    Window->DatabaseTree()->SetCurrentNode(Item);
    QStringList Popup;
    for (::QAction* Action : Window->TreePopupMenu(Window->DatabaseTree())->actions()) Popup << Action->text();
    // The line break in the name has become a blank. The empty text between the entries is the
    // separator.
    EXPECT_EQ(Popup, QStringList({QStringLiteral("Display options"), QString(), GetText(2325)}));
    // Takes the item out while Node is still alive; otherwise the tree would keep a pointer to a
    // freed node.
    Window->DatabaseTree()->NodeModel()->Remove(Item);
}

TEST_F(ObjectManagerTest, RightClickingAnUnselectedNodeSelectsItAndOpensItsMenuOnce) {
    TQuarvoTreeView* Tree = Window->DatabaseTree();
    // The window is not shown, so the tree is given a size here for its node rectangles to lie in.
    Tree->resize(300, 300);
    // Another node is selected first, so that the selection of "Site" below can be traced to the
    // click.
    Root().TreeViewUI_SelectNode();
    QMenu* Menu = Window->TreePopupMenu(Tree);
    // Counts the openings of the menu. The test is after exactly one per click, although the click
    // also changes the selection.
    QSignalSpy Opened(Menu, &QMenu::aboutToShow);
    auto* Item = static_cast<TQuarvoTreeNode*>(Site().TreeViewUI_TreeNode());
    ASSERT_NE(Item, nullptr);
    const QPoint Point = Tree->NodeRect(Item).center();
    // Makes sure that the point really hits the node before the click is judged.
    ASSERT_EQ(Tree->NodeAt(Point), Item);
    EXPECT_TRUE(Window->QOM_TreeViewOnMouseDown(Tree, Point));
    EXPECT_TRUE(Site().TreeViewUI_NodeIsSelected());
    EXPECT_EQ(Opened.size(), 1);
    // The menu is closed between the clicks so that the second one can open it again.
    Menu->hide();
    EXPECT_TRUE(Window->QOM_TreeViewOnMouseDown(Tree, Point)) << "the selected node";
    EXPECT_EQ(Opened.size(), 2);
    Menu->hide();
}

TEST_F(ObjectManagerTest, ALanguageSwitchReachesTheCommandWindowsInOrderAndRenamesTheTrees) {
    Root().TreeViewUI_SelectNode();
    // A command window has to be open, because it is the receiver of the broadcasts that are
    // checked later.
    ASSERT_NE(
        Window->QOM_StartMethod(TMethodIdent::CWT_WebMap, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr),
        nullptr);
    // Starting the window has written its own steps into the log; they are dropped here.
    MethodLog().clear();
    QMenu* Menu = Window->QOM_FileMenuPopup();
    ::QAction* German = Menu->findChild<::QAction*>(QStringLiteral("CmdFileLanguage1"));
    ASSERT_NE(German, nullptr);
    auto* RootItem = static_cast<TQuarvoTreeNode*>(Root().TreeViewUI_TreeNode());
    // A caption that no language has, so a tree that was not renamed gives itself away.
    RootItem->SetTexts(0, QStringLiteral("stale"));
    TQuarvoTreeNode* SystemItem = Window->SystemTree()->TopLevelNode(0);
    ASSERT_NE(SystemItem, nullptr);
    SystemItem->SetTexts(0, QStringLiteral("stale"));
    // the palettes are filled again in the new language
    std::vector<TSystemLibraryHook> Refilled;
    // Replaces the three library hooks with ones that note their call and check that the new
    // language is already in force when the palettes are filled.
    for (TSystemLibraryHook Hook : {TSystemLibraryHook::slh_CreateDefaultColorPalette,
                                    TSystemLibraryHook::slh_CreateDefaultPenStyles,
                                    TSystemLibraryHook::slh_CreateDefaultBrushStyles})
        SystemLibraryHooks()[Hook] = [&Refilled, Hook] {
            EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_german);
            Refilled.push_back(Hook);
        };
    German->trigger();
    // The hooks have to run once each and in this order, not merely all have run.
    EXPECT_EQ(Refilled, (std::vector<TSystemLibraryHook>{TSystemLibraryHook::slh_CreateDefaultColorPalette,
                                                         TSystemLibraryHook::slh_CreateDefaultPenStyles,
                                                         TSystemLibraryHook::slh_CreateDefaultBrushStyles}));
    // The window also logs other protocol steps; the filter leaves the three words of the language
    // switch.
    EXPECT_EQ(MethodLog().filter(QRegularExpression(QStringLiteral("^(Before|After|Changed)$"))),
              QStringList({"Before", "After", "Changed"}));
    // The choice is stored for the user as well as applied, so a later start can find it.
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("UserLId"), 0), 7);
    EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_german);
    EXPECT_EQ(RootItem->Texts(0), GetText(2424));
    EXPECT_EQ(SystemItem->Texts(0), Window->SystemRoot()->UserClassName());
    EXPECT_FALSE(SystemItem->Texts(0).isEmpty());
}

TEST_F(ObjectManagerTest, ARefusingCommandWindowKeepsTheProgramOpenAndANormalCloseWritesTheSettings) {
    Root().TreeViewUI_SelectNode();
    // The cast holds because the fixture registered the recorder's factory for this command.
    auto* Form = static_cast<TTestMethodForm*>(
        Window->QOM_StartMethod(TMethodIdent::CWT_WebMap, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr));
    ASSERT_NE(Form, nullptr);
    Form->RefuseDestroy = true;
    // The main window asks itself to bring the refusing window to the front (code 2 with its command).
    struct TMQ3Filter : QObject {
        // The filter returns true for the command message, so the window does not act on it and
        // the test sees what was posted and nothing that follows from it.
        QList<QPair<WPARAM, LPARAM>> Received;
        bool eventFilter(QObject*, QEvent* E) override {
            if (E->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"))) {
                auto* M = static_cast<QuarvoMessageEvent*>(E);
                Received.append({M->WParam, M->LParam});
                return true;
            }
            return false;
        }
    } Filter;
    // Delivers what is still waiting from the start of the command, before the filter is
    // installed. The record then holds nothing but the message of the refused close.
    QCoreApplication::sendPostedEvents(Window.get());
    Window->installEventFilter(&Filter);
    // The window has to refuse to close as long as one command window will not go, and that
    // command window must still be registered afterwards.
    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(ScreenMethodForms().contains(Form));
    QCoreApplication::sendPostedEvents(Window.get());
    // Handling returns to normal, and the window no longer refers to the local filter object.
    Window->removeEventFilter(&Filter);
    EXPECT_EQ(Filter.Received, (QList<QPair<WPARAM, LPARAM>>{{2, LPARAM(TMethodIdent::CWT_WebMap)}}));

    Form->RefuseDestroy = false;
    // From here the second close is prepared: the command window agrees, start-up counts as
    // finished, and the lists get entries that must turn up in the stored settings.
    StartUpFinished = true;
    QuarvoConfig->ProjectHistoryList.Add(QStringLiteral("1,Site,PRJ001,Harbour"));
    QuarvoConfig->LayoutTypesList.Add(QStringLiteral("Log=A4"));
    // The mask types that the start reads; one without "=" is a name with an empty value.
    QuarvoConfig->MaskTypesList.Add(QStringLiteral("BORE=Standard"));
    QuarvoConfig->MaskTypesList.Add(QStringLiteral("WELL"));
    EXPECT_TRUE(Window->close());
    TStringList MaskTypes;
    UserRegReadSectionValues(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("Masktypes"), MaskTypes);
    // "WELL" comes back as "WELL=", because the settings keep pairs of name and value.
    EXPECT_EQ(MaskTypes.ToQStringList(), QStringList({"BORE=Standard", "WELL="}));
    EXPECT_EQ(UserRegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutTypes"),
                                QStringLiteral("Log"), QString()),
              QStringLiteral("A4"));
    const QString MainKey = QStringLiteral("ChildWindows\\QUARVOMAIN");
    // The default -1 cannot be a stored width, so a result of zero or more proves that the value
    // was written.
    EXPECT_GE(UserRegReadInteger(MainKey, QString(), QStringLiteral("ObjectsWidth"), -1), 0);
    // The placement is kept per monitor layout, in a section headed by the layout's key, so the
    // test looks for that heading and not for coordinates.
    EXPECT_TRUE(UserRegReadString(MainKey, QString(), QStringLiteral("PositionProfile"), QString())
                    .contains(QLatin1Char('[') + GetMonitorLayoutKey() + QLatin1Char(']')));
    // The stored window handle is set to 0 when the program goes; the default -1 shows that the 0
    // was really stored.
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), -1), 0);
    EXPECT_EQ(UserRegReadString(MainKey, QStringLiteral("ProjectHistory"), QStringLiteral("H0"), QString()),
              QStringLiteral("1,Site,PRJ001,Harbour"));
}

TEST_F(ObjectManagerTest, AutomationCallersReachAProjectThroughTheDatabaseTree) {
    OpenWithProjects({QStringLiteral("Harbour")});
    // The project is closed and the database node selected, so that opening and selecting are both
    // left to the calls under test.
    Project(QStringLiteral("PRJ001")).Close();
    Site().TreeViewUI_SelectNode();
    // The database name is given in lower case: callers need not match the node's spelling.
    TQClass_DatabaseProject* Opened = Root().OpenPrjStringParams(QStringLiteral("site"), QStringLiteral("PRJ001"));
    ASSERT_NE(Opened, nullptr);
    EXPECT_EQ(Opened->ProjectName(), QStringLiteral("Harbour"));
    EXPECT_EQ(Root().SearchProjektKnoten(QStringLiteral("PRJ001")), &Project(QStringLiteral("PRJ001")));

    // The text has the form of an INI section. Just the object id is left open, for a known and an
    // unknown project.
    const QString Params = QStringLiteral("[Params]\r\nDatabase=Site\r\nParentNode=Project\r\nObjectID=%1\r\n");
    EXPECT_EQ(Root().COM_SelectObject(Params.arg(QStringLiteral("PRJ001"))), &Project(QStringLiteral("PRJ001")));
    EXPECT_TRUE(Project(QStringLiteral("PRJ001")).TreeViewUI_NodeIsSelected());
    // A node below the project belongs to the project, not to the database's own level.
    auto* Below = Project(QStringLiteral("PRJ001")).AddClassToCollection<TQOM_Elementar>();
    EXPECT_EQ(Below->GetProjekt(), Opened);
    EXPECT_FALSE(Below->IsChildOfDatabase());
    EXPECT_TRUE(Site().IsChildOfDatabase());

    // The code is a global that keeps its last value, so it is cleared before the call that should
    // set it.
    AutomationErrorCode = 0;
    try {
        Root().COM_SelectObject(Params.arg(QStringLiteral("NONE01")));
        ADD_FAILURE() << "an unknown project must raise";
    } catch (const EQuarvoError& E) {
        // The caller gets the cause twice: as a message with the id and as the code 6.
        EXPECT_EQ(E.Message, GetTextFmt(2466, {QStringLiteral("NONE01")}));
        EXPECT_EQ(AutomationErrorCode, 6);
    }
    try {
        // An unknown database is reported with a message of its own that names the database, not
        // the project.
        Root().OpenPrjStringParams(QStringLiteral("Gone"), QStringLiteral("PRJ001"));
        ADD_FAILURE() << "an unknown database must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(2465, {QStringLiteral("Gone")}));
    }
}

TEST_F(ObjectManagerTest, TheInfoMenuStartsTheCommandLogOnConfirmationAndShowsItWhenItStops) {
    EXPECT_EQ(Window->QOM_InfoMenuPopup()->findChild<::QAction*>(QStringLiteral("CmdInfoSQL"))->text(),
              GetText(3076) + QStringLiteral("..."));
    // With the answer No the click must leave the logger uncreated.
    ExecModalHandler = [](QDialog&) { return mrNo; };
    Window->InfoMenuLogClick();
    EXPECT_EQ(QDOLogger, nullptr);
    // The same click with Yes creates it; that the global pointer is set is the sign of a running
    // log, and the menu text changes with it.
    ExecModalHandler = [](QDialog&) { return mrYes; };
    Window->InfoMenuLogClick();
    ASSERT_NE(QDOLogger, nullptr);
    // A line of known content, to be found again in what is shown at the end.
    QDOLogger->Add(QStringLiteral("SELECT 1"));
    EXPECT_EQ(Window->QOM_InfoMenuPopup()->findChild<::QAction*>(QStringLiteral("CmdInfoSQL"))->text(),
              GetText(3077) + QStringLiteral("..."));

    QStringList Protocol;
    QString Caption;
    // Takes the place of the window that would show the log, and keeps its lines and caption.
    QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString& ACaption, const QString&) {
        for (int i = 0; i < ALines.Count(); ++i) Protocol << ALines[i];
        Caption = ACaption;
    };
    // With a log running, the click stops it, frees the logger and hands over the lines.
    Window->InfoMenuLogClick();
    EXPECT_EQ(QDOLogger, nullptr);
    EXPECT_EQ(Caption, GetText(6634));
    EXPECT_TRUE(Protocol.contains(QStringLiteral("SELECT 1"))) << Protocol.join(QLatin1Char('|')).toStdString();

    // Closing the main window stops a running log without showing it.
    Window->InfoMenuLogClick();
    ASSERT_NE(QDOLogger, nullptr);
    // Emptied, so that an empty list after closing means that nothing was shown.
    Protocol.clear();
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(QDOLogger, nullptr);
    EXPECT_TRUE(Protocol.isEmpty());
}

TEST_F(ObjectManagerTest, ACommandWindowThatMayNotLeaveItsNodeKeepsThePageAndTheUnitSystem) {
    Root().TreeViewUI_SelectNode();
    auto* Form = static_cast<TTestMethodForm*>(
        Window->QOM_StartMethod(TMethodIdent::CWT_WebMap, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr));
    ASSERT_NE(Form, nullptr);
    auto* Pages = Window->findChild<QTabWidget*>(QStringLiteral("MainPageControl"));
    ASSERT_NE(Pages, nullptr);
    const QString UnitKey = QStringLiteral("UserSettings\\");
    const QString UnitSection = QStringLiteral("UnitConversion\\");

    // From now on the command window will not leave its node. Both a change of page and a change
    // of the unit system would force it to, so both are tried.
    Form->RefuseNodeChange = true;
    Pages->setCurrentIndex(1);
    // The page control has to be set back to the first page, not left on one whose tree is not
    // active.
    EXPECT_EQ(Pages->currentIndex(), 0);
    Window->FileMenuUnitSystemClick(0);
    // The default "?" comes back, so the refused choice has not been stored at all.
    EXPECT_EQ(UserRegReadString(UnitKey, UnitSection, QStringLiteral("UnitSystem"), QStringLiteral("?")),
              QStringLiteral("?"));

    Form->RefuseNodeChange = false;
    Pages->setCurrentIndex(1);
    EXPECT_EQ(Pages->currentIndex(), 1);
    EXPECT_EQ(Window->ActiveTree(), Window->SystemTree());
    // A value that the click has to clear, so that an empty text afterwards is a result and not
    // the initial state.
    CurrentUnitSystem = QStringLiteral("SI");
    Window->FileMenuUnitSystemClick(0);
    // This time the value exists and is empty, unlike the "?" from the refused attempt above.
    EXPECT_EQ(UserRegReadString(UnitKey, UnitSection, QStringLiteral("UnitSystem"), QStringLiteral("?")), QString())
        << "no selectable unit system at that index";
    EXPECT_TRUE(CurrentUnitSystem.isEmpty());
}

// A command window whose documents keep their database open.
class TDocumentWindow : public TTestMethodForm {
public:
    using TTestMethodForm::TTestMethodForm;
    // Refuses for any database name, so the test need not care how the name is passed.
    bool ADCCanDatabaseClose(const QString&) override { return false; }
};

TEST_F(ObjectManagerTest, ADocumentWindowThatRefusesKeepsTheDatabaseOpenWithItsProjects) {
    OpenWithProjects({QStringLiteral("Harbour")});
    // The window is not started through a command. That it exists is enough for the closing
    // database to ask it.
    TDocumentWindow Documents(nullptr);
    // Close gives no answer here; that it was refused is seen from the database, the project node
    // and the open project, which have to be as before.
    Site().Close();
    EXPECT_TRUE(Site().DatabaseIsOpen());
    EXPECT_EQ(ChildCaptions(Site()), QStringList({QStringLiteral("Harbour")}));
    EXPECT_TRUE(Project(QStringLiteral("PRJ001")).IsOpen());
}

TEST_F(ObjectManagerTest, APluginForOpenProjectNodesIsOfferedOnceTheProjectIsOpen) {
    // Registers one more command for the plug-in. It becomes the last entry of the reference list,
    // which the code below relies on.
    QuarvoMethodHandler->AddMethod(TMethodIdent::CWT_ExecuteNETPlugin, {}, TMethodShowType::CWS_Modal,
                                   TQ3MethodTree::MTT_Act, -1, 0, 0);
    auto Config = CreateRoot<TQClass_PluginConfiguration>();
    Config->SetPluginType(TPluginType::pt_WPF);
    // Switch 3 stands for database nodes and switch 4 for project nodes, as the table in the next
    // test shows. The state then limits the offer to open nodes.
    Config->PluginNode()->SetPVBoolean(3, false);
    Config->PluginNode()->SetPVBoolean(4, true);
    Config->PluginNode()->SetPVByte(10, quint8(TPluginNodeState::pns_open));
    TQ3_MethodReferenzes& Refs = QuarvoMethods->MethodReferenzes;
    // The configuration moves into the reference just added, so Config is empty after this line.
    Refs.Item(Refs.Count() - 1)->SetPluginConfig(std::move(Config));

    OpenWithProjects({QStringLiteral("Harbour")});
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    const auto PluginEntries = [](TQOM_Elementar& ANode) {
        // The base version is called by its qualified name to leave out the node's own commands.
        // What is counted after the second call is therefore the plug-in entries alone.
        ANode.TQOM_Elementar::GetMethodList();
        ANode.GetPluginMethodList();
        return ANode.MethodList()->Methods.Count();
    };
    EXPECT_EQ(PluginEntries(Harbour), 1);
    EXPECT_EQ(PluginEntries(Site()), 0) << "not offered on database nodes";
    Harbour.Close();
    // The node is the same, but its project is closed, so the state no longer fits.
    EXPECT_EQ(PluginEntries(Harbour), 0);
}

// Six program plug-ins read from plugins.cfg as at a start, each offered by one switch of its node settings: a
// click on a node of the database tree lists in the main window's command list the plug-in of that node's switch
// and no other; the objects and measuring-points nodes between them list none.
TEST_F(ObjectManagerTest, EachKindOfNodeOffersThePluginsOfItsOwnSwitch) {
    // Creates an empty file for the plug-ins to point at, so that they name an existing program.
    const QString Tool = Folder.filePath(QStringLiteral("tool.sh"));
    ASSERT_TRUE(QFile(Tool).open(QIODevice::WriteOnly));
    // Pairs each display name with the number of the switch that should bring it up. The common
    // beginning "On " is used later to pick these entries out of the list.
    const struct {
        const char* Name;
        int Switch;
    } Plugins[] = {{"On database", 3},         {"On project", 4}, {"On object query", 5},
                   {"On measuring-point query", 6}, {"On object", 7},  {"On measuring point", 8}};
    auto Container = CreateRoot<TQClass_PluginContainer>();
    for (const auto& Plugin : Plugins) {
        auto Config = CreateRoot<TQClass_PluginConfiguration>();
        Config->SetPluginType(TPluginType::pt_ExePlugin);
        Config->SetDLLFile(Tool);
        Config->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QLatin1String(Plugin.Name));
        // Switch 3 is turned off before the wanted switch is turned on. In the other order the
        // plug-in for database nodes would lose its own switch again.
        Config->PluginNode()->SetPVBoolean(3, false);
        Config->PluginNode()->SetPVBoolean(Plugin.Switch, true);
        // The container receives a copy, so Config may go at the end of each round.
        Container->PluginConfigurations()->AddClassCopyToCollection(Config.get());
    }
    // The plug-ins take the way over the file: saved here, then read by the same call that a start
    // uses.
    Container->SaveToConfig();
    QuarvoMethodHandler->PLUGINS_ReadNetDLLConfig();

    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    // The filter type has to be known before a query for its points can be made.
    AddFilterType();
    Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME, SHORTNAME, INVID) VALUES "
                                             "('PRJ001', 1, 'Well 1', 'W1', 'PRJ0010001???000')")
                                  .arg(Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))));
    Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
                                             "VALUES ('PRJ001', 1, 1, 'PRJ0010001FIL001', 2, 3, '001')")
                                  .arg(Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"))));
    StampProjectGUIDs();
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    // The tree fills from the top down: the objects node gives the query node, the expanded query
    // gives the object node. None of them can be fetched before its parent was expanded.
    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
    AllObjects.TreeViewUI_ExpandNode(false);
    TQOMDB_Object* Object = AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 1);
    ASSERT_NE(Object, nullptr);
    auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Harbour.GetMesPointsNode());
    MesPoints.TreeViewUI_ExpandNode(false);
    // Adds the query node for filters, which then finds the one filter of the project on
    // expansion.
    TQOMDB_MesQuery& FilterQuery = *test::AddInvTypeQuery(MesPoints, QStringLiteral("FIL"));
    FilterQuery.TreeViewUI_ExpandNode(false);
    TQOMDB_MesPoint* Point = FilterQuery.GetMesPointNode(QStringLiteral("PRJ0010001FIL001"));
    ASSERT_NE(Point, nullptr);

    TQuarvoTreeView* Tree = Window->DatabaseTree();
    // Tall enough to give the expanded tree room in the view.
    Tree->resize(400, 1200);
    // One row per kind of node, with an empty list for the two container nodes that have no
    // switch.
    const struct {
        TQOM_Elementar* Node;
        QStringList Offered;
    } Rows[] = {{&Site(), {"On database"}},
                {&Harbour, {"On project"}},
                {&Objects, {}},
                {&AllObjects, {"On object query"}},
                {Object, {"On object"}},
                {&MesPoints, {}},
                {&FilterQuery, {"On measuring-point query"}},
                {Point, {"On measuring point"}}};
    for (const auto& Row : Rows) {
        auto* Item = static_cast<TQuarvoTreeNode*>(Row.Node->TreeViewUI_TreeNode());
        ASSERT_NE(Item, nullptr) << Row.Node->UserClassName().toStdString();
        Tree->ScrollToNode(Item);
        // A real click on the node's rectangle, so that the selection and the command list are
        // reached in the way a user reaches them.
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {}, Tree->NodeRect(Item).center());
        ASSERT_EQ(Tree->CurrentNode(), Item) << Row.Node->UserClassName().toStdString();
        QStringList Listed;
        // The node's own commands stand in the same list; the prefix keeps the plug-ins.
        for (int i = 0; i < Window->MethodList()->count(); ++i)
            if (const QString Name = Window->MethodList()->item(i)->text(); Name.startsWith(QStringLiteral("On ")))
                Listed << Name;
        EXPECT_EQ(Listed, Row.Offered) << Row.Node->UserClassName().toStdString();
    }
}

} // namespace

// A system query of the query folder that replaces the all-objects query gives that node its name and definition.
TEST_F(ObjectManagerTest, ASystemQueryReplacingTheAllObjectsQueryNamesItsNode) {
    const QString File = Folder.filePath(QStringLiteral("QUERYDEF/sub/all wells.QSQ"));
    {
        // This list serves to write the file and is gone before the program's list reads it.
        auto List = CreateRoot<TQClass_QQSystemQueries>();
        auto* Entry = List->AddClassToCollection<TQClass_QQSystemQuery>();
        Entry->FileName = File;
        TQClass_QQQuery& Query = *Entry->GetQQQuery();
        Query.SetQueryName(QStringLiteral("All wells"));
        Query.SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
        Query.SetReplaceDefaultQuarvoQuery(true);
        // Names the query to be replaced by its text number. 2316 is the text that the all-objects
        // node shows when nothing replaces it.
        Query.SetDefaultQuarvoQueryName(QStringLiteral("2316"));
        Query.GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(TQQ_QueryParentNodeType::qqqn_ProjectQueries);
        Query.InitSimpleLocQuery(QStringLiteral("QUARVO_LOC_LOCREG"), QString(), QString(), true);
        TStringList Files;
        Files.Add(File);
        List->SaveSysQueries(Files);
    }
    // The program-wide list may exist already or not. If it does not, the test lends its own for
    // the time being.
    std::unique_ptr<TQClass_QQSystemQueries> Own;
    if (!QuarvoSystemQueries) {
        Own = CreateRoot<TQClass_QQSystemQueries>();
        QuarvoSystemQueries = Own.get();
    }
    // Declared after Own and so run before Own is freed: the global pointer is cleared first. A
    // list that was there before is emptied instead, so that no later test meets these queries.
    auto Reset = qScopeGuard([&Own] {
        if (Own) QuarvoSystemQueries = nullptr;
        else if (QuarvoSystemQueries) QuarvoSystemQueries->FreeAll();
    });
    // Reading starts at QUERYDEF although the file lies in a folder below it, so subfolders are
    // searched too.
    QuarvoSystemQueries->LoadSysQueries(Folder.filePath(QStringLiteral("QUERYDEF")));
    ASSERT_NE(QuarvoSystemQueries->FindSystemQueryByFileName(File), nullptr);

    // Opened after the system queries are loaded, so that the project's nodes are built with the
    // replacement known.
    OpenWithProjects({QStringLiteral("Harbour")});
    auto* Objects = dynamic_cast<TQOMDB_Objects*>(Project(QStringLiteral("PRJ001")).GetLocationsNode());
    ASSERT_NE(Objects, nullptr);
    Objects->TreeViewUI_ExpandNode(false);
    // An empty type name asks for the query over all objects.
    TQOMDB_ObjectQuery* AllObjects = Objects->GetDescLocQuery({});
    ASSERT_NE(AllObjects, nullptr);
    EXPECT_EQ(AllObjects->UserClassName(), QStringLiteral("All wells"));
}

// System queries below the project node that ask to appear only with results: one finds the project's objects,
// the other none and is left out; one that finds objects but whose user restrictions admit nobody is left out too.
// A query stored below the objects node lists the objects it finds.
TEST_F(ObjectManagerTest, SystemQueriesWithResultsOnlyAppearWhenTheyFindObjectsAndAStoredQueryListsItsObjects) {
    const QString Folder_ = Folder.filePath(QStringLiteral("QUERYDEF"));
    {
        auto List = CreateRoot<TQClass_QQSystemQueries>();
        TStringList Files;
        // Name, condition on the long name, and whether user restrictions are switched on. The
        // first and the last find the same objects, so their different fate is due to the
        // restriction alone.
        for (const auto& [Name, Condition, Restricted] : std::initializer_list<std::tuple<const char*, const char*, bool>>{
                 {"Named wells", "LIKE 'W%'", false}, {"Nothing", "= 'none'", false},
                 {"Restricted wells", "LIKE 'W%'", true}}) {
            auto* Entry = List->AddClassToCollection<TQClass_QQSystemQuery>();
            Entry->FileName = Folder_ + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral(".QSQ");
            TQClass_QQQuery& Query = *Entry->GetQQQuery();
            Query.SetQueryName(QLatin1String(Name));
            Query.SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
            Query.GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(TQQ_QueryParentNodeType::qqqn_Project);
            // This is what ties the appearance of the node to the outcome of its query.
            Query.GetQueryConfig()->ConfigSysExecute()->SetOnlyIfResultsExists(true);
            Query.InitSimpleLocQuery(QStringLiteral("QUARVO_LOC_LOCREG"), QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"),
                                     QLatin1String(Condition), true);
            // Switched on without any user being entered, the restriction admits nobody.
            Query.UserRestrictions()->SetRestrictionsEnabled(Restricted);
            Files.Add(Entry->FileName);
        }
        List->SaveSysQueries(Files);
    }
    std::unique_ptr<TQClass_QQSystemQueries> Own;
    if (!QuarvoSystemQueries) {
        Own = CreateRoot<TQClass_QQSystemQueries>();
        QuarvoSystemQueries = Own.get();
    }
    auto Reset = qScopeGuard([&Own] {
        if (Own) QuarvoSystemQueries = nullptr;
        else if (QuarvoSystemQueries) QuarvoSystemQueries->FreeAll();
    });
    QuarvoSystemQueries->LoadSysQueries(Folder_);

    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    // Two names begin with W and one with B, so "Named wells" finds two objects, "Nothing" none,
    // and the stored query "Bores" just B2.
    for (const auto& [Number, Name] : std::initializer_list<std::pair<int, const char*>>{{1, "W1"}, {2, "B2"}, {3, "W3"}})
        Connection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, INVID) VALUES ('PRJ001', :W0, :W1, :W2)"),
            {Number, QLatin1String(Name), QStringLiteral("PRJ001%1???000").arg(Number, 4, 10, QLatin1Char('0'))}));
    StampProjectGUIDs();
    // A query of the user, stored with the project.
    {
        // The query object is local; QUERY_AddQuery enters it in the project's list and has to
        // answer an entry.
        auto Stored = CreateRoot<TQClass_QQQuery>();
        Stored->SetQueryName(QStringLiteral("Bores"));
        Stored->InitSimpleLocQuery(QStringLiteral("QUARVO_LOC_LOCREG"), QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"),
                                   QStringLiteral("LIKE 'B%'"), true);
        ASSERT_NE(Database.QUERY_AddQuery(*Stored, QStringLiteral("PRJ001"),
                                          *Project(QStringLiteral("PRJ001")).GetProjekt()->ProjectQueries()),
                  nullptr);
    }

    // The project's nodes made again, now that the register holds the objects.
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    Harbour.Refresh(true, false);
    // Refreshing has dropped the old children; expanding makes the new ones, and with them the
    // decision which system queries show.
    Harbour.TreeViewUI_ExpandNode(false);
    const QStringList Below = ChildCaptions(Harbour);
    EXPECT_TRUE(Below.contains(QStringLiteral("Named wells"))) << Below.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(Below.contains(QStringLiteral("Nothing"))) << Below.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(Below.contains(QStringLiteral("Restricted wells"))) << Below.join(QLatin1Char(',')).toStdString();

    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    // The node is searched by its caption, because a query the user stored has no type name to ask
    // for.
    TQOMDB_ObjectQuery* StoredNode = nullptr;
    for (TQ_Object* Item : Objects.Items())
        if (auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Item); Node && Node->UserClassName() == QStringLiteral("Bores"))
            StoredNode = Node;
    ASSERT_NE(StoredNode, nullptr) << ChildCaptions(Objects).join(QLatin1Char(',')).toStdString();
    StoredNode->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(ChildCaptions(*StoredNode), QStringList({QStringLiteral("B2")}));
}

TEST_F(ObjectManagerTest, AnOpenedProjectShowsItsObjectsAndMeasuringPointsNodesWithTheirQueries) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    ASSERT_TRUE(Harbour.IsOpen());
    // The project may show further nodes after these two, so just the first two captions are
    // compared.
    EXPECT_EQ(ChildCaptions(Harbour).mid(0, 2), QStringList({GetText(2330), GetText(2379)}));
    auto* Objects = dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    auto* MesPoints = dynamic_cast<TQOMDB_MesPoints*>(Harbour.GetMesPointsNode());
    ASSERT_NE(Objects, nullptr);
    ASSERT_NE(MesPoints, nullptr);
    EXPECT_EQ(Objects->GetImageIndex(), 126);
    // The two containers are told apart by their images as well as by class.
    EXPECT_EQ(MesPoints->GetImageIndex(), 158);
    EXPECT_EQ(Objects->PRJ_ID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(Objects->GetQueryTemplateObjectID(), QStringLiteral("PRJ001"));

    // The project's query list names the all-objects query first; its node is the default query's node.
    Objects->TreeViewUI_ExpandNode(false);
    const TQClass_PrjDefItems& Queries = *Harbour.GetProjekt()->ProjectQueries();
    // The expected captions are taken from the project's query list, leaving out entries that are
    // not object queries or groups, so the test holds whatever default queries a project has.
    QStringList Expected;
    for (int i = 0; i < Queries.Count(); ++i)
        if (Queries.Item(i)->IsDBLocQueryOrGroup()) Expected << Queries.Item(i)->Obj_Name();
    ASSERT_FALSE(Expected.isEmpty());
    EXPECT_EQ(ChildCaptions(*Objects), Expected);
    TQOMDB_ObjectQuery* AllObjects = Objects->GetDescLocQuery({});
    ASSERT_NE(AllObjects, nullptr);
    EXPECT_EQ(AllObjects->UserClassName(), GetText(2316));
    EXPECT_EQ(AllObjects->GetImageIndex(), 222) << "a default query of the project";
    EXPECT_EQ(AllObjects->PRJ_ID(), QStringLiteral("PRJ001"));
    // A type without a query is answered with null, not with the all-objects query.
    EXPECT_EQ(Objects->GetDescLocQuery(QStringLiteral("NOTYPE")), nullptr);
    // An output parameter: the call answers the list that holds the definition and writes the id
    // of its project here.
    QString Pool;
    EXPECT_EQ(AllObjects->GetObjectPrjDefs(Pool), &Queries);
    EXPECT_EQ(Pool, QStringLiteral("PRJ001"));

    // The container nodes' commands: the refresh always; new objects only inside a project that accepts them.
    const QStringList ObjectCommands = Commands(*Objects);
    // Whether these two are offered depends on the database, so the expectation asks it and is not
    // fixed to yes or no.
    EXPECT_EQ(ObjectCommands.contains(GetText(2318)), Site().FDatabase->PROJECT_CanAddObjects(QStringLiteral("PRJ001")));
    EXPECT_EQ(ObjectCommands.contains(GetText(2341)), Site().FDatabase->PROJECT_CanEditQueries(QStringLiteral("PRJ001")));
    EXPECT_TRUE(ObjectCommands.contains(GetText(2378)));
    EXPECT_TRUE(Commands(*MesPoints).contains(GetText(2378)));

    // Closing the project drops both nodes; a closed project's nodes would answer no project id.
    Harbour.Close();
    // The pointers Objects and MesPoints from above must not be used any more.
    EXPECT_EQ(Harbour.GetLocationsNode(), nullptr);
    EXPECT_EQ(Harbour.GetMesPointsNode(), nullptr);
}

// The SEP import at a project's objects node follows the object types of the system library (options 1 and 2), not
// those the database holds.
TEST_F(ObjectManagerTest, TheSEPImportIsOfferedWhenTheSystemLibraryHasSEPObjectTypes) {
    OpenWithProjects({QStringLiteral("Harbour")});
    auto* Objects = dynamic_cast<TQOMDB_Objects*>(Project(QStringLiteral("PRJ001")).GetLocationsNode());
    ASSERT_NE(Objects, nullptr);
    // Two conditions are secured first: the project accepts imports at all, and the database
    // itself has no matching type, so a later offer must come from the system library.
    ASSERT_TRUE(Site().FDatabase->PROJECT_CanImportObjects(QStringLiteral("PRJ001")));
    ASSERT_EQ(Site().FDatabase->ObjectTypeDefinitions()->CountObjectTypes(1, 2), 0);
    auto System = CreateRoot<TQClass_ObjectTypeDefinitions>();
    // Swaps the global pointer for the scope. It is declared after System, so the old pointer is
    // back before System is freed.
    const ScopedValue<TQClass_ObjectTypeDefinitions*> UseSystem(QuarvoObjectTypeDefinitions, System.get());
    auto* Type = System->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Type->SetDescriptor(QStringLiteral("SEPTYPE"));
    // The value 2 sets option 1 alone, 6 sets options 1 and 2 together. The import must appear for
    // the second value, so one of the two options is not enough.
    for (const quint32 Options : {quint32(2), quint32(6)}) {
        Type->SetOptions(Options);
        EXPECT_EQ(Commands(*Objects).contains(GetText(2450)), Options == 6) << Options;
    }
}

// The objects of the all-objects query are the register rows of the project, ordered by their long names; the
// images follow the database's object-details sets.
TEST_F(ObjectManagerTest, ExpandingTheAllObjectsQueryShowsTheProjectsObjectsWithTheirDetailImages) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    const QString Register = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const auto AddObject = [&](const QString& AProject, int ANumber, const QString& AName) {
        Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME, INVID) VALUES ('%2', %3, "
                                                 "'%4', '%2%5???000')")
                                      .arg(Register, AProject)
                                      .arg(ANumber)
                                      .arg(AName, QStringLiteral("%1").arg(ANumber, 4, 10, QLatin1Char('0'))));
    };
    // The names are out of alphabetical order compared with the numbers, so the order of the nodes
    // shows which of the two it follows.
    AddObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"));
    AddObject(QStringLiteral("PRJ001"), 2, QStringLiteral("A2"));
    AddObject(QStringLiteral("PRJ001"), 3, QStringLiteral("D3"));
    AddObject(QStringLiteral("PRJ001"), 4, QStringLiteral("C4"));
    // Belongs to another project and has to stay out of the query.
    AddObject(QStringLiteral("PRJ002"), 1, QStringLiteral("Other"));
    StampProjectGUIDs();
    // Builds the object keys in the form the details sets use, from the numbers alone.
    const auto Keys = [](std::initializer_list<int> ANumbers) {
        TStringList Result;
        for (int Number : ANumbers) Result.Add(QStringLiteral("PRJ001%1???000").arg(Number, 4, 10, QLatin1Char('0')));
        return Result;
    };
    // Object 1 is given measurements, 2 documents, 3 both and 4 neither, which covers the four
    // combinations the images stand for.
    Database.ObjectDetailsMeasurements()->Initialize(Keys({1, 3}));
    Database.ObjectDetailsDocuments()->Initialize(Keys({2, 3}));

    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
    EXPECT_EQ(AllObjects.GetHint(), QString()) << "not run yet";
    AllObjects.TreeViewUI_ExpandNode(false);
    // Sorted by name: A2, B1, C4, D3, which are the numbers 2, 1, 4, 3.
    EXPECT_EQ(ChildCaptions(AllObjects),
              QStringList({QStringLiteral("A2"), QStringLiteral("B1"), QStringLiteral("C4"), QStringLiteral("D3")}));
    EXPECT_EQ(AllObjects.GetHint(), QStringLiteral("4 ") + GetText(3686));
    struct Case {
        int Number;
        int Image;
    };
    // The image distinguishes measurements alone, documents alone, both, and neither, in the order
    // of the rows.
    for (const Case& C : {Case{1, 229}, Case{2, 231}, Case{3, 230}, Case{4, 232}}) {
        TQOMDB_Object* Node = AllObjects.GetLocationNode(QStringLiteral("PRJ001"), C.Number);
        ASSERT_NE(Node, nullptr) << C.Number;
        EXPECT_EQ(Node->GetImageIndex(), C.Image) << C.Number;
        EXPECT_EQ(Node->LOC_ID(), C.Number);
        EXPECT_EQ(Node->GetQueryTemplateObjectID(),
                  QStringLiteral("PRJ001%1???000").arg(C.Number, 4, 10, QLatin1Char('0')));
        // The object node has no definition of its own but answers that of its query.
        EXPECT_EQ(Node->GetObjectPrjDef(), AllObjects.QPrjDefItem());
    }
    EXPECT_EQ(AllObjects.GetLocationNode(QStringLiteral("PRJ002"), 1), nullptr) << "another project's object";

    // One object's commands: the data editors first, the refresh and collapse entries last.
    TQOMDB_Object& First = *AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 1);
    const QStringList ObjectCommands = Commands(First);
    // With read-only object data the first two commands carry different texts, so the expectation
    // takes both forms into account.
    const bool ReadOnly = Database.INFO_ObjectDataReadOnly();
    ASSERT_GE(ObjectCommands.size(), 2);
    EXPECT_EQ(ObjectCommands.mid(0, 2), QStringList({GetText(ReadOnly ? 2142 : 2314), GetText(ReadOnly ? 2441 : 6210)}));
    EXPECT_EQ(ObjectCommands.mid(ObjectCommands.size() - 2), QStringList({GetText(2378), GetText(5867)}));
    EXPECT_EQ(First.DefaultMethod, TMethodIdent::CWT_BASEditor);
    struct KeyCase {
        const char* Key;
        bool Names;
    };
    for (const KeyCase& C : {KeyCase{"PRJ0010001???000", true}, KeyCase{"PRJ0010001ABCxyz", true},
                             KeyCase{"PRJ0010001ABC001", false}, KeyCase{"PRJ0010002???000", false},
                             KeyCase{"PRJ0020001???000", false}})
        EXPECT_EQ(First.IsADCINVID(QString::fromLatin1(C.Key)), C.Names) << C.Key;

    // A calculation template refused (or no one to ask) creates nothing.
    QuarvoUIBridge().UIOnSelectOstrelTemplate = nullptr;
    // No handler is set, so nobody can choose a template; the creation is given up and answers
    // false.
    EXPECT_FALSE(AllObjects.CreateNewLocation(QStringLiteral("q1gractn")));
    QStringList Asked;
    // The handler notes the project and the type it is asked for and then declines.
    QuarvoUIBridge().UIOnSelectOstrelTemplate = [&](TQ_Quarvo*, const QString& AProjectID, const QString& ADesc) {
        Asked << AProjectID + QLatin1Char(':') + ADesc;
        return false;
    };
    EXPECT_FALSE(AllObjects.CreateNewLocation(QStringLiteral("Q1GRACTN")));
    EXPECT_EQ(Asked, QStringList({QStringLiteral("PRJ001:Q1GRACTN")}));
    // The handler refers to the local list Asked, so it is removed before that list goes.
    QuarvoUIBridge().UIOnSelectOstrelTemplate = nullptr;
    EXPECT_EQ(AllObjects.Count(), 4);

    // A refresh runs the query again: a new object shows.
    AddObject(QStringLiteral("PRJ001"), 5, QStringLiteral("E5"));
    // The new row has no GUID yet, and without it the project's query would not find it.
    StampProjectGUIDs();
    AllObjects.Refresh(true, false);
    EXPECT_EQ(AllObjects.Count(), 5);
    EXPECT_EQ(AllObjects.GetHint(), QStringLiteral("5 ") + GetText(3686));
}

// Documents sub-trees: the database shows documents on its nodes once it has a document-description object type.
// The database and project nodes show their documents node also when it is empty; an object node only with
// documents, and then expanded with it.
TEST_F(ObjectManagerTest, DatabaseProjectAndObjectNodesShowTheirDocumentsSubTrees) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    // Added to the definitions of the open database directly. This type is what switches on the
    // display of documents, which the ASSERT after it confirms.
    auto* Description = Database.ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Description->SetDescriptor(QStringLiteral("QVDOCDSC"));
    Description->SetOptions(1u << 7);
    ASSERT_TRUE(Database.DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode::adcn_DataBase));
    // The document tables are made on demand; the first document below already needs them.
    Database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    // A document of the owner, placed at the top of the owner's folder tree as the document manager stores it.
    const auto AddDocument = [&](const QString& AProjectID, const QString& AKey, const QString& AName) {
        // Storing takes two steps: the document itself is added and gets its id, then the owner's
        // folder structure is read, the id is placed below its root, and the structure is written
        // back. Without the second step the document would have no place in the tree.
        auto Item = CreateRoot<TQClass_DocumentItem>();
        Item->SetADC_NAME(AName);
        Item->SetADC_TYPE(QStringLiteral("PDF"));
        Item->SetADCLink_PRJID(AProjectID);
        Item->SetADCLink_INVID(AKey);
        Item->ADC_DATA = std::make_unique<TQuarvoStream>(AName.toUtf8());
        // The names used here are plain ASCII, so the number of characters equals the number of
        // bytes stored.
        Item->SetADC_SIZE(int(AName.size()));
        Database.DOCUMENTS_AddDocument(*Item, true);
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->PRJID = AProjectID;
        Set->INVID = AKey;
        Database.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, *Set);
        TQClass_DocumentStructure& Tree = *Set->GetDocumentStructure();
        Tree.AddDocument(*Tree.GetRootNode(), Item->ADC_ID());
        Database.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *Set);
    };
    // The database itself is addressed as an owner by a fixed pair of names in place of a project
    // id and an object key.
    AddDocument(QStringLiteral("DBDEF"), QStringLiteral("DATABASE"), QStringLiteral("Site plan"));
    AddDocument(QStringLiteral("DBDEF"), QStringLiteral("DATABASE"), QStringLiteral("Permit"));
    // Belongs to object 2. Object 1 stays without documents, for comparison.
    AddDocument(QStringLiteral("PRJ001"), QStringLiteral("PRJ0010002???000"), QStringLiteral("Log sheet"));
    const QString Register = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    for (int Number : {1, 2})
        Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME, INVID) VALUES ('PRJ001', "
                                                 "%2, 'B%2', 'PRJ001%3???000')")
                                      .arg(Register)
                                      .arg(Number)
                                      .arg(Number, 4, 10, QLatin1Char('0')));
    StampProjectGUIDs();
    // Answers the documents child of a node, or null. It is asked again after each rebuild,
    // because a rebuild replaces the node.
    const auto DocumentsOf = [](const TQ_Quarvo& ANode) -> TQOMDB_Documents* {
        for (TQ_Object* Item : ANode.Items())
            if (auto* Documents = dynamic_cast<TQOMDB_Documents*>(Item)) return Documents;
        return nullptr;
    };

    // The database was opened before the documents existed, so its children are made again.
    Site().Refresh(true, false);
    TQOMDB_Documents* DatabaseDocuments = DocumentsOf(Site());
    ASSERT_NE(DatabaseDocuments, nullptr);
    EXPECT_EQ(Site().Items().back(), DatabaseDocuments) << "after the project nodes";
    EXPECT_EQ(DatabaseDocuments->Details(), QStringLiteral("2 ") + GetText(4005));
    EXPECT_EQ(DatabaseDocuments->ADCObjects->PRJID, QStringLiteral("DBDEF"));
    EXPECT_EQ(DatabaseDocuments->ADCObjects->LinkType, TADC_TreeEntryType::AdcTet_Database);
    EXPECT_EQ(ChildCaptions(*DatabaseDocuments), QStringList({QStringLiteral("Site plan"), QStringLiteral("Permit")}));
    EXPECT_TRUE(Commands(Site()).contains(GetText(2843)));
    // With an object type the database shows its own objects and measuring-points nodes after the projects; a new
    // project goes before them.
    ASSERT_NE(Site().GetLocationsNode(), nullptr);
    EXPECT_EQ(ChildCaptions(Site()).mid(0, 3), QStringList({QStringLiteral("Harbour"), GetText(2330), GetText(2379)}));
    QString Error;
    ASSERT_TRUE(Site().CreateProject(QStringLiteral("PRJ002"), QStringLiteral("Bridge"), QStringLiteral("Ann"), {}, {},
                                     {}, {}, {}, {}, {}, {}, Error));
    // The new project stands behind the existing one and before the objects node, so it was
    // inserted, not appended.
    EXPECT_EQ(ChildCaptions(Site()).mid(0, 3),
              QStringList({QStringLiteral("Harbour"), QStringLiteral("Bridge"), GetText(2330)}));
    // The node exists already; the call has to answer it and not make a second one.
    EXPECT_EQ(Site().CheckPrepareQOMDB_Objects(), Site().GetLocationsNode());

    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    Harbour.TreeViewUI_ExpandNode(false);
    TQOMDB_Documents* ProjectDocuments = DocumentsOf(Harbour);
    ASSERT_NE(ProjectDocuments, nullptr) << "shown without documents";
    EXPECT_EQ(ProjectDocuments->Details(), QStringLiteral("0 ") + GetText(4005));
    EXPECT_EQ(ProjectDocuments->ADCObjects->INVID, QStringLiteral("PROJECT"));
    EXPECT_TRUE(Commands(Harbour).contains(GetText(2843)));

    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
    AllObjects.TreeViewUI_ExpandNode(false);
    TQOMDB_Object& WithDocuments = *AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 2);
    TQOMDB_Object& Without = *AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 1);
    // Both objects are allowed to open, so whether a child appears depends on the documents alone.
    WithDocuments.AllowChilds = Without.AllowChilds = true;
    Without.TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Without.Count(), 0);
    WithDocuments.TreeViewUI_ExpandNode(false);
    ASSERT_EQ(WithDocuments.Count(), 1);
    TQOMDB_Documents* ObjectDocuments = DocumentsOf(WithDocuments);
    ASSERT_NE(ObjectDocuments, nullptr);
    EXPECT_TRUE(ObjectDocuments->TreeViewUI_NodeIsExpanded()) << "the only child opens with its object";
    EXPECT_EQ(ChildCaptions(*ObjectDocuments), QStringList({QStringLiteral("Log sheet")}));

    // A refresh asked at a document element rebuilds its owner's whole documents sub-tree; the object's image
    // follows its documents.
    AddDocument(QStringLiteral("PRJ001"), QStringLiteral("PRJ0010002???000"), QStringLiteral("Photo"));
    // Takes object 2 out of the details set so that its image is wrong for the moment. The later
    // return to the image with documents can then come from the refresh only.
    Database.ObjectDetailsDocuments()->DeleteINVID(QStringLiteral("PRJ0010002???000"));
    EXPECT_EQ(WithDocuments.GetImageIndex(), 232);
    // Asked at a single document, the refresh climbs to the owner and builds the sub-tree anew.
    // The element it was called on is gone afterwards, as is the old ObjectDocuments.
    static_cast<TQOM_Elementar*>(ObjectDocuments->At(0))->RefreshDocuments();
    ObjectDocuments = DocumentsOf(WithDocuments);
    ASSERT_NE(ObjectDocuments, nullptr);
    EXPECT_EQ(ObjectDocuments->Details(), QStringLiteral("2 ") + GetText(4005));
    EXPECT_EQ(WithDocuments.GetImageIndex(), 231);
    // The same from a document of the database node, whose count rises from two to three.
    AddDocument(QStringLiteral("DBDEF"), QStringLiteral("DATABASE"), QStringLiteral("Survey"));
    static_cast<TQOM_Elementar*>(DocumentsOf(Site())->At(0))->RefreshDocuments();
    EXPECT_EQ(DocumentsOf(Site())->Details(), QStringLiteral("3 ") + GetText(4005));
}

// The default query of a filter type lists the project's filters of that type with "short name : name (top -
// bottom)" by its text macro, the depths as the site objects write them; expanding it shows one measuring-point node per filter, whose image follows the details sets.
TEST_F(ObjectManagerTest, AMeasuringPointQueryShowsThePointsOfItsTypeWithTheirDetailImages) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    AddFilterType();
    const QString Objects = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString Register = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"));
    // Both projects get an object number 1 with the same names, so that just the project separates
    // their filters.
    for (const QString& Project : {QStringLiteral("PRJ001"), QStringLiteral("PRJ002")})
        Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME, SHORTNAME, INVID) VALUES "
                                                 "('%2', 1, 'Well 1', 'W1', '%3')")
                                      .arg(Objects, Project, Project + QStringLiteral("0001???000")));
    StampProjectGUIDs();
    // The parts of the row are cut from the key: PRJ0010001FIL002 gives the project PRJ001, the
    // record number and the name 002.
    const auto AddFilter = [&](const QString& AKey, double ATop, double ABottom) {
        Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, "
                                                 "INVNAME) VALUES ('%2', 1, %3, '%4', %5, %6, '%7')")
                                      .arg(Register, AKey.left(6), AKey.right(3), AKey)
                                      .arg(ATop)
                                      .arg(ABottom)
                                      .arg(AKey.right(3)));
    };
    // Number 2 is entered before number 1, then come a point of another type and one of another
    // project. The query has to sort the first two and leave out the others.
    AddFilter(QStringLiteral("PRJ0010001FIL002"), 4, 5.25);
    AddFilter(QStringLiteral("PRJ0010001FIL001"), 2.5, 3);
    AddFilter(QStringLiteral("PRJ0010001PRB001"), 1, 2);
    AddFilter(QStringLiteral("PRJ0020001FIL001"), 1, 2);
    TStringList WithMeasurements;
    WithMeasurements.Add(QStringLiteral("PRJ0010001FIL001"));
    Database.ObjectDetailsMeasurements()->Initialize(WithMeasurements);
    // Starts as a copy of the first list, so filter 1 is in both details sets and filter 2 in that
    // of the documents alone.
    TStringList WithDocuments = WithMeasurements;
    WithDocuments.Add(QStringLiteral("PRJ0010001FIL002"));
    Database.ObjectDetailsDocuments()->Initialize(WithDocuments);

    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Harbour.GetMesPointsNode());
    MesPoints.TreeViewUI_ExpandNode(false);
    TQOMDB_MesQuery& FilterQuery = *test::AddInvTypeQuery(MesPoints, QStringLiteral("FIL"));
    EXPECT_EQ(FilterQuery.UserClassName(), QStringLiteral("Filters"));
    EXPECT_EQ(FilterQuery.GetImageIndex(), 226);

    FilterQuery.TreeViewUI_ExpandNode(false);
    // The depths come with two decimals: 2.5 and 3 are written 2.50 and 3.00. W1 is the short name
    // of the object that the filter belongs to.
    EXPECT_EQ(ChildCaptions(FilterQuery),
              QStringList({QStringLiteral("W1 : 001 (2.50 - 3.00)"), QStringLiteral("W1 : 002 (4.00 - 5.25)")}));
    EXPECT_EQ(FilterQuery.GetHint(), QStringLiteral("2 ") + GetText(2379));
    TQOMDB_MesPoint* First = FilterQuery.GetMesPointNode(QStringLiteral("PRJ0010001FIL001"));
    TQOMDB_MesPoint* Second = FilterQuery.GetMesPointNode(QStringLiteral("PRJ0010001FIL002"));
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    // Two different images: filter 1 has measurements and documents, filter 2 documents only.
    EXPECT_EQ(First->GetImageIndex(), 243);
    EXPECT_EQ(Second->GetImageIndex(), 244);
    EXPECT_EQ(First->PRJ_ID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(First->LOC_ID(), 1);
    EXPECT_EQ(First->INV_TYPE(), QStringLiteral("FIL"));
    // As with objects, the point answers the definition of the query it is listed in.
    EXPECT_EQ(First->GetObjectPrjDef(), FilterQuery.QPrjDefItem());
    EXPECT_EQ(First->DefaultMethod, TMethodIdent::CWT_MESEditor);
    EXPECT_EQ(FilterQuery.GetMesPointsNode(), &MesPoints);

    // A point's commands: the measurement editor first, refresh and collapse last.
    const QStringList PointCommands = Commands(*First);
    ASSERT_GE(PointCommands.size(), 4);
    EXPECT_EQ(PointCommands.first(), GetText(Database.INFO_ObjectDataReadOnly() ? 2441 : 6210));
    EXPECT_EQ(PointCommands.mid(PointCommands.size() - 2), QStringList({GetText(2378), GetText(5867)}));
    // A type query of image 226 offers no Surfer export; the refresh is its last entry.
    const QStringList QueryCommands = Commands(FilterQuery);
    EXPECT_FALSE(QueryCommands.contains(GetText(3757)));
    EXPECT_TRUE(QueryCommands.contains(GetText(8324)));
    EXPECT_EQ(QueryCommands.last(), GetText(2378));

    // A refresh runs the query again.
    AddFilter(QStringLiteral("PRJ0010001FIL003"), 6, 7);
    FilterQuery.Refresh(true, false);
    // The third filter of the project has joined the two from before.
    EXPECT_EQ(FilterQuery.Count(), 3);
}

// The all-objects query's commands; protected objects are never deleted, only counted; a deletion reported to the
// database node takes the object's nodes and result objects out at once.
TEST_F(ObjectManagerTest, AnObjectQueryOffersItsCommandsKeepsProtectedObjectsAndDropsDeletedOnes) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    const QString Register = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // The last column is the options field; the value 1 protects each of the three objects from
    // deletion.
    for (int Number : {1, 2, 3})
        Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME, INVID, OPT_PARAM) VALUES "
                                                 "('PRJ001', %2, 'B%2', 'PRJ001%3???000', 1)")
                                      .arg(Register)
                                      .arg(Number)
                                      .arg(Number, 4, 10, QLatin1Char('0')));
    StampProjectGUIDs();
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});

    const QStringList QueryCommands = Commands(AllObjects);
    EXPECT_EQ(QueryCommands.contains(GetText(2318)), Database.PROJECT_CanAddObjects(QStringLiteral("PRJ001")));
    EXPECT_TRUE(QueryCommands.contains(GetText(2314)));
    EXPECT_FALSE(QueryCommands.contains(GetText(2317))) << "a default query is not edited";
    EXPECT_EQ(QueryCommands.last(), GetText(2378));

    AllObjects.TreeViewUI_ExpandNode(false);
    ASSERT_EQ(AllObjects.Count(), 3);
    TStringList Names;
    // Fills the list with the names of the query's objects and answers the index of the named one.
    // Object 2 is the second entry, hence 1.
    EXPECT_EQ(AllObjects.FillListBox(Names, QStringLiteral("PRJ001"), 2), 1);
    EXPECT_EQ(Names.ToQStringList(), QStringList({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
    // The answer is the number of objects that were kept, not of those deleted.
    EXPECT_EQ(AllObjects.DeleteAllObjects(), 3) << "every object is protected";
    EXPECT_EQ(AllObjects.Count(), 3);

    // This call reports a deletion and does not touch the register. The node and the result object
    // have to disappear without the query running again.
    Site().ObjectWasDeleted(QStringLiteral("PRJ001"), 2);
    EXPECT_EQ(ChildCaptions(AllObjects), QStringList({QStringLiteral("B1"), QStringLiteral("B3")}));
    EXPECT_EQ(AllObjects.GetObjectQuery()->ObjectCount(), 2);
    // The number -1 stands for all objects of the project; for a project without objects in this
    // query it changes nothing.
    Site().ObjectWasDeleted(QStringLiteral("PRJ002"), -1);
    EXPECT_EQ(AllObjects.Count(), 2) << "another project's objects";
    Site().ObjectWasDeleted(QStringLiteral("PRJ001"), -1);
    EXPECT_EQ(AllObjects.Count(), 0);
    EXPECT_EQ(AllObjects.GetObjectQuery()->ObjectCount(), 0);
}

// An object type first used in an open project gets its query node right after the all-objects node, once.
TEST_F(ObjectManagerTest, ANewObjectTypeOfAProjectGetsItsQueryNodeAfterTheAllObjectsNode) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    auto* Type = Database.ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Type->SetDescriptor(QStringLiteral("NEWTYPE"));
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
    // The objects node has not been expanded yet. A node added now would make it look filled, so
    // the call leaves it alone.
    Harbour.CheckForNewLTP(QStringLiteral("NEWTYPE"));
    EXPECT_EQ(Objects.Count(), 0) << "a node without its children waits for its expansion";

    Objects.TreeViewUI_ExpandNode(false);
    const int Before = Objects.Count();
    // The definition has to be in the project's query list before the node can be made from it.
    Database.QUERY_AddObjectTypeQuery(QStringLiteral("NEWTYPE"), *Harbour.GetProjekt()->ProjectQueries());
    ASSERT_NE(Harbour.GetProjekt()->ProjectQueries()->QUERREL_HasObjectTypeQuery(QStringLiteral("NEWTYPE")), nullptr);
    Harbour.CheckForNewLTP(QStringLiteral("NEWTYPE"));
    // The second call has other case but means the same type, so it must not add another node.
    Harbour.CheckForNewLTP(QStringLiteral("newtype"));
    ASSERT_EQ(Objects.Count(), Before + 1);
    TQOMDB_ObjectQuery* Added = Objects.GetDescLocQuery(QStringLiteral("NEWTYPE"));
    ASSERT_NE(Added, nullptr);
    const TQuarvoTreeNode* AllItem =
        static_cast<const TQuarvoTreeNode*>(Objects.GetDescLocQuery({})->TreeViewUI_TreeNode());
    // The position is checked in the tree view and not in the list of children, because the view's
    // order is what the user sees.
    const TQuarvoTreeNode* Parent = AllItem->Parent();
    ASSERT_LT(AllItem->Index() + 1, Parent->Count());
    EXPECT_EQ(Parent->Items(AllItem->Index() + 1),
              static_cast<TQuarvoTreeNode*>(Added->TreeViewUI_TreeNode()));
}

// The unit-system submenu offers the selectable unit systems by name; choosing one stores its GUID.
TEST_F(ObjectManagerTest, TheUnitSystemMenuOffersTheSelectableUnitSystemsAndStoresTheChosenGUID) {
    // Used when no unit systems are loaded; the predefined ones are then enough for the test. The
    // global pointer does not own them.
    std::unique_ptr<TQClass_UnitSystemsHolder> Own;
    if (!QuarvoUnitSystemsHolder) {
        Own = CreateRoot<TQClass_UnitSystemsHolder>();
        Own->InitPreDefinedUnitSystems();
        QuarvoUnitSystemsHolder = Own.get();
    }
    // Two lists in step: the menu text, with the ampersand that the menu puts before it, and the
    // GUID at the same index. Systems that cannot be selected are left out, so an index counts
    // selectable ones.
    QStringList Names, GUIDs;
    const TQClass_UnitSystems& Systems = *QuarvoUnitSystemsHolder->UnitSystems();
    for (int i = 0; i < Systems.Count(); ++i)
        if (Systems.UnitSystem(i)->CanSelect()) {
            Names << QLatin1Char('&') + Systems.UnitSystem(i)->CurrentName();
            GUIDs << Systems.UnitSystem(i)->GUID();
        }
    ASSERT_FALSE(GUIDs.isEmpty());
    EXPECT_EQ(GUIDs.first(), QString()) << "the database units come first";
    // The last one is chosen because the first has an empty GUID, which could not be told from no
    // choice.
    const int Last = int(GUIDs.size()) - 1;
    Window->FileMenuUnitSystemClick(Last);
    EXPECT_EQ(CurrentUnitSystem, GUIDs[Last]);
    EXPECT_EQ(UserRegReadString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                                QStringLiteral("UnitSystem"), QStringLiteral("?")),
              GUIDs[Last]);
    // The submenu is checked only when the loaded unit system has definitions; the storing of the
    // GUID above does not depend on that.
    if (QuarvoUnitSystem && QuarvoUnitSystem->HasUnitDefinitions()) {
        QStringList Shown;
        QString Checked;
        for (::QAction* Item : Window->QOM_FileMenuPopup()->actions())
            if (Item->menu() && Item->objectName() == QStringLiteral("CmdUnitSystems"))
                for (::QAction* System : Item->menu()->actions()) {
                    Shown << System->text();
                    // Remembers the checked entry; it has to be the one just chosen.
                    if (System->isChecked()) Checked = System->text();
                }
        EXPECT_EQ(Shown, Names);
        EXPECT_EQ(Checked, Names[Last]);
    }
    // The main window frees the loaded unit systems when it goes; those made here go with the test.
    if (Own) QuarvoUnitSystemsHolder = nullptr;
}

// The selection sub-tree is made once; its run-time groups are group queries of the database's list whose stored
// objects show when expanded.
TEST_F(ObjectManagerTest, TheSelectionNodesAreMadeOnceWithRunTimeGroupsThatShowTheirObjects) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    // Called twice in a row on purpose; the count below must still be one.
    Site().PrepareExtendedObjectNodes();
    Site().PrepareExtendedObjectNodes();
    int Selections = 0;
    // Adds one for each child of the wanted class, since the comparison yields true or false.
    for (TQ_Object* Item : Site().Items()) Selections += dynamic_cast<TQOMDB_ObjectsSelection*>(Item) != nullptr;
    EXPECT_EQ(Selections, 1);
    TQOMDB_ObjectsSelection* Selection = Site().GetObjectsSelection();
    ASSERT_NE(Selection, nullptr);
    EXPECT_EQ(ChildCaptions(*Selection), QStringList({GetText(3028), GetText(3029)}));
    // The first child holds the single selections, with its groups for objects, measuring points
    // and documents in this order. Other tests reach them by the same indexes 0, 1 and 2.
    auto* Single = static_cast<TQOM_Elementar*>(Selection->At(0));
    EXPECT_EQ(ChildCaptions(*Single), QStringList({GetText(2330), GetText(2379), GetText(2857)}));
    auto* Objects = dynamic_cast<TQOMDB_ObjectQuery*>(Single->At(0));
    ASSERT_NE(Objects, nullptr);
    EXPECT_EQ(Objects->GetImageIndex(), 126);
    EXPECT_EQ(static_cast<TQOM_Elementar*>(Single->At(1))->ClassImageIndex(), 158);
    EXPECT_NE(dynamic_cast<TQOMDB_MesQuery*>(Single->At(1)), nullptr);
    EXPECT_EQ(Objects->QPrjDefItem()->Obj_Desc(), QStringLiteral("LOCEXGRP"));
    EXPECT_TRUE(Objects->ParentIsGroup());

    // An empty name is replaced by a default caption; the same goes for the group of documents
    // below.
    TQOMDB_ObjectQuery* Unnamed = Site().AddRuntimeLocGroup(*Selection, QString(), 193);
    ASSERT_NE(Unnamed, nullptr);
    EXPECT_EQ(Unnamed->UserClassName(), GetText(2350));
    EXPECT_EQ(Site().AddRuntimeAdcGroup(*Selection, QString())->UserClassName(), GetText(2857));

    // The object is put straight into the group's result, without a row in the register. That it
    // shows on expansion proves that a group displays what it holds and runs no search.
    Objects->GetObjectQuery()->QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 7,
                                                                          QStringLiteral("B7"));
    Objects->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(ChildCaptions(*Objects), QStringList({QStringLiteral("B7")}));
    EXPECT_NE(Objects->GetLocationNode(QStringLiteral("PRJ001"), 7), nullptr);
    EXPECT_GE(Database.DatabaseQueries()->Count(), 3);
}

// The object manager's own object queries: the new objects of today, one object alone, every object of the database;
// a renamed object shows its new name in its nodes.
TEST_F(ObjectManagerTest, TodaysObjectsOneObjectAndRenamedObjectsFollowTheObjectRegister) {
    // Without the fixed clock, the date in the caption and the date stored with the rows below
    // would drift apart.
    UseFixedClock();
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    TQDOBASDatabase& Connection = Database.Connection();
    const QString Today = QStringLiteral("20260314");
    // Two objects of today in one project, one with an apostrophe in its name, and an older one in
    // another project that today's query has to leave out.
    for (const QVariantList& Row :
         {QVariantList{"PRJ001", 1, "B1", Today}, QVariantList{"PRJ001", 2, "O'Neil", Today},
          QVariantList{"PRJ002", 1, "Other", "20000101"}})
        Connection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, PHYSFILE, INVID) VALUES (:W0, :W1, :W2, :W3, :W4)"),
            Row + QVariantList{Row[0].toString() +
                               QStringLiteral("%1???000").arg(Row[1].toInt(), 4, 10, QLatin1Char('0'))}));

    // Made once below the objects node and stored in the database's query list.
    const int Stored = Database.DatabaseQueries()->Count();
    TQOMDB_ObjectQuery* New = Site().PrepareUniqueAddLocation();
    ASSERT_NE(New, nullptr);
    EXPECT_EQ(New->UserClassName(), GetText(1597) + QStringLiteral(" 14.03.2026"));
    EXPECT_EQ(New->ParentQuarvo, Site().GetLocationsNode());
    // The second request answers the same node, and the query list has grown by one entry, not
    // two.
    EXPECT_EQ(Site().PrepareUniqueAddLocation(), New);
    EXPECT_EQ(Database.DatabaseQueries()->Count(), Stored + 1);
    New->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(ChildCaptions(*New), QStringList({QStringLiteral("B1"), QStringLiteral("O'Neil")}));

    // An object node's query finds its object alone (the quote in a name is data); the database node's every
    // object; a project node stands for none.
    TQOMDB_Object& Second = *New->GetLocationNode(QStringLiteral("PRJ001"), 2);
    // One query object is used for all three questions; each successful PrepareObjectQuery sets it
    // up anew.
    auto Query = CreateRoot<TQClass_QQQuery>();
    ASSERT_TRUE(Second.PrepareObjectQuery(*Query));
    Database.QUERY_Execute(*Query, nullptr, {}, QString(), {});
    // Exactly one object, found by its key.
    ASSERT_EQ(Query->ObjectCount(), 1);
    EXPECT_EQ(Query->QueryResult()->Objects()->ResultObject(0)->ObjectIdent(), QStringLiteral("PRJ0010002???000"));
    ASSERT_TRUE(Site().PrepareObjectQuery(*Query));
    Database.QUERY_Execute(*Query, nullptr, {}, QString(), {});
    // The older object of the other project is counted too, since the database node asks for every
    // object.
    EXPECT_EQ(Query->ObjectCount(), 3);
    // A project node answers false, so a caller knows that there is nothing to run.
    EXPECT_FALSE(Project(QStringLiteral("PRJ001")).PrepareObjectQuery(*Query));

    // Renamed: the node of that object takes the name its query's display column gives; the others keep theirs.
    SiteObjectFixture Fixture;
    // A loaded object with a changed name field. It is not saved; the nodes take the name from the
    // object handed to them.
    auto Renamed = Fixture.NewObject(QStringLiteral("PRJ001"), 2);
    Renamed->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Renamed"), true);
    // Without an object nothing may change.
    New->ObjectNameChanged(nullptr);
    EXPECT_EQ(Second.UserClassName(), QStringLiteral("O'Neil"));
    // Sent to the project node, the news still reaches the node below the database's own query,
    // and the result object behind that node as well.
    Project(QStringLiteral("PRJ001")).ObjectNameChanged(Renamed.get());
    EXPECT_EQ(Second.UserClassName(), QStringLiteral("Renamed"));
    EXPECT_EQ(Second.PQQ_TQObject()->VisName(), QStringLiteral("Renamed"));
    EXPECT_EQ(New->GetLocationNode(QStringLiteral("PRJ001"), 1)->UserClassName(), QStringLiteral("B1"));
}

// A URL's parameter text: only the four names, each once; every value decoded in full.
TEST(URLParams, OnlyTheListedNamesAreReadAndEveryValueIsDecoded) {
    const TQuarvoURLParams Params =
        ParseQuarvoURLParams(QStringLiteral("objectid=A%3AB%C3%A4&ObjectType=1&MethodID=14&MethodParams=Tool:x%20y:z"));
    // %3A is a colon and %C3%A4 the UTF-8 form of one letter, so both kinds of escape are covered.
    // The names are found whatever their case.
    EXPECT_EQ(Params.ObjectID, QStringLiteral("A:B\u00e4"));
    EXPECT_EQ(Params.Kind, TQuarvoExtNode::qen_Mes);
    EXPECT_EQ(Params.MethodID, 14);
    EXPECT_FALSE(Params.MethodRefused);
    // Tool:x%20y:z is split at the colons: the first part names the plug-in, the rest become
    // numbered parameters, with the blank decoded after the split.
    EXPECT_EQ(Params.MethodText,
              QStringLiteral("[Params]\r\nPlugin=Tool\r\n[PluginParams]\r\nParam1=x y\r\nParam2=z\r\n"));
    struct KindCase {
        const char* Type;
        TQuarvoExtNode Kind;
    };
    // A type that is empty or no number falls back to the object; 2 is a number without a meaning
    // here and gives none.
    for (const KindCase& C : {KindCase{"", TQuarvoExtNode::qen_Object}, KindCase{"x", TQuarvoExtNode::qen_Object},
                              KindCase{"3", TQuarvoExtNode::qen_ADC}, KindCase{"2", TQuarvoExtNode::qen_None}})
        EXPECT_EQ(ParseQuarvoURLParams(QStringLiteral("ObjectID=A&ObjectType=") + QLatin1String(C.Type)).Kind, C.Kind)
            << C.Type;
    // A part that would add a section or key to the command text refuses the command; other commands keep the text.
    for (const char* Part : {"a%5Db", "a%5Bb", "a%0D%0AKey=1", "a%0Ab"})
        EXPECT_TRUE(ParseQuarvoURLParams(QStringLiteral("MethodID=14&MethodParams=Tool:") + QLatin1String(Part))
                        .MethodRefused)
            << Part;
    // Method 7 is no plug-in call, so its text is neither split nor wrapped into sections.
    EXPECT_EQ(ParseQuarvoURLParams(QStringLiteral("MethodID=7&MethodParams=a:b")).MethodText, QStringLiteral("a:b"));
    // An unknown name, a name given twice, a name without a value, an empty text, and an empty
    // part after the last ampersand are all refused.
    for (const char* Text : {"ObjectID=A&Other=1", "ObjectID=A&ObjectID=B", "ObjectID", "", "ObjectID=A&"})
        EXPECT_THROW(ParseQuarvoURLParams(QLatin1String(Text)), EQuarvoError) << Text;
    // A number that cannot be read raises the conversion error, a different class from the one
    // above, so callers have to expect both.
    EXPECT_THROW(ParseQuarvoURLParams(QStringLiteral("MethodID=x")), EConvertError);
}

// Objects handed over (by other windows, automation or a URL) appear in the selection sub-tree: one key in the
// single-selection group, more in a group of their own.
TEST_F(ObjectManagerTest, HandedOverObjectsShowInTheSelectionSubTree) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQDOBASDatabase& Connection = Site().FDatabase->Connection();
    for (int Number : {1, 2})
        Connection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, INVID) VALUES ('PRJ001', :W0, :W1, :W2)"),
            {Number, QStringLiteral("B%1").arg(Number),
             QStringLiteral("PRJ001%1???000").arg(Number, 4, 10, QLatin1Char('0'))}));
    // Handed over before the selection sub-tree exists. The call must not create it on its own.
    Site().AddExtendedObjectNodes(QStringLiteral("PRJ0010001"), TQuarvoExtNode::qen_Object, QString(), {});
    EXPECT_EQ(Site().GetObjectsSelection(), nullptr) << "no selection nodes: nothing";
    Site().PrepareExtendedObjectNodes();
    TQOMDB_ObjectsSelection& Selection = *Site().GetObjectsSelection();
    // Goes down by position: the first child of the sub-tree holds the single selections, and the
    // first group in it is that of the objects.
    auto& Single = *dynamic_cast<TQOMDB_ObjectQuery*>(static_cast<TQ_Quarvo*>(Selection.At(0))->At(0));
    auto& Groups = *static_cast<TQOM_Elementar*>(Selection.At(1));

    // The same object in two spellings, once with the full key and once with a name after an
    // equals sign, gives one node. The kind none, in the third call, adds nothing.
    Site().AddExtendedObjectNodes(QStringLiteral("PRJ0010001???000"), TQuarvoExtNode::qen_Object, QString(), {});
    Site().AddExtendedObjectNodes(QStringLiteral("PRJ0010001=B1"), TQuarvoExtNode::qen_Object, QString(), {});
    Site().AddExtendedObjectNodes(QStringLiteral("PRJ0010002"), TQuarvoExtNode::qen_None, QString(), {});
    EXPECT_EQ(ChildCaptions(Single), QStringList({QStringLiteral("B1")}));
    ASSERT_NE(Single.GetLocationNode(QStringLiteral("PRJ001"), 1), nullptr);
    EXPECT_TRUE(Single.GetLocationNode(QStringLiteral("PRJ001"), 1)->TreeViewUI_NodeIsSelected());

    // Several keys are separated by line breaks. Their order is kept: B2 comes before B1 in the
    // new group.
    Site().AddExtendedObjectNodes(QStringLiteral("PRJ0010002\r\nPRJ0010001"), TQuarvoExtNode::qen_Object,
                                  QStringLiteral("Two"), {});
    ASSERT_EQ(ChildCaptions(Groups), QStringList({QStringLiteral("Two")}));
    EXPECT_EQ(ChildCaptions(*static_cast<TQ_Quarvo*>(Groups.At(0))), QStringList({"B2", "B1"}));
    EXPECT_EQ(static_cast<TQOM_Elementar*>(Groups.At(0))->ClassImageIndex(), 239);

    // A URL group replaces the earlier one of its caption; a refused command leaves the command text alone.
    UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ExecuteMethod"), QStringLiteral("kept"));
    // The method parameter decodes to a closing bracket, so the command is refused, but the two
    // objects are still taken over into the group.
    Site().CallQuarvoMethodFromURLParams(
        QStringLiteral("ObjectID=PRJ0010001:PRJ0010002&ObjectType=0&MethodID=14&MethodParams=Tool:a%5Db"));
    // The same caption again, this time with an escaped colon between the keys: the earlier group
    // is replaced, so there are still two groups.
    Site().CallQuarvoMethodFromURLParams(QStringLiteral("ObjectID=PRJ0010002%3APRJ0010001&ObjectType=0"));
    EXPECT_EQ(ChildCaptions(Groups), QStringList({QStringLiteral("Two"), GetText(4867)}));
    EXPECT_EQ(UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ExecuteMethod"), QString()),
              QStringLiteral("kept"));
    // One key with a valid command: the object goes to the single selections and the command text
    // is written over the kept one.
    Site().CallQuarvoMethodFromURLParams(QStringLiteral("ObjectID=PRJ0010002&MethodID=14&MethodParams=Tool:x"));
    EXPECT_EQ(UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ExecuteMethod"), QString()),
              QStringLiteral("[Params]\r\nPlugin=Tool\r\n[PluginParams]\r\nParam1=x\r\n"));
    EXPECT_EQ(ChildCaptions(Single), QStringList({QStringLiteral("B1"), QStringLiteral("B2")}));
}

// Documents handed over by id appear once each: one id in the single selection's document group, more in a group of
// their own; ids without a document add nothing, and nothing appears while the archive is not in use.
TEST_F(ObjectManagerTest, HandedOverDocumentsShowInTheSelectionSubTree) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQClass_Database& Database = *Site().FDatabase;
    // The document tables are made here, since a plain new database does not have them.
    Database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    QList<int> IDs;
    for (const QString& Name : {QStringLiteral("Site plan"), QStringLiteral("Permit")}) {
        auto Item = CreateRoot<TQClass_DocumentItem>();
        Item->SetADC_NAME(Name);
        Item->SetADC_TYPE(QStringLiteral("PDF"));
        Item->ADC_DATA = std::make_unique<TQuarvoStream>(Name.toUtf8());
        Item->SetADC_SIZE(int(Name.size()));
        Database.DOCUMENTS_AddDocument(*Item, true);
        // The ids are assigned when the document is added, so they are collected and not assumed.
        IDs << Item->ADC_ID();
    }
    Site().PrepareExtendedObjectNodes();
    TQOMDB_ObjectsSelection& Selection = *Site().GetObjectsSelection();
    // The third group of the single selections is the one for documents.
    auto& SingleDocuments = *static_cast<TQ_Quarvo*>(static_cast<TQ_Quarvo*>(Selection.At(0))->At(2));
    auto& Groups = *static_cast<TQOM_Elementar*>(Selection.At(1));
    const QString First = QString::number(IDs[0]);

    // With the archive out of use a known id adds nothing.
    Database.DOCUMENTS_GetObjectTypeDefs()->SetEnabled(false);
    Site().AddExtendedObjectNodes(First, TQuarvoExtNode::qen_ADC, QString(), {});
    EXPECT_EQ(SingleDocuments.Count(), 0);

    Database.DOCUMENTS_GetObjectTypeDefs()->SetEnabled(true);
    Site().AddExtendedObjectNodes(First, TQuarvoExtNode::qen_ADC, QString(), {});
    // The same id with a name behind it must not lead to a second node.
    Site().AddExtendedObjectNodes(First + QStringLiteral("=Site plan"), TQuarvoExtNode::qen_ADC, QString(), {});
    ASSERT_EQ(ChildCaptions(SingleDocuments), QStringList({QStringLiteral("Site plan")}));
    auto& Shown = *dynamic_cast<TQOMDB_ObjectsSelectionDocElement*>(static_cast<TQ_Quarvo*>(SingleDocuments.At(0)));
    EXPECT_EQ(Shown.ADC_ID(), IDs[0]);
    EXPECT_TRUE(Shown.TreeViewUI_NodeIsSelected());

    // Of the four lines, 999999 has no document and x is no number; both are passed over without
    // an error and the other two are added.
    Site().AddExtendedObjectNodes(QString::number(IDs[1]) + QStringLiteral("\r\n999999\r\nx\r\n") + First,
                                  TQuarvoExtNode::qen_ADC, QStringLiteral("Handed over"), {});
    ASSERT_EQ(ChildCaptions(Groups), QStringList({QStringLiteral("Handed over")}));
    QStringList Captions = ChildCaptions(*static_cast<TQ_Quarvo*>(Groups.At(0)));
    // Sorted, because the test makes no statement about the order within the group.
    Captions.sort();
    EXPECT_EQ(Captions, QStringList({QStringLiteral("Permit"), QStringLiteral("Site plan")}));
    EXPECT_TRUE(static_cast<TQOM_Elementar*>(Groups.At(0))->TreeViewUI_NodeIsSelected());
}

// The value selections of a measuring-point query show after its points, also when the query is a group.
TEST_F(ObjectManagerTest, AMeasuringPointQueryShowsItsValueSelectionsAfterItsPoints) {
    OpenWithProjects({QStringLiteral("Harbour")});
    Site().PrepareExtendedObjectNodes();
    // The second group of the single selections holds measuring points.
    auto& Points = *dynamic_cast<TQOMDB_MesQuery*>(static_cast<TQ_Quarvo*>(Site().GetObjectsSelection()->At(0))->At(1));
    TQClass_QQQuery& Query = *Points.GetObjectQuery();
    // The result is filled by hand, so no register row and no run of the query are needed.
    Query.QueryResult()->Objects()->AddMesPointObject(QStringLiteral("PRJ0010001FIL001"), QStringLiteral("F1"));
    for (const char* Name : {"Chloride", "Sulphate"})
        Query.QuerySelections()->AddClassToCollection<TQClass_PreSelection>()->SetSelectionName(QLatin1String(Name));
    Points.TreeViewUI_ExpandNode(false);
    EXPECT_EQ(ChildCaptions(Points), QStringList({"F1", "Chloride", "Sulphate"}));
    // Index 0 is the point and 1 and 2 are the selections, so this is the second selection, as the
    // next line confirms.
    auto& Selection = *dynamic_cast<TQOMDB_MesSelection*>(Points.At(2));
    EXPECT_EQ(Selection.PSelection, Query.QuerySelections()->PreSelection(1));
    EXPECT_EQ(Selection.GetImageIndex(), 119);
    // A value selection is an end point of the tree and shows no expand mark.
    EXPECT_FALSE(Selection.GetTreeViewUI_NodeHasChildren());
    EXPECT_EQ(Selection.DefaultMethod, TMethodIdent::CWT_MESEditor);
    EXPECT_EQ(Selection.GetObjectPrjDef(), Points.QPrjDefItem());
    // A run-time group is no query the user may change: no selection editing.
    EXPECT_EQ(Commands(Selection), QStringList({GetText(6210), GetText(2277)}));
}

// The description a plug-in receives of the node it was started at. Every part is written also when it is empty;
// the members appear in their declared order, in the root and in each part.
TEST(PluginNodeInfo, ANodeOutsideATreeAndOutsideADatabaseGivesEmptyPartsAndPositionZero) {
    auto Folder = CreateRoot<TQOMSY_Folder>();
    // The text is compared as a whole, with its indentation and the line break at the end, because
    // the order of the members is part of what is promised.
    EXPECT_EQ(Folder->CollectPluginNodeInfo(), QStringLiteral("{\n"
                                                              "    \"TQClass_PluginNodeInfo\": {\n"
                                                              "        \"ScreenX\": 0,\n"
                                                              "        \"ScreenY\": 0,\n"
                                                              "        \"NodeType\": \"TQOMSY_Folder\",\n"
                                                              "        \"INVID\": \"\",\n"
                                                              "        \"PluginNodeInfo_DB\": {\n"
                                                              "            \"Name\": \"\",\n"
                                                              "            \"Connection\": \"\",\n"
                                                              "            \"Schema\": \"\"\n"
                                                              "        },\n"
                                                              "        \"PluginNodeInfo_Project\": {\n"
                                                              "            \"Name\": \"\",\n"
                                                              "            \"ProjectID\": \"\"\n"
                                                              "        },\n"
                                                              "        \"PluginNodeInfo_Query\": {\n"
                                                              "            \"Name\": \"\"\n"
                                                              "        }\n"
                                                              "    }\n"
                                                              "}\n"));
}

// Filled in, the description keeps that order and writes its values as the shared JSON export does: the texts
// with the same escapes, the largest screen position as a whole number. Read back, every value is the one set.
TEST(PluginNodeInfo, AFilledDescriptionKeepsItsOrderAndTheEscapesOfTheSharedExport) {
    auto Info = CreateRoot<TQClass_PluginNodeInfo>();
    // Holds quotes, a letter outside ASCII, a backslash, a tab, a line break and a control
    // character, so that each kind of escape occurs once.
    const QString Awkward = QStringLiteral("Hafen \"S\u00fcd\"\\A\tB\nC\u0001");
    // The largest 32-bit value. Treated as signed it would come out negative.
    Info->SetScreenX(4294967295u);
    Info->SetScreenY(17);
    Info->SetNodeType(QStringLiteral("TQOMDB_Object"));
    Info->SetINVID(QStringLiteral("PRJ0010001???000"));
    Info->PluginNodeInfo_DB()->SetName(Awkward);
    Info->PluginNodeInfo_DB()->SetConnection(QStringLiteral("DriverID=PG;Password=*****"));
    Info->PluginNodeInfo_DB()->SetSchema(QStringLiteral("site"));
    Info->PluginNodeInfo_Project()->SetName(QStringLiteral("Harbour"));
    Info->PluginNodeInfo_Project()->SetProjectID(QStringLiteral("PRJ001"));
    Info->PluginNodeInfo_Query()->SetName(QStringLiteral("All objects"));

    const QString Text = Info->SaveToOrderedJSONExportString();
    EXPECT_EQ(Text, QStringLiteral("{\n"
                                   "    \"TQClass_PluginNodeInfo\": {\n"
                                   "        \"ScreenX\": 4294967295,\n"
                                   "        \"ScreenY\": 17,\n"
                                   "        \"NodeType\": \"TQOMDB_Object\",\n"
                                   "        \"INVID\": \"PRJ0010001???000\",\n"
                                   "        \"PluginNodeInfo_DB\": {\n"
                                   "            \"Name\": \"Hafen \\\"S\u00fcd\\\"\\\\A\\tB\\nC\\u0001\",\n"
                                   "            \"Connection\": \"DriverID=PG;Password=*****\",\n"
                                   "            \"Schema\": \"site\"\n"
                                   "        },\n"
                                   "        \"PluginNodeInfo_Project\": {\n"
                                   "            \"Name\": \"Harbour\",\n"
                                   "            \"ProjectID\": \"PRJ001\"\n"
                                   "        },\n"
                                   "        \"PluginNodeInfo_Query\": {\n"
                                   "            \"Name\": \"All objects\"\n"
                                   "        }\n"
                                   "    }\n"
                                   "}\n"));
    // The shared export holds the same members and values, only ordered by name.
    EXPECT_EQ(QJsonDocument::fromJson(Text.toUtf8()), QJsonDocument::fromJson(Info->SaveToJSONExportString().toUtf8()));
    // The way back: parsing the text has to give the awkward name unchanged.
    EXPECT_EQ(QJsonDocument::fromJson(Text.toUtf8())
                  .object()
                  .value(QStringLiteral("TQClass_PluginNodeInfo"))
                  .toObject()
                  .value(QStringLiteral("PluginNodeInfo_DB"))
                  .toObject()
                  .value(QStringLiteral("Name"))
                  .toString(),
              Awkward);
}

TEST_F(ObjectManagerTest, APluginStartedAtANodeLearnsItsDatabaseProjectAndQueryWithoutThePassword) {
    OpenWithProjects({QStringLiteral("Harbour")});
    TQDOBASDatabase& Connection = Site().FDatabase->Connection();
    // The GUID is written with the row itself, so this test needs no separate stamping.
    Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME, INVID, ProjectGUID) VALUES "
                                             "('PRJ001', 1, 'B1', 'PRJ0010001???000', '%2')")
                                  .arg(Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")),
                                       Site().FDatabase->GetProjectGUID(QStringLiteral("PRJ001"))));
    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Project(QStringLiteral("PRJ001")).GetLocationsNode());
    Objects.TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
    AllObjects.TreeViewUI_ExpandNode(false);
    TQOMDB_Object* Object = AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 1);
    ASSERT_NE(Object, nullptr) << ChildCaptions(AllObjects).join(QLatin1Char(','));
    // The object's register entry is read while the connection still reaches its tables (the schema set below
    // exists in no SQLite file).
    ASSERT_EQ(Object->INV_ID(), QStringLiteral("PRJ0010001???000"));

    // A login in the connection's settings, as a connection file may hold it.
    TQClass_DatabaseSettings& Settings = Connection.DatabaseSettings();
    // Extends the settings text of a connection that is already open, so the login is there to be
    // read but is not used to connect.
    Settings.SetConnectionString(TQDO_DataBaseType::FDC_DataBase,
                                 Settings.ConnectionString() + QStringLiteral(";User_Name=ann;Password=Secret7"));
    Settings.SetSchema(QStringLiteral("site"));
    // Gives the inner object of the description, so that the checks can ask for members by name.
    const auto Info = [](const TQOM_Elementar& ANode) {
        return QJsonDocument::fromJson(ANode.CollectPluginNodeInfo().toUtf8())
            .object()
            .value(QStringLiteral("TQClass_PluginNodeInfo"))
            .toObject();
    };
    // Answers an empty object for a part that is absent, which then reads as empty texts.
    const auto Part = [](const QJsonObject& AInfo, const char* AName) {
        return AInfo.value(QString::fromLatin1(AName)).toObject();
    };

    // The database node: the database part only.
    const QJsonObject DatabaseInfo = Info(Site());
    EXPECT_EQ(DatabaseInfo.value(QStringLiteral("NodeType")).toString(), QStringLiteral("TQOMDB_Database"));
    const QJsonObject DB = Part(DatabaseInfo, "PluginNodeInfo_DB");
    EXPECT_EQ(DB.value(QStringLiteral("Name")).toString(), QStringLiteral("Site"));
    EXPECT_EQ(DB.value(QStringLiteral("Schema")).toString(), QStringLiteral("site"));
    const QString ShownConnection = DB.value(QStringLiteral("Connection")).toString();
    // The user name stays visible while the password must not occur anywhere in the text.
    EXPECT_TRUE(ShownConnection.contains(QStringLiteral("User_Name=ann"))) << ShownConnection;
    EXPECT_FALSE(ShownConnection.contains(QStringLiteral("Secret7"))) << ShownConnection;
    EXPECT_EQ(Part(DatabaseInfo, "PluginNodeInfo_Project").value(QStringLiteral("ProjectID")).toString(), QString());
    EXPECT_EQ(Part(DatabaseInfo, "PluginNodeInfo_Query").value(QStringLiteral("Name")).toString(), QString());

    // The object node of a loaded query inside the project: all three parts and the object's key.
    const QJsonObject ObjectInfo = Info(*Object);
    EXPECT_EQ(ObjectInfo.value(QStringLiteral("NodeType")).toString(), QStringLiteral("TQOMDB_Object"));
    EXPECT_EQ(ObjectInfo.value(QStringLiteral("INVID")).toString(), QStringLiteral("PRJ0010001???000"));
    // Object and database node lie in the same database, so the two parts have to be equal,
    // including the masked connection.
    EXPECT_EQ(Part(ObjectInfo, "PluginNodeInfo_DB"), DB);
    EXPECT_EQ(Part(ObjectInfo, "PluginNodeInfo_Project"),
              QJsonObject({{QStringLiteral("Name"), QStringLiteral("Harbour")},
                           {QStringLiteral("ProjectID"), QStringLiteral("PRJ001")}}));
    EXPECT_EQ(Part(ObjectInfo, "PluginNodeInfo_Query").value(QStringLiteral("Name")).toString(),
              AllObjects.GetObjectQuery()->QueryName());
    // Makes sure that the comparison before it was not one of two empty texts.
    EXPECT_FALSE(AllObjects.GetObjectQuery()->QueryName().isEmpty());
}

namespace {

// The open database "Site" with the object types BORE and WELL, the project "Harbour" (PRJ001) and five objects in
// the register: numbers 1, 2, 3, 7 of type BORE, 5 of type WELL; object 2 is protected from deletion. The details sets
// name object 1 with measurement data, 2 with documents and 3 with both.
class ObjectTypeQueryTest : public ObjectManagerTest {
protected:
    // The order counts: the database is opened first, then the types and their queries are added,
    // then the rows, and last the details sets. The fixture leaves the objects node unexpanded;
    // TypeQuery does that on demand.
    void SetUp() override {
        ObjectManagerTest::SetUp();
        OpenWithProjects({QStringLiteral("Harbour")});
        TQClass_Database& Database = *Site().FDatabase;
        for (const char* Descriptor : {"BORE", "WELL"}) {
            auto* Type = Database.ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
            Type->SetDescriptor(QString::fromLatin1(Descriptor));
            // Sets the name shown for the type, BOREs and WELLs, which becomes the caption of its
            // query node.
            Type->SetPVString(2, QString::fromLatin1(Descriptor) + QStringLiteral("s"));
            // Knowing the type is not enough: the project needs a query definition for it, from
            // which the node is made later.
            Database.QUERY_AddObjectTypeQuery(QString::fromLatin1(Descriptor),
                                              *Project(QStringLiteral("PRJ001")).GetProjekt()->ProjectQueries());
        }
        // The number 7 leaves a gap after 3, and 5 belongs to the other type, so a number cannot
        // be mistaken for a position.
        for (const auto& [Number, Type] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "BORE"}, {2, "BORE"}, {3, "BORE"}, {7, "BORE"}, {5, "WELL"}})
            AddObject(Number, QString::fromLatin1(Type), Number == 2 ? 1 : 0);
        Database.ObjectDetailsMeasurements()->Initialize(Keys({1, 3}));
        Database.ObjectDetailsDocuments()->Initialize(Keys({2, 3}));
    }
    void AddObject(int ANumber, const QString& AType, int AOptions) {
        TQDOBASDatabase& Connection = Site().FDatabase->Connection();
        Connection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, LOCTYPE, OPT_PARAM, INVID) VALUES ('PRJ001', :W0, :W1, "
                               ":W2, :W3, :W4)"),
            {ANumber, QStringLiteral("%1%2").arg(AType).arg(ANumber), AType, AOptions, Keys({ANumber})[0]}));
        StampProjectGUIDs();
    }
    // The same form of key for the register rows and for the details sets, so both speak of the
    // same objects.
    static TStringList Keys(std::initializer_list<int> ANumbers) {
        TStringList Result;
        for (int Number : ANumbers) Result.Add(QStringLiteral("PRJ001%1???000").arg(Number, 4, 10, QLatin1Char('0')));
        return Result;
    }
    // Expands the objects node, since its query nodes do not exist before, and throws when the
    // type has none. The query node itself is handed out unexpanded.
    TQOMDB_ObjectQuery& TypeQuery(const QString& ADescriptor) {
        auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Project(QStringLiteral("PRJ001")).GetLocationsNode());
        Objects.TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery* Found = Objects.GetDescLocQuery(ADescriptor);
        if (!Found) throw Exception(QStringLiteral("no query node ") + ADescriptor);
        return *Found;
    }
};

TEST_F(ObjectTypeQueryTest, AnObjectTypeQueryShowsTheObjectsOfItsTypeWithTheirDetailImagesAndCount) {
    // Asked for in lower case, which must find the type BORE.
    TQOMDB_ObjectQuery& Bores = TypeQuery(QStringLiteral("bore"));
    Bores.TreeViewUI_ExpandNode(false);
    EXPECT_EQ(ChildCaptions(Bores), QStringList({"BORE1", "BORE2", "BORE3", "BORE7"}));
    EXPECT_EQ(Bores.GetHint(), QStringLiteral("4 ") + GetText(3686));
    struct Case {
        int Number, Image;
    };
    // The four images as for the all-objects query, here with object 7 as the one without details.
    for (const Case& C : {Case{1, 229}, Case{2, 231}, Case{3, 230}, Case{7, 232}}) {
        TQOMDB_Object* Node = Bores.GetLocationNode(QStringLiteral("PRJ001"), C.Number);
        ASSERT_NE(Node, nullptr) << C.Number;
        EXPECT_EQ(Node->GetImageIndex(), C.Image) << C.Number;
    }
    // The second type shows its one object, so the two queries really separate by type.
    TQOMDB_ObjectQuery& Wells = TypeQuery(QStringLiteral("WELL"));
    Wells.TreeViewUI_ExpandNode(false);
    EXPECT_EQ(ChildCaptions(Wells), QStringList({"WELL5"}));
    EXPECT_EQ(Wells.GetHint(), QStringLiteral("1 ") + GetText(3686));
}

// The database node's children: its projects in list order, then the objects and measuring-points nodes of the
// database level, as soon as the database has object types.
TEST_F(ObjectTypeQueryTest, ADatabaseWithObjectTypesShowsItsObjectsAndMeasuringPointsNodesAfterItsProjects) {
    for (const QString& Name : {QStringLiteral("Bridge"), QStringLiteral("Canal")}) {
        QString Error;
        // The id follows from the number of children: with one project node the next becomes
        // PRJ002, then PRJ003.
        ASSERT_TRUE(Site().CreateProject(QStringLiteral("PRJ00%1").arg(Site().Count() + 1), Name, QStringLiteral("Ann"),
                                         {}, {}, {}, {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
    }
    // The object types were added after the database had been opened, so the nodes that depend on
    // them appear with this refresh.
    Site().Refresh(true, false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    auto List = CreateRuntime<TQClass_ProjectList>();
    // Read anew from the database as an independent source for the expected order.
    Site().FDatabase->PRJMAN_ReadProjectList(*List, false, false);
    QStringList Listed;
    for (int i = 0; i < List->Count(); ++i) Listed << List->Project(i)->PrjName();
    ASSERT_EQ(Listed.size(), 3);
    EXPECT_EQ(ChildCaptions(Site()).mid(0, 5), Listed + QStringList({GetText(2330), GetText(2379)}));
    EXPECT_NE(dynamic_cast<TQOMDB_Objects*>(Site().GetLocationsNode()), nullptr);
    EXPECT_NE(dynamic_cast<TQOMDB_MesPoints*>(Site().GetMesPointsNode()), nullptr);
}

// The data-sequence import of the special network is offered only at the databases the configuration names.
TEST_F(ObjectTypeQueryTest, TheSpecialNetworkImportIsOfferedAtTheConfiguredDatabasesOnly) {
    TQClass_QuarvoConfigSpecialFunctions& Special = *QuarvoConfig->GetConfigSpecialFunctions();
    // The import needs this switch as well as a matching database name; the two are varied
    // separately.
    Special.NetworkKolven = true;
    ASSERT_TRUE(Commands(Site()).contains(GetText(6208))) << "the data-type manager is offered";
    // Names are separated by commas and compared without regard to case. An empty list names no
    // database.
    for (const auto& [Names, Offered] : std::initializer_list<std::pair<const char*, bool>>{
             {"", false}, {"Other", false}, {"Other,SITE", true}, {"site", true}}) {
        Special.KolvenImportDatabases = QString::fromLatin1(Names);
        EXPECT_EQ(Commands(Site()).contains(GetText(7125)), Offered) << Names;
    }
    // The list still names the database, so the switch alone takes the command away.
    Special.NetworkKolven = false;
    EXPECT_FALSE(Commands(Site()).contains(GetText(7125)));
}

// Automation callers name an object by its project id and number below the project's queries; a measuring point
// that is not there is reported with its key and code 7.
TEST_F(ObjectTypeQueryTest, AutomationSelectsAnObjectOfAProjectQueryAndNamesAMissingMeasuringPoint) {
    const QString Params = QStringLiteral("[Params]\r\nDatabase=Site\r\nObjectType=%1\r\nParentNode=%2\r\n"
                                          "ObjectID=%3\r\n");
    // Type 1 with project id and number in one key. Number 7 belongs to an object that is shown
    // only after its query has run, so the call has to open the way down to it.
    TQOM_Elementar* Selected =
        Root().COM_SelectObject(Params.arg(1).arg(QStringLiteral("ProjectQueries"), QStringLiteral("PRJ0010007")));
    auto* Object = dynamic_cast<TQOMDB_Object*>(Selected);
    ASSERT_NE(Object, nullptr);
    EXPECT_EQ(Object->PRJ_ID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(Object->LOC_ID(), 7);
    EXPECT_TRUE(Object->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(AutomationErrorCode, 0);

    // The project id alone selects the query node itself; a query caption below the objects node finds that node.
    TQOM_Elementar* Query =
        Root().COM_SelectObject(Params.arg(1).arg(QStringLiteral("ProjectQueries"), QStringLiteral("PRJ001")));
    EXPECT_EQ(Query, dynamic_cast<TQOMDB_Objects*>(Project(QStringLiteral("PRJ001")).GetLocationsNode())
                         ->GetDescLocQuery(QString()));
    TQOMDB_ObjectQuery& Wells = TypeQuery(QStringLiteral("WELL"));
    // The template ends with a line break, so the query caption can be added as one more line of
    // the section. Without it the object would be taken from the all-objects query.
    Selected = Root().COM_SelectObject(Params.arg(1).arg(QStringLiteral("ProjectQueries"), QStringLiteral("PRJ0010005")) +
                                       QStringLiteral("Query=WELLs"));
    EXPECT_EQ(Selected, Wells.GetLocationNode(QStringLiteral("PRJ001"), 5));
    EXPECT_NE(Selected, nullptr);
    EXPECT_EQ(Wells.UserClassName(), QStringLiteral("WELLs"));

    // Type, parent, key and the message expected for them.
    struct Case {
        QString Type, Parent, Key;
        QString Message;
    };
    // The three failures differ in their cause: no query for the type FIL, no object with the
    // number 9, and a parent that does not exist. The code is the same for all; the message tells
    // them apart.
    for (const Case& C : {Case{"2", "ProjectQueries", "PRJ0010001FIL001", GetTextFmt(3030, {QStringLiteral("FIL")})},
                          Case{"1", "ProjectQueries", "PRJ0010009", GetTextFmt(2467, {9})},
                          Case{"1", "Elsewhere", "PRJ0010001", GetTextFmt(3030, {QStringLiteral("Elsewhere")})}}) {
        // Cleared in each round, as the value left by the round before would satisfy the check.
        AutomationErrorCode = 0;
        try {
            Root().COM_SelectObject(Params.arg(C.Type, C.Parent, C.Key));
            ADD_FAILURE() << C.Key.toStdString();
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(AutomationErrorCode, 7) << C.Key.toStdString();
            EXPECT_EQ(E.Message, C.Message) << C.Key.toStdString();
        }
    }

    // A measuring-point type query that does not hold the key's point.
    TQClass_Database& Database = *Site().FDatabase;
    auto* Filters = Database.MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    Filters->SetDescriptor(QStringLiteral("FIL"));
    Filters->SetOptions(quint32(TMesPointRegType::mprt_FilReg));
    // A query node for filters is now built by hand, so that the search gets past the missing
    // query and fails at the point itself.
    auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Project(QStringLiteral("PRJ001")).GetMesPointsNode());
    MesPoints.TreeViewUI_ExpandNode(false);
    auto Definition = CreateRoot<TQClass_PrjDefItem>();
    Definition->SetObj_Ident(-1);
    Definition->SetObj_Desc(QStringLiteral("MESQUERY"));
    auto FilterQuery = CreateRoot<TQClass_QQQuery>();
    FilterQuery->SetQueryType(TQQ_QueryType::qqqqt_InvTypes);
    FilterQuery->ObjectDescriptor = QStringLiteral("FIL");
    Definition->InitializeQuery(FilterQuery.get());
    // The definition is moved into the new node, so Definition is empty afterwards.
    MesPoints.AddMesQueryKnoten(std::move(Definition), -1);
    AutomationErrorCode = 0;
    try {
        Root().COM_SelectObject(
            Params.arg(2).arg(QStringLiteral("ProjectQueries"), QStringLiteral("PRJ0010001FIL009")));
        ADD_FAILURE() << "a missing measuring point must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(AutomationErrorCode, 7);
        // This message names the full key, unlike the earlier one, which could name just the type.
        EXPECT_EQ(E.Message, GetTextFmt(7676, {QStringLiteral("PRJ0010001FIL009")}));
    }
    // Leaves the global as other tests expect to find it.
    AutomationErrorCode = 0;
}

// A new object of the query's type: created in the register, its node appears selected, and the main window is asked
// to open the object data editor (code 8).
TEST_F(ObjectTypeQueryTest, ANewObjectAppearsSelectedAndTheDataEditorIsAskedToOpen) {
    TQOMDB_ObjectQuery& Wells = TypeQuery(QStringLiteral("WELL"));
    Wells.TreeViewUI_ExpandNode(false);
    // Takes the place of the program's main form, to which the query node posts its request.
    TMessageRecorder Recorder;
    QWidget* const MainForm = ApplicationMainForm;
    ApplicationMainForm = &Recorder;
    // Puts the old main form back. It is declared after Recorder, so the pointer is restored
    // before the recorder is destroyed.
    const auto Restore = qScopeGuard([MainForm] { ApplicationMainForm = MainForm; });
    ASSERT_TRUE(Wells.CreateNewLocation(QStringLiteral("WELL"))) << Shown.join(QLatin1Char('\n')).toStdString();
    // Delivers the messages waiting for the recorder and leaves others alone.
    QCoreApplication::sendPostedEvents(&Recorder);
    EXPECT_EQ(Recorder.Received, (QList<QPair<WPARAM, LPARAM>>{{8, 0}}));
    ASSERT_EQ(Wells.Count(), 2);
    TQOMDB_Object* Created = nullptr;
    // The query held object 5 alone, so the object with any other number is the new one. Its
    // number is not assumed.
    for (TQ_Object* Item : Wells.Items())
        if (auto* Node = dynamic_cast<TQOMDB_Object*>(Item); Node && Node->LOC_ID() != 5) Created = Node;
    ASSERT_NE(Created, nullptr);
    EXPECT_TRUE(Created->TreeViewUI_NodeIsSelected());
    // The node could exist without a row; this checks the register.
    EXPECT_NE(Site().FDatabase->OBJECT_LOCRegistryItemNeeded(QStringLiteral("PRJ001"), Created->LOC_ID()), nullptr);
}

// Code 21 from the object data editor: the project's query of the selected object's type makes the new object, also
// when the object is shown in another query; with object numbers unique over all projects the database node is
// selected and the creation command starts there.
TEST_F(ObjectTypeQueryTest, Code21MakesTheNewObjectThroughTheProjectsQueryOfTheSelectedObjectsType) {
    TQOMDB_ObjectQuery& Wells = TypeQuery(QStringLiteral("WELL"));
    auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Project(QStringLiteral("PRJ001")).GetLocationsNode());
    // Chooses object 5 under the all-objects query, not under its type query, so that the handler
    // has to find the type query itself. It is run again later because the first creation moves
    // the selection.
    const auto SelectWellInAllObjects = [&] {
        TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
        AllObjects.TreeViewUI_ExpandNode(false);
        TQOMDB_Object* Well = AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 5);
        ASSERT_NE(Well, nullptr);
        Well->TreeViewUI_SelectNode();
        ASSERT_EQ(Window->QOM_GetSelectedNode(Window->DatabaseTree()), Well);
    };
    const auto Post21 = [&] {
        PostMessage(Window.get(), MQ3_Message, 21, 0);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    };
    SelectWellInAllObjects();
    Post21();
    // The new object is found through the selection, which the creation has moved to it.
    auto* Created = dynamic_cast<TQOMDB_Object*>(Window->QOM_GetSelectedNode(Window->DatabaseTree()));
    ASSERT_NE(Created, nullptr);
    // It stands below the query of type WELL, although the selection was made in another query.
    EXPECT_EQ(Created->ParentKnoten(), &Wells);
    EXPECT_NE(Created->LOC_ID(), 5);
    EXPECT_EQ(Created->ObjectTypeDecriptor(), QStringLiteral("WELL"));

    // The command needs a window class now, because in the second part the creation runs through a
    // command.
    const TScopedMethodWindowClasses CreateClass({"TMethLocationCreate"}, &NewTestMethodForm);
    RebuildCommands();
    MethodLog().clear();
    // Numbers unique over all projects are the condition that sends the request to the database
    // node.
    Site().FDatabase->Connection().SetUniqueLocationID(true);
    SelectWellInAllObjects();
    Post21();
    EXPECT_EQ(Window->QOM_GetSelectedNode(Window->DatabaseTree()), &Site());
    // the modal window is freed after its run: its start is read from the log
    EXPECT_TRUE(MethodLog().contains(QStringLiteral("%1:TreeViewChange").arg(int(TMethodIdent::CWT_CreateLoc))))
        << MethodLog().join(QLatin1Char(' ')).toStdString();
}

// Deleting: one object at once from the tree and the results; all objects except the protected one, which is
// counted and kept.
TEST_F(ObjectTypeQueryTest, DeletingObjectsTakesThemOutAtOnceAndKeepsTheProtectedOne) {
    TQOMDB_ObjectQuery& Bores = TypeQuery(QStringLiteral("BORE"));
    Bores.TreeViewUI_ExpandNode(false);
    ASSERT_EQ(Bores.Count(), 4);
    // The reference is not valid after the deletion, which frees the node.
    TQOMDB_Object& Seventh = *Bores.GetLocationNode(QStringLiteral("PRJ001"), 7);
    Bores.DeleteLocation(Seventh);
    EXPECT_EQ(ChildCaptions(Bores), QStringList({"BORE1", "BORE2", "BORE3"}));
    EXPECT_EQ(Bores.GetObjectQuery()->ObjectCount(), 3);

    // The answer counts what was kept: object 2, the protected one. Objects 1 and 3 are gone.
    EXPECT_EQ(Bores.DeleteAllObjects(), 1);
    EXPECT_EQ(ChildCaptions(Bores), QStringList({"BORE2"}));
    // The query runs again against the register, so the nodes can no longer come from the old
    // result.
    Bores.Refresh(true, false);
    EXPECT_EQ(ChildCaptions(Bores), QStringList({"BORE2"})) << "the others are gone from the register";
}

// The query's object-manager configuration decides whether its object nodes may open, and which commands the query
// node and its object nodes offer.
TEST_F(ObjectTypeQueryTest, TheQueryConfigurationDecidesWhetherObjectNodesOpenAndWhichCommandsTheyOffer) {
    TQOMDB_ObjectQuery& Bores = TypeQuery(QStringLiteral("BORE"));
    // ObjectQueryNeeded provides the query even though the node has not been expanded yet.
    TQClass_QQConfigQOM& Config = *Bores.ObjectQueryNeeded()->GetQueryConfig()->ConfigQOM();
    for (const bool Allow : {false, true}) {
        Config.SetAllowOpenChildNodes(Allow);
        // The node takes the setting over when it is made, so the object nodes are made again in
        // each round, and the pointer to the object is fetched anew.
        Bores.Refresh(true, false);
        const TQOMDB_Object* WithDocuments = Bores.GetLocationNode(QStringLiteral("PRJ001"), 2);
        ASSERT_NE(WithDocuments, nullptr);
        EXPECT_EQ(WithDocuments->GetTreeViewUI_NodeHasChildren(), Allow) << "documents, AllowOpenChildNodes " << Allow;
    }

    // The lists of commands work with the ids of the registered commands, which are looked up here
    // instead of being written down.
    const TQ3_MethodReferenz* Refresh = QuarvoMethods->MethodReferenzes.FindMethodReferenz(TMethodIdent::CWT_Refresh);
    const TQ3_MethodReferenz* Collapse =
        QuarvoMethods->MethodReferenzes.FindMethodReferenz(TMethodIdent::CWT_Func_CloseQueryNode);
    ASSERT_NE(Refresh, nullptr);
    ASSERT_NE(Collapse, nullptr);
    TQOMDB_Object& First = *Bores.GetLocationNode(QStringLiteral("PRJ001"), 1);
    const QStringList Popup({GetText(2378), GetText(5867)});
    EXPECT_EQ(Commands(First).mid(Commands(First).size() - 2), Popup) << "no list hides nothing";
    EXPECT_TRUE(Commands(Bores).contains(GetText(2378)));
    // The query node's list names only the collapse command: the refresh goes there, not at the object nodes.
    Config.MethodListQuery()->AddID(quint32(Collapse->MethodVUID));
    // A list with entries works as a selection: what it does not name is hidden. The object nodes
    // have a list of their own, which is still empty and therefore hides nothing.
    EXPECT_FALSE(Commands(Bores).contains(GetText(2378)));
    EXPECT_EQ(Commands(First).mid(Commands(First).size() - 2), Popup);
    // The result list names only the refresh.
    Config.MethodListResultObjects()->AddID(quint32(Refresh->MethodVUID));
    const QStringList ObjectCommands = Commands(First);
    // Now the object nodes have a list too, naming the other command of the pair, so the picture
    // there is the reverse of that at the query node.
    EXPECT_TRUE(ObjectCommands.contains(GetText(2378)));
    EXPECT_FALSE(ObjectCommands.contains(GetText(5867)));
}

// With the database setting HideEmptyLocationTypes the default query of an object type is shown only when it finds
// objects; without it, it is always shown. The same for measuring-point types with HideEmptyMesPointTypes.
TEST_F(ObjectTypeQueryTest, EmptyObjectAndMeasuringPointTypeQueriesAreLeftOutWhenTheSettingsSaySo) {
    TQClass_Database& Database = *Site().FDatabase;
    auto* Piles = Database.ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Piles->SetDescriptor(QStringLiteral("PILE"));
    Piles->SetPVString(2, QStringLiteral("Piles"));
    AddFilterType();
    TQClass_DatabaseSettings& Settings = Database.Connection().DatabaseSettings();
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    TQClass_PrjDefItems& Queries = *Harbour.GetProjekt()->ProjectQueries();
    // Both settings are switched together, first on and then off, on the same project.
    for (const bool Hide : {true, false}) {
        Settings.SetHideEmptyLocationTypes(Hide);
        Settings.SetHideEmptyMesPointTypes(Hide);
        // The old definitions go first. The setting is put into a definition when it is created,
        // so an existing one would keep the earlier choice.
        for (const QString& Descriptor : {QStringLiteral("PILE"), QStringLiteral("FIL")})
            if (TQClass_PrjDefItem* Old = Descriptor == QLatin1String("PILE")
                                              ? Queries.QUERREL_HasObjectTypeQuery(Descriptor)
                                              : Queries.QUERREL_HasInvTypeQuery(Descriptor))
                Queries.FreeI(Old);
        Database.QUERY_AddObjectTypeQuery(QStringLiteral("PILE"), Queries);
        Database.QUERY_AddInvTypeQuery(QStringLiteral("FIL"), Queries);
        const TQClass_PrjDefItem* PileItem = Queries.QUERREL_HasObjectTypeQuery(QStringLiteral("PILE"));
        const TQClass_PrjDefItem* FilterItem = Queries.QUERREL_HasInvTypeQuery(QStringLiteral("FIL"));
        ASSERT_NE(PileItem, nullptr);
        ASSERT_NE(FilterItem, nullptr);
        // The setting ends up as the same option that a system query uses to appear only with
        // results.
        EXPECT_EQ(PileItem->Query()->GetQueryConfig()->ConfigSysExecute()->OnlyIfResultsExists(), Hide);
        EXPECT_EQ(FilterItem->Query()->GetQueryConfig()->ConfigSysExecute()->OnlyIfResultsExists(), Hide);

        auto& Objects = *dynamic_cast<TQOMDB_Objects*>(Harbour.GetLocationsNode());
        Objects.Refresh(true, false);
        // No object of type PILE was ever entered, so its node shows exactly when hiding is off.
        EXPECT_EQ(Objects.GetDescLocQuery(QStringLiteral("PILE")) != nullptr, !Hide) << "hide " << Hide;
        EXPECT_NE(Objects.GetDescLocQuery(QStringLiteral("BORE")), nullptr) << "a type with objects stays";
        auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Harbour.GetMesPointsNode());
        MesPoints.Refresh(true, false);
        EXPECT_EQ(MesPoints.GetDescMesQuery(QStringLiteral("FIL")) != nullptr, !Hide) << "hide " << Hide;
    }
    // A type query whose run fails cannot tell: it stays, the other queries still show, and its own expansion
    // reports the error.
    Settings.SetHideEmptyMesPointTypes(true);
    Queries.FreeI(Queries.QUERREL_HasInvTypeQuery(QStringLiteral("FIL")));
    Database.QUERY_AddInvTypeQuery(QStringLiteral("FIL"), Queries);
    TQDOBASDatabase& Connection = Database.Connection();
    // Without its register table the query for filters cannot run.
    Connection.QDO_ExecDirect(QStringLiteral("DROP TABLE ") +
                              Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG")));
    auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Harbour.GetMesPointsNode());
    QStringList Errors;
    // Catches errors that would otherwise be shown to the user, to prove that the refresh raises
    // none.
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    MesPoints.Refresh(true, false);
    EXPECT_EQ(Errors, QStringList());
    TQOMDB_MesQuery* Failing = MesPoints.GetDescMesQuery(QStringLiteral("FIL"));
    ASSERT_NE(Failing, nullptr);
    // The attempt to find out whether there are results has failed, and the query must not count
    // as run.
    EXPECT_FALSE(Failing->GetObjectQuery()->Executed);
    // When the user opens this node, the error does come out.
    EXPECT_ANY_THROW(Failing->TreeViewUI_AddChildsOnExpand());
}

namespace {

// The progress window switched on with its action; the guard frees the action and clears a cancel.
auto StartProgressAction() {
    ProgressWindowEnabled = true;
    // The global of the program's own class; the qualification keeps it apart from Qt's class of
    // the same name.
    quarvo::QAction = new TQAction;
    // The caller has to keep the returned guard in a variable, since the action is freed as soon
    // as the guard is.
    return qScopeGuard([] {
        delete quarvo::QAction;
        quarvo::QAction = nullptr;
        ProgressCancelled = false;
    });
}

} // namespace

// A query of more than 999 result objects shows the progress window, which the user may cancel: the nodes added
// so far stay.
TEST_F(ObjectManagerTest, ALargeQueryResultShowsTheProgressWindowWhichMayBeCancelled) {
    OpenWithProjects({QStringLiteral("Harbour")});
    Site().PrepareExtendedObjectNodes();
    auto* Single = static_cast<TQ_Quarvo*>(Site().GetObjectsSelection()->At(0));
    auto& Group = *dynamic_cast<TQOMDB_ObjectQuery*>(Single->At(0));
    const auto FreeAction = StartProgressAction();
    // Details for the child nodes are work per object: then any result shows the window (the user's switch
    // DetailsInObjectManager is on while it is not written).
    ASSERT_TRUE(Site().FDatabase->INFO_DetailsInObjectManager());
    // Number of result objects, details for child nodes, when to cancel, whether the progress
    // window is expected, and the number of nodes that should remain.
    struct Case {
        int Objects;
        bool Details;
        int CancelAfter; // 0: never
        bool Progress;
        int Nodes;
    };
    // 999 objects stay below the limit, but details bring up the window even for them. 1000
    // objects exceed it without details. The last row cancels on the way.
    for (const Case& C : {Case{999, false, 0, false, 999}, Case{999, true, 0, true, 999},
                          Case{1000, false, 0, true, 1000}, Case{1000, false, 10, true, 10}}) {
        Group.GetObjectQuery()->GetQueryConfig()->ConfigQOM()->SetDetailsForChildsNodes(C.Details);
        TQClass_QQResultObjects& Results = *Group.GetObjectQuery()->QueryResult()->Objects();
        // The group is the same in all rounds, so the result of the round before is removed.
        Results.Clear();
        for (int i = 1; i <= C.Objects; ++i)
            Results.AddLocationObject(QStringLiteral("PRJ001"), i, QStringLiteral("B%1").arg(i));
        int Max = 0;
        QStringList Texts;
        // A cancel of an earlier round would otherwise stop this one at once.
        ProgressCancelled = false;
        // The progress window lets the events through for every object; the timer looks at it meanwhile.
        QTimer Watch;
        // An interval of zero fires whenever events are processed, so the timer gets its turn
        // while the nodes are being added.
        Watch.setInterval(0);
        QObject::connect(&Watch, &QTimer::timeout, [&] {
            // Without a running action there is nothing to read, and Max stays 0, which is the
            // expected value for a result shown without the window.
            if (!quarvo::QAction->Started() && quarvo::QAction->UsageCnt() == 0) return;
            Max = qMax(Max, quarvo::QAction->Max());
            if (quarvo::QAction->Position() == 0 && !Texts.contains(quarvo::QAction->AL1()->Caption()))
                Texts << quarvo::QAction->AL1()->Caption();
            // Set once the position has passed 10, which leaves the ten nodes added up to then.
            if (C.CancelAfter && quarvo::QAction->Position() > C.CancelAfter) ProgressCancelled = true;
        });
        Watch.start();
        Group.Refresh(true, false);
        Watch.stop();
        EXPECT_EQ(Group.Count(), C.Nodes) << C.Objects << " " << C.CancelAfter;
        // The progress counts one step more than there are objects: 1001 for 1000.
        EXPECT_EQ(Max, C.Progress ? C.Objects + 1 : 0) << C.Objects;
        if (C.Progress) {
            EXPECT_TRUE(Texts.contains(GetText(2372) + QStringLiteral(" ( ") + GetTextColon(4133) + QLatin1Char(' ') +
                                       QString::number(C.Objects) + QStringLiteral(" )")))
                << Texts.join(QLatin1Char('|')).toStdString();
        }
    }
}

// A cancelled measuring-point query keeps the points added so far and still shows its value selections.
TEST_F(ObjectManagerTest, ACancelledMeasuringPointQueryKeepsItsPointsSoFarAndItsValueSelections) {
    OpenWithProjects({QStringLiteral("Harbour")});
    Site().PrepareExtendedObjectNodes();
    auto& Points = *dynamic_cast<TQOMDB_MesQuery*>(static_cast<TQ_Quarvo*>(Site().GetObjectsSelection()->At(0))->At(1));
    TQClass_QQQuery& Query = *Points.GetObjectQuery();
    // The remainder keeps the number within three digits: 1000 becomes 000, so the thousand keys
    // stay distinct and of the usual length.
    for (int i = 1; i <= 1000; ++i)
        Query.QueryResult()->Objects()->AddMesPointObject(
            QStringLiteral("PRJ0010001FIL%1").arg(i % 1000, 3, 10, QLatin1Char('0')), QStringLiteral("F%1").arg(i));
    for (const char* Name : {"Chloride", "Sulphate"})
        Query.QuerySelections()->AddClassToCollection<TQClass_PreSelection>()->SetSelectionName(QLatin1String(Name));
    // Held to the end of the test; its destructor frees the action and clears the cancel.
    const auto FreeAction = StartProgressAction();
    int Max = 0;
    QTimer Watch;
    Watch.setInterval(0);
    QObject::connect(&Watch, &QTimer::timeout, [&] {
        Max = qMax(Max, quarvo::QAction->Max());
        // The same limit as in the test before: ten points are in place when the cancel takes
        // effect.
        if (quarvo::QAction->Position() > 10) ProgressCancelled = true;
    });
    Watch.start();
    Points.TreeViewUI_ExpandNode(false);
    Watch.stop();
    EXPECT_EQ(Max, 1001);
    const QStringList Captions = ChildCaptions(Points);
    // Ten points and the two value selections, which are added after the cancelled loop and not
    // skipped with it.
    EXPECT_EQ(Captions.size(), 12) << Captions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Captions.mid(Captions.size() - 2), QStringList({"Chloride", "Sulphate"}));
    EXPECT_EQ(Captions.first(), QStringLiteral("F1"));
}

} // namespace
