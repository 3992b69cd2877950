#include "shell/TQClass_PluginConfiguration.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQ_Property.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

namespace quarvo {

// The names of the class JSON, the form in which a catalogue entry's configuration is published. The user
// restrictions are the installation's own and not part of it.
QUARVO_CLASS_IMPL_EX(TQClass_PluginNode,
                     {{1, "AllowOpenMethods", "TQ_PropertyByte"},
                      {2, "DBNodeState", "TQ_PropertyByte"},
                      {3, "AvailableOnDatabase", "TQ_PropertyByte"},
                      {4, "AvailableOnProject", "TQ_PropertyByte"},
                      {5, "AvailableOnObjectQuery", "TQ_PropertyByte"},
                      {6, "AvailableOnMESQuery", "TQ_PropertyByte"},
                      {7, "AvailableOnObject", "TQ_PropertyByte"},
                      {8, "AvailableOnMESPoint", "TQ_PropertyByte"},
                      {9, "NoOtherMethods", "TQ_PropertyByte"},
                      {10, "ProjectNodeState", "TQ_PropertyByte"},
                      {11, "WaitForFinish", "TQ_PropertyByte"}})
QUARVO_CLASS_IMPL_EX(TQClass_PluginConfiguration,
                     {{1, "PluginType", "TQ_PropertyByte"},
                      {2, "PluginVersion", "TQ_PropertyString"},
                      {3, "RequiredQuarvoVersion", "TQ_PropertyString"},
                      {4, "PluginGUID", "TQ_PropertyString"},
                      {5, "DLLFile", "TQ_PropertyString"},
                      {6, "Active", "TQ_PropertyByte"},
                      {7, "DisplayNameLocalizeStrings", "TQClass_LocalizeStrings"},
                      {8, "PluginNode", "TQClass_PluginNode"},
                      {9, "ASMID", "TQ_PropertyString"},
                      {10, "ProgID", "TQ_PropertyString"},
                      {11, "DescriptionLocalizeStrings", "TQClass_LocalizeStrings"},
                      {13, "InstalledFromCatalog", "TQ_PropertyByte"}})
QUARVO_CLASS_IMPL(TQClass_PluginConfigurations)
QUARVO_CLASS_IMPL(TQClass_PluginContainer)

namespace {

// The picture with its pure white pixels transparent.
QImage WhiteTransparent(QImage APicture) {
    QImage Picture = std::move(APicture).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < Picture.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Picture.scanLine(y));
        for (int x = 0; x < Picture.width(); ++x)
            if ((Line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) Line[x] = 0;
    }
    return Picture;
}

// A new GUID as text without its braces.
QString NewPluginGUID() {
    QString Text = NewGUIDText();
    return Text.mid(1, Text.size() - 2);
}

} // namespace

// ---- TQClass_PluginNode ----

void TQClass_PluginNode::InitProperties() {
    inherited::InitProperties();
    struct Default {
        int Ident;
        quint8 Value;
    };
    static constexpr Default Defaults[] = {
        {1, 1}, {2, quint8(TPluginNodeState::pns_both)},  {3, 1},  {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0},
        {9, 0}, {10, quint8(TPluginNodeState::pns_both)}, {11, 0},
    };
    for (const Default& D : Defaults)
        if (InitProperty<TQ_PropertyByte>(D.Ident)) SetPVByte(D.Ident, D.Value);
}

QString TQClass_PluginNode::GetUserClassName() const {
    return GetText(3488);
}

void TQClass_PluginNode::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11380);
}

// ---- TQClass_PluginConfiguration ----

void TQClass_PluginConfiguration::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TPluginType::pt_QuarvoMonitored));
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QStringLiteral("1.0"));
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QStringLiteral("9.0"));
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, NewPluginGUID());
    InitProperty<TQ_PropertyString>(5);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, true);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 7);
    InitQuarvoClass(TQClass_PluginNode::Class(), 8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyString>(10);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 11);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 12);
    if (InitProperty<TQ_PropertyByte>(13)) SetPVBoolean(13, false);
}

void TQClass_PluginConfiguration::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_LocalizeStrings* Name = DisplayNameLocalizeStrings())
        Name->SetOnSetString_Event([this](TObject*) { TreeViewUI_RefreshNodeName(); });
}

void TQClass_PluginConfiguration::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11295);
}

QString TQClass_PluginConfiguration::GetUserClassName() const {
    const QString Name = DisplayName();
    return Name.isEmpty() ? GetText(1042) : Name;
}

