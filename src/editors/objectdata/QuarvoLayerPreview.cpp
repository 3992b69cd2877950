// The layer-description preview of QuarvoLayerPreview.h.
#include "editors/objectdata/QuarvoLayerPreview.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QBitmap>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <cmath>

namespace quarvo {

namespace {

// These numbers are model columns and header sections at once, so the model, the delegate and the
// section widths all depend on them. ColumnCount must stay one above the last.
constexpr int ColDepth = 0;
constexpr int ColFill = 1;
constexpr int ColDescription = 2;
constexpr int ColumnCount = 3;

// The selection model that asks the grid before the focus moves to another row. A selection follows the focus: it
// is taken only for the focused row, or together with a focus change that was allowed.
class TLayerPreviewSelectionModel : public QItemSelectionModel {
public:
    TLayerPreviewSelectionModel(QAbstractItemModel* AModel, TLayerPreviewCxGrid* AGrid)
        : QItemSelectionModel(AModel, AGrid), FGrid(AGrid) {}

    // Asks just for a move from one row to another. A first focus, a cleared focus and a step to
    // another column of the same row pass without a question.
    void setCurrentIndex(const QModelIndex& AIndex, SelectionFlags ACommand) override {
        if (AIndex.isValid() && currentIndex().isValid() && AIndex.row() != currentIndex().row()) {
            bool allow = true;
            GuardedCall([&] { allow = FGrid->CanFocusRow(AIndex.row()); });
            if (!allow) return;
        }
        // The base method calls select() before it stores the new current index. Without the flag
        // Follows() would still compare with the old row and refuse the selection that belongs to
        // this move.
        const ScopedValue moving(FMoving, true);
        QItemSelectionModel::setCurrentIndex(AIndex, ACommand);
    }
    void select(const QModelIndex& AIndex, SelectionFlags ACommand) override {
        if (Follows(AIndex)) QItemSelectionModel::select(AIndex, ACommand);
    }
    // The first index stands for the whole selection, which is enough because the grid selects
    // single cells. An empty selection passes, so that clearing works.
    void select(const QItemSelection& ASelection, SelectionFlags ACommand) override {
        if (ASelection.isEmpty() || Follows(ASelection.indexes().value(0)))
            QItemSelectionModel::select(ASelection, ACommand);
    }

private:
    // True during an allowed move, when either index is invalid, or within the focused row. After
    // a refused move the selection therefore stays where the focus is.
    bool Follows(const QModelIndex& AIndex) const {
        return FMoving || !AIndex.isValid() || !currentIndex().isValid() || AIndex.row() == currentIndex().row();
    }
    TLayerPreviewCxGrid* FGrid;
    bool FMoving = false;
};

// Every cell: the row's background and font, then its text; the fill column gets the layer picture on top. The
// description column edits in a read-only memo.
class TLayerPreviewDelegate : public QStyledItemDelegate {
public:
    explicit TLayerPreviewDelegate(TLayerPreviewCxGrid* AGrid) : QStyledItemDelegate(AGrid), FGrid(AGrid) {}

    // Goes by the grid's state rather than the style option, and leaves the picture to the grid,
    // which keeps the drawn ones.
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        GuardedPaintCall([&] {
            if (!FGrid->LayerDataSource()->IsInitialized()) return;
            // The row of the current index decides, not the selected state of the cell, so the
            // whole row is highlighted although single cells are selected.
            const bool selected = FGrid->currentIndex().isValid() && FGrid->currentIndex().row() == AIndex.row();
            // The view uses one painter for many cells, so font and pen must be put back. The
            // picture is drawn after that, with the painter as it came.
            APainter->save();
            APainter->fillRect(AOption.rect,
                               selected ? TColorToQColor(LayerPreviewSelectedColor) : QColor(Qt::white));
            QFont font = FGrid->font();
            // The grid's own font is bold, so the weight has to be set both ways: without this
            // line the unfocused rows would be bold too.
            font.setBold(selected);
            APainter->setFont(font);
            APainter->setPen(Qt::black);
            const QRect text = AOption.rect.adjusted(2, 2, -2, -2);
            if (AIndex.column() == ColDepth)
                APainter->drawText(text, Qt::AlignBottom | Qt::AlignLeft, AIndex.data().toString());
            else if (AIndex.column() == ColDescription)
                APainter->drawText(text, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, AIndex.data().toString());
            APainter->restore();
            if (AIndex.column() == ColFill) FGrid->DrawLayerPicture(*APainter, AOption.rect, AIndex.row());
        });
    }

