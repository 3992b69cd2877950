// The series of a data-sequence column: pictures built from loaded values for a fixed or automatic range, linked
// second values, gaps cut into curves, stacking, the master series and value range, elevation shifts, legend
// colours; the parameter's source and the drawing settings by drawing type; angles of symbols.
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "elements/TQClass_LegendMacros.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DataSeqStatistic.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/SiteObjectFixture.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/TQAction.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <limits>

namespace quarvo::test {
namespace {

// One row for a loaded table. The value is text rather than a number, so a test can feed "<0.5",
// an empty string or "abc" and check how the pictures read it.
struct TLoaded {
    double Depth;
    const char* Value;
};

// Every test starts from a new settings root, which owns the series, their loaded tables and their
// pictures; the references handed out by the helpers live no longer than it. A fresh root already
// has series 0, so First() can be used without adding one.
class DataSeqSeriesTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_DataSeq> Settings = CreateRoot<TQClass_DataSeq>();
    TQClass_DataSeqSeries& Series() const { return *Settings->Serien(); }
    TQClass_DataSeqSerie& First() const { return *Series().Serie(0); }

    // Appends behind the series a new root comes with, so the first call yields series 1, not
    // series 0.
    TQClass_DataSeqSerie& AddSerie() { return *Series().AddClassToCollection<TQClass_DataSeqSerie>(); }

    // Rows are appended in the order given and nothing is cleared or sorted. Tests use this to
    // present depths out of order or twice, and a second call on the same table would add to the
    // first.
    static void Fill(TQClass_Table& ATable, std::initializer_list<TLoaded> AValues) {
        for (const TLoaded& value : AValues) {
            TQClass_Record* record = ATable.AppendRecord();
            record->SetValueReal(dslf_Depth, value.Depth, 4);
            record->SetValue(dslf_Value, QLatin1String(value.Value));
        }
    }

    // A record of the series' first object with the values, its pictures built for the whole depth.
    static TDataSequenceObjectData& Loaded(TQClass_DataSeqSerie& ASerie, std::initializer_list<TLoaded> AValues) {
        // Each call adds a further object record, even though the name "B1" stays the same. A
        // second call on one series therefore leaves the earlier pictures in place and puts the
        // new ones into the next entry of ObjectData, which the master series test relies on.
        TDataSequenceObjectData* data = ASerie.SeriesData()->AddObjectData(QStringLiteral("B1"), 0);
        Fill(*data->LoadedData, AValues);
        // With the last argument true the range follows the data, so the bounds 0 and 0 cut
        // nothing off.
        ASerie.CalcSONPic(*data, 0, 0, true);
        return *data;
    }

