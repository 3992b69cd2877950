// The method-restriction window (command 174, modal, system root): the restricted commands with their icons and the
// groups allowed to use them, a search over their names, and the group restriction of one command edited in the
// properties dialog by a double click. Edits change the program's restrictions at once and last until the program
// ends; only OK writes them to MethodRestrictions.set. A failed write reaches the error dialog, keeps the edits in
// memory and leaves the window open.
#pragma once

#include "editors/management/ManagementForm.h"

class QLineEdit;
class QPushButton;

namespace quarvo {

class TQClass_MethodRestriction;
class TQuarvoImage;
class TQuarvoListView;
class TQuarvoTreeNode;

class TMeth_QuarvoMethodRestrictionConfig : public TManagementMethodForm {
public:
    explicit TMeth_QuarvoMethodRestrictionConfig(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 2997; }
    // The system root only, while the program has restrictions; the list then shows them all.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }

    // The list rebuilt; a restriction is left out when the filter is not empty and its name does not contain it
    // (both upper-cased), and when it has no name or its command's menu image is 0.
    void FillList(const QString& AFilter);
    // The groups column of a restriction: 11077 while its switch is off, else its groups' names, else 4629.
    static QString GroupsText(const TQClass_MethodRestriction& ARestriction);
    // The restriction of the last selected item edited in the properties dialog; its row follows on OK.
    void EditSelectedRestriction();
    // Writes the file and closes with OK.
    void SaveAndClose();

    QLabel* lbl_Explanation = nullptr;
    TQuarvoImage* img_Search = nullptr;
    QLineEdit* Edit_Search = nullptr;
    TQuarvoListView* ListView1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    // The last selected item; not owned.
    TQuarvoTreeNode* FSelectedItem = nullptr;
};

// Every command of the table of restrictable commands that the program's restrictions do not name yet gets an entry
// of its own, switched off (it changes no one's rights), so that it can be restricted in the window.
void AddRestrictableMethodEntries();

void RegisterMethodRestrictionConfigClass();

} // namespace quarvo
