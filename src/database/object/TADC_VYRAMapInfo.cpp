/*
 * Answers questions about a map shown in a layout by asking the layout settings and the prepared
 * map, with a default for each answer when one of them is absent. The extent to show is chosen and
 * rounded in one place, DisplayExtent; centre, scale, fitted rectangle and scale size all start
 * from it. Nothing is cached except MapLayoutRect, so a changed setting counts at the next call.
 * MapLayoutRect has to be set before positions, the scale bar width and the scale are asked.
 */
#include "database/object/TADC_VYRAMapInfo.h"

#include "database/object/IQuarvoVYRAMapPrint.h"

#include <cmath>

namespace quarvo {

namespace {

constexpr double DefaultRoundStep = 1000;

// Both axes must have a real size; the all-zero default extent therefore does not count as valid.
bool ValidExtent(const TGIS_Extent& AExtent) {
    return AExtent.XMin < AExtent.XMax && AExtent.YMin < AExtent.YMax;
}

} // namespace

IQuarvoVYRAMapLayout* TADC_VYRAMapInfo::Layout() const {
    // The cast gives null for a missing object as well as for one without the interface, so the
    // callers need a single test.
    return dynamic_cast<IQuarvoVYRAMapLayout*>(FMapLayout);
}

IQuarvoVYRAMapPrint* TADC_VYRAMapInfo::MapPrint() const {
    // Goes through Map() and not FMap, so a watched map that has been freed gives null here.
    return dynamic_cast<IQuarvoVYRAMapPrint*>(Map());
}

bool TADC_VYRAMapInfo::DrawScalebar() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout && layout->SCALEBAR_DrawScaleBar();
}

bool TADC_VYRAMapInfo::DrawNorthArrow() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout && layout->NORTHARROW_DrawNorthArrow();
}

bool TADC_VYRAMapInfo::DrawLegend() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout && layout->LEGEND_DrawLegend();
}

int TADC_VYRAMapInfo::ScalebarX1Pos() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    // The setting is relative to the rectangle: position 15 with a left edge of 100 gives 115.
    return layout ? layout->SCALEBAR_X1() + MapLayoutRect.Left : 0;
}

int TADC_VYRAMapInfo::ScalebarY1Pos() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->SCALEBAR_Y1() + MapLayoutRect.Top : 0;
}

int TADC_VYRAMapInfo::LegendXPos() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->LEGEND_X1() + MapLayoutRect.Left : 0;
}

int TADC_VYRAMapInfo::LegendYPos() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->LEGEND_Y1() + MapLayoutRect.Top : 0;
}

int TADC_VYRAMapInfo::ScalebarWidth() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    if (!layout) return 0;
    // halves round to even
    return int(std::nearbyint(layout->SCALEBAR_WidthPercent() / 100.0 * MapLayoutRect.Width()));
}

int TADC_VYRAMapInfo::LegendXWide() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->LEGEND_XWide() : 0;
}

bool TADC_VYRAMapInfo::UseUserExtent() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout && layout->EXTENT_UseUserExtent();
}

bool TADC_VYRAMapInfo::UseUserCenter() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout && layout->EXTENT_UseUserCenter();
}

TGIS_Extent TADC_VYRAMapInfo::UserExtent() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->EXTENT_UserExtent() : TGIS_Extent();
}

TGIS_Extent TADC_VYRAMapInfo::UserCenter() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->EXTENT_UserCenterExtent() : TGIS_Extent();
}

bool TADC_VYRAMapInfo::RoundMapLimits() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->EXTENT_RoundMapLimits() : true;
}

double TADC_VYRAMapInfo::RoundStep() const {
    IQuarvoVYRAMapLayout* layout = Layout();
    return layout ? layout->EXTENT_RoundStep() : DefaultRoundStep;
}

TGIS_Extent TADC_VYRAMapInfo::PRINT_MapExtent() const {
    IQuarvoVYRAMapPrint* map = MapPrint();
    return map ? map->PRINT_MapExtent() : TGIS_Extent();
}

