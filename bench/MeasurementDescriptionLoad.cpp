// The measurement description's file: DESCRIPTION_LoadFromFolder of an INVDEF.SYS that holds 300 data types with 60
// parameters each (three groups of 20), against reading the same file into the loaded-node tree of the class stream
// only (header checked and skipped, TQ_QuarvoLoaded nodes, no declared object). Loading the description may take at
// most three times as long as the node read: declaring the objects from their nodes and adding the built-in data type
// costs no more than a small factor of reading the bytes.
//
// After the table one line gives the ratio of the two times.
#include "BenchRatios.h"

#include "core/QuarvoClassFiles.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_QuarvoDetail.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

constexpr int DataTypeCount = 300;
constexpr int GroupsPerType = 3;
constexpr int ParametersPerGroup = 20;

// A folder with the INVDEF.SYS of the benchmark, written once.
const QString& Folder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        auto description = CreateRoot<TQClass_MeasurementDescription>();
        auto* invType = description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(QStringLiteral("PRB"));
        invType->SetOptions(3);
        for (int t = 0; t < DataTypeCount; ++t) {
            auto* type = description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
            type->SetDescriptor(QStringLiteral("D%1").arg(t, 2, 36, QLatin1Char('0')).toUpper());
            type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                           QStringLiteral("Data type %1").arg(t));
            invType->DataTypes()->AddString(type->Descriptor());
            for (int g = 0; g < GroupsPerType; ++g) {
                auto* group =
                    type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
                group->SetDescriptor(QStringLiteral("G%1").arg(g));
                group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                                QStringLiteral("Group %1").arg(g));
                for (int p = 0; p < ParametersPerGroup; ++p) {
                    auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
                    def->SetField_Name(QStringLiteral("P%1_%2").arg(g).arg(p));
                    def->SetField_Type(QStringLiteral("N"));
                    def->SetField_Len(20);
                    def->SetField_Dec(4);
                    def->SetField_Cnt(quint16(p + 1));
                    def->SetField_Grp(group->Descriptor());
                    def->SetField_Unit(QStringLiteral("mg/l"));
                    def->SetField_Long(QStringLiteral("Parameter %1 of group %2").arg(p).arg(g));
                    def->SetField_Fmt(QStringLiteral("8.2"));
                }
            }
        }
        description->COMPLEX_PARAMID_RepairAll();
        const QString path = dir.path() + QLatin1Char('/');
        description->SaveQuarvoClassToFile(path + QStringLiteral("INVDEF.SYS"));
        return path;
    }();
    return folder;
}

void LoadDescription(benchmark::State& state) {
    const QString folder = Folder();
    for (auto _ : state) {
        auto description = CreateRoot<TQClass_MeasurementDescription>();
        description->DESCRIPTION_LoadFromFolder(folder);
        benchmark::DoNotOptimize(description->DataTypes()->Count());
    }
}

void ReadNodes(benchmark::State& state) {
    const QString file = Folder() + QStringLiteral("INVDEF.SYS");
    quint16 oldStreamClassID = 0;
    const TSTMIdf idf = StreamIdentifierRecord(TStreamIdentifier::stmid_INVDEF, oldStreamClassID);
    for (auto _ : state) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("no file");
        TQuarvoStream stream(f.readAll());
        stream.CheckStream(idf);
        TSReader reader(stream);
        reader.Skip(2);
        reader.Skip(reader.ReadWord());
        reader.Skip(2);
        auto node = detail::ReadLoadedNode(reader);
        benchmark::DoNotOptimize(node->Count());
    }
}

} // namespace

BENCHMARK(LoadDescription)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadNodes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"LoadDescription", "ReadNodes", "the node read"}});
}
