/*
 * These tests check how a second start of the program finds, waits for and hands its work to the
 * one already running. A named lock decides who came first, the registry value System/Handle says
 * whether the first one is ready, and a local socket carries the commands. The socket tests run
 * server and receiver on the test's own thread, so messages arrive only while that thread handles
 * events. The tests therefore pump events during a hand-over and again before they check that
 * nothing came.
 */
#include "shell/QuarvoInstance.h"

#include "core/QuarvoRegistry.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace quarvo;

namespace {

// The main window's side: records each command message with the registry value its code reads.
class TRecordingReceiver : public QObject {
public:
    // The defaulted comparison lets a whole list of entries be checked at once, so order, number
    // and values of the messages count together.
    struct Entry {
        WPARAM Code;
        QString Value;
        bool operator==(const Entry&) const = default;
    };
    QList<Entry> Received;
    bool event(QEvent* E) override {
        // The message type is a number registered at run time, so it can't be a case label. Other
        // events keep their normal QObject handling.
        if (E->type() != RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"))) return QObject::event(E);
        const WPARAM Code = static_cast<QuarvoMessageEvent*>(E)->WParam;
        QString Value;
        // The registry is read at the moment of delivery, so the entry shows whether the value was
        // already stored when its code arrived. Code 17 comes with OpenFileName and code 60 with
        // ExecuteMethod; another code such as 23 keeps an empty value.
        if (Code == MQ3_OpenFile)
            Value = UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("OpenFileName"), QString());
        if (Code == MQ3_ExecuteMethod)
            Value = UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ExecuteMethod"), QString());
        Received.append({Code, Value});
        static_cast<QuarvoMessageEvent*>(E)->Result = 1;
        return true;
    }
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of the type. A failed comparison then shows entries such as 60:2 instead of raw bytes.
void PrintTo(const TRecordingReceiver::Entry& E, std::ostream* os) {
    *os << E.Code << ":" << E.Value.toStdString();
}

// Runs Body on a thread of its own while this thread handles events, as a second process would.
void RunBesideEventLoop(const std::function<void()>& Body) {
    // Written by the worker and read by the event loop at the same time, hence atomic.
    std::atomic<bool> Done = false;
    std::thread Worker([&] {
        Body();
        Done = true;
    });
    // The loop ends when Body has returned, or after 20 seconds.
    QElapsedTimer Timer;
    Timer.start();
    while (!Done && Timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Body works on the caller's locals by reference, so the thread must have ended before this
    // function returns.
    Worker.join();
}

// Handles events for a while: what the other side sent last is read and posted on the way.
void SettleEvents() {
    // The full 200 ms always pass, even when no event comes. That gives a check for "nothing
    // received" its meaning.
    QElapsedTimer Timer;
    Timer.start();
    while (Timer.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The dialog's message as the user reads it: the dialog wraps long lines.
QString ShownText(const QString& Message) {
    // Line breaks are dropped without a space in their place, so "using\r\nthe" becomes
    // "usingthe". Both the expected and the shown text must go through here before they are
    // compared.
    return QString(Message).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

class InstanceTest : public QuarvoTest {
protected:
    // A name of its own per test, so that no running program and no other test meets it.
    QString Name = QStringLiteral("QuarvoTestInstance%1").arg(QCoreApplication::applicationPid());
};

TEST_F(InstanceTest, NamesAndTheMessageOfAnUnreachableInstance) {
    QUARVO_StartInfo Info;
    EXPECT_EQ(InstanceMutexName(Info), QStringLiteral("QuarvoInstance"));
    Info.StartAsService = true;
    EXPECT_EQ(InstanceMutexName(Info), QStringLiteral("QuarvoServiceInstance"));
    EXPECT_EQ(RunningInstanceNotShownMessage(),
              QStringLiteral("A running Quarvo instance was found but cannot be displayed.\r\n\r\n"
                             "If you have started Quarvo as a service make sure using\r\n"
                             "the command switch -service while starting the Quarvo-Service.\r\n\r\n"
                             "This allows to start a standalone Quarvo on this system\r\n"
                             "additionally to the service."));
}

TEST_F(InstanceTest, OneHolderAtATimeAndALockOfAnEndedProcessIsTakenOver) {
    {
        // The lock shuts out a second object even within one process, and a different name is
        // independent of it. The block releases all three locks before the next part uses Name
        // again.
        TQuarvoInstanceLock First(Name);
        EXPECT_TRUE(First.IsFirstInstance());
        TQuarvoInstanceLock Second(Name);
        EXPECT_FALSE(Second.IsFirstInstance());
        TQuarvoInstanceLock OtherName(Name + QStringLiteral("Service"));
        EXPECT_TRUE(OtherName.IsFirstInstance());
    }
    // A process killed while it held the lock leaves the file behind with its process id.
    QProcess Ended;
    Ended.start(QStringLiteral("true"));
    ASSERT_TRUE(Ended.waitForStarted());
    // The id has to be read before the wait for the end, because QProcess gives 0 once the program
    // no longer runs.
    const qint64 EndedPid = Ended.processId();
    ASSERT_TRUE(Ended.waitForFinished());
    const QString LockPath =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') + Name + QStringLiteral(".lock");
    QByteArray Content;
    {
        // The content is copied from a lock really held, so everything after the process id is
        // just as the lock writes it. The file is read inside the block, while Held still owns it.
        TQuarvoInstanceLock Held(Name);
        ASSERT_TRUE(Held.IsFirstInstance());
        QFile Lock(LockPath);
        ASSERT_TRUE(Lock.open(QIODevice::ReadOnly));
        Content = Lock.readAll();
    }
    // The first line holds the process id. Only the characters before the first line break are
    // exchanged, so ids of different lengths fit.
    Content.replace(0, Content.indexOf('\n'), QByteArray::number(EndedPid));
    QFile Left(LockPath);
    ASSERT_TRUE(Left.open(QIODevice::WriteOnly));
    Left.write(Content);
    // Closing writes the buffered content out before Next looks at the file.
    Left.close();
    TQuarvoInstanceLock Next(Name);
    EXPECT_TRUE(Next.IsFirstInstance());
}

// A later start waits for the holder of the lock: ready only once the holder's own process id is the published
// handle (not 0, not the handle an ended program left), still starting after the wait, and the running program
// itself once the holder has gone.
TEST_F(InstanceTest, ALaterStartWaitsUntilTheHolderPublishesItsHandleOrEnds) {
    // Held by pointer so that the lock can be released in the middle of the test, while Later
    // lives on.
    auto First = std::make_unique<TQuarvoInstanceLock>(Name);
    ASSERT_TRUE(First->IsFirstInstance());
    TQuarvoInstanceLock Later(Name);
    ASSERT_FALSE(Later.IsFirstInstance());
    EXPECT_EQ(Later.HolderPid(), QCoreApplication::applicationPid());
    struct Case {
        qint64 Handle;
        TRunningInstanceWait Expected;
    };
    for (const Case C : {Case{0, TRunningInstanceWait::StillStarting}, Case{4711, TRunningInstanceWait::StillStarting},
                         Case{QCoreApplication::applicationPid(), TRunningInstanceWait::Ready}}) {
        UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), int(C.Handle));
        QElapsedTimer Timer;
        Timer.start();
        // With handle 0 or 4711 the wait uses up its 300 ms and reports StillStarting. The
        // process's own id matches HolderPid and gives Ready.
        EXPECT_EQ(WaitForRunningInstance(Later, 300, 20), C.Expected) << C.Handle;
        if (C.Expected == TRunningInstanceWait::StillStarting) {
            EXPECT_GE(Timer.elapsed(), 300) << C.Handle;
        }
        // Waiting must not take the lock from a holder that is still there, whatever the result
        // was.
        EXPECT_FALSE(Later.IsFirstInstance());
    }
    // The handle still holds this process's id from the last case. TakenOver therefore shows that
    // a released lock counts for more than a matching handle.
    First.reset();
    EXPECT_EQ(WaitForRunningInstance(Later, 300, 20), TRunningInstanceWait::TakenOver);
    EXPECT_TRUE(Later.IsFirstInstance());
    TQuarvoInstanceLock Third(Name);
    EXPECT_FALSE(Third.IsFirstInstance()) << "the later start holds the lock now";
}

TEST_F(InstanceTest, ALaterStartHandsOverItsFileAndThenItsCommandText) {
    TRecordingReceiver Receiver;
    TQuarvoHandOverServer Server(Name, &Receiver);
    ASSERT_TRUE(Server.Listen()) << Server.ErrorString();
    // For the hand-over a handle other than 0 is enough here; 4711 is accepted although no lock is
    // held in this test.
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), 4711);
    QUARVO_StartInfo Info;
    Info.LoadGraphicFile = QStringLiteral("/data/site plan.qgf");
    Info.ExecuteMethod = QStringLiteral("2");
    bool Shown = false;
    ExecModalHandler = [&](QDialog&) {
        Shown = true;
        return 1;
    };
    // The server needs this thread's event loop to take the connection and read from it, so the
    // sending side runs on a worker.
    RunBesideEventLoop([&] { HandOverToRunningInstance(Info, Name); });
    SettleEvents();
    EXPECT_FALSE(Shown);
    using E = TRecordingReceiver::Entry;
    // Code 23 comes first and without a value, then the file, then the command text. The space in
    // the file name must survive the way.
    EXPECT_EQ(Receiver.Received, (QList<E>{{23, QString()}, {17, Info.LoadGraphicFile}, {60, QStringLiteral("2")}}));
}

TEST_F(InstanceTest, WithoutAPublishedWindowOrAListeningProgramTheMessageShowsAndNothingIsForwarded) {
    TRecordingReceiver Receiver;
    TQuarvoHandOverServer Server(Name, &Receiver);
    ASSERT_TRUE(Server.Listen());
    QUARVO_StartInfo Info;
    Info.LoadGraphicFile = QStringLiteral("/data/a.qgf");
    Info.ExecuteMethod = QStringLiteral("2");
    QStringList Messages;
    // Stands in for the modal loop, so the test doesn't wait for a user. The label texts are
    // copied while the dialog still exists.
    ExecModalHandler = [&](QDialog& Dialog) {
        for (QLabel* Label : Dialog.findChildren<QLabel*>())
            if (!Label->text().isEmpty()) Messages << ShownText(Label->text());
        return 1;
    };
    // Handle 0: the running program is still starting.
    HandOverToRunningInstance(Info, Name);
    SettleEvents();
    EXPECT_TRUE(Messages.contains(ShownText(RunningInstanceNotShownMessage()))) << Messages.join(QStringLiteral(" / "));
    EXPECT_TRUE(Receiver.Received.isEmpty());
    // A handle, but nobody listens under the name.
    Messages.clear();
    // The list was emptied first, so the message of the first case can't satisfy the check of the
    // second.
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), 4711);
    HandOverToRunningInstance(Info, Name + QStringLiteral("Nobody"));
    EXPECT_TRUE(Messages.contains(ShownText(RunningInstanceNotShownMessage()))) << Messages.join(QStringLiteral(" / "));
    SettleEvents();
    EXPECT_TRUE(Receiver.Received.isEmpty());
}

