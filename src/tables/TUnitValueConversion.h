// The conversion of a table's values into a unit system, field by field as TQClass_Table::UNITSYSTEM_ConvertValues
// does it, made once for a structure and then applied to one record at a time: a reader that passes its rows on
// one by one converts each row as the whole table would have been converted.
#pragma once

#include "base/Q3_TC.h"

#include <QString>

#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_Record;

class TUnitValueConversion {
public:
    // The fields of the structure that the conversion changes, with their display decimals; with an empty unit
    // system only the fields with a valid unit when the values are formatted.
    TUnitValueConversion(const TQClass_FieldDefs& AFields, const QString& AUnitSystem,
                         TConvertValuesOptions AOptions);
    // No field is converted.
    bool IsEmpty() const { return FFields.empty(); }
    // The record's values of those fields in the unit system: a value that is empty, a no-value marker or no number
    // stays as it is.
    void ConvertRecord(TQClass_Record& ARecord) const;
    // The same for the values of a row held apart, AValues[i] the value of field i (ACount of them).
    void ConvertValues(QString* AValues, int ACount) const;

private:
    struct TField {
        int Index = 0;
        const TQClass_FieldDef* Field = nullptr;
        int Decimals = 0;
    };
    // The value of the field converted into AText; false when it stays as it is.
    bool Convert(const TField& AField, const QString& AValue, QString& AText) const;
    std::vector<TField> FFields;
    QString FUnitSystem;
    bool FFormat = false;
    bool FLocalize = false;
};

} // namespace quarvo
