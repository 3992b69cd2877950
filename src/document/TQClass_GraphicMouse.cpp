// Selection and mouse editing of the graphic document: the press, move, release and double click of the left
// button with the current tool, the insertion of new elements, point-by-point polylines, dragging elements and
// their corners with snapping, the rubber band, the alignment lines and the status texts of the selection.
//
// The feedback (drag outlines, rubber band, alignment lines) is kept as overlay state in device pixels; the window
// paints it over its back buffer at every paint with the inverting mix and repaints what UIOverlayRepaint names.
#include "document/TQClass_Graphic.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicEditing.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "platform/Messages.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

using namespace graphic_editing;

// A polyline keeps at most this many points.
constexpr int MaxPolyPoints = 8192;

// A row with 0 here makes InsertByMouse skip RemoveStyle, so the new element keeps the styles its
// class gave it.
constexpr quint16 NoStyles = 0;
constexpr quint16 MoveV = TQClass_GraphicBasic::StyleMoveV;
constexpr quint16 ScaleH = TQClass_GraphicBasic::StyleScaleH;
constexpr quint16 ScaleV = TQClass_GraphicBasic::StyleScaleV;

using K = TQL_OType;
// Kind, class, frame needed, top level, placed at the top, width, MinXWide, frame height, MinYWide, styles cleared.
const TGraphicInsertKind InsertKinds[] = {
    {K::QLOT_DrawLog, 178, true, false, false, -1, 400, false, 200, NoStyles},
    {K::QLOT_DrawWell, 264, true, false, false, -1, 400, false, 200, NoStyles},
    {K::QLOT_DrawDepthScale, 228, true, false, true, 100, 50, true, 200, quint16(MoveV | ScaleH | ScaleV)},
    {K::QLOT_DrawGWater, 279, true, false, true, 100, 50, true, 200, quint16(MoveV | ScaleV)},
    {K::QLOT_DrawSamples, 262, true, false, false, -1, 100, false, 200, NoStyles},
    {K::QLOT_DrawVarText, 209, true, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawRectangle, 111, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawEllipse, 146, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawCircle, 161, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawText, 166, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawLine, 112, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawPolyLine, 115, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawPicture, 148, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_SObjectFrame, 137, false, true, false, -1, 500, false, 200, NoStyles},
    {K::QLOT_DrawDataSequence, 138, true, false, false, -1, 50, false, 200, NoStyles},
    {K::QLOT_DrawSymbol, 145, false, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawSymbolLog, 199, true, false, true, 30, 20, true, 100, quint16(MoveV | ScaleV)},
    {K::QLOT_DrawVarPicture, 212, true, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawQDChart, 241, true, false, false, -1, -1, false, -1, NoStyles},
    {K::QLOT_DrawReport, 250, true, false, false, -1, 30, false, 10, NoStyles},
    {K::QLOT_MObjectFrame, 321, false, true, false, -1, 500, false, 200, NoStyles},
    {K::QLOT_DrawGraphicLegend, 485, true, false, false, -1, -1, false, -1, NoStyles},
};

// The two tools share the release, the double click and the element drag. The press tells them
// apart: the pen tool searches for an element itself and does not look for a corner.
bool IsSelectTool(TQL_OType ATool) {
    return ATool == K::QLOT_Null || ATool == K::QLOT_PenTool;
}

// Right and bottom included: a press on the edge of a group lies in it.
bool HoldsPoint(const TRect& ARect, const TPoint& APoint) {
    // With Left 10 and Right 50 both X = 10 and X = 50 lie inside, X = 51 does not.
    return APoint.X >= ARect.Left && APoint.X <= ARect.Right && APoint.Y >= ARect.Top && APoint.Y <= ARect.Bottom;
}

// A square, not a circle: with a half side of 3 around X = 100 the values 97 to 103 hit, and a
// point that is 3 off in both directions still counts.
bool InCatchSquare(const TPoint& APoint, int AX, int AY, int AHalfSide) {
    return std::abs(APoint.X - AX) <= AHalfSide && std::abs(APoint.Y - AY) <= AHalfSide;
}

// The loops below also pass elements that are no group and rely on getting an empty list for them.
// The pointers are not owned.
std::vector<TQClass_GraphicElementar*> ChildrenOf(TQClass_GraphicElementar* AGroup) {
    return TopLevel(TQClass_GraphicObjects::GroupObjectsOf(AGroup));
}

// Every element and, after a group, its children.
std::vector<TQClass_GraphicElementar*> AllElementsOf(const TQClass_GraphicObjects* AList) {
    // Goes one level down: a group inside a group is listed, but its own children are not. A group
    // stands before its children, and changes of the list during a loop over the result do not
    // reach the result.
    std::vector<TQClass_GraphicElementar*> result;
    for (TQClass_GraphicElementar* element : TopLevel(AList)) {
        result.push_back(element);
        for (TQClass_GraphicElementar* child : ChildrenOf(element)) result.push_back(child);
    }
    return result;
}

// A paint device that keeps the outline of whatever is drawn on it as one path in device pixels, so that the
// elements' own drag outlines (DrawFaks, KnotenFaks) become overlay state.
class TOutlineEngine final : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating any of them, so the shapes arrive as
    // they were drawn, in untransformed coordinates, and the engine has to apply the transform
    // itself.
    TOutlineEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& AState) override {
        // Pens, brushes and the rest of the state are ignored because the recording keeps geometry
        // alone. The transform must be followed, or shapes drawn under a changed transform would
        // land in the wrong place.
        if (AState.state() & QPaintEngine::DirtyTransform) FTransform = AState.transform();
    }
    void drawPath(const QPainterPath& APath) override { Path.addPath(FTransform.map(APath)); }
    void drawPolygon(const QPointF* APoints, int ACount, PolygonDrawMode AMode) override {
        QPolygonF polygon(ACount);
        std::copy(APoints, APoints + ACount, polygon.begin());
        // Filled modes mean a closed outline, so the first point is repeated: a triangle of three
        // points becomes a path of four. A polyline stays open. The count test keeps an empty
        // polygon from reading a first point.
        if (AMode != PolylineMode && ACount > 0) polygon << APoints[0];
        QPainterPath path;
        path.addPolygon(polygon);
        drawPath(path);
    }
    void drawLines(const QLineF* ALines, int ACount) override {
        QPainterPath path;
        for (int i = 0; i < ACount; ++i) {
            // Each line starts a part of its own in the path, otherwise the end of one line would
            // be joined to the start of the next.
            path.moveTo(ALines[i].p1());
            path.lineTo(ALines[i].p2());
        }
        drawPath(path);
    }
    void drawRects(const QRectF* ARects, int ACount) override {
        QPainterPath path;
        for (int i = 0; i < ACount; ++i) path.addRect(ARects[i]);
        drawPath(path);
    }
    void drawEllipse(const QRectF& ARect) override {
        QPainterPath path;
        path.addEllipse(ARect);
        drawPath(path);
    }
    // Pictures and texts leave nothing in the outline; an element that shows itself during a drag
    // has to draw lines or shapes.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }

    // Grows with every drawing call and is not emptied, so one engine serves one recording.
    // RecordOutline therefore makes a new device each time.
    QPainterPath Path;

private:
    QTransform FTransform;
};

// A device without pixels: it exists because QPainter needs a device to reach the recording
// engine.
class TOutlineDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &FEngine; }
    const QPainterPath& Path() const { return FEngine.Path; }

