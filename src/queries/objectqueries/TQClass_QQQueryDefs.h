// Small records of the query model: numbered query definitions, the tables of a join with their key columns, and
// the descriptions of query parameters. Each is read and written through the class registry.
//
// No operation raises for missing data: a look-up that finds nothing gives none.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// How a table of a join is joined (stored as a byte).
enum class TJoinLevel : quint8 { jl_Main, jl_Level1, jl_Level2, jl_Level3 };
QUARVO_ENUM_RANGE(TJoinLevel, jl_Main, jl_Level3)

// Class 1077: 1 ID (32-bit), 2 Descriptor, 3 Name, 4 Owner, 5 QQQuery (a child of any class, present only when set
// or read).
class TQClass_QQQueryDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQQueryDef, TQ_Quarvo)
public:
    void InitProperties() override;

    int ID() const { return GetPVInt32(1); }
    void SetID(int Value) { SetPVInt32(1, Value); }
    QString Descriptor() const { return GetPVString(2); }
    void SetDescriptor(const QString& Value) { SetPVString(2, Value); }
    QString Name() const { return GetPVString(3); }
    void SetName(const QString& Value) { SetPVString(3, Value); }
    QString Owner() const { return GetPVString(4); }
    void SetOwner(const QString& Value) { SetPVString(4, Value); }
    // Child 5; none when there is none.
    TQ_Quarvo* QQQuery() const;
    // Replaces child 5 (the definition owns it from then on).
    void SetQQQuery(std::unique_ptr<TQ_Quarvo> AQuery);
};

// Class 1078: an owning list of TQClass_QQQueryDef.
class TQClass_QQQueryDefs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQQueryDefs, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 1245, one table of a join: 1 TableName, 2 JoinLevel (byte), 3 PK1, 4 PK2, 5 FK1, 6 FK2. No values are set
// on creation.
class TQClass_TableRelation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableRelation, TQ_Quarvo)
public:
    void InitProperties() override;

    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& Value) { SetPVString(1, Value); }
    TJoinLevel JoinLevel() const { return static_cast<TJoinLevel>(GetPVByte(2)); }
    void SetJoinLevel(TJoinLevel Value) { SetPVByte(2, quint8(Value)); }
    QString PK1() const { return GetPVString(3); }
    void SetPK1(const QString& Value) { SetPVString(3, Value); }
    QString PK2() const { return GetPVString(4); }
    void SetPK2(const QString& Value) { SetPVString(4, Value); }
    QString FK1() const { return GetPVString(5); }
    void SetFK1(const QString& Value) { SetPVString(5, Value); }
    QString FK2() const { return GetPVString(6); }
    void SetFK2(const QString& Value) { SetPVString(6, Value); }
};

// Class 1246, the tables of a join (the first is the main table): an owning list of TQClass_TableRelation.
class TQClass_TableRelations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableRelations, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_TableRelation* Relation(int AIndex) const;
    // The first relation of the table Prefix_LOC + "LOCREG"; none without one.
    TQClass_TableRelation* Relation_LOCREG() const;

    // Run-time only: the prefix of the location tables ("QUARVO_LOC_").
    QString Prefix_LOC;
};

// Class 1695, one query parameter: 1 DataType, 2 Name, 3 DisplayName, 4 DefaultValue, 5 FilterOperator.
class TQClass_QueryParameterInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QueryParameterInfo, TQ_Quarvo)
public:
    void InitProperties() override;

    QString DataType() const { return GetPVString(1); }
    void SetDataType(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    QString DisplayName() const { return GetPVString(3); }
    void SetDisplayName(const QString& Value) { SetPVString(3, Value); }
    QString DefaultValue() const { return GetPVString(4); }
    void SetDefaultValue(const QString& Value) { SetPVString(4, Value); }
    QString FilterOperator() const { return GetPVString(5); }
    void SetFilterOperator(const QString& Value) { SetPVString(5, Value); }
};

// Class 1696: an owning list of TQClass_QueryParameterInfo.
class TQClass_QueryParameterInfos : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QueryParameterInfos, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

} // namespace quarvo
