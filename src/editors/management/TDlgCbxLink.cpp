/*
 * Builds and runs a small modal dialog with a text, a clickable link and a check box.
 * ExecuteCheckBoxLinkDialog fills it and reads the answer from TheBool, which is written only by
 * the OK button; the link is an ordinary label whose mouse events pass through eventFilter.
 */
#include "editors/management/TDlgCbxLink.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TDlgCbxLink::TDlgCbxLink(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Lbl(new TQuarvoLabel(this)), lbl_Link(new TQuarvoLabel(this)),
      cbx(new TQuarvoCheckBox(this)), ButtonOK(new QPushButton(GetText(1651), this)) {
    setObjectName(QStringLiteral("DlgCbxLink"));
    setFixedSize(380, 164);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    // The dialog has a fixed size, so a long text has to wrap inside the label instead of widening
    // it.
    Lbl->SetAutoSize(false);
    Lbl->SetWordWrap(true);
    lbl_Link->setObjectName(QStringLiteral("lbl_Link"));
    QFont LinkFont = lbl_Link->font();
    LinkFont.setBold(true);
    LinkFont.setUnderline(true);
    lbl_Link->setFont(LinkFont);
    QPalette LinkPalette = lbl_Link->palette();
    LinkPalette.setColor(QPalette::WindowText, Qt::blue);
    lbl_Link->setPalette(LinkPalette);
    lbl_Link->setCursor(Qt::PointingHandCursor);
    // Without this filter the label would look like a link, but eventFilter would not see its
    // clicks.
    lbl_Link->installEventFilter(this);
    cbx->setObjectName(QStringLiteral("cbx"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        TheBool = cbx->isChecked();
        done(mrOk);
    });
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Lbl, 1);
    Layout->addWidget(lbl_Link);
    Layout->addWidget(cbx);
    Layout->addLayout(NewRightAlignedRow({ButtonOK}));
}

bool TDlgCbxLink::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Reacts to the release of whichever mouse button; with an empty address the event takes the
    // normal path and nothing is opened.
    if (AWatched == lbl_Link && AEvent->type() == QEvent::MouseButtonRelease && !FLinkAddress.isEmpty()) {
        ShellOpenFile(FLinkAddress);
        return true;
    }
    return TQuarvoDlgForm::eventFilter(AWatched, AEvent);
}

bool ExecuteCheckBoxLinkDialog(const QString& ACaption, const QString& ACheckBoxText, const QString& ALabelText,
                               const QString& ALinkText, const QString& ALinkAddress, bool ADefault) {
    TDlgCbxLink Dialog(QApplication::activeWindow());
    Dialog.setWindowTitle(ACaption);
    Dialog.cbx->setText(ACheckBoxText);
    Dialog.Lbl->SetCaption(ALabelText);
    Dialog.cbx->setChecked(ADefault);
    Dialog.lbl_Link->SetCaption(ALinkText);
    Dialog.SetLinkAddress(ALinkAddress);
    // With ADefault true, a user who clears the box and then closes without OK still gets true.
    if (ExecModal(Dialog) != mrOk) return ADefault;
    return Dialog.TheBool;
}

} // namespace quarvo
