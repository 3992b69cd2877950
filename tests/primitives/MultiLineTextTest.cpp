// The multi-line layout of a font: line breaks, word wrap, the line limit with its continuation, the rectangle it
// leaves and the rotated reference points of its lines.
#include "definitions/TQClass_Font.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A font selected on a recording device; Drawn gives the texts drawn so far with their points.
class MultiLineTextTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Font = CreateRoot<TQClass_Font>();
        Painter = std::make_unique<QPainter>(&Device);
        DC = std::make_unique<TQuarvoDC>(Painter.get());
        SelectFont(*Font, nullptr, *DC, false, true);
    }
    void TearDown() override {
        ReleaseFont(*Font, *DC);
        Painter->end();
        QuarvoTest::TearDown();
    }
    double Width(const QString& AText) const {
        return QFontMetricsF(Painter->font(), Painter->device()).horizontalAdvance(AText);
    }
    int LineHeight() const { return qRound(QFontMetricsF(Painter->font(), Painter->device()).lineSpacing()); }
    // "x,y text" per drawn text, at its reference point (where the drawing moved the painter to).
    QStringList Drawn() const {
        QStringList drawn;
        static const QRegularExpression text(
            QStringLiteral("^text \\S+ \"(.*)\".*?(?: transform=[^,]+,[^,]+,[^,]+,[^,]+,"
                           "([^,]+),(\\S+))?$"));
        for (const QString& line : Device.Lines())
            if (const auto m = text.match(line); m.hasMatch()) {
                const QString x = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
                const QString y = m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3);
                drawn << x + QLatin1Char(',') + y + QLatin1Char(' ') + m.captured(1);
            }
        return drawn;
    }
    // The lines that the layout keeps for a text at the given width.
    QStringList Wrapped(const QString& AText, int AWidth) {
        Device.Clear();
        TRect rect{0, 0, AWidth, 0};
        DrawMultiLineText(*Font, *DC, AText, rect, false, -1);
        QStringList lines;
        for (const QString& d : Drawn()) lines << d.section(QLatin1Char(' '), 1);
        return lines;
    }

    TRecordingPaintDevice Device{1000, 1000};
    std::unique_ptr<TQClass_Font> Font;
    std::unique_ptr<QPainter> Painter;
    std::unique_ptr<TQuarvoDC> DC;
};

} // namespace

TEST_F(MultiLineTextTest, LineLimitContinuesWhereTheLastCallStopped) {
    const QString text = QStringLiteral("one\r\ntwo\nthree");
    const int L = LineHeight();
    int diff = 0;
    TRect rect{10, 20, INT_MAX, 0};
    EXPECT_EQ(DrawMultiLineText(*Font, *DC, text, rect, false, 2, diff), 2 * L);
    EXPECT_EQ(diff, 2);
    EXPECT_EQ(rect.Bottom, 20 + 2 * L);
    EXPECT_EQ(rect.Right, 10 + qCeil(std::max(Width(QStringLiteral("one")), Width(QStringLiteral("two")))));
    EXPECT_EQ(Drawn(), (QStringList{QStringLiteral("10,20 one"), QStringLiteral("10,%1 two").arg(20 + L)}));

    Device.Clear();
    rect = {10, 20, INT_MAX, 0};
    EXPECT_EQ(DrawMultiLineText(*Font, *DC, text, rect, false, 2, diff), L);
    EXPECT_EQ(diff, -1);
    EXPECT_EQ(Drawn(), QStringList{QStringLiteral("10,20 three")});

    Device.Clear();
    rect = {10, 20, INT_MAX, 0};
    EXPECT_EQ(DrawMultiLineText(*Font, *DC, text, rect, false, 2, diff), 0);
    EXPECT_EQ(diff, -1);
    EXPECT_EQ(rect, (TRect{10, 20, 10, 20}));
    EXPECT_TRUE(Drawn().isEmpty());

    // calculating only draws nothing but measures the same; an empty text lays out nothing
    diff = 0;
    rect = {0, 0, INT_MAX, 0};
    EXPECT_EQ(DrawMultiLineText(*Font, *DC, text, rect, true, -1, diff), 3 * L);
    EXPECT_EQ(diff, -1);
    EXPECT_TRUE(Drawn().isEmpty());
    diff = 0;
    EXPECT_EQ(DrawMultiLineText(*Font, *DC, QString(), rect, false, -1, diff), 0);
    EXPECT_EQ(diff, -1);
}

