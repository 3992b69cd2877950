// The read-only services of the measurement description for pickers, parameter trees, joins and stored parameter
// names.
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The image index of a data type in list controls.
const QString DataTypeImagePrefix = QStringLiteral("111\t");

} // namespace

// Data types are gathered in a sorted list of their own and then appended to AList, so the new
// entries come out in order of their display text while entries already in AList stay where they
// are. The object of an entry is the data type itself.
void TQClass_MeasurementDescription::GUI_BuildDataTypesList(const TStringList& AInvTypesList, TStringList& AList,
                                                            TDataTypeListOptions ADataTypeListOptions) const {
    // With the complex option a descriptor may also name a sub data type; without it only root
    // data types resolve. A descriptor that finds nothing is passed over.
    const bool complex = ADataTypeListOptions.Contains(TDataTypeListOption::datatlopt_ComplexDataTypes);
    TStringList gathered;
    gathered.SetSorted(true);
    gathered.SetDuplicates(TDuplicates::dupIgnore);
    std::vector<const TQClass_MeasurementDataType*> listed;
    const TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    auto gather = [&](const TQClass_MeasurementInvType& AInvType) {
        const TQClass_StringList& descriptors = *AInvType.DataTypes();
        for (int i = 0; i < descriptors.Count(); ++i) {
            const QString descriptor = descriptors.GetString(i);
            TQClass_MeasurementDataType* type =
                complex ? DATATYPE_COMPLEX_FindDataType(descriptor) : DATATYPE_ROOT_FindDataType(descriptor);
            if (!type || type->Option_Hidden() || type->Option_QuarvoClass()) continue;
            // Several investigation types can list the same data type. Comparing pointers lets it
            // through once.
            if (std::find(listed.begin(), listed.end(), type) != listed.end()) continue;
            listed.push_back(type);
            gathered.AddObject(type->DisplayNameUIWithDescriptor(), type);
        }
    };
    // An empty entry stands for all investigation types of this description, and an entry that
    // names no known one adds nothing. A list without entries therefore gives no data types,
    // unlike a list that holds one empty string.
    for (int i = 0; i < AInvTypesList.Count(); ++i) {
        if (AInvTypesList.Strings(i).isEmpty()) {
            for (int j = 0; j < invTypes.Count(); ++j) gather(*invTypes.InvType(j));
        } else if (const TQClass_MeasurementInvType* invType = invTypes.FindInvType(AInvTypesList.Strings(i))) {
            gather(*invType);
        }
    }
    // The image prefix goes in front of the text, so the descriptor can still be read back from
    // the last pair of brackets, as GUI_BuildSelectorParameters does.
    const bool withImage = ADataTypeListOptions.Contains(TDataTypeListOption::datatlopt_AddImage);
    for (int i = 0; i < gathered.Count(); ++i)
        AList.AddObject(withImage ? DataTypeImagePrefix + gathered.Strings(i) : gathered.Strings(i), gathered.Objects(i));
}

// The descriptor becomes a list of one entry, so an empty descriptor arrives as an empty entry and
// means all investigation types.
void TQClass_MeasurementDescription::GUI_BuildDataTypesList(const QString& AInvTypeDescriptor, TStringList& AList,
                                                            TDataTypeListOptions ADataTypeListOptions) const {
    TStringList invTypes;
    invTypes.Add(AInvTypeDescriptor);
    GUI_BuildDataTypesList(invTypes, AList, ADataTypeListOptions);
}

