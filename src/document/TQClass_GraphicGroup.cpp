/*
 * Implements a group element of a graphic document: it owns a list of child elements, passes
 * layout, drawing, selection and data operations on to them, and for object frames keeps
 * depth-related children on a common vertical scale. CalcDraw is the centre of the layout: in a
 * frame it picks the deepest child as master, stretches the full-height children, calculates the
 * master and the independent children, and then the children that follow the master. Later changes
 * come back through FrameCALC_ChildUpdated, which realigns the siblings and grows the group; the
 * flags FInParentUpdate and FInOwnCalc keep these two paths from setting each other off again. The
 * data part connects the group to a database, a project or a portal request and sets parameters on
 * its frame queries. The scale parameters from INFO_GetScaleParams are shared by master choice,
 * depth range, scale fields and macro values, and a group without them leaves those steps out.
 */
#include "document/TQClass_GraphicGroup.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoFrameKeys.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "database/object/TQClass_Database.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "primitives/QuarvoGrfExport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TQ_RenderCanvas.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "config/TQClass_ProjectParams.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoImages.h"

#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GraphicGroup)

namespace {

// All three colour channels are equal, so this light grey does not depend on the channel order of
// TColor.
constexpr TColor CornerMarkColor = 0x00C0C0C0;
constexpr int CornerMarkPixels = 5;
// Counted in device pixels: SelectionOutline adds it after the conversion from world coordinates,
// so the gap does not grow with the zoom.
constexpr int OutlineCornerGap = 10;
constexpr int MinimumGroupSize = 100;
constexpr int ChildHandleHalfSize = 2;

// A null element and an element without basic data both yield QLOT_Null, so callers can compare
// kinds without checking either first.
TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic ? basic->GetIdent() : TQL_OType::QLOT_Null;
}

// Null is in no set, even one that contains QLOT_Null.
bool IsOfKind(const TQClass_GraphicElementar* AElement, const TQL_OTypes& AKinds) {
    return AElement && AKinds.Contains(KindOf(AElement));
}

// A non-empty intersection; rectangles that only touch do not meet.
bool Intersects(const TRect& A, const TRect& B) {
    // The strict comparison excludes shared edges: for the horizontal ranges 0 to 10 and 10 to 20,
    // the larger left is 10 and the smaller right is 10, and 10 < 10 fails. An empty rectangle
    // fails in the same way.
    return std::max(A.Left, B.Left) < std::min(A.Right, B.Right) &&
           std::max(A.Top, B.Top) < std::min(A.Bottom, B.Bottom);
}

// Runs the body with the flag set and clears it afterwards, also when the body raises.
template <class F>
void WithFlag(bool& AFlag, F&& ABody) {
    // The flag ends as false whatever it was before the call. FInOwnCalc needs its earlier value
    // back and is therefore handled by a scope guard in CalcDraw instead.
    AFlag = true;
    try {
        ABody();
    } catch (...) {
        AFlag = false;
        throw;
    }
    AFlag = false;
}

// The text inside the last pair of square brackets; the whole text without one.
QString InLastBrackets(const QString& AText) {
    // The search for the opening bracket runs backwards from the last closing one. "Data [x] [->
    // Layers]" gives "-> Layers"; "a]b" has no opening bracket before the closing one and comes
    // back whole.
    const int close = AText.lastIndexOf(u']');
    const int open = close < 0 ? -1 : AText.lastIndexOf(u'[', close);
    return open < 0 ? AText : AText.mid(open + 1, close - open - 1);
}

} // namespace

// Creates the list on first use through the CreateMesDataList hook. Without that hook the result
// is null, which callers have to expect.
TQClass_MesdataInvidList* TQClass_GraphicGroup::FrameMesData() {
    if (!FMesData && CreateMesDataList) FMesData = CreateMesDataList();
    return FMesData.get();
}

// Asking for the list here creates it if needed. The loader is only initialised when the list, its
// loader, the database and the measurement description are all there; otherwise the call does
// nothing.
void TQClass_GraphicGroup::DATA_PrepareMesData() {
    TQClass_MesdataInvidList* list = FrameMesData();
    IQuarvoMesDataLoader* loader = list && MesDataLoaderOf ? MesDataLoaderOf(list) : nullptr;
    const TQClass_Database* database = GetDATA_Database();
    if (!loader || !database || !database->MeasurementDescription()) return;
    loader->InitalizeMeasurementDescription(*database->MeasurementDescription(), INFO_UnitSystem());
}

// Looks at FMesData directly and not through FrameMesData, so that unloading does not create a
// list just to empty it.
void TQClass_GraphicGroup::DATA_UnloadMesData() {
    if (FMesData && MesDataLoaderOf)
        if (IQuarvoMesDataLoader* loader = MesDataLoaderOf(FMesData.get())) loader->UnloadData();
}

// LinkSorter holds plain pointers to children that the group's list keeps, so its entries are
// dropped before the list goes.
TQClass_GraphicGroup::~TQClass_GraphicGroup() {
    LinkSorter.clear();
}

// ---- kind sets ----

TQL_OTypes TQClass_GraphicGroup::StretchedKinds() {
    using enum TQL_OType;
    // These children take their top and height from the group in StretchElements.
    // EDIT_FrameExplose and CornerMove therefore leave them out when they compare the group with
    // its content; otherwise the group's height would be measured against itself.
    return {QLOT_DrawDepthScale, QLOT_DrawGWater, QLOT_DrawSymbolLog};
}

TQL_OTypes TQClass_GraphicGroup::MasterFollowingKinds() {
    using enum TQL_OType;
    // The kinds that UpdateChildsByMaster calculates again once the master is settled. A kind
    // missing here is not recalculated when the master changes.
    return {QLOT_DrawLog,          QLOT_DrawWell,       QLOT_DrawDepthScale,  QLOT_DrawGWater,
            QLOT_DrawSamples,      QLOT_DrawVarText,    QLOT_DrawDataSequence, QLOT_DrawSymbolLog,
            QLOT_DrawVarPicture,   QLOT_DrawReport};
}

TQL_OTypes TQClass_GraphicGroup::BaseOffsetKinds() {
    using enum TQL_OType;
    // Only the base offsets of these kinds go into FMaxYBaseOffset.
    return {QLOT_DrawLog, QLOT_DrawWell};
}

TQL_OTypes TQClass_GraphicGroup::PictureKinds() {
    using enum TQL_OType;
    // The sum is a union of both sets; CALC_CreateAllPictures rebuilds the pictures of these
    // children.
    return DepthRelatedKinds() + TQL_OTypes{QLOT_DrawGWater, QLOT_DrawSymbolLog, QLOT_DrawReport};
}

TQL_OTypes TQClass_GraphicGroup::FrameKinds() {
    using enum TQL_OType;
    // Master choice, stretching and the ordered calculation in CalcDraw depend on the group's
    // ident being one of these. The ident set in AfterInitProperties is not among them, so a plain
    // group calculates its children in list order.
    return {QLOT_SObjectFrame, QLOT_MObjectFrame};
}

// ---- declaration ----

void TQClass_GraphicGroup::InitProperties() {
    inherited::InitProperties();
    // The property indexes are a contract: GroupObjects fetches the child list by index 2, so a
    // change here has to be made there too.
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_GraphicObjects::Class(), 2, 2);
}

void TQClass_GraphicGroup::InitRuntime() {
    inherited::InitRuntime();
    FInParentUpdate = false;
    FMaxYBaseOffset = 0;
    // The runtime helpers receive this group as their owner. CALC_GetFlexPages and
    // CALC_GetQuarvoObjectGraphics hand out plain pointers to them, which stay owned here.
    FLegendItems = CreateRuntime<TQClass_LegendItems>(this);
    FFlexPages = std::make_unique<TQClass_FlexPages>();
    FQuarvoObjectGraphics = CreateRuntime<TQClass_QuarvoObjectGraphics>(this);
    FQuarvoObjectsCache = CreateRuntime<TQClass_QuarvoObjectsCache>(this);
}

void TQClass_GraphicGroup::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The ident lives in the basic data, so it can only be written once the properties exist.
    // KindOf reads it back for every decision by kind.
    GetBasic()->SetIdent(TQL_OType::QLOT_GraphicGroup);
}

QString TQClass_GraphicGroup::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    // A name given to the element wins; text 1063 is the fallback, and GetObjName returns that
    // text regardless of the name.
    return name.isEmpty() ? GetText(1063) : name;
}

QString TQClass_GraphicGroup::GetObjName() const {
    return GetText(1063);
}

TQ_QuarvoClass TQClass_GraphicGroup::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The group's own class is returned only when the group itself is the reference; for other
    // references the class is looked up by its key.
    if (ReferenzType == this) return TQClass_GraphicGroup::Class();
    return FindFrameKeyClass(QStringLiteral("TQHint_DblClickSelect"));
}

TQ_Quarvo* TQClass_GraphicGroup::TreeViewUI_DefaultClass() const {
    return GroupObjects();
}

