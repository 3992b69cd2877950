// The HTTP client and the proxy settings, against a small HTTP server on 127.0.0.1 inside the test (no test reaches
// the network).
#include "base/EQuarvoError.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "base/QuarvoTexts.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/QuarvoScramblers.h"
#include "runtime/QuarvoSecretStore.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "support/QuarvoTest.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <memory>

using namespace quarvo;

namespace {

// Answers every request with Respond(request line) and closes the connection.
class TTinyHttpServer {
public:
    struct TResponse {
        int Status = 200;
        QByteArray Reason = "OK";
        QByteArray Body;
        bool Slowly = false; // the body in blocks of 64 KiB, one every 20 ms
    };

    TTinyHttpServer() {
        EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&FServer, &QTcpServer::newConnection, &FServer, [this] {
            while (QTcpSocket* socket = FServer.nextPendingConnection()) Serve(socket);
        });
    }

    QString Url(const QString& Path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(Path);
    }
    quint16 Port() const { return FServer.serverPort(); }

    std::function<TResponse(const QByteArray& RequestLine)> Respond;
    QList<QByteArray> RequestLines;

private:
    void Serve(QTcpSocket* Socket) {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
        QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket, request] {
            request->append(Socket->readAll());
            if (!request->contains("\r\n\r\n")) return;
            const QByteArray line = request->left(request->indexOf("\r\n"));
            request->clear();
            RequestLines.append(line);
            const TResponse r = Respond ? Respond(line) : TResponse{};
            Socket->write("HTTP/1.1 " + QByteArray::number(r.Status) + ' ' + r.Reason +
                          "\r\nContent-Length: " + QByteArray::number(r.Body.size()) + "\r\nConnection: close\r\n\r\n");
            if (!r.Slowly) {
                Socket->write(r.Body);
                Socket->disconnectFromHost();
                return;
            }
            auto* timer = new QTimer(Socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, Socket, [Socket, timer, sent, body = r.Body] {
                Socket->write(body.mid(*sent, 65536));
                *sent += 65536;
                if (*sent >= body.size()) {
                    timer->stop();
                    Socket->disconnectFromHost();
                }
            });
            timer->start(20);
        });
    }

    QTcpServer FServer;
};

QString FailureText(const QString& Head) {
    return Head + QStringLiteral("\r\n\r\nData transfer error.\r\n\r\nConnection failed. Please check your proxy "
                                 "settings. You can find them on your system side with the method 'User settings'.");
}

} // namespace

class TQuarvoHTTPTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Server.Respond = [this](const QByteArray& Line) {
            if (Line.contains("/missing")) return TTinyHttpServer::TResponse{404, "Not Found", "<html>gone</html>"};
            return TTinyHttpServer::TResponse{200, "OK", Body, Line.contains("/slow")};
        };
    }

    QTemporaryDir Dir;
    TTinyHttpServer Server;
    QByteArray Body = "hello";
};

TEST_F(TQuarvoHTTPTest, TheHelperFillsTheStreamOnSuccess) {
    TQuarvoHTTPHelper helper;
    QList<qint64> work;
    QList<bool> ends;
    helper.SetOnWork([&](qint64 Current, qint64 Max) { work << Current << Max; });
    helper.SetOnWorkEnd([&](bool Canceled) { ends << Canceled; });
    TQuarvoStream stream;
    EXPECT_TRUE(helper.Get(Server.Url(QStringLiteral("/file.txt")), stream));
    EXPECT_EQ(stream.Bytes(), QByteArray("hello"));
    EXPECT_EQ(stream.Position(), 0);
    ASSERT_GE(work.size(), 2);
    EXPECT_EQ(work.mid(work.size() - 2), (QList<qint64>{5, 5}));
    EXPECT_EQ(ends, QList<bool>{false});
    EXPECT_EQ(Server.RequestLines.value(0), QByteArray("GET /file.txt HTTP/1.1"));
}

