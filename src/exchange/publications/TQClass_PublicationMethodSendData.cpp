/*
 * Packs the data of the chosen node into a ZIP archive for sending. InitMethod derives the mode
 * from the node's type, and Execute calls GetFile, which does the main work. A database is zipped
 * directly; for a project, an object or a query a new SQLite file is filled by the matching Fill
 * method, zipped and then deleted. Archives with the layout and the configuration follow if they
 * are asked for. The cancel flag is shared by all these steps and is checked between them.
 */
#include "exchange/publications/TQClass_PublicationMethodSendData.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "document/TQClass_Graphic.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationMethodSendData)

namespace {

// The copy options of a project (measurements with their missing data types and parameters), of an object
// (links removed, documents and measurements) and the formula options of an added object (object tables).
constexpr quint64 ProjectCopyOptions = 448;
// A separate bit that is not contained in 448, so FillProject can switch it on by plain addition:
// 448 + 4 = 452.
constexpr quint64 ProjectDocumentsOption = 4;
constexpr quint64 ObjectAddOptions = 69;
constexpr quint64 ObjectFormulaOptions = 16;

const QString SendDataConnectionName = QStringLiteral("QUARVO_SENDDATA");

// The new database file opened through a connection of its own; its first open makes the system tables. Closed
// (and its connection freed) with the object.
class TSendDatabase {
public:
    // The order is fixed: the link has to exist before its connection can be set up, and the
    // connection string has to be in place before the database is opened. If opening fails, the
    // destructor does not run, but the member pointer still frees the database object.
    explicit TSendDatabase(const QString& AFileName) : FDatabase(CreateRoot<TQClass_Database>()) {
        FDatabase->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, SendDataConnectionName);
        FDatabase->Connection().SetShowQDOCursor(false);
        FDatabase->Connection().DatabaseSettings().SetConnectionString(
            TQDO_DataBaseType::FDC_DataBase, TQDODatabase::QDO_SQLiteConnectionString(AFileName));
        if (!FDatabase->QuarvoOpen(true, QString(), false)) throw EQuarvoError::CreateResFmt(1044, {AFileName});
    }
    // Closing must not let an exception out: a destructor that throws ends the program, and this
    // one also runs while a failed copy is being unwound. The Fill methods hold the object as a
    // local variable, so the file is closed by the time GetFile zips or deletes it.
    ~TSendDatabase() {
        try {
            FDatabase->PROJECT_CloseAll();
            FDatabase->QuarvoClose();
        } catch (...) {
        }
    }
    TSendDatabase(const TSendDatabase&) = delete;
    TSendDatabase& operator=(const TSendDatabase&) = delete;
    TQClass_Database& operator*() const { return *FDatabase; }
    TQClass_Database* operator->() const { return FDatabase.get(); }

private:
    std::unique_ptr<TQClass_Database> FDatabase;
};

// A new project of the send database named after the node, created and opened.
TQClass_DatabaseProject& AddSendProject(TQClass_Database& ADatabase, const QString& AName, const QString& AAuthor,
                                        bool ANewGUID) {
    // The parameters are filled in before PROJECT_Create, which receives them, and the project is
    // opened only once it has been created. Callers read the new project's ID from the result.
    TQClass_DatabaseProject* project = ADatabase.PROJECT_Add();
    TQClass_ProjectParams& params = *project->ProjectParams();
    params.SetPrjName(AName);
    params.SetPrjAuthor(AAuthor);
    params.SetPrjCreateDate(Now());
    // FillQuery asks for a new GUID, as its project gathers objects that may come from several
    // source projects; FillLocation does not.
    if (ANewGUID) params.SetPrjGUID(NewGUIDText());
    params.SetPrjDatabaseName(ADatabase.DatabaseName());
    ADatabase.PROJECT_Create(params);
    ADatabase.PROJECT_Open(*project);
    return *project;
}

