// The drawing of an archived document that has been prepared for display, shared by the picture element and the
// picture cells of report tables: a picture fitted into the rectangle (its aspect kept with AFit, centred), a
// graphic document stretched or fitted, a stored map at one inch a 254 world units.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "platform/Types.h"

class QPainter;

namespace quarvo {

class TQClass_DocumentItem;
class TWO_System;

// The prepared display object of the document into the device rectangle; false when it has none that draws (an
// information record or nothing prepared).
bool DrawPreparedArchiveDocument(const TQClass_DocumentItem& ADocument, TWO_System& AWorld, QPainter* APainter,
                                 const TRect& ADevice, const TQL_DrawOptions& ADrawOpt, bool AFit);

} // namespace quarvo
