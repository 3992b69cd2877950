#include "definitions/TQClass_DictionaryRegistration.h"

#include "base/EQuarvoError.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DictionaryRegistration)

// The registration holds no items and no loaded dictionaries yet.

TQClass_Dictionary* TQClass_DictionaryRegistration::GetDictionaryByDescriptor(const QString&) const {
    return nullptr;
}

bool TQClass_DictionaryRegistration::IsSEP3Dictionary(const QString&) const {
    return false;
}

void TQClass_DictionaryRegistration::ValidateCodeSpell(const QString&, const QString&,
                                                       TQuarvoEditSpellChecker&) const {}

QString TQClass_DictionaryRegistration::EDIT_RecodeCodes(const QString& AContent, const QString&, bool, int) const {
    return AContent;
}

int TQClass_DictionaryRegistration::TYPES_GetSampleTypeNumber(const QString&, const QString&,
                                                              bool& AUseSubNumbering) const {
    AUseSubNumbering = false;
    return 0;
}

bool TQClass_DictionaryRegistration::HasRegistrationItem(const QString&) const {
    return false;
}

QString TQClass_DictionaryRegistration::TRANSLATE_Content(const QString& AContent, const QString&, quint16, int,
                                                          quint32, bool, int) const {
    return AContent;
}

void TQClass_DictionaryRegistration::LoadStreamDictionary(const QString&) {}

// ---- input masks

bool TQClass_DictionaryRegistration::CanUseDictionary(const QString& ADescriptor) const {
    return GetDictionaryByDescriptor(ADescriptor) != nullptr;
}

QString TQClass_DictionaryRegistration::DatabaseLoadError(const QString&) const {
    return QString();
}

// ---- measurement data types

bool TQClass_DictionaryRegistration::DICT_GetIdentityColumnFacts(const QString& ADescriptor, QString& ADisplayName,
                                                                 int& ALongestLongText, bool& AUniqueDinCodes) const {
    ADisplayName.clear();
    ALongestLongText = 0;
    AUniqueDinCodes = false;
    if (!GetDictionaryByDescriptor(ADescriptor)) return false;
    throw EQuarvoError::CreateStr(QStringLiteral("IERR:DICTIDENTITYFACTS ") + ADescriptor);
}

} // namespace quarvo
