// The scenes of the measurement editor: the window on the demo project's measuring point with its readings, and the
// work-status dialog.
#include "ShotScenes.h"
#include "support/MesPointQueries.h"

#include "database/object/TQClass_PrjDefItems.h"
#include "editors/measurement/TDlgExtMesDataAllRecords.h"
#include "editors/measurement/TMES_Editor.h"
#include "config/TQClass_ProjectParams.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <stdexcept>

namespace quarvo::shots {

// Returns the first query of type FIL below the measuring points node, or adds one, so a caller
// gets a usable node or an exception.
TQOMDB_MesQuery& DemoScreens(TQuarvoOM& Window) {
    TQOMDB_Project* Project = &DemoProject(Window);
    // The cast gives null both for a missing node and for a node of another class, so one test is
    // enough.
    auto* MesPoints = dynamic_cast<TQOMDB_MesPoints*>(Project->GetMesPointsNode());
    if (!MesPoints) throw std::runtime_error("no measuring points node");
    // Expanded before the search, so that the loop walks the items as they are after expansion.
    MesPoints->TreeViewUI_ExpandNode(false);
    // the project's query of its well screens; one as a user makes it when the project has none
    TQOMDB_MesQuery* Screens = nullptr;
    // The loop runs to the end, but the test of Screens keeps the first match: with two FIL
    // queries the earlier one is used.
    for (TQ_Object* Item : MesPoints->Items())
        if (auto* Query = dynamic_cast<TQOMDB_MesQuery*>(Item);
            Query && !Screens && Query->QueryObjectDescriptor() == QStringLiteral("FIL"))
            Screens = Query;
    if (!Screens) {
        Screens = test::AddInvTypeQuery(*MesPoints, QStringLiteral("FIL"));
    }
    return *Screens;
}

// Leaves the editor open. The caller has to close it through CloseQuarvoMethod and must not use
// the reference after that.
TMES_Editor& OpenDemoEditor(TQuarvoOM& Window) {
    TQOMDB_MesQuery* Screens = &DemoScreens(Window);
    Screens->TreeViewUI_ExpandNode(false);
    TQOMDB_MesPoint* Point = nullptr;
    // Items that are no measuring points are passed over, since the cast yields null and the
    // search goes on with the next one.
    for (TQ_Object* Item : Screens->Items())
        if (!Point) Point = dynamic_cast<TQOMDB_MesPoint*>(Item);
    if (!Point) throw std::runtime_error("no measuring point in the demo project");
    // The start call below names no point, so the selection has to be made before it.
    Point->TreeViewUI_SelectNode();
    Window.QOM_StartMethod(TMethodIdent::CWT_MESEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    // A cast of null stays null, so the next test covers a missing form, a form of another class
    // and an editor without a grid.
    auto* Editor = qobject_cast<TMES_Editor*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MESEditor));
    if (!Editor || !Editor->EditGrid()) throw std::runtime_error("the measurement editor shows no records");
    return *Editor;
}

QImage MesEditorScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    OpenDemoEditor(Window);
    // The picture shows the whole main window with the editor in it and must be taken before the
    // editor is closed.
    const QImage Image = Picture(Window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    Settle();
    return Image;
}

QImage MesEditorInsertScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TMES_Editor& Editor = OpenDemoEditor(Window);
    // The same button is clicked again after the picture; the two clicks belong together.
    Editor.ToolButton(102)->click();
    Settle();
    // a new record, not posted, so the demo database stays as it is
    Editor.EditGrid()->QuarvoRootLevelView()->AppendRecord();
    Settle();
    const QImage Image = Picture(Window);
    // The unposted record is dropped first, while the grid is still open; only then follow the
    // button and the closing of the editor.
    Editor.EditGrid()->QuarvoRootLevelView()->Cancel();
    Editor.ToolButton(102)->click();
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    Settle();
    return Image;
}

QImage WorkStatusDialogScene(TShotSession&) {
    return PictureOfModal(
        [] {
            // The dialog lives inside this lambda until ExecModal returns. The second lambda works
            // on it in the meantime and must not keep a pointer to it.
            TDlgExtMesDataAllRecords Dialog;
            Dialog.RdB_Row->setChecked(true);
            ExecModal(Dialog);
        },
        [](QDialog& ADialog) {
            // Index 2 chooses the third entry. For a dialog of another class the step is skipped
            // without an error.
            if (auto* Dialog = qobject_cast<TDlgExtMesDataAllRecords*>(&ADialog))
                Dialog->LCb_LabCondition->setCurrentIndex(2);
        });
}

} // namespace quarvo::shots
