// The named parameters of a dictionary as the code translations read them: percentages and norm extensions of the
// intensity numbers, number words and the words of the connectors.
#include "dictionaries/TQClass_Dictionary.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

namespace {

// A whole number, 0 for any other text.
int WholeNumberOrZero(const QString& AText) {
    int value = 0;
    return TryStrToInt(Trim(AText), value) ? value : 0;
}

} // namespace

QString TQClass_DictionaryParamDefs::ParamContent(quint16 ATranslateLanguage) const {
    const TQClass_DictionaryParamDef* def = ATranslateLanguage == 0 ? DefaultParamDef() : FindParamDef(ATranslateLanguage);
    return def ? def->Content() : QString();
}

QString TQClass_DictionaryParamDefs::ParamNorm(quint16 ATranslateLanguage) const {
    const TQClass_DictionaryParamDef* def = ATranslateLanguage == 0 ? DefaultParamDef() : FindParamDef(ATranslateLanguage);
    return def ? def->Norm() : QString();
}

TQClass_DictionaryParam* TQClass_DictionaryParams::FindParam(const QString& AParamName) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryParam* param = Param(i); param && SameText(param->ParamName(), AParamName)) return param;
    return nullptr;
}

QString TQClass_DictionaryParams::GetParamContent(const QString& AParamName, quint16 ATranslateLanguage) const {
    const TQClass_DictionaryParam* param = FindParam(AParamName);
    return param ? param->ParamDefs()->ParamContent(ATranslateLanguage) : QString();
}

QString TQClass_DictionaryParams::GetParamNorm(const QString& AParamName, quint16 ATranslateLanguage) const {
    const TQClass_DictionaryParam* param = FindParam(AParamName);
    return param ? param->ParamDefs()->ParamNorm(ATranslateLanguage) : QString();
}

int TQClass_Dictionary::PARAMS_GetBreakProzent() const {
    const QString content = Params()->GetParamContent(QStringLiteral("$TRNUMBP"), 0);
    return content.isEmpty() ? 60 : WholeNumberOrZero(content);
}

int TQClass_Dictionary::PARAMS_GetProzent(int ANumber) const {
    if (ANumber < 1 || ANumber > 9) return 0;
    return WholeNumberOrZero(Params()->GetParamContent(QStringLiteral("$TRNUMB%1").arg(ANumber), 0));
}

QString TQClass_Dictionary::PARAMS_GetNormExtension(int ANumber, quint16 ATranslateLanguage) const {
    if (ANumber < 1 || ANumber > 9) return QString();
    return Params()->GetParamNorm(QStringLiteral("$TRNUMB%1").arg(ANumber), ATranslateLanguage);
}

QString TQClass_Dictionary::PARAMS_GetNumberTranslation(int ANumber, quint16 ATranslateLanguage,
                                                        TDictCodeTranslateNumberType ANumberType) const {
    if (ANumber > 9) return QString();
    static const char* const letters[] = {"", "B", "C", "A", "D", "E", "F"};
    const int type = int(ANumberType);
    const QString letter = type >= 0 && type < 7 ? QLatin1String(letters[type]) : QLatin1String("");
    return Params()->GetParamContent(QStringLiteral("$TRCODE%1").arg(ANumber) + letter, ATranslateLanguage);
}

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

bool TQClass_Dictionary::TYPES_CodeHasType(const QString& ACode, quint32 ATypeNumber) const {
    if (ACode.isEmpty()) return false;
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    return code && code->CodeTypes()->Types()->HasID(ATypeNumber);
}

} // namespace quarvo
