/*
 * Keeps the object types of a configuration together with the core table structures they refer to,
 * and answers which tables belong to one object type or to the whole configuration. An object type
 * stores table descriptors only; a walk turns these into structures through the core collection
 * and, for the data views, goes on with the object type's derivative tables. The finders and list
 * builders are mostly range-for loops over such views, whose enumerators do the stepping and
 * filtering. The two views for one object type are shared objects given new arguments on every
 * request, and resolved name lists are kept between walks. Run-time variables and the
 * negative-allowed flag are set after loading, taken back before storing or comparing, and set
 * again afterwards.
 */
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>

namespace quarvo {

namespace {

// The cast is unchecked, so the getters of the property table below may be called for instances of
// this class only.
const TQClass_ObjectTypeDefinitions* DefinitionsOf(const TObject* O) {
    return static_cast<const TQClass_ObjectTypeDefinitions*>(O);
}

// Accepts a null structure, so that the two helpers below need a single null test for both a
// missing structure and a missing description.
const TQClass_TableDescription* DescriptionOf(const TQClass_TableStructure* AStructure) {
    return AStructure ? AStructure->GetDescription() : nullptr;
}

// A structure without description counts as type 0. A filter for type 0 therefore accepts it too,
// in the enumerators as well as in RemoveObjectTypeCoreStructures.
int TableTypeOf(const TQClass_TableStructure* AStructure) {
    const TQClass_TableDescription* description = DescriptionOf(AStructure);
    return description ? description->Tab_Type() : 0;
}

QString DisplayNameOf(const TQClass_TableStructure* AStructure) {
    const TQClass_TableDescription* description = DescriptionOf(AStructure);
    return description ? description->DisplayNameCLDefault() : QString();
}

// The table type that a table-kind descriptor stands for ("SOND0001" ...); -1 for any other descriptor.
int TableKindType(const QString& AStructureDesc) {
    // These two have to be tested before the number: characters 5 to 8 of "->SMPSND" are "PSND",
    // which is no number, so the next test would answer -1.
    if (AStructureDesc == QLatin1String("->SMPSND") || AStructureDesc == QLatin1String("->MESSND")) return 11;
    int number = 0;
    // Four letters and a number make a table kind: "SOND0001" gives the number 1 and the prefix
    // "SOND", hence type 11. The number itself is not used further, so "SOND0002" gives 11 as
    // well. The prefix is compared with regard to case.
    if (!TryStrToInt(AStructureDesc.mid(4, 4), number)) return -1;
    const QString prefix = AStructureDesc.left(4);
    if (prefix == QLatin1String("ABRT")) return 6;
    if (prefix == QLatin1String("SOND")) return 11;
    if (prefix == QLatin1String("SV_V")) return 19;
    if (prefix == QLatin1String("HNMT")) return 23;
    return -1;
}

} // namespace

// The property names are the ones that GetJSONExportPropertyNames lists; both places have to be
// kept in step.
QUARVO_CLASS_IMPL_EX(TQClass_ObjectTypeDefinitions, {},
                     {{"ObjectTypes", TTypeKind::tkClass, "TQClass_ObjectTypes", nullptr,
                       [](const TObject* o) -> TObject* { return DefinitionsOf(o)->ObjectTypes(); }},
                      {"JSONExportCoreStructures", TTypeKind::tkClass, "TQClass_TableStructures", nullptr,
                       [](const TObject* o) -> TObject* { return DefinitionsOf(o)->JSONExportCoreStructures(); }}})

// ---------------------------------------------------------------------------------------------------------------
// The views

TTableStructureIterator::TTableStructureIterator(std::unique_ptr<TTableStructureEnumerator> AEnumerator)
    : FEnumerator(std::move(AEnumerator)), FValid(FEnumerator && FEnumerator->MoveNext()) {}

// The constructor has already made the first step, so this moves from one structure to the next.
// It uses the enumerator without a null test and may be called on a valid iterator only.
TTableStructureIterator& TTableStructureIterator::operator++() {
    FValid = FEnumerator->MoveNext();
    return *this;
}

// Works on the live collection and copies nothing: the count is read anew at each step, so a
// structure appended during the walk is still reached. Removing the current one moves its
// successor into its place, and the walk then passes over that successor;
// RemoveObjectTypeCoreStructures uses its own index loop instead.
TDefinitionsCoreStructuresEnumerator::TDefinitionsCoreStructuresEnumerator(
    const TQClass_ObjectTypeDefinitions& ADefinitions)
    : FDefinitions(ADefinitions) {}

bool TDefinitionsCoreStructuresEnumerator::MoveNext() {
    ++FIndex;
    return FIndex < FDefinitions.JSONExportCoreStructures()->Count();
}

TQClass_TableStructure* TDefinitionsCoreStructuresEnumerator::GetCurrent() const {
    return FDefinitions.JSONExportCoreStructures()->Structure(FIndex);
}

std::unique_ptr<TDefinitionsCoreStructuresEnumerator> TDefinitionsCoreStructures::GetEnumerator() const {
    return std::make_unique<TDefinitionsCoreStructuresEnumerator>(FDefinitions);
}

// Collects the pointers once, the core structures first and then the derivative tables in the
// order of the object types. Structures added later are not seen by a running walk, and none of
// the collected ones may be freed before it ends.
TDefinitionsDataStructuresEnumerator::TDefinitionsDataStructuresEnumerator(
    const TQClass_ObjectTypeDefinitions& ADefinitions) {
    const TQClass_TableStructures* core = ADefinitions.JSONExportCoreStructures();
    for (int i = 0; i < core->Count(); ++i) FStructures.push_back(core->Structure(i));
    const TQClass_ObjectTypes* objectTypes = ADefinitions.ObjectTypes();
    for (int i = 0; i < objectTypes->Count(); ++i)
        if (const TQClass_ObjectType* objectType = objectTypes->ObjectType(i)) {
            const TQClass_TableStructures* derivatives = objectType->DerivativeTablesStructures();
            for (int j = 0; derivatives && j < derivatives->Count(); ++j)
                FStructures.push_back(derivatives->Structure(j));
        }
}

bool TDefinitionsDataStructuresEnumerator::MoveNext() {
    ++FIndex;
    return FIndex < int(FStructures.size());
}

TQClass_TableStructure* TDefinitionsDataStructuresEnumerator::GetCurrent() const {
    // Gives null before the first step and after the last one instead of reading outside the
    // collected list.
    return FIndex >= 0 && FIndex < int(FStructures.size()) ? FStructures[FIndex] : nullptr;
}

std::unique_ptr<TDefinitionsDataStructuresEnumerator> TDefinitionsDataStructures::GetEnumerator() const {
    return std::make_unique<TDefinitionsDataStructuresEnumerator>(FDefinitions);
}

// Looks the object type up once and takes the resolved list of its core tables. An unknown
// descriptor leaves FObjectType null, which makes the walk empty rather than an error.
TObjectTypeCoreStructuresEnumerator::TObjectTypeCoreStructuresEnumerator(
    const TQClass_ObjectTypeDefinitions& ADefinitions, const QString& AObjectTypeDesc, int ATableType)
    : FDefinitions(ADefinitions), FObjectType(ADefinitions.FindObjectType(AObjectTypeDesc, false)),
      FTableType(ATableType) {
    if (!FObjectType) return;
    // The shared pointer keeps this resolution alive for the walk, even when the store in the
    // definitions is cleared or the entry replaced meanwhile.
    FResolved = ADefinitions.ResolvedCoreStructures(*FObjectType);
    FNames = FObjectType->CoreTableNames();
    FCore = ADefinitions.JSONExportCoreStructures();
    // The state at the start of the walk. MoveNext compares it at each step to notice that the
    // loop body has changed the names or the core structures.
    FNamesVersion = FNames->ItemsVersion();
    FCoreVersion = FCore->ItemsVersion();
}

// The common filter of the core and the derivative walk: -1 lets every table type pass. FCurrent
// changes only on acceptance, so a rejected structure is not handed out.
bool TObjectTypeCoreStructuresEnumerator::Accept(TQClass_TableStructure* AStructure) {
    if (!AStructure || (FTableType != -1 && TableTypeOf(AStructure) != FTableType)) return false;
    FCurrent = AStructure;
    return true;
}

// Has two ways to the next structure: the resolved list while nothing has changed, and a look-up
// name by name after a change. Both use FIndex as the position in the list of names, which allows
// switching from the first to the second in the middle of a walk, but not back.
bool TObjectTypeCoreStructuresEnumerator::MoveNext() {
    if (!FObjectType) return false;
    const TQClass_StringList* names = FObjectType->CoreTableNames();
    if (FResolved) {
        const TQ_Quarvo* core = FDefinitions.JSONExportCoreStructures();
        // Identity and version are both compared: a replaced list or collection could carry the
        // same version number as the old one.
        if (names == FNames && core == FCore && names->ItemsVersion() == FNamesVersion &&
            core->ItemsVersion() == FCoreVersion) {
            while (FResolvedNext < FResolved->Structures.size()) {
                const auto& [index, structure] = FResolved->Structures[FResolvedNext++];
                // Set before the filter, so that a rejected structure counts as visited too. With
                // the names A, B, C, D and no structure for B, the resolved positions are 0, 2 and
                // 3; if the body changes something after C, FIndex is 2 and the look-up goes on
                // with position 3.
                FIndex = index;
                if (Accept(structure)) return true;
            }
            // The same end position that the look-up by name reaches, so a change made after the
            // end does not start the walk over.
            FIndex = names->Count();
            return false;
        }
        // the walk's body changed the names or the structures: on from the last name taken, one by one
        FResolved.reset();
    }
    // Names without a core structure give null here, which Accept rejects; they are passed over
    // without notice.
    while (++FIndex < names->Count())
        if (Accept(FDefinitions.FindDefinitionsCoreStructure(names->GetString(FIndex)))) return true;
    return false;
}

void TObjectTypeCoreStructures::SetArguments(const QString& AObjectTypeDesc, int ATableType) {
    FObjectTypeDesc = AObjectTypeDesc;
    FTableType = ATableType;
}

// The arguments are handed to the enumerator at this moment. Later calls of SetArguments do not
// affect a walk already begun.
std::unique_ptr<TObjectTypeCoreStructuresEnumerator> TObjectTypeCoreStructures::GetEnumerator() const {
    return std::make_unique<TObjectTypeCoreStructuresEnumerator>(FDefinitions, FObjectTypeDesc, FTableType);
}

// Runs through the core tables first and then, with the same type filter, through the derivative
// tables. A structure reachable both ways would be delivered twice, as nothing is compared between
// the two parts.
bool TObjectTypeDataStructuresEnumerator::MoveNext() {
    if (!FInDerivatives) {
        if (TObjectTypeCoreStructuresEnumerator::MoveNext()) return true;
        if (!FObjectType) return false;
        FInDerivatives = true;
        // FIndex now counts derivative tables. It still holds the end position of the names and
        // must go back to the start before the loop below increments it.
        FIndex = -1;
    }
    // Read again at each step, so the walk follows the current derivative tables and their current
    // count.
    const TQClass_TableStructures* derivatives = FObjectType->DerivativeTablesStructures();
    while (derivatives && ++FIndex < derivatives->Count())
        if (Accept(derivatives->Structure(FIndex))) return true;
    return false;
}

std::unique_ptr<TObjectTypeDataStructuresEnumerator> TObjectTypeDataStructures::GetEnumerator() const {
    return std::make_unique<TObjectTypeDataStructuresEnumerator>(FDefinitions, FObjectTypeDesc, FTableType);
}

// ---------------------------------------------------------------------------------------------------------------
// The definitions: class protocol

TQClass_ObjectTypeDefinitions::~TQClass_ObjectTypeDefinitions() = default;

// The numbers 1 and 2 are the ones under which ObjectTypes and JSONExportCoreStructures fetch the
// two collections; a change here must be made there as well.
void TQClass_ObjectTypeDefinitions::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ObjectTypes::Class(), 1, 1);
    InitQuarvoClass(TQClass_TableStructures::Class(), 2, 2);
}

