#include "runtime/QuarvoSecretStore.h"

#include "runtime/ui/TQAction.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace quarvo {

namespace {

constexpr QLatin1String SecretService("Quarvo-System");

// Starts the job (which deletes itself when it ends) and waits for it; false when it fails or does not end in
// time. Read receives the text of a read job.
bool RunJob(QKeychain::Job* Job, QString* Read) {
    if (!QCoreApplication::instance()) {
        delete Job;
        return false;
    }
    Job->setAutoDelete(true);
    Job->setInsecureFallback(false);
    QEventLoop loop;
    bool ok = false;
    bool done = false;
    QObject::connect(Job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* Finished) {
        done = true;
        ok = Finished->error() == QKeychain::NoError;
        if (ok && Read)
            if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(Finished)) *Read = reader->textData();
        loop.quit();
    });
    QTimer::singleShot(SecretStoreTimeout, &loop, &QEventLoop::quit);
    Job->start();
    if (!done) loop.exec(SynchronousWaitFlags()); // a job may end inside start()
    return ok;
}

} // namespace

bool WriteSecret(const QString& Key, const QString& Secret) {
    if (SecretStoreHandler) return SecretStoreHandler->Write && SecretStoreHandler->Write(Key, Secret);
    auto* job = new QKeychain::WritePasswordJob(SecretService);
    job->setKey(Key);
    job->setTextData(Secret);
    return RunJob(job, nullptr);
}

bool ReadSecret(const QString& Key, QString& Secret) {
    if (SecretStoreHandler) return SecretStoreHandler->Read && SecretStoreHandler->Read(Key, Secret);
    auto* job = new QKeychain::ReadPasswordJob(SecretService);
    job->setKey(Key);
    QString text;
    if (!RunJob(job, &text)) return false;
    Secret = text;
    return true;
}

bool DeleteSecret(const QString& Key) {
    if (SecretStoreHandler) return SecretStoreHandler->Delete && SecretStoreHandler->Delete(Key);
    auto* job = new QKeychain::DeletePasswordJob(SecretService);
    job->setKey(Key);
    return RunJob(job, nullptr);
}

} // namespace quarvo
