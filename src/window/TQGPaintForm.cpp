/*
 * Shows one graphic document in a scrollable, zoomable view and passes queries and commands on to
 * it. ShownGraphic is the document on display; FOwnedGraphic holds it too, unless it is a borrowed
 * quick layout. A zoom sets the scroll ranges first, then the page position, and CreateScreenWorld
 * derives the mapping between page units and pixels from both. Invalidate collects areas in
 * FDirty, paintEvent redraws just these in the back buffer and copies the buffer to the window.
 * View, page and paint events are posted to MsgWinHandle.
 */
#include "window/TQGPaintForm.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQAction.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace quarvo {

namespace {

// At zoom 1 the page is fitted into the view, so the zoom is relative to the window size and not a
// scale of the paper.
constexpr double MinZoom = 1.0;
constexpr double MaxZoom = 64.0;
constexpr int ScrollStep = 8;

// The path a file name stands for on this file system: the case resolved, then the canonical form (the absolute
// one for a file that does not exist). Two names of one file compare equal exactly.
QString CanonicalGraphicPath(const QString& AFileName) {
    // An empty name stays empty; otherwise it would resolve to the current directory.
    if (AFileName.isEmpty()) return {};
    const QFileInfo info(ResolveFileCase(AFileName));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

int RoundToInt(double X) {
    return int(DelphiRound(X));
}

} // namespace

TQGPaintForm::TQGPaintForm(QWidget* AOwner) : QAbstractScrollArea(AOwner) {
    setFrameShape(QFrame::NoFrame);
    // Bars that are always visible keep the viewport size independent of the ranges. Ranges are
    // computed from that size, so a bar that came and went would change its own basis.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(false);
    // paintEvent covers the requested region from the back buffer, so a background filled by Qt
    // beforehand would only flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    PortalHistory = std::make_unique<TQO_LinkJumpHistory>();
    // The document comes first, because the zoom point below is the middle of its page.
    NewEmptyGraphic();
    ZoomX = PageWidth() / 2;
    ZoomY = PageHeight() / 2;
    ZoomFactor = 1.0;
    SetScrollRanges();
    SetScrollPositions(0, 0);
    // context menu, highlight and node drops
    CreatePopUp();
    viewport()->setAcceptDrops(true);
}

TQGPaintForm::~TQGPaintForm() {
    // The context draws through the painter and therefore goes first; the document follows when
    // nothing can draw it any more.
    FScreenDC.reset();
    FScreenPainter.reset();
    CheckFreeGraphic();
}

// ---- construction and binding ----

void TQGPaintForm::SetMsgWinHandle(QObject* AMsgWinHandle) {
    // Remembered as well as passed on, because ShowGraphic gives it to documents that arrive
    // later.
    MsgWinHandle = AMsgWinHandle;
    if (ShownGraphic) ShownGraphic->SetMsgWinHandle(AMsgWinHandle);
}

void TQGPaintForm::NewPageInit(QObject* AMsgWinHandle) {
    SetMsgWinHandle(AMsgWinHandle);
    ZoomToPage();
    if (ShownGraphic) ShownGraphic->Q4_SelectionChangedUnselectAll();
}

// ---- taking a document ----

void TQGPaintForm::NewEmptyGraphic() {
    TakeGraphic(CreateRoot<TQClass_Graphic>());
}

// The previous document must already be released through CheckFreeGraphic: the assignment destroys
// the owned one, and ShownGraphic would still point to it while references are being forgotten.
void TQGPaintForm::TakeGraphic(std::unique_ptr<TQClass_Graphic> AGraphic) {
    FOwnedGraphic = std::move(AGraphic);
    ShowGraphic(FOwnedGraphic.get());
}

// Changes only what is displayed, not who owns it, so it serves owned documents and borrowed
// layouts alike. References to elements are dropped while the old document is still the shown one.
// Null leaves the form without a document.
void TQGPaintForm::ShowGraphic(TQClass_Graphic* AGraphic) {
    ForgetElementReferences(false);
    ShownGraphic = AGraphic;
    if (!ShownGraphic) return;
    ShownGraphic->SetMsgWinHandle(MsgWinHandle);
    if (AllowBackStep) ShownGraphic->PrepareBackFunction();
}

// ARead fills a separate document, so a half-read one is never shown. If it raises, the form
// changes to an empty document and the error goes on to the caller; the previously shown document
// is not kept in that case.
void TQGPaintForm::LoadNewGraphic(const std::function<void(TQClass_Graphic&)>& ARead) {
    auto fresh = CreateRoot<TQClass_Graphic>();
    try {
        ARead(*fresh);
    } catch (...) {
        fresh.reset();
        ResetGraph();
        throw;
    }
    // the new document is complete: only now the old one goes
    CheckFreeGraphic();
    TakeGraphic(std::move(fresh));
    ZoomToPage();
    FullScreenRedraw();
}

void TQGPaintForm::LoadGraphFromFile(const QString& AFileName) {
    // Loading the file that is already shown does nothing, so changes in the open document
    // survive. A document still marked as new is not compared and is always replaced.
    if (ShownGraphic && !ShownGraphic->IsNewGraph &&
        CanonicalGraphicPath(ShownGraphic->GetClassFileName()) == CanonicalGraphicPath(AFileName))
        return;
    LoadNewGraphic([&](TQClass_Graphic& AGraphic) { AGraphic.LoadFromFileExt(AFileName, MsgWinHandle); });
}

void TQGPaintForm::LoadGraphFromStream(QIODevice& S, bool CheckSwitchDataBase, const QString& ADCDataBaseName,
                                       const QString& AFullFileName) {
    LoadNewGraphic([&](TQClass_Graphic& AGraphic) {
        TQuarvoStream stream;
        stream.CopyFrom(S, 0);
        // Reading has to begin at the start of the copy, not where the copying stopped.
        stream.SetPosition(0);
        AGraphic.LoadQuarvoClassFromStream(stream);
        AGraphic.SetClassFileName(AFullFileName);
        // The links are changed before CALC_Initialization, so that the calculation works with the
        // database they finally point to.
        if (CheckSwitchDataBase) {
            auto info = CreateRoot<TQClass_DocumentLinksChangeInfo>();
            info->SetDstDatabasename(ADCDataBaseName);
            AGraphic.ChangeInternalDocumentLinks(info.get());
        }
        AGraphic.SetMsgWinHandle(MsgWinHandle);
        AGraphic.CALC_Initialization();
    });
}

// Takes ownership of the document. Null is allowed and gives an empty one, so a document is on
// display afterwards in both cases.
void TQGPaintForm::AssignGraphicInstance(std::unique_ptr<TQClass_Graphic> AGraphic, const QString& AFullFileName) {
    CheckFreeGraphic();
    if (!AGraphic) {
        NewEmptyGraphic();
    } else {
        AGraphic->SetClassFileName(AFullFileName);
        TakeGraphic(std::move(AGraphic));
    }
    ZoomToPage();
    FullScreenRedraw();
}

void TQGPaintForm::ResetGraph() {
    CheckFreeGraphic();
    NewEmptyGraphic();
    // ShownGraphic needs no null test here, since NewEmptyGraphic has just set it.
    ShownGraphic->Q4_SelectionChangedUnselectAll();
    ShownGraphic->SetGRLPagesC();
    ShownGraphic->Q4_ShowActLayer();
    ZoomToPage();
    FullScreenRedraw();
}

// The layout stays the caller's property and must live as long as it is shown here. The zoom and
// scroll position are kept, unlike with the other ways of taking a document.
void TQGPaintForm::SetQuickLayout(TQClass_Graphic* ALayout) {
    CheckFreeGraphic();
    ShowGraphic(ALayout);
    FullScreenRedraw();
}

void TQGPaintForm::CheckFreeGraphic() {
    // a quick layout (SetQuickLayout) belongs to the quick view and was never owned
    ForgetElementReferences(false);
    // The references above go before the elements they point to. Cursor and hints below stem from
    // the old document as well and would otherwise outlast it. ShownGraphic is null afterwards
    // until a caller shows another one.
    FOwnedGraphic.reset();
    ShownGraphic = nullptr;
    viewport()->unsetCursor();
    viewport()->setToolTip(QString());
    LastHint.clear();
    QToolTip::hideText();
}

// Hands the document to the caller and leaves the form without one. For a borrowed quick layout
// the result is null, as there is nothing owned to give away.
std::unique_ptr<TQClass_Graphic> TQGPaintForm::GraphToNull() {
    ForgetElementReferences(false);
    ShownGraphic = nullptr;
    return std::move(FOwnedGraphic);
}

void TQGPaintForm::StoreGraphToStream(QIODevice& S) {
    if (ShownGraphic) ShownGraphic->SaveQuarvoClassToStream(S);
}

// ---- the document's properties ----

bool TQGPaintForm::Graphic_CanEdit() const {
    return ShownGraphic && ShownGraphic->CanEdit();
}

bool TQGPaintForm::Graphic_HasElements() const {
    return ShownGraphic && ShownGraphic->GraphicObjects() && ShownGraphic->GraphicObjects()->Count() > 0;
}

bool TQGPaintForm::Graphic_HasReports() const {
    if (!ShownGraphic || !ShownGraphic->GraphicObjects()) return false;
    TAllElementsEnumerator elements(ShownGraphic->GraphicObjects());
    while (elements.MoveNext()) {
        const TQClass_GraphicElementar* element = elements.GetCurrent();
        if (element && element->GetBasic() && element->GetBasic()->GetIdent() == TQL_OType::QLOT_DrawReport)
            return true;
    }
    return false;
}

bool TQGPaintForm::Graphic_HasSingleFrames() const {
    return ShownGraphic && ShownGraphic->GraphicObjects() &&
           ShownGraphic->GraphicObjects()->CountByType(TQL_OType::QLOT_SObjectFrame) > 0;
}

bool TQGPaintForm::Graphic_HasMultiFrames() const {
    return ShownGraphic && ShownGraphic->GraphicObjects() &&
           ShownGraphic->GraphicObjects()->CountByType(TQL_OType::QLOT_MObjectFrame) > 0;
}

bool TQGPaintForm::Graphic_HasSectionLine() const {
    // a line needs two points; node 2 of a section holds the points of its line
    IQuarvoSection* Master = ShownGraphic ? ShownGraphic->SECTION_Master() : nullptr;
    const TQ_Quarvo* Points = Master ? Master->SectionTreeNode(2) : nullptr;
    return Points && Points->Count() > 1;
}

bool TQGPaintForm::Graphic_BadGraph() const {
    return ShownGraphic && ShownGraphic->IsBadGraph;
}

void TQGPaintForm::SetGraphic_BadGraph(bool Value) {
    if (ShownGraphic) ShownGraphic->IsBadGraph = Value;
}

bool TQGPaintForm::Graphic_IsLayout() const {
    return ShownGraphic && ShownGraphic->IsLayout();
}

void TQGPaintForm::SetGraphic_IsLayout(bool Value) {
    if (ShownGraphic) ShownGraphic->SetIsLayout(Value);
}

// ---- view ----

void TQGPaintForm::Invalidate(const QRegion& ARegion) {
    FDirty += ARegion;
    viewport()->update(ARegion);
}

void TQGPaintForm::FullScreenRedraw() {
    Invalidate(QRegion(viewport()->rect()));
}

void TQGPaintForm::RectRedraw() {
    // A copy is converted, so InvRect stays in page units.
    TRect r = InvRect;
    WorldRectToScreen(r);
    Invalidate(QRegion(ToQRect(r)));
}

void TQGPaintForm::GraphicUpdRectNewRedraw() {
    if (!ShownGraphic) return;
    TRect r = ShownGraphic->Q4_UpdRectNew;
    WorldRectToScreen(r);
    Invalidate(QRegion(ToQRect(r)));
}

void TQGPaintForm::InvalidateGraphic(LPARAM MsgParam) {
    // Only the low 16 bits decide: 0 redraws just the rectangle the document reports as changed,
    // another value redraws the entire view. 0x10000 counts as 0, 0x10001 does not.
    if ((MsgParam & 0xFFFF) == 0 && ShownGraphic) {
        InvRect = ShownGraphic->Q4_UpdRectNew;
        RectRedraw();
    } else {
        FullScreenRedraw();
    }
}

int TQGPaintForm::PageWidth() const {
    return ShownGraphic ? ShownGraphic->GetPageSizeX() : 2100;
}

int TQGPaintForm::PageHeight() const {
    return ShownGraphic ? ShownGraphic->GetPageSizeY() : 2970;
}

int TQGPaintForm::InnerClientWidth() const {
    return viewport()->width() - 4;
}

int TQGPaintForm::InnerClientHeight() const {
    return viewport()->height() - 4;
}

// Page y runs downwards here: 0 lies at the top edge and PageHeight at the bottom. The scroll
// values are subtracted from the page position, so with PagePosX 150 and a scroll value of 100 the
// left page edge is at pixel 50.
std::unique_ptr<TWO_System> TQGPaintForm::CreateScreenWorld() const {
    const int h = horizontalScrollBar()->value();
    const int v = verticalScrollBar()->value();
    return std::make_unique<TWO_System>(0, PageHeight(), PageWidth(), 0, PagePosX - h, PagePosY + PageYPix - v,
                                        PagePosX + PageXPix - h, PagePosY - v, true, FitType::Center);
}

void TQGPaintForm::UpdateScreenWorld() {
    if (ShownGraphic) ShownGraphic->UIScreenWorld = CreateScreenWorld();
}

// Depends on zoom and view size but not on scrolling, so it can be used to convert lengths before
// the page position is known.
std::unique_ptr<TWO_System> TQGPaintForm::CreateZoomWorld(double Z) const {
    return std::make_unique<TWO_System>(0, PageHeight(), PageWidth(), 0, 4, RoundToInt(InnerClientHeight() * Z),
                                        RoundToInt(InnerClientWidth() * Z), 4, true, FitType::Center);
}

// The range is the page plus 30 percent, but at least slightly more than the view. With a view 800
// wide, a page of 1000 pixels gives max(1300, 826) = 1300 and a maximum of 500; a page of 500
// pixels gives max(650, 826) = 826 and a maximum of 26.
void TQGPaintForm::SetScrollRanges() {
    const auto zoomWorld = CreateZoomWorld(ZoomFactor);
    const int pw = zoomWorld->ConWS(PageWidth());
    const int ph = zoomWorld->ConWS(PageHeight());
    const int hRange = std::max(pw + MulDiv(pw, 30, 100), InnerClientWidth() + 30);
    const int vRange = std::max(ph + MulDiv(ph, 30, 100), InnerClientHeight() + 30);
    const int w = viewport()->width();
    const int hgt = viewport()->height();
    horizontalScrollBar()->setPageStep(std::max(1, w));
    verticalScrollBar()->setPageStep(std::max(1, hgt));
    horizontalScrollBar()->setRange(0, std::max(0, hRange - w));
    verticalScrollBar()->setRange(0, std::max(0, vRange - hgt));
}

// Undoes the subtraction of SetScrollRanges: maximum 500 plus page step 800 is the range of 1300
// again. This holds only while the page step equals the view width set there.
int TQGPaintForm::HorizontalScrollRange() const {
    return horizontalScrollBar()->maximum() + horizontalScrollBar()->pageStep();
}

int TQGPaintForm::VerticalScrollRange() const {
    return verticalScrollBar()->maximum() + verticalScrollBar()->pageStep();
}

// Puts the page in the middle of the scroll range and scrolls until the zoom point lies at the
// anchor. With a range of 1300 and a page of 1000 pixels, PagePosX is 150; the page's middle at
// 500 and an anchor of 398 give the scroll value 252. SetScrollRanges must have run for the same
// zoom.
void TQGPaintForm::SetScrollPositions(int AnchorX, int AnchorY) {
    const auto zoomWorld = CreateZoomWorld(ZoomFactor);
    PageXPix = zoomWorld->ConWS(PageWidth());
    PageYPix = zoomWorld->ConWS(PageHeight());
    const int cx = zoomWorld->ConWS(ZoomX);
    const int cy = zoomWorld->ConWS(ZoomY);
    PagePosX = (HorizontalScrollRange() - PageXPix) / 2;
    PagePosY = (VerticalScrollRange() - PageYPix) / 2;
    // Both anchors 0 stand for the middle of the view.
    if (AnchorX == 0 && AnchorY == 0) {
        AnchorX = InnerClientWidth() / 2;
        AnchorY = InnerClientHeight() / 2;
    }
    {
        // Blocked, so that the two bars do not each start a redraw with only one of them moved;
        // the redraw after the block covers both.
        const QSignalBlocker blockH(horizontalScrollBar());
        const QSignalBlocker blockV(verticalScrollBar());
        horizontalScrollBar()->setValue(cx + PagePosX - AnchorX);
        verticalScrollBar()->setValue(cy + PagePosY - AnchorY);
    }
    FullScreenRedraw();
}

// Changes the view without an entry in the page's view history, which is why ViewPrev and ViewNext
// use it and not ZoomToPoint: stepping through the history must not extend it.
void TQGPaintForm::SetZoom(int X, int Y, double Z, int AnchorX, int AnchorY) {
    ZoomX = X;
    ZoomY = Y;
    ZoomFactor = Z;
    // The earlier state is put back rather than plain true, so a caller that has switched updates
    // off keeps them off.
    const bool wasEnabled = updatesEnabled();
    setUpdatesEnabled(false);
    SetScrollRanges();
    SetScrollPositions(AnchorX, AnchorY);
    setUpdatesEnabled(wasEnabled);
    FullScreenRedraw();
    PostGraphicMessage(paint_form_codes::ViewChanged, 0);
}

void TQGPaintForm::ZoomToPoint(int X, int Y, double Z, int AnchorX, int AnchorY) {
    SetZoom(X, Y, Z, AnchorX, AnchorY);
    UpdateScreenWorld();
    if (!ShownGraphic || !ShownGraphic->GraphicPage()) return;
    // The history stores the page point really in the middle of the view; with an anchor, or at
    // the end of a scroll range, that differs from X and Y.
    const auto world = CreateScreenWorld();
    ShownGraphic->GraphicPage()->AddView(RoundToInt(world->ConXW(InnerClientWidth() / 2)),
                                         RoundToInt(world->ConYW(InnerClientHeight() / 2)), Z);
}

void TQGPaintForm::ZoomToPage() {
    ZoomToPoint(PageWidth() / 2, PageHeight() / 2, 1.0, 0, 0);
}

void TQGPaintForm::ZoomToElement(TQClass_GraphicElementar* AElement) {
    if (AElement) ZoomToRect(AElement->ExtR);
}

// Gives the largest allowed zoom at which the extent fits into the view less 8 pixels. With 800
// usable pixels, an extent 200 pixels wide at zoom 1 gives 4, if the height permits it. An extent
// of 0 sets no limit, so a single point gets MaxZoom.
double TQGPaintForm::ZoomFactorForExtent(int W, int H) const {
    const auto zoomWorld = CreateZoomWorld(1.0);
    const int pw = zoomWorld->ConWS(std::abs(W));
    const int ph = zoomWorld->ConWS(std::abs(H));
    double factor = MaxZoom;
    if (pw > 0) factor = std::min(factor, double(viewport()->width() - 8) / pw);
    if (ph > 0) factor = std::min(factor, double(viewport()->height() - 8) / ph);
    return std::clamp(factor, MinZoom, MaxZoom);
}

void TQGPaintForm::ZoomToRect(const TRect& R) {
    const int w = R.Right - R.Left;
    const int h = R.Bottom - R.Top;
    // A fifth is added to the extent, about a tenth on either side: a width of 200 is fitted as
    // 240, while the middle stays that of R itself.
    const double zoom = ZoomFactorForExtent(w + RoundToInt(w * 0.2), h + RoundToInt(h * 0.2));
    ZoomToPoint(R.Left + w / 2, R.Top + h / 2, zoom, 0, 0);
}

void TQGPaintForm::ZoomToLayerExtent() {
    if (!ShownGraphic || !ShownGraphic->GraphicLayers()) return;
    TRect extent;
    ShownGraphic->GetExtRForLayerElements(ShownGraphic->GraphicLayers()->ZoomToLayer, extent);
    // Without elements on the layer there is nothing to aim at, and the view stays.
    if (!extent.IsEmpty()) ZoomToRect(extent);
}

void TQGPaintForm::GetVisRectWorld(TRect& VisRect) const {
    const auto world = CreateScreenWorld();
    const int w = viewport()->width();
    const int h = viewport()->height();
    // One page unit is added on each side, so that rounding cannot cut off an element at the edge
    // of the view.
    VisRect = Rect(RoundToInt(world->ConXW(0)) - 1, RoundToInt(world->ConYW(0)) - 1, RoundToInt(world->ConXW(w)) + 1,
                    RoundToInt(world->ConYW(h)) + 1);
}

bool TQGPaintForm::CanZoomIn() const {
    return ZoomFactor < MaxZoom;
}

bool TQGPaintForm::CanZoomOut() const {
    return ZoomFactor > MinZoom;
}

void TQGPaintForm::MouseWheelZoom(const QPoint& MousePos, TMouseWheelDirection ADirection) {
    // The steps are not inverse to each other: zoom 2 goes up to 2.4 and from there down to 1.92.
    // The clamp makes the last step end exactly on the limit, where CanZoomIn or CanZoomOut turns
    // false.
    double zoom = ZoomFactor * (ADirection == TMouseWheelDirection::wheel_up ? 1.2 : 0.8);
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    UpdateScreenWorld();
    const QPoint client = viewport()->mapFromGlobal(MousePos);
    // The point under the mouse has to be read before the zoom changes the mapping.
    const auto world = CreateScreenWorld();
    const double exactX = world->ConXW(client.x());
    const double exactY = world->ConYW(client.y());
    ZoomToPoint(RoundToInt(exactX), RoundToInt(exactY), zoom, client.x(), client.y());
    // The zoom point is a whole page unit, which is many pixels at a large zoom: the view moves by the pixels
    // that rounding cost, so that the point itself stays under the mouse.
    const auto zoomed = CreateScreenWorld();
    // WorldXS is the number of page units per pixel. If the mouse is over 1000.4 and the zoom used
    // 1000, then at 0.05 units per pixel the exact point lies 8 pixels too far right, and the view
    // scrolls by 8.
    const double x = zoomed->WorldVX1 + (exactX - zoomed->WorldX1) / zoomed->WorldXS;
    const double y = zoomed->WorldVY1 + (exactY - zoomed->WorldY1) / zoomed->WorldYS;
    const int dx = RoundToInt(x - client.x());
    const int dy = RoundToInt(y - client.y());
    if (dx != 0 || dy != 0) {
        Scroll(dx, dy);
        // The document's mapping was set by ZoomToPoint and is out of date once the view has
        // scrolled.
        UpdateScreenWorld();
    }
}

void TQGPaintForm::Scroll(int DeltaX, int DeltaY) {
    // Qt limits the value to the bar's range, so scrolling past an edge stops there.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + DeltaX);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + DeltaY);
}

bool TQGPaintForm::CanDoViewPrev() const {
    const TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    return page && page->ActivePageView() != 0;
}

bool TQGPaintForm::CanDoViewNext() const {
    const TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    // The comparison is signed: an empty list gives -1 and thus false.
    return page && page->PageViews() && int(page->ActivePageView()) < page->PageViews()->Count() - 1;
}

void TQGPaintForm::ViewPrev() {
    TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    qint32 x = 0, y = 0;
    double zoom = 1.0;
    if (page && page->GetViewPrev(x, y, zoom)) SetZoom(x, y, zoom, 0, 0);
}

void TQGPaintForm::ViewNext() {
    TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    qint32 x = 0, y = 0;
    double zoom = 1.0;
    if (page && page->GetViewNext(x, y, zoom)) SetZoom(x, y, zoom, 0, 0);
}

void TQGPaintForm::SetNewPage() {
    if (ShownGraphic) ShownGraphic->SetNewPage();
}

void TQGPaintForm::WorldRectToScreen(TRect& R) const {
    const auto world = CreateScreenWorld();
    // The rectangle grows by the marker size, so that handles at its edge are redrawn too; the
    // further 1 on the right and bottom is for the exclusive edge. With MarkerWide 3, pixels 100
    // to 200 become 96 to 205.
    const int m = MarkerWide + 1;
    R = Rect(world->ConWX(R.Left) - m, world->ConWY(R.Top) - m, world->ConWX(R.Right) + m + 1,
              world->ConWY(R.Bottom) + m + 1);
}

// The zoom factor stays, so the page grows or shrinks with the window. The last zoom point returns
// to the middle, and scrolling done since then is dropped.
void TQGPaintForm::PaintFormResize() {
    SetScrollRanges();
    SetScrollPositions(0, 0);
}

void TQGPaintForm::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    GuardedPaintCall([&] { PaintFormResize(); });
}

