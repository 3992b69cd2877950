// The persisted font: derived alignment and style, HTML tags, angles, the rotated text box, names and frames by its
// owner; its logical font, the selection on a device context, the measuring of texts and the single-line drawing.
#include "base/QuarvoSystemHelpers.h"
#include "core/QuarvoFrameKeys.h"
#include "definitions/TQClass_Font.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQ_RenderCanvas.h"
#include "support/ImagesMatch.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QScopeGuard>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>
#include <utility>

using namespace quarvo;

namespace {

class FontTest : public QuarvoTest {};

// The columns and rows that hold pixels darker than mid-grey.
QRect InkBounds(const QImage& AImage) {
    // Starts as a null rectangle, which takes on the first dark pixel when united with it. An
    // image without ink returns it unchanged, and isEmpty() is then true.
    QRect bounds;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (qGray(AImage.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST_F(FontTest, AlignmentBytesAndStyleAreViewsOfTheStoredProperties) {
    auto font = CreateRoot<TQClass_Font>();
    struct Case {
        quint16 Align;
        bool Bottom, Left, Right, Center;
    };
    // 6 contains the bit of 2 and yet means centred, not right, so the horizontal bits must be
    // compared together. 8 is bottom; 24 adds a further bit and is still bottom, and 14 is 6 + 8,
    // centred at the bottom.
    const Case cases[] = {{0, false, true, false, false}, {2, false, false, true, false},
                          {6, false, false, false, true}, {8, true, true, false, false},
                          {24, true, true, false, false}, {14, true, false, false, true}};
    for (const Case& c : cases) {
        font->SetTextAlign(c.Align);
        EXPECT_EQ(font->TextAlignBottom(), c.Bottom) << c.Align;
        EXPECT_EQ(font->TextAlignTop(), !c.Bottom) << c.Align;
        EXPECT_EQ(font->TextAlignLeft(), c.Left) << c.Align;
        EXPECT_EQ(font->TextAlignRight(), c.Right) << c.Align;
        EXPECT_EQ(font->TextAlignCenter(), c.Center) << c.Align;
    }
    // The special alignments are the two bytes of the same word: the horizontal one replaces the
    // low byte, 0x1234 to 0x1256, and the vertical one the high byte, 0x1256 to 0x7856.
    font->SetTextAlign(0x1234);
    font->SetSpecialHorAlign(0x56);
    EXPECT_EQ(font->TextAlign(), 0x1256);
    font->SetSpecialVerAlign(0x78);
    EXPECT_EQ(font->TextAlign(), 0x7856);
    EXPECT_EQ(font->SpecialVerAlign(), 0x78);

    // Setting the style as a set drives the single flags, and reading it back rebuilds the set
    // from them.
    font->SetFontStyle({TFontStyle::fsItalic, TFontStyle::fsStrikeOut});
    EXPECT_FALSE(font->FontBold());
    EXPECT_TRUE(font->FontItalic() && font->FontStrikeOut());
    EXPECT_EQ(font->FontStyle(), (TFontStyles{TFontStyle::fsItalic, TFontStyle::fsStrikeOut}));
}

TEST_F(FontTest, HTMLTagsKeepTheirOrderInBothTags) {
    auto font = CreateRoot<TQClass_Font>();
    // Filled beforehand to show that both strings are replaced, not appended to, even when the
    // font has no style.
    QString start = QStringLiteral("stale");
    QString end = QStringLiteral("stale");
    font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, QString());
    EXPECT_EQ(end, QString());
    font->SetFontBold(true);
    font->SetFontItalic(true);
    font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, "<b><i>");
    // The closing tags come in the order of the opening ones, not mirrored; a change to nested
    // order would alter the text this test fixes.
    EXPECT_EQ(end, "</b></i>");
    font->SetFontUnderline(true);
    font->SetFontStrikeOut(true);
    font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, "<b><i><u><s>");
    EXPECT_EQ(end, "</b></i></u></s>");
}

TEST_F(FontTest, AnglesAndTheSimpleReset) {
    auto font = CreateRoot<TQClass_Font>();
    // Angles are tenths of a degree. Multiples of 900 are not slanted, including the full turn
    // 3600, and only 900 and 2700 are upright.
    for (quint16 angle : {0, 900, 1800, 2700, 3600}) {
        font->SetFontAngle(angle);
        EXPECT_FALSE(font->IstSchraeg()) << angle;
        EXPECT_EQ(font->IstSenkrecht(), angle == 900 || angle == 2700) << angle;
    }
    font->SetFontAngle(450);
    EXPECT_TRUE(font->IstSchraeg());
    // Alignment, transparency and back colour are moved off their defaults so that the reset has
    // something to undo.
    font->SetTextAlign(14);
    font->SetTransparent(false);
    font->SetBackColor(0x0000FF);
    font->ResetSimpleFontParams();
    EXPECT_EQ(font->FontAngle(), 0);
    EXPECT_EQ(font->TextAlign(), 0);
    EXPECT_TRUE(font->Transparent());
    EXPECT_EQ(font->BackColor(), 0xFFFFFFu);
}

TEST_F(FontTest, RotatedBoxAddsThreeAndTruncatesEachProduct) {
    auto font = CreateRoot<TQClass_Font>();
    TQLBT_TextPol polygon;
    TRect extent;
    // The arguments are the width and height of the text, then the centre of the box.
    font->CalcAnglePoly(10, 4, 100, 50, polygon, extent);
    // 13 by 7: half sides 6.5 and 3.5, truncated to 6 and 3
    EXPECT_EQ(polygon, (TQLBT_TextPol{TPoint{94, 47}, TPoint{106, 47}, TPoint{106, 53}, TPoint{94, 53}}));
    EXPECT_EQ(extent, (TRect{94, 47, 106, 53}));

    font->SetFontAngle(900);
    font->CalcAnglePoly(10, 4, 100, 50, polygon, extent);
    // The corners keep their order relative to the text, so its top left corner is now at the
    // lower left, (100 - 3, 50 + 6).
    EXPECT_EQ(polygon, (TQLBT_TextPol{TPoint{97, 56}, TPoint{97, 44}, TPoint{103, 44}, TPoint{103, 56}}));
    EXPECT_EQ(extent, (TRect{97, 44, 103, 56}));

    // 30 degrees: a cos = 5.63, a sin = 3.25, b cos = 3.03, b sin = 1.75
    font->SetFontAngle(300);
    font->CalcAnglePoly(10, 4, 0, 0, polygon, extent);
    // Each product is cut before the sum: the first x is -5 - 1 = -6, where cutting the sum -7.38
    // would give -7. The second corner is 5 - 1 = 4 and -3 - 3 = -6.
    EXPECT_EQ(polygon, (TQLBT_TextPol{TPoint{-6, 0}, TPoint{4, -6}, TPoint{6, 0}, TPoint{-4, 6}}));
    // The extent is taken from the truncated corners, so it encloses exactly the polygon above.
    EXPECT_EQ(extent, (TRect{-6, -6, 6, 6}));
}

TEST_F(FontTest, NameAndFrameFollowTheTextOutput) {
    auto font = CreateRoot<TQClass_Font>();
    EXPECT_EQ(font->UserClassName(), "Font");
    // A font that belongs to no text output names its own class as frame class.
    EXPECT_EQ(font->GetFrameClass(nullptr), TQClass_Font::Class());

    auto output = CreateRoot<TQClass_TextOut>();
    TQClass_Font* inner = output->Font();
    EXPECT_EQ(inner->UserClassName(), "Font");
    EXPECT_EQ(inner->GetFrameClass(nullptr), TQFrame_Font::Class());
    // Only the owner's parameter changes. The same font object then reports another name and
    // another frame, so neither may be remembered by a caller across this switch.
    output->TextParams()->SetAsRTF(true);
    EXPECT_EQ(inner->UserClassName(), "Options");
    EXPECT_EQ(inner->GetFrameClass(nullptr), TQFrame_FontRTFOptions::Class());
    // the frame registry finds the keys by name
    for (TQ_QuarvoClass key : {TQFrame_Font::Class(), TQFrame_FontBasicOpaque::Class(),
                               TQFrame_FontBasicAngleHorAlign::Class(), TQFrame_FontBasicSpecialAlign::Class(),
                               TQFrame_FontRTFOptions::Class(), TQFrame_RTFSimpleText::Class()})
        EXPECT_EQ(FindFrameKeyClass(key->Name), key) << key->Name.toStdString();
}

TEST_F(FontTest, LogicalHeightFromPointsWorldAndSmallestSize) {
    auto font = CreateRoot<TQClass_Font>();
    // 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67, rounded to 11. The minus sign
    // follows the Windows convention for a character height without internal leading.
    EXPECT_EQ(FontLogicalHeight(*font, nullptr), -11);
    // 0.5 world units per pixel: ConWS(-29.7) is -59
    const TWO_System world(0, 500, 500, 0, 0, 1000, 1000, 0, false, FitType::UnFit);
    EXPECT_EQ(FontLogicalHeight(*font, &world), world.ConWS(-29.7));
    // 500 world units cover 1000 pixels, so 29.7 units become 59.4 pixels, rounded to 59.
    EXPECT_EQ(FontLogicalHeight(*font, &world), -59);
    // 100000 units on 100 pixels would make the height round to 0; it stops at -2 instead.
    const TWO_System tiny(0, 100000, 100000, 0, 0, 100, 100, 0, false, FitType::UnFit);
    EXPECT_EQ(FontLogicalHeight(*font, &tiny), -2);
    ReferencePixelsPerInch = 120;
    // Without a world the height follows the reference resolution: 8 * 120 / 72 = 13.33, rounded
    // to 13.
    EXPECT_EQ(FontLogicalHeight(*font, nullptr), -13);

    font->SetFontName(QString(40, QLatin1Char('x')));
    font->SetFontBold(true);
    const QFont made = CreateLogicalFont(*font, nullptr);
    // A Windows logical font has room for 32 characters of face name including the terminator, so
    // 31 of the 40 remain.
    EXPECT_EQ(made.family().size(), 31);
    // Qt wants a positive pixel size, so the sign of the logical height is dropped; 13 still comes
    // from the 120 pixels per inch set above.
    EXPECT_EQ(made.pixelSize(), 13);
    EXPECT_EQ(made.weight(), QFont::Bold);
}

TEST_F(FontTest, TextExtentsInWorldUnits) {
    auto font = CreateRoot<TQClass_Font>();
    // Negative start values show that an empty text sets both results to 0 rather than leaving
    // them untouched.
    int x = -5;
    int y = -5;
    GetTextExtend(*font, nullptr, QString(), x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    GetTextExtend(*font, nullptr, QStringLiteral("."), x, y);
    // A text that is not empty measures at least 1 each way, however small its glyphs.
    EXPECT_GE(x, 1);
    EXPECT_GE(y, 1);

    // the same text at twice the pixels per world unit is as wide in world units, to rounding
    int plainX = 0;
    int plainY = 0;
    GetTextExtend(*font, nullptr, QStringLiteral("Sandstone, weathered"), plainX, plainY);
    const TWO_System doubled(0, 500, 500, 0, 0, 1000, 1000, 0, false, FitType::UnFit);
    const TWO_System single(0, 1000, 1000, 0, 0, 1000, 1000, 0, false, FitType::UnFit);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    GetTextExtend(*font, &single, QStringLiteral("Sandstone, weathered"), x1, y1);
    GetTextExtend(*font, &doubled, QStringLiteral("Sandstone, weathered"), x2, y2);
    // A line of twenty characters is far wider than high; this would fail if width and height were
    // exchanged.
    EXPECT_GT(x1, 5 * y1 / 2);
    // Glyph widths do not grow in exact proportion to the pixel size, so 5 percent of difference
    // is allowed.
    EXPECT_NEAR(x2, x1, x1 / 20.0);
    // Without a world one unit is one pixel, and both functions must agree.
    EXPECT_EQ(GetLineHighWorld(*font, nullptr), GetLineHighPixels(*font, nullptr));
    EXPECT_GE(GetLineHighPixels(*font, nullptr), plainY);

    // the rotated box is taller than wide at 90 degrees; the maximum only grows
    font->SetFontAngle(900);
    int ax = 0;
    int ay = 0;
    GetTextExtendAngle(*font, nullptr, QStringLiteral("Sandstone, weathered"), ax, ay);
    EXPECT_GT(ay, ax);
    // The maximum is passed in and raised in place, so a caller can run it over several texts. The
    // width 1000 exceeds that of "Sand" and stays, while the height grows from 0.
    int mx = 1000;
    int my = 0;
    GetMaxTextExtend(*font, nullptr, QStringLiteral("Sand"), mx, my);
    EXPECT_EQ(mx, 1000);
    EXPECT_GT(my, 0);
}

// Measured widths are kept, so the same font must measure anew once the font database changes: a family that the
// machine lacks falls back to another face until the family is added. The added family is DejaVu Sans Mono's file
// under a name of the same length, so that no table of the file moves.
TEST_F(FontTest, TextWidthsFollowTheFontDatabase) {
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no DejaVu Sans Mono on this machine";
    QByteArray data = file.readAll();
    const QString from = QStringLiteral("DejaVu Sans Mono");
    const QString to = QStringLiteral("Quarvo Probe One");
    // A font file can hold its names both as single bytes and as big-endian UTF-16, so both forms
    // are replaced; this line does the first.
    data.replace(from.toLatin1(), to.toLatin1());
    QByteArray from16, to16;
    for (int i = 0; i < from.size(); ++i) {
        // The names are plain ASCII, so in UTF-16 each character is a zero byte followed by the
        // character itself.
        from16 += '\0';
        from16 += char(from.at(i).unicode());
        to16 += '\0';
        to16 += char(to.at(i).unicode());
    }
    data.replace(from16, to16);

    auto font = CreateRoot<TQClass_Font>();
    font->SetFontName(to);
    // Eight narrow and eight wide letters: the two widths are equal only in a face of fixed pitch,
    // which tells the added family from the fallback.
    const auto widths = [&] {
        int narrow = 0, wide = 0, y = 0;
        GetTextExtend(*font, nullptr, QStringLiteral("iiiiiiii"), narrow, y);
        GetTextExtend(*font, nullptr, QStringLiteral("WWWWWWWW"), wide, y);
        return std::pair(narrow, wide);
    };
    // This first measurement also fills the kept widths, which would be wrong after the family is
    // added.
    const auto fallback = widths();
    ASSERT_NE(fallback.first, fallback.second) << "a proportional face stands in for the missing family";

    const int id = QFontDatabase::addApplicationFontFromData(data);
    ASSERT_GE(id, 0);
    // A failing ASSERT returns from the test at once; the guard then still removes the family, so
    // that later tests do not find it.
    auto remove = qScopeGuard([id] { QFontDatabase::removeApplicationFont(id); });
    ASSERT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(to));
    const auto added = widths();
    EXPECT_EQ(added.first, added.second) << "the added family is of fixed pitch";
    int fresh = 0;
    // Measures the text directly with Qt, past the kept widths, on the device of the reference
    // canvas so that the resolution is the same.
    QFontMetricsF metrics(CreateLogicalFont(*font, nullptr), GetReferenceCanvas()->device());
    fresh = int(std::lround(metrics.horizontalAdvance(QStringLiteral("iiiiiiii"))));
    EXPECT_EQ(added.first, std::max(fresh, 1));

    // From here the test removes the family itself and checks the result, so the guard must not
    // remove it a second time.
    remove.dismiss();
    ASSERT_TRUE(QFontDatabase::removeApplicationFont(id));
    // The removal must discard the kept widths as well, or those of the fixed pitch face would
    // still be returned.
    EXPECT_EQ(widths(), fallback);
}

TEST_F(FontTest, ReleaseRestoresTheContextAlsoWhenDrawingRaises) {
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    // Kept for comparison, since the selection replaces the painter's font.
    const QFont before = painter.font();
    dc.TextColor = Qt::red;
    dc.BkColor = Qt::blue;
    dc.BkMode = TQuarvoBkMode::bm_Transparent;
    auto font = CreateRoot<TQClass_Font>();
    font->SetTransparent(false);
    font->SetBackColor(0x00FF00);
    font->SetFontColor(0x0000FF);
    font->SetTextAlign(24);
    // The exception leaves the block while the font is selected, so only the destructor of the
    // selection can restore the context. The checks inside make sure that the selection had taken
    // effect: 0x00FF00 as green background, opaque mode, alignment 24 and 8 points as 11 pixels.
    EXPECT_THROW(
        {
            TQFontSelection selection(*font, nullptr, dc, false, true);
            EXPECT_EQ(dc.TextColor, QColor(255, 0, 0));
            EXPECT_EQ(dc.BkColor, QColor(0, 255, 0));
            EXPECT_EQ(dc.BkMode, TQuarvoBkMode::bm_Opaque);
            EXPECT_EQ(dc.TextAlign, 24u);
            EXPECT_EQ(painter.font().pixelSize(), 11);
            throw std::runtime_error("drawing failed");
        },
        std::runtime_error);
    EXPECT_EQ(painter.font(), before);
    EXPECT_EQ(dc.TextColor, QColor(Qt::red));
    EXPECT_EQ(dc.BkColor, QColor(Qt::blue));
    EXPECT_EQ(dc.BkMode, TQuarvoBkMode::bm_Transparent);

    // an opaque rectangle leaves the background alone
    SelectFont(*font, nullptr, dc, true, false);
    EXPECT_EQ(dc.BkMode, TQuarvoBkMode::bm_Transparent);
    EXPECT_EQ(dc.BkColor, QColor(Qt::blue));
    ReleaseFont(*font, dc);
    // Releasing again with nothing selected must change nothing.
    ReleaseFont(*font, dc);
    EXPECT_EQ(painter.font(), before);
}

TEST_F(FontTest, RotatedTextStandsOnItsBottomCentre) {
    QImage image(200, 200, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill, stray dark pixels would count as ink.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. The selection is declared
        // last and therefore released first, while painter and context still exist.
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        auto font = CreateRoot<TQClass_Font>();
        font->SetFontSize(10);
        font->SetFontAngle(900);
        font->SetTextAlign(6 | 8);
        TQFontSelection selection(*font, nullptr, dc, false, true);
        DrawText(*font, dc, 100, 100, QStringLiteral("Quarvo"));
        // An empty text must leave no mark; any ink at (10, 10) would widen the bounds checked
        // below.
        DrawText(*font, dc, 10, 10, QString());
    }
    EXPECT_TRUE(quarvo::test::ImagesMatch(image, QStringLiteral("text_rot90.png"), 40, 0.5));
    auto font = CreateRoot<TQClass_Font>();
    font->SetFontSize(10);
    // The line height is measured with an unrotated font of the same size and gives the room that
    // the rotated text may take to the left of its anchor.
    const int line = GetLineHighPixels(*font, nullptr);
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // Turned by 90 degrees, the bottom of the text faces right, so the ink lies between x = 100 -
    // line and x = 100.
    EXPECT_GE(ink.left(), 100 - line);
    EXPECT_LE(ink.right(), 100);
    EXPECT_GT(ink.height(), 2 * ink.width()) << "the text runs upwards";
    // The horizontal centring now acts along Y: the middle of the ink must be at the anchor height
    // 100, give or take 2 pixels.
    EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 100, 2);
}

