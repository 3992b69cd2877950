// The object model of TQClass_UGL_ObjectGroundDescription.h: declarations, names, images, collections, the
// configuration look-ups, description types, ground types and their property values, identifiers and loading.
// Depths, units, display texts and validity are in TQClass_UGL_Depths.cpp.
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/grounddescription/IUGLGroundDescriptionObject.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_Table.h"

#include <QBuffer>

namespace quarvo {

// The classes nest inside one another: ground types form a description, descriptions belong to
// layers and sub-layers, layers to layer data, and layer data to a borehole or one of its samples.
// The look-ups in this unit climb this chain with GetParentClass, so an object outside it finds no
// configuration.
QUARVO_CLASS_IMPL(TQClass_UGL_GroundType)
QUARVO_CLASS_IMPL(TQClass_UGL_GroundTypes)
QUARVO_CLASS_IMPL(TQClass_UGL_Description)
QUARVO_CLASS_IMPL(TQClass_UGL_SubLayer)
QUARVO_CLASS_IMPL(TQClass_UGL_SubLayers)
QUARVO_CLASS_IMPL(TQClass_UGL_Layer)
QUARVO_CLASS_IMPL(TQClass_UGL_Layers)
QUARVO_CLASS_IMPL(TQClass_UGL_LayerData)
QUARVO_CLASS_IMPL(TQClass_UGL_Sample)
QUARVO_CLASS_IMPL(TQClass_UGL_Samples)
QUARVO_CLASS_IMPL(TQClass_UGL_SampleData)
QUARVO_CLASS_IMPL(TQClass_UGL_Borehole)
QUARVO_CLASS_IMPL(TQClass_UGL_Boreholes)
QUARVO_CLASS_IMPL(TQClass_UGL_ObjectGroundDescription)

namespace {

// A list of the model: frame option 9, hint 3256, change message 296.
void ModelListOptions(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass, quint16 AMinimum = 0) {
    // These settings replace those of the inherited method, so the callers run
    // inherited::GetCollectionClassInfo first and this function afterwards.
    AOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(9);
    AOptions.CollectionClass = AItemClass;
    AOptions.HintRes = 3256;
    AOptions.MinItemCount = AMinimum;
    AOptions.PropsMsg = UGLClassChangeMsg;
}

// Gives null for a missing collection and for an item of another type. Callers such as
// MainGroundType and HasLayerData ask for index 0 without looking at the count, so an empty list
// has to end in null here too.
template <class T>
T* ItemAt(const TQ_Quarvo* ACollection, int AIndex) {
    return ACollection ? dynamic_cast<T*>(ACollection->CollectionItemClass(AIndex)) : nullptr;
}

// The ground types of a description for tree views: all of them with comparison information or interbedding,
// else the main ground type.
void AddGroundTypeNodes(TQ_Quarvo& ANode, const TQClass_UGL_Description* ADescription) {
    if (!ADescription) return;
    if (ANode.Compare_HasCompareInfo() || ADescription->IsInterbedded()) {
        if (TQClass_UGL_GroundTypes* types = ADescription->UGL_GroundTypes()) ANode.TreeViewUI_AddChildClass(types);
    } else if (TQClass_UGL_GroundType* main = ADescription->MainGroundType()) {
        ANode.TreeViewUI_AddChildClass(main);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Ground types

void TQClass_UGL_GroundType::InitProperties() {
    // In the InitProperties methods of this unit a start value is set only where InitProperty
    // returns true; otherwise the value already held is left alone. For the ground type that start
    // value is a new identifier.
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitQuarvoClass(TQClass_UGL_Properties::Class(), 2);
    if (InitProperty<TQ_PropertyString>(3)) SetUGL_GroundTypeID(NewGUIDText());
}

void TQClass_UGL_GroundType::InitRuntime() {
    inherited::InitRuntime();
    // The display text is derived from the configuration and the property values and can be
    // rebuilt at any time by CreateClassNameDescriptionRecord.
    FRuntimeClassNameDescription.clear();
}

void TQClass_UGL_GroundType::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Adds the properties that the configuration now asks for, and with false deletes none, so
    // values whose property has meanwhile left the configuration survive loading. ID 0 means that
    // no ground type has been chosen, and nothing is prepared.
    if (GroundTypeID() != 0) PrepareNeededProperties(GroundTypeID(), false);
}

QString TQClass_UGL_GroundType::GetUserClassName() const {
    // The text is rebuilt on each call, so it follows changed values at once. In the layer preview
    // the stored text is returned as it stands, which means that it must have been computed
    // beforehand.
    if (!FIsOnLayerPreview) CreateClassNameDescriptionRecord(nullptr);
    return FRuntimeClassNameDescription;
}

void TQClass_UGL_GroundType::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    inherited::ExecutePasteFromClipboard(PasteClass, InsertOption);
    // Only pasting over this object changes its own content, so the other insert options need
    // neither a new node name nor a new description.
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass)) return;
    TreeViewUI_RefreshNodeName();
    CheckCalcDescription();
}

bool TQClass_UGL_GroundType::CollectionCompareItemID(QString& ID) const {
    // Ground types are matched by their configured ID and not by their own identifier, which
    // differs between two otherwise equal descriptions.
    ID = QString::number(GroundTypeID());
    return true;
}

void TQClass_UGL_GroundType::TreeViewUI_RefreshNodeName() {
    inherited::TreeViewUI_RefreshNodeName();
    // The stored text is dropped before the parents are refreshed, since their captions contain
    // the names of the ground types.
    FRuntimeClassNameDescription.clear();
    // The sub-layer comes first because it has a layer above it as well; asking for the layer
    // first would leave the caption of the sub-layer out of date.
    if (auto* subLayer = GetParentClass<TQClass_UGL_SubLayer>())
        subLayer->TreeViewUI_RefreshNodeName();
    else if (auto* layer = GetParentClass<TQClass_UGL_Layer>())
        layer->TreeViewUI_RefreshNodeName();
}

TQClass_UGL_Conf_GroundTypes* TQClass_UGL_GroundType::UGL_Conf_GroundTypes() const {
    // The way to the standard leads over the layer data and its borehole. A ground type that has
    // not yet been put into a layer therefore gets null, and the methods built on this one find no
    // configuration.
    const auto* layerData = GetParentClass<TQClass_UGL_LayerData>();
    const TQClass_UGL_Conf_Standard* standard = layerData ? layerData->UGL_Conf_Standard() : nullptr;
    return standard ? standard->UGL_Conf_GroundTypes() : nullptr;
}

// The first entry with the ID wins. Null means that the ID is unknown in the standard of the
// borehole, for instance after the standard was changed.
TQClass_UGL_Conf_GroundType* TQClass_UGL_GroundType::FindConfGroundType(quint16 AGroundTypeID) const {
    const TQClass_UGL_Conf_GroundTypes* types = UGL_Conf_GroundTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (TQClass_UGL_Conf_GroundType* type = types->GroundType(i); type && type->GroundTypeID() == AGroundTypeID)
            return type;
    return nullptr;
}

