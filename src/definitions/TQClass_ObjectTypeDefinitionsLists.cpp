// Object-type lists and counts, layer-query object types, input masks of tables and the tree of installable object
// types.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQE_CustomViewHandlers.h"
#include "tables/QuarvoStandardObjectTypes.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectType.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>

#include <functional>

namespace quarvo {

namespace {

// This marker stands in place of a comma-separated type list. It counts only when it is the whole
// argument; inside a longer list it would be compared like any descriptor.
const QString LayerQueryTypes = QStringLiteral("$QLQTYPES");

// The table types whose tables have input masks.
bool IsMaskTableType(int ATableType) {
    // PreLoadInputMasks and PrepareMaskDictionaryDisplayType both ask this function, so a type
    // added here takes effect in both.
    switch (ATableType) {
    case 1: case 2: case 3: case 8: case 10: case 18: case 19: case 22: case 26: case 31:
        return true;
    default:
        return false;
    }
}

bool HasOptionBit(quint32 AOptions, int ABit) {
    // A negative bit number means no condition. The limit of 32 keeps the shift defined, and a
    // larger number counts as not set. For bit 7 the mask is 128, so options 130 pass and options
    // 2 do not.
    return ABit < 0 || (ABit < 32 && (AOptions & (1u << ABit)) != 0);
}

// The filter of the object-type lists: option bits and type list.
class TObjectTypeFilter {
public:
    // Settles once which of three modes applies, so that Passes need not look at the text again:
    // any type, layer-query types, or a list of descriptors.
    TObjectTypeFilter(int AOption1, int AOption2, const QString& ATypeList)
        : FOption1(AOption1), FOption2(AOption2), FLayerQueryTypes(SameText(ATypeList, LayerQueryTypes)) {
        // The parts are upper-cased but not trimmed, so the list must have no blanks around its
        // commas: "abc,def" becomes ABC and DEF.
        if (!FLayerQueryTypes && !ATypeList.isEmpty()) FTypes = UpperCase(ATypeList).split(QLatin1Char(','));
        FAnyType = !FLayerQueryTypes && ATypeList.isEmpty();
    }
    bool Passes(const TQClass_ObjectType& AObjectType) const {
        // Both option conditions must hold, whatever the type mode; -1 switches one of them off.
        if (!HasOptionBit(AObjectType.Options(), FOption1) || !HasOptionBit(AObjectType.Options(), FOption2))
            return false;
        if (FAnyType) return true;
        if (FLayerQueryTypes) return IsLayerDescriptionObjectType(AObjectType.Descriptor());
        return FTypes.contains(UpperCase(AObjectType.Descriptor()));
    }

private:
    int FOption1;
    int FOption2;
    bool FLayerQueryTypes;
    bool FAnyType = true;
    QStringList FTypes;
};

// "name [descriptor]" of a list line: the name before the last "[", right-trimmed, and the last bracket content.
QString LineName(const QString& ALine) {
    // Searching from the end lets a display name contain brackets itself: "Well [old] [BH]" gives
    // "Well [old]". A line without a bracket is taken whole.
    const qsizetype bracket = ALine.lastIndexOf(QLatin1Char('['));
    return TrimRight(bracket >= 0 ? ALine.left(bracket) : ALine);
}

// Reverses the line format of GetObjectTypeNames, which is how callers get from a list line back
// to the object type.
QString LineDescriptor(const QString& ALine) {
    return LastBracketContent(ALine, QLatin1Char('['), QLatin1Char(']'));
}

// The names of the folders of a path without its trailing delimiter.
QStringList FolderNames(const QString& AFolder) {
    // An absolute path yields an empty first name: "/data/src/" gives "", "data" and "src", which
    // is three names. BuildObjectTypesTV counts on both of its paths being split in this same way.
    return ExcludeTrailingPathDelimiter(AFolder).split(QLatin1Char('/'));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Object-type lists and counts

void TQClass_ObjectTypeDefinitions::GetObjectTypeNames(TStringList& AList, int AOption1, int AOption2,
                                                       bool AAddDescriptor, const QString& ATypeList) const {
    // Lines are appended, as the list is not emptied here. Each line also carries a plain pointer
    // to its object type, which is valid no longer than these definitions keep that object type.
    const TObjectTypeFilter filter(AOption1, AOption2, ATypeList);
    const TQClass_ObjectTypes* objectTypes = ObjectTypes();
    AList.BeginUpdate();
    try {
        for (int i = 0; objectTypes && i < objectTypes->Count(); ++i) {
            TQClass_ObjectType* objectType = objectTypes->ObjectType(i);
            if (!objectType || !filter.Passes(*objectType)) continue;
            QString line = objectType->DisplayNameCLDefault();
            if (AAddDescriptor) line += QStringLiteral(" [") + objectType->Descriptor() + QLatin1Char(']');
            AList.AddObject(line, objectType);
        }
    } catch (...) {
        // The error path must close the update as well, or the caller's list would stay in the
        // state that BeginUpdate opened.
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
}

void TQClass_ObjectTypeDefinitions::GetObjectTypeNames(TStringList& AList, int AOption1, bool AAddDescriptor,
                                                       const QString& ATypeList) const {
    GetObjectTypeNames(AList, AOption1, -1, AAddDescriptor, ATypeList);
}

void TQClass_ObjectTypeDefinitions::GetObjectTypeNames(TStringList& AList, const QString& ATypeList) const {
    // This short form adds the descriptor to each line; GetLayerQueryFields depends on that when
    // it takes the lines apart again.
    GetObjectTypeNames(AList, -1, -1, true, ATypeList);
}

void TQClass_ObjectTypeDefinitions::ListViewUI_GetObjectTypeNames(TQE_CustomListViewHandler& AListViewHandler,
                                                                  int AOption1, int AOption2,
                                                                  const QString& ATypeList) const {
    // Clearing and refilling share one update of the handler. The names are gathered in a separate
    // list first, so sorting touches just these lines; equal display names then fall into order by
    // descriptor.
    WithinUpdate(AListViewHandler, [&] {
        AListViewHandler.Clear();
        TStringList names;
        GetObjectTypeNames(names, AOption1, AOption2, true, ATypeList);
        names.Sort();
        AListViewHandler.AddDescItems(names);
    });
}

void TQClass_ObjectTypeDefinitions::ListViewUI_GetObjectTypeNames(TQE_CustomListViewHandler& AListViewHandler,
                                                                  int AOption1, const QString& ATypeList) const {
    ListViewUI_GetObjectTypeNames(AListViewHandler, AOption1, -1, ATypeList);
}

void TQClass_ObjectTypeDefinitions::ListViewUI_GetObjectTypeNames(TQE_CustomListViewHandler& AListViewHandler,
                                                                  const QString& ATypeList) const {
    ListViewUI_GetObjectTypeNames(AListViewHandler, -1, -1, ATypeList);
}

int TQClass_ObjectTypeDefinitions::CountObjectTypes(int AOption1, int AOption2) const {
    // The empty type list puts the filter into its any-type mode, so the option bits alone decide.
    // With -1 for both, every entry that is not null is counted.
    const TObjectTypeFilter filter(AOption1, AOption2, QString());
    const TQClass_ObjectTypes* objectTypes = ObjectTypes();
    int count = 0;
    for (int i = 0; objectTypes && i < objectTypes->Count(); ++i)
        if (const TQClass_ObjectType* objectType = objectTypes->ObjectType(i); objectType && filter.Passes(*objectType))
            ++count;
    return count;
}

int TQClass_ObjectTypeDefinitions::CountObjectTypes(int AOption1) const {
    return CountObjectTypes(AOption1, -1);
}

bool TQClass_ObjectTypeDefinitions::HasADCTypes() const {
    // Asks for option bit 7, which is mask 128; one object type that has it is enough.
    return CountObjectTypes(7) > 0;
}

bool TQClass_ObjectTypeDefinitions::HasObjectTypes() const {
    // Tests the length of the list alone, while CountObjectTypes passes over null entries.
    return ObjectTypes() && ObjectTypes()->Count() > 0;
}

namespace {

// Per object type whose place the test finds, DisplayNameCLDefault + " [" + descriptor + "]".
void ListObjectTypes(const TQClass_ObjectTypes* AObjectTypes, TStringList& AList,
                     const std::function<bool(const QString& ADescriptor)>& AHasPlace) {
    // Unlike GetObjectTypeNames, this empties the list first and attaches no object to the lines.
    AList.Clear();
    for (int i = 0; AObjectTypes && i < AObjectTypes->Count(); ++i)
        if (const TQClass_ObjectType* objectType = AObjectTypes->ObjectType(i);
            objectType && AHasPlace(objectType->Descriptor()))
            AList.Add(objectType->DisplayNameCLDefault() + QStringLiteral(" [") + objectType->Descriptor() +
                      QLatin1Char(']'));
}

} // namespace

void TQClass_ObjectTypeDefinitions::GetObjectTypesWithGeometryTable(TStringList& AList) const {
    ListObjectTypes(ObjectTypes(), AList, [this](const QString& ADescriptor) {
        bool hasGeometry = false;
        // A null entry does not count as a hit; one real structure among the results is enough.
        for (TQClass_TableStructure* structure : ObjectTypeDataStructures(ADescriptor, 34))
            hasGeometry = hasGeometry || structure;
        return hasGeometry;
    });
}

void TQClass_ObjectTypeDefinitions::GetObjectTypesWithMapPlace(TStringList& AList) const {
    ListObjectTypes(ObjectTypes(), AList, [this](const QString& ADescriptor) {
        // The structure asked for with 34 settles the matter by itself. Without one, the structure
        // asked for with 1 must hold both coordinate fields.
        if (FindObjectTypeDataStructure(ADescriptor, 34, false, -1)) return true;
        const TQClass_TableStructure* general = FindObjectTypeDataStructure(ADescriptor, 1, false, -1);
        return general && HoldsPointPosition(*general);
    });
}

bool TQClass_ObjectTypeDefinitions::HoldsPointPosition(const TQClass_TableStructure& AGeneralData) {
    const TQClass_FieldDefs* fields = AGeneralData.GetFieldDefs();
    // Index 0 is a valid hit, hence the comparison with >= 0. A table with just one of the two
    // fields does not qualify.
    return fields && fields->FindFieldIndex(QStringLiteral("XCOORD")) >= 0 &&
           fields->FindFieldIndex(QStringLiteral("YCOORD")) >= 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Layer-query object types

bool TQClass_ObjectTypeDefinitions::HasLayerQueryObjectTypes() const {
    TStringList names;
    // No option bits are set as a condition here, so the layer-query test of the filter alone
    // decides whether a line appears.
    GetObjectTypeNames(names, LayerQueryTypes);
    return names.Count() > 0;
}

bool TQClass_ObjectTypeDefinitions::HasQLQTypes() const {
    const TQClass_ObjectTypes* objectTypes = ObjectTypes();
    // Applies the same test that the filter uses for LayerQueryTypes, but stops at the first hit
    // and builds no list.
    for (int i = 0; objectTypes && i < objectTypes->Count(); ++i)
        if (const TQClass_ObjectType* objectType = objectTypes->ObjectType(i);
            objectType && IsLayerDescriptionObjectType(objectType->Descriptor()))
            return true;
    return false;
}

QString TQClass_ObjectTypeDefinitions::GetLayerQueryTableDescriptor(const QString& AObjectTypeDesc) const {
    // A ground-description structure takes precedence over everything below: every object type
    // then gets the same descriptor, and AObjectTypeDesc is not looked at.
    if (GroundDescription_HasObjectStructure()) return GroundDescription_GetObjectStructureDescriptor();
    for (TQClass_TableStructure* structure : ObjectTypeDataStructures(AObjectTypeDesc, -1)) {
        if (!structure) continue;
        const int type = structure->GetDescription()->Tab_Type();
        const QString descriptor = structure->GetStructureDescriptor();
        // The table type alone is not enough; the pair of object type and table must also pass
        // IsLayerQueryObjectType. The first match in structure order is returned.
        if ((type == 2 || type == 19) && IsLayerQueryObjectType(AObjectTypeDesc, descriptor)) return descriptor;
    }
    return QString();
}

TQClass_TableStructure* TQClass_ObjectTypeDefinitions::GetLayerQueryTableStructure(
    const QString& AObjectTypeDesc) const {
    const QString descriptor = GetLayerQueryTableDescriptor(AObjectTypeDesc);
    // An empty descriptor means that no table was found, so it is answered here without a search.
    return descriptor.isEmpty() ? nullptr : FindDefinitionsDataStructure(descriptor);
}

void TQClass_ObjectTypeDefinitions::GetLayerQueryFields(TStringList& AList) const {
    // Works in two stages: list the layer-query object types, then add the fields of each one's
    // layer table to AList. The caller's list is not emptied, so earlier entries stay.
    TStringList objectTypes;
    GetObjectTypeNames(objectTypes, LayerQueryTypes);
    AList.BeginUpdate();
    try {
        for (int i = 0; i < objectTypes.Count(); ++i) {
            const QString objectTypeDesc = LineDescriptor(objectTypes[i]);
            const TQClass_TableStructure* structure = GetLayerQueryTableStructure(objectTypeDesc);
            // An object type without a layer table contributes nothing, and the others still
            // follow.
            if (!structure) continue;
            // The layer-query variables of a ground-description table come from its configuration, named as the
            // configuration names them.
            if (GroundDescription_HasObjectStructure() &&
                SameText(structure->GetStructureDescriptor(), GroundDescription_GetObjectStructureDescriptor())) {
                // The hook may be unset, in which case nothing is added. The continue below
                // applies either way, so the dictionary fields of this table are not listed in its
                // place.
                if (const auto& hook = GroundDescriptionHooks().GetVUVVarNames)
                    hook(structure->GetStructureDescriptor(), AList, QString());
                continue;
            }
            structure->GetFieldDefs()->GetFieldNamesExt(AList, {TLTO_BuildFieldListOption::lbtvo_DictionaryFieldsOnly},
                                                        objectTypeDesc, 2, -1);
        }
    } catch (...) {
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
}

void TQClass_ObjectTypeDefinitions::SetupSVQClauselFieldNames(const QString& ALayerTableDesc,
                                                              TStringList& AList) const {
    // The ground description replaces the normal field list entirely. Without a hook the function
    // still returns here, and AList stays as it was passed in.
    if (GroundDescription_HasObjectStructure()) {
        if (const auto& hook = GroundDescriptionHooks().GetVUVVarNames) hook(ALayerTableDesc, AList, QString());
        return;
    }
    GetFieldNamesExt(ALayerTableDesc, AList, {TLTO_BuildFieldListOption::lbtvo_DictionaryFieldsOnly});
}

TQClass_Dictionary* TQClass_ObjectTypeDefinitions::GetSVQClauselFieldDictionary(const QString& ALayerTableDesc,
                                                                               const QString& AFieldName) const {
    // With a ground description the names offered by SetupSVQClauselFieldNames come from its hook
    // and not from the field definitions, so no field is looked up for them.
    if (GroundDescription_HasObjectStructure() || !QuarvoDictionaryRegistration) return nullptr;
    const TQClass_TableStructure* structure = FindDefinitionsDataStructure(ALayerTableDesc);
    const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    // An unknown field name yields a negative index, so this relies on FieldDef answering null for
    // it. A missing structure or field list ends in the same null result.
    const TQClass_FieldDef* field = fields ? fields->FieldDef(fields->FindFieldIndex(AFieldName)) : nullptr;
    if (!field || field->Field_Dic().isEmpty()) return nullptr;
    return QuarvoDictionaryRegistration->LoadStreamDictionary(field->Field_Dic());
}

// ---------------------------------------------------------------------------------------------------------------
// Input masks of tables

QString TQClass_ObjectTypeDefinitions::FindObjectTypeDescriptorByGenDataStructureDesc(
    const QString& AStructureDesc) const {
    // Goes the way from table to object type by trying every object type's core structures for 1.
    // If several object types share the structure, the first in list order is returned; without a
    // match the result is empty.
    const TQClass_ObjectTypes* objectTypes = ObjectTypes();
    for (int i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TQClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (!objectType) continue;
        for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(objectType->Descriptor(), 1))
            if (structure && SameText(structure->GetStructureDescriptor(), AStructureDesc))
                return objectType->Descriptor();
    }
    return QString();
}

void TQClass_ObjectTypeDefinitions::PreLoadInputMasks() const {
    TQClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration;
    // Masks are kept by the global registration, so there is nowhere to load them without it.
    if (!registration) return;
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        if (!structure) continue;
        const int type = structure->GetDescription()->Tab_Type();
        if (!IsMaskTableType(type)) continue;
        // Mask lists for tables of type 1 are looked up under the object type that owns the table,
        // those for the other types under the table's own descriptor.
        const QString key = type == 1
                                ? FindObjectTypeDescriptorByGenDataStructureDesc(structure->GetStructureDescriptor())
                                : structure->GetStructureDescriptor();
        const TQClass_InputMaskList* list = registration->FindMaskList(key);
        const TQClass_StringList* masks = list ? list->MaskDescriptors() : nullptr;
        for (int m = 0; masks && m < masks->Count(); ++m) {
            // The handler sits inside the loop so that the remaining masks of the list still get
            // their turn. Exceptions not derived from std::exception pass on.
            try {
                registration->LoadQuarvoMask(masks->GetString(m));
            } catch (const std::exception&) {
                // a mask that cannot be loaded is left out
            }
        }
    }
}

void TQClass_ObjectTypeDefinitions::PrepareMaskDictionaryDisplayType(TQClass_TableStructure& AStructure) const {
    const TQClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration;
    // Stays null without a registration, for a table type without masks, or when no list is found.
    // The field loop below still runs then and just skips the search for a mask.
    const TQClass_StringList* masks = nullptr;
    if (registration && IsMaskTableType(AStructure.GetDescription()->Tab_Type()))
        if (const TQClass_InputMaskList* list = registration->FindMaskList(AStructure.GetStructureDescriptor()))
            masks = list->MaskDescriptors();
    TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    for (int f = 0; fields && f < fields->Count(); ++f) {
        TQClass_FieldDef* field = fields->FieldDef(f);
        if (!field) continue;
        for (int m = 0; masks && m < masks->Count(); ++m) {
            const TQClass_Mask* mask = registration->FindLoadQuarvoMask(masks->GetString(m));
            if (!mask) continue;
            // The first mask that has an edit item for the field decides, even when that item has
            // no dictionary validation. If the first mask holds a plain edit and the second a
            // dictionary edit, the second is not consulted.
            if (const TQClass_MaskItem_Edit* edit = mask->FindItem_Edit(field->Field_Name())) {
                const TVAL_VType validation = edit->ValidationType();
                if ((validation == TVAL_VType::VDictV || validation == TVAL_VType::VDictComboV) &&
                    edit->EditValidDictionary())
                    field->SetDictionaryInputType(edit->EditValidDictionary()->DictionaryInputType());
                break;
            }
        }
        // Runs for each field, with or without a mask, and after the input type from the mask has
        // been set.
        field->PrepareValidationOptions();
    }
}

void TQClass_ObjectTypeDefinitions::PrepareMaskEditFieldDefInfo(const QString& ALinkDesc, TQClass_Mask& AMask) const {
    const TQClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration;
    const TQClass_InputMaskRegistrationItem* item =
        registration ? registration->GetRegistrationItemByDescriptor(AMask.Descriptor()) : nullptr;
    // A mask that is not registered has no mask type to choose by, so its edit items are left
    // unchanged.
    if (!item) return;
    TStringList names;
    // The mask type selects the field source: general-data masks use the overload limited to table
    // type 1, the others list the fields of ALinkDesc without that limit.
    if (item->MaskType() != TQuarvoMaskType::qmaskt_GeneralData)
        GetFieldNamesExt(ALinkDesc, names, {TLTO_BuildFieldListOption::lbtvo_FieldNames});
    else
        GetFieldNamesExt(ALinkDesc, TLTO_TabSet{quint8(1)}, names, {TLTO_BuildFieldListOption::lbtvo_FieldNames}, -1);
    const TQClass_MaskPages* pages = AMask.MaskPages();
    for (int p = 0; pages && p < pages->Count(); ++p) {
        const TQClass_MaskPage* page = pages->Page(p);
        const TQClass_MaskItems* items = page ? page->MaskItems() : nullptr;
        for (int i = 0; items && i < items->Count(); ++i) {
            // Mask items of other kinds fail the cast and are skipped.
            auto* edit = dynamic_cast<TQClass_MaskItem_Edit*>(page->MaskItem(i));
            if (!edit) continue;
            const int index = names.IndexOf(edit->FieldName());
            // The list's objects are the field definitions, and the edit item receives a plain
            // pointer to one, so the definitions must outlive its use. An edit whose name is not
            // in the list keeps the value it had.
            if (index >= 0) edit->EditFieldDef = dynamic_cast<TQClass_FieldDef*>(names.Objects(index));
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The tree of installable object types

TObjectTypeEntry* TObjectTypeEntries::Entry(int AIndex) const {
    // The lower bound is tested before the cast, since -1 as size_t would become a huge index.
    return AIndex >= 0 && AIndex < Count() ? FItems[size_t(AIndex)].get() : nullptr;
}

TObjectTypeEntry* TObjectTypeEntries::Add() {
    // Each entry is allocated on its own, so the returned pointer stays valid while the container
    // grows. Tree nodes hold such pointers.
    FItems.push_back(std::make_unique<TObjectTypeEntry>());
    return FItems.back().get();
}

TObjectTypeEntry* TObjectTypeEntries::FindEntry(const QString& ADescriptor) const {
    // The same descriptor can occur in several source folders; the entry added first is the one
    // found.
    for (const auto& entry : FItems)
        if (SameText(entry->LTPDesc, ADescriptor)) return entry.get();
    return nullptr;
}

void TQClass_ObjectTypeDefinitions::BuildObjectTypesTV(const QString& ASourceFolder, TQClass_QuarvoTree& ATree,
                                                       TObjectTypeEntries& AEntries, const QString& ASelection,
                                                       int AKind) const {
    // AKind is a sum of flags: 11 is 1 + 2 + 8, meaning preselect, selected types only,
    // installation. Flag 2 has no effect without flag 1, because the test further down asks for
    // both.
    const bool preselect = (AKind & 1) != 0;
    const bool onlySelected = (AKind & 2) != 0;
    const bool withSystemLibrary = (AKind & 4) != 0;
    const bool installation = (AKind & 8) != 0;
    const bool noneInstallable = (AKind & 16) != 0;
    // This destroys the entries of an earlier run, so tree nodes that still point to them must not
    // be used afterwards.
    AEntries.Clear();
    QStringList selected;
    // An empty selection leaves this list empty; with flags 1 and 2 both set, every object type is
    // then left out.
    if (preselect && !ASelection.isEmpty()) selected = ASelection.split(QLatin1Char(','));
    const auto isSelected = [&](const QString& ADescriptor) {
        for (const QString& s : selected)
            if (SameText(s, ADescriptor)) return true;
        return false;
    };

    TStringList files;
    FindFilesByMasks(ASourceFolder, QStringLiteral("LTPDEF.SYS"), files, true);
    // Returning before the root node is added leaves the tree untouched. When files are found but
    // all are filtered out below, the root node remains without children.
    if (files.Count() == 0) return;
    TQClass_QuarvoTreeNode* root = ATree.AddNameNode(nullptr, GetText(1982), 170, nullptr);
    const QString systemLibrary = IncludeTrailingPathDelimiter(SystemLibraryFolder());
    const int sourceNames = int(FolderNames(ASourceFolder).size());

    for (int f = 0; f < files.Count(); ++f) {
        const QString fileName = files[f];
        if (!QFileInfo(ResolveFileCase(fileName)).isFile()) continue;
        const QString folder = IncludeTrailingPathDelimiter(ExtractFilePath(fileName));
        // Both sides carry a trailing delimiter, so the same folder compares equal however it was
        // written.
        if (!withSystemLibrary && SameText(folder, systemLibrary)) continue;
        // The whole path is searched, so a folder with this word in its name can exclude the
        // packages beneath it.
        if (!installation && UpperCase(fileName).indexOf(QLatin1String("DISCONTINUED")) >= 1) continue;

        QList<TObjectTypeEntry*> added;
        {
            // The package is needed just for this block. What the tree shows later is copied into
            // the entries, while the pointers carried by the list lines must not outlive the
            // package.
            auto package = CreateRoot<TQClass_ObjectTypeDefinitions>();
            package->LoadQuarvoClassFromFile(ResolveFileCase(fileName), true);
            TStringList lines;
            package->GetObjectTypeNames(lines, -1, -1, true, QString());
            lines.Sort();
            for (int l = 0; l < lines.Count(); ++l) {
                const QString descriptor = LineDescriptor(lines[l]);
                if (preselect && onlySelected && !isSelected(descriptor)) continue;
                // Compares the package with the definitions in use: during an installation, types
                // that ObjectType_ShowInstall turns down get no entry at all.
                if (installation && !package->ObjectType_ShowInstall(descriptor, QuarvoObjectTypeDefinitions)) continue;
                TObjectTypeEntry* entry = AEntries.Add();
                entry->SourceDir = folder;
                entry->LTPDesc = descriptor;
                entry->LTPName = LineName(lines[l]);
                entry->LinkInfo = package->OBJECTTYPE_LinkInfo(descriptor);
                entry->VersionStr = package->OBJECTTYPE_VersionStr(descriptor);
                // Flag 16 overrules everything. Outside an installation each remaining entry
                // counts as installable; during one, ObjectType_CanInstall decides, and an entry
                // it refuses is still shown.
                entry->Installable = !noneInstallable &&
                                     (!installation || package->ObjectType_CanInstall(descriptor, QuarvoObjectTypeDefinitions));
                // A selected type that cannot be installed stays unchecked.
                entry->Checked = entry->Installable && preselect && isSelected(descriptor);
                added << entry;
            }
        }
        // Skipping here avoids folder nodes with nothing below them.
        if (added.isEmpty()) continue;

        // the folder names below the source folder; at least the file's own folder
        QStringList names = FolderNames(folder);
        // With source "/data/src" (three names), the folder "/data/src/A/B/" has five, so A and B
        // remain. A file directly in the source folder has three names; the minimum of 3 and 2
        // then keeps "src".
        names = names.mid(std::min(sourceNames, int(names.size()) - 1));
        TQClass_QuarvoTreeNode* parent = root;
        // Walks down from the root and reuses a folder node with exactly the same text, so
        // packages in A/B and A/C share one node A.
        for (const QString& name : names) {
            TQClass_QuarvoTreeNode* child = nullptr;
            for (TQClass_QuarvoTreeNode* node = parent->GetFirstChild(); node; node = node->GetNextSibling())
                if (node->Text() == name) {
                    child = node;
                    break;
                }
            if (!child) {
                child = ATree.AddNameNode(parent, name, 129, nullptr);
                // The same state that an installable but unchecked entry gets below.
                child->StateIndex = 2;
            }
            parent = child;
        }
        for (TObjectTypeEntry* entry : added) {
            // The node carries a pointer to the entry, which AEntries owns, so AEntries has to
            // live as long as the tree uses its nodes.
            TQClass_QuarvoTreeNode* node = ATree.AddNameNode(
                parent, entry->LTPName + QStringLiteral(" [") + entry->LTPDesc + QLatin1Char(']'), 171, entry);
            // State 4 marks an entry that cannot be installed, 1 a checked one and 2 an unchecked
            // one.
            node->StateIndex = !entry->Installable ? 4 : entry->Checked ? 1 : 2;
        }
    }
}

} // namespace quarvo