// The views refer back to this object and are created once. ObjectTypeCoreStructures and
// ObjectTypeDataStructures use them without a null test, so this has to run before the first walk.
void TQClass_ObjectTypeDefinitions::InitRuntime() {
    inherited::InitRuntime();
    FDefinitionsCoreStructures = std::make_unique<TDefinitionsCoreStructures>(*this);
    FDefinitionsDataStructures = std::make_unique<TDefinitionsDataStructures>(*this);
    FObjectTypeCoreStructures = std::make_unique<TObjectTypeCoreStructures>(*this);
    FObjectTypeDataStructures = std::make_unique<TObjectTypeDataStructures>(*this);
    FLoadedVYRALayers.clear();
}

// Brings freshly loaded definitions into their working state. The flag and the run-time variables
// set here are the part that BeforeTQStore and BeforeCompare take back.
void TQClass_ObjectTypeDefinitions::AfterInitProperties() {
    inherited::AfterInitProperties();
    SetIsNegativeAllowedFlag(true);
    AddRuntimeObjectTypeVars();
    CheckStructureUpdate();
    GWater_DetectCalculations();
    LocVar_PrepareFormulas();
}

TSTMIdf TQClass_ObjectTypeDefinitions::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_LTPDEF, OldStreamClassID);
}

// Takes the run-time additions out, so that the stored data do not contain them. AfterTQStore must
// follow to restore the working state.
void TQClass_ObjectTypeDefinitions::BeforeTQStore() {
    inherited::BeforeTQStore();
    SetIsNegativeAllowedFlag(false);
    DeleteRuntimeObjectTypeVars();
}

