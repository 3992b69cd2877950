// The drawing surface of one page of the graphics window: a scroll area that holds one graphic document and shows
// one page of it. It owns the view (zoom factor, view centre, scroll positions), maps the page's world coordinates
// (tenths of a millimetre, y downwards) onto the pixels of its viewport, paints the document into a back buffer and
// reports every change of its state by posting "Quarvo-MQG" (code, argument) to its message window.
//
// Ownership: the surface owns its document and frees it when it takes another one or is destroyed, except a quick
// layout (the document's IsQuickLayout), which belongs to the quick view and is only forgotten. A layout-list page
// owns its layout list.
//
// Failure behaviour: a failing load frees the half-read document, leaves a new empty document and raises the load
// error to the caller; painting never raises (errors are logged and the paint goes on); every query answers for an
// empty document (zoom 1, page 1 of 1, empty texts) and none raises.
#pragma once

#include "base/Q3_TC.h"
#include "base/Q3_TCGraphics.h"
#include "platform/Messages.h"
#include "platform/Types.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QIODevice;
class QMenu;
class QMouseEvent;
class QPicture;
class QTimer;
class QWheelEvent;

namespace quarvo {

class IQuarvoSection;
class IQuarvoSitePlan;
class TADCAddGraphic;
class TExtMemIniFile;
class TQClass_Database;
class TQClass_DocumentItem;
class TQClass_Graphic;
class TQClass_GraphicElementar;
class TQClass_LayoutList;
class TQClass_LayoutReport;
class TQClass_SectionLayerInfos;
class TQO_LinkJumpHistory;
class TQuarvoDC;
class TStringList;
class TWO_System;
class TQ_Quarvo;

// The codes the surface posts with "Quarvo-MQG" (first parameter; the second is the argument).
namespace paint_form_codes {
constexpr WPARAM ElementsChanged = 2;
constexpr WPARAM ActivePageChanged = 4;
constexpr WPARAM ActiveLayerDisplay = 5;
constexpr WPARAM ViewChanged = 7;
constexpr WPARAM StateChanged = 26;
// Arguments of StateChanged.
constexpr LPARAM ReasonPosition = 1;
constexpr LPARAM ReasonScale = 2;
constexpr LPARAM ReasonPainted = 7;
constexpr LPARAM ReasonSection = 8;
constexpr LPARAM ReasonSitePlan = 9;
} // namespace paint_form_codes

class TQGPaintForm : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Fills its parent, white, both scroll bars always shown with a step of 8 pixels; an empty document at zoom 1
    // with the page centred.
    explicit TQGPaintForm(QWidget* AOwner);
    // Frees the document as CheckFreeGraphic does.
    ~TQGPaintForm() override;

    // ---- construction and binding ----
    // Stores the receiver of the notifications and gives it to the document.
    void SetMsgWinHandle(QObject* AMsgWinHandle);
    // SetMsgWinHandle, ZoomToPage, then the document's selection is cleared.
    void NewPageInit(QObject* AMsgWinHandle);

    // ---- taking a document; each shows the whole page of the new one ----
    // Nothing when the held document already has this file name (the canonical paths after ResolveFileCase,
    // compared exactly). Otherwise a new document is read; only when it is complete is the old one released. A
    // failure leaves a new empty document and raises the error.
    void LoadGraphFromFile(const QString& AFileName);
    // A new document read from the class stream S with the file name AFullFileName; with CheckSwitchDataBase its
    // archive links are pointed at ADCDataBaseName; then it is initialised for calculation. A failure leaves a new
    // empty document and raises the error.
    void LoadGraphFromStream(QIODevice& S, bool CheckSwitchDataBase, const QString& ADCDataBaseName,
                             const QString& AFullFileName);
    // Releases the old document and takes AGraphic (ownership passes).
    void AssignGraphicInstance(std::unique_ptr<TQClass_Graphic> AGraphic, const QString& AFullFileName);
    // Releases the document and takes a new empty one.
    void ResetGraph();
    // Releases the old document and shows ALayout (not owned) without changing the zoom.
    void SetQuickLayout(TQClass_Graphic* ALayout);
    // Frees the document unless it is a quick layout and forgets it; cursor and hint are reset.
    void CheckFreeGraphic();
    // Forgets the document without freeing it: the caller receives it when the surface owned it.
    [[nodiscard]] std::unique_ptr<TQClass_Graphic> GraphToNull();
    // The document's class-stream writer; nothing without a document.
    void StoreGraphToStream(QIODevice& S);

