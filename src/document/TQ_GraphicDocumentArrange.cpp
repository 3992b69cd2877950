// The edit commands of the graphic document that act on whole elements: the drawing order by selection and by
// layer, the alignment of object frames on their ground level, duplicating, deleting, pasting from the clipboard,
// selecting all elements of the selected kind and the small queries by kind.
#include "document/TQClass_Graphic.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicEditing.h"
#include "document/TQ_GraphicElementar.h"
#include "graphics/TQuarvoDC.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "primitives/TQ_RenderCanvas.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScopeGuard>
#include <cmath>

namespace quarvo {

namespace {

using namespace graphic_editing;

// Used both to ask the registry whether picture elements exist and to create one.
constexpr quint16 PictureElementClassNumber = 148;

TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    return TQClass_MultiSelectedObjects::KindOf(AElement);
}

// Layers are stored as bytes, so -1 cannot be confused with the layer of an element that has a
// position object.
int LayerOf(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic ? basic->Layer() : -1;
}

bool IsFrameKind(TQL_OType AKind) {
    return AKind == TQL_OType::QLOT_SObjectFrame || AKind == TQL_OType::QLOT_MObjectFrame;
}

// Sends the selected elements of one list to its front (index 0) past the first unselected one.
bool SendSelectedToBack(TQClass_GraphicObjects& AList, int AFirstUnselected, int AActLayer, bool AAllLayers) {
    int i = AFirstUnselected;
    const int last = AList.Count() - 1;
    // -1 means that nothing is unselected, and the last index means that all selected elements
    // already stand before the only unselected one. Neither case leaves anything to move.
    if (i < 0 || i >= last) return false;
    bool moved = false;
    int k = last;
    while (k > 0 && i < last) {
        // A move to index 0 pushes the element before k into k, so k stays and the same index is
        // examined again. With A, B, C and B selected, C is passed, B moves, and the list ends as
        // B, A, C.
        TQClass_GraphicElementar* element = AList.ElementAt(k);
        if (element && element->IsSelected(AActLayer, AAllLayers)) {
            AList.MoveItem(k, 0);
            // This count bounds the loop. As k does not fall after a move, a front part made up of
            // selected elements would otherwise rotate without end.
            ++i;
            moved = true;
        } else {
            --k;
        }
    }
    if (moved) AList.SetSortIDsByOrder();
    return moved;
}

// The mirror image: the selected elements move to the end, before the last unselected one.
bool BringSelectedToFront(TQClass_GraphicObjects& AList, int ALastUnselected, int AActLayer, bool AAllLayers) {
    int n = ALastUnselected;
    // -1 means that nothing is unselected; 0 means that the one unselected element is already
    // first, with the selected ones behind it.
    if (n <= 0) return false;
    const int last = AList.Count() - 1;
    bool moved = false;
    int k = 0;
    while (k < last && n > 0) {
        // Moving k to the end closes the gap, so the next element slides into k and k must not
        // advance. A, B, C with A selected becomes B, C, A.
        TQClass_GraphicElementar* element = AList.ElementAt(k);
        if (element && element->IsSelected(AActLayer, AAllLayers)) {
            AList.MoveItem(k, last);
            // Falls with each move and so ends the loop even when the elements from k to the end
            // are all selected.
            --n;
            moved = true;
        } else {
            ++k;
        }
    }
    if (moved) AList.SetSortIDsByOrder();
    return moved;
}

// The element lists of the top-level groups that are not selected themselves on the layer.
template <class F>
void ForUnselectedGroups(TQClass_GraphicObjects* AElements, int AActLayer, bool AAllLayers, F AVisit) {
    for (TQClass_GraphicElementar* element : TopLevel(AElements)) {
        // Elements without a child list are passed over. A selected group is left out because it
        // moves as a whole in the top-level list, and the order of its children stays as it is.
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(element);
        if (children && !element->IsSelected(AActLayer, AAllLayers)) AVisit(*children);
    }
}

// The index of the first (or last) child that is not selected on the layer; -1 when there is none.
int FirstUnselected(const TQClass_GraphicObjects& AList, int AActLayer, bool AAllLayers) {
    for (int i = 0; i < AList.Count(); ++i)
        if (const TQClass_GraphicElementar* element = AList.ElementAt(i); !element->IsSelected(AActLayer, AAllLayers))
            return i;
    return -1;
}

int LastUnselected(const TQClass_GraphicObjects& AList, int AActLayer, bool AAllLayers) {
    for (int i = AList.Count() - 1; i >= 0; --i)
        if (const TQClass_GraphicElementar* element = AList.ElementAt(i); !element->IsSelected(AActLayer, AAllLayers))
            return i;
    return -1;
}

// The selection to the back or the front of the top-level list and of every unselected top-level group; an undo
// step also when nothing moved.
void ArrangeSelection(TQClass_Graphic& ADocument, bool AForward, TRect& AInvRect) {
    // Cleared before the check for a missing list, so the caller gets an empty rectangle instead
    // of an old value in that case too.
    AInvRect = TRect();
    TQClass_GraphicObjects* elements = ADocument.GraphicObjects();
    if (!elements) return;
    const int actLayer = ADocument.LAYER_ActLayer();
    const bool allLayers = ADocument.LAYER_AllEnabled();
    // The results of both helpers are dropped on purpose, since the undo step below does not
    // depend on them.
    const auto arrange = [&](TQClass_GraphicObjects& AList, int AUnselected) {
        if (AForward)
            BringSelectedToFront(AList, AUnselected, actLayer, allLayers);
        else
            SendSelectedToBack(AList, AUnselected, actLayer, allLayers);
    };
    arrange(*elements,
            elements->IndexOf(AForward ? ADocument.GetLastUnselectedObject() : ADocument.GetFirstUnselectedObject()));
    ForUnselectedGroups(elements, actLayer, allLayers, [&](TQClass_GraphicObjects& AChildren) {
        arrange(AChildren, AForward ? LastUnselected(AChildren, actLayer, allLayers)
                                    : FirstUnselected(AChildren, actLayer, allLayers));
    });
    ADocument.GetExtRForSelectedTypes(TQL_OTypes(), AInvRect);
    ADocument.IsBadGraph = true;
    ADocument.StoreToBackStream(QString(), AForward ? 1535 : 1536, false);
}

} // namespace

