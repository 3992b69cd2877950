/*
 * Computes two statistical charts, a histogram and a box plot, from the values collected in field
 * 0 of a result table, and writes the resulting ranges and divisions into the charts' axis
 * settings. Both charts work in the same order: ClearElementPictures empties the run-time state,
 * UpdateTimeStamps widens the collected time range, AddToResultTable gathers values, and Calculate
 * sorts them and derives the statistics. FElementPicturesCleared guards that cycle: once Calculate
 * has succeeded, further calls do nothing until the next reset. The axis classes mainly wrap a
 * nested axis object, whose parameter settings Calculate reaches through ParamsOf. Missing child
 * objects are passed on as null and end the work early.
 */
#include "charts/kinds/TQClass_QDChartStatistics.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "core/TQ_Property.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_XAxisHistogram)
QUARVO_CLASS_IMPL(TQClass_YAxisHistogram)
QUARVO_CLASS_IMPL(TQClass_QDChartHistogram)
QUARVO_CLASS_IMPL(TQClass_XAxisBoxplot)
QUARVO_CLASS_IMPL(TQClass_YAxisBoxplot)
QUARVO_CLASS_IMPL(TQClass_QDChartBoxplot)

namespace {

// Passes a missing axis on as null, so callers need one check for both the axis and its settings.
TQClass_ValueAxisParams* ParamsOf(const TQClass_QDChartAxis* AAxis) {
    return AAxis ? AAxis->AxisParams() : nullptr;
}

// The message of too few values.
QString InsufficientValues(int ACount) {
    // The text carries a %d placeholder that is filled with the number of usable values, not the
    // number of collected records.
    return GetText(10478).replace(QStringLiteral("%d"), QString::number(ACount));
}

// The line break goes in front of a further line, so the protocol neither starts nor ends with an
// empty line.
void AppendLine(QString& AProtokoll, const QString& ALine) {
    if (!AProtokoll.isEmpty()) AProtokoll += QLatin1Char('\n');
    AProtokoll += ALine;
}

// The numbers of field 0 in ascending order; values that are no finite number are left out.
std::vector<double> SortedValues(const TQClass_Table& ATable) {
    // Shared by both Calculate methods, which rely on the order: the first and last elements serve
    // as minimum and maximum, and quantiles and intervals are found by position. Dropping NaN is
    // also needed for the sort itself, because NaN breaks the ordering that std::sort requires.
    std::vector<double> Values;
    Values.reserve(size_t(ATable.RecordCount()));
    for (int i = 0; i < ATable.RecordCount(); ++i) {
        bool OK = false;
        const double V = ATable.GetRecord(i)->GetValueReal(0, OK);
        if (OK && std::isfinite(V)) Values.push_back(V);
    }
    std::sort(Values.begin(), Values.end());
    return Values;
}

// A range of 0 to 0 stands for nothing collected yet; without that case the minimum would stay at
// 0 for every later date. After it, a range of 10 to 20 widened by 15 to 30 becomes 10 to 30.
void WidenTimeStamps(TDateTime AStart, TDateTime AEnd, TDateTime& AMin, TDateTime& AMax) {
    if (AMin == 0 && AMax == 0) {
        AMin = AStart;
        AMax = AEnd;
        return;
    }
    AMin = std::min(AMin, AStart);
    AMax = std::max(AMax, AEnd);
}

// a lies below b, values within the default relative tolerance counting as equal.
bool ClearlyBelow(double A, double B) {
    // Keeps a value that differs from a fence by floating-point rounding alone from being taken
    // for an outlier. Near 100 the two must differ by more than about 1e-10. The tolerance scales
    // with the larger magnitude, so against 0 it has practically no effect.
    return A < B && std::abs(A - B) > 1e-12 * std::max(std::abs(A), std::abs(B));
}

// The nodes an axis object shows: the title translations of its axis' parameter and, for a value axis, the
// value-axis settings.
std::vector<TQ_Quarvo*> AxisNodes(const TQClass_QDChartAxis* AAxis, bool AWithSettings) {
    // Null entries are left out here, so the tree methods can add each node unchecked. The
    // translations come before the settings.
    std::vector<TQ_Quarvo*> Result;
    const TQClass_QDChartParameter* Parameter = AAxis ? AAxis->ChartParameter() : nullptr;
    if (TQ_Quarvo* Titles = Parameter ? Parameter->Title_LocalizeStrings() : nullptr) Result.push_back(Titles);
    if (TQ_Quarvo* Settings = AWithSettings && AAxis ? AAxis->AxisParams() : nullptr) Result.push_back(Settings);
    return Result;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Histogram axes

void TQClass_XAxisHistogram::InitProperties() {
    // A default is written only where InitProperty returns true. The property numbers must match
    // those used by the accessors in the header and by QDChartAxis(), which reads number 4.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetIntervalWidth(0);
    if (InitProperty<TQ_PropertyInt32>(2)) SetIntervalCount(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetIntervalType(QDHis_IntervalType::QDHis_Auto);
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetSigDecimals(0);
}

QString TQClass_XAxisHistogram::GetUserClassName() const {
    return GetText(1279);
}

TQClass_QDChartAxis* TQClass_XAxisHistogram::QDChartAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(4);
}

void TQClass_XAxisHistogram::TreeViewUI_CreateChildNodes() {
    // Passes false because the x axis settings are not offered as a node; Calculate overwrites
    // many of them.
    for (TQ_Quarvo* Node : AxisNodes(QDChartAxis(), false)) TreeViewUI_AddChildClass(Node);
}

void TQClass_YAxisHistogram::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 0);
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 2);
}

