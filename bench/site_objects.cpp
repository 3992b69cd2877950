// Loading site objects from a SQLite project database.
//
// LoadGeneralData: OBJECT_LoadData with the table set {1} for each of 9,999 objects of one project (the most that
// the four-digit object number of an inventory id allows; object type
// "TESTBORE" of the site-object tests: two general-data tables, one general-data row per object), against raw
// QSqlQuery reads of the same rows in the same run: one prepared select per object and table, its values fetched as
// texts. The load also makes the site object, copies its object type's definitions and prepares its temporary
// tables, so the ratio is the price of a whole object over its bare rows; it must stay at 40 or below.
//
// DataSeqImport: DATASEQ_Import of a column file of 100,000 lines (depth and one value) into a new object of the same
// type with its data-sequence register made an ordinary table (the values kept as rows), followed by OBJECT_SaveData,
// against raw QSqlQuery inserts of the same 100,000 value rows in one transaction, in the same run. Each round saves
// a new object; making it and the next one's rows lie outside the time measured. The goal is 3 or below; measured
// 2.3 in instructions under callgrind (5.46 against 2.37 billion; 2.8 before the import wrote its numbers in place
// and the tables stopped looking up ids in empty id lists) and 2.3 to 2.7 in wall time on a busy machine (median of
// five 2.5: 1.04 s against 0.42 s). What remains is the work per record of the object tables (the values copied into
// the values table, the rows of the change set, the temporary tables made again after the save, the stored record
// ids made twice).
//
// ProjectCopy/CopyProjectInOneTransaction: the same copy as the copy-project window runs it (the project registered
// and copied in one transaction, the object types' tables checked before it), against the same inserts.
//
// ProjectCopy: PROJECT_Copy of a project of 1,000 objects (general data, 10 layers and 2 samples each) into a new
// project of the same SQLite database, against raw QSqlQuery inserts of the same rows (registry, general data,
// layers, samples and their registry rows) with one transaction per object, in the same run. The copy also loads
// each object whole, re-keys it, takes new GUIDs, runs its formulas and writes its history rows. The goal is 5 or
// below; measured 4.6, 5.2 and 5.7 in three runs on a busy machine (8 to 10 s against 1.6 to 1.7 s; 5.7 before each
// object type of the copy was prepared only once), so it is not met reliably. Most of the time goes into copying and
// freeing the object-type definitions that every loaded object takes, as in LoadGeneralData.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "definitions/TQClass_DataSeqImportFilter.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/management/ProjectCopyRun.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/StringList.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
const QString ProjectGUID = QStringLiteral("{0E5C3A1F-6B2D-4C8E-9F71-2A4B6C8D0E1F}");
constexpr int ObjectCount = 9999;

struct TSiteFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
};

TSiteFixture& SiteFixture() {
    static TSiteFixture* fixture = [] {
        auto f = new TSiteFixture;
        f->Database = bench::OpenSiteObjectDatabase(f->Dir, QStringLiteral("bench"), ProjectID, ProjectGUID);
        QSqlDatabase db = f->Database->Connection().QDO_SqlDatabase();
        db.transaction();
        QSqlQuery objects(db);
        objects.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID,LOCID,LOCTYPE,INVID,OPT_PARAM,"
                                       "PHYSFILE,ProjectGUID) VALUES (?,?,'TESTBORE',?,0,'20240131',?)"));
        QSqlQuery general(db);
        general.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_GENMAIN (PRJ_ID,LOCID,RECID,SHORTNAME,LONGNAME,XCOORD,"
                                       "YCOORD,ZCOORDB,ZCOORDE,ARNUM,TK25,REMARK) VALUES (?,?,1,?,?,?,?,?,?,?,?,?)"));
        QVariantList ids, numbers, invids, guids, shorts, longs, xs, ys, zb, ze, arnum, tk25, remarks;
        for (int k = 1; k <= ObjectCount; ++k) {
            ids.append(ProjectID);
            numbers.append(k);
            invids.append(ProjectID + QStringLiteral("%1BRG000").arg(k, 4, 10, QLatin1Char('0')));
            guids.append(ProjectGUID);
            shorts.append(QStringLiteral("B %1").arg(k));
            longs.append(QStringLiteral("Borehole %1 at the north gate").arg(k));
            xs.append(3500000.0 + k * 1.25);
            ys.append(5700000.0 + k * 0.75);
            zb.append(101.5);
            ze.append(12.0 + k % 7);
            arnum.append(QString::number(k));
            tk25.append(QStringLiteral("3546"));
            remarks.append(QStringLiteral("drilled dry"));
        }
        for (QVariantList* column : {&ids, &numbers, &invids, &guids}) objects.addBindValue(*column);
        for (QVariantList* column : {&ids, &numbers, &shorts, &longs, &xs, &ys, &zb, &ze, &arnum, &tk25, &remarks})
            general.addBindValue(*column);
        if (!objects.execBatch() || !general.execBatch()) qFatal("the object rows could not be written");
        db.commit();
        return f;
    }();
    return *fixture;
}

