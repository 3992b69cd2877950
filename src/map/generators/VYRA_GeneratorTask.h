// The background run of a result-layer generator: a body on a pool task of the program's thread pool, then a
// completion step handed synchronously to the user-interface thread. The run is shared between the generator (which
// may cancel it or let go of it) and its task.
//
// Cancelling takes effect only while the run is running; a cancelled body stops at its next progress call (the GDAL
// progress function then answers FALSE), and a cancelled run never reaches its completion step but its cancel step.
// A body that raises ends the run as faulted: its cancel step runs, not the completion, and the message is kept.
// Nothing here raises.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace quarvo {

enum class TGeneratorTaskStatus : quint8 { Created, Running, Canceled, Completed, Faulted };

class TGeneratorTask : public std::enable_shared_from_this<TGeneratorTask> {
public:
    // Progress in the user-interface thread (position and end, 0 to 100); setting the flag cancels the run.
    using TProgress = std::function<void(qint64 APosition, qint64 AEnd, bool& AAbort)>;

    TGeneratorTaskStatus Status() const { return FStatus.load(); }
    bool IsRunning() const { return Status() == TGeneratorTaskStatus::Running; }
    // Cancels while running; false otherwise.
    bool Cancel();
    // The message of a faulted body.
    QString ErrorMessage() const;

    // The progress of the body (0 to 1): false once the run is cancelled. Called on the task's thread; the
    // progress event, when set, is posted to the user-interface thread (at most once per whole percent).
    bool Progress(double AComplete);
    // A GDALProgressFunc whose argument is the task.
    static int GdalProgress(double AComplete, const char* AMessage, void* ATask);

    // After this, neither step runs (the generator is gone); the body ends at its next progress call.
    void Detach();

    // Starts the body on the program's thread pool. AComplete runs in the user-interface thread when the body
    // finished and the run is still running; ACanceled there when the run was cancelled or faulted.
    static std::shared_ptr<TGeneratorTask> Start(std::function<void(TGeneratorTask& Task)> ABody,
                                                 std::function<void()> AComplete, std::function<void()> ACanceled,
                                                 TProgress AProgress = {});

private:
    void Run();

    std::atomic<TGeneratorTaskStatus> FStatus{TGeneratorTaskStatus::Created};
    std::atomic<bool> FDetached{false};
    std::atomic<int> FLastPercent{-1};
    std::function<void(TGeneratorTask& Task)> FBody;
    std::function<void()> FComplete;
    std::function<void()> FCanceled;
    TProgress FProgress;
    mutable std::mutex FMutex;
    QString FError;
};

} // namespace quarvo
