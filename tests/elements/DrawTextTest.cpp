// The text element: its class, names and styles, the output text with its line breaks and placeholder, the
// measurement that keeps the alignment point, wrapped and rotated sizes, the export group, the portal's HTML block,
// the text-output service, and the pixels of a layout with a text and a legend, saved, reloaded and drawn again.
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/richtext/TQFRM_BasicRTF.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>
#include <numbers>

namespace quarvo::test {
namespace {

// Builds text elements inside a layout graphic, has CalcDraw measure them, and checks the
// resulting box, output text, export objects, HTML and pixels. Place adds an element to the
// layout's object list with its text, alignment and angle already measured; a test that changes
// one of these afterwards calls CalcDraw again before it reads a size. Drawing goes through
// DrawToDevice, which gets either a device context for pixels or an export group for objects.
// Options and Page are shared by the helpers of one test, and Options.OutDest is switched where
// the destination matters.
class DrawTextTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The palettes are globals that outlive one test, so they are created only when they do
        // not exist yet.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        // The clip rectangle is set after InitDrawOptions has filled the options. It covers the
        // same 2100 by 2970 units as Page, so a text placed on the page is not clipped away.
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, 2100, 2970};
    }

    // X and Y are the starting position; width and height begin at 0 because CalcDraw finds them
    // from the text and font. Alignment and angle are therefore set before that call. The angle is
    // in tenths of a degree, so 450 is 45 degrees. The element belongs to the layout's list, and
    // the tests never delete the returned pointer.
    TQClass_DrawText* Place(const QString& AText, int X, int Y, quint16 AAlign = 0, quint16 AAngle = 0) {
        auto* text = AddTestChild<TQClass_DrawText>(Layout->GraphicObjects());
        text->SetElementPosition(X, Y, 0, 0);
        text->GetBasic()->SetLayer(1);
        text->GetTextParams()->SetText(AText);
        text->GetFont()->SetTextAlign(AAlign);
        text->GetFont()->SetFontAngle(AAngle);
        text->CalcDraw();
        return text;
    }

    // Right and Bottom of this rectangle are the width and the height, not edges. The text's ExtR
    // and the bounds from CalcAnglePoly are different: there the width is Right - Left. Mixing the
    // two forms gives wrong edges without any compile error.
    static TRect Box(const TQClass_DrawText& AText) { return AText.ElementRectangle(); }

    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TWO_System Page = TWO_System::CreatePage(2100, 2970);
    TQL_DrawOptions Options;
};

TEST_F(DrawTextTest, IsClass166OfKind24WithRenderOptionsAsChild5AndItsNames) {
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(166), TQClass_DrawText::Class());
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(887), TQClass_QLTextRenderOptions::Class());
    auto text = CreateRoot<TQClass_DrawText>();
    EXPECT_EQ(text->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawText);
    // The render options are reached by their own getter and as child number 5, and both ways must
    // lead to the same object.
    EXPECT_EQ(text->GetTextRenderOptions(), text->GetObjectAs<TQClass_QLTextRenderOptions>(5));
    // The image type is the default, so a text gives an HTML block only after its type has been
    // changed.
    EXPECT_EQ(text->GetTextRenderOptions()->TextRenderType(), TTextRenderType::ptro_image);
    EXPECT_EQ(text->GetTextRenderOptions()->GetUserClassName(), QStringLiteral("Portal options"));
    EXPECT_EQ(text->GetFont(), text->GetTextOut()->Font());
    EXPECT_EQ(text->TreeViewUI_DefaultClass(), text->GetTextParams());
    EXPECT_EQ(text->GetObjName(), QStringLiteral("Text"));
    EXPECT_EQ(text->GetImageIndex(), 21);
    EXPECT_TRUE(text->BuildExpGroup);

    // The C++ literal holds a single backslash. Backslash, tab and carriage return each become one
    // space in the name, so the name stays on one line in a tree or list.
    text->GetTextParams()->SetText(QStringLiteral("Sand\\gravel\twith\rclay"));
    EXPECT_EQ(text->GetUserClassName(), QStringLiteral("Sand gravel with clay"));
    // #16 and #17, the literal backslashes of the output text, are spaces in the name as well
    text->GetTextParams()->SetText(QStringLiteral("C:") + QChar(16) + QStringLiteral("data") + QChar(17) +
                                   QStringLiteral("x"));
    EXPECT_EQ(text->GetUserClassName(), QStringLiteral("C: data x"));
    // With 31 characters the text is one over the limit: the name keeps 30 of them and adds three
    // dots, which makes it 33 characters long.
    text->GetTextParams()->SetText(QString(31, QLatin1Char('x')));
    EXPECT_EQ(text->GetUserClassName(), QString(30, QLatin1Char('x')) + QStringLiteral("..."));
    // The text still holds its 31 characters here, so this shows that an element name takes
    // precedence over the name derived from the text.
    text->GetBasic()->SetElementName(QStringLiteral("Title"));
    EXPECT_EQ(text->GetUserClassName(), QStringLiteral("Title"));
}

