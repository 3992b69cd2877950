// The saving process of the crash tests. It saves one kind of data again and again, alternating between two known
// contents, until it is killed; a fresh run of it then reads back what is there.
//
//   quarvo_crash_saver prepare KIND FOLDER [CONNECTION]         saves content 0 from scratch (a database table is
//                                                               created)
//   quarvo_crash_saver save    KIND FOLDER CONNECTION FIRST     prints "ready", then saves content FIRST (0 or 1),
//                                                               the other, FIRST again, ... for ever, printing
//                                                               "saved" after each save
//   quarvo_crash_saver measure KIND FOLDER CONNECTION FIRST     as save, but ends after the second save (content
//                                                               FIRST, then the other)
//   quarvo_crash_saver hold    KIND FOLDER CONNECTION FIRST     prints "ready", saves content FIRST and stops for
//                                                               good after the first batch of 500 rows, printing
//                                                               "batch"
//   quarvo_crash_saver check   KIND FOLDER [CONNECTION]         reads the data back and prints the number of the
//                                                               content it holds (exit code 0); anything else, or
//                                                               an error while reading, is printed with exit code 1
//
// KIND is one of: class (a class file), ini (one write of an INI file), text (the UTF-8 text file), zip (an archive
// written by the program), sqlite and pg (a table replaced in one transaction: delete of the old rows, insert of the
// new ones), objsqlite and objpg (a site object saved with its layer table replaced). CONNECTION is the connection
// string with login for pg and objpg.
#include "base/QuarvoStrings.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_CommandSets.h"
#include "database/QDO_ObjectTables.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SiteObjectFixture.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "tables/TQClass_SystemStructures.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/text/TQClass_StringResources.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "support/RegisterAllClassIds.h"
#include "support/GlobalDefinitions.h"
#include "CrashDatabaseJobs.h"
#include "CrashFileJobs.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace quarvo;

namespace {

// A failed check: the message goes to the driver.
struct CheckFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString Arg(const QStringList& AArgs, int AIndex) {
    return AArgs.value(AIndex);
}

// The two contents of every kind differ in their size as well, so that a mixture of both cannot pass for either.
int CountOf(int AContent, int ASize) {
    return AContent == 0 ? ASize : ASize * 2 / 3;
}

QString LineOf(int AContent, int AIndex) {
    return QStringLiteral("%1 line %2: Bohrung Ü-%3 / Schicht äöß").arg(AContent == 0 ? u'A' : u'B').arg(AIndex).arg(
        AIndex * 7 + AContent);
}

// ---------------------------------------------------------------------------------------------------- the kinds

class TCrashKind {
public:
    virtual ~TCrashKind() = default;
    virtual void Prepare() = 0;
    // Called once before the saves of the loop begin (and before "ready").
    virtual void BeforeSaves() {}
    // Called once before the two timed saves of "measure", whose first writes content AFirst.
    virtual void BeforeMeasure(int AFirst) { (void)AFirst; }
    virtual void Save(int AContent) = 0;
    // The content that the data holds; raises CheckFailure (or the reader's error) for anything else.
    virtual int Check() = 0;
};

// Which of the two contents the value equals; CheckFailure when neither.
template <class T, class F> int WhichOf(const T& AValue, F&& AContent, const char* AWhat) {
    for (int content = 0; content < 2; ++content)
        if (AValue == AContent(content)) return content;
    throw CheckFailure(std::string(AWhat) + " holds neither content");
}

class TClassFileKind final : public TCrashKind {
public:
    explicit TClassFileKind(const QString& AFolder) : FFile(AFolder + QStringLiteral("/fields.qfd")) {}

    void Prepare() override { Save(0); }
    void Save(int AContent) override { Content(AContent)->SaveQuarvoClassToFile(FFile); }
    int Check() override {
        auto loaded = CreateRoot<TQClass_FieldDefs>();
        loaded->LoadQuarvoClassFromFile(FFile, true);
        return WhichOf(Bytes(*loaded), [this](int C) { return Bytes(*Content(C)); }, "the class file");
    }

private:
    static std::unique_ptr<TQClass_FieldDefs> Content(int AContent) {
        auto defs = CreateRoot<TQClass_FieldDefs>();
        for (int i = 0; i < CountOf(AContent, 1500); ++i) {
            const QString name = QStringLiteral("F%1_%2").arg(AContent).arg(i);
            if (i % 3 == 0)
                defs->AddIntFieldDef(name, LineOf(AContent, i));
            else
                defs->AddTextFieldDef(name, 10 + i % 200, LineOf(AContent, i));
        }
        return defs;
    }
    static QByteArray Bytes(TQ_Quarvo& AObject) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        AObject.SaveQuarvoClassToStream(buffer);
        return buffer.data();
    }
    QString FFile;
};

