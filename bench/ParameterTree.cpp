// Building the parameter tree of the parameter-groups frame (run on every keystroke of its search) for a data type
// of 10 groups with 500 parameters each, beside the plain Qt way of showing the same rows: a QTreeWidget filled
// with the same five texts per row and expanded. Both run once without a search text and once with "ars" (which
// every tenth parameter matches: the other rows are hidden). After the table one line per case gives the frame's
// time divided by the reference's ("ratio to QTreeWidget = N.NN"); the goal is at most 3.
#include "BenchRatios.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroups.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int GroupCount = 10;
constexpr int ParametersPerGroup = 500;

std::unique_ptr<TQClass_MeasurementDataType> MakeDataType() {
    auto type = CreateRoot<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("BEN"));
    for (int g = 0; g < GroupCount; ++g) {
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0')));
        for (int p = 0; p < ParametersPerGroup; ++p) {
            auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            def->SetField_Name(QStringLiteral("P%1_%2").arg(g).arg(p));
            def->SetField_Type(QStringLiteral("N"));
            def->SetField_Grp(group->Descriptor());
            def->SetField_Long(p % 10 == 0 ? QStringLiteral("Arsenic %1").arg(p) : QStringLiteral("Parameter %1").arg(p));
        }
    }
    return type;
}

void Frame(benchmark::State& state, const QString& ASearch) {
    const auto type = MakeDataType();
    TQFRM_MeasurementParameterGroupsSYS frame(nullptr);
    frame.SetPropertyClassObject(type->MeasurementParameterGroups(), nullptr);
    frame.EDSearch->blockSignals(true);
    frame.EDSearch->setText(ASearch);
    frame.EDSearch->blockSignals(false);
    for (auto _ : state) {
        frame.EDSearchChange();
        benchmark::DoNotOptimize(frame.TreeParameters->Root()->Count());
    }
}

void Reference(benchmark::State& state, const QString& ASearch) {
    const auto type = MakeDataType();
    QTreeWidget tree;
    tree.setColumnCount(5);
    for (auto _ : state) {
        tree.clear();
        auto* root = new QTreeWidgetItem(&tree, QStringList{type->DisplayNameCLDefault()});
        TQClass_MeasurementParameterGroups* groups = type->MeasurementParameterGroups();
        for (int g = 0; g < groups->Count(); ++g) {
            TQClass_MeasurementParameterGroup* group = groups->Group(g);
            auto* groupItem = new QTreeWidgetItem(root, QStringList{group->DisplayNameCLDefault(), group->Descriptor()});
            for (int p = 0; p < group->ParamDefs()->Count(); ++p) {
                const TQClass_FieldDef* def = group->ParamDefs()->FieldDef(p);
                auto* item = new QTreeWidgetItem(groupItem, QStringList{def->Field_Long(), def->Field_Name(),
                                                                        def->Field_Unit(), def->FieldTypeName(),
                                                                        def->Field_Dic()});
                if (!ASearch.isEmpty() && !item->text(0).contains(ASearch, Qt::CaseInsensitive) &&
                    !item->text(1).contains(ASearch, Qt::CaseInsensitive))
                    item->setHidden(true);
            }
        }
        tree.expandAll();
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

} // namespace

BENCHMARK_CAPTURE(Frame, all, QString())->Name("ParameterTree/Frame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reference, all, QString())->Name("ParameterTree/QTreeWidget")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, search, QStringLiteral("ars"))
    ->Name("ParameterTree/Frame/search")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reference, search, QStringLiteral("ars"))
    ->Name("ParameterTree/QTreeWidget/search")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"ParameterTree/Frame", "ParameterTree/QTreeWidget", "QTreeWidget"},
                                 {"ParameterTree/Frame/search", "ParameterTree/QTreeWidget/search", "QTreeWidget"}},
                                {"--benchmark_repetitions=3"});
}
