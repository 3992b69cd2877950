/*
 * Shows the items of a collection object as a one-column list with a search line and a column of
 * action buttons, alone or under a name edit. Binding an object reads its CollectionOptions, which
 * decide the buttons shown; SetupEdits then has the collection build the rows, so binding comes
 * first. Clicks, keys and drops end in ListViewUI_ calls on the collection, which does the actual
 * change; RefreshTree afterwards renews the tree nodes and posts the change, and SetStatus
 * recomputes which buttons are enabled. FInSetup mutes the change handlers while rows and texts
 * are being filled.
 */
#include "ui/frames/TQFRM_Collection.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/QuarvoFrameDialogs.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>

namespace quarvo {

namespace {

// Design size, shared by both frames; the named frame adds 49 pixels of height for its name panel.
constexpr int FrameWidth = 320;
constexpr int FrameHeight = 315;
constexpr int ButtonLeft = 7;
constexpr int ButtonSize = 22;

TQuarvoButton* MakeButton(QWidget* Parent, const char* Name, int Top, int Image, const QString& Hint) {
    auto* Button = new TQuarvoButton(Parent);
    Button->setObjectName(QLatin1String(Name));
    Button->setGeometry(ButtonLeft, Top, ButtonSize, ButtonSize);
    Button->SetQuarvoImage(Image);
    Button->setToolTip(Hint);
    return Button;
}

// Asks for the widget's own hidden flag, not isVisible, which would also be false while a parent
// or the window is not yet on screen.
bool Shown(const QWidget* W) {
    return !W->isHidden();
}

// Moves the button to the top (the button column keeps its width: the buttons stay at their left).
void MoveButton(TQuarvoButton* Button, int Top) {
    Button->move(Button->x(), Top);
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_Collection)

TQFRM_Collection::TQFRM_Collection(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(FrameWidth, FrameHeight);
    FramePanel = new TQuarvoPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->setGeometry(0, 0, FrameWidth, FrameHeight);
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);

    PNBt = new TQuarvoPanel(FramePanel);
    PNBt->setObjectName(QStringLiteral("PNBt"));
    // The panel has no layout, so the buttons stay where MakeButton and MoveButton put them: 7 +
    // 22 = 29 pixels fit into the 35.
    PNBt->resize(35, FrameHeight);
    PNBt->setFixedWidth(35);
    SB_Add = MakeButton(PNBt, "SB_Add", 10, 154, GetText(4197));
    SB_Insert = MakeButton(PNBt, "SB_Insert", 40, 598, GetText(4198));
    SB_Duplicate = MakeButton(PNBt, "SB_Duplicate", 70, 600, GetText(4199));
    SB_Delete = MakeButton(PNBt, "SB_Delete", 100, 93, GetText(4200));
    SB_Up = MakeButton(PNBt, "SB_Up", 130, 597, GetText(3227));
    SB_Down = MakeButton(PNBt, "SB_Down", 160, 162, GetText(3228));
    SB_Work = MakeButton(PNBt, "SB_Work", 190, 33, GetText(3230));
    SB_Import = MakeButton(PNBt, "SB_Import", 220, 647, GetText(2303) + QStringLiteral("..."));
    SB_ImportCol = MakeButton(PNBt, "SB_ImportCol", 250, 647, GetText(2303) + QStringLiteral("..."));
    SB_Export = MakeButton(PNBt, "SB_Export", 280, 645, GetText(2438) + QStringLiteral("..."));
    // These three appear only when a special button set names them; SetupOptions hides them again
    // on each run before it applies the options.
    for (TQuarvoButton* B : {SB_Import, SB_ImportCol, SB_Export}) B->hide();

