// The scenes of the system tree's administration windows: the method restrictions with a restricted and a hidden
// command, the system-file export with a chosen archive, the unit systems opened read-only while the edit lock is
// closed, and the users and groups.
#include "ShotScenes.h"

#include "admin/commands/TMethSendSysData.h"
#include "admin/commands/TMeth_QuarvoMethodRestrictionConfig.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "editors/management/ArchiveFileChoice.h"
#include "platform/ScopedValue.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"

#include <QDir>
#include <QScopeGuard>

namespace quarvo::shots {

namespace {

void StartAtSystemRoot(TQuarvoOM& AWindow, TMethodIdent ACommand) {
    AWindow.SystemRoot()->TreeViewUI_SelectNode();
    AWindow.QOM_StartMethod(ACommand, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
}

} // namespace

QImage MethodRestrictionsScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    // an earlier scene may have freed the system library's restrictions or users: the scene then brings its own
    std::unique_ptr<TQClass_MethodRestrictionConfig> OwnRestrictions;
    std::unique_ptr<TQClass_UsersAndGroups> OwnUsers;
    if (!QuarvoMethodRestrictions) {
        OwnRestrictions = CreateRoot<TQClass_MethodRestrictionConfig>();
        QuarvoMethodRestrictions = OwnRestrictions.get();
    }
    if (!QuarvoUsersAndGroups) {
        OwnUsers = CreateRoot<TQClass_UsersAndGroups>();
        QuarvoUsersAndGroups = OwnUsers.get();
    }
    const auto Release = qScopeGuard([&] {
        if (OwnRestrictions) QuarvoMethodRestrictions = nullptr;
        if (OwnUsers) QuarvoUsersAndGroups = nullptr;
    });
    // the later scenes see the restrictions and groups of before
    const auto KeptRestrictions = QuarvoMethodRestrictions->CreateCopy<TQClass_MethodRestrictionConfig>();
    auto* Group = QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
    Group->SetGroupName(QStringLiteral("Drillers"));
    AddRestrictableMethodEntries();
    TQClass_MethodRestrictions* List = QuarvoMethodRestrictions->GetMethodRestrictions();
    for (int i = 0; i < List->Count(); ++i) {
        TQClass_UserRestrictions* Restrictions = List->Item(i)->GetUserRestrictions();
        if (List->Item(i)->GetMethodIdent() == quint32(TMethodIdent::CWT_ProjectCopyAll)) {
            Restrictions->SetRestrictionsEnabled(true);
            Restrictions->UserGroupRefs()->AddString(Group->GUID());
        } else if (List->Item(i)->GetMethodIdent() == quint32(TMethodIdent::CWT_ProjectDelete)) {
            Restrictions->SetRestrictionsEnabled(true);
        }
    }
    const QImage Shot = PictureOfModal([&] { StartAtSystemRoot(Window, TMethodIdent::CWT_MethodRestrictionConfig); });
    QuarvoMethodRestrictions->AssignClass(KeptRestrictions.get());
    Group->FreeMySelf();
    return Shot;
}

QImage SendSystemFilesScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    return PictureOfModal([&] { StartAtSystemRoot(Window, TMethodIdent::CWT_SendSysData); },
                          [](QDialog& ADialog) {
                              auto* Form = dynamic_cast<TMethSendSysData*>(&ADialog);
                              if (!Form) return;
                              Form->FileChoice->SetFileName(QDir::tempPath() + QStringLiteral("/quarvo-system.zip"));
                              Form->SetControlStatus();
                          });
}

QImage UnitSystemsReadOnlyScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    const ScopedValue Locked(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    return PictureOfModal([&] { StartAtSystemRoot(Window, TMethodIdent::CWT_UnitSystemsConfig); });
}

// "Configure Quarvo users": the tree of the users and the user groups, a user and two groups, the page of the group
// that holds the user selected.
QImage UsersConfigurationScene(TShotSession&) {
    auto Users = CreateRoot<TQClass_UsersAndGroups>();
    auto* Ann = Users->Users()->AddClassToCollection<TQClass_User>();
    Ann->SetDisplayName(QStringLiteral("Ann Weber"));
    Ann->SetDesktopLogin(QStringLiteral("aweber"));
    auto* Field = Users->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
    Field->SetGroupName(QStringLiteral("Field"));
    Field->AddUserRef(Ann->GUID());
    Users->UserGroups()->AddClassToCollection<TQClass_UserGroup>()->SetGroupName(QStringLiteral("Office"));
    return FrameDialogPicture(Users.get(), Field, QSize(800, 500), 300);
}

} // namespace quarvo::shots
