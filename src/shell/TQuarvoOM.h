// The main window of the program: the object manager with its two trees, the command list and the docked command
// area. Its creation builds the run-time skeleton (texts, configuration, global roots, command handler, trees);
// its first activation loads the system library behind the splash window; finish activation queues the start-up
// commands and publishes the window for later starts (System\Handle, holding the process id).
//
// Shut-down writes the placement and the object panel's width, sets Handle back to 0 and frees what the start-up
// created. Errors of the first activation are shown and end the program; under a test an error is kept in
// LastStartError as well.
#pragma once

#include "base/Q3_TC.h"
#include "config/QuarvoCommandLine.h"
#include "platform/Messages.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "shell/Q3BForm.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QToolButton;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSplitter;
class QStackedWidget;
class QSystemTrayIcon;
class QTabWidget;
class QWidget;

namespace quarvo {

class IQuarvoMeasurementEditor;
class IQuarvoObjectDataEditor;
class TQuarvoTreeNode;

class TMethodPlaceHolder;
class TQ3_Method;
class TQ_Quarvo;
class TQOM_Elementar;
class TQOMDB_Databases;
class TQOMSY_System;
class TQuarvoTreeView;
class TQuarvoMethodHandler;
class TRegistryWriteBatch;
class TQ_QuarvoHelper;

// False from the creation of the main window until finish activation has published the window.
inline bool StartUpFinished = false;
// True when the automation server started the program; there are no automation start modes on this platform.
inline bool AutomationStart = false;
// The error code of the automation interface.
inline int AutomationErrorCode = 0;
// The two error texts of the automation interface, set by COM_HandleException.
inline QString AutomationErrorText;
inline QString AutomationErrorDetails;
// The registered message "Quarvo-MQ3" and the other two registered messages and clipboard formats.
inline QEvent::Type MQ3_Message = QEvent::None;
inline QEvent::Type MQG_Message = QEvent::None;
inline QEvent::Type QClassPropertyChange_Message = QEvent::None;
inline QString CFQuarvoGraph;
inline QString CFQuarvoClass;

// The two spell-checker switches of the object data editor (ChildWindows\LOCEDIT, EditOptions): checking in the
// fields, and leaving the word being typed unmarked.
inline bool SpellChecker = false;
inline bool SpellCheckerWord = false;
// Reads the edit option AIdent into ASwitch when it holds 0 or 1; any other stored value, or none, keeps the switch.
void ReadEditOptionSwitch(const QString& AIdent, bool& ASwitch);

// The version the caption shows.
inline constexpr double QuarvoVersion = 10.1;

// The key of the current monitor layout: per screen, in the order Qt lists them, "%d=%dDPI(%s,%d,%d,%d,%d)" with
// its number from 0, its logical dots per inch, "True" for the primary screen, and its geometry; joined by ":".
QString GetMonitorLayoutKey();
// Applies the placement stored under the layout key in the INI text of the registry value (defaults Top 1,
// Left 1, Height 768, Width 1024, WindowState 1) as the window's client area; a corner on no screen becomes (0, 0);
// state 3 maximises the window over the stored normal rectangle. A shown window in its normal state is then moved
// into the work area, frame and title bar included, keeping its size (KeepWindowInsideScreen without shrinking).
void LoadWindowPlacement(const QString& AKey, const QString& ASection, const QString& AValueName, QWidget* AWindow);
// Writes the window's normal rectangle and state into the section of the current layout key, keeping the sections
// of other layouts.
void SaveWindowPlacement(const QString& AKey, const QString& ASection, const QString& AValueName, QWidget* AWindow);

// The last build of the local build list AListFile that places the program file is not completely placed yet: its
// flags are repaired against the files (the list is saved back when that changed them) and the update folder is
// deleted once the build is complete. A list that cannot be read counts as finished and is named in the log; a
// failed save is shown in the error dialog when AShowSaveError is set, else logged.
bool OnlineUpdateUnfinished(const QString& AListFile, bool AShowSaveError);

// Runs AOnClick when the left mouse button is pressed on AWidget: the labels and pictures of the main window that
// act as buttons.
void OnLeftClick(QWidget* AWidget, std::function<void()> AOnClick);

class TQuarvoOM : public QMainWindow {
    Q_OBJECT
public:
    // Init_CreateApplication with the command line (the arguments after the program file).
    explicit TQuarvoOM(const QStringList& AArguments, QWidget* Parent = nullptr);
    ~TQuarvoOM() override;

    void Init_SetControlResources();
    // The start-up queue: posts the first entry as "Quarvo-MQ3" and removes it.
    void SysStart_CheckStartUpMethods();
    // The start action: opens the databases marked to open automatically.
    void TB_StartClick();

