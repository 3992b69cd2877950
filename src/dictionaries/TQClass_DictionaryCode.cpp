#include "dictionaries/TQClass_DictionaryCode.h"

#include "core/TQClass_StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DictionaryCodeSign)
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeGraphic)
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeGrammar)
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeTypes)
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeDef)
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeDefs)
QUARVO_CLASS_IMPL(TQClass_DictionaryCode)

void TQClass_DictionaryCodeSign::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 8);
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyWord16>(2);
    InitProperty<TQ_PropertyWord16>(3);
    InitProperty<TQ_PropertyWord32>(4);
    if (InitProperty<TQ_PropertyWord32>(5)) SetPVWord32(5, 0xFFFFFF);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVByte(6, 100);
    InitProperty<TQ_PropertyString>(7);
    InitProperty<TQ_PropertyByte>(8);
}

TDrawSign TQClass_DictionaryCodeSign::DrawSign() const {
    TDrawSign sign;
    sign.Reset();
    if (Sign2() != 0) {
        sign.MainSign[0] = {Sign1(), 3};
        sign.MainSign[1] = {Sign2(), 3};
        sign.MainSignC = 2;
    } else {
        sign.MainSign[0] = {Sign1(), 1};
        sign.MainSignC = 1;
    }
    sign.BackColor = TColor(GetPVWord32(5));
    sign.SignColor = TColor(GetPVWord32(4));
    sign.Transparent = GetPVByte(8) != 0;
    return sign;
}

void TQClass_DictionaryCodeGraphic::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 5);
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyWord16>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyByte>(4);
    InitProperty<TQ_PropertyByte>(5);
}

void TQClass_DictionaryCodeGrammar::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 2);
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyByte>(2);
}

void TQClass_DictionaryCodeTypes::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 3);
    InitQuarvoClass(TQClass_IDList::Class(), 1);
    InitQuarvoClass(TQClass_IDList::Class(), 2);
    InitQuarvoClass(TQClass_IDList::Class(), 3);
}

// ---------------------------------------------------------------------------------------------------------------
// Definitions

void TQClass_DictionaryCodeDef::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 7);
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_DictionaryCodeSign::Class(), 4);
    InitQuarvoClass(TQClass_DictionaryCodeGraphic::Class(), 5);
    InitQuarvoClass(TQClass_DictionaryCodeGrammar::Class(), 6);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 7);
}

void TQClass_DictionaryCodeDef::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_LocalizeStrings* names = Long_LocalizeStrings();
    if (names && names->Count() == 0 && !GetPVString(2).isEmpty()) names->SetUIString(GetPVString(2));
}

TQClass_LocalizeStrings* TQClass_DictionaryCodeDef::Long_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(7);
}

QString TQClass_DictionaryCodeDef::Long() const {
    const TQClass_LocalizeStrings* names = Long_LocalizeStrings();
    if (names && names->Count() > 0) {
        const QString text = names->GetUIString(TResourceLanguage::gstr_automatic);
        if (!text.isEmpty()) return text;
    }
    return GetPVString(2);
}

QString TQClass_DictionaryCodeDef::LongWithoutComment() const {
    QString text = Long();
    const qsizetype bracket = text.lastIndexOf(QLatin1Char('['));
    if (bracket < 0) return text;
    text.truncate(bracket);
    while (!text.isEmpty() && text.back() == QLatin1Char(' ')) text.chop(1);
    return text;
}

void TQClass_DictionaryCodeDef::SetLong(const QString& Value) {
    SetPVString(2, Value);
    if (TQClass_LocalizeStrings* names = Long_LocalizeStrings()) names->SetUIString(Value);
}

void TQClass_DictionaryCodeDefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryCodeDef::Class());
}

TQClass_DictionaryCodeDef* TQClass_DictionaryCodeDefs::CodeDef(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryCodeDef*>(CollectionItemClass(AIndex));
}

TQClass_DictionaryCodeDef* TQClass_DictionaryCodeDefs::FindCodeDef(quint16 ATranslateLanguage) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryCodeDef* def = CodeDef(i); def && def->CodeStandard() == ATranslateLanguage) return def;
    return nullptr;
}

TQClass_DictionaryCodeDef* TQClass_DictionaryCodeDefs::DefaultCodeDef() const {
    const int language = GetLanguageID();
    return language < 0 ? nullptr : FindCodeDef(quint16(language));
}

void TQClass_DictionaryCodeDefs::CheckDefaultItem() {
    const int language = GetLanguageID();
    if (language < 0 || FindCodeDef(quint16(language))) return;
    AddClassToCollection<TQClass_DictionaryCodeDef>()->SetCodeStandard(quint16(language));
}

// ---------------------------------------------------------------------------------------------------------------
// The code

void TQClass_DictionaryCode::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 9);
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_DictionaryCodeDefs::Class(), 4);
    InitProperty<TQ_PropertyByte>(5);
    InitProperty<TQ_PropertyWord32>(6);
    InitProperty<TQ_PropertyByte>(7);
    InitQuarvoClass(TQClass_DictionaryCodeTypes::Class(), 8);
    InitProperty<TQ_PropertyString>(9);
}

void TQClass_DictionaryCode::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    CodeDefs()->CheckDefaultItem();
}

quint32 TQClass_DictionaryCode::GetObjectCodeOpt() const {
    using enum TDictCodeTranslateNumberType;
    quint32 result = 0;
    switch (TranslateNumberType()) {
    case dctnu_Menge1: result |= 1u << 2; break;
    case dctnu_Anteil1: result |= 1u << 3; break;
    case dctnu_Anteil2: result |= 1u << 4; break;
    case dctnu_Menge2: result |= 1u << 8; break;
    case dctnu_Qualitaet: result |= 1u << 9; break;
    case dctnu_Menge3: result |= 1u << 10; break;
    default: break;
    }
    if (GetItemOption(3, 2)) result |= 1u << 1;
    if (GetItemOption(3, 0)) result |= 1u << 5;
    if (GetItemOption(3, 1)) result |= 1u << 6;
    if (GetItemOption(3, 3)) result |= 1u << 7;
    return result;
}

QString TQClass_DictionaryCode::TranslationLong(quint16 ATranslateLanguage, bool ARemoveComment) const {
    const TQClass_DictionaryCodeDefs* defs = CodeDefs();
    const TQClass_DictionaryCodeDef* def =
        ATranslateLanguage == 0 ? defs->DefaultCodeDef() : defs->FindCodeDef(ATranslateLanguage);
    if (!def) return QString();
    return ARemoveComment ? def->LongWithoutComment() : def->Long();
}

QString TQClass_DictionaryCode::TranslationNorm(quint16 ATranslateLanguage) const {
    const TQClass_DictionaryCodeDefs* defs = CodeDefs();
    const TQClass_DictionaryCodeDef* def =
        ATranslateLanguage == 0 ? defs->DefaultCodeDef() : defs->FindCodeDef(ATranslateLanguage);
    if (!def) return QString();
    return def->Norm() == QLatin1String("' '") ? QStringLiteral(" ") : def->Norm();
}

QString TQClass_DictionaryCode::DefaultLong() const {
    const TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef();
    return def ? def->Long() : QString();
}

void TQClass_DictionaryCode::SetDefaultLong(const QString& Value) {
    if (TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef()) def->SetLong(Value);
}

QString TQClass_DictionaryCode::DefaultNormText() const {
    const TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef();
    return def ? def->Norm() : QString();
}

void TQClass_DictionaryCode::SetDefaultNormText(const QString& Value) {
    if (TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef()) def->SetNorm(Value);
}

} // namespace quarvo
