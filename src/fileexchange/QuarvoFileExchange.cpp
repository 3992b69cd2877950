// QuarvoFileExchange: replaces the desktop program's file after an online update. The desktop program cannot replace
// its own file while it runs, so it starts this program with five switches and ends:
//
//   QuarvoFileExchange -Source=<file in the update folder> -Dest=<program file> -UpdateFolder=<folder>
//                      -BackupFolder=<folder> -Language=<number>
//
// The exchanger waits for the desktop program to end, backs up the program file, puts the new one in its place,
// removes the update folder and the build list "builds.qol" of the program folder, tells the user and starts the
// program again. What it leaves on disk tells the desktop program's next start what happened: after a failed
// exchange the update folder and the build list are untouched. A Source that could lead out of the update folder or
// the backup folder (absolute, or with a ".." part) is refused with the copy-failed message before anything is
// touched. The exit code is always 0.
#include "FileExchangeInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <cxxabi.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <typeinfo>

namespace {

// The time the desktop program has to end after starting the exchanger. A test-only switch: the crash tests, which
// kill the exchanger at random moments of its work, shorten it by QUARVO_FILEEXCHANGE_PAUSE_MS.
unsigned long ExitPause() {
    bool Ok = false;
    const int Pause = qEnvironmentVariableIntValue("QUARVO_FILEEXCHANGE_PAUSE_MS", &Ok);
    return Ok && Pause >= 0 ? (unsigned long)Pause : 3000;
}

void WriteLine(FILE* AStream, const QString& AText) {
    const QByteArray Line = (AText + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(Line.constData(), 1, size_t(Line.size()), AStream);
    std::fflush(AStream);
}

void ConsoleLine(const QString& AText) {
    WriteLine(stdout, AText);
}

// A message box with an OK button, waiting for the user. A box without a parent window is centred on the screen.
void ShowMessage(const QString& AText) {
    // A test-only switch: the tests run the exchanger as a process and set QUARVO_FILEEXCHANGE_NO_WAIT, under which
    // the box's text goes to standard error and nothing waits for a user.
    if (qEnvironmentVariableIsSet("QUARVO_FILEEXCHANGE_NO_WAIT")) {
        WriteLine(stderr, AText);
        return;
    }
    QMessageBox Box(QMessageBox::NoIcon, QCoreApplication::applicationName(), AText, QMessageBox::Ok);
    Box.exec();
}

// Copies AFrom over ATo so that ATo is never left half written: the bytes go to a temporary file beside ATo, which
// gets ATo's permissions (AFrom's when ATo does not exist yet) and then takes ATo's place in one rename. A running
// program file is replaced so too (it cannot be opened for writing while it runs; its process keeps the old file
// until it ends). A symbolic link ATo keeps pointing where it did: the file it points to is replaced. On failure ATo
// is as it was and no temporary file is left.
bool ReplaceFile(const QString& AFrom, const QString& ATo) {
    QFile From(AFrom);
    if (!QFileInfo(AFrom).isFile() || !From.open(QIODevice::ReadOnly)) return false;
    const QFileInfo Link(ATo);
    const QString Target = Link.isSymLink() && !Link.canonicalFilePath().isEmpty() ? Link.canonicalFilePath() : ATo;
    const QFileInfo Existing(Target);
    if (Existing.isDir()) return false;
    QTemporaryFile Temporary(Target + QStringLiteral(".XXXXXX"));
    if (!Temporary.open()) return false;
    const std::unique_ptr<char[]> Buffer(new char[1 << 16]);
    for (;;) {
        const qint64 Read = From.read(Buffer.get(), 1 << 16);
        if (Read < 0) return false;
        if (Read == 0) break;
        if (Temporary.write(Buffer.get(), Read) != Read) return false;
    }
    if (!Temporary.flush() || ::fsync(Temporary.handle()) != 0) return false;
    if (!Temporary.setPermissions(Existing.exists() ? Existing.permissions() : From.permissions())) return false;
    std::error_code Error;
    std::filesystem::rename(QFile::encodeName(Temporary.fileName()).toStdString(),
                            QFile::encodeName(Target).toStdString(), Error);
    if (Error) return false;
    Temporary.setAutoRemove(false);
    return true;
}

// Deletes AFolder with all it holds, without asking. An empty name, or "/" alone, deletes nothing (without its "/"
// it would name the current folder). What cannot be deleted stays; the run goes on.
void DeleteFolderTree(QString AFolder) {
    if (AFolder.endsWith(QLatin1Char('/'))) AFolder.chop(1);
    if (AFolder.isEmpty()) return;
    QDir(AFolder).removeRecursively();
}

// Starts AProgram on its own, without waiting for it; a failure shows the program and the system's reason.
void StartProgram(const QString& AProgram) {
    QProcess Process;
    Process.setProgram(AProgram);
    if (!Process.startDetached()) ShowMessage(AProgram + QLatin1Char('\n') + Process.errorString());
}

// A switch value with each "\" turned into "/".
QString PathOf(const QString& AValue) {
    return QString(AValue).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void ExchangeProgramFile(const QStringList& AArguments) {
    const TExchangeTexts Texts = LanguageTextsOf(ReadSwitchValue(AArguments, u"Language"));
    const std::optional<QString> Source = ReadSwitchValue(AArguments, u"Source");
    if (!Source) return;
    const std::optional<QString> Dest = ReadSwitchValue(AArguments, u"Dest");
    if (!Dest) return;
    const std::optional<QString> UpdateFolder = ReadSwitchValue(AArguments, u"UpdateFolder");
    if (!UpdateFolder) return;
    const std::optional<QString> BackupValue = ReadSwitchValue(AArguments, u"BackupFolder");
    if (!BackupValue) return;
    const QString SourceFile = PathOf(*Source);
    const QString DestFile = PathOf(*Dest);
    const QString UpdateFolderPath = PathOf(*UpdateFolder);
    // An empty backup folder cannot be created (with a "/" added it would be the root folder).
    QString BackupFolder = PathOf(*BackupValue);
    if (!BackupFolder.isEmpty() && !BackupFolder.endsWith(QLatin1Char('/'))) BackupFolder += QLatin1Char('/');

    // Both files of Source stay inside their folders, or nothing is backed up, replaced or removed.
    const TSourceFiles Files = SourceFilesOf(SourceFile, UpdateFolderPath, BackupFolder);
    if (!Files.Inside) {
        const QString Message = FillPlaceholders(Texts.CopyFailed, {Files.NewFile, DestFile});
        ConsoleLine(Message);
        ShowMessage(Message);
        return;
    }

    ConsoleLine(FillPlaceholders(Texts.Replacing, {DestFile}));
    QThread::msleep(ExitPause());

    if (BackupFolder.isEmpty() || !QDir().mkpath(BackupFolder)) {
        ConsoleLine(Texts.BackupFailed);
        ShowMessage(Texts.BackupFailed + QStringLiteral("  ") + BackupFolder);
        return;
    }
    // The backup is not checked: a subfolder that Source names must already exist in the backup folder.
    ReplaceFile(DestFile, Files.BackupFile);

    if (!ReplaceFile(Files.NewFile, DestFile)) {
        const QString Message = FillPlaceholders(Texts.CopyFailed, {Files.NewFile, DestFile});
        ConsoleLine(Message);
        ShowMessage(Message);
        return;
    }
    DeleteFolderTree(UpdateFolderPath);
    const QString BuildList = ProgramFolderOf(QCoreApplication::applicationFilePath()) + QStringLiteral("builds.qol");
    if (QFileInfo::exists(BuildList)) QFile::remove(BuildList);
    ShowMessage(Texts.Successful);
    StartProgram(DestFile);
}

QString ClassNameOf(const std::type_info* AType) {
    if (!AType) return QStringLiteral("unknown");
    int Status = 0;
    char* Name = abi::__cxa_demangle(AType->name(), nullptr, nullptr, &Status);
    const QString Result = QString::fromLatin1(Status == 0 && Name ? Name : AType->name());
    std::free(Name);
    return Result;
}

} // namespace

int main(int argc, char** argv) {
    // The switches are taken before QApplication removes the options it knows from the command line.
    QStringList Arguments;
    for (int i = 1; i < argc; ++i) Arguments += QString::fromLocal8Bit(argv[i]);
    QApplication Application(argc, argv);
    try {
        ExchangeProgramFile(Arguments);
    } catch (const std::exception& Error) {
        const QString Name = ClassNameOf(&typeid(Error));
        const QString Message = QString::fromLocal8Bit(Error.what());
        ConsoleLine(Name + QStringLiteral(": ") + Message);
        ShowMessage(Name + QLatin1Char(' ') + Message);
    } catch (...) {
        const QString Name = ClassNameOf(abi::__cxa_current_exception_type());
        ConsoleLine(Name + QStringLiteral(": "));
        ShowMessage(Name + QLatin1Char(' '));
    }
    return 0;
}
