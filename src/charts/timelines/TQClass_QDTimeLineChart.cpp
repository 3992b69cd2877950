/*
 * Sets up a time axis and the chart that owns it as trees of numbered properties. InitProperties
 * registers each child object under a number and the accessors fetch it by the same number, so
 * both must change together. An accessor's result can be null, so code that calls through one
 * tests it first. The axis title lives in two places, the plain text in property 1 and the
 * translations in property 7, and both go to shared text helpers. GetTextExtend builds a sample
 * label from the range and text settings and measures it.
 */
#include "charts/timelines/TQClass_QDTimeLineChart.h"

#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_QLConditionLinks.h"
#include "elements/TQClass_QReportCells.h"
#include "primitives/QuarvoFontDrawing.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineAxis)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineChart)

void TQClass_QDTimeLineAxis::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    // The first number is the property index the accessors use, the second the sort id; the two
    // can differ, as with the translations at index 7 and sort id 1.
    InitQuarvoClass(TQClass_QDTimeAxisRange::Class(), 2, 2);
    InitQuarvoClass(TQClass_QDTimeAxisScale::Class(), 3, 3);
    InitQuarvoClass(TQClass_QDTimeAxisText::Class(), 4, 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetDrawUpperAxis(false);
    InitQuarvoClass(TQClass_QLConditionLinks::Class(), 6);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 7, 1);
}

void TQClass_QDTimeLineAxis::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Needs the translations object from InitProperties, so the seeding waits for this later step.
    SeedTranslatedPropertyText(*this, 1, Title_LocalizeStrings());
}

QString TQClass_QDTimeLineAxis::GetUserClassName() const {
    return GetText(3371);
}

void TQClass_QDTimeLineAxis::TreeViewUI_CreateChildNodes() {
    inherited::TreeViewUI_CreateChildNodes();
    const auto* Chart = GetParentClass<TQClass_DrawQDChart>();
    if (Chart && Chart->PortalEnabled()) TreeViewUI_AddChildClass(ConditionLinks());
}

QString TQClass_QDTimeLineAxis::Title() const {
    return TranslatedPropertyText(*this, 1, Title_LocalizeStrings());
}

void TQClass_QDTimeLineAxis::SetTitle(const QString& Value) {
    SetTranslatedPropertyText(*this, 1, Title_LocalizeStrings(), Value);
}

TQClass_QDTimeAxisRange* TQClass_QDTimeLineAxis::AxisRange() const {
    return GetObjectAs<TQClass_QDTimeAxisRange>(2);
}

TQClass_QDTimeAxisScale* TQClass_QDTimeLineAxis::AxisScale() const {
    return GetObjectAs<TQClass_QDTimeAxisScale>(3);
}

TQClass_QDTimeAxisText* TQClass_QDTimeLineAxis::AxisText() const {
    return GetObjectAs<TQClass_QDTimeAxisText>(4);
}

TQClass_QLConditionLinks* TQClass_QDTimeLineAxis::ConditionLinks() const {
    return GetObjectAs<TQClass_QLConditionLinks>(6);
}

TQClass_LocalizeStrings* TQClass_QDTimeLineAxis::Title_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(7);
}

void TQClass_QDTimeLineAxis::GetTextExtend(const TWO_System* AWorld, TDateTime AFirst, TDateTime ALast, int& AXWide,
                                           int& AYWide) {
    // Zeroed before the font test, so the early return still leaves defined results.
    AXWide = 0;
    AYWide = 0;
    TQClass_QDTimeAxisText* Text = AxisText();
    TQClass_Font* Font = Text ? Text->Font() : nullptr;
    if (!Font) return;
    QString Sample;
    if (Text->TextMode() == TtatMode::tatm_relative) {
        // Both stay 0 without a range object, which makes the sample a plain zero with its
        // decimals.
        TDateTime Start = 0;
        TDateTime End = 0;
        if (TQClass_QDTimeAxisRange* Range = AxisRange()) Range->FinalStartEnd(AFirst, ALast, Start, End);
        // Date values count in days, so a day is the base unit and the cases below convert from
        // it. Months and years use average lengths (365.25 / 12 = 30.4375), which is enough for
        // estimating a label's width.
        const double Days = End - Start;
        double Units = Days;
        switch (Text->RelativeMode()) {
        case TTimeRange::tiaxrt_hours:
            Units = Days * 24;
            break;
        case TTimeRange::tiaxrt_months:
            Units = Days / 30.4375;
            break;
        case TTimeRange::tiaxrt_years:
            Units = Days / 365.25;
            break;
        case TTimeRange::tiaxrt_minutes:
            Units = Days * 1440;
            break;
        default:
            break;
        }
        // The cast drops the fraction: 400 days in years is 1.095, so with two decimals the sample
        // reads "1.00". A NaN or infinite value is replaced by 0 first, because converting it to
        // an integer is undefined.
        Sample = QString::number(std::isfinite(Units) ? qint64(Units) : 0) + QLatin1Char('.') +
                 QString(Text->Decimals(), QLatin1Char('0'));
    } else {
        // The data range plays no part here; the width follows from the format and the moment of
        // the call.
        Sample = FormatDateTime(Text->DateTimeFormat(), Now());
    }
    GetTextExtendAngle(*Font, AWorld, Sample, AXWide, AYWide);
}

void TQClass_QDTimeLineChart::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDTimeLineAxis::Class(), 1, 1);
    // Ticks are switched on just when the call reports success; the right axis gets no such
    // preset.
    if (InitQuarvoClass(TQClass_QDTimeLineYAxis::Class(), 2, 2))
        if (TQClass_QDTimeLineYAxis* Left = LeftYAxis()) Left->SetDrawTicks(true);
    InitQuarvoClass(TQClass_QDTimeLineYAxis::Class(), 3, 3);
}

QString TQClass_QDTimeLineChart::GetUserClassName() const {
    return GetText(6209);
}

TQClass_QDTimeLineAxis* TQClass_QDTimeLineChart::TimeAxis() const {
    return GetObjectAs<TQClass_QDTimeLineAxis>(1);
}

TQClass_QDTimeLineYAxis* TQClass_QDTimeLineChart::LeftYAxis() const {
    return GetObjectAs<TQClass_QDTimeLineYAxis>(2);
}

TQClass_QDTimeLineYAxis* TQClass_QDTimeLineChart::RightYAxis() const {
    return GetObjectAs<TQClass_QDTimeLineYAxis>(3);
}

void TQClass_QDTimeLineChart::SetYAxisScaleForStackPercent(bool ARestore) {
    // Each side is tested separately, so a missing left axis does not stop the right one from
    // switching.
    if (TQClass_QDTimeLineYAxis* Left = LeftYAxis()) Left->SetForStackPercent(ARestore);
    if (TQClass_QDTimeLineYAxis* Right = RightYAxis()) Right->SetForStackPercent(ARestore);
}

} // namespace quarvo
