// Command 167 of the system tree's plug-in node: the installed plug-ins of plugins.cfg (the configuration folder) in
// the properties dialog, with the online catalogue on the container's page, written back on OK. A lock-dependent
// editor of the system configuration (see admin/commands/ConfigEditorFunctions.h).
#pragma once

#include "admin/commands/ConfigEditorFunctions.h"

namespace quarvo {

class TFunc_EditPluginConfig : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    // Only the plug-in configuration node of the system tree.
    bool PrepareNode() override;
    // Reads plugins.cfg (a missing file gives an empty container; one that cannot be read raises before the dialog
    // opens, so that it is never replaced), shows it captioned 10365 at the command's top-left point, 1050 x 700 with
    // a property panel 300 wide. With the edit lock of system objects (SystemEdit) closed the dialog only shows it
    // and nothing is written; otherwise OK writes plugins.cfg and shows 2669 under 3189. Cancel writes nothing.
    void ExecuteModalOK(bool& TreeFocus) override;
};

// The command's window class and the container's page.
void RegisterPluginConfigCommand();

} // namespace quarvo
