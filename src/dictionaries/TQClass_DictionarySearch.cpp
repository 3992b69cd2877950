// The code searches of the dictionary: codes with their markers, concatenated codes, database codes and numbers;
// the checks of dictionary content and of typed long texts.
#include "dictionaries/TQClass_Dictionary.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <algorithm>

namespace quarvo {

namespace {

// The two characters that may stand as the last character of a stored code. Callers pass a blank
// for "no marker", which fails this test and so leaves a search with the bare code.
bool IsMarker(QChar C) { return C == QLatin1Char('?') || C == QLatin1Char('!'); }

// Whether a code of the list other than ASelf (by identity) passes the test.
template <class Test>
bool OtherCodeHas(const TQClass_DictionaryCodes& ACodes, const TQClass_DictionaryCode* ASelf, Test ATest) {
    for (int i = 0; i < ACodes.Count(); ++i)
        if (ACodes.Code(i) != ASelf && ATest(*ACodes.Code(i))) return true;
    return false;
}

// Returns false in all cases, so that a check can end with "return Invalid(...)". IsValid is never
// set to true here or in the VALID_ methods below; on success they leave ValidInfo as the caller
// prepared it.
bool Invalid(TTQ_ValidInfo& ValidInfo, int AText) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage = GetText(AText);
    return false;
}

} // namespace

// Tries the code with its marker first and the bare code second. With ACode "AB" and AFZ '?', a
// stored "AB?" is returned and AFZ becomes a blank, because the marker is used up as part of the
// code. If just "AB" is stored, it is returned and AFZ stays '?', so the caller still has to deal
// with the marker.
TQClass_DictionaryCode* TQClass_Dictionary::SEARCH_CODEExt(const QString& ACode, QChar& AFZ,
                                                           TDictionaryQueryRestriction* ARestriction) const {
    std::vector<TQClass_DictionaryCode*> classCodes;
    if (ARestriction) {
        ARestriction->EmptyClass = false;
        // The prefix is tested on the code without its marker, before any class codes are
        // collected.
        if (!ARestriction->CodeStartsWith.isEmpty() && !ACode.startsWith(ARestriction->CodeStartsWith))
            return nullptr;
        if (!ARestriction->ClassNodes.isEmpty()) {
            TREE_GetCodesForClassData(ARestriction->ClassNodes, classCodes);
            // This exit is needed: the search below takes an empty classCodes for "no class
            // selected" and would go through the whole dictionary. EmptyClass tells the caller
            // that the class has no codes, as opposed to the code not being among them.
            if (classCodes.empty()) {
                ARestriction->EmptyClass = true;
                return nullptr;
            }
            // The binary search below relies on this order, so both must compare Code() with the
            // same operator.
            std::sort(classCodes.begin(), classCodes.end(),
                      [](const TQClass_DictionaryCode* A, const TQClass_DictionaryCode* B) { return A->Code() < B->Code(); });
        }
    }
    const auto search = [&](const QString& AText) -> TQClass_DictionaryCode* {
        if (classCodes.empty()) return Codes()->FindCode(AText, false);
        const auto it = std::lower_bound(classCodes.begin(), classCodes.end(), AText,
                                         [](const TQClass_DictionaryCode* C, const QString& T) { return C->Code() < T; });
        // lower_bound yields the first code that is not less than the text, which may be a
        // different one: a search for "AC" among "AB" and "AD" stops at "AD". Hence the test for
        // equality.
        return it != classCodes.end() && (*it)->Code() == AText ? *it : nullptr;
    };
    if (IsMarker(AFZ)) {
        if (TQClass_DictionaryCode* code = search(ACode + AFZ)) {
            AFZ = QLatin1Char(' ');
            return code;
        }
    }
    return search(ACode);
}

bool TQClass_Dictionary::SEARCH_CODEExistExt(const QString& ACode, QChar& AFZ,
                                             TDictionaryQueryRestriction* ARestriction) const {
    return SEARCH_CODEExt(ACode, AFZ, ARestriction) != nullptr;
}

// When the description does not use ExtIntCodes, there is nothing to restrict and any code counts
// as contained. The index that Find delivers is not needed.
bool TQClass_Dictionary::SEARCH_CodeInExtIntCodes(const QString& ACode) const {
    if (!Description()->UseExtIntCodes()) return true;
    int index = 0;
    return Codes()->ExtIntCodes.Find(ACode, index);
}

