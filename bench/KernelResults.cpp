// Reading the kernel's result files on SQLite: a summary and 200 per-result files, each with a depth series and a
// series of 500 points against it and an X-Y container of 200 points.
//
// BM_ReadExecuteResults: ReadExecuteResults of an analysis execution of the program's own system library (each file
// one analysis result with its data sequence and X-Y table, in one transaction), against BM_ReadExecuteResultsPlain:
// the same files parsed with QXmlStreamReader and the same rows (registry row, general data, one data-sequence row
// per point, the X-Y table as one text) inserted by a plain QSqlQuery loop in one transaction. At most 4.
// Measured in a Debug build under load only (not a figure to keep): 24.2 s against 1.58 s (ratio 15).
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "runtime/text/TQClass_StringResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <QXmlStreamReader>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
// With these sizes the plain side inserts 504 rows per file: one each for registry, general data,
// series and X-Y table, and 500 points. That makes 100,800 rows per iteration.
constexpr int ResultFiles = 200;
constexpr int SeriesPoints = 500;
constexpr int XYPoints = 200;

// Builds the XML of one result. Only the analysis name depends on AIndex; the series and the X-Y
// points are the same in every file, so the files differ in size by no more than the digits of
// that number.
QByteArray ResultFile(int AIndex) {
    QByteArray Xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnalysisResult kernel-name=\"Bench\" "
                     "kernel-version=\"1\" run-date=\"2026-12-31\" run-time=\"12:00:00\">\n";
    // The valueGUID "{B}" is the GUID that Fixture gives the analysis in its configuration; the
    // two must stay equal.
    Xml += "<Analysis name=\"Bearing " + QByteArray::number(AIndex) +
           "\"><parameter name=\"analysisType\" value=\"Bearing\" valueGUID=\"{B}\"/></Analysis>\n<DataSet>\n";
    QByteArray Depths, Values;
    for (int p = 0; p < SeriesPoints; ++p) {
        // The comma goes before every point but the first, so 500 points give 499 commas and no
        // empty part when the text is split.
        if (p) {
            Depths += ',';
            Values += ',';
        }
        // Depths rise evenly from 0.00 to 49.90.
        Depths += QByteArray::number(p * 0.1, 'f', 2);
        // The values stay between 0.50 and 99.50 and wrap around: point 14 gives 98 + 0.5 = 98.50,
        // point 15 gives 105 % 100 + 0.5 = 5.50.
        Values += QByteArray::number((p * 7) % 100 + 0.5, 'f', 2);
    }
    Xml += "<parameterSeries name=\"depth\" unit=\"m\">" + Depths + "</parameterSeries>\n";
    // The attribute independent-parameter-series ties the values to the depth series. The plain
    // reader tells the two series apart by its presence alone, so the depth series above must not
    // carry it.
    Xml +=
        "<parameterSeries name=\"qc\" unit=\"MPa\" independent-parameter-series=\"depth\">" + Values +
        "</parameterSeries>\n</DataSet>\n<DataPointContainers><DataPointContainer name=\"CURVE\" full-name=\"Curve\">"
        "<DataPointHeaders><DataPointHeader type=\"float\" name=\"S\"/><DataPointHeader type=\"string\" "
        "name=\"L\"/></DataPointHeaders><DataPoints>\n";
    // One number and one text per point, from 0 and "P0" to 49.75 and "P199".
    for (int p = 0; p < XYPoints; ++p)
        Xml += "<DataPoint><value name=\"S\">" + QByteArray::number(p * 0.25) + "</value><value name=\"L\">P" +
               QByteArray::number(p) + "</value></DataPoint>\n";
    Xml += "</DataPoints></DataPointContainer></DataPointContainers>\n</AnalysisResult>\n";
    return Xml;
}

// Members are destroyed in reverse order: the generator object goes before the database it was
// created from, and the folder is removed last, when the database in it is closed.
struct TFixture {
    QTemporaryDir Dir;
    QString Files;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_Ostrel_Config> Config;
    std::unique_ptr<TQClass_QuarvoObject> Generator;
};

