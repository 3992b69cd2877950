/*
 * Shows errors in a modal window, page by page, and passes on those it must not show itself. The
 * constructor puts a free function into the bridge's error slot; that function calls ShowException
 * on the global dialog. ShowException keeps a pointer to the caller's exception for as long as the
 * modal loop runs, and the paging, saving, mailing and help clicks work on that pointer. FormShow
 * must set the page to 0 before ShowCurrentItem fills the memo. The child widgets exist only after
 * CreateControls, and a set OKBtn is the sign of that.
 */
#include "shell/TQuarvoErrorDlg.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOLogger.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoBuild.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QUrl>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr quint16 TextUserCancelled = 3014;   // "The action was stopped by the user."
// Mail programs refuse longer "mailto:" addresses.
constexpr int MaxMailBodyLength = 1800;

} // namespace

QString ToCRLF(const QString& AText) {
    // A lone carriage return is copied as it is. For example "a\nb\r\nc" becomes "a\r\nb\r\nc":
    // the first line feed gets its partner, the second already has one.
    QString Result;
    Result.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        // The test for index 0 comes first, as there is no character before the first one to look
        // at.
        if (AText[i] == u'\n' && (i == 0 || AText[i - 1] != u'\r')) Result += u'\r';
        Result += AText[i];
    }
    return Result;
}

QString SupportMailAddress(const QString& ASupportAddress, const QString& ASubject, const QString& ABody) {
    // Percent-encoding gives plain ASCII, so fromLatin1 loses nothing. The cut counts characters
    // before encoding: a CR LF pair counts as two but takes six in the address, as %0D%0A.
    return QStringLiteral("mailto:") + ASupportAddress + QStringLiteral("?Subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(ASubject)) + QStringLiteral("&Body=") +
           QString::fromLatin1(QUrl::toPercentEncoding(ABody.left(MaxMailBodyLength)));
}

void ShowErrorDialogException(const std::exception& E) {
    // The global is read at each call. The destructor does not restore the bridge slot, so a call
    // that comes after the dialog is gone finds null here and still ends in a message.
    if (QuarvoErrorDlg) {
        QuarvoErrorDlg->ShowException(E);
    } else {
        ShowErrorLinesMessage(E);
    }
}

TQuarvoErrorDlg::TQuarvoErrorDlg(QWidget* AOwner) : QDialog(AOwner) {
    setObjectName(QStringLiteral("QuarvoErrorDlg"));
    resize(381, 264);
    setWindowTitle(GetText(1653));

    // The handler in place before: the bound one, else the plain error message. A slot that already leads to the
    // error dialog counts as none, so that an error never travels in a circle between two dialogs.
    using THandler = void (*)(const std::exception&);
    // target() gives a pointer only if the slot holds a plain function pointer of exactly this
    // type. With a lambda or another callable it gives null, and the slot then counts as a handler
    // of its own.
    const THandler* Bound = QuarvoUIBridge().UIOnShowException.target<THandler>();
    FHasPrevOnException = QuarvoUIBridge().UIOnShowException && !(Bound && *Bound == &ShowErrorDialogException);
    // The copy must be taken before the slot is overwritten below. FPrevOnException can be called
    // in either case, because the plain message function stands in when there was no handler.
    FPrevOnException = FHasPrevOnException ? QuarvoUIBridge().UIOnShowException : ShowErrorLinesMessage;
    QuarvoErrorDlg = this;
    QuarvoUIBridge().UIOnShowException = ShowErrorDialogException;
}

void TQuarvoErrorDlg::setVisible(bool AVisible) {
    // Any way of showing the dialog passes through here, so the controls are there even when it is
    // not opened by ShowException.
    if (AVisible && !OKBtn) CreateControls();
    QDialog::setVisible(AVisible);
}

void TQuarvoErrorDlg::CreateControls() {
    // The raw pointers are not deleted by this class: each widget has the dialog or Panel1 as
    // parent, and Qt deletes children with their parent.
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    Label1 = new QLabel(this);
    auto* Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QuarvoMsgMemo = new QPlainTextEdit(Panel1);
    QuarvoMsgMemo->setObjectName(QStringLiteral("QuarvoMsgMemo"));
    QuarvoMsgMemo->setReadOnly(true);
    QuarvoMsgMemo->setFrameShape(QFrame::NoFrame);
    QuarvoMsgMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QuarvoMsgMemo->setBackgroundRole(QPalette::Button);
    auto* PanelLayout = new QVBoxLayout(Panel1);
    PanelLayout->setContentsMargins(1, 1, 1, 1);
    PanelLayout->addWidget(QuarvoMsgMemo);
    BTSave = new QPushButton(this);
    BTSave->setObjectName(QStringLiteral("BTSave"));
    auto* Bevel1 = new TQuarvoBevel(this);
    BtnHelp = new QPushButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    Prev = new TQuarvoButton(this);
    Prev->setObjectName(QStringLiteral("Prev"));
    Prev->setFixedSize(120, 25);
    Next = new TQuarvoButton(this);
    Next->setObjectName(QStringLiteral("Next"));
    Next->setFixedSize(120, 25);
    lbl_SendSupport = new TQuarvoLabel(this);
    lbl_SendSupport->setObjectName(QStringLiteral("lbl_SendSupport"));
    btn_SendSupport = new TQuarvoButton(this);
    btn_SendSupport->setObjectName(QStringLiteral("btn_SendSupport"));
    btn_SendSupport->setFixedSize(25, 25);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Label1);
    Layout->addWidget(Panel1, 1);
    auto* PageRow = new QHBoxLayout;
    PageRow->addWidget(Prev);
    PageRow->addStretch();
    PageRow->addWidget(Next);
    Layout->addLayout(PageRow);
    auto* SupportRow = NewRightAlignedRow({lbl_SendSupport, btn_SendSupport});
    Layout->addLayout(SupportRow);
    Layout->addWidget(Bevel1);
    auto* ButtonRow = new QHBoxLayout;
    ButtonRow->addWidget(BTSave);
    ButtonRow->addWidget(BtnHelp);
    ButtonRow->addStretch();
    ButtonRow->addWidget(OKBtn);
    Layout->addLayout(ButtonRow);

    // This must follow the creation of the controls, since SetControlText returns early while
    // OKBtn is null.
    SetControlText();
    Prev->SetQuarvoImage(362);
    Next->SetQuarvoImage(363);
    btn_SendSupport->SetQuarvoImage(303);
    OKBtn->setDefault(true);

    connect(OKBtn, &QPushButton::clicked, this, [this] { done(2); });
    // Qt does not support exceptions that leave a slot, so the clicks that do real work run inside
    // GuardedCall. Closing with OK needs no guard.
    connect(Prev, &QPushButton::clicked, this, [this] { GuardedCall([&] { PrevClick(); }); });
    connect(Next, &QPushButton::clicked, this, [this] { GuardedCall([&] { NextClick(); }); });
    connect(BTSave, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTSaveClick(); }); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnHelpClick(); }); });
    connect(btn_SendSupport, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_SendSupportClick(); }); });
}

