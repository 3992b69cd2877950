/*
 * Plays one media file in a window of its own, driving a QMediaPlayer from buttons and a track
 * bar. PlayDocument must succeed before CallPlay starts the medium; closing or destroying the
 * window lets go of the file. The flags IsInPlay and IsInPause hold the state as the buttons see
 * it, apart from the state of the media player, whose signals arrive through PlayerNotify.
 * InSetTrack marks slider changes made by the code, so that they are not taken for the user's
 * seeking.
 */
#include "window/TGraphMPlay.h"

#include "base/QuarvoTexts.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// The window is told that the player closed.
constexpr WPARAM MsgPlayerClosed = 18;
// The longest wait for the back end to tell whether it can open a file.
constexpr int OpenTimeout = 10000;

QToolButton* MakeButton(QWidget* AParent, const QString& AName, const QString& AIcon,
                        QStyle::StandardPixmap AFallback) {
    auto* Button = new QToolButton(AParent);
    Button->setObjectName(AName);
    // The style's own icon stands in when the icon theme has none of that name.
    Button->setIcon(QIcon::fromTheme(AIcon, AParent->style()->standardIcon(AFallback)));
    Button->setAutoRaise(true);
    Button->setFixedSize(28, 24);
    return Button;
}

} // namespace

TGraphMPlay::TGraphMPlay(QWidget* AOwner) : TQuarvoSubForm(AOwner) {
    setObjectName(QStringLiteral("GraphMPlay"));
    setWindowTitle(GetText(2890));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setMinimumSize(200, 200);
    resize(595, 486);
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);
    PVideo = new QWidget(this);
    PVideo->setObjectName(QStringLiteral("PVideo"));
    PVideo->setAutoFillBackground(true);
    QPalette Dark = PVideo->palette();
    Dark.setColor(QPalette::Window, Qt::black);
    PVideo->setPalette(Dark);
    VidView = new QVideoWidget(PVideo);
    VidView->setObjectName(QStringLiteral("VidView"));
    // Installed after VidView exists, because the filter places VidView on every resize of the
    // panel.
    PVideo->installEventFilter(this);
    Main->addWidget(PVideo, 1);
    MediaTrackBar = new QSlider(Qt::Horizontal, this);
    MediaTrackBar->setObjectName(QStringLiteral("MediaTrackBar"));
    MediaTrackBar->setTickPosition(QSlider::TicksBelow);
    MediaTrackBar->setStyleSheet(QStringLiteral("QSlider::handle:horizontal { width: 15px; }"));
    Main->addWidget(MediaTrackBar);
    auto* Bar = new QWidget(this);
    Bar->setObjectName(QStringLiteral("ToolBar"));
    auto* BarLayout = new QHBoxLayout(Bar);
    BarLayout->setContentsMargins(4, 2, 4, 2);
    BarLayout->setSpacing(2);
    BTPause = MakeButton(Bar, QStringLiteral("BTPause"), QStringLiteral("media-playback-pause"), QStyle::SP_MediaPause);
    BTPlay = MakeButton(Bar, QStringLiteral("BTPlay"), QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay);
    BTStop = MakeButton(Bar, QStringLiteral("BTStop"), QStringLiteral("media-playback-stop"), QStyle::SP_MediaStop);
    BTExit =
        MakeButton(Bar, QStringLiteral("BTExit"), QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton);
    BarLayout->addWidget(BTPause);
    BarLayout->addWidget(BTPlay);
    BarLayout->addWidget(BTStop);
    BarLayout->addStretch(1);
    BarLayout->addWidget(BTExit);
    BTPlay->hide();
    Main->addWidget(Bar);

    VidPlay = new QMediaPlayer(this);
    VidAudio = new QAudioOutput(this);
    VidPlay->setAudioOutput(VidAudio);
    VidPlay->setVideoOutput(VidView);
    MediaTimer = new QTimer(this);
    MediaTimer->setInterval(1000);

    connect(BTPlay, &QToolButton::clicked, this, [this] { GuardedCall([&] { BTPlayClick(); }); });
    connect(BTPause, &QToolButton::clicked, this, [this] { GuardedCall([&] { BTPauseClick(); }); });
    connect(BTStop, &QToolButton::clicked, this, [this] { GuardedCall([&] { BTStopClick(); }); });
    connect(BTExit, &QToolButton::clicked, this, [this] { BTExitClick(); });
    connect(MediaTimer, &QTimer::timeout, this, [this] { MediaTimerTimer(); });
    connect(MediaTrackBar, &QSlider::valueChanged, this, [this] { GuardedCall([&] { MediaTrackBarChange(); }); });
    // Of the media status, only the end of the medium matters here, and of the playback state,
    // only the change to playing. Both end up in PlayerNotify, told apart by its argument.
    connect(VidPlay, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus AStatus) {
        if (AStatus == QMediaPlayer::EndOfMedia) PlayerNotify(true);
    });
    connect(VidPlay, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState AState) {
        if (AState == QMediaPlayer::PlayingState) PlayerNotify(false);
    });
    connect(VidPlay, &QMediaPlayer::durationChanged, this, [this] {
        // A reset puts the slider back to 0, so a length reported during play must not cause one.
        if (!IsInPlay) ResetTrackBar();
    });
}

