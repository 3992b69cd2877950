// The walk's second table: its jobs. Each job starts one export or import command of the demo project at its node
// in the main window, answers the command's window as a user would (the method, the target file in the walk's
// folder, the file to import) and presses OK, and then checks what the job did with a reader that is not the
// program's: python3's csv, zipfile and sqlite3, openpyxl, ogrinfo. A job whose check passes is a row "done"; one
// that the demo cannot offer yet is a row "disabled" naming why.
#pragma once

#include "shell/CommandWalk.h"

#include <QFrame>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QDialog;

namespace quarvo {

class TMeth_Publication;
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

// The node of the demo's borehole-log query, where the ground-description and layer-query jobs start.
inline const QStringList BoreholeLogQuery = {QStringLiteral("Databases"), QStringLiteral("Demo"), QStringLiteral("Demo"),
                                             QStringLiteral("Objects"), QStringLiteral("Borehole log")};

// The AGS exports with the demo's configuration, each file checked by the rules of AGS 4 (the borehole query into
// one file, into separate files and its BH 1 alone; the borehole logs, whose type has the ground-description object
// structure), and the export of the borehole logs' ground descriptions (CommandWalkGroundJobs.cpp).
std::vector<TWalkJob> GroundDescriptionJobs();

// The jobs of the demo's layer query, whose object type is the borehole log's: its classification run over the
// borehole logs from the window of data checks and calculations (CommandWalkLayerQueryJobs.cpp).
std::vector<TWalkJob> LayerQueryJobs();

// The jobs between the demo and a second project database that the walk makes in its folder: the database created
// and a project in it, a demo borehole carried over by the object transfer, and the comparison of the borehole
// with its copy, equal and then after one value of the copy was changed (CommandWalkTransferJobs.cpp).
std::vector<TWalkJob> TransferAndComparisonJobs();
// The second database's file in the walk's folder.
QString SecondDatabaseFile(const TWalkJobContext& AContext);

// The answers of a job in "Publish and export": the method of the caption (or of the text number) is chosen and its
// frame handed to ADrive, which gives the user's inputs; then OK. A file or folder dialog gets the context's folder
// joined with ATarget; a message after the run is answered OK.
using TPublicationDrive = std::function<void(TMeth_Publication& AForm, QWidget& AFrame, const TWalkJobContext& AContext)>;
std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> PublicationJob(QString AMethod, QString ATarget,
                                                                                    TPublicationDrive ADrive);
std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> PublicationJob(int AMethodText, QString ATarget,
                                                                                    TPublicationDrive ADrive);

// The first frame of the class below the widget; none when there is none.
template <typename TFrame>
TFrame* FindFrame(QWidget& AForm) {
    for (QFrame* Child : AForm.findChildren<QFrame*>())
        if (auto* Found = dynamic_cast<TFrame*>(Child)) return Found;
    return nullptr;
}

// The objects of the demo's source of the type (the boreholes by default); none when it cannot be read.
QJsonArray DemoObjects(const TWalkJobContext& AContext, const QString& AObjectType = QStringLiteral("QVBORE"));

// The rows read from a written file against the rows the demo gives, in any order; AWhat the rows read, or what
// the file held instead.
bool ExpectRows(QStringList ARead, QStringList AExpected, const QString& AFile, const QString& AReadBy, QString& AWhat);

// Runs every job on the walk's window and adds a row for each to the walk's rows.
void RunWalkJobs(TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext& AContext);
// Runs the one job and adds its row.
void RunWalkJob(TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext& AContext, const TWalkJob& AJob);

// The condition; when it fails, AWhat becomes AFailure.
bool Expect(bool ACondition, QString& AWhat, const QString& AFailure);

// The output of /usr/bin/python3 with the program text and its arguments, lines without their ends; the error
// output prefixed by "failed: " when it fails.
QStringList Python(const QString& AProgram, const QStringList& AArguments);
// The same for the script of that name in tests/scripts/.
QStringList PythonScript(const QString& AScript, const QStringList& AArguments);

} // namespace test
} // namespace quarvo
