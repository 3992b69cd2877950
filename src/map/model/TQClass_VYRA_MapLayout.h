// The map layout (class 884): how a picture element of a graphic document shows a stored map. Its children are the
// shown extent and its rounding (782), the site-plan frames with grids around the map, the legend (783), the scale
// bar (957), the portal links of layout objects to map layers (1242, items 1239), the north arrow with the map
// rotation (1247) and the overlay manager (1370). The document's map information reads it through
// IQuarvoVYRAMapLayout.
//
// Positions, offsets and sizes are tenths of a millimetre on the page; extents are map units. Nothing here raises:
// without an enclosing graphic element or its map information the extent operations change nothing and read 0.
// The object links and the overlay manager are declared only while the program has their classes; stored ones
// of a class it lacks raise 3208 when read.
#pragma once

#include "core/TQ_Quarvo.h"
#include "database/object/IQuarvoVYRAMapLayout.h"
#include "database/object/IQuarvoVYRAMapObjectLink.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "map/kernel/TGIS_Extent.h"
#include "platform/Types.h"
#include "tables/TQClass_TableStructure.h"

#include <QPointF>

#include <memory>

namespace quarvo {

class TADC_VYRAMapInfo;
class TQClass_GraphicElementar;
class TQClass_QLConditionLinks;
class TQClass_SitePlanFrame;
class TQClass_VYRA_Map;
class TStringList;

// The shown part of the map: 1–4 UserExtent, 5 UseUserExtent, 6 RoundMapLimits, 7 RoundStep, 8 KeepScale,
// 9 UseUserCenter, 10–13 UserCenterExtent, 14 XCoordMacro, 15 YCoordMacro, 16 EPSGMacro.
class TQClass_VYRA_MapLayoutExtent : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapLayoutExtent, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 782;
    void InitProperties() override;
    // Texts 1120 "Scale" and 1450 "Map limits" joined by "/".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 185; }
    // The enclosing graphic element: its page edits the element's scale.
    TObject* GetFrameInfoHandler() override;

    TGIS_Extent UserExtent() const;
    void SetUserExtent(const TGIS_Extent& AValue);
    TGIS_Extent UserCenterExtent() const;
    void SetUserCenterExtent(const TGIS_Extent& AValue);
    bool UseUserExtent() const { return GetPVBoolean(5); }
    void SetUseUserExtent(bool AValue) { SetPVBoolean(5, AValue); }
    bool RoundMapLimits() const { return GetPVBoolean(6); }
    void SetRoundMapLimits(bool AValue) { SetPVBoolean(6, AValue); }
    double RoundStep() const { return GetPVReal(7); }
    void SetRoundStep(double AValue) { SetPVReal(7, AValue); }
    bool KeepScale() const { return GetPVBoolean(8); }
    void SetKeepScale(bool AValue) { SetPVBoolean(8, AValue); }
    bool UseUserCenter() const { return GetPVBoolean(9); }
    void SetUseUserCenter(bool AValue) { SetPVBoolean(9, AValue); }
    QString XCoordMacro() const { return GetPVString(14); }
    QString YCoordMacro() const { return GetPVString(15); }
    QString EPSGMacro() const { return GetPVString(16); }

    // The map information of the enclosing graphic element; none without one.
    TADC_VYRAMapInfo* GetVYRAMapInfo() const;
    // The centre of the map information's displayed extent; 0 without map information. Writing moves the user
    // centre extent by the difference on that axis.
    double CenterX() const;
    void SetCenterX(double AValue);
    double CenterY() const;
    void SetCenterY(double AValue);
    // The extent widened on one axis to the aspect of the enclosing element, around its centre, becomes the user
    // centre extent. Nothing without an enclosing element, for an element or extent without width or height.
    void AdjustUserCenter(double AXMin, double AXMax, double AYMin, double AYMax);
    void AdjustUserCenter(const TGIS_Extent& AExtent);
    // For the displayed extent of the map information; nothing without it.
    void AdjustUserCenter();
    // The user centre extent of the scale 1:AValue around the current centre, for the map's rectangle on the page;
    // nothing for 0 or without map information.
    void SetCenterScale(double AValue);

private:
    TQClass_GraphicElementar* ParentElement() const;
};

