// The symbol log beside the log of B1 on page 1 of its A4 layout (1:25): a wavy line kind along layer 2, two
// entries side by side along layer 4 (continued on page 2), striped bars and a second line kind along layer 3.
#include "ShotScenes.h"

#include "logs/SymbolLogFixture.h"

namespace quarvo::shots {

QImage SymbolLogScene(TShotSession&) {
    test::TB1Fixture fixture;
    test::TSymbolLogLayout layout(fixture, 60);
    // right beside the log column
    layout.Column->SetElementPosition(420, test::TB1Fixture::LogYPos, 60, test::TB1Fixture::LogYWide);
    layout.Column->Pictures = {{1.20, 3.50, 1}, {3.50, 3.73, 20, 3}, {3.73, 6.00, 1, 2}};
    layout.Base.Calculate();
    layout.Base.SetPage(1);
    return DrawLayoutPage(*layout.Base.Layout->GraphicObjects(), {545, 763},
                          TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
