// The dialog that creates a new, nearly empty code dictionary in the system library and registers it: descriptor
// (exactly eight letters A-Z or digits, typed letters upper-cased), display name and standard language. OK writes
// <system library><DESC>.QSD with one code "D" ("Dummy") and a class node named by the display name, adds the
// registration item, saves DICREG.SYS and posts the main window's refresh of the dictionaries node (code 66).
// Input errors (caption 1635) keep the dialog open with the focus on the control; declining to replace an existing
// file keeps it open and writes nothing. Without the right to edit the system configuration nothing is written.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;

class TDlgCreateDictionary : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgCreateDictionary(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBDesc;
    TQuarvoEdit* EDDesc;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBLang;
    TQuarvoCBDropDownList* CBLang;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    // The descriptor of the created dictionary; empty until OK succeeded.
    QString NewDesc;

    void ButtonOKClick();
};

// False, after the message 5250 + 2909, when the configuration does not allow editing the system library.
bool CanCreateDictionary();
// The descriptor of the new dictionary; empty after Cancel or without the right.
QString ExecuteCreateDictionaryDialog();

} // namespace quarvo