    // The values come in picture order, and the number of a gap is included too, because WertOK is
    // not looked at.
    static QList<double> Values(const TSVO_DataSeqPics& APictures) {
        QList<double> values;
        for (const TSVO_DataSeqPic* pic : APictures) values << pic->Wert;
        return values;
    }
};

// A picture reaches from the depth of the previous record (HG) down to the depth of its own record
// (LG) and carries the value of that lower record. Cutting to a range moves these edges, marks the
// moved ones as calculated, and keeps the nearest record on either side in RangeInfo.
TEST_F(DataSeqSeriesTest, AFixedRangeCutsThePicturesAndRemembersTheValuesOutsideIt) {
    TDataSequenceObjectData* data = First().SeriesData()->AddObjectData(QStringLiteral("B1"), 0);
    Fill(*data->LoadedData, {{5, "1"}, {12, "2"}, {25, "3"}});
    // The records at 5, 12 and 25 give the intervals 0 to 5, 5 to 12 and 12 to 25. The range 10 to
    // 20 drops the first and shortens the others to 10 to 12 and 12 to 20.
    ASSERT_TRUE(First().CalcSONPic(*data, 10, 20, false));
    const TSVO_DataSeqPics& pics = data->SONPics;
    ASSERT_EQ(pics.Count(), 2);
    EXPECT_EQ(pics.At(0)->HG, 10);
    EXPECT_EQ(pics.At(0)->LG, 12);
    EXPECT_TRUE(pics.At(0)->HGCalculated);
    EXPECT_FALSE(pics.At(0)->LGCalculated);
    EXPECT_EQ(pics.At(1)->HG, 12);
    EXPECT_EQ(pics.At(1)->LG, 20);
    EXPECT_FALSE(pics.At(1)->HGCalculated);
    EXPECT_TRUE(pics.At(1)->LGCalculated);
    // The value 3 belongs to the record at 25, below the range, yet it is kept because its
    // interval begins at 12 and covers the end of the range.
    EXPECT_EQ(Values(pics), QList<double>({2, 3}));
    const TSVO_DataSeqRangeInfo& range = pics.RangeInfo;
    EXPECT_FALSE(range.AutoRange);
    EXPECT_EQ(range.BeforeRangeDepth, 5);
    EXPECT_EQ(range.BeforeRangeValue, 1);
    EXPECT_TRUE(range.BeforeRangeFnd);
    EXPECT_EQ(range.AfterRangeDepth, 25);
    EXPECT_EQ(range.AfterRangeValue, 3);
    // The extremes come from the pictures that remain: the value 1 at depth 5 is remembered as
    // lying before the range but does not lower the minimum.
    EXPECT_EQ(data->MinValue, 2);
    EXPECT_EQ(data->MaxValue, 3);

    // a page that starts above the first picture takes the values remembered before the range
    TSVO_DataSeqRangeInfo before;
    // Depth 8 lies above the first picture, which begins at 10, so no picture precedes the page
    // and the index is -1.
    data->GetBeforePageRangeInfo(8, before);
    EXPECT_EQ(before.BeforeRangeDepth, 5);
    EXPECT_EQ(before.BeforeBegPicture, -1);
    // Depth 15 falls into the second picture. What precedes the page is now the record at 12, the
    // lower edge of picture 0.
    data->GetBeforePageRangeInfo(15, before);
    EXPECT_EQ(before.BeforeRangeDepth, 12);
    EXPECT_EQ(before.BeforeBegPicture, 0);

    // a record exactly at the range start: a picture of no height there
    TDataSequenceObjectData* start = First().SeriesData()->AddObjectData(QStringLiteral("B2"), 0);
    Fill(*start->LoadedData, {{10, "4"}, {15, "5"}});
    ASSERT_TRUE(First().CalcSONPic(*start, 10, 20, false));
    ASSERT_EQ(start->SONPics.Count(), 2);
    EXPECT_EQ(start->SONPics.At(0)->HG, 10);
    EXPECT_EQ(start->SONPics.At(0)->LG, 10);
    // an empty range gives nothing but the record at its start
    EXPECT_FALSE(First().CalcSONPic(*data, 30, 30, false));
}

// Covers how texts become numbers and how linked values find their pictures. Linked values are
// matched by depth, not by row number, and a text that is no number still yields a picture, marked
// as not valid, so the curve has a gap there instead of a missing interval.
TEST_F(DataSeqSeriesTest, ValueTextsAndLinkedSecondValues) {
    TDataSequenceObjectData* data = First().SeriesData()->AddObjectData(QStringLiteral("B1"), 0);
    Fill(*data->LoadedData, {{1, "<0.5"}, {2, ">7"}, {2, "8"}, {3, ""}, {4, "abc"}});
    // The linked rows are deliberately out of order: depth 1 comes second and has to reach the
    // first picture, while the two rows at depth 2 keep their order among themselves.
    Fill(*data->LinkedData, {{2, "20"}, {1, "10"}, {2, "21"}});
    ASSERT_TRUE(First().CalcSONPic(*data, 0, 0, true));
    const TSVO_DataSeqPics& pics = data->SONPics;
    ASSERT_EQ(pics.Count(), 5);
    EXPECT_EQ(pics.At(0)->Wert, 0.5);
    EXPECT_TRUE(pics.At(0)->WertOK);
    EXPECT_EQ(pics.At(0)->TheText, "<0.5");
    // In an automatic range the first picture starts at 0, not at the depth of the first record.
    EXPECT_EQ(pics.At(0)->HG, 0);
    EXPECT_EQ(pics.At(0)->SecWert, 10);
    EXPECT_EQ(pics.At(1)->Wert, 7);
    // two records at one depth take the first and the second linked value of that depth
    EXPECT_EQ(pics.At(1)->SecWert, 20);
    EXPECT_EQ(pics.At(2)->SecWert, 21);
    EXPECT_TRUE(pics.At(2)->SecWertOK);
    EXPECT_FALSE(pics.At(3)->WertOK) << "an empty text is a gap";
    // No linked row exists at depth 3, so the second value is missing as well.
    EXPECT_FALSE(pics.At(3)->SecWertOK);
    EXPECT_FALSE(pics.At(4)->WertOK);
    // "<0.5" counts as 0.5 and ">7" as 7; the empty text and "abc" are left out, otherwise a 0
    // could become the minimum.
    EXPECT_EQ(data->MinValue, 0.5);
    EXPECT_EQ(data->MaxValue, 8);

    // the pictures stay sorted by their tops when the depths come out of order
    TDataSequenceObjectData* unordered = First().SeriesData()->AddObjectData(QStringLiteral("B3"), 0);
    // Each top is the depth of the record before it in table order: depth 5 gets top 0, depth 2
    // gets top 5, depth 1 gets top 2. Sorted by top, the values read 1, 3, 2.
    Fill(*unordered->LoadedData, {{5, "1"}, {2, "2"}, {1, "3"}});
    First().CalcSONPic(*unordered, 0, 0, true);
    QList<double> tops;
    for (const TSVO_DataSeqPic* pic : unordered->SONPics) tops << pic->HG;
    EXPECT_EQ(tops, QList<double>({0, 2, 5}));
    EXPECT_EQ(Values(unordered->SONPics), QList<double>({1, 3, 2}));

    // no valid value: the range of the record is 0 to 0
    TDataSequenceObjectData* empty = First().SeriesData()->AddObjectData(QStringLiteral("B2"), 0);
    Fill(*empty->LoadedData, {{1, ""}});
    First().CalcSONPic(*empty, 0, 0, true);
    EXPECT_EQ(empty->MinValue, 0);
    EXPECT_EQ(empty->MaxValue, 0);
}

// Cutting replaces one picture over a long interval by an invalid one for the gap and a thin valid
// one just above the record, so the measured value itself survives. It depends on the drawing type
// and on the curve's own setting, both of which are changed step by step on the same pictures.
TEST_F(DataSeqSeriesTest, CurvesAreInterruptedAtLongIntervals) {
    First().Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
    TDataSequenceObjectData& data = Loaded(First(), {{5, "1"}, {5.5, "2"}});
    // without the series' own setting nothing is cut
    First().SchneideLeerStellen(data.SONPics, false, 1);
    EXPECT_EQ(data.SONPics.Count(), 2);

    First().Graphic()->Curve()->SetCutCurve(true);
    // The interval 0 to 5 is cut, while 5 to 5.5 stays whole although the length passed is 0; so 0
    // is not taken literally as the longest interval allowed.
    First().SchneideLeerStellen(data.SONPics, false, 0);
    ASSERT_EQ(data.SONPics.Count(), 3);
    const struct {
        double HG, LG;
        bool Valid;
    } expected[] = {{0, 4.999, false}, {4.999, 5, true}, {5, 5.5, true}};
    // Doubles are compared with a tolerance because 4.999 is a computed edge, 0.001 above the
    // record at 5.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(data.SONPics.At(i)->HG, expected[i].HG) << i;
        EXPECT_DOUBLE_EQ(data.SONPics.At(i)->LG, expected[i].LG) << i;
        EXPECT_EQ(data.SONPics.At(i)->WertOK, expected[i].Valid) << i;
    }
    // tables are never cut
    First().Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_table);
    // The curve setting is still on and the length passed is far below every interval, so the
    // unchanged count can be due to the table type alone.
    First().SchneideLeerStellen(data.SONPics, true, 0.0001);
    EXPECT_EQ(data.SONPics.Count(), 3);
}

