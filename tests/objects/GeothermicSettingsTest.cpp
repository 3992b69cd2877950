// The geothermal options of a layer query with their depth intervals, and the parameters of a geothermal portal run.
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "objects/graphics/TQClass_WESKGeothermic.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <cmath>

using namespace quarvo;

namespace {

// Checks two settings objects from the outside: a layer query that turns its limit text into depth
// intervals and judges whether another object would add coverage, and a parameter set filled from
// name=value lines. Each test creates its own root object, so no settings pass from one test to
// the next. In the query tests the interval list is read after PrepareIntervalls has built it for
// the current display mode and limits. The last test also calls the coordinate conversion
// directly, because reading the parameters moves the search point with two EPSG codes.
class GeothermicSettingsTest : public QuarvoTest {};

// Writes the intervals as upper-lower texts, so that a whole list compares in one step. The
// default number format drops trailing zeros: 40 stays "40" and 2.5 stays "2.5".
QStringList Intervals(const TQClass_LogLayerQueryGeothermic& AQuery) {
    QStringList ranges;
    for (const auto& interval : AQuery.CalcIntervalls())
        ranges << QStringLiteral("%1-%2").arg(interval->HG).arg(interval->LG);
    return ranges;
}

} // namespace

TEST_F(GeothermicSettingsTest, IntervalsFromTheLimitText) {
    auto query = CreateRoot<TQClass_LogLayerQueryGeothermic>();
    EXPECT_EQ(query->GeothermicDisplay(), TLayerQueryGeothermicDisplay::lqgtd_Layers);
    EXPECT_FALSE(query->PrepareIntervalls());   // layers: no intervals
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    EXPECT_TRUE(query->PrepareIntervalls());
    // No limit text has been set yet, so these eight intervals come from the limits a new query
    // starts with.
    EXPECT_EQ(Intervals(*query).size(), 8);
    // Each accepted limit closes an interval that began at the last accepted one, the first
    // beginning at 0. With 40,50,45,60 the 45 is dropped and the next interval still starts at 50.
    // In the third text the blanks around 2.5 do no harm, and 0 is dropped although it is a
    // number, because it does not lie below the limit before it.
    const struct {
        const char* Text;
        QStringList Ranges;
    } cases[] = {
        {"40,50,45,60", {"0-40", "40-50", "50-60"}},   // a limit not below the previous is skipped
        {"10,5,30", {"0-10", "10-30"}},
        {"x, 2.5 ,0,7", {"0-2.5", "2.5-7"}},            // parts that are no number are skipped
        {"", {}},
    };
    for (const auto& c : cases) {
        query->SetIntervalls(QLatin1String(c.Text));
        // The result tells whether there is at least one interval. One query serves all cases, so
        // the empty text also shows that the intervals of the case before are removed.
        EXPECT_EQ(query->PrepareIntervalls(), !c.Ranges.isEmpty()) << c.Text;
        EXPECT_EQ(Intervals(*query), c.Ranges) << c.Text;
    }
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_SingleLog);
    EXPECT_TRUE(query->PrepareIntervalls());
    // The limit text is empty since the last case, so a single log does not need it: its one
    // interval runs from 0 to the end depth, initially 130. An end depth of 0 therefore leaves no
    // interval.
    EXPECT_EQ(Intervals(*query), QStringList{"0-130"});
    query->SetEndDepth(0);
    EXPECT_FALSE(query->PrepareIntervalls());
}

TEST_F(GeothermicSettingsTest, CoverageOfAnInterval) {
    auto query = CreateRoot<TQClass_LogLayerQueryGeothermic>();
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    query->SetIntervalls(QStringLiteral("40,50"));
    ASSERT_TRUE(query->PrepareIntervalls());
    // The limits 40 and 50 give 0-40 and 40-50, so index 1 is the deeper interval. Its MinDepth
    // and MaxDepth record what is covered so far, and writing them here changes what
    // IsHelpFullObject answers.
    TGeothermicIntervall& interval = *query->CalcIntervalls()[1];
    EXPECT_FALSE(interval.Complete());
    EXPECT_FALSE(query->IsHelpFullObject(50, 60));   // touches the interval only
    EXPECT_TRUE(query->IsHelpFullObject(45, 60));
    // the first interval covered, the second from 40 to 45: only the rest below 45 helps
    query->CalcIntervalls()[0]->MinDepth = 0;
    query->CalcIntervalls()[0]->MaxDepth = 40;
    interval.MinDepth = 40;
    interval.MaxDepth = 45;
    EXPECT_FALSE(interval.Complete());
    EXPECT_FALSE(query->IsHelpFullObject(30, 45));
    // One metre decides: 30 to 45 lies inside the covered 0-40 and 40-45, while 46 reaches into
    // the open rest from 45 to 50.
    EXPECT_TRUE(query->IsHelpFullObject(30, 46));
    interval.MaxDepth = 50;
    EXPECT_TRUE(interval.Complete());
    // Once both intervals are complete, even an object that spans them entirely adds nothing.
    EXPECT_FALSE(query->IsHelpFullObject(0, 100));
}

