/*
 * Holds a site object's parameters, type definitions and data tables, loads it from two stream
 * generations and prepares it for use. The definitions come from one of three places, tried in
 * this order: the object's own child 2, a shared read-only set in FTypeDefinitions, or a cache
 * that a parent provides and a GUID selects. Initialisation sets the identity, takes over the
 * object type and then builds the working tables from its structures, so the type has to be in
 * place first. Before shared definitions are changed, the object takes its own copy, and tables
 * that share structures from the set follow. Storing puts a temporary copy in child 2, which the
 * step after storing removes again, so the two steps belong together.
 */
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/QL3_SClasses.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <map>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoObjectParams)
QUARVO_CLASS_IMPL(TQClass_Tables)
QUARVO_CLASS_IMPL(TQClass_QuarvoObject)

namespace {

// The project and object of a site object that belongs to no project.
const QString NoProjectID = QStringLiteral("030164");
// Paired with the project ID above by the RUNTIME_Initialisation overload that takes no identity,
// so such objects all carry the same project and object number.
constexpr quint32 NoProjectObjectID = 9999;

} // namespace

// ---- TQClass_QuarvoObjectParams

void TQClass_QuarvoObjectParams::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyWord32>(2);
    InitProperty<TQ_PropertyString>(3);
    // The metric default is set only when InitProperty returns true, so a false result leaves the
    // units untouched.
    if (InitProperty<TQ_PropertyByte>(4)) SetObjectTypeUnits(TQuarvoObjectTypeUnits::tqotu_metric);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyString>(6);
}

// ---- TQClass_Tables

void TQClass_Tables::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Table::Class());
}

// Restricts the collection to TQClass_Table items and declares their order irrelevant. Code here
// therefore finds a table by its descriptor or walks them all, and does not rely on a fixed index.
void TQClass_Tables::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Table::Class();
    CollectionOptions.OrderImportant = false;
}

void TQClass_Tables::TreeViewUI_CreateChildNodes() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Table* table = Table(i)) TreeViewUI_AddChildClass(table);
}

// The cast turns an item of another class into null, so callers test the result even when the
// index lies below Count().
TQClass_Table* TQClass_Tables::Table(int AIndex) const {
    return dynamic_cast<TQClass_Table*>(CollectionItemClass(AIndex));
}

// Compares without regard to case and returns the first match, so with duplicate descriptors the
// later tables stay out of reach here. The result is null when no table matches.
TQClass_Table* TQClass_Tables::FindTableByDescriptor(const QString& ADescriptor) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Table* table = Table(i); table && SameText(table->TableDescriptor(), ADescriptor)) return table;
    return nullptr;
}

// Appends to AList without clearing it first. The names come from StructureDescriptor(), whereas
// FindTableByDescriptor compares TableDescriptor().
void TQClass_Tables::GetTableDescriptors(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Table* table = Table(i)) AList.Add(table->StructureDescriptor());
}

// Removes at most one table, the first match, and does nothing for an unknown descriptor. Pointers
// to the removed table must not be used afterwards.
void TQClass_Tables::DeleteTableByDescriptor(const QString& ADescriptor) {
    if (TQClass_Table* table = FindTableByDescriptor(ADescriptor)) FreeI(table);
}

// ---- TObjectDataTables

TQClass_Table* TObjectDataTables::Iterator::operator*() const {
    // The table is looked up by index at each dereference and may be null, which is why the loops
    // over ObjectDataTables() test it.
    return FObject->DataTables()->Table(FIndex);
}

// The end position is the count at the time of the call. A range-for loop asks for it once, so
// tables appended inside such a loop are not visited.
TObjectDataTables::Iterator TObjectDataTables::end() const {
    return Iterator(FObject, FObject.DataTables()->Count());
}

// ---- TQClass_QuarvoObject: creation

TQClass_QuarvoObject::~TQClass_QuarvoObject() = default;

// The three plain creators differ only in the argument handed to CreateRuntime: a database, a
// graphic or nothing. The caller owns the result, and none of them initialises an object type, so
// a RUNTIME_Initialisation call has to follow before the type's tables exist.
std::unique_ptr<TQClass_QuarvoObject> TQClass_QuarvoObject::Database_Create(TQClass_Database* ADatabase) {
    return CreateRuntime<TQClass_QuarvoObject>(ADatabase);
}

std::unique_ptr<TQClass_QuarvoObject> TQClass_QuarvoObject::Graphic_Create(TQ_Quarvo* AGraphic) {
    return CreateRuntime<TQClass_QuarvoObject>(AGraphic);
}

std::unique_ptr<TQClass_QuarvoObject> TQClass_QuarvoObject::Empty_Create() {
    return CreateRuntime<TQClass_QuarvoObject>(nullptr);
}

