#include "shell/TFunc_ShellCommands.h"

#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

namespace {

// Code 19 of the command message: close the main window.
constexpr WPARAM MQ3_CloseMainWindow = 19;

} // namespace

bool TFunc_Refresh_Tree::PrepareNode() {
    return QOMClass() != nullptr;
}

void TFunc_Refresh_Tree::ExecuteModalOK(bool& TreeFocus) {
    if (TQOM_Elementar* Node = QOMClass()) Node->Refresh(true, false);
    TreeFocus = true;
}

void TFunc_System_Shutdown::ExecuteModalOK(bool& TreeFocus) {
    MsgDlgRes(3093, 3078, TMsgDlgType::mtInformation);
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_CloseMainWindow, 0);
    TreeFocus = false;
}

void RegisterShellMethodClasses() {
    RegisterMethodWindowClass(QStringLiteral("TFunc_Refresh_Tree"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_Refresh_Tree(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_System_Shutdown"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_System_Shutdown(AOwner); });
}

} // namespace quarvo
