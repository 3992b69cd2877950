// The scene of the .NET plug-in window: the test plug-in of tests/plugins at the demo database, after a run with its
// progress and messages.
#include "ShotScenes.h"

#include "plugins/TMeth_ExecuteNETPlugin.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

namespace quarvo::shots {

// Registers the test plug-in as a temporary command, drives its window by hand through a complete
// run, and only then shows the window modally for the picture. The picture thus holds the finished
// state and does not depend on timing.
QImage NETPluginWindowScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Database* Demo = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Demo || !QuarvoMethodHandler || !QuarvoMethods) throw Exception(QStringLiteral("no demo database"));
    auto Container = CreateRoot<TQClass_PluginContainer>();
    auto* Config = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
    // The path comes from a macro that must be a string literal, as QStringLiteral accepts nothing
    // else.
    Config->SetDLLFile(QStringLiteral(QUARVO_TEST_PLUGIN));
    Config->SetASMID(QStringLiteral("QuarvoTestPlugin"));
    Config->SetProgID(QStringLiteral("QuarvoTest.ProgressPlugin"));
    Config->DisplayNameLocalizeStrings()->SetUIString(QStringLiteral("Node report"));
    Config->DescriptionLocalizeStrings()->SetUIString(
        QStringLiteral("Reports its progress and the kind of tree node it was started at."));
    // the command exists for this scene only
    const int References = QuarvoMethods->MethodReferenzes.Count();
    const int Classes = QuarvoMethodHandler->QuarvoMethodVCLForms.Count();
    QuarvoMethodHandler->PLUGINS_RegisterConfigurations(*Container);
    // Registration extends both lists, so both are cut back. The form is declared after this guard
    // and is therefore destroyed first, before the entry its index refers to disappears.
    const auto Unregister = qScopeGuard([&] {
        QuarvoMethodHandler->QuarvoMethodVCLForms.Truncate(Classes);
        QuarvoMethods->MethodReferenzes.Truncate(References);
    });
    // Exactly one new command is required, since the old count is used below as the index of the
    // test plug-in.
    if (QuarvoMethods->MethodReferenzes.Count() != References + 1)
        throw Exception(QStringLiteral("the test plug-in is not registered"));

    TMeth_ExecuteNETPlugin Form(&Window);
    Form.MIdent = TMethodIdent::CWT_ExecuteNETPlugin;
    Form.MShowType = TMethodShowType::CWS_Modal;
    // Indexes start at zero, so the old count is the place of the entry just added.
    Form.GlobalMethodIndex = References;
    if (!Form.TreeViewChange(Demo)) throw Exception(QStringLiteral("the plug-in window refused the demo database"));
    Form.InitAfterShow();
    Form.Btn_StartClick();
    // The call runs on while events are processed here, for at most 10 seconds. The check after
    // the loop tells a finished call from one that ran out of time.
    QElapsedTimer Timer;
    Timer.start();
    while (Form.CallRunning() && Timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (Form.CallRunning()) throw Exception(QStringLiteral("the test plug-in did not return"));
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
