// The drawing of the picture container onto a painter: plainly (fitted, with a transparent colour) or with the
// prepared effects (shadow, then the first of transparency, vignette, colouring and picture). Rectangles are device
// pixels with right and bottom exclusive. An empty container draws nothing; nothing here raises.
#pragma once

#include "database/object/TSJPGImage.h"
#include "platform/Types.h"

#include <QString>

class QPainter;

namespace quarvo {

// SourceRect of Image stretched smoothly into DestRect (with Fit first fitted proportionally and centred to the size
// of SourceRect); with the container's transparent colour the pixels of that colour stay out and the copy mode
// becomes merge-copy.
void DrawImage(TSJPGImage& Container, const QImage& Image, QPainter* DC, TRect DestRect, const TRect& SourceRect,
               bool Fit);
void DrawWithoutEffects(TSJPGImage& Container, QPainter* DrawDC, const TRect& DestRect, const TRect& SourceRect,
                        bool Fit);
// The whole picture.
void DrawWithoutEffects(TSJPGImage& Container, QPainter* DrawDC, const TRect& DestRect, bool Fit);
void DrawWithEffects(TSJPGImage& Container, QPainter* DrawDC, bool Fit, TRect DestRect);
// The bitmap from its origin into Rect at scale 1; Rop is source copy on every device.
void BlitBitmap(QPainter* DC, const QImage& Bitmap, const TRect& Rect, quint32 Rop);

// ---- bar codes ----

enum class TBarCodeSymbology : quint8 {
    CodeEAN13,
    CodeEAN8,
    CodeUPCA,
    CodeUPCE,
    Code128,
    CodeITFType,
    CodeInterleaved2Of5,
    Code39,
    Code39Extended,
    Code93,
    Code93Extended,
    CodeMSI,
    Code11,
    CodeQRCode
};

// "EAN-13", "EAN-8", ..., "QR-Code"; an ordinal past the last gives the name of EAN-13.
QString BarCodeSymbologyName(TBarCodeSymbology ASymbology);

// The outcome of laying out a bar code: 0 drawn, else the message number 1 "Invalid characters in the text",
// 2 "Invalid text format", 3 "The control is too narrow to display a barcode".
QString BarCodeMessage(int AError);

// The bar code of Text (every character below code 32 dropped) in Symbology (an ordinal past the last draws EAN-13)
// into Rect of DC: on a white ground, bars and text in ModuleColor, rotated by RotationAngle (0, 90, -90 or 180; any
// other angle draws unrotated) about the centre of Rect. Modules are whole pixels wide and the code is centred; a
// linear code takes the height of Rect, a QR code stays square. A text the symbology refuses,
// or a rectangle narrower than one pixel per module, draws its message (BarCodeMessage) in place of the bars. Answers
// that message number, 0 when the code was drawn; an empty Rect draws nothing. Nothing raises.
int DrawBarCode(QPainter* DC, const TRect& Rect, const QString& Text, TBarCodeSymbology Symbology, bool ShowText,
                int RotationAngle, TColor ModuleColor);

} // namespace quarvo
