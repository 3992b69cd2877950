// The geometry of a cross-section: the object coordinates in the section's system, the perpendicular projection onto
// the section line, stations, the paper X of a world point and the way back, the line files and the terrain points
// cut with the line.
#include "sections/TQClass_Section.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "platform/StringList.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/QuarvoGeometry.h"
#include "sections/SectionCoordinateSystems.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "tables/TQClass_Record.h"

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// A stored scale that can divide: finite and above 0.
bool UsableScale(double AScale) {
    return std::isfinite(AScale) && AScale > 0;
}

// Round to the nearest integer, halves to the even neighbour; false when the value is no 32-bit integer.
bool RoundToInt(double AValue, int& AResult) {
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(AValue);
    // The range is tested while the value is still a double, because converting an out-of-range
    // double to int is undefined. NaN would pass both comparisons, so it needs the isfinite test.
    // On false AResult keeps its old value.
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<int>::min()) ||
        rounded > double(std::numeric_limits<int>::max()))
        return false;
    AResult = int(rounded);
    return true;
}

// The line as the projection reads it: the stored point coordinates, the effective ones (a point of an object
// follows the object) and the running sum of the segment lengths of the effective points.
struct TSectionLine {
    // All the vectors run in parallel: index i is the same point in each, and segment i goes from
    // point i to point i + 1.
    std::vector<double> X, Y;
    std::vector<double> EffX, EffY;
    // The first entry is 0. Segments of 50 and 60 give 0, 50, 110.
    std::vector<double> Distance;
    int Count() const { return int(X.size()); }
};

// The foot of the point on the nearest segment whose bounding box holds it; on equal distance (relative tolerance
// 1e-12) the earlier segment. False when no segment holds a foot.
bool ProjectOntoLine(const TSectionLine& ALine, double PX, double PY, double& FX, double& FY, int& ASegment) {
    // The -1 also means "no candidate yet" in the loop below. A line with fewer than two points
    // never enters the loop and so returns false.
    ASegment = -1;
    double best = 0;
    for (int i = 0; i + 1 < ALine.Count(); ++i) {
        double fx = 0;
        double fy = 0;
        // The stored coordinates decide where the foot lies; the effective ones are used only for
        // lengths and stations.
        if (!PerpendicularFootOnSegment(ALine.X[size_t(i)], ALine.Y[size_t(i)], ALine.X[size_t(i) + 1],
                                        ALine.Y[size_t(i) + 1], PX, PY, fx, fy))
            continue;
        const double distance = std::hypot(PX - fx, PY - fy);
        // The first candidate must skip the comparison, since best still holds 0 and nothing could
        // beat it. A foot on a corner shared by two segments has the same distance for both, so
        // the earlier segment stays.
        if (ASegment >= 0 && CompareFloatNaN(distance, best, 0) >= 0) continue;
        ASegment = i;
        best = distance;
        FX = fx;
        FY = fy;
    }
    return ASegment >= 0;
}

// The station of a foot on the segment.
double StationOfFoot(const TSectionLine& ALine, int ASegment, double FX, double FY) {
    const auto i = size_t(ASegment);
    // With 50 before the segment and the foot 10 beyond its effective start, the station is 60.
    return ALine.Distance[i] + std::hypot(FX - ALine.EffX[i], FY - ALine.EffY[i]);
}

} // namespace

// The section's line with its lengths (the points' StartDistance is written as CalcSectionPointsDistance does).
static TSectionLine ReadSectionLine(TQClass_Section& ASection) {
    // This has to run before the loop, which adds up the StartDistance values it writes. That
    // write is also why the section is taken as a non-const reference.
    ASection.CalcSectionPointsDistance();
    TSectionLine line;
    const TQClass_SectionPoints* points = ASection.GetSectionPoints();
    double sum = 0;
    for (int i = 0; i < points->Count(); ++i) {
        const TQClass_SectionPoint* point = points->Point(i);
        if (!point) continue;
        double x = 0;
        double y = 0;
        ASection.GetPointCoordinates(*point, x, y);
        // The first point's own StartDistance is left out, because CalcSectionPointsDistance
        // writes only from the second point on. The sums therefore begin at 0 whatever that field
        // holds.
        if (!line.X.empty()) sum += point->StartDistance;
        line.X.push_back(point->XCoord());
        line.Y.push_back(point->YCoord());
        line.EffX.push_back(x);
        line.EffY.push_back(y);
        line.Distance.push_back(sum);
    }
    return line;
}

