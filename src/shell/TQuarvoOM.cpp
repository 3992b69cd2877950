#include "shell/TQuarvoOM.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_Updates.h"
#include "shell/IQuarvoObjectTypeUpdatesDB.h"
#include "shell/IQuarvoOnlineUpdate.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoObjectTypeOnlineCheck.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/LeastForm.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/IQuarvoGraphicsWindow.h"
#include "shell/IQuarvoMeasurementEditor.h"
#include "shell/IQuarvoMesAutoImport.h"
#include "shell/IQuarvoObjectDataEditor.h"
#include "shell/Q3BForm.h"
#include "shell/QuarvoComponentTexts.h"
#include "shell/QuarvoHelpObjects.h"
#include "shell/QuarvoInstallation.h"
#include "shell/QuarvoInstance.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_QuarvoHelp.h"
#include "shell/TDockedFormContainer.h"
#include "shell/TMethodPlaceHolder.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoUIHandler.h"
#include "shell/TSplashForm.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "shell/tree/TQOMSY_System.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace quarvo {

namespace {

// The buttons of the window with their picture of the program image list and their hint, found by name.
struct TNamedButtonResource {
    const char* Name;
    int Image;
    quint16 Hint;
};
constexpr TNamedButtonResource NamedButtonResources[] = {
    {"BT_HideMethodList", 647, 1293},
    {"BT_ShowMethodList", 645, 1299},
    {"BT_HideQOM", 647, 1286},
    {"BT_ShowQOM", 645, 1291},
    {"BT_CloseAllMethods", 256, 1234},
    {"BT_MaximizeMethodWindow", 647, 1271},
    {"BT_MinimizeMethodWindow", 645, 1283},
    {"BTMethLeft", 647, 1388},
    {"BTMethRight", 645, 1388},
    {"TB_Graph", 665, 1001},
    {"TB_QV", 444, 3557},
    {"BT_Help", 197, 0},
    {"BT_Info", 343, 0},
};

// The pictures of the collapsed strips and their hints; the picture panels around them carry the same hints.
struct TNamedPictureResource {
    const char* Name;
    const char* Panel;
    int Image;
    quint16 Hint;
};
constexpr TNamedPictureResource NamedPictureResources[] = {
    {"Im_Obj", "PN_QOM_Left_Im", 127, 1291},
    {"Im_Met", "PN_ML_Left_Im", 302, 1299},
};

// Draws a picture into its label when the label is first shown. The pictures of the collapsed panels' strips stay
// hidden while both panels are open, and a start draws none of them.
class TPictureOnFirstShow : public QObject {
public:
    TPictureOnFirstShow(QLabel* APicture, QIcon AIcon) : QObject(APicture), FIcon(std::move(AIcon)) {
        APicture->installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show) {
            Watched->removeEventFilter(this);
            static_cast<QLabel*>(Watched)->setPixmap(FIcon.pixmap(PropertyImageSize, PropertyImageSize));
            deleteLater();
        }
        return false;
    }

private:
    QIcon FIcon;
};

const QString MainKey = QStringLiteral("ChildWindows\\QUARVOMAIN");
const QString GraphicKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString SystemSection = QStringLiteral("System");
// The splash window stands at least this many ticks of 400 ms.
constexpr int SplashTicks = 7;
// The start-up command codes that this window queues and handles.
constexpr WPARAM MQ3_RemoveSelectedObject = 5;
constexpr WPARAM MQ3_ShowMethods = 6;
constexpr WPARAM MQ3_StartObjectEditor = 8;
constexpr WPARAM MQ3_NewObjectThroughEditor = 21;
constexpr WPARAM MQ3_LoadGraphicFile = 16;
constexpr WPARAM MQ3_FinishOnlineUpdate = 68;
// The object of the selected node refreshes itself with forced expansion (after a run added objects below it).
constexpr WPARAM MQ3_RefreshSelectedNode = 69;
constexpr WPARAM MQ3_RunOnlineUpdate = 74;
constexpr WPARAM MQ3_InstallLoctypes = 82;
// The shut-down command on the selected node.
constexpr WPARAM MQ3_DoShutDown = 35;
// The start type ltst_Update of the object-type manager, the argument of code 82.
constexpr int LoctypeStartUpdate = 2;
constexpr WPARAM MQ3_CloseMainWindow = 19;
constexpr WPARAM MQ3_RebuildMethodClasses = 28;
constexpr WPARAM MQ3_StartDocumentManager = 30;
constexpr WPARAM MQ3_StartObjectEditor2 = 41;
constexpr WPARAM MQ3_ObjectEditorExternalKind = 59;
constexpr WPARAM MQ3_SaveObjectEditor = 67;
constexpr WPARAM MQ3_StartPluginFunction = 57;
constexpr WPARAM MQ3_ExecuteMethodByNumber = 58;
constexpr WPARAM MQ3_AddProjectConvertDB = 64;
constexpr WPARAM MQ3_CloseProjectConvertDB = 65;
constexpr WPARAM MQ3_ObjectTypeUpdatesDB = 85;
// The database actions on the selected node, centred.
constexpr WPARAM MQ3_DatabaseActions = 87;
constexpr WPARAM MQ3_ShowClassHelp = 83;
constexpr WPARAM MQ3_CloseCurrentDatabase = 81;
constexpr WPARAM MQ3_HideFull = 63;
// The measurement editor on the measuring points of the pending command parameters, and its release of them.
constexpr WPARAM MQ3_StartMesEditParam = 43;
constexpr WPARAM MQ3_MesEditRemoveObjects = 61;
// The automatic measurement import on the pending command parameters.
constexpr WPARAM MQ3_StartMesAutoImport = 45;
// the palette tool and the default signs of the graphics window
constexpr WPARAM MQ3_MsgFromPalette = 22;
constexpr WPARAM MQ3_ChangeQUARDEFSign = 36;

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

// The text of a value under System, which is emptied (the value stays) once it has been read.
QString TakeSystemValue(const QString& AIdent) {
    const QString Value = UserRegReadString(QString(), SystemSection, AIdent, QString());
    if (!Value.isEmpty()) UserRegWriteString(QString(), SystemSection, AIdent, QString());
    return Value;
}

TMethodIdent MethodOf(LPARAM Value) {
    return static_cast<TMethodIdent>(quint8(Value & 0xFF));
}

} // namespace

