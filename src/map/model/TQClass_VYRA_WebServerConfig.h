// The user's own list of web map servers (WMS, WMTS and tile-map services) from which map layers are added: one
// entry per server, the list, and the settings that keep the list in the user registry ("ChildWindows\VYRA", value
// "WebServerSettings", as class XML) and fill an empty list from the one the update server offers. One entry is
// exchanged as a ".srv" text file of "name=value" lines: DisplayName, URL, Type ("WMS", "TMS" or "WMTS").
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

class QIODevice;

namespace quarvo {

class TStringList;

// Class 1561: 1 DisplayName, 2 ServerType (lt_WMS), 3 URL, 4 Comment. Image 297.
class TQClass_VYRA_WebServerConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_WebServerConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1561;
    void InitProperties() override;
    // The display name; "untitled" (1042) when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 297; }
    // Valid with a display name and an address; else 10811.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // The three lines into a ".srv" file chosen in the save dialog (proposed: the user class name); false when the
    // dialog is cancelled.
    bool ExportQuarvoClass() override;

    QString DisplayName() const { return GetPVString(1); }
    void SetDisplayName(const QString& AValue) { SetPVString(1, AValue); }
    TVYRALayerType ServerType() const { return TVYRALayerType(GetPVByte(2)); }
    void SetServerType(TVYRALayerType AValue) { SetPVByte(2, quint8(AValue)); }
    QString URL() const { return GetPVString(3); }
    void SetURL(const QString& AValue) { SetPVString(3, AValue); }
    QString Comment() const { return GetPVString(4); }
    void SetComment(const QString& AValue) { SetPVString(4, AValue); }

    // The lines of the exchange file, in their order; the comment is not part of it.
    void WriteKeyValueList(TStringList& AList) const;
    // DisplayName and URL by name; Type "WMS" or "TMS" (any case) gives that kind, any other value (none
    // included) WMTS. The comment keeps its value.
    void AssignFromKeyValueList(const TStringList& AList);
};

// Class 1562: the server entries. Text 3219 "Configuration", image 295.
class TQClass_VYRA_WebServerConfigs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_WebServerConfigs, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1562;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 295; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // A new entry from a ".srv" file chosen in the open dialog; none when the dialog is cancelled.
    std::unique_ptr<TQ_Quarvo> ImportQuarvoClass() override;

    TQClass_VYRA_WebServerConfig* Config(int AIndex) const;
};

// Class 1563: 1 VYRA_WebServerConfigs. Stream "QuarvoWMSConfiguration" 1.1; text 1545 "Preferences", image 33.
class TQClass_VYRA_WebServerSettings : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_VYRA_WebServerSettings, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1563;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // The list of servers (a child without sort id, so named here).
    void TreeViewUI_CreateChildNodes() override;

    TQClass_VYRA_WebServerConfigs* VYRA_WebServerConfigs() const;

    // The list of the user registry; when it is still empty, and the user agrees (11013), the list of the update
    // server's "/quarvo/wms.lst" replaces it. The result carries no meaning.
    bool PrepareFromConfig();
    // The list as class XML into the user registry.
    void SaveToDefaults();
    // The downloaded server list (a class stream of these settings) replaces the list; a stream of another kind
    // raises and leaves the list as it was.
    void LoadServerList(QIODevice& AStream);
};

// The registry place of the user's list.
inline constexpr const char* WebServerSettingsSection = "ChildWindows\\VYRA";
inline constexpr const char* WebServerSettingsIdent = "WebServerSettings";

} // namespace quarvo