void TQClass_ObjectTypeDefinitions::AfterTQStore() {
    inherited::AfterTQStore();
    SetIsNegativeAllowedFlag(true);
    AddRuntimeObjectTypeVars();
}

// The same withdrawal as for storing: variables added at run time would otherwise show up as
// differences between two definitions. AfterCompare puts them back.
void TQClass_ObjectTypeDefinitions::BeforeCompare() {
    inherited::BeforeCompare();
    SetIsNegativeAllowedFlag(false);
    DeleteRuntimeObjectTypeVars();
}

void TQClass_ObjectTypeDefinitions::AfterCompare() {
    inherited::AfterCompare();
    SetIsNegativeAllowedFlag(true);
    AddRuntimeObjectTypeVars();
}

void TQClass_ObjectTypeDefinitions::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // The low byte of the version decides, the high byte is ignored: 0x0102 gives 2 and is read by
    // the base class, 0x0301 gives 1 and is read as the older layout. A low byte of 0 also leads
    // to the older layout.
    if ((version & 0xFF) > 1)
        inherited::LoadQuarvoClassFromStream(S);
    else
        LoadLegacyDefinitions(S);
}

void TQClass_ObjectTypeDefinitions::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    AList.Add(QStringLiteral("ObjectTypes"));
    AList.Add(QStringLiteral("JSONExportCoreStructures"));
}