// Each series ends up with its own value plus those of all series after it, so the first one
// carries the total. A depth stays only if every series has a record there: the third has none at
// 2, which removes that depth from the other two.
TEST_F(DataSeqSeriesTest, StackingAddsTheSeriesUpAndDropsDepthsThatOneLacks) {
    for (const bool to100 : {false, true}) {
        SCOPED_TRACE(to100);
        // Stacking has overwritten the pictures of the previous pass, so they are cleared before
        // the same values are loaded again; otherwise the second pass could work on sums.
        Series().ClearSeriesPictures();
        while (Series().SerieCount() < 3) AddSerie();
        Loaded(*Series().Serie(0), {{1, "2"}, {2, "4"}});
        Loaded(*Series().Serie(1), {{1, "3"}, {2, "4"}});
        Loaded(*Series().Serie(2), {{1, "5"}});
        Series().CalcStapel(to100);
        // At depth 1 the values 2, 3 and 5 add up to 10, 8 and 5. Scaled to 100 the total of 10
        // becomes 100, and the others become 80 and 50.
        const QList<double> full = to100 ? QList<double>{100} : QList<double>{10};
        EXPECT_EQ(Values(*Series().Serie(0)->SeriesData()->GetMasterSONPics()), full);
        EXPECT_EQ(Values(*Series().Serie(1)->SeriesData()->GetMasterSONPics()), QList<double>({to100 ? 80.0 : 8.0}));
        EXPECT_EQ(Values(*Series().Serie(2)->SeriesData()->GetMasterSONPics()), QList<double>({to100 ? 50.0 : 5.0}));
    }
}