    PNSearch = new TQuarvoPanel(FramePanel);
    PNSearch->setObjectName(QStringLiteral("PNSearch"));
    PNSearch->resize(FrameWidth - 35, 30);
    PNSearch->setFixedHeight(30);
    ImSearch = new TQuarvoImage(PNSearch);
    ImSearch->setObjectName(QStringLiteral("ImSearch"));
    ImSearch->setGeometry(6, 6, 18, 18);
    ImSearch->setFixedSize(18, 18);
    if (PropertyImages) ImSearch->SetImageFromImageList(*PropertyImages, 322);
    EdSearch = new TQuarvoEdit(PNSearch);
    EdSearch->setObjectName(QStringLiteral("EdSearch"));
    // The row layout set up next arrives at the same place: margin 6, image 18 and gap 6 give x =
    // 30, and 4 + 21 + 5 fill the panel's 30 pixels.
    EdSearch->setGeometry(30, 4, FrameWidth - 35 - 36, 21);
    EdSearch->setFixedHeight(21);
    // The image, then the edit over the rest of the width.
    QHBoxLayout* SearchRow = NewRowLayout(PNSearch, QMargins(6, 4, 6, 5), 6);
    SearchRow->addWidget(ImSearch);
    SearchRow->addWidget(EdSearch, 1);
    PNSearch->hide();

    PNList = new TQuarvoPanel(FramePanel);
    PNList->setObjectName(QStringLiteral("PNList"));
    LBHint = new TQuarvoLabel(PNList);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->resize(PNList->width(), 38);
    LBHint->SetAutoSize(false);
    LBHint->SetWordWrap(true);
    LBHint->setFixedHeight(38);
    LBHint->SetCaption(QString());
    SeriesView = new TQuarvoListView(PNList);
    SeriesView->setObjectName(QStringLiteral("SeriesView"));
    SeriesView->SetColumnCount(1);
    SeriesView->setHeaderHidden(true);
    SeriesView->header()->setStretchLastSection(true);
    SeriesView->setRootIsDecorated(false);
    SeriesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SeriesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt starts the drag here, but eventFilter answers the drag and drop events of the viewport,
    // so Qt's own moving of rows does not run.
    SeriesView->setDragEnabled(true);
    SeriesView->setAcceptDrops(true);
    SeriesView->setDragDropMode(QAbstractItemView::DragDrop);
    SeriesView->SetImages(PropertyImages);
    // The search line (when shown) over the whole width; under it the list with its hint, and the buttons at the
    // right.
    QVBoxLayout* FrameColumn = NewColumnLayout(FramePanel);
    FrameColumn->addWidget(PNSearch);
    QHBoxLayout* ListRow = NewRowLayout(nullptr);
    FrameColumn->addLayout(ListRow, 1);
    ListRow->addWidget(PNList, 1);
    ListRow->addWidget(PNBt);
    QVBoxLayout* ListColumn = NewColumnLayout(PNList);
    ListColumn->addWidget(SeriesView, 1);
    ListColumn->addWidget(LBHint);
    // Two filters are needed: key presses arrive at the list itself, drag and drop events at its
    // viewport.
    SeriesView->installEventFilter(this);
    SeriesView->viewport()->installEventFilter(this);

    // Keeps the design tops, 10 to 280 in steps of 30, under the index each button has in
    // Buttons(). This has to follow the creation of all ten buttons and precede any SetupOptions,
    // which moves them and uses these tops as its slots.
    const std::array<TQuarvoButton*, 10> All = Buttons();
    for (size_t i = 0; i < All.size(); ++i) FButtonTopPositions[i] = All[i]->y();

    // Wires a click to a member function through GuardedCall. The outer lambda outlives this
    // constructor and so copies the handler pointer; the inner one runs at once and may refer to
    // it.
    const auto OnClick = [this](TQuarvoButton* B, void (TQFRM_Collection::*Handler)()) {
        connect(B, &QPushButton::clicked, this, [this, Handler] { GuardedCall([&] { (this->*Handler)(); }); });
    };
    OnClick(SB_Add, &TQFRM_Collection::SB_AddClick);
    OnClick(SB_Insert, &TQFRM_Collection::SB_InsertClick);
    OnClick(SB_Duplicate, &TQFRM_Collection::SB_DuplicateClick);
    OnClick(SB_Delete, &TQFRM_Collection::SB_DeleteClick);
    OnClick(SB_Up, &TQFRM_Collection::SB_UpClick);
    OnClick(SB_Down, &TQFRM_Collection::SB_DownClick);
    OnClick(SB_Work, &TQFRM_Collection::SB_WorkClick);
    OnClick(SB_Import, &TQFRM_Collection::SB_ImportClick);
    OnClick(SB_ImportCol, &TQFRM_Collection::SB_ImportColClick);
    OnClick(SB_Export, &TQFRM_Collection::SB_ExportClick);
    connect(SeriesView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([this] { SeriesViewClick(); }); });
    connect(SeriesView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([this] { SeriesViewChange(); }); });
    connect(SeriesView, &TQuarvoNodeView::NodeDoubleClicked, this,
            [this] { GuardedCall([this] { SeriesViewDblClick(); }); });
    connect(EdSearch, &QLineEdit::textChanged, this, [this] { GuardedCall([this] { EdSearchChange(); }); });

    // The frame is meant to fill its host, and with the class check on FrameIsValid asks the bound
    // object instead of simply answering true.
    SetAlignClient(true);
    SetAutoClassValid(true);
}

