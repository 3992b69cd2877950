// The evaluation of a grain-size curve: characteristic diameters and coefficients, the kf estimates with their
// reasons, the grain indicators, the key name and the parameter macros.
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "platform/SysUtils.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

namespace quarvo::test {
namespace {

using Curve = std::vector<std::pair<double, double>>;
// The expected values worked out by hand below rely on straight segments between the points, so a
// different curve type would shift the diameters and with them U, C and the kf texts.
constexpr auto Linear = TQuarvoPolyCurveType::tqpdt_linear;

// GoogleTest builds a new fixture for each test, so the sums and the setup start fresh in SetUp
// and a test can change the quality or the storage type without touching the next one.
class GrainCalcsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Calcs = CreateRoot<TQClass_GrainCalcs>();
        Setup = CreateRoot<TQClass_GrainChartSetup>();
    }
    // Points are pairs of diameter in mm and percent finer by weight, added in the given order.
    // Clearing first makes a call replace the curve, so a test can load several curves one after
    // another. The texts of an earlier evaluation are not recalculated here.
    void SetCurve(const Curve& APoints) {
        Calcs->ClearValues();
        for (const auto& [d, p] : APoints) Calcs->AddValue(d, p);
    }
    // A curve through d10 and d60 (linear between the points, 0 % below 0.001 mm, 100 % at 2 * d60).
    void SetCurveD10D60(double d10, double d60) { SetCurve({{0.001, 0}, {d10, 10}, {d60, 60}, {2 * d60, 100}}); }

    std::unique_ptr<TQClass_GrainCalcs> Calcs;
    std::unique_ptr<TQClass_GrainChartSetup> Setup;
};

TEST_F(GrainCalcsTest, CharacteristicValuesAndConductivity) {
    // With d10 = 0.2 and d60 = 0.8, U is 0.8 / 0.2 = 4. Since d10² = 0.04, the expected Hazen text
    // is 0.0116 * 0.04 and the Beyer text 0.009 * 0.04.
    SetCurveD10D60(0.2, 0.8);
    // The storage type has to be set before the evaluation, as it selects the variant behind
    // m_BeyerLagerung; types 1 and 2 are checked further down through the static function.
    Setup->SetStorageTypeBeyer(0);
    Calcs->CalculateGrainParams(Linear, 10, *Setup);
    EXPECT_EQ(Calcs->m_d10, QStringLiteral("0.2000"));
    EXPECT_EQ(Calcs->m_d60, QStringLiteral("0.8000"));
    EXPECT_EQ(Calcs->m_U, QStringLiteral("4.0000"));
    EXPECT_EQ(Calcs->m_Hazen, QStringLiteral("4.640E-04"));
    EXPECT_EQ(Calcs->m_Beyer, QStringLiteral("3.600E-04"));
    EXPECT_EQ(Calcs->m_BeyerLagerung, QStringLiteral("4.862E-02"));
    EXPECT_EQ(Calcs->m_USBR, QString()); // d10 above 0.06
    EXPECT_FALSE(Calcs->m_Seelheim.isEmpty());
    // d30 = 0.44 on the straight line from (0.2, 10) to (0.8, 60): C = 0.44² / (0.8 * 0.2)
    EXPECT_EQ(Calcs->m_C, QStringLiteral("1.2100"));

    // the reasons, in their order
    const std::tuple<double, double, QString, QString, QString> cases[] = {
        {6, 0.2, QStringLiteral("U>5"), QStringLiteral("3.200E-04"), QStringLiteral("3.340E-02")},
        {25, 0.2, QStringLiteral("U>5"), QStringLiteral("2.400E-04"), QStringLiteral("U>20")},
        {0, 0.2, QStringLiteral("U=0"), QStringLiteral("U=0"), QStringLiteral("U=0")},
        {0.5, 0.2, QStringLiteral("5.560E-04"), QStringLiteral("U<1"), QStringLiteral("U<1")},
        {2, 0.05, QStringLiteral("D10<0,1"), QStringLiteral("D10<0,06"), QStringLiteral("D10<0,06")},
        {2, 0.7, QStringLiteral("6.811E-03"), QStringLiteral("D10>0,6"), QStringLiteral("D10>0,6")},
        {2, 4, QStringLiteral("D10>3"), QStringLiteral("D10>0,6"), QStringLiteral("D10>0,6")},
    };
    // The columns are U, d10 and the results for Hazen, Beyer and Beyer with storage type 1. The
    // limits differ by method: U = 25 still gives a plain Beyer value while the storage variant
    // answers U>20, and U = 0.5 is refused by both Beyer forms but not by Hazen. U = 0 has its own
    // reason, which must win over U<1.
    for (const auto& [u, d10, hazen, beyer, lagerung] : cases) {
        EXPECT_EQ(TQClass_GrainCalcs::HazenText(u, d10), hazen) << u << " " << d10;
        EXPECT_EQ(TQClass_GrainCalcs::BeyerText(u, d10), beyer) << u << " " << d10;
        EXPECT_EQ(TQClass_GrainCalcs::BeyerLagerungText(u, d10, 1), lagerung) << u << " " << d10;
    }
    // The same U and d10 gave 3.340E-02 with type 1 above, so this shows that the type changes the
    // result.
    EXPECT_EQ(TQClass_GrainCalcs::BeyerLagerungText(6, 0.2, 2), QStringLiteral("2.589E-02"));
    // The first argument is d10 and the second d20: 0.0036 * 0.1^2.3 = 1.804E-05. In the next call
    // d10 stays at 0.05, so the empty text comes from the larger d20 alone. USBR gives an empty
    // text where the other methods give a reason.
    EXPECT_EQ(TQClass_GrainCalcs::USBRText(0.05, 0.1), QStringLiteral("1.804E-05"));
    EXPECT_EQ(TQClass_GrainCalcs::USBRText(0.05, 0.2), QString());
}

