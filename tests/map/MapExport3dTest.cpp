// The cross-section export, on SQLite: the closed polylines of a stored section graphic become 3-D polygons along
// the section line or 2-D polygons of chosen axes, read back from the shape file by ogrinfo and from the DXF drawing
// by ezdxf.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/GisKernelFixture.h"
#include "map/MapSectionSupport.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/DateTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using quarvo::test::AddSectionPolyLine;
using quarvo::test::TSectionFill;

namespace {

// The section runs 100 m east from (500000, 5540000); page X is the station and page Y the height, in centimetres.
const test::TSectionLine Line = {{500000, 5540000}, {500100, 5540000}};

// A body from station 10 to 50 m between the heights 20 and 40 (closed by repeating its first knot).
const std::vector<QPointF> Body = {{10, 20}, {50, 20}, {50, 40}, {10, 40}, {10, 20}};

// Runs the cross-section export from a stored document to the finished files. The fixture prepares
// a map and an unshown preview window on the database of the base class; Export stores a section
// graphic, turns it into a map layer and binds a generator to layer and preview. The tests then
// set options, call Execute and look at the "Polygons" layer that the run leaves in the preview,
// through Rings or directly. Two steps must keep their order: Export before anything that uses
// Layer, and MapPreview_InitByLayer before MapPreview_UpdateSources.
class MapExport3dTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // When the base set-up reports a stop, Map and Preview stay null and nothing below touches
        // the database.
        if (SetUpStopped()) return;
        // Export stores its section document in these tables, so they have to stand before a test
        // body runs.
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        Map = CreateRoot<TQClass_VYRA_Map>();
        // The map gets a plain pointer; the owner of the database remains the smart pointer of the
        // base fixture.
        Map->CurrentDB = Database.get();
        // The same code is given to the section graphic in Export. Map and section therefore share
        // one system, and the expected coordinates can be read straight off Line: station 50 is x
        // = 500000 + 50 = 500050.
        Map->MapSettings()->SetEPSGCode(25832);
        Preview = std::make_unique<TQuarvo_GisViewerWnd>(nullptr);
        Preview->Viewer()->SetSize(QSize(400, 300));
    }

    // The cross-section layer of one stored graphic and an export bound to it.
    std::unique_ptr<TQClass_VYRA_ExportCrossSection3d> Export(const std::function<void(TQClass_Graphic&)>& AFill) {
        // AFill adds the polylines to a graphic that already carries Line as its section line; the
        // returned id is the one handle to the stored document.
        const int id = test::AddSectionDocument(*Database, QStringLiteral("Section A"),
                                                test::SectionGraphic({Line}, 25832, AFill));
        const auto items = CreateRoot<TQClass_DocumentItems>();
        // Reading back by id makes the layer depend on what was stored, not on objects still in
        // memory.
        Database->DOCUMENTS_ReadDocumentItems({id}, *items);
        Layer = Map->PrepareCrossSectionFromMultiDoc(*items);
        // A method that returns a value cannot use the ASSERT macros, which return without one, so
        // a missing layer is reported here and the set-up goes on.
        EXPECT_NE(Layer, nullptr);
        auto generator = CreateRoot<TQClass_VYRA_ExportCrossSection3d>();
        // The generator keeps working on this window after the method returns. The tests hold the
        // generator as a local, so it is gone before the fixture releases the preview.
        generator->SetPreviewGIS(Preview.get());
        generator->MapPreview_InitByLayer(Layer);
        generator->MapPreview_UpdateSources();
        return generator;
    }
    // The outer ring of each polygon of "Polygons", as (x, y, z) points.
    std::vector<std::vector<std::array<double, 3>>> Rings() const {
        std::vector<std::vector<std::array<double, 3>>> rings;
        // The cast of a null pointer is null, so a missing layer and a layer of another kind both
        // end as an empty list. The tests therefore compare the number of rings before they index
        // into them.
        auto* polygons = dynamic_cast<TGIS_LayerVector*>(Preview->Viewer()->Get(QStringLiteral("Polygons")));
        if (!polygons) return rings;
        polygons->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
            const QJsonObject json = QJsonDocument::fromJson(AShape.ExportToGeoJSON().toUtf8()).object();
            std::vector<std::array<double, 3>> ring;
            // GeoJSON nests a polygon's coordinates as ring, point, number. Element 0 is the outer
            // ring; holes follow it and are dropped here, which is why holes are counted
            // separately through the WKT text.
            for (const QJsonValue& p : json.value(QStringLiteral("coordinates")).toArray().at(0).toArray()) {
                const QJsonArray xyz = p.toArray();
                // A 2-D point has two numbers and gets z = 0, so both dimensions compare against
                // the same triples.
                ring.push_back({xyz.at(0).toDouble(), xyz.at(1).toDouble(), xyz.size() > 2 ? xyz.at(2).toDouble() : 0});
            }
            rings.push_back(ring);
            // True asks the loop for the next shape; false would end it after the first polygon.
            return true;
        });
        return rings;
    }

    QTemporaryDir Folder;
    // Members are released in reverse order of declaration: the preview first, then the map, and
    // the temporary folder last.
    std::unique_ptr<TQClass_VYRA_Map> Map;
    // Null until Export has run; the fixture does not delete it.
    TQClass_VYRA_LayerCrossSection* Layer = nullptr;
    std::unique_ptr<TQuarvo_GisViewerWnd> Preview;
};

