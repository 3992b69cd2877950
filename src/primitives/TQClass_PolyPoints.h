// The persisted point lists of polylines and polygons: one point (class 113), the list (114) with its drawing,
// smoothing, extents, regions, curve values, insert positions, clipping and the ungenerate line text, the smoothing
// choice (647) and the named, styled point list of diagrams (403).
//
// Failure behaviour: nothing here raises for missing data. A point outside the list reads none; smoothing that
// fails (too few points, too few for the trimming of a closed curve, any error) answers false and the callers fall
// back to the points themselves; a curve value outside the curve or not computable is 0; GaussLGS answers false
// for more than 100 unknowns or a zero pivot.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

namespace quarvo {

class TQuarvoDC;
class TWO_System;
class TQClass_SignOutLine;
class TStringList;
struct TQuarvoGisShape;

enum class TQuarvoPolyCurveType : quint8 { tqpdt_linear, tqpdt_spline, tqpdt_bezier };
QUARVO_ENUM_RANGE(TQuarvoPolyCurveType, tqpdt_linear, tqpdt_bezier)

// The frame key of a point given as absolute axis values.
class TQFrame_PolyPointAbs : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_PolyPointAbs, TQ_Quarvo)
};

// Class 113: 1 X, 2 Y (int32 world coordinates for drawing), 3 RX, 4 RY (the real coordinates it stands for),
// 5 Unstetig (smoothing breaks here), 6 UseX, 7 UseY (true; cleared for absolute axis values), 8 XAxis, 9 YAxis.
class TQClass_PolyPoint : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PolyPoint, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // "Point (" RX "  " RY ")", each with six decimals in the user's decimal separator.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 152; }
    quint16 GetClassChangeMsg() const override { return 201; }
    // TQFrame_PolyPointAbs when the enclosing user polyline has AbsoluteCoords set.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    qint32 X() const { return GetPVInt32(1); }
    void SetX(qint32 Value) { SetPVInt32(1, Value); }
    qint32 Y() const { return GetPVInt32(2); }
    void SetY(qint32 Value) { SetPVInt32(2, Value); }
    double RX() const { return GetPVReal(3); }
    void SetRX(double Value) { SetPVReal(3, Value); }
    double RY() const { return GetPVReal(4); }
    void SetRY(double Value) { SetPVReal(4, Value); }
    bool Unstetig() const { return GetPVBoolean(5); }
    void SetUnstetig(bool Value) { SetPVBoolean(5, Value); }
    bool UseX() const { return GetPVBoolean(6); }
    void SetUseX(bool Value) { SetPVBoolean(6, Value); }
    bool UseY() const { return GetPVBoolean(7); }
    void SetUseY(bool Value) { SetPVBoolean(7, Value); }
    double XAxis() const { return GetPVReal(8); }
    void SetXAxis(double Value) { SetPVReal(8, Value); }
    double YAxis() const { return GetPVReal(9); }
    void SetYAxis(double Value) { SetPVReal(9, Value); }
    TPoint Point() const { return {X(), Y()}; }
};

// One entry of the spline matrix: the second derivatives px, py and the right-hand sides wx, wy.
struct TSpline_MatrixPoint {
    double px = 0;
    double py = 0;
    double wx = 0;
    double wy = 0;
};