// Each point from the second on receives the length of the segment that ends in it, not a running
// total. Effective points (0,0), (30,40) and (30,100) give 50 and 60. Anything that changes a
// point or the calculated coordinates of its object makes these values stale until the next call.
void TQClass_Section::CalcSectionPointsDistance() {
    TQClass_SectionPoints* points = GetSectionPoints();
    if (points->Count() < 2) return;
    double lastX = 0;
    double lastY = 0;
    GetPointCoordinates(*points->Point(0), lastX, lastY);
    for (int i = 1; i < points->Count(); ++i) {
        TQClass_SectionPoint* point = points->Point(i);
        double x = 0;
        double y = 0;
        GetPointCoordinates(*point, x, y);
        point->StartDistance = std::hypot(x - lastX, y - lastY);
        lastX = x;
        lastY = y;
    }
}

// A point bound to an object takes the object's calculated coordinates, so it follows when they
// are recalculated. If the object is not found by its project and location IDs, the stored
// coordinates remain the answer.
void TQClass_Section::GetPointCoordinates(const TQClass_SectionPoint& APoint, double& X, double& Y) const {
    X = APoint.XCoord();
    Y = APoint.YCoord();
    if (APoint.IsFreePoint()) return;
    if (const TQClass_SectionObject* object = GetSectionObjects()->ReturnBrg(APoint.ProjectID(), APoint.LocationID())) {
        X = object->XCalcCoord();
        Y = object->YCalcCoord();
    }
}

// The calculated coordinates are derived from the object's raw ones, which stay unchanged.
// Repeated calls or a change of mode therefore never stack one transformation on another. The raw
// values are the starting point, so chm_None simply copies them.
void TQClass_Section::CalcObjectCoordinates(TQClass_SectionObject& AObject) const {
    double x = AObject.XCoord();
    double y = AObject.YCoord();
    const TQClass_SectionParams* params = GetSectionParams();
    switch (params->CoordinateHandlingMode()) {
    case TCoordinateHandlingMode::chm_Meridian6:
    case TCoordinateHandlingMode::chm_Meridian9:
    case TCoordinateHandlingMode::chm_Meridian12:
    case TCoordinateHandlingMode::chm_Meridian15:
        // The four meridian modes share one call, because the target meridian itself comes from
        // the parameters.
        ChangeGaussKruegerMeridian(AObject.XCoord(), AObject.YCoord(), params->Meridian(), x, y);
        break;
    case TCoordinateHandlingMode::chm_UseEPSG:
        // When the object is already in the section's system nothing is converted and the raw
        // coordinates pass through.
        if (CoordinateSystemsDiffer(params->EPSG(), int(AObject.EPSG())))
            ConvertCoordinate2D(int(AObject.EPSG()), params->EPSG(), AObject.XCoord(), AObject.YCoord(), x, y);
        break;
    case TCoordinateHandlingMode::chm_None:
        break;
    }
    AObject.SetXCalcCoord(x);
    AObject.SetYCalcCoord(y);
}

// Stores the new location and recalculates the section coordinates at once, so the two do not
// drift apart. The result speaks of X and Y only: a new elevation or EPSG code alone is stored but
// returns false.
bool TQClass_Section::SetObjectLocation(TQClass_SectionObject& AObject, double X, double Y, quint32 AEPSG,
                                        double ZCoordB, double ZCoordE) const {
    // The comparison has to come before the setters, which overwrite the old position.
    const bool changed = CompareFloatNaN(AObject.XCoord(), X, 0) != 0 || CompareFloatNaN(AObject.YCoord(), Y, 0) != 0;
    AObject.SetXCoord(X);
    AObject.SetYCoord(Y);
    AObject.SetZCoordB(ZCoordB);
    AObject.SetZCoordE(ZCoordE);
    AObject.SetEPSG(AEPSG);
    CalcObjectCoordinates(AObject);
    return changed;
}

