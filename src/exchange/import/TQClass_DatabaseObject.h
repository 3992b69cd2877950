// A detached snapshot of one site object: its identity, its object-type definitions, the measurement description
// and its data tables, with the measurement data they refer to. It attaches loaded measurement tables to records,
// reduces itself to the content that a comparison should see, takes over every change of a changed copy table by
// table (the changed copy wins) and writes its tables back into a site object.
//
// The tables of a snapshot carry their own structures. Table types: 1 the location table, 8 and 9 tables whose
// records hold their own inventory id in "INVID", 10 and 18 master tables whose records own a nested table, 36 a
// measurement table attached to a record; the simple types (compared and written back whole) are 1 to 16, 18, 19,
// 22, 25 to 34 and 37. Nothing here raises for missing data: a missing table, investigation type, inventory id or
// loaded data type is passed over. Errors of the database layer while loading pass on.
#pragma once

#include "core/TQ_Quarvo.h"
#include "reports/TQ_MesdataInvidList.h"

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;
class TQClass_QuarvoObject;
class TQClass_QuarvoObjectParams;
class TQClass_Record;
class TQClass_Table;
class TQClass_Tables;

// Class 1068: 1 Params, 2 ObjectTypeDefinitions, 3 MeasurementDescription, 4 DataTables. Display name: the one set,
// "untitled" (1042) without; one tree node per data table.
class TQClass_DatabaseObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DatabaseObject, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1068;
    ~TQClass_DatabaseObject() override;
    void InitProperties() override;
    void InitRuntime() override;
    // The display name is copied; the loaded measurement data are not.
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { FDisplayName = AName; }
    bool GetTreeViewUI_NodeHasChildren() const override;
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QuarvoObjectParams* Params() const;
    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    TQClass_MeasurementDescription* MeasurementDescription() const;
    TQClass_Tables* DataTables() const;
    // Property 1 of the first object type; empty without one.
    QString ObjectDescriptor() const;
    // The measurement data loaded for the snapshot's inventory ids (run time, owned).
    TQClass_MesdataInvidList* LoadedMeasurements() const { return FLoadedMeasurements.get(); }

    // For the table types 1, 9 and 8 in this order: the measurement data types of the investigation type of the
    // site object's table of that type (from this snapshot's measurement description) load for the site object's
    // inventory ids of that table from the database, with complex sub data types and without unit system.
    void CheckLoadMeasurements(TQClass_Database& CurrentDatabase, TQClass_QuarvoObject& QuarvoObject);
    // Attaches the loaded measurement tables of one inventory id to the record: the site object's own id for table
    // type 1, the record's "INVID" for 8 and 9 (nothing for other types, an empty id or an id without loaded data).
    // The record's class data becomes a new list of tables that takes over (moves) every loaded table with records
    // of the investigation type's data types, each named after its data type and of table type 36. Nothing when no
    // data type has records.
    void CheckAddMeasurements(TQClass_Database& CurrentDatabase, TQClass_QuarvoObject& QuarvoObject, int TableType,
                              TQClass_Record& DestinationRecord);
    // Removes the key fields INVID, QUARVOGUID, PRJ_ID, LOCID and RECID from every table, and every record (also
    // those of the nested tables of types 10 and 18) becomes trst_read.
    void Compare_Reduce();
    // Takes over the changes of the other snapshot: every simple table of it with a counterpart here (same
    // descriptor) through Compare_HandleSimpleTable; tables without counterpart are passed over. A nested table of
    // a data-sequence or layer-description register (types 10, 18) that differs takes the changes record by record
    // as well, so its edited and added records are trst_update and its removed ones are gone.
    void Compare_HandleAllChanges(TQClass_DatabaseObject& MyChangedVersion);
    // The modified table wins over the target: changed records take the modified values of the fields both tables
    // have (or, with class data, a copy of a differing nested table) and become trst_update; records only in the
    // modified table are appended with a new record id; records only in the target are removed. Fields only the
    // modified table has are not carried over, fields only the target has keep their values. The target's data
    // are marked changed (WasUpdateC) when anything was taken over.
    static void Compare_HandleSimpleTable(TQClass_Table& ATargetTable, TQClass_Table& AModifiedTable);
    // Writes the tables into the site object: a copy of every simple table is appended (the site object's first
    // table of that descriptor takes this table's WasUpdateC); the nested tables of types 10 and 18 become
    // temporary tables of their category, whose summary table is then rebuilt.
    void SyncBack(TQClass_QuarvoObject& QuarvoObject);

private:
    QString FDisplayName;
    std::unique_ptr<TQClass_MesdataInvidList> FLoadedMeasurements;
};

} // namespace quarvo
