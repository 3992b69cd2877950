#include "document/TQClass_MultiSelectedObjects.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MultiObjectsGrp)
QUARVO_CLASS_IMPL(TQClass_MultiAnchorsGrp)
QUARVO_CLASS_IMPL(TQClass_MultiSelectedObjects)

TRect UnionRect(const TRect& A, const TRect& B) {
    if (A.IsEmpty()) return B;
    if (B.IsEmpty()) return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
}

// ---- the tree nodes ----

QString TQClass_MultiObjectsGrp::GetUserClassName() const {
    return GetText(3118);
}

void TQClass_MultiObjectsGrp::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2417);
}

void TQClass_MultiObjectsGrp::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

QString TQClass_MultiAnchorsGrp::GetUserClassName() const {
    return GetText(8678);
}

void TQClass_MultiAnchorsGrp::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// ---- the multiple selection ----

TQClass_MultiSelectedObjects::~TQClass_MultiSelectedObjects() {
    if (FSelectedObjects) FSelectedObjects->DeleteAll();
}

void TQClass_MultiSelectedObjects::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MultiObjectsGrp::Class(), 1);
    InitQuarvoClass(TQClass_MultiAnchorsGrp::Class(), 2);
}

void TQClass_MultiSelectedObjects::InitRuntime() {
    inherited::InitRuntime();
    if (FSelectedObjects) FSelectedObjects->DeleteAll();
    FSelectedObjects = CreateRuntimeClass<TQ_Quarvo>();
}

void TQClass_MultiSelectedObjects::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2419);
}

QString TQClass_MultiSelectedObjects::GetUserClassName() const {
    return GetText(3115);
}

void TQClass_MultiSelectedObjects::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_MultiSelectedObjects::TreeViewUI_CreateChildNodes() {
    if (TQ_Quarvo* functions = GroupFunctions()) TreeViewUI_AddChildClass(functions);
    if (TQ_Quarvo* anchors = GroupAnchors()) TreeViewUI_AddChildClass(anchors);
}

TQ_Quarvo* TQClass_MultiSelectedObjects::TreeViewUI_DefaultClass() const {
    return GroupFunctions();
}

int TQClass_MultiSelectedObjects::Count() const {
    return FSelectedObjects ? FSelectedObjects->Count() : 0;
}

TQClass_GraphicElementar* TQClass_MultiSelectedObjects::Element(int Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TQClass_GraphicElementar*>(FSelectedObjects->At(Index));
}

void TQClass_MultiSelectedObjects::Clear() {
    if (FSelectedObjects) FSelectedObjects->DeleteAll();
}

void TQClass_MultiSelectedObjects::Forget(const TQClass_GraphicElementar* AElement) {
    if (!FSelectedObjects || !AElement) return;
    for (int i = FSelectedObjects->Count() - 1; i >= 0; --i)
        if (FSelectedObjects->At(i) == AElement) (void)FSelectedObjects->AtDelete(i);
}

bool TQClass_MultiSelectedObjects::IsGroup(const TQClass_GraphicElementar* AElement) {
    return dynamic_cast<const IQuarvoGraphicGroup*>(AElement) != nullptr;
}

bool TQClass_MultiSelectedObjects::LiesInGroup(const TQClass_GraphicElementar* AElement) {
    IQuarvoGraphicGroup* group = nullptr;
    return AElement && AElement->GetGraphicGroupInterface(group);
}

TQL_OType TQClass_MultiSelectedObjects::KindOf(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic ? basic->GetIdent() : TQL_OType::QLOT_Null;
}

TQClass_Graphic* TQClass_MultiSelectedObjects::GetParentGraphic() const {
    TQClass_GraphicElementar* first = Element(0);
    return first ? first->GetParentClass<TQClass_Graphic>() : nullptr;
}

bool TQClass_MultiSelectedObjects::CanCreateGroup(int& ACount) const {
    ACount = Count();
    if (ACount < 2) return false;
    for (int i = 0; i < ACount; ++i)
        if (const TQClass_GraphicElementar* element = Element(i); IsGroup(element) || LiesInGroup(element))
            return false;
    return true;
}

bool TQClass_MultiSelectedObjects::CanDestroyGroup(int& ACount) const {
    ACount = 0;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_GraphicElementar* element = Element(i);
        if (!IsGroup(element)) continue;
        if (KindOf(element) != TQL_OType::QLOT_GraphicGroup) return false;
        ++ACount;
    }
    return ACount > 0;
}

bool TQClass_MultiSelectedObjects::CanDisableGrpElements(int& ACount) const {
    ACount = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_GraphicElementar* element = Element(i); !IsGroup(element) && LiesInGroup(element)) ++ACount;
    return ACount > 0;
}

bool TQClass_MultiSelectedObjects::CanEnableGrpElements(int& ACount) const {
    ACount = 0;
    for (int i = 0; i < Count(); ++i)
        if (IsGroup(Element(i))) ++ACount;
    return ACount > 0;
}

bool TQClass_MultiSelectedObjects::CanJoinGroups(int& ACount) const {
    ACount = 0;
    bool single = false;
    bool multi = false;
    for (int i = 0; i < Count(); ++i) {
        switch (KindOf(Element(i))) {
        case TQL_OType::QLOT_SObjectFrame: single = true; break;
        case TQL_OType::QLOT_MObjectFrame: multi = true; break;
        case TQL_OType::QLOT_GraphicGroup: break;
        default: continue;
        }
        ++ACount;
    }
    return !(single && multi) && ACount > 1;
}

bool TQClass_MultiSelectedObjects::HasElementsInGroup() const {
    for (int i = 0; i < Count(); ++i)
        if (LiesInGroup(Element(i))) return true;
    return false;
}

bool TQClass_MultiSelectedObjects::GetExtRSumme(TRect& ARect) const {
    ARect = TRect();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_GraphicElementar* element = Element(i)) ARect = UnionRect(ARect, element->ExtR);
    return Count() > 0;
}

void TQClass_MultiSelectedObjects::SetAnchorType(TGraphicAnchorType AAnchorType, bool ADynamic) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GraphicBasic* basic = Element(i) ? Element(i)->GetBasic() : nullptr) {
            basic->SetAnchorType(AAnchorType);
            basic->SetAnchorDynamic(ADynamic);
        }
}

QString TQClass_MultiSelectedObjects::GetMultiSelectedLayerName(int& ALayerNumber) const {
    ALayerNumber = -1;
    const TQClass_GraphicElementar* first = Element(0);
    if (!first) return QString();
    QString text = first->GetLayerName(ALayerNumber);
    for (int i = 1; i < Count(); ++i) {
        const TQClass_GraphicElementar* element = Element(i);
        const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
        if ((basic ? basic->Layer() : -1) != ALayerNumber) {
            ALayerNumber = -1;
            return GetText(3116);
        }
    }
    return text;
}

} // namespace quarvo
