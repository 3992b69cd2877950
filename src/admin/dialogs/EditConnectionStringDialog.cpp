/*
 * Takes a connection string apart into a driver choice and a grid of name and value rows, and
 * joins it again on OK. SetConnectionString fills the controls and ConnectionString reads them;
 * between the two the grid itself is the only store. A password row keeps its clear value under
 * SecretRole and the mask as its text. The delegate, the itemChanged handler and MaskValue keep
 * these two in step through every edit and rename, and ConnectionString prefers SecretRole so that
 * the mask never enters the result.
 */
#include "admin/dialogs/EditConnectionStringDialog.h"

#include "base/QuarvoTexts.h"
#include "config/QDO_ConnectionKinds.h"
#include "database/TQDODatabase.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString DriverIDName = QStringLiteral("DriverID");
constexpr int NameColumn = 0;
constexpr int ValueColumn = 1;
// Valid data under this role marks a cell as masked, even when the value is empty; no data means
// that the cell's text is the value itself.
constexpr int SecretRole = Qt::UserRole + 1; // the clear value of a password cell

// Spaces around the name and its case do not matter: " password " counts too, as ConnectionString
// trims names before it writes them.
bool IsPasswordName(const QString& AName) {
    return Trim(AName).compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
}

// Edits a password value in a masked edit, starting from the clear value under SecretRole; what it writes back is
// masked by the dialog at once, so that neither the view nor a copy of the cell's text shows it.
class TConnectionValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class makes the editor and only a line edit in a password row is changed; any other
    // editor is passed on as it is.
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption,
                          const QModelIndex& AIndex) const override {
        QWidget* Editor = QStyledItemDelegate::createEditor(AParent, AOption, AIndex);
        if (auto* Edit = qobject_cast<QLineEdit*>(Editor); Edit && IsSecret(AIndex)) {
            Edit->setEchoMode(QLineEdit::Password);
            Edit->setContextMenuPolicy(Qt::NoContextMenu);
        }
        return Editor;
    }
    // The default would load the cell's text, which is the mask. Closing the editor without typing
    // would then store "*****" as the password.
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override {
        if (auto* Edit = qobject_cast<QLineEdit*>(AEditor); Edit && IsSecret(AIndex))
            Edit->setText(AIndex.data(SecretRole).toString());
        else
            QStyledItemDelegate::setEditorData(AEditor, AIndex);
    }

private:
    // Decides by the name in the same row as it stands now, so a renamed row gets the right editor
    // the next time it is edited.
    static bool IsSecret(const QModelIndex& AIndex) {
        return AIndex.column() == ValueColumn && IsPasswordName(AIndex.siblingAtColumn(NameColumn).data().toString());
    }
};

// The clear value under SecretRole, the mask as the shown text.
void MaskValue(QTableWidgetItem& AItem, const QString& AClear) {
    AItem.setData(SecretRole, AClear);
    AItem.setText(AClear.isEmpty() ? QString() : QStringLiteral("*****"));
}

} // namespace

TDlgEditConnectionString::TDlgEditConnectionString(QWidget* AOwner)
    : QDialog(AOwner), Cbx_Driver(new QComboBox(this)), Grid_Items(new QTableWidget(0, 2, this)),
      Btn_Add(new TQuarvoButton(this)), Btn_Delete(new TQuarvoButton(this)), ButtonOk(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgEditConnectionString"));
    setWindowTitle(GetText(7669)); // "Connection string"
    Cbx_Driver->setObjectName(QStringLiteral("Cbx_Driver"));
    Grid_Items->setObjectName(QStringLiteral("Grid_Items"));
    Btn_Add->setObjectName(QStringLiteral("Btn_Add"));
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // The shown text joins ID and type name, but the bare ID is kept as item data; searching and
    // writing back use that data, never the text.
    for (const TProviderNameType& Provider : QDO_ProviderNames)
        Cbx_Driver->addItem(QString::fromLatin1(Provider.DriverID) + QStringLiteral(" - ") +
                                QDO_ProviderTypeName(Provider.ProviderType),
                            QString::fromLatin1(Provider.DriverID));
    Grid_Items->setHorizontalHeaderLabels({GetText(2051), GetText(5734)}); // "Name", "Value"
    Grid_Items->horizontalHeader()->setStretchLastSection(true);
    Grid_Items->verticalHeader()->hide();
    Grid_Items->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_Items->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid_Items->setItemDelegateForColumn(ValueColumn, new TConnectionValueDelegate(Grid_Items));
    Btn_Add->SetQuarvoImage(154);
    Btn_Add->setToolTip(GetText(1084)); // "New"
    Btn_Delete->SetQuarvoImage(93);
    Btn_Delete->setToolTip(GetText(1086)); // "Delete"
    ButtonOk->setText(GetText(1651));
    ButtonOk->setDefault(true);
    ButtonCancel->setText(GetText(1652));

    auto* Form = new QFormLayout;
    Form->addRow(GetTextColon(2360), Cbx_Driver); // "Database type"
    auto* Side = new QVBoxLayout;
    Side->addWidget(Btn_Add);
    Side->addWidget(Btn_Delete);
    Side->addStretch(1);
    auto* Middle = new QHBoxLayout;
    Middle->addWidget(Grid_Items, 1);
    Middle->addLayout(Side);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOk);
    Buttons->addWidget(ButtonCancel);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addLayout(Middle, 1);
    Layout->addLayout(Buttons);
    resize(480, 320);

    connect(Btn_Add, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_AddClick(); }); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteClick(); }); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // A value written into a password row goes under SecretRole and the cell shows the mask; a row renamed to or
    // from "Password" keeps its value in the right place. The dialog's own writes are not announced.
    connect(Grid_Items, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        QTableWidgetItem* Name = Grid_Items->item(AItem->row(), NameColumn);
        QTableWidgetItem* Value = Grid_Items->item(AItem->row(), ValueColumn);
        // Both cells are needed to judge a row; until both exist there is nothing to convert.
        if (!Name || !Value) return;
        // Silences the grid widget but not its model, so the cells are still repainted while the
        // handler is not entered again by its own writes.
        const QSignalBlocker Blocker(Grid_Items);
        const bool Secret = IsPasswordName(Name->text());
        // The delegate has just written the typed text into the cell, for example "abc": it moves
        // under SecretRole and the cell shows "*****".
        if (AItem == Value) {
            if (Secret) MaskValue(*Value, Value->text());
        } else if (Secret && !Value->data(SecretRole).isValid()) {
            MaskValue(*Value, Value->text());
        } else if (!Secret && Value->data(SecretRole).isValid()) {
            Value->setText(Value->data(SecretRole).toString());
            Value->setData(SecretRole, QVariant());
        }
    });
}

