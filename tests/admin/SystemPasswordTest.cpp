// The system password through the real main window of a fresh installation whose INI file locks the system objects
// (SysObjChange off): defining the password opens the lock and the system node offers its administrative commands;
// after a restart a wrong password keeps the lock; refused input empties the edits; only the hash is stored.
#include "admin/commands/TSysPass.h"

#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/QuarvoPasswordHash.h"
#include "runtime/QuarvoScramblers.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/MainWindowFixture.h"
#include "support/PropertiesDialogRunner.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the password window TSysPass from a started main window and then compares the commands
// listed for the system node, the flags of the live configuration and the value in the INI file.
// BeforeStart writes the lock into the INI file and installs a handler that takes the place of
// modal execution. A test assigns OnWindow and calls StartSysPass; the handler shows the form and
// runs the callback on it, so clicks and expectations inside the callback happen while the window
// is open. Any other dialog is taken as a message, recorded in Messages and answered with mrOk.
class SystemPasswordTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code would go on to a window that may not exist.
        if (!HasFatalFailure()) ShowSystemNode();
    }
    void BeforeStart() override {
        TExtIniFile(IniFile()).WriteString(QStringLiteral("System"), QStringLiteral("SysObjChange"),
                                           QStringLiteral("0"));
        // Clicking OK inside OnWindow can raise a message box, which enters this same handler a
        // second time while the outer call is still running; the cast tells the two apart.
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            auto* Form = dynamic_cast<TSysPass*>(&ADialog);
            if (!Form) {
                Messages << MessageRecord(ADialog);
                return mrOk;
            }
            Form->show();
            QCoreApplication::processEvents();
            ++Shown;
            // The callback stays set between starts, so a test must assign a new one before each
            // StartSysPass that should act differently.
            if (OnWindow) OnWindow(*Form);
            const int Result = Form->result();
            Form->hide();
            return Result;
        };
    }
    // A restart of the main window, the system node selected.
    void Start() {
        StopWindow();
        StartWindow();
        if (Window->FinalInitDone()) ShowSystemNode();
    }
    // The system tab shown and its root selected.
    void ShowSystemNode() {
        Window->findChild<QTabWidget*>(QStringLiteral("MainPageControl"))->setCurrentIndex(1);
        Window->SystemRoot()->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
    }
    QString IniFile() const { return Folder.path() + QStringLiteral("/QUARVO.INI"); }
    // Opens the file anew on each call, so the result is what was written, not the copy the
    // running configuration holds in SystemPassword. A missing key reads as an empty string.
    QString StoredPassword() const {
        return TExtIniFile(IniFile()).ReadString(QStringLiteral("System"), QStringLiteral("SysPassword"), QString());
    }
    static TQClass_QuarvoConfigSystem* System() { return QuarvoConfig->GetConfigSystem(); }
    void StartSysPass() {
        StartCommandAt(*Window->SystemRoot(), TMethodIdent::CWT_SysPass);
        // Two rounds, so that work still queued after the first is done before the caller looks at
        // the results.
        for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
    }
    // The command names the main window lists for the selected system node.
    QStringList ListedCommands() const {
        // Keeps the order of the list, which the test of the first password needs for its check of
        // the top entry.
        QStringList Names;
        for (int i = 0; i < Window->MethodList()->count(); ++i) Names << Window->MethodList()->item(i)->text();
        return Names;
    }
    // Builds caption and text joined by a bar, the form in which the handler's records are
    // compared.
    static QString Message(quint16 ACaption, quint16 AText) {
        return GetText(ACaption) + QLatin1Char('|') + GetText(AText);
    }
    // Adds keystrokes to whatever the edits hold, so they must be empty beforehand. The
    // confirmation is typed only where its edit is visible, which lets one helper serve both
    // defining a password and entering one.
    static void Type(TSysPass& AForm, const QString& APassword, const QString& AConfirmation) {
        QTest::keyClicks(AForm.EDPass, APassword);
        if (AForm.EDConf->isVisible()) QTest::keyClicks(AForm.EDConf, AConfirmation);
    }

    std::function<void(TSysPass&)> OnWindow;
    // Counts password windows only; message boxes leave it unchanged.
    int Shown = 0;
    QStringList Messages;
};

