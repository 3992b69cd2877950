// The result-layer generators: the framework's rules, interpolation of the points of a query layer into a grid
// (saved and read back by gdalinfo), contour lines and polygons of a grid (read back by ogrinfo), clipping to a
// picked polygon, and cancelling a run.
#include "map/MapGeneratorsTestSupport.h"
#include "map/MapTestFixture.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "map/generators/VYRA_Interpolators.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the result-layer generators against real map layers and checks what they leave in a preview
// window and in files. The fixture makes a map either from a table of points or from a grid file.
// A generator is bound to preview and layer, its sources are loaded, and its result appears as a
// named layer such as "ResultGrid", "ContourLines" or "Polygons". Interpolation, contours and
// polygons run in the background and must be waited for, and grid sources also arrive late;
// clipping finishes within Execute. The last tests call the interpolator and the rounding function
// directly.
class MapGeneratorsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Preview = std::make_unique<TQuarvo_GisViewerWnd>(nullptr);
        // The visible extent and the screen positions used by some tests depend on the window's
        // size, so it is fixed.
        Preview->resize(500, 400);
    }
    QString Path(const QString& AName) const { return Folder.filePath(AName); }

    // A map of the points and an interpolation bound to it and to the preview, its sources in the preview.
    std::unique_ptr<TQClass_VYRA_Interpolation> Interpolation(const std::vector<TGeneratorPoint>& APoints,
                                                              TVYRA_InterpolationType AType,
                                                              TVYRA_WorkExtentType AExtent) {
        // The table is a member because the query layer goes back to it later: the limit test
        // deletes a record here and refreshes the layer.
        Rows = GeneratorPointRows(APoints);
        MapViewer = std::make_shared<IGIS_Viewer>();
        Map = GeneratorPointMap(*Rows, MapViewer);
        auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
        generator->SetPreviewGIS(Preview.get());
        generator->SetInterpolationType(AType);
        generator->SetNumericFieldName(QStringLiteral("VALUE"));
        // The extent type has to be set before the sources are updated, since that call already
        // sets the preview's view.
        generator->VYRA_GeneratorWorkExtent()->SetBorderType(AExtent);
        generator->MapPreview_InitByLayer(Map->GetLayer(0));
        // This must follow the binding to the layer, whose shapes it brings into the preview.
        generator->MapPreview_UpdateSources();
        return generator;
    }
    // Executes and waits for the end of the run; whether OnDone came.
    static bool Run(TQClass_VYRA_GeneratorAbstract& AGenerator) { return RunGenerator(AGenerator); }
    // A grid map layer on a file of 40 × 30 cells whose value is 10 × the column plus the row / 8, or of the size and
    // values given.
    // A clipping of AGrid in the preview by the polygons of the shape file, loaded as the layer "Cut"; its
    // sources are updated (AUpdates counts the updates of its controls).
    std::unique_ptr<TQClass_VYRA_Clipping> ClippingByCutLayer(const QString& AShapes, TQClass_VYRA_LayerElementar* AGrid,
                                                              int& AUpdates) {
        // The layer class is registered before a layer of it is added to the collection. Map has
        // to exist as well, so GridLayer must have been called first.
        RegisterTestFileLayer();
        auto* cut = Map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        cut->LayerBasic()->SetDisplayName(QStringLiteral("Cut"));
        cut->SetFileName(AShapes);
        // Complete loading puts the polygons in place before the clipping asks the map for its
        // polygon layers.
        cut->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
        auto clipping = CreateRoot<TQClass_VYRA_Clipping>();
        clipping->SetPreviewGIS(Preview.get());
        clipping->SetPolygonLayerName(QStringLiteral("Cut"));
        clipping->MapPreview_InitByLayer(AGrid);
        // The handler is attached before the sources are updated so that an update raised during
        // that call is counted too. The counter is held by reference and must outlive the
        // clipping.
        clipping->OnUpdateUIControls = [&AUpdates](TObject*) { ++AUpdates; };
        clipping->MapPreview_UpdateSources();
        return clipping;
    }
    // Writes the grid as "dem.tif", loads it into a new map and returns its layer. The default
    // values rise by 10 a column and 1/8 a row, from 0 to 390 + 29/8 = 393.625. Eighths are exact
    // in binary, which lets the rounding tests meet true halves. Every call writes the same file
    // name and replaces Map and MapViewer.
    TQClass_VYRA_LayerElementar* GridLayer(int AColumns = 40, int ARows = 30,
                                           const std::function<double(int, int)>& AValue = [](int c, int r) {
                                               return 10.0 * c + r / 8.0;
                                           }) {
        const QString file = Path(QStringLiteral("dem.tif"));
        const QString error = WriteGeneratorGrid(file, AColumns, ARows, AValue);
        // Reported without stopping, as the method has to return a layer; the text is the error of
        // the tool that writes the grid.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        MapViewer = std::make_shared<IGIS_Viewer>();
        Map = GeneratorGridMap(file, MapViewer);
        return Map->GetLayer(0);
    }

    QTemporaryDir Folder;
    std::unique_ptr<TQuarvo_GisViewerWnd> Preview;
    // The order of these members matters at the end of a test: the map is released first, then its
    // viewer, then the table its query layer reads.
    std::unique_ptr<TQClass_Table> Rows;
    std::shared_ptr<IGIS_Viewer> MapViewer;
    std::unique_ptr<TQClass_VYRA_Map> Map;
};

// gdalinfo's JSON of the file with statistics.
QJsonObject GdalInfo(const QString& AFileName) {
    const QString text =
        gisfixture::Output(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), QStringLiteral("-stats"), AFileName});
    // With -stats gdalinfo stores the statistics in this side file. Several tests write the same
    // file name again, and a side file left behind could answer with the values of the earlier
    // grid.
    QFile::remove(AFileName + QStringLiteral(".aux.xml"));
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The values of the attribute in ogrinfo's listing of the file.
QStringList OgrValues(const QString& AFileName, const QString& AField) {
    const QString text = gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), AFileName});
    QStringList values;
    // A value line reads "  LINEVALUE (Real) = 10"; the multiline option lets ^ match at every
    // line start. The field name goes into the pattern unescaped, so it must be free of special
    // characters, and a field of another type gives an empty list.
    const QRegularExpression line(QStringLiteral("^\\s*") + AField + QStringLiteral(" \\(Real\\) = (\\S+)"),
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(text); match.hasNext();) values << match.next().captured(1);
    return values;
}

