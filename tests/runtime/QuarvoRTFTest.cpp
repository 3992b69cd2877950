// Rich texts: the RTF reader over a table of hand-written texts, damaged and hostile texts, the round trip through the
// writer, the text operations and measuring and drawing.
#include "base/QuarvoSystemHelpers.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/ui/QuarvoRichEdit.h"
#include "support/QuarvoTest.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QUrl>

using namespace quarvo;

namespace {

class QuarvoRTFTest : public QuarvoTest {};

QString PlainOf(const QString& RTF) {
    TQuarvoRTF rtf;
    rtf.SetRTFString(RTF);
    return rtf.GetPlainText();
}

QTextCharFormat FormatAt(const QTextDocument& Document, int Pos) {
    QTextCursor cursor(const_cast<QTextDocument*>(&Document));
    cursor.setPosition(Pos + 1);
    return cursor.charFormat();
}

// A red picture of 3 x 2 pixels as PNG.
QByteArray RedPng() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A 96-dpi device.
QImage Device96() {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

const QString RoundTripRTF = QString::fromUtf8(
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fcharset204 Arial Cyr;}})"
    R"({\colortbl;\red255\green0\blue0;}\pard Plain {\b bold} and {\cf1 red}\par)"
    R"(\pard\qc centred line\par\pard\f1 \'cf\'f0\'e8\'e2\'e5\'f2 \u1084?\u1080?\u1088?\par})");

} // namespace

TEST_F(QuarvoRTFTest, ReaderTable) {
    struct Case {
        const char* Rtf;
        const char* Plain;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi\ansicpg1252 \'e4})", "ä"},
        {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'c0\'c1})", "АБ"},
        {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset238 Arial;}}\f0 \'8a})", "Š"},
        {R"({\rtf1\ansi\ansicpg1251 \'c0})", "А"},
        {R"({\rtf1\uc1\u1040?})", "А"},
        {R"({\rtf1\uc0\u1041})", "Б"},
        {R"({\rtf1\uc2\u1040\'3f\'3fx})", "Аx"},
        {R"({\rtf1\u-10179?\u-8704?})", "😀"},
        {R"({\rtf1 a{\*\unknown x}b})", "ab"},
        {R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}}x})", "x"},
        {R"({\rtf1 \{\}\\})", "{}\\"},
        {R"({\rtf1 a\par b\par})", "a\r\nb"},
        {R"({\rtf1 a\par\par})", "a\r\n"},
        {R"({\rtf1 a\line b\tab c})", "a\vb\tc"},
        {R"({\rtf1 a\unknownword7 b\zz})", "ab"},
        {R"({\rtf1 a\bin3 {}}b})", "ab"},
        {"{\\rtf1 raw äБ\r\nx}", "raw äБx"},
        {R"({\rtf1\trowd\cellx100\cellx200 a\cell b\cell\row c})", "a\tb\r\nc"},
        {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainOf(QString::fromUtf8(c.Rtf)), QString::fromUtf8(c.Plain)) << c.Rtf;
}

