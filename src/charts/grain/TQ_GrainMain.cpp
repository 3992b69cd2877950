#include "charts/grain/TQ_GrainMain.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "core/TQ_Property.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainMain)

namespace {

TDateTime WholeMinutes(TDateTime AValue) {
    return std::trunc(AValue * 1440) / 1440;
}

} // namespace

void TQClass_GrainMain::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAnalysisType(TTrialType::an_None);
    if (InitProperty<TQ_PropertyString>(2)) SetNumber(QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPerson(QString());
    if (InitProperty<TQ_PropertyDateTime>(4)) SetCompleted(Now());
    if (InitProperty<TQ_PropertyString>(5)) SetExtractionType(QString());
    if (InitProperty<TQ_PropertyDateTime>(6)) SetExtractionDate(Now());
    if (InitProperty<TQ_PropertyString>(7)) SetRates(QString());
    if (InitProperty<TQ_PropertyString>(8)) SetComment(QString());
    InitQuarvoClass(TQClass_GrainFilterAnalysis::Class(), 9);
    InitQuarvoClass(TQClass_GrainAlluviumAnalysis::Class(), 10);
    if (InitProperty<TQ_PropertyByte>(12)) SetPVByte(12, 0);
    if (InitProperty<TQ_PropertyString>(13)) SetPVString(13, QString());
    if (InitProperty<TQ_PropertyString>(14)) SetPVString(14, QString());
    InitQuarvoClass(TQClass_GrainKoehnAnalysis::Class(), 15);
    if (InitProperty<TQ_PropertyByte>(16)) SetKoehn(0);
    InitQuarvoClass(TQClass_GrainChartSetup::Class(), 17);
    InitQuarvoClass(TQClass_GrainCalcs::Class(), 18);
    if (InitProperty<TQ_PropertyString>(19)) SetSoilType(QString());
    InitQuarvoClass(TQClass_GrainFilterAnalysis::Class(), 21);
    if (InitProperty<TQ_PropertyByte>(22)) SetPreSieve(false);
}

void TQClass_GrainMain::AfterInitProperties() {
    inherited::AfterInitProperties();
    const TTrialType type = GetAnalysisType();
    if (type == TTrialType::an_Filter || type == TTrialType::an_Combined)
        if (TQClass_GrainFilterAnalysis* filter = GetFilterAnalysis()) filter->RecalcFilterData();
}

void TQClass_GrainMain::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11409);
}

QString TQClass_GrainMain::GetUserClassName() const {
    return GetText(5325);
}

void TQClass_GrainMain::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo.ClipboardInfo = {};
    ClipboardInfo.ClassChangeMsg = 0;
    ClipboardInfo.ItemsChangeMsg = 0;
    ClipboardInfo.ItemClassName.clear();
}

void TQClass_GrainMain::SetCompleted(TDateTime Value) {
    SetPVTDateTime(4, WholeMinutes(Value));
}

TQClass_GrainFilterAnalysis* TQClass_GrainMain::GetFilterAnalysis() const {
    return GetObjectAs<TQClass_GrainFilterAnalysis>(9);
}

TQClass_GrainAlluviumAnalysis* TQClass_GrainMain::GetAlluviumAnalysis() const {
    return GetObjectAs<TQClass_GrainAlluviumAnalysis>(10);
}

TQClass_GrainKoehnAnalysis* TQClass_GrainMain::GetKoehnAnalysis() const {
    return GetObjectAs<TQClass_GrainKoehnAnalysis>(15);
}

TQClass_GrainChartSetup* TQClass_GrainMain::GetGrainChartSetup() const {
    return GetObjectAs<TQClass_GrainChartSetup>(17);
}

TQClass_GrainCalcs* TQClass_GrainMain::GetGrainCalcs() const {
    return GetObjectAs<TQClass_GrainCalcs>(18);
}

TQClass_GrainFilterAnalysis* TQClass_GrainMain::GetPreFilterAnalysis() const {
    return GetObjectAs<TQClass_GrainFilterAnalysis>(21);
}

} // namespace quarvo