void TQuarvoErrorDlg::SetControlText() {
    setWindowTitle(GetText(1653));
    // Controls not built yet take their texts when they are.
    if (!OKBtn) return;
    Label1->setText(GetText(1654));
    OKBtn->setText(GetText(1651));
    BTSave->setText(GetText(2428));
    Prev->setText(GetText(1655));
    Next->setText(GetText(1656));
    BtnHelp->setText(GetText(3005));
    lbl_SendSupport->SetCaption(GetText(5358));
}

TQuarvoErrorDlg::~TQuarvoErrorDlg() {
    // The comparison leaves the global alone if another dialog has taken it over in the meantime.
    if (QuarvoErrorDlg == this) QuarvoErrorDlg = nullptr;
}

void TQuarvoErrorDlg::ShowException(const std::exception& E) {
    if (SilentAutomation) return;
    if (FHasPrevOnException && !dynamic_cast<const EQuarvoError*>(&E)) {
        FPrevOnException(E);
        return;
    }
    // An error raised while an error is shown (a failed save, say) goes to the handler in place before.
    if (FException) {
        FPrevOnException(E);
        return;
    }
    // The pointer stays valid because ExecModal returns only after the dialog has closed, while
    // the caller still holds the exception. The scope guard clears it on a normal return and when
    // something below raises; otherwise the next error would be taken for a nested one.
    FException = &E;
    const auto Clear = qScopeGuard([this] { FException = nullptr; });
    if (!OKBtn) CreateControls();
    FormShow();
    ExecModal(*this);
}

