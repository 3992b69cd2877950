// The graphics adapter: layer texts with their component sections, and the range rule of the log drawing.
#include "definitions/CodeStringsTestSupport.h"
#include "objects/SiteObjectFixture.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "support/QuarvoTest.h"

#include <cmath>
#include <tuple>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture is declared first because the initialiser list follows the order of declaration and
// Object is created from it. On destruction the order is reversed, so the object never outlives
// its definitions.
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
    // Two U+00A7 marks enclose a component section. In a table without components the section is
    // evaluated on the record itself and the marks vanish, so SMPKIND K gives AKB. A mark without
    // a partner remains in the text as an ordinary character.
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
        // The depths 1 and 2 are passed in by the caller, as the sample has none of its own. The
        // text carries the lower one as its LG.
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
    // LAYERID ties the records of one layer together. LAYERCNTR "0" is its main record, and the
    // higher counters are its components.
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
    // A component without depths and without a text adds nothing: three sub texts are expected
    // from four components.
    add("4", "", "", "");
    // This record belongs to layer 2, so its "other" must not turn up in the texts of layer 1.
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", QStringLiteral("2")},
                                          {"LAYERCNTR", QStringLiteral("1")},
                                          {"PETRO", QStringLiteral("other")}});
    const QString macro = QStringLiteral("$PETRO$:\u00a7$PETRO$\u00a7.");

    // With no list for sub texts, the section is expanded in place. The component texts follow one
    // another without a separator, in the order of the records: a, b, c.
    TSVO_LayerTexts joined;
    Graphics->LAYERS_CalculateRecordMacro(*Object, *layers, *main, 0, 4, macro, 2, QString(), nullptr, {}, joined,
                                          nullptr);
    EXPECT_EQ(joined.At(0)->TheText, QStringLiteral("Main:abc."));

    // Given a second list, the same macro leaves the section empty in the main text, "Main:.", and
    // each component becomes an entry of its own.
    TSVO_LayerTexts texts;
    TSVO_SubLayerTexts subs;
    Graphics->LAYERS_CalculateRecordMacro(*Object, *layers, *main, 0, 4, macro, 2, QString(), nullptr, {}, texts,
                                          &subs);
    EXPECT_EQ(texts.At(0)->TheText, QStringLiteral("Main:."));
    ASSERT_EQ(subs.Count(), 3);
    // sorted by their sort depth: a (1 to 2), c (from 3 only), b (to the bottom only: 0.001 above it)
    EXPECT_EQ(subs.At(0)->TheText, QStringLiteral("a"));
    // With both depths known, the text sits in the middle of its range: (1 + 2) / 2 = 1.5.
    EXPECT_DOUBLE_EQ(subs.At(0)->BeiTiefe, 1.5);
    EXPECT_EQ(subs.At(1)->TheText, QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(subs.At(1)->HG, 3);
    // Component c has no depth-to, so it takes the lower depth 4 of the main layer. In the same
    // way b, without a depth-from, starts at the main layer's 0.
    EXPECT_DOUBLE_EQ(subs.At(1)->LG, 4);
    EXPECT_EQ(subs.At(2)->TheText, QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(subs.At(2)->BeiTiefe, 4 - 0.001);
    EXPECT_DOUBLE_EQ(subs.At(2)->HG, 0);

    // one text per main layer of the table in the range
    add("0", "", "9", "Lower")->SetValue(QStringLiteral("LAYERID"), QStringLiteral("2"));
    TSVO_LayerTexts all;
    // The flag after the two bounds decides whether they count. With true, 0 and 0 restrict
    // nothing and both main layers are returned, the components not among them.
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("LAYERS"), 2, QString(), 0, 0, true, {},
                                    QStringLiteral("$PETRO$"), 1, all, nullptr);
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.At(1)->TheText, QStringLiteral("Lower"));
    EXPECT_DOUBLE_EQ(all.At(1)->LG, 9);
    TSVO_LayerTexts inRange;
    // With false the range 5 to 6 applies. Main ends at 4 and drops out, while Lower reaches down
    // to 9 and stays.
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("LAYERS"), 2, QString(), 5, 6, false, {},
                                    QStringLiteral("$PETRO$"), 1, inRange, nullptr);
    ASSERT_EQ(inRange.Count(), 1);
    EXPECT_EQ(inRange.At(0)->TheText, QStringLiteral("Lower"));
}

