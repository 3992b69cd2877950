// Commands of the dictionary nodes of the system tree besides the editor: the export of one dictionary into a
// database file and of all file dictionaries into a database of the application, the table and field names of a
// database dictionary, and the deletion of a dictionary that no object type or measurement data type uses.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQClass_Dictionary;
class TQClass_DictionaryRegistrationItem;
class TQuarvoListView;

// Exports the dictionary into the tables of a database file: an SQLite file, created when missing. Access files
// (".mdb", ".accdb") have no driver here and are refused by the connection with its error (2060); so is a name
// that holds ";", which the connection string cannot carry.
void ExportDictionaryToFile(const TQClass_Dictionary& ADictionary, const QString& AFileName);

// Exports one file dictionary into a database file chosen in the save dialog (a function without window).
class TFunc_ExportDictionary : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;

    // Only a dictionary node with a registration item: its dictionary is loaded (a load error passes on).
    bool PrepareNode() override;
    // The save dialog; then the export under the progress window (2438) and text 1875. Errors pass on after the
    // connection and the progress window are closed.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The dictionary to export (not owned: the registration's).
    TQClass_Dictionary* OneDic = nullptr;
};

// Exports every file dictionary of the registration into a database of the application.
class TMeth_ExportAllDictionaries : public TManagementMethodForm {
public:
    explicit TMeth_ExportAllDictionaries(QWidget* AOwner = nullptr);

    // Lists the databases; always true. OK is enabled while a database is selected.
    bool PrepareNode() override;
    // Opens the selected database when needed and exports the dictionaries in registry order (database dictionaries
    // skipped) until the progress window is cancelled; text 1043. The database is closed again unless the tree
    // shows it, also when an error ends the run (the dictionaries exported before stay).
    void ExecuteModalOK(bool& TreeFocus) override;

    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoListView* DBListView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    TQClass_Database* SelectedDatabase() const;
};

// The table and field names of a database dictionary; read-only outside system-edit mode.
class TExtDicProp : public TManagementMethodForm {
public:
    explicit TExtDicProp(QWidget* AOwner = nullptr);

    // Only a dictionary node whose registration item is a database dictionary: fills the five edits.
    bool PrepareNode() override;
    // Stores the trimmed texts into the item, copies it into the registry, writes DICREG.SYS and tells that the
    // change needs a restart. Nothing outside system-edit mode.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The node's registration item (not owned).
    TQClass_DictionaryRegistrationItem* DicRegItem = nullptr;
    QLineEdit* ED1 = nullptr;
    QLineEdit* ED2 = nullptr;
    QLineEdit* ED3 = nullptr;
    QLineEdit* ED4 = nullptr;
    QLineEdit* tbx_Delimiters = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Deletes an unused dictionary: its registration item, then its file in the system library.
class TMeth_Dictionary_Delete : public TManagementMethodForm {
public:
    explicit TMeth_Dictionary_Delete(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 56; }
    void SetHelpCtrlClassMode() override;
    // Only a dictionary node with a registration item: shows its display name.
    bool PrepareNode() override;
    // Removes the registration item, writes DICREG.SYS, refreshes the dictionaries node and deletes <DESC>.QSD;
    // a file that cannot be deleted is reported (2030), the registration stays removed.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The node's registration item (not owned).
    TQClass_DictionaryRegistrationItem* DicRegItem = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void ShowName(const QString& AName);
};

} // namespace quarvo
