// Coordinates between EPSG systems through the converter and the free conversion, systems of *.PRJ files of the
// configuration folder, and the areas of use.
#include "map/convert/RegisterMapConvertHooks.h"
#include "map/convert/TVYRAFormatConverter.h"

#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "queries/QuarvoQueryHooks.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace quarvo;

namespace {

// In metres, for projected coordinates and heights. The expected values carry four decimals, so
// their rounding of at most 0.00005 stays well within it.
constexpr double Millimetre = 0.001;

// The parameters of EPSG 25832 under a code that PROJ does not know, as a *.PRJ file declares them.
const char* LocalUTM32WKT =
    R"w(PROJCS["Local UTM 32 (file)",GEOGCS["ETRS89",DATUM["European_Terrestrial_Reference_System_1989",)w"
    R"w(SPHEROID["GRS 1980",6378137,298.257222101,AUTHORITY["EPSG","7019"]],AUTHORITY["EPSG","6258"]],)w"
    R"w(PRIMEM["Greenwich",0,AUTHORITY["EPSG","8901"]],UNIT["degree",0.0174532925199433,AUTHORITY["EPSG","9122"]],)w"
    R"w(AUTHORITY["EPSG","4258"]],PROJECTION["Transverse_Mercator"],PARAMETER["latitude_of_origin",0],)w"
    R"w(PARAMETER["central_meridian",9],PARAMETER["scale_factor",0.9996],PARAMETER["false_easting",500000],)w"
    R"w(PARAMETER["false_northing",0],UNIT["metre",1,AUTHORITY["EPSG","9001"]],AXIS["Easting",EAST],)w"
    R"w(AXIS["Northing",NORTH],AUTHORITY["EPSG","990832"]])w";
// Must equal the code in the last AUTHORITY of the text above, since that is how the file's system
// is found. Change both together.
constexpr int LocalUTM32 = 990832;

// X comes before Y on both sides, which for geographic systems means longitude before latitude, in
// degrees: 9, 50 is 9 degrees east and 50 degrees north.
struct TKnownValue {
    int Source;
    int Dest;
    double X, Y;
    double OutX, OutY;
};
// Measured with Debian 12's PROJ 9.1.1.
const TKnownValue KnownValues[] = {
    {4326, 31467, 9, 50, 3500074.9206, 5540407.2395},
    {4326, 31467, 8, 49, 3426904.2774, 5429669.7726},
    {4326, 3857, 8, 49, 890555.9263, 6274861.3940},
    {4326, 3785, 8, 49, 890555.9263, 6274861.3940},
    {31467, 31468, 3500000, 5540000, 4284944.7306, 5544314.5822},
    {4326, 25832, 9, 50, 500000.0000, 5538630.7027},
};

class CoordinateConversionTest : public QuarvoTest {};

TEST_F(CoordinateConversionTest, KnownValuesThroughTheConverterAndTheFreeFunction) {
    TVYRAFormatConverter converter;
    for (const TKnownValue& V : KnownValues) {
        SCOPED_TRACE(testing::Message() << V.Source << " -> " << V.Dest);
        double x = 0, y = 0;
        ASSERT_TRUE(converter.CoordConvert2D(V.Source, V.Dest, V.X, V.Y, x, y));
        EXPECT_NEAR(x, V.OutX, Millimetre);
        EXPECT_NEAR(y, V.OutY, Millimetre);
        double fx = 0, fy = 0;
        ASSERT_TRUE(ConvertCoordinate2D(V.Source, V.Dest, V.X, V.Y, fx, fy));
        // Compared exactly, not within a tolerance: the free function has to give the very same
        // numbers as the converter.
        EXPECT_EQ(fx, x);
        EXPECT_EQ(fy, y);
        // and back again
        double bx = 0, by = 0;
        ASSERT_TRUE(converter.CoordConvert2D(V.Dest, V.Source, x, y, bx, by));
        // The way back ends in the source's unit. For 4326 that is degrees, where 1e-8 is about a
        // millimetre on the ground (a degree of latitude is roughly 111 km); the row starting from
        // 31467 is compared in metres.
        EXPECT_NEAR(bx, V.X, V.Source == 4326 ? 1e-8 : Millimetre);
        EXPECT_NEAR(by, V.Y, V.Source == 4326 ? 1e-8 : Millimetre);
    }
    // the deprecated code of the web Mercator gives the same as its successor
    double x3785 = 0, y3785 = 0, x3857 = 0, y3857 = 0;
    ASSERT_TRUE(converter.CoordConvert2D(4326, 3785, 13.4, 52.5, x3785, y3785));
    ASSERT_TRUE(converter.CoordConvert2D(4326, 3857, 13.4, 52.5, x3857, y3857));
    EXPECT_EQ(x3785, x3857);
    EXPECT_EQ(y3785, y3857);
}

TEST_F(CoordinateConversionTest, EqualCodesPassThroughAndMissingSystemsLeaveTheOutputs) {
    TVYRAFormatConverter converter;
    double x = 1, y = 2, z = 3;
    // equal codes never ask PROJ, so even an unknown code passes
    EXPECT_TRUE(converter.CoordConvert3D(999999, 999999, 10.5, 20.25, -7.5, x, y, z));
    EXPECT_EQ(x, 10.5);
    EXPECT_EQ(y, 20.25);
    EXPECT_EQ(z, -7.5);
    // Two zeros count as equal codes and pass as well, whereas a single zero in the cases below
    // makes the conversion fail.
    EXPECT_TRUE(converter.CoordConvert2D(0, 0, 4, 5, x, y));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);