protected:
    int metric(PaintDeviceMetric AMetric) const override {
        switch (AMetric) {
        case PdmWidth:
        case PdmHeight:
            // The extent is made very large, 16777216 pixels each way, so that outlines far
            // outside the window still lie within the device.
            return 1 << 24;
        case PdmWidthMM:
        case PdmHeightMM:
            // Roughly fits the 96 dpi below: one pixel is 25.4 / 96 = 0.26 mm, taken as a quarter
            // millimetre.
            return (1 << 24) / 4;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same scale to get the ratio, so a ratio of 1 must be
            // given in scaled form; a plain 1 would come out as nearly 0.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Mutable because paintEngine is const but must hand out an engine that can be written to.
    mutable TOutlineEngine FEngine;
};

// The path of what ADraw draws on a context with a hollow brush.
template <class F> QPainterPath RecordOutline(F ADraw) {
    // The device lives as long as this call, while the path it returns is a value of its own.
    // ADraw runs before the call returns, so it may capture local variables by reference.
    TOutlineDevice device;
    {
        // The inner block ends the painter before the path is read and before the device goes
        // away; a painter must not outlive its device.
        QPainter painter(&device);
        TQuarvoDC dc(&painter);
        dc.BkMode = TQuarvoBkMode::bm_Transparent;
        dc.SelectBrush(Qt::NoBrush);
        // The pen does not reach the recorded path. PaintEditOverlay strokes the path later with
        // its own dotted pen.
        dc.SelectPen(QPen(Qt::black, 1, Qt::DotLine));
        ADraw(dc);
    }
    return device.Path();
}

} // namespace

// ---- the overlay and the insertion table ----

QRect TGraphicEditOverlay::Bounds() const {
    QRect area;
    if (!Outline.isEmpty()) area |= Outline.boundingRect().toAlignedRect();
    if (!RubberBand.isNull()) area |= RubberBand.normalized();
    // QRect built from two points includes both of them, so a vertical line gives a rectangle one
    // pixel wide and not an empty one. Normalizing covers lines that run right to left or upwards.
    for (const QLine& line : AlignLines) area |= QRect(line.p1(), line.p2()).normalized();
    // The margin holds the line that drawRect puts one pixel beyond the rectangle. A band over the
    // columns 10 to 19 is drawn at 10 and 20, and the area reaches from 9 to 21.
    return area.isNull() ? QRect() : area.adjusted(-1, -1, 2, 2);
}

void PaintEditOverlay(QPainter& APainter, const TGraphicEditOverlay& AOverlay) {
    if (AOverlay.IsEmpty()) return;
    APainter.save();
    APainter.setRenderHint(QPainter::Antialiasing, false);
    // The result is not(source xor ground). The black pen thus inverts what lies below: black on
    // white, white on black. A coloured alignment line shows its own colour on white, since not(c
    // xor white) is c.
    APainter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    APainter.setBrush(Qt::NoBrush);
    APainter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    if (!AOverlay.Outline.isEmpty()) APainter.drawPath(AOverlay.Outline);
    if (!AOverlay.RubberBand.isNull()) APainter.drawRect(AOverlay.RubberBand.normalized());
    if (!AOverlay.AlignLines.empty()) {
        // The alignment lines come last because they change the pen; the outline and the rubber
        // band need the dotted black one set before.
        APainter.setPen(QPen(AOverlay.AlignColor, 1, Qt::SolidLine));
        for (const QLine& line : AOverlay.AlignLines) APainter.drawLine(line);
    }
    APainter.restore();
}

// Also serves as the test whether a tool inserts an element: the select, pen, knot, section and
// zoom tools have no row and give null. The row belongs to the static table and must not be freed.
const TGraphicInsertKind* GraphicInsertKind(TQL_OType ATool) {
    for (const TGraphicInsertKind& row : InsertKinds)
        if (row.Kind == ATool) return &row;
    return nullptr;
}

// ---- distances and points ----

int TQClass_Graphic::UIWorld2() const {
    // The length of two device pixels in document units, at least 1. At 5 units a pixel it is 10;
    // at 0.1 units a pixel 0.2 would round to 0 and becomes 1.
    return UIScreenWorld ? std::max(1, int(std::lround(std::abs(UIScreenWorld->ConToW(2))))) : 1;
}

int TQClass_Graphic::UISelWide() const {
    const int wide = UIScreenWorld ? int(std::lround(std::abs(UIScreenWorld->ConToW(MarkerWide)))) : 0;
    // However far the view is zoomed in, corners and elements keep a catch distance of 3 units, a
    // square 7 units wide.
    return std::max(3, wide);
}

TPoint TQClass_Graphic::UIToWorld(const QPoint& AScreen) const {
    if (!UIScreenWorld) return FromQPoint(AScreen);
    // Rounding to whole units means that neighbouring pixels can give the same point when the view
    // is zoomed in. The tests for an unmoved mouse compare these rounded points, so such a tiny
    // movement counts as none.
    return {int(std::lround(UIScreenWorld->ConXW(AScreen.x()))), int(std::lround(UIScreenWorld->ConYW(AScreen.y())))};
}

void TQClass_Graphic::SetEditOverlay(const TGraphicEditOverlay& AOverlay) {
    // The old area must be taken before the assignment: it has to be repainted to remove the old
    // lines, the new area to show the new ones. Changing UIEditOverlay directly would leave traces
    // on the window.
    const QRect before = UIEditOverlay.Bounds();
    UIEditOverlay = AOverlay;
    UIOverlayRepaint += before;
    UIOverlayRepaint += UIEditOverlay.Bounds();
}

// ---- the entry points ----

void TQClass_Graphic::UI_LButtonDown(TQL_OType QLObjType, const QPoint& AMousePos, bool ShiftPress, bool CtrlPress,
                                     bool AltPress) {
    // A press decides whether a drag follows. Q4_MouseLButtonOK is cleared first and set again on
    // the paths that start one, and the move and release handlers do nothing without it. A path
    // that returns early therefore needs no clean-up.
    const TPoint point = UIToWorld(AMousePos);
    const int world2 = UIWorld2();
    const int selWide = UISelWide();
    // While a polyline is being drawn each press adds a knot. The state reset below must not run
    // then, since it would lose the group the line belongs to.
    if (QLObjType == K::QLOT_DrawPolyLine && Q4_PolyStarted && CanEdit()) {
        if (AddPolyPoint(point, ShiftPress, world2)) {
            // The next segment starts at the knot as it was stored. Snapping or Shift may have put
            // it beside the pressed point.
            const TPoint last = Q4_SelectedElement ? Q4_SelectedElement->LastKnoten() : point;
            Q4_OriMousePosLeftClick = Q4_OldMousePos = last;
            Q4_FirstMouseMove = true;
            Q4_MouseLButtonOK = true;
            Q4_LastPolyPointOK = true;
        } else {
            // The anchor of the last accepted knot stays. The double click looks at this flag and
            // does not end the polyline on a refused point.
            Q4_LastPolyPointOK = false;
        }
        return;
    }
    Q4_OriMousePosLeftClick = Q4_OldMousePos = point;
    Q4_MouseLButtonOK = false;
    Q4_FirstMouseMove = true;
    Q4_SingleSelectedGroup = nullptr;
    Q4_ActCorner = 0;
    if (GraphicInsertKind(QLObjType)) {
        // only an element that was inserted starts a drag
        if (CanEdit()) InsertByMouse(QLObjType, point);
        return;
    }
    if (QLObjType == K::QLOT_PolyEdit) {
        // only a press on a knot starts a drag
        if (!CanEdit() || !KnotEditPress(point, ShiftPress, CtrlPress)) return;
    } else if (QLObjType == K::QLOT_Null) {
        // The corner is tried first, so a handle of the selected element wins over another element
        // lying under the mouse. With Alt and Ctrl together the selection stays as it is, because
        // the release may then follow a link.
        if (CanEdit() && !(AltPress && CtrlPress) && !HitSelectedCorner(point, selWide))
            SelectByMouse(point, ShiftPress, CtrlPress, selWide);
    } else if (QLObjType == K::QLOT_SectionTool) {
        // The section tool works by single presses, so it returns before the drag is enabled.
        SectionToolPress(point, ShiftPress);
        return;
    } else if (QLObjType == K::QLOT_PenTool && !(AltPress && CtrlPress)) {
        TQClass_GraphicObjects* elements = GraphicObjects();
        TQClass_GraphicElementar* found =
            elements ? elements->GetSelectableElementByMouse(point, selWide, true) : nullptr;
        if (!found) {
            // The count is tested before UI_UnselectAll clears the selection; a press on empty
            // ground with nothing selected posts no repaint.
            if (Q4_CountSelected > 0) PostMessage(MsgWinHandle, GraphicMessage(), MsgRepaint, 1);
            UI_UnselectAll();
            return;
        }
        if (SetSelectionToThis(found)) PostMessage(MsgWinHandle, GraphicMessage(), MsgRepaint, 1);
    }
    // A press of the select tool on empty ground gets here too, and so does the zoom tool. With
    // nothing selected, the moves that follow draw the rubber band.
    Q4_MouseLButtonOK = true;
}