// A project that cannot be found gives an empty author and does not stop the export.
QString ProjectAuthor(TQClass_Database& ADatabase, const QString& AProjectID) {
    TQClass_DatabaseProject* project = ADatabase.PROJECT_Needed(AProjectID);
    return project ? project->ProjectParams()->PrjAuthor() : QString();
}

// Loads the object of the source and adds it, with its linked object types prepared, to the project.
void AddObject(TQClass_DBData_Object& AWriter, TQClass_Database& ASource, TQClass_Database& ADestination,
               const QString& AProjectID, int AObjectID, const QString& ADestinationProjectID) {
    auto object = TQClass_QuarvoObject::Database_Create(&ASource);
    AWriter.OBJECT_LoadData(ASource, *object, AProjectID, AObjectID);
    // The destination has to know the object types before OBJECT_Add stores an object that uses
    // them. The list passed on below names just the type of this one object.
    ADestination.OBJECT_PrepareLinkedObjectTypes(object->ObjectDescriptor(), ASource.ObjectTypeDefinitions(),
                                                 ADestinationProjectID, {}, nullptr, nullptr);
    TStringList objectTypes;
    objectTypes.Add(object->ObjectDescriptor());
    AWriter.OBJECT_Add(&ASource, ADestination, *object, ADestinationProjectID,
                       TAddObjectOptions::FromUInt64(ObjectAddOptions),
                       TFormulaCalculationOptions::FromUInt64(ObjectFormulaOptions), objectTypes);
}

} // namespace

TQClass_PublicationMethodSendData::~TQClass_PublicationMethodSendData() = default;

void TQClass_PublicationMethodSendData::InitRuntime() {
    inherited::InitRuntime();
    FGGrafik = std::make_unique<TADCAddGraphic>();
    // Stays null until InitMethod has looked at the node.
    FQOMDB_Database = nullptr;
}

void TQClass_PublicationMethodSendData::DoneRuntime() {
    FGGrafik.reset();
    inherited::DoneRuntime();
}

QString TQClass_PublicationMethodSendData::GetUserClassName() const {
    return GetText(10441);
}

void TQClass_PublicationMethodSendData::InitMethod() {
    FQOMDB_Database = QOMClass ? QOMClass->GetDataBaseKnoten() : nullptr;
    // The first matching type decides. A node of none of these four types leaves the mode as it
    // was.
    if (dynamic_cast<TQOMDB_Database*>(QOMClass)) FDataSendMode = TSendDataMode::tsdm_Database;
    else if (dynamic_cast<TQOMDB_Object*>(QOMClass)) FDataSendMode = TSendDataMode::tsdm_Location;
    else if (dynamic_cast<TQOMDB_Project*>(QOMClass)) FDataSendMode = TSendDataMode::tsdm_Project;
    else if (dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass)) FDataSendMode = TSendDataMode::tsdm_Query;
    FCanUseLayout = false;
}

QString TQClass_PublicationMethodSendData::NodeFileName() const {
    return ValidFileName(QOMClass ? QOMClass->GetUserClassName() : QString());
}

void TQClass_PublicationMethodSendData::Execute() {
    if (FCancel) return;
    // Both checks are needed. GetFile returns an empty name when a query was cancelled, but still
    // returns the archive name when the copying of a project or an object was cancelled, and then
    // only the flag tells.
    if (GetFile().isEmpty() || FCancel) return;
    // Null when there is no graphic or its data is of another class; the layout is left out in
    // that case even if it was asked for.
    auto* graphic = FGGrafik ? dynamic_cast<TQClass_Graphic*>(FGGrafik->GraphicData.get()) : nullptr;
    if (FIncludeLayout && graphic) {
        const QString printName = graphic->GetPrintFileName();
        TQuarvoStream stream;
        graphic->SaveQuarvoClassToStream(stream);
        ZipStreamInPlace(stream, printName + QStringLiteral(".QLO"));
        // The three steps are checked in order, and the file appears under its name only after a
        // successful commit, so a failed write leaves no half archive. The folder name is joined
        // without a separator and therefore has to end with one.
        QSaveFile file(FFolderName + printName + QStringLiteral(".ZIP"));
        if (!file.open(QIODevice::WriteOnly) || file.write(stream.Bytes()) != stream.Size() || !file.commit())
            throw EQuarvoError::CreateResFmt(1044, {file.fileName()});
    }
    if (FIncludeConfig)
        ZipSystemFolders(QString(), IncludeTrailingPathDelimiter(FFolderName) + GetText(2712) + QStringLiteral(".ZIP"),
                         false);
}

