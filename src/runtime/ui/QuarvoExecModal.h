// Showing a dialog modally. Every modal show of the program goes through ExecModal, so that a test can answer a
// dialog without showing it, and so that silent automation gets no dialog at all.
#pragma once

#include <functional>

class QDialog;
class QWidget;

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

// The window that a dialog opened now comes from: the modal window on top, unless the active window is that window
// or one of its windows, which is then taken; without a modal window the active window; else the main window (none
// before the main window exists). Popups, tool tips and windows kept on top (the busy window) are no such window.
QWidget* DialogOwner();

// Shows the dialog modally and returns its result: mrNone under SilentAutomation (nothing shown, no handler
// called), else the handler's answer when one is installed, else QDialog::exec(). A dialog that belongs to the main
// window or to no window but is opened from another window (DialogOwner) is made transient for that window before
// it is shown or handed to the handler: the window manager keeps a dialog above the window it is transient for and
// raises that window with it, and would put the main window between the other window and the dialog. Afterwards
// the window that was active before comes to the front again and is active, when it is still shown and no window
// but the dialog and the dialog's parent window took the activation meanwhile.
int ExecModal(QDialog& Dialog);

} // namespace quarvo
