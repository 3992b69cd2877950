// "Transfer data": ZIP archives of the tree node's data written into a folder the user chooses, so that the user can
// pass them on. A database node archives its database file; a project, object-query or object node gets a new
// SQLite project database ([node name].sqlite, filled with the node's data through a connection of its own) packed
// into [node name].ZIP. The graphic shown in the graphics window ([print name].QLO in [print name].ZIP) and the
// program's configuration (text 2712 + ".ZIP") may be added.
//
// Failure behaviour: a failure while filling the new database is raised with the added line 6030; the new database
// file is deleted after every run, also after an error or a cancel. A cancel while zipping deletes the incomplete
// archive; a cancel during the copy of a query's objects leaves no archive. A database without a readable file
// (a server database) makes the zipping raise its file error. Existing archives of the same names are replaced.
#pragma once

#include "config/TADCAliasNames.h"
#include "exchange/publications/TQClass_PublicationMethod.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQOMDB_Database;

enum class TSendDataMode : quint8 { tsdm_Database, tsdm_Project, tsdm_Query, tsdm_Location };

// Class 1272: no properties beyond the base's; help topic 97.
class TQClass_PublicationMethodSendData : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodSendData, TQClass_PublicationMethod)
public:
    static constexpr quint16 ClassNumber = 1272;
    ~TQClass_PublicationMethodSendData() override;
    // Makes the graphic request and clears the database node.
    void InitRuntime() override;
    // Frees the graphic request.
    void DoneRuntime() override;
    void InitHelp() override { SetHelpClassID(97); }
    // Text 10441 "Transfer data".
    QString GetUserClassName() const override;
    // The database node above the tree node, the mode by the node's class (other nodes keep the mode); the layout
    // cannot be used until the page says so.
    void InitMethod() override;
    // Nothing when cancelled; the data archive, then the layout and configuration archives when chosen.
    void Execute() override;
    int MethodVUID() const override { return 33; }

    // Builds the data archive and returns its full name; empty when nothing was built (a cancelled query copy).
    QString GetFile();
    // [node name]: the node's caption with the characters a file name cannot hold replaced by "_".
    QString NodeFileName() const;

    TSendDataMode FDataSendMode = TSendDataMode::tsdm_Database;
    bool FIncludeLayout = false;
    bool FIncludeConfig = false;
    // The graphic request that the page fills with a copy of the graphics window's active graphic.
    TADCAddGraphic* GGrafik() const { return FGGrafik.get(); }
    TQOMDB_Database* FQOMDB_Database = nullptr; // not owned
    bool FCanUseLayout = false;
    // The target folder with a trailing path delimiter.
    QString FFolderName;

private:
    // The filling steps on the new database file; the query step answers false when it was cancelled.
    void FillProject(const QString& AFileName);
    void FillLocation(const QString& AFileName);
    bool FillQuery(const QString& AFileName);
    // Zips the file under its name relative to its folder, with the busy window and cancel.
    static void ZipDataFile(const QString& AFileName, const QString& AArchiveName);

    std::unique_ptr<TADCAddGraphic> FGGrafik;
};

} // namespace quarvo