void TQClass_PublicationMethodSendData::ZipDataFile(const QString& AFileName, const QString& AArchiveName) {
    ZipOneFile(AFileName, ExtractFilePath(AFileName), AArchiveName, ZipOptProgress | ZipOptAllowCancel);
}

QString TQClass_PublicationMethodSendData::GetFile() {
    if (FExportProgressBegin) FExportProgressBegin(3);
    if (FExportProgressEvent) FExportProgressEvent(1, 3, GetText(2482));
    const auto EndProgress = [this] {
        if (FExportProgressEnd) FExportProgressEnd(this);
    };
    QString archive;
    QString dataFile;
    // Works on the variable itself and not on a copy, so it sees a name assigned later. As long as
    // the name is empty it deletes nothing.
    const auto RemoveDataFile = [&dataFile] {
        if (!dataFile.isEmpty() && QFileInfo::exists(dataFile)) TryDeleteFile(dataFile);
    };
    try {
        if (FDataSendMode == TSendDataMode::tsdm_Database) {
            // The name of the data file stays empty in this branch on purpose: the file zipped
            // here is the user's own database, and RemoveDataFile must not touch it.
            archive = FFolderName + NodeFileName() + QStringLiteral(".ZIP");
            ZipDataFile(Database ? Database->Connection().DesktopDBFileName() : QString(), archive);
        } else {
            dataFile = FFolderName + NodeFileName() + QStringLiteral(".sqlite");
            // a new empty file: its first open makes the system tables
            {
                // Truncating removes what an earlier run may have left under the same name. The
                // block closes the file again before the database opens it.
                QFile file(dataFile);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    throw EQuarvoError::CreateResFmt(1044, {dataFile});
            }
            bool complete = true;
            try {
                switch (FDataSendMode) {
                case TSendDataMode::tsdm_Project: FillProject(dataFile); break;
                case TSendDataMode::tsdm_Location: FillLocation(dataFile); break;
                case TSendDataMode::tsdm_Query: complete = FillQuery(dataFile); break;
                default: break;
                }
            } catch (const std::exception& E) {
                // The error is raised again with text 6030 and keeps its category if it has one.
                // The outer handler then deletes the data file and ends the progress display.
                const auto* error = dynamic_cast<const EQuarvoError*>(&E);
                ReRaiseWithMessageRes(E, 1, 6030, {},
                                      error ? error->ErrorCategorie() : TQuarvoErrorCategorie::EC_Unknown, -1);
            }
            // Only FillQuery can report an incomplete copy, which it does after a cancel.
            if (!complete) {
                RemoveDataFile();
                EndProgress();
                return QString();
            }
            // Only the last extension is exchanged: "House.sqlite" becomes "House.ZIP" in the same
            // folder.
            archive = ChangeFileExt(dataFile, QStringLiteral(".ZIP"));
            if (FCancel) {
                RemoveDataFile();
                EndProgress();
                return archive;
            }
            if (FExportProgressEvent) FExportProgressEvent(2, 3, GetText(2913));
            ZipDataFile(dataFile, archive);
            // The data file is only a step on the way; after zipping, just the archive remains.
            RemoveDataFile();
        }
    } catch (...) {
        RemoveDataFile();
        EndProgress();
        throw;
    }
    EndProgress();
    return archive;
}