// A portal link of layout objects to the shapes of one map layer: 1 ConnectionLayer, 2 QLConditionLinks.
class TQClass_VYRA_MapObjectLink : public TQ_Quarvo, public IQuarvoVYRAMapObjectLink {
    QUARVO_CLASS(TQClass_VYRA_MapObjectLink, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1239;
    ~TQClass_VYRA_MapObjectLink() override;
    void InitProperties() override;
    // Text 8877 "Link options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 249; }

    QString ConnectionLayer() const { return GetPVString(1); }
    // The layer's fields are taken again from the map the enclosing picture element shows (none without one).
    void SetConnectionLayer(const QString& AValue);
    TQClass_QLConditionLinks* QLConditionLinks() const;
    // Empties the list, then adds the layer names of the enclosing map layout's run-time information.
    void GetMapLayerNames(TStringList& AList) const;
    // The field structure of the source layer (owned once set).
    TQClass_TableStructure* SourceLayerTabStruct() const { return FSourceLayerTabStruct.get(); }
    void SetSourceLayerTabStruct(std::unique_ptr<TQClass_TableStructure> AValue);
    // The fields of the map's vector layer named ConnectionLayer (display name, without regard to case) become the
    // source structure, one field definition per layer field of its kind; none without the map or that layer.
    void RefreshSourceLayerTabStruct(const TQClass_VYRA_Map* AMap);
    TQClass_TableStructure* MapObjectLink_SourceLayerTabStruct() override { return SourceLayerTabStruct(); }

private:
    std::unique_ptr<TQClass_TableStructure> FSourceLayerTabStruct;
};

enum class TRotationPointType : quint8 { rpt_CurrentViewCenter, rpt_UserPoint };

// The north arrow and the map rotation: 1 DrawNorthArrow, 2 X1, 3 Y1, 4 Width, 5 Height, 6 Angle (degrees),
// 7 RotationType, 8 UserRotationPointX, 9 UserRotationPointY.
class TQClass_VYRA_MapNorthArrow : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapNorthArrow, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1247;
    void InitProperties() override;
    void InitHelp() override;
    // Text 10095 "North arrow / Map rotation".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 494; }

    bool DrawNorthArrow() const { return GetPVBoolean(1); }
    void SetDrawNorthArrow(bool AValue) { SetPVBoolean(1, AValue); }
    qint16 X1() const { return GetPVInt16(2); }
    void SetX1(qint16 AValue) { SetPVInt16(2, AValue); }
    qint16 Y1() const { return GetPVInt16(3); }
    void SetY1(qint16 AValue) { SetPVInt16(3, AValue); }
    qint16 Width() const { return GetPVInt16(4); }
    void SetWidth(qint16 AValue) { SetPVInt16(4, AValue); }
    qint16 Height() const { return GetPVInt16(5); }
    void SetHeight(qint16 AValue) { SetPVInt16(5, AValue); }
    qint32 Angle() const { return GetPVInt32(6); }
    void SetAngle(qint32 AValue) { SetPVInt32(6, AValue); }
    TRotationPointType RotationType() const { return TRotationPointType(GetPVByte(7)); }
    void SetRotationType(TRotationPointType AValue) { SetPVByte(7, quint8(AValue)); }
    double UserRotationPointX() const { return GetPVReal(8); }
    void SetUserRotationPointX(double AValue) { SetPVReal(8, AValue); }
    double UserRotationPointY() const { return GetPVReal(9); }
    void SetUserRotationPointY(double AValue) { SetPVReal(9, AValue); }
    // The centre of the extent, or the user point.
    QPointF GetRotationPoint(const TGIS_Extent& AFullExtent) const;
};

class TQClass_VYRA_MapLegend;
class TQClass_VYRA_MapScaleBar;

