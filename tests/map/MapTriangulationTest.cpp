// The triangulation of the points of a query layer (Delaunay triangles, Voronoi polygons; saved and read back by
// ogrinfo), its refusal of too few points, and the offline background picture from loopback tiles (a PNG with a
// world file, read back by gdalinfo).
#include "map/GisKernelFixture.h"
#include "map/MapGeneratorsTestSupport.h"
#include "map/MapTestFixture.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "map/generators/TQClass_VYRA_Triangulation.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MapTriangulationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Preview = std::make_unique<TQuarvo_GisViewerWnd>(nullptr);
        Preview->resize(500, 400);
    }
    // A triangulation bound to a query layer of the points, its copy in the preview.
    std::unique_ptr<TQClass_VYRA_Triangulation> Triangulation(const std::vector<TGeneratorPoint>& APoints,
                                                              TVYRA_TriangulationType AType) {
        Rows = GeneratorPointRows(APoints);
        MapViewer = std::make_shared<IGIS_Viewer>();
        Map = GeneratorPointMap(*Rows, MapViewer);
        auto generator = CreateRoot<TQClass_VYRA_Triangulation>();
        generator->SetPreviewGIS(Preview.get());
        generator->SetTriangulationType(AType);
        generator->MapPreview_InitByLayer(Map->GetLayer(0));
        generator->MapPreview_UpdateSources();
        return generator;
    }
    TGIS_LayerVector* Result() const {
        return dynamic_cast<TGIS_LayerVector*>(Preview->Viewer()->Get(QStringLiteral("TriangulationResult")));
    }

    std::unique_ptr<TQuarvo_GisViewerWnd> Preview;
    std::unique_ptr<TQClass_Table> Rows;
    std::shared_ptr<IGIS_Viewer> MapViewer;
    std::unique_ptr<TQClass_VYRA_Map> Map;
};

const std::vector<TGeneratorPoint> Square{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};

TEST_F(MapTriangulationTest, FourPointsGiveTwoTrianglesOrFourCellsBelowThePointsSavedAsAShapeFile) {
    auto generator = Triangulation(Square, TVYRA_TriangulationType::tt_delauny);
    EXPECT_EQ(generator->SourceShapeCount(), 4);
    EXPECT_EQ(Preview->Viewer()->EPSG(), GeneratorEPSG);
    EXPECT_TRUE(generator->InputLayerCSName().contains(QStringLiteral("UTM zone 32N")))
        << generator->InputLayerCSName().toStdString();
    ASSERT_TRUE(generator->CanExecute()) << generator->CanExecuteHint().toStdString();
    bool done = false;
    generator->OnDone = [&done](TObject*) { done = true; };
    generator->Execute();
    EXPECT_TRUE(done);
    EXPECT_FALSE(generator->Running());
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ShapeCount(), 2);
    EXPECT_EQ(Preview->Viewer()->IndexOf(Result()), 0);
    EXPECT_EQ(Result()->Params().ColorValue(QLatin1String(TGIS_ParamsList::AreaColor), Qt::black).rgba(), 0xFFD3D3D3u);
    // the triangles span the square
    const TGIS_Extent extent = Result()->Extent();
    EXPECT_DOUBLE_EQ(extent.Width(), 1000);
    EXPECT_DOUBLE_EQ(extent.Height(), 1000);

    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0]->FileName, Map->GetLayer(0)->DisplayName() + QStringLiteral(" (Delauny)"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("triangles.shp"));
    ASSERT_TRUE(generator->CanSaveData());
    generator->SaveData(file);
    const QString info =
        gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-so"), file});
    EXPECT_TRUE(info.contains(QStringLiteral("Geometry: Polygon"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Feature Count: 2"))) << info.toStdString();

    // Voronoi: one cell per point, replacing the triangles
    generator->SetTriangulationType(TVYRA_TriangulationType::tt_voronoi);
    generator->Execute();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ShapeCount(), 4);
    suggestions.clear();
    generator->GetSuggestionSaveFileNames(suggestions);
    EXPECT_TRUE(suggestions[0]->FileName.endsWith(QStringLiteral(" (Voronoi)")));
}

TEST_F(MapTriangulationTest, ThreePointsAreRefusedAndPointsOutsideTheViewTakeNoPart) {
    auto few = Triangulation({Square.begin(), Square.begin() + 3}, TVYRA_TriangulationType::tt_delauny);
    EXPECT_EQ(few->CanExecuteHint(), GetText(10324));
    few->Execute();
    EXPECT_EQ(Result(), nullptr);
    EXPECT_FALSE(few->CanSaveData());

    // a fifth point far off: outside the view it adds no triangles
    std::vector<TGeneratorPoint> points = Square;
    points.push_back({20000, 20000, 0});
    auto generator = Triangulation(points, TVYRA_TriangulationType::tt_delauny);
    ASSERT_TRUE(generator->CanExecute());
    Preview->Viewer()->SetVisibleExtent(
        TGIS_Extent{GeneratorX0 - 100, GeneratorY0 - 100, GeneratorX0 + 1100, GeneratorY0 + 1100});
    generator->Execute();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ShapeCount(), 2);
}

} // namespace
