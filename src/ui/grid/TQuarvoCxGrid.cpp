/*
 * Runs a grid widget built on a tree of levels, where each level owns its table views and one root
 * view exists from construction on. Commands for navigation, records, validation and edit mode go
 * to the focused view, and the root view stands in when none is recorded. Changes from outside,
 * such as language or units, walk the level tree instead. Edit mode is a flag of the grid that is
 * passed on to the views when it switches. Named layouts take their current name from the root
 * view, and the column-header menu remembers the view and column it was opened for, so that a
 * later click can act on them.
 */
#include "ui/grid/TQuarvoCxGrid.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "platform/StringList.h"
#include "ui/QuarvoKitTexts.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxChart.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// These are object names, not captions. FindMenuAction finds the items by them, because the
// captions are set anew each time the menu opens and change with the language and the state of the
// view.
const QString MenuLongShort = QStringLiteral("QuarvoMenuLongShort");
const QString MenuUnits = QStringLiteral("QuarvoMenuUnits");
const QString MenuUCS = QStringLiteral("QuarvoMenuUCS");
const QString MenuSearchCol = QStringLiteral("QuarvoMenuSearchCol");
// insertTop compares against this name to decide whether the new action becomes a separator or is
// connected to the click handler.
const QString MenuSeparator = QStringLiteral("QuarvoSeparator");
// The kit's header items that the grid never offers.
const QString KitGroupFooters = QStringLiteral("GroupFooters");
const QString KitFieldChooser = QStringLiteral("FieldChooser");

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Levels

TQuarvoCxGridLevel::TQuarvoCxGridLevel(TQuarvoCxGrid* AGrid, TQuarvoCxGridLevel* AParentLevel)
    : QObject(AParentLevel ? static_cast<QObject*>(AParentLevel) : static_cast<QObject*>(AGrid)), FGrid(AGrid),
      FParentLevel(AParentLevel) {}

// The new level is a QObject child of this one, so it is deleted together with its parent.
// FChildLevels only keeps the pointers in the order in which the levels were added.
TQuarvoCxGridLevel* TQuarvoCxGridLevel::AddChildLevel() {
    auto* level = new TQuarvoCxGridLevel(FGrid, this);
    FChildLevels.push_back(level);
    return level;
}

// The views are not kept in a list of their own but found among the QObject children. Child levels
// are children too, and the cast sorts them out. A view with another parent would therefore be
// missed here and in everything built on AllTableViews.
std::vector<TQuarvoCxTableView*> TQuarvoCxGridLevel::TableViews() const {
    std::vector<TQuarvoCxTableView*> views;
    for (QObject* child : children())
        if (auto* view = qobject_cast<TQuarvoCxTableView*>(child)) views.push_back(view);
    return views;
}

