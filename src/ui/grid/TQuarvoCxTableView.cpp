/*
 * Shows one table in a grid: builds the columns from the field definitions and handles widths,
 * captions, filters, sorting, groups, editing and nested detail views. Rows pass from
 * FQuarvoCxDataSource through FSortFilterProxy to FDetailProxy, so a row number is a record index,
 * a filtered row or a view row depending on the stage, and must be mapped between them. Two item
 * views show the last stage side by side, the fixed columns and the rest, and share one selection
 * model whose current index is the focus. Initialize binds a table and ReleaseView lets it go. An
 * edit leaves the browse state for editing or inserting and comes back through Post or Cancel.
 */
#include "ui/grid/TQuarvoCxTableView.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/QuarvoKitTexts.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxChart.h"
#include "ui/grid/TQuarvoCxCustomFilterDialog.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The lower limit in pixels for a row; BuildColumns takes the style's own height when that is
// larger.
constexpr int MinimumRowHeight = 20;

// A missing field and a field without prepared options both give VNoV, so callers can switch on
// the result without checking for null first.
TVAL_VType ValidateTypeOf(const TQClass_FieldDef* AField) {
    const TQClass_FieldValidate* options = AField ? AField->ValidateOptions() : nullptr;
    return options ? options->ValidateType() : TVAL_VType::VNoV;
}

QString ColorStyle(TColor ABackground, TColor AText) {
    return QStringLiteral("background-color: %1; color: %2;")
        .arg(TColorToQColor(ABackground).name(), TColorToQColor(AText).name());
}

} // namespace

// One column: its field, editor settings and the button glyph.
struct TQuarvoCxTableView::TColumn {
    // Index of the field in the table, not the place of the column; the two differ as soon as the
    // grid leaves out or reorders fields.
    int FieldIndex = -1;
    QString Name;
    QString Caption;
    // A caption set by the grid's owner, kept when the captions follow the header options.
    QString FixedCaption;
    bool HeaderItalic = false;
    // Stays null for date and time columns, so whoever takes ColumnProperties has to expect none.
    std::unique_ptr<TQuarvoCxEditProperties> Properties;
    // Name of the glyph on the column's button; empty for columns without one.
    QString ButtonGlyph;
};

// ---------------------------------------------------------------------------------------------------------------
// Construction

TQuarvoCxTableView::TQuarvoCxTableView(TQuarvoCxGrid* ParentGrid, TQuarvoCxGridLevel* GridLevel)
    : QObject(GridLevel), FParentGrid(ParentGrid), FGridLevel(GridLevel) {
    FValidInfo = std::make_unique<TTQ_ValidInfo>();
    FFieldList = CreateRoot<TQClass_IDList>();
    FQuarvoCxUserView = CreateRoot<TQClass_QuarvoCxUserView>();
    CreateWidgets();
    FMessageHandler = new TQuarvoCxMessageHandler(this);
    FMessageHandler->QuarvoCxView = this;
}

// A detail view is a child of its own container, as SetMasterRowExpanded arranges it. When such a
// view is destroyed, the container is already going down and must not be deleted a second time,
// hence the comparison with parent(). The details are freed first because that still works on the
// proxies and the item views.
TQuarvoCxTableView::~TQuarvoCxTableView() {
    FreeDetailViews();
    // The widgets go before the models they show.
    if (FContainer && FContainer != parent()) delete FContainer.data();
    // From the last stage back to the first: each model goes before the one it reads from.
    delete FDetailProxy;
    delete FSortFilterProxy;
    delete FQuarvoCxDataSource;
    FQuarvoCxDataSource = nullptr;
    FViewConfiguration.reset();
    FMessageHandler = nullptr;
}

void TQuarvoCxTableView::CreateWidgets() {
    // Made without a parent; it goes with the widget it is later placed in, or else in the
    // destructor.
    FContainer = new QWidget;
    auto* layout = new QVBoxLayout(FContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FGroupByBox = new QLabel(FContainer);
    FGroupByBox->setObjectName(QStringLiteral("GroupByBox"));
    FGroupByBox->setAutoFillBackground(true);
    FGroupByBox->setStyleSheet(ColorStyle(clBtnFace, clBlack));
    // The hint stands here while no column is grouped. UpdateGroupByBox replaces it with the
    // captions and uses the same text when the last group goes.
    FGroupByBox->setText(KitText(TKitTextArea::kta_GridPanels, QStringLiteral("Drag a column header here to group by that column")));
    FGroupByBox->setMargin(6);
    layout->addWidget(FGroupByBox);

    auto* views = new QHBoxLayout;
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    // The second argument tells the fixed band from the main view. The band keeps its own width in
    // the layout, while the main view has the stretch factor and takes the rest.
    FFixedView = new TQuarvoCxItemView(this, true, FContainer);
    FMainView = new TQuarvoCxItemView(this, false, FContainer);
    views->addWidget(FFixedView);
    views->addWidget(FMainView, 1);
    layout->addLayout(views, 1);

    FFilterBox = new QLabel(FContainer);
    FFilterBox->setObjectName(QStringLiteral("FilterBox"));
    FFilterBox->setAutoFillBackground(true);
    FFilterBox->setStyleSheet(ColorStyle(clSilver, clBlack));
    FFilterBox->setMargin(3);
    // Hidden until UpdateFilterBox has the caption of an active filter to show.
    FFilterBox->hide();
    layout->addWidget(FFilterBox);

    FGridIndicatorPopup = new QMenu(FContainer);
    ::QAction* showAll = FGridIndicatorPopup->addAction(GetText(6029));
    showAll->setObjectName(QStringLiteral("QuarvoMenuShowAllColumns"));
    ::QAction* hideAll = FGridIndicatorPopup->addAction(GetText(6028));
    hideAll->setObjectName(QStringLiteral("QuarvoMenuHideAllColumns"));
    // Showing all does not mean showing a column in both views: with 2 fixed columns, 0 and 1
    // appear in the fixed view and the others in the main view. Otherwise the fixed ones would
    // stand there twice.
    connect(showAll, &::QAction::triggered, this, [this] {
        GuardedCall([&] {
            for (int c = 0; c < ColumnCount(); ++c) {
                FMainView->setColumnHidden(c, c < FFixedEditCols);
                FFixedView->setColumnHidden(c, c >= FFixedEditCols);
            }
        });
    });
    // Hides the columns in both views and keeps FFixedEditCols, from which the action above works
    // out the right view again.
    connect(hideAll, &::QAction::triggered, this, [this] {
        GuardedCall([&] {
            for (int c = ColumnCount() - 1; c >= 0; --c) {
                FMainView->setColumnHidden(c, true);
                FFixedView->setColumnHidden(c, true);
            }
        });
    });
    FGridGroupRowPopup = new QMenu(FContainer);
    ::QAction* createGroup = FGridGroupRowPopup->addAction(GetText(6099));
    createGroup->setObjectName(QStringLiteral("QuarvoMenuCreateObjectGroup"));
    // The group's index and caption come from PopupGroupRowMenu, which stores them before it opens
    // this menu.
    connect(createGroup, &::QAction::triggered, this, [this] {
        GuardedCall([&] {
            if (FParentGrid && FParentGrid->QGrid_OnGroupRowCreateObjectGroup)
                FParentGrid->QGrid_OnGroupRowCreateObjectGroup(nullptr, QuarvoTable(), FGridGroupRowIndex,
                                                               FGridGroupRowCaption);
        });
    });

    FSortFilterProxy = new TQuarvoCxSortFilterProxy;
    // The proxy asks for a row's fate through this callback and does not hear of changed criteria
    // by itself. FilterChanged has to call RefreshFilter for that.
    FSortFilterProxy->RowFilter = [this](int SourceRow) { return RowPassesFilter(SourceRow); };
    FDetailProxy = new TQuarvoCxDetailProxy;
    FDetailProxy->setSourceModel(FSortFilterProxy);
    // When the proxy drops its details on its own, the list of detail views must not keep entries
    // for rows that are gone.
    connect(FDetailProxy, &TQuarvoCxDetailProxy::DetailsCollapsed, this, [this] { FDetailViews.clear(); });
    FMainView->setModel(FDetailProxy);
    FFixedView->setModel(FDetailProxy);
    // Comes after both setModel calls, because setModel gives a view a new selection model and a
    // shared one must belong to the same model. Sharing it makes selection and focus run across
    // both bands.
    FFixedView->setSelectionModel(FMainView->selectionModel());
    // A moved column moves its bar in the row chart.
    for (QTableView* view : {static_cast<QTableView*>(FFixedView), static_cast<QTableView*>(FMainView)})
        connect(view->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
            GuardedCall([&] {
                if (TQuarvoCxChartView* chart = FParentGrid ? FParentGrid->RowChartView() : nullptr)
                    chart->BuildGraph();
            });
        });
    // Sorting, filtering and grouping rebuild the rows: the focused record and column stay focused (the charts
    // follow them), and no focus change is reported for it.
    connect(FDetailProxy, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Taken while the old rows still exist, since the reset clears the current index. The
        // record index is kept and not the row, because the same record may stand in another row
        // afterwards.
        const QModelIndex current = FMainView->currentIndex();
        FKeptFocus = {FQuarvoCxDataSource, FocusedQuarvoRecordIndex(), current.isValid() ? current.column() : -1};
    });
    connect(FDetailProxy, &QAbstractItemModel::modelReset, this, [this] {
        // Emptied while it is read, so a focus is restored once and not again after a later reset.
        const TKeptFocus kept = std::exchange(FKeptFocus, {});
        // Nothing is restored when there was no focus, when another data source was bound in
        // between, or while the proxy does not show this data source. The index would then belong
        // to other records.
        if (!kept.Source || kept.Source != FQuarvoCxDataSource || kept.RecordIndex < 0 || kept.Column < 0 ||
            FSortFilterProxy->sourceModel() != FQuarvoCxDataSource)
            return;
        // A record that the filter no longer lets through has no row here, and the view stays
        // without a focus.
        const QModelIndex filtered = FSortFilterProxy->mapFromSource(FQuarvoCxDataSource->index(kept.RecordIndex, 0));
        if (!filtered.isValid() || kept.Column >= ColumnCount()) return;
        const QModelIndex index = FDetailProxy->index(ViewRowOfFilteredRow(filtered.row()), kept.Column);
        if (!index.isValid()) return;
        const QSignalBlocker block(FMainView->selectionModel());
        FMainView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    });
    // Needs both item views, so it stands after they are made.
    ApplyEditOptions();
}

// A detail view has no grid level but does have a pattern view, so the pattern is looked at first;
// a view with neither counts as top level.
bool TQuarvoCxTableView::IsTopLevel() const {
    return !FPatternView && (!FGridLevel || FGridLevel->IsTopLevel());
}

QTableView* TQuarvoCxTableView::MainView() const {
    return FMainView;
}

QTableView* TQuarvoCxTableView::FixedView() const {
    return FFixedView;
}

// The view takes ownership, and a configuration given before is freed.
void TQuarvoCxTableView::SetViewConfiguration(std::unique_ptr<TQ_Quarvo> Value) {
    FViewConfiguration = std::move(Value);
}

// ---------------------------------------------------------------------------------------------------------------
// Binding

void TQuarvoCxTableView::Initialize(TQClass_Table* ATable, bool AMustPrepareValidationOptions) {
    // The key indices of -1 mean that the table is shown on its own and not as the detail of a
    // master record.
    Initialize(ATable, -1, -1, AMustPrepareValidationOptions);
}