// Recalculates the objects after a change of coordinate handling and takes the line points lying
// on them along. Listeners are told only when such a point was handled.
void TQClass_Section::TransformCoordinates() {
    bool changed = false;
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object) continue;
        const double oldX = object->XCalcCoord();
        const double oldY = object->YCalcCoord();
        // The point is looked up by the object's old calculated position, so this must happen
        // before CalcObjectCoordinates replaces it.
        TQClass_SectionPoint* point = GetSectionPoints()->FindSectionPoint(oldX, oldY);
        CalcObjectCoordinates(*object);
        // An object without a line point, or one whose position did not change, needs no further
        // step; its new coordinates are already stored.
        if (!point || (CompareFloatNaN(oldX, object->XCalcCoord(), 0) == 0 &&
                       CompareFloatNaN(oldY, object->YCalcCoord(), 0) == 0))
            continue;
        MovePointToObject(*point, *object);
        changed = true;
    }
    if (!changed) return;
    // The projections are checked only after the loop has moved all the points, since a foot
    // depends on both ends of its segment. The deletion notice goes out only if an object lost its
    // foot, the refresh below in either case.
    if (objects->HasProjectedObjects() && CheckProjectedObjects())
        SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DeleteObject);
    SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
}

QString TQClass_Section::UntransformedSystemsWarning() const {
    // Only in this mode does CalcObjectCoordinates pass the raw coordinates through unchanged, so
    // objects from different systems would stand side by side unconverted.
    if (GetSectionParams()->CoordinateHandlingMode() != TCoordinateHandlingMode::chm_None) return {};
    QList<TObjectCoordinateSystem> systems;
    const TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (const TQClass_SectionObject* object = objects->Object(i))
            systems.append({object->LongName(), int(object->EPSG())});
    const QString warning = MixedCoordinateSystemsWarning(systems);
    // The additional text is appended only to an actual warning; otherwise the result stays empty,
    // which tells the caller there is nothing to show.
    return warning.isEmpty() ? warning : warning + QStringLiteral("\n\n") + GetText(11353);
}

// Projects the object's calculated position onto the line and, on success, stores foot, segment
// and position type in it. On failure the object is left untouched, including an earlier foot and
// type, so the caller has to reset it, as CheckProjectedObjects does.
bool TQClass_Section::CheckVerticalIntersection(TQClass_SectionObject& AObject) const {
    // The cast is needed because reading the line also rewrites the points' StartDistance.
    const TSectionLine line = ReadSectionLine(const_cast<TQClass_Section&>(*this));
    if (line.Count() < 2) return false;
    double fx = 0;
    double fy = 0;
    int segment = -1;
    if (!ProjectOntoLine(line, AObject.XCalcCoord(), AObject.YCalcCoord(), fx, fy, segment)) return false;
    AObject.SetXIntersectCoord(fx);
    AObject.SetYIntersectCoord(fy);
    // This is the index of the segment's start point; GetObjectStation relies on it to add up the
    // lengths before the foot.
    AObject.SetLineSection(qint16(segment));
    AObject.SetPositionType(TSectionPositionType::spt_projection);
    return true;
}

// Renews the foot of every projected object against the current line. Objects that no longer have
// one fall back to spt_none, and true means at least one did.
bool TQClass_Section::CheckProjectedObjects() {
    bool lost = false;
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object || object->PositionType() != TSectionPositionType::spt_projection) continue;
        if (CheckVerticalIntersection(*object)) continue;
        object->SetPositionType(TSectionPositionType::spt_none);
        lost = true;
    }
    return lost;
}

// Uses the StartDistance values as they are, without recalculating them, so
// CalcSectionPointsDistance must have run since the last change to the line. An object on a line
// point gets the lengths up to that point, any other the lengths before its segment plus the way
// to its foot.
double TQClass_Section::GetObjectStation(const TQClass_SectionObject& AObject) const {
    const TQClass_SectionPoints* points = GetSectionPoints();
    double sum = 0;
    if (AObject.PositionType() == TSectionPositionType::spt_direct) {
        for (int i = 0; i < points->Count(); ++i) {
            const TQClass_SectionPoint* point = points->Point(i);
            // The length is added before the ID test, because it belongs to the segment that ends
            // in this very point.
            sum += point->StartDistance;
            if (point->ProjectID() == AObject.ProjectID() && point->LocationID() == AObject.LocationID()) break;
        }
        return sum;
    }
    const int segment = AObject.LineSection();
    // A segment index that does not fit the current points gives station 0.
    if (segment < 0 || segment >= points->Count()) return 0;
    // StartDistance of point i is the length from point i - 1, so the sum starts at 1 and an
    // object on segment 0 adds nothing here. With lengths 50 and 60, segment 1 contributes 50.
    for (int i = 1; i <= segment; ++i) sum += points->Point(i)->StartDistance;
    double x = 0;
    double y = 0;
    GetPointCoordinates(*points->Point(segment), x, y);
    return sum + std::hypot(AObject.XIntersectCoord() - x, AObject.YIntersectCoord() - y);
}

