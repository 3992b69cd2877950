// The decoding limit of pictures: set once for the process, and kept by the readers that take pictures from outside.
#include "runtime/io/QuarvoPictureDecoding.h"
#include "runtime/io/QuarvoRTF.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextBlock>

using namespace quarvo;

namespace {

class QuarvoPictureDecodingTest : public QuarvoTest {};

// 2-bit palette pictures, a few kilobytes each, of 25 and 27.5 million pixels: 95 and 105 MB as Qt counts them.
QByteArray Picture(const char* AName) {
    QFile file(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/pictures/") + QLatin1String(AName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool RTFHasImage(const QByteArray& APNG) {
    QTextDocument document;
    ReadRTF(QStringLiteral("{\\rtf1 a{\\pict\\pngblip ") + QString::fromLatin1(APNG.toHex()) + QStringLiteral("}b}"),
            document);
    EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("ab"));
    for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) return true;
    return false;
}

} // namespace

TEST_F(QuarvoPictureDecodingTest, PicturesAboveTheLimitAreRefusedByEveryReader) {
    EXPECT_EQ(QImageReader::allocationLimit(), PictureDecodingLimitMB);
    const struct {
        const char* name;
        bool read;
    } cases[] = {{"under-limit.png", true}, {"over-limit.png", false}};
    for (const auto& c : cases) {
        const QByteArray png = Picture(c.name);
        ASSERT_FALSE(png.isEmpty()) << c.name;
        EXPECT_EQ(!QImage::fromData(png, "PNG").isNull(), c.read) << c.name;
        EXPECT_EQ(RTFHasImage(png), c.read) << c.name;
    }
}
