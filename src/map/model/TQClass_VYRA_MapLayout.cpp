/*
 * Keeps the settings of what surrounds a map in a document (extent, frames, legend, scale bar,
 * north arrow, object links, overlays) and turns them into graphic elements. The layout holds its
 * parts as numbered child objects, created in its property setup and fetched by the same numbers.
 * Other code enters through free functions that take a general object and change nothing if it is
 * no map layout. Scale, display extent and shown centre are not stored here but come from the map
 * info of the surrounding graphic element, which may be absent. The names of linkable layers exist
 * only between InitRuntime and DoneRuntime.
 */
#include "map/model/TQClass_VYRA_MapLayout.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TADC_VYRAMapInfo.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "platform/StringList.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_MapLayoutExtent)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapObjectLink)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapNorthArrow)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapLayout)

namespace {

// The default is written only when InitProperty returns true; otherwise the property is left as it
// is. The two helpers below follow the same pattern for their types.
void InitReal(TQ_Quarvo& AOwner, int ANumber, double AValue) {
    if (AOwner.InitProperty<TQ_PropertyReal>(ANumber)) AOwner.SetPVReal(ANumber, AValue);
}

void InitBoolean(TQ_Quarvo& AOwner, int ANumber, bool AValue) {
    if (AOwner.InitProperty<TQ_PropertyByte>(ANumber)) AOwner.SetPVBoolean(ANumber, AValue);
}

void InitInt16(TQ_Quarvo& AOwner, int ANumber, qint16 AValue) {
    if (AOwner.InitProperty<TQ_PropertyInt16>(ANumber)) AOwner.SetPVInt16(ANumber, AValue);
}

// An extent takes four consecutive property numbers in the order XMin, YMin, XMax, YMax, so AFirst
// = 10 reads 10 to 13. WriteExtent has to keep the same order, or stored extents come back with
// swapped edges.
TGIS_Extent ReadExtent(const TQ_Quarvo& AOwner, int AFirst) {
    return {AOwner.GetPVReal(AFirst), AOwner.GetPVReal(AFirst + 1), AOwner.GetPVReal(AFirst + 2),
            AOwner.GetPVReal(AFirst + 3)};
}

void WriteExtent(TQ_Quarvo& AOwner, int AFirst, const TGIS_Extent& AValue) {
    AOwner.SetPVReal(AFirst, AValue.XMin);
    AOwner.SetPVReal(AFirst + 1, AValue.YMin);
    AOwner.SetPVReal(AFirst + 2, AValue.XMax);
    AOwner.SetPVReal(AFirst + 3, AValue.YMax);
}

// The map the picture element around the layout shows; none while it shows none.
const TQClass_VYRA_Map* ShownMap(const TQ_Quarvo& ALayoutPart) {
    // Each step may give null: no surrounding element, no map info, or a map of another type.
    // Callers must therefore expect null even inside a document.
    auto* element = dynamic_cast<TQClass_GraphicElementar*>(ALayoutPart.GetParentGraphicElementar());
    const auto* info = element ? dynamic_cast<TADC_VYRAMapInfo*>(element->VYRA_GetMapInfo()) : nullptr;
    return info ? dynamic_cast<const TQClass_VYRA_Map*>(info->Map()) : nullptr;
}

} // namespace

// ---- extent ----

void TQClass_VYRA_MapLayoutExtent::InitProperties() {
    inherited::InitProperties();
    // Numbers 1 to 4 hold the user extent and 10 to 13 the user centre extent. UserExtent and
    // UserCenterExtent read them by these first numbers, so they cannot be moved on one side only.
    for (int n = 1; n <= 4; ++n) InitReal(*this, n, 0);
    InitBoolean(*this, 5, false);
    InitBoolean(*this, 6, true);
    InitReal(*this, 7, 1000);
    InitBoolean(*this, 8, false);
    InitBoolean(*this, 9, false);
    for (int n = 10; n <= 13; ++n) InitReal(*this, n, 0);
    if (InitProperty<TQ_PropertyString>(14)) SetPVString(14, QStringLiteral("$XCOORD$"));
    if (InitProperty<TQ_PropertyString>(15)) SetPVString(15, QStringLiteral("$YCOORD$"));
    if (InitProperty<TQ_PropertyString>(16)) SetPVString(16, QStringLiteral("$EPSG@C$"));
}