TEST_F(InstanceTest, AFrameOfAnotherCodeOrWithATooLongTextClosesTheConnection) {
    TRecordingReceiver Receiver;
    TQuarvoHandOverServer Server(Name, &Receiver);
    ASSERT_TRUE(Server.Listen());
    // A frame is a 32-bit code, a 64-bit argument and a 32-bit length, followed by the text. The
    // cases are a code that is not accepted, a length of 65537 bytes, and code 60 with argument 5
    // where the valid frame below has 0.
    struct Case {
        quint32 Code;
        qint64 Argument;
        quint32 Length;
    };
    for (const Case C : {Case{2, 0, 0}, Case{17, 0, 64 * 1024 + 1}, Case{60, 5, 1}}) {
        QLocalSocket Client;
        Client.connectToServer(Server.ServerName());
        ASSERT_TRUE(Client.waitForConnected(2000));
        QByteArray Frame;
        QDataStream(&Frame, QIODevice::WriteOnly) << C.Code << C.Argument << C.Length;
        // At most 16 bytes of text are sent. For the announced 65537 the server never gets the
        // full text, so it has to refuse on the header alone.
        Frame.append(QByteArray(qMin<quint32>(C.Length, 16), 'x'));
        // A valid frame behind the refused one is never read.
        QDataStream(&Frame, QIODevice::Append) << quint32(60) << qint64(0) << quint32(1);
        Frame.append('2');
        Client.write(Frame);
        Client.flush();
        QElapsedTimer Timer;
        Timer.start();
        // Client and server share this thread. Handling events lets the server read and close, and
        // the short wait lets the client notice it; one long wait would keep the server from
        // running.
        while (Client.state() == QLocalSocket::ConnectedState && Timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            Client.waitForDisconnected(10);
        }
        EXPECT_EQ(Client.state(), QLocalSocket::UnconnectedState) << C.Code;
    }
    SettleEvents();
    EXPECT_TRUE(Receiver.Received.isEmpty());
}

} // namespace