    // The automation hooks; there is no automation server on this platform, so they are reached by no caller yet.
    void COM_ServerLastRelease(bool& ShutDown);
    void COM_HandleException(const std::exception& E);

    // The error that ended the first activation, as text; empty when none did.
    QString LastStartError() const { return FLastStartError; }
    bool FinalInitDone() const { return FFinalInitDone; }
    TQOMDB_Databases* DatabaseRoot() const { return FDatabases.get(); }
    TQOMSY_System* SystemRoot() const { return FSystem.get(); }
    TQuarvoTreeView* DatabaseTree() const { return DB_TreeView; }
    TQuarvoTreeView* SystemTree() const { return SY_TreeView; }
    TMethodPlaceHolder* PlaceHolder() const { return FPlaceHolder; }
    // The text that the command message hands to the command it starts (a file name, a database name).
    const QString& MethodParamsText() const { return COMMethodParams; }
    // Another program hands its command-parameter text over here before it posts the code that uses it.
    void SetMethodParamsText(const QString& AText) { COMMethodParams = AText; }

    // Starts a command at the selected node of its tree (the active page's for MTT_Act) through the command handler.
    TQuarvoMethodForm* QOM_StartMethod(TMethodIdent AMethodIdent, int AGlbIndex, const QPoint& APos,
                                       TEW_PosType APosType, const TQ3OnCreateProc& OnCreate,
                                       TQ_Quarvo* MethodParams);
    // The node of the tree's current item (its selected item when none is current); null without either or for an
    // item that carries no node.
    TQOM_Elementar* QOM_GetSelectedNode(const TQuarvoTreeView* ATree) const;
    // Code 21, on the database page only: the create-object command for a database with unique object numbers,
    // else the object query above the selected object creates an object of its type there (which posts code 8).
    void QOM_NewObjectThroughEditor();
    // The screen position of the active tree's current (else selected) node (its text's bottom-right corner).
    QPoint QOM_GetSelNodePos() const;
    // The active tree's selected node; null without one.
    TQOM_Elementar* QOM_GetSelectedNode() const { return QOM_GetSelectedNode(ActiveTree()); }
    // The active tree (the system tree while the system page is shown).
    TQuarvoTreeView* ActiveTree() const;
    // Focuses the active tree, only while the object panel is open.
    void QOM_SetFocus();
    // The centre of the main window, integer halves.
    QPoint GetCenterPos() const;

    // ---- trees (see TQuarvoOMTrees.cpp)
    // The selection may move only when the open command windows allow it (CheckAllowChange with freeing, message).
    void QOM_TreeViewOnChanging(bool& AllowChange);
    // The command list rebuilt and the node handed to the open command windows; a pending right click then opens
    // the tree's popup menu at its point.
    void QOM_TreeViewOnChange(TQuarvoTreeNode* Node);
    // A right click on the selected node opens the tree's popup menu at once; on another node it selects that node
    // (when the windows allow it) and the menu opens once the selection has changed. True when the click was taken.
    bool QOM_TreeViewOnMouseDown(TQuarvoTreeView* ATree, const QPoint& APos);
    // The command list and the active tree's popup menu rebuilt from the selected node's command list; nothing
    // without a selected node.
    void QOM_ShowMethods();
    // Starts the command of the list item's entry at the item's position; nothing without an entry.
    void QOM_MethodListDblClick(QListWidgetItem* Item);
    // The command list, its items in list order, each holding its entry; and the two trees' popup menus.
    QListWidget* MethodList() const { return MethodListView; }
    QMenu* TreePopupMenu(const TQuarvoTreeView* ATree) const;
    // A command-list item or popup item of a command whose window class is not built in this version is disabled
    // and gets MethodNotBuiltText as its hint; the item of a built command stays as it is.
    void QOM_MarkUnbuiltMethod(QListWidgetItem& AItem, TMethodIdent AMethod) const;
    void QOM_MarkUnbuiltMethod(::QAction& AItem, TMethodIdent AMethod) const;
    // A command without window class was started (from the list, a message or "-em"): the status bar shows
    // MethodNotBuiltText for MethodNotBuiltMessageTime milliseconds.
    void QOM_ReportMethodNotBuilt(TMethodIdent AMethod);
    static constexpr int MethodNotBuiltMessageTime = 10000;

    // The page may change only once both trees exist and the open command windows allow it.
    void QOM_MainPageChanging(bool& AllowChange);
    // The graphics window (command 44) opened from the tool buttons; quick view off and on.
    void TB_GraphClick();
    void TB_QVClick();
    // Expands the database root and opens the command at the database tree's selected node, with the hook.
    TQuarvoMethodForm* TB_StartAnTool(TMethodIdent AMethodIdent, const TQ3OnCreateProc& OnCreate);

