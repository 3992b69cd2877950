// The parameter groups of a data type as the editors see them: names, frames and collection settings inside and
// outside a database, the parameter tree of a group and the look-ups by field name.
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_TreeNodeDatas.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_MeasurementParameterGroupsDB)

namespace {

// The class number that IsInDataBase looks for among the ancestors. The help page, the frame, the
// collection buttons and the clipboard settings of the group list all hang on that one look-up.
constexpr quint16 DatabaseClassNumber = 1066;
constexpr int GroupNodeImage = 71;
constexpr int ParameterNodeImage = 110;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// One group

QString TQClass_MeasurementParameterGroup::DisplayNameIPLocalized() const {
    // The localised text is built with an empty fallback, so an empty result means that no name
    // was found, and the default name steps in. Passing the default name as the fallback would
    // serve the set but not the case where there is no set at all.
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString name = names ? names->BuildIPString(TResourceLanguage::gstr_automatic, QString()) : QString();
    return name.isEmpty() ? DisplayNameCLDefault() : name;
}

void TQClass_MeasurementParameterGroup::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                        TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Set after the inherited call so that this value is the one that stays.
    ClipboardInfo.ClipboardInfo = TClipInsertOptions::FromUInt64(112);
}

void TQClass_MeasurementParameterGroup::TreeViewUI_CreateChildNodes() {
    // Parameters appear below a group only while a comparison is under way; otherwise the group
    // stays a leaf in this tree.
    if (!Compare_HasCompareInfo()) return;
    if (TQClass_FieldDefs* params = ParamDefs())
        for (int i = 0; i < params->Count(); ++i) TreeViewUI_AddChildClass(params->FieldDef(i));
}

// Adds one node for the group and below it one node per field that passes the filters. Fields are
// first gathered in a temporary list, then sorted, then filtered and given their descriptors. With
// prefix "X.", data type "ABC", field "PH" and lbtvo_AppendDatTypeDesc the descriptor becomes
// "X.ABC:PH"; without that option it is "X.PH".
void TQClass_MeasurementParameterGroup::BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                                       const QString& ADataTypeDesc, const QString& APrefix,
                                                       TLTO_BuildFieldListOptions ABuildFieldListOptions) const {
    using enum TLTO_BuildFieldListOption;
    if (!ATree) return;
    // May stay null, without a global description or for an unknown data type. It is needed for
    // the CAS numbers alone, so the tree is still built without it.
    const TQClass_MeasurementDataType* systemDataType =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADataTypeDesc)
                                     : nullptr;
    // The group node is added before the filters run, so a group whose fields are all filtered out
    // still shows up, without children. The const_cast is there because the node takes a non-const
    // object.
    TQClass_QuarvoTreeNode* groupNode =
        ATree->AddNameDescriptorNode(AParentNode, DisplayNameCLDefault(), Descriptor(), GroupNodeImage,
                                     const_cast<TQClass_MeasurementParameterGroup*>(this));
    auto items = CreateRoot<TQClass_TreeNodeDatas>();
    if (const TQClass_FieldDefs* params = ParamDefs())
        params->GetFieldNamesExt(*items, {}, QString(), -1, -1, ParameterNodeImage);
    // The header fields come from the system structure DATTABS rather than from the group. A
    // missing structure or field is passed over without an error.
    if (ABuildFieldListOptions.Contains(lbtvo_AddMesswerteHeader))
        if (const TQClass_TableStructure* header = GetSystemStructure(QStringLiteral("DATTABS")))
            for (const char* name : {"SMPNAME", "SMPDATE", "SMPTIME"})
                if (TQClass_FieldDef* def = header->GetFieldDefs()->FindFieldDef(QLatin1String(name)))
                    items->AddFieldItem(def->Field_Long(), def->Field_Name(), def->Field_Unit(), ParameterNodeImage, def);
    // Sorting follows the header fields, so they are ordered together with the parameters and do
    // not form a block of their own.
    items->SortUp(true);
    for (int i = 0; i < items->Count(); ++i) {
        TQClass_TreeNodeData& item = *items->Item(i);
        const TQClass_FieldDef* def = item.FieldDef();
        // The descriptor and the filters below all need the field definition, so an entry without
        // one gets no node.
        if (!def) continue;
        if (ABuildFieldListOptions.Contains(lbtvo_NumberFieldsOnly) && def->Field_Type() != QLatin1String("N")) continue;
        if (ABuildFieldListOptions.Contains(lbtvo_WithoutReadOnlyField) && def->IsReadOnly()) continue;
        QString descriptor = APrefix;
        if (ABuildFieldListOptions.Contains(lbtvo_AppendDatTypeDesc)) descriptor += ADataTypeDesc + QLatin1Char(':');
        item.SetDescriptor(descriptor + def->Field_Name());
        // Starts empty for each item, so a field without a CAS number cannot take over that of the
        // field before it.
        QString cas;
        if (ABuildFieldListOptions.Contains(lbtvo_AddCASNumber) && systemDataType)
            if (const TQClass_FieldDef* systemParam = systemDataType->MESPARAM_DATTYPE_FindFieldDef(def->Field_Name()))
                cas = systemParam->GetProperty(QStringLiteral("CAS"));
        item.SetSymbolCAS(cas);
        item.AddToTree(ATree, groupNode);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The list of groups

QString TQClass_MeasurementParameterGroups::GetUserClassName() const {
    return GetText(3050);
}

bool TQClass_MeasurementParameterGroups::IsInDataBase() const {
    return HasAsParent(DatabaseClassNumber);
}

int TQClass_MeasurementParameterGroups::GetHelpClassID(TQ_Quarvo*) const {
    return IsInDataBase() ? 8630 : 8505;
}

TQ_QuarvoClass TQClass_MeasurementParameterGroups::GetFrameClass(TQ_Quarvo*) const {
    // Outside a database the list's own class is the frame key; inside, the separate frame class
    // registered above takes its place.
    return IsInDataBase() ? TQFrame_MeasurementParameterGroupsDB::Class() : ClassType();
}

void TQClass_MeasurementParameterGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MeasurementParameterGroup::Class();
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.OrderImportant = false;
    // The database case is tested first and so wins over the SystemEdit setting. In the last
    // branch the frame buttons keep what the inherited call put there.
    if (IsInDataBase()) {
        CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
        CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(48);
    } else if (QuarvoConfig && QuarvoConfig->GetConfigSystem()->SystemEdit) {
        CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
        CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(57);
    } else {
        CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(4);
    }
}