void TQClass_GraphicGroup::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Resetting the structure clears whatever the caller had in it, so the group offers no
    // clipboard details of its own.
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_QuarvoClass TQClass_GraphicGroup::GetPositionFrameClass() const {
    return TQFrame_SimpeGroupPos::Class();
}

TQClass_GraphicObjects* TQClass_GraphicGroup::GroupObjects() const {
    return GetObjectAs<TQClass_GraphicObjects>(2);
}

// Returns a snapshot in list order without null entries; a missing list gives an empty vector. A
// loop over it is not disturbed by insertions or removals in the list, but a child freed meanwhile
// leaves a dangling pointer in the snapshot.
std::vector<TQClass_GraphicElementar*> TQClass_GraphicGroup::Children() const {
    std::vector<TQClass_GraphicElementar*> result;
    if (const TQClass_GraphicObjects* list = GroupObjects())
        for (int i = 0; i < list->Count(); ++i)
            if (TQClass_GraphicElementar* child = list->ElementAt(i)) result.push_back(child);
    return result;
}

bool TQClass_GraphicGroup::IsObjectFrame() const {
    return FrameKinds().Contains(KindOf(this));
}

// ---- master element ----

TQClass_GraphicElementar* TQClass_GraphicGroup::CALC_GetFrameMaster() {
    // Reads the mark that CALC_SetFrameMaster left and chooses nothing itself. The result is null
    // until a depth-related child has been marked.
    for (TQClass_GraphicElementar* child : Children())
        if (IsOfKind(child, DepthRelatedKinds()) && child->IsMaster) return child;
    return nullptr;
}

// Gives the master mark to the depth-related child with the greatest depth and stores that depth
// in the scale parameters. For depths 5, 12 and 12 the first 12 wins, because only a strictly
// greater depth replaces the winner. If no depth exceeds 0, no child is marked, MaxFrameDepth is 0
// and the result is null. Without scale parameters nothing is touched.
TQClass_GraphicElementar* TQClass_GraphicGroup::CALC_SetFrameMaster() {
    if (!INFO_GetScaleParams()) return nullptr;
    // Has to be read before the marks are cleared below, since the comparison with the winner at
    // the end needs the old master.
    TQClass_GraphicElementar* previous = CALC_GetFrameMaster();
    const std::vector<TQClass_GraphicElementar*> children = Children();
    for (TQClass_GraphicElementar* child : children)
        if (IsOfKind(child, DepthRelatedKinds())) child->IsMaster = false;
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    scale->MaxFrameDepth = 0;
    TQClass_GraphicElementar* winner = nullptr;
    for (TQClass_GraphicElementar* child : children) {
        if (!IsOfKind(child, DepthRelatedKinds())) continue;
        const double depth = child->GetMaxTiefe();
        if (depth > scale->MaxFrameDepth) {
            scale->MaxFrameDepth = depth;
            winner = child;
        }
    }
    if (!winner) return nullptr;
    winner->IsMaster = true;
    // CalcOK is withdrawn from all depth-related children only when the master really changes;
    // choosing the same child again leaves their state alone.
    if (winner != previous)
        for (TQClass_GraphicElementar* child : children)
            if (IsOfKind(child, DepthRelatedKinds())) child->CalcOK = false;
    return winner;
}

void TQClass_GraphicGroup::CALC_MaxYBaseOffset() {
    // Starting at 0 means that negative base positions do not count and that a group without such
    // children gets offset 0. CALC_GetDepthRange adds the result when the null base is moved.
    int largest = 0;
    for (TQClass_GraphicElementar* child : Children())
        if (IsOfKind(child, BaseOffsetKinds())) largest = std::max(largest, int(child->GetBasic()->BasePY()));
    FMaxYBaseOffset = largest;
}

// ---- calculation ----

void TQClass_GraphicGroup::CalcChild(TQClass_GraphicElementar* AChild, TQuarvoDC* CalcDC) {
    // Outside the first calculation an exception goes on to the caller. During it the error is
    // recorded with the graphic instead, so one failing child does not keep its siblings from
    // being calculated. Only exceptions derived from std::exception are caught.
    if (!InPrimaryCalc()) {
        AChild->CalcDraw(CalcDC);
        return;
    }
    try {
        AChild->CalcDraw(CalcDC);
    } catch (const std::exception& E) {
        INFO_AddGraphicException(E);
    }
}

// A plain group just calculates its children. A frame first settles the master and the stretched
// heights, because the children are calculated against them; without a master it then falls back
// to the plain pass.
void TQClass_GraphicGroup::CalcDraw(TQuarvoDC* CalcDC) {
    inherited::CalcDraw(CalcDC);
    const std::vector<TQClass_GraphicElementar*> children = Children();
    if (!IsObjectFrame()) {
        for (TQClass_GraphicElementar* child : children) CalcChild(child, CalcDC);
    } else {
        TQClass_GraphicElementar* master = CALC_SetFrameMaster();
        StretchElements();
        if (!master) {
            for (TQClass_GraphicElementar* child : children) CalcChild(child, CalcDC);
        } else {
            SetExtention();
            AddRectToUpdNew(ScreenRefreshRectangle);
            // The children that follow the master are calculated once, after the master and the others: the
            // master's notice does not calculate them in between, nor does the pass over the others (outside the
            // first calculation, whose failures the pass collects).
            const bool primary = InPrimaryCalc();
            // The earlier value is kept and restored, so a nested calculation of the same group
            // does not switch the flag off for the outer one. While it is set, ParentUpdate does
            // not recalculate the followers on a master notice.
            const bool wasInOwnCalc = std::exchange(FInOwnCalc, true);
            const auto restore = qScopeGuard([&] { FInOwnCalc = wasInOwnCalc; });
            // Depth-related children other than the master are left out of this pass in either
            // mode; UpdateChildsByMaster reaches those whose kind is in MasterFollowingKinds.
            for (TQClass_GraphicElementar* child : children)
                if (child == master ||
                    (!IsOfKind(child, DepthRelatedKinds()) && (primary || !IsOfKind(child, MasterFollowingKinds()))))
                    CalcChild(child, CalcDC);
            // Still runs under the guard, so notices sent by the followers do not start another
            // round of followers.
            UpdateChildsByMaster(CalcDC, master);
            // Comes after the followers, as their calculation may change the base positions that
            // this maximum is taken from.
            CALC_MaxYBaseOffset();
        }
    }
    // The last step in both branches, because world coordinates are derived from the final
    // positions; the call also covers the children.
    CalcWorldCoord();
}

// Recalculates the followers except MasterEl itself. With a null master no child is excluded and
// all followers are calculated. The rectangle each child had before goes into the update region
// first, so the area it leaves is repainted too. Errors are not caught here, unlike in CalcChild.
void TQClass_GraphicGroup::UpdateChildsByMaster(TQuarvoDC* ACalcDC, TQClass_GraphicElementar* MasterEl) {
    for (TQClass_GraphicElementar* child : Children()) {
        if (child == MasterEl || !IsOfKind(child, MasterFollowingKinds())) continue;
        AddRectToUpdNew(child->ScreenRefreshRectangle);
        child->CalcDraw(ACalcDC);
    }
}

// Gives the stretched children the group's top and height and renews their extent and world
// coordinates without a full CalcDraw. It has to run again whenever the group's vertical size may
// have changed, which is why ParentUpdate calls it after growing the group.
void TQClass_GraphicGroup::StretchElements() {
    const TQClass_GraphicBasic* own = GetBasic();
    for (TQClass_GraphicElementar* child : Children()) {
        if (!IsOfKind(child, StretchedKinds())) continue;
        // Taken before the move: afterwards the rectangle would no longer describe the area to be
        // cleared.
        AddRectToUpdNew(child->ScreenRefreshRectangle);
        child->GetBasic()->SetYPos(own->YPos());
        child->GetBasic()->SetYWide(own->YWide());
        child->SetExtention();
        child->CalcWorldCoord();
    }
}

// ---- child notices ----

void TQClass_GraphicGroup::FrameCALC_ChildUpdated(TQClass_GraphicElementar* AChild, TQL_PUType AUpdateType) {
    // ParentUpdate and MoveBy shift children themselves, and the notices this causes end here.
    // Without the check one moved child would shift its siblings, and their notices would shift it
    // in turn.
    if (FInParentUpdate) return;
    ParentUpdate(AChild, AUpdateType);
    CALC_MaxYBaseOffset();
}

