// The stored options of a list comparison of measured values. Only the class registry knows the class, so that
// stored streams that hold one load; nothing in the program reads or writes its values.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// Class 842. Items: 1 DatTyp, 2 GroupName, 3 ListName (strings: a data type, a comparison-list group and a list of
// it), 4 Sensib (16 bits unsigned, 0), 5 CalcAll (a Boolean in a 32-bit unsigned item). CalcAll is false after every
// creation, also of a loaded one.
class TQClass_ListCompareOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ListCompareOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;

    QString DatTyp() const { return GetPVString(1); }
    void SetDatTyp(const QString& Value) { SetPVString(1, Value); }
    QString GroupName() const { return GetPVString(2); }
    void SetGroupName(const QString& Value) { SetPVString(2, Value); }
    QString ListName() const { return GetPVString(3); }
    void SetListName(const QString& Value) { SetPVString(3, Value); }
    quint16 Sensib() const { return GetPVWord16(4); }
    void SetSensib(quint16 Value) { SetPVWord16(4, Value); }
    bool CalcAll() const { return GetPVWord32(5) != 0; }
    void SetCalcAll(bool Value) { SetPVWord32(5, Value ? 1 : 0); }
};

} // namespace quarvo