TEST(LayerRangeOverlapTest, ExactComparisons) {
    const double nan = std::nan("");
    // The overlap runs from the larger upper bound to the smaller lower bound, so 0 to 2 and 1 to
    // 3 share 1 to 2. Ranges that only touch, or that have no extent, do not overlap. An unknown
    // bound gives way to that of the other range: nan to 2 against 0 to 3 yields 0 to 2.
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
        // The bounds are checked only for a real overlap, so callers should look at the result
        // before they use low and high.
        if (c.Overlap) {
            // Plain equality is intended here, not EXPECT_DOUBLE_EQ, because the bounds are taken
            // over from the input without any arithmetic.
            EXPECT_EQ(low, c.Low);
            EXPECT_EQ(high, c.High);
        }
    }
}

// ---- layer signs

namespace {

// A sign part: sign number, intensity, OriZahl, percentage; the legend text is "L" + the sign number.
std::unique_ptr<TWBO_GA> SignPart(int ASign, int AIntensity, int AOriZahl, int APercent = 0, int ASign2 = 0) {
    // A second sign of 0 means that the part has just one. OriZahl and the percentage are narrowed
    // to eight bits, so test values have to stay within 0 to 255.
    auto part = std::make_unique<TWBO_GA>();
    part->SignCode = QStringLiteral("c%1").arg(ASign);
    part->SignNo1 = ASign;
    part->SignNo2 = ASign2;
    part->Intensity = AIntensity;
    part->OriZahl = quint8(AOriZahl);
    part->SignProz = quint8(APercent);
    part->SignLong = QStringLiteral("L%1").arg(ASign);
    return part;
}

// Main signs as "index:quantity", sub signs as "index:percent".
QString Signs(const TLayerSign& ASign) {
    QStringList main, sub;
    for (int i = 0; i < ASign.MainSignsC; ++i)
        main << QStringLiteral("%1:%2").arg(ASign.MainSigns[i].Index).arg(ASign.MainSigns[i].Quantity);
    for (int i = 0; i < ASign.SubSignsC; ++i)
        sub << QStringLiteral("%1:%2").arg(ASign.SubSigns[i].Index).arg(ASign.SubSigns[i].Quantity);
    // The bar is written even when one side is empty, which is why expected strings without sub
    // signs end in a bar and a blank.
    return main.join(QLatin1Char(' ')) + QStringLiteral(" | ") + sub.join(QLatin1Char(' '));
}

} // namespace

TEST(LayerSignTest, MainSubAndLegendSignsFromSignParts) {
    using enum TLayerSignType;
    struct Case {
        const char* Name;
        // The intensity decides the role. Parts of 10 become main signs and parts of 5 sub signs,
        // unless a share of 100 percent lifts them to a main sign. A first part of 11 stays the
        // only main sign and even a full share goes to the sub signs; after 12 the sub signs are
        // dropped too.
        std::vector<std::array<int, 4>> Parts; // sign, intensity, OriZahl, percent (added in this order)
        // The type affects the order. With three main parts, dlogst_auto puts the third between
        // the first and the second, while dlogst_maincols keeps them as 1, 2, 3. A fifth main part
        // finds no place.
        TLayerSignType Type;
        // Quantities depend on the OriZahl values. For two main parts, 12 and 9 give 2 and 4, 12
        // and 10 give 3 and 3, and 13 and 12 give 5 and 1.
        const char* Signs;
    } cases[] = {
        {"one main part", {{1, 10, 10, 0}}, dlogst_auto, "1:1 | "},
        {"second below 10", {{1, 10, 12, 0}, {2, 10, 9, 0}}, dlogst_auto, "1:2 2:4 | "},
        {"second from 10", {{1, 10, 12, 0}, {2, 10, 10, 0}}, dlogst_auto, "1:3 2:3 | "},
        {"three: first, third, second", {{1, 10, 12, 0}, {2, 10, 11, 0}, {3, 10, 10, 0}}, dlogst_auto,
         "1:3 3:4 2:4 | "},
        {"three in column mode", {{1, 10, 12, 0}, {2, 10, 11, 0}, {3, 10, 10, 0}}, dlogst_maincols, "1:3 2:4 3:4 | "},
        {"after 11", {{1, 11, 12, 0}, {2, 10, 11, 0}, {3, 5, 5, 100}, {4, 5, 4, 40}}, dlogst_auto, "1:1 | 3:100 4:40"},
        {"after 12", {{1, 12, 12, 0}, {2, 5, 5, 40}}, dlogst_auto, "1:1 | "},
        {"a full share is a main part", {{1, 10, 10, 0}, {2, 5, 5, 100}}, dlogst_auto, "1:2 2:4 | "},
        {"a fifth main part",
         {{1, 10, 15, 0}, {2, 10, 14, 0}, {3, 10, 13, 0}, {4, 10, 12, 0}, {5, 10, 11, 0}},
         dlogst_maincols,
         "1:4 2:4 3:4 4:4 | "},
        {"a first part of 13 stands apart", {{1, 10, 13, 0}, {2, 10, 12, 0}}, dlogst_auto, "1:5 2:1 | "},
    };
    for (const Case& c : cases) {
        TWBO_GAnteile parts;
        for (const auto& p : c.Parts) parts.AddAnteil(SignPart(p[0], p[1], p[2], p[3]));
        TLayerSign sign;
        TQClass_QuarvoObjectGraphics::LAYERS_LayerSignFromParts(parts, QString(), c.Type, sign);
        EXPECT_EQ(Signs(sign), QLatin1String(c.Signs)) << c.Name;
    }

    // a part with two signs takes two positions (both of its OriZahl); seven secondary parts give six sub signs and
    // legend entries
    TWBO_GAnteile parts;
    parts.AddAnteil(SignPart(1, 10, 12, 0, 9));
    // The loop creates the signs 20 to 26. Number 26 is the seventh and is missing from both the
    // sub signs and the legend.
    for (int i = 0; i < 7; ++i) parts.AddAnteil(SignPart(20 + i, 5, 5, 10));
    TLayerSign sign;
    TQClass_QuarvoObjectGraphics::LAYERS_LayerSignFromParts(parts, QString(), TLayerSignType::dlogst_auto, sign);
    EXPECT_EQ(Signs(sign), QStringLiteral("1:3 9:3 | 20:10 21:10 22:10 23:10 24:10 25:10"));
    // In the legend a part with two signs remains a single entry, with the second sign kept in
    // SignIndex2, although it fills two positions among the main signs.
    EXPECT_EQ(sign.MainLegendSignsC, 1);
    EXPECT_EQ(sign.MainLegendSigns[0].SignIndex2, 9);
    EXPECT_EQ(sign.SubLegendSignsC, 6);
    EXPECT_EQ(sign.SubLegendSigns[5].LegendText, QStringLiteral("L25"));
}

