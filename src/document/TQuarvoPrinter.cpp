/*
 * Wraps one QPrinter and its painter, and converts between tenths of a millimetre, whole
 * millimetres for matching paper, and device pixels. A job runs in a fixed order, which
 * PrintGraphic drives: dialog, paper, BeginDoc, pages, then EndDoc or AbortDOC. The dialog leaves
 * its page range in the printer object, where the page pass first brings it within the page count.
 * Measurements are taken afresh at each read, so a paper chosen by SetPageParams already shows in
 * the mapping of the pages that follow.
 */
#include "document/TQuarvoPrinter.h"

#include "base/EQuarvoError.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace quarvo {

namespace {

// The row order matters, since both searches stop at the first hit. The first six rows must stay
// ascending for FindDINPaperFormat, with USER behind them as the catch-all. A1 and A0 carry
// negative codes other than -1, so Measure still recognises them while SetPageParams selects them
// as custom sizes.
constexpr std::array<TPaperFormatRow, PaperFormatRowCount> PaperFormats{{
    {"A5", 1480, 2100, 11},
    {"A4", 2100, 2970, 9},
    {"A3", 2970, 4200, 8},
    {"A2", 4200, 5940, 66},
    {"A1", 5940, 8410, -11},
    {"A0", 8410, 11890, -12},
    {"USER", 100000, 100000, -1},
    {"TABLOID", 2794, 4318, 3},
    {"LETTER", 2159, 2794, 1},
    {"MONARCH", 984, 1905, 37},
    {"STATEMENT", 1397, 2159, 6},
    {"LEGAL", 2159, 3556, 5},
    {"EXECUTIVE", 1841, 2667, 7},
}};

// Tenths of a millimetre in whole millimetres, halves to the even neighbour.
qint64 WholeMillimetres(qint32 ATenths) {
    // Whole millimetres absorb the small errors of sizes derived from pixels: 2096 gives 209.6 and
    // so 210, the same as the 2100 of A4.
    return qint64(std::nearbyint(double(ATenths) / 10.0));
}

// The page size of a paper code, for the codes that have one.
std::optional<QPageSize::PageSizeId> PageSizeIdOfCode(qint32 ACode) {
    // A1 and A0 (-11, -12) end in the default branch like an unknown code, and the caller then
    // builds the size from its measurements.
    switch (ACode) {
    case 11: return QPageSize::A5;
    case 9: return QPageSize::A4;
    case 8: return QPageSize::A3;
    case 66: return QPageSize::A2;
    case 3: return QPageSize::Tabloid;
    case 1: return QPageSize::Letter;
    case 37: return QPageSize::EnvelopeMonarch;
    case 6: return QPageSize::Statement;
    case 5: return QPageSize::Legal;
    default: return std::nullopt;
    }
}

// Device pixels at a resolution in tenths of a millimetre; 0 at a resolution of 0.
qint32 PixelsToTenths(qint32 APixels, qint32 ADpi) {
    // An inch has 254 tenths of a millimetre: 4960 pixels at 600 dpi give 2099.7, rounded to 2100.
    // The cast to double keeps the division from dropping the fraction.
    return ADpi > 0 ? RoundToInt32(double(APixels) / ADpi * 254) : 0;
}

TQuarvoPrinter* GlobalPrinter = nullptr;

} // namespace

qint32 RoundToInt32(double AValue) {
    // NaN has to be caught first: it compares false with both limits, would pass through the
    // clamp, and its conversion to an integer is undefined.
    if (std::isnan(AValue)) return 0;
    constexpr double low = double(std::numeric_limits<qint32>::min());
    constexpr double high = double(std::numeric_limits<qint32>::max());
    // Clamping comes before the cast, because casting a double outside the 32-bit range is
    // undefined. Both limits are exact in a double.
    return qint32(std::clamp(std::nearbyint(AValue), low, high));
}

const TPaperFormatRow& PaperFormat(int Row) {
    // A row outside the table raises std::out_of_range; a negative one becomes a huge index and
    // raises too.
    return PaperFormats.at(size_t(Row));
}

void FindPrinterPaperCode(qint32 AWidth, qint32 AHeight, qint32& Code, qint32& Orientation) {
    Code = -1;
    Orientation = AWidth > AHeight ? 2 : 1;
    const qint64 width = WholeMillimetres(AWidth);
    const qint64 height = WholeMillimetres(AHeight);
    for (int row = 0; row < SearchedPaperFormatRows; ++row) {
        const TPaperFormatRow& format = PaperFormats[size_t(row)];
        // The table holds portrait sizes, so its sides are swapped for a landscape query: 2970 x
        // 2100 is compared with A4 as 297 x 210. A square counts as portrait.
        const qint64 rowWidth = WholeMillimetres(Orientation == 1 ? format.Width : format.Height);
        const qint64 rowHeight = WholeMillimetres(Orientation == 1 ? format.Height : format.Width);
        if (width == rowWidth && height == rowHeight) {
            Code = format.PaperCode;
            return;
        }
    }
}

