// What the main window asks of the object data editor (the window of command 41), which lives in a higher folder:
// the main window finds it by a dynamic_cast on the open window of that command.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"

namespace quarvo {

class IQuarvoObjectDataEditor {
public:
    QUARVO_INTERFACE(IQuarvoObjectDataEditor, "{6B1E0C57-3F2A-4D8B-9E41-7A5C2D9F0B13}")
    // Selects the editor kind as if its button were clicked; NoEditor only sets the buttons.
    virtual void Editor_SetExternal(TObjectEditorType AEditor) = 0;
    // The kind by the numbers of external callers: 1 general data, 2 layers, 3 samples, 4 well design, 5 data
    // sequences, 6 the 1:n tables; other numbers do nothing.
    virtual void Editor_SetExternalCOMEditor(int AEditor) = 0;
    virtual void Action_EditStart() = 0;
    virtual void Action_EditSave() = 0;
    virtual void SetFocusToEditElement() = 0;

protected:
    ~IQuarvoObjectDataEditor() = default;
};

} // namespace quarvo