TQClass_UGL_Conf_GroundType* TQClass_UGL_GroundType::UGL_Conf_GroundType() const {
    return FindConfGroundType(GroundTypeID());
}

// Looks up the present and the new ground type and, where lists are passed, collects the property
// IDs of both. Either type can come back null, and its list then receives nothing; callers that
// need no IDs may pass null lists.
void TQClass_UGL_GroundType::GetActAndNewConfGroundType(quint16 NewGroundTypeID,
                                                        TQClass_UGL_Conf_GroundType*& ActConfGroundType,
                                                        TQClass_UGL_Conf_GroundType*& NewConfGroundType,
                                                        TStringList* ActGUIDList, TStringList* NewGUIDList) const {
    ActConfGroundType = UGL_Conf_GroundType();
    if (ActConfGroundType && ActGUIDList && ActConfGroundType->UGL_Conf_PropertyLinks())
        ActConfGroundType->UGL_Conf_PropertyLinks()->GetPropertyIDList(*ActGUIDList);
    NewConfGroundType = FindConfGroundType(NewGroundTypeID);
    if (NewConfGroundType && NewGUIDList && NewConfGroundType->UGL_Conf_PropertyLinks())
        NewConfGroundType->UGL_Conf_PropertyLinks()->GetPropertyIDList(*NewGUIDList);
}

// Finds out which entered values a change to another ground type would lose. If the present type
// has properties 3, 5 and 8 and the new one 3 and 8, a filled property 5 is reported and an empty
// one is not. Nothing is changed here; PrepareNeededProperties does the removal.
bool TQClass_UGL_GroundType::CheckLooseProperties(quint16 NewGroundTypeID, QString& LooseNames) const {
    LooseNames.clear();
    TQClass_UGL_Conf_GroundType* actual = nullptr;
    TQClass_UGL_Conf_GroundType* next = nullptr;
    TStringList actualIDs;
    TStringList nextIDs;
    GetActAndNewConfGroundType(NewGroundTypeID, actual, next, &actualIDs, &nextIDs);
    // Without a configuration for the present type there is no list to compare, so no loss is
    // reported. An unknown new type, in contrast, has an empty list, and then each filled property
    // of the present type counts as lost.
    if (!actual) return false;
    bool result = false;
    const TQClass_UGL_Properties* values = UGL_Properties();
    for (int i = 0; i < actualIDs.Count(); ++i) {
        if (nextIDs.IndexOf(actualIDs.Strings(i)) >= 0) continue;
        const quint16 id = quint16(actualIDs.Strings(i).toUInt());
        for (int v = 0; values && v < values->Count(); ++v) {
            const TQClass_UGL_Property* value = values->Property(v);
            if (!value || value->PropertyGUID() != id || value->PropValue().isEmpty()) continue;
            // The result is set before the name is looked up, so it can be true while LooseNames
            // stays empty, when the link has no configured property.
            result = true;
            const TQClass_UGL_Conf_PropertyLink* link = actual->UGL_Conf_PropertyLinks()->FindPropertyLink(id);
            if (const TQClass_UGL_Conf_Property* property = link ? link->UGL_Conf_Property() : nullptr)
                LooseNames += property->Name() + QStringLiteral("\r\n");
            // One filled value is enough for an ID; leaving the loop here keeps a name from being
            // listed twice.
            break;
        }
    }
    return result;
}

// Brings the property list in line with the given ground type. With values 3 and 5, links 3 and 8
// and deletion on, 5 is removed, 8 is added empty and 3 keeps its value. The ID of the ground type
// itself is not set here.
void TQClass_UGL_GroundType::PrepareNeededProperties(quint16 NewGroundTypeID, bool DeleteNotNeededProperties) {
    TQClass_UGL_Properties* values = UGL_Properties();
    if (!values) return;
    const TQClass_UGL_Conf_GroundType* configured = FindConfGroundType(NewGroundTypeID);
    const TQClass_UGL_Conf_PropertyLinks* links = configured ? configured->UGL_Conf_PropertyLinks() : nullptr;
    if (DeleteNotNeededProperties)
        for (int i = values->Count() - 1; i >= 0; --i) {
            const TQClass_UGL_Property* value = values->Property(i);
            if (value && (!links || !links->FindPropertyLink(value->PropertyGUID()))) values->FreeCollectionItem(
                values->At(i));
        }
    for (int i = 0; links && i < links->Count(); ++i) {
        const TQClass_UGL_Conf_PropertyLink* link = links->PropertyLink(i);
        if (!link) continue;
        // Existing properties are searched first, so running this again adds no duplicates. This
        // lets AfterInitProperties call it each time.
        bool present = false;
        for (int v = 0; v < values->Count() && !present; ++v)
            present = values->Property(v) && values->Property(v)->PropertyGUID() == link->PropertyID();
        if (!present) values->AddClassToCollection<TQClass_UGL_Property>()->SetPropertyGUID(link->PropertyID());
    }
}

// With AClear the identifiers are emptied, otherwise new ones are drawn; the same flag is passed
// on to the property values. The other BuildGUIDS methods of the model follow the same rule.
void TQClass_UGL_GroundType::BuildGUIDS(bool AClear) {
    SetUGL_GroundTypeID(AClear ? QString() : NewGUIDText());
    if (TQClass_UGL_Properties* values = UGL_Properties()) values->BuildGUIDS(AClear);
}

void TQClass_UGL_GroundTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_GroundType::Class());
}

QString TQClass_UGL_GroundTypes::GetUserClassName() const {
    return GetText(3950);
}

void TQClass_UGL_GroundTypes::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // The check method is not const, while this override has to be, so the cast is needed to call
    // it.
    const_cast<TQClass_UGL_GroundTypes*>(this)->CheckCollectionClipboardInfo(
        ClipboardClass, TQClass_UGL_GroundType::Class(), GetText(3949), UGLClassChangeMsg, ClipboardInfo);
}

void TQClass_UGL_GroundTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The minimum of two agrees with CheckGroundTypeCount, which keeps at least two ground types
    // in an interbedded description.
    ModelListOptions(CollectionOptions, TQClass_UGL_GroundType::Class(), 2);
    // The first ground type is the main one, so a different order is a different description even
    // if the same types are present.
    CollectionOptions.OrderImportant = true;
}

TQClass_UGL_GroundType* TQClass_UGL_GroundTypes::GroundType(int AIndex) const {
    return ItemAt<TQClass_UGL_GroundType>(this, AIndex);
}

QString TQClass_UGL_GroundTypes::GetClassNameDescriptions() const {
    QStringList names;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_UGL_GroundType* type = GroundType(i)) names << type->GetUserClassName();
    // Two types named Sand and Clay read "Sand / Clay"; a single type appears without a separator.
    return names.join(QStringLiteral(" / "));
}

