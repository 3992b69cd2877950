#include "document/TQ_GraphicDocumentParts.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "platform/LeastForm.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Layer)
QUARVO_CLASS_IMPL(TQClass_Layers)
QUARVO_CLASS_IMPL(TQClass_GraphicLayers)
QUARVO_CLASS_IMPL(TQClass_GraphicObjects)
QUARVO_CLASS_IMPL(TQClass_GraphicExtConfig)
QUARVO_CLASS_IMPL(TQClass_GraphicQVClass)
QUARVO_CLASS_IMPL(TQClass_GraphicQVClasses)
QUARVO_CLASS_IMPL(TQClass_GraphicQVConfig)
QUARVO_CLASS_IMPL(TQClass_GraphicAttributes)
QUARVO_CLASS_IMPL(TQClass_Sections)
QUARVO_CLASS_IMPL(TQClass_Siteplans)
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

void TQClass_GraphicQVClass::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetPVWord16(1, 0);
}

void TQClass_GraphicQVClasses::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GraphicQVClass::Class());
}

void TQClass_GraphicQVConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicQVClasses::Class(), 1);
    constexpr quint16 PictureClassNumber = 147;
    InitQuarvoClassByNumber(*this, PictureClassNumber, 2);
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
}

QString TQClass_GraphicQVConfig::GetUserClassName() const {
    return GetText(3512);
}

void TQClass_GraphicAttributes::InitProperties() {
    inherited::InitProperties();
    QUARVO_LEAST_FORM("the object-type description (1) of the graphic attributes");
    RefuseStoredChild(*this, QStringLiteral("TQClass_ObjectTypeDescription"), 1);
    InitQuarvoClass(TQClass_TableStructure::Class(), 2);
    InitQuarvoClass(TQClass_TableStructure::Class(), 3);
}

void TQClass_Sections::InitProperties() {
    inherited::InitProperties();
    constexpr quint16 SectionClassNumber = 223;
    LoadClassCollectionByNumber(*this, SectionClassNumber);
}

QString TQClass_Sections::GetUserClassName() const {
    return GetText(4310);
}

void TQClass_Siteplans::InitProperties() {
    inherited::InitProperties();
    constexpr quint16 SitePlanClassNumber = 299;
    LoadClassCollectionByNumber(*this, SitePlanClassNumber);
}

QString TQClass_Siteplans::GetUserClassName() const {
    return GetText(4571);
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

} // namespace quarvo
