// The command behind the system tree's "Preferences" entry: a fresh TQClass_SystemConfig read from its file and the
// registry, shown in the properties dialog, and written (the registry first, then SystemConfig.sys) on OK.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TFunc_EditSystemConfig : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    // Only the system node.
    bool PrepareNode() override;
    // A file that cannot be read raises before the dialog and nothing is saved.
    void ExecuteModalOK(bool& TreeFocus) override;
};

// The command's window class and the pages of the HTTP access.
void RegisterSystemConfigCommand();

} // namespace quarvo