TEST_F(DrawTextTest, CopyingTheTextOutputCopiesItsTextElement) {
    // The property frame copies its selected node through the base class: a text output stands for its element.
    TQClass_DrawText* text = Place(QStringLiteral("Clay"), 100, 100);
    TQ_Quarvo* output = text->GetTextOut();
    output->CopyToClipboard();
    EXPECT_EQ(TQ_Quarvo::GetClipboardQuarvoClass(), TQClass_DrawText::Class());
}

TEST_F(DrawTextTest, OnlyAWrappedHorizontalTextScalesAndNoneVertically) {
    auto text = CreateRoot<TQClass_DrawText>();
    text->AddStyle(16);
    text->CheckStyle();
    EXPECT_FALSE(text->CanScaleV());
    EXPECT_FALSE(text->CanScaleH());
    text->GetTextParams()->SetWordBreak(true);
    text->CheckStyle();
    EXPECT_TRUE(text->CanScaleH());
    // Word break is still on, so the angle of 45 degrees alone takes the horizontal scaling away.
    text->GetFont()->SetFontAngle(450);
    text->CheckStyle();
    EXPECT_FALSE(text->CanScaleH());
}

TEST_F(DrawTextTest, BackslashBreaksTheLineAndCharacters16And17GiveABackslash) {
    auto* text = Place(QStringLiteral("Sand\\Clay"), 100, 100);
    EXPECT_EQ(text->OutPutText, QStringLiteral("Sand\rClay"));
    // The height of the two lines is kept in a variable, because the same element is measured
    // again below with a one-line text.
    const int twoLines = text->GetBasic()->YWide();
    text->GetTextParams()->SetText(QStringLiteral("Sand") + QChar(16) + QStringLiteral("Clay") + QChar(17));
    text->CalcDraw();
    EXPECT_EQ(text->OutPutText, QStringLiteral("Sand\\Clay\\"));
    // The two backslashes in the output come from characters 16 and 17 and are plain text, so they
    // do not count as line breaks.
    EXPECT_TRUE(text->IstEinzeilig());
    // If two lines are exactly twice as high as one, rounding can move the first height by 0.5 and
    // the doubled second one by 1. The sum of 1.5 lies within the tolerance of 2.
    EXPECT_NEAR(twoLines, 2 * text->GetBasic()->YWide(), 2);
}

// The height of a wrapped text is rounded into page units with halves to the even unit, as a single line is. Two
// worlds of the same vertical scale give the same font size: at one unit a pixel horizontally the height is the
// device height itself, at half a unit it is a half for a device height of 4n + 1.
TEST_F(DrawTextTest, AWrappedTextsHeightRoundsHalvesToEven) {
    // Only the horizontal world extent differs between the two: 1000 units over 1000 pixels is one
    // unit a pixel, 500 units over 1000 pixels is half a unit. Vertically both have 1000 units
    // over 2000 pixels.
    TWO_SystemEx unit{0, 1000, 1000, 0, 0, 2000, 1000, 0};
    TWO_SystemEx half{0, 1000, 500, 0, 0, 2000, 1000, 0};
    ASSERT_EQ(unit.ConToW(1), 1.0);
    ASSERT_EQ(half.ConToW(1), 0.5);
    auto* text = Place(QStringLiteral("Clay"), 0, 0);
    bool found = false;
    for (quint16 size = 6; size <= 72 && !found; ++size) {
        text->GetFont()->SetFontSize(size);
        int width = 0;
        int device = 0;
        // The limit of 10000 is far wider than the word, so nothing wraps and the height is that
        // of one line. The measurement works without a device context.
        text->CalcTextExtentionWordBreak(nullptr, &unit, QStringLiteral("Clay"), 10000, width, device);
        // Only such a height tells the rounding rules apart. A height of 21 gives 10.5, which goes
        // to the even 10, while rounding halves up would give 11. A height of 23 gives 11.5, and
        // both rules make it 12.
        if (device % 4 != 1) continue;
        found = true;
        int height = 0;
        text->CalcTextExtentionWordBreak(nullptr, &half, QStringLiteral("Clay"), 10000, width, height);
        EXPECT_EQ(height, (device - 1) / 2) << "font size " << size << ", device height " << device;
    }
    // Without this check the test would pass without comparing anything if no size had a suitable
    // height.
    ASSERT_TRUE(found) << "no font size gives a device height of 4n + 1";
}

