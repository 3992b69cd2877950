// A rectangle in map units: the extent of a layer, a shape or a view.
#pragma once

namespace quarvo {

struct TGIS_Extent {
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;

    double Width() const { return XMax - XMin; }
    double Height() const { return YMax - YMin; }
    // Min not above max on both axes.
    bool IsValid() const { return XMin <= XMax && YMin <= YMax; }
};

} // namespace quarvo
