// The graphics window (command 44): a docked command window with one page per open graphic document, layout or
// layout list, each page a tab with its own drawing surface. It opens files (from the open dialog, the history, the
// main window's hand-over and the start file), archived documents and new pages; it keeps the last ten files in
// the configuration's graphic history; it never has zero pages; it asks before a page with unsaved changes closes;
// and it follows the object-manager tree.
//
// Failure behaviour: a file that cannot be read removes the page made for it and the loader's error passes on;
// problems a loader collected without failing are raised as one EQuarvoError only when the caller asks for it
// (ShowLoadExeception) and after archive documents. A page with a load running is never freed: closing it, or
// closing the window, waits until the load has ended and then runs. Registry values that cannot be read give
// their defaults. Every operation runs on the user-interface thread.
#pragma once

#include "config/TADCAliasNames.h"
#include "shell/IQuarvoGraphicsWindow.h"
#include "shell/Q3BForm.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace quarvo {

class TQClass_Database;
class TQClass_Graphic;
class TQClass_QQResult;
class TGRF_Page;
class TGRF_Pages;
class TQGPaintForm;
class TQuarvoCaptionPanel;
class TQuarvoPanel;
class TQuarvoToolDlg;
// property panel and palette
class TQuarvoFrameHandler;
class TQuarvoLabel;
class TQuarvoScrollBox;
class TQuarvoTreeView;
class TTool_Palette;
class TQClass_QVLayout;
class TQV_ThumbView;
class TGraphMPlay;

// The options of the graphic editor that the Options menu toggles for every page: snapping (on at start) and the
// points of every polygon shown.
inline bool GraphicEditorSnap = true;
inline bool GraphicEditorShowPolyPoints = false;
// The editor option that puts the property panel at the right edge of the graphics window (off: the left edge).
inline bool GraphicEditorPropsRight = false;

// The registry key of the window's settings below the per-user key.
inline const QString GRFMainRegKey = QStringLiteral("ChildWindows\\GRFMAIN");

// The kind of tab icon of a page (PageCtGetImageIndex): archive pages stored in the database or not, each as layout
// list or other document, and file pages as layout list, layout or graphic.
enum class TGRFPageIconKind : quint8 {
    pik_DBLayoutList,
    pik_DBDocument,
    pik_LinkLayoutList,
    pik_LinkDocument,
    pik_FileLayoutList,
    pik_FileLayout,
    pik_FileGraphic,
};

class TGRF_MAIN : public TQuarvoMethodForm, public IQuarvoGraphicsWindow {
    Q_OBJECT
public:
    explicit TGRF_MAIN(QWidget* AOwner = nullptr);
    ~TGRF_MAIN() override;

