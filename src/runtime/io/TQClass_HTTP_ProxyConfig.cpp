#include "runtime/io/TQClass_HTTP_ProxyConfig.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Property.h"
#include "runtime/QuarvoScramblers.h"
#include "runtime/QuarvoSecretStore.h"
#include "runtime/ui/QuarvoMsgDlg.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_HTTP_ProxyConfig)

namespace {

constexpr QLatin1String RegSubKey("UserSettings\\");
constexpr QLatin1String RegSection("Proxy");
constexpr QLatin1String SecretKey("Proxy");
constexpr quint16 TextProxyConfiguration = 1701;

constexpr quint16 TextPasswordKeptForRun = 11661;

} // namespace

void TQClass_HTTP_ProxyConfig::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 0);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyWord16>(3)) SetPVWord16(3, 80);
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    if (InitProperty<TQ_PropertyString>(5)) SetPVString(5, QString());
}

void TQClass_HTTP_ProxyConfig::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6331);
}

QString TQClass_HTTP_ProxyConfig::GetUserClassName() const {
    return GetText(TextProxyConfiguration);
}

void TQClass_HTTP_ProxyConfig::REGSave() {
    UserRegWriteBool(RegSubKey, RegSection, QStringLiteral("ProxyUse"), UseProxy());
    UserRegWriteString(RegSubKey, RegSection, QStringLiteral("Proxyserver"), ProxyServer());
    UserRegWriteInteger(RegSubKey, RegSection, QStringLiteral("ProxyPort"), ProxyPort());
    UserRegWriteString(RegSubKey, RegSection, QStringLiteral("ProxyUserName"), ProxyUserName());
    UserRegWriteString(RegSubKey, RegSection, QStringLiteral("ProxyPassword"), ProxyPassword());
}

void TQClass_HTTP_ProxyConfig::REGRestore() {
    SetUseProxy(UserRegReadBool(RegSubKey, RegSection, QStringLiteral("ProxyUse"), false));
    SetProxyServer(UserRegReadString(RegSubKey, RegSection, QStringLiteral("Proxyserver"), QString()));
    SetProxyPort(static_cast<quint16>(UserRegReadInteger(RegSubKey, RegSection, QStringLiteral("ProxyPort"), 80)));
    SetProxyUserName(UserRegReadString(RegSubKey, RegSection, QStringLiteral("ProxyUserName"), QString()));
    SetProxyPassword(UserRegReadString(RegSubKey, RegSection, QStringLiteral("ProxyPassword"), QString()));
}

QString TQClass_HTTP_ProxyConfig::GetDecodedProxyPassword() const {
    if (ProxyPasswordForRun) return *ProxyPasswordForRun;
    const QString stored = ProxyPassword();
    if (!stored.isEmpty()) return UnscramblePasswordText(stored);
    QString secret;
    return ReadSecret(SecretKey, secret) ? secret : QString();
}

void TQClass_HTTP_ProxyConfig::SetDecodedProxyPassword(const QString& Value) {
    SetProxyPassword(QString());
    if (WriteSecret(SecretKey, Value)) {
        ProxyPasswordForRun.reset();
        return;
    }
    ProxyPasswordForRun = Value;
    if (Value.isEmpty() || ProxyPasswordForRunTold) return;
    ProxyPasswordForRunTold = true;
    MsgDlg(GetText(TextPasswordKeptForRun), GetText(TextProxyConfiguration), TMsgDlgType::mtInformation);
}

} // namespace quarvo
