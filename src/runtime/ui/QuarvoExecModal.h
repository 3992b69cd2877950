// Showing a dialog modally. Every modal show of the program goes through ExecModal, so that a test can answer a
// dialog without showing it, and so that silent automation gets no dialog at all.
#pragma once

#include <functional>

class QDialog;

namespace quarvo {

// The modal results (QDialog::done / ExecModal): no result 0, OK 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6,
// No 7, Close 8, All 12, No to all 13, Yes to all 14.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrClose = 8;
inline constexpr int mrAll = 12;
inline constexpr int mrNoToAll = 13;
inline constexpr int mrYesToAll = 14;

// True while the program runs silently as an automation server: every dialog then returns mrNone at once without
// being shown.
inline bool SilentAutomation = false;

// Installed by tests: receives the dialog, fully built but not shown, in place of exec(), and returns its result.
using TExecModalHandler = std::function<int(QDialog& Dialog)>;
inline TExecModalHandler ExecModalHandler;

// Shows the dialog modally and returns its result: mrNone under SilentAutomation (nothing shown, no handler
// called), else the handler's answer when one is installed, else QDialog::exec(). Afterwards the window that was
// active before comes to the front again and is active, when it is still shown and no window but the dialog and
// the dialog's parent window took the activation meanwhile.
int ExecModal(QDialog& Dialog);

} // namespace quarvo
