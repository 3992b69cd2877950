// The graphic document's geometry outside of mouse dragging: typed coordinates, moves and layer changes of the
// selection, extents, groups and object frames, the page size and the pages of a multi-page layout; and the counting
// of the selection with its status reports, which these operations end with.
#include "document/TQClass_Graphic.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicEditing.h"
#include "document/TQ_GraphicElementar.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"

#include <QRegion>
#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

using namespace graphic_editing;

// Numbers of the classes that CreateGroup and ChangeFrame create through the class registry; both
// look the number up with GetQuarvoClass before they add an object.
constexpr quint16 GroupClassNumber = 117;
constexpr quint16 SObjectFrameClassNumber = 137;
constexpr quint16 MObjectFrameClassNumber = 321;

TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    return TQClass_MultiSelectedObjects::KindOf(AElement);
}

// Every element and, after a group, its direct children.
template <class F>
void ForAllElements(const TQClass_GraphicObjects* AElements, F AVisit) {
    if (!AElements) return;
    const auto enumerator = AElements->AllElements().GetEnumerator();
    while (enumerator->MoveNext())
        if (TQClass_GraphicElementar* element = enumerator->GetCurrent()) AVisit(element);
}

// The upper limit is applied first and the lower one last: 50 in 10..40 gives 40, and if the
// limits are reversed ALow wins.
int ClampInto(int AValue, int ALow, int AHigh) {
    return std::max(ALow, std::min(AValue, AHigh));
}

// The size change of typed coordinates, limited by the element: a circle by its width at corner 2, an ellipse and a
// symbol by half the change at corner 4, any other element by the change at corner 4. Returns the corner.
int LimitSizeChange(TQClass_GraphicElementar& AElement, int& dW, int& dH) {
    // dW and dH are both input and result: on return they hold what the element accepts, in the
    // unit CornerMove expects for the returned corner. A change of zero is not checked at all.
    const TQL_OType kind = KindOf(&AElement);
    if (kind == TQL_OType::QLOT_DrawCircle) {
        // A circle has one size, so a typed height is dropped and the width alone decides.
        dH = 0;
        if (dW != 0) AElement.CheckByXByY(2, false, false, 1, dW, dH);
        return 2;
    }
    if (kind == TQL_OType::QLOT_DrawEllipse || kind == TQL_OType::QLOT_DrawSymbol) {
        // The division truncates toward zero: a typed change of 5 becomes 2, and a change of 1
        // becomes 0, which callers treat as no change.
        dW /= 2;
        dH /= 2;
    }
    if (dW != 0 || dH != 0) AElement.CheckByXByY(4, false, false, 1, dW, dH);
    return 4;
}

// The end of an edit that leaves one element selected: the document is marked, the step stored, the element
// becomes the single selection.
void EndWithSingleSelection(TQClass_Graphic& ADocument, TQClass_GraphicElementar* AElement, quint16 AStepText) {
    // The caller sets the element's selection flag itself. Q4_SelectedElement has to be assigned
    // before the last call, because Q4_OneObjectMessage returns at once when it is null.
    ADocument.IsBadGraph = true;
    ADocument.StoreToBackStream(QString(), AStepText, false);
    ADocument.Q4_SelectedElement = AElement;
    ADocument.Q4_SelectionChangedToOne();
}

} // namespace

// ---- counting the selection and the status reports ----

int TQClass_Graphic::Q4_CountSelectedObjects() {
    // Rebuilds the list of selected objects and returns the count without storing it;
    // Q4_SelectionChangedSelectUnknown puts it into Q4_CountSelected. The list is emptied first so
    // that nothing from an earlier selection stays in it.
    Q4_MultiSelected->Clear();
    const TQClass_GraphicLayers* layers = GraphicLayers();
    const int actLayer = layers ? layers->ActLayer() : 0;
    const bool allLayers = LAYER_AllEnabled();
    int count = 0;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        count += element->CountSelected(actLayer, allLayers, Q4_MultiSelected->SelectedObjects());
    return count;
}

// Goes by the selection flags alone, children of groups included. The result is null both for no
// flagged element and for several, so a selected group with a selected child gives null.
TQClass_GraphicElementar* TQClass_Graphic::Q4_GetSingleSelectedObject() const {
    TQClass_GraphicElementar* found = nullptr;
    bool several = false;
    ForAllElements(GraphicObjects(), [&](TQClass_GraphicElementar* AElement) {
        if (!IsFlagSelected(AElement)) return;
        // Tested before found is overwritten: at the first hit found is still null, and from the
        // second on it is set and several stays true.
        several = several || found;
        found = AElement;
    });
    return several ? nullptr : found;
}

// Q4_SelectedElement must already be set. The list is left empty in this state, whereas
// Q4_SelectionChangedSelectUnknown leaves the list as the count rebuilt it, even for one object.
void TQClass_Graphic::Q4_SelectionChangedToOne() {
    Q4_MultiSelected->Clear();
    Q4_CountSelected = 1;
    Q4_OneObjectMessage();
}

