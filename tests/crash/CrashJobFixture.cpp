/*
 * Sets up, fills and takes down the surroundings in which a crash job runs. A job describes its
 * database, empties it and writes an installation whose connection file carries the same
 * connection string and schema, so the program's window and OpenJobDatabase reach the same data.
 * The library and the window are built on first demand, the window loading the library itself, and
 * the files have to be generated before either. Modal dialogs are answered through a process-wide
 * handler that points to the installation which last loaded its library, so one installation
 * should be live at a time.
 */
#include "CrashJobFixture.h"

#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "editors/EditorTestSupport.h"
#include "editors/SystemLibraryOverlay.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MethodTestSupport.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace quarvo::crash {

TJobDatabase JobDatabase(const QString& AKind, const QString& AFolder, const QString& AServer, const QString& AName) {
    // An empty Schema is what marks a SQLite database for the functions here. On the server, kind
    // mes and name Site give the schema QC_MES_SITE.
    if (AServer.isEmpty()) {
        const QString file = AFolder + QLatin1Char('/') + AName + QStringLiteral(".sqlite");
        return {AName, QStringLiteral("DriverID=SQLite;Database=") + file, QString(), file};
    }
    return {AName, AServer, (QStringLiteral("QC_") + AKind + QLatin1Char('_') + AName).toUpper(), QString()};
}

void MakeEmptyDatabase(const TJobDatabase& ADatabase) {
    if (ADatabase.Schema.isEmpty()) {
        // A killed run can leave a journal or write-ahead log behind; SQLite could apply it to the
        // new file of the same name, so these side files go with the database.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(ADatabase.File + QLatin1String(suffix));
        // an empty file is an empty database
        QFile(ADatabase.File).open(QIODevice::WriteOnly);
        return;
    }
    TQDOBASDatabase admin(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("ADMIN"));
    admin.SetShowQDOCursor(false);
    admin.QDO_Open(ADatabase.Connection, true);
    // Without this PostgreSQL sends a notice for a schema that does not exist yet and for the
    // objects dropped by CASCADE.
    admin.QDO_ExecDirect(QStringLiteral("SET client_min_messages = warning"));
    admin.QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS ") + ADatabase.Schema + QStringLiteral(" CASCADE"));
    admin.QDO_ExecDirect(QStringLiteral("CREATE SCHEMA ") + ADatabase.Schema);
    admin.QDO_CloseDataBase();
}

std::unique_ptr<TQClass_Database> OpenJobDatabase(const TJobDatabase& ADatabase) {
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, ADatabase.Name);
    TQDOBASDatabase& connection = database->Connection();
    connection.SetShowQDOCursor(false);
    // Connection string and schema must be in place before INIT_OpenPhysicalLink, which opens the
    // database with them.
    connection.DatabaseSettings().SetConnectionString(TQDO_DataBaseType::FDC_DataBase, ADatabase.Connection);
    if (!ADatabase.Schema.isEmpty()) connection.DatabaseSettings().SetSchema(ADatabase.Schema);
    if (!database->INIT_OpenPhysicalLink(QString(), QString(), true))
        throw TJobCheckFailure("the database " + ADatabase.Name.toStdString() + " does not open");
    return database;
}

void AddJobProject(TQClass_Database& ADatabase, const QString& AProjectID) {
    auto params = CreateRoot<TQClass_ProjectParams>();
    QString error;
    if (!ADatabase.PRJMAN_PrepareProjectParams(*params, AProjectID, AProjectID, QStringLiteral("Ann"), {}, {}, {}, {},
                                               {}, {}, {}, {}, error))
        throw TJobCheckFailure("no project " + AProjectID.toStdString() + ": " + error.toStdString());
    ADatabase.PROJECT_Create(*params);
}

int AddJobObject(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AObjectType,
                 const std::function<void(TQClass_QuarvoObject&)>& ASet) {
    return test::WriteNewObject(ADatabase, AProjectID, AObjectType, ASet, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
}

int CountRows(TQClass_Database& ADatabase, const QString& APrefixTable, const QString& AWhere,
              const QVariantList& AValues) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    QSqlQuery query(connection.QDO_SqlDatabase());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM ") +
                  connection.QDO_GetSchemaTabName(connection.QDO_GetPrefixTabName(APrefixTable)) +
                  (AWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + AWhere));
    // Values are bound by position, so AWhere needs one ? for each of them, in the same order.
    for (const QVariant& value : AValues) query.addBindValue(value);
    if (!query.exec() || !query.next()) throw TJobCheckFailure(query.lastError().text().toStdString());
    return query.value(0).toInt();
}

