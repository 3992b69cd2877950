#include "admin/frames/TQFRM_UserRestrictions.h"

#include "admin/dialogs/TDlg_SelectCollectionItem.h"
#include "admin/frames/AdminPageControls.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_UserRestrictions)

namespace {

// The GUID of a group or user (property 1 of both).
QString GUIDOf(const TObject* AObject) {
    if (const auto* Group = dynamic_cast<const TQClass_UserGroup*>(AObject)) return Group->GUID();
    if (const auto* User = dynamic_cast<const TQClass_User*>(AObject)) return User->GUID();
    return QString();
}

} // namespace

TQFRM_UserRestrictions::TQFRM_UserRestrictions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_HelpText(new TQuarvoLabel(this)), RB_All(new TQuarvoRadioButton(this)),
      RB_UserGroups(new TQuarvoRadioButton(this)), LB_Goups(new TQuarvoLabel(this)),
      GroupView(NewPageList(this, "GroupView")), Btn_AddGroup(NewPageImageButton(this, "Btn_AddGroup", 154, 1084)),
      Btn_DeleteGroup(NewPageImageButton(this, "Btn_DeleteGroup", 93, 1086)), LB_Users(new TQuarvoLabel(this)),
      UserView(NewPageList(this, "UserView")), Btn_AddUser(NewPageImageButton(this, "Btn_AddUser", 154, 1084)),
      Btn_DeleteUser(NewPageImageButton(this, "Btn_DeleteUser", 93, 1086)) {
    SetAlignClient(true);
    LB_HelpText->setObjectName(QStringLiteral("LB_HelpText"));
    RB_All->setObjectName(QStringLiteral("RB_All"));
    RB_All->setText(GetText(1733));
    RB_UserGroups->setObjectName(QStringLiteral("RB_UserGroups"));
    RB_UserGroups->setText(GetText(11055));
    LB_Goups->setObjectName(QStringLiteral("LB_Goups"));
    LB_Goups->SetCaption(GetTextColon(11025));
    LB_Users->setObjectName(QStringLiteral("LB_Users"));
    LB_Users->SetCaption(GetTextColon(11128));

    auto* Layout = new QGridLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(LB_HelpText, 0, 0, 1, 2);
    Layout->addWidget(RB_All, 1, 0, 1, 2);
    Layout->addWidget(RB_UserGroups, 2, 0, 1, 2);
    Layout->addWidget(LB_Goups, 3, 0, 1, 2);
    Layout->addWidget(GroupView, 4, 0);
    auto* GroupButtons = new QVBoxLayout;
    GroupButtons->addWidget(Btn_AddGroup);
    GroupButtons->addWidget(Btn_DeleteGroup);
    GroupButtons->addStretch(1);
    Layout->addLayout(GroupButtons, 4, 1);
    Layout->addWidget(LB_Users, 5, 0, 1, 2);
    Layout->addWidget(UserView, 6, 0);
    auto* UserButtons = new QVBoxLayout;
    UserButtons->addWidget(Btn_AddUser);
    UserButtons->addWidget(Btn_DeleteUser);
    UserButtons->addStretch(1);
    Layout->addLayout(UserButtons, 6, 1);
    Layout->setRowStretch(4, 1);
    Layout->setRowStretch(6, 1);

    for (TQuarvoRadioButton* RB : {RB_All, RB_UserGroups})
        connect(RB, &QRadioButton::clicked, this, [this] {
            if (!FInSetup) GuardedCall([&] { RB_Click(); });
        });
    connect(Btn_AddGroup, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_AddGroupClick(); }); });
    connect(Btn_AddUser, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_AddUserClick(); }); });
    connect(Btn_DeleteGroup, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteGroupClick(); }); });
    connect(Btn_DeleteUser, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteUserClick(); }); });
    resize(400, 420);
}

TQClass_UserRestrictions* TQFRM_UserRestrictions::Restrictions() const {
    return dynamic_cast<TQClass_UserRestrictions*>(GetPropertyClassObject());
}