// Reacts to a changed or deleted child. For a change, the depth-related siblings are brought onto
// the child's base line and the group grows around them; for a deletion, or without a child, the
// master is chosen again. Both ways end with stretching and the minimum size. During the first
// calculation it does nothing.
void TQClass_GraphicGroup::ParentUpdate(TQClass_GraphicElementar* AChild, TQL_PUType AUpdateType) {
    if (InPrimaryCalc()) return;
    WithFlag(FInParentUpdate, [&] {
        TQuarvoDC context(GetRenderCanvas(this));
        if (AUpdateType != TQL_PUType::QLPU_Delete && AChild) {
            // Only a depth-related child pulls others along, and only siblings that are
            // depth-related too; other children keep their position.
            if (IsOfKind(AChild, DepthRelatedKinds())) {
                const TQClass_GraphicBasic* moved = AChild->GetBasic();
                for (TQClass_GraphicElementar* child : Children()) {
                    if (child == AChild || !IsOfKind(child, DepthRelatedKinds())) continue;
                    TQClass_GraphicBasic* basic = child->GetBasic();
                    AddRectToUpdNew(child->ScreenRefreshRectangle);
                    // Puts both base lines at the same height. With the moved child at 100 and its
                    // base 30 below, the line is at 130; a sibling whose base offset is 10 gets
                    // position 120, and 120 + 10 is 130 again.
                    basic->SetYPos(moved->YPos() + moved->BasePY() - basic->BasePY());
                    child->SetExtention();
                    // The second rectangle, after the new extent, covers the area the sibling now
                    // occupies; the one above covers the area it left.
                    AddRectToUpdNew(child->ScreenRefreshRectangle);
                    // Stays set until ResetMoveStatus clears it for all children.
                    child->WasVertMoved = true;
                    child->CalcWorldCoord();
                }
            }
            // in the group's own calculation the followers come after the master's notice
            if (AUpdateType == TQL_PUType::QLPU_Master && !FInOwnCalc) UpdateChildsByMaster(&context, AChild);
            // The aligned siblings may now stick out of the group, so it grows around them, here
            // without extra margin.
            EDIT_FrameExplose(0);
        } else {
            // The old master must be fetched before CALC_SetFrameMaster, which rewrites the marks
            // it is read from.
            TQClass_GraphicElementar* oldMaster = CALC_GetFrameMaster();
            TQClass_GraphicElementar* newMaster = CALC_SetFrameMaster();
            if (oldMaster != newMaster) {
                // A new master is calculated before its followers. If the master stays the same,
                // nothing is recalculated; if there was none before and is none now, the followers
                // are calculated without one.
                if (newMaster) newMaster->CalcDraw(&context);
                UpdateChildsByMaster(&context, newMaster);
            } else if (!oldMaster) {
                UpdateChildsByMaster(&context, nullptr);
            }
        }
        // The growth above may have changed the group's height, so the stretched children are
        // adapted before the minimum limits are checked.
        StretchElements();
        if (CalcMinLimits()) AddRectToUpdNew(ScreenRefreshRectangle);
    });
}

// ---- size ----

bool TQClass_GraphicGroup::EDIT_FrameExplose(int AValue) {
    TQClass_GraphicBasic* own = GetBasic();
    bool changed = false;
    // A copy, because the member is read again for the grown group and the old area has to be
    // repainted as well.
    const TRect before = ScreenRefreshRectangle;
    for (TQClass_GraphicElementar* child : Children()) {
        const TRect& r = child->ExtR;
        if (r.Left < own->XPos()) {
            // The width is adjusted before the position, since the sum needs the old position. A
            // group at 100 with width 200 and a child starting at 80 gets width 220 and then
            // position 80, so its right edge stays at 300.
            own->SetXWide(own->XWide() + own->XPos() - r.Left);
            own->SetXPos(r.Left);
            changed = true;
        }
        if (own->XPos() + own->XWide() < r.Right + AValue) {
            own->SetXWide(r.Right + AValue - own->XPos());
            changed = true;
        }
        // Stretched children count for the horizontal size only; their height is the group's own.
        if (IsOfKind(child, StretchedKinds())) continue;
        if (r.Top < own->YPos()) {
            own->SetYWide(own->YWide() + own->YPos() - r.Top);
            own->SetYPos(r.Top);
            changed = true;
        }
        if (own->YPos() + own->YWide() < r.Bottom + AValue) {
            own->SetYWide(r.Bottom + AValue - own->YPos());
            changed = true;
        }
    }
    if (changed) {
        AddRectToUpdNew(before);
        SetExtention();
        AddRectToUpdNew(ScreenRefreshRectangle);
    }
    // Runs even if nothing grew, because the children may have been moved by the caller.
    CalcWorldCoord();
    return changed;
}

// Sets the group's minimum to the largest minimum among its children, never below
// MinimumGroupSize, and widens the group where a child could not have its minimum at its present
// position. The result is true only if the size itself changed, not the minimum alone.
bool TQClass_GraphicGroup::CalcMinLimits() {
    TQClass_GraphicBasic* own = GetBasic();
    own->SetMinXWide(MinimumGroupSize);
    own->SetMinYWide(MinimumGroupSize);
    bool changed = false;
    for (TQClass_GraphicElementar* child : Children()) {
        int w = 0;
        int h = 0;
        child->GetMinXY(w, h);
        if (w > own->MinXWide()) own->SetMinXWide(w);
        if (h > own->MinYWide()) own->SetMinYWide(h);
        const TQClass_GraphicBasic* basic = child->GetBasic();
        // The child's offset counts here but not in the minimum. For a group at 0 with width 150
        // and a child at 90 with minimum 80, the right edge must reach 170 and the width becomes
        // 170, while the minimum stays at 100.
        if (own->XPos() + own->XWide() < basic->XPos() + w) {
            own->SetXWide(basic->XPos() + w - own->XPos());
            changed = true;
        }
        if (own->YPos() + own->YWide() < basic->YPos() + h) {
            own->SetYWide(basic->YPos() + h - own->YPos());
            changed = true;
        }
    }
    if (changed) SetExtention();
    return changed;
}

void TQClass_GraphicGroup::CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY,
                                      int World2) {
    // Registered before the corner moves, while the rectangle still shows the old outline.
    AddRectToUpdOld(ScreenRefreshRectangle);
    IntDoCornerMove(ActCorner, ByX, ByY, World2);
    const TQClass_GraphicBasic* own = GetBasic();
    const TRect r{own->XPos(), own->YPos(), own->XPos() + own->XWide(), own->YPos() + own->YWide()};
    const std::vector<TQClass_GraphicElementar*> children = Children();
    // With Ctrl the children are scaled in any case. Without it they keep their size as long as
    // they fit, and are scaled only when the new group rectangle would cut into the area they
    // occupy.
    bool scale = CtrlPressed;
    if (!scale) {
        bool any = false;
        TRect u{0, 0, 0, 0};
        for (TQClass_GraphicElementar* child : children) {
            if (IsOfKind(child, StretchedKinds())) continue;
            const TRect& e = child->ExtR;
            if (!any) {
                // The first extent replaces the zero rectangle. Merging with the zeros instead
                // would stretch the union to the origin and make the content look too large.
                u = e;
                any = true;
                continue;
            }
            u = {std::min(u.Left, e.Left), std::min(u.Top, e.Top), std::max(u.Right, e.Right),
                 std::max(u.Bottom, e.Bottom)};
        }
        // One side sticking out is enough: with the group's right edge at 300 and the content
        // ending at 320, all children are scaled.
        scale = u.Left < r.Left || u.Top < r.Top || r.Right < u.Right || r.Bottom < u.Bottom;
    }
    if (scale)
        for (TQClass_GraphicElementar* child : children) child->ScaleToNewGroupSize(r);
    CalcWorldCoord();
    // A full calculation follows because both the group's size and possibly those of its children
    // are new.
    CalcDraw(CalcDC);
}

// ---- drawing ----

bool TQClass_GraphicGroup::CheckDraw(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                     TQL_DrawOptions DrawOpt) {
    const TQL_DrawOptions options = DrawOpt;
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return false;
    const bool visible = ElementInVisibleLayer();
    // An OnlyLayer of -1 means no restriction to one layer. The group must also lie on the active
    // layer unless all layers are enabled.
    if (options.DrawGroup && visible && (options.OnlyLayer == -1 || options.OnlyLayer == basic->Layer()) &&
        (options.ActLayer == basic->Layer() || AllLayerEnabled()) && Intersects(ExtR, options.ClipRect))
        DrawToDevice(DrawDC, ParentClass, World, options);
    // A group without data leaves out its children unless empty frames are wanted; its own marks
    // have been drawn by then.
    if (!options.DrawEmptyFrames && !DATA_HasData()) return visible;
    // If an export block is returned, it takes the place of the parent for the children; otherwise
    // they keep the group's parent.
    TQ_Quarvo* block = CheckExportBlock(ParentClass, QString());
    DrawChildren(DrawDC, block ? block : ParentClass, World, options);
    return visible;
}

void TQClass_GraphicGroup::DrawChildren(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                        const TQL_DrawOptions& DrawOpt) {
    for (TQClass_GraphicElementar* child : Children()) child->CheckDraw(DrawDC, ParentClass, World, DrawOpt);
}

