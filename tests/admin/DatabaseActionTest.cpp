// The database actions: the list a database offers, and the view of the permissions of the stored queries and
// groups, which lists the definitions, writes one back and deletes one, on each database system; then their window
// started through the main window at the database node, with the permissions frame driven as a user drives it.
#include "admin/TQClass_DatabaseActions.h"

#include "admin/commands/TMethDatabaseActions.h"
#include "admin/frames/TQFRM_DatabaseActions.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_StoredDefinitions.h"
#include "editors/management/ManagementTestSupport.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "support/RaisedErrorText.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QBuffer>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds the bytes of a stored definition by saving a new query the way the program streams it.
// With a group, the restriction is switched on and the group is named by its GUID, so the view has
// to look up the group's name itself. With null, the query is stored as created, which the view
// shows as "visible for everybody".
QByteArray QueryStream(const TQClass_UserGroup* AAllowed) {
    auto Query = CreateRoot<TQClass_QQQuery>();
    if (AAllowed) {
        Query->UserRestrictions()->SetRestrictionsEnabled(true);
        Query->UserRestrictions()->UserGroupRefs()->AddString(AAllowed->GUID());
    }
    QBuffer Data;
    Data.open(QIODevice::ReadWrite);
    Query->SaveQuarvoClassToStream(Data);
    return Data.data();
}

// The test parameter is the name of a database system. Each test passes it to UseSystem first and
// leaves when SetUpStopped says so, before Open makes the database on that system.
class DatabaseActionTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The database open through its node, with the group "Surveyors".
    void Open() {
        MakeDatabase(0);
        OpenWindow();
        Site().TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Site().DatabaseIsOpen());
        Surveyors = QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
        Surveyors->SetGroupName(QStringLiteral("Surveyors"));
    }
    // A failed statement throws with the driver's text, so a test stops at the broken setup and
    // not at a later comparison. AValues are bound in list order to the question marks.
    void Run(const QString& AStatement, const QVariantList& AValues = {}) const {
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        // a statement without values runs as it stands (the PostgreSQL driver prepares no DDL)
        const bool Done = AValues.isEmpty() ? Query.exec(AStatement) : [&] {
            Query.prepare(AStatement);
            for (const QVariant& Value : AValues) Query.addBindValue(Value);
            return Query.exec();
        }();
        if (!Done) throw Exception(Query.lastError().text());
    }
    QString DefinitionsTable() const { return QDO_StoredDefinitionsTable(Database().Connection()); }
    // Writes the row by plain SQL, past the program's own saving, so a test can store any kind,
    // project or bytes, even ones that can't be loaded. The project comes before the object id in
    // the value list because it follows the column order, not the parameter order.
    void Store(int AObjID, const QString& AProject, const QString& AKind, const QString& AName,
               const QByteArray& AData) const {
        Run(QStringLiteral("INSERT INTO ") + DefinitionsTable() +
                QStringLiteral(" (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_DATA) VALUES (?, ?, ?, ?, ?)"),
            {AProject, AObjID, AKind, AName, AData});
    }
    // Empty bytes come back both for a missing row and for a row with empty data. Store is only
    // called with non-empty data here, so an empty result can be read as "deleted".
    QByteArray StoredData(int AObjID) const {
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        Query.prepare(QStringLiteral("SELECT OBJ_DATA FROM ") + DefinitionsTable() + QStringLiteral(" WHERE OBJ_ID=?"));
        Query.addBindValue(AObjID);
        if (!Query.exec()) throw Exception(Query.lastError().text());
        return Query.next() ? Query.value(0).toByteArray() : QByteArray();
    }
    // The condition holds for each row, so the count covers the whole table, including kinds the
    // view leaves out and other projects.
    int Definitions() const { return Rows(QStringLiteral("SYS_PRJDEFS"), QStringLiteral("1=1")); }
    // The permissions view of a new action list on the database, read.
    TQClass_DatabaseAction_QueryGroupRestrictionView& View() {
        // Assigning Actions destroys the list of the previous call and the view in it, so a
        // reference returned earlier must not be used after View is called again.
        Actions = CreateRoot<TQClass_DatabaseActions>();
        Actions->SetupActions(&Database());
        EXPECT_EQ(Actions->Count(), 1);
        auto* Found = dynamic_cast<TQClass_DatabaseAction_QueryGroupRestrictionView*>(Actions->Item(0));
        if (!Found) throw Exception(QStringLiteral("no permissions view"));
        // No window is involved here, so the step that comes before the view's user interface is
        // called by hand; BuildList relies on it having run.
        Found->BeforeCreateUI();
        return *Found;
    }
    // The fields come as id, image, name, project, permissions. The image index is put second, so
    // from there on the position in the list is one higher than the column: permissions are column
    // 3 but element 4.
    QStringList Row(int AIndex) const {
        const TQuarvoCxTreeListNode* Node = List.Root()->Items(AIndex);
        return {Node->Texts(0), QString::number(Node->ImageIndex()), Node->Texts(1), Node->Texts(2), Node->Texts(3)};
    }

    // Set by Open and null before it, so it can be used for streams and comparisons only once the
    // database is open.
    TQClass_UserGroup* Surveyors = nullptr;
    // Owns the actions and so keeps alive the view that View hands out by reference.
    std::unique_ptr<TQClass_DatabaseActions> Actions;
    TQuarvoCxTreeList List;
};

