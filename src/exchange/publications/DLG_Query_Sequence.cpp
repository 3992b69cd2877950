// The query sequence dialog of DLG_Query_Sequence.h.
#include "exchange/publications/DLG_Query_Sequence.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_QQWhere.h"
#include "exchange/publications/DLG_Query_InputParams.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

// Lets the user put together an ordered sequence of single queries from those a query offers, and
// fill in their parameters. The work is done on FWorkSequenceQueries, which ShowQuery fills from
// the query's sequence and ButtonOKClick assigns back, so cancelling leaves that sequence as it
// was. Row n of LVUsedQueries stands for entry n of the working collection, which is why
// FillUsedList follows after each add, delete or move. ExecuteQuerySequence sets Query and DB
// first, since ShowQuery and the handlers depend on them. Parameters are asked through
// ExecuteInputQueryParams, with LinkToQuery called beforehand.
TQuarvoButton* NewButton(QWidget* AParent, const char* AName) {
    auto* button = new TQuarvoButton(AParent);
    button->setObjectName(QLatin1String(AName));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Creates the controls and an empty working collection; the lists stay empty until ShowQuery runs
// with Query set.
TDlg_Query_Sequence::TDlg_Query_Sequence(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBHelp(new TQuarvoLabel(this)), LBV(new TQuarvoLabel(this)), LBU(new TQuarvoLabel(this)),
      LBI(new TQuarvoLabel(this)), LBP(new TQuarvoLabel(this)), LVAVQueries(new QListWidget(this)),
      LVUsedQueries(new QListWidget(this)), AVInfo(new TQuarvoMemo(this)), ParamInfo(new TQuarvoMemo(this)),
      Btn_Add(NewButton(this, "Btn_Add")), Btn_Delete(NewButton(this, "Btn_Delete")), Btn_UP(NewButton(this, "Btn_UP")),
      Btn_Down(NewButton(this, "Btn_Down")), Btn_Work(NewButton(this, "Btn_Work")),
      ButtonOK(NewButton(this, "ButtonOK")), ButtonCancel(NewButton(this, "ButtonCancel")),
      ButtonHelp(NewButton(this, "ButtonHelp")),
      FWorkSequenceQueries(CreateRoot<TQClass_QQSingleQueries>()) {
    setObjectName(QStringLiteral("Dlg_Query_Sequence"));
    setWindowTitle(GetText(2512));
    LVAVQueries->setObjectName(QStringLiteral("LVAVQueries"));
    LVUsedQueries->setObjectName(QStringLiteral("LVUsedQueries"));
    AVInfo->setObjectName(QStringLiteral("AVInfo"));
    ParamInfo->setObjectName(QStringLiteral("ParamInfo"));
    AVInfo->setReadOnly(true);
    ParamInfo->setReadOnly(true);
    LVAVQueries->setSelectionMode(QAbstractItemView::SingleSelection);
    // Several used entries can be deleted or moved in one go, while adding takes one available
    // query at a time.
    LVUsedQueries->setSelectionMode(QAbstractItemView::ExtendedSelection);

    LBHelp->setWordWrap(true);
    LBHelp->setText(GetTextFmt(2131, {GetText(2107)}));
    LBV->setText(GetTextColon(2106));
    LBU->setText(GetTextColon(2107));
    LBI->setText(GetTextColon(3491));
    LBP->setText(GetTextColon(5911));
    Btn_Add->setText(QStringLiteral(">"));
    Btn_Delete->setText(QStringLiteral("<"));
    Btn_UP->setText(QStringLiteral("\u2191"));
    Btn_Down->setText(QStringLiteral("\u2193"));
    Btn_Work->setText(QStringLiteral("..."));
    Btn_Add->setToolTip(GetText(1436));
    Btn_Delete->setToolTip(GetText(1086));
    Btn_UP->setToolTip(GetText(3227));
    Btn_Down->setToolTip(GetText(3228));
    Btn_Work->setToolTip(GetText(2514));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    ButtonHelp->hide();
    // They start disabled because nothing is selected yet; the two selection handlers enable them
    // later.
    for (TQuarvoButton* button : {Btn_Add, Btn_Delete, Btn_UP, Btn_Down, Btn_Work}) button->setEnabled(false);

    // Turns a member function into a slot that runs inside GuardedCall, so that an exception from
    // a handler does not pass through Qt's event dispatch.
    const auto guarded = [this](void (TDlg_Query_Sequence::*AHandler)()) {
        return [this, AHandler] { GuardedCall([this, AHandler] { (this->*AHandler)(); }); };
    };
    connect(LVAVQueries, &QListWidget::itemSelectionChanged, this, guarded(&TDlg_Query_Sequence::LVAVQueriesChange));
    // A double click reaches the handler even while the matching button is disabled, so
    // Btn_AddClick and Btn_WorkClick test the selection themselves.
    connect(LVAVQueries, &QListWidget::itemDoubleClicked, this, guarded(&TDlg_Query_Sequence::Btn_AddClick));
    connect(LVUsedQueries, &QListWidget::itemSelectionChanged, this,
            guarded(&TDlg_Query_Sequence::LVUsedQueriesChange));
    connect(LVUsedQueries, &QListWidget::itemDoubleClicked, this, guarded(&TDlg_Query_Sequence::Btn_WorkClick));
    connect(Btn_Add, &QPushButton::clicked, this, guarded(&TDlg_Query_Sequence::Btn_AddClick));
    connect(Btn_Delete, &QPushButton::clicked, this, guarded(&TDlg_Query_Sequence::Btn_DeleteClick));
    connect(Btn_UP, &QPushButton::clicked, this, guarded(&TDlg_Query_Sequence::Btn_UPClick));
    connect(Btn_Down, &QPushButton::clicked, this, guarded(&TDlg_Query_Sequence::Btn_DownClick));
    connect(Btn_Work, &QPushButton::clicked, this, guarded(&TDlg_Query_Sequence::Btn_WorkClick));
    connect(ButtonOK, &QPushButton::clicked, this, guarded(&TDlg_Query_Sequence::ButtonOKClick));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([this] { done(mrCancel); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBHelp);
    auto* grid = new QGridLayout;
    grid->addWidget(LBV, 0, 0);
    grid->addWidget(LBU, 0, 2);
    grid->addWidget(LVAVQueries, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(Btn_Add);
    middle->addWidget(Btn_Delete);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(LVUsedQueries, 1, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(Btn_UP);
    right->addWidget(Btn_Down);
    right->addWidget(Btn_Work);
    right->addStretch();
    grid->addLayout(right, 1, 3);
    grid->addWidget(LBI, 2, 0);
    grid->addWidget(LBP, 2, 2);
    grid->addWidget(AVInfo, 3, 0);
    grid->addWidget(ParamInfo, 3, 2);
    layout->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    resize(640, 460);
}

TDlg_Query_Sequence::~TDlg_Query_Sequence() = default;

// ShowQuery has normally run before the dialog appears. The flag keeps a later show from reloading
// the lists and discarding the user's changes.
void TDlg_Query_Sequence::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    GuardedCall([this] {
        if (!FShown) ShowQuery();
    });
}

void TDlg_Query_Sequence::keyPressEvent(QKeyEvent* Event) {
    if (!QueryDialogKeyPress(*this, Event, [this] { ButtonOKClick(); })) TQuarvoDlgForm::keyPressEvent(Event);
}

// Loads both lists from the query and starts the working collection afresh. A direct call reloads
// even if the dialog was filled before.
void TDlg_Query_Sequence::ShowQuery() {
    FShown = true;
    LVAVQueries->clear();
    FWorkSequenceQueries->FreeAll();
    // Without a query both lists and the working collection stay empty.
    if (!Query) return;
    TQClass_QQSingleQueries& available = *Query->Queries()->SingleQueries();
    for (int i = 0; i < available.Count(); ++i) LVAVQueries->addItem(available.SingleQuery(i)->QueryName());
    FWorkSequenceQueries->AssignClass(Query->Queries()->SequenceQueries());
    FillUsedList({});
    // Called by hand to bring the add button and the description in line with the new list.
    LVAVQueriesChange();
}

// Rebuilds the used list from the working collection and selects the given rows.
void TDlg_Query_Sequence::FillUsedList(const QList<int>& ASelect) {
    // Clearing and selecting would each report a change while list and collection do not match
    // yet. Signals are held back and the handler is called once at the end.
    QSignalBlocker blocker(LVUsedQueries);
    LVUsedQueries->clear();
    for (int i = 0; i < FWorkSequenceQueries->Count(); ++i)
        LVUsedQueries->addItem(FWorkSequenceQueries->SingleQuery(i)->QueryName());
    // A row number outside the list yields no item and is passed over.
    for (int row : ASelect)
        if (QListWidgetItem* item = LVUsedQueries->item(row)) item->setSelected(true);
    blocker.unblock();
    LVUsedQueriesChange();
}

// Scanning by index gives the rows in ascending order, which MoveSelected relies on and which
// makes the first entry the topmost one.
QList<int> TDlg_Query_Sequence::SelectedUsedRows() const {
    QList<int> rows;
    for (int i = 0; i < LVUsedQueries->count(); ++i)
        if (LVUsedQueries->item(i)->isSelected()) rows << i;
    return rows;
}

// ExecuteInputQueryParams returns at once for an entry without a parent query, so the link has to
// be set before it is called. The entry is not added to the query's sequence by this; it stays in
// the working collection.
void TDlg_Query_Sequence::LinkToQuery(TQClass_QQSingleQuery& AEntry) const {
    if (Query) AEntry.ParentQuarvo = Query->Queries()->SequenceQueries();
}

void TDlg_Query_Sequence::LVAVQueriesChange() {
    const int row = LVAVQueries->currentRow();
    // The current row can remain set after its selection was removed, so both are tested.
    const bool selected = Query && row >= 0 && LVAVQueries->item(row)->isSelected();
    Btn_Add->setEnabled(selected);
    AVInfo->setPlainText(selected ? Query->Queries()->SingleQueries()->SingleQuery(row)->QueryDescription()
                                  : QString());
}

// Brings the buttons and the parameter text in line with the selection. With several rows selected
// the text describes the topmost one.
void TDlg_Query_Sequence::LVUsedQueriesChange() {
    const QList<int> rows = SelectedUsedRows();
    Btn_Delete->setEnabled(!rows.isEmpty());
    Btn_Work->setEnabled(rows.size() == 1);
    // Moving needs at least two entries; rows already at the edge are dealt with in MoveSelected.
    const bool move = !rows.isEmpty() && LVUsedQueries->count() > 1;
    Btn_UP->setEnabled(move);
    Btn_Down->setEnabled(move);
    if (rows.isEmpty()) {
        ParamInfo->clear();
        return;
    }
    TQClass_QQSingleQuery& entry = *FWorkSequenceQueries->SingleQuery(rows.front());
    if (auto* database = dynamic_cast<IQuarvoQueryDatabase*>(DB)) {
        auto helper = CreateRoot<TQClass_QQQueryHelper>();
        LinkToQuery(entry);
        ParamInfo->setPlainText(helper->GetConditionDescription(*database, entry));
    }
    // Has to follow the general rule above: a single selected entry without parameters offers
    // nothing to edit.
    if (!entry.Where()->HasParams()) Btn_Work->setEnabled(false);
}

// Adds a copy of the selected query to the sequence. The copy enters the collection first and its
// parameters are asked afterwards, so each way out other than success has to remove it again.
void TDlg_Query_Sequence::Btn_AddClick() {
    const int row = LVAVQueries->currentRow();
    if (!Query || row < 0) return;
    const TQClass_QQSingleQuery* source = Query->Queries()->SingleQueries()->SingleQuery(row);
    if (!source) return;
    auto* copy = static_cast<TQClass_QQSingleQuery*>(FWorkSequenceQueries->AddClassCopyToCollection(source));
    if (!copy) return;
    LinkToQuery(*copy);
    bool keep = true;
    try {
        // A query without parameters is kept without a question.
        if (copy->Where()->HasParams()) keep = ExecuteInputQueryParams(DB, copy);
    } catch (...) {
        // A parameter left empty arrives here as an exception. The copy is removed before the
        // error travels on to GuardedCall, which would otherwise leave an entry the list does not
        // show.
        FWorkSequenceQueries->FreeI(copy);
        throw;
    }
    if (!keep) {
        FWorkSequenceQueries->FreeI(copy);
        return;
    }
    // Selects the new entry, which is the last: with three entries that is row 2.
    FillUsedList({FWorkSequenceQueries->Count() - 1});
}

void TDlg_Query_Sequence::Btn_DeleteClick() {
    QList<int> rows = SelectedUsedRows();
    if (rows.isEmpty()) return;
    if (MsgDlgButtons(GetText(1717) + QLatin1Char('?'), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // Deleting from the highest row down keeps the remaining numbers valid. With rows 1 and 3
    // selected, removing 1 first would turn row 3 into row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) FWorkSequenceQueries->AtFree(row);
    FillUsedList({});
    ParamInfo->clear();
}

// Moves the selected entries by one row, with ADelta -1 for up and 1 for down, and keeps them
// selected.
void TDlg_Query_Sequence::MoveSelected(int ADelta) {
    QList<int> rows = SelectedUsedRows();
    const int count = FWorkSequenceQueries->Count();
    if (rows.isEmpty() || count < 2) return;
    // The row nearest the target edge goes first. Moving rows 1 and 2 of four down handles 2 to 3
    // and then 1 to 2; the other order would carry entries past each other.
    if (ADelta > 0) std::reverse(rows.begin(), rows.end());
    // Holds the final row of each handled entry: it blocks the place for those behind it and
    // becomes the new selection. With rows 0 and 2 moved up, 0 stays and 2 goes to 1.
    QList<int> moved;
    for (int row : rows) {
        const int target = row + ADelta;
        // An entry at the edge, or behind one that could not move, stays.
        if (target < 0 || target >= count || moved.contains(target)) {
            moved << row;
            continue;
        }
        FWorkSequenceQueries->MoveItem(row, target);
        moved << target;
    }
    FillUsedList(moved);
}

void TDlg_Query_Sequence::Btn_UPClick() {
    MoveSelected(-1);
}

void TDlg_Query_Sequence::Btn_DownClick() {
    MoveSelected(1);
}

// Edits the parameters of one entry in place. The entry stays in the sequence whatever the
// parameter dialog returns, and the refresh afterwards shows its current conditions.
void TDlg_Query_Sequence::Btn_WorkClick() {
    const QList<int> rows = SelectedUsedRows();
    if (rows.size() != 1) return;
    TQClass_QQSingleQuery& entry = *FWorkSequenceQueries->SingleQuery(rows.front());
    LinkToQuery(entry);
    ExecuteInputQueryParams(DB, &entry);
    LVUsedQueriesChange();
}

void TDlg_Query_Sequence::ButtonOKClick() {
    // An empty sequence is not accepted: the user gets a message and the dialog stays open.
    if (FWorkSequenceQueries->Count() == 0) {
        MsgDlg(GetText(2121), GetText(2512), TMsgDlgType::mtInformation);
        return;
    }
    // The one step that changes the query's own sequence, done before the dialog closes with OK.
    if (Query) Query->Queries()->SequenceQueries()->AssignClass(FWorkSequenceQueries.get());
    done(mrOk);
}

bool ExecuteQuerySequence(TQ_Quarvo* ADatabase, TQClass_QQQuery* AQuery) {
    TDlg_Query_Sequence dialog(nullptr);
    dialog.Query = AQuery;
    dialog.DB = ADatabase;
    dialog.MoveToParentCenter();
    // Fills the lists before the dialog is shown and sets FShown, so showEvent does not load them
    // a second time.
    dialog.ShowQuery();
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
