// The source links of time lines (merging into master times, fits, formulas), the time-line regression against
// reference values of statsmodels (reference/regression.py, run by ctest before this program) with its warnings,
// logs, bands and text results, and the series and calculated lines the regression works with.
#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/FakeChartLoader.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/QuarvoCurveFit.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "database/object/TQClass_Database.h"
#include "document/DocumentTestClasses.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace quarvo::test {
namespace {

using enum TQDTimeLineSerieType;
// Builds small object trees by hand, runs one calculation on them and compares the tables, texts
// and warnings that come out. The regression tests share RegressionFixture: a test adds the master
// series and then the factors, calls CalcRegression, and reads the results back from the
// regression, from its links and from the curve in Model's pictures. In a picture table field 0 is
// the time, field 1 the value, field 4 the break state and field 5 the sample id. A result that
// could not be computed is NaN, which equals nothing, itself included, so such results are checked
// with isnan. Expected texts are put together from the same text numbers the classes use, so their
// wording may change freely.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Times are counted in days, so Day0 + 3.25 is six o'clock in the morning of the fourth of
// January.
const double Day0 = EncodeDate(2024, 1, 1);

// An object frame with a database, so that the regression solves.
class TRegressionFrame : public TTestChartFrame<TQClass_SObjectFrame> {
    QUARVO_CLASS(TRegressionFrame, TTestChartFrame<TQClass_SObjectFrame>)
public:
    // A plain pointer, set by the fixture, which owns the database. Null is a state of its own:
    // CalcRegression then fills its work table but solves nothing.
    TQClass_Database* Database = nullptr;
    TQClass_Database* GetDATA_Database() override { return Database; }
};
QUARVO_CLASS_IMPL(TRegressionFrame)

struct TPoint {
    // Days as an absolute time, except in the merge cases, where they count from Day0.
    double Time;
    double Value;
    // 0 means no sample: AddSerie then leaves field 5 of the record unset.
    int SampleID = 0;
};

// The new series belongs to the collection, so the returned pointer ends with ASeries.FreeAll().
// Order matters to callers that later fetch a series by its index.
TQClass_QDTimeLineSerie* AddSerie(TQClass_QDTimeLineSeries& ASeries, TQDTimeLineSerieType AType, const QString& AName,
                                  const std::vector<TPoint>& APoints = {}) {
    auto* Serie = ASeries.AddClassToCollection<TQClass_QDTimeLineSerie>();
    Serie->SetSerieType(AType);
    Serie->SetUserCaption(AName);
    for (const TPoint& P : APoints) {
        TQClass_Record* R = Serie->Pictures()->AppendRecord();
        // With 17 significant digits a double written as text reads back as the same double. The
        // default of 6 digits would turn 0.1234567 into 0.123457 and move points across window
        // bounds.
        R->SetValue(0, QString::number(P.Time, 'g', 17));
        R->SetValue(1, QString::number(P.Value, 'g', 17));
        if (P.SampleID) R->SetValueInt(5, P.SampleID);
    }
    return Serie;
}

std::vector<double> Column(const TQClass_Table* ATable, int AField) {
    std::vector<double> Values;
    // A null table gives an empty column, so a comparison with expected values fails instead of
    // crashing.
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i) Values.push_back(ATable->GetRecord(i)->GetValueReal(AField));
    return Values;
}

// |actual - expected| within ARelative of the expected value's size (at least 1, for values near 0).
::testing::AssertionResult Near(double AActual, double AExpected, double ARelative) {
    // For an expected 200 and a relative bound of 1e-8 the tolerance is 2e-6; for an expected
    // 0.001 it stays at 1e-8, because sizes below 1 count as 1.
    const double Tolerance = ARelative * std::max(1.0, std::abs(AExpected));
    // If either number is NaN the comparison is false, so a result that was not computed is
    // reported as a failure and cannot pass by accident.
    if (std::abs(AActual - AExpected) <= Tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << AActual << " is not " << AExpected << " within " << Tolerance;
}

// A regression series over a master series "Level" and the influencing series given, inside a frame with a
// database.
struct RegressionFixture : QuarvoTest {
    // The base set-up runs first, then the frame, since the series collection is added as its
    // child. No series but the model exists yet when a test body starts.
    void SetUp() override {
        QuarvoTest::SetUp();
        // The structures are global and outlast a single test, so they are made only if no earlier
        // test in this process has done so.
        if (!QuarvoSystemStructures) CreateSystemStructures(); // the structure of the pair table
        Frame = CreateRoot<TRegressionFrame>();
        Database = CreateRoot<TQClass_Database>();
        Frame->Database = Database.get();
        Series = AddTestChild<TQClass_QDTimeLineSeries>(Frame.get());
        // The model is the first series of the collection. With AddMaster and then one AddFactor
        // the master has index 1 and the factor index 2, which is why some tests reach the factor
        // as Serie(2).
        Model = AddSerie(*Series, gdtlsRegression, QStringLiteral("Model"));
        Regression = Model->Regression();
        // Only the name is set here; no such series exists yet. The link finds its series by name
        // later, so the master may be added after this line, or be left out to test the warning.
        Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    }
    TQClass_QDTimeLineSerie* AddMaster(const std::vector<TPoint>& APoints) {
        // The name has to match the one given to the master source in SetUp, or the calculation
        // ends with the warning about a missing master series.
        return AddSerie(*Series, gdtlsData, QStringLiteral("Level"), APoints);
    }
    // A factor is two objects: a data series with the points and a link that names it. The link is
    // returned because the settings of the merge and, after CalcRegression, the coefficient are
    // found there. The links' order gives x1, x2 and so on in the formula.
    TQClass_TimeLineSourceLink* AddFactor(const QString& AName, const std::vector<TPoint>& APoints) {
        AddSerie(*Series, gdtlsData, AName, APoints);
        auto* Link = Regression->RegressionSources()->AddClassToCollection<TQClass_TimeLineSourceLink>();
        Link->SetSourceSeriesName(AName);
        return Link;
    }
    // The descriptions in the order they were raised, so a test can compare the whole list at once
    // and notice a surplus warning too.
    QStringList Warnings() const {
        QStringList Texts;
        const TQClass_RegressionWarningList* List = Regression->RegressionLOG();
        for (int i = 0; i < List->Count(); ++i) Texts << List->Warning(i)->Description();
        return Texts;
    }
    TQClass_RegressionTextResult* AddText(TRegrResTextType AType) {
        auto* T = Regression->RegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>();
        T->SetTextType(AType);
        return T;
    }
    // The fixture owns the frame and the database; the pointers below them do not own what they
    // point to.
    std::unique_ptr<TRegressionFrame> Frame;
    std::unique_ptr<TQClass_Database> Database;
    TQClass_QDTimeLineSeries* Series = nullptr;
    // Series->FreeAll() destroys the model together with its regression. A test that calls it must
    // set Model and Regression anew before it uses either one or calls AddFactor, AddText or
    // Warnings.
    TQClass_QDTimeLineSerie* Model = nullptr;
    TQClass_QDTimeLineRegression* Regression = nullptr;
};

// ---------------------------------------------------------------------------------------------------------------
// Source links

struct TMergeCase {
    const char* Name;
    // Changes the link before the merge; an empty function keeps the link's default settings.
    std::function<void(TQClass_TimeLineSourceLink&)> Setup;
    std::vector<double> MasterTimes; // days after Day0
    std::vector<TPoint> Source;      // times in days after Day0
    // Shorter than MasterTimes when a master time is dropped: times 1 and 5 with a single value at
    // 5 leave one entry.
    std::vector<double> Expected;    // the merged value of each master time left, in order
};

// Each case runs the merge alone, without a regression: a table with one record per master time,
// one link with its own column in it, and a comparison of that column afterwards.
TEST_F(RegressionFixture, SourceLinksMergeTheValuesInsideTheWindowOfEachMasterTime) {
    const auto Excluded = [](double AStart, double AEnd) {
        // The bounds are captured by value, because the returned function runs long after this
        // call has ended.
        return [AStart, AEnd](TQClass_TimeLineSourceLink& L) {
            auto* Slot = L.GetExcludeSettings()->Regression_ExcludeTimeSlots()->AddClassToCollection<
                TQClass_Regression_ExcludeTimeSlot>();
            Slot->SetStartDateTime(Day0 + AStart);
            Slot->SetEndDateTime(Day0 + AEnd);
        };
    };
    // By default the window reaches one day to either side, without its ends: for master time 5
    // the values at 4 and 6 are left out and only the one at 5.5 counts. A shift of 2 moves this
    // window to between 6 and 8, so the value at 7 is taken and the one at 5 is not. For the last
    // master time 10 the window starts after 9; the extension of 3 days lets it reach back to the
    // value at 7.5.
    const TMergeCase Cases[] = {
        {"the window's ends lie outside", nullptr, {5}, {{4, 1}, {5.5, 2}, {6, 3}}, {2}},
        {"two values inside are averaged", nullptr, {5}, {{4.5, 1}, {5.5, 3}}, {2}},
        {"a master time without value is dropped", nullptr, {1, 5}, {{5, 7}}, {7}},
        {"the shifted master time is inside even at the window's end",
         [](TQClass_TimeLineSourceLink& L) {
             L.SetTimeSlotDirection(TTimeSlotDirection::tisldir_backward);
             // With a length of 0 only the shifted master time itself is left, so of the values at
             // 4.9, 5 and 5.1 the middle one is taken.
             L.SetTimeSlot(0);
         },
         {5},
         {{4.9, 1}, {5, 2}, {5.1, 3}},
         {2}},
        {"a shift of two days moves the window",
         [](TQClass_TimeLineSourceLink& L) { L.SetTimeShift(2); }, {5}, {{5, 1}, {7, 4}}, {4}},
        {"backward reaches only before the master time",
         [](TQClass_TimeLineSourceLink& L) { L.SetTimeSlotDirection(TTimeSlotDirection::tisldir_backward); },
         {5},
         {{4.5, 1}, {5.5, 9}},
         {1}},
        {"an excluded slot holds both its bounds", Excluded(5.25, 5.5), {5}, {{5.25, 1}, {5.5, 2}, {5.75, 3}}, {3}},
        {"the last master time takes values from before its window when its own window is empty",
         [](TQClass_TimeLineSourceLink& L) { L.SetTimeSlotLastMesExtend(3); },
         {1, 10},
         {{1, 1}, {7.5, 5}},
         {1, 5}},
        {"but not when its window holds a value",
         [](TQClass_TimeLineSourceLink& L) { L.SetTimeSlotLastMesExtend(3); },
         {1, 10},
         {{1, 1}, {7.5, 5}, {10, 8}},
         {1, 8}},
    };
    for (const TMergeCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // This also frees the fixture's model, so Model and Regression must not be touched in this
        // test from here on.
        Series->FreeAll();
        auto* Source = AddSerie(*Series, gdtlsData, QStringLiteral("Rain"));
        for (const TPoint& P : C.Source) {
            TQClass_Record* R = Source->Pictures()->AppendRecord();
            R->SetValue(0, FloatToStrPoint(Day0 + P.Time));
            R->SetValueReal(1, P.Value);
        }
        auto Links = CreateRuntime<TQClass_TimeLineSourceLinks>(Series);
        auto* Link = Links->AddClassToCollection<TQClass_TimeLineSourceLink>();
        Link->SetSourceSeriesName(QStringLiteral("Rain"));
        if (C.Setup) C.Setup(*Link);
        auto Master = CreateRoot<TQClass_Table>();
        // The date has to be the first field: the master times are written to index 0, and the
        // links' columns are appended behind it by the next step.
        Master->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("DATUM"), QStringLiteral("N"), 20, 0);
        // This gives the link its column. RegrTableFieldIndex is read only after it, and the
        // records are added after it so that they have the new field.
        Links->AttachSourceStructuresToTable(Master.get());
        for (double T : C.MasterTimes) Master->AppendRecord()->SetValue(0, FloatToStrPoint(Day0 + T));
        // Besides filling the column, the merge removes the master records for which no value was
        // found, so the table may be shorter afterwards.
        Link->Merge2Series(Master.get());
        EXPECT_EQ(Column(Master.get(), Link->RegrTableFieldIndex()), C.Expected);
        const TInputValueInfo& Info = Link->InputValueInfo();
        // The three counters together hold each master time once, also the dropped ones. Times 1
        // and 5 with a value only at 5 give a sum of 2, although one record is left.
        EXPECT_EQ(Info.FIgnoredValueCount + Info.FMatchingValueCount + Info.FMergedValueCount,
                  C.MasterTimes.size());
    }
}

