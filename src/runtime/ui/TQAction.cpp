/*
 * Shows the progress of long operations in one shared window with a main bar, a second line for
 * nested operations, a download panel and an estimate of the remaining time. Start and Stop are
 * counted in FUsageCnt: the outermost Start sets up the timers and places the window, a short
 * timer shows it, and the outermost Stop hides it and gives the starting window back its input.
 * Most setters also process pending events, which keeps the window painted and lets timers and
 * cancel clicks run inside the caller's work. Cancelling sets the global ProgressCancelled, which
 * the running operation has to check for itself. While progress is switched off or locked by an
 * owner, starts and stops are still counted but the display is left alone.
 */
#include "runtime/ui/TQAction.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <exception>

namespace quarvo {

namespace {

constexpr quint16 TextJustAMoment = 1657;   // "Just a moment..."
constexpr quint16 TextCancel = 1652;        // "Cancel"
constexpr quint16 TextRemainingTime = 4710; // "Remaining time"
constexpr quint16 TextCalculation = 4537;   // "Calculation"
constexpr quint16 TextSeconds = 7813;
constexpr quint16 TextMinute = 7809;
constexpr quint16 TextMinutes = 3401;
constexpr quint16 TextHour = 7810;
constexpr quint16 TextHours = 6498;
constexpr quint16 TextDay = 4711;
constexpr quint16 TextDays = 6425;

// Layout arithmetic works at 96 DPI; Qt scales logical pixels.
constexpr int PixelsPerInch = 96;
constexpr int WidthWithCancel = 410;
constexpr int WidthWithoutCancel = 350;
constexpr int ClientWidth = 399;
constexpr int StdPanelHeight = 87;
constexpr int ProcessTimePanelHeight = 36;
constexpr int ImageColumnWidth = 35;
// An operation that ends within this time never shows the window, unless it was started with
// qdaOpt_ForceShow.
constexpr int ShowDelay = 500;         // ms
constexpr int EstimateInterval = 5000; // ms
constexpr int FontPixelSize = 11;
constexpr QRgb Bullet1Color = qRgb(102, 153, 204);
constexpr QRgb Bullet2Color = qRgb(212, 0, 254);

// Showing, focusing and hiding windows never fails the caller.
template <class F> void Swallow(F&& Body) {
    // Only exceptions derived from std::exception stop here; others still reach the caller.
    try {
        Body();
    } catch (const std::exception&) {
    }
}

// n rounded up to the next multiple of 5.
int Up5(int n) {
    // Works for n >= 0 by integer division: 12 gives 16 / 5 * 5 = 15, 15 stays 15 and 0 stays 0.
    return (n + 4) / 5 * 5;
}

QString LocalizedProcessTimeCaption(const QString& Remaining) {
    return GetTextColon(TextRemainingTime) + QStringLiteral("  ") + Remaining;
}

// A filled circle before an action line.
class TBullet : public QWidget {
public:
    TBullet(QWidget* Parent, QRgb Color) : QWidget(Parent), FColor(Color) {}

protected:
    void paintEvent(QPaintEvent*) override {
        GuardedPaintCall([this] {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QColor(FColor));
            p.setBrush(QColor(FColor));
            // The inset of half a pixel keeps the outline inside the widget: in a bullet 12 pixels
            // wide the ellipse runs from 0.5 to 11.5, and the pen adds half a pixel on either
            // side.
            p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        });
    }

private:
    QRgb FColor;
};

// The window itself: a parentless dialog with its own taskbar entry, a dialog border and no border icons.
class TQActionForm : public QDialog {
public:
    explicit TQActionForm(TQAction& Owner) : QDialog(nullptr), FOwner(Owner) {}

