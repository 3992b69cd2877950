// The borehole log of B1 on page 1 of its A4 layout (1:25) with the data-sequence column beside it: the cone
// resistance as a red curve every 5 cm and a friction ratio as bars, with depth and value axes and the grid.
#include "ShotScenes.h"

#include "logs/DataSeqColumnFixture.h"

namespace quarvo::shots {

QImage DataSequenceColumnScene(TShotSession&) {
    test::TB1Fixture fixture;
    test::AddDataSequenceStructures(fixture.Definitions());
    test::TB1DataSeqLayout layout(fixture);
    test::AddDataSequence(layout.Object(), QStringLiteral("Cone"), test::ConeValues());
    std::vector<std::pair<double, QString>> friction;
    for (int i = 1; i <= 20; ++i) friction.emplace_back(i * 0.5, QString::number(1 + (i % 4) * 0.8, 'f', 1));
    test::AddDataSequence(layout.Object(), QStringLiteral("Friction"), friction);
    TQClass_DataSeqSerie& bars = layout.AddBars(QStringLiteral("Friction"));
    bars.Graphic()->Curve()->SignOutLine()->OutLine()->SetColor(0x806020);
    layout.Base.Calculate();
    layout.Base.SetPage(1);
    return DrawLayoutPage(*layout.Base.Layout->GraphicObjects(), {545, 763},
                          TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