// Makes a node for each matching investigation type and hangs the parameters of its root data
// types below it, ordered by display name. The list of roots is made new per node, so a data type
// that belongs to two investigation types appears under both.
void TQClass_MeasurementDescription::GUI_COMPLEX_BuildParameters(TQClass_QuarvoTree* ATree,
                                                                 TQClass_QuarvoTreeNode* AParentNode,
                                                                 const QString& AInvTypeDesc, const QString& APrefix,
                                                                 TLTO_BuildFieldListOptions ABuildFieldListOptions) const {
    if (!ATree) return;
    const TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i) {
        const TQClass_MeasurementInvType& invType = *invTypes.InvType(i);
        // An empty AInvTypeDesc lets all investigation types through; otherwise the descriptors
        // must agree apart from upper and lower case.
        if (!AInvTypeDesc.isEmpty() && invType.Descriptor().compare(AInvTypeDesc, Qt::CaseInsensitive) != 0) continue;
        TQClass_QuarvoTreeNode* node =
            ATree->AddNameDescriptorNode(AParentNode, invType.DisplayNameCLDefault(), invType.Descriptor(), 98,
                                         const_cast<TQClass_MeasurementDescription*>(this));
        TStringList roots;
        roots.SetSorted(true);
        roots.SetDuplicates(TDuplicates::dupIgnore);
        const TQClass_StringList& descriptors = *invType.DataTypes();
        // The list of an investigation type can name sub data types too. The root lookup passes
        // them over, so they get no call of their own here.
        for (int d = 0; d < descriptors.Count(); ++d)
            if (TQClass_MeasurementDataType* type = DATATYPE_ROOT_FindDataType(descriptors.GetString(d)))
                roots.AddObject(type->DisplayNameCLDefault(), type);
        for (int r = 0; r < roots.Count(); ++r)
            static_cast<const TQClass_MeasurementDataType*>(roots.Objects(r))
                ->BuildParameters(ATree, node, APrefix, ABuildFieldListOptions);
    }
}

// With a selection the tree gets the parameters of that one data type; without one it gets those
// of all data types that the picker list would offer, in the same order.
void TQClass_MeasurementDescription::GUI_BuildSelectorParameters(TQClass_QuarvoTree* ATree,
                                                                 TQClass_QuarvoTreeNode* AParentNode,
                                                                 const QString& ASelectionObject) const {
    const TLTO_BuildFieldListOptions options{TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader};
    if (!ASelectionObject.isEmpty()) {
        if (const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ASelectionObject))
            type->BuildParameters(ATree, AParentNode, QString(), options);
        // The return also covers a selection that resolves to nothing: the tree then gets no
        // parameters instead of those of all data types.
        return;
    }
    TStringList list;
    GUI_BuildDataTypesList(QString(), list,
                           {TDataTypeListOption::datatlopt_ComplexDataTypes, TDataTypeListOption::datatlopt_AddImage});
    // The descriptor is cut out of the display text again: an entry ending in "[ABC]" is looked up
    // as ABC. A change to the form of DisplayNameUIWithDescriptor would break this lookup.
    for (int i = 0; i < list.Count(); ++i)
        if (const TQClass_MeasurementDataType* type =
                DATATYPE_COMPLEX_FindDataType(LastBracketContent(list.Strings(i), QLatin1Char('['), QLatin1Char(']'))))
            type->BuildParameters(ATree, AParentNode, QString(), options);
}

// The class of PropQuarvo decides what is offered. The result is true in all cases, also for a
// null object or a class not handled here, so it does not tell whether the tree received anything.
bool TQClass_MeasurementDescription::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                                        QString& InfoHint) {
    InfoHint.clear();
    if (!PropQuarvo) return true;
    // A formula or plausibility does not name its data type; it is found by going up through the
    // parents. Without such a parent nothing is built.
    const auto owner = [&] {
        return dynamic_cast<TQClass_MeasurementDataType*>(PropQuarvo->GetParentClass(TQClass_MeasurementDataType::Class()));
    };
    if (dynamic_cast<TQClass_CalcFormula*>(PropQuarvo)) {
        // A calculated field starts from the root of its data type, while a plausibility below
        // starts from the data type it belongs to. The choice matters because
        // BuildFormulaParameters looks for investigation types that list exactly this descriptor.
        if (TQClass_MeasurementDataType* type = owner()) BuildFormulaParameters(type->INFO_GetRootDataType(), Tree, nullptr);
    } else if (dynamic_cast<TQClass_Plausibility*>(PropQuarvo)) {
        if (TQClass_MeasurementDataType* type = owner()) BuildFormulaParameters(type, Tree, nullptr);
    } else if (auto* type = dynamic_cast<TQClass_MeasurementDataType*>(PropQuarvo)) {
        // The hint of the data type goes into a local string, so InfoHint stays empty for the
        // caller.
        QString hint;
        type->BuildParameterTree(PropQuarvo, PropID, Tree, hint);
    } else if (dynamic_cast<TQClass_MeasurementDescription*>(PropQuarvo)) {
        const TQClass_MeasurementDataTypes& roots = *DataTypes();
        QString hint;
        for (int i = 0; i < roots.Count(); ++i) roots.DataType(i)->BuildParameterTree(PropQuarvo, PropID, Tree, hint);
    }
    return true;
}

