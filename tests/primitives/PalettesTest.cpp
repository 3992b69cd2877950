// The pen, brush and colour palettes: the built-in entries and their look-ups, gradients, the brushes they make (down
// to the pixels), their life from start-up to shut-down and through a change of language, and the pickers that list
// them (sign boxes, the rich-text colour pop-up, the colour dialog).
#include "primitives/QuarvoPalettes.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "graphics/TQuarvoDC.h"
#include "platform/Exceptions.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/ui/QuarvoColorDialog.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "ui/controls/SignBox.h"
#include "ui/richtext/QuarvoRichEditTools.h"

#include <QAction>
#include <QColorDialog>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class PalettesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateDefaultColorPalette();
        CreateDefaultPenStyles();
        CreateDefaultBrushStyles();
    }
};

// An 8 x 8 white image filled with brush style AStyle in red on the fill colour.
QImage Filled(int AStyle, TColor AFill, TQuarvoBkMode AMode = TQuarvoBkMode::bm_Opaque) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    dc.BkMode = AMode;
    QColor oldBk, oldText;
    dc.SelectPen(QPen(Qt::NoPen));
    dc.SelectBrush(QuarvoBrushStylePalette->CreateStyleBrush(dc, AStyle, AFill, 0x0000FF, oldBk, oldText));
    dc.Rectangle(0, 0, 9, 9);   // without a pen the right and bottom edge stay unfilled
    TQClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBk, oldText);
    return image;
}

// The rows of an image as bytes, leftmost pixel in the high bit, a red pixel a 0 bit and any other a 1 bit.
std::vector<int> RedRows(const QImage& AImage) {
    std::vector<int> rows;
    for (int y = 0; y < AImage.height(); ++y) {
        int row = 0;
        for (int x = 0; x < 8; ++x) row = (row << 1) | (AImage.pixel(x, y) == qRgb(255, 0, 0) ? 0 : 1);
        rows.push_back(row);
    }
    return rows;
}

// German names for two colours and a brush style; every other text as loaded.
std::map<quint16, QString>& EnglishTexts() {
    static std::map<quint16, QString> texts;
    return texts;
}
QString GermanOrEnglish(quint16 AIdent) {
    if (CurrentUILanguage == TResourceLanguage::gstr_german) {
        if (AIdent == 4246) return QStringLiteral("Schwarz");
        if (AIdent == 4255) return QStringLiteral("Rot");
        if (AIdent == 4285) return QStringLiteral("Punkt 6");
    }
    const auto found = EnglishTexts().find(AIdent);
    return found == EnglishTexts().end() ? QString() : found->second;
}
QString GermanOrEnglishOfLanguage(quint16 AIdent, TResourceLanguage) {
    return GermanOrEnglish(AIdent);
}

} // namespace