    // ---- menus
    // The file menu rebuilt: project history, languages, unit systems, help and exit.
    QMenu* QOM_FileMenuPopup();
    QMenu* QOM_InfoMenuPopup();
    QMenu* QOM_HelpMenuPopup();
    // Opens the project of the history entry at that position (from 1) and expands its objects and
    // measuring-points nodes; text 2354 or 2356 under 2355 when its database or project is missing.
    void FileMenuHistClick(int APosition);
    // The language of that Windows language number becomes the interface language; every text is exchanged.
    void FileMenuLanguageClick(int AWindowsLanguage);
    // The unit system at that index of the selectable ones becomes current, when the open windows allow it.
    void FileMenuUnitSystemClick(int AIndex);
    // Starts or stops the command log (shows the log when it stops).
    void InfoMenuLogClick();

    // ---- the docked command area: active-command bar, panels and keys (see TQuarvoOMBar.cpp)
    // Rebuilds the bar: one frame, one icon button and one close button for each open docked command window, in
    // the order of the open windows; the close-all button is enabled only with a docked window.
    void QOM_RefreshActiveMethodList();
    // Of the bar's frames only the one of that command stays visible.
    void QOM_HighlightActiveMethod(TMethodIdent AMethod);
    // The bar's icon button of that command; null when the bar has none.
    QAbstractButton* QOM_FindMethodButton(TMethodIdent AMethod) const;
    // A close button (negative tag) posts code 48 with the command; an icon button brings its hidden window to
    // the front, switching the tree page first when its command belongs to the other tree and the page change is
    // allowed (nothing when it is refused).
    void QOM_ActiveMethodClick(QAbstractButton* AButton);
    // Clicks the icon of the next (or previous) open window after the visible docked one, wrapping; nothing
    // without a visible docked window among several.
    void QOM_ShowF8ActiveMethod(bool Previous);
    // A strip scrolled out to the left returns to 0; the scroll buttons show and enable as the strip demands.
    void QOM_CheckIconScoller();
    void PNMethodScrollResize();
    // The strip moves 75 pixels left or right.
    void BTMethLeftClick();
    void BTMethRightClick();
    // Tries to close every command window; the command list and the bar are rebuilt in every case.
    void BT_CloseAllMethodsClick();
    // The object panel and the command-list panel collapse to their 23-pixel strips and open again.
    void QOM_HideQOM();
    void QOM_ShowQOM();
    void QOM_HideMethodList();
    void QOM_ShowMethodList();
    // Both panels collapse (QOM_CloseMode false) or open (QOM_CloseMode true).
    void QOM_HideFull();
    void QOM_ShowFull();
    // The maximise button is enabled while a panel is open, the minimise button while a strip shows.
    void QOM_MinMaxMethodWindowState();
    // The main window's key preview: F8, F9, Alt+I and Alt+S are handled and consumed; another key is first
    // offered to the docked form, then F1 opens the help (Alt+F1 toggles the help window). True when consumed.
    bool FormKeyDown(QKeyEvent* Event);
    // A typed character and a released key of the window go to the command manager, which hands them to the docked
    // form. True when that form took the key.
    bool FormKeyPress(QKeyEvent* Event);
    bool FormKeyUp(QKeyEvent* Event);
    bool CloseMode() const { return QOM_CloseMode; }
    bool ObjectPanelOpen() const;
    bool MethodListOpen() const;

    // ---- shut-down
    // Asks the open command windows; a refusing one is brought to the front and the program stays open.
    bool FormCloseQuery();
    // Writes the project history, the graphic history and the layout types back; errors are discarded.
    void Done_WriteRegConfig();