void TQuarvoCxTableView::Initialize(TQClass_Table* ATable, int AMasterKeyIndex, int ADetailKeyIndex,
                                    bool MustPrepareValidationOptions) {
    // A view can be bound again: the former table's edit is cancelled and its user view saved
    // before its data source goes. On a first call there is nothing to release.
    ReleaseView();
    FQuarvoCxDataSource = new TQuarvoCxDataSource(ATable, AMasterKeyIndex, ADetailKeyIndex);
    // The caption and the font are read from the columns whenever a header is painted. A changed
    // caption therefore needs no copy in the model, just the headerDataChanged signal. Other roles
    // get an empty variant.
    FQuarvoCxDataSource->OnHeaderData = [this](int Section, int Role) -> QVariant {
        if (Role == Qt::DisplayRole) return ColumnCaption(Section);
        if (Role == Qt::FontRole && ColumnHeaderItalic(Section)) {
            QFont font = FMainView->horizontalHeader()->font();
            font.setItalic(true);
            return font;
        }
        return QVariant();
    };
    // The models are connected before BuildColumns, as hiding a column or setting its width works
    // on header sections that come through the proxies.
    FSortFilterProxy->SetDataSource(FQuarvoCxDataSource);
    if (ATable) {
        // BuildColumns below reads both the field list and the number of fixed columns, so this
        // call has to come first.
        ATable->EDIT_PrepareGridFields(*FFieldList, FFixedEditCols);
        if (MustPrepareValidationOptions) ATable->TableStructure()->PrepareValidationOptions();
        // The callback holds this view, so ReleaseView takes it off the table again.
        ATable->OnGetExtendedValidationInfo = [this](TQClass_Table* Table, TQClass_Record* Record,
                                                     TTQ_ValidInfo& ValidInfo) {
            if (FParentGrid && FParentGrid->QGrid_OnDictionaryRestriction)
                FParentGrid->QGrid_OnDictionaryRestriction(nullptr, Table, Record, ValidInfo.InFieldIndex,
                                                           ValidInfo.InFieldDictionaryRestriction);
        };
    }
    BuildColumns();
    // The field help comes from the grid mask registered for the table (none when it cannot be read).
    FGridMask = ATable && QuarvoInputMaskRegistration
                    ? QuarvoInputMaskRegistration->TryLoadGridMask(ATable->TableStructure()->GetStructureDescriptor())
                    : nullptr;
}

// The order matters. Cancel may still restore or remove a record, and saving the user view needs
// the columns, so both run while the table is bound; the columns, the proxy's link and the data
// source go after that. Calling it without a bound table does nothing.
void TQuarvoCxTableView::ReleaseView() {
    if (!FQuarvoCxDataSource) return;
    Cancel();
    try {
        SaveUserView();
    } catch (const std::exception&) {
        // Failures while writing the user's views leave them as they were.
    }
    // The recent filters name fields of this table.
    FFilterCriteria.ClearMRUFilters();
    // While this is set, FilterChanged does not call the column chart, which would otherwise read
    // columns that are being taken apart.
    FInBuildColumns = true;
    FreeDetailViews();
    FColumns.clear();
    // The proxy must let go of the data source before it is deleted below.
    FSortFilterProxy->SetDataSource(nullptr);
    if (TQClass_Table* table = FQuarvoCxDataSource->QuarvoTable()) table->OnGetExtendedValidationInfo = nullptr;
    delete FQuarvoCxDataSource;
    FQuarvoCxDataSource = nullptr;
    FInBuildColumns = false;
}

