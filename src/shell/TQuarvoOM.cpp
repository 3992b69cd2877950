#include "shell/TQuarvoOM.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoComponentTexts.h"
#include "shell/QuarvoDatabaseList.h"
#include "shell/QuarvoHelpObjects.h"
#include "shell/Q3BForm.h"
#include "shell/QuarvoInstance.h"
#include "shell/TDlg_QuarvoHelp.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoUIHandler.h"
#include "shell/TSplashForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString MainKey = QStringLiteral("ChildWindows\\QUARVOMAIN");
const QString GraphicKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString SystemSection = QStringLiteral("System");
// The splash window stands at least this many ticks of 400 ms.
constexpr int SplashTicks = 7;
// The start-up command codes that this window queues and handles.
constexpr WPARAM MQ3_LoadGraphicFile = 16;
constexpr WPARAM MQ3_CheckStartUpMethods = 33;
constexpr WPARAM MQ3_ExecuteMethodByNumber = 58;
constexpr WPARAM MQ3_ShowClassHelp = 83;

QScreen* ScreenAt(const QPoint& P) {
    for (QScreen* Screen : QGuiApplication::screens())
        if (Screen->geometry().contains(P)) return Screen;
    return nullptr;
}

void ReadHistory(const QString& AKey, const QString& ASection, int AEntries, TStringList& AList) {
    AList.Clear();
    for (int i = 0; i < AEntries; ++i) {
        const QString Entry = UserRegReadString(AKey, ASection, QStringLiteral("H%1").arg(i), QString());
        if (Entry.isEmpty()) break;
        AList.Add(Entry);
    }
}

} // namespace

void ReadEditOptionSwitch(const QString& AIdent, bool& ASwitch) {
    const int Value = UserRegReadInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"), AIdent, -1);
    if (Value == 0 || Value == 1) ASwitch = Value == 1;
}

// ---- placement ----

QString GetMonitorLayoutKey() {
    QStringList Parts;
    const QList<QScreen*> Screens = QGuiApplication::screens();
    for (int i = 0; i < Screens.size(); ++i) {
        const QRect G = Screens[i]->geometry();
        Parts << QStringLiteral("%1=%2DPI(%3,%4,%5,%6,%7)")
                     .arg(i)
                     .arg(qRound(Screens[i]->logicalDotsPerInch()))
                     .arg(Screens[i] == QGuiApplication::primaryScreen() ? QStringLiteral("True") : QStringLiteral("False"))
                     .arg(G.left())
                     .arg(G.top())
                     .arg(G.width())
                     .arg(G.height());
    }
    return Parts.join(QLatin1Char(':'));
}

void LoadWindowPlacement(const QString& AKey, const QString& ASection, const QString& AValueName, QWidget* AWindow) {
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(UserRegReadString(AKey, ASection, AValueName, QString()));
    const QString Layout = GetMonitorLayoutKey();
    const int Top = Ini.ReadInteger(Layout, QStringLiteral("Top"), 1);
    const int Left = Ini.ReadInteger(Layout, QStringLiteral("Left"), 1);
    const int Height = Ini.ReadInteger(Layout, QStringLiteral("Height"), 768);
    const int Width = Ini.ReadInteger(Layout, QStringLiteral("Width"), 1024);
    const int State = Ini.ReadInteger(Layout, QStringLiteral("WindowState"), 1);
    QPoint Corner(Left, Top);
    if (!ScreenAt(Corner)) Corner = QPoint(0, 0);
    AWindow->setWindowState(Qt::WindowNoState);
    AWindow->setGeometry(QRect(Corner, QSize(Width, Height)));
    if (State == 3) AWindow->setWindowState(Qt::WindowMaximized);
}

void SaveWindowPlacement(const QString& AKey, const QString& ASection, const QString& AValueName, QWidget* AWindow) {
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(UserRegReadString(AKey, ASection, AValueName, QString()));
    const QString Layout = GetMonitorLayoutKey();
    const QRect Normal = AWindow->normalGeometry().isValid() ? AWindow->normalGeometry() : AWindow->geometry();
    const Qt::WindowStates State = AWindow->windowState();
    const int ShowCommand = State.testFlag(Qt::WindowMinimized) ? 2 : State.testFlag(Qt::WindowMaximized) ? 3 : 1;
    Ini.WriteInteger(Layout, QStringLiteral("Top"), Normal.top());
    Ini.WriteInteger(Layout, QStringLiteral("Left"), Normal.left());
    Ini.WriteInteger(Layout, QStringLiteral("Height"), Normal.height());
    Ini.WriteInteger(Layout, QStringLiteral("Width"), Normal.width());
    Ini.WriteInteger(Layout, QStringLiteral("WindowState"), ShowCommand);
    UserRegWriteString(AKey, ASection, AValueName, Ini.Text());
}