    // ---- the document's properties ----
    bool Graphic_CanEdit() const;
    bool Graphic_HasElements() const;
    bool Graphic_HasReports() const;
    bool Graphic_HasSingleFrames() const;
    bool Graphic_HasMultiFrames() const;
    bool Graphic_HasSectionLine() const;
    bool Graphic_BadGraph() const;
    void SetGraphic_BadGraph(bool Value);
    bool Graphic_IsLayout() const;
    void SetGraphic_IsLayout(bool Value);

    // ---- view ----
    // Every change of the picture goes through these: a plain update() of the viewport only shows the back
    // buffer as it is.
    void FullScreenRedraw();
    // The screen rectangle of InvRect (WorldRectToScreen).
    void RectRedraw();
    // The same for the document's update rectangle Q4_UpdRectNew.
    void GraphicUpdRectNewRedraw();
    // Low 16 bits of MsgParam 0: the document's update rectangle; else the whole area.
    void InvalidateGraphic(LPARAM MsgParam);
    void ZoomToPage();
    void ZoomToElement(TQClass_GraphicElementar* AElement);
    // The world rectangle with a margin of a fifth of its size on each axis.
    void ZoomToRect(const TRect& R);
    // The extent of the elements of the layer that the layer settings chose for zooming, when not empty.
    void ZoomToLayerExtent();
    // The zoom at which W by H page units fill the client area less 8 pixels, within 1..64.
    double ZoomFactorForExtent(int W, int H) const;
    // (X, Y) comes under the client pixel (AnchorX, AnchorY), or the middle of the view for (0, 0).
    void SetZoom(int X, int Y, double Z, int AnchorX, int AnchorY);
    // SetZoom, then the view is added to the page's view history.
    void ZoomToPoint(int X, int Y, double Z, int AnchorX, int AnchorY);
    void GetVisRectWorld(TRect& VisRect) const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // MousePos in global screen coordinates; the world point under the mouse stays under it.
    void MouseWheelZoom(const QPoint& MousePos, TMouseWheelDirection ADirection);
    void Scroll(int DeltaX, int DeltaY);
    bool CanDoViewPrev() const;
    void ViewPrev();
    bool CanDoViewNext() const;
    void ViewNext();
    // The document adapts to a changed page format.
    void SetNewPage();
    bool InPolyEdit() const { return QLObjType == TQL_OType::QLOT_PolyEdit; }

    // ---- view mapping ----
    // The current screen view: the page's world onto its pixel rectangle less the scroll positions.
    std::unique_ptr<TWO_System> CreateScreenWorld() const;
    // The document's UIScreenWorld becomes exactly CreateScreenWorld.
    void UpdateScreenWorld();
    // The page fitted into (4, 4)-(inner client size × Z): pixel lengths at zoom Z.
    std::unique_ptr<TWO_System> CreateZoomWorld(double Z) const;
    // The world rectangle R on the screen, widened by the marker width + 1 (+ 1 more on the right and bottom).
    void WorldRectToScreen(TRect& R) const;
    void SetScrollRanges();
    void SetScrollPositions(int AnchorX, int AnchorY);
    void PaintFormResize();
    int InnerClientWidth() const;
    int InnerClientHeight() const;
    // The whole scroll ranges (scroll bar maximum + client size).
    int HorizontalScrollRange() const;
    int VerticalScrollRange() const;

