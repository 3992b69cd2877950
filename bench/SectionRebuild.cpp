// A cross-section of 100 boreholes on a straight line, 10 m apart, each frame holding its borehole's data embedded,
// with the four default scenes (log, name, depth scales left and right). BM_SectionRebuild is the rebuild after a
// change of all objects (socfl_RecalcAllObjects: frames, scene elements, the arrangement on the page);
// BM_SectionDocumentDraw calculates and draws the resulting document's elements into an A4 image at a quarter
// pixel a page unit. After the table one line gives the rebuild's time as a ratio to the drawing's (goal at most 3).
#include "BenchRatios.h"

#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/DrawLogFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace quarvo;

namespace {

constexpr int ObjectCount = 100;

struct TBenchSection {
    TBenchSection() : Document(CreateRoot<TQClass_Graphic>()) {
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        if (!SignRegistry()) QuarvoSignRegistry = new TSGN_SgnReg;
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        // 1:10000 across, so that the 990 m fit the page
        Section->GetSectionParams()->SetHorizontalScale(10000);
        Section->GetSectionPoints()->AddPoint(0, 0, 0, 0, QString(), -1);
        Section->GetSectionPoints()->AddPoint(10 * (ObjectCount - 1), 0, 0, 0, QString(), -1);
        for (int i = 0; i < ObjectCount; ++i) {
            TQClass_SectionObject* object = Section->GetSectionObjects()->AddObject();
            object->SetProjectID(QStringLiteral("P00001"));
            object->SetLocationID(qint16(i + 1));
            object->SetLongName(QStringLiteral("B%1").arg(i + 1));
            Section->SetObjectLocation(*object, 10.0 * i, 0, 0, 50, 10);
            object->SetPositionType(TSectionPositionType::spt_direct);
            for (int k = 1; k <= 4; ++k) object->GetSceneIDs()->AddNotExistingID(quint32(k));
        }
        Section->SectionStart();
        // the embedded data of each frame (no project database: the frames keep what they hold)
        for (int i = 0; i < ObjectCount; ++i) {
            TQClass_SObjectFrame* frame = Section->GetSectionObjects()->Object(i)->ObjectFrame;
            frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
            frame->QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(Fixture.NewB1());
        }
        Section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
    }

    test::TB1Fixture Fixture;
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
};

TBenchSection& Bench() {
    static TBenchSection section;
    return section;
}

void BM_SectionRebuild(benchmark::State& state) {
    TBenchSection& bench = Bench();
    if (bench.Section->SchnittBrgC() != ObjectCount) {
        state.SkipWithError("the objects are not on the line");
        return;
    }
    for (auto _ : state) bench.Section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}
BENCHMARK(BM_SectionRebuild)->Unit(benchmark::kMillisecond);

void BM_SectionDocumentDraw(benchmark::State& state) {
    TBenchSection& bench = Bench();
    QImage image(525, 743, QImage::Format_RGB32);
    for (auto _ : state) {
        bench.Document->CalcAllDraw();
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 742, 525, 0);
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        options.ClipRect = {0, 0, 2100, 2970};
        bench.Document->DrawAllElements(dc, world, options);
    }
}
BENCHMARK(BM_SectionDocumentDraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_SectionRebuild", "BM_SectionDocumentDraw", "calculating and drawing"}},
                                        {"--benchmark_repetitions=3"});
}