// The timer and the media player are children, which Qt frees in the base destructor, so
// CloseMedia can still use them.
TGraphMPlay::~TGraphMPlay() {
    CloseMedia();
}

QRect TGraphMPlay::FitRect(const QSize& APanel) {
    // The larger 4:3 frame that fits is found first, then 10 pixels are taken off each side. A
    // panel of 595 by 400 gives the scale 3.33, a frame of 533 by 400, and so a rectangle at 41,
    // 10 with the size 513 by 380.
    const double Scale = std::min(APanel.width() / 160.0, APanel.height() / 120.0);
    // rounded to the nearest integer, halves to the even one
    const int A = int(std::nearbyint(Scale * 160));
    const int B = int(std::nearbyint(Scale * 120));
    return {(APanel.width() - A + 20) / 2, (APanel.height() - B + 20) / 2, A - 20, B - 20};
}

void TGraphMPlay::FitDisplay() {
    VidView->setGeometry(FitRect(PVideo->size()));
}

// VidView is in no layout, so it would keep its old place and size if the panel's resize were not
// caught here. The event is passed on in any case.
bool TGraphMPlay::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == PVideo && Event->type() == QEvent::Resize) FitDisplay();
    return TQuarvoSubForm::eventFilter(Watched, Event);
}

bool TGraphMPlay::PlayDocument(const QString& FileName, bool MustDelete, QObject* AMsgWinHandle) {
    // These are stored before the file is tested, so that a file which cannot be played is still
    // deleted by CloseMedia when MustDelete asks for it.
    MsgWinHandle = AMsgWinHandle;
    AFileName = FileName;
    MustDeleteFile = MustDelete;
    if (!QFileInfo(FileName).isFile()) return false;
    // The back end opens the file in the background: wait until it knows whether it can play it.
    QEventLoop Wait;
    bool Opened = false;
    bool Decided = false;
    const auto Decide = [&](bool AOpened) {
        // The first verdict counts. An error that follows a successful load, or the timeout after
        // either, changes nothing.
        if (Decided) return;
        Decided = true;
        Opened = AOpened;
        Wait.quit();
    };
    const auto StatusLink =
        connect(VidPlay, &QMediaPlayer::mediaStatusChanged, &Wait, [&](QMediaPlayer::MediaStatus AStatus) {
            if (AStatus == QMediaPlayer::LoadedMedia || AStatus == QMediaPlayer::BufferedMedia) Decide(true);
            if (AStatus == QMediaPlayer::InvalidMedia) Decide(false);
        });
    const auto ErrorLink = connect(VidPlay, &QMediaPlayer::errorOccurred, &Wait, [&] { Decide(false); });
    // Without an answer within 10 seconds the file counts as not playable. With Wait as its
    // context the timer cannot fire into this function's locals after they are gone.
    QTimer::singleShot(OpenTimeout, &Wait, [&] { Decide(false); });
    VidPlay->setSource(QUrl::fromLocalFile(QFileInfo(FileName).absoluteFilePath()));
    // The links are made before setSource so that no signal is missed, and the state is read once
    // more in case it was settled during the call or needs no further signal.
    const QMediaPlayer::MediaStatus Now = VidPlay->mediaStatus();
    if (VidPlay->error() != QMediaPlayer::NoError || Now == QMediaPlayer::InvalidMedia || Now == QMediaPlayer::NoMedia)
        Decide(false);
    else if (Now == QMediaPlayer::LoadedMedia || Now == QMediaPlayer::BufferedMedia)
        Decide(true);
    // A quit sent before exec has no effect on the loop, so entering it after a decision would
    // wait for a signal that may never come.
    if (!Decided) Wait.exec();
    disconnect(StatusLink);
    disconnect(ErrorLink);
    if (!Opened) return false;
    FitDisplay();
    ResetTrackBar();
    return true;
}

