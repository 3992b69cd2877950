#include "definitions/QuarvoEPSGCodes.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarvo;

namespace {

struct TDatumCase {
    int SourceWidth;
    double X;
    double Y;
    int KrassowskyEPSG; // the same system as PROJ knows it
};

// Points around Berlin, Dresden and Rostock in the 3-degree zones 4 and 5 and the 6-degree zone 3.
const TDatumCase DatumCases[] = {
    {3, 4590000, 5820000, 2398}, {3, 5410000, 5660000, 2399}, {3, 4550000, 6000000, 2398},
    {6, 3363000, 5800000, 3835}, {6, 3450000, 5700000, 3835}, {6, 3300000, 5900000, 3835},
};

} // namespace

TEST(GaussKruegerDatumTest, KrassowskyToBesselAgreesWithTheGeodeticLibraryWithinAFewMetres) {
    for (const TDatumCase& C : DatumCases) {
        SCOPED_TRACE(C.X);
        double X = 0;
        double Y = 0;
        ConvertGaussKruegerDatum(false, C.SourceWidth, 3, C.X, C.Y, X, Y);
        // The target is the Bessel 3-degree zone of the point's longitude.
        double Lon = 0;
        double Lat = 0;
        ASSERT_TRUE(ConvertCoordinate2D(C.KrassowskyEPSG, 4326, C.X, C.Y, Lon, Lat));
        const int Zone = int(std::trunc((Lon + 1.5) / 3.0));
        EXPECT_EQ(int(std::trunc(X / 1000000.0)), Zone);
        double RX = 0;
        double RY = 0;
        ASSERT_TRUE(ConvertCoordinate2D(C.KrassowskyEPSG, 31464 + Zone, C.X, C.Y, RX, RY));
        EXPECT_NEAR(X, RX, 5.0);
        EXPECT_NEAR(Y, RY, 5.0);
        // within the same 3-degree zone the datum change alone moves the point by metres
        if (C.SourceWidth == 3) {
            EXPECT_GT(std::hypot(X - C.X, Y - C.Y), 1.0);
        }
    }
}

TEST(GaussKruegerDatumTest, BesselBackToKrassowskyReturnsThePointWithinCentimetres) {
    for (const TDatumCase& C : DatumCases) {
        SCOPED_TRACE(C.X);
        double X = 0;
        double Y = 0;
        ConvertGaussKruegerDatum(false, C.SourceWidth, 3, C.X, C.Y, X, Y);
        double BackX = 0;
        double BackY = 0;
        ConvertGaussKruegerDatum(true, 3, C.SourceWidth, X, Y, BackX, BackY);
        EXPECT_NEAR(BackX, C.X, 0.05);
        EXPECT_NEAR(BackY, C.Y, 0.05);
    }
}