    // ---- the screen device context for marks drawn directly (inverting mix) ----
    // The device context on the back buffer, mapped by UpdateScreenWorld; the same one while it is open.
    TQuarvoDC* BeginScreenDC();
    // Releases it and repaints what it touched.
    void EndScreenDC();
    TQuarvoDC* ScreenDC() const { return FScreenDC.get(); }
    // The back buffer as the last paint left it (tests and pictures).
    const QImage& BackBuffer() const { return FBackBuffer; }

    // ---- pages of a multi-page document ----
    bool CanDoPageDown() const;
    void PageDown();
    bool CanDoPageUp() const;
    void PageUp();
    // Passed on unchecked: the document turns a page outside its page range into page 1.
    void GotoPage(int APage);
    // " (current: 1 from 3)".
    QString PageCountHint() const;

    // ---- texts for the window ----
    QString GetShortPageName() const;
    QString GetGraphicShortFileName() const;
    QString GetGraphicFullFileName() const;
    QString GetGraphicDescription() const;
    bool IsNewGraphic() const;
    QString GetStatusPanelPosText() const;
    QString GetStatusPanelSizeText() const;
    QString GetStatusPanelFixText() const;

    // ---- others ----
    bool ProcessSPLGraphMessage() const;
    void LanguageChanged();
    void EXCEPTION_ClearStack();
    // Raises one EQuarvoError with every collected line; nothing without lines.
    void EXCEPTION_Show();
    void ADCDataChanged(TQClass_Database* DataBase);
    void COM_OpenGraphicFile(TExtMemIniFile& Params);
    // Fills the archive request with a copy of the document and the date and link flags.
    void GetAddADCGrafData(TADCAddGraphic& GrafikData, const TQClass_DocumentItem* ADCObject);
    // Part of the interface; they do nothing.
    void ExportPoly() {}
    void ExportExcel() {}
    void DoPrintReport(TQ_Quarvo* QOMClass) { (void)QOMClass; }
    void PORTAL_ClientExecuteRequest(const TStringList& RequestParams) { (void)RequestParams; }