void TQClass_UGL_GroundTypes::BuildGUIDS(bool AClear) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_GroundType* type = GroundType(i)) type->BuildGUIDS(AClear);
}

// ---------------------------------------------------------------------------------------------------------------
// Descriptions

void TQClass_UGL_Description::InitProperties() {
    inherited::InitProperties();
    // A new description starts as not interbedded, which lets CheckGroundTypeCount give it a
    // single ground type.
    if (InitProperty<TQ_PropertyString>(1)) SetInterbeddedCode(QStringLiteral("no"));
    InitQuarvoClass(TQClass_UGL_GroundTypes::Class(), 2);
}

void TQClass_UGL_Description::InitRuntime() {
    inherited::InitRuntime();
    // The results of a layer query are kept for the run time only and start empty, so a
    // classification has to be run again after loading.
    QLQ_ID.clear();
    QLQ_NAME.clear();
    QLQ_RESULT.clear();
}

// Keeps the number of ground types in step with the interbedding code: at least two with
// interbedding, exactly one without. It has to run after loading and after a change of the code,
// since MainGroundType and the tree views rely on it.
void TQClass_UGL_Description::CheckGroundTypeCount() {
    TQClass_UGL_GroundTypes* types = UGL_GroundTypes();
    // During a comparison the list is left as it is; adding or removing types would change the
    // very differences being shown.
    if (!types || Compare_HasCompareInfo()) return;
    if (IsInterbedded()) {
        while (types->Count() < 2) types->AddClassToCollection<TQClass_UGL_GroundType>();
    } else if (types->Count() == 0) {
        types->AddClassToCollection<TQClass_UGL_GroundType>();
    } else {
        while (types->Count() > 1) types->FreeCollectionItem(types->At(types->Count() - 1));
    }
}

// Null when the description has no list or the list is empty, which can be the case before
// CheckGroundTypeCount has run.
TQClass_UGL_GroundType* TQClass_UGL_Description::MainGroundType() const {
    return UGL_GroundTypes() ? UGL_GroundTypes()->GroundType(0) : nullptr;
}

QString TQClass_UGL_Description::InterbeddedDictionaryName() const {
    const auto* layerData = GetParentClass<TQClass_UGL_LayerData>();
    return layerData ? layerData->InterbeddedDictionaryName() : QString();
}

bool TQClass_UGL_Description::HasValidInterbeddedCode() const {
    // An empty code is invalid, unlike the code "no" that a new description receives. Without a
    // dictionary registration any other code passes, because there is nothing to check it against.
    if (InterbeddedCode().isEmpty()) return false;
    if (!QuarvoDictionaryRegistration) return true;
    QString message;
    return QuarvoDictionaryRegistration->ValidateMultiCode(InterbeddedCode(), InterbeddedDictionaryName(), message);
}

// ---------------------------------------------------------------------------------------------------------------
// Sub-layers and layers

void TQClass_UGL_SubLayer::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyReal>(1);
    // The flags record whether a depth was entered at all, so that an undefined depth is not
    // mistaken for 0. Top and bottom start undefined, and AtDefined further down starts as true.
    if (InitProperty<TQ_PropertyByte>(2)) SetTopDefined(false);
    InitProperty<TQ_PropertyReal>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetBottomDefined(false);
    InitQuarvoClass(TQClass_UGL_Description::Class(), 5);
    InitProperty<TQ_PropertyString>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPlotToGraphic(false);
    if (InitProperty<TQ_PropertyByte>(8)) SetTransparentGraphic(false);
    InitProperty<TQ_PropertyByte>(9);
    if (InitProperty<TQ_PropertyByte>(10)) SetAtDefined(true);
    // The identifier is drawn when the property is first set up; BuildGUIDS replaces it later, for
    // example for copied data.
    if (InitProperty<TQ_PropertyString>(11)) SetUGL_SubLayerGUID(NewGUIDText());
    InitProperty<TQ_PropertyString>(12);
}

void TQClass_UGL_SubLayer::InitRuntime() {
    inherited::InitRuntime();
    MustCalcDescription = false;
}

void TQClass_UGL_SubLayer::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Loaded data can hold any number of ground types, so the count is put right before other code
    // asks for the main type.
    if (TQClass_UGL_Description* description = UGL_Description()) description->CheckGroundTypeCount();
}

QString TQClass_UGL_SubLayer::GetUserClassName() const {
    // The depth comes first and is followed by the interbedding code and the ground type names.
    // Outside layer data only the depth remains.
    QString name = DepthText();
    if (const auto* layerData = GetParentClass<TQClass_UGL_LayerData>())
        name += QLatin1Char(' ') + layerData->LayerUserClassName(UGL_Description());
    return name;
}

bool TQClass_UGL_SubLayer::CollectionCompareItemID(QString& ID) const {
    // Sub-layers are matched by depth: by the upper one when a single depth is given, otherwise by
    // the lower one. A sub-layer given at 2.5 gets the ID 2.5, and moving it makes it count as
    // another item.
    ID = FloatToStrPoint(AtDefined() ? Top() : Bottom());
    return true;
}

void TQClass_UGL_SubLayer::TreeViewUI_CreateChildNodes() {
    AddGroundTypeNodes(*this, UGL_Description());
}

TQClass_UGL_Layer* TQClass_UGL_SubLayer::ParentLayer() const {
    return GetParentClass<TQClass_UGL_Layer>();
}

TQClass_UGL_Borehole* TQClass_UGL_SubLayer::ParentBorehole() const {
    return GetParentClass<TQClass_UGL_Borehole>();
}

void TQClass_UGL_SubLayer::BuildGUIDS(bool AClear) {
    SetUGL_SubLayerGUID(AClear ? QString() : NewGUIDText());
    // The ground types hang below the description, so they have to be renewed from here; the
    // description has no such call of its own in this chain.
    if (UGL_Description() && UGL_Description()->UGL_GroundTypes()) UGL_Description()->UGL_GroundTypes()->BuildGUIDS(AClear);
}

void TQClass_UGL_SubLayers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_SubLayer::Class());
}

QString TQClass_UGL_SubLayers::GetUserClassName() const {
    return GetText(3958);
}

void TQClass_UGL_SubLayers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ModelListOptions(CollectionOptions, TQClass_UGL_SubLayer::Class());
}

TQClass_UGL_SubLayer* TQClass_UGL_SubLayers::SubLayer(int AIndex) const {
    return ItemAt<TQClass_UGL_SubLayer>(this, AIndex);
}

