// One table level of the data grid: binds an in-memory table to item views through a TQuarvoCxDataSource, builds
// one column per shown field (editor, caption, unit, width from the field's definition), keeps a fixed band of
// leading columns frozen at the left, sorts and filters through its proxy, and opens the detail level of a master
// row in a row below it. Hosts reach it through its grid (TQuarvoCxGrid); it reports through the grid's QGrid_
// events.
//
// The view's widget holds, top to bottom, the group-by box (top levels only), the fixed and the main item view side
// by side, and the filter box. Rows have one fixed height; nothing is sized to the contents of all rows.
//
// Operations that need a table, a focused row or a column quietly do nothing, or answer -1, none, '', 0 or false,
// when there is none. A field name that no column answers to changes nothing; a field index without definition
// gives no column.
#pragma once

#include "core/TQuarvoEditSpellChecker.h"
#include "ui/grid/QuarvoCxGridTypes.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxSheet.h"
#include "ui/grid/TQuarvoCxFilterCriteria.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>

#include <memory>
#include <vector>

class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPainter;
class QTableView;
class QTimer;
class QWidget;

namespace quarvo {

class TQ_Quarvo;
class TQClass_FieldDef;
class TQClass_IDList;
class TQClass_Mask;
class TQClass_MaskItem_Edit;
class TQClass_QuarvoCxUserView;
class TQClass_QuarvoCxView;
class TQClass_Record;
class TMEMClass_RecordValues;
class TQClass_Table;
class TQuarvoCxDataSource;
class TQuarvoCxDetailProxy;
class TQuarvoCxEditProperties;
class TQuarvoCxGrid;
class TQuarvoCxGridLevel;
class TQuarvoCxItemView;
class TQuarvoCxMessageHandler;
class TQuarvoCxSortFilterProxy;
class IQuarvoObject;
class TObject;
class TQuarvoEditSpellChecker;
class TTQ_ValidInfo;
class TStringList;

// The editing state of a view: browsing, editing a record, or inserting a new one; "modified" once a value was
// written.
enum class TQuarvoCxEditState : quint8 { cxes_Browse, cxes_Editing, cxes_Inserting };

class TQuarvoCxTableView : public QObject {
    Q_OBJECT
public:
    // The view of a level of the grid; the level owns it.
    TQuarvoCxTableView(TQuarvoCxGrid* ParentGrid, TQuarvoCxGridLevel* GridLevel);
    ~TQuarvoCxTableView() override;

    // ---- binding
    // Binds the view to the table: data source, grid fields (EDIT_PrepareGridFields), validation options when
    // asked, the table's extended-validation hook, the columns.
    void Initialize(TQClass_Table* ATable, int AMasterKeyIndex, int ADetailKeyIndex,
                    bool MustPrepareValidationOptions);
    void Initialize(TQClass_Table* ATable, bool AMustPrepareValidationOptions);
    // Cancels editing, saves the user's view settings, removes the columns and frees the data source.
    void ReleaseView();

    TQuarvoCxGrid* ParentGrid() const { return FParentGrid; }
    TQuarvoCxGridLevel* GridLevel() const { return FGridLevel; }
    // The widget that shows the view.
    QWidget* Widget() const { return FContainer; }
    // The item view of the main band and the one of the fixed band.
    QTableView* MainView() const;
    QTableView* FixedView() const;
    QLabel* GroupByBox() const { return FGroupByBox; }
    QLabel* FilterBox() const { return FFilterBox; }
    QMenu* IndicatorPopup() const { return FGridIndicatorPopup; }
    QMenu* GroupRowPopup() const { return FGridGroupRowPopup; }
    TQuarvoCxSortFilterProxy* SortFilterProxy() const { return FSortFilterProxy; }
    TQuarvoCxDetailProxy* DetailProxy() const { return FDetailProxy; }
    // The model the item views show (the detail proxy).
    TQuarvoCxDetailProxy* ViewModel() const { return FDetailProxy; }

