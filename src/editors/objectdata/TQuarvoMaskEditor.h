// The input-mask editor: one input mask shown for one record of an in-memory table. Every page of the mask becomes
// a tab page; its labels, bevels, radio buttons, buttons and input fields become controls at the positions stored
// in the mask (computed geometry, not layouts: the positions are data).
//
// The object data editor embeds one for the general data of a site object (MSKEdGeneralData); other windows embed
// one for a single record (CreateQuarvoPanelDS).
//
// Names of the controls: labels "L" + page index + item index + "S", radio buttons "R" + RadioID, buttons "B" +
// ButtonID, all decimal without padding. The names repeat across pages (page 1 item 23 and page 12 item 3 are both
// "L123S"): look controls up per tab sheet only.
//
// Nothing here raises for missing data: a mask item whose field is missing gets no control (only a raised frame
// bevel), a page index out of range is ignored, no mask gives the size 506 x 282.
#pragma once

#include "base/Q3_TC.h"
#include "core/TTQ_ValidInfo.h"
#include "runtime/ui/QuarvoControls.h"

#include <QRect>
#include <QTimer>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_IDList;
class TQClass_Mask;
class TQClass_MaskItem_Edit;
class TQClass_MaskItem_Label;
class TQClass_MaskPage;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;

// The rectangles of the mask items in mask units, before scaling (left, top, width, height), as the mask editor
// computes them from an item's stored rectangle R and the text height H (the absolute font height + 2). Divisions
// by 2 truncate toward zero.
namespace MaskGeometry {
// A label: centred vertically with the text height H, or 2H for a text with a backslash.
QRect Label(const QRect& R, int H, bool ATwoLines);
// A label whose text is a macro: word-wrapped over the item's whole height.
QRect VarLabel(const QRect& R);
QRect Radio(const QRect& R, int H);
QRect Button(const QRect& R, int H);
// The raised frame that marks an input field whose field is missing.
QRect MissingField(const QRect& R);
// Through the mask's scaling (TQClass_MaskItem_Position::CheckScaleBounds).
QRect Scaled(const QRect& R, bool AScaled);
// A scaled label moves 2 pixels up and gets 4 pixels higher.
QRect AdjustScaledLabel(const QRect& R, bool AScaled);
// The text height H of a mask font size in points: its pixel height at 96 DPI + 2.
int TextHeight(int AFontSize);
} // namespace MaskGeometry

class TQuarvoMaskEditor : public TQuarvoPageControl {
    Q_OBJECT
public:
    explicit TQuarvoMaskEditor(QWidget* AParent);
    // For MSKEdGeneralData the active page becomes the registration's LastGeneralDataPage.
    ~TQuarvoMaskEditor() override;

    // Sets the font, the site object, the mask, the edit mode, the kind and the table descriptor, makes the
    // editor's table, binds the mask to its structure and builds every page.
    void Initalize(TQClass_QuarvoObject* AQuarvoObject, TTITEdType AEdType, const QString& ATableDescriptor,
                   TQClass_Mask* AInputMask, bool AEditAllowed);
    // One record of that structure, in the owner (hidden while the editor is built): the editor fills the owner
    // and shows the record; with edit allowed and ASetFocus the first field gets the focus.
    static TQuarvoMaskEditor* CreateQuarvoPanelDS(QWidget* AOwner, TQClass_TableStructure* AStructure,
                                                  TQClass_Record* ARecord, const QString& ATableDescriptor,
                                                  TQClass_Mask* AInputMask, bool AEditAllowed, bool ASetFocus);
    // The record's table, its descriptor and structure, and the mask registered for that descriptor.
    static TQuarvoMaskEditor* CreateQuarvoPanelDS(QWidget* AOwner, TQClass_Record* ARecord, bool AEditAllowed,
                                                  bool ASetFocus);

