// The connections of the system databases through the real main window of a fresh installation whose INI file locks
// the system objects: creating one writes its file and opens the (read-only) connection editor on the new node, an
// existing file is replaced only after Yes, the import lists the connections of an older INI file, the editor writes
// only while unlocked and with OK, deleting removes file and node; and the DDL page of a connection.
#include "admin/UserPageHost.h"
#include "admin/commands/Meth_SystemDatabaseConfigs.h"
#include "admin/dialogs/EditConnectionStringDialog.h"
#include "admin/frames/TQFRM_DatabaseSettings.h"
#include "admin/frames/TQFRM_DatabaseSettingsDDL.h"

#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/ClassStreamDump.h"
#include "support/MainWindowFixture.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Exercises the commands on connection files by running them at nodes of the system tree and then
// comparing the files, both trees and the messages. Run starts a command; the dialogs it opens
// arrive in the handler set by BeforeStart, which passes forms to the test's OnDialog and answers
// message boxes with MessageAnswer. Opened and Messages record both kinds in their order. Files
// prepared by a test become nodes through RefreshSystemDatabases, and results are read back from
// disk into new objects, so that values held by an open dialog cannot pass for saved ones.
QByteArray FileBytes(const QString& AFileName) {
    QFile File(AFileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class SystemDatabaseConfigsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the lines below would use a window that may not exist.
        if (HasFatalFailure()) return;
        Window->findChild<QTabWidget*>(QStringLiteral("MainPageControl"))->setCurrentIndex(1);
        Window->DatabaseTree()->TopLevelNode(0)->SetExpanded(true);
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
    }
    void BeforeStart() override {
        // Written before the program starts, since the lock is taken from the INI file; the first
        // test confirms that SystemEdit is then false.
        TExtIniFile(Folder.path() + QStringLiteral("/QUARVO.INI"))
            .WriteString(QStringLiteral("System"), QStringLiteral("SysObjChange"), QStringLiteral("0"));
        // Calls can nest: a click on OK inside OnDialog may bring up a message box, which is
        // answered here before that click returns. A test can therefore ask directly after the
        // click whether its form is still visible.
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (!dynamic_cast<TQuarvoMethodForm*>(&ADialog) && !dynamic_cast<TDlg_TGProp*>(&ADialog)) {
                Messages << MessageRecord(ADialog);
                return MessageAnswer;
            }
            ADialog.show();
            QCoreApplication::processEvents();
            // Noted before OnDialog runs, so the list follows the order of opening; an entry reads
            // like "quarvo::TDlg_TGProp:" followed by the title.
            Opened << ADialog.metaObject()->className() + QStringLiteral(":") + ADialog.windowTitle();
            // A form that no test callback handles counts as cancelled.
            int Result = mrCancel;
            if (OnDialog) Result = OnDialog(ADialog);
            ADialog.hide();
            return Result;
        };
        // the pictures of the status bar
        Images = std::make_unique<TGLOBAL_Images>();
        // The global is a plain pointer; the fixture's Images owns the object and has to outlive
        // the window that uses it.
        GLOBAL_Images = Images.get();
    }
    void TearDown() override {
        // The window goes first, while the pictures of its status bar still exist; afterwards the
        // pictures are freed and the global pointer is cleared for the next test.
        MainWindowTest::TearDown();
        Images.reset();
        GLOBAL_Images = nullptr;
    }
    QString ConfigFile(const QString& AName) const {
        return Folder.path() + QStringLiteral("/CONFIG/") + AName + ".CON";
    }
    TQOMSY_DatabaseConfigs* Configs() const {
        // Looked up anew on each call and expanded, so that callers read the present child nodes.
        auto* Node = dynamic_cast<TQOMSY_DatabaseConfigs*>(
            Window->SystemRoot()->GetSystemClass(TQOMSY_DatabaseConfigs::Class()));
        if (Node) Node->TreeViewUI_ExpandNode(false);
        return Node;
    }
    QStringList ConfigNames() const {
        QStringList Names;
        // The names keep the order of the tree, and tests that compare whole lists check that
        // order too.
        for (TQ_Object* Item : Configs()->Items()) Names << static_cast<TQ_Quarvo*>(Item)->GetUserClassName();
        return Names;
    }
    TQOMSY_DatabaseConfig* ConfigNode(const QString& AName) const {
        // The comparison respects case, so "archive" does not find "Archive". A name without a
        // node gives null, which Run reports as a failure.
        for (TQ_Object* Item : Configs()->Items())
            if (auto* Node = dynamic_cast<TQOMSY_DatabaseConfig*>(Item); Node && Node->GetUserClassName() == AName)
                return Node;
        return nullptr;
    }
    // The command started at the node, its posted follow-ups run.
    void Run(TQOM_Elementar* ANode, TMethodIdent ACommand) {
        // Ends Run before the command starts; the test itself goes on and fails at its later
        // checks as well.
        ASSERT_NE(ANode, nullptr);
        StartCommandAt(*ANode, ACommand);
        // A follow-up may post another one, for instance the editor that opens after a connection
        // is created, so several rounds are run. The released forms are freed after these rounds,
        // when events that still concern them have been handled.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        FreeReleasedForms();
    }
    // A connection file with that schema, written before the window reads the files again.
    void WriteConnection(const QString& AName, const QString& ASchema) {
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetSchema(ASchema);
        // The file has to be on disk before the refresh, which creates the nodes of both trees
        // from the files it finds.
        Settings->SaveQuarvoClassToFile(ConfigFile(AName));
        RefreshSystemDatabases(Configs(), Window->DatabaseRoot());
    }
    static QString Schema(const QString& AFileName) {
        // Loads into a new object, so the answer is what the file holds and not what a node or an
        // editor has in memory.
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->LoadQuarvoClassFromFile(AFileName, true);
        return Settings->Schema();
    }
    static TQClass_QuarvoConfigSystem* System() { return QuarvoConfig->GetConfigSystem(); }

    std::unique_ptr<TGLOBAL_Images> Images;
    std::function<int(QDialog&)> OnDialog;
    // Applies to message boxes alone; with mrOk a notice is simply confirmed, and a test with a
    // question sets its own answer.
    int MessageAnswer = mrOk;
    QStringList Opened;
    QStringList Messages;
};

