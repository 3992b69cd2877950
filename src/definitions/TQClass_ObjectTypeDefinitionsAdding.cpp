// TQClass_ObjectTypeDefinitions: object types copied in from other definitions and removed with what only they
// needed, the installation question, the structure-update question, the object types of tables and investigation
// types, and the starting input categories.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <vector>

namespace quarvo {

namespace {

// The structures of a view, collected first: the views of one definitions are shared, so a walk must not run
// inside another walk over the same view.
std::vector<TQClass_TableStructure*> Collect(const TTableStructureView& AView) {
    // The vector holds bare pointers and owns nothing. A loop over it may change the view's
    // collection, but must not touch an entry after its structure has been freed.
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure : AView) structures.push_back(structure);
    return structures;
}

// Raises text 1709 with the first name of the list that is no plain file name.
void CheckPlainFileNames(const TStringList& ANames) {
    for (int i = 0; i < ANames.Count(); ++i)
        if (!IsPlainFileName(ANames[i]))
            throw EQuarvoError::CreateResFmt(1709, {ANames[i]}, TQuarvoErrorCategorie::EC_IOError);
}

// Copies folder + name from the source to the destination folder by copy mode 0.
void CopyPlainFile(const QString& ASourceFolder, const QString& ADestFolder, const QString& AFileName) {
    // Only the source path goes through ResolveFileCase, because the name in a list may differ in
    // case from the file on disk. The copy gets the name as the list spells it.
    CopyFileByMode(ResolveFileCase(IncludeTrailingPathDelimiter(ASourceFolder) + AFileName),
                   IncludeTrailingPathDelimiter(ADestFolder) + AFileName, 0);
}

// A sorted list that ignores repetitions.
void MakeSortedSet(TStringList& AList) {
    // Duplicates are ignored only while the list is sorted, so the two settings belong together.
    // Without them a mask or dictionary shared by several structures would be handled once per
    // structure.
    AList.SetSorted(true);
    AList.SetDuplicates(TDuplicates::dupIgnore);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Adding and removing

void TQClass_ObjectTypeDefinitions::AddObjectType(const TQClass_ObjectTypeDefinitions& ASource,
                                                  const QString& AObjectTypeDesc, bool AUpdateStructures,
                                                  bool ARemoveSystemData) {
    // An object type that is already here ends the call before any structure is looked at, so
    // AUpdateStructures cannot refresh an object type that exists. It only concerns structures
    // that other object types brought in earlier.
    const TQClass_ObjectType* source = ASource.FindObjectType(AObjectTypeDesc, false);
    if (HasObjectType(AObjectTypeDesc, false) || !source) return;
    ObjectTypes()->AddClassCopyToCollection(source);
    TQClass_TableStructures& core = *JSONExportCoreStructures();
    for (const TQClass_TableStructure* incoming : Collect(ASource.ObjectTypeCoreStructures(AObjectTypeDesc, -1))) {
        if (TQClass_TableStructure* existing = FindDefinitionsCoreStructure(incoming->GetStructureDescriptor())) {
            const TQClass_TableDescription& in = *incoming->GetDescription();
            const TQClass_TableDescription& here = *existing->GetDescription();
            // When both sides have type 10 and only the structure here is a main table, it is kept
            // even if AUpdateStructures is set. Otherwise a main table would be replaced by one
            // that is not.
            if (in.Tab_Type() == 10 && here.Tab_Type() == 10 && !in.IsMainTab() && here.IsMainTab()) continue;
            if (!AUpdateStructures) continue;
            // The old structure is freed before its replacement is added, so the references taken
            // above are dead from here on. The walk itself is not affected, since its list holds
            // structures of the source.
            core.FreeCollectionItem(existing);
        }
        // The structure is put together part by part instead of with one AssignClass, so that
        // plausibilities and formulas can be left out. With ARemoveSystemData only the index field
        // setting, the description and the fields arrive.
        auto* added = core.AddClassToCollection<TQClass_TableStructure>();
        added->PhysicalIndexFieldPRJ_ID = incoming->PhysicalIndexFieldPRJ_ID;
        added->GetDescription()->AssignClass(incoming->GetDescription());
        const TQClass_FieldDefs& fields = *incoming->GetFieldDefs();
        for (int i = 0; i < fields.Count(); ++i) added->GetFieldDefs()->AddClassCopyToCollection(fields.FieldDef(i));
        if (!ARemoveSystemData) {
            added->GetPlausibilities()->AssignClass(incoming->GetPlausibilities());
            added->GetCalcFormulas()->AssignClass(incoming->GetCalcFormulas());
        }
    }
    // These steps run once, after the last structure has been added, so that they work on the
    // complete object type and not on a half-filled one.
    CheckObjectTypeStructures();
    GWater_DetectCalculations();
    LocVar_PrepareFormulas();
}

// The stamp starts with the own counter and three pairs, for the object types, the core structures
// and the object type itself, followed by one pair per structure. Three structures give 1 + 6 + 6
// = 13 entries. A structure more or less changes the length, so stamps are only compared for
// equality.
std::vector<quint32> TQClass_ObjectTypeDefinitions::ObjectTypeCopyStamp(const QString& AObjectTypeDesc) const {
    // the definitions track changes in depth (SharedObjectTypeCopy): the counters of the object type and of each
    // structure move with a change anywhere below them, a long name of a field or a variable's value as well
    std::vector<quint32> stamp{ItemsVersion()};
    const auto note = [&stamp](const TQ_Quarvo* AItem) {
        // A missing item still adds two entries, so those behind it keep their positions.
        stamp.push_back(AItem ? AItem->ItemsVersion() : 0xFFFFFFFFu);
        stamp.push_back(AItem ? AItem->ChildrenVersion() : 0xFFFFFFFFu);
    };
    note(ObjectTypes());
    note(JSONExportCoreStructures());
    note(FindObjectType(AObjectTypeDesc, false));
    for (const TQClass_TableStructure* structure : Collect(ObjectTypeCoreStructures(AObjectTypeDesc, -1)))
        note(structure);
    return stamp;
}

// Hands out one read-only copy per object type and flag for as long as the stamps agree. Returns
// null for an unknown object type. Callers share ownership, so a copy they hold stays alive when
// the cache entry is replaced by a newer one.
std::shared_ptr<const TQClass_ObjectTypeDefinitions> TQClass_ObjectTypeDefinitions::SharedObjectTypeCopy(
    const QString& AObjectTypeDesc, bool AUseDerivative) const {
    if (!FindObjectType(AObjectTypeDesc, false)) return nullptr;
    // from the first copy on, a change at any depth moves the counters of the stamp; tracking changes no counter
    if (!TracksChangesInDepth()) const_cast<TQClass_ObjectTypeDefinitions*>(this)->TrackChangesInDepth();
    std::vector<quint32> stamp = ObjectTypeCopyStamp(AObjectTypeDesc);
    // The key is in upper case, so two spellings of one descriptor share an entry, while the
    // derivative flag keeps two variants apart. A key asked for the first time creates an entry
    // without a copy, which fails the test below and leads to building one.
    TSharedObjectTypeCopy& entry = FSharedObjectTypeCopies[{AObjectTypeDesc.toUpper(), AUseDerivative}];
    // a copy that someone changed after all is not handed out again (Debug builds report the change itself)
    if (entry.Copy && entry.Stamp == stamp && entry.Copy->ObjectTypeCopyStamp(AObjectTypeDesc) == entry.CopyStamp)
        return entry.Copy;
    std::unique_ptr<TQClass_ObjectTypeDefinitions> copy = CreateRoot<TQClass_ObjectTypeDefinitions>();
    copy->TrackChangesInDepth();
    // The new definitions are empty, so there is nothing to update, and the last argument leaves
    // plausibilities and formulas out of the copy. The plain well structures are then added to the
    // copy alone; the source does not get them.
    copy->AddObjectType(*this, AObjectTypeDesc, false, true);
    copy->Well_PrepareVersions(AObjectTypeDesc, AUseDerivative);
    entry.Copy = ShareReadOnly(std::move(copy));
    // AddObjectType may prepare the source's enumerators: the stamp is taken after it
    entry.Stamp = ObjectTypeCopyStamp(AObjectTypeDesc);
    // Taken after Well_PrepareVersions, so that the steps that build the copy do not count as a
    // later change to it.
    entry.CopyStamp = entry.Copy->ObjectTypeCopyStamp(AObjectTypeDesc);
    return entry.Copy;
}

// Unlike AddObjectType, this copies each structure in one piece, with no choice of parts and
// without looking for one of the same descriptor. It therefore expects a target that does not hold
// these structures yet.
void TQClass_ObjectTypeDefinitions::AddObjectTypeDef(const TQClass_ObjectTypeDefinitions& ASource,
                                                     const QString& AObjectTypeDesc) {
    const TQClass_ObjectType* source = ASource.FindObjectType(AObjectTypeDesc, false);
    if (HasObjectType(AObjectTypeDesc, false) || !source) return;
    ObjectTypes()->AddClassCopyToCollection(source);
    for (const TQClass_TableStructure* incoming : Collect(ASource.ObjectTypeCoreStructures(AObjectTypeDesc, -1)))
        JSONExportCoreStructures()->AddClassCopyToCollection(incoming);
    GWater_DetectCalculations();
    LocVar_PrepareFormulas();
}

void TQClass_ObjectTypeDefinitions::RemoveObjectType(const QString& AObjectTypeDesc) {
    TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return;
    TQClass_ObjectTypes& types = *ObjectTypes();
    // The object type has to go first: the search below asks the remaining object types who still
    // names a structure, and the removed one would otherwise keep its own structures alive. Its
    // pointer must not be used after this line.
    types.FreeCollectionItem(objectType);
    TQClass_TableStructures& core = *JSONExportCoreStructures();
    // The walk runs backwards because freeing an item moves the later ones down.
    for (int i = core.Count() - 1; i >= 0; --i) {
        TQClass_TableStructure* structure = core.Structure(i);
        if (!structure) continue;
        bool named = false;
        for (int t = 0; t < types.Count() && !named; ++t)
            if (const TQClass_ObjectType* other = types.ObjectType(t))
                named = other->CoreTableNames()->HasString(structure->GetStructureDescriptor(), true);
        // A structure shared with another object type stays. The test covers the whole collection,
        // so a structure that no object type named before the call is freed as well.
        if (!named) core.FreeCollectionItem(structure);
    }
}

// A mask is needed while at least one mask list that contains it belongs to an object type or a
// core structure of these definitions. The lists come from the global registration; without one,
// no mask counts as needed.
bool TQClass_ObjectTypeDefinitions::NeedMask(const QString& AMaskDesc) const {
    const TQClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration;
    const TQClass_InputMaskLists* lists = registration ? registration->MaskLists() : nullptr;
    for (int i = 0; lists && i < lists->Count(); ++i) {
        const TQClass_InputMaskList* list = lists->List(i);
        if (!list || !list->MaskDescriptors()->HasString(AMaskDesc, true)) continue;
        if (HasObjectType(list->Descriptor(), false) || HasDefinitionsCoreStructure(list->Descriptor())) return true;
    }
    return false;
}

void TQClass_ObjectTypeDefinitions::RemoveNeededInputMasksFromList(TStringList& AList) const {
    // Backwards, so that a deletion does not shift entries that are still to be tested. What
    // remains is what nobody here uses any more.
    for (int i = AList.Count() - 1; i >= 0; --i)
        if (NeedMask(AList[i])) AList.Delete(i);
}

// Passes no mask registration, so masks are neither collected nor unregistered and no mask files
// are listed. Dictionaries and ground descriptions are handled as in the full version.
void TQClass_ObjectTypeDefinitions::DeleteObjectTypeFromDefinitions(
    const QString& AObjectTypeDesc, TStringList* AFiles, TQClass_DictionaryRegistration* ADictionaryRegistration) {
    DeleteObjectTypeFromDefinitions(AObjectTypeDesc, nullptr, AFiles, ADictionaryRegistration);
}

// Works in a fixed order: collect what the object type uses, remove it, strike from the lists what
// the remaining definitions still need, then unregister the rest. Files are only named in AFiles,
// not deleted. The three pointers may be null, and the part that depends on a null one is skipped.
void TQClass_ObjectTypeDefinitions::DeleteObjectTypeFromDefinitions(
    const QString& AObjectTypeDesc, TQClass_InputMaskRegistration* AInputMaskRegistration, TStringList* AFiles,
    TQClass_DictionaryRegistration* ADictionaryRegistration, bool AFreeGroundDescriptions) {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return;
    TStringList dictionaries;
    MakeSortedSet(dictionaries);
    TStringList groundDescriptions;
    MakeSortedSet(groundDescriptions);
    // Has to happen before RemoveObjectType, since afterwards the object type and the structures
    // only it used can no longer be looked up.
    BuildDictionaryList(AObjectTypeDesc, false, {}, {}, dictionaries, &groundDescriptions, nullptr);
    TStringList masks;
    MakeSortedSet(masks);
    if (AInputMaskRegistration) CollectObjectTypeMasks(AObjectTypeDesc, masks, *AInputMaskRegistration, nullptr);
    RemoveObjectType(AObjectTypeDesc);
    // Has to happen after RemoveObjectType, or the object type would itself count as a user. If
    // two object types use the same dictionary and one is deleted, the other still needs it, so it
    // leaves the list and stays registered.
    RemoveNeededDictionariesFromList(&dictionaries, &groundDescriptions);
    RemoveNeededInputMasksFromList(masks);
    for (int i = 0; i < dictionaries.Count(); ++i) {
        if (ADictionaryRegistration) ADictionaryRegistration->RemoveRegistrationItemByDescriptor(dictionaries[i]);
        if (AFiles) AFiles->Add(dictionaries[i] + QStringLiteral(".QSD"));
    }
    const auto& deleteUGL = GroundDescriptionHooks().DeleteUGL;
    for (int i = 0; i < groundDescriptions.Count(); ++i) {
        // The hook may be unset. The file name is listed below whether or not the ground
        // description was freed.
        if (AFreeGroundDescriptions && deleteUGL) deleteUGL(groundDescriptions[i]);
        if (AFiles) AFiles->Add(groundDescriptions[i] + QStringLiteral(".UGL"));
    }
    if (!AInputMaskRegistration) return;
    for (int i = 0; i < masks.Count(); ++i) {
        AInputMaskRegistration->RemoveRegistrationItemByDescriptor(masks[i]);
        if (AFiles) AFiles->Add(masks[i] + QStringLiteral(".QBM"));
    }
    TQClass_InputMaskLists* lists = AInputMaskRegistration->MaskLists();
    // Frees each mask list whose descriptor is neither an object type nor a core structure here,
    // which also catches lists left over from earlier. It comes last because the loop above still
    // works with the masks of these lists, and it runs backwards because freeing shifts the later
    // ones.
    for (int i = lists->Count() - 1; i >= 0; --i)
        if (const TQClass_InputMaskList* list = lists->List(i);
            list && !HasObjectType(list->Descriptor(), false) && !HasDefinitionsCoreStructure(list->Descriptor()))
            lists->AtFree(i);
}

// Saves the definitions and both registrations before the first file is deleted. If saving throws,
// the files are all still there, and what is on disk does not refer to something already gone.
void TQClass_ObjectTypeDefinitions::DeleteObjectTypeFromConfiguration(const QString& AObjectTypeDesc,
                                                                      bool ADeleteFiles) {
    TStringList files;
    DeleteObjectTypeFromDefinitions(AObjectTypeDesc, QuarvoInputMaskRegistration, &files, QuarvoDictionaryRegistration,
                                    true);
    const QString folder = SystemLibraryFolder();
    SaveUpdates(folder);
    if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->SaveDictionaryRegistration(folder);
    if (QuarvoInputMaskRegistration) QuarvoInputMaskRegistration->SaveInputMaskRegistration(folder);
    if (!ADeleteFiles) return;
    for (int i = 0; i < files.Count(); ++i) {
        // The names stem from descriptors in the definitions, so a name that carries a path could
        // reach outside the library folder. It is logged and skipped instead of raised, because
        // the removal has already been saved and the other files should still go.
        if (!IsPlainFileName(files[i])) {
            LogMsg(QStringLiteral("Not deleted (no plain file name): ") + files[i]);
            continue;
        }
        TryDeleteFile(ResolveFileCase(IncludeTrailingPathDelimiter(folder) + files[i]));
    }
}

// Follows the links in depth, and AList is both the result and the memory of what was visited,
// which ends cycles. If A links to B and B links back to A, a call for A with an empty list yields
// B and then A, so the starting type can appear in its own result. Entries already in AList are
// not followed again.
void TQClass_ObjectTypeDefinitions::GetLinkedObjectTypes(const QString& AObjectTypeDesc, TStringList& AList) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return;
    const TQClass_StringList& links = *objectType->LinkedObjectTypes();
    for (int i = 0; i < links.Count(); ++i) {
        const QString linked = links.GetString(i);
        if (AList.IndexOf(linked) >= 0 || !FindObjectType(linked, false)) continue;
        AList.Add(linked);
        GetLinkedObjectTypes(linked, AList);
    }
}

// An empty result means that nothing stands in the way, which is also the answer for an unknown
// object type. Otherwise the result is a message with the display names of the object types that
// link directly to this one, one per line. Links through a third object type are not followed.
QString TQClass_ObjectTypeDefinitions::CanDeleteObjectType(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return QString();
    QStringList names;
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t) {
        const TQClass_ObjectType* other = types.ObjectType(t);
        if (!other || other == objectType) continue;
        if (other->LinkedObjectTypes()->HasString(objectType->Descriptor(), false))
            names << other->DisplayNameCLDefault();
    }
    return names.isEmpty() ? QString() : GetTextFmt(8727, {names.join(QStringLiteral("\r\n"))});
}