    // No editor for the other columns; the memo lets the user scroll and copy a description that
    // does not fit its row.
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex& AIndex) const override {
        if (AIndex.column() != ColDescription) return nullptr;
        auto* memo = new QPlainTextEdit(AParent);
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return memo;
    }
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(AEditor)) memo->setPlainText(AIndex.data().toString());
    }
    // Empty on purpose: the base version would hand the editor's content to the model when the
    // memo closes.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    TLayerPreviewCxGrid* FGrid;
};

} // namespace

// Scales the page with the row, so that a row twice the default height gets a page twice as high.
// Rows up to the default height, 0 included, share the default page height.
int LayerPreviewPageHeightFor(int AHeight) {
    if (AHeight <= LayerPreviewRowHeight) return LayerPreviewPageHeight;
    return int(std::lround(double(AHeight) * LayerPreviewPageHeight / LayerPreviewRowHeight));
}

// ---- TLayerPreviewCxDataSource

TLayerPreviewCxDataSource::TLayerPreviewCxDataSource(QObject* AParent)
    : QAbstractTableModel(AParent), FGraphics(CreateRoot<TQClass_QuarvoObjectGraphics>()) {}

TLayerPreviewCxDataSource::~TLayerPreviewCxDataSource() = default;

// Takes a table or an object of a ground description as AQuarvoClass; Table() and GroundLayers()
// tell the two apart later. Two null pointers empty the model.
void TLayerPreviewCxDataSource::Initialize(TQClass_QuarvoObject* AQuarvoObject, TQ_Quarvo* AQuarvoClass) {
    beginResetModel();
    FQuarvoObject = AQuarvoObject;
    FQuarvoClass = AQuarvoClass;
    // -1 and null mean that there is no depth field; DepthText() then gives an empty text. They
    // keep these values for a ground description as well.
    FDepthToField = -1;
    FDepthToFieldDef = nullptr;
    FConverted.reset();
    FRowsValid = false;
    // Has to follow the assignment of FQuarvoClass, which Table() reads.
    if (const TQClass_Table* table = Table()) {
        FDepthToField = table->TableStructure()->GetDepthToFldNr();
        FDepthToFieldDef = table->TableStructure()->GetDepthToFld();
    }
    endResetModel();
}

// The switch between the two kinds of content: null means a ground description or nothing at all.
TQClass_Table* TLayerPreviewCxDataSource::Table() const {
    return dynamic_cast<TQClass_Table*>(FQuarvoClass);
}

void TLayerPreviewCxDataSource::SetMacro(const QString& AMacro) {
    if (FMacro == AMacro) return;
    FMacro = AMacro;
    // The macro shapes the description texts alone. The check for rows avoids building a range
    // that ends at row -1.
    if (rowCount() > 0) emit dataChanged(index(0, ColDescription), index(rowCount() - 1, ColDescription));
}

// Needed after a change of values. The caches notice another record count by themselves, but an
// edited record would leave the old texts in place.
void TLayerPreviewCxDataSource::DataChanged() {
    beginResetModel();
    FConverted.reset();
    FRowsValid = false;
    endResetModel();
}

// Finds the layer collection around the edited object, or null for tables and when no layers
// exist. The callers read null as a sign to go by the table.
TQClass_UGL_Layers* TLayerPreviewCxDataSource::GroundLayers() const {
    if (!IsInitialized() || Table()) return nullptr;
    // Sample data is tested first: a sample brings its own layers, and another object within
    // sample data uses the collection above it. The borehole is asked just when there is no sample
    // data.
    if (FQuarvoClass->GetParentClassSelf<TQClass_UGL_SampleData>()) {
        if (auto* sample = dynamic_cast<TQClass_UGL_Sample*>(FQuarvoClass))
            return sample->LayerData() ? sample->LayerData()->UGL_Layers() : nullptr;
        return FQuarvoClass->GetParentClassSelf<TQClass_UGL_Layers>();
    }
    const TQClass_UGL_Borehole* borehole = FQuarvoClass->GetParentClassSelf<TQClass_UGL_Borehole>();
    return borehole && borehole->LayerData() ? borehole->LayerData()->UGL_Layers() : nullptr;
}