class TIniKind final : public TCrashKind {
public:
    explicit TIniKind(const QString& AFolder) : FIni(AFolder + QStringLiteral("/crash.ini")) {}

    void Prepare() override {
        QFile::remove(FIni.FileName());
        FIni.WriteString(QStringLiteral("Kept"), QStringLiteral("Name"), QStringLiteral("stays as it is"));
        FIni.WriteString(QStringLiteral("Other"), QStringLiteral("Name"), QStringLiteral("stays too"));
        // The data's section is written anew at the end of the file by every save.
        Save(0);
    }
    void Save(int AContent) override { FIni.WriteSectionValues(QStringLiteral("Data"), Content(AContent)); }
    int Check() override {
        TStringList sections, values;
        FIni.ReadSections(sections);
        if (sections.Text() != QStringLiteral("Kept\r\nOther\r\nData\r\n"))
            throw CheckFailure("the INI file's sections are " + sections.Text().toStdString());
        if (FIni.ReadString(QStringLiteral("Kept"), QStringLiteral("Name"), QString()) !=
                QStringLiteral("stays as it is") ||
            FIni.ReadString(QStringLiteral("Other"), QStringLiteral("Name"), QString()) != QStringLiteral("stays too"))
            throw CheckFailure("the INI file's other sections changed");
        FIni.ReadSectionValues(QStringLiteral("Data"), values);
        return WhichOf(values.Text(), [](int C) { return Content(C).Text(); }, "the INI file");
    }

private:
    static TStringList Content(int AContent) {
        TStringList lines;
        for (int i = 0; i < CountOf(AContent, 400); ++i) lines.Add(QStringLiteral("Key%1=").arg(i) + LineOf(AContent, i));
        return lines;
    }
    TExtIniFile FIni;
};

class TTextKind final : public TCrashKind {
public:
    explicit TTextKind(const QString& AFolder) : FFile(AFolder + QStringLiteral("/text.txt")) {}

    void Prepare() override { Save(0); }
    void Save(int AContent) override { SaveTextFileUTF8(FFile, Content(AContent)); }
    int Check() override { return WhichOf(LoadTextFileUTF8(FFile), Content, "the text file"); }

private:
    static QString Content(int AContent) {
        QString text;
        for (int i = 0; i < CountOf(AContent, 6000); ++i) text += LineOf(AContent, i) + QStringLiteral("\r\n");
        return text;
    }
    QString FFile;
};

class TZipKind final : public TCrashKind {
public:
    explicit TZipKind(const QString& AFolder) : FFolder(AFolder), FArchive(AFolder + QStringLiteral("/files.zip")) {}

    void Prepare() override {
        for (int content = 0; content < 2; ++content) {
            QDir(Source(content)).removeRecursively();
            for (const auto& [name, bytes] : Content(content)) {
                ForceFileFolder(Source(content) + name);
                QFile file(Source(content) + name);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    throw CheckFailure("cannot write the source files");
            }
        }
        Save(0);
    }
    void Save(int AContent) override {
        TStringList files;
        for (const auto& entry : Content(AContent)) files.Add(Source(AContent) + entry.first);
        ZipFileList(files, Source(AContent), FArchive, 0);
    }
    int Check() override {
        QTemporaryDir target(FFolder + QStringLiteral("/unzip-XXXXXX"));
        UnzipFileToFolder(FArchive, target.path(), 0);
        std::map<QString, QByteArray> unpacked;
        TStringList found;
        FindFilesByMasks(target.path(), QStringLiteral("*"), found, true);
        for (const QString& file : found) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) throw CheckFailure("cannot read an unpacked file");
            unpacked[QDir(target.path()).relativeFilePath(file)] = f.readAll();
        }
        return WhichOf(unpacked, Content, "the archive");
    }

private:
    QString Source(int AContent) const { return FFolder + QStringLiteral("/source%1/").arg(AContent); }
    // Entry name -> bytes: a text that packs well and bytes that do not.
    static std::map<QString, QByteArray> Content(int AContent) {
        QByteArray text, noise;
        for (int i = 0; i < CountOf(AContent, 4000); ++i) text += LineOf(AContent, i).toUtf8() + "\r\n";
        quint32 x = 2463534242u + AContent;
        for (int i = 0; i < CountOf(AContent, 200000); ++i) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            noise += char(x);
        }
        return {{QStringLiteral("logs/text.txt"), text}, {QStringLiteral("noise.bin"), noise}};
    }
    QString FFolder;
    QString FArchive;
};