// Builds a definitions set with one artificial object type and initialises an object from it under
// the "no project" identity. The type is completed, run-time variables included, before
// RUNTIME_Initialisation, because that call takes over the definitions as they stand at that
// moment.
std::unique_ptr<TQClass_QuarvoObject> TQClass_QuarvoObject::TranslateSysVars_Create() {
    auto object = CreateRuntime<TQClass_QuarvoObject>(nullptr);
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    const QString descriptor = QStringLiteral("%SYSLTPG");
    objectType->SetDescriptor(descriptor);
    objectType->DisplayName_LocalizeStrings()->SetupNew(descriptor);
    objectType->SetOptions(1);
    definitions->AddRuntimeObjectTypeVars();
    object->RUNTIME_Initialisation(definitions.get(), descriptor);
    return object;
}

// The numbers are the child slots that GetObjectAs and FreeObject use throughout this class: 1 for
// parameters, 2 for definitions, 3 for tables. Changing one here means changing each of those
// accessors too.
void TQClass_QuarvoObject::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QuarvoObjectParams::Class(), 1);
    InitQuarvoClass(TQClass_ObjectTypeDefinitions::Class(), 2);
    InitQuarvoClass(TQClass_Tables::Class(), 3);
}

// Puts the run-time state back to empty. The profile table has to be dropped here because
// BuildEditDesignProfileTable returns at once while one exists. Both table views are bound to this
// very object, so they are made anew for it and not taken from another one.
void TQClass_QuarvoObject::InitRuntime() {
    inherited::InitRuntime();
    FObjectDataTables = std::make_unique<TObjectDataTables>(*this);
    FObjectDetailTables = std::make_unique<TObjectDetailTables>(*this);
    ObjectTypeDefinitionsCacheHolder = nullptr;
    FEditDesignProfileTable.reset();
    for (auto& tables : FCategorieTables) tables.reset();
    CreateDate.clear();
    QOMClassName.clear();
    LoadedTableTypes = TLTO_TabSet();
    LoadSingleTableDescriptor.clear();
    LocRegOptions = 0;
    DataSeqDataLoaded = false;
    LocRegUpdate = false;
    LastLayerDepthChecked = false;
    AnyDataChangeDetected = false;
}

// Gives 0 when the object type has no general data structure to take the language from.
int TQClass_QuarvoObject::GetLanguageID() const {
    const TQClass_TableStructure* structure = TABLES_FindGenDataStructure();
    return structure ? structure->GetDescription()->Tab_Language() : 0;
}

void TQClass_QuarvoObject::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(DataTables());
}

TSTMIdf TQClass_QuarvoObject::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_LOCOBJ, OldStreamClassID);
}

// The low byte of the version selects the path: 1 or more is read by the inherited loader, 0 goes
// to the older generation. Neither path calls RUNTIME_Prepare, so the working tables are still to
// be built by the caller after loading.
void TQClass_QuarvoObject::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    if ((version & 0xFF) >= 1) {
        inherited::LoadQuarvoClassFromStream(S);
        // an object stored with shared definitions has no own ones: the declaration made an empty child for them
        if (const TQClass_ObjectTypeDefinitions* own = ObjectTypeDefinitions();
            own && own->ObjectTypes()->Count() == 0 && !Params()->ObjectTypeDefinitionsCacheGUID().isEmpty())
            ClearObjectTypeDefinitionsInstance();
        // Asks for the child again because it may just have been cleared. It is then null, the
        // check is skipped, and QuarvoObjectDefinitions() turns to the cache instead.
        if (TQClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
            definitions->CheckObjectTypeStructures();
        // a table stored without its own structure comes back with an empty one: it resolves through the object
        for (TQClass_Table* table : ObjectDataTables())
            if (table && !table->DataDescriptor().isEmpty() && table->GetObjectAs<TQClass_TableStructure>(1) &&
                table->GetObjectAs<TQClass_TableStructure>(1)->GetFieldDefs()->Count() == 0 &&
                table->GetObjectAs<TQClass_TableStructure>(1)->GetStructureDescriptor().isEmpty())
                table->ClearTableStructureInstance();
        // The current generation is complete here; what follows would rewind the stream and read
        // it a second time.
        return;
    }
    // the older generation: the root reads the stream header again as its start
    S.SetPosition(0);
    // Set before the reader is built, so that the older strings are read in mode 0 from the first
    // byte on.
    ScopedValue mode(StreamStringMode, quint8(0));
    TSReader reader(S);
    const std::unique_ptr<TSVO_LOCOBJ> older = GetAs<TSVO_LOCOBJ>(reader);
    // Thrown before anything is assigned, so a stream without a readable root object does not
    // replace the parameters or tables with partial data.
    if (!older) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    AssignOlderGenerationObject(*older, *this, false);
}