    // ---- properties
    TQClass_Table* QuarvoTable() const;
    TQuarvoCxDataSource* QuarvoCxDataSource() const { return FQuarvoCxDataSource; }
    int FocusedQuarvoRecordIndex() const;
    void SetFocusedQuarvoRecordIndex(int Value);
    TQClass_Record* FocusedQuarvoRecord() const;
    QString MasterRecordKey() const;
    TQClass_Record* DuplicateRecordSource() const { return FDuplicateRecordSource; }
    int FocusedFieldIndex() const;
    void SetFocusedFieldIndex(int Value);
    TQClass_FieldDef* FocusedField() const;
    TQClass_IDList* FieldList() const { return FFieldList.get(); }
    int FixedEditCols() const { return FFixedEditCols; }
    // A detail view shown below a master row has the configuration and the extension marks of its level's view.
    TQ_Quarvo* ViewConfiguration() const {
        return FPatternView ? FPatternView->ViewConfiguration() : FViewConfiguration.get();
    }
    void SetViewConfiguration(std::unique_ptr<TQ_Quarvo> Value);
    bool DataEditMode() const { return FDataEditMode; }
    void SetDataEditMode(bool Value);
    // Off, records are neither appended, inserted nor deleted, in edit mode too; the cells stay editable.
    bool RecordOperations() const { return FRecordOperations; }
    void SetRecordOperations(bool Value) { FRecordOperations = Value; }
    // Off, a click on a column header leaves the row order as it is (the host keeps its own order).
    bool UserSorting() const { return FUserSorting; }
    void SetUserSorting(bool Value) { FUserSorting = Value; }
    // The open editor of the focused cell holds text that was changed and not yet written.
    bool EditorTextChanged() const;
    bool HeaderShortNames() const;
    void SetHeaderShortNames(bool Value);
    bool HeaderUnits() const;
    void SetHeaderUnits(bool Value);
    bool HandleExtMesValComments() const {
        return FPatternView ? FPatternView->HandleExtMesValComments() : FHandleExtMesValComments;
    }
    void SetHandleExtMesValComments(bool Value) { FHandleExtMesValComments = Value; }
    bool HandleExtMesValText() const {
        return FPatternView ? FPatternView->HandleExtMesValText() : FHandleExtMesValText;
    }
    void SetHandleExtMesValText(bool Value) { FHandleExtMesValText = Value; }
    bool UseFieldNamesForColumnNames() const { return FUseFieldNamesForColumnNames; }
    void SetUseFieldNamesForColumnNames(bool Value) { FUseFieldNamesForColumnNames = Value; }
    QString ViewSettingsName() const { return FViewSettingsName; }
    void SetViewSettingsName(const QString& Value) { FViewSettingsName = Value; }
    TQClass_QuarvoCxUserView* QuarvoCxUserView() const { return FQuarvoCxUserView.get(); }
    bool MultiSelect() const;
    void SetMultiSelect(bool Value);
    TQClass_Mask* GridMask() const { return FGridMask; }
    void SetGridMask(TQClass_Mask* Value) { FGridMask = Value; }
    QString ActiveFilterCaption() const;
    bool RemoveSpecialDateFilters() const { return FRemoveSpecialDateFilters; }
    void SetRemoveSpecialDateFilters(bool Value) { FRemoveSpecialDateFilters = Value; }
    // Whether the level of this view is a top level of the grid (only those show a group-by box).
    bool IsTopLevel() const;

    // ---- editing state
    TQuarvoCxEditState EditState() const { return FEditState; }
    bool EditModified() const { return FEditModified; }
    // The record under edit; none while browsing (the focused record until the first change marks it).
    TQClass_Record* EditRecord() const { return FEditRecord; }
    // The focused record counts as edited and modified.
    void MarkModified();
    // Keeps the values and the state of a record whose cell editor opens while nothing is edited: they are the
    // values before the edit, which Cancel puts back.
    void KeepValuesForCancel(TQClass_Record* ARecord);
    // Ends editing of the record being edited; its values are already in the record. The record is checked first
    // (RecordIsInvalid): a refused record raises EAbort, stays in editing, and its message is posted to the
    // message handler to show once the post has unwound; a record warning is posted the same way and the post goes
    // on. Then the grid's QGrid_OnRecordPost.
    void Post();
    // Drops the pending edit: an edited record takes back its values and state from before the edit; a record
    // appended or inserted by it is removed again.
    void Cancel();
    // Appends a record (the data source fills a detail key) and focuses it; none without a table or in a detail
    // level without a master key. An error of the owner's events on the new record removes it again and passes on.
    TQClass_Record* AppendRecord();
    // Inserts a record before the focused one (appends in an empty view) and focuses it; errors as AppendRecord.
    TQClass_Record* InsertRecord();
    // Asks whether ACount records are to be deleted (text 4746 with the count, 4747; caption 4748; No the default).
    bool ConfirmDelete(int ACount) const;
    // The selected records, after one confirmation, are removed from the table and freed; false when none is
    // selected or the user says No. Each record must be allowed (AllowDeleteRecord): the first refused one stops
    // the deletion there, and the selection is cleared. The caller calls DataChanged afterwards.
    bool DeleteSelectedRecords();
    // The delete command: the record being inserted is dropped after a confirmation; otherwise the grid's
    // QGrid_OnDeleteRecords deletes, or without it the selected records (DeleteSelectedRecords).
    void DeleteRecords();
    // A record with measurement values or documents cannot be deleted (message 2682); else the grid's
    // QGrid_OnBeforeDeleteRecord decides.
    bool AllowDeleteRecord(TQClass_Record* ARecord) const;
    // The focused record is a new one that nothing has changed yet.
    bool IsUntouchedNewRecord() const;
    // The keys shared by the view and its open editor; true when the key was consumed.
    bool CommonKeyDown(int AKey, Qt::KeyboardModifiers AShift);
    // A copy of the focused record (which must be valid; else its message shows): at the end, or with the grid's
    // duplicate dialog (ShowDuplicateDialog) right after its source, the last record's copy at the end. The table
    // adjusts the copy (Edit_AfterRecordDuplicate), the copy is posted, and the grid's QGrid_OnAfterDuplicateRecord
    // follows.
    void DuplicateRecord();
    // Focuses the first shown column.
    void FocusFirstVisibleColumn();
    // Only with the grid's QGrid_OnAddBarCodeRecord: appends a record that the event fills from the bar code and
    // focuses the field it names (-1: the first shown column); a record the event calls complete is posted. The
    // field and the completeness the event leaves unchanged keep their last values (0 and false at first).
    void AppendBarCodeRecord(const QString& ABarCode);

