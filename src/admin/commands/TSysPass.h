// The system password window (command 58, modal, system root only): it opens the edit lock of the system objects
// for the running program, defines the system password when none is stored, and changes it once the lock is open.
//
// The password is 0 to 20 letters A-Z and digits, typed in upper case (both edits convert what is typed or pasted)
// and shown masked. It is stored in QUARVO.INI, section "System", key "SysPassword", only as a salted one-way hash
// (ScrambleSystemPassword) and checked against the hash read at start (CheckSystemPassword, constant time); the
// clear text is never logged, shown or kept after the window closes. A new password takes effect at the next start:
// the running program keeps checking the one it read. A refused input shows its message, empties both edits and
// keeps the window open with the lock unchanged; an INI file that cannot be written raises (the shell shows the
// error) and the lock stays closed.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TSysPass : public TQuarvoMethodForm {
public:
    explicit TSysPass(QWidget* AOwner = nullptr);

    // Image 41 as the window's icon; NewPassword false.
    void InitMethodForm() override;
    int GetHelpID() override { return 2178; }
    // Only the system root; the mode: change (2509) once the password was given, check (2506) while one is stored,
    // else define (2502).
    bool PrepareNode() override;

    // Checks or sets the password, as NewPassword says; closes with OK when the lock was opened.
    void ButtonOKClick();

    QLabel* Image1 = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LBPass = nullptr;
    QLineEdit* EDPass = nullptr;
    QLabel* LBConf = nullptr;
    QLineEdit* EDConf = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    bool NewPassword = false;

private:
    // The message under the caption, both edits emptied, the focus on EDPass.
    void RefuseInput(quint16 AText, quint16 ACaption);
    void ShowConfirmation(bool AVisible);
};

// Registers the window class by name.
void RegisterSysPassClass();

} // namespace quarvo
