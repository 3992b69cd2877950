// TQClass_Database: one project database as the rest of the program sees it. It owns the connection and, once the
// database is open, what the program knows about it: object types, measurement description, table structures,
// users' rights, the rows of SYS_SYSINFO and the cache of table names. The list of databases creates it without a
// connection; INIT_CreatePhysicalLink gives it a closed connection and its name; QuarvoClose closes the connection
// and leaves empty definitions behind, so the same object can be opened again.
//
// The class's operations are split by concern over several sources, all declared here:
//   TQClass_Database.cpp            data model, lifecycle, table helpers, table-name cache, system information
//   TQClass_Database_Structure.cpp  the check of one system table
//   Database_Info.cpp               questions about objects and the permissions of the status flag
//
// The database version (SYS_SYSINFO, INFO_TYPE 1) records the newest storage feature that the database uses; the
// operations that first use a feature raise it through SYSINFO_WriteDBVersion, which never lowers it. This program
// opens databases up to version 10.
#pragma once

#include "base/Q3_TC.h"
#include "config/QDO_ConnectionKinds.h"
#include "config/TADCAliasNames.h"
#include "config/TQClass_UserRights.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/StringList.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QMutex>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Record;
class TQClass_StringList;

// What objects that belong to a database ask it; found on their parent chain.
class IQuarvoDatabase {
public:
    QUARVO_INTERFACE(IQuarvoDatabase, "{6F0D3B52-9A41-4C8E-B7E2-15C4A8D2F0B9}")
    // The GUID of the project with the id, as the project list holds it; empty when the project is not listed.
    virtual QString GetProjectGUID(const QString& APrjID) const = 0;

protected:
    ~IQuarvoDatabase() = default;
};

// The highest database version this program opens.
inline constexpr int QuarvoMaxDatabaseVersion = 10;

// Class 1066: 1 DatabaseName (text; also the descriptor). Numbers 3 (the project list) and 4 (the opened projects)
// are the project parts' own; 2 is not declared.
class TQClass_Database : public TQ_Quarvo, public IQuarvoDatabase {
    QUARVO_CLASS(TQClass_Database, TQ_Quarvo)
public:
    // Frees the table-name cache, then the connection (closing it), then the definitions.
    ~TQClass_Database() override;

    // ---- slots of the persisted-object base
    void InitProperties() override;
    // No connection; empty definitions; shown in the object manager.
    void InitRuntime() override;
    // The connection's database name; empty without a connection.
    QString GetUserClassName() const override;
    // The connection's image of a closed database; the base's image without a connection.
    int GetImageIndex() const override;
    QString GetDescriptor() const override { return DatabaseName(); }

    // ---- IQuarvoDatabase
    // Empty until the project list exists.
    QString GetProjectGUID(const QString& APrjID) const override;

    // ---- connection
    // A new closed connection of the kind and name in QDODatabase (the old one is freed), and DatabaseName.
    void INIT_CreatePhysicalLink(TQDO_DataBaseType ADatabaseType, const QString& ADatabaseName);
    // Closes the connection and resets the definitions to empty ones.
    void QuarvoClose();
    // The connection; none until INIT_CreatePhysicalLink.
    TQDOBASDatabase* QDODatabase() const { return FQDODatabase.get(); }
    // The connection; EQuarvoError "IERR:QDBNOCONNECTION" while there is none.
    TQDOBASDatabase& Connection() const;

    // ---- definitions
    // Creates the definition members (all empty) and clears the flags that the open sets.
    void INIT_CreateDefinitions();
    // Frees the definition members in their declaration order.
    void INIT_FreeDefinitions();
    // INIT_FreeDefinitions, then INIT_CreateDefinitions.
    void INIT_ResetDefinitions();

    // ---- SQL and file helpers
    // The connection's schema and prefixed table name.
    QString SQL_GetTableName(const QString& InTabName) const;
    // The values of a field of a table into ValueList, ordered by the field, DISTINCT when asked. TabField is
    // "TABLE.FIELD": the table is Pool + TABLE (with the table prefix), the field what follows the first ".". The
    // condition is the project condition of APrjID (when not empty) and Clausel (when not empty), joined by AND.
    void SQL_GetValueList(const QString& APrjID, const QString& Pool, const QString& TabField,
                          const TQDO_SQLClause& Clausel, bool Distinct, TStringList& ValueList);
    // The folder of the connection's database file without a trailing delimiter; empty for a server database.
    QString DBRootFolder() const;
    // AFileName with every "$%DBROOT$" (without regard to case) replaced by DBRootFolder.
    QString FILE_CheckDBRoot(const QString& AFileName) const;

