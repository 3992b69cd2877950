// The persistence service of site objects: fills a TQClass_QuarvoObject from the tables of a project database.
// Callers make one for an operation and pass the open database with every call; it keeps no state between calls.
//
// Database tables: the object table of a structure is "LOC_" + its descriptor (default tables "DEF_"), physically
// with the table prefix in front; every read of one object's rows selects its project id and object id (values
// bound). Stored blobs: QCLASSDATA (a ZIP archive with one entry "QCLASSDATA": the class data of a class-data
// table, a binary class stream for table type 37, class XML otherwise) and SNDDATA of the data-sequence register
// (the values of one sequence as text, read through the database).
//
// The database's load procedure "KESBAY" (customer edition): the layer tables (types 2, 18, 19) are not read from
// the object tables; the layer versions come from the customer tables KES_TYP and KES_BOSCH ("VARNOBAY") or
// KES_BKSCH (every other object type), keyed by the object's general-data field PKEY (none without it).
//
// Failures: every error of a load is raised again as EQuarvoError with the further line 2014 "The object could not
// be opened."; a missing object gives 2025 before it, an unknown unit system 8713. The object may then be partly
// filled and is to be discarded by the caller, never saved.
//
// Saving (TQClass_DBData_ObjectSave.cpp) writes only what changed since the tables were read (their change state:
// deleted, updated and inserted records), all of it in one transaction: without the caller's transaction the save
// opens one and commits it, inside the caller's it runs under a savepoint. Writers of one database queue for the
// save (the free-id writer's lock on the object registry), and a unique violation (a history id or a measuring
// point's inventory id that another user took meanwhile) rolls the save back and runs it again. The object's change
// marks are reset only after the commit. Failures: EQuarvoError with the further line 2017 "The object could not be
// saved."; the database is then as before and the object's change marks as they were; LastSaveObjectFailed of the
// database stays true. A read-only database or project, and an object with bit 0 of LocRegOptions, are refused with
// 2624 before any statement; so is an object number outside 1 to 9998 (9999 is the project defaults' number).
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_QuarvoObject;

class TQClass_DBData_Object : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DBData_Object, TQ_Quarvo)
public:
    // Loads the object: its registry row (2025 when missing), its object type made known to the database with
    // checked tables, the object initialised for loading, then its tables: with ALoadTabs not empty only those table
    // types, never those of ASkipTabs (unless both hold type 10: then the data-sequence values are read as rows
    // from the values table). DataSeqDataLoaded unless type 11 was skipped; empty tables are removed, the update
    // flags reset, the temporary tables prepared. AUnitSystem (may be empty) is the GUID of a unit system of the
    // global holder; 8713 when there is none of it. AQuarvoObject is a fresh object made for the database.
    void OBJECT_LoadData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject, const QString& AProjectID,
                         int AObjectID, const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                         TObjectLoadOptions AObjectLoadOptions, const QString& AUnitSystem);
    void OBJECT_LoadData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject, const QString& AProjectID,
                         int AObjectID, const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs);
    void OBJECT_LoadData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject, const QString& AProjectID,
                         int AObjectID);
    // The data-sequence values of an object loaded without them (read once; nothing when they are loaded).
    void OBJECT_CheckLoadDataSeqData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject);
    // The values of the first record of every general-data table replaced by those stored; other tables and the
    // update flags stay.
    void OBJECT_RefreshGeneralDataFromDatabase(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject);
    // The table loader: every core structure of the object's type in the order of its core table names, by the
    // rules of OBJECT_LoadData, from the tables APrefix ("LOC_" or "DEF_") + descriptor. Whether any table gave a
    // record.
    bool OBJECT_LoadTables(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                           const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs, const QString& APrefix);

    // Writes the object's changes into its project: with slo_CalcUpdateFlags the change state is computed first and
    // nothing happens when nothing changed; the registry row when LocRegUpdate is set; every changed table (the
    // table writer with all types and "LOC_"); with slo_History a history row per inserted or updated record of the
    // tables with history; afterwards empty tables are removed, the change marks reset and the temporary tables
    // prepared again.
    void OBJECT_SaveData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                         TPJO_SaveLOCOptions SaveOptions);
    // Inserts, updates or deletes the object's row of the object registry ("LOC_LOCREG", key INVID) on the columns
    // that both the database's and the system's "LOCREG" know. Failures add the line 10132 with the physical table
    // name, category EC_QDO_Error. Opens no transaction.
    void OBJECT_LOCREGCmd(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject, TExeCmdAction ACmdAction);
    // The table writer: the changed tables of the types (empty: all) into APrefix ("LOC_" or "DEF_") + descriptor,
    // with the mirror rows of filters and samples, history rows, data-sequence and class-data blobs. Runs inside the
    // caller's transaction and changes no change mark.
    void OBJECT_SaveTables(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject, const TLTO_TabSet& ATypes,
                           TPJO_SaveLOCOptions SaveOptions, const QString& APrefix);
};

} // namespace quarvo
