/*
 * Draws map layers with a QPainter and converts points and extents between coordinate systems.
 * GisDrawLayer sends a layer down one of two paths: a vector layer has its style read once and its
 * shapes converted, mapped to device points, painted and labelled one by one, while a pixel layer
 * delivers a finished picture that is painted turned about the device's centre.
 * RenderViewerToBitmap builds a view state for a given extent and runs the viewer's active layers
 * through the same path into a new image. The conversions share TTransformation, whose null handle
 * means that coordinates are used as they are. Where a failed conversion or picture is tolerated,
 * the GDAL messages collected for this thread are dropped, so that a later, unrelated error does
 * not report them.
 */
#include "map/kernel/QuarvoGisRenderer.h"

#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/SysUtils.h"

#include <QPainter>
#include <QPainterPath>

#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <utility>

namespace quarvo {

namespace {

// Converts marker sizes: 120 twips at 96 pixels per inch are 120 * 96 / 1440 = 8 pixels.
constexpr double TwipsPerInch = 1440;

// A coordinate transformation between two systems, none when either is missing or both are the same.
class TTransformation {
public:
    // Leaves the handle null when no conversion is needed, which callers must test before they use
    // it. Throws when GDAL cannot build a transformation for the pair; nothing leaks then, as
    // there is no handle yet.
    TTransformation(OGRSpatialReferenceH ASource, OGRSpatialReferenceH ATarget) {
        // The null tests come first so that OSRIsSame gets two real systems.
        if (ASource && ATarget && !OSRIsSame(ASource, ATarget)) {
            FHandle = OCTNewCoordinateTransformation(ASource, ATarget);
            if (!FHandle) RaiseGisError(QStringLiteral("OGRCoordinateTransformation"));
        }
    }
    // The object owns its handle, so the handle must not be kept beyond the object's life.
    ~TTransformation() {
        if (FHandle) OCTDestroyCoordinateTransformation(FHandle);
    }
    // A copy would hold the same handle and destroy it a second time.
    TTransformation(const TTransformation&) = delete;
    TTransformation& operator=(const TTransformation&) = delete;
    OGRCoordinateTransformationH Handle() const { return FHandle; }

private:
    OGRCoordinateTransformationH FHandle = nullptr;
};

// The style of a vector layer, read once per drawing.
struct TStyle {
    // Resolves the layer's parameters into ready pens, brushes and sizes, so that the loop over
    // the shapes does no lookups. Shapes are mapped to device points before they are painted, so
    // the zoom does not change pen widths or marker sizes.
    explicit TStyle(const TGIS_ParamsList& P, int APPI) {
        using L = TGIS_ParamsList;
        MarkerStyle = P.Value(QLatin1String(L::MarkerStyle), QStringLiteral("Circle"));
        // A negative marker size is in screen pixels, a positive one in twips.
        const double Size = P.DoubleValue(QLatin1String(L::MarkerSize), 120);
        // The result is in pixels. -8 gives 8 at any resolution; 120 twips give 8 at 96 pixels per
        // inch and 25 at 300. Twip sizes are raised to at least 1, so that 10 twips at 96 (0.67)
        // still show.
        MarkerSize = Size < 0 ? -Size : std::max(1.0, Size * APPI / TwipsPerInch);
        MarkerBrush = P.ColorValue(QLatin1String(L::MarkerColor), QColor(0x33, 0x66, 0xCC));
        MarkerPen = OutlinePen(P.ColorValue(QLatin1String(L::MarkerOutlineColor), Qt::black),
                               P.DoubleValue(QLatin1String(L::MarkerOutlineWidth), 1));
        // The width counts by its magnitude and is at least 1: -3 draws 3 wide, and 0 draws 1
        // wide, so a line does not vanish through its width.
        LinePen = QPen(P.ColorValue(QLatin1String(L::LineColor), Qt::black),
                       std::max(1.0, std::abs(P.DoubleValue(QLatin1String(L::LineWidth), 1))));
        // An empty pattern name matches no entry of the table and so fills solid.
        AreaBrush = QBrush(P.ColorValue(QLatin1String(L::AreaColor), QColor(0xCC, 0xE0, 0xCC)),
                           AreaBrushStyle(P.Value(QLatin1String(L::AreaPattern))));
        // Taken by magnitude, so -2 outlines 2 wide; a width of 0 leaves the outline out.
        AreaPen = OutlinePen(P.ColorValue(QLatin1String(L::AreaOutlineColor), Qt::black),
                             std::abs(P.DoubleValue(QLatin1String(L::AreaOutlineWidth), 1)));
        // Holds either a plain field name or a text with braces; ShapeLabel tells them apart.
        // Empty means that the layer has no labels.
        LabelField = P.Value(QLatin1String(L::LabelField));
        LabelColor = P.ColorValue(QLatin1String(L::LabelColor), Qt::black);
    }
    // The fill of an area pattern ("FDiagonal": lines rising to the right); a name not listed fills solid.
    static Qt::BrushStyle AreaBrushStyle(const QString& APattern) {
        // The two diagonal names are crossed on purpose: Qt's BDiagPattern is the one whose lines
        // rise to the right. "Clear" gives no fill, while the outline is still drawn with its own
        // pen.
        static const std::pair<const char*, Qt::BrushStyle> Patterns[] = {
            {"Clear", Qt::NoBrush},      {"FDiagonal", Qt::BDiagPattern},     {"BDiagonal", Qt::FDiagPattern},
            {"Cross", Qt::CrossPattern}, {"DiagCross", Qt::DiagCrossPattern}, {"Horizontal", Qt::HorPattern},
            {"Vertical", Qt::VerPattern}};
        for (const auto& [Name, Style] : Patterns)
            if (APattern.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0) return Style;
        return Qt::SolidPattern;
    }
    // Builds the outline of markers and areas.
    static QPen OutlinePen(const QColor& AColor, double AWidth) {
        // Qt draws a pen of width 0 as a line one pixel wide, so "no outline" has to be a pen that
        // does not draw.
        if (AWidth <= 0) return Qt::NoPen;
        QPen Pen(AColor, AWidth);
        // Qt's default join cuts corners off; the miter join keeps those of boxes, triangles and
        // areas sharp.
        Pen.setJoinStyle(Qt::MiterJoin);
        return Pen;
    }
    QString MarkerStyle;
    // The full width in pixels; DrawMarker and DrawLabel halve it.
    double MarkerSize;
    QBrush MarkerBrush;
    QPen MarkerPen;
    QPen LinePen;
    QBrush AreaBrush;
    QPen AreaPen;
    QString LabelField;
    QColor LabelColor;
};

// Maps the points of a line or a ring to device coordinates, keeping fractions of a pixel for the
// antialiased drawing. OGR counts points only for points and lines, so a polygon has to be passed
// ring by ring.
QPolygonF Vertices(OGRGeometryH AGeometry, const QTransform& AView) {
    const int Count = OGR_G_GetPointCount(AGeometry);
    QPolygonF Result;
    Result.reserve(Count);
    for (int i = 0; i < Count; ++i) Result << AView.map(QPointF(OGR_G_GetX(AGeometry, i), OGR_G_GetY(AGeometry, i)));
    return Result;
}

// Draws the marker centred on AAt, which is already in device coordinates. Style names are
// compared without regard to case.
void DrawMarker(QPainter& APainter, const TStyle& AStyle, const QPointF& AAt) {
    // A size of 8 gives 4, so the marker reaches from 4 pixels before AAt to 4 pixels after it on
    // both axes.
    const double R = AStyle.MarkerSize / 2;
    APainter.setPen(AStyle.MarkerPen);
    APainter.setBrush(AStyle.MarkerBrush);
    if (AStyle.MarkerStyle.compare(QLatin1String("Box"), Qt::CaseInsensitive) == 0) {
        APainter.drawRect(QRectF(AAt.x() - R, AAt.y() - R, 2 * R, 2 * R));
    } else if (AStyle.MarkerStyle.compare(QLatin1String("Cross"), Qt::CaseInsensitive) == 0) {
        // The cross consists of lines alone, so it shows the colour and width of the outline pen
        // and nothing of the brush.
        APainter.drawLine(QPointF(AAt.x() - R, AAt.y()), QPointF(AAt.x() + R, AAt.y()));
        APainter.drawLine(QPointF(AAt.x(), AAt.y() - R), QPointF(AAt.x(), AAt.y() + R));
    } else if (AStyle.MarkerStyle.compare(QLatin1String("Triangle"), Qt::CaseInsensitive) == 0) {
        // Device y grows downwards, so the corner at y - R is the tip and the triangle points up.
        APainter.drawPolygon(QPolygonF{QPointF(AAt.x(), AAt.y() - R), QPointF(AAt.x() + R, AAt.y() + R),
                                       QPointF(AAt.x() - R, AAt.y() + R)});
    } else {
        // Takes "Circle" and any name not matched above.
        APainter.drawEllipse(AAt, R, R);
    }
}

// Draws the geometry's parts; the label point is the last marker or the centre of the first part.
void DrawGeometry(QPainter& APainter, const TStyle& AStyle, OGRGeometryH AGeometry, const QTransform& AView) {
    // Flattening removes the Z and M variants of a type, so that a point with a height takes the
    // same case as a plain one.
    switch (OGR_GT_Flatten(OGR_G_GetGeometryType(AGeometry))) {
    case wkbPoint:
        // An empty point has no position at which a marker could stand.
        if (!OGR_G_IsEmpty(AGeometry))
            DrawMarker(APainter, AStyle, AView.map(QPointF(OGR_G_GetX(AGeometry, 0), OGR_G_GetY(AGeometry, 0))));
        break;
    case wkbLineString:
        APainter.setPen(AStyle.LinePen);
        APainter.setBrush(Qt::NoBrush);
        APainter.drawPolyline(Vertices(AGeometry, AView));
        break;
    case wkbPolygon: {
        QPainterPath Path;
        // Ring 0 is the outer one and the others are holes. With this rule a spot inside a hole
        // lies within two rings, an even number, and stays unfilled whichever way the rings run.
        Path.setFillRule(Qt::OddEvenFill);
        for (int i = 0; i < OGR_G_GetGeometryCount(AGeometry); ++i) {
            // The ring reference belongs to the polygon and must not be destroyed here.
            const QPolygonF Ring = Vertices(OGR_G_GetGeometryRef(AGeometry, i), AView);
            // Fewer than three points enclose no area. A ring that passes is closed explicitly, so
            // its outline has no gap even if its last point does not repeat the first.
            if (Ring.size() >= 3) Path.addPolygon(Ring), Path.closeSubpath();
        }
        APainter.setPen(AStyle.AreaPen);
        APainter.setBrush(AStyle.AreaBrush);
        APainter.drawPath(Path);
        break;
    }
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
        // Each part goes through the same switch, so collections inside collections are drawn too.
        // The parts remain owned by AGeometry.
        for (int i = 0; i < OGR_G_GetGeometryCount(AGeometry); ++i)
            DrawGeometry(APainter, AStyle, OGR_G_GetGeometryRef(AGeometry, i), AView);
        break;
    // Other types, curves for instance, draw nothing.
    default:
        break;
    }
}

// Places the text from the geometry's centroid, independently of what DrawGeometry painted.
// AGeometry must already be in the view's coordinate system, as AView only maps from there to the
// device.
void DrawLabel(QPainter& APainter, const TStyle& AStyle, OGRGeometryH AGeometry, const QTransform& AView,
               const QString& AText) {
    if (AText.isEmpty()) return;
    // A multipoint does not count as a point here, so its label is centred on the centroid like
    // that of a line or an area.
    const bool Point = OGR_GT_Flatten(OGR_G_GetGeometryType(AGeometry)) == wkbPoint;
    const QPointF At = AView.map(GisGeometryCentroid(AGeometry));
    APainter.setPen(AStyle.LabelColor);
    const QFontMetricsF Metrics(APainter.font());
    // drawText takes the left end of the baseline, so half the ascent is added to y to centre the
    // text vertically. For a point with a marker of 8 and an ascent of 10 the text starts at (+6,
    // +5), which leaves a gap of 2 pixels beside the marker. For other shapes a text 40 wide
    // starts at (-20, +5).
    const QPointF Origin = Point ? At + QPointF(AStyle.MarkerSize / 2 + 2, Metrics.ascent() / 2)
                                 : At - QPointF(Metrics.horizontalAdvance(AText) / 2, -Metrics.ascent() / 2);
    APainter.drawText(Origin, AText);
}

// The label of a shape: the value of the label field, or for a text with braces ("{SHORTNAME} m") the text with
// each "{NAME}" replaced by the value of that field (empty for a field the layer lacks).
QString ShapeLabel(const TGIS_LayerVector& ALayer, TGIS_Shape& AShape, const QString& ALabel) {
    // Without a brace the whole text is one field name. DrawVector has checked before that such a
    // field exists.
    if (!ALabel.contains(QLatin1Char('{'))) return AShape.GetField(ALabel).toString();
    QString text;
    qsizetype at = 0;
    // With SHORTNAME holding "A1", "{SHORTNAME} m" runs like this: the braces are at 0 and 10, the
    // name between them is replaced by "A1", and at becomes 11. The next pass finds no brace and
    // appends " m", which gives "A1 m".
    while (at < ALabel.size()) {
        const qsizetype open = ALabel.indexOf(QLatin1Char('{'), at);
        const qsizetype close = open < 0 ? -1 : ALabel.indexOf(QLatin1Char('}'), open);
        // Reached when no brace is left and also when one is not closed; in the latter case the
        // rest is copied as it stands, brace included.
        if (close < 0) {
            text += ALabel.mid(at);
            break;
        }
        text += ALabel.mid(at, open - at);
        const QString name = ALabel.mid(open + 1, close - open - 1);
        if (ALayer.FindField(name) >= 0) text += AShape.GetField(name).toString();
        // Continues behind the closing brace in the pattern, not in the result, so braces inside a
        // field's value are not expanded.
        at = close + 1;
    }
    return text;
}

// Paints the shapes in the order in which the layer's loop delivers them, each followed by its
// label, so a later shape can cover an earlier label.
void DrawVector(const TGIS_ViewState& AView, const TGIS_LayerVector& ALayer, QPainter& APainter) {
    const TStyle Style(ALayer.Params(), AView.PPI);
    const QTransform View = GisViewTransform(AView);
    const TTransformation Transformation(ALayer.SpatialReference(), AView.SpatialReference);
    const TGIS_Extent Visible = GisViewExtent(AView);
    // A text with braces is accepted unchecked because ShapeLabel tests each name itself; a plain
    // name has to be a field of the layer.
    const bool HasLabels = !Style.LabelField.isEmpty() &&
                           (Style.LabelField.contains(QLatin1Char('{')) || ALayer.FindField(Style.LabelField) >= 0);
    APainter.save();
    // The value works as a percentage of opacity: 100 paints fully opaque, 25 paints at a quarter.
    // The save and restore around the loop keep it from reaching the next layer.
    APainter.setOpacity(ALayer.Transparency() / 100.0);
    // Visible is in the view's system. When the layer has another one, the extent would be
    // compared with foreign coordinates and could shut out visible shapes, so none is passed.
    ALayer.Loop(Transformation.Handle() ? nullptr : &Visible, {}, [&](TGIS_Shape& Shape) {
        OGRGeometryH Geometry = Shape.Geometry();
        if (Shape.IsHidden() || !Geometry) return true;
        // Declared outside the condition because Geometry may point into it until the label is
        // drawn.
        TGIS_Geometry Converted;
        if (Transformation.Handle()) {
            // OGR_G_Transform changes the geometry in place, so it works on a clone; otherwise
            // drawing would rewrite the layer's own shape.
            Converted = GisCloneGeometry(Geometry);
            if (OGR_G_Transform(static_cast<OGRGeometryH>(Converted.get()), Transformation.Handle()) != OGRERR_NONE) {
                // A shape that cannot be converted is left out and the others are still drawn. Its
                // messages go too, or the next error raised on this thread would list them.
                ClearGisErrors();
                return true;
            }
            Geometry = static_cast<OGRGeometryH>(Converted.get());
        }
        DrawGeometry(APainter, Style, Geometry, View);
        if (HasLabels) DrawLabel(APainter, Style, Geometry, View, ShapeLabel(ALayer, Shape, Style.LabelField));
        return true;
    });
    APainter.restore();
}

// Has the layer render itself for the view's extent and system, then paints that picture.
// Exceptions pass through to GisDrawLayer, which catches them.
void DrawPixel(const TGIS_ViewState& AView, const TGIS_LayerPixel& ALayer, QPainter& APainter) {
    // the unrotated extent of the device, drawn rotated about the device's centre
    const double HalfW = AView.Size.width() / AView.Zoom / 2, HalfH = AView.Size.height() / AView.Zoom / 2;
    // A device of 800 by 600 at zoom 2 shows 400 by 300 map units, that is 200 and 150 to each
    // side of the centre.
    const TGIS_Extent Extent{AView.Center.x() - HalfW, AView.Center.y() - HalfH, AView.Center.x() + HalfW,
                             AView.Center.y() + HalfH};
    const QImage Picture = ALayer.Render(Extent, AView.Size, AView.SpatialReference);
    APainter.save();
    // Qt applies the last step to a point first: the device's centre is moved to the origin, the
    // picture is turned there, and the centre is moved back. The negative angle is the one
    // GisViewTransform uses when there is no rotation point.
    if (AView.Rotation != 0) {
        APainter.translate(AView.Size.width() / 2.0, AView.Size.height() / 2.0);
        APainter.rotate(-AView.Rotation);
        APainter.translate(-AView.Size.width() / 2.0, -AView.Size.height() / 2.0);
    }
    APainter.drawImage(QPointF(0, 0), Picture);
    APainter.restore();
}

} // namespace

// Builds the mapping from map coordinates to device pixels. As in every QTransform, the step
// written last acts on a point first, so both branches read from the bottom up; changing the order
// of the lines changes the result.
QTransform GisViewTransform(const TGIS_ViewState& AView) {
    QTransform T;
    T.translate(AView.Size.width() / 2.0, AView.Size.height() / 2.0);
    if (AView.HasRotationPoint) {
        // the map turned about the point, then shown unturned about the centre
        T.scale(AView.Zoom, -AView.Zoom);
        T.translate(-AView.Center.x(), -AView.Center.y());
        T.translate(AView.RotationPoint.x(), AView.RotationPoint.y());
        // The angle is positive here and negative below because here it acts before the y axis is
        // flipped. Both branches turn the map the same way on the screen, and with the rotation
        // point at the centre they agree.
        T.rotate(AView.Rotation);
        T.translate(-AView.RotationPoint.x(), -AView.RotationPoint.y());
        return T;
    }
    T.rotate(-AView.Rotation);
    T.scale(AView.Zoom, -AView.Zoom);
    // With a device of 800 by 600, zoom 2, centre (100, 50) and no rotation, the map point (110,
    // 60) becomes (10, 10), then (20, -20) as map y grows upwards and device y downwards, then
    // (420, 280).
    T.translate(-AView.Center.x(), -AView.Center.y());
    return T;
}

// Maps the device rectangle back to the map and takes its bounding box, so for a turned view the
// extent is larger than what is visible. Zoom must not be 0: Qt answers the inverse of such a
// matrix with the identity, and pixels would pass for map coordinates.
TGIS_Extent GisViewExtent(const TGIS_ViewState& AView) {
    const QRectF Box =
        GisViewTransform(AView).inverted().mapRect(QRectF(0, 0, AView.Size.width(), AView.Size.height()));
    // mapRect returns a normalised rectangle, so top is its smallest y and goes into YMin,
    // although the device's upper edge has the largest map y. For the 800 by 600 view at zoom 2
    // centred on (100, 50) this gives (-100, -100) to (300, 200).
    return {Box.left(), Box.top(), Box.right(), Box.bottom()};
}

TGIS_Extent GisLayerExtentIn(const TGIS_Layer& ALayer, OGRSpatialReferenceH ATarget) {
    return GisTransformExtent(ALayer.Extent(), ALayer.SpatialReference(), ATarget);
}

// Returns the box around the converted edges. An extent that needs no conversion comes back
// unchanged and one that fails to convert comes back default-constructed; a pair of systems
// without a transformation throws.
TGIS_Extent GisTransformExtent(const TGIS_Extent& AExtent, OGRSpatialReferenceH ASource, OGRSpatialReferenceH ATarget) {
    const TGIS_Extent& Own = AExtent;
    const TTransformation Transformation(ASource, ATarget);
    if (!Transformation.Handle()) return Own;
    // the edges at nine points each
    constexpr int Steps = 8;
    // A straight edge can become a curve in the other system and bulge beyond its converted
    // corners, so points along the edges are converted as well.
    std::vector<double> X, Y;
    for (int i = 0; i <= Steps; ++i) {
        const double F = double(i) / Steps;
        const double EX = Own.XMin + F * Own.Width(), EY = Own.YMin + F * Own.Height();
        // Each step adds one point on the lower, upper, left and right edge, paired by position
        // with the line below. For edges from 0 to 100, i = 2 gives 25. Nine steps make 36 points,
        // with each corner in twice.
        X.insert(X.end(), {EX, EX, Own.XMin, Own.XMax});
        Y.insert(Y.end(), {Own.YMin, Own.YMax, EY, EY});
    }
    std::vector<double> Z(X.size(), 0.0);
    // The call reports failure even if only some of the points could not be converted; the whole
    // extent is then given up instead of being built from part of them.
    if (!OCTTransform(Transformation.Handle(), int(X.size()), X.data(), Y.data(), Z.data())) {
        ClearGisErrors();
        return {};
    }
    return {*std::min_element(X.begin(), X.end()), *std::min_element(Y.begin(), Y.end()),
            *std::max_element(X.begin(), X.end()), *std::max_element(Y.begin(), Y.end())};
}

// Converts the points in place, all or none: after false both lists are as they were. True also
// covers the cases where nothing had to be converted.
bool GisTransformPoints(std::vector<double>& AX, std::vector<double>& AY, OGRSpatialReferenceH ASource,
                        OGRSpatialReferenceH ATarget) {
    // Two empty lists succeed; lists of different lengths fail before any pairing.
    if (AX.empty() || AX.size() != AY.size()) return AX.size() == AY.size();
    // OCTTransform overwrites its arrays, so it gets copies and the caller's values survive a
    // failure.
    std::vector<double> X = AX, Y = AY, Z(X.size(), 0.0);
    try {
        // The constructor throws when there is no transformation for the pair. RaiseGisError has
        // taken the collected messages by then, so the handler below has none to clear.
        const TTransformation Transformation(ASource, ATarget);
        if (!Transformation.Handle()) return true;
        if (!OCTTransform(Transformation.Handle(), int(X.size()), X.data(), Y.data(), Z.data())) {
            ClearGisErrors();
            return false;
        }
    } catch (const std::exception&) {
        // no transformation between the two systems
        return false;
    }
    // Reached only after full success, so the caller never sees one list converted and the other
    // not.
    AX = std::move(X);
    AY = std::move(Y);
    return true;
}

// Falls back to the unconverted point on failure, which the caller cannot tell from a success;
// GisTransformPoints reports the difference.
QPointF GisTransformPoint(const QPointF& APoint, OGRSpatialReferenceH ASource, OGRSpatialReferenceH ATarget) {
    std::vector<double> X{APoint.x()}, Y{APoint.y()};
    return GisTransformPoints(X, Y, ASource, ATarget) ? QPointF(X[0], Y[0]) : APoint;
}

// Chooses the path by the layer's actual class; a layer that is neither vector nor pixel draws
// nothing, and neither does a locked vector layer.
void GisDrawLayer(const TGIS_ViewState& AView, const TGIS_Layer& ALayer, QPainter& APainter) {
    // Set before the save calls of the two paths, so it stays on the painter after the return.
    APainter.setRenderHint(QPainter::Antialiasing);
    if (const auto* Vector = dynamic_cast<const TGIS_LayerVector*>(&ALayer)) {
        if (!Vector->IsLocked()) DrawVector(AView, *Vector, APainter);
    } else if (const auto* Pixel = dynamic_cast<const TGIS_LayerPixel*>(&ALayer)) {
        // A picture that cannot be read now (a web service that does not answer) is left out of this drawing: a
        // paint must not end in an exception.
        try {
            DrawPixel(AView, *Pixel, APainter);
        } catch (const std::exception&) {
            // Drops what the failed picture left behind, so that the next error on this thread
            // does not list it.
            ClearGisErrors();
        }
    }
}

// Replaces ABitmap by a picture with the proportions of AExtent, so its size can differ from the
// one passed in: one side is kept and the other computed.
void RenderViewerToBitmap(const IGIS_Viewer& AViewer, const TGIS_Extent& AExtent, QImage& ABitmap,
                          bool AScaleResolution) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes. ABitmap
    // is then left untouched.
    if (!(AExtent.Width() > 0) || !(AExtent.Height() > 0)) return;
    const double Ratio = AExtent.Height() / AExtent.Width();
    int Width = 0, Height = 0;
    // The longer side of the extent takes the bitmap's side. For a bitmap of 800 by 800, an extent
    // of 200 by 100 gives 800 by 400, and one of 100 by 200 gives 400 by 800.
    if (Ratio < 1) {
        Width = ABitmap.width();
        Height = int(DelphiRound(Ratio * Width));
    } else {
        Height = ABitmap.height();
        Width = int(DelphiRound(Height / Ratio));
    }
    // A very flat extent can round to 0: 1000 by 1 at a width of 100 gives a height of 0.1. An
    // image with a side of 0 would be null and could not be painted on.
    Width = std::max(1, Width);
    Height = std::max(1, Height);
    int PPI = AViewer.PPI();
    if (AScaleResolution && AViewer.Size().width() > 0) {
        // Keeps twip-sized markers in proportion to the picture: a viewer 800 wide at 96 that is
        // rendered 1600 wide uses 192. If the result rounds to 0, the viewer's own value stays.
        const int Scaled = int(DelphiRound(double(AViewer.PPI()) * Width / AViewer.Size().width()));
        if (Scaled != 0) PPI = Scaled;
    }
    TGIS_ViewState View;
    View.Center = QPointF((AExtent.XMin + AExtent.XMax) / 2, (AExtent.YMin + AExtent.YMax) / 2);
    // Rounding can make the two ratios differ slightly; the smaller one lets the whole extent fit.
    View.Zoom = std::min(Width / AExtent.Width(), Height / AExtent.Height());
    View.Size = QSize(Width, Height);
    View.PPI = PPI;
    View.SpatialReference = AViewer.SpatialReference();
    // Keeps the caller's pixel format where there is one; a null bitmap has none and gets a format
    // that Qt can paint on.
    QImage Picture(Width, Height,
                   ABitmap.isNull() || ABitmap.format() == QImage::Format_Invalid ? QImage::Format_ARGB32_Premultiplied
                                                                                  : ABitmap.format());
    // A new QImage holds uninitialised pixels, so without this fill leftovers would show wherever
    // no layer draws.
    Picture.fill(Qt::white);
    {
        // The enclosing block ends the painter before the picture is assigned to ABitmap, so
        // painting has finished by then.
        QPainter Painter(&Picture);
        // Item 0 is painted first, so layers with higher indexes lie on top.
        for (int i = 0; i < AViewer.Items(); ++i)
            if (AViewer.Item(i)->Active()) GisDrawLayer(View, *AViewer.Item(i), Painter);
    }
    ABitmap = Picture;
}

// Writes the style into the layer's own parameters, replacing what was set under these names;
// vector drawing reads them anew each time, so the next paint shows it.
void SetDefaultPointLayerStyle(TGIS_Layer& ALayer) {
    using L = TGIS_ParamsList;
    TGIS_ParamsList& P = ALayer.Params();
    P.SetValue(QLatin1String(L::MarkerStyle), QStringLiteral("Circle"));
    // In twips, so it follows the resolution: 8 pixels at 96 per inch, the same size TStyle
    // assumes when none is set.
    P.SetIntValue(QLatin1String(L::MarkerSize), 120);
    P.SetIntValue(QLatin1String(L::MarkerSmartSize), -8);
    P.SetIntValue(QLatin1String(L::MarkerOutlineWidth), 2);
    P.SetColorValue(QLatin1String(L::LineOutlineColor), QColor::fromRgba(0xFF000000));
    // The constant is in the order alpha, red, green, blue, here an opaque light grey in place of
    // TStyle's black. fromRgba takes over the alpha byte, which the QColor constructor from a QRgb
    // ignores.
    P.SetColorValue(QLatin1String(L::LabelColor), QColor::fromRgba(0xFFD3D3D3));
}

} // namespace quarvo
