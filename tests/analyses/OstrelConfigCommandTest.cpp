// The kernel configuration command through the real main window of a first-start installation: the properties
// dialog on the global configuration with its root page, the file it writes in edit mode, the view mode that writes
// nothing, the class XML export, and a write that fails.
#include "analyses/ui/TFunc_EditOstrelConfiguration.h"

#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/TQFRM_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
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

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString AnalysisName = QStringLiteral("Bearing capacity");

QByteArray FileBytes(const QString& AFile) {
    QFile File(AFile);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class OstrelConfigCommandTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        P = Folder.path() + QLatin1Char('/');
        Arguments = {QStringLiteral("-af") + Folder.path()};
        InstallFirstStart(Arguments, P, SystemLibrarySourceFolder());
        InitQuarvoConfig(Arguments);
        Ini = QuarvoConfig->QuarvoIniFileName();
        ConfigFile = OstrelConfigFileName();
        DoneQuarvoConfig();
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                ++DialogsShown;
                Form->show();
                QCoreApplication::processEvents();
                if (OnDialog) OnDialog(*Form);
                const int Result = Form->result();
                Form->hide();
                return Result;
            }
            if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
                Files->selectFile(ExportFile);
                return int(QDialog::Accepted);
            }
            Messages << ADialog.windowTitle() + QLatin1Char('|') + DialogText(ADialog);
            return Answers.isEmpty() ? int(mrYes) : Answers.takeFirst();
        };
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        ExecModalHandler = nullptr;
    }

    // The INI's switches, and a configuration file with one analysis, one unit system and version "1.0".
    void Prepare(bool AEdit, bool AWithFile) const {
        TIniFile File(Ini);
        File.WriteString(QStringLiteral("System"), QStringLiteral("SysObjChange"), AEdit ? "1" : "0");
        File.WriteString(QStringLiteral("System"), QStringLiteral("EditOstrelConfig"), AEdit ? "1" : "0");
        if (!AWithFile) return;
        auto Config = CreateRoot<TQClass_Ostrel_Config>();
        Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>()->SetName(AnalysisName);
        auto* System =
            Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
        System->SetPVString(2, QStringLiteral("Metric"));
        Config->SetConfigFileVersion(QStringLiteral("1.0"));
        QDir().mkpath(QFileInfo(ConfigFile).absolutePath());
        Config->SaveQuarvoClassToFile(ConfigFile);
    }
    void StartWindow() {
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    QStringList OfferedCommands() const {
        TQOMSY_System* System = Window->SystemRoot();
        System->GetMethodList();
        TStringList Names;
        System->GetMethodNames(Names);
        return Names.ToQStringList();
    }
    void StartCommand() const {
        Window->SystemRoot()->TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_OstrelConfig, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                                nullptr);
        QCoreApplication::processEvents();
    }
    // The registration's ground-behaviour dictionary marked, to see whether it is published again.
    static void MarkPublished() {
        QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("$GEGBEHA"))
            ->Description()
            ->SetDisplayName(QStringLiteral("stale"));
    }
    static QString PublishedName() {
        return QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("$GEGBEHA"))
            ->Description()
            ->DisplayName();
    }
    static TQFRM_Ostrel_Config* RootPage(TDlg_TGProp& AForm) {
        QCoreApplication::processEvents();
        // the page has no meta-object of its own: findChildren would match any frame
        for (QWidget* Child : AForm.findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<TQFRM_Ostrel_Config*>(Child); Page && Page->isVisible()) return Page;
        return nullptr;
    }

    QTemporaryDir Folder;
    QString P;
    QStringList Arguments;
    QString Ini;
    QString ConfigFile;
    QString ExportFile;
    std::unique_ptr<TQuarvoOM> Window;
    std::function<void(TDlg_TGProp&)> OnDialog;
    QStringList Messages;
    QList<int> Answers;
    QStringList Errors;
    int DialogsShown = 0;
};