TEST_F(MapGeneratorsTest, TheBaseChangesNothingWithoutItsInputsAndCanExecuteFollowsTheHint) {
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    generator->SetPreviewGIS(Preview.get());
    // The code serves as a marker: binding to nothing, or to a layer that belongs to no map, must
    // leave the preview's system as it was.
    Preview->Viewer()->SetEPSG(4326);
    generator->MapPreview_InitByLayer(nullptr);
    generator->MapPreview_InitByMap(nullptr);
    EXPECT_EQ(generator->ParentMap(), nullptr);
    EXPECT_EQ(Preview->Viewer()->EPSG(), 4326);
    // a layer outside a map binds none
    auto lonely = CreateRoot<TQClass_VYRA_LayerQuery>();
    generator->MapPreview_InitByLayer(lonely.get());
    EXPECT_EQ(generator->ParentMap(), nullptr);
    EXPECT_EQ(Preview->Viewer()->EPSG(), 4326);

    // without their result layers the savers write nothing and the settings are empty
    const QString file = Path(QStringLiteral("none.grd"));
    // No run has taken place, so the calls meet a preview without result layers. They must return
    // quietly and not leave an empty file behind.
    generator->SaveData(file);
    generator->SaveGridLayerToFile(file, QStringLiteral("ResultGrid"), {0, 0, 1, 1});
    generator->SaveVectorLayerToFile(Path(QStringLiteral("none.shp")), QStringLiteral("ContourLines"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none.shp"))));
    EXPECT_TRUE(generator->GetDisplaySettings().isEmpty());
    EXPECT_FALSE(generator->CanSaveData());

    auto contour = CreateRoot<TQClass_VYRA_ContourLine>();
    auto polygons = CreateRoot<TQClass_VYRA_Polygonizer>();
    auto clipping = CreateRoot<TQClass_VYRA_Clipping>();
    // without an input grid the grid generators refuse whatever their settings, naming the missing grid
    contour->SetInterval(5);
    polygons->SetTolerance(1);
    // Interval and tolerance are valid here, so the hint of the two grid generators can come only
    // from the missing grid.
    const std::pair<TQClass_VYRA_GeneratorAbstract*, QString> cases[] = {
        {generator.get(), GetText(10295)},
        {contour.get(), GetText(11340)},
        {polygons.get(), GetText(11340)},
        {clipping.get(), GetText(10292)},
    };
    for (const auto& [item, hint] : cases) {
        EXPECT_EQ(item->CanExecuteHint(), hint);
        EXPECT_FALSE(item->CanExecute());
    }
    TQClass_VYRA_LayerElementar* grid = GridLayer();
    contour->MapPreview_InitByLayer(grid);
    polygons->MapPreview_InitByLayer(grid);
    // Binding the layer is enough for the hint to clear; neither generator has a preview or loaded
    // sources at this point.
    EXPECT_TRUE(contour->CanExecute());
    EXPECT_TRUE(polygons->CanExecute());
    contour->SetInterval(0);
    polygons->SetTolerance(0);
    // With a grid bound, a spacing or tolerance of 0 is the next thing to be refused, each with
    // its own text.
    EXPECT_EQ(contour->CanExecuteHint(), GetText(10296));
    EXPECT_EQ(polygons->CanExecuteHint(), GetText(11109));
}

TEST_F(MapGeneratorsTest, ThePreviewCopyTakesTheAskedFieldOrAllOrNoneButAlwaysEveryShape) {
    auto generator = Interpolation(SpreadPoints(7, 100, 100), TVYRA_InterpolationType::eit_IDW,
                                   TVYRA_WorkExtentType::wet_inputExtent);
    const TGIS_LayerVector* source = Map->GetLayer(0)->AsVectorLayer();
    ASSERT_NE(source, nullptr);
    // The copy is asked for one existing field, for a field the source lacks, and with an empty
    // name, which stands for all fields.
    const struct {
        QString Field;
        int Fields;
    } cases[] = {{QStringLiteral("VALUE"), 1}, {QStringLiteral("MISSING"), 0}, {QString(), source->FieldCount()}};
    for (const auto& item : cases) {
        // Starts at -1 so that a count the method did not write cannot pass for a result.
        int count = -1;
        TGIS_LayerVector* copy = generator->AddVectorCopyToPreview(*source, QStringLiteral("Copy"), item.Field, count);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(count, 7) << item.Field.toStdString();
        EXPECT_EQ(copy->ShapeCount(), 7);
        // An unknown field gives a copy without attributes but still with its 7 shapes; it is not
        // treated as an error.
        EXPECT_EQ(copy->FieldCount(), item.Fields) << item.Field.toStdString();
        EXPECT_EQ(copy->EPSG(), GeneratorEPSG);
        // the asked field labels the copy; a copy of every field keeps the source's display and label
        const QString label = copy->Params().Value(QLatin1String(TGIS_ParamsList::LabelField));
        if (item.Fields == 1) {
            EXPECT_EQ(label, QStringLiteral("VALUE"));
        }
        if (item.Field.isEmpty()) {
            EXPECT_EQ(copy->Params().Text(), source->Params().Text());
        }
    }
}

TEST_F(MapGeneratorsTest, InterpolationStartChecksRefuseAMissingFieldAndMoreThanTenThousandObjects) {
    // One point above the limit of 10000.
    auto generator = Interpolation(SpreadPoints(10001, 1000, 1000), TVYRA_InterpolationType::eit_IDW,
                                   TVYRA_WorkExtentType::wet_inputExtent);
    EXPECT_EQ(generator->SourceObjectCount(), 10001);
    EXPECT_EQ(generator->CanExecuteHint(), QStringLiteral("The source layer contains more than10000 objects."));
    generator->SetNumericFieldName(QStringLiteral("DEPTH"));
    // The field is checked before the number of objects: with both wrong, the hint names the
    // missing field.
    EXPECT_EQ(generator->CanExecuteHint(), GetTextFmt(8472, {QStringLiteral("DEPTH")}));
    // the heat map needs no field, but the limit holds for it too
    generator->SetNumericFieldName(QString());
    generator->SetInterpolationType(TVYRA_InterpolationType::eit_HeatMap);
    EXPECT_EQ(generator->CanExecuteHint(), GetTextFmt(10310, {QStringLiteral("10000")}));
    Rows->DeleteRecord(Rows->RecordCount() - 1);
    // A changed table reaches the generator in steps: the map layer is refreshed, the generator is
    // bound to it again and the sources are updated. After that the count is 10000, which is still
    // allowed.
    Map->RefreshLayer(Map->GetLayer(0), false);
    generator->MapPreview_InitByLayer(Map->GetLayer(0));
    generator->MapPreview_UpdateSources();
    EXPECT_EQ(generator->SourceObjectCount(), 10000);
    EXPECT_EQ(generator->CanExecuteHint(), QString());
}

TEST_F(MapGeneratorsTest, IDWWritesAGridOf400ColumnsWithinTheValuesOfThePoints) {
    // The grid has 400 columns, and its square cells fix the rows. A width of 500 gives cells of
    // 1.25 and 1000 / 1.25 = 800 rows; 1000 × 300 gives cells of 2.5 and 120 rows; 800 × 401 gives
    // 401 / 2 = 200.5, of which 200 rows are kept.
    const struct {
        double Width, Height;
        int Rows;
    } cases[] = {{1000, 1000, 400}, {500, 1000, 800}, {1000, 300, 120}, {800, 401, 200}};
    for (const auto& item : cases) {
        auto generator = Interpolation(SpreadPoints(50, item.Width, item.Height), TVYRA_InterpolationType::eit_IDW,
                                       TVYRA_WorkExtentType::wet_inputExtent);
        ASSERT_TRUE(generator->CanExecute()) << generator->CanExecuteHint().toStdString();
        EXPECT_TRUE(Run(*generator));
        ASSERT_TRUE(generator->CanSaveData());
        // the grid lies under the points
        EXPECT_EQ(Preview->Viewer()->IndexOf(Preview->Viewer()->Get(QStringLiteral("ResultGrid"))) + 1,
                  Preview->Viewer()->IndexOf(Preview->Viewer()->Get(QStringLiteral("SrcLayer"))));
        TFileSuggestions suggestions;
        generator->GetSuggestionSaveFileNames(suggestions);
        ASSERT_EQ(suggestions.size(), 1u);
        EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("Interpolation (VALUE)"));
        EXPECT_EQ(suggestions[0]->FileFilter, QStringLiteral("Grid (GRD)|*.grd"));
        const QString file = Path(QStringLiteral("idw.grd"));
        generator->SaveData(file);
        const QJsonObject info = GdalInfo(file);
        // GSBG is GDAL's name for the Golden Software binary grid, the format expected for ".grd".
        EXPECT_EQ(info[QStringLiteral("driverShortName")].toString(), QStringLiteral("GSBG"));
        EXPECT_EQ(info[QStringLiteral("size")].toArray(), QJsonArray({400, item.Rows}));
        const QJsonObject band = info[QStringLiteral("bands")].toArray()[0].toObject();
        const double min = band[QStringLiteral("minimum")].toDouble(), max = band[QStringLiteral("maximum")].toDouble();
        // A weighted mean cannot leave the range of its inputs, so the grid must stay between 0
        // and width plus height, for example 1300 for 1000 × 300. The margin of 0.001 allows for
        // single-precision storage.
        EXPECT_GE(min, -1e-3);
        EXPECT_LE(max, item.Width + item.Height + 1e-3);
        // Equal extremes would mean a constant grid, which would pass the two range checks.
        EXPECT_LT(min, max);
        EXPECT_TRUE(generator->GetDisplaySettings().contains(QStringLiteral("0x000000FF")));
    }
}

TEST_F(MapGeneratorsTest, KrigingAndSplinesGiveTheValueOfAPointOnACellCentre) {
    // the extent is the points' 400 × 400 m: cell centres lie at half metres
    std::vector<TGeneratorPoint> points = SpreadPoints(40, 400, 400);
    // With 400 columns over 400 m a cell is 1 m wide, so x = 200.5 and y = 120.5 is exactly a cell
    // centre, and the cell has no distance to the point that could soften its value.
    points.push_back({200.5, 120.5, 777});
    for (auto type : {TVYRA_InterpolationType::eit_Kriging, TVYRA_InterpolationType::eit_Spline}) {
        auto generator = Interpolation(points, type, TVYRA_WorkExtentType::wet_inputExtent);
        EXPECT_TRUE(Run(*generator));
        const auto* grid = dynamic_cast<TGIS_LayerPixel*>(Preview->Viewer()->Get(QStringLiteral("ResultGrid")));
        ASSERT_NE(grid, nullptr);
        double value = 0, min = 0, max = 0;
        ASSERT_TRUE(grid->GetBandValue(GeneratorX0 + 200.5, GeneratorY0 + 120.5, 1, value));
        ASSERT_TRUE(grid->MinMax(1, min, max));
        // Kriging without a nugget and an exact spline both pass through their points. The
        // tolerance is 0.0008, a millionth of the rough size of the values.
        EXPECT_NEAR(value, 777, 1e-6 * 800) << int(type);
    }
}

TEST_F(MapGeneratorsTest, AHeatMapRunsWithoutAFieldAndIsDensestAmongThePoints) {
    std::vector<TGeneratorPoint> points = SpreadPoints(4, 1000, 1000);
    // Thirty points in a block of 5 × 6 at a spacing of 1 m, from (100, 100) to (104, 105). Their
    // value is 0, so a high result can come only from their number.
    for (int i = 0; i < 30; ++i) points.push_back({100.0 + i % 5, 100.0 + i / 5, 0});
    auto generator = Interpolation(points, TVYRA_InterpolationType::eit_HeatMap, TVYRA_WorkExtentType::wet_inputExtent);
    generator->SetNumericFieldName(QString());
    // The helper had bound the field "VALUE"; after clearing it the sources are loaded again so
    // that the run does without a field.
    generator->MapPreview_UpdateSources();
    ASSERT_TRUE(generator->CanExecute());
    EXPECT_TRUE(Run(*generator));
    const auto* grid = dynamic_cast<TGIS_LayerPixel*>(Preview->Viewer()->Get(QStringLiteral("ResultGrid")));
    ASSERT_NE(grid, nullptr);
    double dense = 0, empty = 0;
    ASSERT_TRUE(grid->GetBandValue(GeneratorX0 + 102, GeneratorY0 + 102, 1, dense));
    ASSERT_TRUE(grid->GetBandValue(GeneratorX0 + 600, GeneratorY0 + 600, 1, empty));
    // The lower bound of 1e-9 matters when the empty place is exactly 0: the dense place must then
    // still be clearly positive.
    EXPECT_GT(dense, 5 * std::max(empty, 1e-9));
}

TEST_F(MapGeneratorsTest, TheCurrentViewIsTheSourceExtentFirstAndThePreviewsLaterOn) {
    auto generator = Interpolation(SpreadPoints(20, 800, 400), TVYRA_InterpolationType::eit_IDW,
                                   TVYRA_WorkExtentType::wet_currentView);
    // The helper has updated the sources once, and on that first call the view is fitted to the
    // source: it spans at least 0 to 800 m.
    const TGIS_Extent first = Preview->Viewer()->VisibleExtent();
    EXPECT_LE(first.XMin, GeneratorX0 + 1e-6);
    EXPECT_GE(first.XMax, GeneratorX0 + 800 - 1e-6);
    Preview->Viewer()->SetZoom(Preview->Viewer()->Zoom() * 4);
    const TGIS_Extent zoomed = Preview->Viewer()->VisibleExtent();
    // On the second call the view belongs to the user. Refitting it to the source would undo the
    // zoom and change the work extent of the next run.
    generator->MapPreview_UpdateSources();
    const TGIS_Extent second = Preview->Viewer()->VisibleExtent();
    EXPECT_NEAR(second.Width(), zoomed.Width(), 1e-6);
    EXPECT_NEAR(second.XMin, zoomed.XMin, 1e-6);
}

TEST_F(MapGeneratorsTest, APreviewInAnotherSystemShowsAndGridsTheSourceInItsOwnSystem) {
    Rows = GeneratorPointRows({{0, 0, 0}, {400, 400, 100}});
    MapViewer = std::make_shared<IGIS_Viewer>();
    Map = GeneratorPointMap(*Rows, MapViewer);
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    generator->SetPreviewGIS(Preview.get());
    generator->SetInterpolationType(TVYRA_InterpolationType::eit_IDW);
    generator->SetNumericFieldName(QStringLiteral("VALUE"));
    generator->VYRA_GeneratorWorkExtent()->SetBorderType(TVYRA_WorkExtentType::wet_currentView);
    generator->MapPreview_InitByLayer(Map->GetLayer(0));
    IGIS_Viewer& preview = *Preview->Viewer();
    // The system is changed after the layer is bound and before the sources are loaded, so the
    // points arrive in a viewer that already uses another system.
    preview.SetEPSG(3857);
    generator->MapPreview_UpdateSources();
    const TGIS_LayerVector& source = *Map->GetLayer(0)->AsVectorLayer();
    const TGIS_Extent expected = GisLayerExtentIn(source, preview.SpatialReference());
    // Guards the comparison itself. UTM eastings of the points lie near 500000, while the same
    // place near 9° east has a web mercator x just above 1 million, so an extent left
    // untransformed stops the test here.
    ASSERT_GT(expected.XMin, 1e6) << "web mercator metres";
    const TGIS_Extent shown = preview.VisibleExtent();
    EXPECT_LE(shown.XMin, expected.XMin + 1e-3);
    EXPECT_GE(shown.XMax, expected.XMax - 1e-3);
    // An extent that merely contains the points could be the whole world; the factor 10 demands a
    // view that really fits them.
    EXPECT_LT(shown.Width(), 10 * expected.Width());

    // the points meet the grid where they lie: a cell at the first point has nearly its value
    ASSERT_TRUE(Run(*generator));
    auto* grid = dynamic_cast<TGIS_LayerPixel*>(preview.Get(QStringLiteral("ResultGrid")));
    ASSERT_NE(grid, nullptr);
    // The point with the value 0 is taken into the preview's system. The sample is moved one metre
    // inwards, because the point itself sits on the grid's corner.
    const QPointF first =
        GisTransformPoint(QPointF(GeneratorX0, GeneratorY0), source.SpatialReference(), preview.SpatialReference());
    double value = -1;
    ASSERT_TRUE(grid->GetBandValue(first.x() + 1, first.y() + 1, 1, value));
    // The other point carries 100, so a value under 10 shows that this corner belongs to the first
    // point and that the grid is neither mirrored nor shifted.
    EXPECT_LT(value, 10);
}

TEST_F(MapGeneratorsTest, ACancelledKrigingLeavesNoGridClearsRunningAndAContourRunStillStarts) {
    // Kriging over 3000 points is meant to last long enough to be still running when Execute
    // returns and the cancel arrives.
    auto generator = Interpolation(SpreadPoints(3000, 1000, 1000), TVYRA_InterpolationType::eit_Kriging,
                                   TVYRA_WorkExtentType::wet_inputExtent);
    bool done = false;
    generator->OnDone = [&done](TObject*) { done = true; };
    generator->Execute();
    EXPECT_TRUE(generator->Running());
    // Cancelling is a request: the run ends later, in its own time, so Running has to be waited
    // for before the result is examined.
    generator->DoCancel();
    EXPECT_TRUE(WaitUntil([&] { return !generator->Running(); }));
    // OnDone stands for a completed run; a caller who needs to know about a cancelled one has to
    // watch Running.
    EXPECT_FALSE(done);
    EXPECT_FALSE(generator->CanSaveData());
    EXPECT_EQ(Preview->Viewer()->Get(QStringLiteral("ResultGrid")), nullptr);
    EXPECT_TRUE(generator->CanExecute());

    auto contour = CreateRoot<TQClass_VYRA_ContourLine>();
    contour->SetPreviewGIS(Preview.get());
    // A second generator on the same preview shows that the cancelled run has left nothing behind
    // that blocks it. GridLayer replaces the fixture's map at this point.
    contour->MapPreview_InitByLayer(GridLayer());
    contour->MapPreview_UpdateSources();
    // A grid source is loaded in the background, and its layer appears some time after
    // MapPreview_UpdateSources has returned. Executing before that would find no input.
    ASSERT_TRUE(WaitUntil([&] { return Preview->Viewer()->Get(QStringLiteral("InputGrid")) != nullptr; }));
    ASSERT_TRUE(contour->CanExecute());
    EXPECT_TRUE(Run(*contour));
    EXPECT_TRUE(contour->CanSaveData());
}

TEST_F(MapGeneratorsTest, AFailingRunAddsNoGridRaisesNoDoneAndEndsRunning) {
    // no point carries a number: the computation has nothing to work on and fails
    std::vector<TGeneratorPoint> points = SpreadPoints(5, 100, 100);
    for (TGeneratorPoint& point : points) point.Value = std::nan("");
    auto generator = Interpolation(points, TVYRA_InterpolationType::eit_Spline, TVYRA_WorkExtentType::wet_inputExtent);
    // The start checks look at the field and at the number of objects, not at the values. The NaN
    // values are therefore noticed only by the computation, which is the failure wanted here.
    ASSERT_TRUE(generator->CanExecute());
    // Run tells whether OnDone came, so false is the expected outcome of a failed computation.
    EXPECT_FALSE(Run(*generator));
    EXPECT_FALSE(generator->CanSaveData());
    EXPECT_FALSE(generator->Running());
}

TEST_F(MapGeneratorsTest, ContourLinesAtASpacingOfTenCarryRoundedValuesAndAreSavedAsAShapeFile) {
    TQClass_VYRA_LayerElementar* layer = GridLayer();
    auto contour = CreateRoot<TQClass_VYRA_ContourLine>();
    // As long as no stored spacing has been loaded, binding a layer lets the generator propose one
    // from the range of the grid.
    EXPECT_FALSE(contour->IntervalLoaded());
    contour->SetPreviewGIS(Preview.get());
    contour->MapPreview_InitByLayer(layer);
    // the grid's values run from 0 to about 394: lines every 50 from 0
    EXPECT_EQ(contour->Interval(), 50);
    EXPECT_EQ(contour->Base(), 0);
    // The layer belongs to a map, yet ParentMap stays null after this kind of binding, so code for
    // contour lines must not count on it.
    EXPECT_EQ(contour->ParentMap(), nullptr);
    contour->MapPreview_UpdateSources();
    ASSERT_TRUE(WaitUntil([&] { return Preview->Viewer()->Get(QStringLiteral("InputGrid")) != nullptr; }));
    // Base 0 starts at 10, as no line is drawn at the grid's minimum of 0. Base 0.125 gives a
    // first line at 0.125, stored as 0.12 because the half goes to the even digit, or as 0 without
    // decimals.
    const struct {
        double Base;
        int Decimals;
        double First; // the value of the first line
    } cases[] = {{0, 2, 10}, {0.125, 2, 0.12}, {0.125, 0, 0}};
    for (const auto& item : cases) {
        contour->SetInterval(10);
        contour->SetBase(item.Base);
        contour->SetDecimals(quint8(item.Decimals));
        ASSERT_TRUE(contour->CanExecute());
        EXPECT_TRUE(Run(*contour));
        const QString file = Path(QStringLiteral("lines.shp"));
        contour->SaveData(file);
        const QStringList values = OgrValues(file, QStringLiteral("LINEVALUE"));
        ASSERT_FALSE(values.isEmpty());
        EXPECT_NEAR(values.first().toDouble(), item.First, 1e-9) << values.join(' ').toStdString();
        for (const QString& value : values) {
            const double v = value.toDouble();
            // The remainder is the distance to the nearest multiple of 10. With two decimals
            // 10.125 is stored as 10.12, which is 0.005 away from base plus 10; without decimals
            // rounding may move a value by up to 0.5, hence the two tolerances.
            EXPECT_NEAR(std::remainder(v - (item.Decimals ? item.Base : 0), 10), 0, item.Decimals ? 0.0051 : 0.51)
                << value.toStdString();
        }
    }
    const TGIS_Layer* lines = Preview->Viewer()->Get(QStringLiteral("ContourLines"));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Params().Value(QLatin1String(TGIS_ParamsList::LabelField)), QStringLiteral("LINEVALUE"));
    // a stored spacing is kept
    auto loaded = CreateRoot<TQClass_VYRA_ContourLine>();
    TQuarvoStream stream;
    contour->SaveQuarvoClassToStream(stream);
    // Writing leaves the position at the end; without the step back the new object would find
    // nothing to read.
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_TRUE(loaded->IntervalLoaded());
    loaded->MapPreview_InitByLayer(layer);
    // A fresh generator would propose 50 for this grid, as checked above; the loaded spacing of 10
    // must survive the binding.
    EXPECT_EQ(loaded->Interval(), 10);
}