    struct TCase {
        int Source, Dest;
    };
    // The system is missing once as source and once as destination, both as code 0 and as a code
    // that PROJ does not know.
    for (const TCase& C : {TCase{4326, 0}, TCase{0, 25832}, TCase{4326, 999999}, TCase{999999, 4326}}) {
        SCOPED_TRACE(testing::Message() << C.Source << " -> " << C.Dest);
        // The outputs are set to values that no conversion of 9, 50 would give, so a function that
        // writes before it fails is caught. All three calls share them, which means none may touch
        // them.
        x = 1, y = 2, z = 3;
        EXPECT_FALSE(converter.CoordConvert2D(C.Source, C.Dest, 9, 50, x, y));
        EXPECT_FALSE(converter.CoordConvert3D(C.Source, C.Dest, 9, 50, 100, x, y, z));
        EXPECT_FALSE(ConvertCoordinate2D(C.Source, C.Dest, 9, 50, x, y));
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 2);
        EXPECT_EQ(z, 3);
    }
    // a point that the projection does not take leaves the outputs too
    x = 1, y = 2;
    // Latitude 95 lies beyond the pole, so both systems are known and it is the point itself that
    // fails.
    EXPECT_FALSE(converter.CoordConvert2D(4326, 3857, 0, 95, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

TEST_F(CoordinateConversionTest, ThreeDimensionalConversionCarriesTheHeight) {
    TVYRAFormatConverter converter;
    double x = 0, y = 0, z = 0;
    ASSERT_TRUE(converter.CoordConvert3D(4326, 25832, 9, 50, 123.5, x, y, z));
    // 9 degrees is the central meridian of zone 32, so the easting is exactly the false easting of
    // 500000.
    EXPECT_NEAR(x, 500000.0, Millimetre);
    EXPECT_NEAR(y, 5538630.7027, Millimetre);
    EXPECT_NEAR(z, 123.5, Millimetre);
    // into the geocentric system the height moves the point away from the earth's centre
    double gx = 0, gy = 0, gz = 0, hx = 0, hy = 0, hz = 0;
    ASSERT_TRUE(converter.CoordConvert3D(4979, 4978, 9, 50, 0, gx, gy, gz));
    ASSERT_TRUE(converter.CoordConvert3D(4979, 4978, 9, 50, 1000, hx, hy, hz));
    // The height is measured along the ellipsoid's normal, which does not quite pass through the
    // earth's centre at latitude 50. The distance from the centre therefore grows by slightly less
    // than 1000, and one metre of tolerance covers that.
    EXPECT_NEAR(std::hypot(hx, hy, hz) - std::hypot(gx, gy, gz), 1000, 1);
}

TEST_F(CoordinateConversionTest, IntoTheSystemsOwnGeographicCoordinatesOrWGS84) {
    TVYRAFormatConverter converter;
    // Gauss-Krueger on the Bessel ellipsoid: its own longitude and latitude lie about a hundred metres from WGS 84's
    double ownX = 0, ownY = 0, wgsX = 0, wgsY = 0, refX = 0, refY = 0;
    // The result for DCS_GeoCS is checked against an explicit conversion to 4314, the geographic
    // system on the same datum, so no datum shift may enter here.
    ASSERT_TRUE(converter.Coord2SystemCoord(TDestSC::DCS_GeoCS, 3500000, 5540000, ownX, ownY, 31467));
    ASSERT_TRUE(converter.CoordConvert2D(31467, 4314, 3500000, 5540000, refX, refY)); // DHDN
    EXPECT_NEAR(ownX, refX, 1e-9);
    EXPECT_NEAR(ownY, refY, 1e-9);
    // The easting 3500000 is the zone number 3 followed by the false easting 500000, so the point
    // lies on the meridian of 9 degrees.
    EXPECT_NEAR(ownX, 9, 1e-9) << "the zone's central meridian";
    ASSERT_TRUE(converter.Coord2SystemCoord(TDestSC::DSC_WGS84, 3500000, 5540000, wgsX, wgsY, 31467));
    ASSERT_TRUE(converter.CoordConvert2D(31467, 4326, 3500000, 5540000, refX, refY));
    EXPECT_NEAR(wgsX, refX, 1e-9);
    EXPECT_NEAR(wgsY, refY, 1e-9);
    // Guards against both targets giving the same result. 1e-4 degrees is about ten metres, far
    // below the real shift: the first known value puts WGS 84's 9, 50 some 75 metres east of the
    // zone's meridian.
    EXPECT_GT(std::abs(wgsX - ownX) + std::abs(wgsY - ownY), 1e-4);
    // the height in the 3-D form
    double x = 0, y = 0, z = 0;
    // In this overload the height follows the two plane coordinates and the third output precedes
    // the code. The height comes back unchanged because the datum stays the same.
    ASSERT_TRUE(converter.Coord2SystemCoord(TDestSC::DCS_GeoCS, 500000, 5538630.7027, 250, x, y, z, 25832));
    EXPECT_NEAR(x, 9, 1e-8);
    EXPECT_NEAR(y, 50, 1e-8);
    EXPECT_NEAR(z, 250, Millimetre);
    // code 0, an unknown code and a geocentric system leave the outputs
    for (const int code : {0, 999999, 4978}) {
        // Reset for each code, so that a write during one pass cannot be hidden by the next.
        x = 1, y = 2;
        EXPECT_FALSE(converter.Coord2SystemCoord(TDestSC::DCS_GeoCS, 9, 50, x, y, code)) << code;
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 2);
    }
}

TEST_F(CoordinateConversionTest, SystemsTheirUnitsAndWhetherTheyDiffer) {
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(25832), QStringLiteral("m"));
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(4326), QStringLiteral("\u00B0"));
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(2263), QStringLiteral("ftUS")); // NAD83 / New York Long Island (ftUS)
    // A system without a plane or geographic unit gives an empty symbol, just as code 0 and an
    // unknown code do. An empty result thus does not tell these cases apart.
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(4978), QString()) << "geocentric";
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(5783), QString()) << "vertical";
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(0), QString());
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(999999), QString());

    const auto utm = GetCoordinateSystemByEPSG(25832);
    ASSERT_TRUE(utm);
    EXPECT_EQ(utm->Name, QStringLiteral("ETRS89 / UTM zone 32N"));
    EXPECT_EQ(utm->UnitSymbol, QStringLiteral("m"));
    ASSERT_TRUE(utm->System);
    EXPECT_EQ(utm->System->EPSGCode(), 25832);
    EXPECT_TRUE(utm->System->IsProjected());
    const auto unknown = GetCoordinateSystemByEPSG(999999);
    // An unknown code still yields an object, with Unknown set, a name made from the code and no
    // System. Callers have to check Unknown or System before they use the system, not just the
    // returned pointer.
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->Unknown);
    EXPECT_EQ(unknown->Name, QStringLiteral("EPSG:999999"));
    EXPECT_FALSE(unknown->System);

    struct TCase {
        int A, B;
        bool Differ;
    };
    // Systems differ when both codes are set and unequal. With a 0 on either side there is nothing
    // to compare, so 0 against 25832 is not a difference.
    for (const TCase& C : {TCase{4326, 25832, true}, TCase{25832, 25832, false}, TCase{0, 25832, false},
                           TCase{4326, 0, false}, TCase{0, 0, false}})
        EXPECT_EQ(CoordinateSystemsDiffer(C.A, C.B), C.Differ) << C.A << " " << C.B;
}