QString TQClass_VYRA_MapLayoutExtent::GetUserClassName() const {
    return GetText(1120) + QLatin1Char('/') + GetText(1450);
}

TObject* TQClass_VYRA_MapLayoutExtent::GetFrameInfoHandler() {
    // The surrounding element takes precedence as handler; the inherited one serves only a layout
    // outside an element.
    TObject* element = GetParentGraphicElementar();
    return element ? element : inherited::GetFrameInfoHandler();
}

TGIS_Extent TQClass_VYRA_MapLayoutExtent::UserExtent() const {
    return ReadExtent(*this, 1);
}

void TQClass_VYRA_MapLayoutExtent::SetUserExtent(const TGIS_Extent& AValue) {
    WriteExtent(*this, 1, AValue);
}

TGIS_Extent TQClass_VYRA_MapLayoutExtent::UserCenterExtent() const {
    return ReadExtent(*this, 10);
}

void TQClass_VYRA_MapLayoutExtent::SetUserCenterExtent(const TGIS_Extent& AValue) {
    WriteExtent(*this, 10, AValue);
}

TQClass_GraphicElementar* TQClass_VYRA_MapLayoutExtent::ParentElement() const {
    return dynamic_cast<TQClass_GraphicElementar*>(GetParentGraphicElementar());
}

TADC_VYRAMapInfo* TQClass_VYRA_MapLayoutExtent::GetVYRAMapInfo() const {
    TQClass_GraphicElementar* element = ParentElement();
    // Null without a surrounding element or with map info of another type, so each user of this
    // method tests the result.
    return element ? dynamic_cast<TADC_VYRAMapInfo*>(element->VYRA_GetMapInfo()) : nullptr;
}

double TQClass_VYRA_MapLayoutExtent::CenterX() const {
    // This is the centre of the map as shown, not the middle of the stored user centre extent.
    // Without map info it is 0.
    const TADC_VYRAMapInfo* info = GetVYRAMapInfo();
    return info ? info->GetCenterX() : 0;
}

double TQClass_VYRA_MapLayoutExtent::CenterY() const {
    const TADC_VYRAMapInfo* info = GetVYRAMapInfo();
    return info ? info->GetCenterY() : 0;
}

void TQClass_VYRA_MapLayoutExtent::SetCenterX(double AValue) {
    // Both edges move by the distance from the shown centre to the wanted one, which keeps the
    // width. With a shown centre of 500 and AValue 520, a stored 400..600 becomes 420..620. The
    // result is centred on AValue only if the stored extent was centred on the shown centre.
    const double shift = AValue - CenterX();
    TGIS_Extent extent = UserCenterExtent();
    extent.XMin += shift;
    extent.XMax += shift;
    SetUserCenterExtent(extent);
}

void TQClass_VYRA_MapLayoutExtent::SetCenterY(double AValue) {
    // Works like SetCenterX on the other axis and leaves X alone, so moving to a point takes both
    // calls, in either order.
    const double shift = AValue - CenterY();
    TGIS_Extent extent = UserCenterExtent();
    extent.YMin += shift;
    extent.YMax += shift;
    SetUserCenterExtent(extent);
}

