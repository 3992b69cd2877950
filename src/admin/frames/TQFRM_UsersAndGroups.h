// The pages of one user and of one user group. The user page marks a desktop or web login used by an earlier user
// of the list and a colon in the web login or password; the marks only inform. The web password is never shown:
// its edit starts empty, a typed one is stored only as its hash, and an empty edit keeps the stored hash. The group
// page lists the members by display name and adds users through the picker; a user is a member once.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_User;
class TQClass_UserGroup;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;

class TQFRM_User : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_User, TQ3PropertyFrame)
public:
    explicit TQFRM_User(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_User* User() const;

    TQuarvoLabel* LB_DisplayName;
    TQuarvoEdit* Edit_DisplayName;
    TQuarvoLabel* LB_LoginName;
    TQuarvoEdit* Edit_LoginName;
    TQuarvoCheckBox* Check_AllowWebLogin;
    TQuarvoLabel* LB_WebLogin;
    TQuarvoEdit* Edit_WebLogin;
    TQuarvoLabel* LB_WebPassword;
    TQuarvoEdit* Edit_WebPassword;
    TQuarvoSpeedButton* Btn_ShowPassword;

    void Edit_DisplayNameChange();
    void Check_AllowWebLoginClick();
    void Edit_WebPasswordChange();

private:
    // Web login, web password and the reveal button with "Allow web login".
    void SetControlsEnabled();
    // An earlier user of the list whose login (3 desktop, 5 web) equals the text; false for an empty text.
    bool EarlierUserHasLogin(int APropertyIdent, const QString& AText) const;
};

class TQFRM_UserGroup : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UserGroup, TQ3PropertyFrame)
public:
    explicit TQFRM_UserGroup(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_UserGroup* Group() const;

    TQuarvoLabel* LB_GroupName;
    TQuarvoEdit* Edit_UserGroupName;
    TQuarvoLabel* LB_Users;
    TQuarvoListView* UserView;
    TQuarvoButton* Btn_Add;
    TQuarvoButton* Btn_Delete;

    void Edit_UserGroupNameChange();
    void Btn_AddClick();
    void Btn_DeleteClick();

private:
    void RefreshUsers();
    void RefreshControls();
};

} // namespace quarvo