TEST_F(TQuarvoHTTPTest, UserInputWaitsForTheEndOfTheTransferUnlessTheBusyWindowOffersCancel) {
    // A window under the cursor: moving the cursor into it is user input (an Enter event), as a click would be.
    class TEnterCounter : public QWidget {
    public:
        int Enters = 0;

    protected:
        bool event(QEvent* Event) override {
            if (Event->type() == QEvent::Enter) ++Enters;
            return QWidget::event(Event);
        }
    };
    TEnterCounter window;
    window.setGeometry(100, 100, 200, 200);
    window.show();
    QCoreApplication::processEvents();
    quarvo::QAction = new TQAction;
    Body = QByteArray(200000, 'x'); // four blocks, 20 ms apart

    struct Case {
        const char* Name;
        bool BusyRun;
        TQDActionOptions Options;
        bool WindowEnabled;
        bool InputDuringTransfer;
    };
    const Case cases[] = {
        {"no busy run", false, {}, true, false},
        {"a busy run without cancel", true, {}, true, false},
        {"a busy run with cancel", true, {TQDActionOption::qdaOpt_AllowCancel}, true, true},
        {"a busy run with cancel, the window switched off", true, {TQDActionOption::qdaOpt_AllowCancel}, false, false},
    };
    for (const Case& c : cases) {
        QCursor::setPos(10, 10);
        QCoreApplication::processEvents();
        window.Enters = 0;
        ProgressWindowEnabled = c.WindowEnabled;
        if (c.BusyRun) quarvo::QAction->Start(QStringLiteral("Busy"), 1, c.Options);
        QTimer::singleShot(0, [] { QCursor::setPos(150, 150); });
        TQuarvoHTTPHelper helper;
        TQuarvoStream stream;
        EXPECT_TRUE(helper.Get(Server.Url(QStringLiteral("/slow")), stream)) << c.Name;
        EXPECT_EQ(window.Enters, c.InputDuringTransfer ? 1 : 0) << c.Name;
        if (c.BusyRun) quarvo::QAction->Stop();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.Enters, 1) << c.Name; // kept, not lost
    }
}

TEST_F(TQuarvoHTTPTest, AnErrorStatusIsAFailedTransfer) {
    const QString url = Server.Url(QStringLiteral("/missing"));
    TQuarvoHTTPHelper helper;
    TQuarvoStream stream;
    EXPECT_FALSE(helper.Get(url, stream)); // without OnError: only false
    EXPECT_EQ(stream.Size(), 0);           // the error page is not the body
    EXPECT_EQ(helper.Get(url), QString());

    QStringList errors;
    helper.SetOnError([&](const QString& Message) { errors << Message; });
    EXPECT_FALSE(helper.Get(url, stream));
    EXPECT_EQ(errors, QStringList{FailureText(url + QStringLiteral(" 404 Not Found"))});

    // the client raises, and GetFile leaves no file
    TQuarvoHTTP client;
    const QString file = Dir.filePath(QStringLiteral("page.html"));
    try {
        client.GetFile(3937, url, file);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message, FailureText(url + QStringLiteral(" 404 Not Found")));
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(client.GetFile(3937, Server.Url(QStringLiteral("/page.html")), file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("hello"));
}

TEST_F(TQuarvoHTTPTest, NoConnectionIsAFailedTransfer) {
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort);
    TQuarvoHTTP client;
    TQuarvoStream stream;
    try {
        client.Get(3937, url, stream);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message, FailureText(url));
    }
    TQuarvoHTTPHelper helper; // without OnError: only false
    EXPECT_FALSE(helper.Get(url, stream));

    // A password in the address is not shown.
    QStringList errors;
    helper.SetOnError([&](const QString& Message) { errors << Message; });
    EXPECT_FALSE(helper.Get(QStringLiteral("http://anna:s3cret@127.0.0.1:%1/x").arg(closedPort), stream));
    EXPECT_EQ(errors, QStringList{FailureText(QStringLiteral("http://anna@127.0.0.1:%1/x").arg(closedPort))});
}