// A configuration folder of its own with the given *.PRJ files.
class PRJCoordinateSystemTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The configuration is pointed at the temporary folder first and then asked for its path,
        // so the tests write where the lookup reads. The folder need not exist yet, hence the
        // mkpath.
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        ConfigFolder = QuarvoConfig->GetConfigSystem()->ConfigFolder();
        ASSERT_TRUE(QDir().mkpath(ConfigFolder));
    }
    // The name is appended to ConfigFolder without a separator. The file is closed when the
    // function returns, so its content is on disk before the next lookup. A failed ASSERT leaves
    // this helper but not the calling test.
    void Write(const QString& AName, const QByteArray& AText) {
        QFile file(ConfigFolder + AName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AText);
    }
    // Deletes itself with its content when the fixture is destroyed, so no file of one test
    // reaches another.
    QTemporaryDir Folder;
    QString ConfigFolder;
};

TEST_F(PRJCoordinateSystemTest, ACodeThatPROJDoesNotKnowConvertsThroughItsFile) {
    // The leading letters fix the order of the names. An unreadable and an empty file come first,
    // so the search has to go past them to reach C_LOCAL.PRJ.
    Write(QStringLiteral("A_BROKEN.prj"), "PROJCS[\"half a system\",GEOGCS[");
    Write(QStringLiteral("B_EMPTY.PRJ"), "");
    Write(QStringLiteral("C_LOCAL.PRJ"), LocalUTM32WKT);
    // a later file with the same code is not asked
    Write(QStringLiteral("D_SAME_CODE.prj"),
          QByteArray(LocalUTM32WKT).replace("central_meridian\",9", "central_meridian\",15"));
    // The content is valid and carries the wanted code, so the ending alone keeps this file out.
    Write(QStringLiteral("E_NOT_A_PROJECTION.txt"), LocalUTM32WKT);

    TVYRAFormatConverter converter;
    double x = 0, y = 0;
    ASSERT_TRUE(converter.CoordConvert2D(4326, LocalUTM32, 9, 50, x, y));
    // Tells which file was used: with the central meridian 15 of D_SAME_CODE.prj, a point at 9
    // degrees would lie far west of 500000.
    EXPECT_NEAR(x, 500000.0000, Millimetre);
    EXPECT_NEAR(y, 5538630.7027, Millimetre);
    double fx = 0, fy = 0;
    ASSERT_TRUE(ConvertCoordinate2D(LocalUTM32, 4326, 500000, 5538630.7027, fx, fy));
    EXPECT_NEAR(fx, 9, 1e-8);
    EXPECT_NEAR(fy, 50, 1e-8);

    const auto system = GetCoordinateSystemByEPSG(LocalUTM32);
    ASSERT_TRUE(system);
    EXPECT_FALSE(system->Unknown);
    EXPECT_EQ(system->Name, QStringLiteral("Local UTM 32 (file)"));
    EXPECT_EQ(GetCoordinateSystemUnitSymbol(LocalUTM32), QStringLiteral("m"));

    QList<TCoordinateSystem> listed;
    ListPRJCoordinateSystems(listed);
    // The list keeps both files with the same code, although a conversion uses the first one. It
    // also shows that .PRJ and .prj are both accepted.
    ASSERT_EQ(listed.size(), 2) << "the broken, the empty and the .txt file are left out";
    EXPECT_EQ(listed.at(0).Name, QStringLiteral("Local UTM 32 (file)"));
    EXPECT_EQ(listed.at(0).EPSGCode, LocalUTM32);
    EXPECT_EQ(listed.at(1).EPSGCode, LocalUTM32);
    ASSERT_TRUE(listed.at(0).System);

    // the files are read once: a file written now is seen only after the folder is read again
    Write(QStringLiteral("F_LATER.prj"), QByteArray(LocalUTM32WKT).replace("990832", "990833"));
    x = 1;
    // The new code is unknown to PROJ and to the files already read, so the conversion fails and x
    // keeps its 1.
    EXPECT_FALSE(ConvertCoordinate2D(4326, 990833, 9, 50, x, y));
    EXPECT_EQ(x, 1);
    // Drops what was read, so the next lookup goes through the folder again and finds 990833. Code
    // that writes such files while the program runs needs this call.
    ForgetPRJCoordinateSystems();
    EXPECT_TRUE(ConvertCoordinate2D(4326, 990833, 9, 50, x, y));
    EXPECT_NEAR(x, 500000.0000, Millimetre);
}

