#include "definitions/QuarvoObjectTypeInstallation.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/TQAction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <vector>

namespace quarvo {

namespace {

const QString ENISODescriptor = QStringLiteral("ENISO002");
const QString ENISOVersion = QStringLiteral("9.0.6");

bool SamePath(const QString& A, const QString& B) {
    return !A.isEmpty() && QDir::cleanPath(QFileInfo(A).absoluteFilePath()) == QDir::cleanPath(QFileInfo(B).absoluteFilePath());
}

EQuarvoError FileNotCreated(const QString& AFileName) {
    return EQuarvoError::CreateResFmt(1709, {AFileName}, TQuarvoErrorCategorie::EC_IOError);
}

// The paths of every file below the folder (hidden ones too), relative to it, with "/".
QStringList RelativeFiles(const QString& AFolder) {
    QStringList files;
    const QDir root(AFolder);
    QDirIterator it(AFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

// Same size, same last-modified time and same bytes: a copy decided against the destination left it as it was.
bool SameFile(const QString& A, const QString& B) {
    const QFileInfo a(A), b(B);
    if (a.size() != b.size() || a.lastModified() != b.lastModified()) return false;
    QFile fa(A), fb(B);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    while (!fa.atEnd())
        if (fa.read(65536) != fb.read(65536)) return false;
    return true;
}

// The journal of a commit into a destination folder, beside the folder: the staging folder, the folder of the
// files set aside, and the moves in their order once the commit has begun. A killed commit is rolled back from it
// by the next start (FinishInterruptedInstallation).
QString JournalOf(const QString& ADestFolder) {
    const QFileInfo dest(QDir::cleanPath(ADestFolder));
    return dest.absolutePath() + QStringLiteral("/.") + dest.fileName() + QStringLiteral("-install.journal");
}

// The lock of the installations into a destination folder, beside its journal: one program at a time commits into
// a system library that several share, and no other start rolls back a journal that a running installation
// holds. A lock whose program ended is taken over (QLockFile finds its process gone); none is old by its age alone,
// as an installation may take long.
std::unique_ptr<QLockFile> InstallLock(const QString& ADestFolder) {
    auto lock = std::make_unique<QLockFile>(JournalOf(ADestFolder) + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

// Takes the lock, waiting up to ATimeout ms for another installation. A lock file that names no program (its
// program was killed between creating it and writing its name into it) is never old by its age here, so it would
// stand for ever: it is removed, which QLockFile does only while no running program holds the file itself.
bool TakeInstallLock(QLockFile& ALock, int ATimeout) {
    if (ALock.tryLock(0)) return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (ALock.error() == QLockFile::LockFailedError && !ALock.getLockInfo(&pid, &host, &application))
        ALock.removeStaleLockFile();
    return ALock.tryLock(ATimeout);
}

// Rolls back the commit that the journal names (the caller holds the lock).
void RollBackInterruptedInstallation(const QString& ADestFolder);

struct TInstallJournal {
    QString Staged;
    QString SetAside;
    std::vector<std::pair<QString, QString>> Moves; // from, to

    QByteArray Bytes() const {
        QStringList lines{QStringLiteral("staged\t") + Staged, QStringLiteral("replaced\t") + SetAside};
        for (const auto& [from, to] : Moves) lines << QStringLiteral("move\t") + from + QLatin1Char('\t') + to;
        return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }
    // The journal read back; false for a file that is no journal of a commit into ADestFolder, or names a folder
    // or a file outside the destination and its two work folders.
    bool Read(const QString& AFileName, const QString& ADestFolder) {
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QFileInfo dest(QDir::cleanPath(ADestFolder));
        const QString beside = dest.absolutePath() + QStringLiteral("/.") + dest.fileName();
        const auto inside = [](const QString& APath, const QString& AFolder) {
            return QDir::cleanPath(APath).startsWith(QDir::cleanPath(AFolder) + QLatin1Char('/'));
        };
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            if (parts.size() == 2 && parts[0] == QLatin1String("staged") &&
                parts[1].startsWith(beside + QStringLiteral("-staged-")) && !parts[1].contains(QStringLiteral("/..")))
                Staged = parts[1];
            else if (parts.size() == 2 && parts[0] == QLatin1String("replaced") &&
                     parts[1].startsWith(beside + QStringLiteral("-replaced-")) &&
                     !parts[1].contains(QStringLiteral("/..")))
                SetAside = parts[1];
            else if (parts.size() == 3 && parts[0] == QLatin1String("move"))
                Moves.emplace_back(parts[1], parts[2]);
            else
                return false;
        }
        if (Staged.isEmpty() || SetAside.isEmpty()) return false;
        for (const auto& [from, to] : Moves)
            for (const QString& path : {from, to})
                if (!inside(path, dest.absoluteFilePath()) && !inside(path, Staged) && !inside(path, SetAside))
                    return false;
        return true;
    }
};

// The staged copy of a destination folder and its commit: the files that the work changed, added or deleted in
// the copy are moved into the destination; the destination's files they replace or delete are set aside first and
// put back when a move fails, or, when the commit was killed, by the next start from the journal.
class TStagedFolder {
public:
    // The paths are absolute: the journal names them so for a later start in another working folder.
    explicit TStagedFolder(const QString& ADestFolder)
        : FDest(IncludeTrailingPathDelimiter(QDir::cleanPath(QFileInfo(ADestFolder).absoluteFilePath()))) {
        if (!QDir().mkpath(FDest)) throw FileNotCreated(FDest);
        // one installation at a time: another program's is waited for a while
        FLock = InstallLock(FDest);
        if (!TakeInstallLock(*FLock, 30000)) throw FileNotCreated(JournalOf(FDest) + QStringLiteral(".lock"));
        // a commit killed before is undone first: its files are the destination's as they were
        RollBackInterruptedInstallation(FDest);
        const QFileInfo dest(FDest.chopped(1));
        const QString beside = dest.absolutePath() + QStringLiteral("/.") + dest.fileName();
        FStaging = std::make_unique<QTemporaryDir>(beside + QStringLiteral("-staged-XXXXXX"));
        FSetAside = std::make_unique<QTemporaryDir>(beside + QStringLiteral("-replaced-XXXXXX"));
        if (!FStaging->isValid()) throw FileNotCreated(FStaging->path());
        if (!FSetAside->isValid()) throw FileNotCreated(FSetAside->path());
        FJournal.Staged = FStaging->path();
        FJournal.SetAside = FSetAside->path();
        // the work folders are named before they fill, so that a killed installation leaves none behind
        SaveFileReplacing(JournalOf(FDest), FJournal.Bytes());
        for (const QString& file : RelativeFiles(FDest)) {
            const QString target = Staged() + file;
            QDir().mkpath(QFileInfo(target).absolutePath());
            CopyFileNormal(FDest + file, target);
        }
    }
    ~TStagedFolder() { QFile::remove(JournalOf(FDest)); }
    // The staging folder, with "/".
    QString Staged() const { return FStaging->path() + QLatin1Char('/'); }

    void Commit() {
        const QString staged = Staged();
        const QString aside = FSetAside->path() + QLatin1Char('/');
        const QStringList before = RelativeFiles(FDest);
        const QStringList after = RelativeFiles(staged);
        QStringList moveIn;
        for (const QString& file : after)
            if (!before.contains(file) || !SameFile(staged + file, FDest + file)) moveIn << file;
        QStringList setAside;
        for (const QString& file : before)
            if (!after.contains(file) || moveIn.contains(file)) setAside << file;

        // Every move is one rename: the journal lists them all before the first, so that the next start can undo
        // the ones that a killed commit did.
        for (const QString& file : setAside) FJournal.Moves.emplace_back(FDest + file, aside + file);
        for (const QString& file : moveIn) FJournal.Moves.emplace_back(staged + file, FDest + file);
        SaveFileReplacing(JournalOf(FDest), FJournal.Bytes());
        std::vector<std::pair<QString, QString>> done; // from, to
        try {
            for (const auto& [from, to] : FJournal.Moves) {
                if (InstallCommitFault) InstallCommitFault(int(done.size()));
                QDir().mkpath(QFileInfo(to).absolutePath());
                if (!QFile::rename(from, to)) throw FileNotCreated(to);
                done.emplace_back(from, to);
            }
        } catch (...) {
            for (auto it = done.rbegin(); it != done.rend(); ++it) QFile::rename(it->second, it->first);
            throw;
        }
        // the commit is whole: from here the next start keeps it
        QFile::remove(JournalOf(FDest));
    }

private:
    QString FDest;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QTemporaryDir> FStaging;
    std::unique_ptr<QTemporaryDir> FSetAside;
    TInstallJournal FJournal;
};

// A copy of the holder, made from a fresh root of its class.
template <class T> std::unique_ptr<T> CopyOf(const T& ASource) {
    auto copy = CreateRoot<T>();
    copy->AssignClass(&ASource);
    return copy;
}

// The global holder is the target: during the work the global names the copy.
template <class T> T* WhileWorking(T* AGlobal, const T& ATarget, T* ACopy) {
    return AGlobal == &ATarget ? ACopy : AGlobal;
}

void CopySilently(const QString& ASource, const QString& ATarget, int AMode) {
    try {
        CopyFileByMode(ASource, ATarget, AMode);
    } catch (const std::exception&) {
        // these files come with a few object types; the object type works without them
    }
}

void CopyFolderSilently(const QString& ASourceFolder, const QString& ATargetFolder, const QString& AMask) {
    try {
        CopyFolderFiles(ASourceFolder, ATargetFolder, AMask, true, 0, false, false);
    } catch (const std::exception&) {
    }
}

// Step 10: the files that come with particular object types, each copy failing silently.
void CopyAccompanyingFiles(const QString& S, const QString& D, const QString& ADescriptor, bool AExportMode,
                           bool ACopyLayouts) {
    const TQClass_QuarvoConfigSystem* system = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    if (SameText(ADescriptor, QStringLiteral("ABDBSEP3")) && !AExportMode && system)
        CopySilently(ResolveFileCase(S + QStringLiteral("PTK25_SC.QLO")),
                     system->LayoutFolder() + QStringLiteral("PTK25_SC.QLO"), 0);
    if (SameText(ADescriptor, QStringLiteral("Q1BORLOG")))
        CopySilently(ResolveFileCase(S + QStringLiteral("AGSLegend.QLQ")), D + QStringLiteral("AGSLegend.QLQ"), 0);
    const QString layouts = ResolveFileCase(S + QStringLiteral("LAYOUTS"));
    if (ACopyLayouts && !AExportMode && system && QFileInfo(layouts).isDir()) {
        CopyFolderSilently(layouts, system->LayoutFolder(), QStringLiteral("*.QLO"));
        CopyFolderSilently(layouts, system->LayoutFolder(), QStringLiteral("*.QLL"));
    }
    const QString queries = ResolveFileCase(S + QStringLiteral("QUERYDEF"));
    if (!AExportMode && system && QFileInfo(queries).isDir()) {
        CopyFolderSilently(queries, system->QueryDefFolder(), QStringLiteral("*.QLQ"));
        CopyFolderSilently(queries, system->QueryDefFolder(), QStringLiteral("*.QSQ"));
    }
    const QString syntax = ADescriptor + QStringLiteral(".QLS");
    CopySilently(ResolveFileCase(S + syntax), D + syntax, 1);
}

} // namespace

bool IsPackageName(const QString& AName) {
    if (AName.isEmpty() || AName == QLatin1String(".") || AName == QLatin1String("..")) return false;
    for (const QChar c : AName) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                             u == u'.' || u == u'_' || u == u'-';
        if (!allowed) return false;
    }
    return true;
}

void FinishInterruptedInstallation(const QString& ADestFolder) {
    if (!QFileInfo::exists(JournalOf(ADestFolder))) return;
    // a journal whose installation still runs in another program is that program's
    const std::unique_ptr<QLockFile> lock = InstallLock(ADestFolder);
    if (!TakeInstallLock(*lock, 0)) return;
    RollBackInterruptedInstallation(ADestFolder);
}

namespace {

void RollBackInterruptedInstallation(const QString& ADestFolder) {
    const QString journalFile = JournalOf(ADestFolder);
    if (!QFileInfo::exists(journalFile)) return;
    TInstallJournal journal;
    if (!journal.Read(journalFile, ADestFolder)) {
        qWarning("The installation journal %s is not read: it names files outside the system library",
                 qPrintable(journalFile));
        return;
    }
    // the moves done undone, the last first: a rename is done when its source is gone and its target is there
    for (auto it = journal.Moves.rbegin(); it != journal.Moves.rend(); ++it) {
        const auto& [from, to] = *it;
        if (QFileInfo::exists(from) || !QFileInfo::exists(to)) continue;
        QDir().mkpath(QFileInfo(from).absolutePath());
        if (!QFile::rename(to, from)) {
            qWarning("The installation into %s cannot be undone: %s stays", qPrintable(ADestFolder), qPrintable(to));
            return;
        }
    }
    QDir(journal.Staged).removeRecursively();
    QDir(journal.SetAside).removeRecursively();
    QFile::remove(journalFile);
}

} // namespace

void InstallObjectType(const QString& ASourceFolder, const QString& ADestFolder, const QString& AObjectTypeDesc,
                       bool AExportMode, TQClass_ObjectTypeDefinitions& ATargetDefinitions,
                       TQClass_DictionaryRegistration& ATargetDictionaries, TQClass_InputMaskRegistration& ATargetMasks,
                       TQClass_MeasurementDescription& ATargetDescription, bool ACopyLayouts) {
    if (!IsPackageName(AObjectTypeDesc)) throw FileNotCreated(AObjectTypeDesc);
    const QString S = IncludeTrailingPathDelimiter(ASourceFolder);
    const QString D = IncludeTrailingPathDelimiter(ADestFolder);
    TStagedFolder staging(D);
    const QString T = staging.Staged();

    auto definitions = CopyOf(ATargetDefinitions);
    auto dictionaries = CopyOf(ATargetDictionaries);
    auto masks = CopyOf(ATargetMasks);
    auto description = CopyOf(ATargetDescription);
    {
        // Code that works on the global holders and the system library folder works on the copies meanwhile.
        ScopedValue useDefinitions(QuarvoObjectTypeDefinitions,
                                   WhileWorking(QuarvoObjectTypeDefinitions, ATargetDefinitions, definitions.get()));
        ScopedValue useDictionaries(QuarvoDictionaryRegistration, WhileWorking(QuarvoDictionaryRegistration,
                                                                               ATargetDictionaries, dictionaries.get()));
        ScopedValue useMasks(QuarvoInputMaskRegistration,
                             WhileWorking(QuarvoInputMaskRegistration, ATargetMasks, masks.get()));
        ScopedValue useDescription(QuarvoMeasurementDescription,
                                   WhileWorking(QuarvoMeasurementDescription, ATargetDescription, description.get()));
        QString unused;
        QString& syslib = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->SyslibFolder : unused;
        ScopedValue useFolder(syslib, SamePath(syslib, D) ? T : syslib);

        // 1
        const TQClass_ObjectType* eniso = definitions->FindObjectType(ENISODescriptor, false);
        const QString enisoBefore = eniso ? eniso->VersionStr() : QString();
        const bool installed = definitions->FindObjectType(AObjectTypeDesc, false) != nullptr;
        // 2
        CopyFileByMode(ResolveFileCase(S + QStringLiteral("IMEXFLTR.SYS")), T + QStringLiteral("IMEXFLTR.SYS"), 0);
        // 3: on the global holders only (their copies)
        if (CompareVersionText(enisoBefore, ENISOVersion, true) == 0 &&
            definitions->FindObjectType(QStringLiteral("Q1BORLOG"), false) &&
            QuarvoObjectTypeDefinitions == definitions.get())
            RemoveObsoleteObjectTypes();
        // 4
        TStringList ugl;
        FindFilesByMasks(S, QStringLiteral("*.UGL"), ugl, false);
        for (const QString& file : ugl) CopyFileByMode(file, T + ExtractFileName(file), 1);
        // 5
        auto sourceDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        sourceDefinitions->LoadQuarvoClassFromFile(ResolveFileCase(S + QStringLiteral("LTPDEF.SYS")), true);
        auto sourceMasks = CreateRoot<TQClass_InputMaskRegistration>();
        sourceMasks->LoadQuarvoClassFromFile(ResolveFileCase(S + QStringLiteral("MSKREG.SYS")), true);
        auto sourceDictionaries = CreateRoot<TQClass_DictionaryRegistration>();
        sourceDictionaries->LoadQuarvoClassFromFile(ResolveFileCase(S + QStringLiteral("DICREG.SYS")), true);
        // 6, 7
        if (installed) definitions->RemoveObjectType(AObjectTypeDesc);
        definitions->AddObjectType(*sourceDefinitions, AObjectTypeDesc, true, false);
        if (!AExportMode) definitions->GroundDescription_LoadConfigs(T);
        // 8
        sourceDefinitions->CopyObjectTypeDictionaries(AObjectTypeDesc, *sourceDictionaries, *dictionaries, S, T);
        sourceDefinitions->CopyObjectTypeMasks(AObjectTypeDesc, *sourceMasks, *masks, S, T);
        sourceDefinitions->CopyObjectTypeSign(AObjectTypeDesc, S, T);
        sourceDefinitions->CopyObjectTypeFormulas(AObjectTypeDesc, S, T);
        // 9
        definitions->UpdateParameterViews(sourceDefinitions.get());
        definitions->SaveUpdates(T);
        // 11
        auto sourceDescription = CreateRoot<TQClass_MeasurementDescription>();
        sourceDescription->DESCRIPTION_LoadFromFolder(S);
        description->DESCRIPTION_SYSTEM_Update(*sourceDescription, *sourceDictionaries, *dictionaries, S, T, false);
        const TQClass_ObjectType* added = definitions->FindObjectType(AObjectTypeDesc, false);
        if (AObjectTypeDesc == ENISODescriptor && added &&
            CompareVersionText(added->VersionStr(), ENISOVersion, true) == 2) {
            const int before = CompareVersionText(enisoBefore, ENISOVersion, true);
            if (before == 0) description->DESCRIPTION_SYSTEM_FixENISO(false);
            if (before == 1) description->DESCRIPTION_SYSTEM_FixENISO(true);
        }
        description->DESCRIPTION_SaveToFolder(T);
        // the registrations as they now are, also where no copy saved them
        masks->SaveInputMaskRegistration(T);
        dictionaries->SaveDictionaryRegistration(T);
    }

    // Every step succeeded: the files, then the holders.
    staging.Commit();
    ATargetDefinitions.AssignClass(definitions.get());
    ATargetDictionaries.AssignClass(dictionaries.get());
    ATargetMasks.AssignClass(masks.get());
    ATargetDescription.AssignClass(description.get());
    // the run-time parts of the definitions, as after a load
    ATargetDefinitions.AfterInitProperties();
    ATargetDefinitions.InitalizeInputCategories();

    CopyAccompanyingFiles(S, D, AObjectTypeDesc, AExportMode, ACopyLayouts);
    if (!AExportMode) {
        ATargetDefinitions.LoadDataSequenceTypes();
        RefreshImportExportFilters(S, D, true);
        // 12
        if (QuarvoSignRegistry) QuarvoSignRegistry->ReadSignList();
        if (QuarvoSymbolRegistry) QuarvoSymbolRegistry->ReadSymbList();
    }
}

void InstallObjectTypeIntoSystemLibrary(const QString& ASourceFolder, const QString& AObjectTypeDesc,
                                        bool ACopyLayouts) {
    if (!QuarvoObjectTypeDefinitions || !QuarvoDictionaryRegistration || !QuarvoInputMaskRegistration ||
        !QuarvoMeasurementDescription)
        throw EQuarvoError::CreateRes(5032);
    InstallObjectType(ASourceFolder, SystemLibraryFolder(), AObjectTypeDesc, false, *QuarvoObjectTypeDefinitions,
                      *QuarvoDictionaryRegistration, *QuarvoInputMaskRegistration, *QuarvoMeasurementDescription,
                      ACopyLayouts);
}

void ExportObjectTypes(const TStringList& AObjectTypes, const QString& AExportFolder, const QString& AZipFileName,
                       const QString& APassword) {
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    auto dictionaries = CreateRoot<TQClass_DictionaryRegistration>();
    auto masks = CreateRoot<TQClass_InputMaskRegistration>();
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    const auto stop = [] {
        if (QAction) QAction->Stop();
    };
    if (QAction) QAction->Start(quint16(4127), AObjectTypes.Count() + 1);
    try {
        for (const QString& descriptor : AObjectTypes) {
            const TQClass_ObjectType* objectType =
                QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectType(descriptor, false) : nullptr;
            if (QAction) QAction->SetActionTxtInc(objectType ? objectType->DisplayNameCLDefault() : descriptor);
            InstallObjectType(SystemLibraryFolder(), AExportFolder, descriptor, true, *definitions, *dictionaries,
                              *masks, *description, false);
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
    TStringList folders;
    folders.Add(AExportFolder);
    ZipFolders(folders, nullptr, AExportFolder, AZipFileName, ZipOptProgress | ZipOptAllowCancel, APassword);
}

void DeleteObjectType(const TQClass_ObjectType* AObjectType, bool ADeleteFiles) {
    if (!AObjectType || !QuarvoObjectTypeDefinitions) return;
    TStringList dataTypes;
    AObjectType->SystemDataTypes()->GetItems(dataTypes, false);
    // the object type is freed by the deletion: nothing of it is read afterwards
    const QString descriptor = AObjectType->Descriptor();
    QuarvoObjectTypeDefinitions->DeleteObjectTypeFromConfiguration(descriptor, ADeleteFiles);
    if (!QuarvoMeasurementDescription || dataTypes.Count() == 0) return;
    for (int i = 0; i < dataTypes.Count(); ++i) QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(dataTypes[i]);
    QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(SystemLibraryFolder());
}

void RemoveObsoleteObjectTypes() {
    static const char* const ObsoleteObjectTypes[] = {"Q1BORLOG", "Q1GRANLY", "Q1GRACTN", "Q1GRGRM",
                                                      "Q1GRPANL", "Q1HVANE",  "Q1SPRING"};
    for (const char* descriptor : ObsoleteObjectTypes) {
        if (!QuarvoObjectTypeDefinitions) return;
        DeleteObjectType(QuarvoObjectTypeDefinitions->FindObjectType(QLatin1String(descriptor), false), true);
    }
}

QString ZipSystemFolders(const QString& APassword, const QString& ATargetFileName, bool AIncludeLayouts) {
    if (!QuarvoConfig) throw EQuarvoError::CreateRes(5032);
    const TQClass_QuarvoConfigSystem& system = *QuarvoConfig->GetConfigSystem();
    const QString archive = ATargetFileName.isEmpty()
                                ? IncludeTrailingPathDelimiter(GetTempFolder()) + GetText(2712) + QStringLiteral(".ZIP")
                                : ATargetFileName;
    if (QAction) {
        QAction->Start(quint16(5472), 3);
        QAction->SetActionRes(2482);
    }
    TStringList folders;
    TStringList files;
    try {
        folders.Add(system.SyslibFolder);
        folders.Add(system.ConfigFolder());
        folders.Add(system.QueryDefFolder());
        folders.Add(system.SourceFolder());
        if (AIncludeLayouts) folders.Add(system.LayoutFolder());
        if (QAction) QAction->SetActionTxtInc(GetText(2482));
        const QString ini = QuarvoConfig->QuarvoIniFileName();
        if (!ini.isEmpty() && QFileInfo(ResolveFileCase(ini)).isFile()) files.Add(ResolveFileCase(ini));
        if (QAction) QAction->SetActionTxtInc(GetText(2482));
        ZipFolders(folders, &files, system.ProgramDataFolder(), archive, ZipOptProgress | ZipOptAllowCancel,
                   APassword);
        if (QAction) QAction->SetActionTxtInc(GetText(2482));
    } catch (...) {
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
    return archive;
}

} // namespace quarvo