void TQClass_Graphic::UI_LButtonMouseMove(TQL_OType QLObjType, const QPoint& AMousePos, bool ShiftPress, bool, bool) {
    const TPoint point = UIToWorld(AMousePos);
    // Runs without a pressed button as well. The select tool is left out; the other tools report
    // the cursor position while no drag is on, and the knot tool and an unfinished polyline report
    // it during the drag too.
    if (QLObjType != K::QLOT_Null && (!Q4_MouseLButtonOK || QLObjType == K::QLOT_PolyEdit || Q4_PolyStarted)) {
        if (TQClass_GraphicPage* page = GraphicPage()) {
            TQL_ObjPKoord& position = page->ObjPosPoint;
            position.ObjPointType = TQL_ObjPType::PPT_Curs;
            position.ObjPointX1 = point.X;
            position.ObjPointY1 = point.Y;
            position.ObjPointWX1 = page->GetWX(point.X);
            position.ObjPointWY1 = page->GetWY(point.Y);
        }
        PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 2);
    }
    // A move within the same document unit changes nothing, so the outline is not recorded again.
    if (!Q4_MouseLButtonOK || point == Q4_OldMousePos) return;
    DrawDragOutline(QLObjType, point, ShiftPress);
    Q4_OldMousePos = point;
    // From here on UI_EraseScrollFakse and UI_DrawScrollFakse take care of the outline when the
    // view scrolls; before the first move there is none.
    Q4_FirstMouseMove = false;
}

void TQClass_Graphic::UI_LButtonUp(TQL_OType QLObjType, const QPoint& AMousePos, bool ShiftPress, bool CtrlPress,
                                   bool AltPress, QRegion* InvRgn) {
    // Releasing the button does not end a polyline. Its knots come from presses and its end from
    // the double click, so the drag state has to survive here.
    if (Q4_PolyStarted || !Q4_MouseLButtonOK) return;
    Q4_MouseLButtonOK = false;
    const int world2 = UIWorld2();
    TPoint point = UIToWorld(AMousePos);
    // Removed before anything else, so that each of the many returns below leaves no outline on
    // the window.
    EraseDragOutline();
    const TPoint& origin = Q4_OriMousePosLeftClick;
    if (GraphicInsertKind(QLObjType)) {
        TQClass_GraphicElementar* element = Q4_SelectedElement;
        if (element) {
            // The element itself is left out, otherwise the dragged corner would snap to the
            // element's own points. Kinds placed at the top have corner 0 and do not snap.
            if (UISnap && Q4_ActCorner != 0) Q4_FindASnap(element, point);
            // A click without a drag gives a rectangle no size, so it is removed again. A depth
            // scale has corner 0 and takes its size from the table, so a click is enough for it.
            if (point == origin && Q4_ActCorner != 0) {
                Q4_RemoveInsertedElement();
            } else {
                int byX = point.X - origin.X;
                int byY = point.Y - origin.Y;
                CheckByXByY(Q4_ActCorner, false, ShiftPress, world2, byX, byY);
                Q4_UpdRectOld = TRect();
                Q4_UpdRectNew = TRect();
                TQClass_GraphicElementar* group = EnclosingGroup(element);
                if (group) {
                    // The group prepares its new child before the child gets its final size or
                    // place. A group that is not of this class skips the step but still gets
                    // ResetMoveStatus.
                    if (auto* adopting = dynamic_cast<TQClass_GraphicGroup*>(group)) adopting->SetUpNewElementar(element);
                    group->ResetMoveStatus();
                }
                if (Q4_ActCorner != 0) {
                    element->CornerMove(nullptr, Q4_ActCorner, CtrlPress, byX, byY, world2);
                    SetGRLPagesC();
                } else {
                    element->MoveBy(byX, byY);
                    element->CalcDrawCanvas();
                }
                // The extent is read after the move or resize, so the area to repaint covers the
                // element as it ends up.
                AddRectToUpdNew(element->ExtR);
                if (group) group->ResetMoveStatus();
                element->Link_RefreshDependingElements();
                StoreToBackStream(element->GetObjName() + QLatin1Char(' '), 1518, false);
                if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvRgn);
                IsBadGraph = true;
            }
        }
        // Posted whether the element was kept or removed, so every finished insertion drag asks
        // for the select tool.
        PostMessage(MsgWinHandle, GraphicMessage(), MsgSelectTool, 0);
        return;
    }
    if (IsSelectTool(QLObjType)) {
        // an area of the image map (device coordinates) follows its link on a quick layout or with Alt and Ctrl
        if (FLinkMapItems && FLinkMapItems->FindItem(TPoint{AMousePos.x(), AMousePos.y()}) &&
            (IsQuickLayout() || (AltPress && CtrlPress))) {
            // Posted, not sent, so the link is followed after this release has been dealt with.
            PostMessage(MsgWinHandle, GraphicMessage(), MsgFollowLink, 0);
            return;
        }
        if (IsQuickLayout()) return;
        if (UISnap && Q4_ActCorner != 0 && Q4_SelectedElement) Q4_FindASnap(Q4_SelectedElement, point);
        if (point == origin) return;
        int byX = point.X - origin.X;
        int byY = point.Y - origin.Y;
        // Three cases remain: no corner and something selected moves the selection, no corner and
        // nothing selected ends a rubber band, and a corner resizes the selected element.
        if (Q4_ActCorner == 0 && Q4_CountSelected > 0) {
            CheckByXByY(0, false, ShiftPress, world2, byX, byY);
            // The correction can reduce a small movement to nothing. Returning here keeps the
            // document unchanged and stores no undo step for it.
            if (byX == 0 && byY == 0) return;
            Q4_UpdRectOld = TRect();
            Q4_UpdRectNew = TRect();
            IntMoveSelectedObjects(byX, byY);
            PostMessage(MsgWinHandle, GraphicMessage(), MsgRefreshProperties, 1);
            if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvRgn);
            IsBadGraph = true;
            StoreToBackStream(QString(), 1524, false);
            // The status text adds these offsets to the extent. After the move the extent already
            // holds them: an element dragged from 100 by 30 now lies at 130, and a leftover 30
            // would show 160. So they are cleared before the coordinates message.
            Q4_ActByX = Q4_ActByY = 0;
            if (Q4_CountSelected > 1) PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 3);
        } else if (Q4_ActCorner == 0) {
            SelectInRubberBand(point);
        } else if (Q4_SelectedElement) {
            CheckByXByY(Q4_ActCorner, false, ShiftPress, world2, byX, byY);
            if (byX == 0 && byY == 0) return;
            Q4_UpdRectOld = TRect();
            Q4_UpdRectNew = TRect();
            Q4_SelectedElement->CornerMove(nullptr, Q4_ActCorner, CtrlPress, byX, byY, world2);
            AddRectToUpdNew(Q4_SelectedElement->ExtR);
            SetGRLPagesC();
            Q4_OneObjectKoordMessage();
            PostMessage(MsgWinHandle, GraphicMessage(), MsgRefreshProperties, 1);
            if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvRgn);
            IsBadGraph = true;
            StoreToBackStream(QString(), 1525, false);
        }
        return;
    }
    if (QLObjType == K::QLOT_PolyEdit && Q4_SelectedElementHasType(K::QLOT_DrawPolyLine)) {
        TQClass_GraphicElementar* polyline = Q4_SelectedElement;
        // The polyline being edited is not asked, unlike in AddPolyPoint, so a dragged knot does
        // not stick to its own line.
        if (UISnap) Q4_FindASnap(polyline, point);
        if (point == origin) return;
        int byX = point.X - origin.X;
        int byY = point.Y - origin.Y;
        polyline->KorrPolyEdit(byX, byY);
        if (byX == 0 && byY == 0) return;
        // Taken before the knot moves, because the move can change the extent and the place the
        // line leaves has to be repainted as well.
        Q4_UpdRectOld = polyline->ExtR;
        Q4_UpdRectNew = TRect();
        polyline->MoveKnoten(byX, byY);
        if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvRgn);
        KnotsChanged(polyline);
        return;
    }
    // the zoom tool leaves the document as it is: the window zooms to the rectangle
}

