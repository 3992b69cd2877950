// TQClass_Database: one project database as the rest of the program sees it. It owns the connection and, once the
// database is open, what the program knows about it: object types, measurement description, table structures,
// users' rights, the rows of SYS_SYSINFO and the cache of table names. The list of databases creates it without a
// connection; INIT_CreatePhysicalLink gives it a closed connection and its name; QuarvoClose closes the connection
// and leaves empty definitions behind, so the same object can be opened again.
//
// The class's operations are split by concern over several sources, all declared here:
//   TQClass_Database.cpp            data model, lifecycle, table helpers, table-name cache, system information
//   TQClass_Database_Structure.cpp  the system tables: creation, check, widening and GUID repairs
//   Database_Info.cpp               questions about objects and the permissions of the status flag
//   Database_Queries.cpp            stored queries and groups (SYS_PRJDEFS) and the default queries of a project
//   Database_Measurements.cpp       the measurement system tables (SYS_INVTYPES ... SYS_DATRELAT)
//   Database_Open.cpp               the open: structure checks, object types, version and update checks
//   TQClass_Database_ObjectTypes.cpp  the object types of the database (SYS_LOCTYPES ... SYS_LOCSTRS)
//   Database_Documents.cpp          the document archive (ADC_ADCDATA ... ADC_ADCALIAS)
//   Database_DocumentCopy.cpp       copying documents into another database or project
//
// The database version (SYS_SYSINFO, INFO_TYPE 1) records the newest storage feature that the database uses; the
// operations that first use a feature raise it through SYSINFO_WriteDBVersion, which never lowers it. This program
// opens databases up to version 10.
#pragma once

#include "base/Q3_TC.h"
#include "config/QDO_ConnectionKinds.h"
#include "config/TADCAliasNames.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_UserRights.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQuarvoProjectManager.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/StringList.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QHash>
#include <QMutex>
#include <QSqlRecord>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarvo {

class TQClass_CopyGUIDsDiffs;
class TQClass_DatabaseSettingsDocuments;
class TQClass_Dictionary;
class TQClass_DictionaryRegistrationItem;
class TQClass_DocumentItem;
class TQClass_DocumentItems;
class TQClass_DocumentLinks;
class TQClass_DocumentLinksChangeInfo;
class TQClass_DocumentsOfObject;
class TQClass_DocumentsOfObjects;
class TQClass_DocumentStructureNode;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQuarvoMemTable;
class TQE_CustomListViewHandler;
class TQClass_QQQuery;
class TQClass_Record;
class TQClass_StringList;

// Called inside the repair of a data-sequence group after its rows were deleted (tests inject a failure there);
// none normally.
inline void (*DataSequenceRepairHook)() = nullptr;

// What objects that belong to a database ask it; found on their parent chain.
class IQuarvoDatabase {
public:
    QUARVO_INTERFACE(IQuarvoDatabase, "{6F0D3B52-9A41-4C8E-B7E2-15C4A8D2F0B9}")
    // The GUID of the project with the id, as the project list holds it; empty when the project is not listed.
    virtual QString GetProjectGUID(const QString& APrjID) const = 0;

protected:
    ~IQuarvoDatabase() = default;
};

// What the archive allows for one document type (DOCUMENTS_GetTypeInfo).
struct TADCAddObjectInfo {
    bool CanAdd = false;
    bool CanStoreInDB = false;
    bool CanStoreLink = false;
    bool FavouredLink = false;
    TADCZipOption ZipOption = TADCZipOption::zo_Userdefined;
    QString Descriptors;
    bool EditDocument = false;
    int MaxDBSize = 0; // kilobytes; 0: no limit
};

// The highest database version this program opens.
inline constexpr int QuarvoMaxDatabaseVersion = 10;
// The table-set prefix of the register tables that the default queries read ("QUARVO_LOC_LOCREG", ...).
inline constexpr const char* QuarvoTableSet = "QUARVO";

// Class 1066: 1 DatabaseName (text; also the descriptor), 3 ProjectList, 4 DatabaseProjectsCache (the opened
// projects); 2 is not declared.
class TQClass_Database : public TQ_Quarvo, public IQuarvoDatabase, public IQuarvoQueryDatabase {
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
    // The project list's GUID of the project; empty when it is not listed.
    QString GetProjectGUID(const QString& APrjID) const override;

    // ---- IQuarvoQueryDatabase (Database_Queries.cpp): what the query engine reads of the database.
    TQDOBASDatabase& QueryConnection() const override { return Connection(); }
    QString QueryDatabaseName() const override { return DatabaseName(); }
    const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const override;
    const TQClass_MeasurementDescription* QueryMeasurementDescription() const override;
    const TQClass_TableStructure* QueryOwnStructure(const QString& ADescriptor) const override;
    bool QueryIsHiddenProject(const QString& APrjID) const override;
    QString QueryProjectGUID(const QString& APrjID) const override { return PROJECT_ProjectGUID(APrjID); }
    void QueryLoadDictionaries(TStringList& AList, TDictionaryLoadOptions AOptions) override;
    bool QueryCheckConfigConditions(const TQClass_StringList& AConditions) const override;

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
    // Empties the cache of table names, after a rollback took back tables that it lists.
    void TABLE_ForgetTableNames();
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
    // The id for a new document, inside the unit of the caller that writes the document row: AFreeID (the largest
    // ADC_ID plus one), raised above the highest document id this database ever gave, which the row of kind 4
    // ("Highest document id") keeps and which then becomes the id returned. A deleted document's id is so never
    // given again while archive links, folder trees or layouts may still name it. A database without the row
    // (written before it was kept) starts from AFreeID. Without a recorded SYS_SYSINFO structure (neither the
    // opening nor SYSINFO_InitializeOutsideTransaction found the table) AFreeID is returned and nothing written.
    int SYSINFO_TakeDocumentID(int AFreeID);
    // SYSINFO_Initialize unless done, keeping CheckedDBVersion; outside a transaction only (a table made inside
    // one would not be seen on Firebird, and MariaDB would end the transaction).
    void SYSINFO_InitializeOutsideTransaction();
    // FSysInfo takes the registered structure SYSINFO, of its further columns only the class-data blob QCLASSDATA;
    // CheckedDBVersion becomes 1.
    void SYSINFO_PrepareTable();
    // Checks SYS_SYSINFO (recording its columns) and reads it whole into FSysInfo. Errors are ignored: FSysInfo then
    // holds what could be read.
    void SYSINFO_Read();
    // Checks or creates SYS_SYSINFO and prepares FSysInfo; reads no rows.
    void SYSINFO_Initialize();
    // CheckedDBVersion from the kind-1 row of FSysInfo (unchanged without one). Above the highest version this
    // program opens: EQuarvoError (no category) of texts 8986, 8987 and 8988.
    void SYSINFO_CheckDBVersion();

    // ---- job marks (rows of SYS_SYSINFO with INFO_TYPE 100)
    // A job whose steps reach beyond one transaction of this database (a protocol file written beside it, the
    // other half of a move into another database) writes a mark inside its transaction: the token (INFO_DEF, a
    // GUID text) and a text of the job (INFO_VAL, at most 254 characters). Its next run asks for the mark to learn
    // whether that transaction committed, finishes or undoes the rest, and deletes the mark.
    // JOBMARK_Prepare makes SYS_SYSINFO ready for the marks; it runs before the job's transaction (it may change
    // the table). JOBMARK_Write inserts the mark as one unit of the free-id writer, inside the caller's open
    // transaction under a savepoint. A failure of any of them raises the connection's error.
    void JOBMARK_Prepare();
    void JOBMARK_Write(const QString& AToken, const QString& AText);
    bool JOBMARK_Exists(const QString& AToken);
    // The marks whose text begins with APrefix (case-sensitive): token and text, in the order of their ids.
    QList<QPair<QString, QString>> JOBMARK_List(const QString& APrefix);
    // Deletes the mark of the token; nothing when there is none.
    void JOBMARK_Delete(const QString& AToken);

    // ---- structure checks
    // Checks (or creates, by the action) one system table: the physical name of Pool + ADescriptor (unchanged with
    // ctopt_CallFromLTPCreator, else with the table prefix), the built-in structure ADescriptor with, under
    // ctopt_AppendExtendedFields, the fields of ADescriptor + "SYSEXTSTR" as extension; ctopt_RaiseException is
    // always added. The found columns widen short text columns and are registered in DatabaseStructures
    // (ctopt_RemoveFieldPrjID passed on). A mismatch or a failed creation raises the connection's error.
    void STRUCTURE_CheckSystemTable(const QString& APool, const QString& ADescriptor, TDDLAction AAction,
                                    TCheckTableOptions AOptions, const QString& AIndexDefs);
    // Widens the text columns (any character type) that the table has shorter than the structure's Field_Len; a
    // longer column is left alone. When the text of the table's index list holds one of their names (with regard to
    // case), all indexes are dropped first and created again afterwards from the found definition and AIndexDefs.
    // Runs in a transaction of its own (inside the caller's when one is open, and then a failure passes on); a
    // failure rolls back, creates again every index that the table lost and writes a warning to the command log,
    // and is not raised.
    void STRUCTURE_WidenTextFields(const TQClass_TableStructure& AStructure, const QString& APhysicalName,
                                   const TQDO_DF_TabDef& AFoundDef, const QString& AIndexDefs);
    // An empty database (INFO_IsEmptyDatabase) gets its system tables (STRUCTURE_CheckSystemTables in create mode);
    // any other is left unchanged.
    void STRUCTURE_PrepareDatabase();
    // The system tables, checked (ACreate false) or created where missing (ACreate true), each registered in
    // DatabaseStructures: the database version 9 (create mode) or SYS_SYSINFO read (check mode), the project
    // manager, the registers of objects, files, soundings and measurements, the object-type tables, the stored
    // queries, the investigation types, data types, material groups and measurement structures. Check mode also
    // repairs the GUIDs of projects and the project GUIDs of objects. A table that fails its check raises the
    // connection's error.
    //
    // The check mode is remembered for the process per database (driver, connection, schema and table prefix) and
    // database version (the kind-1 row of SYS_SYSINFO): the next check of the same database at the same version
    // registers the columns found before without asking the database, and repairs the GUIDs all the same. A check
    // that widened a column, created a table or ran inside a transaction is not remembered; a new version, a
    // creation of the system tables and a structure update (STRUCTURE_DoUpdate) check again.
    void STRUCTURE_CheckSystemTables(bool ACreate);
    // Forgets every remembered check of the system tables (the next check of each database asks the database).
    static void STRUCTURE_ForgetCheckedSystemTables();
    // Creates MES_MESREG from the built-in MESREG with SMPDATE as time stamp and the index "INVID,DAT_TYPE", and
    // registers MESREG with the columns found.
    void STRUCTURE_CreateMeasurementRegister();
    // Gives LOCPRMGR an indexed QUARVOGUID column (38 characters) when its structure has none, registers the
    // structure again, and fills the empty GUIDs of its rows.
    void STRUCTURE_AddProjectGUIDs();
    // Copies every project's QUARVOGUID into ProjectGUID of its objects in LOC_LOCREG when an object has none. Runs
    // in a transaction of its own (inside the caller's when one is open, and then a failure passes on); a failure is
    // written to the command log, rolled back and not raised.
    void STRUCTURE_FillObjectProjectGUIDs();
    // Every row of the table (APhysicalName, without schema) with an empty QUARVOGUID gets a new GUID, written by
    // the id field. False when the registered structure ADescriptor is missing or has no QUARVOGUID column, or when
    // no row was empty.
    bool STRUCTURE_FillMissingGUIDs(const QString& APhysicalName, const QString& ADescriptor,
                                    const QString& AIdFieldName);
    // The estimated seconds that bringing the object type's tables up to the system library's definition takes,
    // over its core tables that exist in both definitions with fields: 2 per object with data sequences when its
    // data-sequence register gains blob storage or becomes a main table (then bit 0 of ARequiredActions is set:
    // the data sequences must be converted afterwards); per new field that is QUARVOGUID, has a default or (with
    // AIncludeFormulas) a formula, the table's rows / 1,000 (none for 10 rows or fewer, and none for a table with
    // blobs or SNDDATA); 1 per system data type. 0 when either definitions lack the object type.
    int STRUCTURE_CheckEffort(const QString& AObjectTypeDesc, bool AIncludeFormulas, quint8& ARequiredActions);
    // Brings the object type's tables, rows and system data types up to the system library's definition, inside
    // the caller's transaction (none of its own): the database version 9; its LOC_ (or ADC_) tables checked when
    // its structure needs an update; the linked object types prepared; missing SYS_LOCTABS links; new tables'
    // SYS_LOCTABTY and SYS_LOCSTRS rows; for each existing table its changed fields altered (a change that cannot
    // be converted while the column holds values raises 8604 7019 ". " 10503 (TAB.FIELD) " " 8645, before anything
    // of that field is changed) and its new fields added to the definitions and to the data, default and history
    // tables, then its SYS_LOCSTRS rows rewritten; new investigation types; missing document GUIDs; the
    // SYS_LOCTYPES row and the system data types. Nothing but the version when either definitions lack the object
    // type. ENISO002 older than 9.0.6 has all its older data types renamed (not beside Q1BORLOG), ENISO002 9.0.6
    // those that version introduced (MEASUREMENTS_FixENISO).
    void STRUCTURE_DoUpdate(const QString& AObjectTypeDesc);
    // Brings the database's copies of the object type's system data types up to the system library: 10483 with
    // the names for data types in another parent-child relation (nothing changed). A parameter that an SDM data
    // type lacks is added to its MES_ + descriptor + TAB01 table, a convertible change altered there; an LDM data
    // type keeps its parameters as rows, so only its definition changes. A changed data type takes the system's
    // parameters (keeping its parameter ids, new ones after the description's highest) and its SYS_MESSTRS,
    // SYS_STFGRP and investigation-type rows are rewritten. A root data type that the database lacks is added
    // (MEASUREMENTS_ROOT_AddDataType with the object type's investigation types of this database), and so are the
    // sub data types its root lacks (MEASUREMENTS_AddSubDataTypes).
    void OBJECTTYPE_UpdateSystemDataTypes(const TQClass_ObjectType& ASystemType);
    // LOCTYPESField_GENVERS becomes the position of GEN_VERS in the registered LOCTYPES structure (-1 without it).
    void OBJECTTYPE_FindVersionField();

