// What the scenes share: the main window of the session, settling events and taking pictures.
#include "ShotScenes.h"

#include "config/TQClass_QuarvoConfig.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoOM.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>

namespace quarvo::shots {

struct TShotSession::Private {
    std::unique_ptr<TQuarvoOM> Window;
};

TShotSession::TShotSession() : d(std::make_unique<Private>()) {}

TShotSession::~TShotSession() = default;

TQuarvoOM& TShotSession::MainWindow() {
    if (d->Window) return *d->Window;
    // As the first start of a user: the installation with the demo project in the user's data folder, then the
    // window on it.
    const QString Folder = DefaultProgramDataFolder();
    if (!QDir().mkpath(Folder)) throw Exception(QStringLiteral("The folder %1 could not be created.").arg(Folder));
    const QStringList Arguments = {QStringLiteral("-af") + Folder};
    InitQuarvoConfig(Arguments);
    try {
        CreateFirstStartInstallation(Folder, QStringLiteral(":/syslib"), QStringLiteral(":/demo/demo.json"));
    } catch (...) {
        DoneQuarvoConfig();
        throw;
    }
    DoneQuarvoConfig();
    d->Window = std::make_unique<TQuarvoOM>(Arguments);
    TQuarvoOM& Window = *d->Window;
    Window.show();
    QElapsedTimer Timer;
    Timer.start();
    while (!Window.FinalInitDone() && Window.LastStartError().isEmpty() && Timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!Window.FinalInitDone()) {
        const QString Error = Window.LastStartError();
        d->Window.reset();
        throw Exception(Error.isEmpty() ? QStringLiteral("The main window did not finish its start.") : Error);
    }
    Window.resize(1280, 800);
    Settle();
    return Window;
}

void Settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

QImage Picture(QWidget& Widget) {
    Settle();
    return Widget.grab().toImage();
}

QImage PictureOfModal(const std::function<void()>& Open, const std::function<void(QDialog&)>& Prepare) {
    QImage Image;
    const TExecModalHandler Others = ExecModalHandler;
    const ScopedValue Handler(ExecModalHandler, TExecModalHandler([&](QDialog& Dialog) {
                                  // Only the first dialog is the scene's; any later one goes where dialogs went before.
                                  if (!Image.isNull()) return Others ? Others(Dialog) : mrCancel;
                                  Dialog.show();
                                  if (Prepare) Prepare(Dialog);
                                  Image = Picture(Dialog);
                                  Dialog.hide();
                                  return mrCancel;
                              }));
    Open();
    if (Image.isNull()) throw Exception(QStringLiteral("No dialog was shown."));
    return Image;
}

} // namespace quarvo::shots
