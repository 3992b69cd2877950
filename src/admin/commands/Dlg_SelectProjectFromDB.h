// The small dialog in which a command picks a target project of a database: the database's projects in a list
// (name, project id), a check box to keep the choice for the following objects, OK and Cancel. OK and a double
// click end the dialog only while an item with a project id is selected; otherwise it stays open.
#pragma once

#include "shell/Q3BForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQuarvoListView;

class TDlgSelectProject : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectProject(QWidget* AOwner = nullptr);

    // The text shown above the list, and the list filled with the database's projects.
    void Setup(const QString& AText, TQClass_Database& ADatabase);
    // Ends the dialog with OK when the selected item has a project id; nothing otherwise.
    void TrySelect();

    TQClass_Database* FDatabase = nullptr;
    QLabel* LabText = nullptr;
    QGroupBox* GBDest = nullptr;
    TQuarvoListView* PrjView = nullptr;
    QCheckBox* CBx_KeepDestination = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Shows the dialog modally, centred on its parent. True on OK, with the selected project's id and the check box's
// state; false otherwise, the out values left as they were.
bool ExecuteSelectProjectDialog(const QString& Text, TQClass_Database& Database, QString& ProjectID,
                                bool& KeepDestination);

} // namespace quarvo