QString TQClass_YAxisHistogram::GetUserClassName() const {
    return GetText(1275);
}

TQClass_QDChartAxis* TQClass_YAxisHistogram::QDChartAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(2);
}

void TQClass_YAxisHistogram::TreeViewUI_CreateChildNodes() {
    for (TQ_Quarvo* Node : AxisNodes(QDChartAxis(), true)) TreeViewUI_AddChildClass(Node);
}

// ---------------------------------------------------------------------------------------------------------------
// Histogram

TQClass_QDChartHistogram::~TQClass_QDChartHistogram() = default;

void TQClass_QDChartHistogram::InitProperties() {
    inherited::InitProperties();
    // The second argument is the property number that the getters below use; the third is the sort
    // id, which the parameter goes without.
    InitQuarvoClass(TQClass_QDChartDataSource::Class(), 1, 1);
    InitQuarvoClass(TQClass_XAxisHistogram::Class(), 2, 2);
    InitQuarvoClass(TQClass_YAxisHistogram::Class(), 3, 3);
    InitQuarvoClass(TQClass_QDTimeAxisRange::Class(), 4, 4);
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 5);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 6, 5);
}

void TQClass_QDChartHistogram::InitRuntime() {
    inherited::InitRuntime();
    // AddToResultTable and Calculate use the result table without a null check, so this has to run
    // before either of them.
    FResultTable = CreateRoot<TQClass_Table>();
    FIntervalTables.clear();
    FDigitsData = 255;
    FMinTimeStamp = 0;
    FMaxTimeStamp = 0;
    FElementPicturesCleared = true;
}

QString TQClass_QDChartHistogram::GetUserClassName() const {
    return GetText(10459);
}

TQClass_QDChartDataSource* TQClass_QDChartHistogram::QDChartDataSource() const {
    return GetObjectAs<TQClass_QDChartDataSource>(1);
}

TQClass_XAxisHistogram* TQClass_QDChartHistogram::XAxisHistogram() const {
    return GetObjectAs<TQClass_XAxisHistogram>(2);
}

TQClass_YAxisHistogram* TQClass_QDChartHistogram::YAxisHistogram() const {
    return GetObjectAs<TQClass_YAxisHistogram>(3);
}

TQClass_QDTimeAxisRange* TQClass_QDChartHistogram::QDTimeAxisRange() const {
    return GetObjectAs<TQClass_QDTimeAxisRange>(4);
}

TQClass_QDChartParameter* TQClass_QDChartHistogram::QDChartParameter() const {
    return GetObjectAs<TQClass_QDChartParameter>(5);
}

TQClass_SignOutLine* TQClass_QDChartHistogram::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(6);
}

TQClass_Table* TQClass_QDChartHistogram::IntervalTable(int AIndex) const {
    // An index outside the current intervals gives null. The table remains owned by the histogram.
    return AIndex >= 0 && AIndex < IntervalTableCount() ? FIntervalTables[size_t(AIndex)].get() : nullptr;
}

// Replaces the result table and drops the interval tables, so pointers obtained earlier from
// ResultTable() or IntervalTable() are invalid afterwards. Setting the flag at the end lets
// Calculate run again.
void TQClass_QDChartHistogram::ClearElementPictures() {
    FResultTable = CreateRoot<TQClass_Table>();
    FIntervalTables.clear();
    FDigitsData = 255;
    FMinTimeStamp = 0;
    FMaxTimeStamp = 0;
    Protokoll.clear();
    FElementPicturesCleared = true;
}

