/*
 * Supplies the widgets through which a grid's table view is seen and edited: a header with filter
 * buttons, an item view used for both the fixed and the main band, and the delegate that paints
 * cells and runs their editors. The widgets hold little state of their own and turn to the owning
 * table view for records, fields, permissions and posting. An edit passes from the view's edit
 * check to createEditor and setEditorData, then through setModelData into the record. A failed
 * check stays in the delegate's flag, which must be read right after a commit to decide whether
 * the editor may close. Moving to another row posts the record under edit before the owner hears
 * of the new cell.
 */
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include "base/Q3_TC.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/Variants.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTime>

#include <utility>

namespace quarvo {

namespace {

// Set on a cell's combo whose field keeps its item under the mouse wheel.
constexpr const char* NoWheelProperty = "QuarvoCxNoWheel";

// Walks from column to field index to field definition to validation options. A missing link
// anywhere gives VNoV, so callers land in their default branch and need no null checks of their
// own.
TVAL_VType ColumnType(const TQuarvoCxTableView* AOwner, int AColumn) {
    const TQuarvoCxDataSource* source = AOwner->QuarvoCxDataSource();
    const TQClass_FieldDef* field = source ? source->FieldDefOf(AOwner->ColumnFieldIndex(AColumn)) : nullptr;
    const TQClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    return options ? options->ValidateType() : TVAL_VType::VNoV;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The column header with its filter buttons

namespace {

// In pixels. A section must be at least twice this wide to get a button, so one of 27 pixels shows
// none and one of 28 does.
constexpr int FilterButtonWidth = 14;

} // namespace

TQuarvoCxHeaderView::TQuarvoCxHeaderView(TQuarvoCxTableView* AOwner, QWidget* Parent)
    : QHeaderView(Qt::Horizontal, Parent), FOwner(AOwner) {}

// The buttons are computed afresh at each paint and press, so a repaint is enough and there is no
// stored geometry to renew.
void TQuarvoCxHeaderView::SetFilterButtons(bool Value) {
    FFilterButtons = Value;
    viewport()->update();
}

// Painting and mouse handling both take the button from here, so what is drawn and what reacts
// cannot drift apart. An empty rectangle means no button. In viewport coordinates, a section at
// 100 that is 80 wide gives right = 178 and a button over pixels 164 to 177; a header 24 high
// makes it 20 high.
QRect TQuarvoCxHeaderView::FilterButtonRect(int ALogicalIndex) const {
    if (!FFilterButtons || !FOwner || FOwner->ColumnFieldIndex(ALogicalIndex) < 0 || isSectionHidden(ALogicalIndex))
        return QRect();
    const int size = sectionSize(ALogicalIndex);
    if (size < 2 * FilterButtonWidth) return QRect();
    const int right = sectionViewportPosition(ALogicalIndex) + size - 2;
    return QRect(right - FilterButtonWidth, 2, FilterButtonWidth, std::max(0, height() - 4));
}

// The base draws the section first and the button goes on top of it. A sunken button marks a
// column that has a filter, a raised one a column without.
void TQuarvoCxHeaderView::paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const {
    // The base may leave the painter's pen, font or clipping changed, so its state is put back
    // before the button is drawn.
    Painter->save();
    QHeaderView::paintSection(Painter, Rect, LogicalIndex);
    Painter->restore();
    const QRect button = FilterButtonRect(LogicalIndex);
    if (button.isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = button;
    option.state |= FOwner->ColumnHasFilter(LogicalIndex) ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, Painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = button.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, Painter, this);
}

// A press on a filter button never reaches the base class, so it starts neither a sort click nor a
// section drag. Other left presses note the section for a possible drop on the group-by box.
void TQuarvoCxHeaderView::mousePressEvent(QMouseEvent* Event) {
    GuardedCall([&] {
        const int section = logicalIndexAt(Event->position().toPoint());
        if (Event->button() == Qt::LeftButton && section >= 0 &&
            FilterButtonRect(section).contains(Event->position().toPoint())) {
            // Set before the signal goes out, so that a release arriving while the connected slot
            // still runs is already recognised as the button's.
            FButtonPressed = true;
            emit FilterButtonClicked(section, mapToGlobal(FilterButtonRect(section).bottomLeft()));
            return;
        }
        if (Event->button() == Qt::LeftButton) {
            FDragSection = section;
            // The visual position is kept too, because the base class may move the section while
            // it is dragged and the release has to know where it stood.
            FDragVisual = section >= 0 ? visualIndex(section) : -1;
        }
        QHeaderView::mousePressEvent(Event);
    });
}

// Ends one of three gestures: a filter button press, whose release is swallowed because the base
// never saw the press; an ordinary click or move, which the base finishes; or a drop on the
// group-by box, which must leave the column order as it was.
void TQuarvoCxHeaderView::mouseReleaseEvent(QMouseEvent* Event) {
    if (FButtonPressed) {
        FButtonPressed = false;
        return;
    }
    // Both values are read and reset in one step, ahead of the early return, so no later release
    // can act on an old drag.
    const int section = std::exchange(FDragSection, -1);
    const int visual = std::exchange(FDragVisual, -1);
    const QPoint global = Event->globalPosition().toPoint();
    if (Event->button() != Qt::LeftButton || section < 0 || !FOwner || !FOwner->GroupByBoxTakesDrop(global)) {
        QHeaderView::mouseReleaseEvent(Event);
        return;
    }
    // The header ends its own drag where no section is, so that it sorts nothing, and a move it made is undone.
    QMouseEvent away(Event->type(), QPointF(-1000000, -1000000), Event->globalPosition(), Event->button(),
                     Event->buttons(), Event->modifiers());
    QHeaderView::mouseReleaseEvent(&away);
    // A section dragged from visual position 2 to 4 now reports 4, so moveSection(4, 2) takes it
    // back. The logical index in section stays the same throughout.
    if (visual >= 0 && visualIndex(section) != visual) moveSection(visualIndex(section), visual);
    // Comes last, when the header has finished its drag and restored its order, so that changes
    // made by the drop meet a header at rest.
    GuardedCall([&] { FOwner->DropColumnOnGroupByBox(section, global); });
}

// ---------------------------------------------------------------------------------------------------------------
// Item views

TQuarvoCxItemView::TQuarvoCxItemView(TQuarvoCxTableView* AOwner, bool AFixedBand, QWidget* Parent)
    : QTableView(Parent), FOwner(AOwner), FFixedBand(AFixedBand) {
    // The own header has to be installed before the connections below, because horizontalHeader()
    // returns whichever header is set at that moment.
    auto* header = new TQuarvoCxHeaderView(AOwner, this);
    setHorizontalHeader(header);
    // A header created by hand is not clickable by default, and without this sectionClicked would
    // not be emitted and sorting by click would be dead.
    header->setSectionsClickable(true);
    connect(header, &TQuarvoCxHeaderView::FilterButtonClicked, this, [this](int Section, const QPoint& Pos) {
        GuardedCall([&] { FOwner->PopupColumnFilter(Section, Pos); });
    });
    // The view does not take ownership of a delegate; this one is a child of the table view object
    // and lives as long as that does.
    setItemDelegate(new TQuarvoCxColumnDelegate(AOwner));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The colour is read from the palette once, here, and written into the style sheet as a fixed
    // value.
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }")
                      .arg(palette().color(QPalette::Active, QPalette::Midlight).name()));
    // Only the fixed band shows the vertical header, so the row indicator appears once beside the
    // two bands. It has no scroll bars, as UpdateFixedWidth makes it exactly as wide as its
    // columns.
    if (AFixedBand) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        verticalHeader()->hide();
    }
    // The header reports clicks even when sorting by the user is off, so the setting is asked at
    // each click.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Section) { GuardedCall([&] {
                if (FOwner->UserSorting()) FOwner->SortByColumn(Section);
            }); });
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& Pos) {
        GuardedCall([&] {
            if (FOwner->ParentGrid())
                FOwner->ParentGrid()->PopupHeaderMenu(FOwner, horizontalHeader()->logicalIndexAt(Pos),
                                                      horizontalHeader()->mapToGlobal(Pos));
        });
    });
    connect(verticalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& Pos) {
        GuardedCall([&] { FOwner->IndicatorPopup()->popup(verticalHeader()->mapToGlobal(Pos)); });
    });
    // Matters for the fixed band, whose total width follows its columns; in the main band the call
    // returns at once.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateFixedWidth(); });
    // A left click on a cell (clicked is the left button's signal).
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& Index) { GuardedCall([&] { FOwner->CellClicked(Index, visualRect(Index), false); }); });
}

