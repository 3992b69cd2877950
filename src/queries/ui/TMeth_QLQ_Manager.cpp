/*
 * Shows the executed layer queries stored under an objects node and deletes a selected one.
 * PrepareNode takes the database, the project definitions and their pool from the node, and after
 * the window is shown the runs are read once into QLQInfo. FillList then joins definitions and run
 * records by their number and hangs a pointer to one of the two on each row, which
 * ButtonDeleteClick reads back to find what to delete. The rows do not own these objects, so the
 * list has to be filled again after every deletion.
 */
#include "queries/ui/TMeth_QLQ_Manager.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace quarvo {

namespace {

const QString ExecutedKind = QStringLiteral("QLQEXEC");
// The record field that keeps the run's definition id; the table has nine fields.
constexpr int ObjIdentField = 9;
// The four images must keep consecutive numbers, because the legend counts on from the first: i =
// 2 shows image 92 beside text 2782.
constexpr int ImagePresent = 90;
constexpr int ImageOutOfDate = 91;
constexpr int ImageNoDefinition = 92;
constexpr int ImagePartlyDeleted = 93;

// Gives an empty icon when the images are not loaded or the list is too short. AIndex must not be
// negative.
QIcon StateImage(int AIndex) {
    return PropertyImages && AIndex < PropertyImages->size() ? PropertyImages->at(AIndex) : QIcon();
}

// The row's data travels as a pointer in the first column.
constexpr int DataRole = Qt::UserRole + 1;

// Sorts by the caption as text (not as number).
class TextSortItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // As text, "10" comes before "9". The first column is compared whatever column the tree sorts
    // by.
    bool operator<(const QTreeWidgetItem& AOther) const override { return text(0) < AOther.text(0); }
};

} // namespace

// QLQInfo is created here and not when the runs are read, so FillList can go through its records
// even if nothing was ever read.
TMeth_QLQ_Manager::TMeth_QLQ_Manager(QWidget* AOwner)
    : TManagementMethodForm(AOwner), QLQInfo(CreateRoot<TQClass_Table>()) {
    setObjectName(QStringLiteral("Meth_QLQ_Manager"));
    resize(680, 460);
    setWindowTitle(GetText(1145));
    TracingCaption->setText(GetText(1145));
    SetMethodPicture(84);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2779));
    ListQueries = new QTreeWidget(this);
    ListQueries->setObjectName(QStringLiteral("ListQueries"));
    ListQueries->setColumnCount(4);
    ListQueries->setHeaderLabels({QStringLiteral("ID"), GetText(2051), GetText(4435), GetText(4420)});
    ListQueries->setColumnWidth(1, 160);
    ListQueries->setColumnWidth(2, 240);
    ListQueries->setColumnWidth(3, 110);
    ListQueries->setRootIsDecorated(false);
    ListQueries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListQueries->setSelectionMode(QAbstractItemView::SingleSelection);
    ListQueries->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListQueries->setAlternatingRowColors(true);
    // With header clicks off the list stays sorted by its first column, the one TextSortItem
    // compares.
    ListQueries->header()->setSectionsClickable(false);
    ListQueries->setSortingEnabled(true);
    ListQueries->sortByColumn(0, Qt::AscendingOrder);
    Body->addWidget(ListQueries, 1);
    auto* Legend = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* Icon = new QLabel(this);
        Icon->setPixmap(StateImage(ImagePresent + i).pixmap(16, 16));
        auto* Text = new QLabel(GetText(quint16(2780 + i)), this);
        Text->setObjectName(QStringLiteral("LBLegend%1").arg(i));
        Icon->setFixedSize(20, 20);
        // Two entries share a row, each with an icon and a text column: i = 3 lands in row 1, with
        // the icon in column 2 and the text in column 3.
        Legend->addWidget(Icon, i / 2, (i % 2) * 2);
        Legend->addWidget(Text, i / 2, (i % 2) * 2 + 1);
    }
    Legend->setColumnStretch(1, 1);
    Legend->setColumnStretch(3, 1);
    Body->addLayout(Legend);
    ButtonDelete = AddButton(QStringLiteral("ButtonDelete"), 1086);
    ButtonClose = AddButton(QStringLiteral("ButtonClose"), 1659);
    ButtonClose->setDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, [this] { done(1); });
    connect(ButtonDelete, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonDeleteClick(); }); });
    connect(ListQueries, &QTreeWidget::itemSelectionChanged, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    SetControlStatus();
}