    // Files dropped on the window, one after the other: Access database files (".MDB", ".ACCDB") are added as user
    // databases when the configuration allows them and their name holds no ";"; graphic files (".QLO", ".QGF",
    // ".QLL") are loaded as code 16 does; other files are ignored.
    void QOM_CheckDragDropFromExplorer(const QStringList& AFiles);

signals:
    // The first activation failed; the program ends with a non-zero status.
    void StartFailed();

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // The wheel goes to the command window shown in the docked area (HandleMouseWheelDown/Up).
    void wheelEvent(QWheelEvent* Event) override;

private:
    void Init_CreateApplication(const QStringList& AArguments);
    void Init_QOMDesign();
    void Init_ReadRegConfig();
    void Init_PositionFromRegistry();
    // Gives the object panel its stored width (ObjectsWidth) in the shown splitter.
    void ApplyObjectsWidth();
    void Init_FirstActivate(bool VisibleForm);
    void Init_FinishActivate();
    // Binds the 22 callbacks of the user-interface bridge to the shell's handler.
    void Init_UIEvents();
    void FormActivate();
    void FormDestroy();
    void HandleCommandMessage(QuarvoMessageEvent& Message);
    // The open window of command 41 as the object data editor; none while it is closed.
    IQuarvoObjectDataEditor* OpenObjectDataEditor() const;
    // The open window of command 109 when it is the measurement editor; none otherwise.
    IQuarvoMeasurementEditor* OpenMeasurementEditor() const;
    // The creation hook of code 43: the editor works on the start parameters of the pending command-parameter text.
    void QOM_OnStartMesEditParam(TQuarvoMethodForm* AForm);
    // The creation hook of code 45: the automatic measurement import takes the pending command-parameter text.
    void QOM_OnStartMesImport(TQuarvoMethodForm* AForm);
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void QOM_MainPageChange();
    void QOM_StartMethodEntry(const TQ3_Method& AMethod, const QPoint& APos);
    void QOM_MethodPopupClick(const TQ3_Method* AMethod);
    void Init_TreeEvents(TQuarvoTreeView* ATree);
    // The two strips of the collapsed panels, empty and hidden, inserted beside the panels they stand for.
    void Init_PanelStrips();
    // The bar above the docked area (added to ATopRow after LBActMeth), the buttons and pictures of the two strips
    // of the collapsed panels and the edge of the docked area.
    void Init_ActiveMethodBar(QWidget* AActiveArea, QHBoxLayout* ATopRow);
    // Moves the icon strip by that many pixels with the strip-scroll effect set to that direction.
    void QOM_ScrollIcons(int ADelta);
    void QOM_LoadGraphicFile();
    // Codes 11 and 12: the graphics window (opened without the quick view when it is not open) starts the
    // cross-section, or with SitePlan the site plan, of its active page.
    void QOM_StartGraphicSection(bool SitePlan);
    void BringApplicationToFront();
    void Init_RebuildMethodClasses();

    bool FirstActivate = true;
    bool StartAsTray = false;
    int MethIconLeft = 0;
    int StartUpMethodsCount = 0;
    bool QOM_CloseMode = true;
    QUARVO_StartInfo CurrentStartInfo;
    int SavedPNMethodSize = 0;
    int SavedPNQOMSize = 0;
    QSystemTrayIcon* QuarvoTrayIcon = nullptr;
    bool FInTreeViewOnExpanding = false;
    bool FInPageChange = false;
    int FLastPageIndex = 0;
    bool FVisibleForm = false;
    bool FFinalInitDone = false;
    bool FDestroyed = false;
    // The object panel's stored width, and whether it waits for the window to show.
    int FObjectsWidth = 0;
    bool FObjectsWidthPending = false;
    QString COMMethodParams;
    QString FLastStartError;

    // Open from the first activation until the handle is published.
    std::unique_ptr<TRegistryWriteBatch> FStartUpRegistryBatch;
    std::unique_ptr<TQ_QuarvoHelper> FHelper;
    std::unique_ptr<TQuarvoMethodHandler> FMethodHandler;
    std::unique_ptr<TQOMDB_Databases> FDatabases;
    std::unique_ptr<TQOMSY_System> FSystem;
    QSplitter* FSplitter = nullptr;
    QWidget* PN_QOM = nullptr;
    QWidget* PN_MethodList = nullptr;
    QTabWidget* PageControl = nullptr;
    TQuarvoTreeView* DB_TreeView = nullptr;
    TQuarvoTreeView* SY_TreeView = nullptr;
    QListWidget* MethodListView = nullptr;
    QStackedWidget* PN_MethodActive = nullptr;
    TMethodPlaceHolder* FPlaceHolder = nullptr;
    QLabel* HLbObj = nullptr;
    QLabel* HLbFile = nullptr;
    QToolButton* BT_Filemenu = nullptr;
    QLabel* HLbMeth = nullptr;
    QLabel* LBActMeth = nullptr;
    QWidget* PN_QOM_Left = nullptr;
    QWidget* PN_ML_Left = nullptr;
    QWidget* PN_MethodActiveLeft = nullptr;
    QWidget* PNMethodScrollBound = nullptr;
    QWidget* MethodIconPanel = nullptr;
    QAbstractButton* BTMethLeft = nullptr;
    QAbstractButton* BTMethRight = nullptr;
    QAbstractButton* BT_CloseAllMethods = nullptr;
    QAbstractButton* BT_MaximizeMethodWindow = nullptr;
    QAbstractButton* BT_MinimizeMethodWindow = nullptr;
    QMenu* DB_PopupMenu = nullptr;
    QMenu* SY_PopupMenu = nullptr;
    QMenu* FilePopup = nullptr;
    QMenu* InfoPopup = nullptr;
    QMenu* HelpPopup = nullptr;
    QWidget* ToolPanel = nullptr;
    QWidget* TB_Graph = nullptr;
    QWidget* TB_QV = nullptr;
};

} // namespace quarvo