// ---- the drawing order ----

void TQClass_Graphic::OBJECTS_ArangeBackward(TRect& AInvRect) {
    ArrangeSelection(*this, false, AInvRect);
}

void TQClass_Graphic::OBJECTS_ArangeForward(TRect& AInvRect) {
    ArrangeSelection(*this, true, AInvRect);
}

// AInvRect is enlarged and not cleared, so that a caller can collect several lists in one
// rectangle. Unlike ArrangeLayer, this marks nothing as changed and stores no undo step; the
// result tells the caller whether to do so.
bool TQClass_Graphic::OBJECTS_ArangeElementsBackward(TQClass_GraphicObjects* Objects, int ALayerNumber,
                                                     TRect& AInvRect) {
    if (!Objects || Objects->Count() <= 1) return false;
    bool moved = false;
    // j counts the elements already placed at the front, and the scan ends when k reaches them, so
    // each match moves once and the matches keep their relative order. With A and C on the layer,
    // A, B, C becomes C, A, B and then A, C, B. If every element matches, the order ends as it
    // began, yet the result is true.
    int j = 0;
    int k = Objects->Count() - 1;
    while (k >= j) {
        TQClass_GraphicElementar* element = Objects->ElementAt(k);
        if (LayerOf(element) == ALayerNumber) {
            // the element goes to the front of the list; the scan goes on with the one that moved into k
            Objects->MoveItem(k, 0);
            AInvRect = UnionRect(AInvRect, element->ExtR);
            ++j;
            moved = true;
        } else {
            --k;
        }
    }
    if (moved) Objects->SetSortIDsByOrder();
    return moved;
}

