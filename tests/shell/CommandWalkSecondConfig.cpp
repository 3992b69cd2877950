// The command walk in its second configuration: the switches of the customer networks and the object comparison on
// in QUARVO.INI, and plugins.cfg naming a program plug-in (a script the test writes), a .NET plug-in and a WPF
// plug-in (the assembly compiled with the tests). The walk of the first configuration (CommandWalkTest.cpp) runs
// beside it in a program of its own; the second one offers every command of the first and those behind the
// switches and plug-ins, and it starts every entry a node offers (its popup menu's too, and opening it again after
// its closing command). Every command of the command table whose window class this build has must be started, or
// be named in the table below with the reason the walk cannot start it.
#include "shell/CommandWalk.h"
#include "shell/CommandWalkJobs.h"

#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "support/RegisteredHooks.h"
#include "support/SystemLibraryFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <utility>

using namespace quarvo;

namespace {

// The commands of the command table that the walk never starts, with the reason.
struct TUnstartedCommand {
    const char* Command;
    const char* Reason;
};
const std::vector<TUnstartedCommand>& UnstartedCommands() {
    static const std::vector<TUnstartedCommand> Commands = {
        // no node adds these to its list
        {"CWT_BORV_UpdateArchive", "no node offers it"},
        {"CWT_CheckImportValues", "no node offers it"},
        {"CWT_CompareDataTypesSys", "no node offers it"},
        {"CWT_DeleteLT", "no node offers it"},
        {"CWT_DeleteLTs", "no node offers it"},
        {"CWT_ExportLT", "no node offers it"},
        {"CWT_GTEditor", "no node offers it"},
        {"CWT_GraphicWindow10", "no node offers it"},
        {"CWT_MesDatTypDelete", "no node offers it"},
        {"CWT_ObjConvertConfig", "no node offers it"},
        {"CWT_ProjectConvert", "no node offers it"},
        {"CWT_SampleMixer", "no node offers it"},
        {"CWT_Sep3ConvertConfig", "no node offers it"},
        {"CWT_Shutdown", "no node offers it"},
        // started by the program itself, not from a node
        {"CWT_MesAutoImport", "the main window starts it for the automatic measurement import at its start"},
        {"CWT_OnlineObjectTypeUpdateForce", "the main window starts it on the message of a forced object-type update"},
        // started by another command for a kind of document the demo does not hold: its one document is a map
        {"CWT_ADCPreview", "offered at a document the preview shows; the demo's one document is a map"},
        {"CWT_ADCRTF", "started by CWT_ADCStartMethod for an RTF document; the demo has none"},
        {"CWT_FuncADCShowPDF", "started by CWT_ADCStartMethod for a PDF document; the demo has none"},
        {"CWT_FuncADCShowADCL", "started by CWT_ADCStartMethod for a document list; the demo has none"},
        // offered only while another command's window is open; the walk closes every window before the next start
        {"CWT_SwitchToQll", "offered instead of CWT_GrfMain while the graphics window is open"},
        {"CWT_RebuildVYRA", "offered at a map document instead of CWT_VYRA while the map window is open"},
        {"CWT_AddToLocGroup", "offered while the editor of an object group is open"},
        {"CWT_ProjectAddObjF", "offered while the window that adds objects to the project is open"},
        {"CWT_DatabaseAddObjects", "offered at a database whose connection keeps unique object ids without projects"},
        // offered at nodes the demo does not have
        {"CWT_AddSelection", "offered at a measurement query of the user's own; the demo's are system queries"},
        {"CWT_EditSelection", "offered at a selection of a measurement query; the demo has none"},
        {"CWT_DuplSelection", "offered at a selection of a measurement query; the demo has none"},
        {"CWT_DelSelection", "offered at a selection of a measurement query; the demo has none"},
        {"CWT_DelLocQuery", "offered at an object query of the project's own; the demo's are system queries"},
        {"CWT_DuplQGProjekt", "offered at a query that may be duplicated into the project; the demo's may not"},
        {"CWT_NewQParams", "offered at a query with parameters; the demo's have none"},
        {"CWT_DeleteDictionary", "offered at a dictionary nothing uses; with nobody to ask, every one counts as used"},
        {"CWT_ExtDicProp", "offered at a dictionary of the database; the demo's dictionaries are the system's"},
        {"CWT_ObjectTypeUnits", "offered at an object type when the unit system has definitions; the demo's has none"},
        {"CWT_DataSequenceTypes",
         "offered at an object type when the unit system has definitions; the demo's has none"},
        {"CWT_OstrelConfig", "offered when the configuration allows its editing or its file exists; neither holds"},
        {"CWT_SysPass", "offered while the system is not being edited or its password is set; the walk edits it"},
        {"CWT_DBConnectionDelete", "offered at a closed database of the user's own connections; the demo's is shared"},
        {"CWT_TARV_ImportExtData", "offered only to a user the database grants the command; the demo grants none"},
        {"CWT_TARV_MoveToArchiv", "offered only to a user the database grants the command; the demo grants none"},
    };
    return Commands;
}

// The switches of QUARVO.INI's section SpecialFunctions that the second configuration turns on: each one that
// decides whether a command is registered or offered.
const char* const Switches[] = {"NetworkTARV", "NetworkWESKB",  "NetworkKQ",  "NetworkPelkana", "DBSep3Convert",
                                "NetworkPEKO", "NetworkKolven", "NetworkHOX", "ObjectCompare"};

// The display names of the plug-ins of the second configuration.
const QString ProgramPlugin = QStringLiteral("Walk site tool");
const QString NetPlugin = QStringLiteral("Walk .NET plug-in");
const QString WpfPlugin = QStringLiteral("Walk WPF plug-in");

std::unique_ptr<TQClass_PluginConfiguration> PluginConfiguration(TPluginType AType, const QString& AName,
                                                                 const QString& AFile) {
    auto Config = CreateRoot<TQClass_PluginConfiguration>();
    Config->SetPluginType(AType);
    Config->SetDLLFile(AFile);
    Config->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, AName);
    if (AType != TPluginType::pt_ExePlugin) {
        Config->SetASMID(QStringLiteral("QuarvoTestPlugin"));
        Config->SetProgID(QStringLiteral("QuarvoTest.ProgressPlugin"));
    }
    return Config;
}