TEST_F(PRJCoordinateSystemTest, GeometryTextsGoIntoALayerOfAMapWhoseSystemOnlyAFileDeclares) {
    Write(QStringLiteral("LOCAL.PRJ"), LocalUTM32WKT);
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddTextFieldDef(QStringLiteral("GEOWKT"), 200, QString());
    defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(0, QStringLiteral("POINT (9 50)"));
    // The row names its own system, 4326, so its point has to be converted into the system of the
    // map.
    record->SetValueInt(1, 4326);
    struct TCase {
        int MapCode;
        int LayerCode; // the code the layer's system carries afterwards
        double X, Y;
    };
    // A code that no file declares leaves the layer without a system; a row that cannot go into it is passed over.
    for (const TCase& c : {TCase{LocalUTM32, LocalUTM32, 500000, 5538630.7027}, TCase{999999, 0, 9, 50}}) {
        TGIS_LayerVector layer;
        TVYRAFormatConverter converter;
        // A map code without a system must not throw, even though the row's point then has no
        // system to be converted into.
        ASSERT_NO_THROW(converter.AddObjectsToLayer(*table, layer, 0, QStringLiteral("EPSG"), QString(), c.MapCode))
            << c.MapCode;
        EXPECT_EQ(layer.EPSG(), c.LayerCode) << c.MapCode;
        ASSERT_EQ(layer.ShapeCount(), c.LayerCode ? 1 : 0) << c.MapCode;
        // For 999999 there is no shape to look at, so the coordinates in that case's row are never
        // compared.
        if (!c.LayerCode) continue;
        // Shapes are numbered from 1, so this is the layer's one shape. The centroid of a point is
        // the point itself.
        EXPECT_NEAR(layer.GetShape(1)->Centroid().x(), c.X, Millimetre);
        EXPECT_NEAR(layer.GetShape(1)->Centroid().y(), c.Y, Millimetre);
    }
}

