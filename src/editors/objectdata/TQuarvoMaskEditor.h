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

#include <QHash>
#include <QRect>
#include <QTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QUrl;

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
class TQuarvoEditSpellChecker;
class TStringList;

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
    // ---- reuse for the next object of a kind (the object data editor keeps an editor it no longer shows)
    // The editor lets go of its site object: the table's request for extended validation is cleared, the error
    // timer stops, the controls are emptied and the editor is hidden; the active page of the general data is
    // remembered as at destruction.
    void ReleaseForReuse();
    // The kind, the table descriptor and the mask are the ones the editor was built for, and its controls are still
    // those the mask's items point at: Refill may try.
    bool CanRefillFor(TTITEdType AEdType, const QString& ATableDescriptor, const TQClass_Mask* AMask) const;
    // Shows the table of another site object with the controls built before, as Initalize does with new ones: the
    // object and the edit mode are taken, the table is made or found and the mask bound to its structure, every
    // control is emptied and set up as at creation, the first page comes to the front, and the record index, the
    // layer id and the edit state start again. False, with nothing shown, when new controls would differ (another
    // field or validation, length, unit, language or caption); the caller then makes a new editor.
    bool Refill(TQClass_QuarvoObject* AQuarvoObject, bool AEditAllowed);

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
    // Nothing when the mode is unchanged; else the radio buttons and the enabled states follow, and with
    // AWithSetFocus in edit mode the first editable field gets the focus.
    void SetEditMode(bool AEditMode, bool AWithSetFocus = false);
    // With a current record every input field is enabled exactly when it is editable (none in read mode); then the
    // numbered buttons by their rules.
    void UpdateEnabledStates();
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

    // ---- dictionary input (TQuarvoMaskEditor_Dictionaries.cpp)
    // The code search of a dictionary button edit (its button or F2), with data only: a dictionary that could not
    // be loaded shows its error (caption 1747); a confirmed search sets the field and commits it.
    void DictionarySearch(TQClass_MaskItem_Edit& AItem);
    // The dictionary combos of the fields (all for an empty list) emptied and filled again.
    void RefillDictionaryCombos(const QStringList& AFieldNames = {});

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
    // OnRecordWarning's warning (only for an updated record with AOnlyUpdatedRecord); true when one was shown.
    bool ShowEditorWarnings(bool AOnlyUpdatedRecord);
    // The control's text into the record ("immediate" on each keystroke), then the field-change processing.
    void CommitField(TQClass_MaskItem_Edit& AItem, bool AImmediate);
    bool ItemEditable(const TQClass_MaskItem_Edit& AItem) const;
    const TTQ_ValidInfo& ValidInfo() const { return FValidInfo; }
    // The error timer exists while an error is shown and runs for 500 ms after it; meanwhile a failing field shows
    // no second message.
    bool ErrorTimerActive() const { return FErrorTimer != nullptr; }

    std::function<void(TQClass_Table*, TQClass_Record*, const TQClass_IDList&, TTQ_ValidInfo&)> OnRecordValidate;
    std::function<void(TQClass_Table*, TQClass_Record*, TTQ_ValidInfo&)> OnRecordWarning;

    // Every line "name=value" of the list sets that field (also one no control shows), as a value set from code:
    // only in edit mode and with data; no validation runs.
    void UpdateFieldContents(const TStringList& ARefreshList);
    // A value set from code: general data go into the site object (with conversion) and the record, other kinds
    // into the record when the value differs; the record becomes trst_update and every control of the field shows
    // it. Nothing in read mode, without data or for a field the table lacks.
    void SetFieldContent(const QString& AFieldName, const QString& AValue);
    // A focused input field commits its text into the record, as when it loses the focus.
    void GeometryCheckDataFromEdit();
    // In edit mode: cut, copy or paste on the focused line or text edit of the mask.
    void DoClipCmd(TClipBoardCommand ATheCmd);
    // The spell-check option of the dictionary button edits, combo boxes and numeric edits whose fields support it,
    // with the editor's check (EditSpellCheck) as their handler.
    void SpellCheckChanged(bool AValue);
    // The spell check a control asks for: the field's validation info (for "S3SCHDAT" with the structure's
    // IsSEP1Compatible switched on for the call), its dictionary restriction, then the table's check.
    void EditSpellCheck(QWidget* AControl, TQuarvoEditSpellChecker& AChecker);
    // The data table asks what the editor adds to a record's check: the layer's depth range (layers with a site
    // object), whether a sub-layer is edited and the field's dictionary restriction.
    void GetExtendedValidationInfo(TQClass_Table* ATable, TQClass_Record* ARecord, TTQ_ValidInfo& AValidInfo);
    // Focus entered an input field: its edit form, its short help, OnStatusBarChange, the button states.
    void ControlEntered(QWidget* AControl);

    // ---- records (TQuarvoMaskEditor_Records.cpp)
    // The records of the data table (for layers within ActLayerID); 1 for the single-record kinds and without a
    // site object.
    int RecordCount() const;
    // The data table's structure descriptor; empty without a table.
    QString CurrentStructureDescriptor() const;
    // The version of a category table: -1 without a site object; types 19 and 23 by the table's descriptor;
    // else -1 for a table that is no category table or without a record, the well version at the record index, or
    // the record's value of the category's version field.
    int CurrentCategorieVersion() const;
    // Edit mode, a site object, and a table that may be edited and take new records (never the one record of the
    // general data or of a single record).
    bool State_CanAddRecord() const;
    bool State_CanDuplicateRecord() const;
    // Edit mode, a site object, a table that may be edited and lose records, and a record; the well general data
    // also a record index above 0.
    bool State_CanDeleteRecord() const;
    // A borehole-database object type whose record has a value in field 44 (counted from 0).
    bool VUKEAbf() const;
    // Whether the sub-layers of the current layer may be edited.
    bool SubLayerEnabled() const;
    // The record tools: to the first or previous record above index 0, to the last or next below the last one, to
    // the next also from the last layer in edit mode when a layer may be added.
    bool CanNavigate(TEditorNavigation ANavigation) const;
    bool CanAddRecord() const { return State_CanAddRecord(); }
    bool CanDuplicateRecord() const { return State_CanDuplicateRecord(); }
    bool CanDeleteRecord() const { return State_CanDeleteRecord(); }
    // Moves after CheckSyntax passed: versions of a category table, else records; next from the last layer makes
    // one new layer, and an empty last layer is not left forwards. PostDataEdit runs before every move.
    void Navigate(TEditorNavigation ANavigation);
    // A new version of a category table, else a new layer at the current index.
    void InsertRecord();
    // A record added for the scanned code, filled by OnAddBarCodeRecord, which names the field to focus.
    void AppendBarCodeRecord(const QString& ABarCode);
    // A copy of the current version, or of the current layer at ADestinationIndex (a main layer's copy loses its
    // depth-to); true when a record was made.
    bool DuplicateRecord(int ADestinationIndex);
    // After the questions of the table (and OnBeforeDeleteRecord): the version or the record goes.
    void DeleteRecord();
    // The record index (negative gives 0); a layer record the site object had to make brings the first page.
    void SetLayerRecord(int AIndex, bool ATrySetFocus);
    // False in read mode. An empty last layer (or well record without versions) is removed and the index steps
    // back: true. Otherwise the focused input field commits its text into the record and OnRecordPost is raised
    // for a current record: false.
    bool PostDataEdit();
    // An empty last record of the layers (or of well data without versions) is removed from the site object, and
    // so is every record the editor made for showing that nobody typed into (DropUntypedRecords).
    void ReleaseData();
    // The layers (or well data without versions) lose the records this editor made for showing (SetLayerRecord at
    // an index the object had no record for, Navigate past the last layer) while they still hold exactly what they
    // were given then: the defaults of the fields, the layer's keys, the version and its group. A main layer with
    // sub-layers stays. The object data editor calls it when the view goes; afterwards no record counts as made.
    // During a mask choice (InSelectNewMask) the texts are not shown again: the mask may be gone.
    void DropUntypedRecords();
    // The record is one this editor made for showing, and it still holds exactly what it was given then.
    bool RecordUntyped(const TQClass_Record* ARecord) const;
    // The texts of the variable labels of the page (-1: all pages).
    void RefreshVarLabels(int APage);
    // The text of a variable label's macro for the current record: the fixed tokens, else the record template.
    QString VarLabelText(const QString& AMacro);

    // ---- mask buttons and radio buttons (TQuarvoMaskEditor_Buttons.cpp)
    // The radio buttons from the record and the edit mode.
    void SetRadioButtons();
    // A click on a radio button: the record's values of the object type's radio group.
    void RadioButtonClick();
    // The enabled state of the numbered buttons by the rules of the object types.
    void UpdateButtonStates();
    // A click on button N (only with a site object).
    void MaskButtonClick(int AButtonID);
    // Radio and button numbers from a control name ("R" or "B", then up to nine digits); -1 for any other name.
    static int ControlNumber(const QString& AName, QChar APrefix);
    // The controls of that prefix on every page with their numbers.
    QList<QAbstractButton*> NumberedButtons(QChar APrefix) const;
    // Opens a stored media value: an http or https address, or an existing regular file that is not executable (as
    // a file URL); anything else shows 1044 and opens nothing.
    void OpenMediaValue(const QString& AValue, const QString& AMediaRoot);
    // The opener of media addresses; QDesktopServices::openUrl unless a test replaces it.
    std::function<bool(const QUrl&)> OpenUrl;

    // The short help of the field that last got the focus, in edit mode; else empty.
    QString GetShortHelp() const { return FInEditMode ? FCurrentShortHlp : QString(); }
    QString ShortHelp() const { return GetShortHelp(); }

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
    // After values changed and after ShowData, with a current record: the table, the record and -1.
    std::function<void(TQClass_Table*, TQClass_Record*, int)> OnLayerPreview;
    // An input field got the focus and its short help is taken.
    std::function<void()> OnStatusBarChange;
    // A committed field change was processed.
    std::function<void(TQClass_Table*, TQClass_Record*)> OnImmediateContentChanged;
    // During the field-change processing: the calculated fields, the fields whose lists are rebuilt, a message.
    std::function<void(TQClass_Table*, TQClass_Record*, int, TQClass_IDList&, TQClass_IDList&, QString&)>
        OnFieldContentChanged;
    // Before a record is deleted; clearing the flag keeps it.
    std::function<void(TQClass_Table*, TQClass_Record*, bool&)> OnBeforeDeleteRecord;
    std::function<void(TQClass_Table*)> OnAfterDeleteRecord;
    // PostDataEdit committed the edit of the current record (not when it removed an empty last record).
    std::function<void(TQClass_Table*, TQClass_Record*)> OnRecordPost;
    // After a record was added or duplicated (the flag).
    std::function<void(TQClass_Table*, TQClass_Record*, bool)> OnAfterInsertRecord;
    // Fills a record added for a scanned code and names the field index to focus.
    std::function<void(TQClass_Table*, TQClass_Record*, const QString&, int&, bool&)> OnAddBarCodeRecord;
    // Mask button 2 of the customer edit procedure.
    std::function<void()> OnPelloxShowLocation;

    // No input field marked Enabled has a value (fields the mask has no control for are not looked at).
    bool MaskIsEmpty() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // The item's class nodes (UGLClassData) and, with a record and a site object, the field's own restriction.
    TDictionaryQueryRestriction DictionaryRestriction(const TQClass_MaskItem_Edit& AItem);
    // An empty combo list gets an empty line and the dictionary's long texts in the data-input language; the
    // field's check accepts the texts of the whole dictionary when the list holds only an input category's.
    void FillDictionaryCombo(TQClass_MaskItem_Edit& AItem);
    void RefillDictionaryCombo(TQClass_MaskItem_Edit& AItem);
    int FieldIndexOf(const TQClass_MaskItem_Edit& AItem) const;
    // The input control a widget belongs to: a combo box for its own line edit, else the widget.
    static QWidget* InputControlOf(QWidget* AWidget);
    int ItemIndexOnPage(int APage, const TQClass_MaskItem_Edit& AItem) const;
    void ConnectEditControl(QWidget* AControl);
    // The validate event of a control that lost the focus.
    void ControlLeft(QWidget* AControl);
    // The focused input field's text into the record.
    void CommitFocusedField();
    void ShowFieldEverywhere(const TQClass_MaskItem_Edit& AItem);
    void FieldContentChanged(TQClass_MaskItem_Edit& AItem, bool AImmediate);
    // Nothing typed into the current record: its mask is empty, or it is a record made for showing untouched.
    bool NothingTyped() const;
    // LAYERS_RecordNeeded for the editor's table and layer; the records it made are remembered with their values.
    bool MakeRecord(int AIndex, bool AInsert);
    // The current record's values in the controls and the radio buttons set from it (change events ignored).
    // After the record shown was removed the controls show the one now current: a field that then loses the focus
    // commits its text into the record it shows, not the removed record's text into another.
    void ShowRecordTexts();
    // The site object's record-level layer operations need a site object of that kind.
    TQClass_Record* LayerRecord(int AIndex) const;
    bool CategorieTable(TCategorieTableType& ACategory) const;
    // The well data of an object whose type has no well versions.
    bool WellWithoutVersions() const;
    bool WellWithVersions() const;
    // The customer coordinates: the strip chosen by the radio buttons converted into the Bessel 3-degree strips.
    void ConvertStripCoordinates();
    bool AddRecordStep();
    void ConnectNumberedButtons();
    // The mask registration's layer table follows the page of the masks that keep one layer table per page.
    void PageChangedSideEffect(int APage);
    // The next (previous) editable control of the active page after AFrom, wrapping around.
    QWidget* NextEditControl(QWidget* AFrom, bool ABackward) const;
    // The user's page change: the page left is validated (required fields suspended); an invalid one keeps it.
    void ChangePage(int APage);

    bool HasData() const;
    // What the controls are built from beyond the mask's positions: per item its texts, and per input field its
    // binding and validation. Two editors of one mask whose signatures agree have alike controls.
    QString ControlSignature() const;
    // The controls as they are right after creation: texts empty, radio buttons as stored, buttons by edit mode.
    void ResetControls();
    // The table asks this editor for what it adds to a record's check (GetExtendedValidationInfo).
    void AskForExtendedValidation(TQClass_Table& ATable);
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
    // ControlSignature when the controls were built, and the control built for each mask item that has one.
    QString FControlSignature;
    QHash<const void*, const QObject*> FBuiltControls;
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
    // The records made for showing (MakeRecord) by their record id, with the text of each field when made.
    struct TMadeRecord {
        int RecordID;
        QStringList Values;
    };
    std::vector<TMadeRecord> FMadeRecords;
    // The pair the strip conversion wrote last.
    double FStripDoneX = qQNaN();
    double FStripDoneY = qQNaN();
};

} // namespace quarvo
