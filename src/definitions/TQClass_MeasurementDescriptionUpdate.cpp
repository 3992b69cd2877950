// Changing a measurement description: data types and investigation types brought in from another description,
// extended, deleted and linked; the consistency check, the comparison, user rights and the dictionaries in use.
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UserRights.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>

namespace quarvo {

namespace {

// Every data type of the trees, in complex order.
std::vector<TQClass_MeasurementDataType*> ComplexOf(const TQClass_MeasurementDescription& ADescription) {
    // The vector holds plain pointers into the trees, so it must not be used after a data type has
    // been deleted.
    std::vector<TQClass_MeasurementDataType*> complex;
    ADescription.COMPLEX_GetPointer(complex);
    return complex;
}

} // namespace

// Only the first step is free of changes. The later ones alter this description, save the
// registration and copy files without undoing anything on an exception, so a new reason to refuse
// an update belongs in the first step.
void TQClass_MeasurementDescription::DESCRIPTION_SYSTEM_Update(const TQClass_MeasurementDescription& ASourceDescription,
                                                              const TQClass_DictionaryRegistration& ASourceDicREG,
                                                              TQClass_DictionaryRegistration& ADestinationDicREG,
                                                              const QString& ASourceFolder,
                                                              const QString& ADestinationFolder, bool AWithMessage) {
    // 1. Everything that can refuse the update is checked before anything changes.
    TStringList sourceDescriptors;
    ASourceDescription.DATATYPE_COMPLEX_GetList(sourceDescriptors);
    for (int i = 0; i < sourceDescriptors.Count(); ++i) {
        const TQClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(sourceDescriptors.Strings(i));
        if (!own) continue;
        const TQClass_MeasurementDataType* source = ASourceDescription.DATATYPE_COMPLEX_FindDataType(sourceDescriptors.Strings(i));
        // A data type must not change between root and sub data type. If X were a root here and a
        // sub data type in the source, merging its parent would copy X in a second time, and two
        // data types would share one descriptor.
        if (own->INFO_IsRootDataType() && source->INFO_IsSubDatType())
            throw EQuarvoError::CreateResFmt(8773, {source->DisplayNameUIWithDescriptor()});
        if (own->INFO_IsSubDatType() && source->INFO_IsRootDataType())
            throw EQuarvoError::CreateResFmt(8772, {source->DisplayNameUIWithDescriptor()});
    }
    TStringList dictionaries;
    // Step 4 uses the registration item of each of these dictionaries without testing for null, so
    // an unregistered one has to stop the update here.
    ASourceDescription.DICT_COMPLEX_GetList(dictionaries);
    for (int i = 0; i < dictionaries.Count(); ++i)
        if (!ASourceDicREG.GetRegistrationItemByDescriptor(dictionaries.Strings(i)))
            throw Exception(QStringLiteral("Internal Error: 5A58/030222 [") + dictionaries.Strings(i) + QLatin1Char(']'));
    // The formula files are copied by their names: a name that would lead out of the folders refuses the update.
    TStringList sourceFormulaFiles;
    ASourceDescription.CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(sourceFormulaFiles);
    for (int i = 0; i < sourceFormulaFiles.Count(); ++i)
        if (!sourceFormulaFiles.Strings(i).isEmpty() && !IsPlainFileName(sourceFormulaFiles.Strings(i)))
            throw EQuarvoError::CreateResFmt(1709, {sourceFormulaFiles.Strings(i)}, TQuarvoErrorCategorie::EC_IOError);

    // 2. Merge or add the root data types.
    const TQClass_MeasurementDataTypes& sourceRoots = *ASourceDescription.DataTypes();
    // The loop handles roots only; their sub data types come along through the recursive merge or
    // inside the copied tree.
    for (int i = 0; i < sourceRoots.Count(); ++i) {
        const TQClass_MeasurementDataType& source = *sourceRoots.DataType(i);
        if (TQClass_MeasurementDataType* own = DATATYPE_ROOT_FindDataType(source.Descriptor())) {
            // The handler is asked only if messages are wanted and one is set; otherwise the merge
            // goes ahead. An answer of false skips this root and the loop continues. New roots are
            // added without asking.
            const bool merge = !AWithMessage || !OnDTImportMessage || OnDTImportMessage(own);
            if (merge) DESCRIPTION_COMPLEX_UpdateDataType(ASourceDescription, source, *own);
        } else {
            DATATYPE_COMPLEX_AddDataType(ASourceDescription, source, nullptr);
        }
    }

    // 3. The roots both have take over the source's parameter views.
    const TQClass_MeasurementDataTypes& ownRoots = *DataTypes();
    // This runs after the merge, so it also reaches roots that were just added and those whose
    // merge was declined.
    for (int i = 0; i < ownRoots.Count(); ++i)
        if (TQClass_MeasurementDataType* source = ASourceDescription.DATATYPE_ROOT_FindDataType(ownRoots.DataType(i)->Descriptor()))
            ownRoots.DataType(i)->SYSTEM_UpdateParameterViews(*source);

    // 4. The dictionaries with their registration items, and the translation types they use.
    QList<int> translationTypes;
    // The list is the one taken from the source in step 1, so it does not include dictionaries
    // that only this description uses.
    if (dictionaries.Count() > 0) {
        ADestinationDicREG.CopyDictionariesByList(dictionaries, &ASourceDicREG, ASourceFolder, ADestinationFolder);
        ADestinationDicREG.SaveDictionaryRegistration(ADestinationFolder);
        for (int i = 0; i < dictionaries.Count(); ++i) {
            const int type = ASourceDicREG.GetRegistrationItemByDescriptor(dictionaries.Strings(i))->DefaultStandard();
            // Several dictionaries can use the same translation type, and its tables need copying
            // once. Types 3, 1 and 3 become 1 and 3 after sorting.
            if (!translationTypes.contains(type)) translationTypes.append(type);
        }
        std::sort(translationTypes.begin(), translationTypes.end());
    }

    // 5. The sign and symbol tables of those translation types.
    const bool progress = QAction != nullptr;
    if (progress) QAction->Start(GetText(1978), int(translationTypes.size()) + 1);
    try {
        auto copyTable = [&](const QString& ATable, const QString& AExtension) {
            // A translation type need not have both tables; an empty name means there is no file
            // to copy.
            if (ATable.isEmpty()) return;
            if (progress) QAction->SetActionTxt(ATable);
            CopyFileByMode(ASourceFolder + ATable + AExtension, ADestinationFolder + ATable + AExtension, 0);
        };
        for (int type : translationTypes) {
            const TQClass_TranslationType* row =
                GlobalTranslationTypes ? GlobalTranslationTypes->GetTranslationType(quint16(type)) : nullptr;
            // A type number without an entry, or no global table of types at all, skips the
            // copying and does not stop the update.
            if (!row) continue;
            copyTable(row->TranslationSignTable(), QStringLiteral(".SGN"));
            copyTable(row->TranslationSymbTable(), QStringLiteral(".SYM"));
            if (progress) QAction->IncProgressPosition();
        }
    } catch (...) {
        // The progress display has to be ended before the exception leaves, or it would stay open
        // after a failed copy.
        if (progress) QAction->Stop();
        throw;
    }
    if (progress) QAction->Stop();

    // 6. The formula files of the calculated fields.
    TStringList formulaFiles;
    // The names are read again from this description, now merged, and may include formulas the
    // source does not have. Those names were not checked in step 1, so the test below passes over
    // any that is not a plain file name.
    CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(formulaFiles);
    for (int i = 0; i < formulaFiles.Count(); ++i)
        if (IsPlainFileName(formulaFiles.Strings(i)))
            CopyFileByMode(ASourceFolder + formulaFiles.Strings(i), ADestinationFolder + formulaFiles.Strings(i), 0);
}

// Merges one data type and then, recursively, its sub data types. The merge only adds: parameters,
// groups and data types that exist here alone stay, and parameters with a known name are not
// overwritten. The GUID is taken from the source.
void TQClass_MeasurementDescription::DESCRIPTION_COMPLEX_UpdateDataType(
    const TQClass_MeasurementDescription& ASourceMeasurementDescription, const TQClass_MeasurementDataType& ASourceDataType,
    TQClass_MeasurementDataType& DestinationDataType) {
    DestinationDataType.SetGUID(ASourceDataType.GUID());
    DATATYPE_COMPLEX_ExtendDataType(ASourceDataType, DestinationDataType, nullptr, nullptr);
    const TQClass_MeasurementDataTypeGroups& sourceGroups = *ASourceDataType.MeasurementDataTypeGroups();
    TQClass_MeasurementDataTypeGroups& ownGroups = *DestinationDataType.MeasurementDataTypeGroups();
    for (int g = 0; g < sourceGroups.Count(); ++g) {
        const TQClass_MeasurementDataTypeGroup& sourceGroup = *sourceGroups.Group(g);
        TQClass_MeasurementDataTypeGroup* ownGroup = nullptr;
        // Groups are matched by GUID and not by name, so a renamed group is still recognised. The
        // loop ends at the first match.
        for (int o = 0; o < ownGroups.Count() && !ownGroup; ++o)
            if (ownGroups.Group(o)->GUID() == sourceGroup.GUID()) ownGroup = ownGroups.Group(o);
        // A group unknown here is copied whole with its data types, so there is nothing left to
        // merge inside it.
        if (!ownGroup) {
            ownGroups.AddClassCopyToCollection(&sourceGroup);
            continue;
        }
        const TQClass_MeasurementDataTypes& sourceTypes = *sourceGroup.MeasurementDataTypes();
        TQClass_MeasurementDataTypes& ownTypes = *ownGroup->MeasurementDataTypes();
        for (int t = 0; t < sourceTypes.Count(); ++t) {
            const TQClass_MeasurementDataType& sourceType = *sourceTypes.DataType(t);
            TQClass_MeasurementDataType* ownType = nullptr;
            // Inside a matched group the data types are compared by descriptor. A match is merged
            // by the same method one level down; any other data type is copied with its whole
            // tree.
            for (int o = 0; o < ownTypes.Count() && !ownType; ++o)
                if (ownTypes.DataType(o)->Descriptor() == sourceType.Descriptor()) ownType = ownTypes.DataType(o);
            if (ownType) DESCRIPTION_COMPLEX_UpdateDataType(ASourceMeasurementDescription, sourceType, *ownType);
            else ownTypes.AddClassCopyToCollection(&sourceType);
        }
    }
    // The recursive calls for sub data types skip this. The root does it once, after its groups
    // are merged, so that new sub data types are already in the tree when the investigation types
    // are brought up to date.
    if (DestinationDataType.INFO_IsRootDataType())
        DATATYPE_COMPLEX_UpdateInvTypes(ASourceMeasurementDescription, DestinationDataType);
}

// Copies a data type with its tree into the given collection and gives its parameters new numbers.
// The returned object belongs to that collection, and the source is left unchanged.
TQClass_MeasurementDataType* TQClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    TQClass_MeasurementDataTypes& ADestinationDataTypes, const TQClass_MeasurementDescription& ASourceMeasurementDescription,
    const TQClass_MeasurementDataType& ASourceDataType, const TStringList* ASelectedFields) {
    auto* added = static_cast<TQClass_MeasurementDataType*>(ADestinationDataTypes.AddClassCopyToCollection(&ASourceDataType));
    // The reduction comes before the numbering, so parameters that are dropped use up no numbers.
    // A null list keeps all of them.
    if (ASelectedFields) added->MESPARAM_DATTYPE_ReduceOnFieldList(*ASelectedFields);
    // The copy brings the parameter numbers of the other description, which may already be taken
    // here. They are cleared before the last number is asked for, so that they cannot count
    // towards it, and then given out anew from there.
    added->MESPARAM_COMPLEX_PARAMID_ClearAll();
    added->MESPARAM_COMPLEX_PARAMID_Actualize(COMPLEX_PARAMID_GetLast());
    DATATYPE_COMPLEX_UpdateInvTypes(ASourceMeasurementDescription, *added);
    return added;
}