// Replaces all rows. For the items DriverID = XYZ, Server = a and Password = b the choice gets
// XYZ, row 0 shows a, and row 1 shows "*****" with b under SecretRole.
void TDlgEditConnectionString::SetConnectionString(const QString& AConnectionString) {
    const QSignalBlocker Blocker(Grid_Items);
    Grid_Items->setRowCount(0);
    QString Driver;
    for (const QString& Item : QDO_ConnectionStringItems(AConnectionString)) {
        if (Trim(Item).isEmpty()) continue;
        const QString Name = QDO_ConnectionItemName(Item);
        const QString Value = QDO_ConnectionItemValue(Item, true);
        // Only the first DriverID with a value goes to the choice; a later one becomes an ordinary
        // row, so it is not lost.
        if (Driver.isEmpty() && Name.compare(DriverIDName, Qt::CaseInsensitive) == 0) {
            Driver = Value;
            continue;
        }
        const int Row = Grid_Items->rowCount();
        Grid_Items->insertRow(Row);
        Grid_Items->setItem(Row, NameColumn, new QTableWidgetItem(Name));
        auto* ValueItem = new QTableWidgetItem(Value);
        // Masked before the item enters the grid, so the clear text is never shown.
        if (IsPasswordName(Name)) MaskValue(*ValueItem, Value);
        Grid_Items->setItem(Row, ValueColumn, ValueItem);
    }
    // Stops at the first match, ignoring case. If nothing matches, Index stays -1.
    int Index = -1;
    for (int i = 0; i < Cbx_Driver->count() && Index < 0; ++i)
        if (Cbx_Driver->itemData(i).toString().compare(Driver, Qt::CaseInsensitive) == 0) Index = i;
    // An unknown driver is appended and selected: after five entries it gets index 5. With no
    // driver named nothing is added, and an index of -1 clears the choice.
    if (Index < 0 && !Driver.isEmpty()) {
        Cbx_Driver->addItem(Driver, Driver);
        Index = Cbx_Driver->count() - 1;
    }
    Cbx_Driver->setCurrentIndex(Index);
}

// Leaves the controls unchanged. Without a chosen driver no DriverID item is written; names are
// trimmed, values are taken as they are, and a row without a value item gives an empty value.
QString TDlgEditConnectionString::ConnectionString() const {
    QStringList Items;
    if (Cbx_Driver->currentIndex() >= 0)
        Items << QDO_ConnectionItem(DriverIDName, Cbx_Driver->currentData().toString());
    for (int Row = 0; Row < Grid_Items->rowCount(); ++Row) {
        const QTableWidgetItem* Name = Grid_Items->item(Row, NameColumn);
        if (!Name || Trim(Name->text()).isEmpty()) continue;
        const QTableWidgetItem* Value = Grid_Items->item(Row, ValueColumn);
        QString Text;
        if (Value) Text = Value->data(SecretRole).isValid() ? Value->data(SecretRole).toString() : Value->text();
        Items << QDO_ConnectionItem(Trim(Name->text()), Text);
    }
    return Items.join(QLatin1Char(';'));
}

void TDlgEditConnectionString::Btn_AddClick() {
    const int Row = Grid_Items->rowCount();
    {
        const QSignalBlocker Blocker(Grid_Items);
        Grid_Items->insertRow(Row);
        Grid_Items->setItem(Row, NameColumn, new QTableWidgetItem);
        Grid_Items->setItem(Row, ValueColumn, new QTableWidgetItem);
    }
    Grid_Items->setCurrentCell(Row, NameColumn);
    Grid_Items->editItem(Grid_Items->item(Row, NameColumn));
}

void TDlgEditConnectionString::Btn_DeleteClick() {
    // The current row is -1 when no cell is current, for example in an empty grid; then nothing is
    // removed.
    if (const int Row = Grid_Items->currentRow(); Row >= 0) Grid_Items->removeRow(Row);
}

// AConnectionString is written only after OK, so after Cancel the caller still has its old string.
bool EditConnectionStringDialog(QString& AConnectionString) {
    TDlgEditConnectionString Dialog(ApplicationMainForm);
    Dialog.SetConnectionString(AConnectionString);
    if (ExecModal(Dialog) != mrOk) return false;
    AConnectionString = Dialog.ConnectionString();
    return true;
}

} // namespace quarvo