// Converts in a fixed order: parameters, then definitions, then tables. The tables come last
// because their structures are looked up in the definitions filled just before; the older table
// objects supply only a descriptor and records.
void TQClass_QuarvoObject::AssignOlderGenerationObject(const TSVO_LOCOBJ& AOlder, TQClass_QuarvoObject& AObject,
                                                       bool APrepare) {
    TQClass_QuarvoObjectParams* params = AObject.Params();
    params->SetProjectID(AOlder.PrjIDCreate);
    // Passes through a signed 32-bit value so that the bit pattern is kept: -1 becomes 4294967295.
    params->SetLocationID(quint32(qint32(AOlder.LOCID)));
    params->SetINVID(AOlder.LoadedINVID);
    params->SetObjectTypeUnits(AOlder.ImperialUnits ? TQuarvoObjectTypeUnits::tqotu_imperial
                                                    : TQuarvoObjectTypeUnits::tqotu_metric);
    // This accessor gives the object its own copy if it was sharing definitions, which is needed
    // because the legacy type is written into them.
    TQClass_ObjectTypeDefinitions* definitions = AObject.ObjectTypeDefinitions();
    if (AOlder.SVLTP && definitions) {
        definitions->AssignFromLegacyLTP(*AOlder.SVLTP);
        definitions->AddRuntimeObjectTypeVars();
        definitions->CheckObjectTypeStructures();
    }
    TQClass_Tables* tables = AObject.DataTables();
    // Runs even if the older object has no tables, so the target ends up with none instead of
    // keeping its previous ones.
    tables->FreeAll();
    if (AOlder.AllTables && definitions)
        for (TSObject* item : AOlder.AllTables->Items()) {
            const auto* older = dynamic_cast<const TSVO_ListData*>(item);
            // The structure comes from the converted definitions. An item of another class, or a
            // descriptor that the definitions do not know, gives null.
            const TQClass_TableStructure* structure =
                older ? definitions->FindDefinitionsCoreStructure(older->Descriptor) : nullptr;
            // A table without a known structure is left out together with its records, since there
            // would be no fields to relate the values to.
            if (!structure) continue;
            auto* table = tables->AddClassToCollection<TQClass_Table>();
            // The structure is copied in before the first record is appended, so the records are
            // added to a table that already has its fields.
            table->TableStructure()->AssignClass(structure);
            // a record is a list of field-number/value entries, its values appended in the stored order
            if (older->TabData)
                for (TSObject* recordItem : older->TabData->Items()) {
                    const auto* olderRecord = dynamic_cast<const TSVO_Liste*>(recordItem);
                    if (!olderRecord) continue;
                    // Appended before the entries are examined, so an older record without data
                    // still yields an empty record and the number of converted records is kept.
                    TQClass_Record* record = table->TableData()->AppendRecord();
                    if (olderRecord->Data)
                        for (TSObject* entryItem : olderRecord->Data->Items())
                            if (const auto* entry = dynamic_cast<const TSVO_ListEntry*>(entryItem))
                                record->AddValue(entry->Idx, entry->HDat);
                }
        }
    // Optional because the stream loader passes false; a caller that passes true gets the profile
    // and category tables built straight away.
    if (APrepare) AObject.RUNTIME_Prepare();
}

// ---- identity and definitions

TQClass_QuarvoObjectParams* TQClass_QuarvoObject::Params() const {
    return GetObjectAs<TQClass_QuarvoObjectParams>(1);
}

// Not a plain getter: if the definitions are shared, this call replaces them with the object's own
// copy, even on a const object. Use OwnOrSharedObjectTypeDefinitions() or
// QuarvoObjectDefinitions() for reading, or the sharing is lost. The result is null once child 2
// has been cleared.
TQClass_ObjectTypeDefinitions* TQClass_QuarvoObject::ObjectTypeDefinitions() const {
    if (FTypeDefinitions) const_cast<TQClass_QuarvoObject*>(this)->TakeOwnObjectTypeDefinitions();
    return GetObjectAs<TQClass_ObjectTypeDefinitions>(2);
}

// Reads without ending the sharing and does not ask the cache, so it returns null for an object
// whose definitions are found only through its GUID.
const TQClass_ObjectTypeDefinitions* TQClass_QuarvoObject::OwnOrSharedObjectTypeDefinitions() const {
    if (const auto* own = GetObjectAs<TQClass_ObjectTypeDefinitions>(2)) return own;
    return FTypeDefinitions.get();
}

// Fills child 2 with a copy but leaves FTypeDefinitions set. The caller decides what becomes of
// the shared set: TakeOwnObjectTypeDefinitions retires it for good, BeforeTQStore puts it aside
// for AfterTQStore.
void TQClass_QuarvoObject::MakeOwnDefinitionsFromShared() {
    if (!FTypeDefinitions) return;
    // A second owner for the length of this method, so the source of the copy stays alive whatever
    // happens to the member meanwhile.
    const std::shared_ptr<const TQClass_ObjectTypeDefinitions> shared = FTypeDefinitions;
    FreeObject(2);
    InitQuarvoClass(TQClass_ObjectTypeDefinitions::Class(), 2);
    // A newly made child may stand behind the tables. With the parameters at index 0, the wanted
    // index is 1, so a child created at index 2 is moved to 1. If IndexOf gives -1 for the
    // parameters, wanted is 0 and nothing moves.
    auto* own = GetObjectAs<TQClass_ObjectTypeDefinitions>(2);
    // child 2 stands after the parameters, as a stored object holds it
    if (const int position = IndexOf(own), wanted = IndexOf(Params()) + 1; position > wanted && wanted > 0)
        MoveItem(position, wanted);
    // a whole copy, and the run-time preparations that the initialisation's copy had
    own->AssignClass(shared.get());
    // These follow the copy because they work on the formulas and calculations of the definitions
    // just assigned.
    own->GWater_DetectCalculations();
    own->LocVar_PrepareFormulas();
}

