/*
 * Computes the points and events of two kinds of derived time-line series. The generator copies
 * the master series into a work table, lets each source link merge its values into it, shifts the
 * dates to a base time and then evaluates the formula record by record. Each result goes into the
 * parent series' own point table and, where configured, into tolerance bands and event checks. The
 * checked fixed line needs no work table: it walks the source points and compares them with one
 * constant. Both apply the same time filter, and AssignFromRegression fills a generator's
 * configuration without calculating anything.
 */
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQ_Property.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>
#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineGenerator)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineCheckedFixedLine)

namespace {

// Stands for "no value" here: a constant not yet set, or the bound of a band that is not shown.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

int DataSourceTypeOf(const TQClass_TimeLineSourceLink* ALink) {
    const TQClass_QDTimeLineSerie* Serie = ALink ? ALink->GetSourceSerie() : nullptr;
    return Serie && Serie->DataSource() ? Serie->DataSource()->DataSourceType() : -1;
}

// The time window of the series and the excluded slots of the link leave the time stamp out.
bool Skipped(const TQClass_QDTimeLineSerie* AOwnSerie, const TQClass_TimeLineSourceLink* ALink, double ATime) {
    // One reason is enough to skip a point, and a missing window or link excludes nothing. The
    // window belongs to the series being calculated, the slots to the link that names the source.
    const TQClass_QDTimeLineSerieTimeRange* Window = AOwnSerie ? AOwnSerie->TimeRange() : nullptr;
    return (Window && Window->ExcludesTime(ATime)) || (ALink && ALink->DateTimeInExcludeSlots(ATime));
}

void AppendPoint(TQClass_Table* ATable, double AX, double AY) {
    if (!ATable) return;
    TQClass_Record* Record = ATable->AppendRecord();
    Record->SetValue(0, FloatToStrPoint(AX)); // 15 digits: a time stamp keeps its milliseconds
    // A NaN value leaves field 1 unset but the record stays, so the time stamp is kept even where
    // the formula gives no number.
    if (!std::isnan(AY)) Record->SetValue(1, FloatToStrPoint(AY));
}

} // namespace

TQClass_QDTimeLineGenerator::~TQClass_QDTimeLineGenerator() = default;

void TQClass_QDTimeLineGenerator::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetGeneratorType(TQDTimeLineGeneratorType::tlgt_Polynom);
    InitQuarvoClass(TQClass_TimeLineSourceLinks::Class(), 2);
    // NaN rather than 0, since 0 is a valid constant and could not be told from one that was never
    // set.
    if (InitProperty<TQ_PropertyReal>(3)) SetConstCoefficient(NaN);
    InitQuarvoClass(TQClass_TimeLineSourceLink::Class(), 5);
    InitQuarvoClass(TQClass_CurveVisualResults::Class(), 6);
}

QString TQClass_QDTimeLineGenerator::GetUserClassName() const {
    return GetText(1545);
}

TObject* TQClass_QDTimeLineGenerator::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

TQClass_TimeLineSourceLinks* TQClass_QDTimeLineGenerator::GeneratorSources() const {
    return GetObjectAs<TQClass_TimeLineSourceLinks>(2);
}

TQClass_TimeLineSourceLink* TQClass_QDTimeLineGenerator::GeneratorMasterSource() const {
    return GetObjectAs<TQClass_TimeLineSourceLink>(5);
}

TQClass_CurveVisualResults* TQClass_QDTimeLineGenerator::CurveVisualResults() const {
    return GetObjectAs<TQClass_CurveVisualResults>(6);
}

QString TQClass_QDTimeLineGenerator::GeneratorFormula() const {
    const TQClass_TimeLineSourceLinks* Sources = GeneratorSources();
    return Sources ? Sources->GetRegressionFormula(ConstCoefficient()) : QString();
}

int TQClass_QDTimeLineGenerator::DestDataSourceType() const {
    return DataSourceTypeOf(GeneratorMasterSource());
}

