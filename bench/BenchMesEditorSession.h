// The measurement editor of the benchmarks: the program started as at a user's first start over the demo project,
// the editor opened on the first well screen and switched into edit mode.
#pragma once

#include "../tests/support/MesPointQueries.h"
#include "BenchRatios.h"

#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "editors/measurement/TMES_Editor.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace quarvo::bench {

struct TEditorSession {
    std::unique_ptr<TQuarvoOM> Window;
    TMES_Editor* Editor = nullptr;
    TQOMDB_MesPoint* Point = nullptr;
};

inline void Settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

// The demo installation and the main window on it, the first well screen selected in its tree.
inline void StartAtFirstWellScreen(TEditorSession& S) {
    const QString Folder = DefaultProgramDataFolder();
    QDir().mkpath(Folder);
    const QStringList Arguments = {QStringLiteral("-af") + Folder};
    InitQuarvoConfig(Arguments);
    CreateFirstStartInstallation(Folder, QStringLiteral(":/syslib"), QStringLiteral(":/demo/demo.json"));
    DoneQuarvoConfig();
    S.Window = std::make_unique<TQuarvoOM>(Arguments);
    S.Window->show();
    QElapsedTimer Timer;
    Timer.start();
    while (!S.Window->FinalInitDone() && S.Window->LastStartError().isEmpty() && Timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!S.Window->FinalInitDone()) throw std::runtime_error("the main window did not start");
    TQOMDB_Database* Database = S.Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Database) throw std::runtime_error("no demo database");
    Database->TreeViewUI_ExpandNode(false);
    TQOMDB_Project* Project = Database->SearchProjektKnoten(QStringLiteral("DEMO01"));
    if (!Project) throw std::runtime_error("no demo project");
    Project->TreeViewUI_ExpandNode(false);
    auto* MesPoints = dynamic_cast<TQOMDB_MesPoints*>(Project->GetMesPointsNode());
    if (!MesPoints) throw std::runtime_error("no measuring points node");
    MesPoints->TreeViewUI_ExpandNode(false);
    TQOMDB_MesQuery* Screens = test::AddInvTypeQuery(*MesPoints, QStringLiteral("FIL"));
    Screens->TreeViewUI_ExpandNode(false);
    for (TQ_Object* Item : Screens->Items())
        if (!S.Point) S.Point = dynamic_cast<TQOMDB_MesPoint*>(Item);
    if (!S.Point) throw std::runtime_error("no measuring point in the demo project");
    S.Point->TreeViewUI_SelectNode();
}

// The demo installation, the main window on it and the editor in edit mode on the first well screen.
inline TEditorSession& Session() {
    static TEditorSession S;
    if (S.Editor) return S;
    StartAtFirstWellScreen(S);
    S.Window->QOM_StartMethod(TMethodIdent::CWT_MESEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    S.Editor = qobject_cast<TMES_Editor*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MESEditor));
    if (!S.Editor || !S.Editor->ActiveDBDataType() || !S.Editor->ActiveDBDataType()->LoadedDataTypeTable())
        throw std::runtime_error("the measurement editor shows no records");
    S.Editor->ToolButton(102)->click();
    Settle();
    return S;
}

// The platform offscreen unless chosen, and fresh user folders below the home of this run: the installation, the
// registry and the demo database of this run only.
inline void UseFreshUserFolders(const QTemporaryDir& AHome) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* Var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString Dir = AHome.path() + QLatin1Char('/') + QString::fromLatin1(Var).toLower();
        QDir().mkpath(Dir);
        qputenv(Var, Dir.toLocal8Bit());
    }
    qunsetenv("QUARVO_REGISTRY_FILE");
}

// The editor closed and the main window freed, when they were started.
inline void CloseSession() {
    if (TEditorSession& S = Session(); S.Window) {
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
        S.Window.reset();
    }
}

// The main program of an editor benchmark: fresh user folders, the application, every question answered with Yes,
// the benchmarks with the ratio of the pair from their medians, and the session closed.
inline int RunEditorBenchmarks(int argc, char** argv, TRatioPair APair) {
    QTemporaryDir Home;
    UseFreshUserFolders(Home);
    QApplication App(argc, argv);
    RegisterAllClassIds();
    LoadStringResources();
    ExecModalHandler = [](QDialog&) { return int(mrYes); };
    const int Result = RunWithRatios(argc, argv, {APair},
                                     {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
    CloseSession();
    return Result;
}

} // namespace quarvo::bench