// Looks in the opposite order to SEARCH_CODEExt: the bare code wins, and the marker is tried if
// that is missing. AFZ comes by value, so the caller does not learn which of the two was found. An
// unknown code, or one without a database code, comes back unchanged and without the marker.
QString TQClass_Dictionary::SEARCH_GetRecodeDB(const QString& ACode, QChar AFZ) const {
    if (ACode.isEmpty()) return ACode;
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    if (!code && IsMarker(AFZ)) code = Codes()->FindCode(ACode + AFZ, false);
    return code && !code->CodeDB().isEmpty() ? code->CodeDB() : ACode;
}

// With IsSEP3 set, percent signs at the end are dropped before the test, so "12%%" is judged as
// "12". Without it they stay in the text that IsNumberText sees.
bool TQClass_Dictionary::SYNTAX_CheckSimpleNumber(const QString& S) const {
    QString text = S;
    if (Description()->IsSEP3())
        while (text.endsWith(QLatin1Char('%'))) text.chop(1);
    return IsNumberText(text);
}

// Splits the text from its end: the inner loop shortens the suffix from the left, so the longest
// code that ends the text wins. With the codes "AB" and "C", "ABC" fails as "ABC" and "BC", then
// gives "C", and the remaining "AB" is found at once. Inserting at the front restores the reading
// order: "AB", "C". The list is not cleared, so entries already in it end up behind the new ones.
void TQClass_Dictionary::SEARCH_ConcatCodes(const QString& AConcatCode, TDictionaryQueryRestriction* ARestriction,
                                            TStringList& ACodeList) const {
    QString rest = AConcatCode;
    while (!rest.isEmpty()) {
        for (int i = 0; i < rest.size(); ++i) {
            QString suffix = rest.mid(i);
            // Equal signs at the end become one entry "=" of their own, and the code in front of
            // them is searched without them. For "AB=" with "AB" known the list becomes "AB", "=".
            // If "AB" is unknown, the next suffix "B=" ends with the same sign, and the test of
            // the first entry keeps it from being inserted twice.
            if (suffix.endsWith(QLatin1Char('='))) {
                if (ACodeList.Count() == 0 || ACodeList[0] != QLatin1String("=")) ACodeList.Insert(0, QStringLiteral("="));
                while (suffix.endsWith(QLatin1Char('='))) suffix.chop(1);
            }
            bool accepted = suffix.isEmpty();
            if (!accepted) {
                // Set anew for each suffix because SEARCH_CODEExt takes it by reference; the blank
                // means that no marked code is tried.
                QChar noMarker = QLatin1Char(' ');
                if (TQClass_DictionaryCode* code = SEARCH_CODEExt(suffix, noMarker, ARestriction)) {
                    ACodeList.InsertObject(0, suffix, code);
                    accepted = true;
                } else if (suffix.size() == 1) {
                    // A single character that is no code is kept without an object, which lets
                    // callers tell it from a found code. It also guarantees the end of the outer
                    // loop: the last suffix is accepted at the latest, so the rest shrinks by at
                    // least one character per pass.
                    ACodeList.Insert(0, suffix);
                    accepted = true;
                }
            }
            if (accepted) {
                rest.truncate(i);
                break;
            }
        }
    }
}

// For the three languages tested, each small a and o becomes its umlaut and "lich" is appended:
// "Tag" gives "Täglich". For other languages the text just gets an equal sign, "Tag=".
QString TQClass_Dictionary::SEARCH_ReplaceLich(const QString& S, quint16 ATranslateLanguage) {
    if (ATranslateLanguage != 1 && ATranslateLanguage != 25 && ATranslateLanguage != 34) return S + QLatin1Char('=');
    QString text = S;
    text.replace(QLatin1Char('a'), QChar(0x00E4));
    text.replace(QLatin1Char('o'), QChar(0x00F6));
    return text + QLatin1String("lich");
}

// An empty result stands both for an unknown code and for a code without a default long text; the
// overload below returns false for both.
QString TQClass_Dictionary::SEARCH_DefaultLong(const QString& ACode, bool AIgnoreCase) const {
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, AIgnoreCase);
    return code ? code->DefaultLong() : QString();
}

bool TQClass_Dictionary::SEARCH_DefaultLong(const QString& ACode, QString& AResultLong, bool AIgnoreCase) const {
    AResultLong = SEARCH_DefaultLong(ACode, AIgnoreCase);
    return !AResultLong.isEmpty();
}

// The exact search is left to the code list; the search ignoring case walks the list itself and
// returns the first hit in list order.
QString TQClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& ADefaultLong, bool IgnoreCase) const {
    const TQClass_DictionaryCodes& codes = *Codes();
    if (!IgnoreCase) {
        const TQClass_DictionaryCode* code = codes.SEARCH_CodeByDefaultLong(ADefaultLong);
        return code ? code->Code() : QString();
    }
    // The linear search ignoring case also finds a code whose default long text is empty.
    for (int i = 0; i < codes.Count(); ++i)
        if (SameText(codes.Code(i)->DefaultLong(), ADefaultLong)) return codes.Code(i)->Code();
    return QString();
}