    // ---- physical tables of object types (Database_ObjectTypeTables.cpp)
    // OBJECTTYPE_CheckObjectTypeTables with the physical prefix of "LOC_" and the project id.
    void OBJECTTYPE_CheckObjectTypeLOCTables(const QString& AObjectTypeDesc);
    // Checks or creates, in one command set, the tables of every core structure of the object type not yet marked
    // StructurePhysicalChecked: APrefix + descriptor (with PRJ_ID in front when AWithProjectID; the QUARVOCL fields
    // for a class-data structure), its DEF table (HasDEFTable) and its HIS table (HasHistory); the physical "LOC_" /
    // "DEF_" / "HIS_" names differ in their first "LOC_". Afterwards each structure is marked and its field lists
    // carry the physical data types. A DEF table that is missing or does not match leaves the structure without
    // default fields and asks (2210: 10419 and 10455) whether to create it anew. A LOC or HIS table that cannot be
    // created or does not match raises; then no structure is marked. PRJ_ID leaves the structures on every path.
    void OBJECTTYPE_CheckObjectTypeTables(const QString& AObjectTypeDesc, const QString& APrefix,
                                          bool AWithProjectID);
    // OBJECTTYPE_CheckObjectTypeTables with the physical prefix of "ADC_" and without the project id: the
    // description tables of a document-description object type.
    void OBJECTTYPE_CheckObjectTypeADCTables(const QString& AObjectTypeDesc);
    // OBJECT_PrepareLinkedObjectTypes of the table lists below, for a load of the table kinds: the kinds do not
    // narrow the registration, every core table is registered.
    void OBJECT_PrepareLinkedObjectTypes(const QString& AObjectTypeDesc,
                                         const TQClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
                                         const QString& AProjectID, TObjectTypeRegisterOptions AOptions,
                                         const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs);

    // ---- project manager and project list (Database_ProjectManager.cpp)
    // Fills AProjectList from the project-manager table: unless IgnoreDBProp, only when the user's ShowProjectList
    // is on (else the list stays as it was); ordered by the user's ProjectListOrder; with the user's ProjectListWhere
    // unless IgnoreConfigWhere; hidden projects (option bit 5, by the row or the user's rights) are recorded in the
    // rights and left out; each project gets the further ids under which its objects are stored.
    // With AIDsReadAtOpen the further ids are those that the open of the database read with its project list
    // (they are handed out once, to the first reading that asks for them after the open: the tree node that
    // opened the database and lists its projects); without, or when they are gone, they are read anew.
    void PRJMAN_ReadProjectList(TQClass_ProjectList& AProjectList, bool IgnoreDBProp, bool IgnoreConfigWhere,
                                bool AIDsReadAtOpen = false);
    // The further project ids: every project id of LOC_LOCREG stored with a listed project's GUID joins its PrjIDs.
    void PRJMAN_ReadProjectIDs(TQClass_ProjectList& AProjectList);
    // Reads the whole project list (IgnoreDBProp, IgnoreConfigWhere) and shows it in the list view, the project id
    // as description column. The view's items point into that list, which the database keeps until the next fill.
    void PRJMAN_FillProjectListView(TQE_CustomListViewHandler* ListViewHandler);
    // The table the project list is read from: the connection's ProjectListDataSource ("NULL" in any case: none;
    // only a plain, optionally schema-qualified name), else LOCPRMGR; empty when the database has none. A configured
    // table that is missing gives texts 1882, 1879 and 2829 as one error, shown through the bridge or raised.
    QString PRJMAN_GetProjectListDataSource();
    // LOCPRMGR exists with the right columns and its structure PRJMGR is registered; a table that cannot be created
    // raises text 1984 (EC_DataStructureError).
    void PRJMAN_Prepare();
    // The registered structure PRJMGR, else LOCPRMGR checked against it (further columns recorded): true; false
    // when the check fails.
    bool PRJMAN_CheckTable();
    // Adds the seven fields of the extended project manager to the structure and the table, unless it has them.
    void PRJMAN_ExtendKovraEFields(TQClass_TableStructure& AStructure);
    // The parameters of a new project from what the user entered; false with the message in ErrorMsg for an
    // invalid id (2005), a blank name (2007; 5296 with the extended project manager) or a blank author (2008).
    bool PRJMAN_PrepareProjectParams(TQClass_ProjectParams& ProjectParams, const QString& AID, const QString& AName,
                                     const QString& AAutor, const QString& AAlias, const QString& AReport,
                                     const QString& ATitle, const QString& AClient, const QString& AGeoPos,
                                     const QString& AKXBBClient, const QString& AKXBBContractor,
                                     const QString& AKXBBLTP, QString& ErrorMsg);
    // Inserts, updates or deletes the project's row of LOCPRMGR; nothing without the structure PRJMGR. A failed
    // insert raises text 2685 (EC_QDO_Error).
    void PRJMAN_HandleProjectParams(TExeCmdAction ACmdAction, const TQClass_ProjectParams& AProjectParams);
    // A new project id from the clock: the whole seconds since 1 January 2005 0:00 local in base 35, least
    // significant digit first, six characters; "030164" when the clock lies before that day.
    QString PRJMAN_GeneratePrjID() const;
    // The statement of an edit buffer over the project-manager table (LOCPRMGR in the connection's schema): every
    // column of the row whose QUARVOGUID is the bound GUID; for an empty GUID no row, only the table's columns.
    TQDO_SQLClause PRJMAN_EditBufferStatement(const QString& AProjectGUID) const;
    // LOCPRMGR has a row with the id.
    bool PRJMAN_PrjIdExists(const QString& PrjID);
    // Raises text 1986 with the added line 1987 (EC_QDO_Error) when the id exists; a failed check gets the same line.
    void PRJMAN_PrjIdExist(const QString& PrjID);
    // The dictionary registration has Q1GEOZON and the configuration's GeotechnicalProjectDialog is set; then the
    // stream dictionary KXBBDICO is loaded (a dictionary that cannot be loaded is passed over). Never raises.
    bool HasKOVRAEProjectManager() const;
    // The user's settings of the project list (below "Database", the database name): ProjectListOrder and
    // ProjectListVisual (0, 1, 2, 5 or 6; else 1), ProjectListWhere and VisualDefinition (empty on a read error).
    int PRJMAN_GetOrder() const;
    int PRJMAN_GetCaption() const;
    QString PRJMAN_GetWhere() const;
    QString PRJMAN_GetVisDef() const;
    // The caption of the project's node: the VisualDefinition template with its placeholders replaced, else the
    // value that ProjectListVisual chooses.
    QString PRJMAN_GetQOMNodeText(const TQClass_ProjectParams& ProjectParams) const;
    TQClass_ProjectList* ProjectList() const;
    TQuarvoProjectManager* ProjectManager() const { return FProjectManager.get(); }
    // The clock of PRJMAN_GeneratePrjID and of new projects' creation dates; Now unless a test sets another.
    std::function<TDateTime()> Clock;

    // ---- projects (Database_Projects.cpp)
    TQClass_DatabaseProjectsCache* DatabaseProjectsCache() const;
    // A new opened project in the cache (its database name set; nothing read), optionally with the id.
    TQClass_DatabaseProject* PROJECT_Add();
    TQClass_DatabaseProject* PROJECT_Add(const QString& ProjectID);
    // Loads what an opened project holds: its default and stored queries, the object registry of the project,
    // and, where the connection asks for it, the workflow information (its errors ignored). A failure adds text
    // 1996 (another user holds the tables: the program's error 1881) or 1995 with the project id and name.
    void PROJECT_Open(TQClass_DatabaseProject& Project);
    // Frees the opened project (by id: the one FindProject finds; nothing when there is none).
    void PROJECT_Close(const QString& ProjectID);
    void PROJECT_Close(TQClass_DatabaseProject& DatabaseProject);
    void PROJECT_CloseAll();
    // The opened project of the parameters' id, opened (from a copy of the parameters) when needed; the caller's
    // parameters then receive the further values the open read when they had none. A failed open frees the new
    // project again.
    TQClass_DatabaseProject* PROJECT_Needed(TQClass_ProjectParams& AProjectParams);
    // The same with a copy of the project list's parameters of the id (only the id when it is not listed).
    TQClass_DatabaseProject* PROJECT_Needed(const QString& ProjectID);
    // Registers a new project: a generated id when it has none, the id checked and the row inserted as one unit
    // (two users creating one id get one row and one refusal), the project list and the project manager updated.
    // Errors get text 1990 with the project id and name. The project is not opened.
    void PROJECT_Create(TQClass_ProjectParams& ProjectParams);
    // The further values of the project from the workflow database (its procedure run with the alias); 4138 when
    // it does not know the alias, every error with 4137.
    void PROJECT_GetMERAX_WFM_Info(TQClass_ProjectParams& ProjectParams);
    // PrjGUID of the project list's parameters; empty when not listed.
    QString PROJECT_ProjectGUID(const QString& APrjID) const;
    // LOCID, LOCTYPE, LONGNAME, PRJ_ID of every object of the project (all its ids: the objects share the GUID),
    // ordered by LOCID.
    void PROJECT_GetLocationList(const QString& APrjID, TQClass_Table& ALocationList);
    // The measuring points an object can be linked to, as rows "text" + tab + "[" + key + "]": kind 1 the objects
    // (long name), kind 2 the samples and kind 3 the filters (short name of the object, " - ", the point's name).
    // The object AExcludeObjectID is left out unless it is -1; a type (not empty, not "???") keeps the keys whose
    // type part (characters 11 to 13) equals it, bound and escaped. Another kind gives no rows.
    void LINK_ReadLinkObjects(int AKind, int AExcludeObjectID, const QString& AInvType, TStringList& ARows);
    // Adds the object to a group's result: false when the result holds it already; otherwise the project is opened
    // when needed, its parameters join the result's projects and the object (with its name) the result objects.
    bool QUERY_CheckAddGroupLocationObject(TQClass_QQQuery& AQQQuery, const QString& AProjectID, int AObjectID,
                                           const QString& AName);
    // The rights of a project: the database's state first, then the options of a listed project.
    bool PROJECT_IsReadOnly(const QString& AProjectID) const;
    bool PROJECT_CanExportObjects(const QString& AProjectID) const;
    bool PROJECT_CanAddObjects(const QString& AProjectID) const;
    bool PROJECT_CanImportObjects(const QString& AProjectID) const;
    bool PROJECT_CanDeleteObjects(const QString& AProjectID) const;
    bool PROJECT_CanEditMesData(const QString& AProjectID) const;
    bool PROJECT_CanEditDocuments(const QString& AProjectID) const;
    bool PROJECT_CanEditQueries(const QString& AProjectID) const;

