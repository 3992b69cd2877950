#include "document/TQ_GraphicDocumentParts.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QVC_Elementar.h"
#include "document/TQ_Interfaces.h"
#include "platform/LeastForm.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Layer)
QUARVO_CLASS_IMPL(TQClass_Layers)
QUARVO_CLASS_IMPL(TQClass_GraphicLayers)
QUARVO_CLASS_IMPL(TQClass_GraphicObjects)
QUARVO_CLASS_IMPL(TQClass_GraphicExtConfig)
QUARVO_CLASS_IMPL(TQClass_QVConfigs)
QUARVO_CLASS_IMPL(TQClass_GraphicQVClass)
QUARVO_CLASS_IMPL(TQClass_GraphicQVClasses)
QUARVO_CLASS_IMPL(TQClass_GraphicQVConfig)
QUARVO_CLASS_IMPL(TQClass_ObjectTypeDescription)
QUARVO_CLASS_IMPL(TQClass_GraphicAttributes)
QUARVO_CLASS_IMPL(TQClass_DocumentSceneCollection)
QUARVO_CLASS_IMPL(TQClass_Sections)
QUARVO_CLASS_IMPL(TQClass_Siteplans)
QUARVO_CLASS_IMPL(TQClass_SectionLayerInfo)
QUARVO_CLASS_IMPL(TQClass_SectionLayerInfos)
QUARVO_CLASS_IMPL(TQClass_GraphicUnitSystems)

void InitQuarvoClassByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber, quint8 AClassIdent, int ASortID) {
    if (const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(AClassNumber)) {
        AOwner.InitQuarvoClass(cls, AClassIdent, ASortID);
        return;
    }
    if (AOwner.LoaderHasClass(AClassIdent))
        throw EQuarvoError::CreateResFmt(3208, {QString::number(AClassNumber)});
}

void RefuseStoredChild(TQ_Quarvo& AOwner, const QString& AClassName, quint8 AClassIdent) {
    if (AOwner.LoaderHasClass(AClassIdent)) throw EQuarvoError::CreateResFmt(3208, {AClassName});
}

void LoadClassCollectionByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber) {
    if (const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(AClassNumber)) {
        AOwner.LoadClassCollection(cls);
        return;
    }
    // the items of a collection are stored under number 0
    if (AOwner.LoaderHasClass(0)) throw EQuarvoError::CreateResFmt(3208, {QString::number(AClassNumber)});
}

// ---- layers ----

void TQClass_Layer::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetNumber(0);
    if (InitProperty<TQ_PropertyString>(2)) SetName(QString());
    if (InitProperty<TQ_PropertyInt32>(3)) SetOptions(OptionVisible);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 0);
}

QVariant TQClass_Layer::GetSortValue() const {
    return Name();
}

void TQClass_Layers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Layer::Class());
}

void TQClass_Layers::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (Count() == 0) {
        auto* layer = AddClassToCollection<TQClass_Layer>();
        layer->SetNumber(1);
        layer->SetName(GetText(1079));
    }
    SortUp(false);
    QUARVO_LEAST_FORM("the layers build their visibility tables");
}

TQClass_Layer* TQClass_Layers::ByNumber(int LayerNumber) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Layer* layer = LayerAt(i); layer && layer->Number() == LayerNumber) return layer;
    return nullptr;
}

int TQClass_Layers::NumberByName(const QString& AName) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Layer* layer = LayerAt(i); layer && SameText(layer->Name(), AName)) return layer->Number();
    return -1;
}

int TQClass_Layers::GetFirstFree() const {
    for (int number = 1; number <= 255; ++number)
        if (!ByNumber(number)) return number;
    return 0;
}

bool TQClass_Layers::HasQVCLayers() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Layer* layer = LayerAt(i); layer && layer->HasOption(TQClass_Layer::OptionQuickSetting))
            return true;
    return false;
}

TQClass_Layer* TQClass_Layers::AddNewLayer(const QString& AName) {
    const int number = GetFirstFree();
    auto* layer = AddClassToCollection<TQClass_Layer>();
    layer->SetNumber(quint8(number));
    layer->SetName(AName);
    SortUp(false);
    return layer;
}

void TQClass_GraphicLayers::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Layers::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetActLayer(1);
    if (InitProperty<TQ_PropertyByte>(3)) SetUseAllLayers(false);
}

QString TQClass_GraphicLayers::GetUserClassName() const {
    return GetText(1083);
}