// A table replaced as a whole: the old rows deleted and the new ones inserted in one transaction.
class TTableKind final : public TCrashKind {
public:
    explicit TTableKind(const QString& AConnection, const QString& ASchema)
        : FDb(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("CRASH")) {
        FDb.QDO_Open(AConnection, true);
        if (!ASchema.isEmpty()) {
            FDb.QDO_ExecDirect(QStringLiteral("SET client_min_messages = warning"));
            FSchema = ASchema;
        }
    }

    void Prepare() override {
        if (!FSchema.isEmpty()) {
            FDb.QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS ") + FSchema + QStringLiteral(" CASCADE"));
            FDb.QDO_ExecDirect(QStringLiteral("CREATE SCHEMA ") + FSchema);
        } else {
            FDb.QDO_ExecDirect(QStringLiteral("DROP TABLE IF EXISTS ") + TableName);
        }
        UseSchema();
        auto table = Content(0);
        FDb.CreateTableInDB(*table->TableStructure()->GetFieldDefs(), TableName);
        Save(0);
    }
    void Save(int AContent) override {
        UseSchema();
        auto table = Checked(AContent);
        FDb.QDO_BeginTransaction();
        try {
            FDb.QDO_ExecDirect(QStringLiteral("DELETE FROM ") + FDb.QDO_GetSchemaTabName(TableName));
            FDb.InsertTableData(TableName, *table, true);
            FDb.QDO_CommitTransaction();
        } catch (...) {
            FDb.QDO_RollbackTransaction();
            throw;
        }
    }
    int Check() override {
        UseSchema();
        auto read = Checked(-1);
        FDb.ReadTableContent(QStringLiteral("SELECT * FROM ") + FDb.QDO_GetSchemaTabName(TableName) +
                                 QStringLiteral(" ORDER BY K"),
                             *read, {});
        return WhichOf(Rows(*read), [](int C) { return Rows(*Content(C)); }, "the table");
    }

private:
    static inline const QString TableName = QStringLiteral("QUARVO_CRASH");

    void UseSchema() {
        if (!FSchema.isEmpty()) FDb.DatabaseSettings().SetSchema(FSchema);
    }
    // The content with the physical types of the table's columns, as the program's tables have them.
    std::unique_ptr<TQClass_Table> Checked(int AContent) {
        auto table = Content(AContent);
        FDb.CheckTableInDB(TableName, TDDLAction::tddl_Check, *table->TableStructure()->GetFieldDefs(), {}, QString());
        return table;
    }
    // The rows of the content; an empty table of the same structure for -1.
    static std::unique_ptr<TQClass_Table> Content(int AContent) {
        auto table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
        fields.AddIntFieldDef(QStringLiteral("K"), QString());
        fields.AddTextFieldDef(QStringLiteral("T"), 80, QString());
        fields.AddMemoFieldDef(QStringLiteral("M"), QString());
        for (int i = 0; AContent >= 0 && i < CountOf(AContent, 600); ++i) {
            TQClass_Record& record = *table->AppendRecord();
            record.SetValue(0, QString::number(i));
            record.SetValue(1, LineOf(AContent, i));
            record.SetValue(2, LineOf(AContent, i).repeated(1 + i % 5));
        }
        return table;
    }
    static QStringList Rows(const TQClass_Table& ATable) {
        QStringList rows;
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            const TQClass_Record& record = *ATable.GetRecord(r);
            rows << record.GetValue(0) + u'|' + record.GetValue(1) + u'|' + record.GetValue(2);
        }
        return rows;
    }

    TQDOBASDatabase FDb;
    QString FSchema;
};

const QString CrashProjectID = QStringLiteral("P00001");

// A database whose project list names the project of the crash tests.
class TCrashDatabase : public TQClass_Database {
    QUARVO_CLASS(TCrashDatabase, TQClass_Database)
public:
    QString GetProjectGUID(const QString& APrjID) const override {
        return APrjID == CrashProjectID ? QStringLiteral("{C1}") : QString();
    }
};

} // namespace

QUARVO_CLASS_IMPL(TCrashDatabase)