TEST_P(DatabaseActionTest, TheViewListsQueriesAndGroupsWithTheirProjectsAndPermissions) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    Open();
    // The three rows cover the cases: a restricted query of the site's project, an unrestricted
    // group of a project without a known name, and an executed query, which must not be listed.
    Store(1, SiteProject, QStringLiteral("LOCQUERY"), QStringLiteral("Deep boreholes"), QueryStream(Surveyors));
    Store(2, QStringLiteral("PRJ999"), QStringLiteral("MESGROUP"), QStringLiteral("Wells"), QueryStream(nullptr));
    Store(3, SiteProject, QStringLiteral("QLQEXEC"), QStringLiteral("Executed"), QueryStream(nullptr));

    TQClass_DatabaseAction_QueryGroupRestrictionView& Permissions = View();
    EXPECT_EQ(Permissions.GetUserClassName(), QStringLiteral("Permissions for queries and object groups"));
    EXPECT_EQ(Actions->GetUserClassName(), QStringLiteral("Operations"));
    Permissions.BuildList(List);
    ASSERT_EQ(List.Root()->Count(), 2);
    // The rows are compared sorted, so the test doesn't depend on the order in which a database
    // system returns them. Each text starts with the id, so "1|..." comes before "2|...".
    QStringList Rows{Row(0).join('|'), Row(1).join('|')};
    Rows.sort();
    // The unknown project PRJ999 gives an empty field, hence the two bars in a row after "Wells".
    EXPECT_EQ(Rows, (QStringList{QStringLiteral("1|90|Deep boreholes|Harbour|Surveyors"),
                                 QStringLiteral("2|193|Wells||visible for everybody")}));
    // The executed query is missing from the view's own collection too, not just from the
    // displayed rows.
    EXPECT_EQ(Permissions.FQueries.size(), 2u);

    // the permissions of one query change: only its stored stream is rewritten
    const QByteArray Other = StoredData(2);
    // Finds the row of definition 1 by its id column, as the row order isn't fixed: if row 0 holds
    // id 2, the wanted one is row 1.
    const int First = Row(0)[0] == QLatin1String("1") ? 0 : 1;
    // The row's data pointer leads to the query object itself. Changing its restrictions alters
    // memory only; the database sees the change when UpdateQuery writes the object under id 1.
    auto* Query = static_cast<TQClass_QQQuery*>(List.Root()->Items(First)->Data());
    Query->UserRestrictions()->SetRestrictionsEnabled(false);
    Permissions.UpdateQuery(1, *Query);
    EXPECT_EQ(StoredData(2), Other);
    {
        // The bytes are loaded into a separate query, so the check covers what was written and not
        // the object just edited. The group reference survives although the restriction is off:
        // switching it off doesn't empty the list of groups.
        auto Stored = CreateRoot<TQClass_QQQuery>();
        TQuarvoStream Stream(StoredData(1));
        Stored->LoadQuarvoClassFromStream(Stream);
        EXPECT_FALSE(Stored->UserRestrictions()->RestrictionsEnabled());
        EXPECT_EQ(Stored->UserRestrictions()->UserGroupRefs()->GetString(0), Surveyors->GUID());
    }
    // a fresh view (the first one goes with its actions) reads the rewritten permissions
    TQClass_DatabaseAction_QueryGroupRestrictionView& Fresh = View();
    // The tree list still holds the two rows of the first view. A count of 2 and not 4 shows that
    // BuildList replaces the rows.
    Fresh.BuildList(List);
    EXPECT_EQ(List.Root()->Count(), 2);
    // Definition 1 still refers to the surveyors, but with the restriction off the permissions
    // text ignores the reference.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Row(i)[4], QStringLiteral("visible for everybody"));

    // Three definitions were stored, so deleting id 2 leaves two: the query with id 1 and the
    // executed one, which the view never listed.
    Fresh.DeleteQuery(2);
    EXPECT_EQ(Definitions(), 2);
    EXPECT_EQ(StoredData(2), QByteArray());
    EXPECT_FALSE(StoredData(1).isEmpty());
}