// Class 114: a collection of points. "Polygon points", image 151.
class TQClass_PolyPoints : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PolyPoints, TQ_Quarvo)
public:
    ~TQClass_PolyPoints() override;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 151; }
    quint16 GetClassChangeMsg() const override { return 201; }

    // ---- the points ----
    TQClass_PolyPoint* AddPoint(qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    TQClass_PolyPoint* AddSimplePoint(qint32 X, qint32 Y, bool Unstetig);
    TQClass_PolyPoint* AddSimplePoint(const TPoint& P, bool Unstetig);
    TQClass_PolyPoint* AddSimplePointFirst(qint32 X, qint32 Y, bool Unstetig);
    // Inserted at Idx (appended when Idx is outside the list).
    TQClass_PolyPoint* AddPointAt(int Idx, qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    // Nothing (none) when the last point has the same X and Y.
    TQClass_PolyPoint* AddPointCheckPrevDuplicate(qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    TQClass_PolyPoint* AddSimplePointCheckPrevDuplicate(qint32 X, qint32 Y);
    // None outside the list.
    TQClass_PolyPoint* PointAt(int Idx) const;
    // The first point with these X and Y; none.
    TQClass_PolyPoint* HasPoint(qint32 AX, qint32 AY) const;
    // X and Y of every point, in order.
    std::vector<TPoint> WorldPoints() const;

    // ---- drawing with the context's pen and brush ----
    // Nothing for fewer than 2 points; else the device points as a filled polygon (Closed) or a polyline.
    void Draw(TQuarvoDC& DrawDC, const TWO_System& World, bool Closed) const;
    // Linear: Draw; spline or Bezier: Draw of the smoothed list, or of the points when smoothing gives none; any
    // other curve type draws nothing.
    void DrawExt(TQuarvoDC& DrawDC, const TWO_System& World, TQuarvoPolyCurveType CurveType, bool Closed,
                 int Quality) const;

    // ---- extents and regions ----
    // The smallest and largest X and Y; all 0 for an empty list.
    void CalculateExtention(TRect& ExtR) const;
    // The same for the smoothed list (rules of DrawExt); another curve type leaves ExtR untouched.
    void CalculateExtentionExt(bool Closed, TQuarvoPolyCurveType CurveType, int Quality, TRect& ExtR) const;
    // The odd-even region of the polygon: none for an empty list, an empty region for two points. For printer and
    // HTML output of the world coordinates divided by ShadeFactor (the smallest that keeps them within +-32000;
    // none when all points coincide), for the screen and DXF of the device points (ShadeFactor 1).
    std::optional<QRegion> GetDrawRegion(TQL_DestType OutDest, const TWO_System& World, int& ShadeFactor) const;
    // The same for the closed smoothed list.
    std::optional<QRegion> GetDrawRegionExt(TQL_DestType OutDest, const TWO_System& World,
                                            TQuarvoPolyCurveType CurveType, int Quality, int& ShadeFactor) const;
    // The region of the real coordinates times 1000 (rounded) for point-in-area tests; empty below 3 points.
    void CreatePolyRegion1000();
    void FreePolyRegion1000();
    QRegion PolyRegion1000;

    // ---- transformations ----
    // New X = old Y, new Y = 2 * YBasePoint - old X.
    void SwitchXY(int YBasePoint);
    // UseX and UseY become the negation; with true XAxis := RX and YAxis := RY.
    void SetAbsoluteCoords(bool AAbsoluteCoords);
    bool HasAbsoluteCoords() const;

    // ---- smoothing ----
    // The smoothed list into ResultPoints (appended): false for two points or fewer and on any error.
    bool Spline_NeedPoly(bool Closed, int SplineQuality, TQClass_PolyPoints& ResultPoints,
                         TQuarvoPolyCurveType SplineType) const;
    // This list split at its discontinuities, each part smoothed (CloseRound only for the part that ends at the
    // last point) and appended; false on any error.
    bool Spline_CalculateParts(bool CloseRound, int SplineQuality, TQClass_PolyPoints& ResultPoints,
                               TQuarvoPolyCurveType SplineType) const;
    // This list as one part: the spline samples or the Bezier chain appended; with CloseRound 3 * quality points are
    // then removed from the start of ResultPoints and 2 * quality from its end (false when it holds too few).
    bool Spline_Calculate(bool CloseRound, int SplineQuality, TQClass_PolyPoints& ResultPoints,
                          TQuarvoPolyCurveType SplineType) const;
    // The matrix of second derivatives (none and false below 3 points), until Spline_ReleaseMatrix.
    bool Spline_PrepareMatrix();
    void Spline_ReleaseMatrix();
    // The spline at parameter V (V = i + 1 gives point i); false without a matrix or beyond the last point.
    bool Spline_Point_X(double V, double& Ergebnis) const;
    bool Spline_Point_Y(double V, double& Ergebnis) const;
    // The polyline at parameter Tn (1 the first point, the count the last one).
    bool LinePointX(double Tn, double& Ergebnis) const;
    bool LinePointY(double Tn, double& Ergebnis) const;
    // The Bezier chain of SplineQuality steps per segment at parameter Tn (Smooth has no effect).
    bool BezierPointX(double Tn, double& Ergebnis, bool Smooth, int SplineQuality) const;
    bool BezierPointY(double Tn, double& Ergebnis, bool Smooth, int SplineQuality) const;

    // ---- curve values ----
    // The y of the curve Values (x and y scaled by 10^AQuality) at AX: InterpolType 0 linear, 1 spline, 2 Bezier;
    // 0 outside the curve. Points with the X of their predecessor are moved to X + 1 in Values first.
    static double GetValueY(double AX, TQClass_PolyPoints& Values, int InterpolType, int AQuality,
                            int SplineQuality);
    // The same with X and Y exchanged, for a curve with rising Y.
    static double GetValueX(double AY, TQClass_PolyPoints& Values, int InterpolType, int AQuality,
                            int SplineQuality);
    // Solves ALeft (n by n, row by row) * Ergebnis = ARight by elimination without pivoting. False for n above
    // 100 or below 1, too short inputs, or a zero pivot (Ergebnis is then unchanged).
    static bool GaussLGS(const std::vector<double>& ALeft, const std::vector<double>& ARight, int n,
                         std::vector<double>& Ergebnis);

    // ---- insert positions of a new point ----
    // Index + 1 of the segment with the nearest perpendicular foot on it; -1 when there is none.
    int FindBestVerticalIntersection(int X, int Y) const;
    // By the nearest point (see the implementation); 0 for an empty list.
    int FindBadAddPolyPoint(int X, int Y) const;
    int FindBestAddPolyPoint(int X, int Y) const;

    // ---- clipping ----
    // One part of every point (X, Y as reals) appended to the shape.
    void GIS_AddToShape(TQuarvoGisShape& Shape) const;
    // Per part of the shape a new point list in the destination collection with the rounded vertices; the number
    // of parts (0 for no shape).
    static int GIS_GetPartsFromShape(const TQuarvoGisShape* Shape, TQ_Quarvo& DestinationPolyPoints);
    // The parts of this polygon (Closed) or polyline inside ClipRect, as new point lists in the destination; their
    // number (0 when there is no intersection).
    int GIS_Intersection(const TRect& ClipRect, bool Closed, TQ_Quarvo& DestinationPolyPoints) const;

    // ---- ungenerate line text ----
    // The block: Ident, one line "x y" per point ("%.5f" with "."; the first point again when Closed) and "END".
    // With UseWorldCoords RX and RY are written, else X and Y.
    void AddToUngenerate(TStringList& List, int Ident, bool UseWorldCoords, bool Closed) const;
    // One block with identifier 1 and the closing "END", each line ending in CR LF.
    void SaveToUngenerate(const QString& FileName, bool UseWorldCoords, bool Closed) const;

private:
    // Present only during a spline evaluation.
    std::unique_ptr<std::vector<TSpline_MatrixPoint>> FSplineMatrix;
};

// Class 647: 1 PolyCurveType (linear), 2 SplineQuality (10 sub-steps per segment). "Curve type", image 301.
class TQClass_PolyCurve : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PolyCurve, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 301; }
    quint16 GetClassChangeMsg() const override { return 202; }
    TQuarvoPolyCurveType PolyCurveType() const { return TQuarvoPolyCurveType(GetPVByte(1)); }
    void SetPolyCurveType(TQuarvoPolyCurveType Value) { SetPVByte(1, quint8(Value)); }
    qint32 SplineQuality() const { return GetPVInt32(2); }
    void SetSplineQuality(qint32 Value) { SetPVInt32(2, Value); }
};

