// The statistics of a report parameter over a small value table: counts by kind of value, mean, median, sample
// variance, extremes, the detection-limit factor, the periods, the stable order of values of the same date, the
// time-weighted mean and the lines of parameters without values.
#include "reports/TQClass_ReportStat.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "elements/TQClass_ReportStatParams.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <vector>

namespace quarvo::test {
namespace {

using ReportStatOffset::MesParamLong;
using ReportStatOffset::MesParamShort;
using ReportStatOffset::MesParamUnit;
using ReportStatOffset::Count;
using ReportStatOffset::Mid;
using ReportStatOffset::Max;
using ReportStatOffset::Min;
using ReportStatOffset::Year;
using ReportStatOffset::Month;
using ReportStatOffset::CountNN;
using ReportStatOffset::CountNB;
using ReportStatOffset::CountUN;
using ReportStatOffset::Median;
using ReportStatOffset::StdDev;
using ReportStatOffset::Variance;
using ReportStatOffset::Sum;
using ReportStatOffset::First;
using ReportStatOffset::FirstDate;
using ReportStatOffset::Last;
using ReportStatOffset::LastDate;
using ReportStatOffset::MinimumDate;
using ReportStatOffset::MaximumDate;
using ReportStatOffset::CountAll;
using ReportStatOffset::WeightedAverage;
using ReportStatOffset::FieldCount;

struct TStatValue {
    QString Value;
    TDateTime Date;
};

class ReportStatTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Report = CreateRoot<TQClass_ReportStat>();
        Report->SetParameterSourceType(TParameterSourceType::pms_Manuell);
        Param = Report->Params()->AddClassToCollection<TQClass_ReportStatParam>();
        Param->SetParameterName(QStringLiteral("WAS:PH"));
        TQClass_FieldDefs& source = *Source->TableStructure()->GetFieldDefs();
        source.AddField(QStringLiteral("INVID"), QStringLiteral("C"), 20, 0);
        source.AddField(QStringLiteral("WAS:SMPDATE"), QStringLiteral("D"), 10, 0);
        source.AddField(QStringLiteral("WAS:PH"), QStringLiteral("N"), 20, 4);
        TQClass_FieldDefs& result = *Result->TableStructure()->GetFieldDefs();
        result.AddField(QStringLiteral("INVID"), QStringLiteral("C"), 20, 0);
        for (const QString& name : ReportStatResultFieldNames()) result.AddField(name, QStringLiteral("C"), 40, 0);
    }

    // Collects the values as the report does: fields bound, one record per value.
    void Collect(const std::vector<TStatValue>& AValues) {
        Param->ClearStatValues();
        Param->FldNrInSummTab = 2;
        Param->FldNrDate = 1;
        Param->FldLong = QStringLiteral("pH value");
        Param->FldName = QStringLiteral("pH");
        for (const TStatValue& v : AValues) {
            TQClass_Record* record = Source->AppendRecord();
            record->SetValue(0, QStringLiteral("B1"));
            record->SetValueDate(1, v.Date);
            record->SetValue(2, v.Value);
            Param->AddMESVal(*record);
        }
    }

    // The result lines, each as its 24 result texts.
    std::vector<QStringList> Append(TDateTime AMinDate = 0, const TQClass_Record* AMaster = nullptr) {
        Param->AppendCalcResults(*Result, Source.get(), AMaster, 1, AMinDate, 0);
        std::vector<QStringList> lines;
        for (int r = 0; r < Result->RecordCount(); ++r) {
            QStringList texts;
            for (int i = 0; i < FieldCount; ++i) texts << Result->GetRecord(r)->GetValue(1 + i);
            lines.push_back(texts);
        }
        return lines;
    }

    static TDateTime Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

    std::unique_ptr<TQClass_ReportStat> Report;
    TQClass_ReportStatParam* Param = nullptr;
    std::unique_ptr<TQClass_Table> Source = CreateRoot<TQClass_Table>();
    std::unique_ptr<TQClass_Table> Result = CreateRoot<TQClass_Table>();
};