int TQClass_Section::CalculatePaperX(double WorldX, double WorldY, bool& CalculateOK) {
    // Set first so that each early return reports failure. The returned 0 cannot do that, as it
    // may also be a valid paper position.
    CalculateOK = false;
    const TQClass_GraphicPage* page = FindGraphicPage();
    const TQClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    const double scale = GetSectionParams()->HorizontalScale();
    if (!projection || !UsableScale(scale)) return 0;
    const TSectionLine line = ReadSectionLine(*this);
    double fx = 0;
    double fy = 0;
    int segment = -1;
    if (!ProjectOntoLine(line, WorldX, WorldY, fx, fy, segment)) return 0;
    int paperX = 0;
    // A horizontal scale of 1000 gives 0.1 station units per paper unit, so station 35 lies 350
    // units to the right of PaperPosX. The offset is added before rounding, so the range check
    // covers the final value.
    if (!RoundToInt(StationOfFoot(line, segment, fx, fy) / (scale / 10000) + projection->PaperPosX(), paperX)) return 0;
    CalculateOK = true;
    return paperX;
}

bool TQClass_Section::CalculatePaperX(double AX, double AY, int& APaperX) {
    bool ok = false;
    const int paperX = CalculatePaperX(AX, AY, ok);
    // APaperX is written only on success, so the caller's value survives a failure.
    if (ok) APaperX = paperX;
    return ok;
}

// Maps a section coordinate back to the world: PX in hundredths is the station, PY in hundredths
// the elevation. With distances 0, 50, 110 and PX 8000 the station is 80, which lies on segment 1
// at offset 30 of 60, halfway between its points.
bool TQClass_Section::CalcWorldVertex(double PX, double PY, double& NX, double& NY, double& NZ) {
    const TSectionLine line = ReadSectionLine(*this);
    const int count = line.Count();
    if (count < 2) return false;
    const double d = PX / 100;
    // The last segment is the default, so a station at or beyond the end of the line is extended
    // along it. A negative station stops at k = 0 and is extended backwards along the first
    // segment.
    int segment = count - 2;
    for (int k = 0; k < count; ++k)
        if (d < line.Distance[size_t(k)]) {
            segment = std::max(k - 1, 0);
            break;
        }
    const auto i = size_t(segment);
    const double offset = d - line.Distance[i];
    const double length = line.Distance[i + 1] - line.Distance[i];
    // A segment found inside the line has a positive length thanks to the strict comparison above.
    // The first or last one can still have length 0 when its two points coincide, and the negated
    // test also catches NaN.
    if (!(length > 0)) return false;
    NX = line.X[i] + offset / length * (line.X[i + 1] - line.X[i]);
    NY = line.Y[i] + offset / length * (line.Y[i + 1] - line.Y[i]);
    NZ = PY / 100;
    return true;
}

// The objects themselves stay in the section; they only lose their position type, since both
// direct and projected positions refer to the points just freed.
void TQClass_Section::ClearSchnittLine() {
    GetSectionPoints()->FreeAll();
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SectionObject* object = objects->Object(i)) object->SetPositionType(TSectionPositionType::spt_none);
}

void TQClass_Section::LoadSectionLine(const TQ_Quarvo& APolyLines) {
    // Clearing comes before the search, so input without a polyline leaves the section with an
    // empty line.
    ClearSchnittLine();
    const TQClass_DrawPolyLine* polyline = nullptr;
    // The first polyline found ends the loop; further ones are ignored.
    for (int i = 0; i < APolyLines.Count() && !polyline; ++i)
        polyline = dynamic_cast<const TQClass_DrawPolyLine*>(APolyLines.At(i));
    const TQClass_PolyPoints* polyPoints = polyline ? polyline->PolyPoints() : nullptr;
    if (!polyPoints) return;
    TQClass_SectionPoints* points = GetSectionPoints();
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < polyPoints->Count(); ++i) {
        const TQClass_PolyPoint* polyPoint = polyPoints->PointAt(i);
        if (!polyPoint) continue;
        // A vertex that coincides with an object is bound to it by its IDs, and
        // GetPointCoordinates then follows that object. Other vertices become points without an
        // object.
        if (TQClass_SectionObject* object = objects->FirstOnPnt(polyPoint->RX(), polyPoint->RY())) {
            object->SetPositionType(TSectionPositionType::spt_direct);
            points->AddPoint(polyPoint->RX(), polyPoint->RY(), 0, 0, object->ProjectID(), object->LocationID());
        } else {
            points->AddPoint(polyPoint->RX(), polyPoint->RY(), 0, 0, QString(), -1);
        }
    }
}