void TQClass_UGL_Layer::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyReal>(1);
    InitQuarvoClass(TQClass_UGL_Description::Class(), 2);
    InitQuarvoClass(TQClass_UGL_SubLayers::Class(), 3);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyByte>(5);
    InitProperty<TQ_PropertyString>(6);
    InitProperty<TQ_PropertyString>(7);
    if (InitProperty<TQ_PropertyString>(8)) SetUGL_LayerGUID(NewGUIDText());
    InitProperty<TQ_PropertyString>(9);
}

void TQClass_UGL_Layer::InitRuntime() {
    inherited::InitRuntime();
    // Fresh run-time state: no description waits to be calculated, and the layer does not count as
    // an empty sample layer until other code says so.
    MustCalcDescription = false;
    RuntimeEmptySampleLayer = false;
    LastFoundedGrammatik = 0;
}

void TQClass_UGL_Layer::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_UGL_Description* description = UGL_Description()) description->CheckGroundTypeCount();
    // Layers of a sample carry no sub-layers. Dropping them here enforces the rule for loaded data
    // too, and the tree view and SearchAndReplace rely on it.
    if (IsSampleLayer() && UGL_SubLayers()) UGL_SubLayers()->FreeAll();
}

QString TQClass_UGL_Layer::GetUserClassName() const {
    QString name = GetText(1150) + QLatin1Char(' ') + BottomDisplayText();
    if (const TQClass_UGL_LayerData* layerData = ParentLayerData())
        name += QLatin1Char(' ') + layerData->LayerUserClassName(UGL_Description());
    return name;
}

int TQClass_UGL_Layer::GetImageIndex() const {
    return IsSampleLayer() ? 210 : 43;
}

// Takes over the content of the pasted object. With other insert options, or without an object,
// nothing happens, and the inherited method is not called.
void TQClass_UGL_Layer::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    if (!PasteClass || InsertOption != int(TClipInsertOption::tclpo_PasteClass)) return;
    AssignClass(PasteClass);
    // The assignment may have brought sub-layers from a borehole layer, so for a sample layer they
    // have to be removed again afterwards.
    if (IsSampleLayer() && UGL_SubLayers()) UGL_SubLayers()->FreeAll();
}

bool TQClass_UGL_Layer::CollectionCompareItemID(QString& ID) const {
    // Layers are matched by their lower depth. A layer whose depth was changed therefore appears
    // in a comparison as one removed and one added.
    ID = FloatToStrPoint(Bottom());
    return true;
}

// Gives a layer that the user adds to a sample its start values; layers of the borehole itself are
// left as the inherited method made them.
void TQClass_UGL_Layer::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    TQClass_UGL_Sample* sample = ParentSample();
    if (!sample) return;
    const TQClass_UGL_LayerData* layerData = ParentLayerData();
    // Only the first layer of a sample takes over data: it starts as a copy of the last layer of
    // the sample before it. The first sample has no predecessor, and its layer stays empty.
    if (layerData && layerData->Layer(0) == this && sample->ParentQuarvo) {
        const int index = sample->ParentQuarvo->IndexOf(sample);
        const auto* previous = index > 0 ? dynamic_cast<const TQClass_UGL_Sample*>(sample->ParentQuarvo->At(index - 1))
                                         : nullptr;
        const TQClass_UGL_LayerData* previousData = previous ? previous->LayerData() : nullptr;
        if (previousData && previousData->LayerCount() > 0)
            AssignClass(previousData->Layer(previousData->LayerCount() - 1));
    }
    // Depths inside a sample count from its top, so a sample from 3.0 to 3.5 gets a layer with
    // bottom 0.5. This has to come last, because the copy above also brings the depth of the other
    // layer.
    SetBottom(sample->SampleBottom - sample->SampleTop);
}

void TQClass_UGL_Layer::TreeViewUI_CreateChildNodes() {
    AddGroundTypeNodes(*this, UGL_Description());
    // Sample layers have no sub-layers, so the node for them is left out.
    if (!IsSampleLayer() && UGL_SubLayers()) TreeViewUI_AddChildClass(UGL_SubLayers());
}

TQClass_UGL_LayerData* TQClass_UGL_Layer::ParentLayerData() const {
    return GetParentClass<TQClass_UGL_LayerData>();
}

TQClass_UGL_Borehole* TQClass_UGL_Layer::ParentBorehole() const {
    return GetParentClass<TQClass_UGL_Borehole>();
}

TQClass_UGL_Sample* TQClass_UGL_Layer::ParentSample() const {
    return GetParentClass<TQClass_UGL_Sample>();
}

// The neighbours are found by position in the collection and not by depth. The first layer, and a
// layer that is not in a layer collection, has no predecessor; index 0 and index -1 both give
// null.
TQClass_UGL_Layer* TQClass_UGL_Layer::GetPreviousLayer() const {
    const auto* layers = dynamic_cast<const TQClass_UGL_Layers*>(ParentQuarvo);
    const int index = layers ? layers->IndexOf(this) : -1;
    return index > 0 ? layers->Layer(index - 1) : nullptr;
}

TQClass_UGL_Layer* TQClass_UGL_Layer::GetNextLayer() const {
    const auto* layers = dynamic_cast<const TQClass_UGL_Layers*>(ParentQuarvo);
    const int index = layers ? layers->IndexOf(this) : -1;
    // The test for a negative index is needed because -1 + 1 gives 0, and a layer outside the
    // collection would otherwise be handed the first layer as its neighbour.
    return index >= 0 && index + 1 < layers->Count() ? layers->Layer(index + 1) : nullptr;
}

// The dictionary is offered only if the configuration database switches unit symbols on and the
// dictionary is already loaded; it is not loaded from here. Callers have to expect null in normal
// operation.
TQClass_Dictionary* TQClass_UGL_Layer::GetUnitSymbolDictionary() const {
    const TQClass_QuarvoConfigDatabase* settings = QuarvoConfig ? QuarvoConfig->GetConfigDatabase() : nullptr;
    if (!settings || !settings->GroundDescriptionUnitSymbol) return nullptr;
    const TQClass_UGL_LayerData* layerData = ParentLayerData();
    return layerData ? FindLoadedDictionary(layerData->UnitSymbolDictionaryName()) : nullptr;
}

// Renews the identifiers from the layer downwards: the layer, the ground types of its description,
// then its sub-layers with theirs. Run on copied data, this keeps the copy from sharing
// identifiers with its source.
void TQClass_UGL_Layer::BuildGUIDS(bool AClear) {
    SetUGL_LayerGUID(AClear ? QString() : NewGUIDText());
    if (UGL_Description() && UGL_Description()->UGL_GroundTypes()) UGL_Description()->UGL_GroundTypes()->BuildGUIDS(AClear);
    const TQClass_UGL_SubLayers* subLayers = UGL_SubLayers();
    for (int i = 0; subLayers && i < subLayers->Count(); ++i)
        if (TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i)) subLayer->BuildGUIDS(AClear);
}

void TQClass_UGL_Layers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Layer::Class());
}