// Class 403: 1 Name, 2 PolyPoints (sort 1), 3 SignOutLine (sort 2), 4 Formula, 5 Decimals (2), 6 PolyCurve
// (sort 3), 7 AbsoluteCoords, 8 ClipPoly. Name, or "Surfaces" when empty; image 150.
class TQClass_UserPolyLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserPolyLine, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 150; }
    quint16 GetClassChangeMsg() const override { return 208; }
    // The points (not inside a grain-size chart set-up), the sign definition, the sign colours, the outline and
    // the curve type.
    void TreeViewUI_CreateChildNodes() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_PolyPoints* PolyPoints() const { return GetObjectAs<TQClass_PolyPoints>(2); }
    TQClass_SignOutLine* SignOutLine() const;
    QString Formula() const { return GetPVString(4); }
    void SetFormula(const QString& Value) { SetPVString(4, Value); }
    quint8 Decimals() const { return GetPVByte(5); }
    void SetDecimals(quint8 Value) { SetPVByte(5, Value); }
    TQClass_PolyCurve* PolyCurve() const { return GetObjectAs<TQClass_PolyCurve>(6); }
    bool AbsoluteCoords() const { return GetPVBoolean(7); }
    void SetAbsoluteCoords(bool Value) { SetPVBoolean(7, Value); }
    bool ClipPoly() const { return GetPVBoolean(8); }
    void SetClipPoly(bool Value) { SetPVBoolean(8, Value); }
};

} // namespace quarvo