// ---- the element list ----

void TQClass_GraphicObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQ_Quarvo::Class());
}

QString TQClass_GraphicObjects::GetUserClassName() const {
    // an element list inside an element is a group's
    constexpr quint16 ElementClassNumber = 110;
    return GetText(HasAsParent(ElementClassNumber) ? 3094 : 3096);
}

void TQClass_GraphicObjects::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1904);
}

// ---- further configuration ----

void TQClass_GraphicExtConfig::InitProperties() {
    inherited::InitProperties();
    QUARVO_LEAST_FORM("the portal, overview and embedded-layout settings (2, 5, 7) of the extended configuration");
    if (InitProperty<TQ_PropertyByte>(1)) SetEnablePortalFunctions(false);
    RefuseStoredChild(*this, QStringLiteral("TQClass_QLGraphicPortalConfig"), 2);
    InitQuarvoClass(TQClass_StringList::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    RefuseStoredChild(*this, QStringLiteral("TQClass_GraphicLayoutOverviewConfig"), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetEnableEmbeddedLayouts(false);
    RefuseStoredChild(*this, QStringLiteral("TQClass_EmbeddedLayoutsConfig"), 7);
}

QString TQClass_GraphicExtConfig::GetUserClassName() const {
    return GetText(5912);
}

TQClass_StringList* TQClass_GraphicExtConfig::GraphicExtParameters() const {
    return GetObjectAs<TQClass_StringList>(3);
}

// ---- the quick-view configuration ----

void TQClass_GraphicQVClass::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetQVClassID(0);
}

namespace {

// The user name and image of a temporary instance of the class with that number; "unknown" and -1 without one.
void RegisteredClassAppearance(quint16 AClassNumber, QString& AName, int& AImageIndex) {
    AName = GetText(2893);
    AImageIndex = -1;
    if (!QuarvoClassRegistry().GetQuarvoClass(AClassNumber)) return;
    const std::unique_ptr<TQ_Quarvo> instance = QuarvoClassRegistry().CreateQuarvoClassByGUID(AClassNumber);
    AName = instance->GetUserClassName();
    AImageIndex = instance->GetImageIndex();
}

} // namespace

QString TQClass_GraphicQVClass::GetUserClassName() const {
    QString name;
    int image = -1;
    RegisteredClassAppearance(QVClassID(), name, image);
    return name;
}

int TQClass_GraphicQVClass::GetImageIndex() const {
    QString name;
    int image = -1;
    RegisteredClassAppearance(QVClassID(), name, image);
    return image;
}

TQClass_GraphicQVClasses::~TQClass_GraphicQVClasses() = default;

void TQClass_GraphicQVClasses::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GraphicQVClass::Class());
}

void TQClass_GraphicQVClasses::InitRuntime() {
    inherited::InitRuntime();
    FQVConfigs = CreateRuntime<TQClass_QVConfigs>(this);
}

void TQClass_GraphicQVClasses::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2896);
}

QString TQClass_GraphicQVClasses::GetUserClassName() const {
    return GetText(3512);
}

void TQClass_GraphicQVClasses::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection() || !FQVConfigs) return;
    for (TQ_Object* item : *FQVConfigs)
        if (auto* config = dynamic_cast<TQ_Quarvo*>(item)) {
            TreeViewUI_AddChildNode(config, nullptr);
            config->TreeViewUI_CreateChildNodes();
        }
}

TQClass_GraphicQVClass* TQClass_GraphicQVClasses::FindQVClass(const QString& AClassName) const {
    const quint16 number = QuarvoClassRegistry().GetQuarvoClassGUID(AClassName);
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GraphicQVClass* entry = QVClassAt(i); entry && entry->QVClassID() == number) return entry;
    return nullptr;
}

TQClass_GraphicQVClass* TQClass_GraphicQVClasses::AddQVClass(quint16 AClassNumber) {
    auto* entry = AddClassToCollection<TQClass_GraphicQVClass>();
    entry->SetQVClassID(AClassNumber);
    return entry;
}

void TQClass_GraphicQVClasses::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars* CalculatedLocTypeVars) {
    if (!FQVConfigs) return;
    for (TQ_Object* item : *FQVConfigs)
        if (auto* config = dynamic_cast<TQClass_QVC_Elementar*>(item))
            config->AddCalculatedLocTypeVars(CalculatedLocTypeVars);
}

