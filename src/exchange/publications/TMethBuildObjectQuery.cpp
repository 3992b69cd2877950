// The object query builder of TMethBuildObjectQuery.h: the window, the query step and the template step. The
// sub-query step is in TMethBuildObjectQuerySubQuery.cpp.
#include "exchange/publications/TMethBuildObjectQuery.h"
#include "exchange/publications/QueryBuilderControls.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

template <class T>
T* Named(QWidget* AParent, const char* AName) {
    return NewQueryBuilderControl<T>(AParent, AName);
}

// The palette is copied, changed and set back, because a widget hands out its palette as a
// constant reference.
QPlainTextEdit* InfoMemo(QWidget* AParent, const char* AName) {
    auto* memo = Named<QPlainTextEdit>(AParent, AName);
    memo->setReadOnly(true);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    memo->setPalette(palette);
    return memo;
}

} // namespace

// The widgets of all three steps are created first, then laid out and connected. InitMethodData
// has to follow the Build methods because it ends in ShowStep, which touches the panels and
// buttons, and CreateHintsAndTags follows it because it reads FStep.
TMethBuildObjectQuery::TMethBuildObjectQuery(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethBuildObjectQuery"));
    TracingLabel = Named<QLabel>(this, "TracingLabel");
    QFont bold = TracingLabel->font();
    bold.setBold(true);
    TracingLabel->setFont(bold);
    LBHelp = Named<QLabel>(this, "LBHelp");
    LBHelp->setWordWrap(true);
    ButtonHelp = Named<QPushButton>(this, "ButtonHelp");
    LBDS = Named<QLabel>(this, "LBDS");
    BtnOK = Named<QPushButton>(this, "BtnOK");
    BtnCancel = Named<QPushButton>(this, "BtnCancel");
    BtnAssign = Named<QPushButton>(this, "BtnAssign");
    BuildStep1();
    BuildStep2();
    BuildStep3();

    auto* layout = new QVBoxLayout(this);
    auto* top = new QVBoxLayout;
    top->addWidget(TracingLabel);
    top->addWidget(LBHelp);
    layout->addLayout(top);
    // The three step panels share one column with equal stretch. ShowStep leaves one of them
    // visible, and a hidden widget takes no room in a layout, so the visible one gets the whole
    // space.
    layout->addWidget(PN1_Step, 1);
    layout->addWidget(PN2_Step, 1);
    layout->addWidget(PN3_Step, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ButtonHelp);
    bottom->addWidget(LBDS, 1);
    bottom->addWidget(BtnOK);
    bottom->addWidget(BtnCancel);
    bottom->addWidget(BtnAssign);
    layout->addLayout(bottom);

    // Turns a member function into a slot without parameters. Qt accepts a slot that takes fewer
    // arguments than its signal, so the same wrapper fits clicked(bool) and
    // itemDoubleClicked(item). The inner lambda copies the handler pointer because it outlives the
    // constructor.
    const auto guarded = [this](void (TMethBuildObjectQuery::*AHandler)()) {
        return [this, AHandler] { GuardedCall([this, AHandler] { (this->*AHandler)(); }); };
    };
    connect(S1LI_TeilAbfragen, &QListWidget::itemSelectionChanged, this,
            guarded(&TMethBuildObjectQuery::S1LI_TeilAbfragenClick));
    connect(S1LI_TeilAbfragen, &QListWidget::itemDoubleClicked, this, guarded(&TMethBuildObjectQuery::S1BT_WorkClick));
    connect(S1BT_New, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::S1BT_NewClick));
    connect(S1BT_Work, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::S1BT_WorkClick));
    connect(S1BT_Delete, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::S1BT_DeleteClick));
    connect(S1BT_TemplateDestFields, &QPushButton::clicked, this,
            guarded(&TMethBuildObjectQuery::S1BT_TemplateDestFieldsClick));
    connect(Btn_ExtProperties, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::Btn_ExtPropertiesClick));
    connect(S1_RBUnion, &QRadioButton::clicked, this, guarded(&TMethBuildObjectQuery::S1_RBExecuteClick));
    connect(S1_RBSequence, &QRadioButton::clicked, this, guarded(&TMethBuildObjectQuery::S1_RBExecuteClick));
    connect(TemplateTV, &TQuarvoTreeView::NodeSelectionChanged, this,
            guarded(&TMethBuildObjectQuery::TemplateTVChange));
    connect(TemplateTV, &TQuarvoTreeView::NodeClicked, this, guarded(&TMethBuildObjectQuery::TemplateTVChange));
    connect(BtnOK, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::BtnOKClick));
    connect(BtnCancel, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::BtnCancelClick));
    connect(BtnAssign, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::BtnAssignClick));
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { CallHelp(); }); });
    ConnectStep3();

    InitMethodData();
    CreateHintsAndTags();
    setMinimumSize(650, 600);
}

