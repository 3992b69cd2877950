/*
 * Shows a list of "key=value" lines as a two-column table and lays pick buttons and delete
 * pictures over its right edge. Two row numberings meet here: the table counts from 0, while the
 * public methods and the Tags of the buttons count from 1, so public row r is table row r - 1.
 * FSettingStrings keeps StringsChange quiet while code fills or flags cells. FAddedRow holds the
 * blank row a key press added, until CurrentRowLeft either removes it or lets it stay. The buttons
 * and pictures do not follow the table by themselves: ResizeHandling moves them sideways and
 * ShownRow turns their Tag into a row.
 */
#include "ui/controls/QuarvoValueListEditor.h"

#include "base/QuarvoTexts.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace quarvo {

namespace {

// The editor of the key column: with keyUnique a key typed into another row's key is not written.
class TKeyDelegate : public QStyledItemDelegate {
public:
    explicit TKeyDelegate(TQuarvoValueListEditor* Editor) : QStyledItemDelegate(Editor), FEditor(Editor) {}
    // The check runs before the base class writes, so the exception leaves the old key in the
    // model.
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
        GuardedCall([&] {
            if (FEditor->KeyOptions().Contains(TKeyOption::keyUnique)) {
                // Qt's user property is the one that holds an editor's value, such as the text of
                // a line edit, so this works without knowing the editor's class.
                const QString Key = Editor->property(Editor->metaObject()->userProperty().name()).toString();
                // The model row counts from 0 and IsOtherRowsKey from 1. The edited row is left
                // out of the comparison, so changing only the case of its own key is accepted.
                if (FEditor->IsOtherRowsKey(Index.row() + 1, Key)) throw Exception(GetText(1644));
            }
            QStyledItemDelegate::setModelData(Editor, Model, Index);
        });
    }

private:
    TQuarvoValueListEditor* FEditor;
};

} // namespace

// With Size 21 the first red stroke runs from (5, 5) to (16, 16) and its maroon line from (6, 5)
// to (16, 15); the second goes from (16, 5) to (5, 16) with maroon from (16, 6) to (5, 17).
QPixmap DeleteImagePicture(int Size) {
    QPixmap picture(Size, Size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const int s = Size;
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.drawLine(5, 5, s - 5, s - 5);
    painter.setPen(QPen(QColor(128, 0, 0), 1));
    painter.drawLine(6, 5, s - 5, s - 6);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.drawLine(s - 5, 5, 5, s - 5);
    painter.setPen(QPen(QColor(128, 0, 0), 1));
    painter.drawLine(s - 5, 6, 5, s - 4);
    return picture;
}

TQuarvoValueListEditor::TQuarvoValueListEditor(QWidget* Parent) : QTableWidget(0, 2, Parent) {
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalScrollBar()->setSingleStep(1);
    // Scrolling per item makes the value of the scroll bar a row number, which TopRow and
    // SetTopRow rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The table does not take ownership of a column delegate; this one is deleted as a child of
    // the editor.
    setItemDelegateForColumn(0, new TKeyDelegate(this));
    ApplyRowHeight();
    // itemChanged also comes for a change of an item's flags, so code that sets flags or fills
    // rows has to hold FSettingStrings.
    connect(this, &QTableWidget::itemChanged, this, [this] {
        if (!FSettingStrings) emit StringsChange();
    });
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int Current, int, int Previous, int) { GuardedCall([&] { CurrentRowLeft(Previous, Current); }); });
}

TQuarvoValueListEditor::~TQuarvoValueListEditor() = default;

// Buttons and pictures are left as they are; SetShowButtons and SetShowDeleteImages build them
// anew for the new number of rows.
void TQuarvoValueListEditor::SetStrings(const QStringList& Lines) {
    ScopedValue Setting(FSettingStrings, true);
    // Dropped before the rows go: removing them can move the current cell, and CurrentRowLeft
    // would then take out a row in the middle of the refill.
    FAddedRow = -1;
    setRowCount(0);
    setRowCount(int(Lines.size()));
    for (int i = 0; i < Lines.size(); ++i) {
        const QString& line = Lines[i];
        // The first equal sign divides the line: "a=b=c" gives key "a" and value "b=c", and "abc"
        // gives key "abc" with an empty value.
        const qsizetype equal = line.indexOf(QLatin1Char('='));
        setItem(i, 0, NewKeyItem(equal < 0 ? line : line.left(equal)));
        setItem(i, 1, new QTableWidgetItem(equal < 0 ? QString() : line.mid(equal + 1)));
    }
}

