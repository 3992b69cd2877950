// The result selection of a post-processing analysis: one project with two analysis objects, their results grouped
// by analysis type (one type the configuration does not know shows its GUID), two results chosen, OK enabled.
#include "ShotScenes.h"

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/TDlgOstrelSelectAnalysisResults.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

namespace quarvo::shots {

// Fills the dialog by hand from local objects. Dialog is declared last and so is destroyed first,
// while the execution, rows and configuration it was given still exist.
QImage AnalysisResultSelectionDialogScene(TShotSession&) {
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    for (const auto& [GUID, Name] : {std::pair{"{B}", "Bearing capacity"}, std::pair{"{S}", "Settlement"}}) {
        auto* Type = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
        Type->SetGUID(QLatin1String(GUID));
        Type->SetName(QLatin1String(Name));
    }
    // The configuration root is a global raw pointer. The previous one is kept so that it can go
    // back before Config is freed.
    TQ_Quarvo* Previous = OstrelConfigRoot();
    SetOstrelConfigRoot(Config.get());

    // The chosen results are set up by GUID: {R2} and {R4} are the object GUIDs of the second and
    // fourth rows below.
    auto Execution = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    Execution->PostProcExeResults()->AddResult(QStringLiteral("{R2}"), QStringLiteral("{B}"), QString());
    Execution->PostProcExeResults()->AddResult(QStringLiteral("{R4}"), QStringLiteral("{S}"), QString());
    auto Rows = CreateRoot<TQClass_Table>();
    // The order of these fields is the order of the columns in Results, since the values are set
    // by index. A field inserted here needs a value at the same place in each row.
    for (const char* Field : {"INVID", "LONGNAME", "ANTYPEGUID", "RESOBJNAME", "OBJECTGUID"})
        Rows->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Field), QStringLiteral("C"), 80, 0);
    // The first four rows use the types {B} and {S} from the configuration above; the GUID in the
    // last row matches neither of them.
    const char* Results[][5] = {
        {"P1", "Pile group north", "{B}", "Bearing capacity / Pile 1 / Clay", "{R1}"},
        {"P1", "Pile group north", "{B}", "Bearing capacity / Pile 2 / Clay", "{R2}"},
        {"P1", "Pile group north", "{S}", "Settlement / Pile 1 / Clay", "{R3}"},
        {"P2", "Spudcan south", "{S}", "Settlement / Spudcan 12 m / Sand", "{R4}"},
        {"P2", "Spudcan south", "{7D1C0E52-4F1B-4A39-9E0B-2B6A5C9E11F3}", "Older result", "{R5}"}};
    for (const auto& Row : Results) {
        TQClass_Record* Record = Rows->AppendRecord();
        for (int i = 0; i < 5; ++i) Record->SetValue(i, QLatin1String(Row[i]));
    }

    TDlgOstrelSelectAnalysisResults Dialog(nullptr);
    Dialog.AnalyseExecute = Execution.get();
    Dialog.FormShow();
    TQuarvoCxTreeListNode* Root = Dialog.AnalysisResultsView->Root()->AddChild();
    Root->SetTexts(0, QStringLiteral("Harbour extension"));
    Root->SetImageIndex(25);
    TQuarvoCxTreeListNode* Project = Root->AddChild();
    Project->SetTexts(0, QStringLiteral("Quay wall 2027"));
    Project->SetImageIndex(99);
    // The rows go below the project node, so the node must be in the tree first. Expanding comes
    // afterwards, so that it reaches the nodes added here as well.
    Dialog.AddProjectResults(Project, *Rows);
    for (TQuarvoCxTreeListNode* Node : Dialog.AnalysisResultsView->AllNodes()) Node->SetExpanded(true);
    // Called by hand once the rows are in the tree, so that the button's state is brought up to
    // date before the picture is taken.
    Dialog.RefreshOK();
    const QImage Image = Picture(Dialog);
    // The picture has been taken by now, so the sample configuration was in place while the dialog
    // was drawn.
    SetOstrelConfigRoot(Previous);
    return Image;
}

} // namespace quarvo::shots