// Maps grid rows to positions in the layer collection or the table. The reference is to a shared
// member that a later call may fill anew, so take what you need from it before calling again.
const std::vector<int>& TLayerPreviewCxDataSource::Rows() const {
    if (const TQClass_UGL_Layers* layers = GroundLayers()) {
        // the layers in collection order; made anew on every question, so that added and removed layers show
        FRows.resize(size_t(layers->Count()));
        for (int i = 0; i < layers->Count(); ++i) FRows[size_t(i)] = i;
        // Keeps the table branch from taking this layer list for its own cached rows.
        FRowsValid = false;
        return FRows;
    }
    const TQClass_Table* table = IsInitialized() ? Table() : nullptr;
    const int recordCount = table ? table->RecordCount() : 0;
    // The record count is the one change noticed here; if records change between main layer and
    // component, DataChanged() must be called.
    if (FRowsValid && FRowsRecordCount == recordCount) return FRows;
    FRows.clear();
    // as the table counts main layers: a table with layer id and counter fields has components
    const TQClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    const int counterField = structure ? structure->GetDepthLayerCntFld() : -1;
    const bool components = structure && structure->GetDepthLayerIDFld() >= 0 && counterField >= 0;
    // Components get no row of their own. With three records of which the second is a component,
    // the rows are 0 and 2, so row 1 stands for record 2.
    for (int i = 0; i < recordCount; ++i)
        if (!components || table->GetRecord(i)->IsMainLayer(counterField)) FRows.push_back(i);
    FRowsValid = true;
    FRowsRecordCount = recordCount;
    return FRows;
}

// Null for a ground description, an empty model and a row out of range, so callers may pass -1 for
// no focus.
TQClass_Record* TLayerPreviewCxDataSource::RecordOfRow(int ARow) const {
    const TQClass_Table* table = Table();
    const std::vector<int>& rows = Rows();
    return table && ARow >= 0 && ARow < int(rows.size()) ? table->GetRecord(rows[size_t(ARow)]) : nullptr;
}

// Gives the layer or the record behind a row, so that the grid can report focus in one way for
// both kinds of content.
TObject* TLayerPreviewCxDataSource::ObjectOfRow(int ARow) const {
    if (const TQClass_UGL_Layers* layers = GroundLayers())
        return ARow >= 0 && ARow < layers->Count() ? layers->Layer(ARow) : nullptr;
    return RecordOfRow(ARow);
}

// Compares by identity, so an equal copy of a layer is not found and gives -1.
int TLayerPreviewCxDataSource::RowOfLayer(const TQClass_UGL_Layer* ALayer) const {
    const TQClass_UGL_Layers* layers = ALayer ? GroundLayers() : nullptr;
    for (int i = 0; layers && i < layers->Count(); ++i)
        if (layers->Layer(i) == ALayer) return i;
    return -1;
}

int TLayerPreviewCxDataSource::RowOfRecord(const TQClass_Record* ARecord) const {
    if (!ARecord || !IsInitialized()) return -1;
    // Used directly as a row, so this index has to count main layers the same way as Rows() does.
    // A negative value passes through, and the grid reads it as not found.
    const int row = ARecord->MainLayerRecordIndex();
    return row < rowCount() ? row : -1;
}

// A table model has no children, so a valid parent must give 0.
int TLayerPreviewCxDataSource::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : int(Rows().size());
}

int TLayerPreviewCxDataSource::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : ColumnCount;
}

QVariant TLayerPreviewCxDataSource::data(const QModelIndex& AIndex, int ARole) const {
    if (ARole != Qt::DisplayRole || !AIndex.isValid()) return {};
    const std::vector<int>& rows = Rows();
    // A view may still ask for a row that has just gone; it gets an empty text.
    if (AIndex.row() >= int(rows.size())) return QString();
    const int position = rows[size_t(AIndex.row())];
    QString text;
    GuardedPaintCall([&] {
        // Without a layer collection a row can come from a table alone, so Table() is not null in
        // the other branch. The fill column matches no case and stays empty, as its picture comes
        // from the delegate.
        if (const TQClass_UGL_Layers* layers = GroundLayers()) {
            const TQClass_UGL_Layer* layer = layers->Layer(position);
            if (layer && AIndex.column() == ColDepth)
                text = layer->BottomDisplayText();
            else if (layer && AIndex.column() == ColDescription)
                text = layer->LayerPreviewText();
        } else if (AIndex.column() == ColDepth)
            text = DepthText(*Table()->GetRecord(position));
        else if (AIndex.column() == ColDescription)
            text = DescriptionText(position);
    });
    return text;
}