    // ---- edit buttons and field help; each does nothing outside edit mode or without a focused record and field
    // The focused record, field index and field definition of the open editor; false when one is missing.
    bool GetEditContext(TQClass_Record*& Record, int& FieldIndex, TQClass_FieldDef*& Field) const;
    // The dictionary button: the code search (QuarvoCxGridSearchDicCode) over the field's dictionary, first
    // reloaded from the database when the dictionary registration names this table's structure for it. The
    // editor takes the dialog's text and selection; a changed multi-code field is written into the record at once.
    // Raises EQuarvoError when the search is not registered.
    void DictionaryButtonClick(QLineEdit* Edit);
    // The editors' spell-check handler: the table marks the misspelt parts of the checker's content under the
    // focused field's rules and the grid's dictionary restriction.
    void EditSpellCheck(TObject* Sender, TQuarvoEditSpellChecker& SpellChecker);
    // The link button: the grid's QGrid_OnDefineLink chooses the linked object; its identifier and text go into
    // "INVID" and "INVIDT" for the field "INVIDT", else into "LNKINVID" and "LNKINVIDT"; the editor shows the text.
    void LinkButtonClick(QLineEdit* Edit);
    // The user button: the grid's QGrid_OnUserBtnContent fills the field's text.
    void UserButtonClick(QLineEdit* Edit);
    // The tree of a layer description in the cell; message 4049 for an empty text or a field whose dictionary is
    // not a layer-description dictionary. Raises EQuarvoError when the tree dialog is not registered.
    void ShowSEP3Tree(QLineEdit* Edit);
    // The short help of the focused field from the grid's input mask in the current language; '' without mask,
    // item or help.
    QString GetFieldShortHelp() const;
    // The long help of the focused field, under the field's long name; nothing without it.
    void ShowFieldLongHelp();
    // The number of rows the view shows (after filtering, without detail rows).
    int FilteredRowCount() const;
    // Goes to a row of the filtered order (0-based); false outside.
    bool GotoRow(int AFilteredRow);
    // The filtered row of the focused record; -1 without one.
    int FocusedRow() const;
    // The record shown in a row of the item views; none for a detail row or outside.
    TQClass_Record* RecordOfViewRow(int AViewRow) const;
    // The visible columns, the fixed band's first, each band in its shown order.
    std::vector<int> VisibleColumnsInOrder() const;

    // ---- records
    // The records of the selected rows, each once, added to Selected in the order of the rows; a selected group
    // row stands for every record of its group. The list's count.
    int GetSelectedRecords(std::vector<TQClass_Record*>& Selected) const;
    int SetSelectedRecordsFlag();
    // The records of a group (GroupOfRow of the view's model), shown or not, added in the order of its rows; the
    // list's count. Nothing for an unknown group.
    int GetGroupRecords(int AGroupIndex, std::vector<TQClass_Record*>& AGroupRecords) const;
    int GetFilteredRecords(std::vector<TQClass_Record*>& Filtered) const;
    TQClass_Record* GetPreviousQuarvoRecord(TQClass_Record* QuarvoRecord) const;
    void DataChanged();