void ReadEditOptionSwitch(const QString& AIdent, bool& ASwitch) {
    const int Value =
        UserRegReadInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"), AIdent, -1);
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
                     .arg(Screens[i] == QGuiApplication::primaryScreen() ? QStringLiteral("True")
                                                                         : QStringLiteral("False"))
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
    // A minimised window (a start for the notification area where there is none) stays minimised over its
    // placement, which it takes on when restored.
    const Qt::WindowStates Minimised = AWindow->windowState() & Qt::WindowMinimized;
    AWindow->setWindowState(Minimised);
    AWindow->setGeometry(QRect(Corner, QSize(Width, Height)));
    if (State == 3)
        AWindow->setWindowState(Qt::WindowMaximized | Minimised);
    else if (!Minimised && AWindow->isVisible())
        // the stored rectangle is the client area (SaveWindowPlacement): a frame that would leave the work area, as
        // the title bar does over the default corner (1, 1), is moved into it; a window larger than the work area
        // keeps its size
        KeepWindowInsideScreen(*AWindow, false);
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
    // the frame at the corner of the work area: move() places the frame, setGeometry() the client area (its title
    // bar would lie above the screen); the frame is fitted into the work area once it is known
    if (QScreen* Screen = QGuiApplication::primaryScreen()) {
        move(Screen->availableGeometry().topLeft());
        resize(Screen->geometry().width(), Screen->availableGeometry().height());
    }

    // The skeleton of the window: objects left, the command list beside them, the docked command area right.
    FSplitter = new QSplitter(this);
    setCentralWidget(FSplitter);
    // The splitter measures every panel it holds whenever one joins it: the panels and strips join while they are
    // still empty, so that no join measures their texts.
    PN_QOM = new QWidget(FSplitter);
    PN_MethodList = new QWidget(FSplitter);
    auto* ActiveArea = new QWidget(FSplitter);
    Init_PanelStrips();
    PN_QOM->setObjectName(QStringLiteral("PN_QOM"));
    auto* QOMLayout = new QVBoxLayout(PN_QOM);
    HLbObj = new QLabel(PN_QOM);
    auto* QOMTop = new QHBoxLayout;
    QOMTop->addWidget(HLbObj, 1);
    // The file label with its menu button 2 pixels right of it; both open the file menu below the label.
    HLbFile = new QLabel(PN_QOM);
    HLbFile->setObjectName(QStringLiteral("HLbFile"));
    HLbFile->hide();
    BT_Filemenu = new QToolButton(PN_QOM);
    BT_Filemenu->setObjectName(QStringLiteral("BT_Filemenu"));
    BT_Filemenu->setArrowType(Qt::DownArrow);
    BT_Filemenu->hide();
    auto* FileRow = new QHBoxLayout;
    FileRow->setSpacing(2);
    FileRow->addWidget(HLbFile);
    FileRow->addWidget(BT_Filemenu);
    QOMTop->addLayout(FileRow);
    QOMLayout->addLayout(QOMTop);
    const auto FileMenuBelowLabel = [this] {
        GuardedCall([&] { QOM_FileMenuPopup()->popup(HLbFile->mapToGlobal(HLbFile->rect().bottomLeft())); });
    };
    connect(BT_Filemenu, &QToolButton::clicked, this, FileMenuBelowLabel);
    OnLeftClick(HLbFile, FileMenuBelowLabel);
    PageControl = new QTabWidget(PN_QOM);
    PageControl->setObjectName(QStringLiteral("MainPageControl"));
    QOMLayout->addWidget(PageControl);
    ToolPanel = new QWidget(PN_QOM);
    ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    auto* ToolLayout = new QHBoxLayout(ToolPanel);
    ToolLayout->setContentsMargins(0, 0, 0, 0);
    TB_Graph = new QToolButton(ToolPanel);
    TB_Graph->setObjectName(QStringLiteral("TB_Graph"));
    TB_QV = new QToolButton(ToolPanel);
    TB_QV->setObjectName(QStringLiteral("TB_QV"));
    connect(static_cast<QToolButton*>(TB_Graph), &QToolButton::clicked, this,
            [this] { GuardedCall([&] { TB_GraphClick(); }); });
    connect(static_cast<QToolButton*>(TB_QV), &QToolButton::clicked, this,
            [this] { GuardedCall([&] { TB_QVClick(); }); });
    ToolLayout->addWidget(TB_Graph);
    ToolLayout->addWidget(TB_QV);
    ToolLayout->addStretch(1);
    QOMLayout->addWidget(ToolPanel);
    // The object panel keeps between 150 and 800 pixels; the window at least 550 x 600.
    PN_QOM->setMinimumWidth(150);
    PN_QOM->setMaximumWidth(800);
    setMinimumSize(550, 600);
    DB_PopupMenu = new QMenu(this);
    DB_PopupMenu->setObjectName(QStringLiteral("DBPopupMenu"));
    SY_PopupMenu = new QMenu(this);
    SY_PopupMenu->setObjectName(QStringLiteral("SYPopupMenu"));
    // The hint of a command that is not built shows on its disabled menu item.
    DB_PopupMenu->setToolTipsVisible(true);
    SY_PopupMenu->setToolTipsVisible(true);
    FilePopup = new QMenu(this);
    FilePopup->setObjectName(QStringLiteral("FilePopup"));
    InfoPopup = new QMenu(this);
    InfoPopup->setObjectName(QStringLiteral("InfoPopup"));
    HelpPopup = new QMenu(this);
    HelpPopup->setObjectName(QStringLiteral("HelpPopup"));
    auto* MethodLayout = new QVBoxLayout(PN_MethodList);
    HLbMeth = new QLabel(PN_MethodList);
    MethodLayout->addWidget(HLbMeth);
    MethodListView = new QListWidget(PN_MethodList);
    MethodListView->setObjectName(QStringLiteral("MethodListView"));
    MethodListView->setViewMode(QListView::IconMode);
    MethodListView->setMovement(QListView::Static);
    MethodListView->setResizeMode(QListView::Adjust);
    MethodListView->setWordWrap(true);
    MethodListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MethodLayout->addWidget(MethodListView);
    connect(MethodListView, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* Item) { GuardedCall([&] { QOM_MethodListDblClick(Item); }); });
    auto* ActiveLayout = new QVBoxLayout(ActiveArea);
    LBActMeth = new QLabel(ActiveArea);
    auto* ActiveTop = new QHBoxLayout;
    Init_ActiveMethodBar(ActiveArea, ActiveTop);
    auto* BT_Help = new QToolButton(ActiveArea);
    BT_Help->setObjectName(QStringLiteral("BT_Help"));
    BT_Help->setText(QStringLiteral("?"));
    auto* BT_Info = new QToolButton(ActiveArea);
    BT_Info->setObjectName(QStringLiteral("BT_Info"));
    BT_Info->setText(QStringLiteral("i"));
    ActiveTop->addWidget(BT_Help);
    ActiveTop->addWidget(BT_Info);
    ActiveLayout->addLayout(ActiveTop);
    // Both menus open right-aligned below their buttons.
    const auto PopupBelow = [](QMenu* AMenu, QWidget* AButton) {
        AMenu->popup(AButton->mapToGlobal(AButton->rect().bottomRight()) - QPoint(AMenu->sizeHint().width(), 0));
    };
    connect(BT_Info, &QToolButton::clicked, this,
            [this, BT_Info, PopupBelow] { GuardedCall([&] { PopupBelow(QOM_InfoMenuPopup(), BT_Info); }); });
    connect(BT_Help, &QToolButton::clicked, this,
            [this, BT_Help, PopupBelow] { GuardedCall([&] { PopupBelow(QOM_HelpMenuPopup(), BT_Help); }); });
    PN_MethodActive = new QStackedWidget(ActiveArea);
    auto* ActiveRow = new QHBoxLayout;
    ActiveRow->setContentsMargins(0, 0, 0, 0);
    ActiveRow->setSpacing(0);
    ActiveRow->addWidget(PN_MethodActiveLeft);
    ActiveRow->addWidget(PN_MethodActive, 1);
    ActiveLayout->addLayout(ActiveRow, 1);
    SavedPNQOMSize = PN_QOM->width();
    SavedPNMethodSize = PN_MethodList->width();
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] {
        if (PN_QOM->isVisible()) SavedPNQOMSize = FSplitter->sizes().value(FSplitter->indexOf(PN_QOM), SavedPNQOMSize);
    });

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
    FMethodHandler->OnMethodNotBuilt = [this](TMethodIdent AMethod) { QOM_ReportMethodNotBuilt(AMethod); };
    FDatabases = CreateRuntime<TQOMDB_Databases>();
    FSystem = CreateRuntime<TQOMSY_System>();
    QOMDB_DatabasesRoot = FDatabases.get();
    QOMSY_SystemRoot = FSystem.get();
    ApplicationMainForm = this;

    Init_QOMDesign();
    Init_SetControlResources();

    QuarvoTrayIcon = new QSystemTrayIcon(this);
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
            // The picture is loaded only for a shown icon: finding it loads the icon and image plug-ins.
            QuarvoTrayIcon->setIcon(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                          : windowIcon());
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
        Tree->SetImages(PropertyImages);
        Tree->setHeaderHidden(true);
        Tree->setFrameShape(QFrame::NoFrame);
        // A node dragged onto the placeholder of the docked area starts its default command.
        Tree->setDragEnabled(true);
        Tree->setDragDropMode(QAbstractItemView::DragOnly);
        Layout->addWidget(Tree);
        PageControl->addTab(Page, QString());
        return Tree;
    };
    DB_TreeView = MakeTree(QStringLiteral("PageDatabases"));
    SY_TreeView = MakeTree(QStringLiteral("PageSystem"));
    Init_TreeEvents(DB_TreeView);
    Init_TreeEvents(SY_TreeView);
    // A tab widget asks nobody before it changes the page: a page change that the command windows refuse is
    // taken back.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int AIndex) {
        if (FInPageChange) return;
        const ScopedValue<bool> Guard(FInPageChange, true);
        GuardedCall([&] {
            bool AllowChange = true;
            QOM_MainPageChanging(AllowChange);
            if (!AllowChange) {
                PageControl->setCurrentIndex(FLastPageIndex);
                return;
            }
            FLastPageIndex = AIndex;
            QOM_MainPageChange();
        });
    });
    // The roots of both trees; each fills itself on its first expansion.
    FDatabases->TreeViewUI_AddRootClassNode(DB_TreeView->TreeViewHandler());
    FSystem->TreeViewUI_AddRootClassNode(SY_TreeView->TreeViewHandler());
    setAcceptDrops(true);
    MethIconLeft = (MethodListView->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 32) / 2 - 2;

    if (PropertyImages) {
        for (const TNamedButtonResource& Resource : NamedButtonResources) {
            auto* Button = findChild<QToolButton*>(QLatin1String(Resource.Name));
            if (!Button || Resource.Image >= PropertyImages->size()) continue;
            Button->setArrowType(Qt::NoArrow);
            Button->setIcon(PropertyImages->at(Resource.Image));
        }
        for (const TNamedPictureResource& Resource : NamedPictureResources) {
            auto* Picture = findChild<QLabel*>(QLatin1String(Resource.Name));
            if (!Picture || Resource.Image >= PropertyImages->size()) continue;
            new TPictureOnFirstShow(Picture, PropertyImages->at(Resource.Image));
        }
    }

    CreateTransitionEffects();
    MainFormContainer = PN_MethodActive;
    // The placeholder page: it stands whenever no command window is docked.
    FPlaceHolder = new TMethodPlaceHolder(PN_MethodActive);
    FPlaceHolder->SetObjectManagerTrees({DB_TreeView, SY_TreeView});
    MethodPlaceHolder = FPlaceHolder;
    DockedFormContainer::ShowForm(FPlaceHolder, nullptr);
}

