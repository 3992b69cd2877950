// Bar codes drawn as pictures: the bars of EAN-13 and EAN-8 codes against the module patterns of the EAN tables (written out
// here, independently of the bar-code library), in every rotation and inside its rectangle; the texts a symbology
// refuses and a rectangle that is too narrow draw their message in place of bars.
#include "primitives/TSJPGImageDrawing.h"
#include "support/QuarvoTest.h"

#include <QPainter>

namespace quarvo::test {
namespace {

// The modules of an EAN-13 code (95) or an EAN-8 code (67), '1' dark: guard, the left half (EAN-13: six digits in
// the parities of the first digit; EAN-8: four in the odd code), centre guard, the right half, guard.
QString EanModules(const QString& ADigits) {
    static const char* const left[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                         "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char* const parity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                           "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    auto right = [](int d) {
        QString r = QString::fromLatin1(left[d]);
        for (QChar& c : r) c = c == u'0' ? u'1' : u'0';
        return r;
    };
    const bool ean8 = ADigits.size() == 8;
    const int half = ean8 ? 4 : 6;
    const int start = ean8 ? 0 : 1;
    QString modules = QStringLiteral("101");
    for (int i = 0; i < half; ++i) {
        const int d = ADigits[start + i].digitValue();
        if (ean8 || parity[ADigits[0].digitValue()][i] == 'L') {
            modules += QString::fromLatin1(left[d]);
        } else {
            QString g = right(d);
            std::reverse(g.begin(), g.end());
            modules += g;
        }
    }
    modules += QStringLiteral("01010");
    for (int i = 0; i < half; ++i) modules += right(ADigits[start + half + i].digitValue());
    return modules + QStringLiteral("101");
}

bool Dark(const QImage& AImage, int X, int Y) { return qGray(AImage.pixel(X, Y)) < 128; }

class BarCodeTest : public QuarvoTest {
protected:
    // A white 500 by 500 canvas with the code drawn into ARect.
    static QImage Draw(const TRect& ARect, const QString& AText, TBarCodeSymbology ASymbology, int AAngle,
                       int* AError = nullptr) {
        QImage canvas(500, 500, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter P(&canvas);
        const int error = DrawBarCode(&P, ARect, AText, ASymbology, true, AAngle, 0x000000);
        if (AError) *AError = error;
        return canvas;
    }
    static bool AnyDark(const QImage& AImage, const QRect& AArea) {
        for (int y = AArea.top(); y <= AArea.bottom(); ++y)
            for (int x = AArea.left(); x <= AArea.right(); ++x)
                if (Dark(AImage, x, y)) return true;
        return false;
    }
};

TEST_F(BarCodeTest, Ean13BarsLieAtTheirModulesInEveryRotationAndStayInsideTheRectangle) {
    const QString text = QStringLiteral("4006381333931");
    const QString modules = EanModules(text);
    ASSERT_EQ(modules.size(), 95);
    // 300 by 120 (transposed for a quarter turn): 113 modules with the quiet zones, two pixels each, centred; the
    // centre of module i lies 60 + 2i pixels along the code (reversed for 180 and -90 degrees), and the bars cross
    // the line through the middle of the short side
    struct Case {
        int Angle;
        bool Vertical;
        bool Reversed;
    };
    for (const Case c : {Case{0, false, false}, Case{90, true, false}, Case{-90, true, true}, Case{180, false, true}}) {
        const TRect rect = c.Vertical ? TRect{50, 40, 170, 340} : TRect{50, 40, 350, 160};
        int error = -1;
        const QImage canvas = Draw(rect, text, TBarCodeSymbology::CodeEAN13, c.Angle, &error);
        EXPECT_EQ(error, 0) << c.Angle;
        for (int i = 0; i < 95; ++i) {
            const int along = c.Reversed ? 240 - 2 * i - 1 : 60 + 2 * i;
            const int x = c.Vertical ? rect.Left + 60 : rect.Left + along;
            const int y = c.Vertical ? rect.Top + along : rect.Top + 60;
            EXPECT_EQ(Dark(canvas, x, y), modules[i] == u'1') << "angle " << c.Angle << " module " << i;
        }
        // the quiet zones are light, and nothing is drawn outside the rectangle
        EXPECT_FALSE(Dark(canvas, c.Vertical ? rect.Left + 60 : rect.Left + 50,
                          c.Vertical ? rect.Top + 50 : rect.Top + 60))
            << c.Angle;
        const QRect inside = ToQRect(rect);
        EXPECT_FALSE(AnyDark(canvas, QRect(0, 0, 500, inside.top()))) << c.Angle;
        EXPECT_FALSE(AnyDark(canvas, QRect(0, inside.bottom() + 1, 500, 500 - inside.bottom() - 1))) << c.Angle;
        EXPECT_FALSE(AnyDark(canvas, QRect(0, 0, inside.left(), 500))) << c.Angle;
        EXPECT_FALSE(AnyDark(canvas, QRect(inside.right() + 1, 0, 500 - inside.right() - 1, 500))) << c.Angle;
    }
}

TEST_F(BarCodeTest, Ean8TakesItsOwnEightDigitsWithTheCheckDigit) {
    const QString modules = EanModules(QStringLiteral("96385074"));
    ASSERT_EQ(modules.size(), 67);
    // 81 modules with the quiet zones, three pixels each in 300, centred: module i from 49 + 3i
    int error = -1;
    const QImage canvas =
        Draw(TRect{0, 0, 300, 120}, QStringLiteral("96385074"), TBarCodeSymbology::CodeEAN8, 0, &error);
    EXPECT_EQ(error, 0);
    for (int i = 0; i < 67; ++i) EXPECT_EQ(Dark(canvas, 50 + 3 * i, 60), modules[i] == u'1') << i;
    // seven digits get their check digit
    EXPECT_EQ(Draw(TRect{0, 0, 300, 120}, QStringLiteral("9638507"), TBarCodeSymbology::CodeEAN8, 0), canvas);
}

TEST_F(BarCodeTest, RefusedTextsAndNarrowRectanglesDrawTheirMessage) {
    struct Case {
        const char* Text;
        TBarCodeSymbology Symbology;
        int Width;
        int Error;
    };
    using enum TBarCodeSymbology;
    for (const Case& c : {Case{"ABC", CodeEAN13, 300, 1},
                          Case{"4006381333932", CodeEAN13, 300, 2},   // wrong check digit
                          Case{"12345", CodeEAN13, 300, 2},
                          Case{"4006381333931", CodeEAN8, 300, 2},
                          Case{"96385074", CodeEAN8, 300, 0},
                          Case{"", Code128, 300, 1},
                          Case{"QUARVO-17", Code39, 300, 0},
                          Case{"4006381333931", CodeEAN13, 100, 3},   // 113 modules in 100 pixels
                          Case{"https://example.org/borehole/17", CodeQRCode, 20, 3},
                          Case{"B17 \xc3\xa4", Code128, 300, 0}}) {
        const TRect rect{10, 10, 10 + c.Width, 130};
        int error = -1;
        const QImage canvas = Draw(rect, QString::fromUtf8(c.Text), c.Symbology, 0, &error);
        EXPECT_EQ(error, c.Error) << c.Text << " " << BarCodeSymbologyName(c.Symbology).toStdString();
        // something is drawn either way: bars or the message
        EXPECT_TRUE(AnyDark(canvas, ToQRect(rect))) << c.Text;
    }
    // the message in place of bars: no column is dark over most of the height
    int error = 0;
    const QImage refused = Draw(TRect{0, 0, 300, 120}, QStringLiteral("ABC"), CodeEAN13, 0, &error);
    EXPECT_EQ(BarCodeMessage(error), QStringLiteral("Invalid characters in the text"));
    for (int x = 0; x < 300; ++x) {
        int dark = 0;
        for (int y = 0; y < 120; ++y) dark += Dark(refused, x, y);
        EXPECT_LT(dark, 40) << x;
    }
    EXPECT_EQ(BarCodeMessage(2), QStringLiteral("Invalid text format"));
    EXPECT_EQ(BarCodeMessage(3), QStringLiteral("The control is too narrow to display a barcode"));
}

TEST_F(BarCodeTest, ControlCharactersAreDroppedAndUnknownSymbologiesDrawEan13) {
    const QImage plain = Draw(TRect{0, 0, 300, 120}, QStringLiteral("4006381333931"), TBarCodeSymbology::CodeEAN13, 0);
    int error = -1;
    const QImage tabbed = Draw(TRect{0, 0, 300, 120}, QStringLiteral("400638\t1333931\r\n"),
                               TBarCodeSymbology::CodeEAN13, 0, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(tabbed, plain);
    const QImage unknown = Draw(TRect{0, 0, 300, 120}, QStringLiteral("4006381333931"), TBarCodeSymbology(40), 0);
    EXPECT_EQ(unknown, plain);
    EXPECT_EQ(BarCodeSymbologyName(TBarCodeSymbology(40)), QStringLiteral("EAN-13"));
    const char* const names[14] = {"EAN-13",   "EAN-8",          "UPC-A",   "UPC-E",           "Code 128",
                                   "ITF-Code", "Interleaved 2 of 5", "Code 39", "Code 39 Extended", "Code 93",
                                   "Code 93 Extended", "MSI",      "Code 11", "QR-Code"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(BarCodeSymbologyName(TBarCodeSymbology(i)), QString::fromLatin1(names[i])) << i;
}

} // namespace
} // namespace quarvo::test
