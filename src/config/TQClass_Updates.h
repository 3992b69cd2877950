// The build lists of the online update: the list an update server offers ("buildsshuttle.qol", read from memory)
// and the local list "builds.qol" of the program-data folder, which records the build this computer downloaded and
// how far its installation got, file by file. Both are the class file "QUARVO-UPDATES" 2.2 of TQClass_Updates:
// one TQClass_Update per major version, each with its builds oldest first, each build with the files of its package.
//
// File names in the lists stay as the server wrote them ("BIN\ferrix.exe"); GetDestFile turns them into local
// paths. "ferrix.exe" and "quarvo.exe" stand for the running program's own file. Folders come from the global
// configuration (program-data folder P, its "UPDATESHUTTLE/" as the update folder).
//
// Look-ups answer none for a missing list, update or build and raise only where stated: a build number or a
// version whose number part is no number raises EConvertError; loading raises the class-file errors (a file that
// is no update list 1633, a newer one 1627); backups and copies raise the file errors of runtime/io/QuarvoFiles.h.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <QString>

namespace quarvo {

class TQClass_BuildUpdate;
class TQClass_BuildUpdates;
class TQClass_UpdateActions;

// Class 903: one file of a build's package.
// 1 FileName, 2 Status, 3 ErrorMsg, 4 FileDate, 5 Updatemode (copy rule 0-3, default 2), 6 Done, 7 NameGerman,
// 8 NameEnglish. Status and FileDate are only carried; NameEnglish is only shown and edited by the page of an action.
class TQClass_UpdateAction : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UpdateAction, TQ_Quarvo)
public:
    void InitProperties() override;
    // NameGerman.
    QString GetUserClassName() const override { return NameGerman(); }
    int GetImageIndex() const override { return 203; }

    QString FileName() const { return GetPVString(1); }
    void SetFileName(const QString& Value) { SetPVString(1, Value); }
    QString Status() const { return GetPVString(2); }
    QString ErrorMsg() const { return GetPVString(3); }
    void SetErrorMsg(const QString& Value) { SetPVString(3, Value); }
    TDateTime FileDate() const { return GetPVTDateTime(4); }
    quint8 Updatemode() const { return GetPVByte(5); }
    void SetUpdatemode(quint8 Value) { SetPVByte(5, Value); }
    bool Done() const { return GetPVBoolean(6); }
    void SetDone(bool Value) { SetPVBoolean(6, Value); }
    QString NameGerman() const { return GetPVString(7); }
    void SetNameGerman(const QString& Value) { SetPVString(7, Value); }
    QString NameEnglish() const { return GetPVString(8); }
    void SetNameEnglish(const QString& Value) { SetPVString(8, Value); }

    // The text after the last "\" or "/" of FileName.
    QString FileNamePart() const;
    // FileName is relative and has no ".." part: the only names whose files are placed.
    bool HasSafeFileName() const;
    // The file below the update folder: P + "UPDATESHUTTLE/" + FileName as a local path.
    QString GetSourceFile() const;
    // Where the file belongs: the running program's file for "quarvo.exe" and "ferrix.exe" (exact case); below
    // the system-library, configuration or source folder for a first folder named like their last folder
    // (ignoring case); the program's folder for "SHUTTLE\"; P + "BIN/" + the rest for "BIN\"; for any other first
    // folder P + the rest (the first folder dropped), and P + FileName for a name without folder.
    QString GetDestFile() const;
    // Backs up the target into ABackupFolder and places the file by its copy rule; sets Done and ErrorMsg (3692
    // for a missing file in the update folder, 5637 for a target not replaced and for a name that is absolute or
    // has a ".." part, which is refused before any file is touched). A done action whose target exists is left.
    void DoAction(const QString& ABackupFolder);
    // When ATargetFile exists: copied to ABackupFolder + "/" + FileName (folders made, the copy overwritten).
    void BackupDestFile(const QString& ATargetFile, const QString& ABackupFolder);
};

// Class 904: the files of a build, in list order.
class TQClass_UpdateActions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UpdateActions, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 180; }
    TQClass_UpdateAction* Action(int AIndex) const;
};

