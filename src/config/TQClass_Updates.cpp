/*
 * Keeps a list of program updates, grouped by major version, then build, then file, and puts the
 * single files in place. DoAction copies one file from the update folder to its destination, and
 * IsDone later compares the list with what is installed and corrects the done flags. Both use the
 * same name check and the same path rules, so a change to either affects copying and checking
 * alike. Searches for the latest build run from the end of a list, which makes the order of the
 * builds significant.
 */
#include "config/TQClass_Updates.h"

#include "base/QuarvoProgramBuild.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_UpdateAction)
QUARVO_CLASS_IMPL(TQClass_UpdateActions)
QUARVO_CLASS_IMPL(TQClass_BuildUpdate)
QUARVO_CLASS_IMPL(TQClass_BuildUpdates)
QUARVO_CLASS_IMPL(TQClass_Update)
QUARVO_CLASS_IMPL(TQClass_Updates)

namespace {

// Both names stand for the running executable: GetDestFile maps either one to its path, whatever
// it is called on disk. The two GetLastBuildUpdate methods differ in which name they look for.
const QString ProgramFileName = QStringLiteral("quarvo.exe");
const QString ExchangedFileName = QStringLiteral("ferrix.exe");

// The result is empty without a configuration, which leaves OnlineUpdateFolder with a bare
// relative name. DeleteUpdateFiles relies on recognising that case.
QString ProgramDataFolder() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ProgramDataFolder() : QString();
}

QString WithSlashes(const QString& AName) {
    QString Name = AName;
    return Name.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The age of a file, when it exists and its time could be read.
bool FileAge(const QString& AFileName, TDateTime& AAge) {
    const QString File = ToLocalPath(AFileName);
    if (!QFileInfo(File).isFile()) return false;
    AAge = GetFileDateTime(File);
    return AAge != 0;
}

bool LocalFileExists(const QString& AFileName) {
    return QFileInfo(ToLocalPath(AFileName)).isFile();
}

// The part of a build number at the positions (counted from 1) as a number.
int BuildNrPart(const QString& ABuildNr, int AFrom, int ALength) {
    return StrToInt(ABuildNr.mid(AFrom - 1, ALength));
}

// The running program is at least (AtLeast) or older than the build, by its build number and time.
bool ProgramIsAtLeast(const TQClass_BuildUpdate& ABuild) {
    // Build numbers are compared as text here, not split into parts as in CompareBuildNr. The time
    // matters only when the numbers are equal.
    if (CompareStr(ABuild.BuildNr(), QuarvoBuildNr()) < 0) return true;
    return SameText(ABuild.BuildNr(), QuarvoBuildNr()) &&
           BuildTimeHundredths(QuarvoBuildTime()) >= BuildTimeHundredths(ABuild.BuildTime());
}
bool ProgramIsOlder(const TQClass_BuildUpdate& ABuild) {
    if (CompareStr(ABuild.BuildNr(), QuarvoBuildNr()) > 0) return true;
    return SameText(ABuild.BuildNr(), QuarvoBuildNr()) &&
           BuildTimeHundredths(QuarvoBuildTime()) < BuildTimeHundredths(ABuild.BuildTime());
}

} // namespace

qint64 BuildTimeHundredths(TDateTime AValue) {
    // One unit is 14.4 minutes, so small differences in the recorded time vanish: 45000.507 and
    // 45000.509 both give 4500050, while 45000.512 gives 4500051.
    return qint64(std::trunc(AValue * 100));
}

QString OnlineUpdateFolder() {
    return ProgramDataFolder() + QStringLiteral("UPDATESHUTTLE/");
}

// ---- TQClass_UpdateAction ----

void TQClass_UpdateAction::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyDateTime>(4);
    // Mode 2 is the starting value. DoAction has no age fallback for it, so a copy that does not
    // succeed leaves the action undone.
    if (InitProperty<TQ_PropertyByte>(5)) SetUpdatemode(2);
    if (InitProperty<TQ_PropertyByte>(6)) SetDone(false);
    InitProperty<TQ_PropertyString>(7);
    InitProperty<TQ_PropertyString>(8);
}

QString TQClass_UpdateAction::FileNamePart() const {
    const QString Name = FileName();
    // The later of the two separators counts: "BIN\tools/a.dll" gives "a.dll". Without a separator
    // both searches return -1, and the part from position 0 is the whole name.
    return Name.mid(qMax(Name.lastIndexOf(QLatin1Char('\\')), Name.lastIndexOf(QLatin1Char('/'))) + 1);
}

