// The two commands of the shell that run without a window: refreshing the selected tree node (CWT_Refresh) and
// ending the program so that a changed installation takes effect (CWT_Shutdown). Both are registered by name
// from RegisterClassIds_shell and run through the command protocol as functions.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

// Accepts a node only when one is assigned (without one nothing runs); re-reads the node with its children
// expanded anew and asks for the tree to be focused. A refresh that an open command window refuses leaves the
// tree as it was.
class TFunc_Refresh_Tree : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Always accepts; shows text 3093 under caption 3078 (nothing in silent mode), then posts code 19 so that the main
// window closes through its normal close query. It asks for no tree focus.
class TFunc_System_Shutdown : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override { return true; }
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Registers the two window classes by name with the command registry.
void RegisterShellMethodClasses();

} // namespace quarvo