    // ---- columns by field name
    void SetColumnVisible(const QString& FieldName, bool Visible);
    bool IsColumnVisible(const QString& FieldName) const;
    void ColumnApplyBestFit(const QString& FieldName);
    void SetColumnSorting(const QString& FieldName, Qt::SortOrder Order);
    void AssignColumnWidth(const TQuarvoCxTableView* SourceQuarvoView);
    void GetGridFieldNames(TStringList& List) const;
    // The column index of a field name; -1 when no column answers to it.
    int ColumnByFieldName(const QString& FieldName) const;
    int ColumnCount() const;
    // The field index of a column; -1 outside.
    int ColumnFieldIndex(int AColumn) const;
    int ColumnWidth(int AColumn) const;
    QString ColumnCaption(int AColumn) const;
    // The column's heading set to ACaption whatever the header options say; an empty text gives it back to them.
    void SetColumnCaption(int AColumn, const QString& ACaption);
    bool ColumnHeaderItalic(int AColumn) const;
    // The editor settings of a column's in-place editor; none for columns whose editor has no settings class.
    TQuarvoCxEditProperties* ColumnProperties(int AColumn) const;
    // The glyph resource of the column's first button; empty when it has none.
    QString ColumnButtonGlyph(int AColumn) const;
    // The column's object name (the field name with UseFieldNamesForColumnNames).
    QString ColumnName(int AColumn) const;
    // Sorting by header: the column becomes the only sort key, or flips when it is already the key.
    void SortByColumn(int AColumn);

    // ---- grouping: group rows ("caption : text") before the rows of equal display texts of the group columns,
    // collapsed at first; the group-by box names the group columns, outermost first
    // The columns the rows are grouped by, outermost first.
    std::vector<int> GroupColumns() const;
    // The place of the column among the group columns; -1 when the rows are not grouped by it.
    int ColumnGroupIndex(int AColumn) const;
    // Groups by the column at that place among the group columns (past the end: innermost); -1 ends its grouping.
    // Open details close. Nothing for a column outside.
    void SetColumnGroupIndex(int AColumn, int AGroupIndex);
    // The group columns, outermost first (columns outside are left out).
    void SetGroupColumns(const std::vector<int>& AColumns);
    // The point lies on the group-by box, which is shown (only top levels show it).
    bool GroupByBoxTakesDrop(const QPoint& AGlobalPos) const;
    // A column header let go on the group-by box: the rows are grouped by the column, placed among the group
    // columns before the first caption of the box whose middle lies right of the point (a column grouped already
    // moves there). Nothing off the box or for a column outside.
    void DropColumnOnGroupByBox(int AColumn, const QPoint& AGlobalPos);
    // A group row opens when closed and closes when open; false for any other row.
    bool ToggleGroupRow(int AViewRow);
    // The right mouse button on a row: on a group row, with the grid's QGrid_OnGroupRowCreateObjectGroup, the
    // group-row menu pops up at the point for that group, its caption the texts of the group and of each group
    // around it, outermost first, joined by blanks. Its item hands group and caption to the event.
    void PopupGroupRowMenu(int AViewRow, const QPoint& AGlobalPos);

    // ---- filter
    void SetFilter(const QString& FieldName, TQuarvoCxFilterOperator OperatorKind, const QVariant& OperatorValue,
                   const QString& DisplayValue);
    void ClearFilter();
    bool State_HasActiveFilter() const;
    // The items of a column's filter drop-down: (All), (Custom...), (Blanks), (NonBlanks), the relative-date items
    // of a date column (DateFilterItems), then the column's distinct display texts sorted without case (read from
    // every record of the level when asked).
    QStringList ColumnFilterItems(int AColumn) const;
    // The choice of an item: (All) removes the column's conditions; (Blanks), (NonBlanks) and a date item set the
    // column's condition; a value text makes the column equal to it; (Custom...) shows the column's custom filter
    // (ShowColumnCustomFilter). Other columns' conditions stay.
    void ApplyColumnFilterItem(int AColumn, const QString& AItem);
    // The custom filter dialog of a column, preset with the column's condition when it has the dialog's form; OK
    // replaces the column's condition by the dialog's, Cancel changes nothing. True when OK was chosen; false and
    // no dialog for a column without field.
    bool ShowColumnCustomFilter(int AColumn);
    // The column's condition replaced by the conditions (one, or two joined by the operator; none removes it),
    // as the drop-down items and the custom filter set it; the rows are filtered again.
    void SetColumnFilterCondition(int AColumn, const std::vector<TQuarvoCxFilterCondition>& AConditions,
                                  TQuarvoCxFilterBoolOperator ABoolOperator = TQuarvoCxFilterBoolOperator::fbo_And);
    // The value of the column's filter condition for a value text: the typed value of the first record that shows
    // that text, else the text read as the column's type (integer, real, date, time stamp, time; any text for the
    // other columns). False for an empty text and for a text that is no value of the column.
    bool ColumnFilterValue(int AColumn, const QString& AText, QVariant& AValue) const;
    TQuarvoCxFilterCriteria& FilterCriteria() { return FFilterCriteria; }
    // The column has a condition at the top of the active filter (its header's filter button shows it).
    bool ColumnHasFilter(int AColumn) const;
    // The filter list of a column (ColumnFilterItems) at a screen point; a chosen item goes to
    // ApplyColumnFilterItem. Nothing for a column without field.
    void PopupColumnFilter(int AColumn, const QPoint& AGlobalPos);
    // The menu of the last PopupColumnFilter; none before the first.
    QMenu* ColumnFilterPopup() const { return FColumnFilterPopup; }