// The steps build on each other: no pictures at all, two series of equal depth, then a deeper
// record in the second series, whose elevation is finally changed. The order matters, since each
// step expects the records the earlier ones added.
TEST_F(DataSeqSeriesTest, TheMasterSeriesReachesDeepestAndTheRangeSpansAllSeries) {
    // Without pictures the value range is 0 to 0 and there is no master series, so callers have to
    // expect a null pointer.
    Series().CalcMinMaxValues();
    EXPECT_EQ(Series().MinSonValue, 0);
    EXPECT_EQ(Series().MaxSonValue, 0);
    EXPECT_EQ(Series().GetMasterSerie(), nullptr);

    TQClass_DataSeqSerie& second = AddSerie();
    Loaded(First(), {{1, "-2"}, {4, "3"}});
    Loaded(second, {{2, "7"}, {4, "1"}});
    TSVO_DataSeqPics* pictures = nullptr;
    EXPECT_EQ(Series().GetMasterSerie(pictures), &First()) << "the first wins on equal depths";
    EXPECT_EQ(pictures, &First().SeriesData()->GetMasterObjectData()->SONPics);
    // This becomes the second object record of the series. Its depth of 6 exceeds the 4 of the
    // first series and makes this series the master, with the pictures of that very record.
    Loaded(second, {{6, "9"}});
    EXPECT_EQ(Series().GetMasterSerie(pictures), &second);
    EXPECT_EQ(pictures, &second.SeriesData()->ObjectData[1]->SONPics);

    Series().CalcMinMaxValues();
    // The range takes in every record of both series: -2 comes from the first series and 9 from
    // the added record of the second.
    EXPECT_EQ(Series().MinSonValue, -2);
    EXPECT_EQ(Series().MaxSonValue, 9);
    double from = 0, to = 0;
    // The depths are narrower than the values here: 1 to 4 leaves out the added record at 6,
    // although its value 9 counts above.
    Series().CalculateMinMaxDepth(from, to);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 4);

    // elevations: every picture moves by the greatest elevation minus its object's
    second.SeriesData()->ObjectData[1]->Elevation = 2;
    EXPECT_EQ(Series().FirstSeriesElevation(), 0);
    // The shift is the given elevation minus that of the object. The first series has elevation 0
    // and moves by 2, from 1 to 3; the record with elevation 2 moves by 0 and stays at 6.
    Series().CalcElevations(2);
    EXPECT_EQ(First().SeriesData()->GetMasterSONPics()->At(0)->LG, 3);
    EXPECT_EQ(second.SeriesData()->ObjectData[1]->SONPics.At(0)->LG, 6);
    EXPECT_FALSE(First().IsEmptySerie());
    Series().ClearSeriesPictures();
    EXPECT_TRUE(First().IsEmptySerie());
}

