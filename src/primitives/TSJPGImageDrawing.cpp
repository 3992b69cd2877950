/*
 * Paints pictures and bar codes onto a caller's QPainter. The picture calls without effects end in
 * DrawImage, which handles the transparent colour and fitting; DrawWithEffects first lays down the
 * shadow, picks one prepared variant of the picture, and either blends that itself or hands it to
 * DrawImage. Bar codes take another route: DrawBarCode sets up a white bitmap with the rotation,
 * PaintBarCode has zint encode the text and turns the resulting vectors into rectangles and
 * strings, and the finished bitmap is copied to the target. Failures there travel as numbers 1 to
 * 3, which BarCodeMessage turns into the text painted instead of the code.
 */
#include "primitives/TSJPGImageDrawing.h"

#include "graphics/TWO_System.h"
#include "runtime/ui/QuarvoColors.h"

#include <QBitmap>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <zint.h>

namespace quarvo {

void DrawImage(TSJPGImage& Container, const QImage& Image, QPainter* DC, TRect DestRect, const TRect& SourceRect,
               bool Fit) {
    // Painter settings changed below are undone by the restore at the end. DestRect is passed by
    // value, so fitting it does not alter the caller's rectangle.
    if (!DC || Image.isNull()) return;
    DC->save();
    DC->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (Container.FUseTransparentColor) {
        // A TColor keeps red in its lowest byte: 0xFF8000 gives red 0x00, green 0x80 and blue
        // 0xFF, the reverse of the usual RGB notation.
        const TColor c = Container.FTransparentColor;
        const QColor key(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        QPixmap bitmap = QPixmap::fromImage(Image);
        // Pixels that equal the key colour exactly become transparent; near shades, as in
        // compressed pictures, stay visible.
        bitmap.setMask(bitmap.createMaskFromColor(key, Qt::MaskInColor));
        Container.FCopyMode = 0xC000CA;
        if (Fit) CalcPageWorldViewRect(bitmap.height(), bitmap.width(), DestRect);
        // The masked bitmap is drawn whole into DestRect; SourceRect counts only in the other
        // branch.
        DC->drawPixmap(ToQRect(DestRect), bitmap);
    } else {
        // The proportions come from the source section, not from the whole image; height is passed
        // before width.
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
    // Fitting is done once here, with the size of the original picture, so that shadow and picture
    // share one rectangle. The closing DrawImage call therefore passes false for Fit.
    if (Fit) CalcPageWorldViewRect(Container.Height(), Container.Width(), DestRect);
    const QImage* image = &Container.Image();
    if (Container.FUseEffects) {
        if (const QImage* shadow = Container.Shadow()) {
            // The margin is 15 picture pixels scaled to the drawn width: a picture 300 wide drawn
            // 600 wide gives 600 * 15 / 300 = 30. The shadow rectangle grows by this on all four
            // sides, while the offsets FShadowX and FShadowY are added unscaled.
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
        // The first variant present wins, in the order transparency, vignette, colouring; they are
        // not combined here. With none present the original picture stays selected.
        if (const QImage* effect = Container.TransparencyImage() ? Container.TransparencyImage()
                                   : Container.VignetteImage()   ? Container.VignetteImage()
                                                                 : Container.Coloring())
            image = effect;
    }
    // FAlpha takes effect only on this path, for 32-bit images with an alpha channel. Any other
    // image goes to DrawImage, which ignores FAlpha but honours the transparent colour.
    if (Container.FUseEffects && image->depth() == 32 && image->hasAlphaChannel()) {
        DrawDC->save();
        DrawDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
        DrawDC->setRenderHint(QPainter::SmoothPixmapTransform, true);
        DrawDC->setOpacity(Container.FAlpha / 255.0);
        DrawDC->drawImage(ToQRect(DestRect), *image);
        DrawDC->restore();
        return;
    }
    // The source rectangle is taken from the chosen variant, whose size need not match that of the
    // container.
    DrawImage(Container, *image, DrawDC, DestRect, TRect{0, 0, image->width(), image->height()}, false);
}

void BlitBitmap(QPainter* DC, const QImage& Bitmap, const TRect& Rect, quint32 Rop) {
    (void)Rop;
    if (!DC || Bitmap.isNull()) return;
    // Pixels are copied without scaling: Rect gives the position and how much of the bitmap's top
    // left part is shown.
    DC->drawImage(QPoint(Rect.Left, Rect.Top), Bitmap, QRect(0, 0, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top));
}

// ---- bar codes ----

namespace {

struct TBarCodeKind {
    const char* Name;
    int Zint;
};

// In the order of TBarCodeSymbology. Both Code 93 variants are zint's full-ASCII Code 93.
constexpr std::array<TBarCodeKind, 14> BarCodeKinds{{{"EAN-13", BARCODE_EANX},
                                                     {"EAN-8", BARCODE_EANX},
                                                     {"UPC-A", BARCODE_UPCA},
                                                     {"UPC-E", BARCODE_UPCE},
                                                     {"Code 128", BARCODE_CODE128},
                                                     {"ITF-Code", BARCODE_ITF14},
                                                     {"Interleaved 2 of 5", BARCODE_C25INTER},
                                                     {"Code 39", BARCODE_CODE39},
                                                     {"Code 39 Extended", BARCODE_EXCODE39},
                                                     {"Code 93", BARCODE_CODE93},
                                                     {"Code 93 Extended", BARCODE_CODE93},
                                                     {"MSI", BARCODE_MSI_PLESSEY},
                                                     {"Code 11", BARCODE_CODE11},
                                                     {"QR-Code", BARCODE_QRCODE}}};

const TBarCodeKind& BarCodeKind(TBarCodeSymbology ASymbology) {
    // The cast turns a negative value into a huge one, so the single comparison below catches both
    // ends and falls back to the first entry, EAN-13.
    const auto i = size_t(ASymbology);
    return i < BarCodeKinds.size() ? BarCodeKinds[i] : BarCodeKinds[0];
}

struct ZintSymbolDelete {
    // zint allocates the symbol together with its vector data, so it has to be released by zint's
    // own function; through the unique_ptr this also happens on each early return of PaintBarCode.
    void operator()(zint_symbol* S) const { ZBarcode_Delete(S); }
};

// zint's errors as the three messages: a wrong length or check digit is the text format, everything else (invalid
// data, options, memory) counts as invalid characters.
int BarCodeErrorOfZint(int AResult) {
    // Results below ZINT_ERROR are success or warnings, and a symbol encoded with a warning is
    // still drawn.
    if (AResult < ZINT_ERROR) return 0;
    if (AResult == ZINT_ERROR_TOO_LONG || AResult == ZINT_ERROR_INVALID_CHECK) return 2;
    return 1;
}

// The code laid out from zint's vector output into APaint (device pixels before the rotation): whole pixels per
// module, centred. Answers the message number, 0 when drawn.
int PaintBarCode(QPainter& P, const QRectF& APaint, const QString& AText, TBarCodeSymbology ASymbology,
                 bool AShowText, const QColor& AColor) {
    // zint's EAN symbology takes both lengths (and the add-ons): each of ours accepts its own length with or without
    // the check digit
    const bool digits = std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.isDigit(); });
    // The length is checked only for pure digits, so a text with letters goes on to zint and can
    // be reported as invalid characters instead. An empty text counts as digits and gives 2 for
    // both EAN kinds.
    if (digits && ASymbology == TBarCodeSymbology::CodeEAN13 && AText.size() != 12 && AText.size() != 13) return 2;
    if (digits && ASymbology == TBarCodeSymbology::CodeEAN8 && AText.size() != 7 && AText.size() != 8) return 2;
    std::unique_ptr<zint_symbol, ZintSymbolDelete> symbol(ZBarcode_Create());
    if (!symbol) return 1;
    symbol->symbology = BarCodeKind(ASymbology).Zint;
    // with its check digit given, zint's EAN takes eight digits as EAN-8 (else as a shortened EAN-13) and checks it
    if (symbol->symbology == BARCODE_EANX && (AText.size() == 8 || AText.size() == 13))
        symbol->symbology = BARCODE_EANX_CHK;
    // Tells zint that the bytes passed below are UTF-8, matching toUtf8.
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = AShowText ? 1 : 0;
    symbol->scale = 0.5f;   // one vector unit per module
    const QByteArray data = AText.toUtf8();
    int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                 int(data.size()));
    if (const int error = BarCodeErrorOfZint(result)) return error;
    // Encoding only computes the pattern; this second step builds the rectangles and strings. They
    // belong to the symbol, which must outlive the loops below. The angle is 0 because the painter
    // already carries the rotation.
    result = ZBarcode_Buffer_Vector(symbol.get(), 0);
    if (const int error = BarCodeErrorOfZint(result)) return error;
    const zint_vector* vector = symbol->vector;
    if (!vector || vector->width <= 0 || vector->height <= 0) return 1;
    const bool square = ASymbology == TBarCodeSymbology::CodeQRCode;
    const double fit = square ? std::min(APaint.width(), APaint.height()) : APaint.width();
    // Rounded down to whole pixels so that all bars keep exact width ratios. A vector 95 wide in
    // an area of 200 gets 2 pixels per module, 190 in all; in an area of 90 it gets 0, which is
    // answered with 3.
    const int module = int(fit / vector->width);
    if (module < 1) return 3;
    // a linear code takes the height of the area, a square one keeps its modules square
    const double sy = square ? module : APaint.height() / vector->height;
    // Half of the unused width goes to the left, rounded down to a whole pixel: 200 - 190 leaves
    // 10, so the code starts 5 pixels in.
    const double ox = APaint.left() + std::floor((APaint.width() - vector->width * module) / 2);
    const double oy = APaint.top() + std::floor((APaint.height() - vector->height * sy) / 2);
    P.setPen(Qt::NoPen);
    // Rectangles are painted in list order, so a white one (colour 8) covers what was painted
    // before it.
    for (const zint_vector_rect* r = vector->rectangles; r; r = r->next)
        P.fillRect(QRectF(ox + r->x * module, oy + r->y * sy, r->width * module, r->height * sy),
                   r->colour == 8 ? QColor(Qt::white) : AColor);
    // The pen was switched off for the bars, and text needs one to be visible.
    P.setPen(AColor);
    for (const zint_vector_string* s = vector->strings; s; s = s->next) {
        // DejaVu Sans in place of Tahoma 8 pt, smaller where zint leaves less room under the bars
        QFont font(QStringLiteral("DejaVu Sans"));
        // A size of 7 with sy 1 gives 7 pixels, while with sy 2 the 14 is cut to 11. The lower
        // bound matters because Qt accepts only pixel sizes above zero.
        font.setPixelSize(std::clamp(int(s->fsize * sy), 1, 11));
        P.setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
        const double x = ox + s->x * module;
        // The box is widened to the measured text where zint's estimate is too small for this
        // font.
        const double width = std::max<double>(s->width * module, P.fontMetrics().horizontalAdvance(text));
        // The meaning of x depends on the alignment: with x 100 and width 40 the box starts at 100
        // for left, 60 for right and 80 for centred text.
        const double left = s->halign == 1 ? x : s->halign == 2 ? x - width : x - width / 2;
        const int align = s->halign == 1 ? Qt::AlignLeft : s->halign == 2 ? Qt::AlignRight : Qt::AlignHCenter;
        // zint's y is the base line of the text
        const double baseline = oy + s->y * sy;
        P.drawText(QRectF(left, baseline - P.fontMetrics().ascent(), width, P.fontMetrics().height()),
                   align | Qt::AlignTop, text);
    }
    return 0;
}

} // namespace

QString BarCodeSymbologyName(TBarCodeSymbology ASymbology) {
    return QString::fromLatin1(BarCodeKind(ASymbology).Name);
}

QString BarCodeMessage(int AError) {
    // Numbers without a message, 0 among them, give a null string.
    switch (AError) {
    case 1: return QStringLiteral("Invalid characters in the text");
    case 2: return QStringLiteral("Invalid text format");
    case 3: return QStringLiteral("The control is too narrow to display a barcode");
    default: return {};
    }
}

int DrawBarCode(QPainter* DC, const TRect& Rect, const QString& Text, TBarCodeSymbology Symbology, bool ShowText,
                int RotationAngle, TColor ModuleColor) {
    const int w = Rect.Right - Rect.Left;
    const int h = Rect.Bottom - Rect.Top;
    // A result of 0 therefore also covers the cases where nothing could be drawn at all, not just
    // a finished bar code.
    if (!DC || w <= 0 || h <= 0) return 0;
    QImage bitmap(w, h, QImage::Format_RGB32);
    if (bitmap.isNull()) return 0;   // beyond the allocation limit
    // The bitmap is opaque, so the whole of Rect is overwritten, including the margins around the
    // code.
    bitmap.fill(Qt::white);
    QString text;
    text.reserve(Text.size());
    // Control characters are dropped before any length check, so a trailing line break does not
    // spoil a 13-digit text.
    for (const QChar c : Text)
        if (c.unicode() >= 32) text.append(c);
    const QColor color = TColorToQColor(ModuleColor);
    // BarCodeKind has the same fallback, but PaintBarCode also compares the enum value itself;
    // without this line an unknown value would be encoded as EAN without the length check.
    if (size_t(Symbology) >= BarCodeKinds.size()) Symbology = TBarCodeSymbology::CodeEAN13;
    int error = 0;
    {
        // The inner block ends this painter before the bitmap is drawn onto DC.
        QPainter P(&bitmap);
        // the rotations about the centre (cx, cy); for a quarter turn the paint area is the bitmap transposed about
        // the centre, one pixel inside on each side
        const double cx = w / 2.0;
        const double cy = h / 2.0;
        QRectF paint(0, 0, w, h);
        switch (RotationAngle) {
        case 90:
            // Maps (x, y) to (cx + cy - y, x + cy - cx), a clockwise quarter turn. For 200 by 100,
            // paint runs from (51, -49) to (149, 149), and these corners land on (199, 1) and (1,
            // 99), inside the bitmap.
            P.setWorldTransform(QTransform(0, 1, -1, 0, cx + cy, cy - cx));
            paint = QRectF(cx - cy + 1, cy - cx + 1, h - 2, w - 2);
            break;
        case -90:
            // The opposite turn, reading from bottom to top: in the same example (51, -49) lands
            // on (1, 99) and (149, 149) on (199, 1).
            P.setWorldTransform(QTransform(0, -1, 1, 0, cx - cy, cx + cy));
            paint = QRectF(cx - cy + 1, cy - cx + 1, h - 2, w - 2);
            break;
        case 180: P.setWorldTransform(QTransform(-1, 0, 0, -1, 2 * cx, 2 * cy)); break;
        // Any other angle, 270 included, is drawn unrotated.
        default: break;
        }
        try {
            // In a quarter turn a side of 2 pixels or less leaves no paint area after the inset,
            // which is reported as too narrow.
            error = paint.width() > 0 && paint.height() > 0
                        ? PaintBarCode(P, paint, text, Symbology, ShowText, color)
                        : 3;
        } catch (const std::exception&) {
            error = 1;
        }
        // PaintBarCode returns its error numbers before painting anything, so the message then
        // stands on plain white. It uses the same transform and is rotated like the code would be.
        if (error) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(11);
            P.setFont(font);
            P.setPen(color);
            P.drawText(paint, Qt::AlignCenter | Qt::TextWordWrap, BarCodeMessage(error));
        }
    }
    DC->drawImage(QPoint(Rect.Left, Rect.Top), bitmap);
    return error;
}

} // namespace quarvo
