// The plug-in configuration command through the real main window: the properties dialog on plugins.cfg with the
// catalogue page, what OK and Cancel write, the dialog without the edit lock of system objects, and a damaged file.
#include "plugins/TFunc_EditPluginConfig.h"
#include "plugins/TQFRM_PluginContainer.h"

#include "config/TQClass_QuarvoConfig.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/MethodTestSupport.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/LoopbackHttpsServer.h"
#include "support/MainWindowFixture.h"
#include "support/PluginCatalogueServer.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFile>
#include <QScrollArea>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The id of the one catalogue entry. The server paths and the JSON text of the tests repeat it, so
// a change here must be made there too.
constexpr const char* LoggerGUID = "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11";

// A file that cannot be opened gives the same empty array as an empty file, so a test that must
// tell a missing file apart asks QFileInfo::exists.
QByteArray FileBytes(const QString& AFile) {
    QFile F(AFile);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Modal dialogs do not wait for a user here: the handler shows the properties dialog, lets the
// test's OnDialog act on it and hands its result back to the command. Titles and message texts are
// collected for the checks after StartCommand.
class PluginConfigCommandTest : public MainWindowTest {
protected:
    void BeforeStart() override {
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                // Shown for real and given its events first, because CataloguePage accepts only a
                // page that is visible.
                Form->show();
                QCoreApplication::processEvents();
                Dialogs << Form->windowTitle();
                // Without an OnDialog the answer is Cancel, so a test that sets none changes
                // nothing through the dialog.
                const int Result = OnDialog ? OnDialog(*Form) : int(mrCancel);
                Form->hide();
                return Result;
            }
            // Any dialog that is not the properties dialog counts as a message and is accepted.
            // The record reads kind, bar, text, for instance "Note|Installation / update
            // successful".
            Messages << MessageRecord(ADialog);
            return int(QDialog::Accepted);
        };
    }
    // The ASSERT leaves only this method, not the calling test. Without the node the test is
    // marked failed but runs on with empty Dialogs and Messages.
    void StartCommand() {
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
        TQOM_Elementar* Node = Window->SystemRoot()->GetSystemClass(TQOMSY_PluginConfig::Class());
        ASSERT_NE(Node, nullptr);
        StartCommandAt(*Node, TMethodIdent::CWT_PluginConfig);
    }
    // The object the open dialog is editing, so a change to it stands for a user's entry. Null
    // when the panel edits an object of another class, which callers have to check.
    static TQClass_PluginContainer* Edited(TDlg_TGProp& AForm) {
        return dynamic_cast<TQClass_PluginContainer*>(AForm.ClassEditPanel->FrameHandler()->PropertyObject());
    }
    // Only usable while the form is shown, that is inside OnDialog: a page that exists but is not
    // visible is passed over, and null is the result when none is visible.
    static TQFRM_PluginContainer* CataloguePage(TDlg_TGProp& AForm) {
        for (QWidget* Child : AForm.findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<TQFRM_PluginContainer*>(Child); Page && Page->isVisible()) return Page;
        return nullptr;
    }
    // Confirms as the OK button does; without a visible OK button the dialog is answered OK all the same, as a
    // caller that ignored the view-only form would.
    static int ConfirmOK(TDlg_TGProp& AForm) {
        if (AForm.ButtonOK->isHidden()) return int(mrOk);
        // The click runs the button's handlers before it returns, so the result read next is the
        // one they left in the dialog.
        AForm.ButtonOK->click();
        return AForm.result();
    }
    // Builds the file through SaveToConfig, so its format is the program's own. Value 4 of a
    // configuration is its GUID, the one that PluginGUID() returns in StoredGUIDs.
    static void WriteConfig(const QStringList& AGUIDs) {
        auto Container = CreateRoot<TQClass_PluginContainer>();
        for (const QString& GUID : AGUIDs) {
            auto* Config = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
            Config->SetPVString(4, GUID);
        }
        Container->SaveToConfig();
    }
    // Reads into a fresh container, so the list shows what is in the file and not what a dialog
    // held in memory. The order is that of the file, and comparisons with it check the order as
    // well.
    static QStringList StoredGUIDs() {
        auto Container = CreateRoot<TQClass_PluginContainer>();
        Container->InitFromConfig();
        QStringList GUIDs;
        for (int i = 0; i < Container->PluginConfigurations()->Count(); ++i)
            GUIDs << Container->PluginConfigurations()->Item(i)->PluginGUID();
        return GUIDs;
    }

    // To be set before StartCommand. The lambdas capture locals of the test by reference and run
    // only during that call.
    std::function<int(TDlg_TGProp&)> OnDialog;
    QStringList Dialogs;
    // Not cleared between two runs of the command in one test, so a later comparison covers the
    // messages of the earlier runs too.
    QStringList Messages;
};

} // namespace