// The width is not that of the text itself but of as many eights as the longest text has
// characters: "<0.25" has five, hence "88888". The table font gives the single width and the font
// of the peak values the other.
TEST_F(DataSeqSeriesTest, TextWidthsAreThoseOfTheLongestTextInEights) {
    TWO_System world = TWO_System::CreatePage(1000, 1000);
    // Starting from -1 shows that the call writes 0 for a series without pictures instead of
    // leaving the variables alone.
    int single = -1, peak = -1;
    Series().GetMaxTxtLen(&world, single, peak);
    EXPECT_EQ(single, 0);
    EXPECT_EQ(peak, 0);
    Loaded(First(), {{1, "1.5"}, {2, "<0.25"}, {3, "7"}});
    // The two fonts must differ in size, or the test could not tell which of them each width was
    // measured with.
    First().Graphic()->Ausreisser()->Schriftart()->SetFontSize(20);
    int eights = 0, peakEights = 0, height = 0;
    GetTextExtend(*First().Graphic()->Tabelle()->Schriftart(), &world, QStringLiteral("88888"), eights, height);
    GetTextExtend(*First().Graphic()->Ausreisser()->Schriftart(), &world, QStringLiteral("88888"), peakEights, height);
    ASSERT_GT(eights, 0);
    ASSERT_NE(peakEights, eights);
    Series().GetMaxTxtLen(&world, single, peak);
    EXPECT_EQ(single, eights);
    EXPECT_EQ(peak, peakEights);
    First().Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_table);
    Series().GetMaxTxtLen(&world, single, peak);
    EXPECT_EQ(single, eights);
    EXPECT_EQ(peak, 0) << "a table has no peak values";
}

// The legend reads a colour number for each picture from the data sequence at the same depth.
// Numbers are rounded and held between 0 and 0xFFFFFF; a text that is no number, or a depth
// without a record, gives white.
TEST_F(DataSeqSeriesTest, LegendColoursAreHeldToTheColourRange) {
    SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    TQClass_Table* colours = object->DATASEQ_CreateNew(QStringLiteral("Colours"));
    const char* texts[] = {"255", "-5", "1e12", "NaN", "red", "", "1.6"};
    for (int i = 0; i < 7; ++i)
        SiteObjectFixture::AddRecord(colours,
                                     {{"DEPTH", QString::number(i + 1)}, {"SNDVALUE", QLatin1String(texts[i])}});
    ASSERT_EQ(colours->TableStructure()->GetFieldDefs()->FindFieldIndex(QStringLiteral("SNDVALUE")), 4);

    TQClass_DataSeqCurveLegend* legend = First().Graphic()->Curve()->CurveLegend();
    legend->SetUseLegend(true);
    legend->SetColorLegendType(TColorLegendType::tclt_serie);
    // Written in lower case on purpose: the data sequence is called "Colours", and the lookup has
    // to ignore case.
    legend->SetDataSequenceParam(QStringLiteral("colours"));
    EXPECT_TRUE(First().UseSeriesLegend());
    EXPECT_FALSE(First().UseChartLegend());
    TDataSequenceObjectData& data =
        Loaded(First(), {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "1"}, {9, "1"}});
    // A colour that none of the texts yields is set first, so a white result proves that the
    // picture was written and not just skipped.
    for (TSVO_DataSeqPic* pic : data.SONPics) pic->PicColor = 0x123;
    First().CalculateSeriesLegend(object.get());
    QList<qint32> result;
    for (const TSVO_DataSeqPic* pic : data.SONPics) result << pic->PicColor;
    // Taken in turn: 255 stays, -5 rises to 0, 1e12 falls to 0xFFFFFF, "NaN", "red" and the empty
    // text turn white, 1.6 rounds to 2, and depth 9 has no colour record.
    EXPECT_EQ(result, QList<qint32>({255, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 2, 0xFFFFFF}));

    // a cancelled busy window stops at once and keeps what was set
    for (TSVO_DataSeqPic* pic : data.SONPics) pic->PicColor = 0x123;
    ProgressCancelled = true;
    First().CalculateSeriesLegend(object.get());
    EXPECT_EQ(data.SONPics.At(0)->PicColor, 0x123);
    // The flag outlasts the call, so it is set back before anything else can run into it.
    ProgressCancelled = false;
}