TEST_F(PalettesTest, BuiltInEntriesAndLookUps) {
    const TQClass_PenStylePalette& pens = *QuarvoPenStylePalette;
    ASSERT_EQ(pens.Count(), 6);
    EXPECT_EQ(pens.GetPenStyleIndexByName(QStringLiteral("dotted LINE")), 3);
    EXPECT_EQ(pens.GetPenStyleIndexByName(QStringLiteral("Dotted")), -1);
    EXPECT_EQ(pens.GetPenStyleName(5), QStringLiteral("Dash-dot-dot"));
    EXPECT_EQ(pens.GetPenStyleName(-1), QString());
    EXPECT_EQ(pens.GetPenStyleName(6), QString());
    EXPECT_EQ(pens.PenStyle(0)->WinPenStyle(), 5u);
    const TQClass_UserPenStyleItems* dashes = pens.PenStyle(5)->UserPenStyleItems();
    ASSERT_EQ(dashes->Count(), 3);
    EXPECT_EQ(dashes->Item(0)->DashLen(), 300u);
    EXPECT_EQ(dashes->Item(0)->SpaceLen(), 100u);
    EXPECT_EQ(dashes->Item(2)->DashLen(), 100u);
    EXPECT_EQ(pens.PenStyle(1)->UserPenStyleItems()->Count(), 0);

    const TQClass_BrushStylePalette& brushes = *QuarvoBrushStylePalette;
    ASSERT_EQ(brushes.Count(), 20);
    EXPECT_EQ(brushes.GetBrushStyleIndexByName(QStringLiteral("BRICK")), 19);
    EXPECT_EQ(brushes.BrushStyle(19)->HatchResourceName(), QStringLiteral("Wand"));
    EXPECT_EQ(brushes.BrushStyle(2)->WinBrushHatch(), 3u);
    EXPECT_EQ(brushes.GetBrushStyleName(17), QStringLiteral("Dot 6"));
    EXPECT_EQ(brushes.GetBrushStyleName(20), QString());

    const TQClass_ColorPalette& colors = *QuarvoColorPalette;
    ASSERT_EQ(colors.Count(), 16);
    EXPECT_EQ(colors.GetColor(9), 0x0000FFu);
    EXPECT_EQ(colors.GetColor(4), 0x800000u);
    EXPECT_EQ(colors.GetColor(16), 0u);
    EXPECT_EQ(colors.GetColorName(-1), QString());
    EXPECT_EQ(colors.GetColorIndexByName(QStringLiteral("white")), 15);
    EXPECT_EQ(colors.GetColorIndexByColor(0x00FFFF), 11);
    EXPECT_EQ(colors.GetColorIndexByColor(0x123456), -1);

    // a second build empties first: the same entries, not twice as many
    CreateDefaultColorPalette();
    EXPECT_EQ(QuarvoColorPalette->Count(), 16);
}

TEST_F(PalettesTest, NamesOfEntriesAndStoredPalettes) {
    auto style = CreateRoot<TQClass_NamedPenStyle>();
    EXPECT_EQ(style->GetUserClassName(), GetText(1025));
    style->SetUserClassName(QString());
    EXPECT_EQ(style->EntryName(), GetText(1042));
    auto color = CreateRoot<TQClass_NamedColor>();
    EXPECT_EQ(color->GetUserClassName(), GetText(1031));
    color->SetUserClassName(QStringLiteral("Ochre"));
    EXPECT_EQ(color->GetUserClassName(), QStringLiteral("Ochre"));
    EXPECT_EQ(color->GetHelpClassID(nullptr), 3231);

    // a new colour palette holds one colour, "untitled" black; a stored one keeps its colours in their order
    auto palette = CreateRoot<TQClass_ColorPalette>();
    ASSERT_EQ(palette->Count(), 1);
    EXPECT_EQ(palette->GetColorName(0), GetText(1042));
    EXPECT_EQ(palette->GetColor(0), 0u);
    palette->AddColor(QStringLiteral("Ochre"), 0x2080C0);
    const auto back = Reloaded(*palette);
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->GetColor(1), 0x2080C0u);
    EXPECT_EQ(back->NamedColor(1)->SortID, 2);
    TCollectionOptions options;
    back->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 1);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.CollectionClass, TQClass_NamedColor::Class());
    const auto pens = Reloaded(*QuarvoPenStylePalette);
    EXPECT_TRUE(pens->Compare_ClassIdenticalWith(QuarvoPenStylePalette));
}

