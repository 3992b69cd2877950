// What the layout side asks of a map layout (the child of a variable picture that shows a stored map) beyond
// reading it through IQuarvoVYRAMapLayout: filled at start-up by the map's registration. Unbound, each operation
// does nothing (false).
#pragma once

#include "map/kernel/TGIS_Extent.h"

#include <functional>

namespace quarvo {

class TADC_VYRAMapInfo;
class TQ_Quarvo;

struct TVYRA_MapLayoutOperations {
    // The extent's user centre becomes the extent, widened on one axis to the aspect of the element.
    std::function<void(TQ_Quarvo& AMapLayout, const TGIS_Extent& AExtent)> AdjustUserCenter;
    // The point, converted from the EPSG code AEPSG into the print EPSG code of the map shown with the map
    // information, becomes the centre of the extent; false when it cannot be converted.
    std::function<bool(TQ_Quarvo& AMapLayout, TADC_VYRAMapInfo& AInfo, int AEPSG, double AX, double AY)>
        SetUserCenterPoint;
    // Appends a site-plan frame with the horizontal and vertical grids and the four grid texts off.
    std::function<void(TQ_Quarvo& AMapLayout)> AddSingleFrame;
};
inline TVYRA_MapLayoutOperations VYRA_MapLayoutOperations;

} // namespace quarvo