// Widens the given extent to the side ratio of the element and stores it as user centre extent. It
// only grows one direction around its middle and never cuts anything off. Mind the parameter
// order, both X values before both Y values, which differs from the member order of TGIS_Extent.
void TQClass_VYRA_MapLayoutExtent::AdjustUserCenter(double AXMin, double AXMax, double AYMin, double AYMax) {
    const TQClass_GraphicElementar* element = ParentElement();
    const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
    if (!basic) return;
    const double width = AXMax - AXMin;
    const double height = AYMax - AYMin;
    const double elementWidth = basic->XWide();
    const double elementHeight = basic->YWide();
    // Guards the divisions below. A flat extent or an element without size leaves the stored
    // extent unchanged.
    if (width == 0 || height == 0 || elementWidth == 0 || elementHeight == 0) return;
    // Element units per map unit in each direction. The direction with the larger value has room
    // to spare and is the one that grows.
    const double horizontal = elementWidth / width;
    const double vertical = elementHeight / height;
    // Starts as the given extent, so equal ratios store it unchanged.
    TGIS_Extent result{AXMin, AYMin, AXMax, AYMax};
    if (vertical > horizontal) {
        // Example: X 0..200 and Y 0..100 in a 100 x 100 element give ratios 0.5 and 1. Half is 200
        // * 100 / 100 / 2 = 100 around the middle 50, so Y becomes -50..150 and the extent is
        // square like the element.
        const double half = width * elementHeight / elementWidth / 2;
        const double middle = AYMin + height / 2;
        result.YMin = middle - half;
        result.YMax = middle + half;
    } else if (horizontal > vertical) {
        // The mirrored case: X 0..100 and Y 0..200 in the same element widen X to -50..150.
        const double half = height * elementWidth / elementHeight / 2;
        const double middle = AXMin + width / 2;
        result.XMin = middle - half;
        result.XMax = middle + half;
    }
    SetUserCenterExtent(result);
}

void TQClass_VYRA_MapLayoutExtent::AdjustUserCenter(const TGIS_Extent& AExtent) {
    // Reorders the edges for the overload with four values.
    AdjustUserCenter(AExtent.XMin, AExtent.XMax, AExtent.YMin, AExtent.YMax);
}

void TQClass_VYRA_MapLayoutExtent::AdjustUserCenter() {
    // Takes over what the map shows at the moment; without map info the stored extent stays.
    if (const TADC_VYRAMapInfo* info = GetVYRAMapInfo()) AdjustUserCenter(info->DisplayExtent());
}

void TQClass_VYRA_MapLayoutExtent::SetCenterScale(double AValue) {
    const TADC_VYRAMapInfo* info = GetVYRAMapInfo();
    // A scale of 0 would shrink the extent to a point, so it is ignored, as is a call without map
    // info.
    if (AValue == 0 || !info) return;
    // The divisor already contains the 2 for the half width, so the whole width is Width() *
    // AValue / 10000. A rectangle 1000 wide at scale 5000 gives a half of 250 and an extent 500
    // wide.
    const double halfWidth = info->MapLayoutRect.Width() * AValue / 20000;
    const double halfHeight = info->MapLayoutRect.Height() * AValue / 20000;
    const double x = info->GetCenterX();
    const double y = info->GetCenterY();
    // Built anew around the shown centre; the extent stored before has no influence.
    SetUserCenterExtent({x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight});
}

// ---- object link ----

TQClass_VYRA_MapObjectLink::~TQClass_VYRA_MapObjectLink() = default;

void TQClass_VYRA_MapObjectLink::InitProperties() {
    inherited::InitProperties();
    // Goes through the setter, so the field structure is refreshed together with the name.
    if (InitProperty<TQ_PropertyString>(1)) SetConnectionLayer(QString());
    InitQuarvoClass(TQClass_QLConditionLinks::Class(), 2, 1);
}

QString TQClass_VYRA_MapObjectLink::GetUserClassName() const {
    return GetText(8877);
}

TQClass_QLConditionLinks* TQClass_VYRA_MapObjectLink::QLConditionLinks() const {
    return GetObjectAs<TQClass_QLConditionLinks>(2);
}

void TQClass_VYRA_MapObjectLink::GetMapLayerNames(TStringList& AList) const {
    // Cleared first, so the caller gets an empty list, not old names, if there is no layout or
    // runtime information. The names are those of the last RefreshPortalLinkLayers call, not read
    // from the map here.
    AList.Clear();
    const auto* layout = dynamic_cast<const TQClass_VYRA_MapLayout*>(GetParentClass(TQClass_VYRA_MapLayout::Class()));
    const TMapRuntimeInformation* info = layout ? layout->MapRuntimeInformation() : nullptr;
    if (info && info->PossiblePortalLinkLayers()) AList.AddStrings(*info->PossiblePortalLinkLayers());
}

