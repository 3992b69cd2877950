/*
 * Shows the entries of a sign style for picking, in a grid with an optional name list (TSignBox)
 * and in a drop-down box (TQuarvoGDIComboBox). Entries are counted, named and looked up through
 * SignEntrySource and painted through SignCellDrawHook; without a source the counts are 0, and
 * without a hook the cells stay empty. In the sign box FSgnIndex is the state both views share: a
 * pick in one view sets it, brings the other into line and then emits SgnChange, while the setters
 * update both views silently. Entry i lies in row i / columns and column i % columns.
 */
#include "ui/controls/SignBox.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QAbstractTableModel>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace quarvo {

// The source is asked for a count only after it has said that the style is available, so a null
// source gives 0 and callers can take a count above 0 as proof that there is a source.
int SignStyleCount(TSignStyle Style, const TSignTables& Tables) {
    return SignStyleAvailable(Style, Tables) ? SignEntrySource->Count(Style, Tables) : 0;
}

bool SignStyleAvailable(TSignStyle Style, const TSignTables& Tables) {
    // The order matters: the pointer is tested before the call, and sbsNone is turned down without
    // asking the source.
    return SignEntrySource && Style != TSignStyle::sbsNone && SignEntrySource->Available(Style, Tables);
}

namespace {

// The lowest byte is red and the third one blue: 0xFF8000 becomes red 0, green 128, blue 255.
QColor ToQColor(TColor Color) {
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

bool IsColorStyle(TSignStyle Style) {
    return Style == TSignStyle::sbsColor || Style == TSignStyle::sbsUniqueColor;
}

// The styles whose entries come from a named table or the user palette.
bool IsTableOrUserStyle(TSignStyle Style) {
    // sbsBitMap and sbsLine fall to the default; CanSelectCell bounds these two by itself.
    switch (Style) {
    case TSignStyle::sbsVector:
    case TSignStyle::sbsSymbol:
    case TSignStyle::sbsColor:
    case TSignStyle::sbsUniqueColor:
    case TSignStyle::sbsUsrFill:
    case TSignStyle::sbsUsrLine:
    case TSignStyle::sbsUsrFont:
    case TSignStyle::sbsUsrSymb:
    case TSignStyle::sbsUsrColor: return true;
    default: return false;
    }
}

// The styles whose entries the sign box picks by index.
bool IsIndexedStyle(TSignStyle Style) {
    // For a style outside this list SetSgnIndex ends at index 0, whatever value it is given.
    switch (Style) {
    case TSignStyle::sbsBitMap:
    case TSignStyle::sbsVector:
    case TSignStyle::sbsSymbol:
    case TSignStyle::sbsColor:
    case TSignStyle::sbsLine:
    case TSignStyle::sbsUsrFill:
    case TSignStyle::sbsUsrLine:
    case TSignStyle::sbsUsrFont:
    case TSignStyle::sbsUsrSymb:
    case TSignStyle::sbsUsrColor: return true;
    default: return false;
    }
}

} // namespace

// ---- TSgnDrawGrid ----

// Rows and columns without data: every cell is drawn by DrawCell.
class TSgnDrawGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Read directly by the grid, but to be changed through Resize, which tells the attached view.
    int Rows = 0;
    int Cols = 0;
    // A valid parent is a cell, and cells of a table have no children.
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : Cols; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // A model reset makes the view forget its current cell and selection; SetRowCount of the grid
    // therefore puts the selection back. Negative counts become 0.
    void Resize(int ARows, int ACols) {
        beginResetModel();
        Rows = std::max(ARows, 0);
        Cols = std::max(ACols, 0);
        endResetModel();
    }
};

namespace {

class TSgnCellDelegate : public QStyledItemDelegate {
public:
    explicit TSgnCellDelegate(TSgnDrawGrid* AGrid) : QStyledItemDelegate(AGrid), FGrid(AGrid) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        // The base class paints the background and the selection first. The model gives no text,
        // so the entry drawn next has the cell to itself.
        QStyledItemDelegate::paint(Painter, Option, Index);
        FGrid->DrawCell(Painter, Index.column(), Index.row(), Option.rect);
    }

private:
    TSgnDrawGrid* FGrid;
};

} // namespace