// Freed before the application object, which its connection needs.
std::unique_ptr<TFixture> SharedFixture;

// Made on the first call, outside the timed loops, and returned as it is afterwards. Later steps
// rely on earlier ones: library, configuration, global roots, analysis configuration, database,
// generator object, files and plain tables.
TFixture& Fixture() {
    std::unique_ptr<TFixture>& f = SharedFixture;
    if (f) return *f;
    f = std::make_unique<TFixture>();
    const QString Library = f->Dir.path() + QStringLiteral("/SYSLIB/");
    // The library must be generated and its folder entered in the configuration before
    // LoadSystemLibrary runs below.
    GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib"), Library);
    InitQuarvoConfig({QStringLiteral("-af") + f->Dir.path()});
    QuarvoConfig->GetConfigSystem()->SyslibFolder = IncludeTrailingPathDelimiter(Library);
    CreateGlobalRoots();
    LoadSystemLibrary(false);

    f->Config = CreateRoot<TQClass_Ostrel_Config>();
    auto* Analyse = f->Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    Analyse->SetGUID(QStringLiteral("{B}"));
    Analyse->SetName(QStringLiteral("Bearing"));
    // Registers a plain pointer while f->Config keeps the ownership, so main has to clear it
    // before the fixture is freed.
    SetOstrelConfigRoot(f->Config.get());

    f->Database = bench::OpenBenchDatabase<TQClass_Database>(f->Dir, QStringLiteral("kernel"));
    f->Database->Connection().SetShowQDOCursor(false);
    bench::CreateBenchProject(*f->Database, ProjectID, QStringLiteral("Bench"));
    // The type is registered before an object of it is added to the project. The ID returned for
    // that object is then used to load it into Generator, whose class table supplies the execution
    // that BM_ReadExecuteResults runs.
    if (!f->Database->OBJECTTYPE_Register(QStringLiteral("Q1GRANLY"), nullptr, {})) qFatal("no analysis type");
    auto Persistence = CreateRoot<TQClass_DBData_Object>();
    const int ID = Persistence->OBJECT_NewToProject(*f->Database, QStringLiteral("Q1GRANLY"), ProjectID);
    f->Generator = TQClass_QuarvoObject::Database_Create(f->Database.get());
    Persistence->OBJECT_LoadData(*f->Database, *f->Generator, ProjectID, ID);

    // The master set is written once and only copied from; the benchmarks read copies, so a run
    // may delete what it has read.
    f->Files = f->Dir.path() + QStringLiteral("/master");
    QDir().mkpath(f->Files);
    QFile Summary(f->Files + QStringLiteral("/run.xml"));
    Summary.open(QIODevice::WriteOnly);
    Summary.write("<AnalysisOutput><Errors/><Warnings/></AnalysisOutput>");
    // The numbers run from 1 without a gap: run_1.xml to run_200.xml. The plain loop relies on
    // this, as it stops at the first number it cannot open.
    for (int i = 1; i <= ResultFiles; ++i) {
        QFile File(f->Files + QStringLiteral("/run_%1.xml").arg(i));
        File.open(QIODevice::WriteOnly);
        File.write(ResultFile(i));
    }

    // the plain side's tables
    QSqlQuery Query(f->Database->Connection().QDO_SqlDatabase());
    // These tables have no keys or indexes, and they are separate from the program's own tables,
    // so the two benchmarks do not add rows to each other's.
    for (const char* Statement :
         {"CREATE TABLE PLAIN_REG (PRJ_ID VARCHAR(6), LOCID INTEGER, LOCTYPE VARCHAR(8))",
          "CREATE TABLE PLAIN_HEAD (PRJ_ID VARCHAR(6), LOCID INTEGER, LONGNAME VARCHAR(60), ANTYPEGUID VARCHAR(38))",
          "CREATE TABLE PLAIN_SNDR (PRJ_ID VARCHAR(6), LOCID INTEGER, SNDID INTEGER, SNDNAME VARCHAR(40))",
          "CREATE TABLE PLAIN_SNDV (PRJ_ID VARCHAR(6), LOCID INTEGER, SNDID INTEGER, RECID INTEGER, DEPTH DOUBLE, "
          "SNDVALUE VARCHAR(20))",
          "CREATE TABLE PLAIN_DYDA (PRJ_ID VARCHAR(6), LOCID INTEGER, CLASSDATA TEXT)"})
        if (!Query.exec(QLatin1String(Statement))) qFatal("the plain tables could not be made");
    return *f;
}

