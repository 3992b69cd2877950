// The busy and progress window: the one window that shows the progress of long operations. Any layer starts it
// before a long operation and stops it afterwards; starts nest.
//
//   QAction->Start(1234, Files.Count(), {TQDActionOption::qdaOpt_AllowCancel});
//   for (...) { QAction->SetActionTxtInc(Name); if (ProgressCancelled) break; ... }
//   QAction->Stop();
//
// Depth 1 owns the window caption and the first action line, depth 2 writes the second line, and the bar is driven
// only at depth 1 or at the depth that captured the main line (StartCaptureMain). The window appears only when an
// operation lasts longer than half a second (or at once with qdaOpt_ForceShow), estimates the remaining time every
// five seconds and offers a cancel button that sets ProgressCancelled, which long loops poll. A second bar shows
// downloads.
//
// The window is active while ProgressWindowEnabled is on and no owner token is held (ProgressOwnerLock). While it
// is inactive, Start and Stop only count the depth and ProgressBusy, and every setter does nothing but let the
// application process pending events. Every setter does that (except SetLBCCaption), so that the window repaints
// and its cancel buttons react during long loops on the user-interface thread: callers must tolerate re-entrant
// user-interface events between their progress calls.
//
// Nothing here raises: errors while showing, focusing or hiding windows are swallowed, and cancelling is never an
// error. User-interface thread only.
#pragma once

#include "platform/DateTime.h"
#include "platform/EnumSet.h"

#include <QEventLoop>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QDialog;
class QProgressBar;
class QWidget;

namespace quarvo {

class TQuarvoButton;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoToolButton;

enum class TQDActionOption : quint8 {
    qdaOpt_AllowCancel, // show the cancel button
    qdaOpt_StayOnTop,   // keep the window above all others while shown
    qdaOpt_ForceShow,   // show at once, without the half-second delay
};
QUARVO_ENUM_RANGE(TQDActionOption, qdaOpt_AllowCancel, qdaOpt_ForceShow)
using TQDActionOptions = EnumSet<TQDActionOption>;

// Set by the cancel buttons and by closing the window; cleared at every active outermost start. Long loops read it
// and end their work when it is set.
inline bool ProgressCancelled = false;
// True from the first start until the outermost stop; editors and the main window skip their event handling
// while it is set.
inline bool ProgressBusy = false;
// Switched off by the shell when the program runs as an automation server: the window then never shows.
inline bool ProgressWindowEnabled = true;
// The owner lock (TQAction::ProgressOwnerLock): the token of the holder, empty when free, and whether it is held.
inline QString ProgressOwnerToken;
inline bool ProgressOwnerLocked = false;

class TQAction {
public:
    using TClock = std::function<TDateTime()>;

    // Builds the hidden window, its captions localised, depth 0, no timers.
    TQAction();
    // Frees the window; a window the busy window disabled is enabled again.
    ~TQAction();
    TQAction(const TQAction&) = delete;
    TQAction& operator=(const TQAction&) = delete;

    // Opens a nesting level with its caption, the bar's maximum (only where the bar is driven) and, at depth 1,
    // the options of the whole run.
    void Start(const QString& Caption, int AMax, TQDActionOptions Options = {});
    void Start(quint16 CaptionID, int AMax, TQDActionOptions Options = {});
    // Start; then this depth drives the bar and writes the second action line until StopCaptureMain.
    void StartCaptureMain(const QString& Caption, int AMax, TQDActionOptions Options = {});
    void StartCaptureMain(quint16 CaptionID, int AMax, TQDActionOptions Options = {});
    // Closes one level; the outermost stop hides the window and enables the window it disabled. A stop without a
    // start leaves the depth at 0 and runs the outermost steps again.
    void Stop();
    // Stop, then no depth has captured the main line.
    void StopCaptureMain();
    // Stops every open level and once more at depth 0.
    void StopAll();

    // The bar's maximum and position where the bar is driven at the current depth, else 0; the setters set them
    // there while the window is active.
    int Max() const;
    void SetMax(int Value);
    int Position() const;
    void SetPosition(int Value);
    void IncProgressPosition();
    // Depth 1 writes the first action line; depth 2, or the depth that captured the main line, the second.
    void SetActionTxt(const QString& Value);
    void SetActionRes(quint16 Value);
    // IncProgressPosition, then the action text.
    void SetActionTxtInc(const QString& Value);
    void SetActionResInc(quint16 Value);

    // Shows or hides the cancel controls; the window is 410 pixels wide with them and 350 without (at 96 DPI).
    void CheckShowHandCancel(bool WithCancel);
    // A run is open while the window is active, and the window (shown, or still to be shown after its delay) offers
    // a cancel control.
    bool CancelOffered() const;
    // The remaining time in words: "Calculation..." for 0 or less, "10 Seconds", "1 Minute 55 Seconds",
    // "5 Minutes", "1 Hour 1 Minute", "1 Day 1 Hour" (seconds rounded up to fives, minutes under an hour rounded up
    // from 5 minutes on).
    static QString RemainingTimeText(int Seconds);
    // The captions in the interface language.
    void LocalizeCaptions();

