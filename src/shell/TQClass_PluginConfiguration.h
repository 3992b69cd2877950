// The persisted description of the configured plug-ins: where in the object-manager trees a plug-in is offered
// (TQClass_PluginNode, class 1545), one plug-in (TQClass_PluginConfiguration, class 1542), their list (class 1543)
// and the container that holds the list (class 1544).
//
// The command handler turns every configuration that is no server plug-in, that the current user may use and whose
// SettingValid holds into a registered command owning a copy of it. The container is stored as plugins.cfg in the
// configuration folder.
//
// The online catalogue: the catalogue window fills FMemTable (one record per entry, fields PluginGUID, Name,
// Description, Publisher, PublisherWebsite), then the container fetches each entry's picture (base + GUID + ".png")
// and configuration (base + GUID + "/config.json") from the download server, whose base is the installation's
// UpdateServer + "/plugins/". Installing unpacks base + GUID + "/plugin.zip" into the plug-in folder + GUID.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_Table.h"

#include <QIcon>
#include <QList>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_UserRestrictions;

// Whether a plug-in is offered on an opened node, a closed node or both.
enum class TPluginNodeState : quint8 { pns_open, pns_closed, pns_both };
// .NET library, WPF window, program of its own, server plug-in.
enum class TPluginType : quint8 { pt_QuarvoMonitored, pt_WPF, pt_ExePlugin, pt_ServerPlugin };

// Properties 1 to 11, each one byte: 1 AllowOpenMethods (true), 2 DBNodeState (pns_both), 3 AvailableOnDatabase
// (true), 4 AvailableOnProject, 5 AvailableOnObjectQuery, 6 AvailableOnMESQuery, 7 AvailableOnObject,
// 8 AvailableOnMESPoint, 9 NoOtherMethods (all false), 10 ProjectNodeState (pns_both), 11 WaitForFinish (false).
class TQClass_PluginNode : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PluginNode, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3488 "Display conditions".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 127; }
    void InitHelp() override;

    bool AllowOpenMethods() const { return GetPVBoolean(1); }
    TPluginNodeState DBNodeState() const { return static_cast<TPluginNodeState>(GetPVByte(2)); }
    bool AvailableOnDatabase() const { return GetPVBoolean(3); }
    bool AvailableOnProject() const { return GetPVBoolean(4); }
    bool AvailableOnObjectQuery() const { return GetPVBoolean(5); }
    bool AvailableOnMESQuery() const { return GetPVBoolean(6); }
    bool AvailableOnObject() const { return GetPVBoolean(7); }
    bool AvailableOnMESPoint() const { return GetPVBoolean(8); }
    bool NoOtherMethods() const { return GetPVBoolean(9); }
    TPluginNodeState ProjectNodeState() const { return static_cast<TPluginNodeState>(GetPVByte(10)); }
    bool WaitForFinish() const { return GetPVBoolean(11); }
};

// Properties and children: 1 PluginType (byte, pt_QuarvoMonitored), 2 PluginVersion ("1.0"), 3
// RequiredQuarvoVersion ("9.0"), 4 PluginGUID (a new GUID without braces), 5 DLLFile (a path with path macros),
// 6 Active (true), 7 DisplayNameLocalizeStrings, 8 PluginNode, 9 ASMID, 10 ProgID, 11 DescriptionLocalizeStrings,
// 12 UserRestrictions, 13 InstalledFromCatalog (false).
class TQClass_PluginConfiguration : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PluginConfiguration, TQ_Quarvo)
public:
    void InitProperties() override;
    // Connects the display name's change to TreeViewUI_RefreshNodeName.
    void AfterInitProperties() override;
    void InitHelp() override;
    // DisplayName, else text 1042 "untitled".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 341; }
    // The display name, the description (only for .NET and WPF plug-ins), the node settings, the restrictions.
    void TreeViewUI_CreateChildNodes() override;
    // The copy gets a new GUID and is no official plug-in.
    void AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) override;

    TPluginType PluginType() const { return static_cast<TPluginType>(GetPVByte(1)); }
    void SetPluginType(TPluginType Value) { SetPVByte(1, quint8(Value)); }
    QString PluginVersion() const { return GetPVString(2); }
    QString RequiredQuarvoVersion() const { return GetPVString(3); }
    QString PluginGUID() const { return GetPVString(4); }
    // Property 5 with its path macros expanded; DLLFileHint as stored.
    QString DLLFile() const { return GetPVPathString(5); }
    QString DLLFileHint() const { return GetPVString(5); }
    void SetDLLFile(const QString& Value) { SetPVString(5, Value); }
    bool Active() const { return GetPVBoolean(6); }
    TQClass_LocalizeStrings* DisplayNameLocalizeStrings() const;
    TQClass_PluginNode* PluginNode() const;
    QString ASMID() const { return GetPVString(9); }
    void SetASMID(const QString& Value) { SetPVString(9, Value); }
    QString ProgID() const { return GetPVString(10); }
    void SetProgID(const QString& Value) { SetPVString(10, Value); }
    TQClass_LocalizeStrings* DescriptionLocalizeStrings() const;
    TQClass_UserRestrictions* UserRestrictions() const;
    bool InstalledFromCatalog() const { return GetPVBoolean(13); }
    void SetInstalledFromCatalog(bool Value) { SetPVBoolean(13, Value); }

    // The display name in the interface language, with the automatic entry as fallback; empty without one.
    QString DisplayName() const;
    // The file of DLLFile exists; for .NET and WPF plug-ins ASMID and ProgID are also set.
    bool SettingValid() const;

    // The command picture; -1 until the command handler registers the plug-in.
    int ImageIndex = -1;
};

