// The inputs of the result-layer generator tests, the shots and the benchmarks: a table of points whose VALUE is a
// function of the position (a query layer of a map shows them), a map layer on a grid file, and a wait for the
// background work of a generator.
#pragma once

#include "map/GisKernelFixture.h"
#include "map/MapTestSupport.h"

#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <functional>

namespace quarvo::test {

// The map's system of the generator tests: ETRS89 / UTM zone 32N.
inline constexpr int GeneratorEPSG = 25832;
inline constexpr double GeneratorX0 = 500000;
inline constexpr double GeneratorY0 = 5540000;

struct TGeneratorPoint {
    double X, Y, Value;
};

// The points at GeneratorX0 + X, GeneratorY0 + Y in a table of INVID, XCOORD, YCOORD, EPSG and VALUE.
inline std::unique_ptr<TQClass_Table> GeneratorPointRows(const std::vector<TGeneratorPoint>& APoints) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddTextFieldDef(QStringLiteral("INVID"), 20, QString());
    defs->AddDoubleFieldDef(QStringLiteral("XCOORD"), QString());
    defs->AddDoubleFieldDef(QStringLiteral("YCOORD"), QString());
    defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
    defs->AddDoubleFieldDef(QStringLiteral("VALUE"), QString());
    int n = 0;
    for (const TGeneratorPoint& point : APoints) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("PRJ001:%1").arg(++n));
        record->SetValueReal(1, GeneratorX0 + point.X);
        record->SetValueReal(2, GeneratorY0 + point.Y);
        record->SetValueInt(3, GeneratorEPSG);
        record->SetValueReal(4, point.Value);
    }
    return table;
}

// ACount points spread over AWidth × AHeight (a pseudo-random but fixed pattern, the four corners included), VALUE
// = x + y in metres from the corner.
inline std::vector<TGeneratorPoint> SpreadPoints(int ACount, double AWidth, double AHeight) {
    std::vector<TGeneratorPoint> points{
        {0, 0, 0}, {AWidth, 0, AWidth}, {0, AHeight, AHeight}, {AWidth, AHeight, AWidth + AHeight}};
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    while (int(points.size()) < ACount) {
        const double x = next() * AWidth, y = next() * AHeight;
        points.push_back({x, y, x + y});
    }
    return points;
}

// A map of that system with one query layer of the rows, built into the viewer; the layer is the map's first.
inline std::unique_ptr<TQClass_VYRA_Map> GeneratorPointMap(TQClass_Table& ARows,
                                                           const std::shared_ptr<IGIS_Viewer>& AViewer) {
    return BoreholeQueryMap(ARows, GeneratorEPSG, AViewer);
}

// A map layer on a grid file whose name it stores (item 2).
class TTestGridLayer : public TQClass_VYRA_LayerElementar {
    QUARVO_CLASS(TTestGridLayer, TQClass_VYRA_LayerElementar)
public:
    static constexpr quint16 ClassNumber = 60984;
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(2);
    }
    QString FileName() const { return GetPVString(2); }
    void SetFileName(const QString& AValue) { SetPVString(2, AValue); }

protected:
    void DoBuildLayer(TVYRA_LoadMode) override {
        ClearLoadErrors();
        try {
            SetTatukLayer(TGIS_LayerPixel::OpenFile(FileName()));
        } catch (const std::exception& e) {
            AddLoadError(e);
        }
        LayerLoaded(this);
    }
};

inline QUARVO_CLASS_IMPL(TTestGridLayer)

    inline void RegisterTestGridLayer() {
    if (!QuarvoClassRegistry().GetQuarvoClass(TTestGridLayer::ClassNumber))
        RegisterQuarvoClass(TTestGridLayer::Class(), TTestGridLayer::ClassNumber);
}

// Writes a GeoTIFF of AColumns × ARows cells of 10 m from (GeneratorX0, GeneratorY0) upwards whose cell value is
// AValue(column, row) (row 0 at the top), in the generator system; the error text, else empty.
inline QString WriteGeneratorGrid(const QString& AFileName, int AColumns, int ARows,
                                  const std::function<double(int AColumn, int ARow)>& AValue) {
    QByteArray text = "ncols " + QByteArray::number(AColumns) + "\nnrows " + QByteArray::number(ARows) +
                      "\nxllcorner " + QByteArray::number(GeneratorX0, 'f', 1) + "\nyllcorner " +
                      QByteArray::number(GeneratorY0, 'f', 1) + "\ncellsize 10\nNODATA_value -9999\n";
    for (int r = 0; r < ARows; ++r) {
        for (int c = 0; c < AColumns; ++c) text += QByteArray::number(AValue(c, r), 'g', 10) + ' ';
        text += '\n';
    }
    const QString ascii = AFileName + QStringLiteral(".asc");
    if (!gisfixture::WriteText(ascii, text)) return ascii;
    return gisfixture::Run(QStringLiteral("gdal_translate"), {QStringLiteral("-q"), QStringLiteral("-a_srs"),
                                                              QStringLiteral("EPSG:25832"), ascii, AFileName});
}