TEST_F(DrawTextTest, StoredContentRoundTripsUnchanged) {
    TQuarvoRTF rtf;
    rtf.SetPlainText(QStringLiteral("Rich"));
    // One content has a line-break backslash and both special characters, the other is a rich
    // text. Storing must keep the characters as they were typed and not the output text made from
    // them.
    const QString contents[] = {QStringLiteral("a\\b") + QChar(16) + QChar(17), rtf.GetRTFString()};
    for (const QString& content : contents) {
        auto text = CreateRoot<TQClass_DrawText>();
        text->GetTextParams()->SetText(content);
        text->GetTextParams()->SetAsRTF(content.startsWith(QLatin1String("{\\rtf")));
        TQuarvoStream stream;
        text->SaveQuarvoClassToStream(stream);
        auto loaded = CreateRoot<TQClass_DrawText>();
        // The bytes are read through a second stream, and the written one stays as the reference
        // for the comparison at the end.
        TQuarvoStream stored(stream.Bytes());
        loaded->LoadQuarvoClassFromStream(stored);
        EXPECT_EQ(loaded->GetTextParams()->Text(), content);
        TQuarvoStream again;
        // Saving the loaded element again and comparing all bytes also covers stored values that
        // the check of the text does not look at.
        loaded->SaveQuarvoClassToStream(again);
        EXPECT_EQ(again.Bytes(), stream.Bytes());
    }
}

TEST_F(DrawTextTest, AnEmptyTextIsAQuestionMarkOnTheScreenOnly) {
    auto* text = Place(QString(), 100, 100);
    EXPECT_EQ(text->OutPutText, QStringLiteral("?"));
    EXPECT_TRUE(text->OutScreenOnly);

    QImage image(210, 297, QImage::Format_RGB32);
    TWO_SystemEx world{0, 2970, 2100, 0, 0, 297, 210, 0};
    // The printer comes first and must leave the image white, then the screen must show the
    // question mark. The image is filled again for each destination, so neither result depends on
    // the other.
    for (const TQL_DestType dest : {TQL_DestType::QLDT_Printer, TQL_DestType::QLDT_Screen}) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        Options.OutDest = dest;
        // The flag is set by hand before each drawing. The screen drawing clears it and the
        // printer drawing leaves it set, which is checked below.
        text->CalcOK = true;
        text->DrawToDevice(&dc, nullptr, &world, Options);
        // The painter is ended before the image is compared, so that the painting is finished and
        // nothing holds the image any more.
        painter.end();
        // The lambda builds a white image of the same size and format, and a single differing
        // pixel counts as drawn.
        const bool drawn = image != [] {
            QImage white(210, 297, QImage::Format_RGB32);
            white.fill(Qt::white);
            return white;
        }();
        EXPECT_EQ(drawn, dest == TQL_DestType::QLDT_Screen);
        EXPECT_EQ(text->CalcOK, dest != TQL_DestType::QLDT_Screen);
    }
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    Options.OutDest = TQL_DestType::QLDT_DXF;
    // An export has no device context and collects objects in the model instead. The question mark
    // counts as screen output here too, so the model stays empty.
    text->DrawToDevice(nullptr, model.get(), &Page, Options);
    EXPECT_EQ(model->Elements()->Count(), 0);
}