    // Escape and closing the window both come here.
    void reject() override {
        // The cancel state is set before the dialog hides. Hiding does not end the operation: the
        // count stays, and the starting window remains disabled until the outermost Stop.
        GuardedCall([this] {
            FOwner.FormClose();
            QDialog::reject();
        });
    }

private:
    TQAction& FOwner;
};

TQuarvoLabel* NewLabel(QWidget* Parent, const char* Name, const QRect& Geometry, bool WordWrap) {
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->SetAutoSize(false);
    label->SetWordWrap(WordWrap);
    label->setGeometry(Geometry);
    return label;
}

TQuarvoLabel* NewAutoLabel(QWidget* Parent, const char* Name, const QPoint& Pos) {
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->move(Pos);
    return label;
}

// The cancel picture of the command image list; none while the image module does not exist.
QIcon CancelIcon() {
    // The range check covers an image list with fewer pictures than the enumeration has values;
    // the button then has no icon.
    const int image = static_cast<int>(CDB_MethodImages::MI_Cancel);
    return MethodImages48 && image < MethodImages48->size() ? (*MethodImages48)[image] : QIcon();
}

// Serves both button classes, so the two cancel buttons share their focus policy and picture.
template <class Button>
Button* NewCancelButton(QWidget* Parent, const char* Name, const QRect& Geometry, int IconSize) {
    auto* button = new Button(Parent);
    button->setObjectName(QLatin1String(Name));
    button->setGeometry(Geometry);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setIcon(CancelIcon());
    return button;
}

QProgressBar* NewBar(QWidget* Parent, const char* Name, const QRect& Geometry, Qt::Orientation Orientation) {
    auto* bar = new QProgressBar(Parent);
    bar->setObjectName(QLatin1String(Name));
    bar->setOrientation(Orientation);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setGeometry(Geometry);
    return bar;
}

// A bevel line along the top of a panel: the first row of the panel's column, which it returns.
QVBoxLayout* AddTopLine(QWidget* Panel) {
    auto* line = new QFrame(Panel);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setFixedHeight(2);
    QVBoxLayout* column = NewColumnLayout(Panel);
    column->addWidget(line);
    return column;
}

// Sets a bar's value inside its range (a progress bar ignores values outside it).
void SetBarValue(QProgressBar* Bar, int Value) {
    // Bounds the value before setting it: with a range of 0 to 100, 130 becomes 100 and -5 becomes
    // 0. The inner qMax keeps the upper bound from falling below the lower one, as qBound
    // requires.
    Bar->setValue(qBound(Bar->minimum(), Value, qMax(Bar->minimum(), Bar->maximum())));
}

// Sets a bar's maximum and keeps its value inside the new range.
void SetBarMaximum(QProgressBar* Bar, int Value) {
    // The value is read first because QProgressBar resets itself when its value falls outside a
    // new range. A bar at 80 whose maximum drops to 50 therefore shows 50 and not an empty bar.
    const int old = Bar->value();
    Bar->setMaximum(Value);
    SetBarValue(Bar, old);
}

} // namespace

// The widgets and timers are raw pointers because they belong to Form's Qt object tree and go with
// it. The timers are null outside an operation. StartForm is a guarded pointer, since that window
// may be destroyed while an operation runs.
struct TQAction::Private {
    TQActionForm* Form = nullptr;
    TQuarvoPanel* StdPanel = nullptr;
    TBullet* Bullet1 = nullptr;
    TBullet* Bullet2 = nullptr;
    TQuarvoLabel* AL1 = nullptr;
    TQuarvoLabel* AL2 = nullptr;
    QProgressBar* PF1 = nullptr;
    TQuarvoButton* BTCancel = nullptr;
    TQuarvoLabel* LBStop = nullptr;
    TQuarvoPanel* WebPanel = nullptr;
    TQuarvoLabel* WebLB1 = nullptr;
    QProgressBar* PBar = nullptr;
    TQuarvoLabel* LBC = nullptr;
    TQuarvoToolButton* BtWebCancel = nullptr;
    TQuarvoPanel* PNProcessTime = nullptr;
    TQuarvoImage* ImageTime = nullptr;
    TQuarvoLabel* LBProcessTime = nullptr;
    QTimer* ProcessTimer = nullptr;
    QTimer* ShowTimer = nullptr;
    QPointer<QWidget> StartForm;
    // The busy window disabled StartForm; the outermost stop (or the destruction) enables it again.
    bool StartFormDisabled = false;
    // An empty clock means the system time; see CurrentTime.
    TClock Clock;
};

namespace {

// Gates nearly everything that touches the display. The lock does not ask who is calling, so it
// silences its holder too.
bool Active() {
    return ProgressWindowEnabled && !ProgressOwnerLocked;
}

} // namespace