void TQGPaintForm::scrollContentsBy(int DX, int DY) {
    (void)DX;
    (void)DY;
    // The back buffer has the size of the view, not of the page, so every pixel of it changes when
    // the page moves.
    FullScreenRedraw();
}

// ---- the screen device context ----

TQuarvoDC* TQGPaintForm::BeginScreenDC() {
    if (FScreenDC) return FScreenDC.get();
    UpdateScreenWorld();
    EnsureBackBuffer();
    FScreenPainter = std::make_unique<QPainter>(&FBackBuffer);
    // With this mode, drawing the same mark a second time restores the pixels below it, so a mark
    // can be removed without redrawing the document.
    FScreenPainter->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    FScreenDC = std::make_unique<TQuarvoDC>(FScreenPainter.get());
    return FScreenDC.get();
}

void TQGPaintForm::EndScreenDC() {
    if (!FScreenDC) return;
    // The context refers to the painter and has to go before it.
    FScreenDC.reset();
    FScreenPainter->end();
    FScreenPainter.reset();
    // the marks are in the back buffer: the window shows it without drawing the elements again
    viewport()->update();
}

void TQGPaintForm::EnsureBackBuffer() {
    const qreal ratio = devicePixelRatioF();
    // The buffer is counted in device pixels: a view of 800 x 600 at a ratio of 1.5 needs 1200 x
    // 900.
    const QSize size = (viewport()->size() * ratio).expandedTo(QSize(1, 1)); // a painter needs a pixel
    if (FBackBuffer.size() == size && FBackBuffer.devicePixelRatio() == ratio) return;
    FBackBuffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    FBackBuffer.setDevicePixelRatio(ratio);
    FBackBuffer.fill(Qt::white);
    // A new buffer is blank, so the entire view must be drawn again, whatever had been invalidated
    // before.
    FDirty = QRegion(viewport()->rect());
}

