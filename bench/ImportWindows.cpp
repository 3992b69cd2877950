// The SEP 1 catalogue import of 500 objects of the test type "SEPBORE" (general data, an SEP 1 layer table and
// samples) on SQLite: ImportSEP1/Catalogue cuts the catalogue into its blocks and imports each through the temporary
// file, as the import window does, against ImportSEP1/Direct: the same 500 texts read with IMPORT_ReadSEP1 and added
// with OBJECT_Add directly, in the same run. The cutting and the temporary file are the catalogue's extra work: at
// most 1.3. Every iteration adds 500 objects to the one database, so repetitions are to be interleaved
// (--benchmark_enable_random_interleaving=true): in order, the later benchmark works on the larger database.
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "editors/SystemLibraryOverlay.h"
#include "exchange/import/TMethImport_SEP1.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "tables/TQClass_SystemStructures.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
const QString ProjectGUID = QStringLiteral("{6A1D3E7C-3B1F-4C22-9A57-1F0C2B7E9D41}");
const QString ObjectType = QStringLiteral("SEPBORE");
// Sets how many texts the fixture builds and how many new rows CheckAdded expects per iteration,
// so both follow from this one value.
constexpr int Objects = 500;

// The lines of the fixture borehole with the record code "BV", named "Bohrung <n>".
TStringList BoreholeLines(int ANumber) {
    // The path is fixed at compile time through QUARVO_SOURCE_DIR, so the benchmark needs the
    // source tree it was built from.
    QFile File(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/sep/B1.SEP"));
    if (!File.open(QIODevice::ReadOnly)) qFatal("no fixture B1.SEP");
    TStringList Lines;
    for (QByteArray Line : File.readAll().split('\n')) {
        // Splitting at the line feed leaves the carriage return of a CRLF file on the line; it is
        // cut here so that it does not end up inside the last field.
        if (Line.endsWith('\r')) Line.chop(1);
        if (Line.trimmed().isEmpty()) continue;
        // The record code is the fifth and sixth character of a line. Both codes have two
        // characters, so the columns behind them keep their places.
        if (Line.mid(4, 2) == "BR") Line.replace(4, 2, "BV");
        // Gives each text its own name: with ANumber 12, "Bohrung B1 Nord" becomes "Bohrung 12".
        // Lines without that name pass through unchanged.
        Line.replace("Bohrung B1 Nord", "Bohrung " + QByteArray::number(ANumber));
        Lines.Add(QString::fromLatin1(Line));
    }
    return Lines;
}

struct TSep1Fixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
    // Borrowed from QuarvoImportExportFilters, which must stay loaded as long as the benchmarks
    // use it.
    const TSVO_SEPFltr* Filter = nullptr;
    QString Catalogue;
    std::vector<TStringList> Texts;
};

TSep1Fixture& Fixture() {
    // Built by the first benchmark that asks for it, before its timed loop starts, and then
    // shared. The pointer is never deleted, so the database is not closed by static destruction
    // after the application object is gone.
    static TSep1Fixture* fixture = [] {
        auto f = new TSep1Fixture;
        const QString Sources = f->Dir.path() + QStringLiteral("/SOURCES");
        const QString Syslib = f->Dir.path() + QStringLiteral("/SYSLIB/");
        // The order matters: the sources are written with the "imports" overlay, the library is
        // generated from them, its folder is selected, and only then is it loaded. The filter
        // lookup below depends on that load.
        test::WriteSystemLibrarySources(Sources, {test::SystemLibraryOverlayFolder(QStringLiteral("imports"))});
        GenerateSystemLibrary(Sources, Syslib);
        test::UseSystemLibraryFolder(Syslib);
        CreateSystemStructures();
        LoadSystemLibrary(false);
        // A missing filter list and a missing entry for the type both end as null, and the next
        // line stops the program for either.
        f->Filter = QuarvoImportExportFilters ? QuarvoImportExportFilters->GetFltr(ObjectType) : nullptr;
        if (!f->Filter) qFatal("no SEP filter for SEPBORE");
        f->Database = bench::OpenBenchDatabase<bench::TBenchProjectDatabase>(f->Dir, QStringLiteral("benchsep"));
        f->Database->Connection().SetShowQDOCursor(false);
        f->Database->SetProject(ProjectID, ProjectGUID);
        bench::CreateBenchProject(*f->Database, ProjectID, QStringLiteral("Bench"));
        f->Database->OBJECT_PrepareLinkedObjectTypes(ObjectType, nullptr, ProjectID, {}, nullptr, nullptr);
        // This local holds the catalogue's bytes, while f->Catalogue holds the path of the file
        // they are written to.
        QByteArray Catalogue;
        for (int i = 1; i <= Objects; ++i) {
            // Both benchmarks get their input from the same lines: the list is kept for the direct
            // way and its text appended to the catalogue. The lines were decoded from Latin-1, so
            // toLatin1 gives the same characters back.
            f->Texts.push_back(BoreholeLines(i));
            Catalogue += f->Texts.back().Text().toLatin1();
        }
        f->Catalogue = f->Dir.path() + QStringLiteral("/catalogue.dat");
        QFile File(f->Catalogue);
        if (!File.open(QIODevice::WriteOnly)) qFatal("the catalogue was not written");
        // The file is flushed and closed when File goes out of scope at the return, before a
        // benchmark can read it.
        File.write(Catalogue);
        return f;
    }();
    return *fixture;
}

