// The preferences through the real main window: the system tree's "Preferences" command opens the properties
// dialog on the preferences with the proxy page; OK writes the registry and SystemConfig.sys, which holds no value.
#include "admin/TFunc_EditSystemConfig.h"
#include "admin/TQFRM_HTTP_Pages.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_SystemConfig.h"
#include "core/QuarvoRegistry.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/ClassStreamDump.h"
#include "support/MainWindowFixture.h"
#include "ui/controls/QuarvoEditControls.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the preferences dialog twice in one program run and compares what it shows with what it
// stores. BeforeStart replaces the modal execution of dialogs: the properties dialog is shown and
// passed to OnDialog, which fills in the proxy page and clicks a button, while other dialogs are
// noted by title and accepted. The first pass saves with OK, after which registry and file are
// read directly; the second must find the saved values again and leave them alone on Cancel.
class SystemConfigCommandTest : public MainWindowTest {
protected:
    void BeforeStart() override {
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                Form->show();
                // The page has to be really visible, because ProxyPage accepts none that is
                // hidden.
                QCoreApplication::processEvents();
                if (OnDialog) OnDialog(*Form);
                // The button clicked in OnDialog has set this result already; without a click it
                // is still 0, which means rejected.
                const int Result = Form->result();
                Form->hide();
                return Result;
            }
            // without a secret service the password is kept for the run only, and the user is told so
            Messages << ADialog.windowTitle();
            return int(QDialog::Accepted);
        };
    }
    void StartPreferences() { StartCommandAt(*Window->SystemRoot(), TMethodIdent::CWT_SystemConfig); }
    // The proxy page of the dialog, its node selected.
    static TQFRM_HTTP_ProxyConfig* ProxyPage(TDlg_TGProp& AForm) {
        TQuarvoFrameHandler* Handler = AForm.ClassEditPanel->FrameHandler();
        auto* Config = dynamic_cast<TQClass_SystemConfig*>(Handler->PropertyObject());
        // Null here or at the end reaches the ASSERT in the callbacks, which leaves the callback
        // without a click on any button.
        if (!Config) return nullptr;
        // Selecting the node brings up its page; the events are processed before the search so
        // that the page is visible by then.
        Handler->DoTVSelectNodeByObject(Config->GetUser_Config()->GetHTTP_ProxyConfig());
        QCoreApplication::processEvents();
        for (QWidget* Child : AForm.findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<TQFRM_HTTP_ProxyConfig*>(Child); Page && Page->isVisible()) return Page;
        return nullptr;
    }

    std::function<void(TDlg_TGProp&)> OnDialog;
    QStringList Messages;
};

} // namespace

TEST_F(SystemConfigCommandTest, TheProxyPageWritesTheRegistryAndAFileWithoutValues) {
    int Shown = 0;
    OnDialog = [&](TDlg_TGProp& AForm) {
        ++Shown;
        EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Preferences"));
        TQFRM_HTTP_ProxyConfig* Page = ProxyPage(AForm);
        ASSERT_NE(Page, nullptr);
        EXPECT_FALSE(Page->CBUseProxy->isChecked());
        EXPECT_FALSE(Page->EDServer->isEnabled());
        EXPECT_EQ(Page->EDPort->IntValue(), 80);
        Page->CBUseProxy->click();
        EXPECT_TRUE(Page->EDServer->isEnabled());
        // The blanks around the name are typed on purpose: the registry must hold "proxy.local"
        // without them.
        QTest::keyClicks(Page->EDServer, QStringLiteral(" proxy.local "));
        Page->EDPort->setText(QStringLiteral("8080"));
        QTest::keyClicks(Page->EDPassword, QStringLiteral("Hidden-Word"));
        EXPECT_EQ(Page->EDPassword->echoMode(), QLineEdit::Password);
        AForm.ButtonOK->click();
    };
    StartPreferences();
    ASSERT_EQ(Shown, 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    // Exactly one further dialog may appear while saving, the notice about the password.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Proxy configuration")});

    const QString Key = QStringLiteral("UserSettings\\");
    const QString Section = QStringLiteral("Proxy");
    // The default -1 tells a missing entry from a stored 0.
    EXPECT_EQ(UserRegReadInteger(Key, Section, QStringLiteral("ProxyUse"), -1), 1);
    EXPECT_EQ(UserRegReadString(Key, Section, QStringLiteral("Proxyserver"), {}), QStringLiteral("proxy.local"));
    EXPECT_EQ(UserRegReadInteger(Key, Section, QStringLiteral("ProxyPort"), -1), 8080);
    QString DumpError;
    const QString File = TQClass_SystemConfig::ConfigFileName();
    const QStringList Dump = ClassStreamDump(File, DumpError);
    ASSERT_TRUE(DumpError.isEmpty()) << DumpError.toStdString();
    EXPECT_EQ(Dump.value(0), QStringLiteral("header old-id=0 id=\"Quarvo-SystemConfig\" version=1.1"));
    QFile Stored(File);
    ASSERT_TRUE(Stored.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Stored.readAll();
    for (const QString& Value : {QStringLiteral("proxy.local"), QStringLiteral("Hidden-Word")}) {
        EXPECT_FALSE(Bytes.contains(Value.toLatin1())) << Value.toStdString();
        // Text may be stored with two bytes per character, so the 11 characters of "proxy.local"
        // are also searched as their 22 bytes of UTF-16.
        EXPECT_FALSE(Bytes.contains(QByteArray(reinterpret_cast<const char*>(Value.utf16()), Value.size() * 2)))
            << Value.toStdString();
    }

    // opened again, the page shows the values; Cancel writes nothing
    OnDialog = [&](TDlg_TGProp& AForm) {
        TQFRM_HTTP_ProxyConfig* Page = ProxyPage(AForm);
        ASSERT_NE(Page, nullptr);
        EXPECT_TRUE(Page->CBUseProxy->isChecked());
        EXPECT_EQ(Page->EDServer->text(), QStringLiteral("proxy.local"));
        EXPECT_EQ(Page->EDPort->IntValue(), 8080);
        // Neither the file nor a lasting store supplies this password: it comes from what the
        // first pass kept for the running program.
        EXPECT_EQ(Page->EDPassword->text(), QStringLiteral("Hidden-Word"));
        Page->CBUseProxy->click();
        EXPECT_FALSE(Page->EDPassword->isEnabled());
        AForm.ButtonCancel->click();
    };
    StartPreferences();
    // The box was unchecked before Cancel, so a 0 here would mean that the page writes without OK.
    EXPECT_EQ(UserRegReadInteger(Key, Section, QStringLiteral("ProxyUse"), -1), 1);
}
