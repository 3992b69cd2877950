#include "charts/timelines/TQClass_QDTimeLineRegression.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQ_Property.h"
#include "platform/LeastForm.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineRegression)

// The text results (5) and the log options (8) come with the regression calculation.
QUARVO_LEAST_FORM("the regression calculation of time lines");

void TQClass_QDTimeLineRegression::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TimeLineSourceLink::Class(), 2, 1);
    InitQuarvoClass(TQClass_TimeLineSourceLinks::Class(), 3, 2);
    InitQuarvoClass(TQClass_CurveVisualResults::Class(), 4, 3);
    if (InitProperty<TQ_PropertyByte>(7)) SetUseDetailProtocol(false);
}

void TQClass_QDTimeLineRegression::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8653);
}

QString TQClass_QDTimeLineRegression::GetUserClassName() const {
    return GetText(8538);
}

TQClass_TimeLineSourceLink* TQClass_QDTimeLineRegression::RegressionMasterSource() const {
    return GetObjectAs<TQClass_TimeLineSourceLink>(2);
}

TQClass_TimeLineSourceLinks* TQClass_QDTimeLineRegression::RegressionSources() const {
    return GetObjectAs<TQClass_TimeLineSourceLinks>(3);
}

TQClass_CurveVisualResults* TQClass_QDTimeLineRegression::CurveVisualResults() const {
    return GetObjectAs<TQClass_CurveVisualResults>(4);
}

void TQClass_QDTimeLineRegression::ClearGraphicResults() {
    if (TQClass_CurveVisualResults* Results = CurveVisualResults()) Results->ClearDisplays();
}

void TQClass_QDTimeLineRegression::SetDependentSeriesTimeRanges() {
    throw EQuarvoError::CreateStr(QStringLiteral("The time range of a time-line regression is not available yet."));
}

void TQClass_QDTimeLineRegression::CalcRegression() {
    throw EQuarvoError::CreateStr(QStringLiteral("The calculation of a time-line regression is not available yet."));
}

} // namespace quarvo
