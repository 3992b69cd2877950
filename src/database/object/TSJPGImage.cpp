/*
 * Holds one decoded picture and derives display versions of it: shadow, colouring, vignette and a
 * copy for transparent drawing. Loading clears the old pictures and then either decodes through
 * Qt, with an own PCX decoder as the fallback, or just keeps the raw bytes of a graphic. Each
 * effect is calculated once and kept until it is switched off or the container is cleared. The
 * effects build on each other, so colouring has to be prepared before the vignette, and both
 * before transparency. The free functions at the end serve file filters, file search and bitmap
 * conversion.
 */
#include "database/object/TSJPGImage.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/io/QuarvoPictureDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace quarvo {

namespace {

using enum TQuarvoImageFormat;

// Qt's reader name of a container format; empty for qifmt_unknown.
QByteArray ReaderFormat(TQuarvoImageFormat AFormat) {
    // The empty result for other values is what LoadFromStream tests to refuse a type before
    // decoding.
    switch (AFormat) {
    case qifmt_jpeg:
    case qifmt_jpg: return "jpeg";
    case qifmt_bmp: return "bmp";
    case qifmt_png: return "png";
    case qifmt_tiff:
    case qifmt_tif: return "tiff";
    case qifmt_ico: return "ico";
    case qifmt_pcx: return "pcx";
    default: return {};
    }
}

// The table a · c / 255 of the premultiplication, built once.
const std::array<std::array<quint8, 256>, 256>& PremultiplyTable() {
    static const auto table = [] {
        std::array<std::array<quint8, 256>, 256> t{};
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c) t[size_t(a)][size_t(c)] = quint8(a * c / 255);
        return t;
    }();
    return table;
}

// Alpha a and each colour channel c · a / 255.
QRgb PremultipliedPixel(QRgb APixel, int AAlpha) {
    // AAlpha picks the table row without a check, so callers must pass 0 to 255.
    const auto& row = PremultiplyTable()[size_t(AAlpha)];
    return qRgba(row[size_t(qRed(APixel))], row[size_t(qGreen(APixel))], row[size_t(qBlue(APixel))], AAlpha);
}

// One pass of the 5-tap binomial filter (1 4 6 4 1) / 16 across and then down an 8-bit image; edges repeat. The
// pass across goes into a scratch buffer and the pass down reads five of its rows at a time, so that both walk the
// memory in order.
void GaussianBlurPass(QImage& AGrey) {
    const int w = AGrey.width();
    const int h = AGrey.height();
    if (w <= 0 || h <= 0) return;
    std::vector<uchar> across(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar* in = AGrey.constScanLine(y);
        uchar* out = &across[size_t(y) * size_t(w)];
        const auto at = [in, w](int i) { return int(in[std::clamp(i, 0, w - 1)]); };
        // Only the two pixels at either end need clamped neighbours. With w = 10 the middle loop
        // covers 2 to 7 without clamping; with w = 3 it does nothing, and the first and last loops
        // cover 0, 1 and 2.
        const int inner = std::max(w - 2, 2);
        // Adding 8 before dividing by 16 rounds to the nearest value. The largest sum, 255 * 16 +
        // 8, still gives 255, so the result fits in a byte.
        for (int x = 0; x < std::min(2, w); ++x)
            out[x] = uchar((at(x - 2) + 4 * at(x - 1) + 6 * at(x) + 4 * at(x + 1) + at(x + 2) + 8) / 16);
        for (int x = 2; x < inner; ++x)
            out[x] = uchar((in[x - 2] + 4 * in[x - 1] + 6 * in[x] + 4 * in[x + 1] + in[x + 2] + 8) / 16);
        for (int x = std::max(inner, std::min(2, w)); x < w; ++x)
            out[x] = uchar((at(x - 2) + 4 * at(x - 1) + 6 * at(x) + 4 * at(x + 1) + at(x + 2) + 8) / 16);
    }
    // These rows come from the scratch buffer, so writing the result into AGrey does not disturb
    // rows that are still to be read.
    const auto row = [&across, w, h](int j) { return &across[size_t(std::clamp(j, 0, h - 1)) * size_t(w)]; };
    for (int y = 0; y < h; ++y) {
        const uchar *a = row(y - 2), *b = row(y - 1), *c = row(y), *d = row(y + 1), *e = row(y + 2);
        uchar* out = AGrey.scanLine(y);
        for (int x = 0; x < w; ++x) out[x] = uchar((a[x] + 4 * b[x] + 6 * c[x] + 4 * d[x] + e[x] + 8) / 16);
    }
}

