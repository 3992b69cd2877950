#include "primitives/TSJPGImageDrawing.h"

#include "graphics/TWO_System.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace quarvo {

void DrawImage(TSJPGImage& Container, const QImage& Image, QPainter* DC, TRect DestRect, const TRect& SourceRect,
               bool Fit) {
    if (!DC || Image.isNull()) return;
    DC->save();
    DC->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (Container.FUseTransparentColor) {
        const TColor c = Container.FTransparentColor;
        const QColor key(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        QPixmap bitmap = QPixmap::fromImage(Image);
        bitmap.setMask(bitmap.createMaskFromColor(key, Qt::MaskInColor));
        Container.FCopyMode = 0xC000CA;
        if (Fit) CalcPageWorldViewRect(bitmap.height(), bitmap.width(), DestRect);
        DC->drawPixmap(ToQRect(DestRect), bitmap);
    } else {
        if (Fit) CalcPageWorldViewRect(SourceRect.Bottom - SourceRect.Top, SourceRect.Right - SourceRect.Left, DestRect);
        DC->drawImage(ToQRect(DestRect), Image, ToQRect(SourceRect));
    }
    DC->restore();
}

void DrawWithoutEffects(TSJPGImage& Container, QPainter* DrawDC, const TRect& DestRect, const TRect& SourceRect,
                        bool Fit) {
    DrawImage(Container, Container.Image(), DrawDC, DestRect, SourceRect, Fit);
}

void DrawWithoutEffects(TSJPGImage& Container, QPainter* DrawDC, const TRect& DestRect, bool Fit) {
    DrawWithoutEffects(Container, DrawDC, DestRect, TRect{0, 0, Container.Width(), Container.Height()}, Fit);
}

void DrawWithEffects(TSJPGImage& Container, QPainter* DrawDC, bool Fit, TRect DestRect) {
    if (!DrawDC || Container.IsEmpty()) return;
    if (Fit) CalcPageWorldViewRect(Container.Height(), Container.Width(), DestRect);
    const QImage* image = &Container.Image();
    if (Container.FUseEffects) {
        if (const QImage* shadow = Container.Shadow()) {
            const int m = int(std::nearbyint(double(DestRect.Right - DestRect.Left) * 15 / Container.Width()));
            const TRect area{DestRect.Left + Container.FShadowX - m, DestRect.Top + Container.FShadowY - m,
                             DestRect.Right + Container.FShadowX + m, DestRect.Bottom + Container.FShadowY + m};
            DrawDC->save();
            DrawDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
            DrawDC->setRenderHint(QPainter::SmoothPixmapTransform, true);
            DrawDC->setOpacity(Container.FShadowAlpha / 255.0);
            DrawDC->drawImage(ToQRect(area), *shadow);
            DrawDC->restore();
        }
        if (const QImage* effect = Container.TransparencyImage() ? Container.TransparencyImage()
                                   : Container.VignetteImage()   ? Container.VignetteImage()
                                                                 : Container.Coloring())
            image = effect;
    }
    if (Container.FUseEffects && image->depth() == 32 && image->hasAlphaChannel()) {
        DrawDC->save();
        DrawDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
        DrawDC->setRenderHint(QPainter::SmoothPixmapTransform, true);
        DrawDC->setOpacity(Container.FAlpha / 255.0);
        DrawDC->drawImage(ToQRect(DestRect), *image);
        DrawDC->restore();
        return;
    }
    DrawImage(Container, *image, DrawDC, DestRect, TRect{0, 0, image->width(), image->height()}, false);
}

void BlitBitmap(QPainter* DC, const QImage& Bitmap, const TRect& Rect, quint32 Rop) {
    (void)Rop;
    if (!DC || Bitmap.isNull()) return;
    DC->drawImage(QPoint(Rect.Left, Rect.Top), Bitmap, QRect(0, 0, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top));
}

} // namespace quarvo
