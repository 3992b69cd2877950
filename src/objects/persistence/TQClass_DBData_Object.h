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
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_ProjectParams;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;
class TStringList;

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
    TQClass_ObjectTypeDefinitions*
    AddDifferentObjectTypeDefinitions(const TQClass_ObjectTypeDefinitions* ASourceDefinition,
                                      TObjectTypeDefinitionsCacheOptions ACacheOptions, QString& AResultGUID) override;
    TQClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AGUID) const override;

    // Loads the object: its registry row (2025 when missing), its object type made known to the database with
    // checked tables, the object initialised for loading, then its tables: with ALoadTabs not empty only those table
    // types, never those of ASkipTabs (unless both hold type 10: then the data-sequence values are read as rows
    // from the values table). DataSeqDataLoaded unless type 11 was skipped; empty tables are removed, the update
    // flags reset, the temporary tables prepared. AUnitSystem (may be empty) is the GUID of a unit system of the
    // global holder (8713 when there is none of it), into which the values are converted. AQuarvoObject is a fresh
    // object made for the database.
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
    // ---- several objects at once
    // The rows of the object table of AStructure (a core structure of the object type AObjectTypeDesc as the
    // database's definitions hold it) of the objects AObjectIDs of the project id, or of every object of the project
    // id when the list is empty: one statement for every 500 objects, ordered by object number and then as
    // OBJECT_LoadTables orders an object's rows. AVisit gets each object that has rows, in the order of the object
    // numbers, with a table of the structure that holds the object's records as OBJECT_LoadTables gives them (in
    // order, with their record ids, no PRJ_ID field, LOCID and RECID emptied); the table is AVisit's during the call
    // only and is filled anew for the next object. Database errors and errors of AVisit pass on.
    void OBJECT_ReadTableOfObjects(TQClass_Database& ADatabase, const QString& AProjectID, const QList<int>& AObjectIDs,
                                   const QString& AObjectTypeDesc, const TQClass_TableStructure& AStructure,
                                   const std::function<void(int AObjectID, TQClass_Table& ARows)>& AVisit);
    // Loads the objects of the project id (fresh objects made for the database, by object number) as
    // OBJECT_LoadData loads each with these arguments, but with each object type made known to the database once
    // and the rows of each of its object tables read for all its objects at once (OBJECT_ReadTableOfObjects); the
    // tables that OBJECT_LoadTables reads otherwise (map geometry, class data, data-sequence blobs) are read per
    // object as there. An object whose load fails is freed and left out of the answer (its own OBJECT_LoadData tells
    // why); the answer holds the others by number.
    std::map<int, std::unique_ptr<TQClass_QuarvoObject>>
    OBJECT_LoadDataOfObjects(TQClass_Database& ADatabase, const QString& AProjectID,
                             std::map<int, std::unique_ptr<TQClass_QuarvoObject>> AObjects, const TLTO_TabSet& ALoadTabs,
                             const TLTO_TabSet& ASkipTabs, TObjectLoadOptions AObjectLoadOptions,
                             const QString& AUnitSystem);

    // ---- new objects, deletions (TQClass_DBData_ObjectCreate.cpp)
    // Creates a new object of the type in the project and returns its number. The project must accept new objects
    // (2011); its object type is made known to the database first. Then, as one unit of the free-id writer on the
    // registry (its own transaction, or a savepoint in the caller's): the number is taken (the first id of the
    // project with room: AProjectID comes back changed, and the database version becomes 10, when it is another
    // one), the first defaults of the type prepared for number 1 (Q1BORLOG with the extended project manager, the
    // workflow types with the workflow procedure), the project's defaults made current, the object made with
    // LONGNAME text 2318 (or the type's default of LONGNAME), with AWithLink linked (link type 12) to the measuring
    // point AInv of type AInvT, its registry row inserted, with ADoInitialInsert its tables saved, and one empty
    // geometry row (RECID 1) written into every table of map geometries of the type. A number that another user
    // took meanwhile runs the unit again with a fresh number and a new object. Any failure leaves nothing and is
    // raised with the further line 2013. Progress window 2318 with the actions 1914, 2022, 2021 and 2016.
    int OBJECT_New(TQClass_Database& ADatabase, const QString& AObjectTypeDesc, QString& AProjectID, bool AWithLink,
                   const QString& AInv, const QString& AInvT, bool ADoInitialInsert);
    // Without link, with the initial write.
    int OBJECT_New(TQClass_Database& ADatabase, const QString& AObjectTypeDesc, QString& AProjectID);
    // The same for a project id that is not handed back.
    int OBJECT_NewToProject(TQClass_Database& ADatabase, const QString& AObjectTypeDesc, const QString& AProjectID);
    // Writes the loaded object as a new object of the destination project and returns the project id it was stored
    // under; all of it in one transaction of the destination (a savepoint in the caller's), so that a failure
    // leaves the destination as it was. The project must accept new objects (2011). Its number and registry row
    // are taken as one unit of the free-id writer: with ObjectOption_UseObjectID the source's number, refused with
    // 8483 when the project holds it already; else a free one (another project id of the project, and database
    // version 10, when the id is full). The object's records become new, its parent the destination and its
    // project GUID the project's; its inventory ids are re-keyed (with ObjectOption_RemoveLink its link tables of
    // type 12 dropped, else its links re-keyed), its creation date is today, its class objects are prepared as a
    // copy, with trecfcopt_ObjectNewGUIDs it takes new GUIDs, its object formulas are calculated with
    // AFormulaCalculationOptions; then its registry row and tables are written with history (a failure there gets
    // the line 2035 with its long name). With a source database, unless the progress window was cancelled, its
    // documents (DocumentOption_HandleDocuments, when the destination keeps documents) and its measurement records
    // (MeasurementOption_HandleMeasurements, for the object types SourceObjectTypes) are copied. Any failure is
    // raised with the line 2013 followed by " (" + QOMClassName + ")", category EC_QDO_Error. The object is changed
    // in place (its ids, marks and parent), also after a failure. An object of another database (ASourceDatabase,
    // else its parent) is not: a new object of the destination's definitions is written, with its data assigned
    // (IMPORT_AssignObjectTypeVersions, its type made known to the destination first) and its LocRegOptions.
    // AInTransaction (when given) runs last inside the object's unit, with the project id and number it was written
    // under: what it writes commits with the object, and its failure takes the object back.
    QString OBJECT_Add(TQClass_Database* ASourceDatabase, TQClass_Database& ADestinationDatabase,
                       TQClass_QuarvoObject& AQuarvoObject, const QString& ADestinationProjectID,
                       TAddObjectOptions AOptions, TFormulaCalculationOptions AFormulaCalculationOptions,
                       const TStringList& SourceObjectTypes,
                       const std::function<void(const QString& AProjectID, int AObjectID)>& AInTransaction = {});
    // Runs AWork, which adds many objects (OBJECT_Add, OBJECT_New), as one batch of the database: one transaction
    // (the caller's when one is open; else its own, committed when AWork returns and rolled back when it fails, the
    // failure passing on), and the statements that the objects' saves prepare kept for all of them
    // (TQDO_KeptStatements), so that each is parsed once. Every object keeps the unit of its own save inside (its
    // savepoint), its number and register row taken under the free-id lock as alone; that lock is the
    // transaction's once taken, so other writers of the register wait for the end of the batch: on PostgreSQL for as
    // long as it takes, on MySQL/MariaDB 60 seconds at most and on SQLite the driver's busy timeout, after which
    // their write fails as it would beside any long transaction. The rows written are those that the objects'
    // saves one by one write.
    void OBJECT_SaveBatch(TQClass_Database& ADatabase, const std::function<void()>& AWork);
    // Copies the project's objects, the defaults of AObjectTypes, its stored queries and groups and, with
    // DocumentOption_HandleDocuments when the destination keeps documents, its documents into the destination
    // project; each step after the first only while the progress window (2363 for the objects, 2373 for the
    // definitions, both with cancel) has not been cancelled. Each object is loaded whole, its type made known to the
    // destination and added with OBJECT_Add (new GUIDs); the objects copied before a cancel or a failure stay. The
    // calculation kernel's result objects (OSTREL_IsResultObject) are skipped. A failure on the defaults of one
    // type is ignored; other failures pass on. ARemoveLayerVersions is accepted and not used. Into another
    // database the objects keep their GUIDs, are written as objects of the destination's definitions (OBJECT_Add)
    // and the defaults are assigned to such an object before they are stored.
    void PROJECT_Copy(TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase,
                      const QString& ASourceProjectID, const QString& ADestinationProjectID,
                      const TStringList& AObjectTypes, bool ARemoveLayerVersions, TAddObjectOptions AOptions);
    // A copy of the opened project in the destination database: a project there with a copy of the source's
    // parameters (PrjDatabaseName the destination's), created and opened; with MeasurementOption_HandleMeasurements
    // the source project's measurement data types added; then PROJECT_Copy of the object types the source project
    // uses. The destination project is closed at the end, also on failure.
    void PROJECT_CopyToSendData(TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase,
                                TQClass_DatabaseProject& SourceProject, TAddObjectOptions AOptions);
    // Raises 2618 when OBJECT_Delete would refuse the object: a project that may not delete objects or is
    // read-only, or an object with bit 0 of its options. Writes nothing.
    void OBJECT_CheckDeleteAllowed(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID);
    // Moves the loaded object AQuarvoObject (the object ASourceObjectID of the project ASourceProjectID) into the
    // destination project of the same database: OBJECT_Add (with these options) and OBJECT_Delete of the source
    // object as one transaction (a savepoint in the caller's), so that a refused or failing deletion takes the
    // added object back and the object stays in its own project only. What may make tables runs before the
    // transaction. Returns the project id the object was stored under; errors pass on as the two raise them.
    QString OBJECT_MoveInDatabase(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                  const QString& ASourceProjectID, int ASourceObjectID,
                                  const QString& ADestinationProjectID, TAddObjectOptions AOptions,
                                  TFormulaCalculationOptions AFormulaCalculationOptions,
                                  const TStringList& SourceObjectTypes);
    // Deletes the object with all its rows, in one transaction (a savepoint in the caller's): with
    // doopt_CheckRemoveObjectFromGroups it leaves the stored object and measurement groups of its project and of
    // the database ("DBDEF"); unless doopt_WithoutMeasurements its measurement records; its documents; the class
    // data of a calculation-kernel result (Q1GRANLY, Q1GRPANL) told; the rows of every core table of its type (and
    // of its checked history tables), then of "LOC_FILREG", "LOC_PRBREG" and "LOC_LOCREG". After the commit the
    // registry cache forgets it and LastSaveObjectFailed becomes false. A project that may not delete objects or
    // is read-only, and an object with bit 0 of its options, are refused with 2618 before any write. Every
    // failure leaves every row and the cache as they were and is raised with the further line 2059.
    // AInTransaction (when given) runs last inside the unit: its writes go with the object's rows.
    void OBJECT_Delete(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID,
                       TPJ_DeleteObjectOptions AOptions, const std::function<void()>& AInTransaction = {});
    // Moves an object from ASource into another database, ADestination, so that it is in exactly one of them
    // after every step, also when the program ends on the way. The two halves run in transactions of their own
    // databases, tied by a job mark (TQClass_Database::JOBMARK_Write) in each: first the source marks the object
    // as leaving; then AAdd adds it to the destination, handing the step it gets to OBJECT_Add as AInTransaction
    // (the destination's mark commits with the object); then the object is deleted from the source with
    // ADeleteOptions, its mark with it; then the destination's mark goes. False, with the source's mark taken
    // back, when AAdd returned without adding; a failure of AAdd takes it back too and passes on. A move that ended
    // on the way is finished or undone by OBJECT_FinishMoves, which the commands that move run first.
    bool OBJECT_MoveToDatabase(
        TQClass_Database& ASource, TQClass_Database& ADestination, const QString& AProjectID, int AObjectID,
        TPJ_DeleteObjectOptions ADeleteOptions,
        const std::function<void(const std::function<void(const QString&, int)>& AInTransaction)>& AAdd);
    // Settles the moves from ASource into ADestination that ended on the way: an object whose add committed (the
    // destination holds the mark) is deleted from the source, one whose add did not stays there; the marks go.
    void OBJECT_FinishMoves(TQClass_Database& ASource, TQClass_Database& ADestination);
    // Deletes the project with all its data, in one transaction: its project-manager row, its objects in the
    // database's groups, its measurement records, its rows of every table that exists (per core structure of the
    // database's definitions "LOC_", "DEF_" for general data that is not class data, "HIS_" with history; then
    // "SYS_PRJDEFS", "LOC_FILREG", "LOC_PRBREG", "LOC_LOCREG") and its documents; the calculation kernel's result
    // objects told first. After the commit the registry cache, the project list and the project manager forget
    // it. A project that may not delete objects or is read-only is refused with 2624 before any write; a failure of
    // the data gets the line 2032 with id and name, and leaves every row and the project-manager row as they were.
    // The rows go under PrjID and under each further id of PrjIDs, in the same transaction.
    void PROJECT_Delete(TQClass_Database& ADatabase, const TQClass_ProjectParams& ProjectParams);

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
    // Writes one record of a table that is not written whole (else "IERR") at once: its insert, update or delete
    // into APool ("LOC_") + descriptor, for a filter or sample also that of its mirror row, as one command set (one
    // transaction without the caller's). Then the record counts as stored: state trst_read, its id added to the
    // table's stored ids after an insert, removed after a delete. A read-only project or object refuses (2624).
    void OBJECT_RecordAction(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject, TQClass_Table& ATable,
                             TQClass_Record& ARecord, TExeCmdAction CmdAction, const QString& APool);
    // The table writer: the changed tables of the types (empty: all) into APrefix ("LOC_" or "DEF_") + descriptor,
    // with the mirror rows of filters and samples, history rows, data-sequence and class-data blobs. Runs inside the
    // caller's transaction and changes no change mark.
    void OBJECT_SaveTables(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject, const TLTO_TabSet& ATypes,
                           TPJO_SaveLOCOptions SaveOptions, const QString& APrefix);

    // ---- project defaults (TQClass_DBData_ObjectDefaults.cpp): the general data of the object number 9999 in the
    // tables "DEF_" + descriptor, and the default values (Field_Def) of the database's definitions.
    // QuarvoObject (fresh, made for the database) initialised for the project, 9999 and the type, its general data
    // read from the default tables; whether any row was found. Never raises: a failure gives false.
    bool LOCDEF_LoadDefaults(TQClass_Database& ADatabase, const QString& AProjectID, const QString& ObjectDescriptor,
                             TQClass_QuarvoObject& QuarvoObject);
    // The object's general-data values (from field 2 on) become the default values of the database's definitions;
    // WithStore also stores them as the project's one set of defaults (the older rows deleted in the same
    // transaction), QuarvoObject taking the number 9999. A read-only project or database refuses the store (2624).
    void LOCDEF_SetDefaults(TQClass_Database& ADatabase, const QString& AProjectID, TQClass_QuarvoObject& QuarvoObject,
                            bool WithStore);
    // Makes the project's defaults of the type current in the database's definitions, once per project: the stored
    // ones, else those of the system library ("Q1GRGRM": the kernel options that take the last value from the
    // "Q1BORLOG" defaults). Never raises.
    void LOCDEF_GetDefaults(TQClass_Database& ADatabase, const QString& AObjectDescriptor, const QString& AProjectID);
    // The type made known to the database first; nothing when the database's definitions lack it.
    void LOCDEF_NeedDefaults(TQClass_Database& ADatabase, const QString& AObjectDescriptor, const QString& AProjectID);
    // The "Q1BORLOG" defaults of the project take its name, author and first further values, and are stored. Never
    // raises.
    void LOCDEF_PrepareFirstQ1BORLOGDefaults(TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams);

    // ---- reads and edits of single objects (TQClass_DBData_ObjectReads.cpp)
    // The lock marks of the records of the tables of type 6, 29 and 9 (with lim_OnRuntime also of the piezometer
    // tables) from their inventory ids: rlockt_HasMeasurements for an id with measurement rows (asked only when the
    // database's measurement description has data types), else rlockt_HasDocuments for an id with document links
    // (asked only when the database has document tables), else rlockt_None, also for an empty id.
    void OBJECT_MarkLockedINV(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                              TPJO_LockInvMode ALockInvMode);
    // The inventory ids (into INVIDs) and display names (into INVIDNames, emptied first) of the object's measuring
    // points of one kind: mprt_LocReg the object (its long name; with mponlt_dictionary "id TAB long name TAB short
    // name"); mprt_FilReg / mprt_PrbReg the rows of "LOC_FILREG" / "LOC_PRBREG" (only the first id of INVIDs when
    // it holds any on entry), each "short name : INVNAME (top - bottom unit)" with an INVNAME that starts with a
    // digit padded to three digits and the depths in the current unit system without trailing zeros (with
    // mponlt_dictionary "id TAB name TAB INVNAME"). Samples of a type number other than 0 are only those whose primary
    // sign is a code of that type in the sign field's dictionary (none without such codes). Errors of the reads pass
    // on.
    void OBJECT_ReadMesPointNames(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID,
                                  TMesPointRegType InvTypeRegType, int SampleTypeNumber, TStringList& INVIDs,
                                  TStringList& INVIDNames, TMesPointNameListType MesPointNameListType);
    // The general-data field QUARVOGUID of the object (loaded with its general data only).
    QString OBJECT_GetGUID(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID);
    // The object loaded with its general data, every line NAME=VALUE of Replaces (split at the first "=") set, and
    // saved with history. Errors of the load and the save pass on.
    void OBJECT_ReplaceObjectGeneralData(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID,
                                         const TStringList& Replaces);
    // The project's name, author and first four further values into every object of type "Q1BORLOG" of the
    // project that may be written, with the cancellable progress window 3295.
    void OBJECT_ReplaceKOVRAEGeneralData(TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams);
    // The object loaded whole, its object formulas calculated and saved with history, the progress window silent.
    void OBJECT_CalculateFormulas(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID);
    // Data sequences stored as rows written as blobs: the register and values read as rows, every register record
    // marked updated and the object saved; the rows of the values stay.
    void OBJECT_ConvertSndToBlob(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID);
    // The object loaded whole; its ground descriptions (classes 539 and 1270) would generate their texts anew, which
    // needs the ground-description standards: an object that has them raises "IERR", one without has nothing to do.
    void OBJECT_CalculateGeolDesc(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID,
                                  bool AOverwriteUser);
    // The SEP3 layer-description version groups (INTGRUPPE of the layer-version titles, type 18) not yet in
    // AVersionList added to it: with the object number -1 those of the whole project ("LOC_S3SCHTIT"). Returns the
    // general-data field AIdentFieldName of the object (empty when not asked for).
    QString OBJECT_ReadSEP3LayerVersions(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID,
                                         TStringList& AVersionList, const QString& AIdentFieldName);
    // The objects of the calculation kernel of the type (their rows in "LOC_Q1GROOPT"; of the result ObjectGUID when
    // given, else of the project; with OstrelObjectOpt other than 0 of that option), ordered by long name: with
    // QuarvoObjectsInResult each object loaded whole, else a copy of the class data of its class table (objects
    // without class data are passed over), SortID its number in Objects. Nothing for a type the database's
    // definitions lack. A failing load ends the call with its error.
    void OSTREL_ReadObjects(TQClass_Database& ADatabase, const QString& ProjectID, const QString& Descriptor,
                            std::vector<std::unique_ptr<TQ_Quarvo>>& Objects, int OstrelObjectOpt,
                            const QString& ObjectGUID, bool QuarvoObjectsInResult);
    // "LOC_Q1GROOPT" has a row of the kernel result.
    bool OSTREL_HasResultObject(TQClass_Database& ADatabase, const QString& ResultGUID);