void TQClass_VYRA_MapObjectLink::SetSourceLayerTabStruct(std::unique_ptr<TQClass_TableStructure> AValue) {
    // Takes ownership and destroys the structure held before; null just removes it.
    FSourceLayerTabStruct = std::move(AValue);
}

void TQClass_VYRA_MapObjectLink::SetConnectionLayer(const QString& AValue) {
    // Stored before the refresh, which reads the name back through ConnectionLayer(). If no map is
    // shown, the refresh drops the structure.
    SetPVString(1, AValue);
    RefreshSourceLayerTabStruct(ShownMap(*this));
}

void TQClass_VYRA_MapObjectLink::RefreshSourceLayerTabStruct(const TQClass_VYRA_Map* AMap) {
    const TQClass_VYRA_LayerElementarVector* layer = AMap ? AMap->GetQuarvoLayerVector(ConnectionLayer()) : nullptr;
    const TGIS_LayerVector* shapes = layer ? layer->TatukVectorLayer() : nullptr;
    // No map, no layer of that name and a layer without vector data all end here. The old
    // structure is dropped so that its fields are not offered for a layer they do not belong to.
    if (!shapes) {
        FSourceLayerTabStruct.reset();
        return;
    }
    // Built completely as a local and then swapped in, so the old structure stays in place if
    // collecting the fields throws.
    auto structure = CreateRoot<TQClass_TableStructure>();
    AddLayerFieldDefs(*shapes, *structure->GetFieldDefs());
    FSourceLayerTabStruct = std::move(structure);
}

// ---- north arrow ----

void TQClass_VYRA_MapNorthArrow::InitProperties() {
    inherited::InitProperties();
    InitBoolean(*this, 1, false);
    InitInt16(*this, 2, 50);
    InitInt16(*this, 3, 50);
    InitInt16(*this, 4, 70);
    InitInt16(*this, 5, 70);
    if (InitProperty<TQ_PropertyInt32>(6)) SetAngle(0);
    if (InitProperty<TQ_PropertyByte>(7)) SetRotationType(TRotationPointType::rpt_CurrentViewCenter);
    InitReal(*this, 8, 0);
    InitReal(*this, 9, 0);
}

void TQClass_VYRA_MapNorthArrow::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10576);
}

QString TQClass_VYRA_MapNorthArrow::GetUserClassName() const {
    return GetText(10095);
}

QPointF TQClass_VYRA_MapNorthArrow::GetRotationPoint(const TGIS_Extent& AFullExtent) const {
    // The user point is returned as stored, without regard to the extent. For the other types the
    // result is the middle of the extent passed in, so the caller decides by its choice what is
    // rotated about: X 100..300 and Y 0..100 give (200, 50).
    if (RotationType() == TRotationPointType::rpt_UserPoint) return {UserRotationPointX(), UserRotationPointY()};
    return {AFullExtent.XMin + AFullExtent.Width() / 2, AFullExtent.YMin + AFullExtent.Height() / 2};
}

// ---- layout ----

TQClass_VYRA_MapLayout::~TQClass_VYRA_MapLayout() = default;

void TQClass_VYRA_MapLayout::InitProperties() {
    inherited::InitProperties();
    // The numbers 1 to 7 are the keys by which Extent(), Frames() and the other getters fetch the
    // parts, so a number changed here must change there too.
    InitQuarvoClass(TQClass_VYRA_MapLayoutExtent::Class(), 1);
    InitQuarvoClass(TQClass_SitePlanFrames::Class(), 2);
    InitQuarvoClass(TQClass_VYRA_MapLegend::Class(), 3);
    InitQuarvoClass(TQClass_VYRA_MapScaleBar::Class(), 4);
    // Created by class number, as is the overlay manager below; their getters return the general
    // TQ_Quarvo type.
    InitQuarvoClassByNumber(*this, MapObjectLinksClassNumber, 5);
    InitQuarvoClass(TQClass_VYRA_MapNorthArrow::Class(), 6);
    InitQuarvoClassByNumber(*this, OverlayManagerClassNumber, 7);
}