    // ---- columns (building, widths, captions, units)
    void BuildColumns();
    void InitializeColWidths();
    void RefreshHeaderNames();
    void SelectUserEditUnit(int AColumnIndex);
    void UnitSystemChanged();
    void LanguageChanged();
    void SpellCheckChanged();
    // The drop-down lists of dictionary combo columns for the record: the dictionary's long texts under the
    // restriction the host's QGrid_OnDictionaryRestriction gives (with WithRestrictionEvent only when it answers
    // true); a restriction with an input category shows its list while the field keeps the list without it.
    void UpdateDictionaryItems(TQClass_Record* ARecord, int AColumn, bool WithRestrictionEvent);
    void RefreshDictionaryItems(TQClass_Record* ARecord);
    void RefreshRestrictedDictionaryItems(TQClass_Record* ARecord);
    // The special date filter items a date column offers (their kit texts), after the removal rules.
    QStringList DateFilterItems(int AColumn) const;
    // The time-stamp text of a VPxDateTime cell: short date, blank, long time, ":zzz" with milliseconds; '' for 0.
    static QString TimeStampDisplayText(double ATimeStamp);
    // The width in characters that InitializeColWidths chooses for the field (before the pixel rules); -1 for the
    // share of a type-12 table's INVIDT column.
    int ColumnCharWidth(const TQClass_FieldDef* AField) const;

    // ---- state queries of the grid's commands
    bool State_CanAddRecord(bool ShowFilterMessage) const;
    bool State_CanDeleteRecord() const;
    bool State_CanEditCell(TQClass_Record* Record, int FieldIndex) const;

    // ---- master and detail
    // Opens or closes the detail level below a master row (filtered row). True when the row is expanded after.
    bool SetMasterRowExpanded(int AFilteredRow, bool AExpanded);
    // The detail view open below the row; none when it is closed.
    TQuarvoCxTableView* DetailViewOfRow(int AFilteredRow) const;
    // The detail level's view (the pattern) below this view's level; none without one.
    TQuarvoCxTableView* DetailPatternView() const;
    // The view of a detail row: the pattern it was made from; none for a view of its own level.
    TQuarvoCxTableView* PatternView() const { return FPatternView; }
    // The view whose expanded row holds this detail view; none for a view of its own level.
    TQuarvoCxTableView* MasterView() const { return FMasterView; }
    // The filtered row of the master record of this detail view in its master view; -1 for none.
    int MasterRow() const;
    // The row becomes the focused row and the view the grid's focused view.
    void FocusRow(int AFilteredRow);

    // ---- validation. Outside edit mode every check reports valid; a null record is valid.
    // The written cell: the text typed into a field of the record is checked by the table (and the grid's
    // QGrid_OnCellValidate), written, and the field-change logic runs; false with ValidInfo's message when the
    // text is refused, and then the record is unchanged. A read-only cell or a field without definition is
    // accepted and nothing is written.
    bool ValidateCellContent(TQClass_Record* Record, int FieldIndex, const QString& AText);
    // The stored content of one field, and of every editable shown field plus the grid's QGrid_OnRecordValidate.
    bool ValidateField(TQClass_Record* Record, int FieldIndex);
    bool ValidateRecord(TQClass_Record* Record);
    // The field (FieldIndex not -1) or else the whole record fails.
    bool RecordIsInvalid(TQClass_Record* Record, int FieldIndex);
    // The grid's QGrid_OnRecordWarning reports a warning for the record.
    bool HasRecordWarning(TQClass_Record* Record);
    // The focused record (the open editor's text first), and with gcxv_ValidAllRecords every other filtered
    // record; true when valid. ValidInfo's InvalidClass names the record that failed.
    bool ValidateFocused(TQuarvoCxValidationOptions ValidationOptions);
    // ValidateFocused, then the message of the failure, or with gcxv_ValidShowOKMessage the OK message (1642).
    bool ViewValidMessage(TQuarvoCxValidationOptions ValidationOptions);
    // The message of the last check at its record and field.
    void ShowValidMessage();
    // Written while an immediate-change field posts each keystroke: the table's check and QGrid_OnCellValidate
    // are skipped.
    bool IgnoreValidImmediateChange() const { return FIgnoreValidImmediateChange; }