// ---- paint cycle ----

void TQGPaintForm::paintEvent(QPaintEvent* Event) {
    GuardedPaintCall([&] {
        QString token;
        TQAction::ProgressOwnerLock(true, token);
        // Releases the lock on every way out, including the early return below and an exception.
        const auto release = qScopeGuard([&] { TQAction::ProgressOwnerLock(false, token); });
        if (ShownGraphic && ShownGraphic->HasGraphicState(TGraphicState::gsta_InRemoveFromUI)) return;
        EnsureBackBuffer();
        // only what was invalidated is drawn again; the rest of the buffer, with the marks drawn through the
        // screen context, stays as it is (the buffer cannot be drawn while that context is open)
        if (!FScreenPainter && !FDirty.isEmpty()) {
            QPainter painter(&FBackBuffer);
            painter.setClipRegion(FDirty);
            painter.fillRect(QRect(QPoint(0, 0), viewport()->size()), Qt::white);
            if (ShownGraphic) PaintDocument(painter);
            FDirty = QRegion();
        }
        QPainter window(viewport());
        window.setClipRegion(Event->region());
        window.drawImage(QPoint(0, 0), FBackBuffer);
        // The overlay goes onto the window and not into the buffer, so it vanishes with the next
        // copy and needs no erasing.
        if (ShownGraphic && !ShownGraphic->UIEditOverlay.IsEmpty())
            PaintEditOverlay(window, ShownGraphic->UIEditOverlay);
        window.end();
        PostGraphicMessage(paint_form_codes::StateChanged, paint_form_codes::ReasonPainted);
    });
}

