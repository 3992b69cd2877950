// The map information of a stored map (a document of type "QGM") shown in a layout: it joins the map prepared from
// the document, the map-layout settings of the picture element and the rectangle of the layout that the map takes,
// and computes the shown extent, its centre, the map scale, the layout rectangle of the extent's aspect and the
// layout size of a scale.
//
// Both connected objects are read through their interfaces (IQuarvoVYRAMapLayout, IQuarvoVYRAMapPrint) and are not
// owned. Without them, or when an object lacks its interface, every property gives its default: switches false,
// positions and widths 0, extents all zero, RoundMapLimits true, RoundStep 1000, empty units and EPSG code 0.
#pragma once

#include "core/QuarvoGuardedPtr.h"
#include "database/object/IQuarvoVYRAMapLayout.h"
#include "database/object/VYRAMapInfoWorld.h"
#include "platform/ClassInfo.h"
#include "platform/Types.h"

#include <QString>

#include <memory>

namespace quarvo {

class IQuarvoVYRAMapPrint;

class TADC_VYRAMapInfo : public TObject {
public:
    // The map remembers itself when it is prepared for the document, and then writes its print extent here. A map
    // with a life token (IQuarvoLifeToken) is watched and reads none once it is freed, also when it was shown in
    // several layouts; any other must outlive the information or connect none before it goes.
    void ConnectMap(TObject* AMap) {
        FMap = AMap;
        FMapGuard = TGuardedPtr<TObject>::Guard(AMap);
        FMapGuarded = bool(FMapGuard);
    }
    void ConnectLayout(TObject* AMapLayout) { FMapLayout = AMapLayout; }
    TObject* VYRA_MapLayout() const { return FMapLayout; }
    TObject* Map() const { return FMapGuarded ? FMapGuard.get() : FMap; }
    // Lives as long as the map information: an object that keeps a pointer to it checks a weak copy first.
    std::weak_ptr<const bool> Alive() const { return FAlive; }

    TGIS_Extent PrintExtent;
    TRect MapLayoutRect;
    bool UseScreenBuffer = true;

    bool DrawScalebar() const;
    bool DrawNorthArrow() const;
    bool DrawLegend() const;
    // The layout's positions moved by the left and top of MapLayoutRect.
    int ScalebarX1Pos() const;
    int ScalebarY1Pos() const;
    int LegendXPos() const;
    int LegendYPos() const;
    // The layout's percentage of the width of MapLayoutRect, rounded.
    int ScalebarWidth() const;
    int LegendXWide() const;
    bool UseUserExtent() const;
    bool UseUserCenter() const;
    TGIS_Extent UserExtent() const;
    TGIS_Extent UserCenter() const;
    bool RoundMapLimits() const;
    double RoundStep() const;
    TGIS_Extent PRINT_MapExtent() const;
    QString PRINT_MapUnits() const;
    int PRINT_MapEPSG() const;

    // The switch is set and the extent's minima lie below its maxima.
    bool HasUserExtent() const;
    bool HasUserCenter() const;
    // Rounded to the step (towards zero for the minimum, up to the next step above the maximum) while rounding is on
    // and the step positive; else unchanged. With step 1000, 5000 stays 5000 and 5001 becomes 6000.
    double CheckRoundExtentMin(double Value) const;
    double CheckRoundExtentMax(double Value) const;
    // The user extent rounded, else the user centre unrounded, else the print extent rounded.
    TGIS_Extent DisplayExtent() const;
    double GetCenterX() const;
    double GetCenterY() const;
    // The rounded scale of the displayed width on the width of MapLayoutRect.
    double MapScale() const;
    // MapLayoutRect := the largest rectangle of the displayed extent's aspect centred in ElementRect.
    void RecalcMapLayoutRect(const TRect& ElementRect);
    // The layout width and height of the displayed extent at the scale; both left as they are for scale 0.
    void CalculateScaleSize(double Scale, int& Width, int& Height) const;

private:
    IQuarvoVYRAMapLayout* Layout() const;
    IQuarvoVYRAMapPrint* MapPrint() const;

    TObject* FMapLayout = nullptr;
    TObject* FMap = nullptr;
    TGuardedPtr<TObject> FMapGuard;
    bool FMapGuarded = false;
    std::shared_ptr<const bool> FAlive = std::make_shared<const bool>(true);
};

} // namespace quarvo
