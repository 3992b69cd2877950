#include "definitions/QuarvoObjectTypeOnline.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace quarvo {

namespace {

const QString PackageArea = QStringLiteral("/objecttypes/10.1/");
const QString PackageListFile = QStringLiteral("ObjectTypesAll.zip");
const QString VersionListFile = QStringLiteral("ObjectTypeVersions.zip");
const QString ChecksumFile = QStringLiteral("ObjectTypes.sha256");
const QString NotPublishedLine = QStringLiteral("The downloaded file does not match its published size and checksum.");
constexpr WPARAM MQ3_RefreshObjectTypes = 70;

[[noreturn]] void RaiseTransferError(const QString& AAddress, const QString& AExtraLine = QString()) {
    const QString blankLine = QStringLiteral("\r\n\r\n");
    QString message = AAddress + blankLine + GetText(3015) + blankLine + GetTextFmt(5444, {GetText(5451)});
    if (!AExtraLine.isEmpty()) message += QStringLiteral("\r\n") + AExtraLine;
    throw EQuarvoError::CreateStr(message);
}

// A sink that takes at most its limit: one byte more fails the write, which ends the transfer.
class TLimitedBuffer : public QIODevice {
public:
    explicit TLimitedBuffer(qint64 ALimit) : FLimit(ALimit) { open(QIODevice::WriteOnly); }
    QByteArray Bytes;
    bool Overflow = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* AData, qint64 ALength) override {
        if (Bytes.size() + ALength > FLimit) {
            Overflow = true;
            return -1;
        }
        Bytes.append(AData, ALength);
        return ALength;
    }

private:
    qint64 FLimit;
};

// The downloads of one run: the checksum list is read once, before the first archive.
class TPackageDownloads {
public:
    TPackageDownloads() {
        if (QuarvoConfig) FBase = TQClass_QuarvoConfigSystem::CheckedUpdateServer(QuarvoConfig->GetConfigSystem()->UpdateServer);
    }

    // The archive, checked against its line. False when the transfer was cancelled.
    bool Fetch(quint16 ACaption, const QString& AFileName, QByteArray& ABytes) {
        if (!IsPackageName(AFileName) || !AFileName.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            RaiseTransferError(PackageArea + AFileName);
        const QString url = Address(AFileName);
        ReadChecksums(ACaption);
        const auto line = FChecksums.find(AFileName);
        if (line == FChecksums.end()) RaiseTransferError(url, NotPublishedLine);
        TLimitedBuffer body(line->second.Size);
        bool completed = false;
        try {
            completed = Client().Get(ACaption, url, body);
        } catch (const std::exception&) {
            if (body.Overflow) RaiseTransferError(url, NotPublishedLine);
            throw;
        }
        if (body.Overflow) RaiseTransferError(url, NotPublishedLine);
        if (!completed) return false;
        if (body.Bytes.size() != line->second.Size ||
            QCryptographicHash::hash(body.Bytes, QCryptographicHash::Sha256).toHex() != line->second.Digest)
            RaiseTransferError(url, NotPublishedLine);
        ABytes = body.Bytes;
        return true;
    }

private:
    static TQuarvoHTTP& Client() {
        if (!QuarvoHTTP) throw EQuarvoError::CreateRes(3015);
        return *QuarvoHTTP;
    }

    QString Address(const QString& AFileName) const {
        if (FBase.isEmpty()) RaiseTransferError(PackageArea + AFileName);
        return FBase + PackageArea + AFileName;
    }

    void ReadChecksums(quint16 ACaption) {
        if (FChecksumsRead) return;
        const QString url = Address(ChecksumFile);
        TLimitedBuffer body(1 << 20);
        if (!Client().Get(ACaption, url, body)) RaiseTransferError(url);
        FChecksums = ParseObjectTypeChecksums(body.Bytes);
        FChecksumsRead = true;
    }

    QString FBase;
    bool FChecksumsRead = false;
    std::map<QString, TPublishedArchive> FChecksums;
};

// The owner-only work folder whose last name is "ObjectTypesAll"; removed with its content when it goes.
class TWorkFolder {
public:
    TWorkFolder() : FOwner(IncludeTrailingPathDelimiter(GetTempFolder()) + QStringLiteral("QuarvoObjectTypes-XXXXXX")) {
        if (!FOwner.isValid() || !QDir().mkdir(Path()))
            throw EQuarvoError::CreateResFmt(1709, {Path()}, TQuarvoErrorCategorie::EC_IOError);
    }
    QString Path() const { return FOwner.path() + QStringLiteral("/ObjectTypesAll"); }

private:
    QTemporaryDir FOwner;
};

void Unpack(const QByteArray& ABytes, const QString& AFolder) {
    TQuarvoStream stream(ABytes);
    UnzipStreamToFolder(stream, AFolder, 0);
}

// Runs the body with the progress window at ACaption and AMax steps, stopping it on every way out.
template <class F> auto WithProgress(quint16 ACaption, int AMax, F ABody) {
    if (QAction) QAction->Start(ACaption, AMax);
    try {
        auto result = ABody();
        if (QAction) QAction->Stop();
        return result;
    } catch (...) {
        if (QAction) QAction->Stop();
        throw;
    }
}

} // namespace

