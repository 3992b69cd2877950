#include "definitions/QuarvoLegacyConversion.h"

#include "core/legacy/LegacyMeasurement.h"
#include "tables/TQClass_FieldDef.h"

namespace quarvo {

void AssignLegacyFieldDef(TQClass_FieldDef& AField, const TLTO_TblFldEntry& ALegacy) {
    AField.SetField_Name(ALegacy.FldName);
    AField.SetField_Type(QString(QChar(uchar(ALegacy.FldType))));
    AField.SetField_Len(ALegacy.FldUnits1);
    AField.SetField_Dec(ALegacy.FldUnits2);
    AField.SetField_Cnt(ALegacy.FldCnt);
    AField.SetField_Opt(quint32(ALegacy.FldOpt));
    AField.SetField_Long(ALegacy.FldLong);
    AField.SetField_Dic(ALegacy.FldDict);
    AField.SetField_Grp(ALegacy.FldGroup);
    AField.SetField_Unit(ALegacy.FldUnit);
    AField.SetField_Fmt(ALegacy.FldFormat);
    AField.SetField_Def(ALegacy.FldDefault);
    AField.SetField_Fmt();
}

} // namespace quarvo
