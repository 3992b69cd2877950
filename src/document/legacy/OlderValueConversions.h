// The value conversions that every converter of older stored documents shares: the older parameter records of lines,
// fonts, signs, fills, symbols, texts and pictures written into the current classes. Each writes only the properties
// named and leaves the others of the target as they are; a missing target (nullptr) does nothing. Nothing raises,
// except the picture conversion of a nested layout (see ConvertOlderPicture).
#pragma once

#include "base/Q3_TC.h"

#include <QString>

namespace quarvo {

struct T3SDSign;
struct TLogFont;
struct TQLBT_BaseFillParam;
struct TQLBT_BaseLineParam;
struct TQLBT_PictParam;
struct TQLBT_RasterFillParam;
struct TQLBT_SymbolParam;
struct TQLBT_TextParam;
class TQClass_Font;
class TQClass_GraphicSign;
class TQClass_GraphicSymbol;
class TQClass_Line;
class TQClass_Picture;
class TQClass_SignOutLine;
class TQClass_TextOut;

// The pixels per inch of the older font heights.
inline constexpr int OlderFontPixelsPerInch = 96;

// -(AHeight * 72 / 96), rounded to the nearest integer with halves away from zero. A positive (cell) height gives
// the same size as the negative one: a font size is never negative.
quint16 OlderFontSize(qint32 AHeight);
// The escapement in tenths of a degree; 0 outside 0..3599.
quint16 OlderFontAngle(qint32 AEscapement);
// An angle of 0, 90, 180 or 270 degrees (in tenths).
bool IsUprightAngle(quint16 AAngle);

// Style := low byte of PenInd, Color, no extended pen, Width := low byte of PenWidth.
void ConvertOlderLine(const TQLBT_BaseLineParam& AOlder, TQClass_Line* ALine);
// Name, size, weight > 400 as bold, italic, underline, strike-out, colour, angle; then the default character set.
void ConvertOlderFont(const TLogFont& AOlder, TColor AColor, TQClass_Font* AFont);
// A font of an older chart: face, pixel height (negative for the character height), colour, style and an angle in
// degrees.
struct TOlderChartFont {
    QString Name;
    qint32 Height = 0;
    TColor Color = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    qint32 Angle = 0;
};
// Name, size as for ConvertOlderFont, the four styles, colour, and the angle in tenths (0 outside 0..3599).
void ConvertOlderChartFont(const TOlderChartFont& AOlder, TQClass_Font* AFont);
// The merged sign cleared, MainSignC (at most four) main signs and the help sign, the user-defined sign colours.
void ConvertOlderSign(const T3SDSign& AOlder, TQClass_GraphicSign* ASign);
// The sign library, the fill kind, the sign and the sign pen width.
void ConvertOlderFill(const TQLBT_BaseFillParam& AOlder, TQClass_GraphicSign* ASign);
// The fill and its outline line.
void ConvertOlderFillOutline(const TQLBT_BaseFillParam& AOlder, TQClass_SignOutLine* AOutline);
// A brush fill with the sign and its outline line.
void ConvertOlderRasterFill(const TQLBT_RasterFillParam& AOlder, TQClass_SignOutLine* AOutline);
// The symbol library and number, the sign outline by raster fill, transparent for BackMode 0.
void ConvertOlderSymbol(const TQLBT_SymbolParam& AOlder, TQClass_GraphicSymbol* ASymbol);
// The font, TextAlign (0 for an oblique angle), transparency, back colour and the text parameters.
void ConvertOlderText(const TQLBT_TextParam& AOlder, TQClass_TextOut* AText);
// The picture data by BildType (1 bitmap, 2 metafile as the missing-file image, 3 nested layout, 4 picture
// container, 5 layout-list picture, 6 archive document) and the draw options. ANestingDepth is the number of nested
// layouts around this picture; a nested layout beyond MaxOlderLayoutNesting raises EQuarvoError 1631, as does a
// failure converting it.
void ConvertOlderPicture(const TQLBT_PictParam& AOlder, TQClass_Picture* APicture, int ANestingDepth);

} // namespace quarvo