    // ---- layout-list pages (TQGPaintFormLayoutList.cpp) ----
    // The page owns its layout list and shows one layout of it; the shown layout belongs to the list and is only
    // forgotten, never freed, when the page shows another one. Every change of the shown layout first takes the
    // object out of the previous layout's first frame. Registry values under GRFMainRegKey, section "LayoutList":
    // "Default" (file of the default list), "Index" (layout last shown from it), "Report" (report last made
    // active). File names are compared as canonical paths (CanonicalGraphicFileName), exactly.
    //
    // Makes the page a layout-list page: a new list read from S when given, else from the file (nothing is read
    // when the page already shows a list of that file). Then the layout with list id LayoutNr, or the first one,
    // is shown with its whole page. A list that cannot be read, or one without layouts (1590), raises and leaves
    // the page as it was.
    void InitLayoutListPage(const QString& FileName, QIODevice* S, int LayoutNr, QObject* AMsgWinHandle);
    bool IsLayoutListPage() const { return GRFLayLst != nullptr; }
    bool IsLayoutListPageWithSingleFrames() const;
    // 0 on an ordinary page.
    int LayoutListLayoutCount() const;
    int ActLayoutNumbofLayoutList() const;
    void SetLayoutListFileName(const QString& AName);
    void SetLayoutListADCName(const QString& AName);
    void SetBadLayoutList(bool Value);
    // Shows the layout with that list id, or the first one; on the default list "Index" := NewLayoutNumb even
    // then. Nothing on an ordinary page.
    void ChangeLayout(int NewLayoutNumb, QObject* AMsgWinHandle);
    // ChangeLayout, the object into the first frame, the document unmodified, its whole page.
    void SetNewLayout(int NewLayoutNumb, TQ_Quarvo* QOMClass);
    // "LAYOUT:name" gives the layout's list id, "REPORT:name" makes the report active and gives its first layout
    // id (prefixes without regard to case); -1 for any other name, an unknown one and on an ordinary page.
    int TrySetLayoutByName(const QString& AName);
    // Shows the layout that the configuration's layout types assign to the object-type descriptor (unless it is shown
    // already) and makes its report active. Nothing when the list holds no layout of that name.
    void SetLayListLayoutByDesc(const QString& LocTypeDesc);
    // Adds a copy of FromWin's document to the list as a layout, described as ReserveName when it has no
    // description of its own; the layout's new list id. Nothing (-1) on an ordinary page.
    int AddToLayoutList(TQGPaintForm* FromWin, const QString& ReserveName);
    // The list's DeleteLayout; when that is the shown layout, the first of the others is shown.
    void DeleteLayoutInLayoutList(int ANumb);
    // The list in the property dialog (800 x 600, panel 400); afterwards the same layout, or the first one, is
    // shown again. BadLayoutList only on OK.
    void ConfigureLayoutList();
    // Saves the list to the file; on the default list "Default" := its file name.
    void StoreLayoutList(const QString& FileName);
    void StoreLayoutListToStream(QIODevice& S);
    bool IsSystemQLL() const;
    bool IsDefaultList() const;
    // True when nothing would be lost: an unmodified document, and on a layout-list page an unmodified list; the
    // system layout list always.
    bool CanClosePage() const;
    // ActReport from the remembered report: its index when it holds the layout; -1 and "Report" emptied when it
    // does not; unchanged when no report has that name. -1 on an ordinary page.
    void CheckIsReport(int LayoutLLID);
    TQClass_LayoutReport* GetActReport() const;
    void CheckEmptyReport();
    bool CanPrintReport() const;
    // The position of the shown layout in the active report moved by one (Wie: forwards), -1 outside the report.
    int GetReportLayoutIdx(bool Wie) const;
    // The layout id at that position, -1 for none.
    int ChangeReportLayout(bool Wie) const;
    // Before the page goes: the object out of the first frame and the list freed; an ordinary page afterwards.
    void BeforeDestroy();
    // The quick-view layout shown on the page becomes an editable document.
    void StartQVWork(TQ_Quarvo* PQVLAYOUT, TQ_Quarvo* QOMClass);
    // The object into the document's first frames (none takes it out) under the busy window 1494.
    void SetObjectToFirstFrame(TQ_Quarvo* QOMClass);
    void UpdateJoinedObjectFromQOM(TQ_Quarvo* QOMObject);
    bool HasJoinedLoc(const QString& APrjID, const QString& ALocID) const;
    // The layout selection at LeftTopPos for the list, the shown layout and ActReport: the chosen layout id, and
    // ActReport the chosen report; -1 with ActReport unchanged when cancelled (DLG_GRF_LayoutSelect.cpp).
    int CallLayoutListManager(const QPoint& LeftTopPos);

    // ---- printing and the pages of the print preview (TQGPaintFormPrint.cpp) ----
    // The receiver of the rendered pages: the page's picture, a copy of the document at that page (both owned by
    // the receiver from then on), the page size in tenths of a millimetre, the document's Description, the page
    // number from 1 and the page count, the object name and index.
    using TPrintEvent_OnPageRendered =
        std::function<void(std::unique_ptr<QPicture> AMetafile, std::unique_ptr<TQ_Quarvo> AQuarvoGraphic,
                           int APageSizeX, int APageSizeY, const QString& AGeneratorName, int APageOfLayout,
                           int AMaxPageOfLayout, const QString& AObjectName, int AObjectIndex)>;
    TPrintEvent_OnPageRendered PrintEvent_OnPageRendered;
    // The print dialog over the whole page range, paper of the page size, then the document's pages inside the busy
    // window "Printing..." (1682); the job is aborted when the busy window's cancel was pressed, else ended. The
    // active page, the page count and Q4_ActPrnPage = 1 are restored on every way out, a cancelled dialog included;
    // errors of the printing pass on after that. Nothing without a document.
    void ExecutePrint();
    // The document renders every page (the object name: the long name of the first single-object frame's first
    // object, else empty) and hands each to PrintEvent_OnPageRendered; without a receiver the pages are freed. The
    // active page and Q4_ActPrnPage = 1 are restored on every way out.
    void ExecutePrintPreview();
    void HandleInternalPrintEvent_OnPageRendered(std::unique_ptr<QPicture> AMetafile,
                                                 std::unique_ptr<TQ_Quarvo> AQuarvoGraphic, int APageSizeX,
                                                 int APageSizeY, const QString& AGeneratorName, int APageOfLayout,
                                                 int AMaxPageOfLayout, const QString& AObjectName, int AObjectIndex);

