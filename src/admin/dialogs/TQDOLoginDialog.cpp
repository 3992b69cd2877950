#include "admin/dialogs/TQDOLoginDialog.h"

#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace quarvo {

namespace {

constexpr int MaxLoginLength = 31;

} // namespace

TQDOLoginDialog::TQDOLoginDialog(QWidget* AOwner)
    : QDialog(AOwner), Panel(new QFrame(this)), Label3(new QLabel(Panel)), DatabaseName(new QLabel(Panel)),
      Bevel(new QFrame(Panel)), Label1(new QLabel(Panel)), UserName(new QLineEdit(Panel)), Label2(new QLabel(Panel)),
      Password(new QLineEdit(Panel)), OKButton(new QPushButton(this)), CancelButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("QDOLoginDialog"));
    setWindowTitle(GetText(11200)); // "Login"
    setFixedSize(290, 147);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setGeometry(8, 8, 274, 97);
    for (auto [Widget, Name] : {std::pair<QWidget*, const char*>{Label3, "Label3"},
                                {DatabaseName, "DatabaseName"},
                                {Bevel, "Bevel"},
                                {Label1, "Label1"},
                                {UserName, "UserName"},
                                {Label2, "Label2"},
                                {Password, "Password"},
                                {OKButton, "OKButton"},
                                {CancelButton, "CancelButton"}})
        Widget->setObjectName(QString::fromLatin1(Name));
    Label3->setText(GetTextColon(2324)); // "Database"
    Label3->setGeometry(10, 9, 75, 16);
    DatabaseName->setGeometry(90, 9, 10, 16);
    Bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel->setGeometry(8, 30, 258, 2);
    Label1->setText(GetTextColon(3001)); // "Username"
    Label1->setGeometry(10, 42, 75, 16);
    Label1->setBuddy(UserName);
    UserName->setGeometry(90, 39, 172, 21);
    UserName->setMaxLength(MaxLoginLength);
    Label2->setText(GetTextColon(2503)); // "Password"
    Label2->setGeometry(10, 69, 75, 16);
    Label2->setBuddy(Password);
    Password->setGeometry(90, 66, 172, 21);
    Password->setMaxLength(MaxLoginLength);
    Password->setEchoMode(QLineEdit::Password);
    Password->setContextMenuPolicy(Qt::NoContextMenu);
    OKButton->setText(GetText(1651));
    OKButton->setDefault(true);
    OKButton->setGeometry(126, 114, 75, 25);
    CancelButton->setText(GetText(1652));
    CancelButton->setGeometry(207, 114, 75, 25);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TQDOLoginDialog::FitDatabaseName() {
    DatabaseName->adjustSize();
    DatabaseName->resize(DatabaseName->width(), 16);
    const int ClientWidth = Panel->contentsRect().width();
    if (DatabaseName->x() + DatabaseName->width() >= ClientWidth)
        DatabaseName->resize(ClientWidth - DatabaseName->x() - 5, DatabaseName->height());
}

void TQDOLoginDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    FitDatabaseName();
}

bool ExecuteDatabaseLoginDialog(const QString& ADatabaseName, QString& AUserName, QString& APassword,
                                bool UserEnabled) {
    TQDOLoginDialog Dialog(ApplicationMainForm);
    Dialog.DatabaseName->setText(ADatabaseName);
    Dialog.FitDatabaseName();
    Dialog.UserName->setText(AUserName);
    Dialog.UserName->setEnabled(UserEnabled);
    // a user name that may not be changed never takes the focus, also when it is empty
    (AUserName.isEmpty() && UserEnabled ? Dialog.UserName : Dialog.Password)->setFocus();
    if (ApplicationMainForm)
        Dialog.move(ApplicationMainForm->geometry().center() - QPoint(Dialog.width() / 2, Dialog.height() / 2));
    if (ExecModal(Dialog) != mrOk) return false;
    AUserName = TrimRight(Dialog.UserName->text());
    APassword = TrimRight(Dialog.Password->text());
    return true;
}

} // namespace quarvo
