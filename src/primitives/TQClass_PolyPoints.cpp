/*
 * Keeps vertex lists as collections of point objects and turns them into drawings, extents,
 * regions, clipped parts and text. Drawing, extents, hit searches and clipping work on the integer
 * X and Y, mostly through a plain copy made by WorldPoints, while the thousandth region and the
 * world-coordinate text read the real RX and RY. The curve-aware variants first fill a temporary
 * list with smoothed points and fall back to the stored vertices when smoothing yields none. A
 * user polyline bundles such a list with its curve settings and its outline sign, and its
 * absolute-coordinate flag decides which frame its points are edited in.
 */
#include "primitives/TQClass_PolyPoints.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoGisShapes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/QuarvoGeometry.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_PolyPointAbs)
QUARVO_CLASS_IMPL(TQClass_PolyPoint)
QUARVO_CLASS_IMPL(TQClass_PolyPoints)
QUARVO_CLASS_IMPL(TQClass_PolyCurve)
QUARVO_CLASS_IMPL(TQClass_UserPolyLine)

namespace {

// Inside an object with this class number a user polyline shows no tree node for its point list.
constexpr quint16 GrainChartSetupClassID = 724;
// The largest value a coordinate of a rectangle region may take.
constexpr int RegionLimit = 32000;

// Serves the regions in device pixels; printer and HTML regions are built from world coordinates
// in RegionOf instead.
QPolygon DevicePolygon(const std::vector<TPoint>& Points, const TWO_System& World) {
    QPolygon polygon;
    polygon.reserve(int(Points.size()));
    for (const TPoint& p : Points) polygon << QPoint(World.ConWX(p.X), World.ConWY(p.Y));
    return polygon;
}

void DrawPoints(TQuarvoDC& DrawDC, const TWO_System& World, const std::vector<TPoint>& Points, bool Closed) {
    // A single point makes neither a line nor an area, so nothing reaches the device context.
    if (Points.size() < 2) return;
    std::vector<TPoint> device;
    device.reserve(Points.size());
    for (const TPoint& p : Points) device.push_back({World.ConWX(p.X), World.ConWY(p.Y)});
    if (Closed)
        DrawDC.Polygon(device);
    else
        DrawDC.Polyline(device);
}

// Right and Bottom are the largest coordinates themselves, not one past them: (5, 9) and (2, 4)
// give Left 2, Top 4, Right 5, Bottom 9. An empty list gives a value-initialised rectangle, so a
// caller that must tell "no points" apart has to check the count itself.
TRect Extent(const std::vector<TPoint>& Points) {
    if (Points.empty()) return {};
    TRect r{Points.front().X, Points.front().Y, Points.front().X, Points.front().Y};
    for (const TPoint& p : Points) {
        r.Left = std::min(r.Left, p.X);
        r.Right = std::max(r.Right, p.X);
        r.Top = std::min(r.Top, p.Y);
        r.Bottom = std::max(r.Bottom, p.Y);
    }
    return r;
}

// The unit of the result depends on the destination: device pixels in general, but world
// coordinates divided by ShadeFactor for printer and HTML. A caller has to apply ShadeFactor to
// get back to world size. No value means there is nothing to make a region from, which differs
// from an empty region.
std::optional<QRegion> RegionOf(const std::vector<TPoint>& Points, TQL_DestType OutDest, const TWO_System& World,
                                int& ShadeFactor) {
    ShadeFactor = 1;
    if (Points.empty()) return std::nullopt;
    // Two points enclose no area; the answer is an empty region, not a missing one.
    if (Points.size() == 2) return QRegion();
    if (OutDest != TQL_DestType::QLDT_Printer && OutDest != TQL_DestType::QLDT_HTML)
        return QRegion(DevicePolygon(Points, World), Qt::OddEvenFill);
    // One divisor for both axes keeps the proportions. With a largest magnitude of 70000 it is
    // 70000 / 32000 + 1 = 3, which brings the coordinate down to 23333; exactly 32000 already
    // gives 2. Widening to 64 bits lets std::abs take the smallest 32-bit value, whose magnitude
    // does not fit an int.
    for (const TPoint& p : Points)
        for (const int v : {p.X, p.Y}) ShadeFactor = std::max(ShadeFactor, int(std::abs(qint64(v)) / RegionLimit) + 1);
    // The test looks at the undivided points, so distinct points that fall together after the
    // division still produce a region. ShadeFactor has been set by now even though no region is
    // returned.
    if (std::all_of(Points.begin(), Points.end(), [&](const TPoint& p) { return p == Points.front(); }))
        return std::nullopt;
    QPolygon polygon;
    polygon.reserve(int(Points.size()));
    // Integer division cuts towards zero, so a coordinate loses up to ShadeFactor - 1 world units.
    for (const TPoint& p : Points) polygon << QPoint(p.X / ShadeFactor, p.Y / ShadeFactor);
    // a region of Qt is always made, so the growing divisor of a failed creation is never needed
    return QRegion(polygon, Qt::OddEvenFill);
}

// The double parameters widen integer coordinates before the subtraction, so far-apart points
// cannot overflow an int.
double Distance(double X1, double Y1, double X2, double Y2) {
    return std::hypot(X2 - X1, Y2 - Y1);
}

// A coordinate of the ungenerate text: five decimals with a point; a value that is no number in the general
// format of the user's locale.
QString UngenerateValue(double V) {
    // The printf format would write its own words for infinities and NaN, so these leave before
    // it.
    if (!std::isfinite(V)) return FloatToStr(V);
    return QString::asprintf("%.5f", V);
}

} // namespace