// The edge of the box that the alignment keeps when the text grows.
struct TKeptEdgeCase {
    const char* Name;
    quint16 Align;
    quint16 Angle;
    // It gets the rectangle from Box. With Left 500 and a width of 80, Left + Right is the right
    // edge at 580 and Left + Right / 2 is the centre at 540.
    int (*Edge)(const TRect&);
};

TEST_F(DrawTextTest, TheAlignmentPointStaysWhenTheTextGrows) {
    // At 900 the line runs upwards and a left-aligned text starts at the bottom of its box, so the
    // bottom stays. At 2700 it runs downwards from the top, so the top stays.
    const TKeptEdgeCase cases[] = {
        {"right", 2, 0, [](const TRect& R) { return R.Left + R.Right; }},
        {"bottom", 8, 0, [](const TRect& R) { return R.Top + R.Bottom; }},
        {"centre", 6, 0, [](const TRect& R) { return R.Left + R.Right / 2; }},
        {"900 left: the bottom", 0, 900, [](const TRect& R) { return R.Top + R.Bottom; }},
        {"2700 left: the top", 0, 2700, [](const TRect& R) { return R.Top; }},
    };
    for (const TKeptEdgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* text = Place(QStringLiteral("Clay"), 500, 500, c.Align, c.Angle);
        const TRect before = Box(*text);
        // The bottom-aligned text gets a second line, because a longer single line would not
        // change its height and the bottom edge would stay put in any case.
        text->GetTextParams()->SetText(c.Align == 8 ? QStringLiteral("Clay\\silt") : QStringLiteral("Clay and silt"));
        text->CalcDraw();
        const TRect after = Box(*text);
        // The box has to grow in at least one direction, otherwise an unmoved edge would prove
        // nothing.
        EXPECT_TRUE(after.Right > before.Right || after.Bottom > before.Bottom);
        // Widths and heights are whole units and the centre is halved in integers, so a difference
        // of one unit is accepted.
        EXPECT_NEAR(c.Edge(after), c.Edge(before), 1);
    }
}

TEST_F(DrawTextTest, WrappedTextsNarrowToTenAndRotatedOnesWrapAtWordBreakByWithSlack) {
    const QString words = QStringLiteral("fine sand with some gravel and clay lenses, grey, moist");
    auto* plain = Place(words, 100, 100);
    // Without word break the minimum size equals the measured size, so the box cannot be made
    // smaller than its text.
    EXPECT_EQ(plain->GetBasic()->MinXWide(), plain->GetBasic()->XWide());
    EXPECT_EQ(plain->GetBasic()->MinYWide(), plain->GetBasic()->YWide());

    auto* wrapped = Place(words, 100, 100);
    wrapped->GetTextParams()->SetWordBreak(true);
    // The width is set before CalcDraw because a wrapped text keeps the width it has been given
    // and only its height follows from the lines.
    wrapped->GetBasic()->SetXWide(500);
    wrapped->CalcDraw();
    EXPECT_EQ(wrapped->GetBasic()->XWide(), 500);
    EXPECT_EQ(wrapped->GetBasic()->MinXWide(), 10);
    const int height = wrapped->GetBasic()->YWide();
    EXPECT_GT(height, plain->GetBasic()->YWide());

    // This element gets no width of its own. Its lines break at the WordBreakBy width, which is
    // 500 here, so the height of the text wrapped at 500 above can be used for the expected
    // polygon.
    auto* rotated = Place(words, 1000, 1000, 0, 450);
    rotated->GetTextParams()->SetWordBreak(true);
    rotated->CalcDraw();
    TQLBT_TextPol poly{};
    TRect bounds;
    // The polygon lies around the point 0, 0, so bounds.Right is half of the box width. Its first
    // part is 251.5 times 0.7071, or 177.8, cut to 177. Each part is cut on its own before they
    // are added, and cutting the sum instead could give one unit more.
    rotated->GetFont()->CalcAnglePoly(500, height, 0, 0, poly, bounds);
    EXPECT_EQ(rotated->GetBasic()->XWide(), bounds.Right - bounds.Left);
    EXPECT_EQ(rotated->GetBasic()->YWide(), bounds.Bottom - bounds.Top);
    // (500 + 3) / 2 at 45 degrees: the slack widens each half by 1.5 units
    EXPECT_EQ(bounds.Right, int(503 / 2.0 * std::cos(std::numbers::pi / 4)) + int((height + 3) / 2.0 * std::sin(std::numbers::pi / 4)));
}