TEST_F(GrainCalcsTest, FgFollowsU) {
    // The pairs are U and the expected fg. U = 1 puts d10 and d60 at the same diameter, a vertical
    // step in the curve, and must give 0. The 0 in the last pair is a marker for an empty curve,
    // which must also give 0 and not divide by a missing d10.
    for (const auto& [u, fg] : {std::pair{1.0, 0.0}, std::pair{3.0, 8.0}, std::pair{5.0, 10.0}, std::pair{0.0, 0.0}}) {
        if (u == 0)
            Calcs->ClearValues();
        else
            SetCurveD10D60(0.1, 0.1 * u);
        EXPECT_NEAR(Calcs->CalcFg(6, 10, Linear), fg, 1e-6) << u;
    }
}

TEST_F(GrainCalcsTest, GrainIndicatorsCountTheTenthsOfEachFraction) {
    SetCurve({{0.002, 5}, {0.063, 20}, {2, 70}, {60, 100}, {63, 100}});
    // The digits equal the steps between the cumulative shares in tenths: 5, 20, 70 and 100 %
    // become 1, 2, 7 and 10, which gives 1, 1, 5, 3 and 0 for the rest above 60 mm. Rounding the
    // 15 % of the second fraction by itself would give 2 and a digit sum of 11.
    EXPECT_EQ(Calcs->CalcKeyNumber(6, 10, Linear), QStringLiteral("11530"));
    // a curve that stops above 0.002 mm with more than 15 % finer than 0.063 mm
    SetCurve({{0.01, 10}, {0.063, 20}, {2, 100}});
    EXPECT_EQ(Calcs->CalcKeyNumber(6, 10, Linear), QString());
    // an unfinished share: 97 % at 60 mm is not rounded up to the 100 % of the curve's end
    SetCurve({{0.002, 5}, {0.063, 20}, {2, 70}, {60, 97}, {63, 100}});
    // Here the cumulative tenths are 1, 2, 7, 9 and 10, so the last two digits are 2 and 1. Taking
    // 97 % as 10 would hide the 3 % above 60 mm.
    EXPECT_EQ(Calcs->CalcKeyNumber(6, 10, Linear), QStringLiteral("11521"));
    Calcs->ClearValues();
    EXPECT_EQ(Calcs->CalcKeyNumber(6, 10, Linear), QString());
}

