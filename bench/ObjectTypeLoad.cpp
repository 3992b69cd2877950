// The object types of a database object on SQLite.
//
// LoadObjectTypes: OBJECTTYPE_LoadObjectTypes of a database whose object type has 40 core tables of 60 fields each,
// registered by the database's own writer, against a forward-only QSqlQuery loop that reads the same four tables in
// the same order and takes every value as text. The load (checks, object types, structures and field definitions)
// may take at most five times as long as the bare read.
//
// After the table one line gives the ratio of the two times.
#include "BenchRatios.h"

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectType.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/text/TQClass_StringResources.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

using namespace quarvo;

namespace {

constexpr int CoreTables = 40;
constexpr int FieldsPerTable = 60;

struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
};

// Freed before the application object, which its connection needs.
std::unique_ptr<TFixture> SharedFixture;

TFixture& Fixture() {
    std::unique_ptr<TFixture>& f = SharedFixture;
    if (f) return *f;
    f = std::make_unique<TFixture>();
    CreateSystemStructures();
    f->Database = CreateRoot<TQClass_Database>();
    f->Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    const QString file = f->Dir.path() + QStringLiteral("/objecttypes.db");
    QFile(file).open(QIODevice::WriteOnly);
    f->Database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    f->Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("LOCTYPES"),
                                            TDDLAction::tddl_CheckOrCreate,
                                            {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
    for (const char* table : {"LOCTABS", "LOCTABTY", "LOCSTRS"})
        f->Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                TDDLAction::tddl_CheckOrCreate, {}, QString());
    f->Database->OBJECTTYPE_FindVersionField();

    auto source = CreateRoot<TQClass_ObjectTypeDefinitions>();
    auto* type = source->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BENCH"));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Bench type"));
    for (int t = 0; t < CoreTables; ++t) {
        // Descriptors that sort in another order than they are written.
        const QString descriptor = QStringLiteral("T%1").arg((t * 37) % 100, 3, 10, QLatin1Char('0'));
        TQClass_TableStructure* structure = source->AddCoreTableStructure(descriptor);
        structure->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Table %1").arg(t));
        structure->GetDescription()->SetTab_Type(17);
        for (int n = 1; n <= FieldsPerTable; ++n) {
            auto* field = structure->GetFieldDefs()->AddClassToCollection<TQClass_FieldDef>();
            field->SetField_Name(QStringLiteral("F%1").arg(n));
            field->SetField_Type(n % 3 == 0 ? QStringLiteral("C") : QStringLiteral("N"));
            field->SetField_Len(10);
            field->SetField_Dec(quint8(n % 3 == 0 ? 0 : 2));
            field->SetField_Cnt(quint16(n));
            field->SetField_Long(QStringLiteral("Field %1").arg(n));
            field->SetField_Fmt();
        }
        type->AddCoreTableDescriptor(descriptor);
    }
    f->Database->OBJECTTYPE_Register(QStringLiteral("BENCH"), source.get(),
                                     {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries});
    return *f;
}

void LoadObjectTypes(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.Database->ObjectTypeDefinitions()->ResetProperties();
        state.ResumeTiming();
        f.Database->OBJECTTYPE_LoadObjectTypes();
    }
    state.counters["fields"] = double(f.Database->ObjectTypeDefinitions()
                                          ->FindDefinitionsCoreStructure(QStringLiteral("T000"))
                                          ->GetFieldDefs()
                                          ->Count());
}

void ReadTables_PlainQtSql(benchmark::State& state) {
    TFixture& f = Fixture();
    TQDOBASDatabase& connection = f.Database->Connection();
    size_t count = 0;
    for (auto _ : state) {
        std::vector<QString> values;
        for (const char* statement : {"SELECT * FROM QUARVO_SYS_LOCTYPES ORDER BY GEN_NAME",
                                      "SELECT * FROM QUARVO_SYS_LOCTABTY", "SELECT * FROM QUARVO_SYS_LOCTABS",
                                      "SELECT * FROM QUARVO_SYS_LOCSTRS ORDER BY TAB_DESC,FIELD_CNT"}) {
            QSqlQuery query(connection.QDO_SqlDatabase());
            query.setForwardOnly(true);
            query.exec(QLatin1String(statement));
            while (query.next())
                for (int c = 0, columns = query.record().count(); c < columns; ++c)
                    values.push_back(query.value(c).toString());
        }
        benchmark::DoNotOptimize(values.data());
        count = values.size();
    }
    state.counters["values"] = double(count);
}

BENCHMARK(ReadTables_PlainQtSql)->Name("LoadObjectTypes/PlainQtSql")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadObjectTypes)->Name("LoadObjectTypes/Database")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // The project-id field of every stored structure takes its long name from the texts.
    LoadStringResources();
    const int result = bench::RunWithRatios(
        argc, argv, {{"LoadObjectTypes/Database", "LoadObjectTypes/PlainQtSql", "the bare read"}});
    SharedFixture.reset();
    return result;
}
