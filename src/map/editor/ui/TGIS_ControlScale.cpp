/*
 * Draws a scale bar that stands for a round number of map units at the viewer's current zoom. The
 * setters store their value and ask for a repaint; paintEvent gets length and text from BarLength
 * and turns the length back into pixels. The zoom is read anew on each paint, so the bar follows
 * it with the next repaint.
 */
#include "map/editor/ui/TGIS_ControlScale.h"

#include "base/QuarvoNumberTexts.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QPainter>

#include <cmath>

namespace quarvo {

TGIS_ControlScale::TGIS_ControlScale(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("GIS_ControlScale1"));
    // Mouse events pass through to the widget below, so the bar does not block work on the map.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TGIS_ControlScale::SetGIS_Viewer(TQuarvo_GisViewerWnd* AViewer) {
    FViewer = AViewer;
    update();
}

void TGIS_ControlScale::SetUnitsEPSG(int AValue) {
    FUnitsEPSG = AValue;
    update();
}

void TGIS_ControlScale::SetColor(const QColor& AValue) {
    FColor = AValue;
    update();
}

double TGIS_ControlScale::BarLength(QString* AText) const {
    if (!FViewer) return 0;
    const IGIS_Viewer& viewer = *FViewer->Viewer();
    if (viewer.IsEmpty() || viewer.Zoom() <= 0 || width() <= 0) return 0;
    // Width 200 at zoom 0.5 leaves room for 200 * 0.8 / 0.5 = 320 units; RoundLength makes 200 of
    // it, which paintEvent draws 100 pixels long.
    const double step = RoundLength(width() * 0.8 / viewer.Zoom());
    if (AText) *AText = FUnitsEPSG == MetricUnits ? MetricText(step) : FloatToStrGeneralPoint(step);
    return step;
}

double TGIS_ControlScale::RoundLength(double AMost) {
    // For 320 the power of ten is 100; 500 is too long, 200 fits. The larger factor must be tried
    // first. AMost must be above 0 for the logarithm.
    double step = std::pow(10.0, std::floor(std::log10(AMost)));
    for (const double factor : {5.0, 2.0})
        if (step * factor <= AMost) return step * factor;
    return step;
}

QString TGIS_ControlScale::MetricText(double AMetres) {
    return AMetres >= 1000 ? FloatToStrGeneralPoint(AMetres / 1000) + QStringLiteral(" km")
                           : FloatToStrGeneralPoint(AMetres) + QStringLiteral(" m");
}

void TGIS_ControlScale::paintEvent(QPaintEvent*) {
    QString text;
    const double step = BarLength(&text);
    if (step <= 0) return;
    const int length = qMax(1, int(std::lround(step * FViewer->Viewer()->Zoom())));
    QPainter painter(this);
    const int base = height() - 3;
    // the bar and its text in black on a white underlay, so that they read over any map
    painter.fillRect(QRect(0, base - 4, length + 2, 5), FColor);
    painter.fillRect(QRect(1, base - 3, length, 3), Qt::black);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width(), base - 4), Qt::AlignLeft | Qt::AlignBottom, text);
}

} // namespace quarvo