// A lasting change: the object does not return to sharing by itself. It does nothing when no
// shared set is held, so it can be called before any modification without a test.
void TQClass_QuarvoObject::TakeOwnObjectTypeDefinitions() {
    if (!FTypeDefinitions) return;
    MakeOwnDefinitionsFromShared();
    // kept alive for pointers into it that a caller may still hold
    FRetiredTypeDefinitions = std::move(FTypeDefinitions);
    FTypeDefinitions.reset();
    // With nothing put aside, a later AfterTQStore does not free child 2, which now holds the
    // object's real definitions.
    FStoredTypeDefinitions.reset();
    // A table that shares its structure points into the set being retired. It gets its own
    // structure here, so that changing it does not write into a set used by other objects.
    const auto own = [](TQClass_Table* ATable) {
        if (ATable && ATable->SharesTableStructure()) ATable->OwnTableStructure();
    };
    // Three places hold tables: the data tables, the category sets and the profile table. All
    // three are visited, and category sets that have not been built are passed over.
    for (TQClass_Table* table : ObjectDataTables()) own(table);
    for (const auto& tables : FCategorieTables)
        for (int i = 0; tables && i < tables->Count(); ++i) own(tables->Table(i));
    own(FEditDesignProfileTable.get());
}

// The result points at the structure but shares ownership of the whole definitions set, so a table
// holding it keeps the set alive. The parent chain proves that the structure belongs to this
// object's shared set; a structure from own or cached definitions gives null.
std::shared_ptr<const TQClass_TableStructure> TQClass_QuarvoObject::SharedTypeStructure(
    const TQClass_TableStructure* AStructure) const {
    if (!FTypeDefinitions || !AStructure) return nullptr;
    for (const TQ_Quarvo* p = AStructure->ParentQuarvo; p; p = p->ParentQuarvo)
        if (p == FTypeDefinitions.get()) return std::shared_ptr<const TQClass_TableStructure>(FTypeDefinitions, AStructure);
    return nullptr;
}

// Shares the structure when it lies in the shared set and copies it otherwise, so callers need not
// know where the definitions come from.
void TQClass_QuarvoObject::SetNewTableStructure(TQClass_Table& ATable, const TQClass_TableStructure* AStructure) const {
    if (std::shared_ptr<const TQClass_TableStructure> shared = SharedTypeStructure(AStructure))
        ATable.ShareTableStructure(std::move(shared));
    else
        ATable.TableStructure()->AssignClass(AStructure);
}

// Trades a table's own structure for the shared one, but only if the fields are the same, since
// existing records depend on them. False means nothing was changed: the table shares already, the
// structure is not from the shared set, or the fields differ.
bool TQClass_QuarvoObject::TABLES_ShareTypeStructureAgain(TQClass_Table& ATable,
                                                          const TQClass_TableStructure& AStructure) const {
    if (ATable.SharesTableStructure()) return false;
    std::shared_ptr<const TQClass_TableStructure> shared = SharedTypeStructure(&AStructure);
    if (!shared || !ATable.TableStructure()->GetFieldDefs()->HasSameFields(*shared->GetFieldDefs())) return false;
    ATable.ShareTableStructure(std::move(shared));
    return true;
}

void TQClass_QuarvoObject::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // the items are the source's: a source that shares its definitions has no child 2 among them
    const auto* source = dynamic_cast<const TQClass_QuarvoObject*>(Source);
    // Evaluated after the inherited assignment, because it tests the children just taken over. If
    // child 2 came along, the object has its own definitions and must not hold a shared set as
    // well.
    FTypeDefinitions = source && !GetObject(2) ? source->FTypeDefinitions : nullptr;
}

// Storing writes the children, and shared definitions are not among them, so a copy stands in as
// child 2. Unlike TakeOwnObjectTypeDefinitions, this leaves the tables sharing their structures,
// because the sharing is to resume afterwards.
void TQClass_QuarvoObject::BeforeTQStore() {
    inherited::BeforeTQStore();
    if (!FTypeDefinitions) return;
    MakeOwnDefinitionsFromShared();
    FStoredTypeDefinitions = std::move(FTypeDefinitions);
    // While this is empty, ObjectTypeDefinitions() returns the temporary child and does not try to
    // make another copy.
    FTypeDefinitions.reset();
}

// Removes the temporary child and restores the shared set. An object with its own definitions has
// nothing put aside, so its child 2 is left alone.
void TQClass_QuarvoObject::AfterTQStore() {
    if (FStoredTypeDefinitions) {
        FreeObject(2);
        FTypeDefinitions = std::move(FStoredTypeDefinitions);
        FStoredTypeDefinitions.reset();
    }
    inherited::AfterTQStore();
}

// Makes the definitions a real child so that they take part in the comparison. The object keeps
// this copy afterwards.
void TQClass_QuarvoObject::BeforeCompare() {
    inherited::BeforeCompare();
    TakeOwnObjectTypeDefinitions();
}

