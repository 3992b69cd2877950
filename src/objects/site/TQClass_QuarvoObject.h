// The site object: one location of a project database (borehole, well, sounding, outcrop, measuring point) in
// memory, with its identity, its own or a shared copy of its object type's definitions and one in-memory table per
// data structure of that type that holds data.
//
// Its operations are grouped by prefix and spread over files by concern: RUNTIME_ (creation, initialisation, class
// file, service operations; TQClass_QuarvoObject.cpp), TABLES_ (finding, making and removing tables, the change
// bookkeeping; QuarvoObject_Tables.cpp) and GENDATA_ (general-data fields by name; QuarvoObject_GeneralData.cpp).
//
// No lookup raises for missing data: a missing structure, table, record or field gives null, -1, 0, an empty text,
// NaN or false. Only the shared-definitions path raises, with plain internal errors, when the definitions cannot be
// reached ("IERR:QZ20171101": no cache on the parent chain; "IERR:QZ20170720": key unknown to the cache).
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "dictionaries/grounddescription/IUGLGroundDescriptionObject.h"
#include "objects/site/QuarvoLayerTexts.h"
#include "platform/DateTime.h"
#include "queries/macros/IQuarvoMacroObject.h"
#include "tables/IQuarvoObject.h"
#include "tables/TQClass_Table.h"

#include <QList>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class IQuarvoObjectTypeDefinitionsCache;
class TQClass_DataSeqImportFilter;
class TQClass_DataSequenceTypesHolder;
class TQClass_Database;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_IDList;
class TQClass_ObjectTypeDefinitions;
class TQClass_QuarvoObject;
class TQClass_PreSelection;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_Record;
class TQClass_Selector;
class TTQ_ValidInfo;
class TQClass_Table;
class TQClass_TableStructure;
class TSVO_GWaterPics;
class TSVO_LayerPics;
class TSVO_SEPFltr;
class TSVO_LayerTexts;
struct TQuarvoObjectLayerQueryInfo;
class TSVO_LOCOBJ;
class TStringList;
class TLTO_CalculatedLocTypeVars;
class TQuarvoTranslateCOREProducer;
struct TQuarvoObjectFormulaFailure;
class TWBO_GAnteile;

// The clock of the site object (creation dates); tests replace it to fix the day.
inline TDateTime (*QuarvoObjectClock)() = &Now;

// Class 347: the identity of a site object. 1 ProjectID (text), 2 LocationID (u32), 3 INVID (text), 4
// ObjectTypeUnits (byte, default tqotu_metric), 5 ObjectTypeDefinitionsCacheGUID (text), 6 ProjectGUID (text).
class TQClass_QuarvoObjectParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoObjectParams, TQ_Quarvo)
public:
    void InitProperties() override;

    QString ProjectID() const { return GetPVString(1); }
    void SetProjectID(const QString& Value) { SetPVString(1, Value); }
    quint32 LocationID() const { return GetPVWord32(2); }
    void SetLocationID(quint32 Value) { SetPVWord32(2, Value); }
    QString INVID() const { return GetPVString(3); }
    void SetINVID(const QString& Value) { SetPVString(3, Value); }
    TQuarvoObjectTypeUnits ObjectTypeUnits() const { return static_cast<TQuarvoObjectTypeUnits>(GetPVByte(4)); }
    void SetObjectTypeUnits(TQuarvoObjectTypeUnits Value) { SetPVByte(4, quint8(Value)); }
    QString ObjectTypeDefinitionsCacheGUID() const { return GetPVString(5); }
    void SetObjectTypeDefinitionsCacheGUID(const QString& Value) { SetPVString(5, Value); }
    QString ProjectGUID() const { return GetPVString(6); }
    void SetProjectGUID(const QString& Value) { SetPVString(6, Value); }
};

// Class 342: the owning list of a site object's tables, all stored under item number 0 (image index 461).
class TQClass_Tables : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Tables, TQ_Quarvo)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 461; }
    // Items of TQClass_Table; their order does not matter.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // One child node per table.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_Table* Table(int AIndex) const;
    // The first table whose table descriptor equals the text without regard to case; none when there is none.
    TQClass_Table* FindTableByDescriptor(const QString& ADescriptor) const;
    bool HasTable(const QString& ADescriptor) const { return FindTableByDescriptor(ADescriptor) != nullptr; }
    // Appends the structure descriptor (not the table descriptor) of every table, in list order.
    void GetTableDescriptors(TStringList& AList) const;
    // Frees the first table of that descriptor; nothing when there is none.
    void DeleteTableByDescriptor(const QString& ADescriptor);
};

// A view over the tables of DataTables in list order: for (TQClass_Table* t : object.ObjectDataTables()) ...
class TObjectDataTables {
public:
    explicit TObjectDataTables(const TQClass_QuarvoObject& AObject) : FObject(AObject) {}
    class Iterator {
    public:
        Iterator(const TQClass_QuarvoObject& AObject, int AIndex) : FObject(&AObject), FIndex(AIndex) {}
        TQClass_Table* operator*() const;
        Iterator& operator++() {
            ++FIndex;
            return *this;
        }
        bool operator!=(const Iterator& AOther) const { return FIndex != AOther.FIndex; }

    private:
        const TQClass_QuarvoObject* FObject;
        int FIndex;
    };
    Iterator begin() const { return Iterator(FObject, 0); }
    Iterator end() const;

private:
    const TQClass_QuarvoObject& FObject;
};

// A view over the temporary tables of one category in list order (none while the category has no list). The one
// view of a site object is shared: CATTABS_CategorieTables switches its category for every loop begun afterwards.
class TObjectDetailTables {
public:
    explicit TObjectDetailTables(const TQClass_QuarvoObject& AObject) : FObject(AObject) {}
    class Iterator {
    public:
        Iterator(const TQClass_Tables* ATables, int AIndex) : FTables(ATables), FIndex(AIndex) {}
        TQClass_Table* operator*() const { return FTables->Table(FIndex); }
        Iterator& operator++() {
            ++FIndex;
            return *this;
        }
        bool operator!=(const Iterator& AOther) const { return FIndex != AOther.FIndex; }

    private:
        const TQClass_Tables* FTables;
        int FIndex;
    };
    Iterator begin() const;
    Iterator end() const;
    TCategorieTableType Category = TCategorieTableType::CatT_LayerDescription;

private:
    const TQClass_QuarvoObject& FObject;
};