// Looks one step down only: the first view of the first child level that has one. Child levels
// without views are skipped, and views of deeper levels are not considered. Null when no child
// level has a view.
TQuarvoCxTableView* TQuarvoCxGridLevel::FirstChildView() const {
    for (const TQuarvoCxGridLevel* level : FChildLevels) {
        const auto views = level->TableViews();
        if (!views.empty()) return views.front();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Creation and layout

TQuarvoCxGrid::TQuarvoCxGrid(QWidget* AOwner) : QWidget(AOwner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The level must exist before the view, because the view is created with it as owner. The
    // focused view is set to the root view before the header menu is built, so the accessors give
    // a usable view from the start.
    FRootLevel = new TQuarvoCxGridLevel(this, nullptr);
    FRootView = new TQuarvoCxTableView(this, FRootLevel);
    FRootView->Widget()->setParent(this);
    layout->addWidget(FRootView->Widget());
    FFocusedView = FRootView;
    CreateHeaderMenu();
}

TQuarvoCxGrid::~TQuarvoCxGrid() {
    // The connected lambdas write to members of the grid. Qt itself would cut the connections only
    // in the QObject destructor, after those members are gone, so a drop-down destroyed in between
    // would still call into them.
    QObject::disconnect(FViewSettingsDropDownChange);
    QObject::disconnect(FViewSettingsDropDownGone);
    // The table views (and their widgets) go before the grid's own widgets.
    delete FRootLevel;
    // AllTableViews tests this pointer, so a walk started later in the destruction gives an empty
    // list instead of touching deleted levels.
    FRootLevel = nullptr;
}

// Returns null for a null level. Otherwise the view is owned by the level and turns up in
// AllTableViews like the root view, although its widget and group box stay hidden.
TQuarvoCxTableView* TQuarvoCxGrid::AddDetailTableView(TQuarvoCxGridLevel* ALevel) {
    if (!ALevel) return nullptr;
    auto* view = new TQuarvoCxTableView(this, ALevel);
    // The pattern of a detail level shows nothing itself: each expanded master row gets a view of its own.
    view->Widget()->hide();
    view->GroupByBox()->hide();
    return view;
}

void TQuarvoCxGrid::AlignClientMargins(int Left, int Top, int Right, int Bottom) {
    layout()->setContentsMargins(Left, Top, Right, Bottom);
    // A host widget that already has a layout keeps it, and the caller has to place the grid
    // there. Only a parent without a layout gets one, with no margins, so that the grid fills it;
    // the requested margins apply inside the grid.
    if (parentWidget() && !parentWidget()->layout()) {
        auto* hostLayout = new QVBoxLayout(parentWidget());
        hostLayout->setContentsMargins(0, 0, 0, 0);
        hostLayout->addWidget(this);
    }
}

// Lists the views depth first: a level's own views, then those of its child levels. With a root
// level R and child levels A and B, where A has a child A1, the order is R, A, A1, B. The list is
// a snapshot, so callers can loop over it while the levels change, but not after a view in it was
// deleted.
std::vector<TQuarvoCxTableView*> TQuarvoCxGrid::AllTableViews() const {
    std::vector<TQuarvoCxTableView*> views;
    const std::function<void(const TQuarvoCxGridLevel*)> walk = [&](const TQuarvoCxGridLevel* ALevel) {
        for (TQuarvoCxTableView* view : ALevel->TableViews()) views.push_back(view);
        for (const TQuarvoCxGridLevel* child : ALevel->ChildLevels()) walk(child);
    };
    if (FRootLevel) walk(FRootLevel);
    return views;
}

void TQuarvoCxGrid::ReleaseViews() {
    for (TQuarvoCxTableView* view : AllTableViews()) view->ReleaseView();
}

// Stops painting of the root view's main band only; the fixed band and detail views go on
// painting. This is a switch and not a counter, so with nested pairs the first EndUpdate turns
// painting on again.
void TQuarvoCxGrid::BeginUpdate() {
    FRootView->MainView()->setUpdatesEnabled(false);
}

void TQuarvoCxGrid::EndUpdate() {
    FRootView->MainView()->setUpdatesEnabled(true);
}

// Turns off the ways in which a user can rearrange the root view: moving columns, the header's
// context menu, the filter buttons, the group box and the grid's own header menu. Both bands are
// treated, because each has a header of its own. The filter buttons need the cast, as a plain
// header has none.
void TQuarvoCxGrid::WithoutCustomization() {
    for (QTableView* view : {FRootView->MainView(), FRootView->FixedView()}) {
        view->horizontalHeader()->setSectionsMovable(false);
        view->horizontalHeader()->setContextMenuPolicy(Qt::NoContextMenu);
        if (auto* header = qobject_cast<TQuarvoCxHeaderView*>(view->horizontalHeader())) header->SetFilterButtons(false);
    }
    FRootView->GroupByBox()->hide();
    SetUseBuiltInPopupMenus(false);
}

void TQuarvoCxGrid::WithoutRecordOperation() {
    FRootView->SetRecordOperations(false);
    SetEmptyViewText(QStringLiteral("<") + GetText(4717) + QStringLiteral(">"));
    FRootView->MainView()->viewport()->update();
}

// A text that was set takes precedence. When it is empty, the kit's text in the current language
// is used, so setting an empty text goes back to the standard one.
QString TQuarvoCxGrid::EmptyViewText() {
    return QuarvoCxGridEmptyViewText.isEmpty()
               ? KitText(TKitTextArea::kta_GridPanels, QStringLiteral("<No data to display>"))
               : QuarvoCxGridEmptyViewText;
}

// The text is not tied to one grid, so the item views of the whole application are repainted and
// not just those of this grid.
void TQuarvoCxGrid::SetEmptyViewText(const QString& AText) {
    QuarvoCxGridEmptyViewText = AText;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<TQuarvoCxItemView*>(widget)) view->viewport()->update();
}

// ---------------------------------------------------------------------------------------------------------------
// The focused table view

TQuarvoCxTableView* TQuarvoCxGrid::FocusedQuarvoTableView() const {
    // Callers rely on this fallback after SetFocusedTableView(nullptr): commands then go to the
    // root view rather than nowhere.
    return FFocusedView ? FFocusedView.data() : FRootView;
}

TQClass_Record* TQuarvoCxGrid::FocusedQuarvoRecord() const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view ? view->FocusedQuarvoRecord() : nullptr;
}

int TQuarvoCxGrid::FocusedQuarvoRecordIndex() const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view ? view->FocusedQuarvoRecordIndex() : -1;
}

void TQuarvoCxGrid::SetFocusedQuarvoRecordIndex(int Value) {
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->SetFocusedQuarvoRecordIndex(Value);
}

int TQuarvoCxGrid::FocusedFieldIndex() const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view ? view->FocusedFieldIndex() : -1;
}

TQClass_FieldDef* TQuarvoCxGrid::FocusedField() const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view ? view->FocusedField() : nullptr;
}

QString TQuarvoCxGrid::CurrentViewSettingsName() const {
    return FRootView->QuarvoCxUserView()->LastView();
}

// Leads from a band widget back to the table view it belongs to. Null for a null pointer and for a
// table view of another class, since the cast fails on both.
TQuarvoCxTableView* TQuarvoCxGrid::GetQuarvoTableView(QTableView* View) const {
    const auto* itemView = qobject_cast<TQuarvoCxItemView*>(View);
    return itemView ? itemView->Owner() : nullptr;
}