// The base handles the double click first, so an editor it opens exists before the owner is told.
// The last argument, true, distinguishes this call from the single click reported through clicked.
void TQuarvoCxItemView::mouseDoubleClickEvent(QMouseEvent* Event) {
    QTableView::mouseDoubleClickEvent(Event);
    if (Event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(Event->position().toPoint());
    if (index.isValid()) GuardedCall([&] { FOwner->CellClicked(index, visualRect(index), true); });
}

// The base runs first so that the pressed row can become current before the menu opens for it.
// Presses outside the rows open nothing.
void TQuarvoCxItemView::mousePressEvent(QMouseEvent* Event) {
    QTableView::mousePressEvent(Event);
    if (Event->button() != Qt::RightButton) return;
    const QModelIndex index = indexAt(Event->position().toPoint());
    if (index.isValid())
        GuardedCall([&] { FOwner->PopupGroupRowMenu(index.row(), Event->globalPosition().toPoint()); });
}

// Adds up the row indicator, the visible columns and the frame on both sides. An indicator of 20,
// columns of 60 and 80 and a frame of 1 give 162 pixels. Hidden columns are left out, and without
// a model only indicator and frame count.
void TQuarvoCxItemView::UpdateFixedWidth() {
    if (!FFixedBand) return;
    int width = verticalHeader()->isVisible() ? verticalHeader()->sizeHint().width() : 0;
    for (int c = 0; model() && c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    setFixedWidth(width + 2 * frameWidth());
}

// Closes the current cell's editor without sending commitData, so the typed text never reaches
// setModelData and the record keeps its value.
void TQuarvoCxItemView::CloseEditorWithoutCommit() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

QString TQuarvoCxItemView::EmptyText() const {
    return TQuarvoCxGrid::EmptyViewText();
}

// Reports text that is typed but not yet committed. A line edit the user has not changed counts as
// nothing to report, whereas a combo has no such test here and yields its text regardless. Text is
// left untouched when the result is false.
bool TQuarvoCxItemView::OpenEditorText(QString& Text) const {
    if (state() != QAbstractItemView::EditingState) return false;
    const QWidget* editor = indexWidget(currentIndex());
    if (!editor) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(editor); line && !line->isModified()) return false;
    Text = TQuarvoCxColumnDelegate::EditorText(editor);
    return true;
}

// True means that nothing stands in the way of going on, which includes the case of no open
// editor. False means the content was refused. The editor is not closed here in either case.
bool TQuarvoCxItemView::CommitOpenEditor() {
    if (state() != QAbstractItemView::EditingState) return true;
    QWidget* editor = indexWidget(currentIndex());
    auto* delegate = qobject_cast<TQuarvoCxColumnDelegate*>(itemDelegate());
    if (!editor || !delegate) return true;
    // Runs the delegate's setModelData before returning, so the flag read next belongs to this
    // commit.
    commitData(editor);
    return !delegate->LastCommitFailed();
}

// Takes over the step to the neighbouring cell after Tab, which the base would otherwise combine
// with opening the next editor. Here closing, moving and editing are separate, so that a move
// which posts the old row, or is turned back, can be noticed in between. Other hints go to the
// base unchanged.
void TQuarvoCxItemView::closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) {
    if (Hint != QAbstractItemDelegate::EditNextItem && Hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(Editor, Hint);
        return;
    }
    // NoHint closes the editor only. Passing the original hint would let the base move and edit
    // before the checks below.
    QTableView::closeEditor(Editor, QAbstractItemDelegate::NoHint);
    const QModelIndex next =
        moveCursor(Hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!next.isValid()) return;
    // Moving to another row can post a record and so rearrange the model; a persistent index
    // follows its cell or turns invalid, where a plain one could point to another cell.
    const QPersistentModelIndex target(next);
    // Enters currentChanged, which may post the row being left. Afterwards the editor is opened by
    // hand only if the view's triggers do not already open it on a change of the current cell.
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The move's checks may have put the focus back.
    if (target.isValid() && currentIndex() == target && (target.flags() & Qt::ItemIsEditable) &&
        !(editTriggers() & QAbstractItemView::CurrentChanged))
        edit(target);
}