TQClass_Table* TQuarvoCxTableView::QuarvoTable() const {
    return FQuarvoCxDataSource ? FQuarvoCxDataSource->QuarvoTable() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Columns

void TQuarvoCxTableView::BuildColumns() {
    // The flag stays set until the columns, captions and widths are complete and is cleared before
    // the user view is loaded.
    FInBuildColumns = true;
    FColumns.clear();
    std::vector<int> fields;
    TQClass_Table* table = QuarvoTable();
    for (int i = 0; table && i < FFieldList->Count(); ++i) {
        const int fieldIndex = int(FFieldList->GetID(i));
        // A field without a definition gets no column, so a column's number may be lower than the
        // field's place in FFieldList.
        TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(fieldIndex);
        if (!field) continue;
        // Done field by field where it is missing, since Initialize may have been told not to
        // prepare the whole structure.
        if (!field->ValidateOptions()) field->PrepareValidationOptions();
        const TQClass_FieldValidate* options = field->ValidateOptions();
        auto column = std::make_unique<TColumn>();
        column->FieldIndex = fieldIndex;
        if (FUseFieldNamesForColumnNames) column->Name = field->Field_Name();
        const bool readOnly = options && options->ValidateFieldIsReadOnly();
        switch (ValidateTypeOf(field)) {
        // Both kinds of number share one editor. A range field takes no sign, no exponent and 0
        // decimals; a real field takes these from its options. The options are not checked for
        // null here, because without them the type would have been VNoV.
        case TVAL_VType::VRangeV:
        case TVAL_VType::VRealV: {
            auto properties = std::make_unique<TQuarvoCxNumericEditProperties>();
            const bool real = ValidateTypeOf(field) == TVAL_VType::VRealV;
            properties->SetSigned(real && options->ValidateFloatSigned());
            properties->SetExponent(real && options->ValidateFloatExponent());
            properties->SetDecimals(real ? options->ValidateFloatMaxDec() : 0);
            properties->SetGeneral(real && field->EditFullDecimals());
            properties->SetReadOnly(readOnly);
            column->Properties = std::move(properties);
            break;
        }
        // Edited as text with a button that carries the dictionary glyph.
        case TVAL_VType::VDictV:
        case TVAL_VType::VLinkV: {
            auto properties = std::make_unique<TQuarvoCxButtonEditProperties>();
            properties->SetReadOnly(readOnly);
            column->Properties = std::move(properties);
            column->ButtonGlyph = QStringLiteral("BTNDICT");
            break;
        }
        case TVAL_VType::VDictComboV: {
            auto properties = std::make_unique<TQuarvoCxComboBoxProperties>();
            properties->SetReadOnly(readOnly);
            // The items are a copy. UpdateDictionaryItems replaces them when the language or a
            // restriction for a record changes them.
            properties->Items().Assign(options->DictionaryLongItems());
            column->Properties = std::move(properties);
            column->ButtonGlyph = QStringLiteral("BTNDOWN");
            break;
        }
        case TVAL_VType::VMemoV: {
            auto properties = std::make_unique<TQuarvoCxBlobEditProperties>();
            properties->SetReadOnly(readOnly);
            column->Properties = std::move(properties);
            column->ButtonGlyph = QStringLiteral("BTNDOWN");
            break;
        }
        // Dates get the glyph and no properties object, and a plain time gets neither.
        case TVAL_VType::VPxDate:
        case TVAL_VType::VPxDateTime:
            column->ButtonGlyph = QStringLiteral("BTNDOWN");
            break;
        case TVAL_VType::VPxTime:
            break;
        case TVAL_VType::VUserBtn: {
            auto properties = std::make_unique<TQuarvoCxButtonEditProperties>();
            properties->SetReadOnly(readOnly);
            column->Properties = std::move(properties);
            const QString dic = field->Field_Dic();
            // The glyph's name is what follows the first "@" of the field's dictionary entry:
            // "X@BTNDOWN" gives "BTNDOWN". Without an "@" the button has no glyph.
            const int at = dic.indexOf(QLatin1Char('@'));
            column->ButtonGlyph = at < 0 ? QString() : dic.mid(at + 1);
            break;
        }
        // Also takes fields whose options are missing, which is why these are checked before the
        // letter case is read.
        default: {
            auto properties = std::make_unique<TQuarvoCxTextEditProperties>();
            properties->SetReadOnly(readOnly);
            properties->SetEditOnce(field->EditOnce);
            if (options) properties->SetCharCase(options->InputCharCase());
            column->Properties = std::move(properties);
            break;
        }
        }
        // Both lists grow together, so place c in the data source's list and place c in FColumns
        // are the same column.
        fields.push_back(fieldIndex);
        FColumns.push_back(std::move(column));
    }
    // The data source learns its fields first, as the steps below work on its columns. The
    // captions come before the widths, because a column is made wide enough for its caption.
    FQuarvoCxDataSource->SetColumnFields(fields);
    ApplyFixedBand();
    SetHeaderCaptions(HeaderShortNames(), HeaderUnits());
    SetHeaderStyles();
    InitializeColWidths();
    // Both views get the same fixed height; with different heights the rows of the two bands would
    // no longer stand side by side. The height set before counts too, so building again does not
    // lower it.
    const int rowHeight = std::max(MinimumRowHeight, FMainView->verticalHeader()->defaultSectionSize());
    for (QTableView* view : {static_cast<QTableView*>(FMainView), static_cast<QTableView*>(FFixedView)}) {
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    FInBuildColumns = false;
    try {
        // Runs last, when the columns and their default widths are complete, so that a stored view
        // finds all of them in place.
        LoadUserView();
    } catch (const std::exception&) {
        // An unreadable stored view leaves the user's views as they were.
    }
}

void TQuarvoCxTableView::ApplyFixedBand() {
    const int count = ColumnCount();
    // A limit kept from a table with more columns is lowered: 5 fixed columns with just 3 in the
    // table become 3.
    FFixedEditCols = std::min(FFixedEditCols, count);
    for (int c = 0; c < count; ++c) {
        // Both views have all the columns of the shared model, and each hides what the other
        // shows. With 2 fixed columns the main view hides 0 and 1, the fixed view 2 and up.
        FMainView->setColumnHidden(c, c < FFixedEditCols);
        FFixedView->setColumnHidden(c, c >= FFixedEditCols);
    }
    FFixedView->setVisible(FFixedEditCols > 0);
    // Follows the hiding, as the band's width depends on the columns it shows.
    FFixedView->UpdateFixedWidth();
}

int TQuarvoCxTableView::ColumnCount() const {
    return int(FColumns.size());
}

// Gives -1 for a column out of range. Many callers rely on this and check the field index instead
// of the column.
int TQuarvoCxTableView::ColumnFieldIndex(int AColumn) const {
    return AColumn >= 0 && AColumn < ColumnCount() ? FColumns[size_t(AColumn)]->FieldIndex : -1;
}

QString TQuarvoCxTableView::ColumnCaption(int AColumn) const {
    return AColumn >= 0 && AColumn < ColumnCount() ? FColumns[size_t(AColumn)]->Caption : QString();
}

// Stored apart from the caption in use, since SetHeaderCaptions works that out again on each
// change of language, units or names. An empty text gives the column its field's caption back.
void TQuarvoCxTableView::SetColumnCaption(int AColumn, const QString& ACaption) {
    if (AColumn < 0 || AColumn >= ColumnCount()) return;
    FColumns[size_t(AColumn)]->FixedCaption = ACaption;
    RefreshHeaderNames();
}

bool TQuarvoCxTableView::ColumnHeaderItalic(int AColumn) const {
    return AColumn >= 0 && AColumn < ColumnCount() && FColumns[size_t(AColumn)]->HeaderItalic;
}

TQuarvoCxEditProperties* TQuarvoCxTableView::ColumnProperties(int AColumn) const {
    return AColumn >= 0 && AColumn < ColumnCount() ? FColumns[size_t(AColumn)]->Properties.get() : nullptr;
}

QString TQuarvoCxTableView::ColumnButtonGlyph(int AColumn) const {
    return AColumn >= 0 && AColumn < ColumnCount() ? FColumns[size_t(AColumn)]->ButtonGlyph : QString();
}

QString TQuarvoCxTableView::ColumnName(int AColumn) const {
    return AColumn >= 0 && AColumn < ColumnCount() ? FColumns[size_t(AColumn)]->Name : QString();
}

// Asks the view that shows the column; the other view has a section for it as well, but hidden.
int TQuarvoCxTableView::ColumnWidth(int AColumn) const {
    if (AColumn < 0 || AColumn >= ColumnCount()) return 0;
    return AColumn < FFixedEditCols ? FFixedView->columnWidth(AColumn) : FMainView->columnWidth(AColumn);
}

// The first column whose field answers to the name, or -1. The methods that take a field name go
// through here and do nothing when there is no such column.
int TQuarvoCxTableView::ColumnByFieldName(const QString& FieldName) const {
    for (int c = 0; c < ColumnCount(); ++c) {
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(FColumns[size_t(c)]->FieldIndex);
        if (field && field->IsField(FieldName)) return c;
    }
    return -1;
}

// Gives the width in characters, from the kind of field. A result of -1 is no width but a sign for
// InitializeColWidths to give the column a share of the grid and stop there.
int TQuarvoCxTableView::ColumnCharWidth(const TQClass_FieldDef* AField) const {
    TQClass_Table* table = QuarvoTable();
    const QString name = AField->Field_Name();
    if (table && table->TableStructure()->GetDescription()->Tab_Type() == 12 &&
        (SameText(name, QStringLiteral("INVIDT")) || SameText(name, QStringLiteral("LNKINVIDT"))))
        return -1;
    const QChar letter = AField->Field_TypeC();
    int w = 0;
    if (letter == QLatin1Char('N')) {
        // A double takes 10 characters beside its decimals, so 2 decimals give 12, the same as the
        // exponent form. Other numbers take their field length.
        if (AField->FieldTypeType() == TQuarvoFieldType::quarft_Double)
            w = AField->EditExponent()
                    ? 12
                    : AField->GetNumericDisplayDecimals(TFieldUnitType::FieldAllowUserEditUnit,
                                                        GetQuarvoCurrentUnitSystem()) + 10;
        else
            w = AField->Field_Len();
        // Short number columns get one character more: a length of 4 gives 5, and 5 stays 5.
        if (w <= 4) ++w;
        return w;
    }
    const TVAL_InpFldType input = AField->DictionaryInputType();
    // These columns take their width from the field's default text width, or 60 without one; the
    // field length is not used.
    if (input == TVAL_InpFldType::TVQK_Single || input == TVAL_InpFldType::TVQK_SingleNorm ||
        input == TVAL_InpFldType::TVQK_Multi || input == TVAL_InpFldType::TVKK_NoEditC) {
        w = AField->DefaultTextColWidth();
        return w < 1 ? 60 : w;
    }
    if (letter == QLatin1Char('C') || letter == QLatin1Char('M') || letter == QLatin1Char('@')) {
        const int len = AField->Field_Len();
        // Without a default width, a length of 79 is taken as it is, while 80 and more give 60.
        // With one, the default is lowered to a shorter field length, except for memos: a default
        // of 40 and a length of 10 give 10.
        if (AField->DefaultTextColWidth() < 1) {
            w = len < 80 ? len : 60;
        } else {
            w = AField->DefaultTextColWidth();
            if (len < w && letter != QLatin1Char('M')) w = len;
        }
        if (SameText(name, QStringLiteral("WEMSG"))) w = 250;
        return w;
    }
    if (letter == QLatin1Char('D') || letter == QLatin1Char('S')) {
        // The dot as date separator takes one character less. The letter S adds 8, for 19 or 20 in
        // all.
        w = FormatSettings.DateSeparator == QLatin1Char('.') ? 11 : 12;
        if (letter == QLatin1Char('S')) w += 8;
        return w;
    }
    w = AField->Field_Len();
    // A length of 0 says nothing about the content, so 20 is taken instead of a column without
    // width.
    return w == 0 ? 20 : w;
}

void TQuarvoCxTableView::InitializeColWidths() {
    const QFontMetrics metrics(FMainView->font());
    const int scrollBar = FMainView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QWidget* client = FParentGrid ? static_cast<const QWidget*>(FParentGrid) : FMainView;
    // The room left beside a vertical scroll bar, not below 0 for a very narrow grid.
    const int usable = std::max(0, client->width() - scrollBar);
    // the client width of a grid that is not shown yet is not its own (Qt gives every new widget 100 pixels): it
    // lowers no width
    const int widest = client->isVisible() ? usable : 0;
    const QFontMetrics headerMetrics(FMainView->horizontalHeader()->font());
    for (int c = 0; c < ColumnCount(); ++c) {
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(FColumns[size_t(c)]->FieldIndex);
        if (!field) continue;
        // The width is set in the view that shows the column; setting it in the other would change
        // nothing to be seen.
        QTableView* view = c < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : FMainView;
        const int w = ColumnCharWidth(field);
        if (w < 0) {
            // Four ninths of the usable width, divided first: 900 pixels give 400. The loop ends
            // here, so the columns after this one keep the widths they have.
            view->setColumnWidth(c, (usable / 9) * 4);
            break;
        }
        // The characters are measured as a row of the digit 8 in the view's font.
        int width = metrics.horizontalAdvance(QString(w, QLatin1Char('8')));
        const QChar letter = field->Field_TypeC();
        if (letter == QLatin1Char('D') || letter == QLatin1Char('S')) width += 17;
        // The header may need more than the content: content of 80 pixels under a caption of 60
        // gives 97. A usable width of 90 in a visible grid then lowers that to 90.
        width = std::max(width, headerMetrics.horizontalAdvance(FColumns[size_t(c)]->Caption) + 37);
        if (widest > 0) width = std::min(width, widest);
        view->setColumnWidth(c, width);
    }
    // The band has no scrolling width of its own, so it is fitted again after its columns have
    // changed.
    FFixedView->UpdateFixedWidth();
}

TQClass_QuarvoCxView* TQuarvoCxTableView::CurrentView() const {
    return FQuarvoCxUserView->ViewNeeded();
}

bool TQuarvoCxTableView::HeaderShortNames() const {
    return CurrentView()->ShortNamesInHeader();
}

bool TQuarvoCxTableView::HeaderUnits() const {
    return CurrentView()->FieldUnitsInHeader();
}

void TQuarvoCxTableView::SetHeaderShortNames(bool Value) {
    // The other option is passed on as it stands, because a caption is built from both. The choice
    // goes into the current view first and afterwards into the stored ones, so that switching
    // views keeps it.
    CurrentView()->SetShortNamesInHeader(Value);
    SetHeaderCaptions(Value, HeaderUnits());
    CopyHeaderOptionsToStoredViews();
}

void TQuarvoCxTableView::SetHeaderUnits(bool Value) {
    CurrentView()->SetFieldUnitsInHeader(Value);
    SetHeaderCaptions(HeaderShortNames(), Value);
    CopyHeaderOptionsToStoredViews();
}

void TQuarvoCxTableView::RefreshHeaderNames() {
    SetHeaderCaptions(HeaderShortNames(), HeaderUnits());
}

void TQuarvoCxTableView::SetHeaderCaptions(bool ShortNames, bool Units) {
    if (!FQuarvoCxDataSource) return;
    const bool localized = FParentGrid && FParentGrid->UseLocalizeStrings;
    for (int c = 0; c < ColumnCount(); ++c) {
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(FColumns[size_t(c)]->FieldIndex);
        QString caption;
        if (field) {
            // Short names win over the localized text. A field without a localized text falls back
            // to its long name, so its header does not stay empty.
            if (ShortNames)
                caption = field->Field_Name();
            else if (localized) {
                caption = field->Field_LocalizedLong();
                if (caption.isEmpty()) caption = field->Field_Long();
            } else
                caption = field->Field_Long();
            // The last bracket is cut and the field's unit put in its place: "Depth [m]" with the
            // unit "m" stays "Depth [m]" instead of getting the unit twice. Using the last bracket
            // keeps an earlier one that belongs to the name.
            if (Units && field->IsTextMemo() && !field->Field_Unit().isEmpty()) {
                // a text column read from a file keeps the unit of its heading ("Depth [m]"), as it was written
                const int bracket = caption.lastIndexOf(QLatin1Char('['));
                if (bracket >= 0) caption = Trim(caption.left(bracket));
                caption += QStringLiteral(" [") + field->Field_Unit() + QLatin1Char(']');
            } else if (Units) {
                caption = field->CheckAddFieldUnit(caption, TFieldUnitType::FieldAllowUserEditUnit,
                                                   GetQuarvoCurrentUnitSystem(),
                                                   TBuildLocalizeStringType::BuildLocalizeDataInputString,
                                                   TResourceLanguage::gstr_automatic);
            } else {
                // Without units everything from the first bracket on is cut: "Depth [m]" becomes
                // "Depth".
                const int bracket = caption.indexOf(QLatin1Char('['));
                if (bracket >= 0) caption = Trim(caption.left(bracket));
            }
        }
        // A caption set by the owner replaces the one worked out above, including its unit.
        FColumns[size_t(c)]->Caption =
            FColumns[size_t(c)]->FixedCaption.isEmpty() ? caption : FColumns[size_t(c)]->FixedCaption;
    }
    // Sent from the data source so that it passes through both proxies to the two views. Without
    // columns the range would end at -1, so nothing is sent.
    if (ColumnCount() > 0) emit FQuarvoCxDataSource->headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
    if (TQuarvoCxChartView* chart = FParentGrid ? FParentGrid->RowChartView() : nullptr) {
        // The chart names its parameters like the headers, so it takes the option over before it
        // is drawn again.
        chart->SetParameterShortNames(ShortNames);
        chart->BuildGraph();
    }
}

void TQuarvoCxTableView::SetHeaderStyles() {
    for (int c = 0; c < ColumnCount(); ++c) {
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(FColumns[size_t(c)]->FieldIndex);
        // Italic marks a column for whose field the user has chosen a unit of its own.
        FColumns[size_t(c)]->HeaderItalic = field && !field->UserEditUnitSymbol.isEmpty();
    }
    if (ColumnCount() > 0) emit FQuarvoCxDataSource->headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
}

void TQuarvoCxTableView::SelectUserEditUnit(int AColumnIndex) {
    TQClass_FieldDef* field =
        FQuarvoCxDataSource ? FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(AColumnIndex)) : nullptr;
    if (!field) return;
    const QString unit = field->Field_Unit();
    // A field whose unit is not known cannot be switched to another one. The user is told so, with
    // the names of the field and the unit, and the dialog does not open.
    if (!field->HasValidUnit()) {
        const QString quoted = QLatin1Char('\'') + unit + QLatin1Char('\'');
        MsgDlg(Format(GetText(6007), {QLatin1Char('\'') + field->Field_LocalizedLong() + QLatin1Char('\''), quoted}) +
                   QStringLiteral("\r\n\r\n") + Format(GetText(6009), {quoted}),
               GetText(6317), TMsgDlgType::mtInformation);
        return;
    }
    // The dialog is reached through a function pointer that has to be set beforehand; without it
    // the call raises instead of silently doing nothing.
    if (!QuarvoCxGridEditUnitDialog)
        throw EQuarvoError::CreateStr(QStringLiteral("SelectUserEditUnit: the edit-unit dialog is not available"));
    // The views are refreshed when the dialog reports a change, and left alone otherwise.
    if (QuarvoCxGridEditUnitDialog(field)) UnitSystemChanged();
}

void TQuarvoCxTableView::UnitSystemChanged() {
    // The structure switches first, because the captions, the header styles and the cells below
    // ask the fields for their units.
    if (TQClass_Table* table = QuarvoTable()) table->TableStructure()->UnitSystemChanged();
    RefreshHeaderNames();
    SetHeaderStyles();
    SpellCheckChanged();
    DataChanged();
    if (FParentGrid) FParentGrid->ColumnChartFollow(this);
}

void TQuarvoCxTableView::LanguageChanged() {
    try {
        UpdateGroupByBox();
        UpdateFilterBox();
    } catch (const std::exception&) {
        // The layout refresh may fail without harm.
    }
    // The actions are taken by their place, in the order in which CreateWidgets adds them: first
    // show all, then hide all. An action put before them there has to be followed here.
    const auto actions = FGridIndicatorPopup->actions();
    if (actions.size() >= 2) {
        actions[0]->setText(GetText(6029));
        actions[1]->setText(GetText(6028));
    }
    RefreshHeaderNames();
    // The combo items are dictionary texts in the current language, so they are built again, with
    // the restriction of the focused record.
    RefreshDictionaryItems(FocusedQuarvoRecord());
    FMainView->viewport()->update();
    FFixedView->viewport()->update();
}

void TQuarvoCxTableView::SpellCheckChanged() {
    // An open editor follows the switch (editors opened later take it when they are made); the views repaint.
    const QModelIndex current = FMainView->currentIndex();
    if (current.isValid()) {
        const bool on = SpellCheckField(FocusedField());
        // The cell has an editor in one of the bands at most; indexWidget gives null for the
        // other.
        for (QTableView* band : {static_cast<QTableView*>(FMainView), static_cast<QTableView*>(FFixedView)})
            if (QWidget* editor = band->indexWidget(current)) SetEditorSpellCheck(editor, on, SpellCheckHandler());
    }
    FMainView->viewport()->update();
    FFixedView->viewport()->update();
}

// Builds the choices of a dictionary combo column again; other columns are left alone. Without
// WithRestrictionEvent the list is built in any case, and the owner's event may narrow it. With
// it, the list is built when there is a record and the event reports a restriction, and otherwise
// stays as it was.
void TQuarvoCxTableView::UpdateDictionaryItems(TQClass_Record* ARecord, int AColumn, bool WithRestrictionEvent) {
    TQClass_FieldDef* field = FQuarvoCxDataSource ? FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(AColumn)) : nullptr;
    auto* combo = dynamic_cast<TQuarvoCxComboBoxProperties*>(ColumnProperties(AColumn));
    if (ValidateTypeOf(field) != TVAL_VType::VDictComboV || !combo) return;
    TDictionaryQueryRestriction restriction;
    const auto& event = FParentGrid ? FParentGrid->QGrid_OnDictionaryRestriction : TTable_DictionaryRestriction();
    if (!WithRestrictionEvent) {
        if (event && ARecord) event(nullptr, QuarvoTable(), ARecord, ColumnFieldIndex(AColumn), restriction);
    } else if (!ARecord || !event || !event(nullptr, QuarvoTable(), ARecord, ColumnFieldIndex(AColumn), restriction)) {
        return;
    }
    const auto* dictionary = dynamic_cast<const TQClass_Dictionary*>(field->DICT_GetDictionary());
    if (!dictionary) return;
    const TDictionaryBuildListOptions options{TDictionaryBuildListOption::dicblo_AddEmptyEntry,
                                              TDictionaryBuildListOption::dicblo_DefineListLanguage};
    TStringList list;
    dictionary->GetDefaultLongs(list, options, &restriction, TResourceLanguage::gstr_automatic);
    // The combo offers the list narrowed by the input category, while the validation options get
    // the list without that category. So a text outside the category is not offered, yet it stays
    // in the field's own list.
    combo->Items().Assign(list);
    if (!restriction.InputCategory.isEmpty()) {
        restriction.InputCategory.clear();
        dictionary->GetDefaultLongs(list, options, &restriction, TResourceLanguage::gstr_automatic);
    }
    field->ValidateOptions()->SetDictionaryLongItems(list);
}