void TQuarvoErrorDlg::FormShow() {
    QPoint TopLeft;
    if (FitPointToMonitor(QuarvoUIBridge().GetUICurrentActiveCenter(), 2, width(), height(), TopLeft)) move(TopLeft);
    try {
        // Logging comes before the display, and its failure is only reported, so that a broken log
        // does not hide the error itself.
        QDO_LogException(*FException);
    } catch (const std::exception& LogError) {
        qWarning("The error could not be written to the command log: %s", LogError.what());
    }
    // The same dialog object serves one error after another, so the page of the last error must be
    // reset.
    FCurItem = 0;
    ShowCurrentItem();
    ProgressBusy = false;
}

void TQuarvoErrorDlg::ShowCurrentItem() {
    if (!FException || !OKBtn) return;
    BtnHelp->hide();
    const auto* Error = dynamic_cast<const EQuarvoError*>(FException);
    QString Text;
    // A plain exception and a stop by the user have one text and no pages, so both page buttons
    // are off.
    if (!Error || Error->QDError() == TextUserCancelled) {
        Prev->setEnabled(false);
        Next->setEnabled(false);
        Text = Error ? Error->Message : QString::fromUtf8(FException->what());
    } else {
        // The lines are stored oldest first and shown from the end. With n = 3, page 0 shows index
        // 2 with Prev off, and page 2 shows index 0 with Next off. With n = 0 both buttons are off
        // and the text stays empty.
        const int n = Error->Errors().Count();
        Prev->setEnabled(FCurItem > 0);
        Next->setEnabled(FCurItem < n - 1);
        if (FCurItem >= 0 && FCurItem < n) Text = Error->Errors()[n - 1 - FCurItem];
    }
    // The memo breaks lines at line feeds; the saved text has CR LF.
    QuarvoMsgMemo->setPlainText(ToCRLF(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (Error && Error->ErrorHelpClassID() > 0) BtnHelp->show();
}

void TQuarvoErrorDlg::PrevClick() {
    // No bound is checked here: ShowCurrentItem turns the button off at page 0, as it turns Next
    // off at the last page. An index outside the range shows an empty text.
    --FCurItem;
    ShowCurrentItem();
}

void TQuarvoErrorDlg::NextClick() {
    ++FCurItem;
    ShowCurrentItem();
}

QStringList TQuarvoErrorDlg::ReportLines() const {
    QStringList Lines;
    // Without a shown error the list is empty, so a mail then has an empty body.
    if (!FException) return Lines;
    TStringList Strings;
    ErrorLinesToStringsReversed(*FException, Strings);
    for (int i = 0; i < Strings.Count(); ++i) Lines << ToCRLF(Strings[i]);
    return Lines;
}

QString TQuarvoErrorDlg::SupportMailSubject() {
    return GetTextFmt(5632, {GetExeFileDescription(), QuarvoBuildID(), DateTimeToStr(QuarvoBuildDateTime())});
}

void TQuarvoErrorDlg::BTSaveClick() {
    // The description "*.TXT", the mask matching any case, the default extension "txt".
    QString FileName;
    // A false result ends the click before any file is written.
    if (!ExecuteSaveDialogFilter(QStringLiteral("*.TXT|*.txt"), FileName, QString(), false)) return;
    QString Text;
    for (const QString& Line : ReportLines()) Text += Line + QStringLiteral("\r\n");
    SaveTextFileUTF8(FileName, Text);
}

void TQuarvoErrorDlg::btn_SendSupportClick() {
    // Without a configuration the address is empty, and the mail opens without a recipient.
    const QString Address = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->SupportMail : QString();
    ShellOpenFile(SupportMailAddress(Address, SupportMailSubject(), ReportLines().join(QStringLiteral("\r\n"))));
}

void TQuarvoErrorDlg::BtnHelpClick() {
    // The cast gives null for a plain exception and also when no error is shown, so no request is
    // posted then.
    if (const auto* Error = dynamic_cast<const EQuarvoError*>(FException))
        PostClassHelpRequest(Error->ErrorHelpClassID());
}

} // namespace quarvo
