// The plain Gauss-Krueger conversions on the Bessel ellipsoid, the meridian change and the sheet numbers, with PROJ's
// cs2cs as the independent reader of the forward conversion.
#include "editors/objectdata/QuarvoGaussKrueger.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <limits>
#include <random>

using namespace quarvo;

TEST(GaussKruegerTest, GeographicToGaussKruegerAndBack) {
    double E = 0;
    double N = 0;
    // The own-zone constant lets the longitude choose the zone: 13.067 / 3 is about 4.36, which
    // rounds to 4, so the meridian is 12 degrees. The easting is the zone times 1000000 plus
    // 500000 plus the distance from that meridian, here 4000000 + 500000 + about 72645.
    GaussKruegerFromGeographic(52.3816, 13.067, GaussKruegerOwnZone, E, N);
    EXPECT_EQ(std::trunc(E / 1000000), 4);
    EXPECT_NEAR(E, 4572645, 1);
    EXPECT_NEAR(N, 5805743, 1);
    double Lat = 0;
    double Lon = 0;
    // The inverse gets no zone argument, so it has to take the meridian from the leading digits of
    // E. Both functions put latitude before longitude, although easting comes before northing.
    GeographicFromGaussKrueger(E, N, Lat, Lon);
    // a millimetre is about 1e-8 degrees
    EXPECT_NEAR(Lat, 52.3816, 1e-8);
    // A degree of longitude shrinks with the cosine of the latitude, about 0.61 here, so the same
    // millimetre needs the wider tolerance of 1.5e-8.
    EXPECT_NEAR(Lon, 13.067, 1.5e-8);

    // a negative longitude is brought into 0 to 360 first
    GaussKruegerFromGeographic(50, -1, GaussKruegerOwnZone, E, N);
    // -1 becomes 359, and 359 / 3 is about 119.67, which rounds to zone 120.
    EXPECT_EQ(std::trunc(E / 1000000), 120);
}

TEST(GaussKruegerTest, ZonesRoundHalfToEven) {
    // The quotients of the first three cases are exact halves: 2.5 goes down to 2, while 3.5 goes
    // up to 4 and 1.5 up to 2. Rounding halves always up would give 3 for 7.5, and always down
    // would give 3 for 10.5, so the cases exclude both.
    const struct {
        double Lon;
        int Zone;
    } cases[] = {{7.5, 2}, {10.5, 4}, {4.5, 2}, {13.067, 4}, {1.4, 0}};
    for (const auto& c : cases) {
        double E = 0;
        double N = 0;
        GaussKruegerFromGeographic(51, c.Lon, GaussKruegerOwnZone, E, N);
        EXPECT_EQ(std::trunc(E / 1000000), c.Zone) << c.Lon;
    }
    // a given meridian sets the zone number by rounding and is itself not rounded
    double E = 0;
    double N = 0;
    // The point lies on the given meridian, so its offset is zero and E is 500000 plus zone 3 (10
    // / 3 rounded). If the meridian were moved to 9, E would be about 70 km larger.
    GaussKruegerFromGeographic(51, 10, 10, E, N);
    EXPECT_NEAR(E, 3500000, 1e-6);
}

TEST(GaussKruegerTest, MeridianChange) {
    // the own meridian returns the coordinates unchanged, also far outside the zone
    double E2 = 0;
    double N2 = 0;
    // Zone 4 already has meridian 12. The comparison is exact because a detour through geographic
    // coordinates would leave rounding differences, and 400 km from the meridian is far beyond the
    // 1.5 degrees of a zone.
    ChangeGaussKruegerMeridian(4900000.25, 5800000.5, 12, E2, N2);
    EXPECT_EQ(E2, 4900000.25);
    EXPECT_EQ(N2, 5800000.5);
    // another meridian: the same geographic point
    double E = 0;
    double N = 0;
    GaussKruegerFromGeographic(52.3816, 13.067, GaussKruegerOwnZone, E, N);
    // Meridian 15 gives zone 5. The point now lies about 1.93 degrees west of its meridian, so the
    // easting is below 5500000 but keeps the leading 5 that the inverse needs.
    ChangeGaussKruegerMeridian(E, N, 15, E2, N2);
    EXPECT_EQ(std::trunc(E2 / 1000000), 5);
    double Lat = 0;
    double Lon = 0;
    GeographicFromGaussKrueger(E2, N2, Lat, Lon);
    EXPECT_NEAR(Lat, 52.3816, 1e-7);
    EXPECT_NEAR(Lon, 13.067, 1e-7);
}

