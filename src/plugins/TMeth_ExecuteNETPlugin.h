// The window of a .NET plug-in (command 168, modal, action tree): loads the plug-in assembly of the method
// reference that started it, hands the plug-in the host's callbacks and the node information of its tree node, and
// runs "StartPlugin" on a thread of the shared pool with Start, showing the plug-in's progress and messages. The
// window cannot close while the call runs; Cancel marks the run, which ends when the plug-in returns.
//
// The callbacks run on the plug-in's thread and hand their work to the user-interface thread, waiting for it: the
// message list, the status bar and the system helper are used there only.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quarvo {

class TQ3_MethodReferenz;
class TQClass_PluginConfiguration;
class TQuarvoPlugin;
class TQuarvoStatusBar;
class THTTP_SystemHelper;

class TMeth_ExecuteNETPlugin : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ExecuteNETPlugin(QWidget* AOwner = nullptr);
    // Does not wait for a call under way (the window cannot be closed during one): that call keeps the plug-in object
    // alive and finds the window gone when it returns.
    ~TMeth_ExecuteNETPlugin() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    void CreateHintsAndTags() override;
    // The node check: binds the system helper to the node and takes the configuration of the starting reference;
    // with AllowOpenMethods off and another command window open, text 2570 and the window does not open.
    bool PrepareNode() override;
    // Loads the plug-in (once per window).
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    // Not while a plug-in call runs.
    bool CanDestroyMethod() override { return !CallRunning(); }
    void done(int AResult) override;
    int GetHelpID() override { return 0; }

    // A percentage of 0 to 100 moves the progress bar; a non-empty message becomes a line and the status text. The
    // bar is visible exactly for a percentage of 0 to 100.
    void ShowProgress(int AProgressPercent, const QString& AMessage);
    // The answer to a plug-in request; with extended view ticked the request and the answer become lines. An error
    // becomes an "Exception: " line and the answer is empty.
    QString SystemData(const QString& AInputString);

    void Btn_StartClick();
    void Btn_CancelClick();
    void Btn_HelpClick() { CallHelp(); }
    // Start while no call runs, Cancel while one does, the progress bar while one does.
    void UpdateButtons();

    // Whether a plug-in call is under way (also after Cancel, until the plug-in returned).
    bool CallRunning() const { return FTask != nullptr; }
    // Whether the run was cancelled (while it is under way).
    bool CallCancelled() const;
    // The configuration of the starting reference; null before the node check.
    TQClass_PluginConfiguration* PluginConfig() const;

    // ---- controls ----
    QWidget* Panel_Top = nullptr;
    QLabel* MethodIcon = nullptr;
    QLabel* LB_Help = nullptr;
    QWidget* Panel_Main = nullptr;
    QLabel* LB_Messages = nullptr;
    QPlainTextEdit* Memo_Messages = nullptr;
    QPushButton* Btn_Start = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Help = nullptr;
    QCheckBox* Check_ShowDebug = nullptr;
    QWidget* Panel_Progress = nullptr;

    // ---- fields ----
    const TQ3_MethodReferenz* FPluginMethod = nullptr;
    // Shared with a running call, which keeps it alive until the plug-in returns.
    std::shared_ptr<TQuarvoPlugin> FPluginDll;
    // The running call: its cancel mark; null when none runs.
    struct TPluginTask {
        std::atomic<bool> Cancelled{false};
    };
    std::shared_ptr<TPluginTask> FTask;
    QString FStartupValues;
    std::unique_ptr<THTTP_SystemHelper> FSystemHelper;
    TQuarvoStatusBar* FStatusBar = nullptr;

private:
    void AddLine(const QString& ALine);
    // The completion step of a call, on the user-interface thread.
    void PluginCallEnded();
};

// The host callbacks given to .NET plug-ins: they find the open window of command 168 on the user-interface thread
// and run ShowProgress or SystemData there; without such a window nothing happens and the answer is empty.
void NETPlugin_ProgressCallback(std::int32_t APercentage, const char16_t* AMessage);
const char16_t* NETPlugin_SystemDataCallback(const char16_t* ARequest);

// The method reference that started a plug-in window: the command list's entry at the window's GlobalMethodIndex
// when it holds a plug-in configuration; null otherwise.
const TQ3_MethodReferenz* StartingPluginReference(const TQuarvoMethodForm& AForm);
// False, after text 2570 with the display name as its caption, when the configuration's AllowOpenMethods is off and
// two or more command windows are open (the asking window counted).
bool PluginMayOpenBesideOthers(const TQClass_PluginConfiguration& AConfig);
// The status bar of a plug-in window in its progress panel: the progress part (100 pixels) and the text part beside
// it, for a window AClientWidth wide.
TQuarvoStatusBar* NewPluginStatusBar(QWidget* AProgressPanel, int AClientWidth);

void RegisterNETPluginWindowClass();

} // namespace quarvo
