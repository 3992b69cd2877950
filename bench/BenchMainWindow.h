// The real program of the benchmarks that run a command window in it: the installation of a user's first start over
// the demo project with one switch of the special functions on, the main window started on it, and its database
// nodes by name, opened.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace quarvo::bench {

// The first start's installation in the data folder AData (with its closing slash) from the system library sources
// ASyslibSources and the demo project, with ASwitch of [SpecialFunctions] on in its QUARVO.INI.
inline void InstallFirstStartWithSwitch(const QStringList& AArguments, const QString& AData,
                                        const QString& ASyslibSources, const char* ASwitch) {
    InitQuarvoConfig(AArguments);
    CreateFirstStartInstallation(AData, ASyslibSources, QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json"));
    DoneQuarvoConfig();
    QFile Ini(AData + QStringLiteral("QUARVO.INI"));
    if (!Ini.open(QIODevice::Append)) throw std::runtime_error("no QUARVO.INI");
    Ini.write(QByteArray("\r\n[SpecialFunctions]\r\n") + ASwitch + "=1\r\n");
}

// The main window on the installation of the arguments, shown, once its start is done (a minute at the most).
inline std::unique_ptr<TQuarvoOM> StartMainWindow(const QStringList& AArguments) {
    auto Window = std::make_unique<TQuarvoOM>(AArguments);
    Window->show();
    QElapsedTimer Timer;
    Timer.start();
    while (!Window->FinalInitDone() && Window->LastStartError().isEmpty() && Timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!Window->FinalInitDone()) throw std::runtime_error("the main window did not start");
    return Window;
}

// The node of the database named AName in the window's tree, expanded; raises unless the database is open.
inline TQOMDB_Database& OpenDatabaseNode(TQuarvoOM& AWindow, const QString& AName) {
    TQOMDB_Database* Found = AWindow.DatabaseRoot()->FindDatabaseByName(AName);
    if (!Found) throw std::runtime_error("no database node " + AName.toStdString());
    Found->TreeViewUI_ExpandNode(false);
    if (!Found->DatabaseIsOpen()) throw std::runtime_error(AName.toStdString() + " did not open");
    return *Found;
}

} // namespace quarvo::bench
