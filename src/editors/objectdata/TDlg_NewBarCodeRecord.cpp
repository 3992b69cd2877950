// The code-scanner dialog of TDlg_NewBarCodeRecord.h.
#include "editors/objectdata/TDlg_NewBarCodeRecord.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace quarvo {

// The form holds the focus itself, since the one button refuses it, so the typed characters reach
// keyPressEvent and not a control.
TDlg_NewBarCodeRecord::TDlg_NewBarCodeRecord(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LB1(new TQuarvoLabel(this)), ButtonCancel(new TQuarvoSpeedButton(this)) {
    setObjectName(QStringLiteral("Dlg_NewBarCodeRecord"));
    // the keys go to the form, not to the button
    ButtonCancel->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    auto* buttons = NewRightAlignedRow({ButtonCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB1);
    layout->addLayout(buttons);
    resize(300, 90);
    connect(ButtonCancel, &QToolButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    SetControlText();
}

void TDlg_NewBarCodeRecord::SetControlText() {
    setWindowTitle(GetText(4620));
    LB1->setText(GetText(4623));
    ButtonCancel->setText(GetText(1652));
}

// A scan can arrive as one text or key by key. "12" followed by Enter appends 1 and 2, then the
// control character 13 is not above 32 and ends with OK. Enter alone ends with OK and an empty
// BarCodeScan.
void TDlg_NewBarCodeRecord::HandleKey(int AKey, const QString& AText) {
    // keys that follow the end of the scan are not part of it
    if (result() != mrNone) return;
    if (AKey == Qt::Key_Escape) {
        done(mrCancel);
        return;
    }
    if (AText.isEmpty()) return;
    for (const QChar c : AText) {
        if (c.unicode() > 32) {
            BarCodeScan += c;
        } else {
            done(mrOk);
            return;
        }
    }
}

void TDlg_NewBarCodeRecord::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        // Tab gets its character set explicitly, so it ends the scan whatever text the event
        // carries.
        const QString text = Event->key() == Qt::Key_Tab ? QStringLiteral("\t") : Event->text();
        HandleKey(Event->key(), text);
        Event->accept();
    });
}

// False tells Qt that no focus move took place, and the Tab press then goes on to keyPressEvent.
bool TDlg_NewBarCodeRecord::focusNextPrevChild(bool) {
    return false;
}

bool ExecuteNewBarCodeRecordDlg(QString& ACode) {
    TDlg_NewBarCodeRecord dialog(nullptr);
    dialog.MoveToParentCenter();
    // ACode is written after OK alone; the code may be empty even when the result is true.
    if (ExecModal(dialog) != mrOk) return false;
    ACode = dialog.BarCodeScan;
    return true;
}

} // namespace quarvo