void LoadGeneralData_OBJECT_LoadData(benchmark::State& state) {
    TSiteFixture& f = SiteFixture();
    auto loader = CreateRoot<TQClass_DBData_Object>();
    TLTO_TabSet general;
    general.Include(1);
    int loaded = 0;
    for (auto _ : state) {
        loaded = 0;
        for (int k = 1; k <= ObjectCount; ++k) {
            auto object = TQClass_QuarvoObject::Database_Create(f.Database.get());
            loader->OBJECT_LoadData(*f.Database, *object, ProjectID, k, general, {});
            loaded += object->TABLES_FindTable(QStringLiteral("GENMAIN")) ? 1 : 0;
        }
    }
    state.counters["objects"] = loaded;
}

void LoadGeneralData_QSqlQuery(benchmark::State& state) {
    TSiteFixture& f = SiteFixture();
    const QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    int rows = 0;
    for (auto _ : state) rows = bench::ReadGeneralDataRows(db, ProjectID, ObjectCount);
    state.counters["rows"] = rows;
}

// ---- importing a long data sequence and saving it

constexpr int ImportLines = 100000;

struct TImportFixture {
    QTemporaryDir Dir;
    QString ColumnFile;
    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
    std::unique_ptr<TQClass_DBData_Object> Persistence = CreateRoot<TQClass_DBData_Object>();
    int NextObjectID = 1;
};

QString ImportDepth(int ALine) {
    return QString::number(ALine * 0.01, 'f', 2);
}

QString ImportValue(int ALine) {
    return QString::number(ALine % 997 + 0.25, 'f', 2);
}

TImportFixture& ImportFixture() {
    static TImportFixture* fixture = [] {
        auto f = new TImportFixture;
        f->Definitions = bench::SiteObjectTypes(bench::StoreDataSequencesAsRows);
        f->Database = bench::OpenBenchDatabase<bench::TBenchProjectDatabase>(f->Dir, QStringLiteral("benchimport"));
        f->Database->SetProject(ProjectID, ProjectGUID);
        f->Database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(test::SiteObjectFixture::ObjectType),
                                                     f->Definitions.get(), ProjectID, {}, {}, {});
        TStringList lines;
        for (int i = 1; i <= ImportLines; ++i) lines.Add(ImportDepth(i) + QLatin1Char(' ') + ImportValue(i));
        f->ColumnFile = f->Dir.path() + QStringLiteral("/values.txt");
        lines.SaveToFile(f->ColumnFile);
        return f;
    }();
    return *fixture;
}

std::unique_ptr<TQClass_QuarvoObject> NewImportObject(TImportFixture& AFixture) {
    const int objectID = AFixture.NextObjectID++;
    auto object = TQClass_QuarvoObject::Database_Create(AFixture.Database.get());
    object->RUNTIME_InitialisationNewInProject(ProjectGUID, ProjectID, quint32(objectID),
                                               AFixture.Database->ObjectTypeDefinitions(),
                                               QLatin1String(test::SiteObjectFixture::ObjectType));
    object->RUNTIME_PrepareAfterCreate();
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("CPT %1").arg(objectID), true);
    AFixture.Persistence->OBJECT_LOCREGCmd(*AFixture.Database, *object, TExeCmdAction::tecmd_insert);
    return object;
}

void DataSeqImport_DATASEQ_Import(benchmark::State& state) {
    TImportFixture& f = ImportFixture();
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    std::unique_ptr<TQClass_QuarvoObject> object;
    int values = 0;
    for (auto _ : state) {
        state.PauseTiming();
        object.reset();
        object = NewImportObject(f);
        filter->ResetRuntimeParams();
        filter->ImportFileName = f.ColumnFile;
        filter->SetDecimalDelimiter(QStringLiteral("."));
        filter->SetSeriesCount(1);
        filter->SetSeriesName(0, QStringLiteral("Qc"));
        filter->SetSeriesDecimals(0, 2);
        state.ResumeTiming();
        object->DATASEQ_Import(filter.get());
        f.Persistence->OBJECT_SaveData(*f.Database, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        state.PauseTiming();
        values = object->TABLES_FindTableByType(11) ? object->TABLES_FindTableByType(11)->RecordCount() : 0;
        state.ResumeTiming();
    }
    state.counters["values"] = values;
}

void DataSeqImport_QSqlQuery(benchmark::State& state) {
    TImportFixture& f = ImportFixture();
    QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        const int objectID = f.NextObjectID++;
        QVariantList projects, objects, ids, sequences, depths, values;
        for (int i = 1; i <= ImportLines; ++i) {
            projects << ProjectID;
            objects << objectID;
            ids << i;
            sequences << 1;
            depths << ImportDepth(i).toDouble();
            values << ImportValue(i);
        }
        state.ResumeTiming();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO QUARVO_LOC_SNDVALS (PRJ_ID,LOCID,RECID,SNDID,DEPTH,SNDVALUE) VALUES (?,?,?,?,?,?)"));
        for (QVariantList* column : {&projects, &objects, &ids, &sequences, &depths, &values})
            insert.addBindValue(*column);
        if (!insert.execBatch()) state.SkipWithError("the rows could not be written");
        db.commit();
    }
}

