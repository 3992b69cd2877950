// The picture records of the log drawing shifted for another elevation or an inclined borehole, and the look-ups a
// log makes in them: the paired groundwater level, the length of a pipe string, a data-sequence value by depth.
#include "objects/graphics/SV_DrawWellElements.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"

#include <tuple>
#include <vector>

using namespace quarvo;

namespace {

// Builds small lists of picture records by hand, shifts, scales or sorts them and checks the
// resulting depths. It adds nothing to QuarvoTest; the name just groups the tests.
class PictureShiftsTest : public QuarvoTest {};

using Layer = std::tuple<double, double, TSVO_LayerDrawType>;

// Copies top, bottom and draw type of each layer into tuples, so that a whole list can be compared
// with one expected value.
std::vector<Layer> Layers(const TSVO_LayerPics& APics) {
    std::vector<Layer> result;
    for (const TSVO_LayerPic* pic : APics) result.emplace_back(pic->HG, pic->LG, pic->DrawType);
    return result;
}

TEST_F(PictureShiftsTest, LayerListsClipAtTheLogStart) {
    using enum TSVO_LayerDrawType;
    // The layers 0 to 2 and 2 to 5 are shifted by each offset. With 1 they become 1 to 3 and 3 to
    // 6, and an undrawn layer from 0 to 1 fills the gap at the start. With -3 the first would be
    // -3 to -1 and collapses to 0, 0 undrawn, while the second, -1 to 2, is cut to 0 to 2. With 0
    // no filler is added.
    const struct {
        double Offset;
        std::vector<Layer> Expected;
    } cases[] = {
        {1, {{0, 1, svoldt_nodraw}, {1, 3, svoldt_mainlayer}, {3, 6, svoldt_mainlayer}}},
        {-3, {{0, 0, svoldt_nodraw}, {0, 2, svoldt_mainlayer}}},
        {0, {{0, 2, svoldt_mainlayer}, {2, 5, svoldt_mainlayer}}},
    };
    for (const auto& c : cases) {
        TSVO_LayerPics pics;
        pics.Add(std::make_unique<TSVO_LayerPic>(0, 2));
        pics.Add(std::make_unique<TSVO_LayerPic>(2, 5));
        // The component sits in the last layer, which is still the last one after a filler has
        // been put in front; the check below therefore asks for Count() - 1.
        pics.At(1)->SubPicsNeeded().Insert(std::make_unique<TSVO_ComponentPic>());
        pics.At(1)->SubPics->At(0)->LG = 4;
        pics.RecalcElevation(c.Offset);
        EXPECT_EQ(Layers(pics), c.Expected) << c.Offset;
        // The components of a layer move with it, unclipped.
        EXPECT_DOUBLE_EQ(pics.At(pics.Count() - 1)->SubPics->At(0)->LG, 4 + c.Offset) << c.Offset;
    }
}

TEST_F(PictureShiftsTest, WellRecordsClipAtTheLogStart) {
    TSVO_DrawWellElements well;
    // With the shift of -2 below, 1 to 3 becomes -1 to 1 and is cut to 0 to 1. The second, 0 to
    // 1.5, ends above the start and collapses to 0, 0 undrawn. Both records stay in the list, so
    // their indexes do not change.
    well.BackFillElements.Add(std::make_unique<TSVO_BackFillPic>(1, 3, 0.2, TDrawSign{}, 0));
    well.BackFillElements.Add(std::make_unique<TSVO_BackFillPic>(0, 1.5, 0.2, TDrawSign{}, 0));
    well.CasingElements.Insert(std::make_unique<TSVO_WellPic>(1, 0.5, 4, 0.1, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    well.ElementTexts.Insert(std::make_unique<TSVO_WellTextPic>(1, 0, 0, 0, QStringLiteral("top"), false, 0));
    well.ElementTexts.Insert(std::make_unique<TSVO_WellTextPic>(5, 0, 0, 0, QStringLiteral("base"), false, 0));
    well.DepthTexts.Add(1);
    well.DepthTexts.Add(2);
    well.DepthTexts.Add(4);
    well.MinDepth = 0;
    well.MaxDepth = 5;

    well.RecalcElevation(-2);

    using enum TSVO_WellPicDrawType;
    const TSVO_BackFillPic* kept = well.BackFillElements.At(0);
    EXPECT_EQ(std::tuple(kept->DepthFrom, kept->DepthTo, kept->DrawElType), std::tuple(0.0, 1.0, svowpdt_draw));
    const TSVO_BackFillPic* gone = well.BackFillElements.At(1);
    EXPECT_EQ(std::tuple(gone->DepthFrom, gone->DepthTo, gone->DrawElType), std::tuple(0.0, 0.0, svowpdt_nodraw));
    const TSVO_WellPic* pipe = well.CasingElements.At(0);
    EXPECT_EQ(std::tuple(pipe->HG, pipe->LG, pipe->DrawElType), std::tuple(0.0, 2.0, svowpdt_draw));
    // The text at 1 would move to -1; it is set to 0 and marked as not drawn, while the one at 5
    // moves to 3 and is still drawn.
    EXPECT_EQ(std::tuple(well.ElementTexts.At(0)->Teufe, well.ElementTexts.At(0)->DrawElType),
              std::tuple(0.0, svowpdt_nodraw));
    EXPECT_EQ(std::tuple(well.ElementTexts.At(1)->Teufe, well.ElementTexts.At(1)->DrawElType),
              std::tuple(3.0, svowpdt_draw));
    // Labels above the log start are marked, a label at the start stays.
    EXPECT_EQ(std::vector<double>({well.DepthTexts.At(0), well.DepthTexts.At(1), well.DepthTexts.At(2)}),
              std::vector<double>({-9999.0, 0.0, 2.0}));
    // The depth limits are shifted without clipping, unlike the records: 0 becomes -2.
    EXPECT_EQ(std::tuple(well.MinDepth, well.MaxDepth), std::tuple(-2.0, 3.0));

    // The argument works as a factor on the depths already shifted: the pipe's end goes from 2 to
    // 1, the last label from 2 to 1 and the maximum from 3 to 1.5.
    well.RecalcBoreholeAngle(0.5);
    EXPECT_DOUBLE_EQ(well.CasingElements.At(0)->LG, 1.0);
    EXPECT_DOUBLE_EQ(well.DepthTexts.At(2), 1.0);
    EXPECT_DOUBLE_EQ(well.MaxDepth, 1.5);
}

TEST_F(PictureShiftsTest, DataSequenceTopsAtOrAboveTheStartStay) {
    TSVO_DataSeqPics values;
    // Insert orders by the top, so the records given as 2, 0, -1 stand as -1, 0, 2 and the indexes
    // below follow that order.
    values.Insert(std::make_unique<TSVO_DataSeqPic>(2, 3, 7.5, true, QString(), 0));
    values.Insert(std::make_unique<TSVO_DataSeqPic>(0, 1, 1.0, true, QString(), 0));
    values.Insert(std::make_unique<TSVO_DataSeqPic>(-1, 0.5, 0, false, QString(), 0));
    ASSERT_EQ(values.At(0)->HG, -1);

    values.RecalcElevation(0);
    EXPECT_EQ(values.At(2)->LG, 3);

    // A top at or above 0 stays while its bottom moves, which stretches the record: -1 to 0.5
    // becomes -1 to 2.5, and 0 to 1 becomes 0 to 3. A top below the start moves along with its
    // bottom: 2 to 3 becomes 4 to 5.
    values.RecalcElevation(2);
    EXPECT_EQ(std::tuple(values.At(0)->HG, values.At(0)->LG), std::tuple(-1.0, 2.5));
    EXPECT_EQ(std::tuple(values.At(1)->HG, values.At(1)->LG), std::tuple(0.0, 3.0));
    EXPECT_EQ(std::tuple(values.At(2)->HG, values.At(2)->LG), std::tuple(4.0, 5.0));

    // The look-up goes by the bottom depth, and a difference of 1e-7 is already too much for a
    // match.
    EXPECT_EQ(values.GetByLG(3.0), values.At(1));
    EXPECT_EQ(values.GetByLG(3.0000001), nullptr);

    // Starts as true so that the false for a record without a value must come from the call.
    // SetNewValue then makes the record valid as well as storing the number.
    bool valid = true;
    EXPECT_EQ(values.At(0)->GetCalulationValue(valid), 0);
    EXPECT_FALSE(valid);
    values.At(0)->SetNewValue(4.25);
    EXPECT_EQ(values.At(0)->GetCalulationValue(valid), 4.25);
    EXPECT_TRUE(valid);
}

TEST_F(PictureShiftsTest, DataSequenceRangeResets) {
    TSVO_DataSeqPics values;
    EXPECT_EQ(values.RangeInfo.AfterRangeDepth, 1.7e38);
    EXPECT_EQ(values.RangeInfo.BeforeBegPicture, -1);
    // Each member checked below is first moved away from its initial value, so a reset that
    // forgets one of them fails.
    values.RangeInfo.AfterRangeDepth = 12;
    values.RangeInfo.BeforeBegPicture = 4;
    values.RangeInfo.AutoRange = false;
    values.RangeInfo.BeforeRangeFnd = true;
    values.ResetRange();
    EXPECT_EQ(values.RangeInfo.AfterRangeDepth, 1.7e38);
    EXPECT_EQ(values.RangeInfo.BeforeBegPicture, -1);
    EXPECT_TRUE(values.RangeInfo.AutoRange);
    EXPECT_FALSE(values.RangeInfo.BeforeRangeFnd);
}

// Makes a groundwater level from its depth, its type and the number of its measurement, the three
// values that the pairing works with.
std::unique_ptr<TSVO_GWaterPic> Level(double ALG, quint8 AType, int ASNumb) {
    auto level = std::make_unique<TSVO_GWaterPic>();
    level->LG = ALG;
    level->GWType = AType;
    level->SNumb = ASNumb;
    return level;
}

TEST_F(PictureShiftsTest, GroundwaterLevelsPairWithinTheirMeasurement) {
    // Depth order: 1.0 (type 1, #1), 2.0 (type 3, #2), 3.0 (type 1, #3), 4.0 (type 2, #1), 5.0 (type 4, #2),
    // 6.0 (type 7, #3), 7.0 (type 5, #4).
    TSVO_GWaterPics levels;
    levels.Insert(Level(4.0, 2, 1));
    levels.Insert(Level(1.0, 1, 1));
    levels.Insert(Level(2.0, 3, 2));
    levels.Insert(Level(5.0, 4, 2));
    levels.Insert(Level(3.0, 1, 3));
    levels.Insert(Level(6.0, 7, 3));
    levels.Insert(Level(7.0, 5, 4));
    // Finds a level by its depth, independent of its index. The exact comparison holds because the
    // same literals were stored unchanged. The cast gives both returns the same type, which the
    // lambda needs to deduce its result.
    auto at = [&](double ALG) {
        for (TSVO_GWaterPic* level : levels)
            if (level->LG == ALG) return level;
        return static_cast<TSVO_GWaterPic*>(nullptr);
    };
    EXPECT_EQ(levels.FindSecondGW(at(4.0)), at(1.0));  // type 2: the shallower level of its measurement
    EXPECT_EQ(levels.FindSecondGW(at(2.0)), at(5.0));  // type 3: the deeper one, of type 4
    EXPECT_EQ(levels.FindSecondGW(at(6.0)), at(3.0));  // type 7: any level of its measurement
    EXPECT_EQ(levels.FindSecondGW(at(7.0)), nullptr);  // type 5 pairs with none
    EXPECT_EQ(levels.FindSecondGW(at(1.0)), nullptr);

    // Without a deeper level of its measurement a level of type 3 pairs with the next level when that is of type 1;
    // a type-2 level without a shallower one with the level before it.
    TSVO_GWaterPics alone;
    // The levels asked for below, with measurements 9, 5 and 7, have no partner of the same
    // number, so the choice falls to their neighbours in depth.
    alone.Insert(Level(1.0, 1, 8));
    alone.Insert(Level(2.0, 2, 9));
    alone.Insert(Level(3.0, 3, 5));
    alone.Insert(Level(4.0, 1, 6));
    alone.Insert(Level(5.0, 3, 7));
    alone.Insert(Level(6.0, 4, 6));
    EXPECT_EQ(alone.FindSecondGW(alone.At(2)), alone.At(3));
    EXPECT_EQ(alone.FindSecondGW(alone.At(1)), alone.At(0));
    EXPECT_EQ(alone.FindSecondGW(alone.At(4)), nullptr);  // the next level is of type 4
}

// Depths that differ only by the representation error of a calculation count as equal: such records keep the
// order in which they came, in every list that orders by depth.
TEST_F(PictureShiftsTest, NearlyEqualDepthsKeepTheirOrderOfArrival) {
    // The difference is large enough for the two doubles to be unequal, so a plain less-than would
    // put 1.0 first. Each list gets the deeper value first and must leave it there.
    const double deeper = 1.0 + 1e-13;
    const std::vector<int> arrival({0, 1});

    TSVO_GWaterPics levels;
    levels.Insert(Level(deeper, 1, 0));
    levels.Insert(Level(1.0, 1, 1));
    EXPECT_EQ(std::vector<int>({levels.At(0)->SNumb, levels.At(1)->SNumb}), arrival) << "groundwater";

    TSVO_SubLayerTexts texts;
    for (const double depth : {deeper, 1.0}) {
        auto text = std::make_unique<TSVO_SubLayerText>();
        text->SortTiefe = depth;
        // The count before the insertion serves as the arrival number: 0 for the first text, 1 for
        // the second. The symbol log does the same with PictureTop.
        text->TheText = QString::number(texts.Count());
        texts.Insert(std::move(text));
    }
    EXPECT_EQ(texts.At(0)->TheText, QStringLiteral("0")) << "component texts";

    TQOG_SymbolLogPictures symbols;
    for (const double depth : {deeper, 1.0}) {
        auto symbol = std::make_unique<TQOG_SymbolLogPicture>();
        symbol->PictureBottom = depth;
        symbol->PictureTop = symbols.Count();
        symbols.Insert(std::move(symbol));
    }
    EXPECT_EQ(symbols.At(0)->PictureTop, 0) << "symbol log";

    TSVO_LayerPics layers;
    layers.Add(std::make_unique<TSVO_LayerPic>(0, deeper));
    layers.Add(std::make_unique<TSVO_LayerPic>(1, 1.0));
    // These lists are filled with Add and ordered afterwards, so here the sort itself has to keep
    // equal elements in their order.
    layers.SortUp();
    EXPECT_EQ(layers.At(0)->HG, 0) << "layers";

    TSVO_LayerTexts layerTexts;
    layerTexts.Add(std::make_unique<TSVO_LayerText>(deeper, nullptr));
    layerTexts.Add(std::make_unique<TSVO_LayerText>(1.0, nullptr));
    layerTexts.At(0)->TheText = QStringLiteral("first");
    layerTexts.SortUp();
    EXPECT_EQ(layerTexts.At(0)->TheText, QStringLiteral("first")) << "layer texts";
    // depths that really differ are still ordered
    layerTexts.At(1)->LG = 0.5;
    // The second text has no wording; with its depth at 0.5 it is clearly shallower and moves to
    // the front, so the empty text is now first.
    layerTexts.SortUp();
    EXPECT_TRUE(layerTexts.At(0)->TheText.isEmpty());
}

TEST_F(PictureShiftsTest, PipeStringLength) {
    TSVO_WellPics parts;
    parts.Insert(std::make_unique<TSVO_WellPic>(1, 2, 5, 0.1, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    parts.Insert(std::make_unique<TSVO_WellPic>(1, 0.5, 3, 0.1, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    parts.Insert(std::make_unique<TSVO_WellPic>(2, 0, 20, 0.1, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    parts.Insert(std::make_unique<TSVO_WellPic>(3, -1e38, 1e38, 0.1, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    // The length runs from the shallowest top to the deepest bottom of the string: 5 - 0.5 = 4.5.
    // Adding the parts, 3 and 2.5, would count the overlap from 2 to 3 twice.
    EXPECT_DOUBLE_EQ(parts.GetRohrFolgenLen(1), 4.5);
    EXPECT_DOUBLE_EQ(parts.GetRohrFolgenLen(2), 20);
    // A string number without parts gives 0, and so does string 3, whose depths are the extreme
    // values of -1e38 and 1e38.
    EXPECT_EQ(parts.GetRohrFolgenLen(7), 0);
    EXPECT_EQ(parts.GetRohrFolgenLen(3), 0);
}

TEST_F(PictureShiftsTest, ComponentsOrderByFolge) {
    TSVO_ComponentPics components;
    for (const int folge : {3, 1, 2, 1}) {
        auto component = std::make_unique<TSVO_ComponentPic>();
        component->Folge = folge;
        // The arrival index is kept in SymbolNr to tell the two components with Folge 1 apart. For
        // 3, 1, 2, 1 the sorted order is 1, 3, 2, 0: the equal ones stay as they came.
        component->SymbolNr = components.Count();
        components.Add(std::move(component));
    }
    components.Sort(TComponentPicsOrder());
    std::vector<int> order;
    for (const TSVO_ComponentPic* component : components) order.push_back(component->SymbolNr);
    EXPECT_EQ(order, std::vector<int>({1, 3, 2, 0}));
}

} // namespace