// Members are destroyed before the QWidget base deletes its child widgets, so the tree views would
// outlive the working copy and the template and field trees that their nodes refer to. Hence each
// view is emptied here, while those objects still exist.
TMethBuildObjectQuery::~TMethBuildObjectQuery() {
    // The views let go of the objects before the working copy goes.
    S3TV_Where->Clear();
    if (SingleQuery) SingleQuery->TreeViewUI_ClearConnection();
    TemplateTV->Clear();
    S3TV_Fields->Clear();
}

void TMethBuildObjectQuery::BuildStep1() {
    PN1_Step = Named<QWidget>(this, "PN1_Step");
    S1LB_Hint = Named<QLabel>(PN1_Step, "S1LB_Hint");
    S1LB_Hint->setWordWrap(true);
    S1LB_QueryName = Named<QLabel>(PN1_Step, "S1LB_QueryName");
    S1ED_QueryName = Named<QLineEdit>(PN1_Step, "S1ED_QueryName");
    S1ED_QueryName->setMaxLength(100);
    S1LB_TeilAbfragen = Named<QLabel>(PN1_Step, "S1LB_TeilAbfragen");
    S1LI_TeilAbfragen = Named<QListWidget>(PN1_Step, "S1LI_TeilAbfragen");
    S1BT_New = Named<QPushButton>(PN1_Step, "S1BT_New");
    S1BT_Work = Named<QPushButton>(PN1_Step, "S1BT_Work");
    S1BT_Delete = Named<QPushButton>(PN1_Step, "S1BT_Delete");
    S1LB_Ex = Named<QLabel>(PN1_Step, "S1LB_Ex");
    S1ME_Info = InfoMemo(PN1_Step, "S1ME_Info");
    S1GB1 = Named<QGroupBox>(PN1_Step, "S1GB1");
    S1_RBSequence = Named<QRadioButton>(S1GB1, "S1_RBSequence");
    S1_RBUnion = Named<QRadioButton>(S1GB1, "S1_RBUnion");
    S1LB_Sort = Named<QLabel>(S1GB1, "S1LB_Sort");
    S1_RBNone = Named<QRadioButton>(S1GB1, "S1_RBNone");
    S1_RBAsc = Named<QRadioButton>(S1GB1, "S1_RBAsc");
    S1_RBDes = Named<QRadioButton>(S1GB1, "S1_RBDes");
    S1BT_TemplateDestFields = Named<QPushButton>(S1GB1, "S1BT_TemplateDestFields");
    Btn_ExtProperties = Named<QPushButton>(PN1_Step, "Btn_ExtProperties");
    // Two groups of radio buttons inside one box.
    auto* executeGroup = new QWidget(S1GB1);
    auto* executeLayout = new QVBoxLayout(executeGroup);
    executeLayout->setContentsMargins(0, 0, 0, 0);
    executeLayout->addWidget(S1_RBUnion);
    executeLayout->addWidget(S1_RBSequence);
    auto* sortGroup = new QWidget(S1GB1);
    auto* sortLayout = new QHBoxLayout(sortGroup);
    sortLayout->setContentsMargins(0, 0, 0, 0);
    // Radio buttons exclude one another among children of the same parent. All five were created
    // under S1GB1; without the two group widgets, choosing a sort order would uncheck the choice
    // between union and sequence.
    S1_RBNone->setParent(sortGroup);
    S1_RBAsc->setParent(sortGroup);
    S1_RBDes->setParent(sortGroup);
    sortLayout->addWidget(S1_RBNone);
    sortLayout->addWidget(S1_RBAsc);
    sortLayout->addWidget(S1_RBDes);
    sortLayout->addStretch();
    S1_RBUnion->setParent(executeGroup);
    S1_RBSequence->setParent(executeGroup);
    auto* box = new QVBoxLayout(S1GB1);
    box->addWidget(executeGroup);
    box->addWidget(S1LB_Sort);
    box->addWidget(sortGroup);
    box->addWidget(S1BT_TemplateDestFields, 0, Qt::AlignLeft);

    auto* grid = new QGridLayout(PN1_Step);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(S1LB_Hint, 0, 0, 1, 2);
    grid->addWidget(S1LB_QueryName, 1, 0, 1, 2);
    grid->addWidget(S1ED_QueryName, 2, 0, 1, 2);
    grid->addWidget(S1LB_TeilAbfragen, 3, 0, 1, 2);
    grid->addWidget(S1LI_TeilAbfragen, 4, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(S1BT_New);
    buttons->addWidget(S1BT_Work);
    buttons->addWidget(S1BT_Delete);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 1);
    grid->addWidget(S1LB_Ex, 5, 0, 1, 2);
    grid->addWidget(S1ME_Info, 6, 0, 1, 2);
    grid->addWidget(S1GB1, 7, 0, 1, 2);
    grid->addWidget(Btn_ExtProperties, 8, 0, 1, 2, Qt::AlignLeft);
    // When the window grows, the list in row 4 and the info text in row 6 share the height about
    // two to one; the other rows keep their natural height.
    grid->setRowStretch(4, 2);
    grid->setRowStretch(6, 1);
}