TEST_P(DatabaseActionTest, ABrokenDefinitionRaisesAndADatabaseWithoutProjectManagerShowsNothing) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    Open();
    // The kind is one the view lists, so its data has to be loaded, and these bytes are no query
    // stream.
    Store(1, SiteProject, QStringLiteral("LOCQUERY"), QStringLiteral("Broken"), QByteArray("no query stream"));
    // Reading and building are wrapped together, so the test asks for an error from the pair
    // without fixing which of the two steps raises it.
    EXPECT_FALSE(test::ErrorText([&] { View().BuildList(List); }).isEmpty());

    // The broken definition is still stored, yet the next call isn't guarded: without this table
    // the view must stay empty without raising, so the bad data no longer matters.
    Run(QStringLiteral("DROP TABLE ") + Database().Connection().QDO_GetSchemaTabName(QStringLiteral("LOCPRMGR")));
    View().BuildList(List);
    EXPECT_EQ(List.Root()->Count(), 0);
}

// The last argument turns each system name into the suffix of the test name. GoogleTest accepts
// only letters, digits and underscores there, so a new system needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseActionTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// The window at the database node, run by the test: the permissions dialog answers through OnProperties, errors
// that reach the error dialog are collected in Errors.
class DatabaseActionsWindowTest : public DatabaseActionTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the handler read below has to be the one the
        // fixture leaves in place.
        DatabaseActionTest::SetUp();
        // the main window of the fixture does not run the start that registers the frames
        RegisterProgramPropertyFrames();
        // A copy is taken before the global handler is replaced. The new handler passes other
        // dialogs on to this copy; calling the global one from inside would make it call itself.
        const TExecModalHandler Base = ExecModalHandler;
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            if (auto* Dialog = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                // The title is noted before the answer is chosen, so a cancelled dialog counts as
                // shown as well.
                PropertyDialogs << Dialog->windowTitle();
                auto* Restrictions = dynamic_cast<TQClass_UserRestrictions*>(Dialog->WorkParams);
                // Without OnProperties, or with work parameters that aren't user restrictions, the
                // dialog is cancelled.
                return OnProperties && Restrictions ? OnProperties(*Restrictions) : int(mrCancel);
            }
            return Base(ADialog);
        };
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    // Opens the database with its definitions and runs the window at its node with ADrive acting on it.
    void RunWindow(const std::function<void(TMethDatabaseActions&)>& ADrive) {
        // The handler refers to ADrive and is meant to run inside StartOn below, while that
        // argument is alive. A window of another class is cancelled without calling ADrive.
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TMethDatabaseActions*>(&AForm);
            if (!Form) return int(mrCancel);
            Form->show();
            // Pending events are handled before the driving starts, so ADrive acts on a window
            // that has been shown.
            QCoreApplication::processEvents();
            ADrive(*Form);
            Form->hide();
            return int(mrCancel);
        };
        StartOn(Site(), TMethodIdent::CWT_DatabaseActions);
        // Catches a start that shows no window; otherwise the expectations inside ADrive would be
        // skipped without notice.
        EXPECT_EQ(WindowsShown, 1);
    }
    // All three are stored without restriction, so "Surveyors" in a row can only come from an edit
    // made during the test.
    void StoreDefinitions() {
        Store(1, SiteProject, QStringLiteral("LOCQUERY"), QStringLiteral("Deep boreholes"), QueryStream(nullptr));
        Store(2, QStringLiteral("PRJ999"), QStringLiteral("MESGROUP"), QStringLiteral("Wells"), QueryStream(nullptr));
        Store(3, SiteProject, QStringLiteral("QLQEXEC"), QStringLiteral("Executed"), QueryStream(nullptr));
    }
    // The action selected in the list; its frame.
    static TQFRM_DatabaseAction_QueryGroupRestrictionView& SelectPermissions(TMethDatabaseActions& AForm) {
        EXPECT_TRUE(AForm.ActionListView->SelectItemByCaption(GetText(11074)));
        // Lets the window react to the new selection before the frame is searched for.
        QCoreApplication::processEvents();
        // the frames have no meta-object of their own: found by their class
        for (QWidget* Widget : AForm.findChildren<QWidget*>())
            if (auto* Frame = dynamic_cast<TQFRM_DatabaseAction_QueryGroupRestrictionView*>(Widget)) return *Frame;
        throw Exception(QStringLiteral("no permissions frame"));
    }
    // Column 1 holds the name. The match is case-sensitive, so the name must be given exactly as
    // stored.
    static TQuarvoCxTreeListNode* FrameRow(const TQFRM_DatabaseAction_QueryGroupRestrictionView& AFrame,
                                           const QString& AName) {
        return AFrame.ListView->FindNode(AName, 1, TStringSearchType::stst_CaseSensitive);
    }
    static void SelectRow(TQFRM_DatabaseAction_QueryGroupRestrictionView& AFrame, TQuarvoCxTreeListNode* ARow) {
        ASSERT_NE(ARow, nullptr);
        // Clearing first leaves the given row as the only one selected. The events are then
        // processed so that the frame's buttons match the selection before a test looks at them or
        // clicks.
        AFrame.ListView->clearSelection();
        ARow->SetSelected(true);
        QCoreApplication::processEvents();
    }
    // Gives "name|image|permissions" for each row, sorted so that the row order doesn't matter. Id
    // and project are left out.
    static QStringList Names(const TQFRM_DatabaseAction_QueryGroupRestrictionView& AFrame) {
        QStringList List;
        for (int i = 0; i < AFrame.ListView->Root()->Count(); ++i) {
            const TQuarvoCxTreeListNode* Node = AFrame.ListView->Root()->Items(i);
            List << Node->Texts(1) + QLatin1Char('|') + QString::number(Node->ImageIndex()) + QLatin1Char('|') +
                        Node->Texts(3);
        }
        List.sort();
        return List;
    }
    // Reads the definition back from the database, independent of the window's objects. It returns
    // whether the restriction is on and appends the group GUIDs to AGroups, which is not emptied
    // first.
    bool StoredRestriction(int AObjID, QStringList& AGroups) const {
        auto Stored = CreateRoot<TQClass_QQQuery>();
        TQuarvoStream Stream(StoredData(AObjID));
        Stored->LoadQuarvoClassFromStream(Stream);
        const TQClass_StringList* Refs = Stored->UserRestrictions()->UserGroupRefs();
        for (int i = 0; i < Refs->Count(); ++i) AGroups << Refs->GetString(i);
        return Stored->UserRestrictions()->RestrictionsEnabled();
    }
    // The dialog switches the restriction on for the surveyors.
    void AllowSurveyors() {
        // The edit runs when the dialog opens, not here, and each opening adds the GUID once more.
        // Returning mrOk stands for the user's OK, after which the frame writes the query.
        OnProperties = [this](TQClass_UserRestrictions& ARestrictions) {
            ARestrictions.SetRestrictionsEnabled(true);
            ARestrictions.UserGroupRefs()->AddString(Surveyors->GUID());
            return int(mrOk);
        };
    }

    // While this is empty, the permissions dialog is answered with Cancel.
    std::function<int(TQClass_UserRestrictions&)> OnProperties;
    QStringList PropertyDialogs;
    QStringList Errors;
};

