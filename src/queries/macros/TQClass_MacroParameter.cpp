/*
 * Turns the raw value of one placeholder into the text that goes into its macro, and answers
 * questions about a whole list of placeholders. A placeholder first gets its kind and field
 * definition through SetParsingInfo, then raw value and state through SetValueInfo or a
 * SetRecordValue method; FormatValue reads all of these and writes FinalValue, so it runs last.
 * FormatValue can also change the state and the below-detection pair, which the list's
 * detection-limit queries read, so those queries belong after FormatValues. The type of the owning
 * macro decides the final shape: brackets around negative numbers, surrounding texts in a text
 * macro, neither in a condition.
 */
#include "queries/macros/TQClass_MacroParameter.h"

#include "base/QuarvoNumberTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/SysUtils.h"
#include "queries/macros/TQClass_Macro.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/TQClass_FieldDef.h"

#include <cfloat>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MacroParameter)
QUARVO_CLASS_IMPL(TQClass_MacroParameters)

QString MacroFormatArgument(const QString& AFormat) {
    const int open = int(AFormat.indexOf(QLatin1Char('(')));
    if (open < 0) return {};
    // The search starts behind the opening bracket, so an earlier ")" does no harm: ")x(1)" gives
    // "1".
    const int close = int(AFormat.indexOf(QLatin1Char(')'), open + 1));
    if (close < 0) return {};
    return AFormat.mid(open + 1, close - open - 1);
}

namespace {

// The number of a macro value: "," or "." as decimal separator; false for a text that is no number.
bool MacroNumber(const QString& AText, double& AValue) {
    // AValue is written even when the result is false, so callers test the result first. Infinity
    // and NaN count as no number, which leaves the callers with finite operands.
    bool ok = false;
    AValue = TryTextToFloat(AText.trimmed(), ok);
    return ok && std::isfinite(AValue);
}

} // namespace

// ---- TQClass_MacroParameter

void TQClass_MacroParameter::InitProperties() {
    inherited::InitProperties();
    // The property numbers here have to match those in the accessors of the header. A default is
    // set only where InitProperty returns true.
    if (InitProperty<TQ_PropertyByte>(1)) SetParameterType(TMacroParameterType::mpaty_undefined);
    if (InitProperty<TQ_PropertyByte>(2)) SetParameterState(TMacroParameterState::mpast_undefined);
    if (InitProperty<TQ_PropertyByte>(3)) SetParameterFormat(TMacroParameterFormat::mpfmt_without);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyString>(5);
    InitQuarvoClass(TQClass_FieldDef::Class(), 6);
    // -1 stands for no field. SetParameterValueFromRecord reads the record from index 0 on, so a
    // default of 0 would silently fetch the first field.
    if (InitProperty<TQ_PropertyInt16>(7)) SetParameterIndex(-1);
    for (int n = 8; n <= 15; ++n) InitProperty<TQ_PropertyString>(n);
    if (InitProperty<TQ_PropertyByte>(16)) SetBelowDetectionLimit(false);
    if (InitProperty<TQ_PropertyReal>(17)) SetBelowDetectionValue(0);
    InitProperty<TQ_PropertyString>(18);
    if (InitProperty<TQ_PropertyInt16>(19)) SetDepthFieldIndex(-1);
    if (InitProperty<TQ_PropertyByte>(20)) SetStatisticType(TMacroStatisticType::mpstat_None);
}

TQClass_FieldDef* TQClass_MacroParameter::ParameterDef() const {
    // FormatValue and its helpers use this result without a null test, so they rely on
    // InitProperties having set up property 6.
    return GetObjectAs<TQClass_FieldDef>(6);
}

