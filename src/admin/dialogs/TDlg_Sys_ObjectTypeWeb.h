// The question whether to install an object type that the definitions need and the system library lacks, from
// the update server. Without the right to change the system configuration it only explains and offers "Close".
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TDlg_Sys_ObjectTypeWeb : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Sys_ObjectTypeWeb(QWidget* AOwner = nullptr);
    // The texts for the object type, shown as "name [descriptor]" (ACaption).
    void Prepare(const QString& AObjectTypeDesc, const QString& ACaption);
    // Installs NeededObjectType from the update server with both buttons disabled and the busy window below the
    // dialog; closes with OK when it was installed. Buttons and busy window come back on every way out.
    void ButtonOKClick();

    QLabel* MethodIcon = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QString NeededObjectType;
};

// True when the object type was installed; false at once in silent mode.
bool ExecuteInstallObjectTypeDialog(const QString& AObjectTypeDesc, const QString& ACaption);

} // namespace quarvo
