// The named parameters of a dictionary as the code translations read them: percentages and norm extensions of the
// intensity numbers, number words and the words of the connectors.
#include "dictionaries/TQClass_Dictionary.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_StringList.h"
#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"

#include <QScopeGuard>

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

// A whole number, 0 for any other text.
int WholeNumberOrZero(const QString& AText) {
    int value = 0;
    // Blanks around the number are allowed, so " 12 " gives 12, while "12%" gives 0.
    return TryStrToInt(Trim(AText), value) ? value : 0;
}

} // namespace

QString TQClass_DictionaryParamDefs::ParamContent(quint16 ATranslateLanguage) const {
    // Language 0 asks for the default definition. A standard that has no definition gives an empty
    // text; there is no fallback to the default.
    const TQClass_DictionaryParamDef* def = ATranslateLanguage == 0 ? DefaultParamDef() : FindParamDef(ATranslateLanguage);
    return def ? def->Content() : QString();
}

QString TQClass_DictionaryParamDefs::ParamNorm(quint16 ATranslateLanguage) const {
    const TQClass_DictionaryParamDef* def = ATranslateLanguage == 0 ? DefaultParamDef() : FindParamDef(ATranslateLanguage);
    return def ? def->Norm() : QString();
}

TQClass_DictionaryParam* TQClass_DictionaryParams::FindParam(const QString& AParamName) const {
    // Names are compared without regard to case and the first match wins. The older-format reader
    // relies on this to merge entries of the same name.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryParam* param = Param(i); param && SameText(param->ParamName(), AParamName)) return param;
    return nullptr;
}

QString TQClass_DictionaryParams::GetParamContent(const QString& AParamName, quint16 ATranslateLanguage) const {
    const TQClass_DictionaryParam* param = FindParam(AParamName);
    // An unknown parameter and an empty text look the same to the caller.
    return param ? param->ParamDefs()->ParamContent(ATranslateLanguage) : QString();
}

QString TQClass_DictionaryParams::GetParamNorm(const QString& AParamName, quint16 ATranslateLanguage) const {
    const TQClass_DictionaryParam* param = FindParam(AParamName);
    return param ? param->ParamDefs()->ParamNorm(ATranslateLanguage) : QString();
}

int TQClass_Dictionary::PARAMS_GetBreakProzent() const {
    const QString content = Params()->GetParamContent(QStringLiteral("$TRNUMBP"), 0);
    // The 60 stands in for a missing or empty parameter alone; a text that is no whole number
    // gives 0.
    return content.isEmpty() ? 60 : WholeNumberOrZero(content);
}

int TQClass_Dictionary::PARAMS_GetProzent(int ANumber) const {
    // The limit keeps the name to one digit: 3 reads "$TRNUMB3", always in the default standard.
    // Outside 1 to 9 the result is 0, the same as for a missing or unreadable text.
    if (ANumber < 1 || ANumber > 9) return 0;
    return WholeNumberOrZero(Params()->GetParamContent(QStringLiteral("$TRNUMB%1").arg(ANumber), 0));
}

QString TQClass_Dictionary::PARAMS_GetNormExtension(int ANumber, quint16 ATranslateLanguage) const {
    if (ANumber < 1 || ANumber > 9) return QString();
    // Reads the same parameters as PARAMS_GetProzent, but their norm text and in the standard
    // asked for.
    return Params()->GetParamNorm(QStringLiteral("$TRNUMB%1").arg(ANumber), ATranslateLanguage);
}

QString TQClass_Dictionary::PARAMS_GetNumberTranslation(int ANumber, quint16 ATranslateLanguage,
                                                        TDictCodeTranslateNumberType ANumberType) const {
    if (ANumber > 9) return QString();
    // Indexed by the value of the number type, so the order is tied to the enumeration and is not
    // alphabetical: number 4 with type value 3 reads "$TRCODE4A", with type value 0 "$TRCODE4". A
    // type outside the table falls back to the name without a letter.
    static const char* const letters[] = {"", "B", "C", "A", "D", "E", "F"};
    const int type = int(ANumberType);
    const QString letter = type >= 0 && type < 7 ? QLatin1String(letters[type]) : QLatin1String("");
    return Params()->GetParamContent(QStringLiteral("$TRCODE%1").arg(ANumber) + letter, ATranslateLanguage);
}

// One parameter holds both forms of the connector: ATXWhat true gives its content, false its norm
// text. The minus and slash methods work the same way.
QString TQClass_Dictionary::PARAMS_GetPlusTranslation(quint16 ATranslateLanguage, bool ATXWhat) const {
    return ATXWhat ? Params()->GetParamContent(QStringLiteral("$TRPLUS"), ATranslateLanguage)
                   : Params()->GetParamNorm(QStringLiteral("$TRPLUS"), ATranslateLanguage);
}

