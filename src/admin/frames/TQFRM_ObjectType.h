// TQFRM_ObjectType: the editor of one object type (TQClass_ObjectType) in the editing tree of the object-type
// definitions. It edits descriptor (at most 8 characters), display name (the interface-language entry), the
// "freely available" flag and the option bits 0 to 8, picks the linked object types and the system data types, and
// shows, read-only, the version, the core tables, the registered input masks and the standards. A double-click on a
// core table or a mask selects its node in the object tree.
//
// Every change is written into the object at once; the frame posts no property-change code. Lists that need the
// enclosing definitions or definitions holder stay empty without them. Stored links and system data types that the
// definitions no longer know are shown as "[descriptor]" with image 420 and go only by unchecking them. The frame is
// invalid while the object type's version is no version text (message 8751 under 1635).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ObjectType;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_ObjectType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectType, TQ3PropertyFrame)
public:
    // Captions and the six lists (simple views, one column each).
    explicit TQFRM_ObjectType(QWidget* AOwner);

    // Stores the object, then fills the option, table, mask, link, system-data-type and standards lists.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // CheckVersion of the object type's VersionStr.
    bool FrameIsValid(bool ShowErrorMessage) override;
    // One to three whole numbers separated by "."; otherwise false, with ShowErrorMessage after message 8751.
    bool CheckVersion(const QString& AVersion, bool ShowErrorMessage) const;

    TQClass_ObjectType* ObjectType() const;

    void FillOptionList();
    void FillTablesList();
    void FillInputMaskList();
    void FillLinkedObjectTypesList();
    void FillSystemDataTypesList();
    void FillStandardsList();

    // ---- handlers (nothing during setup)
    void tbx_DescChange();
    void tbx_DisplayNameChange();
    void cbx_CanInstallClick();
    void btn_ObjectTypeDictionariesClick();
    void OptionCheckChanged(TQuarvoCxTreeListNode* ANode);
    void LinkCheckChanged(TQuarvoCxTreeListNode* ANode);
    void SystemDataTypeCheckChanged(TQuarvoCxTreeListNode* ANode);
    // A table or mask row that carries an object selects that object's node.
    void ObjectListDblClick(const TQuarvoCxTreeListNode* ANode);

    TQuarvoPanel* pan_Top;
    TQuarvoLabel* lbl_Desc;
    TQuarvoEdit* tbx_Desc;
    TQuarvoLabel* lbl_Version;
    TQuarvoEdit* tbx_Version;
    TQuarvoCheckBox* cbx_CanInstall;
    TQuarvoLabel* lbl_DisplayName;
    TQuarvoEdit* tbx_DisplayName;
    TQuarvoButton* btn_ObjectTypeDictionaries;
    TQuarvoLabel* lbl_Options;
    TQuarvoCxTreeList* OptionsList;
    TQuarvoLabel* lbl_TRC;
    TQuarvoCxTreeList* TRCList;
    TQuarvoLabel* lbl_Tables;
    TQuarvoCxTreeList* TablesList;
    TQuarvoLabel* lbl_InputMasks;
    TQuarvoCxTreeList* InputMasksList;
    TQuarvoLabel* lbl_LinkedObjectTypes;
    TQuarvoCxTreeList* LinkedObjectTypesList;
    TQuarvoLabel* lbl_SystemDataTypes;
    TQuarvoCxTreeList* SystemDataTypesList;

protected:
    // The double clicks on the viewports of the table and mask lists.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void UpdateDictionariesButton();
};

} // namespace quarvo