// Asks the owner before an editor opens, whatever the trigger was. A row without a record or a
// column without a field is not refused here but left to the base, which goes by the model's
// flags.
bool TQuarvoCxItemView::edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) {
    if (Index.isValid()) {
        bool allowed = true;
        GuardedCall([&] {
            const int field = FOwner->ColumnFieldIndex(Index.column());
            TQClass_Record* record = field >= 0 ? FOwner->RecordOfViewRow(Index.row()) : nullptr;
            allowed = !record || FOwner->State_CanEditCell(record, field);
        });
        if (!allowed) return false;
    }
    return QTableView::edit(Index, Trigger, Event);
}

// Draws the empty text only in the main band, so that it does not appear twice, and only when the
// model has no rows. The painter is created after the base has finished, since a widget can have
// just one active painter.
void TQuarvoCxItemView::paintEvent(QPaintEvent* Event) {
    GuardedPaintCall([&] {
        QTableView::paintEvent(Event);
        if (FFixedBand || !model() || model()->rowCount() > 0) return;
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(viewport()->rect().adjusted(4, 4, -4, -4), Qt::AlignHCenter | Qt::AlignTop, EmptyText());
    });
}

// Keys pass through in a fixed order: the plain Delete key is swallowed, then the owner's common
// keys get their chance, then Enter posts, Escape cancels and Insert adds a record. What nobody
// handled goes to the base.
void TQuarvoCxItemView::keyPressEvent(QKeyEvent* Event) {
    // A return inside the guarded lambda leaves only the lambda, so this flag carries the outcome
    // to the call of the base below.
    bool handled = false;
    GuardedCall([&] {
        if (state() == QAbstractItemView::EditingState) return;
        // Deleting needs Ctrl+Delete.
        if (Event->key() == Qt::Key_Delete && Event->modifiers() == Qt::NoModifier) {
            handled = true;
            return;
        }
        if (currentIndex().isValid() && FOwner->CommonKeyDown(Event->key(), Event->modifiers())) {
            handled = true;
            return;
        }
        switch (Event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FOwner->Post();
            handled = true;
            break;
        case Qt::Key_Escape:
            FOwner->Cancel();
            handled = true;
            break;
        // Outside data edit mode the key stays unhandled and goes to the base.
        case Qt::Key_Insert:
            if (FOwner->DataEditMode()) {
                FOwner->InsertRecord();
                handled = true;
            }
            break;
        default:
            break;
        }
    });
    if (!handled) QTableView::keyPressEvent(Event);
}