void TQuarvoCxTableView::RefreshDictionaryItems(TQClass_Record* ARecord) {
    for (int c = 0; c < ColumnCount(); ++c) UpdateDictionaryItems(ARecord, c, false);
}

void TQuarvoCxTableView::RefreshRestrictedDictionaryItems(TQClass_Record* ARecord) {
    if (!FParentGrid || !FParentGrid->QGrid_OnDictionaryRestriction) return;
    for (int c = 0; c < ColumnCount(); ++c) UpdateDictionaryItems(ARecord, c, true);
}

QString TQuarvoCxTableView::TimeStampDisplayText(double ATimeStamp) {
    // A time stamp of 0 means none and shows as an empty cell.
    if (ATimeStamp == 0) return QString();
    // An empty pattern would write the whole date and time ("c") again: the time then takes the invariant pattern.
    const QString timeFormat =
        FormatSettings.LongTimeFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : FormatSettings.LongTimeFormat;
    QString text = FormatDateTime(FormatSettings.ShortDateFormat, ATimeStamp) + QLatin1Char(' ') +
                   FormatDateTime(timeFormat, ATimeStamp);
    quint16 h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(ATimeStamp, h, m, s, ms);
    // Milliseconds appear when there are some: 10:15:30 with 250 of them ends in ":250", and a
    // full second gets no suffix.
    if (ms != 0) text += FormatDateTime(QStringLiteral(":zzz"), ATimeStamp);
    return text;
}

namespace {

// The relative-date items of the filter drop-downs and their operators; the first nine go with
// RemoveSpecialDateFilters, the past and the future always stay.
struct TDateFilterItem {
    const char* Text;
    TQuarvoCxFilterOperator Operator;
};
// The order counts: DateFilterItems leaves items out by their place. A new item that can be
// removed belongs before "Past", and the number below has to grow with it. The texts are also the
// keys for the translated ones.
constexpr TDateFilterItem DateFilterItemTable[] = {
    {"Yesterday", TQuarvoCxFilterOperator::fo_Yesterday},   {"Today", TQuarvoCxFilterOperator::fo_Today},
    {"Last 7 days", TQuarvoCxFilterOperator::fo_Last7Days}, {"Last week", TQuarvoCxFilterOperator::fo_LastWeek},
    {"Last month", TQuarvoCxFilterOperator::fo_LastMonth},  {"Last year", TQuarvoCxFilterOperator::fo_LastYear},
    {"This week", TQuarvoCxFilterOperator::fo_ThisWeek},    {"This month", TQuarvoCxFilterOperator::fo_ThisMonth},
    {"This year", TQuarvoCxFilterOperator::fo_ThisYear},    {"Past", TQuarvoCxFilterOperator::fo_InPast},
    {"Future", TQuarvoCxFilterOperator::fo_InFuture},
};
constexpr int RemovableDateFilterItems = 9;

// Items are recognised later by comparing their text, so the list and the comparisons must both
// take it from here.
QString FilterValueText(const char* AText) {
    return KitText(TKitTextArea::kta_FilterValues, QLatin1String(AText));
}

} // namespace

QStringList TQuarvoCxTableView::DateFilterItems(int AColumn) const {
    const TQClass_FieldDef* field =
        FQuarvoCxDataSource ? FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(AColumn)) : nullptr;
    const TVAL_VType type = ValidateTypeOf(field);
    // Relative dates make sense for dates alone; other columns, plain times included, get none.
    if (type != TVAL_VType::VPxDate && type != TVAL_VType::VPxDateTime) return {};
    QStringList items;
    // With the special items removed the list starts at place 9 and holds "Past" and "Future";
    // otherwise it holds all 11.
    for (int i = FRemoveSpecialDateFilters ? RemovableDateFilterItems : 0; i < int(std::size(DateFilterItemTable)); ++i)
        items << KitText(TKitTextArea::kta_DateRanges, QLatin1String(DateFilterItemTable[i].Text));
    return items;
}

// The order is fixed: four general items, then the date items, then the values.
// ShowColumnCustomFilter counts on it when it cuts the items that are no values.
QStringList TQuarvoCxTableView::ColumnFilterItems(int AColumn) const {
    const int field = ColumnFieldIndex(AColumn);
    if (field < 0) return {};
    QStringList items{FilterValueText("(All)"), FilterValueText("(Custom...)"), FilterValueText("(Blanks)"),
                      FilterValueText("(NonBlanks)")};
    items << DateFilterItems(AColumn);
    // Sorted and without repeats: a text that 50 records show is listed once.
    TStringList values;
    values.SetSorted(true);
    values.SetDuplicates(TDuplicates::dupIgnore);
    // The values of the records that the filter lets through.
    for (int row = 0; row < FQuarvoCxDataSource->GetRecordCount(); ++row) {
        // The filter in force counts, this column's own condition included, so the list offers the
        // values still visible.
        if (!RowPassesFilter(row)) continue;
        const QString text = FQuarvoCxDataSource->data(FQuarvoCxDataSource->index(row, AColumn), Qt::DisplayRole).toString();
        // Empty texts are not listed; "(Blanks)" selects those records.
        if (!text.isEmpty()) values.Add(text);
    }
    for (int i = 0; i < values.Count(); ++i) items << values.Strings(i);
    return items;
}

bool TQuarvoCxTableView::ColumnHasFilter(int AColumn) const {
    const int field = ColumnFieldIndex(AColumn);
    return field >= 0 && FFilterCriteria.Active() && FFilterCriteria.HasFieldConditions(field);
}

void TQuarvoCxTableView::PopupColumnFilter(int AColumn, const QPoint& AGlobalPos) {
    if (ColumnFieldIndex(AColumn) < 0) return;
    // Made on first use and then filled again for each popup, as the values depend on the column
    // and the filter.
    if (!FColumnFilterPopup) FColumnFilterPopup = new QMenu(FContainer);
    FColumnFilterPopup->clear();
    for (const QString& item : ColumnFilterItems(AColumn)) {
        ::QAction* action = FColumnFilterPopup->addAction(item);
        // The popup returns at once and the action runs later, so the column and the text are
        // captured by value.
        connect(action, &::QAction::triggered, this,
                [this, AColumn, item] { GuardedCall([&] { ApplyColumnFilterItem(AColumn, item); }); });
    }
    FColumnFilterPopup->popup(AGlobalPos);
}

void TQuarvoCxTableView::ApplyColumnFilterItem(int AColumn, const QString& AItem) {
    const int field = ColumnFieldIndex(AColumn);
    if (field < 0) return;
    if (AItem == FilterValueText("(Custom...)")) {
        ShowColumnCustomFilter(AColumn);
        return;
    }
    // Starts as "equals this text"; the cases below change the operator or fill in the value. The
    // item's text is kept as the display text for the caption of the filter.
    TQuarvoCxFilterCondition condition{field, TQuarvoCxFilterOperator::fo_Equal, QVariant(), AItem};
    // "(All)" counts as found from the start, which skips the search for a value. It then clears
    // the column's condition.
    bool found = AItem == FilterValueText("(All)");
    if (AItem == FilterValueText("(Blanks)")) {
        condition.Operator = TQuarvoCxFilterOperator::fo_Blanks;
        found = true;
    } else if (AItem == FilterValueText("(NonBlanks)")) {
        condition.Operator = TQuarvoCxFilterOperator::fo_NonBlanks;
        found = true;
    }
    // A text column may hold a value such as "Today", so the date items are accepted just for
    // columns that offer them. The general items are checked first and win over both.
    for (const TDateFilterItem& item : DateFilterItemTable)
        if (!found && AItem == KitText(TKitTextArea::kta_DateRanges, QLatin1String(item.Text)) &&
            DateFilterItems(AColumn).contains(AItem)) {
            condition.Operator = item.Operator;
            found = true;
        }
    // A value: the typed value of the first record that shows that text.
    for (int row = 0; !found && row < FQuarvoCxDataSource->GetRecordCount(); ++row) {
        const QModelIndex index = FQuarvoCxDataSource->index(row, AColumn);
        if (FQuarvoCxDataSource->data(index, Qt::DisplayRole).toString() != AItem) continue;
        // The typed value is compared later, not its text, so numbers and dates are filtered as
        // such.
        condition.Value = FQuarvoCxDataSource->data(index, Qt::EditRole);
        found = true;
    }
    // The menu may be older than the data. If no record shows the text any more, the filter stays
    // as it was.
    if (!found) return;
    if (AItem == FilterValueText("(All)"))
        SetColumnFilterCondition(AColumn, {});
    else
        SetColumnFilterCondition(AColumn, {condition});
}

