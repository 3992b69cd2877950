// The frames of the variables of an object type.
//
// TQFRM_ObjectTypeVars edits all variables of one object type (TQClass_ObjectTypeVars) in one data grid over an
// in-memory table of the built-in structure LOCVARS, one row per variable: fields VAR_DESC, VAR_NAME, VAR_OPT,
// VAR_VALUE and VAR_LANG take the variable's properties 1, 2, 3, 4 and 6, and the grid shows them in the order
// VAR_OPT, VAR_DESC, VAR_NAME, VAR_LANG, VAR_VALUE. Every post, delete and move writes the whole table back into the
// collection (the row order becomes the variables' order); an inserted row adds its variable at once. The
// translations box below the grid edits the display names of the focused row's variable.
//
// TQFRM_ObjectTypeVarsCompare shows the variables of one side of an object-type comparison in the same grid and
// writes nothing back; TQFRM_ObjectTypeVar shows one variable of that comparison in five read-only controls.
//
// The type and language columns are decoded through the in-memory dictionaries "%IMDVTY" and "%IMDVTL" of the
// global dictionary registration, which both grid frames build each time an object is set
// (CreateObjectTypeVarDictionaries). Nothing raises for a frame without object: the grid then stays empty.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo {

class TQClass_ObjectTypeVars;
class TQClass_Record;
class TQClass_Table;
class TQFRM_LocalizeStrings;
class TQuarvoCxGrid;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoNumericEdit;
class TQuarvoPanel;
class TQuarvoSpeedButton;

// The variable kinds that carry a language: 5 to 11 and 14.
bool ObjectTypeVarIsTextType(int AVarType);
// The calculated kinds, drawn bold: 1 to 4 and 12.
bool ObjectTypeVarIsCalculatedType(int AVarType);
// Registers "%IMDVTY" (the 29 variable kinds with their stored captions) and "%IMDVTL" (0 "Standardsprache der
// Objektart", then every translation type of GlobalTranslationTypes by its ID and name) in the global dictionary
// registration, replacing dictionaries of these descriptors. Nothing without a registration.
void CreateObjectTypeVarDictionaries();

// The grid part that the editor and the comparison view share: the LOCVARS table, filled from the collection with
// every record tagged with its variable, and the grid in pan_Client.
class TQFRM_ObjectTypeVarsGridBase : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectTypeVarsGridBase, TQ3PropertyFrame)
public:
    explicit TQFRM_ObjectTypeVarsGridBase(QWidget* AOwner);
    // The grid first (its views point into the table), then the table.
    ~TQFRM_ObjectTypeVarsGridBase() override;

    // Stores the object, frees an earlier grid and table, builds the two dictionaries, then table and grid.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

    TQClass_ObjectTypeVars* ObjectTypeVars() const;
    TQClass_Table* VarsTable() const { return FTable.get(); }

    TQuarvoPanel* pan_Client;
    TQuarvoCxGrid* Grid = nullptr;

protected:
    // The editor connects its grid events here, before the grid is filled.
    virtual void ConnectGridEvents() {}
    void FreeGrid();

    std::unique_ptr<TQClass_Table> FTable;
};

class TQFRM_ObjectTypeVars : public TQFRM_ObjectTypeVarsGridBase {
    QUARVO_FRAME_CLASS(TQFRM_ObjectTypeVars, TQFRM_ObjectTypeVarsGridBase)
public:
    // Button images 93, 597 and 162; group caption 1880 "Translations".
    explicit TQFRM_ObjectTypeVars(QWidget* AOwner);
    ~TQFRM_ObjectTypeVars() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // A pending row edit is posted; always valid.
    bool FrameIsValid(bool ShowErrorMessage) override;

    // The table's records back into the collection, in table order (each variable a copy of its record's tag).
    void WriteTableBack();
    void WriteTableBackAndRebind();
    // Deletes the focused record, then writes back; without a focused record only writes back.
    void Btn_DeleteClick();
    // Moves the focused record one place up or down (nothing at the first or last), keeps the focus on it and
    // writes back.
    void Btn_MoveUpClick() { MoveFocusedRecord(-1); }
    void Btn_MoveDownClick() { MoveFocusedRecord(1); }

    // ---- grid events
    void FocusedRecordChanged(TQClass_Record* ARecord);
    void AfterInsertRecord(TQClass_Record* ARecord);
    // VAR_LANG only for a text kind; every other field always.
    bool CanEditCell(const TQClass_Record* ARecord, int AFieldIndex) const;
    // VAR_DESC and VAR_NAME bold for a calculated kind.
    bool CellBold(const TQClass_Record* ARecord, int AFieldIndex) const;
    void RecordPosted();

    TQuarvoPanel* pan_Right;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoSpeedButton* Btn_MoveUp;
    TQuarvoSpeedButton* Btn_MoveDown;
    TQuarvoPanel* pan_Bottom;
    TQuarvoGroupBox* grp_Localize;
    TQuarvoPanel* pan_Localize;
    // The translations of the focused row's variable; none without a focused row and after a post.
    TQFRM_LocalizeStrings* SubFrameLoc = nullptr;

protected:
    void ConnectGridEvents() override;

private:
    void FreeSubFrameLoc();
    void MoveFocusedRecord(int ADelta);
};

class TQFRM_ObjectTypeVarsCompare : public TQFRM_ObjectTypeVarsGridBase {
    QUARVO_FRAME_CLASS(TQFRM_ObjectTypeVarsCompare, TQFRM_ObjectTypeVarsGridBase)
public:
    explicit TQFRM_ObjectTypeVarsCompare(QWidget* AOwner);
};

class TQFRM_ObjectTypeVar : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectTypeVar, TQ3PropertyFrame)
public:
    // Fills its parent; the label captions of the LOCVARS columns.
    explicit TQFRM_ObjectTypeVar(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* lbl_Desc;
    TQuarvoEdit* tbx_Desc;
    TQuarvoLabel* lbl_TabName;
    TQuarvoEdit* tbx_TabName;
    TQuarvoLabel* lbl_Type;
    TQuarvoNumericEdit* tbx_Type;
    TQuarvoLabel* lbl_Language;
    TQuarvoNumericEdit* tbx_Language;
    TQuarvoLabel* lbl_Value;
    TQuarvoMemo* mem_Value;
};

} // namespace quarvo
