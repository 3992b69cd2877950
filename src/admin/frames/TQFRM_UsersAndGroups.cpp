/*
 * Builds the admin pages for one user and one user group and writes edits into the objects they
 * show. SetupEdits fills the controls while FInSetup is set, which keeps the change handlers
 * quiet; afterwards a change is handled as it is typed, with no separate save step. User() and
 * Group() cast the page's current object on each call and can give null, so the code tests the
 * result before using it. The user page works out marks from the typed text and the earlier users
 * of the list, and the group page rebuilds its member list after a change.
 */
#include "admin/frames/TQFRM_UsersAndGroups.h"

#include "admin/dialogs/TDlg_SelectCollectionItem.h"
#include "admin/frames/AdminPageControls.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_User)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UserGroup)

namespace {

// Image numbers that the validation callbacks hand back in AImage. The desktop login gives
// DuplicateMark or -1, while the web login and web password give ValidMark when nothing is wrong.
constexpr int ValidMark = 364;
constexpr int ErrorMark = 420;
constexpr int DuplicateMark = 442;

} // namespace

// ---- the user page

TQFRM_User::TQFRM_User(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_DisplayName(NewPageLabel(this, "LB_DisplayName", GetTextColon(2051))),
      Edit_DisplayName(NewPageEdit(this, "Edit_DisplayName")),
      LB_LoginName(NewPageLabel(this, "LB_LoginName",
                                GetText(3001) + QLatin1Char(' ') + GetTextColon(4209) + QStringLiteral(" (") +
                                    GetTextColon(4223) + QLatin1Char(' ') + GetWindowsUserName() + QLatin1Char(')'))),
      Edit_LoginName(NewPageEdit(this, "Edit_LoginName")), Check_AllowWebLogin(new TQuarvoCheckBox(this)),
      LB_WebLogin(NewPageLabel(this, "LB_WebLogin", GetTextColon(3001))),
      Edit_WebLogin(NewPageEdit(this, "Edit_WebLogin")),
      LB_WebPassword(NewPageLabel(this, "LB_WebPassword", GetTextColon(2503))),
      Edit_WebPassword(NewPageEdit(this, "Edit_WebPassword")), Btn_ShowPassword(new TQuarvoSpeedButton(this)) {
    SetAutoClassValid(true);
    Check_AllowWebLogin->setObjectName(QStringLiteral("Check_AllowWebLogin"));
    Check_AllowWebLogin->setText(GetText(11112));
    Edit_WebPassword->setEchoMode(QLineEdit::Password);
    // QLineEdit refuses to copy its text only while the echo mode is Password, and the reveal
    // button switches to Normal for a time. Without its own context menu the edit offers no copy
    // entry there.
    Edit_WebPassword->setContextMenuPolicy(Qt::NoContextMenu);
    Btn_ShowPassword->setObjectName(QStringLiteral("Btn_ShowPassword"));
    Btn_ShowPassword->SetImageIndex(106);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 28, 8);
    Layout->addWidget(LB_DisplayName);
    Layout->addWidget(Edit_DisplayName);
    Layout->addWidget(LB_LoginName);
    Layout->addWidget(Edit_LoginName);
    Layout->addWidget(Check_AllowWebLogin);
    Layout->addWidget(LB_WebLogin);
    Layout->addWidget(Edit_WebLogin);
    Layout->addWidget(LB_WebPassword);
    auto* PasswordRow = new QHBoxLayout;
    PasswordRow->addWidget(Edit_WebPassword, 1);
    PasswordRow->addWidget(Btn_ShowPassword);
    Layout->addLayout(PasswordRow);

    Edit_LoginName->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& AText, int& AImage, QString& AHint) {
            // The callback works on the text handed to it and not on the stored login, so the mark
            // follows the typing.
            const bool Duplicate = EarlierUserHasLogin(3, AText);
            AImage = Duplicate ? DuplicateMark : -1;
            AHint = Duplicate ? GetText(11185) : QString();
        });
    Edit_WebLogin->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& AText, int& AImage, QString& AHint) {
            // Starts as valid, also for an empty text, and is then replaced by the first rule that
            // fails. The colon is tested before the duplicate, so a login with a colon that an
            // earlier user also has shows ErrorMark.
            AImage = ValidMark;
            AHint.clear();
            if (AText.contains(QLatin1Char(':'))) {
                AImage = ErrorMark;
                AHint = GetText(11111);
            } else if (EarlierUserHasLogin(5, AText)) {
                AImage = DuplicateMark;
                AHint = GetText(11185);
            }
        });
    Edit_WebPassword->Notify()->SetOnRefreshValidationImage(
        [](QWidget*, const QString& AText, int& AImage, QString& AHint) {
            // The password has the colon rule alone and is not compared with other users, so this
            // callback needs nothing from the page.
            const bool Colon = AText.contains(QLatin1Char(':'));
            AImage = Colon ? ErrorMark : ValidMark;
            AHint = Colon ? GetText(11111) : QString();
        });

    // Wraps a handler so that it tests FInSetup when the signal arrives, not when it is connected.
    // Without the test, filling the page would send the values just read back through the setters.
    const auto Guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { AHandler(); });
        };
    };
    connect(Edit_DisplayName, &QLineEdit::textChanged, this, Guarded([this] { Edit_DisplayNameChange(); }));
    connect(Edit_LoginName, &QLineEdit::textChanged, this, Guarded([this] {
                if (TQClass_User* U = User()) U->SetDesktopLogin(Edit_LoginName->text());
            }));
    // QCheckBox emits clicked for a user's click and not for setChecked, so SetupEdits has to call
    // SetControlsEnabled itself.
    connect(Check_AllowWebLogin, &QCheckBox::clicked, this, Guarded([this] { Check_AllowWebLoginClick(); }));
    connect(Edit_WebLogin, &QLineEdit::textChanged, this, Guarded([this] {
                if (TQClass_User* U = User()) U->SetWebLogin(Edit_WebLogin->text());
            }));
    connect(Edit_WebPassword, &QLineEdit::textChanged, this, Guarded([this] { Edit_WebPasswordChange(); }));
    // The typed password is readable while the button is held down and hidden again on release.
    // Only the echo mode changes, so no setter runs and FInSetup does not matter here.
    connect(Btn_ShowPassword, &QAbstractButton::pressed, this,
            [this] { Edit_WebPassword->setEchoMode(QLineEdit::Normal); });
    connect(Btn_ShowPassword, &QAbstractButton::released, this,
            [this] { Edit_WebPassword->setEchoMode(QLineEdit::Password); });
    // The width is at least 400 and the height stays as the layout wants it: a hint of 320 x 210
    // becomes 400 x 210, and one of 450 x 210 is kept.
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

