/*
 * Turns the calls of a QPainter into text lines. Qt gets the engine from paintEngine, reports
 * changed pens, brushes, fonts and transforms to updateState and sends the shapes to the draw
 * methods. These write the shape as it was handed over and end in Add, which appends the pen, the
 * brush for filled shapes and the transform. The state stays in the engine between calls, so a
 * line shows the last update before it. The device owns the engine, and its list grows until
 * Clear.
 */
#include "support/RecordingPaintDevice.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <algorithm>

namespace quarvo::test {

namespace {

QString Num(qreal V) {
    return QString::number(V, 'g', 10);
}

QString Point(const QPointF& P) {
    return Num(P.x()) + QLatin1Char(',') + Num(P.y());
}

// The style is the number of Qt's enum: a solid black pen of width 1 gives "pen=1:1:#000000". The
// colour name has no alpha, so transparency does not show in the line.
QString PenText(const QPen& P) {
    if (P.style() == Qt::NoPen) return QStringLiteral("pen=none");
    QString text = QStringLiteral("pen=%1:%2:%3").arg(int(P.style())).arg(Num(P.widthF())).arg(P.color().name());
    // a custom dash pattern in pixels: its lengths times the width (one pixel for a width of 0)
    if (P.style() == Qt::CustomDashLine) {
        QStringList lengths;
        // Qt keeps dash lengths in units of the pen width. Widths below 1 count as 1, so the
        // pattern 4,2 gives 4,2 at width 0.5 and 12,6 at width 3.
        for (const qreal length : P.dashPattern()) lengths << Num(length * std::max<qreal>(P.widthF(), 1));
        text += QStringLiteral(":dash=") + lengths.join(QLatin1Char(','));
    }
    return text;
}

QString BrushText(const QBrush& B) {
    if (B.style() == Qt::NoBrush) return QStringLiteral("brush=none");
    return QStringLiteral("brush=%1:%2").arg(int(B.style())).arg(B.color().name());
}

} // namespace

class TRecordingPaintDevice::Engine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating some of them, which would change the
    // shapes before they arrive here.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QStringList Lines;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& State) override {
        // Only the flagged parts have changed; the others must keep their earlier values, because
        // Add reads them for every later line.
        if (State.state() & DirtyPen) FPen = State.pen();
        if (State.state() & DirtyBrush) FBrush = State.brush();
        if (State.state() & DirtyFont) FFont = State.font();
        if (State.state() & DirtyTransform) FTransform = State.transform();
    }

    void drawRects(const QRect* Rects, int Count) override {
        for (int i = 0; i < Count; ++i) {
            // The conversion picks the floating-point overload; passing a QRect on would call this
            // method again without end.
            const QRectF rect(Rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawRects(const QRectF* Rects, int Count) override {
        for (int i = 0; i < Count; ++i)
            Add(QStringLiteral("rect %1 %2x%3").arg(Point(Rects[i].topLeft()), Num(Rects[i].width()),
                                                     Num(Rects[i].height())), true);
    }
    void drawEllipse(const QRectF& R) override {
        Add(QStringLiteral("ellipse %1 %2x%3").arg(Point(R.topLeft()), Num(R.width()), Num(R.height())), true);
    }
    void drawEllipse(const QRect& R) override { drawEllipse(QRectF(R)); }
    void drawLines(const QLineF* Lines_, int Count) override {
        for (int i = 0; i < Count; ++i)
            Add(QStringLiteral("line %1 %2").arg(Point(Lines_[i].p1()), Point(Lines_[i].p2())), false);
    }
    void drawLines(const QLine* Lines_, int Count) override {
        for (int i = 0; i < Count; ++i) {
            const QLineF line(Lines_[i]);
            drawLines(&line, 1);
        }
    }
    void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override {
        // Every mode other than polyline and odd-even, thus also ConvexMode, is written as
        // winding.
        QString line = Mode == PolylineMode ? QStringLiteral("polyline")
                       : Mode == OddEvenMode ? QStringLiteral("polygon oddeven")
                                             : QStringLiteral("polygon winding");
        for (int i = 0; i < Count; ++i) line += QLatin1Char(' ') + Point(Points[i]);
        Add(line, Mode != PolylineMode);
    }
    void drawPolygon(const QPoint* Points, int Count, PolygonDrawMode Mode) override {
        QPolygonF polygon;
        for (int i = 0; i < Count; ++i) polygon.append(QPointF(Points[i]));
        drawPolygon(polygon.constData(), Count, Mode);
    }
    void drawPath(const QPainterPath& Path) override {
        QString line = QStringLiteral("path");
        for (int i = 0; i < Path.elementCount(); ++i) {
            const QPainterPath::Element e = Path.elementAt(i);
            // A curve is one CurveTo element and two data elements, which get no letter: "C 1,0
            // 2,1 2,2" is two control points and the end point.
            const char* kind = e.isMoveTo() ? " M " : e.isLineTo() ? " L " : e.isCurveTo() ? " C " : " ";
            line += QLatin1String(kind) + Point(QPointF(e.x, e.y));
        }
        Add(line, true);
    }
    void drawPixmap(const QRectF& R, const QPixmap&, const QRectF&) override {
        Add(QStringLiteral("pixmap %1 %2x%3").arg(Point(R.topLeft()), Num(R.width()), Num(R.height())), false);
    }
    void drawTextItem(const QPointF& P, const QTextItem& Item) override {
        // One arg call with all four texts replaces the markers in a single pass, so a "%3" inside
        // the drawn text stays as it is.
        Add(QStringLiteral("text %1 \"%2\" font=%3:%4px")
                .arg(Point(P), Item.text(), Item.font().family(), Num(Item.font().pixelSize())),
            false);
    }

private:
    void Add(QString Line, bool WithBrush) {
        Line += QLatin1Char(' ') + PenText(FPen);
        if (WithBrush) Line += QLatin1Char(' ') + BrushText(FBrush);
        // The transform is noted, not applied to the coordinates: a shift by 5,7 adds "
        // transform=1,0,0,1,5,7".
        if (!FTransform.isIdentity())
            Line += QStringLiteral(" transform=%1,%2,%3,%4,%5,%6")
                        .arg(Num(FTransform.m11()), Num(FTransform.m12()), Num(FTransform.m21()),
                             Num(FTransform.m22()), Num(FTransform.dx()), Num(FTransform.dy()));
        Lines.append(Line);
    }

    QPen FPen;
    QBrush FBrush;
    QFont FFont;
    QTransform FTransform;
};

TRecordingPaintDevice::TRecordingPaintDevice(int AWidth, int AHeight)
    : FEngine(std::make_unique<Engine>()), FWidth(AWidth), FHeight(AHeight) {}

// Defaulted here because unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
TRecordingPaintDevice::~TRecordingPaintDevice() = default;

QPaintEngine* TRecordingPaintDevice::paintEngine() const {
    return FEngine.get();
}

// The reference is to the live list: later drawing extends it and Clear empties it, so keep a copy
// to compare two states.
const QStringList& TRecordingPaintDevice::Lines() const {
    return FEngine->Lines;
}

// Pen, brush and transform stay, since QPainter reports only changes; a test can therefore clear
// in the middle of painting.
void TRecordingPaintDevice::Clear() {
    FEngine->Lines.clear();
}

int TRecordingPaintDevice::metric(PaintDeviceMetric Metric) const {
    switch (Metric) {
    case PdmWidth: return FWidth;
    case PdmHeight: return FHeight;
    // 25.4 mm per inch at 96 dpi, in whole numbers and multiplied first: a width of 1000 gives
    // 264.
    case PdmWidthMM: return FWidth * 254 / 960;
    case PdmHeightMM: return FHeight * 254 / 960;
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // Qt divides this metric by the same scale, which gives the ratio 1 as in the case above.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}

} // namespace quarvo::test