QVariant TLayerPreviewCxDataSource::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (ARole != Qt::DisplayRole) return {};
    // An empty text instead of the default row number; the vertical header is there for dragging
    // the row heights.
    if (AOrientation == Qt::Vertical) return QString();
    switch (ASection) {
    case ColDepth: return GetText(1130);
    case ColFill: return GetText(1561);
    case ColDescription: return GetText(8590);
    default: return {};
    }
}

Qt::ItemFlags TLayerPreviewCxDataSource::flags(const QModelIndex& AIndex) const {
    if (!AIndex.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Needed for the memo to open at all; the text still cannot be changed through it.
    if (AIndex.column() == ColDescription) result |= Qt::ItemIsEditable;
    return result;
}

// The header texts are fetched on each request, so telling the views to ask again is enough.
void TLayerPreviewCxDataSource::LanguageChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QString TLayerPreviewCxDataSource::DepthText(const TQClass_Record& ARecord) const {
    if (FDepthToField < 0 || !FDepthToFieldDef) return QString();
    return FDepthToFieldDef->UnitConvertFromBasic(ARecord.GetValue(FDepthToField),
                                                  TFieldUnitType::FieldUnitSystemUnit, GetQuarvoCurrentUnitSystem(),
                                                  true);
}

// Returns the copy that the description texts are computed from, owned by the model and valid
// until the next reset or unit change.
TQClass_Table* TLayerPreviewCxDataSource::ConvertedTable(const QString& AUnitSystem) const {
    const TQClass_Table* table = Table();
    if (!table) return nullptr;
    // Unit system and record count decide whether the copy still fits. Edited values do not show
    // here, which is why DataChanged() drops it.
    if (FConverted && FConvertedUnitSystem == AUnitSystem && FConverted->RecordCount() == table->RecordCount())
        return FConverted.get();
    // A copy with a structure of its own: preparing the structure for the unit system must not touch the object's.
    auto copy = CreateRoot<TQClass_Table>();
    copy->TableStructure()->AssignClass(table->TableStructure());
    copy->TableData()->AssignClass(table->TableData());
    copy->UNITSYSTEM_ConvertValues(AUnitSystem, {});
    copy->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
    // Stored when finished, so an exception during the conversion leaves the earlier copy and its
    // unit system together.
    FConverted = std::move(copy);
    FConvertedUnitSystem = AUnitSystem;
    ++FConvertedCopyCount;
    return FConverted.get();
}

// The index is a record position, not a grid row. It fits the converted copy as well, because that
// holds the same records in the same order.
QString TLayerPreviewCxDataSource::DescriptionText(int ARecordIndex) const {
    if (!FQuarvoObject) return QString();
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    TQClass_Table* converted = ConvertedTable(unitSystem);
    TQClass_Record* record = converted ? converted->GetRecord(ARecordIndex) : nullptr;
    if (!record) return QString();
    return Trim(FGraphics->LAYERS_CalculateRecordMacro(*FQuarvoObject, TFieldUnitType::FieldUnitSystemUnit, unitSystem,
                                                       converted, record, FMacro, DataPreviewTranslationType, {}));
}

// ---- TLayerPreviewCxGrid

TLayerPreviewCxGrid::TLayerPreviewCxGrid(QWidget* AOwner)
    : QTableView(AOwner), FLayerDataSource(std::make_unique<TLayerPreviewCxDataSource>()) {
    setObjectName(QStringLiteral("LayerPreviewGrid"));
    setModel(FLayerDataSource.get());
    // Must follow setModel(), which installs a selection model of its own and would replace this
    // one.
    setSelectionModel(new TLayerPreviewSelectionModel(FLayerDataSource.get(), this));
    setItemDelegate(new TLayerPreviewDelegate(this));
    setFrameShape(QFrame::NoFrame);
    QFont gridFont = font();
    // The header takes over the bold weight from here, while the delegate sets its own weight for
    // the cells.
    gridFont.setBold(true);
    setFont(gridFont);
    QFont headerFont = gridFont;
    headerFont.setPixelSize(9); // 7 points at 96 DPI
    horizontalHeader()->setFont(headerFont);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }")
                      .arg(palette().color(QPalette::Light).name()));

    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setWordWrap(true);
    // A single step of the scroll bar is thereby one row, which ScrollView() relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(10);
    horizontalHeader()->setSectionResizeMode(ColDepth, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(ColFill, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(ColDepth, 60);
    horizontalHeader()->resizeSection(ColFill, 60);
    // Takes the width that the two fixed columns of 60 pixels leave.
    horizontalHeader()->setSectionResizeMode(ColDescription, QHeaderView::Stretch);
    verticalHeader()->setVisible(true);
    verticalHeader()->setDefaultSectionSize(LayerPreviewRowHeight);
    // The user may drag a row higher; its picture is then drawn again, since the height is part of
    // PictureKey().
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    // Without a factory, or when it returns null, the grid still shows depths and texts, but no
    // pictures and an empty macro. Uses of FQuarvoGraphic therefore check it first.
    if (LayerPreviewGraphicFactory) FQuarvoGraphic = LayerPreviewGraphicFactory();
    if (FQuarvoGraphic) FQuarvoGraphic->LayerPreview_Prepare();
}

TLayerPreviewCxGrid::~TLayerPreviewCxGrid() {
    // the view lets go of the model and its selection before the data source goes; nobody is told of it
    OnFocusedClassChanged = nullptr;
    OnCanFocusClass = nullptr;
    // Fetched before setModel(), which puts another selection model in its place without deleting
    // this one.
    QItemSelectionModel* selection = selectionModel();
    setModel(nullptr);
    delete selection;
}

void TLayerPreviewCxGrid::InitializeGraphic(TQClass_QuarvoObject* AObject, const QString& ADrawTableDescriptor) {
    // The picture keys do not contain the draw table or the object, so pictures of the former
    // setup would wrongly match.
    ForgetPictures();
    FDrawTableDescriptor = ADrawTableDescriptor;
    if (FQuarvoGraphic) FQuarvoGraphic->LayerPreview_Init(AObject, ADrawTableDescriptor, DataPreviewTranslationType);
}

// An unknown table or a null object empties the grid. Otherwise the model is filled first, then
// gets its macro, and the focus comes last, because the reset of the model clears it.
void TLayerPreviewCxGrid::ShowTableData(TQClass_QuarvoObject* AObject, const QString& ADataTableDescriptor,
                                        TQClass_Record* AFocusedRecord) {
    FDataTableDescriptor = ADataTableDescriptor;
    TQClass_Table* table = AObject ? AObject->TABLES_FindTable(ADataTableDescriptor) : nullptr;
    if (!table) {
        DeInitialize();
        return;
    }
    // Compared before Initialize() overwrites the old values. When the same table is shown again
    // the pictures stay, and their keys decide whether they still fit.
    if (FLayerDataSource->QuarvoObject() != AObject || FLayerDataSource->Table() != table) ForgetPictures();
    FLayerDataSource->Initialize(AObject, table);
    FLayerDataSource->SetMacro(FQuarvoGraphic ? FQuarvoGraphic->LayerPreview_GetMacro(DataPreviewTranslationType)
                                              : QString());
    SetFocusedRecord(AFocusedRecord);
}

void TLayerPreviewCxGrid::ShowGroundDescription(TQClass_QuarvoObject* AObject, const QString& ADataTableDescriptor,
                                                const QString& ADrawTableDescriptor, TQ_Quarvo* AEditedObject) {
    if (!AEditedObject) {
        DeInitialize();
        return;
    }
    FDataTableDescriptor = ADataTableDescriptor;
    FDrawTableDescriptor = ADrawTableDescriptor;
    ForgetPictures();
    FLayerDataSource->Initialize(AObject, AEditedObject);
    FLayerDataSource->SetMacro(FQuarvoGraphic ? FQuarvoGraphic->LayerPreview_GetMacro(DataPreviewTranslationType)
                                              : QString());
    // If no layer belongs to the edited object, the lookup ends in -1 and the grid stays without
    // focus.
    SetFocusedUGL_Layer(AEditedObject->GetParentClassSelf<TQClass_UGL_Layer>());
}

void TLayerPreviewCxGrid::DeInitialize() {
    ForgetPictures();
    // Otherwise showing the same object again would look like no change, and currentChanged()
    // would not report it.
    FLastFocusedClass = nullptr;
    FLayerDataSource->Initialize(nullptr, nullptr);
}

// The sign of the delta gives the direction and its size does not count: -120 and -15 both move
// one row down.
void TLayerPreviewCxGrid::ScrollView(int AWheelDelta) {
    verticalScrollBar()->triggerAction(AWheelDelta < 0 ? QAbstractSlider::SliderSingleStepAdd
                                                       : QAbstractSlider::SliderSingleStepSub);
}

void TLayerPreviewCxGrid::LanguageChanged() {
    // The language is not part of the picture keys, so the old pictures would be found again.
    ForgetPictures();
    FLayerDataSource->LanguageChanged();
}

TQClass_Record* TLayerPreviewCxGrid::FocusedRecord() const {
    return FLayerDataSource->RecordOfRow(currentIndex().isValid() ? currentIndex().row() : -1);
}

// Does nothing for a record without a row. The focused column is kept, so a jump between records
// does not move the user sideways.
void TLayerPreviewCxGrid::SetFocusedRecord(TQClass_Record* ARecord) {
    const int row = FLayerDataSource->RowOfRecord(ARecord);
    if (row < 0) return;
    const int column = currentIndex().isValid() ? currentIndex().column() : ColDepth;
    // Runs through the selection model, so OnCanFocusClass may refuse it when another row has the
    // focus. Right after a model reset nothing is focused and nobody is asked.
    setCurrentIndex(FLayerDataSource->index(row, column));
}

// Null while a table is shown, since the object behind the row is then a record and the cast
// fails.
TQClass_UGL_Layer* TLayerPreviewCxGrid::FocusedUGL_Layer() const {
    return dynamic_cast<TQClass_UGL_Layer*>(
        FLayerDataSource->ObjectOfRow(currentIndex().isValid() ? currentIndex().row() : -1));
}

void TLayerPreviewCxGrid::SetFocusedUGL_Layer(TQClass_UGL_Layer* ALayer) {
    const int row = FLayerDataSource->RowOfLayer(ALayer);
    if (row < 0) return;
    const int column = currentIndex().isValid() ? currentIndex().column() : ColDepth;
    setCurrentIndex(FLayerDataSource->index(row, column));
}

bool TLayerPreviewCxGrid::CanFocusRow(int ARow) {
    Q_UNUSED(ARow);
    // Starts as true, so a handler that leaves it alone permits the move. It is given the object
    // about to lose the focus, not the one in ARow.
    bool allow = true;
    if (OnCanFocusClass)
        OnCanFocusClass(this, FLayerDataSource->ObjectOfRow(currentIndex().isValid() ? currentIndex().row() : -1),
                        allow);
    return allow;
}

void TLayerPreviewCxGrid::currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious) {
    QTableView::currentChanged(ACurrent, APrevious);
    // the row's old and new background
    viewport()->update();
    GuardedCall([&] {
        TObject* focused = FLayerDataSource->ObjectOfRow(ACurrent.isValid() ? ACurrent.row() : -1);
        // A step to another column of the same row arrives here too, but leads to the same object
        // and is not reported.
        if (focused == FLastFocusedClass) return;
        // Stored before the call, so that a handler that moves the focus itself is compared with
        // the new object.
        FLastFocusedClass = focused;
        if (OnFocusedClassChanged) OnFocusedClassChanged(this, focused);
    });
}