// The model and the delegate are children of the grid, since setModel and setItemDelegate take no
// ownership.
TSgnDrawGrid::TSgnDrawGrid(QWidget* Parent) : TQuarvoDrawGrid(Parent), FModel(new Model(this)) {
    setModel(FModel);
    setItemDelegate(new TSgnCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always visible bar keeps the usable width constant; AdjustColWidth subtracts its width
    // without asking whether it is shown.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The value of the scroll bar is thereby a row number, as TopRow and SetTopRow need.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

TSgnDrawGrid::~TSgnDrawGrid() = default;

int TSgnDrawGrid::ColCount() const {
    return FModel->Cols;
}

void TSgnDrawGrid::SetColCount(int Value) {
    if (Value == FModel->Cols) return;
    FModel->Resize(FModel->Rows, Value);
    // Applied again because the reset has made the header's sections anew.
    SetDefaultColWidth(FDefaultColWidth);
}

int TSgnDrawGrid::RowCount() const {
    return FModel->Rows;
}

void TSgnDrawGrid::SetRowCount(int Value) {
    if (Value == FModel->Rows) return;
    // Taken before Resize, whose reset would lose it. If the row no longer exists afterwards,
    // SetSelection finds no valid index and no cell is current.
    const QPoint selection = Selection();
    FModel->Resize(Value, FModel->Cols);
    SetDefaultRowHeight(FDefaultRowHeight);
    if (selection.x() >= 0) SetSelection(selection.x(), selection.y());
}

// The value is kept as given, while the header gets at least 0: in a very narrow box
// AdjustColWidth can arrive at a negative width.
void TSgnDrawGrid::SetDefaultColWidth(int Value) {
    FDefaultColWidth = Value;
    horizontalHeader()->setDefaultSectionSize(std::max(Value, 0));
    horizontalHeader()->setMinimumSectionSize(0);
}

void TSgnDrawGrid::SetDefaultRowHeight(int Value) {
    FDefaultRowHeight = Value;
    // The minimum is lifted first so that it does not hold back a small height.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(std::max(Value, 0));
}

// Counts from 0, as the cells do here; there is no title row in this grid.
int TSgnDrawGrid::TopRow() const {
    return verticalScrollBar()->value();
}

void TSgnDrawGrid::SetTopRow(int Value) {
    verticalScrollBar()->setValue(std::max(Value, 0));
}

// x is the column and y the row; (-1, -1) means that there is no current cell.
QPoint TSgnDrawGrid::Selection() const {
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
}

// A selection made this way neither asks OnSelectCell nor emits CellSelected, so code can follow
// the state without causing a pick.
void TSgnDrawGrid::SetSelection(int Col, int Row) {
    const QModelIndex index = FModel->index(Row, Col);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void TSgnDrawGrid::DrawCell(QPainter* Painter, int Col, int Row, const QRect& Rect) const {
    if (!SignCellDrawHook) return;
    Painter->save();
    // With 8 columns, column 3 of row 2 is entry 3 + 2 * 8 = 19. The number can lie past the last
    // entry, because the grid may have more cells than there are entries. Saving the painter keeps
    // the hook's settings out of the next cell.
    SignCellDrawHook(Painter, ActSgnStyle, Tables(), Col + Row * ColCount(), ActSgnColor, Rect);
    Painter->restore();
}

void TSgnDrawGrid::mousePressEvent(QMouseEvent* Event) {
    GuardedCall([&] {
        const QModelIndex index = indexAt(Event->position().toPoint());
        if (!index.isValid()) return;
        // A refused press is swallowed before the item view sees it, so the current cell stays. An
        // unset OnSelectCell allows every cell.
        if (OnSelectCell && !OnSelectCell(index.column(), index.row())) {
            Event->accept();
            return;
        }
        TQuarvoDrawGrid::mousePressEvent(Event);
        // Sent after the base class has moved the selection, and also when the cell was current
        // already.
        emit CellSelected(index.column(), index.row());
    });
}

void TSgnDrawGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
    GuardedCall([&] {
        const QModelIndex index = indexAt(Event->position().toPoint());
        if (!index.isValid()) return;
        const QPoint cell(index.column(), index.row());
        // The item view reports a double-click only when it saw the press before it on the same cell, and takes any
        // other double-click for a press: one whose first press it never got (input delivered as the double-click
        // alone) only selected the cell. The double-click selects the cell as a press does, unless its press did
        // already, and is reported for the cell it lands on; a cell that refuses the selection takes none.
        if (Selection() != cell) {
            QMouseEvent press(QEvent::MouseButtonPress, Event->position(), Event->scenePosition(),
                              Event->globalPosition(), Event->button(), Event->buttons(), Event->modifiers(),
                              Event->pointingDevice());
            // Goes through the press handler above, so OnSelectCell is asked and CellSelected is
            // emitted before CellDoubleClicked.
            mousePressEvent(&press);
            if (Selection() != cell) return;
        }
        Event->accept();
        emit CellDoubleClicked(cell.x(), cell.y());
    });
}

void TSgnDrawGrid::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        // Keys that leave the current cell where it was emit nothing.
        const QPoint before = Selection();
        {
            // moveCursor asks OnSelectCell only while this is set, that is, while the base class
            // handles a key.
            const ScopedValue keyMove(FKeyMove, true);
            TQuarvoDrawGrid::keyPressEvent(Event);
        }
        const QPoint after = Selection();
        if (after != before && after.x() >= 0) emit CellSelected(after.x(), after.y());
    });
}