// If the target month is shorter, the day is cut back to that month's end and does not run over:
// 31 January plus one month stays in February, with the 29th in a leap year and the 28th
// otherwise. The shift of 1 set at the start applies to every unit tried below.
TEST_F(QuarvoTest, ATimeShiftOfMonthsKeepsTheDayOrTheMonthsLastDay) {
    auto Link = CreateRoot<TQClass_TimeLineSourceLink>();
    Link->SetTimeShift(1);
    Link->SetTimeShiftType(TTimeRange::tiaxrt_months);
    EXPECT_EQ(Link->ShiftDateTime(EncodeDate(2024, 1, 31)), EncodeDate(2024, 2, 29));
    EXPECT_EQ(Link->ShiftDateTime(EncodeDate(2023, 1, 31)), EncodeDate(2023, 2, 28));
    Link->SetTimeShiftType(TTimeRange::tiaxrt_years);
    EXPECT_EQ(Link->ShiftDateTime(EncodeDate(2024, 2, 29)), EncodeDate(2025, 2, 28));
    Link->SetTimeShiftType(TTimeRange::tiaxrt_weeks); // no calendar unit: unchanged
    EXPECT_EQ(Link->ShiftDateTime(EncodeDate(2024, 2, 29)), EncodeDate(2024, 2, 29));
}

TEST_F(QuarvoTest, TheFitOfAPairChoosesItsKindAndGivesCurveAndFormula) {
    TCurveFit Fit;
    Fit.Init();
    for (int i = 1; i <= 12; ++i) {
        const double X = i * 0.5;
        // The points lie exactly on a cubic, without noise. A polynomial of degree 3 or more can
        // therefore reach a quality of 1, while a line or a parabola cannot.
        Fit.EnterStatValue(X, 1 + 2 * X - 0.5 * X * X + 0.1 * X * X * X);
    }
    auto Link = CreateRoot<TQClass_TimeLineSourceLink>();
    Link->SetAutoCurveFit(true);
    // Limits the automatic choice; the first run must settle for a parabola although the data are
    // cubic.
    Link->SetMaxPolynomGrad(2);
    double Quality = 0;
    TCurveFitType Kind = TCurveFitType::cft_LinearFit;
    Link->FitCurve_DoCalculate(Fit, Quality, Kind);
    // Below degree 3 no polynomial is tried: the parabola is the best, the degree is the maximum.
    EXPECT_EQ(Kind, TCurveFitType::cft_ParabolFit);
    EXPECT_EQ(Link->GetBestPolynomGrad(), 2);
    EXPECT_GT(Quality, 0.9);

    Link->SetMaxPolynomGrad(4);
    // Reset so that a value left from the run before cannot satisfy the check below.
    Quality = 0;
    Link->FitCurve_DoCalculate(Fit, Quality, Kind);
    EXPECT_EQ(Kind, TCurveFitType::cft_PolyFit);
    // Degree 4 describes a cubic as well as degree 3 does, and rounding may decide between them,
    // so the exact degree is not fixed here.
    EXPECT_GE(Link->GetBestPolynomGrad(), 3);
    EXPECT_NEAR(Quality, 1, 1e-9);

    // Without the automatic fit only the link's own kind is computed.
    Link->SetAutoCurveFit(false);
    Link->SetCurveFitType(TCurveFitType::cft_PolyFit);
    Link->SetPolynomGrad(3);
    Quality = 0;
    // Set to a kind other than the expected one, so the check shows that the call really writes
    // it.
    Kind = TCurveFitType::cft_LinearFit;
    Link->FitCurve_DoCalculate(Fit, Quality, Kind);
    EXPECT_EQ(Kind, TCurveFitType::cft_PolyFit);
    // The cubic at x = 2 by its terms: 1 + 2·2 - 0.5·4 + 0.1·8 = 3.8.
    EXPECT_NEAR(Link->FitCurve_GetY(2), 1 + 4 - 2 + 0.8, 1e-9);
    // The highest power comes first, each coefficient has four decimals, a negative one keeps its
    // sign behind the plus, and the power 1 is written out.
    EXPECT_EQ(Link->GetFitCurve_Formula(), QStringLiteral("0.1000 x^3 + -0.5000 x^2 + 2.0000 x^1 + 1.0000"));

    Link->SetCurveFitType(TCurveFitType::cft_LinearFit);
    // The coefficients are set directly, without a fit: index 0 is the constant and index 1 the
    // slope. The formula rounds to four decimals, but the curve uses the full numbers: 1.23456 -
    // 2·1 = -0.76544, not -0.7654.
    Link->FFittingResults.CoeffArray[0] = 1.23456;
    Link->FFittingResults.CoeffArray[1] = -2;
    EXPECT_EQ(Link->GetFitCurve_Formula(), QStringLiteral("-2.0000x + 1.2346"));
    EXPECT_DOUBLE_EQ(Link->FitCurve_GetY(1), -0.76544);
    Link->SetCurveFitType(TCurveFitType::cft_Exponential);
    // For this kind the link has neither formula nor curve: a fixed text takes the formula's
    // place, and the value is NaN, not 0, which could pass for a result.
    EXPECT_EQ(Link->GetFitCurve_Formula(), GetText(2893));
    EXPECT_TRUE(std::isnan(Link->FitCurve_GetY(1)));

    // A degree above 9 would overrun the ten coefficients: it is read as 9.
    Link->SetPolynomGrad(12);
    Link->SetMaxPolynomGrad(200);
    // The getters already return the limited degree, so code that sizes its loops by them stays
    // within the coefficients.
    EXPECT_EQ(Link->PolynomGrad(), 9);
    EXPECT_EQ(Link->MaxPolynomGrad(), 9);
}

