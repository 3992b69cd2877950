// The drawing of data series next to the polyline element: a curve with the area between it and the base line
// (DrawCurveAndArea), a band between two curves (DrawCurveBand) and colour bands per point (DrawColorBands). The
// points come as a table of already converted coordinates, one record per point read by field index as integers:
// 0 the value coordinate a (across, clipped to Rect's Left..Right, the base line of areas at Left), 1 the running
// coordinate b (Top..Bottom bound the intersections), 2 the second value a2 (bands), 4 the status (1 or 2: a
// break), 7 the colour (colour bands). Polygons and polylines are drawn through a temporary polyline element with a
// copy of SignOutLine: on DrawDC in World, or into Writer when it is given.
//
// Nothing raises for a missing or short table: fewer than 2 records draw nothing.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "platform/Types.h"

namespace quarvo {

class TQ_Quarvo;
class TQClass_SignOutLine;
class TQClass_Table;
class TQuarvoDC;
class TWO_System;

// The option bits of DrawCurveAndArea.
enum TCurveDrawFlag : quint8 {
    cdf_MirrorH = 1,        // mirror the output's horizontal direction
    cdf_MirrorV = 2,        // mirror the output's vertical direction
    cdf_CloseToAxis = 4,    // the outline runs along the base line where an area starts or ends on it
    cdf_Swap = 8,           // the value coordinate becomes vertical, the running coordinate horizontal
    cdf_BreakAtPoint = 16,  // a break point still ends the curve at its own position
    cdf_NoAreaLegend = 32,  // no area fill (the series has a colour legend)
    cdf_NoAreaBand = 64,    // no area fill (the series has a band to a second parameter)
    cdf_LogScale = 128,     // logarithmic running axis: the last record holds its range R in field 1
};

// Bit i set when Boolean i is true (i = 0..6); bit 7 is the caller's.
quint8 MakeCurveDrawFlags(bool B0, bool B1, bool B2, bool B3, bool B4, bool B5, bool B6);

// With cdf_LogScale the table's last record is read and removed. The logarithmic transform applies to curve points
// only, and is skipped when Rect has no height or the range R is 1 or less.
void DrawCurveAndArea(TWO_System* World, TQuarvoDC* DrawDC, TQ_Quarvo* Writer, const TQL_DrawOptions& DrawOpt,
                      quint8 Layer, const TRect& Rect, TQClass_Table* Points, const TQClass_SignOutLine* SignOutLine,
                      quint8 Options);
// The band between a and a2, clamped to Left..Right; nothing with ColorLegend or an empty fill sign.
void DrawCurveBand(TWO_System* World, TQuarvoDC* DrawDC, TQ_Quarvo* Writer, const TQL_DrawOptions& DrawOpt,
                   bool Mirror, bool Swap, bool ColorLegend, quint8 Layer, const TRect& Rect, TQClass_Table* Points,
                   const TQClass_SignOutLine* SignOutLine);
// One area per point in the point's colour: with Bars between the pairs of records (1, 2), (3, 4), ...; otherwise
// from the base line to the curve between the split points with the neighbours.
void DrawColorBands(TWO_System* World, TQuarvoDC* DrawDC, TQ_Quarvo* Writer, const TQL_DrawOptions& DrawOpt,
                    bool Mirror, bool Swap, bool Bars, quint8 Layer, const TRect& Rect, TQClass_Table* Points);

} // namespace quarvo