// Draws two short lines at each corner of the extent, pointing inwards, rather than a full frame.
// The pen of the device context is put back on every way out after it was selected.
void TQClass_GraphicGroup::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo*, TWO_System* World, TQL_DrawOptions) {
    if (!DrawDC || !World || !DrawDC->Painter()) return;
    QPen pen(TColorToQColor(CornerMarkColor));
    // In Qt a width of 0 is a cosmetic pen, one pixel wide under any scaling.
    pen.setWidth(0);
    const QPen previous = DrawDC->SelectPen(pen);
    try {
        // The mark length is converted from pixels to world units because it is added to world
        // coordinates, so the marks look equally long at every zoom. If one pixel stands for 4
        // units, the length is 20.
        const int l = int(std::nearbyint(World->ConToW(CornerMarkPixels)));
        const TRect& r = ExtR;
        auto line = [&](int X1, int Y1, int X2, int Y2) {
            DrawDC->MoveTo(World->ConWX(X1), World->ConWY(Y1));
            DrawDC->LineTo(World->ConWX(X2), World->ConWY(Y2));
        };
        line(r.Left, r.Top, r.Left + l, r.Top);
        line(r.Left, r.Top, r.Left, r.Top + l);
        line(r.Right, r.Top, r.Right - l, r.Top);
        line(r.Right, r.Top, r.Right, r.Top + l);
        line(r.Left, r.Bottom, r.Left + l, r.Bottom);
        line(r.Left, r.Bottom, r.Left, r.Bottom - l);
        line(r.Right, r.Bottom, r.Right - l, r.Bottom);
        line(r.Right, r.Bottom, r.Right, r.Bottom - l);
    } catch (...) {
        DrawDC->SelectPen(previous);
        throw;
    }
    // The pen goes back before the icon is drawn, which uses the painter directly.
    DrawDC->SelectPen(previous);
    if (ShowFrameIcons) DrawIcon(DrawDC, World, ExtR.Left, ExtR.Top, QPainter::RasterOp_SourceAndDestination);
}

void TQClass_GraphicGroup::DrawIcon(TQuarvoDC* DrawDC, TWO_System* World, double IconPosWX, double IconPosWY,
                                    QPainter::CompositionMode Rop) {
    if (!DrawDC || !World || !DrawDC->Painter()) return;
    // On section object and site plan layers the icon is left out, whatever the caller asked for.
    if (ElementInSectionObjectLayer() || ElementInSitePlanLayer()) return;
    const int index = GetIconImageIndex();
    // Covers elements without an icon, images not yet loaded and an index beyond the image list;
    // in these cases nothing is drawn.
    if (index < 0 || !GLOBAL_Images || index >= GLOBAL_Images->VIL_PropertyImages_Classic.size()) return;
    const QPixmap icon = GLOBAL_Images->VIL_PropertyImages_Classic.at(index).pixmap(16, 16);
    QPainter* painter = DrawDC->Painter();
    // The painter belongs to the device context and is used further by the caller, so its
    // composition mode is noted and restored.
    const QPainter::CompositionMode mode = painter->compositionMode();
    // the icons carry an alpha channel: their transparent background keeps what lies below, as a masked copy
    // (SRCAND on a white background) does
    painter->setCompositionMode(Rop == QPainter::RasterOp_SourceAndDestination ? QPainter::CompositionMode_SourceOver
                                                                                 : Rop);
    // The offset of 2 is added after the conversion and is therefore in device pixels, which keeps
    // the icon just inside the corner at any zoom.
    painter->drawPixmap(World->ConWX(IconPosWX) + 2, World->ConWY(IconPosWY) + 2, icon);
    painter->setCompositionMode(mode);
}

void TQClass_GraphicGroup::SelectionOutline(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide,
                                            const TPoint& PositionPoint, const TPoint (&AnchorPoints)[4]) {
    inherited::SelectionOutline(DrawDC, World, SelRWide, PositionPoint, AnchorPoints);
    if (!DrawDC || !World) return;
    const int left = World->ConWX(ExtR.Left);
    const int top = World->ConWY(ExtR.Top);
    const int right = World->ConWX(ExtR.Right);
    const int bottom = World->ConWY(ExtR.Bottom);
    // Each edge stops short of the corners and leaves them free. With left at 100 and right at
    // 300, the top line runs from 110 to 290.
    DrawDC->MoveTo(left + OutlineCornerGap, top);
    DrawDC->LineTo(right - OutlineCornerGap, top);
    DrawDC->MoveTo(left + OutlineCornerGap, bottom);
    DrawDC->LineTo(right - OutlineCornerGap, bottom);
    DrawDC->MoveTo(left, top + OutlineCornerGap);
    DrawDC->LineTo(left, bottom - OutlineCornerGap);
    DrawDC->MoveTo(right, top + OutlineCornerGap);
    DrawDC->LineTo(right, bottom - OutlineCornerGap);
    // Selectable children get small handles of their own, which shows what the group contains
    // while the group is selected as a whole.
    for (TQClass_GraphicElementar* child : Children())
        if (child->CanSelect()) child->InternalSelectionDraw(DrawDC, World, ChildHandleHalfSize);
    if (ShowFrameIcons) DrawIcon(DrawDC, World, ExtR.Left, ExtR.Top, QPainter::RasterOp_SourceAndDestination);
}

// Moves the icon along with the dragged outline. The icon sits at the top left, so only shifts of
// the left or top edge affect it.
void TQClass_GraphicGroup::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner,
                                    int ByX, int ByY) {
    inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
    if (!ShowFrameIcons) return;
    int x = 0;
    int y = 0;
    switch (ActCorner) {
    // For an extent at 50, 40 and a shift of 10, 5, corners 0 and 1 give 60, 45; corner 2 moves
    // only the top and gives 50, 45; corner 3 moves only the left side and gives 60, 40; corner 4
    // leaves 50, 40.
    case 0:
    case 1: x = ExtR.Left + ByX; y = ExtR.Top + ByY; break;
    case 2: x = ExtR.Left; y = ExtR.Top + ByY; break;
    case 3: x = ExtR.Left + ByX; y = ExtR.Top; break;
    case 4: x = ExtR.Left; y = ExtR.Top; break;
    default: break;
    }
    // Combined bitwise with the background: applying the same values a second time gives the
    // original ones back.
    DrawIcon(FaksDC, World, x, y, QPainter::RasterOp_NotSourceXorDestination);
}

// ---- operations passed on to the children ----

void TQClass_GraphicGroup::LoadSgnSymTabs(const QString& ChangeQUARDEF) {
    inherited::LoadSgnSymTabs(ChangeQUARDEF);
    for (TQClass_GraphicElementar* child : Children()) child->LoadSgnSymTabs(ChangeQUARDEF);
}

void TQClass_GraphicGroup::DrawSelection(TQuarvoDC* DrawDC, TWO_System* World, int ActLayer, bool UseAllLayer) {
    for (TQClass_GraphicElementar* child : Children()) child->DrawSelection(DrawDC, World, ActLayer, UseAllLayer);
    // The group's handles come last and so lie above those of its children.
    if (IsSelected(ActLayer, UseAllLayer)) InternalSelectionDraw(DrawDC, World, MarkerWide);
}

// Selects either the group or its children, not both. All children are deselected first; then the
// group tries for itself.
void TQClass_GraphicGroup::SetSelection(TQuarvoDC* DrawDC, TWO_System* World, int ActLayer, bool UseAllLayer,
                                        bool SetIt) {
    const std::vector<TQClass_GraphicElementar*> children = Children();
    for (TQClass_GraphicElementar* child : children) child->SetSelection(DrawDC, World, ActLayer, UseAllLayer, false);
    inherited::SetSelection(DrawDC, World, ActLayer, UseAllLayer, SetIt);
    // If the group did not become selected, for instance because of its layer, the request goes to
    // each child instead.
    if (SetIt && !GetBasic()->Selected())
        for (TQClass_GraphicElementar* child : children)
            child->SetSelection(DrawDC, World, ActLayer, UseAllLayer, true);
}

void TQClass_GraphicGroup::SetSelectionFlag(bool SetIt) {
    inherited::SetSelectionFlag(SetIt);
    // The children's flags are cleared for either value of SetIt, so that no child stays flagged
    // beside its group.
    for (TQClass_GraphicElementar* child : Children()) child->SetSelectionFlag(false);
}

int TQClass_GraphicGroup::CountSelected(int ActLayer, bool UseAllLayer, TQ_Quarvo* AHolder) {
    // A selected group counts through the inherited method and its children are not looked at.
    // Otherwise the selected direct children are counted and, if a holder is given, collected in
    // it.
    if (IsSelected(ActLayer, UseAllLayer)) return inherited::CountSelected(ActLayer, UseAllLayer, AHolder);
    int count = 0;
    for (TQClass_GraphicElementar* child : Children())
        if (child->IsSelected(ActLayer, UseAllLayer)) {
            if (AHolder) AHolder->AddToCollector(child);
            ++count;
        }
    return count;
}

void TQClass_GraphicGroup::FindElementsByName(const QString& AName, TQ_Quarvo* Collection) {
    for (TQClass_GraphicElementar* child : Children()) child->FindElementsByName(AName, Collection);
}

void TQClass_GraphicGroup::CreateOutPutCollection(const TQL_DrawOptions& DrawOpt, TQ_Quarvo* OutPutCollection) {
    const TQL_DrawOptions options = DrawOpt;
    for (TQClass_GraphicElementar* child : Children()) child->CreateOutPutCollection(options, OutPutCollection);
}