// ---- TQClass_PolyPoint

void TQClass_PolyPoint::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyInt32>(2);
    InitProperty<TQ_PropertyReal>(3);
    InitProperty<TQ_PropertyReal>(4);
    if (InitProperty<TQ_PropertyByte>(5)) SetUnstetig(false);
    // New points start with both flags on, which HasAbsoluteCoords reads as not absolute.
    if (InitProperty<TQ_PropertyByte>(6)) SetUseX(true);
    if (InitProperty<TQ_PropertyByte>(7)) SetUseY(true);
    InitProperty<TQ_PropertyReal>(8);
    InitProperty<TQ_PropertyReal>(9);
}

void TQClass_PolyPoint::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(4052);
}

// Shows the real pair, not the integer one, with six decimals and two blanks between the values.
QString TQClass_PolyPoint::GetUserClassName() const {
    const auto fixed = [](double V) { return FloatToStrF(V, TFloatFormat::ffFixed, 15, 6); };
    return GetText(3460) + QStringLiteral(" (") + fixed(RX()) + QStringLiteral("  ") + fixed(RY()) +
           QLatin1Char(')');
}

// The nearest enclosing user polyline decides and ends the walk, even when its flag is off. Points
// in lists that belong to no user polyline keep the inherited frame.
TQ_QuarvoClass TQClass_PolyPoint::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    for (const TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (const auto* line = dynamic_cast<const TQClass_UserPolyLine*>(p))
            return line->AbsoluteCoords() ? TQFrame_PolyPointAbs::Class() : inherited::GetFrameClass(ReferenzType);
    return inherited::GetFrameClass(ReferenzType);
}

// ---- TQClass_PolyPoints: the list

TQClass_PolyPoints::~TQClass_PolyPoints() = default;

void TQClass_PolyPoints::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PolyPoint::Class());
}

void TQClass_PolyPoints::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_PolyPoint::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.PropsMsg = 201;
    CollectionOptions.HintRes = 3256;
    // The list may become empty, so the methods below have to cope with no points.
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_PolyPoints::GetUserClassName() const {
    return GetText(3459);
}

namespace {

// Passes a null point through, so the adding and inserting methods hand a failed creation to their
// caller as null.
TQClass_PolyPoint* SetPoint(TQClass_PolyPoint* APoint, qint32 X, qint32 Y, double RX, double RY, bool Unstetig) {
    if (!APoint) return nullptr;
    APoint->SetX(X);
    APoint->SetY(Y);
    APoint->SetRX(RX);
    APoint->SetRY(RY);
    APoint->SetUnstetig(Unstetig);
    return APoint;
}

} // namespace

TQClass_PolyPoint* TQClass_PolyPoints::AddPoint(qint32 X, qint32 Y, double RX, double RY, bool Unstetig) {
    return SetPoint(AddClassToCollection<TQClass_PolyPoint>(), X, Y, RX, RY, Unstetig);
}

// Leaves RX and RY at 0. Whatever reads the real pair, such as CreatePolyRegion1000 or the text in
// world coordinates, sees such a point at the origin.
TQClass_PolyPoint* TQClass_PolyPoints::AddSimplePoint(qint32 X, qint32 Y, bool Unstetig) {
    return AddPoint(X, Y, 0, 0, Unstetig);
}