bool TQClass_Graphic::OBJECTS_ArangeElementsForward(TQClass_GraphicObjects* Objects, int ALayerNumber,
                                                    TRect& AInvRect) {
    if (!Objects || Objects->Count() <= 1) return false;
    bool moved = false;
    // upper is the last index not yet examined; behind it stand the elements already moved. With A
    // and C on the layer, A, B, C becomes B, C, A and then B, A, C, so A still precedes C. Without
    // lowering upper, the moved elements would be met again and the loop would not end.
    int upper = Objects->Count() - 1;
    int k = 0;
    while (k <= upper) {
        TQClass_GraphicElementar* element = Objects->ElementAt(k);
        if (LayerOf(element) == ALayerNumber) {
            Objects->MoveItem(k, Objects->Count() - 1);
            AInvRect = UnionRect(AInvRect, element->ExtR);
            --upper;
            moved = true;
        } else {
            ++k;
        }
    }
    if (moved) Objects->SetSortIDsByOrder();
    return moved;
}

namespace {

// -1 stands for the layer selected in the layer list and stays -1 when the document has no such
// list.
int LayerOrSelected(const TQClass_Graphic& ADocument, int ALayerNumber) {
    if (ALayerNumber != -1) return ALayerNumber;
    const TQClass_GraphicLayers* layers = ADocument.GraphicLayers();
    return layers ? layers->SelectedLayer : -1;
}

} // namespace

void TQClass_Graphic::OBJECTS_ArangeLayerBackward(TRect& AInvRect, int ALayerNumber) {
    ArrangeLayer(AInvRect, ALayerNumber, false);
}

void TQClass_Graphic::OBJECTS_ArangeLayerForward(TRect& AInvRect, int ALayerNumber) {
    ArrangeLayer(AInvRect, ALayerNumber, true);
}

void TQClass_Graphic::ArrangeLayer(TRect& AInvRect, int ALayerNumber, bool AForward) {
    AInvRect = TRect();
    const int layer = LayerOrSelected(*this, ALayerNumber);
    // The Forward name is overloaded, and the parameter list of this pointer type picks the
    // version that takes a list and a rectangle.
    bool (*arrange)(TQClass_GraphicObjects*, int, TRect&) = &TQClass_Graphic::OBJECTS_ArangeElementsBackward;
    if (AForward) arrange = &TQClass_Graphic::OBJECTS_ArangeElementsForward;
    TQClass_GraphicObjects* elements = GraphicObjects();
    bool moved = arrange(elements, layer, AInvRect);
    // Children are arranged inside their own group, whatever the layer of the group itself. The
    // call stands before "|| moved", because the other way round a first success would skip all
    // later groups.
    for (TQClass_GraphicElementar* element : TopLevel(elements))
        if (TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(element))
            moved = arrange(children, layer, AInvRect) || moved;
    // Without an element on the layer there is no undo step, in contrast to ArrangeSelection,
    // which stores one in any case.
    if (!moved) return;
    IsBadGraph = true;
    StoreToBackStream(QString(), AForward ? 1535 : 1536, false);
}

// Arranges the top-level list alone and drops the rectangle. Redrawing, the undo step and the
// children of groups are left to the caller.
bool TQClass_Graphic::OBJECTS_ArangeElementsForward(int ALayerNumber) {
    TRect scratch;
    return OBJECTS_ArangeElementsForward(GraphicObjects(), ALayerNumber, scratch);
}

// ---- ground level ----

