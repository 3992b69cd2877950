/*
 * Collects site objects for two sides, destination and source, and links pairs of them. Objects
 * come from a tree node, either a single object or the result of an object query. Each side is
 * bound to one database by the first object that enters its list, and the binding ends when the
 * list is empty again. An object is added only after the checks for the side's database, for
 * duplicates and for its type. Linking then works on the two filled lists, by key fields or by
 * hand, and collects the links in FSyncObjects. Refusals are reported through FLoadObjectsMessages
 * instead of exceptions, so a caller reads that list after adding or linking by hand.
 */
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"

#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoCompareProcessing)

namespace {

// The field definitions without their default values.
std::unique_ptr<TQClass_FieldDefs> FieldDefsWithoutDefaults(const TQClass_FieldDefs& AFieldDefs) {
    // Works on a copy because clearing the defaults in place would change the definitions that the
    // database itself uses.
    std::unique_ptr<TQClass_FieldDefs> Copy = AFieldDefs.CreateCopy<TQClass_FieldDefs>();
    for (int i = 0; i < Copy->Count(); ++i)
        if (TQClass_FieldDef* Field = Copy->FieldDef(i)) Field->SetField_Def(QString());
    return Copy;
}

// The field definitions of the two structures are the same. The defaults of general data (table type 1) are left
// out: a database's definitions hold there those of the project whose defaults were made current last (the object
// data editor, a new object, a load), which say which project was used last, not how the type is defined.
bool FieldDefsIdentical(TQClass_TableStructure& AFirst, TQClass_TableStructure& ASecond) {
    // Testing the first structure's table type is enough for the pair: the caller looks up the
    // second one by the first one's descriptor.
    if (AFirst.GetDescription()->Tab_Type() != 1)
        return AFirst.GetFieldDefs()->Compare_ClassIdenticalWith(ASecond.GetFieldDefs());
    // Both stripped copies are temporaries that live until the end of the whole expression, so the
    // raw pointer from get() stays valid throughout the comparison.
    return FieldDefsWithoutDefaults(*AFirst.GetFieldDefs())
        ->Compare_ClassIdenticalWith(FieldDefsWithoutDefaults(*ASecond.GetFieldDefs()).get());
}

// Every core structure of the type in the first definitions has a structure of the same descriptor with the same
// field definitions in the second.
bool ObjectTypeDefinitionIdentical(const TQClass_ObjectTypeDefinitions& AFirst,
                                   const TQClass_ObjectTypeDefinitions& ASecond, const QString& AObjectType) {
    for (TQClass_TableStructure* structure : AFirst.ObjectTypeCoreStructures(AObjectType, -1)) {
        // The structures are paired by descriptor and not by position, so their order in the two
        // databases plays no part.
        TQClass_TableStructure* other = ASecond.FindObjectTypeCoreStructure(AObjectType, structure->GetDescriptor());
        if (!other || !FieldDefsIdentical(*structure, *other)) return false;
    }
    return true;
}

} // namespace

// DoneRuntime only resets smart pointers, so it does no harm here if it has already run.
TQClass_QuarvoCompareProcessing::~TQClass_QuarvoCompareProcessing() {
    DoneRuntime();
}

void TQClass_QuarvoCompareProcessing::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QuarvoCompareObjects::Class(), 1);
}

// Must run before anything else is called: ObjectList, the messages and the links dereference
// these members without a null check. Each side gets its own data object with its own cache, so
// the same object IDs from two databases cannot collide.
void TQClass_QuarvoCompareProcessing::InitRuntime() {
    inherited::InitRuntime();
    FDestinationDBData_Object = CreateRuntimeClass<TQClass_DBData_Object>();
    FDestinationDBData_Object->InitQuarvoObjectsCache();
    FSourceDBData_Object = CreateRuntimeClass<TQClass_DBData_Object>();
    FSourceDBData_Object->InitQuarvoObjectsCache();
    FDetailDestinationQuarvoClass.reset();
    FDetailSourceQuarvoClass.reset();
    FCompareDestinationClass.reset();
    FCompareSourceClass.reset();
    FLoadObjectsMessages = std::make_unique<TStringList>();
    FSyncObjects = std::make_unique<TCollectionSyncItems>();
}