QString TQClass_UGL_Layers::GetUserClassName() const {
    return GetText(3947);
}

void TQClass_UGL_Layers::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // The item name is set after the inherited call, which would otherwise replace it.
    ClipboardInfo.ItemClassName = GetText(2952);
}

void TQClass_UGL_Layers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ModelListOptions(CollectionOptions, TQClass_UGL_Layer::Class());
}

TQClass_UGL_Layer* TQClass_UGL_Layers::Layer(int AIndex) const {
    return ItemAt<TQClass_UGL_Layer>(this, AIndex);
}

void TQClass_UGL_LayerData::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_UGL_Layers::Class(), 1, 1);
}

QString TQClass_UGL_LayerData::GetUserClassName() const {
    // Only the direct parent is asked. Layer data that belongs to a sample shows the caption of
    // that sample, and the layer data of a borehole shows the general text.
    if (const auto* sample = dynamic_cast<const TQClass_UGL_Sample*>(ParentQuarvo)) return sample->GetUserClassName();
    return GetText(3957);
}

int TQClass_UGL_LayerData::LayerCount() const {
    // Missing layers count as 0, so loops over LayerCount need no null test of their own. The
    // items themselves can still be null and are tested by the callers.
    return UGL_Layers() ? UGL_Layers()->Count() : 0;
}

TQClass_UGL_Layer* TQClass_UGL_LayerData::Layer(int AIndex) const {
    return UGL_Layers() ? UGL_Layers()->Layer(AIndex) : nullptr;
}

TQClass_UGL_Conf_Standard* TQClass_UGL_LayerData::UGL_Conf_Standard() const {
    // Sample layers lie under the borehole as well, so they share its standard and its
    // dictionaries.
    const auto* borehole = GetParentClass<TQClass_UGL_Borehole>();
    return borehole ? borehole->UGL_Config_Standard() : nullptr;
}

QString TQClass_UGL_LayerData::InterbeddedDictionaryName() const {
    const TQClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    return standard ? standard->InterbeddedDictionary() : QString();
}

QString TQClass_UGL_LayerData::UnitSymbolDictionaryName() const {
    const TQClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    return standard ? standard->UnitSymbolDictionary() : QString();
}

// Puts the interbedding text, if there is any, before the names of the ground types. Layers and
// sub-layers use this one method, so their captions are built alike.
QString TQClass_UGL_LayerData::LayerUserClassName(const TQClass_UGL_Description* ADescription) const {
    if (!ADescription) return QString();
    QString name;
    if (ADescription->IsInterbedded()) {
        QString plain = ADescription->InterbeddedCode();
        // Without a dictionary registration the untranslated code is shown, so the interbedding
        // stays visible in the caption.
        if (QuarvoDictionaryRegistration)
            plain = QuarvoDictionaryRegistration->TRANSLATE_Content(plain, InterbeddedDictionaryName(), 0, 2, 2048);
        name = plain + QLatin1Char(' ');
    }
    if (const TQClass_UGL_GroundTypes* types = ADescription->UGL_GroundTypes()) name += types->GetClassNameDescriptions();
    return name;
}

// ---------------------------------------------------------------------------------------------------------------
// Samples

void TQClass_UGL_Sample::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_UGL_LayerData::Class(), 2);
}

void TQClass_UGL_Sample::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // The information is reset to its default values and the inherited method is not called, so
    // nothing from an earlier query is left in the structure.
    ClipboardInfo = TTG_ClipboardInfo{};
}

QVariant TQClass_UGL_Sample::GetSortValue() const {
    // Samples are ordered by their upper depth. AfterUserAddCollectionItem of the layer depends on
    // the order in the collection when it takes the previous sample as its model.
    return SampleTop;
}

void TQClass_UGL_Sample::TreeViewUI_CreateChildNodes() {
    // The layers are attached directly to the sample, which leaves the layer data out as a level
    // of its own in the tree.
    if (LayerData() && LayerData()->UGL_Layers()) TreeViewUI_AddChildClass(LayerData()->UGL_Layers());
}

TQClass_UGL_Borehole* TQClass_UGL_Sample::ParentBorehole() const {
    return GetParentClass<TQClass_UGL_Borehole>();
}

void TQClass_UGL_Samples::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Sample::Class());
}

QString TQClass_UGL_Samples::GetUserClassName() const {
    return GetText(1069);
}

void TQClass_UGL_Samples::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo{};
}

void TQClass_UGL_Samples::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ModelListOptions(CollectionOptions, TQClass_UGL_Sample::Class());
}

TQClass_UGL_Sample* TQClass_UGL_Samples::Sample(int AIndex) const {
    return ItemAt<TQClass_UGL_Sample>(this, AIndex);
}

// Renews the layers inside the samples. The samples themselves receive no new identifier here.
void TQClass_UGL_Samples::BuildGUIDS(bool AClear) {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_UGL_Sample* sample = Sample(i);
        const TQClass_UGL_LayerData* layerData = sample ? sample->LayerData() : nullptr;
        for (int l = 0; layerData && l < layerData->LayerCount(); ++l)
            if (TQClass_UGL_Layer* layer = layerData->Layer(l)) layer->BuildGUIDS(AClear);
    }
}

void TQClass_UGL_SampleData::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_UGL_Samples::Class(), 1, 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Boreholes

void TQClass_UGL_Borehole::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitQuarvoClass(TQClass_UGL_LayerData::Class(), 2, 1);
    InitQuarvoClass(TQClass_UGL_SampleData::Class(), 3, 2);
    InitProperty<TQ_PropertyString>(4);
}

void TQClass_UGL_Borehole::InitRuntime() {
    inherited::InitRuntime();
    // The borehole starts with the unit system that is set globally at this moment and keeps its
    // own copy; later changes come in through BaseEdit_SetUnitSystem.
    FCurrentUnitSystem = CurrentUnitSystem;
    FDepthsUnitSystem.clear();
}

// Gives a borehole without a standard the first one of its configuration. A standard already set
// is never replaced.
void TQClass_UGL_Borehole::AfterInitProperties() {
    inherited::AfterInitProperties();
    const TQClass_UGL_Conf* conf = UGL_Config();
    if (!conf || StandardID() != 0 || conf->StandardCount() == 0) return;
    // Where the configuration has description types and one is chosen, the standard follows from
    // that type. Setting an ID as well would store the same information twice.
    if (conf->HasDescriptionTypes() && !DescriptionTypeMacro().isEmpty()) return;
    if (const TQClass_UGL_Conf_Standard* first = conf->Standard(0)) SetStandardID(first->StandardID());
}

QString TQClass_UGL_Borehole::GetUserClassName() const {
    // The same test as in UGL_Config_Standard decides between standard and description type, so
    // caption and configuration speak of the same thing. If neither can be found, a general text
    // is shown.
    if (StandardID() != 0 && DescriptionTypeMacro().isEmpty()) {
        const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
        return standard ? standard->Name() : GetText(1132);
    }
    const TQClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType();
    return type ? type->DescriptionTypeFullName() : GetText(1132);
}