bool TQClass_Graphic::DoArangeNN() {
    // One frame serves as the reference, so at least two selected ones are needed before anything
    // can be aligned.
    if (Q4_CountSelectedGroupsByType(TQL_OType::QLOT_SObjectFrame) <= 1) return false;
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return false;
    TQL_OTypes frames;
    frames.Include(TQL_OType::QLOT_SObjectFrame);
    auto* reference = dynamic_cast<TQClass_SObjectFrame*>(elements->ELEMENTS_FindMostLeft(frames, true));
    if (!reference) return false;
    double elevationR = 0;
    int paperYR = 0;
    // Without an elevation for the reference there is nothing to align on, so the command ends
    // with a message. Another frame without one is just skipped in the loop below.
    if (!reference->DATA_GetElevationInfo(elevationR, paperYR)) {
        MsgDlgRes(1488, 1489, TMsgDlgType::mtError);
        return false;
    }
    const TQClass_ScaleParams* scale = reference->INFO_GetScaleParams();
    // The scale of the reference applies to all frames. A missing one becomes 0, which
    // GroundLevelShift refuses, so no frame moves.
    const double outScale = scale ? scale->GraphicOutScale() : 0;
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    bool moved = false;
    for (TQClass_GraphicElementar* element : TopLevel(elements)) {
        auto* frame = dynamic_cast<TQClass_SObjectFrame*>(element);
        if (!frame || frame == reference || !frame->IsSelected(actLayer, allLayers)) continue;
        double elevationF = 0;
        int paperYF = 0;
        if (!frame->DATA_GetElevationInfo(elevationF, paperYF)) continue;
        qint64 shift = 0;
        // a stored scale of 0 gives no offsets: nothing can be aligned on it
        if (!GroundLevelShift(elevationR, elevationF, outScale, paperYR, paperYF, shift) || shift == 0) continue;
        // A shift larger than the page height would push the frame off the page; the user is told
        // which frame stays, and the others are still aligned. The shift is narrowed to int after
        // this check.
        if (std::llabs(shift) > GetPageSizeY()) {
            MsgDlgResFmt(1490, {frame->GetLocationShortName()}, 1489, TMsgDlgType::mtWarning);
            continue;
        }
        frame->MoveBy(0, int(shift));
        IsBadGraph = true;
        moved = true;
    }
    // One undo step covers all moved frames; none is stored when every frame was already level or
    // was skipped.
    if (moved) StoreToBackStream(QString(), 1538, false);
    return moved;
}

// Finds how far frame F must move so that its ground level lies at the right distance from that of
// the reference R. With elevations 105 and 100 and a scale of 0.1, F belongs 50 below R. At paper
// positions 200 for R and 230 for F it is 30 below, so the shift is 50 - 30 = 20.
bool TQClass_Graphic::GroundLevelShift(double AElevationR, double AElevationF, double AOutScale, int APaperYR,
                                       int APaperYF, qint64& AShift) {
    AShift = 0;
    if (!std::isfinite(AOutScale) || AOutScale == 0) return false;
    const double target = std::round((AElevationR - AElevationF) / AOutScale);
    // Checked before the cast, because converting a double that does not fit the integer type is
    // undefined. This also catches elevations that are not finite numbers.
    if (!std::isfinite(target) || std::fabs(target) > 2147483647.0) return false;
    // The paper positions are subtracted in 64 bits, as two extreme int values could overflow in
    // 32.
    AShift = qint64(target) - (qint64(APaperYF) - APaperYR);
    return true;
}

// ---- duplicating and deleting ----

int TQClass_Graphic::DuplicateOffset(const TWO_System& World) {
    // Takes the first step strictly above the converted length of 4: 7 gives 10, 10 gives 50, and
    // 1000 or more gives 5000. The copy thus stays visibly apart from its original at every zoom.
    const int w = int(std::lround(std::fabs(World.ConToW(4))));
    for (const int step : {10, 50, 100, 500, 1000})
        if (w < step) return step;
    return 5000;
}

