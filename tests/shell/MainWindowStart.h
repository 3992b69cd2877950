// Starting the real main window as a new user does: a first-start installation in a folder of the test, and the
// wait for the window's start to end.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoOM.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

namespace quarvo::test {

// The first-start installation of the arguments' data folder AFolder (given with its closing slash) around the
// system-library sources in ASources; the configuration is read for it and closed again.
inline void InstallFirstStart(const QStringList& AArguments, const QString& AFolder, const QString& ASources) {
    InitQuarvoConfig(AArguments);
    CreateFirstStartInstallation(AFolder, ASources);
    DoneQuarvoConfig();
}

// Runs the events until the window's start has ended (FinalInitDone), failed (LastStartError) or 20 s have passed.
inline void WaitForStart(TQuarvoOM& AWindow) {
    QElapsedTimer Timer;
    Timer.start();
    while (!AWindow.FinalInitDone() && AWindow.LastStartError().isEmpty() && Timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace quarvo::test