void TQClass_MacroParameter::ParseFormatSettings() {
    const QString format = Format();
    if (format.isEmpty()) return;
    // Only the letter is judged here; the argument stays in Format and is cut out later by
    // MacroFormatArgument. "D(5)" gives mpfmt_UseDefaultValue now, and its "5" is read when an
    // empty value is formatted.
    switch (format[0].unicode()) {
    case 'B': SetParameterFormat(TMacroParameterFormat::mpfmt_CalcDetectionLimit); break;
    case 'D': SetParameterFormat(TMacroParameterFormat::mpfmt_UseDefaultValue); break;
    case 'M': SetParameterFormat(TMacroParameterFormat::mpfmt_CalcMean); break;
    case 'O': SetParameterFormat(TMacroParameterFormat::mpfmt_OriginalValue); break;
    case 'R': SetParameterFormat(TMacroParameterFormat::mpfmt_DictionaryRecode); break;
    default: break;
    }
}

bool TQClass_MacroParameter::IsSameMacroParameter(const TQClass_MacroParameter* MacroParameter) const {
    // Two placeholders that differ only in Format, TextBefore or TextAfter count as the same one
    // and so share a parser reference. A different RecordCondition keeps them apart, because it
    // can lead to another value.
    return MacroParameter && SameText(Parameter(), MacroParameter->Parameter()) &&
           SameText(RecordCondition(), MacroParameter->RecordCondition());
}

void TQClass_MacroParameter::SetParsingInfo(const TQClass_MacroParameter* ParsedParameter) {
    // Format, RecordCondition and the surrounding texts are left alone: they belong to this
    // placeholder's own spelling and may differ from those of the reference that was resolved.
    SetParameterType(ParsedParameter->ParameterType());
    SetParameterState(ParsedParameter->ParameterState());
    ParameterDef()->AssignClass(ParsedParameter->ParameterDef());
    SetParameterIndex(ParsedParameter->ParameterIndex());
    SetStatisticType(ParsedParameter->StatisticType());
    SetQuarvoObjectTableName(ParsedParameter->QuarvoObjectTableName());
    SetQuarvoObjectFieldName(ParsedParameter->QuarvoObjectFieldName());
    SetDataTypeDescriptor(ParsedParameter->DataTypeDescriptor());
}

void TQClass_MacroParameter::SetValueInfo(const TQClass_MacroParameter* ParsedParameter) {
    // BelowDetectionValue and FinalValue are not taken over, because FormatValue works them out
    // for each placeholder from its own format.
    SetParameterType(ParsedParameter->ParameterType());
    SetParameterState(ParsedParameter->ParameterState());
    SetRecordValue(ParsedParameter->RecordValue());
    SetBelowDetectionLimit(ParsedParameter->BelowDetectionLimit());
    ParameterDef()->AssignClass(ParsedParameter->ParameterDef());
}

void TQClass_MacroParameter::UpdateStateFromRecordValue() {
    // The test is on length, so a value of blanks still counts as a record value.
    SetParameterState(RecordValue().isEmpty() ? TMacroParameterState::mpast_EmptyValue
                                              : TMacroParameterState::mpast_RecordValue);
}

void TQClass_MacroParameter::SetRecordValueFromString(const QString& Value) {
    // Leaves BelowDetectionLimit as it was; a caller that knows the flag uses
    // SetRecordValueFromValue, which sets both.
    SetRecordValue(Value);
    UpdateStateFromRecordValue();
}

void TQClass_MacroParameter::SetRecordValueFromValue(const QString& Value, bool ABelowDetectionLimit) {
    SetRecordValue(Value);
    SetBelowDetectionLimit(ABelowDetectionLimit);
    UpdateStateFromRecordValue();
}

TMacroStatisticType MacroStatisticTypeOf(const QString& AText) {
    // The order must follow TMacroStatisticType, since position + 1 becomes the enum value: "sum"
    // matches position 2 and gives 3, mpstat_Sum. A new name also needs the loop bound raised.
    static const char* const names[] = {"MIN", "MAX", "SUM", "COUNT", "MEAN", "STDDEV", "VARIANCE", "VARIANCECOEFF"};
    for (int i = 0; i < 8; ++i)
        if (SameText(AText, QLatin1String(names[i]))) return static_cast<TMacroStatisticType>(i + 1);
    return TMacroStatisticType::mpstat_None;
}