void TQuarvoCxTableView::SetColumnFilterCondition(int AColumn, const std::vector<TQuarvoCxFilterCondition>& AConditions,
                                                  TQuarvoCxFilterBoolOperator ABoolOperator) {
    const int field = ColumnFieldIndex(AColumn);
    if (field < 0) return;
    // Replaces the conditions of this field and leaves those of other fields; an empty list takes
    // them away.
    FFilterCriteria.SetFieldCondition(field, AConditions, ABoolOperator);
    // A filter is remembered among the recent ones while it is active, so clearing the last
    // condition adds no entry.
    if (FFilterCriteria.Active()) FFilterCriteria.AddMRUFilter(ActiveFilterCaption(), FFilterCriteria.SaveToHex());
    FilterChanged();
}

// Turns a typed text into the value to compare with, or gives false when it does not fit the
// column. A text that a record shows is taken from that record; any other is read according to the
// field's type.
bool TQuarvoCxTableView::ColumnFilterValue(int AColumn, const QString& AText, QVariant& AValue) const {
    const int field = ColumnFieldIndex(AColumn);
    if (field < 0 || AText.isEmpty()) return false;
    // A text the column shows: the value behind it (a dictionary column shows long texts of its codes).
    for (int row = 0; row < FQuarvoCxDataSource->GetRecordCount(); ++row) {
        const QModelIndex index = FQuarvoCxDataSource->index(row, AColumn);
        if (FQuarvoCxDataSource->data(index, Qt::DisplayRole).toString() != AText) continue;
        AValue = FQuarvoCxDataSource->data(index, Qt::EditRole);
        return true;
    }
    const QString text = Trim(AText);
    const TVAL_VType type = ValidateTypeOf(FQuarvoCxDataSource->FieldDefOf(field));
    switch (type) {
    case TVAL_VType::VRangeV: {
        int value = 0;
        // Accepts whole numbers alone, so a fraction typed for a range field is refused.
        if (!TryStrToInt(text, value)) return false;
        AValue = value;
        return true;
    }
    case TVAL_VType::VRealV: {
        double value = 0;
        // Infinity and not-a-number are refused, as a comparison with them filters nothing useful.
        if (!TryStrToFloat(text, value) || !std::isfinite(value)) return false;
        AValue = value;
        return true;
    }
    case TVAL_VType::VPxDate:
    case TVAL_VType::VPxDateTime:
    case TVAL_VType::VPxTime: {
        TDateTime value = 0;
        // A text must fit the exact kind of the column, a date, a date with time or a time, and is
        // then stored as a date variant.
        const bool ok = type == TVAL_VType::VPxDate       ? TryStrToDate(text, value)
                        : type == TVAL_VType::VPxDateTime ? TryStrToDateTime(text, value)
                                                          : TryStrToTime(text, value);
        if (!ok) return false;
        AValue = VarFromDate(value);
        return true;
    }
    default:
        // Other columns take the text as it was typed, with its blanks, while the typed kinds
        // above read the trimmed one.
        AValue = AText;
        return true;
    }
}

bool TQuarvoCxTableView::ShowColumnCustomFilter(int AColumn) {
    const int field = ColumnFieldIndex(AColumn);
    if (field < 0) return false;
    TQuarvoCxCustomFilterDialog dialog(FContainer ? FContainer->window() : nullptr);
    // The items that are no values stand at the front: 4 for most columns, and 15 for a date
    // column with all its relative dates. They are cut off below.
    QStringList values = ColumnFilterItems(AColumn);
    // The special items of the drop-down are no values.
    values.erase(values.begin(), values.begin() + 4 + DateFilterItems(AColumn).size());
    dialog.Setup(ColumnCaption(AColumn), values,
                 [this, AColumn](const QString& AText, QVariant& AValue) {
                     return ColumnFilterValue(AColumn, AText, AValue);
                 });
    std::vector<TQuarvoCxFilterCondition> conditions;
    TQuarvoCxFilterBoolOperator boolOperator = TQuarvoCxFilterBoolOperator::fbo_And;
    // Preset only with a condition the dialog can show whole: its operators are all offered.
    const auto& offered = TQuarvoCxCustomFilterDialog::Operators();
    // A relative date chosen in the drop-down may have no counterpart in the dialog. The dialog
    // then opens empty instead of showing half of the condition.
    if (FFilterCriteria.Active() && FFilterCriteria.GetFieldCondition(field, conditions, boolOperator) &&
        std::all_of(conditions.begin(), conditions.end(), [&offered](const TQuarvoCxFilterCondition& c) {
            return std::find(offered.begin(), offered.end(), c.Operator) != offered.end();
        }))
        dialog.SetCondition(conditions, boolOperator);
    // Leaving the dialog in any other way keeps the present filter.
    if (ExecModal(dialog) != mrOk) return false;
    SetColumnFilterCondition(AColumn, dialog.Conditions(), dialog.BoolOperator());
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Edit mode, state and records

void TQuarvoCxTableView::ApplyEditOptions() {
    // In edit mode every trigger opens an editor except a mere move of the focus, so walking
    // through the cells does not start an edit in each. Outside edit mode none does.
    const QAbstractItemView::EditTriggers triggers =
        FDataEditMode ? QAbstractItemView::EditTriggers(QAbstractItemView::AllEditTriggers) &
                            ~QAbstractItemView::EditTriggers(QAbstractItemView::CurrentChanged)
                      : QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers);
    FMainView->setEditTriggers(triggers);
    FFixedView->setEditTriggers(triggers);
}

void TQuarvoCxTableView::SetDataEditMode(bool Value) {
    FDataEditMode = Value;
    ApplyEditOptions();
    QString text = QStringLiteral("<") + GetText(4717) + QStringLiteral(">");
    if (Value) text += QStringLiteral("\r\n") + GetText(5162);
    // A static call, so the text is not tied to this view. In edit mode a second line is added to
    // it.
    TQuarvoCxGrid::SetEmptyViewText(text);
    // Open details follow their master, so a nested row cannot stay editable after the switch.
    for (const auto& [index, view] : FDetailViews)
        if (view) view->SetDataEditMode(Value);
}

// The first change starts the edit and remembers its record. A record being inserted keeps its
// inserting state, because Cancel has to remove it and not restore it.
void TQuarvoCxTableView::MarkModified() {
    if (FEditState == TQuarvoCxEditState::cxes_Browse) {
        FEditState = TQuarvoCxEditState::cxes_Editing;
        FEditRecord = FocusedQuarvoRecord();
    }
    FEditModified = true;
}

// Takes the copy that Cancel goes back to. It works in the browse state alone, so it has to run
// before MarkModified; later calls in the same edit are ignored, as they would store values that
// are already changed.
void TQuarvoCxTableView::KeepValuesForCancel(TQClass_Record* ARecord) {
    if (FEditState != TQuarvoCxEditState::cxes_Browse || !ARecord) return;
    // The copy is made once and used again for later edits. FCancelRecord tells whose values it
    // holds.
    if (!FCancelValues) FCancelValues = std::make_unique<TMEMClass_RecordValues>();
    FCancelValues->AssignClass(*ARecord->MEMValues());
    FCancelState = quint8(ARecord->RecordState());
    FCancelRecord = ARecord;
}

void TQuarvoCxTableView::RestoreValuesBeforeEdit(TQClass_Record* ARecord) {
    // The fields whose values the edit changed; the object behind a general-data record hears of them.
    const auto changed = CreateRoot<TQClass_IDList>();
    // Runs over the present values and over the kept ones, because a value added by the edit is
    // just in the first and a removed one just in the second. A value missing in the copy counts
    // as empty. Both passes must come before the values are put back.
    const auto noteChanges = [&](const TMEMClass_RecordValues& AValues) {
        for (const TMEMClass_RecordValue* value : AValues) {
            const TMEMClass_RecordValue* before = FCancelValues->GetRecordValue(value->FieldIndex);
            if (ARecord->GetValue(value->FieldIndex) != (before ? before->Value : QString()))
                changed->AddNotExistingID(value->FieldIndex);
        }
    };
    noteChanges(*ARecord->MEMValues());
    noteChanges(*FCancelValues);
    ARecord->MEMValues()->AssignClass(*FCancelValues);
    ARecord->SetRecordState(TRecordState(FCancelState));
    TQClass_Table* table = QuarvoTable();
    // The object is told after the record has its old values again, so it reads the restored ones,
    // and just when something differed.
    if (table && table->TableStructure()->GetDescription()->Tab_Type() == 1 && changed->Count() > 0)
        if (IQuarvoObject* object = RecordObject(ARecord)) object->UpdateRecordFromGrid(ARecord, table, changed.get());
    DataChanged();
}

void TQuarvoCxTableView::Post() {
    // BeforePost runs while the edit is still open. If it raises, the state stays as it is and the
    // user can correct the record or cancel.
    if (FEditState != TQuarvoCxEditState::cxes_Browse) BeforePost(FEditRecord ? FEditRecord : FocusedQuarvoRecord());
    FEditState = TQuarvoCxEditState::cxes_Browse;
    FEditModified = false;
    FEditRecord = nullptr;
    // The kept values no longer apply once the edit is posted, so a later Cancel cannot put them
    // back.
    FCancelRecord = nullptr;
}

void TQuarvoCxTableView::Cancel() {
    // With nothing edited nor typed there is nothing to cancel: the owner hears of no cancel.
    const bool pending = FEditState != TQuarvoCxEditState::cxes_Browse || EditorTextChanged();
    // The editors are closed without writing their text back. Whether something was typed is read
    // before, since it cannot be asked of a closed editor.
    FMainView->CloseEditorWithoutCommit();
    FFixedView->CloseEditorWithoutCommit();
    if (!pending) return;
    // These facts are read before the edit state is cleared below; afterwards they could not be
    // told any more.
    const bool discardNew = FEditState == TQuarvoCxEditState::cxes_Inserting && FEditRecord && FQuarvoCxDataSource;
    TQClass_Record* record = FEditRecord;
    // An edited record takes back what it held before the edit: its values, their extensions and its state.
    const bool restore = FEditState == TQuarvoCxEditState::cxes_Editing && record && record == FCancelRecord;
    // Restoring needs the kept values themselves and not this mark, so it can be cleared here
    // already.
    FCancelRecord = nullptr;
    // The edit ends first: the focus move that removing the new record causes must not post it.
    FEditState = TQuarvoCxEditState::cxes_Browse;
    FEditModified = false;
    FEditRecord = nullptr;
    // An edit is either restored or, for a new record, removed; the states exclude each other.
    if (restore) RestoreValuesBeforeEdit(record);
    if (discardNew) FQuarvoCxDataSource->DeleteRecord(record);
    // The discarded new record counts as deleted to the grid's owner.
    if (discardNew && FParentGrid && FParentGrid->QGrid_OnAfterDeleteRecord)
        FParentGrid->QGrid_OnAfterDeleteRecord(nullptr, QuarvoTable());
    if (FParentGrid && FParentGrid->QGrid_OnRecordCancel) {
        TQClass_Record* focused = FocusedQuarvoRecord();
        // The record's values have changed back, so whether it is read-only is to be worked out
        // again when it is next asked for.
        if (focused) focused->RecordReadOnlyType = TRecordReadOnlyType::rroyt_NotCalculated;
        FParentGrid->QGrid_OnRecordCancel(this, focused);
    }
    // A discarded new record leaves the charts as they are.
    if (!discardNew && FParentGrid) {
        FParentGrid->ColumnChartFollow(this);
        if (TQuarvoCxChartView* chart = FParentGrid->RowChartView()) chart->BuildGraph();
    }
}