void TQClass_UGL_Borehole::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo{};
}

bool TQClass_UGL_Borehole::CollectionCompareItemID(QString& ID) const {
    // Boreholes are matched by their description type, so two of them belong together even if they
    // stand at different positions.
    ID = DescriptionTypeMacro();
    return true;
}

void TQClass_UGL_Borehole::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    const TQClass_UGL_Conf* conf = UGL_Config();
    if (const auto* boreholes = dynamic_cast<const TQClass_UGL_Boreholes*>(ParentQuarvo);
        boreholes && conf && conf->HasDescriptionTypes())
        SetDescriptionTypeMacro(boreholes->GetFirstAvailableDescriptionType(UGL_Config_Descriptor()));
    UGL_PrepareSamples();
}

// Completes what BeforeUserDuplicateCollectionItem prepared: the chosen description type was
// stored on the source and is now given to the copy. The type has to be set first, because the
// descriptions generated at the end depend on it.
void TQClass_UGL_Borehole::AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) {
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    if (const auto* source = dynamic_cast<const TQClass_UGL_Borehole*>(ASourceClass))
        SetDescriptionTypeMacro(source->FDuplicateDescriptionType);
    // The copy came with the identifiers of the source, so its layers get new ones.
    BuildGUIDS(false);
    GenerateDescriptionComplete(false);
}

void TQClass_UGL_Borehole::TreeViewUI_CreateChildNodes() {
    if (LayerData()) TreeViewUI_AddChildClass(LayerData());
    if (TQClass_UGL_Samples* samples = Samples()) TreeViewUI_AddChildClass(samples);
}

TQClass_UGL_Samples* TQClass_UGL_Borehole::Samples() const {
    return SampleData() ? SampleData()->UGL_Samples() : nullptr;
}

// A descriptor set for sample descriptions takes precedence over that of the table. Without one
// the borehole has to belong to a table, otherwise the result is empty and no configuration is
// found.
QString TQClass_UGL_Borehole::UGL_Config_Descriptor() const {
    if (!FSampleGD_Config_Descriptor.isEmpty()) return FSampleGD_Config_Descriptor;
    const auto* table = GetParentClass<TQClass_Table>();
    return table ? table->TableDescriptor() : QString();
}

TQClass_UGL_Conf* TQClass_UGL_Borehole::UGL_Config() const {
    const QString descriptor = UGL_Config_Descriptor();
    // The configuration is looked up on each call and not stored, so a reloaded configuration
    // takes effect at once. The list belongs to QuarvoUGLConfigs, and callers must not free the
    // result.
    return QuarvoUGLConfigs && !descriptor.isEmpty() ? QuarvoUGLConfigs->FindUGL(descriptor) : nullptr;
}

TQClass_UGL_Conf_DescriptionType* TQClass_UGL_Borehole::UGL_Config_DescriptionType() const {
    const TQClass_UGL_Conf* conf = UGL_Config();
    return conf ? conf->FindDescriptionType(DescriptionTypeMacro()) : nullptr;
}

// There are two ways to the standard: the stored ID counts as long as no description type is
// chosen, otherwise the standard is the parent of the chosen type. A chosen type thus overrides a
// stored ID that differs from it.
TQClass_UGL_Conf_Standard* TQClass_UGL_Borehole::UGL_Config_Standard() const {
    const TQClass_UGL_Conf* conf = UGL_Config();
    if (!conf) return nullptr;
    if (StandardID() != 0 && DescriptionTypeMacro().isEmpty()) {
        for (int i = 0; i < conf->StandardCount(); ++i)
            if (TQClass_UGL_Conf_Standard* standard = conf->Standard(i);
                standard && standard->StandardID() == StandardID())
                return standard;
        // An ID that the configuration does not know ends here with null and does not fall back to
        // a description type. ClassIsValid and InvalidConfigFile turn this null into their report.
        return nullptr;
    }
    const TQClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType();
    return type ? type->GetParentClass<TQClass_UGL_Conf_Standard>() : nullptr;
}

// Gives the standard actually in force, while StandardID is the stored value. With a description
// type chosen, StandardID can be 0 and this method still returns 12. A result of 0 means that no
// standard was found.
int TQClass_UGL_Borehole::UGL_StandardID() const {
    const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    return standard ? standard->StandardID() : 0;
}

IUGLGroundDescriptionObject* TQClass_UGL_Borehole::GroundDescriptionObject() const {
    // The pointer is preset to null, so it stays null if no parent offers the interface; the
    // return value of the search need not be looked at.
    IUGLGroundDescriptionObject* object = nullptr;
    ParentSupports(object);
    return object;
}

bool TQClass_UGL_Borehole::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (UGL_Config_Standard()) return true;
    ValidInfo.ErrorMessage = GetText(5863);
    return false;
}

void TQClass_UGL_Borehole::RemoveExistingDescriptionTypesFromList(TStringList& AList) {
    if (const auto* boreholes = dynamic_cast<const TQClass_UGL_Boreholes*>(ParentQuarvo))
        boreholes->RemoveExistingDescriptionTypesFromList(AList, this);
}

// The ground types refer to IDs of the old standard and would mean nothing or something else under
// a new one. The layers are therefore freed for good, while the samples with their depths stay.
void TQClass_UGL_Borehole::ClearAllDescriptionsAfterStandardChange() {
    if (LayerData() && LayerData()->UGL_Layers()) LayerData()->UGL_Layers()->FreeAll();
    const TQClass_UGL_Samples* samples = Samples();
    for (int i = 0; samples && i < samples->Count(); ++i)
        if (const TQClass_UGL_Sample* sample = samples->Sample(i); sample && sample->LayerData() &&
                                                                   sample->LayerData()->UGL_Layers())
            sample->LayerData()->UGL_Layers()->FreeAll();
}

bool TQClass_UGL_Borehole::HasLayersOrSamples() const {
    const TQClass_UGL_Samples* samples = Samples();
    return (LayerData() && LayerData()->LayerCount() > 0) || (samples && samples->Count() > 0);
}