void TMethBuildObjectQuery::BuildStep2() {
    PN2_Step = Named<QWidget>(this, "PN2_Step");
    S2LB_What = Named<QLabel>(PN2_Step, "S2LB_What");
    S2LB_What->setWordWrap(true);
    TemplateTV = Named<TQuarvoTreeView>(PN2_Step, "TemplateTV");
    TemplateTV->setHeaderHidden(true);
    S2ME_Info = InfoMemo(PN2_Step, "S2ME_Info");
    auto* layout = new QVBoxLayout(PN2_Step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(S2LB_What);
    layout->addWidget(TemplateTV, 3);
    layout->addWidget(S2ME_Info, 1);
}

// Puts the window into the state without a query: no working copy, no node, all change flags off.
// PrepareNode fills it from there, and until then the handlers that test WorkQuery do nothing.
void TMethBuildObjectQuery::InitMethodData() {
    PrjDefItem = nullptr;
    PrjDefItems = nullptr;
    PrjDefsPool.clear();
    NodeQuery = nullptr;
    WorkQuery.reset();
    SingleQuery = nullptr;
    QQQOMQuery = CreateRoot<TQClass_QQQOMQuery>();
    TheProjekt = nullptr;
    Database = nullptr;
    using enum TBuildQueryTemplateOption;
    // This is the base set; PrepareNode may add bqtop_AddQLQTabs, so the set is assigned anew here
    // and nothing remains from an earlier node.
    TemplateOptions = {bqtop_AddLOCREG, bqtop_AddSystemQueries, bqtop_AddUserJoins, bqtop_AddUserSQL};
    OldFldList.clear();
    FInSetup = false;
    QueryChanged = false;
    MainNameChanged = false;
    NewRefresh = false;
    MustSave = false;
    LastWerteHint = -1;
    LastWhereHint = nullptr;
    ShowStep(1);
}

void TMethBuildObjectQuery::CreateHintsAndTags() {
    setWindowTitle(GetText(2317));
    TracingLabel->setText(GetText(2335));
    LBHelp->setText(GetText(2336));
    S1LB_Hint->setText(GetText(2404));
    S2LB_What->setText(GetText(2399));
    S1LB_QueryName->setText(GetTextColon(1952));
    S1LB_TeilAbfragen->setText(GetTextColon(2398));
    S1LB_Ex->setText(GetTextColon(2398));
    S1BT_New->setText(GetText(1719));
    S1BT_Work->setText(GetText(1666));
    S1BT_Delete->setText(GetText(1721));
    S1GB1->setTitle(GetText(1367));
    S1LB_Sort->setText(GetText(2609));
    S1_RBNone->setText(GetText(1810));
    S1_RBAsc->setText(GetText(1959));
    S1_RBDes->setText(GetText(1960));
    S1_RBUnion->setText(GetText(2146));
    S1_RBSequence->setText(GetText(2143));
    S1BT_TemplateDestFields->setText(GetText(6513) + QStringLiteral("..."));
    Btn_ExtProperties->setText(GetText(10468) + QStringLiteral("..."));
    BtnOK->setText(GetText(1651));
    BtnCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    // The same choice as in ShowStep: 1651 for step 3, 1699 for step 2, 1725 for step 1. It is
    // repeated so that setting the texts again in a later step does not give the button the wrong
    // label.
    BtnAssign->setText(FStep == 3 ? GetText(1651) : GetText(FStep == 2 ? 1699 : 1725));
    S3LB_TeilName->setText(GetText(1970));
    S3LB_Tabs->setText(GetTextColon(1946));
    S3LB_Bed->setText(GetText(2405));
    S3BT_Werte->setText(GetText(1953));
    S3CB_AutoValues->setText(GetText(1954));
    S3Bt_SQLTest->setText(GetText(1956));
    S3BT_Dict->setToolTip(GetText(1747));
    S3BT_DictParam->setToolTip(GetText(1747));
    S3BT_Delete->setToolTip(GetText(2403));
    GBExtPropsOrder->setTitle(GetText(3586));
    CBQOM->setText(GetText(3587));
    CBDB->setText(GetText(3588));
    GBExtPropsParam->setTitle(GetText(5924));
    CBParamRequired->setText(GetText(5923));
    LBDefault->setText(GetTextColon(5925));
    CBDistance->setText(GetText(4345) + QStringLiteral(" ( + - )"));
    GBExtPropsWhere->setTitle(GetText(1406));
    RBOr->setText(GetText(2401));
    RBAnd->setText(GetText(2402));
    LBMacro->setText(GetText(1142) + QStringLiteral(" - ") + GetTextColon(2384));
    LBUpdateMacro->setText(GetText(1142) + QStringLiteral(" - ") + GetTextColon(1735));
    // Not reached from the constructor, where FStep is 1 and SingleQuery is null; it matters when
    // the texts are set again while a sub-query is open.
    if (SingleQuery && FStep == 3) ShowView();
    UpdateLBDS();
}

// Steps 1 and 2 share one help page. In step 3 a user SQL sub-query has its own page, and any
// other type, or no sub-query, gets the general one.
int TMethBuildObjectQuery::GetHelpID() {
    if (FStep != 3) return 2951;
    return SingleQuery && SingleQuery->QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL ? 2966 : 2955;
}

// Loads the query of the tree node into a working copy. The refusals (node of another class, no
// query, no project definition) come before WorkQuery is created, so after false the window has
// nothing to edit and Apply returns false as well.
bool TMethBuildObjectQuery::PrepareNode() {
    auto* node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (!node) return false;
    TQClass_QQQuery* query = node->ObjectQueryNeeded();
    if (!query) return false;
    if (!node->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefItems, PrjDefsPool)) return false;
    NodeQuery = query;
    if (!dynamic_cast<TQOMDB_MesQuery*>(node) && Database->HasLayerQueryTables())
        TemplateOptions.Include(TBuildQueryTemplateOption::bqtop_AddQLQTabs);
    TheProjekt = node->GetProjekt();
    // All editing happens on this copy. NodeQuery stays as it was until Apply writes the copy
    // back, which is what lets Cancel simply close the window. The copy starts as not executed
    // with no records, whatever state the node's query is in.
    WorkQuery = CreateRoot<TQClass_QQQuery>();
    WorkQuery->AssignClass(NodeQuery);
    WorkQuery->Executed = false;
    WorkQuery->RecCnt = 0;
    WorkQuery->FQueryWizzardActive = true;
    // A node without children has no results shown in the tree yet. The flag makes the first Apply
    // copy the query to the node and refresh it even when the user changed nothing.
    NewRefresh = node->TreeViewUI_ChildCount() == 0;
    // While the flag is set, S1LI_TeilAbfragenClick and S1_RBExecuteClick return at once, so they
    // do not act on half-filled controls.
    FInSetup = true;
    S1ED_QueryName->setText(WorkQuery->QueryName());
    const TQClass_QQQueries& queries = *WorkQuery->Queries();
    S1_RBNone->setChecked(queries.SortType() == TQQ_SingleQueriesSort::qqsqs_NoSort);
    S1_RBAsc->setChecked(queries.SortType() == TQQ_SingleQueriesSort::qqsqs_AscSort);
    // Checked for every value other than the two above, so one of the three buttons is on for any
    // stored sort type. Apply uses the same fallback in the other direction.
    S1_RBDes->setChecked(queries.SortType() != TQQ_SingleQueriesSort::qqsqs_NoSort &&
                         queries.SortType() != TQQ_SingleQueriesSort::qqsqs_AscSort);
    S1_RBSequence->setChecked(queries.ExecuteSequence());
    S1_RBUnion->setChecked(!queries.ExecuteSequence());
    FInSetup = false;
    // The list comes before the sort buttons here as in the other callers; -1 means that no
    // sub-query is selected.
    FillStep1(-1);
    CheckSortButtons();
    UpdateLBDS();
    return true;
}