// The master files copied into a fresh folder; the summary's name there.
QString FreshFiles(TFixture& f, QTemporaryDir& AFolder) {
    // Copies 201 files, the summary and the 200 results. Callers do this with the timer paused, so
    // the copying is not part of either time.
    for (const QString& Name : QDir(f.Files).entryList(QDir::Files))
        QFile::copy(f.Files + u'/' + Name, AFolder.filePath(Name));
    return AFolder.filePath(QStringLiteral("run.xml"));
}

void BM_ReadExecuteResults(benchmark::State& state) {
    TFixture& f = Fixture();
    // The cast gives null both when the table has no class data and when the data is of another
    // class; the benchmark then ends with an error before its loop.
    auto* Execution =
        dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(f.Generator->GENDATA_GetQuarvoClassTable()->TableClassData());
    if (!Execution) {
        state.SkipWithError("no execution");
        return;
    }
    // Kept equal to the number of generated files, so that the setting follows ResultFiles when
    // that is changed.
    Execution->CurrentMaxResults = ResultFiles;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir Folder;
        const QString Summary = FreshFiles(f, Folder);
        state.ResumeTiming();
        Execution->ReadExecuteResults(Summary, false);
    }
}

void BM_ReadExecuteResultsPlain(benchmark::State& state) {
    TFixture& f = Fixture();
    // A QSqlDatabase is a handle, so this works on the fixture's own connection and both
    // benchmarks write to the same SQLite file.
    QSqlDatabase Db = f.Database->Connection().QDO_SqlDatabase();
    // Counts on across the iterations, as the rows of earlier ones stay in the tables: three
    // iterations of 200 files use the IDs 1 to 600.
    int NextID = 1;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir Folder;
        const QString Summary = FreshFiles(f, Folder);
        state.ResumeTiming();
        // One transaction spans all files of an iteration. Without it SQLite would commit after
        // each INSERT, and the time would mostly be that of the commits.
        Db.transaction();
        // Has no upper bound of its own: with 200 files the loop ends when run_201.xml cannot be
        // opened.
        for (int i = 1;; ++i) {
            QFile File(Folder.filePath(QStringLiteral("run_%1.xml").arg(i)));
            if (!File.open(QIODevice::ReadOnly)) break;
            QXmlStreamReader Reader(&File);
            // Declared inside the loop, so each file starts with empty texts and lists; XY in
            // particular is only ever appended to.
            QString Name, Type, SeriesName, XY;
            QStringList Depths, Values;
            // atEnd is also true after a parse error, so a malformed file ends this loop as well.
            while (!Reader.atEnd()) {
                if (Reader.readNext() != QXmlStreamReader::StartElement) continue;
                // A view into the reader, valid only until it moves on. The branches below compare
                // it before they call readElementText and do not use it afterwards.
                const QStringView Element = Reader.name();
                if (Element == u"Analysis") {
                    Name = Reader.attributes().value(QLatin1String("name")).toString();
                } else if (Element == u"parameter") {
                    Type = Reader.attributes().value(QLatin1String("valueGUID")).toString();
                } else if (Element == u"parameterSeries") {
                    // The attributes belong to the current start element and have to be read
                    // first, because readElementText moves the reader on to the end element.
                    const bool Independent =
                        Reader.attributes().hasAttribute(QLatin1String("independent-parameter-series"));
                    const QString SerieName = Reader.attributes().value(QLatin1String("name")).toString();
                    const QStringList Parts = Reader.readElementText().split(u',');
                    if (Independent) {
                        Values = Parts;
                        SeriesName = SerieName;
                    } else {
                        Depths = Parts;
                    }
                } else if (Element == u"value") {
                    // Every cell is followed by a tab and rows are not marked, so the first two
                    // points give "0", "P0", "0.25", "P1", each with its tab. The 200 points
                    // become one text of 400 cells.
                    XY += Reader.readElementText() + u'\t';
                }
            }
            File.close();
            const int ID = NextID++;
            // One query object serves all five statements of a file. Each prepare replaces the
            // statement before, and the values are bound by position, so their order must follow
            // the columns of the CREATE TABLE statements.
            QSqlQuery Insert(Db);
            Insert.prepare(QStringLiteral("INSERT INTO PLAIN_REG VALUES (?, ?, ?)"));
            Insert.addBindValue(ProjectID);
            Insert.addBindValue(ID);
            Insert.addBindValue(QStringLiteral("Q1GRANLY"));
            Insert.exec();
            Insert.prepare(QStringLiteral("INSERT INTO PLAIN_HEAD VALUES (?, ?, ?, ?)"));
            Insert.addBindValue(ProjectID);
            Insert.addBindValue(ID);
            Insert.addBindValue(Name);
            Insert.addBindValue(Type);
            Insert.exec();
            // The series number is the constant 1, since a file holds one dependent series; the
            // point rows below use the same number.
            Insert.prepare(QStringLiteral("INSERT INTO PLAIN_SNDR VALUES (?, ?, 1, ?)"));
            Insert.addBindValue(ProjectID);
            Insert.addBindValue(ID);
            Insert.addBindValue(SeriesName);
            Insert.exec();
            // Prepared once and executed for each of the 500 points, which saves parsing the
            // statement again.
            Insert.prepare(QStringLiteral("INSERT INTO PLAIN_SNDV VALUES (?, ?, 1, ?, ?, ?)"));
            // The shorter list sets the number of rows, so at() stays in range even if the two
            // series differ in length. RECID counts from 1, here to 500.
            for (qsizetype p = 0; p < std::min(Depths.size(), Values.size()); ++p) {
                Insert.addBindValue(ProjectID);
                Insert.addBindValue(ID);
                Insert.addBindValue(int(p + 1));
                Insert.addBindValue(Depths.at(p).toDouble());
                Insert.addBindValue(Values.at(p).trimmed());
                Insert.exec();
            }
            Insert.prepare(QStringLiteral("INSERT INTO PLAIN_DYDA VALUES (?, ?, ?)"));
            Insert.addBindValue(ProjectID);
            Insert.addBindValue(ID);
            Insert.addBindValue(XY);
            Insert.exec();
            // The file was closed above, but File still knows its name. Only the copy in Folder is
            // removed, never the master file.
            QFile::remove(File.fileName());
        }
        Db.commit();
        (void)Summary;
    }
}

