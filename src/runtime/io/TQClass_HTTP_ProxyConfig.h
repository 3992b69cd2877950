// The user's HTTP proxy settings (class 743), kept in the per-user registry under "UserSettings\" / "Proxy". Every
// transfer of the HTTP client reads them afresh.
//
// The proxy password is kept in the desktop secret store (service "Quarvo-System", key "Proxy") when a secret
// service runs, and property 5 then stays empty. Without one, property 5 holds the password in the scrambled form of
// ScramblePasswordText (160 letters for up to 40 characters). The password is never logged or shown in clear.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_HTTP_ProxyConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_HTTP_ProxyConfig, TQ_Quarvo)
public:
    // 1 UseProxy (byte used as Boolean, false), 2 ProxyServer (""), 3 ProxyPort (word, 80), 4 ProxyUserName (""),
    // 5 ProxyPassword (scrambled, "").
    void InitProperties() override;
    // Help class 6331.
    void InitHelp() override;
    // Text 1701 "Proxy configuration".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 335; }

    // Writes the five values "ProxyUse" (1 or 0), "Proxyserver", "ProxyPort", "ProxyUserName" and "ProxyPassword"
    // (property 5 as it stands) into "UserSettings\" / "Proxy".
    void REGSave();
    // Reads them back; missing values give false, "", 80, "", "".
    void REGRestore();

    bool UseProxy() const { return GetPVByte(1) != 0; }
    void SetUseProxy(bool Value) { SetPVByte(1, Value ? 1 : 0); }
    QString ProxyServer() const { return GetPVString(2); }
    void SetProxyServer(const QString& Value) { SetPVString(2, Value); }
    quint16 ProxyPort() const { return GetPVWord16(3); }
    void SetProxyPort(quint16 Value) { SetPVWord16(3, Value); }
    QString ProxyUserName() const { return GetPVString(4); }
    void SetProxyUserName(const QString& Value) { SetPVString(4, Value); }
    // The stored form: scrambled, or empty while the secret store holds the password.
    QString ProxyPassword() const { return GetPVString(5); }
    void SetProxyPassword(const QString& Value) { SetPVString(5, Value); }

    // The clear password: property 5 unscrambled, or, while it is empty, the secret store's (empty when none).
    QString GetDecodedProxyPassword() const;
    // Keeps the clear password in the secret store and empties property 5; without a secret service property 5
    // receives the scrambled form.
    void SetDecodedProxyPassword(const QString& Value);
};

} // namespace quarvo
