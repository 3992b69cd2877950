// Geothermal definitions: the range legend's look-up, and a stored child whose class this program does not know
// (the input values) kept byte for byte through a load and store.
#include "LayerQueryTestData.h"

#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks two sides of the geothermal definitions. The first test builds a legend by hand and looks
// values up in it, where ranges may overlap and the order of the items decides. The second takes
// the ready-made query of FullLayerQuery, stores it, loads the bytes into an empty query and
// stores that one again.
class LayerQueryGeothermicTest : public QuarvoTest {};

} // namespace

TEST_F(LayerQueryGeothermicTest, RangeLegendFindsTheFirstRangeHoldingTheValue) {
    auto legend = CreateRoot<TQClass_RangeLegendItems>();
    auto* low = legend->AddClassToCollection<TQClass_RangeLegendItem>();
    // a new range (>= 0 and < 0) holds no value
    EXPECT_EQ(legend->FindLegendItem(0), nullptr);
    low->SetMaxValue(2);
    auto* high = legend->AddClassToCollection<TQClass_RangeLegendItem>();
    high->SetMinState(TRangeLegendItemComp::trltc_notEqual);
    // With notEqual as lower state and no upper bound this range reads as "> 1", so it overlaps
    // the first one: 1.5 fits both and goes to low, which was added earlier, while 2 fails low's
    // "< 2" and falls through to high.
    high->SetMinValue(1);
    high->SetMaxState(TRangeLegendItemComp::trltc_no);
    high->Sign()->SetVectorSign(QStringLiteral("SIGNS"), 7, 0, 0, 0);
    struct Case {
        double Value;
        TQClass_RangeLegendItem* Expected;
    };
    for (const Case& c : {Case{0, low}, Case{1.5, low}, Case{2, high}, Case{1e9, high}, Case{-0.1, nullptr}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(legend->FindLegendItem(c.Value), c.Expected);
    }
    EXPECT_EQ(legend->FindLegendSign(5)->MainSignIndex(), 7);
    EXPECT_EQ(high->GetUserClassName(), QStringLiteral("> 1"));
}

TEST_F(LayerQueryGeothermicTest, TheInputValuesAreChild7AndStoredWithoutLoss) {
    auto query = FullLayerQuery();
    TQClass_SVQ_Geothermic* geothermic = query->FindGeothermic(1);
    ASSERT_NE(geothermic->InputProperties(), nullptr);
    EXPECT_EQ(geothermic->InputProperties()->QuarvoClassRegGUID(), 865);
    EXPECT_EQ(geothermic->InputProperties()->Ident(), 7);
    const QByteArray bytes = StoredBytes(*query);

    auto back = CreateRoot<TQClass_SVQ_LayerQuery>();
    TQuarvoStream in(bytes);
    back->LoadQuarvoClassFromStream(in);
    ASSERT_NE(back->FindGeothermic(1)->InputProperties(), nullptr);
    EXPECT_EQ(back->FindGeothermic(1)->Legend()->Count(), 2);
    // Only the bytes can show that the content of the unknown child survived, as no class here can
    // read it.
    EXPECT_EQ(StoredBytes(*back), bytes);
}
