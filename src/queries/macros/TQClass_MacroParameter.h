// One placeholder of a macro and the placeholders of one macro.
//
// A placeholder is the text from one "$" to the next, taken apart as $%COND[condition][before]NAME@FORMAT[after]$.
// The parser decides its kind and fills its raw value; FormatValue turns that into the text that replaces the
// placeholder. Nothing here raises for missing data: a missing field definition reads as a text field, a value
// that is no number passes unchanged.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/EnumSet.h"

#include <QString>

namespace quarvo {

class TQClass_FieldDef;

enum class TMacroParameterType : quint8 {
    mpaty_undefined,
    mpaty_QuarvoObject,
    mpaty_DesignProfile,
    mpaty_DataType,
    mpaty_RelatedDataType,
    mpaty_SubDataType,
    mpaty_System,
    mpaty_Constant,
    mpaty_Mean,
    mpaty_RecordStructure,
    mpaty_VYRAFunction,
    mpaty_TableFunction,
    mpaty_QuarvoObjectTranslate,
};
QUARVO_ENUM_RANGE(TMacroParameterType, mpaty_undefined, mpaty_QuarvoObjectTranslate)

enum class TMacroParameterState : quint8 { mpast_undefined, mpast_ParameterMissing, mpast_EmptyValue, mpast_RecordValue };
QUARVO_ENUM_RANGE(TMacroParameterState, mpast_undefined, mpast_RecordValue)

enum class TMacroParameterFormat : quint8 {
    mpfmt_without,
    mpfmt_OriginalValue,
    mpfmt_CalcDetectionLimit,
    mpfmt_UseDefaultValue,
    mpfmt_DictionaryRecode,
    mpfmt_CalcMean,
};
QUARVO_ENUM_RANGE(TMacroParameterFormat, mpfmt_without, mpfmt_CalcMean)

enum class TMacroType : quint8 { mpmact_Numeric, mpmact_Text, mpmact_Condition };
QUARVO_ENUM_RANGE(TMacroType, mpmact_Numeric, mpmact_Condition)

enum class TMacroStatisticType : quint8 {
    mpstat_None,
    mpstat_Min,
    mpstat_Max,
    mpstat_Sum,
    mpstat_Count,
    mpstat_Mean,
    mpstat_StdDev,
    mpstat_Variance,
    mpstat_VarianceCoeff,
};
QUARVO_ENUM_RANGE(TMacroStatisticType, mpstat_None, mpstat_VarianceCoeff)

// The statistic named by the text (MIN, MAX, SUM, COUNT, MEAN, STDDEV, VARIANCE, VARIANCECOEFF, any case);
// mpstat_None for any other text.
TMacroStatisticType MacroStatisticTypeOf(const QString& AText);

// The text between the first "(" and the next ")" of a format ("B(0.5)" gives "0.5"); empty without brackets.
QString MacroFormatArgument(const QString& AFormat);

// Class 1095: 1 ParameterType, 2 ParameterState, 3 ParameterFormat (bytes), 4 ParameterRelation, 5 Parameter,
// 6 ParameterDef (owned field definition), 7 ParameterIndex (-1), 8 TextBefore, 9 TextAfter, 10 Format,
// 11 RecordCondition, 12 QuarvoObjectTableName, 13 QuarvoObjectFieldName, 14 DataTypeDescriptor, 15 RecordValue,
// 16 BelowDetectionLimit, 17 BelowDetectionValue, 18 FinalValue, 19 DepthFieldIndex (-1), 20 StatisticType.
class TQClass_MacroParameter : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MacroParameter, TQ_Quarvo)
public:
    void InitProperties() override;

    TMacroParameterType ParameterType() const { return static_cast<TMacroParameterType>(GetPVByte(1)); }
    void SetParameterType(TMacroParameterType Value) { SetPVByte(1, quint8(Value)); }
    TMacroParameterState ParameterState() const { return static_cast<TMacroParameterState>(GetPVByte(2)); }
    void SetParameterState(TMacroParameterState Value) { SetPVByte(2, quint8(Value)); }
    TMacroParameterFormat ParameterFormat() const { return static_cast<TMacroParameterFormat>(GetPVByte(3)); }
    void SetParameterFormat(TMacroParameterFormat Value) { SetPVByte(3, quint8(Value)); }
    QString ParameterRelation() const { return GetPVString(4); }
    void SetParameterRelation(const QString& Value) { SetPVString(4, Value); }
    QString Parameter() const { return GetPVString(5); }
    void SetParameter(const QString& Value) { SetPVString(5, Value); }
    TQClass_FieldDef* ParameterDef() const;
    qint16 ParameterIndex() const { return GetPVInt16(7); }
    void SetParameterIndex(qint16 Value) { SetPVInt16(7, Value); }
    QString TextBefore() const { return GetPVString(8); }
    void SetTextBefore(const QString& Value) { SetPVString(8, Value); }
    QString TextAfter() const { return GetPVString(9); }
    void SetTextAfter(const QString& Value) { SetPVString(9, Value); }
    QString Format() const { return GetPVString(10); }
    void SetFormat(const QString& Value) { SetPVString(10, Value); }
    QString RecordCondition() const { return GetPVString(11); }
    void SetRecordCondition(const QString& Value) { SetPVString(11, Value); }
    QString QuarvoObjectTableName() const { return GetPVString(12); }
    void SetQuarvoObjectTableName(const QString& Value) { SetPVString(12, Value); }
    QString QuarvoObjectFieldName() const { return GetPVString(13); }
    void SetQuarvoObjectFieldName(const QString& Value) { SetPVString(13, Value); }
    QString DataTypeDescriptor() const { return GetPVString(14); }
    void SetDataTypeDescriptor(const QString& Value) { SetPVString(14, Value); }
    QString RecordValue() const { return GetPVString(15); }
    void SetRecordValue(const QString& Value) { SetPVString(15, Value); }
    bool BelowDetectionLimit() const { return GetPVBoolean(16); }
    void SetBelowDetectionLimit(bool Value) { SetPVBoolean(16, Value); }
    double BelowDetectionValue() const { return GetPVReal(17); }
    void SetBelowDetectionValue(double Value) { SetPVReal(17, Value); }
    QString FinalValue() const { return GetPVString(18); }
    void SetFinalValue(const QString& Value) { SetPVString(18, Value); }
    qint16 DepthFieldIndex() const { return GetPVInt16(19); }
    void SetDepthFieldIndex(qint16 Value) { SetPVInt16(19, Value); }
    TMacroStatisticType StatisticType() const { return static_cast<TMacroStatisticType>(GetPVByte(20)); }
    void SetStatisticType(TMacroStatisticType Value) { SetPVByte(20, quint8(Value)); }
    // The write-only property RecordValueFromString.
    void SetRecordValueFromStringProperty(const QString& Value) { SetRecordValueFromString(Value); }

    // ParameterFormat from the first character of Format (B D M O R, case-sensitive); others leave it.
    void ParseFormatSettings();
    // Same Parameter and same RecordCondition, both ignoring case.
    bool IsSameMacroParameter(const TQClass_MacroParameter* MacroParameter) const;
    // Kind, state, field definition, index, statistic, table and field names and descriptor of the resolved one.
    void SetParsingInfo(const TQClass_MacroParameter* ParsedParameter);
    // Kind, state, raw value, below-detection flag and field definition of the valued one.
    void SetValueInfo(const TQClass_MacroParameter* ParsedParameter);
    void ResetValueInfo() { SetParameterState(TMacroParameterState::mpast_undefined); }
    // RecordValue, then mpast_RecordValue for a non-empty value, else mpast_EmptyValue.
    void SetRecordValueFromString(const QString& Value);
    void SetRecordValueFromValue(const QString& Value, bool ABelowDetectionLimit);
    // The statistic named by the text (MIN ... VARIANCECOEFF, any case); other texts leave StatisticType.
    void DetectStatisticType(const QString& StatisticOperator);
    // The MacroType of the owning macro; mpmact_Numeric without one.
    TMacroType GetParentMacroType() const;
    // FinalValue from the state, kind, format and field definition.
    void FormatValue();
    // The field definition is a text or memo field.
    bool HasTextDef() const;

