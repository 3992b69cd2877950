/*
 * Shows the lines of a protocol in a read-only memo and can write them to a log file.
 * ShowProtokoll builds the dialog on the stack, sets caption, comment and lines, and then runs it
 * modally. Saving reads the text back from the memo, so the file holds what the window shows.
 */
#include "shell/TDlgShowProtokoll.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TDlgShowProtokoll::TDlgShowProtokoll(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DlgShowProtokoll"));
    LBComment = new QLabel(this);
    LBComment->setObjectName(QStringLiteral("LBComment"));
    LBComment->setWordWrap(true);
    MemoLines = new QPlainTextEdit(this);
    MemoLines->setObjectName(QStringLiteral("MemoLines"));
    MemoLines->setReadOnly(true);
    // Long lines are not wrapped, so one protocol line stays one line on screen.
    MemoLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoLines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ButtonClose = new QPushButton(GetText(1659), this); // "&Close"
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    ButtonSave = new QPushButton(GetText(6025), this); // "&Save"
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    connect(ButtonClose, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonSave, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonSaveClick(); }); });
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonSave);
    Buttons->addWidget(ButtonClose);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBComment);
    Layout->addWidget(MemoLines, 1);
    Layout->addLayout(Buttons);
    resize(800, 600);
}

void TDlgShowProtokoll::SetLines(const TStringList& ALines) {
    // The lines are joined with "\n" and none after the last; ButtonSaveClick adds the closing
    // one.
    MemoLines->setPlainText(ALines.ToQStringList().join(QLatin1Char('\n')));
}

void TDlgShowProtokoll::ButtonSaveClick() {
    TEIO_SaveName Dialog;
    Dialog.Filters.Add(GetText(2773)); // "Log-File (*.log)|*.LOG"
    Dialog.UpdateDefaultExt();
    if (!Dialog.Execute(this)) return;
    QFile File(Dialog.FileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EQuarvoError::CreateResFmt(1044, {Dialog.FileName});
    QString Text = MemoLines->toPlainText();
    // The test stands after the open on purpose of the result: the file is already created or
    // truncated, so saving an empty memo leaves no old content behind.
    if (Text.isEmpty()) return;
    Text += QLatin1Char('\n');
    // The file is opened without text mode, so the line ends are written out here: "a\nb" becomes
    // "a\r\nb\r\n" in UTF-8.
    File.write(Text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
}

void ShowProtokoll(const TStringList& ALines, const QString& ACaption, const QString& AComment) {
    TDlgShowProtokoll Dialog(DialogOwner());
    Dialog.setWindowTitle(ACaption);
    Dialog.LBComment->setText(AComment);
    Dialog.SetLines(ALines);
    // centred on the form or frame the user works in, not on the owner window
    Dialog.MoveToParentCenter();
    ExecModal(Dialog);
}

} // namespace quarvo