// Resets only what the document remembers about the selection; the flags of the elements are not
// touched here.
void TQClass_Graphic::Q4_SelectionChangedUnselectAll() {
    Q4_CountSelected = 0;
    Q4_SelectedElement = nullptr;
    Q4_MultiSelected->Clear();
    Q4_NoObjectMessage();
}

// For callers that changed flags without knowing how many objects remain selected. Everything is
// derived anew from the elements, and Q4_SelectedElement stays null unless the count is exactly
// one.
void TQClass_Graphic::Q4_SelectionChangedSelectUnknown() {
    Q4_CountSelected = Q4_CountSelectedObjects();
    if (Q4_CountSelected == 0) {
        Q4_SelectedElement = nullptr;
        Q4_NoObjectMessage();
    } else if (Q4_CountSelected == 1) {
        Q4_SelectedElement = Q4_GetSingleSelectedObject();
        Q4_OneObjectMessage();
    } else {
        Q4_SelectedElement = nullptr;
        Q4_MoreThenOneObjectMessage();
    }
}

void TQClass_Graphic::Q4_NoObjectMessage() {
    // The tab divides the object name from the layer name, as in Q4_OneObjectMessage; here the
    // layer part stays empty. The last argument of MsgCoordinates tells the kind of selection: 0
    // none, 1 one object, 3 no single object.
    CurrentElementName = GetText(1059) + QLatin1Char('\t');
    SendMessage(MsgWinHandle, GraphicMessage(), MsgStatusText, 0);
    PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 0);
}

void TQClass_Graphic::Q4_OneObjectMessage() {
    if (!Q4_SelectedElement) return;
    // Fills the page's position record from the element, so it has to run before the coordinates
    // message at the end.
    Q4_SelectedElement->SetPosPoint(1, 0, 0, 0);
    int layer = 0;
    CurrentElementName = Q4_SelectedElement->GetObjName() + QLatin1Char('\t') + Q4_SelectedElement->GetLayerName(layer);
    SendMessage(MsgWinHandle, GraphicMessage(), MsgStatusText, 0);
    SendMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 1);
}

// Refreshes the coordinates only. The name and layer text stays, which suits moves and size
// changes of an element that is already reported.
void TQClass_Graphic::Q4_OneObjectKoordMessage() {
    if (!Q4_SelectedElement) return;
    Q4_SelectedElement->SetPosPoint(1, 0, 0, 0);
    SendMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 1);
}

void TQClass_Graphic::Q4_MoreThenOneObjectMessage() {
    CurrentElementName = Format(GetText(1060), {Q4_CountSelected}) + QLatin1Char('\t');
    SendMessage(MsgWinHandle, GraphicMessage(), MsgStatusText, 0);
    PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 3);
}

// Q4_SelectedElement alone decides which report goes out; nothing is counted again, so the
// selection state must already be up to date.
void TQClass_Graphic::Q4_CoordChangedUnknown() {
    if (Q4_SelectedElement)
        Q4_OneObjectKoordMessage();
    else
        PostMessage(MsgWinHandle, GraphicMessage(), MsgCoordinates, 3);
}

// Clears the references that the section tool, the selection and a running drag hold to the
// element or to anything below it. The test climbs the ParentQuarvo chain, so the element and its
// descendants must still exist and still be linked when this is called.
void TQClass_Graphic::Q4_ForgetElement(const TQClass_GraphicElementar* AElement) {
    if (!AElement) return;
    // the layers chosen by the section tool in the element or below it
    TQO_SectionToolItems& chosen = FSectionTool->SectionToolItems;
    // Runs backwards so that freeing an item does not shift the ones still to be visited. The
    // inner loop has to stop after the freeing, because the item it started from is gone.
    for (int i = chosen.Count() - 1; i >= 0; --i)
        for (const TQ_Quarvo* p = chosen.Item(i)->GraphicElement; p; p = p->ParentQuarvo)
            if (p == AElement) {
                chosen.FreeItem(chosen.Item(i));
                break;
            }
    // the element's children go with it
    const auto holds = [AElement](const TQClass_GraphicElementar* ARef) {
        // A null reference never enters the loop and counts as not held, so callers need no test
        // of their own.
        for (const TQ_Quarvo* p = ARef; p; p = p->ParentQuarvo)
            if (p == AElement) return true;
        return false;
    };
    if (holds(Q4_SelectedElement)) {
        // a drag or a polyline of that element ends, and its outline goes
        Q4_SelectedElement = nullptr;
        Q4_MouseLButtonOK = false;
        Q4_PolyStarted = false;
        Q4_LastPolyPointOK = false;
        EraseDragOutline();
    }
    if (holds(Q4_SingleSelectedGroup)) Q4_SingleSelectedGroup = nullptr;
    // Starts at -1 when there is no list, which skips the loop; otherwise it runs backwards
    // because Forget shortens the list.
    for (int i = Q4_MultiSelected ? Q4_MultiSelected->Count() - 1 : -1; i >= 0; --i)
        if (TQClass_GraphicElementar* listed = Q4_MultiSelected->Element(i); holds(listed))
            Q4_MultiSelected->Forget(listed);
}

