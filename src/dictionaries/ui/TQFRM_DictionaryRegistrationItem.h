// The property frames of the dictionary registration: TQFRM_DictionaryRegistrationItem edits one registration item
// (descriptor, display name, default standard, option bits, database settings and visibility condition), assigns
// the dictionary to object types, shows its users and creates its empty dictionary file; TQFRM_DictionaryRegistrationItems
// shows the item list in the collection frame and creates the empty files of all items.
//
// The item frame changes files of the system library: outside system-edit mode it is shown disabled, and an item
// of a ground-description standard configuration is shown only. A changed descriptor is carried into the data
// types, the object types and the dictionary file when the frame is validated; a failed move of the file puts the
// data types and object types back on the old descriptor before the error is raised, and the object-type holder
// writes its structures only after the move.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QStringList>

namespace quarvo {

class TQClass_DictionaryRegistrationItem;
class TQFRM_Collection;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_DictionaryRegistrationItem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictionaryRegistrationItem, TQ3PropertyFrame)
public:
    explicit TQFRM_DictionaryRegistrationItem(QWidget* AOwner);
    ~TQFRM_DictionaryRegistrationItem() override;

    // Binds the item, remembers its descriptor and fills the option, object-type and usage lists.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // A duplicate descriptor (without case) is invalid with 5532; a changed descriptor (with case) is carried
    // into data types, object types and the dictionary file first.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_DictionaryRegistrationItem* Item() const;
    // The frame accepts input: system-edit mode and no item of a ground-description standard configuration.
    bool FrameEditable() const;

    TQuarvoPanel* pan_Top;
    TQuarvoLabel* lbl_Desc;
    TQuarvoEdit* tbx_Desc;
    TQuarvoLabel* lbl_DisplayName;
    TQuarvoButtonEdit* tbx_DisplayName;
    TQuarvoLabel* lbl_TRC;
    TQuarvoComboBox* ddl_TRC;
    TQuarvoPanel* pan_Client;
    TQuarvoPanel* pan_Options;
    TQuarvoPanel* pan_ShowUse;
    TQuarvoPanel* pan_ObjectTypes;
    TQuarvoPanel* pan_Bottom;
    TQuarvoCheckBox* cbx_IsDatabaseDictionary;
    TQuarvoGroupBox* grp_IsDataBaseDictionary;
    TQuarvoLabel* lbl_DatabaseSource;
    TQuarvoEdit* tbx_DatabaseSource;
    TQuarvoLabel* lbl_DatabaseFieldCode;
    TQuarvoEdit* tbx_DatabaseFieldCode;
    TQuarvoLabel* lbl_DatabaseFieldLong;
    TQuarvoEdit* tbx_DatabaseFieldLong;
    TQuarvoLabel* lbl_DatabaseFieldNorm;
    TQuarvoEdit* tbx_DatabaseFieldNorm;
    TQuarvoLabel* lbl_VisibleCondition;
    TQuarvoEdit* tbx_VisibleCondition;
    TQuarvoButton* btn_GQWhere;
    TQuarvoLabel* lbl_ReloadTableStructureName;
    TQuarvoEdit* tbx_ReloadTableStructureName;
    TQuarvoButton* btn_Create;
    TQuarvoCxTreeList* OptionsList;
    TQuarvoCxTreeList* OTList;
    TQuarvoCxTreeList* UseList;

    QStringList FAllPossibleTRC;
    QStringList FObjectDescriptors;
    QString FOldDesc;

    void tbx_DescChange();
    void tbx_DisplayNameChange();
    void tbx_DisplayNameButtonClick();
    void ddl_TRCChange();
    void cbx_IsDatabaseDictionaryClick();
    void tbx_DatabaseSourceChange();
    void tbx_DatabaseFieldCodeChange();
    void tbx_DatabaseFieldLongChange();
    void tbx_DatabaseFieldNormChange();
    void tbx_VisibleConditionChange();
    void tbx_ReloadTableStructureNameChange();
    void btn_GQWhereClick();
    void btn_CreateClick();
    void OnNodeCheckChangedOptions(TQuarvoCxTreeListNode* Node);
    void OnNodeCheckChangedOT(TQuarvoCxTreeListNode* Node);

    void FillOptions();
    void FillObjectTypes();
    void RefreshUsage();
    void UpdateRegistrationControls();

private:
    // Moves the dictionary file of FOldDesc to the file of ANewDesc; 1044 for a missing old file, 1709 when the
    // move fails.
    void MoveDictionaryFile(const QString& ANewDesc) const;
};

class TQFRM_DictionaryRegistrationItems : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictionaryRegistrationItems, TQ3PropertyFrame)
public:
    explicit TQFRM_DictionaryRegistrationItems(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* pan_Top;
    TQuarvoButton* btn_Create;
    TQuarvoPanel* pan_Bottom;
    TQFRM_Collection* CollectionFrame;

    void btn_CreateClick();
};

// The object-type descriptor inside the last square brackets of an entry ("Borehole [BOHRUNG]" gives "BOHRUNG");
// empty without brackets.
QString LastBracketDescriptor(const QString& AEntry);

} // namespace quarvo