TQClass_Record* TQuarvoCxTableView::BeginInserting(TQClass_Record* ARecord) {
    // The focus moves first, to the first cell of the new record (or to its focused column when the grid keeps
    // it): leaving the row before posts what was edited there. The move to the first column is no field change to
    // check.
    const QModelIndex source = FQuarvoCxDataSource->index(FQuarvoCxDataSource->RecordIndexOf(ARecord), 0);
    const std::vector<int> columns = VisibleColumnsInOrder();
    const bool firstCell = !FParentGrid || FParentGrid->QGrid_FocusFirstCellOnInsert;
    // Without a visible column, first is -1 and FocusFilteredRow keeps the present column.
    const int first = columns.empty() ? -1 : firstCell ? columns.front() : FMainView->currentIndex().column();
    // Set just for the focus move below and only if that changes the column. Left on, it would
    // swallow the next real change of field.
    FSkipFocusedItemChangedOnNewRecord = first >= 0 && FMainView->currentIndex().column() != first;
    // If the filter hides the new record it has no filtered row, and the focus stays where it is.
    FocusFilteredRow(FSortFilterProxy->mapFromSource(source).row(), first);
    FSkipFocusedItemChangedOnNewRecord = false;
    FSkipSenselessRowChangeAfterAppend = false;
    // The state changes after the move of the focus. Set earlier, leaving the old row would post
    // the new record before anything was entered.
    FEditState = TQuarvoCxEditState::cxes_Inserting;
    FEditRecord = ARecord;
    return ARecord;
}

TQClass_Record* TQuarvoCxTableView::AppendRecord() {
    return AddRecord(nullptr, false);
}

// Without a focused record there is none to insert before, and the new one is appended.
TQClass_Record* TQuarvoCxTableView::InsertRecord() {
    return AddRecord(FocusedQuarvoRecord(), true);
}

TQClass_Record* TQuarvoCxTableView::AddRecord(TQClass_Record* ABefore, bool AInserting) {
    if (!FQuarvoCxDataSource) return nullptr;
    // An edit still open is finished first, since the state keeps track of one record at a time.
    Post();
    // Set before BeforeInsert, so that it can tell an insert from an append.
    FInsertingRecord = AInserting;
    if (!BeforeInsert()) return nullptr;
    TQClass_Record* record = ABefore ? FQuarvoCxDataSource->InsertRecord(ABefore) : FQuarvoCxDataSource->AppendRecord();
    if (!record) {
        // No row was added, so the row change this flag is meant for will not come; it must not
        // stay set for a later one. The same holds after a failed event below.
        FSkipSenselessRowChangeAfterAppend = false;
        return nullptr;
    }
    // A new record that the owner's events could not prepare is taken out again: none stays half made.
    try {
        NewRecordAdded(record);
    } catch (...) {
        FSkipSenselessRowChangeAfterAppend = false;
        FQuarvoCxDataSource->DeleteRecord(record);
        throw;
    }
    // The inserting state starts here, after the owner's events have accepted the record.
    return BeginInserting(record);
}

bool TQuarvoCxTableView::ConfirmDelete(int ACount) const {
    const QString message = Format(GetText(4746), {ACount}) + QStringLiteral("\r\n\r\n") + GetText(4747);
    // "No" is the preset button, and any answer other than "Yes" counts as a refusal.
    return MsgDlgButtons(message, GetText(4748), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtWarning) == mrYes;
}

bool TQuarvoCxTableView::DeleteSelectedRecords() {
    TQClass_Table* table = QuarvoTable();
    std::vector<TQClass_Record*> selected;
    // Selected group rows stand for all their records, so the number in the question may be higher
    // than that of the selected rows.
    if (!table || GetSelectedRecords(selected) == 0) return false;
    if (!ConfirmDelete(int(selected.size()))) {
        // Answered No, a selection of several rows is dropped.
        if (selected.size() > 1) FMainView->clearSelection();
        return false;
    }
    // An open edit is posted and the details are closed before anything is deleted, so that
    // neither holds on to a record that goes.
    Post();
    FreeDetailViews();
    bool deleted = false;
    for (TQClass_Record* record : selected) {
        // A refusal ends the loop: records deleted before it stay deleted, and the result is still
        // true for them.
        if (!AllowDeleteRecord(record)) {
            FMainView->clearSelection();
            break;
        }
        // The index is asked for at each step, since a deletion moves the records behind it up by
        // one.
        table->DeleteRecord(record->RecordIndex());
        // The rows are read again after the last one (DataChanged); a repaint before must not meet the freed record.
        if (FQuarvoCxDataSource) FQuarvoCxDataSource->ForgetRowRecord();
        deleted = true;
        if (FParentGrid && FParentGrid->QGrid_OnAfterDeleteRecord) FParentGrid->QGrid_OnAfterDeleteRecord(nullptr, table);
    }
    return deleted;
}

int TQuarvoCxTableView::FilteredRowCount() const {
    return FSortFilterProxy->rowCount();
}

// Gives -1 for a view row that stands for no record, such as an opened detail or a group row.
// Callers use this to tell them from data rows.
int TQuarvoCxTableView::FilteredRowOfViewRow(int AViewRow) const {
    const QModelIndex source = FDetailProxy->mapToSource(FDetailProxy->index(AViewRow, 0));
    return source.isValid() ? source.row() : -1;
}

// The way back: later view rows move down as details and group rows are added, so this must be
// asked again after such a change.
int TQuarvoCxTableView::ViewRowOfFilteredRow(int AFilteredRow) const {
    return FDetailProxy->mapFromSource(FSortFilterProxy->index(AFilteredRow, 0)).row();
}

// Takes a row as filtered and sorted, not a view row. A row out of range is ignored; a negative
// column keeps the focused one, or 0 without a focus, and a column beyond the last becomes 0.
void TQuarvoCxTableView::FocusFilteredRow(int AFilteredRow, int AColumn) {
    if (AFilteredRow < 0 || AFilteredRow >= FilteredRowCount()) return;
    int column = AColumn;
    if (column < 0) column = std::max(0, FMainView->currentIndex().column());
    if (column >= ColumnCount()) column = 0;
    const QModelIndex index = FDetailProxy->index(ViewRowOfFilteredRow(AFilteredRow), column);
    // Selects the whole row and drops the former selection, which the fixed band follows through
    // the shared selection model.
    FMainView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    FMainView->scrollTo(index);
}

bool TQuarvoCxTableView::GotoRow(int AFilteredRow) {
    if (AFilteredRow < 0 || AFilteredRow >= FilteredRowCount()) return false;
    FocusFilteredRow(AFilteredRow, -1);
    return true;
}

int TQuarvoCxTableView::FocusedRow() const {
    const QModelIndex current = FMainView->currentIndex();
    return current.isValid() ? FilteredRowOfViewRow(current.row()) : -1;
}

// Goes back through all stages, from view row to filtered row to record index. Null for detail and
// group rows.
TQClass_Record* TQuarvoCxTableView::RecordOfViewRow(int AViewRow) const {
    const int row = FilteredRowOfViewRow(AViewRow);
    if (row < 0 || !FQuarvoCxDataSource) return nullptr;
    return FQuarvoCxDataSource->GetRecordHandle(FSortFilterProxy->mapToSource(FSortFilterProxy->index(row, 0)).row());
}

// Column 0 is used throughout, since just the row is wanted. The index is invalid when nothing or
// no data row has the focus.
QModelIndex TQuarvoCxTableView::FocusedSourceIndex() const {
    const int row = FocusedRow();
    if (row < 0) return QModelIndex();
    return FSortFilterProxy->mapToSource(FSortFilterProxy->index(row, 0));
}

int TQuarvoCxTableView::FocusedQuarvoRecordIndex() const {
    const QModelIndex source = FocusedSourceIndex();
    return source.isValid() ? source.row() : -1;
}

void TQuarvoCxTableView::SetFocusedQuarvoRecordIndex(int Value) {
    // Setting the same record again does nothing, so no focus change is caused and the selection
    // stays.
    if (!FQuarvoCxDataSource || Value == FocusedQuarvoRecordIndex()) return;
    const QModelIndex proxy = FSortFilterProxy->mapFromSource(FQuarvoCxDataSource->index(Value, 0));
    // A record the filter hides cannot take the focus, and the present one stays.
    if (!proxy.isValid()) return;
    FMainView->clearSelection();
    FocusFilteredRow(proxy.row(), -1);
}

TQClass_Record* TQuarvoCxTableView::FocusedQuarvoRecord() const {
    return FQuarvoCxDataSource ? FQuarvoCxDataSource->GetRecordHandle(FocusedQuarvoRecordIndex()) : nullptr;
}

QString TQuarvoCxTableView::MasterRecordKey() const {
    return FQuarvoCxDataSource ? FQuarvoCxDataSource->GetMasterKey() : QString();
}

int TQuarvoCxTableView::FocusedFieldIndex() const {
    const QModelIndex current = FMainView->currentIndex();
    return current.isValid() ? ColumnFieldIndex(current.column()) : -1;
}

void TQuarvoCxTableView::SetFocusedFieldIndex(int Value) {
    if (Value == -1 || !FQuarvoCxDataSource) return;
    const int column = FQuarvoCxDataSource->ColumnOfField(Value);
    if (column < 0) return;
    QTableView* view = column < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : FMainView;
    // A hidden column is shown, as the focus would otherwise sit where nobody can see it.
    view->setColumnHidden(column, false);
    const int row = std::max(0, FMainView->currentIndex().row());
    // The move sends no signals, so nothing reacts as if the user had left a cell; that is why the
    // views are repainted and the chart is called by hand. The selection is left as it is.
    const QSignalBlocker block(FMainView->selectionModel());
    FMainView->selectionModel()->setCurrentIndex(FDetailProxy->index(row, column), QItemSelectionModel::NoUpdate);
    FMainView->viewport()->update();
    FFixedView->viewport()->update();
    // The focus change is not reported through the selection model: the column chart follows here.
    if (FParentGrid) FParentGrid->ColumnChartFollow(this);
}

TQClass_FieldDef* TQuarvoCxTableView::FocusedField() const {
    return FQuarvoCxDataSource ? FQuarvoCxDataSource->FieldDefOf(FocusedFieldIndex()) : nullptr;
}