// Each selected element receives the same two variables by reference, so the limits add up. If the
// first cuts ByX from 100 to 60 and the next allows only 40, all of them end with 40, and the
// selection can move as one block.
void TQClass_Graphic::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY) {
    ForAllElements(GraphicObjects(), [&](TQClass_GraphicElementar* AElement) {
        if (IsFlagSelected(AElement)) AElement->CheckByXByY(ActCorner, DrawNewPoly, ShiftPressed, World2, ByX, ByY);
    });
}

void TQClass_Graphic::CalcInvRgn(const TWO_System& ScreenWorld, QRegion* InvRgn) const {
    if (!InvRgn) return;
    const int margin = MarkerWide + 1;
    // The old and the new rectangle are added separately, so the place an object left is redrawn
    // as well as the place it reached, without the space between them. Empty rectangles add
    // nothing.
    for (const TRect& area : {Q4_UpdRectOld, Q4_UpdRectNew}) {
        if (area.IsEmpty()) continue;
        const int x1 = ScreenWorld.ConWX(area.Left);
        const int x2 = ScreenWorld.ConWX(area.Right);
        const int y1 = ScreenWorld.ConWY(area.Top);
        const int y2 = ScreenWorld.ConWY(area.Bottom);
        // The mapping may reverse an axis, hence the minimum and maximum. With device values 50
        // and 20 and a margin of 4, the area runs from 16 to 55; the margin leaves room for the
        // selection markers around the extent.
        const TRect device{std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin + 1,
                           std::max(y1, y2) + margin + 1};
        *InvRgn += ToQRect(device);
    }
}

bool TQClass_Graphic::UI_KeyboardMoveSelectedObjects(int X, int Y, QRegion* InvRgn) {
    // X and Y are cut down to what every selected element allows. If nothing is left of the move,
    // the method ends before it marks the document or stores a step.
    CheckByXByY(0, false, false, UIWorld2(), X, Y);
    if (X == 0 && Y == 0) return false;
    // Cleared before the move so that CalcInvRgn does not add areas of an earlier operation.
    Q4_UpdRectOld = TRect();
    Q4_UpdRectNew = TRect();
    IntMoveSelectedObjects(X, Y);
    if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvRgn);
    IsBadGraph = true;
    Q4_CoordChangedUnknown();
    StoreToBackStream(QString(), 1524, false);
    return true;
}

// ---- geometry ----

void TQClass_Graphic::IntMoveSelectedObjects(int ByX, int ByY) {
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        element->ResetMoveStatus();
        if (IsFlagSelected(element)) {
            element->MoveBy(ByX, ByY);
            element->CalcDrawCanvas();
        } else {
            // Children are moved singly only when their group is not selected; otherwise a
            // selected child would get its own move on top of the group's.
            for (TQClass_GraphicElementar* child : TopLevel(TQClass_GraphicObjects::GroupObjectsOf(element)))
                if (IsFlagSelected(child)) {
                    child->MoveBy(ByX, ByY);
                    child->CalcDrawCanvas();
                }
        }
        element->ResetMoveStatus();
    }
}