TEST_F(SystemDatabaseConfigsTest, CreatingWritesTheFileAndOpensTheReadOnlyEditorOnTheNewNode) {
    // The read-only editor expected below depends on the lock, so a test started unlocked stops
    // here.
    ASSERT_FALSE(System()->SystemEdit);
    EXPECT_EQ(ConfigNames(), QStringList{QStringLiteral("Demo")});
    QByteArray Written;
    // One callback serves both dialogs of the command: the form for the name comes first, and the
    // editor that follows it falls through to the second part.
    OnDialog = [&](QDialog& ADialog) -> int {
        if (auto* Form = dynamic_cast<TMeth_AddSystemDatabaseConfig*>(&ADialog)) {
            EXPECT_EQ(Form->windowTitle(), QString());
            EXPECT_EQ(Form->TracingCaption->text(), GetText(7672));
            EXPECT_EQ(Form->LBHelp->text(), GetText(11046) + QLatin1Char('\n') + GetText(11047));
            EXPECT_FALSE(Form->BtnOK->isEnabled());
            QTest::keyClicks(Form->EDName, QStringLiteral("   "));
            EXPECT_FALSE(Form->BtnOK->isEnabled()) << "an all-blank name cannot be confirmed";
            // These keys are added to the three blanks, so the field holds "   Archive "; the file
            // is expected as "Archive", without the blanks at either end.
            QTest::keyClicks(Form->EDName, QStringLiteral("Archive "));
            EXPECT_TRUE(Form->BtnOK->isEnabled());
            Form->BtnOK->click();
            return Form->result();
        }
        auto& Editor = dynamic_cast<TDlg_TGProp&>(ADialog);
        // Read as soon as the editor appears, which proves that the file is written before it and
        // gives the bytes to compare with after closing.
        Written = FileBytes(ConfigFile(QStringLiteral("Archive")));
        EXPECT_EQ(Editor.windowTitle(), GetText(7666));
        EXPECT_FALSE(Editor.ButtonOK->isVisible());
        // While locked the remaining button bears text 2730; the unlocked editor has text 1652
        // there, as a later test shows.
        EXPECT_EQ(Editor.ButtonCancel->text(), GetText(2730));
        EXPECT_EQ(Window->QOM_GetSelectedNode(), ConfigNode(QStringLiteral("Archive")));
        // what the read-only editor holds never reaches the file
        dynamic_cast<TQClass_DatabaseSettings&>(*Editor.WorkParams).SetSchema(QStringLiteral("changed"));
        Editor.ButtonCancel->click();
        return Editor.result();
    };
    Run(Configs(), TMethodIdent::CWT_AddSystemDatabaseConfig);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    // The form for the name and the editor, nothing else; the next line relies on the second entry
    // being there.
    ASSERT_EQ(Opened.size(), 2) << Opened.join('\n').toStdString();
    EXPECT_TRUE(Opened[1].startsWith(QStringLiteral("quarvo::TDlg_TGProp:")));
    QString DumpError;
    const QStringList Dump = ClassStreamDump(ConfigFile(QStringLiteral("Archive")), DumpError);
    ASSERT_TRUE(DumpError.isEmpty()) << DumpError.toStdString();
    EXPECT_TRUE(Dump.value(0).contains(QStringLiteral("\"Quarvo Database Connection Config\"")))
        << Dump.value(0).toStdString();
    EXPECT_EQ(ConfigNames(), QStringList({QStringLiteral("Archive"), QStringLiteral("Demo")}));
    EXPECT_FALSE(Written.isEmpty());
    EXPECT_EQ(FileBytes(ConfigFile(QStringLiteral("Archive"))), Written) << "the locked editor saved nothing";
    EXPECT_NE(Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Archive")), nullptr)
        << "the database tree shows the new connection";
}

TEST_F(SystemDatabaseConfigsTest, AnExistingFileIsReplacedOnlyAfterYes) {
    WriteConnection(QStringLiteral("Archive"), QStringLiteral("old"));
    const QString File = ConfigFile(QStringLiteral("Archive"));
    // No has to come first: it must leave the schema "old" in place, which the round with Yes then
    // overwrites.
    for (const int Answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(Answer);
        Messages.clear();
        MessageAnswer = Answer;
        bool StayedOpen = false;
        OnDialog = [&](QDialog& ADialog) -> int {
            auto* Form = dynamic_cast<TMeth_AddSystemDatabaseConfig*>(&ADialog);
            // After Yes the editor opens on the new connection; it is of no interest here and is
            // closed as cancelled.
            if (!Form) return mrCancel;
            // The lower-case spelling must still be recognised as the existing "Archive" and lead
            // to the question.
            Form->EDName->setText(QStringLiteral("archive"));
            Form->BtnOK->click();
            // The question has been answered by now: No keeps the form open for another name, Yes
            // closes it. The Cancel click on the next line is therefore needed for No alone.
            StayedOpen = Form->isVisible();
            if (StayedOpen) Form->BtnCancel->click();
            return Form->result();
        };
        Run(Configs(), TMethodIdent::CWT_AddSystemDatabaseConfig);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].startsWith(GetText(1732) + QStringLiteral("|A file with the name ")))
            << Messages[0].toStdString();
        EXPECT_TRUE(Messages[0].endsWith(QStringLiteral("already exists. Do you want to replace it?")));
        EXPECT_EQ(StayedOpen, Answer == mrNo);
        // A replaced file holds fresh settings, whose schema is empty.
        EXPECT_EQ(Schema(File), Answer == mrNo ? QStringLiteral("old") : QString());
        EXPECT_FALSE(QFile::exists(ConfigFile(QStringLiteral("archive")))) << "the existing spelling is kept";
    }
}

