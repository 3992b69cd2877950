// The interfaces through which code that must not depend on the in-memory table classes (the database layer's
// command sets, configuration grids, comparison lists, parameter views) reaches field lists, field definitions,
// records and tables. The field-definition list, the field definition, the record and the in-memory table
// implement them.
//
// An interface is found with dynamic_cast (NeedSupports raises the missing-interface error where one is required).
// Interface pointers never own: a table owns its records and its structure, a structure its field list, and
// dropping an interface pointer leaves the object where it is.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/DateTime.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QString>

namespace quarvo {

// One field definition, as tables and readers use it without knowing its class.
class IQuarvoFieldDef {
public:
    QUARVO_INTERFACE(IQuarvoFieldDef, "{1794E697-78DE-4159-8AED-892F9CA98B53}")
    virtual QString Field_Name() const = 0;
    // The column of the field in a database result; -1 when not known.
    virtual int PhysicalIndex() const = 0;
    virtual void SetPhysicalIndex(int Value) = 0;
    // The class of the column's physical data type as the driver reports it.
    virtual TQDO_FieldDataType PhysicalDataType() const = 0;
    virtual void SetPhysicalDataType(TQDO_FieldDataType Value) = 0;
    virtual TQuarvoFieldType FieldTypeType() const = 0;
    virtual quint8 Field_Len() const = 0;
    virtual void SetField_Len(quint8 Value) = 0;
    // The display text of a stored value text of this field.
    virtual QString GetDisplayText(const QString& AValue) const = 0;
    // A memo without length: its values are never cut.
    virtual bool IsFullMemo() const = 0;

protected:
    ~IQuarvoFieldDef() = default;
};

// The field-definition list of a table structure.
class IQuarvoFieldDefs {
public:
    QUARVO_INTERFACE(IQuarvoFieldDefs, "{873E07FF-678E-44A1-AB9B-2040B36EF379}")
    virtual int Count() const = 0;
    // A field of that name exists (the list's name comparison).
    virtual bool HasField(const QString& AFieldName) const = 0;
    // The IQuarvoFieldDef of the field definition at the index; none when the item does not offer it.
    virtual IQuarvoFieldDef* GetFieldDefInterface(int AIndex) const = 0;
    // Appends a field definition for a column that the database returned (a read command widening a table to
    // the columns of its result).
    virtual void AddPhysicalFieldDef(const QString& AFieldName, TQuarvoFieldType AFieldType, quint8 AFieldLen,
                                     TQDO_FieldDataType APhysicalDataType, int APhysicalIndex) = 0;

protected:
    ~IQuarvoFieldDefs() = default;
};

// One record of an in-memory table; each operation has the meaning of the record operation of its name. Field
// indexes are 0-based positions in the table's field definitions.
class IQuarvoRecord {
public:
    QUARVO_INTERFACE(IQuarvoRecord, "{AA4AA393-21F2-4144-A28D-02DBF3F9D811}")
    // Filling a fresh record, field after field.
    virtual void AddRecordValue(int AFieldIndex, const QString& Value) = 0;
    virtual void AddRecordValueInt(int AFieldIndex, int Value) = 0;
    virtual void AddRecordValueDateTime(int AFieldIndex, TDateTime Value) = 0;
    virtual void AddRecordValueDate(int AFieldIndex, TDateTime Value) = 0;
    virtual void AddRecordValueReal(int AFieldIndex, double Value) = 0;
    // Setters.
    virtual void SetValue(int AFieldIndex, const QString& AValue) = 0;
    virtual void SetValueInt(int AFieldIndex, int AValue) = 0;
    virtual void SetValueReal(int FieldIndex, double Value, int Decimals) = 0;
    virtual void SetValueReal(int AFieldIndex, double AValue) = 0;
    virtual void SetValueTimeStamp(int AFieldIndex, TDateTime AValue) = 0;
    virtual void SetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex, TDateTime Value) = 0;
    virtual void SetValueDate(int FieldIndex, TDateTime Value) = 0;
    // Getters.
    virtual QString GetValue(int AFieldIndex) const = 0;
    virtual int GetValueInt(int AFieldIndex) const = 0;
    virtual double GetValueReal(int FieldIndex, bool& ValueOK) const = 0;
    virtual double GetValueReal(int AFieldIndex) const = 0;
    virtual double GetValueReal(const QString& AFieldName) const = 0;
    virtual TDateTime GetValueTimeStamp(int FieldIndex) const = 0;
    virtual TDateTime GetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex) const = 0;
    virtual TDateTime GetValueDate(int FieldIndex) const = 0;
    virtual bool GetValueEmpty(int FieldIndex) const = 0;
    virtual bool GetValueEmpty(const QString& AFieldName) const = 0;
    // The record's index in its table.
    virtual int GetRecordIndex_Intf() const = 0;
    // -1 when the table has no field of that name.
    virtual int FindFieldIndex(const QString& FieldName) const = 0;
    // The two records hold exactly equal value texts at every index from AStartIndex to AEndIndex (true when
    // AEndIndex < AStartIndex).
    virtual bool CompareRecordValues_Intf(const IQuarvoRecord* ARecord_Intf, int AStartIndex,
                                          int AEndIndex) const = 0;
    // Before filling a fresh record: room for that many values in all. Only a hint; by default nothing.
    virtual void ReserveRecordValues(int ACount) {}

protected:
    ~IQuarvoRecord() = default;
};

// An in-memory table.
class IQuarvoTable {
public:
    QUARVO_INTERFACE(IQuarvoTable, "{0886CB9C-5753-484B-B8D9-3081C0CB02D8}")
    // Appends a record with that RecordID and returns its record interface; a record without it raises the
    // missing-interface error.
    virtual IQuarvoRecord* AppendRecord_Intf(int ARecordID) = 0;
    // The record interface of the record at the index; none when the record does not offer it.
    virtual IQuarvoRecord* GetRecord_Intf(int AIndex) const = 0;
    virtual int GetRecordCount() const = 0;
    // Frees the record at the index.
    virtual void DeleteRecord(int AIndex) = 0;
    // The first record, in record order, whose value text in the field equals AValue exactly; none when no
    // record matches.
    virtual IQuarvoRecord* FindRecordByFieldValue(int AFieldIndex, const QString& AValue) const = 0;
    // Frees all records.
    virtual void ClearRecords() = 0;
    // The field list of the table structure.
    virtual IQuarvoFieldDefs* GetFieldDefs_Intf() const = 0;

protected:
    ~IQuarvoTable() = default;
};

} // namespace quarvo
