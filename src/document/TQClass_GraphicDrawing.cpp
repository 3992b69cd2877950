// The graphic document's outputs: recalculation, recorded pictures, printing, bitmaps, stretched drawing, the copy
// to the clipboard and the layer counts.
#include "document/TQClass_Graphic.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_ReportTableExport.h"
#include "document/TQuarvoPrinter.h"
#include "definitions/TExcelAdapter.h"
#include "graphics/TQuarvoDC.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/StringList.h"
#include "primitives/TQL_EditorOptions.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <cmath>

namespace quarvo {

namespace {

// Turns the elements of a graphic document into recorded pictures, printed pages, bitmaps,
// clipboard data and report exports. The drawing outputs share one path: draw options are
// prepared, a TWO_System is built from a source rectangle to a device rectangle, and
// DrawAllElements hands the elements to an installed pass or lets them draw themselves. Recorded
// pictures and bitmaps normally recalculate the elements first, while printing and stretched
// drawing start no recalculation themselves. The output page is state of the document: paged
// outputs select it before drawing and do not put the earlier page back. The report exports draw
// nothing and work on report elements one level below the top.
Q_LOGGING_CATEGORY(GraphicOutputLog, "quarvo.graphic.output")

// Every element of the list and, depth first, of the lists of its groups and frames.
void ForEachElementNested(TQClass_GraphicObjects* AElements, const std::function<void(TQClass_GraphicElementar&)>& Do) {
    // This check also ends the recursion, because the nested call passes on whatever
    // GroupObjectsOf returns, including null.
    if (!AElements) return;
    for (int i = 0; i < AElements->Count(); ++i) {
        TQClass_GraphicElementar* element = AElements->ElementAt(i);
        if (!element) continue;
        // The parent is handled before its children, and the child list is fetched only
        // afterwards, so Do sees a group before anything inside it.
        Do(*element);
        ForEachElementNested(TQClass_GraphicObjects::GroupObjectsOf(element), Do);
    }
}

// The draw options of the document's outputs: those of the active layer, for the printer, groups not drawn as one.
TQL_DrawOptions PrinterDrawOptions(quint8 AActLayer) {
    TQL_DrawOptions options;
    InitDrawOptions(AActLayer, options);
    // CreateBitmap replaces this destination with the one its caller chose; the other users keep
    // the printer.
    options.OutDest = TQL_DestType::QLDT_Printer;
    options.DrawGroup = false;
    return options;
}

// Page units (tenths of a millimetre) in pixels of a device of ADpi dots per inch.
int PageUnitsToPixels(int AUnits, int ADpi) {
    // 254 tenths of a millimetre are one inch, so 2540 units at 96 dpi give 2540 * 96 / 254 = 960
    // pixels.
    return MulDiv(AUnits, ADpi, 254);
}

// The 16 colours of a 4-bit bitmap.
QList<QRgb> SixteenColours() {
    // The position in the list is the pixel value in the converted image: index 0 is black and
    // index 15 is white. Reordering the entries changes the stored indices.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage ConvertToPixFormat(const QImage& AImage, int PixFormat) {
    switch (PixFormat) {
    case 0: return AImage.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // QImage has no 4-bit format, so the pixels take 8 bits each but use only the indices 0 to 15
    // of this table. ThresholdDither picks the closest colour instead of scattering a pattern.
    case 1: return AImage.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
    case 2: return AImage.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    case 3: return AImage.convertToFormat(QImage::Format_RGB16);
    case 5: return AImage.convertToFormat(QImage::Format_ARGB32);
    // Value 4, which the CreateBitmap overload with MaxResolution passes, ends here together with
    // all unlisted values and gives 24-bit RGB without alpha.
    default: return AImage.convertToFormat(QImage::Format_RGB888);
    }
}

} // namespace

// Recorded pictures, printing, bitmaps and stretched drawing all come through here, so a change in
// this choice affects every one of them. The World passed in decides the placement; nothing is
// recalculated here.
void TQClass_Graphic::DrawAllElements(TQuarvoDC& DrawDC, TWO_System& World, const TQL_DrawOptions& DrawOpt) {
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return;
    if (GraphicElementPasses.DrawAll)
        GraphicElementPasses.DrawAll(*elements, DrawDC, World, DrawOpt);
    else   // no export target: the elements draw on the device
        elements->DrawAll(&DrawDC, nullptr, &World, DrawOpt);
}

int TQClass_Graphic::OutputPageNumber() const {
    const TQClass_GraphicPage* page = GraphicPage();
    // Pages count from 1, so a document without a page object, or one whose current page is still
    // 0, reports page 1.
    return std::max(1, page ? page->PageInformation.CurrentPage : 1);
}

int TQClass_Graphic::OutputPageCount() const {
    const TQClass_GraphicPage* page = GraphicPage();
    // At least 1, so the preview loop from 1 to this count runs once even for a document that has
    // no page object.
    return std::max(1, page ? page->PageInformation.PageCount : 1);
}

void TQClass_Graphic::SetOutputPage(int APage) {
    SetActiveGraphPage(APage);
}

// Recalculates only the top-level elements directly; what happens to the children of a group is up
// to the group's own CalcDraw or the installed pass. A null canvas returns before any state is
// touched, so the update rectangle and the page count stay as they were.
void TQClass_Graphic::CalcAllDraw(QPainter* ACanvas, bool CalcAfterLoad) {
    if (!ACanvas) return;
    Q4_UpdRectNew = TRect();
    if (CalcAfterLoad) GraphicStates.Include(TGraphicState::gsta_InFirstCalculation);
    // the pages of what was calculated are counted on every way out, so that a loaded layout shows its pages
    struct TStateGuard {
        TQClass_Graphic& Graphic;
        ~TStateGuard() {
            // The state is removed before the pages are counted, so SetGRLPagesC no longer runs as
            // part of the first calculation. Removing it is also done when CalcAfterLoad was false
            // and it was not set here.
            Graphic.GraphicStates.Exclude(TGraphicState::gsta_InFirstCalculation);
            // A destructor is noexcept by default, so an exception leaving it would end the
            // program. Counting failures are therefore logged and dropped here.
            try {
                Graphic.SetGRLPagesC();
            } catch (const std::exception& E) {
                qCWarning(GraphicOutputLog) << "the pages could not be counted:" << E.what();
            }
        }
    } guard{*this};
    // The guard already exists at this point, so the pages are counted even when there is no
    // element list.
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return;
    TQuarvoDC dc(ACanvas);
    for (int i = 0; i < elements->Count(); ++i) {
        TQClass_GraphicElementar* element = elements->ElementAt(i);
        if (!element) continue;
        if (GraphicElementPasses.CalcDraw)
            GraphicElementPasses.CalcDraw(*element, ACanvas);
        else
            element->CalcDraw(&dc);
    }
}

void TQClass_Graphic::CalcAllDraw() {
    // Without a render canvas this does nothing, as the other overload returns on null.
    CalcAllDraw(GetRenderCanvas(this), false);
}

void TQClass_Graphic::ClearScreenBuffers() {
    // Uses the nested walk, so buffers of elements inside groups and frames are released as well
    // as those at the top level.
    ForEachElementNested(GraphicObjects(), [](TQClass_GraphicElementar& Element) { Element.ClearScreenBuffer(); });
}

// Union of the ExtR rectangles of the selected top-level elements. The value -1 marks a side that
// has not been set yet, and all four sides stay -1 when nothing is selected, which GetMetaFile
// tests for. Two selected elements spanning 10 to 50 and 30 to 90 horizontally give Left 10 and
// Right 90.
TRect TQClass_Graphic::INFO_GetExtent() const {
    TRect extent{-1, -1, -1, -1};
    const TQClass_GraphicObjects* elements = GraphicObjects();
    for (int i = 0; elements && i < elements->Count(); ++i) {
        const TQClass_GraphicElementar* element = elements->ElementAt(i);
        const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
        if (!basic || !basic->Selected()) continue;
        const TRect& r = element->ExtR;
        extent.Left = extent.Left == -1 ? r.Left : std::min(extent.Left, r.Left);
        extent.Top = extent.Top == -1 ? r.Top : std::min(extent.Top, r.Top);
        extent.Right = extent.Right == -1 ? r.Right : std::max(extent.Right, r.Right);
        extent.Bottom = extent.Bottom == -1 ? r.Bottom : std::max(extent.Bottom, r.Bottom);
    }
    return extent;
}

// Records either the whole page or just the extent of the selection. The result is never null:
// with no page extent requested and nothing selected, the caller gets an empty picture, and
// neither recalculation nor drawing takes place.
std::unique_ptr<QPicture> TQClass_Graphic::GetMetaFile(TCreateMetaFileOptions MetaFileOptions) {
    using enum TCreateMetaFileOption;
    auto picture = std::make_unique<QPicture>();
    const int pageX = GetPageSizeX();
    const int pageY = GetPageSizeY();
    // page units divided so that no coordinate of the recorded page exceeds 32000
    int divisor = 1;
    CalcRectRegionDivisor(TRect{0, 0, pageX, pageY}, divisor);
    const QPainter* reference = GetReferenceCanvas();
    // The resolution comes from the reference canvas so that the recorded size matches its device;
    // 96 dpi stands in when there is no canvas or it has no device.
    const int dpiX = reference && reference->device() ? reference->device()->logicalDpiX() : 96;
    const int dpiY = reference && reference->device() ? reference->device()->logicalDpiY() : 96;
    std::unique_ptr<TWO_System> world;
    if (MetaFileOptions.Contains(CrMO_UsePageExtend)) {
        // Only the target is divided, while the world below still takes the full page as its
        // source, so the divisor shrinks the recorded drawing and cuts nothing off. With a divisor
        // of 2, a page 40000 units wide is recorded at the pixel width of 20000 units.
        const int w = PageUnitsToPixels(int(std::nearbyint(double(pageX) / divisor)), dpiX);
        const int h = PageUnitsToPixels(int(std::nearbyint(double(pageY) / divisor)), dpiY);
        picture->setBoundingRect(QRect(0, 0, w, h));
        // Both rectangles are given in the order left, bottom, right, top, so the bottom edge
        // pageY lands on h and the top edge 0 on 0.
        world = std::make_unique<TWO_System>(0, pageY, pageX, 0, 0, h, w, 0, WorldSystemFitting, FitType::UnFit);
    } else {
        const TRect extent = INFO_GetExtent();
        if (extent.Left == -1 || extent.Top == -1 || extent.Right == -1 || extent.Bottom == -1) return picture;
        // One extent unit becomes one picture unit here, without dpi or divisor: a selection from
        // 100 to 300 is recorded 200 wide, starting at 0.
        const int w = extent.Right - extent.Left;
        const int h = extent.Bottom - extent.Top;
        picture->setBoundingRect(QRect(0, 0, w, h));
        world = std::make_unique<TWO_System>(extent.Left, extent.Bottom, extent.Right, extent.Top, 0, h, w, 0,
                                             false, FitType::UnFit);
    }
    TQL_DrawOptions options = PrinterDrawOptions(LAYER_ActLayer());
    options.ClipRect = TRect{0, 0, pageX, pageY};
    // Which area is recorded and which elements are drawn are separate options, so a full page may
    // be recorded with only the selected elements on it.
    options.DrawOnlySelected = !MetaFileOptions.Contains(CrMO_DrawAll);
    if (!MetaFileOptions.Contains(CrMo_WithOutNewCalsDraw)) CalcAllDraw();
    QPainter painter(picture.get());
    TQuarvoDC dc(&painter);
    DrawAllElements(dc, *world, options);
    // Ending the painter completes the recording, so the picture is finished before its ownership
    // passes to the caller.
    painter.end();
    return picture;
}

std::unique_ptr<QPicture> TQClass_Graphic::RebuildMetaFile(int APageOfLayout) {
    // The page must be selected before GetMetaFile recalculates and draws. It stays the active
    // page afterwards.
    SetOutputPage(APageOfLayout);
    return GetMetaFile({TCreateMetaFileOption::CrMO_DrawAll, TCreateMetaFileOption::CrMO_UsePageExtend});
}

// Prints the printer's page range, one document page per printer page. Q4_ActPrnPage is counted on
// from whatever value it holds, so a caller that needs a certain starting number sets it first, as
// PrintLayoutPrintPageNumber does.
void TQClass_Graphic::PrintGraph(TQuarvoPrinter& APrinter) {
    TQL_DrawOptions options = PrinterDrawOptions(LAYER_ActLayer());
    options.DrawEmptyFrames = !IsQuickLayout();
    // The printer gets the document's page count before FromPage and ToPage are read for the loop.
    APrinter.CheckFromToPageNumbers(OutputPageCount());
    const TPrinterParams params = APrinter.PrinterParams();
    const QPoint margins = PrintMappingMargins(params);
    const int paperX = params.PaperSize.x();
    const int paperY = params.PaperSize.y();
    for (qint32 page = APrinter.FromPage(); page <= APrinter.ToPage(); ++page) {
        SetOutputPage(page);
        if (QPainter* painter = APrinter.Handle()) {
            // The painter can carry a transformation from earlier drawing; it is cleared so that
            // the world alone places the page.
            painter->resetTransform();
            // The target reaches past the device area by the margins on each side. With a
            // resolution of 4000 across and a margin of 50, the paper is mapped onto -50 to 4050,
            // so paper positions keep their place although the device origin lies inside the
            // paper.
            TWO_System world(0, paperY, paperX, 0, -margins.x(), params.Resolution.y() + margins.y(),
                             params.Resolution.x() + margins.x(), -margins.y(), WorldSystemFitting, FitType::UnFit);
            TQL_DrawOptions pageOptions = options;
            pageOptions.ClipRect = TRect{0, 0, paperX, paperY};
            TQuarvoDC dc(painter);
            DrawAllElements(dc, world, pageOptions);
        }
        // a new printer page only between two printed pages
        if (page < APrinter.ToPage()) APrinter.NewPage();
        // Counted for every page of the range, also when the printer gave no painter and nothing
        // was drawn. Pages 2 to 4 raise the number by 3 but request only two new printer pages.
        ++Q4_ActPrnPage;
    }
}

qint32 TQClass_Graphic::PrintLayoutPrintPageNumber(TQuarvoPrinter& APrinter, qint32 APrintPageNumber) {
    Q4_ActPrnPage = APrintPageNumber;
    struct TResetGuard {
        qint32& Number;
        ~TResetGuard() { Number = 1; }
    } guard{Q4_ActPrnPage};
    PrintGraph(APrinter);
    // The return value is copied before the guard's destructor runs, so the caller receives the
    // number following the last printed page while the member goes back to 1. Starting at 5 with
    // three pages returns 8. The guard also resets the member when printing throws.
    return Q4_ActPrnPage;
}

// Produces for each page a picture together with a copy of the document, and hands both to the
// page handler. Without a handler the loop passes over all pages and does no work.
void TQClass_Graphic::PrintPreviewGraph(TQuarvoPrinter& APrinter, const QString& AObjectName, int AObjectIndex) {
    const int count = OutputPageCount();
    for (int page = 1; page <= count; ++page) {
        if (!FInternalPrintEvent_OnPageRendered) continue;
        // the preview's Cancel button stops the production between two pages
        if (APrinter.CancelPrintPreview()) break;
        SetOutputPage(page);
        // Copied after the page is selected, so the copy is taken from the document while it
        // stands on the page being recorded.
        std::unique_ptr<TQ_Quarvo> copy = CreateCopy();
        if (auto* copyGraphic = dynamic_cast<TQClass_Graphic*>(copy.get())) {
            // The copy must re-render the page on its own: it stands in no layout collection (a layout there can
            // never bind its data as a graphic), finds the pictures of its layout list as a quick-view copy does,
            // and takes the objects of data-connected frames that the stored properties leave out.
            copyGraphic->QVLayoutList = GetPictureLayoutList();
            copyGraphic->ParentQuarvo = nullptr;
            DATA_CopyFrameObjectsTo(*copyGraphic);
        }
        std::unique_ptr<QPicture> picture =
            GetMetaFile({TCreateMetaFileOption::CrMO_DrawAll, TCreateMetaFileOption::CrMO_UsePageExtend});
        // Both objects are moved into the handler, so neither may be used here after this call.
        // The picture was drawn by this document, not by the copy.
        FInternalPrintEvent_OnPageRendered(std::move(picture), std::move(copy), GetPageSizeX(), GetPageSizeY(),
                                           Description(), page, count, AObjectName, AObjectIndex);
        ++Q4_ActPrnPage;
    }
}

QImage TQClass_Graphic::CreateBitmap(const TRect& VisRect, int W, int H, int PixFormat, int PageNumber,
                                     bool DrawNoData, TQL_DestType Destination) {
    // Rejects empty sizes before anything is allocated, recalculated or switched to another page.
    if (W <= 0 || H <= 0) throw EQuarvoError::CreateStr(QStringLiteral("CreateBitmap: %1 x %2").arg(W).arg(H));
    QImage bitmap(W, H, PixFormat == 5 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, so without this fill the places no element covers
    // would show random content.
    bitmap.fill(Qt::white);
    CalcAllDraw();
    SetOutputPage(PageNumber);
    TWO_System world(VisRect.Left, VisRect.Bottom, VisRect.Right, VisRect.Top, 0, H, W, 0, WorldSystemFitting,
                     FitType::Center);
    TQL_DrawOptions options = PrinterDrawOptions(LAYER_ActLayer());
    options.OutDest = Destination;
    options.NoDataOther = DrawNoData;
    options.ClipRect = VisRect;
    // A recorded picture of W by H stretched onto the W by H bitmap is the drawing itself at scale 1, so the
    // elements draw straight onto the bitmap: recording, checking and replaying the picture took most of the time.
    {
        // The inner block ends the painter before the bitmap is converted and returned.
        QPainter painter(&bitmap);
        TQuarvoDC dc(&painter);
        DrawAllElements(dc, world, options);
    }
    return ConvertToPixFormat(bitmap, PixFormat);
}

QImage TQClass_Graphic::CreateBitmap(int MaxResolution) {
    int w = 0;
    int h = 0;
    int dpm = 0;
    // Fills w and h; dpm is only there to receive its value. If either size came back as 0, the
    // called overload would throw.
    GetMaxExtendSize(MaxResolution, w, h, dpm);
    // Renders the full area of page 1 and leaves page 1 as the output page.
    return CreateBitmap(TRect{0, 0, GetPageSizeX(), GetPageSizeY()}, w, h, 4, 1, false, TQL_DestType::QLDT_Printer);
}

// Fit forces fitting with a centred result; otherwise the document's own WorldSystemFitting
// setting applies with UnFit. The casts are there because this method is const and the page size
// getters are called on a non-const object. The caller owns the returned world.
std::unique_ptr<TWO_System> TQClass_Graphic::InitStretchDraw(const TRect& DestRect, bool Fit) const {
    const int pageX = const_cast<TQClass_Graphic*>(this)->GetPageSizeX();
    const int pageY = const_cast<TQClass_Graphic*>(this)->GetPageSizeY();
    if (Fit)
        return std::make_unique<TWO_System>(0, pageY, pageX, 0, DestRect.Left, DestRect.Bottom, DestRect.Right,
                                            DestRect.Top, true, FitType::Center);
    return std::make_unique<TWO_System>(0, pageY, pageX, 0, DestRect.Left, DestRect.Bottom, DestRect.Right,
                                        DestRect.Top, WorldSystemFitting, FitType::UnFit);
}

void TQClass_Graphic::StretchDraw(TQuarvoDC& DrawDC, const TQL_DrawOptions& DrawOpt, const TRect& DestRect,
                                  bool Fit) {
    const std::unique_ptr<TWO_System> world = InitStretchDraw(DestRect, Fit);
    TQL_DrawOptions options = DrawOpt;
    // A clip rectangle set by the caller is replaced in the copy by the whole page, given in page
    // units like the source of the world.
    options.ClipRect = TRect{0, 0, GetPageSizeX(), GetPageSizeY()};
    DrawAllElements(DrawDC, *world, options);
}

void TQClass_Graphic::PrepareDrawQuarvoClass(TObject* ExtendedPrepareOptions) {
    // The initialisation runs only when no options object is passed; with one, this call does
    // nothing.
    if (!ExtendedPrepareOptions) CALC_Initialization();
}

bool TQClass_Graphic::DrawQuarvoClass(QPainter* DrawDC, int PixelsPerInch, const TRect& DestinationRectangle,
                                      const TRect& ClipRectangle, TObject* ExtendedDrawOptions) {
    (void)PixelsPerInch;
    (void)ClipRectangle;
    // The options arrive as a plain TObject, so a null pointer or another class gives null here
    // and the method returns false without drawing. KeepAspect becomes the Fit argument of
    // StretchDraw.
    const auto* options = dynamic_cast<TQL_ExtendedDrawOptions*>(ExtendedDrawOptions);
    if (!DrawDC || !options) return false;
    TQuarvoDC dc(DrawDC);
    StretchDraw(dc, options->DrawOptions, DestinationRectangle, options->KeepAspect);
    return true;
}

void TQClass_Graphic::IntCopyToClipboard(bool QuarvoObj, bool MetaObj, bool CopyAll) {
    (void)MetaObj;
    // emptied first: after a copy that failed, a paste must not take an earlier content for the copy
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
    if (!QuarvoObj) return;
    StartWaitCursor();
    // Restores the cursor on every way out, including an exception while the elements are copied.
    struct TCursorGuard {
        ~TCursorGuard() { StopWaitCursor(); }
    } cursor;
    try {
        // The elements place their copies in a separate list, which is then streamed as a whole,
        // so the document's own list is not what gets saved.
        auto copies = CreateRuntime<TQClass_GraphicObjects>();
        TQClass_GraphicObjects* elements = GraphicObjects();
        for (int i = 0; elements && i < elements->Count(); ++i)
            if (TQClass_GraphicElementar* element = elements->ElementAt(i)) {
                if (GraphicElementPasses.DoCopyToClipBoard)
                    GraphicElementPasses.DoCopyToClipBoard(*element, CopyAll, *copies);
                else
                    element->DoCopyToClipBoard(CopyAll, copies.get());
            }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        copies->SaveQuarvoClassToStream(buffer);
        buffer.close();
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Thrown inside the try block, so it ends as a logged warning like any other failure and
        // does not reach the caller.
        if (!clipboard) throw EQuarvoError::CreateStr(QStringLiteral("no clipboard"));
        // the clipboard owns the data it is given
        auto* mime = new QMimeData;
        // This is the only format offered, so programs that do not know it find nothing they can
        // paste.
        mime->setData(RegisterClipboardFormat(QStringLiteral("CFQuarvoGraph")), bytes);
        clipboard->setMimeData(mime);
    } catch (const std::exception& E) {
        qCWarning(GraphicOutputLog) << "copy to the clipboard failed:" << E.what();
    }
}

// Groups count as elements next to their members: a group and its three children, all on layer 2,
// add 4 to that layer.
void TQClass_Graphic::CountLayerElements() {
    std::array<quint16, 256> counts{};
    ForEachElementNested(GraphicObjects(), [&counts](TQClass_GraphicElementar& Element) {
        // The layer number is used directly as an index, so it has to stay within 0 to 255.
        if (const TQClass_GraphicBasic* basic = Element.GetBasic()) ++counts[basic->Layer()];
    });
    TQClass_GraphicLayers* settings = GraphicLayers();
    TQClass_Layers* layers = settings ? settings->Layers() : nullptr;
    // Every existing layer from 1 to 255 is written, so one that lost its last element goes back
    // to 0. Elements on layer 0 are counted but assigned to no layer.
    for (int number = 1; layers && number <= 255; ++number)
        if (TQClass_Layer* layer = layers->ByNumber(number)) layer->ObjCount = counts[size_t(number)];
}

namespace {

// The report elements among the children of the top-level elements that pass AAccept, in order.
std::vector<std::pair<TQClass_GraphicElementar*, IQuarvoReportTable*>>
ReportsInTopLevel(TQClass_GraphicObjects* AElements, const std::function<bool(TQClass_GraphicElementar&)>& AAccept) {
    std::vector<std::pair<TQClass_GraphicElementar*, IQuarvoReportTable*>> reports;
    for (int i = 0; AElements && i < AElements->Count(); ++i) {
        TQClass_GraphicElementar* top = AElements->ElementAt(i);
        if (!top || !AAccept(*top)) continue;
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(top);
        for (int k = 0; children && k < children->Count(); ++k)
            if (TQClass_GraphicElementar* child = children->ElementAt(k))
                if (auto* report = dynamic_cast<IQuarvoReportTable*>(child)) reports.emplace_back(child, report);
    }
    return reports;
}

bool IsTopLevelGroup(TQClass_GraphicElementar& AElement) {
    return TQClass_GraphicObjects::IsGroupElement(&AElement);
}

bool IsObjectFrame(TQClass_GraphicElementar& AElement) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    // An element without a basic part gets a kind that is neither of the two frame kinds, so it is
    // left out.
    const TQL_OType kind = basic ? basic->GetIdent() : TQL_OType::QLOT_GraphicBasic;
    return kind == TQL_OType::QLOT_SObjectFrame || kind == TQL_OType::QLOT_MObjectFrame;
}

} // namespace

void TQClass_Graphic::ExportAGSSetDatasource(const QString& ADatasource) {
    if (ADatasource.isEmpty()) return;
    for (const auto& [element, report] : ReportsInTopLevel(GraphicObjects(), IsTopLevelGroup)) {
        const QString name = element->GetBasic() ? element->GetBasic()->ElementName() : QString();
        // Only reports whose name ends with this marker, in any letter case, are changed. A report
        // on "Sales" with the argument "Archive" is set to "Sales:Archive".
        if (name.endsWith(QLatin1String("AGSExportChangeDatasource"), Qt::CaseInsensitive))
            report->SetReportDataSource(report->ReportDataSource() + QLatin1Char(':') + ADatasource);
    }
}

void TQClass_Graphic::ExportAGS(TStringList& AList, const QString& ADatasource) {
    // Lines are collected separately first, so AList stays untouched when the result is too short
    // to keep. Changes made to the reports' data sources remain even then.
    TStringList lines;
    qint32 columnCount = 0;
    for (const auto& [element, report] : ReportsInTopLevel(GraphicObjects(), IsTopLevelGroup)) {
        if (!ADatasource.isEmpty())
            report->SetReportDataSource(report->ReportDataSource() + QLatin1Char(':') + ADatasource);
        // The same columnCount is passed to each report in turn, so it carries over from one
        // report to the next.
        report->ReportAddAGSLines(lines, columnCount);
    }
    if (lines.Count() <= 4) return;
    // An empty line separates this block from earlier content; an empty list gets none, so it does
    // not begin with a blank line.
    if (AList.Count() > 0) AList.Add(QString());
    AList.AddStrings(lines);
}

// Writes the reports found in object frames to a workbook. With MasterExcel the caller keeps
// ownership and does the saving, and FileName and ShowExcel are not used; without it, a temporary
// adapter is created, saved and released here. The return value is the row where a following
// export can continue.
int TQClass_Graphic::ExportExcel(TExcelTarget ExcelTarget, TExcelAdapter* MasterExcel, int LineIndex,
                                 const QString& FileName, bool ShowExcel) {
    std::unique_ptr<TExcelAdapter> own;
    TExcelAdapter* excel = MasterExcel;
    if (!excel) {
        own = std::make_unique<TExcelAdapter>();
        excel = own.get();
    }
    int result = LineIndex;
    int worksheet = 0;
    // later reports continue below the earlier ones, so that none overwrites another's rows
    int row = ExcelTarget == TExcelTarget::ExcelTarget_SFrameManyFiles ? 0 : LineIndex;
    for (const auto& [element, report] : ReportsInTopLevel(GraphicObjects(), IsObjectFrame)) {
        (void)element;
        if (ExcelTarget == TExcelTarget::ExcelTarget_OneLayoutReportTabs) {
            // Each report gets its own worksheet, starting at row 0, so the row position does not
            // move and LineIndex is returned unchanged.
            ExportReportToWorksheet(*report, *excel, worksheet++, 0);
            continue;
        }
        // The returned row becomes the start of the next report: if the first starts at 10 and
        // returns 25, the second begins at 25.
        row = ExportReportToWorksheet(*report, *excel, 0, row);
        result = row;
    }
    if (MasterExcel) return result;
    // Makes the first sheet the active one before saving, whichever sheet was written last.
    excel->SetActiveWorksheet(0);
    excel->SaveToFile(FileName);
    if (ShowExcel) TExcelAdapter::CheckShowExcelFile(FileName);
    return result;
}

} // namespace quarvo