// Applies typed coordinates to one element and returns whether anything was changed. A line takes
// its two end points as absolute values; any other element takes a move and a size change, each as
// the difference from its present values. Unlike UI_KeyboardMoveSelectedObjects, it stores no step
// itself.
bool TQClass_Graphic::ChangeObjKoord(TWO_System* World, TQClass_GraphicElementar* TheObj,
                                     const TQL_ObjPKoord& ANewPosition, QRegion* InvRgn) {
    // the caller's record is usually the page's own, which SetPosPoint below refills from the element
    const TQL_ObjPKoord NewPosition = ANewPosition;
    TQClass_GraphicBasic* basic = TheObj ? TheObj->GetBasic() : nullptr;
    TQClass_GraphicPage* page = GraphicPage();
    if (!basic || !page) return false;
    Q4_UpdRectOld = TRect();
    Q4_UpdRectNew = TRect();
    TQClass_GraphicElementar* group = EnclosingGroup(TheObj);
    if (group) group->ResetMoveStatus();
    // Brings the page's record up to date, and the copy taken next stays fixed while the element
    // is changed below.
    TheObj->SetPosPoint(1, 0, 0, 0);
    const TQL_ObjPKoord current = page->ObjPosPoint;
    bool changed = false;
    if (KindOf(TheObj) == TQL_OType::QLOT_DrawLine) {
        AddRectToUpdOld(TheObj->ExtR);
        int x1 = NewPosition.ObjPointX1;
        int y1 = NewPosition.ObjPointY1;
        int x2 = NewPosition.ObjPointX2;
        int y2 = NewPosition.ObjPointY2;
        // A line inside a group may not leave the group's present extent; a line outside of groups
        // is taken as typed.
        if (group) {
            const TRect& edges = group->ExtR;
            x1 = ClampInto(x1, edges.Left, edges.Right);
            x2 = ClampInto(x2, edges.Left, edges.Right);
            y1 = ClampInto(y1, edges.Top, edges.Bottom);
            y2 = ClampInto(y2, edges.Top, edges.Bottom);
        }
        // the line's own rectangle rule normalises it (the start becomes the upper end) and recomputes its extent
        TheObj->SetElementRectangle(TRect{x1, y1, x2 - x1, y2 - y1});
        // The four values are a start and a signed size, not two corners: from (100, 200) to (400,
        // 150) gives {100, 200, 300, -50}.
        TheObj->ElementarCalcDraw();
        AddRectToUpdNew(TheObj->ExtR);
        changed = true;
    } else {
        int dX = NewPosition.ObjPointX1 - current.ObjPointX1;
        int dY = NewPosition.ObjPointY1 - current.ObjPointY1;
        if (dX != 0 || dY != 0) {
            // The element may shorten the move: typed 1500 against 1000 asks for 500, and if it
            // allows 300, MoveBy gets 300. The second test catches a move that was cut to nothing.
            TheObj->CheckByXByY(0, false, false, 1, dX, dY);
            if (dX != 0 || dY != 0) {
                TheObj->MoveBy(dX, dY);
                changed = true;
            }
        }
        // Compared with the values read before the move, because X2 and Y2 are sizes here: 200
        // typed over as 260 gives 60 whether or not the element moved.
        int dW = NewPosition.ObjPointX2 - current.ObjPointX2;
        int dH = NewPosition.ObjPointY2 - current.ObjPointY2;
        const int corner = LimitSizeChange(*TheObj, dW, dH);
        if (dW != 0 || dH != 0) {
            TheObj->CornerMove(nullptr, corner, false, dW, dH, 1);
            changed = true;
        }
    }
    if (!changed) return false;
    if (group) group->ResetMoveStatus();
    if (World) CalcInvRgn(*World, InvRgn);
    IsBadGraph = true;
    Q4_OneObjectKoordMessage();
    return true;
}

// Preview counterpart of ChangeObjKoord: it corrects the NewPoint values in the page's record to
// what the element would accept and leaves the element alone. The ObjPoint values must describe
// the element's present state, since the differences are taken from them.
void TQClass_Graphic::CorrectPosChanging(TQClass_GraphicElementar* TheObj) {
    TQClass_GraphicPage* page = GraphicPage();
    if (!TheObj || !page) return;
    TQL_ObjPKoord& point = page->ObjPosPoint;
    const TQL_OType kind = KindOf(TheObj);
    if (kind == TQL_OType::QLOT_DrawLine) {
        if (const TQClass_GraphicElementar* group = EnclosingGroup(TheObj)) {
            const TRect& edges = group->ExtR;
            point.NewPointX1 = ClampInto(point.NewPointX1, edges.Left, edges.Right);
            point.NewPointX2 = ClampInto(point.NewPointX2, edges.Left, edges.Right);
            point.NewPointY1 = ClampInto(point.NewPointY1, edges.Top, edges.Bottom);
            point.NewPointY2 = ClampInto(point.NewPointY2, edges.Top, edges.Bottom);
        }
        return;
    }
    int dX = point.NewPointX1 - point.ObjPointX1;
    int dY = point.NewPointY1 - point.ObjPointY1;
    if (dX != 0 || dY != 0) {
        TheObj->CheckByXByY(0, false, false, 1, dX, dY);
        // Written back from the limited difference: present 1000, typed 1500 and 300 allowed give
        // 1300.
        point.NewPointX1 = point.ObjPointX1 + dX;
        point.NewPointY1 = point.ObjPointY1 + dY;
    }
    int dW = point.NewPointX2 - point.ObjPointX2;
    int dH = point.NewPointY2 - point.ObjPointY2;
    LimitSizeChange(*TheObj, dW, dH);
    // the preview shows the size that the change will give
    if (kind == TQL_OType::QLOT_DrawCircle) {
        // LimitSizeChange has set dH to 0, so both sizes follow dW and the circle stays round.
        point.NewPointX2 = point.ObjPointX2 + dW;
        point.NewPointY2 = point.ObjPointY2 + dW;
    } else if (kind == TQL_OType::QLOT_DrawEllipse || kind == TQL_OType::QLOT_DrawSymbol) {
        // Undoes the halving in LimitSizeChange. A size of 200 typed over as 205 gives dW 2 and
        // shows 204, so the odd unit disappears already in the preview.
        point.NewPointX2 = point.ObjPointX2 + 2 * dW;
        point.NewPointY2 = point.ObjPointY2 + 2 * dH;
    } else {
        point.NewPointX2 = point.ObjPointX2 + dW;
        point.NewPointY2 = point.ObjPointY2 + dH;
    }
}

