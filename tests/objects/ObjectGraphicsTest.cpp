// The graphics adapter: layer texts with their component sections, and the range rule of the log drawing.
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/SV_GraphicPics.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "support/QuarvoTest.h"

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ObjectGraphicsTest : public QuarvoTest {
protected:
    ObjectGraphicsTest() : Object(Fixture.NewObject()), Graphics(CreateRoot<TQClass_QuarvoObjectGraphics>()) {}

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_QuarvoObjectGraphics> Graphics;
};

} // namespace

TEST_F(ObjectGraphicsTest, SectionsOfATableWithoutComponents) {
    TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    TQClass_Record* sample = SiteObjectFixture::AddRecord(samples, {{"SMPKIND", QStringLiteral("K")}});
    const struct {
        const char* Macro;
        const char* Text;
    } cases[] = {
        {"A\u00a7$SMPKIND$\u00a7B", "AKB"},
        {"A\u00a7\u00a7B", "AB"},
        {"A\u00a7B", "A\u00a7B"},
        {"\u00a7[$SMPKIND$]\u00a7 and \u00a7", "[K] and \u00a7"},
    };
    for (const auto& c : cases) {
        TSVO_LayerTexts texts;
        Graphics->LAYERS_CalculateRecordMacro(*Object, *samples, *sample, 1, 2, QString::fromUtf8(c.Macro), 2,
                                              QString(), nullptr, {}, texts, nullptr);
        ASSERT_EQ(texts.Count(), 1);
        EXPECT_EQ(texts.At(0)->TheText, QString::fromUtf8(c.Text)) << c.Macro;
        EXPECT_EQ(texts.At(0)->LG, 2);
        EXPECT_EQ(texts.At(0)->LayerRecord, sample);
    }
}

TEST_F(ObjectGraphicsTest, ComponentSectionsBecomeSubLayerTexts) {
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    auto add = [&](const char* ACounter, const char* AFrom, const char* ATo, const char* APetro) {
        return SiteObjectFixture::AddRecord(layers, {{"LAYERID", QStringLiteral("1")},
                                                     {"LAYERCNTR", QLatin1String(ACounter)},
                                                     {"DEPTHFROM", QLatin1String(AFrom)},
                                                     {"DEPTHTO", QLatin1String(ATo)},
                                                     {"PETRO", QLatin1String(APetro)}});
    };
    TQClass_Record* main = add("0", "", "4", "Main");
    add("1", "1", "2", "a");
    add("2", "", "4", "b");
    add("3", "3", "", "c");
    add("4", "", "", "");
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", QStringLiteral("2")},
                                          {"LAYERCNTR", QStringLiteral("1")},
                                          {"PETRO", QStringLiteral("other")}});
    const QString macro = QStringLiteral("$PETRO$:\u00a7$PETRO$\u00a7.");

    TSVO_LayerTexts joined;
    Graphics->LAYERS_CalculateRecordMacro(*Object, *layers, *main, 0, 4, macro, 2, QString(), nullptr, {}, joined,
                                          nullptr);
    EXPECT_EQ(joined.At(0)->TheText, QStringLiteral("Main:abc."));

    TSVO_LayerTexts texts;
    TSVO_SubLayerTexts subs;
    Graphics->LAYERS_CalculateRecordMacro(*Object, *layers, *main, 0, 4, macro, 2, QString(), nullptr, {}, texts,
                                          &subs);
    EXPECT_EQ(texts.At(0)->TheText, QStringLiteral("Main:."));
    ASSERT_EQ(subs.Count(), 3);
    // sorted by their sort depth: a (1 to 2), c (from 3 only), b (to the bottom only: 0.001 above it)
    EXPECT_EQ(subs.At(0)->TheText, QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(subs.At(0)->BeiTiefe, 1.5);
    EXPECT_EQ(subs.At(1)->TheText, QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(subs.At(1)->HG, 3);
    EXPECT_DOUBLE_EQ(subs.At(1)->LG, 4);
    EXPECT_EQ(subs.At(2)->TheText, QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(subs.At(2)->BeiTiefe, 4 - 0.001);
    EXPECT_DOUBLE_EQ(subs.At(2)->HG, 0);

    // one text per main layer of the table in the range
    add("0", "", "9", "Lower")->SetValue(QStringLiteral("LAYERID"), QStringLiteral("2"));
    TSVO_LayerTexts all;
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("LAYERS"), 2, QString(), 0, 0, true, {},
                                    QStringLiteral("$PETRO$"), 1, all, nullptr);
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.At(1)->TheText, QStringLiteral("Lower"));
    EXPECT_DOUBLE_EQ(all.At(1)->LG, 9);
    TSVO_LayerTexts inRange;
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("LAYERS"), 2, QString(), 5, 6, false, {},
                                    QStringLiteral("$PETRO$"), 1, inRange, nullptr);
    ASSERT_EQ(inRange.Count(), 1);
    EXPECT_EQ(inRange.At(0)->TheText, QStringLiteral("Lower"));
}

TEST(LayerRangeOverlapTest, ExactComparisons) {
    const double nan = std::nan("");
    const struct {
        double A, B, C, D;
        bool Overlap;
        double Low, High;
    } cases[] = {
        {0, 2, 1, 3, true, 1, 2},   {1, 3, 0, 2, true, 1, 2},  {0, 4, 1, 2, true, 1, 2},
        {1, 2, 0, 4, true, 1, 2},   {0, 1, 1, 2, false, 0, 0}, {0, 2, 1, 1, false, 0, 0},
        {nan, 2, 0, 3, true, 0, 2}, {0, 1, 1.0000001, 2, false, 0, 0},
    };
    for (const auto& c : cases) {
        double low = 0, high = 0;
        EXPECT_EQ(TQClass_QuarvoObjectGraphics::LayerRangeOverlap(c.A, c.B, c.C, c.D, low, high), c.Overlap)
            << c.A << " " << c.B << " " << c.C << " " << c.D;
        if (c.Overlap) {
            EXPECT_EQ(low, c.Low);
            EXPECT_EQ(high, c.High);
        }
    }
}
