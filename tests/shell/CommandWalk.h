// The command walk: the real main window on a copy of a first-start installation, every node of both trees visited
// down to the objects, measuring points and documents of the demo project, and every command of a node's command
// list that is shown enabled started as a double-click in the list starts it. Each start must open its window or
// finish its job without an error window, an exception reaching the event-loop guard, a dialog that the walk's own
// table of answers does not name, or a hang (a watchdog thread names the command and ends the process).
//
// Every window a command opens is closed before the next command: a modal command window is answered Cancel,
// docked and free windows are closed through the command manager or closed directly.
#pragma once

#include "runtime/Q3_TCIdentifiers.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QListWidgetItem;

namespace quarvo {

class TQOM_Elementar;
class TQuarvoOM;
class TQuarvoTreeView;
class TQuarvoTreeNode;

namespace test {

// The outcome of one command at one node; Done: a job of the jobs table ran and its check passed.
enum class TWalkOutcome { Opened, Finished, Done, NotBuilt, Disabled, KnownFailure, Failed };

// "opened", "done", "disabled with 2469", ...
QString OutcomeText(TWalkOutcome AOutcome);

struct TWalkRow {
    QString NodeKind;   // the node's class, "TQOMDB_Project"
    QString NodePath;   // the captions from the tree's top level down, joined by " > "
    QString Command;    // "CWT_ProjectOpen"
    TWalkOutcome Outcome = TWalkOutcome::Finished;
    QString Detail;     // the answered dialogs, or why the command failed
};

// The name of the command number, "CWT_ProjectOpen"; "CWT_#n" for a number without a name.
QString CommandName(TMethodIdent AMethod);

// The registered commands that have no window class in this build: the command list shows them disabled with
// text 2469. The walk checks that the registry agrees with this list, so that it stays the one place that says
// which commands are not yet reachable.
const QStringList& CommandsWithoutWindowClass();

// A dialog that a command may show, and how the walk answers it: the command ("*" for every command), a part of the
// dialog's description (DescribeDialog) and the modal result. A dialog found in no row fails the walk.
struct TWalkAnswer {
    const char* Command;
    const char* DialogPart;
    int Result;
};
const std::vector<TWalkAnswer>& WalkAnswers();

// A failure of the walk that another branch of work is mending: the command, a part of the failure's text, and
// who mends it. Rows of it are reported as known failures and do not fail the walk.
struct TKnownWalkFailure {
    const char* Command;
    const char* FailurePart;
    const char* Reason;
};
const std::vector<TKnownWalkFailure>& KnownWalkFailures();

// The class, object name and label texts of a dialog: "TMessageForm MessageForm: text|text".
QString DescribeDialog(QDialog& ADialog);

class TCommandWalk {
public:
    // The walk over the window, which must have finished its start. AWatchdogSeconds bound every command.
    TCommandWalk(TQuarvoOM& AWindow, int AWatchdogSeconds);
    ~TCommandWalk();
    TCommandWalk(const TCommandWalk&) = delete;
    TCommandWalk& operator=(const TCommandWalk&) = delete;

    // Walks both trees; the rows are written to AReportFile (when given) as they come.
    void Run(const QString& AReportFile);

    // Starts the commands of the one node at the captions' path (from the tree's top level), not of its subtree.
    void RunAt(TQuarvoTreeView* ATree, const QStringList& APath);

    // A job's answers to the dialogs of its command: a value answers the dialog (a job fills a command window in
    // and presses its buttons itself), none leaves it to the table of answers.
    using TJobAnswer = std::function<std::optional<int>(QDialog& ADialog)>;
    // What a job does in the window of a command that is not modal (a docked window), once the start has shown it
    // and before the walk closes it; an exception it raises fails the row.
    using TJobDrive = std::function<void()>;
    // Starts the command at the node of the captions' path as a double-click in the list starts it (the tree's page
    // shown first), with the job's answers first; returns its row (opened or finished, or failed with why), which is not yet added.
    TWalkRow RunJob(TQuarvoTreeView* ATree, const QStringList& APath, TMethodIdent ACommand, TJobAnswer AAnswer,
                    TJobDrive ADrive = {});
    // The node at the captions' path (from the tree's top level), selected in the tree; none when it is not there.
    TQOM_Elementar* SelectNode(TQuarvoTreeView* ATree, const QStringList& APath);
    // Adds the row to the rows (and to the report file of Run, when one is being written).
    void AddRow(TWalkRow ARow);
    // Whether every entry a node offers is started: also those of its popup menu that its command list does not
    // show (as a click in the menu starts them), and those it offers once its closing command has run, such as
    // opening it again (not by default).
    void SetStartEveryEntry(bool AStart) { FStartEveryEntry = AStart; }

    const std::vector<TWalkRow>& Rows() const { return FRows; }
    // The number of nodes visited.
    int NodeCount() const { return FNodeCount; }
    // The table of the rows as text, with the counts of each outcome at its end.
    QString Table() const;

private:
    struct TPathStep {
        QString Text;
        int Occurrence;   // among the siblings of the same text
    };
    using TPath = std::vector<TPathStep>;

    void ShowTreePage(TQuarvoTreeView* ATree);
    void WalkTree(TQuarvoTreeView* ATree);
    // Post-order: the children first, then the node's commands, so that a command that closes or rebuilds the node
    // (closing a database, refreshing) comes after its subtree was walked.
    void VisitNode(TQuarvoTreeView* ATree, const TPath& APath);
    TQuarvoTreeNode* Resolve(TQuarvoTreeView* ATree, const TPath& APath) const;
    bool Select(TQuarvoTreeView* ATree, TQuarvoTreeNode* AItem);
    void RunCommands(TQuarvoTreeView* ATree, const TPath& APath);
    void RunNodeCommands(TQuarvoTreeView* ATree, const TPath& APath, const QString& AKind,
                         const std::vector<TMethodIdent>& ACommands);
    void RunCommand(QListWidgetItem* AItem, TMethodIdent AMethod, TWalkRow& ARow);
    void RunCommand(const std::function<void()>& AStart, TMethodIdent AMethod, TWalkRow& ARow);
    // The action of the node's popup menu that starts its popup entry of the command, when it has one.
    QAction* PopupEntry(TQuarvoTreeView* ATree, TMethodIdent AMethod) const;
    // The commands the selected node offers: its command list's, and with FStartEveryEntry its popup entries.
    std::vector<TMethodIdent> OfferedCommands(TQOM_Elementar& ANode) const;
    // Closes every open command window through the command manager; one that refuses is closed anyway.
    void CloseOpenWindows();
    int AnswerDialog(QDialog& ADialog);
    void Fail(const QString& AWhy);
    QString PathText(const TPath& APath) const;

    struct TDeferred {
        TQuarvoTreeView* Tree;
        TPath Path;
        TMethodIdent Command;
    };

    TQuarvoOM& FWindow;
    std::vector<TDeferred> FDeferred;
    int FWatchdogSeconds;
    bool FStartEveryEntry = false;
    std::vector<TWalkRow> FRows;
    int FNodeCount = 0;
    QString FReportFile;
    // The command being started and what its start showed.
    TMethodIdent FCurrent = TMethodIdent::CWT_Unknown;
    bool FOwnWindowShown = false;
    QStringList FAnswered;
    QStringList FFailures;
    TJobAnswer FJobAnswer;
    TJobDrive FJobDrive;
};

} // namespace test
} // namespace quarvo