// One pass of the 3 by 3 averaging filter over the rectangle (right and bottom exclusive) of a 32-bit image.
void AverageRect(QImage& AImage, int X1, int Y1, int X2, int Y2) {
    // Clipping lets callers pass strips that reach past the picture, as PrepareVignette does when
    // its dimension exceeds the picture size.
    X1 = std::max(X1, 0);
    Y1 = std::max(Y1, 0);
    X2 = std::min(X2, AImage.width());
    Y2 = std::min(Y2, AImage.height());
    if (X1 >= X2 || Y1 >= Y2) return;
    // The sums are read from a copy, because pixels already averaged would otherwise flow into
    // their neighbours.
    const QImage source = AImage.copy();
    for (int y = Y1; y < Y2; ++y)
        for (int x = X1; x < X2; ++x) {
            int sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    // Neighbours outside the picture are left out and not counted, so a corner
                    // pixel normally averages 4 values and an edge pixel 6. Neighbours outside the
                    // rectangle but inside the picture do count.
                    if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
                    const QRgb p = source.pixel(sx, sy);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                    ++count;
                }
            AImage.setPixel(x, y, qRgba(sum[0] / count, sum[1] / count, sum[2] / count, sum[3] / count));
        }
}

bool HasAlphaPicture(const QImage& AImage) {
    return AImage.depth() == 32 && AImage.hasAlphaChannel();
}

} // namespace

QString ImageFormatName(TQuarvoImageFormat AFormat) {
    // The enum value is the index into PictureFileTypes, so values past the last format, such as
    // an odd byte taken over by LoadFromReader, must be caught before the access.
    if (AFormat == qifmt_unknown || int(AFormat) > int(qifmt_tif)) return QStringLiteral("UNKNOWN");
    return PictureFileTypes()[size_t(AFormat)];
}

// The detected content picks the format family, and the extension only chooses between two
// constants of one family. JPEG content in a file with the extension PNG therefore gives
// qifmt_jpg.
TQuarvoImageFormat ImageFormatOfDetected(const QByteArray& ADetected, const QString& AExtension) {
    const QByteArray f = ADetected.toLower();
    if (f == "jpeg" || f == "jpg") return AExtension == QLatin1String("JPEG") ? qifmt_jpeg : qifmt_jpg;
    if (f == "tiff" || f == "tif") return AExtension == QLatin1String("TIFF") ? qifmt_tiff : qifmt_tif;
    if (f == "png") return qifmt_png;
    if (f == "ico") return qifmt_ico;
    if (f == "bmp") return qifmt_bmp;
    if (f == "pcx") return qifmt_pcx;
    return qifmt_unknown;
}

TSJPGImage::~TSJPGImage() = default;

// Drops the pictures and the raw bytes only. FType, FAlpha, FTransparent and FPNGAlphaChecked keep
// their values.
void TSJPGImage::Clear() {
    FV4Stream.reset();
    FIntImage.reset();
    FShadow.reset();
    FColoring.reset();
    FVignette.reset();
    FTransparency.reset();
}

const QImage& TSJPGImage::Image() const {
    // A static empty image gives the returned reference something that outlives the call when no
    // picture is loaded.
    static const QImage none;
    return FIntImage ? *FIntImage : none;
}

int TSJPGImage::PixelFormat() const {
    if (!FIntImage) return 0;
    const int depth = FIntImage->depth();
    // Other depths, such as 64 bits per pixel, are reported as 0, the same as no picture.
    return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32 ? depth : 0;
}