// Edit mode: the root page shows the version; a cancel after a change asks first and then restores it; the typed
// version is stored trimmed in a 3.3 file, and saving again without a change gives the same bytes.
TEST_F(OstrelConfigCommandTest, EditingStoresTheTrimmedVersionInTheFile) {
    Prepare(true, true);
    StartWindow();
    EXPECT_TRUE(OfferedCommands().contains(GetText(4972)));
    ASSERT_NE(OstrelConfig, nullptr);
    ASSERT_EQ(OstrelConfig->Ostrel_Analyses()->Count(), 1);
    MarkPublished();

    // a change, cancelled: "No" keeps the dialog, "Yes" closes it and gives the version back
    OnDialog = [&](TDlg_TGProp& AForm) {
        TQFRM_Ostrel_Config* Page = RootPage(AForm);
        ASSERT_NE(Page, nullptr);
        Page->EDVersion->setText(QStringLiteral("9"));
        Answers = {int(mrNo), int(mrYes)};
        AForm.ButtonCancel->click();
        EXPECT_EQ(AForm.result(), 0);
        AForm.ButtonCancel->click();
    };
    StartCommand();
    EXPECT_EQ(Messages.size(), 2);
    EXPECT_TRUE(Messages.value(0).contains(GetText(8318))) << Messages.join('\n');
    EXPECT_EQ(OstrelConfig->ConfigFileVersion(), QStringLiteral("1.0"));

    OnDialog = [&](TDlg_TGProp& AForm) {
        EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Edit Ostrel configuration"));
        EXPECT_EQ(AForm.size(), QSize(1200, 900));
        EXPECT_TRUE(AForm.ButtonOK->isVisible());
        TQFRM_Ostrel_Config* Page = RootPage(AForm);
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->EDVersion->text(), QStringLiteral("1.0"));
        EXPECT_EQ(Page->LBVersion->text(), QStringLiteral("Version:"));
        Page->EDVersion->setText(QStringLiteral(" 1.2 "));
        AForm.ButtonOK->click();
    };
    StartCommand();
    EXPECT_EQ(DialogsShown, 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n');
    QString Error;
    const QStringList Dump = ClassStreamDump(ConfigFile, Error);
    ASSERT_TRUE(Error.isEmpty()) << Error;
    EXPECT_EQ(Dump.value(0), QStringLiteral("header old-id=0 id=\"QUARVO-OSTRELCONFIG\" version=3.3"));
    auto Stored = CreateRoot<TQClass_Ostrel_Config>();
    Stored->LoadQuarvoClassFromFile(ConfigFile, false);
    EXPECT_EQ(Stored->ConfigFileVersion(), QStringLiteral("1.2"));
    EXPECT_EQ(OstrelConfigVersion(), QStringLiteral("1.2"));
    // the dictionaries were published again
    EXPECT_EQ(PublishedName(), GetText(4985));

    const QByteArray First = FileBytes(ConfigFile);
    OnDialog = [](TDlg_TGProp& AForm) { AForm.ButtonOK->click(); };
    StartCommand();
    EXPECT_EQ(FileBytes(ConfigFile), First);
}

// View mode: read-only with a Close button, nothing written; the export still writes the whole configuration as
// class XML into the chosen file.
TEST_F(OstrelConfigCommandTest, ViewingWritesNothingAndExportsClassXML) {
    Prepare(false, true);
    const QByteArray Before = FileBytes(ConfigFile);
    StartWindow();
    EXPECT_TRUE(OfferedCommands().contains(GetText(4981)));
    ExportFile = P + QStringLiteral("export/kernel.xml");
    QDir().mkpath(P + QStringLiteral("export"));
    OnDialog = [&](TDlg_TGProp& AForm) {
        EXPECT_EQ(AForm.windowTitle(), QStringLiteral("View Ostrel configuration"));
        EXPECT_FALSE(AForm.ButtonOK->isVisible());
        EXPECT_EQ(AForm.ButtonCancel->text(), GetText(2730));
        TQFRM_Ostrel_Config* Page = RootPage(AForm);
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->EDVersion->text(), QStringLiteral("1.0"));
        EXPECT_FALSE(Page->EDVersion->isEnabled());
        Page->BTXMLClick();
        AForm.ButtonCancel->click();
    };
    StartCommand();
    EXPECT_EQ(DialogsShown, 1);
    EXPECT_EQ(FileBytes(ConfigFile), Before);
    ASSERT_TRUE(QFile::exists(ExportFile));
    QProcess Lint;
    Lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), ExportFile});
    ASSERT_TRUE(Lint.waitForFinished(30000));
    EXPECT_EQ(Lint.exitCode(), 0) << Lint.readAllStandardError().toStdString();
    EXPECT_TRUE(FileBytes(ExportFile).contains(AnalysisName.toUtf8()));
}

TEST_F(OstrelConfigCommandTest, WithoutFileAndEditModeNothingIsOffered) {
    Prepare(false, false);
    StartWindow();
    const QStringList Offered = OfferedCommands();
    EXPECT_FALSE(Offered.contains(GetText(4972)));
    EXPECT_FALSE(Offered.contains(GetText(4981)));
}

// With another command window open the command shows why it does not start.
TEST_F(OstrelConfigCommandTest, AnotherOpenCommandWindowStopsTheCommand) {
    Prepare(true, true);
    StartWindow();
    auto Other = std::make_unique<TTestMethodForm>();
    Other->MIdent = TMethodIdent::CWT_WebMap;
    StartCommand();
    EXPECT_EQ(DialogsShown, 0);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(GetText(4972) + QLatin1Char('|'))) << Messages[0];
    EXPECT_TRUE(Messages[0].simplified().remove(u' ').contains(GetText(2570).remove(u' '))) << Messages[0];
}

// A file that cannot be written is the program's error: the edit stays in memory, the dictionaries as published.
TEST_F(OstrelConfigCommandTest, AFailedWriteKeepsTheEditAndTheDictionaries) {
    Prepare(true, false);
    ASSERT_TRUE(QDir().mkpath(ConfigFile)); // a folder where the file should be
    StartWindow();
    MarkPublished();
    OnDialog = [&](TDlg_TGProp& AForm) {
        RootPage(AForm)->EDVersion->setText(QStringLiteral("2.0"));
        AForm.ButtonOK->click();
    };
    // as the window's command buttons run it: an error is shown
    GuardedCall([this] { StartCommand(); });
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_EQ(OstrelConfig->ConfigFileVersion(), QStringLiteral("2.0"));
    EXPECT_EQ(PublishedName(), QStringLiteral("stale"));
    EXPECT_TRUE(QFileInfo(ConfigFile).isDir());
}

} // namespace
