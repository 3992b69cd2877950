// The coordinate systems of EPSG codes: name and validity extent in the system's own coordinates, the placeholder of
// an unknown code and none for code 0.
#include "definitions/QuarvoEPSGCodes.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

TEST(CoordinateSystemsTest, KnownCodesGiveNameAndExtentUnknownOnesAPlaceholder) {
    EXPECT_EQ(GetCoordinateSystemByEPSG(0), nullptr);

    // Gauss-Krueger zone 4: eastings with the zone's 4 in front, northings of Germany
    const auto zone4 = GetCoordinateSystemByEPSG(31468);
    ASSERT_NE(zone4, nullptr);
    EXPECT_FALSE(zone4->Unknown);
    EXPECT_TRUE(zone4->Name.contains(QStringLiteral("zone 4"))) << zone4->Name;
    ASSERT_TRUE(zone4->HasExtent);
    EXPECT_GT(zone4->XMin, 4000000);
    EXPECT_LT(zone4->XMax, 5000000);
    EXPECT_LT(zone4->XMin, 4468000);
    EXPECT_GT(zone4->XMax, 4468000);
    EXPECT_LT(zone4->YMin, 5333000);
    EXPECT_GT(zone4->YMax, 5333000);

    // a geographic system has its extent in degrees, longitude first
    const auto wgs84 = GetCoordinateSystemByEPSG(4326);
    ASSERT_TRUE(wgs84 && wgs84->HasExtent);
    EXPECT_DOUBLE_EQ(wgs84->XMin, -180);
    EXPECT_DOUBLE_EQ(wgs84->YMax, 90);

    for (const int code : {1, 999999}) {
        const auto unknown = GetCoordinateSystemByEPSG(code);
        ASSERT_NE(unknown, nullptr) << code;
        EXPECT_TRUE(unknown->Unknown);
        EXPECT_FALSE(unknown->HasExtent);
        EXPECT_EQ(unknown->Name, QStringLiteral("EPSG:") + QString::number(code));
    }
}
