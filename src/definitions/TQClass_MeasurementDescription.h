// The measurement description: which kinds of measuring point (investigation types) exist and which measurement
// data types they carry. One instance belongs to the program (the system library), and every open database keeps
// its own.
//
// This is the description's first form: the two lists with their items, each item known by its descriptor. The
// data type's fields, groups and sub data types, the files of the description and its editing come with the
// measurement data type itself; until then the lookups see root data types only.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_StringList;

// A measurement data type (class 578): 1 Descriptor.
class TQClass_MeasurementDataType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataType, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetDescriptor() const override { return Descriptor(); }
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
};

// The root data types (class 579), an owning list of TQClass_MeasurementDataType.
class TQClass_MeasurementDataTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MeasurementDataType* DataType(int AIndex) const;
};

// An investigation type (class 580): 1 Descriptor, 2 LegacyDisplayName (the name as older files stored it),
// 3 Options (32 bits: the register, 1 object, 2 filter, 3 sample register), 5 DisplayName_LocalizeStrings. Its data
// types (4) come with the data types of the description.
class TQClass_MeasurementInvType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementInvType, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetDescriptor() const override { return Descriptor(); }
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString LegacyDisplayName() const { return GetPVString(2); }
    void SetLegacyDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    // The localised name in the interface language when there are localised names, else LegacyDisplayName.
    QString DisplayNameCLDefault() const;
    // The register of Options; any other value reads as mprt_Unknown.
    TMesPointRegType GetRegTyp() const;
};

// The investigation types (class 581), an owning list of TQClass_MeasurementInvType.
class TQClass_MeasurementInvTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementInvTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MeasurementInvType* InvType(int AIndex) const;
    // The first investigation type whose descriptor equals the text without regard to case; none otherwise.
    TQClass_MeasurementInvType* FindInvType(const QString& InvTypeDescriptor) const;
};

// Class 582: 1 InvTypes, 2 DataTypes.
class TQClass_MeasurementDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDescription, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_MeasurementInvTypes* InvTypes() const;
    TQClass_MeasurementDataTypes* DataTypes() const;

    // The first root data type with the descriptor; none when there is none.
    TQClass_MeasurementDataType* DATATYPE_ROOT_FindDataType(const QString& ADescriptor) const;
    // The data-type conditions of the list hold: every line that begins with "DatType" (without regard to case)
    // names after its first "=" a data type that the description has. True without such lines.
    bool DESCRIPTION_CheckDataTypeConditions(const TQClass_StringList& AConditions) const;
};

} // namespace quarvo
