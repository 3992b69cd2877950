// The program's data grid: it shows one in-memory table through the table view of its root level and, for master
// and detail tables, further table views on detail levels. The grid holds no rows and columns itself: it owns the
// edit mode, the record and navigation commands, the program's items of the column-header menu and the text
// search, and reports to its host only through its QGrid_ events. Every record command is carried out by the
// focused table view.
//
// Operations that need a focused table view do nothing, or answer false, -1, none or an empty text, when there is
// none.
#pragma once

#include "tables/TTable_Events.h"
#include "ui/grid/QuarvoCxGridTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QTableView;

namespace quarvo {

class TDictionaryQueryHelper;
class TQClass_Dictionary;
class TQClass_FieldDef;
class TQClass_QuarvoCxView;
class TQuarvoCBDropDownList;
class TQuarvoCxChartView;
class TQClass_Record;
class TQuarvoCxGrid;
class TQuarvoCxTableView;
class TTQ_ValidInfo;

// The text every grid shows in an empty view; empty: the kit's own "<No data to display>". One text for all grids.
inline QString QuarvoCxGridEmptyViewText;

// The name-input dialog of the search (caption, value, at most AMaxLength characters): true on OK. The shell sets
// it at start-up; without it Search_Start raises.
using TQuarvoCxGridSearchDialog = std::function<bool(quint16 ACaptionID, QString& AText, int AMaxLength)>;
inline TQuarvoCxGridSearchDialog QuarvoCxGridSearchDialog;
// The duplicate-record dialog: whether the copy goes to the end (AsLast) and, offered with ShowDetails, whether
// the detail records are copied too; true on OK. The shell sets it at start-up; without it a duplication that
// asks (ShowDuplicateDialog) raises.
using TQuarvoCxGridDuplicateDialog = std::function<bool(bool ShowDetails, bool& AsLast, bool& WithDetails)>;
inline TQuarvoCxGridDuplicateDialog QuarvoCxGridDuplicateDialog;
// The edit-unit dialog of a column's field: the user chooses the unit the column shows and takes values in; true
// when a unit was confirmed. The shell sets it at start-up; without it the header menu's unit choice raises.
using TQuarvoCxGridEditUnitDialog = std::function<bool(TQClass_FieldDef* AFieldDef)>;
inline TQuarvoCxGridEditUnitDialog QuarvoCxGridEditUnitDialog;
// The dictionary-code search of a dictionary cell: the dialog takes the query (the editor's text and selection,
// the stored field content, the restriction) and writes its result into it; true when the user applied a result.
// The shell sets it at start-up; without it the dictionary button raises.
using TQuarvoCxGridSearchDicCode =
    std::function<bool(TQClass_Dictionary* ADictionary, TDictionaryQueryHelper& AQueryHelper)>;
inline TQuarvoCxGridSearchDicCode QuarvoCxGridSearchDicCode;
// The layer-description dialogs: why the text of a failed layer-description check is invalid (from the
// validation information), and the parse tree of a text. The shell sets them at start-up; without them a
// layer-description message or tree raises.
using TQuarvoCxGridSep3ErrorDialog = std::function<void(TTQ_ValidInfo& AValidInfo)>;
inline TQuarvoCxGridSep3ErrorDialog QuarvoCxGridSep3ErrorDialog;
using TQuarvoCxGridSep3TreeDialog = std::function<void(const TQClass_Dictionary& ADictionary, const QString& AText)>;
inline TQuarvoCxGridSep3TreeDialog QuarvoCxGridSep3TreeDialog;
// The program-wide spell-check switch (the user's setting SpellChecker). The shell sets it at start-up; while it is
// unset the switch is off.
using TQuarvoCxGridSpellCheckSwitch = std::function<bool()>;
inline TQuarvoCxGridSpellCheckSwitch QuarvoCxGridSpellCheckOn;

// The four view actions that the grid runs on every table view.
enum class TQuarvoCxViewSettingsAction : quint8 { vsa_Store, vsa_Apply, vsa_Delete, vsa_Reset };

// A level of the grid: its table views and its child levels, depth first in creation order.
class TQuarvoCxGridLevel : public QObject {
    Q_OBJECT
public:
    TQuarvoCxGridLevel(TQuarvoCxGrid* AGrid, TQuarvoCxGridLevel* AParentLevel);
    TQuarvoCxGrid* Grid() const { return FGrid; }
    TQuarvoCxGridLevel* ParentLevel() const { return FParentLevel; }
    // The root level and its direct children are top levels.
    bool IsTopLevel() const { return !FParentLevel; }
    // A new child level; the level owns it.
    TQuarvoCxGridLevel* AddChildLevel();
    const std::vector<TQuarvoCxGridLevel*>& ChildLevels() const { return FChildLevels; }
    // The table views of this level, in creation order.
    std::vector<TQuarvoCxTableView*> TableViews() const;
    // The first table view of the first child level; none without one.
    TQuarvoCxTableView* FirstChildView() const;

private:
    TQuarvoCxGrid* FGrid;
    TQuarvoCxGridLevel* FParentLevel;
    std::vector<TQuarvoCxGridLevel*> FChildLevels;
};

class TQuarvoCxGrid : public QWidget {
    Q_OBJECT
public:
    // CreateQuarvo: the grid with its root level and root table view, the defaults and the header menu.
    explicit TQuarvoCxGrid(QWidget* AOwner = nullptr);
    // Unhooks the view-settings drop-down first.
    ~TQuarvoCxGrid() override;

