#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"

#include "base/QuarvoDateTexts.h"
#include "core/TQ_Property.h"
#include "platform/StringList.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MesdataDataTypeInfo)

namespace {
constexpr TDateTime OneMinute = 1.0 / 1440.0;
}

TQClass_MesdataDataTypeInfo::~TQClass_MesdataDataTypeInfo() = default;

void TQClass_MesdataDataTypeInfo::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetPVInt32(1, 5000);
    if (InitProperty<TQ_PropertyInt16>(2)) SetPVInt16(2, 1000);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 10);
}

void TQClass_MesdataDataTypeInfo::InitRuntime() {
    inherited::InitRuntime();
    FIDs = std::make_unique<TStringList>();
}

void TQClass_MesdataDataTypeInfo::SetLoadMinDate(TDateTime Value) {
    FLoadMinDate = FUseTimeStamp ? TruncateToMinutes(Value) : std::trunc(Value);
}

void TQClass_MesdataDataTypeInfo::SetLoadMaxDate(TDateTime Value) {
    FLoadMaxDate = FUseTimeStamp ? TruncateToMinutes(Value) + OneMinute : std::trunc(Value) + 1.0;
}

} // namespace quarvo