    // Sizes and places the editor in an area of that size: the mask's size (DisplayWidth, DisplayHeight + 1), or
    // 506 x 282 without a mask, times the screen factor; centred horizontally when there is room, at the top 20
    // when there is room. The mask size is returned as the scroll ranges.
    void DoResize(int NewWidth, int NewHeight, int& AHorzRange, int& AVertRange);
    // Activates the page (validation off) and, when asked, focuses its first editable field. An index outside the
    // pages does nothing.
    void SwitchToMask(int APageIndex, bool AFocusFirstField);
    // The first enabled and writable input field of the current page gets the focus; false when there is none.
    bool FocusFirstEditEntry();
    // Writes the current record's values into the controls (change events of the controls are ignored meanwhile).
    void ShowData(bool ASetFocus);
    // With a site object: the editor's table emptied and one record appended that the object fills.
    void BuildGeneralDataRecord();
    void SetEditMode(bool AEditMode);
    // The page captions, radio-button and button captions and the texts of the fixed labels in the data-input
    // language again; a label whose new text holds a backslash is laid out on two lines.
    void LanguageChanged();
    // Keys of the edit controls, and those the object data editor passes on. True when the editor took the key:
    // Page Down / Page Up (without Ctrl) move to the next / previous page, wrapping around, and focus its first
    // field; Enter in a field that is no memo validates it, commits it and moves on; F3 runs CheckSyntax(true).
    // Ctrl + the configured long-help key shows the focused field's long help (edit mode); Delete empties a
    // multi-code field; Down in a layer-description field inserts "()" with the caret between.
    bool KeyDown(int AKey, Qt::KeyboardModifiers AShift);
    // The tree of the focused field's layer-description text; with AShowHintMsg and nothing shown, text 4049.
    void SEP3Tree(bool AShowHintMsg);

    // ---- values and checks (TQuarvoMaskEditor_Values.cpp)
    // In edit mode: the field's text checked (an unreadable date gives the three-part message), AText the text the
    // table rewrote for a single-code dictionary field. The result is in ValidInfo.
    bool ValidateField(TQClass_MaskItem_Edit& AItem, QString& AText);
    // Every editable field of the page in item order; the first invalid one gives page and item in ValidInfo.
    bool ValidatePage(int APage);
    // The table's static rules for the fields with enabled controls, then OnRecordValidate.
    bool ValidateRecord();
    // True when the current record has an error: the active page, the other pages, then the record.
    bool HasSyntaxMsg();
    // Goes to the page and field of ValidInfo (its text selected) and shows the message (caption 1635).
    void ShowErrorFieldAndMsg();
    // True when the record may be left; with AShowOK a valid record without warnings says 1642.
    bool CheckSyntax(bool AShowOK);
    // In edit mode, with data: the focused input field commits its text into the record. Values otherwise reach
    // the record while they are typed and when a field is left. False: no record was removed.
    bool PostDataEdit();
    // OnRecordWarning's warning (only for an updated record with AOnlyUpdatedRecord); true when one was shown.
    bool ShowEditorWarnings(bool AOnlyUpdatedRecord);
    // The control's text into the record ("immediate" on each keystroke), then the field-change processing.
    void CommitField(TQClass_MaskItem_Edit& AItem, bool AImmediate);
    bool ItemEditable(const TQClass_MaskItem_Edit& AItem) const;
    const TTQ_ValidInfo& ValidInfo() const { return FValidInfo; }
    // The error timer runs for 500 ms after a shown error; meanwhile a failing field shows no second message.
    bool ErrorTimerActive() const { return FErrorTimer != nullptr; }

    std::function<void(TQClass_Table*, TQClass_Record*, const TQClass_IDList&, TTQ_ValidInfo&)> OnRecordValidate;
    std::function<void(TQClass_Table*, TQClass_Record*, TTQ_ValidInfo&)> OnRecordWarning;

    // What the record tools may do: move to another record of the editor's table (by the record index), add,
    // duplicate or delete one (in edit mode, on a table that allows it; never for the general data, which have
    // exactly one record).
    bool CanNavigate(TEditorNavigation ANavigation) const;
    bool CanAddRecord() const;
    bool CanDuplicateRecord() const;
    bool CanDeleteRecord() const;
    // The short help of the focused input field.
    QString ShortHelp() const { return FCurrentShortHlp; }

