// The variables of an object type: codes with display names for values that text macros, layouts and reports print
// for an object. Only the stored items are declared here so far.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;

// One variable (class 816): 1 Descriptor, 2 the plain display name of older data, 3 VarType (32 bits),
// 4 ObjectTypeVarValue, 5 DisplayName_LocalizeStrings, 6 VarLanguage (16 bits).
class TQClass_ObjectTypeVar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeVar, TQ_Quarvo)
public:
    void InitProperties() override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    qint32 VarType() const { return GetPVInt32(3); }
    void SetVarType(qint32 Value) { SetPVInt32(3, Value); }
    QString ObjectTypeVarValue() const { return GetPVString(4); }
    void SetObjectTypeVarValue(const QString& Value) { SetPVString(4, Value); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    qint16 VarLanguage() const { return GetPVInt16(6); }
    void SetVarLanguage(qint16 Value) { SetPVInt16(6, Value); }
};

// The variables of an object type (class 817), in stored order.
class TQClass_ObjectTypeVars : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeVars, TQ_Quarvo)
public:
    void InitProperties() override;
};

} // namespace quarvo