bool TQClass_QDChartHistogram::UpdateTimeStamps(TDateTime AStart, TDateTime AEnd, TDateTime& AFinalStart,
                                                TDateTime& AFinalEnd) {
    // The widened range is kept in the members across calls, so the final range covers all the
    // data reported since the reset, not just this call. Without a time range object the result is
    // false, although the widening has still taken place.
    WidenTimeStamps(AStart, AEnd, FMinTimeStamp, FMaxTimeStamp);
    TQClass_QDTimeAxisRange* Range = QDTimeAxisRange();
    return Range && Range->FinalStartEnd(FMinTimeStamp, FMaxTimeStamp, AFinalStart, AFinalEnd);
}

void TQClass_QDChartHistogram::AddToResultTable(const TQClass_Table* ATable, int ADecimals) {
    if (!ATable) return;
    // The smallest number of decimals wins: starting from 255, tables with 3, 2 and 4 decimals
    // leave 2. The clamp keeps a negative number from wrapping around in the byte. Calculate uses
    // the result as the precision in automatic mode.
    FDigitsData = quint8(std::clamp(std::min(int(FDigitsData), ADecimals), 0, 255));
    for (int i = 0; i < ATable->RecordCount(); ++i)
        FResultTable->AppendRecord()->SetValue(0, ATable->GetRecord(i)->GetValue(0));
}

void TQClass_QDChartHistogram::GetUsedDatTypes(TStringList& AList) const {
    AList.Clear();
    if (const TQClass_QDChartParameter* Parameter = QDChartParameter())
        ExtractMacroPrefixes(Parameter->Formula(), AList);
}

