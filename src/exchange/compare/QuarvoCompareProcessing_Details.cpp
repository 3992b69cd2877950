// What the engine does when a detail view of the compare tree closes or its records were synchronised.
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"

namespace quarvo {

using enum TClassCompareState;

void TQClass_QuarvoCompareProcessing::AfterUpdateRecords(TQClass_QuarvoCompareElementTable* AQuarvoCompareTable) {
    if (!AQuarvoCompareTable) return;
    AQuarvoCompareTable->RemoveDeletedDestChilds();
    AQuarvoCompareTable->CheckCompareState();
}

void TQClass_QuarvoCompareProcessing::CloseRecordCompareView(TQClass_QuarvoCompareElementRecord* AQuarvoCompareRecord) {
    if (!AQuarvoCompareRecord) return;
    AQuarvoCompareRecord->RemoveChildCompareElements(TQClass_QuarvoCompareElementRecordValue::Class());
    AQuarvoCompareRecord->TreeViewUI_RefreshImage();
    if (AQuarvoCompareRecord->DestinationCompareState() != ccmpst_MissingClass ||
        AQuarvoCompareRecord->SourceCompareState() != ccmpst_MissingClass)
        return;
    AQuarvoCompareRecord->TreeViewUI_RemoveClass();
    if (TQ_Quarvo* list = AQuarvoCompareRecord->ParentQuarvo) list->FreeI(AQuarvoCompareRecord);
}

void TQClass_QuarvoCompareProcessing::CloseClassCompareView() {
    FCompareDestinationClass.reset();
    FCompareSourceClass.reset();
    FDetailDestinationQuarvoClass.reset();
    FDetailSourceQuarvoClass.reset();
}

} // namespace quarvo