void TQClass_MacroParameter::DetectStatisticType(const QString& StatisticOperator) {
    if (const TMacroStatisticType type = MacroStatisticTypeOf(StatisticOperator); type != TMacroStatisticType::mpstat_None)
        SetStatisticType(type);
}

TMacroType TQClass_MacroParameter::GetParentMacroType() const {
    // Climbs through any number of owners, so the list between a placeholder and its macro does
    // not matter.
    for (const TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (const auto* macro = dynamic_cast<const TQClass_Macro*>(p)) return macro->MacroType();
    return TMacroType::mpmact_Numeric;
}

bool TQClass_MacroParameter::HasTextDef() const {
    const TQClass_FieldDef* def = ParameterDef();
    // A definition without a field type is not counted as text, so a placeholder whose field was
    // not resolved gets no text exemption in RemoveParametersByState.
    return def && !def->Field_Type().isEmpty() && def->IsTextMemo();
}

void TQClass_MacroParameter::FormatMissingValue(TMacroType AMacroType) {
    // The "0" keeps a numeric macro calculable: "$A$+5" without a value for A becomes "0+5".
    SetFinalValue(AMacroType == TMacroType::mpmact_Numeric ? QStringLiteral("0") : QString());
}

void TQClass_MacroParameter::FormatEmptyValue(TMacroType AMacroType) {
    if (ParameterFormat() != TMacroParameterFormat::mpfmt_UseDefaultValue) {
        FormatMissingValue(AMacroType);
        return;
    }
    // The default comes from the brackets of the format. For a numeric field "D(1,5)" gives "1.5";
    // for other fields the text is kept with its commas and blanks.
    QString value = MacroFormatArgument(Format());
    if (ParameterDef()->IsNumeric()) value = value.replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    SetFinalValue(value);
}

void TQClass_MacroParameter::FormatDictionaryRecode() {
    // Works on FinalValue, which FormatValue has just filled with the code from the record.
    // Without a dictionary the code itself stays as the value.
    if (ParameterFormat() != TMacroParameterFormat::mpfmt_DictionaryRecode || !ParameterDef()->IsDicField()) return;
    const auto* dictionary = dynamic_cast<const TQClass_Dictionary*>(ParameterDef()->DICT_GetDictionary());
    if (!dictionary) return;
    QString text = dictionary->SEARCH_CODEGetDefaultNormText(FinalValue()).replace(QLatin1Char(','), QLatin1Char('.'));
    // A dictionary text can hold several parts divided by bars. For "12|34.5", "R(2)" gives
    // "34.5", "R(3)" gives an empty text, and a plain "R" or an argument that is no number from 1
    // up keeps the whole text.
    if (text.contains(QLatin1Char('|')) && Format().size() > 1) {
        bool ok = false;
        const int part = MacroFormatArgument(Format()).trimmed().toInt(&ok);
        const QStringList parts = text.split(QLatin1Char('|'));
        if (ok && part >= 1) text = part <= parts.size() ? parts[part - 1] : QString();
    }
    SetFinalValue(text);
}

void TQClass_MacroParameter::FormatDetectionLimit() {
    const TMacroParameterType type = ParameterType();
    if (type != TMacroParameterType::mpaty_DataType && type != TMacroParameterType::mpaty_RecordStructure) return;
    // Where negative values are allowed, a minus sign is part of the measurement and must not be
    // read as a detection limit.
    if (ParameterDef()->MesParamNegativeAllowed()) return;
    double value = 0;
    if (!MacroNumber(FinalValue(), value)) return;
    // The state changes too, so that an OnlyComplete formula later sees the value as empty.
    // FormatValue has already chosen its case by then, so the "0" stays and a default from the
    // format is not applied.
    if (IsNoValueMarker(value)) {
        SetFinalValue(QStringLiteral("0"));
        SetParameterState(TMacroParameterState::mpast_EmptyValue);
        return;
    }
    // Brings both spellings of a limit to one form: a flagged "0.5" becomes "-0.5", while an
    // unflagged negative value gets the flag below. The sign is put before the text to keep its
    // digits as written.
    if (BelowDetectionLimit() && value > 0) {
        value = -value;
        SetFinalValue(QLatin1Char('-') + FinalValue().trimmed());
    }
    if (value < 0) {
        SetBelowDetectionLimit(true);
        SetBelowDetectionValue(value);
    }
    // Format B replaces the limit by a share of it: -2 with "B(0.5)" gives -2 * 0.5 * -1 = 1. If
    // the factor is no number, the negative limit stays. BelowDetectionValue keeps -2 either way.
    if (BelowDetectionLimit() && ParameterFormat() == TMacroParameterFormat::mpfmt_CalcDetectionLimit) {
        if (double factor = 0; MacroNumber(MacroFormatArgument(Format()), factor))
            SetFinalValue(FloatToStrGeneralPoint(value * factor * -1));
    }
}

void TQClass_MacroParameter::FormatValue() {
    const TMacroType macroType = GetParentMacroType();
    // Starting again from the raw value keeps a repeated call from adding brackets or surrounding
    // texts twice.
    SetFinalValue(RecordValue());
    switch (ParameterState()) {
    case TMacroParameterState::mpast_undefined:
    // Returns at once, so no surrounding texts are added to a missing value. An empty value goes
    // on to the end instead, because a default such as "D(-1)" still needs its brackets.
    case TMacroParameterState::mpast_ParameterMissing: FormatMissingValue(macroType); return;
    case TMacroParameterState::mpast_EmptyValue: FormatEmptyValue(macroType); break;
    case TMacroParameterState::mpast_RecordValue:
        if (const TMacroParameterType type = ParameterType(); type == TMacroParameterType::mpaty_QuarvoObject ||
                                                               type == TMacroParameterType::mpaty_DataType ||
                                                               type == TMacroParameterType::mpaty_RecordStructure) {
            FormatDictionaryRecode();
            FormatDetectionLimit();
        }
        break;
    default: FormatMissingValue(macroType); return;
    }
    if (macroType == TMacroType::mpmact_Numeric) {
        // Comes before the sign test, which has to see the expanded number.
        if (ParameterDef()->EditExponent()) SetFinalValue(ExpandExponent(FinalValue()));
        // The brackets keep an operator in front readable: "5-$A$" with -2 becomes "5-(-2)" and
        // not "5--2".
        if (FinalValue().trimmed().startsWith(QLatin1Char('-')))
            SetFinalValue(QLatin1Char('(') + FinalValue().trimmed() + QLatin1Char(')'));
    } else if (macroType == TMacroType::mpmact_Text &&
               ParameterType() != TMacroParameterType::mpaty_QuarvoObjectTranslate && !FinalValue().isEmpty()) {
        // The texts are added to a non-empty value only, so a separator or unit written inside the
        // placeholder disappears together with its value.
        SetFinalValue(TextBefore() + FinalValue() + TextAfter());
    }
}

// ---- TQClass_MacroParameters

void TQClass_MacroParameters::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MacroParameter::Class());
}

