#include "charts/timelines/TQClass_QDTimeLineRegression.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "platform/LeastForm.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_RegressionTextResult)
QUARVO_CLASS_IMPL(TQClass_RegressionTextResults)
QUARVO_CLASS_IMPL(TQClass_RegressionLogOptions)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineRegression)

// The texts of the results, the logs and the warnings come with the regression calculation.
QUARVO_LEAST_FORM("the regression calculation of time lines");

void TQClass_RegressionTextResult::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTextType(TRegrResTextType::rrtt_RegressionFormula);
    if (InitProperty<TQ_PropertyReal>(2)) SetRxPos(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetRyPos(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetClipText(false);
    InitQuarvoClass(TQClass_Font::Class(), 5);
    InitQuarvoClass(TQClass_RegressionTTestSettings::Class(), 6);
    InitQuarvoClass(TQClass_RegressionChiTestSettings::Class(), 7);
    InitQuarvoClass(TQClass_RegressionFTestSettings::Class(), 8);
}

void TQClass_RegressionTextResult::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8677);
}

TQClass_Font* TQClass_RegressionTextResult::Font() const {
    return GetObjectAs<TQClass_Font>(5);
}

TQClass_RegressionTTestSettings* TQClass_RegressionTextResult::TTestSettings() const {
    return GetObjectAs<TQClass_RegressionTTestSettings>(6);
}

TQClass_RegressionChiTestSettings* TQClass_RegressionTextResult::ChiTestSettings() const {
    return GetObjectAs<TQClass_RegressionChiTestSettings>(7);
}

TQClass_RegressionFTestSettings* TQClass_RegressionTextResult::FTestSettings() const {
    return GetObjectAs<TQClass_RegressionFTestSettings>(8);
}

void TQClass_RegressionTextResults::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_RegressionTextResult::Class());
}

TQClass_RegressionTextResult* TQClass_RegressionTextResults::Result(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_RegressionTextResult*>(Items()[size_t(AIndex)]);
}

QString TQClass_RegressionTextResults::GetUserClassName() const {
    return GetText(8571);
}

void TQClass_RegressionTextResults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_RegressionTextResult::Class();
    CollectionOptions.PropsMsg = 202;
    CollectionOptions.HintRes = 1749;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_RegressionLogOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetLogFolder(QString());
    for (int Ident = 2; Ident <= 5; ++Ident)
        if (InitProperty<TQ_PropertyByte>(Ident)) SetPVBoolean(Ident, true);
}

QString TQClass_RegressionLogOptions::GetUserClassName() const {
    return GetText(6634);
}

void TQClass_QDTimeLineRegression::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TimeLineSourceLink::Class(), 2, 1);
    InitQuarvoClass(TQClass_TimeLineSourceLinks::Class(), 3, 2);
    InitQuarvoClass(TQClass_CurveVisualResults::Class(), 4, 3);
    InitQuarvoClass(TQClass_RegressionTextResults::Class(), 5, 4);
    if (InitProperty<TQ_PropertyByte>(7)) SetUseDetailProtocol(false);
    InitQuarvoClass(TQClass_RegressionLogOptions::Class(), 8);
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

TQClass_RegressionTextResults* TQClass_QDTimeLineRegression::RegressionTextResults() const {
    return GetObjectAs<TQClass_RegressionTextResults>(5);
}

TQClass_RegressionLogOptions* TQClass_QDTimeLineRegression::RegressionLogOptions() const {
    return GetObjectAs<TQClass_RegressionLogOptions>(8);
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
