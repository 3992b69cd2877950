// The database tree's commands that open and close databases and projects, show a connection's parameters, create
// an object and start the project converter, run through the real main window on the database "Site".
#include "admin/commands/DatabaseFunctions.h"
#include "admin/commands/Dlg_SelectProjectFromDB.h"
#include "admin/commands/Meth_DatabaseConfig.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "admin/MainWindowMessages.h"
#include "editors/management/ManagementTestSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Starts each tree command on a node with StartOn and then checks what it left behind: the node's
// children, the open project, the rows in the database, the texts in Messages and the messages the
// main window received. A test makes its database first, opens the window on it and then looks up
// nodes, since the nodes come from the window's tree. Windows and dialogs are answered by
// handlers, OnWindow for command windows and ExecModalHandler for modal dialogs, which must be set
// before the call that shows them. One test runs once per database system, the others on the
// default one.
class DatabaseCommandsTest : public ManagementTest {
protected:
    // The filter needs the finished window, so what the window receives while it is being opened
    // is not recorded.
    void OpenRecordedWindow() {
        OpenWindow();
        Window->installEventFilter(&Recorded);
    }
    // Null stands for a project that is not open: the tests expect a pointer after CWT_ProjectOpen
    // and null after CWT_ProjectClose.
    static TQClass_DatabaseProject* OpenProject(const QString& AProjectID) {
        return QuarvoApplication->Databases()->FindProject(QStringLiteral("Site"), AProjectID);
    }
    // Received keeps growing, so a test clears it right before the command whose messages it wants
    // to check.
    TMainWindowMessages Recorded;
};

// TEST_P needs a fixture with a parameter; the tests without one stay on the base class and are
// not repeated per system.
class DatabaseCommandsServerTest : public DatabaseCommandsTest, public ::testing::WithParamInterface<const char*> {};

// The main road: open the database, look at its parameters, open the project, create a borehole, close the
// project and the database again.
TEST_P(DatabaseCommandsServerTest, ADatabaseAndItsProjectOpenAndCloseThroughTheirCommands) {
    // The system has to be chosen before MakeDatabase, which creates the database on it.
    UseSystem(QLatin1String(GetParam()));
    // A skip or fatal failure inside a helper ends just that helper in GoogleTest, so the test
    // body has to ask and return itself.
    if (SetUpStopped()) return;
    MakeDatabase(2);
    OpenRecordedWindow();
    TQOMDB_Database& Node = Site();
    ASSERT_FALSE(Node.DatabaseIsOpen());

    StartOn(Node, TMethodIdent::CWT_OpenDatabase);
    ASSERT_TRUE(Node.DatabaseIsOpen()) << Messages.join(QLatin1Char('\n')).toStdString();
    TQOMDB_Project* Project = Node.SearchProjektKnoten(SiteProject);
    ASSERT_NE(Project, nullptr) << "one node per project";
    EXPECT_NE(Node.GetLocationsNode(), nullptr);

    QString Memo;
    // The memo's text is copied out while the window is there, so the later check does not touch
    // the form. The cast to a reference throws when another window comes up.
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethDatabaseConfig&>(AForm);
        Memo = Form.MemoParams->toPlainText();
        EXPECT_TRUE(Form.MemoParams->isReadOnly());
        EXPECT_EQ(Form.windowTitle(), GetText(3219));
        return int(mrCancel);
    };
    StartOn(Node, TMethodIdent::CWT_DatabaseConfig);
    // If no window came up, the expectations in the handler would not run and could not fail; the
    // count catches that.
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_TRUE(Memo.contains(QLatin1String("Database="))) << Memo.toStdString();

    // Opening the database gives the project a node but not yet its objects node, which comes with
    // the project's own open command.
    EXPECT_EQ(Project->GetLocationsNode(), nullptr);
    StartOn(*Project, TMethodIdent::CWT_ProjectOpen);
    ASSERT_NE(Project->GetLocationsNode(), nullptr) << "the objects node";
    EXPECT_NE(OpenProject(SiteProject), nullptr);

    TQOMDB_ObjectQuery& Boreholes = ObjectQueryNode(ObjectsNode(*Project), BoreholeType);
    // Messages still queued from the earlier commands are delivered first and then thrown away, so
    // what is recorded afterwards belongs to the creation.
    QCoreApplication::processEvents();
    Recorded.Received.clear();
    StartOn(Boreholes, TMethodIdent::CWT_CreateLocFunc);
    QCoreApplication::processEvents();
    // MakeDatabase(2) stored two boreholes, so the new one makes three rows and is looked up under
    // number 3.
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 3);
    TQOMDB_Object* Created = Boreholes.GetLocationNode(SiteProject, 3);
    ASSERT_NE(Created, nullptr);
    EXPECT_TRUE(Created->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(Recorded.HasCode(MQ3_EditNewObject));
    EXPECT_FALSE(Recorded.HasCode(MQ3_FocusTree)) << "the command selected the new node itself";

    StartOn(*Project, TMethodIdent::CWT_ProjectClose);
    EXPECT_EQ(Project->Count(), 0);
    EXPECT_EQ(OpenProject(SiteProject), nullptr);

    Recorded.Received.clear();
    StartOn(Node, TMethodIdent::CWT_CloseDatabase);
    EXPECT_TRUE(Recorded.Has(61, 0)) << "sent before the command returned";
    EXPECT_FALSE(Node.DatabaseIsOpen());
    EXPECT_EQ(Node.Count(), 0);
}

