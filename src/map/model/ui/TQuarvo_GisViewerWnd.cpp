/*
 * Paints a shared kernel viewer into a widget and turns wheel steps into zooms about the mouse.
 * The viewer reports the end of an update through a callback that schedules a repaint, and
 * paintEvent then draws background, layers and the optional extra in that order. Resizing passes
 * the new size on to the viewer.
 */
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include "map/kernel/IGIS_Viewer.h"
#include "shell/Q3BForm.h"

#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

namespace quarvo {

TQuarvo_GisViewerWnd::TQuarvo_GisViewerWnd(QWidget* AOwner)
    : QWidget(AOwner), FViewer(std::make_shared<IGIS_Viewer>()) {
    // Qt no longer erases the background with this attribute, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FViewer->SetSize(size());
    FViewer->OnUpdateEnded = [this](IGIS_Viewer&) { update(); };
    SetMode(TGIS_ViewerMode::Select);
}

TQuarvo_GisViewerWnd::~TQuarvo_GisViewerWnd() {
    // The viewer is shared and can outlive the widget; the callback holds this widget's pointer
    // and must not stay behind.
    FViewer->OnUpdateEnded = nullptr;
}

QCursor TQuarvo_GisViewerWnd::ModeCursor(TGIS_ViewerMode AMode) {
    switch (AMode) {
    case TGIS_ViewerMode::Drag:
        return ProgramCursor(3424);
    case TGIS_ViewerMode::Zoom:
        return ProgramCursor(3435);
    case TGIS_ViewerMode::Select:
        break;
    }
    return ProgramCursor(3441);
}

void TQuarvo_GisViewerWnd::SetMode(TGIS_ViewerMode AMode) {
    FMode = AMode;
    setCursor(ModeCursor(AMode));
}

QRect TQuarvo_GisViewerWnd::GetGISClientRect() const {
    const QRect client = rect();
    return QRect(mapToGlobal(client.topLeft()), mapToGlobal(client.bottomRight()));
}

void TQuarvo_GisViewerWnd::MouseZoom(bool AZoomIn, const QPoint& AMousePos, bool& AHandled) {
    IGIS_Viewer& viewer = *FViewer;
    if (viewer.IsEmpty()) return;
    // The map point under the mouse stays where it is.
    const QPointF at = mapFromGlobal(AMousePos);
    // Zooming keeps the centre, so the remembered point drifts off and the centre is shifted by
    // the drift. A point 100 pixels right of the centre lies at 125 after zooming in; moving the
    // centre by the map distance of those 25 pixels brings it back under the mouse.
    const QPointF fixed = viewer.ScreenToMap(at);
    viewer.Lock();
    viewer.SetZoom(viewer.Zoom() * (AZoomIn ? 1.25 : 0.8));
    const QPointF moved = viewer.MapToScreen(fixed);
    viewer.SetCenter(viewer.Center() + (viewer.ScreenToMap(moved) - viewer.ScreenToMap(at)));
    viewer.Unlock();
    AHandled = true;
    update();
}

void TQuarvo_GisViewerWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    FViewer->Draw(painter);
    if (OnPaintExtra) OnPaintExtra(painter);
}

void TQuarvo_GisViewerWnd::resizeEvent(QResizeEvent* AEvent) {
    FViewer->SetSize(AEvent->size());
    QWidget::resizeEvent(AEvent);
}

void TQuarvo_GisViewerWnd::wheelEvent(QWheelEvent* AEvent) {
    const QPoint global = AEvent->globalPosition().toPoint();
    const int steps = AEvent->angleDelta().y();
    bool handled = false;
    if (steps != 0 && GetGISClientRect().contains(global)) {
        const bool up = steps > 0;
        MouseZoom(up ? !FInvertMouseWheel : FInvertMouseWheel, global, handled);
    }
    if (handled)
        AEvent->accept();
    else
        AEvent->ignore();
}

} // namespace quarvo