    // The document shown, none while it is forgotten.
    TQClass_Graphic* Graphic() const { return ShownGraphic; }

    // ---- fields ----
    qint32 ZoomX = 0;
    qint32 ZoomY = 0;
    double ZoomFactor = 1.0;
    qint32 PageXPix = 0;
    qint32 PageYPix = 0;
    qint32 PagePosX = 0;
    qint32 PagePosY = 0;
    TQL_OType QLObjType = TQL_OType::QLOT_Null;
    bool AllowBackStep = false;
    TRect InvRect;
    QPointer<QObject> MsgWinHandle;
    QString LastHint;
    TQClass_Graphic* ShownGraphic = nullptr;
    std::unique_ptr<TQClass_LayoutList> GRFLayLst;
    qint32 ActReport = -1;
    TQL_RightInfo RightInfo;
    TQ_Quarvo* CurrentQVLayout = nullptr;       // not owned
    TQ_Quarvo* CurrentQVLayoutFolder = nullptr; // not owned
    std::unique_ptr<TQO_LinkJumpHistory> PortalHistory;
    bool PortalDisplay = false;
    bool DrawCalculationHint = false;

    // ---- tools and mouse editing (TQGPaintFormMouse.cpp) ----
    // The surface decides when the document hears of a press, move, release or double click and with which
    // position: a left press starts a gesture (mouse timer, capture); for the first 150 ms moves and the release
    // are reported at the press position; a press held 11 ticks without moving acts as a double click. The view
    // tools (zoom in, zoom out, pan, the wheel, the middle button, scrolling at the edges) are the surface's own.
    // Every document call that draws is bracketed by BeginScreenDC / EndScreenDC, released also when it raises.
    void SetObjectType(TQL_OType AObjType);
    // Moves the selected elements by world deltas; alignment lines are drawn when the options ask for them.
    void KeyboardMoveSelected(int X, int Y);
    void UnDrawPositionAligns();
    // Finishes the section tool: the connection polygon goes into the document when it fills automatically or the
    // join-layers dialog is confirmed; the tool starts again.
    void SectionToolEnd();
    // After a zoom: code 22 (back to the section tool) while the document's section tool is started, else code 2.
    void PostViewToolDone() const;
    // One tick of the 150 ms mouse timer (the timer calls it; tests call it themselves).
    void MouseTimerTick();
    // True when the mouse timer is not running or has ticked at least once.
    bool DragDelayElapsed() const;
    // The double-click handler (also run by a long press and by the polyline's point limit).
    void DoDblClick();
    // The wheel: FWheelAccumulator in steps of 120; plain lines scroll, Ctrl alone zooms once per message.
    void WMMouseWheel(int ADelta, Qt::KeyboardModifiers AModifiers, Qt::MouseButtons AButtons,
                      const QPoint& AGlobalPos);