// A key's move to a cell that OnSelectCell refuses keeps the current one. (The item view's own moves, such as the
// current cell it makes on taking the focus, are no picks and are not asked.)
QModelIndex TSgnDrawGrid::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) {
    const QModelIndex target = TQuarvoDrawGrid::moveCursor(Action, Modifiers);
    // The target is checked only if it differs from the current cell. Returning the current index
    // makes keyPressEvent see no change, so CellSelected is not sent either.
    if (FKeyMove && target.isValid() && target != currentIndex() && OnSelectCell &&
        !OnSelectCell(target.column(), target.row()))
        return currentIndex();
    return target;
}

// ---- TSignBox ----

namespace {

// Places the control at the bottom of its parent's contents, across their width, this high.
void PlaceAtBottom(QWidget* Control, int Height) {
    // QRect::bottom() is the last pixel row inside, hence the + 1: in contents from 0 to 199 a
    // height of 170 starts at y = 30. The control must have a parent.
    const QRect client = Control->parentWidget()->contentsRect();
    Control->setGeometry(client.left(), client.bottom() + 1 - Height, client.width(), qMax(0, Height));
}

} // namespace

TSignBox::TSignBox(QWidget* Parent)
    : TQuarvoPanel(Parent), FSgnGridBorder(new TQuarvoPanel(this)), FSgnGrid(new TSgnDrawGrid(FSgnGridBorder)),
      FSgnLab(new TQuarvoLabel(this)) {
    SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    FSgnLab->move(1, 1);
    FSgnLab->setBuddy(FSgnGrid);
    FillParent(FSgnGridBorder, FSgnGrid);
    // The grid asks before a user's pick and reports it afterwards. Selections made by
    // GridSelection do neither, so they never return as SgnChange.
    FSgnGrid->OnSelectCell = [this](int Col, int Row) { return CanSelectCell(Col, Row); };
    connect(FSgnGrid, &TSgnDrawGrid::CellSelected, this, &TSignBox::CellPicked);
    connect(FSgnGrid, &TSgnDrawGrid::CellDoubleClicked, this, [this] { emit SgnDblClick(); });
    CreateNameList();
}

TSignBox::~TSignBox() = default;

void TSignBox::CreateNameList() {
    FSgnCBN = new QComboBox(this);
    FSgnCBN->move(1, 1);
    // Needed when the list is made later by SetShowNames, since a child added to a visible parent
    // starts hidden.
    FSgnCBN->show();
    // activated comes from the user's choice only, so the setCurrentIndex in NameSelection does
    // not lead back into NamePicked.
    connect(FSgnCBN, &QComboBox::activated, this, [this] { NamePicked(); });
}

// Counted anew at each call and not kept, so the result follows the style and tables set at that
// moment.
int TSignBox::EntryCount() const {
    return SignStyleCount(FSgnStyle, FSgnGrid->Tables());
}

// There is no test for an unchanged name: setting the same table again reads its entries again.
// The setters for the other tables work the same way.
void TSignBox::SetSignTable(const QString& Value) {
    FSgnGrid->ActSignTab = Value;
    Rebuild();
}

void TSignBox::SetSymbTable(const QString& Value) {
    FSgnGrid->ActSymbTab = Value;
    Rebuild();
}

void TSignBox::SetColrTable(const QString& Value) {
    FSgnGrid->ActColrTab = Value;
    Rebuild();
}

QString TSignBox::GetSignTable() const {
    return FSgnGrid->ActSignTab;
}

QString TSignBox::GetSymbTable() const {
    return FSgnGrid->ActSymbTab;
}

