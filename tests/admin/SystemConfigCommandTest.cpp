// The preferences through the real main window: the system tree's "Preferences" command opens the properties
// dialog on the preferences with the proxy page; OK writes the registry and SystemConfig.sys, which holds no value.
#include "admin/TFunc_EditSystemConfig.h"
#include "admin/TQFRM_HTTP_Pages.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_SystemConfig.h"
#include "core/QuarvoRegistry.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoEditControls.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SystemConfigCommandTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Arguments = {QStringLiteral("-af") + Folder.path()};
        InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'), SystemLibrarySourceFolder());
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                Form->show();
                QCoreApplication::processEvents();
                if (OnDialog) OnDialog(*Form);
                const int Result = Form->result();
                Form->hide();
                return Result;
            }
            // without a secret service the password is kept for the run only, and the user is told so
            Messages << ADialog.windowTitle();
            return int(QDialog::Accepted);
        };
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        ExecModalHandler = nullptr;
    }
    void StartPreferences() {
        Window->SystemRoot()->TreeViewUI_SelectNode();
        GuardedCall([&] {
            Window->QOM_StartMethod(TMethodIdent::CWT_SystemConfig, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                                    nullptr);
        });
        QCoreApplication::processEvents();
    }
    // The proxy page of the dialog, its node selected.
    static TQFRM_HTTP_ProxyConfig* ProxyPage(TDlg_TGProp& AForm) {
        TQuarvoFrameHandler* Handler = AForm.ClassEditPanel->FrameHandler();
        auto* Config = dynamic_cast<TQClass_SystemConfig*>(Handler->PropertyObject());
        if (!Config) return nullptr;
        Handler->DoTVSelectNodeByObject(Config->GetUser_Config()->GetHTTP_ProxyConfig());
        QCoreApplication::processEvents();
        for (QWidget* Child : AForm.findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<TQFRM_HTTP_ProxyConfig*>(Child); Page && Page->isVisible()) return Page;
        return nullptr;
    }

    QTemporaryDir Folder;
    QStringList Arguments;
    std::unique_ptr<TQuarvoOM> Window;
    std::function<void(TDlg_TGProp&)> OnDialog;
    QStringList Errors;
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
        QTest::keyClicks(Page->EDServer, QStringLiteral(" proxy.local "));
        Page->EDPort->setText(QStringLiteral("8080"));
        QTest::keyClicks(Page->EDPassword, QStringLiteral("Hidden-Word"));
        EXPECT_EQ(Page->EDPassword->echoMode(), QLineEdit::Password);
        AForm.ButtonOK->click();
    };
    StartPreferences();
    ASSERT_EQ(Shown, 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Proxy configuration")});

    const QString Key = QStringLiteral("UserSettings\\");
    const QString Section = QStringLiteral("Proxy");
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
        EXPECT_EQ(Page->EDPassword->text(), QStringLiteral("Hidden-Word"));
        Page->CBUseProxy->click();
        EXPECT_FALSE(Page->EDPassword->isEnabled());
        AForm.ButtonCancel->click();
    };
    StartPreferences();
    EXPECT_EQ(UserRegReadInteger(Key, Section, QStringLiteral("ProxyUse"), -1), 1);
}