bool TQuarvoCxTableView::MultiSelect() const {
    return FMainView->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TQuarvoCxTableView::SetMultiSelect(bool Value) {
    // Set in both views, as each handles its own clicks although the selection is shared.
    const auto mode = Value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    FMainView->setSelectionMode(mode);
    FFixedView->setSelectionMode(mode);
}

// Adds the records to those already in the list, without repeating any, and gives the size of the
// whole list. They come in the order of the view rows and not in that in which they were selected.
int TQuarvoCxTableView::GetSelectedRecords(std::vector<TQClass_Record*>& Selected) const {
    if (!FQuarvoCxDataSource) return int(Selected.size());
    std::vector<int> rows;
    // The selection lists cells, so a selected row comes up once for each of its columns; sorting
    // and unique leave one entry per row.
    for (const QModelIndex& index : FMainView->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QSet<const TQClass_Record*> listed(Selected.begin(), Selected.end());
    const auto add = [&](TQClass_Record* ARecord) {
        if (ARecord && !listed.contains(ARecord)) {
            listed.insert(ARecord);
            Selected.push_back(ARecord);
        }
    };
    for (const int row : rows) {
        // A selected group row stands for all its records. If some of them are selected by
        // themselves as well, add drops the repeats.
        if (const int group = FDetailProxy->GroupOfRow(row); group >= 0) {
            std::vector<TQClass_Record*> records;
            GetGroupRecords(group, records);
            for (TQClass_Record* record : records) add(record);
        } else {
            add(RecordOfViewRow(row));
        }
    }
    return int(Selected.size());
}

int TQuarvoCxTableView::GetGroupRecords(int AGroupIndex, std::vector<TQClass_Record*>& AGroupRecords) const {
    // A group is a run of filtered rows from its first to its last, both included. A negative
    // first row means that there is no such group.
    const int first = FDetailProxy->GroupFirstRow(AGroupIndex);
    if (!FQuarvoCxDataSource || first < 0) return int(AGroupRecords.size());
    for (int row = first; row <= FDetailProxy->GroupLastRow(AGroupIndex); ++row)
        if (TQClass_Record* record = FQuarvoCxDataSource->GetRecordHandle(
                FSortFilterProxy->mapToSource(FSortFilterProxy->index(row, 0)).row()))
            AGroupRecords.push_back(record);
    return int(AGroupRecords.size());
}

int TQuarvoCxTableView::SetSelectedRecordsFlag() {
    TQClass_Table* table = QuarvoTable();
    if (!table) return 0;
    // Marks from an earlier call are cleared first, so afterwards just the present selection is
    // marked.
    table->TableData()->UnSelectAll();
    std::vector<TQClass_Record*> selected;
    GetSelectedRecords(selected);
    for (TQClass_Record* record : selected) record->RecordSelected = true;
    return int(selected.size());
}

// The order is that of the sorted rows. Records in collapsed groups are included, since the rows
// are read before the stage that hides them. Like GetSelectedRecords, it adds to the list and
// returns its full size.
int TQuarvoCxTableView::GetFilteredRecords(std::vector<TQClass_Record*>& Filtered) const {
    if (!FQuarvoCxDataSource) return int(Filtered.size());
    for (int row = 0; row < FilteredRowCount(); ++row)
        if (TQClass_Record* record = FQuarvoCxDataSource->GetRecordHandle(
                FSortFilterProxy->mapToSource(FSortFilterProxy->index(row, 0)).row()))
            Filtered.push_back(record);
    return int(Filtered.size());
}

TQClass_Record* TQuarvoCxTableView::GetPreviousQuarvoRecord(TQClass_Record* QuarvoRecord) const {
    if (!FQuarvoCxDataSource) return nullptr;
    // Goes by the order of the records in the data source, so with a sort in force this need not
    // be the row above. The first record has none before it.
    const int index = FQuarvoCxDataSource->RecordIndexOf(QuarvoRecord) - 1;
    return index < 0 ? nullptr : FQuarvoCxDataSource->GetRecordHandle(index);
}

void TQuarvoCxTableView::DataChanged() {
    if (!FQuarvoCxDataSource) return;
    // The data source reads its records again before the sort runs, which would otherwise order
    // the old rows.
    FQuarvoCxDataSource->DataChanged();
    FSortFilterProxy->ApplySort();
    if (FFooter) FFooter->update();
}

// ---------------------------------------------------------------------------------------------------------------
// Columns by field name

void TQuarvoCxTableView::SetColumnVisible(const QString& FieldName, bool Visible) {
    const int column = ColumnByFieldName(FieldName);
    if (column < 0) return;
    (column < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : FMainView)->setColumnHidden(column, !Visible);
}

bool TQuarvoCxTableView::IsColumnVisible(const QString& FieldName) const {
    const int column = ColumnByFieldName(FieldName);
    if (column < 0) return false;
    return !(column < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : FMainView)->isColumnHidden(column);
}

void TQuarvoCxTableView::ColumnApplyBestFit(const QString& FieldName) {
    const int column = ColumnByFieldName(FieldName);
    if (column < 0) return;
    (column < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : FMainView)->resizeColumnToContents(column);
}

void TQuarvoCxTableView::SetColumnSorting(const QString& FieldName, Qt::SortOrder Order) {
    const int column = ColumnByFieldName(FieldName);
    if (column < 0) return;
    // Replaces the keys set before. The arrow in the header does not sort by itself and is set to
    // match.
    FSortFilterProxy->SetSortKeys({{column, Order}});
    FMainView->horizontalHeader()->setSortIndicator(column, Order);
    if (FParentGrid) FParentGrid->ColumnChartFollow(this);
}

// A first click sorts upwards, a second on the same column downwards, a third upwards again. After
// a sort by several keys the column starts upwards.
void TQuarvoCxTableView::SortByColumn(int AColumn) {
    if (AColumn < 0 || AColumn >= ColumnCount()) return;
    const auto& keys = FSortFilterProxy->SortKeys();
    Qt::SortOrder order = Qt::AscendingOrder;
    if (keys.size() == 1 && keys[0].Column == AColumn && keys[0].Order == Qt::AscendingOrder)
        order = Qt::DescendingOrder;
    FSortFilterProxy->SetSortKeys({{AColumn, order}});
    FMainView->horizontalHeader()->setSortIndicatorShown(true);
    FMainView->horizontalHeader()->setSortIndicator(AColumn, order);
    if (FParentGrid) FParentGrid->ColumnChartFollow(this);
}

// Matches columns by field name and not by place, so the two views may show different fields;
// columns without a counterpart keep their width.
void TQuarvoCxTableView::AssignColumnWidth(const TQuarvoCxTableView* SourceQuarvoView) {
    if (!SourceQuarvoView || !FQuarvoCxDataSource) return;
    for (int c = 0; c < ColumnCount(); ++c) {
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(c));
        if (!field) continue;
        const int source = SourceQuarvoView->ColumnByFieldName(field->Field_Name());
        if (source < 0) continue;
        (c < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : FMainView)
            ->setColumnWidth(c, SourceQuarvoView->ColumnWidth(source));
    }
    FFixedView->UpdateFixedWidth();
}

void TQuarvoCxTableView::GetGridFieldNames(TStringList& List) const {
    for (int c = 0; c < ColumnCount(); ++c)
        if (const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(c)))
            List.Add(field->Field_Name());
}

// ---------------------------------------------------------------------------------------------------------------
// Filter

bool TQuarvoCxTableView::RowPassesFilter(int SourceRow) const {
    if (!FQuarvoCxDataSource) return true;
    const bool hostFilter = FParentGrid && FParentGrid->QGrid_OnFilterRecord;
    // With neither an owner's event nor conditions the record is not even looked up, which matters
    // because this runs for every row.
    if (!hostFilter && (!FFilterCriteria.Active() || FFilterCriteria.IsEmpty())) return true;
    TQClass_Record* record = FQuarvoCxDataSource->GetRecordHandle(SourceRow);
    // The criteria come first and the owner is asked for the rows that pass them, so the event can
    // narrow the filter but not widen it.
    const bool passes = FFilterCriteria.Matches(
        [&](int FieldIndex) { return FQuarvoCxDataSource->GetValue(record, FieldIndex); });
    if (!passes) return false;
    if (!hostFilter) return true;
    // Starts as allowed, so an event that leaves it untouched keeps the row.
    bool allow = true;
    FParentGrid->QGrid_OnFilterRecord(const_cast<TQuarvoCxTableView*>(this), record, allow);
    return allow;
}

void TQuarvoCxTableView::SetFilter(const QString& FieldName, TQuarvoCxFilterOperator OperatorKind,
                                   const QVariant& OperatorValue, const QString& DisplayValue) {
    const int column = ColumnByFieldName(FieldName);
    if (column < 0) return;
    // Drops the conditions of all columns, unlike SetColumnFilterCondition, which replaces those
    // of one.
    FFilterCriteria.Clear();
    FFilterCriteria.AddCondition({ColumnFieldIndex(column), OperatorKind, OperatorValue, DisplayValue});
    FFilterCriteria.SetActive(true);
    FFilterCriteria.AddMRUFilter(ActiveFilterCaption(), FFilterCriteria.SaveToHex());
    FilterChanged();
}

void TQuarvoCxTableView::ClearFilter() {
    FFilterCriteria.Clear();
    // Cleared and switched off, so the caption becomes empty and the filter box disappears.
    FFilterCriteria.SetActive(false);
    FilterChanged();
}

bool TQuarvoCxTableView::State_HasActiveFilter() const {
    return FFilterCriteria.Active() && !FFilterCriteria.IsEmpty();
}

QString TQuarvoCxTableView::ActiveFilterCaption() const {
    if (!FFilterCriteria.Active()) return QString();
    QString caption = FFilterCriteria.Caption([this](int FieldIndex) {
        return ColumnCaption(FQuarvoCxDataSource ? FQuarvoCxDataSource->ColumnOfField(FieldIndex) : -1);
    });
    // The brackets around the single conditions are taken out for display. The caption also serves
    // as the name of the entry in the recent filters.
    caption.remove(QLatin1Char('('));
    caption.remove(QLatin1Char(')'));
    return caption;
}

void TQuarvoCxTableView::FilterChanged() {
    // Details belong to filtered rows that are about to change, so they are closed before the
    // proxy filters again.
    FreeDetailViews();
    FSortFilterProxy->RefreshFilter();
    // Rows the filter lets in again are placed at the end: the sort and the groups are made again.
    if (!FSortFilterProxy->SortKeys().empty() || !FSortFilterProxy->GroupColumns().empty())
        FSortFilterProxy->ApplySort();
    UpdateFilterBox();
    if (FFooter) FFooter->update();
    // The filter buttons show which columns have a condition.
    for (QTableView* view : {static_cast<QTableView*>(FFixedView), static_cast<QTableView*>(FMainView)})
        view->horizontalHeader()->viewport()->update();
    // Not while columns are being built or released, when the chart would find them incomplete.
    if (FParentGrid && !FInBuildColumns) FParentGrid->ColumnChartFollow(this);
}

void TQuarvoCxTableView::UpdateFilterBox() {
    const QString caption = ActiveFilterCaption();
    FFilterBox->setText(caption);
    // Shown exactly while there is a caption, so an inactive filter takes no room.
    FFilterBox->setVisible(!caption.isEmpty());
}

// ---------------------------------------------------------------------------------------------------------------
// State queries

bool TQuarvoCxTableView::State_CanAddRecord(bool ShowFilterMessage) const {
    TQClass_Table* table = QuarvoTable();
    if (!table || !FRecordOperations) return false;
    // An active filter blocks adding when the caller wants the message. Without ShowFilterMessage
    // the filter is not looked at, so the method can be used to enable a button without opening a
    // dialog.
    if (ShowFilterMessage && State_HasActiveFilter()) {
        MsgDlg(GetText(4738), GetText(4737), TMsgDlgType::mtInformation);
        return false;
    }
    if (!FDataEditMode) return false;
    // A new detail record needs a key to belong to, so a master record without one takes no
    // details.
    if (FQuarvoCxDataSource->MasterDataSource() && FQuarvoCxDataSource->GetMasterKey().isEmpty()) return false;
    // Either of the two table options is enough to forbid new records.
    return !table->TableStructure()->HasTableOption(4) && !table->TableStructure()->HasTableOption(7);
}

bool TQuarvoCxTableView::State_CanDeleteRecord() const {
    TQClass_Table* table = QuarvoTable();
    // Without a table there is no description, and the answer below is no.
    const TQClass_TableDescription* description = table ? table->TableStructure()->GetDescription() : nullptr;
    return description && FDataEditMode && FRecordOperations && description->AllowEdit() &&
           description->AllowDeleteRecord();
}

bool TQuarvoCxTableView::State_CanEditCell(TQClass_Record* Record, int FieldIndex) const {
    TQClass_Table* table = QuarvoTable();
    if (!table) return false;
    // The owner gets the table's answer and may overrule it either way.
    bool allow = FDataEditMode && table->EDIT_CanEditField(FieldIndex);
    // The event concerns a certain record, so without one the table's own answer stands.
    if (Record && FParentGrid && FParentGrid->QGrid_OnCanEditCell)
        FParentGrid->QGrid_OnCanEditCell(nullptr, table, Record, FieldIndex, allow);
    return allow;
}

// ---------------------------------------------------------------------------------------------------------------
// Master and detail

TQuarvoCxTableView* TQuarvoCxTableView::DetailPatternView() const {
    // A detail view has no grid level of its own and uses that of its pattern, which makes details
    // within details possible.
    const TQuarvoCxTableView* pattern = FPatternView ? FPatternView : this;
    return pattern->FGridLevel ? pattern->FGridLevel->FirstChildView() : nullptr;
}

