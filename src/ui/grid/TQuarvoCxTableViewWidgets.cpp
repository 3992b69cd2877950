#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include "base/Q3_TC.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/Variants.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTime>

namespace quarvo {

namespace {

TVAL_VType ColumnType(const TQuarvoCxTableView* AOwner, int AColumn) {
    const TQuarvoCxDataSource* source = AOwner->QuarvoCxDataSource();
    const TQClass_FieldDef* field = source ? source->FieldDefOf(AOwner->ColumnFieldIndex(AColumn)) : nullptr;
    const TQClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    return options ? options->ValidateType() : TVAL_VType::VNoV;
}

QString LocalNumberText(const QVariant& AValue, bool AInteger) {
    if (VarIsClear(AValue)) return QString();
    if (AInteger) return QString::number(VarAsInt64(AValue));
    QString text = QString::number(VarAsDouble(AValue), 'g', 15);
    return text.replace(QLatin1Char('.'), FormatSettings.DecimalSeparator);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Item views

TQuarvoCxItemView::TQuarvoCxItemView(TQuarvoCxTableView* AOwner, bool AFixedBand, QWidget* Parent)
    : QTableView(Parent), FOwner(AOwner), FFixedBand(AFixedBand) {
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
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }")
                      .arg(palette().color(QPalette::Active, QPalette::Midlight).name()));
    if (AFixedBand) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        verticalHeader()->hide();
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Section) { GuardedCall([&] { FOwner->SortByColumn(Section); }); });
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
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateFixedWidth(); });
    // A left click on a cell (clicked is the left button's signal).
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& Index) { GuardedCall([&] { FOwner->CellClicked(Index, visualRect(Index), false); }); });
}

void TQuarvoCxItemView::mouseDoubleClickEvent(QMouseEvent* Event) {
    QTableView::mouseDoubleClickEvent(Event);
    if (Event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(Event->position().toPoint());
    if (index.isValid()) GuardedCall([&] { FOwner->CellClicked(index, visualRect(index), true); });
}

void TQuarvoCxItemView::UpdateFixedWidth() {
    if (!FFixedBand) return;
    int width = verticalHeader()->isVisible() ? verticalHeader()->sizeHint().width() : 0;
    for (int c = 0; model() && c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    setFixedWidth(width + 2 * frameWidth());
}

void TQuarvoCxItemView::CloseEditorWithoutCommit() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

QString TQuarvoCxItemView::EmptyText() const {
    return TQuarvoCxGrid::EmptyViewText();
}

void TQuarvoCxItemView::paintEvent(QPaintEvent* Event) {
    QTableView::paintEvent(Event);
    if (FFixedBand || !model() || model()->rowCount() > 0) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(4, 4, -4, -4), Qt::AlignHCenter | Qt::AlignTop, EmptyText());
}

void TQuarvoCxItemView::keyPressEvent(QKeyEvent* Event) {
    bool handled = false;
    GuardedCall([&] {
        if (state() == QAbstractItemView::EditingState) return;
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

void TQuarvoCxItemView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    QTableView::currentChanged(Current, Previous);
    // Leaving the row posts its edit.
    if (Previous.isValid() && Current.row() != Previous.row() && !FFixedBand)
        GuardedCall([&] {
            if (FOwner->EditState() != TQuarvoCxEditState::cxes_Browse) FOwner->Post();
        });
}

// ---------------------------------------------------------------------------------------------------------------
// The column delegate

TQuarvoCxColumnDelegate::TQuarvoCxColumnDelegate(TQuarvoCxTableView* AOwner) : QStyledItemDelegate(AOwner), FOwner(AOwner) {}

QWidget* TQuarvoCxColumnDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                               const QModelIndex& Index) const {
    const int column = Index.column();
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
    if (const TQuarvoCxEditProperties* properties = FOwner->ColumnProperties(column))
        return properties->CreateEditor(Parent);
    return new QLineEdit(Parent);
}

void TQuarvoCxColumnDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const {
    const QVariant value = Index.data(Qt::EditRole);
    const TVAL_VType type = ColumnType(FOwner, Index.column());
    if (auto* date = qobject_cast<TQuarvoCxDateEdit*>(Editor)) {
        date->SetQuarvoDate(VarIsClear(value) ? 0 : VarAsDouble(value));
    } else if (auto* time = qobject_cast<TQuarvoCxTimeEdit*>(Editor)) {
        if (!VarIsClear(value)) time->setTime(ToQDateTime(VarAsDouble(value)).time());
    } else if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
        combo->setCurrentText(VarIsClear(value) ? QString() : VarAsString(value));
    } else if (auto* line = qobject_cast<QLineEdit*>(Editor)) {
        if (type == TVAL_VType::VRangeV || type == TVAL_VType::VRealV)
            line->setText(LocalNumberText(value, type == TVAL_VType::VRangeV));
        else
            line->setText(VarIsClear(value) ? QString() : VarAsString(value));
    }
}

void TQuarvoCxColumnDelegate::setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const {
    const TVAL_VType type = ColumnType(FOwner, Index.column());
    QVariant value;
    if (auto* date = qobject_cast<TQuarvoCxDateEdit*>(Editor)) {
        const TDateTime d = date->QuarvoDate();
        if (d != 0) value = VarFromDate(d);
    } else if (auto* time = qobject_cast<TQuarvoCxTimeEdit*>(Editor)) {
        const QTime t = time->time();
        value = VarFromDate(EncodeTime(t.hour(), t.minute(), t.second(), 0));
    } else if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
        if (!combo->currentText().isEmpty()) value = combo->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(Editor)) {
        const QString text = line->text().trimmed();
        if (!text.isEmpty()) {
            if (type == TVAL_VType::VRangeV || type == TVAL_VType::VRealV) {
                bool ok = false;
                QString number = text;
                number.replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
                const double d = number.toDouble(&ok);
                if (!ok) return;
                value = type == TVAL_VType::VRangeV ? QVariant(int(d)) : QVariant(d);
            } else {
                value = text;
            }
        }
    }
    GuardedCall([&] {
        Model->setData(Index, value.isValid() ? value : VarNull(), Qt::EditRole);
        FOwner->MarkModified();
    });
}

void TQuarvoCxColumnDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index) const {
    QStyledItemDelegate::paint(Painter, Option, Index);
    // "Always show editor": the column's button is drawn in every cell.
    const QString glyph = FOwner->ColumnButtonGlyph(Index.column());
    if (glyph.isEmpty()) return;
    const int size = std::min(17, Option.rect.height());
    const QRect button(Option.rect.right() - size + 1, Option.rect.top() + (Option.rect.height() - size) / 2, size, size);
    QIcon(QStringLiteral(":/bitmaps/") + glyph).paint(Painter, button);
}

} // namespace quarvo