TQFRM_Collection::~TQFRM_Collection() = default;

// The order is a contract: FButtonTopPositions uses the same index, and SetupOptions shows the
// first seven by default and hides the last three. A new button means changing the array sizes and
// that limit together.
std::array<TQuarvoButton*, 10> TQFRM_Collection::Buttons() const {
    return {SB_Add, SB_Insert, SB_Duplicate, SB_Delete, SB_Up, SB_Down, SB_Work, SB_Import, SB_ImportCol, SB_Export};
}

// Binds the collection and lays out the buttons. The rows and the enabled states are left to
// SetupEdits, which the caller runs afterwards.
void TQFRM_Collection::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Back to defaults first, so that a null object, or one that fills in only some of the
    // options, does not inherit the settings of the object shown before.
    CollectionOptions = TCollectionOptions();
    if (AProperty) AProperty->GetCollectionClassInfo(CollectionOptions);
    SetupOptions();
}

// Applies the options as layers in a fixed order, where a later layer overrides an earlier one:
// design layout, move and delete only or no buttons, work button, special set, single item.
// Swapping the steps changes the result when several options are set.
void TQFRM_Collection::SetupOptions() {
    using enum TCollectionFrameOption;
    using enum TCollectionFrameButton;
    const TCollectionFrameOptions& Options = CollectionOptions.CollectionFrameOption;
    const std::array<TQuarvoButton*, 10> All = Buttons();
    // The design layout first: the options are applied to it each time.
    for (size_t i = 0; i < All.size(); ++i) {
        MoveButton(All[i], FButtonTopPositions[i]);
        // Indices 0 to 6 run from SB_Add to SB_Work; 7 to 9 are the import and export buttons.
        All[i]->setVisible(i < 7);
    }
    PNBt->show();

    const QString Hint = CollectionOptions.HintRes ? GetText(CollectionOptions.HintRes) : QString();
    LBHint->SetCaption(Hint);
    // Without a hint the label is hidden, and the layout gives its 38 pixels to the list.
    LBHint->setVisible(!Hint.isEmpty());

    // Wins over tcfb_hidebuttons when both are set. The four remaining buttons move up into the
    // first slots: Delete to 10, Up to 40, Down to 70 and Work to 100.
    if (Options.Contains(tcfb_onlymovedeletebuttons)) {
        const std::array<TQuarvoButton*, 4> Moved{SB_Delete, SB_Up, SB_Down, SB_Work};
        for (size_t i = 0; i < Moved.size(); ++i) MoveButton(Moved[i], FButtonTopPositions[i]);
        for (TQuarvoButton* B : {SB_Add, SB_Insert, SB_Duplicate}) B->hide();
    } else if (Options.Contains(tcfb_hidebuttons)) {
        PNBt->hide();
    }
    // Can be undone by the next step: a special set that contains tcfbtn_Work shows the button
    // again.
    if (Options.Contains(tcfb_hideworkbutton)) SB_Work->hide();

    if (Options.Contains(tcfb_SpecialButtonSet)) {
        const TCollectionFrameButtons& Set = CollectionOptions.CollectionFrameButton;
        // Display order of the special set, which differs from Buttons(): here Delete comes after
        // Up and Down. The export button serves two flags, one for selected items and one for the
        // whole collection.
        const std::pair<TQuarvoButton*, bool> Packed[] = {
            {SB_Add, Set.Contains(tcfbtn_Add)},
            {SB_Insert, Set.Contains(tcfbtn_Insert)},
            {SB_Duplicate, Set.Contains(tcfbtn_Duplicate)},
            {SB_Up, Set.Contains(tcfbtn_Up)},
            {SB_Down, Set.Contains(tcfbtn_Down)},
            {SB_Delete, Set.Contains(tcfbtn_Delete)},
            {SB_Work, Set.Contains(tcfbtn_Work)},
            {SB_Import, Set.Contains(tcfbtn_Import)},
            {SB_ImportCol, Set.Contains(tcfbtn_ImportCol)},
            {SB_Export, Set.Contains(tcfbtn_Export) || Set.Contains(tcfbtn_ExportCol)},
        };
        // Next advances only for a shown button, which leaves no gaps. A set of Add, Down and
        // Delete lands at 10, 40 and 70. Ten entries at most use the ten stored tops, so the index
        // stays in range.
        size_t Next = 0;
        for (const auto& [Button, Show] : Packed) {
            Button->setVisible(Show);
            if (Show) MoveButton(Button, FButtonTopPositions[Next++]);
        }
    }

    // With room for a single item there is nothing to order, duplicate or insert before, so Add
    // and Delete take the first two slots, even if an earlier layer had hidden them.
    if (CollectionOptions.MaxItemCount == 1) {
        MoveButton(SB_Add, FButtonTopPositions[0]);
        SB_Add->show();
        MoveButton(SB_Delete, FButtonTopPositions[1]);
        SB_Delete->show();
        for (TQuarvoButton* B : {SB_Insert, SB_Up, SB_Down, SB_Duplicate, SB_Work}) B->hide();
    }
    // A hidden search panel takes no space in the column layout, and the list moves up.
    PNSearch->setVisible(Options.Contains(tcfb_SearchPanel));
}