void TQClass_PluginConfiguration::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(DisplayNameLocalizeStrings());
    if (PluginType() == TPluginType::pt_QuarvoMonitored || PluginType() == TPluginType::pt_WPF)
        TreeViewUI_AddChildClass(DescriptionLocalizeStrings());
    TreeViewUI_AddChildClass(PluginNode());
    TreeViewUI_AddChildClass(UserRestrictions());
}

void TQClass_PluginConfiguration::AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) {
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    SetPVString(4, NewPluginGUID());
    SetInstalledFromCatalog(false);
}

TQClass_LocalizeStrings* TQClass_PluginConfiguration::DisplayNameLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(7);
}

TQClass_PluginNode* TQClass_PluginConfiguration::PluginNode() const {
    return GetObjectAs<TQClass_PluginNode>(8);
}

TQClass_LocalizeStrings* TQClass_PluginConfiguration::DescriptionLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(11);
}

TQClass_UserRestrictions* TQClass_PluginConfiguration::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(12);
}

QString TQClass_PluginConfiguration::DisplayName() const {
    const TQClass_LocalizeStrings* Name = DisplayNameLocalizeStrings();
    return Name ? Name->GetUIString(TResourceLanguage::gstr_automatic) : QString();
}

bool TQClass_PluginConfiguration::SettingValid() const {
    const QString File = DLLFile();
    if (File.isEmpty() || !QFileInfo(File).isFile()) return false;
    if (PluginType() == TPluginType::pt_QuarvoMonitored || PluginType() == TPluginType::pt_WPF)
        return !ASMID().isEmpty() && !ProgID().isEmpty();
    return true;
}

// ---- the list and the container ----

void TQClass_PluginConfigurations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PluginConfiguration::Class());
}

QString TQClass_PluginConfigurations::GetUserClassName() const {
    return GetText(5859);
}

void TQClass_PluginConfigurations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
    CollectionOptions.CollectionClass = TQClass_PluginConfiguration::Class();
}

void TQClass_PluginContainer::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_PluginConfigurations::Class(), 1, 1);
}

QString TQClass_PluginContainer::GetUserClassName() const {
    return GetText(10365);
}

TSTMIdf TQClass_PluginContainer::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_PluginContainerConfig, OldStreamClassID);
}

TQClass_PluginConfigurations* TQClass_PluginContainer::PluginConfigurations() const {
    return GetObjectAs<TQClass_PluginConfigurations>(1);
}

QString TQClass_PluginContainer::ConfigFileName() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() + QStringLiteral("plugins.cfg") : QString();
}

QString TQClass_PluginContainer::PluginBaseAddress() {
    const QString Server =
        QuarvoConfig ? TQClass_QuarvoConfigSystem::CheckedUpdateServer(QuarvoConfig->GetConfigSystem()->UpdateServer)
                     : QString();
    return Server.isEmpty() ? QString() : Server + QStringLiteral("/plugins/");
}

QString TQClass_PluginContainer::PluginInstallFolder(const QString& AGUID) {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->PluginFolder() + AGUID : QString();
}

bool TQClass_PluginContainer::IsGUIDText(const QString& AText) {
    static const QRegularExpression GUID(QStringLiteral(
        "^(\\{[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\\}|[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12})$"));
    return GUID.match(AText).hasMatch();
}