TEST_F(MapGeneratorsTest, GridToPolygonStoresTwoDecimalsInTheValueField) {
    TQClass_VYRA_LayerElementar* layer = GridLayer();
    auto polygons = CreateRoot<TQClass_VYRA_Polygonizer>();
    polygons->SetPreviewGIS(Preview.get());
    polygons->MapPreview_InitByLayer(layer);
    polygons->MapPreview_UpdateSources();
    ASSERT_TRUE(WaitUntil([&] { return Preview->Viewer()->Get(QStringLiteral("InputGrid")) != nullptr; }));
    // An empty field name falls back to "AREAVALUE", so both passes are read back under the same
    // name.
    for (const QString& field : {QStringLiteral("AREAVALUE"), QString()}) {
        polygons->SetAttributeField(field);
        ASSERT_TRUE(polygons->CanExecute());
        EXPECT_TRUE(Run(*polygons));
        const QString file = Path(QStringLiteral("areas.shp"));
        polygons->SaveData(file);
        // The row part of a value is at most 29/8 = 3.625, less than the step of 10 between
        // columns, so no two cells share a value and none are merged, even after rounding to two
        // decimals.
        const QStringList values = OgrValues(file, QStringLiteral("AREAVALUE"));
        // 40 columns × 30 rows of distinct values: one polygon a cell
        EXPECT_EQ(values.size(), 1200);
        // 10 × 3 + 5 / 8 = 30.625 is an exact half: to the even 30.62
        auto has = [&values](double AValue) {
            return std::any_of(values.begin(), values.end(),
                               [AValue](const QString& v) { return std::abs(v.toDouble() - AValue) < 1e-9; });
        };
        EXPECT_TRUE(has(30.62));
        // The unrounded value must be absent too, otherwise a field with more decimals could pass
        // unnoticed.
        EXPECT_FALSE(has(30.625));
        EXPECT_TRUE(has(31.25)); // 10 × 3 + 10 / 8, exact
    }
    const TGIS_Layer* areas = Preview->Viewer()->Get(QStringLiteral("Polygons"));
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(areas->Transparency(), 50);
}