TEST_F(ReportStatTest, OnePeriodGivesCountsMeanMedianVarianceAndExtremes) {
    struct Case {
        std::vector<QString> Values;
        QStringList Expected;   // count, mean, max, min, median, stddev, variance, sum, weighted, countall
    };
    const Case cases[] = {
        {{"2", "4", "6"}, {"3", "4.00", "6.00", "2.00", "4.00", "2.00", "4.00", "12.00", "4.00", "3"}},
        {{"5"}, {"1", "5.00", "5.00", "5.00", "5.00", "NAN", "NAN", "5.00", "5.00", "1"}},
        {{"1", "7", "3", "5"}, {"4", "4.00", "7.00", "1.00", "4.00", "2.58", "6.67", "16.00", "4.33", "4"}},
    };
    for (const Case& c : cases) {
        Result->TableData()->ClearRecords();
        std::vector<TStatValue> values;
        for (size_t i = 0; i < c.Values.size(); ++i) values.push_back({c.Values[i], Day(2020, 5, int(i) + 1)});
        Collect(values);
        const auto lines = Append(Day(2020, 5, 1));
        ASSERT_EQ(lines.size(), 1u);
        const QStringList& l = lines[0];
        EXPECT_EQ((QStringList{l[Count], l[Mid], l[Max], l[Min], l[Median], l[StdDev], l[Variance], l[Sum],
                               l[WeightedAverage], l[CountAll]}),
                  c.Expected);
        EXPECT_EQ(l[MesParamLong], "pH value");
        EXPECT_EQ(l[MesParamShort], "pH");
        EXPECT_EQ(l[Year], "") << "no period without a time period";
        EXPECT_EQ(l[CountNN], "0");
    }
}

TEST_F(ReportStatTest, ExtremesTakeTheEarliestDateOfTiesAndFirstAndLastFollowTheDate) {
    Collect({{"4", Day(2020, 5, 3)}, {"9", Day(2020, 5, 1)}, {"9", Day(2020, 5, 2)}, {"1", Day(2020, 5, 4)}});
    const auto lines = Append(Day(2020, 5, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][MaximumDate].left(10), "01.05.2020");
    EXPECT_EQ(lines[0][MinimumDate].left(10), "04.05.2020");
    EXPECT_EQ(lines[0][First], "9.00");
    EXPECT_EQ(lines[0][FirstDate].left(10), "01.05.2020");
    EXPECT_EQ(lines[0][Last], "1.00");
}

TEST_F(ReportStatTest, DetectionLimitFactorAndCodedValues) {
    Param->SetUseDetectionLimitFactor(true);
    ASSERT_EQ(Param->DetectionLimitFactor(), 0.5);
    Collect({{"-0.2", Day(2020, 5, 1)}, {"-99", Day(2020, 5, 2)}, {"-88", Day(2020, 5, 3)}});
    auto lines = Append(Day(2020, 5, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][Count], "1");
    EXPECT_EQ(lines[0][Mid], "0.10");
    EXPECT_EQ(lines[0][CountNN], "1");
    EXPECT_EQ(lines[0][CountNB], "1");
    EXPECT_EQ(lines[0][CountUN], "0");
    EXPECT_EQ(lines[0][First], "0.10");
    EXPECT_EQ(lines[0][Last], GetText(6771));

    // without the factor the value below the limit is shown with "<" and the locale's separator
    Param->SetUseDetectionLimitFactor(false);
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    Result->TableData()->ClearRecords();
    Collect({{"-0.2", Day(2020, 5, 1)}, {"3", Day(2020, 5, 2)}, {"-99", Day(2020, 5, 3)}});
    lines = Append(Day(2020, 5, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][Count], "1");
    EXPECT_EQ(lines[0][CountUN], "1");
    EXPECT_EQ(lines[0][First], "<0,20");
    EXPECT_EQ(lines[0][Last], GetText(6773));
    EXPECT_EQ(lines[0][Mid], "3.00") << "statistics numbers keep the point";
}

