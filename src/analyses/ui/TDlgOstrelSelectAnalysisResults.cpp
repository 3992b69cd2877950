/*
 * Modal dialog that offers stored analysis results as a tree and copies the ticked ones into an
 * execution. SelectAnalysisResultsDialog sets the inputs, and the first show runs FormShow, which
 * queries the results project by project and builds the nodes. A tick sets StateIndex of the bound
 * result item, 1 for ticked and -1 for not. DatabaseResults is thus the state that the OK button
 * and ButtonOKClick go by, and the tree is its view. FInSetup keeps the check signal quiet while
 * the tree is being filled.
 */
#include "analyses/ui/TDlgOstrelSelectAnalysisResults.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "database/QDO_ObjectTables.h"
#include "database/object/TQClass_Database.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace quarvo {

namespace {

// Image indexes of the tree: database, project, generator and result, analysis type.
constexpr int DatabaseImage = 25;
constexpr int ProjectImage = 99;
constexpr int ResultImage = 97;
constexpr int TypeImage = 235;

// Falls back to the GUID when the configuration, its type list or the type itself is not there, so
// the type node still has a text that identifies it.
QString AnalysisTypeName(const QString& AGUID) {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(nullptr);
    const TQClass_Ostrel_Analyses* Types = Config ? Config->Ostrel_Analyses() : nullptr;
    const TQClass_Ostrel_Analyse* Type = Types ? Types->FindAnalysis(AGUID) : nullptr;
    return Type ? Type->Name() : AGUID;
}

TQuarvoCxTreeListNode* AddNode(TQuarvoCxTreeListNode* AParent, const QString& AText, int AImage) {
    TQuarvoCxTreeListNode* Node = AParent->AddChild();
    Node->SetTexts(0, AText);
    Node->SetImageIndex(AImage);
    return Node;
}

} // namespace