bool TQClass_UpdateAction::HasSafeFileName() const {
    // Backslashes are converted first so that one test covers both spellings: "\\host\x" and "\x"
    // are refused just like "/x".
    const QString Name = WithSlashes(FileName());
    if (Name.isEmpty() || Name.startsWith(QLatin1Char('/'))) return false;
    static const QRegularExpression Drive(QStringLiteral("^[A-Za-z]:"));
    // A drive prefix is refused even without a separator after it, as in "C:x.dll".
    if (Drive.match(Name).hasMatch()) return false;
    // Whole path segments are compared, so "BIN\..\x.dll" is refused while "a..b.dll" is accepted.
    return !Name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

QString TQClass_UpdateAction::GetSourceFile() const {
    // The folder part of the name is kept: "BIN\x.dll" is expected at UPDATESHUTTLE/BIN/x.dll. The
    // name is not checked here, so callers have to ask HasSafeFileName first.
    return OnlineUpdateFolder() + WithSlashes(FileName());
}

// Picks the destination by the first folder of the name, which is cut off and replaced by the
// matching real folder. For example "CONFIG\sub\a.sys" splits into "CONFIG\" and "sub/a.sys", and
// the second part is appended to the configuration folder. Folder names are compared ignoring
// case.
QString TQClass_UpdateAction::GetDestFile() const {
    const QString F = FileName();
    const QString Part = FileNamePart();
    // This must precede the folder rules: the executable is replaced where it is running, whatever
    // folder the name gives. The comparison is case-sensitive.
    if (Part == ProgramFileName || Part == ExchangedFileName) return QCoreApplication::applicationFilePath();
    const int Slash = F.indexOf(QLatin1Char('\\'));
    // Only a backslash separates the first folder. A name without one gets "\" as its folder,
    // which matches none of the named folders, and so lands under the program data folder with its
    // full name.
    const QString D = Slash < 0 ? QStringLiteral("\\") : F.left(Slash + 1);
    const QString R = WithSlashes(Slash < 0 ? F : F.mid(Slash + 1));
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    const QString P = ProgramDataFolder();
    const QString Syslib = System ? IncludeTrailingPathDelimiter(System->SyslibFolder) : P + QStringLiteral("SYSLIB/");
    // The name is compared with the last part of the configured folder, not with a fixed "SYSLIB",
    // so a renamed folder is matched under its current name.
    if (SameText(D, LastFolderName(Syslib) + QLatin1Char('\\'))) return Syslib + R;
    if (SameText(D, QStringLiteral("CONFIG\\"))) return (System ? System->ConfigFolder() : P + "CONFIG/") + R;
    if (SameText(D, QStringLiteral("SOURCE\\"))) return (System ? System->SourceFolder() : P + "SOURCE/") + R;
    if (SameText(D, QStringLiteral("SHUTTLE\\"))) return QCoreApplication::applicationDirPath() + QLatin1Char('/') + R;
    // The fallback for any other first folder: the rest of the name goes directly under the
    // program data folder.
    if (!SameText(D, QStringLiteral("BIN\\"))) return P + (Slash < 0 ? WithSlashes(F) : R);
    return P + QStringLiteral("BIN/") + R;
}

void TQClass_UpdateAction::BackupDestFile(const QString& ATargetFile, const QString& ABackupFolder) {
    const QString Target = ToLocalPath(ATargetFile);
    // A file being installed for the first time has nothing to back up.
    if (!QFileInfo(Target).isFile()) return;
    // The backup is filed under the list's name, not the target path: "BIN\x.dll" becomes
    // BIN/x.dll inside the backup folder, so equal file names from different folders do not
    // collide.
    const QString Backup = IncludeTrailingPathDelimiter(WithSlashes(ABackupFolder)) + WithSlashes(FileName());
    ForceFileFolder(Backup);
    CopyFileNormal(Target, Backup);
}

// Places one file and records the outcome in the done flag and the message; problems with the
// name, the source or the copy are reported this way, not by a return value. The name check has to
// come before any path is built, and the backup before the copy.
void TQClass_UpdateAction::DoAction(const QString& ABackupFolder) {
    if (!HasSafeFileName()) {
        // The name comes from the server's list: a file outside the installation is never placed or backed up.
        SetDone(false);
        SetErrorMsg(GetTextFmt(5637, {FileName()}));
        return;
    }
    const QString S = ToLocalPath(GetSourceFile());
    const QString T = ToLocalPath(GetDestFile());
    // The flag alone is not enough: if the target has disappeared since, the action is carried out
    // again.
    if (Done() && LocalFileExists(T)) return;
    if (!LocalFileExists(S)) {
        SetDone(false);
        SetErrorMsg(GetTextFmt(3692, {S}));
        return;
    }
    const int Rule = Updatemode();
    // The copy may overwrite the target, so the old file has to be saved first. This happens even
    // if the mode then leaves the target as it is.
    BackupDestFile(T, ABackupFolder);
    bool Placed = CopyFileByMode(S, T, Rule);
    // A copy that was not made is not yet a failure, because the installed file may already be
    // recent enough. With equal ages mode 0 still counts as not placed, while mode 1 counts as
    // placed; mode 3 accepts any target whose age is known.
    if (!Placed) {
        TDateTime SourceAge = 0;
        TDateTime TargetAge = 0;
        // Both ages are required, so a missing target remains a failure in every mode.
        if (FileAge(S, SourceAge) && FileAge(T, TargetAge)) {
            switch (Rule) {
            case 0:
                Placed = TargetAge > SourceAge;
                break;
            case 1:
                Placed = TargetAge >= SourceAge;
                break;
            case 3:
                Placed = true;
                break;
            default:
                break;
            }
        }
    }
    SetDone(Placed);
    if (Placed)
        SetErrorMsg(QString());
    else
        SetErrorMsg(GetTextFmt(5637, {S}));
}

// ---- TQClass_UpdateActions ----

void TQClass_UpdateActions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UpdateAction::Class());
}