void TQClass_ObjectTypeDefinitions::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// Object types can be refused, other items such as table structures are let through.
// CanDeleteObjectType returns a text of what still stands in the way; an empty text means that
// nothing does, otherwise the text is appended to the message.
bool TQClass_ObjectTypeDefinitions::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    MessageText.clear();
    const auto* objectType = dynamic_cast<const TQClass_ObjectType*>(Item);
    if (!objectType) return true;
    const QString links = CanDeleteObjectType(objectType->Descriptor());
    if (links.isEmpty()) return true;
    MessageText = GetText(8728) + QLatin1Char(' ') + links;
    return false;
}

// Does the work for both collections, object types and core structures, before the item itself
// goes. The two cases differ in who removes the item: an object type is removed here, a structure
// is left to the caller.
void TQClass_ObjectTypeDefinitions::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    if (const auto* objectType = dynamic_cast<const TQClass_ObjectType*>(Item)) {
        // The object type leaves the system library with what only it needed; the item is freed by then.
        DeleteObjectTypeFromConfiguration(objectType->Descriptor(), true);
        // Tells the caller that the item is gone already. Without it the caller would go on to
        // delete a freed object.
        ItemRemoved = true;
    } else if (const auto* structure = dynamic_cast<const TQClass_TableStructure*>(Item)) {
        // The descriptor is read from the structure, so the names have to be taken out of the
        // object types while the structure still exists.
        ObjectTypes()->DeleteTable(structure->GetStructureDescriptor());
    }
}

void TQClass_ObjectTypeDefinitions::AfterDeleteCollectionItem(int) {}

// ---------------------------------------------------------------------------------------------------------------
// Object types and core structures

TQClass_ObjectTypes* TQClass_ObjectTypeDefinitions::ObjectTypes() const {
    return GetObjectAs<TQClass_ObjectTypes>(1);
}

// With ACheckCanCreate an object type that exists but has its CanCreate option off is reported as
// null, just like an unknown one.
TQClass_ObjectType* TQClass_ObjectTypeDefinitions::FindObjectType(const QString& ADescriptor,
                                                                  bool ACheckCanCreate) const {
    TQClass_ObjectType* objectType = ObjectTypes()->ObjectTypeByDescriptor(ADescriptor);
    if (objectType && ACheckCanCreate && !objectType->CanCreate()) return nullptr;
    return objectType;
}

bool TQClass_ObjectTypeDefinitions::HasObjectType(const QString& ADescriptor, bool ACheckCanCreate) const {
    return FindObjectType(ADescriptor, ACheckCanCreate) != nullptr;
}

void TQClass_ObjectTypeDefinitions::AddTableNames(const QString& AObjectTypeDesc, TStringList& AList,
                                                  const TLTO_TabSet& ATableTypes,
                                                  TLTO_BuildTableListOptions AOptions) const {
    using enum TLTO_BuildTableListOption;
    // Picks one of four views: one object type or, with an empty descriptor, the whole
    // configuration, and for each of them with or without derivative tables. The casts give both
    // branches the common base type, so the reference binds to the view itself.
    const bool coreOnly = AOptions.Contains(lbtlo_CoreTablesOnly);
    const TTableStructureView& walk =
        !AObjectTypeDesc.isEmpty()
            ? (coreOnly ? static_cast<const TTableStructureView&>(ObjectTypeCoreStructures(AObjectTypeDesc, -1))
                        : ObjectTypeDataStructures(AObjectTypeDesc, -1))
            : (coreOnly ? static_cast<const TTableStructureView&>(DefinitionsCoreStructures())
                        : DefinitionsDataStructures());
    // The list is not cleared: the lines are appended to what the caller already has in it.
    AList.BeginUpdate();
    for (TQClass_TableStructure* structure : walk) {
        const TQClass_TableDescription* description = structure->GetDescription();
        const int type = description->Tab_Type();
        // The set holds byte values. Without the first test a type of 300 would be cut to 44 and
        // wrongly match a set containing 44.
        if (type > 255 || !ATableTypes.Contains(quint8(type))) continue;
        if (description->UnVisible() && AOptions.Contains(lbtlo_ExcludeUnvisible)) continue;
        if (!description->IsCalculated() && AOptions.Contains(lbtlo_OnlyCalculatedTables)) continue;
        const QString descriptor = structure->GetStructureDescriptor();
        // Either the bare descriptor or the name with the descriptor in brackets. For a display
        // name "Sounding" and the descriptor "SOND0001" this gives "Sounding [SOND0001]"; with an
        // image index of 12 the line becomes "12", a tab and that text.
        QString line = AOptions.Contains(lbtlo_Descriptor)
                           ? descriptor
                           : (AOptions.Contains(lbtlo_LocalizeIPName) ? description->DisplayNameIPLocalized()
                                                                      : description->DisplayNameCLDefault()) +
                                 QStringLiteral(" [") + descriptor + QLatin1Char(']');
        const QString imagePrefix = AOptions.Contains(lbtlo_AddImageIndex)
                                        ? QString::number(structure->GetImageIndex()) + QLatin1Char('\t')
                                        : QString();
        // The structure goes along as the object of the line, so that a caller finds the table
        // without taking the text apart. The list must not be used for this after the structure
        // has been freed.
        AList.AddObject(imagePrefix + line, structure);
        // A ground-description table is followed by the description types of its configuration.
        if (!AOptions.Contains(lbtlo_UGL_AddDescriptionTypes) || !description->IsObjectGroundDescription()) continue;
        // The hook may be unset; then the table keeps its single line.
        const auto& descriptionTypes = GroundDescriptionHooks().AddDescriptionTypesNames;
        if (!descriptionTypes) continue;
        TStringList names;
        descriptionTypes(descriptor, names);
        // These lines carry the image prefix and the structure of their table, so a chosen
        // description type leads back to the table it belongs to.
        for (int i = 0; i < names.Count(); ++i) AList.AddObject(imagePrefix + names[i], structure);
    }
    AList.EndUpdate();
}

