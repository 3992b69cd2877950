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
#include "runtime/ui/QuarvoControls.h"

#include <QRect>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_FieldDef;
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
    // Keys the object data editor passes on. True when the editor took the key: Ctrl+Page Down / Page Up move to
    // the next / previous page.
    bool KeyDown(int AKey, Qt::KeyboardModifiers AShift);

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

    // Raised at the end of every ShowData: the table, the record and -1.
    std::function<void(TQClass_Table*, TQClass_Record*, int)> OnFocusedRecordChanged;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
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
};

} // namespace quarvo