void TQClass_Graphic::SetNewLayerForSelectedObjects() {
    const TQClass_GraphicLayers* settings = GraphicLayers();
    const TQClass_Layers* layers = settings ? settings->Layers() : nullptr;
    if (!layers) return;
    const std::vector<TQClass_GraphicElementar*> elements = TopLevel(GraphicObjects());
    // ChangeLayer is called for each top-level element; no selection test is made here.
    for (TQClass_GraphicElementar* element : elements) element->ChangeLayer(layers->ChgLayer, true);
    // Unless all layers are enabled, the top-level flags are dropped after the layer change, and
    // the recount at the end then reports what is still selected.
    if (!LAYER_AllEnabled())
        for (TQClass_GraphicElementar* element : elements) element->SetSelectionFlag(false);
    IsBadGraph = true;
    StoreToBackStream(QString(), 1610, false);
    Q4_SelectionChangedSelectUnknown();
}

// An empty set of kinds stands for all kinds. Selected children of groups count too, and the
// result stays empty when nothing matches.
void TQClass_Graphic::GetExtRForSelectedTypes(const TQL_OTypes& ElTypes, TRect& AInvRect) {
    AInvRect = TRect();
    const bool allKinds = ElTypes.IsEmpty();
    ForAllElements(GraphicObjects(), [&](TQClass_GraphicElementar* AElement) {
        if (IsFlagSelected(AElement) && (allKinds || ElTypes.Contains(KindOf(AElement))))
            AInvRect = UnionRect(AInvRect, AElement->ExtR);
    });
}

// Selection plays no part here; children are tested by their own layer, whatever the layer of
// their group.
void TQClass_Graphic::GetExtRForLayerElements(int ALayer, TRect& AInvRect) {
    AInvRect = TRect();
    ForAllElements(GraphicObjects(), [&](TQClass_GraphicElementar* AElement) {
        if (const TQClass_GraphicBasic* basic = AElement->GetBasic(); basic && basic->Layer() == ALayer)
            AInvRect = UnionRect(AInvRect, AElement->ExtR);
    });
}

// Only top-level elements are looked at, here and in GetLastUnselectedObject, which walks the same
// order from the end. Null means that there are no elements or that all are selected.
TQClass_GraphicElementar* TQClass_Graphic::GetFirstUnselectedObject() const {
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (!IsFlagSelected(element)) return element;
    return nullptr;
}

TQClass_GraphicElementar* TQClass_Graphic::GetLastUnselectedObject() const {
    const std::vector<TQClass_GraphicElementar*> elements = TopLevel(GraphicObjects());
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (!IsFlagSelected(*it)) return *it;
    return nullptr;
}

int TQClass_Graphic::GetMaxExtend() {
    return std::max(GetPageSizeX(), GetPageSizeY());
}

// Scales the page so that its longer side becomes MaxExtend. A page of 2970 by 2100 with MaxExtend
// 1000 has the factor 2.97 and gives W 1000, H 707 and dpm 3367, that is 1000 / 0.297 rounded. All
// three results are 0 when the input cannot be scaled.
void TQClass_Graphic::GetMaxExtendSize(int MaxExtend, int& W, int& H, int& dpm) {
    W = H = dpm = 0;
    const int pageX = GetPageSizeX();
    const int pageY = GetPageSizeY();
    // no size asked for, or a page without size: nothing to divide by
    if (MaxExtend <= 0 || pageX <= 0 || pageY <= 0) return;
    const double factor = double(GetMaxExtend()) / MaxExtend;
    // The minimum keeps rounding from going past MaxExtend.
    W = int(std::min<qint64>(DelphiRound(pageX / factor), MaxExtend));
    H = int(std::min<qint64>(DelphiRound(pageY / factor), MaxExtend));
    dpm = int(DelphiRound(W / (pageX / 10000.0)));
}

void TQClass_Graphic::GetFullPageRect(TRect& ARect) {
    ARect = {0, 0, GetPageSizeX(), GetPageSizeY()};
}

TRect TQClass_Graphic::GetFittedGraphicRect(int Left, int Top, int Right, int Bottom) {
    const TWO_System world(0, GetPageSizeY(), GetPageSizeX(), 0, Left, Bottom, Right, Top, true, FitType::Center);
    return world.ViewPortRectangle();
}

// ---- groups and object frames ----