bool TQClass_Graphic::UI_LButtonDblClk(const QPoint& AMousePos, TQL_OType QLObjType, TRect& InvRect) {
    InvRect = TRect();
    if (IsSelectTool(QLObjType)) {
        // Ends a drag that the preceding press may have begun, so that a properties window opened
        // now does not leave the element hanging on the mouse.
        Q4_MouseLButtonOK = false;
        // The element gets the first chance to use the double click; if it does not, its
        // properties are asked for.
        if (Q4_SelectedElement && Q4_SelectedElement->MOUSE_DblClickHandled(UIToWorld(AMousePos))) return true;
        PostMessage(MsgWinHandle, GraphicMessage(), MsgShowProperties, 0);
    }
    TQClass_GraphicElementar* polyline = Q4_SelectedElement;
    // The press before the double click has already added the last knot, so nothing is appended
    // here. If that knot was refused, the polyline stays open and drawing goes on.
    if (!Q4_PolyStarted || !Q4_LastPolyPointOK || !polyline) return false;
    Q4_PolyStarted = false;
    Q4_ActCorner = 0;
    Q4_MouseLButtonOK = false;
    EraseDragOutline();
    polyline->SetExtention();
    // Read while the polyline still exists. The caller thus learns the area to repaint also when
    // the line is removed below and the result is false.
    InvRect = polyline->ExtR;
    // A single knot is no line. It arises when the double click falls on the very point where the
    // line was begun.
    if (polyline->KnotenCount() <= 1) {
        Q4_RemoveInsertedElement();
        return false;
    }
    // The world extent is worked out from the final knots before the undo step is stored, so that
    // the step holds the finished line.
    polyline->CalcWorldExt();
    StoreToBackStream(polyline->GetObjName() + QLatin1Char(' '), 1518, true);
    IsBadGraph = true;
    return true;
}

void TQClass_Graphic::UI_EraseScrollFakse(TQL_OType, const QPoint& MousePos) {
    // Without a drag, or before its first move, no outline has been drawn and there is nothing to
    // remove.
    if (!Q4_MouseLButtonOK || Q4_FirstMouseMove) return;
    Q4_OldMousePos = UIToWorld(MousePos);
    EraseDragOutline();
}

void TQClass_Graphic::UI_DrawScrollFakse(TQL_OType QLObjType, const QPoint& MousePos, bool ShiftPress) {
    if (!Q4_MouseLButtonOK || Q4_FirstMouseMove) return;
    // After scrolling the same window position stands for another document point, so the drag
    // position is converted anew and the outline follows the mouse.
    Q4_OldMousePos = UIToWorld(MousePos);
    DrawDragOutline(QLObjType, Q4_OldMousePos, ShiftPress);
}

// ---- the steps of a press ----

void TQClass_Graphic::InsertByMouse(TQL_OType ATool, TPoint APoint) {
    const TGraphicInsertKind* row = GraphicInsertKind(ATool);
    if (!row) return;
    // The start point snaps before the group test, so it is the snapped point that has to lie in
    // the group.
    if (UISnap) Q4_FindASnap(nullptr, APoint);
    // Read before the selection is cleared below, because the group is found by its selection
    // flag. Frames are top-level kinds: they ignore it and go into the graphic's own list.
    TQClass_GraphicElementar* group = row->TopLevel ? nullptr : Q4_GetSingleSelectedGroup();
    Q4_SingleSelectedGroup = group;
    // A press beside the selected group inserts nothing and leaves the group selected, so the user
    // can press again.
    if (group && !HoldsPoint(group->ExtR, APoint)) return;
    SetFullSelection(nullptr, UIScreenWorld.get(), false);
    Q4_SelectionChangedUnselectAll();
    // Kinds such as logs and depth scales are not placed without exactly one selected group. The
    // selection has been cleared by then, so the refused press still unselects.
    if (row->NeedsFrame && !group) return;
    TQClass_GraphicObjects* list = group ? TQClass_GraphicObjects::GroupObjectsOf(group) : GraphicObjects();
    // a kind whose class the program does not have inserts nothing
    if (!list || !GetQuarvoClass(row->ClassNumber)) return;
    auto* element = dynamic_cast<TQClass_GraphicElementar*>(list->AddClassToCollection(row->ClassNumber));
    TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
    if (!basic) {
        // The list has already taken the new item, so an element that cannot be used must be freed
        // through the list again.
        if (element) list->FreeI(element);
        return;
    }
    const int world2 = UIWorld2();
    // the new element starts at the press point without size, so that the drag gives its size
    element->AfterInsert(0, 0, world2, LAYER_ActLayer());
    // A -1 in the table keeps the value the class set itself, here and for the two minimum sizes.
    if (row->Width >= 0) basic->SetXWide(row->Width);
    if (row->MinXWide >= 0) basic->SetMinXWide(row->MinXWide);
    if (row->FrameHeight) {
        // In a single-object frame a depth scale begins as high as the frame, for example 2000; in
        // another group it begins with 100. All rows with this flag also need a frame, so group is
        // set here; a new row must keep to that.
        const bool singleFrame = TQClass_MultiSelectedObjects::KindOf(group) == K::QLOT_SObjectFrame;
        basic->SetYWide(singleFrame ? group->ExtR.Height() : 100);
    }
    if (row->MinYWide >= 0) basic->SetMinYWide(row->MinYWide);
    if (row->ClearStyles != 0) element->RemoveStyle(row->ClearStyles);
    basic->SetXPos(APoint.X);
    basic->SetYPos(row->PlacedAtTop ? 0 : APoint.Y);
    if (const TQClass_GraphicPage* page = GraphicPage()) {
        // The world position is derived from the page position, so it has to be set after the
        // position above or the two would disagree.
        basic->SetRXPos(page->GetWX(basic->XPos()));
        basic->SetRYPos(page->GetWY(basic->YPos()));
    }
    // Follows all changes of position and size, since the extent is worked out from them.
    element->SetExtention();
    element->SetSelectionFlag(true);
    Q4_SelectedElement = element;
    Q4_SelectionChangedToOne();
    if (ATool == K::QLOT_DrawPolyLine) {
        const TQClass_GraphicPage* page = GraphicPage();
        // The pressed point becomes the first knot at once. The next press adds the second, which
        // is the least a polyline needs to be kept.
        element->AppendKnoten(APoint, page ? page->GetWX(APoint.X) : 0, page ? page->GetWY(APoint.Y) : 0);
        Q4_PolyStarted = true;
        Q4_LastPolyPointOK = true;
    }
    // Corners count 1 top left, 2 top right, 3 bottom left, 4 bottom right. With 4 the drag pulls
    // the element open from the pressed point; 0 makes the drag move it instead.
    Q4_ActCorner = row->PlacedAtTop ? 0 : 4;
    Q4_MouseLButtonOK = true;
}