// A connection name is a file name inside the configuration folder: a name that would lead out of it or into a
// sub-folder is refused and nothing is written.
TEST_F(SystemDatabaseConfigsTest, ANameWithAFolderDelimiterOrDriveIsRefused) {
    // The names cover a step to the parent folder, both kinds of delimiter and a drive without a
    // delimiter; they must be refused whatever the platform's own delimiter is.
    for (const char* Name : {"../Outside", "sub\\dir", "C:Archive", "a/b"}) {
        SCOPED_TRACE(Name);
        Messages.clear();
        bool StayedOpen = false;
        OnDialog = [&](QDialog& ADialog) -> int {
            // The cast to a reference throws for another dialog, so an editor opened after a
            // wrongly accepted name does not go unnoticed.
            auto& Form = dynamic_cast<TMeth_AddSystemDatabaseConfig&>(ADialog);
            Form.EDName->setText(QLatin1String(Name));
            Form.BtnOK->click();
            StayedOpen = Form.isVisible();
            Form.BtnCancel->click();
            return Form.result();
        };
        Run(Configs(), TMethodIdent::CWT_AddSystemDatabaseConfig);
        ASSERT_EQ(Messages.size(), 1);
        // A recorded message has its title before the "|" and its text behind it; here the title
        // alone is compared.
        EXPECT_TRUE(Messages[0].startsWith(GetText(7672) + QLatin1Char('|'))) << Messages[0].toStdString();
        EXPECT_TRUE(StayedOpen);
    }
    // Seen from the CONFIG folder, "../Outside" would end up as Outside.CON one level higher,
    // exactly where this looks.
    EXPECT_FALSE(QFile::exists(Folder.path() + QStringLiteral("/Outside.CON")));
    EXPECT_EQ(QDir(Folder.path() + QStringLiteral("/CONFIG")).entryList({QStringLiteral("*.CON")}, QDir::Files),
              QStringList{QStringLiteral("Demo.CON")});
    EXPECT_EQ(ConfigNames(), QStringList{QStringLiteral("Demo")});
}

