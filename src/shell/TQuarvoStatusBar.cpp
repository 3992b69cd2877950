// The status bar of TQuarvoStatusBar.h.
#include "shell/TQuarvoStatusBar.h"

#include "base/QuarvoStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>

namespace quarvo {

// Takes the parent's width before docking, because PlaceControl measures right-aligned elements
// from width(). Without a parent the frame keeps its own width and only the height becomes 22.
TQuarvoStatusBar::TQuarvoStatusBar(QWidget* Parent) : QFrame(Parent) {
    setFrameStyle(QFrame::NoFrame);
    resize(Parent ? Parent->width() : width(), 22);
    DockControl(this, TAlign::alBottom);
}

TQuarvoStatusBar::~TQuarvoStatusBar() {
    // The child widgets are still alive here, since QWidget deletes them after this body, so
    // StopAnimation may still touch the bar and the timer.
    StopAnimation();
}

// Finds the free spot by adding up the recorded widths on the same side. On the left, a 16 wide
// image lands at 1 and the next element at 1 + 16 + 3 = 20. On the right of a 600 wide bar, a 100
// wide progress bar starts at 595 - 100 = 495 and an 18 wide button at 595 - 103 - 18 = 474.
// Hidden elements keep their room, as visibility is not looked at.
void TQuarvoStatusBar::PlaceControl(QWidget* AControl, TStateControlType AType, TStatebarAlignment AAlign) {
    int position = AAlign == TStatebarAlignment::alLeft ? 1 : width() - 5;
    for (const TStatebarControl& control : FControlContainer) {
        if (control.ControlAlign != AAlign) continue;
        if (AAlign == TStatebarAlignment::alLeft)
            position += control.ControlWidth + 3;
        else
            position -= control.ControlWidth + 3;
    }
    // The width is read here and recorded for later placements, so the caller must size the
    // control first.
    const int w = AControl->width();
    const int left = AAlign == TStatebarAlignment::alLeft ? position : position - w;
    // Only x changes; the vertical offset given by the caller's geometry stays.
    AControl->move(left, AControl->y());
    if (AAlign == TStatebarAlignment::alRight && AType != TStateControlType::ct_StateText) KeepAtRightEdge(AControl);
    // Recorded last, so the loop above never counts the control being placed.
    FControlContainer.push_back({AType, AAlign, left, w});
}

void TQuarvoStatusBar::AddStandardControl(TStateControlType AType, TStatebarAlignment AAlign, int AWidth) {
    QWidget* control = nullptr;
    switch (AType) {
    case TStateControlType::ct_StateImage:
        FStatusImage = new QLabel(this);
        FStatusImage->setObjectName(QStringLiteral("StatusImage"));
        FStatusImage->setGeometry(0, 1, 16, 16);
        control = FStatusImage;
        break;
    case TStateControlType::ct_StateText:
        FStatusLabelPanel = new QLabel(this);
        FStatusLabelPanel->setObjectName(QStringLiteral("StatusLabelPanel"));
        FStatusLabelPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FStatusLabelPanel->setGeometry(0, 0, AWidth < 0 ? 250 : AWidth, height() - 4);
        control = FStatusLabelPanel;
        break;
    case TStateControlType::ct_StateProgress:
        FProgressbar = new QProgressBar(this);
        FProgressbar->setObjectName(QStringLiteral("Progressbar"));
        FProgressbar->setTextVisible(false);
        FProgressbar->setGeometry(0, 1, AWidth < 0 ? 100 : AWidth, 16);
        control = FProgressbar;
        break;
    case TStateControlType::ct_CancelButton:
        FCancelButton = new TQuarvoSpeedButton(this);
        FCancelButton->setObjectName(QStringLiteral("CancelButton"));
        FCancelButton->setAutoRaise(true);
        FCancelButton->setIcon(QIcon(QPixmap::fromImage(LoadPNGResourceBitmap(QStringLiteral("StatusbarImage_Cancel")))));
        FCancelButton->setGeometry(0, 0, 18, 18);
        // OnCancel is looked up at the click, so it may be assigned after the button is made. The
        // animation is already stopped when it runs, so the callback may start a new one.
        connect(FCancelButton, &QToolButton::clicked, this, [this] {
            GuardedCall([this] {
                StopAnimation();
                if (OnCancel) OnCancel();
            });
        });
        control = FCancelButton;
        break;
    case TStateControlType::ct_UserControl:
        // Leaves before the shared tail, which would use the null control.
        return;
    }
    // Qt leaves a child hidden when it is added to a parent that is already visible, hence the
    // explicit show.
    control->show();
    PlaceControl(control, AType, AAlign);
}

void TQuarvoStatusBar::AddUserControl(TStatebarAlignment AAlign, QWidget* AControl) {
    if (!AControl) return;
    // Reparenting hides a widget in Qt, so show must follow it. From here on the bar owns the
    // control and deletes it with its other children.
    AControl->setParent(this);
    AControl->show();
    PlaceControl(AControl, TStateControlType::ct_UserControl, AAlign);
}

void TQuarvoStatusBar::InitDefault() {
    // The call order fixes the layout: the image comes first at 1, which puts the text at 20.
    AddStandardControl(TStateControlType::ct_StateImage, TStatebarAlignment::alLeft);
    AddStandardControl(TStateControlType::ct_StateText, TStatebarAlignment::alLeft);
    AddStandardControl(TStateControlType::ct_StateProgress, TStatebarAlignment::alRight);
}

void TQuarvoStatusBar::SetImageIndex(int Value) {
    if (!FImageList || !FStatusImage) return;
    // The index is kept even when it lies outside the list: with 3 icons, 3 empties the label and
    // ImageIndex gives 3. After the early return above the old index remains.
    FImageIndex = Value;
    FStatusImage->clear();
    if (Value >= 0 && Value < FImageList->size()) FStatusImage->setPixmap(FImageList->at(Value).pixmap(16, 16));
    FStatusImage->update();
}

QString TQuarvoStatusBar::Text() const {
    // Gives what the label shows, so after a cut by SetText this is the shortened text; the full
    // one is in the tooltip.
    return FStatusLabelPanel ? FStatusLabelPanel->text() : QString();
}

void TQuarvoStatusBar::SetText(const QString& Value) {
    if (!FStatusLabelPanel) return;
    FStatusLabelPanel->setText(Value);
    const int textWidth = QFontMetrics(font()).horizontalAdvance(Value);
    if (textWidth <= FStatusLabelPanel->width()) return;
    // The 64-bit product cannot overflow for long texts, and textWidth is above the panel width
    // here, so it is not zero. Example: a panel of 250 and 60 characters 400 wide give 250 x 60 /
    // 400 = 37, less 8 is 29.
    const int n = int(qint64(FStatusLabelPanel->width()) * Value.size() / textWidth) - 8;
    FStatusLabelPanel->setText(ShortenText(Value, n));
    FStatusLabelPanel->setToolTip(Value);
}

QColor TQuarvoStatusBar::TextColor() const {
    return FStatusLabelPanel ? FStatusLabelPanel->palette().color(QPalette::WindowText)
                             : palette().color(QPalette::WindowText);
}

void TQuarvoStatusBar::SetTextColor(const QColor& Value) {
    if (!FStatusLabelPanel) return;
    // Changes one role in a copy of the label's palette, so its other colours survive.
    QPalette palette = FStatusLabelPanel->palette();
    palette.setColor(QPalette::WindowText, Value);
    FStatusLabelPanel->setPalette(palette);
}

int TQuarvoStatusBar::Progress() const {
    return FProgressbar ? FProgressbar->value() : -1;
}

void TQuarvoStatusBar::SetProgress(int Value) {
    if (FProgressbar) FProgressbar->setValue(Value);
}

bool TQuarvoStatusBar::ProgressbarVisible() const {
    // isHidden tells whether the element itself was hidden, so the answer is still true while the
    // window around it is not yet shown.
    return FProgressbar && !FProgressbar->isHidden();
}

void TQuarvoStatusBar::SetProgressbarVisible(bool Value) {
    if (FProgressbar) FProgressbar->setVisible(Value);
}

bool TQuarvoStatusBar::CancelButtonVisible() const {
    return FCancelButton && !FCancelButton->isHidden();
}

void TQuarvoStatusBar::SetCancelButtonVisible(bool Value) {
    if (FCancelButton) FCancelButton->setVisible(Value);
}

void TQuarvoStatusBar::StartAnimation() {
    if (!FProgressbar) return;
    // Only the counter is reset; the bar goes on from the value it has.
    FAnimationSettings.AniValue = FProgressbar->minimum();
    FAnimationSettings.Running = true;
    // The timer is made and connected once. Connecting on each start would run several steps per
    // tick.
    if (!FAnimationTimer) {
        FAnimationTimer = new QTimer(this);
        connect(FAnimationTimer, &QTimer::timeout, this, [this] { AnimationStep(); });
    }
    FAnimationTimer->start(FAnimationSettings.TimerTick);
}

void TQuarvoStatusBar::StopAnimation() {
    if (FAnimationTimer) FAnimationTimer->stop();
    FAnimationSettings.Running = false;
    if (!FProgressbar) return;
    FAnimationSettings.AniValue = FProgressbar->minimum();
    // Runs even when no animation was going, so a value set through SetProgress is lost too.
    FProgressbar->setValue(FProgressbar->minimum());
}

// Two counters run side by side. With a range of 0 to 100 and the bar at 0, it reaches 100 at step
// 10 and wraps to 0 at step 11. At step 15 the counter gets to 105, both go to 0, and the bar ends
// that step at 10.
void TQuarvoStatusBar::AnimationStep() {
    if (!FProgressbar) return;
    FAnimationSettings.AniValue += 7;
    if (FAnimationSettings.AniValue > FProgressbar->maximum()) {
        // Must come before the bar's value is read below, so that the step of 10 starts from the
        // minimum.
        FProgressbar->setValue(FProgressbar->minimum());
        FAnimationSettings.AniValue = FProgressbar->minimum();
    }
    // A step past the maximum wraps to the minimum.
    const int next = FProgressbar->value() + 10;
    // QProgressBar ignores values outside its range, so without the wrap the bar would stand still
    // near its maximum.
    FProgressbar->setValue(next > FProgressbar->maximum() ? FProgressbar->minimum() : next);
}

} // namespace quarvo