// True means that a knot was grabbed and a drag may begin. Ctrl inserts a knot and Shift switches
// the knot under the mouse; both are complete with the press and give false even when they
// succeed.
bool TQClass_Graphic::KnotEditPress(TPoint APoint, bool ShiftPress, bool CtrlPress) {
    Q4_UpdRectNew = TRect();
    if (!Q4_SelectedElementHasType(K::QLOT_DrawPolyLine)) return false;
    TQClass_GraphicElementar* polyline = Q4_SelectedElement;
    if (CtrlPress) {
        TRect changed;
        // The limit is tested before inserting, so a full polyline of 8192 knots stays as it is.
        if (polyline->KnotenCount() < MaxPolyPoints && polyline->InsertKnoten(APoint, changed)) {
            AddRectToUpdNew(changed);
            KnotsChanged(polyline);
        }
        Q4_RefreshSelectedObjName();
        return false;
    }
    if (!polyline->FoundSelKnoten(APoint, UIScreenWorld.get())) return false;
    if (ShiftPress) {
        // The switch can change the shape of the line, so the extents before and after it are
        // joined for the repaint.
        Q4_UpdRectNew = polyline->ExtR;
        if (polyline->ToggleActKnotenUnstetig()) {
            AddRectToUpdNew(polyline->ExtR);
            KnotsChanged(polyline);
        }
        return false;
    }
    // the drag starts on the knot itself
    Q4_OriMousePosLeftClick = Q4_OldMousePos = APoint;
    return true;
}

bool TQClass_Graphic::DeleteActKnoten(TRect& InvRect) {
    InvRect = TRect();
    if (!CanEdit() || !Q4_SelectedElementHasType(K::QLOT_DrawPolyLine)) return false;
    TQClass_GraphicElementar* polyline = Q4_SelectedElement;
    if (!polyline->DeleteActKnoten(InvRect)) return false;
    Q4_RefreshSelectedObjName();
    KnotsChanged(polyline);
    return true;
}

void TQClass_Graphic::KnotsChanged(TQClass_GraphicElementar*) {
    // Marked for every edit, so that no knot is lost on closing. The undo step is the window's: one for the whole
    // knot session when its tool is left, so that a session does not push the earlier steps out of the history.
    IsBadGraph = true;
}

bool TQClass_Graphic::HitSelectedCorner(const TPoint& APoint, int ASelWide) {
    TQClass_GraphicElementar* element = Q4_SelectedElement;
    if (!element) return false;
    const TQClass_GraphicBasic* basic = element->GetBasic();
    if (TQClass_MultiSelectedObjects::KindOf(element) == K::QLOT_DrawLine && basic) {
        // A line has two ends to grab, not four corners. They come from position and width instead
        // of ExtR, because the second end may lie above or left of the first: from (100, 200) with
        // widths 50 and -30 it is (150, 170).
        const TPoint first{basic->XPos(), basic->YPos()};
        const TPoint second{basic->XPos() + basic->XWide(), basic->YPos() + basic->YWide()};
        if (InCatchSquare(APoint, first.X, first.Y, ASelWide)) {
            Q4_ActCorner = 1;
            // The drag is measured from the end itself, not from the pressed point. With the end
            // at 200, a press at 198 and a release at 250 the end moves by 50 and lands under the
            // mouse; 52 would overshoot.
            Q4_OriMousePosLeftClick = first;
        } else if (InCatchSquare(APoint, second.X, second.Y, ASelWide)) {
            Q4_ActCorner = 4;
            Q4_OriMousePosLeftClick = second;
        }
        return Q4_ActCorner != 0;
    }
    const TRect& r = element->ExtR;
    const TPoint corners[] = {{r.Left, r.Top}, {r.Right, r.Top}, {r.Left, r.Bottom}, {r.Right, r.Bottom}};
    for (int i = 0; i < 4; ++i)
        if (InCatchSquare(APoint, corners[i].X, corners[i].Y, ASelWide)) {
            // Counts from 1 because 0 stands for no corner. On an element so small that the catch
            // squares overlap, the first hit in this order wins.
            Q4_ActCorner = quint8(i + 1);
            Q4_OriMousePosLeftClick = corners[i];
            return true;
        }
    return false;
}

void TQClass_Graphic::SelectByMouse(const TPoint& APoint, bool ShiftPress, bool CtrlPress, int ASelWide) {
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return;
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    const auto toggle = [&](TQClass_GraphicElementar* AElement) {
        // The new state is the opposite of the flag at the time of the call, and the selection is
        // worked out anew afterwards because it may hold none, one or several elements.
        AElement->SetSelection(nullptr, UIScreenWorld.get(), actLayer, allLayers, !IsFlagSelected(AElement));
        Q4_SelectionChangedSelectUnknown();
    };
    // Groups are asked before single elements; Ctrl goes into that search. Only when no group
    // answers is a single element looked for.
    if (TQClass_GraphicElementar* group = elements->GetSelectableGroupByMouse(CtrlPress, APoint, ASelWide)) {
        if (ShiftPress)
            toggle(group);
        else
            SetSelectionToThis(group);
        return;
    }
    TQClass_GraphicElementar* element = elements->GetSelectableElementByMouse(APoint, ASelWide, false);
    if (!element) {
        // A press on empty ground clears the selection with Shift held as well.
        UI_UnselectAll();
    } else if (ShiftPress) {
        // A child of a selected group is not switched on its own, since it already moves and draws
        // with its group.
        if (!IsFlagSelected(EnclosingGroup(element))) toggle(element);
    } else {
        SetSelectionToThis(element);
    }
}

bool TQClass_Graphic::AddPolyPoint(TPoint APoint, bool ShiftPress, int AWorld2) {
    TQClass_GraphicElementar* polyline = Q4_SelectedElement;
    if (!polyline) return false;
    if (Q4_SingleSelectedGroup && !HoldsPoint(Q4_SingleSelectedGroup->ExtR, APoint)) return false;
    // its own knots too: a click beside the first knot closes the outline, one beside the last adds nothing
    if (UISnap) Q4_FindASnap(nullptr, APoint);
    // Measures the outline last shown, not the pressed point. The result decides whether an
    // outline has to be removed and, with Shift, where the knot goes.
    int byX = Q4_OldMousePos.X - Q4_OriMousePosLeftClick.X;
    int byY = Q4_OldMousePos.Y - Q4_OriMousePosLeftClick.Y;
    CheckByXByY(Q4_ActCorner, true, ShiftPress, AWorld2, byX, byY);
    const TPoint last = polyline->LastKnoten();
    // A second press on the last knot adds nothing but counts as accepted, so a double click there
    // can still end the line.
    if (APoint == last) return true;
    if (byX != 0 || byY != 0) EraseDragOutline();
    // With Shift the knot lands where the corrected outline ended: from (100, 100) with a
    // corrected offset of (40, 0) it becomes (140, 100), even if the mouse was at (140, 106).
    if (ShiftPress) APoint = {last.X + byX, last.Y + byY};
    if (polyline->KnotenCount() >= MaxPolyPoints) return false;
    const TQClass_GraphicPage* page = GraphicPage();
    if (!polyline->AppendKnoten(APoint, page ? page->GetWX(APoint.X) : 0, page ? page->GetWY(APoint.Y) : 0))
        return false;
    // the window repaints the new segment
    if (UIScreenWorld)
        UIOverlayRepaint +=
            ToQRect(UIScreenWorld->ConWRect(TRect{std::min(last.X, APoint.X), std::min(last.Y, APoint.Y),
                                                  std::max(last.X, APoint.X) + 1, std::max(last.Y, APoint.Y) + 1}))
                .normalized()
                .adjusted(-MarkerWide - 1, -MarkerWide - 1, MarkerWide + 2, MarkerWide + 2);
    Q4_RefreshSelectedObjName();
    return true;
}

