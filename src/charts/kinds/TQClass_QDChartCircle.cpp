/*
 * Holds the settings of a circle chart and draws its background in chart units, where the outer
 * circle has radius 1 about the origin. Drawing first refills FSegmentPoints from the angle's
 * segment definition and then draws a spoke to each point. The lookup functions read that same
 * list, so they show the sectors as of the last calculation, not later changes to the definition.
 */
#include "charts/kinds/TQClass_QDChartCircle.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "core/TQ_Property.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "runtime/text/QuarvoMacros.h"

#include <QScopeGuard>

#include <cmath>
#include <numbers>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDChartAxisCircle)
QUARVO_CLASS_IMPL(TQClass_QDChartCircle)

void RotatePoint(double& AX, double& AY, double ADegrees) {
    if (ADegrees == 0) return;
    const double w = ADegrees * std::numbers::pi / 180;
    // Both results are computed from the old coordinates before either is written back; assigning
    // AX first would spoil the second formula. For example (1, 0) turned by 90 degrees gives x =
    // cos 90 = 0 and y = sin 90 = 1.
    const double x = AX * std::cos(w) - AY * std::sin(w);
    const double y = AX * std::sin(w) + AY * std::cos(w);
    AX = x;
    AY = y;
}

// ---------------------------------------------------------------------------------------------------------------
// Radius

void TQClass_QDChartAxisCircle::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 1);
    // Only new settings receive the chart defaults, so a stored radius range survives loading.
    if (InitQuarvoClass(TQClass_ValueAxisParams::Class(), 2, 1))
        if (TQClass_ValueAxisParams* params = AxisParams()) params->PrepareForCharts();
}

QString TQClass_QDChartAxisCircle::GetUserClassName() const {
    return GetText(1246);
}

TObject* TQClass_QDChartAxisCircle::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

TQClass_QDChartParameter* TQClass_QDChartAxisCircle::ChartParameter() const {
    return GetObjectAs<TQClass_QDChartParameter>(1);
}

TQClass_ValueAxisParams* TQClass_QDChartAxisCircle::AxisParams() const {
    return GetObjectAs<TQClass_ValueAxisParams>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Circle chart

TQClass_QDChartCircle::~TQClass_QDChartCircle() = default;

void TQClass_QDChartCircle::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartAxisCircle::Class(), 1, 1);
    InitQuarvoClass(TQClass_AngleParam::Class(), 2, 2);
}

void TQClass_QDChartCircle::InitRuntime() {
    inherited::InitRuntime();
    // The list starts empty, so SegmentPointCount is 0 until CalcSegmentPoints has run.
    FSegmentPoints = CreateRoot<TQClass_WorldPoints3D>();
}

void TQClass_QDChartCircle::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8637);
}

QString TQClass_QDChartCircle::GetUserClassName() const {
    return GetText(3976);
}

TQClass_QDChartAxisCircle* TQClass_QDChartCircle::QDChartAxisCircle() const {
    return GetObjectAs<TQClass_QDChartAxisCircle>(1);
}

TQClass_AngleParam* TQClass_QDChartCircle::AngleParam() const {
    return GetObjectAs<TQClass_AngleParam>(2);
}

void TQClass_QDChartCircle::CalcSegmentPoints() {
    if (!FSegmentPoints) FSegmentPoints = CreateRoot<TQClass_WorldPoints3D>();
    // The old points go before the definition is examined, so a missing angle or segment
    // definition leaves an empty list and not outdated spokes.
    FSegmentPoints->FreeAll();
    const TQClass_AngleParam* angle = AngleParam();
    const TQClass_SegmentDef* segments = angle ? angle->SegmentDef() : nullptr;
    const TQClass_SimpleSegmentDef* simple = segments ? segments->SimpleSegmentDef() : nullptr;
    const int n = simple ? simple->SegmentCount() : 0;
    for (int k = 0; k < n; ++k) {
        double x = 1, y = 0;
        // The conversion to double keeps the division from being cut to whole degrees: with n = 7,
        // sector 1 lies at 51.43 degrees, not 51. With n = 4 the points are (1, 0), (0, 1), (-1,
        // 0) and (0, -1), apart from rounding. For n = 0 the loop does not run, so nothing is
        // divided by zero.
        RotatePoint(x, y, double(k) * 360 / n);
        FSegmentPoints->AddPoint(x, y, 0);
    }
}

TQClass_WorldPoint3D* TQClass_QDChartCircle::GetAngleSemgentPoint(int AIndex) const {
    return FSegmentPoints && AIndex >= 0 && AIndex < FSegmentPoints->PointCount() ? FSegmentPoints->Point(AIndex)
                                                                                  : nullptr;
}

void TQClass_QDChartCircle::DrawCircleTemplate(TQuarvoDC& ADC, TQ_Quarvo* AExportParent, const TWO_System& APageWorld,
                                               const TWO_System& AChartWorld, const TQClass_QDChartTemplate& ATemplate,
                                               quint8 ALayer) {
    // pens take their widths from the page, the figures their places from the chart
    const QPen oldPen = ADC.Pen();
    // Without a brush the circle is drawn as an outline and does not cover what lies beneath it.
    const QBrush oldBrush = ADC.SelectBrush(Qt::NoBrush);
    // The guard restores pen and brush on each way out, including the early return when there are
    // no spokes to draw.
    const auto restore = qScopeGuard([&] {
        ADC.SelectPen(oldPen);
        ADC.SelectBrush(oldBrush);
    });
    // Style 0 means no line. A missing contour skips only the circle; the spokes are still drawn.
    if (const TQClass_Line* contour = ATemplate.Contour(); contour && contour->Style() != 0) {
        ADC.SelectPen(contour->CreatePen(APageWorld));
        contour->MakeCircle(ADC, AExportParent, AChartWorld, ALayer, 0, 0, 1, false);
    }
    // Runs before the spoke style is tested, so the sector points are up to date after drawing
    // even if no spoke is visible.
    CalcSegmentPoints();
    const TQClass_Line* spokes = ATemplate.MainDivisions();
    if (!spokes || spokes->Style() == 0) return;
    ADC.SelectPen(spokes->CreatePen(APageWorld));
    for (int k = 0; k < SegmentPointCount(); ++k) {
        // The index stays below SegmentPointCount, so the lookup finds a point and needs no null
        // test.
        const TQClass_WorldPoint3D* end = GetAngleSemgentPoint(k);
        spokes->MakeLine(ADC, AExportParent, AChartWorld, ALayer, 0, 0, end->X(), end->Y());
    }
}

void TQClass_QDChartCircle::GetUsedDatTypes(TStringList& AList) const {
    // Cleared once, before both formulas, so that the list ends with the types of radius and angle
    // together. A missing part only leaves out its own types.
    AList.Clear();
    if (const TQClass_QDChartAxisCircle* radius = QDChartAxisCircle())
        if (const TQClass_QDChartParameter* parameter = radius->ChartParameter())
            ExtractMacroPrefixes(parameter->Formula(), AList);
    if (const TQClass_AngleParam* angle = AngleParam()) ExtractMacroPrefixes(angle->Formula(), AList);
}

} // namespace quarvo
