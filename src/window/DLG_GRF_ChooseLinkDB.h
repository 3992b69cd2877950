// The choice of the database to use instead of one that a graphic's linked object names and that is not found. OK
// is possible only while a database of the list is selected.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

class QLabel;
class QPushButton;

namespace quarvo {

class TQuarvoListView;

class TDlg_Grf_ChooseLinkDB : public TQuarvoMethodForm {
    Q_OBJECT
public:
    // Client area 424 by 287, caption 2325.
    explicit TDlg_Grf_ChooseLinkDB(QWidget* AOwner = nullptr);

    // Lists the application's databases; the one named SelectedName (when preset) is selected.
    void FormShow();
    // OK follows the selection.
    void DBListViewClick();
    // With a database selected: its name becomes SelectedName and the dialog closes with OK.
    void ButtonOKClick();

    QString SelectedName;
    QLabel* LBHint = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoListView* DBListView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
};

// The dialog centred on its parent with the prompt and ANewDatabaseName preset; true with the chosen database's
// name on OK.
bool ChooseGraphicLinkDatabase(const QString& APrompt, QString& ANewDatabaseName);

// Fills the user-interface handler's slot of the link-database choice with the dialog.
void RegisterGraphicLinkDatabaseDialog();

} // namespace quarvo
