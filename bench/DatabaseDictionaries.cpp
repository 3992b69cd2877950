// A dictionary read from a table of a project database on SQLite.
//
// LoadDatabaseDictionary: DICTIONARY_LoadDatabaseDictionary of a registered database dictionary whose table holds
// 50,000 rows (code, long text, norm text), unloaded (untimed) before every read, against a plain QSqlQuery that reads the same
// three columns of the same table into QStrings. The dictionary may take at most 20 times as long: its codes are
// built and sorted once, not looked up row by row.
//
// Both run in five repetitions, in random order; after the table one line gives the ratio of their medians (flags on
// the command line override these).
#include "BenchRatios.h"

#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <memory>

using namespace quarvo;

namespace {

constexpr int RowCount = 50000;
const QString ReferenceConnection = QStringLiteral("DictionaryReference");

struct TDictionaryFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
};

// A database whose table QVDIC holds the rows, written in one transaction of a plain connection, and a registered
// database dictionary that reads it.
std::unique_ptr<TDictionaryFixture> NewDictionaryFixture() {
    auto f = std::make_unique<TDictionaryFixture>();
    const QString file = f->Dir.path() + QStringLiteral("/dictionaries.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ReferenceConnection);
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE QVDIC (CODE VARCHAR(10), LONGTXT VARCHAR(60), NORM VARCHAR(20))"));
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO QVDIC (CODE, LONGTXT, NORM) VALUES (?, ?, ?)"));
        for (int i = 0; i < RowCount; ++i) {
            // codes that sort in another order than they are written
            const int key = (i * 7919) % RowCount;
            query.addBindValue(QStringLiteral("C%1").arg(key, 6, 36, QLatin1Char('0')));
            query.addBindValue(QStringLiteral("Long text of code %1").arg(key));
            query.addBindValue(QStringLiteral("N%1").arg(key));
            query.exec();
        }
        db.commit();
    }
    f->Database = CreateRoot<TQClass_Database>();
    f->Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    f->Database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);

    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TQClass_DictionaryRegistrationItem* item = QuarvoDictionaryRegistration->AddRegistrationItem(
        QStringLiteral("QVDIC"), QStringLiteral("Codes"), QString(), 0, 1, QString());
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseSource(QStringLiteral("QVDIC"));
    item->SetDatabaseFieldCode(QStringLiteral("CODE"));
    item->SetDatabaseFieldLong(QStringLiteral("LONGTXT"));
    item->SetDatabaseFieldNorm(QStringLiteral("NORM"));
    return f;
}

// The fixture; freed in main, while the application and the drivers still live.
std::unique_ptr<TDictionaryFixture>& Fixture() {
    static std::unique_ptr<TDictionaryFixture> fixture;
    if (!fixture) fixture = NewDictionaryFixture();
    return fixture;
}

void LoadDatabaseDictionary(benchmark::State& state) {
    TQClass_Database& database = *Fixture()->Database;
    int codes = 0;
    for (auto _ : state) {
        state.PauseTiming(); // freeing the dictionary of the last round is no part of the read
        QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("QVDIC"));
        state.ResumeTiming();
        const TQClass_Dictionary* dictionary = database.DICTIONARY_LoadDatabaseDictionary(QStringLiteral("QVDIC"));
        codes = dictionary ? dictionary->Codes()->Count() : -1;
    }
    state.counters["codes"] = codes;
    if (codes != RowCount) state.SkipWithError("the dictionary did not read every row");
}

void PlainQuery(benchmark::State& state) {
    Fixture();
    QSqlDatabase db = QSqlDatabase::database(ReferenceConnection);
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT CODE, LONGTXT, NORM FROM QVDIC"));
        rows = 0;
        while (query.next()) {
            QString code = query.value(0).toString();
            QString longText = query.value(1).toString();
            QString norm = query.value(2).toString();
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(longText);
            benchmark::DoNotOptimize(norm);
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}

BENCHMARK(LoadDatabaseDictionary)->Name("LoadDatabaseDictionary")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainQuery)->Name("PlainQuery")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result = bench::RunWithRatios(argc, argv, {{"LoadDatabaseDictionary", "PlainQuery", "plain QSqlQuery"}},
                                            {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
                                             "--benchmark_report_aggregates_only=true"});
    Fixture().reset();
    delete QuarvoDictionaryRegistration;
    QuarvoDictionaryRegistration = nullptr;
    QSqlDatabase::removeDatabase(ReferenceConnection);
    return result;
}