private:
    void FormatMissingValue(TMacroType AMacroType);
    void FormatEmptyValue(TMacroType AMacroType);
    void FormatDictionaryRecode();
    void FormatDetectionLimit();
    void UpdateStateFromRecordValue();
};

// Class 1096: the placeholders of one macro, or the distinct placeholders of a parser.
class TQClass_MacroParameters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MacroParameters, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_MacroParameter* Parameter(int Index) const;
    TQClass_MacroParameter* AddParameter();
    // The first item whose Parameter equals the name ignoring case; none.
    TQClass_MacroParameter* FindMacroParameter(const QString& AName) const;
    // The first item that IsSameMacroParameter with the given one; none.
    TQClass_MacroParameter* FindMacroParameter(const TQClass_MacroParameter* AParameter) const;
    bool HasParametersState(TMacroParameterState AState) const;
    bool HasParametersType(TMacroParameterType AType) const;
    bool HasParametersFormat(TMacroParameterFormat AFormat) const;
    // Frees the items in that state; with AIgnoreTextParams a text or memo parameter stays.
    void RemoveParametersByState(TMacroParameterState AParameterState, bool AIgnoreTextParams);
    void RemoveParametersByType(TMacroParameterType AParameterType);
    void FormatValues();
    // False as soon as a valued item is not below its limit or has the format B; true otherwise.
    bool HasOnlyDetectionLimits() const;
    // The smallest (most negative) below-detection value of the valued items without format B; 0 without any.
    double GetMinBelowDetectionValue() const;
    // The largest below-detection value of those items; 0 without any.
    double GetMaxBelowDetectionValue() const;
    bool HasTextParameter() const;
};

} // namespace quarvo