TEST_F(TQuarvoHTTPTest, AbortStopsAtTheNextBlock) {
    Body = QByteArray(1024 * 1024, 'x');
    TQuarvoHTTPHelper helper;
    int blocks = 0;
    QList<bool> ends;
    bool errored = false;
    helper.SetOnWork([&](qint64, qint64) {
        if (++blocks == 1) helper.Abort();
    });
    helper.SetOnWorkEnd([&](bool Canceled) { ends << Canceled; });
    helper.SetOnError([&](const QString&) { errored = true; });
    TQuarvoStream stream;
    EXPECT_FALSE(helper.Get(Server.Url(QStringLiteral("/slow")), stream));
    EXPECT_LE(blocks, 3);
    EXPECT_LT(stream.Size(), Body.size());
    EXPECT_EQ(ends, QList<bool>{true});
    EXPECT_FALSE(errored);

    // the next transfer starts afresh
    blocks = 2;
    EXPECT_TRUE(helper.Get(Server.Url(QStringLiteral("/slow")), stream));
}

TEST_F(TQuarvoHTTPTest, TheProxyIsUsedOnlyWithUseProxy) {
    auto config = CreateRoot<TQClass_HTTP_ProxyConfig>();
    config->SetProxyServer(QStringLiteral("127.0.0.1"));
    config->SetProxyPort(Server.Port());
    config->SetUseProxy(false);
    config->REGSave();

    TQuarvoHTTPHelper helper;
    TQuarvoStream stream;
    EXPECT_TRUE(helper.Get(Server.Url(QStringLiteral("/direct")), stream));
    EXPECT_EQ(Server.RequestLines.value(0), QByteArray("GET /direct HTTP/1.1"));

    config->SetUseProxy(true);
    config->REGSave();
    // a host that does not exist: only the proxy can answer
    EXPECT_TRUE(helper.Get(QStringLiteral("http://quarvo.invalid/through"), stream));
    EXPECT_EQ(Server.RequestLines.value(1), QByteArray("GET http://quarvo.invalid/through HTTP/1.1"));
    EXPECT_EQ(stream.Bytes(), QByteArray("hello"));
}

TEST_F(TQuarvoHTTPTest, ProxySettingsInTheRegistry) {
    auto config = CreateRoot<TQClass_HTTP_ProxyConfig>();
    config->SetUseProxy(true);
    config->SetProxyServer(QStringLiteral("proxy.example"));
    config->SetProxyPort(3128);
    config->REGRestore(); // a fresh registry: the defaults
    EXPECT_FALSE(config->UseProxy());
    EXPECT_EQ(config->ProxyServer(), QString());
    EXPECT_EQ(config->ProxyPort(), 80);
    EXPECT_EQ(config->ProxyUserName(), QString());
    EXPECT_EQ(config->ProxyPassword(), QString());
    EXPECT_EQ(config->GetUserClassName(), QStringLiteral("Proxy configuration"));
    EXPECT_EQ(config->GetImageIndex(), 335);
    EXPECT_EQ(config->HelpClassID(), 6331);
    EXPECT_EQ(config->QuarvoClassRegGUID(), 743);

    config->SetUseProxy(true);
    config->SetProxyServer(QStringLiteral("proxy.example"));
    config->SetProxyPort(3128);
    config->SetProxyUserName(QStringLiteral("me"));
    config->REGSave();
    const QString key = QStringLiteral("UserSettings\\");
    const QString section = QStringLiteral("Proxy");
    EXPECT_EQ(UserRegReadInteger(key, section, QStringLiteral("ProxyUse"), -1), 1);
    EXPECT_EQ(UserRegReadString(key, section, QStringLiteral("Proxyserver"), QString()),
              QStringLiteral("proxy.example"));
    EXPECT_EQ(UserRegReadInteger(key, section, QStringLiteral("ProxyPort"), -1), 3128);
    EXPECT_EQ(UserRegReadString(key, section, QStringLiteral("ProxyUserName"), QString()), QStringLiteral("me"));
    auto restored = CreateRoot<TQClass_HTTP_ProxyConfig>();
    restored->REGRestore();
    EXPECT_TRUE(restored->UseProxy());
    EXPECT_EQ(restored->ProxyPort(), 3128);
}

