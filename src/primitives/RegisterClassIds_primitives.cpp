#include "primitives/RegisterClassIds_primitives.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "shell/QuarvoInstallation.h"

namespace quarvo {

void RegisterClassIds_primitives() {
    static const bool added = [] {
        FirstActivationHooks().push_back([] { ReadEditorOptions(); });
        return true;
    }();
    (void)added;
    RegisterQuarvoClass(TQClass_TextParams::Class(), 165);
    RegisterQuarvoClass(TQClass_TextOut::Class(), 191);
    RegisterQuarvoClass(TQClass_TextFrame::Class(), 727);
    for (TQ_QuarvoClass key :
         {TQFrame_VarTextMacro::Class(), TQFrame_RTFVarTextMacro::Class(), TQFrame_RTFSimpleText::Class()})
        RegisterFrameKeyClass(key);
}

} // namespace quarvo