// As with any fixed count, the reported names get the suffix "/iterations:3", which the pair given
// to RunWithRatios in main has to repeat.
BENCHMARK(BM_ReadExecuteResultsPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadExecuteResults)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir Home;
    // Points the XDG folders to a temporary home, so that settings, data and cache of the user's
    // account are not used through them. This has to come before the application object and the
    // configuration, which may look the folders up.
    for (const char* Var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString Dir = Home.path() + QLatin1Char('/') + QString::fromLatin1(Var).toLower();
        QDir().mkpath(Dir);
        qputenv(Var, Dir.toLocal8Bit());
    }
    // Lets the benchmark run without a display, but keeps a platform that the caller has already
    // chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    bench::RegisterAllClassIds();
    LoadStringResources();
    // The result is held back, because the cleanup below must run after the benchmarks and before
    // App is destroyed at the return.
    const int Result =
        bench::RunWithRatios(argc, argv,
                             {{"BM_ReadExecuteResults/iterations:3", "BM_ReadExecuteResultsPlain/iterations:3",
                               "QXmlStreamReader and a plain QSqlQuery loop"}});
    // Cleared first, because the registered root points into the fixture that the next line frees.
    // If no benchmark ran, there is no fixture and the reset does nothing.
    SetOstrelConfigRoot(nullptr);
    SharedFixture.reset();
    return Result;
}