// The database of a connection file is named after the file up to its first ".": a name with a "." is refused
// (it would come back cut), while blanks and letters beyond ASCII are written and read back as they were given.
TEST_F(SystemDatabaseConfigsTest, ANameIsReadBackAsGivenAndANameWithADotIsRefused) {
    struct Case {
        QString Name;
        bool Accepted;
    };
    // Cut at the first ".", "Site.v2" would come back as "Site" and ".hidden" as an empty name;
    // the other three contain no "." and must survive unchanged.
    const Case Cases[] = {{QStringLiteral("Site.v2"), false},
                          {QStringLiteral(".hidden"), false},
                          {QStringLiteral("Site v2"), true},
                          {QStringLiteral("Grundwasser Süd-Ost"), true},
                          {QStringLiteral("Øresund Łódź"), true}};
    // Starts from the connections already there and grows by each accepted name, so it is the full
    // list expected at the end.
    QStringList Expected = ConfigNames();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name.toStdString());
        Messages.clear();
        OnDialog = [&](QDialog& ADialog) -> int {
            auto* Form = dynamic_cast<TMeth_AddSystemDatabaseConfig*>(&ADialog);
            // An accepted name is followed by the editor; cancelling that does not matter, as the
            // file has been written by then.
            if (!Form) return mrCancel;
            Form->EDName->setText(C.Name);
            Form->BtnOK->click();
            // After a refusal the form is still open and has to be closed here; after an accepted
            // name it has gone by itself.
            if (Form->isVisible()) Form->BtnCancel->click();
            return Form->result();
        };
        Run(Configs(), TMethodIdent::CWT_AddSystemDatabaseConfig);
        EXPECT_EQ(QFile::exists(ConfigFile(C.Name)), C.Accepted);
        if (C.Accepted) {
            EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
            Expected << C.Name;
            EXPECT_NE(QuarvoApplication->Databases()->FindDataBase(C.Name), nullptr);
        } else {
            // Comparing the whole list also rules out a second message for the same name.
            EXPECT_EQ(Messages, QStringList{GetText(7672) + QLatin1Char('|') + GetTextFmt(3071, {QStringLiteral(".")})});
        }
    }
    // Both lists are sorted by the same rule, so this test does not depend on where the tree
    // places letters such as "Ø".
    Expected.sort(Qt::CaseInsensitive);
    QStringList Names = ConfigNames();
    Names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Names, Expected);
    // This is the name that "Site.v2" would have left behind if it had been cut instead of
    // refused.
    EXPECT_EQ(QuarvoApplication->Databases()->FindDataBase(QStringLiteral("Site")), nullptr);
}