int TQClass_Graphic::Q4_CountSelectedGroupsByType(TQL_OType WhatType) const {
    int count = 0;
    for (const TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (IsFlagSelected(element) && KindOf(element) == WhatType) ++count;
    return count;
}

// Relies on Q4_CountSelected and the list being current, so it belongs after one of the selection
// reports. The count variable is only there because the call requires it.
bool TQClass_Graphic::CanCreateGroup() {
    int count = 0;
    return CanEdit() && Q4_CountSelected > 1 && Q4_MultiSelected->CanCreateGroup(count);
}

// Moves the selected top-level elements into a new group, which becomes the single selection.
// AInvRect returns their common extent, or an empty rectangle if no group was made.
void TQClass_Graphic::CreateGroup(TRect& AInvRect) {
    AInvRect = TRect();
    TQClass_GraphicObjects* elements = GraphicObjects();
    int count = 0;
    // a refused selection changes nothing, neither does a program without the group class
    if (!elements || !Q4_MultiSelected->CanCreateGroup(count) || !GetQuarvoClass(GroupClassNumber)) return;
    Q4_MultiSelected->GetExtRSumme(AInvRect);
    auto* group = dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(GroupClassNumber));
    TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(group);
    if (!children) {
        // The new object has no child collection, so it is removed again; up to here no element
        // has been moved.
        if (group) elements->FreeI(group);
        AInvRect = TRect();
        return;
    }
    group->SetElementPosition(AInvRect);
    if (TQClass_GraphicBasic* basic = group->GetBasic()) basic->SetLayer(LAYER_ActLayer());
    for (TQClass_GraphicElementar* element : TopLevel(elements)) {
        // The new group is already in the same collection and must not be moved into itself.
        // Membership is read from the list, not from the flags, which this loop clears as it goes.
        if (element == group || Q4_MultiSelected->SelectedObjects()->IndexOf(element) < 0) continue;
        children->MoveCollectionItemFrom(elements, element);
        element->SetSelectionFlag(false);
        // Children cannot be selected singly until DestroyGroup or
        // EnableDisableGroupElements(true) removes this style.
        element->AddStyle(TQClass_GraphicBasic::StyleNotSelectable);
    }
    children->SetSortIDsByOrder();
    elements->SetSortIDsByOrder();
    group->SetSelectionFlag(true);
    // Computed only now, when the children are inside the group.
    group->SetExtention();
    group->CalcWorldCoord();
    EndWithSingleSelection(*this, group, 1529);
}

bool TQClass_Graphic::CanDestroyGroup() {
    return CanEdit() && Q4_CountSelectedGroupsByType(TQL_OType::QLOT_GraphicGroup) > 0;
}

// Releases the children of each selected group to the top level and selects them, then frees the
// group. AInvRect returns the union of the extents of the dissolved groups.
void TQClass_Graphic::DestroyGroup(TRect& AInvRect) {
    AInvRect = TRect();
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements || Q4_CountSelectedGroupsByType(TQL_OType::QLOT_GraphicGroup) == 0) return;
    for (TQClass_GraphicElementar* group : TopLevel(elements)) {
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(group);
        // Object frames have children too, so the kind is tested as well; frames stay whole.
        if (!children || !IsFlagSelected(group) || KindOf(group) != TQL_OType::QLOT_GraphicGroup) continue;
        AInvRect = UnionRect(AInvRect, group->ExtR);
        for (TQClass_GraphicElementar* child : TopLevel(children)) {
            // The children have to leave before the group is freed, or they would go with it.
            elements->MoveCollectionItemFrom(children, child);
            child->RemoveStyle(TQClass_GraphicBasic::StyleNotSelectable);
            child->SetSelectionFlag(true);
        }
        elements->FreeElement(group);
    }
    elements->SetSortIDsByOrder();
    IsBadGraph = true;
    StoreToBackStream(QString(), 1530, false);
    Q4_SelectionChangedSelectUnknown();
}

bool TQClass_Graphic::CanJoinGroups() {
    int count = 0;
    return CanEdit() && Q4_CountSelected > 1 && Q4_MultiSelected->CanJoinGroups(count);
}