TEST_F(MultiLineTextTest, WordWrapCutsAfterTheLongestRunThatFits) {
    const int twoWords = qCeil(Width(QStringLiteral("silty sand")));
    const int oneWord = qCeil(Width(QStringLiteral("silty")));
    // two of three words fit
    EXPECT_EQ(Wrapped(QStringLiteral("silty sand gravel"), twoWords + 1),
              (QStringList{QStringLiteral("silty sand"), QStringLiteral("gravel")}));
    // the rest is wrapped again, its leading blanks dropped; a trailing blank does not count
    EXPECT_EQ(Wrapped(QStringLiteral("silty sand   silty sand gravel "), twoWords + 1),
              (QStringList{QStringLiteral("silty sand"), QStringLiteral("silty sand"), QStringLiteral("gravel ")}));
    EXPECT_EQ(Wrapped(QStringLiteral("silty sand "), twoWords), QStringList{QStringLiteral("silty sand ")});
    // nothing fits: after the first word; a word without blanks stays too wide
    EXPECT_EQ(Wrapped(QStringLiteral("silty sand gravel"), oneWord / 2),
              (QStringList{QStringLiteral("silty"), QStringLiteral("sand"), QStringLiteral("gravel")}));
    EXPECT_EQ(Wrapped(QStringLiteral("siltysandgravel"), oneWord), QStringList{QStringLiteral("siltysandgravel")});
    // one too wide word with blanks after it keeps only the word, so that an alignment sees no blanks
    EXPECT_EQ(Wrapped(QStringLiteral("siltysandgravel   "), oneWord), QStringList{QStringLiteral("siltysandgravel")});
    EXPECT_EQ(Wrapped(QStringLiteral("  siltysandgravel "), oneWord),
              QStringList{QStringLiteral("  siltysandgravel")});
    // empty lines stay lines (and draw nothing)
    EXPECT_EQ(Wrapped(QStringLiteral("a\r\rb"), 500), (QStringList{"a", "b"}));
    TRect rect{0, 0, 500, 0};
    EXPECT_EQ(DrawMultiLineText(*Font, *DC, QStringLiteral("a\r\rb"), rect, true, -1), 3 * LineHeight());
}

TEST_F(MultiLineTextTest, WrappingAgreesWithMeasuringEveryRun) {
    // a long text of words of different lengths: each kept line is the longest run that fits
    QString text;
    const QStringList words = {"clay", "silt,", "fine-sandy", "gravel", "a", "weathered", "sandstone", "W"};
    for (int i = 0; i < 120; ++i) text += words[(i * 7) % words.size()] + QLatin1Char(' ');
    const int width = 150;
    const QStringList lines = Wrapped(text.trimmed(), width);
    ASSERT_GT(lines.size(), 5);
    for (int i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_LE(Width(lines[i]), width) << lines[i].toStdString();
        const QString longer = lines[i] + QLatin1Char(' ') + lines[i + 1].section(QLatin1Char(' '), 0, 0);
        EXPECT_GT(Width(longer), width) << longer.toStdString();
    }
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text.trimmed());
}

TEST_F(MultiLineTextTest, BottomAlignedLinesAndRotatedReferencePoints) {
    const int L = LineHeight();
    ReleaseFont(*Font, *DC);
    Font->SetTextAlign(8);
    SelectFont(*Font, nullptr, *DC, false, true);
    TRect rect{5, 10, INT_MAX, 0};
    int diff = 0;
    DrawMultiLineText(*Font, *DC, QStringLiteral("a\rb"), rect, false, -1, diff);
    EXPECT_EQ(Drawn(), (QStringList{QStringLiteral("5,%1 a").arg(10 + L), QStringLiteral("5,%1 b").arg(10 + 2 * L)}));

    // at 90 degrees, centred: the lines stand left and right of the rotation centre, v = cyw/2 - line offset
    ReleaseFont(*Font, *DC);
    Font->SetTextAlign(6);
    Font->SetFontAngle(900);
    SelectFont(*Font, nullptr, *DC, false, true);
    Device.Clear();
    rect = {0, 0, INT_MAX, 0};
    diff = 0;
    DrawMultiLineText(*Font, *DC, QStringLiteral("a\rb"), rect, false, -1, 100, 200, 40, 2 * L, diff);
    // x' = DrehCX - T(v sin 90) with v = L for the first line and 0 for the second; y' = DrehCY - T(v cos 90)
    EXPECT_EQ(Drawn(), (QStringList{QStringLiteral("%1,200 a").arg(100 - L), QStringLiteral("100,200 b")}));
    EXPECT_TRUE(Device.Lines().at(0).contains(QStringLiteral("transform=0,-1,1,0,"))) << "turned by 90 degrees";
}