void TQClass_GraphicQVConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicQVClasses::Class(), 1);
    constexpr quint16 PictureClassNumber = 147;
    InitQuarvoClassByNumber(*this, PictureClassNumber, 2);
    if (InitProperty<TQ_PropertyString>(3)) SetComments(QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetSaveQVWriteProtect(false);
}

QString TQClass_GraphicQVConfig::GetUserClassName() const {
    return GetText(3512);
}

QString TQClass_GraphicQVConfig::GetCommentParam(const QString& AName) const {
    TStringList lines;
    lines.SetText(Comments());
    for (int i = 0; i < lines.Count(); ++i)
        if (lines.Strings(i).contains(QLatin1Char('=')) && SameText(lines.Names(i), AName))
            return lines.ValueFromIndex(i);
    return QString();
}

// ---- the graphic attributes ----

void TQClass_ObjectTypeDescription::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetDescriptor(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetDisplayName(QString());
    if (InitProperty<TQ_PropertyWord32>(3)) SetOptions(0);
}

void TQClass_GraphicAttributes::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ObjectTypeDescription::Class(), 1);
    InitQuarvoClass(TQClass_TableStructure::Class(), 2);
    InitQuarvoClass(TQClass_TableStructure::Class(), 3);
}

TQClass_TableStructure* TQClass_GraphicAttributes::LineAttributes() const {
    return GetObjectAs<TQClass_TableStructure>(2);
}

TQClass_TableStructure* TQClass_GraphicAttributes::PolylineAttributes() const {
    return GetObjectAs<TQClass_TableStructure>(3);
}

bool TQClass_GraphicAttributes::Defined() const {
    const TQClass_ObjectTypeDescription* description = ObjectTypeDescription();
    return description && !description->Descriptor().isEmpty();
}

void TQClass_GraphicAttributes::SetFromObjectType(const TQClass_ObjectType& AObjectType) {
    ResetQuarvoClass(TQClass_TableStructure::Class(), 2);
    ResetQuarvoClass(TQClass_TableStructure::Class(), 3);
    if (TQClass_ObjectTypeDescription* description = ObjectTypeDescription()) {
        description->SetDescriptor(AObjectType.Descriptor());
        description->SetOptions(AObjectType.Options());
        description->SetDisplayName(AObjectType.DisplayNameCLDefault());
    }
    const TQClass_ObjectTypeDefinitions* definitions = AObjectType.GetParentClass<TQClass_ObjectTypeDefinitions>();
    if (!definitions) definitions = QuarvoObjectTypeDefinitions;
    if (!definitions) return;
    constexpr int AttributeTableType = 25;
    constexpr quint32 LineOption = 2;
    constexpr quint32 PolylineOption = 1;
    for (TQClass_TableStructure* structure :
         definitions->ObjectTypeCoreStructures(AObjectType.Descriptor(), AttributeTableType)) {
        const TQClass_TableDescription* tableDescription = structure ? structure->Description() : nullptr;
        if (!tableDescription) continue;
        if (tableDescription->Tab_Opt() == LineOption)
            LineAttributes()->AssignClass(structure);
        else if (tableDescription->Tab_Opt() == PolylineOption)
            PolylineAttributes()->AssignClass(structure);
    }
}

void TQClass_GraphicAttributes::SetNewLTPDescriptor(const QString& ADescriptor) {
    if (!QuarvoObjectTypeDefinitions) return;
    if (const TQClass_ObjectType* objectType = QuarvoObjectTypeDefinitions->FindObjectType(ADescriptor, false))
        SetFromObjectType(*objectType);
}

// ---- sections and site plans ----

void TQClass_DocumentSceneCollection::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    using enum TCollectionFrameOption;
    using enum TCollectionFrameButton;
    CollectionOptions.CollectionFrameOption = {tcfb_SpecialButtonSet, tcfb_DisableMultiSelect};
    CollectionOptions.CollectionFrameButton = {tcfbtn_Add, tcfbtn_Duplicate, tcfbtn_Delete};
    CollectionOptions.CollectionClass = QuarvoClassRegistry().GetQuarvoClass(ItemClassNumber());
    CollectionOptions.PropsMsg = 293;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