void TQClass_QuarvoCompareProcessing::DoneRuntime() {
    // the links point into the lists: they go first
    FSyncObjects.reset();
    FDetailDestinationQuarvoClass.reset();
    FDetailSourceQuarvoClass.reset();
    FCompareDestinationClass.reset();
    FCompareSourceClass.reset();
    FDestinationDBData_Object.reset();
    FSourceDBData_Object.reset();
    FLoadObjectsMessages.reset();
}

// The list belongs to the side's cache, so the pointer is good only until DoneRuntime releases
// that side's data object.
TQClass_LoadedQuarvoObjects* TQClass_QuarvoCompareProcessing::ObjectList(TAddObjectsTarget ATarget) const {
    return SideDBData(ATarget).QuarvoObjectsCache()->QuarvoObjects();
}

// Returns a reference to the member pointer, so callers bind or release a side by assigning to it.
// The database is borrowed and is not freed here.
TQClass_Database*& TQClass_QuarvoCompareProcessing::SideDatabase(TAddObjectsTarget ATarget) {
    return ATarget == TAddObjectsTarget::aot_Destination ? FDestinationDatabase : FSourceDatabase;
}

TQClass_DBData_Object& TQClass_QuarvoCompareProcessing::SideDBData(TAddObjectsTarget ATarget) const {
    return ATarget == TAddObjectsTarget::aot_Destination ? *FDestinationDBData_Object : *FSourceDBData_Object;
}

void TQClass_QuarvoCompareProcessing::AddMessage(const QString& AName, const QString& AText) {
    FLoadObjectsMessages->Add(AName + QStringLiteral(": ") + AText);
}

// Messages are cleared once per call, so after a query they hold the refusals of all its objects
// together. A null node, a node without a database or a node of another kind adds nothing and
// leaves the messages empty.
void TQClass_QuarvoCompareProcessing::AddObjectsFromQOM(TQOM_Elementar* AQOMElementar, TAddObjectsTarget ATarget) {
    FLoadObjectsMessages->Clear();
    if (!AQOMElementar || !AQOMElementar->GetDatabase()) return;
    TQClass_Database& database = *AQOMElementar->GetDatabase();
    if (auto* object = dynamic_cast<TQOMDB_Object*>(AQOMElementar)) {
        AddObjectToList(ATarget, database, object->GetUserClassName(), object->PRJ_ID(), object->LOC_ID());
        return;
    }
    auto* queryNode = dynamic_cast<TQOMDB_ObjectQuery*>(AQOMElementar);
    if (!queryNode) return;
    // a side bound to another database refuses the query before it runs; an unbound side binds with the first
    // result object it takes
    TQClass_Database*& side = SideDatabase(ATarget);
    if (side && side != &database) {
        FLoadObjectsMessages->Add(Format(GetText(6239), {side->DatabaseName()}));
        FLoadObjectsMessages->Add(GetText(6240));
        return;
    }
    TQClass_QQQuery* query = queryNode->ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted()) return;
    const TQClass_QQResultObjects& result = *query->QueryResult()->Objects();
    // QAction may be null; the loop then runs without a progress display.
    if (QAction) QAction->Start(2110, result.Count(), {TQDActionOption::qdaOpt_AllowCancel});
    try {
        for (int i = 0; i < result.Count(); ++i) {
            const TQClass_QQResultObject& item = *result.ResultObject(i);
            if (QAction) QAction->SetActionTxtInc(item.VisName());
            // Cancelling only ends the loop: objects added before it stay in the list and keep the
            // side bound.
            if (ProgressCancelled) break;
            AddObjectToList(ATarget, database, item.VisName(), item.PRJID(), item.LocationID());
        }
    } catch (...) {
        // The progress action has to be stopped before the exception travels on, otherwise it
        // would stay open after a failed load.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
}