// Defined here because the header only declares TQClass_Table, and destroying the unique_ptr needs
// the complete type.
TMeth_QLQ_Manager::~TMeth_QLQ_Manager() = default;

bool TMeth_QLQ_Manager::PrepareNode() {
    auto* Objects = dynamic_cast<TQOMDB_Objects*>(QOMClass());
    if (!Objects || !Objects->GetDatabase()) return false;
    QString Pool;
    TQClass_PrjDefItems* Items = Objects->GetObjectPrjDefs(Pool);
    if (!Items) return false;
    // The fields are assigned after all tests have passed, so a refused node leaves the form as it
    // was.
    TheLocQueries = Objects;
    Database = Objects->GetDatabase();
    PrjDefItems = Items;
    PrjDefsPool = Pool;
    return true;
}

void TMeth_QLQ_Manager::InitAfterShow() {
    FirstActivate();
}

void TMeth_QLQ_Manager::FirstActivate() {
    if (!FActivate) return;
    // Cleared before the work starts, so an exception or a repeated call does not read the runs a
    // second time.
    FActivate = false;
    if (Database && PrjDefItems && PrjDefItems->HasObjects(ExecutedKind))
        Database->LAYERQUERIES_GetExecutedQueries(*QLQInfo);
    FillList();
}

TObject* TMeth_QLQ_Manager::RowData(const QTreeWidgetItem* AItem) const {
    // A void* may only be cast back to the type it was made from. FillList therefore turns each
    // pointer into a TObject* before storing it, and the exact class is settled later by
    // dynamic_cast.
    return AItem ? static_cast<TObject*>(AItem->data(0, DataRole).value<void*>()) : nullptr;
}

// Goes through the definitions, not the run records, so a record without a definition gets no row.
// Clearing the tree deletes the rows but not the objects they point to.
void TMeth_QLQ_Manager::FillList() {
    ListQueries->setUpdatesEnabled(false);
    ListQueries->clear();
    for (int i = 0; PrjDefItems && i < PrjDefItems->Count(); ++i) {
        TQClass_PrjDefItem* Item = PrjDefItems->Item(i);
        if (!Item || Item->Obj_Desc().compare(ExecutedKind, Qt::CaseInsensitive) != 0) continue;
        bool Ok = false;
        const int ID = Item->Obj_Name().toInt(&Ok);
        // The number is written anew so that it can be compared with field 0 as text: a name "007"
        // becomes "7". A name that is no number finds no record and is shown as partly deleted.
        const QString IDText = Ok ? QString::number(ID) : QString();
        TQClass_Record* Record = nullptr;
        for (int r = 0; Ok && r < QLQInfo->RecordCount() && !Record; ++r)
            if (QLQInfo->GetRecord(r)->GetValue(0) == IDText) Record = QLQInfo->GetRecord(r);
        auto* Row = new TextSortItem;
        Row->setText(0, Item->Obj_Name());
        // The row carries the definition itself here, so that it can still be selected and
        // deleted. Its other columns stay empty.
        if (!Record) {
            Row->setData(0, DataRole, QVariant::fromValue<void*>(static_cast<TObject*>(Item)));
            Row->setIcon(0, StateImage(ImagePartlyDeleted));
            ListQueries->addTopLevelItem(Row);
            continue;
        }
        const TDateTime Executed = Record->GetValueTimeStamp(7, 8);
        int Image = ImagePresent;
        // With bit 0 of field 6 set, the run counts as present and its definition is not looked
        // at: 3 & 1 is 1, while 2 & 1 is 0 and leads to the check. A run is out of date only if it
        // is older than the definition's last change; equal times still count as present.
        if ((Record->GetValueInt(6) & 1) == 0) {
            TSVQ_LayerQueries* Queries = QuarvoLayerQueries;
            TQClass_SVQ_LayerQuery* Query = Queries ? Queries->LoadLayerQuery(Record->GetValue(1), false) : nullptr;
            if (!Query) Image = ImageNoDefinition;
            else if (Executed < Query->ModifyTimeStamp()) Image = ImageOutOfDate;
        }
        Row->setIcon(0, StateImage(Image));
        Row->setData(0, Qt::UserRole, Image);
        Row->setText(1, Record->GetValue(4));
        Row->setText(2, Record->GetValue(5));
        Row->setText(3, DateTimeToText(Executed));
        // The row will point to the record, so the record has to lead back to its definition.
        // ButtonDeleteClick reads this field to find it.
        Record->SetValue(ObjIdentField, QString::number(Item->Obj_Ident()));
        Row->setData(0, DataRole, QVariant::fromValue<void*>(static_cast<TObject*>(Record)));
        ListQueries->addTopLevelItem(Row);
    }
    ListQueries->setUpdatesEnabled(true);
    SetControlStatus();
}