void TQClass_Graphic::Clone(const TWO_System& World, TRect& InvRect) {
    Q4_UpdRectNew = TRect();
    const int d = DuplicateOffset(World);
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) {
        InvRect = Q4_UpdRectNew;
        return;
    }
    QPainter* canvas = GetRenderCanvas(this);
    // Without a render canvas the device context stays empty, and CalcDraw is called with a null
    // pointer.
    std::unique_ptr<TQuarvoDC> dc = canvas ? std::make_unique<TQuarvoDC>(canvas) : nullptr;
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    // The loop runs over the elements as they stood before the first insertion. The copies join
    // the list while it runs and must not be visited, or they could be duplicated in turn.
    for (TQClass_GraphicElementar* element : TopLevel(elements)) {
        if (element->IsSelected(actLayer, allLayers)) {
            Q4_UpdRectNew = UnionRect(Q4_UpdRectNew, element->ExtR);
            std::unique_ptr<TQ_Quarvo> copy = element->CreateCopy();
            auto* duplicate = dynamic_cast<TQClass_GraphicElementar*>(copy.get());
            // A copy that is not a graphic element is freed with its owner here, and the original
            // keeps its selection.
            if (!duplicate) continue;
            duplicate->ParentQuarvo = elements;
            // The list takes over ownership; duplicate was fetched beforehand because copy is
            // empty after the move.
            elements->Insert(std::move(copy));
            duplicate->MoveBy(d, 0);
            GraphicStates.Include(TGraphicState::gsta_InFirstCalculation);
            try {
                duplicate->CalcDraw(dc.get());
            } catch (...) {
                GraphicStates.Exclude(TGraphicState::gsta_InFirstCalculation);
                throw;
            }
            GraphicStates.Exclude(TGraphicState::gsta_InFirstCalculation);
            // the original gives up its selection: the copy is the selected one
            element->SetSelectionFlag(false);
            // A selected group has been copied as a whole, so its children are not looked at
            // separately.
            continue;
        }
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(element);
        if (!children) continue;
        element->ResetMoveStatus();
        bool copied = false;
        for (TQClass_GraphicElementar* child : TopLevel(children)) {
            if (!child->IsSelected(actLayer, allLayers)) continue;
            Q4_UpdRectNew = UnionRect(Q4_UpdRectNew, child->ExtR);
            std::unique_ptr<TQ_Quarvo> copy = child->CreateCopy();
            auto* duplicate = dynamic_cast<TQClass_GraphicElementar*>(copy.get());
            if (!duplicate) continue;
            duplicate->ParentQuarvo = children;
            children->Insert(std::move(copy));
            duplicate->MoveBy(d, 0);
            // A child copy is not calculated by itself; the CalcDraw of its group below does the
            // work once, after all copies are in place.
            duplicate->SetParams();
            child->SetSelectionFlag(false);
            copied = true;
        }
        element->ResetMoveStatus();
        if (copied) {
            children->SetSortIDsByOrder();
            element->CalcDraw(dc.get());
        }
    }
    elements->SetSortIDsByOrder();
    IsBadGraph = true;
    SetGRLPagesC();
    StoreToBackStream(QString(), 1523, false);
    Q4_SelectionChangedSelectUnknown();
    InvRect = Q4_UpdRectNew;
}

bool TQClass_Graphic::DeleteGraphicElements(int LayerID, bool FromCut) {
    Q4_UpdRectNew = TRect();
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return false;
    // -1 means deletion by selection; any other value deletes by layer, whether the elements are
    // selected or not.
    const bool byLayer = LayerID != -1;
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    const auto matches = [&](const TQClass_GraphicElementar* AElement) {
        return byLayer ? LayerOf(AElement) == LayerID : AElement->IsSelected(actLayer, allLayers);
    };
    const auto remove = [&](TQClass_GraphicObjects& AList, TQClass_GraphicElementar* AElement) {
        // The extent is read and BeforeUserDelete runs while the element still exists and is in
        // its list; after FreeElement the pointer must not be used.
        Q4_UpdRectNew = UnionRect(Q4_UpdRectNew, AElement->ExtR);
        AElement->BeforeUserDelete();
        AList.FreeElement(AElement);
    };
    bool any = false;
    // Runs over a list of pointers taken beforehand, so removing elements does not disturb it.
    for (TQClass_GraphicElementar* element : TopLevel(elements)) {
        if (matches(element)) {
            remove(*elements, element);
            any = true;
            // The element is gone here, and its children with it, so the group part below must be
            // skipped.
            continue;
        }
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(element);
        if (!children) continue;
        bool childDeleted = false;
        // Inside a group, a match must also allow its deletion there. This holds for deletion by
        // layer as well, so children may remain on that layer.
        for (TQClass_GraphicElementar* child : TopLevel(children))
            if (matches(child) && child->CanDeleteInGroup()) {
                remove(*children, child);
                childDeleted = true;
            }
        if (!childDeleted) continue;
        any = true;
        if (auto* group = dynamic_cast<TQClass_GraphicGroup*>(element)) {
            // The general update of the group runs when the elevation check returns false. The
            // legend is recalculated in both cases, after all children have been removed.
            if (!group->CheckFrameElevationChange()) group->ParentUpdate(nullptr, TQL_PUType::QLPU_Delete);
            group->LEGEND_CalcAfterElementDelete();
        }
    }
    if (!any) return false;
    IsBadGraph = true;
    SetGRLPagesC();
    // Deletion by layer neither resets the selection state nor stores an undo step; a caller that
    // needs them must do both.
    if (!byLayer) {
        Q4_SelectionChangedUnselectAll();
        StoreToBackStream(QString(), FromCut ? 1522 : 1519, false);
    }
    return true;
}

