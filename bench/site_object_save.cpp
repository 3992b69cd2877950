// Saving and loading one borehole on SQLite: object type "TESTBORE" of the site-object tests (its data-sequence
// register made an ordinary table, so that the values are stored as rows), general data, 200 layers and one data
// sequence of 2,000 values.
//
// Save/OBJECT_SaveData: the first full save of a new borehole (every row inserted, one transaction), against
// Save/QSqlQuery: raw batched inserts of the same 2,200 layer and value rows in one transaction. At most 2.
// Load/OBJECT_LoadData: the whole borehole read into a site object, against Load/QSqlQuery: raw reads of the same
// rows, every value fetched as text. At most 4.
// Measured for scale: a raw read of 2,200 rows takes about 2 ms, their raw batched insert with commit about 11 ms.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "objects/persistence/TQClass_DBData_Object.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

using namespace quarvo;

namespace {

// Four benchmarks work on one SQLite database that Fixture opens on first use. Each save writes a
// borehole under a fresh number from NextObjectID, so rows are only ever added and no save meets
// rows of an earlier one. The loads both read a single borehole, which LoadedObjectID saves once
// through the program's own code. NewBorehole and Save_QSqlQuery build the same layers and values
// by the same formulas and have to be changed together.
const QString ProjectID = QStringLiteral("P00001");
const QString ProjectGUID = QStringLiteral("{0E5C3A1F-6B2D-4C8E-9F71-2A4B6C8D0E1F}");
constexpr int Layers = 200;
constexpr int Values = 2000;
// Shared by both saves and the borehole for the loads, and never set back, so that no object
// number is used twice in the project. If each save runs once in the order of registration, they
// take 1 to 80 and the loaded borehole gets 81.
int NextObjectID = 1;

struct TSaveFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
    std::unique_ptr<TQClass_DBData_Object> Persistence = CreateRoot<TQClass_DBData_Object>();
};

// Built on the first call, which each benchmark makes ahead of its timed loop.
TSaveFixture& Fixture() {
    static TSaveFixture* fixture = [] {
        auto f = new TSaveFixture;
        // Storing the sequences as rows is what makes the sides comparable, since the raw
        // statements write and read QUARVO_LOC_SNDVALS row by row.
        f->Database = bench::OpenSiteObjectDatabase(f->Dir, QStringLiteral("benchsave"), ProjectID, ProjectGUID,
                                                    bench::StoreDataSequencesAsRows);
        return f;
    }();
    return *fixture;
}

QString LayerText(int AIndex) {
    return QStringLiteral("Clay, silty, with gravel %1").arg(AIndex);
}

// Fills the object in memory only; saving it is left to the caller. The object is initialised with
// its project and number and prepared before fields and tables are touched.
std::unique_ptr<TQClass_QuarvoObject> NewBorehole(TSaveFixture& AFixture, int AObjectID) {
    auto object = TQClass_QuarvoObject::Database_Create(AFixture.Database.get());
    object->RUNTIME_InitialisationNewInProject(ProjectGUID, ProjectID, quint32(AObjectID),
                                               AFixture.Database->ObjectTypeDefinitions(),
                                               QLatin1String(test::SiteObjectFixture::ObjectType));
    object->RUNTIME_PrepareAfterCreate();
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B %1").arg(AObjectID), true);
    TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // The positions are looked up once, so the loop does not search by name for each of the 200
    // records.
    const int layerID = layers->FindFieldIndex(QStringLiteral("LAYERID"));
    const int depth = layers->FindFieldIndex(QStringLiteral("DEPTHTO"));
    const int petro = layers->FindFieldIndex(QStringLiteral("PETRO"));
    for (int i = 1; i <= Layers; ++i) {
        TQClass_Record* record = layers->TableData()->AppendRecord(i, true);
        record->SetValue(layerID, QString::number(i));
        // Layers are 0.25 thick: layer 4 ends at 1, layer 200 at 50.
        record->SetValue(depth, QString::number(i * 0.25));
        record->SetValue(petro, LayerText(i));
    }
    TQClass_Table* sequence = object->DATASEQ_CreateNew(QStringLiteral("Qc"));
    const int valueDepth = sequence->FindFieldIndex(QStringLiteral("DEPTH"));
    const int value = sequence->FindFieldIndex(QStringLiteral("SNDVALUE"));
    for (int i = 1; i <= Values; ++i) {
        TQClass_Record* record = sequence->TableData()->AppendRecord(i, true);
        record->SetValue(valueDepth, QString::number(i * 0.02));
        // The remainder keeps the values between 0.5 and 96.5: i = 97 gives 0.5 and i = 100 gives
        // 3.5.
        record->SetValue(value, QString::number(i % 97 + 0.5));
    }
    // Called after the loop, when all 2,000 value rows are in the table.
    object->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
    return object;
}

const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags};

void Save_OBJECT_SaveData(benchmark::State& state) {
    TSaveFixture& f = Fixture();
    // the object of a save is freed outside the time measured, with the making of the next
    std::unique_ptr<TQClass_QuarvoObject> object;
    for (auto _ : state) {
        state.PauseTiming();
        object.reset();
        // A new number each time keeps this a first save, in which every row is an insert.
        object = NewBorehole(f, NextObjectID++);
        state.ResumeTiming();
        // Only the data are saved here; the register command that LoadedObjectID runs first is not
        // part of the measured work.
        f.Persistence->OBJECT_SaveData(*f.Database, *object, SaveOptions);
    }
}