TEST_F(SystemDatabaseConfigsTest, TheImportListsTheConnectionsOfAnOlderIniFileAndWritesTheCheckedOnes) {
    const QString OldIni = FixturePath(QStringLiteral("admin/OLDQUARVO.INI"));
    OnDialog = [&](QDialog& ADialog) -> int {
        auto& Form = dynamic_cast<TMeth_ImportSystemDatabaseConfigs&>(ADialog);
        EXPECT_EQ(Form.windowTitle(), GetText(2303));
        EXPECT_EQ(Form.BtnEdit_QuarvoINI->text(), QuarvoConfig->QuarvoIniFileName());
        EXPECT_EQ(Form.Listbox_Connections->count(), 0) << "the installation's own file names none";
        EXPECT_FALSE(Form.BtnOK->isEnabled());
        // A path without a file must simply leave the list empty.
        Form.BtnEdit_QuarvoINI->setText(Folder.path() + QStringLiteral("/missing.ini"));
        EXPECT_EQ(Form.Listbox_Connections->count(), 0);

        // the browse button offers the INI files and takes the chosen one
        QString AskedFilter;
        // Takes the place of the file dialog: it notes the filter offered, fills in the old INI
        // file and returns true, as if the user had chosen it.
        QuarvoUIBridge().UIOnGetOpenFileName = [&](const QString& AFilters, QString& AFileName, const QString&) {
            AskedFilter = AFilters;
            AFileName = OldIni;
            return true;
        };
        Form.BtnEdit_QuarvoINI->PickButtonClick();
        EXPECT_EQ(AskedFilter, GetText(8958));
        EXPECT_EQ(Form.BtnEdit_QuarvoINI->text(), OldIni);
        QListWidget* List = Form.Listbox_Connections;
        EXPECT_EQ(List->count(), 2);
        // The lines below use both items, and item() returns null for a row that does not exist.
        if (List->count() != 2) return mrCancel;
        EXPECT_EQ(List->item(0)->text(), QStringLiteral("Demo"));
        EXPECT_EQ(List->item(1)->text(), QStringLiteral("Borehole Archive"));
        // "Demo" already exists as a connection, so it is listed but cannot be checked for import;
        // "Borehole Archive" is new and can.
        EXPECT_TRUE(TMeth_ImportSystemDatabaseConfigs::ItemDisabled(List->item(0)));
        EXPECT_FALSE(List->item(0)->flags().testFlag(Qt::ItemIsUserCheckable));
        EXPECT_FALSE(TMeth_ImportSystemDatabaseConfigs::ItemDisabled(List->item(1)));
        EXPECT_FALSE(Form.BtnOK->isEnabled());
        // Item views receive the mouse in their viewport, so the click goes there, to the middle
        // of the row. It must bring up the reason why "Demo" is disabled.
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualItemRect(List->item(0)).center());
        EXPECT_EQ(Form.FStatusText->text(), GetTextFmt(11052, {QStringLiteral("Demo")}));
        EXPECT_FALSE(Form.FStatusImage->pixmap().isNull());
        // One checked connection is enough to enable OK; until now the list offered none.
        List->item(1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(Form.BtnOK->isEnabled());
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualItemRect(List->item(1)).center());
        // Moving to a row that can be imported has to clear the reason shown for the other one.
        EXPECT_EQ(Form.FStatusText->text(), QString());
        Form.BtnOK->click();
        return Form.result();
    };
    Run(Configs(), TMethodIdent::CWT_ImortSystemDatabaseConfigs);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    const QString File = ConfigFile(QStringLiteral("Borehole Archive"));
    ASSERT_TRUE(QFile::exists(File));
    auto Settings = CreateRoot<TQClass_DatabaseSettings>();
    Settings->LoadQuarvoClassFromFile(File, true);
    EXPECT_EQ(Settings->ConnectionString(),
              QStringLiteral("DriverID=SQLite;Database=") + Folder.path() + QStringLiteral("/archive.sqlite"));
    // The import brings the custom keywords along with the connection string, and the "%d" must
    // arrive as it stands, not replaced by a length.
    EXPECT_EQ(Settings->DDL()->UserDDLVARCHAR(), QStringLiteral("VARCHAR(%d)"));
    EXPECT_EQ(ConfigNames(), QStringList({QStringLiteral("Borehole Archive"), QStringLiteral("Demo")}));
}

TEST_F(SystemDatabaseConfigsTest, TheEditorWritesTheConnectionOnlyWhileUnlockedAndWithOK) {
    WriteConnection(QStringLiteral("Archive"), QStringLiteral("old"));
    const QString File = ConfigFile(QStringLiteral("Archive"));
    struct Case {
        bool Unlocked;
        bool PressOK;
        const char* Expected;
    };
    // Each case puts the same new schema into the editor, so lock and button alone decide the
    // outcome: two cases keep "old", the last one writes "site". Locked with OK is left out
    // because that button is not visible then.
    for (const Case C : {Case{false, false, "old"}, Case{true, false, "old"}, Case{true, true, "site"}}) {
        SCOPED_TRACE(std::string(C.Unlocked ? "unlocked" : "locked") + (C.PressOK ? " OK" : " Cancel"));
        // Set directly on the running configuration, so the lock can change between rounds without
        // a new start.
        System()->SystemEdit = C.Unlocked;
        OnDialog = [&](QDialog& ADialog) -> int {
            auto& Editor = dynamic_cast<TDlg_TGProp&>(ADialog);
            EXPECT_EQ(Editor.ButtonOK->isVisible(), C.Unlocked);
            EXPECT_EQ(Editor.ButtonCancel->text(), GetText(C.Unlocked ? 1652 : 2730));
            // Changes the object the editor works on, in place of typing into a page.
            dynamic_cast<TQClass_DatabaseSettings&>(*Editor.WorkParams).SetSchema(QStringLiteral("site"));
            (C.PressOK ? Editor.ButtonOK : Editor.ButtonCancel)->click();
            return Editor.result();
        };
        // The node is looked up again in each round, so no pointer is carried over from the one
        // before.
        Run(ConfigNode(QStringLiteral("Archive")), TMethodIdent::CWT_SystemDatabaseConfig);
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
        EXPECT_EQ(Schema(File), QLatin1String(C.Expected));
    }
}

