#include "analyses/ui/TQFRM_OstrelO_Analyse_ExeResults.h"

#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/KernelPageSupport.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/layouts/LayoutPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <map>

namespace quarvo {

using namespace dictionaryframes;
using namespace kernelpages;
using layoutpages::AskYesNo;
using layoutpages::ListButton;

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_Analyse_ExeResults)

TQFRM_OstrelO_Analyse_ExeResults::TQFRM_OstrelO_Analyse_ExeResults(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNBt(NamedPanel(this, "PNBt")), Btn_Add(ListButton(PNBt, "Btn_Add", 4197, 154)),
      Btn_Delete(ListButton(PNBt, "Btn_Delete", 4200, 93)), PNList(NamedPanel(this, "PNList")),
      ResultTreeList(NamedWidget<TQuarvoCxTreeList>(PNList, "ResultTreeList")) {
    SetAlignClient(true);
    auto* Buttons = new QVBoxLayout(PNBt);
    Buttons->setContentsMargins(2, 10, 2, 2);
    Buttons->addWidget(Btn_Add);
    Buttons->addWidget(Btn_Delete);
    Buttons->addStretch(1);
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(PNList, 1);
    Layout->addWidget(PNBt);
    ResultTreeList->AlignMargins(PNList, 5, 10, 5, 10);
    ResultTreeList->AddColumn(quint16(5281));
    ResultTreeList->SimpleView();
    ResultTreeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(Btn_Add, &QToolButton::clicked, this, [this] { GuardedCall([this] { Btn_AddClick(); }); });
    connect(Btn_Delete, &QToolButton::clicked, this, [this] { GuardedCall([this] { Btn_DeleteClick(); }); });
    connect(ResultTreeList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!FInSetup) SetStatus();
    });
}

TQClass_OstrelO_Analyse_ExeResults* TQFRM_OstrelO_Analyse_ExeResults::Results() const {
    return dynamic_cast<TQClass_OstrelO_Analyse_ExeResults*>(FPropQuarvo);
}

void TQFRM_OstrelO_Analyse_ExeResults::SetupEdits() {
    InSetup(FInSetup, [this] { FillResults(); });
    SetStatus();
}

void TQFRM_OstrelO_Analyse_ExeResults::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    SetStatus();
}

void TQFRM_OstrelO_Analyse_ExeResults::FillResults() {
    const TQClass_OstrelO_Analyse_ExeResults* List = Results();
    const ScopedValue Guard(FInSetup, true);
    ResultTreeList->BeginUpdate();
    ResultTreeList->Clear();
    if (List) {
        const TQClass_Ostrel_Config* Config = KernelConfig();
        std::map<const TQClass_Ostrel_Analyse*, TQuarvoCxTreeListNode*> Definitions;
        for (int i = 0; i < List->Count(); ++i) {
            TQClass_OstrelO_Analyse_ExeResult* Entry = List->Result(i);
            const TQClass_Ostrel_Analyse* Definition =
                Config ? Config->Ostrel_Analyses()->FindAnalysis(Entry->ResultAnalysisTypeGUID()) : nullptr;
            TQuarvoCxTreeListNode* Parent = ResultTreeList->Root();
            if (Definition) {
                TQuarvoCxTreeListNode*& Node = Definitions[Definition];
                if (!Node) {
                    Node = Parent->AddChild();
                    Node->SetTexts(0, Definition->Name());
                    Node->SetImageIndex(265);
                    Node->SetData(const_cast<TQClass_Ostrel_Analyse*>(Definition));
                }
                Parent = Node;
            }
            TQuarvoCxTreeListNode* Leaf = Parent->AddChild();
            Leaf->SetTexts(0, Entry->ResultAnalysisName());
            Leaf->SetData(Entry);
            Leaf->SetImageIndex(97);
        }
    }
    ResultTreeList->EndUpdate();
    ResultTreeList->expandAll();
}

void TQFRM_OstrelO_Analyse_ExeResults::SetStatus() {
    const bool Enabled = ShowEnabled();
    Btn_Add->setEnabled(Enabled);
    bool EntrySelected = false;
    for (const TQuarvoCxTreeListNode* Node : ResultTreeList->SelectedNodes())
        if (dynamic_cast<TQClass_OstrelO_Analyse_ExeResult*>(Node->Data())) EntrySelected = true;
    Btn_Delete->setEnabled(Enabled && EntrySelected);
}

void TQFRM_OstrelO_Analyse_ExeResults::Btn_AddClick() {
    TQClass_OstrelO_Analyse_ExeResults* List = Results();
    if (!List) return;
    if (!List->DoUserDlgNewCollectionItems(Btn_Add->mapToGlobal(QPoint(0, Btn_Add->height())))) return;
    FillResults();
    SetStatus();
    PropertyChange(296);
}

void TQFRM_OstrelO_Analyse_ExeResults::Btn_DeleteClick() {
    TQClass_OstrelO_Analyse_ExeResults* List = Results();
    if (!List) return;
    if (!AskYesNo(GetText(1717) + QLatin1Char('?'))) return;
    QStringList GUIDs;
    for (const TQuarvoCxTreeListNode* Node : ResultTreeList->SelectedNodes())
        if (const auto* Entry = dynamic_cast<TQClass_OstrelO_Analyse_ExeResult*>(Node->Data()))
            GUIDs << Entry->ResultAnalysisGUID();
    for (const QString& GUID : GUIDs) List->DeleteResult(GUID);
    FillResults();
    SetStatus();
    PropertyChange(296);
}

} // namespace quarvo