void TLayerPreviewCxGrid::wheelEvent(QWheelEvent* AEvent) {
    GuardedCall([&] { ScrollView(AEvent->angleDelta().y()); });
    // Accepted so that a surrounding scroll area does not scroll as well.
    AEvent->accept();
}

// Describes what the picture of a row depends on, as text. An empty key means that the picture
// must not be kept; that holds for ground layers, which have no record and are drawn on each
// paint.
QString TLayerPreviewCxGrid::PictureKey(int ARow, int AHeight) const {
    const TQClass_Table* table = FLayerDataSource->Table();
    const TQClass_Record* record = table ? FLayerDataSource->RecordOfRow(ARow) : nullptr;
    if (!record) return QString();
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    QString key = QString::number(unitSystem.size()) + QLatin1Char(':') + unitSystem + QLatin1Char('\n') +
                  QString::number(DataPreviewTranslationType) + QLatin1Char('\n') + QString::number(AHeight) +
                  QLatin1Char('\n') + QString::number(record->RecordIndex());
    // every value with its field and length, so that no two different records give the same text
    const auto add = [&key](const TQClass_Record& ARecord) {
        for (const TMEMClass_RecordValue* value : *ARecord.MEMValues()) {
            // Such a value is not described by its text alone, so the whole key is given up and
            // the picture is drawn afresh.
            if (value->MesValExt) return false;
            // Field 4 with the value 12.5 adds 4:4:12.5. The length keeps a value that contains
            // separators from looking like two.
            key += QLatin1Char('\n') + QString::number(value->FieldIndex) + QLatin1Char(':') +
                   QString::number(value->Value.size()) + QLatin1Char(':') + value->Value;
        }
        key += QLatin1Char('\n');
        return true;
    };
    // a layer with components is drawn from its components within the depths of its main layer: every record counts
    const TQClass_TableStructure* structure = table->TableStructure();
    // Wider than the test in Rows(): the table's description alone can also mark it as one with
    // components.
    const bool components =
        (structure->GetDepthLayerIDFld() >= 0 && structure->GetDepthLayerCntFld() >= 0) ||
        (structure->GetDescription() && structure->GetDescription()->IsLayerDataTableWithComponents());
    if (!components) return add(*record) ? key : QString();
    // Any edit in the table thus changes the keys of all rows, which costs some redrawing but
    // leaves no outdated picture.
    for (int i = 0; i < table->RecordCount(); ++i)
        if (!add(*table->GetRecord(i))) return QString();
    return key;
}