// A user's ASCII grid without a .prj has no coordinate system; contour lines and grid to polygon work on it all the
// same (only clipping needs the system, to bring the cutting polygon into it).
TEST_F(MapGeneratorsTest, ContourLinesAndPolygonsRunOnAGridWithoutACoordinateSystem) {
    const QString file = Path(QStringLiteral("plain.tif"));
    const QString error = WriteGeneratorGrid(file, 8, 6, [](int c, int r) { return 10.0 * c + r; });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The helper leaves the ASCII grid it converts beside the TIFF, under the same name plus
    // ".asc". This one is opened because it carries no coordinate system.
    const QString ascii = file + QStringLiteral(".asc");
    MapViewer = std::make_shared<IGIS_Viewer>();
    Map = GeneratorGridMap(ascii, MapViewer);
    TQClass_VYRA_LayerElementar* layer = Map->GetLayer(0);
    ASSERT_NE(layer->AsPixelLayer(), nullptr);
    // The code 0 stands for no system. Without this check the test could pass on a grid that had
    // been given one.
    ASSERT_EQ(layer->AsPixelLayer()->EPSG(), 0);
    auto contour = CreateRoot<TQClass_VYRA_ContourLine>();
    auto polygons = CreateRoot<TQClass_VYRA_Polygonizer>();
    for (TQClass_VYRA_GeneratorAbstract* generator : {static_cast<TQClass_VYRA_GeneratorAbstract*>(contour.get()),
                                                      static_cast<TQClass_VYRA_GeneratorAbstract*>(polygons.get())}) {
        SCOPED_TRACE(generator->GetUserClassName().toStdString());
        // Each generator gets a window of its own, so the first one's layers cannot satisfy the
        // wait for "InputGrid" in the second pass.
        TQuarvo_GisViewerWnd preview(nullptr);
        preview.resize(500, 400);
        generator->SetPreviewGIS(&preview);
        generator->MapPreview_InitByLayer(layer);
        generator->MapPreview_UpdateSources();
        ASSERT_TRUE(WaitUntil([&] { return preview.Viewer()->Get(QStringLiteral("InputGrid")) != nullptr; }));
        EXPECT_EQ(generator->CanExecuteHint(), QString());
        EXPECT_TRUE(Run(*generator));
        EXPECT_TRUE(generator->CanSaveData());
        // The window ends with this pass while the generator lives on to the end of the test, so
        // it is detached first and keeps no pointer to a destroyed window.
        generator->SetPreviewGIS(nullptr);
    }
}

