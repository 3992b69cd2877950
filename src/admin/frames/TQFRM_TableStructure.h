// The frames of the table structures of the object-type definitions.
//
// TQFRM_TableDescription edits a table description (TQClass_TableDescription; for a compared structure,
// TQClass_Compare_TableStructure, the structure's description): table name in the interface language, descriptor,
// table type, standard, investigation type (only for the table types 1, 6, 8, 9, 29 and 31; cleared for every other
// type) and the option bits, with the four geometry options of table type 34 in a second group. While another table
// of the owner uses the descriptor the frame is invalid (5532); when it is valid after a change of the descriptor
// other than of its letter case, the object types of the enclosing definitions follow the new descriptor in their
// core-table lists, once per change.
//
// TQFRM_TableStructure embeds the description frame ("TableDescriptionFrame") and lists the object types that use
// the structure. TQFRM_TableStructuresRef shows an object type's core-table list (a TQClass_StringList) as a check
// list over all core structures of the definitions, names without structure checked on top (image 420).
//
// Every change is written into the object at once; nothing happens without an object or enclosing definitions.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

#include <vector>

namespace quarvo {

class TQClass_StringList;
class TQClass_TableDescription;
class TQClass_TableStructure;
class TQuarvoCBDropDownList;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoPanel;

// The table types that the type list offers, ascending.
const std::vector<int>& OfferedTableTypes();
// Only these table types take an investigation type.
bool TableTypeHasInvestigationType(int ATableType);

class TQFRM_TableDescription : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TableDescription, TQ3PropertyFrame)
public:
    explicit TQFRM_TableDescription(QWidget* AOwner);

    // Binds to the description (of a compared structure: its description), takes FOldDesc, fills the type and
    // standard lists and builds the options list.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_TableDescription* Description() const;
    void BuildOptionsList();
    // Enables the investigation type for its table types; clears edit and property for every other type.
    void UpdateInvestigationType();

    // ---- handlers (nothing during setup)
    void tbx_TabNameChange();
    void tbx_DescChange();
    void ddl_TypeChange();
    void ddl_LanguageTypeChange();
    void tbx_InvestigationTypeChange();
    void OptionCheckChanged(TQuarvoCxTreeListNode* ANode);

    TQuarvoLabel* lbl_TabName;
    TQuarvoEdit* tbx_TabName;
    TQuarvoLabel* lbl_Desc;
    TQuarvoEdit* tbx_Desc;
    TQuarvoLabel* lbl_Type;
    TQuarvoCBDropDownList* ddl_Type;
    TQuarvoLabel* lbl_LanguageType;
    TQuarvoCBDropDownList* ddl_LanguageType;
    TQuarvoLabel* lbl_InvestigationType;
    TQuarvoEdit* tbx_InvestigationType;
    TQuarvoLabel* lbl_Options;
    TQuarvoCxTreeList* OptionsList;

    // The descriptor as it was when the frame was bound, or when the object types last followed a change.
    QString FOldDesc;

private:
    TQClass_TableDescription* FDescription = nullptr;
};

class TQFRM_TableStructure : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TableStructure, TQ3PropertyFrame)
public:
    explicit TQFRM_TableStructure(QWidget* AOwner);
    // Binds the embedded frame to the structure's description and lists the object types that use the structure.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_TableStructure* Structure() const;

    TQFRM_TableDescription* FTableDescriptionFrame;
    TQuarvoPanel* pan_Bottom;
    TQuarvoLabel* lbl_InvestigationType;
    TQuarvoListBox* lbx_ObjectTypes;
};

class TQFRM_TableStructuresRef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TableStructuresRef, TQ3PropertyFrame)
public:
    explicit TQFRM_TableStructuresRef(QWidget* AOwner);
    // Builds the check list.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

    TQClass_StringList* Names() const;
    void BuildTablesList();
    // Checked: the descriptor (of a row without structure: its text) is appended; unchecked: the first equal string
    // (without regard to case) goes.
    void TablesListCheckChanged(TQuarvoCxTreeListNode* ANode);
    void TablesListDblClick();

    TQuarvoCxTreeList* TablesList;
};

} // namespace quarvo