// Adds one object to a side, or refuses it with a message and returns false. The cheap checks on
// database and duplicates come first, then the type checks, and data is loaded only for an object
// that passed them all. A failing load may throw; the guard below still runs then.
bool TQClass_QuarvoCompareProcessing::AddObjectToList(TAddObjectsTarget ATarget, TQClass_Database& ADatabase,
                                                      const QString& AName, const QString& AProjectID, int AObjectID) {
    TQClass_Database*& side = SideDatabase(ATarget);
    const TAddObjectsTarget otherTarget = ATarget == TAddObjectsTarget::aot_Destination
                                              ? TAddObjectsTarget::aot_Source
                                              : TAddObjectsTarget::aot_Destination;
    TQClass_Database* other = SideDatabase(otherTarget);
    // Remembers whether this very call did the binding, so that the guard never releases a binding
    // made by an earlier object.
    const bool binds = !side;
    if (binds) {
        side = &ADatabase;
        // Runs only on binding, so a query with 200 objects preloads the input masks once as long
        // as its first object is accepted.
        if (ADatabase.ObjectTypeDefinitions()) ADatabase.ObjectTypeDefinitions()->PreLoadInputMasks();
    }
    // A side holds the database of the objects in its list: a first object that is refused or fails to load
    // leaves it unbound, so that the empty list takes objects of any database.
    auto unbind = qScopeGuard([&] {
        // Runs on every way out. After a success the list has one entry and the binding stays;
        // after a refusal or an exception the count is still 0 and the side is released.
        if (binds && ObjectList(ATarget)->Count() == 0) side = nullptr;
    });
    if (side != &ADatabase) {
        FLoadObjectsMessages->Add(Format(GetText(6239), {side->DatabaseName()}));
        FLoadObjectsMessages->Add(GetText(6240));
        return false;
    }
    // An object is identified by project ID and object ID together, not by its name.
    if (ObjectList(ATarget)->FindLQuarvoObject(AProjectID, AObjectID)) {
        AddMessage(AName, GetText(6241));
        return false;
    }
    // Within one database the same object may not stand on both sides, as it would be compared
    // with itself. With two databases equal IDs mean nothing, so the test is skipped.
    if (other == side && ObjectList(otherTarget)->FindLQuarvoObject(AProjectID, AObjectID)) {
        AddMessage(AName, GetText(6243));
        return false;
    }
    const QString objectType = ADatabase.OBJECT_GetObjectTypeDesc(AProjectID, AObjectID);
    if (const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions()) {
        const TQClass_ObjectType* type = definitions->FindObjectType(objectType, false);
        // A type without a definition is shown by its raw descriptor, so the messages below always
        // have a name to insert.
        const QString typeName = type ? type->DisplayNameCLDefault() : objectType;
        const TQClass_TableStructure* master = definitions->FindObjectTypeCoreStructure(objectType, 1, false, -1);
        if (master && master->GetDescription()->IsClassData()) {
            AddMessage(AName, Format(GetText(6242), {typeName, GetText(6233)}));
            return false;
        }
        // Definitions are compared only between two different databases that are both bound. The
        // first side to be filled has no counterpart yet, so for a new pair the check falls to the
        // objects added to the second side.
        if (other && other != side && other->ObjectTypeDefinitions() && type &&
            !ObjectTypeDefinitionIdentical(*definitions, *other->ObjectTypeDefinitions(), objectType)) {
            AddMessage(AName, Format(GetText(6244), {typeName}));
            return false;
        }
    }
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    // Loading comes before AddEntry: if it throws, the unique_ptr frees the object and the list
    // never sees a half-loaded entry.
    SideDBData(ATarget).OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, {1}, {});
    // The name has to be set before the move, which leaves the local pointer empty.
    object->QOMClassName = AName;
    ObjectList(ATarget)->AddEntry(std::move(object));
    return true;
}