// Columns of the values 1, 2, 1, 2: each value has two regions apart. They stay one multi-part shape a value, or
// become one shape each with SplitShapes.
TEST_F(MapGeneratorsTest, GridToPolygonSplitsTheRegionsOfOneValueOnlyWhenAsked) {
    // Four columns by two rows. Columns 0 and 2 hold 1, columns 1 and 3 hold 2, and regions of
    // equal value do not touch.
    TQClass_VYRA_LayerElementar* layer = GridLayer(4, 2, [](int c, int) { return 1.0 + c % 2; });
    auto polygons = CreateRoot<TQClass_VYRA_Polygonizer>();
    polygons->SetPreviewGIS(Preview.get());
    polygons->MapPreview_InitByLayer(layer);
    polygons->MapPreview_UpdateSources();
    ASSERT_TRUE(WaitUntil([&] { return Preview->Viewer()->Get(QStringLiteral("InputGrid")) != nullptr; }));
    EXPECT_FALSE(polygons->SplitShapes()) << "the default";
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        polygons->SetSplitShapes(split);
        ASSERT_TRUE(polygons->CanExecute());
        EXPECT_TRUE(Run(*polygons));
        // Different names keep the file of the first pass from being read in the second.
        const QString file = Path(split ? QStringLiteral("split.shp") : QStringLiteral("joined.shp"));
        polygons->SaveData(file);
        std::vector<double> values;
        for (const QString& value : OgrValues(file, QStringLiteral("AREAVALUE"))) values.push_back(value.toDouble());
        // The order of the shapes in the file is not part of what is tested, so the values are
        // sorted before they are compared.
        std::sort(values.begin(), values.end());
        // the shapes as ogrinfo lists them: "  MULTIPOLYGON (((...)),((...)))" or "  POLYGON ((...))"
        const QString listing = gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), file});
        const auto count = [&listing](const char* APattern) {
            return listing.count(QRegularExpression(QLatin1String(APattern), QRegularExpression::MultilineOption));
        };
        if (split) {
            EXPECT_EQ(values, (std::vector<double>{1, 1, 2, 2}));
            // Anchored at the line start, the pattern does not match inside "MULTIPOLYGON". Two
            // values with two regions each give four shapes.
            EXPECT_EQ(count("^\\s*POLYGON \\("), 4) << listing.toStdString();
            EXPECT_EQ(count("^\\s*MULTIPOLYGON \\("), 0);
        } else {
            EXPECT_EQ(values, (std::vector<double>{1, 2}));
            // The pattern asks for a second part after the first, so a multi-polygon with a single
            // region would not count.
            EXPECT_EQ(count("^\\s*MULTIPOLYGON \\(\\(\\(.*\\)\\),\\(\\("), 2) << listing.toStdString();
        }
    }
}