// Merges the selected groups and frames into one of them and frees the others. Selected elements
// of other kinds are left where they are.
void TQClass_Graphic::JoinGroups(TRect& AInvRect) {
    AInvRect = TRect();
    TQClass_GraphicObjects* elements = GraphicObjects();
    int count = 0;
    if (!elements || !Q4_MultiSelected->CanJoinGroups(count)) return;
    const TQL_OTypes frames{TQL_OType::QLOT_SObjectFrame, TQL_OType::QLOT_MObjectFrame};
    const TQL_OTypes joined{TQL_OType::QLOT_GraphicGroup, TQL_OType::QLOT_SObjectFrame, TQL_OType::QLOT_MObjectFrame};
    // A frame is preferred as the target, so joining a frame with plain groups keeps the frame; a
    // group is taken only if no frame is found.
    TQClass_GraphicElementar* target = elements->ELEMENTS_FindMostLeft(frames, true);
    if (!target) target = elements->ELEMENTS_FindMostLeft({TQL_OType::QLOT_GraphicGroup}, true);
    TQClass_GraphicObjects* targetChildren = TQClass_GraphicObjects::GroupObjectsOf(target);
    if (!targetChildren) return;
    auto* targetGroup = dynamic_cast<TQClass_GraphicGroup*>(target);
    // The target's extent is taken before and again after it is resized, so AInvRect covers both
    // states.
    AInvRect = target->ExtR;
    TRect extent;
    for (const TQClass_GraphicElementar* element : TopLevel(elements))
        if (IsFlagSelected(element) && joined.Contains(KindOf(element))) extent = UnionRect(extent, element->ExtR);
    target->SetElementPosition(extent);
    AInvRect = UnionRect(AInvRect, target->ExtR);
    for (TQClass_GraphicElementar* element : TopLevel(elements)) {
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(element);
        // The target is skipped, since otherwise it would be emptied into itself and then freed.
        if (element == target || !children || !IsFlagSelected(element) || !joined.Contains(KindOf(element))) continue;
        AInvRect = UnionRect(AInvRect, element->ExtR);
        for (TQClass_GraphicElementar* child : TopLevel(children)) {
            targetChildren->MoveCollectionItemFrom(children, child);
            if (targetGroup) targetGroup->SetUpNewElementar(child);
        }
        elements->FreeElement(element);
    }
    target->CalcDrawCanvas();
    targetChildren->SetSortIDsByOrder();
    elements->SetSortIDsByOrder();
    EndWithSingleSelection(*this, target, 1574);
}

// The two directions choose differently. Enabling works on the children of selected groups only;
// disabling also takes a selected child whose group is not selected. A step is stored even if no
// child was changed.
void TQClass_Graphic::EnableDisableGroupElements(bool EnableIt) {
    Q4_UpdRectNew = TRect();
    for (TQClass_GraphicElementar* group : TopLevel(GraphicObjects())) {
        const TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(group);
        if (!children || (EnableIt && !IsFlagSelected(group))) continue;
        const bool groupSelected = IsFlagSelected(group);
        for (TQClass_GraphicElementar* child : TopLevel(children)) {
            if (EnableIt) {
                if (child->CanSelect()) continue;
                child->RemoveStyle(TQClass_GraphicBasic::StyleNotSelectable);
            } else {
                if (!groupSelected && !IsFlagSelected(child)) continue;
                child->AddStyle(TQClass_GraphicBasic::StyleNotSelectable);
                // A child that can no longer be selected must not stay selected, so its flag goes
                // with the style.
                child->SetSelectionFlag(false);
            }
            AddRectToUpdNew(child->ExtR);
        }
    }
    IsBadGraph = true;
    StoreToBackStream(QString(), EnableIt ? 1532 : 1531, false);
    Q4_SelectionChangedSelectUnknown();
}

// Replaces a frame by a new one of the other frame kind, class 321 by 137 or the reverse, and
// hands over its children, settings and queries. Anything else, or an element that is not in the
// top-level collection, is left alone and AInvRect stays empty.
void TQClass_Graphic::ChangeFrame(TQClass_GraphicElementar* SourceFrame, TRect& AInvRect) {
    AInvRect = TRect();
    TQClass_GraphicObjects* elements = GraphicObjects();
    const TQL_OType kind = KindOf(SourceFrame);
    if (!elements || elements->IndexOf(SourceFrame) < 0) return;
    quint16 classNumber = 0;
    TQL_OType newKind = TQL_OType::QLOT_Null;
    if (kind == TQL_OType::QLOT_MObjectFrame) {
        classNumber = SObjectFrameClassNumber;
        newKind = TQL_OType::QLOT_SObjectFrame;
    } else if (kind == TQL_OType::QLOT_SObjectFrame) {
        classNumber = MObjectFrameClassNumber;
        newKind = TQL_OType::QLOT_MObjectFrame;
    } else {
        return;
    }
    if (!GetQuarvoClass(classNumber)) return;
    auto* frame = dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(classNumber));
    TQClass_GraphicObjects* frameChildren = TQClass_GraphicObjects::GroupObjectsOf(frame);
    TQClass_GraphicObjects* sourceChildren = TQClass_GraphicObjects::GroupObjectsOf(SourceFrame);
    if (!frameChildren || !sourceChildren || !frame->GetBasic() || !SourceFrame->GetBasic()) {
        // Checked before anything is taken from the source frame, so giving up only has to remove
        // the new one.
        if (frame) elements->FreeI(frame);
        return;
    }
    frame->GetBasic()->AssignClass(SourceFrame->GetBasic());
    // Set after the assignment, so that the source's kind cannot replace the new one.
    frame->GetBasic()->SetIdent(newKind);
    frameChildren->MoveCollectionItems(sourceChildren);
    auto* frameGroup = dynamic_cast<TQClass_GraphicGroup*>(frame);
    auto* sourceGroup = dynamic_cast<TQClass_GraphicGroup*>(SourceFrame);
    TQClass_QQSingleQueries* sourceQueries = sourceGroup ? sourceGroup->GetDATA_FrameQueries() : nullptr;
    TQClass_QQSingleQueries* frameQueries = frameGroup ? frameGroup->GetDATA_FrameQueries() : nullptr;
    if (sourceQueries && frameQueries) frameQueries->AssignClass(sourceQueries);
    // The new frame takes over the place of the old one in the sort order. This and the extent
    // must be read before the source is freed.
    frame->SortID = SourceFrame->SortID;
    AInvRect = SourceFrame->ExtR;
    elements->FreeElement(SourceFrame);
    // Refreshed only after the queries were assigned and the children moved, and before the extent
    // is computed.
    if (frameGroup) frameGroup->DATA_Refresh(false);
    frame->SetExtention();
    frame->CalcWorldCoord();
    EndWithSingleSelection(*this, frame, 4003);
}

