// Commands of a dictionary node of the system tree besides the editor: the table and field names of a database
// dictionary, and the deletion of a dictionary that no object type or measurement data type uses.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TQClass_DictionaryRegistrationItem;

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
