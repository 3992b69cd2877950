// The ion balance of water samples stored in a measurement table "WAS" on every database of the fixture: the rows
// written, read back through the table reader and checked record by record give the balances of the fixture's
// EXPECTED column (computed beside the program from the same values; -999 where a main ion is missing).
#include "database/TQDOBASDatabase.h"

#include "elements/TQClass_DiagParams.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include "CommandSetTestSupport.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class WaterAnalysisDatabaseTest : public CommandSetDatabaseTest {
protected:
    WaterAnalysisDatabaseTest() {
        Db = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    }
    TQDOBASDatabase& Bas() const { return static_cast<TQDOBASDatabase&>(*Db); }
};

TEST_P(WaterAnalysisDatabaseTest, ThreeSamplesGiveTheExpectedIonBalances) {
    auto source = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& fields = *source->TableStructure()->GetFieldDefs();
    fields.AddTextFieldDef(QStringLiteral("SMPNAME"), 40, QString());
    for (const char* name : {"CA", "MG", "NA", "K", "HCO3", "CL", "SO4", "NO3", "NO3_N", "EXPECTED"})
        fields.AddDoubleFieldDef(QLatin1String(name), QString());
    Bas().CreateTableInDB(fields, QStringLiteral("QUARVO_WAS"));
    const QList<QStringList> rows = {
        {"S1", "40.08", "24.33", "22.99", "39.1", "122", "70.9", "96.06", "", "", "0.05"},
        // nitrate only as nitrate nitrogen
        {"S2", "80", "12", "30", "4", "250", "40", "60", "", "2", "-3.58"},
        // no sulfate: estimated through the ion balance, so no balance error
        {"S3", "60", "10", "20", "3", "200", "35", "", "", "", "-999"},
    };
    for (const QStringList& row : rows) {
        TQClass_Record& record = *source->AppendRecord();
        for (int i = 0; i < row.size(); ++i) record.SetValue(i, row[i]);
    }
    Bas().InsertTableData(QStringLiteral("QUARVO_WAS"), *source, true);

    auto read = CreateRoot<TQClass_Table>();
    read->TableStructure()->AssignClass(source->TableStructure());
    ASSERT_EQ(Bas().ReadTableContent(QStringLiteral("SELECT * FROM ") + Table(QStringLiteral("QUARVO_WAS")) +
                                         QStringLiteral(" ORDER BY SMPNAME"),
                                     *read, {}),
              3);
    const TQClass_FieldDefs& readFields = *read->TableStructure()->GetFieldDefs();
    const int expected = readFields.FindFieldIndex(QStringLiteral("EXPECTED"));
    auto params = CreateRoot<TQClass_DiagParams>();
    for (int i = 0; i < read->RecordCount(); ++i) {
        const TQClass_Record& record = *read->GetRecord(i);
        double balance = 0;
        params->PVR_GetIonenBilanz(readFields, record, nullptr, balance, 1);
        EXPECT_NEAR(balance, record.GetValueReal(expected), 0.005) << record.GetValue(0).toStdString();
    }
}

} // namespace

QUARVO_INSTANTIATE_DATABASES(WaterAnalysisDatabaseTest);
