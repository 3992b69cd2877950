// The check list of the online object-type updates: one row per entry of a TQClass_ObjectTypeUpdates (the installed
// object type's name and version, the online version), every row checked when the list is built. The online
// update window embeds it; the frame registry shows it for the forced object-type update, whose list's ForceUpdate
// shows the explanation and locks every row. A change of a check mark by the user reports change kind 350; building
// the rows reports nothing. The frame never owns the list or its entries.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ObjectTypeUpdate;
class TQClass_ObjectTypeUpdates;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoLabel;
class TQuarvoPanel;

// The change kind the frame reports when a check mark changed.
inline constexpr quint16 ObjectTypeUpdateCheckChange = 350;

class TQfrm_ObjectTypeUpdates : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_ObjectTypeUpdates, TQ3PropertyFrame)
public:
    explicit TQfrm_ObjectTypeUpdates(QWidget* AOwner);

    // The inherited binding; the information panel shows exactly when the list's ForceUpdate is set.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // Rebuilds the rows from the list.
    void SetupEdits() override;
    // Appends a copy of the entry of every checked row, in row order.
    void GetUpdates(TQClass_ObjectTypeUpdates& AObjectTypeUpdates) const;
    bool HasItemsChecked() const;

    // The change lines of the entry's online object type since the installed version, joined; empty when none.
    static QString ChangeHint(const TQClass_ObjectTypeUpdate& AUpdate);

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoPanel* pan_Info = nullptr;
    TQuarvoLabel* lbl_Info = nullptr;
    TQuarvoPanel* pan_Tree = nullptr;
    TQuarvoCxTreeList* CxTreeList = nullptr;

private:
    TQClass_ObjectTypeUpdates* Updates() const;
    void CheckChanged(TQuarvoCxTreeListNode* ANode);
    bool FInBuildTree = false;
};

} // namespace quarvo