// Derives every button's enabled state from the edit state, the selection and the row count. It
// has to run after anything that changes one of these, which is why the handlers end with it.
void TQFRM_Collection::SetStatus() {
    using enum TCollectionFrameButton;
    // Without an item class or a collection no action has a target.
    if (!CollectionOptions.CollectionClass || !Collection()) {
        for (TQuarvoButton* B : Buttons()) B->setEnabled(false);
        return;
    }
    const bool Editable = ShowEnabled();
    const int Selected = int(SeriesView->SelectedNodes().size());
    const int Count = SeriesView->ItemCount();
    for (TQuarvoButton* B : {SB_Add, SB_Insert, SB_Import, SB_ImportCol}) B->setEnabled(Editable);
    // Deleting must leave the minimum: with MinItemCount 2 and two rows the button is disabled,
    // with three it is enabled if something is selected. The collection can still refuse.
    SB_Delete->setEnabled(Editable && Selected > 0 && Count > CollectionOptions.MinItemCount &&
                          Collection()->ListViewUI_EnableDeleteItems());
    bool Up = Editable && Selected > 0 && Count > 1;
    bool Down = Up;
    // Only with single selection do the ends matter: of three rows with the first selected, Down
    // is enabled and Up is not. With multiple selection both stay enabled, and the collection
    // decides on the click what can move.
    if (SeriesView->selectionMode() != QAbstractItemView::ExtendedSelection &&
        SeriesView->selectionMode() != QAbstractItemView::MultiSelection && Count > 0) {
        Up = Up && !SeriesView->Item(0)->Selected();
        Down = Down && !SeriesView->Item(Count - 1)->Selected();
    }
    SB_Up->setEnabled(Up);
    SB_Down->setEnabled(Down);
    SB_Duplicate->setEnabled(Editable && Selected == 1);
    const TCollectionFrameButtons& Set = CollectionOptions.CollectionFrameButton;
    // Exporting items needs a selection, exporting the collection only a list that is not empty;
    // either one enables the shared button.
    SB_Export->setEnabled(Editable && ((Selected > 0 && Set.Contains(tcfbtn_Export)) ||
                                       (Count > 0 && Set.Contains(tcfbtn_ExportCol))));
}

