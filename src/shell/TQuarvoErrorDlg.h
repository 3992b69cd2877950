// The error dialog: the one window in which the program shows an error that reached an event boundary. For the
// program's own error (EQuarvoError) it pages through the message lines, newest first (FCurItem 0 is the line added
// last); it saves the lines as a text file, mails them to the configured support address and opens the error's
// help.
//
// The program creates one dialog right after the main window and keeps it to the end. Creating it makes it the
// application's error handler (bridge slot 13); the handler that was in place before keeps the errors that are not
// of the class library's exception class. Its controls are built when it first shows: most runs show no error, and
// the start of the program need not lay out texts that nobody sees. In silent mode the dialog shows nothing. The dialog never raises while
// it shows an error; only a failed save raises, to the click's guard.
#pragma once

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quarvo {

class TQuarvoButton;
class TQuarvoLabel;

class TQuarvoErrorDlg : public QDialog {
    Q_OBJECT
public:
    // FormCreate: the caption, and the dialog installed as the application's error handler (QuarvoErrorDlg); the
    // controls with their texts and images come when it first shows.
    explicit TQuarvoErrorDlg(QWidget* AOwner = nullptr);
    ~TQuarvoErrorDlg() override;

    // The application's error handler: nothing in silent mode; an EQuarvoError is shown modally, and so is every
    // other error when no handler was in place before the dialog; else that handler gets it.
    void ShowException(const std::exception& E);
    // The captions in the interface language (again after a language change).
    void SetControlText();

    void PrevClick();
    void NextClick();
    // Asks for a "*.TXT" file and writes the lines newest first, one a line with CR LF.
    void BTSaveClick();
    // Opens the user's mail program on the support address with the lines as body.
    void btn_SendSupportClick();
    // Asks the main window for the help of the error's help class.
    void BtnHelpClick();

    // The lines of the shown error, newest first, with bare line feeds made CR LF; a plain error gives its message.
    QStringList ReportLines() const;
    // The subject of the support mail: text 5632 "%s %s from: %s" with the program's file description, the build
    // identifier and the build date-time.
    static QString SupportMailSubject();

    int CurItem() const { return FCurItem; }

    // Builds the controls before the dialog first shows.
    void setVisible(bool AVisible) override;

private:
    // The controls with their texts, pictures and clicks; once, before the dialog first shows.
    void CreateControls();
    // FormShow: centred on the active centre, the error added to a running command log, the newest line shown,
    // the busy flag cleared.
    void FormShow();
    void ShowCurrentItem();

    int FCurItem = 0;
    const std::exception* FException = nullptr;   // while it is shown; the dialog does not own it
    std::function<void(const std::exception&)> FPrevOnException;
    bool FHasPrevOnException = false; // a handler of its own was bound before the dialog

    QPushButton* OKBtn = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* QuarvoMsgMemo = nullptr;
    QPushButton* BTSave = nullptr;
    QPushButton* BtnHelp = nullptr;
    TQuarvoButton* Prev = nullptr;
    TQuarvoButton* Next = nullptr;
    TQuarvoLabel* lbl_SendSupport = nullptr;
    TQuarvoButton* btn_SendSupport = nullptr;
};

// The program's error dialog while it exists.
inline TQuarvoErrorDlg* QuarvoErrorDlg = nullptr;

// The error dialog's ShowException; without a dialog the error message of the lines (ShowErrorLinesMessage).
void ShowErrorDialogException(const std::exception& E);

// The "mailto:" address of an error report: the support address (left as configured; empty for a mail without
// recipient), "?Subject=" and "&Body=" with subject and body percent-encoded. The body is cut to its first 1,800
// characters before encoding, as mail programs refuse longer addresses.
QString SupportMailAddress(const QString& ASupportAddress, const QString& ASubject, const QString& ABody);

// Bare line feeds as CR LF; CR LF pairs stay.
QString ToCRLF(const QString& AText);

} // namespace quarvo