// A list that still has entries keeps its database. Once it is empty, the cache is cleared and the
// side released, so the next object may come from any database.
void TQClass_QuarvoCompareProcessing::RemoveSelectedQOMObjects(TAddObjectsTarget ATarget) {
    TQClass_LoadedQuarvoObjects* list = ObjectList(ATarget);
    list->ListViewUI_DeleteItems();
    if (list->Count() == 0) {
        SideDBData(ATarget).QuarvoObjectsCache()->ClearCache();
        SideDatabase(ATarget) = nullptr;
    }
}

// Links objects field by field, the first field that matches winning. Links from earlier calls or
// made by hand are kept, and the result says only whether this call added one.
bool TQClass_QuarvoCompareProcessing::AutoConnectObjects() {
    if (!FDestinationDatabase || !FSourceDatabase) return false;
    StartWaitCursor();
    auto stopWait = qScopeGuard([] { StopWaitCursor(); });
    TQClass_LoadedQuarvoObjects* destinations = ObjectList(TAddObjectsTarget::aot_Destination);
    TQClass_LoadedQuarvoObjects* sources = ObjectList(TAddObjectsTarget::aot_Source);
    QStringList keyFields;
    // The GUID is used as a key only between different databases, where it comes before the other
    // fields.
    if (FDestinationDatabase != FSourceDatabase) keyFields << QStringLiteral("QUARVOGUID");
    keyFields << QStringLiteral("BID") << QStringLiteral("LONGNAME") << QStringLiteral("SHORTNAME");
    bool linked = false;
    for (const QString& field : keyFields) {
        // The dictionary is rebuilt for each field, so the keys looked up below always belong to
        // the current pass.
        destinations->BuildIdentDictionary(field);
        const auto& index = destinations->IdentDictionary();
        for (int i = 0; i < sources->Count(); ++i) {
            TQClass_LoadedQuarvoObject* source = sources->Entry(i);
            QString key;
            // A source linked in an earlier pass is skipped: one matched by BID is not tried again
            // by LONGNAME or SHORTNAME. A source that yields no key for this field waits for the
            // next pass.
            if (!source || source->LinkFounded() || !source->BuildLinkIdent(field, key)) continue;
            TQClass_LoadedQuarvoObject* destination = index.value(key);
            if (!destination) continue;
            FSyncObjects->AddItem(key, field, destination, source);
            destination->SetLinkFounded(true);
            source->SetLinkFounded(true);
            linked = true;
        }
    }
    return linked;
}

// Links a pair chosen by the user, with no key comparison; only the object types must agree.
// Returns null when refused: with two messages for differing types, with none when an object is
// missing.
TCollectionSyncItem*
TQClass_QuarvoCompareProcessing::ManualConnectObjects(TQClass_LoadedQuarvoObject* ADestinationLoadedObject,
                                                      TQClass_LoadedQuarvoObject* ASourceLoadedObject) {
    FLoadObjectsMessages->Clear();
    if (!ADestinationLoadedObject || !ASourceLoadedObject) return nullptr;
    if (ADestinationLoadedObject->ObjectDescriptor() != ASourceLoadedObject->ObjectDescriptor()) {
        FLoadObjectsMessages->Add(GetText(6252));
        FLoadObjectsMessages->Add(Format(
            GetText(6251), {ADestinationLoadedObject->GetUserClassName(), ASourceLoadedObject->GetUserClassName()}));
        return nullptr;
    }
    TCollectionSyncItem* link =
        FSyncObjects->AddItem(QString(), GetText(7497), ADestinationLoadedObject, ASourceLoadedObject);
    // Marking the source keeps AutoConnectObjects from linking it a second time.
    ADestinationLoadedObject->SetLinkFounded(true);
    ASourceLoadedObject->SetLinkFounded(true);
    return link;
}

} // namespace quarvo
