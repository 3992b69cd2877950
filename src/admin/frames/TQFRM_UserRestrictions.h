// The page of a restriction: everybody, or only the listed user groups and single users of the installation's
// users and groups. The lists keep what they hold when the restriction is switched off, and a group or user added
// twice is listed twice; one delete removes one entry.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_StringList;
class TQClass_UserRestrictions;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoRadioButton;

class TQFRM_UserRestrictions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UserRestrictions, TQ3PropertyFrame)
public:
    explicit TQFRM_UserRestrictions(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_UserRestrictions* Restrictions() const;

    TQuarvoLabel* LB_HelpText;
    TQuarvoRadioButton* RB_All;
    TQuarvoRadioButton* RB_UserGroups;
    TQuarvoLabel* LB_Goups;
    TQuarvoListView* GroupView;
    TQuarvoButton* Btn_AddGroup;
    TQuarvoButton* Btn_DeleteGroup;
    TQuarvoLabel* LB_Users;
    TQuarvoListView* UserView;
    TQuarvoButton* Btn_AddUser;
    TQuarvoButton* Btn_DeleteUser;

    void RB_Click();
    void Btn_AddGroupClick();
    void Btn_AddUserClick();
    void Btn_DeleteGroupClick();
    void Btn_DeleteUserClick();

private:
    void RefreshLists();
    // The lists and the four buttons with RestrictionsEnabled.
    void SetControlsEnabled();
    // The picker on the global list; its GUID appended to ARefs.
    void AddRef(TQ_Quarvo* AList, TQClass_StringList* ARefs);
    // The first reference equal to the GUID of the selected entry's object removed.
    void DeleteRef(TQuarvoListView* AView, TQClass_StringList* ARefs);
};

} // namespace quarvo