// Rebuilds the list from the collection. It is also called again after dialogs and imports that
// may have changed the items, so list nodes obtained earlier must not be kept across it.
void TQFRM_Collection::SetupEdits() {
    // Building the list raises selection signals; with the flag set their handlers return at once,
    // and one SetStatus at the end does the work.
    FInSetup = true;
    try {
        SeriesView->setSelectionMode(
            CollectionOptions.CollectionFrameOption.Contains(TCollectionFrameOption::tcfb_DisableMultiSelect)
                ? QAbstractItemView::SingleSelection
                : QAbstractItemView::ExtendedSelection);
        if (Collection())
            Collection()->ListViewUI_Build(SeriesView->ListViewHandler());
        else
            SeriesView->Clear();
        SetStatus();
    } catch (...) {
        // Cleared on failure too; otherwise the selection and search handlers would stay mute from
        // then on.
        FInSetup = false;
        throw;
    }
    FInSetup = false;
    // Runs after the flag is cleared, so the frame already works normally while the message is
    // open. The check is a warning only and does not stop the setup.
    if (Collection() && CollectionOptions.CheckUniqueProperty != 0) {
        const QString Duplicates = Collection()->CheckUniqueStringProperty(CollectionOptions.CheckUniqueProperty);
        if (!Duplicates.isEmpty()) MsgDlg(Duplicates, Collection()->GetUserClassName(), TMsgDlgType::mtWarning);
    }
}

void TQFRM_Collection::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    // After the inherited walk, which switches controls by edit mode alone; SetStatus then applies
    // the rules on selection and item count to the buttons again.
    SetStatus();
}

void TQFRM_Collection::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    LBHint->SetCaption(GetText(3256));
}

// Publishes a change of the collection: child nodes of the visible tree object, then the change
// message, then the list if the options ask for it. Does nothing while DoRefresh is false.
void TQFRM_Collection::RefreshTree() {
    if (!DoRefresh || !Collection()) return;
    // Having no visible tree object skips only the nodes; the message is still posted.
    if (TQ_Quarvo* Visible = Collection()->TreeViewUI_FindVisibleClass()) Visible->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(CollectionOptions.PropsMsg);
    // This can replace all rows, so callers look up list nodes after RefreshTree, not before.
    if (CollectionOptions.NeedFullRefresh) SetupEdits();
}

// A maximum of 0 means no limit. With 5, the fifth item is still accepted, since four rows are
// below it; the sixth attempt shows the message and is refused.
bool TQFRM_Collection::CheckMaxItemCount() {
    const int Max = CollectionOptions.MaxItemCount;
    if (Max == 0 || SeriesView->ItemCount() < Max) return true;
    MsgDlgResFmt(4244, {Max}, 4197, TMsgDlgType::mtInformation);
    return false;
}

// Decides what the new item will be, using the first matching option. True hands back a class and
// perhaps a Source instance to create it from; false means the caller must add nothing, because
// the user cancelled or the collection's own dialog has already done the adding.
bool TQFRM_Collection::ChooseNewItem(const QPoint& PopupPos, TQ_QuarvoClass& ItemClass,
                                     std::unique_ptr<TQ_Quarvo>& Source) {
    using enum TCollectionFrameOption;
    const TCollectionFrameOptions& Options = CollectionOptions.CollectionFrameOption;
    ItemClass = CollectionOptions.CollectionClass;
    if (Options.Contains(tcfb_selectnewclass)) return ExecuteNewCollectionItemDialog(Collection(), PopupPos, ItemClass);
    if (Options.Contains(tcfb_addnewclassinstance)) {
        Source = ExecuteNewCollectionItemInstanceDialog(Collection(), PopupPos);
        if (!Source) return false;
        // The class follows the chosen instance, which may differ from the default
        // CollectionClass.
        ItemClass = Source->ClassType();
        return true;
    }
    if (Options.Contains(tcfb_AddNewClassesUserDialog)) {
        // This dialog adds the items itself, so the list and tree are refreshed here and the
        // result is false even on success; true would make the caller add one more.
        if (Collection()->DoUserDlgNewCollectionItems(PopupPos)) {
            SetupEdits();
            RefreshTree();
        }
        return false;
    }
    return true;
}

void TQFRM_Collection::NewElementAdded(TQ_Quarvo* Item) {
    RefreshTree();
    // Fetched only now, because RefreshTree may have rebuilt the list and replaced the item's
    // node. An item without a row is skipped.
    if (auto* ListItem = static_cast<TQuarvoTreeNode*>(Item->ListViewUI_ListItem()))
        ListItem->SetTexts(0, Item->GetUserClassName());
    SeriesView->setFocus();
}

