// The EPSG codes of the coordinate reference systems that the PROJ database of this installation knows. The
// dictionary registration checks the codes of an EPSG dictionary against them.
#pragma once

#include <QList>

namespace quarvo {

// Appends the EPSG codes of the geographic systems (2D, then 3D), then of the projected systems, each group by
// ascending code; deprecated systems are left out. A PROJ database that cannot be opened or read raises: an empty
// answer would make every code of an EPSG dictionary look unknown.
void ListEPSGCodes(QList<int>& ACodes);

} // namespace quarvo