// Null when the page has no object or one of another class.
TQClass_User* TQFRM_User::User() const {
    return dynamic_cast<TQClass_User*>(GetPropertyClassObject());
}

// Walks the list from the top and stops at the user being edited, so of two equal logins only the
// later one is marked. With "anna" at index 0 and 1, the page of user 1 gets true and the page of
// user 0 gets false. The comparison is case-sensitive, so "Anna" and "anna" differ.
bool TQFRM_User::EarlierUserHasLogin(int APropertyIdent, const QString& AText) const {
    const TQClass_User* Own = User();
    if (!Own || AText.isEmpty() || !Own->ParentQuarvo) return false;
    const TQ_Quarvo& List = *Own->ParentQuarvo;
    for (int i = 0; i < List.Count(); ++i) {
        // the own entry counts with the text being typed, whether or not it is stored yet
        const TQ_Quarvo* Other = List.CollectionItemClass(i);
        // Has to come before the comparison, otherwise a login already stored in the own entry
        // would be reported as its own duplicate.
        if (Other == Own) return false;
        if (Other && Other->GetPVString(APropertyIdent) == AText) return true;
    }
    return false;
}

void TQFRM_User::SetupEdits() {
    TQClass_User* U = User();
    if (!U) return;
    // The flag stays set until the method returns, so it covers the calls below, including the
    // DoChange ones.
    const TFrameSetupScope Setup(FInSetup);
    Edit_DisplayName->setText(U->DisplayName());
    Edit_LoginName->setText(U->DesktopLogin());
    // QLineEdit emits no textChanged when the new text equals the old one. Two users with the same
    // login would then keep the mark of the user shown before, so the change is announced by hand.
    Edit_LoginName->Notify()->DoChange(Edit_LoginName->text());
    Check_AllowWebLogin->setChecked(U->AllowWebLogin());
    Edit_WebLogin->setText(U->WebLogin());
    Edit_WebLogin->Notify()->DoChange(Edit_WebLogin->text());
    // Drops what was typed for the user shown before, so that it cannot be taken for this user's
    // password.
    Edit_WebPassword->clear();
    Edit_WebPassword->Notify()->DoChange(QString());
    SetControlsEnabled();
}

// Reads the check box and not the user, so the box must be set before this is called. Disabled
// edits keep their text, and nothing stored is changed.
void TQFRM_User::SetControlsEnabled() {
    const bool Web = Check_AllowWebLogin->isChecked();
    Edit_WebLogin->setEnabled(Web);
    Edit_WebPassword->setEnabled(Web);
    Btn_ShowPassword->setEnabled(Web);
}

void TQFRM_User::Edit_DisplayNameChange() {
    // The name is stored first, so that RefreshClassName finds the new one.
    if (TQClass_User* U = User()) U->SetDisplayName(Edit_DisplayName->text());
    RefreshClassName();
}

void TQFRM_User::Check_AllowWebLoginClick() {
    if (TQClass_User* U = User()) U->SetAllowWebLogin(Check_AllowWebLogin->isChecked());
    SetControlsEnabled();
}