TEST_F(QuarvoRTFTest, ReaderFormats) {
    TQuarvoRTF rtf;
    rtf.SetRTFString(QStringLiteral(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;})"
                                    R"(a{\b\f1\fs30\cf1\ul b}{\i\strike\uld c}d\par\pard\qr\li1440 e\par})"));
    const QTextDocument& document = rtf.Document();
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("abcd\r\ne"));
    EXPECT_NE(FormatAt(document, 0).fontWeight(), QFont::Bold);
    const QTextCharFormat b = FormatAt(document, 1);
    EXPECT_EQ(b.fontWeight(), QFont::Bold);
    EXPECT_EQ(b.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_EQ(b.fontPointSize(), 15.0);
    EXPECT_EQ(b.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(b.underlineStyle(), QTextCharFormat::SingleUnderline);
    const QTextCharFormat c = FormatAt(document, 2);
    EXPECT_TRUE(c.fontItalic());
    EXPECT_TRUE(c.fontStrikeOut());
    EXPECT_EQ(c.underlineStyle(), QTextCharFormat::DotLine);
    EXPECT_NE(c.fontWeight(), QFont::Bold);
    // The group that set bold ends it at its closing brace.
    EXPECT_NE(FormatAt(document, 3).fontWeight(), QFont::Bold);
    EXPECT_FALSE(FormatAt(document, 3).fontItalic());
    const QTextBlock second = document.begin().next();
    EXPECT_EQ(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(second.blockFormat().leftMargin(), 96.0);
}

TEST_F(QuarvoRTFTest, DamagedAndHostileTextsLoadWithoutErrorAndKeepTheirText) {
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 abc{\b de)")), QStringLiteral("abcde"));
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 a}}}b})")), QStringLiteral("ab"));
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 a\bin999999 bc})")), QStringLiteral("a"));
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 a{\pict\pngblip 8950)")), QStringLiteral("a"));
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 a{\pict\jpegblip zz}b})")), QStringLiteral("ab"));
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 a\'z\'4})")), QStringLiteral("az4"));
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 \fs99999999999999999999 \u99999999999?x\)")), QStringLiteral("x"));
    EXPECT_EQ(PlainOf(QStringLiteral(R"({\rtf1 \u-10179?x})")), QString(QChar(0xFFFD)) + u'x');

    // Deep nesting costs neither stack nor time, and its text is still read.
    QElapsedTimer timer;
    timer.start();
    const QString deep = QStringLiteral("{\\rtf1 ") + QString(10000, u'{') + QStringLiteral("\\b deep");
    TQuarvoRTF rtf;
    rtf.SetRTFString(deep);
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("deep"));
    EXPECT_EQ(FormatAt(rtf.Document(), 0).fontWeight(), QFont::Bold);
    rtf.SetRTFString(QString(200000, u'{') + QStringLiteral("x") + QString(200000, u'}') + QStringLiteral("y"));
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("xy"));
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(QuarvoRTFTest, ParametersAtTheEndsOfTheIntegerRangeStayInTheRangeOfTheirWord) {
    // a baseline offset: a negative \dn moves up as a negative \up moves down, however large
    TQuarvoRTF scripts;
    scripts.SetRTFString(QStringLiteral(R"({\rtf1 a{\dn-2147483648 b}{\up-2147483648 c}{\dn99999999999 d}e})"));
    ASSERT_EQ(scripts.GetPlainText(), QStringLiteral("abcde"));
    EXPECT_EQ(FormatAt(scripts.Document(), 1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FormatAt(scripts.Document(), 2).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(scripts.Document(), 3).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(scripts.Document(), 4).verticalAlignment(), QTextCharFormat::AlignNormal);

    // indents and spacings: no further than 22 inches (2112 pixels at 96 dpi)
    TQuarvoRTF indents;
    indents.SetRTFString(QStringLiteral(R"({\rtf1\pard\li2147483647\ri-2147483648\fi-2147483648\sb99999999999 x\par})"));
    const QTextBlockFormat block = indents.Document().begin().blockFormat();
    EXPECT_EQ(block.leftMargin(), 2112.0);
    EXPECT_EQ(block.rightMargin(), -2112.0);
    EXPECT_EQ(block.textIndent(), -2112.0);
    EXPECT_EQ(block.topMargin(), 2112.0);

    // a picture: its goal size no larger than a page, at most ten times that by its scale, never negative
    const QByteArray png = RedPng();
    ASSERT_FALSE(png.isEmpty());
    struct Case {
        const char* Words;
        double Width;
    };
    for (const Case c : {Case{"\\picwgoal2147483647\\picscalex2147483647", 21120.0},
                         Case{"\\picwgoal2147483647\\picscalex-2147483648", 316 * 96.0 / 1440}, Case{"\\picwgoal-300", 0.0}}) {
        SCOPED_TRACE(c.Words);
        TQuarvoRTF picture;
        picture.SetRTFString(QStringLiteral("{\\rtf1 {\\pict\\pngblip%1 %2}}")
                                 .arg(QLatin1String(c.Words), QString::fromLatin1(png.toHex())));
        const QTextCharFormat f = FormatAt(picture.Document(), 0);
        ASSERT_TRUE(f.isImageFormat());
        EXPECT_DOUBLE_EQ(f.toImageFormat().width(), c.Width);
    }
}

TEST_F(QuarvoRTFTest, AStandAloneTextNamesTheDefaultSizeOnEveryRunAndALayoutTextOnlyItsOwn) {
    struct Case {
        const char* Name;
        QFont Default;
        const char* Size;
    };
    QFont pixels(QStringLiteral("Arial"));
    pixels.setPixelSize(12);
    for (const Case& c : {Case{"points", QFont(QStringLiteral("Arial"), 9), "\\fs18 plain"}, Case{"pixels", pixels, "\\fs18 plain"}}) {
        SCOPED_TRACE(c.Name);
        QTextDocument document;
        document.setDefaultFont(c.Default);
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("plain"));
        QTextCharFormat sized;
        sized.setFontPointSize(12);
        cursor.insertText(QStringLiteral("sized"), sized);
        const QString alone = WriteRTF(document, true);
        EXPECT_TRUE(alone.contains(QLatin1String(c.Size))) << alone.toStdString();
        EXPECT_TRUE(alone.contains(QStringLiteral("\\fs24 sized"))) << alone.toStdString();
        const QString layout = WriteRTF(document);
        EXPECT_TRUE(layout.contains(QStringLiteral("\\f0 plain"))) << layout.toStdString();
        EXPECT_TRUE(layout.contains(QStringLiteral("\\fs24 sized"))) << layout.toStdString();
    }
}