// Counts the rows of LOC_LOCREG, or gives -1 if the query yields no row. A failing query cannot
// pass CheckAdded: with -1 before and after, -1 is compared with -1 + 500 = 499.
int RegisterCount(TSep1Fixture& f) {
    QSqlQuery Count(f.Database->Connection().QDO_SqlDatabase());
    Count.exec(QStringLiteral("SELECT COUNT(*) FROM ") +
               f.Database->Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")));
    return Count.next() ? Count.value(0).toInt() : -1;
}

// Each way must add all 500 objects.
void CheckAdded(TSep1Fixture& f, int ABefore, benchmark::State& state) {
    if (RegisterCount(f) != ABefore + Objects) state.SkipWithError("objects were not added");
}

void ImportSEP1_Catalogue(benchmark::State& state) {
    TSep1Fixture& f = Fixture();
    TStringList Catalogues;
    Catalogues.Add(f.Catalogue);
    for (auto _ : state) {
        state.PauseTiming();
        // Counted anew in each iteration, because earlier iterations and the other benchmark leave
        // their objects in the same database. Both counts are taken with the timer paused.
        const int Before = RegisterCount(f);
        state.ResumeTiming();
        ImportSEP1Catalogues({f.Database.get(), ProjectID, ProjectGUID, ObjectType}, Catalogues, *f.Filter);
        state.PauseTiming();
        CheckAdded(f, Before, state);
        state.ResumeTiming();
    }
}

void ImportSEP1_Direct(benchmark::State& state) {
    TSep1Fixture& f = Fixture();
    // One loader serves all iterations and is created outside the timed loop.
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    for (auto _ : state) {
        state.PauseTiming();
        const int Before = RegisterCount(f);
        state.ResumeTiming();
        for (const TStringList& Lines : f.Texts) {
            // Each text gets a fresh object, initialised for the project and prepared before the
            // text is read into it, so nothing carries over from the text before.
            auto Object = TQClass_QuarvoObject::Database_Create(f.Database.get());
            Object->RUNTIME_InitialisationNewInProject(ProjectGUID, ProjectID, quint32(-1),
                                                       f.Database->ObjectTypeDefinitions(), ObjectType);
            Object->RUNTIME_PrepareAfterCreate();
            // Only a result of 0 counts as read; anything else marks the run as failed.
            if (Object->IMPORT_ReadSEP1(Lines, *f.Filter) != 0) state.SkipWithError("a text was not read");
            Loader->OBJECT_Add(nullptr, *f.Database, *Object, ProjectID, {},
                               {TFormulaCalculationOption::trecfcopt_ObjectTable,
                                TFormulaCalculationOption::trecfcopt_ObjectEdit,
                                TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields},
                               TStringList());
        }
        state.PauseTiming();
        CheckAdded(f, Before, state);
        state.ResumeTiming();
    }
}

// Three fixed iterations add 1,500 objects per run, which limits the growth of the database.
// Fixing the count also appends "/iterations:3" to the reported name.
BENCHMARK(ImportSEP1_Direct)->Name("ImportSEP1/Direct")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportSEP1_Catalogue)->Name("ImportSEP1/Catalogue")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Must exist before RunWithRatios, since the fixture and its database connection are made
    // inside the first benchmark.
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // The names are the reported ones, including the suffix from Iterations(3); if that count
    // changes, these strings must change with it.
    return bench::RunWithRatios(argc, argv,
                                {{"ImportSEP1/Catalogue/iterations:3", "ImportSEP1/Direct/iterations:3",
                                  "IMPORT_ReadSEP1 and OBJECT_Add of the same texts"}});
}
