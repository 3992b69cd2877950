// The picture container: the format a file came from and its save extension, the empty container, rotation limits,
// the prepared effects (shadow, vignette, transparency) and their drawing, PCX and TIFF files written by independent
// encoders (python3, Pillow) decoding to their pixels, and the free helpers.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TSJPGImage.h"
#include "primitives/TSJPGImageDrawing.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Fixture that gives each test its own temporary folder, removed when the fixture is destroyed, so
// files written by one test cannot be picked up by another. The sample picture differs in width
// and height and in its left and right halves, so a turned or mirrored result shows up in size or
// colour.
class PictureContainerDrawingTest : public QuarvoTest {
protected:
    // A 40 by 30 picture: red left half, blue right half.
    static QImage Picture() {
        QImage image(40, 30, QImage::Format_RGB888);
        image.fill(Qt::blue);
        // The painter is a temporary that ends with this statement. Painting is therefore finished
        // before the image is returned, and no painter is left open on it.
        QPainter(&image).fillRect(0, 0, 20, 30, Qt::red);
        return image;
    }
    // Saves an image under the fixture's folder and returns the full path. The encoder is given
    // explicitly instead of being taken from the suffix. A failed save is recorded but does not
    // stop the test, because a function that returns a value cannot use the ASSERT macros.
    QString Write(const QString& AName, const QImage& AImage, const char* AFormat) {
        const QString path = Folder.filePath(AName);
        EXPECT_TRUE(AImage.save(path, AFormat)) << AName.toStdString();
        return path;
    }
    QTemporaryDir Folder;
};

TEST_F(PictureContainerDrawingTest, TheFileExtensionDecidesBetweenTheTwoJpegTypes) {
    struct Case {
        const char* File;
        const char* Format;
        TQuarvoImageFormat Type;
        const char* Extension;
    };
    // The first two files hold the same picture in the same encoding and differ only in the
    // spelling of the name, so the distinction has to come from the name: PHOTO.JPEG keeps .JPEG,
    // while photo.jpeg becomes .JPG.
    for (const Case& c : {Case{"PHOTO.JPEG", "JPEG", TQuarvoImageFormat::qifmt_jpeg, ".JPEG"},
                          Case{"photo.jpeg", "JPEG", TQuarvoImageFormat::qifmt_jpg, ".JPG"},
                          Case{"plan.bmp", "BMP", TQuarvoImageFormat::qifmt_bmp, ".BMP"},
                          Case{"plan.png", "PNG", TQuarvoImageFormat::qifmt_png, ".PNG"}}) {
        TSJPGImage picture;
        picture.LoadFromFile(Write(QString::fromLatin1(c.File), Picture(), c.Format));
        EXPECT_EQ(picture.Type(), c.Type) << c.File;
        EXPECT_EQ(picture.GetSaveFileExt(), QString::fromLatin1(c.Extension)) << c.File;
        EXPECT_EQ(picture.Width(), 40) << c.File;
    }
    TSJPGImage jpg;
    jpg.LoadFromFile(Write(QStringLiteral("photo.jpeg"), Picture(), "JPEG"));
    EXPECT_EQ(jpg.GetSaveFileFilter(), GetText(1200) + QStringLiteral(" (*.jpg)|*.jpg"));
}