void TQuarvoCxItemView::focusInEvent(QFocusEvent* Event) {
    QTableView::focusInEvent(Event);
    GuardedCall([&] { FOwner->FocusChangedInto(this); });
}

// The base is told first, then a changed row posts its edit, and only then does the owner learn of
// the new cell. A move within one row posts nothing, nor does the first cell to become current, as
// Previous is invalid then.
void TQuarvoCxItemView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    QTableView::currentChanged(Current, Previous);
    if (FFixedBand) return;   // both bands share the current cell: the main band reports it
    // Leaving the row posts its edit. Coming back to the record under edit leaves nothing: a refused post puts the
    // focus back on its record, which must not be posted (and refused, with its message) once more.
    if (Previous.isValid() && Current.row() != Previous.row())
        GuardedCall([&] {
            // In browse state there is no edit to post.
            if (FOwner->EditState() == TQuarvoCxEditState::cxes_Browse) return;
            const TQClass_Record* Edited = FOwner->EditRecord();
            if (Edited && FOwner->RecordOfViewRow(Current.row()) == Edited) return;
            FOwner->Post();
        });
    GuardedCall([&] { FOwner->FocusedCellChanged(Current, Previous); });
}

// ---------------------------------------------------------------------------------------------------------------
// The column delegate

TQuarvoCxColumnDelegate::TQuarvoCxColumnDelegate(TQuarvoCxTableView* AOwner) : QStyledItemDelegate(AOwner), FOwner(AOwner) {}

// The field type decides first: date and time fields get their own editors and return early, so
// the length limit, spell check and button connections below do not concern them. The other types
// take the editor from the column's properties.
QWidget* TQuarvoCxColumnDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                               const QModelIndex& Index) const {
    const int column = Index.column();
    // Called before the editor exists, while the record still holds the values from before this
    // edit.
    FOwner->KeepValuesForCancel(FOwner->RecordOfViewRow(Index.row()));
    switch (ColumnType(FOwner, column)) {
    case TVAL_VType::VPxDate:
        return new TQuarvoCxDateEdit(Parent);
    case TVAL_VType::VPxDateTime: {
        auto* edit = new TQuarvoCxDateEdit(Parent);
        edit->AsDateTime();
        return edit;
    }
    case TVAL_VType::VPxTime:
        return new TQuarvoCxTimeEdit(Parent);
    default:
        break;
    }
    const TQuarvoCxEditProperties* properties = FOwner->ColumnProperties(column);
    // A column without properties still gets an editor, a plain line edit.
    QWidget* editor = properties ? properties->CreateEditor(Parent) : new QLineEdit(Parent);
    // The lambdas below capture this local pointer, not the delegate. Their connections use the
    // editor as context object and end with it.
    TQuarvoCxTableView* owner = FOwner;
    const TQuarvoCxDataSource* source = FOwner->QuarvoCxDataSource();
    const TQClass_FieldDef* field = source ? source->FieldDefOf(FOwner->ColumnFieldIndex(column)) : nullptr;
    const TQClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    auto* combo = qobject_cast<QComboBox*>(editor);
    // A combo that is not editable has no line edit, so this can be null and the steps that need
    // it test for that.
    QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
    // The field's maximum length holds while typing (a memo's lines are edited in its drop-down).
    if (line && options && options->ValidateMaxLength() > 0 && ColumnType(FOwner, column) != TVAL_VType::VMemoV)
        line->setMaxLength(options->ValidateMaxLength());
    // Only a mark on the widget; eventFilter looks for it and discards the wheel events of a
    // marked combo.
    if (combo && options && options->DisableMouseWheel()) combo->setProperty(NoWheelProperty, true);
    // An immediate-change field writes every change of its text at once.
    if (line && options && options->ValidateImmediateChangeEvent())
        connect(line, &QLineEdit::textEdited, editor,
                [owner, editor] { GuardedCall([&] { owner->ImmediateChange(editor); }); });
    // The spell check of the text being typed.
    if (FOwner->SpellCheckField(field))
        TQuarvoCxTableView::SetEditorSpellCheck(editor, true, FOwner->SpellCheckHandler());
    // The button of a dictionary, link or user-button cell (F2 clicks it too).
    if (auto* edit = qobject_cast<TQuarvoButtonEdit*>(editor)) {
        // The three types differ only in which owner method their button calls. A button editor on
        // a field of another type gets no connection here.
        const TVAL_VType type = ColumnType(FOwner, column);
        if (type == TVAL_VType::VDictV)
            connect(edit, &TQuarvoButtonEdit::ButtonClick, edit,
                    [owner, edit] { GuardedCall([&] { owner->DictionaryButtonClick(edit); }); });
        else if (type == TVAL_VType::VLinkV)
            connect(edit, &TQuarvoButtonEdit::ButtonClick, edit,
                    [owner, edit] { GuardedCall([&] { owner->LinkButtonClick(edit); }); });
        else if (type == TVAL_VType::VUserBtn)
            connect(edit, &TQuarvoButtonEdit::ButtonClick, edit,
                    [owner, edit] { GuardedCall([&] { owner->UserButtonClick(edit); }); });
    }
    return editor;
}