TEST_F(MultiLineTextTest, SeparatorLinesRunBetweenTheLinesAcrossTheWorldRectangle) {
    CreateDefaultPenStyles();
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    auto separator = CreateRoot<TQClass_Line>();
    const int L = LineHeight();
    const TRect extent{50, 0, 300, 0};
    // the horizontal separator lines at the given y values, from x 50 to 300 (the end pixel left out)
    const auto separators = [&] {
        QStringList ys;
        static const QRegularExpression line(QStringLiteral("^line 50,(\\d+) 299,(\\d+) "));
        for (const QString& recorded : Device.Lines())
            if (const auto m = line.match(recorded); m.hasMatch() && m.captured(1) == m.captured(2))
                ys << m.captured(1);
        return ys;
    };
    const auto draw = [&](int AMaxLines, int& ADiff) {
        TRect rect{5, 10, INT_MAX, 0};
        DrawMultiLineText(*Font, *DC, &page, nullptr, 1, QStringLiteral("a\rb\rc"), extent, rect, false, AMaxLines, 0,
                          0, 1, 1, separator.get(), ADiff);
    };
    // top-aligned: above every line but the first of each call
    int diff = 0;
    draw(2, diff);
    EXPECT_EQ(separators(), QStringList{QString::number(10 + L)});
    Device.Clear();
    draw(2, diff);
    EXPECT_TRUE(separators().isEmpty());

    // bottom-aligned: below every line but the one numbered like the last text line
    ReleaseFont(*Font, *DC);
    Font->SetTextAlign(8);
    SelectFont(*Font, nullptr, *DC, false, true);
    Device.Clear();
    diff = 0;
    draw(-1, diff);
    EXPECT_EQ(separators(), (QStringList{QString::number(10 + L), QString::number(10 + 2 * L)}));

    // no separator for a line style 0, nor when only measuring
    Device.Clear();
    diff = 0;
    TRect rect{5, 10, INT_MAX, 0};
    DrawMultiLineText(*Font, *DC, &page, nullptr, 1, QStringLiteral("a\rb"), extent, rect, true, -1, 0, 0, 1, 1,
                      separator.get(), diff);
    separator->SetStyle(0);
    diff = 0;
    draw(-1, diff);
    EXPECT_TRUE(separators().isEmpty());
}

TEST_F(MultiLineTextTest, WithAnExportTargetLinesAndSeparatorsBecomeRecords) {
    CreateDefaultPenStyles();
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    auto separator = CreateRoot<TQClass_Line>();
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    Font->SetFontName(QStringLiteral("Liberation Serif"));
    const int L = LineHeight();
    TRect rect{5, 10, INT_MAX, 0};
    int diff = 0;
    DrawMultiLineText(*Font, *DC, &page, model.get(), 4, QStringLiteral("a\rb"), TRect{50, 0, 300, 0}, rect, false,
                      -1, 0, 0, 1, 1, separator.get(), diff);
    EXPECT_TRUE(Device.Lines().isEmpty());
    QStringList records;
    for (TQ_Object* item : *model->Elements()) {
        auto* element = dynamic_cast<TQClass_GrfExpElement*>(item);
        ASSERT_NE(element, nullptr);
        QString record = QStringLiteral("%1,%2 layer %3").arg(element->PointValue(0)).arg(element->PointValue(1));
        record = record.arg(element->GrfExpBaseInfo()->Layer());
        if (auto* text = dynamic_cast<TQClass_GrfExpText*>(element)) {
            record += QStringLiteral(" text ") + text->Text();
            EXPECT_EQ(text->Font()->FontName(), "Liberation Serif");
        } else {
            record += QStringLiteral(" line to %1,%2").arg(element->PointValue(2)).arg(element->PointValue(3));
        }
        records << record;
    }
    EXPECT_EQ(records, (QStringList{QStringLiteral("5,10 layer 4 text a"),
                                    QStringLiteral("5,%1 layer 4 text b").arg(10 + L),
                                    QStringLiteral("50,%1 layer 4 line to 300,%1").arg(10 + L)}));

    // a single aligned text at its world point; a model without an element list receives nothing
    model = CreateRoot<TQClass_GrfExpGroup>();
    DrawAlignedText(*Font, *DC, page, model.get(), 2, 12.4, 30.6, QStringLiteral("B1"));
    ASSERT_EQ(model->Elements()->Count(), 1);
    auto* text = dynamic_cast<TQClass_GrfExpText*>(model->Elements()->At(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "B1");
    EXPECT_EQ(text->PointValue(0), 12);
    EXPECT_EQ(text->PointValue(1), 31);
    EXPECT_EQ(text->GrfExpBaseInfo()->Layer(), 2);
    auto bare = CreateRoot<TQClass_GrfExpText>();
    const int before = bare->Count();
    GRFIO_AddText(*Font, bare.get(), 1, 0, 0, QStringLiteral("x"));
    EXPECT_EQ(bare->Count(), before);
    EXPECT_TRUE(Device.Lines().isEmpty());
}
