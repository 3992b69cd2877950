/*
 * Holds a scale and its portal HTML, and turns portal text into a checked scale value. The base
 * class does all the work; the vertical and horizontal classes supply only their name and help
 * number. The one parameter announced by GetPortalParameterInfo is the one AssignPortalParams
 * reads at index 0, so the two must change together.
 */
#include "logs/TQClass_QVC_ScaleParams.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QVC_ScaleParams)
QUARVO_CLASS_IMPL(TQClass_QVC_ScaleParamsVerScale)
QUARVO_CLASS_IMPL(TQClass_QVC_ScaleParamsHorScale)

void TQClass_QVC_ScaleParams::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord32>(1)) SetScale(100);
    if (InitProperty<TQ_PropertyString>(2)) SetFrameHTML(QString());
}

void TQClass_QVC_ScaleParams::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

int TQClass_QVC_ScaleParams::GetPortalParameterInfo(TStringList* AList) {
    if (AList) AList->Add(GetUserClassName());
    return 1;
}

void TQClass_QVC_ScaleParams::AssignPortalParams(const TStringList& Params) {
    if (Params.Count() < 1) return;
    const QString text = Params.Strings(0);
    qint64 value = 0;
    // The range is tested in 64 bits before the cast: 4294967396 would otherwise narrow to a
    // plausible 100. Throwing here, ahead of SetScale, keeps the old value.
    if (!TryStrToInt64(text, value) || value < MinPortalScale || value > MaxPortalScale)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    SetScale(quint32(value));
}

void TQClass_QVC_ScaleParamsVerScale::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3653);
}

QString TQClass_QVC_ScaleParamsVerScale::GetUserClassName() const {
    return GetText(3573);
}

void TQClass_QVC_ScaleParamsHorScale::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3656);
}

QString TQClass_QVC_ScaleParamsHorScale::GetUserClassName() const {
    return GetText(3239);
}

} // namespace quarvo