std::map<QString, TPublishedArchive> ParseObjectTypeChecksums(const QByteArray& AList) {
    std::map<QString, TPublishedArchive> lines;
    for (const QByteArray& raw : AList.split('\n')) {
        const QList<QByteArray> parts = raw.trimmed().split(' ');
        if (parts.size() != 3 || parts[0].size() != 64 || parts[2].isEmpty()) continue;
        const bool hex = std::all_of(parts[0].begin(), parts[0].end(),
                                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
        const bool digits = !parts[1].isEmpty() && std::all_of(parts[1].begin(), parts[1].end(),
                                                               [](char c) { return c >= '0' && c <= '9'; });
        bool ok = false;
        const qint64 size = parts[1].toLongLong(&ok);
        if (!hex || !digits || !ok) continue;
        lines[QString::fromUtf8(parts[2])] = {parts[0], size};
    }
    return lines;
}

bool InstallObjectTypesFromWeb(const TStringList& AObjectTypes) {
    bool installed = false;
    const auto refresh = [&installed] {
        if (installed)
            PostMessageToMainForm(RegisterWindowMessage(QStringLiteral("Quarvo-MQ3")), MQ3_RefreshObjectTypes, 0);
    };
    try {
        WithProgress(1994, AObjectTypes.Count() + 1, [&] {
            TWorkFolder work;
            TPackageDownloads downloads;
            QByteArray bytes;
            if (!downloads.Fetch(1994, PackageListFile, bytes)) return false;
            Unpack(bytes, work.Path());
            TObjectTypeEntries entries;
            auto tree = CreateRoot<TQClass_QuarvoTree>();
            auto lister = CreateRoot<TQClass_ObjectTypeDefinitions>();
            (QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions : lister.get())
                ->BuildObjectTypesTV(work.Path(), *tree, entries, QString(), 8);
            if (entries.Count() == 0) {
                MsgDlg(GetText(5450), GetText(5855), TMsgDlgType::mtInformation);
                return false;
            }
            for (const QString& descriptor : AObjectTypes) {
                const TObjectTypeEntry* entry = entries.FindEntry(descriptor);
                if (!entry)
                    throw EQuarvoError::CreateStr(GetTextFmt(4610, {descriptor}) + QStringLiteral("\r\n") +
                                                  GetText(2909));
                if (QAction) QAction->SetActionTxtInc(entry->LTPName);
                const QString folder = LastFolderName(entry->SourceDir);
                if (!IsPackageName(folder)) RaiseTransferError(PackageArea + folder);
                if (!downloads.Fetch(1994, folder + QStringLiteral(".zip"), bytes)) return installed;
                Unpack(bytes, work.Path());
                InstallObjectTypeIntoSystemLibrary(entry->SourceDir, entry->LTPDesc, true);
                installed = true;
            }
            return installed;
        });
    } catch (...) {
        refresh();
        throw;
    }
    refresh();
    return installed;
}

bool DownloadObjectTypeArchives(const QStringList& AFileNames, const QString& ATargetFolder, quint16 ACaption) {
    TPackageDownloads downloads;
    for (const QString& name : AFileNames) {
        QByteArray bytes;
        if (!downloads.Fetch(ACaption, name, bytes)) return false;
        Unpack(bytes, ATargetFolder);
    }
    return true;
}

void ApplyObjectTypeUpdates(const TQClass_ObjectTypeUpdates& AUpdates) {
    TWorkFolder work;
    TPackageDownloads downloads;
    const QString root = IncludeTrailingPathDelimiter(work.Path());
    for (int i = 0; i < AUpdates.Count(); ++i) {
        const TQClass_ObjectTypeUpdate* update = AUpdates.Update(i);
        if (!update) continue;
        if (!IsPackageName(update->URLFile())) RaiseTransferError(PackageArea + update->URLFile());
        const QString folder = root + ChangeFileExt(update->URLFile(), QString());
        if (QFileInfo(folder).isDir()) continue;
        QByteArray bytes;
        if (!downloads.Fetch(1982, update->URLFile(), bytes)) return;
        Unpack(bytes, folder);
    }
    for (int i = 0; i < AUpdates.Count(); ++i) {
        const TQClass_ObjectTypeUpdate* update = AUpdates.Update(i);
        if (!update || update->SourceObjectType()->Descriptor().isEmpty() || !IsPackageName(update->URLFile()))
            continue;
        TStringList found;
        FindFilesByMasks(root + ChangeFileExt(update->URLFile(), QString()), QStringLiteral("LTPDEF.SYS"), found, true);
        if (found.Count() == 0) continue;
        InstallObjectTypeIntoSystemLibrary(ExtractFilePath(found[0]), update->SourceObjectType()->Descriptor(), false);
    }
}

bool CheckObjectTypeUpdates(bool ASilent, bool ARefreshOnly) {
    TQClass_ObjectTypeUpdates* updates = QuarvoObjectTypeUpdates;
    if (!updates) return false;
    if (!ARefreshOnly) updates->Clear();

    QByteArray bytes;
    bool completed = false;
    TPackageDownloads downloads;
    if (ASilent) {
        QString token;
        TQAction::ProgressOwnerLock(true, token);
        try {
            completed = downloads.Fetch(1982, VersionListFile, bytes);
        } catch (const std::exception&) {
            completed = false;
        }
        TQAction::ProgressOwnerLock(false, token);
    } else {
        completed = downloads.Fetch(1982, VersionListFile, bytes);
    }
    if (!completed) return updates->Count() > 0;

    TQuarvoStream stream(bytes);
    UnzipStreamInPlace(stream);
    auto holder = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
    holder->LoadQuarvoClassFromStream(stream);
    const TQClass_OnlineObjectTypeVersions& versions = *holder->OnlineObjectTypeVersions();

    if (ARefreshOnly) {
        for (int i = 0; i < updates->Count(); ++i) {
            TQClass_ObjectTypeUpdate* update = updates->Update(i);
            if (!update || update->SourceObjectType()->Descriptor().isEmpty()) continue;
            if (const TQClass_OnlineObjectTypeVersion* online =
                    versions.GetByDescriptor(update->SourceObjectType()->Descriptor()))
                update->SetDestObjectType(online->ObjectType());
        }
        return updates->Count() > 0;
    }

    TStringList descriptors;
    if (QuarvoObjectTypeDefinitions) {
        const TQClass_ObjectTypes& objectTypes = *QuarvoObjectTypeDefinitions->ObjectTypes();
        for (int i = 0; i < objectTypes.Count(); ++i)
            if (const TQClass_ObjectType* objectType = objectTypes.ObjectType(i)) descriptors.Add(objectType->Descriptor());
    }
    for (const QString& descriptor : descriptors) {
        if (updates->AbortDownload) {
            updates->Clear();
            return false;
        }
        // a handler may have processed events: the object type is looked up again
        const TQClass_ObjectType* installed =
            QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectType(descriptor, false) : nullptr;
        const TQClass_OnlineObjectTypeVersion* online = versions.GetByDescriptor(descriptor);
        if (!installed || !online) continue;
        if (installed->VersionIsLower(online->ObjectType()->VersionStr())) {
            TQClass_ObjectTypeUpdate* update = updates->AddUpdate(*installed, *online->ObjectType());
            update->SetURLFile(versions.GetURLFile(descriptor));
        }
        updates->FireAddDownloadUpdate();
    }
    return updates->Count() > 0;
}

} // namespace quarvo
