// The rose chart's calculation: the sector bounds, the scale from the largest sector share, and the bars stacked
// by value class with their rotation and gradient colour; records that cannot be read are left out.
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "core/TQ_ClassRegistry.h"
#include "logs/TQClass_AngleParam.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <utility>
#include <vector>

namespace quarvo::test {
namespace {

class RoseChartTest : public QuarvoTest {
protected:
    // A rose of ASectors sectors and AClasses value classes over the records (angle, value) given as texts.
    std::unique_ptr<TQClass_QDChartRose> Rose(int ASectors, int AClasses,
                                              const std::vector<std::pair<QString, QString>>& ARecords) {
        auto R = CreateRoot<TQClass_QDChartRose>();
        R->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(quint8(ASectors));
        R->ValueParam()->SegmentDef()->ColoredSegmentDef()->SetSegmentCount(AClasses);
        R->AngleParam()->SetFormula(QStringLiteral("A"));
        R->ValueParam()->SetFormula(QStringLiteral("V"));
        Input = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* Fields = Input->TableStructure()->GetFieldDefs();
        Fields->AddField(QStringLiteral("A"), QStringLiteral("S"), 20, 0);
        Fields->AddField(QStringLiteral("V"), QStringLiteral("S"), 20, 0);
        for (const auto& [A, V] : ARecords) {
            TQClass_Record* Row = Input->AppendRecord();
            Row->SetValue(0, A);
            Row->SetValue(1, V);
        }
        R->ConnectInputData(Input.get());
        return R;
    }
    // The formula names the field whose text it gives.
    static QString ByFieldName(const QString& AFormula, TQClass_Record& ARecord, TQClass_TableStructure* AStructure) {
        return ARecord.GetValue(AStructure->GetFieldDefs()->FindFieldIndex(AFormula));
    }
    // ACounts records in the sectors in turn, at each sector's middle angle.
    static std::vector<std::pair<QString, QString>> InSectors(int ASectors, const std::vector<int>& ACounts) {
        std::vector<std::pair<QString, QString>> Records;
        for (size_t k = 0; k < ACounts.size(); ++k)
            for (int i = 0; i < ACounts[k]; ++i)
                Records.emplace_back(QString::number(k * 360.0 / ASectors), QStringLiteral("1"));
        return Records;
    }
    std::unique_ptr<TQClass_Table> Input;
};

TEST_F(RoseChartTest, SectorBoundsAreWholeDegreesAroundEachDirection) {
    // 8 sectors: 338 to 22 (holding 0), 22 to 68, 68 to 112, ... 292 to 338
    const std::pair<double, int> Cases[] = {{350, 0},  {10, 0}, {338, 0}, {337.9, 7}, {21.9, 0}, {22, 1},
                                            {67.9, 1}, {68, 2}, {112, 3}, {360, 0},   {-1, -1},  {400, -1}};
    for (const auto& [Angle, Sector] : Cases) EXPECT_EQ(RoseSectorOf(Angle, 8), Sector) << Angle;
}

TEST_F(RoseChartTest, TheScaleFollowsTheLargestSectorShare) {
    const struct {
        int Sectors;
        std::vector<int> Counts;
        double MaxPercent;
        int Rings;
    } Cases[] = {
        {10, {3, 3, 3, 3, 3, 3, 3, 2, 1, 1}, 15, 2}, // 12 %: up to 15, rings at 5 and 10
        {8, {2, 2, 2, 2, 1, 1}, 20, 3},              // exactly 20 %
        {4, {6, 2, 2}, 60, 5},                       // 60 %: rings of 10
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.MaxPercent);
        auto R = Rose(C.Sectors, 15, InSectors(C.Sectors, C.Counts));
        R->Calculate(&ByFieldName);
        EXPECT_EQ(R->FMaxPercent, C.MaxPercent);
        EXPECT_EQ(R->CircleCount(), C.Rings);
    }
}

TEST_F(RoseChartTest, BarsStackTheValueClassesOutwardsInTheirColours) {
    // 4 sectors, 2 classes over the values 0 to 10; records no number in angle or value are left out
    auto R = Rose(4, 2,
                  {{QStringLiteral("0"), QStringLiteral("0")},
                   {QStringLiteral("0"), QStringLiteral("10")},
                   {QStringLiteral("90"), QStringLiteral("10")},
                   {QStringLiteral("180"), QStringLiteral("0")},
                   {QStringLiteral("north"), QStringLiteral("5")},
                   {QStringLiteral("270"), QStringLiteral("n.d.")}});
    R->Calculate(&ByFieldName);
    EXPECT_EQ(R->FValue_MESCount, 4);
    EXPECT_EQ(R->FEchtMaxPercent, 50);
    EXPECT_EQ(R->FMaxPercent, 50);
    const TQClass_Table* Bars = R->ResultTable();
    ASSERT_EQ(Bars->RecordCount(), 4);
    // Sector 0, turned by the zero position 270: class 0 from the centre to half the radius, class 1 on to the end.
    const TQClass_Record* Inner = Bars->GetRecord(0);
    const TQClass_Record* Outer = Bars->GetRecord(1);
    EXPECT_NEAR(Inner->GetValueReal(0), 0.01, 1e-9); // X1, Y1: (0, 0.01) turned by 270
    EXPECT_NEAR(Inner->GetValueReal(1), 0, 1e-9);
    EXPECT_NEAR(Inner->GetValueReal(2), 0.01, 1e-9); // X2, Y2: (0.5, 0.01)
    EXPECT_NEAR(Inner->GetValueReal(3), -0.5, 1e-9);
    EXPECT_NEAR(Outer->GetValueReal(3), -1, 1e-9);
    // the gradient's first colour is pure blue, its last approaches red
    EXPECT_EQ(Inner->GetValueReal(8), 0xFF0000);
    EXPECT_NE(Outer->GetValueReal(8), 0xFF0000);
    EXPECT_EQ(R->GetCircleRadiusName(1), QStringLiteral("10%"));
    EXPECT_EQ(R->GetBorderValue(1), 5);

    // Nothing classified: no bars after clearing, and the scale stays.
    R->ClearResults();
    // the records of another rose, whose angle is no number
    auto Unread = Rose(4, 2, {{QStringLiteral("x"), QStringLiteral("1")}});
    R->ConnectInputData(Input.get());
    R->Calculate(&ByFieldName);
    EXPECT_EQ(R->ResultTable()->RecordCount(), 0);
    EXPECT_EQ(R->FMaxPercent, 50);
}

TEST_F(RoseChartTest, ARoseAndItsLegendKeepTheirSettingsWhenStored) {
    std::unique_ptr<TQ_Quarvo> Made = CreateQuarvoClassByGUID(964);
    auto* R = dynamic_cast<TQClass_QDChartRose*>(Made.get());
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->AngleSegmentCount(), 8);
    EXPECT_EQ(R->ValueSegmentCount(), 15);
    EXPECT_TRUE(R->Legend()->DrawLegend());
    EXPECT_EQ(R->Legend()->YHeight(), 300);
    R->Legend()->SetDrawLegend(false);
    R->AngleParam()->SetFormula(QStringLiteral("$WIN:DIR$"));
    std::unique_ptr<TQClass_QDChartRose> Back = Reloaded(*R);
    EXPECT_FALSE(Back->Legend()->DrawLegend());
    EXPECT_EQ(Back->AngleParam()->Formula(), QStringLiteral("$WIN:DIR$"));
    EXPECT_EQ(StoredBytes(*Back), StoredBytes(*R));
}

} // namespace
} // namespace quarvo::test