// Class 569: children 1 Params, 2 ObjectTypeDefinitions (the own copy; absent while the definitions are shared), 3
// DataTables. Stored as a class file "Quarvo20-LOCOBJ" 1.1 (older class number 2000).
class TQClass_QuarvoObject : public TQ_Quarvo,
                             public IQuarvoStream,
                             public IQuarvoObject,
                             public IQuarvoMacroObject,
                             public IUGLGroundDescriptionObject {
    QUARVO_CLASS(TQClass_QuarvoObject, TQ_Quarvo)
public:
    ~TQClass_QuarvoObject() override;

    // ---- creation: each makes the object through CreateRuntime, so the parent is a back reference only
    static std::unique_ptr<TQClass_QuarvoObject> Database_Create(TQClass_Database* ADatabase);
    static std::unique_ptr<TQClass_QuarvoObject> Graphic_Create(TQ_Quarvo* AGraphic);
    static std::unique_ptr<TQClass_QuarvoObject> Empty_Create();
    // An object of the object type "%SYSLTPG" (options 1, the run-time variables), for templates that need only
    // system variables.
    static std::unique_ptr<TQClass_QuarvoObject> TranslateSysVars_Create();

    // ---- slots of the persisted-object base
    void InitProperties() override;
    void InitRuntime() override;
    // A copy of an object that shares its type's definitions shares them too.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // An object that shares its type's definitions is stored with a copy of them as child 2, as if it held them
    // as its own; the copy is freed again after the store. Before a comparison or a class JSON export it takes
    // its own copies for good.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    void BeforeCompare() override;
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // Tab_Language of the object type's general-data structure; 0 without one.
    int GetLanguageID() const override;
    // Checks the header against "Quarvo20-LOCOBJ" 1.1. Version 1 and later: the class-stream reader, then the
    // definitions check their structures and every table that names its structure by DataDescriptor but came back
    // with an empty one of its own frees it. Version 0: the older-generation object, read in the single-byte string
    // mode (given back on every exit) and taken over by AssignOlderGenerationObject.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // One child node: the DataTables list.
    void TreeViewUI_CreateChildNodes() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    // ---- IQuarvoObject
    // With shared definitions (a cache key set and the cache reachable) the object type's data structure of the
    // descriptor; none otherwise, also when the own definitions hold it.
    TQClass_TableStructure* FindSharedTableStructure(const QString& ADescriptor) const override;
    // A table of the object that took a copy of its structure for a moment (a load adds the project id and takes it
    // out again) shares its type's structure again when the copy holds the same fields in the same order; true when
    // it does. Nothing changes for an object with definitions of its own.
    bool TABLES_ShareTypeStructureAgain(TQClass_Table& ATable, const TQClass_TableStructure& AStructure) const;
    // GENDATA_UpdateRecordFromGrid.
    void UpdateRecordFromGrid(TObject* ARecord, TObject* ATable, TObject* AFieldList) override;

    // Takes over an older-generation object: identity, definitions (when it carries some) and the tables whose
    // descriptor names a core structure of the definitions, each older record (a list of entries) a record whose
    // values are added under the entries' field indexes in stored order; other tables and entries of another
    // class are passed over. With APrepare RUNTIME_Prepare follows.
    static void AssignOlderGenerationObject(const TSVO_LOCOBJ& AOlder, TQClass_QuarvoObject& AObject, bool APrepare);

    // ---- identity and definitions
    TQClass_QuarvoObjectParams* Params() const;
    // The own definitions (child 2). An object that shares its object type's definitions (below) takes its own
    // copy of them first: whoever asks for the own definitions may change them.
    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    // A site object initialised from source definitions shares, with every other object of the same type made from
    // them, one copy of its object type's definitions (TQClass_ObjectTypeDefinitions::SharedObjectTypeCopy), and
    // its tables share the structures of that copy (TQClass_Table::ShareTableStructure). The object answers, is
    // stored, copied and compared as one that holds these definitions as its own (child 2), and so do its tables.
    // An object that changes its definitions or a structure takes its own copies first
    // (TakeOwnObjectTypeDefinitions): the object data editor's changes, a graphic's preparation and the unit
    // conversion for a graphic do.
    bool SharesObjectTypeDefinitions() const { return FTypeDefinitions != nullptr; }
    // The object leaves the shared definitions: its own copy of them as child 2, and every table that shares a
    // structure takes its own copy of it (copy on write). Nothing for an object that shares nothing.
    void TakeOwnObjectTypeDefinitions();
    // The own definitions, else the shared copy of the object type's definitions, without copying; none for an
    // object whose definitions are in a definitions cache.
    const TQClass_ObjectTypeDefinitions* OwnOrSharedObjectTypeDefinitions() const;
    TQClass_Tables* DataTables() const;
    // The own definitions; else the shared ones of the cache (see the file comment for the errors).
    TQClass_ObjectTypeDefinitions* QuarvoObjectDefinitions() const;
    // Frees the own definitions, or lets go of the shared ones.
    void ClearObjectTypeDefinitionsInstance();
    // Every data table and every table of the categories but the well designs: with shared definitions that hold a
    // structure of the table's descriptor the table keeps that descriptor and drops its own structure; otherwise its
    // data descriptor is emptied.
    void CacheDataTableStructures();
    // Every data structure of the object type in the object's definitions, then the structure of every data table,
    // prepared for a graphic in the unit system (UNITSYSTEM_PrepareGraphicStructure of the structure).
    void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);

    // ---- service operations (QuarvoObject_Services.cpp). Nothing raises for missing data: a missing table, class
    // data or record gives nothing, none or false.
    // DisplayNameDesc of every pumping-test table, in list order, in one update.
    void HNM_AddTableNames(TStringList& AList) const;
    // The same names sorted, each "44" + tab + name.
    void HNM_AddTableNamesLV(TStringList& AList) const;
    // The result tables of the dynamic measurement data (class 897 of a class-data table): "71" + tab + display
    // name + " [>DYM:" + table descriptor + "]" each.
    void DYNMESDATA_AddTableNames(TStringList& AList) const;
    // A node per result table (only the one whose ">DYM:" + structure descriptor equals ATableName, when given):
    // display name, structure descriptor, image 71, with the table's fields below it; with lbtvo_DynForXY the
    // field entries carry the prefix ">DYM:" + structure descriptor.
    void DYNMESDATA_BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                    TLTO_BuildFieldListOptions ABuildFieldListOptions,
                                    const QString& ATableName) const;
    // The result table whose ">DYM:" + table descriptor equals the name without regard to case; none otherwise.
    TQClass_Table* DYNMESDATA_FindTable(const QString& AName) const;
    // Nothing for an empty name; else the values of every data table that is not class data converted into the
    // unit system (empty values stay empty); a ground description as class data converts its stored depths.
    void UNITSYSTEM_ConvertValues(const QString& AUnitSystem);
    // The destination initialised as a new object of this object's project, id and object type under the
    // destination definitions, this object's tables mapped onto it (TABLES_AssignMapObjectType; with
    // AClearSourceData each source table is emptied once copied) and its temporary table sets prepared.
    void IMPORT_AssignObjectTypeVersions(TQClass_QuarvoObject& ADestination,
                                         const TQClass_ObjectTypeDefinitions* ADestinationDefinitions,
                                         bool AClearSourceData);
    // An object of the calculation kernel's result types ("Q1GRACTN", "Q1GRANLY", "Q1GRPANL", "Q1GRGRM") whose
    // general-data "OBJECTOPT" is 2.
    bool OSTREL_IsResultObject();
    // Every field of the source table's first record whose definition has MesParamLastValueDefault written into
    // the general data under its name; nothing without a record.
    void OSTREL_SetCoords(const TQClass_Table* ASourceTable);
    // The version the object's class data reports when the object is kept as class data; empty otherwise.
    QString OSTREL_ConfigVersion() const;
    // The ground description (class 1270) misses a standard of its configuration / adds its description types for
    // samples; false and nothing without one.
    bool UGL_Borehole_InvalidConfigFile() const;
    void UGL_AddDescriptionTypesListToSamples(TStringList& AList, const QString& AMesID) const;
    // One field of the object's row in the location register, read from the database with the project id and the
    // location id bound; null without a parent database or without the row. Only a field of the database's
    // "LOCREG" structure is accepted: any other name raises the database layer's name error before a statement is
    // sent.
    QVariant LOCREG_GetFieldContent(const QString& AFieldName) const;

    quint32 ObjectID() const;
    QString ProjectID() const;
    // The descriptor of the first object type of the definitions in force; empty when there is none.
    QString ObjectDescriptor() const;
    QString ObjectTypeNameUILocalized() const;
    // The display name for the object's data language; empty without object type.
    QString ObjectTypeNameIPLocalized() const;
    // "ABDBSEP3", without regard to case.
    bool IsSEP3() const;
    // Bit 0 of LocRegOptions.
    bool ObjectReadOnly() const { return (LocRegOptions & 1) != 0; }
    // ltLocLinked with a structure of table type 12, else ltPrbLinked with one of type 14, else ltNotLinked.
    TObjectLinkType ObjectLinkType() const;
    TQClass_Database* ParentDatabase() const;
    bool HasParentDatabase() const { return ParentDatabase() != nullptr; }
    // The database connection's object owner, else the user name in upper case; empty without database.
    QString GetObjectOwner() const;
    TObjectDataTables& ObjectDataTables() const { return *FObjectDataTables; }
    TObjectDetailTables& ObjectDetailTables() const { return *FObjectDetailTables; }
    TQClass_Table* EditDesignProfileTable() const { return FEditDesignProfileTable.get(); }
    TQClass_Tables* CategorieTables(TCategorieTableType ACategory) const {
        return FCategorieTables[size_t(ACategory)].get();
    }

    // ---- initialisation
    void RUNTIME_InitialisationLoadFromProject(const QString& AProjectGUID, const QString& AProjectID,
                                               quint32 AObjectID, const TQClass_ObjectTypeDefinitions* ASource,
                                               const QString& AObjectTypeDesc, const QString& ACreateDate,
                                               int ALocRegOptions);
    // The same with today's date ("YYYYMMDD") and the options 0.
    void RUNTIME_InitialisationNewInProject(const QString& AProjectGUID, const QString& AProjectID, quint32 AObjectID,
                                            const TQClass_ObjectTypeDefinitions* ASource,
                                            const QString& AObjectTypeDesc);
    void RUNTIME_Initialisation(const QString& AProjectID, quint32 AObjectID,
                                const TQClass_ObjectTypeDefinitions* ASource, const QString& AObjectTypeDesc);
    // An object of no project: project id "030164", object id 9999.
    void RUNTIME_Initialisation(const TQClass_ObjectTypeDefinitions* ASource, const QString& AObjectTypeDesc);
    // The edit design profile table "$DPSTRUC" once, then the temporary table sets.
    void RUNTIME_Prepare();
    // TTABS_CreateTempTableSet for the five categories.
    void RUNTIME_PrepareTempTables();
    // A new object: every general-data record made, the object formulas of creation run, the class data told.
    void RUNTIME_PrepareAfterCreate();
    // The class data of the object's class table (if any) is told that the object was created (or copied).
    void RUNTIME_PrepareClassObjects(bool ACreateCopy);
    // The general-data values "TK25", "ARFACHEXT", "ARNUM", X, Y and elevation as loaded.
    void RUNTIME_SpecialInitsAfterLoad();
    // A parent database, the descriptor "ABDBSEP3" (RUNTIME_LocEditROTEX: also "KEVNHA") and INFO_LocEditROTEX.
    bool RUNTIME_LocEditROTEX_SEP3() const;
    bool RUNTIME_LocEditROTEX() const;
    // False without parent database, else PROJECT_CanDeleteObjects of the object's project.
    bool RUNTIME_CanDeleteFromDatabase() const;
    // The warnings of the customer editions after a save (archive number, map sheet, end depth); true when one was
    // shown; false without parent database.
    bool RUNTIME_SpecialWarningAfterEditAfterSave();

    // ---- TABLES_: structures (QuarvoObject_Tables.cpp)
    // The type's data structure of the descriptor; else, for "A:B" with both parts set, the structure of A.
    TQClass_TableStructure* TABLES_FindDataStructure(const QString& ADescriptor) const override;
    // The type's chosen data structure of the table type (-1: any).
    TQClass_TableStructure* TABLES_FindDataStructure(int ATableType, bool AIgnoreInvisible = false) const;
    QString TABLES_FindDataStructureDesc(int ATableType, bool AIgnoreInvisible = false) const override;
    TQClass_TableStructure* TABLES_FindGenDataStructure() const { return TABLES_FindDataStructure(1); }
    bool TABLES_HasDataStructure(int ATableType, bool AIgnoreInvisible = false) const;
    bool TABLES_HasDataStructure(const QString& ADescriptor) const;
    int TABLES_FindDataStructureType(const QString& ADescriptor) const;
    // The field names of the object's table of inventory type ATableType appended to AList inside one update:
    // 1 the object type's general-data tables (no start field), 8 filters and 9 samples from AStartField on, 31
    // filter versions from field 2 on. The answer is the long name of the first primary sign field of the filter or
    // sample structure, empty for type 1 and without such a field. Any other type, or no structure of that type,
    // adds nothing and answers empty.
    QString TABLES_GetINVTabFieldNames(int ATableType, TStringList& AList, TLTO_BuildFieldListOptions AOptions,
                                       int AStartField) const;

    // ---- TABLES_: tables
    // The table of the descriptor when the type has a structure for it; none otherwise.
    TQClass_Table* TABLES_FindTable(const QString& ADescriptor) const override;
    TQClass_Table* TABLES_FindTableByType(int ATableType) const;
    // The layer data a data source names (QuarvoObject_Layers.cpp): its table (TABLES_FindTable), else, for a
    // compound source "table:part" with both parts, the table of the first part. A table whose structure is class
    // data answers its ground description: the borehole of the part's description type (the first borehole without
    // a part), or a borehole held directly; any other class data and a compound source whose table is no class data
    // give none.
    TQ_Quarvo* TABLES_FindLayerDataClass(const QString& ADataSource) const;
    // The table, made when missing; none when the type has no such structure.
    TQClass_Table* TABLES_TableNeeded(const QString& ADescriptor) override;
    TQClass_Table* TABLES_TableNeeded(int ATableType);
    // A new table appended to DataTables; with shared definitions it keeps only its DataDescriptor. Class data
    // follows from the structure (ground description 1270, "%Q1SMPGD" 539, TabToClassMappings).
    TQClass_Table* TABLES_CreateObjectTable(const TQClass_TableStructure* AStructure);
    // A structure that a graphic needs, added to the object type's definitions (see
    // TQClass_ObjectTypeDefinitions::AddStructure_PrepareForGraphic); none without definitions.
    TQClass_TableStructure* OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(const QString& ATableDesc,
                                                                           const QString& ADisplayName,
                                                                           quint16 ATableType, quint16 ATableLanguage,
                                                                           quint32 ATableOptions) override;
    TQClass_Table* TABLES_CreateObjectTable(const QString& ADescriptor);
    void TABLES_DeleteTable(const QString& ADescriptor);
    // TABLES_FindTableByType; the well version types 27 to 31 fall back to the plain types 4 to 8.
    TQClass_Table* TABLES_FindWellTableByType(int ATableType) const;
    // A new table as TABLES_CreateObjectTable makes it, taken out of DataTables: the caller owns it. None without
    // such a structure.
    std::unique_ptr<TQClass_Table> TABLES_CreateEmptyObjectTable(const QString& ADescriptor);
    // A new table for every data structure of the table type, existing ones not looked for.
    void TABLES_CreateSpezialTables(int ATableType);
    // Frees every table whose structure has the table type.
    void TABLES_DeleteSpezialTabs(int ATableType);
    // Frees all tables and rebuilds the temporary table sets.
    void TABLES_ClearData();
    void TABLES_BeforeDuplicateObject();
    // Frees every table without records and without class data.
    void TABLES_RemoveEmptyTables();
    int TABLES_GetRecordCount(int ATableType) const;
    bool TABLES_HasDataInSepzTable(quint8 ATableType) const;
    // With layer components the record-number-th main layer (ALayerID -1) or component of the layer; else the
    // record at that index; none when missing.
    TQClass_Record* TABLES_GetRecord(const QString& ADescriptor, int ARecordNumber, int ALayerID) const;
    // Main layers or one layer's components with layer components, else the records; 0 without table.
    int TABLES_GetTypeDependedRecordCount(const QString& ADescriptor, int ALayerID) const;
    // The last main layer or component (or record) when it is empty.
    void TABLES_DeleteLastEmptyRecord(const QString& ADescriptor, int ALayerID);
    bool TABLES_RecordWasInserted(const QString& ADescriptor, int ARecordIndex) const;
    double TABLES_GetMaxTableDepth(int ATableType) const;
    // Type 1: the object's own id and true; else the "INVID" of the record with that id, true only for 16
    // characters. False and empty without table or record.
    bool TABLES_GetInvIdByRecId(int ATableType, int ARecordID, QString& AINVID) const;
    // The field indexes a grid shows: for "$DPSTRUC" 3 up to the last field of the edit design profile, else
    // as the definitions decide.
    void TABLES_SetGridFldIndexes(const TQClass_TableStructure* AStructure, TQClass_IDList* AFields) const;
    void TABLES_SetGridFldIndexes(const QString& ADescriptor, TQClass_IDList* AFields) const;
    // The class data of the table when it is of that class (by class number); none otherwise.
    TQ_Quarvo* TABLES_FindTableClassData(const QString& ADescriptor, quint16 AClassID) const;
    // The class data of the first table whose class data is of that class, with the table descriptor.
    TQ_Quarvo* TABLES_FindTableClassData(quint16 AClassID, QString& ADescriptor) const override;
    TQ_Quarvo* TABLES_FindTableClassData(quint16 AClassID) const;
    // The class data of the table of that type when it is of that class, with the structure descriptor; none and an
    // empty descriptor otherwise.
    TQ_Quarvo* TABLES_FindTableClassData(int ATableType, quint16 AClassID, QString& ADescriptor) const;
    TQ_Quarvo* TABLES_FindTableClassData(int ATableType, quint16 AClassID) const;
    // One list item per table whose class data draws a preview: the structure's display name, " [", the table
    // descriptor and "]", with the class data's image index.
    void TABLES_AddQuarvoDrawClasses(TStringList& AList) const;
    // Draws the preview of the named table's class data into the rectangle (as a graphic); false when the table is
    // missing or its class data draws none.
    bool TABLES_DrawQuarvoClass(const QString& ADescriptor, QPainter* ADC, const TRect& ARect) const;
    bool TABLES_HasStructuresWithTableClassData() const;
    bool TABLES_TableIsClassData(const QString& ADescriptor) const;
    QString TABLES_GetLongTabNameIPLocalized(const QString& ADescriptor) const;
    QString TABLES_GetFieldDictDesc(const QString& ADescriptor, int AFieldIndex) const;
    // Replaces one code (or a quoted text) in a coded field. While the field's dictionary cannot be found in the
    // registration the first occurrence of the search text is replaced as plain text.
    bool TABLES_ReplaceCodes(const TQClass_TableStructure* AStructure, int AFieldIndex, const QString& AOldContent,
                             const QString& ASearch, const QString& AReplace, QString& ANewContent) const;
    // -1 when the table does not exist.
    int TABLES_GetRecordCount(const QString& ADescriptor) const;
    // Layer tables (2, 19, 40): depth-to of the last main layer; other tables: the largest depth-to, from 0.
    double TABLES_GetMaxTableDepth(const TQClass_Table* ATable) const;
    double TABLES_GetMaxTableDepth(const QString& ADescriptor) const;
    // Project id + object id (4 digits) + inventory type ("???" below 3 characters) + the highest counter
    // (characters 14 to 16 of the field) + 1 in three digits. Past the counter 999 EQuarvoError 4244 is raised, as
    // a fourth digit would make the id longer than its 16 characters. A pipes-and-installations table (type 6, or
    // 29 with well versions) gives ids of its filter table (8, or 31): with an investigation type of fewer than
    // three characters or with "?" among them (the structure check pads a short one with "?") it takes the filter
    // table's when that has one, and the counters of the filters' "INVID" count too.
    QString TABLES_GetNewInvID(const TQClass_Table* ATable, int AFieldIndex) const;
    QString TABLES_GetNewInvID(const TQClass_Table* ATable) const;
    // Resolves the table part of a text-template item; the structure, none when the table name names none.
    // ARecordNumber: -2 none chosen, -3 all records joined by AListDelimiter, else the 0-based index (-1: none).
    TQClass_TableStructure* TABLES_FindMacroTable(const QString& AMacro, const QString& APredefinedINVID,
                                                  QString& ATableName, int& ARecordNumber,
                                                  QString& AListDelimiter) const;

    // The table's display name and its data source (its descriptor); for a SEP3 layer version ("S3SCHDAT") with an
    // interpretation group other than "ERST" (or with AProvideERST) the group's long text of the dictionary
    // "S3INTGRP", when that dictionary is loaded, and the data source "SV_V" + the group code.
    QString TABLES_GetDisplayName(const TQClass_Table* ATable, bool AProvideERST, QString& ADataSource) const;
    // For an "ABDBSEP3" object a data source "SV_V" + interpretation-group code becomes the descriptor of the layer
    // version of that group; every other text comes back unchanged.
    QString TABLES_GetDataTableDescriptorFromDisplayDataSource(const QString& ADataSource) const;

    // ---- TABLES_: record and object formulas (QuarvoObject_Formulas.cpp). A run sets AnyDataChangeDetected, gives
    // every addressed record of a table with "QUARVOGUID" an empty GUID a new one (in tables of type 10 only records
    // already marked updated), runs the built-in rules and then the formulas the system's object-type definitions
    // configure for the table's structure and the options. A configured formula that ends in a calculation error
    // leaves its destination unchanged; the run completes and then raises EQuarvoError 6016 (the formula) with the
    // parser's message as a further line (EC_ValidationError). Nothing runs without a table.
    // ARecord none: every record. AFieldIndex: the changed field (-1: none), for the formulas with an event field.
    // ACalculatedFields (optional) receives once each field a built-in rule or formula changed; in a general-data
    // table (type 1) each field a formula changed is also written into the general data.
    void TABLES_CalculateRecordFormulas(TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex,
                                        TQClass_IDList* ACalculatedFields, TFormulaCalculationOptions AOptions);
    // The built-in rules for one record: the from-depth of an updated main layer (tables that calculate the layer
    // from the depth), "PUS2SVDA" (PETH1-3, STRATV, STRATB), "VUKESCHV", "VUKEHYDI", "VUKEINGI" (A1-A5 and the
    // clearing of the layer kinds) and "KEVNHA" (ERFSD, DATUMSD, ESTRAT). The from-depth changes are not listed.
    void TABLES_CalculateHardCodedRecordFormulas(TQClass_Table* ATable, TQClass_Record* ARecord,
                                                 TQClass_IDList* ACalculatedFields,
                                                 TFormulaCalculationOptions AOptions);
    // The general data as one record of a temporary table (marked updated when the general data changed), its
    // record formulas, the record written back; then every data table in list order but the general-data and
    // class-data tables. Formula errors raise as in TABLES_CalculateRecordFormulas, after the whole object ran.
    void TABLES_CalculateObjectFormulas(TFormulaCalculationOptions AOptions);

    // ---- TABLES_: data taken over from another site object (QuarvoObject_DataAssignment.cpp). The source may be of
    // another object type: fields are matched by name. Every copied record is marked trst_update and its table
    // WasUpdateC. Nothing raises; a missing table, structure or field is passed over.
    // Every general-data field of the source's type written here (empty values too, with override); then the
    // first record's "QUARVOGUID" of every general-data table whose twin here has that field and a first record.
    void TABLES_AssignGENDATA(TQClass_QuarvoObject& ASource);
    // The destination table (made when missing) emptied and filled from the source table, field by field by name
    // ("source|destination" lines of ARenaming rename; the first line for the name wins). Fields 0 and 1 and
    // fields past 1024 are never copied; a field is copied only when its destination accepts its data; a record
    // without values gives none; copies keep the source's record id. Nothing without source records or a
    // destination structure.
    void TABLES_AssignDataByFieldName(const TQClass_QuarvoObject& ASource, const QString& ASourceDescriptor,
                                      const QString& ADestinationDescriptor, const TStringList* ARenaming);
    // For each source table of class data in list order: the class data copied into the same table here (a new
    // plain one when the source has none). The first such table this type lacks ends the copy.
    void TABLES_AssignClassData(const TQClass_QuarvoObject& ASource);
    // General data, class data, then every other table by field name; with AClearSourceData each source table is
    // emptied once copied.
    void TABLES_AssignMapObjectType(TQClass_QuarvoObject& ASource, bool AClearSourceData);
    // Every table freed, then one object record per data structure of the type with the sample values "A"
    // (type C), "03.01.1964" (D), "B" (M) and "1" (N); fields of other types keep their defaults.
    void TABLES_CreateDummyRecordWithData();

    // ---- TABLES_: change bookkeeping
    void TABLES_ResetUpdateFlags();
    void TABLES_SetAllUpdStatus();
    // LocRegUpdate when the parent database's "LOCREG" has the field.
    void TABLES_CheckSetLocRegUpdate(const QString& AFieldName);
    // Whether any table must be written; refreshes WasUpdateC.
    bool TABLES_CalculateUpdated();
    // Every table whose WasUpdateC is set recodes the dictionary input codes of its changed records.
    void TABLES_RecodeInputCodes();
    // The table types of the well-design versions: a structure of table type 26.
    bool WELL_HasVersions() const;
    // Project id, object id in four digits, the general-data investigation type ("???" without general data) and
    // the counter "000".
    QString INVID_GetLocationINVID() const;

    // ---- INVID_, TRC_: inventory ids and text languages (QuarvoObject_InventoryIds.cpp). An inventory id has 16
    // characters: project id (6), object number (4 digits, zero-padded and never cut), inventory type (3: the
    // investigation type of the table's description) and running number (3; "000" for the object itself). Filters
    // (table type 8, or 31 with well-design versions) and samples (9) keep theirs in the field "INVID". Nothing here
    // touches the database; a missing table, structure or record gives an empty text or none and changes nothing.
    // The investigation type of the general-data structure; "???" without one.
    QString INVID_GetLocationInvType() const;
    // The investigation type of the structure of the table type; empty without one.
    QString INVID_GetTableInvType(int ATableType) const;
    // 1: the own id; 8, 9 or 31: the "INVID" of the record at the 1-based position of the table of that type.
    QString INVID_GetINVIDByDataSourcePosition(int ADataSourceType, int APosition) const;
    // The object's long name; for a filter's or a sample's id (a sample wins) "INVNAME (INVZBEG - INVZEND)" of its
    // record, the depths as stored.
    QString INVID_GetLongName(const QString& AINVID);
    QString INVID_GetLongNameByDataSourcePosition(int ADataSourceType, int APosition);
    // Every non-empty "INVID" of the tables of the type becomes ANewPRJID, ANewLOCID in four digits (-1: the
    // current number), ANewINVT (empty: the structure's investigation type) and its old running number; the records
    // are marked updated.
    void INVID_ChangeTableINVID(int ASpezTab, const QString& ANewPRJID, const QString& ANewINVT, int ANewLOCID);
    // The table types 6, 8, 29 and 31, in this order.
    void INVID_ChangeASBINVID(const QString& ANewPRJID, int ANewLOCID);
    // The samples (table type 9).
    void INVID_ChangePRBINVID(const QString& ANewPRJID, int ANewLOCID);
    // New project id and number (-1: kept) in the parameters, the own id anew, then filters and samples; link tables
    // are left to the caller (INVID_ChangeLinks).
    void INVID_ChangeINVID(const QString& ANewPRJID, int ANewLOCID);
    // ANewPRJID, ANewLOCID in four digits, then characters 11 to 16 of the id.
    static QString INVID_ChangeObject(const QString& AINVID, const QString& ANewPRJID, int ANewLOCID);
    // The same with the object's project id and number.
    QString INVID_ChangeObject(const QString& AINVID) const;
    static void INVID_ListChangeObject(TStringList& AINVIDs, const QString& ANewPRJID, int ANewLOCID);
    // Adds the ids of one inventory table (1 the object, 8 the filters, 9 the samples, 31) that pass the filters:
    // the frame id, the kinds (comma-separated; a kind value passes when listed, or with AINVArtenExcl when not) of
    // the kind field (AINVArtenField, else the first primary sign field) and the record condition. Empty ids are
    // passed over; a record is attached to its line.
    void INVID_PrepareINVIDs(int AINVIDType, const QString& AFrameINVID, const QString& AINVArten,
                             const QString& AINVArtenField, bool AINVArtenExcl, const QString& AOptionalSelection,
                             TStringList& AINVIDList) override;
    void INVID_PrepareINVIDs(int AINVIDType, TStringList& AINVIDList);
    // In the link tables (type 12): field 2 becomes the new project and number with its characters 11 to 16, field
    // 3 the new project with its characters 7 to 16; record states stay.
    void INVID_ChangeLinks(const QString& ANewPrjID, qint16 ANewLocID);
    // Appends "long name TAB [id]": 1 the object, 2 every filter, 3 every sample (an empty id gives "[]").
    void INVID_GetInvIDList(quint8 AWhatInvs, TStringList& AInvIDList);
    // The Tab_Language of the sample structure / of the structure of the descriptor; GetLanguageID without one.
    quint8 TRC_GetPRBDrvNumb() const;
    // The Tab_Language of the well-design structure (WELL_FindWellDesignTableDesc); GetLanguageID without one.
    quint8 TRC_GetASBDrvNumb() const;
    quint8 TRC_GetDrvNumb(const QString& TabDesc) const;
    // The record of the filter table (31, falling back to 8 as in TABLES_FindWellTableByType) / of the sample table
    // (9) whose "INVID" equals the id; none when there is none.
    TQClass_Record* WELL_FindFilterByInvID(const QString& AINVID) const;
    // The record of the filter table (31, else 8) whose "INVID" equals the id, with the table's structure; false
    // and the outputs untouched without table or record.
    bool WELL_FindFilterByInvID(const QString& ASearchInvID, TQClass_Record*& AnFilDS,
                                TQClass_TableStructure*& AFilTabDef) const;
    TQClass_Record* SAMPLES_FindSampleByInvID(const QString& AINVID) const;

    // ---- SAMPLES_, SVQ_: samples and layer-query information (QuarvoObject_Samples.cpp). Sample tables (table
    // type 9) hold the inventory id in field 2 and the depth in field 4; the sample type is the first primary sign
    // field, the condition the integer field "SMP_COND". Nothing raises for missing data: a missing table,
    // structure, record or field gives none, false or an empty text.
    // Copies of the samples with Von < depth <= Bis and, when SampleTypes (comma-separated, parts trimmed, empty
    // parts dropped) lists any, a non-empty sample type equal to one of them; none without sample records or
    // when nothing matched. The caller owns the table.
    std::unique_ptr<TQClass_Table> SAMPLES_CreateSampleList(double Von, double Bis, const QString& SampleTypes) const;
    // The samples of one layer (TABLES_GetRecord with RecordIndex and LayerID): from the depth-to of the record
    // before it (0 for the first) to its depth-to, of every type; none without the structure or the layer.
    std::unique_ptr<TQClass_Table> SAMPLES_CreateSampleList(const QString& Desc, int RecordIndex, int LayerID) const;
    // The first sample whose field 2 equals SearchInvID, with the structure of its table; false and the outputs
    // untouched without table, structure or sample.
    bool SAMPLES_FindSampleByInvID(const QString& SearchInvID, TQClass_Record*& ARecord,
                                   TQClass_TableStructure*& AStructure) const;
    // The sample with the inventory id, the index of "SMP_COND" and its integer value; false without that field
    // or sample.
    bool SAMPLES_GetSampleCondition(const QString& INVID, TQClass_Record*& SampleRecord, int& SMPCONDField,
                                    int& SMPCONDValue) const;
    // "$" + the name of field 4 of the sample structure + "$"; empty without sample structure.
    QString SAMPLES_CreateDefaultTranslation() const;
    // One layer text per layer picture at its bottom depth: the translation of the picture's layer-query
    // parameters (fields 3 and 4 the layer's top and bottom) by ATXFormel in the current translation language and
    // unit system, with the layer variables of that layer; an empty text for a picture without parameters. False
    // without pictures or when no text was made.
    bool SVQ_CalcQLQTexte(const QString& ATXFormel, const TSVO_LayerPics* ALayerPics, TSVO_LayerTexts& AResTexte);
    // The object's id, type and elevation, the highest groundwater level of the layer table (for "PUSNSTV2" of
    // "$GISGW$" when that general-data field has content) and the object's record translation.
    TQuarvoObjectLayerQueryInfo SVQ_GetLayerQueryInfo(const QString& LayerTableDesc) override;

    // ---- CATTABS_, TTABS_, WELL_: category tables, versions and temporary tables (QuarvoObject_CategorieTables.cpp)
    // A master (register) table with one record per series and a detail table with the records of all series, each
    // carrying its series in the version field; one temporary table per series ("SOND0003": prefix and the series in
    // four digits) for editing. Look-ups answer null, -1 or an empty text when a table, structure or series is
    // missing; only TTABS_TempTablesAt raises (the list range error).
    TObjectDetailTables& CATTABS_CategorieTables(TCategorieTableType ACategory);
    // Characters 5 to 8 as a whole number; -1 when they are none.
    static int CATTABS_GetTableVersion(const QString& ADescriptor);
    static QString CATTABS_GetTableDescriptor(TCategorieTableType ACategory, int ANumber);
    QString CATTABS_GetMasterTableDescriptor(TCategorieTableType ACategory) const;
    TQClass_Table* CATTABS_FindMasterTable(TCategorieTableType ACategory) const;
    TQClass_Table* CATTABS_MasterTableNeeded(TCategorieTableType ACategory);
    TQClass_Record* CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory, int ANumber,
                                                     int& ARecordIndex) const;
    TQClass_Record* CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory, int ANumber) const;
    // The highest version of the master table + 1 (1 for an empty one); -1 without master table.
    int CATTABS_GetNewVersionNumber(TCategorieTableType ACategory);
    QString CATTABS_GetNewVersionDescriptor(TCategorieTableType ACategory);
    // The table of the version, its master record made when missing (with the defaults of the SEP3 titles and of
    // "PUS2SVST"); well-design versions are shown and answer the table "$%ABST".
    TQClass_Table* CATTABS_VersionNeeded(TCategorieTableType ACategory, int ANumber, int& ARecordIndex);
    // Deletes the master record and empties the version's temporary table; the first remaining version, -1 without
    // master table.
    int CATTABS_DeleteVersion(TCategorieTableType ACategory, int ANumber);
    int CATTABS_GetFirstVersion(TCategorieTableType ACategory) const;
    bool CATTABS_DetailTabEmpty(int AMasterTableType, const TQClass_Record* AMasterRecord) const;
    static bool CATTABS_GetCategorieTableType(int AMasterTableType, TCategorieTableType& ACategory);
    bool CATTABS_GetCategorieTableType(const QString& AMasterDescriptor, TCategorieTableType& ACategory) const;
    TQClass_Table* CATTABS_GetDetailTabByRegisterRecord(int AMasterTableType, const TQClass_Record* AMasterRecord);
    // The temporary table of the series filled anew from the detail table (records with an empty version field
    // belong to series 1); its record-id list rebuilt, so the copies count as loaded.
    TQClass_Table* CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategory, int ANumber);

    // One temporary table per wanted series (piezometer: always 1 to 9; else the master records' versions); tables
    // of series no longer wanted are emptied, not removed.
    void TTABS_CreateTempTableSet(TCategorieTableType ACategory);
    TQClass_Table* TTABS_FindTempTable(TCategorieTableType ACategory, int ANumber) const;
    TQClass_Table* TTABS_FindTempTable(TCategorieTableType ACategory, const QString& ADescriptor) const;
    // None when the object type has no detail structure of the category.
    TQClass_Table* TTABS_AddTempTable(TCategorieTableType ACategory, int ANumber, const QString& AName);
    // Raises the argument-out-of-range error outside the list; none when the category has no list.
    TQClass_Table* TTABS_TempTablesAt(TCategorieTableType ACategory, int AIndex) const;
    // The table taken out of the category's list: the caller owns it. None when it is not there.
    std::unique_ptr<TQClass_Table> TTABS_DeleteTempTableReference(TCategorieTableType ACategory, TQClass_Table* ATable);
    void TTABS_RemoveTempTables(TCategorieTableType ACategory);
    // The detail table rebuilt from the temporary tables: first the loaded records, then the new ones (with a fresh
    // record id, except data sequences), each group in list order; then sorted per category.
    void TTABS_UpdateSummaryTable(TCategorieTableType ACategory);
    // The first structure of table type 2 (else 19) and whether the object has its table.
    bool TTABS_HasLayerTab(QString& ADescriptor) const;

    // Well-design versions: title table 26 ("INTV", "INTVNAME"), version tables 26 to 32 twin the plain tables 3 to
    // 8 and 15, which show one version at a time.
    // "INTVNAME [INTV]" per title record.
    void WELL_AddVersionNames(TStringList& AList) const;
    int WELL_GetVersionByName(const QString& AName) const;
    int WELL_GetVersionByRecordCnt(int ARecordNumber) const;
    QString WELL_GetVersionNameByDesc(const QString& ADescriptor) const;
    void WELL_CopyVersionRecords(int AVersion, int AVersionTableType, int APlainTableType);
    void WELL_ShowVersion(int AVersion);
    // After the plain table of the type (3 to 8, 15) was edited: when it has changes, its records replace the
    // version's records in the twin version table (26 to 32; for 3 every title keeps its own "INTV"), written anew.
    // For the pipes (6) and titles (3) the pipe versions' filters are then checked and, when they changed, the
    // version's filters shown again and the pipes given the ids of their versions.
    void WELL_UpdateDataFromVersion(int AVersion, int APlainTableType);
    bool WELL_AssignVersionTitle(const QString& AVersion, const TQClass_Record* ARecord,
                                 const TQClass_FieldDefs* AFieldDefs);
    // A copy of the table whose records lose their "INTV" value and have every other value one field lower; owned
    // by the caller.
    static std::unique_ptr<TQClass_Table> WELL_CreateFILREGTable(const TQClass_Table* ASourceTable);
    QString WELL_GetStmTabDesc() const;
    QString WELL_GetFILTabDesc() const;
    int WELL_GetFILTabType() const;

    // ---- WELL_: well design and filters (QuarvoObject_Wells.cpp). Nothing raises: a missing table, field or
    // version gives -1, 0 or false and changes nothing.
    // A data structure of the well-design types 3, 26, 4, 27, 15, 32, 5, 28, 6, 29, 7 or 30.
    bool WELL_HasDesignTables(bool AIgnoreUnvisible) const;
    // The structure that stands for the well design: 26 (with versions), else 4, 15 or 5, else 6, else 7 or 3;
    // empty without one.
    QString WELL_FindWellDesignTableDesc() const;
    // A record in a table of the types 4, 15, 5, 6, 7 or 3; only then AHasLockedINV tells whether an id of the
    // pipes table (6) is used by measurements.
    bool WELL_HasData(bool& AHasLockedINV) const;
    // The same object type (case ignored), or both in the list of types that exchange well data.
    bool WELL_CanAssignData(const QString& ASourceObjectType) const;
    // Whether an id of the pipes table (6) is used by measurements; false without that table.
    bool WELL_VersionHasMeasurements() const;
    // Appends a copy of the version's title record and of its records in 27, 28, 29, 30 and 32 (not the filters,
    // 31) as a new version; its number, -1 without title table, "INTV" or "INTCNT" or without the version.
    int WELL_CopyVersion(int ACurrentVersion);
    // Deletes the version's title and its records in 27 to 32 and renumbers the positions ("INTCNT") of the
    // following titles; the number of the version before it. 0 (nothing deleted) for the first or an unknown
    // version, -1 without title table, "INTV" or "INTCNT".
    int WELL_DeleteVersion(int AIntV);
    // Keeps the filter table (31 for the pipe versions 29, 8 for the pipes 6) in step with the measuring-point
    // codes of "ELCODE": an id and a filter record for each measuring point, none for other installations.
    // Records with a lock mark keep their ids and filters. False, and nothing changed, for a table of another
    // type or when the code dictionary of "ELCODE" is not loaded; else whether a filter record changed.
    bool WELL_CheckINVIDs(const QString& ARTDesc);
    // The well design (table types 3 to 8 and 15) replaced by the source's, by field name; between a SEP3 object
    // and one without SEP3 the materials and methods of the boreholes and pipes are recoded through their
    // dictionaries (when registered). The taken-over filter and installation ids are given this object's project
    // and number, and the piezometer tables rebuilt.
    void WELL_AssignData(const TQClass_QuarvoObject& ASource);
    // Every filter id of the object, taken to its project and number, is among the filter ids of the import
    // object (case ignored); true when the object has no filter.
    bool WELL_CheckFilters(TQClass_QuarvoObject& AImportObject);

    // ---- DATASEQ_: data sequences (QuarvoObject_DataSequences.cpp)
    // A register table (type 10: 2 "SNDID", 3 "SNDNAME", by name "TYPEGUID", "PARDESC") and the values (type 11: 2
    // "SNDID", 3 "DEPTH", 4 "SNDVALUE"); each sequence is the temporary table "SOND" + its number. Names are compared
    // without regard to case. Look-ups answer null, false or an empty text for a missing table, record or name.
    bool DATASEQ_IsRegistered(const QString& DSName, QString& SeriesDesc) const;
    bool DATASEQ_IsRegistered(const QString& DSName) const;
    // Appends a register record for the descriptor's number; does not look for the name. False without register
    // or values structure.
    bool DATASEQ_Register(const QString& ADesc, const QString& AName);
    bool DATASEQ_CheckRegister(const QString& ADesc, const QString& AName);
    // The data-sequence types of the object type: those of the system's object-type definitions, which load them;
    // without system definitions of the type, those of the object's own definitions. None without either.
    TQClass_DataSequenceTypesHolder* DATASEQ_TypesHolder() const;
    // "TYPEGUID" and "PARDESC" from the object type's data-sequence types; nothing without "TYPEGUID" or types.
    void DATASEQ_SetPardescTypeGUID(const QString& ASNDName, const TQClass_TableStructure* ATableStructure,
                                    TQClass_Record* ARecord) const;
    QString DATASEQ_GetFirstName() const;
    QString DATASEQ_GetTypeGUIDByDesc(const QString& DSDescriptor) const;
    // By simple name, with regard to case.
    QString DATASEQ_GetTypeGUID(const QString& ASimpleSNDNAME) const;
    // The value field of the data-sequence type with that GUID (plain types first, then design-profile, then
    // general-data types; GUID without regard to case); null when the object type has no such type.
    TQClass_FieldDef* DATASEQ_FindSystemValueFieldDef(const QString& ATypeGUID) const;
    // The unit symbol of the value field of the sequence's type in the unit system; empty without type GUID or type.
    QString DATASEQ_GetSystemValueFieldUnit(const QString& ADSDescriptor, const QString& AUnitSystem) const;
    // The table's units for a conversion: its depth field (3) takes the unit definitions of the depth field of the
    // object type's values structure in the system's definitions (the object's own without them); when ATypeGUID
    // names a data-sequence type, every field from 4 on becomes a real field with the units of its value field.
    void DATASEQ_PrepareUnitSystemStructure(TQClass_Table& ATable, const QString& ATypeGUID) const;
    // The table's editing structure: every field from 4 on becomes a text field with the units of the value field
    // of the object's values structure; then, when the sequence's register record has a type GUID,
    // DATASEQ_PrepareUnitSystemStructure. Nothing without the values structure.
    void DATASEQ_PrepareEditStructure(TQClass_Table& ATable, const QString& DSDescriptor) const;
    // Without a leading "_DP" and the three characters after it, then without "_GDS" and the one after it.
    static QString DATASEQ_MakeSimpleSNDNAME(const QString& ASNDNAME);
    int DATASEQ_GetStrucSNDNAMELength() const;
    QString DATASEQ_GetNamesDictionary() const;
    // The type's display name; the name itself while the object type has no data-sequence types.
    QString DATASEQ_FindDataSequenceTypeDisplayName(TSVO_SndListType SndListType, const QString& DSName) const;
    bool DATASEQ_HasDataSequenceType(TSVO_SndListType SndListType, const QString& DSName) const;
    TQClass_Table* DATASEQ_FindTableByName(const QString& ASondiName) const;
    TQClass_Table* DATASEQ_GetTable(const QString& TabDesc) const;
    TQClass_Table* DATASEQ_GetTable(int ID) const;
    TQClass_Record* DATASEQ_ReturnSndRegRecord(const QString& TabDesc) const;
    // The sequence registered under the descriptor, its table emptied or added; null without values structure or
    // when the registration fails.
    TQClass_Table* DATASEQ_CreateDataTable(const QString& ADesc, const QString& AName);
    // A new sequence under the next free number; EQuarvoError 2081 when the name is registered.
    TQClass_Table* DATASEQ_CreateNew(const QString& AName);
    TQClass_Table* DATASEQ_TableNeeded(const QString& SndName);
    void DATASEQ_RenameSndTable(const QString& ALTDesc, const QString& ALTName);
    void DATASEQ_DeleteSndTable(const QString& ALTDesc);
    // Every sequence whose table has no record, or one record with empty depth and value.
    void DATASEQ_DeleteEmptySndTables();
    void DATASEQ_RemoveAll();
    void DATASEQ_UnloadData();
    // The register structure is a main table: each sequence's values are kept as one text in its register row.
    bool DATASEQ_HasBlobs() const;
    // "depth TAB value CR LF" per record with a depth.
    static QString DATASEQ_CreateSndBlobString(const TQClass_Table* ATable);
    // The first record at the depth with a value, else the last at the depth; null when none.
    static TQClass_Record* DATASEQ_GetRecordByLG(const TQClass_Table* Table, double LG);
    // Table option 4 of the register or values structure, else the read-only condition of the register record.
    bool DATASEQ_IsReadOnly(const QString& ADescriptor) const;
    // Calculated once per record: the rules of kind pt_RecordReadOnly that the system's object-type definitions
    // (QuarvoObjectTypeDefinitions) hold for the record's structure.
    TRecordReadOnlyType RECORD_CalculateReadOnlyCondition(TQClass_Record* ARecord) const;
    QString DATASEQ_GetUniplotParamDescription(const QString& SndDesc) const;
    QString DATASEQ_SetUniplotParamDescription(const QString& SndDesc, const QString& Description);
    // The trimmed text after "OstrelDepthName:"; empty without it.
    QString DATASEQ_GetUniplotParamDescriptionHeader(const QString& SndDesc) const;
    // The description, empty when it begins with "OstrelDepthName:".
    QString DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& SndDesc) const;

    // ---- DATASEQ_: design profiles, summary tables, formulas and name lists (QuarvoObject_DesignProfiles.cpp). A
    // design profile P is the three sequences "_DPBE:" P, "_DPLE:" P and "_DPHE:" P (best, low and high
    // estimate), edited side by side in EditDesignProfileTable (columns 4 "BE", 5 "LE", 6 "HE"). A summary table
    // has the first four fields of the values structure, each named ">DS:" + its name, then one value column per
    // sequence named ">DS:" + the name in upper case. Nothing raises; a missing structure or sequence is passed
    // over.
    // The edit table "$DPSTRUC" when it is missing.
    void DATASEQ_CreateEditDesignProfileTable();
    // AList cleared and filled in register order: every name (sndlt_all), none of the profiles and derived
    // sequences (sndlt_pcpt), only profiles (sndlt_dp: with AReduceNames the simple name, each once) or only
    // derived sequences (sndlt_gds: with AReduceNames the simple name). A line is the name, or with descriptor:
    // name, a tab (AWithTabs) or a blank, "[" descriptor "]".
    void DATASEQ_AddNames(TStringList& AList, bool AWithTabs, bool ANamesOnly, bool AReduceNames,
                          TSVO_SndListType ASndListType) const;
    // "9" TAB name " [>DS:" name "]" per sequence, sorted by name.
    void DATASEQ_AddTableNamesLV(TStringList& List) const;
    // The summary structure for the names, without records; an empty one without values structure or names. When
    // the object type has data-sequence types, each column is numeric ("N") with the unit symbol and format of its
    // sequence's type in the unit system; without them the columns keep the value field's.
    std::unique_ptr<TQClass_Table> DATASEQ_CreateSummaryTable(const TStringList& ASndNames,
                                                              const QString& AUnitsystem) const;
    // The same for every sequence (sorted by name), filled with AWithData.
    std::unique_ptr<TQClass_Table> DATASEQ_CreateSummaryTable(bool AWithData, const QString& AUnitsystem) const;
    // The sequence's values merged into the column: into the row of the same depth (numerically), else a new row.
    static void DATASEQ_AddSNDToSummaryTable(const TQClass_Table& ASequence, TQClass_Table& ASummary, int AColumn);
    // The summary emptied, each existing sequence of the i-th name merged into column 4 + i, sorted by depth.
    void DATASEQ_FillSummaryTable(const TStringList& ASndNames, TQClass_Table& ASummary) const;
    // The profile's three sequences made where missing; unless dpt_user each gets the depth points of the layer
    // table with empty values: 0 and the depth-to of every main layer (three decimals), with dpt_doubleLayer
    // every point but the first and last between one 0.001 above and one below it. A layer table of class data
    // gives no points.
    void DATASEQ_CreateDesignProfile(const QString& ProfilName, TSVO_DesignProfilType DesignProfilType);
    // The edit table emptied, named after the profile and filled with one row per depth text of the three
    // sequences, sorted by depth.
    void DATASEQ_PrepareDesignProfileTable(const QString& ProfilName);
    // With an edit table: the profile's sequences deleted and the edit table emptied.
    void DATASEQ_DeleteDesignProfile(const QString& ProfilName);
    // With an edit table: its profile's sequences renamed to the new profile, which names the edit table.
    void DATASEQ_RenameDesignProfile(const QString& AProfilName);
    // "$Target[fmt]$=expression": the sequence Target (made when missing) emptied and given one record per depth of
    // the sequences the expression names ("$>DS:name$"), with the expression's value where every term has one.
    // fmt: an optional decimal separator (a first character that is no digit) and the decimals; "." and 2 by
    // default, 2 for decimals that are no whole number.
    void DATASEQ_CalculateFormula(const QString& Formula);
    // The display names of the type's visible structures of the table types, each after its image index and a
    // tab, localised for the user interface.
    void TABLES_AddTableNamesImages(TStringList& AList, const TLTO_TabSet& ATabs) const;
    // A node for the structure (display name, descriptor, class image) below the parent and its fields below it
    // (AddFieldNamesToTree); nothing without structure.
    void TABLES_AddFieldNames(const QString& TableDescriptor, TQClass_QuarvoTree* Tree,
                              TQClass_QuarvoTreeNode* ParentNode, TLTO_BuildFieldListOptions BuildFieldListOptions,
                              const QString& Prefix) const;
    void TABLES_AddFieldNames(int TableType, TQClass_QuarvoTree* Tree, TQClass_QuarvoTreeNode* ParentNode,
                              TLTO_BuildFieldListOptions BuildFieldListOptions, const QString& Prefix) const;
    // A node for the values structure, below it (image 110) with lbtvo_AddAuto "(Automatic) " + the first name,
    // with lbtvo_AddKein "none", with lbtvo_SndAddDepth the depth-to field as ">DS:" + its name; then every
    // sequence, sorted, with its descriptor (lbtvo_SndForXY: ">DS:" + name) as field and the unit of its type in
    // AUnitSystem (DATASEQ_GetSystemValueFieldUnit). Nothing without the values structure.
    void DATASEQ_BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                 TLTO_BuildFieldListOptions ABuildFieldListOptions, const QString& AUnitSystem) const;
    // A node for the sample structure with its fields "-> " + name, sorted; its investigation type in
    // APrbInvTypeDesc (empty without sample structure).
    void DATASEQ_BuildSampleParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                       QString& APrbInvTypeDesc) const;
    // A node per layer table with its fields "-|  " + structure descriptor + ":" + name, sorted.
    void DATASEQ_BuildLayerParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode) const;

    // ---- importing data sequences from text files (QuarvoObject_DataSeqImport.cpp)
    // The fluorescence-sounding filter ("ROSTSOND", ignoring case) reads its file set (DATASEQ_ImportKELU); every
    // other filter reads a text file (DATASEQ_ImportASCII).
    void DATASEQ_Import(TQClass_DataSeqImportFilter* ImportFilter);
    // The filter's ImportFileName as a plain column file or, with IsUniPlot, as a self-describing file. Every
    // failure is raised again with the line 2082 naming the file. Sequences written before a failure stay.
    void DATASEQ_ImportASCII(TQClass_DataSeqImportFilter* ImpFilter);
    // The same from an open device; AFileName names the file in messages and decides whether lines are split at
    // the list separator (extension ".csv", any case). A read error of the device fails the import.
    void DATASEQ_ImportASCII(TQClass_DataSeqImportFilter* ImpFilter, QIODevice& ADevice, const QString& AFileName);
    // Gives every series of the filter its target sequence by the filter's mode: 5601 (before anything is
    // written) for existing names with idsqm_ErrorWhenExisting; "internal Error: 515A/191109" for a missing
    // current sequence with idsqm_UpdateCurrent.
    void DATASEQ_PrepareImport(TQClass_DataSeqImportFilter* ImportFilter);
    // The self-describing file's lines through a temporary filter "DUNIPLOT" built from its header; 1938 when no
    // line names UNIPLOT or MARWISTEL, 1787 for more than 128 parameters.
    void DATASEQ_ImportSelfDescribing(TQClass_DataSeqImportFilter* ImpFilter, const TStringList& ALines,
                                      const QString& AFileName);
    // The four files of a fluorescence sounding (the filter's ImportFileName N, N with ".PST", ".AVD", ".FVD") as
    // the sequences "Total", "340 nm" to "490 nm" and the pair WV+ / WV- of the filter's DizeBaseLine. Every
    // failure is raised again with the line 1629 naming the file being read; sequences made before it stay. On
    // return ImportFileName names the ".FVD" file.
    void DATASEQ_ImportKELU(TQClass_DataSeqImportFilter* ImpFilter);
    // The object has the sequence "340 nm".
    bool DATASEQ_CanChangeKeluBasis() const;
    // Adds the pair WV+ / WV- for the new base line; 2648 for a missing channel or "Total", 2081 for an existing
    // pair, 2649 for a channel with fewer records than "Total".
    void DATASEQ_ChangeKeluBasis(double NewBasis);

    // ---- GENDATA_: general data by field name (QuarvoObject_GeneralData.cpp)
    // The first non-empty value over the general-data structures in order ("QUARVOGUID" from the main one only).
    QString GENDATA_GetFieldContent(const QString& AFieldName);
    // GENDATA_GetFieldContent of each name, in the order of the names, from one walk over the structures.
    QStringList GENDATA_GetFieldContents(const QStringList& AFieldNames);
    int GENDATA_GetFieldContentInteger(const QString& AFieldName);
    double GENDATA_GetFieldContentReal(const QString& AFieldName);
    double GENDATA_GetX() { return GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")); }
    double GENDATA_GetY() { return GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")); }
    double GENDATA_GetElevation() { return GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")); }
    double GENDATA_GetEndDepth() { return GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDE")); }
    // The date of a "dd.mm.yyyy" value; 0 when empty.
    TDateTime GENDATA_GetFieldContentDateTime(const QString& AFieldName);
    // The value equals the content exactly / without regard to case.
    bool GENDATA_HasFieldContent(const QString& AFieldName, const QString& AContent);
    bool GENDATA_HasSameFieldContent(const QString& AFieldName, const QString& AContent);
    int GENDATA_GetEPSG() { return GENDATA_GetFieldContentInteger(QStringLiteral("EPSG")); }
    QString GENDATA_GetShortName() { return GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")); }
    QString GENDATA_GetLongName() { return GENDATA_GetFieldContent(QStringLiteral("LONGNAME")); }
    // False only when X and Y both equal 0; an empty coordinate is not 0.
    bool GENDATA_HasCoordinates();
    // The structure filled with the general-data fields of the object's type (all general-data tables in one).
    void GENDATA_BuildTableStructure(TQClass_TableStructure* AStructure) const;
    // The record cleared, then every field of the table's structure takes the general-data value of its name.
    void GENDATA_BuildRecord(const TQClass_Table* ATable, TQClass_Record* ARecord);
    // The allow-insert flag of the general-data structure; true without one.
    bool GENDATA_MainTableAllowInsertRecord() const;
    bool GENDATA_HasUnvisibleTable() const;
    // The symbol number of the field's value: the value itself for a field without dictionary (0 when no number);
    // for a dictionary field the symbol of the default definition of the code equal to the value, ADescription the
    // code's default long text and AOrder the definition's drawing order. 0 (ADescription empty, AOrder 0) without
    // field, value, loadable dictionary, code or code definition.
    int GENDATA_GetSitePlanSymbol(const QString& AFieldName, QString& ADescription, int& AOrder);
    // The object type keeps the object as class data in a general-data table, and which.
    bool GENDATA_IsQuarvoClass(QString& ATableDescriptor) const;
    bool GENDATA_IsQuarvoClass() const;
    // That table when it exists and holds class data; none otherwise.
    TQClass_Table* GENDATA_GetQuarvoClassTable() const;
    // "LONGNAME" with override; the class data is told the name; "ANAME" too for an "ABDBSEP3" object.
    void GENDATA_SetLongName(const QString& AName);
    // Every non-empty value of the record under its field's name, with the given override.
    void GENDATA_UpdateRecord(const TQClass_Table* ATable, const TQClass_Record* ARecord, bool AOverride);
    // GENDATA_UpdateRecord of the table's first record; nothing without one.
    void GENDATA_UpdateRecord(const TQClass_Table* ATable, const TQClass_IDList* AFields);
    // The class table's WasUpdateC set and the class data told to advance its version.
    void GENDATA_SetQuarvoClassTableUpdated();
    // The default values of the source's same-named core structures of table type 1 written into the records. They
    // go into the tables' own structures: a table that shares its type's structure takes its own copy first, so
    // that no other object of the type takes them over.
    void GENDATA_SetDefaults(const TQClass_ObjectTypeDefinitions* ASource);
    TQClass_FieldDef* GENDATA_FindField(const QString& AFieldName, TQClass_TableStructure*& AStructure) const;
    TQClass_FieldDef* GENDATA_FindField(const QString& AFieldName) const;
    bool GENDATA_HasField(const QString& AFieldName) const { return GENDATA_FindField(AFieldName) != nullptr; }
    // The one record of the general-data structure, made (with default values) when missing.
    TQClass_Record* GENDATA_FindRecord(const QString& ADescriptor, TQClass_Table*& ATable);
    TQClass_Record* GENDATA_FindRecord(const QString& ADescriptor);
    // Writes every general-data copy of the field (see the source for the rules).
    void GENDATA_SetFieldContent(const QString& AFieldName, const QString& ANewContent, bool AOverride,
                                 bool AOnlyInChangedRecords = false);
    void GENDATA_SetFieldContentReal(const QString& AFieldName, double AValue, bool AOverride);
    void GENDATA_SetFieldContentInteger(const QString& AFieldName, int AValue, bool AOverride);
    // The listed field numbers (every field when none) of the record, empty values included, with override.
    void GENDATA_UpdateRecord(const TQClass_Record* ARecord, const TQClass_Table* ATable,
                              const TQClass_IDList* AFields);
    // GENDATA_UpdateRecord for a record, a table and an id list; "IERR:ZV20200430" for other argument kinds.
    void GENDATA_UpdateRecordFromGrid(TObject* ARecord, TObject* ATable, TObject* AFieldList);
    bool GENDATA_WasChanged();
    // Bit 0 of LocRegOptions, else the project's read-only state with a parent database.
    bool GENDATA_ObjectReadOnly() const;
    // GENDATA_ObjectReadOnly, or the general-data structure does not allow editing; read-only without one.
    bool GENDATA_ReadOnly() const;
    // The map-sheet number of the project id: the first of the four-character windows from characters 1, 2 and 3
    // that reads as a whole number other than 0; 0 when none does.
    static int GENDATA_CHECK_GETTK25PRJID(const QString& AProjectID);
    bool GENDATA_CHECK_TK25PRJID(const QString& AProjectID);
    // The archive number is free in "LOC_" + the table (count through the database layer, values bound).
    bool GENDATA_CHECK_TARVARNUM(const QString& ATableName, bool AExcludeOwnObject);

    // ---- LAYERS_: layer tables (QuarvoObject_Layers.cpp). Layer tables have the types 2, 19 and 40; with
    // components a main layer (counter 0) is followed by the components of its layer id. Missing tables, structures
    // or records give an empty text, none, 0, -1 or false and change nothing.
    // APreviousTable when the type has that structure; else the first visible structure of type 2, else of 19.
    QString LAYERS_FindTableDesc(const QString& APreviousTable) const;
    // The first structure of type 2 or 19 that can be printed as a DIN form.
    QString LAYERS_GetDINFormDesc() const;
    bool LAYERS_IsDINFormularTabDesc(const QString& ADescriptor) const;
    // The first SEP-compatible structure.
    QString LAYERS_GetSEPTabDesc() const;

    // ---- LAYERS_: versions of the layer description (QuarvoObject_LayerVersions.cpp)
    // The number of master records; 1 without master table.
    int LAYERS_GetSVVersionCount() const;
    // For the named-version master tables ("VARNOTYP", "TOLMATYP"): the table descriptor of the first version
    // whose name (field 3) is the right-trimmed name; else empty.
    QString LAYERS_GetSVDescByVersionName(const QString& ASVVersionName) const;
    // The name (named-version tables) or the number of the descriptor's version; empty without its master record.
    QString LAYERS_GetVersionNameBySVDesc(const QString& ADescriptor) const;
    // The version's master record has the interpretation group "ERST" (case ignored).
    bool LAYERS_SEP3SchichtVersionIsERST(int AVersion) const;
    // The descriptor of the first version whose rank (field 6) exceeds all before it (the first version when none
    // is above 0); the SEP layer table without master records.
    QString LAYERS_GetBestPUSN2() const;
    // A new version with a copy of the version's master record ("INTGRUPPE" cleared; "S3SCHTIT": "INTNEU" 2,
    // "INTBASIS" 0) and of its layers; its number, or -1 without the version. AVersionRecordIndex: the new master
    // record's index, -1 when none was added.
    int LAYERS_CopyVersion(int AActVersion, int& AVersionRecordIndex);
    // The source's version of the code (the version whose master record has the code as "INTGRUPPE", case ignored,
    // else the number of "SV_V" + code) as this object's version of that code (replacing it, its number kept) or as
    // a new one: its master record by field name and, with ACopyLayers, its layers by field name.
    TAssignLayerVersionResult LAYERS_BORV_AssignVersion(const TQClass_QuarvoObject& ASource,
                                                        const QString& AVersionCode, bool ACopyLayers);
    // The master record of the version of the display data source (turned into its table descriptor), with that
    // descriptor; none, and an empty descriptor, without master record.
    TQClass_Record* LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc,
                                                        QString& ALayerVersionDesc) const;
    TQClass_Record* LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc) const;
    // Only the master record of the source's version, by field name, as a new version with an empty table; the new
    // version's descriptor, empty without the source's master table or record.
    QString LAYERS_AddSourceVersion(const TQClass_QuarvoObject& ASource, const QString& AVersionDesc);
    // The version's table has a field "INTKLASSE" with a value.
    bool LAYERS_TableHasIntKlassen(int AnSvzID) const;
    // Every record of the version's table gets the interpretation group (when the field exists), then the summary
    // table is updated.
    void LAYERS_SetIntGruppe(int AnSvzID, const QString& AnIntGrp);
    // Deletes the version "SV_V" + code for every code of the list that has a master record (a number, or the
    // interpretation group of a SEP3 object's version, as LAYERS_FindLayerVersionMasterRecord finds it).
    void LAYERS_RemoveVersions(const TStringList& ARemoveLayerVersions);
    // The layer table a log draws when none is chosen: the first table with records of a main structure, else the
    // first with records (plain layer tables and the versions of the layer-description category).
    QString LAYERS_AutoFindTable() const;
    // The names of the layer tables (types 2 and 40), then "name [descriptor]" of every layer version table.
    void LAYERS_AddTableNames(TStringList& AList, bool AAddUGLDescriptionTypes) const;
    // The same sorted, each line "23" + tab + name.
    void LAYERS_AddTableNamesLV(TStringList& AList, bool AAddUGLDescriptionTypes) const;
    // Top and bottom of the record; 0 and 0 without table.
    void LAYERS_GetLayerBegEnd(const QString& ATableDescriptor, const TQClass_Record* ALayerRecord,
                               double& ADepthFrom, double& ADepthTo) const;
    // The value of AExtFld of the main record of the layer (empty for an empty AExtFld); ADepthTo its depth-to,
    // ADepthFrom the depth-to of the main record before it. All 0 and empty when the layer is missing.
    QString LAYERS_GetMainFromTo(const TQClass_Table* ATable, int AActLayerId, const QString& AExtFld,
                                 double& ADepthFrom, double& ADepthTo) const;
    QString LAYERS_GetMainFromTo(const QString& ATableDescriptor, int AActLayerId, const QString& AExtFld,
                                 double& ADepthFrom, double& ADepthTo) const;
    // The first main record with top < ADepth <= bottom; at depth 0 the first whose top is 0.
    TQClass_Record* LAYERS_GetRecordByDepth(const QString& ATableDescriptor, double ADepth) const;
    // The smallest depth-from and greatest depth-to of the layer's components (starting from 1.7e38 and -1.7e38);
    // true when any value was found.
    bool LAYERS_GetSubMinMax(const QString& ATableDescriptor, int AActLayerId, double& AMinDepth,
                             double& AMaxDepth) const;
    bool LAYERS_GetSubMinMax(const TQClass_Table* ATable, int AActLayerId, double& AMinDepth, double& AMaxDepth) const;
    // The depths of a layer record whose from- or to-depth is among AChangedFields, checked against the layers
    // around it, then against the drilled end depth ("ZCOORDE", for "ABDBSEP3", "ABDBTARV", "AWEKRLP" and
    // "VUKEGEOA"; nothing while it is empty) or, for other types, the depths of the layer's components; a component
    // against its main layer. The first violation sets AValidInfo's IsValid false, InFieldIndex and ErrorMessage.
    // An empty depth counts as lower than every number. ARecord may be an editing copy whose QuarvoTag is the stored
    // record: the neighbours are then those of the stored record. Nothing for a record of no table; nothing raises
    // (QuarvoObject_LayerDepths.cpp).
    void Edit_ValidateLayerDepths(const TQClass_TableStructure* ATableStructure, const TQClass_Record* ARecord,
                                  const TQClass_IDList* AChangedFields, TTQ_ValidInfo& AValidInfo);
    // AComps cleared, then every record of the layer id with a counter other than 0, in table order; their number.
    static int LAYERS_GetLayerComponents(const TQClass_Table* ALayerTab, int ALayerIDFld, int ALayerID,
                                         int ALayerCntFld, QList<TQClass_Record*>& AComps);
    // Appends the records: without components all, with components the main layers, each followed by its
    // components when AWithSubs; the count of the list.
    int LAYERS_GetLayerRecordPointers(const QString& ATableDescriptor, bool AWithSubs,
                                      QList<TQClass_Record*>& AResultRecords) const;
    // Makes sure the record at the index of the layer (-1: main layers) exists, the table made when missing;
    // true when a record was created.
    bool LAYERS_RecordNeeded(const QString& ATableDescriptor, int ARecordIndex, int ALayerID, bool ADoInsert);
    void LAYERS_DeleteRecord(const QString& ATableDescriptor, int ARecordIndex, int ALayerID);
    // LastLayerDepthChecked, or a maximum depth of 0, or an end depth not greater than the maximum depth.
    bool LAYERS_CheckLastDepth(const QString& ATableDescriptor);
    // The layer structure a selector tests (types 2, 19, 40), with the table in AUsedTable; none for a selector
    // without expression, of a data type or with an any-condition.
    TQClass_TableStructure* LAYERS_IsDepthSelector(const TQClass_Selector* ASelector, QString& AUsedTable) const;
    // The top of the first and the bottom of the last layer of the first borehole of the object's ground
    // description; both unchanged without such a layer.
    void LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const;
    // GroundUnitField "$descriptor.field$" names the ground description: every record of ADataTable gets in field 2
    // the ground unit of the main layer at its depth (field 0); the first record of each ground unit appends the
    // depth ranges of all layers of that unit to ADepthTable.
    void LAYERS_AddGroundUnitData(TQClass_Table& ADataTable, TQClass_Table& ADepthTable,
                                  const QString& GroundUnitField) const;
    // Makes this object, used as a preview object, hold one layer of ASourceObject drawn ALayerHeight metres high:
    // all tables freed, then the draw table (made when missing) takes the layer at ARecordIndex, of the layer
    // collection AUGLLayers of a ground description when given, else of the source table ADataTableDescriptor.
    // Depths inside the layer are scaled into the new height. Nothing without the source table or the draw
    // structure.
    void LAYERS_LayerPreview_Change(const TQClass_QuarvoObject& ASourceObject, const QString& ADataTableDescriptor,
                                    const QString& ADrawTableDescriptor, const TQ_Quarvo* AUGLLayers, int ARecordIndex,
                                    double ALayerHeight);
    // The layer table of the ground description of ADataSource, when it is a borehole; else nothing.
    void SVQ_GroundDescriptionPrepareTable(const QString& ADataSource, TQClass_Table& ALayerTable) const;
    // Any selector of the pre-selection is a depth selector; false without one.
    bool LAYERS_HasDepthSelection(const TQClass_PreSelection* APreSelection) const;
    // Every depth selector holds for the layer at ABottomDepth; true without a pre-selection.
    bool LAYERS_CheckDepthSelection(const TQClass_PreSelection* APreSelection, double ABottomDepth) const;
    // The customer layer kinds of a record; the code types of "HBS1" need its dictionary, so without a loaded
    // one AIsVUKEW and AIsVUKEK stay false.
    void LAYERS_GetVUKESchichtInfo(const TQClass_Record* ARecord, const TQClass_TableStructure* AStructure,
                                   bool& AIsVUKEW, bool& AIsVUKEK, bool& AIsVUKEABF, bool& AHasRegStrat) const;
    // "S" + tab, then for each of the first two "-" parts: part + "," + quality + tab.
    QString LAYERS_GetVUKERegStratClassData(const QString& AChronoStrat, const QString& AChronoDic, int& ACodeCount,
                                            bool& AAlterOK);
    // Replaces codes in a field of every record; the number of changed values. AWasReadOnly when the table may
    // not be edited or the field is read only.
    int TABLES_SearchAndReplace(const QString& ATab, const QString& AFieldName, const QString& AToSearch,
                                const QString& AToReplace, bool& AWasReadOnly, bool AWithWildCard);
    // Appends a link record to the table of the type: fields 2 and 4 the location inventory id, 3 AInv, 5 AInvT.
    void TABLES_InsertLink(int ALnkType, const QString& AInv, const QString& AInvT);

    // ---- LAYERS_: sign parts and texts of layer records (QuarvoObject_LayerSigns.cpp). Coded fields are read
    // through their dictionaries; a field whose dictionary is not loaded gives no sign part and no text. Standards
    // are layer-description standard numbers (the drawing standard chooses signs and abbreviations, the text
    // standard the long texts); sign level 0 means the first of the levels 1 to 3 that gives parts.
    void LAYERS_CalulateFieldSignParts(const TQClass_Record* ARecord, const TQClass_TableStructure* AStructure,
                                       int AFieldIndex, TWBO_GAnteile& AList, TConsistencyRefs& ARefs,
                                       const QString& ADictionaryDesc, quint8 AnLangDrv, quint8 ATextTRC) const;
    void LAYERS_CalulateRecordSignParts(const TQClass_Record* ARecord, const TQClass_TableStructure* AStructure,
                                        quint8 ATrcDrv, quint8 ATextTRC, quint8 WhatSignUse, TWBO_GAnteile& AList,
                                        TConsistencyRefs& ARefs) const;
    // NormTextOfSignParts of the record's sign parts in the standard.
    QString LAYERS_CalculateRecordNormText(const TQClass_Record* ARecord, const TQClass_TableStructure* AStructure,
                                           int TranslateLanguage, quint8 WhatSignUse, bool MainComponentsOnly,
                                           bool LongText) const;
    // The codes of the code group in the fields behind the depth-to field, as norm texts, codes or plain texts.
    QString LAYERS_CalculateRecordSpecialText(const TQClass_Record* ARecord, const TQClass_TableStructure* AStructure,
                                              quint8 ATrcDrv, quint8 SonderCode, TWB_WhatText WhatText) const;
    // The feature text of the customer table "VUKESCHV" (What 34: VKNBS from field 10, else VKMERK from field 23);
    // empty for every other table.
    QString LAYERS_CalcVUKETextDS(const TQClass_Record* ARecord, const QString& ATableDescriptor, int What,
                                  quint8 ATrcDrv) const;
    // The text template of a table for log texts: the object type's default macro of the kind, fixed templates of
    // two structures, else one built from the fields (see the source).
    QString LAYERS_GetDefaultMacro(const QString& ATableDescriptor, const QString& ADataSourceDescriptor,
                                   int TranslateLanguage, TWB_WhatText WhatText) const;
    // The long names of the coded fields behind the depth-to field that take part in the sign level, one a line.
    QString LAYERS_GetSignLevelFieldNames(const QString& ATableDescriptor, quint8 WhatSignUse) const;

    // ---- LAYERS_: a layer table as plain text, and its syntax check (QuarvoObject_LayerFullText.cpp). One line per
    // main layer from the depth-to field on, the fields joined by "/" (trailing ones dropped); a component follows
    // its layer as "  >from-to/...". Each line carries its record. Nothing raises; without table or structure
    // nothing is built or written.
    // MaxFields -1: all fields. ForSEPExport adds the SEP extras and "$"; numbers get the display decimals with
    // "." for SEP, else DecSep. AMainDef and ACompDef (both or neither) receive the description and the fields of the
    // lines.
    void LAYERS_CreateFullText(const QString& ATableDescriptor, TStringList& AText, int MaxFields, bool ForSEPExport,
                               QChar DecSep, bool& HasComponents, TQClass_TableStructure* AMainDef,
                               TQClass_TableStructure* ACompDef);
    void LAYERS_CreateFullTextEditor(const QString& ATableDescriptor, TStringList& AText, QChar DecSep,
                                     bool& HasComponents, TQClass_TableStructure* AMainDef,
                                     TQClass_TableStructure* ACompDef);
    // Six fields from the depth-to field, SEP conventions, ".".
    void LAYERS_CreateFullTextSEPExport(const QString& ATableDescriptor, TStringList& AText);
    // Line i into record i of a table without components; a field is written (and the record marked updated) only
    // when its value changes, numbers compared as numbers; records behind the last line are deleted.
    void LAYERS_UpdateFullText(const QString& ATableDescriptor, const TStringList& AText);
    // The lines as the new records of a table with components, by the field names of the definitions; AMemoLines
    // (optional) get the records attached.
    void LAYERS_UpdateFullTextComponents(const QString& ATableDescriptor, const TQClass_TableStructure* AMainDef,
                                         const TQClass_TableStructure* ACompDef, const TStringList& AText,
                                         TStringList* AMemoLines);
    // Depths, coded fields and the layer-query syntax of every record; the index of the (last) faulty record, -1
    // when none. Without AErrorLog the check stops at the first finding; with it every finding adds one line of
    // nine tab-separated values.
    int LAYERS_CheckSyntax(const TQClass_Table* ALayerTable, TStringList* AErrorLog);

    // ---- IMPORT_, EXPORT_: SEP1 layer-description files as lists of lines (QuarvoObject_SEPImport.cpp,
    // QuarvoObject_SEPExport.cpp). The header columns come from the import/export filter of the object type. Nothing
    // is shown: the caller reports a result other than 0.
    // Fills the object from the lines: 0 done; 1 no general-data structure; 2 the file ended before a line the
    // filter needs, or in the middle of a layer text (no closing "$"); 3 no layer table (or no "PUS2SVST" for
    // "PUSNSTV2"). After a failure the object is partly filled and the caller discards it.
    quint8 IMPORT_ReadSEP1(const TStringList& ALines, const TSVO_SEPFltr& AFilter);
    // The coded fields after the depth-to field of an imported layer record recoded by their dictionaries and the
    // SEP commands; a field whose dictionary is not loaded stays as read. Nothing for a table that is not SEP1
    // compatible.
    void IMPORT_RecodeSEPRecord(TQClass_Record* ARecord, const TQClass_TableStructure* AStructure);
    // Appends the object as the lines of an SEP file: the header lines at the columns of the filter of the object
    // type (QuarvoImportExportFilters), then the layers with their samples in numbered lines of 63 characters. 0
    // done; 1 no general-data structure; 2 no filter; 3 no layer table structure (the header lines are in the list
    // then). Layer lines past the number 999 raise EQuarvoError 4244 (900) before any layer line is added. The
    // object does not change. A header value longer than its columns is cut to them; ACutValues, when given, gets
    // one line for each: the field's long name, its name in parentheses, ": " and the field's content.
    quint8 EXPORT_WriteSEPToStrings(TStringList& ALines, TStringList* ACutValues = nullptr);

    // ---- GWATER_: groundwater levels (QuarvoObject_Groundwater.cpp). Nothing raises: a missing table, field,
    // dictionary or code gives fewer pictures.
    // Fills GWPics (the caller's) from the source: a general-data field in dollar signs ("$GW$"), else the sign
    // fields of the general data, then the object type's calculation for the source table (DetectedDrawType its
    // draw type), else the automatic calculation of the object type, then (without automatic calculation, or with
    // a SEP1-compatible layer table) the special tables and fields of particular object types or the groundwater
    // codes of the source layer table. True when pictures were computed. RemoveGWaterFromFieldContent has no effect.
    bool GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& GWPics, int& DetectedDrawType,
                                  const CWB_GWSet& RemoveGWaterFromFieldContent);
    // The highest groundwater level of the source: the first picture of kind 1 in depth order, else of kind 4;
    // false and 0 without one.
    bool GWATER_GetHighestValue(const QString& GWTab, double& GW);
    // The row of the automatic groundwater calculations for the object's type; -1 when none.
    int GWATER_FindAutoCalculation() const;
    // "display name [descriptor]" for each groundwater calculation of the object type whose structure it has.
    void GWATER_AddTableNames(TStringList& AList) const;

    // ---- the macro parser's questions (QuarvoObject_MacroObject.cpp)
    TQClass_Table* MacroFindTable(const QString& ADescriptor) const override;
    QString MacroGeneralDataFieldContent(const QString& AFieldName) override;
    QString MacroTranslateGeneralData(const QString& AMacro) override;
    QString MacroTranslateRecordData(const QString& AMacro, TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                     TQuarvoFieldType& AFieldType) override;
    quint32 MacroObjectID() const override { return ObjectID(); }
    QString MacroProjectID() const override { return ProjectID(); }
    bool MacroTableTypeLoaded(int ATableType) const override;
    double MacroMaxTableDepth(int ATableType) const override { return TABLES_GetMaxTableDepth(ATableType); }
    int MacroTableRecordCount(int ATableType) const override { return TABLES_GetRecordCount(ATableType); }
    TQClass_Table* MacroPrepareDesignProfileTable(const QString& ADataSequence) override;
    void MacroFireParserMessage(const QString& AMessage) override { FireParserMessage(AMessage); }
    bool MacroInDatabase() const override { return HasParentDatabase(); }
    QString MacroConfigParam(const QString& AName) const override;
    TQuarvoObjectLayerQueryInfo MacroLayerQueryInfo(const QString& ALayerTableDesc) override {
        return SVQ_GetLayerQueryInfo(ALayerTableDesc);
    }

    // ---- TRANSLATE_: text templates (QuarvoObject_Translate.cpp)
    // The template translated for the record of the structure (see the source for the item syntax and the
    // options). An empty template gives an empty text. AValueKind gets the kind of the last value inserted (2
    // number, 3 date, else the field's type kind); it is left as it was when nothing sets it. A language equal to
    // GlobalTranslationLanguage stands for the object's own language (GetLanguageID). Nothing raises for missing
    // data: an item that cannot be resolved stays in the text.
    QString TRANSLATE_RecordData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                 TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                 const TLTO_CalculatedLocTypeVars* AVars, int& AValueKind,
                                 const QString& APredefinedINVID, TSVO_TransOpts AOptions);
    QString TRANSLATE_RecordData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                 TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                 TSVO_TransOpts AOptions) override;
    // TRANSLATE_RecordData without record, for the general-data structure.
    QString TRANSLATE_GeneralData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                  const TLTO_CalculatedLocTypeVars* AVars, int& AValueKind,
                                  const QString& APredefinedINVID, TSVO_TransOpts AOptions);
    QString TRANSLATE_GeneralData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                  TSVO_TransOpts AOptions);
    QString Translate_GeneralData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                  TSVO_TransOpts AOptions) {
        return TRANSLATE_GeneralData(AMacro, ALanguage, AUnitSystem, AOptions);
    }
    // The description of a layer record from the configured template ("MXBSGRND": a fixed one), translated in the
    // table's language, cut to the field's length (4096 when it has none), written into the description field and
    // the record marked updated. Nothing for the field index -1, without record or structure.
    QString TRANSLATE_GenerateDescription(TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                          int ADescriptionFieldIndex, int ALayerID);
    // The names a template of the table can insert, added under AParentNode: the table's fields (from the third on)
    // and, with AWithVariables, a node of the object-type variables whose kinds fit the table type (2, 19, 40:
    // kinds 1 and 2; 4-8, 15, 27-32: kind 12; 9: kind 4; other types none). Nothing without tree or object type.
    void TRANSLATE_BuildParameters(const QString& ATableDesc, TQClass_QuarvoTree* ATree,
                                   TQClass_QuarvoTreeNode* AParentNode, bool AWithVariables) const;
    // The tag event of the translation's producers: "ParamExt" and "MesUnit"; other tags stay empty.
    void TRANSLATE_OnMacroText(TQuarvoTranslateCOREProducer& Sender, const QString& ATag, const TStringList& AParams,
                               QString& AReplaceText);
    // The message to OnParserMessage when one is set; silent for "ABDBSEP3" objects below type version "3.4.3".
    void FireParserMessage(const QString& AMessage);
    // The macro translated for the general data with the date (variable 11, whole day number) and the time
    // (variable 12, fraction of the day) of QuarvoObjectClock, in the interface language and the current unit
    // system.
    QString RUNTIME_CalcSimpleMacros(const QString& AMacro);

    // ---- run-time fields
    QString QOMClassName;
    TQ_Quarvo* ObjectTypeDefinitionsCacheHolder = nullptr;
    TLTO_TabSet LoadedTableTypes;
    QString LoadSingleTableDescriptor;
    int LoadSingleTableRecordID = 0;
    bool AnyDataChangeDetected = false;
    TQuarvoMessageEvent OnParserMessage;
    QString CreateDate;
    int LocRegOptions = 0;
    bool DataSeqDataLoaded = false;
    bool LocRegUpdate = false;
    bool LastLayerDepthChecked = false;
    QString REM_LoadTK25;
    QString REM_LoadARFACHExt;
    QString REM_LoadARNUM;
    double REM_CurrentXCoord = 0;
    double REM_CurrentYCoord = 0;
    double REM_CurrentZCoordB = 0;
    bool REM_ROTEX_CalcGemError = false;