class TQClass_VYRA_MapLayout : public TQ_Quarvo, public IQuarvoVYRAMapLayout {
    QUARVO_CLASS(TQClass_VYRA_MapLayout, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 884;
    static constexpr quint16 MapObjectLinksClassNumber = 1242;
    static constexpr quint16 OverlayManagerClassNumber = 1370;
    ~TQClass_VYRA_MapLayout() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    // Text 4958 "Map".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 166; }
    // Extent, frames, legend, scale bar, north arrow, overlay manager; the object links only while the enclosing
    // picture element has portal output.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_VYRA_MapLayoutExtent* Extent() const;
    TQClass_SitePlanFrames* Frames() const;
    TQClass_VYRA_MapLegend* Legend() const;
    TQClass_VYRA_MapScaleBar* ScaleBar() const;
    TQ_Quarvo* MapObjectLinks() const;
    TQClass_VYRA_MapNorthArrow* NorthArrow() const;
    TQ_Quarvo* OverlayManager() const;
    TMapRuntimeInformation* MapRuntimeInformation() const { return FMapRuntimeInformation.get(); }
    // The object links hold a link and the layout stands in no picture element, or in one with portal output.
    bool NeedBuildPortalInformation() const;
    // Appends one map frame with its horizontal and vertical grids and its four grid texts off; none without the
    // frames.
    TQClass_SitePlanFrame* AddSingleFrame();
    // For the map being prepared: the run-time layer names that may carry portal links become the display names
    // of its vector layers in their order, and every object link takes its layer's fields.
    void RefreshPortalLinkLayers(const TQClass_VYRA_Map& AMap);

    // ---- IQuarvoVYRAMapLayout ----
    bool SCALEBAR_DrawScaleBar() override;
    bool NORTHARROW_DrawNorthArrow() override;
    qint16 SCALEBAR_X1() override;
    qint16 SCALEBAR_Y1() override;
    qint16 SCALEBAR_WidthPercent() override;
    bool LEGEND_DrawLegend() override;
    qint16 LEGEND_X1() override;
    qint16 LEGEND_Y1() override;
    qint16 LEGEND_XWide() override;
    bool EXTENT_UseUserExtent() override;
    bool EXTENT_UseUserCenter() override;
    TGIS_Extent EXTENT_UserExtent() override;
    TGIS_Extent EXTENT_UserCenterExtent() override;
    bool EXTENT_RoundMapLimits() override;
    double EXTENT_RoundStep() override;
    TQClass_VYRA_MapLayoutExtent* MapLayout_Extent() override { return Extent(); }
    TMapRuntimeInformation* MapLayout_RuntimeInformation() override { return MapRuntimeInformation(); }
    TQClass_SitePlanFrames* MapLayout_SitePlanFrames() override { return Frames(); }
    TQClass_VYRA_MapNorthArrow* MapLayout_NorthArrow() override { return NorthArrow(); }
    TQClass_VYRA_MapScaleBar* MapLayout_ScaleBar() override { return ScaleBar(); }
    TQClass_VYRA_MapLegend* MapLayout_Legend() override { return Legend(); }
    TQClass_VYRA_OverlayManager* MapLayout_OverlayManager() override;

private:
    std::unique_ptr<TMapRuntimeInformation> FMapRuntimeInformation;
};

class TQClass_GraphicObjects;
class TQuarvoDC;
class TWO_System;
struct TQL_DrawOptions;

// Adds the layout's elements around a map shown in a picture element to the list on the layer, in this order: the
// frames with grids for the displayed extent, the north arrow (symbol 129 turned by 3600 - 10 * Angle at the
// element's corner plus X1, Y1), the scale bar (its positions relative to the map's rectangle) and the legend.
// Nothing without the graphic document on the layout's parent chain.
void VYRA_AddMapLayoutFeatures(TQ_Quarvo& AMapLayout, TQClass_GraphicObjects& AList, int ALayer,
                               TADC_VYRAMapInfo& AInfo, const TRect& AElementRect);
// What a variable picture asks of its map layout (VYRA_MapLayoutOperations), each nothing (false) for another
// object: the extent's AdjustUserCenter for the extent; the point converted from AEPSG into the print EPSG code of
// the shown map as the extent's centre (false when the conversion fails); a new site-plan frame without grids and
// grid texts.
void VYRA_AdjustMapLayoutUserCenter(TQ_Quarvo& AMapLayout, const TGIS_Extent& AExtent);
bool VYRA_SetMapLayoutUserCenterPoint(TQ_Quarvo& AMapLayout, TADC_VYRAMapInfo& AInfo, int AEPSG, double AX, double AY);
void VYRA_AddMapLayoutSingleFrame(TQ_Quarvo& AMapLayout);
// The layout's overlay manager places the overlays in the parent graphic for the element's rectangle (its
// HandleOverlays); nothing without a manager.
void VYRA_HandleMapLayoutOverlays(TQ_Quarvo& AMapLayout, TQ_Quarvo& AParentGraphic, const TRect& AElementRect,
                                  TQuarvoDC* ADC, TQ_Quarvo* ADrawParent, TWO_System* AWorld,
                                  const TQL_DrawOptions& ADrawOptions);

// A map layout of one paper format (the graphic document's format layouts): the user centre switched as given and
// one map frame without grids appended. Nothing for an object that is no map layout.
void VYRA_PrepareFormatMapLayout(TQ_Quarvo& AMapLayout, bool AUseUserCenter);

} // namespace quarvo
