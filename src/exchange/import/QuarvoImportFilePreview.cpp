/*
 * Leads from a chosen file to a grid of its rows and passes the user's changes back to the import
 * helper. SetImportFile lists the entries of the file, RefreshPreview reads the chosen entry,
 * ApplyFormatOptions reshapes the data and ShowRows builds a new grid on the helper's table. The
 * grid shows that table directly, so FreeGrid comes before each step that makes the helper replace
 * its data. UpdateView then fits captions, visibility and spacing to the file type and calls
 * OnChange.
 */
#include "exchange/import/QuarvoImportFilePreview.h"

#include "base/QuarvoTexts.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TDlg_QuarvoImport_DataSourceOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "platform/FormatSettings.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The hourglass while the scope lives.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack and each one needs exactly one restore; a copy would
    // restore twice.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Shape files get the options row as well, although DateFormat gives an empty text for them.
bool HasTableOptions(TQuarvoImportFileType AType) {
    return AType == TQuarvoImportFileType::qift_xls || AType == TQuarvoImportFileType::qift_txt ||
           AType == TQuarvoImportFileType::qift_xls2007 || AType == TQuarvoImportFileType::qift_shp;
}

} // namespace

// Builds the controls once; later calls only move, show or hide them, apart from the grid, which
// ShowRows creates anew. The signals are connected last, so setting the start values triggers no
// handler.
TQuarvoImportFilePreview::TQuarvoImportFilePreview(QWidget* AOwner)
    : TQuarvoPanel(AOwner), FImportHelper(std::make_unique<TQuarvoImportHelper>()) {
    setObjectName(QStringLiteral("TQuarvoImportFilePreview"));
    FDateFormat = QStringLiteral("DD/MM/YYYY");
    // The pattern takes the separator of the format settings: with a dot it becomes DD.MM.YYYY.
    FDateFormat.replace(QLatin1Char('/'), FormatSettings.DateSeparator);

    GBPreview = new TQuarvoGroupBox(this);
    GBPreview->setTitle(GetText(3141));
    PNTable = new TQuarvoPanel(GBPreview);
    BTOpen = new TQuarvoSpeedButton(GBPreview);
    // The tag is what SpeedButtonClick switches on, so the numbers here and the cases there must
    // stay in step.
    SetTag(BTOpen, 1);
    BTOpen->SetImageIndex(643);
    LBFile = new TQuarvoLabel(GBPreview);
    LBFile->move(46, 24);

    LBCombo = new TQuarvoLabel(PNTable);
    TableList = new TQuarvoCBDropDownList(PNTable);
    BTFormatOptions = new QPushButton(PNTable);
    BTFormatOptions->setText(GetText(8969) + QStringLiteral("..."));
    BTFormatOptions->setFixedSize(150, 23);
    BTFormatOptions->hide();
    BTFormatOptions->setEnabled(false);

    PNTableOptions = new TQuarvoPanel(PNTable);
    PNTableOptions->setFixedHeight(25);
    PNTableOptions->hide();
    CBHeader = new TQuarvoCheckBox(PNTableOptions);
    CBHeader->setText(GetText(4159));
    CBHeader->setChecked(true);
    LBDateFormat = new TQuarvoLabel(PNTableOptions);
    LBDateFormat->SetCaption(GetText(4160) + QLatin1Char(':'));
    EDDateFormat = new TQuarvoEdit(PNTableOptions);
    EDDateFormat->setFixedWidth(90);
    EDDateFormat->setText(FDateFormat);

    PNGrid = new TQuarvoPanel(PNTable);
    LBInfo = new TQuarvoLabel(PNGrid);
    LBInfo->move(12, 16);
    LBInfo->hide();
    // ShowRows adds the grid to this layout. The info label stays outside it and keeps its fixed
    // place.
    auto* gridLayout = new QVBoxLayout(PNGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    PNGridButtons = new TQuarvoPanel(PNTable);
    PNGridButtons->setFixedWidth(34);
    BTAll = new TQuarvoSpeedButton(PNGridButtons);
    SetTag(BTAll, 2);
    BTAll->setToolTip(GetText(4156));
    BTAll->SetImageIndex(24);
    BTDelete = new TQuarvoSpeedButton(PNGridButtons);
    SetTag(BTDelete, 3);
    BTDelete->setToolTip(GetText(4748));
    BTDelete->SetImageIndex(93);
    BTDelete->hide();
    auto* buttons = new QVBoxLayout(PNGridButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(BTAll);
    buttons->addWidget(BTDelete);
    buttons->addStretch(1);
    BTAll->setEnabled(false);
    BTDelete->setEnabled(false);

    // The table panel: the options row under the table line, then the grid with its buttons on the right.
    auto* table = new QVBoxLayout(PNTable);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);
    // Both spacers are kept as members because UpdateView changes their height with the file type.
    FOptionsAbove = new QSpacerItem(0, 37, QSizePolicy::Minimum, QSizePolicy::Fixed);
    table->addItem(FOptionsAbove);
    table->addWidget(PNTableOptions);
    FOptionsBelow = new QSpacerItem(0, 3, QSizePolicy::Minimum, QSizePolicy::Fixed);
    table->addItem(FOptionsBelow);
    FGridRow = new QHBoxLayout;
    FGridRow->setSpacing(0);
    FGridRow->addWidget(PNGrid, 1);
    FGridRow->addWidget(PNGridButtons);
    table->addLayout(FGridRow, 1);
    auto* group = new QVBoxLayout(GBPreview);
    group->setContentsMargins(0, 25, 0, 0);
    group->addWidget(PNTable);
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(FLeftMargin, 0, 10, 0);
    panel->addWidget(GBPreview);
    // The table panel begins at y 25 and overlaps the button at y 19 and the file label at y 24,
    // so both have to lie above it.
    BTOpen->raise();
    LBFile->raise();

    SetLeftMargin(FLeftMargin);
    UpdateView();

    // The handlers can throw, and Qt does not support exceptions that leave a slot, hence the
    // guarded call around each of them.
    for (TQuarvoSpeedButton* button : {BTOpen, BTAll, BTDelete})
        connect(button, &QToolButton::clicked, this,
                [this, button] { GuardedCall([&] { SpeedButtonClick(int(GetTag(button))); }); });
    // The clicked signal comes from the user only; setChecked in SetFirstLineHeader does not send
    // it and so starts no second read.
    connect(CBHeader, &QCheckBox::clicked, this, [this] { GuardedCall([&] { HeaderClick(); }); });
    connect(BTFormatOptions, &QPushButton::clicked, this, [this] { GuardedCall([&] { FormatOptionsClick(); }); });
    // Only the text is stored: the rows on view are not read again and OnChange is not called.
    connect(EDDateFormat, &QLineEdit::textChanged, this, [this](const QString& AText) { FDateFormat = AText; });
    // The activated signal is likewise sent for a user's choice only, so filling the list or
    // setting its index in code reads nothing.
    connect(TableList, qOverload<int>(&QComboBox::activated), this, [this] { GuardedCall([&] { RefreshPreview(); }); });
    // The list is filled before OnFinishExcelOpen is called, so that its handler can already
    // select an entry.
    FImportHelper->OnFinishOpen = [this](TQuarvoImportHelper*) {
        FillTableList();
        UpdateView();
        if (OnFinishExcelOpen) OnFinishExcelOpen(this);
    };
}

// The grid must go first: it shows the helper's table, and Qt would delete it as a child widget
// only after the helper member is gone. The callback holds this panel and is cut off for the same
// reason. FreeGrid also touches LBoxSourceFields, which must still exist or be null here.
TQuarvoImportFilePreview::~TQuarvoImportFilePreview() {
    FreeGrid();
    FImportHelper->OnFinishOpen = nullptr;
}

bool TQuarvoImportFilePreview::FirstLineHeader() const {
    return FImportHelper->FirstLineHeader();
}

void TQuarvoImportFilePreview::SetFirstLineHeader(bool Value) {
    FImportHelper->SetFirstLineHeader(Value);
    CBHeader->setChecked(Value);
}

QString TQuarvoImportFilePreview::DateFormat() const {
    const TQuarvoImportFileType type = FImportHelper->SelectedFileType();
    return type == TQuarvoImportFileType::qift_xls || type == TQuarvoImportFileType::qift_txt ||
                   type == TQuarvoImportFileType::qift_xls2007
               ? FDateFormat
               : QString();
}

// Moves the controls that are placed by hand together with the layout margin. The label and the
// check box are moved before PlaceTableLine, which computes the rest of the line from their
// positions.
void TQuarvoImportFilePreview::SetLeftMargin(int Value) {
    FLeftMargin = Value;
    if (auto* panel = qobject_cast<QVBoxLayout*>(layout())) panel->setContentsMargins(Value, 0, 10, 0);
    BTOpen->move(Value + 1, 19);
    LBCombo->move(Value, 13);
    CBHeader->setGeometry(Value + 2, 5, 250, 17);
    PlaceTableLine();
    UpdateView();
}

void TQuarvoImportFilePreview::SetAllowDelete(bool Value) {
    FAllowDelete = Value;
    BTAll->setVisible(!Value);
    BTDelete->setVisible(Value);
}

void TQuarvoImportFilePreview::SetFormatOptionsVisible(bool Value) {
    BTFormatOptions->setVisible(Value);
}

QString TQuarvoImportFilePreview::ImportFile() const {
    return FImportHelper->SelectedFile();
}

QString TQuarvoImportFilePreview::ImportTable() const {
    return FImportHelper->SelectedTable();
}

// The old grid is removed before the helper changes files. No rows are read here: the list starts
// without a chosen entry, and the grid appears with SetImportTable or RefreshPreview.
void TQuarvoImportFilePreview::SetImportFile(const QString& AFileName) {
    ResetAll();
    try {
        FImportHelper->SetSelectedFile(AFileName);
        FillTableList();
    } catch (...) {
        UpdateView();
        throw;
    }
    UpdateView();
}

void TQuarvoImportFilePreview::SetImportTable(const QString& AEntry) {
    const int index = TableList->findText(AEntry);
    if (index < 0) return;
    TableList->setCurrentIndex(index);
    // Called explicitly because setCurrentIndex does not send the activated signal.
    RefreshPreview();
}

void TQuarvoImportFilePreview::OpenFile() {
    TEIO_OpenName dialog;
    dialog.Filters.Add(FImportHelper->FileFilter());
    dialog.QuarvoRegKey = FQuarvoRegKey;
    if (!dialog.Execute(this)) return;
    SetImportFile(dialog.FileName);
}

// Clears the view only; the helper keeps its selected file.
void TQuarvoImportFilePreview::ResetAll() {
    FreeGrid();
    TableList->clear();
    LBInfo->hide();
}

void TQuarvoImportFilePreview::FillTableList() {
    TableList->clear();
    const TStringList& names = FImportHelper->TableNames();
    for (int i = 0; i < names.Count(); ++i) TableList->addItem(names.Strings(i));
    // A combo box makes the first entry added to an empty list current. Without this reset
    // RefreshPreview would take that entry as chosen.
    TableList->setCurrentIndex(-1);
}

void TQuarvoImportFilePreview::FreeGrid() {
    // Deleted at once and not through deleteLater, because the callers go on to change the table
    // the grid is showing.
    delete TableGrid;
    TableGrid = nullptr;
    BTAll->setEnabled(false);
    BTDelete->setEnabled(false);
    BTFormatOptions->setEnabled(false);
    if (LBoxSourceFields) LBoxSourceFields->clear();
}

void TQuarvoImportFilePreview::FillSourceFields() {
    if (!LBoxSourceFields) return;
    TStringList names;
    FImportHelper->GetSourceFieldNames(names);
    LBoxSourceFields->clear();
    for (int i = 0; i < names.Count(); ++i) LBoxSourceFields->addItem(names.Strings(i));
}

// Reads the chosen entry again from the start. If that fails, the grid is already gone and its
// buttons are disabled, so the view shows no rows of the previous entry.
void TQuarvoImportFilePreview::RefreshPreview() {
    FreeGrid();
    LBInfo->hide();
    try {
        // without a chosen entry a text or shape file is still read (its separator or the file itself)
        FImportHelper->SetSelectedTable(TableList->currentIndex() >= 0 ? TableList->currentText() : QString());
        FillSourceFields();
        ApplyFormatOptions();
        ShowRows();
    } catch (...) {
        UpdateView();
        throw;
    }
    UpdateView();
}

// Brings the helper's data into the chosen import format. Without data, without a handler or
// without an options object the data stays as it was read.
void TQuarvoImportFilePreview::ApplyFormatOptions() {
    if (!FImportHelper->HasImportData() || !OnGetOptionsClass) return;
    TQClass_QMesImportDataSource* source = OnGetOptionsClass(this);
    if (!source) return;
    // Each transformation has to start from the data as read. Without this step a second call
    // would reshape rows already reshaped, and a change to a format without a transformation would
    // keep the old shape.
    FImportHelper->RestoreOriginalData();
    const TWaitCursor wait;
    switch (source->ImportFormat()) {
    case TQMesImportFormat::qmipfo_ldm: FImportHelper->TransformDataSourceLDM(source->OptionsLDM()); break;
    case TQMesImportFormat::qmipfo_octoware: FImportHelper->TransformDataSourceOctoware(); break;
    default: break;
    }
}

// Expects that FreeGrid has run, since TableGrid is overwritten here. Without data only the info
// text appears and the buttons stay disabled.
void TQuarvoImportFilePreview::ShowRows() {
    if (!FImportHelper->HasImportData()) {
        LBInfo->SetCaption(GetText(4157));
        LBInfo->show();
        return;
    }
    TableGrid = new TQuarvoCxGrid(PNGrid);
    TableGrid->setObjectName(QStringLiteral("TableGrid"));
    PNGrid->layout()->addWidget(TableGrid);
    TableGrid->WithoutCustomization();
    // the rows are shown read-only, yet in black
    TableGrid->QGrid_OnCellDrawOptions = [](TQuarvoCxTableView*, TQClass_Record*, TQClass_FieldDef*, int, bool, TColor&,
                                            TColor& ATextColor, QString&, TQuarvoCxFontStyles&) { ATextColor = clBlack; };
    TQuarvoCxTableView* view = TableGrid->QuarvoRootLevelView();
    view->SetHandleExtMesValComments(true);
    // The view gets the helper's own table, so rows deleted in the grid are also missing from the
    // import.
    view->Initialize(FImportHelper->ImportData(), false);
    view->SetHeaderUnits(true);
    view->SetMultiSelect(true);
    if (view->GroupByBox()) view->GroupByBox()->hide();
    // The columns have to exist before they can be fitted to their contents, so this follows
    // Initialize.
    view->MainView()->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    if (FSelectAllRecords) view->MainView()->selectAll();
    TableGrid->show();
    BTAll->setEnabled(true);
    BTDelete->setEnabled(true);
    BTFormatOptions->setEnabled(true);
}

bool TQuarvoImportFilePreview::EmptySelection() {
    if (!TableGrid) return true;
    // The flags record the selection of this moment, so a caller that goes by them has to ask
    // again after the selection changes.
    if (TableGrid->QuarvoRootLevelView()->SetSelectedRecordsFlag() > 0) return false;
    MsgDlgRes(4158, 4143, TMsgDlgType::mtInformation);
    return true;
}

void TQuarvoImportFilePreview::SpeedButtonClick(int ATag) {
    switch (ATag) {
    case 1: OpenFile(); break;
    case 2:
        if (TableGrid) TableGrid->QuarvoRootLevelView()->MainView()->selectAll();
        break;
    case 3: {
        // The permission is tested here too, because this public method can be called without the
        // button.
        if (!TableGrid || !FAllowDelete) break;
        // the grid shows the rows read-only: its delete command of the edit mode is not at hand, so the selected
        // rows go after the same confirmation
        TQuarvoCxTableView* view = TableGrid->QuarvoRootLevelView();
        if (!view->DeleteSelectedRecords()) break;
        // The view is brought up to date before the handler is told, and the handler receives the
        // table without the deleted rows.
        view->DataChanged();
        if (OnAfterDeleteRecords) OnAfterDeleteRecords(this, FImportHelper->ImportData());
        break;
    }
    default: break;
    }
}

// The file type stays the same, so the layout needs no update and OnChange is called directly.
// FInSetup lets an owner keep this handler and FormatOptionsClick quiet while it sets up the
// panel.
void TQuarvoImportFilePreview::HeaderClick() {
    if (FInSetup) return;
    FreeGrid();
    FImportHelper->SetFirstLineHeader(CBHeader->isChecked());
    FillSourceFields();
    ApplyFormatOptions();
    ShowRows();
    if (OnChange) OnChange(this);
}

void TQuarvoImportFilePreview::FormatOptionsClick() {
    if (FInSetup || !TableGrid) return;
    if (!FImportHelper->HasImportData() || !OnGetOptionsClass) return;
    TQClass_QMesImportDataSource* source = OnGetOptionsClass(this);
    if (!source) return;
    // The dialog works on the structure as read and not on the reshaped one, which fits
    // ApplyFormatOptions starting from the original data. After a cancel the grid stays, but
    // UpdateView still calls OnChange.
    if (ExecuteDataSourceOptionsDialog(source, FImportHelper->OriginalStructure(), FImportHelper->SelectedFileType())) {
        FreeGrid();
        ApplyFormatOptions();
        ShowRows();
    }
    UpdateView();
}

// Places the table line and the options row so that both end at the same x. With the check box at
// 12 and 250 wide and a date label 70 wide, the label starts at 277, the edit at 357 and the end
// is 357 + 90 = 447. A list starting at 75 is then 372 wide; it never gets narrower than 120.
void TQuarvoImportFilePreview::PlaceTableLine() {
    LBCombo->adjustSize();
    const int left = LBCombo->x() + LBCombo->width() + 5;
    // the list ends where the date-format edit ends
    const int end = CBHeader->x() + CBHeader->width() + 15 + LBDateFormat->width() + 10 + EDDateFormat->width();
    TableList->setGeometry(left, 9, std::max(120, end - left), TableList->sizeHint().height());
    BTFormatOptions->move(TableList->x() + TableList->width() + 10, 9);
    LBDateFormat->move(CBHeader->x() + CBHeader->width() + 15, 7);
    EDDateFormat->move(LBDateFormat->x() + LBDateFormat->width() + 10, 2);
    // The file label belongs to the group box and the list to the table panel, but the panel
    // starts at x 0 in the group, so the same x lines them up.
    LBFile->move(TableList->x() + 3, 24);
}

void TQuarvoImportFilePreview::UpdateView() {
    const QString file = FImportHelper->SelectedFile();
    LBFile->SetCaption(file.isEmpty() ? QLatin1Char('<') + GetText(6129) + QLatin1Char('>') : file);
    LBFile->adjustSize();
    PNTable->setVisible(!file.isEmpty());
    LBCombo->SetCaption(FImportHelper->TableListLabel());
    PlaceTableLine();
    const bool options = HasTableOptions(FImportHelper->SelectedFileType());
    PNTableOptions->setVisible(options);
    FOptionsAbove->changeSize(0, options ? 37 : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    FOptionsBelow->changeSize(0, options ? 3 : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    const int gridTop = options ? 3 : 41;
    const int buttonsTop = options ? 2 : 40;
    // With options the row starts at 37 + 25 + 3 = 65, which puts the buttons at 67 and the grid
    // at 68; without them they stand at 40 and 41. The grid is one pixel lower in both cases.
    FGridRow->setContentsMargins(FLeftMargin + 1, buttonsTop, 5, 8);
    PNGrid->setContentsMargins(0, gridTop - buttonsTop, 0, 0);
    // A spacer's changeSize takes effect only after the layout has been invalidated.
    PNTable->layout()->invalidate();
    GBPreview->update();
    // An OnChange handler must not call a method that ends in UpdateView, such as RefreshPreview
    // or SetLeftMargin, or the calls would repeat without end.
    if (OnChange) OnChange(this);
}

} // namespace quarvo