// Returns whether the row is expanded afterwards: false after collapsing, and also when there is
// no pattern with a table or no such row.
bool TQuarvoCxTableView::SetMasterRowExpanded(int AFilteredRow, bool AExpanded) {
    TQuarvoCxTableView* pattern = DetailPatternView();
    if (!pattern || !pattern->QuarvoTable() || !FQuarvoCxDataSource || AFilteredRow < 0 ||
        AFilteredRow >= FilteredRowCount())
        return false;
    // Details are kept by record index, because filtered rows change with sorting and filtering.
    const int recordIndex = FSortFilterProxy->mapToSource(FSortFilterProxy->index(AFilteredRow, 0)).row();
    if (!AExpanded) {
        // The entry goes before the row is collapsed, since collapsing frees the widget and the
        // view with it.
        FDetailViews.erase(std::remove_if(FDetailViews.begin(), FDetailViews.end(),
                                          [&](const auto& entry) { return entry.first == recordIndex; }),
                           FDetailViews.end());
        FDetailProxy->SetExpanded(AFilteredRow, false);   // the item view frees the detail's widget
        return false;
    }
    if (FDetailProxy->IsExpanded(AFilteredRow)) return true;
    // The detail view: the pattern's table, keys and fields, over the records of this master record.
    auto* detail = new TQuarvoCxTableView(FParentGrid, nullptr);
    // With a pattern set the view no longer counts as top level. The field list is copied from the
    // pattern before Initialize, which builds the columns from it.
    detail->FPatternView = pattern;
    detail->FMasterView = this;
    detail->FFieldList->AssignClass(pattern->FFieldList.get());
    detail->FUseFieldNamesForColumnNames = pattern->FUseFieldNamesForColumnNames;
    // The table is shared with the pattern, whose fields were prepared when it was bound, so the
    // whole structure is not prepared again.
    detail->Initialize(pattern->QuarvoTable(), pattern->QuarvoCxDataSource()->MasterKeyIndex(),
                       pattern->QuarvoCxDataSource()->DetailKeyIndex(), false);
    // Follows Initialize, which creates the data source. From here on the detail shows the records
    // of this master record.
    detail->FQuarvoCxDataSource->SetMaster(FQuarvoCxDataSource, recordIndex);
    detail->SetDataEditMode(FDataEditMode);
    detail->FGroupByBox->hide();
    QWidget* widget = detail->Widget();
    // The view now belongs to its own widget: when the item view frees the widget, the detail view
    // goes with it. The destructor knows this case by comparing container and parent.
    detail->setParent(widget);
    const int viewRow = FDetailProxy->SetExpanded(AFilteredRow, true);
    // The detail stretches over all columns of its row; a span of 0 would not be valid, so it is
    // at least 1.
    FMainView->setSpan(viewRow, 0, 1, std::max(1, ColumnCount()));
    FMainView->setIndexWidget(FDetailProxy->index(viewRow, 0), widget);
    // An empty detail still gets room for one row. One row is added and 12 is the limit: with rows
    // of 20 pixels and a header of 24, 3 records give 4 * 20 + 24 + 4 = 108, and 30 records give
    // 12 * 20 + 28 = 268. The rest is scrolled.
    const int rows = std::max(1, detail->FilteredRowCount());
    FMainView->setRowHeight(viewRow, std::min(12, rows + 1) * FMainView->verticalHeader()->defaultSectionSize() +
                                         detail->FMainView->horizontalHeader()->height() + 4);
    FDetailViews.emplace_back(recordIndex, detail);
    return true;
}

// The master's row changes with its sort and filter, so it is looked up by record index each time.
// It is -1 for a view that is no detail and for a master record the filter hides.
int TQuarvoCxTableView::MasterRow() const {
    if (!FMasterView || !FQuarvoCxDataSource) return -1;
    const QModelIndex source = FMasterView->FQuarvoCxDataSource->index(FQuarvoCxDataSource->MasterRecordIndex(), 0);
    return FMasterView->FSortFilterProxy->mapFromSource(source).row();
}

void TQuarvoCxTableView::FocusRow(int AFilteredRow) {
    // A row out of range moves neither the focus within the view nor the focus between views.
    if (!GotoRow(AFilteredRow)) return;
    FMainView->setFocus();
    if (FParentGrid) FParentGrid->SetFocusedTableView(this);
}

TQuarvoCxTableView* TQuarvoCxTableView::DetailViewOfRow(int AFilteredRow) const {
    if (AFilteredRow < 0 || AFilteredRow >= FilteredRowCount()) return nullptr;
    // Looks by record index, as SetMasterRowExpanded stored it; null for a row that is not
    // expanded.
    const int recordIndex = FSortFilterProxy->mapToSource(FSortFilterProxy->index(AFilteredRow, 0)).row();
    for (const auto& [index, view] : FDetailViews)
        if (index == recordIndex) return view.data();
    return nullptr;
}

void TQuarvoCxTableView::FreeDetailViews() {
    // Collapsing takes a row out of ExpandedRows, so the loop goes from the last one until none is
    // left. Going from the end leaves the rows before it in place.
    if (!FDetailProxy) return;
    while (!FDetailProxy->ExpandedRows().empty()) FDetailProxy->SetExpanded(FDetailProxy->ExpandedRows().back(), false);
    FDetailViews.clear();
}

void TQuarvoCxTableView::CellClicked(const QModelIndex& AViewIndex, const QRect& ACellRect, bool ADoubleClick) {
    // A single click on a group row opens or closes it and is not reported. A double click does
    // not toggle, as its first click has done so already.
    if (!ADoubleClick && ToggleGroupRow(AViewIndex.row())) return;
    if (!FParentGrid || !FQuarvoCxDataSource) return;
    const auto& event = ADoubleClick ? FParentGrid->QGrid_OnCellDblClick : FParentGrid->QGrid_OnCellClick;
    const int row = FilteredRowOfViewRow(AViewIndex.row());
    // Clicks on rows without a record, such as the row of an opened detail, are not reported to
    // the owner.
    if (!event || row < 0) return;
    TQClass_Record* record =
        FQuarvoCxDataSource->GetRecordHandle(FSortFilterProxy->mapToSource(FSortFilterProxy->index(row, 0)).row());
    if (record) event(this, record, ColumnFieldIndex(AViewIndex.column()), ACellRect);
}

void TQuarvoCxTableView::FocusChangedInto(TQuarvoCxItemView* AView) {
    if (FParentGrid) FParentGrid->SetFocusedTableView(this);
}

// ---------------------------------------------------------------------------------------------------------------
// Grouping

std::vector<int> TQuarvoCxTableView::GroupColumns() const {
    return FSortFilterProxy ? FSortFilterProxy->GroupColumns() : std::vector<int>();
}

// The column's level in the grouping, 0 being the outermost, or -1 when it is not grouped.
int TQuarvoCxTableView::ColumnGroupIndex(int AColumn) const {
    const std::vector<int> columns = GroupColumns();
    const auto it = std::find(columns.begin(), columns.end(), AColumn);
    return it == columns.end() ? -1 : int(it - columns.begin());
}

void TQuarvoCxTableView::SetColumnGroupIndex(int AColumn, int AGroupIndex) {
    if (AColumn < 0 || AColumn >= ColumnCount()) return;
    std::vector<int> columns = GroupColumns();
    // Taken out before it is put in, so AGroupIndex counts without the column itself. With groups
    // 3, 5, 7, moving 3 to index 2 leaves 5, 7 and gives 5, 7, 3. A place beyond the end becomes
    // the end, and a negative one ends the grouping by this column.
    columns.erase(std::remove(columns.begin(), columns.end(), AColumn), columns.end());
    if (AGroupIndex >= 0) columns.insert(columns.begin() + std::min(AGroupIndex, int(columns.size())), AColumn);
    SetGroupColumns(columns);
}

void TQuarvoCxTableView::SetGroupColumns(const std::vector<int>& AColumns) {
    if (!FSortFilterProxy || !FDetailProxy) return;
    std::vector<int> columns;
    // Unknown columns and repeats are dropped, as a stored list may come from a table with other
    // columns.
    for (const int column : AColumns)
        if (column >= 0 && column < ColumnCount() && std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    // The same grouping again changes nothing, so opened details stay open.
    if (columns == GroupColumns()) return;
    FreeDetailViews();
    // The sorting stage comes first: it brings rows of equal values together, and the next stage
    // puts the group rows over them.
    FSortFilterProxy->SetGroupColumns(columns);
    FDetailProxy->SetGroupColumns(columns);
    UpdateGroupByBox();
}

bool TQuarvoCxTableView::GroupByBoxTakesDrop(const QPoint& AGlobalPos) const {
    // Detail views hide their box and are grouped through none, so the drop counts for a visible
    // box of a top-level view.
    return IsTopLevel() && FGroupByBox->isVisible() && FGroupByBox->rect().contains(FGroupByBox->mapFromGlobal(AGlobalPos));
}

void TQuarvoCxTableView::DropColumnOnGroupByBox(int AColumn, const QPoint& AGlobalPos) {
    if (AColumn < 0 || AColumn >= ColumnCount() || !GroupByBoxTakesDrop(AGlobalPos)) return;
    // The captions stand from the left, joined as UpdateGroupByBox joins them.
    const std::vector<int> columns = GroupColumns();
    const QFontMetrics metrics(FGroupByBox->font());
    const int x = FGroupByBox->mapFromGlobal(AGlobalPos).x();
    // Walks along the captions to find the place of the drop: left of a caption's middle means
    // before it. With captions of 40 and 60 pixels, a separator of 20 and a start at 6, a drop at
    // 30 is past the middle of the first at 26 and before that of the second at 96, so the place
    // is 1.
    int left = FGroupByBox->contentsRect().left() + FGroupByBox->margin();
    int place = 0;
    for (const int column : columns) {
        const int width = metrics.horizontalAdvance(ColumnCaption(column));
        if (x < left + width / 2) break;
        ++place;
        left += width + metrics.horizontalAdvance(QStringLiteral(" > "));
    }
    // The column's own caption, when it is grouped already, leaves its place.
    if (const int own = ColumnGroupIndex(AColumn); own >= 0 && own < place) --place;
    // SetColumnGroupIndex counts without the moved column, which is why the place was lowered.
    // With A, B, C, dropping A right after B finds place 2, lowered to 1, and gives B, A, C.
    SetColumnGroupIndex(AColumn, place);
}

void TQuarvoCxTableView::PopupGroupRowMenu(int AViewRow, const QPoint& AGlobalPos) {
    if (!FParentGrid || !FParentGrid->QGrid_OnGroupRowCreateObjectGroup) return;
    const int group = FDetailProxy->GroupOfRow(AViewRow);
    if (group < 0) return;
    // Kept for the menu's action, which runs after this method has returned.
    FGridGroupRowIndex = group;
    QStringList texts;
    // Climbs from the group to its outermost parent and puts each text in front, so the caption
    // reads from the outside in.
    for (int g = group; g >= 0; g = FDetailProxy->GroupParent(g)) texts.prepend(FDetailProxy->GroupText(g));
    FGridGroupRowCaption = texts.join(QLatin1Char(' '));
    FGridGroupRowPopup->popup(AGlobalPos);
}

// Returns whether the row is a group row at all, and not its new state; CellClicked uses this to
// end the handling of the click.
bool TQuarvoCxTableView::ToggleGroupRow(int AViewRow) {
    const int group = FDetailProxy ? FDetailProxy->GroupOfRow(AViewRow) : -1;
    if (group < 0) return false;
    // Opening or closing a group moves the rows below it, so the details are closed first.
    FreeDetailViews();
    FDetailProxy->SetGroupExpanded(group, !FDetailProxy->IsGroupExpanded(group));
    return true;
}

void TQuarvoCxTableView::UpdateGroupByBox() {
    QStringList captions;
    for (const int column : GroupColumns()) captions << ColumnCaption(column);
    // The separator has to be the same one that DropColumnOnGroupByBox measures, or a drop would
    // land in the wrong place.
    FGroupByBox->setText(captions.isEmpty() ? KitText(TKitTextArea::kta_GridPanels,
                                                      QStringLiteral("Drag a column header here to group by that column"))
                                            : captions.join(QStringLiteral(" > ")));
}

} // namespace quarvo