bool TQClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& ADefaultLong, QString& AResultCode) const {
    AResultCode = SEARCH_CodeStringByDefaultLong(ADefaultLong, false);
    return !AResultCode.isEmpty();
}

TQClass_DictionaryCodeDef* TQClass_Dictionary::SEARCH_CodeDef(const QString& ACode, quint16 ATranslateLanguage,
                                                              QChar& AFZ) const {
    // Without this exit an empty code with the marker '?' would be searched as the code "?".
    if (ACode.isEmpty()) return nullptr;
    const TQClass_DictionaryCode* code = SEARCH_CODEExt(ACode, AFZ, nullptr);
    if (!code) return nullptr;
    const TQClass_DictionaryCodeDefs& defs = *code->CodeDefs();
    // Language 0 selects the default definition. For another language there is no fallback to it
    // here.
    return ATranslateLanguage == 0 ? defs.DefaultCodeDef() : defs.FindCodeDef(ATranslateLanguage);
}

TQClass_DictionaryCodeDef* TQClass_Dictionary::SEARCH_CodeDef(const QString& ACode, quint16 ATranslateLanguage) const {
    QChar noMarker = QLatin1Char(' ');
    return SEARCH_CodeDef(ACode, ATranslateLanguage, noMarker);
}

bool TQClass_Dictionary::SEARCH_InputLong(const QString& ACode, QString& AResultLong) const {
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    AResultLong = code ? code->TranslationInputLong() : QString();
    return !AResultLong.isEmpty();
}

// An exact default long text takes precedence over an input long text. AEmptyClass becomes true
// when class data is given but selects no codes; in that case and on any other failure AResultCode
// is empty.
bool TQClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& AInputLong, const QString& AClassData,
                                                      QString& AResultCode, bool& AEmptyClass) const {
    AResultCode.clear();
    AEmptyClass = false;
    if (AInputLong.isEmpty()) return false;
    std::vector<TQClass_DictionaryCode*> classCodes;
    if (!AClassData.isEmpty()) {
        TREE_GetCodesForClassData(AClassData, classCodes);
        if (classCodes.empty()) {
            AEmptyClass = true;
            return false;
        }
    }
    const TQClass_DictionaryCodes& codes = *Codes();
    TQClass_DictionaryCode* found = codes.SEARCH_CodeByDefaultLong(AInputLong);
    if (!found) found = codes.SEARCH_CodeByInputLong(AInputLong);
    // Only the one code found is tested against the class selection.
    if (!found || (!classCodes.empty() && std::find(classCodes.begin(), classCodes.end(), found) == classCodes.end()))
        return false;
    AResultCode = found->Code();
    return true;
}

// The empty class data switches the class selection off, so emptyClass stays false and can be
// ignored.
QString TQClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& AInputLong) const {
    QString code;
    bool emptyClass = false;
    SEARCH_CodeStringByInputLong(AInputLong, QString(), code, emptyClass);
    return code;
}

IQuarvoDictionaryCode* TQClass_Dictionary::SEARCH_CodeByNormText(const QString& ANormText) const {
    return SEARCH_SearchCodeByDefaultNormText(ANormText);
}

// Blanks around the parts and empty parts are dropped, and unknown codes stay as typed. If "A" has
// the input long text "Alpha" and "X" is unknown, "A,, X" becomes "Alpha, X".
QString TQClass_Dictionary::TRANSLATE_MultiCodeInputContent(const QString& AContent) const {
    QStringList texts;
    for (const QString& part : AContent.split(QLatin1Char(','))) {
        const QString code = Trim(part);
        if (code.isEmpty()) continue;
        const TQClass_DictionaryCode* found = Codes()->FindCode(code, false);
        texts << (found ? found->TranslationInputLong() : code);
    }
    return texts.join(QLatin1String(", "));
}

void TQClass_Dictionary::PARAMS_PrepareAllowedNumbers() {
    // Start values outside the range 1 to 9, so that the first parameter found replaces both.
    int low = 10, high = 0;
    const TQClass_DictionaryParams& params = *Params();
    for (int n = 1; n <= 9; ++n)
        if (params.FindParam(QStringLiteral("$TRNUMB%1").arg(n))) {
            low = std::min(low, n);
            high = std::max(high, n);
        }
    // With $TRNUMB2 and $TRNUMB5 present the range is 2 to 5, and the gap between them is not
    // recorded. Without any such parameter both limits are 0.
    FDic_MinZahl = low == 10 ? 0 : low;
    FDic_MaxZahl = high;
}