TEST_F(MapGeneratorsTest, ClippingCutsTheGridToThePickedPolygon) {
    // a triangle and a line over the grid (400 × 300 m)
    const QString shapes = Path(QStringLiteral("cut.geojson"));
    // Measured from the grid's corner, the triangle has its corners at (50, 50), (350, 50) and
    // (50, 250); the line runs from (300, 200) to (390, 290) and never enters it.
    const QByteArray text =
        "{\"type\":\"FeatureCollection\",\"crs\":{\"type\":\"name\",\"properties\":{\"name\":"
        "\"urn:ogc:def:crs:EPSG::25832\"}},\"features\":["
        "{\"type\":\"Feature\",\"properties\":{\"ID\":1},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":"
        "[[[500050,5540050],[500350,5540050],[500050,5540250],[500050,5540050]]]}},"
        "{\"type\":\"Feature\",\"properties\":{\"ID\":2},\"geometry\":{\"type\":\"LineString\",\"coordinates\":"
        "[[500300,5540200],[500390,5540290]]}}]}";
    ASSERT_TRUE(gisfixture::WriteText(shapes, text));
    TQClass_VYRA_LayerElementar* grid = GridLayer();
    // a caption with a dot that is no extension's
    grid->SetDisplayName(QStringLiteral("DEM 0.5 m"));
    int updates = 0;
    auto clipping = ClippingByCutLayer(shapes, grid, updates);
    EXPECT_EQ(clipping->PolygonLayerNames().IndexOf(QStringLiteral("Cut")), 0);
    // The sources arrive in the background, and the update of the controls tells that they are
    // there; picking before that would find no shapes.
    ASSERT_TRUE(WaitUntil([&] { return updates > 0; }));
    ASSERT_NE(Preview->Viewer()->Get(QStringLiteral("Grid_Complete")), nullptr);
    IGIS_Viewer& viewer = *Preview->Viewer();
    // PickAt takes window pixels, so positions given in metres from the grid's corner are
    // converted with the present view.
    auto screen = [&](double x, double y) { return viewer.MapToScreen(QPointF(GeneratorX0 + x, GeneratorY0 + y)); };
    EXPECT_EQ(clipping->CanExecuteHint(), GetText(10292));
    // The point (345, 245) lies on the line, where y = x - 100. The hint changes from nothing
    // picked to a text of its own, because a line cannot cut a grid.
    clipping->PickAt(screen(345, 245));
    EXPECT_EQ(clipping->CanExecuteHint(), GetText(10293));
    // Inside the triangle: at x = 100 it reaches from y = 50 up to about 217.
    clipping->PickAt(screen(100, 100));
    const qint64 picked = clipping->SelectedShape();
    EXPECT_GT(picked, 0);
    // outside every shape: the selection stays
    clipping->PickAt(screen(390, 20));
    EXPECT_EQ(clipping->SelectedShape(), picked);
    ASSERT_TRUE(clipping->CanExecute()) << clipping->CanExecuteHint().toStdString();
    bool done = false;
    clipping->OnDone = [&done](TObject*) { done = true; };
    clipping->Execute();
    // Unlike the other generators, clipping is complete when Execute returns, so OnDone is checked
    // without waiting.
    EXPECT_TRUE(done);
    // After the cut the uncut grid leaves the preview and the selection falls back to 0, so
    // another run needs a new pick.
    EXPECT_EQ(Preview->Viewer()->Get(QStringLiteral("Grid_Complete")), nullptr);
    EXPECT_EQ(clipping->SelectedShape(), 0);
    ASSERT_TRUE(clipping->CanSaveData());
    TFileSuggestions suggestions;
    clipping->GetSuggestionSaveFileNames(suggestions);
    // the file-name part of the grid layer's caption
    EXPECT_EQ(suggestions.at(0)->FileName, QStringLiteral("DEM 0.5 m_cutted"));
    const QString file = Path(QStringLiteral("cut.grd"));
    clipping->SaveData(file);
    // the cut grid is read back: inside the triangle there are values, beyond its slanted side none
    auto cutGrid = TGIS_LayerPixel::OpenFile(file);
    double value = 0;
    // At x = 75 the slanted side stands at y = 250 - 25 × 2/3, about 233, so y = 75 is inside.
    EXPECT_TRUE(cutGrid->GetBandValue(GeneratorX0 + 75, GeneratorY0 + 75, 1, value));
    // At x = 300 the slanted side is down at about 83, so y = 200 lies outside. The call must
    // report that the cell has no value, not return some number.
    EXPECT_FALSE(cutGrid->GetBandValue(GeneratorX0 + 300, GeneratorY0 + 200, 1, value));
    const QJsonObject info = GdalInfo(file);
    EXPECT_EQ(info[QStringLiteral("driverShortName")].toString(), QStringLiteral("GSBG"));
    const QJsonObject band = info[QStringLiteral("bands")].toArray()[0].toObject();
    // The source values begin at 0. A lower minimum would mean that the marker of the empty cells
    // had been read as a value.
    EXPECT_GE(band[QStringLiteral("minimum")].toDouble(), 0);
}