TEST_F(PictureContainerDrawingTest, WhatCannotBeDecodedLeavesAnEmptyContainerAndRaises2816) {
    TSJPGImage picture;
    // An empty container reports -1 for both dimensions, not 0, so callers that compute with the
    // size have to check IsEmpty first.
    EXPECT_EQ(picture.Width(), -1);
    EXPECT_EQ(picture.Height(), -1);
    EXPECT_TRUE(picture.IsEmpty());
    QFile file(Folder.filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    try {
        picture.LoadFromFile(file.fileName());
        // Reached only when loading did not throw. The try block is used instead of EXPECT_THROW
        // because the message is compared too: it must carry the name of the file.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(2816, {file.fileName()}));
    }
    EXPECT_TRUE(picture.IsEmpty());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Picture().save(&buffer, "PNG");
    buffer.close();
    // Saving left the buffer positioned at its end. Closing and reopening it puts the read
    // position back to the first byte of the PNG.
    buffer.open(QIODevice::ReadOnly);
    try {
        // The bytes are a valid PNG, yet a stream has no file name to tell the type from, so an
        // unknown type is refused. The message then names the type where a file would give its
        // path.
        picture.LoadFromStream(buffer, TQuarvoImageFormat::qifmt_unknown);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(2816, {QStringLiteral("UNKNOWN")}));
    }
    // The same buffer is loaded again without being rewound by the test, so this also depends on
    // the refused call not leaving the stream at a place from which the PNG can no longer be read.
    picture.LoadFromStream(buffer, TQuarvoImageFormat::qifmt_png);
    EXPECT_EQ(picture.Height(), 30);
    // a grey TIFF whose header claims 100,000 by 100,000 pixels: beyond the decoding limit
    QByteArray tiff("II*\0", 4);
    // Appends 16 bits with the low byte first, as the II mark at the start of the data promises.
    // The 32-bit helper below builds on it and sends its low half first for the same reason.
    auto word = [&tiff](quint16 v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto dword = [&word](quint32 v) { word(quint16(v & 0xFFFF)); word(quint16(v >> 16)); };
    // Offset of the first directory: 4 bytes of signature and these 4 bytes make a header of 8, so
    // the directory follows directly.
    dword(8);
    // Tag, field type (3 is 16-bit, 4 is 32-bit) and value, in the ascending tag order that TIFF
    // asks for. Tags 256 and 257 are width and height. At 8 bits per pixel they claim
    // 10,000,000,000 bytes, while the strip length in tag 279 is 16.
    const quint32 entries[][3] = {{256, 4, 100000}, {257, 4, 100000}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                                  {273, 4, 8},      {277, 3, 1},      {278, 4, 100000}, {279, 4, 16}};
    // The number of directory entries has to match the rows of the table above; change both
    // together.
    word(9);
    for (const auto& e : entries) {
        word(quint16(e[0]));
        word(quint16(e[1]));
        dword(1);
        // The value goes out as 32 bits even for 16-bit fields. With the low byte first, a short
        // value then sits in the first two bytes of the slot, where a reader expects it.
        dword(e[2]);
    }
    dword(0);
    QBuffer huge(&tiff);
    huge.open(QIODevice::ReadOnly);
    EXPECT_THROW(picture.LoadFromStream(huge, TQuarvoImageFormat::qifmt_tif), EQuarvoError);
    // The container held the 40 by 30 PNG before this call. A failed load therefore drops the
    // earlier picture instead of keeping it.
    EXPECT_TRUE(picture.IsEmpty());
}

TEST_F(PictureContainerDrawingTest, RotationTurnsOnlyWhatItCan) {
    TSJPGImage picture;
    picture.BitmapToImage(Picture());
    // Zero and full turns in either direction report false and leave the picture as it was, so a
    // false result does not have to mean that the picture type is unsuitable.
    EXPECT_FALSE(picture.RotateImage(0, nullptr, false));
    EXPECT_FALSE(picture.RotateImage(360, nullptr, false));
    EXPECT_FALSE(picture.RotateImage(-360, nullptr, false));
    EXPECT_EQ(picture.Width(), 40);
    TSJPGImage target;
    // With a target the result goes there and the source keeps its size; the last argument arrives
    // as the target's transparent flag. Passing nullptr, as further down, turns the picture in
    // place.
    ASSERT_TRUE(picture.RotateImage(90, &target, true));
    EXPECT_EQ(target.Width(), 30);
    EXPECT_TRUE(target.Transparent());
    EXPECT_EQ(picture.Width(), 40);
    // clockwise: the red left half comes to the top
    EXPECT_EQ(QColor(target.Image().pixel(15, 5)), QColor(Qt::red));
    // Counterclockwise, the left half goes to the bottom: in the 30 by 40 result red covers rows
    // 20 to 39, so row 35 is red.
    ASSERT_TRUE(picture.RotateImage(-90, nullptr, false));
    EXPECT_EQ(QColor(picture.Image().pixel(15, 35)), QColor(Qt::red));
    // a 16-colour picture (8-bit with a colour table) and a monochrome one are refused
    TSJPGImage indexed;
    indexed.BitmapToImage(Picture().convertToFormat(QImage::Format_Indexed8));
    EXPECT_FALSE(indexed.RotateImage(90, nullptr, false));
    indexed.BitmapToImage(Picture().convertToFormat(QImage::Format_Mono));
    EXPECT_FALSE(indexed.RotateImage(90, nullptr, false));
    TSJPGImage grey;
    // Greyscale is 8-bit as well but has no colour table, so it is accepted, here with an angle
    // that is not a multiple of 90.
    grey.BitmapToImage(Picture().convertToFormat(QImage::Format_Grayscale8));
    EXPECT_TRUE(grey.RotateImage(45, nullptr, false));
}

TEST_F(PictureContainerDrawingTest, TheShadowIsABlurredRectangle30PixelsLarger) {
    TSJPGImage picture;
    picture.BitmapToImage(Picture());
    picture.PrepareShadow(nullptr, true, 0x00404040);
    ASSERT_NE(picture.Shadow(), nullptr);
    const QImage& shadow = *picture.Shadow();
    EXPECT_EQ(shadow.size(), QSize(70, 60));
    // inside: the shadow colour, nearly opaque; the corners: keyed out
    const QRgb centre = shadow.pixel(35, 30);
    EXPECT_GT(qAlpha(centre), 240);
    // Scaling by 255 over alpha undoes premultiplied alpha. A stored red of 62 at alpha 250 gives
    // 63, within 2 of the wanted 64 (0x40).
    EXPECT_NEAR(qRed(centre) * 255 / qAlpha(centre), 0x40, 2);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(69, 0), QPoint(0, 59), QPoint(69, 59)})
        EXPECT_EQ(qAlpha(shadow.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // Switching the shadow off discards the prepared image, so the reference taken above must not
    // be used after this call.
    picture.PrepareShadow(nullptr, false, 0);
    EXPECT_EQ(picture.Shadow(), nullptr);
}

TEST_F(PictureContainerDrawingTest, TheVignetteFadesTheBorderAndNeedsADimension) {
    TSJPGImage picture;
    picture.BitmapToImage(Picture());
    // The fade divides by the dimension, so a dimension of 0 prepares no image even though the
    // effect is switched on.
    picture.PrepareVignette(nullptr, true, 0);
    EXPECT_EQ(picture.VignetteImage(), nullptr);
    picture.PrepareVignette(nullptr, true, 10);
    ASSERT_NE(picture.VignetteImage(), nullptr);
    const QImage& vignette = *picture.VignetteImage();
    // This pixel lies 20 columns and 15 rows from the nearest edges, farther than the fade of 10
    // reaches, so it stays opaque.
    EXPECT_EQ(qAlpha(vignette.pixel(20, 15)), 255);
    // on an edge: e = 0, fully transparent; five pixels in: a = 5 · 255 / 10
    EXPECT_EQ(qAlpha(vignette.pixel(20, 0)), 0);
    // 5 · 255 / 10 is 127.5 and is expected rounded to 128; cutting off the fraction would give
    // 127 and fail here.
    EXPECT_EQ(qAlpha(vignette.pixel(20, 5)), 128);
    // a corner pixel: 255 - 14 · 255 / 10 is below 0
    EXPECT_EQ(qAlpha(vignette.pixel(0, 0)), 0);
    picture.PrepareVignette(nullptr, false, 10);
    EXPECT_EQ(picture.VignetteImage(), nullptr);
}

TEST_F(PictureContainerDrawingTest, EffectsDrawThePictureTranslucentAndTheShadowBeside) {
    TSJPGImage picture;
    picture.BitmapToImage(Picture());
    picture.FUseEffects = true;
    picture.FShadowX = 6;
    picture.FShadowY = 6;
    picture.PrepareTransparency(nullptr, true, 128);
    // The lambda holds the picture by reference, so the second call sees the shadow prepared in
    // between. A fresh white canvas per call keeps the two results comparable.
    const auto draw = [&picture] {
        QImage canvas(120, 100, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        DrawWithEffects(picture, &painter, false, TRect{20, 20, 60, 50});
        return canvas;
    };
    // the red half at half opacity over white
    const QImage translucent = draw();
    // Red is 255 in both the picture and the white canvas, so mixing leaves it unchanged. Green is
    // 0 over 255 and ends near 127 at alpha 128, so green is the channel that proves the
    // translucency.
    EXPECT_NEAR(translucent.pixelColor(25, 25).red(), 255, 3);
    EXPECT_NEAR(translucent.pixelColor(25, 25).green(), 128, 3);
    EXPECT_EQ(translucent.pixelColor(63, 53), QColor(Qt::white));
    // the shadow below and right of the picture, and white far from it
    picture.PrepareShadow(nullptr, true, 0x00000000);
    // The picture ends at x 60 and y 50. The point (63, 53) is outside it, but within reach of a
    // shadow moved by 6, so it turns from white to dark.
    const QImage shadowed = draw();
    EXPECT_LT(shadowed.pixelColor(63, 53).red(), 200);
    // The black shadow also lies behind the picture and shows through it, which makes the
    // translucent red half darker than it was over plain white.
    EXPECT_LT(shadowed.pixelColor(25, 25).green(), translucent.pixelColor(25, 25).green());
    EXPECT_EQ(shadowed.pixelColor(110, 90), QColor(Qt::white));
    picture.UnPrepareTransparency();
    EXPECT_EQ(picture.FAlpha, 255);
}

TEST_F(PictureContainerDrawingTest, PlainDrawingFitsAndKeysOutTheTransparentColour) {
    TSJPGImage picture;
    picture.BitmapToImage(Picture());
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is read or filled again.
        QPainter painter(&canvas);
        // 40 by 30 fitted into 100 by 100: 100 by 75, centred from y 12 or 13
        DrawWithoutEffects(picture, &painter, TRect{0, 0, 100, 100}, true);
    }
    // The scale is the smaller of 100 / 40 and 100 / 30, that is 2.5. About 12 rows above and
    // below the picture stay untouched, and row 5 is among them.
    EXPECT_EQ(canvas.pixelColor(50, 5), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(10, 50), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(90, 50), QColor(Qt::blue));
    picture.FUseTransparentColor = true;
    picture.FTransparentColor = 0x00FF0000;   // blue
    // The canvas still shows the blue half from the first drawing. Without this fill, the
    // keyed-out area could not be told from that older blue.
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        DrawWithoutEffects(picture, &painter, TRect{0, 0, 100, 100}, false);
    }
    EXPECT_EQ(canvas.pixelColor(10, 50), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(90, 50), QColor(Qt::white));
    EXPECT_EQ(picture.FCopyMode, 0xC000CAu);
}

