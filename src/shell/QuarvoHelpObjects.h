// The help objects as the help window sees them: the topics of the program's help with their texts and pictures,
// the history of shown topics and the helper that holds both. The help subsystem implements these classes and
// registers a factory for its helper (QuarvoHelperFactory); the main window creates the helper at its first
// activation and QuarvoHelper points at it while it lives. Without a registered factory there is no helper, and the
// help window reports the help as not installed.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QListWidget;
class QProgressBar;
class QTextBrowser;
class QTreeWidget;

namespace quarvo {

// One help topic, or the root of all topics. Tree nodes and list items that show a topic carry the topic's
// address as quintptr in Qt::UserRole (HelpItemRole); the help objects own the topics.
class TQ_QuarvoHelp {
public:
    virtual ~TQ_QuarvoHelp() = default;

    // The topic's number and name.
    virtual int HelpClassID() const = 0;
    virtual QString HelpClassName() const = 0;

    // Of the root: the topic of that number, none when there is none.
    virtual TQ_QuarvoHelp* FindHelpClassByID(int AHelpClassID) = 0;
    // Of the root: fills the tree with the topics, in chapters.
    virtual void CreateTree(QTreeWidget& ATree) = 0;
    // Of the root: fills the index list with the topics whose index entry matches the filter (all for an empty one).
    virtual void ListViewFill(QListWidget& AList, const QString& AFilter) = 0;
    // Of the root: fills the result list with the topics whose text holds the text, stepping the progress bar and
    // stopping early when HelpFullTextCancelled is set. The viewer may be used to read the topics.
    virtual void ListViewSearchRTF(QTextBrowser& AViewer, QListWidget& AList, const QString& AText,
                                   QProgressBar& AProgress) = 0;

    // The picture of the control the topic documents; a null image for none.
    virtual QImage GetControlClassImage() const = 0;
    // Loads the topic's text into the viewer.
    virtual void RTFGetDocument(QTextBrowser& AViewer) = 0;
    // Turns the topic's help links in the viewer into hyperlinks whose target is the linked topic's number.
    virtual void RTFReplaceQuarvoHelpLinks(QTextBrowser& AViewer) = 0;
    // Marks every place of the text in the viewer.
    virtual void RTFShowFullTextResults(QTextBrowser& AViewer, const QString& AText) = 0;
};

// The role in which tree nodes and list items carry their topic.
inline constexpr int HelpItemRole = 0x0100;   // Qt::UserRole

// The topics shown, oldest first, with a current position for back and forward.
class TQ_QuarvoHelpHistory {
public:
    virtual ~TQ_QuarvoHelpHistory() = default;
    struct Entry {
        int HelpClassID;
        QString Name;
    };
    // The number of the last shown topic; -1 while the history is empty.
    virtual int LastHelpClass() const = 0;
    virtual void AddEntry(int AHelpClassID, const QString& AName) = 0;
    // Whether back or forward is possible, with the hint naming the topic it would show.
    virtual bool CanGoPrev(QString& AHint) const = 0;
    virtual bool CanGoNext(QString& AHint) const = 0;
    // Moves back or forward and gives the topic's number; -1 when there is nothing there.
    virtual int GoPrev() = 0;
    virtual int GoNext() = 0;
    // Every entry, oldest first.
    virtual QList<Entry> LinearHistory() const = 0;
};

class TQ_QuarvoHelper {
public:
    virtual ~TQ_QuarvoHelper() = default;
    // The root of the topics.
    virtual TQ_QuarvoHelp* HelpRoot() = 0;
    virtual TQ_QuarvoHelpHistory& HelpHistory() = 0;
    // Updates the help files online; whether the download succeeded.
    virtual bool UpdateHelp() = 0;
    // Looks the help archive of the current language up again (after a language change).
    virtual void CheckCurrentHelpZip() = 0;
};

// Registered by the help subsystem: makes the program's helper.
inline std::function<std::unique_ptr<TQ_QuarvoHelper>()> QuarvoHelperFactory;
// The helper while the main window holds one; none otherwise.
inline TQ_QuarvoHelper* QuarvoHelper = nullptr;
// Set to stop a running full-text search; it ends with the results found so far.
inline bool HelpFullTextCancelled = false;

} // namespace quarvo