TEST_F(PRJCoordinateSystemTest, NoConfigurationFolderListsNothing) {
    ASSERT_TRUE(QDir(ConfigFolder).removeRecursively());
    QList<TCoordinateSystem> listed;
    ListPRJCoordinateSystems(listed);
    EXPECT_TRUE(listed.isEmpty());
    // The result is used without a null check, as an unknown code also gives an object. The
    // missing folder must lead to the same answer as a folder without a matching file.
    EXPECT_TRUE(GetCoordinateSystemByEPSG(LocalUTM32)->Unknown);
}

TEST_F(PRJCoordinateSystemTest, AFilesSystemIsJoinedWithoutASearchThroughOtherSystems) {
    // the datum of WGS 84 by name on an ellipsoid of another flattening: PROJ's database holds no operation for it,
    // and the search through intermediate systems took long and found none; the direct operation joins it
    const QString wkt = QStringLiteral(
        R"w(GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,298.128611781]],)w"
        R"w(PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]])w");
    const auto system = TGisCoordinateSystem::FromWKT(wkt);
    ASSERT_TRUE(system);
    const auto wgs84 = TGisCoordinateSystem::FromEPSG(4326);
    ASSERT_TRUE(wgs84);
    // Both directions are tried, because finding an operation one way does not show that the other
    // is found too.
    for (const auto& [from, to] : {std::pair(wgs84, system), std::pair(system, wgs84)}) {
        const auto transformation = TGisCoordinateTransformation::Between(*from, *to);
        ASSERT_TRUE(transformation);
        double x = 9, y = 50;
        // Transform works in place: x and y are input and output at once, which is why they are
        // set anew for each direction.
        ASSERT_TRUE(transformation->Transform(x, y));
        // The expected result is the input itself: the direct operation must not shift longitude
        // or latitude because of the slightly different flattening.
        EXPECT_NEAR(x, 9, 1e-9);
        EXPECT_NEAR(y, 50, 1e-9);
    }
}

