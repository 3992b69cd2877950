// The measurement description: which kinds of measuring point (investigation types) exist and which measurement
// data types they carry. One instance belongs to the program (the system library), and every open database keeps
// its own.
//
// This form holds what a database keeps in its measurement system tables: investigation types with their data
// types, data types with their names, options, parameter groups (the parameters as field definitions) and groups of
// sub data types. The files of the description, its editing, formulas, programs and comparison lists come with the
// measurement data type's further parts.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_LocalizeStrings;
class TQClass_MeasurementDataTypeGroups;
class TQClass_StringList;

// A parameter group of a data type (class 576): 1 Descriptor (matched by the parameters' Field_Grp),
// 2 LegacyDisplayName, 3 MeasurementGroupOptions (bit 0 IsVisible), 5 ParamDefs (the parameters),
// 6 DisplayName_LocalizeStrings.
class TQClass_MeasurementParameterGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementParameterGroup, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetDescriptor() const override { return Descriptor(); }
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString LegacyDisplayName() const { return GetPVString(2); }
    void SetLegacyDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 MeasurementGroupOptions() const { return GetPVWord32(3); }
    void SetMeasurementGroupOptions(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_FieldDefs* ParamDefs() const;
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    // The localised name in the interface language when there are localised names, else LegacyDisplayName.
    QString DisplayNameCLDefault() const;
};

// The parameter groups of a data type (class 577), an owning list of TQClass_MeasurementParameterGroup.
class TQClass_MeasurementParameterGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementParameterGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MeasurementParameterGroup* Group(int AIndex) const;
};

// A measurement data type (class 578): 1 Descriptor, 2 DisplayName (the plain name of older files), 3 Options,
// 4 MeasurementParameterGroups, 10 GUID, 13 MeasurementDataTypeGroups (its sub data types),
// 17 DisplayName_LocalizeStrings.
class TQClass_MeasurementDataType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataType, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetDescriptor() const override { return Descriptor(); }
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_MeasurementParameterGroups* MeasurementParameterGroups() const;
    QString GUID() const { return GetPVString(10); }
    void SetGUID(const QString& Value) { SetPVString(10, Value); }
    TQClass_MeasurementDataTypeGroups* MeasurementDataTypeGroups() const;
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    // The localised name in the interface language when there are localised names, else DisplayName.
    QString DisplayNameCLDefault() const;

    // Whether date and time of a record are one time stamp; false until the record layout of data types is built.
    bool INFO_UseTimeStamp() const { return false; }
    // One of the parameters is a time-stamp field.
    bool INFO_HasTimeStampParameter() const;
    // The field definitions of the kind into AFieldDefs (emptied first); dtfltp_ParametersOnly gives the groups'
    // parameters in group and parameter order. The other kinds need the record layout of data types: they raise
    // "IERR:MESFIELDLISTTYPE".
    void FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType AListType, TQClass_FieldDefs& AFieldDefs) const;
};

// A list of data types (class 579), an owning list of TQClass_MeasurementDataType: the root data types of a
// description and the sub data types of a data-type group.
class TQClass_MeasurementDataTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MeasurementDataType* DataType(int AIndex) const;
};

// A group of sub data types (class 1047): 1 GUID, 2 Name, 3 NotUsedDescriptor, 4 MeasurementDataTypes.
class TQClass_MeasurementDataTypeGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypeGroup, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    QString NotUsedDescriptor() const { return GetPVString(3); }
    void SetNotUsedDescriptor(const QString& Value) { SetPVString(3, Value); }
    TQClass_MeasurementDataTypes* MeasurementDataTypes() const;
};

// The data-type groups of a data type (class 1048), an owning list of TQClass_MeasurementDataTypeGroup.
class TQClass_MeasurementDataTypeGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypeGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MeasurementDataTypeGroup* Group(int AIndex) const;
};

// An investigation type (class 580): 1 Descriptor, 2 LegacyDisplayName (the name as older files stored it),
// 3 Options (32 bits: the register, 1 object, 2 filter, 3 sample register), 4 DataTypes (the descriptors of its data
// types in the order they were added), 5 DisplayName_LocalizeStrings.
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
    TQClass_StringList* DataTypes() const;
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
    // Every investigation type's data types that are not in the description are removed from its list.
    void CheckRelations();
};

// Class 582: 1 InvTypes, 2 DataTypes.
class TQClass_MeasurementDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDescription, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_MeasurementInvTypes* InvTypes() const;
    TQClass_MeasurementDataTypes* DataTypes() const;
    TQClass_MeasurementInvTypes* GetInvTypes() const { return InvTypes(); }

    // The display name of the investigation type (DisplayNameCLDefault); empty when the description lacks it.
    QString GetInvTypeName(const QString& InvTypeDescriptor) const;
    // The register of the investigation type; mprt_Unknown when the description lacks it.
    TMesPointRegType GetRegType(const QString& InvTypeDescriptor) const;
    // The data type with the descriptor among the root data types and their sub data types at any depth (without
    // regard to case); none when there is none.
    TQClass_MeasurementDataType* DATATYPE_COMPLEX_FindDataType(const QString& ADescriptor) const;
    // The checks of the basic data-type definitions and the system parameters of the data types come with the
    // record layout of data types; until then there is nothing to check or add.
    void DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() {}
    void DESCRIPTION_AddSystemDataTypeParameters(const TQ_Quarvo* AObjectTypeDefinitions) { (void)AObjectTypeDefinitions; }

    // The first root data type with the descriptor; none when there is none.
    TQClass_MeasurementDataType* DATATYPE_ROOT_FindDataType(const QString& ADescriptor) const;
    // The data-type conditions of the list hold: every line that begins with "DatType" (without regard to case)
    // names after its first "=" a data type that the description has. True without such lines.
    bool DESCRIPTION_CheckDataTypeConditions(const TQClass_StringList& AConditions) const;
};

// One entry of the investigation-type choice of the measurement editor (class 1088): 1 InvTypeDesc,
// 2 InvTypeName, 3 InvTypeRegType (TMesPointRegType as a byte), 4 SampleTypeName, 5 SampleTypeNumber.
class TQClass_MESEditInvType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MESEditInvType, TQ_Quarvo)
public:
    void InitProperties() override;
    QString InvTypeDesc() const { return GetPVString(1); }
    void SetInvTypeDesc(const QString& Value) { SetPVString(1, Value); }
    QString InvTypeName() const { return GetPVString(2); }
    void SetInvTypeName(const QString& Value) { SetPVString(2, Value); }
    TMesPointRegType InvTypeRegType() const { return static_cast<TMesPointRegType>(GetPVByte(3)); }
    void SetInvTypeRegType(TMesPointRegType Value) { SetPVByte(3, quint8(Value)); }
    QString SampleTypeName() const { return GetPVString(4); }
    void SetSampleTypeName(const QString& Value) { SetPVString(4, Value); }
    qint32 SampleTypeNumber() const { return GetPVInt32(5); }
    void SetSampleTypeNumber(qint32 Value) { SetPVInt32(5, Value); }
};

// The entries of the investigation-type choice (class 1089), an owning list of TQClass_MESEditInvType.
class TQClass_MESEditInvTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MESEditInvTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MESEditInvType* Entry(int AIndex) const;
};

} // namespace quarvo