std::unique_ptr<TQClass_DocumentItem> AddJobDocument(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ASet,
                                                     const QString& AName, const QByteArray& ABytes,
                                                     const QString& AFolder) {
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(AName);
    item->SetADC_TYPE(QStringLiteral("TXT"));
    item->SetADC_DESC(JobDocumentType);
    item->SetADC_DATETIME(EncodeDateTime(2026, 5, 4, 10, 30, 0, 0));
    // The link takes project and object from the set before the item is added to it, so both point
    // to the same object.
    item->SetADCLink_PRJID(ASet.PRJID);
    item->SetADCLink_INVID(ASet.INVID);
    item->ADC_DATA = std::make_unique<TQuarvoStream>(ABytes);
    item->SetADC_SIZE(int(ABytes.size()));
    ADatabase.DOCUMENTS_AddDocumentToFolder(*item, ASet, AFolder);
    return item;
}

// ---------------------------------------------------------------------------------------------------------------

TJobInstallation::TJobInstallation(const QString& AFolder) : FFolder(AFolder + QStringLiteral("/install")) {}

TJobInstallation::~TJobInstallation() {
    // The window goes first because it works with the library and structures freed last. The
    // handler is cleared since its lambda holds this object.
    FWindow.reset();
    test::FreeReleasedForms();
    ExecModalHandler = nullptr;
    if (FLibraryLoaded) {
        FreeSystemLibrary();
        FreeSystemStructures();
    }
}

void TJobInstallation::Make(const QList<TJobDatabase>& ADatabases, const QStringList& AOverlays) const {
    // Removes the whole folder, library and connection files of an earlier trial included, so Make
    // belongs before LoadLibrary and Window.
    QDir(FFolder).removeRecursively();
    QDir().mkpath(FFolder + QStringLiteral("/CONFIG"));
    if (AOverlays.isEmpty()) {
        GenerateSystemLibrary(test::SystemLibrarySourceFolder(), FFolder + QStringLiteral("/SYSLIB/"));
    } else {
        // With overlays the merged sources are written to a folder of their own first, and the
        // library is generated from there.
        const QString sources = FFolder + QStringLiteral("/sources");
        test::WriteSystemLibrarySources(sources, AOverlays);
        GenerateSystemLibrary(sources, FFolder + QStringLiteral("/SYSLIB/"));
    }
    for (const TJobDatabase& database : ADatabases) {
        auto settings = CreateRoot<TQClass_DatabaseSettings>();
        settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, database.Connection);
        if (!database.Schema.isEmpty()) settings->SetSchema(database.Schema);
        settings->SaveQuarvoClassToFile(FFolder + QStringLiteral("/CONFIG/") + database.Name + QStringLiteral(".CON"));
    }
}

void TJobInstallation::LoadLibrary() {
    if (FLibraryLoaded) return;
    CreateSystemStructures();
    test::UseSystemLibraryFolder(FFolder + QStringLiteral("/SYSLIB/"));
    LoadSystemLibrary(false);
    // If an earlier line raises, the flag stays false and the destructor leaves library and
    // structures alone.
    FLibraryLoaded = true;
    // OnWindow and OnDialog are looked up when a dialog opens, so a job may set or change them
    // after this call. The text of a dialog is recorded before it is answered.
    ExecModalHandler = [this](QDialog& ADialog) -> int {
        if (auto* form = dynamic_cast<TQuarvoMethodForm*>(&ADialog)) return OnWindow ? OnWindow(*form) : int(mrCancel);
        Dialogs << test::DialogText(ADialog);
        return OnDialog ? OnDialog(ADialog) : int(mrOk);
    };
    // the server takes the connection's user without a password
    QuarvoUIBridge().UIOnDatabaseLogin = [](const QString&, QString&, QString& APassword, bool) {
        APassword.clear();
        return true;
    };
}

TQuarvoOM& TJobInstallation::Window() {
    if (FWindow) return *FWindow;
    LoadLibrary();
    if (!GLOBAL_Images) GLOBAL_Images = new TGLOBAL_Images;
    FWindow = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + FFolder});
    QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    FWindow->DatabaseRoot()->TreeViewUI_ExpandNode(false);
    return *FWindow;
}

TQOMDB_Database& TJobInstallation::DatabaseNode(const QString& AName) {
    // Window() builds the window on first use; the node belongs to its tree, so the reference is
    // good only as long as the installation keeps the window.
    TQOMDB_Database* node = Window().DatabaseRoot()->FindDatabaseByName(AName);
    if (!node) throw TJobCheckFailure("no database node " + AName.toStdString());
    node->TreeViewUI_ExpandNode(false);
    return *node;
}

QString ContentText(int AContent, int AIndex) {
    // Index 7 gives A 7 Ü or B 7 Ü. The umlaut lies outside ASCII, so a wrong encoding on the way
    // through file, database or report shows up as a different text.
    return QStringLiteral("%1 %2 Ü").arg(QChar(AContent == 0 ? u'A' : u'B')).arg(AIndex);
}

} // namespace quarvo::crash