class AreaOfUseTest : public QuarvoTest {};

TEST_F(AreaOfUseTest, ExtentsAndPointsInTheAreaOfUse) {
    TVYRAFormatConverter converter;
    // An unlisted code gives -1 in all four bounds. That is a marker and not an area, so callers
    // must not test points against it; the case at -1, -1 below checks this.
    const TEPSGBoundingExtent unlisted = converter.EPSGBoundings_GetExtent(999999);
    EXPECT_EQ(unlisted.XMin, -1);
    EXPECT_EQ(unlisted.YMin, -1);
    EXPECT_EQ(unlisted.XMax, -1);
    EXPECT_EQ(unlisted.YMax, -1);
    const TEPSGBoundingExtent utm = converter.EPSGBoundings_GetExtent(25832);
    // The bounds are longitudes and latitudes in degrees even for a system in metres, so a point
    // has to be converted before it is compared with them.
    EXPECT_LT(utm.XMin, 9);
    EXPECT_GT(utm.XMax, 9);
    EXPECT_LT(utm.YMin, 50);
    EXPECT_GT(utm.YMax, 50);

    double x = 0, y = 0;
    ASSERT_TRUE(converter.CoordConvert2D(4326, 25832, 9, 50, x, y));
    double far = 0, farY = 0; // (9, 50) in UTM zone 14N, whose area lies in North America
    // The conversion succeeds although the point is far outside the zone. A successful conversion
    // therefore says nothing about the area of use, which needs its own check.
    ASSERT_TRUE(converter.CoordConvert2D(4326, 32614, 9, 50, far, farY));
    struct TCase {
        const char* What;
        int Code;
        double X, Y;
        bool Valid;
    };
    // Points are given in the system of their code. Fiji's area crosses 180 degrees, so its
    // western bound is greater than its eastern one and a plain test between minimum and maximum
    // would reject both 178 and -179, while 170 must still fail.
    const TCase cases[] = {
        {"4326 itself", 4326, 9, 50, true},
        {"converted to 25832", 25832, x, y, true},
        {"25832 far east of its zone", 25832, 2000000, 5538630, false},
        {"a geographic system of Australia", 4283, 9, 50, false},
        {"a zone in America", 32614, far, farY, false},
        {"an unlisted code", 999999, 9, 50, false},
        {"an unlisted code at its extent", 999999, -1, -1, false},
        {"Fiji across the antimeridian, west of it", 4720, 178, -18, true},
        {"Fiji across the antimeridian, east of it", 4720, -179, -18, true},
        {"beside Fiji", 4720, 170, -18, false},
    };
    for (const TCase& C : cases) {
        // Both checks have to agree on all the cases, including the unlisted code and the area
        // across the antimeridian.
        EXPECT_EQ(converter.EPSGBoundings_ValidatePoint(C.X, C.Y, C.Code), C.Valid) << C.What;
        EXPECT_EQ(converter.EPSGBoundings_ValidatePointInPolygon(C.X, C.Y, C.Code), C.Valid) << C.What;
    }
}