void TQClass_VYRA_MapLayout::InitRuntime() {
    inherited::InitRuntime();
    // Created after the inherited setup and released before the inherited teardown in DoneRuntime.
    // Outside that span the pointer is null, which its users have to test.
    FMapRuntimeInformation = std::make_unique<TMapRuntimeInformation>();
}

void TQClass_VYRA_MapLayout::DoneRuntime() {
    FMapRuntimeInformation.reset();
    inherited::DoneRuntime();
}

void TQClass_VYRA_MapLayout::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10558);
    if (TQ_Quarvo* extent = Extent()) extent->SetHelpClassID(10563);
    if (TQ_Quarvo* frames = Frames()) frames->SetHelpClassID(10565);
    if (TQ_Quarvo* legend = Legend()) legend->SetHelpClassID(10567);
}

QString TQClass_VYRA_MapLayout::GetUserClassName() const {
    return GetText(4958);
}

void TQClass_VYRA_MapLayout::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    // The order of this list is the order of the child nodes. Parts that do not exist are skipped.
    for (TQ_Quarvo* child :
         {static_cast<TQ_Quarvo*>(Extent()), static_cast<TQ_Quarvo*>(Frames()), static_cast<TQ_Quarvo*>(Legend()),
          static_cast<TQ_Quarvo*>(ScaleBar()), static_cast<TQ_Quarvo*>(NorthArrow()), OverlayManager()})
        if (child) TreeViewUI_AddChildClass(child);
    // The object links come last and only inside an element with its portal enabled. Without a
    // surrounding element they get no node, whereas NeedBuildPortalInformation treats that case as
    // enabled.
    const auto* element = dynamic_cast<const TQClass_GraphicElementar*>(GetParentGraphicElementar());
    if (element && element->PortalEnabled())
        if (TQ_Quarvo* links = MapObjectLinks()) TreeViewUI_AddChildClass(links);
}

TQClass_VYRA_MapLayoutExtent* TQClass_VYRA_MapLayout::Extent() const {
    return GetObjectAs<TQClass_VYRA_MapLayoutExtent>(1);
}

TQClass_SitePlanFrames* TQClass_VYRA_MapLayout::Frames() const {
    return GetObjectAs<TQClass_SitePlanFrames>(2);
}

// Adds a further frame on each call, without looking for an existing one, and switches off both
// grid directions and the grid texts on all four sides. Its other settings keep their defaults.
// Null means that no frame was added.
TQClass_SitePlanFrame* TQClass_VYRA_MapLayout::AddSingleFrame() {
    TQClass_SitePlanFrames* frames = Frames();
    auto* frame = frames ? frames->AddClassToCollection<TQClass_SitePlanFrame>() : nullptr;
    if (!frame) return nullptr;
    if (TQClass_SitePlanGrid* grid = frame->Grid()) {
        grid->SetDrawHorizontalGrid(false);
        grid->SetDrawVerticalGrid(false);
    }
    if (TQClass_SitePlanGridText* texts = frame->GridText()) {
        texts->SetTopGridText(false);
        texts->SetBottomGridText(false);
        texts->SetLeftGridText(false);
        texts->SetRightGridText(false);
    }
    return frame;
}

