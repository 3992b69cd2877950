// The description standards of a dictionary as a whole: the default standard, copying and removing the texts of a
// standard in every code and parameter, carrying texts into a standard of another language, and bringing the
// stored texts in line with the localised ones before a save.
#include "dictionaries/TQClass_Dictionary.h"

#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

namespace {

// The localised text of ALanguage becomes AText; an empty text removes it.
void SetLocalized(TQClass_LocalizeStrings* AStrings, TResourceLanguage ALanguage, const QString& AText) {
    // A definition without a list of localised strings is passed over silently.
    if (AStrings) AStrings->SetString(ALanguage, AText);
}

} // namespace

// Changes the number in the description and does not go through the codes or parameters here; a
// standard they have no definitions for is not filled by this call.
void TQClass_Dictionary::ChangeDefaultLanguage(quint16 ANewTRC) {
    Description()->SetDefaultStandard(ANewTRC);
}

// Codes and parameters are both copied, so that a translation into the target standard finds its
// parameter words as well as its code texts.
void TQClass_Dictionary::CopyLanguage(quint16 AFromTRC, quint16 AToTRC) {
    TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) codes.Code(i)->CodeDefs()->CopyCodeDef(AFromTRC, AToTRC);
    const TQClass_DictionaryParams& params = *Params();
    for (int i = 0; i < params.Count(); ++i) params.Param(i)->ParamDefs()->CopyParamDef(AFromTRC, AToTRC);
    // The copy may have brought a standard the codes did not have before. The list has to be
    // renewed afterwards, as the database export takes its column blocks from it.
    codes.PrepareLanguageList();
}

void TQClass_Dictionary::RemoveLanguage(quint16 atrc) {
    TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) codes.Code(i)->CodeDefs()->RemoveCodeDef(atrc);
    const TQClass_DictionaryParams& params = *Params();
    for (int i = 0; i < params.Count(); ++i) params.Param(i)->ParamDefs()->RemoveParamDef(atrc);
    // Without this the export would still create nine columns for a standard that no code has any
    // more.
    codes.Languages.removeAll(atrc);
}

// Puts the source text into the target definition under the language of the source standard,
// beside the texts the target has in other languages. Nothing is created: a code or parameter that
// lacks either definition is skipped. An empty source text removes that language from the target.
void TQClass_Dictionary::CopyResLanguage(quint16 AFromTRC, quint16 AToTRC) {
    const TResourceLanguage language = DictionaryStandardLanguage(AFromTRC);
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) {
        const TQClass_DictionaryCodeDefs& defs = *codes.Code(i)->CodeDefs();
        const TQClass_DictionaryCodeDef* from = defs.FindCodeDef(AFromTRC);
        TQClass_DictionaryCodeDef* to = defs.FindCodeDef(AToTRC);
        if (from && to) SetLocalized(to->Long_LocalizeStrings(), language, from->LongStream());
    }
    const TQClass_DictionaryParams& params = *Params();
    for (int i = 0; i < params.Count(); ++i) {
        const TQClass_DictionaryParamDefs& defs = *params.Param(i)->ParamDefs();
        const TQClass_DictionaryParamDef* from = defs.FindParamDef(AFromTRC);
        TQClass_DictionaryParamDef* to = defs.FindParamDef(AToTRC);
        if (from && to) SetLocalized(to->Content_LocalizeStrings(), language, from->ContentStream());
    }
}

bool TQClass_Dictionary::HasDifferentResourceLanguage(quint16 atrc) const {
    std::vector<TQClass_DictionaryCodeDef*> defs;
    GetDifferentResourceLanguageList(atrc, defs);
    return !defs.empty();
}

// Looks at the definitions of the first code alone and takes them as the pattern for the whole
// dictionary; without codes nothing is added. Results are appended to AList, which is not cleared,
// and the pointers still belong to the dictionary.
void TQClass_Dictionary::GetDifferentResourceLanguageList(quint16 atrc,
                                                          std::vector<TQClass_DictionaryCodeDef*>& AList) const {
    if (Codes()->Count() == 0) return;
    const TResourceLanguage language = DictionaryStandardLanguage(atrc);
    const TQClass_DictionaryCodeDefs& defs = *Codes()->Code(0)->CodeDefs();
    for (int i = 0; i < defs.Count(); ++i)
        if (DictionaryStandardLanguage(defs.CodeDef(i)->CodeStandard()) != language) AList.push_back(defs.CodeDef(i));
}

// The first code that decides ends the search: one without a definition for the standard gives
// false, one with a symbol number other than 0 gives true. Codes with symbol number 0 let the
// search go on.
bool TQClass_Dictionary::HasSymbol(quint16 atrc) const {
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) {
        const TQClass_DictionaryCodeDef* def = codes.Code(i)->CodeDefs()->FindCodeDef(atrc);
        if (!def) return false;
        if (def->Graphic()->SymbolNumber() != 0) return true;
    }
    return false;
}

// Touches the default definition of a code or parameter and no other standard; entries without a
// default definition are skipped.
void TQClass_Dictionary::LocalizeToStream() {
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i)
        if (TQClass_DictionaryCodeDef* def = codes.Code(i)->CodeDefs()->DefaultCodeDef()) def->SetLongStream();
    const TQClass_DictionaryParams& params = *Params();
    for (int i = 0; i < params.Count(); ++i)
        if (TQClass_DictionaryParamDef* def = params.Param(i)->ParamDefs()->DefaultParamDef()) def->SetContentStream();
}

} // namespace quarvo