private:
    // The definitions cache on the parent chain of the cache holder (of the object without one); none without.
    IQuarvoObjectTypeDefinitionsCache* FindDefinitionsCache() const;
    // The structure of the shared definitions as a shared pointer that keeps them alive; none when AStructure is
    // not one of theirs (or nothing is shared).
    std::shared_ptr<const TQClass_TableStructure> SharedTypeStructure(const TQClass_TableStructure* AStructure) const;
    // A new table of the object takes the structure: shared when it is one of the shared definitions', else a copy.
    void SetNewTableStructure(TQClass_Table& ATable, const TQClass_TableStructure* AStructure) const;
    // The own definitions as child 2 in its place, a whole copy of the shared one with its run-time preparations;
    // nothing when nothing is shared.
    void MakeOwnDefinitionsFromShared();
    void BuildEditDesignProfileTable();
    void CopyObjectType(const TQClass_ObjectTypeDefinitions* ASource, const QString& AObjectTypeDesc);

    const TCategorieTableDef& CategorieDef(TCategorieTableType ACategory) const;
    TQClass_TableStructure* DetailStructure(TCategorieTableType ACategory) const;
    // CATTABS_CheckPrepareDetailTable and TTABS_AddTempTable with the detail structure (and table) found already.
    TQClass_Table* PrepareDetailTable(TCategorieTableType ACategory, int ANumber,
                                      const TQClass_TableStructure* AStructure, const TQClass_Table* ADetail);
    TQClass_Table* AddTempTable(TCategorieTableType ACategory, int ANumber, const TQClass_TableStructure* AStructure,
                                const QString& AName);
    // TTABS_CreateTempTableSet with the master and detail structures found already.
    void CreateTempTableSet(TCategorieTableType ACategory, const TQClass_TableStructure* AMaster,
                            const TQClass_TableStructure* ADetail);
    TQClass_Table* FindTempTableAnyCategory(const QString& ADescriptor) const;
    // TABLES_CalculateRecordFormulas with the formula errors appended to the list instead of raised.
    void RunRecordFormulas(TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex,
                           TQClass_IDList* ACalculatedFields, TFormulaCalculationOptions AOptions,
                           std::vector<TQuarvoObjectFormulaFailure>& AFailures);
    void NewLayerRecord(TQClass_Table& ATable, int ALayerID, int APosition);

    std::unique_ptr<TObjectDataTables> FObjectDataTables;
    std::unique_ptr<TObjectDetailTables> FObjectDetailTables;
    std::unique_ptr<TQClass_Table> FEditDesignProfileTable;
    std::array<std::unique_ptr<TQClass_Tables>, 5> FCategorieTables;
    // The shared copy of the object type's definitions while the object holds no own (child 2 absent); read-only
    // (TQ_Quarvo::MarkShared).
    std::shared_ptr<const TQClass_ObjectTypeDefinitions> FTypeDefinitions;
    // The shared copy while an own copy stands in for it during a store.
    std::shared_ptr<const TQClass_ObjectTypeDefinitions> FStoredTypeDefinitions;
    // The shared copy left for an own one (TakeOwnObjectTypeDefinitions), kept for the object's life.
    std::shared_ptr<const TQClass_ObjectTypeDefinitions> FRetiredTypeDefinitions;
};

} // namespace quarvo