    // The download bar: its maximum (0 while inactive), position, label and size caption, while active.
    int WebBarMax() const;
    void SetWebBarMax(int Value);
    void SetWebBarPosition(int Value);
    void SetWebBarLabelCaption(const QString& Value);
    void SetLBCCaption(const QString& Value);
    // The download panel alone at the top of the window, the standard panel hidden; and back.
    void SetWebStandAlone();
    void ResetWebStandAlone();

    // Take = true with an empty token while the lock is free: the lock is held and Token receives its new token.
    // Otherwise a token equal to the holder's releases the lock. So a second taker keeps its empty token and can
    // never release the first holder's lock. While the lock is held the window is inactive.
    static void ProgressOwnerLock(bool Take, QString& Token);

    // The handlers of the window.
    void BtCancelClick();
    void BtWebCancelClick();
    void FormClose();
    // The 500 ms one-shot timer: shows the window when a run is still open and it has not been shown.
    void ShowTimerTimer();
    // The 5,000 ms timer: shows the remaining-time panel and writes the estimate.
    void ProcessTimerTimer();
    // The remaining seconds estimated from the main bar and the time since the outermost start; 0 when unknown.
    int RemainingSeconds() const;

    // The current nesting depth, never below 0.
    int UsageCnt() const { return FUsageCnt; }
    // The depth that captured the main line, 0 when none.
    int MainCaptured() const { return FMainCaptured; }
    // The window has been shown since the outermost start.
    bool Started() const { return FStarted; }
    TQDActionOptions StartOptions() const { return FStartOptions; }
    // The window that was active at the outermost start (disabled while the busy window shows).
    QWidget* StartForm() const;
    // The window height without the remaining-time panel.
    int InitialHeight() const { return FInitialHeight; }
    TDateTime ProcessTimerStart() const { return FProcessTimerStart; }
    // The time source of the estimate: Now, unless a test sets another (an empty clock restores Now).
    void SetClock(TClock Clock);

    // The window and its controls.
    QDialog* Window() const;
    bool Visible() const;
    TQuarvoPanel* StdPanel() const;
    QWidget* Bullet1() const;
    QWidget* Bullet2() const;
    TQuarvoLabel* AL1() const;
    TQuarvoLabel* AL2() const;
    QProgressBar* PF1() const;
    TQuarvoButton* BTCancel() const;
    TQuarvoLabel* LBStop() const;
    TQuarvoPanel* WebPanel() const;
    TQuarvoLabel* WebLB1() const;
    QProgressBar* PBar() const;
    TQuarvoLabel* LBC() const;
    TQuarvoToolButton* BtWebCancel() const;
    TQuarvoPanel* PNProcessTime() const;
    TQuarvoImage* ImageTime() const;
    TQuarvoLabel* LBProcessTime() const;

private:
    struct Private;
    std::unique_ptr<Private> d;

    bool BarDriven() const;
    void ShowSecondLine();
    void PlaceWindow();
    void ShowWindow();
    void FreeTimers();
    TDateTime CurrentTime() const;

    int FInitialHeight = 0;
    int FUsageCnt = 0;
    int FMainCaptured = 0;
    TDateTime FProcessTimerStart = 0;
    TQDActionOptions FStartOptions;
    bool FStarted = false;
    // The outermost start turned the wait cursor on; the outermost stop turns it off only then.
    bool FWaitCursorStarted = false;
};

// Holds the progress owner lock until it goes out of scope, so that the progress sections of the layers below belong
// to the holder's operation; released on every exit.
class TProgressOwnerHold {
public:
    TProgressOwnerHold() { TQAction::ProgressOwnerLock(true, FToken); }
    ~TProgressOwnerHold() { TQAction::ProgressOwnerLock(false, FToken); }
    TProgressOwnerHold(const TProgressOwnerHold&) = delete;
    TProgressOwnerHold& operator=(const TProgressOwnerHold&) = delete;

private:
    QString FToken;
};

// The busy window of the program: created by the shell after the main window and the error dialog.
inline TQAction* QAction = nullptr;

// The flags of a nested event loop that waits inside a synchronous call (an HTTP transfer, the secret store). User
// input stays queued until the call has returned, so that a click cannot close the window that owns the caller in
// the middle of the call; timers, painting and network events go on. Only while the busy window offers its cancel
// control (CancelOffered) is input processed, so that the control reacts at once: the shown busy window disables the
// window it started from, and ProgressBusy tells the main window and the editors to leave their events alone.
QEventLoop::ProcessEventsFlags SynchronousWaitFlags();

} // namespace quarvo