void TQClass_MacroParameters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MacroParameter::Class();
}

TQClass_MacroParameter* TQClass_MacroParameters::Parameter(int Index) const {
    return dynamic_cast<TQClass_MacroParameter*>(At(Index));
}

TQClass_MacroParameter* TQClass_MacroParameters::AddParameter() {
    return AddClassToCollection<TQClass_MacroParameter>();
}

TQClass_MacroParameter* TQClass_MacroParameters::FindMacroParameter(const QString& AName) const {
    // Compares the name alone. Where one name occurs with several record conditions this finds the
    // first of them; the overload taking a placeholder tells them apart.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_MacroParameter* p = Parameter(i); p && SameText(p->Parameter(), AName)) return p;
    return nullptr;
}

TQClass_MacroParameter* TQClass_MacroParameters::FindMacroParameter(const TQClass_MacroParameter* AParameter) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_MacroParameter* p = Parameter(i); p && p->IsSameMacroParameter(AParameter)) return p;
    return nullptr;
}

bool TQClass_MacroParameters::HasParametersState(TMacroParameterState AState) const {
    for (int i = 0; i < Count(); ++i)
        if (Parameter(i)->ParameterState() == AState) return true;
    return false;
}

bool TQClass_MacroParameters::HasParametersType(TMacroParameterType AType) const {
    for (int i = 0; i < Count(); ++i)
        if (Parameter(i)->ParameterType() == AType) return true;
    return false;
}