    // ---- the command-window protocol ----
    void CreateHintsAndTags() override;
    void SetControlText() override;
    // 149 in the quick view, else the property frame's help id while the panel is shown, else 33.
    int GetHelpID() override;
    void LanguageChanged() override;
    void SetControlStatus() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    // AcceptsNode: IsGraphicNode of the node.
    bool PrepareNode() override;
    // ShowNodeData: HandleNodeChange.
    void DisplayNode() override;
    void InitAfterShow() override;
    // TryRemoveAllPages; false while a page has a load running (the window closes when it has ended).
    bool CanDestroyMethod() override;
    void HandleObjDataChange(quint8 SenderType) override;
    bool ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) override;
    bool ADCCanDatabaseClose(const QString& ADatabaseName) override;
    void ADCProjectDelete(const QString& ADatabaseName, const QString& AProjectID) override;
    // True when a page shows the document afterwards; ADCLoadDocumentSurface also gives the surface.
    bool ADCLoadDocument(TQ_Quarvo* ADocument, TQ_Quarvo* AExtraData) override;
    void DatabaseOpenEvent(const QString& ADatabaseName) override;
    void QOMEvent_RemoveObject() override;

    // ---- IQuarvoGraphicsWindow ----
    void SetStartWithQV(bool Value) override { StartWithQV = Value; }
    void SetLoadOnStartFile(const QString& AFileName) override { LoadOnStartFile = AFileName; }
    void QuickView_Off(bool WorkWithLayout) override;
    void LoadFile(const QString& AFileName, bool UseActPage, bool InsertPage, bool ShowLoadExeception) override;
    void COM_OpenGraphicFile(TExtMemIniFile& Params) override;

    // ---- pages ----
    TGRF_Pages& GRFPages() const { return *FGRFPages; }
    QTabWidget* PageCt() const { return FPageCt; }
    // The page of the active tab; nil when no tab is active or the tab lies beyond the page list.
    TGRF_Page* GetActGRFPage() const;
    int ActivePageIndex() const;
    // A new page after the active one (InsertPage) or at the end, active, its surface bound to this window.
    void DoFileNew(bool InsertPage);
    // The open dialog with the four filters of the graphic files; the chosen file through LoadFile.
    void DoFileOpen();
    // Closes the active page: the section finish question, the save question for unsaved changes (Cancel keeps the
    // page), then the page goes; the window keeps at least one page.
    void DoFileClose();
    // Saves the page's document: to its own file, a never-saved one through the save dialog. False when the user
    // cancelled the dialog; what the writer raises passes on.
    bool DoFileSave(TGRF_Page& APage);
    // Opens history entry AEntry (1 to 10) when the history holds that many entries.
    void LoadFileFromHistory(int AEntry);
    // Removes the page at the index without a question; the only page is replaced by a new empty one first.
    void RemoveGraphicPage(int Index);
    void RemoveActGraphicPage();
    // Asks every page from the last to the first and removes all but the first; false when a question was
    // cancelled (the remaining pages stay).
    bool TryRemoveAllPages();
    // One tab forwards or back (GoBack) with wrap-around; false when that is the same tab.
    bool WechsleGRFPage(bool GoBack);
    TGRFPageIconKind PageCtGetImageIndex(const TGRF_Page& APage) const;

    // ---- close questions ----
    bool PageNeedsCloseCheck(TGRF_Page& APage) const;
    bool SectionFinishQuery(TGRF_Page& APage);
    // SectionFinishQuery, then for unsaved changes the question 3570 captioned with the page's short name: Yes
    // saves (DoFileSave), No discards, Cancel answers false.
    bool CanClosePageQuery(TGRF_Page& APage);

    // ---- archive ----
    // ADCLoadDocument with its surface: the one that shows the document, nil when a page already showed it or its
    // database is not open. A graphic document passed as AExtraData is owned by the window from the call on: the
    // surface takes it as the page's document, and it is freed when no page takes it.
    TQGPaintForm* ADCLoadDocumentSurface(TQ_Quarvo* ADocument, std::unique_ptr<TQClass_Graphic> AInstance);
    TGRFADCAddType ADCGetGRFDocType() const;
    // Fills the request to store the active page's document in the archive of the database when the database takes
    // documents of its type ("QLO" for layouts, "QGF" otherwise). True when graphic data was filled; false without
    // a page and for a page the archive cannot take.
    bool ADCCanAddGrafik(const TQClass_Database& ADatabase, TADCAddGraphic& GrafikData);
    // The index of the archive page of that document (database name without case, document id), else -1.
    int FindADCPage(const QString& ADatabaseName, int ADocumentID) const;

    // ---- the tree ----
    // An object, measuring-point, object-query, measuring-point-query, project or database node.
    static bool IsGraphicNode(const TQOM_Elementar* ANode);
    void HandleNodeChange();

    // ---- what other parts of the window complete ----
    void ResetDrawTool();
    void StopPropsElementConnection();
    void StartPropsElementConnection();
    // The work with the property connection stopped; started again afterwards, also on failure.
    void WithPropsConnectionStopped(const std::function<void()>& AWork);
    void BeforePropsElementDelete();
    void QuickView_On() override;
    void QuickView_SwitchMode();
    bool QuickView_Visible() const;
    void QuickView_ShowFullGraphic();
    void QuickView_HideFullGraphic();

    // ---- commands, menus, tool bars, keys and wheel (TGRF_MAINCommands.cpp) ----
    // Every menu item and tool button holds its command number in the property "Tag"; ExecuteToolButtonClick
    // dispatches on it, so a menu item and a button with the same number run the same command. Each command works
    // on the active page and does nothing without one; it tests its enabling again when it runs. A command whose
    // operation is not part of the program yet answers false in its enabling, or raises an EQuarvoError naming it.
    void ExecuteToolButtonClick(QObject* Sender);
    // Runs command ATag as its menu item does (the drawing tools as their buttons).
    void ExecuteCommand(int ATag);
    // 1 when the command may run now, else 0; 0 for every command without an active page.
    int GetControlStatus(int ATag) override;
    // The enabled state of a menu entry when its menu drops down (false without an active page).
    bool MenuItemEnabled(int ATag);
    void SetPointerButton();
    void SetSectionToolButton();
    void SetPanToolButton();
    // Group 1: the ten simple tools without the section tool; 2: the fourteen complex tools; 3: zoom and pan.
    void ReleaseToolButtons(int AGroup);
    // Saves the page's document under a name chosen in the save dialog (filter by the page's kind). False when the
    // user cancelled.
    bool DoFileSaveAs(TGRF_Page& APage);
    // The key table of the window; true when it consumed the key.
    bool KeyDown(QKeyEvent* Event);
    bool FormKeyDown(QKeyEvent* Event) override;
    bool FormKeyUp(QKeyEvent* Event) override;
    void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    // The one wheel handler: MousePos in screen coordinates; true when the wheel was handled.
    bool MouseWheel(TMouseWheelDirection ADirection, Qt::KeyboardModifiers Shift, const QPoint& MousePos,
                    Qt::MouseButtons Buttons);
    // The menu item or tool button with the command number; nil when there is none.
    ::QAction* CommandAction(int ATag) const;
    QToolButton* ToolButton(int ATag) const;
    // The six menus in menu-bar order and their buttons.
    const QList<QMenu*>& Menus() const { return FMenus; }
    const QList<QToolButton*>& MenuBarButtons() const { return FMenuBarButtons; }
    // Drops the File menu down from the active tab (FilePopupFromTab) or from its menu-bar button.
    void PopupFileMenu(bool FromTab, const QPoint& GlobalPos);

    // ---- window messages and status bar (TGRF_MAINMessages.cpp) ----
    // "Quarvo-MQG" (code, argument) from the surfaces and documents; nothing without an active page whose surface
    // holds a document, nor for codes without action.
    void HandleGraphicMessage(WPARAM ACode, LPARAM AArgument);
    // "Quarvo-QClassPropertyChange" from the property frames; a message arriving while one is handled is dropped.
    void HandlePropChangeMessage(WPARAM ACode, LPARAM AArgument);
    // Draws the status panel's text up to its first tab on the first line and the rest one text height lower;
    // panel 0 centred, the others from the left edge.
    void MethodStatusBarDrawPanel(QPainter& ACanvas, int APanel, const QRect& ARect) const;
    QString StatusPanelText(int APanel) const;
    void SetStatusPanelText(int APanel, const QString& AText);
    // Posts code 3 to the window: argument 0 when panel 0's text has no tab, else 1.
    void RefreshStatusCoords();
    QStatusBar* StatusBar() const { return MethodStatusBar; }
    QString CaptionText() const;

    // ---- layout lists, layout collections, cross-sections and site plans (TGRF_MAINLayoutLists.cpp) ----
    // The page's surface shows layout NewLayoutNumb of its list, with the selected node's objects when
    // AssignQOMData is set; the property connection is stopped meanwhile. True.
    bool SetNewLayoutListLayout(TGRF_Page& APage, int NewLayoutNumb, bool AssignQOMData);
    // Command 220: the layout selection at the upper left corner of TB_SelectLayout.
    void DoSelectLayout(TGRF_Page& APage);
    // Commands 221 (Wie false) and 222: the report layout before or after the shown one.
    void DoReportLayout(TGRF_Page& APage, bool Wie);
    // Command 232: the list's configuration; the layout shown before comes back, also on failure.
    void DoEditQllConfig(TGRF_Page& APage);
    // Command 233: the list written as a layout collection (.QLC) with one reference per layout.
    void DoEditQLLConvert(TGRF_Page& APage);
    // Commands 234 and 235: edit a chosen collection, or write a new empty one and edit it.
    void DoEditQLC();
    void DoNewQLC();
    // The collection of the file in the properties dialog; on OK written back to the same file.
    void EditQLC(const QString& AFileName);
    // Commands 908 and 909 (CallFromQOM false), main-window codes 11 and 12 (true).
    void DoGeoProfil(bool CallFromQOM) override;
    void DoLageplan(bool CallFromQOM) override;
    // Both: the quick view off, a new page after a layout-list page, the section or site plan of the active
    // document started (only selected while its work runs); with CallFromQOM code 35 or 37 to this window.
    void StartSectionWork(bool SitePlan, bool CallFromQOM);
    // Releasing the section tool's button and window message code 23: the surface ends the section tool.
    void DoSectionToolEnd();
    // Command 910: the attribute structure of the active document.
    void DoAttribute();
    // The tool dialogs follow the object selected in the property tree.
    void CrossSection_HandleTVChange(TQ_Quarvo* ASelected);
    void SitePlan_HandleTVChange(TQ_Quarvo* ASelected);
    // True in the quick view; false when the active document's own section holds objects or is in work.
    bool CrossSection_CanShowMethod() override;
    // ---- property panel and palette tool (TGRF_MAINProps.cpp) ----
    // The panel shows the settings tree of the active page's selected element, of its multi-selection or of the
    // document; it follows the selection while it is visible and the connection is not stopped. Nothing here raises
    // for a missing page, panel or palette: the calls then do nothing.
    bool Props_PageActive() const;
    void Props_Show();
    void Props_Close();
    void Props_SwitchVisible();
    // Reads CompactPropertyView, PropertyTreeViewHeight and PropertyTreeViewWidth of section "Graphic"; a stored
    // size outside its bounds keeps the designed one.
    void Props_PreparePanel();
    void Props_WriteRegEntries();
    // The panel at the configured side (GraphicEditorPropsRight) with the splitter beside it.
    void PROP_SetPanelPos();
    void CheckPropsElement();
    void ClosePropsElementConnection();
    void BeforePropsElementDataChange();
    // The frame handler refreshes the frame's data with the action number while it shows an object.
    void RefreshPropsData(int AAction);
    void RefreshPropsTree();
    bool PropsEditFieldActive() const;
    // The property frames' codes 100 to 102 outside the quick view: the surface handles the change.
    void Props_HandlePropChange(WPARAM ACode, LPARAM AArgument);
    // The header's Home and Up buttons.
    void PropsGoHome();
    void PropsGoUp();
    // Commands 1007 (the page parameters) and 210 (the drawing layers) selected in the shown panel.
    void DoFilePage();
    void DoSelectLayer();
    // Command 230: toggles the palette tool.
    void DoPalette();
    void ShowPalette();
    // Writes PalVisible (whether the tool was visible) and frees the tool.
    void ClosePalette();
    // Main-window code 22 from the palette tool: 1 it closed itself, 2 apply its choice to the selection.
    void MsgFromPalette(WPARAM AWParam, LPARAM ALParam) override;
    void SubFormsShow() override;
    void SubFormsHide() override;
    // Main-window code 36: the active document switches its default sign table.
    void ChangeQUARDEFSign() override;
    TQuarvoFrameHandler* GraphicFrameHandler() const { return FGraphicFrameHandler.get(); }
    // The three tool windows; none for a tool whose folder did not register its factory.
    TQuarvoToolDlg* CrossSectionObjectsTool() const { return Tool_CrossSectionObjects; }
    TQuarvoToolDlg* CrossSectionLineTool() const { return Tool_CrossSectionLine; }
    TQuarvoToolDlg* SitePlanObjectsTool() const { return Tool_SitePlanObjects; }
    TTool_Palette* ToolPalette() const;
    QSplitter* PropsSplitter() const { return PropsHorSplitter; }
    TQuarvoPanel* PropertiesPanel() const { return PNProperties; }
    // ---- media player (TGRF_MAINMessages.cpp) ----
    // The one media player of the window: the previous one is freed; the new one is owned by the window.
    TGraphMPlay* NewGraphMPlay();
    // Frees the media player (code 18, when it closed); nothing without one.
    void GraphMPlayFree();
    TGraphMPlay* GraphMPlay() const;
    // ---- quick view (TGRF_MAINQuickView.cpp) ----
    // Switches the quick view off without keeping the layout (before a file from outside or a section starts).
    void QuickView_DetailViewNeeded();
    // Shows or hides the property panel (code 914).
    void QuickView_ToogleFullScreen();
    // The property tree's selection: a layout is shown on the page with the node's objects, a folder or the root
    // shows its thumbnails.
    void QuickView_HandleTVChange(TGRF_Page& APage, TQ_Quarvo* ASelected);
    // The object-manager node changed (nothing outside the quick view); more than 100 objects are taken only after
    // the question 5816.
    void QuickView_HandleQOMChange(TGRF_Page* APage, TQOM_Elementar* ANode, bool NewAssignFromQOM, bool RefreshFrame);
    // Up to 100 objects without a question; more only when the user confirms 5816 with Yes.
    static bool QuickView_ConfirmObjectCount(int ACount);
    // A property-frame action (280 to 289, 372, any other through the surface's DoQPropChange).
    void QuickView_HandlePropChange(TGRF_Page& APage, int AAction, TQ_Quarvo* ASelected = nullptr,
                                    TQ_Quarvo* ASender = nullptr);
    void QuickView_HandlePropMessage(WPARAM ACode, LPARAM AArgument);
    void QuickView_AssignQOMObjects(TGRF_Page& APage);
    // F5 and code 918: from the first object, and marked as calculated by hand.
    void QuickView_Calculate();
    void QuickView_CheckCalculate();
    // Window message 33: the page's first object is (APage - 1) x SingleFrameCount.
    void QuickView_PageNumber(int APage);
    void QuickView_Print();
    void QuickView_ExecutePrint();
    void QuickView_PrintLayout();
    void QuickView_PrintLayoutFolder();
    // False (with message 3571 or 3250 under the caption's text) for a layout of a system layout list or a
    // write-protected layout, and without a shown layout.
    bool QuickView_CheckQVWorking(quint16 ACaption);
    void QuickView_QVWork();
    void QuickView_QVMakeThumb();
    void QuickView_QVConfig();
    void QuickView_ThumbsDblClick(int Index);
    void QuickView_COMLayoutNeeded(const QString& AParameters) override;
    void QuickView_ExecuteCommand(int ATag);
    // The quick-view tool bar's action with the command number, and its button on the bar; none.
    ::QAction* QVToolAction(int ATag) const;
    QToolButton* QVToolButton(int ATag) const;
    // The layout the active page shows in the quick view; none.
    TQClass_QVLayout* CurrentQVLayout() const;
    TQV_ThumbView* ThumbView() const { return QVThumbView; }
    QLabel* QVToolsLabel() const { return PNQVToolsLB; }
    QWidget* QVToolsBar() const { return ControlBar_QVGrfTools; }
    QWidget* QVHistoryPanel() const { return HistoryPanel; }

    // ---- state ----
    bool PropConnectionStopped = false;
    bool PropChangeInWork = false;
    bool FilePopupFromTab = false;
    bool StartWithQV = true;
    QString LoadOnStartFile;