    // ---- stored data sequences (Database_DataSequences.cpp)
    // The series text of one data sequence (the registry table LOC_ + RegTableDesc): the first entry of the ZIP
    // archive in SNDDATA, decoded in the system's ANSI code page; "" for an empty blob. An archive without entries
    // raises 2916.
    QString OBJECT_ReadDataSequenceBlob(const QString& PrjID, int QuarvoObjectID, int DataSequenceID,
                                        const QString& RegTableDesc);
    // Appends a triple (project name, or id with unique location ids or a configured project list source; the
    // object's long name; the sequence name, or "SNDNAME" + SNDID) per data sequence that a registry table holds
    // more than once; true when there is none.
    bool OBJECT_CheckDataSequenceRegistrations(TStringList& AList);
    // Merges every group of rows of one data sequence into one row: the largest SNDDATA (the first of equal
    // sizes), the first non-empty value of every other column but blobs and memos, RECID := SNDID, an empty
    // SNDNAME becomes "SNDNAME" + SNDID. Each group is replaced in one transaction. A database file (SQLite) is
    // copied first, beside the file (OBJECT_DataSequenceCopyName).
    void OBJECT_RepairDataSequences();
    // The copy a repair makes of a database file: name without extension, "_", text 2362, extension.
    QString OBJECT_DataSequenceCopyName() const;

