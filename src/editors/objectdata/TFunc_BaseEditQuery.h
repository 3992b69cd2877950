// The command "General data overview" (42): no window of its own; on an object-query node it opens the object data
// editor (command 41) with the start parameter "BaseEditQuery", so that the editor loads the query's grid at once.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TFunc_BaseEditQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    // Only object-query nodes.
    bool PrepareNode() override;
    // Starts command 41 at the form's centre with the node and the start parameter; the tree focus stays as the
    // caller set it.
    void ExecuteModalOK(bool& TreeFocus) override;
};

} // namespace quarvo