// Step 1 shows OK, Cancel and BtnAssign, step 2 Cancel and BtnAssign, step 3 BtnAssign alone, so a
// sub-query is left through BtnAssignClick. In step 2 the button starts disabled, and
// TemplateTVChange enables it once a template is selected.
void TMethBuildObjectQuery::ShowStep(int AStep) {
    FStep = AStep;
    PN1_Step->setVisible(AStep == 1);
    PN2_Step->setVisible(AStep == 2);
    PN3_Step->setVisible(AStep == 3);
    BtnOK->setVisible(AStep == 1);
    BtnCancel->setVisible(AStep != 3);
    BtnAssign->setText(AStep == 3 ? GetText(1651) : GetText(AStep == 2 ? 1699 : 1725));
    BtnAssign->setEnabled(AStep != 2);
}

// Rebuilds the list in the order of the sub-queries. Row i must stay sub-query i, because the
// handlers use the row directly as the index into SingleQueries.
void TMethBuildObjectQuery::FillStep1(int ASelect) {
    // Clearing the list and setting the row emit selection signals. They are held back, and the
    // handler runs once at the end on the finished list.
    FInSetup = true;
    S1LI_TeilAbfragen->clear();
    const TQClass_QQSingleQueries& list = *WorkQuery->Queries()->SingleQueries();
    for (int i = 0; i < list.Count(); ++i) S1LI_TeilAbfragen->addItem(list.SingleQuery(i)->QueryName());
    // An index outside the list, such as -1 from a search without a hit, leaves nothing selected.
    if (ASelect >= 0 && ASelect < list.Count()) S1LI_TeilAbfragen->setCurrentRow(ASelect);
    FInSetup = false;
    S1LI_TeilAbfragenClick();
}