void TSignBox::SetUsrFTab(int Value) {
    FSgnGrid->ActUsrFTab = Value;
    Rebuild();
}

void TSignBox::SetUsrLTab(int Value) {
    FSgnGrid->ActUsrLTab = Value;
    Rebuild();
}

void TSignBox::SetUsrTTab(int Value) {
    FSgnGrid->ActUsrTTab = Value;
    Rebuild();
}

void TSignBox::SetUsrSTab(int Value) {
    FSgnGrid->ActUsrSTab = Value;
    Rebuild();
}

void TSignBox::SetShowNames(bool Value) {
    if (Value == FShowNames) return;
    FShowNames = Value;
    if (Value) {
        CreateNameList();
        // In a box of 200 pixels with a list 24 high, the grid gets 200 - 24 - 10 = 166 pixels at
        // the bottom.
        PlaceAtBottom(FSgnGridBorder, height() - FSgnCBN->height() - 10);
        FSgnCBN->resize(FSgnGridBorder->width(), FSgnCBN->height());
        FillNames();
        // FillNames ends with SetSgnIndex(0), which returns early if the index is 0 already; this
        // call then still sets the line of the new list.
        NameSelection();
    } else {
        delete FSgnCBN;
        // The other methods test this pointer to learn whether there is a list.
        FSgnCBN = nullptr;
        PlaceAtBottom(FSgnGridBorder, height() - FSgnLab->height() - 10);
    }
}

// Only stored. The number of rows follows at the next Rebuild or SetColRowCnt, the row height also
// at the next resize.
void TSignBox::SetRowCnt(int Value) {
    FRowCnt = Value;
}

// Column widths and the number of rows are not adapted here; SetColRowCnt does the whole job.
void TSignBox::SetColCnt(int Value) {
    if (Value == FColCnt) return;
    FColCnt = Value;
    FSgnGrid->SetColCount(Value);
}

void TSignBox::SetColRowCnt(int NewColCnt, int NewRowCnt) {
    // Both counts are stored first, because SetRowCount divides by FColCnt and pads with FRowCnt.
    FColCnt = NewColCnt;
    FRowCnt = NewRowCnt;
    FSgnGrid->SetColCount(NewColCnt);
    AdjustColWidth();
    SetRowCount();
    AdjustRowHeight();
}

void TSignBox::SetSgnStyle(TSignStyle Value) {
    if (Value == FSgnStyle) return;
    FSgnStyle = Value;
    // The grid paints by its own copy of the style while the count uses FSgnStyle, so the two have
    // to change together.
    FSgnGrid->ActSgnStyle = Value;
    Rebuild();
}

void TSignBox::SetSgnIndex(int Value) {
    if (Value == FSgnIndex) return;
    // The fallback for an unusable value: with 12 entries, 11 is kept and 12 gives 0. No signal is
    // emitted.
    FSgnIndex = 0;
    if (IsIndexedStyle(FSgnStyle) && Value >= 0 && Value < EntryCount()) FSgnIndex = Value;
    Refresh();
}

void TSignBox::SetSgnColor(bool Value) {
    if (Value == FSgnColor) return;
    FSgnColor = Value;
    FSgnGrid->ActSgnColor = Value;
    // The flag affects painting only, so neither rows nor names are built again.
    FSgnGrid->viewport()->update();
}

QString TSignBox::LabCaption() const {
    return FSgnLab->Caption();
}

void TSignBox::SetLabCaption(const QString& Value) {
    FSgnLab->SetCaption(Value);
}

// The order counts: the rows must exist before Refresh selects a cell in them, and the names must
// be listed before it looks for one.
void TSignBox::Rebuild() {
    SetRowCount();
    AdjustRowHeight();
    FillNames();
    Refresh();
}

// At least RowCnt + 1 rows, so that the grid always has one row more than fit in view.
void TSignBox::SetRowCount() {
    // Without columns the division below has no meaning, so the grid keeps its rows.
    if (FColCnt == 0) return;
    const int count = EntryCount();
    // Rounds up: with 8 columns, 16 entries take 15 / 8 + 1 = 2 rows and 17 entries take 3. No
    // entries give 0 rows, which the padding with FRowCnt then raises.
    const int rows = count > 0 ? (count - 1) / FColCnt + 1 : 0;
    FSgnGrid->SetRowCount(std::max(rows, FRowCnt + 1));
}

