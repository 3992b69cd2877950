#include "logs/TQClass_LogBoreholeDocuments.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LogBoreholeDocumentsHeader)
QUARVO_CLASS_IMPL(TQClass_LogBoreholeDocuments)

void TQClass_LogBoreholeDocumentsHeader::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawHeader(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    InitProperty<TQ_PropertyInt32>(4);
    InitProperty<TQ_PropertyInt32>(5);
}

void TQClass_LogBoreholeDocumentsHeader::InitRuntime() {
    inherited::InitRuntime();
    Pixel = 0;
}

void TQClass_LogBoreholeDocumentsHeader::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_LogBoreholeDocumentsHeader*>(Source)) Pixel = source->Pixel;
}

QString TQClass_LogBoreholeDocumentsHeader::GetUserClassName() const {
    return GetText(5355);
}

void TQClass_LogBoreholeDocuments::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    InitProperty<TQ_PropertyInt32>(3);
    InitProperty<TQ_PropertyInt32>(4);
    InitQuarvoClass(TQClass_LogBoreholeDocumentsHeader::Class(), 5, 1);
    InitProperty<TQ_PropertyInt32>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetAlign(FitType::LeftLower);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 8, 2);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, false);
}

void TQClass_LogBoreholeDocuments::InitRuntime() {
    inherited::InitRuntime();
    MaxCutLeft = 0;
}

void TQClass_LogBoreholeDocuments::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_LogBoreholeDocuments*>(Source)) MaxCutLeft = source->MaxCutLeft;
}

QString TQClass_LogBoreholeDocuments::GetUserClassName() const {
    return GetText(5309);
}

TQClass_LogBoreholeDocumentsHeader* TQClass_LogBoreholeDocuments::LogBoreholeDocumentsHeader() const {
    return GetObjectAs<TQClass_LogBoreholeDocumentsHeader>(5);
}

TQClass_SignOutLine* TQClass_LogBoreholeDocuments::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(8);
}

} // namespace quarvo