// The steps build on each other through the INI file: ABC1 is defined, NEW2 replaces it, and after
// the restart ABC1 is the wrong password and new2 the right one.
TEST_F(SystemPasswordTest, TheFirstPasswordOpensTheLockAndARestartChecksItAgainstTheStoredHash) {
    EXPECT_FALSE(System()->SystemEdit);
    EXPECT_TRUE(ListedCommands().contains(GetText(2501)));
    EXPECT_FALSE(ListedCommands().contains(GetText(4207)));

    OnWindow = [](TSysPass& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(2501));
        EXPECT_EQ(AForm.LB1->text(), GetText(2502));
        EXPECT_TRUE(AForm.EDConf->isVisible());
        EXPECT_EQ(AForm.LBPass->text(), GetTextColon(2503));
        EXPECT_EQ(AForm.EDPass->echoMode(), QLineEdit::Password);
        // typed lower case, shown upper case; a 21st character cannot be typed
        QTest::keyClicks(AForm.EDPass, QStringLiteral("abcdefghij0123456789x"));
        EXPECT_EQ(AForm.EDPass->text(), QStringLiteral("ABCDEFGHIJ0123456789"));
        // The edit is full at 20 characters, so without clearing it the next keystrokes would be
        // dropped.
        AForm.EDPass->clear();
        Type(AForm, QStringLiteral("abc1"), QStringLiteral("ABC1"));
        EXPECT_EQ(AForm.EDPass->text(), QStringLiteral("ABC1"));
        AForm.ButtonOK->click();
    };
    StartSysPass();
    // The expectations in the callback prove nothing if no window appeared, so the test stops here
    // in that case.
    ASSERT_EQ(Shown, 1);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    const QString Stored = StoredPassword();
    EXPECT_TRUE(IsPasswordHash(Stored)) << "the clear text is never stored";
    EXPECT_FALSE(Stored.contains(QStringLiteral("ABC1")));
    EXPECT_TRUE(CheckSystemPassword(QStringLiteral("ABC1"), Stored));
    EXPECT_TRUE(System()->SystemEdit);
    EXPECT_TRUE(System()->SystemPasswordOK);
    const QStringList Unlocked = ListedCommands();
    EXPECT_EQ(Unlocked.value(0), GetText(2507));
    EXPECT_FALSE(Unlocked.contains(GetText(2501)));
    for (quint16 Text : {quint16(4207), quint16(10427), quint16(8385), quint16(11080)})
        EXPECT_TRUE(Unlocked.contains(GetText(Text))) << GetText(Text).toStdString();

    // once unlocked the command changes the password; the running program still checks the one it read
    const QString HashAtStart = System()->SystemPassword;
    OnWindow = [](TSysPass& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(2507));
        EXPECT_EQ(AForm.LB1->text(), GetText(2509));
        Type(AForm, QStringLiteral("NEW2"), QStringLiteral("NEW2"));
        AForm.ButtonOK->click();
    };
    StartSysPass();
    EXPECT_TRUE(CheckSystemPassword(QStringLiteral("NEW2"), StoredPassword()));
    EXPECT_EQ(System()->SystemPassword, HashAtStart);
    EXPECT_TRUE(System()->SystemEdit);

    // after a restart the lock is closed again: a wrong password keeps it closed and empties the edits
    Start();
    EXPECT_FALSE(System()->SystemEdit);
    OnWindow = [this](TSysPass& AForm) {
        EXPECT_EQ(AForm.LB1->text(), GetText(2506));
        EXPECT_FALSE(AForm.EDConf->isVisible());
        Type(AForm, QStringLiteral("ABC1"), QString());
        AForm.ButtonOK->click();
        // The click returns only after the message box was answered by the handler, so its record
        // and the emptied edit can be checked at once.
        EXPECT_EQ(Messages, QStringList{Message(2501, 2508)});
        EXPECT_EQ(AForm.EDPass->text(), QString());
        EXPECT_TRUE(AForm.isVisible()) << "the window stays open for another try";
        EXPECT_FALSE(System()->SystemEdit);
        AForm.ButtonCancel->click();
    };
    StartSysPass();
    EXPECT_FALSE(System()->SystemEdit);
    EXPECT_FALSE(System()->SystemPasswordOK);
    EXPECT_TRUE(ListedCommands().contains(GetText(2501)));

    OnWindow = [](TSysPass& AForm) {
        // Lower case is accepted because the edit turns it into NEW2 before the check.
        Type(AForm, QStringLiteral("new2"), QString());
        AForm.ButtonOK->click();
    };
    StartSysPass();
    EXPECT_TRUE(System()->SystemEdit);
    EXPECT_TRUE(System()->SystemPasswordOK);
}

// AB-1 matches its confirmation but is refused for the hyphen (2510), while ABC and AB differ
// (2505). ABC and "AB C" differ too, yet give 2510, so the character check comes before the
// comparison.
TEST_F(SystemPasswordTest, RefusedInputEmptiesBothEditsAndKeepsTheLockClosed) {
    struct Case {
        const char* Password;
        const char* Confirmation;
        quint16 Text;
    };
    for (const Case C : {Case{"AB-1", "AB-1", 2510}, Case{"ABC", "AB", 2505}, Case{"ABC", "AB C", 2510}}) {
        SCOPED_TRACE(C.Password + std::string(" / ") + C.Confirmation);
        // The comparison below expects exactly one message, so those of the previous case must go.
        Messages.clear();
        OnWindow = [&](TSysPass& AForm) {
            Type(AForm, QLatin1String(C.Password), QLatin1String(C.Confirmation));
            AForm.ButtonOK->click();
            EXPECT_EQ(Messages, QStringList{Message(2501, C.Text)});
            EXPECT_EQ(AForm.EDPass->text(), QString());
            EXPECT_EQ(AForm.EDConf->text(), QString());
            AForm.ButtonCancel->click();
        };
        StartSysPass();
        EXPECT_FALSE(System()->SystemEdit);
        EXPECT_EQ(StoredPassword(), QString());
    }
}

TEST_F(SystemPasswordTest, AnIniFileThatCannotBeWrittenReachesTheErrorDialogAndTheLockStaysClosed) {
    // a folder in place of the INI file: the write cannot replace it
    ASSERT_TRUE(QFile::remove(IniFile()));
    ASSERT_TRUE(QDir().mkpath(IniFile()));
    OnWindow = [](TSysPass& AForm) {
        Type(AForm, QStringLiteral("ABC1"), QStringLiteral("ABC1"));
        AForm.ButtonOK->click();
        AForm.ButtonCancel->click();
    };
    StartSysPass();
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_FALSE(Errors.join(' ').contains(QStringLiteral("ABC1"))) << "the password is never shown";
    EXPECT_FALSE(System()->SystemEdit);
    EXPECT_FALSE(System()->SystemPasswordOK);
}

} // namespace