// Adds the data type at the top level, as a root of this description.
TQClass_MeasurementDataType* TQClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    const TQClass_MeasurementDescription& ASourceMeasurementDescription, const TQClass_MeasurementDataType& ASourceDataType,
    const TStringList* ASelectedFields) {
    return DATATYPE_COMPLEX_AddDataType(*DataTypes(), ASourceMeasurementDescription, ASourceDataType, ASelectedFields);
}

// The data type counts as added only when the library folder has been written. If saving fails it
// is taken out of memory again and the exception goes on to the caller, so memory does not run
// ahead of the files.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_AddToSystemConfiguration(
    const TQClass_MeasurementDescription& ASourceMeasurementDescription, const TQClass_MeasurementDataType& ASourceDataType) {
    DATATYPE_COMPLEX_AddDataType(ASourceMeasurementDescription, ASourceDataType, nullptr);
    try {
        DESCRIPTION_SaveToFolder(SystemLibraryFolder());
    } catch (...) {
        DATATYPE_COMPLEX_DeleteDataType(ASourceDataType.Descriptor());
        throw;
    }
}

// Adds to the destination the parameters it does not have yet, compared by field name.
// ASelectedFields narrows the choice, and null means all parameters of the source. Sub data types
// are not touched; DESCRIPTION_COMPLEX_UpdateDataType takes care of those.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_ExtendDataType(const TQClass_MeasurementDataType& ASourceDataType,
                                                                    TQClass_MeasurementDataType& ADestinationDataType,
                                                                    const TQClass_FieldDefs* ASelectedFields,
                                                                    TQClass_FieldDefs* AAddedFields) {
    auto candidates = CreateRoot<TQClass_FieldDefs>();
    if (ASelectedFields) candidates->AppendFields(*ASelectedFields);
    else ASourceDataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *candidates);
    // The last number is read once and then counted on for each parameter added. With 120 as the
    // last one, two new parameters get 121 and 122, and a skipped candidate uses none.
    quint32 last = COMPLEX_PARAMID_GetLast();
    TQClass_MeasurementParameterGroups& ownGroups = *ADestinationDataType.MeasurementParameterGroups();
    for (int i = 0; i < candidates->Count(); ++i) {
        const TQClass_FieldDef& candidate = *candidates->FieldDef(i);
        if (ADestinationDataType.MESPARAM_DATTYPE_FindFieldDef(candidate.Field_Name())) continue;
        TQClass_MeasurementParameterGroup* group = ownGroups.GROUPS_FindGroup(candidate.Field_Grp());
        if (!group) {
            const TQClass_MeasurementParameterGroup* sourceGroup =
                ASourceDataType.MeasurementParameterGroups()->GROUPS_FindGroup(candidate.Field_Grp());
            // A parameter whose group exists in neither data type has no place to go and is left
            // out.
            if (!sourceGroup) continue;
            group = static_cast<TQClass_MeasurementParameterGroup*>(ownGroups.AddClassCopyToCollection(sourceGroup));
            // The group is copied for its own settings. Its parameters are removed at once,
            // because the loop adds the missing ones singly with new numbers; left in, they would
            // keep the numbers of the source.
            group->ParamDefs()->FreeAll();
        }
        TQClass_FieldDefs& params = *group->ParamDefs();
        auto* added = static_cast<TQClass_FieldDef*>(params.AddClassCopyToCollection(&candidate));
        added->SetParam_ID(++last);
        // The new parameter goes to the end of its group. With counts 1, 2 and 3 in the group and
        // a copy that brings 2, the highest is 3 and the copy gets 4.
        quint16 highest = 0;
        for (int p = 0; p < params.Count(); ++p) highest = std::max(highest, params.FieldDef(p)->Field_Cnt());
        added->SetField_Cnt(quint16(highest + 1));
        // The caller receives a copy of its own, made after both numbers are set, so the list can
        // be kept or freed without touching the data type.
        if (AAddedFields) AAddedFields->AddClassCopyToCollection(added);
    }
}