TEST_F(DrawTextTest, ExportMakesAGroupOnlyForABackgroundOrSeveralLines) {
    struct TCase {
        const char* Text;
        bool Opaque;
        bool Group;
    };
    // The middle case has the same text as the first and differs only in its background. The last
    // one has no background but two lines because of its backslash.
    for (const TCase& c : {TCase{"Clay", false, false}, TCase{"Clay", true, true}, TCase{"Clay\\silt", false, true}}) {
        SCOPED_TRACE(c.Text);
        auto* text = Place(QString::fromLatin1(c.Text), 100, 100);
        text->GetFont()->SetTransparent(!c.Opaque);
        auto model = CreateRoot<TQClass_GrfExpGroup>();
        Options.OutDest = TQL_DestType::QLDT_DXF;
        text->DrawToDevice(nullptr, model.get(), &Page, Options);
        // The model gets exactly one object in either form: a group that holds the parts, or the
        // bare text object.
        ASSERT_EQ(model->Elements()->Count(), 1);
        auto* group = dynamic_cast<TQClass_GrfExpGroup*>(model->Elements()->At(0));
        EXPECT_EQ(group != nullptr, c.Group);
        if (!group) {
            EXPECT_NE(dynamic_cast<TQClass_GrfExpText*>(model->Elements()->At(0)), nullptr);
        }
    }
}

TEST_F(DrawTextTest, TheHtmlBlockOfABoldRedCentredText) {
    auto* text = Place(QStringLiteral("Clay & <silt>\\grey"), 200, 100, 6);
    text->GetFont()->SetFontBold(true);
    // The colour value has red in its lowest byte, so 0x0000FF is red and appears as #FF0000 in
    // the HTML, with the byte order turned round.
    text->GetFont()->SetFontColor(0x0000FF);
    // Ten points are 10 / 72 of an inch or 3.53 mm. At ten page units a millimetre and one pixel a
    // unit this gives 35 pixels in the style.
    text->GetFont()->SetFontSize(10);
    text->CalcDraw();
    EXPECT_TRUE(text->PORTAL_RenderDiv(&Page).isEmpty());
    text->GetTextRenderOptions()->SetTextRenderType(TTextRenderType::ptro_html);
    // The rectangle is read after CalcDraw, since the block takes its position and size from that
    // measurement. Here Right and Bottom are edges, so the size is a difference.
    const TRect r = text->ExtR;
    // The special characters of the text are escaped, while the line break appears as a real br
    // tag. Escaping after the breaks had been inserted would turn that tag into visible text.
    const QString expected =
        QStringLiteral("<div align=center style=\"font-family:Arial; font-size:35px; color:#FF0000; position:absolute; "
                       "top:%1px; left:%2px; width:%3px; height:%4px;\">\r\n<b>Clay &amp; &lt;silt&gt;<br>grey</b>"
                       "\r\n</div>\r\n")
            .arg(r.Top)
            .arg(r.Left)
            .arg(r.Right - r.Left)
            .arg(r.Bottom - r.Top);
    EXPECT_EQ(text->PORTAL_RenderDiv(&Page), expected);

    // nothing of it on the HTML page's picture
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    Options.OutDest = TQL_DestType::QLDT_HTML;
    text->DrawToDevice(nullptr, model.get(), &Page, Options);
    EXPECT_EQ(model->Elements()->Count(), 0);

    text->GetFont()->SetFontCharSet(204);
    text->GetTextParams()->SetText(QStringLiteral("Глина \"<б>\""));
    // The measurement is repeated because the text has changed. Quotes are escaped as well, while
    // the Cyrillic letters stay as they are and do not become numeric entities.
    text->CalcDraw();
    EXPECT_TRUE(text->PORTAL_RenderDiv(&Page).contains(QStringLiteral("<b>Глина &quot;&lt;б&gt;&quot;</b>")));
}