TEST_F(QuarvoRTFTest, PngPictureBecomesAnInlineImageAndSurvivesTheWriter) {
    const QByteArray png = RedPng();
    ASSERT_FALSE(png.isEmpty());
    TQuarvoRTF rtf;
    rtf.SetRTFString(QStringLiteral("{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picwgoal300 %1}}"
                                    "{\\nonshppict{\\pict\\wmetafile8 0102}}{\\pict\\emfblip 0102}b}")
                         .arg(QString::fromLatin1(png.toHex())));
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("a") + QChar(0xFFFC) + u'b');
    const QTextCharFormat f = FormatAt(rtf.Document(), 1);
    ASSERT_TRUE(f.isImageFormat());
    EXPECT_EQ(f.toImageFormat().width(), 20.0);
    TQuarvoRTF again;
    again.SetRTFString(rtf.GetRTFString());
    EXPECT_EQ(again.GetPlainText(), rtf.GetPlainText());
    const QImage back =
        again.Document().resource(QTextDocument::ImageResource, QUrl(FormatAt(again.Document(), 1).toImageFormat().name()))
            .value<QImage>();
    EXPECT_EQ(back.size(), QSize(3, 2));
}

TEST_F(QuarvoRTFTest, RoundTripKeepsTextFormatsAndParagraphsInSevenBitRTF) {
    TQuarvoRTF first;
    first.SetRTFString(RoundTripRTF);
    EXPECT_EQ(first.GetPlainText(), QString::fromUtf8("Plain bold and red\r\ncentred line\r\nПривет мир"));
    const QString written = first.GetRTFString();
    for (const QChar c : written) ASSERT_LT(c.unicode(), 128) << written.toStdString();
    EXPECT_TRUE(written.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0")));
    TQuarvoRTF second;
    second.SetRTFString(written);
    ASSERT_EQ(second.GetPlainText(), first.GetPlainText());
    const int count = first.Document().characterCount() - 1;
    for (int pos = 0; pos < count; ++pos) {
        const QTextCharFormat a = FormatAt(first.Document(), pos);
        const QTextCharFormat b = FormatAt(second.Document(), pos);
        EXPECT_EQ(a.fontWeight() >= QFont::Bold, b.fontWeight() >= QFont::Bold) << pos;
        EXPECT_EQ(a.foreground().color(), b.foreground().color()) << pos;
        const Qt::Alignment alignA = first.Document().findBlock(pos).blockFormat().alignment();
        const Qt::Alignment alignB = second.Document().findBlock(pos).blockFormat().alignment();
        EXPECT_EQ(alignA & Qt::AlignHorizontal_Mask, alignB & Qt::AlignHorizontal_Mask) << pos;
    }
    EXPECT_EQ(FormatAt(second.Document(), 6).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(second.Document(), 15).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(second.Document().begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// The HTML that an independent reader (unrtf, installed by ./dev) makes of the RTF, its character references
// resolved; empty when the reader did not run.
QString IndependentReaderHtml(const QString& ARTF) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("text.rtf")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) return QString();
    file.write(ARTF.toLatin1());
    file.close();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), file.fileName()});
    if (!unrtf.waitForFinished(30000)) return QString();
    QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    for (QRegularExpressionMatch m = reference.match(html); m.hasMatch(); m = reference.match(html))
        html.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    html.replace(QStringLiteral("&bull;"), QChar(0x2022)).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return html;
}