TEST_F(MapGeneratorsTest, AfterACutAPreviewOfAnotherSystemShowsThePolygonWhereItLies) {
    const QString shapes = Path(QStringLiteral("square.geojson"));
    ASSERT_TRUE(gisfixture::WriteText(
        shapes, "{\"type\":\"FeatureCollection\",\"crs\":{\"type\":\"name\",\"properties\":{\"name\":"
                "\"urn:ogc:def:crs:EPSG::25832\"}},\"features\":[{\"type\":\"Feature\",\"properties\":{\"ID\":1},"
                "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[500100,5540100],[500300,5540100],"
                "[500300,5540200],[500100,5540200],[500100,5540100]]]}}]}"));
    TQClass_VYRA_LayerElementar* grid = GridLayer();
    int updates = 0;
    auto clipping = ClippingByCutLayer(shapes, grid, updates);
    ASSERT_TRUE(WaitUntil([&] { return updates > 0; }));
    IGIS_Viewer& viewer = *Preview->Viewer();
    // The square reaches from (100, 100) to (300, 200), so this picks its centre. The screen
    // position has to be taken before the system changes below.
    clipping->PickAt(viewer.MapToScreen(QPointF(GeneratorX0 + 200, GeneratorY0 + 150)));
    ASSERT_TRUE(clipping->CanExecute()) << clipping->CanExecuteHint().toStdString();
    // the preview turns to web mercator before the cut
    viewer.SetEPSG(3857);
    clipping->Execute();
    const auto* source = dynamic_cast<TGIS_LayerVector*>(viewer.Get(QStringLiteral("VectorSource")));
    ASSERT_NE(source, nullptr);
    const TGIS_Extent expected =
        GisTransformExtent({500100, 5540100, 500300, 5540200}, source->SpatialReference(), viewer.SpatialReference());
    // The square lies just east of 9° east, at a web mercator x a little above 1 million. Its own
    // eastings of about 500100 would fail here, so the checks below cannot compare untransformed
    // numbers.
    ASSERT_GT(expected.XMin, 1e6);
    const TGIS_Extent shown = viewer.VisibleExtent();
    EXPECT_LE(shown.XMin, expected.XMin + 1e-3);
    EXPECT_GE(shown.XMax, expected.XMax - 1e-3);
    EXPECT_LE(shown.YMin, expected.YMin + 1e-3);
    EXPECT_GE(shown.YMax, expected.YMax - 1e-3);
    // Together with the four bounds this demands a view that contains the square and is not zoomed
    // out beyond ten times its width.
    EXPECT_LT(shown.Width(), 10 * expected.Width());
}

TEST_F(MapGeneratorsTest, InterpolationSettingsFilesCarryTheirIdentifierAndEveryChild) {
    auto settings = CreateRoot<TQClass_VYRA_Interpolation>();
    EXPECT_EQ(settings->VYRA_InterpolIDW()->Exponent(), 3);
    EXPECT_EQ(settings->VYRA_InterpolKriging()->Semivariance(), TVYRA_InterpolationSemivariance::sv_PowerLaw);
    EXPECT_EQ(settings->VYRA_GeneratorWorkExtent()->BorderType(), TVYRA_WorkExtentType::wet_currentView);
    EXPECT_EQ(settings->VYRA_GeneratorWorkExtent()->PossibleOptions, 7);
    EXPECT_EQ(settings->GetSaveConfigExtension(), QStringLiteral("Map Interpolation Config|*.mic"));
    // Every value set from here on differs from its default, for example exponent 2.5 instead of
    // 3, so a child that was not stored would show up after loading.
    settings->SetNumericFieldName(QStringLiteral("VALUE"));
    settings->SetInterpolationType(TVYRA_InterpolationType::eit_Kriging);
    settings->VYRA_InterpolIDW()->SetExponent(2.5);
    settings->VYRA_InterpolKriging()->SetSemivariance(TVYRA_InterpolationSemivariance::sv_Circular);
    settings->VYRA_GeneratorWorkExtent()->SetBorderType(TVYRA_WorkExtentType::wet_inputExtent);
    const QString file = Path(QStringLiteral("settings.mic"));
    settings->SaveQuarvoClassToFile(file);
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll().contains("Quarvo-QuarvoVYRAInterpolation"));
    auto loaded = CreateRoot<TQClass_VYRA_Interpolation>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(loaded->NumericFieldName(), QStringLiteral("VALUE"));
    EXPECT_EQ(loaded->InterpolationType(), TVYRA_InterpolationType::eit_Kriging);
    EXPECT_EQ(loaded->VYRA_InterpolIDW()->Exponent(), 2.5);
    EXPECT_EQ(loaded->VYRA_InterpolKriging()->Semivariance(), TVYRA_InterpolationSemivariance::sv_Circular);
    EXPECT_EQ(loaded->VYRA_GeneratorWorkExtent()->BorderType(), TVYRA_WorkExtentType::wet_inputExtent);
    // a map's file is refused
    auto map = CreateRoot<TQClass_VYRA_Map>();
    // The map is saved under the extension of the interpolation settings, so the refusal must come
    // from the content of the file and not from its name.
    map->SaveQuarvoClassToFile(Path(QStringLiteral("map.mic")));
    EXPECT_THROW(loaded->LoadQuarvoClassFromFile(Path(QStringLiteral("map.mic")), true), EQuarvoError);
    // A refused file must leave the settings as they were before the attempt.
    EXPECT_EQ(loaded->NumericFieldName(), QStringLiteral("VALUE"));
}

TEST_F(MapGeneratorsTest, TheInterpolationPreviewShowsTheRampsEndsAtTheGridsExtremes) {
    Preview->show();
    // The scene holds what the preview shows, so it stays in a variable until the picture has been
    // taken.
    const auto scene = InterpolationPreview(*Preview);
    ASSERT_TRUE(scene->Ok);
    IGIS_Viewer& viewer = *Preview->Viewer();
    const auto* grid = dynamic_cast<TGIS_LayerPixel*>(viewer.Get(QStringLiteral("ResultGrid")));
    ASSERT_NE(grid, nullptr);
    // the cells of the smallest and the largest value
    const TGIS_Extent extent = grid->Extent();
    const double cw = extent.Width() / grid->Width(), ch = extent.Height() / grid->Height();
    QPointF low, high;
    double min = 1e300, max = -1e300;
    for (int r = 0; r < grid->Height(); r += 1)
        for (int c = 0; c < grid->Width(); c += 1) {
            // The centre of a cell: columns count from the west, but rows count from the north, so
            // the y value is measured down from YMax.
            const QPointF at(extent.XMin + (c + 0.5) * cw, extent.YMax - (r + 0.5) * ch);
            double v = 0;
            // Cells without a value are left out, as they must not become the lowest or highest
            // place.
            if (!grid->GetBandValue(at.x(), at.y(), 1, v)) continue;
            if (v < min) min = v, low = at;
            if (v > max) max = v, high = at;
        }
    // the points hidden and the whole grid in view: the ramp runs from transparent (the viewer's white) to red
    viewer.Get(QStringLiteral("SrcLayer"))->SetActive(false);
    // The margin of 100 units keeps extreme cells at the grid's edge away from the border of the
    // window, where no pixel could be read.
    viewer.SetVisibleExtent({extent.XMin - 100, extent.YMin - 100, extent.XMax + 100, extent.YMax + 100});
    const QImage picture = Preview->grab().toImage();
    EXPECT_EQ(picture.pixelColor(viewer.MapToScreen(high).toPoint()), QColor(255, 0, 0));
    // The low end of the ramp is transparent, so the pixel shows the background behind it.
    EXPECT_EQ(picture.pixelColor(viewer.MapToScreen(low).toPoint()), QColor(Qt::white));
}

