// The circle chart's template in a chart world of its own: the outer circle and the spokes of eight sectors.
#include "ShotScenes.h"

#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_AngleParam.h"

#include <QPainter>

namespace quarvo::shots {

QImage CircleChartScene(TShotSession&) {
    constexpr int size = 420;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    TQuarvoDC dc(&painter);
    auto chart = CreateRoot<TQClass_QDChartCircle>();
    auto chartTemplate = CreateRoot<TQClass_QDChartTemplate>();
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    const TWO_SystemEx world(-1.05, 1.05, 1.05, -1.05, 0, 0, size, size);
    chart->DrawCircleTemplate(dc, nullptr, page, world, *chartTemplate, 0);
    return image;
}

} // namespace quarvo::shots