TEST_P(MapExport3dTest, TheDefaultsAreTwoDimensionalWithYTheNegatedHeightAndTheSelectionIsRequired) {
    auto generator = Export([](TQClass_Graphic& AGraphic) {
        AddSectionPolyLine(AGraphic, QStringLiteral("Body 1"), Body, TSectionFill::Vector);
    });
    const TQClass_VYRA_ExportOption2D3D& options = *generator->VYRA_ExportOption2D3D();
    EXPECT_EQ(options.Dimension(), TExportDimension::ed_2D);
    EXPECT_EQ(options.SourceX(), TValueToUse::useX);
    EXPECT_EQ(options.SourceY(), TValueToUse::useZ);
    EXPECT_EQ(options.FactorX(), 1);
    // The factor -1 turns the height into a negative Y: a knot at height 20 is exported at Y =
    // -20.
    EXPECT_EQ(options.FactorY(), -1);
    EXPECT_EQ(generator->SplitMode(), TPolygonSplitmode::psm_Difference);
    EXPECT_TRUE(generator->IgnoreRasterPolygons());

    // nothing selected: refused, and the export changes nothing
    ASSERT_EQ(generator->ExportOption(), TExportOption::teo_ExportSelected);
    // The default option exports the selection, and no line is selected yet, so the hint must be
    // this text and Execute must return without creating a layer.
    EXPECT_EQ(generator->CanExecuteHint(), GetText(11092));
    generator->Execute();
    EXPECT_EQ(Preview->Viewer()->Get(QStringLiteral("Polygons")), nullptr);
    {
        // The map layer holds the one section line, as shape 1. The block releases the shape
        // object before the generator runs.
        const std::unique_ptr<TGIS_Shape> line = Layer->TatukVectorLayer()->GetShape(1);
        ASSERT_NE(line, nullptr);
        line->SetIsSelected(true);
    }
    EXPECT_TRUE(generator->CanExecute());
    bool done = false;
    generator->OnDone = [&done](TObject*) { done = true; };
    generator->Execute();
    // There is no waiting here: this export has finished, and has raised OnDone, by the time
    // Execute returns.
    EXPECT_TRUE(done);
    EXPECT_FALSE(generator->Running());
    EXPECT_EQ(generator->PolygonCount(), 1);
    ASSERT_TRUE(generator->CanSaveData());
    const auto rings = Rings();
    ASSERT_EQ(rings.size(), 1u);
    // the closing knot is not repeated before the ring closes itself: four corners and the closing point
    const std::vector<std::array<double, 3>> expected = {
        {500050, -20, 0}, {500050, -40, 0}, {500010, -40, 0}, {500010, -20, 0}, {500050, -20, 0}};
    // The ring starts at the second knot of Body. Station 50, height 20 gives (500050, -20), then
    // height 40 gives (500050, -40), station 10 gives (500010, -40) and (500010, -20), and the
    // first point closes the ring.
    EXPECT_EQ(rings[0], expected);
    // the map's layer keeps its kernel name
    EXPECT_EQ(Layer->TatukLayer()->Name(), Layer->GUID());
}