// The root is entered first, following the source's investigation types, and its sub data types
// after that. Both AddDataType and the merge of a root end here.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_UpdateInvTypes(
    const TQClass_MeasurementDescription& ASourceMeasurementDescription, TQClass_MeasurementDataType& ARootDataType) {
    InvTypes()->UpdateInvTypes(ARootDataType.Descriptor(), *ASourceMeasurementDescription.InvTypes());
    DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(ARootDataType);
}

// Takes over a single investigation type together with the root data types it lists. An empty or
// unknown type changes nothing.
void TQClass_MeasurementDescription::API_AddMeasurementDescription(const QString& INVType,
                                                                  const TQClass_MeasurementDescription& Source) {
    if (INVType.isEmpty()) return;
    const TQClass_MeasurementInvType* sourceInvType = Source.InvTypes()->FindInvType(INVType);
    if (!sourceInvType) return;
    InvTypes()->AddClassCopyToCollection(sourceInvType);
    const TQClass_StringList& descriptors = *sourceInvType->DataTypes();
    for (int i = 0; i < descriptors.Count(); ++i) {
        const TQClass_MeasurementDataType* root = Source.DATATYPE_ROOT_FindDataType(descriptors.GetString(i));
        // A root already known here is kept as it is and not merged. Sub data types need no
        // copying of their own, as they come inside their root.
        if (root && !DATATYPE_ROOT_FindDataType(root->Descriptor())) DataTypes()->AddClassCopyToCollection(root);
    }
}