void TQClass_Graphic::SelectInRubberBand(const TPoint& APoint) {
    TPoint point = APoint;
    if (UIScreenWorld) {
        const TRect view = UIScreenWorld->ViewPortRectangle();
        const double x1 = UIScreenWorld->ConXW(view.Left);
        const double x2 = UIScreenWorld->ConXW(view.Right);
        const double y1 = UIScreenWorld->ConYW(view.Top);
        const double y2 = UIScreenWorld->ConYW(view.Bottom);
        // A drag may leave the window; the end is held to the visible part, so elements out of
        // sight in that direction are not caught. The smaller and larger bound are sorted because
        // clamp needs them in order.
        point.X = int(std::lround(std::clamp(double(point.X), std::min(x1, x2), std::max(x1, x2))));
        point.Y = int(std::lround(std::clamp(double(point.Y), std::min(y1, y2), std::max(y1, y2))));
    }
    const TPoint& origin = Q4_OriMousePosLeftClick;
    // The band may have been drawn in any direction, so its edges are sorted before they are
    // compared.
    const TRect band{std::min(origin.X, point.X), std::min(origin.Y, point.Y), std::max(origin.X, point.X),
                     std::max(origin.Y, point.Y)};
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    const auto selectInside = [&](TQClass_GraphicElementar* AElement) {
        const TRect& r = AElement->ExtR;
        // An element has to lie wholly in the band; touching or crossing it is not enough. Lying
        // exactly on the edge counts as inside.
        const bool inside =
            r.Left >= band.Left && r.Right <= band.Right && r.Top >= band.Top && r.Bottom <= band.Bottom;
        if (!inside || IsFlagSelected(AElement) || !AElement->CanSelect() || !AElement->ElementInWorkLayer())
            return false;
        AElement->SetSelection(nullptr, UIScreenWorld.get(), actLayer, allLayers, true);
        // Asks the flag again, because SetSelection may decline, for instance over the layer.
        return IsFlagSelected(AElement);
    };
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        // A group taken as a whole speaks for its children. If the group is not taken, each child
        // is tested by itself, so a band inside a frame can pick single children.
        if (selectInside(element) || !TQClass_MultiSelectedObjects::IsGroup(element)) continue;
        for (TQClass_GraphicElementar* child : ChildrenOf(element)) selectInside(child);
    }
    Q4_SelectionChangedSelectUnknown();
}

// ---- the outline ----

void TQClass_Graphic::DrawDragOutline(TQL_OType ATool, const TPoint& APoint, bool ShiftPress) {
    TWO_System* world = UIScreenWorld.get();
    if (!world) return;
    // Works on a copy so that the alignment lines stay. The old outline and band are dropped
    // first, so a drag that returns to its start shows nothing.
    TGraphicEditOverlay overlay = UIEditOverlay;
    overlay.Outline = QPainterPath();
    overlay.RubberBand = QRect();
    int byX = APoint.X - Q4_OriMousePosLeftClick.X;
    int byY = APoint.Y - Q4_OriMousePosLeftClick.Y;
    const bool insertion = GraphicInsertKind(ATool) != nullptr;
    const bool elementDrag =
        (insertion && Q4_SelectedElement) ||
        (IsSelectTool(ATool) && (Q4_ActCorner != 0 ? Q4_SelectedElement != nullptr : Q4_CountSelected > 0));
    if (elementDrag) {
        // The same correction as at the release, so the outline shows what the release will do.
        CheckByXByY(Q4_ActCorner, Q4_PolyStarted, ShiftPress, UIWorld2(), byX, byY);
        // Keeps the offset for the status text, which adds it to the extent of a multiple
        // selection during the drag.
        Q4_ActByX = Q4_OldByX = byX;
        Q4_ActByY = Q4_OldByY = byY;
        if (byX != 0 || byY != 0) {
            if (insertion && Q4_PolyStarted) {
                overlay.Outline =
                    RecordOutline([&](TQuarvoDC& ADC) { Q4_SelectedElement->KnotenFaks(&ADC, world, byX, byY); });
            } else if (insertion || Q4_ActCorner != 0) {
                overlay.Outline = RecordOutline([&](TQuarvoDC& ADC) {
                    Q4_SelectedElement->DrawFaks(&ADC, TQL_FaxMode::fm_draw, world, Q4_ActCorner, byX, byY);
                });
                Q4_SelectedElement->SetPosPoint(2, Q4_ActCorner, byX, byY);
                PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 1);
            } else {
                overlay.Outline = RecordOutline([&](TQuarvoDC& ADC) {
                    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
                        // The children of a selected group are drawn with it. In a group that is
                        // not selected, the children with a flag of their own are drawn.
                        const bool selected = IsFlagSelected(element);
                        if (selected) element->DrawFaks(&ADC, TQL_FaxMode::fm_draw, world, 0, byX, byY);
                        for (TQClass_GraphicElementar* child : ChildrenOf(element))
                            if (selected || IsFlagSelected(child))
                                child->DrawFaks(&ADC, TQL_FaxMode::fm_draw, world, 0, byX, byY);
                    }
                });
                if (Q4_SelectedElement) {
                    Q4_SelectedElement->SetPosPoint(2, 0, byX, byY);
                    PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 1);
                } else {
                    PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 3);
                }
            }
        }
    } else if (ATool == K::QLOT_Null || ATool == K::QLOT_ZoomIn) {
        const TPoint& origin = Q4_OriMousePosLeftClick;
        overlay.RubberBand = QRect(QPoint(world->ConWX(origin.X), world->ConWY(origin.Y)),
                                   QPoint(world->ConWX(APoint.X), world->ConWY(APoint.Y)))
                                 .normalized();
    } else if (ATool == K::QLOT_PolyEdit && Q4_SelectedElementHasType(K::QLOT_DrawPolyLine)) {
        Q4_SelectedElement->KorrPolyEdit(byX, byY);
        Q4_ActByX = Q4_OldByX = byX;
        Q4_ActByY = Q4_OldByY = byY;
        if (byX != 0 || byY != 0)
            overlay.Outline =
                RecordOutline([&](TQuarvoDC& ADC) { Q4_SelectedElement->KnotenFaks(&ADC, world, byX, byY); });
    }
    SetEditOverlay(overlay);
}

void TQClass_Graphic::EraseDragOutline() {
    // With nothing shown no repaint is asked for. The alignment lines are not looked at, because
    // they have their own removal.
    if (UIEditOverlay.Outline.isEmpty() && UIEditOverlay.RubberBand.isNull()) return;
    TGraphicEditOverlay overlay = UIEditOverlay;
    overlay.Outline = QPainterPath();
    overlay.RubberBand = QRect();
    SetEditOverlay(overlay);
}

// ---- selection ----

bool TQClass_Graphic::SetSelectionToThis(TQClass_GraphicElementar* AnElement) {
    // An element that is already selected keeps the whole selection, so pressing on one of several
    // selected elements starts a drag of them all.
    if (!AnElement || IsFlagSelected(AnElement)) return false;
    SetFullSelection(nullptr, UIScreenWorld.get(), false);
    AnElement->SetSelection(nullptr, UIScreenWorld.get(), LAYER_ActLayer(), LAYER_AllEnabled(), true);
    // The element may decline to be selected. The others have been unselected by then, so the
    // state is worked out anew and the change is reported.
    if (!IsFlagSelected(AnElement)) {
        Q4_SelectionChangedSelectUnknown();
        return true;
    }
    Q4_SelectedElement = AnElement;
    Q4_SelectionChangedToOne();
    return true;
}