void FindDINPaperFormat(qint32 AWidth, qint32 AHeight, qint32& Index, bool& Turned) {
    Index = 0;
    Turned = false;
    if (AWidth == 0) return;
    for (int row = 0; row < DINPaperFormatRows; ++row) {
        const TPaperFormatRow& format = PaperFormats[size_t(row)];
        // The comparison is strict, so a size equal to a format moves on to the next larger one:
        // 2100 x 2970 does not fit A4 and gives index 2, A3.
        if (AWidth < format.Width && AHeight < format.Height) {
            Index = row;
            return;
        }
        // The turned fit is tried before the next larger row: 2900 x 2000 fails A4 upright but
        // fits it turned, giving index 1 and Turned true.
        if (AWidth < format.Height && AHeight < format.Width) {
            Index = row;
            Turned = true;
            return;
        }
    }
    // This index 7 means that nothing fits. It is also the position of TABLOID in the table, so a
    // caller must test for it before reading a row.
    Index = DINPaperFormatRows;
}

// ---- printer measurements ----

QPoint TPrinterParams::Offset() const {
    return {PixelsToTenths(FCaps.PhysicalOffsetX, FCaps.LogPixelsX), PixelsToTenths(FCaps.PhysicalOffsetY, FCaps.LogPixelsY)};
}

void TPrinterParams::Measure(const TPrinterDeviceCaps& Caps) {
    FCaps = Caps;
    PrintableSize = {Caps.HorzSize * 10, Caps.VertSize * 10};
    Resolution = {Caps.HorzRes, Caps.VertRes};
    const QPoint paper(PixelsToTenths(Caps.PhysicalWidth, Caps.LogPixelsX),
                       PixelsToTenths(Caps.PhysicalHeight, Caps.LogPixelsY));
    qint32 code = -1;
    qint32 orientation = 1;
    FindPrinterPaperCode(paper.x(), paper.y(), code, orientation);
    PaperSize = PrintableSize;
    // This return is needed as well as the fallback above it: the USER row carries code -1 too,
    // and the loop would take its 100000 x 100000 as the paper.
    if (code == -1) return;
    for (int row = 0; row < SearchedPaperFormatRows; ++row) {
        const TPaperFormatRow& format = PaperFormats[size_t(row)];
        if (format.PaperCode != code) continue;
        // The exact table size replaces the measured one, so rounding errors from the pixels do
        // not reach PaperSize.
        PaperSize = orientation == 1 ? QPoint(format.Width, format.Height) : QPoint(format.Height, format.Width);
        return;
    }
}

// ---- the printer ----

struct TQuarvoPrinter::TPrinterData {
    QPrinter Printer{QPrinter::HighResolution};
    // Declared after the printer and therefore destroyed before it; a painter must not outlive the
    // device it paints on.
    std::unique_ptr<QPainter> Painter;
};

TQuarvoPrinter::TQuarvoPrinter() : FData(std::make_unique<TPrinterData>()) {}

TQuarvoPrinter::~TQuarvoPrinter() {
    if (FData->Painter && FData->Painter->isActive()) FData->Painter->end();
}

TPrinterDeviceCaps TQuarvoPrinter::MeasureDevice() const {
    const QPrinter& printer = FData->Printer;
    const QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    const QRect paint = layout.paintRectPixels(dpi);
    const QRect full = layout.fullRectPixels(dpi);
    const QRectF paintMM = layout.paintRect(QPageLayout::Millimeter);
    TPrinterDeviceCaps caps;
    caps.HorzSize = RoundToInt32(paintMM.width());
    caps.VertSize = RoundToInt32(paintMM.height());
    caps.HorzRes = paint.width();
    caps.VertRes = paint.height();
    caps.PhysicalWidth = full.width();
    caps.PhysicalHeight = full.height();
    caps.PhysicalOffsetX = paint.left() - full.left();
    caps.PhysicalOffsetY = paint.top() - full.top();
    caps.LogPixelsX = dpi;
    caps.LogPixelsY = dpi;
    return caps;
}