    QPoint MousePosDown;
    QPoint PanStartPosition;
    bool MouseLButtonDown = false;
    bool InMouseMove = false;
    bool AfterDblCL = false;
    bool MouseUpAfterPolyInsert = false;
    QTimer* MouseTimer = nullptr;
    qint32 MouseTimerMSLeft = 0; // the ticks since the press
    QPoint MouseTimerMousePos;
    qint32 FWheelAccumulator = 0;
    // The position of the mouse cursor the long press compares with the press (client coordinates); the real
    // cursor position unless a test sets it.
    std::function<QPoint()> CursorClientPos;

    // ---- property changes, undo and element commands (TQGPaintFormEdit.cpp) ----
    void DoPropChange(TQ_Quarvo* FrameSelectedClass, TQ_Quarvo* FrameSenderClass, int TheAction, LPARAM LParam);
    void DoQPropChange(TQ_Quarvo* FrameSelectedClass, TQ_Quarvo* FrameSenderClass, int TheAction);
    // The changes of a cross-section's or a site plan's pages and tools (the caller posts the refresh request).
    void DoSectionPropChange(IQuarvoSection& ASection, TQ_Quarvo* FrameSelectedClass, TQ_Quarvo* FrameSenderClass,
                             int TheAction, LPARAM LParam);
    void DoSitePlanPropChange(IQuarvoSitePlan& ASitePlan, int TheAction, LPARAM LParam);
    void CheckClosePropsElementConnection(TQ_Quarvo* AObject);
    void PropUpper(bool GoHome);
    void SetSelectionToThisElement(TQClass_GraphicElementar* AElement);
    void DoShowPositionFaks(TQClass_GraphicElementar* AElement);

    void EnableBackSteps();
    bool CanDoBackStep() const;
    bool CanDoRecall() const;
    void RestoreFromBackStream();
    void RecallFromBackStream();
    // Shows the snapshot FromPos (0-based). The restored document is read and initialised completely before the
    // shown one goes; when that fails the shown document keeps its undo stack and the error passes on.
    void GetFromBackStream(int FromPos);
    void FreezeBackStream();
    QString GetBackStepMenuName() const;
    int GetBackStepCount() const;
    qint64 GetBackStepMemory() const;
    bool InBackRestore = false;

    void AllowEditCopyDuplicate(bool& CanCopy, bool& CanDuplicate, bool& CopyImageOnly) const;
    bool AllowEditPaste(bool& PasteImageOnly) const;
    bool AllowEditAll() const;
    bool AllowEditCutDelete() const;
    void DoCopyToClipboard(bool QuarvoObj, bool MetaObj, bool CopyAll);
    void PasteFromClipboard();

    bool AllowFuncForSel() const;
    void DeleteSelected(bool FromCut);
    void Duplicate();
    void DeleteKnoten();
    void SelectAll();
    void UnSelectAll();
    bool CanSelectEqual() const;
    void SelectEqualObj();
    void Fixieren(bool DoBackStreaming);
    void UnFixieren(bool DoBackStreaming);
    void FixGroup();
    void UnFixGroup();
    bool CanCreateGroup() const;
    void CreateGroup();
    bool CanDestroyGroup() const;
    void DestroyGroup();
    bool CanJoinGroups() const;
    void JoinGroups();
    void ArangeForward();
    void ArangeBackward();
    void ArangeLayerForward();
    void ArangeLayerBackward();
    bool AllowArangeNN() const;
    void ArangeNN();
    void LayerSetting();
    void ChangeShowAllLayer(bool Value);
    bool GetShowAllLayer() const;
    QString GetActLayerName() const;
    bool GetPrjSystemIsOn() const;
    void SetPrjSysOn(bool Value);
    // A copy of the page in the projection dialog; on OK the page takes it over, every world coordinate is
    // recalculated and an undo step "Change projection parameters" is stored. The selection counts as changed in
    // any case. Nothing without the dialog's slot.
    void ChangePrjSysParams();
    // The polyline import on the document; when it added anything an undo step "Import polylines", a full redraw
    // and code 27 (the property tree) follow.
    void ImportPolys();
    // The layer-boundary import on the master section; one undo step when it added anything.
    void ImportGOK();
    // The layer boundaries of the text (sections LAYER_…) drawn through the master section, named and drawn as the
    // infos say (may be none); the document counts as modified and an undo step "Import layer boundaries" is stored.
    void ImportGOKFromASCII(const QString& ASCII, TQClass_SectionLayerInfos* SectionLayerInfos);
    bool IsSignGraphic() const;
    void ShowAsciiSignDef();
    // Switches the shown document to the default sign table of the user's palette options and redraws it.
    void ChangeQUARDEFSign();
    // The palette's picked entry on every selected element (the document's); true when anything changed.
    bool AssignPropsFromPalette();
    bool SelectedElementHasType(TQL_OType WhatType) const;
    bool SelectedElementIsFrame() const;
    void SelectionChangedSelectUnknown();