// ---------------------------------------------------------------------------------------------------------------
// Installation and updates

bool TQClass_ObjectTypeDefinitions::CheckInstallObjectType(const QString& AObjectTypeDesc) const {
    // An object type that the global definitions already have needs no question. For the others
    // the user interface decides, and in silent automation or without a handler the answer is no.
    if (QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->HasObjectType(AObjectTypeDesc, false)) return true;
    const TUIOnInstallObjectType& install = QuarvoUIBridge().UIOnInstallObjectType;
    if (SilentAutomation || !install) return false;
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    // The name comes from these definitions, because at this point the global ones are known not
    // to have the object type. The question marks stand in when it is unknown here too.
    return install(AObjectTypeDesc, objectType ? objectType->DisplayNameCLDefault() : QStringLiteral("???"));
}

void TQClass_ObjectTypeDefinitions::AddSystemObjectTypeParameters() {
    const TQClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions;
    // Without global definitions there is nothing to take over, and the global definitions
    // themselves would only be assigned to themselves.
    if (!global || global == this) return;
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t) {
        TQClass_ObjectType* objectType = types.ObjectType(t);
        const TQClass_ObjectType* system =
            objectType ? global->FindObjectType(objectType->Descriptor(), false) : nullptr;
        if (!system) continue;
        objectType->ObjectTypeVars()->AssignClass(system->ObjectTypeVars());
        objectType->DisplayName_LocalizeStrings()->AssignClass(system->DisplayName_LocalizeStrings());
    }
    // Waits until the loop has replaced the variables of the object types, so that both calls work
    // with the new ones.
    GWater_DetectCalculations();
    LocVar_PrepareFormulas();
    for (TQClass_TableStructure* structure : Collect(DefinitionsCoreStructures())) {
        const TQClass_TableStructure* system = global->FindDefinitionsCoreStructure(structure->GetStructureDescriptor());
        TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        if (system) {
            structure->GetDescription()->DisplayName_LocalizeStrings()->AssignClass(
                system->GetDescription()->DisplayName_LocalizeStrings());
            // The field is looked up here by the name that the system's scan configuration gives,
            // and it may be missing in this structure. Only a field that is found is limited to a
            // single edit.
            if (system->HasCodeScanSupport())
                if (TQClass_FieldDef* code = fields.FindFieldDef(system->GetCodeScanConfig()->NewRecordCodeField()))
                    code->EditOnce = true;
        }
        const TResourceLanguage language = structure->GetDescription()->GetResourceLanguage();
        for (int i = 0; i < fields.Count(); ++i) {
            TQClass_FieldDef* field = fields.FieldDef(i);
            // The result is null when the system does not know the structure or the field. Both
            // calls below still run then, so fields without a system counterpart get their strings
            // prepared as well.
            const TQClass_FieldDef* systemField =
                system ? system->GetFieldDefs()->FindFieldDef(field->Field_Name()) : nullptr;
            field->PrepareLocalizeStrings(systemField, language);
            field->AssignSystemParameterViews(systemField);
        }
    }
}

