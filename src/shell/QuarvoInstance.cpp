/*
 * Holds one running program per user and kind of start, and passes the requests of a later process
 * to it. A lock file in the user's runtime folder decides which process is first; a local socket
 * in the same folder, named after the same mutex name, carries the requests as length-prefixed
 * frames. The first process listens and turns each accepted frame into a message for its receiver
 * object. A later process can wait until the first has registered its process id in the registry
 * or the lock comes free, then hands over: show the window, open a file, execute a method.
 */
#include "shell/QuarvoInstance.h"

#include "core/QuarvoRegistry.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace quarvo {

namespace {

// A frame: code (quint32), argument (qint64), text length in bytes (quint32), then the UTF-8 text; big-endian.
constexpr qint64 FrameHeaderBytes = 4 + 8 + 4;
// How long a later process waits for the running program at each step.
constexpr int HandOverWaitMs = 3000;

QEvent::Type MQ3Message() {
    static const QEvent::Type Msg = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    return Msg;
}

// True means that the socket took all bytes, not that the other side acted on them. The wait limit
// applies to each write step, not to the whole frame.
bool SendFrame(QLocalSocket& Socket, quint32 Code, const QString& Text) {
    if (Socket.state() != QLocalSocket::ConnectedState) return false;
    const QByteArray Data = HandOverFrame(Code, Text);
    if (Socket.write(Data) != Data.size()) return false;
    while (Socket.bytesToWrite() > 0)
        if (!Socket.waitForBytesWritten(HandOverWaitMs)) return false;
    return true;
}

QString RuntimeFolder() {
    QString Folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (Folder.isEmpty()) Folder = QDir::tempPath();
    QDir().mkpath(Folder);
    QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return Folder;
}

} // namespace

// A service and a standalone program get different names, hence separate locks and sockets, and
// can run side by side.
QString InstanceMutexName(const QUARVO_StartInfo& Info) {
    return Info.StartAsService ? QStringLiteral("QuarvoServiceInstance") : QStringLiteral("QuarvoInstance");
}

QString HandOverServerName(const QString& MutexName) {
    return RuntimeFolder() + QLatin1Char('/') + MutexName + QString::number(::getuid());
}

QString RunningInstanceNotShownMessage() {
    const QString CRLF = QStringLiteral("\r\n");
    return QStringLiteral("A running Quarvo instance was found but cannot be displayed.") + CRLF + CRLF +
           QStringLiteral("If you have started Quarvo as a service make sure using") + CRLF +
           QStringLiteral("the command switch -service while starting the Quarvo-Service.") + CRLF + CRLF +
           QStringLiteral("This allows to start a standalone Quarvo on this system") + CRLF +
           QStringLiteral("additionally to the service.");
}

// The text is appended raw because the header already carries its length; streaming it would add a
// second one. A text of 5 UTF-8 bytes gives a frame of 16 + 5 = 21 bytes.
QByteArray HandOverFrame(quint32 Code, const QString& Text) {
    const QByteArray Utf8 = Text.toUtf8();
    QByteArray Result;
    QDataStream Out(&Result, QIODevice::WriteOnly);
    Out << Code << qint64(0) << quint32(Utf8.size());
    Result.append(Utf8);
    return Result;
}

// Text is set only with the result Frame. The buffer may hold more than one frame, so the caller
// removes just FrameBytes. With Length 5, a buffer of 18 bytes gives NeedMore and one of 30 gives
// Frame with FrameBytes 21.
THandOverFrameRead ReadHandOverFrame(const QByteArray& Buffer, quint32& Code, QString& Text, qint64& FrameBytes) {
    if (Buffer.size() < FrameHeaderBytes) return THandOverFrameRead::NeedMore;
    QDataStream In(Buffer);
    quint32 Length = 0;
    qint64 Argument = 0;
    In >> Code >> Argument >> Length;
    const bool Known = Code == MQ3_ShowInstance || Code == MQ3_OpenFile || Code == MQ3_ExecuteMethod;
    // Checked before waiting for the text, so an oversized length is refused from the header
    // alone. The comparison is unsigned: a huge length cannot pass as a negative number.
    if (!Known || Argument != 0 || Length > quint32(HandOverMaxTextBytes)) return THandOverFrameRead::Refused;
    FrameBytes = FrameHeaderBytes + qint64(Length);
    if (Buffer.size() < FrameBytes) return THandOverFrameRead::NeedMore;
    Text = QString::fromUtf8(Buffer.constData() + FrameHeaderBytes, qsizetype(Length));
    return THandOverFrameRead::Frame;
}

// ---- TQuarvoInstanceLock ----

TQuarvoInstanceLock::TQuarvoInstanceLock(const QString& MutexName)
    : FLock(std::make_unique<QLockFile>(RuntimeFolder() + QLatin1Char('/') + MutexName + QStringLiteral(".lock"))) {
    // A lock is stale only when its process is gone, never by its age.
    FLock->setStaleLockTime(0);
    FFirst = FLock->tryLock(0);
}

TQuarvoInstanceLock::~TQuarvoInstanceLock() = default;

qint64 TQuarvoInstanceLock::HolderPid() const {
    qint64 Pid = 0;
    QString HostName, AppName;
    return FLock->getLockInfo(&Pid, &HostName, &AppName) ? Pid : 0;
}

// A lock already held is not requested again, since QLockFile is not recursive.
bool TQuarvoInstanceLock::TryTakeOver() {
    if (!FFirst) FFirst = FLock->tryLock(0);
    return FFirst;
}

