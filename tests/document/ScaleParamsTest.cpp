// The vertical scale: output scales by paper and depth unit, the depth factor, ranges and breaks in metres, the
// conversion of an older layout's unit pair on load, and the inclination node.
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_ScaleParams.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/UnitCatalogueFixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace quarvo::test {
namespace {

class ScaleParamsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Runs before each test, so the test that deletes the unit system does not take it away
        // from those that follow.
        InstallUnitCatalogue(); // m, cm and ft
    }
    // A member initialiser runs in the fixture's constructor, before SetUp. The scale is thus
    // created before this test's unit catalogue is installed, and its creation must not depend on
    // the catalogue.
    std::unique_ptr<TQClass_ScaleParams> Scale = CreateRoot<TQClass_ScaleParams>();
};

TEST_F(ScaleParamsTest, ANewScaleIsOneToHundredInCentimetresAndMetres) {
    EXPECT_EQ(Scale->Scale(), 100u);
    EXPECT_TRUE(Scale->AutoScale());
    EXPECT_TRUE(Scale->AutoRange());
    EXPECT_FALSE(Scale->FitToPage());
    EXPECT_EQ(Scale->ScalePaperUnitSymbol(), "cm");
    EXPECT_EQ(Scale->ScaleUnitSymbol(), "m");
    // scuf_ignore says that there is no older unit pair to convert; the base unit and the factor
    // below hold the scale instead. Its name is the empty text.
    EXPECT_EQ(Scale->ScaleUnitFactor(), TScaleUnitFactor::scuf_ignore);
    EXPECT_EQ(Scale->ScaleBaseFactor(), TScaleUnit::su_cm);
    EXPECT_DOUBLE_EQ(Scale->ScaleFactor(), 1);
    EXPECT_EQ(Scale->ScaleUnitFactorName(), "");
    EXPECT_EQ(Scale->ScaleBaseFactorName(), "cm");
    EXPECT_EQ(Scale->AngleFactor, 0);
}

