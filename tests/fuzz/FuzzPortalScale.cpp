// The scale a web-portal request gives a layout's quick settings: the input's lines as the request's parameters.
// A conversion error is the answer to any text that is no scale; the scale always stays within 1 to 30000, so that
// the depth elements never divide by 0 or draw at a scale nobody can read.
#include "FuzzInit.h"

#include "core/TQ_Quarvo.h"
#include "logs/TQClass_QVC_ScaleParams.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    TStringList params;
    for (const QString& line : QString::fromUtf8(fuzz::Bytes(Data, Size)).split(QLatin1Char('\n'))) params.Add(line);
    auto scale = CreateRoot<TQClass_QVC_ScaleParamsVerScale>();
    try {
        scale->AssignPortalParams(params);
    } catch (const EConvertError&) {
        if (scale->Scale() != 100) std::abort();
        return 0;
    }
    if (scale->Scale() < TQClass_QVC_ScaleParams::MinPortalScale ||
        scale->Scale() > TQClass_QVC_ScaleParams::MaxPortalScale)
        std::abort();
    return 0;
}