// ---- copying a project

constexpr int CopyObjects = 1000;
constexpr int CopyLayers = 10;
constexpr int CopySamples = 2;
const QString CopySource = QStringLiteral("C00001");

struct TCopyFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_DBData_Object> Persistence = CreateRoot<TQClass_DBData_Object>();
    int NextProject = 2;
    // A new project of the database, listed and registered; its id.
    QString NewProject() {
        const QString id = QStringLiteral("C%1").arg(NextProject++, 5, 10, QLatin1Char('0'));
        bench::CreateBenchProject(*Database, id, QStringLiteral("Copy ") + id);
        return id;
    }
};

TCopyFixture& CopyFixture() {
    static TCopyFixture* fixture = [] {
        auto f = new TCopyFixture;
        QuarvoObjectTypeDefinitions = bench::SiteObjectTypes().release();
        f->Database = bench::OpenBenchDatabase<TQClass_Database>(f->Dir, QStringLiteral("benchcopy"));
        f->NextProject = 1;
        f->NewProject();
        const QString type = QLatin1String(test::SiteObjectFixture::ObjectType);
        for (int k = 1; k <= CopyObjects; ++k) {
            QString projectID = CopySource;
            const int number = f->Persistence->OBJECT_New(*f->Database, type, projectID);
            auto object = TQClass_QuarvoObject::Database_Create(f->Database.get());
            f->Persistence->OBJECT_LoadData(*f->Database, *object, CopySource, number);
            object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B %1").arg(k), true);
            object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Borehole %1").arg(k), true);
            TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
            for (int i = 1; i <= CopyLayers; ++i) {
                TQClass_Record* layer = layers->TableData()->AppendRecord(i, true);
                layer->SetValue(QStringLiteral("LAYERID"), QString::number(i));
                layer->SetValue(QStringLiteral("DEPTHTO"), QString::number(i));
                layer->SetValue(QStringLiteral("PETRO"), QStringLiteral("Clay %1").arg(i));
            }
            TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
            for (int i = 1; i <= CopySamples; ++i) {
                const QString invid = object->TABLES_GetNewInvID(samples);
                TQClass_Record* sample = samples->TableData()->AppendRecord(i, true);
                sample->SetValue(QStringLiteral("INVID"), invid);
                sample->SetValue(QStringLiteral("INVNAME"), QStringLiteral("S%1").arg(i));
                sample->SetValue(QStringLiteral("INVZBEG"), QString::number(i));
            }
            f->Persistence->OBJECT_SaveData(*f->Database, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        }
        return f;
    }();
    return *fixture;
}

void ProjectCopy_PROJECT_Copy(benchmark::State& state) {
    TCopyFixture& f = CopyFixture();
    TStringList types;
    types.Add(QLatin1String(test::SiteObjectFixture::ObjectType));
    for (auto _ : state) {
        state.PauseTiming();
        const QString destination = f.NewProject();
        state.ResumeTiming();
        f.Persistence->PROJECT_Copy(*f.Database, *f.Database, CopySource, destination, types, false, {});
    }
    state.counters["objects"] = CopyObjects;
}

void ProjectCopy_QSqlQuery(benchmark::State& state) {
    TCopyFixture& f = CopyFixture();
    QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        const QString project = f.NewProject();
        state.ResumeTiming();
        QSqlQuery registry(db);
        registry.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID,LOCID,LOCTYPE,INVID,OPT_PARAM,PHYSFILE,"
                                        "LONGNAME,ProjectGUID) VALUES (?,?,'TESTBORE',?,0,'20240131',?,?)"));
        QSqlQuery general(db);
        general.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_GENMAIN (PRJ_ID,LOCID,RECID,SHORTNAME,LONGNAME,"
                                       "QUARVOGUID) VALUES (?,?,1,?,?,?)"));
        QSqlQuery layer(db);
        layer.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LAYERS (PRJ_ID,LOCID,RECID,LAYERID,DEPTHTO,PETRO) "
                                     "VALUES (?,?,?,?,?,?)"));
        QSqlQuery sample(db);
        sample.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_SAMPLES (PRJ_ID,LOCID,RECID,INVID,INVNAME,INVZBEG) "
                                      "VALUES (?,?,?,?,?,?)"));
        QSqlQuery mirror(db);
        mirror.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_PRBREG (PRJ_ID,LOCID,RECID,INVID,INVNAME,INVZBEG) "
                                      "VALUES (?,?,?,?,?,?)"));
        for (int k = 1; k <= CopyObjects; ++k) {
            const QString object = project + QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
            db.transaction();
            bool ok = true;
            const auto run = [&](QSqlQuery& AQuery, const QVariantList& AValues) {
                for (int i = 0; i < AValues.size(); ++i) AQuery.bindValue(i, AValues[i]);
                ok = AQuery.exec() && ok;
            };
            run(registry, {project, k, object + QStringLiteral("BRG000"), QStringLiteral("Borehole %1").arg(k),
                           QStringLiteral("{G}")});
            run(general, {project, k, QStringLiteral("B %1").arg(k), QStringLiteral("Borehole %1").arg(k),
                          QStringLiteral("{0B}")});
            for (int i = 1; i <= CopyLayers; ++i)
                run(layer, {project, k, i, i, double(i), QStringLiteral("Clay %1").arg(i)});
            for (int i = 1; i <= CopySamples; ++i) {
                const QString invid = object + QStringLiteral("PRB%1").arg(i, 3, 10, QLatin1Char('0'));
                run(sample, {project, k, i, invid, QStringLiteral("S%1").arg(i), double(i)});
                run(mirror, {project, k, i, invid, QStringLiteral("S%1").arg(i), double(i)});
            }
            db.commit();
            if (!ok) state.SkipWithError("the rows could not be written");
        }
    }
    state.counters["objects"] = CopyObjects;
}