void TQClass_UpdateActions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_UpdateAction::Class();
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_UpdateActions::GetUserClassName() const {
    return GetText(5655);
}

TQClass_UpdateAction* TQClass_UpdateActions::Action(int AIndex) const {
    // An index whose item is not of this type gives null, which the loops over the actions check
    // for.
    return dynamic_cast<TQClass_UpdateAction*>(CollectionItemClass(AIndex));
}

// ---- TQClass_BuildUpdate ----

void TQClass_BuildUpdate::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyDateTime>(3);
    // a node of the properties tree: a build's files are edited one by one below it
    InitQuarvoClass(TQClass_UpdateActions::Class(), 4, 1);
    InitProperty<TQ_PropertyString>(5);
}

TQClass_UpdateActions* TQClass_BuildUpdate::GetUpdateActions() const {
    return GetObjectAs<TQClass_UpdateActions>(4);
}

int TQClass_BuildUpdate::MajorVersionOfVersion() const {
    const QString Text = Version();
    const int Point = Text.indexOf(QLatin1Char('.'));
    // The text before the first point counts, or the whole text without one: "12.3.1" and "12"
    // both give 12. AddBuildUpdate chooses the group by this number.
    return StrToInt(Point < 0 ? Text : Text.left(Point));
}

bool TQClass_BuildUpdate::HasUpdateFile(const QString& ATargetFile) const {
    const TQClass_UpdateActions* Actions = GetUpdateActions();
    // The name is searched as a case-sensitive substring, because list names carry folders:
    // "quarvo.exe" is found in "BIN\quarvo.exe", but also in "quarvo.exe.bak".
    for (int i = 0; Actions && i < Actions->Count(); ++i)
        if (const TQClass_UpdateAction* Action = Actions->Action(i); Action && Action->FileName().contains(ATargetFile))
            return true;
    return false;
}

bool TQClass_BuildUpdate::IsEqual(const TQClass_BuildUpdate* ABuildUpdate) const {
    if (!ABuildUpdate) return false;
    // The time must match exactly here, unlike the comparison in hundredths of a day used against
    // the running program.
    if (Version() != ABuildUpdate->Version() || BuildNr() != ABuildUpdate->BuildNr() ||
        BuildTime() != ABuildUpdate->BuildTime())
        return false;
    TQClass_UpdateActions* Mine = GetUpdateActions();
    TQClass_UpdateActions* Theirs = ABuildUpdate->GetUpdateActions();
    // When a list is missing, the builds are equal only if both lists are missing.
    if (!Mine || !Theirs) return Mine == Theirs;
    return Mine->Compare_ClassIdenticalWith(Theirs);
}

int TQClass_BuildUpdate::CompareBuildNr(const QString& ABuildNr) const {
    const QString B = BuildNr();
    if (SameText(B, ABuildNr)) return 0;
    // The parts sit at fixed positions: "A1230724" gives V = 123, M = 7 and Y = 24. Y is weighed
    // before M, so against "A1231223" the result is 1, since 24 > 23 although 7 < 12.
    const int V = BuildNrPart(B, 2, 3), Y = BuildNrPart(B, 7, 2), M = BuildNrPart(B, 5, 2);
    const int OtherV = BuildNrPart(ABuildNr, 2, 3), OtherY = BuildNrPart(ABuildNr, 7, 2),
              OtherM = BuildNrPart(ABuildNr, 5, 2);
    if (V > OtherV) return 1;
    if (Y > OtherY) return 1;
    if (Y == OtherY && M > OtherM) return 1;
    return -1;
}

