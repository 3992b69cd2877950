// One typed parameter of a publication's SQL command: its kind decides the prefix of its name in a statement
// ("%NUMERICPARAM", "%STRINGPARAM", "%DATEPARAM", "%DATETIMEPARAM", "%REPLACEPARAM") followed by its extension,
// which the parameter substitution replaces by the value entered for the run. A closed list of allowed values
// (EnumerationValues) turns the input into a list of them.
//
// Failure behaviour: SetParamType raises EArgumentOutOfRangeException for a number outside TSQLParamType and keeps
// the kind; nothing else raises. Without an input field definition the input reads as text without dictionary.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_FieldDef.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_LocalizeStrings;
class TTQ_ValidInfo;

// One allowed value (class 1446): 1 Value (what the statement receives), 2 DisplayLocalizeStrings (what the user
// sees). Name: Value, " : ", the display text; image 265, help 10918.
class TQClass_SQLParamEnumerationValue : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLParamEnumerationValue, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 265; }
    void InitHelp() override { SetHelpClassID(10918); }
    QString Value() const { return GetPVString(1); }
    void SetValue(const QString& AValue) { SetPVString(1, AValue); }
    TQClass_LocalizeStrings* DisplayLocalizeStrings() const;
    // The display text in the interface language.
    QString DisplayText() const;
};

// The allowed values (class 1447), an owning list: text 4228 "Possible entries", image 264, help 10918, all
// buttons, hint 3256, no minimum.
class TQClass_SQLParamEnumerationValues : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLParamEnumerationValues, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 264; }
    void InitHelp() override { SetHelpClassID(10918); }
    TQClass_SQLParamEnumerationValue* EnumerationValue(int AIndex) const;
    TQClass_SQLParamEnumerationValue* AddValue(const QString& AValue, const QString& ADisplayText);
};

// Class 1443: 1 ParamType (byte, SQLParamType_Numeric), 2 ParamExt, 3 QuarvoFieldName ("table.field" whose
// definition the input takes), 4 HintTextLocalizeStrings (the prompt per language), 5 DefaultValue,
// 6 EnumerationValues. The input (InputFieldDef, InputValue) is run-time state of a run's copy.
class TQClass_SQLParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SQLParam, TQ_Quarvo)
public:
    void InitProperties() override;
    // ParamName, " : ", QuarvoFieldName; image 110, help 10918.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    void InitHelp() override { SetHelpClassID(10918); }

    TSQLParamType ParamType() const { return static_cast<TSQLParamType>(GetPVByte(1)); }
    // Takes the number of a kind; raises for any other number.
    void SetParamType(int Value);
    QString ParamExt() const { return GetPVString(2); }
    void SetParamExt(const QString& Value) { SetPVString(2, Value); }
    QString QuarvoFieldName() const { return GetPVString(3); }
    void SetQuarvoFieldName(const QString& Value) { SetPVString(3, Value); }
    TQClass_LocalizeStrings* HintTextLocalizeStrings() const;
    QString DefaultValue() const { return GetPVString(5); }
    void SetDefaultValue(const QString& Value) { SetPVString(5, Value); }
    TQClass_SQLParamEnumerationValues* EnumerationValues() const;

    // The prefix of the kind followed by ParamExt.
    QString ParamName() const;

    // ---- the input of a run
    // The input's field definition; none until the method prepares it.
    TQClass_FieldDef* InputFieldDef() const { return FInputFieldDef.get(); }
    // A new one of the kind's field type replaces the old one.
    TQClass_FieldDef* CreateInputFieldDef();
    void FreeInputFieldDef() { FInputFieldDef.reset(); }
    QString InputValue() const { return FInputValue; }
    void SetInputValue(const QString& AValue) { FInputValue = AValue; }
    // The field type of the input field definition; quarft_Text without one.
    TQuarvoFieldType InputFieldType() const;
    // Its dictionary input kind; TV_NoDict without one.
    TVAL_InpFldType InputDictionaryType() const;
    // Its dictionary descriptor; empty without one.
    QString InputDictionary() const;
    // "%IMD" and the full name: the in-memory dictionary of the enumeration values during the input.
    QString InputRuntimeDictionaryName() const;
    // The prompt in the interface language.
    QString LocalizeHintText() const;
    // The entered value checked by the input's type: a value is needed; numbers, dates and date-times must read as
    // such; a dictionary input is checked by its field definition. A value that goes into the statement as it
    // stands (the replace kind without a typed field) may hold lists and expressions but no statement separator
    // ";" or comment ("--", "/*") outside single quotes, and no single quote left open. On failure ValidInfo is
    // invalid and its message is the prompt, two line breaks and the reason.
    bool ValidInputValue(TTQ_ValidInfo& ValidInfo) const;

private:
    std::unique_ptr<TQClass_FieldDef> FInputFieldDef;
    QString FInputValue;
};

} // namespace quarvo