    // ---- tables
    // A copy of the registered structure ADescriptor becomes ATable's structure: true; false (ATable unchanged)
    // when the database has none.
    bool TABLE_SetStructureFromDatabaseStructure(const QString& ADescriptor, TQClass_Table& ATable) const;
    // A new stand-alone table with a copy of the built-in structure; none when the built-in schema lacks it.
    static std::unique_ptr<TQClass_Table> TABLE_CreateFromSystemStructure(const QString& ADescriptor);
    // Whether the database has the table (the physical name, without schema), without regard to case. Answers
    // from the cache of table names; a miss refreshes the cache from the connection and looks again, so a table
    // that another program created meanwhile is found.
    bool TABLE_Exists(const QString& ATableName);
    // Drops the table and removes every cached name equal to it (without regard to case).
    void TABLE_DropInDB(const QString& APrefixTableName);
    // The prefixed table ATableName has rows with ACondition (counting AFieldName).
    bool TABLE_HasRecords(const QString& ATableName, const QString& AFieldName, const TQDO_SQLClause& ACondition);

    // ---- system information (SYS_SYSINFO)
    // Raises the database version to Version (never lowers it) and records it in CheckedDBVersion. Look-up, free id
    // and write run as one unit of the connection's free-id writer, so that two programs opening one database at
    // once leave one version row.
    void SYSINFO_WriteDBVersion(int Version);
    // Stores the field definitions as binary class stream in the QCLASSDATA blob of the project-structure row
    // (kind 3), adding the row when missing; a table without that column keeps the row without stream. Nothing
    // happens for none.
    void SYSINFO_WriteProjectStructureExt(TQClass_FieldDefs* AFieldDefs);
    // FSysInfo takes the registered structure SYSINFO; CheckedDBVersion becomes 1.
    void SYSINFO_PrepareTable();
    // Checks SYS_SYSINFO (recording its columns) and reads it whole into FSysInfo. Errors are ignored: FSysInfo then
    // holds what could be read.
    void SYSINFO_Read();
    // Checks or creates SYS_SYSINFO and prepares FSysInfo; reads no rows.
    void SYSINFO_Initialize();
    // CheckedDBVersion from the kind-1 row of FSysInfo (unchanged without one). Above the highest version this
    // program opens: EQuarvoError (no category) of texts 8986, 8987 and 8988.
    void SYSINFO_CheckDBVersion();

    // ---- structure checks
    // Checks (or creates, by the action) one system table: the physical name of Pool + ADescriptor (unchanged with
    // ctopt_CallFromLTPCreator, else with the table prefix), the built-in structure ADescriptor with, under
    // ctopt_AppendExtendedFields, the fields of ADescriptor + "SYSEXTSTR" as extension; ctopt_RaiseException is
    // always added. The found columns widen short text columns and are registered in DatabaseStructures
    // (ctopt_RemoveFieldPrjID passed on). A mismatch or a failed creation raises the connection's error.
    void STRUCTURE_CheckSystemTable(const QString& APool, const QString& ADescriptor, TDDLAction AAction,
                                    TCheckTableOptions AOptions, const QString& AIndexDefs);
    // Widens text columns that are shorter than the structure's definition.
    void STRUCTURE_WidenTextFields(const TQClass_TableStructure& AStructure, const QString& APhysicalName,
                                   const TQDO_DF_TabDef& AFoundDef, const QString& AIndexDefs);

    // ---- object information and permissions (Database_Info.cpp)
    // Whether an object (all its inventory ids) / an inventory id has measurement rows; false without a query when
    // the database has no measurement data type.
    bool INFO_LocationHasINV(const QString& PRJID, int LocID);
    bool INFO_MesPointHasINV(const QString& INVID);
    // Whether an object / an inventory id / a project / the database itself has document links; false without a
    // query when the database has no document tables.
    bool INFO_LocationHasADC(const QString& PRJID, int LocID);
    bool INFO_MesPointHasADC(const QString& INVID);
    bool INFO_ProjektHasADC(const QString& PRJID);
    bool INFO_DataBaseHasADC();
    // Whether a core table of the object type of one of the kinds (in ascending order) has a row of the object.
    bool INFO_LocationHasDataByTabTypes(const QString& APRJID, const QString& AObjectTypeDescriptor, int ALocID,
                                        const TLTO_TabSet& ATabTypes);
    // Whether configured conditions ("type=value" lines) hold for this database: Username (the connection's owner
    // name), WORKSTATIONLOGIN (the login name), ADOConnectionHas (each line a ","-list of which one text occurs in
    // the connection string), and the conditions of the object types and data types. Types without lines pass.
    bool INFO_CheckConfigConditions(const TQClass_StringList& Conditions) const;
    // Appends the parameter list of a plug-in started on objects of the database: "[Params]", Database, Username,
    // Password, Owner, Module, an empty line, "[Objects]", then the object ids. It holds the password and the
    // connection string: it stays in memory and reaches a plug-in process only through its standard input.
    void INFO_GetPluginParams(TStringList& Params, const TStringList& ObjectIDs, const QString& PluginModul) const;
    // The database has no object register structure (LOCREG).
    bool INFO_IsEmptyDatabase() const;
    // The object edit procedure of the settings is ROTEX / NIFA / TARV (without regard to case).
    bool INFO_LocEditROTEX() const;
    bool INFO_LocEditNIFA() const;
    bool INFO_LocEditTARV() const;
    // The bits of the status flag (read at the time of the call).
    bool INFO_StateIsReadOnly() const;
    bool INFO_StateQueriesOnly() const;
    bool INFO_StateEditExistingDataOnly() const;
    bool INFO_StateAllowCopyProject() const;
    bool INFO_StateAllowDataTypeManager() const;
    bool INFO_StateProjectCreateDelete() const;
    bool INFO_StateNeedUserRights() const;
    // Permissions computed from the bits.
    bool INFO_ObjectDataReadOnly() const;
    bool INFO_DocumentsReadOnly() const;
    bool INFO_AllowAddObject() const;
    bool INFO_AllowDuplicateObject() const;
    bool INFO_AllowDeleteObject() const;
    bool INFO_AllowProjectCreate() const;
    bool INFO_AllowProjectDelete() const;

