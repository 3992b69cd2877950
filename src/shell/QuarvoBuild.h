// The constants of the build: the version the program shows, the build identifier and the date and time of the
// build. The error report, the information window and the smart date word "Quarvo" read them.
#pragma once

#include "platform/DateTime.h"

#include <QString>

namespace quarvo {

// The build identifier (the project version of the build).
QString QuarvoBuildID();
// The date and time at which the build was configured, as a local date-time value.
TDateTime QuarvoBuildDateTime();

} // namespace quarvo