TEST_P(MapExport3dTest, ThreeDimensionalPolygonsStandAlongTheSectionAndAreSavedAsShapeFileAndDrawing) {
    auto generator = Export([](TQClass_Graphic& AGraphic) {
        AddSectionPolyLine(AGraphic, QStringLiteral("Body 1"), Body, TSectionFill::Vector);
        // Two knots that do not meet: an open line, which can only raise the count of skipped
        // lines.
        AddSectionPolyLine(AGraphic, QStringLiteral("Boundary"), {{0, 30}, {100, 35}}, TSectionFill::Vector);
        AddSectionPolyLine(AGraphic, QStringLiteral("Raster"), {{60, 20}, {90, 20}, {90, 40}, {60, 20}},
                           TSectionFill::Brush);
    });
    // a name whose dot is no extension's
    Layer->SetDisplayName(QStringLiteral("Profile 1.2"));
    // Export had already bound the generator when the caption changed, so it is bound again before
    // the caption is expected in the file names.
    generator->MapPreview_InitByLayer(Layer);
    generator->MapPreview_UpdateSources();
    generator->SetExportOption(TExportOption::teo_ExportAll);
    generator->VYRA_ExportOption2D3D()->SetDimension(TExportDimension::ed_3D);
    EXPECT_TRUE(generator->CanExecute());
    generator->Execute();
    // the brush-filled one is left out, the open one only counted
    EXPECT_EQ(generator->PolygonCount(), 1);
    // One skipped line is the open boundary. The brush-filled polyline is ignored as a raster
    // polygon and appears in neither count.
    EXPECT_EQ(generator->SkippedLineCount(), 1);
    const auto rings = Rings();
    ASSERT_EQ(rings.size(), 1u);
    // In 3-D the point lies on the section line at its station, and the height is still negated:
    // station 50, height 20 becomes (500050, 5540000, -20).
    EXPECT_EQ(rings[0].front(), (std::array<double, 3>{500050, 5540000, -20}));
    EXPECT_EQ(rings[0][2], (std::array<double, 3>{500010, 5540000, -40}));

    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 2u);
    // The caption is kept whole. Cutting it at the last dot would give "Profile 1_polygons".
    EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("Profile 1.2_polygons"));
    EXPECT_EQ(suggestions[0]->FileFilter, GetText(5756));
    EXPECT_EQ(suggestions[1]->FileFilter, GetText(1613));

    const QString shape = Folder.filePath(QStringLiteral("section_polygons.shp"));
    // SaveData takes the format from the extension of the name; the same call below writes the
    // drawing for ".dxf".
    generator->SaveData(shape);
    const QString info = gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), shape});
    EXPECT_TRUE(info.contains(QStringLiteral("Geometry: 3D Polygon"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Layer (String) = Sand"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Element (String) = Body 1"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("500050 5540000 -20"))) << info.toStdString();

    const QString drawing = Folder.filePath(QStringLiteral("section_polygons.dxf"));
    generator->SaveData(drawing);
    QProcess python;
    // The script prints the layer name and the vertices of each POLYLINE entity. The format %.10g
    // keeps ten significant digits, so 5540000 appears in full and not with an exponent.
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, ezdxf\n"
                        "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                        "    if e.dxftype() == 'POLYLINE':\n"
                        "        print(e.dxf.layer, ' '.join('%.10g,%.10g,%.10g' % tuple(v.dxf.location) for v in "
                        "e.vertices))\n"),
         drawing});
    // False means a timeout of 60 s or a process that did not start; the output would be
    // meaningless in either case.
    ASSERT_TRUE(python.waitForFinished(60000));
    const QString read = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    // The ring is written with its closing vertex, so five vertices stand for the four corners.
    EXPECT_EQ(read, QStringLiteral("Sand 500050,5540000,-20 500050,5540000,-40 500010,5540000,-40 "
                                   "500010,5540000,-20 500050,5540000,-20"))
        << python.readAllStandardError().toStdString();

    // with raster polygons taken in, the brush-filled one is exported as well
    generator->SetIgnoreRasterPolygons(false);
    generator->Execute();
    // The count starts anew with each run: 2 is the body and the raster polygon, not a sum with
    // the run before.
    EXPECT_EQ(generator->PolygonCount(), 2);
}