TEST_F(PluginConfigCommandTest, OKWritesPluginsCfgWithTheRestartNoteAndCancelWritesNothing) {
    const QString File = TQClass_PluginContainer::ConfigFileName();
    WriteConfig({QLatin1String(LoggerGUID)});
    const QByteArray Before = FileBytes(File);

    // Cancel after a change
    OnDialog = [&](TDlg_TGProp& AForm) {
        EXPECT_EQ(AForm.size(), QSize(1050, 700));
        TQClass_PluginContainer* C = Edited(AForm);
        EXPECT_NE(C, nullptr);
        // EXPECT does not stop the lambda, and ASSERT cannot be used in one that returns a value,
        // hence the separate way out on null.
        if (!C) return int(mrCancel);
        EXPECT_EQ(C->PluginConfigurations()->Count(), 1);
        TQFRM_PluginContainer* Page = CataloguePage(AForm);
        EXPECT_NE(Page, nullptr);
        if (Page) {
            // Before the connection is made the page offers only the connect button; the list
            // stays disabled.
            EXPECT_TRUE(Page->Btn_Connect->isEnabled());
            EXPECT_FALSE(Page->PluginList->isEnabled());
        }
        // Gives Cancel something to discard: had this entry been saved, the bytes of the file
        // would differ from Before.
        C->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
        return int(mrCancel);
    };
    StartCommand();
    EXPECT_EQ(Dialogs, QStringList{QStringLiteral("Configure Plugins")});
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    EXPECT_EQ(FileBytes(File), Before);

    // OK after a change
    OnDialog = [&](TDlg_TGProp& AForm) {
        if (TQClass_PluginContainer* C = Edited(AForm))
            C->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>()->SetPVString(
                4, QStringLiteral("7D2C4E61-8A3B-4F5D-A1C9-5E0B3D7F2A22"));
        return ConfirmOK(AForm);
    };
    StartCommand();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Note|Please restart Quarvo for the changes to take effect.")});
    // The GUID from the file comes first, then the one added in the dialog. The entry added before
    // Cancel is not among them, so the second run started from the file again.
    EXPECT_EQ(StoredGUIDs(),
              (QStringList{QLatin1String(LoggerGUID), QStringLiteral("7D2C4E61-8A3B-4F5D-A1C9-5E0B3D7F2A22")}));
}

TEST_F(PluginConfigCommandTest, WithoutTheEditLockTheDialogOnlyShowsAndNeitherSavesNorInstalls) {
    test::TLoopbackHttpsServer Server(Folder.path());
    ASSERT_TRUE(Server.Start());
    QuarvoConfig->GetConfigSystem()->UpdateServer = TQClass_QuarvoConfigSystem::CheckedUpdateServer(Server.Address());
    Server.Files["/plugins/PluginCatalog.json"] =
        QByteArrayLiteral(R"([{"Name": "Logger", "PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"}])");
    // The online configuration is written by the same class that reads it, so the served JSON has
    // the right form.
    auto Online = CreateRoot<TQClass_PluginConfiguration>();
    Online->SetPVString(4, QLatin1String(LoggerGUID));
    Server.Files[QStringLiteral("/plugins/%1/config.json").arg(QLatin1String(LoggerGUID))] =
        Online->SaveToClassJSONString().toUtf8();

    // Switched off before the command starts, since the dialog is expected to open with OK hidden
    // and Cancel renamed.
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    const QString File = TQClass_PluginContainer::ConfigFileName();
    OnDialog = [&](TDlg_TGProp& AForm) {
        EXPECT_TRUE(AForm.ButtonOK->isHidden());
        EXPECT_EQ(AForm.ButtonCancel->text(), QStringLiteral("Close"));
        TQFRM_PluginContainer* Page = CataloguePage(AForm);
        EXPECT_NE(Page, nullptr);
        if (Page) {
            // Connecting and looking through the catalogue still work without the lock; only the
            // action of the entry is disabled.
            Page->Btn_Connect->click();
            EXPECT_EQ(Page->PluginListItemCount(), 1);
            if (TPluginListItem* Item = Page->PluginListItem(0)) {
                EXPECT_EQ(Item->Btn_Action->text(), QStringLiteral("Install"));
                EXPECT_FALSE(Item->Btn_Action->isEnabled());
                // Calls the handler directly, because click() on a disabled button does nothing.
                // The refusal must therefore come from the handler too.
                Page->Btn_ActionClick(0); // asked all the same
            }
        }
        // With this change and the mrOk that ConfirmOK returns for the hidden button, only the
        // command itself can still hold back the save.
        if (TQClass_PluginContainer* C = Edited(AForm))
            C->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
        return ConfirmOK(AForm);
    };
    StartCommand();
    EXPECT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
    // This test wrote no plugins.cfg beforehand, so the mere existence of the file would show a
    // save.
    EXPECT_FALSE(QFileInfo::exists(File));
    EXPECT_FALSE(Server.Requests.contains(QStringLiteral("/plugins/%1/plugin.zip").arg(QLatin1String(LoggerGUID))));
}