// Replaces the search text in the descriptions or in the ground units, depending on the field
// name, and returns the number of texts changed. Other field names give 0. Ground units are
// changed only in the main layers of the borehole, descriptions also in sub-layers and samples.
int TQClass_UGL_Borehole::SearchAndReplace(const QString& FieldName, const QString& SearchFor,
                                          const QString& ReplaceWith) {
    const bool description = SameText(FieldName, QStringLiteral("GEOLDESC"));
    const bool groundUnit = SameText(FieldName, QStringLiteral("GROUNDUNIT"));
    // The empty search text has to be refused: it is found at position 0 of any text, and the
    // replacement would be put in front of each one.
    if ((!description && !groundUnit) || SearchFor.isEmpty()) return 0;
    int count = 0;
    auto replaceFirst = [&](const QString& AText, auto ASetter) {
        // The search is case-sensitive and only the first occurrence in a text is replaced.
        // Searching for Sand in "Sand, Sand" changes the first word and counts 1. An empty
        // replacement deletes the found text.
        const int at = AText.indexOf(SearchFor, 0, Qt::CaseSensitive);
        if (at < 0) return;
        ++count;
        // The change is made on a copy and stored through the setter, so the property sees it as a
        // normal assignment.
        QString changed = AText;
        changed.replace(at, SearchFor.size(), ReplaceWith);
        ASetter(changed);
    };
    const TQClass_UGL_LayerData* layerData = LayerData();
    for (int i = 0; layerData && i < layerData->LayerCount(); ++i) {
        TQClass_UGL_Layer* layer = layerData->Layer(i);
        if (!layer) continue;
        if (description) {
            replaceFirst(layer->Description(), [layer](const QString& T) { layer->SetDescription(T); });
            const TQClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
            for (int s = 0; subLayers && s < subLayers->Count(); ++s)
                if (TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(s))
                    replaceFirst(subLayer->Description(), [subLayer](const QString& T) { subLayer->SetDescription(T); });
        } else {
            replaceFirst(layer->GroundUnit(), [layer](const QString& T) { layer->SetGroundUnit(T); });
        }
    }
    const TQClass_UGL_Samples* samples = Samples();
    // The flag in the loop condition leaves the samples out altogether for ground units.
    // Sub-layers are not visited because sample layers have none.
    for (int i = 0; description && samples && i < samples->Count(); ++i) {
        const TQClass_UGL_Sample* sample = samples->Sample(i);
        const TQClass_UGL_LayerData* sampleLayers = sample ? sample->LayerData() : nullptr;
        for (int l = 0; sampleLayers && l < sampleLayers->LayerCount(); ++l)
            if (TQClass_UGL_Layer* layer = sampleLayers->Layer(l))
                replaceFirst(layer->Description(), [layer](const QString& T) { layer->SetDescription(T); });
    }
    return count;
}

// Covers the layers of the borehole itself; the layers of the samples are renewed by the borehole
// collection, which calls TQClass_UGL_Samples separately.
void TQClass_UGL_Borehole::BuildGUIDS(bool AClear) {
    const TQClass_UGL_LayerData* layerData = LayerData();
    for (int i = 0; layerData && i < layerData->LayerCount(); ++i)
        if (TQClass_UGL_Layer* layer = layerData->Layer(i)) layer->BuildGUIDS(AClear);
}

void TQClass_UGL_Boreholes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Borehole::Class());
}

QString TQClass_UGL_Boreholes::GetUserClassName() const {
    return GetText(5633);
}

void TQClass_UGL_Boreholes::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    ClipboardInfo.ClipboardInfo = TClipInsertOptions::FromUInt64(16);
}

void TQClass_UGL_Boreholes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(13);
    CollectionOptions.CollectionClass = TQClass_UGL_Borehole::Class();
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.PropsMsg = UGLClassChangeMsg;
    // The configuration is found through the table and not through a borehole, since the
    // collection can still be empty at this point.
    const auto* table = GetParentClass<TQClass_Table>();
    const TQClass_UGL_Conf* conf =
        table && QuarvoUGLConfigs ? QuarvoUGLConfigs->FindUGL(table->TableDescriptor()) : nullptr;
    const int types = conf ? conf->CountDescriptionTypes() : 0;
    // The limit allows one borehole per description type: three configured types allow three
    // boreholes. Without a configuration or without types a single one is allowed.
    CollectionOptions.MaxItemCount = quint16(types > 0 ? types : 1);
}

// Asks for the description type of the copy before a borehole is duplicated. False stops the
// duplication: when no dialog is installed, when the standard is unknown or when the user cancels.
bool TQClass_UGL_Boreholes::BeforeUserDuplicateCollectionItem(TQ_Quarvo* AItem) {
    const TUIOnDuplicateUGL_Borhole& dialog = QuarvoUIBridge().UIOnDuplicateUGL_Borhole;
    auto* item = dynamic_cast<TQClass_UGL_Borehole*>(AItem);
    if (!dialog || !item) return false;
    const TQClass_UGL_Conf_Standard* standard = item->UGL_Config_Standard();
    if (!standard) return false;
    TStringList possible;
    const TQClass_UGL_Conf_DescriptionTypes* types = standard->UGL_Conf_DescriptionTypes();
    for (int i = 0; types && i < types->Count(); ++i) {
        const TQClass_UGL_Conf_DescriptionType* type = types->DescriptionType(i);
        // Types that a borehole of this collection already uses are not offered, and only those of
        // the item's own standard are considered.
        if (!type || FindByDescriptionTypeMacro(type->DescriptionTypeDataSourceMacro())) continue;
        possible.Add(type->DescriptionTypeFullName() + QStringLiteral(" [") + type->DescriptionTypeDataSourceMacro() +
                     QLatin1Char(']'));
    }
    QString macro;
    if (!dialog(item->GetUserClassName(), possible, macro)) return false;
    // The choice is kept on the source because the copy does not exist yet;
    // AfterUserDuplicateCollectionItem reads it from there.
    item->SetDuplicateDescriptionType(macro);
    return true;
}

TQClass_UGL_Borehole* TQClass_UGL_Boreholes::Borehole(int AIndex) const {
    return ItemAt<TQClass_UGL_Borehole>(this, AIndex);
}

// A single borehole without a recognisable standard is enough for true. An empty collection counts
// as valid.
bool TQClass_UGL_Boreholes::InvalidConfigFile() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_UGL_Borehole* borehole = Borehole(i); borehole && !borehole->UGL_Config_Standard())
            return true;
    return false;
}

bool TQClass_UGL_Boreholes::HasLayerData() const {
    // Only the first borehole is asked. Layers in a later one do not make the result true.
    const TQClass_UGL_Borehole* first = Borehole(0);
    return first && first->LayerData() && first->LayerData()->LayerCount() > 0;
}

// Entries have the form "Name [Descriptor:Macro]" and are added to what the list already holds.
// Boreholes without a description type are passed over, so the list can be shorter than the
// collection.
void TQClass_UGL_Boreholes::GetDescriptionTypesAsList(const QString& Descriptor, TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_UGL_Borehole* borehole = Borehole(i))
            if (const TQClass_UGL_Conf_DescriptionType* type = borehole->UGL_Config_DescriptionType())
                AList.Add(type->DescriptionTypeFullName() + QStringLiteral(" [") + Descriptor + QLatin1Char(':') +
                          type->DescriptionTypeDataSourceMacro() + QLatin1Char(']'));
}