// Adds a data type without parameters for the sample import and enters it under the given
// investigation type, which is created if it does not exist yet.
void TQClass_MeasurementDescription::DATATYPE_AddEmptyDataTypeSampleImport(const QString& AINVTypeDesc) {
    static const QString Descriptor = QStringLiteral("$SI");
    auto* type = DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(Descriptor);
    type->DisplayName_LocalizeStrings()->SetupFromResource(6133);
    // The two constants are bit positions, so they are shifted into masks first. They are added to
    // the options, and bits already set stay set.
    type->SetOptions(type->Options() | (1u << TQClass_MeasurementDataType::obWithoutDateTime) |
                     (1u << TQClass_MeasurementDataType::obWithoutName));
    TQClass_MeasurementInvType* invType = InvTypes()->FindInvType(AINVTypeDesc);
    if (!invType) {
        invType = InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(AINVTypeDesc);
    }
    invType->DataTypes()->AddString(Descriptor);
}

// Does nothing unless the data type really stands in the collection named as its parent, so an
// object that was never added or is already taken out is not freed here.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteSubDataType(TQClass_MeasurementDataType* ASubDataType) {
    if (!ASubDataType) return;
    auto* list = dynamic_cast<TQClass_MeasurementDataTypes*>(ASubDataType->ParentQuarvo);
    if (!list || list->IndexOf(ASubDataType) < 0) return;
    // The descriptor is copied before the data type is freed, because the object can no longer be
    // asked for it when the investigation types are cleaned up.
    TStringList own;
    own.Add(ASubDataType->Descriptor());
    list->FreeCollectionItem(ASubDataType);
    InvTypes()->DataTypeDeleted(own);
}

// Links the data type together with the descriptors collected from its tree. Those already listed
// are skipped, so calling this twice adds no duplicates.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_AddInvType(TQClass_MeasurementDataType& ADataType,
                                                                TQClass_MeasurementInvType& AMeasurementInvType) {
    TStringList descriptors;
    ADataType.INFO_COMPLEX_GetDescriptors(descriptors, true);
    for (int i = 0; i < descriptors.Count(); ++i)
        if (!AMeasurementInvType.HasDataType(descriptors.Strings(i)))
            AMeasurementInvType.DataTypes()->AddString(descriptors.Strings(i));
}

// The counterpart of DATATYPE_COMPLEX_AddInvType: it collects the same descriptors and takes them
// out of the list. The data type itself stays in the description.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteInvType(TQClass_MeasurementDataType& ADataType,
                                                                   TQClass_MeasurementInvType& AMeasurementInvType) {
    TStringList descriptors;
    ADataType.INFO_COMPLEX_GetDescriptors(descriptors, true);
    for (int i = 0; i < descriptors.Count(); ++i) AMeasurementInvType.DataTypes()->DeleteString(descriptors.Strings(i), true);
}

// Only the lists of the investigation types are searched. Whether this description has a data type
// of that descriptor is not asked.
bool TQClass_MeasurementDescription::INVTYPES_HasDataType(const QString& ADataTypeDesc) const {
    const TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i)
        if (invTypes.InvType(i)->DataTypes()->HasString(ADataTypeDesc, true)) return true;
    return false;
}

// Moves each pair from the old data type to the new one. Pairs of which one side is not in this
// description are skipped, so a second run finds nothing to do for pairs whose old data type was
// deleted.
void TQClass_MeasurementDescription::DESCRIPTION_SYSTEM_FixENISO(bool AOnly906) {
    for (const TFixENISO_DTItem& pair : FixENISO_DTItems()) {
        if (AOnly906 && !pair.Only906) continue;
        TQClass_MeasurementDataType* oldType = DATATYPE_COMPLEX_FindDataType(pair.OldDT);
        TQClass_MeasurementDataType* newType = DATATYPE_COMPLEX_FindDataType(pair.NewDT);
        if (!oldType || !newType) continue;
        auto params = CreateRoot<TQClass_FieldDefs>();
        oldType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *params);
        // The new data type receives the parameters it lacks; those it already has under the same
        // field name keep their own settings.
        for (int i = 0; i < params->Count(); ++i)
            if (!newType->MESPARAM_DATTYPE_FindFieldDef(params->FieldDef(i)->Field_Name()))
                newType->MESPARAM_DATTYPE_AddFieldDef(params->FieldDef(i), true);
        TQClass_MeasurementInvTypes& invTypes = *InvTypes();
        // The investigation types are switched while the old data type still exists, so its
        // descriptor is still in their lists to be found and exchanged.
        for (int i = 0; i < invTypes.Count(); ++i)
            if (invTypes.InvType(i)->HasDataType(pair.OldDT)) invTypes.InvType(i)->FixENISO(pair.OldDT, pair.NewDT);
        // An old data type that is a sub data type stays in its tree; only a root is deleted.
        if (oldType->INFO_IsRootDataType()) DATATYPE_COMPLEX_DeleteDataType(pair.OldDT);
    }
}