// A line set without an equal sign comes back with one: "abc" returns as "abc=".
QStringList TQuarvoValueListEditor::Strings() const {
    QStringList lines;
    for (int row = 1; row < RowCount(); ++row)
        if (!IsBlankRow(row - 1)) lines.append(Keys(row) + QLatin1Char('=') + Values(row));
    return lines;
}

// Takes a table row from 0, unlike Keys and Values, hence the + 1.
bool TQuarvoValueListEditor::IsBlankRow(int GridRow) const {
    return Keys(GridRow + 1).isEmpty() && Values(GridRow + 1).isEmpty();
}

// The caller passes the item to setItem, which makes the table its owner. A new item is editable
// by default, so the flag only has to be taken away.
QTableWidgetItem* TQuarvoValueListEditor::NewKeyItem(const QString& Key) const {
    auto* key = new QTableWidgetItem(Key);
    if (!FKeyOptions.Contains(TKeyOption::keyEdit)) key->setFlags(key->flags() & ~Qt::ItemIsEditable);
    return key;
}

// Being editable is a flag of the single item, so the existing key items are changed one by one;
// the value column is not touched.
void TQuarvoValueListEditor::SetKeyOptions(TKeyOptions Value) {
    FKeyOptions = Value;
    ScopedValue Setting(FSettingStrings, true);
    for (int i = 0; i < rowCount(); ++i)
        if (QTableWidgetItem* key = item(i, 0))
            key->setFlags(Value.Contains(TKeyOption::keyEdit) ? key->flags() | Qt::ItemIsEditable
                                                                : key->flags() & ~Qt::ItemIsEditable);
}

// The header itself holds this state. Section 0 can answer for both columns because SetColSizing
// sets the mode for the whole header.
bool TQuarvoValueListEditor::ColSizing() const {
    return horizontalHeader()->sectionResizeMode(0) == QHeaderView::Interactive;
}

void TQuarvoValueListEditor::SetColSizing(bool Value) {
    horizontalHeader()->setSectionResizeMode(Value ? QHeaderView::Interactive : QHeaderView::Fixed);
}

// Editing() reads the state back from these triggers, so there is no field to keep in step. A key
// item without the editable flag stays closed whatever the triggers are.
void TQuarvoValueListEditor::SetEditing(bool Value) {
    setEditTriggers(Value ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed
                          : QAbstractItemView::NoEditTriggers);
}