void TQClass_Graphic::SetFullSelection(TQuarvoDC* DrawDC, TWO_System* World, bool SetIt) {
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        element->SetSelection(DrawDC, World, actLayer, allLayers, SetIt);
        // a child selected on its own is no longer selected either
        if (!SetIt)
            for (TQClass_GraphicElementar* child : ChildrenOf(element))
                child->SetSelection(DrawDC, World, actLayer, allLayers, false);
    }
}

void TQClass_Graphic::SetAllSelectionFlag(bool SetIt) {
    // Sets the flags and nothing else: the selected element and the count are not brought up to
    // date here, so the caller has to do that.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) element->SetSelectionFlag(SetIt);
}

void TQClass_Graphic::UI_UnselectAll() {
    SetFullSelection(nullptr, UIScreenWorld.get(), false);
    Q4_SelectionChangedUnselectAll();
}

void TQClass_Graphic::Q4_ResetAllSelection() {
    SetFullSelection(nullptr, nullptr, false);
    Q4_SelectionChangedUnselectAll();
}

TQClass_GraphicElementar* TQClass_Graphic::Q4_GetSingleSelectedGroup() const {
    TQClass_GraphicElementar* found = nullptr;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        if (!TQClass_MultiSelectedObjects::IsGroup(element) || !IsFlagSelected(element)) continue;
        // Two selected groups leave open which one is meant, so the answer is none and a kind that
        // needs a frame is not inserted.
        if (found) return nullptr;
        found = element;
    }
    return found;
}

bool TQClass_Graphic::Q4_SelectedElementHasType(TQL_OType WhatType) const {
    return Q4_SelectedElement && TQClass_MultiSelectedObjects::KindOf(Q4_SelectedElement) == WhatType;
}

int TQClass_Graphic::CountSelectedOnlyDelAV() const {
    int count = 0;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        if (IsFlagSelected(element)) {
            // A selected group counts as 1 whatever it holds. In a group that is not selected, a
            // selected child counts when it may be deleted there: two selected children, one of
            // them not deletable, give 1.
            ++count;
            continue;
        }
        for (TQClass_GraphicElementar* child : ChildrenOf(element))
            if (IsFlagSelected(child) && child->CanDeleteInGroup()) ++count;
    }
    return count;
}

void TQClass_Graphic::FixSelectedObjects(bool DoBackStreaming) {
    for (TQClass_GraphicElementar* element : AllElementsOf(GraphicObjects()))
        if (IsFlagSelected(element)) element->AddStyleIncludeChilds(TQClass_GraphicBasic::StyleFixed);
    IsBadGraph = true;
    if (DoBackStreaming) StoreToBackStream(QString(), 1533, false);
    Q4_CoordChangedUnknown();
}

void TQClass_Graphic::UnFixSelectedObjects(bool DoBackStreaming) {
    for (TQClass_GraphicElementar* element : AllElementsOf(GraphicObjects())) {
        if (!IsFlagSelected(element)) continue;
        element->RemoveStyleIncludeChilds(TQClass_GraphicBasic::StyleFixed);
        // The fixing in a single direction is kept apart from the style, so removing the style
        // alone would leave the element partly fixed.
        element->SetFixedVertical(false);
        element->SetFixedHorizontal(false);
    }
    IsBadGraph = true;
    if (DoBackStreaming) StoreToBackStream(QString(), 1534, false);
    Q4_CoordChangedUnknown();
}

void TQClass_Graphic::Q4_FindASnap(const TQClass_GraphicElementar* NotThisElement, TPoint& SnapPos) {
    TQClass_GraphicPage* page = GraphicPage();
    bool found = false;
    double best = 0;
    // Starts as the given point, so the point stays unchanged when no element answers. SnapPos
    // itself is written at the very end, because all elements must be asked about the same point.
    TPoint winner = SnapPos;
    const auto ask = [&](TQClass_GraphicElementar* AElement) {
        if (AElement == NotThisElement) return;
        TPoint answer;
        if (!AElement->SnapPoint(page, SnapPos, answer)) return;
        const double distance = std::hypot(double(answer.X - SnapPos.X), double(answer.Y - SnapPos.Y));
        // on equal distance the answer asked later wins
        if (!found || distance <= best) {
            found = true;
            best = distance;
            winner = answer;
        }
    };
    // A group is not asked itself; its children are asked in its place.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        if (!TQClass_MultiSelectedObjects::IsGroup(element)) {
            ask(element);
            continue;
        }
        for (TQClass_GraphicElementar* child : ChildrenOf(element)) ask(child);
    }
    SnapPos = winner;
}

void TQClass_Graphic::Q4_RemoveInsertedElement() {
    // The pointer is kept before the reset, which clears the selected element. The element is
    // freed through the list that holds it, so callers must not use it afterwards.
    TQClass_GraphicElementar* element = Q4_SelectedElement;
    Q4_ResetAllSelection();
    if (!element) return;
    if (auto* list = dynamic_cast<TQClass_GraphicObjects*>(element->ParentQuarvo))
        list->FreeElement(element);
    else
        Q4_ForgetElement(element);
}

void TQClass_Graphic::DrawTheSelection(TQuarvoDC* DC, TWO_System* World) {
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        element->DrawSelection(DC, World, actLayer, allLayers);
}

void TQClass_Graphic::ShowPolyPoints(TQuarvoDC* DC, TWO_System* World, bool DrawPoints) {
    if (!Q4_SelectedElementHasType(K::QLOT_DrawPolyLine)) return;
    TQClass_GraphicElementar* polyline = Q4_SelectedElement;
    TQL_DrawOptions options;
    InitDrawOptions(LAYER_ActLayer(), options);
    const auto knots = [&] {
        if (!UIShowAllPolyPoints) polyline->DrawSelKnoten(DC, World, options);
    };
    if (!DrawPoints) knots();
    polyline->InternalSelectionDraw(DC, World, MarkerWide);
    if (DrawPoints) knots();
}

// ---- alignment lines ----

bool TQClass_Graphic::UI_CheckShowPositionAligns() {
    if (!ShowAlignLines) return false;
    AlignLeftShown = AlignTopShown = AlignRightShown = AlignBottomShown = false;
    TRect reference;
    if (Q4_SelectedElement)
        reference = Q4_SelectedElement->ExtR;
    else if (Q4_CountSelected < 2 || !Q4_MultiSelected->GetExtRSumme(reference))
        return false;
    bool result = false;
    for (TQClass_GraphicElementar* element : AllElementsOf(GraphicObjects())) {
        // The selected elements make up the reference and would otherwise match themselves.
        if (IsFlagSelected(element)) continue;
        const TRect& r = element->ExtR;
        const struct {
            bool& Shown;
            qint32& Edge;
            int Value;
            int ReferenceValue;
        } edges[] = {{AlignLeftShown, PositionAlignEdges.Left, r.Left, reference.Left},
                     {AlignTopShown, PositionAlignEdges.Top, r.Top, reference.Top},
                     {AlignRightShown, PositionAlignEdges.Right, r.Right, reference.Right},
                     {AlignBottomShown, PositionAlignEdges.Bottom, r.Bottom, reference.Bottom}};
        // Like edges are compared, left with left and so on. With a reference from 100 to 300, an
        // element from 100 to 250 shows the left line alone. One hit per edge is enough, as every
        // further hit would give the same line.
        for (const auto& edge : edges)
            if (!edge.Shown && edge.Value == edge.ReferenceValue) {
                edge.Edge = edge.Value;
                edge.Shown = true;
                result = true;
            }
    }
    return result;
}

bool TQClass_Graphic::UI_HasDrawPositionAligns() const {
    return AlignLeftShown || AlignTopShown || AlignRightShown || AlignBottomShown;
}