void TMeth_QLQ_Manager::SetControlStatus() {
    // ButtonDelete is null until the constructor has made it, hence the test.
    if (ButtonDelete) ButtonDelete->setEnabled(!ListQueries->selectedItems().isEmpty());
}

void TMeth_QLQ_Manager::ButtonDeleteClick() {
    const QList<QTreeWidgetItem*> Selected = ListQueries->selectedItems();
    if (Selected.isEmpty()) return;
    const QTreeWidgetItem* Row = Selected.front();
    TObject* Data = RowData(Row);
    if (!Data) return;
    // Copied because the number is taken from it further down, independently of the row.
    const QString Caption = Row->text(0);
    if (MsgDlgButtonsResFmt(4421, {Caption}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                            TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The cast tells the two kinds of row apart: it succeeds for a run without a record and gives
    // null for a run record.
    TQClass_PrjDefItem* Item = dynamic_cast<TQClass_PrjDefItem*>(Data);
    QString ResultName;
    if (!Item) {
        const auto* Record = static_cast<TQClass_Record*>(Data);
        bool Ok = false;
        const int Ident = Record->GetValue(ObjIdentField).toInt(&Ok);
        if (Ok && PrjDefItems) Item = PrjDefItems->GetDefObjByIdent(Ident, QString());
        // A partly deleted run has no record to take the result name from, so the name stays empty
        // and the search for a result node is skipped.
        ResultName = Record->GetValue(5);
    }
    bool Ok = false;
    int ID = Caption.toInt(&Ok);
    // With -1 the stored rows are left alone, but the definition is still deleted.
    if (!Ok) ID = -1;
    if (Database && ID != -1) Database->LAYERQUERIES_DeleteExecutedQuery(ID);
    // The record remains in QLQInfo, which is not read again. Its row goes all the same once the
    // definition has left PrjDefItems, because FillList starts from the definitions.
    if (Item && Database) Database->QUERY_HandleData(TExeCmdAction::tecmd_delete, PrjDefsPool, Item, PrjDefItems);
    if (!ResultName.isEmpty() && TheLocQueries) {
        // Result nodes are found by name and run number: "Walls" and 12 give "Walls [12]".
        const QString NodeName = ResultName + QStringLiteral(" [") + QString::number(ID) + QLatin1Char(']');
        auto* Child = dynamic_cast<TQOMDB_ObjectQuery*>(
            TheLocQueries->FindChildClassByUserClassName(TQOMDB_ObjectQuery::Class(), NodeName, false));
        if (Child) {
            // The node holds its definition by pointer: the node goes first, then the definition.
            TQClass_PrjDefItem* ChildItem = Child->QPrjDefItem();
            // Pointers are compared, not contents, to learn whether the child's definition belongs
            // to PrjDefItems. A child without a definition counts as not listed.
            bool Listed = false;
            for (int i = 0; ChildItem && PrjDefItems && i < PrjDefItems->Count(); ++i)
                Listed = Listed || PrjDefItems->Item(i) == ChildItem;
            if (Listed) {
                Child->SetQPrjDefItem(nullptr);
                TheLocQueries->TreeViewUI_RemoveChildNode(Child);
                if (Database) Database->QUERY_HandleData(TExeCmdAction::tecmd_delete, PrjDefsPool, ChildItem, PrjDefItems);
            } else {
                if (ChildItem && Database)
                    Database->QUERY_HandleData(TExeCmdAction::tecmd_delete, PrjDefsPool, ChildItem, nullptr);
                TheLocQueries->TreeViewUI_RemoveChildNode(Child);
            }
        }
    }
    // The old rows still point to what has just been deleted, so they must be replaced before one
    // of them is used again.
    FillList();
}

} // namespace quarvo