// Works in two stages: first the parameters of all root data types that share an investigation
// type with ADataType, then the register tables of the object types that have one of those
// investigation types. The first stage collects the investigation types that the second one needs.
void TQClass_MeasurementDescription::BuildFormulaParameters(const TQClass_MeasurementDataType* ADataType,
                                                            TQClass_QuarvoTree* Tree,
                                                            TQClass_QuarvoTreeNode* ParentNode) const {
    if (!ADataType || !Tree) return;
    std::vector<const TQClass_MeasurementInvType*> invTypes;
    TStringList roots;
    roots.SetSorted(true);
    roots.SetDuplicates(TDuplicates::dupIgnore);
    const TQClass_MeasurementInvTypes& allInvTypes = *InvTypes();
    for (int i = 0; i < allInvTypes.Count(); ++i) {
        const TQClass_MeasurementInvType* invType = allInvTypes.InvType(i);
        if (!invType->HasDataType(ADataType->Descriptor())) continue;
        invTypes.push_back(invType);
        const TQClass_StringList& descriptors = *invType->DataTypes();
        // The sorted list is keyed by descriptor, so a root data type named by several of the
        // investigation types is built once.
        for (int d = 0; d < descriptors.Count(); ++d)
            if (TQClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(descriptors.GetString(d)))
                roots.AddObject(root->Descriptor(), root);
    }
    for (int r = 0; r < roots.Count(); ++r)
        static_cast<const TQClass_MeasurementDataType*>(roots.Objects(r))
            ->BuildParameters(Tree, nullptr, QString(), {TLTO_BuildFieldListOption::lbtvo_AppendDatTypeDesc});

    // The register tables need the global object type definitions. Without them the tree keeps the
    // parameters built so far.
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions;
    if (!definitions || !definitions->ObjectTypes()) return;
    // The register structures by table name and descriptor, each with the object type that has it.
    TStringList structures;
    structures.SetSorted(true);
    structures.SetDuplicates(TDuplicates::dupIgnore);
    QHash<const TQClass_TableStructure*, QString> objectTypeOf;
    const TQClass_ObjectTypes& objectTypes = *definitions->ObjectTypes();
    for (const TQClass_MeasurementInvType* invType : invTypes)
        for (int o = 0; o < objectTypes.Count(); ++o) {
            const QString objectType = objectTypes.ObjectType(o)->Descriptor();
            if (!definitions->ObjectTypeHasInvType(objectType, invType->Descriptor())) continue;
            // An object type with well versions keeps its filter register in the well-version table kind.
            TQClass_TableStructure* structure = definitions->FindObjectTypeDataStructure(
                objectType, allInvTypes.GetRegTabType(invType->Descriptor(), true), false, -1);
            // No structure of the well-version kind was found, so the ordinary register kind of
            // the same investigation type is tried.
            if (!structure)
                structure = definitions->FindObjectTypeDataStructure(
                    objectType, allInvTypes.GetRegTabType(invType->Descriptor(), false), false, -1);
            if (!structure) continue;
            const TQClass_TableDescription* description = structure->Description();
            // The table name comes first in the key, so the sorted list runs by name, and tables
            // of the same name are told apart by their structure descriptor. A structure without
            // description sorts by its descriptor alone.
            const QString key = (description ? description->DisplayNameCLDefault() : QString()) +
                                structure->StructureDescriptor();
            // Object types can share a register structure. Leaving here keeps the first object
            // type found for it; without the check the insert below would replace it with a later
            // one, although the list itself ignores the duplicate.
            if (structures.IndexOf(key) >= 0) continue;
            structures.AddObject(key, structure);
            objectTypeOf.insert(structure, objectType);
        }
    for (int s = 0; s < structures.Count(); ++s) {
        const auto* structure = static_cast<const TQClass_TableStructure*>(structures.Objects(s));
        definitions->BuildObjectTypeParameters(
            Tree, ParentNode, objectTypeOf.value(structure), structure->StructureDescriptor(), -1, -1,
            {TLTO_BuildFieldListOption::lbtvo_addsingletable, TLTO_BuildFieldListOption::lbtvo_AppendTabDesc}, QString());
    }
}