TEST_F(DrawTextTest, AFontNameCannotBreakOutOfTheStyleAttribute) {
    auto* text = Place(QStringLiteral("Clay"), 200, 100);
    // Written out unchanged, the quote would end the style attribute, the bracket would end the
    // div tag, and the rest would become a bold tag of its own.
    text->GetFont()->SetFontName(QStringLiteral("A\"><b>"));
    text->GetTextRenderOptions()->SetTextRenderType(TTextRenderType::ptro_html);
    const QString html = text->PORTAL_RenderDiv(&Page);
    // The two semicolons at the end have different jobs: the first closes the entity, the second
    // ends the font-family declaration.
    EXPECT_TRUE(html.contains(QStringLiteral("font-family:A&quot;&gt;&lt;b&gt;;")));

    // A real HTML parser reads the block as a second check. It must find one tag only and give the
    // font name back with its original characters. The test needs python3 in the search path.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral(R"(import sys, html.parser
class P(html.parser.HTMLParser):
    tags = []
    def handle_starttag(self, tag, attrs): self.tags.append((tag, dict(attrs)))
p = P(); p.feed(sys.stdin.read())
print(len(p.tags), p.tags[0][0], p.tags[0][1]['style'].split(';')[0]))")});
    python.write(html.toUtf8());
    // The script reads its input to the end, so the channel must be closed. Otherwise it would
    // wait for more until the timeout of ten seconds.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("1 div font-family:A\"><b>"));
}

TEST_F(DrawTextTest, PointTextOutAt2700PlacesTheBoxByItsAlignment) {
    QImage image(2100, 2970, QImage::Format_RGB32);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    for (const quint16 align : {quint16(0), quint16(8)}) {
        SCOPED_TRACE(align);
        auto* text = Place(QStringLiteral("x"), 0, 0, align, 2700);
        // The text to draw is passed as an argument, so the box is measured from it and not from
        // the element's own x.
        text->PointTextOut(&dc, nullptr, &Page, Options, 1000, 800, QStringLiteral("Clay and silt"));
        const TQClass_GraphicBasic* basic = text->GetBasic();
        EXPECT_GT(basic->YWide(), basic->XWide());
        // A line at 270 degrees runs downwards with the tops of its letters to the right. Aligned
        // by the top, the box ends at 1000 and lies to its left; aligned by the bottom, it begins
        // at 1000. In both cases it runs down from 800.
        EXPECT_EQ(basic->XPos(), align == 0 ? 1000 - basic->XWide() : 1000);
        EXPECT_EQ(basic->YPos(), 800);
    }
}

TEST_F(DrawTextTest, AlignedTextOutOnlyMeasuringLeavesTheAlignmentAndThePage) {
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The copy shares its data with the image only until the first change, so painting on the
    // image could not alter the reference.
    const QImage blank = image;
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_SystemEx world{0, 2970, 2100, 0, 0, 297, 210, 0};
    auto* text = Place(QStringLiteral("x"), 0, 0, 8);
    // The call asks for alignment 6 while the element has 8, so a value left behind would show in
    // the check of TextAlign. The last argument makes it measure without drawing.
    const TRect r = text->AlignedTextOut(&dc, nullptr, &world, Options, 6, false, 1000, 500, QStringLiteral("Clay"), true);
    painter.end();
    EXPECT_EQ(text->GetFont()->TextAlign(), 8);
    // The returned rectangle has edges in Right and Bottom, so half the sum of Left and Right is
    // the centre.
    EXPECT_NEAR((r.Left + r.Right) / 2, 1000, 1);
    EXPECT_EQ(r.Top, 500);
    EXPECT_EQ(image, blank);
    // one line of the font: the sample fits 10000 units without wrapping
    EXPECT_NEAR(text->CalcTextHeight(nullptr, &Page), Place(QStringLiteral("Clay"), 0, 0)->GetBasic()->YWide(), 1);
}