TEST_F(RegressionFixture, TheLinksGiveFormulaAndGeneratorValueAndNameMissingSeries) {
    TQClass_TimeLineSourceLinks* Sources = Regression->RegressionSources();
    // Without links there is no formula, whatever the constant is.
    EXPECT_EQ(Sources->GetRegressionFormula(2), QStringLiteral("NaN"));
    // With no links the record is not needed either: null is accepted, and the constant 2 is not
    // returned.
    EXPECT_EQ(Sources->GetGeneratorValue(nullptr, 0, 2), 0);
    // The series stay empty, since only the coefficients set below and the record made by hand
    // enter the results.
    TQClass_TimeLineSourceLink* Rain = AddFactor(QStringLiteral("Rain"), {});
    TQClass_TimeLineSourceLink* Temp = AddFactor(QStringLiteral("Temp"), {});
    Rain->SetMultiLineRegrCoeff(0.5);
    Temp->SetMultiLineRegrCoeff(-2);
    auto Table = CreateRoot<TQClass_Table>();
    Table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("DATUM"), QStringLiteral("N"), 20, 0);
    Sources->AttachSourceStructuresToTable(Table.get());
    TQClass_Record* R = Table->AppendRecord();
    R->SetValueReal(Rain->RegrTableFieldIndex(), 4);
    R->SetValueReal(Temp->RegrTableFieldIndex(), 1);
    // The constant plus each coefficient times its column: 10 + 0.5·4 - 2·1 = 10.
    EXPECT_DOUBLE_EQ(Sources->GetGeneratorValue(R, 0, 10), 10);
    // A constant that is NaN, as after a calculation without a solution, gives 0 and does not
    // spread into the value.
    EXPECT_DOUBLE_EQ(Sources->GetGeneratorValue(R, 0, NaN), 0);
    // The factors are numbered in link order, and the constant follows last. A negative
    // coefficient keeps its sign behind the plus.
    EXPECT_EQ(Sources->GetRegressionFormula(1.5),
              QStringLiteral("y = ") + FloatToStrExponentLocal(0.5) + QStringLiteral("  x1 + ") +
                  FloatToStrExponentLocal(-2) + QStringLiteral("  x2 +  1.5"));
    // One link with a parabola is enough to make the whole sum NaN, although the other factor is
    // still linear.
    Temp->SetCurveFitType(TCurveFitType::cft_ParabolFit);
    EXPECT_TRUE(std::isnan(Sources->GetGeneratorValue(R, 0, 10)));

    EXPECT_FALSE(Rain->CollectSourceObjectInfo()); // no data source object in the frame
    // No series has this name. The problem text then names the series looked for, and SourcesOK
    // hands the same name back through its argument.
    Rain->SetSourceSeriesName(QStringLiteral("Wind"));
    EXPECT_FALSE(Rain->CollectSourceObjectInfo());
    EXPECT_EQ(Rain->SourceObjectInfo()->ProblemText, Format(GetText(8582), {QStringLiteral("Wind")}));
    QString Missing;
    EXPECT_FALSE(Sources->SourcesOK(Missing));
    EXPECT_EQ(Missing, QStringLiteral("Wind"));
}

// ---------------------------------------------------------------------------------------------------------------
// Regression

QJsonObject ReferenceValues() {
    QFile File(QStringLiteral(QUARVO_REGRESSION_REFERENCE));
    // A file that cannot be opened gives an empty object. The test then finds 0 cases and stops at
    // its count check, whose message tells how to make the file.
    if (!File.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(File.readAll()).object();
}

TEST_F(RegressionFixture, SeededDesignsAsTimeLineSeriesGiveTheReferenceStatistics) {
    const QJsonArray Cases = ReferenceValues().value("cases").toArray();
    // A fixed count also catches a file that was written only in part.
    ASSERT_EQ(Cases.size(), 40) << "run tests/charts/reference/regression.py (ctest does)";
    // Counts the cases that pass the filter below, so that the test cannot succeed by skipping all
    // of them.
    int Checked = 0;
    for (const QJsonValue& Value : Cases) {
        const QJsonObject C = Value.toObject();
        // n is the number of records and p the number of columns of the design, the constant's
        // column included; p - 1 factors are built from it.
        const int n = C.value("n").toInt(), p = C.value("p").toInt();
        // The time-line regression always has a constant (the reference's first column) and at least one factor.
        if (!C.value("constant").toBool() || p < 2 || C.value("expected").isNull()) continue;
        SCOPED_TRACE(testing::Message() << "n " << n << ", p " << p);
        // Every case starts with an empty collection. The model and its regression are freed with
        // the others, so both are made again and the master's name is set once more.
        Series->FreeAll();
        Model = AddSerie(*Series, gdtlsRegression, QStringLiteral("Model"));
        Regression = Model->Regression();
        Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
        const QJsonArray X = C.value("x").toArray(), Y = C.value("y").toArray();
        std::vector<TPoint> Master;
        // The points are one day apart and the factors use the same times. The neighbours then lie
        // exactly on the ends of the default window, which do not count, so each master value
        // meets one factor value and nothing is averaged.
        for (int i = 0; i < n; ++i) Master.push_back({Day0 + i, Y[i].toDouble()});
        AddMaster(Master);
        std::vector<TQClass_TimeLineSourceLink*> Links;
        // Starts at 1 because column 0 of the design is the constant, which the regression adds by
        // itself.
        for (int j = 1; j < p; ++j) {
            std::vector<TPoint> Points;
            // The design is stored row by row in one flat array: with p = 3, column 1 of row 2 is
            // element 2·3 + 1 = 7.
            for (int i = 0; i < n; ++i) Points.push_back({Day0 + i, X[i * p + j].toDouble()});
            Links.push_back(AddFactor(QStringLiteral("x%1").arg(j), Points));
        }
        Regression->CalcRegression();
        // Stops here on a warning, since the comparisons below would then only repeat that nothing
        // was solved.
        ASSERT_TRUE(Warnings().isEmpty()) << Warnings().join(QLatin1Char('\n')).toStdString();
        const QJsonObject E = C.value("expected").toObject();
        const QJsonArray Coefficients = E.value("coefficients").toArray(), T = E.value("t_statistics").toArray();
        // The reference counts the constant as index 0 and the factors from 1, the links count
        // from 0: coefficient j belongs to link j - 1.
        for (int j = 1; j < p; ++j)
            EXPECT_TRUE(Near(Links[size_t(j - 1)]->MultiLineRegrCoeff(), Coefficients[j].toDouble(), 1e-8)) << j;
        EXPECT_TRUE(Near(Regression->RegrResult_KonstCoeff(), Coefficients[0].toDouble(), 1e-8));
        const TRegresionTextResultValues& V = Regression->RegrTextResultValues();
        EXPECT_TRUE(Near(V.FRSquare, E.value("r_squared").toDouble(), 1e-8));
        EXPECT_TRUE(Near(V.FRSquareAdj, E.value("corrected_r_squared").toDouble(), 1e-8));
        const QJsonObject Anova = E.value("anova").toObject();
        EXPECT_TRUE(Near(V.FFStatistic, Anova.value("f_statistic").toDouble(), 1e-8));
        EXPECT_TRUE(Near(V.FPValue, Anova.value("p_value").toDouble(), 1e-8));
        // One t value per coefficient, the constant last.
        ASSERT_EQ(V.FTValues.size(), size_t(p));
        // The two orders differ. With p = 3, FTValues holds the reference's T[1], T[2] and T[0],
        // in this order.
        for (int j = 1; j < p; ++j) EXPECT_TRUE(Near(V.FTValues[size_t(j - 1)], T[j].toDouble(), 1e-8)) << j;
        EXPECT_TRUE(Near(V.FTValues[size_t(p - 1)], T[0].toDouble(), 1e-8));
        // The predicted curve at the master times.
        const QJsonArray Prediction = E.value("prediction").toArray();
        // The predicted curve is written into the model's own pictures, one record per master
        // time, with the time in field 0 and the prediction in field 1.
        ASSERT_EQ(Model->Pictures()->RecordCount(), n);
        EXPECT_DOUBLE_EQ(Model->Pictures()->GetRecord(n - 1)->GetValueReal(0), Day0 + n - 1);
        EXPECT_TRUE(Near(Model->Pictures()->GetRecord(0)->GetValueReal(1), Prediction[0].toDouble(), 1e-8));
        ++Checked;
    }
    // Fails if the filter above lets too few cases through, for instance after a change of the
    // reference's designs.
    EXPECT_GE(Checked, 10);
}

// y = 2 + 3·Rain over the given days, with a little noise so that the statistics exist.
std::vector<TPoint> LinearPoints(int ACount, bool AMaster) {
    std::vector<TPoint> Points;
    for (int i = 0; i < ACount; ++i) {
        // Computed in the same way for both calls, so the master and the factor fit together day
        // by day. For i = 6 the factor is 1 + 1 + 1.8 = 3.8.
        const double Rain = 1 + i % 5 + 0.3 * i;
        // Runs through -0.05, 0 and 0.05. Without it the residuals would vanish, and statistics
        // that divide by them would have no value. For i = 6 the master value is 2 + 11.4 - 0.05 =
        // 13.35.
        const double Noise = (i % 3 - 1) * 0.05;
        // The sample id tells the index of the point: record 10 has sample 110.
        Points.push_back({Day0 + i, AMaster ? 2 + 3 * Rain + Noise : Rain, 100 + i});
    }
    return Points;
}

TEST_F(RegressionFixture, CommonRecordsDecideWhetherTheRegressionSolves) {
    // One factor and the constant are two unknowns. Three common records leave one degree of
    // freedom, which is just enough; two would fit exactly and leave nothing for the statistics,
    // so they end with a warning that gives their number. No common record at all has a text of
    // its own.
    const struct {
        int Records;
        QString Warning;
    } Cases[] = {{3, QString()},
                 {2, Format(GetText(10109), {QStringLiteral("2")})},
                 {0, GetText(8557)}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Records);
        Series->FreeAll();
        Model = AddSerie(*Series, gdtlsRegression, QStringLiteral("Model"));
        Regression = Model->Regression();
        Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
        AddMaster(LinearPoints(3, true));
        std::vector<TPoint> Rain = LinearPoints(3, false);
        // Cuts the factor only; the master keeps its three records, so the number of common
        // records is C.Records.
        Rain.resize(size_t(C.Records));
        AddFactor(QStringLiteral("Rain"), Rain);
        Regression->CalcRegression();
        EXPECT_EQ(Warnings(), C.Warning.isEmpty() ? QStringList() : QStringList{C.Warning});
        // The constant is NaN in exactly those cases that warn, so a caller can tell from it that
        // there is no solution.
        EXPECT_EQ(std::isnan(Regression->RegrResult_KonstCoeff()), !C.Warning.isEmpty());
    }
    // No factor, and a master series that does not exist.
    Regression->RegressionSources()->FreeAll();
    Regression->CalcRegression();
    // The warning of the last case is no longer in the list: each calculation starts with an empty
    // one.
    EXPECT_EQ(Warnings(), QStringList{GetText(8558)});
    AddFactor(QStringLiteral("Rain"), LinearPoints(3, false));
    Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Flow"));
    Regression->CalcRegression();
    // Only the master is reported here, although the factors are present and named correctly.
    EXPECT_EQ(Warnings(), QStringList{Format(GetText(8556), {QStringLiteral("Flow")})});
}

