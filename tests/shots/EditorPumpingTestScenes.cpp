// The object data editor's pumping-test view: the steps and values of the demo project's first borehole in their
// grid, after the scene has given the demo boreholes pumping-test tables.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QDialog>

#include <stdexcept>
#include <string>
#include <tuple>

namespace quarvo::shots {

namespace {

// The pumping-test tables of the demo boreholes: the tests (22) and their steps and values (23).
void AddPumpingTestTables(TQClass_ObjectTypeDefinitions& ADefinitions) {
    const QString Type = QStringLiteral("QVBORE");
    if (ADefinitions.FindObjectTypeDataStructure(Type, 22, false, -1)) return;
    TQClass_TableStructure* Tests = ADefinitions.AddStructure_PrepareForGraphic(
        Type, QStringLiteral("QVBPUMP"), QStringLiteral("Pumping tests"), 22, 0, 0);
    Tests->GetFieldDefs()->AddField(QStringLiteral("SUBID"), QStringLiteral("N"), 4, 0, QString());
    Tests->GetFieldDefs()->AddField(QStringLiteral("PTNAME"), QStringLiteral("C"), 40, 0, QString());
    TQClass_TableStructure* Values = ADefinitions.AddStructure_PrepareForGraphic(
        Type, QStringLiteral("QVBPUMPV"), QStringLiteral("Pumping test values"), 23, 0, 0);
    for (const auto& [Name, Kind, Length, Decimals, Long] :
         {std::tuple{"SUBID", "N", 4, 0, "Pumping test"}, {"PTSTEP", "N", 4, 0, "Step"},
          {"PTTIME", "N", 8, 1, "Time [min]"}, {"PTRATE", "N", 12, 3, "Rate [l/s]"},
          {"PTLEVEL", "N", 8, 2, "Water level [m]"}})
        Values->GetFieldDefs()->AddField(QLatin1String(Name), QLatin1String(Kind), Length, Decimals,
                                         QLatin1String(Long));
}

} // namespace

QImage EditorPumpingTestScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    AddPumpingTestTables(*DemoBoreholes(Window).GetDatabase()->ObjectTypeDefinitions());
    TBAS_EDITOR& Editor = OpenEditorOnFirstDemoBorehole(Window);
    // The demo library has no pumping-test mask: the choice of one for the tests' general data, also when the
    // object is loaded again at the end, is cancelled.
    const ScopedValue<TExecModalHandler> NoMask(ExecModalHandler, [](QDialog&) { return int(mrCancel); });
    Editor.ChangeEditorType(TObjectEditorType::Pumpingtest_Editor);
    Settle();
    Editor.Action_PumpingTitleData(false);
    Settle();
    if (!Editor.ObjectGrid())
        throw std::runtime_error("the editor shows no pumping-test values: kind " +
                                 std::to_string(int(Editor.ReadyEditorType())));
    TQClass_Table* Steps = Editor.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    const char* Rows[][4] = {{"1", "0", "0.5", "3.20"}, {"1", "30", "0.5", "4.05"}, {"2", "60", "1.2", "5.70"}};
    for (const auto& Row : Rows) {
        TQClass_Record* Record = Steps->AppendRecord();
        Record->SetValue(QStringLiteral("PTSTEP"), QLatin1String(Row[0]));
        Record->SetValue(QStringLiteral("PTTIME"), QLatin1String(Row[1]));
        Record->SetValue(QStringLiteral("PTRATE"), QLatin1String(Row[2]));
        Record->SetValue(QStringLiteral("PTLEVEL"), QLatin1String(Row[3]));
    }
    Editor.ObjectGrid()->DataChanged();
    Settle();
    return PictureAndDiscardEdits(Window, Editor);
}

} // namespace quarvo::shots