void TQuarvoCxGrid::SetFocusedTableView(TQuarvoCxTableView* AView) {
    TQuarvoCxTableView* previous = FFocusedView.data();
    // Setting the same view again does nothing: no posting, no event and no rebuilding of the
    // chart.
    if (previous == AView) return;
    // A modified row of a detail view is posted before the focus leaves it; a failure is shown, the change goes on.
    if (FDataEditMode && previous && previous->QuarvoCxDataSource() &&
        previous->QuarvoCxDataSource()->MasterDataSource() && previous->EditModified()) {
        // Post can refuse the record. An EAbort ends it silently, while other errors are shown in
        // a message. Neither leaves this method, so the focus change below is carried out in both
        // cases.
        try {
            previous->Post();
        } catch (const EAbort&) {
        } catch (const std::exception& E) {
            MsgDlg(ErrorLinesText(E, false), GetText(2787), TMsgDlgType::mtError);
        }
    }
    FFocusedView = AView;
    // The handler runs after FFocusedView was changed, so a handler that asks the grid for its
    // focused view already gets the new one. With a null view it is not called, and the column
    // chart keeps the view it had.
    if (AView && QGrid_OnFocusedRecordChanged)
        QGrid_OnFocusedRecordChanged(nullptr, AView->QuarvoTable(), nullptr, AView->FocusedFieldIndex());
    ColumnChartFollow(AView);
}

// ---------------------------------------------------------------------------------------------------------------
// Charts

TQuarvoCxChartView* TQuarvoCxGrid::ColumnChartView() const {
    return FColumnChartView;
}

void TQuarvoCxGrid::SetColumnChartView(TQuarvoCxChartView* Value) {
    FColumnChartView = Value;
}

TQuarvoCxChartView* TQuarvoCxGrid::RowChartView() const {
    return FRowChartView;
}

void TQuarvoCxGrid::SetRowChartView(TQuarvoCxChartView* Value) {
    FRowChartView = Value;
}

// The chart first gets the view as its data source and is then rebuilt from it. The header menu
// calls this after sorting too, so that the chart takes up the new order of the rows.
void TQuarvoCxGrid::ColumnChartFollow(TQuarvoCxTableView* AView) {
    if (!FColumnChartView || !AView) return;
    FColumnChartView->SetDataController(AView);
    FColumnChartView->BuildGraph();
}

// The two charts use different numbers: the column chart takes the row position among the filtered
// rows, the row chart the index of the record in the table. A record at index 7 that is the third
// visible row arrives as 2 and 7. A negative row leaves the column chart where it is, while the
// row chart is still set.
void TQuarvoCxGrid::ChartsFollowRow(int AFilteredRow, int ARecordIndex) {
    if (FColumnChartView && AFilteredRow >= 0) FColumnChartView->SetDataRowIndex(AFilteredRow);
    if (FRowChartView) FRowChartView->SetQuarvoRecordIndex(ARecordIndex);
}

void TQuarvoCxGrid::ChartsValueChanged(TQClass_Record* ARecord, TQClass_FieldDef* AField, int AFieldIndex) {
    if (FColumnChartView) FColumnChartView->RecordValueCange(ARecord, AField, AFieldIndex);
    if (FRowChartView) FRowChartView->RecordValueCange(ARecord, AField, AFieldIndex);
}

// ---------------------------------------------------------------------------------------------------------------
// Navigation and records

void TQuarvoCxGrid::GotoFirst() {
    // An empty view has no row 0 to go to, hence the test of the row count.
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (view && view->FilteredRowCount() > 0) view->GotoRow(0);
}

void TQuarvoCxGrid::GotoLast() {
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->GotoRow(view->FilteredRowCount() - 1);
}

// Moves in the order in which the rows appear on screen, with open detail views between their
// master rows. With the focus on row 3 and a detail view of 5 rows open below row 2, the focus
// goes to detail row 4. Without such rows it goes to row 2.
void TQuarvoCxGrid::GotoPrev() {
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (!view) return;
    const int row = view->FocusedRow();
    // From the first row of a detail view up to its master row.
    if (row <= 0) {
        // A view without a master ends here, so at the first row of a top-level view, or with no
        // row focused, nothing moves.
        if (TQuarvoCxTableView* master = view->MasterView()) master->FocusRow(view->MasterRow());
        return;
    }
    // Into the last row of the detail view open below the row above.
    TQuarvoCxTableView* detail = view->DetailViewOfRow(row - 1);
    if (detail && detail->FilteredRowCount() > 0)
        detail->FocusRow(detail->FilteredRowCount() - 1);
    else
        view->GotoRow(row - 1);
}