// The export needs the definitions as a child too, so this const method ends the sharing before
// the inherited one collects the names.
void TQClass_QuarvoObject::GetJSONExportPropertyNames(TStringList& AList) const {
    const_cast<TQClass_QuarvoObject*>(this)->TakeOwnObjectTypeDefinitions();
    inherited::GetJSONExportPropertyNames(AList);
}

TQClass_Tables* TQClass_QuarvoObject::DataTables() const {
    return GetObjectAs<TQClass_Tables>(3);
}

// An own child wins even if it contains no object types. Otherwise the shared set is used, and
// last the cache; the two exceptions tell a missing cache from a GUID that the cache does not
// know. A normal return is therefore not null.
TQClass_ObjectTypeDefinitions* TQClass_QuarvoObject::QuarvoObjectDefinitions() const {
    if (auto* own = GetObjectAs<TQClass_ObjectTypeDefinitions>(2)) return own;
    // the shared definitions are read-only: Debug builds report a change of them (TQ_Quarvo::MarkShared), and a
    // caller who changes them takes the object's own copy first (TakeOwnObjectTypeDefinitions)
    if (FTypeDefinitions) return const_cast<TQClass_ObjectTypeDefinitions*>(FTypeDefinitions.get());
    IQuarvoObjectTypeDefinitionsCache* cache = FindDefinitionsCache();
    if (!cache) throw Exception(QStringLiteral("IERR:QZ20171101"));
    TQClass_ObjectTypeDefinitions* shared =
        cache->FindObjectTypeDefinitions(Params()->ObjectTypeDefinitionsCacheGUID());
    if (!shared) throw Exception(QStringLiteral("IERR:QZ20170720"));
    return shared;
}

IQuarvoObjectTypeDefinitionsCache* TQClass_QuarvoObject::FindDefinitionsCache() const {
    // the holder's parents are asked, not the holder itself; without a holder the object's own parents
    IQuarvoObjectTypeDefinitionsCache* cache = nullptr;
    const bool found = ObjectTypeDefinitionsCacheHolder ? ObjectTypeDefinitionsCacheHolder->ParentSupports(cache)
                                                        : ParentSupports(cache);
    return found ? cache : nullptr;
}

// Afterwards QuarvoObjectDefinitions() has only the cache left, so it throws unless a parent
// provides one that knows the object's GUID.
void TQClass_QuarvoObject::ClearObjectTypeDefinitionsInstance() {
    FreeObject(2);
    FTypeDefinitions.reset();
}

// Prepares tables to be kept without their structures. A table whose structure can be found
// through the cached definitions keeps just the descriptor; any other keeps its structure and gets
// an empty descriptor. The loader relies on this pairing when it clears empty structures.
void TQClass_QuarvoObject::CacheDataTableStructures() {
    auto cache = [this](TQClass_Table* ATable) {
        if (!ATable) return;
        // Read while the table still has its structure, since the structure is dropped a few steps
        // later.
        const QString descriptor = ATable->TableDescriptor();
        if (FindSharedTableStructure(descriptor)) {
            ATable->SetDataDescriptor(descriptor);
            ATable->ClearTableStructureInstance();
        } else {
            ATable->SetDataDescriptor(QString());
        }
    };
    for (TQClass_Table* table : ObjectDataTables()) cache(table);
    for (TCategorieTableType category :
         {TCategorieTableType::CatT_Piezometer, TCategorieTableType::CatT_DataSequence,
          TCategorieTableType::CatT_LayerDescription, TCategorieTableType::CatT_Pumpingtest})
        if (const TQClass_Tables* tables = CategorieTables(category))
            for (int i = 0; i < tables->Count(); ++i) cache(tables->Table(i));
}

// Changes the structures in place, hence the own copy first. The tables need a pass of their own,
// because after that step they no longer share structures with the definitions.
void TQClass_QuarvoObject::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem) {
    TakeOwnObjectTypeDefinitions();
    if (TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions())
        for (TQClass_TableStructure* structure : definitions->ObjectTypeDataStructures(ObjectDescriptor(), -1))
            structure->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
    for (TQClass_Table* table : ObjectDataTables())
        if (table) table->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
}

// Returns null unless the object has a cache GUID and a cache can be reached, which makes
// CacheDataTableStructures leave all structures where they are. The full descriptor is tried
// before the category prefix, so an exact match takes precedence.
TQClass_TableStructure* TQClass_QuarvoObject::FindSharedTableStructure(const QString& ADescriptor) const {
    if (Params()->ObjectTypeDefinitionsCacheGUID().isEmpty() || !FindDefinitionsCache()) return nullptr;
    if (TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor)) return structure;
    // a temporary table ("SOND0003") refers to the detail structure of its category
    if (CATTABS_GetTableVersion(ADescriptor) >= 0)
        for (const TCategorieTableDef& def : CategorieTableDefs())
            if (!def.DetailTablePrefix.isEmpty() && ADescriptor.startsWith(def.DetailTablePrefix, Qt::CaseInsensitive))
                return TABLES_FindDataStructure(def.DetailTableType);
    return nullptr;
}

