#include "runtime/ui/QuarvoMsgDlg.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace quarvo {

namespace {

constexpr int WrapWidth = 60;
constexpr int IconSize = 32;

struct TButtonKind {
    const char* Name; // the button's object name
    quint16 TextID;   // 0: the platform's caption stays
    int Result;       // -1: the button does not close the dialog
};

// Kinds 0 to 11, in layout order.
constexpr std::array<TButtonKind, 12> ButtonKinds{{
    {"Yes", 1729, mrYes},
    {"No", 1730, mrNo},
    {"OK", 1651, mrOk},
    {"Cancel", 1652, mrCancel},
    {"Abort", 3006, mrAbort},
    {"Retry", 3007, mrRetry},
    {"Ignore", 3008, mrIgnore},
    {"All", 1733, mrAll},
    {"NoToAll", 3009, mrNoToAll},
    {"YesToAll", 3010, mrYesToAll},
    {"Help", 2684, -1},
    {"Close", 0, mrClose},
}};

bool InSet(TMsgDlgButtons Buttons, int Kind) {
    return Buttons.Contains(static_cast<TMsgDlgBtn>(Kind));
}

// The platform's own caption of the Close button.
QString PlatformCloseCaption() {
    QDialogButtonBox box(QDialogButtonBox::Close);
    return box.button(QDialogButtonBox::Close)->text();
}

// The icon of the kind; false for a kind without one.
bool KindIcon(TMsgDlgType DlgType, QStyle::StandardPixmap& Icon) {
    switch (DlgType) {
    case TMsgDlgType::mtWarning:
        Icon = QStyle::SP_MessageBoxWarning;
        return true;
    case TMsgDlgType::mtError:
        Icon = QStyle::SP_MessageBoxCritical;
        return true;
    case TMsgDlgType::mtInformation:
        Icon = QStyle::SP_MessageBoxInformation;
        return true;
    case TMsgDlgType::mtConfirmation:
        Icon = QStyle::SP_MessageBoxQuestion;
        return true;
    default:
        return false;
    }
}

// The message dialog: the kind's icon, the message as it stands (already wrapped) and one push button per kind of
// the set, in kind order, each ending the dialog with its modal result (Help ends nothing). Escape and closing the
// window answer as the cancel button (Cancel, else No, else OK) or, without one, mrCancel.
class TMessageForm : public QDialog {
public:
    TMessageForm(QWidget* Parent, const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) : QDialog(Parent) {
        setObjectName(QStringLiteral("MessageForm"));
        auto* top = new QHBoxLayout;
        QStyle::StandardPixmap icon;
        if (KindIcon(DlgType, icon)) {
            auto* image = new QLabel(this);
            image->setObjectName(QStringLiteral("Image"));
            image->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(IconSize, IconSize));
            top->addWidget(image, 0, Qt::AlignTop);
        }
        auto* message = new QLabel(this);
        message->setObjectName(QStringLiteral("Message"));
        message->setTextFormat(Qt::PlainText);
        message->setText(QString(Msg).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        top->addWidget(message, 1);

        auto* row = new QHBoxLayout;
        row->addStretch();
        for (int kind = 0; kind < int(ButtonKinds.size()); ++kind) {
            if (!InSet(Buttons, kind)) continue;
            const TButtonKind& k = ButtonKinds[kind];
            auto* button = new QPushButton(this);
            button->setObjectName(QString::fromLatin1(k.Name));
            button->setText(k.TextID ? GetText(k.TextID) : PlatformCloseCaption());
            if (k.Result >= 0) {
                const int result = k.Result;
                connect(button, &QPushButton::clicked, this, [this, result] { GuardedCall([&] { done(result); }); });
            }
            row->addWidget(button);
        }
        row->addStretch();

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addLayout(row);
        layout->setSizeConstraint(QLayout::SetFixedSize);

        for (TMsgDlgBtn kind : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK})
            if (Buttons.Contains(kind)) {
                FCancelResult = ButtonKinds[int(kind)].Result;
                break;
            }
        // The dialog's own default: OK, else Yes, else Retry.
        for (TMsgDlgBtn kind : {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbYes, TMsgDlgBtn::mbRetry})
            if (Buttons.Contains(kind)) {
                findChild<QPushButton*>(QString::fromLatin1(ButtonKinds[int(kind)].Name))->setDefault(true);
                break;
            }
    }

    void reject() override { done(FCancelResult); }

private:
    int FCancelResult = mrCancel;
};

} // namespace