void TQClass_QDChartHistogram::Calculate() {
    // The flag is cleared only at the very end, so a run that stops early, for example for lack of
    // values, can be repeated once more values have been added.
    if (!FElementPicturesCleared) return;
    TQClass_XAxisHistogram* XH = XAxisHistogram();
    TQClass_ValueAxisParams* X = XH ? ParamsOf(XH->QDChartAxis()) : nullptr;
    TQClass_ValueAxisParams* Y = YAxisHistogram() ? ParamsOf(YAxisHistogram()->QDChartAxis()) : nullptr;
    if (!X || !Y) return;
    const QDHis_IntervalType Type = XH->IntervalType();
    const bool Auto = Type == QDHis_IntervalType::QDHis_Auto;
    // An automatic y range is set back before the value check, so an early return does not leave
    // the counts of a previous calculation on the axis.
    if (!Y->UserRange()) Y->SetGesamtMinMax(0, 0, false);
    // In automatic mode the x axis is emptied as well; the real bounds and divisions follow below
    // once there are enough values.
    if (Auto) {
        X->SetUserRange(true);
        X->SetUserVon(0);
        X->SetUserBis(0);
        X->SetUseAnzahlHaupt(false);
        X->SetAnzahlTeil(0);
        X->SetStep(0);
    }
    const std::vector<double> Values = SortedValues(*FResultTable);
    const int N = int(Values.size());
    if (N <= 2) {
        AppendLine(Protokoll, InsufficientValues(N));
        return;
    }
    // Automatic mode overwrites the stored decimals with those of the data; the other two modes
    // keep the user's setting.
    if (Auto) XH->SetSigDecimals(FDigitsData);
    // More decimals than a double holds add nothing (255 stands for values without any).
    const int D = std::min(int(XH->SigDecimals()), 15);
    const double Min = Values.front();
    const double Max = Values.back();
    const double Span = Max - Min;
    // Rounding can shorten the width by at most half a unit of the last decimal, while the
    // addition is at least one whole unit, so the intervals together are wider than the span. For
    // a span of 10, 4 intervals and D = 1 the width is 2.5 + 2 / 10 = 2.7, which covers 10.8.
    auto WidthOf = [&](qint32 ACount) { return RoundHalfUpDigits(Span / ACount, D) + (D + 1) / std::pow(10.0, D); };
    if (Type == QDHis_IntervalType::QDHis_Width) {
        // a width that is not positive yields no intervals
        if (!(XH->IntervalWidth() > 0)) return;
        // The extra interval makes room for the remainder and for the maximum itself: a span of 10
        // with width 4 gives trunc(2.5) + 1 = 3 intervals. The limit of 255 matches the byte that
        // receives the number of main divisions below.
        XH->SetIntervalCount(qint32(std::min(std::trunc(Span / XH->IntervalWidth()) + 1, 255.0)));
    } else if (Type == QDHis_IntervalType::QDHis_Count) {
        // Also protects WidthOf from dividing by zero.
        if (XH->IntervalCount() <= 0) return;
        XH->SetIntervalWidth(WidthOf(XH->IntervalCount()));
    } else {
        // The square root rule with at least three intervals: 100 values give 10, while 5 values
        // give 2 and are raised to 3.
        XH->SetIntervalCount(std::max<qint32>(3, qint32(std::lround(std::sqrt(double(N))))));
        XH->SetIntervalWidth(WidthOf(XH->IntervalCount()));
    }
    const qint32 Count = XH->IntervalCount();
    const double Width = XH->IntervalWidth();
    // Spreads the surplus evenly over both ends. With values from 5 to 15, width 2.7 and 4
    // intervals the margin is 0.4, so the axis runs from 4.6 to 15.4.
    const double Margin = (Width * Count - Span) / 2;
    X->SetUserRange(true);
    X->SetUserVon(RoundHalfUpDigits(Min - Margin, D));
    X->SetUserBis(RoundHalfUpDigits(Max + Margin, D));
    X->SetUseAnzahlHaupt(true);
    X->SetAnzahlHaupt(quint8(Count));
    X->SetAnzahlTeil(0);
    X->StepValue = Width;
    // The decimals are handed over as a negative number, so D = 2 becomes -2. D is at most 15 here
    // and fits the signed byte.
    X->RoundToRange = qint8(-D);

    FIntervalTables.clear();
    for (qint32 k = 0; k < Count; ++k) FIntervalTables.push_back(CreateRoot<TQClass_Table>());
    // Reads the rounded bound back from the axis, so the intervals begin exactly where the axis
    // does.
    const double Start = X->UserVon();
    int Largest = 0;
    // Runs on across the intervals: as the values are sorted, one pass distributes them all.
    size_t i = 0;
    for (qint32 k = 0; k < Count; ++k) {
        TQClass_Table* Interval = FIntervalTables[size_t(k)].get();
        // The upper bound is exclusive, so a value equal to it falls into the next interval. It is
        // computed from the start each time instead of being summed up, which keeps rounding
        // errors from accumulating.
        const double Upper = Start + Width * (k + 1);
        // the last interval keeps what rounding may leave at its upper bound: no value is lost
        while (i < Values.size() && (Values[i] < Upper || k == Count - 1)) {
            Interval->AppendRecord()->SetValueReal(0, Values[i], 15);
            ++i;
        }
        Largest = std::max(Largest, Interval->RecordCount());
    }
    // The fullest interval sets the top of an automatic y axis; a range chosen by the user stays
    // untouched.
    if (!Y->UserRange()) Y->SetGesamtMinMax(0, Largest, true);
    FElementPicturesCleared = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Box plot axes

void TQClass_XAxisBoxplot::InitProperties() {
    inherited::InitProperties();
    // Only records that the axis object is new. The box plot evaluates the flag in
    // AfterInitProperties, when it sets up the axis.
    if (InitQuarvoClass(TQClass_QDChartAxis::Class(), 1)) FWasInitialized = true;
}

QString TQClass_XAxisBoxplot::GetUserClassName() const {
    return GetText(1279);
}

TQClass_QDChartAxis* TQClass_XAxisBoxplot::QDChartAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(1);
}

void TQClass_XAxisBoxplot::TreeViewUI_CreateChildNodes() {
    for (TQ_Quarvo* Node : AxisNodes(QDChartAxis(), false)) TreeViewUI_AddChildClass(Node);
}

void TQClass_YAxisBoxplot::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 1);
}

QString TQClass_YAxisBoxplot::GetUserClassName() const {
    return GetText(1275);
}

TQClass_QDChartAxis* TQClass_YAxisBoxplot::QDChartAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(1);
}

void TQClass_YAxisBoxplot::TreeViewUI_CreateChildNodes() {
    for (TQ_Quarvo* Node : AxisNodes(QDChartAxis(), true)) TreeViewUI_AddChildClass(Node);
}

// ---------------------------------------------------------------------------------------------------------------
// Box plot

TQClass_QDChartBoxplot::~TQClass_QDChartBoxplot() = default;

void TQClass_QDChartBoxplot::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartDataSource::Class(), 1);
    InitQuarvoClass(TQClass_XAxisBoxplot::Class(), 2);
    InitQuarvoClass(TQClass_YAxisBoxplot::Class(), 3);
    InitQuarvoClass(TQClass_QDTimeAxisRange::Class(), 4);
    InitQuarvoClass(TQClass_QDChartParameters::Class(), 5);
}