TEST_F(TQuarvoHTTPTest, TheProxyPasswordGoesToTheSecretStoreWhenThereIsOne) {
    auto config = CreateRoot<TQClass_HTTP_ProxyConfig>();
    QMap<QString, QString> store;
    SecretStoreHandler = TSecretStoreHandler{[&](const QString& Key, const QString& Secret) {
                                                 store[Key] = Secret;
                                                 return true;
                                             },
                                             [&](const QString& Key, QString& Secret) {
                                                 if (!store.contains(Key)) return false;
                                                 Secret = store[Key];
                                                 return true;
                                             },
                                             {}};
    config->SetDecodedProxyPassword(QStringLiteral("n3w"));
    EXPECT_EQ(config->ProxyPassword(), QString());
    EXPECT_EQ(store.value(QStringLiteral("Proxy")), QStringLiteral("n3w"));
    config->REGSave();
    EXPECT_EQ(UserRegReadString(QStringLiteral("UserSettings\\"), QStringLiteral("Proxy"),
                                QStringLiteral("ProxyPassword"), QStringLiteral("<none>")),
              QString());
    auto restored = CreateRoot<TQClass_HTTP_ProxyConfig>();
    restored->REGRestore();
    EXPECT_EQ(restored->GetDecodedProxyPassword(), QStringLiteral("n3w"));
}

TEST_F(TQuarvoHTTPTest, WithoutASecretServiceTheProxyPasswordIsKeptOnlyWhileTheProgramRuns) {
    QStringList told; // caption: message, of every dialog shown
    ExecModalHandler = [&](QDialog& Dialog) {
        const QString message = Dialog.findChild<QLabel*>(QStringLiteral("Message"))->text().simplified();
        told << Dialog.windowTitle() + QStringLiteral(": ") + message;
        return mrOk;
    };
    const QString key = QStringLiteral("UserSettings\\");
    const QString section = QStringLiteral("Proxy");
    const auto storedPassword = [&] {
        return UserRegReadString(key, section, QStringLiteral("ProxyPassword"), QStringLiteral("<none>"));
    };
    const auto restoredPassword = [] {
        auto restored = CreateRoot<TQClass_HTTP_ProxyConfig>();
        restored->REGRestore();
        return restored->GetDecodedProxyPassword();
    };

    // the scrambled form that older versions stored still reads
    UserRegWriteString(key, section, QStringLiteral("ProxyPassword"), ScramblePasswordText(QStringLiteral("old")));
    EXPECT_EQ(restoredPassword(), QStringLiteral("old"));

    // no secret service (the test default): memory only, and the user is told once
    auto config = CreateRoot<TQClass_HTTP_ProxyConfig>();
    config->REGRestore();
    config->SetDecodedProxyPassword(QStringLiteral("s3cret"));
    EXPECT_EQ(config->ProxyPassword(), QString());
    EXPECT_EQ(config->GetDecodedProxyPassword(), QStringLiteral("s3cret"));
    EXPECT_EQ(told, QStringList{QStringLiteral("Proxy configuration: ") + GetText(11661)}); // a numbered text
    EXPECT_TRUE(GetText(11661).startsWith(QStringLiteral("No secret store is available to keep the proxy password.")));
    config->REGSave();
    EXPECT_EQ(storedPassword(), QString()); // the old scrambled form is gone, and no new one is written
    EXPECT_EQ(restoredPassword(), QStringLiteral("s3cret")); // every transfer reads the settings afresh
    config->SetDecodedProxyPassword(QStringLiteral("n3w"));
    EXPECT_EQ(restoredPassword(), QStringLiteral("n3w"));
    EXPECT_EQ(told.size(), 1);

    // once a secret service takes the password, it holds it instead
    QMap<QString, QString> store;
    SecretStoreHandler = TSecretStoreHandler{[&](const QString& Key, const QString& Secret) {
                                                 store[Key] = Secret;
                                                 return true;
                                             },
                                             [&](const QString& Key, QString& Secret) {
                                                 Secret = store.value(Key);
                                                 return store.contains(Key);
                                             },
                                             {}};
    config->SetDecodedProxyPassword(QStringLiteral("kept"));
    EXPECT_FALSE(ProxyPasswordForRun.has_value());
    EXPECT_EQ(restoredPassword(), QStringLiteral("kept"));
    EXPECT_EQ(told.size(), 1);
}