bool FitPointToMonitor(const QPoint& P, quint8 PosMode, int Width, int Height, QPoint& TopLeft) {
    if (PosMode == 0) return false;
    TopLeft = PosMode == 2 ? QPoint(P.x() - Width / 2, P.y() - Height / 2) : P;
    if (!QGuiApplication::screenAt(TopLeft)) TopLeft = QPoint(0, 0);
    return true;
}

namespace {

// False when the window had to be moved or shrunk into the area, true when it was inside.
bool FitIntoScreen(QWidget& AWindow, bool AShrink) {
    QRect Frame = AWindow.frameGeometry();
    QScreen* Screen = QGuiApplication::screenAt(Frame.center());
    if (!Screen) Screen = AWindow.screen();
    if (!Screen) return true;
    const QRect Area = Screen->availableGeometry();
    const QSize Border = Frame.size() - AWindow.size();
    const QSize Fitting = AWindow.size().boundedTo(Area.size() - Border);
    bool Inside = true;
    if (AShrink && Fitting != AWindow.size()) {
        AWindow.setMinimumSize(AWindow.minimumSize().boundedTo(Fitting));
        AWindow.resize(Fitting);
        Frame = AWindow.frameGeometry();
        Inside = false;
    }
    const QPoint TopLeft(std::clamp(Frame.left(), Area.left(), std::max(Area.left(), Area.right() + 1 - Frame.width())),
                         std::clamp(Frame.top(), Area.top(), std::max(Area.top(), Area.bottom() + 1 - Frame.height())));
    if (TopLeft == Frame.topLeft()) return Inside;
    AWindow.move(TopLeft);
    return false;
}

// A shown window with a title bar in its normal state: the window manager frames it some time after it is shown,
// and until then its frame is its client area.
bool Framable(const QWidget& AWindow) {
    return AWindow.isVisible() && !AWindow.windowFlags().testFlag(Qt::FramelessWindowHint) && !AWindow.isMaximized() &&
           !AWindow.isFullScreen() && !AWindow.isMinimized();
}

bool Framed(const QWidget& AWindow) {
    return AWindow.frameGeometry() != AWindow.geometry();
}

const QString FrameWatchName = QStringLiteral("FitWhenFramed");

// Fits its window into the screen once the window has its frame, and again until the window stays inside for a
// fifth of a second (the window system may place it once more after a move that crossed its own placement); gives up
// after ten seconds (a window manager that draws no frame; a busy one may take seconds) or when the window is hidden
// or leaves its normal state, and goes with the window.
class TFitWhenFramed : public QObject {
public:
    TFitWhenFramed(QWidget& AWindow, bool AShrink) : QObject(&AWindow), FWindow(AWindow), FShrink(AShrink) {
        setObjectName(FrameWatchName);
        FTimer.setInterval(25);
        connect(&FTimer, &QTimer::timeout, this, [this] { GuardedCall([this] { Check(); }); });
        FTimer.start();
    }

private:
    void Check() {
        if (Framable(FWindow) && ++FTicks < 400) {
            if (!Framed(FWindow)) return;
            FSteady = FitIntoScreen(FWindow, FShrink) ? FSteady + 1 : 0;
            if (FSteady < 8) return;
        }
        FTimer.stop();
        deleteLater();
    }

    QWidget& FWindow;
    const bool FShrink;
    QTimer FTimer;
    int FTicks = 0;
    int FSteady = 0;
};

} // namespace

void KeepWindowInsideScreen(QWidget& AWindow, bool AShrink) {
    FitIntoScreen(AWindow, AShrink);
    if (Framable(AWindow) && !AWindow.findChild<QObject*>(FrameWatchName, Qt::FindDirectChildrenOnly))
        new TFitWhenFramed(AWindow, AShrink);
}

