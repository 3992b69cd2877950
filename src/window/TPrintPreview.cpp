/*
 * Records pages as pictures through a painter and shows the first of them as an image scaled to
 * the current zoom. BeginDoc, NewPage and EndDoc move one recording at a time from FRecording into
 * FPages, and a page counts only once it is finished. Zoom feeds both the rendering and the scroll
 * ranges, so the paper size has to be set before BeginDoc. Painting renders the page anew each
 * time.
 */
#include "window/TPrintPreview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// Hundredths of a millimetre in screen pixels at 100 percent (96 pixels per inch).
constexpr double PixelsPerHiMetric = 96.0 / 2540.0;
constexpr int PageMargin = 8;

} // namespace

TPrintPreview::TPrintPreview(QWidget* AParent) : QAbstractScrollArea(AParent) {
}

TPrintPreview::~TPrintPreview() {
    // The painter must stop before the picture it records into is destroyed.
    if (FCanvas) FCanvas->end();
}

void TPrintPreview::Clear() {
    if (FCanvas) FCanvas->end();
    FCanvas.reset();
    FRecording.reset();
    FPages.clear();
    UpdateScrollBars();
    viewport()->update();
}

void TPrintPreview::BeginDoc() {
    Clear();
    NewPage();
}

// The recording is complete only after end, so it is stored after that. Without an open page
// nothing happens, which lets NewPage call this for the first page too.
void TPrintPreview::FinishPage() {
    if (!FCanvas) return;
    FCanvas->end();
    FCanvas.reset();
    FPages.push_back(*FRecording);
    FRecording.reset();
}

void TPrintPreview::NewPage() {
    FinishPage();
    FRecording = std::make_unique<QPicture>();
    // The bounds are the entire paper, whatever gets drawn, so the picture keeps the page's
    // proportion when it is stretched later.
    FRecording->setBoundingRect(QRect(0, 0, FPaperWidth, FPaperHeight));
    FCanvas = std::make_unique<QPainter>(FRecording.get());
}

void TPrintPreview::EndDoc() {
    FinishPage();
    UpdateScrollBars();
    viewport()->update();
}

void TPrintPreview::SetZoomState(TZoomState Value) {
    FZoomState = Value;
    UpdateScrollBars();
    viewport()->update();
}

// The smaller of both ratios wins, rounded down so that the page stays inside the margins. A view
// of 800 x 1000 pixels and paper of 21000 x 29700 give 784 / 793.7 and 984 / 1122.5, so 87
// percent.
int TPrintPreview::FitZoom() const {
    const double width = std::max(1, viewport()->width() - 2 * PageMargin);
    const double height = std::max(1, viewport()->height() - 2 * PageMargin);
    const double zoomX = width / (std::max(1, FPaperWidth) * PixelsPerHiMetric);
    const double zoomY = height / (std::max(1, FPaperHeight) * PixelsPerHiMetric);
    return std::max(1, int(std::floor(std::min(zoomX, zoomY) * 100)));
}

int TPrintPreview::Zoom() const {
    return FZoomState == TZoomState::zsZoomToFit ? FitZoom() : FZoom;
}

void TPrintPreview::SetZoom(int Value) {
    FZoom = std::clamp(Value, ZoomMin, ZoomMax);
    SetZoomState(TZoomState::zsZoomOther);
}

void TPrintPreview::SetGrayscale(bool Value) {
    FGrayscale = Value;
    viewport()->update();
}

// At 100 percent, paper of 21000 x 29700 becomes 794 x 1123 pixels. Without pages a white sheet of
// the paper size is returned.
QImage TPrintPreview::RenderedPage() const {
    const double scale = Zoom() / 100.0 * PixelsPerHiMetric;
    const int width = std::max(1, int(std::lround(FPaperWidth * scale)));
    const int height = std::max(1, int(std::lround(FPaperHeight * scale)));
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    if (!FPages.empty()) {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.drawPicture(0, 0, FPages.front());
    }
    // grey on the screen only: the pages themselves keep their colours
    return FGrayscale ? page.convertToFormat(QImage::Format_Grayscale8) : page;
}

void TPrintPreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    const QImage page = RenderedPage();
    // A page smaller than the view is centred; a larger one starts at the margin and is moved by
    // the scroll position.
    const int x = std::max(PageMargin, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    const int y = std::max(PageMargin, (viewport()->height() - page.height()) / 2) - verticalScrollBar()->value();
    painter.fillRect(x + 3, y + 3, page.width(), page.height(), QColor(64, 64, 64));
    painter.drawImage(x, y, page);
}

void TPrintPreview::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    // With zoom to fit, a new view size also means a new zoom, and so new ranges.
    UpdateScrollBars();
}

void TPrintPreview::UpdateScrollBars() {
    const double scale = Zoom() / 100.0 * PixelsPerHiMetric;
    const int width = int(std::lround(FPaperWidth * scale)) + 2 * PageMargin;
    const int height = int(std::lround(FPaperHeight * scale)) + 2 * PageMargin;
    // A page that fits with both margins gets the range 0 to 0, which leaves nothing to scroll.
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

} // namespace quarvo