TQClass_QDTimeLineSerie* TQClass_QDTimeLineGenerator::OwnSerie() const {
    // Null when the parent is of another class, so callers must test the result.
    return dynamic_cast<TQClass_QDTimeLineSerie*>(ParentQuarvo);
}

void TQClass_QDTimeLineGenerator::GetAllRegressionSeriesNames(TStringList& AList) const {
    // Cleared before the parent is asked, so no names from an earlier call survive when there is
    // no series collection.
    AList.Clear();
    IQuarvoQDTimeLineSeries* Series = nullptr;
    if (ParentSupports(Series)) Series->SERIES_GetNamesByType(TQDTimeLineSerieType::gdtlsRegression, AList);
}

void TQClass_QDTimeLineGenerator::GetAllDataSeriesNames(TStringList& AList) const {
    AList.Clear();
    IQuarvoQDTimeLineSeries* Series = nullptr;
    if (ParentSupports(Series)) Series->SERIES_GetNamesByType(TQDTimeLineSerieType::gdtlsData, AList);
}

// Works in a fixed order: copy, merge, shift, prepare, evaluate. The early returns differ in what
// they leave behind: those in step 1 keep the previous work table, while the one in step 7 comes
// after a new table has been filled but before the series' old points are cleared.
void TQClass_QDTimeLineGenerator::CalcGeneratorLines() {
    // 1. The master series.
    IQuarvoQDTimeLineSeries* Series = nullptr;
    TQClass_TimeLineSourceLink* MasterLink = GeneratorMasterSource();
    TQClass_TimeLineSourceLinks* Sources = GeneratorSources();
    if (!MasterLink || !Sources || !ParentSupports(Series)) return;
    // The link's name serves twice: it finds the master among the data series by caption, and it
    // becomes the name of the master's field in the work table.
    const QString MasterName = MasterLink->GetUserClassName();
    const TQClass_QDTimeLineSerie* Master =
        Series->SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType::gdtlsData, MasterName);
    if (!Master || !Master->Pictures()) return;
    TQClass_QDTimeLineSerie* Own = OwnSerie();

    // 2. The work table's structure.
    FWorkTable = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* Fields = FWorkTable->TableStructure() ? FWorkTable->TableStructure()->GetFieldDefs() : nullptr;
    if (!Fields) return;
    // The order of these three calls must match the indexes 0, 1 and 2 set below. The source links
    // add their fields afterwards, so that these positions stay fixed.
    Fields->AddField(QStringLiteral("DATUM"), QStringLiteral("N"), 20, 0);
    Fields->AddField(MasterName, QStringLiteral("N"), 20, 0);
    Fields->AddField(QStringLiteral("SMPID"), QStringLiteral("N"), 20, 0);
    FDateFieldIndex = 0;
    constexpr int MasterField = 1, SampleField = 2;
    Sources->AttachSourceStructuresToTable(FWorkTable.get());

    // 3. The master's points inside the window and outside the excluded slots, as they stand.
    const TQClass_Table* Points = Master->Pictures();
    for (int i = 0; i < Points->RecordCount(); ++i) {
        const TQClass_Record* Point = Points->GetRecord(i);
        // Own may be null here; the point is then filtered by the link's slots alone.
        if (!Point || Skipped(Own, MasterLink, Point->GetValueReal(0))) continue;
        TQClass_Record* Record = FWorkTable->AppendRecord();
        Record->SetValue(FDateFieldIndex, Point->GetValue(0));
        Record->SetValue(MasterField, Point->GetValue(1));
        // Field 5 of a series point carries the sample id, which the callbacks and event checks
        // below pass on to identify the measurement.
        Record->SetValue(SampleField, Point->GetValue(5));
    }

    // 4. The influencing series, their callbacks passing the sample id of the master record.
    for (int i = 0; i < Sources->Count(); ++i) {
        TQClass_TimeLineSourceLink* Link = Sources->Link(i);
        if (!Link) continue;
        // The handler is looked up when the callback fires, not when it is set. The callbacks stay
        // in the link after this method ends and hold a bare pointer to this generator, so it must
        // outlive any later merge through that link. A missing record is reported as sample id 0.
        Link->FOnMissingParam = [this](TQClass_Record* ARecord, const QString& AName) {
            if (OnMissingInfluencingParamEvent)
                OnMissingInfluencingParamEvent(ARecord ? ARecord->GetValueInt(SampleField) : 0, AName);
        };
        Link->FOnMergedParam = [this](TQClass_Record* ARecord, const QString& AName, int ACount, const QString&,
                                      double AValue) {
            // The event takes the value before the count, the reverse of the link's callback, and
            // the link's second text is dropped.
            if (OnMergedInfluencingParamValuesEvent)
                OnMergedInfluencingParamValuesEvent(ARecord ? ARecord->GetValueInt(SampleField) : 0, AName, AValue,
                                                    ACount);
        };
        // Must run before step 5: the date field still holds absolute time stamps here, and the
        // merge has to see those.
        Link->Merge2Series(FWorkTable.get());
    }

    // 5. The base time.
    FBaseTime = 0;
    if (FWorkTable->RecordCount() > 1) {
        FBaseTime = FWorkTable->GetRecord(0)->GetValueReal(FDateFieldIndex);
        for (int i = 0; i < FWorkTable->RecordCount(); ++i) {
            TQClass_Record* Record = FWorkTable->GetRecord(i);
            Record->SetValue(FDateFieldIndex, FloatToStrPoint(Record->GetValueReal(FDateFieldIndex) - FBaseTime));
        }
    }

    // 6.
    Sources->DoPrepareInputValues(FWorkTable.get());

    // 7. The generated points, the bands and the events.
    if (!Own || !Own->Pictures()) return;
    TQClass_Table* Result = Own->Pictures();
    // AppendPoint only adds records, so without this the points of the previous run would remain
    // beside the new ones.
    Result->ClearRecords();
    TQClass_CurveVisualResults* Visuals = CurveVisualResults();
    if (Visuals) Visuals->ClearDisplays();
    const double Constant = ConstCoefficient();
    for (int i = 0; i < FWorkTable->RecordCount(); ++i) {
        const TQClass_Record* Record = FWorkTable->GetRecord(i);
        // The absolute time again, for the chart's points; the formula itself reads the relative
        // date from the record.
        const double T = Record->GetValueReal(FDateFieldIndex) + FBaseTime;
        const double V = Sources->GetGeneratorValue(Record, FDateFieldIndex, Constant);
        AppendPoint(Result, T, V);
        for (int r = 0; Visuals && r < Visuals->Count(); ++r) {
            // A result that is hidden or in another calculation mode is passed over completely, so
            // hiding a line also stops its events.
            TQClass_CurveVisualResult* Visual = Visuals->Result(r);
            if (!Visual || !Visual->ShowLine() || Visual->CalculationMode() != TCalculationMode::clm_ToleranceBand)
                continue;
            const double Level = Visual->LevelValue();
            const bool High = Visual->ShowHighBand(), Low = Visual->ShowLowBand();
            // With V = 10 and a level of 2 the bounds are 12 and 8. For a band that is not shown
            // the bound is NaN and its flag is false, and both go to the event check. If V is NaN,
            // so are the bounds, and the band points get a time but no value.
            const double HighValue = High ? V + Level : NaN;
            const double LowValue = Low ? V - Level : NaN;
            if (High) AppendPoint(Visual->TABLE_HighBand(), T, HighValue);
            if (Low) AppendPoint(Visual->TABLE_LowBand(), T, LowValue);
            if (const TQClass_RegressionMesValueEvents* Events = Visual->MesValueEvents();
                Events && Events->Count() > 0)
                Events->CheckAndFireEvents(Record->GetValueReal(MasterField), HighValue, LowValue,
                                           Record->GetValueInt(SampleField), High, Low, OnToleranceCheckEvent);
        }
    }
}

