// The crash kinds of the program's file writers (the update file exchanger, the online update, the object-type
// installer, the publication elements that save data): each saves by running the real writer on a small fixture
// installation in the trial folder and checks, as the next start of the program would find it, that the files hold
// the old or the new content whole. The saver of the crash tests (CrashSaver.cpp) takes them through FileJobKind.
#pragma once

#include "CrashDatabaseJobs.h"

namespace quarvo::crash {

// The kinds of the file writers (CrashTargets.cmake registers an entry of test_crash for each).
inline constexpr const char* FileJobKinds[] = {"exchanger", "onlineupdate", "typeinstaller", "pubsavedata"};

// The job of the kind; none for a kind that is not a file writer.
std::unique_ptr<TDatabaseJob> NewFileJob(const QString& AKind, const QString& AFolder);

// The job of the kind as a kind of the saver; none for a kind that is not a file writer.
template <class TKind> std::unique_ptr<TKind> FileJobKind(const QString& AKind, const QString& AFolder) {
    return JobAsKind<TKind>(NewFileJob(AKind, AFolder));
}

// The jobs.
std::unique_ptr<TDatabaseJob> NewExchangerJob(const QString& AFolder);
std::unique_ptr<TDatabaseJob> NewOnlineUpdateJob(const QString& AFolder);
std::unique_ptr<TDatabaseJob> NewTypeInstallerJob(const QString& AFolder);
std::unique_ptr<TDatabaseJob> NewPubSaveDataJob(const QString& AFolder);

// The SHA-256 of every file below the folder (hidden ones too), by path relative to it, one "path digest" a line
// in path order.
QString FolderDigests(const QString& AFolder);

} // namespace quarvo::crash