TEST_F(ReportStatTest, FirstAndLastShowTheCodesOfValuesThatAreNotNormal) {
    struct Case {
        QString Value;
        QString Shown;
    };
    for (const Case& c : {Case{"-77", "X"}, Case{"-66", ""}, Case{"-1.5", "<1.50"}, Case{"-99", GetText(6773)}}) {
        Result->TableData()->ClearRecords();
        Collect({{c.Value, Day(2020, 5, 1)}});
        const auto lines = Append(Day(2020, 5, 1));
        ASSERT_EQ(lines.size(), 1u) << c.Value;
        EXPECT_EQ(lines[0][First], c.Shown) << c.Value;
        EXPECT_EQ(lines[0][Count], "") << "no statistics value: " << c.Value;
    }
}

// With negative values allowed as ordinary values, squares beyond the number range show "(>lim)".
TEST_F(ReportStatTest, AnOverflowingVarianceShowsTheLimitText) {
    Collect({});
    Param->FldAllowNegative = true;
    Param->AddMESVal(*[&] {
        TQClass_Record* r = Source->AppendRecord();
        r->SetValueDate(1, Day(2020, 5, 1));
        r->SetValue(2, QStringLiteral("1.7e308"));
        return r;
    }());
    TQClass_Record* r = Source->AppendRecord();
    r->SetValueDate(1, Day(2020, 5, 2));
    r->SetValue(2, QStringLiteral("-1.7e308"));
    Param->AddMESVal(*r);
    const auto lines = Append(Day(2020, 5, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][Count], "2");
    EXPECT_EQ(lines[0][Variance], "(>lim)");
    EXPECT_EQ(lines[0][StdDev], "(>lim)");
    EXPECT_EQ(lines[0][Sum], "0.00");
    EXPECT_EQ(lines[0][Min].left(1), "-");
}

TEST_F(ReportStatTest, MonthlyPeriodsKeepTheYearOfTheEarliestDate) {
    Report->SetTimePeriod(TMESTimePeriod::repStat_monthly);
    Collect({{"3", Day(2020, 3, 9)}, {"1", Day(2020, 1, 5)}, {"2", Day(2020, 1, 20)}, {"8", Day(2021, 1, 2)}});
    const auto lines = Append(Day(2020, 1, 5));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ((QStringList{lines[0][Year], lines[0][Month], lines[0][Count], lines[0][Mid]}),
              (QStringList{"2020", "01", "2", "1.50"}));
    EXPECT_EQ((QStringList{lines[1][Year], lines[1][Month], lines[1][Count], lines[1][Mid]}),
              (QStringList{"2020", "03", "1", "3.00"}));
    EXPECT_EQ(Param->Values().Count(), 3) << "the value of 2021 is dropped";

    // annual periods and months of a year
    Report->SetTimePeriod(TMESTimePeriod::repStat_annually);
    EXPECT_EQ(Param->PeriodStart(Day(2020, 7, 9) + 0.5), Day(2020, 1, 1));
    Report->SetTimePeriod(TMESTimePeriod::repStat_MonthYear);
    EXPECT_EQ(Param->PeriodStart(Day(2020, 7, 9) + 0.5), Day(2020, 7, 1));
    Report->SetTimePeriod(TMESTimePeriod::repStat_none);
    EXPECT_EQ(Param->PeriodStart(Day(2020, 7, 9)), Day(1, 1, 1));
}