void TQGPaintForm::PaintDocument(QPainter& APainter) {
    TQuarvoDC dc(&APainter);
    auto world = CreateScreenWorld();
    // An error in one element must not stop the paint: the page frame is still drawn, and the
    // caller can clear FDirty instead of running into the same error at each paint.
    try {
        TQL_DrawOptions options;
        InitDrawOptions(ShownGraphic->LAYER_ActLayer(), options);
        if (!ShownGraphic->CanEdit()) options.DrawGroup = false;
        // Comes after the CanEdit test and overrides it: in a quick layout the display settings
        // alone decide about groups, and the portal display turns them off.
        if (ShownGraphic->IsQuickLayout()) {
            options.NoDataScreen = QVDisplayEmpty && !PortalDisplay;
            options.DrawGroup = QVDisplayGroups && !PortalDisplay;
            options.DrawEmptyFrames = !PortalDisplay;
        } else {
            options.PolyKnoten = ShownGraphic->UIShowAllPolyPoints;
        }
        // Covers the entire view, not just the invalidated part; the painter's clip region does
        // the finer limiting.
        GetVisRectWorld(options.ClipRect);
        ShownGraphic->CheckLegendCalcDraw();
        ShownGraphic->DrawAllElements(dc, *world, options);
        ShownGraphic->DrawTheSelection(&dc, world.get());
        if (InPolyEdit()) ShownGraphic->ShowPolyPoints(&dc, world.get(), true);
        ShownGraphic->ShowSelectedSectionToolLayers(&dc, world.get());
    } catch (const std::exception& E) {
        qWarning("TQGPaintForm: drawing the document failed: %s", E.what()); // the paint goes on
    }
    // Set explicitly, so that the frame does not depend on the mode the drawing before it left
    // behind. A pen of width 0 is one pixel wide at every zoom.
    APainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    dc.SelectPen(QPen(Qt::black, 0));
    dc.SelectBrush(Qt::NoBrush);
    world->DrawWorldPage(dc);
    if (ShownGraphic->IsQuickLayout() && DrawCalculationHint) PaintCalculationHint(APainter);
}

