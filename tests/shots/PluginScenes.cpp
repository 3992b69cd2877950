// The scenes of the plug-ins: the waiting dialog of a program plug-in started at the demo database node, while the
// program runs.
#include "ShotScenes.h"

#include "platform/Exceptions.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace quarvo::shots {

// Starts a real shell script as the plug-in, so that the waiting dialog has a running program to
// wait for. The script runs until a release file appears, which happens only when the scene is
// left, after the picture is taken.
QImage PluginProcessDialogScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    const QString Release = Folder.filePath(QStringLiteral("release"));
    const QString Script = Folder.filePath(QStringLiteral("borehole-report.sh"));
    {
        QFile File(Script);
        if (!File.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("The plug-in script cannot be written."));
        // The script looks for the release file every 0.05 seconds and ends soon after it exists.
        // The quotes keep a folder path with spaces in one piece.
        File.write(QStringLiteral("#!/bin/sh\nwhile [ ! -e '%1' ]; do sleep 0.05; done\n").arg(Release).toUtf8());
        File.close();
        // The script is started as a program itself, so its owner needs the execute right.
        File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    auto Container = CreateRoot<TQClass_PluginContainer>();
    auto* Config = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
    Config->SetPluginType(TPluginType::pt_ExePlugin);
    Config->SetDLLFile(Script);
    Config->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic,
                                                    QStringLiteral("Borehole report export"));
    Config->PluginNode()->SetPVBoolean(11, true);
    // The counts are taken before registering and serve twice. With 40 commands before, the new
    // one gets index 40, which starts it below, and truncating to 40 removes it again.
    const int Index = QuarvoMethods->MethodReferenzes.Count();
    const int FormIndex = QuarvoMethodHandler->QuarvoMethodVCLForms.Count();
    QuarvoMethodHandler->PLUGINS_RegisterConfigurations(*Container);
    // the later scenes see the commands of before; the script ends
    const auto Restore = qScopeGuard([&] {
        // Opening for writing creates the empty release file. The guard is declared after the
        // folder and the container, so it runs while both still exist, also when an exception
        // leaves the scene.
        QFile(Release).open(QIODevice::WriteOnly);
        QElapsedTimer Timer;
        // Events are processed for 300 milliseconds, about six polls of the script, so its end can
        // be handled before the command entries are removed.
        Timer.start();
        while (Timer.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QuarvoMethods->MethodReferenzes.Truncate(Index);
        QuarvoMethodHandler->QuarvoMethodVCLForms.Truncate(FormIndex);
    });
    TQOMDB_Database* Node = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Node) throw Exception(QStringLiteral("The demo database is missing."));
    Node->TreeViewUI_SelectNode();
    return PictureOfModal([&] {
        Window.QOM_StartMethod(TMethodIdent::CWT_ExecuteExePlugin, Index, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                               nullptr);
    });
}

} // namespace quarvo::shots
