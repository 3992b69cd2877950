// The engine of the object comparison between a destination database and a source database. It keeps two object
// lists, each bound to one database (the caches of its two object data services), the links between them, and the
// compare tree that AddCompareObjects builds under CompareObjects. The object-comparison window creates one while
// it is open.
//
// Adding and linking never raise for what the user did: they leave their messages in LoadObjectsMessages (one line
// each), which the caller shows and clears. Loading an object raises what the object data service raises (an
// object deleted meanwhile); the site object made for it is freed and nothing is added. AddCompareObjects passes
// load errors on after stopping its progress window; the compare objects made before stay. Comparing and the
// details only read; the synchronisation writes the destination object, and nothing else.
//
// User-interface thread only.
#pragma once

#include "core/TQ_Quarvo.h"
#include "exchange/compare/TCollectionSyncItems.h"
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_LoadedQuarvoObject;
class TQClass_LoadedQuarvoObjects;
class TQOM_Elementar;
class TQClass_Record;
class TQClass_Table;

enum class TAddObjectsTarget : quint8 { aot_Destination, aot_Source };

// Class 1453: child 1 CompareObjects.
class TQClass_QuarvoCompareProcessing : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCompareProcessing, TQ_Quarvo)
public:
    ~TQClass_QuarvoCompareProcessing() override;
    void InitProperties() override;
    // The two object data services with their caches, the message list and the link list.
    void InitRuntime() override;
    void DoneRuntime() override;

    TQClass_QuarvoCompareObjects* CompareObjects() const { return GetObjectAs<TQClass_QuarvoCompareObjects>(1); }
    TQClass_Database* DestinationDatabase() const { return FDestinationDatabase; }
    TQClass_Database* SourceDatabase() const { return FSourceDatabase; }
    TQClass_DBData_Object* DestinationDBData_Object() const { return FDestinationDBData_Object.get(); }
    TQClass_DBData_Object* SourceDBData_Object() const { return FSourceDBData_Object.get(); }
    TStringList& LoadObjectsMessages() const { return *FLoadObjectsMessages; }
    TCollectionSyncItems& SyncObjects() const { return *FSyncObjects; }
    // The list objects of a side, in the order they were added.
    TQClass_LoadedQuarvoObjects* ObjectList(TAddObjectsTarget ATarget) const;

    // The object of an object node, or every result object of an object-query node (executed when needed, with the
    // cancellable progress window "Loading objects"), added to the side's list; other nodes add nothing. The list
    // messages are cleared first. A node of another database than the side's adds 6239 and 6240 and nothing else.
    void AddObjectsFromQOM(TQOM_Elementar* AQOMElementar, TAddObjectsTarget ATarget);
    // One object of the side's database added under the name, after the checks of the list (6241, 6243, 6242,
    // 6244: a message "name: text" and nothing added); loaded with its general data only. The side binds to the
    // database when it has none (its object types preload their input masks); another database adds 6239 and 6240.
    // Whether the object was added.
    bool AddObjectToList(TAddObjectsTarget ATarget, TQClass_Database& ADatabase, const QString& AName,
                         const QString& AProjectID, int AObjectID);
    // Removes the objects selected in the list view bound to the side's list; an emptied list unbinds the side.
    void RemoveSelectedQOMObjects(TAddObjectsTarget ATarget);
    // Links the unlinked objects of the two lists by "QUARVOGUID" (only between two databases), "BID", "LONGNAME"
    // and "SHORTNAME", in that order; whether any link was made. Needs both sides bound.
    bool AutoConnectObjects();
    // A link named "manual" between the two list objects; none, with 6252 and 6251, for objects of two types.
    TCollectionSyncItem* ManualConnectObjects(TQClass_LoadedQuarvoObject* ADestinationLoadedObject,
                                              TQClass_LoadedQuarvoObject* ASourceLoadedObject);

    // Frees the compare objects, then compares every link in order (cancellable progress window "Compare
    // objects"), loading both objects with the table types 1, 2, 18 and 19 and freeing them before the next pair.
    void AddCompareObjects();
    // Adds a compare object for the two loaded objects, and keeps it only when they differ in their general data,
    // their layer tables, their layer versions or their ground descriptions. The compare object kept, else none.
    TQClass_QuarvoCompareObject* AddCompareObject(const QString& ADestinationObjectName,
                                                  TQClass_QuarvoObject& ADestinationObject,
                                                  const QString& ASourceObjectName,
                                                  TQClass_QuarvoObject& ASourceObject);

    // The object a detail view shows for the element, loaded afresh from both databases: a record element (not the
    // general data) gets its value elements and is answered; a table element gets its record elements (main layers
    // with their sub-layers for layer tables with components) and is answered; a class element answers the first
    // item of the destination-side comparison of its two boreholes (kept until CloseClassCompareView). None for
    // other elements. A record the database no longer holds raises 6156 with the database's name and 6163.
    TQ_Quarvo* PrepareElementDetails(TQClass_QuarvoCompareObject* AQuarvoCompareObject,
                                     TQClass_QuarvoCompareElement* AQuarvoCompareElement);
    // Carries the actions of the elements (in list order) into the destination object, loaded afresh with the table
    // types the elements need, calculates its formulas and saves it in one transaction. Any error before the save
    // leaves the destination database untouched; the elements handled before it keep their new states.
    void UpdateCompareObject(TQClass_QuarvoCompareObject* AQuarvoCompareObject,
                             const TCompareElementList& AUpdateElements);
    // UpdateCompareObject for the one element under its compare object; nothing without one.
    void UpdateCompareElement(TQClass_QuarvoCompareElement* ACompareElement);

    // After the records of a table view were synchronised: the records deleted from the destination go, then the
    // table element takes a same state when nothing below it differs.
    void AfterUpdateRecords(TQClass_QuarvoCompareElementTable* AQuarvoCompareTable);
    // Frees the record's value elements and refreshes its image; a record now missing on both sides loses its node
    // and is freed.
    void CloseRecordCompareView(TQClass_QuarvoCompareElementRecord* AQuarvoCompareRecord);
    // Frees the two detail site objects and the two comparison results of the last ground-description detail.
    void CloseClassCompareView();