// Date and time editors take the model's edit value as a number, the others a text made by the
// table. A cell without record, field or table starts with an empty text.
void TQuarvoCxColumnDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const {
    const QVariant value = Index.data(Qt::EditRole);
    if (auto* date = qobject_cast<TQuarvoCxDateEdit*>(Editor)) {
        // A cleared value is passed on as 0.
        date->SetQuarvoDate(VarIsClear(value) ? 0 : VarAsDouble(value));
        return;
    }
    if (auto* time = qobject_cast<TQuarvoCxTimeEdit*>(Editor)) {
        // For a cleared value the editor keeps the time it was created with.
        if (!VarIsClear(value)) time->setTime(ToQDateTime(VarAsDouble(value)).time());
        return;
    }
    // Other editors start with the table's edit form of the stored content.
    const TQClass_Record* record = FOwner->RecordOfViewRow(Index.row());
    const int field = FOwner->ColumnFieldIndex(Index.column());
    const QString text = record && field >= 0 && FOwner->QuarvoTable()
                             ? FOwner->QuarvoTable()->Edit_ContentToEditControl(record, field)
                             : QString();
    if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
        combo->setCurrentText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(Editor)) {
        line->setText(text);
        // This flag is how setModelData and OpenEditorText recognise an editor the user has not
        // touched, so it has to be false once the starting text is in.
        line->setModified(false);
    }
}

// Turns an editor's content into the text that the field's check receives; a time, too, is handed
// over as displayed and not as a number. An editor of an unknown kind gives an empty text.
QString TQuarvoCxColumnDelegate::EditorText(const QWidget* Editor) {
    if (const auto* time = qobject_cast<const TQuarvoCxTimeEdit*>(Editor)) return time->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(Editor)) return combo->currentText();
    if (const auto* line = qobject_cast<const QLineEdit*>(Editor)) return line->text();
    return QString();
}

// Checks the editor's text, lets the owner put it into the record and then informs the model. The
// outcome stays in FLastCommitFailed, because Qt's signature has no return value; CommitOpenEditor
// and eventFilter read it.
void TQuarvoCxColumnDelegate::setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const {
    // Cleared before the early returns, so a cell without record or field, or an untouched editor,
    // counts as success and a former refusal does not linger.
    FLastCommitFailed = false;
    // The record of the edited cell: when a row change commits the editor, the focus already stands on the next row.
    TQClass_Record* record = FOwner->RecordOfViewRow(Index.row());
    const int field = FOwner->ColumnFieldIndex(Index.column());
    if (!record || field < 0) return;
    GuardedCall([&] {
        // A button wrote the value already: the model's write only tells the views.
        if (FOwner->QuarvoCxDataSource()->SkipSetValue()) {
            Model->setData(Index, QVariant(), Qt::EditRole);
            FOwner->MarkModified();
            return;
        }
        // An editor left as it was opened writes nothing: an untouched rounded number keeps its decimals.
        if (const auto* line = qobject_cast<const QLineEdit*>(Editor); line && !line->isModified()) return;
        if (!FOwner->ValidateCellContent(record, field, EditorText(Editor))) {
            // Set before the message is shown, so the refusal is already on record if events are
            // handled while the message is open.
            FLastCommitFailed = true;
            // With a syntax message pending the validation message is held back, so that the user
            // does not get two for one input.
            if (!FOwner->SyntaxMessagePending()) FOwner->ShowValidationMessage();
            return;
        }
        // The value is in the record already: the model's write only tells the views.
        FOwner->QuarvoCxDataSource()->SetSkipSetValue();
        // The empty value is not cell content. The skip mark has to be set beforehand, or this
        // call would hand the model an empty value to store.
        Model->setData(Index, QVariant(), Qt::EditRole);
        FOwner->MarkModified();
    });
}