TEST_P(DatabaseActionsWindowTest, TheWindowEditsAndDeletesTheDefinitionsOfItsDatabase) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    Open();
    StoreDefinitions();
    RunWindow([&](TMethDatabaseActions& AForm) {
        EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Maintain and optimize database..."));
        ASSERT_EQ(AForm.ActionListView->ItemCount(), 1);
        EXPECT_EQ(AForm.ActionListView->Item(0)->ImageIndex(), 8);
        EXPECT_FALSE(AForm.Btn_Ok->isEnabled()) << "nothing selected";
        EXPECT_EQ(AForm.CurrentAction(), nullptr);

        TQFRM_DatabaseAction_QueryGroupRestrictionView& Frame = SelectPermissions(AForm);
        EXPECT_TRUE(AForm.Btn_Ok->isEnabled());
        EXPECT_EQ(AForm.Btn_Ok->text(), QStringLiteral("Execute"));
        // Execute is clicked with the permissions action selected. A result of 0 afterwards means
        // that no modal result was set, so the window was not told to close.
        AForm.Btn_Ok->click();
        EXPECT_TRUE(AForm.isVisible()) << "executing the permissions keeps the window open";
        EXPECT_EQ(AForm.result(), 0);

        // the executed layer query stays out; the group of another project has no project name
        EXPECT_EQ(Names(Frame), (QStringList{QStringLiteral("Deep boreholes|90|visible for everybody"),
                                             QStringLiteral("Wells|193|visible for everybody")}));
        // The hidden column holds the definition's id, which the rows need but the user doesn't
        // see.
        EXPECT_TRUE(Frame.ListView->isColumnHidden(0));
        EXPECT_FALSE(Frame.TBtn_EditProperties->isEnabled()) << "no row selected";

        SelectRow(Frame, FrameRow(Frame, QStringLiteral("Deep boreholes")));
        EXPECT_TRUE(Frame.TBtn_EditProperties->isEnabled());
        EXPECT_TRUE(Frame.TBtn_Delete->isEnabled());
        // Cancel in the dialog writes nothing
        const QByteArray Unchanged = StoredData(1);
        Frame.TBtn_EditProperties->click();
        EXPECT_EQ(StoredData(1), Unchanged);
        // Up to here OnProperties was empty, so the first click met Cancel. From now on the dialog
        // grants access to the surveyors and answers OK.
        AllowSurveyors();
        Frame.TBtn_EditProperties->click();
        EXPECT_EQ(PropertyDialogs,
                  (QStringList{QStringLiteral("User management:"), QStringLiteral("User management:")}));
        EXPECT_EQ(FrameRow(Frame, QStringLiteral("Deep boreholes"))->Texts(3), QStringLiteral("Surveyors"));

        // No keeps the group, Yes deletes it from the database and the list
        SelectRow(Frame, FrameRow(Frame, QStringLiteral("Wells")));
        // The answer must be in place before the click, because the confirmation is asked and
        // answered while the click is handled.
        Answers = {mrNo};
        Frame.TBtn_Delete->click();
        EXPECT_EQ(Messages.value(0), QStringLiteral("Are you sure you want to delete Wells?"));
        EXPECT_EQ(Definitions(), 3);
        EXPECT_EQ(Frame.ListView->Root()->Count(), 2);
        Answers = {mrYes};
        Frame.TBtn_Delete->click();
        EXPECT_EQ(Definitions(), 2);
        EXPECT_TRUE(StoredData(2).isEmpty());
        EXPECT_EQ(Names(Frame), QStringList{QStringLiteral("Deep boreholes|90|Surveyors")});
        EXPECT_FALSE(Frame.TBtn_Delete->isEnabled()) << "the selected row went";
    });
    EXPECT_EQ(Errors, QStringList());
    QStringList Groups;
    // The stored stream is checked after the window has closed, so the edit is shown to have
    // reached the database and not just the list.
    EXPECT_TRUE(StoredRestriction(1, Groups));
    EXPECT_EQ(Groups, QStringList{Surveyors->GUID()});
    EXPECT_EQ(Definitions(), 2) << "the executed layer query stays";
}