TEST_F(AreaOfUseTest, TheHooksAskAConverter) {
    RegisterMapConvertHooks();
    ASSERT_TRUE(QuarvoQueryHooks().EPSGBoundings_ValidatePoint);
    ASSERT_TRUE(QuarvoQueryHooks().EPSGBoundings_ValidatePointInPolygon);
    // The hooks take the code first and then the coordinates, while the converter's methods take
    // it last. As these are all numbers, a mix-up would compile without an error.
    EXPECT_TRUE(QuarvoQueryHooks().EPSGBoundings_ValidatePoint(25832, 500000, 5538630.7027));
    EXPECT_FALSE(QuarvoQueryHooks().EPSGBoundings_ValidatePoint(4283, 9, 50));
    EXPECT_TRUE(QuarvoQueryHooks().EPSGBoundings_ValidatePointInPolygon(4326, 9, 50));
    EXPECT_FALSE(QuarvoQueryHooks().EPSGBoundings_ValidatePointInPolygon(4283, 9, 50));
}

TEST_F(AreaOfUseTest, ReadingTheBoundingsText) {
    // The text mixes what the reader has to cope with: a byte order mark before the header, both
    // kinds of line ends, a repeated code, a value that is no number, a line without a code, an
    // empty line and a line that stops early.
    const QHash<int, TEPSGBoundingExtent> read = ReadEPSGBoundings(
        "\xEF\xBB\xBF"
        "coord_ref_sys_code,AREA_SOUTH_BOUND_LAT,AREA_NORTH_BOUND_LAT,AREA_WEST_BOUND_LON,AREA_EAST_BOUND_LON\r\n"
        "25832,38.76,84.33,6,12.01\r\n"
        "25832,0,1,2,3\r\n"
        "4326,-90,90,x,180\n"
        "not a code,1,2,3,4\n"
        "\n"
        "31467,47.27\n");
    // The three are 25832, 4326 and 31467. The header, the line without a numeric code and the
    // empty line leave no entry.
    ASSERT_EQ(read.size(), 3);
    const TEPSGBoundingExtent utm = read.value(25832);
    EXPECT_EQ(utm.YMin, 38.76) << "the first line of a code wins";
    // The columns run south, north, west, east, so 38.76 and 84.33 go to Y and 6 and 12.01 to X.
    // Reading them in the order of the struct's names would swap the axes.
    EXPECT_EQ(utm.YMax, 84.33);
    EXPECT_EQ(utm.XMin, 6);
    EXPECT_EQ(utm.XMax, 12.01);
    // A bad value becomes NaN and the rest of the line is kept, as XMax shows. NaN equals nothing,
    // not even itself, so it has to be asked for with isnan.
    EXPECT_TRUE(std::isnan(read.value(4326).XMin)) << "a value that is not a number";
    EXPECT_EQ(read.value(4326).XMax, 180);
    // The line for 31467 ends after its southern bound. That value is kept, and the western bound
    // that is absent reads as NaN, not as 0, which would be a valid longitude.
    EXPECT_TRUE(std::isnan(read.value(31467).XMin)) << "a short line";
    EXPECT_EQ(read.value(31467).YMin, 47.27);
}

} // namespace
