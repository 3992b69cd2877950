// The DXF file of an export model (QuarvoGrfExport.h): a text file of group-code and value lines, each ending in
// CR LF, in the layout of release 2000 (AC1015) with the header, the tables of line types, layers, text styles and
// block records, the blocks and the entities.
//
// What the model holds becomes:
// - outlines: LINE (two points, open), LWPOLYLINE (open or closed), CIRCLE, ELLIPSE, and ARC (an elliptic arc as an
//   ELLIPSE with start and end parameters), in the colour index of the pen;
// - hatched areas: a solid HATCH of the fill's master colour over the outline, left out with RemoveSolids (the
//   vector strokes of a fill arrive as outlines of their own);
// - texts: TEXT at the reference point with the font's alignment, height (points on paper) and angle;
// - groups: with BlockStructure one block per group (nested groups as references inside their block) and a
//   reference at (0, 0, 0) where the group stands; without it the group's content in its place.
// An outline of fewer than two points, a hatch of fewer than three and an empty text write nothing. Coordinates
// are world units (tenths of a millimetre on the page, Y growing downwards) divided by Scale, Y measured upwards
// from PageHeight. Texts outside printable ASCII are written as \U+XXXX.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <functional>

namespace quarvo {

class TQ_Quarvo;

struct TDXFExportSettings {
    // groups as blocks with references; else their content in place
    bool BlockStructure = true;
    // leave out the solid fills
    bool RemoveSolids = false;
    // world units (tenths of a millimetre) per drawing unit: 1, 10 or 100; any other value counts as 1
    int Scale = 1;
    // the page height in world units: DXF Y = (PageHeight - Y) / Scale
    qint32 PageHeight = 0;
    // the name of a layer number; an empty name (or no function) gives the number as the name
    std::function<QString(quint8)> LayerName;
};

// The settings of the graphic editor options ("DXFExportBlockStructure", "DXFRemoveSolids", "DXFExportScale").
TDXFExportSettings DXFExportSettingsFromEditorOptions(qint32 APageHeight);

// The file text of the model's elements (the first element list of AModel); group block names are set on the
// groups (DXFBlockName) as they are written.
QByteArray CreateDXFText(TQ_Quarvo& AModel, const TDXFExportSettings& ASettings);
// CreateDXFText into the file, replaced as a whole: EFOpenError when it cannot be created, EWriteError when it
// cannot be written; a failed write leaves an existing file as it was.
void WriteDXFFile(TQ_Quarvo& AModel, const TDXFExportSettings& ASettings, const QString& AFileName);

} // namespace quarvo