    // ---- context menu, element highlight and node drops (TQGPaintFormContext.cpp) ----
    // An element the surface remembers between events (the right-click element, the blinking one, the drop
    // target): it is found again by its run-time serial in the shown document at every use, so that an element
    // deleted, cut, replaced by an undo step or gone with its layout is none and never touched.
    struct TElementIdentity {
        const void* Element = nullptr; // compared only, never used
        quint64 Serial = 0;
        bool IsNone() const { return Serial == 0; }
    };
    static TElementIdentity IdentityOf(const TQ_Quarvo* AElement);
    // The element in the shown document, nested ones included; none when it is not there (any more).
    TQClass_GraphicElementar* ResolveElement(const TElementIdentity& AIdentity) const;
    TQClass_GraphicElementar* RightElement() const { return ResolveElement(FRightElement); }
    TQClass_GraphicElementar* HighlightedElement() const { return ResolveElement(HighlightElement); }
    TQClass_GraphicElementar* DragDropDestElement() const { return ResolveElement(DragDropDest); }
    // Called before elements go (delete, cut, undo and redo, another document or layout): the highlight ends,
    // with its marks removed while the element still exists when ADrawEnd, and the three identities are dropped.
    void ForgetElementReferences(bool ADrawEnd);

    // The eight items of the context menu, made anew on every language change.
    void CreatePopUp();
    // Makes the items visible by the element of the last right click; a shown menu lets the element blink once.
    void PopupMenuPopup();
    // The right press: the element under the mouse (none in the section tool), then the menu at the point.
    void ContextMenuRightPress(const QPoint& Pos);
    void PopCmdRefreshClick();
    void SetHighlightElement(TQClass_GraphicElementar* AnElement, int LoopStop);
    void ClearHighlightElement();
    // WhatFrame 0 start, 1 tick, 2 end.
    void SetHighlightElementColor(int WhatFrame, TColor NewColor, int OldSize, int NewSize);
    // One tick of the 100 ms highlight timer (the timer calls it; tests call it themselves).
    void HighlightTimerTick();
    // The question 4004/4006; on Yes the frame becomes one of the other kind. False when declined or no group.
    bool ChangeFrameType();
    bool DOCUMENTS_CanPlaySelectedElement() const;
    // Client coordinates; empty without an element.
    TRect DOCUMENTS_GetSelectedObjectScreenRect() const;
    // The media player's PlayDocument (file name, delete afterwards): true when it plays the document.
    using TPlayDocument = std::function<bool(const QString& AFileName, bool AMustDelete)>;
    // The archive document of the variable picture to the player, else to the bridge's display handler.
    void DOCUMENTS_PlaySelectedElement(const TPlayDocument& PlayDocument);
    // The frame under the client point that takes the node the tree Source drags; Accept tells whether it does.
    TQClass_GraphicElementar* CheckDragOver(QObject* Source, const QPoint& Pos, bool& Accept);
    // Connects the node to the drop target; names, coordinates, page count and screen are refreshed also when it
    // fails, and the error passes on.
    void SetQOMObjectToDragDropFrame(TQ_Quarvo* QOMObject, bool AppendData);
    // The document's first single-object frame becomes the drop target; false without one (the target stays).
    bool DragDropCheckSetToSingleFrame();
    // The window's answer to an accepted drop: the node into the drop target under the busy window 1494,
    // appended with Ctrl when the frame can append; nothing on a layout-list page or without a node. The collected
    // problems are raised as one error.
    void DropNodeOnFrame(TQ_Quarvo* ANode, bool ACtrlHeld);