// The list of configurations (items of class 1542).
class TQClass_PluginConfigurations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PluginConfigurations, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 5859 "Plugins", the name of its node in the configuration dialog.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 341; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_PluginConfiguration* Item(int Index) const { return static_cast<TQClass_PluginConfiguration*>(At(Index)); }
};

// The catalogue table with its fields PluginGUID, Name, Description, Publisher and PublisherWebsite and no record.
std::unique_ptr<TQClass_Table> CreatePluginCatalogTable();

// The plug-in store: child 1 PluginConfigurations (sort id 1). Header "Quarvo Plugin Container Config".
class TQClass_PluginContainer : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_PluginContainer, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 10365 "Configure Plugins".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    TQClass_PluginConfigurations* PluginConfigurations() const;
    TQClass_PluginConfigurations* GetPluginConfigurations() const { return PluginConfigurations(); }

    // The configuration folder + "plugins.cfg"; empty without a program configuration.
    static QString ConfigFileName();
    // The download server's UpdateServer + "/plugins/"; empty while the installation names no HTTPS server.
    static QString PluginBaseAddress();
    // The plug-in folder + AGUID, the folder a catalogue plug-in is unpacked into.
    static QString PluginInstallFolder(const QString& AGUID);
    // Whether the text is a GUID: hex digits in the groups 8-4-4-4-12, with or without braces.
    static bool IsGUIDText(const QString& AText);

    // Reads plugins.cfg (with its header check) and answers true; false, changing nothing, without the file. A file
    // that cannot be read raises the reader's error with 5811 naming the file added.
    bool InitFromConfig();
    // Writes the whole container to plugins.cfg, creating or replacing it.
    void SaveToConfig();

    // For each catalogue record in order, the picture at base + GUID + ".png" as a 128 x 128 icon, its white
    // transparent. An entry whose picture cannot be fetched gets an empty icon, so that every entry keeps the icon
    // of its own position; a body that is no PNG picture raises 2816 and stops.
    void PrepareImages();
    // For each catalogue record in order, base + GUID + "/config.json" read as class JSON into a new configuration
    // of FOnlineConfigs; the record's Name and Description become its display name and description. A failed fetch
    // adds nothing and keeps the record's texts; a body that is no class JSON raises and stops.
    void PrepareOnlineConfigs();
    // For the current record: whether its GUID is installed, and whether the installed version is lower than the
    // online configuration's (false without one).
    void CheckCurrentPluginConfig(bool& AInstalled, bool& AOutdated) const;
    // Installs or updates the current record's plug-in: error 11155 without its online configuration; false (with
    // the installed list and plugins.cfg unchanged) when the GUID is no GUID text or the package cannot be had;
    // else the package is unpacked into PluginInstallFolder, the online configuration copied into the installed item
    // of that GUID (appended when there is none) with InstalledFromCatalog set, plugins.cfg written, and true.
    bool InstallOnlinePlugin();

    // The record number (from 1) that CheckCurrentPluginConfig and InstallOnlinePlugin look at.
    int CurrentRecord() const { return FCurrentRecord; }
    void SetCurrentRecord(int ARecordNumber) { FCurrentRecord = ARecordNumber; }

    // The online catalogue, filled by the catalogue window; records addressed from 1.
    std::unique_ptr<TQClass_Table> FMemTable = CreatePluginCatalogTable();
    // The configurations fetched from the catalogue, not part of the container.
    std::unique_ptr<TQClass_PluginConfigurations> FOnlineConfigs = CreateRoot<TQClass_PluginConfigurations>();
    // The catalogue pictures, 128 x 128, at the positions of their records.
    QList<QIcon> FImageList;
    // Receives the message of a failed fetch or install; without it the error is shown.
    std::function<void(const QString&)> OnError;

private:
    QString CurrentGUID() const;
    void ReportError(const std::exception& E) const;
    int FCurrentRecord = 1;
};

} // namespace quarvo