QString TQClass_Dictionary::PARAMS_GetMinusTranslation(quint16 ATranslateLanguage, bool ATXWhat) const {
    return ATXWhat ? Params()->GetParamContent(QStringLiteral("$TRMINUS"), ATranslateLanguage)
                   : Params()->GetParamNorm(QStringLiteral("$TRMINUS"), ATranslateLanguage);
}

QString TQClass_Dictionary::PARAMS_GetSlashTranslation(quint16 ATranslateLanguage, bool ATXWhat) const {
    return ATXWhat ? Params()->GetParamContent(QStringLiteral("$TRSLASH"), ATranslateLanguage)
                   : Params()->GetParamNorm(QStringLiteral("$TRSLASH"), ATranslateLanguage);
}

// ---- code types

TQClass_IDList* TQClass_DictionaryCodeTypes::TypeList(quint8 AListNr) const {
    // Any number other than 0 and 1 means the attributes, so a wrong list number is not reported.
    switch (AListNr) {
    case 0: return Types();
    case 1: return Transitions();
    default: return Attributes();
    }
}

bool TQClass_DictionaryCodeTypes::HasTypeInfo() const {
    return Types()->Count() > 0 || Transitions()->Count() > 0 || Attributes()->Count() > 0;
}

bool TQClass_DictionaryCode::HasTypeID(quint32 aid) const {
    return CodeTypes()->Types()->HasID(aid);
}

bool TQClass_DictionaryCode::HasAttributeID(quint32 aid) const {
    return CodeTypes()->Attributes()->HasID(aid);
}

// The direction matters: the types of this code are looked for among the attributes of the other.
// Types 3 and 7 here and attribute 7 there give true; a code without types is never allowed.
bool TQClass_DictionaryCode::AllowedAttributeOf(const TQClass_DictionaryCode& ADictionaryCode) const {
    const TQClass_IDList& types = *CodeTypes()->Types();
    for (int i = 0; i < types.Count(); ++i)
        if (ADictionaryCode.HasAttributeID(types.GetID(i))) return true;
    return false;
}

TQClass_DictionaryTypeParam* TQClass_DictionaryTypeParams::FindParamByTypeName(const QString& AName) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryTypeParam* type = TypeParam(i); type && SameText(type->TypeName(), AName)) return type;
    return nullptr;
}

TQClass_DictionaryTypeParam* TQClass_DictionaryTypeParams::FindParamByTypeOption(quint32 AOption) const {
    // Several types may share an option; the first in the list is returned.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryTypeParam* type = TypeParam(i); type && type->TypeOption() == AOption) return type;
    return nullptr;
}

bool TQClass_Dictionary::TYPES_CodeHasType(const QString& ACode, quint32 ATypeNumber) const {
    if (ACode.isEmpty()) return false;
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    return code && code->HasTypeID(ATypeNumber);
}

quint32 TQClass_Dictionary::TYPES_GetTypeID(const QString& ATypeName) const {
    const TQClass_DictionaryTypeParam* type = TypeParams()->FindParamByTypeName(ATypeName);
    // 0 means that the name is unknown, so callers cannot tell it from a type that really has the
    // number 0.
    return type ? type->TypeID() : 0;
}

quint32 TQClass_Dictionary::TYPES_GetTypeIDByTypeOption(quint32 ATypeOption) const {
    const TQClass_DictionaryTypeParam* type = TypeParams()->FindParamByTypeOption(ATypeOption);
    return type ? type->TypeID() : 0;
}

quint32 TQClass_Dictionary::TYPES_GetTypeOptionOfType(quint32 ATypID) const {
    const TQClass_DictionaryTypeParam* type = TypeParams()->FindParamByID(ATypID);
    // An unknown type gives option 0, which TYPES_GetCodesByTypeList treats as a type without an
    // extra text.
    return type ? type->TypeOption() : 0;
}

QString TQClass_Dictionary::TYPES_GetCodeTypeName(quint32 ATypID) const {
    const TQClass_DictionaryTypeParam* type = TypeParams()->FindParamByID(ATypID);
    return type ? type->TypeName() : QString();
}

bool TQClass_Dictionary::TYPES_CodeHasTypeNameInList(const QString& ACode, const QString& ATypeName,
                                                     quint8 ATypeListNr) const {
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    const TQClass_DictionaryTypeParam* type = TypeParams()->FindParamByTypeName(ATypeName);
    // An unknown code or type name gives false. The name is turned into its number first, because
    // the lists hold numbers.
    return code && type && code->CodeTypes()->TypeList(ATypeListNr)->HasID(type->TypeID());
}