void TQClass_MeasurementParameterGroups::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                         TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Clears the options that the inherited call has just filled in, so the order of the two lines
    // matters.
    if (IsInDataBase()) ClipboardInfo.ClipboardInfo = {};
}

bool TQClass_MeasurementParameterGroups::FRAME_CanEdit() const {
    // The cast gives null both without a parent and for a parent that is no measurement data type;
    // in either case the groups cannot be edited.
    const auto* owner = dynamic_cast<const IQuarvoMeasurementDataType*>(ParentQuarvo);
    return owner && owner->INFO_FrameCanEdit();
}

TQClass_MeasurementParameterGroup*
TQClass_MeasurementParameterGroups::GROUPS_FindGroupByFieldName(const QString& FieldName) const {
    // The first group in list order wins when several hold the field. A group without parameter
    // definitions is skipped.
    for (int g = 0; g < Count(); ++g)
        if (const TQClass_FieldDefs* params = Group(g)->ParamDefs(); params && params->FindFieldIndex(FieldName) >= 0)
            return Group(g);
    return nullptr;
}

bool TQClass_MeasurementParameterGroups::MESPARAM_WithoutValueCount(const TStringList* OptionalParameters) const {
    // One group that reports such a parameter settles the answer; an empty list gives false.
    for (int g = 0; g < Count(); ++g)
        if (const TQClass_FieldDefs* params = Group(g)->ParamDefs();
            params && params->MES_WithoutValueCount(OptionalParameters))
            return true;
    return false;
}

void TQClass_MeasurementParameterGroups::MESPARAM_DeleteParamByFieldName(const QString& AFieldName) {
    for (int g = 0; g < Count(); ++g) {
        TQClass_FieldDefs* params = Group(g)->ParamDefs();
        for (int i = 0; params && i < params->Count(); ++i)
            if (params->FieldDef(i)->Field_Name() == AFieldName) {
                params->AtFree(i);
                return;
            }
    }
}

} // namespace quarvo
