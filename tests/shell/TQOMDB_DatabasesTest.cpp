/*
 * Checks the root node of the database tree inside a main window built over a temporary folder,
 * comparing texts, open states and file contents with expected values. The fixture writes
 * connection files and one per-user entry before it builds the window, then sets the groups, the
 * hidden name and the default database on the configuration that exists by then. The tests expand
 * the root first and only then reach database nodes by name. The configuration, the application's
 * database list, the system queries and the automation error code are globals shared with the code
 * under test.
 */
#include "shell/tree/TQOMDB_Databases.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// The main window (not shown) over a configuration with the groups "Zeta" and "Alpha" and four SQLite databases:
// "Same" both as a connection file and as a per-user database, "Grouped" in group Alpha and opened automatically,
// "Hidden" in DBHiddenList. "Same" is the default database.
class DatabaseTreeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Modal dialogs that go through this handler return OK at once, so a test does not wait
        // for a user.
        ExecModalHandler = [](QDialog&) { return mrOk; };
        QDir(Folder.path()).mkpath(QStringLiteral("CONFIG"));
        AddConnectionFile(QStringLiteral("Same"), {}, false);
        // The group is written in lower case while the configuration says "Alpha". The first test
        // expects the node below "Alpha", so group names have to match in any case.
        AddConnectionFile(QStringLiteral("Grouped"), QStringLiteral("alpha"), true);
        AddConnectionFile(QStringLiteral("Hidden"), {}, false);
        // The per-user entry repeats the name "Same" but points to SameUser.db, so the two entries
        // are different databases and one of them is shown as "Same [1]".
        UserRegWriteString(QStringLiteral("Database"), QStringLiteral("Same"), QStringLiteral("FireDACConnection"),
                           ConnectionString(QStringLiteral("SameUser")));
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        // "Zeta" is added before "Alpha" on purpose: the expected texts keep this order, so a tree
        // that sorted its groups would fail.
        QuarvoConfig->SystemDatabasesGroups.Add(QStringLiteral("Zeta"));
        QuarvoConfig->SystemDatabasesGroups.Add(QStringLiteral("Alpha"));
        QuarvoConfig->DBHiddenList.Add(QStringLiteral("Hidden"));
        // Lower case again: the node "Same" must still be recognised as the default one.
        QuarvoConfig->GetConfigDatabase()->DefaultDatabase = QStringLiteral("same");
    }
    void TearDown() override { Window.reset(); }

    // Opening for writing creates the file, or empties an existing one, and the temporary QFile
    // closes it at the end of the statement. SQLite takes an empty file as an empty database. A
    // second call with the same name would wipe the data, so call this before the database is
    // used.
    QString ConnectionString(const QString& AName) const {
        const QString File = Folder.filePath(AName + QStringLiteral(".db"));
        QFile(File).open(QIODevice::WriteOnly);
        return QStringLiteral("DriverID=SQLite;Database=") + File;
    }
    void AddConnectionFile(const QString& AName, const QString& AGroup, bool AAutoOpen) {
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, ConnectionString(AName));
        Settings->SetAutoOpen(AAutoOpen);
        // Setting 16 carries the group name; an empty string leaves the database directly below
        // the root.
        Settings->SetPVString(16, AGroup);
        Settings->SaveQuarvoClassToFile(ConnectionFile(AName));
    }
    // "Grouped" gives CONFIG/Grouped.CON below the temporary folder. Writing and the later byte
    // comparison both use this path, so they cannot drift apart.
    QString ConnectionFile(const QString& AName) const {
        return Folder.filePath(QStringLiteral("CONFIG/") + AName + QStringLiteral(".CON"));
    }
    TQOMDB_Databases& Root() const { return *Window->DatabaseRoot(); }
    TQuarvoTreeNode* RootItem() const { return Window->DatabaseTree()->TopLevelNode(0); }
    // Takes the first column of the direct children only, in display order; an item without
    // children gives an empty list.
    static QStringList Texts(const TQuarvoTreeNode* Item) {
        QStringList Result;
        for (int i = 0; i < Item->Count(); ++i) Result << Item->Items(i)->Texts(0);
        return Result;
    }
    // Throws for an unknown name, so that a missing node fails the test with its name instead of
    // dereferencing null. The reference is good until the nodes are rebuilt; look the node up
    // again after a refresh.
    TQOMDB_Database& Node(const QString& AName) const {
        TQOMDB_Database* Found = Root().FindDatabaseByName(AName);
        if (!Found) throw Exception(QStringLiteral("no node ") + AName);
        return *Found;
    }

    // Members are destroyed in reverse order, so the folder has to stand before the window: the
    // database files then outlast the window that uses them.
    QTemporaryDir Folder;
    std::unique_ptr<TQuarvoOM> Window;
};

