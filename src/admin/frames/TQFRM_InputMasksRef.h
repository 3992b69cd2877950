// TQFRM_InputMasksRef: the frame of the "Input forms" node (TQClass_InputMasksRef) that every object type and table
// structure of the definitions carries. It lists every registered mask with a check box; a checked mask is in the
// mask list of the owner, the nearest table structure above the node, else the nearest object type above it.
//
// The registration is that of the definitions holder above the node (the one the configuration editor edits and
// saves), else the program's registration. A mask whose type the owner cannot use is listed disabled and shows
// unchecked, while an entry of it in the owner's list stays as it is; without an owner (or one without descriptor)
// every mask is listed disabled and unchecked. Checking adds the mask to the owner's list (the list is created when it
// is missing), unchecking removes it (an emptied list goes). Binding the frame again changes no list. Checked masks
// stand above unchecked ones, each group ordered by caption without regard to case. A double click on a mask
// selects its registration item in the object tree.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QModelIndex>
#include <QString>

namespace quarvo {

class TQClass_InputMaskRegistration;
class TQClass_InputMaskRegistrationItem;
class TQClass_ObjectType;
class TQClass_TableStructure;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoPanel;

class TQFRM_InputMasksRef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputMasksRef, TQ3PropertyFrame)
public:
    // The client-aligned panels and the one-column check list (caption 4130).
    explicit TQFRM_InputMasksRef(QWidget* AOwner);

    // Finds registration, table structure and object type above the node, then FillMasksList.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

    // The descriptor of the table structure when there is one above the node, else of the object type; empty
    // without either.
    QString OwnerDescriptor() const;
    // The owner can use masks of the item's type; false without owner.
    bool OwnerCanUseMask(const TQClass_InputMaskRegistrationItem& AItem) const;
    // One row per registration item in registration order, then ordered checked first; nothing is written back.
    void FillMasksList();

    // ---- handlers (nothing during setup)
    void OnNodeCheckChanged(TQuarvoCxTreeListNode* ANode);
    // The row under the mouse: its registration item's node is selected.
    void OnDblClick(const QModelIndex& AIndex);

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Tables;
    TQuarvoCxTreeList* InputMasksList;

    TQClass_InputMaskRegistration* FInputMaskRegistration = nullptr;
    TQClass_TableStructure* FParentTableStructure = nullptr;
    TQClass_ObjectType* FParentObjectType = nullptr;
};

} // namespace quarvo