// One call on the group renews the whole branch, which the layout methods rely on after shifting
// several children.
void TQClass_GraphicGroup::CalcWorldCoord() {
    inherited::CalcWorldCoord();
    for (TQClass_GraphicElementar* child : Children()) child->CalcWorldCoord();
}

void TQClass_GraphicGroup::ResetMoveStatus() {
    for (TQClass_GraphicElementar* child : Children()) child->WasVertMoved = false;
}

void TQClass_GraphicGroup::MoveBy(int ByX, int ByY) {
    inherited::MoveBy(ByX, ByY);
    // All children move by the same amount, so their notices are ignored here. Otherwise the first
    // one moved would realign siblings that have yet to be moved, and these would end up shifted
    // twice.
    WithFlag(FInParentUpdate, [&] {
        for (TQClass_GraphicElementar* child : Children()) child->MoveBy(ByX, ByY);
    });
}

void TQClass_GraphicGroup::PageSizeChanged(int OldPageX, int OldPageY, int NewPageX, int NewPageY) {
    inherited::PageSizeChanged(OldPageX, OldPageY, NewPageX, NewPageY);
    for (TQClass_GraphicElementar* child : Children()) child->PageSizeChanged(OldPageX, OldPageY, NewPageX, NewPageY);
}

// A single refusal, from the group or one child, is enough; the remaining children are then not
// asked.
bool TQClass_GraphicGroup::PageSizeCanChange(int OldPageX, int OldPageY, int NewPageX, int NewPageY) {
    if (!inherited::PageSizeCanChange(OldPageX, OldPageY, NewPageX, NewPageY)) return false;
    for (TQClass_GraphicElementar* child : Children())
        if (!child->PageSizeCanChange(OldPageX, OldPageY, NewPageX, NewPageY)) return false;
    return true;
}

void TQClass_GraphicGroup::ChangeLayer(quint8 NewLayer, bool OnlyIfSelected) {
    inherited::ChangeLayer(NewLayer, OnlyIfSelected);
    // A selected group takes all its children along to the new layer. If only selected elements
    // are meant and the group is not selected, each child decides by its own selection.
    const bool onlySelectedChildren = OnlyIfSelected && !GetBasic()->Selected();
    for (TQClass_GraphicElementar* child : Children()) child->ChangeLayer(NewLayer, onlySelectedChildren);
}

void TQClass_GraphicGroup::AddStyleIncludeChilds(quint16 AStyle) {
    AddStyle(AStyle);
    for (TQClass_GraphicElementar* child : Children()) child->AddStyleIncludeChilds(AStyle);
}

void TQClass_GraphicGroup::RemoveStyleIncludeChilds(quint16 AStyle) {
    RemoveStyle(AStyle);
    for (TQClass_GraphicElementar* child : Children()) child->RemoveStyleIncludeChilds(AStyle);
}

bool TQClass_GraphicGroup::DisableMFrameObjektListWork() const {
    const std::vector<TQClass_GraphicElementar*> children = Children();
    return std::any_of(children.begin(), children.end(),
                       [](const TQClass_GraphicElementar* c) { return c->DisableMFrameObjektListWork(); });
}

double TQClass_GraphicGroup::GetMaxTiefeParams() const {
    // The result is 0 for an empty group and does not fall below 0 otherwise.
    double largest = 0;
    for (const TQClass_GraphicElementar* child : Children()) largest = std::max(largest, child->GetMaxTiefeParams());
    return largest;
}

int TQClass_GraphicGroup::CALC_GetPageCount() {
    // A group has at least one page, even without children.
    int largest = 1;
    for (TQClass_GraphicElementar* child : Children()) largest = std::max(largest, child->CALC_GetPageCount());
    return largest;
}

void TQClass_GraphicGroup::CALC_CreateAllPictures() {
    for (TQClass_GraphicElementar* child : Children())
        if (IsOfKind(child, PictureKinds())) {
            // Old pictures are removed before new ones are made, so that repeated calls do not
            // pile them up.
            child->ClearElementPictures();
            child->CreateElementPictures();
        }
}

bool TQClass_GraphicGroup::INFO_NeedLegendReCalc() {
    for (TQClass_GraphicElementar* child : Children())
        if (child->INFO_NeedLegendReCalc()) return true;
    return false;
}

bool TQClass_GraphicGroup::INFO_NeedPrintReCalc() const {
    const std::vector<TQClass_GraphicElementar*> children = Children();
    return std::any_of(children.begin(), children.end(),
                       [](const TQClass_GraphicElementar* c) { return c->INFO_NeedPrintReCalc(); });
}

void TQClass_GraphicGroup::ATTRIBUTES_Clear() {
    inherited::ATTRIBUTES_Clear();
    for (TQClass_GraphicElementar* child : Children()) child->ATTRIBUTES_Clear();
}

void TQClass_GraphicGroup::PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) {
    inherited::PORTAL_GetLinkMap(World, LinkMapItems);
    for (TQClass_GraphicElementar* child : Children()) child->PORTAL_GetLinkMap(World, LinkMapItems);
}

QString TQClass_GraphicGroup::PORTAL_RenderDiv(TWO_System* World) {
    QString result;
    for (TQClass_GraphicElementar* child : Children()) result += child->PORTAL_RenderDiv(World);
    return result;
}

void TQClass_GraphicGroup::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                      TStringList& List) {
    for (TQClass_GraphicElementar* child : Children()) child->DATA_HandleFrameQueryNames(OldName, NewName, List);
}

TQClass_FlexPages* TQClass_GraphicGroup::CALC_GetFlexPages() {
    return FFlexPages.get();
}

TQClass_QuarvoObjectGraphics* TQClass_GraphicGroup::CALC_GetQuarvoObjectGraphics() {
    return FQuarvoObjectGraphics.get();
}

TQClass_ScaleParams* TQClass_GraphicGroup::INFO_GetScaleParams() {
    return inherited::INFO_GetScaleParams();
}

// Returns the first match in list order. An empty layer name means any layer; otherwise the name
// is turned into a number once, before the loop.
TQClass_GraphicElementar* TQClass_GraphicGroup::FIND_ElementByIdent(TQL_OType AIdent, const QString& ALayerName) {
    const int layer = ALayerName.isEmpty() ? -1 : GetGraphLayerNumber(ALayerName);
    for (TQClass_GraphicElementar* child : Children()) {
        if (KindOf(child) != AIdent) continue;
        if (!ALayerName.isEmpty() && child->GetBasic()->Layer() != layer) continue;
        return child;
    }
    return nullptr;
}

// ---- depth range and scale ----

void TQClass_GraphicGroup::CALC_GetDepthRange(int APage, double& MinDepth, double& MaxDepth, int& YOffset) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return;
    const bool firstPage = APage == 1;
    // Extreme start values, so that the first suitable child replaces them. If no child has this
    // page, they remain and tell the caller that there is no range.
    MinDepth = 1e10;
    MaxDepth = -1e10;
    YOffset = 2147483647;
    const int ownY = GetBasic()->YPos();
    for (TQClass_GraphicElementar* child : Children()) {
        if (!IsOfKind(child, DepthRelatedKinds()) || !child->CalcOKAndHasPict()) continue;
        if (child->CALC_GetPageCount() < APage) continue;
        // With automatic range the first page starts at the child's own smallest depth; later
        // pages and fixed ranges use the page start.
        const double b = firstPage && scale->AutoRange() ? child->GetMinTiefe() : child->GetPageBeg(APage);
        if (b < MinDepth) {
            MinDepth = b;
            const TQClass_GraphicBasic* basic = child->GetBasic();
            int v = basic->BeginPY();
            // On the first page a start above zero depth counts from the top of the child and not
            // from its drawing start. Data sequences are excepted.
            if (firstPage && KindOf(child) != TQL_OType::QLOT_DrawDataSequence && b < 0) v = basic->YPos();
            // With the group at 100 and the child's start at 140 the offset is 40; if the null
            // base is moved and FMaxYBaseOffset is 15, it becomes 55.
            YOffset = std::min(YOffset, v - ownY);
            if (firstPage && scale->MoveNullBase()) YOffset += FMaxYBaseOffset;
        }
        // Applies to each child that has the page, also when its start was not the smallest.
        MaxDepth = std::max(MaxDepth, child->GetPageEnd(APage));
    }
}

namespace {

// A field text translated against the object's general data and read as a number with comma or point; false
// for an empty field, no object or a text that is no number.
bool TranslatedFieldNumber(TQClass_LoadedQuarvoObject* AObject, const QString& AField, const QString& AUnitSystem,
                           double& AValue) {
    if (AField.isEmpty() || !AObject || !AObject->LoadedObject) return false;
    QString text = AObject->LoadedObject->TRANSLATE_GeneralData(AField, GlobalTranslationLanguage, AUnitSystem, {});
    // "12,5" becomes 12.5. A text with both separators such as "1.234,5" turns into "1.234.5",
    // which is no number, and the field is refused.
    text = text.trimmed().replace(u',', u'.');
    bool ok = false;
    AValue = text.toDouble(&ok);
    // The conversion also accepts texts such as "inf" and "nan", so the finite check is needed on
    // top. AValue may have been overwritten even when the result is false.
    return ok && std::isfinite(AValue);
}

} // namespace