// Sees the editor's events before the editor does. Wheel events of marked combos are dropped, the
// owner's common keys come next, then F2 and F6, and last the keys that finish an edit. Returning
// true keeps an event from the editor.
bool TQuarvoCxColumnDelegate::eventFilter(QObject* Object, QEvent* Event) {
    auto* editor = qobject_cast<QWidget*>(Object);
    // A combo of a field that keeps its item under the wheel.
    if (editor && Event->type() == QEvent::Wheel && editor->property(NoWheelProperty).toBool()) return true;
    if (!editor || Event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(Object, Event);
    const auto* key = static_cast<QKeyEvent*>(Event);
    bool consumed = false;
    GuardedCall([&] {
        // The owner's keys take precedence over F2 and F6, and those two work only without
        // modifiers, so a combination such as Ctrl+F2 goes on to the code below.
        consumed = FOwner->CommonKeyDown(key->key(), key->modifiers());
        if (consumed || key->modifiers() != Qt::NoModifier) return;
        // F2 presses the editor's button or drops its list down.
        if (key->key() == Qt::Key_F2) {
            if (auto* edit = qobject_cast<TQuarvoPxButtonEdit*>(editor)) {
                edit->PickButtonClick();
                consumed = true;
            } else if (auto* blob = qobject_cast<TQuarvoCxBlobEdit*>(editor)) {
                blob->DropDown();
                consumed = true;
            } else if (auto* date = qobject_cast<TQuarvoCxDateEdit*>(editor)) {
                date->DropDown();
                consumed = true;
            } else if (auto* combo = qobject_cast<TQuarvoPxComboBox*>(editor)) {
                combo->showPopup();
                consumed = true;
            }
        }
        // F6 in a button edit: the layer-description tree of its text.
        if (key->key() == Qt::Key_F6)
            if (auto* edit = qobject_cast<TQuarvoPxButtonEdit*>(editor)) {
                FOwner->ShowSEP3Tree(edit);
                consumed = true;
            }
    });
    if (consumed) return true;
    QAbstractItemDelegate::EndEditHint hint;
    switch (key->key()) {
    case Qt::Key_Tab:
        // Shift+Tab can arrive as Tab with the Shift modifier or as Backtab, and both lead to the
        // previous cell.
        hint = key->modifiers() & Qt::ShiftModifier ? EditPreviousItem : EditNextItem;
        break;
    case Qt::Key_Backtab:
        hint = EditPreviousItem;
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter finishes the edit and stays on the cell: closeEditor passes this hint straight to
        // the base, without the step to a neighbour.
        hint = SubmitModelCache;
        break;
    default:
        return QStyledItemDelegate::eventFilter(Object, Event);
    }
    // The view runs setModelData while this signal is being delivered, so the flag tested next is
    // that of this commit.
    emit commitData(editor);
    // After a refusal the editor stays open with the typed text, and the key is used up so that
    // neither the editor nor the base acts on it.
    if (FLastCommitFailed) return true;
    emit closeEditor(editor, hint);
    return true;
}

// Falls back to the standard drawing when PaintCell declines. The button glyph comes last in both
// cases, so it lies on top of the text.
void TQuarvoCxColumnDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index) const {
    bool drawn = false;
    GuardedPaintCall([&] { drawn = PaintCell(Painter, Option, Index); });
    if (!drawn) QStyledItemDelegate::paint(Painter, Option, Index);
    // "Always show editor": the column's button is drawn in every cell.
    const QString glyph = FOwner->ColumnButtonGlyph(Index.column());
    if (glyph.isEmpty()) return;
    // At most 17 pixels, less in a lower row. In a cell 20 high whose right edge is pixel 99, the
    // button covers 83 to 99 and starts 1 pixel below the top.
    const int size = std::min(17, Option.rect.height());
    const QRect button(Option.rect.right() - size + 1, Option.rect.top() + (Option.rect.height() - size) / 2, size, size);
    QIcon(QStringLiteral(":/bitmaps/") + glyph).paint(Painter, button);
}

