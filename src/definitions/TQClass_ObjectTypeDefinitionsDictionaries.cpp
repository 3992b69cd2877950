// TQClass_ObjectTypeDefinitions: the dictionaries, sign and symbol libraries an object type needs, loading them once
// per object type, who uses a dictionary, and an object type's dependencies as a tree.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>

#include <vector>

namespace quarvo {

namespace {

constexpr int DictionarySourceDatabase = 2;
constexpr quint16 LayerTranslationID = 1;

// The structures of a view, collected first: the views of one definitions are shared, so a walk must not run
// inside another walk over the same view.
std::vector<TQClass_TableStructure*> StructuresOf(const TTableStructureView& AView) {
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure : AView) structures.push_back(structure);
    return structures;
}

// A sorted list that ignores repetitions (without regard to case).
void MakeSortedSet(TStringList& AList) {
    AList.SetSorted(true);
    AList.SetDuplicates(TDuplicates::dupIgnore);
}

// Deletes every entry of AList that ANeeded holds.
void RemoveListed(TStringList* AList, const TStringList& ANeeded) {
    for (int i = AList ? AList->Count() - 1 : -1; i >= 0; --i)
        if (ANeeded.IndexOf((*AList)[i]) >= 0) AList->Delete(i);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Dictionary lists

void TQClass_ObjectTypeDefinitions::BuildDictionaryList(const QString& AObjectTypeDesc, bool ALoadTables,
                                                        const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                                                        TStringList& AList, TStringList* AUGLList,
                                                        QList<int>* ATrcList) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return;
    AList.BeginUpdate();
    try {
        for (const TQClass_TableStructure* structure : StructuresOf(ObjectTypeCoreStructures(AObjectTypeDesc, -1))) {
            const TQClass_TableDescription& description = *structure->GetDescription();
            if (ALoadTables) {
                const int type = description.Tab_Type();
                const bool inRange = type >= 0 && type <= 255;
                if (!ALoadTabs.IsEmpty() && !(inRange && ALoadTabs.Contains(quint8(type)))) continue;
                if (inRange && ASkipTabs.Contains(quint8(type))) continue;
            }
            structure->GetFieldDefs()->GetDictionaryList(&AList);
            if (description.IsClassData() && AUGLList) AUGLList->Add(structure->GetStructureDescriptor());
            if (description.IsClassData())
                if (const auto& hook = GroundDescriptionHooks().GetDictionaryList)
                    hook(structure->GetStructureDescriptor(), AList, ATrcList);
        }
        const TQClass_StringList& own = *objectType->ObjectTypeDictionaries();
        for (int i = 0; i < own.Count(); ++i)
            if (!Trim(own.GetString(i)).isEmpty()) AList.Add(Trim(own.GetString(i)));
    } catch (...) {
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
}

void TQClass_ObjectTypeDefinitions::BuildDictionaryList(const QString& AObjectTypeDesc, TStringList& AList) const {
    BuildDictionaryList(AObjectTypeDesc, false, {}, {}, AList, nullptr, nullptr);
}

void TQClass_ObjectTypeDefinitions::BuildDefinitionDictionaryList(TStringList& AList, TStringList* AUGLList) const {
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t)
        if (const TQClass_ObjectType* objectType = types.ObjectType(t))
            BuildDictionaryList(objectType->Descriptor(), false, {}, {}, AList, AUGLList, nullptr);
}

void TQClass_ObjectTypeDefinitions::RemoveNeededDictionariesFromList(TStringList* AList, TStringList* AUGLList) const {
    TStringList needed;
    MakeSortedSet(needed);
    TStringList neededUGL;
    MakeSortedSet(neededUGL);
    BuildDefinitionDictionaryList(needed, &neededUGL);
    RemoveListed(AList, needed);
    RemoveListed(AUGLList, neededUGL);
}

void TQClass_ObjectTypeDefinitions::GetObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                              TQClass_DictionaryRegistrationItems& AItems) const {
    const TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return;
    TStringList dictionaries;
    BuildDictionaryList(AObjectTypeDesc, dictionaries);
    for (int i = 0; i < dictionaries.Count(); ++i) {
        const TQClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(dictionaries[i]);
        if (!item || item->IsDatabaseDictionary()) continue;
        AItems.AddClassToCollection<TQClass_DictionaryRegistrationItem>()->AssignClass(item);
    }
}

bool TQClass_ObjectTypeDefinitions::DICT_IsObjectTypeDictionary(const QString& ADictionaryDesc) const {
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t)
        if (const TQClass_ObjectType* objectType = types.ObjectType(t);
            objectType && objectType->ObjectTypeDictionaries()->HasString(ADictionaryDesc, true))
            return true;
    return false;
}