// The parameter also becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseCommandsServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// A database whose configuration name is taken twice does not open; the error names the reason.
TEST_F(DatabaseCommandsTest, ADuplicateConfigurationNameOpensNothing) {
    MakeDatabase(1);
    OpenRecordedWindow();
    // The flag is set on the database object itself, before the command runs, instead of writing
    // two configurations with one name.
    Site().FDatabase->DuplicateName = true;
    StartOn(Site(), TMethodIdent::CWT_OpenDatabase);
    EXPECT_FALSE(Site().DatabaseIsOpen());
    EXPECT_EQ(Site().Count(), 0);
    // Comparing the first 40 characters is enough to recognise the text and leaves its remainder
    // open.
    EXPECT_TRUE(Messages.join(QLatin1Char('\n')).contains(GetText(3012).left(40))) << Messages.join('\n').toStdString();
}

// A project list that cannot be read after the connection opened closes the database again; the error is shown.
TEST_F(DatabaseCommandsTest, AnUnreadableProjectListClosesTheDatabaseAgain) {
    MakeDatabase(1);
    OpenRecordedWindow();
    // The connection itself can still open; the failure comes afterwards, when the list is read,
    // and the name in the error shows that it was this step.
    Site().FDatabase->Connection().SetProjectListDataSource(QStringLiteral("MISSINGLIST"));
    QuarvoUIBridge().UIOnShowException = nullptr;
    StartOn(Site(), TMethodIdent::CWT_OpenDatabase);
    EXPECT_FALSE(Site().DatabaseIsOpen());
    EXPECT_EQ(Site().Count(), 0);
    EXPECT_TRUE(Messages.join(QLatin1Char('\n')).contains(QLatin1String("MISSINGLIST"))) << Messages.join('\n').toStdString();
}

// A command window that refuses the close keeps the database, its open project and its nodes, without a message.
TEST_F(DatabaseCommandsTest, ARefusingCommandWindowKeepsTheDatabaseOpen) {
    class TRefusingForm : public TTestMethodForm {
    public:
        using TTestMethodForm::TTestMethodForm;
        // The answer depends on the name: "Site" gives false, any other database gives true.
        bool ADCCanDatabaseClose(const QString& AName) override { return AName != QLatin1String("Site"); }
    };
    MakeDatabase(1);
    OpenRecordedWindow();
    StartOn(Site(), TMethodIdent::CWT_OpenDatabase);
    // The reference is used again after the refused close, which relies on the nodes being kept.
    // After the close that succeeds it is not used any more.
    TQOMDB_Project& Project = ProjectNode(Site(), SiteProject);
    StartOn(Project, TMethodIdent::CWT_ProjectOpen);
    const int Children = Site().Count();
    auto Refusing = std::make_unique<TRefusingForm>();
    Refusing->MIdent = TMethodIdent::CWT_WebMap;

    StartOn(Site(), TMethodIdent::CWT_CloseDatabase);
    EXPECT_TRUE(Site().DatabaseIsOpen());
    EXPECT_EQ(Site().Count(), Children);
    EXPECT_GT(Project.Count(), 0);
    EXPECT_NE(OpenProject(SiteProject), nullptr);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();

    // With the form destroyed the same command closes the database, so the form was the one reason
    // for the refusal.
    Refusing.reset();
    StartOn(Site(), TMethodIdent::CWT_CloseDatabase);
    EXPECT_FALSE(Site().DatabaseIsOpen());
}

