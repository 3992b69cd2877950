// The object data editor's views of more than one table: the casing and screens of the demo project's first
// borehole, its first piezometer with two records and the nine piezometer tabs below; its layer view.
#include "ShotScenes.h"

#include "core/TQClass_StringList.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <stdexcept>

namespace quarvo::shots {

// Selects the borehole and then starts the editor, which is given no object in the call. Scenes
// that edit should end with PictureAndDiscardEdits, which closes the editor opened here.
TBAS_EDITOR& OpenEditorOnFirstDemoBorehole(TQuarvoOM& AWindow) {
    TQOMDB_Object* First = DemoBoreholes(AWindow).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    // The mask is settled before the editor starts, so that no choice of one has to be answered
    // while the scene runs.
    PreselectGeneralDataMask(QStringLiteral("QVBORE"));
    First->TreeViewUI_SelectNode();
    AWindow.QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    // The cast yields null for a missing form as well as for one of another class.
    auto* Editor = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    if (!Editor) throw std::runtime_error("no object data editor");
    return *Editor;
}

// The picture comes first, while the edits are still visible. Edit mode is then left and the
// object reloaded, which drops the changed values before the editor closes; otherwise they could
// carry over into later scenes on the same borehole.
QImage PictureAndDiscardEdits(TQuarvoOM& AWindow, TBAS_EDITOR& AEditor) {
    const QImage Image = Picture(AWindow);
    AEditor.SetEditMode(false);
    AEditor.Edit_ReloadObject();
    Settle();
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    Settle();
    return Image;
}

QImage EditorWellPiezometersScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TBAS_EDITOR* Editor = &OpenEditorOnFirstDemoBorehole(Window);
    Editor->ChangeEditorType(TObjectEditorType::Well_Editor);
    Settle();
    Editor->ToolButton(164)->click();
    Settle();
    // Confirms that the click on tool 164 took effect before the grid is dereferenced.
    if (Editor->WellDetailType() != 6 || !Editor->ObjectGrid())
        throw std::runtime_error("the editor shows no casing and screens");
    TQClass_Table* Piezometer = Editor->ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    // The records go straight into the table behind the grid, so the grid and the tab images have
    // to be told afterwards.
    for (const char* Code : {"SV", "FR"}) Piezometer->AppendRecord()->SetValue(QStringLiteral("ELCODE"), QLatin1String(Code));
    Editor->ObjectGrid()->DataChanged();
    Editor->UpdatePiezometerTabImages();
    Settle();
    return PictureAndDiscardEdits(Window, *Editor);
}

// Nothing is edited here, so the editor is closed without the reload.
QImage EditorLayersScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    OpenDemoLayerView(Window);
    const QImage Image = Picture(Window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    Settle();
    return Image;
}

} // namespace quarvo::shots