TEST_F(PluginConfigCommandTest, ADamagedPluginsCfgIsNamedInTheErrorAndKeptUnchanged) {
    WriteConfig({QLatin1String(LoggerGUID)});
    const QString File = TQClass_PluginContainer::ConfigFileName();
    QByteArray Damaged = FileBytes(File);
    // Cuts off the rear half: of 401 bytes 200 go and 201 stay.
    Damaged.chop(Damaged.size() / 2);
    QFile Out(File);
    // WriteOnly empties the file on opening, so nothing of the old rear half is left behind the
    // shorter content.
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(Damaged);
    Out.close();

    // Would confirm with OK if the dialog did open, so that a wrong save would show in the bytes
    // compared at the end.
    OnDialog = [&](TDlg_TGProp& AForm) { return ConfirmOK(AForm); };
    StartCommand();
    EXPECT_TRUE(Dialogs.isEmpty());
    // ASSERT, because Errors[0] is read next and must exist.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(
        Errors[0].contains(QStringLiteral("The configuration file %1 does not exists or is corrupt.").arg(File)))
        << Errors[0].toStdString();
    EXPECT_EQ(FileBytes(File), Damaged);
}

TEST_F(PluginConfigCommandTest, InstallingInTheDialogUnpacksThePackageAndOKKeepsTheInstalledConfiguration) {
    test::TLoopbackHttpsServer Server(Folder.path());
    ASSERT_TRUE(Server.Start());
    QuarvoConfig->GetConfigSystem()->UpdateServer = TQClass_QuarvoConfigSystem::CheckedUpdateServer(Server.Address());
    const QString Base = QStringLiteral("/plugins/") + QLatin1String(LoggerGUID);
    Server.Files["/plugins/PluginCatalog.json"] =
        QByteArrayLiteral(R"([{"Name": "Logger", "PluginGUID": "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"}])");
    auto Online = CreateRoot<TQClass_PluginConfiguration>();
    Online->SetPVString(4, QLatin1String(LoggerGUID));
    Online->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("Logger"));
    Server.Files[Base + QStringLiteral("/config.json")] = Online->SaveToClassJSONString().toUtf8();
    Server.Files[Base + QStringLiteral("/plugin.zip")] = PluginZipBytes(QStringLiteral("logger.sh"), "#!/bin/sh\n");

    OnDialog = [&](TDlg_TGProp& AForm) {
        TQFRM_PluginContainer* Page = CataloguePage(AForm);
        EXPECT_NE(Page, nullptr);
        if (!Page) return int(mrCancel);
        Page->Btn_Connect->click();
        EXPECT_EQ(Page->PluginListItemCount(), 1);
        if (Page->PluginListItemCount() == 1) Page->PluginListItem(0)->Btn_Action->click();
        QCoreApplication::processEvents();
        // The page is looked up anew, so the check is made on whichever page is visible after the
        // installation. If none is, or the count differs, the text is not checked.
        if (TQFRM_PluginContainer* Shown = CataloguePage(AForm); Shown && Shown->PluginListItemCount() == 1) {
            EXPECT_EQ(Shown->PluginListItem(0)->Btn_Action->text(), QStringLiteral("installed"));
        }
        return ConfirmOK(AForm);
    };
    StartCommand();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_EQ(Messages, (QStringList{QStringLiteral("Note|Installation / update successful"),
                                     QStringLiteral("Note|Please restart Quarvo for the changes to take effect.")}));
    // No file was written before the command, so this single entry comes from the installation in
    // the dialog and was stored by OK.
    EXPECT_EQ(StoredGUIDs(), QStringList{QLatin1String(LoggerGUID)});
    EXPECT_EQ(FileBytes(TQClass_PluginContainer::PluginInstallFolder(QLatin1String(LoggerGUID)) +
                        QStringLiteral("/logger.sh")),
              QByteArray("#!/bin/sh\n"));
}