TEST_F(RegressionFixture, WithoutADatabaseNothingIsSolvedAndNothingWarned) {
    AddMaster(LinearPoints(10, true));
    AddFactor(QStringLiteral("Rain"), LinearPoints(10, false));
    // Taken away after the series are built, so the data are complete and the database is all that
    // differs from a calculation that solves.
    Frame->Database = nullptr;
    Regression->CalcRegression();
    EXPECT_TRUE(Warnings().isEmpty());
    EXPECT_TRUE(std::isnan(Regression->RegrResult_KonstCoeff()));
    // The pair table is made only when something is solved, so readers must expect null here.
    EXPECT_EQ(Regression->PairResults(), nullptr);
    EXPECT_EQ(Regression->RegressionWorkTable()->RecordCount(), 10); // the work table is still built
}

TEST_F(RegressionFixture, TextResultsShowTheNumbersAndTheirWarnings) {
    AddMaster(LinearPoints(12, true));
    AddFactor(QStringLiteral("Rain"), LinearPoints(12, false));
    TQClass_RegressionTextResult* R2 = AddText(TRegrResTextType::rrtt_RSquare);
    TQClass_RegressionTextResult* TValues = AddText(TRegrResTextType::rrtt_TValues);
    TQClass_RegressionTextResult* Critical = AddText(TRegrResTextType::rrtt_CriticalT);
    TQClass_RegressionTextResult* Unknown = AddText(TRegrResTextType::rrtt_CriticalT);
    // A number outside the cutting types that have a critical value. The result must come out as
    // NaN and be shown as such, while the other texts are not affected.
    Unknown->TTestSettings()->SetCuttingType(static_cast<TCuttingType>(7));
    TQClass_RegressionTextResult* Values = AddText(TRegrResTextType::rrtt_ValStatistics);
    TQClass_RegressionTextResult* Formula = AddText(TRegrResTextType::rrtt_RegressionFormula);
    Regression->CalcRegression();
    ASSERT_TRUE(Warnings().isEmpty()) << Warnings().join(QLatin1Char('\n')).toStdString();

    const TRegresionTextResultValues& V = Regression->RegrTextResultValues();
    EXPECT_GT(V.FRSquare, 0.99);
    // The text is rebuilt from the statistic itself, so name, separator and number format are
    // checked without a fixed number.
    EXPECT_EQ(R2->GetDisplayText(), GetText(8573) + QStringLiteral(" = ") + FloatToStrGeneralPoint(V.FRSquare));
    EXPECT_EQ(TValues->GetDisplayText().count(QStringLiteral("T(x")), 2); // the factor and the constant
    EXPECT_TRUE(std::isfinite(Critical->BufferedValue()));
    EXPECT_TRUE(std::isnan(Unknown->BufferedValue()));
    EXPECT_EQ(Unknown->GetDisplayText(), GetText(10015) + QStringLiteral(" = ") + FloatToStrGeneralPoint(NaN));
    // First and last time and the number of records: 12 points one day apart end at Day0 + 11.
    EXPECT_EQ(Values->GetDisplayText(), Format(GetText(10164), {DateTimeToText(Day0), DateTimeToText(Day0 + 11),
                                                                QStringLiteral("12")}));
    // The displayed formula and the one the links give for the fitted constant have to be the
    // same.
    EXPECT_EQ(Formula->GetDisplayText(), Regression->RegressionSources()->GetRegressionFormula(
                                             Regression->RegrResult_KonstCoeff()));
    // The noise is at most 0.05, so the fit comes close to the slope 3 and the constant 2 the
    // points were made with, but not exactly.
    EXPECT_NEAR(Regression->RegressionSources()->Link(0)->MultiLineRegrCoeff(), 3, 0.05);
    EXPECT_NEAR(Regression->RegrResult_KonstCoeff(), 2, 0.2);
    // The pair table: one record per factor, rounded to four decimals.
    ASSERT_NE(Regression->PairResults(), nullptr);
    ASSERT_EQ(Regression->PairResults()->RecordCount(), 1);
    const double Corr = Regression->PairResults()->GetRecord(0)->GetValueReal(QStringLiteral("CORRCOEF"));
    // Rounding a number that already has four decimals changes nothing: 0.9998 passes, while
    // 0.99984 would become 0.9998 and fail.
    EXPECT_DOUBLE_EQ(Corr, std::round(Corr * 10000) / 10000);
    EXPECT_GT(Corr, 0.99);
    // Outside a regression the kinds of the regression show nothing.
    auto Alone = CreateRoot<TQClass_RegressionTextResult>();
    Alone->SetTextType(TRegrResTextType::rrtt_RSquare);
    EXPECT_EQ(Alone->GetDisplayText(), QString());

    // Two equal factors make the system near-singular: no curve and no coefficients, the texts are still read.
    AddFactor(QStringLiteral("Rain2"), LinearPoints(12, false));
    // The curve and the graphic results of the successful run are removed first. Otherwise the old
    // 12 records would still be there, and the check for an empty curve would say nothing about
    // the new run.
    Regression->ClearGraphicResults();
    Model->Pictures()->ClearRecords();
    Regression->CalcRegression();
    // The constant was about 2 after the first run. It must turn to NaN and not keep the old value
    // when the second run finds no solution.
    EXPECT_TRUE(std::isnan(Regression->RegrResult_KonstCoeff()));
    EXPECT_EQ(Model->Pictures()->RecordCount(), 0);
    EXPECT_FALSE(R2->GetDisplayText().isEmpty());
    // The failure is also reported for the text results, each named in its warning.
    EXPECT_TRUE(Warnings().contains(Format(GetText(10106), {R2->GetUserClassName()})));
}

