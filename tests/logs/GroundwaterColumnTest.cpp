// The groundwater column beside the log of B1 (object type "GTBORLOG", whose water levels stand in the table
// "GTWATLEV"): its classes and settings, the pictures from the object's levels, the width and line height of the
// calculation, its errors and problem text, and the column drawn at one page unit per pixel (the tick to the exact
// depth, the sign, levels pushed down, kinds 8, 9 and 10, the lines of levels that belong together, the pages of the
// log).
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_LegendItems.h"
#include "logs/GroundwaterColumnFixture.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "support/QuarvoTest.h"

#include <cmath>

namespace quarvo::test {
namespace {

constexpr TColor TickColor = TB1GroundwaterLayout::TickColor;
constexpr TColor SymbolColor = TB1GroundwaterLayout::SymbolColor;
constexpr int ColumnX = TB1GroundwaterLayout::ColumnX;
constexpr int ColumnWide = TB1GroundwaterLayout::ColumnWide;

bool HasColor(const QImage& AImage, const QRect& ABox, TColor AColor) {
    const QRgb wanted = qRgb(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
    const QRect box = ABox.intersected(AImage.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) return true;
    return false;
}

// A pixel of the colour within one unit of (X, Y).
bool ColorAt(const QImage& AImage, int X, int Y, TColor AColor) {
    return HasColor(AImage, QRect(X - 1, Y - 1, 3, 3), AColor);
}

struct TLevel {
    double Depth;
    quint8 Kind;
    int Record = 0;
    QString Txt = {};
};

std::unique_ptr<TSVO_GWaterPics> Levels(std::initializer_list<TLevel> ALevels) {
    auto pictures = std::make_unique<TSVO_GWaterPics>();
    for (const TLevel& level : ALevels) {
        auto picture = std::make_unique<TSVO_GWaterPic>();
        picture->LG = level.Depth;
        picture->GWType = level.Kind;
        picture->SNumb = level.Record;
        picture->Txt = level.Txt;
        pictures->Insert(std::move(picture));
    }
    return pictures;
}

class GroundwaterColumnTest : public QuarvoTest {
protected:
    using TLayout = TB1GroundwaterLayout;

    // The page Y of a depth on page APage (5 m a page at 1:25 from the log's top).
    static int PageY(double ADepth, int APage = 1) {
        return TB1Fixture::LogYPos + int(std::lround((ADepth - 5.0 * (APage - 1)) / 0.0025));
    }

    TB1GroundwaterFixture Fixture;
};

TEST_F(GroundwaterColumnTest, ClassesNamesAndSettings) {
    EXPECT_EQ(GetQuarvoClass(275), TQClass_GWaterGraphicOptions::Class());
    EXPECT_EQ(GetQuarvoClass(276), TQClass_GWaterTextOptions::Class());
    EXPECT_EQ(GetQuarvoClass(277), TQClass_GWaterSource::Class());
    EXPECT_EQ(GetQuarvoClass(278), TQClass_GWater::Class());
    EXPECT_EQ(GetQuarvoClass(279), TQClass_DrawGWater::Class());
    auto column = CreateRoot<TQClass_DrawGWater>();
    EXPECT_EQ(column->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawGWater);
    EXPECT_EQ(column->GetUserClassName(), QStringLiteral("Groundwater"));
    column->GetBasic()->SetElementName(QStringLiteral("GW 1"));
    EXPECT_EQ(column->GetUserClassName(), QStringLiteral("GW 1"));
    EXPECT_EQ(column->GetObjName(), QStringLiteral("Groundwater"));
    const TQClass_GWater& params = *column->GWaterParams();
    EXPECT_EQ(params.GetUserClassName(), QStringLiteral("Properties"));
    EXPECT_EQ(params.GWaterDataSource()->GetUserClassName(), QStringLiteral("Data source"));
    EXPECT_EQ(params.TextOptions()->GetUserClassName(), QStringLiteral("Text"));
    EXPECT_EQ(params.GraphicOptions()->GetUserClassName(), QStringLiteral("Graphic properties"));
    EXPECT_EQ(params.GraphicOptions()->Symbols()->GetUserClassName(), QStringLiteral("Groundwater symbols"));
    EXPECT_EQ(params.GraphicOptions()->Ticks()->GetUserClassName(), QStringLiteral("Tags"));
    EXPECT_EQ(params.TextOptions()->GetClassChangeMsg(), 202);
    EXPECT_EQ(params.GraphicOptions()->GetClassChangeMsg(), 203);
    EXPECT_EQ(column->TreeViewUI_DefaultClass(), params.TextOptions());
    // the defaults that drawing depends on
    EXPECT_EQ(params.GWaterDataSource()->MFrameObjIndex(), 1);
    EXPECT_TRUE(params.TextOptions()->DrawDepth());
    EXPECT_TRUE(params.TextOptions()->DrawData());
    EXPECT_FALSE(params.TextOptions()->DrawDataExt());
    EXPECT_EQ(params.TextOptions()->Decimals(), 2);
    EXPECT_TRUE(params.GraphicOptions()->DrawTicks());
    EXPECT_TRUE(params.GraphicOptions()->AutoXWide());
    EXPECT_TRUE(params.GraphicOptions()->DrawSymbol());
    EXPECT_TRUE(params.GraphicOptions()->DrawToLeft());
    EXPECT_TRUE(params.GraphicOptions()->ShowInLegend());
    EXPECT_EQ(params.GraphicOptions()->Language(), 0);
    // no pictures: "m", the minimum widths, and no vertical extent
    EXPECT_EQ(column->INFO_GetDepthUnitSymbol(), QStringLiteral("m"));
    for (const auto& [user, wide] : {std::pair{-1, 200}, {30, 50}, {120, 120}}) {
        int x = 0;
        int top = 1;
        int bottom = 1;
        EXPECT_FALSE(column->GetMinElWide(user, x, top, bottom));
        EXPECT_EQ(x, wide) << user;
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, 0);
    }
    column->AddStyle(4 | 16 | 1);
    column->CheckStyle();
    EXPECT_EQ(column->GetBasic()->Style() & (4 | 16 | 1), 1);
}

TEST_F(GroundwaterColumnTest, TextOptionsPasteAFont) {
    auto options = CreateRoot<TQClass_GWaterTextOptions>();
    auto font = CreateRoot<TQClass_Font>();
    font->SetFontColor(0x123456);
    TTG_ClipboardInfo info;
    options->GetClipboardInfo(TQClass_Font::Class(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, QStringLiteral("Font"));
    options->GetClipboardInfo(TQClass_Line::Class(), info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
    options->ExecutePasteFromClipboard(font.get(), int(TClipInsertOption::tclpo_AddItems));
    EXPECT_NE(options->Schriftart()->FontColor(), TColor(0x123456));
    options->ExecutePasteFromClipboard(font.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(options->Schriftart()->FontColor(), TColor(0x123456));
}

TEST_F(GroundwaterColumnTest, PicturesFromTheObjectsWaterLevels) {
    TLayout layout(Fixture);
    // a level 1.80; a level struck at 3.00 that rose to 2.50
    layout.AddLevels({{1.80, 0, 0}, {0, 3.00, 2.50}});
    layout.Calculate();
    TQClass_DrawGWater& column = *layout.Column;
    ASSERT_TRUE(column.HasPict());
    ASSERT_EQ(column.GWPics->Count(), 3);
    const std::pair<double, int> expected[] = {{1.80, 1}, {2.50, 4}, {3.00, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(column.GWPics->At(i)->LG, expected[i].first);
        EXPECT_EQ(column.GWPics->At(i)->GWType, expected[i].second);
    }
    EXPECT_EQ(column.GWPics->FindSecondGW(column.GWPics->At(2)), column.GWPics->At(1));
    EXPECT_EQ(column.DrawTRC, 1);
    EXPECT_TRUE(column.CalcOK);
    int x = 0;
    int top = 0;
    int bottom = 0;
    EXPECT_TRUE(column.GetMinElWide(-1, x, top, bottom));
    // without a standard of its own the column takes the object's
    layout.Graphic().SetLanguage(0);
    column.CreateElementPictures();
    EXPECT_EQ(column.DrawTRC, column.DATA_GetObject(0)->LoadedObject->GetLanguageID());
    // the legend takes one groundwater symbol per level, and only for the groundwater bit
    auto legend = CreateRoot<TQClass_LegendItems>();
    column.LEGEND_AddItems(1 << 4, legend.get());
    EXPECT_EQ(legend->Count(), 0);
    column.LEGEND_AddItems(1 << 5, legend.get());
    EXPECT_EQ(legend->Count(), 3);
}

TEST_F(GroundwaterColumnTest, CalculationMeasuresTheLongestText) {
    struct Case {
        quint8 Standard;
        QString Txt;
        bool DepthAndAbsolute;
        int Chars;
        int Base;
    };
    const Case cases[] = {
        {1, QString(), false, 4, 95},                       // "1.80"
        {2, QString(), false, 4, 125},                      // the wider signs of standard 2
        {1, QStringLiteral("Level\rmeasured"), false, 9, 95}, // + the first line of the description
        {1, QString(), true, 11, 95},                       // depth and elevation: 2 * 4 + 3
        {1, QString(300, QLatin1Char('x')), false, 255, 95}, // at most 255 characters
    };
    for (const Case& c : cases) {
        TLayout layout(Fixture);
        layout.Graphic().SetLanguage(c.Standard);
        layout.Text().SetDepthAndAbsolute(c.DepthAndAbsolute);
        layout.Column->GetBasic()->SetXWide(60);
        layout.Calculate(Levels({{1.80, 1, 0, c.Txt}}));
        TQClass_DrawGWater& column = *layout.Column;
        ASSERT_TRUE(column.CalcOK) << c.Chars;
        EXPECT_EQ(column.LongestTextChars(), c.Chars);
        const TWO_System world = TWO_System::CreatePage(2100, 2970);
        int w = 0;
        int h = 0;
        GetTextExtend(*layout.Text().Schriftart(), &world, QString(c.Chars, QLatin1Char('8')), w, h);
        EXPECT_EQ(column.GetBasic()->XWide(), c.Base + w) << c.Chars;
        EXPECT_EQ(column.ATextHigh, std::max(h, TQClass_DrawGWater::SignHeight(c.Standard) + 10)) << c.Chars;
    }
}

TEST_F(GroundwaterColumnTest, ErrorsProblemAndErrorFrames) {
    struct Case {
        bool Object;
        bool Levels;
        bool LogLayers;
        quint8 CalcError;
        quint16 Problem;
        TColor Frame;
    };
    const Case cases[] = {
        {false, false, true, 0, 0, 0xFF0000},   // no object: blue
        {true, false, true, 0, 1239, 0xFF00FF}, // an object without levels: magenta
        {true, true, false, 10, 0, 0x0000FF},   // levels but no master: red
    };
    for (const Case& c : cases) {
        TLayout layout(Fixture, c.Object);
        if (c.Levels) layout.AddLevels({{1.80, 0, 0}});
        if (!c.LogLayers) layout.Base.Log->MakeLayers = nullptr;
        layout.Calculate();
        TQClass_DrawGWater& column = *layout.Column;
        EXPECT_FALSE(column.CalcOK) << c.Frame;
        EXPECT_EQ(column.CalcError, c.CalcError) << c.Frame;
        if (c.Problem != 0) {
            TQL_ProblemInfo info;
            column.GetProblemInfo(info);
            EXPECT_EQ(info.TheProblem, c.Problem);
        }
        TQL_DrawOptions options = TB1Layout<TFixedPictureLog>::DefaultOptions();
        options.NoDataScreen = false;
        EXPECT_FALSE(HasColor(layout.Draw(1, options), QRect(0, 0, 2100, 2970), c.Frame)) << c.Frame;
        options.NoDataScreen = true;
        const QImage framed = layout.Draw(1, options);
        EXPECT_TRUE(ColorAt(framed, ColumnX + ColumnWide / 2, layout.Column->GetBasic()->YPos(), c.Frame)) << c.Frame;
    }
    // a master that is not calculated
    TLayout layout(Fixture);
    layout.Calculate(Levels({{1.80, 1}}));
    ASSERT_TRUE(layout.Column->CalcOK);
    layout.Base.Log->CalcOK = false;
    layout.Column->CalcDraw(nullptr);
    EXPECT_FALSE(layout.Column->CalcOK);
    EXPECT_EQ(layout.Column->CalcError, 1);
}

TEST_F(GroundwaterColumnTest, TickEndsAtTheExactDepthAndTheSignSitsOnIt) {
    TLayout layout(Fixture);
    layout.AddLevels({{1.80, 0, 0}, {6.00, 0, 0}});
    layout.Calculate();
    ASSERT_TRUE(layout.Column->CalcOK);
    // the frame stretches the column over its height; depths count from the top of the log
    ASSERT_EQ(layout.Base.Log->GetBasic()->BeginPY(), TB1Fixture::LogYPos);
    const int r = layout.Right();
    const QImage page1 = layout.Draw(1);
    EXPECT_EQ(PageY(1.80), TB1Fixture::LogYPos + 720);
    EXPECT_TRUE(ColorAt(page1, r - 2, PageY(1.80), TickColor));
    EXPECT_TRUE(ColorAt(page1, layout.X() + 40, PageY(1.80), TickColor));
    EXPECT_TRUE(HasColor(page1, QRect(layout.X(), PageY(1.80) - 40, 31, 45), SymbolColor));
    EXPECT_FALSE(HasColor(page1, QRect(layout.X(), PageY(1.80) + 60, ColumnWide, 300), SymbolColor));
    // 6.00 m lies on page 2 (5 to 10 m) only
    EXPECT_FALSE(HasColor(page1, QRect(layout.X(), PageY(5.0) + 1, ColumnWide, 400), TickColor));
    const QImage page2 = layout.Draw(2);
    EXPECT_TRUE(ColorAt(page2, r - 2, PageY(6.00, 2), TickColor));
    EXPECT_FALSE(HasColor(page2, QRect(layout.X(), PageY(1.80) - 5, ColumnWide, 11), TickColor));
}

TEST_F(GroundwaterColumnTest, CloseLevelsArePushedDownButTickToTheirDepth) {
    // two levels 5 units apart; no texts, so that a line is the sign height + 10 = 40 and nothing lies below
    struct Case {
        quint8 SecondKind;
        bool Pushed;
        bool Tick;
        int TickStart; // from XPos
    };
    const Case cases[] = {{1, true, true, 0}, {8, false, false, 0}, {9, false, true, 0}, {10, true, true, 80}};
    const int y1 = PageY(4.00);
    const int y0 = PageY(4.0125);
    ASSERT_EQ(y0 - y1, 5);
    for (const Case& c : cases) {
        TLayout layout(Fixture);
        layout.Text().SetDrawDepth(false);
        layout.Text().SetDrawData(false);
        layout.Calculate(Levels({{4.00, 1}, {4.0125, c.SecondKind, 1}}));
        ASSERT_TRUE(layout.Column->CalcOK);
        ASSERT_EQ(layout.Column->ATextHigh, 40);
        const QImage image = layout.Draw(1);
        const int r = layout.Right();
        const int y = c.Pushed ? y1 + 40 : y0;
        // the bend ends at the exact depth
        EXPECT_EQ(ColorAt(image, r - 2, y0, TickColor), c.Tick) << int(c.SecondKind);
        // the tick runs along the entry's line from its start
        EXPECT_EQ(ColorAt(image, r - 40, y, TickColor), c.Tick) << int(c.SecondKind);
        if (c.Tick) {
            EXPECT_EQ(ColorAt(image, layout.X() + 40, y, TickColor), c.TickStart == 0) << int(c.SecondKind);
            EXPECT_TRUE(ColorAt(image, layout.X() + 100, y, TickColor)) << int(c.SecondKind);
        }
        if (c.Pushed) {
            EXPECT_FALSE(ColorAt(image, r - 40, y0, TickColor)) << int(c.SecondKind);
        }
    }
    {
        // the first level's second text line pushes the next one further, by the height drawn
        TLayout layout(Fixture);
        layout.Text().SetDrawDepth(false);
        layout.Calculate(Levels({{4.00, 1, 0, QStringLiteral("\rmeasured")}, {4.0125, 1, 1}}));
        ASSERT_EQ(layout.Column->ATextHigh, 40);
        const QImage image = layout.Draw(1);
        const int r = layout.Right();
        EXPECT_FALSE(ColorAt(image, r - 40, y1 + 40, TickColor));
        EXPECT_TRUE(HasColor(image, QRect(r - 40, y1 + 45, 1, 100), TickColor));
        EXPECT_TRUE(ColorAt(image, r - 2, y0, TickColor));
    }
    // pushed below the element's bottom: skipped
    TLayout layout(Fixture);
    layout.Text().SetDrawDepth(false);
    layout.Text().SetDrawData(false);
    layout.Calculate(Levels({{4.00, 1}, {4.0125, 1, 1}}));
    TQClass_GraphicBasic* basic = layout.Column->GetBasic();
    basic->SetYWide(y1 + 30 - basic->YPos());
    const QImage image = layout.Draw(1);
    EXPECT_TRUE(ColorAt(image, layout.Right() - 2, y1, TickColor));
    EXPECT_FALSE(HasColor(image, QRect(layout.X(), y1 + 3, ColumnWide, 100), TickColor));
}

TEST_F(GroundwaterColumnTest, LevelsThatBelongTogetherAreJoined) {
    // struck at 3.00 (kind 2), rose to 2.50 (kind 4): the line at the arrow x between them; standard 2 draws none
    for (const auto& [standard, joined] : {std::pair{quint8(1), true}, {quint8(2), false}}) {
        TLayout layout(Fixture);
        layout.Graphic().SetLanguage(standard);
        layout.Text().SetDrawDepth(false);
        layout.Text().SetDrawData(false);
        layout.Calculate(Levels({{2.50, 4, 3}, {3.00, 2, 3}}));
        const QImage image = layout.Draw(1);
        const int middle = (PageY(2.50) + PageY(3.00)) / 2;
        EXPECT_EQ(ColorAt(image, layout.X() + 60, middle, SymbolColor), joined) << int(standard);
    }
}

} // namespace
} // namespace quarvo::test
