#include "definitions/TQClass_DictionaryRegistration.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DictionaryRegistration)

// The registration holds no items and no loaded dictionaries yet.

TQClass_Dictionary* TQClass_DictionaryRegistration::GetDictionaryByDescriptor(const QString&) const {
    return nullptr;
}

bool TQClass_DictionaryRegistration::IsSEP3Dictionary(const QString&) const {
    return false;
}

bool TQClass_DictionaryRegistration::HasRegistrationItem(const QString&) const {
    return false;
}

QString TQClass_DictionaryRegistration::TRANSLATE_Content(const QString& AContent, const QString&, quint16, int,
                                                          quint32, bool, int) const {
    return AContent;
}

void TQClass_DictionaryRegistration::LoadStreamDictionary(const QString&) {}

} // namespace quarvo