// The counterpart of GotoPrev: an open detail view with rows comes first, then the next row of the
// same view, then the rows after the master rows further up. With no row focused (-1), the second
// step leads to row 0.
void TQuarvoCxGrid::GotoNext() {
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (!view) return;
    const int row = view->FocusedRow();
    // Into the first row of the detail view open below the row.
    TQuarvoCxTableView* detail = row >= 0 ? view->DetailViewOfRow(row) : nullptr;
    if (detail && detail->FilteredRowCount() > 0) {
        detail->FocusRow(0);
        return;
    }
    if (row + 1 < view->FilteredRowCount()) {
        view->GotoRow(row + 1);
        return;
    }
    // From the last row of a detail view on to the row after its master row.
    for (TQuarvoCxTableView* level = view; level->MasterView(); level = level->MasterView()) {
        TQuarvoCxTableView* master = level->MasterView();
        const int next = level->MasterRow() + 1;
        if (next < master->FilteredRowCount()) {
            master->FocusRow(next);
            return;
        }
    }
}

// Maps an editor's navigation request to the four moves. Other values are ignored.
void TQuarvoCxGrid::Navigate(TEditorNavigation Navigation) {
    switch (Navigation) {
    case TEditorNavigation::engd_GotoFirst: GotoFirst(); break;
    case TEditorNavigation::engd_GotoLast: GotoLast(); break;
    case TEditorNavigation::engd_GotoPrev: GotoPrev(); break;
    case TEditorNavigation::engd_GotoNext: GotoNext(); break;
    default: break;
    }
}

void TQuarvoCxGrid::InsertRecord() {
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->InsertRecord();
}

void TQuarvoCxGrid::AppendRecord() {
    if (!FDataEditMode) return;
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->AppendRecord();
}

void TQuarvoCxGrid::AppendBarCodeRecord(const QString& ABarCode) {
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView(); view && FDataEditMode) view->AppendBarCodeRecord(ABarCode);
}

void TQuarvoCxGrid::DuplicateRecord() {
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView(); view && FDataEditMode) view->DuplicateRecord();
}

void TQuarvoCxGrid::DeleteRecord() {
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->DeleteRecords();
}

bool TQuarvoCxGrid::State_CanAddRecord(bool ShowFilterMessage) const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view && view->State_CanAddRecord(ShowFilterMessage);
}

bool TQuarvoCxGrid::State_CanDeleteRecord() const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view && view->State_CanDeleteRecord();
}

bool TQuarvoCxGrid::State_CanEditCell(TQClass_Record* Record, int FieldIndex) const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view && view->State_CanEditCell(Record, FieldIndex);
}

// ---------------------------------------------------------------------------------------------------------------
// Edit mode

void TQuarvoCxGrid::BeginDataEdit() {
    if (FDataEditMode) return;
    FDataEditMode = true;
    // The views are switched before the focus is placed, so that the move to the first row already
    // takes place in edit mode. A record that is focused already keeps the focus.
    for (TQuarvoCxTableView* view : AllTableViews()) view->SetDataEditMode(true);
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (view && view->FilteredRowCount() > 0 && !view->FocusedQuarvoRecord()) GotoFirst();
}

// The focused view is posted while edit mode is still on. If Post throws, the lines below are not
// reached: the grid and its views stay in edit mode together, and the exception goes to the
// caller.
void TQuarvoCxGrid::EndDataEdit() {
    if (!FDataEditMode) return;
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->Post();
    FDataEditMode = false;
    for (TQuarvoCxTableView* view : AllTableViews()) view->SetDataEditMode(false);
}

void TQuarvoCxGrid::PostDataEdit() {
    if (!FDataEditMode) return;
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->Post();
}

// Drops the changes of the focused view. With EndEditMode false the grid stays in edit mode and
// the user can go on; with true the views are switched back as in EndDataEdit, but without
// posting.
void TQuarvoCxGrid::CancelDataEdit(bool EndEditMode) {
    if (!FDataEditMode) return;
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView()) view->Cancel();
    if (!EndEditMode) return;
    FDataEditMode = false;
    for (TQuarvoCxTableView* view : AllTableViews()) view->SetDataEditMode(false);
}

void TQuarvoCxGrid::SetFrameEditMode(bool EditMode) {
    if (EditMode)
        BeginDataEdit();
    else
        EndDataEdit();
}

// True for a changed record in an insert or edit state, and also for text typed into an open cell
// editor, even when the record itself is still unchanged or only browsed.
bool TQuarvoCxGrid::State_EditModified() const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    // A cell editor's typed text counts before it is written.
    return view && ((view->EditState() != TQuarvoCxEditState::cxes_Browse && view->EditModified()) ||
                    view->EditorTextChanged());
}

// Does nothing without a focused record, since there would be no record to mark as changed.
void TQuarvoCxGrid::State_SetEditModified() {
    if (TQuarvoCxTableView* view = FocusedQuarvoTableView(); view && view->FocusedQuarvoRecord()) view->MarkModified();
}

// ---------------------------------------------------------------------------------------------------------------
// Validation: the stored values of the focused record (or of every filtered record) in the grid's fields

bool TQuarvoCxGrid::HasValidMessage(TQuarvoCxValidationOptions ValidationOptions) {
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return FDataEditMode && view && !view->ValidateFocused(ValidationOptions);
}

