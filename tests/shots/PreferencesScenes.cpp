// The preferences' proxy page, the two pages of a plug-in configuration, the preferences page of an HTTP server
// module with its sample values, and the list of the permissions of stored queries and groups.
#include "ShotScenes.h"

#include "admin/TQClass_DatabaseActions.h"
#include "admin/TQFRM_HTTP_Pages.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_SystemConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QBuffer>
#include <QSqlField>
#include <QSqlRecord>

namespace quarvo::shots {

namespace {

// Builds the sample configuration shared by the two plug-in pages. The result is an item of the
// container's collection, so a caller keeps the container until its picture is taken.
TQClass_PluginConfiguration* AddProgramPlugin(TQClass_PluginContainer& AContainer) {
    auto* Config = AContainer.PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
    Config->SetPluginType(TPluginType::pt_ExePlugin);
    Config->SetPVString(4, QStringLiteral("0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11"));
    Config->SetPVString(2, QStringLiteral("1.2"));
    Config->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("Borehole logger"));
    // Slot numbers count per class: slot 4 of the node is a boolean, while slot 4 of the
    // configuration above holds the GUID.
    Config->PluginNode()->SetPVBoolean(4, true);
    return Config;
}

// Gives a stored query as the bytes that a row's data field holds. The group is referenced only
// when the query is restricted; otherwise the GUID passed in has no effect.
QByteArray QueryData(bool ARestricted, const QString& AGroupGUID) {
    auto Query = CreateRoot<TQClass_QQQuery>();
    Query->UserRestrictions()->SetRestrictionsEnabled(ARestricted);
    if (ARestricted) Query->UserRestrictions()->UserGroupRefs()->AddString(AGroupGUID);
    QBuffer Data;
    Data.open(QIODevice::ReadWrite);
    Query->SaveQuarvoClassToStream(Data);
    return Data.data();
}

} // namespace

QImage PreferencesProxyScene(TShotSession& Session) {
    Session.MainWindow();
    auto Config = CreateRoot<TQClass_SystemConfig>();
    // The proxy settings are reached through the user part of the configuration, which stays alive
    // in this function until the picture is returned.
    TQClass_HTTP_ProxyConfig* Proxy = Config->GetUser_Config()->GetHTTP_ProxyConfig();
    Proxy->SetUseProxy(true);
    Proxy->SetProxyServer(QStringLiteral("proxy.local"));
    Proxy->SetProxyPort(8080);
    Proxy->SetProxyUserName(QStringLiteral("surveyor"));
    return FrameDialogPicture(Proxy);
}

// The object handed over decides the page: here the configuration itself, in the next scene the
// node that belongs to it.
QImage PluginConfigurationScene(TShotSession& Session) {
    Session.MainWindow();
    auto Container = CreateRoot<TQClass_PluginContainer>();
    return FrameDialogPicture(AddProgramPlugin(*Container));
}

// Uses the same sample as the scene before, but passes on its node. The container must be a named
// local, because the node is reached through a configuration in its collection.
QImage PluginNodeScene(TShotSession& Session) {
    Session.MainWindow();
    auto Container = CreateRoot<TQClass_PluginContainer>();
    return FrameDialogPicture(AddProgramPlugin(*Container)->PluginNode());
}

QImage HttpServerConfigScene(TShotSession&) {
    // the context help shows the page without an object, with its sample values
    TQFRM_HTTP_ServerConfig Page(nullptr);
    // Help mode is set before the size is taken and the page is shown, so that both follow the
    // sample values.
    Page.SetHelpCtrlClassMode(true);
    Page.resize(420, Page.sizeHint().height());
    Page.show();
    return Picture(Page);
}

// Fills the permissions view's memory table with three sample rows in place of a database query
// and lets the view build its own list from them.
QImage DatabaseActionsPermissionsScene(TShotSession& Session) {
    Session.MainWindow();
    // The group is added to the global user list, which later scenes share, so it is removed at
    // the end. Without that list the scene runs on with no group.
    auto* Group = QuarvoUsersAndGroups ? QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>()
                                       : nullptr;
    if (Group) Group->SetGroupName(QStringLiteral("Surveyors"));
    const QString GroupGUID = Group ? Group->GUID() : QString();
    auto Actions = CreateRoot<TQClass_DatabaseActions>();
    Actions->SetupActions(nullptr);
    // The view is expected as the first action. The cast catches a changed order of the actions,
    // which would otherwise fill the wrong object.
    auto* View = dynamic_cast<TQClass_DatabaseAction_QueryGroupRestrictionView*>(Actions->Item(0));
    if (!View) throw EQuarvoError::CreateStr(QStringLiteral("no permissions view"));
    // The order of the fields is binding, as the rows are written by position: 0 is the number, 1
    // the kind, 2 the name, 3 the project and 4 the stored data.
    QSqlRecord Fields;
    Fields.append(QSqlField(QStringLiteral("OBJ_ID"), QMetaType(QMetaType::Int)));
    for (const char* Name : {"OBJ_DESC", "OBJ_NAME", "PRJ_NAME"})
        Fields.append(QSqlField(QLatin1String(Name), QMetaType(QMetaType::QString)));
    Fields.append(QSqlField(QStringLiteral("OBJ_DATA"), QMetaType(QMetaType::QByteArray)));
    View->FMemTable.SetFields(Fields);
    struct Row {
        int Id;
        const char* Kind;
        const char* Name;
        const char* Project;
        bool Restricted;
    };
    // The rows cover a restricted entry, one without a project and one that is unrestricted within
    // a project.
    for (const Row& R : {Row{1, "LOCQUERY", "Deep boreholes", "Harbour", true}, Row{2, "MESGROUP", "Wells", "", false},
                         Row{3, "LOCGROUP", "Quay wall", "Harbour", false}}) {
        View->FMemTable.AppendRecord();
        View->FMemTable.SetFieldValue(0, R.Id);
        View->FMemTable.SetFieldValue(1, QLatin1String(R.Kind));
        View->FMemTable.SetFieldValue(2, QLatin1String(R.Name));
        View->FMemTable.SetFieldValue(3, QLatin1String(R.Project));
        // All three kinds get a saved query as their data, and only its restriction differs.
        View->FMemTable.SetFieldValue(4, QueryData(R.Restricted, GroupGUID));
    }
    TQuarvoCxTreeList List;
    // Four columns of 160 make 640 pixels, which fit into the list's width of 660. They are added
    // before the view builds its rows.
    for (quint16 Caption : {quint16(3798), quint16(1087), quint16(2084), quint16(11074)}) List.AddColumn(Caption, 160);
    View->BuildList(List);
    List.resize(660, 160);
    List.show();
    // The picture is taken before the group is freed, so the list is still drawn with the group in
    // place.
    QImage Shot = Picture(List);
    if (Group) Group->FreeMySelf();
    return Shot;
}

} // namespace quarvo::shots