void TQGPaintForm::PaintCalculationHint(QPainter& APainter) {
    const QString text = GetText(1922) + QLatin1Char(' ') + GetText(1926);
    QFont font = APainter.font();
    // 9 points at 96 pixels per inch are 12 pixels. drawText expects the baseline, so the ascent
    // is added to put the top of the text 5 pixels below the edge.
    font.setPixelSize(MulDiv(9, 96, 72));
    APainter.setFont(font);
    APainter.setPen(TColorToQColor(0xB56020));
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    APainter.drawText(QPoint((viewport()->width() - width) / 2, 5 + metrics.ascent()), text);
}

void TQGPaintForm::PostGraphicMessage(WPARAM ACode, LPARAM AArgument) const {
    // Without a receiver the message is dropped. It is posted rather than called directly, so
    // paintEvent can report itself without the receiver running inside the paint.
    if (MsgWinHandle) PostMessage(MsgWinHandle, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), ACode, AArgument);
}

// ---- pages ----

int TQGPaintForm::ActivePage() const {
    // Pages count from 1; a document that reports 0 is treated as being on page 1, and PageCount
    // applies the same lower limit.
    return ShownGraphic ? std::max(1, ShownGraphic->GetActiveGraphPage()) : 1;
}

int TQGPaintForm::PageCount() const {
    const TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    return page ? std::max(1, page->PageInformation.PageCount) : 1;
}