    QMenu* PopupMenu = nullptr;
    ::QAction* PopCmdRefresh = nullptr;
    ::QAction* PopCmdInput = nullptr;
    ::QAction* PopCmdLayerSelEnd = nullptr;
    ::QAction* PopCmdExcel = nullptr;
    ::QAction* PopCmdExplorer = nullptr;
    ::QAction* PopCmdToSFrame = nullptr;
    ::QAction* PopCmdPrintSystemFrame = nullptr;
    ::QAction* PopCmdCSV = nullptr;
    TElementIdentity FRightElement;
    TElementIdentity HighlightElement;
    TElementIdentity DragDropDest;
    qint32 OriHighlightSize = 2;
    qint32 ActHighlightSize = 0;
    qint32 HighlightSizeDir = 1;
    qint32 HighlightLoop = 0;
    qint32 HighlightLoopStop = 3;
    QTimer* Graphic5Timer = nullptr;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    // node drops (TQGPaintFormContext.cpp)
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void StartMouseTimer();
    void StopMouseTimer();
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, const QPoint& Pos);
    void MouseMove(Qt::KeyboardModifiers Shift, Qt::MouseButtons Buttons, const QPoint& Pos);
    void MouseUp(Qt::KeyboardModifiers Shift, const QPoint& Pos);
    bool AutoScrollAtEdge(Qt::KeyboardModifiers Shift, const QPoint& Pos);
    void PanRelease();
    void ZoomInRelease(const QPoint& Pos);
    // Repaints what the document's edit overlay changed.
    void FlushOverlayRepaint();
    // Runs ACall with the screen device context; the context is released also when ACall raises.
    void WithScreenDC(const std::function<void()>& ACall);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int DX, int DY) override;

private:
    // The surface owns the new document and shows it.
    void TakeGraphic(std::unique_ptr<TQClass_Graphic> AGraphic);
    // Shows the document: bound to the message window, its undo steps prepared.
    void ShowGraphic(TQClass_Graphic* AGraphic);
    void NewEmptyGraphic();
    // A new document filled by ARead replaces the shown one; a failure of ARead leaves a new empty document and
    // passes on.
    void LoadNewGraphic(const std::function<void(TQClass_Graphic&)>& ARead);
    void PostGraphicMessage(WPARAM ACode, LPARAM AArgument) const;
    // The area is drawn again at the next paint.
    void Invalidate(const QRegion& ARegion);
    // The page size in page units, an A4 page without a document.
    int PageWidth() const;
    int PageHeight() const;
    // Steps 3 to 8 of the paint cycle on the back buffer.
    void PaintDocument(QPainter& APainter);
    void PaintCalculationHint(QPainter& APainter);
    void EnsureBackBuffer();
    // The active page and the page count of the document, each at least 1.
    int ActivePage() const;
    int PageCount() const;
    void SetActivePage(int APage);
    // What every way of showing a layout of the page's list does.
    void ShowListLayout(TQClass_Graphic* ALayout, QObject* AMsgWinHandle);
    // The layout with the list id, or the first one; an empty document when the list has none.
    void ShowListLayoutOrFirst(int LListID);

    std::unique_ptr<TQClass_Graphic> FOwnedGraphic;
    QImage FBackBuffer;
    std::unique_ptr<QPainter> FScreenPainter;
    std::unique_ptr<TQuarvoDC> FScreenDC;
    // The device area the next paint draws again; every other paint only shows the back buffer.
    QRegion FDirty;
};

} // namespace quarvo
