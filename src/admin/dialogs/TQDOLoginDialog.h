// The database login dialog: the database layer asks through the user-interface bridge for the user name and
// password of a database it cannot open without them. The password edit starts empty, shows "*" for every
// character and has no way to reveal it; the entered password goes only to the caller's out argument.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TQDOLoginDialog : public QDialog {
    Q_OBJECT
public:
    // Caption "Login", a fixed client area of 290 x 147, both edits limited to 31 characters.
    explicit TQDOLoginDialog(QWidget* AOwner = nullptr);

    QFrame* Panel;
    QLabel* Label3;
    QLabel* DatabaseName;
    QFrame* Bevel;
    QLabel* Label1;
    QLineEdit* UserName;
    QLabel* Label2;
    QLineEdit* Password;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // A database name reaching the panel's right edge is cut to the panel's client width minus its left minus 5.
    void FitDatabaseName();

protected:
    void showEvent(QShowEvent* Event) override;
};

// The dialog on the database's name and the proposed user name (editable only when UserEnabled; the user name edit
// has the focus when the proposal is empty and it is editable, else the password edit). True on OK with both texts
// written back without trailing blanks; false on Cancel or closing, and both stay as they were. APassword's incoming
// value is never shown.
bool ExecuteDatabaseLoginDialog(const QString& ADatabaseName, QString& AUserName, QString& APassword, bool UserEnabled);

} // namespace quarvo
