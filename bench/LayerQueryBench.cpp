// The classification run of a layer query over 500 layers with 40 clauses on 3 coded fields, as a ratio to parsing
// each of the 1,500 field texts once with the SEP3 parse tree in the same run. The run reuses one tree for the
// clauses of a field, so it should stay within a few parses per field.
#include "BenchRatios.h"

#include "core/TQ_Quarvo.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "queries/layerqueries/SV_QLQResults.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "core/TQClass_StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int LayerCount = 500;
constexpr int ClauseCount = 40;
const char* const FieldNames[] = {"PETRO", "PETRO2", "PETRO3"};
const char* const Shapes[] = {"fS,u", "mS-gS,u2", "fS(u,t),G", "G,mS,u", "gS,fS-mS,u(t)", "S,G"};
const char* const Codes[] = {"S", "fS", "mS", "gS", "G", "u", "t", "lg"};

void Prepare() {
    static QTemporaryDir folder;
    static const bool loaded = [] {
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        test::LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, folder.path());
        return true;
    }();
    (void)loaded;
}

QString FieldText(int ALayer, int AField) {
    return QString::fromLatin1(Shapes[(ALayer + AField) % std::size(Shapes)]);
}

std::unique_ptr<TQClass_Table> MakeTable() {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    for (const char* name : FieldNames) {
        defs->AddField(QLatin1String(name), QStringLiteral("C"), 100, 0);
        defs->FieldDef(defs->Count() - 1)->SetField_Dic(QStringLiteral("S3PETRO"));
    }
    table->TableStructure()->GetDescription()->SetTab_Type(2);
    for (int i = 0; i < LayerCount; ++i) {
        TQClass_Record* record = table->AppendRecord();
        record->RecordID = i + 1;
        record->SetValue(0, QString::number(i + 1));
        for (int f = 0; f < 3; ++f) record->SetValue(f + 1, FieldText(i, f));
    }
    return table;
}

std::unique_ptr<TQClass_SVQ_LayerQuery> MakeQuery() {
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(QStringLiteral("BENCH"));
    for (int i = 0; i < ClauseCount; ++i) {
        auto* clause = query->Definitions()->Clausels()->AddClassToCollection<TQClass_SVQ_Clausel>();
        clause->SetClauselField(QLatin1String(FieldNames[i % 3]));
        clause->ClauselDef()->SetSingleDef(QLatin1String(Codes[i % std::size(Codes)]));
        auto* layer = query->Definitions()->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
        layer->SetLayerDef(QStringLiteral("$%1:").arg(clause->ClauselID()));
    }
    auto* all = query->Execute()->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
    all->IDs()->AddID(0);
    TQuarvoObjectLayerQueryInfo info;
    info.ObjectDescriptor = QStringLiteral("BENCH");
    query->SVQMain_InitLayerQueryExecute(info);
    return query;
}

void Classify(benchmark::State& state) {
    Prepare();
    auto table = MakeTable();
    auto query = MakeQuery();
    const int id = query->Execute()->Classifications()->Operation(0)->OperationID();
    int trueLayers = 0;
    for (auto _ : state) {
        TSVO_QSchichten entries;
        query->CalcClassification(id, *table, nullptr, false, 0, 0, true, entries);
        trueLayers = 0;
        for (const TSVO_QMSchicht* e : entries.Schichten) trueLayers += e->MSchicht->CalcLay->TrueCount();
    }
    state.counters["true"] = trueLayers;
}

void ParseFieldsOnce(benchmark::State& state) {
    Prepare();
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    std::vector<QString> texts;
    for (int i = 0; i < LayerCount; ++i)
        for (int f = 0; f < 3; ++f) texts.push_back(FieldText(i, f));
    for (auto _ : state)
        for (const QString& text : texts) {
            tree->CreateTree(QStringLiteral("S3PETRO"), text, 0, 0, false);
            benchmark::DoNotOptimize(tree->RootNode());
        }
}

} // namespace

BENCHMARK(Classify)->Name("LayerQuery/Classify")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseFieldsOnce)->Name("LayerQuery/ParseFieldsOnce")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"LayerQuery/Classify", "LayerQuery/ParseFieldsOnce", "ParseFieldsOnce"}},
                                {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