QString TADC_VYRAMapInfo::PRINT_MapUnits() const {
    IQuarvoVYRAMapPrint* map = MapPrint();
    return map ? map->PRINT_MapUnits() : QString();
}

int TADC_VYRAMapInfo::PRINT_MapEPSG() const {
    IQuarvoVYRAMapPrint* map = MapPrint();
    return map ? map->PRINT_MapEPSG() : 0;
}

bool TADC_VYRAMapInfo::HasUserExtent() const {
    return UseUserExtent() && ValidExtent(UserExtent());
}

bool TADC_VYRAMapInfo::HasUserCenter() const {
    return UseUserCenter() && ValidExtent(UserCenter());
}

double TADC_VYRAMapInfo::CheckRoundExtentMin(double Value) const {
    const double step = RoundStep();
    // A step of 0 would divide by zero in the next line.
    if (!RoundMapLimits() || step <= 0) return Value;
    // With step 1000, 5400 becomes 5000.
    return std::trunc(Value / step) * step;
}

double TADC_VYRAMapInfo::CheckRoundExtentMax(double Value) const {
    const double step = RoundStep();
    if (!RoundMapLimits() || step <= 0) return Value;
    // Taking off 1 first keeps a value that lies on a step where it is: 5000 gives trunc(4.999) =
    // 4, and 4000 + 1000 is 5000 again.
    return std::trunc((Value - 1) / step) * step + step;
}

TGIS_Extent TADC_VYRAMapInfo::DisplayExtent() const {
    // A valid user extent goes before the user centre.
    if (HasUserCenter() && !HasUserExtent()) return UserCenter();
    // With neither a user extent nor a map the source is all zero. The default step then makes it
    // 0 to 1000 on both axes, so the width and height used by the other methods are not zero.
    const TGIS_Extent source = HasUserExtent() ? UserExtent() : PRINT_MapExtent();
    return TGIS_Extent{CheckRoundExtentMin(source.XMin), CheckRoundExtentMin(source.YMin),
                       CheckRoundExtentMax(source.XMax), CheckRoundExtentMax(source.YMax)};
}

double TADC_VYRAMapInfo::GetCenterX() const {
    const TGIS_Extent extent = DisplayExtent();
    return extent.XMin + (extent.XMax - extent.XMin) / 2;
}

double TADC_VYRAMapInfo::GetCenterY() const {
    const TGIS_Extent extent = DisplayExtent();
    return extent.YMin + (extent.YMax - extent.YMin) / 2;
}

double TADC_VYRAMapInfo::MapScale() const {
    const TGIS_Extent extent = DisplayExtent();
    const double width = extent.XMax - extent.XMin;
    const int pixels = MapLayoutRect.Width();
    // A bound hook decides alone, also about a rectangle without width; the formula below is the
    // fallback.
    if (VYRAMapInfoWorld.RoundedScale) return VYRAMapInfoWorld.RoundedScale(width, pixels);
    // A width of 2000 on 1000 layout units gives 20000. A rectangle without width gives 1 in place
    // of a division by zero.
    return pixels > 0 ? std::nearbyint(width * 10000 / pixels) : 1;
}

void TADC_VYRAMapInfo::RecalcMapLayoutRect(const TRect& ElementRect) {
    // Without the hook MapLayoutRect keeps its last value.
    if (!VYRAMapInfoWorld.FittedViewPort) return;
    const TGIS_Extent extent = DisplayExtent();
    MapLayoutRect = VYRAMapInfoWorld.FittedViewPort(extent.XMax - extent.XMin, extent.YMax - extent.YMin, ElementRect);
}

void TADC_VYRAMapInfo::CalculateScaleSize(double Scale, int& Width, int& Height) const {
    if (Scale == 0) return;
    // The reverse of the fallback in MapScale: an extent 2000 wide at scale 20000 gives 2000 / 2 =
    // 1000.
    const TGIS_Extent extent = DisplayExtent();
    // halves round to even
    Width = int(std::nearbyint((extent.XMax - extent.XMin) / (Scale / 10000)));
    Height = int(std::nearbyint((extent.YMax - extent.YMin) / (Scale / 10000)));
}

} // namespace quarvo