TEST(LayerSignTest, APartAsLegendEntryAndSubSign) {
    auto part = SignPart(3, 5, 5, 40, 7);
    part->SignC = 0x0000FF;
    part->BackC = 0x00FF00;
    part->RelWide = 60;
    part->RelStart = 20;
    TLegendSign legend;
    part->ToLegendSign(legend);
    EXPECT_EQ(std::tuple(legend.SignIndex1, legend.SignIndex2, legend.BackColor, legend.SignColor, legend.LegendText),
              std::tuple(3, 7, TColor(0x00FF00), TColor(0x0000FF), QStringLiteral("L3")));
    // The field names are easily confused: Quantity receives the part's percentage of 40, while
    // Percent and StartPercent receive its relative width 60 and start 20. The second sign, 7, has
    // no place in a sub sign.
    TCodeSignRef sub;
    part->ToSubSign(sub);
    EXPECT_EQ(
        std::tuple(sub.Index, int(sub.Quantity), sub.BackColor, sub.SignColor, int(sub.Percent), int(sub.StartPercent)),
        std::tuple(3, 40, TColor(0x00FF00), TColor(0x0000FF), 60, 20));
}

TEST_F(ObjectGraphicsTest, OnePicturePerLayerInTheRange) {
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // The layers end at 2, 4 and 6 and have no from-depth. The start of each picture has to come
    // from the end of the layer above, so the second runs from 2 to 4.
    for (int i = 1; i <= 3; ++i)
        SiteObjectFixture::AddRecord(layers, {{"LAYERID", QString::number(i)},
                                              {"LAYERCNTR", QStringLiteral("0")},
                                              {"DEPTHTO", QString::number(i * 2)}});
    TSVO_LayerPics pictures;
    EXPECT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*Object, QStringLiteral("LAYERS"), pictures));
    ASSERT_EQ(pictures.Count(), 3);
    EXPECT_EQ(pictures.BreakProz, 60);
    EXPECT_DOUBLE_EQ(pictures.At(1)->HG, 2);
    EXPECT_DOUBLE_EQ(pictures.At(1)->LG, 4);
    // without a dictionary the signs are empty; merging gives them a white back colour
    EXPECT_EQ(pictures.At(0)->FillSign.MainSignsC, 0);
    TSVO_LayerPics merged;
    merged.Settings.DoMerge = true;
    // Von and Bis take effect only with the automatic range switched off. Of the three layers just
    // the second lies in 3 to 4, and its picture is cut at the top from 2 to 3.
    merged.Settings.AutoRange = false;
    merged.Settings.Von = 3;
    merged.Settings.Bis = 4;
    EXPECT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*Object, QStringLiteral("LAYERS"), merged));
    ASSERT_EQ(merged.Count(), 1);
    EXPECT_DOUBLE_EQ(merged.At(0)->HG, 3);
    EXPECT_DOUBLE_EQ(merged.At(0)->LG, 4);
    EXPECT_EQ(merged.At(0)->FillSign.GetMainBackColor(), LayerSignWhite);
    TSVO_LayerPics none;
    EXPECT_FALSE(Graphics->LAYERS_CalculateMergedTablePictures(*Object, QStringLiteral("NONE"), none));
}