// The independent reader sees the same words in the written RTF, the bold word in bold.
TEST_F(QuarvoRTFTest, WrittenRTFReadsInAnIndependentReader) {
    TQuarvoRTF rtf;
    rtf.SetRTFString(RoundTripRTF);
    const QString html = IndependentReaderHtml(rtf.GetRTFString());
    ASSERT_FALSE(html.isEmpty()) << "unrtf is missing: ./dev installs it";
    EXPECT_TRUE(html.contains(QStringLiteral("Plain"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("<b>\\s*bold\\s*</b>")))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("red")));
    EXPECT_TRUE(html.contains(QStringLiteral("centred line")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("Привет"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QString::fromUtf8("мир")));
}

TEST_F(QuarvoRTFTest, RichEditLoadsAndSavesRTF) {
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("old"));
    RTFTextToRichEdit(QStringLiteral(R"({\rtf1 new {\b text}})"), edit);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("new text"));
    EXPECT_EQ(PlainOf(RichEditToRTFText(edit)), QStringLiteral("new text"));
    RTFTextToRichEdit(QString(), edit);
    EXPECT_EQ(edit.toPlainText(), QString());
}

TEST_F(QuarvoRTFTest, EmptyDocumentAndPlainText) {
    TQuarvoRTF rtf;
    rtf.SetRTFString(QString());
    EXPECT_EQ(rtf.GetPlainText(), QString());
    const QString empty = rtf.GetRTFString();
    EXPECT_TRUE(empty.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(PlainOf(empty), QString());
    rtf.SetPlainText(QStringLiteral("a\r\nb\rc\nd"));
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(rtf.Document().blockCount(), 4);
}

TEST_F(QuarvoRTFTest, ReplaceAllGoesOnBehindTheInsertedTextAndKeepsTheFormat) {
    TQuarvoRTF rtf;
    rtf.SetPlainText(QStringLiteral("aaa"));
    rtf.ReplaceAll(QStringLiteral("a"), QStringLiteral("ab"));
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("ababab"));
    rtf.ReplaceAll(QStringLiteral("B"), QStringLiteral("c"));
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("acacac"));

    rtf.SetRTFString(QStringLiteral(R"({\rtf1 x{\b a}y})"));
    rtf.ReplaceAll(QStringLiteral("a"), QStringLiteral("zz"));
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("xzzy"));
    EXPECT_EQ(FormatAt(rtf.Document(), 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(rtf.Document(), 2).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(rtf.Document(), 3).fontWeight(), QFont::Bold);

    EXPECT_EQ(rtf.ReplaceText(QStringLiteral("zz"), QStringLiteral("q"), 0, 2, {}), -1);
    EXPECT_EQ(rtf.ReplaceText(QStringLiteral("zz"), QStringLiteral("q"), 1, 2, {}), 1);
    EXPECT_EQ(rtf.CaretPos(), 2);
    EXPECT_EQ(rtf.ReplaceText(QStringLiteral("q"), QStringLiteral("r"), 50, 2, {}), -1);
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("xqy"));
}

TEST_F(QuarvoRTFTest, GetTextRange) {
    TQuarvoRTF rtf;
    rtf.SetPlainText(QStringLiteral("Hello\r\nworld"));
    EXPECT_EQ(rtf.GetTextRange(0, -1), QStringLiteral("Hello\r\nworld"));
    EXPECT_EQ(rtf.GetTextRange(5, 5), QString());
    EXPECT_EQ(rtf.GetTextRange(-1, 3), QString());
    EXPECT_EQ(rtf.GetTextRange(4, 7), QStringLiteral("o\rw"));
    EXPECT_EQ(rtf.GetTextRange(8, 100), QStringLiteral("rld"));
    EXPECT_EQ(rtf.GetTextRange(50, 100), QString());
}