// The descriptors within a line are alternatives, the lines are joined by "and". With the lines
// "A, B" and "C" the object type C must exist and at least one of A and B; blanks around a
// descriptor do not matter. Without any such line the conditions are met.
bool TQClass_ObjectTypeDefinitions::CheckObjectTypeConditions(const TQClass_StringList& AConditions) const {
    TStringList lines;
    AConditions.GetConditionList(QStringLiteral("LOCTYPE"), lines);
    for (const QString& line : lines) {
        bool named = false;
        for (const QString& descriptor : line.split(QLatin1Char(',')))
            if (HasObjectType(Trim(descriptor), false)) {
                named = true;
                break;
            }
        if (!named) return false;
    }
    return true;
}

TQClass_TableStructures* TQClass_ObjectTypeDefinitions::JSONExportCoreStructures() const {
    return GetObjectAs<TQClass_TableStructures>(2);
}

TQClass_TableStructure*
TQClass_ObjectTypeDefinitions::FindDefinitionsCoreStructure(const QString& AStructureDesc) const {
    return JSONExportCoreStructures()->TableStructureByDescriptor(AStructureDesc);
}

// Turns the core table names of an object type into structures and keeps the result per object
// type, so that repeated walks need no look-up by descriptor. A kept result is used again only if
// the generation of the descriptor index and the complete list of names are unchanged. The
// returned shared pointer stays usable after the store has dropped the entry.
std::shared_ptr<const TResolvedCoreStructures>
TQClass_ObjectTypeDefinitions::ResolvedCoreStructures(const TQClass_ObjectType& AObjectType) const {
    const TQClass_TableStructures* core = JSONExportCoreStructures();
    const TQClass_StringList* names = AObjectType.CoreTableNames();
    const quint64 generation = core->DescriptorIndexGeneration();
    // A reference into the store; the entry is created empty when the object type is new. The key
    // is a mere address, which says nothing about the content, hence the comparison of names
    // below.
    std::shared_ptr<const TResolvedCoreStructures>& kept = FResolvedCoreStructures[&AObjectType];
    // the resolution depends on the names and the structures only: a kept one of the same names holds, also when
    // its object type was freed and another took its place
    if (kept && kept->Generation == generation && kept->Names.size() == names->Count()) {
        bool same = true;
        for (int i = 0; same && i < names->Count(); ++i) same = names->GetString(i) == kept->Names[i];
        if (same) return kept;
    }
    // entries of object types freed meanwhile go when the store has grown well past the list of object types
    if (FResolvedCoreStructures.size() > size_t(2 * ObjectTypes()->Count() + 16)) {
        FResolvedCoreStructures.clear();
        return ResolvedCoreStructures(AObjectType);
    }
    auto resolved = std::make_shared<TResolvedCoreStructures>();
    resolved->Generation = generation;
    for (int i = 0; i < names->Count(); ++i) {
        const QString name = names->GetString(i);
        // Every name is noted, also one without structure, because the comparison on the next call
        // covers the full list. The structures keep the position of their name: with A, B, C and
        // no structure for B, they are stored at 0 and 2.
        resolved->Names << name;
        if (TQClass_TableStructure* structure = core->TableStructureByDescriptor(name))
            resolved->Structures.emplace_back(i, structure);
    }
    // a look-up that found a descriptor written past the counters builds the index anew: resolved again then
    if (core->DescriptorIndexGeneration() != generation) return ResolvedCoreStructures(AObjectType);
    kept = std::move(resolved);
    return kept;
}

bool TQClass_ObjectTypeDefinitions::HasDefinitionsCoreStructure(const QString& AStructureDesc) const {
    return FindDefinitionsCoreStructure(AStructureDesc) != nullptr;
}

// Makes no check for a descriptor that is already present. The new structure belongs to the core
// collection, and no object type refers to it until its descriptor is added to the core table
// names.
TQClass_TableStructure* TQClass_ObjectTypeDefinitions::AddCoreTableStructure(const QString& AStructureDesc) {
    auto* structure = JSONExportCoreStructures()->AddClassToCollection<TQClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(AStructureDesc);
    return structure;
}

