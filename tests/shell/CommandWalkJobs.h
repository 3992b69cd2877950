// The walk's second table: its jobs. Each job starts one export or import command of the demo project at its node
// in the main window, answers the command's window as a user would (the method, the target file in the walk's
// folder, the file to import) and presses OK, and then checks what the job did with a reader that is not the
// program's: python3's csv, zipfile and sqlite3, openpyxl, ogrinfo. A job whose check passes is a row "done"; one
// that the demo cannot offer yet is a row "disabled" naming why.
#pragma once

#include "shell/CommandWalk.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QDialog;

namespace quarvo {

class TQuarvoOM;

namespace test {

// Where the jobs write and what they check against.
struct TWalkJobContext {
    QString Folder;         // the walk's folder for the written files, with a trailing "/"
    QString DatabaseFile;   // the walk's copy of the demo database
    QString DemoSource;     // the demo's source (demo.json), whose values the checks compare with
    QString Samples;        // the demo's sample files to import, with a trailing "/"
};

struct TWalkJob {
    const char* Command;    // "CWT_Publication"
    QStringList NodePath;   // the node's captions from the database tree's top level down
    const char* Name;       // what the job does, as the table shows it
    // The answers to the job's dialogs (see TCommandWalk::TJobAnswer).
    std::function<std::optional<int>(QDialog& ADialog, const TWalkJobContext& AContext)> Answer;
    // True when the job did its work, AWhat then saying what was checked; else AWhat says what is wrong.
    std::function<bool(const TWalkJobContext& AContext, QString& AWhat)> Check;
    // A job the demo cannot run: why (the row is "disabled" and neither Answer nor Check is called).
    const char* NotReachable = nullptr;
    // How often the job runs before its check: an import runs twice, so that the check sees the rule for repeats.
    int Runs = 1;
    // A job whose run ends in the program's error window with this text (its part before the first "%s"), as
    // the import of a bad file does: the error is its outcome, and the check then looks at what stayed.
    int ExpectedError = 0;
    // For a command whose window is not modal: what the user does in it once it is open (see
    // TCommandWalk::TJobDrive); none for a modal one, which Answer fills in.
    std::function<void(TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext& AContext)> Drive = nullptr;
};

// The jobs, in the order they run.
const std::vector<TWalkJob>& WalkJobs();

// The jobs between the demo and a second project database that the walk makes in its folder: the database created
// and a project in it, a demo borehole carried over by the object transfer, and the comparison of the borehole
// with its copy, equal and then after one value of the copy was changed (CommandWalkTransferJobs.cpp).
std::vector<TWalkJob> TransferAndComparisonJobs();
// The second database's file in the walk's folder.
QString SecondDatabaseFile(const TWalkJobContext& AContext);

// Runs every job on the walk's window and adds a row for each to the walk's rows.
void RunWalkJobs(TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext& AContext);

// The condition; when it fails, AWhat becomes AFailure.
bool Expect(bool ACondition, QString& AWhat, const QString& AFailure);

// The output of /usr/bin/python3 with the program text and its arguments, lines without their ends; the error
// output prefixed by "failed: " when it fails.
QStringList Python(const QString& AProgram, const QStringList& AArguments);

} // namespace test
} // namespace quarvo