TEST_F(TQuarvoHTTPTest, TextsAndJsonBodies) {
    TQuarvoHTTP client;
    Body = QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                      "e");
    EXPECT_EQ(client.Get(3937, Server.Url(QStringLiteral("/utf8"))), QStringLiteral("Grüße"));
    Body = QByteArray("Gr\xFC\xDF"
                      "e");
    EXPECT_EQ(client.GetSilent(Server.Url(QStringLiteral("/ansi"))), QStringLiteral("Grüße"));
    EXPECT_TRUE(client.HTTPHelper().OnWork()); // set aside only during the call

    Body = "{\r\n  \"a\": 1\r\n}";
    const std::optional<QJsonObject> object = client.GetJSONObject(3937, Server.Url(QStringLiteral("/a.json")));
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->value(QStringLiteral("a")).toInt(), 1);
    Body = "[1, 2]";
    EXPECT_FALSE(client.GetJSONObject(3937, Server.Url(QStringLiteral("/list.json"))).has_value());

    TQuarvoStream stream;
    Body = "silent";
    EXPECT_TRUE(client.GetSilent(3937, Server.Url(QStringLiteral("/s")), stream));
    EXPECT_EQ(stream.Bytes(), QByteArray("silent"));
}

TEST_F(TQuarvoHTTPTest, DownloadAndUnzipMakesTheUrlFileNameSafe) {
    TQuarvoStream archive(QByteArray("packed"));
    ZipStreamInPlace(archive, QStringLiteral("inside.txt"));
    Body = archive.Bytes();
    TQuarvoHTTP client;
    EXPECT_TRUE(client.DownloadAndUnzip(3937, Server.Url(QStringLiteral("/Größe pack.zip")), Dir.path(), true));
    EXPECT_EQ(Server.RequestLines.value(0), QByteArray("GET /Groesse_pack.zip HTTP/1.1"));
    QFile inside(Dir.filePath(QStringLiteral("inside.txt")));
    ASSERT_TRUE(inside.open(QIODevice::ReadOnly));
    EXPECT_EQ(inside.readAll(), QByteArray("packed"));

    Body = "no archive";
    TQuarvoHTTPHelper helper;
    EXPECT_THROW(helper.DownloadAndUnzip(Server.Url(QStringLiteral("/x.zip")), Dir.path(), false), EZipException);
}