// The version decides first: unless the own version is lower than the system's, the answer is
// false however much the fields differ. After that the comparison runs one way, from the system to
// here. With own fields A, B, C and system fields A, B nothing is needed; if the system also has
// D, an update is.
bool TQClass_ObjectTypeDefinitions::ObjectType_StructureNeedsUpdate(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions;
    const TQClass_ObjectType* own = FindObjectType(AObjectTypeDesc, false);
    const TQClass_ObjectType* system = global ? global->FindObjectType(AObjectTypeDesc, false) : nullptr;
    if (!own || !system || !own->VersionIsLower(system->VersionStr())) return false;
    for (const TQClass_TableStructure* incoming : Collect(global->ObjectTypeCoreStructures(AObjectTypeDesc, -1))) {
        const TQClass_TableStructure* existing = FindDefinitionsCoreStructure(incoming->GetStructureDescriptor());
        if (!existing || existing->GetDescription()->Tab_Opt() != incoming->GetDescription()->Tab_Opt()) return true;
        const TQClass_FieldDefs& fields = *incoming->GetFieldDefs();
        for (int i = 0; i < fields.Count(); ++i) {
            TQClass_FieldDef* field = fields.FieldDef(i);
            TQClass_FieldDef* here = existing->GetFieldDefs()->FindFieldDef(field->Field_Name());
            if (!here || !field->Compare_ClassIdenticalWith(here)) return true;
        }
    }
    return false;
}