TEST_F(GrainCalcsTest, KeyNameOrdersTheSharesAndMarksLargeAndSmallOnes) {
    // The ranges are cleared first so that the name depends just on those added here and not on
    // any the rule may start with.
    auto rule = CreateRoot<TQClass_GrainConfIdent>();
    TQClass_GrainConfIdentRanges* ranges = rule->GetGrainConfIdentRanges();
    ranges->Clear();
    for (const auto& [from, to, letter] :
         {std::tuple{0.0, 0.002, "T"}, std::tuple{0.002, 0.063, "U"}, std::tuple{0.063, 2.0, "S"}}) {
        auto* range = ranges->AddClassToCollection<TQClass_GrainConfIdentRange>();
        range->SetFromV(from);
        range->SetToV(to);
        range->SetNameShort(QLatin1String(letter));
    }
    // A share below the lower value gets the lower sign and a small letter, one above the upper
    // value gets the upper sign.
    rule->SetLowerValue(15);
    rule->SetLowerSign(QStringLiteral("'"));
    rule->SetUpperValue(30);
    rule->SetUpperSign(QStringLiteral("*"));
    // The shares are 3 % for T, 15.4 - 3 = 12.4 % for U and 100 - 15.4 = 84.6 % for S. The larger
    // one comes first: S is above 30 and reads S*(85%), U is below 15 and reads u'(12%). The 3 %
    // of T do not appear in the name.
    SetCurve({{0.002, 3}, {0.063, 15.4}, {2, 100}});
    EXPECT_EQ(Calcs->CalcKeyName(*rule, 6, 10, Linear), QStringLiteral("S*(85%),u'(12%)"));

    // one range of 40 %; a range beyond the end of the curve takes the last percentage
    ranges->Clear();
    auto* single = ranges->AddClassToCollection<TQClass_GrainConfIdentRange>();
    single->SetFromV(0.063);
    single->SetToV(63);
    single->SetNameShort(QStringLiteral("G"));
    // A limit of 0 switches its mark off: the 40 % below are more than 0, yet no sign is expected,
    // although both signs are still set from above.
    rule->SetUpperValue(0);
    rule->SetLowerValue(0);
    SetCurve({{0.01, 0}, {0.063, 60}, {20, 100}});
    EXPECT_EQ(Calcs->CalcKeyName(*rule, 6, 10, Linear), QStringLiteral("G(40%)"));
    Calcs->ClearValues();
    EXPECT_EQ(Calcs->CalcKeyName(*rule, 6, 10, Linear), QString());
}

TEST_F(GrainCalcsTest, AQualityBeyond32BitsEvaluatesAsTheLargestThatFits) {
    SetCurveD10D60(0.2, 0.8);
    Setup->SetQuality(7);
    Calcs->CalculateGrainParams(Linear, 10, *Setup);
    // The texts are copied because the next evaluation overwrites the members. The check of U that
    // follows makes sure the two runs are not equal merely by both being empty.
    const QStringList seven{Calcs->m_d10, Calcs->m_d60, Calcs->m_U, Calcs->m_C, Calcs->m_Hazen, Calcs->m_KeyNumber};
    EXPECT_EQ(Calcs->m_U, QStringLiteral("4.0000"));
    Setup->SetQuality(9);
    Calcs->CalculateGrainParams(Linear, 10, *Setup);
    EXPECT_EQ((QStringList{Calcs->m_d10, Calcs->m_d60, Calcs->m_U, Calcs->m_C, Calcs->m_Hazen, Calcs->m_KeyNumber}),
              seven);
    EXPECT_EQ(Calcs->DiameterAt(60, 9, 10, Linear), Calcs->DiameterAt(60, 7, 10, Linear));
}

