/*
 * Builds a three-level settings tree whose proxy values are kept outside the file. Loading reads
 * the file first and the registry second, so the proxy node ends up with the registry's values.
 * Storing is framed by two hooks: one saves and empties the proxy node, the other builds it up
 * again, so the object stays usable after a save.
 */
#include "config/TQClass_SystemConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_User_Config)
QUARVO_CLASS_IMPL(TQClass_SystemConfig)

// ---- TQClass_User_Config ----

void TQClass_User_Config::InitProperties() {
    inherited::InitProperties();
    // The first number is the child's slot, and GetHTTP_ProxyConfig must ask for the same one.
    InitQuarvoClass(TQClass_HTTP_ProxyConfig::Class(), 1, 1);
}

void TQClass_User_Config::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6330);
}

QString TQClass_User_Config::GetUserClassName() const {
    return GetText(5451);
}

TQClass_HTTP_ProxyConfig* TQClass_User_Config::GetHTTP_ProxyConfig() const {
    return GetObjectAs<TQClass_HTTP_ProxyConfig>(1);
}

// ---- TQClass_SystemConfig ----

void TQClass_SystemConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_User_Config::Class(), 1);
}

void TQClass_SystemConfig::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11365);
}

QString TQClass_SystemConfig::GetUserClassName() const {
    return GetText(1545);
}

void TQClass_SystemConfig::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(GetUser_Config());
}

TSTMIdf TQClass_SystemConfig::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_SystemConfig, OldStreamClassID);
}

TQClass_User_Config* TQClass_SystemConfig::GetUser_Config() const {
    return GetObjectAs<TQClass_User_Config>(1);
}

QString TQClass_SystemConfig::ConfigFileName() {
    return QuarvoConfig ? QuarvoConfig->SystemConfigFile() : QString();
}

void TQClass_SystemConfig::LoadFromConfig() {
    const QString File = ConfigFileName();
    if (!File.isEmpty() && QFileInfo::exists(File)) LoadQuarvoClassFromFile(File, true);
    // Not tied to the file test above: without a file the proxy values are still restored. If
    // either child is missing, nothing is restored.
    if (TQClass_User_Config* User = GetUser_Config())
        if (TQClass_HTTP_ProxyConfig* Proxy = User->GetHTTP_ProxyConfig()) Proxy->REGRestore();
}

void TQClass_SystemConfig::SaveToConfig() {
    const QString File = ConfigFileName();
    ForceFileFolder(File);
    SaveQuarvoClassToFile(File);
}

void TQClass_SystemConfig::BeforeTQStore() {
    inherited::BeforeTQStore();
    TQClass_User_Config* User = GetUser_Config();
    TQClass_HTTP_ProxyConfig* Proxy = User ? User->GetHTTP_ProxyConfig() : nullptr;
    if (!Proxy) return;
    // REGSave has to run before FreeAll; the other way round it would save a node already emptied.
    Proxy->REGSave();
    Proxy->FreeAll();
}

void TQClass_SystemConfig::AfterTQStore() {
    TQClass_User_Config* User = GetUser_Config();
    if (TQClass_HTTP_ProxyConfig* Proxy = User ? User->GetHTTP_ProxyConfig() : nullptr) {
        // FreeAll removed the node's contents, so InitProperties must create the properties again
        // before REGRestore can fill them.
        Proxy->InitProperties();
        Proxy->REGRestore();
    }
    inherited::AfterTQStore();
}

} // namespace quarvo