void TQClass_VYRA_MapLayout::RefreshPortalLinkLayers(const TQClass_VYRA_Map& AMap) {
    // The name list needs the runtime information, but the links further down are refreshed
    // without it too.
    if (TStringList* names = FMapRuntimeInformation ? FMapRuntimeInformation->PossiblePortalLinkLayers() : nullptr) {
        names->Clear();
        // A layer is listed only if it has the vector class and also reports itself as a vector
        // layer. Names are added in the map's layer order.
        for (int i = 0; i < AMap.LayerCount(); ++i)
            if (const auto* layer = dynamic_cast<const TQClass_VYRA_LayerElementarVector*>(AMap.GetLayer(i));
                layer && layer->IsVectorLayer())
                names->Add(layer->DisplayName());
    }
    // The links read their fields from the map passed in, whereas SetConnectionLayer uses the map
    // shown by the surrounding element.
    if (const TQ_Quarvo* links = MapObjectLinks())
        for (int i = 0; i < links->Count(); ++i)
            if (auto* link = dynamic_cast<TQClass_VYRA_MapObjectLink*>(links->CollectionItemClass(i)))
                link->RefreshSourceLayerTabStruct(&AMap);
}

void VYRA_PrepareFormatMapLayout(TQ_Quarvo& AMapLayout, bool AUseUserCenter) {
    auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(&AMapLayout);
    if (!layout) return;
    // The extent may be missing; the frame is added all the same. Calling this twice for one
    // layout leaves two frames.
    if (TQClass_VYRA_MapLayoutExtent* extent = layout->Extent()) extent->SetUseUserCenter(AUseUserCenter);
    layout->AddSingleFrame();
}

TQClass_VYRA_MapLegend* TQClass_VYRA_MapLayout::Legend() const {
    return GetObjectAs<TQClass_VYRA_MapLegend>(3);
}

TQClass_VYRA_MapScaleBar* TQClass_VYRA_MapLayout::ScaleBar() const {
    return GetObjectAs<TQClass_VYRA_MapScaleBar>(4);
}

TQ_Quarvo* TQClass_VYRA_MapLayout::MapObjectLinks() const {
    return GetObjectAs<TQ_Quarvo>(5);
}

TQClass_VYRA_MapNorthArrow* TQClass_VYRA_MapLayout::NorthArrow() const {
    return GetObjectAs<TQClass_VYRA_MapNorthArrow>(6);
}

TQ_Quarvo* TQClass_VYRA_MapLayout::OverlayManager() const {
    return GetObjectAs<TQ_Quarvo>(7);
}

TQClass_VYRA_OverlayManager* TQClass_VYRA_MapLayout::MapLayout_OverlayManager() {
    // Null if the object created under that class number has another type, so callers test it.
    return dynamic_cast<TQClass_VYRA_OverlayManager*>(OverlayManager());
}

bool TQClass_VYRA_MapLayout::NeedBuildPortalInformation() const {
    const TQ_Quarvo* links = MapObjectLinks();
    // Without at least one link there is nothing to build, whatever the element says.
    if (!links || links->Count() == 0) return false;
    const auto* element = dynamic_cast<const TQClass_GraphicElementar*>(GetParentGraphicElementar());
    // A layout outside an element has nothing that could switch the portal off, so it counts as
    // enabled.
    return !element || element->PortalEnabled();
}

void VYRA_HandleMapLayoutOverlays(TQ_Quarvo& AMapLayout, TQ_Quarvo& AParentGraphic, const TRect& AElementRect,
                                  TQuarvoDC* ADC, TQ_Quarvo* ADrawParent, TWO_System* AWorld,
                                  const TQL_DrawOptions& ADrawOptions) {
    auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(&AMapLayout);
    if (TQClass_VYRA_OverlayManager* manager = layout ? layout->MapLayout_OverlayManager() : nullptr)
        manager->HandleOverlays(&AParentGraphic, AElementRect, ADC, ADrawParent, AWorld, ADrawOptions);
}