// Reads from the device's current position to its end and replaces FIntImage only on success. When
// neither decoder yields a picture, the container is emptied and text 2816 is raised with AName.
void TSJPGImage::Decode(QIODevice& ASource, const QByteArray& AFormat, const QString& AName, QByteArray* ADetected) {
    const QByteArray bytes = ASource.readAll();
    QImage image;
    QByteArray detected;
    if (AFormat != "pcx") {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, AFormat);
        // the content decides, as the imaging kit's detection does; Qt's allocation limit refuses huge pictures
        reader.setDecideFormatFromContent(true);
        // The format is asked for before read() consumes the buffer, because Qt determines it from
        // the bytes at the current position.
        detected = reader.format();
        image = reader.read();
    }
    // Reached for a declared PCX and also for whatever Qt could not read. DecodePCX checks the
    // header itself and returns a null image for other content.
    if (image.isNull()) {
        image = DecodePCX(bytes);
        detected = "pcx";
    }
    if (image.isNull()) {
        Clear();
        throw EQuarvoError::CreateResFmt(2816, {AName});
    }
    FIntImage = std::make_unique<QImage>(std::move(image));
    if (ADetected) *ADetected = detected;
}

void TSJPGImage::LoadFromFile(const QString& Filename) {
    Clear();
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(2816, {Filename});
    QByteArray detected;
    Decode(file, QByteArray(), Filename, &detected);
    // Set only after decoding succeeded, since the type follows from the detected content.
    FType = ImageFormatOfDetected(detected, QFileInfo(Filename).suffix());
}

void TSJPGImage::LoadFromStream(QIODevice& Source, TQuarvoImageFormat SourceType) {
    Clear();
    // Rewinding makes the result independent of where the caller left the stream.
    Source.seek(0);
    FType = SourceType;
    const QByteArray format = ReaderFormat(SourceType);
    if (format.isEmpty()) throw EQuarvoError::CreateResFmt(2816, {ImageFormatName(SourceType)});
    Decode(Source, format, ImageFormatName(SourceType), nullptr);
}

void TSJPGImage::LoadFromReader(TSReader& S, int GraphicVersion) {
    Clear();
    // From graphic version 15 on, a type byte precedes the length; older data has no such byte and
    // counts as JPEG. The reads must keep this order to stay in step with the stream.
    FType = GraphicVersion > 14 ? static_cast<TQuarvoImageFormat>(S.ReadByte()) : qifmt_jpeg;
    const qint32 length = S.ReadInt32();
    // The bytes are kept undecoded, so FIntImage stays empty after this call. A negative length is
    // read as zero bytes.
    FV4Stream = std::make_unique<QByteArray>(S.ReadBytes(std::max(length, 0)));
}

void TSJPGImage::BitmapToImage(QImage ABitmap) {
    FIntImage = std::make_unique<QImage>(std::move(ABitmap));
}

void TSJPGImage::PNGToImage(const QImage& APNGImage) {
    // Pictures without alpha become 24-bit, so HasAlphaPicture can later tell the two kinds apart
    // by depth and alpha channel.
    BitmapToImage(APNGImage.hasAlphaChannel() ? APNGImage.convertToFormat(QImage::Format_ARGB32)
                                              : APNGImage.convertToFormat(QImage::Format_RGB888));
}

bool TSJPGImage::RotateImage(int ADegree, TSJPGImage* ATarget, bool ATransparent) {
    // Accepts -359 to 359 degrees except 0. A refused call returns false and changes neither this
    // object nor the target.
    if (!FIntImage || ADegree == 0 || ADegree > 359 || ADegree < -359) return false;
    const int depth = FIntImage->depth();
    // An 8-bit picture qualifies only when it is a grey scale; one with a coloured palette is
    // refused.
    const bool grey = depth == 8 && FIntImage->isGrayscale();
    if (!grey && depth != 24 && depth != 32) return false;
    // Qt enlarges the result to hold the turned picture: 100 by 50 turned by 90 degrees becomes 50
    // by 100. It is finished before the target is written, so rotating in place works.
    QImage rotated = FIntImage->transformed(QTransform().rotate(ADegree), Qt::SmoothTransformation);
    TSJPGImage& target = ATarget ? *ATarget : *this;
    target.FIntImage = std::make_unique<QImage>(std::move(rotated));
    target.FTransparent = ATransparent;
    return true;
}