TEST_F(TQuarvoHTTPTest, AWorkerThreadHelperDownloadsAndUnpacksOnItsOwnThreadAndStillRefusesEscapingEntries) {
    TQuarvoHTTPHelper helper;
    helper.SetWorkerThreadMode(true);
    QList<qint64> ends;
    QThread* worker = nullptr;
    helper.SetOnWorkEnd([&](bool) { ends.append(QThread::currentThread() == worker ? 1 : 0); });
    // runs the call on a thread of its own while this one serves
    const auto onWorker = [&](const std::function<void()>& ACall) {
        std::exception_ptr failure;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            try {
                ACall();
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        worker = thread.get();
        thread->start();
        while (!thread->wait(5)) QCoreApplication::processEvents();
        if (failure) std::rethrow_exception(failure);
    };

    TQuarvoStream archive(QByteArray("packed"));
    ZipStreamInPlace(archive, QStringLiteral("inside.txt"));
    Body = archive.Bytes();
    bool ok = false;
    onWorker([&] { ok = helper.DownloadAndUnzip(Server.Url(QStringLiteral("/pack.zip")), Dir.path(), false); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ends, QList<qint64>{1});
    QFile inside(Dir.filePath(QStringLiteral("inside.txt")));
    ASSERT_TRUE(inside.open(QIODevice::ReadOnly));
    EXPECT_EQ(inside.readAll(), QByteArray("packed"));

    TQuarvoStream escaping(QByteArray("evil"));
    ZipStreamInPlace(escaping, QStringLiteral("../evil.txt"));
    Body = escaping.Bytes();
    EXPECT_THROW(onWorker([&] { helper.DownloadAndUnzip(Server.Url(QStringLiteral("/evil.zip")), Dir.path(), false); }),
                 EZipException);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(Dir.path()).dir().filePath(QStringLiteral("evil.txt"))));

    // a failed transfer is reported on the worker's thread and is no success
    QString error;
    helper.SetOnError([&](const QString& AMessage) { error = AMessage; });
    onWorker([&] { ok = helper.DownloadAndUnzip(Server.Url(QStringLiteral("/missing.zip")), Dir.path(), false); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains(QStringLiteral("404"))) << error.toStdString();
}

TEST_F(TQuarvoHTTPTest, TheProgramWideClientAndTheBusyWindowsCancel) {
    CreateGlobalRoots();
    ASSERT_NE(QuarvoHTTP, nullptr);
    TQAction action;
    action.BtWebCancelClick();
    EXPECT_TRUE(ProgressCancelled);
    ProgressCancelled = false;
    action.FormClose();
    EXPECT_TRUE(ProgressCancelled);
    FreeGlobalRoots();
    EXPECT_EQ(QuarvoHTTP, nullptr);
}

// Escape closes the busy window in the middle of a download of the program-wide client. The download stops only
// when the window shows its download panel; behind the operation's own panel only the operation is cancelled.
TEST_F(TQuarvoHTTPTest, ClosingTheBusyWindowStopsTheDownloadOnlyWhileItsPanelShows) {
    CreateGlobalRoots();
    const auto free = qScopeGuard([] { FreeGlobalRoots(); });
    quarvo::QAction = new TQAction;
    ProgressWindowEnabled = true;
    Body = QByteArray(400000, 'x'); // seven blocks, 20 ms apart
    for (const bool panelShown : {false, true}) {
        ProgressCancelled = false;
        quarvo::QAction->Start(QStringLiteral("Import"), 10,
                               {TQDActionOption::qdaOpt_ForceShow, TQDActionOption::qdaOpt_AllowCancel});
        if (panelShown) quarvo::QAction->SetWebStandAlone();
        ASSERT_TRUE(quarvo::QAction->Visible());
        QTimer::singleShot(30, [] { QTest::keyClick(quarvo::QAction->Window(), Qt::Key_Escape); });
        TQuarvoStream stream;
        EXPECT_EQ(QuarvoHTTP->Get(5445, Server.Url(QStringLiteral("/slow")), stream), !panelShown) << panelShown;
        EXPECT_EQ(stream.Size() == Body.size(), !panelShown) << panelShown;
        EXPECT_TRUE(ProgressCancelled) << panelShown;
        quarvo::QAction->Stop();
        quarvo::QAction->ResetWebStandAlone();
    }
    ProgressCancelled = false;
}
