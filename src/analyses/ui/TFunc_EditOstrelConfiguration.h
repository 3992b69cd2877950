// The kernel configuration command of the system tree (command 139): the properties dialog on the program's global
// kernel configuration, for editing with system edit mode and EditOstrelConfig, else for viewing. A confirmed edit
// writes OstrelConfig.set and publishes the configuration's dictionaries again; a failed write is the program's
// error, the edited configuration stays in memory and the dictionaries stay as they were.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TFunc_EditOstrelConfiguration : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    // False, after text 2570 (caption 4972), while two or more command windows are open.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Whether the configuration may be edited: system edit mode and EditOstrelConfig both set.
bool OstrelConfigEditing();

// The window class of the command and the configuration page.
void RegisterOstrelConfigCommand();

} // namespace quarvo
