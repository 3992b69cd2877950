// The pages of a system database connection (connection, documents, one document type) with its connection string
// editor, the login dialog, the user and user-group pages with the picker, the restriction page and the page of the
// field definitions of a table structure.
#include "ShotScenes.h"

#include "admin/dialogs/EditConnectionStringDialog.h"
#include "admin/dialogs/TDlg_SelectCollectionItem.h"
#include "admin/dialogs/TQDOLoginDialog.h"
#include "admin/frames/TQFRM_DatabaseSettings.h"
#include "admin/frames/TQFRM_FieldDefs_LocStrs.h"
#include "admin/frames/TQFRM_UserRestrictions.h"
#include "admin/frames/TQFRM_UsersAndGroups.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "platform/ScopedValue.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QDialog>

#include <memory>

namespace quarvo::shots {

namespace {

// The page on the object, filled, at its size.
template <class TFrame> QImage PagePicture(TQ_Quarvo& AObject, QSize ASize) {
    TFrame Page(nullptr);
    // The object is set before SetupEdits, as in the other frame scenes, and the page is sized and
    // shown before it is drawn. The page gets a pointer to AObject, so the caller has to keep the
    // object alive during the call.
    Page.SetPropertyClassObject(&AObject, nullptr);
    Page.SetupEdits();
    Page.resize(ASize);
    Page.show();
    return Picture(Page);
}

// Two users (Ann with a web login), the groups "Field" (Ann a member) and "Office".
std::unique_ptr<TQClass_UsersAndGroups> SampleUsers() {
    // The returned root owns all entries added below. The order of adding matters, because the
    // scenes fetch entries by index: user 0 is Ann, user 1 is Ben, group 0 is "Field" and group 1
    // is "Office".
    auto Users = CreateRoot<TQClass_UsersAndGroups>();
    auto* Ann = Users->Users()->AddClassToCollection<TQClass_User>();
    Ann->SetDisplayName(QStringLiteral("Ann Example"));
    Ann->SetDesktopLogin(QStringLiteral("ann"));
    Ann->SetAllowWebLogin(true);
    Ann->SetWebLogin(QStringLiteral("ann.example"));
    auto* Ben = Users->Users()->AddClassToCollection<TQClass_User>();
    Ben->SetDisplayName(QStringLiteral("Ben Sample"));
    Ben->SetDesktopLogin(QStringLiteral("ben"));
    auto* Field = Users->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
    Field->SetGroupName(QStringLiteral("Field"));
    // Membership is stored as a GUID and not as a pointer, so Ann has to exist before the group
    // can refer to her.
    Field->AddUserRef(Ann->GUID());
    Users->UserGroups()->AddClassToCollection<TQClass_UserGroup>()->SetGroupName(QStringLiteral("Office"));
    return Users;
}

} // namespace

QImage DatabaseSettingsScene(TShotSession&) {
    auto Settings = CreateRoot<TQClass_DatabaseSettings>();
    Settings->SetConnectionString(QStringLiteral("DriverID=PG;Server=db.example;Database=harbour"));
    Settings->SetSchema(QStringLiteral("site"));
    Settings->SetAutoOpen(true);
    Settings->SetUseStoredPassword(true);
    Settings->SetUserName(QStringLiteral("surveyor"));
    Settings->SetPassword(QStringLiteral("secret"));
    Settings->SetCompatibilityString(QStringLiteral("Timeout=30"));
    // The document type is added inside Settings, so the raw pointer is valid only as long as
    // Settings lives.
    auto* Type = Settings->DocumentSettings()
                     ->DatabaseSettingsDocTypes()
                     ->AddClassToCollection<TQClass_DatabaseSettingsDocType>();
    Type->SetDocExtension(QStringLiteral("*.JPG"));
    Type->SetAllowStoreDB(false);
    // The editor works on its own local text, so nothing done in it reaches Settings. It is
    // pictured first but placed last in the stack.
    const QImage Editor = PictureOfModal(
        [] {
            QString Text = QStringLiteral("DriverID=PG;Server=db.example;Database=harbour;Password=secret");
            EditConnectionStringDialog(Text);
        },
        [](QDialog& ADialog) { ADialog.resize(480, 240); });
    // The braced list is evaluated from left to right: connection page, documents page, document
    // type page. All three show parts of the same Settings object, which outlives them.
    return StackedPictures(
        {PagePicture<TQFRM_DatabaseSettings>(*Settings, QSize(420, 520)),
         PagePicture<TQFRM_DatabaseSettingsDocuments>(*Settings->DocumentSettings(), QSize(420, 300)),
         PagePicture<TQFRM_DatabaseSettingsDocType>(*Type, QSize(420, 320)), Editor});
}

QImage DatabaseLoginScene(TShotSession&) {
    return PictureOfModal([] {
        // The user name is filled in beforehand and the password starts empty; both are locals of
        // the function, and whatever the dialog leaves in them is dropped.
        QString User = QStringLiteral("surveyor");
        QString Password;
        ExecuteDatabaseLoginDialog(QStringLiteral("Harbour site database"), User, Password, true);
    });
}

QImage UserPageScene(TShotSession&) {
    auto Users = SampleUsers();
    // Entry 0 is Ann, the sample user with a web login, so the page has both logins to show.
    return PagePicture<TQFRM_User>(*Users->Users()->CollectionItemClass(0), QSize(420, 280));
}

QImage UserGroupPageScene(TShotSession&) {
    auto Users = SampleUsers();
    // Group 0 is "Field", the one with a member; "Office" would give a page without any.
    const QImage Page = PagePicture<TQFRM_UserGroup>(*Users->UserGroups()->CollectionItemClass(0), QSize(420, 260));
    const QImage Picker = PictureOfModal([&Users] {
        // The picker chooses among the same sample users as the page. Chosen starts as null and is
        // not read after the dialog closes.
        TQ_Quarvo* Chosen = nullptr;
        ExecuteSelectCollectionItemDialog(1163, Users->Users(), Chosen);
    });
    return StackedPictures({Page, Picker});
}

QImage UserRestrictionsScene(TShotSession&) {
    // the sample users stand in for the system library's while the page is drawn
    const auto Users = SampleUsers();
    // Declared after Users, so it is destroyed first and the global is put back before the sample
    // users are freed. The other way round, the global would point to freed objects for a moment.
    const ScopedValue<TQClass_UsersAndGroups*> Global(QuarvoUsersAndGroups, Users.get());
    auto Settings = CreateRoot<TQClass_DatabaseSettings>();
    Settings->DisplayName = QStringLiteral("Harbour");
    TQClass_UserRestrictions& R = *Settings->UserRestrictions();
    R.SetRestrictionsEnabled(true);
    // Group 0 is "Field" and user 1 below is Ben, who is not a member of it, so the page shows one
    // group and one separate user. Both are stored by GUID, which the page can match to names only
    // while the sample users are the global ones. The casts rely on SampleUsers having added
    // exactly these types.
    R.UserGroupRefs()->AddString(
        static_cast<TQClass_UserGroup*>(QuarvoUsersAndGroups->UserGroups()->CollectionItemClass(0))->GUID());
    R.SingleUserRefs()->AddString(
        static_cast<TQClass_User*>(QuarvoUsersAndGroups->Users()->CollectionItemClass(1))->GUID());
    return PagePicture<TQFRM_UserRestrictions>(R, QSize(420, 420));
}

// Three fields of a layer table, the depth focused: the units button is enabled and its translations are shown.
QImage FieldDefinitionsScene(TShotSession&) {
    // Created only when no earlier step has done so, and left in place when the scene ends.
    if (!QuarvoSystemStructures) CreateSystemStructures();
    auto Defs = CreateRoot<TQClass_FieldDefs>();
    Defs->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0, 2, 0, QStringLiteral("Soil"))
        ->SetField_Dic(QStringLiteral("SOILS"));
    // The pointer is kept because the unit is set in a separate step; the field itself belongs to
    // Defs.
    TQClass_FieldDef* Depth =
        Defs->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2, 1, 1, QStringLiteral("Depth"));
    Depth->SetField_Unit(QStringLiteral("m"));
    Defs->AddField(QStringLiteral("REMARK"), QStringLiteral("C"), 120, 0, 3, 0, QStringLiteral("Remark"));
    TQFRM_FieldDefs_LocStrs Page(nullptr);
    // Defs is declared before the page and so outlives it, which matters because the page is given
    // only a raw pointer.
    Page.SetPropertyClassObject(Defs.get(), nullptr);
    Page.SetupEdits();
    Page.resize(900, 560);
    Page.show();
    // The record is focused only after SetupEdits has run, as the grid needs its records before
    // one can be chosen.
    Page.EditGrid->SetFocusedQuarvoRecordIndex(0);
    // The handler is called directly with the same record 0, so the units button and the
    // translations follow the focus before the picture is taken. Both indexes have to be changed
    // together.
    Page.Grid_FocusedRecordChanged(Page.EditTable()->GetRecord(0));
    return Picture(Page);
}

} // namespace quarvo::shots
