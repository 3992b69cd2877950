// One desktop program per user: the first process of a user holds the instance lock and listens for hand-overs;
// a later process waits until the running one has published its handle, hands its file argument and command text
// to it and ends.
//
// The lock is a QLockFile named after the instance name in the user's runtime folder; a lock left by a process that
// no longer runs is taken over. The hand-over goes through a local socket that only the user can reach: one frame a
// step, each a code, an argument and a UTF-8 text. The running program answers code 23 (show yourself) before the
// next frame is sent; it writes the text of code 17 into System\OpenFileName and of code 60 into
// System\ExecuteMethod and then posts the code to its main window as the command message "Quarvo-MQ3".
#pragma once

#include "config/QuarvoCommandLine.h"
#include "platform/Messages.h"

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace quarvo {

// The hand-over codes of the command message.
inline constexpr WPARAM MQ3_OpenFile = 17;
inline constexpr WPARAM MQ3_ShowInstance = 23;
inline constexpr WPARAM MQ3_ExecuteMethod = 60;
// The longest text a hand-over frame may carry, in bytes.
inline constexpr int HandOverMaxTextBytes = 64 * 1024;

// "QuarvoServiceInstance" for a service start, else "QuarvoInstance".
QString InstanceMutexName(const QUARVO_StartInfo& Info);
// The hand-over socket: the instance name followed by the user id, in the user's runtime folder (private to the user
// and to the session, like the instance lock beside it).
QString HandOverServerName(const QString& MutexName);
// The message a later process shows when the running program cannot be reached: five lines joined by CR LF, with an
// empty line after the first and after the third.
QString RunningInstanceNotShownMessage();

// Reads the first hand-over frame of Buffer. NeedMore while the frame is incomplete; Refused for another code, an
// argument other than 0 or a text longer than HandOverMaxTextBytes (the connection is then closed); Frame with its
// code, text and length in bytes otherwise. Invalid UTF-8 is read with replacement characters.
enum class THandOverFrameRead : quint8 { NeedMore, Refused, Frame };
THandOverFrameRead ReadHandOverFrame(const QByteArray& Buffer, quint32& Code, QString& Text, qint64& FrameBytes);
// A frame as the later process writes it.
QByteArray HandOverFrame(quint32 Code, const QString& Text);

// The instance lock of one name; held from construction until destruction when it could be taken.
class TQuarvoInstanceLock {
public:
    explicit TQuarvoInstanceLock(const QString& MutexName);
    ~TQuarvoInstanceLock();
    // True when this process holds the lock. Any failure to take it (another holder, an unwritable folder) counts as
    // a later process.
    bool IsFirstInstance() const { return FFirst; }
    // The process id that the lock file names (the holder's); 0 when it cannot be read.
    qint64 HolderPid() const;
    // Tries again to take the lock, which its holder leaves when it ends; true when this process holds it now.
    bool TryTakeOver();

private:
    std::unique_ptr<QLockFile> FLock;
    bool FFirst = false;
};

// How long a later process waits for the running program to finish its start.
inline constexpr int RunningInstanceStartWaitMs = 120000;

// How the wait of a later process for the running program ended.
enum class TRunningInstanceWait : quint8 { Ready, TakenOver, StillStarting };
// A later process, which could not take the lock, waits while the running program starts. Every PollMs it checks
// whether the program has published its handle: System\Handle is the process id of the lock's holder (a handle left
// by a program that has ended does not count): Ready. Else whether the holder has ended, so that the lock can be
// taken: TakenOver, and this process holds the lock and becomes the running program. After TimeoutMs without
// either: StillStarting. Never raises.
TRunningInstanceWait WaitForRunningInstance(TQuarvoInstanceLock& Lock, int TimeoutMs, int PollMs = 100);

// The running program's end of the hand-over: accepts connections of the same user and hands each valid frame to
// the receiver (normally the main window). A connection that sends any other code, an argument or a text that does
// not fit, is closed at once and what it sent after that is dropped.
class TQuarvoHandOverServer : public QObject {
    Q_OBJECT
public:
    TQuarvoHandOverServer(const QString& MutexName, QObject* Receiver, QObject* Parent = nullptr);
    ~TQuarvoHandOverServer() override;
    // Removes a name left by an ended program and listens; false (with the reason in ErrorString) when it cannot.
    bool Listen();
    QString ErrorString() const;
    QString ServerName() const { return FName; }

private:
    void ReadFrames(QLocalSocket* Socket);
    void HandleFrame(QLocalSocket* Socket, quint32 Code, const QString& Text);

    QString FName;
    QObject* FReceiver;
    QLocalServer* FServer;
};

// A later process's end: reads System\Handle; when it is 0, or the running program cannot be reached, shows
// RunningInstanceNotShownMessage and forwards nothing. Otherwise sends code 23 and waits for its answer, then the
// file argument as code 17 and the command text as code 60, each step failing alone. Never raises.
void HandOverToRunningInstance(const QUARVO_StartInfo& Info, const QString& MutexName);

} // namespace quarvo
