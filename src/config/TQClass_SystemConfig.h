// The preferences behind the system tree's "Preferences" entry: the root TQClass_SystemConfig (class 1408, stored as
// SystemConfig.sys in the configuration folder) owns the per-user settings TQClass_User_Config (class 863), which own
// the proxy settings of the HTTP client (class 743).
//
// The file keeps only the structure: the proxy values live in the per-user registry. Storing writes them there
// first and leaves the proxy node of the stream empty; reading fills them from the registry again.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_HTTP_ProxyConfig;

// Child 1 HTTP_ProxyConfig (sort id 1).
class TQClass_User_Config : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_User_Config, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 5451 "User settings".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 334; }
    TQClass_HTTP_ProxyConfig* GetHTTP_ProxyConfig() const;
};

// Child 1 User_Config. Header "Quarvo-SystemConfig".
class TQClass_SystemConfig : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_SystemConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 1545 "Preferences".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 45; }
    void TreeViewUI_CreateChildNodes() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_User_Config* GetUser_Config() const;
    // The configuration folder + "SystemConfig.sys"; empty without a program configuration.
    static QString ConfigFileName();
    // Reads the file (with its header check) when it exists, then the proxy values from the registry in any case.
    // A file of another kind (1633) or of a newer version (1627) raises and leaves the proxy values unread.
    void LoadFromConfig();
    // Writes the proxy values to the registry, then the whole object to the file.
    void SaveToConfig();

protected:
    // The proxy values go to the registry and the proxy node is emptied; after storing they are read back.
    void BeforeTQStore() override;
    void AfterTQStore() override;
};

} // namespace quarvo