// Passes the number on unchecked, and so does GotoPage; PageUp and PageDown test the limits before
// they call it. Redraw and message follow even without a document.
void TQGPaintForm::SetActivePage(int APage) {
    if (ShownGraphic) ShownGraphic->SetActiveGraphPage(APage);
    FullScreenRedraw();
    PostGraphicMessage(paint_form_codes::ActivePageChanged, 0);
}

bool TQGPaintForm::CanDoPageDown() const {
    return ActivePage() < PageCount();
}

void TQGPaintForm::PageDown() {
    if (CanDoPageDown()) SetActivePage(ActivePage() + 1);
}

bool TQGPaintForm::CanDoPageUp() const {
    return ActivePage() > 1;
}

void TQGPaintForm::PageUp() {
    if (ActivePage() >= 2) SetActivePage(ActivePage() - 1);
}

void TQGPaintForm::GotoPage(int APage) {
    SetActivePage(APage);
}

QString TQGPaintForm::PageCountHint() const {
    return QStringLiteral(" (") + GetTextColonSpace(3134) + GetTextFmt(1707, {ActivePage(), PageCount()}) +
           QLatin1Char(')');
}

// ---- texts ----

QString TQGPaintForm::GetShortPageName() const {
    if (CurrentQVLayout) return CurrentQVLayout->GetUserClassName();
    if (GRFLayLst) return ChangeFileExt(ExtractFileName(GRFLayLst->GetClassFileName()), QString());
    return ShownGraphic ? ExtractFileName(ShownGraphic->GetClassFileName()) : QString();
}