TEST_F(GrainCalcsTest, APointWhoseValueIsNotFiniteIsLeftOutOrRefused) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::nan("");
    const Curve Sound{{0.002, 5}, {0.063, 20}, {2, 70}, {60, 100}, {63, 100}};
    // a point of a damaged sample among the sound ones: the curve is evaluated without it
    for (const auto& [d, p] : {std::pair{0.5, NaN}, std::pair{0.5, Inf}, std::pair{0.5, -Inf}, std::pair{Inf, 50.0},
                               std::pair{-Inf, 50.0}, std::pair{70.0, NaN}, std::pair{70.0, Inf}}) {
        SCOPED_TRACE(testing::Message() << d << " " << p);
        Curve Points = Sound;
        // The point at 70 mm goes to the end, beyond 63 mm, to cover a damaged last point. The
        // others go between 0.063 and 2 mm, where 0.5 keeps the diameters rising.
        Points.insert(d == 70 ? Points.end() : Points.begin() + 2, {d, p});
        SetCurve(Points);
        // The bad point must not be stored at all, so the count stays at that of the sound points
        // and the indicators match those of the undamaged curve.
        EXPECT_EQ(Calcs->Values()->Count(), int(Sound.size()));
        EXPECT_EQ(Calcs->CalcKeyNumber(6, 10, Linear), QStringLiteral("11530"));
    }
    // a share too large for a whole number gives no indicators, and a range with such a share no name
    SetCurve({{0.002, 5}, {0.063, 20}, {2, 1e300}});
    EXPECT_EQ(Calcs->CalcKeyNumber(6, 10, Linear), QString());
    auto Rule = CreateRoot<TQClass_GrainConfIdent>();
    TQClass_GrainConfIdentRanges* Ranges = Rule->GetGrainConfIdentRanges();
    Ranges->Clear();
    for (const auto& [From, To, Letter] : {std::tuple{0.002, 0.063, "U"}, std::tuple{0.063, 63.0, "S"}}) {
        auto* Range = Ranges->AddClassToCollection<TQClass_GrainConfIdentRange>();
        Range->SetFromV(From);
        Range->SetToV(To);
        Range->SetNameShort(QLatin1String(Letter));
    }
    const QString Name = Calcs->CalcKeyName(*Rule, 6, 10, Linear);
    // The S range holds the huge share and must be missing. A minus sign would betray a share that
    // overflowed to a negative number.
    EXPECT_FALSE(Name.contains(QLatin1Char('S')) || Name.contains(QLatin1Char('-'))) << Name.toStdString();
    // a quality far beyond 32 bits evaluates as the largest that fits
    SetCurveD10D60(0.2, 0.8);
    EXPECT_EQ(Calcs->DiameterAt(60, std::numeric_limits<int>::max(), 10, Linear), Calcs->DiameterAt(60, 7, 10, Linear));
}