TQAction::TQAction() : d(std::make_unique<Private>()) {
    auto* form = new TQActionForm(*this);
    d->Form = form;
    form->setObjectName(QStringLiteral("QAction"));
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontPixelSize);
    form->setFont(font);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, Qt::black);
    form->setPalette(palette);

    d->StdPanel = new TQuarvoPanel(form);
    d->StdPanel->setObjectName(QStringLiteral("StdPanel"));
    // The geometries given here agree with the layouts added below, which take over the placing of
    // the panels.
    d->StdPanel->setGeometry(0, 0, ClientWidth, StdPanelHeight);
    d->StdPanel->setFixedHeight(StdPanelHeight);
    d->Bullet1 = new TBullet(d->StdPanel, Bullet1Color);
    d->Bullet1->setObjectName(QStringLiteral("Bullet1"));
    d->Bullet1->setGeometry(11, 11, 12, 12);
    d->AL1 = NewLabel(d->StdPanel, "AL1", QRect(32, 11, 260, 26), true);
    d->Bullet2 = new TBullet(d->StdPanel, Bullet2Color);
    d->Bullet2->setObjectName(QStringLiteral("Bullet2"));
    d->Bullet2->setGeometry(20, 49, 12, 12);
    d->AL2 = NewLabel(d->StdPanel, "AL2", QRect(41, 49, 251, 26), true);
    d->PF1 = NewBar(d->StdPanel, "PF1", QRect(303, 8, 16, 70), Qt::Vertical);
    d->BTCancel = NewCancelButton<TQuarvoButton>(d->StdPanel, "BTCancel", QRect(337, 8, 54, 54), MethodImageSize);
    d->LBStop = NewLabel(d->StdPanel, "LBStop", QRect(325, 65, 77, 20), false);
    d->LBStop->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    d->WebPanel = new TQuarvoPanel(form);
    d->WebPanel->setObjectName(QStringLiteral("WebPanel"));
    d->WebPanel->setGeometry(0, StdPanelHeight, ClientWidth, 0);
    QVBoxLayout* webColumn = AddTopLine(d->WebPanel);
    d->WebLB1 = NewAutoLabel(d->WebPanel, "WebLB1", QPoint(17, 11));
    d->PBar = NewBar(d->WebPanel, "PBar", QRect(15, 26, 304, 17), Qt::Horizontal);
    d->PBar->setFixedHeight(17);
    d->LBC = NewAutoLabel(d->WebPanel, "LBC", QPoint(17, 57));
    // Its caption stands under the picture, which is drawn smaller to leave room for it.
    d->BtWebCancel = NewCancelButton<TQuarvoToolButton>(d->WebPanel, "BtWebCancel", QRect(337, 5, 54, 54), 32);
    d->BtWebCancel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    d->BtWebCancel->setFixedSize(54, 54);
    // The bar stretches with the window, the button keeps 8 pixels to the right edge; the labels stay where
    // they are.
    QHBoxLayout* webRow = NewRowLayout(nullptr, QMargins(15, 3, 8, 0), 18);
    // At the client width of 399 the row gives back the geometry set above: the button stands at
    // 399 - 8 - 54 = 337, and the bar gets 337 - 18 - 15 = 304 pixels.
    webColumn->addLayout(webRow);
    webColumn->addStretch(1);
    // The margin of 21, the row's 3 and the bevel line's 2 add up to the bar's top of 26.
    QVBoxLayout* barColumn = NewColumnLayout(nullptr, QMargins(0, 21, 0, 0));
    webRow->addLayout(barColumn, 1);
    barColumn->addWidget(d->PBar);
    barColumn->addStretch(1);
    webRow->addWidget(d->BtWebCancel, 0, Qt::AlignTop);
    d->WebPanel->hide();

    d->PNProcessTime = new TQuarvoPanel(form);
    d->PNProcessTime->setObjectName(QStringLiteral("PNProcessTime"));
    d->PNProcessTime->setGeometry(0, 0, ClientWidth, ProcessTimePanelHeight);
    d->PNProcessTime->setFixedHeight(ProcessTimePanelHeight);
    QVBoxLayout* timeColumn = AddTopLine(d->PNProcessTime);
    auto* imageColumn = new TQuarvoPanel(d->PNProcessTime);
    imageColumn->setGeometry(0, 0, ImageColumnWidth, ProcessTimePanelHeight);
    imageColumn->setFixedWidth(ImageColumnWidth);
    QHBoxLayout* timeRow = NewRowLayout(nullptr);
    timeColumn->addLayout(timeRow, 1);
    timeRow->addWidget(imageColumn);
    timeRow->addStretch(1);
    d->ImageTime = new TQuarvoImage(imageColumn);
    d->ImageTime->setObjectName(QStringLiteral("ImageTime"));
    d->ImageTime->setGeometry(9, 6, PropertyImageSize, PropertyImageSize);
    if (PropertyImages) d->ImageTime->SetImageFromImageList(*PropertyImages, int(CPR_PropertiesImages::PR_Time));
    d->LBProcessTime = NewAutoLabel(d->PNProcessTime, "LBProcessTime", QPoint(32, 9));
    // The label begins at x = 32 while the image column reaches to 35, so the label has to lie
    // above it.
    d->LBProcessTime->raise();
    d->PNProcessTime->hide();

    // The standard panel on top, the web panel under it (over the rest, or as high as the standard panel when it
    // stands alone), the process time at the bottom; hidden panels take no room.
    QVBoxLayout* column = NewColumnLayout(form);
    column->addWidget(d->StdPanel);
    column->addWidget(d->WebPanel, 1);
    column->addStretch(0);
    column->addWidget(d->PNProcessTime);

    // The form is the context object, so the connection ends with it.
    QObject::connect(d->BTCancel, &QPushButton::clicked, form, [this] { GuardedCall([this] { BtCancelClick(); }); });
    QObject::connect(d->BtWebCancel, &QToolButton::clicked, form,
                     [this] { GuardedCall([this] { BtWebCancelClick(); }); });

    LocalizeCaptions();
    d->AL1->SetCaption(QString());
    d->AL2->SetCaption(QString());
    // The height without the time panel, 87 + 32 = 119. Stop returns to it after ProcessTimerTimer
    // has made the window taller.
    FInitialHeight = d->StdPanel->height() + 32;
    form->setFixedSize(WidthWithCancel, FInitialHeight);
}