// Each case changes a new scale and then reads one value.
TEST_F(ScaleParamsTest, OutScalesFactorsAndRangesFollowTheUnits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Change prepares the scale and Read takes one number from it, so that settings of very
    // different kinds fit into one table.
    struct TCase {
        const char* Name;
        std::function<void(TQClass_ScaleParams&)> Change;
        std::function<double(const TQClass_ScaleParams&)> Read;
        double Expected;
    };
    // Makes a reader for the depth, in AUnit, that a tenth of a millimetre on paper stands for. At
    // 1:100 this is 100 / 10000 = 0.01 m, and in feet the same divided by 0.3048. The inner lambda
    // copies AUnit, since it is called after this one has returned.
    const auto outScaleIn = [](const char* AUnit) {
        return [=](const TQClass_ScaleParams& S) { return S.GetGraphicOutScaleUCS(QString::fromLatin1(AUnit)); };
    };
    // The yes or no is read as 1 or 0 to fit the column Expected. Factors of 1, 0, -1 and NaN all
    // count as no factor.
    const auto useFactor = [](const TQClass_ScaleParams& S) { return double(S.UseFactor()); };
    const auto factor = [](double AFactor) { return [=](TQClass_ScaleParams& S) { S.SetScaleFactor(AFactor); }; };
    // Start and end differ, so a case shows which of the two was read. A factor of 30.48 divides
    // the end only, to 100 / 30.48 or about 3.28, and the start stays 10.
    const auto rangeTo100 = [](TQClass_ScaleParams& S) { S.SetRangeFrom(10); S.SetRangeTo(100); };
    const auto none = [](TQClass_ScaleParams&) {};
    const TCase cases[] = {
        {"metres per tenth mm", none, outScaleIn("m"), 0.01},
        {"graphic out scale", none, [](const TQClass_ScaleParams& S) { return S.GraphicOutScale(); }, 0.01},
        {"feet", none, outScaleIn("ft"), 100 / 0.3048 / 10000},
        {"inch paper", [](TQClass_ScaleParams& S) { S.SetScalePaperUnitSymbol("in"); }, outScaleIn("m"), 0.00393701},
        {"\"IN\" is not inch paper", [](TQClass_ScaleParams& S) { S.SetScalePaperUnitSymbol("IN"); }, outScaleIn("m"),
         0.01},
        {"scale 0", [](TQClass_ScaleParams& S) { S.SetScale(0); }, outScaleIn("m"), 0},
        {"unknown unit: one metre", none, [](const TQClass_ScaleParams& S) { return S.MetresPerUnit("xx"); }, 1},
        {"centimetre", none, [](const TQClass_ScaleParams& S) { return S.MetresPerUnit("cm"); }, 0.01},
        {"factor 1", factor(1), useFactor, 0},
        {"factor 0", factor(0), useFactor, 0},
        {"factor -1", factor(-1), useFactor, 0},
        {"factor NaN", factor(nan), useFactor, 0},
        {"factor 30.48", factor(30.48), useFactor, 1},
        {"factor enlarges the base scale", factor(30.48),
         [](const TQClass_ScaleParams& S) { return S.GraphicOutScale(); }, 100 * 30.48 / 10000},
        {"inch base unit", [](TQClass_ScaleParams& S) { S.SetScaleBaseFactor(TScaleUnit::su_in); },
         [](const TQClass_ScaleParams& S) { return S.GraphicOutScale(); }, 100 / 2.54 / 10000},
        {"range end without factor", [&](TQClass_ScaleParams& S) { rangeTo100(S); S.SetScaleFactor(-1); },
         [](const TQClass_ScaleParams& S) { return S.RangeFinalTo(); }, 100},
        {"range end divided", [&](TQClass_ScaleParams& S) { rangeTo100(S); S.SetScaleFactor(30.48); },
         [](const TQClass_ScaleParams& S) { return S.RangeFinalTo(); }, 100 / 30.48},
        {"range start undivided", [&](TQClass_ScaleParams& S) { rangeTo100(S); S.SetScaleFactor(30.48); },
         [](const TQClass_ScaleParams& S) { return S.RangeFinalFrom(); }, 10},
        {"feet range in metres", [&](TQClass_ScaleParams& S) { rangeTo100(S); S.SetScaleUnitSymbol("ft"); },
         [](const TQClass_ScaleParams& S) { return S.RangeToInMetres(); }, 30.48},
        {"unknown range unit stays", [&](TQClass_ScaleParams& S) { rangeTo100(S); S.SetScaleUnitSymbol("xx"); },
         [](const TQClass_ScaleParams& S) { return S.RangeToInMetres(); }, 100},
        {"break in metres", [](TQClass_ScaleParams& S) { S.SetUserBreakBy(10); S.SetScaleUnitSymbol("ft"); },
         [](const TQClass_ScaleParams& S) { return S.GetUCSUserBreakBy("cm"); }, 3.048},
        {"break ignores its unit", [](TQClass_ScaleParams& S) { S.SetUserBreakBy(10); S.SetScaleUnitSymbol("ft"); },
         [](const TQClass_ScaleParams& S) { return S.GetUCSUserBreakBy("xx"); }, 3.048},
    };
    for (const TCase& c : cases) {
        // A new scale for each case keeps the settings of one case out of the next; the fixture's
        // own scale is not used here.
        auto scale = CreateRoot<TQClass_ScaleParams>();
        c.Change(*scale);
        // The tolerance is tight enough to tell constants apart. Inch paper is expected to give
        // the rounded 0.00393701, which differs from 0.01 / 2.54 by about 2e-9, while the inch
        // base unit is divided by 2.54 itself.
        EXPECT_NEAR(c.Read(*scale), c.Expected, 1e-12) << c.Name;
    }
}

TEST_F(ScaleParamsTest, WithoutAUnitSystemValuesStayUnconverted) {
    // The pointer is global and has to be cleared after the delete, because the conversions below
    // consult it and would otherwise reach freed memory. With no unit system a foot counts as one
    // metre, so 100 stays 100 instead of becoming 30.48.
    delete QuarvoUnitSystem;
    QuarvoUnitSystem = nullptr;
    Scale->SetScaleUnitSymbol("ft");
    Scale->SetRangeTo(100);
    EXPECT_DOUBLE_EQ(Scale->RangeToInMetres(), 100);
    EXPECT_DOUBLE_EQ(Scale->MetresPerUnit("ft"), 1);
}