void TQClass_PublicationMethodSendData::FillProject(const QString& AFileName) {
    TQClass_DatabaseProject* source = QOMClass ? QOMClass->GetProjekt() : nullptr;
    if (!Database || !source) return;
    TSendDatabase destination(AFileName);
    TAddObjectOptions options = TAddObjectOptions::FromUInt64(ProjectCopyOptions);
    // A project for which this test holds is copied with the additional option, 452 in place of
    // 448.
    if (Database->INFO_ProjektHasADC(source->DatabaseProject_ProjectID()))
        options = TAddObjectOptions::FromUInt64(ProjectCopyOptions + ProjectDocumentsOption);
    // This call copies the project as a whole, so AddSendProject is not used as it is for objects
    // and queries.
    DBData_Object()->PROJECT_CopyToSendData(*Database, *destination, *source, options);
}

void TQClass_PublicationMethodSendData::FillLocation(const QString& AFileName) {
    if (!Database || !QOMClass) return;
    const QString projectID = QOMClass->PRJ_ID();
    const int objectID = QOMClass->LOC_ID();
    TSendDatabase destination(AFileName);
    TQClass_DatabaseProject& project =
        AddSendProject(*destination, QOMClass->GetUserClassName(), ProjectAuthor(*Database, projectID), false);
    const QString destinationID = project.DatabaseProject_ProjectID();
    // The data types are added before the object, so that its measurements find them in the
    // destination.
    destination->MEASUREMENTS_AddDataTypes(*Database, projectID);
    AddObject(*DBData_Object(), *Database, *destination, projectID, objectID, destinationID);
    destination->PROJECT_Close(project);
}

bool TQClass_PublicationMethodSendData::FillQuery(const QString& AFileName) {
    TQClass_QQQuery* query = QOMClass && Database ? QOMClass->ExecutedObjectQueryNeeded() : nullptr;
    TQClass_QQResultObjects* results = query && query->QueryResult() ? query->QueryResult()->Objects() : nullptr;
    // Without a query or a result the count is 0: the loop does not run, and the file holds a
    // project without objects.
    const int count = results ? results->Count() : 0;
    TSendDatabase destination(AFileName);
    // Results may come from different projects; the author is taken from the project of the first
    // one.
    const TQClass_QQResultObject* first = count > 0 ? results->ResultObject(0) : nullptr;
    TQClass_DatabaseProject& project = AddSendProject(
        *destination, QOMClass ? QOMClass->GetUserClassName() : QString(),
        first ? ProjectAuthor(*Database, first->PRJID()) : QString(), true);
    const QString destinationID = project.DatabaseProject_ProjectID();
    destination->MEASUREMENTS_AddDataTypes(*Database, QString());
    // One step more than there are results: 5 results give a total of 6 and the steps 1 to 5. This
    // begin is nested in the one of GetFile, so it needs its own end on both ways out.
    if (FExportProgressBegin) FExportProgressBegin(count + 1);
    try {
        for (int i = 0; i < count && !FCancel; ++i) {
            const TQClass_QQResultObject* result = results->ResultObject(i);
            if (FExportProgressEvent) FExportProgressEvent(i + 1, count + 1, result ? result->VisName() : QString());
            // The flag is asked again because the progress event just before may have set it;
            // otherwise one more object would be copied after the cancel.
            if (!result || FCancel) continue;
            AddObject(*DBData_Object(), *Database, *destination, result->PRJID(), result->LocationID(),
                      destinationID);
        }
    } catch (...) {
        if (FExportProgressEnd) FExportProgressEnd(this);
        throw;
    }
    if (FExportProgressEnd) FExportProgressEnd(this);
    destination->PROJECT_Close(project);
    // False makes GetFile delete the file and return an empty name. The send database is closed on
    // leaving this method, before that deletion.
    return !FCancel;
}

} // namespace quarvo