void TQClass_QDTimeLineGenerator::AssignFromRegression(const QString& ARegressionName) {
    IQuarvoQDTimeLineSeries* Series = nullptr;
    TQClass_TimeLineSourceLinks* Sources = GeneratorSources();
    if (!Sources || !ParentSupports(Series)) return;
    // Happens before the lookup, so an unknown name empties the sources yet leaves the constant,
    // the master source and the calculation part as they were.
    Sources->FreeAll();
    const TQClass_QDTimeLineRegression* Regression = Series->SERIES_GetRegression(ARegressionName);
    if (!Regression) return;
    if (Regression->RegressionSources()) Sources->AddCollectionClassItems(Regression->RegressionSources());
    // Taken over even when the regression has no source list, while the other parts need an object
    // on both sides or a source list to copy from.
    SetConstCoefficient(Regression->RegrResult_KonstCoeff());
    if (TQClass_TimeLineSourceLink* Master = GeneratorMasterSource(); Master && Regression->RegressionMasterSource())
        Master->AssignClass(Regression->RegressionMasterSource());
    // The calculation part belongs to the series around the regression, not to the regression, so
    // it is reached through the parent on both sides.
    const auto* RegressionSerie = dynamic_cast<const TQClass_QDTimeLineSerie*>(Regression->ParentQuarvo);
    const TQClass_QDTimeLineSerie* Own = OwnSerie();
    if (RegressionSerie && Own && RegressionSerie->Calculation() && Own->Calculation())
        Own->Calculation()->AssignClass(RegressionSerie->Calculation());
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineCheckedFixedLine::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TimeLineSourceLink::Class(), 1);
    InitQuarvoClass(TQClass_RegressionMesValueEvents::Class(), 2);
}