// Mark pass for actions not done: "ferrix.exe" is done when the running program is at least this build (the build
// number sorts before the own one, or is equal ignoring case with the own time not earlier, in whole hundredths of
// a day); any other file when its copy in the update folder and the installed file have the same known age above
// 0. Check pass for done actions: "ferrix.exe" is reset when the program is older than the build, any other file
// when both ages are known, the update folder's is above 0 and they differ. Each change sets ShouldSave; a reset or
// an action still not done makes the build incomplete. Done actions lose their message.
bool TQClass_BuildUpdate::IsDone(bool DeleteFilesIfDone, bool& ShouldSave) {
    ShouldSave = false;
    bool Result = true;
    const TQClass_UpdateActions* Actions = GetUpdateActions();
    for (int i = 0; Actions && i < Actions->Count(); ++i) {
        TQClass_UpdateAction* Action = Actions->Action(i);
        if (!Action) continue;
        const bool Exchanged = SameText(Action->FileNamePart(), ExchangedFileName);
        const bool Safe = Action->HasSafeFileName();
        TDateTime SourceAge = 0;
        TDateTime TargetAge = 0;
        // The name check stands first so that a refused name is not turned into a path and looked
        // up on disk. Its ages then count as unknown.
        const bool AgesKnown =
            Safe && FileAge(Action->GetSourceFile(), SourceAge) && FileAge(Action->GetDestFile(), TargetAge);
        if (!Action->Done()) {
            const bool Placed =
                Exchanged ? ProgramIsAtLeast(*this) : AgesKnown && SourceAge > 0 && SourceAge == TargetAge;
            if (Placed) {
                Action->SetDone(true);
                ShouldSave = true;
            }
        }
        // Not an else branch: an action marked just above goes through this check too. For
        // ordinary files the two age conditions exclude each other, so a fresh mark is not undone.
        if (Action->Done()) {
            // Unknown ages do not reset an action. This matters after the update folder has been
            // deleted: the source files are gone, yet completed actions keep their flag.
            const bool Reset = Exchanged ? ProgramIsOlder(*this) : AgesKnown && SourceAge > 0 && SourceAge != TargetAge;
            if (Reset) {
                Action->SetDone(false);
                ShouldSave = true;
                Result = false;
            }
        }
        if (!Action->Done())
            Result = false;
        else if (!Action->ErrorMsg().isEmpty())
            Action->SetErrorMsg(QString());
    }
    // Deleting has to wait until the loop has seen every action, because the folder holds the
    // sources of all of them. A build without actions counts as complete and also leads to
    // deletion when requested.
    if (DeleteFilesIfDone && Result) DeleteUpdateFiles();
    return Result;
}

void TQClass_BuildUpdate::DeleteUpdateFiles() {
    const QString Folder = OnlineUpdateFolder();
    // The bare name means that no program data folder is known. Deleting would then hit a folder
    // of that name relative to the current directory.
    if (Folder != QStringLiteral("UPDATESHUTTLE/") && FolderExists(Folder)) DeleteFolderTree(Folder);
}

// ---- TQClass_BuildUpdates ----

void TQClass_BuildUpdates::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_BuildUpdate::Class());
}

void TQClass_BuildUpdates::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(60);
    CollectionOptions.CollectionClass = TQClass_BuildUpdate::Class();
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_BuildUpdates::GetUserClassName() const {
    return GetText(5654);
}

TQClass_BuildUpdate* TQClass_BuildUpdates::Build(int AIndex) const {
    return dynamic_cast<TQClass_BuildUpdate*>(CollectionItemClass(AIndex));
}

// Walks backwards and counts only builds that contain the file. With matches at indexes 1, 3 and
// 4, an ACountMinus of 0 gives build 4, 1 gives build 3, and 3 gives null. Negative values act
// like 0.
TQClass_BuildUpdate* TQClass_BuildUpdates::GetLastUpdateByUpdateFile(const QString& AUpdateFile,
                                                                     int ACountMinus) const {
    int Skip = ACountMinus;
    for (int i = Count() - 1; i >= 0; --i) {
        TQClass_BuildUpdate* Build = this->Build(i);
        if (!Build || !Build->HasUpdateFile(AUpdateFile)) continue;
        if (Skip <= 0) return Build;
        --Skip;
    }
    return nullptr;
}

