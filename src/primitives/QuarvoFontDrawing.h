// What a persisted font does on a device context and a world coordinate system: the logical font it makes, its
// selection into the context and the restoring of the context's state, the measuring of texts in world units (also
// rotated), and the drawing of single and multi-line texts with word wrap and continuation over several areas.
//
// The logical font is a QFont of pixel size |height| without hinting, so that screen and printer measure alike;
// the height is −(FontSize · ReferencePixelsPerInch / 72) rounded, with a world ConWS(height · 2.7), and −2 when
// its magnitude is below 2. A rotation (escapement, tenths of a degree counter-clockwise) turns the painter about
// the reference point. The alignment flags of the reference point stay data: left 0, right 2, centre 6; top 0,
// bottom 8, baseline 24, measured from the font's ascent, descent and advance.
//
// Nothing here raises: a text that cannot be measured gives the extents 0, raised to 1; an empty text measures 0
// by 0 and draws nothing; a context without a painter draws nothing and measures with the font alone.
#pragma once

#include "definitions/TQClass_Font.h"
#include "platform/Types.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace quarvo {

class TQ_Quarvo;
class TQClass_Line;
class TQuarvoDC;
class TWO_System;

// The height of the logical font in device units (negative: the character height), as described above.
int FontLogicalHeight(const TQClass_Font& Font, const TWO_System* World);
// The logical font at the height of FontLogicalHeight: face cut to 31 characters, weight 700 or 400, italic,
// underline and strike-out.
QFont CreateLogicalFont(const TQClass_Font& Font, const TWO_System* World);

// Selects the logical font into the context, sets the text colour, the background (transparent when Transparent
// or OpaqueRect, else opaque in BackColor) and the alignment, and keeps the context's previous font, text colour
// and background in the font's run-time fields. With UseFontAngle texts then draw rotated by FontAngle.
void SelectFont(TQClass_Font& Font, const TWO_System* World, TQuarvoDC& DC, bool OpaqueRect, bool UseFontAngle);
// Puts the kept font, text colour and background mode back, and the background colour when it was changed.
// Nothing without an open selection.
void ReleaseFont(TQClass_Font& Font, TQuarvoDC& DC);

// SelectFont for the lifetime of the object: ReleaseFont runs on every way out of the scope.
class TQFontSelection {
public:
    TQFontSelection(TQClass_Font& AFont, const TWO_System* AWorld, TQuarvoDC& ADC, bool AOpaqueRect,
                    bool AUseFontAngle);
    ~TQFontSelection();
    TQFontSelection(const TQFontSelection&) = delete;
    TQFontSelection& operator=(const TQFontSelection&) = delete;

private:
    TQClass_Font& FFont;
    TQuarvoDC& FDC;
};

// The extent of a one-line text on the context with the font selected, in world units (device units without a
// world), each rounded and at least 1; 0 by 0 for an empty text.
void GetDCTextExtend(const TQClass_Font& Font, const TWO_System* World, TQuarvoDC& DC, const QString& AText, int& XWide,
                     int& YWide);
// The same on the font's render canvas (the reference canvas outside a drawing), the font selected around it.
void GetTextExtend(TQClass_Font& Font, const TWO_System* World, const QString& AText, int& XWide, int& YWide);
// The extent of the rotated text box (CalcAnglePoly about (0, 0)) when the font has an angle, else GetTextExtend.
void GetTextExtendAngle(TQClass_Font& Font, const TWO_System* World, const QString& AText, int& XWide, int& YWide);
// Raises XWide and YWide to the text's extent where that is larger.
void GetMaxTextExtend(TQClass_Font& Font, const TWO_System* World, const QString& AText, int& XWide, int& YWide);
// The line height (ascent, descent and leading) of the logical font on the reference canvas in device units, and
// converted to world units and rounded (device units without a world).
int GetLineHighPixels(const TQClass_Font& Font, const TWO_System* World);
int GetLineHighWorld(const TQClass_Font& Font, const TWO_System* World);

// Draws a one-line text at a device point with the selected font, its alignment, colour, background and rotation.
void DrawText(const TQClass_Font& Font, TQuarvoDC& DC, int X, int Y, const QString& DText);
// Selects the font without its angle, draws the text at the device point of world (X, Y) and releases the font.
void DrawAlignedText(TQClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, double X, double Y,
                     const QString& AText);
// With an export target ParentClass the text is written at world (X, Y) on ALayer instead (GRFIO_AddText).
void DrawAlignedText(TQClass_Font& Font, TQuarvoDC& DC, const TWO_System& World, TQ_Quarvo* ParentClass,
                     quint8 ALayer, double X, double Y, const QString& AText);
// A text record (class 167) with a copy of the font, the text and the point (X1, Y1) on Layer in the export
// model's element list; nothing when the model has none.
void GRFIO_AddText(const TQClass_Font& Font, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1,
                   const QString& TheText);

// The multi-line layout in the device units of ARect, the font selected by the caller. The text splits at CR, LF
// and CR LF; a line wider than ARect (unlimited when ARect.Right is the largest integer) that holds a blank is cut
// after the longest run of leading words that fits (after the first word when none does), the rest becoming the
// next line. Lines are laid out from index DiffToStart on, at most MaxLines of them (-1: all), each at (ARect.Left,
// y) from ARect.Top down by the line height, and drawn unless CalcOnly. With a font angle a line's reference point
// is turned about (DrehCX, DrehCY), the centre of a block cxw wide and cyw high. DiffToStart becomes the index after
// the last line laid out, -1 when none is left; ARect.Right becomes Left + the widest line, ARect.Bottom the final
// y; the result is the height used. DiffToStart -1 on entry or an empty text lays out nothing (height 0).
//
// With an export target ParentClass each line becomes a text record on ALayer at its reference point instead of
// being drawn. Separator lines: without a font angle, with a ZLine whose Style is not 0 and a world, a horizontal
// line in ZLine's pen runs at each line's reference y from ConWX(ExtRect.Left) to ConWX(ExtRect.Right) (ExtRect in
// world units), drawn or exported: for every line but the first of this call when the font is top-aligned, and for
// every line whose number in this call is not the number of text lines - 1 when it is bottom-aligned.
int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const TWO_System* World, TQ_Quarvo* ParentClass,
                      quint8 ALayer, const QString& DText, const TRect& ExtRect, TRect& ARect, bool CalcOnly,
                      int MaxLines, int DrehCX, int DrehCY, int cxw, int cyw, const TQClass_Line* ZLine,
                      int& DiffToStart);
// No export target, layer 1, an empty ExtRect and no separator line.
int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const QString& DText, TRect& ARect, bool CalcOnly,
                      int MaxLines, int DrehCX, int DrehCY, int cxw, int cyw, int& DiffToStart);
// The lines that the multi-line layout lays AText out in at AWidth device units (the font selected by the caller):
// the text split at CR, LF and CR LF, each line wrapped as above. An empty text gives one empty line.
QStringList WrapTextLines(TQuarvoDC& DC, const QString& AText, int AWidth);
// Rotation centre (0, 0) and block size 1 by 1.
int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const QString& DText, TRect& ARect, bool CalcOnly,
                      int MaxLines, int& DiffToStart);
// From the first line.
int DrawMultiLineText(const TQClass_Font& Font, TQuarvoDC& DC, const QString& DText, TRect& ARect, bool CalcOnly,
                      int MaxLines);

} // namespace quarvo
