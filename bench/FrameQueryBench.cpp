// The frame query of an object frame reads the data of 200 objects of the object register on SQLite, one template
// statement per object with its object condition bound, into a result kept per object. The reference in the same run
// runs the same 200 statements with the same bound values through a plain prepared QSqlQuery into an in-memory
// table. A third run asks again for the 200 objects whose results are kept: it reads nothing, and its time is given
// as a share of a read.
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "document/TQClass_QQFrameQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace quarvo;

namespace {

const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");
constexpr int ObjectCount = 200;

struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_QQFrameQueries> Queries;
    std::unique_ptr<TQClass_QQFrameQuery> Builder;
    TQClass_QQSingleQuery* Query = nullptr;
    // the statements the frame query sends, one per object, as the reference runs them
    std::vector<TQDO_SQLClause> Statements;
};

// The object id of object n of project P00001.
QString ObjectID(int ANumber) {
    return QStringLiteral("P00001%1").arg(ANumber, 4, 10, QLatin1Char('0'));
}

void ReadAll(TFixture& AFixture) {
    for (int n = 1; n <= ObjectCount; ++n)
        if (!AFixture.Builder->CurrentFrameResultNeeded(*AFixture.Database, *AFixture.Query,
                                                        TQQResultObjectType::tmofot_location, ObjectID(n), nullptr,
                                                        false, QString(), {}))
            throw std::runtime_error("no frame query result");
}

// Freed before the program's classes and application go.
std::unique_ptr<TFixture>& FixtureSlot() {
    static std::unique_ptr<TFixture> fixture;
    return fixture;
}

// The register with 2,000 objects (those of the frame among them), the frame query and the statements it sends.
TFixture& Fixture() {
    std::unique_ptr<TFixture>& fixture = FixtureSlot();
    if (fixture) return *fixture;
    fixture = std::make_unique<TFixture>();
    fixture->Database = bench::OpenBenchDatabase<TQClass_Database>(fixture->Dir, QStringLiteral("frames"), false);
    TQDOBASDatabase& db = fixture->Database->Connection();
    bench::CreateBenchObjectRegister(db, Register, 10 * ObjectCount, 2);
    db.QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("CREATE INDEX LOCREG_OBJ ON ") + Register + QStringLiteral(" (PRJ_ID, LOCID)")));

    fixture->Queries = CreateRoot<TQClass_QQFrameQueries>();
    fixture->Builder = CreateRoot<TQClass_QQFrameQuery>();
    TQClass_QQSingleQuery* query = fixture->Queries->Queries()->AddSingleQuery();
    query->SetQueryName(QStringLiteral("Q1"));
    query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    query->Tables()->AddTable(Register);
    query->TemplateDef()->TemplateJoin()->SetFrom(Register);
    query->TemplateDef()->TemplateDestFields()->SetDestPRJIDField(Register + QStringLiteral(".PRJ_ID"));
    query->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(Register + QStringLiteral(".LOCID"));
    fixture->Query = query;
    for (int n = 1; n <= ObjectCount; ++n) {
        fixture->Builder->CurrentFrameResultNeeded(*fixture->Database, *query, TQQResultObjectType::tmofot_location,
                                                   ObjectID(n), nullptr, false, QString(), {});
        fixture->Statements.push_back(fixture->Builder->LastStatement);
    }
    return *fixture;
}

void BM_FrameQueryRead(benchmark::State& State) {
    TFixture& f = Fixture();
    for (auto _ : State) {
        f.Query->ClearLoadedResults();
        ReadAll(f);
    }
}

void BM_PlainBoundRead(benchmark::State& State) {
    TFixture& f = Fixture();
    QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    for (auto _ : State) {
        for (const TQDO_SQLClause& statement : f.Statements) {
            auto table = CreateRoot<TQClass_Table>();
            TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
            QSqlQuery rows(db);
            rows.setForwardOnly(true);
            rows.prepare(statement.Text());
            for (int i = 0; i < statement.Values().size(); ++i)
                rows.bindValue(QStringLiteral(":W%1").arg(i), statement.Values().at(i));
            rows.exec();
            const int columns = rows.record().count();
            for (int c = 0; c < columns; ++c) defs->AddTextFieldDef(rows.record().fieldName(c), 80, QString());
            int id = 0;
            while (rows.next()) {
                TQClass_Record* record = table->TableData()->AppendRecord(++id, false);
                for (int c = 0; c < columns; ++c) record->SetValue(c, rows.value(c).toString());
            }
            if (table->RecordCount() != 1) State.SkipWithError("the object's row is not read");
        }
    }
}

void BM_FrameQueryKept(benchmark::State& State) {
    TFixture& f = Fixture();
    f.Query->ClearLoadedResults();
    ReadAll(f);
    for (auto _ : State) ReadAll(f);
}

BENCHMARK(BM_FrameQueryRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBoundRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameQueryKept)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result = bench::RunWithRatios(argc, argv,
                                            {{"BM_FrameQueryRead", "BM_PlainBoundRead", "plain bound QSqlQuery"},
                                             {"BM_FrameQueryKept", "BM_FrameQueryRead", "a read of the 200 objects"}});
    FixtureSlot().reset();
    return result;
}