    // ---- document storage (Database_Documents.cpp)
    //
    // ADC_ADCDATA holds one row per document (its content in the blob ADC_DATA, packed when bit 0 of ADC_OPT is
    // set), ADC_ADCLINK attaches it to the database ("DBDEF"/"DATABASE"), a project (id/"PROJECT") or an object
    // (its inventory id), ADC_ADCSTRUC holds the folder tree of each document set and ADC_ADCALIAS the aliases of
    // linked files; a document-description object type keeps its rows in ADC_ + its kind-33 table. Every value is
    // bound. Writes that belong together (row, content, link and description) run as one unit: in a transaction of
    // their own, or under a savepoint of the caller's, and a failure leaves none of them.
    //
    // Checks (tddl_Check) or checks and creates (tddl_CheckOrCreate; an empty database gets its system tables
    // first) the four tables in one set, registers their structures and sets HasDocumentTables. Nothing once it is
    // set. A failing table raises.
    void DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction AAction);
    // On opening a database that is not empty: the tables checked; any error leaves the archive unavailable until
    // the next opening and is not raised.
    void DOCUMENTS_CheckTablesOnOpen(bool AIsEmptyDatabase);
    // Every document row without QUARVOGUID gets a new GUID (nothing without the registered column).
    void DOCUMENTS_FillMissingGUIDs();
    // Adds the document under a new id, never one given before (SYSINFO_TakeDocumentID: a deleted document's id
    // stays taken): the free id is read and the row, the content (AStoreDataInDB: ADC_DATA
    // with ADC_SIZE bytes as stored), the link and the description row are written as one unit, so two users never
    // take one id and a failure leaves no row in any of the tables. Errors pass on.
    void DOCUMENTS_AddDocument(TQClass_DocumentItem& AItem, bool AStoreDataInDB);
    // What adding a document of that description type may create, made before any unit of the caller: the
    // description table and SYS_SYSINFO (SYSINFO_InitializeOutsideTransaction). DOCUMENTS_AddDocument runs it.
    void DOCUMENTS_PrepareAdd(const QString& ADescriptionType);
    // Adds the document (its content in the database) and files it in the folder AFolderName of the set's tree
    // (found anywhere in the tree without regard to case; added below the root when missing, the root when that
    // fails), then writes the tree back: both as one unit, so that a failure of either leaves neither the document
    // nor the changed tree. The set's tree is read first, inside the unit (QDO_FreeIDTransaction: read again when
    // the unit begins afresh after a free-id conflict). Errors pass on.
    void DOCUMENTS_AddDocumentToFolder(TQClass_DocumentItem& AItem, TQClass_DocumentsOfObject& ADocumentsOfObject,
                                       const QString& AFolderName);
    // A JPEG photograph appended to the set's items ("JPG", "AD_FOTO", now, the set's ids), added with its content
    // in the database, placed in AParentFolder and the set's tree written. A failure removes the item again and
    // passes on.
    TQClass_DocumentItem* DOCUMENTS_AddPhoto(TQClass_DocumentsOfObject& ADocumentsOfObject,
                                             TQClass_DocumentStructureNode& AParentFolder, const QString& APhotoName,
                                             const QByteArray& APhotoData);
    // Replaces the stored content by ANewData (packed first when the item is packed) dated ANewDate. Content above
    // DOCUMENTS_MaxDocumentSize is not stored, and a failed write is rolled back (the item keeps its old content,
    // size and date): then the user is asked (2887 or 2889, and 2888; caption 1732; Yes, No, Cancel) whether to
    // save the new data as a file (UIOnGetSaveFileName). True when stored, saved as a file, or declined with No;
    // false after Cancel or a cancelled file dialog.
    bool DOCUMENTS_UpdateDocumentData(TQClass_DocumentItem& AItem, const QByteArray& ANewData, TDateTime ANewDate);
    // The ADC_ADCDATA row (never the content) inserted, updated or deleted by ADC_ID; nothing while ADCDATA is not
    // registered. Stored outside the database the row keeps ADC_FILE and size 0. An empty GUID gets a new one.
    void DOCUMENTS_HandleDocumentData(TExeCmdAction AAction, TQClass_DocumentItem& AItem, bool AStoreDataInDB);
    // Writes the item's content into ADC_DATA and reads it back: a size other than ADC_SIZE raises 2872. Every
    // error gets 2873 (name, id), category EC_QDO_Error; the item keeps the content it had.
    void DOCUMENTS_WriteDocumentData(TQClass_DocumentItem& AItem);
    // Loads ADC_DATA into the item, unpacked with AUnzip when it is stored packed; empty content raises 2886.
    // Errors get 2859 (name, id), category EC_QDO_Error, and leave the item without content.
    void DOCUMENTS_ReadDocumentData(TQClass_DocumentItem& AItem, bool AUnzip);
    // The ADC_ADCLINK row(s) of the document by ADC_ID; insert and update record the inventory id in the
    // documents cache. Nothing while ADCLINK is not registered.
    void DOCUMENTS_HandleLink(TExeCmdAction AAction, TQClass_DocumentItem& AItem);
    // The row of the description table (ADC_ + the kind-33 table of ADC_DESC) by ADC_ID, with the depth range in
    // fields 2 and 3; nothing when the database's definitions lack that table.
    void DOCUMENTS_HandleDescription(TExeCmdAction AAction, TQClass_DocumentItem& AItem);
    // ADC_DESCRecord becomes a copy of the description row, or a record holding only ADC_ID without one.
    void DOCUMENTS_LoadDocumentDescription(TQClass_DocumentItem& AItem);
    // The folder tree of the set (PRJ_ID, INVID): tecmd_insert (and tecmd_update of a tree marked NewDocTree) the
    // row and its tree as one unit, tecmd_update the tree, tecmd_delete the row; tecmd_select reads it into the
    // set (a missing or unreadable tree leaves the empty tree, marked new; errors are ignored). Nothing while
    // ADCSTRUC is not registered.
    void DOCUMENTS_HandleStructure(TExeCmdAction AAction, TQClass_DocumentsOfObject& ADocumentsOfObject);
    // Description, links and row of the document, as one unit.
    void DOCUMENTS_DeleteDocument(TQClass_DocumentItem& AItem);
    // Every listed document (none skipped) as one unit: all of them are deleted, or none.
    void DOCUMENTS_DeleteDocuments(const QList<TQClass_DocumentItem*>& AItems);
    // Every document linked to the project (AObjectID -1: the project and all its objects) or to the object's
    // inventory ids, their folder trees, and their entries of the documents cache.
    void DOCUMENTS_DeleteDocumentsOfObject(const QString& AProjectID, int AObjectID);
    // Moves the listed documents that the source set holds to the destination set (links and items), in one set.
    void DOCUMENTS_ChangeDocumentsLinks(const QList<int>& AIDs, TQClass_DocumentsOfObject& ASource,
                                        TQClass_DocumentsOfObject& ADestination);
    // What the archive allows for a document type: its configured document type, else every storage with a limit
    // of 4096 kilobytes (SHP never in the database; ECW, IMG, DNG and CSV favoured as links).
    void DOCUMENTS_GetTypeInfo(const QString& AType, TADCAddObjectInfo& AInfo) const;
    // The limit of the type in kilobytes; 0: no limit.
    int DOCUMENTS_MaxDocumentSize(const QString& AType) const;
    // The archive is enabled in the connection's document settings.
    bool DOCUMENTS_CanUse() const;
    TQClass_DatabaseSettingsDocuments* DOCUMENTS_GetObjectTypeDefs() const;
    // Enabled, the node (value below 8) among the settings' levels, and a document-description object type in
    // the database.
    bool DOCUMENTS_AllowOnNode(TADCObjectNode ANode) const;
    // DOCUMENTS_AllowOnNode and details shown in the object manager.
    bool DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode ANode) const;
    // Enabled, a document-description object type in the database and details shown in the object manager.
    bool DOCUMENTS_CheckDocumentRefresh() const;
    // The settings' default folder tree of the level; none for other levels.
    const TStringList* DOCUMENTS_GetDefaultTree(TADC_TreeEntryType ALevel) const;

    // ---- document reading, lists and lookup (Database_DocumentReading.cpp)
    //
    // Reads never change the archive. Each returns nothing (none, 0, an empty list) while the structure it reads
    // (ADCDATA, ADCLINK, ADCALIAS) is not registered. Every value reaches SQL bound.

    // The item from a row of ADC_ID, ADC_TYPE, ADC_DESC, ADC_OPT, ADC_NAME, ADC_FILE, ADC_DATE, ADC_TIME (the two
    // joined into ADC_DATETIME), ADC_SIZE and, at AGUIDIndex unless -1, the GUID; the link ids as given.
    void DOCUMENTS_DocumentItemFromRecord(TQClass_DocumentItem& AItem, const TQClass_Record& ARecord,
                                          const QString& APrjID, const QString& AINVID, int AGUIDIndex) const;
    // The rows of the ids (all rows for an empty list), without content, in the column order above; the GUID
    // column follows when the table has one. Returns the row count.
    int DOCUMENTS_ReadDocumentRows(const QList<int>& AIDs, TQClass_Table& ATable);
    // A new item of the document (no link ids); 2132 when no row with a type exists.
    std::unique_ptr<TQClass_DocumentItem> DOCUMENTS_ReadDocumentItem(int AID);
    // An item appended for every row of the ids whose ADC_TYPE is not empty.
    void DOCUMENTS_ReadDocumentItems(const QList<int>& AIDs, TQClass_DocumentItems& AItems);
    // The items of the set's owner (its PRJID and INVID) appended, each with the set's ids.
    void DOCUMENTS_ReadItemsOfObject(TQClass_DocumentsOfObject& ADocumentsOfObject);
    // The set's folder tree, then its items.
    void DOCUMENTS_ReadDocumentsOfObject(TQClass_DocumentsOfObject& ADocumentsOfObject);
    // The set's tree completed with the database's aliases and the default tree of the set's level
    // (TQClass_DocumentsOfObject::CheckDocumentStructure).
    void DOCUMENTS_InitializeDocumentStructure(TQClass_DocumentsOfObject& ADocumentsOfObject);
    // DOCUMENTS_ReadDocumentRows of the ids of the links, in link order.
    int DOCUMENTS_ReadLinkedDocumentRows(TQClass_Table& ATable, const TQClass_DocumentLinks& ALinks);
    // The ADC_ID values of ADC_ADCLINK under the condition; the number read.
    int DOCUMENTS_ReadLinkedIDs(const TQDO_SQLClause& ACondition, TStringList& AValues);
    // The links of the database (empty project id), of the project (object id -1) or of every inventory id of the
    // object, appended; the number of links.
    int DOCUMENTS_ReadDocumentLinks(const QString& AProjectID, int AObjectID, TQClass_DocumentLinks& ALinks);
    // The distinct link values below a level: the project ids (database), the inventory ids of the project's
    // objects and measuring points (project), the measuring points of the object (location); nothing otherwise.
    void DOCUMENTS_ReadLinkLevelValues(TADC_TreeEntryType AParentLevel, const QString& AProjectID, int AObjectID,
                                       TStringList& AValues);
    // The links of the child nodes of a document-tree level that hold documents (below them); ALinks emptied first.
    void DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType AParentLevel, const QString& AProjectID, int AObjectID,
                                         bool AParentReadOnly, TQClass_DocumentLinks& ALinks);
    // The links of every child node of a level, whether it holds documents or not; ALinks emptied first.
    void DOCUMENTS_GetAllDocumentsList(TADC_TreeEntryType AParentLevel, const QString& AProjectID, int AObjectID,
                                       bool AParentReadOnly, TQClass_DocumentLinks& ALinks);
    // The distinct stored file names of documents kept as files (resolved through the aliases unless AShortPath).
    void DOCUMENTS_GetLinkedDocumentFileNames(TStringList& AFileList, bool AShortPath);
    // Splits the files into those not yet in the set (AResult; all of them without a set) and the ids of the
    // documents that already hold one (AAlreadyIn); names compared without regard to case.
    void DOCUMENTS_CheckAlreadyInserted(const TQClass_DocumentsOfObject* ADocumentsOfObject,
                                        const TStringList& AFiles, TStringList& AResult,
                                        TStringList& AAlreadyIn) const;
    // The id of the set's first document stored as that file (without regard to case); -1 when there is none.
    int DOCUMENTS_CheckAlreadyInsertedFile(const TQClass_DocumentsOfObject& ADocumentsOfObject,
                                           const QString& AFileName) const;
    // The id of the one map (QGM) of that name; 1370 when there is none, 10143 with the count when there are more.
    int DOCUMENTS_GetADCIDByMapName(const QString& AMapName);
    // Every map (QGM) of the database with its archive link, ordered by name, into ATable (structure from the
    // result): columns ADC_ID, ADC_NAME, PRJ_ID, INVID. Empty while the document tables are not registered.
    int DOCUMENTS_ReadMapList(TQClass_Table& ATable);
    // A map (QGM) of exactly that name exists (the database compares); the name is bound.
    bool DOCUMENTS_MapNameExists(const QString& AMapName);
    // DocumentAliasNames from ADC_ADCALIAS ("$" + name + "$"), and "$%DBROOT$" for a file database.
    void DOCUMENTS_GetAliasNames();
    // ADC_ADCALIAS ordered by ALIAS_ID; the row count.
    int DOCUMENTS_ReadAliasNames(TQClass_Table& ATable);
    // The file name with a leading alias folder (compared with regard to case, ending at a path delimiter or at
    // the end) replaced by its alias; the first alias in list order that matches. Unchanged otherwise.
    QString DOCUMENTS_GetAliasFileName(const QString& AFileName) const;
    // The stored file name with every alias replaced by its folder.
    QString DOCUMENTS_GetDocumentFileName(const QString& AStoredFileName) const;

    // ---- document display and export (Database_DocumentDisplay.cpp)
    //
    // A document only shown or written out is never changed in the database. Files made from content stored in
    // the database lie in a private folder of the process (owner-only, removed when the program ends).

    // The file that holds the document: the stored address or link target for an address, link or placeholder; the
    // resolved linked file (1632 when it is missing); else the content written to a new file of the private folder,
    // named "<temporary name> (Quarvo-System Document).<ADC_TYPE>", which joins the temporary files with
    // ARememberTempFile. ADC_TYPE is used as extension only when it is 1 to 8 letters or digits. Every error
    // carries 2885; a failed write leaves no file.
    QString DOCUMENTS_ADCPrepareOLE(TQClass_DocumentItem& AItem, bool ARememberTempFile);
    // The item's display object (ADC_PRDATA), unless it has one: a picture container for a picture; a graphic
    // document (class 135) for QLO and QGF and, with AdcPo_GraphicDisplay, a map (class 684) for QGM, each created
    // by its class number; otherwise an information record (2920 placeholder, 2198 document link, else 2861 with
    // the type and "Show document", or "Edit graphic" for QLL; metafiles cannot be drawn here) and the type's icon.
    // A failure becomes the information record (its lines newest first, 2859 with name and id added) and is raised
    // only with AdcPo_RaiseException. The stored document is never changed.
    void DOCUMENTS_ADCPrepare(TQClass_DocumentItem& AItem, TADC_PrepareOptions AOptions);
    // DOCUMENTS_ADCPrepare of every item in turn.
    void DOCUMENTS_PrepareDocumentItemsData(TQClass_DocumentItems& AItems, TADC_PrepareOptions AOptions);
    // Hands the document's file to the display handler of the user-interface bridge; nothing without an item or a
    // handler. A file made for content from the database stays (as a temporary file) only when the handler
    // reports success. An address reaches the handler only with the scheme http, https or mailto; any other gets
    // the information record and raises 2861.
    void DOCUMENTS_DisplayDocument(TQClass_DocumentItem* AItem);
    // Finds the document by id (a name that is an integer) or by name (in the object's set, the project's, then the
    // database's) and displays it; with APortalParameters it returns the portal text in place of displaying.
    // 1370 when it is not found.
    QString DOCUMENTS_ShowDocument(const QString& AINVID, const QString& ADocumentName, bool APortalParameters);
    // Writes the document to the file: content from the database with the file's time set to ADC_DATETIME, a
    // linked file copied (1632 when it is missing); nothing for addresses and placeholders. A failed write leaves
    // no file.
    void DOCUMENTS_SaveAs(TQClass_DocumentItem& AItem, const QString& AFileName);
    // A new document of the database level ("DBDEF"/"DATABASE") that links to the address (AIsWebLink, type URL)
    // or to the file (stored with aliases), described by the description type, added without content and placed in
    // the folder "Linked Documents" of the set's tree, which is written back. 8522 when the description type is not
    // installed; on any failure no item is returned.
    std::unique_ptr<TQClass_DocumentItem> DOCUMENTS_InsertLink(TQClass_DocumentsOfObject& ADocumentsOfObject,
                                                               const QString& AInputName,
                                                               const QString& ADescriptionType, bool AIsWebLink);
    // ADC_PicLogInfo of every item from its description row (DEPTHTOP or DEPTHFROM, DEPTHBOT or DEPTHTO, ANGLE and
    // the PIX columns), the depths converted into the unit system when one is given. Items without such a table or
    // column, or whose top equals their bottom, are removed from the collection.
    void DOCUMENTS_LoadBoreholeImageDescriptions(TQClass_DocumentItems& AItems, const QString& AUnitSystem);
    // The display options of a stored map (column VYRADISOPT of its description row); empty without one.
    QString DOCUMENTS_GetVYRADocInfo(TQClass_DocumentItem& AItem);
    // Writes the display options into the map's description row; nothing without the column.
    void DOCUMENTS_SetVYRADocInfo(TQClass_DocumentItem& AItem, const QString& ADisplayOptions);

    // ---- copying documents into another database or project (Database_DocumentCopy.cpp)
    //
    // The copy runs inside the caller's transaction and opens none of its own: an error ends it and the caller's
    // rollback decides what stays.

    // Copy options: merge into the destination's existing document sets; with it, replace destination documents
    // older than the source, and add missing documents into the destination's existing folder trees.
    static constexpr int DocumentCopy_Merge = 8;
    static constexpr int DocumentCopy_ReplaceOlder = 16;
    static constexpr int DocumentCopy_AddMissing = 32;
    // Copies the documents of the database level (empty project ids), of a project (object ids -1) or of one object
    // from this database into ADestination (which may be this database): contents, description rows, folder trees
    // and aliases, under new ids; graphics, maps and trees refer to the new ids afterwards. Within one database the
    // copies get new GUIDs, into another they keep theirs. A description object type the destination lacks is
    // registered there from this database's definitions. The change information with the map "old id=new id".
    std::unique_ptr<TQClass_DocumentLinksChangeInfo> DOCUMENTS_CopyADCs(TQClass_Database& ADestination,
                                                                        const QString& ASrcProjectID,
                                                                        const QString& ADstProjectID,
                                                                        int ASrcObjectID, int ADstObjectID,
                                                                        int AOptions);
    // The database-level documents copied without options, when this database has some and the destination's
    // archive is enabled.
    void DOCUMENTS_CopyDataBaseADCs(TQClass_Database& ADestination);
    // The links of the selection (DOCUMENTS_ReadDocumentLinks), their ADC_ADCDATA rows, one set per distinct project
    // and inventory id with its folder tree read and, with AWithItems, its items.
    void DOCUMENTS_ReadDocumentSets(const QString& AProjectID, int AObjectID, TQClass_DocumentLinks& ALinks,
                                    TQClass_Table& ATable, TQClass_DocumentsOfObjects& ASets, bool AWithItems);
    // Takes over the aliases this database lacks (never "$%DBROOT$") into its list and ADC_ADCALIAS, each under the
    // next free ALIAS_ID. Nothing while ADCALIAS is not registered.
    void DOCUMENTS_CopyAliasNames(const TADCAliasNames& ASourceAliasNames);

    // ---- layer-query tables and further services (Database_LayerQueries.cpp)
    // On opening: the three layer-query tables checked (a database that is not empty); errors ignored.
    void LAYERQUERIES_CheckTables(bool ADatabaseIsEmpty);
    // Checks or creates QLQ_EXECUTE, QLQ_RESDESC and QLQ_LAYER in one set, registers their structures and sets
    // HasLayerQueryTables; errors pass on.
    void LAYERQUERIES_PrepareTables(TDDLAction AAction);
    // Every row of QLQ_EXECUTE into the table (with its structure); nothing while QLQEXEC is not registered.
    void LAYERQUERIES_GetExecutedQueries(TQClass_Table& ADestination);
    // The rows of the query in the three tables, in one command set.
    void LAYERQUERIES_DeleteExecutedQuery(int AQueryID);
    // The layer results of the object appended behind the result table's fields (QLQ_ID, OP_NAME, RES_VALUE), only
    // when the query returns as many rows as the table has records. The object id must be an integer (else
    // EConvertError, nothing runs); the project id is bound.
    void TABLES_QLQLayers(TQClass_Table* AResultTable, const QString& AObjectID, const QString& AProjectID);
    // The customer's elevation query (special function ROTEXGetHoehe) at the position, rounded to 2 decimals;
    // -2001 without a row; a code below -2000 comes with its message in AErrorMessage. The coordinates must be
    // numbers (point or comma; else EConvertError before any SQL runs). An empty setting raises 5607.
    double ROTEX_GetHoehe(const QString& AX, const QString& AY, QString& AErrorMessage);
    // The customer's district query (ROTEXGetGemarkung): the first value; 9137 without a row, 5607 without setting.
    QString ROTEX_GetGemarkung(const QString& AX, const QString& AY);
    // An object whose options below 16 have bit 2 set.
    bool HasImperialObjects();
    // Deletes the object's rows of the data-sequence table LOC_ + descriptor (a plain name; the ids bound).
    void DATASEQ_DeleteSndData(const QString& ADescriptor, const QString& AProjectID, int AObjectID);
    // QOMVisible, and with the database's user restrictions on only for an allowed user.
    bool GetQOMVisible() const;
    // Whether the object manager shows the database: GetQOMVisible.
    bool GetZIVVisible() const { return GetQOMVisible(); }
    // The inventory ids of the filter wells of objects of type ENISO002.
    void GetENISO0002FilData(TStringList& AList);

    // ---- object checks (Database_ObjectChecks.cpp)
    // Another object (not INVID) on exactly these coordinates: true with its long name.
    bool OBJECT_HasDuplicateCoordinates(const QString& INVID, double XCoord, double YCoord, QString& ALongName);
    // The next archive number of the map sheet and archive extension among the other objects of the object type's
    // general-data table: the highest + 1, 1 without one. A maximum that is no number raises EConvertError.
    // The distinct object types (LOCTYPE) of the object register, ordered.
    int OBJECT_ReadRegisterObjectTypes(TStringList& ATypes);
    // INVID, SHORTNAME, LONGNAME, LOCTYPE, XCOORD, YCOORD, EPSG and ProjectGUID of the register rows of the object
    // type (bound) into ATable, its structure from the result; the row count.
    int OBJECT_ReadRegisterPositions(const QString& AObjectType, TQClass_Table& ATable);
    // The same rows one by one as they are read, without a table (TObjectRegisterPosition): of the register rows of
    // the object type, or of the object (project id and number).
    using TRegisterPositionVisit = std::function<void(const TObjectRegisterPosition& APosition)>;
    void OBJECT_VisitRegisterPositions(const QString& AObjectType, const TRegisterPositionVisit& AVisit);
    void OBJECT_VisitRegisterPosition(const QString& AProjectID, int AObjectID, const TRegisterPositionVisit& AVisit);
    // The same rows of the register whose EPSG code is AEPSG and whose XCOORD and YCOORD lie in the box (borders
    // included), ordered by object type and inventory id: the register's index on (EPSG, XCOORD, YCOORD) finds them
    // without reading the other rows (a database made before that index reads them all, with the same answer).
    struct TRegisterBox {
        double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    };
    void OBJECT_VisitRegisterPositionsInBox(int AEPSG, const TRegisterBox& ABox,
                                            const TRegisterPositionVisit& AVisit);
    // Whether a register row has an EPSG code other than AEPSG (NULL is none; rows of every type, with or without
    // coordinates).
    bool OBJECT_RegisterHasOtherEPSG(int AEPSG);
    // What learns of objects whose register row changed: the project id and number of the object.
    using TRegisterChangeListener = std::function<void(const QString& AProjectID, int AObjectID)>;
    // The listener hears of every object whose register row this database wrote or deleted (a new or added object,
    // a save of a changed row, a deletion): when the row is written, and again when the unit that wrote it is rolled
    // back, so that it reads the row anew each time. The database keeps a weak reference: a listener ends with its
    // owner's last reference, and outlives the database harmlessly.
    void OBJECT_AddRegisterListener(const std::shared_ptr<TRegisterChangeListener>& AListener);
    // Told by the writers of the register.
    void OBJECT_RegisterChanged(const QString& AProjectID, int AObjectID);
    int OBJECT_GetNextARNUM(const QString& AObjectDescriptor, const QString& INVID, const QString& TK25,
                            const QString& ARFACHExt);
    // Takes the next archive number (OBJECT_GetNextARNUM) and runs AWrite with it as one unit of the free-id writer
    // on the general-data table, so two users never give one map sheet the same number. Returns the number.
    int OBJECT_WriteWithNextARNUM(const QString& AObjectDescriptor, const QString& INVID, const QString& TK25,
                                  const QString& ARFACHExt, const std::function<void(int AARNUM)>& AWrite);
    // Another object of the map sheet and extension has the archive number / the entry and running number.
    bool OBJECT_HasARNUM(const QString& AObjectDescriptor, const QString& INVID, const QString& TK25,
                         const QString& ARFACHExt, int ARNUM);
    bool OBJECT_HasENWNR(const QString& AObjectDescriptor, const QString& INVID, const QString& ENWNR, int LFDENWNR);
    // Adds every object GUID of the main general-data tables that the dictionary lacks (with 0).
    void OBJECT_GetHeadTabGUIDs(QHash<QString, quint8>& AGUIDList);
    // The GUIDs of the source database that this one holds too: the project rows (this database's all, the
    // source's of APRJID when given) and the objects of every main general-data table both databases have (this
    // database's all, the source's within APRJID when given). Collisions go into ADiffs; true when there is none.
    bool OBJECT_QuarvoGUIDSOK(TQClass_Database& ASourceDB, TQClass_CopyGUIDsDiffs& ADiffs, const QString& APRJID);
    // Makes the object type and every object type linked to it (in the system's definitions, depth first) known to
    // the database with their tables, each from ASourceObjectTypeDefinitions when they have it, else from the
    // system's definitions. A document-description type is registered without options and its document tables
    // checked; any other goes through OBJECT_RegisterLinkedObjectType with the options and table lists.
    void OBJECT_PrepareLinkedObjectTypes(const QString& AObjectTypeDesc,
                                         const TQClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
                                         const QString& AProjectID, TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
                                         const TStringList* LoadTabs, const TStringList* SkipTabs);
    // Registers the object type (OBJECTTYPE_Register); when that was new and a project id is given, the opened
    // project gets the object type's default queries. Then its LOC_ tables are checked or created, and when the
    // measurement description takes up one of the object type's investigation types (from the system's
    // definitions), SYS_INVTYPES and SYS_INVTABS are written again.
    void OBJECT_RegisterLinkedObjectType(const QString& AObjectTypeDesc,
                                         const TQClass_ObjectTypeDefinitions* AObjectTypeDefinitions,
                                         const QString& AProjectID, TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
                                         const TStringList* LoadTabs, const TStringList* SkipTabs);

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
    // Runs the query for the object manager and fills its result. The default object queries (all objects, one
    // object type) read the object register of the project (every project without parameters), ordered by the
    // objects' long names; the default query of a measuring-point type reads the register of the type's kind (the
    // object register, or the filter or sample register joined to it) for keys of that type, ordered by name;
    // other queries go through a temporary query engine (TQClass_QQQOMQuery).
    void QUERY_Execute(TQClass_QQQuery& AQQQuery, const TQClass_ProjectParams* ProjectParams,
                       TQQ_ParamsSourceOptions ParamsSourceOptions, const QString& AUnitSystem,
                       TConvertValuesOptions ConvertValuesOptions);
    // A system-execute query (qqqqt_SysExecute) placed below the node type by its configuration, whose configuration
    // conditions hold here.
    bool QUERY_IsNodeSysExecuteQuery(const TQClass_QQQuery& AQuery, TQQ_QueryParentNodeType ParentNodeType) const;
    // One of the program's system queries is placed below the node type.
    bool QUERY_HasNodeQueries(TQQ_QueryParentNodeType ParentNodeType) const;
    // The query's result type is one of ResultTypes and it is placed below the node type; below object and
    // measuring-point nodes its node conditions of type "LOCTYPE" must also admit ACondition.
    bool QUERY_CanAddQueryToQOM(const TQClass_QQQuery& AQQQuery, TQQ_QueryParentNodeType ParentNodeType,
                                TQQ_QueryResultTypes ResultTypes, const QString& ACondition) const;
    // The query of the first system query that replaces the default query of that name (its DefaultQuarvoQueryName,
    // or the text of that number, equal without regard to case) and may stand below a project's queries; its name
    // is first made the text of its number when it is one. None without system queries.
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

    // ---- opening (Database_Open.cpp)
    // Opens the database with the login (stored as the connection's user name and password) and, when it opened,
    // reads its projects. True at once when the connection is open; otherwise QuarvoOpen's answer.
    bool INIT_OpenPhysicalLink(const QString& AUserName, const QString& APassword, bool ASkipLogin);
    // The same with the stored login.
    bool INIT_OpenPhysicalLink();
    // The project list (unless the connection has the DUMT project manager) and the project manager.
    void INIT_ReadProjects();
    // Neither LOC_LOCREG (with the table prefix) nor LOCPRMGR exists.
    bool INIT_IsEmptyDatabase();
    // A database that is not empty, whose project manager has no project and whose object register has objects,
    // keeps object numbers unique over all projects: the connection's UniqueLocationID is set.
    void CheckUniqueLocationID(bool AIsEmptyDatabase);
    // The open: false at once when the connection is open. The connection opens (an Access file is refused by the
    // connection with 2060); an empty database gets its system tables and version 9 and nothing else. Then, in
    // order: unique location ids refuse the database (text 10581 through UIOnShowErrorMessage: closed, false;
    // unbound: raised with EC_DataStructureError); without QUARVO_SYS_LOCTYPES it is closed, false; the system
    // tables are checked and a version above 10 raises 8986; object types and measurement description are loaded;
    // with ACheckObjectTypes OBJECTTYPE_CheckOnOpen; duplicated data-sequence registrations go to
    // UIOnShowDBDataSequenceError (closed, false) or raise 10546 and 8645 with EC_DataStructureError; dynamic units
    // with imperial objects raise 8694; the stored queries are loaded (errors ignored) and UIOnDatabaseOpen hears of
    // it. Any error closes the database and passes on. The busy window (2325) is stopped once on every path, but
    // for the hand-over of updates, which closes it at every level.
    bool QuarvoOpen(bool SkipLogin, const QString& AMDBFileName, bool ACheckObjectTypes);
    // Opens only so far that the object types and their updates are known; the connection stays open.
    void QuarvoOpenObjectTypeUpdate(bool ASkipLogin, const QString& AMDBFileName);
    // The object-type checks of the open. A version error (OBJECTTYPE_CheckVersions) goes to
    // UIOnShowObjectTypeVersion when it is bound and is raised in either case (the sets' error texts,
    // EC_DBObjectTypeVersion). A required update closes the database: false; with UIOnShowObjectTypeVersion bound
    // the busy window is closed at every level, the database name is written to System\ObjectTypeUpdatesDB and
    // "Quarvo-MQ3" 85/0 is posted to the main window (AHandedOver true). True when the object types fit.
    bool OBJECTTYPE_CheckOnOpen(bool& AHandedOver);
    // The version sets of the system library that the database's object types have not reached (at_OnOpenDB):
    // whether one is an error. Without an error the sets go to UIOnShowObjectTypeVersion when it is bound.
    bool OBJECTTYPE_CheckVersions();
    // Lists every object type that is older than the system library's (copies of both) in ObjectTypeUpdates: true
    // when one of them must be updated (the system type has an error since the database's version).
    bool OBJECTTYPE_CheckUpdates();
    TQClass_ObjectTypeUpdates* ObjectTypeUpdates();
    // Units on opening. Every parameter of a copy of each data type without unit whose system counterpart (same
    // name) has another unit takes that unit and long name, and the data type's SYS_MESSTRS rows are rewritten;
    // per core structure with a system counterpart the first field without unit that the system gives one takes
    // it (at most one field per table and opening) and the table's SYS_LOCSTRS rows are rewritten.
    void STRUCTURE_RepairMissingUnits();
    // The dynamic units of the measurement description and the object-type definitions converted to the
    // unit-system form, and every data type's SYS_MESSTRS rows, every core structure's SYS_LOCSTRS rows and every
    // object type's options in SYS_LOCTYPES rewritten, as one unit (in a transaction of its own unless the caller
    // has one; a failure rolls back and passes on).
    void STRUCTURE_ConvertDynamicUnits();

    // ---- object types of the database (TQClass_Database_ObjectTypes.cpp)
    //
    // SYS_LOCTYPES (GEN_DESC, GEN_NAME, GEN_OPT and, when the database's LOCTYPES structure has it, GEN_VERS),
    // SYS_LOCTABS (GEN_DESC, TAB_DESC), SYS_LOCTABTY (TAB_DESC, TAB_NAME, TAB_TYPE, TAB_OPT, TAB_TRC, INV_TYPE) and
    // SYS_LOCSTRS (TAB_DESC and the field columns). Field rows start with PRJ_ID; numeric fields are stored without
    // the negative-allowed flag. Every value is bound.
    //
    // OBJECTTYPE_LoadSystemData with the physical name of "SYS_" and without ACallFromLTPCreator, then
    // AddSystemObjectTypeParameters.
    void OBJECTTYPE_LoadObjectTypes();
    // Reads the four tables (APrefix + logical name, read in one read set) into the definitions, adding to what they
    // hold. Before anything is added the rows are checked: a duplicate GEN_DESC or TAB_DESC raises 1904, a link
    // out of step 1905 or 1906 (the bare logical names, the table holding the extra value first). An empty
    // TAB_DESC of an object type raises 1886 (object types read before it stay); a field row that fails raises
    // 1901. Unless ACallFromLTPCreator the first field (PRJ_ID) of every core structure is removed and the fields
    // renumbered; the structures are checked and every numeric core field admits negative values. Every failure
    // gets the line 1907, category EC_QDO_Error.
    void OBJECTTYPE_LoadSystemData(const QString& APrefix, bool ACallFromLTPCreator);
    // SYS_LOCTYPES has a row of the object type.
    bool OBJECTTYPE_IsRegistered(const QString& AObjectTypeDesc);
    // Makes the object type known to the database; true when the database's definitions did not hold it yet. An
    // empty descriptor: false. Rows found in SYS_LOCTYPES reload all object types; otherwise, with
    // otrop_MustExist, 1911; else the object type of ASource (brought up to the current structures) or of the
    // system library is written (OBJECTTYPE_WriteStructures) and added, or 1928 when it lacks it. Those failures
    // get the line 2010, category EC_DataStructureError. Unless otrop_WithoutLoadingDictionaries the object type's
    // dictionaries are loaded afterwards (also when it was known already).
    bool OBJECTTYPE_Register(const QString& AObjectTypeDesc, const TQClass_ObjectTypeDefinitions* ASource,
                             TObjectTypeRegisterOptions AOptions, const TStringList* ALoadTables = nullptr,
                             const TStringList* ASkipTables = nullptr);
    // Writes the rows of the object type held by ADefinitions (nothing when it lacks it): its SYS_LOCTYPES row, a
    // SYS_LOCTABS row per core table and, for the core tables that SYS_LOCTABTY does not hold yet, their
    // SYS_LOCTABTY and SYS_LOCSTRS rows (FIELD_CNT as it stands, PRJ_ID 1). All rows go in one command set, in a
    // transaction of its own unless the caller has one open: a failure leaves no row. A failure raises with the
    // line 1909, category EC_QDO_Error. ADefinitions is unchanged afterwards.
    void OBJECTTYPE_WriteStructures(const QString& AObjectTypeDesc, TQClass_ObjectTypeDefinitions& ADefinitions);
    // The field rows of one structure: tecmd_update and tecmd_delete delete the rows of exactly its TAB_DESC;
    // tecmd_insert and tecmd_update insert a row per field of a copy with PRJ_ID in front (FIELD_CNT + 1), when
    // the LOCSTRS structure is registered. The structure is not changed.
    void OBJECTTYPE_LOCSTRS(TExeCmdAction AAction, const TQClass_TableStructure& AStructure);
    // One field row (FIELD_CNT + 1) when the LOCSTRS structure is registered; a failure raises with the line 5247
    // (field, physical table), category EC_QDO_Error.
    void OBJECTTYPE_InsertLOCSTRS(const QString& ATableDesc, const TQClass_FieldDef& AFieldDef);
    // The structure's row: tecmd_update and tecmd_delete delete it; tecmd_insert and tecmd_update insert it when
    // the LOCTABTY structure is registered (a failure raises with the line 5247, category EC_QDO_Error).
    void OBJECTTYPE_LOCTABTY(TExeCmdAction AAction, const TQClass_TableStructure& AStructure);
    // One link row when the LOCTABS structure is registered; a failure raises as OBJECTTYPE_LOCTABTY's.
    void OBJECTTYPE_InsertLOCTABS(const QString& AObjectTypeDesc, const QString& ATableDesc);
    // The object type's row: with a version text GEN_OPT, GEN_VERS and GEN_NAME, else GEN_OPT alone.
    void OBJECTTYPE_UpdateLOCTYPES(const QString& AObjectTypeDesc, quint32 AOptions, const QString& AVersionStr,
                                   const QString& AName);
    // OPT_PARAM of the object's row in LOC_LOCREG.
    void OBJECTTYPE_UpdateLOCREG(const QString& AINVID, quint32 AOptions);
    // The distinct object types of the objects of the project (of all projects for an empty id), ordered; the
    // list's content is replaced.
    void OBJECTTYPE_GetObjectTypes(TStringList& AList, const QString& APrjID);

    // ---- measurement system tables (Database_Measurements.cpp)
    // SYS_INVTYPES (INV_TYPE, INV_NAME, INV_OPT), SYS_INVTABS (INV_TYPE, DAT_TYPE), SYS_DATTYPES (DAT_TYPE, DAT_NAME,
    // DAT_OPT), SYS_STFGRP (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT 1, 2, ..., GRP_OPT, TAB_DESC = data type + "TAB01"),
    // SYS_MESSTRS (the parameters as their field definitions write themselves, TAB_DESC = data type + parameter
    // number in five digits) and, for complex data types, SYS_DATRELAT (RELAT_TYP 2 a data-type group, 3 a sub data
    // type). Every value is bound.
    //
    // Replaces the measurement description with the one the tables hold (the measurement table structures are
    // dropped from DatabaseStructures, so that each data type's tables are checked again on first use). The
    // relations are read when the structure DATRELAT is registered or SYS_DATRELAT exists. A reference row without
    // its key (SYS_INVTABS without DAT_TYPE, SYS_STFGRP without FIELD_GRP) raises text 1886; every failure gets the
    // line 6864 and EC_DataStructureError. The structures of the five tables must be registered.
    void MEASUREMENTS_LoadSystemData();
    // Writes the investigation types: tecmd_insert inserts the absent ones, any other action but tecmd_delete also
    // updates the present ones; rows of investigation types that the description lacks are deleted whatever the
    // action. Then SYS_INVTABS: tecmd_insert adds the pairs of the data type (all pairs for an empty descriptor),
    // tecmd_update replaces all pairs, tecmd_delete deletes the data type's pairs. Nothing is written unless both
    // structures are registered. Database errors pass on.
    void MEASUREMENTS_INVTYPESTABS(TExeCmdAction CmdAction, const QString& DataTypeDescriptor);
    // The data type's row: tecmd_delete deletes it; any other action runs as a record action keyed by DAT_TYPE when
    // the structure DATTYPES is registered.
    void MEASUREMENTS_DATTYPES(TExeCmdAction CmdAction, const TQClass_MeasurementDataType& DataType);
    // The data type's group rows: tecmd_update and tecmd_delete delete them; tecmd_insert and tecmd_update insert
    // one row per group.
    void MEASUREMENTS_STFGRP(TExeCmdAction CmdAction, const TQClass_MeasurementDataType& DataType);
    // The data type's parameter rows: tecmd_update and tecmd_delete delete the rows whose TAB_DESC starts with the
    // descriptor (matched exactly, "_" and "%" included); tecmd_insert and tecmd_update insert one row per
    // parameter in group order, then MEASUREMENTS_CheckTimeStampVersion.
    void MEASUREMENTS_MESSTRS(TExeCmdAction CmdAction, const TQClass_MeasurementDataType& DataType);
    // Database version 4 when the data type uses a time stamp or has a time-stamp parameter.
    void MEASUREMENTS_CheckTimeStampVersion(const TQClass_MeasurementDataType& DataType);
    // Appends an entry per investigation type of the object type (sorted, each once) that the description names:
    // descriptor, display name and register. A sample-register type is followed by one entry more per code type 1
    // to 20 that the dictionary of the first primary sign field of the object type's sample table (type 9) names,
    // with that name and number as sample type; without that table, field or a loadable dictionary there are none.
    void MEASUREMENTS_GetInvTypes(const QString& ObjectTypeDesc, TQClass_MESEditInvTypes& MESEditInvTypes);
    // MESREGField_PARSMPID and MESREGField_QUARVOGUID: the positions of the two fields in the registered MESREG
    // structure; -1 when it lacks them or there is none.
    void MEASUREMENTS_UpdateMESREGFieldIndexes();

    // ---- measurement tables of a data type (Database_MeasurementTypes.cpp)
    // The tables of a data type: MES_ + descriptor + TAB01 and TAB02 in the single-table layout, VAL01, TXT01 and
    // DAT01 in the large data model (option bit 2). Each structure is registered under descriptor + suffix with
    // table type 17.
    //
    // Creates the tables in one DDL command set and registers their structures; an error passes on unchanged.
    void MEASUREMENTS_CreateDataTypeTables(const TQClass_MeasurementDataType& DataType);
    // Checks or creates the tables once while the database is open (the checked flags of the structures short-cut
    // later calls). A check that fails on a structure with MESCOMMENT is repeated once without that field and
    // without the combination index. "IERR:QZ20120130" when a checked flag cannot be set.
    void MEASUREMENTS_CheckDataTypeStructures(const TQClass_MeasurementDataType& DataType);
    // Drops the tables in table order (TABLE_DropInDB) and forgets their structures.
    void MEASUREMENTS_DeleteDataTypeTables(const TQClass_MeasurementDataType& DataType);
    // The physical table of a parameter: TAB01 in the single-table layout; in the large data model VAL01 for the
    // type letter N, TXT01 for C and M, DAT01 for any other.
    QString MEASUREMENTS_GetParameterTableName(const TQClass_MeasurementDataType& DataType,
                                               const TQClass_FieldDef& AFieldDef);
    // SYS_DATTYPES has a row of the descriptor.
    bool MEASUREMENTS_DataTypeExist(const QString& DataTypeDesc);
    // The values stored for a parameter: single-table layout, the TAB01 rows where the column is not null; large
    // data model, the rows of the parameter's table with its PARAM_DESC (descriptor + number in five digits). 0
    // without a query when the data type has no such parameter.
    int MEASUREMENTS_CountFieldValues(const TQClass_MeasurementDataType& DataType, const QString& FieldName);
    // The MES_MESREG rows of the data type (and of the investigation type), counted over SMPID.
    int MEASUREMENTS_CountRecords(const TQClass_MeasurementDataType& DataType);
    int MEASUREMENTS_CountRecords(const QString& DataTypeDesc, const QString& InvTypeDesc);

    // Extends the database's data type of the source's descriptor (any level; nothing without one) by the source's
    // parameters it lacks, only the selected ones when given (the description's DATATYPE_COMPLEX_ExtendDataType).
    // In the single-table layout each new parameter becomes a column of TAB01; when one cannot be added, the columns
    // added before are dropped again and the error raises with the line 5165 (display name, database), 5166 and
    // 5167, EC_QDO_Error and help class 5918, the data type unchanged. The large data model takes no columns. Then
    // the parameter and group rows are rewritten and the data type takes the new parameters. Without a new
    // parameter nothing is sent.
    void MEASUREMENTS_ExtendDataType(const TQClass_MeasurementDataType& SourceDataType,
                                     const TQClass_FieldDefs* SelectedFields);
    // Removes the parameters of the list from the data type: single-table layout, their TAB01 columns dropped in
    // one step; large data model, the rows of each known parameter deleted from its table. Then the parameter and
    // group rows are rewritten.
    void MEASUREMENTS_DropDataTypeFields(TQClass_MeasurementDataType& DataType, const TQClass_FieldDefs& DropFields);
    // Deletes the measurements of one object: the rows of the tables of every root data type of its object type
    // whose INVID has the object's project id and number, then those register rows; the object leaves the
    // measurement-details cache.
    void MEASUREMENTS_DeleteObject(const QString& AProjectID, int AObjectID);

    // The data type needs the register extension and the database lacks a part of it: PARSMPID, QUARVOGUID, SMPDATE
    // as a time stamp or the structure DATRELAT.
    bool MEASUREMENTS_DataBaseNeedMESREGExtension(const TQClass_MeasurementDataType& DataType);
    // For a data type that needs it: adds the missing register columns PARSMPID and QUARVOGUID (with the index
    // physical register table + "_I8"), turns SMPDATE into a time stamp, checks MES_MESREG again, checks or creates
    // SYS_DATRELAT and writes database version 2.
    void MEASUREMENTS_DataTypeCheckMESREGExtension(const TQClass_MeasurementDataType& DataType);

    // The register condition of a measurement load: "(DAT_TYPE = " the descriptor ")", then " AND (" the id part
    // ")" unless that is empty. The id part: with mlopt_LoadSMPIds the list of sample ids; a first id with a
    // wildcard of the dialect gives "INVID LIKE" that id, or nothing when it is sixteen single wildcards; otherwise
    // the list of inventory ids. Every value is bound. Empty for an empty id list.
    TQDO_SQLClause MEASUREMENTS_GetIDConditionMESREG(const QStringList& IDs, const QString& DataTypeDescriptor,
                                                     TMESLoadOptions MESLoadOptions);
    // The key columns of the registered large-data-model structure (INVID, SMPID, PARAM_DESC; the value MESVALUE,
    // else MESTEXT, else MESDATE, else -1), then its column map. Nothing without that structure.
    void MEASUREMENTS_CMD_LDMMapping(const QString& LDMTabName, TMesValueExtensionItems& ExtensionItems);
    // The relation rows of a complex data type in SYS_DATRELAT: tecmd_update and tecmd_delete delete the rows of
    // its descriptor; tecmd_insert and tecmd_update then insert the rows the data type builds, numbered from the
    // first free RELATIONID, read and written as one unit of the free-id writer (only with the structure DATRELAT).
    void MEASUREMENTS_DATRELAT(TExeCmdAction CmdAction, TQClass_MeasurementDataType& DataType);

    // ---- adding and removing data types (Database_MeasurementTypes.cpp)
    // The single-table layout of the data type fits this database (a test table of its TAB01 can be created), or
    // the data type is switched to the large data model: after a yes of UIOnAskDatatypeModelChange (text 7982), or
    // at once without that question. A no refuses. A data type of the large data model passes.
    bool MEASUREMENTS_CheckDataModel(TQClass_MeasurementDataType& DataType);
    // Creates the tables and writes the rows of SYS_DATTYPES, SYS_STFGRP, SYS_MESSTRS and SYS_INVTABS; rows written
    // before a failure are deleted again and the tables dropped. With madtop_AskLDM the data-model check runs first;
    // its refusal answers false and creates nothing. A failure raises with the line 7350 (display name),
    // EC_DataStructureError.
    bool MEASUREMENTS_AddDataTypeToDatabase(TQClass_MeasurementDataType& DataType, TMESAddDataTypeOptions Options);
    // Adds a root data type of a description with its sub data types to this database: its copy in the database's
    // description (with the valid investigation types, only the selected parameters when given), its tables, its
    // system rows and its relation rows, all or nothing. A refusal or a failure removes everything of the root
    // again; where DDL is transactional and no transaction is open, the whole addition runs in one transaction.
    // A sub data type raises "IERR:QZ20120316"; a source without description answers false.
    bool MEASUREMENTS_ROOT_AddDataType(const TQClass_MeasurementDataType& SourceDataType,
                                       TMESAddDataTypeOptions Options, const TStringList& ValidInvTypes,
                                       const TStringList* SelectedFields);
    // Removes a root data type with its sub data types: tables, register rows, system rows, relation rows and its
    // copy in the description. A sub data type raises "IERR:QZ20120320"; a failure raises with the line 5177
    // (display name), EC_DataStructureError.
    void MEASUREMENTS_DeleteDataType(TQClass_MeasurementDataType& DataType);
    // A root data type of this database without sub data types takes those of the system data type: the
    // description's copy of the root is replaced by one of the system's, and every sub data type gets its tables and
    // rows, then the relation rows are rewritten.
    void MEASUREMENTS_AddSubDataTypes(const TQClass_MeasurementDataType& SystemDataType,
                                      const TStringList& ValidInvTypes);
    // Brings the database's complex data type of the descriptor up to the system's (nothing unless both have that
    // root): every sub data type of the database must still be a sub data type of the system's, else nothing is
    // changed; the register is extended when needed and the root extended; then each system sub data type is
    // added or extended, the root takes the system's data-type groups (each known sub data type keeping its
    // parameters) and the relation rows are rewritten, in one transaction where DDL is transactional (PostgreSQL,
    // SQLite) and no transaction is open. A failure rolls that back, reloads the description from the tables and
    // raises with 10575 (descriptor), EC_DataStructureError.
    void MEASUREMENTS_ExtendDataTypeCOMPLEX(const QString& ARootSourceDataTypeDesc);
    // The data types the object types use in the source database, each brought over by
    // MEASUREMENTS_ExtendDataTypeFrom with the object types' investigation types (busy window 5168).
    void MEASUREMENTS_ExtendObjectsDataTypes(const TStringList& ObjectTypes, TQClass_Database& SourceDatabase,
                                             TAddObjectOptions AddObjectOptions);
    void MEASUREMENTS_ExtendObjectsDataTypes(const QString& ObjectType, TQClass_Database& SourceDatabase,
                                             TAddObjectOptions AddObjectOptions);
    // One data type of another database (nothing when it belongs to no description): a root of the database takes
    // the source's missing sub data types (and parameters, with MeasurementOption_AddMissingMesParameters, or always
    // for sub data types) and its relation rows are rewritten when some were added; a missing root is added with
    // MeasurementOption_AddMissingDataTypes unless MeasurementOption_SkipEmptyDataTypes is set.
    void MEASUREMENTS_ExtendDataTypeFrom(const TQClass_MeasurementDataType& SourceDataType,
                                         const TStringList& InvTypes, TAddObjectOptions AddObjectOptions);
    // The data types of the object types that have objects of the project in the source database, with missing
    // data types and parameters added.
    void MEASUREMENTS_AddDataTypes(TQClass_Database& SourceDatabase, const QString& AProjectID);
    // MEASUREMENTS_AddObjectTypeMesProgDataTypes for the object type and each object type linked to it.
    void MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(const QString& AObjectTypeDesc);
    // Adds the system's root data types of the object type that this database lacks and that are created
    // automatically (whole) or have a standard measurement program with parameters (only those parameters), each
    // with madtop_AskLDM and the object type's investigation types (busy window 2688, cancellable). A refusal or
    // cancelling stops after the data type in progress.
    void MEASUREMENTS_AddObjectTypeMesProgDataTypes(const QString& AObjectTypeDesc);
    // Adds the system data types of the system's object type that this database lacks (busy window 2688,
    // cancellable; a refusal stops), then reloads the measurement description. Nothing without such entries.
    void MEASUREMENTS_AddObjectTypeSystemDataTypes(const QString& AObjectTypeDesc);
    // Replaces the eleven older EN ISO data types by their successors (FixENISO_DTItems, from the last pair to the
    // first; with AOnly906 only the pairs marked for it). Per pair whose old data type exists: a missing successor
    // of an old root is added from the system description (with the investigation types of ENISO002); the
    // investigation types move to the successor and SYS_INVTYPES/SYS_INVTABS are rewritten; an old data type with
    // records extends the successor by the parameters it lacks and, when both use the single-table layout, its
    // register and TAB01 rows move to the successor in one unit (bound descriptors, plain column names). Then each
    // old root without records, or whose records moved, is removed. An old data type with records where either side
    // uses the large data model stays.
    void MEASUREMENTS_FixENISO(bool AOnly906);

    // ---- dictionaries (Database_Dictionaries.cpp)
    // Loaded dictionaries always go to the program's dictionary registration (QuarvoDictionaryRegistration); every
    // operation does nothing (or answers none) while there is none. A database dictionary (an item with
    // IsDatabaseDictionary) is read from the table DatabaseSource of this database; a read that fails raises
    // nothing: the dictionary is loaded without codes, the item's Dic_DatabaseSuccLoad is false and its
    // Dic_DatabaseLoadError holds text 1745 with the reason. The item's table and column names must be plain names
    // (CheckPlainSQLName), else the read fails before any statement. The item's condition tree (its database
    // option) selects the rows: bound in the statement, and its conditions of extended syntax tested on the rows
    // read; a condition that cannot be bound makes the read fail.
    //
    // The loaded dictionary of the descriptor, loading it (file or database) when it is not loaded; none when it
    // could not be loaded.
    TQClass_Dictionary* DICTIONARY_LoadDictionary(const QString& ADescriptor, TDictionaryLoadOptions AOptions);
    // Loads the file dictionaries of the list, then its database dictionaries, which are removed from AList. A
    // file that cannot be loaded raises, unless dilopt_IgnoreException, which goes on with the next.
    void DICTIONARY_LoadDictionaries(TStringList& AList, TDictionaryLoadOptions AOptions);
    // The loaded dictionary of the descriptor (even one read from another database); when none is loaded and the
    // descriptor is registered as a database dictionary, it is read from this database first (codes sorted
    // ascending), also when the read fails. None for any other descriptor.
    TQClass_Dictionary* DICTIONARY_LoadDatabaseDictionary(const QString& ADescriptor);
    // Loads the file and database dictionaries that the object type needs (LoadObjectTypeDictionaries of the
    // database's definitions, then the database dictionaries found there); with dilopt_CheckObjectTypeInstalled the
    // installation of a missing object type is offered first. The table lists hold table types, one number a line.
    // A failure raises with text 2678.
    void DICTIONARY_LoadObjectTypeDictionaries(const QString& AObjectTypeDesc, TDictionaryLoadOptions AOptions,
                                               const TStringList* ALoadTables, const TStringList* ASkipTables);
    // Loads the dictionaries of every root data type of the measurement description (its whole complex) whose
    // DicsLoaded is not set, and sets it. Before, the object type that the definitions give for the data type's
    // first investigation type is offered for installation (CheckInstallObjectType), once per object type while
    // the database is open (DatDictObjectTypes). Dictionaries that fail are named in text 7527, shown through the
    // bridge's UIOnShowException when bound, raised otherwise.
    void DICTIONARY_LoadDataTypesDictionaries();
    // "KXBBDICL", "KXBBDICO", "KXBBLTP": each that is registered and was last read from another database is loaded
    // (errors ignored); a loaded one stays as it is.
    void DICTIONARY_CheckLoadFDBBDictionaries();
    // Unloads each and reads it again from this database; a file dictionary ends up unloaded.
    void DICTIONARY_RefreshDBDictionaries(const TStringList& AList);
    // Unloads and rereads the dictionary when it is registered as a database dictionary.
    void DICTIONARY_CheckReLoadDBObjectTypeDictionaries(const QString& ADescriptor);
    // Rereads every database dictionary used by the object types or the data types whose item was last read from
    // another database (or from none).
    void DICTIONARY_RefreshExternalDBDictionaries();
    // A dictionary from the columns of a table of this database, codes in the order read, in the loaded
    // dictionaries (one of the descriptor loaded before is unloaded). A read that fails leaves it without codes.
    TQClass_Dictionary* DICTIONARY_CreateInMemDatabaseDictionary(const QString& ADescriptor, const QString& AName,
                                                                 quint16 ADefaultStandard, const QString& ATable,
                                                                 const QString& ACodeField,
                                                                 const QString& ALongField,
                                                                 const QString& ANormField);

    // ---- measurement-table services (Database_MeasurementTables.cpp)
    //
    // A data type D keeps its rows in "MES_" + D + "TAB01" and "TAB02" (Option_SDM) or in "MES_" + D + "VAL01",
    // "TXT01" and "DAT01"; MES_MESREG registers every measurement. Conditions are bound.

    // Rewrites the field's row of SYS_MESSTRS (keyed by TAB_DESC and FIELD_NAME) from the new field definition;
    // then the old one, when given, becomes a copy of it. A failure raises with the line 5247 and leaves the old
    // definition unchanged. Nothing without a registered MESSTRS structure. Database version 4 for data types with
    // time stamps.
    void MEASUREMENTS_MESSTRS_FIELDUPDATE(const TQClass_MeasurementDataType& ADataType, TQClass_FieldDef* AOldField,
                                          const TQClass_FieldDef& ANewField);
    void MEASUREMENTS_MESSTRS_FIELDUPDATE(const TQClass_MeasurementDataType& ADataType,
                                          const TQClass_FieldDef& AField);

    // The registered structure of the table that holds the extension values of the field type: N to VAL01, C and M
    // to TXT01, D to DAT01; with Option_SDM N, C and M to TAB02 and D none. None for other letters.
    TQClass_TableStructure* MEASUREMENTS_GetExtMesValStructure(const TQClass_MeasurementDataType& ADataType,
                                                               const QString& AFieldType) const;
    // Forgets (from DatabaseStructures only; no table is dropped) every measurement-table structure (table type 17)
    // whose data type the description lacks or whose suffix is not one of the data type's tables.
    void MEASUREMENTS_RemoveUselessStructures();
    // The database's measurement description takes the parameters of the system data types into the database's
    // object-type definitions again (after the system's data types were edited). Nothing without a description.
    void MEASUREMENTS_SystemMeasurementDescriptionChanged();
    // Sets INVID from the old to the new id in every table of the object type's data types and then in MES_MESREG,
    // as one set; nothing at all when the object type has no data types.
    void MEASUREMENTS_ChangeINVID(const QString& AObjectTypeDesc, const QString& AOldINVID, const QString& ANewINVID);
    // Deletes under the condition the rows of every data type of the root's complex, the last one first, one set
    // per data type. Without an open transaction all sets run in one, rolled back on failure; inside the caller's
    // transaction commit and rollback are the caller's.
    void MEASUREMENTS_ROOT_DeleteData(TQClass_MeasurementDataType& ARootDataType, const TQDO_SQLClause& ACondition);
    // Deletes the register rows under the condition.
    void MEASUREMENTS_DeleteMESREGData(const TQDO_SQLClause& ACondition);
    // Appends "DELETE FROM" the schema-qualified "MES_" + ATableName "WHERE" the condition to the set.
    TQDO_DF_ExecuteCommandSet& MEASUREMENTS_CMD_DELETEWHERE(TQDO_DF_ExecuteCommandSet& ASet,
                                                            const QString& ATableName,
                                                            const TQDO_SQLClause& ACondition);

    // ---- properties
    QString DatabaseName() const { return GetPVString(1); }
    void SetDatabaseName(const QString& Value) { SetPVString(1, Value); }
    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const { return FObjectTypeDefinitions.get(); }
    TQClass_MeasurementDescription* MeasurementDescription() const { return FMeasurementDescription.get(); }
    TQClass_TableStructures* DatabaseStructures() const { return FDatabaseStructures.get(); }
    TQClass_PrjDefItems* DatabaseQueries() const { return FDatabaseQueries.get(); }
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
    // Ties the caches of rows (the object registry, the details caches) to the transactions of the connection: a
    // rollback drops the registry's projects that the unit changed (read again when needed) and reads a details
    // cache that it changed anew.
    void INIT_FollowRollbacks();
    // Fills the details cache from the inventory ids of its table unless it is initialised; a table that cannot be
    // read leaves it uninitialised.
    void PrepareObjectDetails(TQClass_ObjectDetails& ADetails, const QString& ATable);
    // Reads the codes of the item's table into the dictionary (not sorted) and records the outcome on the item; with
    // APrepareCodes the codes are prepared for use after a successful read (a caller that sorts them prepares them
    // itself).
    void DICTIONARY_FillFromDatabaseTable(TQClass_DictionaryRegistrationItem& AItem, TQClass_Dictionary& ADictionary,
                                          bool APrepareCodes = true);
    // The kind-N row of FSysInfo (INFO_TYPE read as a number); none when there is none.
    TQClass_Record* SysInfoRecord(int AInfoType) const;
    // Inside the free-id unit: re-reads SYS_SYSINFO, then finds or appends and inserts the kind-N row.
    TQClass_Record* SysInfoRowForWrite(int AInfoType, const QString& AInfoDef, bool& AIsNew);
    // Steps of PROJECT_Open: the project's queries (its object registry is read on first need).
    void PROJECT_LoadOpenedProject(TQClass_DatabaseProject& Project);
    // The join of the object type's general-data table with LOC_LOCREG; ARegister gets the register's name.
    QString GeneralDataJoin(const QString& AObjectDescriptor, QString& ARegister) const;
    // The descriptors of the data-sequence registry tables (table type 10) of the object types, each once.
    QStringList DataSequenceRegistryTables() const;
    void OBJECT_CopyDatabaseFileBeforeRepair();
    QSqlRecord OBJECT_MergeDataSequenceRows(TQuarvoMemTable& ARows);
    // The data type takes the system data type's parameters with its own parameter ids, new ones after the
    // description's highest, and its rows are rewritten.
    void MEASUREMENTS_UpdateDataType(TQClass_MeasurementDataType& ADataType,
                                     const TQClass_MeasurementDataType& ASystemDataType);
    // The walk of MEASUREMENTS_ExtendDataTypeFrom over a source data type and its counterpart here; true when a
    // sub data type was added. An added sub data type joins the investigation types of AInvTypes that list it in the
    // source's description (copied from there without data types where this description lacks them) and those that
    // list its root here.
    bool MEASUREMENTS_ExtendDataTypeWalk(const TQClass_MeasurementDataType& ASource,
                                         TQClass_MeasurementDataType& ADataType, const TStringList& AInvTypes,
                                         TAddObjectOptions AOptions);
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
    std::unique_ptr<TQClass_ObjectRegistry> FObjectRegistry;
    std::vector<std::weak_ptr<TRegisterChangeListener>> FRegisterListeners;
    void TellRegisterListeners(const QString& AProjectID, int AObjectID);
    std::unique_ptr<TQClass_ObjectDetails> FObjectDetailsMeasurements;
    std::unique_ptr<TQClass_ObjectDetails> FObjectDetailsDocuments;
    std::unique_ptr<TQClass_Table> FSysInfo;
    bool FIsInitializedSysInfo = false;
    int FCheckedDBVersion = 1;
    // The key of the remembered check of the system tables for this database (empty without a connection).
    QString CheckedSystemTablesKey() const;
    // The check of the system tables being recorded for the process; none when none is.
    struct TCheckedSystemTables* FRecordedSystemTables = nullptr;
    // STRUCTURE_CheckSystemTables without its memory.
    void CheckSystemTablesOfDatabase(bool ACreate);
    // Creates the combination indexes of the lines of AIndexDefs ("FIELD,FIELD" each) that the table APhysicalName
    // lacks, under the names that the creation of the table gives them; nothing inside a transaction, and a failure
    // is written to the command log and not raised (the indexes only make reading quicker).
    void STRUCTURE_CreateMissingCombinationIndexes(const QString& APhysicalName, const QString& AIndexDefs);
    // Registers the remembered columns of the system tables and repairs the GUIDs as the check does.
    void RegisterCheckedSystemTables(const struct TCheckedSystemTables& AChecked);
    // The positions of the fields that the registered measurement register and object-type table are read by.
    void SetSystemTableFieldPositions();
    bool FQOMVisible = true;
    bool FHasDocumentTables = false;
    bool FHasLayerQueryTables = false;
    // The cache of physical table names, guarded by its lock.
    mutable QMutex FTableNameCacheLock;
    std::unique_ptr<TStringList> FTableNameCache;
    std::unique_ptr<TQuarvoProjectManager> FProjectManager;
    std::unique_ptr<TStringList> FDatDictObjectTypes;
    int FMESREGField_PARSMPID = -1;
    int FMESREGField_QUARVOGUID = -1;
    int FLOCTYPESField_GENVERS = -1;
    std::unique_ptr<TADCAliasNames> FDocumentAliasNames;
    std::unique_ptr<TQClass_ObjectTypeVersionOptionSets> FObjectTypeVersionSets;
    std::unique_ptr<TQClass_ObjectTypeUpdates> FObjectTypeUpdates;
    std::unique_ptr<TQDOBASDatabase> FQDODatabase;
    // The list that the last PRJMAN_FillProjectListView showed.
    std::unique_ptr<TQClass_ProjectList> FProjectListViewSource;
    // The rows (project id, project GUID) of the further project ids as the open read them, until the first
    // reading that asks for them (PRJMAN_ReadProjectList); the flag keeps the rows of the reading while it is set.
    std::vector<std::pair<QString, QString>> FProjectIDsReadAtOpen;
    // Each row's id joins the PrjIDs of the listed project of its GUID.
    static void AddFurtherProjectIDs(TQClass_ProjectList& AProjectList,
                                     const std::vector<std::pair<QString, QString>>& ARows);
    bool FProjectIDsOfOpenKept = false;
    bool FKeepProjectIDsOfOpen = false;
};

} // namespace quarvo