// A map of the generator system with one grid layer "Grid" on the file, built into the viewer.
inline std::unique_ptr<TQClass_VYRA_Map> GeneratorGridMap(const QString& AFileName,
                                                          const std::shared_ptr<IGIS_Viewer>& AViewer) {
    RegisterTestGridLayer();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(GeneratorEPSG);
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestGridLayer>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Grid"));
    layer->SetFileName(AFileName);
    AViewer->SetSize(QSize(400, 300));
    map->RenderMap(AViewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    return map;
}

// Processes events until the condition holds; false after the time.
inline bool WaitUntil(const std::function<bool()>& ACondition, int AMilliseconds = 120000) {
    QElapsedTimer timer;
    timer.start();
    while (!ACondition()) {
        if (timer.elapsed() > AMilliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Executes the generator and waits for the end of its run (no longer Running); whether OnDone came.
inline bool RunGenerator(TQClass_VYRA_GeneratorAbstract& AGenerator, int AMilliseconds = 120000) {
    bool done = false;
    AGenerator.OnDone = [&done](TObject*) { done = true; };
    AGenerator.Execute();
    const bool ended = WaitUntil([&] { return !AGenerator.Running(); }, AMilliseconds);
    AGenerator.OnDone = nullptr;
    return ended && done;
}

// The preview scenes of the shots and their pixel tests: the preview of an interpolation of 50 points (IDW over
// 1000 × 1000 m, its grid under its points), and that of contour lines every 50 over a grid of 40 × 30 cells of
// 10 m (values 10 × column + row / 8). Each holds its map and generator; Ok tells whether the run finished.
struct TInterpolationPreview {
    std::unique_ptr<TQClass_Table> Rows;
    std::shared_ptr<IGIS_Viewer> MapViewer = std::make_shared<IGIS_Viewer>();
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::unique_ptr<TQClass_VYRA_Interpolation> Generator;
    bool Ok = false;
};

inline std::unique_ptr<TInterpolationPreview> InterpolationPreview(TQuarvo_GisViewerWnd& APreview) {
    auto scene = std::make_unique<TInterpolationPreview>();
    scene->Rows = GeneratorPointRows(SpreadPoints(50, 1000, 1000));
    scene->Map = GeneratorPointMap(*scene->Rows, scene->MapViewer);
    scene->Generator = CreateRoot<TQClass_VYRA_Interpolation>();
    TQClass_VYRA_Interpolation& generator = *scene->Generator;
    generator.SetPreviewGIS(&APreview);
    generator.SetNumericFieldName(QStringLiteral("VALUE"));
    generator.VYRA_GeneratorWorkExtent()->SetBorderType(TVYRA_WorkExtentType::wet_inputExtent);
    generator.MapPreview_InitByLayer(scene->Map->GetLayer(0));
    generator.MapPreview_UpdateSources();
    bool done = false;
    generator.OnDone = [&done](TObject*) { done = true; };
    generator.Execute();
    scene->Ok = WaitUntil([&] { return !generator.Running(); }) && done;
    generator.OnDone = nullptr;
    return scene;
}

struct TContourPreview {
    std::shared_ptr<IGIS_Viewer> MapViewer = std::make_shared<IGIS_Viewer>();
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::unique_ptr<TQClass_VYRA_ContourLine> Generator;
    bool Ok = false;
};

inline std::unique_ptr<TContourPreview> ContourPreview(TQuarvo_GisViewerWnd& APreview, const QString& AFolder) {
    auto scene = std::make_unique<TContourPreview>();
    const QString file = AFolder + QStringLiteral("/contour-dem.tif");
    if (!WriteGeneratorGrid(file, 40, 30, [](int c, int r) { return 10.0 * c + r / 8.0; }).isEmpty()) return scene;
    scene->Map = GeneratorGridMap(file, scene->MapViewer);
    scene->Generator = CreateRoot<TQClass_VYRA_ContourLine>();
    TQClass_VYRA_ContourLine& generator = *scene->Generator;
    generator.SetPreviewGIS(&APreview);
    generator.MapPreview_InitByLayer(scene->Map->GetLayer(0));
    generator.MapPreview_UpdateSources();
    if (!WaitUntil([&] { return APreview.Viewer()->Get(QStringLiteral("InputGrid")) != nullptr; })) return scene;
    bool done = false;
    generator.OnDone = [&done](TObject*) { done = true; };
    generator.Execute();
    scene->Ok = WaitUntil([&] { return !generator.Running(); }) && done;
    generator.OnDone = nullptr;
    return scene;
}

} // namespace quarvo::test
