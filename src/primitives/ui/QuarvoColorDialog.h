// The colour dialog of the graphics with the program's 16 remembered custom colours (the editor option
// ColorDialogColors), and the entries that the sign boxes, style drop-downs and the rich-text colour pop-up list from
// the three global palettes.
#pragma once

#include "platform/Types.h"

class QPainter;
class QRect;
class QWidget;

namespace quarvo {

enum class TSignStyle : quint8;
struct TSignTables;

// The colour dialog owned by Owner, starting at Color with the remembered custom colours. OK stores the chosen
// colour into Color, copies the dialog's 16 custom colours back into the remembered ones and gives true; cancel
// (or a silent start) gives false and changes nothing.
bool ExecuteColorDialog(QWidget* Owner, TColor& Color);

// The preview of a palette entry in the rectangle: a brush style as a framed swatch in black on white, a pen style
// as a black line across the middle, a colour as a framed swatch of it. Other styles and indexes outside the
// palettes draw nothing.
void DrawPaletteCell(QPainter* Cnvs, TSignStyle SgnStyle, const TSignTables& Tables, int SgnIdx,
                     bool UseDefaultVectorColor, const QRect& ARect);

// Makes the palettes the program's sign-entry source (brush styles for sbsBitMap, pen styles for sbsLine, the
// global colour palette for sbsColor and sbsUniqueColor without a colour table) and DrawPaletteCell its cell
// drawing. Called by RegisterClassIds_primitives.
void RegisterPaletteEntrySource();

} // namespace quarvo
