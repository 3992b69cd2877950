// The archive database "Archive" of the archive commands' tests, beside the working database "Site" of the
// management fixture: a SQLite file in the test's folder, or (on the system of a test parameter) a schema of its own
// on the PostgreSQL test server or a database of its own on the MariaDB test server. MakeArchive makes it before the
// main window opens: its system tables, the projects the test names and its connection file CONFIG/Archive.CON, so
// the window shows its node beside Site's. The server database is removed after the window has closed.
#pragma once

#include "definitions/QuarvoSystemLibrarySources.h"
#include "editors/SystemLibraryOverlay.h"
#include "editors/management/ManagementTestSupport.h"

namespace quarvo::test {

class ArchiveTest : public ManagementTest {
protected:
    // The suite's system library, in place of the default one: the default sources with the fixture overlay
    // tests/fixtures/syslib/<AOverlay> laid over them.
    static void MakeOverlayLibrary(const QString& AOverlay) {
        Library = std::make_unique<QTemporaryDir>();
        const QString Sources = Library->path() + QStringLiteral("/sources");
        WriteSystemLibrarySources(Sources, {SystemLibraryOverlayFolder(AOverlay)});
        GenerateSystemLibrary(Sources, Library->path() + QStringLiteral("/SYSLIB/"));
    }
    void TearDown() override {
        // the window holds the archive's connection
        Window.reset();
        if (!ArchiveDrop.isEmpty()) RunAdminStatements(ArchiveConnection, ArchiveDrop);
        ArchiveDrop.clear();
        ManagementTest::TearDown();
    }

    // The projects (id and name alike) in the database of the connection (in the schema when given); with APrepare
    // its system tables are made first.
    static void AddProjects(const QString& AConnection, const QString& ASchema, std::initializer_list<QString> AIds,
                            bool APrepare) {
        auto Db = CreateRoot<TQClass_Database>();
        Db->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("PREPARE"));
        Db->Connection().SetShowQDOCursor(false);
        Db->Connection().QDO_Open(AConnection, true);
        if (!ASchema.isEmpty()) Db->Connection().DatabaseSettings().SetSchema(ASchema);
        if (APrepare) Db->STRUCTURE_PrepareDatabase();
        for (const QString& Id : AIds) {
            auto Params = CreateRoot<TQClass_ProjectParams>();
            QString Error;
            ASSERT_TRUE(Db->PRJMAN_PrepareProjectParams(*Params, Id, Id, QStringLiteral("Ann"), {}, {}, {}, {}, {}, {},
                                                        {}, {}, Error))
                << Error.toStdString();
            Db->PROJECT_Create(*Params);
        }
        Db->Connection().QDO_CloseDataBase();
    }

    // The archive on ASystem ("SQLite", "PG" or "MySQL") with the projects and its connection file; skips the test
    // when the system's server is not given (the caller's set-up returns at SetUpStopped()).
    void MakeArchive(std::initializer_list<QString> AProjects, const QString& ASystem = QStringLiteral("SQLite")) {
        if (ASystem == QLatin1String("PG")) {
            QUARVO_REQUIRE_POSTGRES();
        } else if (ASystem == QLatin1String("MySQL")) {
            QUARVO_REQUIRE_MYSQL();
        }
        if (!NewServerDatabase(ASystem, QStringLiteral("QARCH"), ArchiveConnection, ArchiveSchema, ArchiveDrop)) {
            const QString File = Folder.filePath(QStringLiteral("Archive.sqlite"));
            QFile(File).open(QIODevice::WriteOnly);
            ArchiveConnection = SQLiteConnectionString(File);
        }
        AddProjects(ArchiveConnection, ArchiveSchema, AProjects, true);
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, ArchiveConnection);
        if (!ArchiveSchema.isEmpty()) Settings->SetSchema(ArchiveSchema);
        Settings->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("CONFIG/Archive.CON")));
    }

    // The archive's node in the open main window, and its database.
    TQOMDB_Database& ArchiveNode() const {
        TQOMDB_Database* Found = Root().FindDatabaseByName(QStringLiteral("Archive"));
        if (!Found) throw Exception(QStringLiteral("no node Archive"));
        return *Found;
    }
    TQClass_Database& Archive() const { return *ArchiveNode().FDatabase; }

    // The table of the program's prefix as a statement names it in the archive ("LOC_S3STAMM" is
    // "QUARVO_LOC_S3STAMM", in the archive's schema when it has one).
    QString ArchiveTable(const QString& ATable) const {
        TQDOBASDatabase& Db = Archive().Connection();
        return Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(ATable));
    }

    QString ArchiveConnection;
    QString ArchiveSchema;
    QStringList ArchiveDrop;
};

} // namespace quarvo::test