TQClass_PolyPoint* TQClass_PolyPoints::AddSimplePoint(const TPoint& P, bool Unstetig) {
    return AddPoint(P.X, P.Y, 0, 0, Unstetig);
}

TQClass_PolyPoint* TQClass_PolyPoints::AddSimplePointFirst(qint32 X, qint32 Y, bool Unstetig) {
    return AddPointAt(0, X, Y, 0, 0, Unstetig);
}

TQClass_PolyPoint* TQClass_PolyPoints::AddPointAt(int Idx, qint32 X, qint32 Y, double RX, double RY, bool Unstetig) {
    return SetPoint(InsertClassToCollection<TQClass_PolyPoint>(Idx), X, Y, RX, RY, Unstetig);
}

// Compares the integer position with the last item only: (3, 4), (5, 5), (3, 4) are three points,
// while (3, 4) twice in a row is one. A differing RX or RY does not count. Null therefore also
// means "skipped", not just a failed creation.
TQClass_PolyPoint* TQClass_PolyPoints::AddPointCheckPrevDuplicate(qint32 X, qint32 Y, double RX, double RY,
                                                                  bool Unstetig) {
    // On an empty list the index is -1, PointAt gives null and the first point is added.
    if (const TQClass_PolyPoint* last = PointAt(Count() - 1); last && last->X() == X && last->Y() == Y)
        return nullptr;
    return AddPoint(X, Y, RX, RY, Unstetig);
}

TQClass_PolyPoint* TQClass_PolyPoints::AddSimplePointCheckPrevDuplicate(qint32 X, qint32 Y) {
    return AddPointCheckPrevDuplicate(X, Y, 0, 0, false);
}

// Any index is allowed; one out of range gives null, which callers use in place of a count check.
TQClass_PolyPoint* TQClass_PolyPoints::PointAt(int Idx) const {
    return Idx >= 0 && Idx < Count() ? dynamic_cast<TQClass_PolyPoint*>(At(Idx)) : nullptr;
}

// An exact match on the integer pair; of several equal points the first in list order is returned.
TQClass_PolyPoint* TQClass_PolyPoints::HasPoint(qint32 AX, qint32 AY) const {
    for (TQ_Object* item : Items())
        if (auto* p = dynamic_cast<TQClass_PolyPoint*>(item); p && p->X() == AX && p->Y() == AY) return p;
    return nullptr;
}

// Items that are not points are skipped. The positions in the copy equal the list indexes as long
// as the list holds nothing but points, and the insert searches below rely on that.
std::vector<TPoint> TQClass_PolyPoints::WorldPoints() const {
    std::vector<TPoint> points;
    points.reserve(size_t(Count()));
    for (TQ_Object* item : Items())
        if (const auto* p = dynamic_cast<const TQClass_PolyPoint*>(item)) points.push_back(p->Point());
    return points;
}

// ---- drawing, extents, regions

void TQClass_PolyPoints::Draw(TQuarvoDC& DrawDC, const TWO_System& World, bool Closed) const {
    DrawPoints(DrawDC, World, WorldPoints(), Closed);
}

void TQClass_PolyPoints::DrawExt(TQuarvoDC& DrawDC, const TWO_System& World, TQuarvoPolyCurveType CurveType,
                                 bool Closed, int Quality) const {
    switch (CurveType) {
    case TQuarvoPolyCurveType::tqpdt_linear:
        Draw(DrawDC, World, Closed);
        break;
    case TQuarvoPolyCurveType::tqpdt_spline:
    case TQuarvoPolyCurveType::tqpdt_bezier: {
        // Smoothing writes into a list of its own, so the stored vertices stay as they are.
        auto smoothed = CreateRoot<TQClass_PolyPoints>();
        if (Spline_NeedPoly(Closed, Quality, *smoothed, CurveType) && smoothed->Count() > 0)
            smoothed->Draw(DrawDC, World, Closed);
        else
            Draw(DrawDC, World, Closed);
        break;
    }
    // An unknown curve type draws nothing; it does not fall back to straight lines.
    default:
        break;
    }
}

void TQClass_PolyPoints::CalculateExtention(TRect& ExtR) const {
    ExtR = Extent(WorldPoints());
}