TEST_F(RegressionFixture, ARecordAboveTheConfidenceBandFiresItsEvent) {
    std::vector<TPoint> Master = LinearPoints(20, true);
    // One outlier among 20 points: it pulls the curve up a little, but stays far above the band
    // the other records lead to.
    Master[10].Value += 100;
    AddMaster(Master);
    AddFactor(QStringLiteral("Rain"), LinearPoints(20, false));
    QTemporaryDir Folder;
    Regression->SetUseDetailProtocol(true); // the sample ids are carried along
    // With the detail protocol on, CalcRegression throws if the log folder does not exist. The
    // temporary folder is deleted at the end of the test.
    Regression->RegressionLogOptions()->SetLogFolder(Folder.path());
    auto* Band = Regression->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    auto* Event = Band->MesValueEvents()->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    // This trigger reacts on both sides of the band, so the empty rest of the list below also
    // shows that no record fell under it.
    Event->SetEventTrigger(TEventTrigger::mvet_OnExceedOrBelow);
    Event->SetEventDestDataType(QStringLiteral("GWLEVEL"));
    auto* Action = Event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
    Action->SetEventDestField(QStringLiteral("QUALITY"));
    Action->SetEventValue(QStringLiteral("B"));
    std::vector<std::pair<TValueCheckType, int>> Fired;
    // The function refers to the local list, while the regression lives on in the fixture; no
    // calculation may run after the test body has ended.
    Regression->FConfidenceCheckEvent = [&](TValueCheckType AKind, int ASMPID, const QString&, const TStringList&) {
        Fired.emplace_back(AKind, ASMPID);
    };
    Regression->CalcRegression();
    // Exactly one record fires, on the upper side, and its sample id 110 = 100 + 10 shows that it
    // is the raised one.
    EXPECT_EQ(Fired, (std::vector<std::pair<TValueCheckType, int>>{{TValueCheckType::cvt_ToHigh, 110}}));
    ASSERT_EQ(Band->TABLE_HighBand()->RecordCount(), 20);
    ASSERT_EQ(Band->TABLE_LowBand()->RecordCount(), 20);
    const double High = Band->TABLE_HighBand()->GetRecord(10)->GetValueReal(1);
    const double Low = Band->TABLE_LowBand()->GetRecord(10)->GetValueReal(1);
    const double Predicted = Model->Pictures()->GetRecord(10)->GetValueReal(1);
    // The band is as wide above the predicted curve as below it.
    EXPECT_NEAR(High - Predicted, Predicted - Low, 1e-9);
    // The measured value above the upper bound is what makes the event fire; the prediction itself
    // lies inside the band.
    EXPECT_LT(High, Master[10].Value);
    EXPECT_EQ(Band->TABLE_HighBand()->GetRecord(10)->GetValueReal(0), Day0 + 10);
}

TEST_F(RegressionFixture, LogsNeedAnExistingFolderAndAtLeastOneSwitch) {
    // The log files carry the time of the calculation in their names, so the clock must stand
    // still for the names to be compared.
    UseFixedClock();
    AddMaster(LinearPoints(5, true));
    std::vector<TPoint> Rain = LinearPoints(5, false);
    // Removes the value of day 2, the third point.
    Rain.erase(Rain.begin() + 2);    // one master record without a value
    Rain.push_back({Day0 + 3.25, 9}); // and one with two
    // After sorting, Rain[2] is the value of day 3 and Rain[3] the added one at 3.25; the expected
    // merge text below relies on these places.
    std::sort(Rain.begin(), Rain.end(), [](const TPoint& A, const TPoint& B) { return A.Time < B.Time; });
    TQClass_TimeLineSourceLink* Link = AddFactor(QStringLiteral("Rain"), Rain);
    // Half a day to either side: the window of day 2 is empty, that of day 3 holds the values at 3
    // and 3.25, and that of day 4 only its own. The default of one day would let 3.25 count for
    // day 4 as well and add a line to the merge log.
    Link->SetTimeSlot(12);
    Link->SetTimeSlotType(TTimeRange::tiaxrt_hours);
    Regression->SetUseDetailProtocol(true);
    TQClass_RegressionLogOptions* Options = Regression->RegressionLogOptions();

    // An empty or missing folder stops the calculation before anything else.
    for (const QString& Folder : {QString(), QStringLiteral("/nonexistent/quarvo-logs")}) {
        Options->SetLogFolder(Folder);
        try {
            Regression->CalcRegression();
            // Reached only if the calculation did not throw.
            ADD_FAILURE() << "no error for " << Folder.toStdString();
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Message, Format(GetText(8212), {Folder}));
        }
        EXPECT_EQ(Regression->RegressionWorkTable()->RecordCount(), 0);
    }

    QTemporaryDir Folder;
    Options->SetLogFolder(Folder.path());
    Options->SetLogMissingInfluencingParam(false);
    Options->SetLogMergedInfluencingParams(false);
    Options->SetLogUsedInputValues(false);
    Options->SetLogWarnings(false);
    // The folder exists and the detail protocol is on, yet without a single switch there is
    // nothing to write.
    EXPECT_FALSE(Options->CanLog());
    // With all switches off the calculation runs without an error and leaves the folder empty.
    Regression->CalcRegression();
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::Files).isEmpty());

    // Sets the switches by their property numbers instead of by their setters.
    for (int Switch = 2; Switch <= 5; ++Switch) Options->SetPVBoolean(Switch, true);
    ASSERT_TRUE(Options->CanLog());
    Regression->CalcRegression();
    const QString Base = Folder.filePath(QStringLiteral("LOG_14.03.2026 (09.30.00)"));
    // QDir returns the names sorted, so the expected list is in alphabetical order.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("LOG_14.03.2026 (09.30.00)_InputValues.csv"),
                           QStringLiteral("LOG_14.03.2026 (09.30.00)_InvolvedMeasures.txt"),
                           QStringLiteral("LOG_14.03.2026 (09.30.00)_MergeResults.txt"),
                           QStringLiteral("LOG_14.03.2026 (09.30.00)_Warnings.txt")}));
    QFile Merge(Base + QStringLiteral("_MergeResults.txt"));
    ASSERT_TRUE(Merge.open(QIODevice::ReadOnly));
    const QString MergeText = QString::fromUtf8(Merge.readAll());
    // The lines end with a carriage return and a line feed; skipping empty parts removes the piece
    // behind the last line end.
    const QStringList MergeLines = MergeText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line for the day without a value and one for the day with two. Days with exactly one
    // value leave no line.
    ASSERT_EQ(MergeLines.size(), 2) << MergeText.toStdString();
    const QString Missing = DateTimeToText(Day0 + 2) + QStringLiteral("/") +
                            Regression->RegressionMasterSource()->SourceSerie()->Pictures()->GetRecord(2)->GetValue(1);
    const TQClass_Table* Level = Regression->RegressionMasterSource()->SourceSerie()->Pictures();
    const auto MasterText = [&](int AIndex) {
        // The master's value appears as the text stored in the record, not as a newly formatted
        // number.
        return DateTimeToText(Day0 + AIndex) + QStringLiteral("/") + Level->GetRecord(AIndex)->GetValue(1);
    };
    EXPECT_EQ(MergeLines[0], Format(GetText(8135), {MasterText(2), QStringLiteral("Rain")}));
    // The value of day 3 is 1 + 3 + 0.9 = 4.9. Merged with the 9 at day 3.25 it gives (4.9 + 9) /
    // 2 = 6.95, the last number of the line.
    const double Rain3 = Rain[2].Value;
    const QString Merged = DateTimeToText(Day0 + 3) + QStringLiteral("/") + FloatToStrGeneralPoint(Rain3) +
                           QStringLiteral(",") + DateTimeToText(Day0 + 3.25) + QStringLiteral("/9");
    EXPECT_EQ(MergeLines[1], Format(GetText(8139), {MasterText(3), QStringLiteral("2"), QStringLiteral("Rain (") + Merged + QStringLiteral(")"),
                                                     FloatToStrGeneralPoint((Rain3 + 9) / 2)}));
    QFile Involved(Base + QStringLiteral("_InvolvedMeasures.txt"));
    ASSERT_TRUE(Involved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(Involved.readAll()).contains(QStringLiteral("ZeitDiff")));
}

