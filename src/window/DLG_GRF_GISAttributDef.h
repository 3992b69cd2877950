// The attribute-structure dialog of the graphics window: chooses the object type whose structure serves as the
// attribute structure of the graphic's elements. Changing a chosen structure deletes the existing attributes, so the
// user confirms it; choosing the current type again (in any letter case) changes nothing.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

class QLabel;
class QPushButton;

namespace quarvo {

class TQuarvoListView;

class TDlgAttrStr : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Client area 426 by 221.
    explicit TDlgAttrStr(QWidget* AOwner = nullptr);

    // Shows the current type (text 2454 "not selected" without one) and fills the list with the installed object
    // types of special type 5, the current one selected. A descriptor whose type is not installed is shown as it is
    // and raises 2747 before the list is filled.
    void FormActivate();
    // None selected: cancel. No current type: OK with the selected one. The current type again (any case): cancel.
    // Another type: question 2748; yes takes it (OK), no leaves the dialog open.
    void ButtonOKClick();

    QString WorkDesc;
    QLabel* LB1;
    QLabel* Att;
    QLabel* LBArten;
    TQuarvoListView* SysTypes;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;

protected:
    void showEvent(QShowEvent* Event) override;
};

// The dialog centred on its parent with the descriptor; true on OK, ADescriptor then the chosen one.
bool ExecuteAttrStrDlg(QString& ADescriptor);

} // namespace quarvo
