/*
 * Paints two pictures from fixed proportions and the current widget size. Small geometry functions
 * turn t values or fractions of the height into widget coordinates and are evaluated anew at each
 * paint, so a resize leaves nothing stale. Both paint methods fill the background, give up when
 * there is too little room, and then draw from back to front, so the order of their steps decides
 * what stays visible. The arrow head helper serves the t axis and the dimension lines alike.
 */
#include "analyses/grain/AnalysisPagePictures.h"

#include <QGridLayout>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// Straight pieces per path. The whole curve spans 8 units of t, so a piece covers 0.05.
constexpr int CurveSteps = 160;

// An arrow head at ATip pointing away from AFrom.
void ArrowHead(QPainter& APainter, QPointF AFrom, QPointF ATip, double ASize) {
    // The line starts at the tip because setLength and setAngle move only the end point; both
    // strokes thus stay anchored there.
    const QLineF Back(ATip, AFrom);
    QLineF Left = Back;
    Left.setLength(ASize);
    // Copied after the length is set, so both strokes are ASize long. 25 degrees to each side open
    // the head by 50.
    QLineF Right = Left;
    Left.setAngle(Back.angle() + 25);
    Right.setAngle(Back.angle() - 25);
    APainter.drawLine(Left);
    APainter.drawLine(Right);
}

} // namespace

// ---- t distribution ----

TTDistributionPicture::TTDistributionPicture(QWidget* AParent) : QWidget(AParent), FLabels(new QGridLayout(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FLabels->setContentsMargins(6, 2, 6, 2);
    // The middle row and column take all spare room, which pushes the labels to the edges and
    // leaves the curve free.
    FLabels->setRowStretch(1, 1);
    FLabels->setColumnStretch(1, 1);
}

double TTDistributionPicture::RelativeDensity(double t) {
    // The normalising factor is left out, so the peak is 1 and fills the plot's height. With 4
    // degrees of freedom t = 2.2 gives 2.21 to the power -2.5, about 0.14.
    return std::pow(1 + t * t / Freedom, -(Freedom + 1) / 2);
}

QRectF TTDistributionPicture::Plot() const {
    // room under the axis for the axis name
    return QRectF(8, 6, width() - 16, height() - 30);
}

QPointF TTDistributionPicture::CurvePoint(double t, double ADensity) const {
    const QRectF P = Plot();
    // A negative density, the default, asks for the curve itself. At 260 by 130 the peak lies at
    // (130, 6), and t = 2.2 with density 0 at about (197, 106).
    const double Density = ADensity < 0 ? RelativeDensity(t) : ADensity;
    return {P.left() + (t + Range) / (2 * Range) * P.width(), P.bottom() - Density * P.height()};
}

void TTDistributionPicture::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), PaperColor);
    if (Plot().width() < 20 || Plot().height() < 20) return;
    Painter.setRenderHint(QPainter::Antialiasing);
    // the area under the curve from t0 to t1
    const auto Area = [this](double t0, double t1) {
        // Starts on the axis at t0, rises to the curve, follows it and drops back to the axis at
        // t1.
        QPainterPath Path(CurvePoint(t0, 0));
        for (int i = 0; i <= CurveSteps; ++i) Path.lineTo(CurvePoint(t0 + (t1 - t0) * i / CurveSteps));
        Path.lineTo(CurvePoint(t1, 0));
        Path.closeSubpath();
        return Path;
    };
    Painter.setPen(Qt::NoPen);
    Painter.fillPath(Area(-CriticalT, CriticalT), BellColor);
    Painter.fillPath(Area(-Range, -CriticalT), TailColor);
    Painter.fillPath(Area(CriticalT, Range), TailColor);

    QPainterPath Curve(CurvePoint(-Range));
    // Begins at 1 because the path already starts at the point for step 0.
    for (int i = 1; i <= CurveSteps; ++i) Curve.lineTo(CurvePoint(-Range + 2 * Range * i / CurveSteps));
    Painter.setPen(QPen(Qt::black, 1.5));
    Painter.drawPath(Curve);

    // the critical values, dashed, and the centre tick
    Painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The lines reach 0.55 while the curve is at about 0.14 there, so they stand out above it.
    for (double t : {-CriticalT, CriticalT}) Painter.drawLine(CurvePoint(t, 0), CurvePoint(t, 0.55));
    Painter.setPen(QPen(Qt::black, 1));
    Painter.drawLine(CurvePoint(0, 0), CurvePoint(0, 0) + QPointF(0, 4));

    // the t axis with its arrow
    const QPointF From = CurvePoint(-Range, 0) - QPointF(4, 0);
    // The axis overhangs the plot by 4 pixels at each end, which stays inside the 8 pixel side
    // margins.
    const QPointF To = CurvePoint(Range, 0) + QPointF(4, 0);
    Painter.setPen(QPen(Qt::black, 1.2));
    Painter.drawLine(From, To);
    ArrowHead(Painter, From, To, 7);
}

// ---- hydrometer ----