void TQClass_Graphic::OBJECTS_DeleteByLayer(int ALayerNumber) {
    DeleteGraphicElements(ALayerNumber, false);
}

// ---- pasting ----

bool TQClass_Graphic::UI_PasteFromClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
    if (!mime) return false;
    const QString graphFormat = RegisterClipboardFormat(QStringLiteral("CFQuarvoGraph"));
    // The program's own format comes first: if the clipboard offers a picture as well, the
    // elements are pasted and the picture is ignored.
    if (mime->hasFormat(graphFormat)) return PasteGraphElements(mime->data(graphFormat));
    // what other programs offer as a picture takes the place of the metafile formats
    const QString pngFormat = QStringLiteral("image/png");
    const QString svgFormat = QStringLiteral("image/svg+xml");
    if (mime->hasImage() || mime->hasFormat(pngFormat) || mime->hasFormat(svgFormat)) {
        QByteArray png;
        // PNG data is kept byte for byte. Anything else is decoded and saved as PNG, with a ready
        // image preferred to SVG. Decoding SVG needs a matching Qt image plugin; without it the
        // image is null, png stays empty and PastePicture returns false.
        if (mime->hasFormat(pngFormat)) {
            png = mime->data(pngFormat);
        } else {
            const QImage image = mime->hasImage() ? qvariant_cast<QImage>(mime->imageData())
                                                  : QImage::fromData(mime->data(svgFormat), "SVG");
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!image.isNull()) image.save(&buffer, "PNG");
        }
        const bool inserted = PastePicture(png);
        StoreToBackStream(QString(), 1527, false);
        return inserted;
    }
    return false;
}

bool TQClass_Graphic::PasteGraphElements(const QByteArray& AData) {
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return false;
    // the whole list is read before the document is touched: damaged data raises and changes nothing
    TQuarvoStream stream(AData);
    auto pasted = CreateRoot<TQClass_GraphicObjects>();
    pasted->LoadQuarvoClassFromStream(stream);
    // The old selection is given up only once reading has succeeded.
    UI_UnselectAll();
    // The distance of the pasted elements from their stored position: 7 converted by the screen
    // projection, or a plain 7 without one.
    const int p = UIScreenWorld ? int(std::lround(UIScreenWorld->ConToW(7))) : 7;
    const quint8 activeLayer = LAYER_ActLayer();
    QPainter* canvas = GetRenderCanvas(this);
    std::unique_ptr<TQuarvoDC> dc = canvas ? std::make_unique<TQuarvoDC>(canvas) : nullptr;
    GraphicStates.Include(TGraphicState::gsta_InFirstCalculation);
    // Ends the first-calculation state on every exit, including an exception from the loop.
    const auto state = qScopeGuard([this] { GraphicStates.Exclude(TGraphicState::gsta_InFirstCalculation); });
    // Taking index 0 each time keeps the stored order. The item belongs to the local pointer until
    // Insert, so one that is not a graphic element is freed at the end of its round.
    while (pasted->Count() > 0) {
        std::unique_ptr<TQ_Object> item(pasted->AtDelete(0));
        auto* element = dynamic_cast<TQClass_GraphicElementar*>(item.get());
        if (!element) continue;
        element->ChangeLayer(activeLayer, false);
        element->ParentQuarvo = elements;
        elements->Insert(std::move(item));
        // Fixed elements are pasted exactly where they were stored.
        if (!element->IsFixed()) element->MoveBy(p, p);
        element->CalcDraw(dc.get());
        element->CalcWorldCoord();
    }
    elements->SetSortIDsByOrder();
    IsBadGraph = true;
    SetGRLPagesC();
    Q4_SelectionChangedSelectUnknown();
    StoreToBackStream(QString(), 1527, false);
    return true;
}