bool TQClass_MacroParameters::HasParametersFormat(TMacroParameterFormat AFormat) const {
    for (int i = 0; i < Count(); ++i)
        if (Parameter(i)->ParameterFormat() == AFormat) return true;
    return false;
}

void TQClass_MacroParameters::RemoveParametersByState(TMacroParameterState AParameterState, bool AIgnoreTextParams) {
    // Runs backwards because freeing an item moves the later ones down; a forward loop would skip
    // the item after each freed one.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TQClass_MacroParameter* p = Parameter(i);
            p->ParameterState() == AParameterState && !(AIgnoreTextParams && p->HasTextDef()))
            AtFree(i);
}

void TQClass_MacroParameters::RemoveParametersByType(TMacroParameterType AParameterType) {
    // Backwards for the same reason as in RemoveParametersByState.
    for (int i = Count() - 1; i >= 0; --i)
        if (Parameter(i)->ParameterType() == AParameterType) AtFree(i);
}

void TQClass_MacroParameters::FormatValues() {
    for (int i = 0; i < Count(); ++i) Parameter(i)->FormatValue();
}

bool TQClass_MacroParameters::HasOnlyDetectionLimits() const {
    // A list without any valued item also gives true, so CalculateSingleFormula asks separately
    // whether a value exists. Format B counts as an ordinary value, since the limit has already
    // become a calculated number.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_MacroParameter* p = Parameter(i);
            p->ParameterState() == TMacroParameterState::mpast_RecordValue &&
            (!p->BelowDetectionLimit() || p->ParameterFormat() == TMacroParameterFormat::mpfmt_CalcDetectionLimit))
            return false;
    return true;
}

namespace {
bool CountsAsLimit(const TQClass_MacroParameter* p) {
    // For valued items this is the exact opposite of the test in HasOnlyDetectionLimits; change
    // both together. When that method gives true, every valued item counts here.
    return p->ParameterState() == TMacroParameterState::mpast_RecordValue && p->BelowDetectionLimit() &&
           p->ParameterFormat() != TMacroParameterFormat::mpfmt_CalcDetectionLimit;
}
} // namespace

double TQClass_MacroParameters::GetMinBelowDetectionValue() const {
    // Starting at 0 is enough because limits are held as negative numbers: -0.5 and -2 give -2.
    double result = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_MacroParameter* p = Parameter(i); CountsAsLimit(p))
            result = std::min(result, p->BelowDetectionValue());
    return result;
}

double TQClass_MacroParameters::GetMaxBelowDetectionValue() const {
    // Cannot start at 0, which would beat every negative limit. The lowest double serves as the
    // mark for none found: -0.5 and -2 give -0.5, an empty list gives 0.
    double result = -DBL_MAX;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_MacroParameter* p = Parameter(i); CountsAsLimit(p))
            result = std::max(result, p->BelowDetectionValue());
    return result == -DBL_MAX ? 0 : result;
}

bool TQClass_MacroParameters::HasTextParameter() const {
    for (int i = 0; i < Count(); ++i)
        if (Parameter(i)->HasTextDef()) return true;
    return false;
}

} // namespace quarvo