TAreometerPicture::TAreometerPicture(QWidget* AParent) : QWidget(AParent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QRectF TAreometerPicture::CylinderRect() const {
    // the cylinder on the left, the chain of measures to its right
    return QRectF(10, 0.05 * height(), 0.62 * width() - 10, 0.91 * height());
}

QRectF TAreometerPicture::LiquidRect() const {
    const QRectF C = CylinderRect();
    // The surface lies at 0.34 of the height; the bottom is shared with the cylinder, so both must
    // move together.
    return QRectF(C.left(), 0.34 * height(), C.width(), C.bottom() - 0.34 * height());
}

QRectF TAreometerPicture::BodyRect() const {
    const QRectF C = CylinderRect();
    const double W = 0.46 * C.width();
    // Spans 0.55 to 0.85 of the height, below the surface and above the cylinder's bottom at 0.96.
    return QRectF(C.center().x() - W / 2, 0.55 * height(), W, 0.30 * height());
}

QRectF TAreometerPicture::StemRect() const {
    const double W = std::max(4.0, 0.07 * CylinderRect().width());
    // Reaches 2 pixels into the body, which is painted later and hides the joint. The top, at
    // 0.02, stands above the cylinder's rim at 0.05.
    return QRectF(CylinderRect().center().x() - W / 2, 0.02 * height(), W, BodyRect().top() - 0.02 * height() + 2);
}

QRectF TAreometerPicture::ScaleRect() const {
    const QRectF S = StemRect();
    // Runs from 0.10 to 0.42 of the height, so the surface crosses the scale.
    return QRectF(S.left(), 0.10 * height(), S.width(), 0.32 * height());
}

// Sets its own pen and leaves it set, so whatever is drawn afterwards has to choose its pen again.
void TAreometerPicture::Measure(QPainter& APainter, QPointF AFrom, QPointF ATo) const {
    APainter.setPen(QPen(MeasureColor, 1.5));
    APainter.drawLine(AFrom, ATo);
    ArrowHead(APainter, AFrom, ATo, 5);
    ArrowHead(APainter, ATo, AFrom, 5);
}

void TAreometerPicture::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), PaperColor);
    const QRectF C = CylinderRect();
    if (C.width() < 30 || C.height() < 60) return;
    Painter.setRenderHint(QPainter::Antialiasing);
    const QRectF L = LiquidRect();
    const QRectF B = BodyRect();
    const QRectF S = StemRect();
    const QRectF Sc = ScaleRect();

    // the cylinder: glass, suspension, walls open at the top, a foot
    Painter.fillRect(C, GlassColor);
    Painter.fillRect(L, LiquidColor);
    Painter.setPen(QPen(Qt::black, 1.5));
    Painter.drawLine(C.topLeft(), C.bottomLeft());
    Painter.drawLine(C.bottomLeft(), C.bottomRight());
    Painter.drawLine(C.bottomRight(), C.topRight());
    Painter.drawLine(C.bottomLeft() + QPointF(-6, 4), C.bottomRight() + QPointF(6, 4));
    Painter.setPen(QPen(QColor(70, 110, 150), 1));
    Painter.drawLine(L.topLeft(), L.topRight());

    // the hydrometer: stem, then the body over its lower end, the scale's marks on the stem
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(BodyColor);
    Painter.drawRect(S);
    Painter.drawRoundedRect(B, B.width() / 2.2, B.width() / 2.2);
    for (int i = 0; i <= 10; ++i) {
        const double Y = Sc.top() + Sc.height() * i / 10;
        // Marks 0, 5 and 10 cross the whole stem; the others stop halfway.
        const double Long = i % 5 == 0 ? 0 : S.width() / 2;
        Painter.drawLine(QPointF(S.left(), Y), QPointF(S.right() - Long, Y));
    }

    // the chain of measures beside the cylinder: the scale, from the scale to the body, the body
    const double X = MeasureX();
    Painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    // Drawn before the measures, so that the coloured dimension lines lie on top of the dotted
    // ones.
    for (double Y : {Sc.top(), Sc.bottom(), B.top(), B.bottom()}) Painter.drawLine(QPointF(S.right(), Y), QPointF(X + 4, Y));
    Measure(Painter, QPointF(X, Sc.top()), QPointF(X, Sc.bottom()));
    Measure(Painter, QPointF(X, Sc.bottom()), QPointF(X, B.top()));
    Measure(Painter, QPointF(X, B.top()), QPointF(X, B.bottom()));
    // the inner width of the cylinder, below the body
    const double Y = (B.bottom() + C.bottom()) / 2;
    // One pixel in from each wall keeps the arrow tips off the wall lines.
    Measure(Painter, QPointF(C.left() + 1, Y), QPointF(C.right() - 1, Y));
}

double TAreometerPicture::MeasureX() const {
    // At a width of 150 the cylinder ends at 93, and adding 18 gives 111, which leaves room for
    // the dotted lines' 4 pixels beyond it.
    return std::round(CylinderRect().right() + 0.12 * width());
}

} // namespace quarvo