TEST_F(DrawTextTest, ARichTextKeepsItsWidthGetsItsHeightAndDrawsAtItsExtent) {
    TQuarvoRTF rtf;
    rtf.SetPlainText(QStringLiteral("Rich clay"));
    auto* text = Place(QStringLiteral("x"), 400, 300);
    text->GetTextParams()->SetAsRTF(true);
    text->GetTextParams()->SetText(rtf.GetRTFString());
    // A rich text takes its width as given and gets only its height from the content, so the width
    // is set before measuring.
    text->GetBasic()->SetXWide(600);
    text->CalcDraw();
    EXPECT_EQ(text->GetBasic()->XWide(), 600);
    const int height = text->GetBasic()->YWide();
    EXPECT_GT(height, 20);
    EXPECT_LT(height, 100);
    EXPECT_EQ(text->GetBasic()->MinYWide(), height);

    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world{0, 2970, 2100, 0, 0, 297, 210, 0};
        text->DrawToDevice(&dc, nullptr, &world, Options);
    }
    int dark = 0;
    int outside = 0;
    // The world has ten units a pixel. The element at 400, 300 with a width of 600 covers the
    // columns 40 to 99 and starts at row 30; its height is divided by ten, with one row more for
    // rounding. A dark pixel elsewhere counts as outside.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) (x >= 40 && x < 100 && y >= 30 && y <= 30 + height / 10 + 1 ? dark : outside)++;
    EXPECT_GT(dark, 0);
    EXPECT_EQ(outside, 0);

    // a text higher than a metre gets height 0
    rtf.SetPlainText(QStringLiteral("line\r\n").repeated(400));
    text->GetTextParams()->SetText(rtf.GetRTFString());
    // From 25 units a line upwards, 400 lines reach 10000 units, which is one metre.
    text->CalcDraw();
    EXPECT_EQ(text->GetBasic()->YWide(), 0);
}

TEST_F(DrawTextTest, TheRichTextFrameTakesTheFontAlignmentAndColoursOfTheText) {
    auto* text = Place(QStringLiteral("x"), 0, 0, 6);
    text->GetFont()->SetFontColor(0x0000FF);
    text->GetFont()->SetTransparent(false);
    text->GetFont()->SetBackColor(0x00FFFF);
    text->GetFont()->SetFontBold(true);
    QWidget window;
    auto* frame = new TQFRM_BasicRTF(&window);
    // Without a text element to take the format from, the frame stays empty although a content is
    // passed.
    frame->SetContentFromFrame(QStringLiteral("Clay"), nullptr);
    EXPECT_TRUE(frame->cxRichEdit1->toPlainText().isEmpty());
    frame->SetContentFromFrame(QStringLiteral("Clay"), text);
    EXPECT_EQ(frame->cxRichEdit1->toPlainText(), QStringLiteral("Clay"));
    QTextCursor cursor(frame->cxRichEdit1->document());
    // The character format at a cursor is that of the character before it, so position 2 reads a
    // letter inside the word and not the default format at its start.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    // 0x00FFFF has red and green set and is yellow. The background is expected because the text
    // has been made opaque above.
    EXPECT_EQ(cursor.charFormat().background().color(), QColor(Qt::yellow));
    EXPECT_TRUE(cursor.charFormat().font().bold());
    EXPECT_FALSE(frame->cxRichEdit1->textCursor().hasSelection());
}

TEST_F(DrawTextTest, TypingIntoTheRichTextFrameRenamesTheTextsNodeInTheDocumentTree) {
    auto* text = Place(QStringLiteral("Clay"), 0, 0);
    text->GetTextParams()->SetAsRTF(true);
    TQuarvoTreeView tree;
    Layout->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    ASSERT_TRUE(text->TreeViewUI_HasConnection()) << "the layout shows its elements";
    // The node is fetched before the typing and checked again after it, so the same node has to be
    // renamed in place.
    auto* node = static_cast<TQuarvoTreeNode*>(text->TreeViewUI_TreeNode());
    EXPECT_EQ(node->Texts(0), QStringLiteral("Clay"));

    QWidget window;
    TQuarvoFrameHandler handler;
    auto* frame = new TQFRM_BasicRTF(&window);
    frame->SetPropertyClassObject(text->GetTextParams(), &handler);
    frame->SetupEdits();
    // The window is shown and its events are processed first, because a hidden editor cannot take
    // the focus.
    window.show();
    QCoreApplication::processEvents();
    frame->cxRichEdit1->setFocus();
    // With everything selected the typed word replaces the old one; otherwise the name would hold
    // both.
    frame->cxRichEdit1->selectAll();
    QTest::keyClicks(frame->cxRichEdit1, QStringLiteral("Sand"));
    QCoreApplication::processEvents();
    EXPECT_EQ(text->GetUserClassName(), QStringLiteral("Sand"));
    EXPECT_EQ(node->Texts(0), QStringLiteral("Sand"));
}

} // namespace
} // namespace quarvo::test