void TQuarvoOM::Init_SetControlResources() {
    HLbObj->setText(GetText(1408));
    HLbMeth->setText(GetText(1412));
    LBActMeth->setText(GetText(1387) + QLatin1Char(':'));
    for (const TNamedButtonResource& Resource : NamedButtonResources)
        if (auto* Button = findChild<QToolButton*>(QLatin1String(Resource.Name)); Button && Resource.Hint != 0)
            Button->setToolTip(GetText(Resource.Hint));
    for (const TNamedPictureResource& Resource : NamedPictureResources)
        for (const char* Name : {Resource.Name, Resource.Panel})
            if (auto* Widget = findChild<QWidget*>(QLatin1String(Name))) Widget->setToolTip(GetText(Resource.Hint));
    HLbFile->setText(GetText(1660).remove(QLatin1Char('&')));
    HLbFile->show();
    BT_Filemenu->show();
    PageControl->setTabText(0, GetText(2424));
    PageControl->setTabText(1, GetText(2461));
    FDatabases->TreeViewUI_RefreshNodeName();
    FSystem->TreeViewUI_RefreshNodeName();
    setWindowTitle(GetText(2270) + QStringLiteral(" ") + QString::number(QuarvoVersion, 'f', 1) +
                   QStringLiteral("  - 64Bit"));
    if (QuarvoErrorDlg) QuarvoErrorDlg->SetControlText();
}

// ---- first activation ----

void TQuarvoOM::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // A minimised window that is restored before it is shown gets a show event too.
    if (FObjectsWidthPending && FSplitter->isVisible()) ApplyObjectsWidth();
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
    // The registry changes of the start-up reach the file together, with the published handle.
    FStartUpRegistryBatch = std::make_unique<TRegistryWriteBatch>();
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
        RegisterProgramPropertyFrames();
        if (Splash) {
            Splash->WaitForTicks(SplashTicks);
            setEnabled(true);
            Splash.reset();
            activateWindow();
        }
        FMethodHandler->RegisterMethodClasses();
        FMethodHandler->PLUGINS_ReadNetDLLConfig();
        Init_UIEvents();
        Init_FinishActivate();
        FStartUpRegistryBatch.reset();
    } catch (const Exception& E) {
        FStartUpRegistryBatch.reset();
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
    // Databases and projects that the lower layers opened show their open images in the tree.
    QuarvoUIHandlerHooks().DatabaseOpenEvent = [this](const QString& ADatabaseName) {
        if (FDatabases) FDatabases->DatabaseOpenEvent(ADatabaseName);
    };
    QuarvoUIHandlerHooks().ProjectOpenEvent = [this](const QString& AProjectID) {
        if (FDatabases) FDatabases->ProjectOpenEvent(AProjectID);
    };
}