private:
    struct TSyncObjects;
    void LoadCompareObjects(TQClass_QuarvoCompareObject& ACompareObject, TQClass_QuarvoObject& ADestination,
                            TQClass_QuarvoObject& ASource, const TLTO_TabSet& ATableTypes);
    TQ_Quarvo* PrepareRecordDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                    TQClass_QuarvoCompareElementRecord& ARecord);
    // The value elements of the general data: both objects' general data in one temporary table.
    TQ_Quarvo* PrepareGeneralDataDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                         TQClass_QuarvoCompareElementRecord& ARecord);
    // The record's value elements afresh: one per compared field of the destination table's structure, by listing
    // text, with the two records' values (a missing record has none) and the states they give.
    static void BuildValueElements(TQClass_QuarvoCompareElementRecord& ARecord, TQClass_QuarvoObject& ADestination,
                                   TQClass_Table& ADestinationTable, const TQClass_Record* ADestinationRecord,
                                   const TQClass_Record* ASourceRecord);
    TQ_Quarvo* PrepareTableDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                   TQClass_QuarvoCompareElementTable& ATable);
    TQ_Quarvo* PrepareClassDetails(TQClass_QuarvoCompareObject& ACompareObject,
                                   TQClass_QuarvoCompareElementClass& AClass);
    void UpdateGeneralData(TSyncObjects& AObjects, TQClass_QuarvoCompareElementRecord& ARecord);
    void UpdateRecord(TSyncObjects& AObjects, TQClass_QuarvoCompareElementRecord& ARecord);
    bool UpdateLayerVersion(TSyncObjects& AObjects, TQClass_QuarvoCompareElementRecord& ARecord,
                            TQClass_QuarvoCompareElementTable& AParent);
    void UpdateTable(TSyncObjects& AObjects, TQClass_QuarvoCompareElementTable& ATable);
    void UpdateGroundDescription(TSyncObjects& AObjects, TQClass_QuarvoCompareElementClass& AClass);
    // The element's two tables in the loaded objects, created from its StructureDescriptor where missing;
    // "IERR:QZ2017A" / "IERR:QZ2017B" when that is impossible.
    static void LookUpTables(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource,
                             const TQClass_QuarvoCompareElementTable& ATable, TQClass_Table*& ADestinationTable,
                             TQClass_Table*& ASourceTable);
    // The two records of the element; with AWithAction created in the destination (or source) when missing there and
    // the action fills it. 6156 and 6163 for a record the database no longer holds.
    void FindRecords(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource,
                     TQClass_QuarvoCompareElementRecord& ARecord, TQClass_Table& ADestinationTable,
                     TQClass_Table& ASourceTable, TQClass_Record*& ADestinationRecord,
                     TQClass_Record*& ASourceRecord, bool AWithAction) const;

    // A new record of the table for the element: a main layer, a sub-layer of the main layer above the element
    // ("IERR:QZ2017C" / "IERR:QZ2017D" without it), else a plain object record.
    static TQClass_Record* NewRecordForElement(TQClass_QuarvoObject& AObject, TQClass_Table& ATable,
                                               const TQClass_QuarvoCompareElementRecord& ARecord,
                                               bool ADestinationSide);

    TQClass_Database*& SideDatabase(TAddObjectsTarget ATarget);
    TQClass_DBData_Object& SideDBData(TAddObjectsTarget ATarget) const;
    void AddMessage(const QString& AName, const QString& AText);

    TQClass_Database* FDestinationDatabase = nullptr;
    TQClass_Database* FSourceDatabase = nullptr;
    std::unique_ptr<TQClass_DBData_Object> FDestinationDBData_Object;
    std::unique_ptr<TQClass_DBData_Object> FSourceDBData_Object;
    std::unique_ptr<TStringList> FLoadObjectsMessages;
    std::unique_ptr<TQClass_QuarvoObject> FDetailDestinationQuarvoClass;
    std::unique_ptr<TQClass_QuarvoObject> FDetailSourceQuarvoClass;
    std::unique_ptr<TQ_Quarvo> FCompareDestinationClass;
    std::unique_ptr<TQ_Quarvo> FCompareSourceClass;
    std::unique_ptr<TCollectionSyncItems> FSyncObjects;
};

} // namespace quarvo