std::vector<TQ_Quarvo*> TQClass_DocumentSceneCollection::ShownDefinitions() {
    std::vector<TQ_Quarvo*> shown;
    const auto* document = dynamic_cast<TQClass_Graphic*>(ParentQuarvo);
    if (!document) return shown;
    if (auto* own = document->GetObjectAs<TQ_Quarvo>(OwnIdent())) {
        own->SortID = 1;
        shown.push_back(own);
    }
    for (TQ_Object* item : Items())
        if (auto* definition = dynamic_cast<TQ_Quarvo*>(item)) {
            definition->SortID = int(shown.size()) + 1;
            shown.push_back(definition);
        }
    return shown;
}

void TQClass_DocumentSceneCollection::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    for (TQ_Quarvo* definition : ShownDefinitions()) TreeViewUI_AddChildClass(definition);
}

void TQClass_DocumentSceneCollection::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    for (TQ_Quarvo* definition : ShownDefinitions()) ListViewClasses->AddToCollector(definition);
}

bool TQClass_DocumentSceneCollection::EnableDeleteCollectionItem(TQ_Quarvo* Item) const {
    return Item && IndexOf(Item) >= 0;
}

bool TQClass_DocumentSceneCollection::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    MessageText.clear();
    if (!Item || ItemObjectCount(Item) < 1) return true;
    const quint16 first = ConfirmationTextID();
    const QString question = GetText(first) + QStringLiteral("\n\n") + GetText(first + 1) + QStringLiteral("\n\n") +
                             GetText(first + 2);
    return MsgDlgButtons(question, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

void TQClass_Sections::InitProperties() {
    inherited::InitProperties();
    LoadClassCollectionByNumber(*this, ItemClassNumber());
}

void TQClass_Sections::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7393);
}

QString TQClass_Sections::GetUserClassName() const {
    return GetText(4310);
}

int TQClass_Sections::ItemObjectCount(TQ_Quarvo* Item) const {
    auto* section = dynamic_cast<IQuarvoSection*>(Item);
    return section ? section->SchnittBrgC() : 0;
}

void TQClass_Sections::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool&) {
    if (auto* section = dynamic_cast<IQuarvoSection*>(Item)) section->BeforeDelete();
}

void TQClass_Siteplans::InitProperties() {
    inherited::InitProperties();
    LoadClassCollectionByNumber(*this, ItemClassNumber());
}

void TQClass_Siteplans::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7432);
}

QString TQClass_Siteplans::GetUserClassName() const {
    return GetText(4571);
}

int TQClass_Siteplans::ItemObjectCount(TQ_Quarvo* Item) const {
    auto* sitePlan = dynamic_cast<IQuarvoSitePlan*>(Item);
    return sitePlan ? sitePlan->SitePlanObjectCount() : 0;
}

void TQClass_Siteplans::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool&) {
    if (auto* sitePlan = dynamic_cast<IQuarvoSitePlan*>(Item)) sitePlan->BeforeDelete();
}

void TQClass_SectionLayerInfo::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    constexpr quint16 SignOutLineClassNumber = 106;
    InitQuarvoClassByNumber(*this, SignOutLineClassNumber, 2, 1);
}

void TQClass_SectionLayerInfo::SetUserClassName(const QString& AName) {
    SetPVString(1, AName.isEmpty() ? GetText(1042) : AName);
}

void TQClass_SectionLayerInfos::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionLayerInfo::Class());
}

QString TQClass_SectionLayerInfos::GetUserClassName() const {
    return GetText(3908);
}

void TQClass_SectionLayerInfos::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.CollectionFrameButton = {};
    CollectionOptions.CollectionClass = TQClass_SectionLayerInfo::Class();
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_GraphicUnitSystems::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    if (InitProperty<TQ_PropertyString>(3)) SetDefaultUnitSystem(QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
}

QString TQClass_GraphicUnitSystems::GetUserClassName() const {
    return GetText(8385);
}

void TQClass_GraphicUnitSystems::AfterInitProperties() {
    inherited::AfterInitProperties();
    QVCDefaultUnitSystemChanged = false;
}

void TQClass_GraphicUnitSystems::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11025);
}

TQClass_StringList* TQClass_GraphicUnitSystems::UnitSystemGUIDs() const {
    return GetObjectAs<TQClass_StringList>(2);
}

// ---- none of the configuration children is offered on the clipboard ----

void TQClass_GraphicQVClass::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicQVClasses::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicQVConfig::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_ObjectTypeDescription::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicAttributes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_DocumentSceneCollection::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SectionLayerInfo::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SectionLayerInfos::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicUnitSystems::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

} // namespace quarvo