// Takes scale and angle from data fields of the first object. Fields that are empty, not numeric
// or out of range leave the scale as it was, while the angle factor goes back to 1.
void TQClass_GraphicGroup::CALC_CheckScaleField() {
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return;
    TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    double value = 0;
    // The limits also keep the value well within quint32 before the conversion. A scale given by
    // the data is fixed, so automatic scaling and page fitting are switched off with it.
    if (TranslatedFieldNumber(first, scale->ScaleField(), INFO_UnitSystem(), value) && value >= 1 &&
        value <= 30000) {
        scale->SetScale(quint32(DelphiRound(value)));
        scale->SetAutoScale(false);
        scale->SetFitToPage(false);
    }
    // Reset on every call, so that a factor from an earlier object does not remain when the new
    // one has no valid angle.
    scale->AngleFactor = 1;
    double angle = 0;
    if (TranslatedFieldNumber(first, scale->AngleField(), INFO_UnitSystem(), angle) && angle >= 0 && angle <= 90) {
        // Angles measured from the horizontal are turned into angles from the vertical: 60 becomes
        // 30, and the factor is cos 30°, about 0.866.
        if (scale->AngleNullHorizontal()) angle = 90 - angle;
        // At 90 degrees the cosine would be practically 0 and would collapse the depth; the factor
        // stays 1 there.
        if (angle < 90) scale->AngleFactor = std::cos(angle * M_PI / 180);
    }
}

void TQClass_GraphicGroup::SetScale(quint32 NewScale) {
    if (TQClass_ScaleParams* scale = INFO_GetScaleParams()) scale->SetScale(NewScale);
}

// Takes effect only if the range is tied to the start of a data sequence. It then goes back to
// automatic with empty limits, so a range found for earlier data is not kept.
void TQClass_GraphicGroup::ResetStartOnDataSequence() {
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !scale->StartOnDataSequence()) return;
    scale->SetAutoRange(true);
    scale->SetRangeFrom(0);
    scale->SetRangeTo(0);
}

// Adds the group's values under fixed ids and then lets the children add theirs. Without scale
// parameters only the object count comes from the group.
void TQClass_GraphicGroup::AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) {
    if (!CalcVars) return;
    auto add = [CalcVars](int AID, const QString& AValue) {
        auto var = std::make_unique<TLTO_CalculatedLocTypeVar>();
        var->ID = AID;
        var->Value = AValue;
        CalcVars->Add(std::move(var));
    };
    add(69, Format(QStringLiteral("%u"), {GetDATA_ObjectCount()}));
    if (const TQClass_ScaleParams* scale = INFO_GetScaleParams()) {
        add(3, Format(QStringLiteral("1:%u"), {scale->Scale()}));
        add(9, QString::number(scale->RangeFinalFrom(), 'f', 2));
        // With automatic range the end is the depth of the master as CALC_SetFrameMaster stored
        // it, so the layout must have run before; otherwise it is the fixed end. A depth of 12.5
        // is written as "12.50".
        add(10, QString::number(scale->AutoRange() ? scale->MaxFrameDepth : scale->RangeFinalTo(), 'f', 2));
    }
    for (TQClass_GraphicElementar* child : Children()) child->INFO_AddMacroParameters(CalcVars);
}

// ---- own operations ----

TQClass_GraphicElementar* TQClass_GraphicGroup::GetFirstUnSelected(int ActLayer, bool UseAllLayer) const {
    for (TQClass_GraphicElementar* child : Children())
        if (!child->IsSelected(ActLayer, UseAllLayer)) return child;
    return nullptr;
}

TQClass_GraphicElementar* TQClass_GraphicGroup::GetLastUnSelected(int ActLayer, bool UseAllLayer) const {
    const std::vector<TQClass_GraphicElementar*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->IsSelected(ActLayer, UseAllLayer)) return *it;
    return nullptr;
}

int TQClass_GraphicGroup::CountElementsByType(TQL_OType WhatType) const {
    const std::vector<TQClass_GraphicElementar*> children = Children();
    return int(std::count_if(children.begin(), children.end(),
                             [WhatType](const TQClass_GraphicElementar* c) { return KindOf(c) == WhatType; }));
}

void TQClass_GraphicGroup::RemoveElementsByType(const TQL_OTypes& WhatTypes) {
    TQClass_GraphicObjects* list = GroupObjects();
    if (!list) return;
    // From the back, because removing an entry shifts the indexes behind it.
    for (int i = list->Count() - 1; i >= 0; --i)
        if (IsOfKind(list->ElementAt(i), WhatTypes)) list->AtFree(i);
    // Renumbers the rest without gaps from 1: if the second of three goes, the remaining ids are 1
    // and 2.
    for (int i = 0; i < list->Count(); ++i)
        if (auto* item = dynamic_cast<TQ_Quarvo*>(list->At(i))) item->SortID = i + 1;
}

bool TQClass_GraphicGroup::HasVerticalScaleElements() const {
    for (const TQClass_GraphicElementar* child : Children())
        if (IsOfKind(child, DepthRelatedKinds())) return true;
    return false;
}

// The group handles the vertical scale configuration only if it is a frame, has a depth-related
// child and has scale parameters. The other two QView methods rely on this check before they use
// the scale parameters.
TQClass_GraphicElementar* TQClass_GraphicGroup::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    if (!Config || !Config->IsClassType(QVCVerScaleClassNumber)) return nullptr;
    return IsObjectFrame() && HasVerticalScaleElements() && INFO_GetScaleParams() ? this : nullptr;
}

// The group's own answer, not a derived frame's, which serves further configurations.
bool TQClass_GraphicGroup::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    if (!TQClass_GraphicGroup::QView_IAmQVClassHandler(Config)) return false;
    // Property 1 of the configuration carries the scale; QView_DoPropChange reads the new value
    // from the same place.
    Config->SetPVWord32(1, INFO_GetScaleParams()->Scale());
    return true;
}

void TQClass_GraphicGroup::QView_DoPropChange(TQ_Quarvo* Config, int) {
    if (!TQClass_GraphicGroup::QView_IAmQVClassHandler(Config)) return;
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    const quint32 newScale = Config->GetPVWord32(1);
    // Must be read before SetScale, since the break distance is converted by the ratio of the two.
    const quint32 oldScale = scale->Scale();
    if (newScale == 0) return;
    if (scale->UserBreak() && scale->UserBreakBy() > 0 && oldScale > 0) {
        // Keeps page breaks at the same distance on paper: a break every 10 at 1:100 becomes one
        // every 20 at 1:200. The checks above rule out a division by an old scale of 0.
        const double breakBy = scale->UserBreakBy() * double(newScale) / double(oldScale);
        if (breakBy > 0) scale->SetUserBreakBy(breakBy);
    }
    scale->SetScale(newScale);
    CalcDrawCanvas();
}

bool TQClass_GraphicGroup::ADCDataChanged(TQClass_Database* DataBase) {
    bool changed = false;
    // Does not stop at the first hit, because every picture child has to be told about the change.
    for (TQClass_GraphicElementar* child : Children())
        if (KindOf(child) == TQL_OType::QLOT_DrawVarPicture && child->DOCUMENTS_ADCDataChanged(DataBase)) changed = true;
    return changed;
}

bool TQClass_GraphicGroup::RedrawAllMFrameDataSequences() {
    bool redrawn = false;
    for (TQClass_GraphicElementar* child : Children())
        if (child->INFO_ElementDrawAllMFrameSeries()) {
            child->PropertyChangeRedraw(nullptr);
            redrawn = true;
        }
    return redrawn;
}

// Puts children of calculation level 0 before all others. Inserting at the front reverses their
// order, while the others keep theirs: A0, B1, C0, D1 becomes C, A, B, D.
void TQClass_GraphicGroup::PrepareLinkSorter() {
    LinkSorter.clear();
    for (TQClass_GraphicElementar* child : Children()) {
        if (child->GetCalculationLevel() == 0)
            LinkSorter.insert(LinkSorter.begin(), child);
        else
            LinkSorter.push_back(child);
    }
}

void TQClass_GraphicGroup::SetGroupElementParams() {
    // The pointers are gathered anew each time, since children may have been added or freed since
    // the last run.
    PrepareLinkSorter();
    for (TQClass_GraphicElementar* child : LinkSorter) child->SetParams();
    // The legend is collected last, once all children have their parameters.
    LEGEND_FinalCalculation();
}

