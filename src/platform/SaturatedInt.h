#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace quarvo {

// APos + AOffset, computed in 64 bits and held to the 32-bit range of page coordinates: a position read from a file
// may lie at the edge of that range, where the plain sum would overflow.
inline qint32 SaturatedSum(qint32 APos, qint64 AOffset) {
    return qint32(std::clamp<qint64>(qint64(APos) + AOffset, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

} // namespace quarvo
