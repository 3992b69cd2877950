// The polyline element (class 115, kind QLOT_DrawPolyLine): an open polyline or a closed, filled polygon through a
// list of knots in page coordinates (with world coordinates beside them), straight or smoothed (spline or Bezier)
// with breaks at single knots, outlined and filled by its sign-and-outline pair, and carrying an attribute record.
//
// Other elements draw through a temporary polyline: they fill its knot list and let it draw itself.
//
// There is no stored flag for closing: more than two knots with a fill sign number or a background other than white
// make a polygon. Smoothing draws with the stored quality clamped to 1..100 and at most MaxSmoothedPoints points;
// smoothing that fails draws the knots. Knot operations without a valid selection, with too few knots or outside the
// group rectangle change nothing and say nothing.
#pragma once

#include "document/TQ_GraphicElementar.h"
#include "primitives/TQClass_PolyPoints.h"

#include <vector>

namespace quarvo {

class TQClass_GraphicElementAttributes;

// Class 115: 1 Basic (sort 1), 2 SignOutLine (sort 2), 3 PolyPoints, 4 Attributes, 5 PolyCurve.
class TQClass_DrawPolyLine : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawPolyLine, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 115;
    // The smoothed point list of one drawing holds at most this many points: the quality per interval is lowered
    // for long knot lists.
    static constexpr int MaxSmoothedPoints = 200000;
    static constexpr int MaxDrawQuality = 100;
    static constexpr int MaxKnoten = 8192;

    // Run-time only: the selected knot counted from 1, 0 none, the knot count + 1 while digitising.
    qint32 ActSelPunkt = 0;

    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // The attribute kind is checked first (a changed kind empties the record); an empty attribute object is taken
    // out, so that the element is stored without child 4, and AfterTQStore puts it back.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    // The element name, else text 1005 "Polygon".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 13; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The curve settings and, when the document defines attributes, the attribute object under the sign and outline.
    void TreeViewUI_CreateChildNodes() override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;

    TQClass_GraphicElementAttributes* GetAttributes() const override;
    TQClass_SignOutLine* GetSignOutLine() const override;
    TQClass_Line* GetOutLine() const override;
    // The odd-even region of the (smoothed) polygon; empty without knots.
    QRegion GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor) override;
    // The (smoothed) line or polygon; QLDT_ForceClosePoly closes it, else QLDT_ForceOpenPoly opens it, else IsClosed.
    void DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions Options) override;
    void DrawObjectHatchToIO(TQ_Quarvo* ParentClass) override;
    // Its layer becomes Layer, then a copy of itself is appended.
    void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System* World, quint8 Layer) override;
    // The inherited draw, then the knots on top with PolyKnoten.
    bool CheckDraw(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                  int ByY) override;
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    // The bounds of the knots (or of the smoothed list), at least LineHalfWide wide and high.
    void SetExtention() override;
    void CalcWorldCoord() override;
    // While digitising: horizontal, vertical or diagonal segments.
    void ShiftKorr(int ActCorner, bool DrawNewPoly, int& ByX, int& ByY) override;
    void MoveBy(int ByX, int ByY) override;
    // The knots scale with the dragged corner (halves to even); nothing at all without knots.
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override;
    // Nothing without a group rectangle or when it has no width or height.
    void ScaleToNewGroupSize(const TRect& ANewRect) override;
    // The nearest knot within SnapDistance in both directions; a tie goes to the later knot.
    bool SnapPoint(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TPoint& SPoint) override;
    bool KeepInSectionBreakOff() const override;
    // "Polygon (" knot count ")".
    QString GetObjName() const override;
    int ATTRIBUTES_GetType() const override { return AttributeKind(); }

    int KnotenCount() const override;
    TPoint LastKnoten() const override;
    // At most MaxKnoten knots; the knot still to be placed (count + 1) becomes the active one.
    bool AppendKnoten(const TPoint& APoint, double AWX, double AWY) override;
    bool FoundSelKnoten(TPoint& MousePnt, TWO_System* World) override;
    bool ToggleActKnotenUnstetig() override;
    void MoveKnoten(int ByX, int ByY) override;
    bool InsertKnoten(const TPoint& MousePnt, TRect& UpdateRect) override;
    bool DeleteActKnoten(TRect& UpdateRect) override;
    void KorrPolyEdit(int& ByX, int& ByY) override;
    void KnotenFaks(TQuarvoDC* FaksDC, TWO_System* World, int ByX, int ByY) override;
    void DrawNewTeil(TQuarvoDC* DrawDC, TWO_System* World) override;
    void CalcWorldExt() override;

    TQClass_PolyPoints* PolyPoints() const { return GetObjectAs<TQClass_PolyPoints>(3); }
    TQClass_PolyCurve* PolyCurve() const { return GetObjectAs<TQClass_PolyCurve>(5); }
    bool IsClosed() const;
    // 1 closed (polygon), 2 open (polyline).
    int AttributeKind() const { return IsClosed() ? 1 : 2; }
    TQuarvoPolyCurveType CurrentCurveType() const;
    // The stored SplineQuality for spline and Bezier, 0 for linear.
    int CurrentCurveQuality() const;
    // The quality that drawing, regions, extents and export use: CurrentCurveQuality clamped to 1..100 and lowered so
    // that the smoothed list of the knots stays within MaxSmoothedPoints.
    int DrawQuality() const;
    // The page point of knot Ind (from 0); P unchanged when there is none.
    void GetPoint(int Ind, TPoint& P) const;
    // The points that are drawn: the smoothed list for spline and Bezier when smoothing gives points, else the knots.
    std::vector<TPoint> OutputPoints(bool Closed) const;
    // The knot handles: squares of MarkerWide pixels, the selected knot black (hollow when a break), smoothed points
    // small red squares; blue with PolyKnoten, else silver; raster operation NOTXOR.
    void DrawSelKnoten(TQuarvoDC* DrawDC, TWO_System* World, const TQL_DrawOptions& DrawOpt) override;
    // Not linear: the knots are replaced by the smoothed list of that kind and quality, when smoothing succeeds.
    void CheckSplinePoints(const TQClass_PolyCurve& APolyCurve);

private:
    bool ClosedFor(TQL_DrawFillOptions Options) const;
    // A runtime copy of the knots (X, Y, RX, RY, Unstetig), each mapped by AMap.
    template <class Map>
    std::unique_ptr<TQClass_PolyPoints> MappedKnots(Map AMap) const;
    // The scaled knot coordinates of a corner drag.
    void CornerScale(int ActCorner, int ByX, int ByY, qint32& X, qint32& Y) const;
    void DrawKnots(TQuarvoDC& DC, const TWO_System& World, const TQClass_PolyPoints& AKnots) const;
    // RX and RY of a page point, 0 without a page.
    void WorldOf(const TPoint& P, double& RX, double& RY) const;

    std::unique_ptr<TQ_Object> SavedAttributes;
};

} // namespace quarvo