TEST_F(PalettesTest, GradientsRoundHalvesToEvenAndASingleColourKeepsThePalette) {
    auto palette = CreateRoot<TQClass_ColorPalette>();
    const TColor blackWhite[] = {0x000000, 0xFFFFFF};
    palette->AddGradientColors(blackWhite, 4);
    ASSERT_EQ(palette->Count(), 4);
    const TColor greys[] = {0x000000, 0x404040, 0x808080, 0xBFBFBF};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(palette->GetColor(i), greys[i]) << i;
    EXPECT_EQ(palette->GetColorName(1), QStringLiteral("0x404040h"));

    // x = 0.5 falls on the middle colour; the channels mix separately
    const TColor three[] = {0x0000FF, 0x00FF80, 0xFF0000};
    palette->AddGradientColors(three, 2);
    ASSERT_EQ(palette->Count(), 2);
    EXPECT_EQ(palette->GetColor(0), 0x0000FFu);
    EXPECT_EQ(palette->GetColor(1), 0x00FF80u);
    EXPECT_EQ(palette->GetColorName(1), QStringLiteral("0x00FF80h"));
    palette->AddGradientColors(three, 4);
    // half way from FF/00/00 to 80/FF/00 (red/green/blue): 191.5 -> 192, 127.5 -> 128; then to 00/00/FF
    EXPECT_EQ(palette->GetColor(1), 0x0080C0u);
    EXPECT_EQ(palette->GetColor(3), 0x808040u);
    EXPECT_EQ(palette->GetColorName(3), QStringLiteral("0x808040h"));

    const TColor one[] = {0x00FF00};
    try {
        palette->AddGradientColors(one, 3);
        FAIL() << "a single colour makes no gradient";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, QStringLiteral("internal Error: 575A/310510"));
    }
    EXPECT_EQ(palette->Count(), 4);
    EXPECT_EQ(palette->GetColorName(3), QStringLiteral("0x808040h"));
    // a gradient of no colours needs none: the palette is only emptied
    for (const int count : {0, -2}) {
        SCOPED_TRACE(count);
        palette->AddGradientColors(three, 2);
        EXPECT_NO_THROW(palette->AddGradientColors(one, count));
        EXPECT_EQ(palette->Count(), 0);
    }
}

TEST_F(PalettesTest, BrushesAndTheColoursOfTheContext) {
    EXPECT_EQ(TQClass_BrushStylePalette::CreateColorBrush(0xFFFFFF, true).style(), Qt::NoBrush);
    const QBrush white = TQClass_BrushStylePalette::CreateColorBrush(0xFFFFFF, false);
    EXPECT_EQ(white.style(), Qt::SolidPattern);
    EXPECT_EQ(white.color(), QColor(Qt::white));
    EXPECT_EQ(TQClass_BrushStylePalette::CreateColorBrush(0x0000FF, true).color(), QColor(Qt::red));

    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    dc.BkColor = Qt::gray;
    dc.TextColor = Qt::blue;
    QColor oldBk, oldText;
    // hollow and solid only read the background colour; every other style sets it to the fill colour
    EXPECT_EQ(QuarvoBrushStylePalette->CreateStyleBrush(dc, 0, 0x00FF00, 0x0000FF, oldBk, oldText).style(),
              Qt::NoBrush);
    EXPECT_EQ(dc.BkColor, QColor(Qt::gray));
    EXPECT_EQ(dc.TextColor, QColor(Qt::red));
    TQClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBk, oldText);
    EXPECT_EQ(dc.TextColor, QColor(Qt::blue));
    EXPECT_EQ(QuarvoBrushStylePalette->CreateStyleBrush(dc, 1, 0x00FF00, 0x0000FF, oldBk, oldText).color(),
              QColor(Qt::red));
    EXPECT_EQ(dc.BkColor, QColor(Qt::gray));
    TQClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBk, oldText);
    EXPECT_EQ(QuarvoBrushStylePalette->CreateStyleBrush(dc, 3, 0x00FF00, 0x0000FF, oldBk, oldText).style(),
              Qt::CrossPattern);
    EXPECT_EQ(dc.BkColor, QColor(Qt::green));
    TQClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBk, oldText);
    EXPECT_EQ(dc.BkColor, QColor(Qt::gray));
    // outside the palette: hollow
    EXPECT_EQ(QuarvoBrushStylePalette->CreateStyleBrush(dc, 20, 0x00FF00, 0x0000FF, oldBk, oldText).style(),
              Qt::NoBrush);
    TQClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBk, oldText);
    EXPECT_EQ(CreateRoot<TQClass_BrushStylePalette>()->CreateStyleBrush(dc, 0, 0, 0, oldBk, oldText).style(),
              Qt::NoBrush);

    const std::pair<quint32, Qt::PenStyle> pens[] = {{0, Qt::SolidLine},  {1, Qt::DashLine},
                                                     {2, Qt::DotLine},    {3, Qt::DashDotLine},
                                                     {4, Qt::DashDotDotLine}, {5, Qt::NoPen}};
    for (const auto& [gdi, qt] : pens) EXPECT_EQ(WinPenStyleToQt(gdi), qt) << gdi;
}

