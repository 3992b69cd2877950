// The hints that the map windows of the section and site-plan tools share for their zoom and "Show all" buttons
// (texts the text table holds under no number).
#pragma once

#include "base/QuarvoTexts.h"

#include <QString>

namespace quarvo {

// The zoom text of that number with the line about the mouse wheel below it.
inline QString MapToolZoomHint(quint16 AText) {
    return GetText(AText) + QStringLiteral("\n(Use also the mouse wheel to zoom in or out)");
}

inline QString MapToolShowAllHint() {
    return QStringLiteral("Show all");
}

} // namespace quarvo