TEST_P(DatabaseActionsWindowTest, AFailedWriteReachesTheErrorDialogAndTheListStays) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    Open();
    StoreDefinitions();
    RunWindow([&](TMethDatabaseActions& AForm) {
        TQFRM_DatabaseAction_QueryGroupRestrictionView& Frame = SelectPermissions(AForm);
        ASSERT_EQ(Frame.ListView->Root()->Count(), 2);
        // a row without a definition: neither the dialog nor the confirmation comes
        TQuarvoCxTreeListNode* Bare = Frame.ListView->AddItem();
        Bare->SetTexts(0, QStringLiteral("7"));
        Bare->SetTexts(1, QStringLiteral("Bare"));
        SelectRow(Frame, Bare);
        // The dialog is prepared to answer OK, so if it did open for the bare row, its title would
        // appear in PropertyDialogs.
        AllowSurveyors();
        Frame.TBtn_EditProperties->click();
        Frame.TBtn_Delete->click();
        EXPECT_EQ(PropertyDialogs, QStringList());
        EXPECT_EQ(Messages, QStringList());
        EXPECT_EQ(Frame.ListView->Root()->Count(), 3);

        // The rows are already loaded, so the list stays usable while the following write and
        // delete fail in the database.
        Run(QStringLiteral("DROP TABLE ") + DefinitionsTable());
        SelectRow(Frame, FrameRow(Frame, QStringLiteral("Deep boreholes")));
        Frame.TBtn_EditProperties->click();
        EXPECT_EQ(Errors.size(), 1);
        // The row is looked up again by name after the click, so the check doesn't depend on the
        // node having survived the failed edit.
        TQuarvoCxTreeListNode* Row = FrameRow(Frame, QStringLiteral("Deep boreholes"));
        EXPECT_EQ(Row->Texts(3), QStringLiteral("visible for everybody"));
        // the definition in memory is what the database held, so a second edit starts from there
        EXPECT_FALSE(static_cast<TQClass_QQQuery*>(Row->Data())->UserRestrictions()->RestrictionsEnabled());

        // The deletion is confirmed, so it gets as far as the database and fails there. That is
        // the second error, and the three rows remain: two definitions and the bare one.
        Answers = {mrYes};
        Frame.TBtn_Delete->click();
        EXPECT_EQ(Errors.size(), 2);
        EXPECT_NE(FrameRow(Frame, QStringLiteral("Deep boreholes")), nullptr);
        EXPECT_EQ(Frame.ListView->Root()->Count(), 3);
    });
}