// With the keys "a" and "B", key "b" is taken for row 1 but free for row 2, which holds it itself.
bool TQuarvoValueListEditor::IsOtherRowsKey(int Row, const QString& Key) const {
    if (Key.isEmpty()) return false;
    for (int row = 1; row < RowCount(); ++row)
        if (row != Row && Keys(row).compare(Key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A blank row below the current one (or the first), its key cell current and, with keyEdit and editing, in edit.
void TQuarvoValueListEditor::AddRow() {
    // Pressing Insert or the down arrow again on the blank added row does not pile up a second
    // one.
    if (FAddedRow >= 0 && FAddedRow == currentRow() && IsBlankRow(FAddedRow)) return;
    // Stays -1 until the new row is current: setCurrentCell calls CurrentRowLeft, which must not
    // remove a row while the number in row is in use.
    FAddedRow = -1;
    const int row = currentRow() + 1;
    {
        ScopedValue Setting(FSettingStrings, true);
        insertRow(row);
        setItem(row, 0, NewKeyItem(QString()));
        setItem(row, 1, new QTableWidgetItem());
    }
    setCurrentCell(row, 0);
    FAddedRow = row;
    if (FKeyOptions.Contains(TKeyOption::keyEdit) && Editing()) editItem(item(row, 0));
    // Sent once for the whole addition, since the insertion above ran silently.
    emit StringsChange();
}

void TQuarvoValueListEditor::DeleteCurrentRow() {
    const int row = currentRow();
    if (row < 0) return;
    // Forgotten before removeRow, which moves the current cell off this row; CurrentRowLeft would
    // otherwise remove a second row.
    if (row == FAddedRow) FAddedRow = -1;
    removeRow(row);
    emit StringsChange();
}

// A move within the same row, or from a row other than the added one, changes nothing. An added
// row that has got a key or a value stays and counts as an ordinary row from then on.
void TQuarvoValueListEditor::CurrentRowLeft(int Previous, int Current) {
    if (Previous < 0 || Previous == Current || Previous != FAddedRow) return;
    FAddedRow = -1;
    if (!IsBlankRow(Previous)) return;
    removeRow(Previous);
    emit StringsChange();
}

// Row 1 reads table row 0. Row 0, a row past the end and a cell without an item all give an empty
// string.
QString TQuarvoValueListEditor::Keys(int Row) const {
    const QTableWidgetItem* cell = Row >= 1 ? item(Row - 1, 0) : nullptr;
    return cell ? cell->text() : QString();
}

QString TQuarvoValueListEditor::Values(int Row) const {
    const QTableWidgetItem* cell = Row >= 1 ? item(Row - 1, 1) : nullptr;
    return cell ? cell->text() : QString();
}

// FSettingStrings is not set here, so a changed text is reported through StringsChange even when
// code makes the change.
void TQuarvoValueListEditor::SetValues(int Row, const QString& Value) {
    if (Row < 1 || Row >= RowCount()) return;
    if (QTableWidgetItem* cell = item(Row - 1, 1))
        cell->setText(Value);
    else
        setItem(Row - 1, 1, new QTableWidgetItem(Value));
}

// A scroll bar value of 4 means that table row 4 is on top, which is row 5 here.
int TQuarvoValueListEditor::TopRow() const {
    return verticalScrollBar()->value() + 1;
}

void TQuarvoValueListEditor::SetTopRow(int Value) {
    verticalScrollBar()->setValue(Value - 1);
}

int TQuarvoValueListEditor::Row() const {
    return currentRow() + 1;
}

// Rows and the title row are h + g high: row r's top lies at r x (h + g), as the buttons are placed.
void TQuarvoValueListEditor::ApplyRowHeight() {
    // The style's own minimum is lifted first so that it does not hold back a small row height.
    // With the default height of 21 a row takes 22 pixels.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(FDefaultRowHeight + GridLineWidth);
    horizontalHeader()->setFixedHeight(FDefaultRowHeight + GridLineWidth);
}

// Buttons are only placed again, but a picture is drawn for one size and so has to be made anew.
void TQuarvoValueListEditor::SetDefaultRowHeight(int Value) {
    if (Value == FDefaultRowHeight) return;
    FDefaultRowHeight = Value;
    ApplyRowHeight();
    for (QPushButton* button : FButtonList) PlaceButton(button);
    if (FShowDeleteImages) {
        RemoveDeleteImages();
        CreateDeleteImages();
    }
}

// An unchanged value still rebuilds, which is the way to match the buttons to a changed number of
// rows. ResizeHandling comes last because the delete pictures move aside when there are buttons.
void TQuarvoValueListEditor::SetShowButtons(bool Value) {
    FShowButtons = Value;
    RemoveButtons();
    if (Value) CreateButtons();
    ResizeHandling();
}

void TQuarvoValueListEditor::SetShowDeleteImages(bool Value) {
    FShowDeleteImages = Value;
    RemoveDeleteImages();
    if (Value) CreateDeleteImages();
    ResizeHandling();
}

void TQuarvoValueListEditor::CreateButtons() {
    for (int i = 0; i < rowCount(); ++i) {
        auto* button = new QPushButton(QStringLiteral("..."), this);
        // The Tag is a position in the view, not a fixed row; ShownRow adds the scroll offset.
        SetTag(button, i + 1);
        // A click must not take the keyboard focus away from the table.
        button->setFocusPolicy(Qt::NoFocus);
        // any mouse button going down on it counts (eventFilter); a push button itself answers the left one only
        button->installEventFilter(this);
        PlaceButton(button);
        // A child made after its parent was shown stays hidden until it is shown itself.
        button->show();
        FButtonList.push_back(button);
    }
}

// The buttons are deleted at once, even when this is reached from a handler of EditorButtonClick;
// eventFilter watches for that.
void TQuarvoValueListEditor::RemoveButtons() {
    for (QPushButton* button : FButtonList) delete button;
    FButtonList.clear();
}

void TQuarvoValueListEditor::CreateDeleteImages() {
    const int h = FDefaultRowHeight;
    for (int i = 0; i < rowCount(); ++i) {
        auto* image = new QLabel(this);
        SetTag(image, i + 1);
        image->setPixmap(DeleteImagePicture(h));
        image->installEventFilter(this);
        PlaceDeleteImage(image);
        image->show();
        FDeleteImages.push_back(image);
    }
}

void TQuarvoValueListEditor::RemoveDeleteImages() {
    for (QLabel* image : FDeleteImages) delete image;
    FDeleteImages.clear();
}

// With width 300, h 21 and g 1, the button with Tag 2 lies at x = 300 - 21 - 3 = 276 and y = 22 +
// 22 = 44.
void TQuarvoValueListEditor::PlaceButton(QPushButton* Button) const {
    const int h = FDefaultRowHeight;
    const int g = GridLineWidth;
    const int r = int(GetTag(Button));
    Button->setGeometry(width() - h - 3, h + g + (r - 1) * (h + g), h, h);
}

void TQuarvoValueListEditor::PlaceDeleteImage(QLabel* Image) const {
    const int h = FDefaultRowHeight;
    const int g = GridLineWidth;
    const int r = int(GetTag(Image));
    // Leaves room for the button column: with h 21 the picture moves 23 pixels left, which keeps 2
    // pixels between the two.
    const int beside = FButtonList.empty() ? 0 : h + 2 * g;
    Image->setGeometry(width() - h - beside - 3, h + g + (r - 1) * (h + g), h, h);
}

// The buttons keep clear of a shown vertical scroll bar (20 pixels further left).
void TQuarvoValueListEditor::ResizeHandling() {
    const int h = FDefaultRowHeight;
    const int g = GridLineWidth;
    const bool scrollBar = verticalScrollBar()->isVisible();
    // With width 300 and h 21 this is 276, the same as in PlaceButton, or 256 beside a scroll bar.
    const int x = width() - (scrollBar ? 2 * g + h + 21 : 2 * g + h + 1);
    for (QPushButton* button : FButtonList) button->move(x, button->y());
    if (FShowDeleteImages) {
        const int beside = FButtonList.empty() ? 0 : h + 2 * g;
        for (QLabel* image : FDeleteImages) image->move(x - beside, image->y());
    }
}

// With row 5 on top, the control with Tag 3 stands for row 3 + 5 - 1 = 7.
int TQuarvoValueListEditor::ShownRow(const QWidget* Control) const {
    return int(GetTag(Control)) + TopRow() - 1;
}

void TQuarvoValueListEditor::ClearValues() {
    for (int row = 1; row < RowCount(); ++row) SetValues(row, QString());
}

void TQuarvoValueListEditor::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        const bool Control = Event->modifiers().testFlag(Qt::ControlModifier);
        if (Event->key() == Qt::Key_Insert && FKeyOptions.Contains(TKeyOption::keyAdd)) {
            AddRow();
            return;
        }
        // In an empty table Row() is 0 and RowCount() is 1, so the down arrow adds the first row
        // too.
        if (Event->key() == Qt::Key_Down && FKeyOptions.Contains(TKeyOption::keyAdd) && Row() == RowCount() - 1) {
            AddRow();
            return;
        }
        // Delete, with Ctrl too, clears the current row's value first.
        if (Event->key() == Qt::Key_Delete && Row() >= 1) SetValues(Row(), QString());
        // Ctrl+Delete ends here even without keyDelete; a plain Delete goes on to the table.
        if (Event->key() == Qt::Key_Delete && Control) {
            if (FKeyOptions.Contains(TKeyOption::keyDelete)) DeleteCurrentRow();
            return;
        }
        QTableWidget::keyPressEvent(Event);
    });
}

