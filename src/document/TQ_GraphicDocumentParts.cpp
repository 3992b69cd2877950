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
QUARVO_CLASS_IMPL(TQClass_PageParams)
QUARVO_CLASS_IMPL(TQClass_ProjectionParams)
QUARVO_CLASS_IMPL(TQClass_ProjectionUnit)
QUARVO_CLASS_IMPL(TQClass_ProjectionUnits)
QUARVO_CLASS_IMPL(TQClass_PageView)
QUARVO_CLASS_IMPL(TQClass_PageViews)
QUARVO_CLASS_IMPL(TQClass_GraphicPage)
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

// ---- the graphic page ----

void TQClass_PageParams::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    if (InitProperty<TQ_PropertyInt32>(3)) SetPVInt32(3, 2100);
    if (InitProperty<TQ_PropertyInt32>(4)) SetPVInt32(4, 2970);
    QUARVO_LEAST_FORM("the paper sizes give the page parameters their paper (5) and paper list (7)");
    RefuseStoredChild(*this, QStringLiteral("TQClass_PaperSize"), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, false);
    RefuseStoredChild(*this, QStringLiteral("TQClass_PaperSizes"), 7);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, true);
}

qint32 TQClass_PageParams::PageSizeX() const {
    return GetPVInt32(3);
}

qint32 TQClass_PageParams::PageSizeY() const {
    return GetPVInt32(4);
}

void TQClass_PageParams::SetPageSize(qint32 AX, qint32 AY) {
    SetPVInt32(3, AX);
    SetPVInt32(4, AY);
}

void TQClass_ProjectionParams::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetPVInt32(1, 0);
    if (InitProperty<TQ_PropertyInt32>(2)) SetPVInt32(2, 0);
    if (InitProperty<TQ_PropertyReal>(3)) SetPVReal(3, 0);
    if (InitProperty<TQ_PropertyReal>(4)) SetPVReal(4, 0);
    if (InitProperty<TQ_PropertyReal>(5)) SetPVReal(5, 0.01);
    if (InitProperty<TQ_PropertyReal>(6)) SetPVReal(6, 0.01);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, true);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, true);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, false);
}

void TQClass_ProjectionUnit::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetPVReal(1, 0);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
}

QVariant TQClass_ProjectionUnit::GetSortValue() const {
    return ProjectionUnitFactor();
}

void TQClass_ProjectionUnits::AfterInitProperties() {
    inherited::AfterInitProperties();
    SortDown(false);
}

void TQClass_ProjectionUnits::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ProjectionUnit::Class());
}

void TQClass_ProjectionUnits::AddUnit(double AFactor, const QString& AName) {
    auto* unit = AddClassToCollection<TQClass_ProjectionUnit>();
    unit->SetPVReal(1, AFactor);
    unit->SetPVString(2, AName);
    SortDown(false);
}

void TQClass_PageView::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyInt32>(2);
    InitProperty<TQ_PropertyReal>(3);
}

void TQClass_PageViews::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PageView::Class());
}

void TQClass_GraphicPage::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_PageParams::Class(), 1);
    InitQuarvoClass(TQClass_ProjectionParams::Class(), 2);
    if (InitQuarvoClass(TQClass_ProjectionUnits::Class(), 3))
        GetObjectAs<TQClass_ProjectionUnits>(3)->AddUnit(100, QString());
    if (InitQuarvoClass(TQClass_ProjectionUnits::Class(), 4)) {
        auto* units = GetObjectAs<TQClass_ProjectionUnits>(4);
        units->AddUnit(100000, QStringLiteral("km"));
        units->AddUnit(100, QStringLiteral("m"));
        units->AddUnit(1, QStringLiteral("cm"));
    }
    if (InitProperty<TQ_PropertyReal>(5)) SetPVReal(5, 100);
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QStringLiteral("cm"));
    const bool newViews = InitQuarvoClass(TQClass_PageViews::Class(), 7);
    if (newViews) {
        auto* view = GetObjectAs<TQClass_PageViews>(7)->AddClassToCollection<TQClass_PageView>();
        const TQClass_PageParams* params = PageParams();
        view->SetPVInt32(1, params->PageSizeX() / 2);
        view->SetPVInt32(2, params->PageSizeY() / 2);
        view->SetPVReal(3, 1);
    }
    if (InitProperty<TQ_PropertyByte>(8) || newViews) SetPVByte(8, 0);
    const int viewCount = GetObjectAs<TQ_Quarvo>(7)->Count();
    if (GetPVByte(8) > 0 && GetPVByte(8) >= viewCount) SetPVByte(8, quint8(std::max(viewCount - 1, 0)));
}

void TQClass_GraphicPage::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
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