// The script writes one picture in two layouts. Rows of 7 bytes are padded to 8, and runs stop at
// 63. Values from 0xC0 up are written as a run even when single, because the two top bits mark a
// run: 200 on the diagonal becomes C1 C8. The 35 pixels have 35 different colours, so the indexed
// file pads its palette to 256 entries.
TEST_F(PictureContainerDrawingTest, APcxFileDecodesToThePixelsItWasWrittenFrom) {
    // an independent encoder: 8-bit (with the palette at the end) and 24-bit planes, run-length encoded
    const QString script = QStringLiteral(R"(
import struct, sys
def rle(row):
    out = bytearray(); i = 0
    while i < len(row):
        n = 1
        while i + n < len(row) and row[i + n] == row[i] and n < 63: n += 1
        if n > 1 or row[i] >= 0xC0: out += bytes([0xC0 | n, row[i]])
        else: out.append(row[i])
        i += n
    return out
w, h = 7, 5
pix = [[((x * 40) % 256, (y * 50) % 256, 200 if x == y else 10) for x in range(w)] for y in range(h)]
def header(bits, planes, line):
    hd = struct.pack('<BBBBHHHHHH', 10, 5, 1, bits, 0, 0, w - 1, h - 1, 72, 72) + bytes(48)
    hd += struct.pack('<BBHH', 0, planes, line, 1) + bytes(58)
    return hd
with open(sys.argv[1] + '/rgb.pcx', 'wb') as f:
    f.write(header(8, 3, 8))
    for row in pix:
        for p in range(3): f.write(rle(bytes([c[p] for c in row]) + b'\0'))
palette = sorted(set(c for row in pix for c in row))
with open(sys.argv[1] + '/indexed.pcx', 'wb') as f:
    f.write(header(8, 1, 8))
    for row in pix: f.write(rle(bytes([palette.index(c) for c in row]) + b'\0'))
    f.write(b'\x0c' + b''.join(bytes(c) for c in palette) + bytes(3 * (256 - len(palette))))
)");
    QFile py(Folder.filePath(QStringLiteral("write_pcx.py")));
    ASSERT_TRUE(py.open(QIODevice::WriteOnly));
    py.write(script.toUtf8());
    // Closing writes out buffered text; Python opens the file right after this.
    py.close();
    const TToolRun run = RunPdfTool(QStringLiteral("/usr/bin/python3"), {py.fileName(), Folder.path()});
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    for (const char* name : {"rgb.pcx", "indexed.pcx"}) {
        TSJPGImage picture;
        picture.LoadFromFile(Folder.filePath(QString::fromLatin1(name)));
        EXPECT_EQ(picture.Type(), TQuarvoImageFormat::qifmt_pcx) << name;
        // Fatal on a mismatch, because the loops below read pixels by these dimensions. A width of
        // 8 would mean that the padding byte was taken for a column.
        ASSERT_EQ(picture.Image().size(), QSize(7, 5)) << name;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(QColor(picture.Image().pixel(x, y)),
                          QColor((x * 40) % 256, (y * 50) % 256, x == y ? 200 : 10))
                    << name << " " << x << "," << y;
    }
    // These bytes start with 10 like the headers above, so the first byte alone does not give them
    // away. The decoder answers with a null image.
    EXPECT_TRUE(DecodePCX(QByteArray(200, '\x0a')).isNull());
}

