// The program body of quarvo: the first process of a user becomes the running program; a later one waits until it
// has started, hands its file argument and "-em" text over to it and ends with status 0 (status 1 when the running
// program is still starting after the wait).
#include "base/QuarvoTexts.h"
#include "config/QuarvoCommandLine.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "config/RegisterClassIds_config.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/RegisterClassIds_core.h"
#include "core/legacy/RegisterOlderGenerationClasses.h"
#include "database/object/RegisterClassIds_database.h"
#include "definitions/RegisterClassIds_definitions.h"
#include "dictionaries/RegisterClassIds_dictionaries.h"
#include "dictionaries/grounddescription/RegisterClassIds_grounddescription.h"
#include "dictionaries/ui/RegisterClassIds_dictionariesui.h"
#include "queries/ui/RegisterClassIds_queriesui.h"
#include "exchange/RegisterClassIds_exchange.h"
#include "pages/RegisterClassIds_pages.h"
#include "document/RegisterClassIds_document.h"
#include "elements/RegisterClassIds_elements.h"
#include "logs/RegisterClassIds_logs.h"
#include "charts/RegisterClassIds_charts.h"
#include "reports/RegisterClassIds_reports.h"
#include "primitives/RegisterClassIds_primitives.h"
#include "editors/RegisterClassIds_editors.h"
#include "runtime/QuarvoMemoryLoad.h"
#include "objects/RegisterClassIds_objects.h"
#include "queries/RegisterClassIds_queries.h"
#include "runtime/RegisterClassIds_runtime.h"
#include "shell/RegisterClassIds_shell.h"
#include "runtime/io/QuarvoPictureDecoding.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoInstallation.h"
#include "shell/QuarvoInstance.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoOM.h"
#include "tables/RegisterClassIds_tables.h"
#include "ui/RegisterClassIds_ui.h"
#include "window/RegisterClassIds_window.h"
#include "sections/RegisterClassIds_sections.h"
#include "map/RegisterClassIds_map.h"
#include "map/ui/RegisterClassIds_mapui.h"
#include "admin/RegisterClassIds_admin.h"
#include "analyses/RegisterClassIds_analyses.h"
#include "archive/RegisterClassIds_archive.h"
#include "document/legacy/RegisterClassIds_documentlegacy.h"
#include "help/RegisterClassIds_help.h"
#include "plugins/RegisterClassIds_plugins.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include <csignal>
#include <optional>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

using namespace quarvo;

namespace {

// How deep events are nested: 1 while the main event loop delivers an event, more while a handler processes pending
// events of its own (the busy window, the opening of a database).
int EventDepth = 0;

// The last net behind GuardedCall: an exception that an event handler let through is reported and goes no further.
class TQuarvoApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* Receiver, QEvent* Event) override {
        const ScopedValue<int> Depth(EventDepth, EventDepth + 1);
        bool Result = false;
        GuardedCall([&] { Result = QApplication::notify(Receiver, Event); });
        return Result;
    }
};

// Reads the font configuration and the list of installed fonts on a thread of its own while the start goes on: they
// take a good part of the start, and the first text that the main window measures then waits only for what is left
// of them. The font database serialises its users, so the main thread needs no other care.
class TFontDatabasePreload {
public:
    TFontDatabasePreload() : FThread([] { QFontDatabase::families(); }) {}
    ~TFontDatabasePreload() { FThread.join(); }
    TFontDatabasePreload(const TFontDatabasePreload&) = delete;
    TFontDatabasePreload& operator=(const TFontDatabasePreload&) = delete;

private:
    std::thread FThread;
};

int SignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char Byte = 1;
    [[maybe_unused]] const auto Written = ::write(SignalPipe[1], &Byte, 1);
}

// The class numbers of every folder, once per process; the older-generation stream classes come last.
void RegisterProgramClassIds() {
    RegisterClassIds_core();
    RegisterClassIds_runtime();
    RegisterClassIds_config();
    RegisterClassIds_tables();
    RegisterClassIds_dictionaries();
    RegisterClassIds_definitions();
    RegisterClassIds_queries();
    RegisterClassIds_database();
    RegisterClassIds_grounddescription();
    RegisterClassIds_objects();
    RegisterClassIds_ui();
    RegisterClassIds_shell();
    RegisterClassIds_editors();
    RegisterClassIds_primitives();
    RegisterClassIds_document();
    RegisterClassIds_elements();
    RegisterClassIds_logs();
    RegisterClassIds_charts();
    RegisterClassIds_reports();
    RegisterClassIds_dictionariesui();
    RegisterClassIds_queriesui();
    RegisterClassIds_exchange();
    RegisterClassIds_window();
    RegisterClassIds_sections();
    RegisterClassIds_pages();
    RegisterClassIds_map();
    RegisterClassIds_mapui();
    RegisterClassIds_admin();
    RegisterClassIds_analyses();
    RegisterClassIds_archive();
    RegisterClassIds_documentlegacy();
    RegisterClassIds_help();
    RegisterClassIds_plugins();
    RegisterOlderGenerationClasses();
}