// Every pattern resource holds the rows of its brush style: a 0 bit in the sign colour, a 1 bit in the fill colour.
TEST_F(PalettesTest, PatternBrushesPaintTheirRowsExactly) {
    const std::pair<int, std::vector<int>> patterns[] = {
        {8, {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}},  {9, {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}},
        {10, {0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB}}, {11, {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}},
        {12, {0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF}}, {13, {0xFF, 0xBF, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF}},
        {14, {0x77, 0xFF, 0xFF, 0xFF, 0xDD, 0xFF, 0xFF, 0xFF}}, {15, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
        {16, {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF}}, {17, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
        {18, {0x0F, 0x0F, 0xF0, 0xF0, 0x0F, 0x0F, 0xF0, 0xF0}}, {19, {0x00, 0x9F, 0x9F, 0x9F, 0x00, 0xF9, 0xF9, 0xF9}},
    };
    for (const auto& [style, rows] : patterns) {
        SCOPED_TRACE(style);
        const QImage image = Filled(style, 0xFF0000);   // on blue
        EXPECT_EQ(RedRows(image), rows);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_TRUE(image.pixel(x, y) == qRgb(255, 0, 0) || image.pixel(x, y) == qRgb(0, 0, 255)) << x << y;
    }
    // Dot 6 in red on white: the exact checkerboard; with a transparent background the white stays the image's
    const QImage dot6 = Filled(17, 0xFFFFFF);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(dot6.pixel(x, y), (x + y) % 2 == 0 ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << x << y;
    const QImage see = Filled(17, 0xFF0000, TQuarvoBkMode::bm_Transparent);
    EXPECT_EQ(see.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(see.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_TRUE(LoadPatternBitmap(QStringLiteral("Missing")).isNull());
}

// "Diagonal right 1" (2) runs from lower left to upper right, "Diagonal left 1" (5) from upper left to lower right.
TEST_F(PalettesTest, HatchDirections) {
    const auto onDiagonal = [](const QImage& AImage, bool ARising) {
        QPoint first(-1, -1);
        for (int y = 0; y < 8 && first.x() < 0; ++y)
            for (int x = 0; x < 8; ++x)
                if (AImage.pixel(x, y) == qRgb(255, 0, 0)) {
                    first = QPoint(x, y);
                    break;
                }
        if (first.x() < 0) return false;
        // the neighbour one row below lies one column to the left on a rising line, to the right on a falling one
        const int nx = (first.x() + (ARising ? -1 : 1) + 8) % 8;
        return AImage.pixel(nx, first.y() + 1) == qRgb(255, 0, 0) &&
               AImage.pixel((first.x() + (ARising ? 1 : -1) + 8) % 8, first.y() + 1) != qRgb(255, 0, 0);
    };
    EXPECT_TRUE(onDiagonal(Filled(2, 0xFFFFFF), true));
    EXPECT_TRUE(onDiagonal(Filled(5, 0xFFFFFF), false));
    // the gaps take the fill colour
    const QImage grid = Filled(3, 0x00FF00);
    int green = 0, red = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            green += grid.pixel(x, y) == qRgb(0, 255, 0);
            red += grid.pixel(x, y) == qRgb(255, 0, 0);
        }
    EXPECT_EQ(green + red, 64);
    EXPECT_GT(red, 0);
    // horizontal 1 (6): whole red rows, vertical 1 (7): whole red columns
    const QImage horizontal = Filled(6, 0xFFFFFF);
    const QImage vertical = Filled(7, 0xFFFFFF);
    bool redRow = false, redColumn = false;
    for (int i = 0; i < 8; ++i) {
        bool row = true, column = true;
        for (int j = 0; j < 8; ++j) {
            row = row && horizontal.pixel(j, i) == qRgb(255, 0, 0);
            column = column && vertical.pixel(i, j) == qRgb(255, 0, 0);
        }
        redRow = redRow || row;
        redColumn = redColumn || column;
    }
    EXPECT_TRUE(redRow);
    EXPECT_TRUE(redColumn);
}

TEST_F(PalettesTest, StartUpFillsThePickersAndShutDownFreesThePalettes) {
    FreeDefaultColorPalette();
    FreeDefaultPenStyles();
    FreeDefaultBrushStyles();
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsBitMap, {}), 0);
    CreateGlobalRoots();
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsBitMap, {}), 20);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsLine, {}), 6);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsColor, {}), 16);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsUniqueColor, {}), 16);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsColor, {QString(), QString(), QStringLiteral("GEOL")}), 0);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsVector, {}), 0);
    EXPECT_EQ(SignEntrySource->IndexOfName(TSignStyle::sbsLine, {}, QStringLiteral("dash-DOT")), 4);
    EXPECT_EQ(SignEntrySource->IndexOfColor(TSignStyle::sbsColor, {}, 0x808080), 7);
    EXPECT_EQ(SignEntrySource->EntryName(TSignStyle::sbsBitMap, {}, 3), QStringLiteral("Grid"));

    // the rich-text colour pop-up lists the 16 colours and the free colour
    {
        TQuarvoColorPopup popup;
        QStringList names;
        for (const ::QAction* action : popup.actions())
            if (!action->objectName().isEmpty()) names << action->objectName();
        QStringList expected;
        for (int i = 0; i < 16; ++i) expected << QStringLiteral("PMC%1").arg(i);
        expected << QStringLiteral("PMCust");
        EXPECT_EQ(names, expected);
        int reported = -1;
        popup.OnColorChange = [&](QObject*, int AColor) { reported = AColor; };
        popup.ItemClick(popup.findChild<::QAction*>(QStringLiteral("PMC9")));
        EXPECT_EQ(reported, 0x0000FF);
    }

    FreeGlobalRoots();
    EXPECT_EQ(QuarvoPenStylePalette, nullptr);
    EXPECT_EQ(QuarvoBrushStylePalette, nullptr);
    EXPECT_EQ(QuarvoColorPalette, nullptr);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsColor, {}), 0);
}

