// What the scenes share: the main window of the session, settling events and taking pictures.
#include "ShotScenes.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <optional>

namespace quarvo::shots {

struct TShotSession::Private {
    std::unique_ptr<TQuarvoOM> Window;
    // The registry file at the scene's start (or after the main window's start), absent when there was none.
    std::optional<QByteArray> Registry;
    // The program's lists of recent projects and graphic files, which the scenes' windows add to.
    std::optional<TStringList> ProjectHistory, GraphicHistory;
    void KeepState() {
        if (Window && QuarvoConfig) {
            ProjectHistory = QuarvoConfig->ProjectHistoryList;
            GraphicHistory = QuarvoConfig->GraphicHistoryList;
        }
        KeepRegistry();
    }
    void RestoreState() const {
        if (Window && QuarvoConfig && ProjectHistory && GraphicHistory) {
            QuarvoConfig->ProjectHistoryList = *ProjectHistory;
            QuarvoConfig->GraphicHistoryList = *GraphicHistory;
        }
        RestoreRegistry();
    }
    void KeepRegistry() {
        QFile File(QuarvoRegistryFile());
        if (File.open(QIODevice::ReadOnly))
            Registry = File.readAll();
        else
            Registry.reset();
    }
    void RestoreRegistry() const {
        const QString Path = QuarvoRegistryFile();
        if (!Registry) {
            QFile::remove(Path);
            return;
        }
        QSaveFile File(Path);
        if (!File.open(QIODevice::WriteOnly) || File.write(*Registry) != Registry->size() || !File.commit())
            throw Exception(QStringLiteral("The registry file %1 could not be put back.").arg(Path));
    }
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
    d->KeepState();
    return Window;
}

void TShotSession::BeginScene() {
    d->KeepState();
}

void TShotSession::EndScene() {
    // Command windows first, through the command manager, so that its lists forget them too.
    if (d->Window && QuarvoMethods) QuarvoMethods->CloseAllQuarvoMethods();
    for (QWidget* Widget : QApplication::topLevelWidgets())
        if (Widget->isVisible() && Widget != d->Window.get()) Widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    d->RestoreState();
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