void TQClass_QDChartBoxplot::InitRuntime() {
    inherited::InitRuntime();
    FResultTable = CreateRoot<TQClass_Table>();
    FSymbolValues.clear();
    FCalcDone = false;
    FElementPicturesCleared = true;
}

void TQClass_QDChartBoxplot::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_XAxisBoxplot* XAxis = XAXisBoxplot();
    // Restricted to a newly created axis, so that settings already stored are not overwritten. The
    // range from 0 to 1 fits the label positions that PrepareCategoriesLabels computes.
    if (XAxis && XAxis->FWasInitialized)
        if (TQClass_ValueAxisParams* X = ParamsOf(XAxis->QDChartAxis())) {
            X->PrepareForCharts();
            X->SetCutDec(true);
            X->SetUserRange(true);
            X->SetLogScale(false);
            X->SetUserVon(0);
            X->SetUserBis(1);
            X->SetAnzahlHaupt(0);
            X->SetAnzahlTeil(0);
            X->SetDecimals(0);
        }
    // The calculation, the tree and GetUsedDatTypes all work with parameter 0, so a box plot
    // starts with at least one.
    if (TQClass_QDChartParameters* Parameters = QDChartParameters(); Parameters && Parameters->Count() == 0)
        Parameters->AddClassToCollection<TQClass_QDChartParameter>();
}

QString TQClass_QDChartBoxplot::GetUserClassName() const {
    return GetText(10458);
}

TQClass_QDChartDataSource* TQClass_QDChartBoxplot::QDChartDataSource() const {
    return GetObjectAs<TQClass_QDChartDataSource>(1);
}

TQClass_XAxisBoxplot* TQClass_QDChartBoxplot::XAXisBoxplot() const {
    return GetObjectAs<TQClass_XAxisBoxplot>(2);
}

TQClass_YAxisBoxplot* TQClass_QDChartBoxplot::YAXisBoxplot() const {
    return GetObjectAs<TQClass_YAxisBoxplot>(3);
}

TQClass_QDTimeAxisRange* TQClass_QDChartBoxplot::QDTimeAxisRange() const {
    return GetObjectAs<TQClass_QDTimeAxisRange>(4);
}

TQClass_QDChartParameters* TQClass_QDChartBoxplot::QDChartParameters() const {
    return GetObjectAs<TQClass_QDChartParameters>(5);
}

void TQClass_QDChartBoxplot::TreeViewUI_CreateChildNodes() {
    // The child nodes appear in the order of the list below, and missing objects are skipped. Only
    // the first parameter is offered, in line with the calculation.
    const TQClass_QDChartParameters* Parameters = QDChartParameters();
    for (TQ_Quarvo* Node :
         std::initializer_list<TQ_Quarvo*>{QDChartDataSource(), Parameters ? Parameters->Parameter(0) : nullptr,
                                           QDTimeAxisRange(), XAXisBoxplot(), YAXisBoxplot()})
        if (Node) TreeViewUI_AddChildClass(Node);
}

void TQClass_QDChartBoxplot::ClearElementPictures() {
    // Frees the old result table, so pointers from ResultTable() must not be kept across a reset.
    // The quartiles and whiskers keep their old numbers; FCalcDone tells whether they are valid.
    FResultTable = CreateRoot<TQClass_Table>();
    FSymbolValues.clear();
    FCalcDone = false;
    FMinTimeStamp = 0;
    FMaxTimeStamp = 0;
    Protokoll.clear();
    FElementPicturesCleared = true;
}

bool TQClass_QDChartBoxplot::UpdateTimeStamps(TDateTime AStart, TDateTime AEnd, TDateTime& AFinalStart,
                                              TDateTime& AFinalEnd) {
    // The range grows with every call until the next reset, as in the histogram.
    WidenTimeStamps(AStart, AEnd, FMinTimeStamp, FMaxTimeStamp);
    TQClass_QDTimeAxisRange* Range = QDTimeAxisRange();
    return Range && Range->FinalStartEnd(FMinTimeStamp, FMaxTimeStamp, AFinalStart, AFinalEnd);
}

void TQClass_QDChartBoxplot::AddToResultTable(const TQClass_Table* ATable) {
    // Values only count if they are added before a successful Calculate, which does not run again
    // until a reset, and the reset empties this table.
    if (!ATable) return;
    for (int i = 0; i < ATable->RecordCount(); ++i)
        FResultTable->AppendRecord()->SetValue(0, ATable->GetRecord(i)->GetValue(0));
}

