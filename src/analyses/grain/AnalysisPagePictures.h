// The two pictures of the analysis setting pages: the t distribution beside the t-test settings, with both
// rejection tails shaded, and a hydrometer floating in its measuring cylinder beside the hydrometer geometry, with
// the measures the geometry edits ask for marked. Both are schematic: they do not follow the values in the edits.
//
// The geometry functions answer in widget coordinates of the current size; a widget too small to draw in paints
// its background only.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class QGridLayout;
class QPainter;

namespace quarvo {

// The density of the t distribution over t from -4 to 4 above a t axis, the tails beyond ±2.2 shaded. Child labels
// (the alpha of each tail above it, the axis name at its end) go into Labels().
class TTDistributionPicture : public QWidget {
public:
    explicit TTDistributionPicture(QWidget* AParent = nullptr);

    static constexpr double Range = 4.0;       // t runs from -Range to Range
    static constexpr double CriticalT = 2.2;   // where the shaded tails begin
    static constexpr double Freedom = 4.0;     // degrees of freedom of the curve drawn
    static inline const QColor TailColor{214, 64, 54};
    static inline const QColor BellColor{206, 224, 245};
    static inline const QColor PaperColor{Qt::white};

    // The density at t, 1 at t = 0.
    static double RelativeDensity(double t);
    // The point of the curve at t; the axis point of t with ADensity 0.
    QPointF CurvePoint(double t, double ADensity = -1) const;
    // The row of the labels above the tails (row 0, columns 0 and 2) and under the axis end (row 2, column 2).
    QGridLayout* Labels() const { return FLabels; }
    QSize sizeHint() const override { return {260, 130}; }
    QSize minimumSizeHint() const override { return {160, 100}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QRectF Plot() const;
    QGridLayout* FLabels;
};

// A measuring cylinder with the suspension, and in it a hydrometer: the body (the glass bulb) below, the stem with
// its scale above. Dimension lines mark the scale's length, the distance from the scale to the body, the body's
// height and the cylinder's inner width.
class TAreometerPicture : public QWidget {
public:
    explicit TAreometerPicture(QWidget* AParent = nullptr);

    static inline const QColor GlassColor{236, 240, 244};
    static inline const QColor LiquidColor{176, 206, 232};
    static inline const QColor BodyColor{120, 132, 148};
    static inline const QColor MeasureColor{200, 40, 40};
    static inline const QColor PaperColor{Qt::white};

    // The inner space of the cylinder, the suspension in it, the hydrometer's body and its stem; the scale is the
    // upper part of the stem.
    QRectF CylinderRect() const;
    QRectF LiquidRect() const;
    QRectF BodyRect() const;
    QRectF StemRect() const;
    QRectF ScaleRect() const;
    // Where the chain of measures runs, right of the cylinder.
    double MeasureX() const;
    QSize sizeHint() const override { return {150, 230}; }
    QSize minimumSizeHint() const override { return {110, 170}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Measure(QPainter& APainter, QPointF AFrom, QPointF ATo) const;
};

} // namespace quarvo