TEST_F(DatabaseTreeTest, TheRootShowsGroupsFirstThenTheUngroupedDatabasesAndSelectsTheDefaultOne) {
    EXPECT_EQ(RootItem()->Texts(0), GetText(2424));
    EXPECT_EQ(Root().GetImageIndex(), 146);
    Root().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(RootItem()->Expanded());
    // The list keeps a duplicate where its own name sorts, so "Same [1]" stands before "Same".
    EXPECT_EQ(Texts(RootItem()), QStringList({"Zeta", "Alpha", "Same [1]", "Same"}));
    // A group without databases is still shown.
    EXPECT_EQ(Texts(RootItem()->Items(0)), QStringList());
    EXPECT_EQ(Texts(RootItem()->Items(1)), QStringList({"Grouped"}));
    // Two databases named "Same", "Grouped" and "Hidden" make 4, although only three of them have
    // a node.
    EXPECT_EQ(Root().Details(), QStringLiteral("4 ") + GetText(2115)) << "the hidden database counts";
    EXPECT_EQ(Node(QStringLiteral("Grouped")).FDatabaseGroup->GroupName, QStringLiteral("Alpha"));
    EXPECT_EQ(Root().FindDatabaseByName(QStringLiteral("Hidden")), nullptr);

    // The default database is selected but stays closed; selecting must not open it.
    EXPECT_TRUE(Node(QStringLiteral("Same")).TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(Node(QStringLiteral("Same")).DatabaseIsOpen());

    // A refresh drops the nodes but keeps the databases of the application's list.
    TQClass_Database* Same = Node(QStringLiteral("Same")).FDatabase;
    Root().Refresh(false, false);
    EXPECT_EQ(Texts(RootItem()), QStringList({"Zeta", "Alpha", "Same [1]", "Same"}));
    // The pointers are compared, so the rebuilt node must be bound to the very object it had
    // before, not to a new one with the same name.
    EXPECT_EQ(Node(QStringLiteral("Same")).FDatabase, Same);
}

TEST_F(DatabaseTreeTest, TheDatabasesMarkedToOpenAutomaticallyAreOpenedAndADuplicateNameIsRefused) {
    QStringList Shown;
    // Records the messages that would be shown to the user. They are compared below and also
    // printed if the automatic opening fails.
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    Root().TreeViewUI_ExpandNode(false);
    // Only "Grouped" was saved with the automatic flag. It is opened and takes the selection,
    // while the default database stays closed.
    Root().CheckAutoOpenDatabases();
    EXPECT_TRUE(Node(QStringLiteral("Grouped")).DatabaseIsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Node(QStringLiteral("Grouped")).TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(Node(QStringLiteral("Same")).DatabaseIsOpen());
    EXPECT_TRUE(Root().HasOpenDatabase());

    Node(QStringLiteral("Same [1]")).TreeViewUI_ExpandNode(false);
    // The refusal arrives as a message through the hook, not as an exception from the expand call.
    // The list must hold exactly this one text, which also shows that the automatic opening before
    // it reported nothing.
    EXPECT_EQ(Shown, QStringList(GetText(3012)));
    EXPECT_FALSE(Node(QStringLiteral("Same [1]")).DatabaseIsOpen());
}

TEST_F(DatabaseTreeTest, TheDatabaseListForAPickLeavesOutTheNamedDatabaseInAnyCaseAndClosedOnesOnRequest) {
    Root().TreeViewUI_ExpandNode(false);
    // One database has to be open, or the cases that ask for open ones could not tell a working
    // filter from an empty result.
    Root().OpenDatabase(QStringLiteral("Grouped"));
    ASSERT_TRUE(Node(QStringLiteral("Grouped")).DatabaseIsOpen());
    struct Case {
        TQOMDB_DatabasesAddOptions Options;
        QString Ignore;
        QStringList Listed;
    };
    // With no option and "same [1]" ignored, "Grouped" and "Same" remain. With the open option and
    // an empty name nothing is ignored, but only "Grouped" is open. Ignoring "GROUPED" as well
    // leaves an empty list.
    for (const Case& C : {Case{{}, QStringLiteral("same [1]"), {"Grouped", "Same"}},
                          Case{{TQOMDB_DatabasesAddOption::tdbt_OpenDB}, QString(), {"Grouped"}},
                          Case{{TQOMDB_DatabasesAddOption::tdbt_OpenDB}, QStringLiteral("GROUPED"), {}}}) {
        TQuarvoListView List;
        Root().ListViewUI_AddDatabases(List.ListViewHandler(), C.Options, C.Ignore);
        QStringList Listed;
        for (int i = 0; i < List.TopLevelCount(); ++i) Listed << List.TopLevelNode(i)->Texts(0);
        EXPECT_EQ(Listed, C.Listed) << C.Ignore.toStdString();
        // The list view is local to this pass, so the nodes drop their connection to it before it
        // is destroyed.
        for (TQ_Object* Item : Root().Items()) static_cast<TQ_Quarvo*>(Item)->ListViewUI_ClearConnection();
    }
}

TEST_F(DatabaseTreeTest, SystemQueriesPlacedBelowADatabaseFollowTheirOrderAndOneWhoseRunFailsIsLeftOut) {
    // The global list is owned by the global, as the system library's loader makes it.
    QuarvoSystemQueries = CreateRoot<TQClass_QQSystemQueries>().release();
    TQClass_QQSystemQueries* SystemQueries = QuarvoSystemQueries;
    // One system query to create. OnlyIfResults asks for a trial run before the node is shown,
    // Replaces marks a query that stands in for a default one, and Params gives it a condition
    // with an open value.
    struct Entry {
        const char* Name;
        int OrderID;
        TQQ_QueryParentNodeType Parent;
        bool OnlyIfResults, Replaces;
        bool Params = false;
    };
    const TQQ_QueryParentNodeType Db = TQQ_QueryParentNodeType::qqqn_Database;
    // The entries are deliberately out of order. Of those placed below a database, "Replacing" (1)
    // is left out, "Early" (2) stays, "Found only" (5) fails its run, "Asks first" (6) and "Late"
    // (10) stay. "Project" has another parent type.
    for (const Entry& E : {Entry{"Late", 10, Db, false, false}, Entry{"Early", 2, Db, false, false},
                           Entry{"Found only", 5, Db, true, false}, Entry{"Asks first", 6, Db, true, false, true},
                           Entry{"Project", 1, TQQ_QueryParentNodeType::qqqn_Project, false, false},
                           Entry{"Replacing", 1, Db, false, true}}) {
        auto* SystemQuery = SystemQueries->AddClassToCollection<TQClass_QQSystemQuery>();
        SystemQuery->FileName = QString::fromLatin1(E.Name) + QStringLiteral(".QRY");
        TQClass_QQQuery& Query = *SystemQuery->GetQQQuery();
        Query.SetQueryName(QString::fromLatin1(E.Name));
        Query.SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
        Query.SetReplaceDefaultQuarvoQuery(E.Replaces);
        TQClass_QQConfigSysExecute& Placement = *Query.GetQueryConfig()->ConfigSysExecute();
        Placement.SetOrderID(E.OrderID);
        Placement.SetParentNodeType(E.Parent);
        Placement.SetOnlyIfResultsExists(E.OnlyIfResults);
        if (E.OnlyIfResults && !E.Params) Query.InitSimpleLocQuery(QStringLiteral("MISSING"), QString(), QString(), false);
        if (E.Params) {
            Query.InitSimpleLocQuery(QStringLiteral("T"), QString(), QString(), false);
            Query.AddCondition(QStringLiteral("T.LOCID"), QStringLiteral(">= :?"));
        }
    }
    Root().TreeViewUI_ExpandNode(false);
    TQOMDB_Database& Database = *Root().OpenDatabase(QStringLiteral("Grouped"));
    ASSERT_TRUE(Database.DatabaseIsOpen());
    EXPECT_TRUE(Database.FDatabase->QUERY_HasNodeQueries(Db));
    EXPECT_FALSE(Database.FDatabase->QUERY_HasNodeQueries(TQQ_QueryParentNodeType::qqqn_Mespoint));

    // New nodes are appended, so those from this index on are the ones the next call adds.
    const int Before = Database.Count();
    Database.AddSystemQueriesNodes(Db, {TQQ_QueryResultType::qqqrt_loc}, QString());
    QStringList Added;
    for (int i = Before; i < Database.Count(); ++i) {
        auto* Node = static_cast<TQOM_Elementar*>(Database.At(i));
        Added << Node->UserClassName();
        EXPECT_EQ(Node->ClassImageIndex(), 235);
        EXPECT_TRUE(Node->GetObjectPrjDef()->Obj_Free);
    }
    // "Found only" must run before it is shown: it reads a table the database lacks, and a system query whose run
    // raises is left out without the error. "Asks first" has parameters, so it is shown without a run.
    EXPECT_EQ(Added, QStringList({"Early", "Asks first", "Late"}));
    // Running the same kind of query directly does raise, which shows that the missing "Found
    // only" node comes from a swallowed error and not from an empty result.
    auto Probe = CreateRoot<TQClass_QQQuery>();
    Probe->InitSimpleLocQuery(QStringLiteral("MISSING"), QString(), QString(), false);
    EXPECT_THROW(Database.FDatabase->QUERY_Execute(*Probe, nullptr, {}, QString(), {}), std::exception);
    EXPECT_EQ(static_cast<TQOM_Elementar*>(Database.At(Before))->GetObjectPrjDef()->Obj_EnhDesc,
              QStringLiteral("Early.QRY"));
    Database.AddSystemQueriesNodes(Db, {TQQ_QueryResultType::qqqrt_mes}, QString());
    EXPECT_EQ(Database.Count(), Before + 3) << "no measuring-point queries";

    // An edited system-query file: its nodes take the new query, to be run again.
    auto* Early = static_cast<TQOM_Elementar*>(Database.At(Before));
    // Set by hand, so that the refresh can be seen to clear it.
    Early->GetObjectQuery()->Executed = true;
    // Index 1 is "Early", the second entry of the table above.
    SystemQueries->SystemQuery(1)->GetQQQuery()->SetQueryName(QStringLiteral("First"));
    TStringList Files;
    // The name differs in case from "Early.QRY" and must still match; the second name belongs to
    // no query and must do no harm.
    Files.Add(QStringLiteral("early.qry"));
    Files.Add(QStringLiteral("nowhere.qry"));
    Root().RefreshSysQueries(Files);
    // The path runs from the root to its second item, the group "Alpha", then to "Grouped" and to
    // the first query below it.
    EXPECT_EQ(Window->DatabaseTree()->TopLevelNode(0)->Items(1)->Items(0)->Items(0)->Texts(0), QStringLiteral("First"));
    EXPECT_EQ(Early->GetQueryName(), QStringLiteral("First"));
    EXPECT_FALSE(Early->GetObjectQuery()->Executed);
}

TEST_F(DatabaseTreeTest, ANewDatabaseGoesBeforeTheFirstUngroupedNameThatIsNotSmaller) {
    Root().TreeViewUI_ExpandNode(false);
    TQClass_Databases* Databases = QuarvoApplication->Databases();
    // "RIVER" goes before "Same [1]", then "a" before "RIVER", which holds only if case is
    // ignored, and "Zz" finds no name that is not smaller and goes last. The group "Zeta" takes no
    // part in the comparison.
    for (const char* Name : {"RIVER", "a", "Zz"}) {
        // The returned index is a position in the application's list, which AddNewDB expects; it
        // is not a position in the tree.
        const int Index = Databases->AddDatabase(TQDO_DataBaseType::FDC_DataBase, QString::fromLatin1(Name), {}, true);
        TQOMDB_Database* Added = Root().AddNewDB(Index);
        ASSERT_NE(Added, nullptr);
        EXPECT_EQ(Added->FDatabaseGroup, nullptr);
    }
    EXPECT_EQ(Texts(RootItem()), QStringList({"Zeta", "Alpha", "a", "RIVER", "Same [1]", "Same", "Zz"}));
}

TEST_F(DatabaseTreeTest, AutomationSelectsWithoutOpeningAndNamesWhatIsMissing) {
    Root().TreeViewUI_ExpandNode(false);
    const auto Params = [](const QString& Lines) { return QStringLiteral("[Params]\n") + Lines; };
    TQOM_Elementar* Selected =
        Root().COM_SelectObject(Params(QStringLiteral("ObjectType=0\nExpand=false\nDatabase=grouped")));
    EXPECT_EQ(Selected, &Node(QStringLiteral("Grouped")));
    EXPECT_TRUE(Selected->TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(Node(QStringLiteral("Grouped")).DatabaseIsOpen());

    // Code is the expected automation error code, Text the number of the message and Arg the value
    // filled into it.
    struct Case {
        QString Lines;
        int Code;
        quint16 Text;
        QString Arg;
    };
    for (const Case& C :
         {Case{QStringLiteral("Database=Nowhere"), 6, 2465, QStringLiteral("Nowhere")},
          Case{QStringLiteral("Database=Grouped\nObjectType=7"), 0, 3030, QStringLiteral("7")},
          Case{QStringLiteral("Database=Grouped\nObjectType=1\nParentNode=Database"), 7, 3030, GetText(2330)}}) {
        // The code is global and the second case expects 0, so the 6 left by the first case has to
        // be cleared.
        AutomationErrorCode = 0;
        try {
            Root().COM_SelectObject(Params(C.Lines));
            // Reached only if nothing was thrown; the failure is recorded and the loop goes on
            // with the next case.
            ADD_FAILURE() << C.Lines.toStdString();
        } catch (const Exception& E) {
            EXPECT_EQ(AutomationErrorCode, C.Code) << C.Lines.toStdString();
            EXPECT_EQ(E.Message, GetTextFmt(C.Text, {C.Arg})) << C.Lines.toStdString();
        }
    }
    // The last case leaves 7 behind, which must not reach a later test.
    AutomationErrorCode = 0;
}

TEST_F(DatabaseTreeTest, OpeningForAutomationLeavesTheConnectionFileAsItWas) {
    Root().TreeViewUI_ExpandNode(false);
    QFile File(ConnectionFile(QStringLiteral("Grouped")));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Before = File.readAll();
    File.close();

    TQOMDB_Database* Opened =
        Root().COM_OpenDatabase(QStringLiteral("Grouped"), QStringLiteral("ann"), QStringLiteral("secret"));
    EXPECT_TRUE(Opened->DatabaseIsOpen());
    EXPECT_FALSE(Opened->IgnoreWhere);
    const TQClass_DatabaseSettings& Settings = Opened->FDatabase->QDODatabase()->DatabaseSettings();
    // The password handed to the call must not turn up in the settings of the open database.
    EXPECT_NE(Settings.GetPVString(12), QStringLiteral("secret"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The bytes are compared, so even a rewrite of the connection file with changed login data
    // would be noticed.
    EXPECT_EQ(File.readAll(), Before);

    try {
        Root().OpenDataBaseCOMEditMesData(QStringLiteral("Nowhere"), {}, {});
        ADD_FAILURE() << "an unknown database must be refused";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(2354, {QStringLiteral("Nowhere")}));
    }
    // The database is already open, so the call must return that same object, found in any case,
    // and not open a second one.
    EXPECT_EQ(Root().OpenDataBaseCOMEditMesData(QStringLiteral("grouped"), {}, {}), Opened->FDatabase);
}

} // namespace
