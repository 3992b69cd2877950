/*
 * Runs a body on a pool thread and then one end step in the application's thread. The atomic
 * status decides every race: leaving Running is a compare-exchange, so just one of cancel, fault
 * and completion wins. Start sets the steps and the status before the pool sees the task, Run
 * executes the body and hands over, and Progress is where a running body learns that it has been
 * cancelled.
 */
#include "map/generators/VYRA_GeneratorTask.h"

#include "base/EQuarvoError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QRunnable>
#include <QThreadPool>

#include <cmath>

namespace quarvo {

bool TGeneratorTask::Cancel() {
    TGeneratorTaskStatus Expected = TGeneratorTaskStatus::Running;
    // Once the run has completed, faulted or been cancelled, the exchange fails, the status stays
    // and the answer is false.
    return FStatus.compare_exchange_strong(Expected, TGeneratorTaskStatus::Canceled);
}

QString TGeneratorTask::ErrorMessage() const {
    std::lock_guard<std::mutex> Guard(FMutex);
    return FError;
}

bool TGeneratorTask::Progress(double AComplete) {
    if (!IsRunning() || FDetached) return false;
    const int Percent = int(std::floor(std::clamp(AComplete, 0.0, 1.0) * 100));
    // The exchange returns the previous percent, so 0.531 and then 0.537, both 53, post one event.
    if (FProgress && FLastPercent.exchange(Percent) != Percent) {
        // the host's event runs in its own thread; an abort there cancels the run
        std::weak_ptr<TGeneratorTask> Weak = weak_from_this();
        // Queued, so the body does not wait for the handler; an abort set there is noticed at a
        // later progress call. The weak pointer keeps a waiting event from prolonging the task's
        // life.
        QMetaObject::invokeMethod(
            qApp,
            [Weak, Percent] {
                std::shared_ptr<TGeneratorTask> Task = Weak.lock();
                if (!Task || Task->FDetached || !Task->IsRunning() || !Task->FProgress) return;
                bool Abort = false;
                Task->FProgress(Percent, 100, Abort);
                if (Abort) Task->Cancel();
            },
            Qt::QueuedConnection);
    }
    return IsRunning();
}

int TGeneratorTask::GdalProgress(double AComplete, const char*, void* ATask) {
    return static_cast<TGeneratorTask*>(ATask)->Progress(AComplete) ? 1 : 0;
}

void TGeneratorTask::Detach() {
    // The flag comes before the cancel: a hand-over that saw the cancelled status alone would run
    // the cancel step.
    FDetached = true;
    Cancel();
}

std::shared_ptr<TGeneratorTask> TGeneratorTask::Start(std::function<void(TGeneratorTask& Task)> ABody,
                                                      std::function<void()> AComplete, std::function<void()> ACanceled,
                                                      TProgress AProgress) {
    auto Task = std::make_shared<TGeneratorTask>();
    Task->FBody = std::move(ABody);
    Task->FComplete = std::move(AComplete);
    Task->FCanceled = std::move(ACanceled);
    Task->FProgress = std::move(AProgress);
    Task->FStatus = TGeneratorTaskStatus::Running;
    // The lambda's shared pointer keeps the task alive until Run returns, even if the caller drops
    // its own.
    QThreadPool::globalInstance()->start([Task] { Task->Run(); });
    return Task;
}

void TGeneratorTask::Run() {
    try {
        // A run cancelled while still waiting for a thread skips its body but is handed over all
        // the same.
        if (IsRunning()) FBody(*this);
    } catch (const std::exception& E) {
        {
            std::lock_guard<std::mutex> Guard(FMutex);
            FError = ErrorMessageAsOneLine(E).trimmed();
        }
        TGeneratorTaskStatus Expected = TGeneratorTaskStatus::Running;
        // If the body raises after a cancel, the status stays Canceled, though the message is
        // stored.
        FStatus.compare_exchange_strong(Expected, TGeneratorTaskStatus::Faulted);
    }
    // the hand-over: the generator's state changes only in its own thread, where Detach also runs
    std::shared_ptr<TGeneratorTask> Self = shared_from_this();
    // Blocks the pool thread until the step has run, so this call must not come from the
    // application's own thread, where it would deadlock.
    QMetaObject::invokeMethod(
        qApp,
        [Self] {
            if (Self->FDetached) return;
            TGeneratorTaskStatus Expected = TGeneratorTaskStatus::Running;
            if (Self->FStatus.compare_exchange_strong(Expected, TGeneratorTaskStatus::Completed)) {
                if (Self->FComplete) Self->FComplete();
            } else if (Self->Status() == TGeneratorTaskStatus::Canceled ||
                       Self->Status() == TGeneratorTaskStatus::Faulted) {
                if (Self->FCanceled) Self->FCanceled();
            }
        },
        Qt::BlockingQueuedConnection);
}

} // namespace quarvo