// Asks in a fixed order: item limit, the collection's consent, then the dialog, so the user
// chooses nothing that would be refused afterwards. Returns null when nothing was added.
TQ_Quarvo* TQFRM_Collection::AddNewElement(const QPoint& PopupPos) {
    if (!Collection() || !CheckMaxItemCount() || !Collection()->BeforeUserAddCollectionItem()) return nullptr;
    TQ_QuarvoClass ItemClass = nullptr;
    std::unique_ptr<TQ_Quarvo> Source;
    if (!ChooseNewItem(PopupPos, ItemClass, Source)) return nullptr;
    // Source is lent, not handed over: the unique_ptr still owns it and frees it on return. The
    // position -1 stands where SB_InsertClick passes a row index.
    TQ_Quarvo* Item = Collection()->ListViewUI_AddItem(ItemClass, -1, Source.get());
    if (Item) NewElementAdded(Item);
    SetStatus();
    return Item;
}

void TQFRM_Collection::SB_AddClick() {
    AddNewElement(SB_Add->PopupPos());
}

void TQFRM_Collection::SB_InsertClick() {
    if (!Collection() || !CheckMaxItemCount() || !Collection()->BeforeUserAddCollectionItem()) return;
    // Read before the dialog opens, so the position is that of the selection at the moment of the
    // click.
    const int Position = SeriesView->GetLastSelectedIndex();
    TQ_QuarvoClass ItemClass = nullptr;
    std::unique_ptr<TQ_Quarvo> Source;
    if (!ChooseNewItem(SB_Insert->PopupPos(), ItemClass, Source)) return;
    if (TQ_Quarvo* Item = Collection()->ListViewUI_AddItem(ItemClass, Position, Source.get())) NewElementAdded(Item);
    SetStatus();
}

void TQFRM_Collection::SB_DuplicateClick() {
    if (!Collection() || !CheckMaxItemCount()) return;
    // Only the first selected row is duplicated. A row without a persisted object behind it gives
    // null here and ends the action.
    TQuarvoTreeNode* First = SeriesView->GetFirstSelected();
    auto* Item = First ? dynamic_cast<TQ_Quarvo*>(ItemData(First)) : nullptr;
    if (!Item || !Collection()->BeforeUserAddCollectionItem() || !Collection()->BeforeUserDuplicateCollectionItem(Item))
        return;
    if (TQ_Quarvo* Copy = Collection()->ListViewUI_DuplicateItem(Item, true)) NewElementAdded(Copy);
    SetStatus();
}

void TQFRM_Collection::SB_DeleteClick() {
    if (!Collection()) return;
    if (MsgDlgButtonsPos(GetText(1717) + QLatin1Char('?'), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                         TMsgDlgBtn::mbNo, SB_Delete->MessagePos(), TMsgDlgType::mtConfirmation, 2) != mrYes)
        return;
    // Asked again after the confirmation, since the button's state dates from the last SetStatus.
    if (!Collection()->ListViewUI_EnableDeleteItems()) return;
    if (Collection()->ListViewUI_DeleteItems()) RefreshTree();
    SetStatus();
}

void TQFRM_Collection::SB_UpClick() {
    // Tree and host hear of it only when the collection reports a move; the buttons are recomputed
    // either way.
    if (Collection() && Collection()->ListViewUI_UpItems(SeriesView->GetFirstSelectedIndex())) RefreshTree();
    SetStatus();
}

void TQFRM_Collection::SB_DownClick() {
    if (Collection() && Collection()->ListViewUI_DownItems(SeriesView->GetItemsDownIndex())) RefreshTree();
    SetStatus();
}

void TQFRM_Collection::SB_WorkClick() {
    if (!Collection()) return;
    try {
        // The dialog covers the frame with a border of 5 pixels on each side: a frame of 320 by
        // 315 gives 310 by 305.
        if (ExecuteCollectionDialog(Collection(), mapToGlobal(QPoint(5, 5)), width() - 10, height() - 10)) {
            SetupEdits();
            RefreshTree();
        }
    } catch (...) {
        // The focus returns to the tree on failure as well, before the exception goes on to
        // GuardedCall.
        SetFocusToTreeView();
        throw;
    }
    SetFocusToTreeView();
}

void TQFRM_Collection::SB_ImportClick() {
    if (!Collection()) return;
    // The imported object is only the model for the new item; it belongs to this function and is
    // freed at its end.
    const std::unique_ptr<TQ_Quarvo> Source = Collection()->AddImportClassToCollection();
    if (!Source) return;
    if (TQ_Quarvo* Item = Collection()->ListViewUI_AddItem(Source->ClassType(), -1, Source.get()))
        NewElementAdded(Item);
    SetStatus();
}