// The first-start installation with the demo in AFolder, changed to the second configuration: the switches on and
// the three plug-ins in plugins.cfg; the program plug-in is AScript.
void InstallSecondConfiguration(const QString& AFolder, const QString& AScript) {
    QStringList Messages;
    ExecModalHandler = [&Messages](QDialog& ADialog) {
        Messages << test::DialogText(ADialog);
        return mrOk;
    };
    InitQuarvoConfig({QStringLiteral("-af") + AFolder});
    CreateFirstStartInstallation(AFolder + QLatin1Char('/'), test::SystemLibrarySourceFolder(),
                                 QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json"));
    {
        TIniFile Ini(AFolder + QStringLiteral("/QUARVO.INI"));
        for (const char* Switch : Switches)
            Ini.WriteBool(QStringLiteral("SpecialFunctions"), QLatin1String(Switch), true);
        // the water-level import of that network is offered at the databases it names
        Ini.WriteString(QStringLiteral("SpecialFunctions"), QStringLiteral("KolvenImportDatabases"),
                        QStringLiteral("Demo"));
    }
    auto Container = CreateRoot<TQClass_PluginContainer>();
    const QString Assembly = QStringLiteral(QUARVO_TEST_PLUGIN);
    for (const auto& Config : {PluginConfiguration(TPluginType::pt_ExePlugin, ProgramPlugin, AScript),
                               PluginConfiguration(TPluginType::pt_QuarvoMonitored, NetPlugin, Assembly),
                               PluginConfiguration(TPluginType::pt_WPF, WpfPlugin, Assembly)})
        Container->PluginConfigurations()->AddClassCopyToCollection(Config.get());
    Container->SaveToConfig();
    // a small sign library and a small symbol library in the system library's sources
    const QString Sources = QuarvoConfig->GetConfigSystem()->SourceFolder();
    QDir().mkpath(Sources);
    for (const auto& [Name, Text] :
         {std::pair{"WALK.SGA", "[Empty#0][TYPNULL][$00FFFFFF]\r\n\r\n[Sand#1][TYPVECT][$0080FFFF]\r\n"
                                "P 10 10\r\nP 60 40\r\nP 30 80\r\n"},
          std::pair{"WALK.SYA", "[Dot#4]\r\nFullCircle=50,50,10\r\n"}}) {
        QFile File(Sources + QLatin1String(Name));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly) && File.write(Text) > 0) << Name;
    }
    // the standard conversion file of the SEP1-to-SEP3 conversion, as the network's installations have it
    const QString Conversion = AFolder + QStringLiteral("/CONFIG/ABDBSEP3.CNV");
    QFile::remove(Conversion);
    EXPECT_TRUE(
        QFile::copy(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/syslib/conversion/ABDBSEP3.CNV"), Conversion));
    DoneQuarvoConfig();
    ExecModalHandler = nullptr;
    ASSERT_EQ(Messages.join(QLatin1Char('\n')), QString());
}

class CommandWalkSecondConfigTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // the hooks the registrations bound, as the program has them: the system tree lists the publications
        test::RestoreRegisteredHooks();
        // the plug-in commands show the pictures of the method list
        Images = std::make_unique<TGLOBAL_Images>();
        GLOBAL_Images = Images.get();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        test::FreeReleasedForms();
        GLOBAL_Images = nullptr;
        Images.reset();
        QuarvoTest::TearDown();
    }
    std::unique_ptr<TGLOBAL_Images> Images;
};