TEST_P(MapExport3dTest, InTwoDimensionsAContainedPolygonIsCutOutOfItsContainerUnlessKept) {
    auto generator = Export([](TQClass_Graphic& AGraphic) {
        AddSectionPolyLine(AGraphic, QStringLiteral("Outer"), {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}},
                           TSectionFill::Vector);
        // Body covers stations 10 to 50 and heights 20 to 40, which lies wholly within the outer
        // outline of 0 to 100 and 0 to 50.
        AddSectionPolyLine(AGraphic, QStringLiteral("Inner"), Body, TSectionFill::Vector);
    });
    // the polygons with a hole
    const auto holed = [this] {
        int count = 0;
        auto* polygons = dynamic_cast<TGIS_LayerVector*>(Preview->Viewer()->Get(QStringLiteral("Polygons")));
        if (polygons)
            polygons->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
                // In WKT a hole follows the outer ring inside the same polygon, as in
                // POLYGON((...),(...)), so this separator shows that a shape has more than one
                // ring.
                count += AShape.ExportToWKT().contains(QStringLiteral("),(")) ? 1 : 0;
                return true;
            });
        return count;
    };
    generator->SetExportOption(TExportOption::teo_ExportAll);
    generator->Execute();
    ASSERT_EQ(generator->PolygonCount(), 2);
    // Cutting removes no polygon: the inner one stays a shape of its own, and the outer one gains
    // a hole of the same form.
    EXPECT_EQ(Rings().size(), 2u);
    EXPECT_EQ(holed(), 1);

    generator->SetSplitMode(TPolygonSplitmode::psm_Keep);
    generator->Execute();
    // The second run replaces the layer, otherwise the holed polygon of the first run would still
    // be counted.
    EXPECT_EQ(holed(), 0);

    // in 3-D the split mode has no effect
    generator->SetSplitMode(TPolygonSplitmode::psm_Difference);
    generator->VYRA_ExportOption2D3D()->SetDimension(TExportDimension::ed_3D);
    generator->Execute();
    EXPECT_EQ(Rings().size(), 2u);
    EXPECT_EQ(holed(), 0);
}

TEST_P(MapExport3dTest, ThePreviewDrawsTheExportedPolygonsInsideTheirOutlines) {
    auto generator = Export([](TQClass_Graphic& AGraphic) {
        // Four knots without a repeated first one; the pixel check at height 45 expects this
        // outline to be filled as an area too.
        AddSectionPolyLine(AGraphic, QStringLiteral("Outer"), {{0, 0}, {100, 0}, {100, 50}, {0, 50}},
                           TSectionFill::Vector);
        AddSectionPolyLine(AGraphic, QStringLiteral("Body 1"), Body, TSectionFill::Vector);
    });
    generator->SetExportOption(TExportOption::teo_ExportAll);
    Preview->resize(400, 300);
    // The window is sized and shown before the run, so that the later picture and the viewer's
    // map-to-screen conversion belong to the same pixel area.
    Preview->show();
    generator->Execute();
    auto* polygons = dynamic_cast<TGIS_LayerVector*>(Preview->Viewer()->Get(QStringLiteral("Polygons")));
    ASSERT_NE(polygons, nullptr);
    const QColor area(0x40, 0x80, 0xC0);
    // A colour set by the test makes the pixel comparison independent of the default area colour.
    polygons->Params().SetColorValue(QLatin1String(TGIS_ParamsList::AreaColor), area);
    const QImage picture = Preview->grab().toImage();
    const IGIS_Viewer& viewer = *Preview->Viewer();
    // the body's centre (station 30 m, height 30 m: Y = -30) inside the hole cut into the layer around it, that
    // layer beside it, and the outside
    EXPECT_EQ(picture.pixelColor(viewer.MapToScreen(QPointF(500030, -30)).toPoint()), area);
    EXPECT_EQ(picture.pixelColor(viewer.MapToScreen(QPointF(500030, -45)).toPoint()), area);
    EXPECT_NE(picture.pixelColor(viewer.MapToScreen(QPointF(500030, -55)).toPoint()), area);
}

