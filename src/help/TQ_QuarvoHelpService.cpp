#include "help/TQ_QuarvoHelpService.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "help/TQ_QuarvoHelpTopic.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quarvo {

// ---- history ----

void TQ_QuarvoHelpHistoryList::AddEntry(int HelpID, const QString& HelpName) {
    FLastHelpClass = HelpID;
    while (Count() - 1 > ActEntry) AtFree(Count() - 1);
    if (Count() > 0 && Last()->HelpID == HelpID) return;
    ActEntry = Add(std::make_unique<TQ_QuarvoHelpHistoryEntry>(HelpID, HelpName));
    while (FLinearHistory.Count() > 10) FLinearHistory.AtFree(0);
    FLinearHistory.Add(std::make_unique<TQ_QuarvoHelpHistoryEntry>(HelpID, HelpName));
}

bool TQ_QuarvoHelpHistoryList::CanGoPrev(QString& TBHint) const {
    const bool Result = ActEntry >= 1 && ActEntry < Count();
    TBHint = GetText(3335);
    if (Result) TBHint += QStringLiteral(": ") + At(ActEntry - 1)->HelpName;
    return Result;
}

bool TQ_QuarvoHelpHistoryList::CanGoNext(QString& TBHint) const {
    const bool Result = ActEntry >= 0 && ActEntry < Count() - 1;
    TBHint = GetText(3336);
    if (Result) TBHint += QStringLiteral(": ") + At(ActEntry + 1)->HelpName;
    return Result;
}

int TQ_QuarvoHelpHistoryList::GoPrev() {
    QString Hint;
    if (!CanGoPrev(Hint)) return -1;
    return At(--ActEntry)->HelpID;
}

int TQ_QuarvoHelpHistoryList::GoNext() {
    QString Hint;
    if (!CanGoNext(Hint)) return -1;
    return At(++ActEntry)->HelpID;
}

QList<TQ_QuarvoHelpHistory::Entry> TQ_QuarvoHelpHistoryList::LinearHistory() const {
    QList<Entry> Result;
    for (int i = 0; i < FLinearHistory.Count(); ++i)
        Result.append({FLinearHistory.At(i)->HelpID, FLinearHistory.At(i)->HelpName});
    return Result;
}

// ---- service ----

namespace {

// Bytes that open as a ZIP archive holding at least one entry.
bool IsHelpArchive(const QByteArray& ABytes) {
    try {
        return TZipMemoryReader(ABytes).EntryCount() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TQ_QuarvoHelpService::TQ_QuarvoHelpService()
    : FHelpRoot(std::make_unique<TQ_QuarvoHelpRoot>()), FHelpHistory(std::make_unique<TQ_QuarvoHelpHistoryList>()) {
    HelpService = this;
    CheckCurrentHelpZip();
}

TQ_QuarvoHelpService::~TQ_QuarvoHelpService() {
    if (HelpService == this) HelpService = nullptr;
}

TQ_QuarvoHelp* TQ_QuarvoHelpService::HelpRoot() {
    return FHelpRoot.get();
}

QString TQ_QuarvoHelpService::HelpFolder() {
    return QuarvoConfig ? QuarvoConfig->LocalRTFFolder : QString();
}

QString TQ_QuarvoHelpService::HelpZipFileName() {
    const QString Keyword = GetUILanguageKeyword();
    const QString Name = Keyword == QLatin1String("GERMAN")    ? QStringLiteral("german.zip")
                         : Keyword == QLatin1String("RUSSIAN") ? QStringLiteral("russian.zip")
                                                               : QStringLiteral("english.zip");
    return HelpFolder() + Name;
}

void TQ_QuarvoHelpService::CheckCurrentHelpZip() {
    try {
        const QString Path = HelpZipFileName();
        if (Path == HelpZipName) return;
        HelpZipName.clear();
        HelpZip.reset();
        HelpZipContent.reset();
        QFile File(Path);
        if (!File.open(QIODevice::ReadOnly)) return;
        HelpZipContent = std::make_unique<QByteArray>(File.readAll());
        if (File.error() != QFileDevice::NoError) {
            HelpZipContent.reset();
            return;
        }
        HelpZip = std::make_unique<TZipMemoryReader>(*HelpZipContent);
        HelpZipName = Path;
    } catch (const std::exception&) {
        // Not an archive: the pages come from the page folder, and the next call tries again.
        HelpZip.reset();
    }
}

bool TQ_QuarvoHelpService::UpdateHelp() {
    const QString Folder = HelpFolder();
    QString Compared = Folder;
    Compared.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (Compared.contains(QStringLiteral("1-Produkt Quarvo/QuarvoHelp"))) {
        MsgDlg(GetText(9239), GetText(2787), TMsgDlgType::mtInformation);
        return false;
    }
    // The help folder always ends with a delimiter, so it is its own folder part.
    if (!QDir(Folder).exists()) ForceFileFolder(Folder);
    const QString Name = QFileInfo(HelpZipFileName()).fileName();
    const QString Address = (QuarvoConfig ? QuarvoConfig->GetConfigSystem()->UpdateServer : QString()) +
                            QStringLiteral("/help/90/") + Name;
    TQuarvoStream Downloaded;
    try {
        TQuarvoHTTP HTTP;
        if (!HTTP.Get(2387, Address, Downloaded)) return false;
    } catch (const Exception& E) {
        // The transfer failed: the user learns why, the open archive stays.
        MsgDlg(E.Message, GetText(2787), TMsgDlgType::mtError);
        return false;
    }
    // The download takes the place of the archive only when it is one with pages: it is written beside the old
    // archive and renamed over it after the check; a download that fails the check is dropped, and the old archive
    // stays as it was, and open.
    try {
        SaveFileReplacing(Folder + Name, [&](QIODevice& Out) {
            if (Out.write(Downloaded.Bytes()) != Downloaded.Size()) throw EWriteError();
            if (!IsHelpArchive(Downloaded.Bytes())) throw EQuarvoError::CreateRes(2916);
        });
    } catch (const Exception& E) {
        MsgDlg(E.Message, GetText(2787), TMsgDlgType::mtError);
        return false;
    }
    HelpZipName.clear();
    CheckCurrentHelpZip();
    const QString PageFolder = TQ_QuarvoHelpTopic::GetFinalLanguagePath();
    if (!HelpZipName.isEmpty() && QDir(PageFolder).exists()) DeleteFolderTree(PageFolder);
    return true;
}

} // namespace quarvo
