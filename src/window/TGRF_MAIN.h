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

#include <QPointer>

#include <functional>
#include <memory>

class QIODevice;
class QSplitter;
class QStatusBar;
class QTabWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_QQResult;
class TGRF_Page;
class TGRF_Pages;
class TQGPaintForm;
class TQuarvoCaptionPanel;
class TQuarvoPanel;
class TQuarvoToolDlg;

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
    // 149 in the quick view, else 33 (the property panel has no frame yet).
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
    // True when a page shows the document afterwards; ADCLoadDocumentSurface gives the Part's surface result.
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
    // The Part's result of ADCLoadDocument: the surface that shows the document, nil when a page already showed it
    // or its database is not open.
    TQGPaintForm* ADCLoadDocumentSurface(TQ_Quarvo* ADocument, TQ_Quarvo* AExtraData);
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
    void BeforePropsElementDelete();
    void QuickView_On();
    void QuickView_SwitchMode();
    bool QuickView_Visible() const { return false; }
    void QuickView_ShowFullGraphic();
    void QuickView_HideFullGraphic();
    void CallLayoutListManager();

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
    // Runs AWork with the property connection stopped; afterwards, also on failure, the controls are refreshed,
    // the connection is restarted and main-window code 6 is posted.
    void WithPropsStopped(const std::function<void()>& AWork);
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
    QPointer<TQuarvoToolDlg> Tool_CrossSectionObjects;
    QPointer<TQuarvoToolDlg> Tool_CrossSectionLine;
    QPointer<TQuarvoToolDlg> Tool_SitePlanObjects;
    // The objects of the selected node that the layout-list pages show in their first frames.
    std::unique_ptr<TQClass_QQResult> FNodeObjects;
    QList<TGRF_Page*> FCloseAfterWork;
    bool FDestroyAfterWork = false;
    bool FInPageRemoval = false;
};

} // namespace quarvo