const TPrinterParams& TQuarvoPrinter::PrinterParams() {
    // The result refers to a member that the next call overwrites. Copy it when values must
    // survive another measurement, as PrintPageRange does.
    FPrinterParams.Measure(MeasureDevice());
    return FPrinterParams;
}

qint32 TQuarvoPrinter::PixX() {
    const TPrinterParams& params = PrinterParams();
    return params.PrintableSize.x() > 0 ? RoundToInt32(double(params.Resolution.x()) / params.PrintableSize.x()) : 0;
}

qint32 TQuarvoPrinter::PixY() {
    const TPrinterParams& params = PrinterParams();
    return params.PrintableSize.y() > 0 ? RoundToInt32(double(params.Resolution.y()) / params.PrintableSize.y()) : 0;
}

QPainter* TQuarvoPrinter::Handle() const {
    return FData->Painter && FData->Painter->isActive() ? FData->Painter.get() : nullptr;
}

QString TQuarvoPrinter::Title() const {
    return FData->Printer.docName();
}

void TQuarvoPrinter::SetTitle(const QString& Value) {
    FData->Printer.setDocName(Value);
}

QPrinter& TQuarvoPrinter::Printer() const {
    return FData->Printer;
}

void TQuarvoPrinter::SetOutputFileName(const QString& AFileName) {
    // The format is set explicitly, so a file name without the .pdf ending still produces a PDF.
    FData->Printer.setOutputFormat(AFileName.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    FData->Printer.setOutputFileName(AFileName);
}

bool TQuarvoPrinter::GetPrinterDialogParams(qint32 InitToPage, qint32 InitMaxPage) {
    TPrintDialogRequest request;
    request.OfferPageRange = InitMaxPage != -1;
    request.FromPage = 1;
    request.ToPage = InitToPage;
    request.MinPage = 1;
    request.MaxPage = InitMaxPage;
    FData->Printer.setCollateCopies(true);
    if (PrintDialogHook && !PrintDialogHook(FData->Printer, request)) return false;
    if (request.OfferPageRange && request.PageRangeChosen) {
        FFromPage = request.FromPage;
        FToPage = request.ToPage;
    } else {
        // 0 and 0 stand for no choice; CheckFromToPageNumbers later turns them into the full
        // range, for 10 pages 1 to 10.
        FFromPage = 0;
        FToPage = 0;
    }
    if (FData->Printer.supportsMultipleCopies() || FData->Printer.outputFormat() == QPrinter::PdfFormat)
        FData->Printer.setCopyCount(std::max(request.Copies, 1));
    return true;
}

void TQuarvoPrinter::CheckFromToPageNumbers(qint32 AMaxPageCount) {
    // Each bound is corrected on its own and the two are not swapped: 5 to 3 of 10 stays as it is
    // and prints nothing. A page count of 0 gives 1 to 0, also nothing.
    if (FFromPage < 1 || FFromPage > AMaxPageCount) FFromPage = 1;
    if (FToPage < 1 || FToPage > AMaxPageCount) FToPage = AMaxPageCount;
}

bool TQuarvoPrinter::SetPageParams(qint32 APaperSizeX, qint32 APaperSizeY) {
    const TPrinterParams& measured = PrinterParams();
    const bool changed = !(APaperSizeX == measured.PaperSize.x() && APaperSizeY == measured.PaperSize.y());
    // The page size is always given in portrait, short side first, and the orientation is set
    // separately: 2970 x 2100 becomes A4 plus landscape.
    const qint32 paperWidth = std::min(APaperSizeX, APaperSizeY);
    const qint32 paperLength = std::max(APaperSizeX, APaperSizeY);
    qint32 code = -1;
    qint32 orientation = 1;
    FindPrinterPaperCode(APaperSizeX, APaperSizeY, code, orientation);
    const std::optional<QPageSize::PageSizeId> id = code >= 0 ? PageSizeIdOfCode(code) : std::nullopt;
    // a size of no paper code exactly as given: matched loosely, a size within a millimetre of a standard paper
    // would become that paper
    const QPageSize size = id ? QPageSize(*id)
                              : QPageSize(QSizeF(paperWidth / 10.0, paperLength / 10.0), QPageSize::Millimeter,
                                          QString(), QPageSize::ExactMatch);
    QPrinter& printer = FData->Printer;
    printer.setPageSize(size);
    printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return changed;
}

void TQuarvoPrinter::BeginDoc() {
    QCoreApplication::processEvents();
    FData->Painter = std::make_unique<QPainter>();
    if (!FData->Painter->begin(&FData->Printer)) {
        // Dropping the painter before raising leaves no half-started job, so Handle answers none
        // and there is nothing to abort.
        FData->Painter.reset();
        const QPrinter& printer = FData->Printer;
        throw EQuarvoError::CreateResFmt(
            1044, {printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()});
    }
}

void TQuarvoPrinter::NewPage() {
    FData->Printer.newPage();
}

void TQuarvoPrinter::EndDoc() {
    if (FData->Painter) FData->Painter->end();
    FData->Painter.reset();
}

void TQuarvoPrinter::AbortDOC() {
    // The abort must come before the painter ends, because ending the painter is what normally
    // completes the job.
    FData->Printer.abort();
    if (FData->Painter && FData->Painter->isActive()) FData->Painter->end();
    FData->Painter.reset();
}

TQuarvoPrinter& QuarvoPrinter() {
    if (!GlobalPrinter) GlobalPrinter = new TQuarvoPrinter();
    return *GlobalPrinter;
}

void FreeQuarvoPrinter() {
    // The pointer is cleared as the printer is freed, so a later QuarvoPrinter call makes a new
    // one; references obtained earlier are invalid from here on.
    delete std::exchange(GlobalPrinter, nullptr);
}

QPoint PrintMappingMargins(const TPrinterParams& AParams) {
    const auto margin = [](qint32 ARes, qint32 APrintable, qint32 APaper) -> qint32 {
        if (APrintable <= 0 || APrintable >= APaper) return 0;
        // Half of the unprintable width in pixels, assuming equal margins on both sides. With 4724
        // pixels over 2000 tenths on 2100 wide paper this is 118.1, cut to 118, and the viewport
        // becomes 4960 pixels wide.
        return qint32(Trunc(double(ARes) / APrintable * (APaper - APrintable) / 2));
    };
    return {margin(AParams.Resolution.x(), AParams.PrintableSize.x(), AParams.PaperSize.x()),
            margin(AParams.Resolution.y(), AParams.PrintableSize.y(), AParams.PaperSize.y())};
}

void PrintPageRange(TQuarvoPrinter& APrinter, qint32 APageCount, const std::function<void(qint32 Page)>& DrawPage) {
    APrinter.CheckFromToPageNumbers(APageCount);
    const TPrinterParams params = APrinter.PrinterParams();
    const QPoint margins = PrintMappingMargins(params);
    for (qint32 page = APrinter.FromPage(); page <= APrinter.ToPage(); ++page) {
        // a new page only between two printed pages: the last printed page is followed by none
        if (page > APrinter.FromPage()) APrinter.NewPage();
        if (QPainter* painter = APrinter.Handle()) {
            // Each page starts from a fresh mapping, whatever DrawPage left behind. The reset also
            // clears window and viewport, so it has to precede both.
            painter->resetTransform();
            painter->setWindow(0, 0, params.PaperSize.x(), params.PaperSize.y());
            painter->setViewport(-margins.x(), -margins.y(), params.Resolution.x() + 2 * margins.x(),
                                 params.Resolution.y() + 2 * margins.y());
        }
        DrawPage(page);
    }
}

bool PrintGraphic(TQuarvoPrinter& APrinter, qint32 APageCount, qint32 APageSizeX, qint32 APageSizeY,
                  const std::function<void(qint32 Page)>& DrawPage) {
    APrinter.SetTitle(QStringLiteral("Quarvo-System"));
    if (!APrinter.GetPrinterDialogParams(APageCount, APageCount)) return false;
    APrinter.SetPageParams(APageSizeX, APageSizeY);
    // Outside the try block on purpose of order: if this raises, neither a job nor the busy window
    // is open yet.
    APrinter.BeginDoc();
    ProgressCancelled = false;
    if (QAction) QAction->Start(1682, APageCount, {TQDActionOption::qdaOpt_AllowCancel});
    bool cancelled = false;
    try {
        PrintPageRange(APrinter, APageCount, [&](qint32 Page) {
            // Once seen, a cancel is latched, so the remaining pages of the pass are neither drawn
            // nor counted; the pass itself runs out and the job is aborted afterwards.
            if (cancelled || ProgressCancelled) {
                cancelled = true;
                return;
            }
            DrawPage(Page);
            if (QAction) QAction->IncProgressPosition();
        });
    } catch (...) {
        if (QAction) QAction->Stop();
        APrinter.AbortDOC();
        throw;
    }
    if (QAction) QAction->Stop();
    if (cancelled) {
        APrinter.AbortDOC();
        return false;
    }
    APrinter.EndDoc();
    return true;
}

} // namespace quarvo
