// TQFRM_FieldDefs_LocStrs: the page of the field definitions of a table structure (TQClass_FieldDefs). An in-memory
// table of the "LOCSTRS" structure shows one row per field (short name, type, length, decimals, position, options,
// long name, dictionary, group, unit, format, default); the options column opens the check list of the option bits.
// Below the grid the translations of the focused field's long name are edited; the buttons at the right delete the
// focused field, edit its display units and choose how it offers its dictionary.
//
// The table is the page's working copy: it reaches the collection only by writing back, which replaces the
// collection's items by copies of the former definitions that take the rows' values, in row order.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QStringList>

#include <memory>

class QGroupBox;

namespace quarvo {

class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_Record;
class TQClass_Table;
class TQuarvoButton;
class TQuarvoCxGrid;
class TQuarvoCxViewSettingsController;
class TTQ_ValidInfo;

class TQFRM_FieldDefs_LocStrs : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_FieldDefs_LocStrs, TQ3PropertyFrame)
public:
    explicit TQFRM_FieldDefs_LocStrs(QWidget* AOwner);
    // The grid's views are released before the grid goes, then the table.
    ~TQFRM_FieldDefs_LocStrs() override;

    // The grid is built anew on the collection.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Writes back, then checks every field: an invalid short name or a metre/centimetre field without display
    // units makes the page invalid (error dialog), a reserved name only warns. Valid: the collection is sorted by
    // position and the grid's edit mode ends.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;

    TQClass_FieldDefs* FieldDefs() const;
    TQClass_Table* EditTable() const { return FTable.get(); }
    // The field definition that the record shows; none for none.
    static TQClass_FieldDef* RecordFieldDef(const TQClass_Record* ARecord);
    // Line n describes bit n of Field_Opt.
    const QStringList& OptionTexts() const { return FOptionTexts; }
    bool PageEditMode() const { return FEditMode; }

    // ---- the grid's events
    void Grid_FocusedRecordChanged(TQClass_Record* ARecord);
    void Grid_AfterInsertRecord(TQClass_Record* ARecord);
    void Grid_RecordValidate(TQClass_Record* ARecord, TTQ_ValidInfo& AValidInfo);
    // The options cell's button: true when the options dialog changed the bits (AContent takes them).
    bool Grid_OptionsButton(QString& AContent);

    // ---- the buttons
    void Btn_DeleteClick();
    void Btn_UnitClick();
    void Btn_DictionaryInputClick();

    // The table replaces the collection's items.
    void WriteBack();

    TQuarvoCxViewSettingsController* ViewSettings = nullptr;
    TQuarvoCxGrid* EditGrid = nullptr;
    TQuarvoButton* Btn_Delete = nullptr;
    TQuarvoButton* Btn_Unit = nullptr;
    TQuarvoButton* Btn_DictionaryInput = nullptr;
    QGroupBox* grp_Localize = nullptr;
    TQ3PropertyFrame* SubFrameLoc = nullptr;

private:
    void BuildGrid();
    void FreeGrid();
    void FreeSubFrame();
    void BindSubFrame(TQClass_FieldDef* AFieldDef);
    void EnableButtons(const TQClass_Record* ARecord);

    std::unique_ptr<TQClass_Table> FTable;
    QStringList FOptionTexts;
    bool FEditMode = true;
    QWidget* FGridPanel = nullptr;
};

} // namespace quarvo