TEST(ComponentPicsWeightTest, SharesAreRemovedCutAndNormalised) {
    TSVO_ComponentPicsWeight pics;
    // A share of -1 means unknown. The parts are inserted unsorted to show that the list orders
    // them itself.
    for (int share : {-1, 5, 30, 10, -1}) {
        auto pic = std::make_unique<TSVO_ComponentPic>();
        pic->Anteil = share;
        pics.Insert(std::move(pic));
    }
    EXPECT_EQ(pics.At(0)->Anteil, 30); // largest first
    // Only the 5 is removed. A share equal to the limit stays, and so do both unknown ones, which
    // leaves 30, 10, -1 and -1; the cut to three then takes away one unknown share.
    EXPECT_EQ(pics.EntferneAnteile(10), 4);
    pics.Truncate(3);
    // The shares add up to 30 + 10 + 33.3 = 73.3. Scaled to 100 they become 40.9, 13.6 and 45.5,
    // rounded to 41, 14 and 45.
    pics.NormiereZu100();
    QStringList shares;
    for (const TSVO_ComponentPic* pic : pics) shares << QString::number(pic->Anteil);
    // 30, 10 and one unknown share of 100 / 3
    EXPECT_EQ(shares.join(QLatin1Char(' ')), QStringLiteral("41 14 45"));
}

// ---- component and symbol-log pictures

namespace {

// Layers coded through a small dictionary "KINDS" in PETRO: "sym" a symbol (graphic type 1, symbol 44, symbol-log
// group 2), "fill" a layer component (graphic type 2, sign 7), in standard 5.
class CodedGraphicsTest : public ObjectGraphicsTest {
protected:
    void SetUp() override {
        ObjectGraphicsTest::SetUp();
        // The registration must exist before the next statement, which dereferences the global to
        // add the dictionary. release() hands the object over to that raw pointer.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        TQClass_Dictionary* kinds = AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("KINDS"),
                                                      {"sym\tSymbol [s]\tS", "fill\tFill\tF", "none\tNothing\tN"},
                                                      QStringLiteral(","));
        // Only "sym" and "fill" are given a definition. The code "none" remains without graphics,
        // so tests can use it for layers that draw nothing.
        auto define = [&](const char* ACode, int AType, int ASymbol, int AIntensity) {
            TQClass_DictionaryCode* code = kinds->Codes()->FindCode(QLatin1String(ACode), false);
            TQClass_DictionaryCodeDef* def = code->CodeDefs()->DefaultCodeDef();
            def->Graphic()->SetGraphicType(quint16(AType));
            def->Graphic()->SetSymbolNumber(quint16(ASymbol));
            def->Sign()->SetIntensity(quint8(AIntensity));
            def->Sign()->SetSign1(7);
            return code;
        };
        define("sym", 1, 44, 0)->SetSymbolLogGroup(2);
        define("fill", 2, 0, 10);
        // the coding goes into the object's own definitions
        Object->TakeOwnObjectTypeDefinitions();
        // The structure is looked up after the object has taken its own definitions, so linking
        // PETRO to the dictionary does not alter the fixture's. The table is requested last, once
        // the field is coded.
        Structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
        TQClass_FieldDef* petro = Structure->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
        petro->SetField_Dic(QStringLiteral("KINDS"));
        petro->SetOptionBit(2, true);
        Layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    }
    TQClass_Record* Add(const char* ALayer, const char* ACounter, const char* AFrom, const char* ATo,
                        const char* APetro) {
        return SiteObjectFixture::AddRecord(Layers, {{"LAYERID", QLatin1String(ALayer)},
                                                     {"LAYERCNTR", QLatin1String(ACounter)},
                                                     {"DEPTHFROM", QLatin1String(AFrom)},
                                                     {"DEPTHTO", QLatin1String(ATo)},
                                                     {"PETRO", QLatin1String(APetro)}});
    }