TQAction::~TQAction() {
    FreeTimers();
    // Covers an operation that was not stopped before the destruction; the starting window would
    // otherwise stay disabled.
    if (d->StartFormDisabled && d->StartForm) d->StartForm->setEnabled(true);
    delete d->Form;
}

// ---- starting and stopping ----

void TQAction::Start(const QString& Caption, int AMax, TQDActionOptions Options) {
    // Counted before the check for an inactive window, so that a later Stop finds its Start even
    // if the switch or the lock changes in between.
    ++FUsageCnt;
    ProgressBusy = true;
    if (!Active()) return;
    if (FUsageCnt == 1) {
        FStarted = false;
        // Drops timers that may be left over before new ones are made, so that one pair at most is
        // running.
        FreeTimers();
        d->ProcessTimer = new QTimer(d->Form);
        d->ProcessTimer->setInterval(EstimateInterval);
        QObject::connect(d->ProcessTimer, &QTimer::timeout, d->Form,
                         [this] { GuardedCall([this] { ProcessTimerTimer(); }); });
        d->ProcessTimer->start();
        // The reference point of the remaining-time estimate. Nested starts leave it, since the
        // estimate concerns the outermost operation.
        FProcessTimerStart = CurrentTime();
        d->LBProcessTime->SetCaption(LocalizedProcessTimeCaption(GetTextEllipsis(TextCalculation)));
        d->ShowTimer = new QTimer(d->Form);
        d->ShowTimer->setSingleShot(true);
        d->ShowTimer->setInterval(ShowDelay);
        QObject::connect(d->ShowTimer, &QTimer::timeout, d->Form,
                         [this] { GuardedCall([this] { ShowTimerTimer(); }); });
        d->ShowTimer->start();
    }
    ShowSecondLine();
    AppProcessMessages();
    // For a nested start these two calls leave the main bar as it is, unless that level has
    // captured it; they still process events.
    SetMax(AMax);
    SetPosition(0);
    if (FUsageCnt == 2) d->AL2->SetCaption(Caption);
    if (FUsageCnt == 1) {
        // Stored before PlaceWindow and ShowWindow, which read the options from the field.
        FStartOptions = Options;
        d->Form->setWindowTitle(Caption);
        d->AL1->SetCaption(Caption);
        d->AL2->SetCaption(QString());
        // Reset by an outermost start only: a nested start must not wipe out a cancel the user has
        // already asked for.
        ProgressCancelled = false;
        PlaceWindow();
        StartWaitCursor();
        FWaitCursorStarted = true;
        if (Options.Contains(TQDActionOption::qdaOpt_ForceShow)) ShowWindow();
    }
}

void TQAction::Start(quint16 CaptionID, int AMax, TQDActionOptions Options) {
    Start(GetText(CaptionID), AMax, Options);
}

void TQAction::StartCaptureMain(const QString& Caption, int AMax, TQDActionOptions Options) {
    Start(Caption, AMax, Options);
    // The level can be recorded only after Start has counted it. Start's own SetMax and
    // SetPosition did not yet reach the bar of a nested level, which is why they are repeated
    // here.
    FMainCaptured = FUsageCnt;
    SetMax(AMax);
    SetPosition(0);
    SetActionTxt(Caption);
}

