// Building the compare tree of TQClass_QuarvoCompareProcessing: every link compared, one compare object per pair
// that differs.
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "exchange/compare/QuarvoCompareRules.h"
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <optional>
#include <utility>

namespace quarvo {

using enum TClassCompareState;

namespace {

// Builds the tree of differences between linked destination and source objects. AddCompareObjects
// loads each linked pair in full and passes it to AddCompareObject, which compares general data,
// plain data tables, layer versions and ground descriptions in turn. Elements are created for
// differences only, and groups or compare objects that end up empty are removed again. The
// elements made here hold names, types, descriptors and states, which is what is needed to find
// the data again after the loaded objects are gone.
constexpr quint16 GroundDescriptionClassID = 1270;
constexpr qint16 BoreholeClassID = 539;

// The states of a pair of which at least one side exists: one side only gives (new, missing) or (missing, new),
// both sides (props different, props different).
std::pair<TClassCompareState, TClassCompareState> PairStates(bool AHasDestination, bool AHasSource) {
    // The first value is the destination's state, the second the source's. For a table that only
    // the source has, the result is missing for the destination and new for the source. The last
    // case only says that both exist; callers compare the content themselves and drop identical
    // pairs.
    if (!AHasSource) return {ccmpst_NewClass, ccmpst_MissingClass};
    if (!AHasDestination) return {ccmpst_MissingClass, ccmpst_NewClass};
    return {ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent};
}

// The table-element rule: the tables of the key in both objects; an element under the parent when they differ.
void CompareTablePair(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource, const QString& AKey,
                      int ATableType, TQClass_QuarvoCompareElement& AParent,
                      const std::optional<QString>& AElementName = std::nullopt) {
    // Both tables are looked up under the same key, and a key unknown to both objects adds
    // nothing.
    TQClass_Table* destination = ADestination.TABLES_FindTable(AKey);
    TQClass_Table* source = ASource.TABLES_FindTable(AKey);
    if (!destination && !source) return;
    const auto [destinationState, sourceState] = PairStates(destination != nullptr, source != nullptr);
    // Content is compared only when both tables exist; a table on one side only is always a
    // difference. Layer tables with components have their own comparison, which also receives the
    // two objects, while other tables are compared directly.
    if (destination && source) {
        const bool identical =
            destination->TableStructure()->GetDescription()->IsLayerDataTableWithComponents()
                ? COMPARE_ComponentTablesIdentical(ADestination, ASource, *destination, *source, nullptr)
                : COMPARE_TablesIdentical(ADestination, *destination, *source, false,
                                          COMPARE_LayerCaptionMacro(*destination->TableStructure()), nullptr);
        if (identical) return;
    }
    // TABLES_GetDisplayName fills dataSource as well as returning the name, so it must run before
    // the descriptors are set below. The destination's name is preferred, and the source is asked
    // only when the destination has no such table.
    QString dataSource;
    const QString displayName = destination ? ADestination.TABLES_GetDisplayName(destination, false, dataSource)
                                            : ASource.TABLES_GetDisplayName(source, false, dataSource);
    auto* element = AParent.AddChildElement<TQClass_QuarvoCompareElementTable>();
    element->SetElementName(AElementName.value_or(displayName));
    element->SetElementType(TCompareElementType::CmpEl_DataTable);
    element->SetTableType(qint16(ATableType));
    // Both sides get the same descriptor, even if one of them lacks the table, so the missing side
    // can still be addressed by name later on.
    element->SetDestinationDescriptor(dataSource);
    element->SetSourceDescriptor(dataSource);
    element->SetCompareStates(destinationState, sourceState);
}

// Compares the general data as two records of one temporary table, 0 for the destination and 1 for
// the source. Both records are taken as present, so a difference always gets the state of
// differing properties and never missing or new.
void CompareGeneralData(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource,
                        TQClass_QuarvoCompareObject& ACompareObject) {
    const std::unique_ptr<TQClass_Table> table = COMPARE_GeneralDataTable(ADestination, ASource);
    const TQClass_TableStructure& structure = *table->TableStructure();
    // Fields in the exclusion list do not count as a difference. If the rest is equal, no element
    // is added at all.
    if (COMPARE_RecordsEqual(*table->GetRecord(0), *table->GetRecord(1), structure.GetFieldDefs()->Count(),
                             COMPARE_GetExclusions(structure, false)))
        return;
    auto* element = ACompareObject.AddElement<TQClass_QuarvoCompareElementRecord>();
    element->SetElementName(GetText(2142));
    element->SetElementType(TCompareElementType::CmpEl_Record);
    element->SetRecordType(TCompareElementRecordType::CmpRecType_GeneralData);
    element->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
}

// Adds one element per layer version found in either object, with up to two children: the title
// record of type 18 and the layer table of type 19. A version whose title and layers are both
// equal leaves no element behind.
void CompareLayerVersions(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource,
                          TQClass_QuarvoCompareElement& AGroup) {
    // The structures come from the destination object and serve for both sides. If either type is
    // not defined there, layer versions are not compared.
    TQClass_TableStructure* titles = ADestination.TABLES_FindDataStructure(18);
    TQClass_TableStructure* layers = ADestination.TABLES_FindDataStructure(19);
    if (!titles || !layers) return;
    TCollectionSyncItems versions;
    // The destination is read first, so its caption is used for a version that both objects have.
    // If the destination has versions A and B and the source has B and C, the list becomes A, B,
    // C, with B entered once.
    for (TQClass_QuarvoObject* object : {&ADestination, &ASource}) {
        for (TQClass_Table* table : object->CATTABS_CategorieTables(TCategorieTableType::CatT_LayerDescription)) {
            QString key;
            const QString caption = object->TABLES_GetDisplayName(table, false, key);
            if (!versions.FindItemByCompareIdent(key)) versions.AddItem(key, caption, nullptr, nullptr);
        }
    }
    const std::vector<int> exclusions = COMPARE_GetExclusions(*titles, false);
    const int fieldCount = titles->GetFieldDefs()->Count();
    const QString titlesDescriptor = titles->GetDescriptor();
    for (int i = 0; i < versions.Count(); ++i) {
        const TCollectionSyncItem& version = *versions.At(i);
        auto* element = AGroup.AddChildElement<TQClass_QuarvoCompareElementTable>();
        element->SetElementName(version.FDisplayName);
        element->SetElementType(TCompareElementType::CmpEl_LayerVersion);
        element->SetTableType(18);
        // Two kinds of descriptor meet here. The element's own descriptors name the table of the
        // version titles, while the layer version descriptors below name the layer table of this
        // one version. Both sides start with the same value.
        element->SetDestinationDescriptor(titlesDescriptor);
        element->SetSourceDescriptor(titlesDescriptor);
        element->SetDestinationLayerVersionDesc(version.FCompareIdent);
        element->SetSourceLayerVersionDesc(version.FCompareIdent);
        const TQClass_Record* destinationMaster =
            ADestination.LAYERS_FindLayerVersionMasterRecord(version.FCompareIdent);
        const TQClass_Record* sourceMaster = ASource.LAYERS_FindLayerVersionMasterRecord(version.FCompareIdent);
        // A version may have a layer table but no title record on either side; then only the
        // layers are compared.
        if (destinationMaster || sourceMaster) {
            TQClass_QuarvoCompareElementRecord* master =
                COMPARE_AddRecordElement(*element, titles->GetDescription()->DisplayNameCLDefault(), destinationMaster,
                                         sourceMaster, fieldCount, exclusions);
            // The element has to be created before its state is known, so an equal title record is
            // removed again. The master type is set only on one that stays.
            if (master->DestinationCompareState() == ccmpst_SameClass)
                element->ChildCompareElements()->FreeI(master);
            else
                master->SetRecordType(TCompareElementRecordType::CmpRecType_Master);
        }
        // The version's key finds its layer tables, and the caption is replaced by the general
        // name of the layer structure, since the element above already shows the version's name.
        CompareTablePair(ADestination, ASource, version.FCompareIdent, 19, *element,
                         layers->GetDescription()->DisplayNameCLDefault());
        // The count can be tested only now, after both possible children have been tried.
        if (element->ChildCompareElements()->Count() == 0) AGroup.ChildCompareElements()->FreeI(element);
    }
}

// Gives null when the object has no class data under this ID or when it is of another type. The
// loops below treat null as a side without boreholes.
TQClass_UGL_Boreholes* Boreholes(const TQClass_QuarvoObject& AObject) {
    auto* description =
        dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(AObject.TABLES_FindTableClassData(GroundDescriptionClassID));
    return description ? description->UGL_Boreholes() : nullptr;
}

// Pairs the borehole descriptions of both objects by their type macro and adds an element for each
// pair that differs or has only one side.
void CompareGroundDescriptions(TQClass_QuarvoObject& ADestination, TQClass_QuarvoObject& ASource,
                               TQClass_QuarvoCompareElement& AGroup) {
    TCollectionSyncItems pairs;
    for (TQClass_TableStructure* structure :
         ADestination.QuarvoObjectDefinitions()->ObjectTypeDataStructures(ADestination.ObjectDescriptor(), 2)) {
        // Takes only the structures that hold class data. AddCompareObject skips the same ones in
        // its loop over type 2, so each structure is compared in exactly one of the two ways.
        if (!structure->GetDescription()->IsClassData()) continue;
        TQClass_UGL_Boreholes* destinationBoreholes = Boreholes(ADestination);
        TQClass_UGL_Boreholes* sourceBoreholes = Boreholes(ASource);
        for (int i = 0; destinationBoreholes && i < destinationBoreholes->Count(); ++i) {
            TQClass_UGL_Borehole* borehole = destinationBoreholes->Borehole(i);
            if (!borehole) continue;
            borehole->BuildGUIDS(true);
            const QString macro = borehole->DescriptionTypeMacro();
            // A destination borehole is entered together with its partner from the source, or with
            // null if there is none. With macros X and Y in the destination and Y and Z in the
            // source, this loop enters X alone and Y as a pair.
            pairs.AddItem(macro, borehole->GetUserClassName(), borehole,
                          sourceBoreholes ? sourceBoreholes->FindByDescriptionTypeMacro(macro) : nullptr);
        }
        for (int i = 0; sourceBoreholes && i < sourceBoreholes->Count(); ++i) {
            TQClass_UGL_Borehole* borehole = sourceBoreholes->Borehole(i);
            if (!borehole) continue;
            borehole->BuildGUIDS(true);
            const QString macro = borehole->DescriptionTypeMacro();
            // Only macros not yet in the list are added, with an empty destination side. In the
            // example above Y is already there and Z is entered as source only.
            if (!pairs.FindItemByCompareIdent(macro))
                pairs.AddItem(macro, borehole->GetUserClassName(), nullptr, borehole);
        }
        for (int i = 0; i < pairs.Count(); ++i) {
            const TCollectionSyncItem& pair = *pairs.At(i);
            // The list keeps its items without their own type. The casts are valid because only
            // boreholes were added to it above.
            auto* destination = static_cast<TQClass_UGL_Borehole*>(pair.FDestinationItem);
            auto* source = static_cast<TQClass_UGL_Borehole*>(pair.FSourceItem);
            if (!destination && !source) continue;
            // Only a full pair can be identical; a description on one side alone passes on to the
            // element below.
            if (destination && source && destination->Compare_ClassIdenticalWith(source)) continue;
            const auto [destinationState, sourceState] = PairStates(destination != nullptr, source != nullptr);
            auto* element = AGroup.AddChildElement<TQClass_QuarvoCompareElementClass>();
            element->SetElementName(pair.FDisplayName);
            element->SetElementType(TCompareElementType::CmpEl_Class);
            element->SetTableType(qint16(structure->GetDescription()->Tab_Type()));
            element->SetDescriptor(structure->GetDescriptor());
            element->SetQuarvoClassID(BoreholeClassID);
            // The macro is kept as the search key, because the borehole pointers belong to the
            // loaded objects and do not outlive them. The synchronisation finds the description on
            // both sides by this value.
            element->SetSearchID(pair.FCompareIdent);
            element->SetCompareStates(destinationState, sourceState);
        }
    }
}

} // namespace

// Rebuilds the whole tree from the linked pairs. The old compare objects are destroyed first, so
// pointers to them or their elements are no longer valid after the call. Progress reporting is
// optional and is left out when QAction is null.
void TQClass_QuarvoCompareProcessing::AddCompareObjects() {
    CompareObjects()->FreeAll();
    if (QAction) QAction->Start(6233, FSyncObjects->Count(), {TQDActionOption::qdaOpt_AllowCancel});
    try {
        for (int i = 0; i < FSyncObjects->Count(); ++i) {
            const TCollectionSyncItem& link = *FSyncObjects->At(i);
            auto* destinationEntry = static_cast<TQClass_LoadedQuarvoObject*>(link.FDestinationItem);
            auto* sourceEntry = static_cast<TQClass_LoadedQuarvoObject*>(link.FSourceItem);
            // A link with only one side, or with an entry whose object is not loaded, has nothing
            // to compare and is passed over. This happens before the progress step, so such links
            // do not move the display on.
            if (!destinationEntry || !sourceEntry || !destinationEntry->LoadedObject || !sourceEntry->LoadedObject)
                continue;
            const TQClass_QuarvoObject& destinationListed = *destinationEntry->LoadedObject;
            const TQClass_QuarvoObject& sourceListed = *sourceEntry->LoadedObject;
            if (QAction) QAction->SetActionTxtInc(destinationListed.QOMClassName);
            // Cancelling ends the loop but is not an error: the pairs compared so far stay in the
            // tree, and the progress display is closed below as usual.
            if (ProgressCancelled) break;
            // The listed objects provide only the name and the IDs. The comparison works on fresh
            // objects, which are freed at the end of each pass, so that no more than one loaded
            // pair is held by this loop at a time.
            std::unique_ptr<TQClass_QuarvoObject> destination =
                TQClass_QuarvoObject::Database_Create(FDestinationDatabase);
            std::unique_ptr<TQClass_QuarvoObject> source = TQClass_QuarvoObject::Database_Create(FSourceDatabase);
            // These are the table types that the comparison asks for by number, 2 for the data
            // tables and 18 and 19 for the layer versions, together with type 1. A further type to
            // be compared has to be added here as well, or its tables would not be requested from
            // either database.
            const TLTO_TabSet types{1, 2, 18, 19};
            FDestinationDBData_Object->OBJECT_LoadData(*FDestinationDatabase, *destination,
                                                       destinationListed.ProjectID(), int(destinationListed.ObjectID()),
                                                       types, {});
            FSourceDBData_Object->OBJECT_LoadData(*FSourceDatabase, *source, sourceListed.ProjectID(),
                                                  int(sourceListed.ObjectID()), types, {});
            AddCompareObject(destinationListed.QOMClassName, *destination, sourceListed.QOMClassName, *source);
        }
    } catch (...) {
        // The progress display is closed before the exception goes on to the caller. Compare
        // objects finished before the error stay in the tree.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
}

// Compares one loaded pair and returns its compare object, or null when no difference was found.
// The result belongs to the CompareObjects collection, so the caller must not free it.
TQClass_QuarvoCompareObject* TQClass_QuarvoCompareProcessing::AddCompareObject(const QString& ADestinationObjectName,
                                                                               TQClass_QuarvoObject& ADestinationObject,
                                                                               const QString& ASourceObjectName,
                                                                               TQClass_QuarvoObject& ASourceObject) {
    // The object enters the collection before anything is compared. Both the exception path and
    // the case without differences therefore have to take it out again, or an unfinished or empty
    // entry would stay in the tree.
    auto* compare = CompareObjects()->AddClassToCollection<TQClass_QuarvoCompareObject>();
    compare->SetDestObjectName(ADestinationObjectName);
    compare->SetSourceObjectName(ASourceObjectName);
    compare->SetDestProjectID(ADestinationObject.ProjectID());
    compare->SetSourceProjectID(ASourceObject.ProjectID());
    compare->SetDestObjectID(qint32(ADestinationObject.ObjectID()));
    compare->SetSourceObjectID(qint32(ASourceObject.ObjectID()));
    try {
        CompareGeneralData(ADestinationObject, ASourceObject, *compare);
        // The group is created in advance because the comparisons below add their elements
        // directly under it. General data stays outside and hangs on the compare object itself.
        auto* group = compare->AddElement<TQClass_QuarvoCompareElement>();
        group->SetElementName(GetText(1158));
        group->SetElementType(TCompareElementType::CmpEl_LayerDataGroup);
        for (TQClass_TableStructure* structure : ADestinationObject.QuarvoObjectDefinitions()->ObjectTypeDataStructures(
                 ADestinationObject.ObjectDescriptor(), 2)) {
            // Class data holds the ground descriptions and is compared by content in
            // CompareGroundDescriptions, not record by record.
            if (structure->GetDescription()->IsClassData()) continue;
            CompareTablePair(ADestinationObject, ASourceObject, structure->GetDescriptor(), 2, *group);
        }
        CompareLayerVersions(ADestinationObject, ASourceObject, *group);
        CompareGroundDescriptions(ADestinationObject, ASourceObject, *group);
        // Must come before the count further down. An empty group left in place would count as an
        // element, and a pair without differences would be reported as different.
        if (group->ChildCompareElements()->Count() == 0) compare->CompareElements()->FreeI(group);
    } catch (...) {
        CompareObjects()->FreeI(compare);
        throw;
    }
    // Neither general data nor the group has left an element, so the two objects agree in what was
    // compared. The pointer is invalid after FreeI, and null is returned in its place.
    if (compare->CompareElements()->Count() == 0) {
        CompareObjects()->FreeI(compare);
        return nullptr;
    }
    return compare;
}

} // namespace quarvo