void TMethBuildObjectQuery::UpdateLBDS() {
    if (WorkQuery && WorkQuery->IsExecuted())
        LBDS->setText(GetTextColon(2371) + QStringLiteral("  ") + QString::number(WorkQuery->RecCnt));
    else
        LBDS->setText(GetTextColon(2371) + QStringLiteral(" ?"));
}

// Sorting needs a union of at least two sub-queries. Otherwise the choice falls back to none
// before the buttons are disabled: with two sub-queries sorted ascending, deleting one leaves a
// count of 1, S1_RBNone is checked, and the next Apply stores that as a changed sort.
void TMethBuildObjectQuery::CheckSortButtons() {
    const bool enable = !S1_RBSequence->isChecked() && WorkQuery && WorkQuery->Queries()->SingleQueries()->Count() > 1;
    if (!enable) S1_RBNone->setChecked(true);
    for (QRadioButton* button : {S1_RBNone, S1_RBAsc, S1_RBDes}) button->setEnabled(enable);
}

void TMethBuildObjectQuery::TakeQueryName() {
    if (!WorkQuery) return;
    // Blanks at the end are dropped and those in front stay: "Wells  " becomes "Wells". A name
    // with nothing left is replaced by text 1955, so the query never gets an empty name here.
    QString name = TrimRight(S1ED_QueryName->text());
    if (name.isEmpty()) name = GetText(1955);
    WorkQuery->SetQueryName(name);
    // The flag is set but not taken back here; Apply clears it after the save.
    if (NodeQuery && name != NodeQuery->QueryName()) MainNameChanged = true;
}