TEST_F(RegressionFixture, TransformsWithoutANumberDropTheirRecordsAndNameTheFactor) {
    std::vector<TPoint> Rain = LinearPoints(6, false);
    Rain[1].Value = 0; // 1/0
    AddMaster(LinearPoints(6, true));
    TQClass_TimeLineSourceLink* Link = AddFactor(QStringLiteral("Rain"), Rain);
    // The factor enters as 1/x, which has no value for the 0 set above. This record is left out,
    // and the other five still give a solution.
    Link->SetCurveFitType(TCurveFitType::cft_HyperbolFit);
    Regression->CalcRegression();
    // One warning names the factor; it is not repeated for each dropped record.
    EXPECT_EQ(Warnings(), QStringList{Format(GetText(8592), {QStringLiteral("Rain")})});
    EXPECT_EQ(Regression->RegressionWorkTable()->RecordCount(), 5);
    EXPECT_TRUE(std::isfinite(Regression->RegrResult_KonstCoeff()));
    EXPECT_TRUE(std::isfinite(Link->MultiLineRegrCoeff()));

    // The logarithm of values at or below 0, leaving two records: the calculation ends with 10109.
    Rain = LinearPoints(6, false);
    // Four of the six values have no logarithm, so two records remain, one too few for a factor
    // and a constant.
    for (int i = 0; i < 4; ++i) Rain[size_t(i)].Value = -1;
    // Index 2 is the factor's series, behind the model and the master. Its records are exchanged
    // in place, so the link still finds it by name.
    Series->Serie(2)->Pictures()->ClearRecords();
    for (const TPoint& P : Rain) {
        TQClass_Record* R = Series->Serie(2)->Pictures()->AppendRecord();
        R->SetValue(0, FloatToStrPoint(P.Time));
        R->SetValueReal(1, P.Value);
    }
    Link->SetCurveFitType(TCurveFitType::cft_LogFit);
    Regression->ClearGraphicResults();
    Regression->CalcRegression();
    // The dropped values are reported first, then the number of records left, because the
    // transformation comes before the count.
    EXPECT_EQ(Warnings(), (QStringList{Format(GetText(8592), {QStringLiteral("Rain")}), Format(GetText(10109), {QStringLiteral("2")})}));
    EXPECT_TRUE(std::isnan(Regression->RegrResult_KonstCoeff()));
}

TEST_F(RegressionFixture, InfluencingSeriesTakeTheRegressionsTimeRange) {
    TQClass_QDTimeLineSerie* Master = AddMaster({});
    AddFactor(QStringLiteral("Rain"), {});
    TQClass_QDTimeLineSerie* Rain = Series->Serie(2);
    // A number that can be recognised when the regression returns it as the type of its
    // destination, which it takes from the master series.
    Master->DataSource()->SetDataSourceType(4);
    Model->TimeRange()->SetUseTimeRange(true);
    // Set on the model only; the call below has to carry it over to the factors.
    Model->TimeRange()->SetStartAbsolute(Day0 + 3);
    Regression->SetDependentSeriesTimeRanges();
    // The series is marked and holds the range in a separate object, so its own time range is not
    // overwritten.
    EXPECT_TRUE(Rain->UseRegressionTimeRange);
    EXPECT_EQ(Rain->RegressionTimeRange()->StartAbsolute(), Day0 + 3);
    // The master is not among the factors and keeps its own range.
    EXPECT_FALSE(Master->UseRegressionTimeRange);
    EXPECT_EQ(Regression->GetDestDataSourceType(), 4);
    EXPECT_TRUE(Master->IsRegressionMasterSource());
    EXPECT_FALSE(Rain->IsRegressionMasterSource());
    Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Flow"));
    // Without a master series of that name there is no type to take over, and -1 says so.
    EXPECT_EQ(Regression->GetDestDataSourceType(), -1);
}

// ---------------------------------------------------------------------------------------------------------------
// Calculated lines and series

TEST_F(QuarvoTest, MacroLinesWidenTheAxisOnlyWithAValueAndShown) {
    auto Lines = CreateRoot<TQClass_QDTimeLineSpecials>();
    // Start values of 0, so that the checks show the function sets both itself, even if it finds
    // nothing.
    double Min = 0, Max = 0;
    EXPECT_FALSE(Lines->GesamtMacroMinMax(Min, Max));
    // The limits start crosswise, the minimum at the top and the maximum at the bottom, so the
    // first value found replaces both. If none is found they stay like this, and the return value
    // must be checked before they are used.
    EXPECT_EQ(Min, 1.7e38);
    EXPECT_EQ(Max, -1.7e38);
    // 5 and -3 count. 100 is hidden and -50 has no valid value; if either were taken, the range
    // would not be -3 to 5.
    const struct {
        double Value;
        bool OK;
        bool Shown;
    } Cases[] = {{5, true, true}, {-3, true, true}, {100, true, false}, {-50, false, true}};
    for (const auto& C : Cases) {
        auto* L = Lines->AddClassToCollection<TQClass_QDTimeLineSpecial>();
        L->SetSLineType(TtlsLine::tlsl_macro);
        L->MacroValue = C.Value;
        L->MacroValueOK = C.OK;
        L->SetShowLine(C.Shown);
    }
    EXPECT_TRUE(Lines->GesamtMacroMinMax(Min, Max));
    EXPECT_EQ(Min, -3);
    EXPECT_EQ(Max, 5);
    // Without an object nothing can be read: every macro line loses its value.
    Lines->CalculateMacros(nullptr);
    EXPECT_FALSE(Lines->GesamtMacroMinMax(Min, Max));
    EXPECT_EQ(Lines->Special(0)->GetUserClassName(), GetText(3437)); // no range suffix
}

TEST_F(QuarvoTest, ATrendOverUnsortedPointsIsDrawnInXOrderWhenSortingIsAsked) {
    auto Line = CreateRoot<TQClass_QDTimeLineSpecial>();
    Line->SetSLineType(TtlsLine::tlsl_TrendLinear);
    Line->SetCalcTimeRange(TtlsCOpt::tlslo_full);
    auto Points = CreateRoot<TQClass_Table>();
    // The points lie exactly on y = 2x + 1, in mixed order, so the order of the curve's records
    // shows whether they were sorted.
    for (double X : {3.0, 1.0, 4.0, 2.0}) {
        TQClass_Record* R = Points->AppendRecord();
        R->SetValueReal(0, X, 6);
        R->SetValueReal(1, 2 * X + 1, 6);
    }
    Line->CalculateTrends(Points.get(), 0, 10, true);
    EXPECT_EQ(Column(Line->CalcResultPictures(), 0), (std::vector<double>{1, 2, 3, 4}));
    // The sorting must work on a copy: the caller's table also serves to draw the points
    // themselves.
    EXPECT_EQ(Column(Points.get(), 0), (std::vector<double>{3, 1, 4, 2})); // the source keeps its order
    ASSERT_EQ(Line->TrendLineInfo.size(), 4);
    // A fit that fails keeps the curve it had.
    Line->SetSLineType(TtlsLine::tlsl_TrendLogarithmisch);
    // The times become -1 to -4, which have no logarithm, so the fit cannot succeed.
    for (int i = 0; i < Points->RecordCount(); ++i) Points->GetRecord(i)->SetValueReal(0, -1.0 - i, 6);
    Line->CalculateTrends(Points.get(), 0, 10, true);
    EXPECT_EQ(Column(Line->CalcResultPictures(), 0), (std::vector<double>{1, 2, 3, 4}));

    // The names of a mean line in a chart series over all values.
    auto ChartSerie = CreateRoot<TQClass_QDChartSerie>();
    // The line type is not set here: a new line is a mean line. Its name is followed by the range
    // it is computed over, in brackets.
    auto* Mean = ChartSerie->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Mean->SetCalcTimeRange(TtlsCOpt::tlslo_full);
    EXPECT_EQ(Mean->GetUserClassName(), GetText(6149) + QStringLiteral(" (") + GetText(3421) + QStringLiteral(")"));
    Mean->SetCalcTimeRange(TtlsCOpt::tlslo_show);
    EXPECT_EQ(Mean->GetUserClassName(), GetText(6149) + QStringLiteral(" (") + GetText(1148) + QStringLiteral(")"));
}