void TQClass_QuarvoObject::UpdateRecordFromGrid(TObject* ARecord, TObject* ATable, TObject* AFieldList) {
    GENDATA_UpdateRecordFromGrid(ARecord, ATable, AFieldList);
}

quint32 TQClass_QuarvoObject::ObjectID() const {
    return Params()->LocationID();
}

QString TQClass_QuarvoObject::ProjectID() const {
    return Params()->ProjectID();
}

// The object's type is the first one in its definitions, and most lookups here start from this
// descriptor. It is empty when there are no types; a failed cache lookup throws instead.
QString TQClass_QuarvoObject::ObjectDescriptor() const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    if (definitions->ObjectTypes()->Count() == 0) return {};
    const auto* objectType =
        dynamic_cast<const TQClass_ObjectType*>(definitions->ObjectTypes()->CollectionItemClass(0));
    return objectType ? objectType->Descriptor() : QString();
}

QString TQClass_QuarvoObject::ObjectTypeNameUILocalized() const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const TQClass_ObjectType* objectType = definitions->FindObjectType(ObjectDescriptor(), false);
    return objectType ? objectType->DisplayNameCLDefault() : QString();
}

QString TQClass_QuarvoObject::ObjectTypeNameIPLocalized() const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const TQClass_ObjectType* objectType = definitions->FindObjectType(ObjectDescriptor(), false);
    return objectType ? objectType->DisplayNameIPLocalized() : QString();
}

bool TQClass_QuarvoObject::IsSEP3() const {
    return SameText(ObjectDescriptor(), QStringLiteral("ABDBSEP3"));
}

// Structure type 12 is tested first, so an object that has both 12 and 14 counts as ltLocLinked.
TObjectLinkType TQClass_QuarvoObject::ObjectLinkType() const {
    if (TABLES_HasDataStructure(12)) return TObjectLinkType::ltLocLinked;
    if (TABLES_HasDataStructure(14)) return TObjectLinkType::ltPrbLinked;
    return TObjectLinkType::ltNotLinked;
}

TQClass_Database* TQClass_QuarvoObject::ParentDatabase() const {
    return dynamic_cast<TQClass_Database*>(GetParentClass(TQClass_Database::Class()));
}

// Without a database the owner stays empty. With one, the Windows user name steps in if there is
// no QDODatabase or if it reports an empty owner.
QString TQClass_QuarvoObject::GetObjectOwner() const {
    const TQClass_Database* database = ParentDatabase();
    if (!database) return {};
    QString owner = database->QDODatabase() ? database->QDODatabase()->QDO_GetObjOwner() : QString();
    if (owner.isEmpty()) owner = GetWindowsUserNameUpper();
    return owner;
}

// ---- initialisation

void TQClass_QuarvoObject::CopyObjectType(const TQClass_ObjectTypeDefinitions* ASource,
                                          const QString& AObjectTypeDesc) {
    // A null source leaves the definitions as they are, and the initialisation goes on with them.
    if (!ASource) return;
    // an object without definitions of its own yet shares those of every object of its type made from the source
    if (const auto* own = GetObjectAs<TQClass_ObjectTypeDefinitions>(2);
        own && !FTypeDefinitions && own->ObjectTypes()->Count() == 0)
        if (std::shared_ptr<const TQClass_ObjectTypeDefinitions> shared =
                ASource->SharedObjectTypeCopy(AObjectTypeDesc, HasParentDatabase())) {
            // The empty child has to go, because QuarvoObjectDefinitions() prefers child 2 and
            // would otherwise find it instead of the shared set.
            FreeObject(2);
            FTypeDefinitions = std::move(shared);
            return;
        }
    // Reached when the object already has types or no shared copy is available. If a set is being
    // shared, this call first replaces it with an own copy, so the new type is not added to the
    // shared one.
    TQClass_ObjectTypeDefinitions* own = ObjectTypeDefinitions();
    if (!own) return;
    own->AddObjectType(*ASource, AObjectTypeDesc, false, true);
}

// Project GUID, creation date and options are set first, so they are already in place when the
// common initialisation prepares the object and asks for its INVID.
void TQClass_QuarvoObject::RUNTIME_InitialisationLoadFromProject(const QString& AProjectGUID, const QString& AProjectID,
                                                                 quint32 AObjectID,
                                                                 const TQClass_ObjectTypeDefinitions* ASource,
                                                                 const QString& AObjectTypeDesc,
                                                                 const QString& ACreateDate, int ALocRegOptions) {
    Params()->SetProjectGUID(AProjectGUID);
    CreateDate = ACreateDate;
    LocRegOptions = ALocRegOptions;
    RUNTIME_Initialisation(AProjectID, AObjectID, ASource, AObjectTypeDesc);
}

// A new object gets the current day as its creation date, in the form 20240305 for 5 March 2024,
// and options of 0.
void TQClass_QuarvoObject::RUNTIME_InitialisationNewInProject(const QString& AProjectGUID, const QString& AProjectID,
                                                              quint32 AObjectID,
                                                              const TQClass_ObjectTypeDefinitions* ASource,
                                                              const QString& AObjectTypeDesc) {
    RUNTIME_InitialisationLoadFromProject(AProjectGUID, AProjectID, AObjectID, ASource, AObjectTypeDesc,
                                          ToQDateTime(QuarvoObjectClock()).toString(QStringLiteral("yyyyMMdd")), 0);
}