// Goes through the boreholes in the same way, but each entry starts with 98 and a tab, followed by
// AMesKennung and the name, and the macro stands behind the fixed text ->SMPREP: in the brackets.
void TQClass_UGL_Boreholes::GetDescriptionTypesAsListSamples(TStringList& AList, const QString& AMesKennung) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_UGL_Borehole* borehole = Borehole(i))
            if (const TQClass_UGL_Conf_DescriptionType* type = borehole->UGL_Config_DescriptionType())
                AList.Add(QStringLiteral("98\t") + AMesKennung + QLatin1Char(' ') + type->DescriptionTypeFullName() +
                          QStringLiteral(" [->SMPREP:") + type->DescriptionTypeDataSourceMacro() + QLatin1Char(']'));
}

// Macros are compared exactly, including upper and lower case, and the first match is returned. An
// empty macro finds a borehole that has no description type.
TQClass_UGL_Borehole* TQClass_UGL_Boreholes::FindByDescriptionTypeMacro(const QString& Macro) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = Borehole(i); borehole && borehole->DescriptionTypeMacro() == Macro)
            return borehole;
    return nullptr;
}

// Takes the types used by the other boreholes out of a selection list. The type of ABorehole
// itself stays in, so its present choice can still be selected.
void TQClass_UGL_Boreholes::RemoveExistingDescriptionTypesFromList(TStringList& AList,
                                                                    const TQClass_UGL_Borehole* ABorehole) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_UGL_Borehole* borehole = Borehole(i);
        if (!borehole || borehole == ABorehole) continue;
        if (const TQClass_UGL_Conf_DescriptionType* type = borehole->UGL_Config_DescriptionType())
            if (const int at = AList.IndexOf(type->DescriptionTypeFullName()); at >= 0) AList.Delete(at);
    }
}

// Searches the standards in their order and the types within each. If the first standard has types
// A and B and A is in use, the result is B. An empty text means that there is no configuration or
// no free type.
QString TQClass_UGL_Boreholes::GetFirstAvailableDescriptionType(const QString& Config_Descriptor) const {
    const TQClass_UGL_Conf* conf = QuarvoUGLConfigs ? QuarvoUGLConfigs->FindUGL(Config_Descriptor) : nullptr;
    if (!conf) return QString();
    for (int s = 0; s < conf->StandardCount(); ++s) {
        const TQClass_UGL_Conf_Standard* standard = conf->Standard(s);
        const TQClass_UGL_Conf_DescriptionTypes* types = standard ? standard->UGL_Conf_DescriptionTypes() : nullptr;
        for (int t = 0; types && t < types->Count(); ++t) {
            const TQClass_UGL_Conf_DescriptionType* type = types->DescriptionType(t);
            if (!type) continue;
            const QString macro = type->DescriptionTypeDataSourceMacro();
            bool used = false;
            // Boreholes without a macro are left out of the comparison, so a newly added one does
            // not count as a user of a type.
            for (int b = 0; b < Count() && !used; ++b)
                used = Borehole(b) && !Borehole(b)->DescriptionTypeMacro().isEmpty() &&
                       Borehole(b)->DescriptionTypeMacro() == macro;
            if (!used) return macro;
        }
    }
    return QString();
}

void TQClass_UGL_Boreholes::BuildGUIDS(bool AClear) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = Borehole(i)) {
            borehole->BuildGUIDS(AClear);
            // The samples need their own call, because BuildGUIDS of the borehole reaches only its
            // layer data.
            if (TQClass_UGL_Samples* samples = borehole->Samples()) samples->BuildGUIDS(AClear);
        }
}

void TQClass_UGL_Boreholes::GenerateDescriptionComplete(bool AOverwriteUser) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = Borehole(i)) borehole->GenerateDescriptionComplete(AOverwriteUser);
}

void TQClass_UGL_Boreholes::UGL_PrepareSamples() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = Borehole(i)) borehole->UGL_PrepareSamples();
}

void TQClass_UGL_Boreholes::BaseEdit_SetUnitSystem(const QString& AUnitSystem) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = Borehole(i)) borehole->BaseEdit_SetUnitSystem(AUnitSystem);
}

void TQClass_UGL_Boreholes::UNITS_UnitSystemConvert(const QString& AUnitSystem) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = Borehole(i)) borehole->UNITS_UnitSystemConvert(AUnitSystem);
}

// ---------------------------------------------------------------------------------------------------------------
// The class data

void TQClass_UGL_ObjectGroundDescription::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_UGL_Boreholes::Class(), 1);
}

void TQClass_UGL_ObjectGroundDescription::QObjectClassData_AfterLoad() {
    // The samples are prepared only after the whole object has been read, when the boreholes are
    // in place.
    if (TQClass_UGL_Boreholes* boreholes = UGL_Boreholes()) boreholes->UGL_PrepareSamples();
}

// Tries the present form first and falls back to the form with one borehole if reading fails. An
// error in the second attempt is not caught and reaches the caller.
void TQClass_UGL_ObjectGroundDescription::LoadFromClassXMLStream(QIODevice& S) {
    // The position is remembered because the first attempt may already have consumed part of the
    // stream. The device has to support seeking for the second attempt to begin at the same place.
    const qint64 start = S.pos();
    try {
        inherited::LoadFromClassXMLStream(S);
        return;
    } catch (...) {
    }
    // An older ground description is the class XML of one borehole.
    S.seek(start);
    std::unique_ptr<TQClass_UGL_Borehole> single = CreateRuntimeClass<TQClass_UGL_Borehole>();
    single->LoadFromClassXMLStream(S);
    // The collection receives its own copy, and the borehole read here is destroyed at the end of
    // the method.
    if (TQClass_UGL_Boreholes* boreholes = UGL_Boreholes()) boreholes->AddClassCopyToCollection(single.get());
}

void TQClass_UGL_ObjectGroundDescription::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                           TTG_ClipboardInfo& ClipboardInfo) const {
    // The clipboard settings are those of the borehole collection, so pasting onto the ground
    // description behaves like pasting onto its list.
    if (const TQClass_UGL_Boreholes* boreholes = UGL_Boreholes())
        boreholes->GetClipboardInfo(ClipboardClass, ClipboardInfo);
    else
        ClipboardInfo = TTG_ClipboardInfo{};
}

void TQClass_UGL_ObjectGroundDescription::GUID_GenerateNew() {
    // Passes false, so new identifiers are drawn through the whole tree down to the property
    // values, including the layers of the samples.
    if (TQClass_UGL_Boreholes* boreholes = UGL_Boreholes()) boreholes->BuildGUIDS(false);
}

bool TQClass_UGL_ObjectGroundDescription::InvalidConfigFile() const {
    // A ground description without a borehole collection is not reported as invalid.
    return UGL_Boreholes() && UGL_Boreholes()->InvalidConfigFile();
}

} // namespace quarvo
