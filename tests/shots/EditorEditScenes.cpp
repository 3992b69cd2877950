// The object data editor in edit mode: the general data of the demo project's first borehole with a name being typed,
// the edit button down and the save and undo tools enabled.
#include "ShotScenes.h"

#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QLineEdit>

#include <stdexcept>

namespace quarvo::shots {

QImage EditorEditModeScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TBAS_EDITOR* Editor = &OpenEditorOnFirstDemoBorehole(Window);
    if (!Editor->MaskEditor()) throw std::runtime_error("the editor shows no general data");
    Editor->ToolButton(102)->click();
    Settle();
    if (!Editor->IsInEditMode()) throw std::runtime_error("the editor did not start edit mode");
    auto* Name = qobject_cast<QLineEdit*>(
        Editor->MaskEditor()->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"))->EditComponent);
    if (!Name) throw std::runtime_error("no name field");
    Name->setFocus();
    Name->selectAll();
    Name->insert(QStringLiteral("BH 1 (redrilled)"));
    // the edit is not kept
    return PictureAndDiscardEdits(Window, *Editor);
}

} // namespace quarvo::shots