// The other overloads end up here. The type is copied before RUNTIME_Prepare, which looks up its
// structures, and the INVID is determined last, on the prepared object.
void TQClass_QuarvoObject::RUNTIME_Initialisation(const QString& AProjectID, quint32 AObjectID,
                                                  const TQClass_ObjectTypeDefinitions* ASource,
                                                  const QString& AObjectTypeDesc) {
    Params()->SetProjectID(AProjectID);
    Params()->SetLocationID(AObjectID);
    CopyObjectType(ASource, AObjectTypeDesc);
    RUNTIME_Prepare();
    Params()->SetINVID(INVID_GetLocationINVID());
}

void TQClass_QuarvoObject::RUNTIME_Initialisation(const TQClass_ObjectTypeDefinitions* ASource,
                                                  const QString& AObjectTypeDesc) {
    RUNTIME_Initialisation(NoProjectID, NoProjectObjectID, ASource, AObjectTypeDesc);
}

// The versions are prepared before the tables are built from the definitions' structures. On a
// repeated call the profile table is kept, whereas the category sets are created again.
void TQClass_QuarvoObject::RUNTIME_Prepare() {
    // the shared definitions have their well-design versions prepared with them
    if (!FTypeDefinitions) QuarvoObjectDefinitions()->Well_PrepareVersions(ObjectDescriptor(), HasParentDatabase());
    BuildEditDesignProfileTable();
    RUNTIME_PrepareTempTables();
}

// Makes a seven-field table from the structure of type 11: its first four fields as they are, then
// three copies of the fifth, renamed BE, LE and HE.
void TQClass_QuarvoObject::BuildEditDesignProfileTable() {
    // The table is built once. This also holds for one left without fields because the sounding
    // structure was missing; InitRuntime has to drop it before another attempt.
    if (FEditDesignProfileTable) return;
    FEditDesignProfileTable = CreateRuntime<TQClass_Table>(this);
    TQClass_TableStructure* structure = FEditDesignProfileTable->TableStructure();
    structure->GetDescription()->SetTab_Type(11);
    structure->GetDescription()->SetTab_Desc(QStringLiteral("$DPSTRUC"));
    const TQClass_TableStructure* sounding = TABLES_FindDataStructure(11);
    if (!sounding) return;
    const TQClass_FieldDefs* source = sounding->GetFieldDefs();
    TQClass_FieldDefs* fields = structure->GetFieldDefs();
    for (int i = 0; i < 4; ++i) {
        const TQ_Quarvo* field = source->CollectionItemClass(i);
        if (!field) return;
        fields->AddClassCopyToCollection(field);
    }
    // Serves as the template for the three extra fields, which take over its properties apart from
    // the names and format set below. Without a fifth field the table ends after the four copies.
    const TQ_Quarvo* fifth = source->CollectionItemClass(4);
    if (!fifth) return;
    const struct {
        const char* Name;
        const char* Long;
    } extra[] = {{"BE", "Best E."}, {"LE", "Low E."}, {"HE", "High E."}};
    for (const auto& e : extra) {
        auto* field = dynamic_cast<TQClass_FieldDef*>(fields->AddClassCopyToCollection(fifth));
        if (!field) continue;
        field->SetField_Name(QLatin1String(e.Name));
        // the copy's long names in every language give way to the fixed one
        if (TQClass_LocalizeStrings* longNames = field->Field_LongLocalizeStrings())
            longNames->SetupNew(QLatin1String(e.Long));
        field->SetField_Fmt(QStringLiteral("10"));
    }
}

void TQClass_QuarvoObject::RUNTIME_PrepareTempTables() {
    // each table type's structure is looked up once for the five sets (the piezometer's master is its detail)
    std::map<int, TQClass_TableStructure*> structures;
    const auto structure = [&](int ATableType) -> TQClass_TableStructure* {
        // A negative table type means that the category has no such table, so no lookup is made.
        if (ATableType < 0) return nullptr;
        // Null results are kept in the map as well, so a type without a structure is not searched
        // for again.
        auto found = structures.find(ATableType);
        if (found == structures.end()) found = structures.emplace(ATableType, TABLES_FindDataStructure(ATableType)).first;
        return found->second;
    };
    // The index doubles as the category, so the entries of CategorieTableDefs() must stand in the
    // order of TCategorieTableType.
    for (size_t i = 0; i < CategorieTableDefs().size(); ++i) {
        const TCategorieTableDef& def = CategorieTableDefs()[i];
        CreateTempTableSet(TCategorieTableType(i), structure(def.MasterTableType), structure(def.DetailTableType));
    }
}