TEST_F(GeothermicSettingsTest, PortalParametersAndTheirSearchRadius) {
    auto settings = CreateRoot<TQClass_WESKGeothermic>();
    EXPECT_EQ(settings->ObjectTypeDescriptor(), QStringLiteral("ABDBSEP3"));
    EXPECT_EQ(settings->DepthField(), QStringLiteral("DEPTHTO"));
    EXPECT_EQ(settings->GetMaxDistance(), 0);
    settings->GetCalculationDistances()->AddIDs({500, 1000, 2000});
    // The search radius is the largest calculation distance; the empty list above gave 0.
    EXPECT_EQ(settings->GetMaxDistance(), 2000);
}

TEST_F(GeothermicSettingsTest, PortalParametersReadFromNameValueLines) {
    auto settings = CreateRoot<TQClass_WESKGeothermic>();
    TStringList lines;
    // The values mix spellings on purpose: a comma and a point as decimal sign, distances out of
    // order with a blank, and a legend number that is no integer.
    for (const char* line : {"SearchTable=BOREHOLES", "SearchXField=XCOORD", "SearchYField=YCOORD", "SearchX=3500000,5",
                             "SearchY=5600000.25", "SearchCondition=DEPTH > 10", "CalculationDistances=1000, 250,500",
                             "DepthIntervals=40,100", "LegendFile=geo.lqf", "WLFLegendID=3", "DISLegendID=x",
                             "GeolPosShape=geo.shp", "GeolPosField=POS", "DGMFile=dgm.tif", "CreateSitePlan=1"})
        lines.Add(QLatin1String(line));
    // Set before reading, so that a kept value can be told from one reset to its start.
    settings->SetDISLegendID(7);
    settings->InitParameters(lines);
    EXPECT_EQ(settings->SearchTable(), QStringLiteral("BOREHOLES"));
    EXPECT_EQ(settings->SearchXField(), QStringLiteral("XCOORD"));
    EXPECT_EQ(settings->SearchYField(), QStringLiteral("YCOORD"));
    EXPECT_DOUBLE_EQ(settings->SearchX(), 3500000.5);
    EXPECT_DOUBLE_EQ(settings->SearchY(), 5600000.25);
    EXPECT_EQ(settings->SearchCondition(), QStringLiteral("DEPTH > 10"));
    // The list comes back in ascending order, whatever the order in the line.
    EXPECT_EQ(settings->GetCalculationDistances()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("250,500,1000"));
    EXPECT_EQ(settings->GetMaxDistance(), 1000);
    EXPECT_EQ(settings->DepthIntervals(), QStringLiteral("40,100"));
    EXPECT_EQ(settings->LegendFile(), QStringLiteral("geo.lqf"));
    EXPECT_EQ(settings->WLFLegendID(), 3);
    EXPECT_EQ(settings->DISLegendID(), 7);   // not an integer: kept
    EXPECT_EQ(settings->GeolPosShape(), QStringLiteral("geo.shp"));
    EXPECT_EQ(settings->GeolPosField(), QStringLiteral("POS"));
    EXPECT_EQ(settings->DGMFile(), QStringLiteral("dgm.tif"));
    EXPECT_TRUE(settings->CreateSitePlan());
    // a missing name reads as empty: the defaults of the texts are replaced, no distance gives 2000
    EXPECT_EQ(settings->ObjectTypeDescriptor(), QString());
    EXPECT_EQ(settings->DepthField(), QString());

    // A second reading into the same object starts over for texts, coordinates and distances:
    // 250,500,1000 is replaced by 2000, not extended.
    settings->InitParameters(TStringList());
    EXPECT_TRUE(std::isnan(settings->SearchX()));
    EXPECT_EQ(settings->SearchTable(), QString());
    EXPECT_EQ(settings->GetCalculationDistances()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("2000"));
    EXPECT_TRUE(settings->CreateSitePlan());   // no integer: kept
    lines.Clear();
    lines.Add(QStringLiteral("CreateSitePlan=2"));
    settings->InitParameters(lines);
    // 2 is an integer and so replaces the kept true, but it does not switch the plan on as 1 does.
    EXPECT_FALSE(settings->CreateSitePlan());
}