void TQFRM_Collection::SB_ImportColClick() {
    if (Collection() && Collection()->ImportCollectionClass()) SetupEdits();
}

void TQFRM_Collection::SB_ExportClick() {
    if (Collection()) Collection()->ListViewUI_ExportItems();
}

void TQFRM_Collection::SeriesViewClick() {
    if (!FInSetup) SetStatus();
}

void TQFRM_Collection::SeriesViewChange() {
    if (!FInSetup) SetStatus();
}

void TQFRM_Collection::SeriesViewDblClick() {
    // Asks the host to select the item's tree node after the current event; false leaves out the
    // double-click message.
    if (DoRefresh) SelectTVNode(SeriesView, false);
}

// Reordering by mouse is tied to the Up and Down buttons: if the options hide either of them or
// the whole column, dragging is off too. Drags from other widgets are refused.
bool TQFRM_Collection::SeriesViewDragOver(const QObject* Source, int X, int Y) const {
    Q_UNUSED(X);
    Q_UNUSED(Y);
    return Source == SeriesView && ShowEnabled() && Shown(PNBt) && Shown(SB_Up) && Shown(SB_Down);
}

void TQFRM_Collection::SeriesViewDragDrop(const QObject* Source, int X, int Y) {
    // The conditions are tested again at the drop, independent of what the last drag move
    // answered.
    if (!Collection() || !SeriesViewDragOver(Source, X, Y)) return;
    if (Collection()->ListViewUI_DragItems(SeriesView->GetDragDropDestinationIndex(X, Y))) RefreshTree();
    SetStatus();
}

// Maps Insert, Delete and the plus key of the keypad to the buttons. A plus from the main keyboard
// lacks the keypad modifier and goes on to the list.
bool TQFRM_Collection::SeriesViewKeyDown(QKeyEvent* Event) {
    TQuarvoButton* Button = nullptr;
    if (Event->key() == Qt::Key_Insert)
        Button = SB_Insert;
    else if (Event->key() == Qt::Key_Delete)
        Button = SB_Delete;
    else if (Event->key() == Qt::Key_Plus && Event->modifiers().testFlag(Qt::KeypadModifier))
        Button = SB_Add;
    else
        return false;
    // Clicking the button keeps one path for mouse and keyboard, with the same checks. If it is
    // hidden or disabled nothing happens, yet the key still counts as handled.
    if (Shown(PNBt) && Shown(Button) && Button->isEnabled()) Button->click();
    Event->accept();
    return true;
}

void TQFRM_Collection::EdSearchChange() {
    if (FInSetup || !Collection()) return;
    TQ_Quarvo* Match = Collection()->CollectionClassItemBestMatch(EdSearch->text(), true);
    // Text without a match leaves the selection and scroll position as they are.
    if (!Match) return;
    // Rows selected earlier could otherwise stay selected beside the match, as the list normally
    // allows several.
    SeriesView->UnSelectAll();
    Match->ListViewUI_SelectItem();
    Match->ListViewUI_AsTopItem();
}

bool TQFRM_Collection::eventFilter(QObject* Watched, QEvent* Event) {
    bool Consumed = false;
    if (Watched == SeriesView && Event->type() == QEvent::KeyPress) {
        GuardedCall([&] { Consumed = SeriesViewKeyDown(static_cast<QKeyEvent*>(Event)); });
    } else if (Watched == SeriesView->viewport()) {
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Valid for both cases, because QDragEnterEvent derives from QDragMoveEvent.
            auto* Drag = static_cast<QDragMoveEvent*>(Event);
            const QPoint P = Drag->position().toPoint();
            bool Accept = false;
            GuardedCall([&] { Accept = SeriesViewDragOver(Drag->source(), P.x(), P.y()); });
            Drag->setAccepted(Accept);
            if (Accept) Drag->setDropAction(Qt::MoveAction);
            // Consumed even when refused, so that the view's own drag handling cannot accept it
            // after all.
            Consumed = true;
            break;
        }
        case QEvent::Drop: {
            auto* Drop = static_cast<QDropEvent*>(Event);
            const QPoint P = Drop->position().toPoint();
            GuardedCall([&] { SeriesViewDragDrop(Drop->source(), P.x(), P.y()); });
            // The list's items are rebuilt by the collection; Qt must not move or remove any itself.
            Drop->setDropAction(Qt::IgnoreAction);
            Drop->accept();
            Consumed = true;
            break;
        }
        default:
            break;
        }
    }
    return Consumed || inherited::eventFilter(Watched, Event);
}