TEST_F(SystemDatabaseConfigsTest, DeletingRemovesTheFileAndTheNodeAndAMissingFileChangesNothing) {
    WriteConnection(QStringLiteral("Archive"), QString());
    // A second connection shows that the deletion takes away the chosen one alone, and it serves
    // the missing-file case below.
    WriteConnection(QStringLiteral("Wells"), QString());
    OnDialog = [&](QDialog& ADialog) -> int {
        auto& Form = dynamic_cast<TMeth_DeleteConfigFile&>(ADialog);
        EXPECT_EQ(Form.TracingCaption->text(), GetText(7677));
        EXPECT_EQ(Form.LBHelp->text(), GetText(11072));
        Form.BtnOK->click();
        return Form.result();
    };
    Run(ConfigNode(QStringLiteral("Archive")), TMethodIdent::CWT_DeleteConfigFile);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(ConfigFile(QStringLiteral("Archive"))));
    EXPECT_EQ(ConfigNames(), QStringList({QStringLiteral("Demo"), QStringLiteral("Wells")}));
    // The node that was selected no longer exists, so the selection has to move to its parent.
    EXPECT_EQ(Window->QOM_GetSelectedNode(), Configs());
    EXPECT_EQ(Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Archive")), nullptr);

    // the file of "Wells" went meanwhile: the command closes and changes nothing
    ASSERT_TRUE(QFile::remove(ConfigFile(QStringLiteral("Wells"))));
    TQOMSY_DatabaseConfig* Wells = ConfigNode(QStringLiteral("Wells"));
    Opened.clear();
    Run(Wells, TMethodIdent::CWT_DeleteConfigFile);
    // One entry means that the delete form came up and no further form followed it.
    EXPECT_EQ(Opened.size(), 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    // With no file to delete the tree stays as it was, so "Wells" keeps its node.
    EXPECT_EQ(ConfigNames(), QStringList({QStringLiteral("Demo"), QStringLiteral("Wells")}));
    EXPECT_TRUE(QFile::exists(ConfigFile(QStringLiteral("Demo"))));
}

TEST_F(SystemDatabaseConfigsTest, TheDDLPageEnablesItsEditsWithCustomAndWarnsWhenItIsChecked) {
    // the settings of a connection to an SQLite database
    auto Settings = CreateRoot<TQClass_DatabaseSettings>();
    const TQClass_Database* Demo = QuarvoApplication->Databases()->FindDataBase(QStringLiteral("Demo"));
    ASSERT_NE(Demo, nullptr);
    Settings->AssignClass(&Demo->Connection().DatabaseSettings());
    // Set apart from the assignment above; the page is to work with the SQLite database behind
    // "Demo", whose own keyword for dates the tooltips below expect.
    Settings->QDODatabasePointer = Demo->Connection().DatabaseSettings().QDODatabasePointer;
    TQClass_DatabaseSettingsDDL* DDL = Settings->DDL();
    DDL->SetUserDDLMEMO(QStringLiteral("CLOB"));
    // The page stands alone on the DDL object, without a dialog and its OK, so an edit must show
    // in DDL at once.
    auto Page = PageOn<TQFRM_DatabaseSettingsDDL>(*DDL);
    using P = TQFRM_DatabaseSettingsDDL;
    EXPECT_EQ(Page->Labels[0]->text(), QStringLiteral("SMALLINT"));
    EXPECT_EQ(Page->Labels[10]->text(), QStringLiteral("DROP COLUMN"));
    // A stored keyword is shown even while custom keywords are off and the field is disabled.
    EXPECT_EQ(Page->Edits[7]->text(), QStringLiteral("CLOB"));
    EXPECT_EQ(Page->CBUserDefined->text(), GetText(4721));
    // SQLite has its own keyword for dates; the others fall back to the built-in one
    EXPECT_EQ(Page->Edits[5]->toolTip(), GetTextColonSpace(5585) + QStringLiteral("DATETIME"));
    EXPECT_EQ(Page->Edits[8]->toolTip(), GetTextColonSpace(5585) + QStringLiteral("ADD COLUMN"));
    for (int i = 0; i < P::KeywordCount; ++i) EXPECT_FALSE(Page->Edits[size_t(i)]->isEnabled()) << i;
    EXPECT_FALSE(Page->BtnAutoFill->isEnabled());
    // Building the page must not warn; the warning belongs to the click that follows.
    EXPECT_TRUE(Messages.isEmpty());

    Page->CBUserDefined->click();
    EXPECT_TRUE(DDL->UserDefined());
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(GetText(5950) + QLatin1Char('|'))) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("configuration. IMPORTANT:")));
    // The doubled backslashes mean the visible characters \r\n: the text has to arrive with real
    // line breaks and not with their written form.
    EXPECT_FALSE(Messages[0].contains(QStringLiteral("\\r\\n")));
    for (int i = 0; i < P::KeywordCount; ++i) EXPECT_TRUE(Page->Edits[size_t(i)]->isEnabled()) << i;

    Page->Edits[0]->setText(QStringLiteral("INT2"));
    EXPECT_EQ(DDL->UserDDLSMALLINT(), QStringLiteral("INT2"));
    // Filling in replaces what is there: the "INT2" just typed becomes "SMALLINT" again and the
    // stored "CLOB" becomes "MEMO".
    Page->BtnAutoFill->click();
    EXPECT_EQ(DDL->UserDDLSMALLINT(), QStringLiteral("SMALLINT"));
    EXPECT_EQ(DDL->UserDDLDATE(), QStringLiteral("DATETIME"));
    EXPECT_EQ(DDL->UserDDLMEMO(), QStringLiteral("MEMO"));
    EXPECT_EQ(DDL->UserDDLTIMESTAMP(), QStringLiteral("DATETIME"));

    Page->CBUserDefined->click();
    EXPECT_FALSE(DDL->UserDefined());
    EXPECT_EQ(Messages.size(), 1) << "unchecking warns nothing";
    EXPECT_FALSE(Page->Edits[0]->isEnabled());

    // shown read-only, as in the locked connection editor, nothing is enabled by "Custom"
    DDL->SetUserDefined(true);
    Page->SetFrameEditMode(false);
    // Called after both changes, so that the page takes up the new value and the read-only mode
    // together.
    Page->SetupEdits();
    EXPECT_TRUE(Page->CBUserDefined->isChecked());
    EXPECT_FALSE(Page->Edits[0]->isEnabled());
    EXPECT_FALSE(Page->BtnAutoFill->isEnabled());
}