// Lookups go by descriptor and give back one object, so a second one with the same descriptor
// could not be reached. This checks that investigation types, and data types across all levels,
// are unique, then lets the data types check themselves.
void TQClass_MeasurementDescription::DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() {
    try {
        const TQClass_MeasurementInvTypes& invTypes = *InvTypes();
        // sorted: the same comparison as in a plain list, found by halves
        TStringList seen;
        seen.SetSorted(true);
        for (int i = 0; i < invTypes.Count(); ++i) {
            const QString descriptor = invTypes.InvType(i)->Descriptor();
            if (seen.IndexOf(descriptor) >= 0) throw EQuarvoError::CreateResFmt(6835, {descriptor});
            seen.Add(descriptor);
        }
        // Investigation types and data types are checked separately, so the same descriptor may
        // occur once in each of the two groups.
        seen.Clear();
        for (const TQClass_MeasurementDataType* type : ComplexOf(*this)) {
            if (seen.IndexOf(type->Descriptor()) >= 0) throw EQuarvoError::CreateResFmt(6819, {type->Descriptor()});
            seen.Add(type->Descriptor());
        }
        DataTypes()->COMPLEX_CheckBasicDataTypeDefs();
    } catch (const std::exception& E) {
        // The error leaves with text 6834 added and in the category of data structure errors,
        // whichever of the checks raised it.
        ReRaiseWithMessageRes(E, 1, 6834, {}, TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
}

// Runs through the descriptors twice so that data types missing here head the list and the
// differences inside shared ones follow. A descriptor that the source does not know is ignored in
// both passes.
void TQClass_MeasurementDescription::CalculateDataTypeDiffs(const TQClass_MeasurementDescription& ASourceMeasurementDescription,
                                                            const TStringList& ADataTypes,
                                                            TQClass_MeasurementDataTypeDiffs& ADataTypeDiffs) const {
    for (int i = 0; i < ADataTypes.Count(); ++i) {
        const TQClass_MeasurementDataType* source = ASourceMeasurementDescription.DATATYPE_COMPLEX_FindDataType(ADataTypes.Strings(i));
        if (!source || DATATYPE_COMPLEX_FindDataType(ADataTypes.Strings(i))) continue;
        auto* diff = ADataTypeDiffs.AddClassToCollection<TQClass_MeasurementDataTypeDiff>();
        diff->SetDataTypeDiffType(TMeasurementDataTypeDiffType::measdtdt_DataTypeMissing);
        diff->SetDataTypeName(source->DisplayNameUIWithDescriptor());
        // No single parameter is concerned when the whole data type is missing, so a general text
        // in parentheses takes its place.
        diff->SetSourceParameterName(QLatin1Char('(') + GetText(1733) + QLatin1Char(')'));
        diff->SetDiffDescription(GetText(5170));
    }
    for (int i = 0; i < ADataTypes.Count(); ++i) {
        const TQClass_MeasurementDataType* source = ASourceMeasurementDescription.DATATYPE_COMPLEX_FindDataType(ADataTypes.Strings(i));
        const TQClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(ADataTypes.Strings(i));
        if (source && own) own->CalculateDataTypeDiffs(*source, ADataTypeDiffs);
    }
}

// Applies the user rights of type 2, whose value has the form "ABC=number". The number supplies
// the hidden and read-only bits of data type ABC. If several rights name the same data type, the
// last one decides.
void TQClass_MeasurementDescription::USERRIGHTS_SetDataTypeOptions(const TQClass_UserRights& AUserRights) {
    constexpr quint32 RightBits = (1u << TQClass_MeasurementDataType::obHidden) | (1u << TQClass_MeasurementDataType::obReadOnly);
    for (int i = 0; i < AUserRights.Count(); ++i) {
        const auto* right = dynamic_cast<const TQClass_UserRight*>(AUserRights.CollectionItemClass(i));
        if (!right || right->Typ() != 2) continue;
        const QString value = right->Val();
        const int equals = value.indexOf(QLatin1Char('='));
        int bits = 0;
        // A value without an equals sign or with no number behind it is skipped, and the remaining
        // rights are still applied.
        if (equals < 0 || !TryStrToInt(value.mid(equals + 1), bits)) continue;
        TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(value.left(equals));
        if (!type) continue;
        // Both bits are replaced and not just added, so "ABC=0" makes a hidden or read-only data
        // type visible and writable again. Any other bits in the number are masked off and cannot
        // change further options.
        type->SetOptions((type->Options() & ~RightBits) | (quint32(bits) & RightBits));
    }
}

// Asks the roots, each of which reports for its whole tree into the same list.
void TQClass_MeasurementDescription::DICT_COMPLEX_GetList(TStringList& ADictionaries) const {
    const TQClass_MeasurementDataTypes& roots = *DataTypes();
    for (int i = 0; i < roots.Count(); ++i) roots.DataType(i)->DICT_COMPLEX_GetList(ADictionaries);
}

// An empty descriptor counts as not needed, so parameters without a dictionary cannot match it.
// The search covers all levels and ends at the first use.
bool TQClass_MeasurementDescription::DICT_COMPLEX_NeedDictionary(const QString& ADescriptor) const {
    if (ADescriptor.isEmpty()) return false;
    for (const TQClass_MeasurementDataType* type : ComplexOf(*this))
        if (type->DICT_Need(ADescriptor)) return true;
    return false;
}

// Reports root data types, also when the dictionary is used further down in one of their sub data
// types. The list of names is made new per root; a shared one would credit later roots with the
// dictionaries of earlier ones.
void TQClass_MeasurementDescription::DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& ADescriptor,
                                                                             TStringList& ADataTypeList) const {
    const TQClass_MeasurementDataTypes& roots = *DataTypes();
    for (int i = 0; i < roots.Count(); ++i) {
        TStringList used;
        roots.DataType(i)->DICT_COMPLEX_GetList(used);
        if (used.IndexOf(ADescriptor) >= 0) ADataTypeList.AddObject(roots.DataType(i)->DisplayNameCLDefault(), roots.DataType(i));
    }
}

// Hands the change to the roots, so that parameters naming the old descriptor follow when a
// dictionary is renamed.
void TQClass_MeasurementDescription::DICT_ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc) {
    const TQClass_MeasurementDataTypes& roots = *DataTypes();
    for (int i = 0; i < roots.Count(); ++i) roots.DataType(i)->MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(AOldDesc, ANewDesc);
}