    TQuarvoCxGridLevel* QuarvoRootLevel() const { return FRootLevel; }
    TQuarvoCxTableView* QuarvoRootLevelView() const { return FRootView; }
    // A table view on a detail level, created by a host; the level owns it.
    TQuarvoCxTableView* AddDetailTableView(TQuarvoCxGridLevel* ALevel);

    // ---- flags
    bool DataEditMode() const { return FDataEditMode; }
    QString SearchText() const { return FSearchText; }
    bool UseLocalizeStrings = false;
    bool ShowDuplicateDialog = true;
    bool ShowRecordWarnings = true;
    bool ShowQuarvoMenus = false;
    bool AllowUserEditUnit = false;
    bool UseBuiltInPopupMenus() const { return FUseBuiltInPopupMenus; }
    void SetUseBuiltInPopupMenus(bool Value) { FUseBuiltInPopupMenus = Value; }

    // ---- the 28 events
    TTable_RecordValidate QGrid_OnRecordValidate;
    TQuarvoCxGrid_OnCellValidate QGrid_OnCellValidate;
    TTable_RecordWarning QGrid_OnRecordWarning;
    TTable_PostRecord QGrid_OnRecordPost;
    TTable_RecordNotify QGrid_OnFocusedRecordChanged;
    TTable_RecordNotify QGrid_OnFocusedItemChanged;
    TTable_AllowRecord QGrid_OnBeforeInsertRecord;
    TTable_InsertRecord QGrid_OnAfterInsertRecord;
    TTable_AddBarCodeRecord QGrid_OnAddBarCodeRecord;
    TQuarvoCxGrid_DuplicateRecordEvent QGrid_OnAfterDuplicateRecord;
    TTable_AllowRecord QGrid_OnBeforeDeleteRecord;
    TTable_AfterDeleteRecord QGrid_OnAfterDeleteRecord;
    TTable_DeleteRecords QGrid_OnDeleteRecords;
    TQuarvoCxGrid_AllowRowEvent QGrid_OnFilterRecord;
    TTable_AllowCell QGrid_OnCanEditCell;
    TTable_FieldContentChanged QGrid_OnFieldContentChanged;
    TQuarvoCxGrid_RowEvent QGrid_OnRecordCancel;
    TQuarvoCxGrid_OnDefineLink QGrid_OnDefineLink;
    TQuarvoCxGrid_OnUserBtnContent QGrid_OnUserBtnContent;
    TQuarvoCxGrid_CellColorEvent QGrid_OnCellFrameColor;
    TQuarvoCxGrid_CellColorEvent QGrid_OnCellXColor;
    TQuarvoCxGrid_CellDrawOptions QGrid_OnCellDrawOptions;
    TQuarvoCxGrid_CellHintEvent QGrid_OnCellHint;
    TQuarvoCxGrid_OnSearchColumnEvent QGrid_OnSearchColumnEvent;
    TQuarvoCxGrid_CellClickEvent QGrid_OnCellClick;
    TQuarvoCxGrid_CellDblClickEvent QGrid_OnCellDblClick;
    TTable_DictionaryRestriction QGrid_OnDictionaryRestriction;
    TTable_GroupRowCreateObjectGroup QGrid_OnGroupRowCreateObjectGroup;
    // A new record takes the focus in its first shown cell; false keeps the focused column (an owner whose
    // before-insert event prepared the record's first value sets it there).
    bool QGrid_FocusFirstCellOnInsert = true;

    // ---- the focused table view and what it shows
    TQuarvoCxTableView* FocusedQuarvoTableView() const;
    TQClass_Record* FocusedQuarvoRecord() const;
    int FocusedQuarvoRecordIndex() const;
    void SetFocusedQuarvoRecordIndex(int Value);
    int FocusedFieldIndex() const;
    TQClass_FieldDef* FocusedField() const;
    // The user view's LastView of the root table view.
    QString CurrentViewSettingsName() const;
    // The table view that an item view belongs to; none for another view.
    TQuarvoCxTableView* GetQuarvoTableView(QTableView* View) const;
    // Called by a table view whose item view takes the focus (the focused-view change of the grid).
    void SetFocusedTableView(TQuarvoCxTableView* AView);

    // ---- layout
    void AlignClientMargins(int Left, int Top, int Right, int Bottom);
    void ReleaseViews();
    void BeginUpdate();
    void EndUpdate();
    void WithoutCustomization();
    void WithoutRecordOperation();