void TQClass_PolyPoints::CalculateExtentionExt(bool Closed, TQuarvoPolyCurveType CurveType, int Quality,
                                               TRect& ExtR) const {
    switch (CurveType) {
    case TQuarvoPolyCurveType::tqpdt_linear:
        CalculateExtention(ExtR);
        break;
    case TQuarvoPolyCurveType::tqpdt_spline:
    case TQuarvoPolyCurveType::tqpdt_bezier: {
        auto smoothed = CreateRoot<TQClass_PolyPoints>();
        // The extent is taken from the smoothed points because the curve need not keep to the box
        // of its vertices.
        if (Spline_NeedPoly(Closed, Quality, *smoothed, CurveType) && smoothed->Count() > 0)
            smoothed->CalculateExtention(ExtR);
        else
            CalculateExtention(ExtR);
        break;
    }
    // For an unknown curve type ExtR keeps the value the caller put in.
    default:
        break;
    }
}

std::optional<QRegion> TQClass_PolyPoints::GetDrawRegion(TQL_DestType OutDest, const TWO_System& World,
                                                         int& ShadeFactor) const {
    return RegionOf(WorldPoints(), OutDest, World, ShadeFactor);
}

std::optional<QRegion> TQClass_PolyPoints::GetDrawRegionExt(TQL_DestType OutDest, const TWO_System& World,
                                                            TQuarvoPolyCurveType CurveType, int Quality,
                                                            int& ShadeFactor) const {
    // Set up front so that the caller also gets a usable factor on the way out without a region.
    ShadeFactor = 1;
    switch (CurveType) {
    case TQuarvoPolyCurveType::tqpdt_linear:
        return GetDrawRegion(OutDest, World, ShadeFactor);
    case TQuarvoPolyCurveType::tqpdt_spline:
    case TQuarvoPolyCurveType::tqpdt_bezier: {
        auto smoothed = CreateRoot<TQClass_PolyPoints>();
        // Smoothed as closed whatever the polyline itself is, since a region is an area.
        if (Spline_NeedPoly(true, Quality, *smoothed, CurveType) && smoothed->Count() > 0)
            return smoothed->GetDrawRegion(OutDest, World, ShadeFactor);
        return GetDrawRegion(OutDest, World, ShadeFactor);
    }
    default:
        return std::nullopt;
    }
}

void TQClass_PolyPoints::CreatePolyRegion1000() {
    // Cleared first, so that a list with fewer than three points does not keep an older region.
    // The result is a snapshot: later changes to the points do not reach it until this method runs
    // again.
    PolyRegion1000 = QRegion();
    if (Count() < 3) return;
    QPolygon polygon;
    // Works in thousandths of the real coordinates, so that a region of integers keeps three
    // decimals: RX 1.234 becomes 1234.
    for (TQ_Object* item : Items())
        if (const auto* p = dynamic_cast<const TQClass_PolyPoint*>(item))
            polygon << QPoint(int(DelphiRound(p->RX() * 1000)), int(DelphiRound(p->RY() * 1000)));
    PolyRegion1000 = QRegion(polygon, Qt::OddEvenFill);
}

void TQClass_PolyPoints::FreePolyRegion1000() {
    PolyRegion1000 = QRegion();
}

// ---- transformations

void TQClass_PolyPoints::SwitchXY(int YBasePoint) {
    // Swaps the axes and mirrors the new Y at YBasePoint: with a base of 100 the point (30, 80)
    // becomes (80, 200 - 30 = 170). RX and RY are not touched.
    for (TQ_Object* item : Items())
        if (auto* p = dynamic_cast<TQClass_PolyPoint*>(item)) {
            // SetX overwrites the old X, which the new Y still needs.
            const qint32 oldX = p->X();
            p->SetX(p->Y());
            // Doubling in 64 bits keeps the intermediate value from overflowing.
            p->SetY(qint32(2 * qint64(YBasePoint) - oldX));
        }
}

void TQClass_PolyPoints::SetAbsoluteCoords(bool AAbsoluteCoords) {
    for (TQ_Object* item : Items())
        if (auto* p = dynamic_cast<TQClass_PolyPoint*>(item)) {
            p->SetUseX(!AAbsoluteCoords);
            p->SetUseY(!AAbsoluteCoords);
            // Switching on takes the real pair over as axis values; switching off resets the flags
            // alone and leaves the axis values as they are.
            if (AAbsoluteCoords) {
                p->SetXAxis(p->RX());
                p->SetYAxis(p->RY());
            }
        }
}