void TQAction::StartCaptureMain(quint16 CaptionID, int AMax, TQDActionOptions Options) {
    StartCaptureMain(GetText(CaptionID), AMax, Options);
}

void TQAction::Stop() {
    // Held at 0, so a surplus Stop cannot make the next Start look like something other than the
    // outermost one.
    FUsageCnt = qMax(0, FUsageCnt - 1);
    if (FUsageCnt == 0) {
        FreeTimers();
        d->PNProcessTime->hide();
    }
    if (Active()) {
        ShowSecondLine();
        AppProcessMessages();
    }
    // An inner Stop ends here; what follows takes down the window and belongs to the outermost
    // one.
    if (FUsageCnt > 0) return;

    QDialog* form = d->Form;
    if (form->height() != FInitialHeight) form->setFixedSize(form->width(), FInitialHeight);
    // Cleared even while the window is inactive, just as Start sets it before its check.
    ProgressBusy = false;
    // Only the start that turned the wait cursor on turns it off: a stop after an inactive start, or the extra
    // stops of StopAll, would otherwise take the level below 0, and the wait cursor would never show again.
    if (FWaitCursorStarted) {
        FWaitCursorStarted = false;
        StopWaitCursor();
    }
    if (FStarted || d->StartFormDisabled) {
        if (QWidget* startForm = d->StartForm.data()) {
            Swallow([&] {
                // Enabled and activated before the progress window is hidden, because a disabled
                // window cannot take the activation.
                startForm->setEnabled(true);
                if (startForm->isVisible()) startForm->activateWindow();
            });
        }
        d->StartFormDisabled = false;
    }
    if (FStarted) {
        Swallow([&] {
            // Changing a window flag makes Qt hide a shown window, hence the test before hide().
            form->setWindowFlag(Qt::WindowStaysOnTopHint, false);
            if (form->isVisible()) form->hide();
        });
        FStarted = false;
    }
}

void TQAction::StopCaptureMain() {
    Stop();
    // Without this a later operation on the same level would drive the main bar: after a capture
    // on level 2, the next plain nested Start would match it again.
    FMainCaptured = 0;
}

void TQAction::StopAll() {
    // Runs one Stop more than was counted, so the final clean-up happens even at a count of 0. The
    // number is fixed before the loop because Stop changes FUsageCnt.
    for (int n = FUsageCnt + 1; n > 0; --n) Stop();
}

// ---- the main bar and the action lines ----

bool TQAction::BarDriven() const {
    // The bar belongs to level 1 and to the captured level. With a capture on level 3, calls on
    // levels 1 and 3 move it and calls on level 2 do not.
    return FUsageCnt == 1 || FUsageCnt == FMainCaptured;
}

// Gives 0 on a level that does not drive the bar, so an inner operation does not see the outer
// one's range.
int TQAction::Max() const {
    return BarDriven() ? d->PF1->maximum() : 0;
}

void TQAction::SetMax(int Value) {
    if (BarDriven() && Active()) SetBarMaximum(d->PF1, Value);
    // Events are processed even when the bar was not touched, so a nested operation still keeps
    // the window responsive. Callers must expect handlers to run inside this call.
    AppProcessMessages();
}

int TQAction::Position() const {
    return BarDriven() ? d->PF1->value() : 0;
}

void TQAction::SetPosition(int Value) {
    if (BarDriven() && Active()) SetBarValue(d->PF1, Value);
    AppProcessMessages();
}

void TQAction::IncProgressPosition() {
    // The value is bounded, so further steps at the maximum leave the bar full.
    if (BarDriven() && Active()) SetBarValue(d->PF1, d->PF1->value() + 1);
    AppProcessMessages();
}

void TQAction::SetActionTxt(const QString& Value) {
    if (Active()) {
        // Level 1 writes the first line, level 2 and the captured level the second. On other
        // deeper levels the text is dropped.
        if (FUsageCnt == 1)
            d->AL1->SetCaption(Value);
        else if (FUsageCnt == 2 || FUsageCnt == FMainCaptured)
            d->AL2->SetCaption(Value);
    }
    AppProcessMessages();
}

void TQAction::SetActionRes(quint16 Value) {
    SetActionTxt(GetText(Value));
}

void TQAction::SetActionTxtInc(const QString& Value) {
    // Both calls process events, so the bar may be painted one step ahead of its text.
    IncProgressPosition();
    SetActionTxt(Value);
}