    // ---- the validation message (shown after the grid's post has unwound)
    // Focuses the record and the field, then shows ValidInfo's message.
    void ShowValidationError(TQClass_Record* ErrorRecord, int ErrorField);
    // ValidInfo's message beside the focused cell; for 500 ms after it no further message of a failed cell is
    // shown.
    void ShowValidationMessage();
    // A message was shown less than 500 ms ago.
    bool SyntaxMessagePending() const { return !FSyntaxMessageTimer.isNull(); }
    TQuarvoCxMessageHandler* MessageHandler() const { return FMessageHandler; }
    TTQ_ValidInfo& ValidInfo() const { return *FValidInfo; }

    // The user's views in the registry value named by ViewSettingsName ("key|section|value"); nothing unless all
    // three parts are given. Registry failures are ignored: the user view keeps its state. Saving first stores the
    // current arrangement into the default view when no named view is current.
    void LoadUserView();
    void SaveUserView();
    // The current arrangement (column order, visibility, widths, sorting, user units, header options, filter and
    // its recent list, footer and group-by box, footer summaries) into a view, which is reset first.
    void StoreViewSettings(TQClass_QuarvoCxView* AView);
    // A view onto the columns: entries whose field no column has are skipped; a user unit that does not convert
    // into the field's unit is dropped from the entry and from the field; a stored filter that does not read back
    // leaves the filter as it is. The "INVID" column goes to the first place.
    void ApplyViewSettings(TQClass_QuarvoCxView* AView);
    // The view named by the grid's current view name, when the user view has it.
    void ApplyCurrentViewSettings();
    // Every column in table order, shown, unsorted, in its field's unit; no footer summaries, no filter, no recent
    // filters, no footer; the result becomes the default view and no named view is current.
    void ResetViewSettings();

    // ---- export
    // The save dialog (its last folder kept under FileSaveRegKey), the busy window while ExportView writes the file
    // with everything expanded, then the offer to open it. A cancelled dialog does nothing; an error stops the busy
    // window and goes on to the caller.
    void ExecuteExportView(const QString& FileSaveRegKey);
    // By the extension, compared without case: ".xlsx", ".xls", ".xml", ".html", ".txt" (cells joined by the list
    // separator); any other writes nothing.
    // A grid whose first level has a detail level is written whole (TSpreadSheetExport) whatever the extension; a
    // failure of that raises EQuarvoError.
    void ExportView(const QString& AFileName, bool AExpand);
    void ExportViewToXLSX(const QString& AFileName, bool AExpand);
    void ExportViewToXLS(const QString& AFileName, bool AExpand);
    void ExportViewToXML(const QString& AFileName, bool AExpand);
    void ExportViewToHTML(const QString& AFileName, bool AExpand);
    void ExportViewToText(const QString& AFileName, bool AExpand);
    // The file types of the save dialog, one line each: texts 8844, 4704, 8845, 8846, 8847.
    static void AddExportFilters(TStringList& Filters);

    // ---- footer summaries: one row under the view with the summary of each summed column over the filtered rows
    bool FooterVisible() const;
    void SetFooterVisible(bool Value);
    QWidget* Footer() const;
    // The footer summary of the column of that field (replacing the column's summary; gcx_skNone removes it).
    void SetFooterSummary(const QString& FieldName, TQuarvoCxSummaryKind AKind);
    TQuarvoCxSummaryKind FooterSummaryKind(int AColumn) const;
    // The number format of a column's summary (see UpdateFooterFormats); '' without summary or numeric field.
    QString FooterSummaryFormat(int AColumn) const;
    // The summary of a column over the filtered rows, Null values left out, in its format; '' without summary.
    QString FooterSummaryText(int AColumn) const;
    // The footer's menu of a column's summary: None, Sum, Min, Max, Count, Average, the column's kind checked;
    // Sum, Min, Max and Average only over a numeric field. A choice sets the column's summary (SetFooterSummary).
    QMenu* FooterMenu() const { return FFooterMenu; }
    // Prepares the menu for the column (created at the first call); nothing for a column outside.
    void FooterMenuPopup(int AColumn);
    // Prepares it and shows it at the screen point.
    void PopupFooterMenu(int AColumn, const QPoint& AGlobalPos);
    // The position of a column among the columns of its band as shown (after the user moved columns).
    int ColumnPosition(int AColumn) const;

private:
    friend class TQuarvoCxItemView;
    friend class TQuarvoCxColumnDelegate;
    struct TColumn;