void Save_QSqlQuery(benchmark::State& state) {
    TSaveFixture& f = Fixture();
    QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        // The lists are filled while the clock stands still, so the raw side is charged for the
        // transaction, the preparing, the two batches and the commit.
        const int objectID = NextObjectID++;
        QVariantList projects, objects, ids, layerIDs, depths, texts;
        for (int i = 1; i <= Layers; ++i) {
            projects << ProjectID;
            objects << objectID;
            ids << i;
            layerIDs << i;
            depths << i * 0.25;
            texts << LayerText(i);
        }
        QVariantList vProjects, vObjects, vIds, vSequences, vDepths, vValues;
        for (int i = 1; i <= Values; ++i) {
            vProjects << ProjectID;
            vObjects << objectID;
            vIds << i;
            // The borehole has a single data sequence, so all values belong to number 1.
            vSequences << 1;
            vDepths << i * 0.02;
            // Bound as text, formed as in NewBorehole, while the depths are bound as numbers.
            vValues << QString::number(i % 97 + 0.5);
        }
        state.ResumeTiming();
        db.transaction();
        QSqlQuery layers(db);
        layers.prepare(QStringLiteral(
            "INSERT INTO QUARVO_LOC_LAYERS (PRJ_ID,LOCID,RECID,LAYERID,DEPTHTO,PETRO) VALUES (?,?,?,?,?,?)"));
        // Going through pointers avoids copying the lists into the initializer list. Their order
        // must match the columns in the statement.
        for (QVariantList* column : {&projects, &objects, &ids, &layerIDs, &depths, &texts}) layers.addBindValue(*column);
        QSqlQuery values(db);
        values.prepare(QStringLiteral(
            "INSERT INTO QUARVO_LOC_SNDVALS (PRJ_ID,LOCID,RECID,SNDID,DEPTH,SNDVALUE) VALUES (?,?,?,?,?,?)"));
        for (QVariantList* column : {&vProjects, &vObjects, &vIds, &vSequences, &vDepths, &vValues})
            values.addBindValue(*column);
        // When the layers fail, the values are not tried, and the benchmark reports an error in
        // place of a time.
        if (!layers.execBatch() || !values.execBatch()) state.SkipWithError("the rows could not be written");
        db.commit();
    }
}

// The object that the loads read, saved once.
int LoadedObjectID() {
    // The static makes the borehole once, however often the load benchmarks are called, and both
    // get the same number.
    static const int id = [] {
        TSaveFixture& f = Fixture();
        const int objectID = NextObjectID++;
        auto object = NewBorehole(f, objectID);
        f.Persistence->OBJECT_LOCREGCmd(*f.Database, *object, TExeCmdAction::tecmd_insert);
        f.Persistence->OBJECT_SaveData(*f.Database, *object, SaveOptions);
        return objectID;
    }();
    return id;
}

void Load_OBJECT_LoadData(benchmark::State& state) {
    TSaveFixture& f = Fixture();
    // Fetched before the loop, so that making and saving the borehole stays out of the load time.
    const int objectID = LoadedObjectID();
    int records = 0;
    for (auto _ : state) {
        // Each iteration loads into a new object; creating and freeing it count as part of the
        // load.
        auto object = TQClass_QuarvoObject::Database_Create(f.Database.get());
        f.Persistence->OBJECT_LoadData(*f.Database, *object, ProjectID, objectID);
        // Counted inside the loop because the object ends with the iteration.
        records = object->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount() +
                  object->TABLES_FindTableByType(11)->RecordCount();
    }
    state.counters["records"] = records;
}

void Load_QSqlQuery(benchmark::State& state) {
    TSaveFixture& f = Fixture();
    const int objectID = LoadedObjectID();
    QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    int rows = 0;
    for (auto _ : state) {
        // Set back each time, so the counter shows the rows of one round.
        rows = 0;
        // General data, layers, sequence register and values: the 2,200 layer and value rows plus
        // those of the two other tables.
        for (const char* table : {"QUARVO_LOC_GENMAIN", "QUARVO_LOC_LAYERS", "QUARVO_LOC_SNDREG", "QUARVO_LOC_SNDVALS"}) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            // A table name cannot be a bound value, so it goes into the text. The two keys limit
            // the rows to this borehole, although the saves have left others in the same tables.
            query.prepare(QStringLiteral("SELECT * FROM %1 WHERE PRJ_ID = ? AND LOCID = ?").arg(QLatin1String(table)));
            query.bindValue(0, ProjectID);
            query.bindValue(1, objectID);
            query.exec();
            while (query.next()) {
                ++rows;
                for (int c = 0; c < query.record().count(); ++c) benchmark::DoNotOptimize(query.value(c).toString());
            }
        }
    }
    state.counters["rows"] = rows;
}

// With a fixed number of iterations the library adds "/iterations:40" to the name. The pairs in
// main have to carry that ending, with the same number; the loads have none.
BENCHMARK(Save_QSqlQuery)->Name("Save/QSqlQuery")->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(Save_OBJECT_SaveData)->Name("Save/OBJECT_SaveData")->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(Load_QSqlQuery)->Name("Load/QSqlQuery")->Unit(benchmark::kMillisecond);
BENCHMARK(Load_OBJECT_LoadData)->Name("Load/OBJECT_LoadData")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Must precede the run, since the fixture and the boreholes are created inside the benchmarks.
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"Save/OBJECT_SaveData/iterations:40", "Save/QSqlQuery/iterations:40",
                                  "raw batched inserts"},
                                 {"Load/OBJECT_LoadData", "Load/QSqlQuery", "QSqlQuery reads"}});
}