TEST_F(ScaleParamsTest, AnOlderUnitPairIsConvertedOnceOnLoad) {
    struct TCase {
        TScaleUnitFactor Pair;
        TScaleUnit Base;
        double Factor;
        const char* Paper;
    };
    using enum TScaleUnitFactor;
    // The first half of a pair gives the base and paper unit, the second half the factor. A foot
    // is 30.48 cm, so all three pairs with ft get 30.48 whatever their base. The pair with metres
    // leaves the paper unit empty.
    const TCase cases[] = {
        {scuf_cmcm, TScaleUnit::su_cm, 1, "cm"},
        {scuf_cmft, TScaleUnit::su_cm, 30.48, "cm"},
        {scuf_inft, TScaleUnit::su_in, 30.48, "in"},
        {scuf_mft, TScaleUnit::su_m, 30.48, ""},
    };
    for (const TCase& c : cases) {
        auto older = CreateRoot<TQClass_ScaleParams>();
        older->SetScaleUnitFactor(c.Pair);
        // No pair yields the paper unit xx, so finding it after the load would show that the
        // conversion had not replaced it.
        older->SetScalePaperUnitSymbol("xx");
        // Setting the pair converts nothing yet; it keeps its name until the scale is stored and
        // loaded. The names are indexed by the enum value, so the table must keep the order of
        // TScaleUnitFactor.
        EXPECT_EQ(older->ScaleUnitFactorName(), ScaleUnitFactorNames()[std::size_t(c.Pair)]);
        auto loaded = Reloaded(*older);
        EXPECT_EQ(loaded->ScaleUnitFactor(), scuf_ignore) << int(c.Pair);
        EXPECT_EQ(loaded->ScaleBaseFactor(), c.Base) << int(c.Pair);
        EXPECT_DOUBLE_EQ(loaded->ScaleFactor(), c.Factor) << int(c.Pair);
        EXPECT_EQ(loaded->ScalePaperUnitSymbol(), c.Paper) << int(c.Pair);
        // a converted layout stores scuf_ignore and loads unchanged
        auto again = Reloaded(*loaded);
        // Comparing the bytes covers all stored values at once. If the load converted a second
        // time and changed a value, the two would differ.
        EXPECT_EQ(StoredBytes(*again), StoredBytes(*loaded)) << int(c.Pair);
    }
    // The loop compares names only with the table itself; this line ties one entry to its actual
    // text.
    EXPECT_EQ(ScaleUnitFactorNames()[std::size_t(scuf_mft)], "m/ft");
}

TEST_F(ScaleParamsTest, StoredValuesWinAndTheAngleFactorIsCopied) {
    // The four values set here differ from those of a new scale, which are 100, true, m and cm. A
    // value lost in storing would come back as its default and be noticed. This includes the empty
    // paper unit, which must not turn into cm again.
    Scale->SetScale(250);
    Scale->SetAutoScale(false);
    Scale->SetScaleUnitSymbol("ft");
    Scale->SetScalePaperUnitSymbol("");
    auto loaded = Reloaded(*Scale);
    EXPECT_EQ(loaded->Scale(), 250u);
    EXPECT_FALSE(loaded->AutoScale());
    EXPECT_EQ(loaded->ScaleUnitSymbol(), "ft");
    EXPECT_EQ(loaded->ScalePaperUnitSymbol(), "");

    Scale->AngleFactor = 0.5;
    auto copy = Scale->CreateRootClassCopy();
    // The copy is returned as a base type. The cast to a reference throws if the copy has another
    // class, which fails the test instead of reading through a null pointer.
    EXPECT_DOUBLE_EQ(dynamic_cast<TQClass_ScaleParams&>(*copy).AngleFactor, 0.5);
}

TEST_F(ScaleParamsTest, TheInclinationNodeIsARuntimeChildWithoutClipboard) {
    TQClass_ScaleParamsAngle* angle = Scale->AngleOptions();
    // An ASSERT, because the pointer is dereferenced from the next line on.
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->ParentQuarvo, Scale.get());
    EXPECT_EQ(Scale->Count(), 20); // the node is not stored
    EXPECT_EQ(Scale->GetUserClassName(), "Scale");
    EXPECT_EQ(angle->GetUserClassName(), "Inclination");
    EXPECT_EQ(Scale->GetClassChangeMsg(), 206);
    EXPECT_EQ(angle->GetClassChangeMsg(), 207);
    TTG_ClipboardInfo info;
    // Filled beforehand, so that an empty text afterwards proves that GetClipboardInfo cleared it
    // and did not merely leave it alone.
    info.ItemClassName = "x";
    angle->GetClipboardInfo(TQClass_ScaleParamsAngle::Class(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    EXPECT_TRUE(info.ItemClassName.isEmpty());
    EXPECT_EQ(GetQuarvoClass(108), TQClass_ScaleParams::Class());
    EXPECT_EQ(GetQuarvoClass(999), TQClass_ScaleParamsAngle::Class());
}

// Needs no fixture, since the check takes a bare number and neither a scale nor the unit
// catalogue. Zero is a value that does occur: a scale of 0 gives an out scale of 0.
TEST(OutScaleTest, OnlyAPositiveFiniteOutScaleIsUsable) {
    EXPECT_TRUE(IsUsableOutScale(0.01));
    EXPECT_FALSE(IsUsableOutScale(0));
    EXPECT_FALSE(IsUsableOutScale(-0.01));
    // NaN and infinity need cases of their own. Comparisons of NaN with < or > are false, so a
    // check that only rejects values <= 0 would accept it, and infinity is greater than 0.
    EXPECT_FALSE(IsUsableOutScale(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(IsUsableOutScale(std::numeric_limits<double>::infinity()));
}

} // namespace
} // namespace quarvo::test