// The commands of the command table with a window class of this build: the built-in rows (whichever switch they
// wait for) and the three plug-in commands.
QStringList CommandsWithWindowClass() {
    QStringList Commands;
    for (const TMethodRegistration& Row : BuiltInMethodRegistrations())
        if (FindMethodWindowClass(QString::fromLatin1(Row.WindowClassName)))
            Commands << test::CommandName(Row.MethodIdent);
    Commands << test::CommandName(TMethodIdent::CWT_ExecuteNETPlugin)
             << test::CommandName(TMethodIdent::CWT_ExecuteExePlugin)
             << test::CommandName(TMethodIdent::CWT_ExecuteWPFPlugin);
    Commands.removeDuplicates();
    Commands.sort();
    return Commands;
}

TEST_F(CommandWalkSecondConfigTest, EveryCommandWithAWindowClassIsStartedOrListedWithWhyNoNodeOffersIt) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    // the program plug-in writes the node information it is given, whole, into a file beside it
    const QString Script = Folder.filePath(QStringLiteral("walk tool.sh"));
    const QString Argument = Folder.filePath(QStringLiteral("walk tool argument.txt"));
    {
        QFile File(Script);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(
            QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n").arg(Argument).toUtf8());
        File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString Installation = Folder.path();
    ASSERT_NO_FATAL_FAILURE(InstallSecondConfiguration(Installation, Script));

    const QString ReportFile = QStringLiteral(QUARVO_COMMAND_WALK_REPORT);
    std::vector<test::TWalkRow> Rows;
    QStringList Registered;
    {
        TQuarvoOM Window({QStringLiteral("-af") + Installation});
        TQuarvoErrorDlg ErrorWindow;
        test::TCommandWalk Walk(Window, 120);
        Walk.SetStartEveryEntry(true);
        // what the .NET plug-in's window shows when the walk answers it: the assembly is connected by then
        QString NetLines;
        const auto WalkAnswer = ExecModalHandler;
        ExecModalHandler = [&NetLines, WalkAnswer](QDialog& ADialog) {
            if (ADialog.objectName() == QLatin1String("Meth_ExecuteNETPlugin"))
                if (auto* Lines = ADialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Messages")))
                    NetLines += Lines->toPlainText();
            return WalkAnswer(ADialog);
        };
        Window.show();
        test::WaitForStart(Window);
        ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError().toStdString();
        for (int i = 0; i < 256; ++i)
            if (QuarvoMethodHandler->IsMethodRegistered(i)) Registered << test::CommandName(TMethodIdent(i));
        // the demo's layer query run once, as a user runs it, so that the database holds the layer-query tables
        // at which the objects offer the manager of the runs
        const test::TWalkJobContext Context{Installation + QLatin1Char('/'), Installation + QStringLiteral("/Demo.sqlite"),
                                            QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json"), QString()};
        for (const test::TWalkJob& Job : test::LayerQueryJobs()) test::RunWalkJob(Walk, Window, Context, Job);
        Walk.Run(ReportFile);
        std::fputs(Walk.Table().toUtf8().constData(), stdout);
        Rows = Walk.Rows();
        EXPECT_TRUE(NetLines.contains(GetText(10385)) && !NetLines.contains(QStringLiteral("Plugin Error")))
            << NetLines.toStdString();
    }
    test::FreeReleasedForms();

    QSet<QString> Started;
    QStringList Failed;
    for (const test::TWalkRow& Row : Rows) {
        if (Row.Outcome == test::TWalkOutcome::Opened || Row.Outcome == test::TWalkOutcome::Finished) {
            Started << Row.Command;
            // a command window that another command opens on its way
            for (const QString& Part : Row.Detail.split(QStringLiteral("; ")))
                if (Part.startsWith(QStringLiteral("opened CWT_"))) Started << Part.mid(7);
        }
        if (Row.Outcome == test::TWalkOutcome::Failed)
            Failed << Row.Command + QStringLiteral(" at ") + Row.NodeKind + QLatin1Char(' ') + Row.NodePath +
                          QStringLiteral(": ") + Row.Detail;
    }
    EXPECT_EQ(Failed.join(QLatin1Char('\n')), QString());

    // the switches registered the commands that wait for them, and plugins.cfg the plug-ins' commands
    for (const char* Command : {"CWT_KUBSA_ImportExtData", "CWT_KQ_ImportToArchive", "CWT_SampleMixer",
                                "CWT_ImportQueries", "CWT_PUSNIMPEXT", "CWT_BORV_UpdateArchive", "CWT_MoveMP",
                                "CWT_ExecuteNETPlugin", "CWT_ExecuteExePlugin", "CWT_ExecuteWPFPlugin"})
        EXPECT_TRUE(Registered.contains(QLatin1String(Command))) << Command;

    // every command with a window class is started, or listed with its reason; a listed one that is started has
    // become reachable and leaves the list
    QStringList NeverStarted;
    QStringList Listed;
    QStringList ListedButStarted;
    for (const TUnstartedCommand& Row : UnstartedCommands()) {
        Listed << QLatin1String(Row.Command);
        if (Started.contains(QLatin1String(Row.Command))) ListedButStarted << Listed.last();
    }
    const QStringList WithWindowClass = CommandsWithWindowClass();
    for (const QString& Command : WithWindowClass)
        if (!Started.contains(Command) && !Listed.contains(Command)) NeverStarted << Command;
    EXPECT_EQ(NeverStarted.join(QLatin1Char(' ')), QString());
    EXPECT_EQ(ListedButStarted.join(QLatin1Char(' ')), QString());
    for (const QString& Command : Listed) EXPECT_TRUE(WithWindowClass.contains(Command)) << Command.toStdString();
    std::printf("%d of %d commands with a window class started in the second configuration; never started:\n",
                int(Started.size()), int(WithWindowClass.size()));
    for (const TUnstartedCommand& Row : UnstartedCommands())
        if (!Started.contains(QLatin1String(Row.Command))) std::printf("  %s: %s\n", Row.Command, Row.Reason);

    // the program plug-in ran with the information of the node it was started at
    QElapsedTimer Timer;
    Timer.start();
    while (!QFileInfo::exists(Argument) && Timer.elapsed() < 5000) QCoreApplication::processEvents();
    QFile Written(Argument);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Written.readAll().contains("TQOMDB_Database"));
}

} // namespace