// Called by the delegate while painting. Draws the kept picture if its key matches, and otherwise
// has the graphic draw the layer and keeps the result.
void TLayerPreviewCxGrid::DrawLayerPicture(QPainter& APainter, const QRect& ACellRect, int ARow) {
    if (!FQuarvoGraphic || !FLayerDataSource->IsInitialized() || ARow < 0) return;
    // the layer collection and the index of the row's layer in it
    TQ_Quarvo* collection = FLayerDataSource->GroundLayers();
    int index = -1;
    if (collection) {
        // A layer's row is its index in the collection. A record needs its own index instead,
        // since components without a row shift the count.
        index = FLayerDataSource->ObjectOfRow(ARow) ? ARow : -1;
    } else if (const TQClass_Record* record = FLayerDataSource->RecordOfRow(ARow)) {
        collection = FLayerDataSource->Table();
        index = record->RecordIndex();
    }
    if (index < 0) return;
    const int height = rowHeight(ARow);
    const QString key = PictureKey(ARow, height);
    // The key cannot be empty here, so the blank slots that the resize below creates do not match.
    if (!key.isEmpty() && size_t(ARow) < FRowPictures.size() && FRowPictures[size_t(ARow)].Key == key) {
        const QPixmap& kept = FRowPictures[size_t(ARow)].Picture;
        // A kept null picture means that the graphic gave none for this key; it is not asked
        // again.
        if (!kept.isNull()) APainter.drawPixmap(ACellRect.topLeft(), kept);
        return;
    }
    FLastPageHeight = LayerPreviewPageHeightFor(height);
    // Set before the layer is passed on and the bitmap made, so that both already work with the
    // page height of this row.
    FQuarvoGraphic->SetPageHeight(FLastPageHeight);
    FQuarvoGraphic->LayerPreview_Change(FLayerDataSource->QuarvoObject(), FDataTableDescriptor, FDrawTableDescriptor,
                                        collection, index, DataPreviewTranslationType, GetQuarvoCurrentUnitSystem());
    const QImage bitmap = FQuarvoGraphic->CreateBitmap(height);
    QPixmap picture;
    if (!bitmap.isNull()) {
        picture = QPixmap::fromImage(bitmap);
        // Pixels in the transparent colour are left out, so that the background the delegate has
        // painted, highlighted or white, shows through.
        picture.setMask(QBitmap::fromImage(
            bitmap.createMaskFromColor(TColorToQColor(LayerPreviewTransparentColor).rgb(), Qt::MaskInColor)));
    }
    if (!key.isEmpty()) {
        // Rows may be painted in any order, so the list grows up to this row and the slots before
        // it stay blank.
        if (FRowPictures.size() <= size_t(ARow)) FRowPictures.resize(size_t(ARow) + 1);
        FRowPictures[size_t(ARow)] = {key, picture};
    }
    if (!picture.isNull()) APainter.drawPixmap(ACellRect.topLeft(), picture);
}

} // namespace quarvo