TEST_F(ReportStatTest, ValuesOfTheSameDateKeepTheOrderOfCollecting) {
    Collect({{"7", Day(2020, 5, 2)}, {"1", Day(2020, 5, 1)}, {"3", Day(2020, 5, 2)}, {"5", Day(2020, 5, 2)}});
    const auto lines = Append(Day(2020, 5, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][First], "1.00");
    EXPECT_EQ(lines[0][Last], "5.00");
    EXPECT_EQ(lines[0][MaximumDate].left(10), "02.05.2020");

    TSortedDateTimeValues byDate(TSortedDateTimeValuesCompareType::sdtvct_oridt, false);
    std::vector<TValObj> items(4);
    const TDateTime dates[] = {2.0, 1.0, 2.0 + 0.4 / double(MSecsPerDay), 1.0};
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].Wert = double(i);
        items[i].OriDT = dates[i];
        byDate.InsertReference(&items[i]);
    }
    // equal at millisecond resolution: behind the equal ones, in their order
    std::vector<double> order;
    for (const TValObj* v : byDate) order.push_back(v->Wert);
    EXPECT_EQ(order, (std::vector<double>{1, 3, 0, 2}));
}

TEST_F(ReportStatTest, TimeWeightedMeanOverTheDates) {
    Param->ClearStatValues();
    Collect({{"1", Day(2020, 5, 1)}, {"3", Day(2020, 5, 2)}, {"5", Day(2020, 5, 4)}});
    Param->FldDisplayDecimals = 4;
    auto lines = Append(Day(2020, 5, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][WeightedAverage], "3.3333");

    Result->TableData()->ClearRecords();
    Collect({{"1", Day(2020, 5, 1)}, {"3", Day(2020, 5, 1)}, {"5", Day(2020, 5, 1)}});
    Param->FldDisplayDecimals = 4;
    lines = Append(Day(2020, 5, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][WeightedAverage], "3.0000");
}

// A parameter without values gets one line only when blank values are inserted, with the report's first period;
// blank values themselves are kept then and dropped otherwise.
TEST_F(ReportStatTest, BlankLinesOnlyWithInsertedBlankData) {
    Report->SetTimePeriod(TMESTimePeriod::repStat_monthly);
    struct Case {
        TBlankDataType Blank;
        TNoDataDisplayType Zero;
        int Lines;
        QString Count;
    };
    using enum TBlankDataType;
    using enum TNoDataDisplayType;
    for (const Case& c : {Case{repStat_InsertBlankData, repStat_ShowZero, 1, "0"},
                          Case{repStat_InsertBlankData, repStat_ShowEmpty, 1, ""},
                          Case{repStat_InsertBlankData, repStat_DontShow, 0, ""},
                          Case{repStat_NoBlankData, repStat_ShowZero, 0, ""},
                          Case{repStat_NoBlankData, repStat_ShowEmpty, 0, ""}}) {
        Report->BlankDataOption()->SetBlankStatistikData(c.Blank);
        Report->BlankDataOption()->SetShowZeroCounter(c.Zero);
        Result->TableData()->ClearRecords();
        Collect({});
        const auto lines = Append(Day(2020, 4, 17));
        ASSERT_EQ(int(lines.size()), c.Lines) << int(c.Blank) << int(c.Zero);
        if (c.Lines == 0) continue;
        EXPECT_EQ((QStringList{lines[0][MesParamShort], lines[0][Year], lines[0][Month], lines[0][Count],
                               lines[0][CountUN]}),
                  (QStringList{"pH", "2020", "04", c.Count, c.Count}));
    }

    Report->BlankDataOption()->SetShowZeroCounter(repStat_ShowEmpty);
    for (const auto& [blank, countAll, countUN] :
         {std::tuple{repStat_InsertBlankData, "2", "1"}, std::tuple{repStat_NoBlankData, "1", "0"}}) {
        Report->BlankDataOption()->SetBlankStatistikData(blank);
        Result->TableData()->ClearRecords();
        Collect({{"", Day(2020, 4, 1)}, {"2", Day(2020, 4, 2)}});
        const auto lines = Append(Day(2020, 4, 1));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0][CountAll], countAll);
        EXPECT_EQ(lines[0][CountUN], countUN);
        EXPECT_EQ(lines[0][Count], "1");
    }
}

