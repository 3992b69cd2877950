// A whole query result into memory: ReadFullTable of 100,000 rows of six columns (a text, an integer, a double, a
// date, a memo and a blob) from an SQLite database, against a forward-only QSqlQuery loop on the same connection in
// the same run that copies every row's six values into a vector of QVariants. Each read fills a fresh memory table
// (a fresh vector), freed outside the timing. After the table one line gives the ratio of the two times.
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/QuarvoMemTable.h"
#include "database/TQDOBASDatabase.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>

using namespace quarvo;

namespace {

constexpr int RowCount = 100000;
const QString TableName = QStringLiteral("QUARVO_MEMBENCH");
// Initialised after TableName because both are in this one source file, so the name is ready when
// the text is joined. The column order here is the order of indexes 0 to 5 in the plain loop
// below.
const QString Statement = QStringLiteral("SELECT NAME, ID, VAL, DAY, NOTE, DATA FROM ") + TableName;

struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQDOBASDatabase> Db;
};

// Built on the first call and then shared by both benchmarks. Each calls it before its timed loop,
// so filling the table is never measured. The object stays until the process ends.
TFixture& Fixture() {
    static TFixture* fixture = [] {
        auto f = new TFixture;
        f->Db = bench::OpenSQLiteBenchDatabase(f->Dir);
        auto structure = CreateRoot<TQClass_TableStructure>();
        TQClass_FieldDefs* defs = structure->GetFieldDefs();
        defs->AddTextFieldDef(QStringLiteral("NAME"), 30, QString());
        defs->AddIntFieldDef(QStringLiteral("ID"), QString());
        defs->AddDoubleFieldDef(QStringLiteral("VAL"), QString());
        defs->AddDateFieldDef(QStringLiteral("DAY"), QString());
        defs->AddTypedFieldDef(QStringLiteral("NOTE"), QString(), TQuarvoFieldType::quarft_Memo, 0);
        defs->AddTypedFieldDef(QStringLiteral("DATA"), QString(), TQuarvoFieldType::quarft_Blob, 0);
        f->Db->CreateTableInDB(*defs, TableName);

        QVariantList names, ids, values, days, notes, data;
        for (int k = 1; k <= RowCount; ++k) {
            names.append(QStringLiteral("sample %1").arg(k));
            ids.append(k);
            // Spreads the doubles around zero: row 1 gives -18499.505, row 50000 gives 0.125 and
            // row 100000 gives 18500.125.
            values.append((k - 50000) * 0.37 + 0.125);
            // The dates repeat every 9000 rows: row 9000 gives 2000-01-01 again, row 8999 the
            // latest one, 2024-08-21.
            days.append(QDate(2000, 1, 1).addDays(k % 9000));
            notes.append(QStringLiteral("A remark on sample %1 that runs over a line or so of text.").arg(k));
            QByteArray bytes(32, '\0');
            // The mask wraps the sum into one byte, so row 250 holds 250 to 255 and then 0 to 25.
            // Neighbouring rows differ.
            for (int b = 0; b < bytes.size(); ++b) bytes[b] = char((k + b) & 0xff);
            data.append(bytes);
        }
        QSqlDatabase db = f->Db->QDO_SqlDatabase();
        // One transaction around the whole batch; without it SQLite would commit every inserted
        // row on its own.
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO ") + TableName +
                       QStringLiteral(" (NAME, ID, VAL, DAY, NOTE, DATA) VALUES (?, ?, ?, ?, ?, ?)"));
        int column = 0;
        // Binds one whole list per placeholder, so the lists must stand in the order of the column
        // names above and have equal lengths. execBatch then takes element n of each list as row
        // n.
        for (const QVariantList* list : {&names, &ids, &values, &days, &notes, &data}) insert.bindValue(column++, *list);
        insert.execBatch();
        db.commit();
        return f;
    }();
    return *fixture;
}

void Read_ReadFullTable(benchmark::State& state) {
    TFixture& f = Fixture();
    int count = 0;
    for (auto _ : state) {
        auto table = std::make_unique<TQuarvoMemTable>();
        table->ReadFullTable(TQDO_SQLClause::UserSQL(Statement), *f.Db);
        count = table->RecordCount();
        state.PauseTiming();
        // Freed by hand while the clock stands; left to the end of the scope, the destructor would
        // run after ResumeTiming and be counted.
        table.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = count;
}

void Read_PlainQtSql(benchmark::State& state) {
    TFixture& f = Fixture();
    size_t count = 0;
    for (auto _ : state) {
        std::vector<std::vector<QVariant>> rows;
        QSqlQuery query(f.Db->QDO_SqlDatabase());
        // Has to come before exec, since it decides how the result is fetched. Qt then need not
        // cache the rows already passed.
        query.setForwardOnly(true);
        query.exec(Statement);
        while (query.next()) {
            // Makes a row of six invalid QVariants that the loop overwrites. The reference holds
            // only until the next emplace_back, which may move the rows.
            std::vector<QVariant>& row = rows.emplace_back(6);
            for (int i = 0; i < 6; ++i) row[size_t(i)] = query.value(i);
        }
        benchmark::DoNotOptimize(rows.data());
        count = rows.size();
        state.PauseTiming();
        // Destroys the rows and their values outside the timing, as the reset does for the memory
        // table.
        rows = {};
        state.ResumeTiming();
    }
    state.counters["rows"] = double(count);
}

BENCHMARK(Read_PlainQtSql)->Name("Read/PlainQtSql")->Unit(benchmark::kMillisecond);
BENCHMARK(Read_ReadFullTable)->Name("Read/ReadFullTable")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // The first two names must match those given to Name() above: the measured run, then its
    // reference.
    return bench::RunWithRatios(argc, argv, {{"Read/ReadFullTable", "Read/PlainQtSql", "plain QtSql"}});
}
