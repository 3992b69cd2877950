/*
 * Drives one document engine through the making of a report. InitRuntime creates the engine,
 * Execute has it fill the document, and the engine then keeps its result until DoneRuntime ends
 * it.
 */
#include "exchange/publications/TQClass_PublicationMethodCreateDatabaseReport.h"

#include "base/QuarvoTexts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationMethodCreateDatabaseReport)

TQClass_PublicationMethodCreateDatabaseReport::~TQClass_PublicationMethodCreateDatabaseReport() = default;

void TQClass_PublicationMethodCreateDatabaseReport::InitRuntime() {
    inherited::InitRuntime();
    FFileName.clear();
    FDoReplace = false;
    FQuarvoODT = CreateRuntimeClass<TQCLASS_QuarvoOpenDocumentText>();
}

void TQClass_PublicationMethodCreateDatabaseReport::DoneRuntime() {
    // The document is closed before its engine is freed, and both happen before the base ends its
    // own run-time state. Without an engine the close is skipped.
    if (FQuarvoODT) FQuarvoODT->CloseDocument();
    FQuarvoODT.reset();
    inherited::DoneRuntime();
}

QString TQClass_PublicationMethodCreateDatabaseReport::GetUserClassName() const {
    return GetText(8386);
}

bool TQClass_PublicationMethodCreateDatabaseReport::GetExecuteEnabled() const {
    return !FFileName.isEmpty() && !FFileNameTarget.isEmpty();
}

void TQClass_PublicationMethodCreateDatabaseReport::Execute() {
    if (!FQuarvoODT || !FQuarvoODT->PropertiesValuesFilled()) return;
    FQuarvoODT->PrepareDocument();
    FQuarvoODT->ProducePropertiesValues();
    FQuarvoODT->ProduceLayouts(FDoReplace);
    FQuarvoODT->ProduceMakros(FDoReplace);
}

} // namespace quarvo