// One point with one flag off is enough.
bool TQClass_PolyPoints::HasAbsoluteCoords() const {
    for (TQ_Object* item : Items())
        if (const auto* p = dynamic_cast<const TQClass_PolyPoint*>(item); p && (!p->UseX() || !p->UseY()))
            return true;
    return false;
}

// ---- insert positions

int TQClass_PolyPoints::FindBestVerticalIntersection(int X, int Y) const {
    // Returns the list index at which a new point splits the closest segment. For (0, 0), (10, 0),
    // (10, 10) and the place (9, 4), the feet lie 4 and 1 away, so segment 1 wins and the result
    // is 2. It returns -1 when no segment has a foot. The closing segment from last to first is
    // not examined.
    const std::vector<TPoint> points = WorldPoints();
    if (points.size() < 2) return -1;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        double fx = 0, fy = 0;
        if (!PerpendicularFootOnSegment(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, X, Y, fx, fy))
            continue;
        const double d = Distance(X, Y, fx, fy);
        // The strict comparison lets the earlier segment win on equal distances.
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best < 0 ? -1 : best + 1;
}

// The nearest point n (the first on equal distances): the first gives 1, the last its own index; any other n
// when the foot of (X, Y) on the segment from the point before it lies on that segment, else n + 1.
int TQClass_PolyPoints::FindBadAddPolyPoint(int X, int Y) const {
    const std::vector<TPoint> points = WorldPoints();
    if (points.empty()) return 0;
    size_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
        const double d = Distance(X, Y, points[i].X, points[i].Y);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = i;
        }
    }
    // Index 1 puts the new point behind the first one, so the start of the line stays where it is;
    // with a single point this appends.
    if (nearest == 0) return 1;
    // The last point's own index puts the new point before it, so the end of the line stays too.
    if (nearest == points.size() - 1) return int(nearest);
    double fx = 0, fy = 0;
    const TPoint& a = points[nearest - 1];
    const TPoint& b = points[nearest];
    // For (0, 0), (10, 0), (20, 0) and the place (12, 3) the nearest is n = 1; the foot (12, 0)
    // lies beyond the segment from 0 to 1, so the result is 2, between the second and third point.
    return PerpendicularFootOnSegment(a.X, a.Y, b.X, b.Y, X, Y, fx, fy) ? int(nearest) : int(nearest) + 1;
}

// The fallback runs when no segment has a foot, so there an inner nearest point n gives n + 1.
int TQClass_PolyPoints::FindBestAddPolyPoint(int X, int Y) const {
    const int best = FindBestVerticalIntersection(X, Y);
    return best != -1 ? best : FindBadAddPolyPoint(X, Y);
}

// ---- clipping

void TQClass_PolyPoints::GIS_AddToShape(TQuarvoGisShape& Shape) const {
    // Adds one part per call and keeps those already there, so several lists can be gathered in
    // one shape. An empty list adds an empty part.
    std::vector<QPointF> part;
    part.reserve(size_t(Count()));
    for (const TPoint& p : WorldPoints()) part.emplace_back(p.X, p.Y);
    Shape.Parts.push_back(std::move(part));
}

// Appends one new list per part to the destination without clearing it. Coordinates are rounded to
// integers and the real pairs stay 0. The result is the number of parts in the shape.
int TQClass_PolyPoints::GIS_GetPartsFromShape(const TQuarvoGisShape* Shape, TQ_Quarvo& DestinationPolyPoints) {
    if (!Shape) return 0;
    for (const std::vector<QPointF>& part : Shape->Parts) {
        auto* points = DestinationPolyPoints.AddClassToCollection<TQClass_PolyPoints>();
        if (!points) continue;
        for (const QPointF& p : part) points->AddSimplePoint(int(DelphiRound(p.x())), int(DelphiRound(p.y())), false);
    }
    return int(Shape->Parts.size());
}

int TQClass_PolyPoints::GIS_Intersection(const TRect& ClipRect, bool Closed, TQ_Quarvo& DestinationPolyPoints) const {
    TQuarvoGisShape shape;
    // Decides whether the clipping treats the points as an area or as a line.
    shape.Polygon = Closed;
    GIS_AddToShape(shape);
    const TQuarvoGisShape cut =
        IntersectShapeWithRect(shape, ClipRect.Left, ClipRect.Top, ClipRect.Right, ClipRect.Bottom);
    // Nothing left inside the rectangle: the destination stays untouched.
    if (cut.Parts.empty()) return 0;
    return GIS_GetPartsFromShape(&cut, DestinationPolyPoints);
}

