// The scale bar of the geometry editor's viewer: a bar of a round length (1, 2 or 5 times a power of ten of the
// unit, at most four fifths of the control) with that length written above it. Units are set by EPSG code; the
// program's own code 904201 stands for metric units (metres, kilometres from 1000 m); for other codes the map
// units are shown as they are. The background stays transparent. Nothing raises: without a viewer, layers or zoom
// the bar is not drawn.
#pragma once

#include <QPointer>
#include <QWidget>

namespace quarvo {

class TQuarvo_GisViewerWnd;

class TGIS_ControlScale : public QWidget {
public:
    static constexpr int MetricUnits = 904201;

    explicit TGIS_ControlScale(QWidget* AParent);
    void SetGIS_Viewer(TQuarvo_GisViewerWnd* AViewer);
    TQuarvo_GisViewerWnd* GIS_Viewer() const { return FViewer; }
    int UnitsEPSG() const { return FUnitsEPSG; }
    void SetUnitsEPSG(int AValue);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& AValue);
    // The length shown and its text for the current zoom; 0 and empty when nothing is drawn.
    double BarLength(QString* AText = nullptr) const;
    // The largest of 1, 2 or 5 times a power of ten not above AMost (above 0).
    static double RoundLength(double AMost);
    // A length in metres as "n m", from 1000 m on as "n km".
    static QString MetricText(double AMetres);

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QPointer<TQuarvo_GisViewerWnd> FViewer;
    int FUnitsEPSG = MetricUnits;
    QColor FColor = Qt::white;
};

} // namespace quarvo