namespace {

// A site object saved through its database object, its layer table replaced as a whole (1,000 or 666 layers in
// batches of 500) next to changed general data, all in the save's one transaction.
class TSiteObjectKind final : public TCrashKind {
public:
    TSiteObjectKind(const QString& AConnection, const QString& ASchema, const QString& AFile = QString())
        : FConnection(AConnection), FSchema(ASchema), FFile(AFile) {
        CreateSystemStructures();
        test::SiteObjectFixture types;
        quarvo::test::SetGlobalObjectTypeDefinitions(types.Definitions());
    }

    void Prepare() override {
        if (!FSchema.isEmpty()) {
            TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("CRASH"));
            db.QDO_Open(FConnection, true);
            db.QDO_ExecDirect(QStringLiteral("SET client_min_messages = warning"));
            db.QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS ") + FSchema + QStringLiteral(" CASCADE"));
            db.QDO_ExecDirect(QStringLiteral("CREATE SCHEMA ") + FSchema);
        } else {
            QFile::remove(FFile);
            QFile(FFile).open(QIODevice::WriteOnly); // an empty file is an empty database
        }
        auto database = Open();
        auto object = TQClass_QuarvoObject::Database_Create(database.get());
        object->RUNTIME_InitialisationNewInProject(ProjectGUID, ProjectID, ObjectID, database->ObjectTypeDefinitions(),
                                                   QLatin1String(test::SiteObjectFixture::ObjectType));
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LOCREGCmd(*database, *object, TExeCmdAction::tecmd_insert);
        BeforeSaves();
        Save(0);
    }
    // The database opened and the object loaded once: a save changes the object and writes it.
    void BeforeSaves() override {
        FDatabase = Open();
        FObject = TQClass_QuarvoObject::Database_Create(FDatabase.get());
        FPersistence->OBJECT_LoadData(*FDatabase, *FObject, ProjectID, ObjectID);
    }
    void Save(int AContent) override {
        TQClass_QuarvoObject* object = FObject.get();
        object->GENDATA_FindRecord(QStringLiteral("GENMAIN"));
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("content %1").arg(AContent), true);
        object->TABLES_DeleteTable(QStringLiteral("LAYERS"));
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // Each layer deeper than the one before: the load sorts by depth and layer, and rows of equal keys would come
        // back in the server's order, which a server may change once it reuses the room of deleted rows.
        const int depth = layers->FindFieldIndex(QStringLiteral("DEPTHTO"));
        const int layer = layers->FindFieldIndex(QStringLiteral("LAYERID"));
        const int component = layers->FindFieldIndex(QStringLiteral("LAYERCNTR"));
        for (int i = 1; i <= CountOf(AContent, 1000); ++i) {
            TQClass_Record* record = layers->TableData()->AppendRecord(i, true);
            record->SetValue(layers->FindFieldIndex(QStringLiteral("PETRO")), LayerOf(AContent, i));
            record->SetValue(depth, QString::number(i));
            record->SetValue(layer, QString::number(i));
            record->SetValue(component, QStringLiteral("0"));
        }
        layers->TableData()->DuplRecIDsLoaded = true;
        FPersistence->OBJECT_SaveData(*FDatabase, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    int Check() override {
        auto database = Open();
        auto object = TQClass_QuarvoObject::Database_Create(database.get());
        auto persistence = CreateRoot<TQClass_DBData_Object>();
        persistence->OBJECT_LoadData(*database, *object, ProjectID, ObjectID);
        const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
        QStringList rows;
        for (int i = 0; layers && i < layers->RecordCount(); ++i)
            rows << layers->GetRecord(i)->GetValue(QStringLiteral("PETRO"));
        const int content = WhichOf(rows, [](int C) {
            QStringList expected;
            for (int i = 1; i <= CountOf(C, 1000); ++i) expected << LayerOf(C, i);
            return expected;
        }, "the layer table");
        if (object->GENDATA_GetShortName() != QStringLiteral("content %1").arg(content))
            throw CheckFailure("the general data belong to the other content");
        return content;
    }

private:
    static QString LayerOf(int AContent, int AIndex) {
        return QStringLiteral("%1 Schicht %2 Ü").arg(AContent == 0 ? u'A' : u'B').arg(AIndex);
    }
    static inline const QString ProjectID = CrashProjectID;
    static inline const QString ProjectGUID = QStringLiteral("{C1}");
    static constexpr quint32 ObjectID = 7;

    std::unique_ptr<TQClass_Database> Open() const {
        std::unique_ptr<TQClass_Database> database = CreateRoot<TCrashDatabase>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("CRASH"));
        if (!FSchema.isEmpty()) database->Connection().DatabaseSettings().SetSchema(FSchema);
        database->Connection().QDO_Open(FConnection, true);
        if (!FSchema.isEmpty()) database->Connection().QDO_ExecDirect(QStringLiteral("SET client_min_messages = warning"));
        database->STRUCTURE_PrepareDatabase();
        database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(test::SiteObjectFixture::ObjectType), nullptr,
                                                  ProjectID, {}, {}, {});
        return database;
    }

    QString FConnection;
    QString FSchema;
    QString FFile;
    std::unique_ptr<TQClass_Database> FDatabase;
    std::unique_ptr<TQClass_QuarvoObject> FObject;
    std::unique_ptr<TQClass_DBData_Object> FPersistence = CreateRoot<TQClass_DBData_Object>();
};