TEST_F(GeothermicSettingsTest, ADistanceThatIsNoIntegerStopsTheReadingAfterTheParametersBeforeIt) {
    auto settings = CreateRoot<TQClass_WESKGeothermic>();
    TStringList lines;
    for (const char* line : {"SearchTable=BOREHOLES", "SearchCondition=A = 1", "CalculationDistances=100,2.5",
                             "DepthIntervals=40", "LegendFile=geo.lqf"})
        lines.Add(QLatin1String(line));
    // The part 2.5 raises the exception in the middle of the reading and nothing is rolled back: a
    // caller that catches it holds a partly filled object.
    EXPECT_THROW(settings->InitParameters(lines), EConvertError);
    EXPECT_EQ(settings->SearchTable(), QStringLiteral("BOREHOLES"));
    EXPECT_EQ(settings->SearchCondition(), QStringLiteral("A = 1"));
    EXPECT_EQ(settings->DepthIntervals(), QString());
    EXPECT_EQ(settings->LegendFile(), QString());
}

TEST_F(GeothermicSettingsTest, TheSearchPointIsConvertedWhenBothCodesAreIntegers) {
    auto settings = CreateRoot<TQClass_WESKGeothermic>();
    // Every call builds a new list, so a name left out of one call is read as missing and not
    // carried over from the call before.
    const auto read = [&](std::initializer_list<const char*> ALines) {
        TStringList lines;
        for (const char* line : ALines) lines.Add(QLatin1String(line));
        settings->InitParameters(lines);
    };
    // 9° E 52° N (longitude, latitude) into UTM zone 32N: on the zone's central meridian the easting is 500 km and
    // the northing the scaled meridian arc of GRS 80
    read({"SearchX=9", "SearchY=52", "SourceEPSG=4326", "DestEPSG=25832"});
    EXPECT_NEAR(settings->SearchX(), 500000, 0.001);
    EXPECT_NEAR(settings->SearchY(), 5761038.21, 0.01);
    EXPECT_EQ(settings->SourceEPSG(), 0);   // the codes are not stored
    EXPECT_EQ(settings->DestEPSG(), 0);
    // and back, with the axes as easting and northing
    double x = 0;
    double y = 0;
    ASSERT_TRUE(ConvertCoordinate2D(25832, 4326, 549880, 5803100, x, y));
    // The easting lies 49.88 km east of the central meridian at 9 degrees. At this latitude a
    // degree of longitude is about 68 km, which gives roughly 9.7.
    EXPECT_GT(x, 9.5);
    EXPECT_LT(x, 10);
    EXPECT_GT(y, 52);
    EXPECT_LT(y, 52.5);
    // one code missing, no integer, or a code that no system has: the point stays as read
    read({"SearchX=9.5", "SearchY=52", "SourceEPSG=4326"});
    EXPECT_DOUBLE_EQ(settings->SearchX(), 9.5);
    read({"SearchX=9.5", "SearchY=52", "SourceEPSG=4326", "DestEPSG=UTM"});
    EXPECT_DOUBLE_EQ(settings->SearchX(), 9.5);
    read({"SearchX=9.5", "SearchY=52", "SourceEPSG=4326", "DestEPSG=1"});
    EXPECT_DOUBLE_EQ(settings->SearchX(), 9.5);
    EXPECT_DOUBLE_EQ(settings->SearchY(), 52);
    // equal codes need no conversion
    x = y = -1;
    // The outputs start at -1, so the checks show that equal codes still copy the input into them.
    EXPECT_TRUE(ConvertCoordinate2D(31467, 31467, 3550000, 5800000, x, y));
    EXPECT_DOUBLE_EQ(x, 3550000);
    EXPECT_DOUBLE_EQ(y, 5800000);
    // a code of 0 leaves the outputs as they were
    x = y = -1;
    EXPECT_FALSE(ConvertCoordinate2D(0, 25832, 9.5, 52, x, y));
    EXPECT_DOUBLE_EQ(x, -1);
}
