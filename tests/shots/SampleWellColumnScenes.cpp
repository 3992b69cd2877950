// The borehole log of B1 on page 1 of its A4 layout (1:25) with the sample column beside it (the samples 1.00-1.50
// and 4.00-4.20 with their symbols and ticks) and the well-construction column (a borehole of 300 mm to 3 m, a casing
// of 100 mm to 2 m and a screen below it, with the depth labels).
#include "ShotScenes.h"

#include "logs/SampleWellColumnFixture.h"

namespace quarvo::shots {

QImage SampleWellColumnScene(TShotSession&) {
    test::TB1Fixture fixture;
    test::TB1SampleWellLayout layout(fixture);
    layout.Samples->Samples = {{1.00, 1.50, QStringLiteral("P1 1.00-1.50")},
                               {4.00, 4.20, QStringLiteral("P2 4.00-4.20")}};
    layout.Base.Calculate();
    layout.Base.SetPage(1);
    return DrawLayoutPage(*layout.Base.Layout->GraphicObjects(), {545, 763},
                          TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