// Draws in layers: background, the style's text, spelling marks, then frame, cross and corner
// mark. It returns false only when the column has no field, before anything is drawn.
bool TQuarvoCxColumnDelegate::PaintCell(QPainter* Painter, const QStyleOptionViewItem& Option,
                                        const QModelIndex& Index) const {
    const int fieldIndex = FOwner->ColumnFieldIndex(Index.column());
    TQuarvoCxDataSource* source = FOwner->QuarvoCxDataSource();
    TQClass_FieldDef* field = source ? const_cast<TQClass_FieldDef*>(source->FieldDefOf(fieldIndex)) : nullptr;
    if (!field) return false;
    TQClass_Record* record = FOwner->RecordOfViewRow(Index.row());
    const auto* view = qobject_cast<const TQuarvoCxItemView*>(Option.widget);
    const bool fixedBand = view && view->FixedBand();
    // The stripes follow the row's number among the filtered rows, not its position in the view.
    const bool odd = FOwner->FilteredRowOfViewRow(Index.row()) % 2 == 1;
    // A TColor has red in its lowest byte, so 0xDBF5FF is red FF, green F5, blue DB, a pale
    // yellow. The fixed band has its own pair of shades, and selection replaces the stripe in both
    // bands.
    TColor background = fixedBand ? (odd ? 0xDBF5FF : 0xF0FBFF) : (odd ? 0xF4F4F4 : 0xFFFFFF);
    if (Option.state & QStyle::State_Selected) background = 0xEDDCD8;
    TColor textColor = FOwner->DataEditMode() ? clBlack : clGrayText;
    // Grey text has two causes, data edit mode being off or this one cell being barred from
    // editing. The drawing handler below can still override the colour.
    if (!FOwner->State_CanEditCell(record, fieldIndex)) textColor = clGrayText;

    // A copy, because the passed option is const; initStyleOption fills it with the cell's text,
    // font and alignment from the model.
    QStyleOptionViewItem option(Option);
    initStyleOption(&option, Index);
    TQuarvoCxGrid* grid = FOwner->ParentGrid();
    if (record && grid && grid->QGrid_OnCellDrawOptions) {
        QString fontName = option.font.family();
        TQuarvoCxFontStyles fontStyle;
        if (option.font.bold()) fontStyle.Include(TQuarvoCxFontStyle::fsBold);
        if (option.font.italic()) fontStyle.Include(TQuarvoCxFontStyle::fsItalic);
        if (option.font.underline()) fontStyle.Include(TQuarvoCxFontStyle::fsUnderline);
        if (option.font.strikeOut()) fontStyle.Include(TQuarvoCxFontStyle::fsStrikeOut);
        // Colours, font name and styles go in with their current values and come back through the
        // same variables, so a handler that changes nothing leaves the cell as it was. Rows
        // without a record do not reach it.
        grid->QGrid_OnCellDrawOptions(FOwner, record, field, fieldIndex, odd, background, textColor, fontName,
                                      fontStyle);
        option.font.setFamily(fontName);
        option.font.setBold(fontStyle.Contains(TQuarvoCxFontStyle::fsBold));
        option.font.setItalic(fontStyle.Contains(TQuarvoCxFontStyle::fsItalic));
        option.font.setUnderline(fontStyle.Contains(TQuarvoCxFontStyle::fsUnderline));
        option.font.setStrikeOut(fontStyle.Contains(TQuarvoCxFontStyle::fsStrikeOut));
    }
    // The cell's colours replace the style's: the selection too is drawn as a background.
    option.state &= ~QStyle::State_Selected;
    option.state &= ~QStyle::State_HasFocus;
    option.backgroundBrush = QBrush(TColorToQColor(background));
    option.palette.setColor(QPalette::Text, TColorToQColor(textColor));
    Painter->fillRect(option.rect, TColorToQColor(background));
    // The widget's own style is preferred so that its style sheet applies; the application's style
    // serves when the option names no widget.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, Painter, widget);
    // The misspelt parts of the text, underlined.
    if (record && FOwner->SpellCheckField(field) && !option.text.isEmpty()) {
        Painter->save();
        Painter->setFont(option.font);
        // The text area: the line of text, centred in the style's text rectangle.
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
        // Text and underline must share one baseline. In a text rectangle 30 high with a font
        // height of 16 the line starts 7 pixels down; a rectangle lower than the font limits the
        // line to its own height.
        const int lineHeight = std::min(textRect.height(), QFontMetrics(option.font).height());
        const QRect textArea(textRect.left(), textRect.top() + (textRect.height() - lineHeight) / 2, textRect.width(),
                             lineHeight);
        FOwner->DrawSpellErrors(*Painter, Index.column(), fieldIndex, textArea, option.rect, option.text, record);
        Painter->restore();
    }

    // The open editor covers its cell, so frame, cross and corner mark are left out there. They
    // also need a record and a grid, but the cell counts as drawn without them.
    const bool editing = view && view->IsEditing(Index);
    if (!record || editing || !grid) return true;
    const QRect r = option.rect;
    Painter->save();
    TColor color = 0;
    if (grid->QGrid_OnCellFrameColor && grid->QGrid_OnCellFrameColor(FOwner, record, field, fieldIndex, color)) {
        Painter->setPen(TColorToQColor(color));
        Painter->setBrush(Qt::NoBrush);
        // An outline one pixel wide reaches one pixel beyond the given width, so an 80 wide cell
        // is passed as 79 to keep the frame inside it.
        Painter->drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
    }
    // Reset so that the cross handler does not start with the colour of the frame.
    color = 0;
    if (grid->QGrid_OnCellXColor && grid->QGrid_OnCellXColor(FOwner, record, field, fieldIndex, color)) {
        Painter->setPen(TColorToQColor(color));
        Painter->drawLine(r.left(), r.top(), r.right(), r.bottom());
        Painter->drawLine(r.right(), r.top(), r.left(), r.bottom());
    }
    if (HasMarkedExtension(record, fieldIndex)) {
        Painter->setPen(TColorToQColor(0x0000FF));
        Painter->setBrush(TColorToQColor(0x0000FF));
        // A filled triangle with legs of 4 pixels in the top-right corner. CellHint reacts to a
        // somewhat larger square around it.
        const QPoint corners[3] = {QPoint(r.right(), r.top()), QPoint(r.right() - 4, r.top()),
                                   QPoint(r.right(), r.top() + 4)};
        Painter->drawPolygon(corners, 3);
    }
    Painter->restore();
    return true;
}