TEST_F(QuarvoRTFTest, FindTextOverWholeWordAndMatchCase) {
    TQuarvoRTF rtf;
    rtf.SetPlainText(QStringLiteral("Cat catalog cat"));
    struct Case {
        TSearchTypes Options;
        int StartPos;
        int Length;
        int Expected;
    };
    const TSearchTypes word{TSearchType::stWholeWord};
    const TSearchTypes matchCase{TSearchType::stMatchCase};
    const TSearchTypes both{TSearchType::stWholeWord, TSearchType::stMatchCase};
    const Case cases[] = {
        {{}, 0, 15, 0},    {word, 0, 15, 0},   {matchCase, 0, 15, 4}, {both, 0, 15, 12},
        {{}, 1, 15, 4},    {word, 1, 15, 12},  {both, 0, 14, -1},     {{}, 0, 2, -1},
        {{}, -1, 15, -1},  {{}, 15, 5, -1},    {{}, 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf.FindText(QStringLiteral("cat"), c.StartPos, c.Length, c.Options), c.Expected)
            << c.StartPos << " " << c.Length;
    EXPECT_EQ(rtf.FindText(QStringLiteral("cat"), 5, {}), 12);
    EXPECT_EQ(rtf.FindText(QString(), 0, {}), -1);
}

TEST_F(QuarvoRTFTest, FreeFunctions) {
    EXPECT_EQ(RTFToPlainText(QStringLiteral(R"({\rtf1 a\par b})"), true), QStringLiteral("a\rb"));
    EXPECT_EQ(RTFToPlainText(QStringLiteral(R"({\rtf1 a\par b})"), false), QStringLiteral("a\r\nb"));
    TQuarvoRTF rtf;
    rtf.SetRTFString(RTFWithPlainText(QStringLiteral(R"({\rtf1\pard\qc{\b old text}\par})"), QStringLiteral("new")));
    EXPECT_EQ(rtf.GetPlainText(), QStringLiteral("new"));
    EXPECT_EQ(FormatAt(rtf.Document(), 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(rtf.Document(), 2).fontWeight(), QFont::Bold);
    EXPECT_EQ(rtf.Document().begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(QuarvoRTFTest, PerformRenderMeasuresAndDraws) {
    const QString text = QStringLiteral(R"({\rtf1\fs24 The quick brown fox jumps over the lazy dog again and again.})");
    QImage device = Device96();
    TQuarvoRTF rtf;
    TRect wide{0, 0, 1000, 100000};
    rtf.PerformRender(&device, text, false, nullptr, false, wide);
    EXPECT_EQ(wide.Right, 1000);
    EXPECT_GT(wide.Bottom, 0);
    TRect narrow{0, 0, 500, 100000};
    rtf.PerformRender(&device, text, false, nullptr, false, narrow);
    EXPECT_GT(narrow.Bottom, wide.Bottom);

    QPicture picture;
    TRect drawn{0, 0, 1000, 100000};
    rtf.PerformRender(&device, text, true, &picture, false, drawn);
    EXPECT_EQ(drawn.Bottom, wide.Bottom);
    const QRect bounds = picture.boundingRect();
    EXPECT_EQ(bounds.width(), MulDiv(MulDiv(1000, 1440, 254), 96, 1440));
    EXPECT_NEAR(bounds.height(), MulDiv(drawn.Bottom, 96, 254), 2);

    AppliedDPI = 192;
    QPicture screen;
    TRect onScreen{0, 0, 1000, 100000};
    rtf.PerformRender(&device, text, false, &screen, true, onScreen);
    AppliedDPI = 96;
    EXPECT_EQ(onScreen.Bottom, drawn.Bottom);
    EXPECT_NEAR(screen.boundingRect().width(), bounds.width() / 2.0, 1);
    EXPECT_NEAR(screen.boundingRect().height(), bounds.height() / 2.0, 1);

    QPicture untouched;
    TRect empty{5, 5, 1000, 1000};
    rtf.PerformRender(&device, QString(), false, &untouched, false, empty);
    EXPECT_EQ(empty, (TRect{0, 0, 0, 0}));
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(QuarvoRTFTest, SubAndSuperscriptAreABaselineOffsetOf60Twips) {
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("H2O m2"));
    const auto script = [&](int Position, QTextCharFormat::VerticalAlignment Alignment) {
        QTextCursor c(edit.document());
        c.setPosition(Position);
        c.setPosition(Position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setVerticalAlignment(Alignment);
        c.mergeCharFormat(f);
    };
    script(1, QTextCharFormat::AlignSubScript);
    script(5, QTextCharFormat::AlignSuperScript);
    const QString rtf = RichEditToRTFText(edit);
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\dn6"))) << rtf;
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\up6"))) << rtf;

    const auto alignmentAt = [](const QTextEdit& E, int Position) {
        QTextCursor c(E.document());
        c.setPosition(Position + 1);
        return c.charFormat().verticalAlignment();
    };
    QTextEdit readBack;
    RTFTextToRichEdit(rtf, readBack);
    EXPECT_EQ(readBack.toPlainText(), QStringLiteral("H2O m2"));
    EXPECT_EQ(alignmentAt(readBack, 1), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(alignmentAt(readBack, 2), QTextCharFormat::AlignNormal);
    EXPECT_EQ(alignmentAt(readBack, 5), QTextCharFormat::AlignSuperScript);

    // Other offsets and \plain, as other programs write them.
    RTFTextToRichEdit(QStringLiteral("{\\rtf1 a{\\up12 b}{\\dn c}\\up6 d\\plain e}"), readBack);
    EXPECT_EQ(readBack.toPlainText(), QStringLiteral("abcde"));
    EXPECT_EQ(alignmentAt(readBack, 1), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(alignmentAt(readBack, 2), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(alignmentAt(readBack, 3), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(alignmentAt(readBack, 4), QTextCharFormat::AlignNormal);
}

namespace {

// A document with a bullet list of two items, a nested circle list, a lettered list "(a)" "(b)" after a plain
// paragraph, and margins of their own on two items.
void BuildListDocument(QTextDocument& ADocument) {
    QTextCursor cursor(&ADocument);
    const QTextBlockFormat plain;
    const auto listFormat = [](QTextListFormat::Style AStyle, int AIndent) {
        QTextListFormat format;
        format.setStyle(AStyle);
        format.setIndent(AIndent);
        return format;
    };
    cursor.insertText(QStringLiteral("intro"));
    cursor.insertBlock();
    cursor.createList(listFormat(QTextListFormat::ListDisc, 1));
    cursor.insertText(QStringLiteral("first"));
    cursor.insertBlock();
    QTextBlockFormat margin;
    margin.setLeftMargin(12);
    margin.setTextIndent(-6);
    cursor.mergeBlockFormat(margin);
    cursor.insertText(QStringLiteral("second"));
    cursor.insertBlock();
    cursor.setBlockFormat(plain);
    cursor.createList(listFormat(QTextListFormat::ListCircle, 2));
    cursor.insertText(QStringLiteral("nested"));
    cursor.insertBlock();
    cursor.setBlockFormat(plain);
    cursor.insertText(QStringLiteral("between"));
    cursor.insertBlock();
    QTextListFormat letters = listFormat(QTextListFormat::ListLowerAlpha, 1);
    letters.setNumberPrefix(QStringLiteral("("));
    letters.setNumberSuffix(QStringLiteral(")"));
    cursor.createList(letters);
    cursor.insertText(QStringLiteral("one"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("two"));
    cursor.insertBlock();
    cursor.setBlockFormat(plain);
    cursor.insertText(QStringLiteral("after"));
}

// "text" for a plain paragraph, "text:style/indent/item text" for a list item (bullets have no item text), and
// "+" behind an item of the same list as the paragraph before.
QStringList ListItems(const QTextDocument& ADocument) {
    QStringList items;
    const QTextList* previous = nullptr;
    for (QTextBlock block = ADocument.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        QString item = block.text();
        if (list)
            item += QStringLiteral(":%1/%2/%3")
                        .arg(-int(list->format().style()))
                        .arg(list->format().indent())
                        .arg(list->format().style() <= QTextListFormat::ListDecimal ? list->itemText(block)
                                                                                     : QString());
        if (list && list == previous) item += u'+';
        items << item;
        previous = list;
    }
    return items;
}

} // namespace

// Bullets and numbering are written as RTF lists and read back as the same lists, with the items' own margins.
TEST_F(QuarvoRTFTest, ListsSurviveTheWriterAndTheReader) {
    TQuarvoRTF first;
    BuildListDocument(first.Document());
    const QStringList expected = {"intro", "first:1/1/", "second:1/1/+", "nested:2/2/", "between",
                                  "one:5/1/(a)", "two:5/1/(b)+", "after"};
    ASSERT_EQ(ListItems(first.Document()), expected);
    const QString written = first.GetRTFString();
    TQuarvoRTF second;
    second.SetRTFString(written);
    EXPECT_EQ(ListItems(second.Document()), expected) << written.toStdString();
    EXPECT_EQ(second.GetPlainText(), first.GetPlainText());
    const QTextBlock secondItem = second.Document().findBlockByNumber(2);
    EXPECT_DOUBLE_EQ(secondItem.blockFormat().leftMargin(), 12);
    EXPECT_DOUBLE_EQ(secondItem.blockFormat().textIndent(), -6);
    EXPECT_DOUBLE_EQ(second.Document().findBlockByNumber(1).blockFormat().leftMargin(), 0);
    EXPECT_DOUBLE_EQ(second.Document().findBlockByNumber(1).blockFormat().textIndent(), 0);
}

// The independent reader shows each item's marker or number before its text.
TEST_F(QuarvoRTFTest, WrittenListsReadInAnIndependentReader) {
    TQuarvoRTF rtf;
    BuildListDocument(rtf.Document());
    const QString html = IndependentReaderHtml(rtf.GetRTFString());
    ASSERT_FALSE(html.isEmpty()) << "unrtf is missing: ./dev installs it";
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).replace(QRegularExpression(QStringLiteral("\\s+")), " ");
    for (const char* item : {"\u2022 first", "\u2022 second", "\u25e6 nested", "(a) one", "(b) two"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(item))) << item << " in " << text.toStdString();
    // plain paragraphs have no marker
    EXPECT_TRUE(text.contains(QStringLiteral("nested between (a)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("two after"))) << text.toStdString();
}

// Lists as other programs write them: the list table with marker texts for older readers, the older paragraph
// numbering, and a list number that the table does not know.
TEST_F(QuarvoRTFTest, ReaderTakesListsOfTheListTableAndOfTheOlderNumbering) {
    struct Case {
        const char* Rtf;
        QStringList Items;
    };
    const Case cases[] = {
        {R"({\rtf1{\*\listtable{\list\listtemplateid7{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;})"
         R"({\levelnumbers\'01;}\fi-360\li720}{\listlevel\levelnfc2{\leveltext\'02\'01);}\fi-360\li1440}\listid9}})"
         R"({\*\listoverridetable{\listoverride\listid9\listoverridecount0\ls1}})"
         R"(\pard\ls1\fi-360\li720{\listtext 1.\tab}one\par{\listtext 2.\tab}two\par)"
         R"(\pard\ls1\ilvl1\fi-360\li1440{\listtext i)\tab}deep\par\pard plain\par\pard\ls1\fi-360\li720 three\par})",
         {"one:4/1/1.", "two:4/1/2.+", "deep:7/2/i)", "plain", "three:4/1/3."}},
        {R"({\rtf1{\pntext\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}\fi-720\li720 a\par)"
         R"({\pntext\'b7\tab}b\par\pard c\par{\*\pn\pnlvlbody\pnucltr\pnstart1}d\par\pard e\par)"
         R"({\*\pn\pnlvlbody\pnucltr}f\par})",
         {"a:1/1/", "b:1/1/+", "c", "d:6/1/A.", "e", "f:6/1/A."}},
        {R"({\rtf1\pard\ls5 x\par\pard\ls5\ilvl2 y\par})", {"x:1/1/", "y:1/3/"}},
    };
    for (const Case& c : cases) {
        TQuarvoRTF rtf;
        rtf.SetRTFString(QString::fromLatin1(c.Rtf));
        EXPECT_EQ(ListItems(rtf.Document()), c.Items) << c.Rtf;
    }
}