void TQClass_Graphic::UI_DrawPositionAligns() {
    TWO_System* world = UIScreenWorld.get();
    if (!world) return;
    const int pageX = GetPageSizeX();
    const int pageY = GetPageSizeY();
    // Starts from a copy, so a drag outline stays. The list of lines is emptied first, so that
    // repeated calls do not pile up lines.
    TGraphicEditOverlay overlay = UIEditOverlay;
    overlay.AlignLines.clear();
    overlay.AlignColor = TColorToQColor(HighlightColor);
    const auto vertical = [&](int X) {
        overlay.AlignLines.emplace_back(world->ConWX(X), world->ConWY(0), world->ConWX(X), world->ConWY(pageY));
    };
    const auto horizontal = [&](int Y) {
        overlay.AlignLines.emplace_back(world->ConWX(0), world->ConWY(Y), world->ConWX(pageX), world->ConWY(Y));
    };
    if (AlignLeftShown) vertical(PositionAlignEdges.Left);
    if (AlignRightShown) vertical(PositionAlignEdges.Right);
    if (AlignTopShown) horizontal(PositionAlignEdges.Top);
    if (AlignBottomShown) horizontal(PositionAlignEdges.Bottom);
    SetEditOverlay(overlay);
}

void TQClass_Graphic::UI_UnDrawPositionAligns() {
    TGraphicEditOverlay overlay = UIEditOverlay;
    overlay.AlignLines.clear();
    SetEditOverlay(overlay);
    // Clearing the flags as well makes UI_HasDrawPositionAligns answer false once the lines are
    // gone.
    AlignLeftShown = AlignTopShown = AlignRightShown = AlignBottomShown = false;
}

// ---- status texts ----

void TQClass_Graphic::Q4_RefreshSelectedObjName() {
    if (!Q4_SelectedElement) return;
    int layer = 0;
    CurrentElementName = Q4_SelectedElement->GetObjName() + QLatin1Char('\t') + Q4_SelectedElement->GetLayerName(layer);
    // Sent, not posted, so the window has handled the text before this call returns.
    SendMessage(MsgWinHandle, GraphicMessage(), MsgStatusText, 0);
}

void TQClass_Graphic::RefreshStatusBarText() {
    if (Q4_SelectedElement)
        Q4_OneObjectMessage();
    else if (Q4_CountSelected != 0)
        Q4_MoreThenOneObjectMessage();
    else
        Q4_NoObjectMessage();
}

void TQClass_Graphic::Q4_ShowActLayer() {
    PostMessage(MsgWinHandle, GraphicMessage(), MsgActLayer, 0);
}

QString TQClass_Graphic::GetStatusPanelPosText() {
    const TQClass_GraphicPage* page = GraphicPage();
    if (!page) return QString();
    TRect extent;
    // One selected element, or none, shows the position the page keeps. Several show the top left
    // of their common extent, shifted by the running drag.
    if (Q4_SelectedElement || Q4_CountSelected < 2 || !Q4_MultiSelected->GetExtRSumme(extent))
        return page->GetPosXTxt() + QLatin1Char('\t') + page->GetPosYTxt();
    return page->GetPagePosXTxt(extent.Left + Q4_ActByX) + QLatin1Char('\t') +
           page->GetPagePosYTxt(extent.Top + Q4_ActByY);
}

QString TQClass_Graphic::GetStatusPanelSizeText() {
    const TQClass_GraphicPage* page = GraphicPage();
    if (!page) return QString();
    if (Q4_SelectedElement) return page->GetWideXTxt() + QLatin1Char('\t') + page->GetWideYTxt();
    TRect extent;
    if (Q4_CountSelected < 2 || !Q4_MultiSelected->GetExtRSumme(extent)) return QString();
    // The drag offset is left out here, since moving a selection does not change its size.
    return page->GetPageSizeXTxt(extent.Width()) + QLatin1Char('\t') + page->GetPageSizeYTxt(extent.Height());
}

// ---- the section tool ----

void TQClass_Graphic::ResetSectionTool() {
    FSectionTool->Reset();
}

void TQClass_Graphic::SectionToolPress(const TPoint& APoint, bool AShift) {
    Q4_UpdRectNew = TRect();
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return;
    // in each top-level group the first log column that takes the press (the columns lie in frames)
    for (int i = 0; i < elements->Count(); ++i) {
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(elements->ElementAt(i));
        if (!children) continue;
        // Also walks elements nested deeper in the group. The break leaves this walk and not the
        // outer loop, so one press can take a column in each of several groups.
        TAllElementsEnumerator nested(children);
        while (nested.MoveNext())
            if (TQClass_GraphicElementar* element = nested.GetCurrent();
                element && element->FindSectionToolLayer(*FSectionTool, GraphicPage(), APoint, AShift))
                break;
    }
}

void TQClass_Graphic::ShowSelectedSectionToolLayers(TQuarvoDC* DC, TWO_System* World) {
    const TQO_SectionToolItems& chosen = FSectionTool->SectionToolItems;
    if (chosen.Count() == 0 || !DC || !World || !DC->Painter()) return;
    QPainter& painter = *DC->Painter();
    const QPainter::CompositionMode oldMode = painter.compositionMode();
    const QColor color = TColorToQColor(SectionToolColor);
    // Width 0 makes a pen one pixel wide at any zoom.
    const QPen oldPen = DC->SelectPen(QPen(color, 0));
    const QBrush oldBrush = DC->SelectBrush(QBrush(color));
    // Not every paint engine knows the raster operations. Without them the points are drawn
    // plainly in their colour.
    if (painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    using enum TSelectionRectangleCorner;
    const TSelectionRectangleCorners corners{src_TopLeft, src_TopRight, src_BottomLeft, src_BottomRight};
    for (int i = 0; i < chosen.Count(); ++i)
        World->DrawSelectionPoints(*DC, chosen.Item(i)->RightInfo.RightRect, MarkerWide, corners);
    // The context belongs to the caller, so the mix, the brush and the pen are put back as they
    // were found.
    painter.setCompositionMode(oldMode);
    DC->SelectBrush(oldBrush);
    DC->SelectPen(oldPen);
}

bool TQClass_Graphic::UI_AddSectionToolPoly(TQuarvoDC* CalcDC, const TQClass_SignOutLine* ASignOutLine) {
    Q4_UpdRectNew = TRect();
    TQClass_GraphicObjects* elements = GraphicObjects();
    const TQClass_GraphicPage* page = GraphicPage();
    // A line needs two chosen layers; the test comes before the insertion, so a refusal leaves no
    // empty polyline behind.
    if (FSectionTool->SectionToolItems.Count() < 2 || !elements || !page || !ASignOutLine) return false;
    // the class of the drawn polyline
    constexpr int PolyLineClassNumber = 115;
    if (!GetQuarvoClass(PolyLineClassNumber)) return false;
    auto* polyline = dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(PolyLineClassNumber));
    if (!polyline || !polyline->GetBasic() || !polyline->GetSignOutLine()) {
        if (polyline) elements->FreeI(polyline);
        return false;
    }
    polyline->AfterInsert(0, 0, UIWorld2(), LAYER_ActLayer());
    polyline->AddStyle(32);
    std::vector<TQO_PolyPoint> points;
    FSectionTool->FillPolyPoints(*page, points);
    for (const TQO_PolyPoint& point : points) polyline->AppendKnoten({point.X, point.Y}, point.WX, point.WY);
    polyline->GetSignOutLine()->AssignClass(ASignOutLine);
    // The extents are worked out after all knots are in place and before CalcDraw, and the repaint
    // area below is read from them.
    polyline->SetExtention();
    polyline->CalcWorldExt();
    polyline->CalcDraw(CalcDC);
    IsBadGraph = true;
    SetSelectionToThis(polyline);
    Q4_UpdRectNew = polyline->ExtR;
    StoreToBackStream(polyline->GetObjName() + QLatin1Char(' '), 1518, true);
    return true;
}

} // namespace quarvo