void TGraphMPlay::CallPlay() {
    BTPlayClick();
    ResetTrackBar();
}

void TGraphMPlay::SwapButtons(bool ShowPause) {
    BTPause->setVisible(ShowPause);
    BTPlay->setVisible(!ShowPause);
}

// From the stopped state this starts the medium and the timer, from the paused state it resumes.
// While the medium is playing, neither branch applies and a click does nothing.
void TGraphMPlay::BTPlayClick() {
    if (!IsInPlay) {
        VidPlay->play();
        IsInPlay = true;
        SwapButtons(true);
        MediaTimer->start();
    } else if (IsInPause) {
        IsInPause = false;
        // Set before play, because the report of playing may arrive while that call is still
        // running.
        AfterResume = true;
        VidPlay->play();
        SwapButtons(true);
    }
}

void TGraphMPlay::BTPauseClick() {
    if (!IsInPlay || IsInPause) return;
    VidPlay->pause();
    IsInPause = true;
    SwapButtons(false);
}

void TGraphMPlay::BTStopClick() {
    if (IsInPlay) StopPlaying();
}

// The slider is reset under InSetTrack, so its return to 0 does not come back as a seek. The flags
// are cleared last, after which BTPlayClick takes its starting branch again.
void TGraphMPlay::StopPlaying() {
    MediaTimer->stop();
    VidPlay->stop();
    VidPlay->setPosition(0);
    ResetTrackBar();
    IsInPlay = false;
    IsInPause = false;
    AfterResume = false;
    // play stands in place again, so that the medium can be started once more
    SwapButtons(false);
}

void TGraphMPlay::PlayerNotify(bool EndOfMedium) {
    if (!IsInPlay) return;
    // The player reports playing again after a resume; that report only ends the resume. The end of the medium
    // always stops, also when it follows a resume at once.
    if (AfterResume) {
        AfterResume = false;
        if (!EndOfMedium) return;
    }
    if (EndOfMedium) StopPlaying();
}

void TGraphMPlay::ResetTrackBar() {
    InSetTrack = true;
    // The duration is a 64-bit count of milliseconds, while the slider takes an int, so longer
    // values are cut to the largest int.
    const int Length = int(std::clamp<qint64>(VidPlay->duration(), 0, std::numeric_limits<int>::max()));
    MediaTrackBar->setValue(0);
    MediaTrackBar->setMaximum(Length);
    // About 20 ticks over the whole length: 60000 ms gives one every 3000 ms. Under 20 ms the
    // division gives 0, which is raised to 1.
    MediaTrackBar->setTickInterval(std::max(1, Length / 20));
    InSetTrack = false;
}

void TGraphMPlay::MediaTimerTimer() {
    // valueChanged is delivered within setValue. Without the flag every tick would seek the player
    // to the position just read, disturbing the playback.
    InSetTrack = true;
    MediaTrackBar->setValue(int(std::min<qint64>(VidPlay->position(), MediaTrackBar->maximum())));
    InSetTrack = false;
}

void TGraphMPlay::MediaTrackBarChange() {
    if (InSetTrack) return;
    VidPlay->setPosition(MediaTrackBar->value());
    if (IsInPlay && !IsInPause) {
        VidPlay->play();
    } else {
        // a paused or stopped medium is stopped at the new position: play starts it from there
        IsInPlay = false;
        IsInPause = false;
        // BTPlayClick starts the timer again, since with IsInPlay cleared it takes the starting
        // branch.
        MediaTimer->stop();
    }
}

void TGraphMPlay::CloseMedia() {
    MediaTimer->stop();
    VidPlay->stop();
    // The empty source makes the player let go of the file, which some platforms refuse to delete
    // while it is open.
    VidPlay->setSource(QUrl());
    IsInPlay = false;
    IsInPause = false;
    AfterResume = false;
    if (MustDeleteFile && !AFileName.isEmpty()) {
        // a file that cannot be deleted stays behind
        QFile::remove(AFileName);
        // Cleared even when the deletion failed. The destructor calls CloseMedia again after a
        // close, and that second call must not delete a file that has since taken the same name.
        MustDeleteFile = false;
    }
}

void TGraphMPlay::closeEvent(QCloseEvent* Event) {
    CloseMedia();
    // A receiver that was never set or has been destroyed leaves the QPointer null, and no message
    // is posted.
    if (MsgWinHandle)
        PostMessage(MsgWinHandle, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), MsgPlayerClosed, 0);
    TQuarvoSubForm::closeEvent(Event);
}

} // namespace quarvo