bool TQClass_PluginContainer::InitFromConfig() {
    const QString File = ConfigFileName();
    if (File.isEmpty() || !QFileInfo::exists(File)) return false;
    try {
        LoadQuarvoClassFromFile(File, true);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 5811, {File}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
    return true;
}

void TQClass_PluginContainer::SaveToConfig() {
    const QString File = ConfigFileName();
    ForceFileFolder(File);
    SaveQuarvoClassToFile(File);
}

QString TQClass_PluginContainer::CurrentGUID() const {
    const TQClass_Record* Record = FMemTable ? FMemTable->GetRecord(FCurrentRecord - 1) : nullptr;
    return Record ? Record->GetValue(QStringLiteral("PluginGUID")) : QString();
}

void TQClass_PluginContainer::ReportError(const std::exception& E) const {
    if (OnError)
        OnError(QString::fromUtf8(E.what()));
    else
        ShowApplicationException(E);
}

void TQClass_PluginContainer::PrepareImages() {
    const QString Base = PluginBaseAddress();
    const int Count = FMemTable ? FMemTable->RecordCount() : 0;
    for (int i = 1; i <= Count; ++i) {
        SetCurrentRecord(i);
        QBuffer Body;
        Body.open(QIODevice::ReadWrite);
        bool Fetched = false;
        try {
            Fetched = QuarvoHTTP && QuarvoHTTP->GetSilent(11154, Base + CurrentGUID() + QStringLiteral(".png"), Body);
        } catch (const EQuarvoError& E) {
            ReportError(E);
        }
        if (!Fetched) {
            FImageList.append(QIcon());
            continue;
        }
        QImage Picture;
        if (!Picture.loadFromData(Body.data(), "PNG"))
            throw EQuarvoError::CreateResFmt(2816, {Base + CurrentGUID() + QStringLiteral(".png")});
        FImageList.append(QIcon(QPixmap::fromImage(WhiteTransparent(std::move(Picture))
                                                       .scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    }
}

void TQClass_PluginContainer::PrepareOnlineConfigs() {
    const QString Base = PluginBaseAddress();
    const int Count = FMemTable ? FMemTable->RecordCount() : 0;
    for (int i = 1; i <= Count; ++i) {
        SetCurrentRecord(i);
        QBuffer Body;
        Body.open(QIODevice::ReadWrite);
        bool Fetched = false;
        try {
            Fetched = QuarvoHTTP &&
                      QuarvoHTTP->GetSilent(11154, Base + CurrentGUID() + QStringLiteral("/config.json"), Body);
        } catch (const EQuarvoError& E) {
            ReportError(E);
        }
        if (!Fetched) continue;
        auto Online = CreateRoot<TQClass_PluginConfiguration>();
        Online->LoadFromClassJSONString(QString::fromUtf8(Body.data()));
        auto* Config = FOnlineConfigs->AddClassToCollection<TQClass_PluginConfiguration>();
        Config->AssignClass(Online.get());
        TQClass_Record* Record = FMemTable->GetRecord(i - 1);
        Record->SetValue(QStringLiteral("Name"), Config->DisplayName());
        const TQClass_LocalizeStrings* Description = Config->DescriptionLocalizeStrings();
        Record->SetValue(QStringLiteral("Description"),
                         Description ? Description->GetUIString(TResourceLanguage::gstr_automatic) : QString());
    }
}

void TQClass_PluginContainer::CheckCurrentPluginConfig(bool& AInstalled, bool& AOutdated) const {
    AOutdated = false;
    const QString GUID = CurrentGUID();
    const auto* Installed =
        static_cast<TQClass_PluginConfiguration*>(PluginConfigurations()->CollectionClassItemByValue(4, GUID));
    AInstalled = Installed != nullptr;
    if (!Installed) return;
    if (const auto* Online =
            static_cast<TQClass_PluginConfiguration*>(FOnlineConfigs->CollectionClassItemByValue(4, GUID)))
        AOutdated = CompareDottedNumbers(Installed->PluginVersion(), Online->PluginVersion()) < 0;
}

bool TQClass_PluginContainer::InstallOnlinePlugin() {
    const QString GUID = CurrentGUID();
    const auto* Online =
        static_cast<TQClass_PluginConfiguration*>(FOnlineConfigs->CollectionClassItemByValue(4, GUID));
    if (!Online) throw EQuarvoError::CreateResFmt(11155, {GUID});
    // the GUID names the folder the package is unpacked into: it must not lead out of the plug-in folder
    if (!IsGUIDText(GUID)) {
        ReportError(EQuarvoError::CreateResFmt(11155, {GUID}));
        return false;
    }
    const QString Folder = PluginInstallFolder(GUID);
    // unpacked beside the installed folder first, which is replaced only by a complete package
    const QString Staging = Folder + QStringLiteral(".download");
    QDir(Staging).removeRecursively();
    bool Unpacked = false;
    try {
        Unpacked = QuarvoHTTP && QuarvoHTTP->DownloadAndUnzip(
                                     10556, PluginBaseAddress() + GUID + QStringLiteral("/plugin.zip"), Staging, false);
    } catch (const Exception& E) {
        ReportError(E);
    }
    if (!Unpacked) {
        QDir(Staging).removeRecursively();
        return false;
    }
    QDir(Folder).removeRecursively();
    if (!QDir().rename(Staging, Folder)) {
        ReportError(EQuarvoError::CreateResFmt(2759, {Folder}));
        return false;
    }
    auto* Installed =
        static_cast<TQClass_PluginConfiguration*>(PluginConfigurations()->CollectionClassItemByValue(4, GUID));
    if (!Installed) Installed = PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
    Installed->AssignClass(Online);
    Installed->SetInstalledFromCatalog(true);
    SaveToConfig();
    TreeViewUI_RefreshChildNodes(false);
    return true;
}

std::unique_ptr<TQClass_Table> CreatePluginCatalogTable() {
    auto Table = CreateRoot<TQClass_Table>();
    for (const char* Name : {"PluginGUID", "Name", "Description", "Publisher", "PublisherWebsite"})
        Table->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Name), QStringLiteral("C"), 254, 0);
    return Table;
}

} // namespace quarvo