// Decides whether the corner mark is drawn. A comment or an extended text counts only if the owner
// handles that kind, and empty ones do not count.
bool TQuarvoCxColumnDelegate::HasMarkedExtension(const TQClass_Record* ARecord, int AFieldIndex) const {
    const TMEMClass_MesValueExtension* extension = ARecord ? ARecord->GetValueExtRead(AFieldIndex) : nullptr;
    if (!extension) return false;
    return (FOwner->HandleExtMesValComments() && !extension->GetMesComment().isEmpty()) ||
           (FOwner->HandleExtMesValText() && !extension->GetExtMesValText().isEmpty());
}

// Replaces the standard tool tip for valid cells. With no hint it hides a tip left from another
// cell and still returns true, so the base does not bring up one of its own.
bool TQuarvoCxColumnDelegate::helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                                        const QModelIndex& Index) {
    if (!Event || Event->type() != QEvent::ToolTip || !Index.isValid())
        return QStyledItemDelegate::helpEvent(Event, View, Option, Index);
    // CellHint may move this rectangle, so it works on a copy of the cell's.
    QRect rect = Option.rect;
    const QString hint = CellHint(Index, Event->pos(), rect);
    if (hint.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(Event->globalPos(), hint, View, rect);
    return true;
}

// The first source with something to say wins: a dictionary's load error, the corner mark, the
// grid's hint handler, then the whole text of a memo. AHintRect comes in as the cell's rectangle
// and is changed only for the mark and the handler.
QString TQuarvoCxColumnDelegate::CellHint(const QModelIndex& Index, const QPoint& APos, QRect& AHintRect) const {
    const int fieldIndex = FOwner->ColumnFieldIndex(Index.column());
    TQuarvoCxDataSource* source = FOwner->QuarvoCxDataSource();
    const TQClass_FieldDef* field = source ? source->FieldDefOf(fieldIndex) : nullptr;
    if (!field) return QString();
    // A dictionary that could not be read from its database says why.
    if (QuarvoDictionaryRegistration && !field->Field_Dic().isEmpty())
        if (const QString error = QuarvoDictionaryRegistration->DatabaseLoadError(field->Field_Dic()); !error.isEmpty())
            return error;
    TQClass_Record* record = FOwner->RecordOfViewRow(Index.row());
    const int contentWidth = AHintRect.width();
    // The red mark in the top-right corner: the value's comment, or its extended text.
    if ((FOwner->HandleExtMesValComments() || FOwner->HandleExtMesValText()) && record &&
        AHintRect.right() - APos.x() < 8 && APos.y() - AHintRect.top() < 8) {
        // Reached within 8 pixels of the top-right corner. For a cell with right edge 199 and top
        // 40 that means x from 192 and y up to 47.
        QString hint;
        // When both kinds are handled only the comment is looked at. If it is empty, the search
        // goes on with the grid's handler.
        if (const TMEMClass_MesValueExtension* extension = record->GetValueExtRead(fieldIndex))
            hint = FOwner->HandleExtMesValComments() ? extension->GetMesComment() : extension->GetExtMesValText();
        if (!hint.isEmpty()) {
            // The rectangle moves to the right of the cell: with left 100 and width 80 it starts
            // at 190, 10 pixels lower than the cell and 150 wide.
            const int left = AHintRect.left() + contentWidth + 10;
            AHintRect = QRect(left, AHintRect.top() + 10, 150, AHintRect.height());
            return hint;
        }
    }
    TQuarvoCxGrid* grid = FOwner->ParentGrid();
    if (grid && grid->QGrid_OnCellHint && record) {
        QString hint;
        grid->QGrid_OnCellHint(FOwner, record, fieldIndex, hint);
        if (!hint.isEmpty()) {
            // Kept because both edges are measured from the old left one. With left 100 and width
            // 80 the rectangle runs from 177 to 377.
            const int oldLeft = AHintRect.left();
            AHintRect.setLeft(oldLeft + contentWidth - 3);
            AHintRect.setRight(oldLeft + contentWidth + 197);
            return hint;
        }
    }
    // A memo cell shows its whole text.
    if (ColumnType(FOwner, Index.column()) == TVAL_VType::VMemoV) return Index.data(Qt::DisplayRole).toString();
    // An empty text tells helpEvent that there is nothing to show.
    return QString();
}

} // namespace quarvo