// Closes the main window once the main event loop has control again: a signal that arrives while a handler processes
// pending events (the busy window of an opening database, say) must not free the windows and tree nodes that the
// handler is still working on.
void CloseWhenIdle(QWidget* MainWindow, QSocketNotifier* Notifier) {
    if (EventDepth > 1) {
        // A modal window waits for its user: it is closed as the user would close it, and its caller goes on.
        if (QWidget* Modal = QApplication::activeModalWidget()) Modal->close();
        QTimer::singleShot(50, MainWindow, [MainWindow, Notifier] { CloseWhenIdle(MainWindow, Notifier); });
        return;
    }
    GuardedCall([&] {
        // A window hidden in the notification area ends no event loop by closing: the program quits itself.
        if (MainWindow->close())
            QCoreApplication::quit();
        else
            Notifier->setEnabled(true);
    });
}

// SIGTERM and SIGINT (the end of the session) close the main window as the user would.
void CloseOnTerminationSignal(QWidget* MainWindow) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0) return;
    auto* Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, MainWindow);
    QObject::connect(Notifier, &QSocketNotifier::activated, MainWindow, [MainWindow, Notifier] {
        char Byte;
        [[maybe_unused]] const auto Read = ::read(SignalPipe[0], &Byte, 1);
        Notifier->setEnabled(false);
        CloseWhenIdle(MainWindow, Notifier);
    });
    struct sigaction Action = {};
    Action.sa_handler = OnTerminationSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &Action, nullptr);
    sigaction(SIGINT, &Action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    SetPictureDecodingLimit();
    // The memory gauge measures against the memory available now, at the start.
    GetMemoryLoadPercent();
    TQuarvoApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvo"));
    // The date, time and number formats of the whole program (the date edits of the masks, the splash, the
    // protocols): the invariant settings, with which every test of the program runs; without them the date and time
    // patterns stay empty.
    FormatSettings = InvariantFormatSettings();
    QStringList Arguments = App.arguments().mid(1);

    QUARVO_StartInfo Info;
    ReadStartInfo(Info, Arguments);
    // Without "-af" the installation lies in the user's data folder.
    const bool DefaultInstallation = Info.AF_Folder.isEmpty();
    if (DefaultInstallation && QDir().mkpath(DefaultProgramDataFolder()))
        Arguments << QStringLiteral("-af") + DefaultProgramDataFolder();
    const QString MutexName = InstanceMutexName(Info);
    TQuarvoInstanceLock Lock(MutexName);
    // Only the running program shows windows; a later start hands over and ends.
    std::optional<TFontDatabasePreload> FontPreload;
    if (Lock.IsFirstInstance()) FontPreload.emplace();

    RegisterProgramClassIds();
    LoadStringResources();

    // A later start waits while the running program starts, hands over once it is ready and ends; when the running
    // program ends before that, this start becomes the running program.
    if (!Lock.IsFirstInstance()) {
        switch (WaitForRunningInstance(Lock, RunningInstanceStartWaitMs)) {
        case TRunningInstanceWait::Ready:
            HandOverToRunningInstance(Info, MutexName);
            return 0;
        case TRunningInstanceWait::StillStarting:
            GuardedCall([] { MsgDlg(GetText(10311), QStringLiteral("Quarvo"), TMsgDlgType::mtInformation); });
            return 1;
        case TRunningInstanceWait::TakenOver:
            FontPreload.emplace();
            break;
        }
    }

    // The first start of a user creates the installation in the user's data folder; a later start writes the files
    // of the system library that the installation lacks (made by an older program, or deleted). A failure of that
    // pass is reported, and the start goes on with the library as it is.
    if (DefaultInstallation && !QFileInfo::exists(DefaultProgramDataFolder() + QStringLiteral("QUARVO.INI"))) {
        bool Created = false;
        GuardedCall([&] {
            InitQuarvoConfig(Arguments);
            CreateFirstStartInstallation(DefaultProgramDataFolder(), QStringLiteral(":/syslib"),
                                         QStringLiteral(":/demo/demo.json"));
            DoneQuarvoConfig();
            Created = true;
        });
        if (!Created) return 1;
    } else if (DefaultInstallation) {
        GuardedCall([] { WriteMissingSystemLibraryFiles(DefaultProgramDataFolder(), QStringLiteral(":/syslib")); });
    }

    int Status = 0;
    // The image module comes first: the windows take their pictures from it.
    auto Images = std::make_unique<TGLOBAL_Images>();
    GLOBAL_Images = Images.get();
    auto MainWindow = std::make_unique<TQuarvoOM>(Arguments);
    // The one error dialog, reused for every error; from here on it reports the errors of the program.
    auto ErrorDialog = std::make_unique<TQuarvoErrorDlg>();
    // The busy window of long runs: their action lines, progress bars and cancel control reach the user through it.
    auto BusyWindow = std::make_unique<TQAction>();
    quarvo::QAction = BusyWindow.get();
    QObject::connect(MainWindow.get(), &TQuarvoOM::StartFailed, &App, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    TQuarvoHandOverServer Server(MutexName, MainWindow.get());
    if (!Server.Listen()) qWarning("The hand-over of later starts is not available: %s", qPrintable(Server.ErrorString()));
    CloseOnTerminationSignal(MainWindow.get());
    // A start in the notification area stays hidden; without a notification area the window shows minimised.
    if (!Info.StartAsTray || !QSystemTrayIcon::isSystemTrayAvailable()) MainWindow->show();
    Status = App.exec();
    quarvo::QAction = nullptr;
    BusyWindow.reset();
    ErrorDialog.reset();
    MainWindow.reset();
    GLOBAL_Images = nullptr;
    Images.reset();
    return Status;
}
