/*
 * Asks for a password and, depending on NewPassword, either checks it against the stored hash or
 * stores the hash of a new one. PrepareNode chooses the mode from the system configuration and
 * shows or hides the confirmation row to match, so it has to run before ButtonOKClick can act
 * rightly. Both modes end in the same way, with FreeLookSysObjects and a close with OK. Input that
 * does not pass goes through RefuseInput, which leaves the window open for another try.
 */
#include "admin/commands/TSysPass.h"

#include "admin/commands/AdminFormParts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/QuarvoScramblers.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace quarvo {

namespace {

constexpr int PasswordImage = 41;
constexpr int MaxPasswordLength = 20;

// Every character typed or pasted becomes upper case; the length stays.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Never rejects anything: characters outside A-Z and 0-9 stay in the edit and are refused only
    // at OK. QChar::toUpper maps one character to one character, so the cursor position needs no
    // correction.
    State validate(QString& Input, int&) const override {
        for (QChar& C : Input) C = C.toUpper();
        return Acceptable;
    }
};

QLineEdit* NewPasswordEdit(QWidget* AOwner, const char* AName) {
    auto* Edit = new QLineEdit(AOwner);
    Edit->setObjectName(QLatin1String(AName));
    Edit->setEchoMode(QLineEdit::Password);
    // A longer paste is cut: of 25 characters the first 20 remain.
    Edit->setMaxLength(MaxPasswordLength);
    Edit->setValidator(new TUpperCaseValidator(Edit));
    return Edit;
}

// Only A-Z, a-z and 0-9; the empty text passes.
bool PasswordCharsAllowed(const QString& AText) {
    // Compares with fixed ranges instead of asking for letters in general, so "Ä" is refused
    // although it is a letter. An empty text never enters the loop.
    for (const QChar C : AText)
        if (!((C >= QLatin1Char('A') && C <= QLatin1Char('Z')) || (C >= QLatin1Char('a') && C <= QLatin1Char('z')) ||
              (C >= QLatin1Char('0') && C <= QLatin1Char('9'))))
            return false;
    return true;
}

// Null while there is no configuration; both callers test for it.
TQClass_QuarvoConfigSystem* ConfigSystem() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
}

} // namespace

TSysPass::TSysPass(QWidget* AOwner)
    : TQuarvoMethodForm(AOwner), Image1(new QLabel(this)), LB1(new QLabel(this)), LBPass(new QLabel(this)),
      EDPass(NewPasswordEdit(this, "EDPass")), LBConf(new QLabel(this)), EDConf(NewPasswordEdit(this, "EDConf")) {
    setObjectName(QStringLiteral("SysPass"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(48, 48);
    if (MethodImages48 && PasswordImage < MethodImages48->size())
        Image1->setPixmap(MethodImages48->at(PasswordImage).pixmap(48, 48));
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->setWordWrap(true);
    LBPass->setObjectName(QStringLiteral("LBPass"));
    LBConf->setObjectName(QStringLiteral("LBConf"));
    LBPass->setBuddy(EDPass);
    LBConf->setBuddy(EDConf);

    auto* Main = new QVBoxLayout(this);
    auto* Top = new QHBoxLayout;
    Top->addWidget(Image1, 0, Qt::AlignTop);
    auto* Right = new QVBoxLayout;
    Right->addWidget(LB1);
    auto* Grid = new QGridLayout;
    Grid->addWidget(LBPass, 0, 0);
    Grid->addWidget(EDPass, 0, 1);
    Grid->addWidget(LBConf, 1, 0);
    Grid->addWidget(EDConf, 1, 1);
    Grid->setColumnStretch(1, 1);
    Right->addLayout(Grid);
    Right->addStretch(1);
    Top->addLayout(Right, 1);
    Main->addLayout(Top, 1);
    // The three button pointers are null until this call sets them, so the texts and connections
    // below must come after it.
    Main->addLayout(HelpOkCancelRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    setWindowTitle(GetText(2501));
    LBPass->setText(GetTextColon(2503));
    LBConf->setText(GetText(2504));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    resize(420, 190);
    // Within a constructor this call reaches the version of this class, not an override of a
    // derived one.
    InitMethodForm();
}

void TSysPass::InitMethodForm() {
    if (MethodImages48 && PasswordImage < MethodImages48->size()) setWindowIcon(MethodImages48->at(PasswordImage));
    NewPassword = false;
}

// Label and edit change together, so that no label is left without its edit. While they are
// hidden, ButtonOKClick does not read EDConf.
void TSysPass::ShowConfirmation(bool AVisible) {
    LBConf->setVisible(AVisible);
    EDConf->setVisible(AVisible);
}

bool TSysPass::PrepareNode() {
    if (!dynamic_cast<TQOMSY_System*>(QOMClass())) return false;
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    // This test comes first because a stored password is usually present as well once the lock is
    // open; in the other order the window would ask for it again instead of offering the change.
    if (System && System->SystemPasswordOK) {
        setWindowTitle(GetText(2507));
        LB1->setText(GetText(2509));
        ShowConfirmation(true);
        NewPassword = true;
    } else if (System && !System->SystemPassword.isEmpty()) {
        LB1->setText(GetText(2506));
        ShowConfirmation(false);
        NewPassword = false;
    } else {
        // Reached when the stored value is empty and also when there is no configuration; in the
        // second case ButtonOKClick returns at once and nothing is stored.
        LB1->setText(GetText(2502));
        ShowConfirmation(true);
        NewPassword = true;
    }
    EDPass->setFocus();
    return true;
}

// The edits are emptied after the message has been answered, and the focus goes to EDPass even if
// the mistake was in EDConf, since both must be typed again.
void TSysPass::RefuseInput(quint16 AText, quint16 ACaption) {
    MsgDlgRes(AText, ACaption, TMsgDlgType::mtError);
    EDPass->clear();
    EDConf->clear();
    EDPass->setFocus();
}

void TSysPass::ButtonOKClick() {
    TQClass_QuarvoConfigSystem* System = ConfigSystem();
    if (!System) return;
    const QString Password = EDPass->text();
    // Check mode leaves before the character and confirmation tests: a wrong character simply
    // fails the comparison with the hash.
    if (!NewPassword) {
        if (!CheckSystemPassword(Password, System->SystemPassword)) {
            RefuseInput(2508, 2501);
            return;
        }
        System->FreeLookSysObjects();
        done(mrOk);
        return;
    }
    // The message carries the same caption as the window: 2507 for a change, 2501 for a first
    // definition.
    const quint16 Caption = System->SystemPasswordOK ? 2507 : 2501;
    // Tested before the comparison, so "AB-1" typed in both edits gives message 2510, while "ABC1"
    // and "ABC2" pass here and give 2505 below.
    if (!PasswordCharsAllowed(Password) || !PasswordCharsAllowed(EDConf->text())) {
        RefuseInput(2510, Caption);
        return;
    }
    if (Password != EDConf->text()) {
        RefuseInput(2505, Caption);
        return;
    }
    // Only the hash reaches the file; a write error passes on before the lock is opened.
    QuarvoConfig->WriteString(QStringLiteral("System"), QStringLiteral("SysPassword"),
                              ScrambleSystemPassword(Password));
    System->FreeLookSysObjects();
    done(mrOk);
}

void RegisterSysPassClass() {
    RegisterMethodWindowClass(QStringLiteral("TSysPass"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TSysPass(AOwner); });
}

} // namespace quarvo