INSTANTIATE_TEST_SUITE_P(Databases, DatabaseActionsWindowTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// The main window's command code 87 starts the window at the selected node.
class DatabaseActionsStartTest : public DatabaseActionTest {};

// Runs once and without a parameter, so GetParam must not be called in it. UseSystem isn't called
// either, which leaves the choice of system to the fixture.
TEST_F(DatabaseActionsStartTest, CommandCode87StartsTheWindowAtTheSelectedDatabase) {
    Open();
    QString Shown;
    // The window is cancelled as soon as its database has been noted. Shown stays empty if no
    // window comes or if it belongs to another database, and the last check then fails.
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        if (auto* Form = dynamic_cast<TMethDatabaseActions*>(&AForm))
            Shown = Form->Actions()->Item(0)->GetDatabase() == &Database() ? QStringLiteral("Site") : QString();
        return int(mrCancel);
    };
    Site().TreeViewUI_SelectNode();
    // The message is only queued here, so the node has to be selected before it and the events
    // processed after it for the command to run.
    PostMessage(Window.get(), QuarvoMQ3Message(), 87, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown, QStringLiteral("Site"));
}

} // namespace

TEST(DatabaseActionsTest, TheActionsKeepTheirDefaultsAndTheListFindsItsDatabase) {
    auto Actions = CreateRoot<TQClass_DatabaseActions>();
    // A null database is accepted: the list still gets its one action, whose GetDatabase is then
    // null as well.
    Actions->SetupActions(nullptr);
    ASSERT_EQ(Actions->Count(), 1);
    EXPECT_EQ(Actions->Item(0)->QuarvoClassRegGUID(), 1674);
    // The two image numbers are separate: 8 is the one the window shows for the action in its
    // list, 90 the one returned by GetImageIndex.
    EXPECT_EQ(Actions->Item(0)->GetImageIndex(), 90);
    EXPECT_EQ(Actions->Item(0)->GetActionImageIndex(), 8);
    EXPECT_EQ(Actions->Item(0)->GetDatabase(), nullptr);
    // Created directly, because SetupActions puts only the permissions view into the list.
    auto Optimize = CreateRoot<TQClass_DatabaseAction_ADC_Optimize>();
    EXPECT_EQ(Optimize->GetUserClassName(), QStringLiteral("Optimize document tables"));
    EXPECT_EQ(Optimize->GetActionImageIndex(), 88);
    EXPECT_EQ(Optimize->GetImageIndex(), 25);
    EXPECT_EQ(Optimize->GetExecuteCaption(), QStringLiteral("Execute"));
    // The action was given no database, and executing it reports false instead of raising.
    EXPECT_FALSE(Optimize->ExecuteAction());
}