QString TSJPGImage::GetSaveFileExt() const {
    return QLatin1Char('.') + ImageFormatName(FType);
}

QString TSJPGImage::GetSaveFileFilter() const {
    const QString pattern = QLatin1Char('*') + GetSaveFileExt().toLower();
    // The pattern appears twice, as the text the user sees and, after the bar, as the mask, for
    // example "(*.png)|*.png" behind the text.
    return GetText(1200) + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
}

QImage TSJPGImage::CreateBitmap() const {
    return FIntImage ? FIntImage->copy() : QImage();
}

void TSJPGImage::PreparePictureEffects(QIODevice* PictureData, bool UseEffects, bool Reset) {
    if (Reset) FPNGAlphaChecked = false;
    if (FType != qifmt_png || FPNGAlphaChecked || !PictureData) return;
    // Set before decoding, so a PNG that cannot be read is not tried again until a call with
    // Reset.
    FPNGAlphaChecked = true;
    // The effect pictures belong to the old image and go with it, so this call must come before
    // the other Prepare methods.
    Clear();
    PictureData->seek(0);
    try {
        QImageReader reader(PictureData, "png");
        const QImage image = reader.read();
        if (image.isNull()) return;
        if (UseEffects)
            PNGToImage(image);
        else
            BitmapToImage(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB888));
    } catch (const std::exception&) {
        // the container stays empty and draws nothing
    }
}

void TSJPGImage::PrepareShadow(QIODevice*, bool DrawShadow, TColor Color) {
    if (!DrawShadow) {
        FShadow.reset();
        return;
    }
    // An existing shadow is kept, whatever Color is passed. A new colour takes effect after a call
    // with DrawShadow false or after Clear.
    if (FShadow || !FIntImage) return;
    StartWaitCursor();
    // The guard restores the cursor on each way out, including an exception while the images are
    // allocated.
    struct TCursorGuard {
        ~TCursorGuard() { StopWaitCursor(); }
    } cursor;
    const QImage& picture = *FIntImage;
    QImage mask(picture.size(), QImage::Format_Grayscale8);
    if (HasAlphaPicture(picture)) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uchar* out = mask.scanLine(y);
            // The mask is inverted alpha: 0 where the picture is opaque and casts a shadow, 255
            // where it is transparent.
            for (int x = 0; x < argb.width(); ++x) out[x] = uchar(255 - qAlpha(in[x]));
        }
    } else {
        // Without alpha the whole rectangle casts the shadow.
        mask.fill(0);
    }
    // Adds 15 pixels on each side for the blur to spread into, so a picture of 100 by 50 gets a
    // shadow of 130 by 80. The margin starts at 255, which means no shadow.
    QImage blurred(picture.width() + 30, picture.height() + 30, QImage::Format_Grayscale8);
    blurred.fill(255);
    for (int y = 0; y < mask.height(); ++y)
        std::copy_n(mask.constScanLine(y), mask.width(), blurred.scanLine(y + 15) + 15);
    for (int pass = 0; pass < 10; ++pass) GaussianBlurPass(blurred);
    // TColor holds red in the lowest byte, so 0x336699 gives red 0x99, green 0x66 and blue 0x33.
    const QRgb shadowColour = qRgb(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
    auto shadow = std::make_unique<QImage>(blurred.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < blurred.height(); ++y) {
        const uchar* in = blurred.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(shadow->scanLine(y));
        for (int x = 0; x < blurred.width(); ++x) {
            // grey: blue, green and red are all the blurred value
            const QRgb colour = in[x] < 250 ? shadowColour : qRgb(255, 255, 255);
            // A blurred value of 55 gives alpha 200. Values from 250 up were turned white above
            // and become fully transparent, which cuts off the faint outer fringe.
            const int alpha = (colour & 0xFFFFFF) == 0xFFFFFF ? 0 : 255 - in[x];
            out[x] = PremultipliedPixel(colour, alpha);
        }
    }
    FShadow = std::move(shadow);
}