void TQAction::SetActionResInc(quint16 Value) {
    IncProgressPosition();
    SetActionRes(Value);
}

void TQAction::ShowSecondLine() {
    const bool nested = FUsageCnt > 1;
    d->Bullet2->setVisible(nested);
    d->AL2->setVisible(nested);
}

// ---- the window ----

void TQAction::CheckShowHandCancel(bool WithCancel) {
    d->BTCancel->setVisible(WithCancel);
    d->LBStop->setVisible(WithCancel);
    d->BtWebCancel->setVisible(WithCancel);
    // The factor is 96 / 96, which leaves 410 or 350. The narrow form still holds the vertical
    // bar, which ends at 303 + 16 = 319; the hidden cancel controls begin at 325.
    const int width = MulDiv(PixelsPerInch, WithCancel ? WidthWithCancel : WidthWithoutCancel, 96);
    d->Form->setFixedSize(width, d->Form->height());
}

bool TQAction::CancelOffered() const {
    if (FUsageCnt == 0 || !Active()) return false;
    // isVisibleTo asks whether the button would show if the form did, so the answer is right
    // during the show delay too. A button in a hidden panel does not count.
    return d->BTCancel->isVisibleTo(d->Form) || d->BtWebCancel->isVisibleTo(d->Form);
}

