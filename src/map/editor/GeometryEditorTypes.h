// The enumerations of the geometry editor and its drawing manager. Stored values are the ordinals; members are never
// reordered. The geometry kind itself (TGeometryMode) and the set of kinds an object type supports
// (TSupportedGeometries, one byte, bit n for mode n) live in base/Q3_TC.h.
#pragma once

#include "base/Q3_TC.h"

namespace quarvo {

// What mouse clicks do on the editor's viewer: nothing, add a vertex, or move/insert/delete vertices.
enum class TEditMode : quint8 { emEmpty, emNew, emModify };
QUARVO_ENUM_RANGE(TEditMode, emEmpty, emModify)

// The text form of a geometry handed out: WKT, EWKT ("SRID=<epsg>;" + WKT) or a GeoJSON geometry.
enum class TGeometryFormat : quint8 { gfWKT, gfEWKT, gfJSON };
QUARVO_ENUM_RANGE(TGeometryFormat, gfWKT, gfJSON)

// Whether the editor builds its own background and editing layers (lnYes) or uses those of the viewer (lnNo).
enum class TLayerNeeds : quint8 { lnYes, lnNo };
QUARVO_ENUM_RANGE(TLayerNeeds, lnYes, lnNo)

// Why the drawing manager redraws: nothing, a vertex moves, or a vertex is inserted at a middle point.
enum class TWhyRedraw : quint8 { wrEmpty, wrNewCoord, wrInsertPoint };
QUARVO_ENUM_RANGE(TWhyRedraw, wrEmpty, wrInsertPoint)

} // namespace quarvo
