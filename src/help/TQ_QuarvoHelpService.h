// The help service: the one object through which the program reaches its context help. It owns the topic tree
// (TQ_QuarvoHelpRoot), the history of shown topics and the help archive of the interface language, held whole in
// memory ("german.zip", "russian.zip" or "english.zip" directly in the help folder LocalRTFFolder). Without an open
// archive the pages come from the page folder of the language. UpdateHelp downloads the language's archive from
// UpdateServer + "/help/90/" + name.
#pragma once

#include "core/QuarvoCollections.h"
#include "platform/ClassInfo.h"
#include "shell/QuarvoHelpObjects.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quarvo {

class TQ_QuarvoHelpRoot;
class TZipMemoryReader;

class TQ_QuarvoHelpHistoryEntry : public TObject {
public:
    TQ_QuarvoHelpHistoryEntry(int AHelpID, QString AHelpName) : HelpID(AHelpID), HelpName(std::move(AHelpName)) {}
    int HelpID;
    QString HelpName;
};

// The back-and-forward list of shown topics, with the most recent topics beside it (at most 11, oldest first).
class TQ_QuarvoHelpHistoryList : public TQ_QuarvoHelpHistory,
                                 public TQuarvoObjectCollectionBase<TQ_QuarvoHelpHistoryEntry> {
public:
    int ActEntry = -1;
    TQuarvoObjectCollectionBase<TQ_QuarvoHelpHistoryEntry> FLinearHistory;
    int FLastHelpClass = -1;

    int LastHelpClass() const override { return FLastHelpClass; }
    // Drops the entries after the current one and appends the topic unless it is the last one already; the recent
    // list gets it too, keeping its last eleven.
    void AddEntry(int HelpID, const QString& HelpName) override;
    // Hints: text 3335 / 3336, with ": " and the name of the topic it would show when possible.
    bool CanGoPrev(QString& TBHint) const override;
    bool CanGoNext(QString& TBHint) const override;
    int GoPrev() override;
    int GoNext() override;
    QList<Entry> LinearHistory() const override;
};

class TQ_QuarvoHelpService : public TQ_QuarvoHelper {
public:
    // Builds the topic tree and opens the archive of the interface language when there is one.
    TQ_QuarvoHelpService();
    ~TQ_QuarvoHelpService() override;
    TQ_QuarvoHelpService(const TQ_QuarvoHelpService&) = delete;
    TQ_QuarvoHelpService& operator=(const TQ_QuarvoHelpService&) = delete;

    TQ_QuarvoHelp* HelpRoot() override;
    TQ_QuarvoHelpRoot& Root() { return *FHelpRoot; }
    TQ_QuarvoHelpHistory& HelpHistory() override { return *FHelpHistory; }
    TQ_QuarvoHelpHistoryList& History() { return *FHelpHistory; }
    // Makes the archive of the interface language the open one; never raises. A file that cannot be read or is no
    // archive leaves none open, and the next call tries again.
    void CheckCurrentHelpZip() override;
    // Downloads the language's archive into the help folder and opens it; then the page folder of the language is
    // deleted. Refused (text 9239) in the help-authoring folder. A download that is no ZIP archive with entries is
    // refused with text 2916 and leaves the old archive in place and open. Whether the download succeeded.
    bool UpdateHelp() override;

    // The archive of the interface language: the help folder + "german.zip", "russian.zip" or "english.zip".
    static QString HelpZipFileName();
    static QString HelpFolder();

    QString HelpZipName;                           // the open archive's path; empty when none is open
    std::unique_ptr<QByteArray> HelpZipContent;    // the archive's bytes
    std::unique_ptr<TZipMemoryReader> HelpZip;     // the reader over them; null when none is open

private:
    std::unique_ptr<TQ_QuarvoHelpRoot> FHelpRoot;
    std::unique_ptr<TQ_QuarvoHelpHistoryList> FHelpHistory;
};

// The help service while it lives.
inline TQ_QuarvoHelpService* HelpService = nullptr;

} // namespace quarvo
