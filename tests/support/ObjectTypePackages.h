// The object-type folder of a local update server for the tests of object-type updates: the package QVTESTPK made
// from its test sources (tests/fixtures/packages/QVTESTPK) at a chosen version, published below
// "/objecttypes/10.1/" as the package list, its own package and the version list, every archive listed with its
// digest and size in "ObjectTypes.sha256".
#pragma once

#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoZip.h"
#include "support/LoopbackHttpsServer.h"

#include <QCryptographicHash>
#include <QFile>

namespace quarvo::test {

class TObjectTypePackages {
public:
    // The package's sources are generated below ARoot (a folder with its closing "/").
    TObjectTypePackages(TLoopbackHttpsServer& AServer, const QString& ARoot)
        : FServer(AServer), FRoot(ARoot), FSources(ARoot + QStringLiteral("SOURCES/")) {
        GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK"),
                              FSources + QStringLiteral("QVTESTPK"));
    }

    const QString Prefix = QStringLiteral("/objecttypes/10.1/");
    // The body served for a file of the object-type folder.
    QByteArray& File(const QString& AName) { return FServer.Files[Prefix + AName]; }

    // The package's object type at that version (one version option set, a warning), installable.
    void SetPackageVersion(const QString& AVersion) {
        const QString Folder = FSources + QStringLiteral("QVTESTPK/");
        auto Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        Definitions->LoadQuarvoClassFromFile(Folder + QStringLiteral("LTPDEF.SYS"), true);
        TQClass_ObjectType* ObjectType = Definitions->FindObjectType(QStringLiteral("QVTESTPK"), false);
        ObjectType->SetCanInstall(true);
        ObjectType->ObjectTypeVersionOptionSets()->Clear();
        auto* Set =
            ObjectType->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
        Set->SetVersionStr(AVersion);
        Set->SetErrorType(TErrorType::et_Warning);
        Definitions->SaveUpdates(Folder);
    }

    // The object-type folder anew: the three archives from the sources and the version list with the given
    // package file, then the checksum list. Files outside the folder stay.
    void PublishAll(const QString& AURLFile = QStringLiteral("QVTESTPK.zip")) {
        for (auto It = FServer.Files.begin(); It != FServer.Files.end();)
            It = It->first.startsWith(Prefix) ? FServer.Files.erase(It) : std::next(It);
        TStringList Folders;
        Folders.Add(FSources + QStringLiteral("QVTESTPK"));
        ZipFolders(Folders, nullptr, FSources, FRoot + QStringLiteral("pack.zip"), 0);
        QFile Pack(FRoot + QStringLiteral("pack.zip"));
        File(QStringLiteral("ObjectTypesAll.zip")) = Pack.open(QIODevice::ReadOnly) ? Pack.readAll() : QByteArray();
        File(QStringLiteral("QVTESTPK.zip")) = File(QStringLiteral("ObjectTypesAll.zip"));

        auto Package = CreateRoot<TQClass_ObjectTypeDefinitions>();
        Package->LoadQuarvoClassFromFile(FSources + QStringLiteral("QVTESTPK/LTPDEF.SYS"), true);
        auto Versions = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
        auto* Version = Versions->OnlineObjectTypeVersions()->AddClassToCollection<TQClass_OnlineObjectTypeVersion>();
        Version->SetURLFile(AURLFile);
        Version->ObjectType()->AssignClass(Package->FindObjectType(QStringLiteral("QVTESTPK"), false));
        TQuarvoStream Stream;
        Versions->SaveQuarvoClassToStream(Stream);
        ZipStreamInPlace(Stream, QStringLiteral("ObjectTypeVersions.sys"));
        File(QStringLiteral("ObjectTypeVersions.zip")) = Stream.Bytes();
        ListChecksums();
    }
    // "ObjectTypes.sha256" for the archives of the folder as they are now.
    void ListChecksums() {
        QByteArray List;
        for (const auto& [Path, Bytes] : FServer.Files) {
            if (!Path.startsWith(Prefix)) continue;
            const QString Name = Path.mid(Prefix.size());
            if (Name == QLatin1String("ObjectTypes.sha256")) continue;
            List += QCryptographicHash::hash(Bytes, QCryptographicHash::Sha256).toHex() + ' ' +
                    QByteArray::number(Bytes.size()) + ' ' + Name.toUtf8() + '\n';
        }
        File(QStringLiteral("ObjectTypes.sha256")) = List;
    }

private:
    TLoopbackHttpsServer& FServer;
    QString FRoot;
    QString FSources;
};

} // namespace quarvo::test