TEST_F(FontTest, OpaqueTextFillsItsBackgroundAndAlignedTextUsesTheWorld) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has to be finished before the pixels are examined, hence the block.
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        auto font = CreateRoot<TQClass_Font>();
        font->SetTransparent(false);
        // Pure red has a grey value of 87, below the limit of 128, so InkBounds measures the whole
        // background box and not just the letters.
        font->SetBackColor(0x0000FF); // red
        font->SetFontAngle(900);      // not used for aligned texts
        const TWO_System world = TWO_System::CreatePage(200, 100);
        DrawAlignedText(*font, dc, world, 20, 50, QStringLiteral("Clay"));
    }
    // the page maps (20, 50) to the device point (20, 50); left-top aligned, unrotated, 8 points at one pixel per
    // tenth of a millimetre are 30 pixels high
    const QRect ink = InkBounds(image);
    EXPECT_EQ(ink.left(), 20);
    EXPECT_EQ(ink.top(), 50);
    // Had the angle of 90 degrees been applied, the box would stand upright and be higher than
    // this allows.
    EXPECT_LT(ink.height(), 2 * ink.width());
    // The background covers the full line, which is somewhat higher than the 30 pixels of the
    // font.
    EXPECT_NEAR(ink.height(), 35, 5);
    EXPECT_EQ(image.pixelColor(20, 50), QColor(255, 0, 0)) << "background behind the first letter";
}
