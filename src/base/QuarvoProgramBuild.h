// The three constants of this program's own build that the online update compares with the builds an update server
// offers: the major version, the build number and the time the build was made.
#pragma once

#include "platform/DateTime.h"

#include <QString>

namespace quarvo {

inline constexpr quint8 QuarvoMajorVersion = 10;
// A letter and seven digits: positions 2 to 4, 5 to 6 and 7 to 8 are read as numbers.
inline const QString& QuarvoBuildNr() {
    static const QString BuildNr = QStringLiteral("Q2680524");
    return BuildNr;
}
// 25 June 2024, 16:02:30.
inline TDateTime QuarvoBuildTime() {
    return EncodeDate(2024, 6, 25) + EncodeTime(16, 2, 30, 0);
}

} // namespace quarvo