// Builds a core table with the two fields LOCID and RECID and enters it in the object type. If the
// object type is unknown, the structure is still created and returned, but it then belongs to no
// object type.
TQClass_TableStructure* TQClass_ObjectTypeDefinitions::AddStructure_PrepareForGraphic(
    const QString& AObjectTypeDesc, const QString& ATableDesc, const QString& ADisplayName, quint16 ATableType,
    quint16 ALanguage, quint32 AOptions) {
    TQClass_TableStructure* structure = AddCoreTableStructure(ATableDesc);
    TQClass_TableDescription* description = structure->GetDescription();
    description->DisplayName_LocalizeStrings()->SetupNew(ADisplayName);
    description->SetTab_Opt(AOptions);
    description->SetTab_Type(ATableType);
    description->SetTab_Language(ALanguage);
    structure->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, QString());
    structure->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, QString());
    if (TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false))
        objectType->AddCoreTableDescriptor(ATableDesc);
    return structure;
}

// Compares without regard to case in walking order, so a core structure is preferred to a
// derivative table of the same descriptor.
TQClass_TableStructure*
TQClass_ObjectTypeDefinitions::FindDefinitionsDataStructure(const QString& AStructureDesc) const {
    for (TQClass_TableStructure* structure : DefinitionsDataStructures())
        if (SameText(structure->GetStructureDescriptor(), AStructureDesc)) return structure;
    return nullptr;
}

// Removes the structures of one table type from the core collection and their descriptors from
// every object type, so that no core table name is left pointing to a removed structure.
void TQClass_ObjectTypeDefinitions::RemoveObjectTypeCoreStructures(int ATableType) {
    TQClass_TableStructures* core = JSONExportCoreStructures();
    for (int i = 0; i < core->Count();) {
        TQClass_TableStructure* structure = core->Structure(i);
        if (structure && TableTypeOf(structure) == ATableType) {
            // Has to come before the structure is freed, since the descriptor is read from it.
            ObjectTypes()->DeleteTable(structure->GetStructureDescriptor());
            // The next structure moves up to position i, so i stays as it is. For the types 11, 6,
            // 11 and a search for 11, position 0 is freed, type 6 is then at 0 and is passed, and
            // the last one is freed at position 1.
            core->AtFree(i);
        } else {
            ++i;
        }
    }
}

// Reaches the core structures only; derivative tables of the object types are not touched.
void TQClass_ObjectTypeDefinitions::SetIsNegativeAllowedFlag(bool AValue) {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures())
        if (TQClass_FieldDefs* fields = structure->GetFieldDefs()) fields->SetIsNegativeAllowedFlag(AValue);
}

void TQClass_ObjectTypeDefinitions::SaveUpdates(const QString& ADestinationFolder) {
    // The file name is appended as it is, so the folder has to end with a path separator.
    SaveQuarvoClassToFile(ADestinationFolder + QStringLiteral("LTPDEF.SYS"));
}

void TQClass_ObjectTypeDefinitions::LogMsg(const QString& AMessage) const {
    if (OnLogMsg) OnLogMsg(AMessage);
}

// Returns the one shared view after giving it new arguments. It should be walked at once: a view
// that is kept and walked after a further call shows the object type of that later call. Nested
// loops work, because each enumerator has taken its arguments when its loop began.
TObjectTypeCoreStructures& TQClass_ObjectTypeDefinitions::ObjectTypeCoreStructures(const QString& AObjectTypeDesc,
                                                                                   int ATableType) const {
    FObjectTypeCoreStructures->SetArguments(AObjectTypeDesc, ATableType);
    return *FObjectTypeCoreStructures;
}

TObjectTypeDataStructures& TQClass_ObjectTypeDefinitions::ObjectTypeDataStructures(const QString& AObjectTypeDesc,
                                                                                   int ATableType) const {
    FObjectTypeDataStructures->SetArguments(AObjectTypeDesc, ATableType);
    return *FObjectTypeDataStructures;
}

// ---------------------------------------------------------------------------------------------------------------
// Structures of one object type

TQClass_TableStructure* TQClass_ObjectTypeDefinitions::ChooseStructure(TTableStructureView& AView,
                                                                       bool AIgnoreInvisible, int ATableOption) const {
    // Without a main table the first structure is taken; a main table replaces whatever was found
    // before. For A, B (main), C the result is B, and of two main tables the later one wins.
    TQClass_TableStructure* result = nullptr;
    for (TQClass_TableStructure* structure : AView) {
        const TQClass_TableDescription* description = structure->GetDescription();
        // an invisible or option-mismatched structure ends the walk; it is not skipped
        if ((AIgnoreInvisible && description->UnVisible()) ||
            (ATableOption != -1 && qint64(ATableOption) != qint64(description->Tab_Opt())))
            break;
        if (!result || description->IsMainTab()) result = structure;
    }
    return result;
}