// ---- creation ----

TQuarvoOM::TQuarvoOM(const QStringList& AArguments, QWidget* Parent) : QMainWindow(Parent) {
    setObjectName(QStringLiteral("QuarvoOM"));
    Init_CreateApplication(AArguments);
}

TQuarvoOM::~TQuarvoOM() {
    FormDestroy();
}

void TQuarvoOM::Init_CreateApplication(const QStringList& AArguments) {
    FVisibleForm = false;
    FFinalInitDone = false;
    if (QScreen* Screen = QGuiApplication::primaryScreen())
        setGeometry(0, 0, Screen->geometry().width(), Screen->availableGeometry().height());

    // The skeleton of the window: objects left, the command list beside them, the docked command area right.
    FSplitter = new QSplitter(this);
    setCentralWidget(FSplitter);
    PN_QOM = new QWidget(FSplitter);
    PN_QOM->setObjectName(QStringLiteral("PN_QOM"));
    auto* QOMLayout = new QVBoxLayout(PN_QOM);
    HLbObj = new QLabel(PN_QOM);
    QOMLayout->addWidget(HLbObj);
    PageControl = new QTabWidget(PN_QOM);
    QOMLayout->addWidget(PageControl);
    PN_MethodList = new QWidget(FSplitter);
    auto* MethodLayout = new QVBoxLayout(PN_MethodList);
    HLbMeth = new QLabel(PN_MethodList);
    MethodLayout->addWidget(HLbMeth);
    MethodListView = new QListWidget(PN_MethodList);
    MethodLayout->addWidget(MethodListView);
    auto* ActiveArea = new QWidget(FSplitter);
    auto* ActiveLayout = new QVBoxLayout(ActiveArea);
    LBActMeth = new QLabel(ActiveArea);
    ActiveLayout->addWidget(LBActMeth);
    PN_MethodActive = new QStackedWidget(ActiveArea);
    ActiveLayout->addWidget(PN_MethodActive, 1);
    SavedPNQOMSize = PN_QOM->width();
    SavedPNMethodSize = PN_MethodList->width();

    HLbObj->setText(GetText(1408));
    HLbMeth->setText(GetText(1412));
    LBActMeth->setText(GetText(1387) + QLatin1Char(':'));

    StartUpFinished = false;
    FirstActivate = true;
    QOM_CloseMode = true;
    FInTreeViewOnExpanding = false;
    // There is no automation server here: AutomationStart stays false.

    ReadStartInfo(CurrentStartInfo, AArguments);
    StartAsTray = CurrentStartInfo.StartAsTray;
    COMMethodParams = CurrentStartInfo.LoadGraphicFile;

    MQ3_Message = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    MQG_Message = RegisterWindowMessage(QStringLiteral("Quarvo-MQG"));
    QClassPropertyChange_Message = RegisterWindowMessage(QStringLiteral("Quarvo-QClassPropertyChange"));
    CFQuarvoGraph = RegisterClipboardFormat(QStringLiteral("CFQuarvoGraph"));
    CFQuarvoClass = RegisterClipboardFormat(QStringLiteral("CFQuarvoClass"));

    LoadCursorResources();
    InitQuarvoConfig(AArguments);
    CreateGlobalRoots();

    FMethodHandler = std::make_unique<TQuarvoMethodHandler>();
    QuarvoMethodHandler = FMethodHandler.get();
    FDatabases = std::make_unique<TQOMDB_Databases>();
    FSystem = std::make_unique<TQOMSY_System>();
    FDatabaseList = std::make_unique<TQuarvoDatabaseList>();
    QuarvoDatabases = FDatabaseList.get();
    ApplicationMainForm = this;

    Init_QOMDesign();
    Init_SetControlResources();

    QuarvoTrayIcon = new QSystemTrayIcon(this);
    QuarvoTrayIcon->setIcon(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : windowIcon());
    QuarvoTrayIcon->setToolTip(windowTitle());
    connect(QuarvoTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason Reason) {
        GuardedCall([&] {
            if (Reason != QSystemTrayIcon::DoubleClick && Reason != QSystemTrayIcon::Trigger) return;
            QuarvoTrayIcon->hide();
            QApplication::setQuitOnLastWindowClosed(true);
            showNormal();
            activateWindow();
        });
    });

    if (StartAsTray) {
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            // Hidden in the notification area: the program must not end while no window is shown.
            QApplication::setQuitOnLastWindowClosed(false);
            QuarvoTrayIcon->show();
        } else {
            // Without a notification area the program would be out of reach: it starts minimised instead.
            setWindowState(Qt::WindowMinimized);
        }
        QTimer::singleShot(0, this, [this] {
            GuardedCall([&] {
                if (FirstActivate) Init_FirstActivate(false);
            });
        });
    }
}

