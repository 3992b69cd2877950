// The users and user groups of the installation, kept in the file "UsersAndGroups.set" of the configuration folder,
// and the restrictions that name the groups and single users allowed to use a database, a stored query or a
// plug-in.
//
// Users are known on the desktop by their operating-system login and, for the web access of the service
// instance, by a web login with a web password. Every reference to a user or group is by its GUID text ("{...}"),
// which an object keeps for life. The one global instance (QuarvoUsersAndGroups) is created and loaded by the
// system-library loader and changed only by the users-configuration command.
//
// Web passwords are never kept in clear: WebPassword holds a salted hash (runtime/QuarvoPasswordHash.h). A value in
// clear, as files written before hashes were introduced hold it, is accepted as it stands and replaced by its hash
// when the user is next stored.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_StringList;
class TQClass_UsersAndGroups;
class TStringList;

class TQClass_User : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_User, TQ_Quarvo)
public:
    // 1 GUID (a new GUID text), 2 DisplayName, 3 DesktopLogin, 4 AllowWebLogin (false), 5 WebLogin, 6 WebPassword.
    void InitProperties() override;
    // DisplayName, else DesktopLogin, else text 1042.
    QString GetUserClassName() const override;
    // Replaces a web password held in clear by its hash, so that no stored form holds it in clear.
    void BeforeTQStore() override;
    // Users are not copied through the clipboard: neither copy nor paste.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A user the user makes, also as the duplicate of another, is a new one: a new GUID.
    void AfterUserAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    // The operating-system login.
    QString DesktopLogin() const { return GetPVString(3); }
    void SetDesktopLogin(const QString& Value) { SetPVString(3, Value); }
    bool AllowWebLogin() const { return GetPVBoolean(4); }
    void SetAllowWebLogin(bool Value) { SetPVBoolean(4, Value); }
    QString WebLogin() const { return GetPVString(5); }
    void SetWebLogin(const QString& Value) { SetPVString(5, Value); }
    // The stored form: a hash, or a clear text of an older file.
    QString WebPassword() const { return GetPVString(6); }
    // Stores the hash of the password given in clear.
    void SetWebPassword(const QString& APassword);

    // The desktop or the web login equals AUser without regard to case; an empty login matches nothing.
    bool MatchesLogin(const QString& AUser, TLoginType ALoginType) const;
};

class TQClass_UserRef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserRef, TQ_Quarvo)
public:
    // 1 GUID: the user's.
    void InitProperties() override;
    // The display name of the user in the enclosing users and groups; empty when there is none.
    QString GetUserClassName() const override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }

    // A user with the GUID exists (VerifyUserRefs); computed, never stored.
    bool UserRefOK = true;
};

class TQClass_UserList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserList, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 1163.
    QString GetUserClassName() const override;
};

class TQClass_UserGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserGroup, TQ_Quarvo)
public:
    // 1 GUID (a new GUID text), 2 GroupName, 3 UserList.
    void InitProperties() override;
    // GroupName, else text 1042.
    QString GetUserClassName() const override;
    // Drops the references to users that no longer exist, so that a stored group names existing users only.
    void BeforeTQStore() override;
    // A group the user makes, also as the duplicate or the pasted copy of another, is a new one: a new GUID.
    void AfterUserAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    QString GroupName() const { return GetPVString(2); }
    void SetGroupName(const QString& Value) { SetPVString(2, Value); }
    TQClass_UserList* UserList() const;

    // With an enclosing users and groups: each reference's UserRefOK := a user with its GUID exists there.
    void VerifyUserRefs();
    // Clears AList, then (with an enclosing users and groups) adds DisplayName + " [" + DesktopLogin + "]" for
    // every valid reference, with the reference as the line's object.
    void GetUserNames(TStringList& AList);
    // False when the group references the user already; else appends a reference and returns true.
    bool AddUserRef(const QString& AGUID);

private:
    TQClass_UsersAndGroups* UsersAndGroups() const;
};

class TQClass_Users : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Users, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 1163.
    QString GetUserClassName() const override;
    // New users only: users are not copied through the clipboard, neither the list nor one of them.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The user with the GUID (letters compared without regard to case); none when there is none.
    TQClass_User* UserByGUID(const QString& AGUID) const;
};

class TQClass_UserGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 11025.
    QString GetUserClassName() const override;
    // The group with the GUID (letters compared without regard to case); none when there is none.
    TQClass_UserGroup* GroupByGUID(const QString& AGUID) const;
};

class TQClass_UsersAndGroups : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_UsersAndGroups, TQ_Quarvo)
public:
    // 1 Users, 2 UserGroups.
    void InitProperties() override;
    // "QUARVO-USERSANDGROUPS" 2.2, no older class number.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Text 11026.
    QString GetUserClassName() const override;

    TQClass_Users* Users() const;
    TQClass_UserGroups* UserGroups() const;

    // When the global instance and the configuration exist and UsersAndGroupsConfFile exists: loads the global
    // instance from it. Otherwise nothing.
    static void LoadConfigFile();
    // Writes the global instance to UsersAndGroupsConfFile; the file is replaced whole or stays as it was.
    static void SaveConfigFile();

    // Every user with AllowWebLogin whose WebLogin equals AUserName without regard to case decides in turn whether
    // APassword matches its WebPassword: the last such user decides; none gives false. A user without a web
    // password accepts no password.
    bool CheckWebUserLogin(const QString& AUserName, const QString& APassword) const;
    // The DisplayName of the first user whose desktop or web login equals AUserLogin; empty when none.
    QString GetUserDisplayName(const QString& AUserLogin, TLoginType ALoginType) const;
};

// The users and groups of the installation; nil until the system-library loader creates them.
inline TQClass_UsersAndGroups* QuarvoUsersAndGroups = nullptr;

// The groups and single users allowed to use the object that owns the restriction.
class TQClass_UserRestrictions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserRestrictions, TQ_Quarvo)
public:
    // 1 RestrictionsEnabled (false), 2 UserGroupRefs and 3 SingleUserRefs (string lists of GUIDs).
    void InitProperties() override;
    // With the global users and groups: drops the GUIDs that name no group or no user.
    void AfterInitProperties() override;
    // Text 11053.
    QString GetUserClassName() const override;
    // 11348 under database settings (class 1667), 11350 under an object query (416), 11385 under a plug-in node
    // (1545); otherwise none (-1).
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;

    bool RestrictionsEnabled() const { return GetPVBoolean(1); }
    void SetRestrictionsEnabled(bool Value) { SetPVBoolean(1, Value); }
    TQClass_StringList* UserGroupRefs() const;
    TQClass_StringList* SingleUserRefs() const;

    // Clears AList and adds the display name of every referenced group / user that exists, with the object, in
    // reference order.
    void GetUserGroupNames(TStringList& AList) const;
    void GetSingleUserNames(TStringList& AList) const;
    // Empty when the restriction is off; otherwise the group names as comma text (names with blanks quoted).
    QString GetUserGroupNamesCommaSeparated() const;
    // Whether the user (its desktop or web login, without regard to case) is a member of a listed group or a listed
    // single user. A listed group that does not exist answers false at once. RestrictionsEnabled is not consulted.
    bool GetUserAllowed(const QString& AUser, TLoginType ALoginType) const;
    // True when the restriction is off; else GetUserAllowed for the operating-system user, desktop login.
    bool GetCurrentUserAllowed() const;
    // True when the restriction is off; else GetUserAllowed for the web login.
    bool GetWebUserAllowed(const QString& AUserName) const;
};

} // namespace quarvo