void TQClass_QDChartBoxplot::GetUsedDatTypes(TStringList& AList) const {
    AList.Clear();
    const TQClass_QDChartParameters* Parameters = QDChartParameters();
    if (const TQClass_QDChartParameter* First = Parameters ? Parameters->Parameter(0) : nullptr)
        ExtractMacroPrefixes(First->Formula(), AList);
}

void TQClass_QDChartBoxplot::PrepareCategoriesLabels() {
    TQClass_XAxisBoxplot* XAxis = XAXisBoxplot();
    TQClass_ValueAxisParams* X = XAxis ? ParamsOf(XAxis->QDChartAxis()) : nullptr;
    const TQClass_QDChartParameters* Parameters = QDChartParameters();
    if (!X || !Parameters) return;
    // Old labels are removed first, so repeated calls do not pile them up. The new ones divide the
    // axis evenly and leave both ends free: one parameter stands at 0.5, three stand at 0.25, 0.5
    // and 0.75.
    X->ClearCategoriesLabels();
    TCategorieLabels* Labels = X->CategorieLabels();
    Labels->FreeAll();
    const int N = Parameters->Count();
    for (int i = 1; i <= N; ++i)
        if (const TQClass_QDChartParameter* P = Parameters->Parameter(i - 1))
            Labels->AddLabel(double(i) / (N + 1), P->Title());
}

void TQClass_QDChartBoxplot::Calculate() {
    if (!FElementPicturesCleared) return;
    const std::vector<double> V = SortedValues(*FResultTable);
    const int N = int(V.size());
    // Five values are the least that Quantile can handle: with N = 4 the 0.75 quantile would read
    // V[3] and V[4], one past the end.
    if (N <= 4) {
        AppendLine(Protokoll, InsufficientValues(N));
        return;
    }
    // Set only once there are enough values, which separates computed statistics from the initial
    // zeros.
    FCalcDone = true;
    // Averages the two neighbouring values at positions trunc(N * P) and the one after. With N = 8
    // the 0.25 quantile is the mean of V[2] and V[3], the 0.75 quantile that of V[6] and V[7].
    auto Quantile = [&](double P) {
        const size_t K = size_t(std::trunc(N * P));
        return (V[K] + V[K + 1]) / 2;
    };
    FQuantile25 = Quantile(0.25);
    FQuantile50 = Quantile(0.5);
    FQuantile75 = Quantile(0.75);
    const double IQR = FQuantile75 - FQuantile25;
    // The fences lie 1.5 interquartile ranges outside the quartiles. For 1, 10, 11, 12, 13, 14,
    // 15, 16 the quartiles are 11.5 and 15.5, so the fences are 5.5 and 21.5: 1 is an outlier, and
    // the whiskers end at 10 and 16.
    const double Lower = FQuantile25 - 1.5 * IQR;
    const double Upper = FQuantile75 + 1.5 * IQR;
    FSymbolValues.clear();
    // Whiskers end at actual values, not at the fences. The lower fence is never above the largest
    // value, so the loop is sure to find a whisker end.
    for (int i = 0; i < N; ++i) {
        if (!ClearlyBelow(V[size_t(i)], Lower)) {
            FWhiskerBottom = V[size_t(i)];
            break;
        }
        FSymbolValues.push_back(V[size_t(i)]);
    }
    // The same from the top down, so FSymbolValues holds the low outliers in ascending order,
    // followed by the high ones in descending order.
    for (int i = N - 1; i >= 0; --i) {
        if (!ClearlyBelow(Upper, V[size_t(i)])) {
            FWhiskerTop = V[size_t(i)];
            break;
        }
        FSymbolValues.push_back(V[size_t(i)]);
    }
    // An automatic y axis starts at 0 unless there are negative values: data from 3 to 20 gives 0
    // to 20, data from -5 to 20 gives -5 to 20. Outliers are included, because the range uses all
    // values and not the whiskers.
    TQClass_YAxisBoxplot* YAxis = YAXisBoxplot();
    if (TQClass_ValueAxisParams* Y = YAxis ? ParamsOf(YAxis->QDChartAxis()) : nullptr; Y && !Y->UserRange())
        Y->SetGesamtMinMax(std::min(V.front(), 0.0), V.back(), true);
    FElementPicturesCleared = false;
}

} // namespace quarvo
