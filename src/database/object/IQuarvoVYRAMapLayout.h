// The settings of a map layout (how a stored map is placed on a layout page), read by the document archive's map
// information of a map shown in a layout. The map layout implements it.
#pragma once

#include "map/kernel/TGIS_Extent.h"
#include "platform/ClassInfo.h"

namespace quarvo {

class TQClass_VYRA_MapLayoutExtent;
class TMapRuntimeInformation;
class TQClass_SitePlanFrames;
class TQClass_VYRA_MapNorthArrow;
class TQClass_VYRA_MapScaleBar;
class TQClass_VYRA_MapLegend;
class TQClass_VYRA_OverlayManager;

// Each operation reads one value; they stand in their slot order.
class IQuarvoVYRAMapLayout {
public:
    QUARVO_INTERFACE(IQuarvoVYRAMapLayout, "{B2566BC6-21A6-4B7F-A514-768EB0415A83}")
    virtual bool SCALEBAR_DrawScaleBar() = 0;
    virtual bool NORTHARROW_DrawNorthArrow() = 0;
    virtual qint16 SCALEBAR_X1() = 0;
    virtual qint16 SCALEBAR_Y1() = 0;
    virtual qint16 SCALEBAR_WidthPercent() = 0;
    virtual bool LEGEND_DrawLegend() = 0;
    virtual qint16 LEGEND_X1() = 0;
    virtual qint16 LEGEND_Y1() = 0;
    virtual qint16 LEGEND_XWide() = 0;
    virtual bool EXTENT_UseUserExtent() = 0;
    virtual bool EXTENT_UseUserCenter() = 0;
    virtual TGIS_Extent EXTENT_UserExtent() = 0;
    virtual TGIS_Extent EXTENT_UserCenterExtent() = 0;
    virtual bool EXTENT_RoundMapLimits() = 0;
    virtual double EXTENT_RoundStep() = 0;
    virtual TQClass_VYRA_MapLayoutExtent* MapLayout_Extent() = 0;
    virtual TMapRuntimeInformation* MapLayout_RuntimeInformation() = 0;
    virtual TQClass_SitePlanFrames* MapLayout_SitePlanFrames() = 0;
    virtual TQClass_VYRA_MapNorthArrow* MapLayout_NorthArrow() = 0;
    virtual TQClass_VYRA_MapScaleBar* MapLayout_ScaleBar() = 0;
    virtual TQClass_VYRA_MapLegend* MapLayout_Legend() = 0;
    virtual TQClass_VYRA_OverlayManager* MapLayout_OverlayManager() = 0;

protected:
    ~IQuarvoVYRAMapLayout() = default;
};

} // namespace quarvo