void TSignBox::AdjustColWidth() {
    if (FColCnt == 0) return;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a border 217 wide, a scroll bar of 17 and 8 columns: (217 - 17 - 4) / 8 = 24, less 1
    // gives 23.
    FSgnGrid->SetDefaultColWidth((FSgnGridBorder->width() - scrollBar - 4) / FColCnt - 1);
    if (FSgnCBN) FSgnCBN->resize(FSgnGridBorder->width() - 1, FSgnCBN->height());
}

void TSignBox::AdjustRowHeight() {
    if (FRowCnt == 0) return;
    // With a border 100 high and 4 rows: (100 - 4 - 4) / 4 = 23.
    FSgnGrid->SetDefaultRowHeight((FSgnGridBorder->height() - FRowCnt - 4) / FRowCnt);
}

void TSignBox::FillNames() {
    if (!FShowNames || !FSgnCBN) return;
    const TSignTables tables = FSgnGrid->Tables();
    QStringList names;
    const int count = EntryCount();
    // A count above 0 means that the source exists, so it is called without a further test.
    for (int i = 0; i < count; ++i) names.append(SignEntrySource->EntryName(FSgnStyle, tables, i));
    // After sorting, a line number in the list says nothing about the entry index; NamePicked and
    // NameSelection therefore go by the name. Names that differ only in case keep the order of
    // their entries.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    FSgnCBN->clear();
    FSgnCBN->addItems(names);
    // A refilled list starts at the first entry, so an earlier pick is given up.
    SetSgnIndex(0);
}

void TSignBox::Refresh() {
    GridSelection();
    NameSelection();
}

// The entry lies within a table or user style's source.
bool TSignBox::IndexInSource(int Index) const {
    // Only the upper bound is tested; both callers rule out negative indexes themselves.
    return SignStyleAvailable(FSgnStyle, FSgnGrid->Tables()) && Index <= EntryCount() - 1;
}

void TSignBox::GridSelection() {
    int col = 0;
    int row = 0;
    // An index that the source does not have leaves column and row at 0, so the first cell is
    // selected.
    const bool valid = !IsTableOrUserStyle(FSgnStyle) || IndexInSource(FSgnIndex);
    if (FSgnIndex >= 1 && valid && FColCnt != 0) {
        // Index 19 with 8 columns gives row 2 and column 3.
        row = FSgnIndex / FColCnt;
        col = FSgnIndex % FColCnt;
    }
    // Keeps the view filled down to the last row: with 5 rows, 4 of them in view, row 2 is shown
    // with row 1 on top.
    FSgnGrid->SetTopRow(std::min(FSgnGrid->RowCount() - FRowCnt, row));
    FSgnGrid->SetSelection(col, row);
}

void TSignBox::NameSelection() {
    if (!FShowNames || !FSgnCBN) return;
    const int count = EntryCount();
    const QString name =
        FSgnIndex >= 0 && FSgnIndex < count ? SignEntrySource->EntryName(FSgnStyle, FSgnGrid->Tables(), FSgnIndex)
                                            : QString();
    const int line = FSgnCBN->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name that is not found selects the first line, and an empty list has no current line.
    FSgnCBN->setCurrentIndex(line >= 0 ? line : (FSgnCBN->count() > 0 ? 0 : -1));
}

bool TSignBox::CanSelectCell(int Col, int Row) const {
    // The same numbering as in DrawCell, so the cell that is tested is the one that was painted.
    const int index = Col + Row * FColCnt;
    if (index < 0) return false;
    if (FSgnStyle == TSignStyle::sbsBitMap || FSgnStyle == TSignStyle::sbsLine) return index < EntryCount();
    if (IsTableOrUserStyle(FSgnStyle)) return IndexInSource(index);
    // The remaining styles have no count to test against, so their cells can all be picked.
    return true;
}

// The grid has already asked CanSelectCell and shows the cell, so only the name list has to
// follow. SgnChange goes last so that a listener finds the new index and the new name.
void TSignBox::CellPicked(int Col, int Row) {
    FSgnIndex = Col + Row * FColCnt;
    NameSelection();
    emit SgnChange();
}

void TSignBox::NamePicked() {
    // Stands for "not found" until the lookup is done, and is turned into 0 below.
    FSgnIndex = -1;
    const QString name = FSgnCBN->currentText();
    if (!name.isEmpty() && SignStyleAvailable(FSgnStyle, FSgnGrid->Tables()))
        FSgnIndex = SignEntrySource->IndexOfName(FSgnStyle, FSgnGrid->Tables(), name);
    if (FSgnIndex < 0) FSgnIndex = 0;
    // Only the grid is brought into line; the list already shows what the user chose.
    GridSelection();
    emit SgnChange();
}