// Rebuilds the group's legend from its children. The order of the types below is the order in the
// legend; within one type the items follow the children's order.
void TQClass_GraphicGroup::LEGEND_FinalCalculation() {
    if (!FLegendItems) return;
    FLegendItems->FreeAll();
    using enum TLegendItemType;
    const TLegendItemType order[] = {legit_LayerMainSign, legit_LayerSubSign,    legit_LayerComponent, legit_Consistency,
                                     legit_MeasurementPoint, legit_Samples, legit_Groundwater};
    const std::vector<TQClass_GraphicElementar*> children = Children();
    for (TLegendItemType type : order) {
        // Each type is collected and compacted in a list of its own, so items of different types
        // are not merged. The list ends with the round, which is why copies go into FLegendItems.
        std::unique_ptr<TQClass_LegendItems> collected = CreateRuntime<TQClass_LegendItems>(this);
        for (TQClass_GraphicElementar* child : children) child->LEGEND_CollectItems({type}, collected.get());
        collected->Compact();
        for (int i = 0; i < collected->Count(); ++i)
            if (const TQClass_LegendItem* item = collected->Item(i)) FLegendItems->AddClassCopyToCollection(item);
    }
}

// The order matters: the logs renew their legends first, the group then collects from its
// children, and only afterwards are the drawn legends calculated from the result.
void TQClass_GraphicGroup::LEGEND_CalcAfterElementDelete() {
    const std::vector<TQClass_GraphicElementar*> children = Children();
    for (TQClass_GraphicElementar* child : children)
        if (KindOf(child) == TQL_OType::QLOT_DrawLog) child->LEGEND_FinalCalculation();
    LEGEND_FinalCalculation();
    for (TQClass_GraphicElementar* child : children)
        if (KindOf(child) == TQL_OType::QLOT_DrawGraphicLegend) child->CalcDrawCanvas();
}

void TQClass_GraphicGroup::SetUpNewElementar(TQClass_GraphicElementar* NewElementar) {
    if (!NewElementar) return;
    NewElementar->SetParams();
    // A new depth-related child may be deeper than the present master, so the choice is made
    // again. The children are not calculated here.
    if (IsOfKind(NewElementar, DepthRelatedKinds())) CALC_SetFrameMaster();
}

// ---- connecting ----

void TQClass_GraphicGroup::DATA_ConnectDataClassCalc(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                                                     quint8 AConnectOptions) {
    StartWaitCursor();
    try {
        DATA_ConnectDataClass(ADataClass, AQOMSingleQuery, AConnectOptions);
        DATA_ConnectAndCalcDrawElements();
    } catch (...) {
        // The wait cursor has to be ended on failure too, or it would stay on after the exception.
        StopWaitCursor();
        throw;
    }
    StopWaitCursor();
}

void TQClass_GraphicGroup::DATA_ConnectAndCalcDrawElements() {
    TQuarvoDC context(GetRenderCanvas(this));
    // The elements need their data before the calculation, which derives sizes and depths from it.
    DATA_ConnectToDrawElements();
    CalcDraw(&context);
}

void TQClass_GraphicGroup::DATA_ResetFrameElements() {
    FMaxYBaseOffset = 0;
    ResetStartOnDataSequence();
    SetGroupElementParams();
}

// ---- data sources and the portal check ----

namespace {

// The request's query names with their lines; none without a request.
std::vector<std::pair<QString, const TStringList*>> PortalQueryLines(const TQO_PortalData* PortalData) {
    std::vector<std::pair<QString, const TStringList*>> lines;
    if (PortalData)
        for (int i = 0; i < PortalData->QueryCount(); ++i)
            if (const TQO_PortalQuery* query = PortalData->Query(i))
                lines.emplace_back(query->QueryName, &query->QueryParams);
    return lines;
}

} // namespace

// Connects the group to a database or project node if that kind of node is allowed. False means
// the node was not accepted and nothing was changed; a null node ends up there as well, since both
// casts then fail.
bool TQClass_GraphicGroup::DATA_CheckConnectQOMDB(TQOM_Elementar* AQOMClass) {
    const bool databaseNode = dynamic_cast<TQOMDB_Database*>(AQOMClass) != nullptr;
    auto* projectNode = dynamic_cast<TQOMDB_Project*>(AQOMClass);
    if (!(databaseNode && GetDATA_AllowDatabaseConnection()) && !(projectNode && GetDATA_AllowProjectConnection()))
        return false;
    // Existing data goes only after the node has been accepted. From here on the result is true,
    // even if the database or the project parameters are missing.
    DATA_Clear(true);
    TQClass_Database* database = AQOMClass->GetDatabase();
    TQClass_ProjectParams* params = GetDATA_ProjectParams();
    if (!database || !params) return true;
    params->SetPrjDatabaseName(database->DatabaseName());
    if (projectNode) {
        // The properties of the node's project are taken over after the database name was set, so
        // the project's own values have the last word.
        if (projectNode->ProjectParams()) params->AssignProperties(projectNode->ProjectParams());
        if (TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->Databases() : nullptr)
            databases->DatabaseProjectNeeded(*params, {});
        SetDATA_ProjectConnected(true);
    } else if (const TQDOBASDatabase* connection = database->QDODatabase(); connection && connection->IsOpen()) {
        SetDATA_DatabaseConnected(true);
    }
    return true;
}

// Runs the master query only for a connected group that has at least one frame query; otherwise
// there is nothing to execute.
void TQClass_GraphicGroup::DATA_CheckExecuteMasterFrameQuery() {
    if (!GetDATA_DatabaseConnected() && !GetDATA_ProjectConnected()) return;
    const TQClass_QQSingleQueries* queries = GetDATA_FrameQueries();
    if (!queries || queries->Count() == 0) return;
    if (TQClass_Database* database = GetDATA_Database()) DATA_ExecuteMasterFrameQuery(*database, nullptr);
}

// Finds the frame's data in one of three ways, in this order: object ids from the request, the
// first frame query, or, if neither applies, just the database connection without any data class.
// The first that fits ends the method.
void TQClass_GraphicGroup::DATA_ExecuteMasterFrameQuery(TQClass_Database& DataBase,
                                                        const TQO_PortalData* PortalData) {
    constexpr quint8 KeepFrameQueryParams = 2;
    const auto portalQueries = PortalQueryLines(PortalData);
    TQClass_QQSingleQueries* queries = GetDATA_FrameQueries();
    TQClass_QQFrameQuery* helper = GetDATA_QueryHelper();
    // The request's parameters go to all frame queries first, so they are set whichever of the
    // ways below is taken.
    if (helper && queries) helper->SetFrameQueriesParams(DataBase, *queries, portalQueries);
    auto query = CreateRoot<TQClass_QQQuery>();
    if (PortalData && PortalData->ObjectIDs.Count() > 0) {
        // A frame for a single object takes only the first id, which exists because the count was
        // checked; other groups take the whole list.
        if (GetBasic() && GetBasic()->GetIdent() == TQL_OType::QLOT_SObjectFrame)
            query->MakeResultFromObjectID(DataBase.DatabaseName(), PortalData->ObjectIDs.Strings(0), true);
        else
            query->MakeResultFromObjectIDs(DataBase.DatabaseName(), PortalData->ObjectIDs);
        DATA_ConnectDataClass(query->QueryResult(), nullptr, KeepFrameQueryParams);
        return;
    }
    TQClass_QQSingleQuery* first = queries && queries->Count() > 0 ? queries->SingleQuery(0) : nullptr;
    const TQClass_QQTemplateDef* templateDef = first ? first->TemplateDef() : nullptr;
    if (templateDef && templateDef->Dest_Fields_Defined()) {
        // The template decides the kind of result: with project and location ids among its
        // destination fields it is a location result, otherwise a measurement result.
        query->SetQueryResultType(templateDef->Dest_PRJIDLOCID_Defined() ? TQQ_QueryResultType::qqqrt_loc
                                                                         : TQQ_QueryResultType::qqqrt_mes);
        TQClass_QQSingleQueries* own = query->Queries()->SingleQueries();
        // A copy is executed, so the frame's own query stays as it is. The copy needs the
        // request's parameters set again, which happens next.
        own->AddSingleQuery()->AssignClass(first);
        if (helper) helper->SetFrameQueriesParams(DataBase, *own, portalQueries);
        // The project parameters are passed only when a project is connected. The dialog for
        // missing parameters is disabled, so execution does not wait for input.
        DataBase.QUERY_Execute(*query, GetDATA_ProjectConnected() ? GetDATA_ProjectParams() : nullptr,
                               {TQQ_ParamsSourceOption::tsqps_DisableDialog}, INFO_UnitSystem(), {});
        DATA_ConnectDataClass(query->QueryResult(), nullptr, KeepFrameQueryParams);
        return;
    }
    if (TQClass_ProjectParams* params = GetDATA_ProjectParams()) {
        params->SetPrjDatabaseName(DataBase.DatabaseName());
        const TQDOBASDatabase* connection = DataBase.QDODatabase();
        if (connection && connection->IsOpen()) SetDATA_DatabaseConnected(true);
    }
}

// Only hands over the parameters; unlike DATA_ExecuteMasterFrameQuery it runs no query.
void TQClass_GraphicGroup::DATA_PortalParamsToFrameQueries(const TQO_PortalData* PortalData) {
    TQClass_QQSingleQueries* queries = GetDATA_FrameQueries();
    TQClass_QQFrameQuery* helper = GetDATA_QueryHelper();
    if (!queries || !helper) return;
    if (TQClass_Database* database = GetDATA_Database())
        helper->SetFrameQueriesParams(*database, *queries, PortalQueryLines(PortalData));
}