QString TQClass_QDTimeLineCheckedFixedLine::GetUserClassName() const {
    return GetText(1545);
}

TObject* TQClass_QDTimeLineCheckedFixedLine::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

TQClass_TimeLineSourceLink* TQClass_QDTimeLineCheckedFixedLine::TimeLineSourceLink() const {
    return GetObjectAs<TQClass_TimeLineSourceLink>(1);
}

TQClass_RegressionMesValueEvents* TQClass_QDTimeLineCheckedFixedLine::MesValueEvents() const {
    return GetObjectAs<TQClass_RegressionMesValueEvents>(2);
}

int TQClass_QDTimeLineCheckedFixedLine::DestDataSourceType() const {
    return DataSourceTypeOf(TimeLineSourceLink());
}

// Produces events and no points: the own point table is emptied and nothing is added to it.
void TQClass_QDTimeLineCheckedFixedLine::CalcCheckedFixedLine() {
    const TQClass_TimeLineSourceLink* Link = TimeLineSourceLink();
    const TQClass_QDTimeLineSerie* Source = Link ? Link->GetSourceSerie() : nullptr;
    TQClass_QDTimeLineSerie* Own = dynamic_cast<TQClass_QDTimeLineSerie*>(ParentQuarvo);
    if (!Source || !Source->Pictures() || !Own) return;
    // Without a fixed-line part the limit is 0, and the measurements are checked against that.
    const double Limit = Own->FixedLine() ? Own->FixedLine()->FixedValue() : 0;
    if (Own->Pictures()) Own->Pictures()->ClearRecords();
    const TQClass_RegressionMesValueEvents* Events = MesValueEvents();
    const TQClass_Table* Points = Source->Pictures();
    // Without an events object the loop never starts, though the own points have been cleared by
    // then.
    for (int i = 0; Events && i < Points->RecordCount(); ++i) {
        const TQClass_Record* Point = Points->GetRecord(i);
        if (!Point || Skipped(Own, Link, Point->GetValueReal(0))) continue;
        // Sample id 0 counts as "no sample" and is skipped. With a limit of 5, a point of 5.3 with
        // id 17 is passed on as 5.3, 5 and 17, while the same point with id 0 raises no check.
        // This call takes a single limit, unlike the generator's with its two bounds and flags.
        if (const int SampleID = Point->GetValueInt(5); SampleID != 0)
            Events->CheckAndFireEvents(Point->GetValueReal(1), Limit, SampleID, OnValueCheckEvent);
    }
}

} // namespace quarvo