// "New object" wants an object-query node inside a project whose query names an object type.
TEST_F(DatabaseCommandsTest, NewObjectIsOnlyAcceptedOnAnObjectTypeQueryOfAProject) {
    MakeDatabase(1);
    OpenRecordedWindow();
    // No open command is started here; expanding the node brings the project nodes that
    // ProjectNode looks for.
    Site().TreeViewUI_ExpandNode(false);
    TQOMDB_Project& Project = ProjectNode(Site(), SiteProject);
    TQOMDB_Objects& Objects = ObjectsNode(Project);
    // Each node is put to a fresh command, so no earlier answer can carry over, and asking
    // TreeViewChange alone creates no object.
    const auto Accepts = [](TQOM_Elementar& ANode) {
        TFunc_LocationCreate Command;
        return Command.TreeViewChange(&ANode);
    };
    EXPECT_TRUE(Accepts(ObjectQueryNode(Objects, BoreholeType)));
    EXPECT_FALSE(Accepts(ObjectQueryNode(Objects, QString()))) << "the all-objects query names no type";
    EXPECT_FALSE(Accepts(Project));
    EXPECT_FALSE(Accepts(ObjectNode(1)));
}

// The converter: refused while other command windows are open, named when its program is missing, and waited for
// until its program has ended.
TEST_F(DatabaseCommandsTest, TheProjectConverterStartsOnlyAloneAndIsWaitedFor) {
    MakeDatabase(1);
    OpenRecordedWindow();
    const QString Program = ProjectConverterPath();
    EXPECT_TRUE(Program.endsWith(QLatin1String("/ProjectConvert/BIN/QuarvoProjectConvertENG"))) << Program.toStdString();
    // the message dialog breaks its lines where it likes
    const auto Plain = [](QString AText) { return AText.remove(QRegularExpression(QStringLiteral("\\s"))); };
    // The script leaves one mark when it starts and one when it ends, which tells a program that
    // was started from one that was waited for.
    const QString Started = Folder.filePath(QStringLiteral("started")), Ended = Folder.filePath(QStringLiteral("ended"));
    // The assertion inside leaves the lambda and not the test, and it needs the lambda to return
    // void.
    const auto PlaceProgram = [&] {
        QDir().mkpath(QFileInfo(Program).path());
        QFile Script(Program);
        ASSERT_TRUE(Script.open(QIODevice::WriteOnly));
        // The sleep keeps the two marks a second apart: a command that returned right after the
        // start would find the second one missing.
        Script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nsleep 1\ntouch '%2'\n").arg(Started, Ended).toUtf8());
        Script.close();
        // A newly written file has no execute permission, and without it the script could not be
        // started as a program.
        Script.setPermissions(Script.permissions() | QFileDevice::ExeOwner);
    };
    struct Case {
        const char* Name;
        int OtherWindows;
        bool Program;
        // Zero means that no message is expected.
        quint16 Message;
        bool Runs;
    };
    // Each refused case has a single cause: the first has its program in place, the second has no
    // other window open.
    const Case Cases[] = {
        {"two windows open", 2, true, 2570, false},
        {"no program", 0, false, 4593, false},
        {"alone with its program", 0, true, 0, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The program placed for the first case must be gone for the second, and old marks would
        // look like a new run.
        QFile::remove(Program);
        QFile::remove(Started);
        QFile::remove(Ended);
        Messages.clear();
        if (C.Program) PlaceProgram();
        // The forms are destroyed at the end of each round, so the two windows of the first case
        // do not block the last one.
        std::vector<std::unique_ptr<TTestMethodForm>> Others;
        for (int i = 0; i < C.OtherWindows; ++i) {
            Others.push_back(std::make_unique<TTestMethodForm>());
            Others.back()->MIdent = i == 0 ? TMethodIdent::CWT_WebMap : TMethodIdent::CWT_MapsManager;
        }
        StartOn(Site(), TMethodIdent::CWT_ProjectConvert);
        if (C.Message) {
            ASSERT_EQ(Messages.size(), 1);
            // the missing program is named with its full path
            const QString Expected = C.Message == 4593 ? Format(GetText(4593), {Program}) : GetText(C.Message);
            EXPECT_TRUE(Plain(Messages.first()).contains(Plain(Expected))) << Messages.first().toStdString();
        } else {
            EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
        }
        EXPECT_EQ(QFile::exists(Started), C.Runs);
        EXPECT_EQ(QFile::exists(Ended), C.Runs) << "the command returns after the program has ended";
    }
}

// The target-project dialog: Cancel leaves the out values; OK without a selection keeps the dialog open; OK with
// the second project and the box ticked answers its id and true.
TEST_F(DatabaseCommandsTest, TheProjectSelectionAnswersOnlyForASelectedProject) {
    // No boreholes are needed. The project that comes with the database and "Pier" make the two
    // rows expected in the dialog.
    MakeDatabase(0);
    OpenRecordedWindow();
    const QString Pier = NewProject(QStringLiteral("Pier"), QStringLiteral("Cy"));
    // The handler holds this variable by reference, so each part of the test sets a new answer and
    // keeps the shared checks.
    std::function<int(TDlgSelectProject&)> Answer;
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        auto& Dialog = dynamic_cast<TDlgSelectProject&>(ADialog);
        EXPECT_EQ(Dialog.windowTitle(), GetText(9243));
        EXPECT_EQ(Dialog.LabText->text(), QStringLiteral("Where to?"));
        EXPECT_EQ(Dialog.PrjView->ItemCount(), 2);
        EXPECT_FALSE(Dialog.CBx_KeepDestination->isChecked());
        return Answer(Dialog);
    };
    // Both values differ from what the untouched dialog holds: the box is not ticked, so a Cancel
    // that wrote it back would turn Keep to false.
    QString ProjectID = QStringLiteral("unchanged");
    bool Keep = true;
    Answer = [](TDlgSelectProject& ADialog) {
        ADialog.ButtonCancel->click();
        return ADialog.result();
    };
    EXPECT_FALSE(ExecuteSelectProjectDialog(QStringLiteral("Where to?"), Database(), ProjectID, Keep));
    EXPECT_EQ(ProjectID, QStringLiteral("unchanged"));
    EXPECT_TRUE(Keep);

    Answer = [&](TDlgSelectProject& ADialog) {
        ADialog.ButtonOK->click();
        EXPECT_EQ(ADialog.result(), 0) << "no project selected: the dialog stays open";
        TQuarvoTreeNode* Row = ADialog.PrjView->FindItemByDesc(Pier);
        EXPECT_NE(Row, nullptr);
        // ASSERT_NE cannot be used in a lambda that returns int, so a missing row ends the dialog
        // here before it is used.
        if (!Row) return int(mrCancel);
        ADialog.PrjView->SetCurrentNode(Row);
        ADialog.CBx_KeepDestination->setChecked(true);
        ADialog.ButtonOK->click();
        return ADialog.result();
    };
    // Reset to false, so that the true expected below can come from the ticked box alone.
    Keep = false;
    EXPECT_TRUE(ExecuteSelectProjectDialog(QStringLiteral("Where to?"), Database(), ProjectID, Keep));
    EXPECT_EQ(ProjectID, Pier);
    EXPECT_TRUE(Keep);
}

} // namespace