// The palettes are filled again in the new language with the same indexes.
TEST_F(PalettesTest, AnotherLanguageRenamesTheEntriesInTheirPlaces) {
    for (quint16 n = 4246; n <= 4287; ++n) EnglishTexts()[n] = GetText(n);
    SetTextSource({&GermanOrEnglish, &GermanOrEnglishOfLanguage});
    struct TLoadedTextsBack {
        ~TLoadedTextsBack() { LoadStringResources(); }
    } textsBack;
    CurrentUILanguage = TResourceLanguage::gstr_german;
    const TQClass_ColorPalette* before = QuarvoColorPalette;
    CreateDefaultColorPalette();
    CreateDefaultPenStyles();
    CreateDefaultBrushStyles();
    EXPECT_EQ(QuarvoColorPalette, before);
    EXPECT_EQ(QuarvoColorPalette->GetColorName(0), QStringLiteral("Schwarz"));
    EXPECT_EQ(QuarvoColorPalette->GetColorIndexByName(QStringLiteral("rot")), 9);
    EXPECT_EQ(QuarvoColorPalette->GetColor(9), 0x0000FFu);
    EXPECT_EQ(QuarvoColorPalette->Count(), 16);
    EXPECT_EQ(QuarvoBrushStylePalette->GetBrushStyleIndexByName(QStringLiteral("Punkt 6")), 17);
    EXPECT_EQ(QuarvoBrushStylePalette->Count(), 20);
    EXPECT_EQ(QuarvoPenStylePalette->Count(), 6);
}