// The fixed choices carry the numbers 1, 2 and, with AAddLabor, 3 in the object slot, while the
// programs carry pointers. A reader of the list must test for these numbers before using an object
// as a program.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesPrograms(const QString& ADescriptor, bool AAddLabor,
                                                                    TStringList& AList) const {
    AList.BeginUpdate();
    try {
        AList.AddObjectInt(GetText(6568), 1);
        AList.AddObjectInt(GetText(7775), 2);
        if (AAddLabor) AList.AddObjectInt(GetText(6036), 3);
        // An unknown descriptor is no error: the list then holds the fixed choices alone.
        if (const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADescriptor)) {
            const TQClass_MesPrograms& programs = *type->MesPrograms();
            for (int i = 0; i < programs.Count(); ++i) AList.AddObject(programs.Program(i)->Name(), programs.Program(i));
        }
    } catch (...) {
        // EndUpdate must follow BeginUpdate on this path too, or the list would stay in its update
        // state after an exception.
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
}

// AFields stays as it was when either the data type or the program is unknown.
void TQClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesProgramFields(const QString& ADescriptor,
                                                                         const QString& AMesProgram,
                                                                         TStringList& AFields) const {
    const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADescriptor);
    if (const TQClass_MesProgram* program = type ? type->MESPROGRAM_Get(AMesProgram) : nullptr)
        program->GetFields(AFields);
}

// Null means that the data type or the group was not found; the caller cannot tell which.
TQClass_CompListGroup* TQClass_MeasurementDescription::COMPLIST_FindGroup(const QString& ADataTypeDescriptor,
                                                                         const QString& AGroupName) const {
    const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDescriptor);
    return type ? type->CompareLists()->GROUP_Get(AGroupName) : nullptr;
}

TQClass_CompList* TQClass_MeasurementDescription::COMPLIST_FindList(const QString& ADataTypeDescriptor,
                                                                   const QString& AGroupName,
                                                                   const QString& AListName) const {
    const TQClass_CompListGroup* group = COMPLIST_FindGroup(ADataTypeDescriptor, AGroupName);
    return group ? group->COMPLIST_Get(AListName) : nullptr;
}