// The source is read from the start of the parameter name, and a query name takes precedence over
// any tag. The blanks belong to the tag: "->PROBE" lacks one, so it is an ordinary data sequence
// and keeps its full text.
TEST_F(DataSeqSeriesTest, TheSourceOfAParameterFollowsItsTag) {
    TQClass_DataSeqParam& param = *First().ParamDef();
    const struct {
        const char* Name;
        const char* Query;
        TSV_DataSequenceSource Source;
        int Image;
        const char* WithoutTag;
    } cases[] = {
        {"-> PROBE", "", TSV_DataSequenceSource::dsqsource_Samples, 77, "PROBE"},
        {"-|  LAYERS:CODE", "", TSV_DataSequenceSource::dsqsource_Layers, 28, "LAYERS:CODE"},
        {"-+  GENMAIN:ZCOORDB", "", TSV_DataSequenceSource::dsqsource_GeneralData, 34, "GENMAIN:ZCOORDB"},
        {"-}  WATER:PH", "", TSV_DataSequenceSource::dsqsource_MESSamples, 98, "WATER:PH"},
        {"-;  WATER:PH", "", TSV_DataSequenceSource::dsqsource_MESFilters, 98, "WATER:PH"},
        {"-:  WATER:PH", "", TSV_DataSequenceSource::dsqsource_MESObject, 98, "WATER:PH"},
        {"Qc", "", TSV_DataSequenceSource::dsqsource_DataSequence, 9, "Qc"},
        {"->PROBE", "", TSV_DataSequenceSource::dsqsource_DataSequence, 9, "->PROBE"},
        {"-> PROBE", "Levels", TSV_DataSequenceSource::dsqsource_Query, 90, "PROBE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        param.SetParamName(QLatin1String(c.Name));
        // Both names are set in every round, because the query name of an earlier case would
        // otherwise override the tag of the next.
        param.SetQueryName(QLatin1String(c.Query));
        EXPECT_EQ(param.DataSequenceSource(), c.Source);
        EXPECT_EQ(param.DataSequenceSourceImage(), c.Image);
        EXPECT_EQ(TQClass_DataSeqParam::RemoveKennung(param.ParamName()), c.WithoutTag);
        const bool measured = c.Image == 98;
        EXPECT_EQ(Series().HasMeasurementSerie(), measured);
        // A table macro is allowed for a measurement parameter or for one taken from a query; the
        // other sources have none.
        EXPECT_EQ(First().Graphic()->Tabelle()->OptionalMacroAllowed(), measured || *c.Query);
    }
    param.SetQueryName(QString());
    param.SetParamName(QStringLiteral("-|  LAYERS : CODE"));
    // The table name is what stands between tag and colon, without surrounding blanks. With no
    // colon there is no table name, even if text follows the tag.
    EXPECT_EQ(TQClass_DataSeqSerie::GetLayerTabName(param.ParamName()), "LAYERS");
    EXPECT_EQ(TQClass_DataSeqSerie::GetLayerTabName(QStringLiteral("-|  LAYERS")), "");
    EXPECT_EQ(First().GetCaptionParamName(nullptr), "CODE");
    EXPECT_EQ(First().UserClassName(), "-|  LAYERS : CODE");
    First().SetUserCaption(QStringLiteral("Soil"));
    EXPECT_EQ(First().GetCaptionParamName(nullptr), "Soil");
    param.SetParamName(QString());
    // An empty parameter is shown as automatic with the user's caption behind it, but as a
    // parameter name it stays empty.
    EXPECT_EQ(First().UserClassName(), "(Automatic) (Soil)");
    EXPECT_EQ(First().GetFinalFirstParamName(nullptr), "");
}

// One series is taken through all drawing types, and the captions, images and the small table
// follow the type at once, without anything being rebuilt in between.
TEST_F(DataSeqSeriesTest, DrawingSettingsByDrawingType) {
    TQClass_DataSeqGraphic& graphic = *First().Graphic();
    EXPECT_EQ(graphic.DrawType(), TDataSeqDrawType::dsqdt_bar);
    const struct {
        TDataSeqDrawType Type;
        int SerieImage, CurveImage;
        const char* Table;
        int TableImage;
        const char* Link;
        bool MiniTable;
    } cases[] = {
        {TDataSeqDrawType::dsqdt_Curve, 65, 65, "Table", 64, "Draw band", true},
        {TDataSeqDrawType::dsqdt_bar, 315, 315, "Table", 64, "Draw band", true},
        {TDataSeqDrawType::dsqdt_table, 64, 65, "Table", 64, "Draw band", false},
        {TDataSeqDrawType::dsqdt_symbols, 314, 65, "Values", 21, "Connect to data sequence", false},
        {TDataSeqDrawType::dsqdt_CurveSymbols, 312, 65, "Values", 21, "Connect to data sequence", false},
    };
    // The small table needs this switch as well as a curve or bar type, so it is turned on before
    // the types are compared.
    graphic.Tabelle()->SetDrawValues(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Type));
        graphic.SetDrawType(c.Type);
        EXPECT_EQ(First().GetImageIndex(), c.SerieImage);
        EXPECT_EQ(graphic.Curve()->GetImageIndex(), c.CurveImage);
        EXPECT_EQ(graphic.Tabelle()->UserClassName(), c.Table);
        EXPECT_EQ(graphic.Tabelle()->GetImageIndex(), c.TableImage);
        EXPECT_EQ(graphic.Link()->UserClassName(), c.Link);
        EXPECT_EQ(graphic.DrawMiniTable(), c.MiniTable);
        EXPECT_EQ(Series().HasGraphWithTab(), c.MiniTable);
        EXPECT_EQ(Series().AllSeriesAsTabelle(), c.Type == TDataSeqDrawType::dsqdt_table);
    }

    // a link of blanks only is not in full use
    TQClass_DataSeqLink& link = *graphic.Link();
    EXPECT_TRUE(link.DrawValues());
    // Switching the link on is not enough: a name of three blanks counts as empty, and differences
    // are shown once a real name such as "Fs" is set.
    link.SetUseLink(true);
    link.ParamDef()->SetParamName(QStringLiteral("   "));
    EXPECT_FALSE(link.HasUseFullLink());
    EXPECT_FALSE(link.ShowDifferenzValues());
    link.ParamDef()->SetParamName(QStringLiteral("Fs"));
    EXPECT_TRUE(link.ShowDifferenzValues());
    EXPECT_EQ(First().GetFinalSecondParamName(nullptr), "Fs");

    // a new curve fills with yellow brush sign 17
    const TQClass_GraphicSign* sign = graphic.Curve()->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 17);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    EXPECT_EQ(sign->Colors()->SignColor(), 0xFFFFu);
    EXPECT_EQ(First().SerieType(), TDataSeqSerieType::dsst_normal);
    // The setter leaves this series as it is; the type read back is still the normal one.
    First().SetSerieType(TDataSeqSerieType::dsst_statistic);
    EXPECT_EQ(First().SerieType(), TDataSeqSerieType::dsst_normal);
}