TEST_F(QuarvoTest, TextResultsAreNamedByTheirKindInsideATimeLineSeriesAndElsewhere) {
    using enum TRegrResTextType;
    // The text number of each kind's name inside a time-line series and elsewhere; 0 for none.
    const struct {
        // The number 15 at the table's end is cast from outside the named kinds and has to give an
        // empty name everywhere.
        TRegrResTextType Kind;
        quint16 InTimeLineSerie;
        quint16 Elsewhere;
    } Cases[] = {
        {rrtt_RegressionFormula, 8572, 0}, {rrtt_RSquare, 8573, 0},   {rrtt_FValue, 8545, 0},
        {rrtt_AdjRSquare, 8578, 0},        {rrtt_PValue, 3382, 0},    {rrtt_ChiSquare, 8536, 0},
        {rrtt_CriticalT, 10015, 0},        {rrtt_FitFormula, 0, 6948}, {rrtt_FitCorrCoeff, 0, 8543},
        {rrtt_FitQuality, 0, 1230},        {rrtt_FitFValue, 0, 8545}, {rrtt_FitRSquare, 0, 0},
        {rrtt_CriticalF, 10077, 0},        {rrtt_TValues, 10081, 0},  {rrtt_ValStatistics, 10165, 0},
        {static_cast<TRegrResTextType>(15), 0, 0},
    };
    auto TimeLineSerie = CreateRoot<TQClass_QDTimeLineSerie>();
    TimeLineSerie->SetSerieType(gdtlsRegression);
    auto* TimeLineTrend = TimeLineSerie->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    // The type is set so that the line is a trend with text results of its own; the same is done
    // for the chart series below.
    TimeLineTrend->SetSLineType(TtlsLine::tlsl_TrendLinear);
    auto Params = CreateRoot<TQClass_QDChartParams>();
    Params->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtXY);
    auto* ChartSerie = Params->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    auto* ChartTrend = ChartSerie->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    ChartTrend->SetSLineType(TtlsLine::tlsl_TrendLinear);
    // 0 in the table means an empty name and is not looked up as a text number.
    const auto Name = [](quint16 AText) { return AText ? GetText(AText) : QString(); };
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Kind));
        // Two different owners inside the same series, the regression and a trend line, have to
        // give the same names.
        for (TQClass_RegressionTextResults* Texts :
             {TimeLineSerie->Regression()->RegressionTextResults(), TimeLineTrend->GetRegressionTextResults()}) {
            auto* T = Texts->AddClassToCollection<TQClass_RegressionTextResult>();
            T->SetTextType(C.Kind);
            EXPECT_EQ(T->GetUserClassName(), Name(C.InTimeLineSerie));
        }
        auto* T = ChartTrend->GetRegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>();
        T->SetTextType(C.Kind);
        EXPECT_EQ(T->GetUserClassName(), Name(C.Elsewhere));
        // A result without an owner is named as in a chart series, so the kinds of the regression
        // have no name there.
        auto Alone = CreateRoot<TQClass_RegressionTextResult>();
        Alone->SetTextType(C.Kind);
        EXPECT_EQ(Alone->GetUserClassName(), Name(C.Elsewhere));
    }

    // The tree of an XY chart's series shows its trend line's fit texts by name.
    ChartTrend->GetRegressionTextResults()->Clear();
    // The table above left a text of every kind in this list. It has been cleared, so the node
    // must show exactly these four, in the order they are added.
    for (TRegrResTextType Kind : {rrtt_FitFormula, rrtt_FitCorrCoeff, rrtt_FitQuality, rrtt_FitFValue})
        ChartTrend->GetRegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>()->SetTextType(
            Kind);
    TQuarvoTreeView Tree;
    ChartSerie->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
    // The node is found by the object it stands for, not by its caption, which is what the test is
    // about.
    const TQuarvoTreeNode* Node = Tree.SearchNodeByData(ChartTrend->GetRegressionTextResults(), false);
    ASSERT_NE(Node, nullptr);
    QStringList Captions;
    for (int i = 0; i < Node->Count(); ++i) Captions << Node->Items(i)->Texts(0);
    EXPECT_EQ(Captions, (QStringList{GetText(6948), GetText(8543), GetText(1230), GetText(8545)}));
    // Takes the series out of the tree while both still exist; the tree is the first of them to go
    // at the end of the test.
    ChartSerie->TreeViewUI_RemoveClass();
}

TEST_F(QuarvoTest, BreakStatesMarkTheGapsOfTheNormalisedPoints) {
    auto Range = CreateRoot<TQClass_QDTimeAxisRange>();
    Range->SetStartType(TTisType::tiaxt_absolut);
    Range->SetStartAbsolute(Day0);
    Range->SetEndType(TTisType::tiaxt_absolut);
    Range->SetEndAbsolute(Day0 + 100);
    const struct {
        const char* Name;
        std::vector<double> Days;
        // 0 goes on to the next point, 1 ends a line, and 2 is a point on its own with no
        // neighbour near enough.
        std::vector<int> States;
    } Cases[] = {{"two points far apart", {10, 20}, {2, 2}},
                 {"only the first gap is large", {10, 20, 21}, {2, 0, 1}},
                 {"one point", {10}, {0}},
                 {"no large gap: the last point ends the line", {10, 11, 12}, {0, 0, 1}}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Serie = CreateRoot<TQClass_QDTimeLineSerie>();
        Serie->Graphic()->SetBreakCurve(true);
        // Together with the unit below this breaks the curve at gaps of more than 5 days. For the
        // days 10, 20 and 21 the first gap of 10 isolates the first point (2), the second begins a
        // line (0) and the third ends it (1).
        Serie->Graphic()->SetBreakCurveValue(5);
        Serie->Graphic()->SetBreakCurveTime(TTimeRange::tiaxrt_days);
        for (double D : C.Days) {
            TQClass_Record* R = Serie->Pictures()->AppendRecord();
            R->SetValue(0, FloatToStrPoint(Day0 + D));
            R->SetValueReal(1, 1);
        }
        // Replaces the dates in field 0 by their place in the range from 0 to 1, so the original
        // times are gone afterwards.
        Serie->NormiereTimeRange(Range.get(), Day0, Day0 + 100);
        std::vector<int> States;
        for (int i = 0; i < Serie->Pictures()->RecordCount(); ++i)
            States.push_back(Serie->Pictures()->GetRecord(i)->GetValueInt(4));
        EXPECT_EQ(States, C.States);
        // Day 10 of 100 becomes 0.1, stored as a text with six decimals.
        EXPECT_EQ(Serie->Pictures()->GetRecord(0)->GetValue(0), FloatToStrFixedPoint(C.Days[0] / 100, 6));
    }
}

TEST_F(QuarvoTest, AFrequencyWindowKeepsTheRunsOfPointsWithGapsInside) {
    auto Serie = CreateRoot<TQClass_QDTimeLineSerie>();
    TQClass_QDMesFrequency* F = Serie->DataSource()->MesFrequency();
    F->SetCheckMesFrequency(true);
    // The lower bound is inclusive and the upper one, set below, is not: a gap counts if it is at
    // least 1 day and less than 2.
    F->SetStartGreaterEqual(true);
    F->SetStartValue(1);
    F->SetStartTimeType(TTimeRange::tiaxrt_days);
    F->SetStopLessEqual(false);
    F->SetStopValue(2);
    F->SetStopTimeType(TTimeRange::tiaxrt_days);
    for (double D : {0.0, 1.0, 3.0, 3.5}) {
        TQClass_Record* R = Serie->Pictures()->AppendRecord();
        R->SetValue(0, FloatToStrPoint(Day0 + D));
        // The value repeats the day, so the column of values tells which points are left.
        R->SetValueReal(1, D);
    }
    Serie->CheckMesFrequency();
    // Gaps 1 (inside), 2 (outside: the upper bound is exclusive), 0.5 (outside); the point after an inside gap
    // ends its line, the others outside are dropped.
    EXPECT_EQ(Column(Serie->Pictures(), 1), (std::vector<double>{0, 1}));
    // Field 4 is the same break state the drawing uses; 1 ends the line at this point.
    EXPECT_EQ(Serie->Pictures()->GetRecord(1)->GetValueInt(4), 1);
}

TEST_F(QuarvoTest, LegendTextsOfFixedLinesAndTheirCalculatedLines) {
    auto Serie = CreateRoot<TQClass_QDTimeLineSerie>();
    Serie->SetSerieType(gdtlsFixedLine);
    Serie->FixedLine()->SetFixedValue(2.5);
    // The macro stands between fixed words, so the result also shows that the text around it is
    // kept.
    Serie->LegendMacros()->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(
        QStringLiteral("Limit $%FIXEDLINEVALUE$ m"));
    EXPECT_EQ(Serie->GetMasterLegendText(), QStringLiteral("Limit 2.5 m"));
    Serie->SetSerieType(gdtlsRegression);
    // For any other kind of series this macro stays in the text as it was written, even though the
    // fixed value is still set.
    EXPECT_EQ(Serie->GetMasterLegendText(), QStringLiteral("Limit $%FIXEDLINEVALUE$ m"));
    auto* Line = Serie->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Line->SetLegendText(QStringLiteral("Mean"));
    EXPECT_EQ(Serie->GetFixedLineByLegendText(QStringLiteral("Mean")), Line);
    // The search respects upper and lower case, and null means that no line has this text.
    EXPECT_EQ(Serie->GetFixedLineByLegendText(QStringLiteral("mean")), nullptr);
}

