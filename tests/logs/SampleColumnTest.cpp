// The sample column: its settings tree, the text placement of its samples, its pages and its drawing on the log
// fixture of B1 (1:25, a user break of 5 m, one page unit per pixel).
#include "logs/SampleWellColumnFixture.h"
#include "logs/TQClass_SampleParams.h"

#include "base/QuarvoLanguages.h"
#include "definitions/TQClass_Font.h"
#include "primitives/TQClass_Line.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Red sits in the low byte, so 0x00A000 is red 0, green 160, blue 0. IsTick spells out the same
// colour as a QColor; change both together or its checks stop finding ticks.
constexpr TColor TickColor = 0x00A000;

// Any pixel of the rectangle in the colour (red in the low byte).
bool HasColor(const QImage& AImage, const QRect& ARect, TColor AColor) {
    // Unpacks the bytes from the low end: 0xC00000 gives red 0, green 0, blue 192. Both loops
    // include the last row and column, and the rectangle is not clipped here, so callers must keep
    // it inside the image.
    const QColor color(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
        for (int x = ARect.left(); x <= ARect.right(); ++x)
            if (AImage.pixelColor(x, y) == color) return true;
    return false;
}
constexpr int ColumnX = 1620;
// A text that wraps into several lines in the column.
const QString LongText = QStringLiteral("word ").repeated(24).trimmed();
// With ColumnX 1620 the column covers the units 1620 to 1869, and Right() is 1870, one past its
// last unit.
constexpr int ColumnWide = 250;

// Puts a TFixedSamples column beside the log of B1. A test changes Samples, Result or the settings
// first, then calls Base.Calculate(), and only then draws or reads the placement, because the
// column fetches its pictures during the calculation. Each test gets a new fixture object, so such
// changes do not reach the next test.
class SampleColumn : public ::testing::Test {
protected:
    explicit SampleColumn(bool AWithObject = true) : Base(Fixture, AWithObject) {
        auto column = CreateRuntime<TFixedSamples>(Base.Frame->GroupObjects());
        // The raw pointer is taken before the move: Insert receives the ownership and leaves the
        // local pointer empty. Column is valid only as long as Base keeps the element.
        Column = column.get();
        Base.Frame->GroupObjects()->Insert(std::move(column));
        Column->SetElementPosition(ColumnX, TB1Fixture::LogYPos, ColumnWide, TB1Fixture::LogYWide);
        Column->GetBasic()->SetLayer(1);
        // Both kinds of tick get the same colour, so IsTick accepts either one; the tests tell
        // them apart by the position they probe.
        Graphic().BottomTick()->SetColor(TickColor);
        Graphic().DepthTick()->SetColor(TickColor);
    }
    TQClass_SampleGraphicOptions& Graphic() const {
        return *Column->SampleParams()->SampleDrawType()->SampleGraphicOptions();
    }
    TQClass_SampleTextOptions& TextOptions() const {
        return *Column->SampleParams()->SampleText()->SampleTextOptions();
    }
    // Draws the column alone on a white page of 2100 x 2970. The page is selected before drawing,
    // and both halves of the world system have the same extents, so a page unit is a pixel and
    // positions can be used directly as pixel coordinates. Nothing is calculated here.
    QImage Draw(int APage, TQL_DrawOptions AOptions = TB1Layout<TFixedPictureLog>::DefaultOptions()) {
        Base.SetPage(APage);
        QImage image(2100, 2970, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        Column->DrawToDevice(&dc, nullptr, &world, AOptions);
        return image;
    }
    // Tests one pixel for an exact match, so a probe that is a few units off its line fails.
    // HasColor is the choice where the exact row is not known.
    static bool IsTick(const QImage& AImage, int X, int Y) {
        return AImage.pixelColor(X, Y) == QColor(0x00, 0xA0, 0x00);
    }
    int X() const { return Column->GetBasic()->XPos(); }
    int Y() const { return Column->GetBasic()->YPos(); }
    int Right() const { return X() + Column->GetBasic()->XWide(); }

    // Fixture must stay declared before Base: members are constructed in this order, and Base is
    // built from Fixture.
    TB1Fixture Fixture;
    TB1Layout<TFixedPictureLog> Base;
    TFixedSamples* Column = nullptr;
};

TEST(SampleSettings, FreshTreeHasTheDefaultsAndShowsTheChildOfItsDrawingType) {
    auto samples = CreateRoot<TQClass_Samples>();
    const TQClass_SampleSourceOptions& source = *samples->SampleSourceOptions();
    EXPECT_EQ(source.SampleBeginField(), "INVZBEG");
    EXPECT_EQ(source.SampleEndField(), "INVZEND");
    EXPECT_EQ(source.MFrameObjIndex(), 1);
    EXPECT_NE(source.Selection(), nullptr);
    const TQClass_SampleDrawType& drawType = *samples->SampleDrawType();
    // The graphic type is the default; the tests of the table rows have to switch to dsmpdt_table
    // themselves.
    EXPECT_EQ(drawType.DrawType(), TSampleDrawType::dsmpdt_graphic);
    const TQClass_SampleGraphic& graphic = *drawType.SampleGraphicOptions()->SampleGraphic();
    EXPECT_EQ(graphic.RectangleWidth(), 20);
    EXPECT_EQ(graphic.RectangleHeight(), 25);
    EXPECT_EQ(graphic.SymbolPosition(), TSampleSymbolPosition::dsmpsp_center);
    EXPECT_TRUE(graphic.DrawTicks());
    EXPECT_TRUE(graphic.DrawColors());
    const TQClass_SampleTextOptions& text = *samples->SampleText()->SampleTextOptions();
    EXPECT_TRUE(text.DrawData());
    EXPECT_EQ(text.TextAlignTRC(), 3);
    EXPECT_EQ(samples->SampleDrawType()->GetClassChangeMsg(), 202);
    EXPECT_EQ(drawType.SampleTable()->GetClassChangeMsg(), 201);
    EXPECT_EQ(samples->GetClassChangeMsg(), 203);
}

// Field name, drawing type and symbol height are set to values other than the defaults (DEPTHTO
// for INVZEND, table for graphic, 40 for 25), so a setting lost in storing would show up as its
// default.
TEST(SampleSettings, StoredColumnLoadsWithItsSettingsAndKind) {
    auto column = CreateRoot<TQClass_DrawSamples>();
    TQClass_Samples& samples = *column->SampleParams();
    samples.SampleSourceOptions()->SetSampleEndField(QStringLiteral("DEPTHTO"));
    samples.SampleDrawType()->SetDrawType(TSampleDrawType::dsmpdt_table);
    samples.SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->SetRectangleHeight(40);
    samples.SampleText()->SampleTextOptions()->SetAllowOverlapping(true);
    auto loaded = Reloaded(*column);
    // Storing the loaded column again must give the same bytes, which also covers the properties
    // that are not compared one by one below.
    EXPECT_EQ(StoredBytes(*loaded), StoredBytes(*column));
    EXPECT_EQ(loaded->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawSamples);
    const TQClass_Samples& back = *loaded->SampleParams();
    EXPECT_EQ(back.SampleSourceOptions()->SampleEndField(), "DEPTHTO");
    EXPECT_TRUE(back.SampleDrawType()->IsTable());
    // The graphic settings must survive although the table type is selected: the branch not in use
    // is stored too.
    EXPECT_EQ(back.SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->RectangleHeight(), 40);
    EXPECT_TRUE(back.SampleText()->SampleTextOptions()->AllowOverlapping());
    EXPECT_EQ(loaded->GetImageIndex(), 77);
}

TEST(SampleSettings, PlainMacroOfAnOlderLayoutBecomesTheEntryOfTheLanguageAtLoading) {
    auto macro = CreateRoot<TQClass_SampleTextMacro>();
    macro->SetPVString(2, QStringLiteral("$INVZBEG$"));
    // Emptying the localized strings leaves the plain macro as the sole source of the text, the
    // state in which AfterInitProperties has to fill the entry of the current language.
    macro->TextMacro_LocalizeStrings()->ClearContent();
    macro->AfterInitProperties();
    EXPECT_EQ(macro->TextMacro_LocalizeStrings()->GetUIString(CurrentUILanguage), "$INVZBEG$");
    EXPECT_EQ(macro->TextMacro(), "$INVZBEG$");
}

TEST_F(SampleColumn, CalculatedBesideTheLogWithTheBottomTickAtTheSampleBottom) {
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    // The inner part starts after the symbol, whose default width is 20.
    EXPECT_EQ(Column->InnerRight, 20);
    const QImage page = Draw(1);
    // One unit is 0.0025 m at this scale, so 1.50 / 0.0025 = 600. The probe three units higher
    // must miss, which pins the tick to this depth.
    const int y = Y() + 600; // 1.50 m at 1:25
    EXPECT_TRUE(IsTick(page, X() + Column->InnerRight + 2, y));
    EXPECT_TRUE(IsTick(page, Right() - 22, y));
    EXPECT_FALSE(IsTick(page, X() + Column->InnerRight + 2, y - 3));
    // the depth tick ends at the sample's bottom at the right edge
    EXPECT_TRUE(IsTick(page, Right() - 2, y));
}

// Without a symbol the inner part begins at the column's left edge, so the tick is probed at X() +
// 2 and no longer at X() + 22.
TEST_F(SampleColumn, SymbolWidthZeroKeepsTheTicks) {
    Graphic().SampleGraphic()->SetRectangleWidth(0);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    EXPECT_EQ(Column->InnerRight, 0);
    EXPECT_TRUE(IsTick(Draw(1), X() + 2, Y() + 600));
}

TEST_F(SampleColumn, TableRowsHaveTheirBoundaryAndBentTicksAtTheSampleBottom) {
    TQClass_SampleDrawType& drawType = *Column->SampleParams()->SampleDrawType();
    drawType.SetDrawType(TSampleDrawType::dsmpdt_table);
    // The boundary takes the green that IsTick looks for and the ticks a blue, so the two can be
    // told apart on the same row.
    drawType.SampleTable()->Boundaries()->SetColor(TickColor);
    drawType.SampleTable()->Ticks()->SetColor(0xC00000);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    // In a table the 20 units are taken off the right side: 250 - 20 = 230.
    EXPECT_EQ(Column->InnerRight, ColumnWide - 20);
    const QImage page = Draw(1);
    const int y = Y() + 600;
    EXPECT_TRUE(IsTick(page, X() + 30, y));
    EXPECT_TRUE(IsTick(page, Right() - 30, y));
    // A bent tick need not lie on one row, so three rows by five columns are searched at either
    // edge.
    EXPECT_TRUE(HasColor(page, QRect(X() + 2, y - 1, 5, 3), 0xC00000));
    EXPECT_TRUE(HasColor(page, QRect(Right() - 7, y - 1, 5, 3), 0xC00000));
}

TEST_F(SampleColumn, SampleAcrossThePageBreakIsDrawnOnceOnThePageOfItsBottom) {
    // The samples are replaced before Calculate, as the column reads them there. The range crosses
    // the page end at 5 m.
    Column->Samples = {{4.80, 5.30, {}}};
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    const QImage first = Draw(1);
    const QImage second = Draw(2);
    // Walks down the whole height of page 1, since a tick clipped to the page end would be just as
    // wrong as one at another depth. ASSERT stops at the first hit and reports its row.
    for (int y = Y(); y < Y() + TB1Fixture::LogYWide; y += 1) ASSERT_FALSE(IsTick(first, Right() - 22, y)) << y;
    // the clipped piece 5.00-5.30 ends 120 page units below the top of page 2
    EXPECT_TRUE(IsTick(second, Right() - 22, Y() + 120));
}

TEST_F(SampleColumn, NeededHeightIsTheSymbolPlusFiveOrTheText) {
    Column->Samples = {{1.00, 1.00, {}}};
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    // Sets the running positions to the same unit before placing, so no free space is left above
    // the sample and each call starts afresh, not from where the last one ended.
    const auto placeAt = [&](int AY) {
        Column->ScreenActTextBegin = AY;
        Column->ScreenRealPictureBegin = AY;
        Column->ScreenActTextEnd = AY;
        QString text;
        return Column->CalculatePlace(nullptr, &world, 0, 0, text);
    };
    // an empty text: the 25-unit symbol reserves 30 units
    ASSERT_TRUE(placeAt(500));
    // 25 for the symbol plus 5 makes 30, and the next text may begin at 500 + 30 = 530.
    EXPECT_EQ(Column->ScreenActTextBegin, 530);
    // a text higher than the symbol reserves its own height, ending at the bottom of the reserved space
    Column->PRBPics->At(0)->TheText = LongText;
    // The text was put straight into the calculated picture; placing measures it again, so no new
    // calculation is needed.
    ASSERT_TRUE(placeAt(500));
    const int textHeight = Column->ScreenTextBlockHigh;
    ASSERT_GT(textHeight, 30);
    EXPECT_EQ(Column->ScreenActTextBegin, 500 + textHeight);
    EXPECT_EQ(Column->AlignedTextBlockTop, 500);
}

TEST_F(SampleColumn, TextsFollowOneAnotherUnlessOverlappingLetsThemEndAtTheirSamples) {
    Column->Samples = {{1.00, 1.00, LongText}, {1.25, 1.25, LongText}};
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    // Leaves ScreenActTextBegin alone on purpose: it carries the end of one text to the next, so
    // the calls must run in the order of the samples.
    const auto place = [&](int AIndex, int ABottom) {
        Column->ScreenRealPictureBegin = ABottom;
        Column->ScreenActTextEnd = ABottom;
        Column->PlaceSample(&world, AIndex, 0, ABottom);
        return std::pair{Column->AlignedTextBlockTop, Column->AlignedTextBlockTop + Column->ScreenTextBlockHigh};
    };
    // the samples lie 100 units apart, below a free space of 50 units
    Column->ScreenActTextBegin = 0;
    const auto [firstTop, firstEnd] = place(0, 50);
    // The text must be higher than the 100 units between the samples. The second would then have
    // to start above 50 to end at 150, which is inside the first text, so it is pushed down to
    // firstEnd.
    ASSERT_GT(firstEnd - firstTop, 100);
    EXPECT_EQ(firstTop, 0);
    EXPECT_EQ(place(1, 150).first, firstEnd);
    // overlapping: each text ends at its own sample's bottom, and the next one is placed from there on
    TextOptions().SetAllowOverlapping(true);
    // The calls above moved the position on, so it goes back to 0 for the second round.
    Column->ScreenActTextBegin = 0;
    EXPECT_EQ(place(0, 50).second, 50);
    EXPECT_EQ(Column->ScreenActTextBegin, 50);
    EXPECT_EQ(place(1, 150).second, 150);
    EXPECT_EQ(Column->ScreenActTextBegin, 150);
}

TEST_F(SampleColumn, OnScreenSamplesWhoseTextsRunBelowTheElementAreSkippedOnAPrinterDrawn) {
    Column->Samples.clear();
    // The samples run from 4.50 to 5.00 m, 40 units apart, with 200 units left to the page end.
    // Six texts of more than 100 units each cannot fit there.
    for (int i = 0; i < 6; ++i) Column->Samples.push_back({4.50 + 0.1 * i, 4.50 + 0.1 * i, LongText});
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    const int bottom = Y() + Column->GetBasic()->YWide();
    // A strip ten units wide under the element. It ends at row 2968, inside the image, as HasColor
    // needs.
    const QRect below(Right() - 30, bottom + 1, 10, 2970 - bottom - 2);
    EXPECT_FALSE(HasColor(Draw(1), below, TickColor));
    TQL_DrawOptions printer = TB1Layout<TFixedPictureLog>::DefaultOptions();
    // Only the output destination changes; both drawings use the same calculation.
    printer.OutDest = TQL_DestType::QLDT_Printer;
    EXPECT_TRUE(HasColor(Draw(1, printer), below, TickColor));
}

TEST_F(SampleColumn, ProblemsAndOutlinesFollowTheCalculationResult) {
    // The two default samples are still delivered, yet the returned code decides: the column
    // counts as not calculated and without pictures.
    Column->Result = TQClass_DrawSamples::CalcResNoIntervals;
    Base.Calculate();
    EXPECT_FALSE(Column->CalcOK);
    EXPECT_FALSE(Column->HasPict());
    TQL_ProblemInfo info;
    Column->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 6227);
    EXPECT_EQ(info.TheLoesung, 6228);
    TQL_DrawOptions options = TB1Layout<TFixedPictureLog>::DefaultOptions();
    options.NoDataScreen = true;
    const QImage page = Draw(1, options);
    EXPECT_TRUE(HasColor(page, QRect(X(), Y() - 1, ColumnWide, 3), 0xFF00FF));

    Column->Result = TQClass_DrawSamples::CalcResNoSampleInRange;
    Base.Calculate();
    // Cleared so that the 6228 of the first problem cannot remain in place of the expected 0.
    info = {};
    Column->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1238);
    EXPECT_EQ(info.TheLoesung, 0);
}

