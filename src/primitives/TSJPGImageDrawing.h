// The drawing of the picture container onto a painter: plainly (fitted, with a transparent colour) or with the
// prepared effects (shadow, then the first of transparency, vignette, colouring and picture). Rectangles are device
// pixels with right and bottom exclusive. An empty container draws nothing; nothing here raises.
#pragma once

#include "database/object/TSJPGImage.h"
#include "platform/Types.h"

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

} // namespace quarvo