void TSignBox::resizeEvent(QResizeEvent* Event) {
    GuardedPaintCall([&] {
        TQuarvoPanel::resizeEvent(Event);
        const QRect client = contentsRect();
        const int above = FShowNames && FSgnCBN ? FSgnCBN->height() : FSgnLab->height();
        // The border gets its new size first, because the row height and the column width are
        // computed from it.
        PlaceAtBottom(FSgnGridBorder, client.height() - above - 10);
        AdjustRowHeight();
        // This width lasts only while there are no columns; otherwise AdjustColWidth sets it to
        // the border's width less 1.
        if (FShowNames && FSgnCBN) FSgnCBN->resize(client.width() - 3, FSgnCBN->height());
        AdjustColWidth();
    });
}

// ---- TQuarvoGDIComboBox ----

namespace {

// Windows character-set number and the writing system that stands for it.
struct TCharSetWritingSystem {
    quint8 CharSet;
    QFontDatabase::WritingSystem System;
};
// A writing system that is not in this table has no number, so Populate leaves it out of the
// character-set list.
constexpr TCharSetWritingSystem CharSetWritingSystems[] = {
    {0, QFontDatabase::Latin},          {2, QFontDatabase::Symbol},       {128, QFontDatabase::Japanese},
    {129, QFontDatabase::Korean},       {134, QFontDatabase::SimplifiedChinese},
    {136, QFontDatabase::TraditionalChinese},                            {161, QFontDatabase::Greek},
    {163, QFontDatabase::Vietnamese},   {177, QFontDatabase::Hebrew},     {178, QFontDatabase::Arabic},
    {204, QFontDatabase::Cyrillic},     {222, QFontDatabase::Thai},
};
// Kept apart from Qt::UserRole, where QComboBox stores the user data of its items.
constexpr int CharSetRole = Qt::UserRole + 1;

class TGDIItemDelegate : public QStyledItemDelegate {
public:
    explicit TGDIItemDelegate(TQuarvoGDIComboBox* ACombo) : QStyledItemDelegate(ACombo), FCombo(ACombo) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        // The base class is not called, so the background is filled here, in the highlight colour
        // for the selected row; DrawItem paints no background of its own.
        Painter->fillRect(Option.rect, Option.state & QStyle::State_Selected ? Option.palette.highlight()
                                                                              : Option.palette.base());
        FCombo->DrawItem(Painter, Index.row(), Option.rect);
    }

private:
    TQuarvoGDIComboBox* FCombo;
};

} // namespace

int CharSetOfWritingSystem(int WritingSystem) {
    for (const TCharSetWritingSystem& entry : CharSetWritingSystems)
        if (int(entry.System) == WritingSystem) return entry.CharSet;
    // Populate reads -1 as "skip this writing system".
    return -1;
}

TQuarvoGDIComboBox::TQuarvoGDIComboBox(QWidget* Parent) : QComboBox(Parent) {
    setItemDelegate(new TGDIItemDelegate(this));
    setMaxVisibleItems(8);
    // activated comes from the user only, so setting an index from code does not emit Change.
    connect(this, &QComboBox::activated, this, &TQuarvoGDIComboBox::Activated);
    Populate();
}

TQuarvoGDIComboBox::~TQuarvoGDIComboBox() = default;

void TQuarvoGDIComboBox::SetGDIStyle(TSignStyle Value) {
    if (Value == FGDIStyle) return;
    FGDIStyle = Value;
    Populate();
}

void TQuarvoGDIComboBox::SetCustomColorStyle(bool Value) {
    if (Value == FCustomColorStyle) return;
    FCustomColorStyle = Value;
    // The other styles never have the free colour, so their lists need no rebuilding.
    if (IsColorStyle(FGDIStyle)) Populate();
}

void TQuarvoGDIComboBox::SetColTab(const QString& Value) {
    if (Value == FColTab) return;
    FColTab = Value;
    Populate();
}

void TQuarvoGDIComboBox::SetCharSetFontName(const QString& Value) {
    // Ignored in any other style, so the style has to be set to sbsCharSet before the font name.
    if (FGDIStyle != TSignStyle::sbsCharSet || Value == FCharSetFontName) return;
    FCharSetFontName = Value;
    Populate();
}