TEST_F(GrainCalcsTest, MacrosAreReplacedOnlyBetweenDollarSigns) {
    SetCurveD10D60(0.2, 0.8);
    // No CalculateGrainParams call comes before this, so the macros must be filled from the curve
    // without one. The names match regardless of case, and %GRAIN_U without its dollar signs stays
    // as it is.
    const QString text =
        Calcs->GetReportparams(QStringLiteral("U=$%grain_u$ %GRAIN_U d10=$%GRAINd10$ $%GRAINKf_Beyer$"), *Setup);
    EXPECT_EQ(text, QStringLiteral("U=4.0000 %GRAIN_U d10=0.2000 3.600E-04"));
    Calcs->ClearValues();
    Calcs->CalculateGrainParams(Linear, 10, *Setup);
    // The derived texts are emptied so that no result of the former curve survives, whereas the
    // diameters do; a filled m_d10 is therefore no sign that the current curve has points.
    EXPECT_EQ((QStringList{Calcs->m_U, Calcs->m_C, Calcs->m_Hazen, Calcs->m_Beyer, Calcs->m_USBR, Calcs->m_KeyNumber}),
              (QStringList{QString(), QString(), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(Calcs->m_d10, QStringLiteral("0.2000")); // an empty curve leaves the diameters as they were
}

TEST_F(GrainCalcsTest, SoilGroupAfterDin18196) {
    // Flow and Roll are the water contents in percent at the liquid and plastic limits. Their
    // difference is the Ip in the notes below, and A is the A-line value 0.73 * (Flow - 20), for
    // example 0.73 * (45 - 20) = 18.25.
    struct Case {
        Curve Points;
        double Flow;
        double Roll;
        const char* Group;
    };
    // With 60 % finer than 0.063 mm the group depends on plasticity, so this one curve serves the
    // cases that vary just the two limits. A Roll of 0 gives no group, and neither does a Flow of
    // 20 with A = 0.
    const Curve fine{{0.002, 30}, {0.063, 60}, {2, 100}};
    const Case cases[] = {
        {{{0.063, 3}, {0.5, 10}, {2, 30}, {4, 60}, {16, 100}}, 0, 0, "GW"},               // U 8, C 2
        {{{0.063, 3}, {0.5, 10}, {1.2, 30}, {2, 60}, {16, 100}}, 0, 0, "GE"},             // U 4
        {{{0.063, 3}, {0.5, 10}, {std::sqrt(10.0), 30}, {4, 60}, {16, 100}}, 0, 0, "GI"}, // U 8, C 5
        {{{0.002, 2}, {0.063, 10}, {2, 75}, {20, 100}}, 0, 0, "S U oder T"},
        {{{0.002, 5}, {0.063, 25}, {2, 40}, {60, 100}}, 0, 0, "G U* oder T*"},
        {{{0.002, 5}, {0.063, 40}, {2, 50}, {60, 100}}, 0, 0, "G U* oder T*"},
        {fine, 30, 25, "UL"}, // Ip 5, A 7.3
        {fine, 45, 20, "TM"}, // Ip 25, A 18.25
        {fine, 60, 45, "OT"}, // Ip 15, A 29.2
        {fine, 40, 30, "OU"}, // Ip 10, A 14.6
        {fine, 30, 20, "TL"}, // Ip 10, A 7.3
        {fine, 20, 15, ""},   // Ip 5, A 0
        {fine, 60, 0, ""},
        {{}, 30, 20, ""},
    };
    for (const Case& c : cases) {
        SetCurve(c.Points);
        EXPECT_EQ(Calcs->CalcDIN18196(6, 10, Linear, c.Flow, c.Roll), QLatin1String(c.Group))
            << c.Group << " " << c.Flow << "/" << c.Roll;
    }
}

TEST_F(GrainCalcsTest, AnIndependentReferenceGivesTheSameValuesForSeededCurves) {
    // The fixed seed makes the run repeatable with a given standard library. The distribution's
    // algorithm is left to the library, so other platforms may draw other curves; the comparison
    // still holds because the reference reads the drawn numbers from the file.
    std::mt19937 random(18196);
    const auto uniform = [&random](double ALow, double AHigh) {
        return std::uniform_real_distribution<double>(ALow, AHigh)(random);
    };
    // The folder is deleted when this object goes out of scope, so it has to live until the
    // reference script has run.
    QTemporaryDir folder;
    QFile input(folder.filePath(QStringLiteral("curves.txt")));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    std::vector<std::tuple<double, double, Curve>> curves;
    while (curves.size() < 20) {
        const int n = 4 + int(random() % 4);
        std::vector<double> ds, ps;
        for (int i = 0; i < n; ++i) {
            // Drawing the logarithm evenly spreads the diameters over the grain fractions from
            // 0.01 to 60 mm; an even draw in mm would leave hardly any fine grains.
            ds.push_back(std::round(std::exp(uniform(std::log(0.01), std::log(60))) * 10000) / 10000);
            ps.push_back(std::round(uniform(0, 100) * 100) / 100);
        }
        // Sorting both lists separately and pairing them by index yields a curve that rises in
        // diameter and percentage.
        std::sort(ds.begin(), ds.end());
        std::sort(ps.begin(), ps.end());
        // Rounding can make neighbours equal. A repeated diameter would be a vertical step and a
        // repeated percentage would have no single diameter, so the draw is dropped; the loop
        // counts accepted curves and still ends with 20.
        if (std::adjacent_find(ds.begin(), ds.end()) != ds.end() ||
            std::adjacent_find(ps.begin(), ps.end()) != ps.end())
            continue;
        const double flow = std::round(uniform(20, 70) * 10) / 10;
        // The upper bound of flow - 1 keeps the plasticity index at 1 or more, and as flow is at
        // least 20, the range from 10 upwards is never empty.
        const double roll = std::round(uniform(10, flow - 1) * 10) / 10;
        Curve points;
        // Seventeen significant digits bring a double back unchanged, so both sides evaluate the
        // same numbers. A line holds flow, roll and then the pairs of diameter and percentage.
        QByteArray line = QByteArray::number(flow, 'g', 17) + ' ' + QByteArray::number(roll, 'g', 17);
        for (int i = 0; i < n; ++i) {
            points.emplace_back(ds[size_t(i)], ps[size_t(i)]);
            line += ' ' + QByteArray::number(ds[size_t(i)], 'g', 17) + ' ' + QByteArray::number(ps[size_t(i)], 'g', 17);
        }
        input.write(line + '\n');
        curves.emplace_back(flow, roll, points);
    }
    // Closing writes out the buffered lines before the script opens the file.
    input.close();
    const TToolRun run =
        RunPdfTool(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(QUARVO_SOURCE_DIR "/tests/charts/reference/grain_params.py"), input.fileName()});
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    const QStringList lines = run.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The results are matched to the curves by line index, so a missing or extra line must end the
    // test here.
    ASSERT_EQ(lines.size(), 20) << run.Output.toStdString();
    // a kf text: the reason exactly, a value to the four digits it is written with
    const auto sameKf = [](const QString& AText, const QJsonValue& AExpected) {
        if (AExpected.isString()) return AText == AExpected.toString();
        double value = 0;
        return TryStrToFloat(AText, value) && std::fabs(value - AExpected.toDouble()) <= 2e-3 * AExpected.toDouble();
    };
    // The absolute part of 2e-6 is needed where the reference is 0 or very small, since the
    // relative part vanishes there.
    const auto near = [](double A, double B, double ARelative) {
        return std::fabs(A - B) <= ARelative * std::fabs(B) + 2e-6;
    };
    for (int k = 0; k < 20; ++k) {
        const auto& [flow, roll, points] = curves[size_t(k)];
        SetCurve(points);
        const QJsonObject expected = QJsonDocument::fromJson(lines[k].toUtf8()).object();
        const QJsonArray d = expected[QStringLiteral("d")].toArray();
        // The order must be that of the script's "d" array, as the two are compared by index.
        const double percents[] = {10, 20, 30, 50, 60, 90};
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(near(Calcs->DiameterAt(percents[i], 6, 10, Linear), d[i].toDouble(), 1e-9))
                << k << " d" << percents[i] << " " << Calcs->DiameterAt(percents[i], 6, 10, Linear) << " "
                << d[i].toDouble();
        // Type 1 corresponds to the "beyer1" entry of the reference and must be set before the
        // evaluation.
        Setup->SetStorageTypeBeyer(1);
        Calcs->CalculateGrainParams(Linear, 10, *Setup);
        const QString context = lines[k];
        EXPECT_TRUE(near(Calcs->CalcU(6, 10, Linear), expected[QStringLiteral("u")].toDouble(), 1e-3))
            << context.toStdString();
        // An empty C text stands for a coefficient that could not be formed, which the reference
        // reports as 0; converting the empty text to a number is avoided.
        EXPECT_TRUE(Calcs->m_C.isEmpty() ? expected[QStringLiteral("c")].toDouble() == 0
                                         : near(StrToFloat(Calcs->m_C), expected[QStringLiteral("c")].toDouble(), 1e-3))
            << context.toStdString();
        EXPECT_TRUE(sameKf(Calcs->m_Hazen, expected[QStringLiteral("hazen")]))
            << Calcs->m_Hazen.toStdString() << context.toStdString();
        EXPECT_TRUE(sameKf(Calcs->m_Beyer, expected[QStringLiteral("beyer")]))
            << Calcs->m_Beyer.toStdString() << context.toStdString();
        EXPECT_TRUE(sameKf(Calcs->m_BeyerLagerung, expected[QStringLiteral("beyer1")])) << context.toStdString();
        EXPECT_TRUE(sameKf(Calcs->m_Seelheim, expected[QStringLiteral("seelheim")])) << context.toStdString();
        EXPECT_TRUE(sameKf(Calcs->m_USBR, expected[QStringLiteral("usbr")])) << context.toStdString();
        EXPECT_TRUE(near(Calcs->CalcFg(6, 10, Linear), expected[QStringLiteral("fg")].toDouble(), 1e-3))
            << context.toStdString();
        // Indicators and soil group are discrete, so they are compared exactly: a curve close to a
        // rounding or group limit must fall on the same side in both programs.
        EXPECT_EQ(Calcs->m_KeyNumber, expected[QStringLiteral("indicators")].toString()) << context.toStdString();
        EXPECT_EQ(Calcs->CalcDIN18196(6, 10, Linear, flow, roll), expected[QStringLiteral("din")].toString())
            << context.toStdString();
    }
}

} // namespace
} // namespace quarvo::test