void TMethBuildObjectQuery::S1LI_TeilAbfragenClick() {
    if (FInSetup || !WorkQuery) return;
    // A list can have a current item that is not selected, so both are tested. Without a selection
    // the row is -1, and the Work and Delete buttons go off.
    const int row = S1LI_TeilAbfragen->currentItem() && S1LI_TeilAbfragen->currentItem()->isSelected()
                        ? S1LI_TeilAbfragen->currentRow()
                        : -1;
    TQClass_QQSingleQuery* selected = row >= 0 ? WorkQuery->Queries()->SingleQueries()->SingleQuery(row) : nullptr;
    // Without a selection SingleQuery keeps its last value, which is why S1BT_DeleteClick has to
    // clear it itself.
    if (selected) {
        SingleQuery = selected;
        S1ME_Info->setPlainText(QQQOMQuery->GetHint(*selected, Database ? Database->ObjectTypeDefinitions() : nullptr));
    } else {
        S1ME_Info->clear();
    }
    S1BT_Work->setEnabled(selected != nullptr);
    S1BT_Delete->setEnabled(selected != nullptr);
}

void TMethBuildObjectQuery::S1BT_NewClick() {
    if (!WorkQuery || !Database) return;
    TakeQueryName();
    // The view has to drop its nodes before the assignment to FTemplateTree releases the tree of
    // an earlier visit, whose objects those nodes refer to.
    TemplateTV->Clear();
    S2ME_Info->clear();
    FTemplateTree = CreateRoot<TQClass_QuarvoTree>();
    QQQOMQuery->PrepareTemplates(*Database, *WorkQuery, *FTemplateTree, TemplateOptions);
    FTemplateTree->ItemsToTreeView(TemplateTV->TreeViewHandler(), false);
    ShowStep(2);
}

// Also runs on a double click in the list. The typed query name is taken over before step 1
// disappears, and the row decides which sub-query becomes SingleQuery for step 3.
void TMethBuildObjectQuery::S1BT_WorkClick() {
    if (!WorkQuery) return;
    const int row = S1LI_TeilAbfragen->currentRow();
    TQClass_QQSingleQuery* selected = row >= 0 ? WorkQuery->Queries()->SingleQueries()->SingleQuery(row) : nullptr;
    if (!selected) return;
    TakeQueryName();
    SingleQuery = selected;
    ShowStep(3);
    LoadSubQuery();
}