void TQFRM_User::Edit_WebPasswordChange() {
    TQClass_User* U = User();
    // Runs for each change: typing "abc" stores "a", "ab" and then "abc". An empty text is
    // skipped, so emptying the edit does not set an empty password.
    if (U && !Edit_WebPassword->text().isEmpty()) U->SetWebPassword(Edit_WebPassword->text());
}

// ---- the group page

TQFRM_UserGroup::TQFRM_UserGroup(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_GroupName(NewPageLabel(this, "LB_GroupName", GetTextColon(2051))),
      Edit_UserGroupName(NewPageEdit(this, "Edit_UserGroupName")),
      LB_Users(NewPageLabel(this, "LB_Users", GetTextColon(1163))), UserView(NewPageList(this, "UserView")),
      Btn_Add(NewPageImageButton(this, "Btn_Add", 154, 1084)),
      Btn_Delete(NewPageImageButton(this, "Btn_Delete", 93, 1086)) {
    SetAutoClassValid(true);
    SetAlignClient(true);
    auto* Layout = new QGridLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(LB_GroupName, 0, 0, 1, 2);
    Layout->addWidget(Edit_UserGroupName, 1, 0, 1, 2);
    Layout->addWidget(LB_Users, 2, 0, 1, 2);
    // The list spans rows 3 and 4 and the stretch lies on row 4, so extra height goes to the list
    // while the labels and the name edit keep theirs.
    Layout->addWidget(UserView, 3, 0, 2, 1);
    auto* Buttons = new QVBoxLayout;
    Buttons->addWidget(Btn_Add);
    Buttons->addWidget(Btn_Delete);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons, 3, 1);
    Layout->setRowStretch(4, 1);
    connect(Edit_UserGroupName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { Edit_UserGroupNameChange(); });
    });
    connect(Btn_Add, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_AddClick(); }); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteClick(); }); });
    // Quiet during setup; RefreshUsers calls RefreshControls itself once the list is filled.
    connect(UserView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) RefreshControls();
    });
    resize(400, 320);
}

TQClass_UserGroup* TQFRM_UserGroup::Group() const {
    return dynamic_cast<TQClass_UserGroup*>(GetPropertyClassObject());
}

void TQFRM_UserGroup::SetupEdits() {
    TQClass_UserGroup* G = Group();
    if (!G) return;
    const TFrameSetupScope Setup(FInSetup);
    Edit_UserGroupName->setText(G->GroupName());
    RefreshUsers();
}

// Rebuilds the whole list from the group. The nodes must carry their TQClass_UserRef as data,
// because Btn_DeleteClick finds the member to remove through it.
void TQFRM_UserGroup::RefreshUsers() {
    UserView->Clear();
    if (TQClass_UserGroup* G = Group()) {
        TStringList Names;
        G->GetUserNames(Names);
        UserView->AddDescItems(Names);
    }
    RefreshControls();
}

void TQFRM_UserGroup::RefreshControls() {
    Btn_Delete->setEnabled(UserView->Selected() != nullptr);
}

void TQFRM_UserGroup::Edit_UserGroupNameChange() {
    // The edit is handed to CheckDuplicateName, and the class name is refreshed only when that
    // returns true.
    if (CheckDuplicateName(Edit_UserGroupName, 2, false)) RefreshClassName();
}

void TQFRM_UserGroup::Btn_AddClick() {
    TQClass_UserGroup* G = Group();
    // The group's parent is the list of groups and the parent of that list is the object that also
    // holds the users, hence two steps up. A group that stands anywhere else gives null, and the
    // click does nothing.
    auto* Owner =
        G ? dynamic_cast<TQClass_UsersAndGroups*>(G->ParentQuarvo ? G->ParentQuarvo->ParentQuarvo : nullptr) : nullptr;
    if (!Owner) return;
    TQ_Quarvo* Chosen = nullptr;
    if (!ExecuteSelectCollectionItemDialog(1163, Owner->Users(), Chosen)) return;
    auto* Chosen_User = dynamic_cast<TQClass_User*>(Chosen);
    // The list is rebuilt only when AddUserRef reports true; a cancelled dialog has already
    // returned above.
    if (Chosen_User && G->AddUserRef(Chosen_User->GUID())) RefreshUsers();
}

void TQFRM_UserGroup::Btn_DeleteClick() {
    TQClass_UserGroup* G = Group();
    TQuarvoTreeNode* Node = UserView->Selected();
    if (!G || !Node) return;
    auto* Ref = dynamic_cast<TQClass_UserRef*>(Node->Data());
    // The reference is freed only if it is still in this group's list. The selected node then
    // points to a freed object, so RefreshUsers must follow at once and Node must not be used
    // again.
    if (Ref && G->UserList()->IndexOf(Ref) >= 0) G->UserList()->FreeObject(Ref);
    RefreshUsers();
}

} // namespace quarvo
