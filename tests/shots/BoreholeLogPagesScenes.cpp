// The borehole log of B1 on both pages of its A4 layout side by side (1:25, 5 m a page), with its depth scale on the
// left and its groundwater levels on the right: page 1 from 0 to 5 m with the well filter and the alternation, page 2
// from 5 to 10 m with the mixed rock and the bottom of the log.
#include "ShotScenes.h"

#include "logs/GroundwaterColumnFixture.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_LogLayers.h"

#include <QPainter>

namespace quarvo::shots {

QImage BoreholeLogPagesScene(TShotSession&) {
    test::TB1GroundwaterFixture fixture;
    test::TB1GroundwaterLayout layout(fixture);
    layout.AddLevels({{1.80, 0, 0}, {6.50, 0, 0}});
    test::TB1Layout<test::TFixedPictureLog>& base = layout.Base;
    // the log stands clear of the scale, so that its depth texts do not meet the scale's labels
    base.Log->SetElementPosition(400, test::TB1Fixture::LogYPos, 1150, test::TB1Fixture::LogYWide);
    base.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    auto scale = CreateRuntime<TQClass_DrawDepthScale>(base.Frame->GroupObjects());
    scale->SetElementPosition(110, test::TB1Fixture::LogYPos, 80, test::TB1Fixture::LogYWide);
    scale->GetBasic()->SetLayer(1);
    scale->DrawParam()->Axis()->SetAnzahlTeil(1);
    base.Frame->GroupObjects()->Insert(std::move(scale));
    layout.Calculate();
    QImage both(1100, 763, QImage::Format_RGB32);
    both.fill(Qt::lightGray);
    QPainter painter(&both);
    for (const int page : {1, 2}) {
        base.SetPage(page);
        painter.drawImage((page - 1) * 550, 0,
                          DrawLayoutPage(*base.Layout->GraphicObjects(), {545, 763},
                                         TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10)));
    }
    return both;
}

} // namespace quarvo::shots