void TQuarvoValueListEditor::resizeEvent(QResizeEvent* Event) {
    GuardedPaintCall([&] {
        // The table arranges its scroll bars first, because ResizeHandling asks whether the
        // vertical one is visible.
        QTableWidget::resizeEvent(Event);
        ResizeHandling();
    });
}

// A click on a delete picture clears the value of the row shown beside it.
bool TQuarvoValueListEditor::eventFilter(QObject* Watched, QEvent* Event) {
    // Qt sends the second press of a quick pair as a double-click instead of a press, so both have
    // to count.
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick) {
        for (QPushButton* button : FButtonList)
            if (button == Watched) {
                // The handler may call SetShowButtons, which deletes this button and refills
                // FButtonList. The guarded pointer notices that, and the loop is left right after
                // the call because its iterator may no longer hold.
                const QPointer<QPushButton> pressed(button);
                GuardedCall([&] { emit EditorButtonClick(ShownRow(button)); });
                // a handler that took the buttons away leaves no press to deliver
                if (!pressed) return true;
                break;
            }
    }
    if (Event->type() == QEvent::MouseButtonRelease) {
        for (QLabel* image : FDeleteImages)
            if (image == Watched) {
                // Stays false when SetValues does not run to its end; the release then goes on to
                // the base class.
                bool deleted = false;
                GuardedCall([&] {
                    SetValues(ShownRow(image), QString());
                    deleted = true;
                });
                if (deleted) return true;
                break;
            }
    }
    return QTableWidget::eventFilter(Watched, Event);
}

} // namespace quarvo