// Completes a newly created object in three steps: the general data records, then the formulas,
// then the class objects. RUNTIME_Prepare must have run or the definitions must at least be
// available, since the structures are taken from them.
void TQClass_QuarvoObject::RUNTIME_PrepareAfterCreate() {
    std::vector<QString> descriptors;
    for (const TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), 1))
        descriptors.push_back(structure->GetStructureDescriptor());
    // Works from copied names, so no structure pointers are held across these calls. The return
    // value is not needed here.
    for (const QString& descriptor : descriptors) GENDATA_FindRecord(descriptor);
    TABLES_CalculateObjectFormulas(
        {TFormulaCalculationOption::trecfcopt_ObjectTable, TFormulaCalculationOption::trecfcopt_ObjectCreate});
    RUNTIME_PrepareClassObjects(false);
}

// An object without a class table is passed over. ACreateCopy is handed on unchanged; creation
// passes false.
void TQClass_QuarvoObject::RUNTIME_PrepareClassObjects(bool ACreateCopy) {
    if (const TQClass_Table* table = GENDATA_GetQuarvoClassTable())
        table->TableClassData()->QObjectClassData_AfterCreate(ACreateCopy);
}

// Records field values and coordinates as they are at the moment of the call, so it belongs after
// the general data have been loaded and before they are edited.
void TQClass_QuarvoObject::RUNTIME_SpecialInitsAfterLoad() {
    REM_LoadTK25 = GENDATA_GetFieldContent(QStringLiteral("TK25"));
    REM_LoadARFACHExt = GENDATA_GetFieldContent(QStringLiteral("ARFACHEXT"));
    REM_LoadARNUM = GENDATA_GetFieldContent(QStringLiteral("ARNUM"));
    REM_CurrentXCoord = GENDATA_GetX();
    REM_CurrentYCoord = GENDATA_GetY();
    REM_CurrentZCoordB = GENDATA_GetElevation();
    REM_ROTEX_CalcGemError = false;
}

bool TQClass_QuarvoObject::RUNTIME_LocEditROTEX_SEP3() const {
    const TQClass_Database* database = ParentDatabase();
    return database && SameText(ObjectDescriptor(), QStringLiteral("ABDBSEP3")) && database->INFO_LocEditROTEX();
}

// Wider than RUNTIME_LocEditROTEX_SEP3: it accepts the descriptor KEVNHA in addition to ABDBSEP3.
// Both need a parent database with the ROTEX setting on.
bool TQClass_QuarvoObject::RUNTIME_LocEditROTEX() const {
    const TQClass_Database* database = ParentDatabase();
    const QString descriptor = ObjectDescriptor();
    return database &&
           (SameText(descriptor, QStringLiteral("KEVNHA")) || SameText(descriptor, QStringLiteral("ABDBSEP3"))) &&
           database->INFO_LocEditROTEX();
}

// An object without a parent database cannot be deleted; otherwise the database decides by
// project.
bool TQClass_QuarvoObject::RUNTIME_CanDeleteFromDatabase() const {
    const TQClass_Database* database = ParentDatabase();
    return database && database->PROJECT_CanDeleteObjects(ProjectID());
}

// Shows at most one warning and returns true if it did, so a later check is not reached once an
// earlier one has failed. Without a parent database nothing is checked.
bool TQClass_QuarvoObject::RUNTIME_SpecialWarningAfterEditAfterSave() {
    const TQClass_Database* database = ParentDatabase();
    if (!database) return false;
    const QString descriptor = ObjectDescriptor();
    const bool tarv = SameText(descriptor, QStringLiteral("ABDBTARV"));
    // Each descriptor is tied to its own database setting; with that setting off, both checks in
    // this block are skipped.
    if ((tarv && database->INFO_LocEditTARV()) ||
        (SameText(descriptor, QStringLiteral("AWEKRLP")) && database->INFO_LocEditNIFA())) {
        if (!GENDATA_CHECK_TK25PRJID(ProjectID())) {
            MsgDlg(GetText(5950) + QLatin1Char(' ') + GetText(9117), GetText(1635), TMsgDlgType::mtWarning);
            return true;
        }
        // The flag from above selects the field to check, as the two object types keep this number
        // under different names.
        if (!GENDATA_CHECK_TARVARNUM(tarv ? QStringLiteral("TARVSTM") : QStringLiteral("NIFASTM"), true)) {
            MsgDlg(GetText(5950) + QLatin1Char(' ') + GetText(9118), GetText(1635), TMsgDlgType::mtWarning);
            return true;
        }
    }
    if (SameText(descriptor, QStringLiteral("KEVNHA"))) {
        // Takes the deeper of the two tables: depths of 10 and 12.5 give 12.5, so an end depth of
        // 15 brings the warning and one of 12 does not.
        const double depth = std::max(TABLES_GetMaxTableDepth(QStringLiteral("KEVSCHGE")),
                                      TABLES_GetMaxTableDepth(QStringLiteral("KEVSCHS3")));
        const double endDepth = GENDATA_GetEndDepth();
        // A depth of 0 leaves nothing to compare with, and NaN stands for an end depth that is not
        // given; neither case warns.
        if (depth > 0 && !std::isnan(endDepth) && CompareFloatNaN(endDepth, depth, 0) > 0) {
            MsgDlgRes(1846, 1635, TMsgDlgType::mtWarning);
            return true;
        }
    }
    return false;
}

} // namespace quarvo