    // Both pointers are obtained from Object in SetUp and are null until then. They are not owned
    // here and must not be used after the object is gone.
    TQClass_TableStructure* Structure = nullptr;
    TQClass_Table* Layers = nullptr;
};

} // namespace

TEST_F(CodedGraphicsTest, ComponentsByLayerType) {
    Add("1", "0", "", "6", "none");
    Add("1", "1", "2", "4", "sym");
    Add("1", "2", "4", "6", "fill");
    Add("1", "3", "0", "1", "none");
    TSVO_ComponentPics all;
    all.Settings.ATRCDrv = 5;
    EXPECT_TRUE(Graphics->LAYERS_ComponentsTARV_Z1(*Object, QStringLiteral("LAYERS"), QStringLiteral("PETRO"), all));
    // Two of the three components are drawn; the third is coded "none". The main record adds no
    // picture of its own.
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.At(0)->DrawType, TSVO_ComponentDrawType::svocdt_symbol);
    // A symbol is placed at the middle of its component: (2 + 4) / 2 = 3.
    EXPECT_DOUBLE_EQ(all.At(0)->Mitte, 3);
    EXPECT_EQ(all.At(0)->SymbolNr, 44);
    // The dictionary text is "Symbol [s]"; the bracketed part does not reach the legend.
    EXPECT_EQ(all.At(0)->LegendText, QStringLiteral("Symbol"));
    EXPECT_EQ(all.At(1)->DrawType, TSVO_ComponentDrawType::svocdt_layer);
    EXPECT_EQ(all.At(1)->FillSign.MainSignsC, 1);
    EXPECT_EQ(all.At(1)->LegendText, QStringLiteral("Fill"));
    // a symbol depth on a bound of the range is inside; a layer touching the range at one point is outside
    for (double von : {3.0, 3.5}) {
        TSVO_ComponentPics ranged;
        ranged.Settings.ATRCDrv = 5;
        ranged.Settings.AutoRange = false;
        ranged.Settings.Von = von;
        ranged.Settings.Bis = 4;
        Graphics->LAYERS_ComponentsTARV_Z1(*Object, QStringLiteral("LAYERS"), QStringLiteral("PETRO"), ranged);
        EXPECT_EQ(ranged.Count(), von == 3.0 ? 1 : 0) << von;
    }
    // only six object types draw components of plotted layers
    TSVO_ComponentPics held;
    // The list is filled beforehand to show that a refused object type leaves its content
    // untouched instead of clearing it.
    held.Add(std::make_unique<TSVO_ComponentPic>());
    EXPECT_FALSE(Graphics->LAYERS_ComponentsQ1(*Object, QStringLiteral("LAYERS"), held));
    EXPECT_EQ(held.Count(), 1);
}

TEST_F(CodedGraphicsTest, SymbolLogPicturesFillTheGapsBetweenComponents) {
    Add("1", "0", "", "10", "sym");
    Add("1", "1", "2", "4", "sym");
    Add("1", "2", "6", "8", "none");
    Add("2", "0", "", "12", "fill");
    TQOG_SymbolLogPictures plain;
    // Group 17 finds "sym", whose stored symbol-log group is 2, so the argument is not the stored
    // number itself. Layer 2 is coded "fill", which has no such group, and therefore yields no
    // picture.
    EXPECT_TRUE(Graphics->LAYERS_CalcSymbolLogPictures(*Object, QStringLiteral("LAYERS"), 17, false, plain, 5));
    ASSERT_EQ(plain.Count(), 1);
    EXPECT_DOUBLE_EQ(plain.At(0)->PictureBottom, 10);
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[0].SymbolNr, 44);
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[0].LegendText, QStringLiteral("Symbol"));
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[1].DrawType, 0);

    TQOG_SymbolLogPictures withComponents;
    Graphics->LAYERS_CalcSymbolLogPictures(*Object, QStringLiteral("LAYERS"), 17, true, withComponents, 5);
    QStringList ranges;
    for (const TQOG_SymbolLogPicture* picture : withComponents)
        ranges << QStringLiteral("%1-%2").arg(picture->PictureTop).arg(picture->PictureBottom);
    // The component at 2 to 4 splits layer 1, and the main layer's own symbol fills the rest, 0 to
    // 2 and 4 to 10. The component at 6 to 8 is coded "none" and does not interrupt the lower
    // part.
    EXPECT_EQ(ranges.join(QLatin1Char(' ')), QStringLiteral("0-2 2-4 4-10"));

    // a group below 15 matches no code
    TQOG_SymbolLogPictures none;
    EXPECT_FALSE(Graphics->LAYERS_CalcSymbolLogPictures(*Object, QStringLiteral("LAYERS"), 2, false, none, 5));
}
