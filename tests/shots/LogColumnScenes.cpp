// The borehole log column of B1 on page 1 of its A4 layout: a single-object frame at 1:25 whose log shows the
// layers 0 to 5 m with their fills and boundaries, the alternation of layer 3 in blocks, the well filter in the
// middle fifth of the column, and the centre line; the layer texts beside it and the depths on its left.
#include "ShotScenes.h"

#include "logs/DrawLogFixture.h"
#include "logs/TQClass_LogLayers.h"
#include "primitives/TQClass_Line.h"

namespace quarvo::shots {

QImage BoreholeLogColumnScene(TShotSession&) {
    test::TB1Fixture fixture;
    test::TB1Layout<test::TFixedPictureLog> layout(fixture);
    TQClass_LogSpecialElements* special = layout.Log->LogParams()->LogGraphic()->LogSpecialElements();
    special->LogFilters()->SetDrawFilters(true);
    special->LogLines()->SetDrawLines(true);
    special->LogLines()->CenterLine()->SetStyle(2);
    layout.Log->MakeTexts = [](int ACount) {
        static const char* names[] = {"Topsoil, brown", "Sand, medium dense, grey", "Silt and clay, alternating",
                                      "Gravel, sandy", "Mixed rock: clay and sandstone", "Sandstone, weathered"};
        auto texts = test::TB1Pictures::Texts(ACount);
        for (int i = 0; i < ACount && i < 6; ++i) texts->At(i)->TheText = QLatin1String(names[i]);
        return texts;
    };
    layout.Calculate();
    layout.SetPage(1);
    return DrawLayoutPage(*layout.Layout->GraphicObjects(), {545, 763}, TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