void TQFRM_UserRestrictions::SetupEdits() {
    TQClass_UserRestrictions* R = Restrictions();
    if (!R) return;
    const TFrameSetupScope Setup(FInSetup);
    if (TQ_Quarvo* Owner = R->ParentQuarvo) {
        // a database connection is named by its name, every other owner by its caption
        const auto* Settings = dynamic_cast<const TQClass_DatabaseSettings*>(Owner);
        const QString Caption =
            Settings && !Settings->DisplayName.isEmpty() ? Settings->DisplayName : Owner->GetUserClassName();
        LB_HelpText->SetCaption(GetTextFmtColon(11054, {Caption}));
    }
    RB_All->setChecked(!R->RestrictionsEnabled());
    RB_UserGroups->setChecked(R->RestrictionsEnabled());
    RefreshLists();
}

void TQFRM_UserRestrictions::RefreshLists() {
    GroupView->Clear();
    UserView->Clear();
    if (TQClass_UserRestrictions* R = Restrictions()) {
        TStringList Names;
        R->GetUserGroupNames(Names);
        for (int i = 0; i < Names.Count(); ++i) GroupView->AddObject(Names.Strings(i), Names.Objects(i));
        R->GetSingleUserNames(Names);
        for (int i = 0; i < Names.Count(); ++i) UserView->AddObject(Names.Strings(i), Names.Objects(i));
    }
    SetControlsEnabled();
}

void TQFRM_UserRestrictions::SetControlsEnabled() {
    const TQClass_UserRestrictions* R = Restrictions();
    const bool Enabled = R && R->RestrictionsEnabled();
    for (QWidget* W : std::initializer_list<QWidget*>{GroupView, UserView, Btn_AddGroup, Btn_DeleteGroup, Btn_AddUser,
                                                      Btn_DeleteUser})
        W->setEnabled(Enabled);
}

void TQFRM_UserRestrictions::RB_Click() {
    if (TQClass_UserRestrictions* R = Restrictions()) R->SetRestrictionsEnabled(RB_UserGroups->isChecked());
    SetControlsEnabled();
}

void TQFRM_UserRestrictions::AddRef(TQ_Quarvo* AList, TQClass_StringList* ARefs) {
    if (!AList || !ARefs) return;
    TQ_Quarvo* Chosen = nullptr;
    if (!ExecuteSelectCollectionItemDialog(1163, AList, Chosen) || !Chosen) return;
    const QString GUID = GUIDOf(Chosen);
    if (GUID.isEmpty()) return;
    ARefs->AddString(GUID);
    RefreshLists();
}

void TQFRM_UserRestrictions::DeleteRef(TQuarvoListView* AView, TQClass_StringList* ARefs) {
    TQuarvoTreeNode* Node = AView->Selected();
    if (!Node || !ARefs) return;
    const QString GUID = GUIDOf(Node->Data());
    if (GUID.isEmpty()) return;
    ARefs->DeleteString(GUID, false);
    RefreshLists();
}

void TQFRM_UserRestrictions::Btn_AddGroupClick() {
    if (TQClass_UserRestrictions* R = Restrictions(); R && QuarvoUsersAndGroups)
        AddRef(QuarvoUsersAndGroups->UserGroups(), R->UserGroupRefs());
}

void TQFRM_UserRestrictions::Btn_AddUserClick() {
    if (TQClass_UserRestrictions* R = Restrictions(); R && QuarvoUsersAndGroups)
        AddRef(QuarvoUsersAndGroups->Users(), R->SingleUserRefs());
}

void TQFRM_UserRestrictions::Btn_DeleteGroupClick() {
    if (TQClass_UserRestrictions* R = Restrictions()) DeleteRef(GroupView, R->UserGroupRefs());
}

void TQFRM_UserRestrictions::Btn_DeleteUserClick() {
    if (TQClass_UserRestrictions* R = Restrictions()) DeleteRef(UserView, R->SingleUserRefs());
}

} // namespace quarvo
