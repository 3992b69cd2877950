// The small modal dialog in which the user chooses the database file an export writes into, or creates a new one,
// and, when asked for, names a table. There is no writer of Access databases here: the exports write their tables
// into an SQLite database file, so the dialog offers database files (text 7697) and "Create new database" makes a
// new empty SQLite file (text 7696) in place of a copy of the Access template.
//
// The refusals (no database chosen, no name for the new one, an empty table name or one with a blank) are shown as
// errors under the caller's caption and keep the dialog open.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

namespace quarvo {

class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TFrmSelectAccessDB : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFrmSelectAccessDB(QWidget* AOwner = nullptr);

    TQuarvoPanel* PNDB;
    TQuarvoGroupBox* GBx_Database;
    TQuarvoRadioButton* RdB_DBSelect;
    TQuarvoButton* Btn_DBSelect;
    TQuarvoLabel* Lab_DBSelect;
    TQuarvoRadioButton* RdB_DBCreate;
    TQuarvoButton* Btn_DBCreate;
    TQuarvoLabel* Lab_DBCreate;
    TQuarvoPanel* PNTable;
    TQuarvoGroupBox* GBx_Table;
    TQuarvoLabel* Lab_Table;
    TQuarvoEdit* Edt_Table;
    TQuarvoPanel* PNButtons;
    TQuarvoButton* BtnOK;
    TQuarvoButton* BtnCancel;

    // The label text that means "no database": text 2454 in angle brackets.
    QString NoDBFile;
    // The caller's caption text number, also the caption of the dialog's messages.
    quint16 ResCaption = 7648;
    QString ResultName;

    void RdB_DBSelectClick();
    void RdB_DBCreateClick();
    void Btn_DBSelectClick();
    // The new empty database file; a file that cannot be written raises, and the label shows NoDBFile again.
    void Btn_DBCreateClick();
    void BtnOKClick();
    // The checks of OK in their order, each refusal shown; true when all pass.
    bool FormCheck();
};

// The dialog under the caption text ACaption: AText holds the database name and, after a "|", the table name. OK
// gives true and the chosen database (followed by "|" and the table when one is wanted); Cancel false and AText
// unchanged.
bool SelectAccessDB(quint16 ACaption, bool ATableWanted, QString& AText);

} // namespace quarvo
