/*
 * Sets up a value axis with its defaults and keeps its title in two places, the plain text in
 * property 3 and the translations in child 5. Reading, writing and the seeding after
 * initialisation all pass this same pair to shared helpers, so both numbers must stay in step with
 * InitProperties. The scale itself belongs to child 4, to which the stacked-percent switch is
 * forwarded.
 */
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineYAxis)

void TQClass_QDTimeLineYAxis::InitProperties() {
    inherited::InitProperties();
    // Each default is written only when the call reports true, so the setters do not run
    // unconditionally.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawAxis(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetDrawTicks(false);
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    if (InitQuarvoClass(TQClass_ValueAxisParams::Class(), 4))
        if (TQClass_ValueAxisParams* params = AxisParams()) params->PrepareForCharts();
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 5);
}

void TQClass_QDTimeLineYAxis::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 3, Title_LocalizeStrings());
}

QString TQClass_QDTimeLineYAxis::GetUserClassName() const {
    // The position under the chart decides the side: 2 is the left axis, and every other position
    // counts as the right one.
    return GetText(Ident() == 2 ? 3372 : 3373);
}

int TQClass_QDTimeLineYAxis::GetImageIndex() const {
    return Ident() == 2 ? 7 : 135;
}

QString TQClass_QDTimeLineYAxis::Title() const {
    return TranslatedPropertyText(*this, 3, Title_LocalizeStrings());
}

void TQClass_QDTimeLineYAxis::SetTitle(const QString& Value) {
    SetTranslatedPropertyText(*this, 3, Title_LocalizeStrings(), Value);
}

TQClass_ValueAxisParams* TQClass_QDTimeLineYAxis::AxisParams() const {
    return GetObjectAs<TQClass_ValueAxisParams>(4);
}

TQClass_LocalizeStrings* TQClass_QDTimeLineYAxis::Title_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(5);
}

void TQClass_QDTimeLineYAxis::SetForStackPercent(bool ARestore) {
    if (TQClass_ValueAxisParams* params = AxisParams()) params->SetForStackPercent(ARestore);
}

} // namespace quarvo