// The copy that the copy-project window's OK runs: the project registered and its objects copied in one transaction
// of the destination (here the same database, so with new GUIDs, as PROJECT_Copy above).
void ProjectCopy_Window(benchmark::State& state) {
    TCopyFixture& f = CopyFixture();
    TProjectCopyRun run;
    run.Source = f.Database.get();
    run.Destination = f.Database.get();
    run.SourceProjectID = CopySource;
    run.ObjectTypes.Add(QLatin1String(test::SiteObjectFixture::ObjectType));
    for (auto _ : state) {
        state.PauseTiming();
        auto params = CreateRoot<TQClass_ProjectParams>();
        QString error;
        const QString id = QStringLiteral("W%1").arg(f.NextProject++, 5, 10, QLatin1Char('0'));
        if (!f.Database->PRJMAN_PrepareProjectParams(*params, id, QStringLiteral("Copy ") + id, QStringLiteral("Bench"),
                                                     {}, {}, {}, {}, {}, {}, {}, {}, error))
            state.SkipWithError("the project parameters were refused");
        state.ResumeTiming();
        if (!CopyProjectInOneTransaction(run, *params)) state.SkipWithError("the copy was cancelled");
    }
    state.counters["objects"] = CopyObjects;
}

BENCHMARK(ProjectCopy_QSqlQuery)->Name("ProjectCopy/QSqlQuery")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ProjectCopy_PROJECT_Copy)->Name("ProjectCopy/PROJECT_Copy")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ProjectCopy_Window)->Name("ProjectCopy/CopyProjectInOneTransaction")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(DataSeqImport_QSqlQuery)->Name("DataSeqImport/QSqlQuery")->Unit(benchmark::kMillisecond);
BENCHMARK(DataSeqImport_DATASEQ_Import)
    ->Name("DataSeqImport/DATASEQ_Import+OBJECT_SaveData")
    ->Unit(benchmark::kMillisecond);

BENCHMARK(LoadGeneralData_QSqlQuery)->Name("LoadGeneralData/QSqlQuery")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGeneralData_OBJECT_LoadData)
    ->Name("LoadGeneralData/OBJECT_LoadData")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"LoadGeneralData/OBJECT_LoadData", "LoadGeneralData/QSqlQuery", "QSqlQuery reads"},
                                 {"DataSeqImport/DATASEQ_Import+OBJECT_SaveData", "DataSeqImport/QSqlQuery",
                                  "QSqlQuery inserts"},
                                 {"ProjectCopy/PROJECT_Copy/iterations:3", "ProjectCopy/QSqlQuery/iterations:3", "QSqlQuery inserts"},
                                 {"ProjectCopy/CopyProjectInOneTransaction/iterations:3",
                                  "ProjectCopy/QSqlQuery/iterations:3", "QSqlQuery inserts"}});
}