QString TQGPaintForm::GetGraphicShortFileName() const {
    return ShownGraphic ? ShownGraphic->GetShortFileName() : QString();
}

QString TQGPaintForm::GetGraphicFullFileName() const {
    if (GRFLayLst) return GRFLayLst->GetClassFileName();
    return ShownGraphic ? ShownGraphic->GetClassFileName() : QString();
}

QString TQGPaintForm::GetGraphicDescription() const {
    return ShownGraphic ? ShownGraphic->Description() : QString();
}

bool TQGPaintForm::IsNewGraphic() const {
    return !ShownGraphic || ShownGraphic->IsNewGraph;
}

QString TQGPaintForm::GetStatusPanelPosText() const {
    return ShownGraphic ? ShownGraphic->GetStatusPanelPosText() : QString();
}

QString TQGPaintForm::GetStatusPanelSizeText() const {
    return ShownGraphic ? ShownGraphic->GetStatusPanelSizeText() : QString();
}

QString TQGPaintForm::GetStatusPanelFixText() const {
    const TQClass_GraphicElementar* element = ShownGraphic ? ShownGraphic->Q4_SelectedElement : nullptr;
    if (!element) return {};
    QString text;
    if (element->IsFixed()) {
        text = GetText(1392);
    } else if (element->GetFixedVertical() != element->GetFixedHorizontal()) {
        text = GetText(element->GetFixedVertical() ? 3632 : 3633);
        text.replace(QLatin1Char(' '), QStringLiteral("\t "));
    } else {
        text = GetText(1391);
    }
    return QLatin1Char(' ') + text;
}

