// The three functions of the database tree that start the graphics window's work on the selected node: the quick
// view of the open window (45), a cross-section (46) and a site plan (47). They run without a window of their own;
// 46 and 47 hand the start to the main window (codes 11 and 12), which opens the graphics window when needed.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

// Accepts object, measuring-point and query nodes; brings the open graphics window to the front and switches its
// quick view on; nothing without an open window.
class TFunc_ShowLayoutlist : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Accepts object-query nodes only; posts main-window code 11.
class TFunc_StartSection : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Accepts object-query nodes only; posts main-window code 12.
class TFunc_StartLageplan : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Registers the three classes by name with the command registry.
void RegisterGraphicStartFunctions();

} // namespace quarvo