    // ---- navigation and records
    void GotoFirst();
    void GotoLast();
    void GotoPrev();
    void GotoNext();
    void Navigate(TEditorNavigation Navigation);
    void InsertRecord();
    void AppendRecord();
    void AppendBarCodeRecord(const QString& ABarCode);
    void DuplicateRecord();
    void DeleteRecord();
    bool State_CanAddRecord(bool ShowFilterMessage) const;
    bool State_CanDeleteRecord() const;
    bool State_CanEditCell(TQClass_Record* Record, int FieldIndex) const;

    // ---- edit mode
    void BeginDataEdit();
    void EndDataEdit();
    void PostDataEdit();
    void CancelDataEdit(bool EndEditMode);
    void SetFrameEditMode(bool EditMode);
    bool State_EditModified() const;
    void State_SetEditModified();

    // ---- validation
    bool ViewValidMessage(TQuarvoCxValidationOptions ValidationOptions);
    bool HasValidMessage(TQuarvoCxValidationOptions ValidationOptions);
    void ShowValidMessage();

    // ---- cell editing helpers
    void DoClipCmd(TClipBoardCommand TheCmd);
    void SEP3Tree();
    QString GetEditShortHelp() const;

    // ---- search
    void Search_Start();
    void Search_Next();
    // Searches the root table view's table from the record index on (the text of Search_Start).
    void SearchFrom(int AStart);
    void SetSearchText(const QString& AText) { FSearchText = AText; }

    // ---- changes from outside, to every table view
    void LanguageChanged();
    void SpellCheckChanged();
    void UnitSystemChanged();
    void RefreshHeaderNames();
    void DataChanged();
    // Every table view on every level, depth first.
    std::vector<TQuarvoCxTableView*> AllTableViews() const;

    // ---- views
    // The drop-down of a view-settings controller; not owned. Setting one hooks its change handler.
    TQuarvoCBDropDownList* ViewSettingsDropDown() const { return FViewSettingsDropDown; }
    void SetViewSettingsDropDown(TQuarvoCBDropDownList* Value);
    // Refreshes the drop-down, then applies the current view to every table view.
    void InitializeViewSettings();
    // Clears the current view name, resets every table view and refreshes the drop-down.
    void RestoreDefaultViewSettings();
    // Runs the action on every table view with the current view's name.
    void ApplyViewSettingsAction(TQuarvoCxViewSettingsAction AAction);
    // The drop-down lists every view of the root table view's user view (the default view under its display name)
    // and selects the current one.
    void RefreshViewSettingsDropDown();
    // The user chose an item of the drop-down: the default view keeps the layout shown so far, then the chosen view
    // becomes current and is applied.
    void ViewSettingsDropDownChange();

    // ---- the charts of the focused column and the focused row; not owned
    TQuarvoCxChartView* ColumnChartView() const;
    void SetColumnChartView(TQuarvoCxChartView* Value);
    TQuarvoCxChartView* RowChartView() const;
    void SetRowChartView(TQuarvoCxChartView* Value);
    // The column chart, when there is one, takes the view's rows and is built again.
    void ColumnChartFollow(TQuarvoCxTableView* AView);
    // The focused row of a view moved: the column chart marks the row's value, the row chart draws the record.
    void ChartsFollowRow(int AFilteredRow, int ARecordIndex);
    // A value of the record changed: both charts update that value.
    void ChartsValueChanged(TQClass_Record* ARecord, TQClass_FieldDef* AField, int AFieldIndex);

    // ---- the column-header menu
    // The menu of the headers, created once.
    QMenu* HeaderMenu() const { return FHeaderMenu; }
    // Prepares the menu for a click on the column's header in the view (HeaderMenuPopup).
    void HeaderMenuPopup(TQuarvoCxTableView* AView, int AColumn);
    // Prepares and shows it at the screen point.
    void PopupHeaderMenu(TQuarvoCxTableView* AView, int AColumn, const QPoint& AGlobalPos);

    // The text every grid shows in an empty view.
    static QString EmptyViewText();
    static void SetEmptyViewText(const QString& AText);

private:
    void CreateHeaderMenu();
    void HeaderMenuItemClicked(const QString& AName, int ATag);
    ::QAction* FindMenuAction(const QString& AName) const;

    TQuarvoCxGridLevel* FRootLevel = nullptr;
    TQuarvoCxTableView* FRootView = nullptr;
    QPointer<TQuarvoCxTableView> FFocusedView;
    bool FDataEditMode = false;
    QString FSearchText;
    bool FUseBuiltInPopupMenus = true;
    QMenu* FHeaderMenu = nullptr;
    TQuarvoCBDropDownList* FViewSettingsDropDown = nullptr;
    QMetaObject::Connection FViewSettingsDropDownChange;
    QMetaObject::Connection FViewSettingsDropDownGone;
    QPointer<TQuarvoCxTableView> FHeaderMenuView;
    QPointer<TQuarvoCxChartView> FColumnChartView;
    QPointer<TQuarvoCxChartView> FRowChartView;
    int FHeaderMenuColumn = -1;
};

} // namespace quarvo
