// Posting new records in the measurement editor's grid on SQLite.
//
// RecordPost: 2,000 new water-level records of the demo project's first well screen, each posted through the
// editor's post handler (RArid_OnRecordPost: the key checked and remembered, the record written at once, formula
// actions, the original-record copy), against 2,000 inserts of the same records written directly by the measurement
// persistence (MesRecordAction) in the same run. The post may take at most 1.5 times as long.
//
// The program starts as at a user's first start, in fresh user folders, over the demo project; the editor is opened
// on the first well screen and switched into edit mode. Each iteration writes 2,000 new records.
#include "BenchMesEditorSession.h"
#include "BenchRatios.h"

#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "editors/measurement/TMES_Editor.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace quarvo;
using bench::Session;
using bench::TEditorSession;

namespace {

constexpr int Records = 2000;

// A new record of the loaded table for the point, with a name, a time stamp and the first numeric parameter.
TQClass_Record& NewRecord(TQClass_Table& ATable, const QString& AKey, int ANumber) {
    TQClass_Record& Record = *ATable.AppendRecord();
    Record.SetValue(0, AKey);
    Record.MES_SetINVTYPEFromID();
    Record.SetValue(3, QStringLiteral("Bench %1").arg(ANumber));
    const int Date = ATable.FindFieldIndex(QStringLiteral("SMPDATE"));
    const TDateTime Stamp = EncodeDate(2030, 1, 1) + ANumber / 1440.0;
    if (ATable.TableStructure()->GetFieldDefs()->FieldDef(Date)->IsTimeStampField())
        Record.SetValueTimeStamp(Date, Stamp);
    else
        Record.SetValueDate(Date, Stamp);
    const TQClass_FieldDefs& Fields = *ATable.TableStructure()->GetFieldDefs();
    for (int f = 8; f < Fields.Count(); ++f)
        if (Fields.FieldDef(f)->IsNumeric()) {
            Record.SetValueReal(f, 1.0 + ANumber * 0.001);
            break;
        }
    Record.SetRecordState(TRecordState::trst_new);
    return Record;
}

template <class Write> void PostRecords(benchmark::State& state, Write AWrite) {
    TEditorSession& S = Session();
    TQClass_DBData_DataType& Loaded = *S.Editor->ActiveDBDataType();
    TQClass_Table& Table = *Loaded.LoadedDataTypeTable();
    const QString Key = S.Point->INV_ID();
    int Number = 0;
    for (auto _ : state) {
        for (int i = 0; i < Records; ++i) AWrite(S, Table, NewRecord(Table, Key, ++Number));
        state.PauseTiming();
        // the written records leave the grid's table again, so that every iteration starts alike
        while (Table.RecordCount() > 0 &&
               Table.GetRecord(Table.RecordCount() - 1)->GetValue(3).startsWith(QStringLiteral("Bench ")))
            Table.DeleteRecord(Table.RecordCount() - 1);
        S.Editor->EditGrid()->QuarvoRootLevelView()->DataChanged();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Records);
}

void RecordPost(benchmark::State& state) {
    PostRecords(state, [](TEditorSession& S, TQClass_Table& T, TQClass_Record& R) {
        S.Editor->RArid_OnRecordPost(&T, &R, TQuarvoRecord_PostType::RecordPost_Insert);
    });
}

void MesRecordActionInsert(benchmark::State& state) {
    PostRecords(state, [](TEditorSession& S, TQClass_Table&, TQClass_Record& R) {
        S.Editor->DBData_Measurements()->MesRecordAction(*S.Editor->Database(), *S.Editor->ActivePage()->DataType, R,
                                                         TExeCmdAction::tecmd_insert, {});
    });
}

BENCHMARK(RecordPost)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MesRecordActionInsert)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::RunEditorBenchmarks(
        argc, argv, {"RecordPost/iterations:1", "MesRecordActionInsert/iterations:1", "MesRecordAction"});
}
