// The depth scale left of the log of B1: its classes and stored settings, the page range of each page (step,
// offsets, start at zero, user range, absolute heights), the labels, the width the calculation gives, its errors,
// the stored layouts with a step or a count that would hang or divide by zero, and the scale drawn at one page unit
// per pixel.
#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_Font.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_TickLine.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <cmath>

namespace quarvo::test {
namespace {

// TColor holds blue in its highest byte and red in its lowest, so 0xC00000 is blue and not red;
// the colour numbers in the tests below follow the same order.
constexpr TColor TickColor = 0x00A000; // green
constexpr TColor AxisColor = 0xC00000; // blue
constexpr int ScaleX = 110;

using enum TDepthScaleDirection;

// Swaps the byte order of a TColor into that of QRgb: 0xC00000 gives red 0, green 0, blue 0xC0.
// Without it a search for the axis colour would look for red pixels.
QRgb Rgb(TColor AColor) {
    return qRgb(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

// The match is exact and ignores alpha, so a pixel blended by edge smoothing does not count. The
// box is clipped to the image first; one that lies wholly outside gives false, so an EXPECT_FALSE
// proves something only if its box is on the page.
bool HasColor(const QImage& AImage, const QRect& ABox, TColor AColor) {
    const QRect box = ABox.intersected(AImage.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) == (Rgb(AColor) & 0xFFFFFF)) return true;
    return false;
}

// Any pixel that is not white.
bool HasInk(const QImage& AImage, const QRect& ABox) {
    const QRect box = ABox.intersected(AImage.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}

// B1's layout with a depth scale left of the log: main ticks green, axis line blue.
class TB1DepthScaleLayout {
public:
    // Scale is taken as a plain pointer before the move, since the frame's collection owns the
    // element after Insert. The pointer is valid as long as Base keeps its frame and the element
    // in it.
    explicit TB1DepthScaleLayout(const TB1Fixture& AFixture, bool AWithObject = true) : Base(AFixture, AWithObject) {
        auto scale = CreateRuntime<TQClass_DrawDepthScale>(Base.Frame->GroupObjects());
        Scale = scale.get();
        Base.Frame->GroupObjects()->Insert(std::move(scale));
        Scale->SetElementPosition(ScaleX, TB1Fixture::LogYPos, 80, TB1Fixture::LogYWide);
        Scale->GetBasic()->SetLayer(1);
        Graphic().MainTick()->Line()->SetColor(TickColor);
        Graphic().AxisLine()->SetColor(AxisColor);
    }
    void Calculate() { Base.Calculate(); }
    // APage counts from 1. The options default to those of the log's layout, so a test changes
    // just the one it is about.
    QImage Draw(int APage, TQL_DrawOptions AOptions = TB1Layout<TFixedPictureLog>::DefaultOptions()) {
        return Base.DrawElement(*Scale, APage, AOptions);
    }
    // The page range of a page from APageStart to APageEnd with the offset AOffset; the values it leaves.
    struct TRange {
        bool Outside;
        double Start;
        double End;
        int Offset;
    };
    // CalcScalePageRange changes its three arguments in place, hence the copies in TRange. It also
    // leaves BegM, EndM, UsedStep and StartNN in the scale, and the labels are built from this
    // state: call Range again after a change of the axis settings, before reading any of them.
    TRange Range(double APageStart, double APageEnd, int AOffset = 0) {
        TRange range{false, APageStart, APageEnd, AOffset};
        range.Outside = Scale->CalcScalePageRange(range.Start, range.End, range.Offset);
        return range;
    }
    TQClass_DepthScaleAxis& Axis() const { return *Scale->DrawParam()->Axis(); }
    TQClass_DepthScaleText& Text() const { return *Scale->DrawParam()->Text(); }
    TQClass_DepthScaleGraphic& Graphic() const { return *Scale->DrawParam()->Graphic(); }
    // Writes the elevation as text into the first GENMAIN record of the log's first object, so the
    // layout must have been built with an object. The scale takes the value up at its next
    // calculation.
    void SetElevation(const QString& AValue) {
        TQClass_Table* general =
            Base.Log->DATA_GetObject(0)->LoadedObject->TABLES_TableNeeded(QStringLiteral("GENMAIN"));
        general->GetRecord(0)->SetValue(general->FindFieldIndex(QStringLiteral("ZCOORDB")), AValue);
    }

    TB1Layout<TFixedPictureLog> Base;
    TQClass_DrawDepthScale* Scale = nullptr;
};

class DepthScaleTest : public QuarvoTest {
protected:
    TB1Fixture Fixture;
};

TEST_F(DepthScaleTest, ClassesNamesAndSettings) {
    // Ties each class to its number in the class registry; a renumbered or unregistered class
    // fails here with its number in the message.
    const std::pair<quint16, TQ_QuarvoClass> classes[] = {{224, TQClass_DepthScaleAxis::Class()},
                                                          {225, TQClass_DepthScaleText::Class()},
                                                          {226, TQClass_DepthScaleGraphic::Class()},
                                                          {227, TQClass_DepthScale::Class()},
                                                          {228, TQClass_DrawDepthScale::Class()}};
    for (const auto& [number, type] : classes) EXPECT_EQ(GetQuarvoClass(number), type) << number;
    auto scale = CreateRoot<TQClass_DrawDepthScale>();
    EXPECT_EQ(scale->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawDepthScale);
    EXPECT_EQ(scale->GetUserClassName(), QStringLiteral("Depth scale"));
    scale->GetBasic()->SetElementName(QStringLiteral("Scale A"));
    // A name given to the element replaces the class name shown to the user, while GetObjName
    // keeps the fixed one.
    EXPECT_EQ(scale->GetUserClassName(), QStringLiteral("Scale A"));
    EXPECT_EQ(scale->GetObjName(), QStringLiteral("Depth scale"));
    const TQClass_DepthScale& params = *scale->DrawParam();
    EXPECT_EQ(params.GetUserClassName(), QStringLiteral("Properties"));
    EXPECT_EQ(params.Axis()->GetUserClassName(), QStringLiteral("Axis range"));
    EXPECT_EQ(params.Text()->GetUserClassName(), QStringLiteral("Text"));
    EXPECT_EQ(params.Graphic()->GetUserClassName(), QStringLiteral("View"));
    EXPECT_EQ(params.Graphic()->MainTick()->GetUserClassName(), QStringLiteral("Main help tags"));
    EXPECT_EQ(params.Graphic()->HelpTick()->GetUserClassName(), QStringLiteral("Minor help tags"));
    // The casts bring the four nodes to one pointer type, which the braced list needs for its
    // element type to be deduced.
    for (const TQ_Quarvo* node :
         {static_cast<const TQ_Quarvo*>(&params), static_cast<const TQ_Quarvo*>(params.Axis()),
          static_cast<const TQ_Quarvo*>(params.Text()), static_cast<const TQ_Quarvo*>(params.Graphic())})
        EXPECT_EQ(node->GetClassChangeMsg(), 202) << node->GetUserClassName().toStdString();
    EXPECT_EQ(scale->TreeViewUI_DefaultClass(), params.Axis());
    // the defaults
    EXPECT_EQ(params.Axis()->Direction(), dsc_down);
    EXPECT_EQ(params.Axis()->Step(), 1);
    EXPECT_EQ(params.Axis()->AnzahlHaupt(), 2);
    EXPECT_EQ(params.Axis()->ScaleAxisUnit(), TScaleUnit::su_m);
    EXPECT_EQ(params.Text()->AnzKomma(), 1);
    EXPECT_EQ(params.Graphic()->RectangleWidth(), 10);
    EXPECT_EQ(params.Graphic()->HelpTick()->TickLength(), 15);
    EXPECT_EQ(params.Graphic()->MainTick()->TickLength(), 10);
    // A width of -1 stands for none given and yields 200; 30 is raised to the minimum of 50; 120
    // is already large enough and stays. Top and bottom start at 1, so a sum of 0 shows that the
    // call has written them.
    for (const auto& [user, wide] : {std::pair{-1, 200}, {30, 50}, {120, 120}}) {
        int x = 0;
        int top = 1;
        int bottom = 1;
        EXPECT_TRUE(scale->GetMinElWide(user, x, top, bottom));
        EXPECT_EQ(x, wide) << user;
        EXPECT_EQ(top + bottom, 0);
    }
    scale->AddStyle(4 | 16 | 1);
    scale->CheckStyle();
    EXPECT_EQ(scale->GetBasic()->Style() & (4 | 16 | 1), 1);
    // a section's heights: from the greatest to the least
    params.Axis()->CheckCrossSectionHeight(80, 120);
    EXPECT_TRUE(params.Axis()->UserRange());
    EXPECT_EQ(params.Axis()->RangeFrom(), 120);
    EXPECT_EQ(params.Axis()->RangeTo(), 80);
    // a font pasted onto the label settings keeps its colour, its angle is reset
    auto font = CreateRoot<TQClass_Font>();
    font->SetFontColor(0x123456);
    font->SetFontAngle(900);
    TTG_ClipboardInfo info;
    // Asks first whether a font may be pasted here and under which name it is offered; the paste
    // below then uses the option this answer contains.
    params.Text()->GetClipboardInfo(TQClass_Font::Class(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, QStringLiteral("Font"));
    params.Text()->ExecutePasteFromClipboard(font.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(params.Text()->Schriftart()->FontColor(), TColor(0x123456));
    EXPECT_EQ(params.Text()->Schriftart()->FontAngle(), 0);
}

// Changes at least one value in each of the three parts (axis, text, graphic) to something other
// than what a new scale has, so a part that is not stored or is reset on loading shows up as its
// default.
TEST_F(DepthScaleTest, AStoredScaleKeepsItsSettingsAndKind) {
    auto layout = CreateRoot<TQClass_Graphic>();
    auto* scale = layout->GraphicObjects()->AddClassToCollection<TQClass_DrawDepthScale>();
    scale->DrawParam()->Axis()->SetDirection(dsc_absolute);
    scale->DrawParam()->Axis()->SetStep(2.5);
    scale->DrawParam()->Text()->SetTickOrientation(TDepthScaleTickOrientation::dsto_left);
    scale->DrawParam()->Graphic()->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    // 7 differs from the 15 a new scale sets, so a default applied after loading would be noticed.
    scale->DrawParam()->Graphic()->HelpTick()->SetTickLength(7);
    const auto loaded = Reloaded(*layout);
    ASSERT_EQ(loaded->GraphicObjects()->Count(), 1);
    auto* back = dynamic_cast<TQClass_DrawDepthScale*>(loaded->GraphicObjects()->At(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawDepthScale);
    EXPECT_EQ(back->DrawParam()->Axis()->Direction(), dsc_absolute);
    EXPECT_EQ(back->DrawParam()->Axis()->Step(), 2.5);
    EXPECT_EQ(back->DrawParam()->Text()->TickOrientation(), TDepthScaleTickOrientation::dsto_left);
    EXPECT_EQ(back->DrawParam()->Graphic()->DrawType(), TDepthScaleDrawType::dsdt_rectangles);
    EXPECT_EQ(back->DrawParam()->Graphic()->HelpTick()->TickLength(), 7) << "a stored length is kept";
}

TEST_F(DepthScaleTest, PageRangeStepOffsetsAndUserRange) {
    TB1DepthScaleLayout layout(Fixture);
    // At 1:100 one metre is 10 mm on paper, which is 100 page units of 0.1 mm; the offsets below
    // are counted in these units.
    layout.Base.Scale().SetScale(100);
    layout.Calculate();
    ASSERT_TRUE(layout.Scale->CalcOK) << int(layout.Scale->CalcError);
    // 1:100 in metres, step 1, page 0 to 10 m: a tick every 100 units
    auto range = layout.Range(0, 10);
    EXPECT_FALSE(range.Outside);
    // The tick indexes run two steps past the page at both ends: 0 - 2 = -2 and 10 + 2 = 12 for a
    // step of 1 m.
    EXPECT_EQ(layout.Scale->BegM, -2);
    EXPECT_EQ(layout.Scale->EndM, 12);
    // UsedStep is a depth and OutScale the depth per page unit, so the quotient is the distance of
    // two ticks on paper.
    EXPECT_DOUBLE_EQ(layout.Scale->UsedStep / layout.Scale->OutScale(), 100);
    EXPECT_DOUBLE_EQ(layout.Scale->LabelDepth(3), 3);
    // a page from -2 m starts at 0 with StartByNull, 200 units lower
    range = layout.Range(-2, 8);
    EXPECT_EQ(range.Start, -2) << "without StartByNull the page stays";
    layout.Axis().SetStartByNull(true);
    range = layout.Range(-2, 8);
    EXPECT_EQ(range.Start, 0);
    EXPECT_EQ(range.Offset, 200);
    // Still -2, although the page began at -2 m: the indexes are counted from the moved start 0,
    // not from the page's old start, which would give -4.
    EXPECT_EQ(layout.Scale->BegM, -2);
    // the user range 5 to 20 on a page 0 to 10 of exactly the element's height
    layout.Scale->GetBasic()->SetYWide(1000);
    layout.Axis().SetUserRange(true);
    layout.Axis().SetRangeFrom(5);
    layout.Axis().SetRangeTo(20);
    range = layout.Range(0, 10);
    EXPECT_FALSE(range.Outside);
    // The result is the overlap of page and user range: from the greater start, 5, to the lesser
    // end, 10. The offset is the 5 m skipped at the top, 5 * 100 = 500 units.
    EXPECT_EQ(range.Start, 5);
    EXPECT_EQ(range.End, 10);
    EXPECT_EQ(range.Offset, 500);
    // The page begins at 25 m, below the end of the user range at 20 m, so there is no overlap.
    EXPECT_TRUE(layout.Range(25, 35).Outside);
    // the main step from a number of divisions of the page
    layout.Axis().SetUserRange(false);
    layout.Axis().SetUseAnzahlHaupt(true);
    // The 0 to 10 given here does not decide the step. It comes from the page length of the log,
    // divided by the number of main divisions; the 2 passed to CalcAxisInterval below is that
    // number's default and has to follow it.
    layout.Range(0, 10);
    double step = 0;
    qint8 magnitude = 0;
    CalcAxisInterval(0, layout.Base.Log->GetPageMeter(), 2, step, magnitude);
    EXPECT_EQ(layout.Scale->UsedStep, step);
}

TEST_F(DepthScaleTest, LabelsDownUpAndAbsolute) {
    TB1DepthScaleLayout layout(Fixture);
    // Has to come before Calculate, so that the absolute labels further down find an elevation.
    layout.SetElevation(QStringLiteral("123.4"));
    layout.Calculate();
    ASSERT_TRUE(layout.Scale->CalcOK);
    layout.Range(0, 10);
    // The expected text is built with the local decimal separator, so the check does not depend on
    // the machine's language settings.
    EXPECT_EQ(layout.Scale->LabelText(2), FloatToStrFixedLocal(2, 1));
    layout.Axis().SetDirection(dsc_up);
    layout.Range(0, 10);
    EXPECT_EQ(layout.Scale->LabelText(2), QStringLiteral("-") + FloatToStrFixedLocal(2, 1));
    layout.Axis().SetDirection(dsc_absolute);
    layout.Axis().SetStep(5);
    layout.Text().SetAnzKomma(0);
    layout.Range(0, 10);
    // The elevation is rounded down to a multiple of the step: 123.4 / 5 = 24.68, so 24 * 5 = 120.
    // The labels fall from there by 5 per index, and the tick of index 0 lies 3.4 m below the top,
    // not at it.
    EXPECT_EQ(layout.Scale->StartNN, 120);
    EXPECT_EQ(layout.Scale->LabelText(0), QStringLiteral("120"));
    EXPECT_EQ(layout.Scale->LabelText(1), QStringLiteral("115"));
    EXPECT_EQ(layout.Scale->LabelText(2), QStringLiteral("110"));
    // 123.4 has no exact binary form, so the difference is compared with a tolerance.
    EXPECT_NEAR(layout.Scale->LabelDepth(1), 8.4, 1e-9) << "115 lies 8.4 m below 123.4";
}

// The width follows from the text: the extent of as many eights as the longest label has
// characters, plus 20 units, plus the band's width when bands are drawn. The calculation
// overwrites the element's width and the main tick's length with it.
TEST_F(DepthScaleTest, WidthFromTheLongestLabel) {
    TB1DepthScaleLayout layout(Fixture);
    layout.Calculate();
    ASSERT_TRUE(layout.Scale->CalcOK);
    TQClass_Font& font = *layout.Text().Schriftart();
    // Texts are measured on a page of the same units as the layout's, otherwise the extents could
    // not be compared with the element's width.
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    const auto measured = [&](int AChars) {
        int w = 0;
        int h = 0;
        GetTextExtend(font, &world, QString(AChars, QLatin1Char('8')), w, h);
        return std::pair{w, h};
    };
    // labels up to "12.0" on B1's pages: four characters
    EXPECT_EQ(layout.Scale->GetBasic()->XWide(), measured(4).first + 20);
    EXPECT_EQ(layout.Scale->ATextHigh, measured(4).second);
    // The main tick spans the whole width instead of its initial 10, whereas the help tick keeps
    // its own length.
    EXPECT_EQ(layout.Graphic().MainTick()->TickLength(), layout.Scale->GetBasic()->XWide());
    EXPECT_EQ(layout.Graphic().HelpTick()->TickLength(), 15);
    // "-12.00" and a band: six characters and the band's width
    layout.Axis().SetDirection(dsc_up);
    layout.Text().SetAnzKomma(2);
    layout.Graphic().SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    layout.Scale->CalcDraw(nullptr);
    EXPECT_EQ(layout.Scale->GetBasic()->XWide(), 10 + measured(6).first + 20);
    // The tick starts beside the band, so the band's 10 units are taken off its length.
    EXPECT_EQ(layout.Graphic().MainTick()->TickLength(), layout.Scale->GetBasic()->XWide() - 10);
    // an empty scale (every page outside the user range) measures four characters
    layout.Text().SetAnzKomma(5);
    layout.Axis().SetUserRange(true);
    layout.Axis().SetRangeFrom(-100);
    layout.Axis().SetRangeTo(-90);
    layout.Scale->CalcDraw(nullptr);
    EXPECT_EQ(layout.Scale->GetBasic()->XWide(), 10 + measured(4).first + 20);
    // left orientation keeps the right edge
    const int right = layout.Scale->GetBasic()->XPos() + layout.Scale->GetBasic()->XWide();
    // With the pages back in range, the five decimals count again and the scale grows wider;
    // oriented to the left it has to move its left edge by as much.
    layout.Axis().SetUserRange(false);
    layout.Text().SetTickOrientation(TDepthScaleTickOrientation::dsto_left);
    layout.Scale->CalcDraw(nullptr);
    EXPECT_EQ(layout.Scale->GetBasic()->XPos() + layout.Scale->GetBasic()->XWide(), right);
    // Shows that the width did change; without this the unchanged right edge would prove nothing.
    EXPECT_GT(layout.Scale->GetBasic()->XWide(), 10 + measured(4).first + 20);
}

// CalcError tells the causes apart: 1 for a log that is not calculated, 10 for a log without
// pictures, 11 for an absolute scale without elevation. The outline in place of the scale depends
// on NoDataScreen, and its colour on whether there is an object.
TEST_F(DepthScaleTest, ErrorsAndErrorOutlines) {
    {
        // no master: the log has no pictures
        TB1DepthScaleLayout layout(Fixture);
        // Without this function the log calculates no pictures, which leaves the scale nothing to
        // take its pages from.
        layout.Base.Log->MakeLayers = nullptr;
        layout.Calculate();
        EXPECT_FALSE(layout.Scale->CalcOK);
        EXPECT_EQ(layout.Scale->CalcError, 10);
        TQL_DrawOptions options = TB1Layout<TFixedPictureLog>::DefaultOptions();
        options.NoDataScreen = false;
        EXPECT_FALSE(HasColor(layout.Draw(1, options), QRect(0, 0, 2100, 2970), 0xFF00FF));
        options.NoDataScreen = true;
        // The outline follows the frame's top edge, not the top of the log; the box of three rows
        // allows one pixel of rounding either way.
        EXPECT_TRUE(HasColor(layout.Draw(1, options), QRect(ScaleX, TB1Fixture::FrameBounds.Top - 1, 40, 3), 0xFF00FF))
            << "with an object the outline is magenta";
    }
    {
        TB1DepthScaleLayout layout(Fixture, false);
        layout.Base.Log->MakeLayers = nullptr;
        layout.Calculate();
        TQL_DrawOptions options = TB1Layout<TFixedPictureLog>::DefaultOptions();
        options.NoDataScreen = true;
        // 0xFF0000 is pure blue in TColor's byte order.
        EXPECT_TRUE(HasColor(layout.Draw(1, options), QRect(ScaleX, TB1Fixture::FrameBounds.Top - 1, 40, 3), 0xFF0000))
            << "without an object it is blue";
    }
    TB1DepthScaleLayout layout(Fixture);
    layout.Calculate();
    ASSERT_TRUE(layout.Scale->CalcOK);
    // a master that is not calculated
    layout.Base.Log->CalcOK = false;
    // Just the scale is calculated again, so the log keeps the flag set by hand. It is put back
    // afterwards because the cases below need a calculated log.
    layout.Scale->CalcDraw(nullptr);
    EXPECT_EQ(layout.Scale->CalcError, 1);
    layout.Base.Log->CalcOK = true;
    // an absolute scale on an object without elevation
    layout.SetElevation(QStringLiteral("9999"));
    layout.Axis().SetDirection(dsc_absolute);
    layout.Scale->CalcDraw(nullptr);
    EXPECT_FALSE(layout.Scale->CalcOK);
    EXPECT_EQ(layout.Scale->CalcError, 11);
    // a page outside the user range shows the outline on screen
    layout.Axis().SetDirection(dsc_down);
    layout.Axis().SetUserRange(true);
    layout.Axis().SetRangeFrom(25);
    layout.Axis().SetRangeTo(35);
    layout.Scale->CalcDraw(nullptr);
    // A user range that misses the pages is no error of the calculation; the outline comes from
    // drawing the page.
    ASSERT_TRUE(layout.Scale->CalcOK);
    TQL_DrawOptions options = TB1Layout<TFixedPictureLog>::DefaultOptions();
    options.NoDataScreen = true;
    const QImage outside = layout.Draw(1, options);
    EXPECT_TRUE(HasColor(outside, QRect(ScaleX, TB1Fixture::FrameBounds.Top - 1, 40, 3), 0xFF00FF));
    EXPECT_FALSE(HasColor(outside, QRect(0, 0, 2100, 2970), TickColor));
}

// Both values can arrive from a stored layout. A count of 0 is raised to 1 before the division,
// and a step that gives too many ticks is caught per page by PageTicksUsable, before the loop over
// the ticks.
TEST_F(DepthScaleTest, StoredStepsThatWouldDivideByZeroOrHang) {
    TB1DepthScaleLayout layout(Fixture);
    layout.Axis().SetUseAnzahlHaupt(true);
    layout.Axis().SetAnzahlHaupt(0);
    layout.Calculate();
    ASSERT_TRUE(layout.Scale->CalcOK);
    EXPECT_GT(layout.Scale->UsedStep, 0) << "a count of 0 counts as one division";
    EXPECT_TRUE(HasColor(layout.Draw(1), QRect(ScaleX, 0, 20, 2970), TickColor));

    layout.Axis().SetUseAnzahlHaupt(false);
    // A page of 5 m would need 5e12 ticks, far beyond the limit and beyond the range of an int.
    layout.Axis().SetStep(1e-12);
    layout.Scale->CalcDraw(nullptr);
    ASSERT_TRUE(layout.Scale->CalcOK);
    layout.Range(0, 5);
    EXPECT_FALSE(layout.Scale->PageTicksUsable());
    const QImage page = layout.Draw(1);
    EXPECT_FALSE(HasColor(page, QRect(0, 0, 2100, 2970), TickColor)) << "the page gets no ticks";
    EXPECT_TRUE(HasColor(page, QRect(ScaleX - 1, 600, 3, 3), AxisColor)) << "but keeps its axis line";
    // a step that just fits: 10,000 ticks at most
    layout.Axis().SetStep(5.0 / 9990);
    layout.Range(0, 5);
    EXPECT_TRUE(layout.Scale->PageTicksUsable());
    // Widened to 64 bits before subtracting, so that extreme indexes could not overflow the
    // difference.
    EXPECT_LE(qint64(layout.Scale->EndM) - layout.Scale->BegM + 1, TQClass_DrawDepthScale::MaxMainTicksPerPage);
}

TEST_F(DepthScaleTest, PixelsTicksLabelsAndBands) {
    TB1DepthScaleLayout layout(Fixture);
    layout.Calculate();
    ASSERT_TRUE(layout.Scale->CalcOK);
    // A reference, so positions read from it follow later calculations; the tick length below is a
    // copy and holds for the calculation made so far.
    const TQClass_GraphicBasic& basic = *layout.Scale->GetBasic();
    const int l = layout.Graphic().MainTick()->TickLength();
    // the frame stretches the scale over its height; its depths start at the top of the log
    const int y0 = TB1Fixture::LogYPos;
    const QImage page1 = layout.Draw(1);
    for (int i = 0; i <= 5; ++i) {
        // Page 1 shows 0 to 5 m at 400 units per metre, so index i lies at y0 + 400 * i. Each tick
        // is looked for near its left and right ends and must have stopped a few pixels beyond.
        const int y = y0 + 400 * i;
        EXPECT_TRUE(HasColor(page1, QRect(basic.XPos() + 1, y - 1, 1, 3), TickColor)) << i;
        EXPECT_TRUE(HasColor(page1, QRect(basic.XPos() + l - 2, y - 1, 1, 3), TickColor)) << i;
        EXPECT_FALSE(HasColor(page1, QRect(basic.XPos() + l + 3, y - 1, 5, 3), TickColor)) << i;
    }
    // Halfway between 0 and 1 m. HasColor looks for the main tick's green, so this says nothing
    // about help ticks, which have a line of their own.
    EXPECT_FALSE(HasColor(page1, QRect(basic.XPos(), y0 + 200 - 5, l, 11), TickColor)) << "no tick between";
    EXPECT_TRUE(HasColor(page1, QRect(basic.XPos() - 1, y0 + 1000, 3, 3), AxisColor));
    // page 2 from 5 m: ticks at 6 m and 7 m
    const QImage page2 = layout.Draw(2);
    EXPECT_TRUE(HasColor(page2, QRect(basic.XPos() + 1, y0 + 400 - 1, 1, 3), TickColor));
    EXPECT_TRUE(HasColor(page2, QRect(basic.XPos() + 1, y0 + 800 - 1, 1, 3), TickColor));

    // the top label moves below its tick unless StartValueAtTop
    const int h = layout.Scale->ATextHigh;
    // Both boxes keep two pixels away from y0, because HasInk counts any pixel that is not white
    // and the tick itself would pass for a label.
    const QRect above(basic.XPos() + 20, y0 - h + 2, basic.XWide() - 20, h - 4);
    const QRect below(basic.XPos() + 20, y0 + 2, basic.XWide() - 20, h - 4);
    EXPECT_FALSE(HasInk(page1, above));
    EXPECT_TRUE(HasInk(page1, below));
    layout.Text().SetStartValueAtTop(true);
    const QImage atTop = layout.Draw(1);
    EXPECT_TRUE(HasInk(atTop, above));

    // help ticks: four between the main ticks, 80 units apart
    layout.Axis().SetAnzahlTeil(4);
    layout.Graphic().HelpTick()->Line()->SetColor(0x0000C0);
    const QImage help = layout.Draw(1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(HasColor(help, QRect(basic.XPos() + 5, y0 + 80 * k - 1, 1, 3), 0x0000C0)) << k;

    // bands: odd indexes filled with the axis colour, even ones only their inner edge
    layout.Graphic().SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    // Needed after the change of the draw type, since the band alters the element's width and the
    // main tick's length.
    layout.Scale->CalcDraw(nullptr);
    const QImage bands = layout.Draw(1);
    // Index 1 covers y0 to y0 + 400 and index 2 the next 400 units, so 200 and 600 are their
    // middles. The band is 10 units wide: x + 5 lies inside it, and x + 9 to x + 11 enclose its
    // inner edge.
    EXPECT_TRUE(HasColor(bands, QRect(basic.XPos() + 5, y0 + 200, 1, 1), AxisColor)) << "0 to 1 m: index 1";
    EXPECT_FALSE(HasColor(bands, QRect(basic.XPos() + 5, y0 + 600, 1, 1), AxisColor)) << "1 to 2 m: index 2";
    EXPECT_TRUE(HasColor(bands, QRect(basic.XPos() + 9, y0 + 600, 3, 1), AxisColor)) << "its inner edge";
}

} // namespace
} // namespace quarvo::test
