/*
 * Runs a two-list picker that edits the caller's collection of selected entries directly. Two list
 * models read the collections live and hold no copies, so a method that changes the selected
 * collection must reset its model and then call SetState. Buttons, double-clicks and drops all end
 * in the same add, delete and select-all methods. Setup has to bind the collections before the
 * dialog is shown, as ExecutePropertyValueEnumerationDialog does.
 */
#include "editors/measurement/TFRM_Dlg_PropertyValueEnumeration.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QAbstractListModel>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int ImageAdd = 154;
constexpr int ImageRemove = 93;
constexpr int ImageAddAll = 676;
constexpr int ImageReset = 573;
// A format of its own lets the event filter refuse drags that carry anything else, such as text or
// files.
const char* const DragFormat = "application/x-quarvo-enumeration-entry";

// The items of a collection as rows, shown by their display names; rows can be dragged.
class TCollectionModel : public QAbstractListModel {
public:
    explicit TCollectionModel(QObject* AParent) : QAbstractListModel(AParent) {}
    void SetCollection(TQ_Quarvo* ACollection) {
        beginResetModel();
        FCollection = ACollection;
        endResetModel();
    }
    // Called after the collection was changed from outside the model, which announces no single
    // inserted or removed rows. Qt's selection model clears itself on a reset without emitting
    // signals, so the caller must follow with SetState or the buttons keep their former state.
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    // Null without a collection, for a row outside it or for an item of another type. With three
    // items the rows 0 to 2 are looked up, while -1 and 3 give null.
    TQ_Quarvo* Item(int ARow) const {
        return FCollection && ARow >= 0 && ARow < FCollection->Count()
                   ? dynamic_cast<TQ_Quarvo*>(FCollection->At(ARow))
                   : nullptr;
    }
    int rowCount(const QModelIndex& AParent) const override {
        // Qt asks for the children of a row with a valid parent; a flat list has none.
        return AParent.isValid() || !FCollection ? 0 : FCollection->Count();
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        if (ARole != Qt::DisplayRole) return {};
        const TQ_Quarvo* Object = Item(AIndex.row());
        // An item that is no TQ_Quarvo stays as a blank row, so row numbers remain equal to
        // collection indexes.
        return Object ? QVariant(Object->GetUserClassName()) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override {
        return QAbstractListModel::flags(AIndex) | Qt::ItemIsDragEnabled;
    }
    QStringList mimeTypes() const override { return {QLatin1String(DragFormat)}; }
    QMimeData* mimeData(const QModelIndexList& AIndexes) const override {
        auto* Data = new QMimeData;
        // Row 2 travels as the text "2". The drop handling tests only for the format and works
        // from the selection of the source list, not from this number.
        Data->setData(QLatin1String(DragFormat), QByteArray::number(AIndexes.isEmpty() ? -1 : AIndexes.first().row()));
        return Data;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction | Qt::CopyAction; }

private:
    // Not owned; the collection must outlive its use by the model.
    TQ_Quarvo* FCollection = nullptr;
};

QListView* NewList(QWidget* AParent, const char* AName, TCollectionModel* AModel) {
    auto* View = new QListView(AParent);
    View->setObjectName(QLatin1String(AName));
    View->setModel(AModel);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::ExtendedSelection);
    View->setDragEnabled(true);
    View->setDragDropMode(QAbstractItemView::DragDrop);
    View->setAcceptDrops(true);
    // The viewport is the widget that receives the drag and drop events, so it has to accept drops
    // too.
    View->viewport()->setAcceptDrops(true);
    return View;
}

TQuarvoSpeedButton* NewButton(QWidget* AParent, const char* AName, int AImage, quint16 AHint) {
    auto* Button = new TQuarvoSpeedButton(AParent);
    Button->setObjectName(QLatin1String(AName));
    // Without an image list, or with one too short for the index, the button keeps only its hint.
    if (PropertyImages && AImage < PropertyImages->size()) Button->setIcon(PropertyImages->at(AImage));
    Button->setToolTip(GetText(AHint));
    return Button;
}

} // namespace

// Both models are children of the form, which deletes them; the pointers here only give access.
struct TFRM_Dlg_PropertyValueEnumeration::Private {
    TCollectionModel* Possible = nullptr;
    TCollectionModel* Current = nullptr;
};

