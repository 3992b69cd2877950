// The uninstall-object-type window (command 79) of the system tree: started on an object-type node, it shows the
// type's name and removes the type from the system configuration after "Uninstall", with its dictionary, mask and
// ground-description files when CB1 is checked.
//
// A type that other types link to is refused with 8728 and the linking types (caption 1983), and the window does
// not open. Without the right to change system objects (SysObjChange) "Uninstall" shows 5250 + 2909, removes nothing
// and closes the window with OK.
#pragma once

#include "editors/management/ManagementForm.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_ObjectType;

class TLTDelete : public TManagementMethodForm {
public:
    explicit TLTDelete(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 2203; }
    // An object-type node whose type the system library holds and that no other type links to.
    bool PrepareNode() override;
    // The system tree's dictionaries and data-types nodes refreshed, the object-types node refreshed and expanded.
    void ExecuteModalOK(bool& TreeFocus) override;
    void SetHelpCtrlClassMode() override;

    // The uninstall of "Uninstall": false (the right missing, 5250 shown) leaves everything as it was. The window
    // closes with OK either way.
    bool UninstallObjectType();

    TQClass_ObjectType* FObjectType = nullptr;

    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QCheckBox* CB1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

} // namespace quarvo