void TQuarvoOM::Init_QOMDesign() {
    const auto MakeTree = [this](const QString& PageName) {
        auto* Page = new QWidget(PageControl);
        Page->setObjectName(PageName);
        auto* Layout = new QVBoxLayout(Page);
        Layout->setContentsMargins(0, 0, 0, 0);
        auto* Tree = new TQuarvoTreeView(Page);
        Tree->setHeaderHidden(true);
        Tree->setFrameShape(QFrame::NoFrame);
        Layout->addWidget(Tree);
        PageControl->addTab(Page, QString());
        return Tree;
    };
    DB_TreeView = MakeTree(QStringLiteral("PageDatabases"));
    SY_TreeView = MakeTree(QStringLiteral("PageSystem"));
    // The roots of both trees; their children come with the tree nodes.
    DB_TreeView->addTopLevelItem(new QTreeWidgetItem(QStringList(FDatabases->NodeCaption())));
    SY_TreeView->addTopLevelItem(new QTreeWidgetItem(QStringList(FSystem->NodeCaption())));
    setAcceptDrops(true);
    MethIconLeft = (MethodListView->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 32) / 2 - 2;

    CreateTransitionEffects();
    MainFormContainer = PN_MethodActive;
    // The placeholder page: it stands whenever no command window is docked.
    auto* PlaceHolder = new QWidget(PN_MethodActive);
    PlaceHolder->setObjectName(QStringLiteral("MethodPlaceHolder"));
    PN_MethodActive->addWidget(PlaceHolder);
    PN_MethodActive->setCurrentWidget(PlaceHolder);
}

void TQuarvoOM::Init_SetControlResources() {
    HLbObj->setText(GetText(1408));
    HLbMeth->setText(GetText(1412));
    LBActMeth->setText(GetText(1387) + QLatin1Char(':'));
    PageControl->setTabText(0, GetText(2424));
    PageControl->setTabText(1, GetText(2461));
    if (QTreeWidgetItem* Root = DB_TreeView->topLevelItem(0)) Root->setText(0, FDatabases->NodeCaption());
    if (QTreeWidgetItem* Root = SY_TreeView->topLevelItem(0)) Root->setText(0, FSystem->NodeCaption());
    setWindowTitle(GetText(2270) + QStringLiteral(" ") + QString::number(QuarvoVersion, 'f', 1) +
                   QStringLiteral("  - 64Bit"));
    if (QuarvoErrorDlg) QuarvoErrorDlg->SetControlText();
}

// ---- first activation ----

void TQuarvoOM::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // Platforms that activate no window (offscreen, Wayland) still get their first activation.
    QTimer::singleShot(0, this, [this] { GuardedCall([&] { FormActivate(); }); });
}

void TQuarvoOM::FormActivate() {
    if (!FirstActivate) return;
    FVisibleForm = true;
    Init_FirstActivate(true);
}

void TQuarvoOM::Init_FirstActivate(bool VisibleForm) {
    FirstActivate = false;
    std::unique_ptr<TSplashForm> Splash;
    try {
        const QString IniFile = QuarvoConfig->QuarvoIniFileName();
        if (!QFileInfo::exists(IniFile)) throw EQuarvoError::CreateResFmt(1044, {IniFile});
        const QString ExecuteFolder = QuarvoConfig->GetConfigSystem()->ExecuteFolder;
        if (!ExecuteFolder.isEmpty() && QDir(ExecuteFolder).exists()) QDir::setCurrent(ExecuteFolder);
        Init_PositionFromRegistry();
        TQClass_StringResources::SetUserLanguageFromRegistry();
        LocalizeComponentTexts();
        LocalizeFormatSettings();
        if (QAction) QAction->LocalizeCaptions();
        Init_SetControlResources();
        if (VisibleForm) {
            Splash = std::make_unique<TSplashForm>();
            setEnabled(false);
            Splash->show();
            QCoreApplication::processEvents();
        }
        if (QuarvoHelperFactory) {
            FHelper = QuarvoHelperFactory();
            QuarvoHelper = FHelper.get();
        }
        LoadSystemLibrary(VisibleForm);
        Init_ReadRegConfig();
        if (Splash) {
            Splash->WaitForTicks(SplashTicks);
            setEnabled(true);
            Splash.reset();
            activateWindow();
        }
        FMethodHandler->RegisterMethodClasses();
        Init_UIEvents();
        Init_FinishActivate();
    } catch (const Exception& E) {
        setEnabled(true);
        Splash.reset();
        FLastStartError = E.Message;
        if (VisibleForm) {
            QCoreApplication::processEvents();
            ShowApplicationException(E);
        }
        if (AutomationStart) {
            COM_HandleException(E);
        } else {
            emit StartFailed();
        }
    }
}

