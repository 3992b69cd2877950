// The picture container of picture elements, log pictures, report pictures, thumbnails and the archive preview: one
// raster picture loaded from a file or a stream (JPEG, BMP, PNG, TIFF and ICO through Qt's image readers, PCX by our
// own decoder), the format it came from, rotation, and the cached effect images of the picture elements (drop
// shadow, colouring, vignette, transparency). The drawing of the container onto a device is in
// primitives/TSJPGImageDrawing.h.
//
// Loading raises text 2816 with the file name (or the format name for a stream) when nothing can be decoded, for a
// stream type without a file format ("UNKNOWN"), and for a picture beyond the decoding limit; the container is then
// empty. RotateImage answers false for what it cannot turn and changes nothing. Nothing else raises.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QIODevice;

namespace quarvo {

class TSReader;

// "JPEG", "JPG", "BMP", "PNG", "TIFF", "ICO", "PCX", "TIF", and "UNKNOWN" for qifmt_unknown.
QString ImageFormatName(TQuarvoImageFormat AFormat);
// The container format of a detected file format ("jpeg", "png", ...; Qt's names) and the file's extension (without
// dot): JPEG is qifmt_jpeg only for the extension exactly "JPEG", TIFF qifmt_tiff only for "TIFF".
TQuarvoImageFormat ImageFormatOfDetected(const QByteArray& ADetected, const QString& AExtension);

class TSJPGImage : public TObject {
public:
    TSJPGImage() = default;
    ~TSJPGImage() override;

    // Frees the picture, the older stream bytes and every effect image.
    void Clear();
    void LoadFromFile(const QString& Filename);
    void LoadFromStream(QIODevice& Source, TQuarvoImageFormat SourceType);
    // An older component stream: above version 14 of the graphic being read a type byte first (else qifmt_jpeg),
    // then a 32-bit length and that many bytes, kept undecoded in V4Stream.
    void LoadFromReader(TSReader& S, int GraphicVersion);
    // The picture becomes ABitmap (32 bits when it has an alpha channel).
    void BitmapToImage(QImage ABitmap);
    void PNGToImage(const QImage& APNGImage);
    // |ADegree| degrees, clockwise for 1 to 359, counter-clockwise for -1 to -359, for 8-bit grey, 24-bit and
    // 32-bit pictures; the result replaces the picture, or goes into ATarget when given.
    bool RotateImage(int ADegree, TSJPGImage* ATarget, bool ATransparent);
    // "." and the format name.
    QString GetSaveFileExt() const;
    // Text 1200 " (*.ext)|*.ext" with the lower-case extension.
    QString GetSaveFileFilter() const;
    // A copy of the picture at scale 1; a null image when empty.
    QImage CreateBitmap() const;

    int Width() const { return FIntImage ? FIntImage->width() : -1; }
    int Height() const { return FIntImage ? FIntImage->height() : -1; }
    bool IsEmpty() const { return !FIntImage; }
    // The bit count of the picture (1, 8, 16, 24 or 32), 0 for any other and without a picture.
    int PixelFormat() const;
    // The decoded picture; a null image when empty.
    const QImage& Image() const;
    TQuarvoImageFormat Type() const { return FType; }
    const QByteArray* V4Stream() const { return FV4Stream.get(); }
    bool Transparent() const { return FTransparent; }

    // ---- effects; each image is built once and kept until unprepared, cleared or replaced ----
    // Only for a PNG picture not yet reloaded: decoded again from PictureData so that its alpha survives; a
    // failure leaves the container empty.
    void PreparePictureEffects(QIODevice* PictureData, bool UseEffects, bool Reset);
    // A blurred mask 30 pixels larger than the picture in Color, premultiplied, white keyed out.
    void PrepareShadow(QIODevice* PictureData, bool DrawShadow, TColor Color);
    void PrepareColoring(QIODevice* PictureData, bool Coloring, quint8 Hue, int Saturation, int Brightness);
    void PrepareVignette(QIODevice* PictureData, bool Vignette, int Dimension);
    void PrepareTransparency(QIODevice* PictureData, bool UseTransparency, quint8 Transparency);
    void UnPrepareShadow() { FShadow.reset(); }
    void UnPrepareColoring() { FColoring.reset(); }
    void UnPrepareVignette() { FVignette.reset(); }
    void UnPrepareTransparency();
    const QImage* Shadow() const { return FShadow.get(); }
    const QImage* Coloring() const { return FColoring.get(); }
    const QImage* VignetteImage() const { return FVignette.get(); }
    const QImage* TransparencyImage() const { return FTransparency.get(); }

    // ---- the fields, in their order ----
    bool FUseTransparentColor = false;
    TColor FTransparentColor = 0;
    quint32 FCopyMode = 0xCC0020;   // source copy; merge copy C000CA once a transparent colour was drawn
    bool FUseEffects = false;
    quint8 FAlpha = 255;
    bool FPNGAlphaChecked = false;
    quint8 FShadowAlpha = 255;
    qint32 FShadowX = 0;
    qint32 FShadowY = 0;

private:
    // The picture, or raises 2816 with AName.
    void Decode(QIODevice& ASource, const QByteArray& AFormat, const QString& AName, QByteArray* ADetected);

    std::unique_ptr<QImage> FShadow;
    std::unique_ptr<QImage> FColoring;
    std::unique_ptr<QImage> FVignette;
    std::unique_ptr<QImage> FTransparency;
    std::unique_ptr<QByteArray> FV4Stream;
    TQuarvoImageFormat FType = TQuarvoImageFormat::qifmt_unknown;
    std::unique_ptr<QImage> FIntImage;
    bool FTransparent = false;
};

// ---- free picture helpers ----

// Text 1200 " (list)|list" with *.emf, *.qgf (WithGraphics) and the eight picture extensions.
QString PictureFileFilter(bool WithGraphics);
// The first existing file of FileName, FileName with .EMF, .QGF and each picture extension; empty when none.
QString FindPictureFile(const QString& FileName);
// The bitmap converted to the bit count (1 black and white, 4 16 colours, 8 256 colours, 15 and 16, 32 with alpha,
// any other 24 bits) unless it has it already.
void ConvertBitmapPixelFormat(QImage& Bitmap, int PixelFormat);
// The area of Width by Height at (X, Y) becomes the whole bitmap.
void CropBitmap(QImage& Bitmap, int X, int Y, int Width, int Height);
// A PCX picture (1, 4, 8 or 24 bits, run-length encoded); a null image when the bytes are no such picture.
QImage DecodePCX(const QByteArray& ABytes);

} // namespace quarvo