protected:
    bool event(QEvent* Event) override;

private:
    void BuildControls();
    // Commands: the menus, tool bars and their captions (TGRF_MAINCommands.cpp).
    void BuildCommandControls();
    void BuildStatusPanels();
    void UpdateMenu(QMenu* AMenu);
    void UpdateFileMenu();
    void ToolButtonClicked(QToolButton* AButton);
    void SetToolButtonDown(int ATag, TQL_OType ATool);
    void ApplyEditorOptions();
    bool IsSystemQLL() const;
    // Runs AWork with the property connection stopped; afterwards, also on failure, the controls are refreshed,
    // the connection is restarted and main-window code 6 is posted.
    void WithPropsStopped(const std::function<void()>& AWork);
    // Every page that is no layout-list page and whose document holds frames joined to the node's object updates
    // them from the node, its property connection closed meanwhile.
    void UpdateJoinedObjects(TQOM_Elementar& ANode);
    void PostShowMethods();
    // ---- layout-list pages ----
    // The page at the index becomes a layout-list page read from S, or from the file without a stream, showing
    // the layout with list id LayoutNr; the page. The surface's error passes on, the page keeps its document.
    TGRF_Page* InitLayoutListPage(int Index, const QString& LLFileName, QIODevice* S, int LayoutNr);
    // Every layout-list page takes the objects of the node into its first frame (none: taken out).
    void SetNodeObjectsToLayoutListPages(TQOM_Elementar* ANode);
    // HandleNodeChange for that node (none while the selected node goes).
    void HandleNodeChange(TQOM_Elementar* ANode);
    void LoadIntoActivePage(const QString& AFileName);
    void AddFileToHistory(const QString& AFileName);
    void PageCtChanging();
    void PageCtChange();
    // Removes the page unless a load runs in it; then it goes when the load has ended.
    void RemovePageWhenIdle(TGRF_Page* APage);
    void EndPageWork(TGRF_Page* APage);
    bool AnyPageInWork() const;
    // DoFileClose for that page: the section finish question, the save question, then the page goes. A page
    // with a load running waits for it.
    void ClosePage(TGRF_Page* APage);
    // The save question of a page with unsaved changes (see CanClosePageQuery).
    bool PageCloseQuestion(TGRF_Page& APage);

    std::unique_ptr<TGRF_Pages> FGRFPages;
    TQuarvoPanel* MasterTopPanel = nullptr;
    TQuarvoCaptionPanel* CaptionPanel = nullptr;
    QWidget* Controlbar_DockTop = nullptr;
    QWidget* Controlbar_Left = nullptr;
    TQuarvoPanel* PNProperties = nullptr;
    QSplitter* PropsHorSplitter = nullptr;
    QWidget* PNGraphicSide = nullptr;
    QTabWidget* FPageCt = nullptr;
    QStatusBar* MethodStatusBar = nullptr;
    QStringList FStatusTexts = QStringList(5);
    QList<QToolButton*> FMenuBarButtons;
    QList<QMenu*> FMenus;
    QMenu* PUFile = nullptr;
    QMenu* PUTools = nullptr;
    QList<::QAction*> FMenuActions;
    QList<QToolButton*> FToolButtons;
    // The tool buttons by their command number (the first of a number), made with them: the window's status asks
    // for dozens of buttons at every node change.
    QHash<int, QToolButton*> FToolButtonByTag;
    QList<QToolBar*> FToolBars;
    QList<::QAction*> FHistoryActions;
    ::QAction* FSepLayoutList = nullptr;
    ::QAction* FSepWinClose = nullptr;
    ::QAction* FSepHistory = nullptr;
    QPointer<TQuarvoToolDlg> Tool_CrossSectionObjects;
    QPointer<TQuarvoToolDlg> Tool_CrossSectionLine;
    QPointer<TQuarvoToolDlg> Tool_SitePlanObjects;
    // The tools already shown once (the first show centres them).
    QSet<const TQuarvoToolDlg*> FToolsShownOnce;
    using TToolBindHook = std::function<bool(TQuarvoToolDlg& ATool, TQ_Quarvo* AObject)>;
    bool ToolFollowsTree(TQuarvoToolDlg* ATool, const TToolBindHook& ABind, TQ_Quarvo* ASelected);
    // Window message codes 35 and 37: the objects tool takes the main section (site plan) and the started node.
    void ObjectsToolTakesStartNode(bool SitePlan);
    // The objects of the selected node that the layout-list pages show in their first frames.
    std::unique_ptr<TQClass_QQResult> FNodeObjects;
    QList<TGRF_Page*> FCloseAfterWork;
    bool FDestroyAfterWork = false;
    bool FInPageRemoval = false;
    // A page's tab takes AText only when it differs: the tab widget repaints itself whole at every new text.
    void SetPageTabText(int AIndex, const QString& AText);
    // ---- property panel and palette tool (TGRF_MAINProps.cpp) ----
    void BuildPropsPanel();
    void ConnectPropsObject(TQ_Quarvo* AObject);
    // Commands 1007 and 210: the pointer tool, nothing selected, the panel shown with the document. The document,
    // or nil without one.
    TQClass_Graphic* ShowDocumentInProps();
    void DonePropsPanel();
    void PropsLanguageChanged();
    void PropsHeaderText();
    std::unique_ptr<TQuarvoFrameHandler> FGraphicFrameHandler;
    TQuarvoPanel* PNElementOptionsHeader = nullptr;
    TQuarvoLabel* PNElementOptionsHeaderLB1 = nullptr;
    QToolButton* spd_PropHelp = nullptr;
    QToolButton* spd_PropHome = nullptr;
    QToolButton* spd_PropUp = nullptr;
    QToolButton* spd_PropExpand = nullptr;
    QToolButton* spd_PropCloser = nullptr;
    TQuarvoTreeView* PropsTV = nullptr;
    QSplitter* PropsVerSplitter = nullptr;
    TQuarvoPanel* PropsPanel = nullptr;
    TQuarvoScrollBox* PropsBox = nullptr;
    QPointer<TTool_Palette> Tool_Palette;
    // The designed or stored height of the property tree and width of the panel, applied when the panel shows.
    int FPropsTreeHeight = 0;
    int FPropsPanelWidth = 260;
    // The close request already stored the palette's visibility: a second question before the close keeps it.
    bool FPaletteStoredOnClose = false;
    void ClosePaletteOnDestroy();
    void ApplyPropsSizes();
    // ---- quick view ----
    void BuildQuickViewControls();
    void QuickView_HideQVControls();
    void QuickView_ChangeVisuals();
    void QuickView_SetControlStatus();
    // The history buttons: shown in the quick view while no thumbnails are shown and the link-jump history holds
    // entries, enabled where it can go.
    void QuickView_SetHistoryStatus();
    void QuickView_ShowBar(bool ToolBar, bool BoldHint);
    void QuickView_SelectNode(TQ_Quarvo* AEntry);
    void QuickView_SelectDefaultNode();
    QWidget* PNQVTools = nullptr;
    QLabel* PNQVToolsLB = nullptr;
    QWidget* ControlBar_QVGrfTools = nullptr;
    QToolBar* ToolBar_QVGrfTools = nullptr;
    QWidget* QVThumbsBorder = nullptr;
    TQV_ThumbView* QVThumbView = nullptr;
    QList<::QAction*> FQVToolActions;
    // Lets the pages go of the quick view's layouts when the global tree is replaced.
    int FQVReleaseHandler = 0;
    QWidget* HistoryPanel = nullptr;
    QToolButton* spd_HisPrev = nullptr;
    QToolButton* spd_HisNext = nullptr;
    // Counts the property-tree selections: a selection that waited for its layout is shown only when no other
    // came meanwhile.
    quint64 FQVSelectSerial = 0;
    // The property tree's selection reported by its frames (code 101): an entry that the page shows already (a
    // frame made anew, the tree's own report of a selection made here) is not shown a second time.
    void QuickView_HandleTVMessage(TGRF_Page& APage);
    // The current layout's query result holds an object (button 915).
    bool QuickView_CanPrint() const;
    // The property frame made anew for the entry selected in the tree.
    void QuickView_ReCreatePropertyFrame();
    // Entering the quick view: the panel settings are written and the tree expands nothing by itself; leaving it:
    // the expansion follows CompactPropertyView again.
    void Props_EnterQuickView();
    void Props_LeaveQuickView();
    // ---- media player ----
    QPointer<TGraphMPlay> FGraphMPlay;
};

} // namespace quarvo