bool TQClass_ObjectTypeDefinitions::ObjectTypeStructuresPhysicalChecked(const QString& AObjectTypeDesc) const {
    // a missing object type has nothing checked
    if (!FindObjectType(AObjectTypeDesc, false)) return false;
    // One unchecked structure makes the whole answer false. An existing object type without core
    // structures counts as checked.
    for (const TQClass_TableStructure* structure : Collect(ObjectTypeCoreStructures(AObjectTypeDesc, -1)))
        if (!structure->StructurePhysicalChecked) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Questions about one object type

QString TQClass_ObjectTypeDefinitions::ObjectTypeDisplayNameIPLocalized(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->DisplayNameIPLocalized() : QString();
}

// Takes DisplayNameCLDefault, the same name that CanDeleteObjectType and GetObjectTypesByTabList
// put into their texts. Unknown object types give an empty string.
QString TQClass_ObjectTypeDefinitions::ObjectTypeDisplayNameUILocalized(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->DisplayNameCLDefault() : QString();
}

bool TQClass_ObjectTypeDefinitions::ObjectTypeIsDocumentDescription(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType && objectType->IsDocumentDescription();
}

bool TQClass_ObjectTypeDefinitions::ObjectTypeIsGraphicAttribute(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType && objectType->IsGraphicAttribute();
}

bool TQClass_ObjectTypeDefinitions::ObjectTypeHasDynamicUnits(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType && objectType->HasDynamicUnits();
}

// A single data structure that forbids deleting records is enough for true.
bool TQClass_ObjectTypeDefinitions::ObjectTypeHasNoDeleteRecordFlags(const QString& AObjectTypeDesc) const {
    if (!HasObjectType(AObjectTypeDesc, false)) return false;
    for (const TQClass_TableStructure* structure : Collect(ObjectTypeDataStructures(AObjectTypeDesc, -1)))
        if (!structure->GetDescription()->AllowDeleteRecord()) return true;
    return false;
}

// Both results are written in any case, so a caller's variables do not keep values of an earlier
// object type when this one is unknown.
void TQClass_ObjectTypeDefinitions::ObjectTypeInputCategoryInfo(const QString& AObjectTypeDesc, QString& ACode,
                                                                QString& AName) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    ACode = objectType ? objectType->CurrentInputCategory : QString();
    AName = objectType ? objectType->CurrentInputCategoryName() : QString();
}

