// World points and their TIN text files, the stored map geometry and the tile-server layer settings.
#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "platform/StringList.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Checks, through files in a temporary folder, how world points are read from and written to TIN
// text, how a geometry is stored and loaded again, and how a tile layer gets its default settings.
// WriteText puts an input on disk and hands its path to the loader, and the TIN writer's own
// output goes back through the reader. The geometry test also patches a version byte in a file it
// has just saved, so it relies on the header layout that it asserts first. Each test has its own
// fixture object and so its own empty Folder.
class WorldPointsGeometryTest : public QuarvoTest {
protected:
    QTemporaryDir Folder;

    // Opens without text mode, so the CR LF and LF given by a test reach the reader unchanged. An
    // existing file is truncated, which lets a loop reuse one name, and the file is flushed and
    // closed when the function returns.
    QString WriteText(const QString& AName, const QByteArray& AText) const {
        QFile file(Folder.filePath(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AText);
        return file.fileName();
    }
};

TEST_F(WorldPointsGeometryTest, TinFilesAreReadWithTheirLimitAndBadLinesSkipped) {
    auto points = CreateRoot<TQClass_WorldPoints3D>();
    points->AddPoint(9, 9, 9); // replaced by the file's points
    TQLU_UngResult result;
    // The second X uses D as its exponent sign: 1.5D2 is 150. END does not stop the reading,
    // because the line after it still gives the third point (-2.5, 100, 10).
    points->LoadFromUngenerateTin(WriteText(QStringLiteral("small.tin"),
                                            "1 10.5 20 3\r\n"
                                            "2 1.5D2 -4 0.25\n"
                                            "3 7 8\n"   // no fourth token
                                            "4 1 x 3\n" // not a number
                                            "END\n"
                                            "5 -2.5 100 1E1\n"),
                                  result);
    ASSERT_EQ(points->PointCount(), 3);
    EXPECT_DOUBLE_EQ(points->Point(1)->X(), 150);
    EXPECT_DOUBLE_EQ(points->Point(1)->Y(), -4);
    EXPECT_DOUBLE_EQ(points->Point(2)->Z(), 10);
    EXPECT_EQ(result.PntC, 3);
    EXPECT_DOUBLE_EQ(result.MinX, -2.5);
    EXPECT_DOUBLE_EQ(result.MaxX, 150);
    EXPECT_DOUBLE_EQ(result.MinY, -4);
    EXPECT_DOUBLE_EQ(result.MaxY, 100);
    EXPECT_FALSE(result.OverMaxPP);

    // the limit: 8192 points and a closing line pass; one point more is dropped and flagged
    struct Case {
        int Points;
        int Kept;
        bool Over;
    };
    // Points and result are reused, so a load that added to the earlier ones would show 16384
    // instead of 8192 in the second case.
    for (const Case& C : {Case{8192, 8192, false}, Case{8193, 8192, true}, Case{10000, 8192, true}}) {
        QByteArray many;
        for (int i = 1; i <= C.Points; ++i) many += QByteArray::number(i) + " " + QByteArray::number(i) + ".5 2 3\n";
        many += "END\n";
        points->LoadFromUngenerateTin(WriteText(QStringLiteral("many.tin"), many), result);
        EXPECT_EQ(points->PointCount(), C.Kept) << C.Points;
        EXPECT_EQ(result.PntC, C.Kept) << C.Points;
        EXPECT_EQ(result.OverMaxPP, C.Over) << C.Points;
    }

    const QString missing = Folder.filePath(QStringLiteral("missing.tin"));
    // Caught by hand because the message must carry the full path; FAIL leaves the test if nothing
    // is raised.
    try {
        points->LoadFromUngenerateTin(missing, result);
        FAIL() << "a missing file must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Unable to open file %1.").arg(missing));
    }
}

TEST_F(WorldPointsGeometryTest, CancelledReadingKeepsNoPoint) {
    auto points = CreateRoot<TQClass_WorldPoints3D>();
    // Set before the load. Both lines below are valid, so a count of 0 can only come from the
    // cancelled run.
    ProgressCancelled = true;
    TQLU_UngResult result;
    points->LoadFromUngenerateTin(WriteText(QStringLiteral("c.tin"), "1 1 2 3\n2 4 5 6\n"), result);
    EXPECT_EQ(points->PointCount(), 0);
}

TEST_F(WorldPointsGeometryTest, AsciiPointsAndTheTinWriter) {
    auto points = CreateRoot<TQClass_WorldPoints3D>();
    points->AddPoint(1, 2.5, 3);
    TStringList lines;
    // Lines are added to the point already there. Two of the four are skipped, for a missing third
    // value and for text that is no number; semicolons separate like spaces, and the surplus 9 is
    // ignored. That makes 1 + 2 = 3 points.
    lines.Add(QStringLiteral("4 5 6"));
    lines.Add(QStringLiteral("7 8"));
    lines.Add(QStringLiteral("a b c"));
    lines.Add(QStringLiteral("-1.25;2;3.125 9"));
    points->AddFromASCII(lines);
    ASSERT_EQ(points->PointCount(), 3);
    EXPECT_DOUBLE_EQ(points->Point(2)->X(), -1.25);
    EXPECT_DOUBLE_EQ(points->Point(2)->Z(), 3.125);

    TStringList written;
    // With true each line starts with the point's number from 1 and END closes the list, so three
    // points give four lines; false leaves the number out.
    points->SaveToUngenerateTin(written, true);
    ASSERT_EQ(written.Count(), 4);
    EXPECT_EQ(written.Strings(0), QStringLiteral("1 1.00000 2.50000 3.00000"));
    EXPECT_EQ(written.Strings(2), QStringLiteral("3 -1.25000 2.00000 3.12500"));
    EXPECT_EQ(written.Strings(3), QStringLiteral("END"));
    TStringList plain;
    points->SaveToUngenerateTin(plain, false);
    EXPECT_EQ(plain.Strings(1), QStringLiteral("4.00000 5.00000 6.00000"));

    // what the writer writes, the reader reads back
    const QString name = Folder.filePath(QStringLiteral("round.tin"));
    // Only the numbered form has the four tokens that the reader demands, so the round trip takes
    // these lines and not the plain ones.
    written.SaveToFile(name);
    auto again = CreateRoot<TQClass_WorldPoints3D>();
    TQLU_UngResult result;
    again->LoadFromUngenerateTin(name, result);
    ASSERT_EQ(again->PointCount(), 3);
    EXPECT_DOUBLE_EQ(again->Point(2)->Y(), 2);
}