TEST_F(PictureContainerDrawingTest, ATiffFileWrittenFromAPngDecodesToThePngsPixels) {
    // a gradient, so that swapped channels or a lost row show
    QImage png(9, 6, QImage::Format_RGB32);
    // The largest values are 224, 225 and 255, so no channel leaves its range, and no two pixels
    // share a colour.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) png.setPixelColor(x, y, QColor(x * 28, y * 45, 255 - x * 20));
    const QString source = Write(QStringLiteral("plan.png"), png, "PNG");
    // an independent encoder: Pillow, LZW-compressed and plain
    const TToolRun run = RunPdfTool(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                        "im.save(sys.argv[2], compression='tiff_lzw'); im.save(sys.argv[3])"),
         source, Folder.filePath(QStringLiteral("plan.tif")), Folder.filePath(QStringLiteral("SCAN.TIFF"))});
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    // The two names differ in suffix and the two files in compression, so each pass checks a type
    // and a way of storing the pixels.
    for (const auto& [name, type] : {std::pair{"plan.tif", TQuarvoImageFormat::qifmt_tif},
                                     std::pair{"SCAN.TIFF", TQuarvoImageFormat::qifmt_tiff}}) {
        TSJPGImage picture;
        picture.LoadFromFile(Folder.filePath(QString::fromLatin1(name)));
        EXPECT_EQ(picture.Type(), type) << name;
        ASSERT_EQ(picture.Image().size(), png.size()) << name;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(QColor(picture.Image().pixel(x, y)), png.pixelColor(x, y)) << name << " " << x << "," << y;
    }
    // and from a stream of the type
    QFile file(Folder.filePath(QStringLiteral("plan.tif")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TSJPGImage streamed;
    streamed.LoadFromStream(file, TQuarvoImageFormat::qifmt_tif);
    // The bottom right pixel is the last one stored, so a strip that was cut short would show
    // here.
    EXPECT_EQ(streamed.Image().pixelColor(8, 5), png.pixelColor(8, 5));
}

TEST_F(PictureContainerDrawingTest, FilterAndSearchCoverTheEightFormats) {
    // Ten suffixes stand for the eight formats, since jpeg and jpg as well as tiff and tif are
    // pairs. The list appears twice, once for display and once as the pattern after the bar.
    EXPECT_EQ(PictureFileFilter(true),
              GetText(1200) + QStringLiteral(" (*.emf;*.qgf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif)|"
                                             "*.emf;*.qgf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif"));
    EXPECT_FALSE(PictureFileFilter(false).contains(QStringLiteral("qgf")));
    const QString stem = Folder.filePath(QStringLiteral("site"));
    // No file of that stem exists yet, and the answer is an empty string, not an error.
    EXPECT_EQ(FindPictureFile(stem + QStringLiteral(".xyz")), QString());
    // an extension in lower case on disk is found as it is written there
    Write(QStringLiteral("plan.png"), Picture(), "PNG");
    EXPECT_EQ(FindPictureFile(Folder.filePath(QStringLiteral("plan"))), Folder.filePath(QStringLiteral("plan.png")));
    // PNG is written before BMP, so finding BMP below cannot come from the order of creation. The
    // suffix .xyz in the request is replaced, not extended.
    Write(QStringLiteral("site.PNG"), Picture(), "PNG");
    Write(QStringLiteral("site.BMP"), Picture(), "BMP");
    // BMP comes before PNG in the search
    EXPECT_EQ(FindPictureFile(stem + QStringLiteral(".xyz")), stem + QStringLiteral(".BMP"));
    QImage bitmap = Picture();
    ConvertBitmapPixelFormat(bitmap, 1);
    EXPECT_EQ(bitmap.depth(), 1);
    // A depth of 7 bits is not one the conversion provides; the bitmap ends up with 24.
    ConvertBitmapPixelFormat(bitmap, 7);
    EXPECT_EQ(bitmap.depth(), 24);
    // Crops the bitmap in place; the last two arguments are width and height, as the resulting
    // size of 10 by 5 shows.
    CropBitmap(bitmap, 15, 0, 10, 5);
    EXPECT_EQ(bitmap.size(), QSize(10, 5));
}

} // namespace
} // namespace quarvo::test