// The page of that class among those the dialog shows (the frames are told apart by their run-time type).
template <class T> T* ShownPage(const TQuarvoFrameHandler& AHandler) {
    for (const TQuarvoCaptionPanel* Panel : AHandler.ActivePropertyFrames())
        if (auto* Page = dynamic_cast<T*>(TQuarvoFrameHandler::PanelFrame(Panel))) return Page;
    return nullptr;
}

// The pages of a connection, opened on its node of the system tree while the system objects are unlocked: the
// connection page shows the stored string, a typed "{Database=x}" is kept as "Database=x" and its "..." editor gives
// back an edited string; the document-type page below stores "jpg" as "JPG"; OK writes them into the file.
TEST_F(SystemDatabaseConfigsTest, TheConnectionsPagesShowAndWriteItsSettingsThroughTheSystemTree) {
    {
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=/data/a.db"));
        Settings->DocumentSettings()
            ->DatabaseSettingsDocTypes()
            ->AddClassToCollection<TQClass_DatabaseSettingsDocType>()
            ->SetDocExtension(QStringLiteral("PDF"));
        Settings->SaveQuarvoClassToFile(ConfigFile(QStringLiteral("Archive")));
        RefreshSystemDatabases(Configs(), Window->DatabaseRoot());
    }
    // Unlocked so that the editor offers OK; locked, nothing of what follows could be saved.
    System()->SystemEdit = true;
    QDOConnectionEditor = EditConnectionStringDialog; // as the program's start binds it
    // Collects four values in the order of the steps: the stored string, the typed one without
    // braces, the one from the editor and the stored extension. They are compared together after
    // the run.
    QStringList Shown;
    OnDialog = [&](QDialog& ADialog) -> int {
        auto& Editor = dynamic_cast<TDlg_TGProp&>(ADialog);
        TQuarvoFrameHandler* Handler = Editor.ClassEditPanel->FrameHandler();
        auto* Page = ShownPage<TQFRM_DatabaseSettings>(*Handler);
        if (!Page) {
            // The ASSERT macros return without a value and cannot be used in a callback that
            // returns int, so the failure is added by hand and the dialog cancelled.
            ADD_FAILURE() << "no connection page";
            return int(mrCancel);
        }
        Shown << Page->BtnEdit_ConnectionString->text();
        // the connection's node holds its DDL keywords, its user restriction and its document settings, in this order
        if (auto* Tree = Editor.findChild<QTreeView*>(QStringLiteral("PropertyTV"))) {
            // The first top-level row is the connection itself; its child rows are collected by
            // their displayed text.
            const QModelIndex Root = Tree->model()->index(0, 0);
            QStringList Children;
            for (int Row = 0; Row < Tree->model()->rowCount(Root); ++Row)
                Children << Tree->model()->index(Row, 0, Root).data().toString();
            auto& Settings = dynamic_cast<TQClass_DatabaseSettings&>(*Editor.WorkParams);
            EXPECT_EQ(Children, QStringList({GetText(11044), Settings.UserRestrictions()->GetUserClassName(),
                                             Settings.DocumentSettings()->GetUserClassName()}));
        } else {
            ADD_FAILURE() << "no property tree";
        }
        Page->BtnEdit_ConnectionString->setText(QStringLiteral("{Database=x}"));
        auto& Work = dynamic_cast<TQClass_DatabaseSettings&>(*Editor.WorkParams);
        Shown << Work.ConnectionString();
        const TExecModalHandler Outer = ExecModalHandler;
        ExecModalHandler = [](QDialog& AEditor) {
            auto& D = dynamic_cast<TDlgEditConnectionString&>(AEditor);
            // Column 1 holds the value of an entry: "Database=x" fills the first row, and changing
            // "x" there gives "Database=site.db".
            D.Grid_Items->item(0, 1)->setText(QStringLiteral("site.db"));
            return int(mrOk);
        };
        Page->BtnEdit_ConnectionString->PickButtonClick();
        ExecModalHandler = Outer;
        Shown << Work.ConnectionString();

        auto* Type = static_cast<TQClass_DatabaseSettingsDocType*>(
            Work.DocumentSettings()->DatabaseSettingsDocTypes()->CollectionItemClass(0));
        // down the tree as a user opens it: the documents, their types, the type
        for (TQ_Quarvo* Node : std::initializer_list<TQ_Quarvo*>{
                 Work.DocumentSettings(), Work.DocumentSettings()->DatabaseSettingsDocTypes(), Type}) {
            Handler->DoTVSelectNodeByObject(Node);
            QCoreApplication::processEvents();
        }
        auto* TypePage = ShownPage<TQFRM_DatabaseSettingsDocType>(*Handler);
        if (!TypePage) {
            ADD_FAILURE() << "no document-type page";
            return int(mrCancel);
        }
        Shown << TypePage->Edit_DocExtension->text();
        // Entered in small letters; the file must hold "JPG", so the conversion happens on the way
        // from the field to the stored settings.
        TypePage->Edit_DocExtension->setText(QStringLiteral("jpg"));
        Editor.ButtonOK->click();
        return Editor.result();
    };
    Run(ConfigNode(QStringLiteral("Archive")), TMethodIdent::CWT_SystemDatabaseConfig);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_EQ(Shown, QStringList({"DriverID=SQLite;Database=/data/a.db", "Database=x", "Database=site.db", "PDF"}));
    auto Stored = CreateRoot<TQClass_DatabaseSettings>();
    // Reads the saved file into a new object, apart from the one the editor worked on.
    Stored->LoadQuarvoClassFromFile(ConfigFile(QStringLiteral("Archive")), true);
    EXPECT_EQ(Stored->ConnectionString(), QStringLiteral("Database=site.db"));
    const auto* Types = Stored->DocumentSettings()->DatabaseSettingsDocTypes();
    // Stops before the first item is used if the list came back empty, and also shows that editing
    // the type added no second one.
    ASSERT_EQ(Types->Count(), 1);
    EXPECT_EQ(static_cast<const TQClass_DatabaseSettingsDocType*>(Types->CollectionItemClass(0))->DocExtension(),
              QStringLiteral("JPG"));
}

} // namespace