bool TQClass_ObjectTypeDefinitions::DICT_DictionaryIsEPSG(const QString& ADictionaryDesc) const {
    if (ADictionaryDesc.isEmpty()) return false;
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        if (structure->GetDescription()->Tab_Type() != 1) continue;
        const TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("EPSG"));
        if (field && field->Field_Dic().compare(ADictionaryDesc, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

void TQClass_ObjectTypeDefinitions::VYRAGetAllEPGSCodes(QList<int>& AList) const {
    ListEPSGCodes(AList);
}

bool TQClass_ObjectTypeDefinitions::IsUGLDictionary(const QString& ADictionaryDesc) const {
    const auto& dictionaryList = GroundDescriptionHooks().GetDictionaryList;
    if (!dictionaryList) return false;
    for (const TQClass_TableStructure* structure : StructuresOf(DefinitionsDataStructures())) {
        if (!structure->GetDescription()->IsClassData()) continue;
        TStringList dictionaries;
        dictionaryList(structure->GetStructureDescriptor(), dictionaries, nullptr);
        if (dictionaries.IndexOf(ADictionaryDesc) >= 0) return true;
    }
    return false;
}

bool TQClass_ObjectTypeDefinitions::DoObjectTypeDictionary(const QString& AObjectTypeDesc,
                                                           const QString& ADictionaryDesc, int AAction) const {
    const TQClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions;
    const TQClass_ObjectType* objectType = global ? global->FindObjectType(AObjectTypeDesc, false) : nullptr;
    if (!objectType) return false;
    TQClass_StringList& own = *objectType->ObjectTypeDictionaries();
    switch (AAction) {
    case 0: own.AddString(ADictionaryDesc); return false;
    case 1:
        for (int i = own.Count() - 1; i >= 0; --i)
            if (SameText(own.GetString(i), ADictionaryDesc)) own.AtFree(i);
        return false;
    case 2: return own.HasString(ADictionaryDesc, true);
    default: return false;
    }
}

void TQClass_ObjectTypeDefinitions::ObjectType_ChangeDictionaryItemDescriptor(const QString& AOldDesc,
                                                                             const QString& ANewDesc) {
    ObjectTypes()->ChangeDictionaryItemDescriptor(AOldDesc, ANewDesc);
    for (TQClass_TableStructure* structure : StructuresOf(DefinitionsDataStructures()))
        structure->GetFieldDefs()->ChangeDictionaryItemDescriptor(AOldDesc, ANewDesc);
}

// ---------------------------------------------------------------------------------------------------------------
// Loading

void TQClass_ObjectTypeDefinitions::LoadObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                               TDictionaryLoadOptions AOptions,
                                                               const TLTO_TabSet& ALoadTabs,
                                                               const TLTO_TabSet& ASkipTabs,
                                                               TStringList& ADatabaseDictionaries) {
    using enum TDictionaryLoadOption;
    TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType || objectType->DICSIGNLoaded) return;
    try {
        TStringList dictionaries;
        QList<int> translationIDs;
        BuildDictionaryList(AObjectTypeDesc, AOptions.Contains(dilopt_LoadTabsDictionaries), ALoadTabs, ASkipTabs,
                            dictionaries, nullptr, &translationIDs);
        if (TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration) {
            registration->DetectDictionaries(dictionaries, DictionarySourceDatabase, &ADatabaseDictionaries);
            for (int i = 0; i < dictionaries.Count(); ++i) registration->LoadStreamDictionary(dictionaries[i]);
        }
        for (const TQClass_TableStructure* structure : StructuresOf(ObjectTypeCoreStructures(AObjectTypeDesc, -1))) {
            const int language = structure->GetDescription()->Tab_Language();
            if (!translationIDs.contains(language)) translationIDs.append(language);
        }
        if (!AOptions.Contains(dilopt_IgnoreSGNSYM))
            for (int id : translationIDs) {
                const QString signTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSignTable(quint16(id)) : QString();
                const QString symbolTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSymbTable(quint16(id)) : QString();
                if (QuarvoSignRegistry && !signTable.isEmpty()) QuarvoSignRegistry->LoadSignLib(signTable, true);
                if (QuarvoSymbolRegistry && !symbolTable.isEmpty()) QuarvoSymbolRegistry->LoadSymbolLib(symbolTable);
                if (QuarvoSymbolRegistry && id == LayerTranslationID)
                    QuarvoSymbolRegistry->LoadSymbolLib(QStringLiteral("SLAYSYMB"));
            }
        objectType->DICSIGNLoaded = true;
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 2678, {objectType->DisplayNameCLDefault()},
                              TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Trees

void TQClass_ObjectTypeDefinitions::DICT_DictionaryUsageTree(const TQClass_DictionaryRegistrationItem& AItem,
                                                             TQClass_QuarvoTree* ATree) const {
    if (!ATree) return;
    if (AItem.Dic_UGLDict()) {
        const TQClass_ObjectType* objectType = FindObjectTypeByTable(AItem.Dic_UGLConfigDescriptor);
        if (!objectType) return;
        TQClass_QuarvoTreeNode* root = ATree->AddNameDescriptorNode(nullptr, objectType->DisplayNameCLDefault(),
                                                                    objectType->Descriptor(), -1, nullptr);
        ATree->AddNameDescriptorNode(root, 5985, AItem.Dic_UGLConfigDescriptor, -1, nullptr);
        return;
    }
    const QString dictionary = AItem.Descriptor();
    const TQClass_ObjectTypes& types = *ObjectTypes();
    for (int t = 0; t < types.Count(); ++t) {
        const TQClass_ObjectType* objectType = types.ObjectType(t);
        if (!objectType) continue;
        TQClass_QuarvoTreeNode* root = nullptr;
        const auto addRoot = [&] {
            if (!root)
                root = ATree->AddNameDescriptorNode(nullptr, objectType->DisplayNameCLDefault(), objectType->Descriptor(),
                                                    -1, nullptr);
        };
        for (const TQClass_TableStructure* structure :
             StructuresOf(ObjectTypeCoreStructures(objectType->Descriptor(), -1))) {
            TStringList used;
            structure->GetFieldDefs()->GetDictionaryList(&used);
            if (used.IndexOf(dictionary) < 0) continue;
            addRoot();
            ATree->AddNameDescriptorNode(root, structure->GetUserClassName(), structure->GetStructureDescriptor(), -1,
                                         nullptr);
        }
        if (!root && objectType->ObjectTypeDictionaries()->HasString(dictionary, true)) addRoot();
    }
}

void TQClass_ObjectTypeDefinitions::DisplayDependencies(const QString& AObjectTypeDesc, TQClass_QuarvoTree* ATree) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType || !ATree) return;
    TQClass_QuarvoTreeNode* root = ATree->AddNameNode(nullptr, objectType->DisplayNameCLDefault(), -1, nullptr);

    // the registered entries sorted by display name (case-sensitive, repetitions ignored)
    const auto addSorted = [&](TQClass_QuarvoTreeNode* AParent, const TStringList& ADescriptors, const auto& AFindItem) {
        TStringList sorted;
        sorted.SetCaseSensitive(true);
        MakeSortedSet(sorted);
        QHash<const TObject*, QString> descriptors;
        for (int i = 0; i < ADescriptors.Count(); ++i)
            if (TQ_Quarvo* item = AFindItem(ADescriptors[i])) {
                sorted.AddObject(item->GetUserClassName(), item);
                descriptors.insert(item, ADescriptors[i]);
            }
        for (int i = 0; i < sorted.Count(); ++i)
            ATree->AddNameDescriptorNode(AParent, sorted[i], descriptors.value(sorted.Objects(i)), -1, nullptr);
    };

    TQClass_QuarvoTreeNode* dictionaryNode = ATree->AddNameNode(root, GetText(1781), -1, nullptr);
    TStringList dictionaries;
    BuildDictionaryList(AObjectTypeDesc, dictionaries);
    const TQClass_DictionaryRegistration* dictionaryRegistration = QuarvoDictionaryRegistration;
    addSorted(dictionaryNode, dictionaries, [&](const QString& ADescriptor) -> TQ_Quarvo* {
        return dictionaryRegistration ? dictionaryRegistration->GetRegistrationItemByDescriptor(ADescriptor) : nullptr;
    });

    TQClass_QuarvoTreeNode* maskNode = ATree->AddNameNode(root, GetText(4130), -1, nullptr);
    if (const TQClass_InputMaskRegistration* maskRegistration = QuarvoInputMaskRegistration) {
        TStringList masks;
        CollectObjectTypeMasks(AObjectTypeDesc, masks, *maskRegistration, nullptr);
        addSorted(maskNode, masks, [&](const QString& ADescriptor) -> TQ_Quarvo* {
            return maskRegistration->GetRegistrationItemByDescriptor(ADescriptor);
        });
    }

    TQClass_QuarvoTreeNode* signNode =
        ATree->AddNameNode(root, GetText(2556) + QLatin1Char('/') + GetText(2557), -1, nullptr);
    if (!GlobalTranslationTypes) return;
    const auto id = quint16(FindObjectTypeTranslationID(AObjectTypeDesc));
    const QString signTable = GlobalTranslationTypes->GetSignTable(id);
    const QString symbolTable = GlobalTranslationTypes->GetSymbTable(id);
    if (!signTable.isEmpty()) ATree->AddNameNode(signNode, signTable, -1, nullptr);
    if (!symbolTable.isEmpty()) ATree->AddNameNode(signNode, symbolTable, -1, nullptr);
}

} // namespace quarvo