quint16 MsgDlgPosHelp(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                      quint8 DefaultPos, int HelpCtx, int X, int Y, quint8 PosMode) {
    const QString wrapped = WrapTextLines(Msg, WrapWidth);
    // A window that closes its parent also deletes the dialog: the guard frees it only when it still exists.
    QPointer<TMessageForm> dialog = new TMessageForm(GetModalOrMainForm(), wrapped, DlgType, Buttons);
    const auto freeDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setProperty("HelpContext", HelpCtx);
    dialog->adjustSize();

    QPoint p(X, Y);
    if (X == -1) p = QuarvoUIBridge().GetUICurrentActiveCenter();
    if (p.x() == -1 || p.y() == -1) {
        if (ApplicationMainForm) {
            const QRect main = ApplicationMainForm->frameGeometry();
            dialog->move(main.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
        }
    } else {
        QPoint topLeft;
        if (FitPointToMonitor(p, PosMode, dialog->width(), dialog->height(), topLeft)) dialog->move(topLeft);
    }
    dialog->setWindowTitle(Caption);

    if (DefaultPos != 0) {
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        if (DefaultPos <= buttons.size()) {
            QPushButton* button = buttons[DefaultPos - 1];
            button->setDefault(true); // takes the mark from the dialog's own default
            button->setFocus();
        }
    }

    const int result = ExecModal(*dialog);
    return static_cast<quint16>(result);
}

quint16 MsgDlgButtonsPosHelp(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                             TMsgDlgBtn DefaultButton, TMsgDlgType DlgType, int X, int Y, quint8 PosMode) {
    quint8 position = 1;
    quint8 n = 0;
    for (int kind = 0; kind < int(ButtonKinds.size()); ++kind) {
        if (!InSet(Buttons, kind)) continue;
        ++n;
        if (kind == int(DefaultButton)) position = n;
    }
    return MsgDlgPosHelp(Msg, Caption, DlgType, Buttons, position, 0, X, Y, PosMode);
}

quint16 MsgDlg(const QString& Msg, const QString& Caption, TMsgDlgType DlgType) {
    return MsgDlgPosHelp(Msg, Caption, DlgType, {TMsgDlgBtn::mbOK}, 0, 0, -1, -1, 2);
}

void MsgDlgRes(quint16 MsgID, quint16 CaptionID, TMsgDlgType DlgType) {
    MsgDlg(GetText(MsgID), GetText(CaptionID), DlgType);
}

void MsgDlgResFmt(quint16 MsgID, const FormatArgs& Args, quint16 CaptionID, TMsgDlgType DlgType) {
    MsgDlg(GetTextFmt(MsgID, Args), GetText(CaptionID), DlgType);
}

void MsgDlgFmt(const QString& Fmt, const FormatArgs& Args, const QString& Caption, TMsgDlgType DlgType) {
    MsgDlg(Format(Fmt, Args), Caption, DlgType);
}

quint16 MsgDlgPos(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, const QPoint& Pos) {
    return MsgDlgPosHelp(Msg, Caption, DlgType, {TMsgDlgBtn::mbOK}, 0, 0, Pos.x(), Pos.y(), 2);
}

void MsgDlgResPos(quint16 MsgID, quint16 CaptionID, TMsgDlgType DlgType, const QPoint& Pos) {
    MsgDlgPos(GetText(MsgID), GetText(CaptionID), DlgType, Pos);
}

quint16 MsgDlgButtons(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                      TMsgDlgType DlgType) {
    return MsgDlgButtonsPosHelp(Msg, Caption, Buttons, DefaultButton, DlgType, -1, -1, 2);
}

quint16 MsgDlgButtonsRes(quint16 MsgID, quint16 CaptionID, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                         TMsgDlgType DlgType) {
    return MsgDlgButtons(GetText(MsgID), GetText(CaptionID), Buttons, DefaultButton, DlgType);
}

quint16 MsgDlgButtonsResFmt(quint16 MsgID, const FormatArgs& Args, quint16 CaptionID, TMsgDlgButtons Buttons,
                            TMsgDlgBtn DefaultButton, TMsgDlgType DlgType) {
    return MsgDlgButtons(GetTextFmt(MsgID, Args), GetText(CaptionID), Buttons, DefaultButton, DlgType);
}

quint16 MsgDlgButtonsPos(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                         const QPoint& Pos, TMsgDlgType DlgType, quint8 PosMode) {
    return MsgDlgButtonsPosHelp(Msg, Caption, Buttons, DefaultButton, DlgType, Pos.x(), Pos.y(), PosMode);
}

quint16 MsgDlgButtonsResPos(quint16 MsgID, quint16 CaptionID, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                            const QPoint& Pos, TMsgDlgType DlgType, quint8 PosMode) {
    return MsgDlgButtonsPos(GetText(MsgID), GetText(CaptionID), Buttons, DefaultButton, Pos, DlgType, PosMode);
}

quint16 MsgDlgButtonsResFmtPos(quint16 MsgID, const FormatArgs& Args, quint16 CaptionID, TMsgDlgButtons Buttons,
                               TMsgDlgBtn DefaultButton, const QPoint& Pos, TMsgDlgType DlgType, quint8 PosMode) {
    return MsgDlgButtonsPos(GetTextFmt(MsgID, Args), GetText(CaptionID), Buttons, DefaultButton, Pos, DlgType, PosMode);
}

} // namespace quarvo