// The lock is tried and the registry read before the time is checked, so even a timeout of 0 makes
// one full attempt.
TRunningInstanceWait WaitForRunningInstance(TQuarvoInstanceLock& Lock, int TimeoutMs, int PollMs) {
    QElapsedTimer Timer;
    Timer.start();
    for (;;) {
        if (Lock.TryTakeOver()) return TRunningInstanceWait::TakenOver;
        qint64 Handle = 0;
        try {
            Handle = UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), 0);
        } catch (const std::exception&) {
            Handle = 0;
        }
        // The registered value must match the process holding the lock. If an ended program left
        // 4711 and process 4802 now holds the lock, the wait goes on until 4802 has registered
        // itself.
        if (Handle != 0 && Handle == Lock.HolderPid()) return TRunningInstanceWait::Ready;
        if (Timer.elapsed() >= TimeoutMs) return TRunningInstanceWait::StillStarting;
        // At least 1 ms: zero would spin, and a negative value would become a huge unsigned one.
        QThread::msleep(ulong(qMax(1, PollMs)));
    }
}

// ---- TQuarvoHandOverServer ----

TQuarvoHandOverServer::TQuarvoHandOverServer(const QString& MutexName, QObject* Receiver, QObject* Parent)
    : QObject(Parent), FName(HandOverServerName(MutexName)), FReceiver(Receiver), FServer(new QLocalServer(this)) {
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        GuardedCall([&] {
            while (QLocalSocket* Socket = FServer->nextPendingConnection()) {
                // What arrived before the other end closed is still read.
                connect(Socket, &QLocalSocket::disconnected, this, [this, Socket] {
                    GuardedCall([&] { ReadFrames(Socket); });
                    Socket->deleteLater();
                });
                connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] { GuardedCall([&] { ReadFrames(Socket); }); });
                // Bytes that came before readyRead was connected may raise no further signal, so
                // they are read at once.
                ReadFrames(Socket);
            }
        });
    });
}

TQuarvoHandOverServer::~TQuarvoHandOverServer() = default;

bool TQuarvoHandOverServer::Listen() {
    RuntimeFolder();
    // A socket file left by a crash would make listen fail. The removal would also take the name
    // from a live server, so only the holder of the instance lock may call this.
    QLocalServer::removeServer(FName);
    return FServer->listen(FName);
}

QString TQuarvoHandOverServer::ErrorString() const {
    return FServer->errorString();
}

void TQuarvoHandOverServer::ReadFrames(QLocalSocket* Socket) {
    for (;;) {
        quint32 Code = 0;
        QString Text;
        qint64 FrameBytes = 0;
        // The peek covers the largest permitted frame, and an incomplete one stays in the socket
        // until more bytes arrive.
        switch (ReadHandOverFrame(Socket->peek(FrameHeaderBytes + HandOverMaxTextBytes), Code, Text, FrameBytes)) {
        case THandOverFrameRead::NeedMore:
            return;
        case THandOverFrameRead::Refused:
            Socket->abort();
            return;
        case THandOverFrameRead::Frame:
            // Removed before it is handled, so that a nested read during handling cannot meet the
            // same frame again.
            Socket->skip(FrameBytes);
            HandleFrame(Socket, Code, Text);
            break;
        }
    }
}

void TQuarvoHandOverServer::HandleFrame(QLocalSocket* Socket, quint32 Code, const QString& Text) {
    if (Code == MQ3_ShowInstance) {
        const LRESULT Result = SendMessage(FReceiver, MQ3Message(), Code, 0);
        QByteArray Answer;
        QDataStream(&Answer, QIODevice::WriteOnly) << qint64(Result);
        Socket->write(Answer);
        Socket->flush();
        return;
    }
    // The posted message carries only the code, so the text must be in the registry before it is
    // posted.
    UserRegWriteString(QString(), QStringLiteral("System"),
                       Code == MQ3_OpenFile ? QStringLiteral("OpenFileName") : QStringLiteral("ExecuteMethod"), Text);
    PostMessage(FReceiver, MQ3Message(), Code, 0);
}

// ---- the later process ----

void HandOverToRunningInstance(const QUARVO_StartInfo& Info, const QString& MutexName) {
    int Handle = 0;
    try {
        Handle = UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), 0);
    } catch (const std::exception&) {
        Handle = 0;
    }
    QLocalSocket Socket;
    bool Shown = false;
    if (Handle != 0) {
        Socket.connectToServer(HandOverServerName(MutexName));
        if (Socket.waitForConnected(HandOverWaitMs) && SendFrame(Socket, quint32(MQ3_ShowInstance), QString())) {
            // The answer is one qint64. Its arrival within the wait counts as shown; the value is
            // not examined.
            while (Socket.bytesAvailable() < 8 && Socket.waitForReadyRead(HandOverWaitMs)) {
            }
            Shown = Socket.bytesAvailable() >= 8;
            Socket.read(8);
        }
    }
    if (Handle == 0 || !Shown) {
        GuardedCall([&] { MsgDlg(RunningInstanceNotShownMessage(), QStringLiteral("Quarvo"), TMsgDlgType::mtInformation); });
        // Without a registered handle no connection was tried, so there is nothing to send on.
        if (Handle == 0) return;
    }
    // Each step fails alone: a refused frame of the first leaves the second to try.
    if (!Info.LoadGraphicFile.isEmpty()) SendFrame(Socket, quint32(MQ3_OpenFile), Info.LoadGraphicFile);
    if (!Info.ExecuteMethod.isEmpty()) SendFrame(Socket, quint32(MQ3_ExecuteMethod), Info.ExecuteMethod);
    if (Socket.state() == QLocalSocket::ConnectedState) {
        Socket.disconnectFromServer();
        // Waiting lets pending bytes leave before the socket is destroyed; a socket already
        // unconnected has nothing to wait for.
        if (Socket.state() != QLocalSocket::UnconnectedState) Socket.waitForDisconnected(HandOverWaitMs);
    }
}

} // namespace quarvo