TQClass_TableStructure* TQClass_ObjectTypeDefinitions::FindObjectTypeCoreStructure(const QString& AObjectTypeDesc,
                                                                                   int ATableType,
                                                                                   bool AIgnoreInvisible,
                                                                                   int ATableOption) const {
    return ChooseStructure(ObjectTypeCoreStructures(AObjectTypeDesc, ATableType), AIgnoreInvisible, ATableOption);
}

TQClass_TableStructure* TQClass_ObjectTypeDefinitions::FindObjectTypeDataStructure(const QString& AObjectTypeDesc,
                                                                                   int ATableType,
                                                                                   bool AIgnoreInvisible,
                                                                                   int ATableOption) const {
    return ChooseStructure(ObjectTypeDataStructures(AObjectTypeDesc, ATableType), AIgnoreInvisible, ATableOption);
}

QString TQClass_ObjectTypeDefinitions::FindObjectTypeCoreStructureDescriptor(const QString& AObjectTypeDesc,
                                                                             int ATableType) const {
    const TQClass_TableStructure* structure = FindObjectTypeCoreStructure(AObjectTypeDesc, ATableType, false, -1);
    return structure ? structure->GetStructureDescriptor() : QString();
}

QString TQClass_ObjectTypeDefinitions::FindObjectTypeDataStructureDesc(const QString& AObjectTypeDesc, int ATableType,
                                                                       bool AIgnoreInvisible, int ATableOption) const {
    const TQClass_TableStructure* structure =
        FindObjectTypeDataStructure(AObjectTypeDesc, ATableType, AIgnoreInvisible, ATableOption);
    return structure ? structure->GetStructureDescriptor() : QString();
}

TQClass_TableStructure*
TQClass_ObjectTypeDefinitions::FindObjectTypeCoreStructure(const QString& AObjectTypeDesc,
                                                           const QString& AStructureDesc) const {
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1))
        if (SameText(structure->GetStructureDescriptor(), AStructureDesc)) return structure;
    return nullptr;
}

TQClass_TableStructure*
TQClass_ObjectTypeDefinitions::FindObjectTypeDataStructure(const QString& AObjectTypeDesc,
                                                           const QString& AStructureDesc) const {
    // A table-kind descriptor is answered by type first: "SOND0001" gives the preferred table of
    // type 11, whatever its own descriptor is. If the object type has no such table, the
    // descriptor is compared literally below.
    if (const int tableType = TableKindType(AStructureDesc); tableType != -1)
        if (TQClass_TableStructure* structure = FindObjectTypeDataStructure(AObjectTypeDesc, tableType, false, -1))
            return structure;
    for (TQClass_TableStructure* structure : ObjectTypeDataStructures(AObjectTypeDesc, -1))
        if (SameText(structure->GetStructureDescriptor(), AStructureDesc)) return structure;
    return nullptr;
}