// The defaults depend on where the object lives: within drawing settings zero lies at 0 and angles
// run positive, while a free-standing one starts at 270 and runs negative.
TEST_F(DataSeqSeriesTest, AnglesTurnAgainstACircleChart) {
    TQClass_AngleParam& angle = *First().Graphic()->AngleParam();
    EXPECT_EQ(angle.ZeroPosition(), 0) << "inside drawing settings";
    EXPECT_EQ(angle.Direction(), TRotationDir::rot_positiv);
    auto loose = CreateRoot<TQClass_AngleParam>();
    EXPECT_EQ(loose->ZeroPosition(), 270);
    EXPECT_EQ(loose->Direction(), TRotationDir::rot_negativ);
    EXPECT_EQ(loose->UserClassName(), "Angle");

    angle.SetZeroPosition(90);
    const struct {
        TRotationDir Direction;
        double Zero, Angle;
    } cases[] = {{TRotationDir::rot_negativ, -90, -120}, {TRotationDir::rot_positiv, 90, 120}};
    // The direction gives the sign for both the zero position and the angle: with zero at 90, an
    // angle of 30 becomes -90 - 30 = -120 or 90 + 30 = 120.
    for (const auto& c : cases) {
        angle.SetDirection(c.Direction);
        EXPECT_EQ(angle.ZeroAngle(), c.Zero);
        EXPECT_EQ(angle.Angle(30), c.Angle);
    }

    // the segment definitions: eight segments, fifteen colours along blue, green, yellow and red
    const TQClass_SegmentDef* segments = angle.SegmentDef();
    EXPECT_EQ(segments->SimpleSegmentDef()->SegmentCount(), 8);
    EXPECT_EQ(segments->ColoredSegmentDef()->SegmentCount(), 15);
    const TQClass_ColorPalette* stops = segments->ColoredSegmentDef()->SourceColors();
    ASSERT_EQ(stops->Count(), 4);
    // The lowest byte of a colour is red and the highest blue, so 0xFF0000 is blue and 0x0000FF
    // red.
    EXPECT_EQ(stops->GetColorName(0), "0xFF0000");
    EXPECT_EQ(stops->GetColor(2), TColor(0x00FFFF));
    EXPECT_EQ(stops->GetColorName(3), "0x0000FF");
}

