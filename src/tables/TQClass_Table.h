// The in-memory table: a table structure, the records and an optional object of class data, held together as one
// persisted object. Site data, configuration lists and query results travel between the database, the editors, the
// graphics, the reports, the imports and the exports in this form.
//
// This is the table's core: its stored items, how it finds its structure, and record access. Tables that belong to
// a site object share the object type's structure (found through IQuarvoObject on the parent chain by the table's
// descriptor); stand-alone tables carry their own copy.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Record;
class TQClass_TableData;
class TQClass_TableStructure;

// The site object, as a table that holds no structure of its own reaches it: the object answers the structure of
// its object type's data structure with that descriptor; none when it has no object-type parameters or no such
// structure.
class IQuarvoObject {
public:
    QUARVO_INTERFACE(IQuarvoObject, "{52B311AC-4ACF-4B01-9259-B18505BFD4AA}")
    virtual TQClass_TableStructure* FindSharedTableStructure(const QString& ADescriptor) = 0;

protected:
    ~IQuarvoObject() = default;
};

// Class 335: 1 TableStructure (child, created empty), 2 TableData (child, the records), 3 TableClassData (child of
// the stored class, a plain TQ_Quarvo when nothing specific was stored), 4 DataDescriptor (text).
class TQClass_Table : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Table, TQ_Quarvo)
public:
    void InitProperties() override;

    // The table's own structure; else the structure the nearest IQuarvoObject above answers for DataDescriptor.
    // Without either the plain exception "IERR:QZ20170731" is raised.
    TQClass_TableStructure* TableStructure() const;
    // Frees the own structure: from then on it is found through the parent chain (the table must carry a
    // DataDescriptor by then).
    void ClearTableStructureInstance();
    TQClass_TableData* TableData() const;
    TQ_Quarvo* TableClassData() const;
    // Replaces the class data; the old one is freed.
    void SetTableClassData(TQ_Quarvo* Value);
    QString DataDescriptor() const { return GetPVString(4); }
    void SetDataDescriptor(const QString& Value) { SetPVString(4, Value); }
    // DataDescriptor when it is not empty, else the structure's descriptor.
    QString TableDescriptor() const;
    QString StructureDescriptor() const;

    int RecordCount() const;
    // The field index of the name in the structure's field definitions; -1 when there is none.
    int FindFieldIndex(const QString& FieldName) const;
    // The record at the index; an index outside the records raises EArgumentOutOfRangeException.
    TQClass_Record* GetRecord(int AIndex) const;
    // None outside the records.
    TQClass_Record* FindRecord(int AIndex) const;
    // A new empty record at the end.
    TQClass_Record* AppendRecord();
    void DeleteRecord(int AIndex);
    void ClearRecords();

    // The main record of a record and its index. Layer components are not looked at here: every record is its own
    // main record, with its RecordIndex (none and -1 for none).
    TQClass_Record* FindMainRecord(TQClass_Record* AGRecord, int& AMainIndex) const;
};

} // namespace quarvo