// Appends the drawn parts to the list in a fixed order: frames, north arrow, scale bar, legend.
// Whether the last three appear is decided by the map info, not by the flags of the layout's own
// parts.
void VYRA_AddMapLayoutFeatures(TQ_Quarvo& AMapLayout, TQClass_GraphicObjects& AList, int ALayer,
                               TADC_VYRAMapInfo& AInfo, const TRect& AElementRect) {
    auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(&AMapLayout);
    IQuarvoGraphic* graphic = nullptr;
    // ParentSupports fills in graphic. Only the north arrow uses it, but without it no part at all
    // is added.
    if (!layout || !layout->ParentSupports(graphic)) return;
    // Two coordinate systems meet here: extent holds map coordinates, while map is the rectangle
    // the map takes up in the drawing. The frames need both to place their content.
    const TGIS_Extent extent = AInfo.DisplayExtent();
    const TRect& map = AInfo.MapLayoutRect;
    if (const TQClass_SitePlanFrames* frames = layout->Frames())
        for (int i = 0; i < frames->Count(); ++i)
            if (TQClass_SitePlanFrame* frame = frames->Frame(i))
                frame->GetElementList(&AList, ALayer, extent.XMin, extent.XMax, extent.YMin, extent.YMax,
                                      AInfo.MapScale(), 1.0, false, map.Left, map.Top, map.Width(), map.Height(),
                                      frame->OffsetX(), frame->OffsetY());
    // Placed from the corner of the element's rectangle, unlike the scale bar, which is shifted by
    // the map's rectangle.
    if (const TQClass_VYRA_MapNorthArrow* arrow = layout->NorthArrow(); arrow && AInfo.DrawNorthArrow()) {
        TQClass_GraphicElementar* symbol =
            graphic->OBJECTS_AddSymbol(&AList, AElementRect.Left + arrow->X1(), AElementRect.Top + arrow->Y1(),
                                       arrow->Width(), arrow->Height(), ALayer, nullptr);
        TQClass_GraphicSymbol* own = symbol ? symbol->GetSymbol() : nullptr;
        if (TQClass_SingleSymbol* defs = own ? own->SymbolDefs() : nullptr) {
            // Index and angle are set before CalcDrawCanvas, so that it works with the final
            // symbol.
            defs->SetIndex(TQClass_DrawVarPicture::NorthArrowSymbolIndex);
            defs->SetSymbolAngle(quint16(TQClass_DrawVarPicture::NorthArrowSymbolAngle(arrow->Angle())));
            symbol->CalcDrawCanvas();
        }
    }
    if (TQClass_VYRA_MapScaleBar* bar = layout->ScaleBar(); bar && AInfo.DrawScalebar()) {
        // Remembers where the bar's elements begin. With 12 elements in the list and 3 added by
        // the bar, the loop covers 12 to 14 and leaves the frames and the arrow where they are.
        const int first = AList.Count();
        bar->GetElementList(&AList, ALayer, extent.XMin, extent.XMax, map.Width(), AInfo.ScalebarWidth(),
                            AInfo.PRINT_MapUnits());
        // the bar's positions are relative to the map's rectangle
        for (int i = first; i < AList.Count(); ++i)
            if (TQClass_GraphicElementar* element = AList.ElementAt(i))
                if (TQClass_GraphicBasic* basic = element->GetBasic()) {
                    // With map.Left = 40, a bar element at 10 moves to 50.
                    basic->SetXPos(basic->XPos() + map.Left);
                    basic->SetYPos(basic->YPos() + map.Top);
                    // Called after both positions have changed, so that it sees the element at its
                    // final place.
                    element->SetExtention();
                }
    }
    // The legend receives no rectangle or extent, only the list and the layer.
    if (TQClass_VYRA_MapLegend* legend = layout->Legend(); legend && AInfo.DrawLegend())
        legend->GetElementList(&AList, ALayer);
}

void VYRA_AdjustMapLayoutUserCenter(TQ_Quarvo& AMapLayout, const TGIS_Extent& AExtent) {
    const auto* layout = dynamic_cast<const TQClass_VYRA_MapLayout*>(&AMapLayout);
    // The extent is not stored as given: AdjustUserCenter first widens it to the element's side
    // ratio.
    if (TQClass_VYRA_MapLayoutExtent* extent = layout ? layout->Extent() : nullptr) extent->AdjustUserCenter(AExtent);
}