private:
    // The "Q1BORLOG" defaults of LOCDEF_PrepareFirstQ1BORLOGDefaults; failures pass on.
    void LOCDEF_StoreFirstQ1BORLOGDefaults(TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams);
    // The first defaults of a workflow type (MXBORSND, BROBORHL, BORSND02) from the project: PROJECTID the alias,
    // then Project, SUBTITLE, PROJCITY, ADDRESS, REFERENCE, CLIENT, CONTACTPER, CONTACTTEL, CONTACTEMA, PROJECTLDR
    // and PROJECTASS the further values 0 to 10 (missing ones skipped); stored. Failures pass on.
    void LOCDEF_PrepareFirstWorkflowDefaults(TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams,
                                             const QString& AObjectTypeDesc);
    // The object (-1: every object of AProjectID) dropped from the stored object and measurement groups of ALevel
    // (a project id or "DBDEF"): each group whose result held it is stored again; a failure on one group is
    // ignored (under a savepoint, so that the transaction stays usable). Nothing without SYS_PRJDEFS.
    void QUERY_RemoveObjectFromGroups(TQClass_Database& ADatabase, const QString& ALevel, const QString& AProjectID,
                                      int AObjectID);

    // While OBJECT_LoadDataOfObjects runs: the object types made known already and the rows read for its objects,
    // which their loads take instead of reading them.
    struct TObjectsBatch;
    TObjectsBatch* FObjectsBatch = nullptr;
    // While OBJECT_Add writes an object: the object and the values of the register row that its insert wrote in the
    // same unit, so that the save's update of the same values right after it is left out, and so are the reads of
    // the stored record and inventory ids of its number (taken in the unit under the register's lock).
    const TQClass_QuarvoObject* FAddedObject = nullptr;
    QStringList FAddedRegisterRow;

    // Declared last, the objects cache is freed first: its objects may read the store until then.
    std::unique_ptr<TQClass_ObjectTypeDefinitionsCache> FObjectTypeDefinitionsCache;
    std::unique_ptr<TQClass_QuarvoObjectsCache> FQuarvoObjectsCache;
};

} // namespace quarvo