// Appends copies to the target, so later changes there leave the definitions as they are. With
// ASkipDuplicates the target is asked before each copy, which also leaves out tables it held
// before the call.
void TQClass_ObjectTypeDefinitions::FindObjectTypeCoreStructures(const QString& AObjectTypeDesc,
                                                                 TQClass_TableStructures* AStructures,
                                                                 bool ASkipDuplicates) const {
    if (!AStructures) return;
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1)) {
        if (ASkipDuplicates && AStructures->HasTable(structure->GetStructureDescriptor())) continue;
        AStructures->AddClassCopyToCollection(structure);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Table families

bool TQClass_ObjectTypeDefinitions::FindQuarvoLOCTab(const QString& AShortName, TQClass_TableStructure* ATarget) const {
    if (!ATarget) return false;
    // The three registers come from the system structures, not from the core collection. Their
    // depth fields get their units in the copy, so the system structure stays unchanged; a field
    // that the register lacks is passed over.
    if (IsOneOfText(AShortName, {"LOCREG", "FILREG", "PRBREG"}, false)) {
        const TQClass_TableStructure* system = GetSystemStructure(AShortName);
        if (!system) return false;
        ATarget->AssignClass(system);
        for (const char* name : DepthRegisterFieldNames)
            if (TQClass_FieldDef* field = ATarget->GetFieldDefs()->FindFieldDef(QLatin1String(name)))
                ApplyDepthRegisterFieldUnits(field);
        return true;
    }
    const TQClass_TableStructure* core = FindDefinitionsCoreStructure(AShortName);
    if (!core) return false;
    ATarget->AssignClass(core);
    // The field is added to the copy after the assignment, which keeps it out of the core
    // structure.
    ATarget->GetFieldDefs()->AddFieldPrjID();
    return true;
}

// Builds the history table out of its core table: the description comes from the core table, the
// fields from HistoryTableFieldDefs. The full assignment must come first, as it would otherwise
// overwrite the fields and the display name set after it. A core table without history fields
// gives false and leaves the target unchanged.
bool TQClass_ObjectTypeDefinitions::FindQuarvoHISTab(const QString& AShortName, TQClass_TableStructure* ATarget) const {
    const TQClass_TableStructure* core = FindDefinitionsCoreStructure(AShortName);
    if (!ATarget || !core || !core->HistoryTableFieldDefs) return false;
    ATarget->AssignClass(core);
    ATarget->GetFieldDefs()->AssignClass(core->HistoryTableFieldDefs.get());
    ATarget->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(GetText(5841) + QStringLiteral(": ") +
                                                                       DisplayNameOf(core));
    return true;
}

bool TQClass_ObjectTypeDefinitions::FindQuarvoQLQTab(const QString& AShortName, TQClass_TableStructure* ATarget) const {
    // Three short names stand for system tables of another name, so "layer" is looked up as
    // "QLQLAYER". Other names are looked up as given.
    QString name = AShortName;
    if (SameText(AShortName, QStringLiteral("LAYER")))
        name = QStringLiteral("QLQLAYER");
    else if (SameText(AShortName, QStringLiteral("EXECUTE")))
        name = QStringLiteral("QLQEXEC");
    else if (SameText(AShortName, QStringLiteral("RESDESC")))
        name = QStringLiteral("QLQDESC");
    const TQClass_TableStructure* system = GetSystemStructure(name);
    if (!ATarget || !system) return false;
    ATarget->AssignClass(system);
    return true;
}

// A system structure takes precedence over a core structure of the same name; the core collection
// is asked only when the system has none.
bool TQClass_ObjectTypeDefinitions::FindQuarvoADCTab(const QString& AShortName, TQClass_TableStructure* ATarget) const {
    const TQClass_TableStructure* source = GetSystemStructure(AShortName);
    if (!source) source = FindDefinitionsCoreStructure(AShortName);
    if (!ATarget || !source) return false;
    ATarget->AssignClass(source);
    return true;
}

// The same condition on which FindQuarvoHISTab can build a history table.
bool TQClass_ObjectTypeDefinitions::HasCheckedHistoryTable(const QString& AStructureDesc) const {
    const TQClass_TableStructure* core = FindDefinitionsCoreStructure(AStructureDesc);
    return core && core->HistoryTableFieldDefs;
}

QString TQClass_ObjectTypeDefinitions::GetTableDisplayName(const QString& AStructureDesc) const {
    // These four names are taken from the system structures; other descriptors are searched among
    // the core and derivative tables. An unknown table gives an empty name.
    if (IsOneOfText(AStructureDesc, {"LOCREG", "FILREG", "PRBREG", "QLQLAYER"}, true))
        return DisplayNameOf(GetSystemStructure(AStructureDesc));
    return DisplayNameOf(FindDefinitionsDataStructure(AStructureDesc));
}

// ---------------------------------------------------------------------------------------------------------------
// Object-type variables

void TQClass_ObjectTypeDefinitions::AddRuntimeObjectTypeVars() {
    TQClass_ObjectTypes* objectTypes = ObjectTypes();
    for (int i = 0; i < objectTypes->Count(); ++i)
        if (TQClass_ObjectType* objectType = objectTypes->ObjectType(i))
            objectType->ObjectTypeVars()->AddRuntimeObjectTypeVars();
}

// The counterpart of AddRuntimeObjectTypeVars. The two have to be called in pairs around storing
// and comparing, otherwise the object types are left without their run-time variables.
void TQClass_ObjectTypeDefinitions::DeleteRuntimeObjectTypeVars() {
    TQClass_ObjectTypes* objectTypes = ObjectTypes();
    for (int i = 0; i < objectTypes->Count(); ++i)
        if (TQClass_ObjectType* objectType = objectTypes->ObjectType(i))
            objectType->ObjectTypeVars()->DeleteRuntimeObjectTypeVars();
}

// ---------------------------------------------------------------------------------------------------------------
// Investigation types

void TQClass_ObjectTypeDefinitions::GetObjectTypeInvTypes(const QString& AObjectTypeDescriptor,
                                                          TStringList& AList) const {
    AList.BeginUpdate();
    // Ends the update of the list on leaving the method, also when the walk throws.
    const auto endUpdate = qScopeGuard([&] { AList.EndUpdate(); });
    for (TQClass_TableStructure* structure : ObjectTypeDataStructures(AObjectTypeDescriptor, -1)) {
        const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
        if (!description) continue;
        const QString invType = description->Tab_InvestigationType();
        // Takes codes of exactly three characters and enters each of them once. For tables with
        // "ABC", "AB" and "ABC" the list gains a single "ABC". Entries that the list had before
        // the call count as present.
        if (invType.length() == 3 && AList.IndexOf(invType) < 0) AList.Add(invType);
    }
}

// Passes the same list on for each object type. GetObjectTypeInvTypes appends without clearing and
// leaves out what is already there, so the list ends up with the union of the codes.
void TQClass_ObjectTypeDefinitions::GetAllInvTypes(TStringList& AList) const {
    const TQClass_ObjectTypes* types = ObjectTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (const auto* type = dynamic_cast<const TQClass_ObjectType*>(types->CollectionItemClass(i)))
            GetObjectTypeInvTypes(type->Descriptor(), AList);
}

} // namespace quarvo