// ---- TQFRM_NamedCollection ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_NamedCollection)

TQFRM_NamedCollection::TQFRM_NamedCollection(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(FrameWidth, FrameHeight + 49);
    FramePanel = new TQuarvoPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->setGeometry(0, 0, FrameWidth, FrameHeight + 49);
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    pan_Top = new TQuarvoPanel(FramePanel);
    pan_Top->setObjectName(QStringLiteral("pan_Top"));
    pan_Top->resize(FrameWidth, 49);
    pan_Top->setFixedHeight(49);
    BV1 = new TQuarvoBevel(pan_Top);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->setGeometry(8, 44, FrameWidth - 16, 2);
    BV1->setFixedHeight(2);
    LBName = new TQuarvoLabel(pan_Top);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setGeometry(8, 15, 60, 13);
    EDName = new TQuarvoEdit(pan_Top);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setGeometry(72, 12, FrameWidth - 80, 21);
    EDName->setFixedHeight(21);
    // The name edit and the bevel under it stretch with the frame, 8 pixels from its right edge; the label stays.
    QGridLayout* TopGrid = new QGridLayout(pan_Top);
    TopGrid->setContentsMargins(8, 12, 8, 3);
    TopGrid->setSpacing(0);
    TopGrid->setColumnMinimumWidth(0, 64);
    TopGrid->setColumnStretch(1, 1);
    TopGrid->addWidget(EDName, 0, 1);
    TopGrid->setRowMinimumHeight(1, 11);
    TopGrid->setRowStretch(1, 1);
    TopGrid->addWidget(BV1, 2, 0, 1, 2);
    pan_Bottom = new TQuarvoPanel(FramePanel);
    pan_Bottom->setObjectName(QStringLiteral("pan_Bottom"));
    QVBoxLayout* FrameColumn = NewColumnLayout(FramePanel);
    FrameColumn->addWidget(pan_Top);
    FrameColumn->addWidget(pan_Bottom, 1);

    SetAlignClient(true);
    LBName->SetCaption(GetText(2051) + QLatin1Char(':'));
    // The cast holds because the class reference passed in creates exactly this type. The new
    // frame is still unbound; SetPropertyClassObject binds it.
    CollectionFrame = static_cast<TQFRM_Collection*>(
        CreateSubFrame(TQFRM_Collection::Class(), pan_Bottom, QStringLiteral("CollectionFrame"), 0, 0));
    CollectionFrame->ClientAlignFramePanel();
    connect(EDName, &QLineEdit::textChanged, this, [this] { GuardedCall([this] { EDNameChange(); }); });
}

void TQFRM_NamedCollection::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The inner frame gets the item collection, not the named object itself; null is passed on so
    // that it drops its former object as well.
    CollectionFrame->SetPropertyClassObject(AProperty ? AProperty->NamedCollectionItems() : nullptr,
                                            AParentFrameHandler);
    // Has to follow the inner binding, which is what fills these options.
    pan_Top->setVisible(!CollectionFrame->CollectionOptions.CollectionFrameOption.Contains(
        TCollectionFrameOption::tcfb_HideNameInput));
}

void TQFRM_NamedCollection::SetupEdits() {
    FInSetup = true;
    try {
        // Setting the text fires textChanged; FInSetup keeps EDNameChange from writing the name
        // back and reporting a change the user did not make.
        EDName->setText(FPropQuarvo ? FPropQuarvo->GetUserClassName() : QString());
        CollectionFrame->SetupEdits();
    } catch (...) {
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

void TQFRM_NamedCollection::EDNameChange() {
    if (FInSetup || !FPropQuarvo) return;
    // Only the stored name loses trailing blanks; the edit keeps them. Otherwise the blank in "Old
    // name" would vanish as soon as it was typed.
    FPropQuarvo->SetUserClassName(TrimRight(EDName->text()));
    RefreshClassName();
    PropertyChange(208);
}

} // namespace quarvo
