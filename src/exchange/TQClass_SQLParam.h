// One typed parameter of a publication's SQL command: its kind decides the prefix of its name in a statement
// ("%NUMERICPARAM", "%STRINGPARAM", "%DATEPARAM", "%DATETIMEPARAM", "%REPLACEPARAM") followed by its extension,
// which the parameter substitution replaces by the value entered for the run.
//
// Failure behaviour: SetParamType raises EArgumentOutOfRangeException for a number outside TSQLParamType and keeps
// the kind; nothing else raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;

// Class 1443: 1 ParamType (byte, SQLParamType_Numeric), 2 ParamExt, 3 QuarvoFieldName ("table.field" whose
// definition the input takes), 4 HintTextLocalizeStrings (the prompt per language), 5 DefaultValue.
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

    // The prefix of the kind followed by ParamExt.
    QString ParamName() const;
};

} // namespace quarvo