// Needs both option bit 3 (mask 8) and a core structure of type 12; the first such structure is
// taken. ALinkStructure and AInvType are written only when the result is true, so they must not be
// read after false. The structure still belongs to the definitions.
bool TQClass_ObjectTypeDefinitions::ObjectTypeNeedLink(const QString& AObjectTypeDesc,
                                                       TQClass_TableStructure*& ALinkStructure,
                                                       QString& AInvType) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType || !(objectType->Options() & (1u << 3))) return false;
    for (TQClass_TableStructure* structure : Collect(ObjectTypeCoreStructures(AObjectTypeDesc, -1)))
        if (structure->GetDescription()->Tab_Type() == 12) {
            ALinkStructure = structure;
            AInvType = structure->GetDescription()->GetInvTypeDesc();
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Tables and object types

QString TQClass_ObjectTypeDefinitions::GetObjectTypesByTabList(const TStringList& ATables,
                                                               TStringList* AObjectTypes, int AFirstIndex,
                                                               bool AMustHaveAll) const {
    if (AObjectTypes) AObjectTypes->Clear();
    QStringList names;
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t) {
        const TQClass_ObjectType* objectType = types.ObjectType(t);
        if (!objectType) continue;
        // The start value fits the mode: "all" holds until a table is missing, "any" fails until
        // one is found. If no table is left to test, because the list is empty or AFirstIndex lies
        // behind its end, "all" therefore matches every object type and "any" matches none.
        bool matches = AMustHaveAll;
        // A negative start index counts as 0. With two tables and AFirstIndex 1, only the second
        // one is tested.
        for (int i = std::max(AFirstIndex, 0); i < ATables.Count(); ++i) {
            const bool has = FindObjectTypeCoreStructure(objectType->Descriptor(), ATables[i]) != nullptr;
            if (AMustHaveAll && !has) {
                matches = false;
                break;
            }
            if (!AMustHaveAll && has) {
                matches = true;
                break;
            }
        }
        if (!matches) continue;
        if (AObjectTypes) AObjectTypes->Add(objectType->Descriptor());
        names << objectType->DisplayNameCLDefault();
    }
    return names.join(QStringLiteral(", "));
}

