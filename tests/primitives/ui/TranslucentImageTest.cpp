// The translucent fill of an image label: a premultiplied picture of the label's size.
#include "primitives/ui/QuarvoTranslucentImage.h"

#include "support/QuarvoTest.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The tests give a label a small 5 by 5 picture, call FillImageTranslucent and examine the picture
// the label holds afterwards.
class TranslucentImageTest : public QuarvoTest {};

TEST_F(TranslucentImageTest, TheLabelShowsThePremultipliedColourAtItsSize) {
    struct TCase {
        int Red, Green, Blue, Alpha;
    };
    // Half transparent, opaque and fully transparent: premultiplying turns 255, 0, 0 at alpha 128
    // into 128, 0, 0, and white at alpha 0 into four zeros.
    for (const TCase& c : {TCase{255, 0, 0, 128}, TCase{40, 200, 90, 255}, TCase{255, 255, 255, 0}}) {
        SCOPED_TRACE(testing::Message() << c.Red << "," << c.Green << "," << c.Blue << "," << c.Alpha);
        QLabel label;
        label.resize(40, 30);
        label.setPixmap(QPixmap(5, 5));
        FillImageTranslucent(&label, c.Red, c.Green, c.Blue, c.Alpha);
        const QImage image = label.pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(40, 30));
        ASSERT_TRUE(image.hasAlphaChannel());
        const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb expected = qPremultiply(qRgba(c.Red, c.Green, c.Blue, c.Alpha));
        // First pixel, middle and last pixel of 40 by 30, so a fill that stops short of an edge is
        // noticed.
        for (const QPoint p : {QPoint(0, 0), QPoint(20, 15), QPoint(39, 29)})
            EXPECT_EQ(reinterpret_cast<const QRgb*>(premultiplied.constScanLine(p.y()))[p.x()], expected);
    }
}

TEST_F(TranslucentImageTest, ALabelWithoutSizeGetsAnEmptyPicture) {
    QLabel label;
    label.resize(0, 10);
    label.setPixmap(QPixmap(5, 5));
    FillImageTranslucent(&label, 1, 2, 3, 4);
    EXPECT_TRUE(label.pixmap().isNull());
    // A null label has to be accepted; the call passes by returning.
    FillImageTranslucent(nullptr, 1, 2, 3, 4);
}

} // namespace