    void CreateWidgets();
    void ApplyEditOptions();
    void SetHeaderCaptions(bool ShortNames, bool Units);
    void SetHeaderStyles();
    void ApplyFixedBand();
    void UpdateFilterBox();
    // The group-by box: the captions of the group columns, or the hint to drag a header there.
    void UpdateGroupByBox();
    // The rows are filtered again: details close, the filter box shows the new caption.
    void FilterChanged();
    bool RowPassesFilter(int SourceRow) const;
    QModelIndex FocusedSourceIndex() const;
    // The filtered row of a view-model row (-1 for detail rows) and back.
    int FilteredRowOfViewRow(int AViewRow) const;
    int ViewRowOfFilteredRow(int AFilteredRow) const;
    void FocusFilteredRow(int AFilteredRow, int AColumn);
    // The new record becomes the record being inserted and takes the focus.
    TQClass_Record* BeginInserting(TQClass_Record* ARecord);
    // The record after the last row: the open editor's text is written first (a refused text stays in the
    // editor), then a record is appended with the focus on its first cell.
    void AppendBelowLastRow();
    // Appends (ABefore none) or inserts before ABefore a record after the checks of BeforeInsert; none when refused.
    TQClass_Record* AddRecord(TQClass_Record* ABefore, bool AInserting);
    // Before a record is added: false when adding is not allowed or the grid's owner refuses.
    bool BeforeInsert();
    // A record was added: the grid's owner fills it.
    void NewRecordAdded(TQClass_Record* ARecord);
    // The input-mask item of the focused field; none without mask or item.
    TQClass_MaskItem_Edit* FocusedMaskItem() const;
    void FreeDetailViews();
    void FocusChangedInto(TQuarvoCxItemView* AView);
    // A left click or double click on a cell of a record: the grid's QGrid_OnCellClick or QGrid_OnCellDblClick.
    void CellClicked(const QModelIndex& AViewIndex, const QRect& ACellRect, bool ADoubleClick);
    // An immediate-change field's editor changed: its text is written at once without the table's check and
    // QGrid_OnCellValidate; the caret stays where it was.
    void ImmediateChange(QWidget* Editor);
    // The spell-check marks of a cell's display text, drawn into the band from one pixel above the bottom of the
    // text area down to the bottom of the cell; nothing while the column is being edited.
    void DrawSpellErrors(QPainter& Painter, int AColumn, int FieldIndex, const QRect& TextRect,
                         const QRect& ContentRect, const QString& AText, TQClass_Record* Record);
    // The program-wide spell check is on and the field supports it (a link field never).
    bool SpellCheckField(const TQClass_FieldDef* AField) const;
    // The editors' spell-check hook: EditSpellCheck, its errors reported and not passed on.
    TQ_EditSpellCheck SpellCheckHandler();
    // The hook of an editor: the handler with AOn, else none. Editors without the hook are left alone.
    static void SetEditorSpellCheck(QWidget* AEditor, bool AOn, const TQ_EditSpellCheck& AHandler);
    // The focus moved to another record or column: the restricted dictionary lists follow the record and the
    // grid's QGrid_OnFocusedRecordChanged is told; a column left within the record has its stored content checked
    // (a failure shows its message and puts the focus back), else QGrid_OnFocusedItemChanged is told.
    void FocusedCellChanged(const QModelIndex& Current, const QModelIndex& Previous);
    // The persisted object behind a record, when it takes values from the grid; none otherwise.
    static IQuarvoObject* RecordObject(const TQClass_Record* ARecord);
    // Puts back the values and state kept by KeepValuesForCancel into the record.
    void RestoreValuesBeforeEdit(TQClass_Record* ARecord);
    // The band whose in-place editor is open; the main band when none is.
    TQuarvoCxItemView* EditingBand() const;
    // The checks before the record being edited is posted (see Post).
    void BeforePost(TQClass_Record* ARecord);
    // The cell of the focused record and field on the screen; empty when it is not shown.
    QRect FocusedCellScreenRect() const;
    TQClass_QuarvoCxView* CurrentView() const;
    // The item view that shows a column: the fixed band's or the main band's.
    QTableView* BandView(int AColumn) const;
    // The formats of the footer summaries: "0" for a count over any field; for a numeric field f is "0." with as
    // many "0" as its ValidateFloatMaxDec for a real field, "0.00" for an average over another numeric field, else
    // "0", and the format "SUM=" f ";SUM=-" f (MIN, MAX, AVG likewise); other fields keep no format.
    void UpdateFooterFormats();
    // The header options of every stored view of a measurement table (table type 17) follow the current ones.
    void CopyHeaderOptionsToStoredViews();
    // The common export: the view alone, or with detail levels the whole grid.
    void ExportViewAs(const QString& AFileName, TQuarvoCxSheetFormat AFormat, bool AExpand, QChar ASeparator);

