// Rebuilding the calculated layer tables of a site object from its ordinary layer tables.
#include "objects/SmallObjectTypes.h"
#include "queries/methods/TQClass_QueryMethod_CalcLayerSumTables.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

constexpr quint32 OptCalculated = 1u << 11;

class LayerSummaryTableTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        TQClass_ObjectType* Type = Types.Type(QStringLiteral("SUMBORE"));
        Types.GeneralData(Type, QStringLiteral("SUMHEAD"), {"LONGNAME"});
        Types.Table(Type, QStringLiteral("LAYA"), 2, "", 0,
                    {{"LOCID", "N", 4, 0}, {"RECID", "N", 4, 0}, {"DEPTH", "N", 20, 4}, {"SOIL", "C", 20, 0}});
        Types.Table(Type, QStringLiteral("LAYB"), 2, "", 0,
                    {{"LOCID", "N", 4, 0}, {"RECID", "N", 4, 0}, {"DEPTH", "N", 20, 4}, {"COLOUR", "C", 20, 0},
                     {"SOIL", "C", 20, 0}});
        Types.Table(Type, QStringLiteral("LAYSUM"), 2, "", OptCalculated,
                    {{"LOCID", "N", 4, 0},
                     {"RECID", "N", 4, 0},
                     {"DEPTH", "N", 20, 4},
                     {"THICKNESS", "N", 20, 2},
                     {"THPERCENT", "N", 20, 4},
                     {"SOIL", "C", 20, 0},
                     {"COLOUR", "C", 20, 0},
                     {"NOSOURCE", "C", 20, 0}});
        Object = Types.NewObject(QStringLiteral("SUMBORE"));
    }
    void Layers(const char* ATable, std::initializer_list<std::pair<const char*, const char*>> ARows,
                const char* AField) {
        TQClass_Table* Table = Object->TABLES_TableNeeded(QLatin1String(ATable));
        ASSERT_NE(Table, nullptr);
        for (const auto& [Depth, Value] : ARows)
            SiteObjectFixture::AddRecord(Table, {{"DEPTH", QLatin1String(Depth)}, {AField, QLatin1String(Value)}});
    }
    // "depth thickness percent soil colour nosource" per record of the summary table.
    QStringList Summary() const {
        QStringList Rows;
        const TQClass_Table* Table = Object->TABLES_FindTable(QStringLiteral("LAYSUM"));
        for (int r = 0; Table && r < Table->RecordCount(); ++r) {
            QStringList Values;
            for (const char* Field : {"DEPTH", "THICKNESS", "THPERCENT", "SOIL", "COLOUR", "NOSOURCE"})
                Values << Table->GetRecord(r)->GetValue(QLatin1String(Field));
            Rows << Values.join(QLatin1Char(' '));
        }
        return Rows;
    }

    SmallObjectTypes Types;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

// The value field SOIL comes from the first layer structure that has it (LAYA), COLOUR from LAYB; NOSOURCE from none.
TEST_F(LayerSummaryTableTest, IntervalsThicknessesAndPercentages) {
    Layers("LAYA", {{"2", "x"}, {"5", "y"}}, "SOIL");
    Layers("LAYB", {{"3", "p"}, {"5", "q"}}, "COLOUR");
    ASSERT_TRUE(TQClass_QueryMethod_CalcLayerSumTables::RebuildSummaryTables(*Object));
    EXPECT_EQ(Summary(), QStringList({"2.00 2.00 40.0000 x p ", "3.00 1.00 20.0000 y p ", "5.00 2.00 40.0000 y q "}));
    const TQClass_Table* Table = Object->TABLES_FindTable(QStringLiteral("LAYSUM"));
    EXPECT_TRUE(Table->TableData()->WasUpdateC);
    EXPECT_EQ(Table->GetRecord(0)->RecordState(), TRecordState::trst_update);
}

// A value field found in a structure whose table is empty is not looked up further: LAYB's SOIL stays unused.
TEST_F(LayerSummaryTableTest, EmptySourceTableIsNotReplacedByALaterOne) {
    Layers("LAYB", {{"4", "p"}}, "COLOUR");
    TQClass_Table* B = Object->TABLES_FindTable(QStringLiteral("LAYB"));
    B->GetRecord(0)->SetValue(B->FindFieldIndex(QStringLiteral("SOIL")), QStringLiteral("sand"));
    ASSERT_TRUE(TQClass_QueryMethod_CalcLayerSumTables::RebuildSummaryTables(*Object));
    EXPECT_EQ(Summary(), QStringList({"4.00 4.00 100.0000  p "}));
}

TEST_F(LayerSummaryTableTest, WithoutSourcesTheTableIsClearedAndMarked) {
    TQClass_Table* Sum = Object->TABLES_TableNeeded(QStringLiteral("LAYSUM"));
    SiteObjectFixture::AddRecord(Sum, {{"DEPTH", QStringLiteral("9")}});
    ASSERT_TRUE(TQClass_QueryMethod_CalcLayerSumTables::RebuildSummaryTables(*Object));
    EXPECT_TRUE(Summary().isEmpty());
    EXPECT_TRUE(Object->TABLES_FindTable(QStringLiteral("LAYSUM"))->TableData()->WasUpdateC);
}

using LayerSummaryPlainTypeTest = QuarvoTest;

TEST_F(LayerSummaryPlainTypeTest, TypeWithoutCalculatedTablesRebuildsNothing) {
    SmallObjectTypes Types;
    TQClass_ObjectType* Type = Types.Type(QStringLiteral("PLAIN"));
    Types.Table(Type, QStringLiteral("PLAINLAY"), 2, "", 0, {{"LOCID", "N", 4, 0}, {"RECID", "N", 4, 0}, {"DEPTH", "N", 20, 4}});
    auto Object = Types.NewObject(QStringLiteral("PLAIN"));
    EXPECT_FALSE(TQClass_QueryMethod_CalcLayerSumTables::RebuildSummaryTables(*Object));
}

} // namespace
} // namespace quarvo::test