// Whenever this holds, item 0 is the free colour and entry e is item e + 1. The index and colour
// methods and DrawItem all shift by this rule.
bool TQuarvoGDIComboBox::HasCustomEntry() const {
    return FCustomColorStyle && IsColorStyle(FGDIStyle);
}

int TQuarvoGDIComboBox::StyleCount() const {
    return SignStyleCount(FGDIStyle, Tables());
}

// The items: font families, the character sets of one font (alphabetical), or the entry numbers of the style.
void TQuarvoGDIComboBox::Populate() {
    // Clearing and filling moves the current index several times; listeners get no signals from
    // that.
    const QSignalBlocker blocker(this);
    clear();
    if (FGDIStyle == TSignStyle::sbsFont) {
        QStringList families;
        for (const QString& family : QFontDatabase::families())
            if (!families.contains(family)) families.append(family);
        addItems(families);
    } else if (FGDIStyle == TSignStyle::sbsCharSet) {
        // Leaves the list empty, and CharSet then returns 1.
        if (FCharSetFontName.isEmpty()) return;
        QList<quint8> present;
        for (QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(FCharSetFontName.left(31))) {
            const int charSet = CharSetOfWritingSystem(int(system));
            if (charSet < 0 || charSet == 77 || present.contains(quint8(charSet))) continue;
            present.append(quint8(charSet));
            const QString name = QFontDatabase::writingSystemName(system);
            int at = 0;
            while (at < count() && QString::compare(itemText(at), name, Qt::CaseInsensitive) <= 0) ++at;
            insertItem(at, name, QVariant());
            setItemData(at, charSet, CharSetRole);
        }
    } else {
        // 12 entries with the free colour make 13 items, "0" to "12". The texts are only
        // placeholders: paintEvent blanks them and DrawItem goes by the item's index.
        const int n = StyleCount() + (HasCustomEntry() ? 1 : 0);
        for (int i = 0; i < n; ++i) addItem(QString::number(i));
    }
}

int TQuarvoGDIComboBox::GDIIndex() const {
    // Item 0, the free colour, gives -1, and item 5 gives entry 4.
    if (HasCustomEntry()) return currentIndex() == 0 ? -1 : currentIndex() - 1;
    return currentIndex();
}

void TQuarvoGDIComboBox::SetGDIIndex(int Value) {
    if (FGDIStyle == TSignStyle::sbsFont || FGDIStyle == TSignStyle::sbsCharSet) return;
    const bool freeColour = HasCustomEntry() && Value == -1;
    // An entry that does not exist becomes entry 0; -1 is accepted only where there is a free
    // colour.
    if (!freeColour && (Value < 0 || Value >= StyleCount())) Value = 0;
    const int item = HasCustomEntry() ? (freeColour ? 0 : Value + 1) : Value;
    // The test against count() keeps an empty list without a current item.
    if (item != currentIndex() && item < count()) setCurrentIndex(item);
}

TColor TQuarvoGDIComboBox::GDIColor() const {
    if (!IsColorStyle(FGDIStyle)) return 0;
    const int item = currentIndex();
    if (HasCustomEntry() && item == 0) return FCustomColor;
    const int entry = HasCustomEntry() ? item - 1 : item;
    // The list was filled earlier while the count is taken now, so the entry is checked again. A
    // count of 0 also keeps a missing source from being called.
    if (entry < 0 || entry >= StyleCount()) return 0;
    return SignEntrySource->ColorOfEntry(FGDIStyle, Tables(), entry);
}

void TQuarvoGDIComboBox::SetGDIColor(TColor Value) {
    if (!IsColorStyle(FGDIStyle)) return;
    const int entry = StyleCount() > 0 ? SignEntrySource->IndexOfColor(FGDIStyle, Tables(), Value) : -1;
    if (HasCustomEntry()) {
        FCustomColor = Value;
        // An entry of -1 becomes item 0, the free colour, and entry 4 becomes item 5. FCustomColor
        // takes the value in both cases.
        setCurrentIndex(entry + 1);
        // If item 0 was current already, the index does not change and only this call shows the
        // new colour.
        update();
    } else {
        setCurrentIndex(entry);
    }
}

QString TQuarvoGDIComboBox::GDIFontName() const {
    return FGDIStyle == TSignStyle::sbsFont ? currentText() : QString();
}