    // ---- object registry and details (Database_Objects.cpp)
    // The registry and the two details caches (ObjectRegistry, ObjectDetailsMeasurements, ObjectDetailsDocuments)
    // start empty with the definitions and fill on demand. The project of an id is found through GetProjectGUID.

    // The registry item of the object: a project that the registry does not hold yet is loaded whole first; an
    // object still missing then is read alone and added. A missing register row raises text 2025 with the number.
    TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(const QString& AProjectID, int AObjectID);
    // The same by inventory id (characters 1-6 the project id, 7-10 the object number); none when the number is no
    // integer or 0.
    TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(const QString& AINVID);
    // The object type of the registry item; empty for an empty id.
    QString OBJECT_GetObjectTypeDesc(const QString& AProjectID, int AObjectID);
    QString OBJECT_GetObjectTypeDesc(const QString& AINVID);
    // Adds the register rows of the project (object type, inventory id, options, creation stamp) to the registry;
    // rows whose inventory id has no object number are skipped.
    void OBJECT_LoadProjectLOCRegistry(const QString& AProjectID);
    // The register row of the object (by ASelectINVID when not empty) into LOCRegistry; PRJ_ID is AProjectID, LOCID
    // the row's with an inventory id, else AObjectID. No row raises text 2025 with AObjectID.
    void OBJECT_ReadLOCREG(const QString& AProjectID, int AObjectID, TObjectLOCRegistry& LOCRegistry,
                           const QString& ASelectINVID);
    // The distinct rows of the register table (the physical name of REGTableName, e.g. "LOC_LOCREG") of the
    // inventory id SelectINVID, or when it is empty of the object, into DestinationTable.
    void OBJECT_ReadREGTable(const QString& REGTableName, TQClass_Table& DestinationTable, const QString& AProjectID,
                             int AObjectID, TReadTableContentOptions ReadTableContentOptions,
                             const QString& SelectINVID);
    // The user's per-database value DetailsInObjectManager: 0 false; 1, missing or any other value true.
    bool INFO_DetailsInObjectManager() const;
    // Fills each details cache that is not initialised yet from its table (MES_MESREG, ADC_ADCLINK). A cache whose
    // table cannot be read stays uninitialised and is tried again on the next call.
    void INFO_PrepareObjectDetails();
    // With details in the object manager and at least one measurement data type: the object's measurement details
    // read anew.
    void INFO_RefreshObjectMeasurementDetails(const QString& AProjectID, int AObjectID);
    // The inventory ids of the object (its own, its filters' and its samples' register rows) that have measurement
    // rows into AList (emptied first); returns their count.
    int INFO_ObjectDetailsINVIDs(const QString& AProjectID, int AObjectID, TStringList& AList);
    // The distinct inventory ids of measurement rows of the object with the register type ARegTyp (characters
    // 11-13) into AList; returns their count.
    int INFO_ObjectDetailsINVIDs_Kolven(const QString& AProjectID, int AObjectID, TStringList& AList,
                                        const QString& ARegTyp);
    // The distinct inventory ids of the object that have document links into AList; returns their count.
    int INFO_ObjectDetailsADCIDs(const QString& AProjectID, int AObjectID, TStringList& AList);

