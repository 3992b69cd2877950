/*
 * Builds the whole window in the constructor, leaves it in its splash state and starts a repeating
 * timer. A timeout raises TimeCnt and then emits Tick, the signal on which WaitForTicks checks its
 * target. IsInfo reveals widgets that the constructor made and hid, and ShowInfoWindow chains
 * construction, IsInfo and the modal call. The two text functions are static and need no window.
 */
#include "shell/TSplashForm.h"

#include "base/QuarvoTexts.h"
#include "platform/DateTime.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoBuild.h"
#include "shell/TQuarvoOM.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace quarvo {

QString TSplashForm::VersionText() {
    return QStringLiteral("Quarvo ") + QString::number(QuarvoVersion, 'f', 1);
}

QString TSplashForm::BuildText() {
    return GetExeFileDescription() + QStringLiteral(": ") + QuarvoBuildID() + QStringLiteral("  ") +
           GetTextColon(5185) + QLatin1Char(' ') + DateToStr(QuarvoBuildDateTime());
}

TSplashForm::TSplashForm(QWidget* AOwner) : TQuarvoSubForm(AOwner), SplTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("SplashForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(820, 492);

    img_Main = new QLabel(this);
    img_Main->setObjectName(QStringLiteral("img_Main"));
    img_Main->setGeometry(0, 0, 820, 492);
    img_Main->setAutoFillBackground(true);
    img_Main->setFrameShape(QFrame::Box);
    // The labels are children of the form, so Qt deletes them with it. Font sizes are given in
    // pixels because the bounds are fixed pixel rectangles too.
    const auto MakeLabel = [this](const char* Name, const QRect& Bounds, int PixelSize) {
        auto* Label = new QLabel(this);
        Label->setObjectName(QLatin1String(Name));
        Label->setGeometry(Bounds);
        QFont Font = Label->font();
        Font.setPixelSize(PixelSize);
        Label->setFont(Font);
        return Label;
    };
    lbl_Version = MakeLabel("lbl_Version", QRect(40, 40, 740, 60), 40);
    LBBuild = MakeLabel("LBBuild", QRect(40, 110, 740, 20), 12);
    lbl_Notice = MakeLabel("lbl_Notice", QRect(40, 450, 740, 20), 11);
    lbl_SolutionLine1 = MakeLabel("lbl_SolutionLine1", QRect(120, 300, 660, 20), 12);
    lbl_SolutionLine2 = MakeLabel("lbl_SolutionLine2", QRect(120, 324, 660, 20), 12);
    lbl_SolutionLine3 = MakeLabel("lbl_SolutionLine3", QRect(120, 348, 660, 20), 12);
    img_Solution = new QLabel(this);
    img_Solution->setObjectName(QStringLiteral("img_Solution"));
    img_Solution->setGeometry(40, 300, 64, 64);
    img_Close = new QToolButton(this);
    img_Close->setObjectName(QStringLiteral("img_Close"));
    img_Close->setAutoRaise(true);
    img_Close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    // The button spans 24 pixels from x = 788, which leaves 8 pixels to the right edge, the same
    // as above it.
    img_Close->setGeometry(820 - 32, 8, 24, 24);
    connect(img_Close, &QToolButton::clicked, this, [this] { GuardedCall([&] { close(); }); });

    // FormCreate.
    TimeCnt = 0;
    FAsInfo = false;
    img_Close->hide();
    quint16 Year = 0, Month = 0, Day = 0;
    DecodeDate(QuarvoBuildDateTime(), Year, Month, Day);
    lbl_Notice->setText(QStringLiteral("Copyright \u00A9 %1 Quarvo").arg(Year));
    lbl_Version->setText(VersionText());
    LBBuild->setText(BuildText());
    LBBuild->hide();
    for (QLabel* Line : {lbl_SolutionLine1, lbl_SolutionLine2, lbl_SolutionLine3}) {
        Line->clear();
        Line->hide();
    }
    img_Solution->hide();

    if (ApplicationMainForm) {
        // Without a main window the position is left to the window system. A main frame at left
        // 100 with a width of 1220 gives 100 + (1220 - 820) / 2 = 300.
        const QRect Main = ApplicationMainForm->frameGeometry();
        move(Main.left() + (Main.width() - width()) / 2, Main.top() + (Main.height() - height()) / 2);
    }
    SplTimer->setInterval(400);
    connect(SplTimer, &QTimer::timeout, this, [this] {
        // The counter rises before the signal goes out, so a slot on Tick reads the new value.
        ++TimeCnt;
        emit Tick();
    });
    SplTimer->start();
}

TSplashForm::~TSplashForm() = default;

void TSplashForm::WaitForTicks(int ATicks) {
    // Ticks count from creation, not from this call, so a target already reached must return here
    // instead of waiting for one more tick.
    if (TimeCnt >= ATicks) return;
    QEventLoop Loop;
    // Loop is the context object, so the connection ends with it and the captured references are
    // not used after the return.
    connect(this, &TSplashForm::Tick, &Loop, [&] {
        if (TimeCnt >= ATicks) Loop.quit();
    });
    Loop.exec();
}

void TSplashForm::IsInfo(bool Value) {
    if (!Value) return;
    FAsInfo = true;
    LBBuild->show();
    img_Close->show();
}

bool TSplashForm::FormKeyDown(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return TQuarvoSubForm::FormKeyDown(Event);
}

void ShowInfoWindow() {
    TSplashForm Info(ApplicationMainForm);
    Info.IsInfo(true);
    ExecModal(Info);
}

} // namespace quarvo