// ---- TQClass_Update ----

void TQClass_Update::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    // a node of the properties tree: the builds of the major version
    InitQuarvoClass(TQClass_BuildUpdates::Class(), 2, 1);
}

TQClass_BuildUpdates* TQClass_Update::GetBuildUpdates() const {
    return GetObjectAs<TQClass_BuildUpdates>(2);
}

TQClass_BuildUpdate* TQClass_Update::GetLastBuildUpdate() const {
    const TQClass_BuildUpdates* Builds = GetBuildUpdates();
    return Builds ? Builds->GetLastUpdateByUpdateFile(ProgramFileName, 0) : nullptr;
}

// ---- TQClass_Updates ----

void TQClass_Updates::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Update::Class());
}

void TQClass_Updates::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_Update::Class();
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_Updates::GetUserClassName() const {
    return GetText(5653);
}

TSTMIdf TQClass_Updates::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_UPDATES, OldStreamClassID);
}

void TQClass_Updates::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 OldStreamClassID = 0;
    // The header has to be read first, since its version decides how the inherited call reads the
    // texts. Only the low byte counts: 0x0201 is treated as version 1.
    const quint16 Version = S.CheckStream(GetStmIdf(OldStreamClassID));
    // Lists of version 1 and lower hold single-byte texts.
    ScopedValue<quint8> Mode(StreamStringMode, (Version & 0xFF) <= 1 ? quint8(0) : StreamStringMode);
    inherited::LoadQuarvoClassFromStream(S);
}

TQClass_Update* TQClass_Updates::Update(int AIndex) const {
    return dynamic_cast<TQClass_Update*>(CollectionItemClass(AIndex));
}

TQClass_Update* TQClass_Updates::GetUpdateByMajorVersion(int AMajorVersion) const {
    // Zero is not searched for; it stands for the first group, whatever its major version.
    if (AMajorVersion == 0) return Count() > 0 ? Update(0) : nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Update* Item = Update(i); Item && Item->MajorVersion() == AMajorVersion) return Item;
    return nullptr;
}

TQClass_BuildUpdate* TQClass_Updates::GetLastBuildUpdate(int ASpecificMajorVersion) const {
    if (Count() == 0) return nullptr;
    // Anything below 1 becomes 0 and so selects the first group: -1 gives the same result as 0.
    const TQClass_Update* Item = GetUpdateByMajorVersion(ASpecificMajorVersion < 1 ? 0 : ASpecificMajorVersion);
    if (!Item || !Item->GetBuildUpdates()) return nullptr;
    return Item->GetBuildUpdates()->GetLastUpdateByUpdateFile(ExchangedFileName, 0);
}

// Loads the file into this object and searches there, so the returned build belongs to this list
// and not to the caller. If the file does not exist, the result is null and the current list is
// left untouched.
TQClass_BuildUpdate* TQClass_Updates::GetLastUpdateFromFileByUpdateFile(const QString& AFileName,
                                                                        const QString& AUpdateFile, int AMajorVersion,
                                                                        int ACountMinus) {
    const QString File = ToLocalPath(AFileName);
    if (!QFileInfo(File).isFile()) return nullptr;
    LoadQuarvoClassFromFile(File, true);
    if (Count() == 0) return nullptr;
    const TQClass_Update* Item = GetUpdateByMajorVersion(AMajorVersion);
    if (!Item || !Item->GetBuildUpdates()) return nullptr;
    return Item->GetBuildUpdates()->GetLastUpdateByUpdateFile(AUpdateFile, ACountMinus);
}

// Files a copy of the build under its major version, creating the group when needed: version "7.2"
// goes to group 7. The caller's object is not changed.
void TQClass_Updates::AddBuildUpdate(const TQClass_BuildUpdate* ABuildUpdate) {
    if (!ABuildUpdate) return;
    const int Major = ABuildUpdate->MajorVersionOfVersion();
    TQClass_Update* Item = GetUpdateByMajorVersion(Major);
    if (!Item) {
        Item = AddClassToCollection<TQClass_Update>();
        Item->SetMajorVersion(quint8(Major));
    }
    // The comparison is with the group's last build that contains "quarvo.exe". In a new group
    // there is none, IsEqual answers false for null, and the build is added.
    if (ABuildUpdate->IsEqual(Item->GetLastBuildUpdate())) return;
    Item->GetBuildUpdates()->AddClassCopyToCollection(ABuildUpdate);
}

} // namespace quarvo