TEST(GaussKruegerTest, SheetNumbers) {
    double E = 0;
    double N = 0;
    GaussKruegerFromGeographic(52.0 + 22.5 / 60, 13.0 + 4.5 / 60, GaussKruegerOwnZone, E, N);
    EXPECT_EQ(TopographicSheetNumber(E, N), 3644);
    EXPECT_EQ(TopographicSheetNumberText(E, N), QStringLiteral("3644"));
    // far north and east the number falls below 1000: four digits with a leading zero
    GaussKruegerFromGeographic(55.55, 14.1, GaussKruegerOwnZone, E, N);
    const int number = TopographicSheetNumber(E, N);
    // The expected text below puts exactly one zero in front, which makes four digits only for a
    // three-digit number. With 1000 or more the comparison would ask for five characters.
    ASSERT_LT(number, 1000);
    EXPECT_EQ(TopographicSheetNumberText(E, N), QStringLiteral("0%1").arg(number));
}

TEST(GaussKruegerTest, NaNAndInfiniteInputGiveNaNAndNeverHang) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {nan, inf, -inf}) {
        double E = 0;
        double N = 0;
        // A bad northing must spoil both results. The calls below check only the coordinate named
        // in their expectation, and some accept infinity as well as NaN.
        TransformKrassowskyBessel(false, 3, 3, 4590000, bad, E, N);
        EXPECT_TRUE(std::isnan(E) && std::isnan(N)) << bad;
        TransformKrassowskyBessel(true, 6, 3, bad, 5800000, E, N);
        EXPECT_TRUE(std::isnan(E) || std::isinf(E)) << bad;
        GaussKruegerFromGeographic(bad, 13, GaussKruegerOwnZone, E, N);
        EXPECT_FALSE(std::isfinite(N)) << bad;
        double Lat = 0;
        double Lon = 0;
        GeographicFromGaussKrueger(4500000, bad, Lat, Lon);
        EXPECT_FALSE(std::isfinite(Lat)) << bad;
        // Converting NaN or infinity to int is undefined in C++, so the sheet number needs a
        // defined answer for such input, and that is 0.
        EXPECT_EQ(TopographicSheetNumber(bad, 5800000), 0);
    }
}

TEST(GaussKruegerTest, HundredPointsAgreeWithCs2cs) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> lat(47.0, 55.0);
    // These longitudes stay within 1.4 degrees of meridian 12, so all points belong to zone 4 and
    // fit the single projection given to cs2cs.
    std::uniform_real_distribution<double> lon(10.6, 13.4);
    QStringList input;
    std::vector<std::pair<double, double>> ours;
    for (int i = 0; i < 100; ++i) {
        const double la = lat(random);
        const double lo = lon(random);
        double E = 0;
        double N = 0;
        GaussKruegerFromGeographic(la, lo, 12, E, N);
        ours.emplace_back(E, N);
        // cs2cs reads longitude first for latlong input, the reverse of our argument order. Ten
        // decimals resolve about a hundredth of a millimetre, far below the tolerance of 1 cm.
        input << QStringLiteral("%1 %2").arg(lo, 0, 'f', 10).arg(la, 0, 'f', 10);
    }
    QProcess cs2cs;
    // Both sides name the same ellipsoid, so only the projection is compared, without a datum
    // shift. The false easting 4500000 is zone 4 times 1000000 plus 500000.
    cs2cs.start(QStringLiteral("cs2cs"),
                {QStringLiteral("+proj=latlong"), QStringLiteral("+ellps=bessel"), QStringLiteral("+to"),
                 QStringLiteral("+proj=tmerc"), QStringLiteral("+ellps=bessel"), QStringLiteral("+lon_0=12"),
                 QStringLiteral("+x_0=4500000"), QStringLiteral("-f"), QStringLiteral("%.5f")});
    ASSERT_TRUE(cs2cs.waitForStarted(10000)) << "cs2cs (proj-bin) is needed";
    cs2cs.write((input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // cs2cs reads until its input ends. With the channel left open it would keep waiting, and
    // waitForFinished would run into its timeout.
    cs2cs.closeWriteChannel();
    ASSERT_TRUE(cs2cs.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(cs2cs.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 100);
    for (int i = 0; i < 100; ++i) {
        // A line may hold tabs and a height as third value; simplified() turns each run of white
        // space into one blank, and only the first two parts are used.
        const QStringList parts = lines[i].simplified().split(QLatin1Char(' '));
        ASSERT_GE(parts.size(), 2);
        EXPECT_NEAR(ours[i].first, parts[0].toDouble(), 0.01) << input[i].toStdString();
        EXPECT_NEAR(ours[i].second, parts[1].toDouble(), 0.01) << input[i].toStdString();
    }
}
