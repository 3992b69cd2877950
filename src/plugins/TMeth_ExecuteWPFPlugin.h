// The window of a WPF plug-in (command 175, modal, its position saved). The user-interface elements of such plug-ins
// need the desktop's WPF, which the runtime on Linux does not have: the window opens, its load step reports the
// command as not available (text 2469 with 175, caption "Error") and stays empty, and the user closes it. No .NET
// object is created.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QWidget;

namespace quarvo {

class TQ3_MethodReferenz;
class TQClass_PluginConfiguration;
class TQuarvoStatusBar;
class THTTP_SystemHelper;

class TMeth_ExecuteWPFPlugin : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ExecuteWPFPlugin(QWidget* AOwner = nullptr);
    ~TMeth_ExecuteWPFPlugin() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    // As the .NET window's node check, without picture and description.
    bool PrepareNode() override;
    // The load step: the message that WPF is not available.
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    int GetHelpID() override { return 0; }

    TQClass_PluginConfiguration* PluginConfig() const;

    // ---- controls ----
    QWidget* Panel_Main = nullptr;
    // The container of the plug-in's element; stays empty.
    QWidget* FWPFContainer = nullptr;
    QWidget* Panel_Progress = nullptr;

    // ---- fields ----
    const TQ3_MethodReferenz* FPluginMethod = nullptr;
    std::unique_ptr<THTTP_SystemHelper> FSystemHelper;
    TQuarvoStatusBar* FStatusBar = nullptr;
};

void RegisterWPFPluginWindowClass();

} // namespace quarvo