void TMethBuildObjectQuery::S1BT_DeleteClick() {
    const int row = S1LI_TeilAbfragen->currentRow();
    TQClass_QQSingleQueries& list = *WorkQuery->Queries()->SingleQueries();
    TQClass_QQSingleQuery* selected = row >= 0 ? list.SingleQuery(row) : nullptr;
    if (!selected) return;
    if (MsgDlgButtonsResFmt(2408, {selected->QueryName()}, 2407, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                            TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    list.FreeI(selected);
    // SingleQuery may be the sub-query just removed. The destructor, GetHelpID and
    // CreateHintsAndTags use it whenever it is not null, so it must be cleared before anything
    // else runs.
    SingleQuery = nullptr;
    QueryChanged = true;
    FillStep1(-1);
    CheckSortButtons();
}

// Works on the sub-query selected last. A confirmed change sets QueryChanged, which makes the next
// Apply execute and save the query again.
void TMethBuildObjectQuery::S1BT_TemplateDestFieldsClick() {
    if (!SingleQuery) return;
    if (ExecutePropertiesDialog(SingleQuery->TemplateDef()->TemplateDestFields(), GetText(6513), nullptr,
                                mapToGlobal(rect().center()), TEW_PosType::ewpt_Center, {}, 600, 500, 300, nullptr,
                                QEvent::None))
        QueryChanged = true;
}

void TMethBuildObjectQuery::Btn_ExtPropertiesClick() {
    if (!WorkQuery) return;
    if (ExecutePropertiesDialog(WorkQuery.get(), GetText(1058), nullptr, mapToGlobal(rect().center()),
                                TEW_PosType::ewpt_Center, {}, 600, 500, 300, nullptr, QEvent::None))
        QueryChanged = true;
}

void TMethBuildObjectQuery::S1_RBExecuteClick() {
    if (FInSetup) return;
    CheckSortButtons();
}

void TMethBuildObjectQuery::TemplateTVChange() {
    // The view is also emptied and filled while another step is shown, as in S1BT_NewClick.
    // Without this test a selection change at that time could switch BtnAssign off in a step that
    // needs it.
    if (FStep != 2) return;
    TQuarvoTreeNode* node = TemplateTV->Selected();
    // Nodes that merely group templates carry no sub-query; the cast gives null for them and the
    // button stays off.
    auto* single = node ? dynamic_cast<TQClass_QQSingleQuery*>(node->Data()) : nullptr;
    if (single)
        S2ME_Info->setPlainText(QQQOMQuery->GetHint(*single, Database ? Database->ObjectTypeDefinitions() : nullptr));
    else
        S2ME_Info->clear();
    BtnAssign->setEnabled(single != nullptr);
}

void TMethBuildObjectQuery::BtnOKClick() {
    if (FStep != 1) return;
    // An error raised in Apply skips done, so the window stays open with the edits in place.
    if (Apply()) done(mrOk);
}

// In step 2 this goes back to step 1 without having touched WorkQuery, as a template is copied
// into it by BtnAssignClick alone. In step 1 it closes the window and the working copy is dropped.
void TMethBuildObjectQuery::BtnCancelClick() {
    if (FStep == 2) {
        TemplateTV->Clear();
        ShowStep(1);
        return;
    }
    if (FStep == 1) done(mrCancel);
}

// The button has one role per step: apply and stay open in step 1, add the selected template and
// open it in step 2, return to the list in step 3.
void TMethBuildObjectQuery::BtnAssignClick() {
    if (FStep == 1) {
        Apply();
        return;
    }
    if (FStep == 2) {
        TQuarvoTreeNode* node = TemplateTV->Selected();
        auto* single = node ? dynamic_cast<TQClass_QQSingleQuery*>(node->Data()) : nullptr;
        if (!single) return;
        // The template belongs to FTemplateTree, so its content is copied into a new sub-query of
        // WorkQuery before the view is cleared and the tree released. The other order would read a
        // freed object.
        TQClass_QQSingleQuery* added = WorkQuery->Queries()->SingleQueries()->AddSingleQuery();
        added->AssignClass(single);
        SingleQuery = added;
        TemplateTV->Clear();
        FTemplateTree.reset();
        ShowStep(3);
        LoadSubQuery();
        return;
    }
    // Leaving the sub-query.
    QueryChanged = true;
    // QueryChanged is set whether or not something was edited, since nothing is compared here;
    // leaving step 3 therefore makes the next Apply execute the query again.
    StoreSubQuery();
    SingleQuery->Where()->ClearParams();
    S3TV_Where->Clear();
    SingleQuery->TreeViewUI_ClearConnection();
    S3TV_Fields->Clear();
    FFieldTree.reset();
    ShowStep(1);
    // Selects the sub-query just left: if it is the third, IndexOf gives 2 and row 2 is marked.
    // The list is rebuilt because its name may have changed or it may be new, and the count may
    // now allow sorting.
    FillStep1(WorkQuery->Queries()->SingleQueries()->IndexOf(SingleQuery));
    CheckSortButtons();
}

// Takes the sort and execution choices into the copy, executes it where needed, then writes name,
// content and definition back in that order. Executing first means that a query that fails leaves
// the node and the stored definition unchanged.
bool TMethBuildObjectQuery::Apply() {
    if (!WorkQuery) return false;
    if (QueryChanged) MustSave = true;
    TQClass_QQQueries& queries = *WorkQuery->Queries();
    const TQQ_SingleQueriesSort sort = S1_RBNone->isChecked()  ? TQQ_SingleQueriesSort::qqsqs_NoSort
                                       : S1_RBAsc->isChecked() ? TQQ_SingleQueriesSort::qqsqs_AscSort
                                                               : TQQ_SingleQueriesSort::qqsqs_DescSort;
    // A different sort or execution mode invalidates the result, so it asks for a new run, a save
    // and a refresh of the node; the comparison avoids all three when the choice is the same.
    if (sort != queries.SortType()) {
        queries.SetSortType(sort);
        WorkQuery->Executed = false;
        MustSave = true;
        NewRefresh = true;
    }
    if (S1_RBSequence->isChecked() != queries.ExecuteSequence()) {
        queries.SetExecuteSequence(S1_RBSequence->isChecked());
        WorkQuery->Executed = false;
        MustSave = true;
        NewRefresh = true;
    }
    if (NodeQuery) {
        if (QueryChanged) {
            WorkQuery->Executed = false;
            NewRefresh = true;
        }
        try {
            if (!WorkQuery->IsExecuted())
                Database->QUERY_Execute(*WorkQuery, TheProjekt ? TheProjekt->ProjectParams() : nullptr, {},
                                        GetQuarvoCurrentUnitSystem(), {TConvertValuesOption::usccvop_FormatValues});
        } catch (...) {
            // The change flags are still set at this point, so the next Apply tries again with the
            // corrected query.
            UpdateLBDS();
            throw;
        }
        UpdateLBDS();
        // Cleared once a result exists; the need to save survives in MustSave, which was set from
        // this flag at the start.
        if (WorkQuery->IsExecuted()) QueryChanged = false;
    }
    // The name is read after the run because a new name alone does not call for executing the
    // query again.
    TakeQueryName();
    auto* node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (MainNameChanged) {
        PrjDefItem->SetObj_Name(WorkQuery->QueryName());
        // The name is set on the node's query directly, since the copy below is made just when
        // NewRefresh is set and a pure renaming does not set it.
        if (NodeQuery) NodeQuery->SetQueryName(WorkQuery->QueryName());
        if (node) node->TreeViewUI_RefreshNodeName();
        MustSave = true;
    }
    if (NewRefresh && NodeQuery) {
        NodeQuery->AssignClass(WorkQuery.get());
        // The execution state and the record count are set explicitly, so that the node's query
        // agrees with the run just made on the copy.
        NodeQuery->Executed = WorkQuery->Executed;
        NodeQuery->RecCnt = WorkQuery->RecCnt;
        if (node) node->Refresh(false, false);
        NewRefresh = false;
    }
    if (MustSave) {
        // The call gets a local pointer, so PrjDefItem keeps its value whatever the call does with
        // its argument.
        TQClass_PrjDefItem* item = PrjDefItem;
        Database->QUERY_HandleData(TExeCmdAction::tecmd_update, PrjDefsPool, item, PrjDefItems);
        // The flags are cleared after the call, so a save that raises is tried again by the next
        // Apply.
        MustSave = false;
        MainNameChanged = false;
    }
    return true;
}

// Makes the window available under its class name; registration has to happen before a window is
// requested by that name.
void RegisterBuildObjectQueryWindow() {
    RegisterMethodWindowClass(QStringLiteral("TMethBuildObjectQuery"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethBuildObjectQuery(AOwner); });
}

} // namespace quarvo