TFRM_Dlg_PropertyValueEnumeration::TFRM_Dlg_PropertyValueEnumeration(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), d(std::make_unique<Private>()) {
    setObjectName(QStringLiteral("FRM_Dlg_PropertyValueEnumeration"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    d->Possible = new TCollectionModel(this);
    d->Current = new TCollectionModel(this);
    LBPossible = new QLabel(GetTextColon(4228), this);
    LBCurrent = new QLabel(GetTextColon(4229), this);
    LVPossible = NewList(this, "LVPossible", d->Possible);
    // Adding works on the one current row, so this list drops the multiple selection NewList sets;
    // the selected list keeps it for deleting several entries at once.
    LVPossible->setSelectionMode(QAbstractItemView::SingleSelection);
    LVCurrent = NewList(this, "LVCurrent", d->Current);
    SB_Add = NewButton(this, "SB_Add", ImageAdd, 1436);
    SB_Delete = NewButton(this, "SB_Delete", ImageRemove, 1324);
    SB_AddAll = NewButton(this, "SB_AddAll", ImageAddAll, 4657);
    SB_Reset = NewButton(this, "SB_Reset", ImageReset, 4656);
    SB_Add->setEnabled(false);
    SB_Delete->setEnabled(false);
    BtOK = new QPushButton(GetText(1651), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtCancel = new QPushButton(GetText(1652), this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    // Without auto-default a focused button does not take the Return key as a click, which leaves
    // the key to keyPressEvent.
    for (QPushButton* Button : {BtOK, BtCancel}) Button->setAutoDefault(false);

    auto* Buttons = new QVBoxLayout;
    Buttons->addStretch(1);
    for (TQuarvoSpeedButton* Button : {SB_Add, SB_Delete, SB_AddAll, SB_Reset}) Buttons->addWidget(Button);
    Buttons->addStretch(1);
    auto* Grid = new QGridLayout;
    Grid->addWidget(LBPossible, 0, 0);
    Grid->addWidget(LBCurrent, 0, 2);
    Grid->addWidget(LVPossible, 1, 0);
    Grid->addLayout(Buttons, 1, 1);
    Grid->addWidget(LVCurrent, 1, 2);
    auto* Bottom = new QHBoxLayout;
    Bottom->addStretch(1);
    Bottom->addWidget(BtOK);
    Bottom->addWidget(BtCancel);
    auto* Main = new QVBoxLayout(this);
    Main->addLayout(Grid, 1);
    Main->addLayout(Bottom);
    resize(360, 240);

    // The filter sits on the viewports, not on the views, because Qt delivers the drag events
    // there.
    for (QListView* View : {LVPossible, LVCurrent}) View->viewport()->installEventFilter(this);
    // the views keep their selection models when the lists are rebuilt
    for (QListView* View : {LVPossible, LVCurrent}) {
        connect(View->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { GuardedCall([&] { SetState(); }); });
        // CanAddItem depends on the current row and on the selection, and Qt may change either one
        // before or without the other. Listening to both makes sure the last change decides the
        // button states.
        connect(View->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { GuardedCall([&] { SetState(); }); });
    }
    connect(SB_Add, &QToolButton::clicked, this, [this] { GuardedCall([&] { SB_AddClick(); }); });
    connect(SB_Delete, &QToolButton::clicked, this, [this] { GuardedCall([&] { SB_DeleteClick(); }); });
    connect(SB_AddAll, &QToolButton::clicked, this, [this] { GuardedCall([&] { SelectAllOrDefaults(true); }); });
    connect(SB_Reset, &QToolButton::clicked, this, [this] { GuardedCall([&] { SelectAllOrDefaults(false); }); });
    connect(LVPossible, &QListView::doubleClicked, this, [this] {
        GuardedCall([&] {
            if (CanAddItem()) SB_AddClick();
        });
    });
    connect(LVCurrent, &QListView::doubleClicked, this, [this] { GuardedCall([&] { SB_DeleteClick(); }); });
    connect(BtOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BtCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TFRM_Dlg_PropertyValueEnumeration::~TFRM_Dlg_PropertyValueEnumeration() = default;

// The pointers are kept, so the objects must live as long as the dialog uses them. The closing
// SetState is needed because the model resets emit no selection signals.
void TFRM_Dlg_PropertyValueEnumeration::Setup(TQ_Quarvo* AInputPropertyValue, TQ_Quarvo* ACurrentItems,
                                              TQ_Quarvo* APossibleItems) {
    InputPropertyValue = AInputPropertyValue;
    CurrentItems = ACurrentItems;
    PossibleItems = APossibleItems;
    SB_AddAll->setVisible(InputPropertyValue != nullptr);
    SB_Reset->setVisible(InputPropertyValue != nullptr);
    d->Possible->SetCollection(PossibleItems);
    d->Current->SetCollection(CurrentItems);
    SetState();
}

bool TFRM_Dlg_PropertyValueEnumeration::CanAddItem() const {
    const QModelIndex Chosen = LVPossible->currentIndex();
    // The current row counts only while it is also selected, since Qt can keep a row current after
    // its selection was cleared.
    const TQ_Quarvo* Item = Chosen.isValid() && LVPossible->selectionModel()->isSelected(Chosen)
                                ? d->Possible->Item(Chosen.row())
                                : nullptr;
    if (!Item || !CurrentItems) return false;
    // Names are compared exactly, including case. With "A" and "B" possible and "B" selected,
    // choosing "B" finds the match and returns false, while "A" passes the loop and returns true.
    const QString Name = Item->GetUserClassName();
    for (int i = 0; i < CurrentItems->Count(); ++i)
        if (const auto* Selected = dynamic_cast<const TQ_Quarvo*>(CurrentItems->At(i));
            Selected && Selected->GetUserClassName() == Name)
            return false;
    return true;
}

void TFRM_Dlg_PropertyValueEnumeration::SetState() {
    SB_Add->setEnabled(CanAddItem());
    SB_Delete->setEnabled(LVCurrent->selectionModel() && LVCurrent->selectionModel()->hasSelection());
}

void TFRM_Dlg_PropertyValueEnumeration::SB_AddClick() {
    // Checked here again because a successful check also guarantees that the item and CurrentItems
    // used below are not null.
    if (!CanAddItem()) return;
    // The selected collection gets a copy, so the possible list does not change and its model
    // needs no reset.
    CurrentItems->AddClassCopyToCollection(d->Possible->Item(LVPossible->currentIndex().row()));
    d->Current->Reset();
    SetState();
}

void TFRM_Dlg_PropertyValueEnumeration::SB_DeleteClick() {
    if (!CurrentItems || !LVCurrent->selectionModel()) return;
    // The objects are gathered before the first one is freed, because each removal shifts the rows
    // behind it. With rows 0 and 1 of three chosen, freeing row 0 first would make row 1 refer to
    // the third entry.
    std::vector<TQ_Object*> Chosen;
    for (const QModelIndex& Index : LVCurrent->selectionModel()->selectedRows())
        if (TQ_Quarvo* Item = d->Current->Item(Index.row())) Chosen.push_back(Item);
    for (TQ_Object* Item : Chosen) CurrentItems->FreeCollectionItem(Item);
    d->Current->Reset();
    SetState();
}

// The choice is made in the input value first; then the selected collection is emptied and filled
// again from the value. Without a value of the expected type or without a selected collection
// nothing changes.
void TFRM_Dlg_PropertyValueEnumeration::SelectAllOrDefaults(bool AAll) {
    auto* Value = dynamic_cast<TQClass_InputPropertyValue*>(InputPropertyValue);
    if (!Value || !CurrentItems) return;
    // The argument is the reverse of AAll: "Add all" passes false and "Reset" passes true.
    Value->SelectAllOrDefaultPickupItems(!AAll);
    CurrentItems->FreeAll();
    Value->GetCurrentPickupItems(CurrentItems);
    d->Current->Reset();
    SetState();
}

bool TFRM_Dlg_PropertyValueEnumeration::eventFilter(QObject* AWatched, QEvent* AEvent) {
    const bool OnCurrent = AWatched == LVCurrent->viewport();
    const bool OnPossible = AWatched == LVPossible->viewport();
    // Returning true further down keeps an event from the view's own drag handling, so other
    // watched objects and other event types go to the base class.
    if (!OnCurrent && !OnPossible) return TQuarvoSubForm::eventFilter(AWatched, AEvent);
    if (AEvent->type() != QEvent::DragEnter && AEvent->type() != QEvent::DragMove && AEvent->type() != QEvent::Drop)
        return TQuarvoSubForm::eventFilter(AWatched, AEvent);
    // Drag-enter and drag-move events derive from QDropEvent in Qt, so one cast fits all three
    // types.
    auto* Drop = static_cast<QDropEvent*>(AEvent);
    // Qt's item views start a drag with themselves as source, hence the comparison with the view
    // and not its viewport. A drag from another application has a null source and matches neither
    // list; a drag within one list is refused as well.
    const QObject* Source = Drop->source();
    // onto the selected list only from the possible one, and back only from the selected one
    const bool Accepted = Drop->mimeData()->hasFormat(QLatin1String(DragFormat)) &&
                          ((OnCurrent && Source == LVPossible && CanAddItem()) ||
                           (OnPossible && Source == LVCurrent && LVCurrent->selectionModel()->hasSelection()));
    if (!Accepted) {
        Drop->ignore();
        return true;
    }
    // For a finished move Qt's source view would try to remove the dragged rows itself. Reporting
    // a copy leaves changes of the collection to the two click methods.
    Drop->setDropAction(Qt::CopyAction);
    Drop->accept();
    // Enter and move events only signal acceptance; the collection changes on the drop alone.
    if (AEvent->type() == QEvent::Drop) GuardedCall([&] { OnCurrent ? SB_AddClick() : SB_DeleteClick(); });
    return true;
}

// Both keys close the dialog here and are not passed on to the base class.
void TFRM_Dlg_PropertyValueEnumeration::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Escape) {
        done(mrCancel);
        return;
    }
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        done(mrOk);
        return;
    }
    TQuarvoSubForm::keyPressEvent(AEvent);
}

bool ExecutePropertyValueEnumerationDialog(TQ_Quarvo* AInputPropertyValue, TQ_Quarvo* ACurrentItems,
                                           TQ_Quarvo* APossibleItems, const QPoint& APoint, int AWidth) {
    TFRM_Dlg_PropertyValueEnumeration Dialog(nullptr);
    // Only the width comes from the caller; the height stays the one set in the constructor. Size
    // and position are set before ExecModal shows the dialog.
    Dialog.resize(AWidth, Dialog.height());
    Dialog.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    Dialog.Setup(AInputPropertyValue, ACurrentItems, APossibleItems);
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