void TSJPGImage::PrepareColoring(QIODevice*, bool Coloring, quint8 Hue, int Saturation, int Brightness) {
    if (!Coloring) {
        FColoring.reset();
        return;
    }
    // As with the shadow, new hue, saturation or brightness values count only after the old result
    // was dropped.
    if (FColoring || !FIntImage) return;
    const QImage& picture = *FIntImage;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const bool withAlpha = HasAlphaPicture(picture);
    // Scales the byte to degrees below 360, the range fromHsv accepts: 128 gives 180 and 255 gives
    // 358.
    const int hueDegrees = Hue * 360 / 256;
    const int saturation = Saturation & 0xFF;
    auto coloured = std::make_unique<QImage>(argb.size(), withAlpha ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB888);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // The pixel's grey level carries the drawing, while hue and saturation are the same
            // for the whole picture. Clamping keeps the value valid: grey 200 with brightness 80
            // gives 255.
            const int value = std::clamp(qGray(in[x]) + Brightness, 0, 255);
            const QRgb rgb = QColor::fromHsv(hueDegrees, saturation, value).rgb();
            coloured->setPixel(x, y, withAlpha ? PremultipliedPixel(rgb, qAlpha(in[x])) : rgb);
        }
    }
    FColoring = std::move(coloured);
}

void TSJPGImage::PrepareVignette(QIODevice*, bool Vignette, int Dimension) {
    // A dimension of zero or less counts as switched off, which also keeps d from being zero in
    // the divisions below.
    if (!Vignette || Dimension <= 0) {
        FVignette.reset();
        return;
    }
    if (FVignette || !FIntImage) return;
    // Starts from the coloured picture if there is one, so colouring prepared later does not reach
    // a vignette that already exists.
    QImage image = (FColoring ? *FColoring : *FIntImage).convertToFormat(QImage::Format_ARGB32);
    const int d = Dimension;
    const int w = image.width();
    const int h = image.height();
    // Softens the four border strips one after another on the same image, so the corners, where
    // strips overlap, are averaged twice.
    AverageRect(image, 0, 0, w, d);
    AverageRect(image, 0, h - d, w, h);
    AverageRect(image, 0, 0, d - 1, h);
    AverageRect(image, w - d, 0, w, h);
    // the fade value along one axis; -1 inside
    const auto fade = [d](int v, int n) { return v < d ? v : v < n - d ? -1 : n - v - 1; };
    auto vignette = std::make_unique<QImage>(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int ex = fade(x, w);
            const int ey = fade(y, h);
            int a = 255;
            if (ex >= 0 && ey >= 0) {
                // In a corner the fade follows the distance to the corner of the inner area, which
                // rounds the vignette. With d = 10, ex = 7 and ey = 6, r is 5 and a is 255 - 127 =
                // 128.
                const int r = int(std::nearbyint(std::hypot(double(d - ex), double(d - ey))));
                a = 255 - r * 255 / d;
            } else if (ex >= 0 || ey >= 0) {
                // Along a single edge the fade is linear: distance 4 with d = 10 gives 102.
                a = MulDiv(ex >= 0 ? ex : ey, 255, d);
            }
            if (a == 255) {
                vignette->setPixel(x, y, PremultipliedPixel(pixel, qAlpha(pixel)));
                continue;
            }
            // The corner formula drops below zero beyond radius d; at the outermost pixel with d =
            // 10 it gives 255 - 357 = -102. The clamp keeps the value a valid row of the
            // premultiplication table.
            a = std::min(std::max(a, 0), 254);
            vignette->setPixel(x, y, PremultipliedPixel(pixel, a));
        }
    FVignette = std::move(vignette);
}