// Class 905: one build. 1 Version, 2 BuildNr, 3 BuildTime, 4 UpdateActions (child), 5 BackupFolder.
class TQClass_BuildUpdate : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BuildUpdate, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return BuildNr(); }
    int GetImageIndex() const override { return 129; }

    QString Version() const { return GetPVString(1); }
    void SetVersion(const QString& Value) { SetPVString(1, Value); }
    QString BuildNr() const { return GetPVString(2); }
    void SetBuildNr(const QString& Value) { SetPVString(2, Value); }
    TDateTime BuildTime() const { return GetPVTDateTime(3); }
    void SetBuildTime(TDateTime Value) { SetPVTDateTime(3, Value); }
    TQClass_UpdateActions* GetUpdateActions() const;
    QString BackupFolder() const { return GetPVString(5); }
    void SetBackupFolder(const QString& Value) { SetPVString(5, Value); }

    // The number in front of the first "." of Version (the whole text without one); EConvertError for no number.
    int MajorVersionOfVersion() const;
    // Some action's FileName contains ATargetFile (case-sensitive).
    bool HasUpdateFile(const QString& ATargetFile) const;
    // Version, BuildNr and BuildTime exactly equal and the action lists identical both ways (Done flags and
    // messages included); false for none.
    bool IsEqual(const TQClass_BuildUpdate* ABuildUpdate) const;
    bool CompareWith(const TQClass_BuildUpdate* ABuildUpdate) const { return IsEqual(ABuildUpdate); }
    // 1 when this build is newer than ABuildNr, 0 when both are equal ignoring case, else -1: positions 2-4
    // greater gives 1; otherwise positions 7-8 greater, or equal with positions 5-6 greater, gives 1.
    int CompareBuildNr(const QString& ABuildNr) const;
    // Repairs the Done flags against the files (see the .cpp) and answers whether every action is done; with
    // DeleteFilesIfDone a complete build deletes the update folder. ShouldSave tells whether a flag changed.
    bool IsDone(bool DeleteFilesIfDone, bool& ShouldSave);
    // Deletes the update folder with all it holds.
    void DeleteUpdateFiles();
};

// Class 906: the builds of one major version, oldest first.
class TQClass_BuildUpdates : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BuildUpdates, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    TQClass_BuildUpdate* Build(int AIndex) const;
    // From the newest build back, the builds naming AUpdateFile: the first with ACountMinus 0, else ACountMinus
    // of them skipped; none when the list ends first.
    TQClass_BuildUpdate* GetLastUpdateByUpdateFile(const QString& AUpdateFile, int ACountMinus) const;
};

// Class 907: 1 MajorVersion (byte), 2 BuildUpdates (child). Sorted by MajorVersion.
class TQClass_Update : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Update, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return QString::number(MajorVersion()); }
    QVariant GetSortValue() const override { return MajorVersion(); }

    quint8 MajorVersion() const { return GetPVByte(1); }
    void SetMajorVersion(quint8 Value) { SetPVByte(1, Value); }
    TQClass_BuildUpdates* GetBuildUpdates() const;
    // The newest build naming "quarvo.exe".
    TQClass_BuildUpdate* GetLastBuildUpdate() const;
};

// Class 908: the root of both files, one update per major version. Stream "QUARVO-UPDATES" 2.2, old id 0; files of
// version 1 and lower hold single-byte texts.
class TQClass_Updates : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_Updates, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_Update* Update(int AIndex) const;
    // 0: the first update; else the first with that MajorVersion.
    TQClass_Update* GetUpdateByMajorVersion(int AMajorVersion) const;
    // The newest "ferrix.exe" build of the update found for the major version (below 1 counts as 0).
    TQClass_BuildUpdate* GetLastBuildUpdate(int ASpecificMajorVersion) const;
    // None for a missing file; else the file loaded into this list (header checked) and, in the update of
    // AMajorVersion, the build GetLastUpdateByUpdateFile gives.
    TQClass_BuildUpdate* GetLastUpdateFromFileByUpdateFile(const QString& AFileName, const QString& AUpdateFile,
                                                           int AMajorVersion, int ACountMinus);
    // A copy of the build appended under its major version (the update made when missing), unless the newest
    // "quarvo.exe" build there equals it. Nothing for none.
    void AddBuildUpdate(const TQClass_BuildUpdate* ABuildUpdate);
};

// The update folder of the online update: the program-data folder + "UPDATESHUTTLE/".
QString OnlineUpdateFolder();
// A date-time in whole hundredths of a day (the value times 100, truncated): the unit in which build times are
// compared with the program's own.
qint64 BuildTimeHundredths(TDateTime AValue);

} // namespace quarvo