void TQClass_Section::LoadSectionLine(const QString& AFileName) {
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    // The collection is only a temporary carrier: the vertices are copied into section points
    // before it goes out of scope.
    auto polylines = CreateRuntimeClass<TQClass_GraphicObjects>();
    TQL_ELM_UngResult extent;
    graphic->OBJECTS_LoadUngenerateLin(polylines.get(), AFileName, 0, extent);
    LoadSectionLine(*polylines);
    // If nothing was read, the extent must not be merged into the section's limits.
    if (extent.PntC <= 0 && extent.PolyC <= 0) return;
    // The limits are only ever widened here; an earlier, larger extent remains.
    MinSectionXCoord = std::min(MinSectionXCoord, extent.MinX);
    MaxSectionXCoord = std::max(MaxSectionXCoord, extent.MaxX);
    MinSectionYCoord = std::min(MinSectionYCoord, extent.MinY);
    MaxSectionYCoord = std::max(MaxSectionYCoord, extent.MaxY);
}

// Writes the stored coordinates, which the projection reads, so that they match the effective ones
// of the bound object. Objects that are not directly on the line leave the point as it is.
void TQClass_Section::MovePointToObject(TQClass_SectionPoint& APoint, const TQClass_SectionObject& AObject) const {
    if (AObject.PositionType() != TSectionPositionType::spt_direct) return;
    APoint.SetXCoord(AObject.XCalcCoord());
    APoint.SetYCoord(AObject.YCalcCoord());
}

// Writes the line with the station in place of an elevation, in whole hundredths: a station of
// 0.125 gives 12.5 and is stored as 12. Without points no file is written.
void TQClass_Section::SaveSectionLineAsUngenerateTin(const QString& AFileName) {
    const TQClass_SectionPoints* points = GetSectionPoints();
    if (points->Count() == 0) return;
    CalcSectionPointsDistance();
    auto world = CreateRoot<TQClass_WorldPoints3D>();
    double sum = 0;
    for (int i = 0; i < points->Count(); ++i) {
        const TQClass_SectionPoint* point = points->Point(i);
        if (i > 0) sum += point->StartDistance;
        world->AddPoint(point->XCoord(), point->YCoord(), std::nearbyint(sum * 100));
    }
    TStringList list;
    world->SaveToUngenerateTin(list, true);
    list.SaveToFile(AFileName);
}

// Projects the terrain points onto the line and appends them as paper points in input order, not
// sorted by station. Points without a foot or with a paper value beyond 32 bits are skipped, so
// their neighbours become adjacent.
bool TQClass_Section::LoadTin(const TQClass_ProjectionParams& PrjSystem, const TQClass_WorldPoints3D& WorldPoints3D,
                              TQClass_PolyPoints& PolyPoints) {
    const double horizontal = GetSectionParams()->HorizontalScale();
    const double vertical = PrjSystem.ScaleY();
    if (!UsableScale(horizontal) || !UsableScale(vertical)) return false;
    const TSectionLine line = ReadSectionLine(*this);
    if (line.Count() < 2) return false;
    const double stationUnit = horizontal / 10000;
    // Elevation has its own scale and divisor. With ScaleY 10 a paper unit is 0.1, so under a top
    // of 50 an elevation of 47.5 lies 25 units down; paper Y grows as the terrain falls.
    const double elevationUnit = vertical / 100;
    const double top = PrjSystem.WorldPosY() / 100;
    for (int i = 0; i < WorldPoints3D.PointCount(); ++i) {
        const TQClass_WorldPoint3D* point = WorldPoints3D.Point(i);
        double fx = 0;
        double fy = 0;
        int segment = -1;
        if (!point || !ProjectOntoLine(line, point->X(), point->Y(), fx, fy, segment)) continue;
        int paperX = 0;
        int paperY = 0;
        if (!RoundToInt(StationOfFoot(line, segment, fx, fy) / stationUnit, paperX) ||
            !RoundToInt((top - point->Z()) / elevationUnit, paperY))
            continue;
        PolyPoints.AddSimplePoint(paperX + PrjSystem.PaperPosX(), paperY + PrjSystem.PaperPosY(), false);
    }
    return PolyPoints.Count() > 0;
}