// ---------------------------------------------------------------------------------------------------------------
// Validation

bool TQClass_Dictionary::VALID_IsValidCode(const TQClass_DictionaryCode* ADictionaryCode,
                                           TTQ_ValidInfo& ValidInfo) const {
    // The first failing test decides the message: empty, then spaces, then duplicate. The
    // duplicate test is case-sensitive and skips the code itself by identity, so a code already in
    // the list does not collide with itself.
    const QString code = ADictionaryCode->Code();
    if (code.isEmpty()) return Invalid(ValidInfo, 1770);
    if (!TQClass_DictionaryDescription::CheckSpaces(code)) return Invalid(ValidInfo, 1801);
    if (OtherCodeHas(*Codes(), ADictionaryCode, [&](const TQClass_DictionaryCode& C) { return C.Code() == code; }))
        return Invalid(ValidInfo, 1771);
    return true;
}

bool TQClass_Dictionary::VALID_IsValidDefaultLong(const TQClass_DictionaryCode* ADictionaryCode,
                                                  TTQ_ValidInfo& ValidInfo) const {
    const QString text = ADictionaryCode->DefaultLong();
    if (text.isEmpty()) return Invalid(ValidInfo, 1769);
    if (OtherCodeHas(*Codes(), ADictionaryCode, [&](const TQClass_DictionaryCode& C) { return C.DefaultLong() == text; }))
        return Invalid(ValidInfo, 1772);
    return true;
}

bool TQClass_Dictionary::VALID_IsValidTypeParam(const TQClass_DictionaryTypeParam* ADictionaryTypeParam,
                                                TTQ_ValidInfo& ValidInfo) const {
    const TQClass_DictionaryTypeParams& types = *TypeParams();
    for (int i = 0; i < types.Count(); ++i)
        if (types.TypeParam(i) != ADictionaryTypeParam && types.TypeParam(i)->TypeID() == ADictionaryTypeParam->TypeID())
            return Invalid(ValidInfo, 1771);
    return true;
}

bool TQClass_Dictionary::VALID_IsValidParam(const TQClass_DictionaryParam* ADictionaryParam,
                                            TTQ_ValidInfo& ValidInfo) const {
    // Unlike codes, parameter names are compared ignoring case, so "abc" and "ABC" collide.
    const QString name = ADictionaryParam->ParamName();
    if (name.isEmpty()) return Invalid(ValidInfo, 1770);
    const TQClass_DictionaryParams& params = *Params();
    for (int i = 0; i < params.Count(); ++i)
        if (params.Param(i) != ADictionaryParam && SameText(params.Param(i)->ParamName(), name))
            return Invalid(ValidInfo, 1771);
    return true;
}

// Answers through the return value and the error fields; IsValid is not touched. ErrorNumber is
// written on failure alone, so it means something only after a false result. ErrorStart stays 0
// and ErrorLength covers the whole text, which marks all of it as wrong.
bool TQClass_Dictionary::SYNTAX_CheckLong(const QString& ALongText, bool ALongEdit, TTQ_ValidInfo& ValidInfo) const {
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorLength = 0;
    ValidInfo.InFieldDictionaryRestriction.EmptyClass = false;
    if (ALongEdit || ALongText.isEmpty()) return true;
    if (ALongText.size() > ValidInfo.InFieldMaxLen) {
        ValidInfo.ErrorNumber = 8894;
        ValidInfo.ErrorLength = int(ALongText.size());
        return false;
    }
    QString code;
    // The empty class data makes this a search of the whole dictionary, whatever restriction the
    // field has, so EmptyClass stays false.
    if (SEARCH_CodeStringByInputLong(ALongText, QString(), code, ValidInfo.InFieldDictionaryRestriction.EmptyClass))
        return true;
    ValidInfo.ErrorNumber = 1866;
    ValidInfo.ErrorLength = int(ALongText.size());
    return false;
}

// Yields an empty text when the code has no definition in the language; the default definition is
// used for language 0 alone.
QString TQClass_Dictionary::CodeTranslation(const TQClass_DictionaryCode& ACode, quint16 ALanguage,
                                            bool ALongText) const {
    const TQClass_DictionaryCodeDefs& defs = *ACode.CodeDefs();
    const TQClass_DictionaryCodeDef* def = ALanguage == 0 ? defs.DefaultCodeDef() : defs.FindCodeDef(ALanguage);
    if (!def) return QString();
    return ALongText ? def->Long() : def->Norm();
}

} // namespace quarvo