QEventLoop::ProcessEventsFlags SynchronousWaitFlags() {
    // User input is let through only when there is a cancel button to click; otherwise a waiting
    // loop could start other actions in the program. QAction is a pointer here, not Qt's class of
    // that name.
    return QAction && QAction->CancelOffered() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

void TQAction::PlaceWindow() {
    d->StartForm = GetModalOrMainForm();
    // Sets the width first, since the placement below is calculated from the form's size.
    CheckShowHandCancel(FStartOptions.Contains(TQDActionOption::qdaOpt_AllowCancel));
    QPoint centre;
    if (QWidget* startForm = d->StartForm.data())
        centre = startForm->frameGeometry().center();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        centre = screen->availableGeometry().center();
    QPoint topLeft;
    // When no fitting position is found the window stays where it was.
    if (FitPointToMonitor(centre, 2, d->Form->width(), d->Form->height(), topLeft)) d->Form->move(topLeft);
}

void TQAction::ShowWindow() {
    QDialog* form = d->Form;
    // The flag is set before show(), because changing it on a shown window would hide it. Each
    // step has its own Swallow, so a failure in one does not skip the next.
    Swallow([&] {
        if (FStartOptions.Contains(TQDActionOption::qdaOpt_StayOnTop))
            form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    });
    Swallow([&] {
        if (QWidget* startForm = d->StartForm.data(); startForm && startForm->isVisible()) {
            startForm->setEnabled(false);
            // Recorded so that Stop and the destructor enable only a window that was disabled
            // here.
            d->StartFormDisabled = true;
        }
    });
    Swallow([&] {
        if (form->isHidden()) {
            form->show();
            AppProcessMessages();
        }
    });
    // Set even if showing failed, so that the outermost Stop still cleans up.
    FStarted = true;
    // Brings a modal dialog other than the starting window, for example one opened during the show
    // delay, above the progress window.
    if (QWidget* modal = FindModalForm(); modal && modal != d->StartForm.data()) Swallow([&] { modal->raise(); });
}

void TQAction::ShowTimerTimer() {
    if (d->ShowTimer) d->ShowTimer->stop();
    // A window already shown by qdaOpt_ForceShow is left alone when the delay runs out.
    if (FUsageCnt > 0 && !FStarted) ShowWindow();
}

void TQAction::ProcessTimerTimer() {
    // isHidden looks at the panel's own state and not the window's, so the window grows once per
    // operation. With a picture of 16 pixels the height becomes 16 * 2 + 119 = 151.
    if (d->PNProcessTime->isHidden()) {
        d->PNProcessTime->show();
        d->Form->setFixedSize(d->Form->width(), d->ImageTime->height() * 2 + FInitialHeight);
    }
    const int remaining = RemainingSeconds();
    // 0 means that no estimate is possible yet; the caption keeps its last text.
    if (remaining == 0) return;
    d->LBProcessTime->SetCaption(LocalizedProcessTimeCaption(RemainingTimeText(remaining)));
    AppProcessMessages();
}

// Extrapolates the elapsed time over the whole bar. With 30 s gone at position 50 of 200, one step
// takes 600 thousandths of a second, the whole 120 s, and 90 s remain.
int TQAction::RemainingSeconds() const {
    const int position = d->PF1->value();
    // Also keeps the division by the position below away from zero.
    if (position <= 0) return 0;
    const double seconds = std::abs(CurrentTime() - FProcessTimerStart) * 86400.0;
    // Keeps the conversion to int within its range, and rejects a clock that gives no finite
    // number.
    if (!std::isfinite(seconds) || seconds > 2.0e9) return 0;
    // Whole seconds, measured in milliseconds first so that 10 s stored as days does not become 9.
    const int elapsed = int(std::llround(seconds * 1000.0) / 1000);
    const int perMille = MulDiv(elapsed, 1000, position);
    const int remaining = MulDiv(d->PF1->maximum(), perMille, 1000) - elapsed;
    // Rounding can put the total just under the elapsed time: 1000 s at 3000 of 3000 gives 333 per
    // mille, then 999 - 1000 = -1. The result is 1, because 0 would mean an unknown time to the
    // caller of this method.
    return remaining < 0 ? 1 : remaining;
}

QString TQAction::RemainingTimeText(int Seconds) {
    QStringList parts;
    const auto add = [&parts](int Count, quint16 One, quint16 Many) {
        parts << QString::number(Count) << GetText(Count == 1 ? One : Many);
    };
    if (Seconds <= 0) return GetTextEllipsis(TextCalculation);
    if (Seconds <= 60) {
        // Up to a minute is rounded up to steps of five: 42 shows as 45.
        parts << QString::number(Up5(Seconds)) << GetText(TextSeconds);
    } else if (Seconds < 300) {
        add(Seconds / 60, TextMinute, TextMinutes);
        // Capped because rounding up could reach a full minute: 119 s is 1 minute and 59 s, which
        // would become 60 and is shown as 55. A whole minute leaves out the seconds.
        const int s = qMin(Up5(Seconds % 60), 55);
        if (s >= 5) parts << QString::number(s) << GetText(TextSeconds);
    } else if (Seconds < 3600) {
        // Rounds up to whole minutes: 300 gives 5 and 301 gives 6.
        parts << QString::number((Seconds - 1) / 60 + 1) << GetText(TextMinutes);
    } else if (Seconds < 86400) {
        const int h = Seconds / 3600;
        add(h, TextHour, TextHours);
        // Minutes beyond the full hours, rounded down: 7500 s is 2 hours and 125 - 120 = 5
        // minutes.
        const int mi = qMin(Seconds / 60 - h * 60, 59);
        if (mi > 0) add(mi, TextMinute, TextMinutes);
    } else {
        const int days = Seconds / 86400;
        add(days, TextDay, TextDays);
        // Hours beyond the full days, rounded down: 100000 s is 1 day and 13600 / 3600 = 3 hours.
        const int h = qMin((Seconds - days * 86400) / 3600, 23);
        if (h > 0) add(h, TextHour, TextHours);
    }
    return parts.join(QLatin1Char(' '));
}

void TQAction::LocalizeCaptions() {
    // Replaces the title of a running operation too; the next outermost Start sets its own again.
    d->Form->setWindowTitle(GetText(TextJustAMoment));
    d->LBStop->SetCaption(GetText(TextCancel));
    d->BtWebCancel->setText(GetText(TextCancel));
    d->LBProcessTime->SetCaption(LocalizedProcessTimeCaption(GetTextEllipsis(TextCalculation)));
}

// Stops and disconnects the timers and clears their pointers at once; just the deletion waits for
// the event loop. A second call finds null pointers and does nothing.
void TQAction::FreeTimers() {
    // Deleted later: a timer may be stopped from inside its own handler (the handlers process events).
    for (QTimer** timer : {&d->ProcessTimer, &d->ShowTimer}) {
        if (!*timer) continue;
        (*timer)->stop();
        (*timer)->disconnect();
        (*timer)->deleteLater();
        *timer = nullptr;
    }
}

// ---- the download bar ----

int TQAction::WebBarMax() const {
    return Active() ? d->PBar->maximum() : 0;
}

void TQAction::SetWebBarMax(int Value) {
    // Unlike the main bar, the download bar takes values on whatever nesting level the caller is.
    if (Active()) SetBarMaximum(d->PBar, Value);
    AppProcessMessages();
}

void TQAction::SetWebBarPosition(int Value) {
    if (Active()) SetBarValue(d->PBar, Value);
    AppProcessMessages();
}

void TQAction::SetWebBarLabelCaption(const QString& Value) {
    if (Active()) d->WebLB1->SetCaption(Value);
    AppProcessMessages();
}

void TQAction::SetLBCCaption(const QString& Value) {
    // Does not process events itself, so the new text is painted when a later call does.
    if (Active()) d->LBC->SetCaption(Value);
}

void TQAction::SetWebStandAlone() {
    d->StdPanel->hide();
    // A hidden panel keeps its size, so the height can still be read after hide().
    d->WebPanel->setFixedHeight(d->StdPanel->height());
    d->WebPanel->show();
}

void TQAction::ResetWebStandAlone() {
    d->StdPanel->show();
    // A fixed height sets both the minimum and the maximum, so both have to be released.
    d->WebPanel->setMinimumHeight(0);
    d->WebPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    d->WebPanel->hide();
}

// ---- the owner lock ----

void TQAction::ProgressOwnerLock(bool Take, QString& Token) {
    if (Take && !ProgressOwnerLocked) {
        // The new token goes back through the parameter, and the caller must keep it: the release
        // below compares it with the stored one. A token that does not match leaves the lock in
        // place.
        Token = NewGUIDText();
        ProgressOwnerToken = Token;
        ProgressOwnerLocked = true;
    } else if (Token == ProgressOwnerToken) {
        ProgressOwnerToken.clear();
        ProgressOwnerLocked = false;
    }
}

// ---- handlers ----

void TQAction::BtCancelClick() {
    // Only raises the flag; the window stays until the operation notices the flag and calls Stop.
    ProgressCancelled = true;
}

// Cancels through the program's HTTP client when there is one (its Abort sets the cancel flag and stops the
// running transfer at its next data block).
void TQAction::BtWebCancelClick() {
    if (QuarvoHTTP)
        QuarvoHTTP->Abort();
    else
        ProgressCancelled = true;
}

// Closing the window cancels the operation; a download is stopped only while its panel shows, so that a transfer
// inside an operation with its own panel runs to its end.
void TQAction::FormClose() {
    ProgressCancelled = true;
    if (!d->WebPanel->isHidden()) BtWebCancelClick();
}

// ---- state and controls ----

QWidget* TQAction::StartForm() const {
    // Null before the first placement and after that window has been destroyed.
    return d->StartForm.data();
}

void TQAction::SetClock(TClock Clock) {
    d->Clock = std::move(Clock);
}

TDateTime TQAction::CurrentTime() const {
    // Start and RemainingSeconds both read the time here, so a clock set by SetClock governs the
    // estimate as a whole.
    return d->Clock ? d->Clock() : Now();
}

// This and the accessors below hand out objects owned by the form; the pointers are valid no
// longer than this TQAction.
QDialog* TQAction::Window() const {
    return d->Form;
}
bool TQAction::Visible() const {
    // False during the show delay although an operation is running; ProgressBusy tells whether one
    // is.
    return d->Form->isVisible();
}
TQuarvoPanel* TQAction::StdPanel() const {
    return d->StdPanel;
}
QWidget* TQAction::Bullet1() const {
    return d->Bullet1;
}
QWidget* TQAction::Bullet2() const {
    return d->Bullet2;
}
TQuarvoLabel* TQAction::AL1() const {
    return d->AL1;
}
TQuarvoLabel* TQAction::AL2() const {
    return d->AL2;
}
QProgressBar* TQAction::PF1() const {
    return d->PF1;
}
TQuarvoButton* TQAction::BTCancel() const {
    return d->BTCancel;
}
TQuarvoLabel* TQAction::LBStop() const {
    return d->LBStop;
}
TQuarvoPanel* TQAction::WebPanel() const {
    // Whether this panel is hidden decides if closing the window also stops a download; see
    // FormClose.
    return d->WebPanel;
}
TQuarvoLabel* TQAction::WebLB1() const {
    return d->WebLB1;
}
QProgressBar* TQAction::PBar() const {
    return d->PBar;
}
TQuarvoLabel* TQAction::LBC() const {
    return d->LBC;
}
TQuarvoToolButton* TQAction::BtWebCancel() const {
    return d->BtWebCancel;
}
TQuarvoPanel* TQAction::PNProcessTime() const {
    return d->PNProcessTime;
}
TQuarvoImage* TQAction::ImageTime() const {
    return d->ImageTime;
}
TQuarvoLabel* TQAction::LBProcessTime() const {
    return d->LBProcessTime;
}

} // namespace quarvo
