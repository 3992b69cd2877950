#include "plugins/TDlg_PluginProcess.h"

#include "base/QuarvoTexts.h"
#include "plugins/TMeth_ExecuteExePlugin.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace quarvo {

namespace {

constexpr int ClientWidth = 355;
constexpr int ClientHeight = 68;
constexpr int ImagePanelWidth = 56;
constexpr int CancelSize = 32;
constexpr int LabelLeftWithImage = 64;
constexpr int LabelLeftWithoutImage = 16;

// The cancel picture of the command image list at 32 x 32; none while the image module does not exist.
QIcon CancelPicture() {
    const int Image = static_cast<int>(CDB_MethodImages::MI_Cancel);
    return MethodImages48 && Image < MethodImages48->size() ? (*MethodImages48)[Image] : QIcon();
}

} // namespace

TDlg_PluginProcess::TDlg_PluginProcess(QWidget* AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Dlg_PluginProcess"));
    setFixedSize(ClientWidth, ClientHeight);

    Panel_Image = new QFrame(this);
    Panel_Image->setObjectName(QStringLiteral("Panel_Image"));
    Panel_Image->setGeometry(0, 0, ImagePanelWidth, ClientHeight);
    Img_Cancel = new QToolButton(Panel_Image);
    Img_Cancel->setObjectName(QStringLiteral("Img_Cancel"));
    Img_Cancel->setGeometry((ImagePanelWidth - CancelSize) / 2, (ClientHeight - CancelSize) / 2, CancelSize,
                            CancelSize);
    Img_Cancel->setIconSize(QSize(CancelSize, CancelSize));
    Img_Cancel->setIcon(CancelPicture());
    Img_Cancel->setAutoRaise(true);
    Img_Cancel->setFocusPolicy(Qt::NoFocus);
    Img_Cancel->setCursor(Qt::PointingHandCursor);
    Img_Cancel->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    connect(Img_Cancel, &QToolButton::clicked, this, [this] { GuardedCall([&] { Img_CancelClick(); }); });

    LB_Progress = new QLabel(this);
    LB_Progress->setObjectName(QStringLiteral("LB_Progress"));
    LB_Progress->setWordWrap(true);
    LB_Progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // FormCreate
    setWindowTitle(GetText(10131));
    SetOnUserTerminate({});
}

void TDlg_PluginProcess::SetOnUserTerminate(std::function<void()> AHandler) {
    FOnUserTerminate = std::move(AHandler);
    const bool WithImage = bool(FOnUserTerminate);
    Panel_Image->setVisible(WithImage);
    const int Left = WithImage ? LabelLeftWithImage : LabelLeftWithoutImage;
    LB_Progress->setGeometry(Left, 8, ClientWidth - Left - 16, ClientHeight - 16);
}

void TDlg_PluginProcess::SetProcessCaption(const QString& AText) {
    LB_Progress->setText(AText);
}

void TDlg_PluginProcess::Img_CancelClick() {
    if (!FWorkerThread) return;
    FWorkerThread->Terminate();
    done(mrOk);
    if (FOnUserTerminate) FOnUserTerminate();
}

void TDlg_PluginProcess::showEvent(QShowEvent* Event) {
    if (const QWidget* Owner = parentWidget()) {
        const QRect Area = Owner->frameGeometry();
        move(Area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(Event);
}

} // namespace quarvo
