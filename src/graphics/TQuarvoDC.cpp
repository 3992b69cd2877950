#include "graphics/TQuarvoDC.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <numbers>
#include <utility>

namespace quarvo {

namespace {

// The box of a shape whose right and bottom lie outside it, as the painter strokes it: the stroked outline of
// QRect(x, y, w, h) covers x to x + w.
QRect StrokeBox(int X1, int Y1, int X2, int Y2) {
    // a box given from right to left or bottom to top covers the same pixels
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    return QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1);
}

QPolygon ToQPolygon(const std::vector<TPoint>& Points) {
    QPolygon polygon;
    polygon.reserve(qsizetype(Points.size()));
    for (const TPoint& p : Points) polygon.append(QPoint(p.X, p.Y));
    return polygon;
}

// The angle in degrees, counter-clockwise with y downwards, of the direction from the centre to a point.
double DirectionAngle(double CX, double CY, int X, int Y) {
    return std::atan2(-(Y - CY), X - CX) * 180.0 / std::numbers::pi;
}

// While a shape fills with a hatch or pattern brush, the painter's background is the context's background colour
// and mode: an opaque background fills the gaps between hatch lines and the 1 bits of a pattern. Other fills and
// lines keep the painter's own background.
class TFillBackground {
public:
    TFillBackground(QPainter* APainter, const QColor& ABkColor, TQuarvoBkMode ABkMode) : FPainter(APainter) {
        if (!FPainter) return;
        const Qt::BrushStyle style = FPainter->brush().style();
        FActive = (style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern) || style == Qt::TexturePattern;
        if (!FActive) return;
        FOldMode = FPainter->backgroundMode();
        FOldBackground = FPainter->background();
        FPainter->setBackgroundMode(ABkMode == TQuarvoBkMode::bm_Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
        FPainter->setBackground(ABkColor);
    }
    ~TFillBackground() {
        if (!FActive) return;
        FPainter->setBackgroundMode(FOldMode);
        FPainter->setBackground(FOldBackground);
    }
    TFillBackground(const TFillBackground&) = delete;
    TFillBackground& operator=(const TFillBackground&) = delete;

private:
    QPainter* FPainter;
    bool FActive = false;
    Qt::BGMode FOldMode = Qt::TransparentMode;
    QBrush FOldBackground;
};

} // namespace

TQuarvoDC::TQuarvoDC(QPainter* APainter) : FPainter(APainter) {
    if (FPainter) FPainter->setRenderHint(QPainter::Antialiasing, false);
}

struct TQuarvoDC::TKeptPictures {
    static constexpr qint64 Budget = 64 * 1024 * 1024;
    QHash<QByteArray, QImage> Pictures;
    qint64 Bytes = 0;
};

QImage TQuarvoDC::KeptPicture(const QByteArray& AKey) const {
    return FKeptPictures ? FKeptPictures->Pictures.value(AKey) : QImage();
}

void TQuarvoDC::KeepPicture(const QByteArray& AKey, const QImage& APicture) {
    if (APicture.isNull()) return;
    if (!FKeptPictures) FKeptPictures = std::make_shared<TKeptPictures>();
    TKeptPictures& kept = *FKeptPictures;
    if (kept.Pictures.contains(AKey) || kept.Bytes + APicture.sizeInBytes() > TKeptPictures::Budget) return;
    kept.Pictures.insert(AKey, APicture);
    kept.Bytes += APicture.sizeInBytes();
}

QPen TQuarvoDC::SelectPen(const QPen& APen) {
    const QPen old = Pen();
    if (FPainter) FPainter->setPen(APen);
    return old;
}

QBrush TQuarvoDC::SelectBrush(const QBrush& ABrush) {
    const QBrush old = Brush();
    if (FPainter) FPainter->setBrush(ABrush);
    return old;
}

QFont TQuarvoDC::SelectFont(const QFont& AFont) {
    const QFont old = FPainter ? FPainter->font() : QFont();
    if (FPainter) FPainter->setFont(AFont);
    return old;
}

QPen TQuarvoDC::Pen() const {
    return FPainter ? FPainter->pen() : QPen();
}

QBrush TQuarvoDC::Brush() const {
    return FPainter ? FPainter->brush() : QBrush();
}

void TQuarvoDC::MoveTo(int X, int Y) {
    FCurrentPos = {X, Y};
}

void TQuarvoDC::LineTo(int X, int Y) {
    const TPoint from = FCurrentPos;
    FCurrentPos = {X, Y};
    if (!FPainter || (from.X == X && from.Y == Y)) return;
    // the end point stays undrawn: the line stops one pixel short of it along its longer direction
    const int dx = X - from.X;
    const int dy = Y - from.Y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const double endX = X - double(dx) / steps;
    const double endY = Y - double(dy) / steps;
    FPainter->drawLine(QPointF(from.X, from.Y), QPointF(endX, endY));
}

void TQuarvoDC::Rectangle(int X1, int Y1, int X2, int Y2) {
    const TFillBackground background(FPainter, BkColor, BkMode);
    if (FPainter) FPainter->drawRect(StrokeBox(X1, Y1, X2, Y2));
}

void TQuarvoDC::Ellipse(int X1, int Y1, int X2, int Y2) {
    const TFillBackground background(FPainter, BkColor, BkMode);
    if (FPainter) FPainter->drawEllipse(StrokeBox(X1, Y1, X2, Y2));
}

void TQuarvoDC::RoundRect(int X1, int Y1, int X2, int Y2, int EllipseWidth, int EllipseHeight) {
    const TFillBackground background(FPainter, BkColor, BkMode);
    if (FPainter)
        FPainter->drawRoundedRect(StrokeBox(X1, Y1, X2, Y2), EllipseWidth / 2.0, EllipseHeight / 2.0,
                                  Qt::AbsoluteSize);
}

void TQuarvoDC::Polygon(const std::vector<TPoint>& Points) {
    const TFillBackground background(FPainter, BkColor, BkMode);
    if (FPainter && !Points.empty()) FPainter->drawPolygon(ToQPolygon(Points), Qt::OddEvenFill);
}

void TQuarvoDC::Polyline(const std::vector<TPoint>& Points) {
    if (FPainter && Points.size() > 1) FPainter->drawPolyline(ToQPolygon(Points));
}

void TQuarvoDC::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    ArcShape(TArcKind::Arc, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TQuarvoDC::Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    ArcShape(TArcKind::Chord, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TQuarvoDC::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    ArcShape(TArcKind::Pie, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TQuarvoDC::ArcShape(TArcKind Kind, int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    if (!FPainter) return;
    const QRectF box(StrokeBox(X1, Y1, X2, Y2));
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double start = DirectionAngle(cx, cy, X3, Y3);
    double sweep = DirectionAngle(cx, cy, X4, Y4) - start;
    if (sweep <= 0) sweep += 360.0;
    QPainterPath path;
    if (Kind == TArcKind::Pie) path.moveTo(box.center());
    else path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    if (Kind == TArcKind::Arc) {
        FPainter->drawPath(path);
        return;
    }
    path.closeSubpath();
    const TFillBackground background(FPainter, BkColor, BkMode);
    FPainter->drawPath(path);
}

} // namespace quarvo
