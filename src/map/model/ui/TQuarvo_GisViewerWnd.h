// The program's map viewer control: a widget that paints a kernel viewer and zooms it with the mouse wheel about
// the mouse position (1.25 per step in, 0.8 out; InvertMouseWheel swaps the directions). The web map command and
// the geometry editor place it on their forms. The viewer is shared: the map that builds into it keeps its layers
// there. Nothing raises: without layers the wheel does nothing, and a wheel outside the client rectangle is left
// to the parent.
#pragma once

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class QPainter;

namespace quarvo {

class IGIS_Viewer;

// What a press of the mouse does in the viewer; each mode has its program cursor.
enum class TGIS_ViewerMode : quint8 { Select = 0, Drag = 1, Zoom = 2 };

class TQuarvo_GisViewerWnd : public QWidget {
public:
    explicit TQuarvo_GisViewerWnd(QWidget* AOwner);
    ~TQuarvo_GisViewerWnd() override;

    // The viewer drawn; a new one of the widget's size at creation.
    const std::shared_ptr<IGIS_Viewer>& Viewer() const { return FViewer; }

    bool InvertMouseWheel() const { return FInvertMouseWheel; }
    void SetInvertMouseWheel(bool AValue) { FInvertMouseWheel = AValue; }
    // The kernel's animation of zooms: always off here.
    bool Animation() const { return false; }

    TGIS_ViewerMode Mode() const { return FMode; }
    // Takes the mode and its cursor: selecting 3441, dragging 3424, zooming 3435.
    void SetMode(TGIS_ViewerMode AMode);
    static QCursor ModeCursor(TGIS_ViewerMode AMode);

    // The client rectangle in screen coordinates.
    QRect GetGISClientRect() const;
    // Nothing without layers; otherwise zooms by 1.25 (AZoomIn) or 0.8 about the screen point and sets AHandled.
    void MouseZoom(bool AZoomIn, const QPoint& AMousePos, bool& AHandled);

    // Drawn over the layers at the end of every paint (the geometry editor's drag feedback); none by default.
    std::function<void(QPainter& APainter)> OnPaintExtra;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;

private:
    std::shared_ptr<IGIS_Viewer> FViewer;
    bool FInvertMouseWheel = false;
    TGIS_ViewerMode FMode = TGIS_ViewerMode::Select;
};

} // namespace quarvo