// Outside edit mode, or without a view, this returns true, so a caller that goes on only after
// true is not held up.
bool TQuarvoCxGrid::ViewValidMessage(TQuarvoCxValidationOptions ValidationOptions) {
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (!FDataEditMode || !view) return true;
    return view->ViewValidMessage(ValidationOptions);
}

void TQuarvoCxGrid::ShowValidMessage() {
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (FDataEditMode && view) view->ShowValidMessage();
}

// ---------------------------------------------------------------------------------------------------------------
// Cell editing helpers

void TQuarvoCxGrid::DoClipCmd(TClipBoardCommand TheCmd) {
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (!FDataEditMode || !view) return;
    // The cell's own editor is tried first, and only in the main band.
    auto* editor = qobject_cast<QLineEdit*>(view->MainView()->indexWidget(view->MainView()->currentIndex()));
    // Otherwise the line edit that has the focus inside one of the view's bands (a button edit's, the fixed band's);
    // a line edit elsewhere in the window is not the grid's.
    if (!editor) {
        auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (focused && (view->MainView()->isAncestorOf(focused) || view->FixedView()->isAncestorOf(focused)))
            editor = focused;
    }
    // Without a line edit the command does nothing; it does not fall back to copying cells or
    // rows.
    if (!editor) return;
    switch (TheCmd) {
    case TClipBoardCommand::clpcm_Cut: editor->cut(); break;
    case TClipBoardCommand::clpcm_Copy: editor->copy(); break;
    case TClipBoardCommand::clpcm_Paste: editor->paste(); break;
    default: break;
    }
}

// The main band is asked before the fixed one, and the first button edit found is used. Without an
// open button edit nothing happens.
void TQuarvoCxGrid::SEP3Tree() {
    TQuarvoCxTableView* view = FocusedQuarvoTableView();
    if (!FDataEditMode || !view) return;
    // The open program button edit of the focused cell, in either band.
    for (QTableView* band : {view->MainView(), view->FixedView()})
        if (auto* edit = qobject_cast<TQuarvoPxButtonEdit*>(band->indexWidget(band->currentIndex()))) {
            view->ShowSEP3Tree(edit);
            return;
        }
}