// With exactly one table "all" and "any" mean the same, so the mode passed on makes no difference
// to the result.
QString TQClass_ObjectTypeDefinitions::GetObjectTypesByTabList(TStringList* AObjectTypes,
                                                               const QString& ATableDesc) const {
    TStringList tables;
    tables.Add(ATableDesc);
    return GetObjectTypesByTabList(tables, AObjectTypes, 0, true);
}

// Several object types can share a table; the first one in the order of the collection wins.
// GetObjectTypesByTabList gives all of them. The result points into the collection and is null
// when no object type has the table.
TQClass_ObjectType* TQClass_ObjectTypeDefinitions::FindObjectTypeByTable(const QString& ATableDesc) const {
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t)
        if (TQClass_ObjectType* objectType = types.ObjectType(t);
            objectType && FindObjectTypeCoreStructure(objectType->Descriptor(), ATableDesc))
            return objectType;
    return nullptr;
}

QString TQClass_ObjectTypeDefinitions::FindObjectTypeDescByTable(const QString& ATableDesc) const {
    const TQClass_ObjectType* objectType = FindObjectTypeByTable(ATableDesc);
    return objectType ? objectType->Descriptor() : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// Investigation types

bool TQClass_ObjectTypeDefinitions::ObjectTypeHasInvType(const QString& AObjectTypeDesc,
                                                         const QString& AInvType) const {
    if (!HasObjectType(AObjectTypeDesc, false)) return false;
    // The comparison ignores case. An empty AInvType also matches a structure whose investigation
    // type is empty.
    for (const TQClass_TableStructure* structure : Collect(ObjectTypeDataStructures(AObjectTypeDesc, -1)))
        if (SameText(structure->GetDescription()->Tab_InvestigationType(), AInvType)) return true;
    return false;
}

void TQClass_ObjectTypeDefinitions::GetObjectInvTypes(const TStringList& AObjectTypes, TStringList& AList) const {
    for (int i = 0; i < AObjectTypes.Count(); ++i) GetObjectTypeInvTypes(AObjectTypes[i], AList);
}

// The first matching structure with a deciding table type settles the answer, while a match of
// another type only lets the search go on. If the investigation type is found on a structure of
// type 3 and then on one of type 6, the result is rt_FILREG. rt_LOCREG is the answer for
// everything else, including an unknown investigation type.
LTPRegType TQClass_ObjectTypeDefinitions::GetRegisterType(const QString& AInvType) const {
    for (const TQClass_TableStructure* structure : Collect(DefinitionsDataStructures())) {
        const TQClass_TableDescription& description = *structure->GetDescription();
        if (!SameText(description.GetInvTypeDesc(), AInvType)) continue;
        switch (description.Tab_Type()) {
        case 9:
            return LTPRegType::rt_PRBREG;
        case 6:
        case 8:
        // 29 and 31 are the version types that WellVersionPairs ties to the plain types 6 and 8,
        // so a version and its plain structure get the same register.
        case 29:
        case 31:
            return LTPRegType::rt_FILREG;
        default:
            break;
        }
    }
    return LTPRegType::rt_LOCREG;
}

// Goes from the investigation type to its structure and from there to the first object type whose
// data structures include that descriptor. The result is empty if either step finds nothing.
QString TQClass_ObjectTypeDefinitions::FindObjectTypeDescriptorForInvType(const QString& AInvType) const {
    const TQClass_TableStructure* found = FindInvTypeStructure(AInvType);
    if (!found) return QString();
    const QString descriptor = found->GetStructureDescriptor();
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t) {
        const TQClass_ObjectType* objectType = types.ObjectType(t);
        if (!objectType) continue;
        for (const TQClass_TableStructure* structure : Collect(ObjectTypeDataStructures(objectType->Descriptor(), -1)))
            if (SameText(structure->GetStructureDescriptor(), descriptor)) return objectType->Descriptor();
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------------------------
// Input categories

void TQClass_ObjectTypeDefinitions::InitalizeInputCategories() {
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t) {
        TQClass_ObjectType* objectType = types.ObjectType(t);
        if (!objectType) continue;
        const TQClass_ObjectTypeInputCategories& categories = *objectType->InputCategories();
        if (categories.Count() == 0) continue;
        const QString configured =
            QuarvoConfig ? QuarvoConfig->GetConfigInputCategories()->ObjectTypeInputCategory(objectType->Descriptor())
                         : QString();
        // The configured category comes before the user's own choice and is marked as set by the
        // system. A configured code that the object type does not offer is passed over, and the
        // user's stored choice gets its turn.
        if (!configured.isEmpty() && categories.HasCategoryCode(configured)) {
            objectType->CurrentInputCategory = configured;
            objectType->SystemInputCategory = true;
            continue;
        }
        const QString chosen =
            UserRegReadString(QString(), QStringLiteral("InputCategories"), objectType->Descriptor(), QString());
        // The stored choice must still be one of the offered codes. If it is not,
        // CurrentInputCategory keeps the value it had before the call.
        if (!chosen.isEmpty() && categories.HasCategoryCode(chosen)) objectType->CurrentInputCategory = chosen;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Carrying an object type's files into another system library

void TQClass_ObjectTypeDefinitions::CollectObjectTypeMasks(const QString& AObjectTypeDesc, TStringList& AMasks,
                                                           const TQClass_InputMaskRegistration& ASource,
                                                           TQClass_InputMaskRegistration* ADestination) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return;
    // Mask lists are filed under the descriptor of a structure or of an object type, and this
    // handles one such list. A descriptor without a list adds nothing. AMasks receives repetitions
    // too, so the callers here pass a sorted set.
    const auto addMasksOf = [&](const QString& ADescriptor) {
        const TQClass_InputMaskList* list = ASource.FindMaskList(ADescriptor);
        if (!list) return;
        const TQClass_StringList& descriptors = *list->MaskDescriptors();
        for (int i = 0; i < descriptors.Count(); ++i) {
            AMasks.Add(descriptors.GetString(i));
            // The test keeps a second run from entering the same mask twice in the destination's
            // list.
            if (ADestination && !ADestination->InputMaskListHasItem(ADescriptor, descriptors.GetString(i)))
                ADestination->AddToMaskLists(ADescriptor, descriptors.GetString(i));
        }
    };
    AMasks.BeginUpdate();
    try {
        for (const TQClass_TableStructure* structure : Collect(ObjectTypeCoreStructures(AObjectTypeDesc, -1)))
            addMasksOf(structure->GetStructureDescriptor());
        addMasksOf(objectType->Descriptor());
    } catch (...) {
        // EndUpdate has to match BeginUpdate on the error path too, or the list would stay in its
        // update state for the caller.
        AMasks.EndUpdate();
        throw;
    }
    AMasks.EndUpdate();
}

void TQClass_ObjectTypeDefinitions::CopyObjectTypeMasks(const QString& AObjectTypeDesc,
                                                        const TQClass_InputMaskRegistration& ASource,
                                                        TQClass_InputMaskRegistration& ADestination,
                                                        const QString& ASourceFolder, const QString& ADestFolder) const {
    if (!FindObjectType(AObjectTypeDesc, false)) return;
    TStringList masks;
    MakeSortedSet(masks);
    // Collecting also enters the masks in the lists of ADestination, so that registration is
    // already changed in memory before the first file is copied. It reaches the disk only with the
    // save at the end.
    CollectObjectTypeMasks(AObjectTypeDesc, masks, ASource, &ADestination);
    CheckPlainFileNames(masks);
    const auto copyAll = [&] {
        for (int i = 0; i < masks.Count(); ++i) {
            if (QAction) QAction->SetActionTxtInc(masks[i]);
            CopyPlainFile(ASourceFolder, ADestFolder, masks[i] + QStringLiteral(".QBM"));
            const TQClass_InputMaskRegistrationItem* source = ASource.GetRegistrationItemByDescriptor(masks[i]);
            // A mask that the source has not registered still gets its file copied, but no
            // registration item in the destination.
            if (!source) continue;
            // An item the destination already has is overwritten in place, so a repeated copy does
            // not leave two items for one descriptor.
            if (TQClass_InputMaskRegistrationItem* target = ADestination.GetRegistrationItemByDescriptor(masks[i]))
                target->AssignClass(source);
            else
                ADestination.RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>()->AssignClass(source);
        }
    };
    if (QAction) QAction->Start(1977, masks.Count() + 1);
    try {
        copyAll();
    } catch (...) {
        // The progress action must be stopped on this path as well before the error moves on. It
        // may be absent, hence the test at each use.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
    // Reached only when every file was copied. After an error the registration in the destination
    // folder stays as it was.
    ADestination.SaveInputMaskRegistration(ADestFolder);
}

void TQClass_ObjectTypeDefinitions::CopyObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                               const TQClass_DictionaryRegistration& ASource,
                                                               TQClass_DictionaryRegistration& ADestination,
                                                               const QString& ASourceFolder,
                                                               const QString& ADestFolder) const {
    if (!FindObjectType(AObjectTypeDesc, false)) return;
    TStringList dictionaries;
    MakeSortedSet(dictionaries);
    BuildDictionaryList(AObjectTypeDesc, dictionaries);
    // The names are checked before the registration copies anything, so a bad name stops the call
    // with the destination unchanged.
    CheckPlainFileNames(dictionaries);
    ADestination.CopyDictionariesByList(dictionaries, &ASource, ASourceFolder, ADestFolder);
    ADestination.SaveDictionaryRegistration(IncludeTrailingPathDelimiter(ADestFolder));
}

void TQClass_ObjectTypeDefinitions::CopyObjectTypeSign(const QString& AObjectTypeDesc, const QString& ASourceFolder,
                                                       const QString& ADestFolder) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return;
    TStringList ids;
    MakeSortedSet(ids);
    // The library numbers come from the structures and from the object type's own list. They are
    // gathered as text in a sorted set, so a library that several structures use is copied once.
    for (const TQClass_TableStructure* structure : Collect(ObjectTypeCoreStructures(AObjectTypeDesc, -1)))
        ids.Add(QString::number(structure->GetDescription()->Tab_Language()));
    const TQClass_IDList& trcList = *objectType->TRCList();
    for (int i = 0; i < trcList.Count(); ++i) ids.Add(QString::number(trcList.GetID(i)));
    // every library named, as (name, extension), checked before anything is copied
    std::vector<std::pair<QString, QString>> files;
    TStringList names;
    // Without the global translation types no number can be turned into a file name, so the list
    // stays empty and nothing is copied.
    for (int i = 0; i < ids.Count() && GlobalTranslationTypes; ++i) {
        const auto id = quint16(ids[i].toUInt());
        // One number can lead to two files, a sign table and a symbol table. If a number has a
        // sign table but an empty symbol table name, only the .SGN file is noted.
        for (const auto& [name, extension] : {std::pair{GlobalTranslationTypes->GetSignTable(id), QStringLiteral(".SGN")},
                                              std::pair{GlobalTranslationTypes->GetSymbTable(id), QStringLiteral(".SYM")}})
            if (!name.isEmpty()) {
                files.emplace_back(name, extension);
                names.Add(name);
            }
    }
    // Checks the bare names of all libraries together, so a bad one among the last does not leave
    // the first ones already copied.
    CheckPlainFileNames(names);
    if (QAction) QAction->Start(1978, ids.Count() + 1);
    try {
        for (const auto& [name, extension] : files) {
            if (QAction) QAction->SetActionTxtInc(name);
            CopyPlainFile(ASourceFolder, ADestFolder, name + extension);
        }
    } catch (...) {
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
}

void TQClass_ObjectTypeDefinitions::CopyObjectTypeFormulas(const QString& AObjectTypeDesc,
                                                           const QString& ASourceFolder,
                                                           const QString& ADestFolder) const {
    TStringList files;
    // A structure may have no formulas object. The others add the names of the files their
    // formulas need to the shared list.
    for (const TQClass_TableStructure* structure : Collect(ObjectTypeCoreStructures(AObjectTypeDesc, -1)))
        if (const TQClass_CalcFormulas* formulas = structure->GetCalcFormulas()) formulas->GetRequiredFileNamesInstall(files);
    // Empty names go first, because with an empty name CopyPlainFile would be given the bare
    // folder as its file. The loop runs backwards on account of the deletions.
    for (int i = files.Count() - 1; i >= 0; --i)
        if (files[i].isEmpty()) files.Delete(i);
    CheckPlainFileNames(files);
    for (int i = 0; i < files.Count(); ++i) CopyPlainFile(ASourceFolder, ADestFolder, files[i]);
}

} // namespace quarvo
