// The groundwater column beside the log of B1 on page 1 of its A4 layout (1:25): a level at 1.80 m, and a level
// struck at 3.00 m that rose to 2.50 m, joined by arrows and a line; each with its sign, its tick to the exact depth
// and its depth text.
#include "ShotScenes.h"

#include "logs/GroundwaterColumnFixture.h"

namespace quarvo::shots {

QImage GroundwaterColumnScene(TShotSession&) {
    test::TB1GroundwaterFixture fixture;
    test::TB1GroundwaterLayout layout(fixture);
    layout.AddLevels({{1.80, 0, 0}, {0, 3.00, 2.50}});
    layout.Calculate();
    layout.Base.SetPage(1);
    return DrawLayoutPage(*layout.Base.Layout->GraphicObjects(), {545, 763},
                          TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
