#include "runtime/TQClass_MessageStack.h"

#include "core/TQClass_StringList.h"
#include "platform/StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MessageStack)

void TQClass_MessageStack::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_StringList::Class(), 1);
}

TQClass_StringList* TQClass_MessageStack::GetMessages() const {
    return GetObjectAs<TQClass_StringList>(1);
}

void TQClass_MessageStack::AddString(const QString& AMessage) {
    GetMessages()->AddString(AMessage);
    FTransmitted = false;
}

void TQClass_MessageStack::AddItems(const TStringList& AList) {
    TQClass_StringList* messages = GetMessages();
    for (const QString& line : AList) messages->AddString(line);
    FTransmitted = false;
}

void TQClass_MessageStack::SetTransmitted(bool Value) {
    if (Value) GetMessages()->FreeAll();
    FTransmitted = Value;
}

} // namespace quarvo