// ---- others ----

bool TQGPaintForm::ProcessSPLGraphMessage() const {
    return ShownGraphic && !ShownGraphic->IsInsertedPicture();
}

void TQGPaintForm::LanguageChanged() {
    if (ShownGraphic) ShownGraphic->UI_LanguageChanged();
    // The menu is built again, because its entries were created with the texts of the previous
    // language.
    CreatePopUp();
    FullScreenRedraw();
}

void TQGPaintForm::EXCEPTION_ClearStack() {
    if (ShownGraphic) ShownGraphic->ExceptionStack.Clear();
}

void TQGPaintForm::EXCEPTION_Show() {
    if (!ShownGraphic || ShownGraphic->ExceptionStack.Count() == 0) return;
    // The list is not emptied here; the same errors are raised again on the next call unless
    // EXCEPTION_ClearStack runs in between.
    throw EQuarvoError::CreateList(ShownGraphic->ExceptionStack);
}

void TQGPaintForm::ADCDataChanged(TQClass_Database* DataBase) {
    // the document recalculates and asks the window for the repaint (code 16)
    if (ShownGraphic) ShownGraphic->ADCDataChanged(DataBase);
}

void TQGPaintForm::COM_OpenGraphicFile(TExtMemIniFile& Params) {
    TQClass_GraphicElementar* Element = ShownGraphic ? ShownGraphic->COM_OpenGraphicFile(Params) : nullptr;
    if (Element)
        ZoomToElement(Element);
    else
        FullScreenRedraw();
}

// Hands out a copy, so the receiver may change or keep it while the form goes on showing its own
// document. The old data is released first; without a document the receiver finds null there and
// the other fields unchanged.
void TQGPaintForm::GetAddADCGrafData(TADCAddGraphic& GrafikData, const TQClass_DocumentItem* ADCObject) {
    GrafikData.GraphicData.reset();
    if (!ShownGraphic) return;
    const bool asLayout =
        GrafikData.AddType == TGRFADCAddType::grfad_layout || GrafikData.AddType == TGRFADCAddType::grfad_dblayout;
    std::unique_ptr<TQClass_Graphic> copy = ShownGraphic->GetCopyOfGraphic(asLayout, true);
    // For a page of a layout list this is the name of the list, not that of the single document.
    copy->SetClassFileName(GetGraphicFullFileName());
    copy->IsNewGraph = ShownGraphic->IsNewGraph;
    GrafikData.GraphicData = std::move(copy);
    GrafikData.WasNewGraphic = false;
    // The first matching source decides about the date: a layout list, then the database object,
    // then a new document, and last the file on disk. An object is thus preferred even if the
    // document is still marked as new, and WasNewGraphic stays false then.
    if (IsLayoutListPage()) {
        GrafikData.ADCStoreDate = Now();
        GrafikData.MustSaveIfLink = true;
    } else if (ADCObject) {
        GrafikData.ADCStoreDate = ADCObject->ADC_DATETIME();
        GrafikData.MustSaveIfLink = ADCObject->StoredInDB();
    } else if (ShownGraphic->IsNewGraph) {
        GrafikData.ADCStoreDate = Now();
        GrafikData.MustSaveIfLink = true;
        GrafikData.WasNewGraphic = true;
    } else {
        const QFileInfo info(ResolveFileCase(GetGraphicFullFileName()));
        // A file that no longer exists has no date of its own, so the current time is used.
        GrafikData.ADCStoreDate = info.exists() ? FromQDateTime(info.lastModified()) : Now();
        GrafikData.MustSaveIfLink = false;
    }
}

} // namespace quarvo