bool TQClass_Graphic::PastePicture(const QByteArray& APng) {
    TQClass_GraphicObjects* elements = GraphicObjects();
    // All conditions are checked before the list is touched, so a refusal leaves the document as
    // it was.
    if (!elements || APng.isEmpty() || !GetQuarvoClass(PictureElementClassNumber)) return false;
    // The new element is in the document's list from here on, which is why a failure below has to
    // take it out again.
    auto* picture = dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(PictureElementClassNumber));
    if (!picture) return false;
    try {
        picture->AfterInsert(1000, 1000, UIWorld2(), LAYER_ActLayer());
        // A provisional place at the page corner, 1000 being 100 mm, until SetExtention runs with
        // the picture data in place.
        picture->SetElementPosition(0, 0, 1000, 1000);
        auto* pictureData = picture->GetObjectAs<TQ_Quarvo>(2);
        auto* source = pictureData ? pictureData->GetObjectAs<TQClass_PictureDataSource>(1) : nullptr;
        if (!source) throw EQuarvoError::CreateStr(QStringLiteral("the picture element has no data source"));
        source->PictureDataNeeded()->SetBytes(APng);
        source->SetPictureType(TGraphPictureType::gpt_mcm);
        source->SetPictureSubType(TQuarvoImageFormat::qifmt_png);
        picture->SetExtention();
        picture->CalcWorldCoord();
        picture->SetSelectionFlag(true);
        elements->SetSortIDsByOrder();
    } catch (...) {
        // Removes the half-built element, so that the list does not keep a picture without data,
        // and passes the error on.
        elements->FreeI(picture);
        throw;
    }
    // Comes after the try block so that a failed paste leaves the old selection alone. It also
    // clears the flag of the new picture, which is therefore set again on the next line.
    UI_UnselectAll();
    picture->SetSelectionFlag(true);
    IsBadGraph = true;
    // The count and the selected element are set by hand to match the single selected picture
    // before Q4_OneObjectMessage runs.
    Q4_CountSelected = 1;
    Q4_SelectedElement = picture;
    Q4_OneObjectMessage();
    return true;
}

// ---- select equal ----

TQL_OType TQClass_Graphic::Q4_GetEqualSelectedObjects() const {
    TQL_OType found = TQL_OType::QLOT_Null;
    bool any = false;
    const TQClass_GraphicLayers* layers = GraphicLayers();
    const int actLayer = layers ? layers->ActLayer() : 0;
    const bool allLayers = layers && layers->UseAllLayers();
    const auto enumerator = GraphicObjects() ? GraphicObjects()->AllElements().GetEnumerator() : nullptr;
    while (enumerator && enumerator->MoveNext()) {
        const TQClass_GraphicElementar* element = enumerator->GetCurrent();
        if (!element || !element->IsSelected(actLayer, allLayers)) continue;
        const TQL_OType kind = KindOf(element);
        // The first differing kind settles the matter: two lines and a text give QLOT_Null as soon
        // as the text is reached.
        if (any && kind != found) return TQL_OType::QLOT_Null;
        found = kind;
        any = true;
    }
    // Groups count as no common kind, so CanSelectEqual is false when only groups are selected.
    if (!any || found == TQL_OType::QLOT_GraphicGroup) return TQL_OType::QLOT_Null;
    return found;
}

bool TQClass_Graphic::CanSelectEqual() const {
    return CanEdit() && Q4_GetEqualSelectedObjects() != TQL_OType::QLOT_Null;
}