// ---- ungenerate line text

void TQClass_PolyPoints::AddToUngenerate(TStringList& List, int Ident, bool UseWorldCoords, bool Closed) const {
    // One block is the number, a line per vertex and END. A closed triangle gives six lines: the
    // number, three vertices, the first vertex again and END.
    List.Add(QString::number(Ident));
    const auto vertex = [&](const TQClass_PolyPoint& p) {
        const double x = UseWorldCoords ? p.RX() : double(p.X());
        const double y = UseWorldCoords ? p.RY() : double(p.Y());
        List.Add(UngenerateValue(x) + QLatin1Char(' ') + UngenerateValue(y));
    };
    for (TQ_Object* item : Items())
        if (const auto* p = dynamic_cast<const TQClass_PolyPoint*>(item)) vertex(*p);
    // The format has no closing mark, so the ring is closed by repeating its first vertex; an
    // empty list has none to repeat.
    if (Closed)
        if (const TQClass_PolyPoint* first = PointAt(0)) vertex(*first);
    List.Add(QStringLiteral("END"));
}

void TQClass_PolyPoints::SaveToUngenerate(const QString& FileName, bool UseWorldCoords, bool Closed) const {
    TStringList list;
    AddToUngenerate(list, 1, UseWorldCoords, Closed);
    // The block has written its own END; this second one ends the whole text. A caller that
    // collects several blocks with AddToUngenerate has to add it once at the end.
    list.Add(QStringLiteral("END"));
    // the text is ASCII, the same bytes in every ANSI code page
    list.SaveToFile(FileName);
}

// ---- TQClass_PolyCurve

void TQClass_PolyCurve::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_linear);
    if (InitProperty<TQ_PropertyInt32>(2)) SetSplineQuality(10);
}

QString TQClass_PolyCurve::GetUserClassName() const {
    return GetText(1205);
}

// ---- TQClass_UserPolyLine

void TQClass_UserPolyLine::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_PolyPoints::Class(), 2, 1);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 3, 2);
    InitProperty<TQ_PropertyString>(4);
    if (InitProperty<TQ_PropertyByte>(5)) SetDecimals(2);
    InitQuarvoClass(TQClass_PolyCurve::Class(), 6, 3);
    if (InitProperty<TQ_PropertyByte>(7)) SetAbsoluteCoords(false);
    if (InitProperty<TQ_PropertyByte>(8)) SetClipPoly(false);
}

void TQClass_UserPolyLine::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1680);
    // The inherited call comes first; then the inner objects get the help numbers they have inside
    // a user polyline. Each is checked because it may be absent.
    if (TQClass_PolyPoints* points = PolyPoints()) points->SetHelpClassID(4050);
    if (TQClass_SignOutLine* sign = SignOutLine()) {
        if (TQClass_GraphicSign* fill = sign->Sign()) {
            if (fill->SignDefs()) fill->SignDefs()->SetHelpClassID(4053);
            if (fill->Colors()) fill->Colors()->SetHelpClassID(4055);
        }
        if (sign->OutLine()) sign->OutLine()->SetHelpClassID(4057);
    }
}

// The name given by the user wins; a general text stands in for an empty one.
QString TQClass_UserPolyLine::GetUserClassName() const {
    return Name().isEmpty() ? GetText(3458) : Name();
}

// The slot number has to match the one InitProperties creates the outline sign in.
TQClass_SignOutLine* TQClass_UserPolyLine::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(3);
}

void TQClass_UserPolyLine::TreeViewUI_CreateChildNodes() {
    if (TQClass_PolyPoints* points = PolyPoints(); points && !HasAsParent(GrainChartSetupClassID))
        TreeViewUI_AddChildClass(points);
    // The outline sign and its fill get no nodes of their own; their parts hang directly below the
    // polyline, which keeps the tree flat.
    if (TQClass_SignOutLine* sign = SignOutLine()) {
        if (TQClass_GraphicSign* fill = sign->Sign()) {
            if (fill->SignDefs()) TreeViewUI_AddChildClass(fill->SignDefs());
            if (fill->Colors()) TreeViewUI_AddChildClass(fill->Colors());
        }
        if (sign->OutLine()) TreeViewUI_AddChildClass(sign->OutLine());
    }
    if (TQClass_PolyCurve* curve = PolyCurve()) TreeViewUI_AddChildClass(curve);
}

} // namespace quarvo