// Tries the types 1 to 20 upwards, so a code with types 12 and 5 gives 5; without any of them the
// result is -1. AAttemtSubNumbering is set on every path and becomes true when the type found
// lists 99 among its own types.
int TQClass_Dictionary::TYPES_GetSampleTypeNumber(const QString& ATestType, bool& AAttemtSubNumbering) const {
    AAttemtSubNumbering = false;
    for (quint32 i = 1; i <= 20; ++i) {
        if (!TYPES_CodeHasType(ATestType, i)) continue;
        // A number the code carries but the dictionary does not define is still returned, with the
        // flag left false.
        if (const TQClass_DictionaryTypeParam* type = TypeParams()->FindParamByID(i))
            AAttemtSubNumbering = type->TypeTypes()->Types()->HasID(99);
        return int(i);
    }
    return -1;
}

void TQClass_Dictionary::TYPES_GetCodesByTypeList(quint8 ACompareList, const TStringList& ATypes, TStringList& AList,
                                                  bool AOnlyCodes) const {
    // Every entry is converted before List is touched: an entry that is no number raises with List unchanged,
    // not half-filled with the texts of the entries before it.
    std::vector<quint32> ids;
    ids.reserve(std::size_t(ATypes.Count()));
    for (const QString& entry : ATypes) ids.push_back(quint32(StrToInt(entry)));
    AList.BeginUpdate();
    // The guard ends the update also when something below throws; otherwise the list would stay in
    // its update state.
    const auto endUpdate = qScopeGuard([&AList] { AList.EndUpdate(); });
    for (const quint32 id : ids) {
        int text = 0;
        // Types with option 4, 5 or 6 add a fixed text ahead of the codes. Two types with the same
        // option add it once, because the list is searched first.
        switch (TYPES_GetTypeOptionOfType(id)) {
        case 4: text = 4007; break;
        case 5: text = 4020; break;
        case 6: text = 4021; break;
        default: break;
        }
        if (text != 0 && AList.IndexOf(GetText(text)) < 0) AList.Add(GetText(text));
    }
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int c = 0; c < codes.Count(); ++c) {
        TQClass_DictionaryCode* code = codes.Code(c);
        if (!code) continue;
        const TQClass_IDList& list = *code->CodeTypes()->TypeList(ACompareList);
        // A code is added once however many of the types it has. With no types given, none_of is
        // true for every code and none is added.
        if (std::none_of(ids.begin(), ids.end(), [&list](quint32 id) { return list.HasID(id); })) continue;
        // With AOnlyCodes the entry is the bare code, otherwise the default text with the code in
        // brackets, as in "Sand (S)".
        AList.Add(AOnlyCodes ? code->Code() : code->DefaultLong() + QStringLiteral(" (") + code->Code() + QLatin1Char(')'));
    }
}

void TQClass_Dictionary::TYPES_GetTypeList(const TQClass_IDList& ATypes, TStringList& AList, bool AWithDescNumb) const {
    AList.BeginUpdate();
    const auto endUpdate = qScopeGuard([&AList] { AList.EndUpdate(); });
    for (int i = 0; i < ATypes.Count(); ++i) {
        const quint32 id = ATypes.GetID(i);
        const TQClass_DictionaryTypeParam* type = TypeParams()->FindParamByID(id);
        // A type the dictionary does not know appears as its number, so the lines added stay in
        // step with the positions in ATypes.
        QString line = type ? type->TypeName() : QString::number(id);
        // The number follows after a tab, as in "\t[7]", so that a caller can split it from the
        // name.
        if (AWithDescNumb) line += QStringLiteral("\t[%1]").arg(id);
        AList.Add(line);
    }
}

// Adds the types with option 4 to all three lists, so that a search finds them whichever list it
// reads. Without such a type the lists stay as they were.
void TQClass_Dictionary::TYPES_DefineNumberType(TQClass_DictionaryCodeTypes& ATypes) const {
    const TQClass_DictionaryTypeParams& types = *TypeParams();
    for (int i = 0; i < types.Count(); ++i) {
        const TQClass_DictionaryTypeParam* type = types.TypeParam(i);
        if (!type || type->TypeOption() != 4) continue;
        ATypes.Types()->AddID(type->TypeID());
        ATypes.Transitions()->AddID(type->TypeID());
        ATypes.Attributes()->AddID(type->TypeID());
    }
}

} // namespace quarvo