void TQuarvoOM::Init_UIEvents() {
    BindUIHandler(QuarvoUIBridge());
}

void TQuarvoOM::Init_PositionFromRegistry() {
    const int ObjectsWidth = UserRegReadInteger(MainKey, QString(), QStringLiteral("ObjectsWidth"), 280);
    QList<int> Sizes = FSplitter->sizes();
    if (Sizes.size() == 3) {
        Sizes[0] = ObjectsWidth;
        FSplitter->setSizes(Sizes);
    }
    PN_QOM->resize(ObjectsWidth, PN_QOM->height());
    SavedPNQOMSize = ObjectsWidth;
    LoadWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), this);
}

void TQuarvoOM::Init_ReadRegConfig() {
    try {
        ReadHistory(MainKey, QStringLiteral("ProjectHistory"), 5, QuarvoConfig->ProjectHistoryList);
        ReadHistory(GraphicKey, QStringLiteral("GraphicHistory"), 10, QuarvoConfig->GraphicHistoryList);
        const QString Syslib = SystemLibraryFolder();
        const QString LayoutList = UserRegReadString(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default"), QString());
        if (LayoutList.isEmpty() || !QFileInfo::exists(LayoutList))
            UserRegWriteString(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default"),
                               Syslib + QStringLiteral("QUARDEF") + QStringLiteral(".QLL"));
        UserRegReadSectionValues(GraphicKey, QStringLiteral("LayoutTypes"), QuarvoConfig->LayoutTypesList);
        const QString PalDir = UserRegReadString(GraphicKey, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"), QString());
        if (PalDir.isEmpty() || !QDir(PalDir).exists()) {
            const QString Repaired =
                QDir(Syslib).exists() ? Syslib : QuarvoConfig->GetConfigSystem()->ProgramDataFolder();
            UserRegWriteString(GraphicKey, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"), Repaired);
        }
        ReadEditOptionSwitch(QStringLiteral("SpellChecker"), SpellChecker);
        ReadEditOptionSwitch(QStringLiteral("SpellCheckerWord"), SpellCheckerWord);
        UserRegWriteString(QString(), SystemSection, QStringLiteral("RootDir"),
                           QFileInfo(QuarvoConfig->QuarvoIniFileName()).absolutePath() + QLatin1Char('/'));
        UserRegWriteString(QString(), SystemSection, QStringLiteral("Build"), QStringLiteral(QUARVO_BUILD_ID));
    } catch (const std::exception&) {
        // Registry errors leave the defaults.
    }
}

void TQuarvoOM::Init_FinishActivate() {
    if (FFinalInitDone) return;
    setEnabled(true);
    auto& Queue = FMethodHandler->StartupMethods;
    try {
        if (Queue.isEmpty()) {
            if (!COMMethodParams.isEmpty()) {
                Queue.append({MQ3_LoadGraphicFile, 0});
            } else if (!CurrentStartInfo.ExecuteMethod.isEmpty()) {
                UserRegWriteString(QString(), SystemSection, QStringLiteral("ExecuteMethod"), CurrentStartInfo.ExecuteMethod);
                Queue.append({MQ3_ExecuteMethod, 0});
            }
        }
        StartUpMethodsCount = int(Queue.size());
        SysStart_CheckStartUpMethods();
    } catch (const Exception&) {
        FFinalInitDone = true;
        if (!AutomationStart) throw;
        return;
    }
    FFinalInitDone = true;
    UserRegWriteInteger(QString(), SystemSection, QStringLiteral("Handle"), int(QCoreApplication::applicationPid()));
    StartUpFinished = true;
    MemoryBaseline = qMax<quint32>(1, GetFreeAddressSpace());
    if (StartUpMethodsCount == 0) TB_StartClick();
}

void TQuarvoOM::SysStart_CheckStartUpMethods() {
    auto& Queue = FMethodHandler->StartupMethods;
    if (Queue.isEmpty()) return;
    const TQ3_StartupMethod First = Queue.takeFirst();
    PostMessage(this, MQ3_Message, First.Code, First.Param);
}

void TQuarvoOM::TB_StartClick() {
    FDatabaseList->InitConfigDataBases();
    FDatabaseList->OpenAutoOpenDatabases();
}

void TQuarvoOM::COM_ServerLastRelease(bool& ShutDown) {
    ShutDown = AutomationStart;
    if (ShutDown) ShutDown = FMethodHandler->Methods().CanCloseAllMethods();
}

void TQuarvoOM::COM_HandleException(const std::exception& E) {
    AutomationErrorText = QString::fromUtf8(E.what());
    AutomationErrorDetails = AutomationErrorText;
}

// ---- the command message ----

bool TQuarvoOM::event(QEvent* Event) {
    if (Event->type() == MQ3_Message && MQ3_Message != QEvent::None) {
        GuardedCall([&] { HandleCommandMessage(*static_cast<QuarvoMessageEvent*>(Event)); });
        return true;
    }
    if (Event->type() == QEvent::WindowActivate && FirstActivate && !StartAsTray)
        QTimer::singleShot(0, this, [this] { GuardedCall([&] { FormActivate(); }); });
    return QMainWindow::event(Event);
}

void TQuarvoOM::HandleCommandMessage(QuarvoMessageEvent& Message) {
    switch (Message.WParam) {
    case MQ3_ShowInstance:
        if (isMinimized()) showNormal();
        show();
        raise();
        activateWindow();
        Message.Result = 1;
        break;
    case MQ3_OpenFile:
        // A file handed over during the start waits until the start has finished.
        if (!StartUpFinished) {
            QTimer::singleShot(100, this, [this] { PostMessage(this, MQ3_Message, MQ3_OpenFile, 0); });
            break;
        }
        COMMethodParams = UserRegReadString(QString(), SystemSection, QStringLiteral("OpenFileName"), QString());
        UserRegWriteString(QString(), SystemSection, QStringLiteral("OpenFileName"), QString());
        if (!COMMethodParams.isEmpty()) PostMessage(this, MQ3_Message, MQ3_LoadGraphicFile, 0);
        break;
    case MQ3_CheckStartUpMethods:
        SysStart_CheckStartUpMethods();
        break;
    case MQ3_ExecuteMethod: {
        const QString Text = UserRegReadString(QString(), SystemSection, QStringLiteral("ExecuteMethod"), QString());
        UserRegWriteString(QString(), SystemSection, QStringLiteral("ExecuteMethod"), QString());
        if (!Text.isEmpty()) ExecuteMethodText(Text);
        break;
    }
    case MQ3_ExecuteMethodByNumber:
        InternalExecuteMethodParams(int(Message.LParam), QString());
        break;
    case MQ3_ToggleHelpWindow:
        ToggleHelpWindow();
        break;
    case MQ3_ShowClassHelp:
        OpenHelpWindow(int(Message.LParam));
        break;
    default:
        break;
    }
}

// ---- shut-down ----

void TQuarvoOM::closeEvent(QCloseEvent* Event) {
    bool CanClose = true;
    GuardedCall([&] { CanClose = FMethodHandler->Methods().CanCloseAllMethods(); });
    if (!CanClose) {
        Event->ignore();
        return;
    }
    GuardedCall([&] { FormDestroy(); });
    QMainWindow::closeEvent(Event);
}

void TQuarvoOM::FormDestroy() {
    if (FDestroyed) return;
    FDestroyed = true;
    try {
        if (StartUpFinished) {
            SaveWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), this);
            UserRegWriteInteger(MainKey, QString(), QStringLiteral("ObjectsWidth"), SavedPNQOMSize);
        }
        UserRegWriteInteger(QString(), SystemSection, QStringLiteral("Handle"), 0);
    } catch (const std::exception& E) {
        qWarning("Writing the window settings failed: %s", E.what());
    }
    FreeHelpWindow();
    if (QuarvoHelper == FHelper.get()) QuarvoHelper = nullptr;
    FHelper.reset();
    if (MainFormContainer == PN_MethodActive) MainFormContainer = nullptr;
    if (ApplicationMainForm == this) ApplicationMainForm = nullptr;
    QuarvoDatabases = nullptr;
    FDatabaseList.reset();
    QuarvoMethodHandler = nullptr;
    FMethodHandler.reset();
    StartUpFinished = false;
    FreeSystemLibrary();
    FreeGlobalRoots();
    DoneQuarvoConfig();
}

} // namespace quarvo