namespace {

// Clears Selected of every data type, then selects each listed one that resolves and its ancestors.
void SelectForJoin(const TQClass_MeasurementDescription& ADescription, const TStringList& ADatTypeList,
                   const std::vector<TQClass_MeasurementDataType*>& AComplex) {
    // The marks live in the data types themselves and are shared by all joins, so those of an
    // earlier call have to go first. A later call likewise overwrites the marks set here.
    for (TQClass_MeasurementDataType* type : AComplex) type->ComplexDataTypeJoin()->Selected = false;
    // The inner loop climbs from the listed data type to its root. With C below B below A, listing
    // C marks C, B and A, so a walk from the top can reach C through marked data types.
    for (int i = 0; i < ADatTypeList.Count(); ++i)
        for (TQClass_MeasurementDataType* type = ADescription.DATATYPE_COMPLEX_FindDataType(ADatTypeList.Strings(i));
             type; type = type->INFO_GetParentDataType())
            type->ComplexDataTypeJoin()->Selected = true;
}

// Appends the data type's complete record to the root's joined structure and notes its columns; then its selected
// sub data types, group by group.
void JoinDataType(TQClass_MeasurementDataType& ARoot, TQClass_MeasurementDataType& AType, int& ACounter) {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    AType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
    ARoot.ComplexDataTypeJoin()->ComplexStructure->FieldDefs()->AppendFields(*fields, {},
                                                                            AType.Descriptor() + QLatin1Char(':'));
    TComplexDataTypeJoin& join = *AType.ComplexDataTypeJoin();
    // Columns are numbered from 0 through the whole joined structure. A root with 10 columns gets
    // 0 to 9; a first sub data type with 5 columns then gets 10 to 14, and the next one starts at
    // 15.
    join.DataTypeStart = ACounter;
    join.DataTypeEnd = ACounter + fields->Count() - 1;
    join.DataTypeSMPID = ACounter + fields->FindFieldIndex(QStringLiteral("SMPID"));
    join.DataTypeParentSMPID = fields->FindFieldIndex(QStringLiteral("PARSMPID"));
    ACounter = join.DataTypeEnd + 1;
    const TQClass_MeasurementDataTypeGroups& groups = *AType.MeasurementDataTypeGroups();
    for (int g = 0; g < groups.Count(); ++g) {
        const TQClass_MeasurementDataTypes& subs = *groups.Group(g)->MeasurementDataTypes();
        for (int i = 0; i < subs.Count(); ++i) {
            TQClass_MeasurementDataType& sub = *subs.DataType(i);
            // An unmarked sub data type is left out with all that lies below it. Nothing wanted is
            // lost, since SelectForJoin marks the ancestors of a listed data type.
            if (!sub.ComplexDataTypeJoin()->Selected) continue;
            // The flag is set at the root, however deep the marked sub data type lies.
            ARoot.ComplexDataTypeJoin()->HasSelectedSubs = true;
            JoinDataType(ARoot, sub, ACounter);
        }
    }
}

} // namespace

// Completes the list with the ancestors of its data types. Entries already there keep their places
// and the added ones follow, so a listed sub data type can stand before its parent.
void TQClass_MeasurementDescription::COMPLEX_CreateComplexList(TStringList& ADatTypeList) const {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    SelectForJoin(*this, ADatTypeList, complex);
    // Selection reaches up to the root, so the selected data types in complex order are those a walk below
    // selected data types finds.
    for (const TQClass_MeasurementDataType* type : complex)
        if (type->ComplexDataTypeJoin()->Selected && ADatTypeList.IndexOf(type->Descriptor()) < 0)
            ADatTypeList.Add(type->Descriptor());
}

// Builds one joined structure per root that is listed or has a listed data type below it, and
// appends these roots to ARootDatTypeList. The structures and column numbers stay in the data
// types for the caller to read.
void TQClass_MeasurementDescription::COMPLEX_PrepareJoin(const TStringList& ADatTypeList,
                                                        TStringList& ARootDatTypeList) const {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    SelectForJoin(*this, ADatTypeList, complex);
    const TQClass_MeasurementDataTypes& roots = *DataTypes();
    for (int i = 0; i < roots.Count(); ++i) {
        TQClass_MeasurementDataType& root = *roots.DataType(i);
        if (!root.ComplexDataTypeJoin()->Selected) continue;
        ARootDatTypeList.Add(root.Descriptor());
        // The structure is kept between calls, so the old columns must go before the new ones are
        // appended; otherwise a second call would double them and the numbering from 0 would no
        // longer fit.
        root.ComplexDataTypeJoin()->ComplexStructure->FieldDefs()->FreeAll();
        int counter = 0;
        JoinDataType(root, root, counter);
    }
}