    TQClass_Mask* InputMask() const { return FInputMask; }
    TQClass_Table* DataTable() const;
    TQClass_Record* CurrentRecord() const;
    TQClass_TableStructure* EditTableStructure() const;
    QString CurrentTableDescriptor() const { return FTableDescriptor; }
    int CurrentRecordIndex() const { return FCurrentRecordIndex; }
    // Negative values become 0.
    void SetCurrentRecordIndex(int Value) { FCurrentRecordIndex = Value < 0 ? 0 : Value; }
    bool InEditMode() const { return FInEditMode; }
    bool InCreateTabs() const { return FInCreateTabs; }
    bool InSetDataToControls() const { return FInSetDataToControls; }
    bool SkipValidation() const { return FSkipValidation; }
    // The control of the name on that page; none when the page or the name does not exist.
    QWidget* PageControl(int APageIndex, const QString& AName) const;

    TQClass_QuarvoObject* QuarvoObject = nullptr;
    TQClass_TableStructure* SpecialStructure = nullptr;
    TQClass_Record* AttributeRecord = nullptr;
    TTITEdType EdType = TTITEdType::MSKEdGeneralData;
    int ActLayerID = -1;
    QString UGLClassData;
    bool InSelectNewMask = false;

    // ---- the edit state of the focused field (TQuarvoMaskEditor_Edit.cpp)
    // Whether the focused input field was typed in since it was last filled from the record; false without one.
    bool State_EditModified() const;
    // The focused input field drops what was typed since it was last filled: it shows the record's value again.
    void CancelDataEdit();
    // The editor edits the project's default general data: no field-change processing runs.
    bool EditGeneralDefaults() const { return FEditGeneralDefaults; }
    void SetEditGeneralDefaults(bool Value) { FEditGeneralDefaults = Value; }

    // Raised at the end of every ShowData: the table, the record and -1.
    std::function<void(TQClass_Table*, TQClass_Record*, int)> OnFocusedRecordChanged;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    int FieldIndexOf(const TQClass_MaskItem_Edit& AItem) const;
    int ItemIndexOnPage(int APage, const TQClass_MaskItem_Edit& AItem) const;
    void ConnectEditControl(QWidget* AControl);
    // The validate event of a control that lost the focus.
    void ControlLeft(QWidget* AControl);
    // The focused input field's text into the record.
    void CommitFocusedField();
    void ShowFieldEverywhere(const TQClass_MaskItem_Edit& AItem);
    void FieldContentChanged(TQClass_MaskItem_Edit& AItem, bool AImmediate);
    // No input field marked Enabled has a value.
    bool MaskIsEmpty() const;
    // The next (previous) editable control of the active page after AFrom, wrapping around.
    QWidget* NextEditControl(QWidget* AFrom, bool ABackward) const;
    // The user's page change: the page left is validated (required fields suspended); an invalid one keeps it.
    void ChangePage(int APage);

    bool HasData() const;
    void CreateEditTable();
    void BindMask();
    void CreateTabs();
    void CreateStaticItems(TQClass_MaskPage& APage, int APageIndex, TQuarvoTabSheet& ASheet);
    void CreateEditControls(TQClass_MaskPage& APage, TQuarvoTabSheet& ASheet);
    QWidget* CreateEditControl(TQClass_MaskItem_Edit& AItem, TQuarvoTabSheet& ASheet);
    QString LabelText(const TQClass_MaskItem_Label& AItem) const;
    // The label's text with units and line breaks; placed at its computed rectangle when asked or when the text
    // needs two lines.
    void SetLabelText(TQuarvoLabel& AControl, const TQClass_MaskItem_Label& AItem, bool APlace) const;

    TQClass_Mask* FInputMask = nullptr;
    std::unique_ptr<TQClass_Table> FMaskEditTable;
    QString FTableDescriptor;
    int FCurrentRecordIndex = 0;
    bool FInCreateTabs = false;
    bool FInSetDataToControls = false;
    bool FInEditMode = false;
    bool FSkipValidation = false;
    bool FEditGeneralDefaults = false;
    QString FCurrentShortHlp;
    TTQ_ValidInfo FValidInfo;
    QTimer* FErrorTimer = nullptr;
    int FLastPage = 0;
};

} // namespace quarvo
