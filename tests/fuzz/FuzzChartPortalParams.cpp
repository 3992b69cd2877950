// The portal parameters of the chart quick-view objects, as the web portal sends them: the input (UTF-8) split at
// line ends is the parameter list, given to the time range, the relative start and the left-axis parameter. The
// time range must end up with date-times of the calendar (or 0), so that its calculated variables and its own
// parameter texts never fail.
#include "FuzzInit.h"

#include "charts/quickview/TQClass_QVC_Charts.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"

#include <cmath>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(fuzz::Bytes(Data, Size));
    TStringList Params;
    for (const QString& Line : Text.split(QLatin1Char('\n'))) Params.Add(Line);

    auto Range = CreateRoot<TQClass_QVC_TimeLineAxisRange>();
    Range->AssignPortalParams(Params);
    for (const double Value : {Range->StartAbsolute(), Range->EndAbsolute()})
        if (!std::isfinite(Value) || Value < -693593.0 || Value >= 2958466.0) std::abort();
    TLTO_CalculatedLocTypeVars Vars;
    Range->AddCalculatedLocTypeVars(&Vars);
    TStringList Out;
    Range->GetPortalParams(Out);

    auto Start = CreateRoot<TQClass_QVC_TimeLineStartRelative>();
    Start->AssignPortalParams(Params);
    if (static_cast<quint8>(Start->StartRelativeType()) > 4) std::abort();

    auto Left = CreateRoot<TQClass_QVC_TimeLineLeftAxisParam>();
    Left->AssignPortalParams(Params);
    return 0;
}