TEST_F(MapGeneratorsTest, TheContoursPreviewDrawsItsLinesWithTheirLabels) {
    Preview->show();
    const auto scene = ContourPreview(*Preview, Folder.path());
    ASSERT_TRUE(scene->Ok);
    IGIS_Viewer& viewer = *Preview->Viewer();
    auto* lines = dynamic_cast<TGIS_LayerVector*>(viewer.Get(QStringLiteral("ContourLines")));
    ASSERT_NE(lines, nullptr);
    ASSERT_GT(lines->ShapeCount(), 3);
    // The grid is hidden so that dark pixels can come only from lines and labels.
    viewer.Get(QStringLiteral("InputGrid"))->SetActive(false);
    const QImage labelled = Preview->grab().toImage();
    // The two pictures differ in the label field alone, so extra dark pixels in the first one are
    // due to the labels.
    lines->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), QString());
    const QImage plain = Preview->grab().toImage();
    // the 200 line runs down the middle column; its label stands at its centre
    std::unique_ptr<TGIS_Shape> line;
    lines->Loop(nullptr, {}, [&](TGIS_Shape& shape) {
        if (std::abs(shape.GetField(QStringLiteral("LINEVALUE")).toDouble() - 200) < 1e-9)
            line = lines->GetShape(shape.Uid());
        return !line;
    });
    ASSERT_NE(line, nullptr);
    const QPoint centre = viewer.MapToScreen(line->Centroid()).toPoint();
    // pixels drawn over the white (lines fall between pixels: grey)
    auto dark = [](const QImage& AImage, const QRect& ARect) {
        // Counts pixels with a grey value under 200 instead of black ones, because a thin line
        // between two pixel columns is spread over both in grey.
        int count = 0;
        for (int y = ARect.top(); y <= ARect.bottom(); ++y)
            for (int x = ARect.left(); x <= ARect.right(); ++x) count += qGray(AImage.pixel(x, y)) < 200;
        return count;
    };
    // the line itself, above its label
    const QPoint onLine = viewer.MapToScreen(QPointF(line->Centroid().x(), line->Extent().YMax - 20)).toPoint();
    // Without this check the label test could pass on a picture in which no line is drawn. The
    // strip is 17 pixels wide, so small shifts of the line do no harm.
    EXPECT_GT(dark(plain, QRect(onLine - QPoint(8, 1), QSize(17, 3))), 0);
    // the label adds dark pixels beside the line at its centre
    const QRect label(centre - QPoint(20, 8), QSize(41, 17));
    // The line runs through this box in both pictures. The surplus of more than 5 pixels has to
    // come from the label and not from slight differences in drawing.
    EXPECT_GT(dark(labelled, label), dark(plain, label) + 5);
}

TEST(MapGeneratorClasses, TheFrameTableNoLongerWaitsForTheGeneratorClasses) {
    const QStringList keys{
        QStringLiteral("TQClass_VYRA_Interpolation"),   QStringLiteral("TQClass_VYRA_InterpolIDW"),
        QStringLiteral("TQClass_VYRA_InterpolKriging"), QStringLiteral("TQClass_VYRA_GeneratorWorkExtent"),
        QStringLiteral("TQClass_VYRA_Clipping"),        QStringLiteral("TQClass_VYRA_ContourLine"),
        QStringLiteral("TQClass_VYRA_Polygonizer")};
    // No row of unresolved frame registrations may name one of these classes as missing; otherwise
    // its property frame could not be registered.
    for (const TUnresolvedFrameRegistration& row : UnresolvedPropertyFrameRegistrations())
        for (const QString& key : keys) EXPECT_FALSE(row.MissingNames.contains(key)) << key.toStdString();
}

// Every cell is the weighted mean of the points, sum z / d^p over sum 1 / d^p, at every exponent, for a grid at UTM
// coordinates as a map has them (GDAL's fast path at exponent 2 computes in single precision).
TEST(MapInterpolators, IDWGivesEveryCellTheWeightedMeanOfThePointsAtEveryExponent) {
    // Large, non-integral coordinates expose a loss of precision: in single precision a northing
    // in the millions has a step of about half a metre, far too coarse for these distances.
    const double x0 = GeneratorX0 + 0.3, y0 = GeneratorY0 + 0.7;
    TInterpolationPoints points;
    const double spots[][3] = {{3.1, 5.2, 12},   {97.4, 2.6, 48},  {51.7, 40.3, 95}, {8.8, 77.9, 3},
                               {93.2, 71.1, 61}, {30.6, 22.4, 27}, {70.9, 55.5, 80}};
    for (const auto& spot : spots) {
        // The points go in with map coordinates, while the expected values below are computed from
        // the small local ones and so avoid the rounding under test.
        points.X.push_back(x0 + spot[0]);
        points.Y.push_back(y0 + spot[1]);
        points.Z.push_back(spot[2]);
    }
    TInterpolationGrid grid;
    grid.Extent = {x0, y0, x0 + 100, y0 + 80};
    grid.Columns = 5;
    grid.Rows = 4;
    // Cells of 20 × 20 m, with centres at x = 10, 30, 50, 70, 90 and y = 10, 30, 50, 70. No point
    // lies on one of them, so no distance is 0 and no weight becomes infinite.
    const double width = 100.0 / grid.Columns, height = 80.0 / grid.Rows;
    for (double power : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(power);
        std::vector<float> values;
        ASSERT_TRUE(InterpolateIDW(points, grid, power, values, {}));
        ASSERT_EQ(values.size(), size_t(grid.Columns * grid.Rows));
        double worst = 0;
        for (int r = 0; r < grid.Rows; ++r)
            for (int c = 0; c < grid.Columns; ++c) {
                // Row 0 is the northern one: its centres lie at y = 80 - 10 = 70.
                const double x = (c + 0.5) * width, y = 80 - (r + 0.5) * height;
                double sum = 0, weights = 0;
                for (const auto& spot : spots) {
                    const double w = std::pow(std::hypot(x - spot[0], y - spot[1]), -power);
                    sum += w * spot[2];
                    weights += w;
                }
                // The result is stored row by row from the north, so column c of row r has the
                // index r × 5 + c. Keeping the largest deviation lets a single comparison judge
                // the whole grid.
                worst = std::max(worst, std::abs(values[size_t(r * grid.Columns + c)] - sum / weights));
            }
        // the grid holds single-precision values of at most 95
        EXPECT_LT(worst, 1e-4);
    }
}

TEST(MapGeneratorRounding, HalvesGoToTheEvenNeighbour) {
    // The halves among these values are exact in binary, so they are true ties: 2.125 goes down to
    // 2.12, 2.375 up to 2.38 and -2.5 to -2. Rounding halves away from zero would give 2.13 and
    // -3. The last case is no tie and rounds as usual.
    const struct {
        double Value;
        int Decimals;
        double Result;
    } cases[] = {{2.125, 2, 2.12}, {2.375, 2, 2.38}, {0.5, 0, 0}, {1.5, 0, 2}, {-2.5, 0, -2}, {3.14159, 3, 3.142}};
    for (const auto& item : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(item.Value, item.Decimals), item.Result);
}

} // namespace