TEST_F(SampleColumn, MinimumWidthAndSumOfSamples) {
    Base.Calculate();
    int width = 0;
    int from = 0;
    int to = 0;
    // A width of -1 yields 200, while a given width of 50 is raised to 100.
    EXPECT_TRUE(Column->GetMinElWide(-1, width, from, to));
    EXPECT_EQ(width, 200);
    EXPECT_TRUE(Column->GetMinElWide(50, width, from, to));
    EXPECT_EQ(width, 100);
    double sum = 0;
    double thickest = 0;
    Column->GetSumAndMae(sum, thickest);
    // The sum is the last bottom less the first top, 4.20 - 1.00, so the gap between the samples
    // counts too.
    EXPECT_DOUBLE_EQ(sum, 3.2);
    EXPECT_DOUBLE_EQ(thickest, 3.2); // 4.20 less the top 1.00 of the sample before
}

// The thickest unit for the automatic scaling: a sample's own thickness, or its bottom less the top of the sample
// before it, and for the first sample its bottom less 0.
TEST_F(SampleColumn, ThickestUnitCountsTheFirstSampleFromDepthZero) {
    struct Case {
        std::vector<TFixedSamples::TSample> Samples;
        double Sum;
        double Thickest;
    };
    const Case cases[] = {
        {{{5.0, 6.0, {}}}, 1.0, 6.0},                 // one sample: its bottom less 0
        {{{0.5, 1.0, {}}, {1.2, 1.4, {}}}, 0.9, 1.0}, // the first sample's bottom; the second gives 0.9
        {{{0.2, 0.4, {}}, {3.0, 3.5, {}}}, 3.3, 3.3}, // the second's bottom less the first's top
    };
    for (const Case& c : cases) {
        Column->Samples = c.Samples;
        // CalculatePictures only adds pictures, so the column has to drop those of the previous
        // case; otherwise the sums would grow from case to case.
        Base.Calculate();
        double sum = 0;
        double thickest = 0;
        Column->GetSumAndMae(sum, thickest);
        EXPECT_DOUBLE_EQ(sum, c.Sum) << c.Samples.front().HG;
        EXPECT_DOUBLE_EQ(thickest, c.Thickest) << c.Samples.front().HG;
    }
}

} // namespace
} // namespace quarvo::test