TEST_P(MapExport3dTest, ADocumentWhoseFileIsMissingEndsTheRunAndKeepsThePolygonsBuiltBefore) {
    auto generator = Export([](TQClass_Graphic& AGraphic) {
        AddSectionPolyLine(AGraphic, QStringLiteral("Body 1"), Body, TSectionFill::Vector);
    });
    // a line of a linked document whose file is gone, after the stored one
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(QStringLiteral("Linked"));
    item->SetADC_TYPE(QStringLiteral("ADCL"));
    // A path in the temporary folder at which no file is ever written.
    const QString missing = Folder.filePath(QStringLiteral("gone.qgf"));
    item->SetADC_FILE(missing);
    item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
    item->SetADCLink_PRJID(QStringLiteral("ABC123"));
    item->SetADCLink_INVID(QStringLiteral("ABC1230001BOH000"));
    // The document is stored first, because the new shape below takes its ADC_ID from this item.
    Database->DOCUMENTS_AddDocument(*item, false);
    // The line is added after the stored section, so the body is already built when the run
    // reaches the document that fails.
    Layer->TatukVectorLayer()->AddShapeFilled(
        GisGeometryFromWKT(QStringLiteral("LINESTRING (500000 5540100, 500100 5540100)")),
        [&](TGIS_Shape& AShape) { AShape.SetField(QStringLiteral("ADC_ID"), item->ADC_ID()); });
    generator->SetExportOption(TExportOption::teo_ExportAll);
    try {
        generator->Execute();
        // Reached only when Execute does not throw. The try block is used instead of an
        // expected-throw macro because the message, which has to name the missing path, is checked
        // as well.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& E) {
        EXPECT_EQ(QString::fromUtf8(E.what()), GetTextFmt(3692, {missing}));
    }
    // The exception leaves through Execute, yet the running state must be cleared, and the one
    // finished polygon stays in the preview and can be saved.
    EXPECT_FALSE(generator->Running());
    EXPECT_EQ(generator->PolygonCount(), 1);
    EXPECT_EQ(Rings().size(), 1u);
    EXPECT_TRUE(generator->CanSaveData());
}

TEST_P(MapExport3dTest, AGraphicWithoutClosedPolylinesExportsNothing) {
    auto generator = Export([](TQClass_Graphic& AGraphic) {
        AddSectionPolyLine(AGraphic, QStringLiteral("Boundary"), {{0, 30}, {100, 35}}, TSectionFill::Vector);
    });
    generator->SetExportOption(TExportOption::teo_ExportAll);
    generator->Execute();
    EXPECT_EQ(generator->PolygonCount(), 0);
    EXPECT_EQ(generator->SkippedLineCount(), 1);
    // The run ends normally but yields no polygon, so there is nothing to save.
    EXPECT_FALSE(generator->CanSaveData());
}

// The parameter is the database the base fixture runs on. The lambda makes it the suffix of the
// test name, so it may hold only characters that GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(Databases, MapExport3dTest, ::testing::Values("SQLite"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
