// The circle chart: points in a circle whose direction comes from an angle parameter and whose distance from the
// centre comes from a value parameter on a radial axis. Its settings also draw the chart's template: the outer
// circle and one spoke per angle sector.
#pragma once

#include "core/TQ_Quarvo.h"
#include "elements/TQClass_WorldPoints3D.h"

#include <memory>

namespace quarvo {

class TQClass_AngleParam;
class TQClass_QDChartParameter;
class TQClass_QDChartTemplate;
class TQClass_ValueAxisParams;
class TQuarvoDC;
class TStringList;
class TWO_System;

// The point (x, y) turned about the origin by ADegrees (counter-clockwise for positive angles); a turn by exactly 0
// keeps the point.
void RotatePoint(double& AX, double& AY, double ADegrees);

// Class 1151, the radius: 1 ChartParameter, 2 AxisParams (sort id 1, the chart defaults when new). Text 1246
// "Radius", image 6, change 203.
class TQClass_QDChartAxisCircle : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartAxisCircle, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1151;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 6; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;

    TQClass_QDChartParameter* ChartParameter() const;
    TQClass_ValueAxisParams* AxisParams() const;
};

// Class 1152: 1 QDChartAxisCircle (sort id 1), 2 AngleParam (sort id 2). Text 3976 "Circle diagramm", image 433,
// help 8637. The spoke ends are run-time data, recomputed whenever the template is drawn.
class TQClass_QDChartCircle : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartCircle, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1152;
    ~TQClass_QDChartCircle() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 433; }

    TQClass_QDChartAxisCircle* QDChartAxisCircle() const;
    TQClass_AngleParam* AngleParam() const;

    // The outer ends of the spokes: (1, 0) turned by k * 360 / n for each of the n sectors of the angle's simple
    // segment definition (none without one).
    void CalcSegmentPoints();
    // The spoke end of the sector; none outside the list.
    TQClass_WorldPoint3D* GetAngleSemgentPoint(int AIndex) const;
    int SegmentPointCount() const { return FSegmentPoints ? FSegmentPoints->PointCount() : 0; }
    // The outer circle (radius 1 about the origin of the chart world) with the template's contour, then one spoke
    // per sector from the centre with the template's main-division line, on the layer (or as export records of
    // AExportParent). The pens are as wide as the page world makes them. The context's pen and brush stay.
    void DrawCircleTemplate(TQuarvoDC& ADC, TQ_Quarvo* AExportParent, const TWO_System& APageWorld,
                            const TWO_System& AChartWorld, const TQClass_QDChartTemplate& ATemplate, quint8 ALayer);
    // Clears the list, then the data types of the radius formula and of the angle formula.
    void GetUsedDatTypes(TStringList& AList) const;

private:
    std::unique_ptr<TQClass_WorldPoints3D> FSegmentPoints;
};

} // namespace quarvo
