// The description column of the layer preview grid.
//
// DescriptionColumn: after a change of the table's data, the description of each of 200 main layers (object type
// "TESTBORE" of the site-object tests, a layer table with components, the macro "$PETRO$, $COLOR$") read through the
// preview's data source, as the grid asks for it row by row; against a plain loop in the same run that converts one
// copy of the table and evaluates the macro for each main layer. The data source keeps one converted copy per change
// of the data or of the unit system (the counter "copies" must stay 1 per round) and the table positions of its
// rows; the goal is a ratio of 1.5 or below. Measured 1.01 and 1.08 (medians of five, 6.5 against 6.5 ms and 6.7
// against 6.2 ms) on a busy machine; 1.4 to 2.7 while each row looked its main layer up through the whole table.
#include "BenchRatios.h"

#include "base/QuarvoLanguages.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QCoreApplication>

using namespace quarvo;

namespace {

constexpr int LayerCount = 200;
const QString Layers = QStringLiteral("LAYERS");
const QString Macro = QStringLiteral("$PETRO$, $COLOR$");

struct TBenchObject {
    TBenchObject() : Object(Fixture.NewObject()) {
        test::DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(Layers), QStringLiteral("COLOR"), "C", 30, 0);
        Object->LAYERS_RecordNeeded(Layers, LayerCount - 1, -1, false);
        for (int i = 0; i < LayerCount; ++i) {
            TQClass_Record* record = Object->TABLES_GetRecord(Layers, i, -1);
            record->SetValue(QStringLiteral("DEPTHTO"), QString::number(0.5 * (i + 1)));
            record->SetValue(QStringLiteral("PETRO"), QStringLiteral("Sand, medium, gravelly %1").arg(i));
            record->SetValue(QStringLiteral("COLOR"), QStringLiteral("brown"));
        }
    }
    test::SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

void DescriptionColumnDataSource(benchmark::State& state) {
    TBenchObject bench;
    TLayerPreviewCxDataSource source;
    source.Initialize(bench.Object.get(), bench.Object->TABLES_FindTable(Layers));
    source.SetMacro(Macro);
    qsizetype length = 0;
    const int before = source.ConvertedCopyCount();
    for (auto _ : state) {
        source.DataChanged();
        for (int row = 0; row < source.rowCount(); ++row) length += source.index(row, 2).data().toString().size();
    }
    benchmark::DoNotOptimize(length);
    state.counters["copies"] = double(source.ConvertedCopyCount() - before) / double(state.iterations());
}
BENCHMARK(DescriptionColumnDataSource)->Name("DescriptionColumn/TLayerPreviewCxDataSource")->Unit(benchmark::kMillisecond);

void DescriptionColumnPlainLoop(benchmark::State& state) {
    TBenchObject bench;
    const TQClass_Table* table = bench.Object->TABLES_FindTable(Layers);
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    qsizetype length = 0;
    for (auto _ : state) {
        auto copy = CreateRoot<TQClass_Table>();
        copy->TableStructure()->AssignClass(table->TableStructure());
        copy->TableData()->AssignClass(table->TableData());
        copy->UNITSYSTEM_ConvertValues(unitSystem, {});
        copy->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
        for (int i = 0; i < copy->RecordCount(); ++i) {
            TQClass_Record* record = copy->GetRecord(i);
            if (record->GetValue(QStringLiteral("LAYERCNTR")).toInt() != 0) continue;
            length += Trim(graphics->LAYERS_CalculateRecordMacro(*bench.Object, TFieldUnitType::FieldUnitSystemUnit,
                                                                 unitSystem, copy.get(), record, Macro,
                                                                 DataPreviewTranslationType, {}))
                          .size();
        }
    }
    benchmark::DoNotOptimize(length);
}
BENCHMARK(DescriptionColumnPlainLoop)->Name("DescriptionColumn/PlainLoop")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"DescriptionColumn/TLayerPreviewCxDataSource", "DescriptionColumn/PlainLoop",
                                  "a plain loop on one converted copy"}});
}