// Parses the text lines and fills the polyline, taking paper origin and vertical scale from the
// section's own page. All requirements are checked before parsing, so a failed check leaves the
// polyline unchanged.
bool TQClass_Section::LoadTin(const TStringList& APoints3D, TQClass_GraphicElementar& APolyline) {
    auto* polyline = dynamic_cast<TQClass_DrawPolyLine*>(&APolyline);
    const TQClass_GraphicPage* page = FindGraphicPage();
    const TQClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    if (!polyline || !polyline->PolyPoints() || !projection) return false;
    auto world = CreateRoot<TQClass_WorldPoints3D>();
    world->AddFromASCII(APoints3D);
    return LoadTin(*projection, *world, *polyline->PolyPoints());
}

void TQClass_Section::Create3DObjects(const TQ_Quarvo& AElements, TQClass_World3DObjects& AObjects) {
    // The counters are reset before the first return, so a section without a usable line reports
    // zeros.
    AObjects.PolyLineObjectCount = AObjects.LineObjectCount = 0;
    AObjects.AttrPolyLineObjectCount = AObjects.AttrLineObjectCount = 0;
    if (GetSectionPoints()->Count() < 2) return;
    CalcSectionPointsDistance();
    // Copies the attribute record if there is one. The result answers a separate question, whether
    // the element's attributes are non-empty, and feeds the Attr counters.
    const auto copyAttributes = [](TQClass_GraphicElementar& AElement, TQClass_World3DObject& AObject) {
        const TQClass_GraphicElementAttributes* attributes = AElement.GetAttributes();
        if (attributes && attributes->AttributeRecord())
            AObject.GetAttributeRecord()->AssignClass(attributes->AttributeRecord());
        return attributes && !attributes->IsEmpty();
    };
    for (int i = 0; i < AElements.Count(); ++i) {
        if (auto* polyline = dynamic_cast<TQClass_DrawPolyLine*>(AElements.At(i))) {
            const TQClass_PolyPoints* points = polyline->PolyPoints();
            // A single vertex makes neither a line nor a polygon.
            if (!points || points->Count() <= 1) continue;
            // a record filled for the other kind (polygon or open line) is emptied before it is copied
            polyline->ATTRIBUTES_CheckType();
            auto* object = AObjects.AddClassToCollection<TQClass_World3DObject>();
            object->GraphicDrawElement = polyline;
            const bool closed = polyline->IsClosed();
            // An open polyline gets the same type as a single line and is counted with the lines;
            // only closed ones count as polylines.
            object->SetObjectType(closed ? TQL_OType::QLOT_DrawPolyLine : TQL_OType::QLOT_DrawLine);
            for (int k = 0; k < points->Count(); ++k) {
                double x = 0;
                double y = 0;
                double z = 0;
                // A vertex that cannot be mapped is left out and the rest of the object is kept.
                if (CalcWorldVertex(points->PointAt(k)->RX(), points->PointAt(k)->RY(), x, y, z))
                    object->GetWorldPoints3D()->AddPoint(x, y, z);
            }
            const bool attributed = copyAttributes(*polyline, *object);
            ++(closed ? AObjects.PolyLineObjectCount : AObjects.LineObjectCount);
            if (attributed) ++(closed ? AObjects.AttrPolyLineObjectCount : AObjects.AttrLineObjectCount);
        } else if (auto* drawLine = dynamic_cast<TQClass_DrawLine*>(AElements.At(i))) {
            const TQClass_GraphicBasic* basic = drawLine->GetBasic();
            double x1 = 0;
            double y1 = 0;
            double z1 = 0;
            // The start is mapped before the object is created, so a line whose start fails leaves
            // no empty object behind.
            if (!basic || !CalcWorldVertex(basic->RXPos(), basic->RYPos(), x1, y1, z1)) continue;
            auto* object = AObjects.AddClassToCollection<TQClass_World3DObject>();
            object->GraphicDrawElement = drawLine;
            object->SetObjectType(TQL_OType::QLOT_DrawLine);
            object->GetWorldPoints3D()->AddPoint(x1, y1, z1);
            double x2 = 0;
            double y2 = 0;
            double z2 = 0;
            // The second end is stored relative to the first, as width and height.
            if (CalcWorldVertex(basic->RXPos() + basic->RXWide(), basic->RYPos() + basic->RYWide(), x2, y2, z2))
                object->GetWorldPoints3D()->AddPoint(x2, y2, z2);
            ++AObjects.LineObjectCount;
            if (copyAttributes(*drawLine, *object)) ++AObjects.AttrLineObjectCount;
        }
    }
}

} // namespace quarvo