// Takes apart a stored parameter name of the form marker, three-character descriptor, then ":" or
// "$" and the parameter. For "-}  ABC:PH" it looks in data type ABC for PH and gives back "ABC:"
// with the field name. On failure the result is null and AFieldName is empty.
TQClass_MeasurementDataType* TQClass_MeasurementDescription::COMPLEX_HasSndMesParam(const QString& ASndParamName,
                                                                                    QString& AFieldName) const {
    AFieldName.clear();
    static const QString Prefixes[] = {QStringLiteral("-}  "), QStringLiteral("-;  "), QStringLiteral("-:  ")};
    const QString* prefix = std::find_if(std::begin(Prefixes), std::end(Prefixes),
                                         [&](const QString& P) { return ASndParamName.startsWith(P); });
    if (prefix == std::end(Prefixes)) return nullptr;
    const QString rest = ASndParamName.mid(prefix->size());
    TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(rest.left(3));
    if (!type) return nullptr;
    auto after = [&](QChar ASeparator) {
        const int at = rest.indexOf(ASeparator);
        return at < 0 ? QString() : Trim(rest.mid(at + 1));
    };
    // Text after the first colon may be a field name or a long name, while text after the dollar
    // sign is taken as a field name only. When both are present the colon text decides.
    const QString longOrName = after(QLatin1Char(':'));
    const QString name = after(QLatin1Char('$'));
    if (longOrName.isEmpty() && name.isEmpty()) return nullptr;
    // The fields are gathered in a local collection that goes away on return, so the caller gets
    // the name and the data type and never a pointer to the found field.
    auto params = CreateRoot<TQClass_FieldDefs>();
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_UserParameters, *params);
    const TQClass_FieldDef* found = nullptr;
    if (!longOrName.isEmpty()) {
        found = params->FindFieldDef(longOrName);
        if (!found) found = params->FindFieldLongDynUnits(longOrName);
    } else {
        found = params->FindFieldDef(name);
    }
    if (!found) return nullptr;
    AFieldName = type->Descriptor() + QLatin1Char(':') + found->Field_Name();
    return type;
}

// The name is split by position: characters 0 to 2 are the descriptor, character 3 is skipped
// unread, and the rest is the field name. "ABC:PH" gives ABC and PH.
TQClass_FieldDef* TQClass_MeasurementDescription::COMPLEX_FindGraphicParam(const QString& AGraphicParam) const {
    const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(AGraphicParam.left(3));
    return type ? type->MESPARAM_DATTYPE_FindFieldDef(AGraphicParam.mid(4)) : nullptr;
}

// A name that resolves is shown as long name, three blanks and the stored name in brackets. One
// that does not is returned unchanged, so the user still sees what was stored.
QString TQClass_MeasurementDescription::COMPLEX_GetUIGraphicParamName(const QString& AGraphicParam) const {
    const TQClass_FieldDef* param = COMPLEX_FindGraphicParam(AGraphicParam);
    return param ? param->Field_Long() + QStringLiteral("   [") + AGraphicParam + QLatin1Char(']') : AGraphicParam;
}

// An empty result can mean an unknown data type, an unknown field or a property without a value.
QString TQClass_MeasurementDescription::COMPLEX_GetFieldProperty(const QString& ADataType, const QString& AFieldName,
                                                                 const QString& APropertyName) const {
    const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataType);
    const TQClass_FieldDef* param = type ? type->MESPARAM_DATTYPE_FindFieldDef(AFieldName) : nullptr;
    return param ? param->GetProperty(APropertyName) : QString();
}

// The roots add their names to the same list. DESCRIPTION_SYSTEM_Update uses it twice: on the
// source to check the names, and on this description to copy the files.
void TQClass_MeasurementDescription::CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(TStringList& AFileNames) const {
    const TQClass_MeasurementDataTypes& roots = *DataTypes();
    for (int i = 0; i < roots.Count(); ++i) roots.DataType(i)->CALCFORMULAS_COMPLEX_GetListInstall(AFileNames);
}

// Sets the remembered ruler range back to -1.0 in the description and, if one is given, in the
// data type. A null data type resets the description alone.
void TQClass_MeasurementDescription::GUI_FullTimeRulerReset(TQClass_MeasurementDataType* ADataType) {
    if (ADataType) {
        ADataType->LastUserRulerMinDate = -1.0;
        ADataType->LastUserRulerMaxDate = -1.0;
    }
    LastUserRulerMinDate = -1.0;
    LastUserRulerMaxDate = -1.0;
}

} // namespace quarvo