// New options already hold one function, a linear trend, and the collection reports a minimum of
// one item, so code that reads function 0 can count on it.
TEST_F(DataSeqSeriesTest, StatisticOptionsHoldOneLinearTrendAtLeast) {
    auto options = CreateRoot<TQClass_DataSeqStatisticOptions>();
    EXPECT_EQ(options->UserClassName(), "Processing options");
    ASSERT_NE(options->Protokoll(), nullptr);
    TQClass_DataSeqStatistics& functions = *options->DataSeqStatistics();
    ASSERT_EQ(functions.Count(), 1);
    TQClass_DataSeqStatistic& trend = *functions.Statistic(0);
    EXPECT_EQ(trend.GetStatisticMethod(), TQClass_DataSeqStatistic::TStatisticMethod::lin_trend);
    EXPECT_FALSE(trend.CombinePerGU());
    EXPECT_EQ(trend.CombineField(), "$Q1GROUND.GROUNDUNIT$");
    EXPECT_EQ(trend.Tolerance(), 5);
    EXPECT_NE(trend.SignOutLine(), nullptr);
    TCollectionOptions collection;
    functions.GetCollectionClassInfo(collection);
    EXPECT_EQ(collection.MinItemCount, 1) << "the last function stays";
    EXPECT_EQ(collection.CollectionClass, TQClass_DataSeqStatistic::Class());

    using M = TQClass_DataSeqStatistic::TStatisticMethod;
    const std::pair<M, const char*> names[] = {{M::stm_min, "Minimum"},
                                               {M::stm_max, "Maximum"},
                                               {M::stm_mean, "Mean value"},
                                               {M::lin_trend, "Trend linear"},
                                               {M::lin_toleranceBound, "Linear tolerance bound"},
                                               {M::lin_transformation, "Statistc function"}};
    // The same function object is switched through all methods, which shows that its caption
    // follows the current method and not the one it was created with.
    for (const auto& [method, name] : names) {
        trend.SetStatisticMethod(method);
        EXPECT_EQ(trend.UserClassName(), name);
    }
    // a series holds no statistic options
    for (int ident : {6, 7, 8}) EXPECT_EQ(First().GetObject(ident), nullptr) << ident;
}

} // namespace
} // namespace quarvo::test
