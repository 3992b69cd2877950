/*
 * Shows the registered masks as a check list and writes each check straight into the mask list of
 * the owning table structure or object type. Binding resolves the registration and the possible
 * owners once from the node's ancestors; the fill and the check handler then work from those
 * pointers until the next binding. The owner's descriptor is the key under which the registration
 * keeps the checks. Each row carries its registration item as data, which leads a handler from the
 * row back to the mask.
 */
#include "admin/frames/TQFRM_InputMasksRef.h"

#include "admin/AdminPageKit.h"
#include "admin/frames/TQFRM_ObjectTypeFrameKit.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHeaderView>

#include <algorithm>
#include <vector>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InputMasksRef)

using namespace adminpages;

TQFRM_InputMasksRef::TQFRM_InputMasksRef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(Named(new TQuarvoPanel(this), "FramePanel")),
      pan_Tables(Named(new TQuarvoPanel(FramePanel), "pan_Tables")),
      InputMasksList(Named(new TQuarvoCxTreeList(pan_Tables), "InputMasksList")) {
    SetAlignClient(true);
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    FramePanel->resize(400, 300);
    FillParent(this, FramePanel);
    FillParent(FramePanel, pan_Tables, QMargins(6, 6, 6, 6));
    InputMasksList->AlignMargins(pan_Tables, 0, 0, 0, 0);
    // The rows are put in their order when the list is filled (checked first, then by caption): the column itself
    // does not sort, so that a row stays where it is while the user checks it.
    InputMasksList->PrepareAsCheckListBox(4130, TQuarvoColumnSortOrder::cso_None);
    InputMasksList->SetImages(PropertyImages);
    InputMasksList->header()->setStretchLastSection(true);
    // The FInSetup test keeps checks set by FillMasksList from being written back as if the user
    // had made them.
    connect(InputMasksList, &TQuarvoCxTreeList::NodeCheckChanged, this, [this](TQuarvoCxTreeListNode* ANode) {
        if (!FInSetup) GuardedCall([&] { OnNodeCheckChanged(ANode); });
    });
    connect(InputMasksList, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& AIndex) { GuardedCall([&] { OnDblClick(AIndex); }); });
}

void TQFRM_InputMasksRef::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* holder = AProperty ? AProperty->GetParentClass<TQClass_ObjectTypeDefinitionsHolder>() : nullptr;
    // The program's registration steps in only when there is no holder at all. A holder that
    // returns null leaves the pointer null, and the list is then empty.
    FInputMaskRegistration = holder ? holder->InputMaskRegistration() : QuarvoInputMaskRegistration;
    // Both owners can be found at once, for a table structure that lies below an object type. The
    // structure then takes precedence.
    FParentTableStructure = AProperty ? AProperty->GetParentClass<TQClass_TableStructure>() : nullptr;
    FParentObjectType = AProperty ? AProperty->GetParentClass<TQClass_ObjectType>() : nullptr;
    FillMasksList();
}

// Tests the owners in the same order as OwnerCanUseMask; otherwise the key would belong to one
// owner and the permission to the other. A structure with an empty descriptor yields an empty key
// and does not fall back to the object type.
QString TQFRM_InputMasksRef::OwnerDescriptor() const {
    if (FParentTableStructure) return FParentTableStructure->GetStructureDescriptor();
    if (FParentObjectType) return FParentObjectType->Descriptor();
    return QString();
}

bool TQFRM_InputMasksRef::OwnerCanUseMask(const TQClass_InputMaskRegistrationItem& AItem) const {
    if (FParentTableStructure) return FParentTableStructure->CanUseMask(AItem.MaskType());
    if (FParentObjectType) return FParentObjectType->CanUseMask(AItem.MaskType());
    return false;
}

void TQFRM_InputMasksRef::FillMasksList() {
    TFrameSetupScope setup(FInSetup);
    std::vector<TObjectTypeCheckListEntry> entries;
    // Without a registration or its items the loop does not run, and FillCheckList receives no
    // entries.
    const TQClass_InputMaskRegistrationItems* items =
        FInputMaskRegistration ? FInputMaskRegistration->RegistrationItems() : nullptr;
    const QString owner = OwnerDescriptor();
    for (int i = 0; items && i < items->Count(); ++i) {
        TQClass_InputMaskRegistrationItem* item = items->Item(i);
        if (!item) continue;
        TObjectTypeCheckListEntry entry;
        // A mask "Plots" with descriptor "PLT" reads "Plots (PLT)". Rows are sorted by this whole
        // text, so the descriptor decides between masks of the same name.
        entry.Caption = item->DisplayNameCLDefault() + QStringLiteral(" (") + item->Descriptor() + QLatin1Char(')');
        entry.ImageIndex = item->GetImageIndex();
        // A plain pointer: the item must live as long as the row that carries it, or the list has
        // to be filled again.
        entry.Data = item;
        // without a descriptor the owner has no list to keep a check in
        entry.Enabled = !owner.isEmpty() && OwnerCanUseMask(*item);
        // a disabled mask shows unchecked; its entry in the owner's list stays
        entry.Checked = entry.Enabled && FInputMaskRegistration->InputMaskListHasItem(owner, item->Descriptor());
        entries.push_back(std::move(entry));
    }
    // A checked "Zone (Z)" stands above an unchecked "Area (A)". A mask that is disabled sorts
    // with the unchecked ones even if the owner's list names it. Entries that compare equal keep
    // their registration order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TObjectTypeCheckListEntry& A, const TObjectTypeCheckListEntry& B) {
                         if (A.Checked != B.Checked) return A.Checked;
                         return AnsiCompareText(A.Caption, B.Caption) < 0;
                     });
    FillCheckList(*InputMasksList, entries);
}

void TQFRM_InputMasksRef::OnNodeCheckChanged(TQuarvoCxTreeListNode* ANode) {
    const auto* item = ANode ? dynamic_cast<const TQClass_InputMaskRegistrationItem*>(ANode->Data()) : nullptr;
    const QString owner = OwnerDescriptor();
    // An empty key names no owner, so nothing is written under it.
    if (!item || !FInputMaskRegistration || owner.isEmpty()) return;
    if (ANode->Checked())
        FInputMaskRegistration->AddToMaskLists(owner, item->Descriptor());
    else
        FInputMaskRegistration->DeleteFromMaskLists(owner, item->Descriptor());
}

void TQFRM_InputMasksRef::OnDblClick(const QModelIndex& AIndex) {
    // A click that belongs to no row gives a null node and selects nothing.
    const TQuarvoCxTreeListNode* node = InputMasksList->NodeOfIndex(AIndex);
    if (auto* item = node ? dynamic_cast<TQClass_InputMaskRegistrationItem*>(node->Data()) : nullptr)
        SelectTVNode(item, false);
}

} // namespace quarvo
