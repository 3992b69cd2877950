// What one web-access token grants: data pools (web sites with the layouts they may show), web applications, raw
// data sets and end points, and the user the token stands for. Every name is compared exactly, with case.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_StringList;

// Class 1697, one web site. 1 Name (its display name), 2 Layouts (child string list of the granted layout names),
// 3 DescriptionLocalizeStrings (child multilingual text).
class TQClass_Permission_Datapool : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Permission_Datapool, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_StringList* GetLayouts() const;
    TQClass_LocalizeStrings* GetDescriptionLocalizeStrings() const;
};

// Class 1698: the data pools; frame option 1, no hint text, no minimum count.
class TQClass_Permission_Datapools : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Permission_Datapools, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_Permission_Datapool* Datapool(int Index) const;
    // The first pool whose display name is AName; none when there is none.
    TQClass_Permission_Datapool* FindDatapool(const QString& AName) const;
};

// Class 1708, one web application. 1 URLPathInfo (its path on the program's HTTP server; its display name),
// 2 DescriptionLocalizeStrings (child multilingual text).
class TQClass_Permission_WebApp : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Permission_WebApp, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return URLPathInfo(); }

    QString URLPathInfo() const { return GetPVString(1); }
    void SetURLPathInfo(const QString& Value) { SetPVString(1, Value); }
    TQClass_LocalizeStrings* GetDescriptionLocalizeStrings() const;
};

// Class 1709: the web applications; frame option 1, no minimum count.
class TQClass_Permission_WebApps : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Permission_WebApps, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_Permission_WebApp* WebApp(int Index) const;
};

// Class 1699. 1 Permission_Datapools, 2 Permission_WebApps, 3 Permission_RawDataSets (string list),
// 4 UserDisplayName, 5 UserLoginName, 6 Permission_Endpoints (string list).
class TQClass_Permission_Token : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Permission_Token, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_Permission_Datapools* GetPermission_Datapools() const;
    TQClass_Permission_WebApps* GetPermission_WebApps() const;
    TQClass_StringList* GetPermission_RawDataSets() const;
    TQClass_StringList* GetPermission_Endpoints() const;
    QString UserDisplayName() const { return GetPVString(4); }
    void SetUserDisplayName(const QString& Value) { SetPVString(4, Value); }
    QString UserLoginName() const { return GetPVString(5); }
    void SetUserLoginName(const QString& Value) { SetPVString(5, Value); }

    // A data pool has the display name ASiteName.
    bool WebSiteAvailable(const QString& ASiteName) const;
    // A web application has the display name AURLPathInfo.
    bool WebAppAvailable(const QString& AURLPathInfo) const;
    // The data pool ASiteName exists and lists ALayoutName; false without that pool.
    bool LayoutAvailable(const QString& ASiteName, const QString& ALayoutName) const;
};

} // namespace quarvo
