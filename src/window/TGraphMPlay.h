// The media player of archived audio and video documents: a window with the picture fitted 4:3 into its video
// panel, a track bar that follows the playing position, and pause, play, stop and exit buttons. Which media play
// depends on the multimedia back end installed with the program.
#pragma once

#include "shell/Q3BForm.h"

#include <QPointer>
#include <QRect>
#include <QString>

class QMediaPlayer;
class QAudioOutput;
class QSlider;
class QTimer;
class QToolButton;
class QVideoWidget;

namespace quarvo {

class TGraphMPlay : public TQuarvoSubForm {
    Q_OBJECT
public:
    // Client area 595 by 486, at least 200 by 200, on top, caption 2890.
    explicit TGraphMPlay(QWidget* AOwner = nullptr);
    ~TGraphMPlay() override;

    // Opens the file in the player: false when it is no medium the player can open. MustDelete deletes the file when
    // the player lets go of it; AMsgWinHandle receives code 18 of "Quarvo-MQG" when the window closes.
    bool PlayDocument(const QString& FileName, bool MustDelete, QObject* AMsgWinHandle);
    // Starts playing and resets the track bar.
    void CallPlay();

    void BTPlayClick();
    void BTPauseClick();
    void BTStopClick();
    void BTExitClick() { close(); }
    // The display panel 4:3 in the video panel with 10 pixels of margin.
    void FitDisplay();
    // The display rectangle for a video panel of that size.
    static QRect FitRect(const QSize& APanel);
    void ResetTrackBar();
    void MediaTimerTimer();
    void MediaTrackBarChange();

    QString AFileName;
    bool MustDeleteFile = false;
    bool IsInPlay = false;
    bool IsInPause = false;
    bool AfterResume = false;
    bool InSetTrack = false;
    QPointer<QObject> MsgWinHandle;

    QWidget* PVideo = nullptr;
    QVideoWidget* VidView = nullptr;
    QSlider* MediaTrackBar = nullptr;
    QToolButton* BTPause = nullptr;
    QToolButton* BTPlay = nullptr;
    QToolButton* BTStop = nullptr;
    QToolButton* BTExit = nullptr;
    QMediaPlayer* VidPlay = nullptr;
    QAudioOutput* VidAudio = nullptr;
    QTimer* MediaTimer = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The playing stops and rewinds; the play states are cleared.
    void StopPlaying();
    // Stops and closes the medium and deletes the file when asked; errors are ignored.
    void CloseMedia();
    void SwapButtons(bool ShowPause);
    void PlayerNotify(bool EndOfMedium);
};

} // namespace quarvo