TEST_F(PalettesTest, TheColourDialogKeepsTheSixteenCustomColours) {
    ColorDialogColors[2] = 0x112233;
    QList<QColor> offered;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& dialog = static_cast<QColorDialog&>(ADialog);
        offered = {dialog.currentColor(), QColorDialog::customColor(2)};
        dialog.setCurrentColor(QColor(0x10, 0x20, 0x30));
        QColorDialog::setCustomColor(5, QColor(0xAA, 0xBB, 0xCC));
        return mrOk;
    };
    TColor color = 0x0000FF;
    EXPECT_TRUE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(offered, (QList<QColor>{QColor(Qt::red), QColor(0x33, 0x22, 0x11)}));
    EXPECT_EQ(color, 0x302010u);
    EXPECT_EQ(ColorDialogColors[5], 0xCCBBAAu);
    EXPECT_EQ(ColorDialogColors[2], 0x112233u);

    // cancelled through the sign-entry source: nothing changes
    ExecModalHandler = [](QDialog& ADialog) {
        static_cast<QColorDialog&>(ADialog).setCurrentColor(Qt::green);
        QColorDialog::setCustomColor(5, Qt::green);
        return mrCancel;
    };
    ASSERT_NE(SignEntrySource, nullptr);
    EXPECT_FALSE(SignEntrySource->ExecuteColorDialog(nullptr, color, QString()));
    EXPECT_EQ(color, 0x302010u);
    EXPECT_EQ(ColorDialogColors[5], 0xCCBBAAu);
}

// The cells of the pickers: a colour swatch in its colour, a pen style's line across the middle.
TEST_F(PalettesTest, PickerCellsDrawTheEntries) {
    QImage image(20, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawPaletteCell(&painter, TSignStyle::sbsColor, {}, 12, false, QRect(0, 0, 20, 12));
    }
    EXPECT_EQ(image.pixel(10, 6), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));       // the frame
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255)); // the margin
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawPaletteCell(&painter, TSignStyle::sbsLine, {}, 1, false, QRect(0, 0, 20, 12));
        DrawPaletteCell(&painter, TSignStyle::sbsLine, {}, 6, false, QRect(0, 0, 20, 12));   // none
        DrawPaletteCell(&painter, TSignStyle::sbsVector, {}, 1, false, QRect(0, 0, 20, 12)); // not the palettes'
    }
    int black = 0;
    for (int x = 0; x < 20; ++x) black += image.pixel(x, 6) == qRgb(0, 0, 0);
    EXPECT_GE(black, 14);
    EXPECT_EQ(image.pixel(10, 4), qRgb(255, 255, 255));

    // the cells of the "palettes" picture: Dot 6 a black and white checkerboard inside its frame, None only the frame
    QImage cells(140, 40, QImage::Format_RGB32);
    cells.fill(QColor(200, 200, 200));
    {
        QPainter painter(&cells);
        DrawPaletteCell(&painter, TSignStyle::sbsBitMap, {}, 17, false, QRect(8, 8, 60, 28));
        DrawPaletteCell(&painter, TSignStyle::sbsBitMap, {}, 0, false, QRect(72, 8, 60, 28));
    }
    for (int y = 12; y < 32; ++y)
        for (int x = 12; x < 64; ++x)
            ASSERT_EQ(cells.pixel(x, y), (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
    for (int y = 12; y < 32; ++y)
        for (int x = 76; x < 128; ++x) ASSERT_EQ(cells.pixel(x, y), qRgb(200, 200, 200)) << x << "," << y;
    EXPECT_EQ(cells.pixel(74, 20), qRgb(0, 0, 0));   // the frame of None
}