TEST_F(ReportStatTest, MasterRecordValuesUnlessAllObjectsAreMerged) {
    TQClass_Record* master = Source->AppendRecord();
    master->SetValue(0, QStringLiteral("B7"));
    Collect({{"2", Day(2020, 5, 1)}});
    auto lines = Append(Day(2020, 5, 1), master);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Result->GetRecord(0)->GetValue(0), "B7");

    Report->SetMergeAllMFrameObjects(true);
    Result->TableData()->ClearRecords();
    lines = Append(Day(2020, 5, 1), master);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Result->GetRecord(0)->GetValue(0), "");
}

TEST_F(ReportStatTest, WithoutOwningReportNothingIsWritten) {
    auto loose = CreateRoot<TQClass_ReportStatParam>();
    loose->FldNrInSummTab = 2;
    loose->FldNrDate = 1;
    TQClass_Record* record = Source->AppendRecord();
    record->SetValueDate(1, Day(2020, 5, 1));
    record->SetValue(2, QStringLiteral("4"));
    loose->AddMESVal(*record);
    ASSERT_EQ(loose->Values().Count(), 1);
    EXPECT_EQ(loose->Values().First()->DT, 0);
    loose->AppendCalcResults(*Result, Source.get(), nullptr, 1, Day(2020, 5, 1), 0);
    EXPECT_EQ(Result->RecordCount(), 0);
    loose->ClearStatValues();
    EXPECT_EQ(loose->Values().Count(), 0);
    EXPECT_EQ(loose->FldNrInSummTab, -1);
}

TEST_F(ReportStatTest, SettingsStoreAndNamesAndRegistration) {
    Param->SetUseDetectionLimitFactor(true);
    Param->SetDetectionLimitFactor(0.25);
    Report->BlankDataOption()->SetShowZeroCounter(TNoDataDisplayType::repStat_DontShow);
    const QByteArray bytes = StoredBytes(*Report);
    auto back = Reloaded(*Report);
    EXPECT_EQ(StoredBytes(*back), bytes);
    ASSERT_EQ(back->Params()->Count(), 1);
    EXPECT_EQ(back->Params()->Param(0)->ParameterName(), "WAS:PH");
    EXPECT_EQ(back->Params()->Param(0)->DetectionLimitFactor(), 0.25);
    EXPECT_EQ(back->BlankDataOption()->ShowZeroCounter(), TNoDataDisplayType::repStat_DontShow);

    auto fresh = CreateRoot<TQClass_ReportStatBlankDataOption>();
    EXPECT_EQ(fresh->BlankStatistikData(), TBlankDataType::repStat_NoBlankData);
    EXPECT_EQ(fresh->ShowZeroCounter(), TNoDataDisplayType::repStat_ShowEmpty);
    EXPECT_EQ(fresh->GetUserClassName(), GetText(3970));
    EXPECT_EQ(CreateRoot<TQClass_ReportStatParam>()->GetUserClassName(), GetText(6157));
    EXPECT_EQ(Param->GetUserClassName(), "WAS:PH");
    EXPECT_EQ(Report->Params()->GetUserClassName(), GetText(3700));
    EXPECT_EQ(ReportStatResultFieldNames().size(), FieldCount);
    EXPECT_EQ(ReportStatResultFieldNames()[WeightedAverage], "%MESPARAMWEIGHTEDAVERAGE");

    EXPECT_EQ(GetQuarvoClass(359), TQClass_ReportStatParam::Class());
    EXPECT_EQ(GetQuarvoClass(358), TQClass_ReportStatParams::Class());
    EXPECT_EQ(GetQuarvoClass(465), TQClass_ReportStatBlankDataOption::Class());
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_ReportStatParam", "TQClass_ReportStatParams",
                                 "TQClass_ReportStatBlankDataOption"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name)));
}

} // namespace
} // namespace quarvo::test
