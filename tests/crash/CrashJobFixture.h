// What the crash jobs share: the fixture's databases (a SQLite file in the trial folder, or a schema of their own on
// the PostgreSQL server of the crash tests), the installation around them (the default system library and a
// connection file per database) and the main window over it, for the jobs that run as commands of the program.
#pragma once

#include "CrashDatabaseJobs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDialog;

namespace quarvo {
class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_DocumentItem;
class TQClass_DocumentsOfObject;
class TQClass_QuarvoObject;
class TQuarvoMethodForm;
class TQuarvoOM;
class TQOMDB_Database;
} // namespace quarvo

namespace quarvo::crash {

// Where one database of a job lives.
struct TJobDatabase {
    QString Name;       // the database's name in the program
    QString Connection; // its connection string
    QString Schema;     // its schema on the server; empty for a SQLite file
    QString File;       // the SQLite file
};

// The database AName of the kind: the SQLite file AFolder/AName.sqlite without a server connection, else the schema
// "QC_" + kind + "_" + name on it.
TJobDatabase JobDatabase(const QString& AKind, const QString& AFolder, const QString& AServer, const QString& AName);
// Makes the database empty: a new empty file, or the schema dropped and made anew.
void MakeEmptyDatabase(const TJobDatabase& ADatabase);
// The database object opened on it as the program opens a database (an empty one gets its system tables); raises
// TJobCheckFailure when it does not open.
std::unique_ptr<TQClass_Database> OpenJobDatabase(const TJobDatabase& ADatabase);
// A new project of that id (its name the id) in the open database.
void AddJobProject(TQClass_Database& ADatabase, const QString& AProjectID);
// A new object of the type in the project, given its data by ASet and saved: its number.
int AddJobObject(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AObjectType,
                 const std::function<void(TQClass_QuarvoObject&)>& ASet);
// The number of rows of the prefixed table ("LOC_LOCREG") with the condition, its values bound.
int CountRows(TQClass_Database& ADatabase, const QString& APrefixTable, const QString& AWhere = QString(),
              const QVariantList& AValues = {});

// The installation of a job in AFolder/install: the default system library in SYSLIB/ and a connection file
// CONFIG/<name>.CON for each database; the main window started on it with -af.
class TJobInstallation {
public:
    explicit TJobInstallation(const QString& AFolder);
    ~TJobInstallation();
    TJobInstallation(const TJobInstallation&) = delete;
    TJobInstallation& operator=(const TJobInstallation&) = delete;

    // Writes the installation anew; its system library from the default sources with the overlay folders laid
    // over them.
    void Make(const QList<TJobDatabase>& ADatabases, const QStringList& AOverlays = {}) const;
    // The built-in schema and the installation's system library loaded, as the program's start does; once.
    void LoadLibrary();
    // The main window on the installation (the library loaded first), its database tree expanded; once.
    TQuarvoOM& Window();
    // The database node of that name in the window's tree, expanded; raises when there is none.
    TQOMDB_Database& DatabaseNode(const QString& AName);
    QString Folder() const { return FFolder; }

    // The answer of every command window that opens modally (Cancel when none is set) and of every other dialog
    // (OK when none is set); the texts of the other dialogs, in order.
    std::function<int(TQuarvoMethodForm&)> OnWindow;
    std::function<int(QDialog&)> OnDialog;
    QStringList Dialogs;

private:
    QString FFolder;
    bool FLibraryLoaded = false;
    std::unique_ptr<TQuarvoOM> FWindow;
};

// The measurement data type CRI of the location inventory type (BH1 unless named), READING (number) and REMARK
// (text), added to the database; the import runs fill it.
void AddReadingsDataType(TQClass_Database& ADatabase, const QString& AInvType = QStringLiteral("BH1"));
// One record of it written as a new record of the measuring point.
void AddReading(TQClass_Database& ADatabase, const QString& AINVID, double ADay, double AReading,
                const QString& ARemark);
// Its records in the order read: "INVID|dd.mm.yyyy" and "reading|remark" (the reading with two decimals).
std::vector<std::pair<QString, QString>> StoredReadingRows(TQClass_Database& ADatabase);
// The same by key; raises TJobCheckFailure when a key is stored twice.
std::map<QString, QString> StoredReadings(TQClass_Database& ADatabase);

// The description type of the jobs' documents.
inline const QString JobDocumentType = QStringLiteral("QVDOCDSC");
// A text document of that type (dated 4 May 2026, 10:30) with the content, linked to the set's object and added to
// the set's folder AFolder: the item.
std::unique_ptr<TQClass_DocumentItem> AddJobDocument(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ASet,
                                                     const QString& AName, const QByteArray& ABytes,
                                                     const QString& AFolder);

// A value of a row, its content's letter and its index, to tell the contents apart in every row.
QString ContentText(int AContent, int AIndex);

// Which of the two contents the value equals; TJobCheckFailure naming AWhat when neither.
template <class T, class F> int WhichOf(const T& AValue, F&& AContent, const char* AWhat) {
    for (int content = 0; content < 2; ++content)
        if (AValue == AContent(content)) return content;
    throw TJobCheckFailure(std::string(AWhat) + " hold neither content");
}

// The jobs (AServer: the connection of the PostgreSQL server, empty for SQLite files).
std::unique_ptr<TDatabaseJob> NewMesImportJob(const QString& AKind, const QString& AFolder, const QString& AServer);
std::unique_ptr<TDatabaseJob> NewDocumentsJob(const QString& AKind, const QString& AFolder, const QString& AServer);
std::unique_ptr<TDatabaseJob> NewStructureJob(const QString& AKind, const QString& AFolder, const QString& AServer,
                                              bool AForced);
// The move into the archive by map sheet, the archive update by map sheet, the one by agency mode and the archive
// import of the KQ network.
enum class TArchiveCommand { Move, SheetUpdate, AgencyUpdate, KQImport };
std::unique_ptr<TDatabaseJob> NewArchiveJob(const QString& AKind, const QString& AFolder, const QString& AServer,
                                            TArchiveCommand ACommand);
std::unique_ptr<TDatabaseJob> NewKernelJob(const QString& AKind, const QString& AFolder, const QString& AServer);
// A copy or a move into another database, or a move between two projects of one database.
enum class TTransferKind { Copy, Move, ProjectMove };
std::unique_ptr<TDatabaseJob> NewTransferJob(const QString& AKind, const QString& AFolder, const QString& AServer,
                                             TTransferKind ATransfer);

} // namespace quarvo::crash