    // ---- properties
    QString DatabaseName() const { return GetPVString(1); }
    void SetDatabaseName(const QString& Value) { SetPVString(1, Value); }
    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const { return FObjectTypeDefinitions.get(); }
    TQClass_MeasurementDescription* MeasurementDescription() const { return FMeasurementDescription.get(); }
    TQClass_TableStructures* DatabaseStructures() const { return FDatabaseStructures.get(); }
    TQClass_UserRights* UserRights() const { return FUserRights.get(); }
    TQClass_ObjectRegistry* ObjectRegistry() const { return FObjectRegistry.get(); }
    TQClass_ObjectDetails* ObjectDetailsMeasurements() const { return FObjectDetailsMeasurements.get(); }
    TQClass_ObjectDetails* ObjectDetailsDocuments() const { return FObjectDetailsDocuments.get(); }
    TQClass_Table* SysInfo() const { return FSysInfo.get(); }
    TQClass_ObjectTypeVersionOptionSets* ObjectTypeVersionSets() const { return FObjectTypeVersionSets.get(); }
    TStringList* DatDictObjectTypes() const { return FDatDictObjectTypes.get(); }
    TADCAliasNames* DocumentAliasNames() const { return FDocumentAliasNames.get(); }
    bool LastSaveObjectFailed() const { return FLastSaveObjectFailed; }
    void SetLastSaveObjectFailed(bool Value) { FLastSaveObjectFailed = Value; }
    int CheckedDBVersion() const { return FCheckedDBVersion; }
    bool QOMVisible() const { return FQOMVisible; }
    void SetQOMVisible(bool Value) { FQOMVisible = Value; }
    bool HasDocumentTables() const { return FHasDocumentTables; }
    void SetHasDocumentTables(bool Value) { FHasDocumentTables = Value; }
    bool HasLayerQueryTables() const { return FHasLayerQueryTables; }
    void SetHasLayerQueryTables(bool Value) { FHasLayerQueryTables = Value; }
    int MESREGField_PARSMPID() const { return FMESREGField_PARSMPID; }
    void SetMESREGField_PARSMPID(int Value) { FMESREGField_PARSMPID = Value; }
    int MESREGField_QUARVOGUID() const { return FMESREGField_QUARVOGUID; }
    void SetMESREGField_QUARVOGUID(int Value) { FMESREGField_QUARVOGUID = Value; }
    int LOCTYPESField_GENVERS() const { return FLOCTYPESField_GENVERS; }
    void SetLOCTYPESField_GENVERS(int Value) { FLOCTYPESField_GENVERS = Value; }

    // The name was already taken when the database was added to the list of databases.
    bool DuplicateName = false;

private:
    // The kind-N row of FSysInfo (INFO_TYPE read as a number); none when there is none.
    TQClass_Record* SysInfoRecord(int AInfoType) const;
    // Inside the free-id unit: re-reads SYS_SYSINFO, then finds or appends and inserts the kind-N row.
    TQClass_Record* SysInfoRowForWrite(int AInfoType, const QString& AInfoDef, bool& AIsNew);
    // The status flag of the connection's settings; 0 without a connection.
    qint32 StatusFlag() const;
    // The "has" question: false without a query unless APrecondition; else TABLE_HasRecords.
    bool HasRows(bool APrecondition, const QString& ATableName, const QString& AFieldName,
                 const TQDO_SQLClause& ACondition);

    bool FLastSaveObjectFailed = false;
    std::unique_ptr<TQClass_ObjectTypeDefinitions> FObjectTypeDefinitions;
    std::unique_ptr<TQClass_MeasurementDescription> FMeasurementDescription;
    std::unique_ptr<TQClass_TableStructures> FDatabaseStructures;
    std::unique_ptr<TQClass_UserRights> FUserRights;
    std::unique_ptr<TQClass_ObjectRegistry> FObjectRegistry;
    std::unique_ptr<TQClass_ObjectDetails> FObjectDetailsMeasurements;
    std::unique_ptr<TQClass_ObjectDetails> FObjectDetailsDocuments;
    std::unique_ptr<TQClass_Table> FSysInfo;
    bool FIsInitializedSysInfo = false;
    int FCheckedDBVersion = 1;
    bool FQOMVisible = true;
    bool FHasDocumentTables = false;
    bool FHasLayerQueryTables = false;
    // The cache of physical table names, guarded by its lock.
    mutable QMutex FTableNameCacheLock;
    std::unique_ptr<TStringList> FTableNameCache;
    std::unique_ptr<TStringList> FDatDictObjectTypes;
    int FMESREGField_PARSMPID = -1;
    int FMESREGField_QUARVOGUID = -1;
    int FLOCTYPESField_GENVERS = -1;
    std::unique_ptr<TADCAliasNames> FDocumentAliasNames;
    std::unique_ptr<TQClass_ObjectTypeVersionOptionSets> FObjectTypeVersionSets;
    std::unique_ptr<TQDOBASDatabase> FQDODatabase;
};

} // namespace quarvo