void TSJPGImage::PrepareTransparency(QIODevice*, bool UseTransparency, quint8 Transparency) {
    if (!UseTransparency) {
        UnPrepareTransparency();
        return;
    }
    if (!FTransparency) {
        // Takes the most finished picture available: vignette, then colouring, then the plain
        // image.
        const QImage* source = FVignette ? FVignette.get() : FColoring ? FColoring.get() : FIntImage.get();
        if (source) FTransparency = std::make_unique<QImage>(source->convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // Stored on each call, so a changed transparency needs no new copy of the picture.
    FAlpha = Transparency;
}

void TSJPGImage::UnPrepareTransparency() {
    FTransparency.reset();
    FAlpha = 255;
}

QString PictureFileFilter(bool WithGraphics) {
    QString list = QStringLiteral("*.emf");
    if (WithGraphics) list += QStringLiteral(";*.qgf");
    // Starts at 1 because entry 0 is not a file type to offer; the indexes follow the enum values,
    // as in ImageFormatName.
    for (int i = 1; i <= int(qifmt_tif); ++i) list += QStringLiteral(";*.") + PictureFileTypes()[size_t(i)].toLower();
    return GetText(1200) + QStringLiteral(" (") + list + QStringLiteral(")|") + list;
}

QString FindPictureFile(const QString& FileName) {
    if (QFileInfo::exists(FileName)) return FileName;
    const QFileInfo info(FileName);
    // Only the last extension is cut off, so "plan.v2.png" is searched as "plan.v2" in the same
    // directory.
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    // The order decides when several files share the stem: EMF wins over QGF, and both win over
    // the pixel formats.
    QStringList extensions{QStringLiteral("EMF"), QStringLiteral("QGF")};
    for (int i = 1; i <= int(qifmt_tif); ++i) extensions << PictureFileTypes()[size_t(i)];
    // the extensions are listed in upper case; a file "site.png" on disk is found through the case resolution
    for (const QString& extension : extensions) {
        const QString candidate = ResolveFileCase(stem + QLatin1Char('.') + extension);
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return QString();
}

void ConvertBitmapPixelFormat(QImage& Bitmap, int PixelFormat) {
    if (Bitmap.isNull() || Bitmap.depth() == PixelFormat) return;
    switch (PixelFormat) {
    case 1: Bitmap = Bitmap.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither); break;
    // QImage has no 4-bit format, so 4 and 8 both end as 8-bit indexed pictures.
    case 4:
    case 8: Bitmap = Bitmap.convertToFormat(QImage::Format_Indexed8); break;
    case 15: Bitmap = Bitmap.convertToFormat(QImage::Format_RGB555); break;
    case 16: Bitmap = Bitmap.convertToFormat(QImage::Format_RGB16); break;
    case 32: Bitmap = Bitmap.convertToFormat(QImage::Format_ARGB32); break;
    default: Bitmap = Bitmap.convertToFormat(QImage::Format_RGB888); break;
    }
}

void CropBitmap(QImage& Bitmap, int X, int Y, int Width, int Height) {
    // Qt returns the requested size even where the area reaches outside the picture, and fills
    // those pixels with zero.
    Bitmap = Bitmap.copy(X, Y, Width, Height);
}

QImage DecodePCX(const QByteArray& ABytes) {
    // header: 0x0A, version, encoding 1, bits per plane, window (4 words), ..., planes at 65, bytes per line at 66
    if (ABytes.size() < 128 || quint8(ABytes[0]) != 0x0A || quint8(ABytes[2]) != 1) return {};
    const auto byte = [&ABytes](int i) { return quint8(ABytes[i]); };
    // Words are stored low byte first: 0x7F followed by 0x02 is 639.
    const auto word = [&byte](int i) { return int(byte(i) | (byte(i + 1) << 8)); };
    const int bits = byte(3);
    // The window bounds are inclusive, so a window from 0 to 639 is 640 pixels wide.
    const int width = word(8) - word(4) + 1;
    const int height = word(10) - word(6) + 1;
    const int planes = byte(65);
    const int lineBytes = word(66);
    const int depth = bits * planes;
    // A plane's line must hold at least width pixels, since the loops below read that many from it
    // without a further check.
    if (width <= 0 || height <= 0 || lineBytes <= 0 || lineBytes * 8 < width * bits) return {};
    if (!(depth == 1 || depth == 4 || depth == 8 || depth == 24)) return {};
    // Limits the size at four bytes per pixel before memory is allocated, as the dimensions come
    // straight from the file.
    if (qint64(width) * height * 4 > qint64(PictureDecodingLimitMB) * 1024 * 1024) return {};
    // the run-length encoded scan lines: a byte >= 0xC0 repeats the next one (count in its low six bits)
    const qint64 total = qint64(lineBytes) * planes * height;
    QByteArray lines;
    // One input byte can yield at most 63 output bytes, so a short file with a large declared size
    // does not reserve the full amount.
    lines.reserve(int(std::min<qint64>(total, ABytes.size() * 63LL)));
    int pos = 128;
    while (lines.size() < total && pos < ABytes.size()) {
        const quint8 b = byte(pos++);
        if (b >= 0xC0) {
            if (pos >= ABytes.size()) break;
            // The bytes 0xC5 0x10 give five times 0x10. A run that goes past the declared total is
            // cut there.
            lines.append(int(std::min<qint64>(b & 0x3F, total - lines.size())), char(byte(pos++)));
        } else {
            lines.append(char(b));
        }
    }
    // Data that ends early yields a null image instead of a partly filled one.
    if (lines.size() < total) return {};
    const auto line = [&](int y, int plane) {
        // The planes of one row follow each other: with 3 planes, row 2 of plane 1 starts at 7 *
        // lineBytes.
        return reinterpret_cast<const quint8*>(lines.constData()) + (qint64(y) * planes + plane) * lineBytes;
    };
    QImage image(width, height, depth == 24 ? QImage::Format_RGB888 : QImage::Format_Indexed8);
    if (image.isNull()) return {};
    if (depth == 24) {
        for (int y = 0; y < height; ++y) {
            uchar* out = image.scanLine(y);
            for (int x = 0; x < width; ++x)
                for (int p = 0; p < 3; ++p) out[x * 3 + p] = line(y, p)[x];
        }
        return image;
    }
    QList<QRgb> palette;
    if (depth == 1) {
        palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (depth == 4) {
        // The 16 colours stand in the header itself, three bytes each from offset 16.
        for (int i = 0; i < 16; ++i) palette << qRgb(byte(16 + i * 3), byte(17 + i * 3), byte(18 + i * 3));
    } else {
        // the 256-colour palette after the marker 0x0C at the end of the file
        if (ABytes.size() < 769 || quint8(ABytes[ABytes.size() - 769]) != 0x0C) return {};
        const int start = int(ABytes.size()) - 768;
        for (int i = 0; i < 256; ++i) palette << qRgb(byte(start + i * 3), byte(start + i * 3 + 1), byte(start + i * 3 + 2));
    }
    image.setColorTable(palette);
    for (int y = 0; y < height; ++y) {
        uchar* out = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (depth == 8) {
                out[x] = line(y, 0)[x];
                continue;
            }
            int index = 0;
            // 1 bit in one plane, or four 1-bit planes, or one 4-bit plane
            for (int p = 0; p < planes; ++p) {
                const quint8* in = line(y, p);
                // The leftmost pixel sits in the highest bits. For x = 10, one-bit data reads bit
                // 5 of byte 1, and four-bit data reads the high half of byte 5.
                const int value = bits == 1 ? (in[x / 8] >> (7 - x % 8)) & 1 : (in[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
                // Each plane adds its bits above those of the previous one: with four 1-bit
                // planes, bits set in planes 0 and 2 give palette index 5.
                index |= value << (p * bits);
            }
            out[x] = uchar(index);
        }
    }
    return image;
}

} // namespace quarvo
