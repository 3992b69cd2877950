// The small waiting dialog of a program plug-in: the plug-in's display name while its watcher waits for the
// program's end, and a cancel picture that stops the waiting (the program itself runs on). Dialog border without
// border buttons, staying on top, centred on its owner, client 355 x 68.
#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QToolButton;

namespace quarvo {

class TPluginProcess;

class TDlg_PluginProcess : public QDialog {
public:
    // The caption is text 10131 "Plugin started"; the cancel picture is hidden until a handler is set.
    explicit TDlg_PluginProcess(QWidget* AOwner);

    // The watcher the dialog belongs to, not owned; the cancel picture tells it to stop.
    TPluginProcess* WorkerThread() const { return FWorkerThread; }
    void SetWorkerThread(TPluginProcess* AWorker) { FWorkerThread = AWorker; }
    // Run when the user cancels. Panel_Image is visible exactly when a handler is set, and LB_Progress starts 64
    // pixels from the left then, else 16.
    void SetOnUserTerminate(std::function<void()> AHandler);
    // The text of LB_Progress.
    void SetProcessCaption(const QString& AText);

    // Only while a watcher is attached: tells it to stop, sets the modal result to OK, runs the handler.
    void Img_CancelClick();

    QLabel* LB_Progress = nullptr;
    QFrame* Panel_Image = nullptr;
    QToolButton* Img_Cancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TPluginProcess* FWorkerThread = nullptr;
    std::function<void()> FOnUserTerminate;
};

} // namespace quarvo