std::unique_ptr<TCrashKind> NewKind(const QString& AKind, const QString& AFolder, const QString& AConnection) {
    if (AKind == QLatin1String("class")) return std::make_unique<TClassFileKind>(AFolder);
    if (AKind == QLatin1String("ini")) return std::make_unique<TIniKind>(AFolder);
    if (AKind == QLatin1String("text")) return std::make_unique<TTextKind>(AFolder);
    if (AKind == QLatin1String("zip")) return std::make_unique<TZipKind>(AFolder);
    if (AKind == QLatin1String("sqlite")) {
        const QString file = AFolder + QStringLiteral("/crash.db");
        if (!QFile::exists(file)) QFile(file).open(QIODevice::WriteOnly); // an empty file is an empty database
        return std::make_unique<TTableKind>(QStringLiteral("DriverID=SQLite;Database=") + file, QString());
    }
    if (AKind == QLatin1String("pg")) return std::make_unique<TTableKind>(AConnection, QStringLiteral("QCRASH"));
    if (AKind == QLatin1String("objsqlite")) {
        const QString file = AFolder + QStringLiteral("/object.db");
        if (!QFile::exists(file)) QFile(file).open(QIODevice::WriteOnly);
        return std::make_unique<TSiteObjectKind>(QStringLiteral("DriverID=SQLite;Database=") + file, QString(), file);
    }
    if (AKind == QLatin1String("objpg")) return std::make_unique<TSiteObjectKind>(AConnection, QStringLiteral("QCRASHOBJ"));
    if (auto job = crash::DatabaseJobKind<TCrashKind>(AKind, AFolder, AConnection)) return job;
    if (auto job = crash::FileJobKind<TCrashKind>(AKind, AFolder)) return job;
    throw CheckFailure("unknown kind " + AKind.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    quarvo::crash::UseRuntimeFolder();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = Arg(args, 1);
    quarvo::test::RegisterAllClassIds();
    LoadStringResources();
    try {
        auto kind = NewKind(Arg(args, 2), Arg(args, 3), Arg(args, 4));
        const int first = Arg(args, 5).toInt() == 0 ? 0 : 1;
        // A line to the driver: "ready" when the saves begin, "saved" after each save.
        const auto tell = [](const char* AWhat) {
            std::printf("%s\n", AWhat);
            std::fflush(stdout);
        };
        if (mode == QLatin1String("prepare")) {
            kind->Prepare();
        } else if (mode == QLatin1String("save")) {
            kind->BeforeSaves();
            tell("ready");
            for (int content = first;; content = 1 - content) {
                kind->Save(content);
                tell("saved");
            }
        } else if (mode == QLatin1String("measure")) {
            kind->BeforeMeasure(first);
            kind->BeforeSaves();
            tell("ready");
            for (const int content : {first, 1 - first}) {
                kind->Save(content);
                tell("saved");
            }
        } else if (mode == QLatin1String("hold")) {
            // one save that stops for good after its first full batch of rows, to be killed there
            QDOExecuteBatchHook = [](int ARowCount) {
                if (ARowCount < QDO_ReplaceBatchRows) return;
                std::printf("batch\n");
                std::fflush(stdout);
                for (;;) QThread::sleep(1);
            };
            kind->BeforeSaves();
            tell("ready");
            kind->Save(first);
        } else if (mode == QLatin1String("check")) {
            std::printf("%d\n", kind->Check());
        } else {
            std::fprintf(
                stderr, "usage: quarvo_crash_saver prepare|save|measure|hold|check KIND FOLDER [CONNECTION [FIRST]]\n");
            return 2;
        }
    } catch (const std::exception& E) {
        std::printf("error: %s\n", E.what());
        return 1;
    }
    return 0;
}
