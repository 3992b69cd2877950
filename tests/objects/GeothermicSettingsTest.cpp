// The geothermal options of a layer query with their depth intervals, and the parameters of a geothermal portal run.
#include "core/TQClass_StringList.h"
#include "objects/graphics/TQClass_LogLayerQueryGeothermic.h"
#include "objects/graphics/TQClass_WESKGeothermic.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

class GeothermicSettingsTest : public QuarvoTest {};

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
    EXPECT_EQ(Intervals(*query).size(), 8);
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
        EXPECT_EQ(query->PrepareIntervalls(), !c.Ranges.isEmpty()) << c.Text;
        EXPECT_EQ(Intervals(*query), c.Ranges) << c.Text;
    }
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_SingleLog);
    EXPECT_TRUE(query->PrepareIntervalls());
    EXPECT_EQ(Intervals(*query), QStringList{"0-130"});
    query->SetEndDepth(0);
    EXPECT_FALSE(query->PrepareIntervalls());
}

TEST_F(GeothermicSettingsTest, CoverageOfAnInterval) {
    auto query = CreateRoot<TQClass_LogLayerQueryGeothermic>();
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    query->SetIntervalls(QStringLiteral("40,50"));
    ASSERT_TRUE(query->PrepareIntervalls());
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
    EXPECT_TRUE(query->IsHelpFullObject(30, 46));
    interval.MaxDepth = 50;
    EXPECT_TRUE(interval.Complete());
    EXPECT_FALSE(query->IsHelpFullObject(0, 100));
}

TEST_F(GeothermicSettingsTest, PortalParametersAndTheirSearchRadius) {
    auto settings = CreateRoot<TQClass_WESKGeothermic>();
    EXPECT_EQ(settings->ObjectTypeDescriptor(), QStringLiteral("ABDBSEP3"));
    EXPECT_EQ(settings->DepthField(), QStringLiteral("DEPTHTO"));
    EXPECT_EQ(settings->GetMaxDistance(), 0);
    settings->GetCalculationDistances()->AddIDs({500, 1000, 2000});
    EXPECT_EQ(settings->GetMaxDistance(), 2000);
}