    TQuarvoCxGrid* FParentGrid;
    TQuarvoCxGridLevel* FGridLevel;
    TQuarvoCxTableView* FPatternView = nullptr;
    TQuarvoCxTableView* FMasterView = nullptr;
    QPointer<QWidget> FContainer;
    QLabel* FGroupByBox = nullptr;
    QLabel* FFilterBox = nullptr;
    TQuarvoCxItemView* FMainView = nullptr;
    TQuarvoCxItemView* FFixedView = nullptr;
    QMenu* FGridIndicatorPopup = nullptr;
    QMenu* FGridGroupRowPopup = nullptr;
    QMenu* FColumnFilterPopup = nullptr;
    int FGridGroupRowIndex = -1;
    QString FGridGroupRowCaption;
    TQuarvoCxDataSource* FQuarvoCxDataSource = nullptr;
    TQuarvoCxSortFilterProxy* FSortFilterProxy = nullptr;
    TQuarvoCxDetailProxy* FDetailProxy = nullptr;
    std::unique_ptr<TQClass_IDList> FFieldList;
    std::vector<std::unique_ptr<TColumn>> FColumns;
    TQClass_Record* FDuplicateRecordSource = nullptr;
    // An insert (Insert key, InsertRecord), unlike an append, reports the focus move to its new record.
    bool FInsertingRecord = false;
    bool FSkipSenselessRowChangeAfterAppend = false;
    bool FSkipFocusedItemChangedOnNewRecord = false;
    bool FBarCodeNewRecord = false;
    QString FBarCodeContent;
    int FBarCodeFocusField = 0;
    bool FBarCodeRecordComplete = false;
    TQClass_Mask* FGridMask = nullptr;
    std::unique_ptr<TQ_Quarvo> FViewConfiguration;
    int FFixedEditCols = 0;
    bool FHandleExtMesValComments = false;
    bool FHandleExtMesValText = false;
    bool FUseFieldNamesForColumnNames = true;
    bool FRemoveSpecialDateFilters = false;
    bool FInBuildColumns = false;
    bool FDataEditMode = false;
    bool FRecordOperations = true;
    bool FUserSorting = true;
    TQuarvoCxEditState FEditState = TQuarvoCxEditState::cxes_Browse;
    bool FEditModified = false;
    TQClass_Record* FEditRecord = nullptr;
    // The values and state of FCancelRecord before its edit (KeepValuesForCancel).
    TQClass_Record* FCancelRecord = nullptr;
    std::unique_ptr<TMEMClass_RecordValues> FCancelValues;
    quint8 FCancelState = 0;
    std::unique_ptr<TTQ_ValidInfo> FValidInfo;
    bool FIgnoreValidImmediateChange = false;
    QPointer<QTimer> FSyntaxMessageTimer;
    TQuarvoCxMessageHandler* FMessageHandler = nullptr;
    QString FViewSettingsName;
    std::unique_ptr<TQClass_QuarvoCxUserView> FQuarvoCxUserView;
    TQuarvoCxFilterCriteria FFilterCriteria;
    struct TFooterItem {
        int Column = -1;
        TQuarvoCxSummaryKind Kind = TQuarvoCxSummaryKind::gcx_skNone;
        QString Format;
    };
    std::vector<TFooterItem> FFooterItems;
    QWidget* FFooter = nullptr;
    QMenu* FFooterMenu = nullptr;
    int FFooterMenuColumn = -1;
    std::vector<std::pair<int, QPointer<TQuarvoCxTableView>>> FDetailViews;   // master record index, its view
    int FMasterRecordIndexForClone = -1;
    // The focused record and column while the rows are rebuilt.
    struct TKeptFocus {
        const TQuarvoCxDataSource* Source = nullptr;
        int RecordIndex = -1;
        int Column = -1;
    } FKeptFocus;
};

} // namespace quarvo
