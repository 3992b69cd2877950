// The status bar of command windows: a status image, a status text, a progress bar, a cancel button and controls of
// the caller's own, packed from the left (from 1, a gap of 3) or from the right (from width - 5, a gap of 3). The
// progress bar can run an endless busy animation: every TimerTick milliseconds, on the user-interface thread, the
// animation counter rises by 7 (bar and counter back to the minimum past the maximum) and the bar steps by 10.
//
// Setters of absent elements do nothing; getters of absent elements give empty values. Nothing here raises, except
// AddStandardControl(ct_CancelButton) when the program lacks the picture "StatusbarImage_Cancel".
#pragma once

#include <QFrame>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QTimer;

namespace quarvo {

class TQuarvoSpeedButton;

enum class TStateControlType : quint8 { ct_StateImage, ct_StateText, ct_StateProgress, ct_UserControl, ct_CancelButton };
enum class TStatebarAlignment : quint8 { alLeft, alRight };

// One placed element.
struct TStatebarControl {
    TStateControlType ControlType = TStateControlType::ct_UserControl;
    TStatebarAlignment ControlAlign = TStatebarAlignment::alLeft;
    // The left edge when it was placed.
    int ControlPosition = 0;
    int ControlWidth = 0;
};

struct TAnimationSettings {
    int TimerTick = 100;
    bool Running = false;
    int AniValue = 0;
};

class TQuarvoStatusBar : public QFrame {
    Q_OBJECT
public:
    // 22 high, without frame, docked to the bottom of its parent (DockControl).
    explicit TQuarvoStatusBar(QWidget* Parent = nullptr);
    // Stops the animation first.
    ~TQuarvoStatusBar() override;

    // Creates and places one standard element; AWidth -1 for its default width (text 250, progress bar 100). A
    // user control cannot be made here: nothing happens.
    void AddStandardControl(TStateControlType AType, TStatebarAlignment AAlign, int AWidth = -1);
    // Places the caller's control (reparented to the bar), keeping its width.
    void AddUserControl(TStatebarAlignment AAlign, QWidget* AControl);
    // The image and the text from the left, the progress bar from the right.
    void InitDefault();

    const std::vector<TStatebarControl>& Controls() const { return FControlContainer; }

    // The images the status image is taken from (not owned).
    void SetImageList(const QList<QIcon>* Value) { FImageList = Value; }
    int ImageIndex() const { return FImageIndex; }
    // Nothing without image list or status image; else shows that icon of the list (none outside it).
    void SetImageIndex(int Value);
    QString Text() const;
    // Shows the text; one wider than the panel is cut to trunc(panel width x length / text width) - 8 characters
    // with "..." and becomes the panel's hint. A text that fits leaves an earlier hint in place.
    void SetText(const QString& Value);
    QColor TextColor() const;
    void SetTextColor(const QColor& Value);
    // -1 without progress bar.
    int Progress() const;
    void SetProgress(int Value);
    bool ProgressbarVisible() const;
    void SetProgressbarVisible(bool Value);
    bool CancelButtonVisible() const;
    void SetCancelButtonVisible(bool Value);

    // Called after the cancel button stopped the animation.
    std::function<void()> OnCancel;

    // Nothing without progress bar; else the counter goes to the bar's minimum and the steps start.
    void StartAnimation();
    // Stops the steps; the counter and the bar return to the bar's minimum.
    void StopAnimation();
    // One step of the animation (what the timer runs).
    void AnimationStep();
    const TAnimationSettings& AnimationSettings() const { return FAnimationSettings; }

    QLabel* StatusImage() const { return FStatusImage; }
    QLabel* StatusLabelPanel() const { return FStatusLabelPanel; }
    QProgressBar* Progressbar() const { return FProgressbar; }
    TQuarvoSpeedButton* CancelButton() const { return FCancelButton; }

private:
    void PlaceControl(QWidget* AControl, TStateControlType AType, TStatebarAlignment AAlign);
    std::vector<TStatebarControl> FControlContainer;
    QLabel* FStatusImage = nullptr;
    const QList<QIcon>* FImageList = nullptr;
    int FImageIndex = -1;
    QLabel* FStatusLabelPanel = nullptr;
    QProgressBar* FProgressbar = nullptr;
    TQuarvoSpeedButton* FCancelButton = nullptr;
    TAnimationSettings FAnimationSettings;
    QTimer* FAnimationTimer = nullptr;
};

} // namespace quarvo