TEST_F(WorldPointsGeometryTest, GeometryFilesCarryVersionTwoPointTwoAndOlderFilesRead) {
    auto geometry = CreateRoot<TQClass_VYRA_Geometry>();
    EXPECT_EQ(geometry->GeometryType(), TGeometryBlobType::gbt_polygon);
    EXPECT_EQ(geometry->WorldPoints3D()->PointCount(), 0);
    EXPECT_EQ(geometry->GetImageIndex(), 150);
    // Differs from the polygon of a new geometry, so finding it after loading proves that the type
    // was stored.
    geometry->SetGeometryType(TGeometryBlobType::gbt_line);
    // The Y value 5800000.25 needs double precision: single precision has steps of 0.5 at this
    // size and would lose the quarter.
    geometry->WorldPoints3D()->AddPoint(4500000.5, 5800000.25, 31);
    geometry->WorldPoints3D()->AddPoint(4500100, 5800100, 32);
    const QString name = Folder.filePath(QStringLiteral("line.geo"));
    geometry->SaveQuarvoClassToFile(name);

    QString error;
    const QStringList lines = ClassStreamDump(name, error, QStringLiteral("--header"));
    ASSERT_TRUE(error.isEmpty()) << error;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("header old-id=0 id=\"Quarvo-QuarvoEmbeddedGISGeometry\" version=2.2"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("node ident=0 class=1011")));

    auto loaded = CreateRoot<TQClass_VYRA_Geometry>();
    loaded->LoadQuarvoClassFromFile(name, true);
    EXPECT_EQ(loaded->GeometryType(), TGeometryBlobType::gbt_line);
    ASSERT_EQ(loaded->WorldPoints3D()->PointCount(), 2);
    EXPECT_DOUBLE_EQ(loaded->WorldPoints3D()->Point(0)->Y(), 5800000.25);

    // the same file as an older program wrote it: version 2.0
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The id text starts after four bytes and is 32 characters long, so the major version is at
    // offset 36 and the minor at 37. Both are asserted before the patch, so a changed header fails
    // here instead of having some other byte overwritten.
    const int idLength = QByteArrayLiteral("Quarvo-QuarvoEmbeddedGISGeometry").size();
    ASSERT_EQ(bytes[4 + idLength], 2);
    ASSERT_EQ(bytes[4 + idLength + 1], 2);
    // Only the version number changes, from 2.2 to 2.0; the rest stays as the current writer
    // stored it, and both points must still be found.
    bytes[4 + idLength + 1] = 0;
    const QString older = WriteText(QStringLiteral("older.geo"), bytes);
    auto fromOlder = CreateRoot<TQClass_VYRA_Geometry>();
    fromOlder->LoadQuarvoClassFromFile(older, true);
    EXPECT_EQ(fromOlder->WorldPoints3D()->PointCount(), 2);
}

TEST_F(WorldPointsGeometryTest, TileServerLayerDefaults) {
    auto tms = CreateRoot<TQClass_VYRA_TMSConfig>();
    // Old values in all three fields show that InitOSMDefaults overwrites them rather than filling
    // only empty ones.
    tms->SetServiceName(QStringLiteral("old"));
    tms->SetServiceDescription(QStringLiteral("old description"));
    tms->SetServiceConfigString(QStringLiteral("old config"));
    tms->InitOSMDefaults();
    EXPECT_EQ(tms->ServiceName(), QStringLiteral("OpenStreetMaps Tiles"));
    EXPECT_EQ(tms->GetUserClassName(), QStringLiteral("OpenStreetMaps Tiles"));
    EXPECT_EQ(tms->ServiceDescription(), QStringLiteral("OpenStreetMaps Tiles"));
    // no installation setting: the address stays empty, no host name is built in
    EXPECT_EQ(tms->ServiceConfigString(), QStringLiteral("[Map Layer]\r\nStorage=WEBTILES\r\nType=TMS\r\n"
                                                         "Name=OpenStreetMaps Tiles\r\n"
                                                         "Caption=OpenStreetMaps Tiles\r\nUrl1=\r\nFormat=png\r\n"));

    TMapRuntimeInformation info;
    EXPECT_EQ(info.PossiblePortalLinkLayers()->Count(), 0);
    EXPECT_EQ(info.SimpleLinks()->Count(), 0);

    // None of these classes may still be listed among the names that a property frame registration
    // could not resolve.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name :
             {"TQClass_WorldPoint3D", "TQClass_WorldPoints3D", "TQClass_VYRA_Geometry", "TQClass_VYRA_TMSConfig"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
    for (const quint16 number : {344, 345, 1011, 1140})
        EXPECT_NE(QuarvoClassRegistry().GetQuarvoClass(number), nullptr);
}

} // namespace
} // namespace quarvo::test