void TQuarvoGDIComboBox::SetGDIFontName(const QString& Value) {
    if (FGDIStyle != TSignStyle::sbsFont || Value == currentText()) return;
    // MatchFixedString compares without regard to case. An unknown family leaves the current one
    // in place.
    const int item = findText(Value, Qt::MatchFixedString);
    if (item >= 0) setCurrentIndex(item);
}

quint8 TQuarvoGDIComboBox::CharSet() const {
    if (currentIndex() < 0) return 1;
    // Items have this number only in the sbsCharSet list; elsewhere the missing data reads as 0.
    return quint8(itemData(currentIndex(), CharSetRole).toInt());
}

void TQuarvoGDIComboBox::SetCharSet(quint8 Value) {
    // A number that is not in the list gives index -1 and so clears the selection.
    setCurrentIndex(findData(int(Value), CharSetRole));
}

// Paints both the rows of the open list, through the delegate, and the field of the closed box,
// through paintEvent, so the two look alike.
void TQuarvoGDIComboBox::DrawItem(QPainter* Painter, int Index, const QRect& Rect) const {
    Painter->save();
    const QRect textRect = Rect.adjusted(3, 0, 0, 0);
    if (HasCustomEntry() && Index == 0) {
        // In a Rect 90 wide starting at 0, the swatch covers x = 1 to 28 and the text begins at
        // 34.
        const QRect swatch = QRect(Rect.left(), Rect.top(), Rect.width() / 3, Rect.height()).adjusted(1, 1, -1, -1);
        Painter->fillRect(swatch, ToQColor(FCustomColor));
        Painter->drawText(QRect(swatch.right() + 1 + 5, Rect.top(), Rect.width(), Rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, GetText(3042) + QStringLiteral("..."));
    } else if (FGDIStyle == TSignStyle::sbsFont) {
        QFont font(itemText(Index));
        // QFont gives a pixel size of -1 when its size was set in points; 12 is used then.
        font.setPixelSize(Painter->font().pixelSize() > 0 ? Painter->font().pixelSize() : 12);
        Painter->setFont(font);
        Painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, itemText(Index));
    } else if (FGDIStyle == TSignStyle::sbsCharSet) {
        Painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, itemText(Index));
    } else if (SignCellDrawHook) {
        const bool custom = HasCustomEntry();
        // With a free colour in the list, item 1 is entry 0, and ActSgnColor is not passed on.
        SignCellDrawHook(Painter, FGDIStyle, Tables(), custom ? Index - 1 : Index, custom ? false : ActSgnColor, Rect);
    }
    Painter->restore();
}

bool TQuarvoGDIComboBox::ChooseCustomColor() {
    if (!SignEntrySource) return false;
    // The dialog works on a copy, so cancelling it leaves FCustomColor as it was.
    TColor color = FCustomColor;
    if (!SignEntrySource->ExecuteColorDialog(this, color, FColTab)) return false;
    FCustomColor = color;
    update();
    return true;
}

// The user chose an item: the free colour chosen in the list goes through the colour dialog, and a cancelled dialog
// reports nothing. Moved onto with a key or the wheel on the closed box, it is reported as any other item.
void TQuarvoGDIComboBox::Activated(int Index) {
    // Read and cleared in one step, so one choice from the list does not mark a later change on
    // the closed box.
    const bool fromList = std::exchange(FListSelected, false);
    if (fromList && HasCustomEntry() && Index == 0 && !ChooseCustomColor()) return;
    emit Change();
}

void TQuarvoGDIComboBox::hidePopup() {
    // Must be set before activated arrives. It is set as well when the list closes without a
    // choice; keyPressEvent clears it before a key can move the selection.
    FListSelected = true;
    QComboBox::hidePopup();
}

void TQuarvoGDIComboBox::paintEvent(QPaintEvent* Event) {
    // Fonts and character sets are plain text that the base class can draw, as it can an empty
    // field.
    if (FGDIStyle == TSignStyle::sbsFont || FGDIStyle == TSignStyle::sbsCharSet || currentIndex() < 0) {
        QComboBox::paintEvent(Event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are blanked so that the style draws just the box; the entry is then painted
    // into its edit field.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(&painter, currentIndex(), field);
}

void TQuarvoGDIComboBox::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        FListSelected = false;
        // The free colour is current already, so choosing it again on the closed box would change
        // no index; Return or Enter opens the dialog directly.
        if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && HasCustomEntry() &&
            currentIndex() == 0) {
            ChooseCustomColor();
            Event->accept();
            return;
        }
        QComboBox::keyPressEvent(Event);
    });
}

} // namespace quarvo