void TQClass_Graphic::Q4_SelectEqualObjects(TQuarvoDC* DC, TWO_System* World, TQL_OType WhatID) {
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    const auto enumerator = GraphicObjects() ? GraphicObjects()->AllElements().GetEnumerator() : nullptr;
    while (enumerator && enumerator->MoveNext()) {
        TQClass_GraphicElementar* element = enumerator->GetCurrent();
        // Elements already selected are passed over, so their selection is not set a second time.
        if (element && !element->IsSelected(actLayer, allLayers) && KindOf(element) == WhatID)
            element->SetSelection(DC, World, actLayer, allLayers, true);
    }
    Q4_SelectionChangedSelectUnknown();
}

// ---- queries by kind ----

TQClass_GraphicElementar* TQClass_Graphic::Q4_GetFirstGroupByType(const TQL_OTypes& ElementTypes) const {
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (ElementTypes.Contains(KindOf(element))) return element;
    return nullptr;
}

// Counts the top level and the direct children of groups. For the two object frame kinds the
// children are left out, so the result is the number of top-level frames.
int TQClass_Graphic::Q4_CountElementsByType(TQL_OType WhatType) const {
    int count = 0;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        if (KindOf(element) == WhatType) ++count;
        if (IsFrameKind(WhatType)) continue;
        for (TQClass_GraphicElementar* child : TopLevel(TQClass_GraphicObjects::GroupObjectsOf(element)))
            if (KindOf(child) == WhatType) ++count;
    }
    return count;
}

bool TQClass_Graphic::HasSFrames() const {
    return SingleFrameCount() > 0;
}

void TQClass_Graphic::GetSimpleLayerElements(int Layer, const TQL_OTypes& ElTypes, TQ_Quarvo* Objects) const {
    if (!Objects) return;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (LayerOf(element) == Layer && ElTypes.Contains(KindOf(element))) Objects->AddToCollector(element);
}

TQClass_GraphicElementar* TQClass_Graphic::DragOver(const TWO_System& World, const QPoint& MPos,
                                                    const TQL_OTypes& WantedTypes, bool& Accept) {
    Accept = false;
    const TPoint point{int(std::lround(World.ConXW(MPos.x()))), int(std::lround(World.ConYW(MPos.y())))};
    // The rectangle is half open: with Left 10 and Right 20, a point at 10 hits and one at 20 does
    // not, so elements that share an edge never both claim it.
    const auto holds = [&](const TQClass_GraphicElementar* AElement) {
        return AElement && WantedTypes.Contains(KindOf(AElement)) && point.X >= AElement->ExtR.Left &&
               point.X < AElement->ExtR.Right && point.Y >= AElement->ExtR.Top && point.Y < AElement->ExtR.Bottom;
    };
    // A single selected element wins even if another one covers it at that point. This is also the
    // one way in which something other than a top-level element can be returned.
    TQClass_GraphicElementar* single = Q4_GetSingleSelectedObject();
    if (holds(single)) {
        Accept = true;
        return single;
    }
    const std::vector<TQClass_GraphicElementar*> elements = TopLevel(GraphicObjects());
    // Searched from the end, because later elements are drawn over earlier ones and the topmost
    // hit should win.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (holds(*it)) {
            Accept = true;
            return *it;
        }
    return nullptr;
}

bool TQClass_Graphic::AssignPropsFromPalette() {
    if (!CanEdit()) return false;
    Q4_UpdRectNew = TRect();
    const int actLayer = LAYER_ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    bool changed = false;
    const auto enumerator = GraphicObjects() ? GraphicObjects()->AllElements().GetEnumerator() : nullptr;
    while (enumerator && enumerator->MoveNext()) {
        TQClass_GraphicElementar* element = enumerator->GetCurrent();
        // The assignment stands in the condition and not behind "changed ||", so every selected
        // element is tried even after one has changed.
        if (element && element->IsSelected(actLayer, allLayers) && element->AssignPropsFromPalette()) changed = true;
    }
    if (changed) {
        IsBadGraph = true;
        StoreToBackStream(QString(), 1528, false);
    }
    return changed;
}

} // namespace quarvo
