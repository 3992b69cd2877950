/*
 * Keeps a graphic element's attribute values in a child record at index 1, plus a run-time kind
 * number that tells what the record was filled for. InitProperties registers the record class at
 * that index and AttributeRecord fetches it from there, so IsEmpty and Clear depend on the two
 * indices agreeing. The two free functions take an empty attribute object out of its owner and
 * return it later, so they are called as a pair.
 */
#include "document/TQClass_GraphicElementAttributes.h"

#include "base/QuarvoTexts.h"
#include "tables/TQClass_Record.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GraphicElementAttributes)

void TQClass_GraphicElementAttributes::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Record::Class(), 1);
}

void TQClass_GraphicElementAttributes::InitRuntime() {
    inherited::InitRuntime();
    AttributeType = 0;
}

void TQClass_GraphicElementAttributes::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A null source or one of another class leaves AttributeType as it was.
    if (const auto* source = dynamic_cast<const TQClass_GraphicElementAttributes*>(Source))
        AttributeType = source->AttributeType;
}

QString TQClass_GraphicElementAttributes::GetUserClassName() const {
    return GetText(2751);
}

void TQClass_GraphicElementAttributes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_Record* TQClass_GraphicElementAttributes::AttributeRecord() const {
    return GetObjectAs<TQClass_Record>(1);
}

bool TQClass_GraphicElementAttributes::IsEmpty() const {
    const TQClass_Record* record = AttributeRecord();
    return !record || record->IsEmpty();
}

void TQClass_GraphicElementAttributes::Clear() {
    if (TQClass_Record* record = AttributeRecord()) record->Clear();
}

// A new object holds kind 0, so the first call with 1 clears; a second call with 1 keeps the
// values.
void TQClass_GraphicElementAttributes::CheckType(int ACurrentType) {
    if (AttributeType != ACurrentType) Clear();
    AttributeType = ACurrentType;
}

void SetAsideEmptyAttributes(TQ_Quarvo& AOwner, TQClass_GraphicElementAttributes* AAttributes,
                             std::unique_ptr<TQ_Object>& ASaved) {
    // Whatever an earlier call left in ASaved is destroyed first, so put it back before reusing
    // the pointer.
    ASaved.reset();
    if (AAttributes && AAttributes->IsEmpty()) ASaved.reset(AOwner.DeleteChildObject(AAttributes));
}

void PutBackAttributes(TQ_Quarvo& AOwner, std::unique_ptr<TQ_Object>& ASaved) {
    if (ASaved) AOwner.ReInsertObject(std::move(ASaved));
}

} // namespace quarvo