// Moves the user centre extent to a point given in the coordinate system AEPSG. True means that
// the point was converted and both coordinates were set.
bool VYRA_SetMapLayoutUserCenterPoint(TQ_Quarvo& AMapLayout, TADC_VYRAMapInfo& AInfo, int AEPSG, double AX, double AY) {
    const auto* layout = dynamic_cast<const TQClass_VYRA_MapLayout*>(&AMapLayout);
    TQClass_VYRA_MapLayoutExtent* extent = layout ? layout->Extent() : nullptr;
    if (!extent) return false;
    double x = 0;
    double y = 0;
    // Converted before anything is written, so a failed conversion leaves the stored extent
    // untouched.
    if (!TVYRAFormatConverter().CoordConvert2D(AEPSG, AInfo.PRINT_MapEPSG(), AX, AY, x, y)) return false;
    // The two setters do not disturb each other, since each measures its shift from the shown
    // centre, which storing the extent does not alter here.
    extent->SetCenterX(x);
    extent->SetCenterY(y);
    return true;
}

void VYRA_AddMapLayoutSingleFrame(TQ_Quarvo& AMapLayout) {
    if (auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(&AMapLayout)) layout->AddSingleFrame();
}

bool TQClass_VYRA_MapLayout::SCALEBAR_DrawScaleBar() {
    // This and the following methods pass on single settings so that callers need not know the
    // parts. A missing part counts as switched off and its sizes as 0.
    return ScaleBar() && ScaleBar()->DrawScaleBar();
}

bool TQClass_VYRA_MapLayout::NORTHARROW_DrawNorthArrow() {
    return NorthArrow() && NorthArrow()->DrawNorthArrow();
}

qint16 TQClass_VYRA_MapLayout::SCALEBAR_X1() {
    return ScaleBar() ? ScaleBar()->X1() : 0;
}

qint16 TQClass_VYRA_MapLayout::SCALEBAR_Y1() {
    return ScaleBar() ? ScaleBar()->Y1() : 0;
}

qint16 TQClass_VYRA_MapLayout::SCALEBAR_WidthPercent() {
    return ScaleBar() ? ScaleBar()->ScaleBarWidthPercent() : 0;
}

bool TQClass_VYRA_MapLayout::LEGEND_DrawLegend() {
    return Legend() && Legend()->DrawLegend();
}

qint16 TQClass_VYRA_MapLayout::LEGEND_X1() {
    return Legend() ? Legend()->XOffset() : 0;
}

qint16 TQClass_VYRA_MapLayout::LEGEND_Y1() {
    return Legend() ? Legend()->YOffset() : 0;
}

qint16 TQClass_VYRA_MapLayout::LEGEND_XWide() {
    return Legend() ? Legend()->XWide() : 0;
}

bool TQClass_VYRA_MapLayout::EXTENT_UseUserExtent() {
    return Extent() && Extent()->UseUserExtent();
}

bool TQClass_VYRA_MapLayout::EXTENT_UseUserCenter() {
    return Extent() && Extent()->UseUserCenter();
}

TGIS_Extent TQClass_VYRA_MapLayout::EXTENT_UserExtent() {
    // Without an extent part the result is a default-constructed extent, so the matching flag,
    // false in that case, tells whether it means anything.
    return Extent() ? Extent()->UserExtent() : TGIS_Extent();
}

TGIS_Extent TQClass_VYRA_MapLayout::EXTENT_UserCenterExtent() {
    return Extent() ? Extent()->UserCenterExtent() : TGIS_Extent();
}

bool TQClass_VYRA_MapLayout::EXTENT_RoundMapLimits() {
    // The exception among the flags: without an extent part, rounding counts as on, while the
    // others fall back to false.
    return !Extent() || Extent()->RoundMapLimits();
}

double TQClass_VYRA_MapLayout::EXTENT_RoundStep() {
    // The fallback repeats the 1000 that the extent's InitProperties writes to property 7; keep
    // both in step.
    return Extent() ? Extent()->RoundStep() : 1000;
}

} // namespace quarvo