TEST_F(QuarvoTest, BothYAxesReadTheirRangesFromTheSameSpecialMacros) {
    auto Params = CreateRoot<TQClass_QDChartParams>();
    TQClass_QDTimeLineSeries* Series = Params->TimeLineDrawSeries()->Series();
    // Added first, so that the series under test is the second one. The ranges below name it by
    // the number 2, counted from 1.
    TQClass_QDTimeLineSerie* Other = AddSerie(*Series, gdtlsData, QStringLiteral("Other"));
    TQClass_QDTimeLineSerie* Serie = AddSerie(*Series, gdtlsData, QStringLiteral("Level"));
    TQClass_QDTimeLineChart* Chart = Params->QDChart()->TimeLineChart();
    std::vector<TQClass_ExtValueAxisRange*> Ranges;
    for (TQClass_QDTimeLineYAxis* Axis : {Chart->LeftYAxis(), Chart->RightYAxis()}) {
        TQClass_ExtValueAxisRange* Range = Axis->AxisParams()->ExtValueAxisRange();
        Range->SetRangeData(true);
        Range->SetRangeDataSerie(2);
        Range->SetUpperRangeDataType(TRangeDataType::trdt_MacroMax);
        Range->SetLowerRangeDataType(TRangeDataType::trdt_MacroAbsolut);
        // The list still has the size before this range is added: 0 for the left axis and 1 for
        // the right. The macros are thus called $UP0$, $LOW0$, $UP1$ and $LOW1$.
        Range->SetUpperRangeMacro(QStringLiteral("$UP%1$").arg(Ranges.size()));
        Range->SetLowerRangeMacro(QStringLiteral("$LOW%1$").arg(Ranges.size()));
        Ranges.push_back(Range);
    }
    // The right axis gets a lower bound that comes from a difference and not from a macro; -7 is
    // there to show whether it is overwritten.
    Ranges[1]->SetLowerRangeDataType(TRangeDataType::trdt_Difference);
    Ranges[1]->LowerRange = -7;
    Other->PrepareSpecialMacros();
    // No axis refers to this series, so it has nothing to prepare.
    EXPECT_EQ(Other->SpecialMacros()->Count(), 0);
    Serie->PrepareSpecialMacros();
    // An upper and a lower macro for each axis, the left axis first. The right axis has its lower
    // macro in the list even though its lower bound does not use it.
    ASSERT_EQ(Serie->SpecialMacros()->Count(), 4);
    EXPECT_EQ(Serie->SpecialMacros()->LegendMacro(0)->Macro(), QStringLiteral("$UP0$"));
    EXPECT_EQ(Serie->SpecialMacros()->LegendMacro(3)->Macro(), QStringLiteral("$LOW1$"));
    // The loader's texts: only the first two are read, by both axes.
    const QString Texts[] = {QStringLiteral("12.5"), QStringLiteral("x"), QStringLiteral("99"), QStringLiteral("98")};
    // The texts are set by hand, in the place where a loader would leave the values it has read.
    for (int i = 0; i < 4; ++i) Serie->SpecialMacros()->LegendMacro(i)->LegendText = Texts[i];
    Serie->ExtValueAxisRangeFromMacros();
    for (const TQClass_ExtValueAxisRange* Range : Ranges) {
        // Both axes show 12.5 from the first text; the 99 prepared for the right axis must not
        // appear.
        EXPECT_EQ(Range->UpperRange, 12.5);
        EXPECT_TRUE(Range->UpperRangeOK);
    }
    // The flag tells that the bound could not be read, so that it is not used as a number.
    EXPECT_FALSE(Ranges[0]->LowerRangeOK); // "x" is no number
    EXPECT_EQ(Ranges[1]->LowerRange, -7);  // a difference is not read from a macro
}

// ---------------------------------------------------------------------------------------------------------------
// Class files

TEST_F(QuarvoTest, SeriesRegressionsAndCalculatedLinesAreStoredStably) {
    auto Serie = CreateRoot<TQClass_QDTimeLineSerie>();
    Serie->SetSerieType(gdtlsRegression);
    TQClass_QDTimeLineRegression* Regression = Serie->Regression();
    Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    auto* Link = Regression->RegressionSources()->AddClassToCollection<TQClass_TimeLineSourceLink>();
    Link->SetSourceSeriesName(QStringLiteral("Rain"));
    Link->SetCurveFitType(TCurveFitType::cft_LogFit);
    Regression->RegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>()->SetTextType(
        TRegrResTextType::rrtt_ChiSquare);
    Regression->RegressionLogOptions()->SetLogFolder(QStringLiteral("/tmp/logs"));
    // A regression of its own (a child would store its place in the series).
    auto RootRegression = CreateRoot<TQClass_QDTimeLineRegression>();
    // Copies the content from the regression inside the series, so both are filled alike but only
    // this one is stored without a parent.
    RootRegression->AssignClass(Regression);
    auto Lines = CreateRoot<TQClass_QDTimeLineSpecials>();
    auto* Line = Lines->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Line->SetSLineType(TtlsLine::tlsl_TrendPolynomisch3);
    Line->SetLegendText(QStringLiteral("Trend $%TRENDFORMULA$"));
    auto Single = CreateRoot<TQClass_QDTimeLineSpecial>();
    Single->SetSLineType(TtlsLine::tlsl_macro);
    Single->SetMacro(QStringLiteral("$GENMAIN.ELEVATION$"));

    QTemporaryDir Folder;
    // Each object with the class numbers that must appear in the dump of its file, its own and
    // those of its children.
    const std::pair<TQ_Quarvo*, std::vector<int>> Objects[] = {
        {Serie.get(), {379, 1127, 1128, 1129, 1136, 1135, 1211, 393, 646, 1357}},
        {RootRegression.get(), {1127, 1128, 1129, 1137, 1136, 1135, 1211}},
        {Lines.get(), {393, 392}},
        {Single.get(), {392}}};
    for (const auto& [Object, Numbers] : Objects) {
        SCOPED_TRACE(Object->ClassType()->Name.toStdString());
        const QString First = Folder.filePath(QStringLiteral("first.qcl")),
                      Second = Folder.filePath(QStringLiteral("second.qcl")),
                      Third = Folder.filePath(QStringLiteral("third.qcl"));
        Object->SaveQuarvoClassToFile(First);
        // Saving twice shows that writing does not change the object; the third file, written
        // after loading, shows that reading loses nothing.
        Object->SaveQuarvoClassToFile(Second);
        // Made from the type at run time, so one loop serves all four classes.
        std::unique_ptr<TQ_Quarvo> Back = CreateRoot(Object->ClassType());
        Back->LoadQuarvoClassFromFile(First, false);
        Back->SaveQuarvoClassToFile(Third);
        QFile A(First), B(Second), C(Third);
        ASSERT_TRUE(A.open(QIODevice::ReadOnly) && B.open(QIODevice::ReadOnly) && C.open(QIODevice::ReadOnly));
        // Kept in a variable because the file is read to its end here, and a second readAll would
        // return nothing.
        const QByteArray Bytes = A.readAll();
        EXPECT_EQ(B.readAll(), Bytes);
        EXPECT_EQ(C.readAll(), Bytes);
        QString Error;
        const QString Dump = ClassStreamDump(First, Error).join(QLatin1Char('\n'));
        ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
        for (int Number : Numbers)
            EXPECT_TRUE(Dump.contains(QStringLiteral("class=%1").arg(Number))) << Number << Dump.toStdString();
    }
    // All fourteen children of a series, whatever its kind.
    for (int Ident = 3; Ident <= 14; ++Ident) EXPECT_NE(Serie->GetObject(Ident), nullptr) << Ident;
    auto Back = CreateRoot<TQClass_QDTimeLineSerie>();
    Serie->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("serie.qcl")));
    Back->LoadQuarvoClassFromFile(Folder.filePath(QStringLiteral("serie.qcl")), false);
    // The links, too, come back with their settings, in the same place of the list.
    EXPECT_EQ(Back->Regression()->RegressionSources()->Link(0)->GetCurveFitType(), TCurveFitType::cft_LogFit);
    // the regression's help topic and the master source's own one, made new and loaded
    for (TQClass_QDTimeLineRegression* Each : {Regression, Back->Regression(), RootRegression.get()}) {
        // Checked for a new object, a loaded one and one filled by AssignClass, since the topic
        // has to be the same in all three.
        EXPECT_EQ(Each->HelpClassID(), 8653);
        EXPECT_EQ(Each->RegressionMasterSource()->HelpClassID(), 8657);
    }
    // No calculation has run, so the coefficient of the loaded link is NaN and cannot be taken for
    // a result.
    EXPECT_TRUE(std::isnan(Back->Regression()->RegressionSources()->Link(0)->MultiLineRegrCoeff()));
    EXPECT_EQ(Back->Regression()->RegressionLogOptions()->LogFolder(), QStringLiteral("/tmp/logs"));
}

} // namespace
} // namespace quarvo::test