QString TQuarvoCxGrid::GetEditShortHelp() const {
    const TQuarvoCxTableView* view = FocusedQuarvoTableView();
    return view ? view->GetFieldShortHelp() : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// Search

void TQuarvoCxGrid::Search_Start() {
    if (!QuarvoCxGridSearchDialog)
        throw EQuarvoError::CreateStr(QStringLiteral("Search_Start: the name-input dialog is not registered"));
    QString text = FSearchText;
    if (!QuarvoCxGridSearchDialog(1693, text, 255)) return;
    FSearchText = text;
    SearchFrom(0);
}

// Goes on behind the focused record of the root view. With no record focused the index is -1, so
// the search starts at record 0.
void TQuarvoCxGrid::Search_Next() {
    SearchFrom(FRootView->FocusedQuarvoRecordIndex() + 1);
}

// Searches the focused column of the root view, also when a detail view has the focus. It counts
// in record indexes of the table, not in visible rows, and stops at the last record without
// starting over. An empty search text matches nothing and ends in the same message as a failed
// search. Without a focused column or a table it returns silently.
void TQuarvoCxGrid::SearchFrom(int AStart) {
    const int field = FRootView->FocusedFieldIndex();
    TQClass_Table* table = FRootView->QuarvoTable();
    if (field == -1 || !table) return;
    for (int i = std::max(0, AStart); i < table->RecordCount(); ++i) {
        const TQClass_Record* record = table->FindRecord(i);
        if (!record) continue;
        const QString value = record->GetValue(field);
        if (!value.isEmpty() && !FSearchText.isEmpty() && ContainsTextIgnoreCase(FSearchText, value)) {
            FRootView->SetFocusedQuarvoRecordIndex(i);
            return;
        }
    }
    MsgDlg(Format(GetText(8833), {FSearchText}), GetText(1693), TMsgDlgType::mtInformation);
}

// ---------------------------------------------------------------------------------------------------------------
// Changes from outside

void TQuarvoCxGrid::LanguageChanged() {
    for (TQuarvoCxTableView* view : AllTableViews()) view->LanguageChanged();
    if (FColumnChartView) FColumnChartView->LanguageChanged();
    if (FRowChartView) FRowChartView->LanguageChanged();
    // The default view's name is a text of the language.
    RefreshViewSettingsDropDown();
}

void TQuarvoCxGrid::SpellCheckChanged() {
    for (TQuarvoCxTableView* view : AllTableViews()) view->SpellCheckChanged();
}

void TQuarvoCxGrid::UnitSystemChanged() {
    for (TQuarvoCxTableView* view : AllTableViews()) view->UnitSystemChanged();
}

void TQuarvoCxGrid::RefreshHeaderNames() {
    for (TQuarvoCxTableView* view : AllTableViews()) view->RefreshHeaderNames();
}

// The views take in the new data first. The column chart draws from one of them, so it is rebuilt
// afterwards.
void TQuarvoCxGrid::DataChanged() {
    for (TQuarvoCxTableView* view : AllTableViews()) view->DataChanged();
    if (FColumnChartView) FColumnChartView->BuildGraph();
    if (FRowChartView) FRowChartView->BuildGraph();
}

// ---------------------------------------------------------------------------------------------------------------
// Views

void TQuarvoCxGrid::SetViewSettingsDropDown(TQuarvoCBDropDownList* Value) {
    QObject::disconnect(FViewSettingsDropDownChange);
    QObject::disconnect(FViewSettingsDropDownGone);
    FViewSettingsDropDown = Value;
    QObject::disconnect(FViewSettingsDropDownGone);
    if (!Value) return;
    // activated is emitted for a choice by the user, not when code sets the index, so filling the
    // list does not apply a view.
    FViewSettingsDropDownChange = connect(Value, &QComboBox::activated, this,
                                          [this] { GuardedCall([&] { ViewSettingsDropDownChange(); }); });
    // When the drop-down is destroyed before the grid, the pointer is cleared, and the methods
    // that test it skip their work.
    FViewSettingsDropDownGone = connect(Value, &QObject::destroyed, this, [this] { FViewSettingsDropDown = nullptr; });
}

// Carries out one action on the views of all levels. Each view has its own set of stored layouts,
// but for applying, the name comes from the root view, so detail views follow its choice. A view
// that has no layout of that name keeps its present one.
void TQuarvoCxGrid::ApplyViewSettingsAction(TQuarvoCxViewSettingsAction AAction) {
    for (TQuarvoCxTableView* view : AllTableViews()) {
        TQClass_QuarvoCxUserView* user = view->QuarvoCxUserView();
        const QString name = CurrentViewSettingsName();
        switch (AAction) {
        case TQuarvoCxViewSettingsAction::vsa_Store: view->StoreViewSettings(user->ViewNeeded(user->LastView())); break;
        case TQuarvoCxViewSettingsAction::vsa_Apply:
            if (TQClass_QuarvoCxView* named = user->FindView(name)) view->ApplyViewSettings(named);
            break;
        case TQuarvoCxViewSettingsAction::vsa_Delete: user->DeleteView(name); break;
        case TQuarvoCxViewSettingsAction::vsa_Reset: view->ResetViewSettings(); break;
        default: break;
        }
    }
}

void TQuarvoCxGrid::InitializeViewSettings() {
    RefreshViewSettingsDropDown();
    ApplyViewSettingsAction(TQuarvoCxViewSettingsAction::vsa_Apply);
}

void TQuarvoCxGrid::RestoreDefaultViewSettings() {
    // The name is cleared first: an empty name stands for the default view, and the refresh at the
    // end then selects that entry.
    FRootView->QuarvoCxUserView()->SetLastView(QString());
    ApplyViewSettingsAction(TQuarvoCxViewSettingsAction::vsa_Reset);
    RefreshViewSettingsDropDown();
}

// Each entry shows the readable name and carries the stored view name as its data. The two differ
// for the default view, whose readable name depends on the language, and
// ViewSettingsDropDownChange uses only the data.
void TQuarvoCxGrid::RefreshViewSettingsDropDown() {
    TQClass_QuarvoCxUserView* user = FRootView->QuarvoCxUserView();
    const TQClass_QuarvoCxView* current = user->ViewNeeded();
    if (!FViewSettingsDropDown) return;
    // Keeps other listeners of the drop-down from reacting to the clearing, filling and selecting
    // below.
    const QSignalBlocker block(FViewSettingsDropDown);
    TStringList names;
    user->Views()->GetViewNames(names, true);
    FViewSettingsDropDown->clear();
    for (int i = 0; i < names.Count(); ++i) {
        const auto* view = dynamic_cast<const TQClass_QuarvoCxView*>(names.Objects(i));
        FViewSettingsDropDown->addItem(names.Strings(i), view ? view->ViewName() : QString());
    }
    // A drop-down that lists sorted (the view bars' ones) is sorted after filling.
    if (FViewSettingsDropDown->property("Sorted").toBool()) FViewSettingsDropDown->model()->sort(0);
    // Looked up by text, because sorting may have moved the entries away from the order in which
    // they were added. If the name is not found, findText gives -1 and no entry is selected.
    FViewSettingsDropDown->setCurrentIndex(FViewSettingsDropDown->findText(current->GUIViewName()));
}

// The order of the steps matters. Storing uses the last view's name, so the layout being left must
// be stored before SetLastView changes that name, and applying needs the new name. Only the
// default view (empty name) is stored on leaving; changes to the layout of a named view are not
// stored here.
void TQuarvoCxGrid::ViewSettingsDropDownChange() {
    if (!FViewSettingsDropDown || FViewSettingsDropDown->currentIndex() < 0) return;
    if (CurrentViewSettingsName().isEmpty()) ApplyViewSettingsAction(TQuarvoCxViewSettingsAction::vsa_Store);
    FRootView->QuarvoCxUserView()->SetLastView(FViewSettingsDropDown->currentData().toString());
    ApplyViewSettingsAction(TQuarvoCxViewSettingsAction::vsa_Apply);
}

// ---------------------------------------------------------------------------------------------------------------
// The column-header menu

void TQuarvoCxGrid::CreateHeaderMenu() {
    // Creates the items once, with their captions in the language of that moment. The object name
    // stays the same in every language and is what HeaderMenuItemClicked compares. These items
    // pass -1 as tag, as they take their column from FHeaderMenuColumn.
    FHeaderMenu = new QMenu(this);
    const auto add = [this](const char* AName, const char* AText) {
        ::QAction* action = FHeaderMenu->addAction(KitText(TKitTextArea::kta_GridMenus, QLatin1String(AText)));
        action->setObjectName(QLatin1String(AName));
        connect(action, &::QAction::triggered, this,
                [this, name = QString::fromLatin1(AName)] { GuardedCall([&] { HeaderMenuItemClicked(name, -1); }); });
        return action;
    };
    add("SortAscending", "Sort Ascending");
    add("SortDescending", "Sort Descending");
    add("ClearSorting", "Clear Sorting");
    FHeaderMenu->addSeparator();
    add("GroupByThisField", "Group By This Field")->setCheckable(true);
    ::QAction* box = add("GroupByBox", "Group By Box");
    box->setCheckable(true);
    FHeaderMenu->addSeparator();
    add("Footer", "Footer")->setCheckable(true);
    add("GroupFooters", "Group Footers");
    FHeaderMenu->addSeparator();
    add("RemoveThisColumn", "Remove This Column");
    add("FieldChooser", "Field Chooser");
    FHeaderMenu->addSeparator();
    add("BestFit", "Best Fit");
    add("BestFitAllColumns", "Best Fit (all columns)");
}

::QAction* TQuarvoCxGrid::FindMenuAction(const QString& AName) const {
    // Compares without regard to case and gives null when there is no such item. Callers test for
    // that, since some items are only added under certain conditions.
    for (::QAction* action : FHeaderMenu->actions())
        if (SameText(action->objectName(), AName)) return action;
    return nullptr;
}

// Prepares the menu for one header before it is shown: remembers view and column, sets the check
// marks from the view's present state and refreshes the captions. A negative column means that no
// column was hit, and grouping is then disabled.
void TQuarvoCxGrid::HeaderMenuPopup(TQuarvoCxTableView* AView, int AColumn) {
    FHeaderMenuView = AView;
    FHeaderMenuColumn = AColumn;
    // The field behind the clicked header, through the root table view's columns.
    const TQClass_FieldDef* field = nullptr;
    if (AColumn >= 0 && FRootView->QuarvoCxDataSource())
        field = FRootView->QuarvoCxDataSource()->FieldDefOf(FRootView->ColumnFieldIndex(AColumn));
    for (::QAction* action : FHeaderMenu->actions())
        if (SameText(action->objectName(), KitGroupFooters) || SameText(action->objectName(), KitFieldChooser))
            action->setVisible(false);
    if (::QAction* group = FindMenuAction(QStringLiteral("GroupByThisField"))) {
        group->setEnabled(AView && AColumn >= 0);
        group->setChecked(AView && AColumn >= 0 && AView->ColumnGroupIndex(AColumn) >= 0);
    }
    if (::QAction* box = FindMenuAction(QStringLiteral("GroupByBox"))) {
        box->setEnabled(AView && AView->IsTopLevel());
        box->setChecked(AView && AView->GroupByBox()->isVisible());
    }
    if (::QAction* footer = FindMenuAction(QStringLiteral("Footer"))) {
        footer->setEnabled(AView);
        footer->setChecked(AView && AView->FooterVisible());
    }
    TQuarvoCxTableView* focused = FocusedQuarvoTableView();
    if (!ShowQuarvoMenus || !focused || !focused->QuarvoTable()) return;
    const TQClass_QuarvoCxView* view = focused->QuarvoCxUserView()->ViewNeeded();
    // The grid's own items are inserted at the first opening that gets this far and reused later;
    // the long/short item serves as the sign that they exist. The search and unit items therefore
    // depend on whether their handler or setting was present at that moment.
    if (!FindMenuAction(MenuLongShort)) {
        ::QAction* first = FHeaderMenu->actions().isEmpty() ? nullptr : FHeaderMenu->actions().first();
        const auto insertTop = [&](const QString& AName) {
            auto* action = new ::QAction(FHeaderMenu);
            action->setObjectName(AName);
            FHeaderMenu->insertAction(first, action);
            // Each new item becomes the point of insertion for the next, so the calls below run
            // from bottom to top. With all of them, the menu reads: unit selection, long/short
            // names, units, search, separator, then Sort Ascending.
            first = action;
            if (AName == MenuSeparator)
                action->setSeparator(true);
            else
                connect(action, &::QAction::triggered, this, [this, action, AName] {
                    GuardedCall([&] { HeaderMenuItemClicked(AName, action->data().toInt()); });
                });
            return action;
        };
        insertTop(MenuSeparator);
        if (QGrid_OnSearchColumnEvent) insertTop(MenuSearchCol);
        insertTop(MenuUnits);
        insertTop(MenuLongShort);
        if (AllowUserEditUnit) insertTop(MenuUCS);
    }
    if (::QAction* action = FindMenuAction(MenuLongShort)) action->setText(view->HeaderNamesMenuCaption());
    if (::QAction* action = FindMenuAction(MenuUnits)) action->setText(view->HeaderUnitsMenuCaption());
    if (::QAction* action = FindMenuAction(MenuSearchCol)) action->setText(GetText(6463) + QStringLiteral("..."));
    if (::QAction* action = FindMenuAction(MenuUCS)) {
        action->setText(GetText(6317) + QStringLiteral("..."));
        if (AllowUserEditUnit) {
            // A unit can be chosen only for a floating-point field that has one. The column is
            // kept in the action's data, and the click handler reads it back as ATag.
            action->setVisible(field && field->IsDouble() && !field->Field_Unit().isEmpty());
            action->setData(AColumn);
        }
    }
}

// popup returns at once and does not wait for a choice. The view and column must therefore be kept
// in members, as the click arrives after this method has ended.
void TQuarvoCxGrid::PopupHeaderMenu(TQuarvoCxTableView* AView, int AColumn, const QPoint& AGlobalPos) {
    if (!FUseBuiltInPopupMenus) return;
    HeaderMenuPopup(AView, AColumn);
    FHeaderMenu->popup(AGlobalPos);
}

// The inserted items act on the focused view, the standard ones on the view whose header was
// clicked, or on the focused view if that one is gone. The test for a missing view stands in the
// middle of the chain, so the branches below it can use the view without asking. ATag matters only
// for the unit selection.
void TQuarvoCxGrid::HeaderMenuItemClicked(const QString& AName, int ATag) {
    TQuarvoCxTableView* focused = FocusedQuarvoTableView();
    TQuarvoCxTableView* view = FHeaderMenuView ? FHeaderMenuView.data() : focused;
    if (AName == MenuLongShort) {
        if (focused) focused->SetHeaderShortNames(!focused->HeaderShortNames());
    } else if (AName == MenuUnits) {
        if (focused) focused->SetHeaderUnits(!focused->HeaderUnits());
    } else if (AName == MenuSearchCol) {
        if (QGrid_OnSearchColumnEvent) QGrid_OnSearchColumnEvent(focused);
    } else if (AName == MenuUCS) {
        if (focused && ATag >= 0) focused->SelectUserEditUnit(ATag);
    } else if (!view) {
        return;
    } else if (AName == QLatin1String("SortAscending") || AName == QLatin1String("SortDescending")) {
        if (FHeaderMenuColumn < 0) return;
        const auto order = AName == QLatin1String("SortAscending") ? Qt::AscendingOrder : Qt::DescendingOrder;
        // The keys given replace the earlier ones, so the menu sorts by one column only. The
        // indicator in the header is set separately to match.
        view->SortFilterProxy()->SetSortKeys({{FHeaderMenuColumn, order}});
        view->MainView()->horizontalHeader()->setSortIndicatorShown(true);
        view->MainView()->horizontalHeader()->setSortIndicator(FHeaderMenuColumn, order);
        ColumnChartFollow(view);
    } else if (AName == QLatin1String("ClearSorting")) {
        view->SortFilterProxy()->SetSortKeys({});
        view->MainView()->horizontalHeader()->setSortIndicatorShown(false);
        ColumnChartFollow(view);
    } else if (AName == QLatin1String("GroupByThisField")) {
        // Adds the column as the innermost group column, or ends grouping by it.
        if (FHeaderMenuColumn < 0) return;
        view->SetColumnGroupIndex(FHeaderMenuColumn, view->ColumnGroupIndex(FHeaderMenuColumn) >= 0 ? -1 : view->ColumnCount());
    } else if (AName == QLatin1String("GroupByBox")) {
        if (view->IsTopLevel()) view->GroupByBox()->setVisible(!view->GroupByBox()->isVisible());
    } else if (AName == QLatin1String("Footer")) {
        view->SetFooterVisible(!view->FooterVisible());
    } else if (AName == QLatin1String("RemoveThisColumn")) {
        if (FHeaderMenuColumn < 0) return;
        // The column is hidden, not deleted, so the numbers of the other columns stay as they are.
        // Hiding it in both bands makes it disappear wherever it was shown.
        view->MainView()->setColumnHidden(FHeaderMenuColumn, true);
        view->FixedView()->setColumnHidden(FHeaderMenuColumn, true);
    } else if (AName == QLatin1String("BestFit")) {
        if (FHeaderMenuColumn < 0) return;
        (FHeaderMenuColumn < view->FixedEditCols() ? view->FixedView() : view->MainView())
            ->resizeColumnToContents(FHeaderMenuColumn);
    } else if (AName == QLatin1String("BestFitAllColumns")) {
        // The column number decides which band is resized: with 2 fixed columns, columns 0 and 1
        // are fitted in the fixed band and those from 2 on in the main band.
        for (int c = 0; c < view->ColumnCount(); ++c)
            (c < view->FixedEditCols() ? view->FixedView() : view->MainView())->resizeColumnToContents(c);
    }
}

} // namespace quarvo
