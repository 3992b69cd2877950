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
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_QuarvoObject;

// With InitQuarvoObjectsCache the service keeps an objects cache and the store of the definitions its cached
// objects share: a site object below it on the parent chain then finds its shared definitions here.
class TQClass_DBData_Object : public TQ_Quarvo, public IQuarvoObjectTypeDefinitionsCache {
    QUARVO_CLASS(TQClass_DBData_Object, TQ_Quarvo)
public:
    ~TQClass_DBData_Object() override;
    // Creates the objects cache and the definitions store as run-time children (anew when they exist).
    void InitQuarvoObjectsCache();
    // None until InitQuarvoObjectsCache.
    TQClass_QuarvoObjectsCache* QuarvoObjectsCache() const { return FQuarvoObjectsCache.get(); }
    TQClass_ObjectTypeDefinitionsCache* ObjectTypeDefinitionsCache() const { return FObjectTypeDefinitionsCache.get(); }
    // Empties the definitions store.
    void RemoveUselessObjectTypeDefinitions() override;
    // Forwarded to the definitions store; none without one.
    TQClass_ObjectTypeDefinitions* AddDifferentObjectTypeDefinitions(const TQClass_ObjectTypeDefinitions* ASourceDefinition,
                                                                     TObjectTypeDefinitionsCacheOptions ACacheOptions,
                                                                     QString& AResultGUID) override;
    TQClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AGUID) const override;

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
    // Deletes the project with its objects from the database. Not available yet: raises and deletes nothing.
    void PROJECT_Delete(TQClass_Database& ADatabase, const QString& AProjectID);

private:
    // Declared last, the objects cache is freed first: its objects may read the store until then.
    std::unique_ptr<TQClass_ObjectTypeDefinitionsCache> FObjectTypeDefinitionsCache;
    std::unique_ptr<TQClass_QuarvoObjectsCache> FQuarvoObjectsCache;
};

} // namespace quarvo