// Fills the tree with the users of a dictionary: object types first, then data types unless they
// are excluded. DICT_DictionaryUsed relies on the tree staying empty when there are none.
void TQClass_MeasurementDescription::DICT_DictionaryUsageTree(
    const TQClass_DictionaryRegistrationItem& ARegistrationItem, TQClass_QuarvoTree* AQuarvoTree,
    bool WithoutDataTypes) const {
    if (!AQuarvoTree) return;
    if (const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions)
        definitions->DICT_DictionaryUsageTree(ARegistrationItem, AQuarvoTree);
    if (WithoutDataTypes) return;
    TStringList dataTypes;
    DICT_COMPLEX_ListOfDatTypesUseDictionary(ARegistrationItem.Descriptor(), dataTypes);
    // The positions are sorted and not the list, so each name stays together with its data type
    // object. The sort is stable, which leaves data types of equal name in the order of the trees.
    std::vector<int> order(size_t(dataTypes.Count()));
    for (int i = 0; i < dataTypes.Count(); ++i) order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int A, int B) { return AnsiCompareText(dataTypes[A], dataTypes[B]) < 0; });
    for (int i : order) {
        auto* dataType = static_cast<TQClass_MeasurementDataType*>(dataTypes.Objects(i));
        AQuarvoTree->AddNameDescriptorNode(nullptr, dataTypes[i], dataType->Descriptor(), 111, dataType);
    }
}

// Builds the usage tree just to see whether it gets a node, so the answer always agrees with what
// the user would be shown. The tree is freed on return.
bool TQClass_MeasurementDescription::DICT_DictionaryUsed(const TQClass_DictionaryRegistrationItem& ARegistrationItem,
                                                        bool WithoutDataTypes) const {
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    DICT_DictionaryUsageTree(ARegistrationItem, tree.get(), WithoutDataTypes);
    if (tree->RootNode()) return true;
    // A dictionary can also serve the object types themselves, which is asked separately once the
    // tree has stayed empty.
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions;
    return definitions && definitions->DICT_IsObjectTypeDictionary(ARegistrationItem.Descriptor());
}

// Gives the question the form of an event with one argument; data types are included in the
// search.
bool TQClass_MeasurementDescription::GLOBAL_Event_DictionaryUsed(
    const TQClass_DictionaryRegistrationItem& ADictionaryRegistrationItem) const {
    return DICT_DictionaryUsed(ADictionaryRegistrationItem, false);
}

// Removes from registration and folder those of the given dictionaries that nothing needs any
// more, and returns how many. The registration is changed in memory only; saving it is left to the
// caller.
int TQClass_MeasurementDescription::DICT_COMPLEX_RemoveUnusedDictionaries(const QString& AFolder,
                                                                         TStringList& ACheckDictionaries) const {
    if (!QuarvoDictionaryRegistration) return 0;
    // The caller's list is changed here: dictionaries that object types need are taken out and are
    // not looked at below.
    if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->RemoveNeededDictionariesFromList(ACheckDictionaries);
    // Need is judged by the system description if one is loaded, and by this description
    // otherwise.
    const TQClass_MeasurementDescription& system = QuarvoMeasurementDescription ? *QuarvoMeasurementDescription : *this;
    int removed = 0;
    for (int i = 0; i < ACheckDictionaries.Count(); ++i) {
        const QString descriptor = ACheckDictionaries.Strings(i);
        if (system.DICT_COMPLEX_NeedDictionary(descriptor)) continue;
        QuarvoDictionaryRegistration->RemoveRegistrationItemByDescriptor(descriptor);
        const QString file = TQClass_DictionaryRegistration::DictionaryFileName(AFolder, descriptor);
        // The file is deleted after its registration item is gone. The count goes up whether or
        // not a file could be deleted.
        if (!file.isEmpty()) TryDeleteFile(ResolveFileCase(file));
        ++removed;
    }
    return removed;
}

void TQClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataTypes(const TStringList& ADataTypeDescriptors,
                                                                     bool AIncludeDics) {
    // The dictionaries are listed before the deletion, because afterwards the deleted data types
    // can no longer name theirs. The list covers the whole description, and those still in use are
    // sorted out later.
    TStringList dictionaries;
    if (AIncludeDics) DICT_COMPLEX_GetList(dictionaries);
    for (int i = 0; i < ADataTypeDescriptors.Count(); ++i) DATATYPE_COMPLEX_DeleteDataType(ADataTypeDescriptors.Strings(i));
    // A result above 0 is possible only with a registration present, so the pointer needs no test
    // of its own. Without removed dictionaries nothing is saved.
    if (AIncludeDics && DICT_COMPLEX_RemoveUnusedDictionaries(SystemLibraryFolder(), dictionaries) > 0)
        QuarvoDictionaryRegistration->SaveDictionaryRegistration(SystemLibraryFolder());
}

// Creates investigation types for the register tables of the object types, so that each
// three-character code found there has an entry. Existing ones are not changed.
void TQClass_MeasurementDescription::INVTYPES_AddObjectsInvTypes(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions) {
    for (const TQClass_TableStructure* structure : TDefinitionsDataStructures(AObjectTypeDefinitions)) {
        const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
        if (!description || description->Tab_InvestigationType().size() != 3) continue;
        TMesPointRegType regType = TMesPointRegType::mprt_Unknown;
        // The table type gives the kind of register: 1 is mprt_LocReg, 8 and 31 are mprt_FilReg
        // and 9 is mprt_PrbReg. Tables of another type are no registers and create nothing.
        switch (description->Tab_Type()) {
        case 1: regType = TMesPointRegType::mprt_LocReg; break;
        case 8:
        case 31: regType = TMesPointRegType::mprt_FilReg; break;
        case 9: regType = TMesPointRegType::mprt_PrbReg; break;
        default: break;
        }
        if (regType == TMesPointRegType::mprt_Unknown) continue;
        const QString descriptor = description->Tab_InvestigationType();
        if (InvTypes()->FindInvType(descriptor)) continue;
        auto* invType = InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(descriptor);
        // The row of question marks remains as the name only if the system description does not
        // know the code; otherwise its name replaces it.
        invType->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("????????"));
        if (const TQClass_MeasurementInvType* system =
                QuarvoMeasurementDescription ? QuarvoMeasurementDescription->InvTypes()->FindInvType(descriptor) : nullptr)
            invType->DisplayName_LocalizeStrings()->AssignClass(system->DisplayName_LocalizeStrings());
        // The kind of register is written as the entire options value, so any option to be set
        // besides it has to come after this line.
        invType->SetOptions(quint32(regType));
    }
}

// Offers the root data types that all the given investigation types have in common. With no
// investigation types given, no condition applies and all roots are added.
void TQClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(const TQClass_MESEditInvTypes& AMESEditInvTypes,
                                                                  TStringList& ADataTypesList) const {
    const TQClass_MeasurementDataTypes& roots = *DataTypes();
    for (int i = 0; i < roots.Count(); ++i) {
        const QString descriptor = roots.DataType(i)->Descriptor();
        bool listedByAll = true;
        for (int e = 0; e < AMESEditInvTypes.Count() && listedByAll; ++e)
            listedByAll = InvTypes()->InvTypeHasDataType(AMESEditInvTypes.Entry(e)->InvTypeDesc(), descriptor);
        if (listedByAll) ADataTypesList.Add(descriptor);
    }
}

// Takes the list of one investigation type as it stands, with sub data types and without checking
// for entries already in ADataTypesList. An unknown descriptor adds nothing.
void TQClass_MeasurementDescription::INVTYPES_AddPossibleDataTypes(const QString& AInvTypeDescriptor,
                                                                  TStringList& ADataTypesList) const {
    if (const TQClass_MeasurementInvType* invType = InvTypes()->FindInvType(AInvTypeDescriptor)) {
        const TQClass_StringList& descriptors = *invType->DataTypes();
        for (int i = 0; i < descriptors.Count(); ++i) ADataTypesList.Add(descriptors.GetString(i));
    }
}

// Collects the tables that carry the given investigation type; here the comparison respects upper
// and lower case.
void TQClass_MeasurementDescription::INVTYPES_AddPossibleTables(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions,
                                                               const QString& AInvTypeDescriptor,
                                                               TStringList& ADataTypesList) const {
    for (const TQClass_TableStructure* structure : TDefinitionsDataStructures(AObjectTypeDefinitions)) {
        const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
        if (description && description->Tab_InvestigationType() == AInvTypeDescriptor)
            ADataTypesList.Add(structure->GetDescriptor());
    }
}

// Goes from object types to their investigation types and from there to the data types. The result
// follows the sorted investigation types, and a data type listed by several is added once, also if
// the caller's list already had it.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_ObjectTypesDataTypes(
    const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions, const TStringList& AObjectTypes, TStringList& ADataTypes) const {
    TStringList invTypes;
    invTypes.SetSorted(true);
    invTypes.SetDuplicates(TDuplicates::dupIgnore);
    AObjectTypeDefinitions.GetObjectInvTypes(AObjectTypes, invTypes);
    for (int i = 0; i < invTypes.Count(); ++i) {
        const TQClass_MeasurementInvType* invType = InvTypes()->FindInvType(invTypes.Strings(i));
        if (!invType) continue;
        const TQClass_StringList& descriptors = *invType->DataTypes();
        for (int d = 0; d < descriptors.Count(); ++d)
            if (ADataTypes.IndexOf(descriptors.GetString(d)) < 0) ADataTypes.Add(descriptors.GetString(d));
    }
}

void TQClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypes(
    const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions, const TStringList& AObjectTypes, TStringList& ADataTypes) const {
    DATATYPE_COMPLEX_ObjectTypesDataTypes(AObjectTypeDefinitions, AObjectTypes, ADataTypes);
    // Walks backwards because Delete moves the later entries up; going forwards would skip the
    // entry after each deletion. Entries that the caller had put in the list are tested as well
    // and go if they are not roots here.
    for (int i = ADataTypes.Count() - 1; i >= 0; --i)
        if (!DATATYPE_ROOT_FindDataType(ADataTypes.Strings(i))) ADataTypes.Delete(i);
}

void TQClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypes(
    const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions, const QString& AObjectType, TStringList& ADataTypes) const {
    TStringList objectTypes;
    objectTypes.Add(AObjectType);
    DATATYPE_ROOT_ObjectTypesDataTypes(AObjectTypeDefinitions, objectTypes, ADataTypes);
}

// Builds the full list to count it, so the number always matches what
// DATATYPE_ROOT_ObjectTypesDataTypes returns.
int TQClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypesCount(
    const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions, const QString& AObjectType) const {
    TStringList dataTypes;
    DATATYPE_ROOT_ObjectTypesDataTypes(AObjectTypeDefinitions, AObjectType, dataTypes);
    return dataTypes.Count();
}

// Finds the data types that could be created for an object type: roots that the system description
// assigns to it, that this description does not have yet, and that are either marked for automatic
// creation or have a standard program.
void TQClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(const QString& AObjectType,
                                                                                TStringList& ADataTypes) const {
    if (!QuarvoMeasurementDescription || !QuarvoObjectTypeDefinitions) return;
    TStringList candidates;
    QuarvoMeasurementDescription->DATATYPE_ROOT_ObjectTypesDataTypes(*QuarvoObjectTypeDefinitions, AObjectType, candidates);
    for (int i = 0; i < candidates.Count(); ++i) {
        if (DATATYPE_ROOT_FindDataType(candidates.Strings(i))) continue;
        TQClass_MeasurementDataType* system = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(candidates.Strings(i));
        // The object handed out belongs to the system description. The caller may copy from it but
        // must not free it.
        if (system && (system->Option_AutoCreate() || system->MESPROGRAM_GetStandard()))
            ADataTypes.AddObject(candidates.Strings(i), system);
    }
}

// The count is also 0 when the system description or the object type definitions are not loaded.
int TQClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(const QString& AObjectType) const {
    TStringList dataTypes;
    DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(AObjectType, dataTypes);
    return dataTypes.Count();
}

// Brings names, options and parameter views from the system description into this one, matching
// data types, fields and investigation types by descriptor or name. For the system description
// itself there is nothing to do.
void TQClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypeParameters(const TQ_Quarvo* AObjectTypeDefinitions) {
    const TQClass_MeasurementDescription* system = QuarvoMeasurementDescription;
    if (!system || system == this) return;
    std::vector<TQClass_MeasurementDataType*> types;
    COMPLEX_GetPointer(types);
    for (TQClass_MeasurementDataType* type : types) {
        // The language is found from the data type's own descriptor, so it is also known for data
        // types the system description does not have.
        const TResourceLanguage language = DATATYPE_COMPLEX_ResourceLanguage(type->Descriptor(), AObjectTypeDefinitions);
        const TQClass_MeasurementDataType* systemType = system->DATATYPE_COMPLEX_FindDataType(type->Descriptor());
        if (systemType) {
            type->PrepareLocalizeStrings(systemType);
            type->OPTIONS_AssignSystemOptionsToDatabase(*systemType);
            // With code scanning, the field that receives the code of a new record is marked to be
            // edited once. It is looked up here by the name given in the system configuration, and
            // a database without that field is left alone.
            if (systemType->INFO_HasCodeScanSupport())
                if (TQClass_FieldDef* code =
                        type->MESPARAM_DATTYPE_FindFieldDef(systemType->CodeScanConfig()->NewRecordCodeField()))
                    code->EditOnce = true;
        }
        TStringList names;
        // The names carry their field definitions as objects, and these are the fields changed
        // below. An entry with any other object is skipped.
        type->FIELDDEFS_GetFieldNames(names, {TLTO_BuildFieldListOption::lbtvo_FieldNames});
        for (int i = 0; i < names.Count(); ++i) {
            auto* field = dynamic_cast<TQClass_FieldDef*>(names.Objects(i));
            if (!field) continue;
            const TQClass_FieldDef* systemField =
                systemType ? systemType->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name()) : nullptr;
            // This is called for fields unknown to the system description too, with a null system
            // field and the language of the data type.
            field->PrepareLocalizeStrings(systemField, language);
            field->AssignSystemParameterViews(systemField);
        }
    }
    const TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i) {
        TQClass_MeasurementInvType* invType = invTypes.InvType(i);
        // An investigation type that the system description does not know keeps the name stored
        // here.
        if (const TQClass_MeasurementInvType* systemInvType = system->InvTypes()->FindInvType(invType->Descriptor()))
            invType->DisplayName_LocalizeStrings()->AssignClass(systemInvType->DisplayName_LocalizeStrings());
    }
}

} // namespace quarvo
