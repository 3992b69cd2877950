// A local HTTPS server for tests of downloads: a throwaway self-signed certificate for 127.0.0.1 (made with the
// openssl tool into the given folder), trusted inside this process only while the server lives, and files served
// by path. Start() gives false when the certificate or the port could not be had.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace quarvo::test {

class TLoopbackHttpsServer {
public:
    explicit TLoopbackHttpsServer(const QString& AFolder) : FFolder(AFolder + QLatin1Char('/')) {}
    ~TLoopbackHttpsServer() {
        FServer.reset();
        if (FTrusted) QSslConfiguration::setDefaultConfiguration(FSavedSsl);
    }
    TLoopbackHttpsServer(const TLoopbackHttpsServer&) = delete;
    TLoopbackHttpsServer& operator=(const TLoopbackHttpsServer&) = delete;

    // The body served at the path (beginning with "/"); a path without body answers 404.
    std::map<QString, QByteArray> Files;
    // The paths asked for, in order.
    QStringList Requests;
    // Called with each path asked for, before it is answered.
    std::function<void(const QString&)> OnRequest;

    bool Start() {
        QProcess OpenSsl;
        OpenSsl.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                                  "-keyout", FFolder + "key.pem", "-out", FFolder + "cert.pem"});
        if (!OpenSsl.waitForFinished(60000) || OpenSsl.exitCode() != 0) return false;
        const QSslCertificate Certificate(ReadAll(FFolder + "cert.pem"));
        const QSslKey Key(ReadAll(FFolder + "key.pem"), QSsl::Rsa);
        if (Certificate.isNull() || Key.isNull()) return false;
        FSavedSsl = QSslConfiguration::defaultConfiguration();
        QSslConfiguration Trusted = FSavedSsl;
        Trusted.addCaCertificate(Certificate);
        QSslConfiguration::setDefaultConfiguration(Trusted);
        FTrusted = true;
        FServer = std::make_unique<QHttpServer>();
        FServer->route(QStringLiteral("/<arg>"), [this](const QUrl& APath, const QHttpServerRequest& ARequest) {
            Q_UNUSED(APath);
            const QString Path = ARequest.url().path();
            Requests << Path;
            if (OnRequest) OnRequest(Path);
            const auto File = Files.find(Path);
            if (File == Files.end()) return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
            return QHttpServerResponse(QByteArrayLiteral("application/octet-stream"), File->second);
        });
        FServer->sslSetup(Certificate, Key);
        FPort = FServer->listen(QHostAddress::LocalHost, 0);
        return FPort != 0;
    }
    // "https://127.0.0.1:<port>".
    QString Address() const { return QStringLiteral("https://127.0.0.1:%1").arg(FPort); }

private:
    static QByteArray ReadAll(const QString& AFileName) {
        QFile File(AFileName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    QString FFolder;
    QSslConfiguration FSavedSsl;
    bool FTrusted = false;
    std::unique_ptr<QHttpServer> FServer;
    quint16 FPort = 0;
};

} // namespace quarvo::test
