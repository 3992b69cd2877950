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
//   Database_Queries.cpp            stored queries and groups (SYS_PRJDEFS) and the default queries of a project
//
// The database version (SYS_SYSINFO, INFO_TYPE 1) records the newest storage feature that the database uses; the
// operations that first use a feature raise it through SYSINFO_WriteDBVersion, which never lowers it. This program
// opens databases up to version 10.
#pragma once

#include "base/Q3_TC.h"
#include "config/QDO_ConnectionKinds.h"
#include "config/TADCAliasNames.h"
#include "config/TQClass_UserRights.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_PrjDefItems.h"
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
class TQClass_QQQuery;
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

    // ---- stored queries and groups (Database_Queries.cpp)
    // Rows of SYS_PRJDEFS: PRJ_ID the project id or "DBDEF" for the database's own items, OBJ_ID the item's number
    // (unique over the whole table), OBJ_DESC the kind, OBJ_NAME, OBJ_OPT, OBJ_OWNER, and OBJ_DATA last: the query
    // object as class stream "Quarvo30-LOCMESQUERY". The statements use the columns that the database has recorded
    // for PRJDEFS; without that structure they raise "IERR:QDBNOPRJDEFS". Every value is bound.
    //
    // Appends the items of the project (or "DBDEF") ordered by name, each with its query object loaded from its blob
    // (none for kind "QLQEXEC"); AExtClausel narrows the rows. Only a connection of kind FDC_DataBase is read. A blob
    // that cannot be loaded leaves its item without query object and raises.
    void QUERY_LoadInfo(const QString& APRJ_ID, const TQDO_SQLClause& AExtClausel, TQClass_PrjDefItems& ADestPrjDef);
    // QUERY_LoadInfo("DBDEF") into DatabaseQueries; an error is ignored.
    void QUERY_LoadDatabaseQueries();
    // Reads the OBJ_DATA blob of the item; for the query stream identifier the item's query object is loaded from
    // it, any other identifier reads it only. An error is raised with the line of text 2343,
    // EC_DataStructureError.
    void QUERY_LoadData(const QString& APRJ_ID, TQClass_PrjDefItem& APrjDefItem, TStreamIdentifier ASTMIdf);
    // Inserts, updates or deletes the row of the item; Bedingung is the project id (or "DBDEF"). An update writes
    // OBJ_DESC to OBJ_OWNER (the owner empty) and never PRJ_ID or OBJ_ID. After an insert or update the query
    // object, when the item has one, is written into OBJ_DATA; a delete frees the item from FromPrjDefs (when given)
    // and APrjDefItem becomes none. An error is raised with the line of text 2344 (insert), 2345 (update) or 2349
    // (delete), EC_QDO_Error.
    void QUERY_HandleData(TExeCmdAction ACmdAction, const QString& Bedingung, TQClass_PrjDefItem*& APrjDefItem,
                          TQClass_PrjDefItems* FromPrjDefs);
    // The first free OBJ_ID over all rows: 1 for an empty table, else the highest + 1.
    int QUERY_GetFirstFreeID();
    // A new empty query (qqqet_sqlselect) or group (qqqet_group) of the result type, named AName or, when empty,
    // text 2341 / 2350, appended to Destination and stored under Pool. Reading the free id and inserting the row run
    // as one unit of the free-id writer, so two programs never store one id. No free id: the line of text 2347,
    // EC_QDO_Error. A failure to store removes the new item again: the line of text 2346, EC_DataStructureError.
    TQClass_PrjDefItem* QUERY_AddQuery(TQQ_QueryExecuteType ExecuteType, TQQ_QueryResultType ResultType,
                                       const QString& AName, const QString& Pool, TQClass_PrjDefItems& Destination);
    // The same with the query's execute type, result type and name; then the item's query object becomes a copy of
    // Query and the row is updated.
    TQClass_PrjDefItem* QUERY_AddQuery(const TQClass_QQQuery& Query, const QString& Pool,
                                       TQClass_PrjDefItems& Destination);
    // QUERY_AddQuery under "DBDEF" into DatabaseQueries.
    TQClass_PrjDefItem* QUERY_AddDatabaseQuery(TQQ_QueryExecuteType ExecuteType, TQQ_QueryResultType ResultType,
                                               const QString& AName);
    // Copies the database's own items into the other database (busy window text 2373, with cancel).
    void QUERY_CopyDatabaseDEFs(TQClass_Database& ADestinationDatabase);
    // Copies the queries and groups of the list (kinds LOCQUERY, LOCGROUP, MESQUERY, MESGROUP) with their query
    // objects into the other database under DestPRJID, until the user cancels the busy window. Each copy takes a
    // fresh id of the destination (inside its free-id writer), so it never shares an id with a row there. Between
    // two project ids the queries' project id and the groups' project parameters change.
    void QUERY_CopyDEFs(TQClass_PrjDefItems& APrjDefItems, TQClass_Database& ADestinationDatabase,
                        const QString& SourcePRJID, const QString& DestPRJID);
    // The caption of an item in the object manager: empty for none; text 2316 for the queries of all objects; the
    // display name of the database's object type / measuring-point type for a default query of one; else Obj_Name.
    QString QUERY_GetQOMName(const TQClass_PrjDefItem* APrjDefItem) const;
    // The database has at least one object type.
    bool QUERY_AddQOMDatabaseQueries() const;
    // A system-execute query (qqqqt_SysExecute) placed below the node type by its configuration, whose configuration
    // conditions hold here. A query without configuration is placed nowhere: false.
    bool QUERY_IsNodeSysExecuteQuery(const TQClass_QQQuery& AQuery, TQQ_QueryParentNodeType ParentNodeType) const;
    // One of the program's system queries is placed below the node type; the program has no system queries yet.
    bool QUERY_HasNodeQueries(TQQ_QueryParentNodeType ParentNodeType) const;
    // The query's result type is one of ResultTypes and it is placed below the node type.
    bool QUERY_CanAddQueryToQOM(const TQClass_QQQuery& AQQQuery, TQQ_QueryParentNodeType ParentNodeType,
                                TQQ_QueryResultTypes ResultTypes, const QString& ACondition) const;
    // The query of the system query that replaces the default query of that name; none while the program has no
    // system queries.
    const TQClass_QQQuery* QUERY_FindReplaceDefaultQuery(TQQ_QueryResultTypes ResultTypes, const QString& AName) const;
    // The default queries of a project: all objects, one per object type, then one per measuring-point type of all
    // object types in the order of their display names. AProjectID plays no part.
    void QUERY_AddProjectDefaultQueries(const QString& AProjectID, TQClass_PrjDefItems& AItems);
    // The default query of the object type (of all objects without descriptor), unless AItems has it. One of an
    // object type needs the type in the database (no graphic attribute, no document description), HideLocationTypes
    // off and the per-user switch QShowLocationTypes on.
    void QUERY_AddObjectTypeQuery(const QString& ObjectTypeDesc, TQClass_PrjDefItems& AItems);
    // The default query of the measuring-point type, unless AItems has it; needs HideMesPointTypes off, the per-user
    // switch QShowMesPointTypes on and the type in the database's measurement description with a display name other
    // than "????????".
    void QUERY_AddInvTypeQuery(const QString& InvTypeDesc, TQClass_PrjDefItems& AItems);
    // The default queries of the measuring-point types of the object type, in the order of their descriptors.
    void QUERY_AddObjectTypeInvTypeQueries(const QString& AObjectTypeDescriptor, TQClass_PrjDefItems& AItems);

    // ---- properties
    QString DatabaseName() const { return GetPVString(1); }
    void SetDatabaseName(const QString& Value) { SetPVString(1, Value); }
    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const { return FObjectTypeDefinitions.get(); }
    TQClass_MeasurementDescription* MeasurementDescription() const { return FMeasurementDescription.get(); }
    TQClass_TableStructures* DatabaseStructures() const { return FDatabaseStructures.get(); }
    TQClass_PrjDefItems* DatabaseQueries() const { return FDatabaseQueries.get(); }
    TQClass_UserRights* UserRights() const { return FUserRights.get(); }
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
    std::unique_ptr<TQClass_PrjDefItems> FDatabaseQueries;
    std::unique_ptr<TQClass_UserRights> FUserRights;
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
