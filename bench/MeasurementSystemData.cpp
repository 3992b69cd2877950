// The measurement system tables of a database object on SQLite.
//
// LoadSystemData: MEASUREMENTS_LoadSystemData of 200 data types with 50 parameters each (two groups of 25) against
// 20 such data types in two databases of the same layout, written by the database's own writers. Reading ten times
// the data types may take at most twelve times as long, so no row of one table is matched against all rows of
// another.
//
// After the table one line gives the ratio of the two times.
#include "BenchRatios.h"

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>

using namespace quarvo;

namespace {

constexpr int ParametersPerGroup = 25;

struct TDescriptionFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
};

// A database whose system tables hold the number of data types, each with two groups of 25 parameters.
std::unique_ptr<TDescriptionFixture> NewDescriptionFixture(int ADataTypes) {
    auto f = std::make_unique<TDescriptionFixture>();
    CreateSystemStructures();
    f->Database = CreateRoot<TQClass_Database>();
    f->Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    const QString file = f->Dir.path() + QStringLiteral("/measurements.db");
    QFile(file).open(QIODevice::WriteOnly);
    f->Database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS"})
        f->Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                TDDLAction::tddl_CheckOrCreate, {}, QString());

    auto types = CreateRoot<TQClass_MeasurementDataTypes>();
    for (int t = 0; t < ADataTypes; ++t) {
        auto* type = types->AddClassToCollection<TQClass_MeasurementDataType>();
        // Descriptors that sort in another order than they are written.
        type->SetDescriptor(QStringLiteral("D%1").arg((t * 37) % 1000, 2, 36, QLatin1Char('0')).toUpper());
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic,
                                                       QStringLiteral("Data type %1").arg(t));
        for (int g = 1; g <= 2; ++g) {
            auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
            group->SetDescriptor(QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0')));
            group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic,
                                                            QStringLiteral("Group %1").arg(g));
            for (int p = 1; p <= ParametersPerGroup; ++p) {
                const int number = (g - 1) * ParametersPerGroup + p;
                TQClass_FieldDef* field =
                    group->ParamDefs()->AddField(QStringLiteral("P%1").arg(number), QStringLiteral("N"), 10, 3);
                field->SetField_Long(QStringLiteral("Parameter %1").arg(number));
                field->SetField_Grp(group->Descriptor());
                field->SetField_Cnt(quint16(p));
                field->SetParam_ID(quint32(number));
            }
        }
        f->Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, *type);
        f->Database->MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_insert, *type);
        f->Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *type);
    }
    return f;
}

// The fixtures by data-type count; emptied in main, while the application and the drivers still live.
std::map<int, std::unique_ptr<TDescriptionFixture>>& Fixtures() {
    static std::map<int, std::unique_ptr<TDescriptionFixture>> fixtures;
    return fixtures;
}

void LoadSystemData(benchmark::State& state, int ADataTypes) {
    std::unique_ptr<TDescriptionFixture>& f = Fixtures()[ADataTypes];
    if (!f) f = NewDescriptionFixture(ADataTypes);
    for (auto _ : state) f->Database->MEASUREMENTS_LoadSystemData();
    state.counters["dataTypes"] = f->Database->MeasurementDescription()->DataTypes()->Count();
}

void LoadSystemData_20(benchmark::State& state) {
    LoadSystemData(state, 20);
}

void LoadSystemData_200(benchmark::State& state) {
    LoadSystemData(state, 200);
}

BENCHMARK(LoadSystemData_20)->Name("LoadSystemData/20")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSystemData_200)->Name("LoadSystemData/200")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result =
        bench::RunWithRatios(argc, argv, {{"LoadSystemData/200", "LoadSystemData/20", "20 data types"}});
    Fixtures().clear();
    return result;
}