void TQuarvoOM::Init_PositionFromRegistry() {
    FObjectsWidth = UserRegReadInteger(MainKey, QString(), QStringLiteral("ObjectsWidth"), 280);
    // A splitter that has never been shown has no sizes yet: given the object panel's width alone it would collapse
    // the other panels. A window that is not shown yet (a start in the notification area) gets the width when it
    // shows.
    if (FSplitter->isVisible())
        ApplyObjectsWidth();
    else
        FObjectsWidthPending = true;
    PN_QOM->resize(FObjectsWidth, PN_QOM->height());
    SavedPNQOMSize = FObjectsWidth;
    LoadWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), this);
}

void TQuarvoOM::ApplyObjectsWidth() {
    FObjectsWidthPending = false;
    QList<int> Sizes = FSplitter->sizes();
    if (const int At = FSplitter->indexOf(PN_QOM); At >= 0 && At < Sizes.size()) {
        Sizes[At] = FObjectsWidth;
        FSplitter->setSizes(Sizes);
    }
}

void TQuarvoOM::Init_ReadRegConfig() {
    try {
        ReadHistory(MainKey, QStringLiteral("ProjectHistory"), 5, QuarvoConfig->ProjectHistoryList);
        ReadHistory(GraphicKey, QStringLiteral("GraphicHistory"), 10, QuarvoConfig->GraphicHistoryList);
        const QString Syslib = SystemLibraryFolder();
        const QString LayoutList =
            UserRegReadString(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default"), QString());
        if (LayoutList.isEmpty() || !QFileInfo::exists(LayoutList))
            UserRegWriteString(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default"),
                               Syslib + QStringLiteral("QUARDEF") + QStringLiteral(".QLL"));
        UserRegReadSectionValues(GraphicKey, QStringLiteral("LayoutTypes"), QuarvoConfig->LayoutTypesList);
        const QString PalDir =
            UserRegReadString(GraphicKey, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"), QString());
        if (PalDir.isEmpty() || !QDir(PalDir).exists()) {
            const QString Repaired =
                QDir(Syslib).exists() ? Syslib : QuarvoConfig->GetConfigSystem()->ProgramDataFolder();
            UserRegWriteString(GraphicKey, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"), Repaired);
        }
        UserRegReadSectionValues(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("Masktypes"),
                                 QuarvoConfig->MaskTypesList);
        ReadEditOptionSwitch(QStringLiteral("SpellChecker"), SpellChecker);
        ReadEditOptionSwitch(QStringLiteral("SpellCheckerWord"), SpellCheckerWord);
        UserRegWriteString(QString(), SystemSection, QStringLiteral("RootDir"),
                           QFileInfo(QuarvoConfig->QuarvoIniFileName()).absolutePath() + QLatin1Char('/'));
        UserRegWriteString(QString(), SystemSection, QStringLiteral("Build"), QStringLiteral(QUARVO_BUILD_ID));
        for (const std::function<void()>& Hook : FirstActivationHooks()) Hook();
    } catch (const std::exception&) {
        // Registry errors leave the defaults.
    }
}

bool OnlineUpdateUnfinished(const QString& AListFile, bool AShowSaveError) {
    auto Updates = CreateRoot<TQClass_Updates>();
    TQClass_BuildUpdate* Build = nullptr;
    bool ShouldSave = false;
    bool Done = true;
    try {
        Build = Updates->GetLastUpdateFromFileByUpdateFile(AListFile, QStringLiteral("ferrix.exe"), 0, 0);
        if (!Build) return false;
        Done = Build->IsDone(true, ShouldSave);
    } catch (const Exception& E) {
        qWarning("The build list of the online update is skipped: %s", E.what());
        return false;
    }
    if (ShouldSave) {
        try {
            Updates->SaveQuarvoClassToFile(AListFile);
        } catch (const Exception& E) {
            // the flags the check repaired are lost: the user must learn that the list was not written
            if (AShowSaveError && QuarvoUIBridge().UIOnShowException)
                QuarvoUIBridge().UIOnShowException(E);
            else
                qWarning("The build list of the online update could not be saved: %s", E.what());
        }
    }
    return !Done;
}

void TQuarvoOM::Init_FinishActivate() {
    if (FFinalInitDone) return;
    setEnabled(true);
    TQuarvoObjectCollection& Queue = FMethodHandler->StartupMethods();
    try {
        if (Queue.Count() == 0) {
            // An unfinished online update queues its completion (code 68): the newest build of the local build
            // list's first group that places the program file, with its flags repaired against the files and the
            // update folder deleted when the build is complete. A list that cannot be read queues nothing: it is
            // named in the log, and the start goes on.
            if (QuarvoConfig->GetConfigSystem()->SystemEdit &&
                OnlineUpdateUnfinished(
                    QuarvoConfig->GetConfigSystem()->ProgramDataFolder() + QStringLiteral("builds.qol"),
                    FVisibleForm))
                Queue.Add(std::make_unique<TQ3_StartupMethod>(MQ3_FinishOnlineUpdate, 0));
            if (CheckCriticalObjectTypes() && CheckObjectTypeUpdates())
                Queue.Add(std::make_unique<TQ3_StartupMethod>(MQ3_InstallLoctypes, LoctypeStartUpdate));
        }
        if (Queue.Count() == 0) {
            if (!COMMethodParams.isEmpty()) {
                Queue.Add(std::make_unique<TQ3_StartupMethod>(MQ3_LoadGraphicFile, 0));
            } else if (!CurrentStartInfo.ExecuteMethod.isEmpty()) {
                UserRegWriteString(QString(), SystemSection, QStringLiteral("ExecuteMethod"),
                                   CurrentStartInfo.ExecuteMethod);
                Queue.Add(std::make_unique<TQ3_StartupMethod>(MQ3_ExecuteMethod, 0));
            }
        }
        StartUpMethodsCount = Queue.Count();
        SysStart_CheckStartUpMethods();
    } catch (const Exception&) {
        FFinalInitDone = true;
        if (!AutomationStart) throw;
        return;
    }
    FFinalInitDone = true;
    UserRegWriteInteger(QString(), SystemSection, QStringLiteral("Handle"), int(QCoreApplication::applicationPid()));
    if (FStartUpRegistryBatch) {
        FStartUpRegistryBatch->Commit();
        FStartUpRegistryBatch.reset();
    }
    StartUpFinished = true;
    MemoryBaseline = qMax<quint32>(1, GetFreeAddressSpace());
    if (StartUpMethodsCount == 0) TB_StartClick();
}

void TQuarvoOM::SysStart_CheckStartUpMethods() {
    TQuarvoObjectCollection& Queue = FMethodHandler->StartupMethods();
    if (Queue.Count() == 0) return;
    const std::unique_ptr<TQ3_StartupMethod> First(static_cast<TQ3_StartupMethod*>(Queue.AtDelete(0)));
    PostMessage(this, MQ3_Message, WPARAM(First->MethodIdent), LPARAM(First->MethodParam));
}

void TQuarvoOM::TB_StartClick() {
    if (!StartUpFinished) return;
    TQuarvoTreeView* Tree = ActiveTree();
    Tree->setFocus();
    if (Tree == DB_TreeView)
        FDatabases->TreeViewUI_ExpandNode(false);
    else
        FSystem->TreeViewUI_ExpandNode(false);
    FDatabases->CheckAutoOpenDatabases();
}

void TQuarvoOM::COM_ServerLastRelease(bool& ShutDown) {
    ShutDown = AutomationStart;
    if (!ShutDown) return;
    TMethodIdent Refusing = TMethodIdent::CWT_Unknown;
    FMethodHandler->Methods().AllowAllClosing(ShutDown, Refusing);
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

IQuarvoObjectDataEditor* TQuarvoOM::OpenObjectDataEditor() const {
    return dynamic_cast<IQuarvoObjectDataEditor*>(
        FMethodHandler->Methods().FindMethodForm(TMethodIdent::CWT_BASEditor));
}

IQuarvoMeasurementEditor* TQuarvoOM::OpenMeasurementEditor() const {
    return dynamic_cast<IQuarvoMeasurementEditor*>(
        FMethodHandler->Methods().FindMethodForm(TMethodIdent::CWT_MESEditor));
}

void TQuarvoOM::QOM_OnStartMesEditParam(TQuarvoMethodForm* AForm) {
    auto* Editor = dynamic_cast<IQuarvoMeasurementEditor*>(AForm);
    if (!Editor) return;
    Editor->SetMesEditMode(TMES_EditMode::tmemNoQOMSmpid);
    Editor->SetStartParamsText(COMMethodParams);
    // The parameters may carry a password: the editor holds the only copy from here on.
    COMMethodParams.clear();
}

void TQuarvoOM::QOM_OnStartMesImport(TQuarvoMethodForm* AForm) {
    auto* Import = dynamic_cast<IQuarvoMesAutoImport*>(AForm);
    if (!Import) return;
    Import->SetParams(COMMethodParams);
    // The parameters may carry a password: the import holds the only copy from here on.
    COMMethodParams.clear();
}

void TQuarvoOM::QOM_NewObjectThroughEditor() {
    if (PageControl->currentIndex() != 0) return;
    QCoreApplication::processEvents();
    TQOM_Elementar* Node = QOM_GetSelectedNode(DB_TreeView);
    TQOMDB_Database* DatabaseNode = Node ? Node->GetDataBaseKnoten() : nullptr;
    if (!DatabaseNode) return;
    const TQClass_Database* Database = Node->GetDatabase();
    if (Database && Database->Connection().UniqueLocationID()) {
        // object numbers unique over all projects: the new object is made at the database node
        DatabaseNode->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        if (QOM_GetSelectedNode(DB_TreeView) == DatabaseNode)
            PostMessage(this, MQ3_Message, MQ3_StartMethod, LPARAM(TMethodIdent::CWT_CreateLoc));
        return;
    }
    // the project's query of the object's type creates the object (else its all-objects query), whatever query or
    // group the selected object is shown in
    const auto* Object = dynamic_cast<const TQOMDB_Object*>(Node);
    const QString Descriptor = Object ? Object->ObjectTypeDecriptor() : QString();
    const TQOMDB_Project* Project = Node->GetProjektKnoten();
    const auto* Objects = Project ? dynamic_cast<const TQOMDB_Objects*>(Project->GetLocationsNode()) : nullptr;
    if (!Objects || Descriptor.isEmpty()) return;
    TQOMDB_ObjectQuery* Query = Objects->GetDescLocQuery(Descriptor);
    if (!Query) Query = Objects->GetDescLocQuery(QString());
    if (!Query) return;
    Query->TreeViewUI_SelectNode();
    Query->CreateNewLocation(Descriptor);
}

namespace {

// A queued start-up step (online update, object-type installation, database actions) must not stop the start with
// an error dialog: its error is named in the log and the step is dropped.
void RunStartUpStep(WPARAM ACode, const std::function<void()>& AStep) {
    try {
        AStep();
    } catch (const std::exception& E) {
        qWarning("The start-up step %d is skipped: %s", int(ACode), E.what());
    }
}

} // namespace

void TQuarvoOM::HandleCommandMessage(QuarvoMessageEvent& Message) {
    switch (Message.WParam) {
    case MQ3_CloseMethod: {
        const TMethodIdent Ident = MethodOf(Message.LParam);
        TQuarvoMethodForm* Form = FMethodHandler->Methods().FindMethodForm(Ident);
        TQuarvoMethods& Methods = FMethodHandler->Methods();
        if (!Form || Methods.CloseAlreadyAsked(Ident) || Form->CanDestroyMethod()) Methods.CloseQuarvoMethod(Ident);
        QOM_ShowMethods();
        QOM_RefreshActiveMethodList();
        break;
    }
    case MQ3_StartMethod:
        QOM_StartMethod(MethodOf(Message.LParam), -1, QOM_GetSelNodePos(), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QOM_RefreshActiveMethodList();
        break;
    case MQ3_FocusTree: {
        const bool DatabasePage = PageControl->currentIndex() == 0;
        if (Message.LParam == 0 || (Message.LParam == 1 && DatabasePage) || (Message.LParam == 2 && !DatabasePage)) {
            ActiveTree()->setFocus();
            QOM_ShowMethods();
        }
        break;
    }
    case MQ3_DataChanged:
        FMethodHandler->Methods().ObjDataChanged(MethodOf(Message.LParam));
        break;
    case MQ3_RemoveSelectedObject:
        if (TQOM_Elementar* Node = QOM_GetSelectedNode(ActiveTree())) FMethodHandler->Methods().QOMClassRemove(Node);
        break;
    case MQ3_RefreshSelectedNode:
        if (TQOM_Elementar* Node = QOM_GetSelectedNode(ActiveTree())) Node->Refresh(true, false);
        break;
    case MQ3_ShowMethods:
        QOM_ShowMethods();
        break;
    case MQ3_StartObjectEditor:
    case MQ3_StartObjectEditor2:
        // The new object opens in its general-data mask in edit mode with the first field focused.
        QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QOM_GetSelNodePos(), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        if (IQuarvoObjectDataEditor* Editor = OpenObjectDataEditor()) {
            Editor->Editor_SetExternal(TObjectEditorType::GenData_Editor);
            Editor->Action_EditStart();
            Editor->SetFocusToEditElement();
        }
        break;
    case MQ3_NewObjectThroughEditor:
        QOM_NewObjectThroughEditor();
        break;
    case MQ3_StartMesEditParam:
        DB_TreeView->expandAll();
        QOM_StartMethod(
            TMethodIdent::CWT_MESEditor, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore,
            [this](TQuarvoMethodForm* Form) { QOM_OnStartMesEditParam(Form); }, nullptr);
        break;
    case MQ3_StartMesAutoImport:
        DB_TreeView->expandAll();
        QOM_StartMethod(
            TMethodIdent::CWT_MesAutoImport, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore,
            [this](TQuarvoMethodForm* Form) { QOM_OnStartMesImport(Form); }, nullptr);
        break;
    case MQ3_MesEditRemoveObjects:
        if (IQuarvoMeasurementEditor* Editor = OpenMeasurementEditor();
            Editor && Editor->GetMesEditMode() == TMES_EditMode::tmemNoQOMSmpid) {
            Editor->QOMEvent_RemoveObject();
            Editor->ClearMethod();
        }
        break;
    case MQ3_ObjectEditorExternalKind:
        if (IQuarvoObjectDataEditor* Editor = OpenObjectDataEditor())
            Editor->Editor_SetExternalCOMEditor(int(Message.LParam));
        break;
    case MQ3_SaveObjectEditor:
        if (IQuarvoObjectDataEditor* Editor = OpenObjectDataEditor()) Editor->Action_EditSave();
        break;
    case MQ3_LoadGraphicFile:
        QOM_LoadGraphicFile();
        break;
    case MQ3_CloseMainWindow:
        close();
        break;
    case MQ3_RebuildMethodClasses:
        Init_RebuildMethodClasses();
        QOM_ShowMethods();
        break;
    case MQ3_StartDocumentManager:
        QOM_StartMethod(TMethodIdent::CWT_ADCManager, -1, QOM_GetSelNodePos(), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        break;
    case MQ3_RefreshActiveMethodList:
        QOM_RefreshActiveMethodList();
        break;
    case MQ3_RefreshDictionaries:
        if (TQOM_Elementar* Node = FSystem ? FSystem->GetSystemClass(TQOMSY_Dictionaries::Class()) : nullptr)
            Node->Refresh(false, false);
        break;
    case MQ3_RefreshObjectTypes:
        for (TQ_QuarvoClass Class :
             {TQOMSY_Dictionaries::Class(), TQOMSY_DataTypes::Class(), TQOMSY_ObjectTypes::Class()})
            if (TQOM_Elementar* Node = FSystem ? FSystem->GetSystemClass(Class) : nullptr) Node->Refresh(false, false);
        break;
    case MQ3_MethodToFront:
        QOM_HighlightActiveMethod(MethodOf(Message.LParam));
        break;
    case MQ3_HideFull:
        QOM_HideFull();
        break;
    case MQ3_TryCloseMethod:
        FMethodHandler->Methods().TryCloseQuarvoMethod(MethodOf(Message.LParam), true);
        QCoreApplication::processEvents();
        QOM_ShowMethods();
        break;
    case MQ3_StartPluginFunction:
        QOM_StartMethod(TMethodIdent::CWT_ExecutePIFunc, int(Message.LParam), QOM_GetSelNodePos(),
                        TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QOM_RefreshActiveMethodList();
        break;
    case MQ3_AddProjectConvertDB: {
        const QString Name = TakeSystemValue(QStringLiteral("ProjectConvertDB"));
        if (Name.isEmpty()) break;
        FDatabases->AddNewDB(
            QuarvoApplication->Databases()->AddDatabase(TQDO_DataBaseType::FDC_DataBase, Name, QString(), true));
        break;
    }
    case MQ3_CloseProjectConvertDB: {
        const QString Name = TakeSystemValue(QStringLiteral("ProjectConvertDB"));
        if (Name.isEmpty()) break;
        if (TQOMDB_Database* Node = FDatabases->FindDatabaseByName(Name)) Node->Close();
        break;
    }
    case MQ3_CloseCurrentDatabase:
        // a publication's close-database step, queued for after its window: the database of the selected node
        if (TQOM_Elementar* Node = QOM_GetSelectedNode(DatabaseTree()))
            if (TQOMDB_Database* Database = Node->GetDataBaseKnoten()) Database->Close();
        break;
    case MQ3_FinishOnlineUpdate:
    case MQ3_RunOnlineUpdate: {
        const bool Finish = Message.WParam == MQ3_FinishOnlineUpdate;
        RunStartUpStep(Message.WParam, [&] {
            ActiveTree()->setFocus();
            QOM_StartMethod(
                TMethodIdent::CWT_OnlineUpdate, -1, QOM_GetSelNodePos(), TEW_PosType::ewpt_TopLeft,
                [Finish](TQuarvoMethodForm* Form) {
                    if (auto* Update = dynamic_cast<IQuarvoOnlineUpdate*>(Form)) {
                        if (Finish)
                            Update->SetDoFinishOnlineUpdate(true);
                        else
                            Update->SetDoOnlineUpdate(true);
                    }
                },
                nullptr);
        });
        break;
    }
    case MQ3_InstallLoctypes:
        // the start-up step for critical object-type updates: on the object-types node of the system page
        RunStartUpStep(Message.WParam, [&] {
            PageControl->setCurrentIndex(PageControl->indexOf(SY_TreeView->parentWidget()));
            FSystem->TreeViewUI_ExpandNode(false);
            TQOM_Elementar* ObjectTypes = FSystem->GetSystemClass(TQOMSY_ObjectTypes::Class());
            if (!ObjectTypes) return;
            ObjectTypes->TreeViewUI_SelectNode();
            SY_TreeView->setFocus();
            QOM_StartMethod(Message.LParam == LoctypeStartUpdate ? TMethodIdent::CWT_OnlineObjectTypeUpdateForce
                                                                 : TMethodIdent::CWT_ManagLT,
                            -1, QOM_GetSelNodePos(), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        });
        break;
    case MQ3_DoShutDown:
        // the errors of the shut-down are shown
        QOM_StartMethod(TMethodIdent::CWT_Shutdown, -1, QOM_GetSelNodePos(), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        break;
    case MQ3_ObjectTypeUpdatesDB: {
        COMMethodParams = TakeSystemValue(QStringLiteral("ObjectTypeUpdatesDB"));
        const QString DatabaseName = COMMethodParams;
        QOM_StartMethod(
            TMethodIdent::CWT_ObjectTypeUpdatesDB, -1, geometry().center(), TEW_PosType::ewpt_Center,
            [DatabaseName](TQuarvoMethodForm* Form) {
                if (auto* Updates = dynamic_cast<IQuarvoObjectTypeUpdatesDB*>(Form))
                    Updates->SetForceDatabaseName(DatabaseName);
            },
            nullptr);
        break;
    }
    case MQ3_DatabaseActions:
        RunStartUpStep(Message.WParam, [&] {
            ActiveTree()->setFocus();
            QOM_StartMethod(TMethodIdent::CWT_DatabaseActions, -1, geometry().center(), TEW_PosType::ewpt_Center, {},
                            nullptr);
        });
        break;
    case MQ3_ShowInstance:
        BringApplicationToFront();
        Message.Result = 1;
        break;
    case MQ3_OpenFile:
        // A file handed over during the start waits until the start has finished.
        if (!StartUpFinished) {
            QTimer::singleShot(100, this, [this] { PostMessage(this, MQ3_Message, MQ3_OpenFile, 0); });
            break;
        }
        BringApplicationToFront();
        COMMethodParams = UserRegReadString(QString(), SystemSection, QStringLiteral("OpenFileName"), QString());
        UserRegWriteString(QString(), SystemSection, QStringLiteral("OpenFileName"), QString());
        if (!COMMethodParams.isEmpty()) PostMessage(this, MQ3_Message, MQ3_LoadGraphicFile, 0);
        break;
    case MQ3_CheckStartUpMethods:
        SysStart_CheckStartUpMethods();
        break;
    case MQ3_SelectDocumentEntry:
        // after the document manager: its selected entry, then the rest of the start-up queue
        if (TQOM_Elementar* Node = QOM_GetSelectedNode(DB_TreeView)) Node->TrySelectDocEntry();
        PostMessage(this, MQ3_Message, MQ3_CheckStartUpMethods, 0);
        break;
    case MQ3_ExecuteMethod: {
        const QString Text = UserRegReadString(QString(), SystemSection, QStringLiteral("ExecuteMethod"), QString());
        UserRegWriteString(QString(), SystemSection, QStringLiteral("ExecuteMethod"), QString());
        if (!Text.isEmpty()) ExecuteMethodText(Text);
        break;
    }
    case MQ3_ExecuteMethodByNumber:
        ExecuteMethodNumber(int(Message.LParam), QString());
        break;
    case MQ3_ToggleHelpWindow:
        ToggleHelpWindow();
        break;
    case MQ3_ShowClassHelp:
        OpenHelpWindow(int(Message.LParam));
        break;
    case MQ3_StartGeoProfil:
    case MQ3_StartLageplan:
        QOM_StartGraphicSection(Message.WParam == MQ3_StartLageplan);
        break;
    // the palette tool and the default signs of the graphics window
    case MQ3_MsgFromPalette:
    case MQ3_ChangeQUARDEFSign:
        if (auto* Graphic = dynamic_cast<IQuarvoGraphicsWindow*>(
                FMethodHandler->Methods().FindMethodForm(TMethodIdent::CWT_GrfMain))) {
            if (Message.WParam == MQ3_MsgFromPalette)
                Graphic->MsgFromPalette(Message.WParam, Message.LParam);
            else
                Graphic->ChangeQUARDEFSign();
        }
        break;
    default:
        break;
    }
}

namespace {

// The tree's current item, else its selected one. A mouse press makes the pressed item current before it selects
// it, and the command list that follows the current item must not show the commands of the item selected before.
TQuarvoTreeNode* CurrentOrSelectedItem(const TQuarvoTreeView& ATree) {
    TQuarvoTreeNode* Item = ATree.CurrentNode();
    return Item ? Item : ATree.Selected();
}

} // namespace

TQOM_Elementar* TQuarvoOM::QOM_GetSelectedNode(const TQuarvoTreeView* ATree) const {
    TQuarvoTreeNode* Item = ATree ? CurrentOrSelectedItem(*ATree) : nullptr;
    return Item ? dynamic_cast<TQOM_Elementar*>(ItemData(Item)) : nullptr;
}

QPoint TQuarvoOM::QOM_GetSelNodePos() const {
    const TQuarvoTreeView* Tree = ActiveTree();
    return Tree->NodeMethodPosition(CurrentOrSelectedItem(*Tree));
}

TQuarvoMethodForm* TQuarvoOM::QOM_StartMethod(TMethodIdent AMethodIdent, int AGlbIndex, const QPoint& APos,
                                              TEW_PosType APosType, const TQ3OnCreateProc& OnCreate,
                                              TQ_Quarvo* MethodParams) {
    const TQ3_MethodReferenz* Ref = FMethodHandler->Methods().MethodReferenzes.FindMethodReferenz(AMethodIdent);
    const TQuarvoTreeView* Tree = ActiveTree();
    if (Ref && Ref->MethodTree == TQ3MethodTree::MTT_DB) Tree = DB_TreeView;
    if (Ref && Ref->MethodTree == TQ3MethodTree::MTT_SYS) Tree = SY_TreeView;
    // the command list is built again in every case, also when the start fails or opens nothing
    TQuarvoMethodForm* Form = nullptr;
    try {
        Form = FMethodHandler->ShowQuarvoMethod(AMethodIdent, AGlbIndex, APos, APosType, QOM_GetSelectedNode(Tree),
                                                OnCreate, MethodParams);
    } catch (...) {
        QOM_ShowMethods();
        throw;
    }
    QOM_ShowMethods();
    return Form;
}

void TQuarvoOM::QOM_MarkUnbuiltMethod(QListWidgetItem& AItem, TMethodIdent AMethod) const {
    if (FMethodHandler->IsMethodBuilt(AMethod)) return;
    AItem.setFlags(AItem.flags() & ~Qt::ItemIsEnabled);
    AItem.setToolTip(MethodNotBuiltText(AMethod));
}

void TQuarvoOM::QOM_MarkUnbuiltMethod(::QAction& AItem, TMethodIdent AMethod) const {
    if (FMethodHandler->IsMethodBuilt(AMethod)) return;
    AItem.setEnabled(false);
    AItem.setToolTip(MethodNotBuiltText(AMethod));
    AItem.setStatusTip(AItem.toolTip());
}

void TQuarvoOM::QOM_ReportMethodNotBuilt(TMethodIdent AMethod) {
    statusBar()->showMessage(MethodNotBuiltText(AMethod), MethodNotBuiltMessageTime);
}

void TQuarvoOM::QOM_LoadGraphicFile() {
    DB_TreeView->expandAll();
    if (auto* Graphic =
            dynamic_cast<IQuarvoGraphicsWindow*>(FMethodHandler->Methods().FindMethodForm(TMethodIdent::CWT_GrfMain))) {
        Graphic->QuickView_Off(true);
        Graphic->LoadFile(COMMethodParams, false, true, false);
        return;
    }
    // QOM_OnFileGraphCreate: the new window opens the file at its first show, in the editing layout.
    const QString File = COMMethodParams;
    const TQ3OnCreateProc QOM_OnFileGraphCreate = [File](TQuarvoMethodForm* TheChild) {
        if (auto* Graphic = dynamic_cast<IQuarvoGraphicsWindow*>(TheChild)) {
            Graphic->SetStartWithQV(false);
            Graphic->SetLoadOnStartFile(File);
        }
    };
    QOM_StartMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, QOM_OnFileGraphCreate,
                    nullptr);
}

void TQuarvoOM::QOM_StartGraphicSection(bool SitePlan) {
    const auto Start = [SitePlan](IQuarvoGraphicsWindow& AGraphic) {
        if (SitePlan)
            AGraphic.DoLageplan(true);
        else
            AGraphic.DoGeoProfil(true);
    };
    // An open window is brought to the front first, so that a hidden docked one shows the section; a window opened
    // for the section starts without the quick view.
    const TQ3OnCreateProc OnCreate = [](TQuarvoMethodForm* TheChild) {
        if (auto* Graphic = dynamic_cast<IQuarvoGraphicsWindow*>(TheChild)) Graphic->SetStartWithQV(false);
    };
    if (!QOM_StartMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, OnCreate, nullptr))
        return;
    if (auto* Graphic =
            dynamic_cast<IQuarvoGraphicsWindow*>(FMethodHandler->Methods().FindMethodForm(TMethodIdent::CWT_GrfMain)))
        Start(*Graphic);
}

void TQuarvoOM::BringApplicationToFront() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TQuarvoOM::Init_RebuildMethodClasses() {
    FMethodHandler->UnRegisterMethodClasses();
    FMethodHandler->RegisterMethodClasses();
}

// ---- dropped files ----

void TQuarvoOM::dragEnterEvent(QDragEnterEvent* Event) {
    if (Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(Event);
}

void TQuarvoOM::dropEvent(QDropEvent* Event) {
    QStringList Files;
    for (const QUrl& Url : Event->mimeData()->urls())
        if (Url.isLocalFile()) Files << Url.toLocalFile();
    GuardedCall([&] { QOM_CheckDragDropFromExplorer(Files); });
    Event->acceptProposedAction();
}

void TQuarvoOM::QOM_CheckDragDropFromExplorer(const QStringList& AFiles) {
    TQOMDB_Database* LastNode = nullptr;
    for (const QString& File : AFiles) {
        const QFileInfo Info(File);
        const QString Ext = Info.suffix().toUpper();
        if (Ext == QLatin1String("MDB") || Ext == QLatin1String("ACCDB")) {
            if (!QuarvoConfig || !QuarvoConfig->GetConfigDatabase()->UserDatabases) continue;
            // A ";" would add parameters to the stored connection text.
            if (File.contains(QLatin1Char(';'))) continue;
            const QString Name = QuarvoApplication->Databases()->GetUniqueDatabaseName(Info.completeBaseName());
            UserRegWriteString(QStringLiteral("Database\\") + Name, QString(), QStringLiteral("FireDACConnection"),
                               QStringLiteral("DriverID=MSAcc;Database=%1").arg(Info.absoluteFilePath()));
            LastNode = FDatabases->AddNewDB(
                QuarvoApplication->Databases()->AddDatabase(TQDO_DataBaseType::FDC_DataBase, Name, QString(), true));
        } else if (Ext == QLatin1String("QLO") || Ext == QLatin1String("QGF") || Ext == QLatin1String("QLL")) {
            COMMethodParams = File;
            QOM_LoadGraphicFile();
        }
    }
    if (LastNode) {
        LastNode->TreeViewUI_SelectNode();
        LastNode->TreeViewUI_ExpandNode(false);
    }
}

// ---- shut-down ----

void TQuarvoOM::closeEvent(QCloseEvent* Event) {
    bool CanClose = true;
    GuardedCall([&] { CanClose = FormCloseQuery(); });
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
    FStartUpRegistryBatch.reset();
    // Each value is written on its own, so that one refused write keeps none of the others from the registry. A
    // window whose start failed read no settings and writes none back over the stored ones.
    const auto Write = [](const std::function<void()>& AStep) {
        try {
            AStep();
        } catch (const std::exception& E) {
            qWarning("Writing the window settings failed: %s", E.what());
        }
    };
    Write([] { UserRegWriteInteger(QString(), SystemSection, QStringLiteral("Handle"), 0); });
    if (StartUpFinished) {
        Write([this] { SaveWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), this); });
        Write([this] { UserRegWriteInteger(MainKey, QString(), QStringLiteral("ObjectsWidth"), SavedPNQOMSize); });
    }
    // The open command windows go first, while the nodes, databases, masks and the command manager they show and
    // report to are still there: freed later as children of this window, an editor's last focus change would read
    // a mask that is gone.
    if (FMethodHandler) FMethodHandler->Methods().FreeKeptMethodForms();
    QList<QPointer<TQuarvoMethodForm>> Forms;
    for (TQuarvoMethodForm* Form : findChildren<TQuarvoMethodForm*>()) Forms.append(Form);
    for (const QPointer<TQuarvoMethodForm>& Form : Forms) delete Form.data();
    FreeHelpWindow();
    if (QuarvoHelper == FHelper.get()) QuarvoHelper = nullptr;
    FHelper.reset();
    if (MainFormContainer == PN_MethodActive) MainFormContainer = nullptr;
    if (MethodPlaceHolder == FPlaceHolder) MethodPlaceHolder = nullptr;
    if (QOMDB_DatabasesRoot == FDatabases.get()) QOMDB_DatabasesRoot = nullptr;
    QuarvoUIHandlerHooks().DatabaseOpenEvent = nullptr;
    QuarvoUIHandlerHooks().ProjectOpenEvent = nullptr;
    if (QOMSY_SystemRoot == FSystem.get()) QOMSY_SystemRoot = nullptr;
    // The tree nodes go before the databases they show and the command manager they report to.
    for (TQ_Quarvo* Root : {static_cast<TQ_Quarvo*>(FDatabases.get()), static_cast<TQ_Quarvo*>(FSystem.get())})
        if (Root) Root->TreeViewUI_RemoveClass();
    FDatabases.reset();
    FSystem.reset();
    if (StartUpFinished) Done_WriteRegConfig();
    if (ApplicationMainForm == this) ApplicationMainForm = nullptr;
    QuarvoMethodHandler = nullptr;
    FMethodHandler.reset();
    StartUpFinished = false;
    // A running command log ends with the program, without a file.
    QDO_StopLog(QString());
    FreeSystemLibrary();
    FreeGlobalRoots();
    DoneQuarvoConfig();
}

} // namespace quarvo