// Members are initialised in the order of their declaration in the class, so PNResults and
// PNBottom must stay declared ahead of the widgets that take them as parent.
TDlgOstrelSelectAnalysisResults::TDlgOstrelSelectAnalysisResults(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), DatabaseResults(CreateRoot<TQClass_OstrelO_Analyse_ExeResults>()),
      AnalysisResults(CreateRoot<TQClass_Table>()), PNResults(new QFrame(this)),
      LB1(new TQuarvoLabel(PNResults)), PNBottom(new QFrame(this)), ButtonCancel(new TQuarvoButton(PNBottom)),
      ButtonOK(new TQuarvoButton(PNBottom)), AnalysisResultsView(new TQuarvoCxTreeList(PNResults)) {
    setObjectName(QStringLiteral("DlgOstrelSelectAnalysisResults"));
    PNResults->setObjectName(QStringLiteral("PNResults"));
    PNBottom->setObjectName(QStringLiteral("PNBottom"));
    LB1->setObjectName(QStringLiteral("LB1"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    AnalysisResultsView->setObjectName(QStringLiteral("AnalysisResultsView"));
    QFont Font = font();
    Font.setFamily(QStringLiteral("Tahoma"));
    setFont(Font);
    setMinimumSize(600, 400);
    resize(747, 511);

    setWindowTitle(GetText(5281));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    LB1->SetCaption(GetTextColon(5282));
    LB1->move(8, 8);
    LB1->adjustSize();
    ButtonCancel->setFixedSize(100, 24);
    ButtonOK->setFixedSize(100, 24);
    // at 525, 2 and 636, 2 of the client width 747, and anchored to the right
    auto* Buttons = new QHBoxLayout(PNBottom);
    // With a width of 747 the right margin puts OK at 747 - 11 - 100 = 636 and the spacing puts
    // Cancel at 636 - 11 - 100 = 525. Margins and button, 2 + 24 + 6, fill the fixed height of 32.
    Buttons->setContentsMargins(0, 2, 11, 6);
    Buttons->setSpacing(11);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonCancel);
    Buttons->addWidget(ButtonOK);
    PNBottom->setFixedHeight(32);
    auto* Client = new QVBoxLayout(this);
    Client->setContentsMargins(0, 0, 0, 0);
    Client->setSpacing(0);
    Client->addWidget(PNResults, 1);
    Client->addWidget(PNBottom);
    ButtonOK->setEnabled(false);
    ButtonOK->setDefault(true);

    AnalysisResultsView->AlignMargins(PNResults, 8, 30, 8, 5);
    AnalysisResultsView->AddColumn(5281);
    AnalysisResultsView->header()->setStretchLastSection(true);
    AnalysisResultsView->SimpleView();
    AnalysisResultsView->Root()->SetCheckGroup(false);

    connect(AnalysisResultsView, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { CheckChanged(Node); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    // Stays set until FormShow has filled the tree; until then CheckChanged returns at once.
    FInSetup = true;
}

TDlgOstrelSelectAnalysisResults::~TDlgOstrelSelectAnalysisResults() = default;

void TDlgOstrelSelectAnalysisResults::showEvent(QShowEvent* Event) {
    TQuarvoSubForm::showEvent(Event);
    // A widget gets a show event each time it is shown. FormShow sets FShown as its first step, so
    // the tree is built once and ticks survive a later hide and show.
    if (!FShown) GuardedCall([&] { FormShow(); });
}

void TDlgOstrelSelectAnalysisResults::BuildResultsQuery(const QString& AProjectID) {
    // One table serves all projects of the loop, so the rows of the project before are removed
    // first. Without an execution or its analyses object the type list goes to the query empty.
    AnalysisResults->ClearRecords();
    TStringList Types;
    if (AnalyseExecute && AnalyseExecute->OstrelO_Analyses())
        AnalyseExecute->OstrelO_Analyses()->GetPostProcessingResultAnalysisTypesGuids(Types);
    QStringList TypeGUIDs;
    for (int i = 0; i < Types.Count(); ++i) TypeGUIDs << Types.Strings(i);
    QDO_ReadAnalysisResults(Database->Connection(), AProjectID, TypeGUIDs, *AnalysisResults);
}

void TDlgOstrelSelectAnalysisResults::FormShow() {
    FShown = true;
    FInSetup = true;
    AnalysisResultsView->BeginUpdate();
    // Ends the update on every way out of the method, an exception included.
    const auto EndUpdate = qScopeGuard([this] { AnalysisResultsView->EndUpdate(); });
    // The tree goes before the items: its leaves hold plain pointers to the results that FreeAll
    // frees.
    AnalysisResultsView->Clear();
    DatabaseResults->FreeAll();
    CurrentProjectNode = nullptr;
    if (Database) {
        TQuarvoCxTreeListNode* Root =
            AddNode(AnalysisResultsView->Root(), Database->DatabaseName(), DatabaseImage);
        auto Projects = CreateRoot<TQClass_ProjectList>();
        Database->PRJMAN_ReadProjectList(*Projects, true, true);
        if (QAction) QAction->Start(1997, Projects->Count() + 1, {TQDActionOption::qdaOpt_AllowCancel});
        // Declared after the start, so the progress is stopped when the loop ends, is cancelled or
        // is left by an exception.
        const auto StopAction = qScopeGuard([] {
            if (QAction) QAction->Stop();
        });
        // A cancel takes effect between two projects. The nodes built so far stay usable, but the
        // current project may not have been reached; then CurrentProjectNode is null and nothing
        // below the database node is opened here.
        for (int p = 0; p < Projects->Count() && !ProgressCancelled; ++p) {
            const TQClass_ProjectParams* Project = Projects->Project(p);
            if (!Project) continue;
            TQuarvoCxTreeListNode* ProjectNode = AddNode(Root, Project->PrjName(), ProjectImage);
            if (QAction) QAction->SetActionTxtInc(Project->PrjName());
            if (Project->PrjID().compare(CurrentProjectID, Qt::CaseInsensitive) == 0) CurrentProjectNode = ProjectNode;
            BuildResultsQuery(Project->PrjID());
            AddProjectResults(ProjectNode, *AnalysisResults);
        }
        Root->SetExpanded(true);
        if (CurrentProjectNode) {
            // A lambda cannot call itself by name while its auto type is still being deduced, so
            // it receives itself as the first argument.
            const auto ExpandAll = [](auto& Self, TQuarvoCxTreeListNode* Node) -> void {
                Node->SetExpanded(true);
                for (int i = 0; i < Node->Count(); ++i) Self(Self, Node->Items(i));
            };
            ExpandAll(ExpandAll, CurrentProjectNode);
            CurrentProjectNode->SetSelected(true);
        }
    }
    // From here on ticks by the user count. RefreshOK has to run once by hand, because the results
    // ticked during the fill did not pass through CheckChanged.
    FInSetup = false;
    RefreshOK();
}

// Groups by comparing each row with the one before. Rows A/T1, A/T1, A/T2, B/T2 give generator A
// with T1 (two leaves) and T2, then generator B with a T2 node of its own. Rows of one generator
// must therefore come together; the order A, B, A would make two nodes for A.
void TDlgOstrelSelectAnalysisResults::AddProjectResults(TQuarvoCxTreeListNode* AProjectNode,
                                                        const TQClass_Table& ARows) {
    const TQClass_OstrelO_Analyse_ExeResults* Chosen = AnalyseExecute ? AnalyseExecute->PostProcExeResults() : nullptr;
    TQuarvoCxTreeListNode* Generator = nullptr;
    TQuarvoCxTreeListNode* TypeNode = nullptr;
    QString LastINVID, LastType;
    for (int r = 0; r < ARows.RecordCount(); ++r) {
        const TQClass_Record* Row = ARows.GetRecord(r);
        const QString INVID = Row->GetValue(0);
        const QString TypeGUID = Row->GetValue(2).trimmed();
        if (!Generator || INVID != LastINVID) {
            Generator = AddNode(AProjectNode, Row->GetValue(1), ResultImage);
            LastINVID = INVID;
            // Forces a new type node under the new generator even when its first row has the same
            // type as the last row of the generator before.
            TypeNode = nullptr;
        }
        if (!TypeNode || TypeGUID != LastType) {
            TypeNode = AddNode(Generator, AnalysisTypeName(TypeGUID), TypeImage);
            TypeNode->SetCheckGroup(true);
            LastType = TypeGUID;
        }
        const QString ResultGUID = Row->GetValue(4).trimmed();
        // The item is kept in DatabaseResults; the leaf only points to it.
        TQClass_OstrelO_Analyse_ExeResult* Item = DatabaseResults->AddResult(ResultGUID, TypeGUID, Row->GetValue(3));
        TQuarvoCxTreeListNode* Leaf = AddNode(TypeNode, Item->ResultAnalysisName(), ResultImage);
        Leaf->SetData(Item);
        bool Ticked = false;
        // Without a chosen set the loop does not start and the leaf stays unticked; otherwise it
        // stops at the first equal GUID.
        for (int c = 0; Chosen && c < Chosen->Count() && !Ticked; ++c)
            Ticked = Chosen->Result(c) && Chosen->Result(c)->ResultAnalysisGUID() == ResultGUID;
        // Set directly, since SetChecked cannot reach the item through CheckChanged during the
        // fill.
        Item->StateIndex = Ticked ? 1 : -1;
        Leaf->SetChecked(Ticked);
    }
}

void TDlgOstrelSelectAnalysisResults::RefreshOK() {
    ButtonOK->setEnabled(DatabaseResults->CountSelected() > 0);
}

void TDlgOstrelSelectAnalysisResults::CheckChanged(TQuarvoCxTreeListNode* ANode) {
    if (FInSetup || !ANode) return;
    // A node without a result item, such as a type node, changes no state itself.
    if (auto* Item = dynamic_cast<TQClass_OstrelO_Analyse_ExeResult*>(ANode->Data()))
        Item->StateIndex = ANode->Checked() ? 1 : -1;
    RefreshOK();
}

void TDlgOstrelSelectAnalysisResults::ButtonOKClick() {
    if (TQClass_OstrelO_Analyse_ExeResults* Chosen = AnalyseExecute ? AnalyseExecute->PostProcExeResults() : nullptr) {
        // The chosen set is emptied and built again from GUID, type and name. The execution gets
        // entries of its own because DatabaseResults goes away with the dialog.
        Chosen->FreeAll();
        for (int i = 0; i < DatabaseResults->Count(); ++i)
            if (const TQClass_OstrelO_Analyse_ExeResult* Item = DatabaseResults->Result(i); Item && Item->StateIndex == 1)
                Chosen->AddResult(Item->ResultAnalysisGUID(), Item->ResultAnalysisTypeGUID(), Item->ResultAnalysisName());
    }
    done(mrOk);
}

bool SelectAnalysisResultsDialog(TQClass_Database* ADatabase, const QString& AProjectID,
                                 TQClass_OstrelO_AnalyseExecute* AAnalyseExecute) {
    TDlgOstrelSelectAnalysisResults Dialog(nullptr);
    // The three inputs must be set before ExecModal, as FormShow reads them on the first show. A
    // null database leaves the tree empty and OK disabled.
    Dialog.Database = ADatabase;
    Dialog.AnalyseExecute = AAnalyseExecute;
    Dialog.CurrentProjectID = AProjectID;
    Dialog.MoveToParentCenter();
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