// Produces entries like "Text [-> Name]". The part in brackets has the form that
// DATA_FrameSourceQuery compares with, and PORTAL_CheckGraphic takes it out again with
// InLastBrackets.
void TQClass_GraphicGroup::DATA_GetFrameQueryDataSources(TStringList& List) {
    const TQClass_QQSingleQueries* queries = GetDATA_FrameQueries();
    if (!queries) return;
    for (int i = 0; i < queries->Count(); ++i)
        if (const TQClass_QQSingleQuery* query = queries->SingleQuery(i))
            List.Add(GetText(5883) + QStringLiteral(" [-> ") + query->QueryName() + u']');
}

// Compares the sources the frame offers with those its children use and reports both directions:
// offered but unused, and used but not offered. The inherited check and the children then add
// their own entries.
void TQClass_GraphicGroup::PORTAL_CheckGraphic(TStringList& Protocol) {
    TStringList offered;
    DATA_GetFrameQueryDataSources(offered);
    QStringList d;
    for (int i = 0; i < offered.Count(); ++i) d << InLastBrackets(offered.Strings(i));
    TStringList used;
    // Ignoring duplicates works only in a sorted list, so sorting is switched on before names are
    // added. A source used by several children is thus reported once.
    used.SetSorted(true);
    used.SetDuplicates(TDuplicates::dupIgnore);
    DATA_HandleFrameQueryNames(QString(), QString(), used);
    auto inUsed = [&used](const QString& AName) { return used.IndexOf(AName) >= 0; };
    if (d.size() > 1)
        for (int i = 1; i < d.size(); ++i)
            if (!inUsed(d.at(i)))
                Protocol.Add(QStringLiteral("- ") + Format(GetText(1567), {d.at(i)}));
    for (int i = 0; i < used.Count(); ++i) {
        const bool offeredHere = std::any_of(d.begin(), d.end(), [&](const QString& s) {
            return SameText(s, used.Strings(i));
        });
        if (!offeredHere) Protocol.Add(QStringLiteral("- ") + Format(GetText(1575), {used.Strings(i)}));
    }
    inherited::PORTAL_CheckGraphic(Protocol);
    for (TQClass_GraphicElementar* child : Children()) child->PORTAL_CheckGraphic(Protocol);
}

} // namespace quarvo

namespace quarvo {

// ---- further objects of a frame ----

TQClass_LoadedQuarvoObject* TQClass_GraphicGroup::DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) {
    TQClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    if (!cache) return nullptr;
    bool ok = false;
    const int objectID = LOCID.toInt(&ok);
    if (!ok) return nullptr;
    if (TQClass_LoadedQuarvoObject* hit = cache->QuarvoObjects()->FindLQuarvoObject(PRJID, objectID)) return hit;
    TQClass_Database* database = GetDATA_Database();
    if (!database) return nullptr;
    auto project = CreateRoot<TQClass_ProjectParams>();
    project->SetPrjID(PRJID);
    project->SetPrjDatabaseName(database->DatabaseName());
    try {
        return cache->LoadQuarvoObjectToGraphic(this, *database, *project, objectID, INFO_UnitSystem());
    } catch (const std::exception& E) {
        // As in CalcChild, the first calculation records the error and goes on, here with a null
        // result; later the caller gets the exception.
        if (!InPrimaryCalc()) throw;
        INFO_AddGraphicException(E);
        return nullptr;
    }
}

TQClass_LoadedQuarvoObject* TQClass_GraphicGroup::DATA_GetDBQuarvoObject() {
    if (!FTranslateQuarvoObject) {
        // made on first use: most groups never translate system variables without an object
        auto holder = CreateRuntime<TQClass_LoadedQuarvoObject>(this);
        holder->LoadedObject = TQClass_QuarvoObject::TranslateSysVars_Create().release();
        // Stored only once it is complete: if creating the object throws, the member stays empty
        // and the next call tries again.
        FTranslateQuarvoObject = std::move(holder);
    }
    return FTranslateQuarvoObject.get();
}

// ---- the object-manager query and the data sources of a frame ----

TQClass_QQSingleQuery* TQClass_GraphicGroup::DATA_QOMQuery() const {
    // The static cast relies on KeepObjectManagerQuery, which stores nothing but copies of single
    // queries in this member.
    return static_cast<TQClass_QQSingleQuery*>(FQOMQuery.get());
}

void TQClass_GraphicGroup::KeepObjectManagerQuery(const TQClass_QQSingleQuery* AQuery) {
    // A copy is kept, so the caller's query may go away afterwards; passing null drops the kept
    // one.
    FQOMQuery = AQuery ? AQuery->CreateRootClassCopy() : nullptr;
}

TQ_Quarvo* TQClass_GraphicGroup::DATA_FrameSourceQuery(const QString& SourceName) {
    // This name stands for the query of the object manager. Other names need the form "-> Name"
    // and are compared without regard to case; the first match counts, and an unknown name gives
    // null.
    if (SameText(SourceName, QStringLiteral("->UTQREP"))) return DATA_QOMQuery();
    TQClass_QQSingleQueries* queries = GetDATA_FrameQueries();
    for (int i = 0; queries && i < queries->Count(); ++i)
        if (TQClass_QQSingleQuery* query = queries->SingleQuery(i);
            query && SameText(QStringLiteral("-> ") + query->QueryName(), SourceName.trimmed()))
            return query;
    return nullptr;
}

// ---- the clipboard ----

void TQClass_GraphicGroup::DoCopyToClipBoard(bool CopyAll, TQ_Quarvo* GObjects) {
    TQClass_GraphicObjects* list = GroupObjects();
    if (!GObjects || !list) return;
    const bool groupPasses = CheckCopyToClipBoard(CopyAll);
    const bool groupSelected = GetBasic() && GetBasic()->Selected();
    // which children the copy keeps, decided on the originals: the copy's list holds them in the same order
    std::vector<bool> keep(size_t(list->Count()), false);
    bool anyChild = false;
    for (int i = 0; i < list->Count(); ++i)
        if (const TQClass_GraphicElementar* child = list->ElementAt(i)) {
            keep[size_t(i)] = groupSelected ? child->ElementInVisibleLayer() : child->CheckCopyToClipBoard(CopyAll);
            anyChild = anyChild || child->CheckCopyToClipBoard(CopyAll);
        }
    // Nothing is copied if neither the group nor one of its children qualifies.
    if (!groupPasses && !anyChild) return;
    auto* copy = dynamic_cast<TQClass_GraphicGroup*>(GObjects->AddClassCopyToCollection(this));
    TQClass_GraphicObjects* copied = copy ? copy->GroupObjects() : nullptr;
    // The keep marks are applied by index, which is only possible while both lists have the same
    // length.
    if (!copied || copied->Count() != list->Count()) return;
    for (int i = copied->Count() - 1; i >= 0; --i)
        if (!keep[size_t(i)]) copied->AtFree(i);
}

// ---- embedded layouts while the document is written ----

void TQClass_GraphicGroup::EMDLAYOUTS_SaveToBuffer(const std::vector<int>& AEmbeddedLayers) {
    // Puts back what an earlier call may have left, so the buffers never mix positions from two
    // different states of the lists.
    EMDLAYOUTS_RestoreFromBuffer();
    if (TQClass_GraphicObjects* list = GroupObjects())
        // from the back, so that the noted indexes are those of the full list
        for (int i = list->Count() - 1; i >= 0; --i) {
            const TQClass_GraphicElementar* child = list->ElementAt(i);
            const TQClass_GraphicBasic* basic = child ? child->GetBasic() : nullptr;
            if (basic &&
                std::find(AEmbeddedLayers.begin(), AEmbeddedLayers.end(), int(basic->Layer())) != AEmbeddedLayers.end())
                FObjectsBuffer.emplace_back(i, std::unique_ptr<TQ_Object>(list->AtDelete(i)));
        }
    if (TQClass_QQSingleQueries* queries = GetDATA_FrameQueries())
        for (int i = queries->Count() - 1; i >= 0; --i)
            if (const TQClass_QQSingleQuery* query = queries->SingleQuery(i); query && query->IsInEmbeddedLayout())
                FQueriesBuffer.emplace_back(i, std::unique_ptr<TQ_Object>(queries->AtDelete(i)));
}

void TQClass_GraphicGroup::EMDLAYOUTS_RestoreFromBuffer() {
    const auto putBack = [](TQ_Quarvo* AList, TBufferedItems& AItems) {
        // in ascending indexes again: each goes back where it stood
        for (auto it = AItems.rbegin(); it != AItems.rend(); ++it)
            if (AList) AList->AtInsert(std::min(it->first, AList->Count()), std::move(it->second));
        AItems.clear();
    };
    putBack(GroupObjects(), FObjectsBuffer);
    putBack(GetDATA_FrameQueries(), FQueriesBuffer);
}

} // namespace quarvo