// ---- the page ----

bool TQClass_Graphic::CanSetNewPage() {
    const TQClass_GraphicPage* page = GraphicPage();
    const TQClass_PageParams* params = page ? page->PageParams() : nullptr;
    if (!params) return false;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (!element->PageSizeCanChange(params->OldPageSizeX, params->OldPageSizeY, params->PageSizeX(),
                                        params->PageSizeY()))
            return false;
    return true;
}

// Adapts the elements from the old page size to the one now in the parameters. It does not ask
// CanSetNewPage and stores no step.
void TQClass_Graphic::SetNewPage() {
    TQClass_GraphicPage* page = GraphicPage();
    TQClass_PageParams* params = page ? page->PageParams() : nullptr;
    if (!params) return;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        element->PageSizeChanged(params->OldPageSizeX, params->OldPageSizeY, params->PageSizeX(), params->PageSizeY());
    // the portal image keeps its size along the longer page side
    if (TQClass_GraphicExtConfig* config = GraphicExtConfig())
        if (TQClass_QLGraphicPortalConfig* portal = config->QLGraphicPortalConfig(); portal && portal->WebConfig())
            portal->WebConfig()->PageSizeChanged(params->OldPageSizeX, params->OldPageSizeY, params->PageSizeX(),
                                                 params->PageSizeY());
    // The old size is brought level only after all parts were adapted, since they need both; a
    // repeated call then passes equal sizes.
    params->OldPageSizeX = params->PageSizeX();
    params->OldPageSizeY = params->PageSizeY();
    CalcAllDraw();
    IsBadGraph = true;
    Q4_CoordChangedUnknown();
}

void TQClass_Graphic::SetNewPage(int NewPageSizeX, int NewPageSizeY) {
    TQClass_GraphicPage* page = GraphicPage();
    TQClass_PageParams* params = page ? page->PageParams() : nullptr;
    if (!params) return;
    // The present size is saved before SetPageSize replaces it, because the other overload works
    // from the pair.
    params->OldPageSizeX = params->PageSizeX();
    params->OldPageSizeY = params->PageSizeY();
    params->SetPageSize(NewPageSizeX, NewPageSizeY);
    SetNewPage();
}

int TQClass_Graphic::GetActiveGraphPage() {
    const TQClass_GraphicPage* page = GraphicPage();
    return page ? page->PageInformation.CurrentPage : 1;
}

void TQClass_Graphic::SetActiveGraphPage(int Value) {
    TQClass_GraphicPage* page = GraphicPage();
    if (!page) return;
    ForAllElements(GraphicObjects(), [](TQClass_GraphicElementar* AElement) { AElement->ClearScreenBuffer(); });
    // Pages count from 1, and a number out of range goes to the first page, not the nearest: with
    // 5 pages, both 0 and 6 give 1.
    if (Value < 1 || Value > page->PageInformation.PageCount) Value = 1;
    if (FLinkMapItems) FLinkMapItems->PageNumber = Value;
    page->PageInformation.CurrentPage = Value;
}

// The element with the most pages decides: counts of 1, 3 and 2 give 3, and a document without
// elements has 1 page. A current page of 5 then becomes 3, the last one, unlike in
// SetActiveGraphPage.
void TQClass_Graphic::SetGRLPagesC() {
    TQClass_GraphicPage* page = GraphicPage();
    if (!page) return;
    int pageCount = 1;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        pageCount = std::max(pageCount, element->CALC_GetPageCount());
    page->PageInformation.PageCount = pageCount;
    if (page->PageInformation.CurrentPage > pageCount) page->PageInformation.CurrentPage = pageCount;
    // An inserted picture posts no message about page buttons, though its page count is still
    // updated.
    if (!IsInsertedPicture()) PostMessage(MsgWinHandle, GraphicMessage(), MsgPageButtons, 0);
}

} // namespace quarvo
