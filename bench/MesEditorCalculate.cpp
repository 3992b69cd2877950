// Calculating a formula over the records of the measurement editor on SQLite.
//
// CalculateRecords: the calculation command of the editor over 5,000 water-level records of the demo project's
// first well screen, a single formula writing the second numeric parameter from the first (each record changes and
// is written with its values), against 5,000 value updates of the same records written directly by the
// measurement persistence (MesRecordAction, values only) in the same run. The goal is at most 3 times as long.
//
// The records are written once before the first iteration; every iteration changes all of them again.
#include "BenchMesEditorSession.h"
#include "BenchRatios.h"

#include "base/QuarvoStrings.h"
#include "core/QuarvoRegistry.h"
#include "editors/measurement/TDlg_MesEdit_CalcFormulas.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/DateTime.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace quarvo;
using bench::Session;
using bench::TEditorSession;

namespace {

constexpr int Records = 5000;

struct TCalculation {
    QString Source;      // the first numeric parameter
    QString Destination; // the second one
    int SourceIndex = -1;
    int DestinationIndex = -1;
    double Offset = 0;
};

// The demo point's page with 5,000 records of the bench, loaded into the grid.
TCalculation& Prepared() {
    static TCalculation C;
    if (C.DestinationIndex >= 0) return C;
    TEditorSession& S = Session();
    TQClass_Table& Table = *S.Editor->ActiveDBDataType()->LoadedDataTypeTable();
    const TQClass_FieldDefs& Fields = *Table.TableStructure()->GetFieldDefs();
    for (int f = 8; f < Fields.Count() && C.DestinationIndex < 0; ++f)
        if (Fields.FieldDef(f)->IsNumeric()) (C.SourceIndex < 0 ? C.SourceIndex : C.DestinationIndex) = f;
    if (C.DestinationIndex < 0) throw std::runtime_error("the page has no two numeric parameters");
    C.Source = Fields.FieldDef(C.SourceIndex)->Field_Name();
    C.Destination = Fields.FieldDef(C.DestinationIndex)->Field_Name();
    auto New = CreateRoot<TQClass_Table>();
    New->TableStructure()->AssignClass(Table.TableStructure());
    const int Date = New->FindFieldIndex(QStringLiteral("SMPDATE"));
    const bool Stamp = New->TableStructure()->GetFieldDefs()->FieldDef(Date)->IsTimeStampField();
    for (int i = 0; i < Records; ++i) {
        TQClass_Record& Record = *New->TableData()->AppendRecord();
        Record.SetValue(0, S.Point->INV_ID());
        Record.MES_SetINVTYPEFromID();
        Record.SetValue(3, QStringLiteral("Bench %1").arg(i));
        const TDateTime Moment = EncodeDate(2031, 1, 1) + i / 1440.0;
        if (Stamp)
            Record.SetValueTimeStamp(Date, Moment);
        else
            Record.SetValueDate(Date, Moment);
        Record.SetValueReal(C.SourceIndex, 1.0 + i * 0.001);
        Record.SetRecordState(TRecordState::trst_new);
    }
    S.Editor->DBData_Measurements()->InsertMesTableData(*S.Editor->Database(), *S.Editor->ActivePage()->DataType, *New,
                                                        2393, {TMESSaveOption::msop_NewSMPID});
    S.Editor->ReloadPage(false);
    bench::Settle();
    return C;
}

// The page's records of the bench.
std::vector<TQClass_Record*> BenchRecords() {
    TQClass_Table& Table = *Session().Editor->ActiveDBDataType()->LoadedDataTypeTable();
    std::vector<TQClass_Record*> List;
    for (int r = 0; r < Table.RecordCount(); ++r)
        if (Table.GetRecord(r)->GetValue(3).startsWith(QStringLiteral("Bench "))) List.push_back(Table.GetRecord(r));
    return List;
}

void CalculateRecords(benchmark::State& state) {
    TCalculation& C = Prepared();
    TEditorSession& S = Session();
    if (BenchRecords().size() != size_t(Records)) throw std::runtime_error("the page lacks the bench's records");
    for (auto _ : state) {
        C.Offset += 1;
        const QString Formula = QStringLiteral("$%1$+%2").arg(C.Source).arg(C.Offset);
        ExecModalHandler = [&](QDialog& Dialog) {
            auto* Calc = qobject_cast<TDlg_MesEdit_CalcFormulas*>(&Dialog);
            if (!Calc) return int(mrYes);
            Calc->RBSingleFormula->setChecked(true);
            for (int i = 0; i < Calc->DDDest->count(); ++i)
                if (LastBracketContent(Calc->DDDest->itemText(i), QLatin1Char('['), QLatin1Char(']')) == C.Destination)
                    Calc->DDDest->setCurrentIndex(i);
            Calc->EDFormula->setText(Formula);
            Calc->EDCondition->setText(QStringLiteral("$SMPNAME$ <> ''"));
            Calc->CBx_OverWrite->setChecked(true);
            Calc->BtnOkClick();
            return Calc->result();
        };
        S.Editor->CalculateRecords();
    }
    ExecModalHandler = [](QDialog&) { return int(mrYes); };
    state.SetItemsProcessed(state.iterations() * Records);
}

void MesRecordActionUpdate(benchmark::State& state) {
    TCalculation& C = Prepared();
    TEditorSession& S = Session();
    const std::vector<TQClass_Record*> List = BenchRecords();
    for (auto _ : state) {
        C.Offset += 1;
        for (TQClass_Record* Record : List) {
            Record->SetValueReal(C.DestinationIndex, Record->GetValueReal(C.SourceIndex) + C.Offset);
            S.Editor->DBData_Measurements()->MesRecordAction(*S.Editor->Database(), *S.Editor->ActivePage()->DataType,
                                                             *Record, TExeCmdAction::tecmd_update,
                                                             {TMESSaveOption::msop_WithOutMESREGUpdate});
        }
    }
    state.SetItemsProcessed(state.iterations() * Records);
}

BENCHMARK(CalculateRecords)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MesRecordActionUpdate)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::RunEditorBenchmarks(
        argc, argv, {"CalculateRecords/iterations:1", "MesRecordActionUpdate/iterations:1", "MesRecordAction"});
}
