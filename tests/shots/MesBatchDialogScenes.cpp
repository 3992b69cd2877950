// The dialogs of the measurement editor's batch commands: calculating formulas over the groundwater levels, the
// records of one moment that can be combined, and the measuring point the records are assigned to (with the
// dialog's own sample entries).
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TDlg_MesEdit_CalcFormulas.h"
#include "editors/measurement/TDlg_MesEdit_MesPointLink.h"
#include "editors/measurement/TFrmCompact.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

namespace quarvo::shots {

// Adds two formulas to the live system type for the time of the picture and takes them out again,
// both after success and after an exception.
QImage CalcFormulasDialogScene(TShotSession& Session) {
    Session.MainWindow();
    TQClass_MeasurementDataType* Type =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"))
                                     : nullptr;
    // One message covers three cases: no description, no type GWL, or a type without a formula
    // collection.
    if (!Type || !Type->CalcFormulas()) throw EQuarvoError::CreateStr(QStringLiteral("no data type GWL"));
    // two formulas of the system data type for the picture only; they leave with it
    TQClass_CalcFormulas& System = *Type->CalcFormulas();
    // Marks where the added formulas begin. With 3 formulas before, the count rises to 5, and the
    // clean-up loops free index 4, then index 3, and stop at 3. This relies on new formulas
    // standing at the end of the collection.
    const int Before = System.Count();
    const auto Add = [&](const char* AName, const char* AFormula, const char* ACondition, const char* ADestination,
                         bool AOverwrite) {
        auto* Formula = System.AddClassToCollection<TQClass_CalcFormula>();
        Formula->SetName(QLatin1String(AName));
        Formula->SetFormula(QLatin1String(AFormula));
        Formula->SetCondition(QLatin1String(ACondition));
        Formula->SetDestination(QLatin1String(ADestination));
        Formula->SetActive(true);
        Formula->SetOverwrite(AOverwrite);
    };
    // The two formulas are each other's inverse: a DEPTHW of 1.5 gives a LEVELW of 98.5, and 98.5
    // gives 1.5 back. They differ on purpose in the picture: one has a condition, a reference with
    // the type name and overwriting on, the other has none of these.
    Add("Level from depth", "100.0 - $GWL:DEPTHW$", "$DEPTHW$ > 0", "LEVELW", true);
    Add("Depth from level", "100.0 - $LEVELW$", "", "DEPTHW", false);
    // Run, Active and Kind only satisfy the call of the dialog; the scene doesn't read them
    // afterwards.
    auto Run = CreateRoot<TQClass_CalcFormulas>();
    auto Active = CreateRoot<TQClass_CalcFormulas>();
    int Kind = 0;
    // Declared outside the try block so that the picture is still there once the formulas have
    // been removed.
    QImage Image;
    try {
        Image = PictureOfModal([&] { ExecuteMesEditCalcFormulasDlg(*Type, *Run, *Active, Kind); },
                               [](QDialog& ADialog) {
                                   // The cast needs no test, because the lambda before it opens
                                   // exactly this dialog.
                                   auto& Dialog = static_cast<TDlg_MesEdit_CalcFormulas&>(ADialog);
                                   // Ticks the first child of the first top node. When there is no
                                   // such node or it has no children, nothing is ticked and the
                                   // picture is still taken.
                                   if (TQuarvoCxTreeListNode* Top = Dialog.TLFormulas->Root()->Items(0))
                                       if (Top->Count() > 0) Top->Items(0)->SetChecked(true);
                               });
    } catch (...) {
        while (System.Count() > Before) System.FreeCollectionItem(System.CalcFormula(System.Count() - 1));
        // Passes the failure on only after the system type has its former count of formulas again.
        throw;
    }
    while (System.Count() > Before) System.FreeCollectionItem(System.CalcFormula(System.Count() - 1));
    return Image;
}

// Fills a table of its own in memory, so the picture doesn't depend on the demo project's
// readings.
QImage CompactDialogScene(TShotSession& Session) {
    Session.MainWindow();
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& Fields = *Table->TableStructure()->GetFieldDefs();
    // The order of these names fixes the column indices 0 to 3, which the row texts below rely on.
    for (const char* Name : {"SMPID", "SMPDATE", "SMPTIME", "SMPNAME"})
        Fields.AddField(QLatin1String(Name), QStringLiteral("C"), 12, 0);
    // Rows 1 to 3 share one date and time, rows 4 and 5 another, which makes two moments with
    // several records. Row 3 differs from rows 1 and 2 in its name only.
    for (const char* Row : {"1;03.04.2025;08:00;Pump test", "2;03.04.2025;08:00;Pump test", "3;03.04.2025;08:00;Manual",
                            "4;04.04.2025;09:30;Manual", "5;04.04.2025;09:30;Manual"}) {
        // The parts are stored by position: "1;03.04.2025;08:00;Pump test" puts 1 in column 0 and
        // the name in column 3. A row must therefore have no more parts than there are fields.
        const QStringList Values = QString::fromLatin1(Row).split(QLatin1Char(';'));
        TQClass_Record* Record = Table->AppendRecord();
        for (int i = 0; i < Values.size(); ++i) Record->SetValue(i, Values[i]);
    }
    TStringList Groups;
    return PictureOfModal([&] { ExecuteCompactDlg(*Table, Groups); },
                          [](QDialog& ADialog) {
                              auto& Dialog = static_cast<TFrmCompact&>(ADialog);
                              // The button's handler is called before a row is chosen, so the
                              // choice applies to the list as the handler leaves it.
                              Dialog.BtnRecordsForCompactClick();
                              Dialog.LBxCompactRecords->setCurrentRow(0);
                          });
}

QImage MesPointLinkDialogScene(TShotSession& Session) {
    Session.MainWindow();
    TStringList Points;
    int Kind = 0;
    // the sample entries that the dialog shows for pictures
    return PictureOfModal([&] { ExecuteMesPointLinkDlg(Points, Kind); },
                          [](QDialog& ADialog) {
                              auto& Dialog = static_cast<TDlg_MesEdit_MesPointLink&>(ADialog);
                              // The entries have to be there before row 1, the second one, can be
                              // made current. Points itself goes in empty.
                              Dialog.SetHelpPictureEntries();
                              Dialog.MesPointList->setCurrentRow(1);
                          });
}

} // namespace quarvo::shots
