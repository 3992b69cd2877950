/*
 * Keeps the chosen results of earlier analyses as a flat list and measures that list against the
 * bounds in the configuration. The list holds no pointer to its execution; it looks the execution
 * up through its parents each time. Adding is handed over to the execution's selection dialog, and
 * after a deletion the execution is told, so that its table of chosen results follows. Two counts
 * serve different steps: one reads the run-time mark of the items, the other their stored type
 * GUID, and the second decides whether the set fits the analysis.
 */
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "runtime/ui/QuarvoMsgDlg.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_OstrelO_Analyse_ExeResult)
QUARVO_CLASS_IMPL(TQClass_OstrelO_Analyse_ExeResults)

void TQClass_OstrelO_Analyse_ExeResult::InitProperties() {
    inherited::InitProperties();
    // The three numbers must match those that the getters and setters of the class use.
    for (int Ident : {1, 2, 3}) InitProperty<TQ_PropertyString>(Ident);
}

void TQClass_OstrelO_Analyse_ExeResults::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_OstrelO_Analyse_ExeResult::Class());
}

QString TQClass_OstrelO_Analyse_ExeResults::GetUserClassName() const {
    return GetText(3773);
}

void TQClass_OstrelO_Analyse_ExeResults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_OstrelO_Analyse_ExeResult::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet,
                                               TCollectionFrameOption::tcfb_AddNewClassesUserDialog};
    CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add, TCollectionFrameButton::tcfbtn_Delete,
                                               TCollectionFrameButton::tcfbtn_Up, TCollectionFrameButton::tcfbtn_Down};
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.NeedFullRefresh = true;
}

TQClass_OstrelO_AnalyseExecute* TQClass_OstrelO_Analyse_ExeResults::OwnerExecution() const {
    return GetParentClass<TQClass_OstrelO_AnalyseExecute>();
}

// A list without an owning execution returns false silently. An execution whose analyses name no
// result type gets the error message, because the choice would then have nothing to go by.
bool TQClass_OstrelO_Analyse_ExeResults::DoUserDlgNewCollectionItems(QPoint) {
    TQClass_OstrelO_AnalyseExecute* Execution = OwnerExecution();
    if (!Execution) return false;
    if (Execution->OstrelO_Analyses() && Execution->OstrelO_Analyses()->HasPostProcessingResultAnalysisTypesGuids())
        return Execution->SelectAnalysisResults();
    MsgDlgRes(5283, 5277, TMsgDlgType::mtError);
    return false;
}

void TQClass_OstrelO_Analyse_ExeResults::AfterDeleteCollectionItem(int ItemClassGUID) {
    inherited::AfterDeleteCollectionItem(ItemClassGUID);
    if (TQClass_OstrelO_AnalyseExecute* Execution = OwnerExecution()) Execution->RefreshPostProcsOnSVObject();
}

TQClass_OstrelO_Analyse_ExeResult* TQClass_OstrelO_Analyse_ExeResults::Result(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_OstrelO_Analyse_ExeResult*>(At(AIndex)) : nullptr;
}

// The list is not searched for the GUID first: adding the same result twice gives two items, and
// both count in CountResultType. The execution's table is not refreshed here either, so that stays
// with the caller.
TQClass_OstrelO_Analyse_ExeResult* TQClass_OstrelO_Analyse_ExeResults::AddResult(const QString& AGUID,
                                                                                 const QString& ATypeGUID,
                                                                                 const QString& AName) {
    auto* Item = AddClassToCollection<TQClass_OstrelO_Analyse_ExeResult>();
    Item->SetResultAnalysisGUID(AGUID);
    Item->SetResultAnalysisTypeGUID(ATypeGUID);
    Item->SetResultAnalysisName(AName);
    return Item;
}

int TQClass_OstrelO_Analyse_ExeResults::CountSelected() const {
    int Selected = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_OstrelO_Analyse_ExeResult* Item = Result(i); Item && Item->StateIndex == 1) ++Selected;
    return Selected;
}

int TQClass_OstrelO_Analyse_ExeResults::CountResultType(const QString& ATypeGUID) const {
    int Found = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_OstrelO_Analyse_ExeResult* Item = Result(i);
            Item && Item->ResultAnalysisTypeGUID().compare(ATypeGUID, Qt::CaseInsensitive) == 0)
            ++Found;
    return Found;
}

// The message is built whether or not the set fits, so the caller must go by the return value and
// not by an empty text. With bounds 1 and 3, no result or four results of a type give false, one
// to three give true. Chosen results of a type the configuration does not list are not looked at,
// and a configuration without result types gives true.
bool TQClass_OstrelO_Analyse_ExeResults::HasNeededResultObjects(const TQClass_Ostrel_Analyse* AAnalyseConfig,
                                                                QString& RErrorMessage) const {
    if (!AAnalyseConfig) {
        RErrorMessage = GetText(4356);
        return false;
    }
    const QString LineBreak = QStringLiteral("\r\n");
    RErrorMessage = GetTextColon(5284) + LineBreak + LineBreak;
    bool Result = true;
    const TQClass_Ostrel_Analyse_ExeResultTypes* Types = AAnalyseConfig->GetExeResultTypes();
    for (int t = 0; Types && t < Types->Count(); ++t) {
        const TQClass_Ostrel_Analyse_ExeResultType* Type = Types->ResultType(t);
        if (!Type) continue;
        RErrorMessage += Type->GetUserClassName() + QStringLiteral(": ") + LineBreak + GetTextColon(5934) + u' ' +
                         QString::number(Type->MinSelectedResults()) + QStringLiteral("  -  ") + GetTextColon(4082) +
                         u' ' + QString::number(Type->MaxSelectedResults()) + LineBreak + LineBreak;
        const int Found = CountResultType(Type->ResultAnalysisTypeGUID());
        // The loop goes on after a count out of bounds, so that the message names the bounds of
        // the remaining types too.
        if (Found < Type->MinSelectedResults() || Found > Type->MaxSelectedResults()) Result = false;
    }
    return Result;
}

// The GUID is compared exactly here, while CountResultType ignores letter case. The search ends
// with the first match, since Item is gone after AtFree and the later items have moved up; a
// second item with the same GUID stays.
void TQClass_OstrelO_Analyse_ExeResults::DeleteResult(const QString& AResultAnalysisGUID) {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_OstrelO_Analyse_ExeResult* Item = Result(i);
            Item && Item->ResultAnalysisGUID() == AResultAnalysisGUID) {
            AtFree(i);
            return;
        }
}

} // namespace quarvo
