/*
 * Builds the diagram series, gives its parts their defaults, and calculates from its result table
 * the ranges, category labels, statistics and trend input. A series reaches its stored parts
 * through numbered slots declared in InitProperties, while the result table and the grain curve
 * areas are run-time objects made in InitRuntime. Calculations read that table and leave their
 * results in public fields of the series, which later steps pick up, so the order of calls
 * matters: fill the table, calculate, then scale or write legend texts. The collection mostly
 * repeats a step for each series and skips absent ones. Which tree nodes and frame appear depends
 * on the chart kind found in the enclosing chart parameters.
 */
#include "charts/model/TQClass_QDChartSerie.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_DataScourceGrain)
QUARVO_CLASS_IMPL(TQClass_QDChartDataSource)
QUARVO_CLASS_IMPL(TQClass_QDChartXYSeriesParameters)
QUARVO_CLASS_IMPL(TQClass_QDChartSerie)
QUARVO_CLASS_IMPL(TQClass_QDChartSeries)

namespace {

// The kind of the chart parameters enclosing AObject; unknown outside them.
TCTO_DiagrammTyp EnclosingChartKind(const TQ_Quarvo& AObject, bool& AInParams) {
    // The flag separates two cases that both return gdtUnknown: no enclosing parameters at all,
    // and parameters that have no chart. TreeViewUI_CreateChildNodes shows nothing in the first
    // case but still shows the common nodes in the second.
    const auto* Params = AObject.GetParentClass<TQClass_QDChartParams>();
    AInParams = Params != nullptr;
    const TQClass_QDChart* Chart = Params ? Params->QDChart() : nullptr;
    return Chart ? Chart->GetChartType() : TCTO_DiagrammTyp::gdtUnknown;
}

// Accepts null, so InitHelp can pass the result of a getter straight in without testing it.
void SetHelp(TQ_Quarvo* APart, int AID) {
    if (APart) APart->SetHelpClassID(AID);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Data source

void TQClass_QDChartDataSource::InitProperties() {
    inherited::InitProperties();
    // A default is written only when InitProperty returns true for its slot. Slot numbers and
    // value types here must match the getters and setters in the class, which address the same
    // slots by number.
    if (InitProperty<TQ_PropertyByte>(1)) SetDataSourceType(8);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    // The flag sits in a byte property but is written and read as a Boolean, in step with
    // INVArtenExcl().
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    if (InitProperty<TQ_PropertyWord16>(5)) SetMFrameObjIndex(0);
    // These two slot numbers are the ones PreSelection() and TableSelection() look up; change them
    // together.
    InitQuarvoClass(TQClass_PreSelection::Class(), 6);
    InitQuarvoClass(TQClass_TableSelection::Class(), 7);
    if (InitProperty<TQ_PropertyString>(8)) SetQueryName(QString(ReportDataToken::ObjectQueryReport));
    if (InitProperty<TQ_PropertyWord16>(10)) SetSampleNumber(1);
}

QString TQClass_QDChartDataSource::GetUserClassName() const {
    return GetText(3141);
}

TQClass_PreSelection* TQClass_QDChartDataSource::PreSelection() const {
    return GetObjectAs<TQClass_PreSelection>(6);
}

TQClass_TableSelection* TQClass_QDChartDataSource::TableSelection() const {
    return GetObjectAs<TQClass_TableSelection>(7);
}

bool TQClass_QDChartDataSource::SerieInGrainChart() const {
    bool InParams = false;
    // InParams can be ignored here: outside chart parameters the kind is gdtUnknown, which
    // compares unequal to gdtGrain, so the answer is false.
    return EnclosingChartKind(*this, InParams) == TCTO_DiagrammTyp::gdtGrain;
}

TQ_QuarvoClass TQClass_QDChartDataSource::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    return SerieInGrainChart() ? TQFrame_DataScourceGrain::Class() : inherited::GetFrameClass(ReferenzType);
}

TObject* TQClass_QDChartDataSource::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

void TQClass_QDChartDataSource::TreeViewUI_CreateChildNodes() {
    if (SerieInGrainChart()) return;
    TreeViewUI_AddChildClass(PreSelection());
    TreeViewUI_AddChildClass(TableSelection());
}

// ---------------------------------------------------------------------------------------------------------------
// XY formulas of one series

void TQClass_QDChartXYSeriesParameters::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetXFormula(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetYFormula(QString());
}

QString TQClass_QDChartXYSeriesParameters::GetUserClassName() const {
    return GetText(3050);
}

TObject* TQClass_QDChartXYSeriesParameters::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------------------------
// Series

TQClass_QDChartSerie::~TQClass_QDChartSerie() = default;

// Declares the slots of the series. The part getters below fetch by the same numbers and cast to
// the same classes, so a slot changed here alone would no longer be found by its getter.
void TQClass_QDChartSerie::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetUserCaption(QString());
    InitQuarvoClass(TQClass_QDChartDataSource::Class(), 2);
    InitQuarvoClass(TQClass_DataSeqSymbol::Class(), 3);
    InitQuarvoClass(TQClass_QDChartPointLabel::Class(), 4);
    InitQuarvoClass(TQClass_LegendMacros::Class(), 5);
    InitQuarvoClass(TQClass_QDChartLineConnection::Class(), 6);
    InitQuarvoClass(TQClass_GrainConfCurveAreas::Class(), 7);
    InitQuarvoClass(TQClass_QDTimeLineSpecials::Class(), 8);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, true);
    InitQuarvoClass(TQClass_QDChartXYSeriesParameters::Class(), 10);
}

// Assigns help topics from the outside inwards. A part whose own children also get topics is
// tested first, because its getters are called on it; parts without such children go directly
// through SetHelp, which ignores null.
void TQClass_QDChartSerie::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(629);
    if (TQClass_QDChartDataSource* Source = DataSource()) {
        SetHelp(Source, 648);
        if (TQClass_PreSelection* Pre = Source->PreSelection()) {
            SetHelp(Pre, 650);
            SetHelp(Pre->Selectors(), 652);
        }
        SetHelp(Source->TableSelection(), 656);
    }
    SetHelp(XYSeriesParameters(), 8760);
    if (TQClass_DataSeqSymbol* Point = Symbol()) {
        SetHelp(Point, 658);
        TQ_Quarvo* Definition = Point->Symbol();
        SetHelp(Definition, 662);
        // The symbol definition may be absent or of another class. In both cases the cast gives
        // null and the topic for the outline is left out.
        if (const auto* Graphic = dynamic_cast<const TQClass_GraphicSymbol*>(Definition))
            SetHelp(Graphic->SignOutLine(), 664);
    }
    if (TQClass_QDChartPointLabel* Label = PointLabel()) {
        SetHelp(Label, 660);
        SetHelp(Label->Font(), 665);
        SetHelp(Label->TickLine(), 667);
    }
    SetHelp(CalculatedLines(), 709);
    SetHelp(LegendMacros(), 2778);
}

void TQClass_QDChartSerie::TreeViewUI_CreateChildNodes() {
    using enum TCTO_DiagrammTyp;
    bool InParams = false;
    // For example, an XY series lists data source, formulas, symbol, connection, calculated lines,
    // point label and legend, whereas a Schoeller series lists data source, symbol, the line of
    // its connection and legend.
    const TCTO_DiagrammTyp Kind = EnclosingChartKind(*this, InParams);
    if (!InParams) return;
    TreeViewUI_AddChildClass(DataSource());
    if (Kind == gdtXY) TreeViewUI_AddChildClass(XYSeriesParameters());
    TreeViewUI_AddChildClass(Symbol());
    TQClass_QDChartLineConnection* Connection = QDChartLineConnection();
    if (Kind == gdtXY) {
        TreeViewUI_AddChildClass(Connection);
        TreeViewUI_AddChildClass(CalculatedLines());
    } else if (Kind == gdtCircle) {
        TreeViewUI_AddChildClass(Connection);
    } else if ((Kind == gdtGrain || Kind == gdtSchoeller) && Connection) {
        // Here the line itself becomes the node in place of the connection that holds it. The
        // connection is dereferenced to get it, hence the null test in the condition above.
        TreeViewUI_AddChildClass(Connection->Line());
    }
    if (Kind != gdtGrain && Kind != gdtSchoeller) TreeViewUI_AddChildClass(PointLabel());
    TreeViewUI_AddChildClass(LegendMacros());
}

TQClass_GrainConfCurveAreas* TQClass_QDChartSerie::CurveAreas() const {
    return GetObjectAs<TQClass_GrainConfCurveAreas>(7);
}

TQClass_QDTimeLineSpecials* TQClass_QDChartSerie::CalculatedLines() const {
    return GetObjectAs<TQClass_QDTimeLineSpecials>(8);
}

// Takes column 0 as x and column 1 as y. The x limits are locals that are dropped afterwards; what
// remains for later steps is FullStatisticResults.
void TQClass_QDChartSerie::CalculateSummaryStatistic() {
    double MinX = 0;
    double MaxX = 0;
    FPictures->CalculateParameterStatistic(0, 1, FullStatisticResults, MinX, MaxX);
}

int TQClass_QDChartSerie::CalculateShowRangeStatistic(bool AUseNormValues) {
    return FPictures->CalculateRangeStatistic(0, 1, RangeStatisticResults, AUseNormValues);
}

void TQClass_QDChartSerie::NormiereStatistic(TQClass_ValueAxisParams* AAxis) {
    if (!AAxis) return;
    // Both results are handed over in their own fields and no unscaled copy is kept here. To scale
    // for another axis, calculate both statistics again first.
    AAxis->NormiereStatisticResults(FullStatisticResults);
    AAxis->NormiereStatisticResults(RangeStatisticResults);
}

// Must have run before anything reads Pictures(): the calculations below dereference the table
// without a null test. The series owns both objects through its unique pointers.
void TQClass_QDChartSerie::InitRuntime() {
    inherited::InitRuntime();
    FPictures = CreateRoot<TQClass_Table>();
    FGrainCurveAreas = CreateRoot<TQClass_GrainConfCurveAreas>();
}

QString TQClass_QDChartSerie::GetUserClassName() const {
    return UserCaption().isEmpty() ? GetText(1746) : UserCaption();
}

TQClass_QDChartDataSource* TQClass_QDChartSerie::DataSource() const {
    return GetObjectAs<TQClass_QDChartDataSource>(2);
}

TQClass_DataSeqSymbol* TQClass_QDChartSerie::Symbol() const {
    return GetObjectAs<TQClass_DataSeqSymbol>(3);
}

TQClass_QDChartPointLabel* TQClass_QDChartSerie::PointLabel() const {
    return GetObjectAs<TQClass_QDChartPointLabel>(4);
}

TQClass_LegendMacros* TQClass_QDChartSerie::LegendMacros() const {
    return GetObjectAs<TQClass_LegendMacros>(5);
}

TQClass_QDChartLineConnection* TQClass_QDChartSerie::QDChartLineConnection() const {
    return GetObjectAs<TQClass_QDChartLineConnection>(6);
}

TQClass_QDChartXYSeriesParameters* TQClass_QDChartSerie::XYSeriesParameters() const {
    return GetObjectAs<TQClass_QDChartXYSeriesParameters>(10);
}

void TQClass_QDChartSerie::ClearPictures() {
    // The assignment destroys the previous table, so pointers obtained earlier from Pictures() or
    // its records must not be used after this call. The value range and the statistics are not
    // touched and keep their last numbers until they are calculated again.
    FPictures = CreateRoot<TQClass_Table>();
    if (TQClass_LegendMacros* Macros = LegendMacros()) Macros->ResetLegendTexts();
}

void TQClass_QDChartSerie::GetUsedDatTypes(TStringList& AList) const {
    if (const TQClass_QDChartXYSeriesParameters* Params = XYSeriesParameters()) {
        ExtractMacroPrefixes(Params->XFormula(), AList);
        ExtractMacroPrefixes(Params->YFormula(), AList);
    }
}

void TQClass_QDChartSerie::CalculateDataMinMax(int AColumn) {
    // With a count of 1 the inner loop visits only AColumn itself.
    CalculateDataMinMaxSchoeller(AColumn, 1);
}

void TQClass_QDChartSerie::CalculateDataMinMaxSchoeller(int AColumn, int AParamCount) {
    // The results are reset first, so a table without usable values ends at 0 and 0 and not at the
    // range of an earlier call.
    DataMinValue = 0;
    DataMaxValue = 0;
    bool Any = false;
    const TQClass_Table* Table = Pictures();
    for (int i = 0; i < Table->RecordCount(); ++i) {
        const TQClass_Record* Record = Table->GetRecord(i);
        if (!Record) continue;
        for (int k = 0; k < AParamCount; ++k) {
            // The step of 2 passes over every second column: AColumn 1 with AParamCount 3 reads
            // columns 1, 3 and 5.
            const double V = Record->GetValueReal(AColumn + 2 * k);
            if (!std::isfinite(V)) continue; // a value that cannot be drawn widens no range
            // The first finite value sets both limits, and only later ones are compared. Values 5
            // and 9 therefore give 5 to 9; comparing with the initial 0 would wrongly give 0 to 9.
            DataMinValue = Any ? std::min(DataMinValue, V) : V;
            DataMaxValue = Any ? std::max(DataMaxValue, V) : V;
            Any = true;
        }
    }
}

void TQClass_QDChartSerie::CalculateXRecordCategories() {
    // Overwrites whatever x the records held. The number comes from the position in the table, so
    // an absent record leaves a gap: with the second of three missing, the others get 1 and 3.
    TQClass_Table* Table = Pictures();
    for (int i = 0; i < Table->RecordCount(); ++i)
        if (TQClass_Record* Record = Table->GetRecord(i)) Record->SetValue(0, QString::number(i + 1));
}

// Field 0 must already be scaled to the axis when this runs. Records at 0.25, 0.5 and 0.75 give
// five labels, at 0, 0.25, 0.5, 0.75 and 1; raw record numbers 1, 2, 3 would instead land on or
// beyond the closing label. Labels are added in record order and not sorted here.
void TQClass_QDChartSerie::CalculateCategorieLabels(TQClass_ValueAxisParams* AAxis) const {
    if (!AAxis) return;
    AAxis->ClearCategoriesLabels(); // makes the list when the axis has none yet
    TCategorieLabels* Labels = AAxis->CategorieLabels();
    Labels->FreeAll();
    Labels->AddLabel(0, QString());
    const TQClass_Table* Table = Pictures();
    for (int i = 0; i < Table->RecordCount(); ++i)
        if (const TQClass_Record* Record = Table->GetRecord(i))
            Labels->AddLabel(Record->GetValueReal(0), Record->GetValue(7));
    Labels->AddLabel(1, QString());
}

void TQClass_QDChartSeries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QDChartSerie::Class());
}

QString TQClass_QDChartSeries::GetUserClassName() const {
    return GetText(3553);
}

void TQClass_QDChartSeries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The base class fills the options first, so that the values set below are the ones that stay.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_QDChartSerie::Class();
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3101;
    CollectionOptions.MinItemCount = 0;
}

TQClass_QDChartSerie* TQClass_QDChartSeries::Serie(int AIndex) const {
    // An index out of range and an element of another class both give null, which is why the loops
    // below test each result before using it.
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_QDChartSerie*>(At(AIndex)) : nullptr;
}

bool TQClass_QDChartSeries::HasQVSelectors(TStringList* AList) const {
    bool Found = false;
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_QDChartSerie* S = Serie(i);
        const TQClass_QDChartDataSource* Source = S ? S->DataSource() : nullptr;
        if (!Source) continue;
        // Null here means either that the source has type 0 or that it has no pre-selection; both
        // skip only this question, and the table selection is still asked.
        const TQClass_PreSelection* Pre = Source->DataSourceType() != 0 ? Source->PreSelection() : nullptr;
        if (Pre && Pre->HasQVSelectors(AList)) {
            Found = true;
            if (!AList) return true;
        }
        if (const TQClass_TableSelection* Selection = Source->TableSelection();
            Selection && Selection->HasQVSelector(AList)) {
            Found = true;
            if (!AList) return true;
        }
    }
    return Found;
}

bool TQClass_QDChartSeries::HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam) {
    bool Changed = false;
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_QDChartSerie* S = Serie(i);
        TQClass_QDChartDataSource* Source = S ? S->DataSource() : nullptr;
        if (!Source) continue;
        // The call stands to the left of the || on purpose: with Changed first, short-circuit
        // evaluation would skip the call once one selection had reported a change, and the
        // remaining selections would not learn of the new parameter. The same holds for the table
        // selection below.
        if (TQClass_PreSelection* Pre = Source->DataSourceType() != 0 ? Source->PreSelection() : nullptr)
            Changed = Pre->HasChangedQVSelectors(ASelectorName, ASelectorParam) || Changed;
        if (TQClass_TableSelection* Selection = Source->TableSelection())
            Changed = Selection->HasChangedQVSelector(ASelectorName, ASelectorParam) || Changed;
    }
    return Changed;
}

void TQClass_QDChartSeries::DATA_HandleFrameQueryNames(const QString& AOldName, const QString& ANewName,
                                                       TStringList* AList) {
    for (int i = 0; i < SerieCount(); ++i) {
        const TQClass_QDChartSerie* S = Serie(i);
        TQClass_QDChartDataSource* Source = S ? S->DataSource() : nullptr;
        // Sources that read anything other than a frame query are neither renamed nor listed.
        if (!Source || !Source->QueryName().startsWith(ReportDataToken::QueryReport)) continue;
        // The whole name must match: with the old name A, a series reading query A is renamed and
        // one reading AB is not. An empty old name turns the call into a mere collection of names.
        if (!AOldName.isEmpty() && Source->QueryName() == ReportDataToken::QueryReport + AOldName)
            Source->SetQueryName(ReportDataToken::QueryReport + ANewName);
        // Runs after the renaming, so the list receives the name now in force, and it also
        // receives names that did not match. A query read by two series is passed to the list
        // twice.
        if (AList) AList->Add(Source->QueryName());
    }
}

// Replaces the source type of each series whatever it was before; the other settings of the data
// source stay as they are.
void TQClass_QDChartSeries::SetGrainDefaults() {
    for (int i = 0; i < SerieCount(); ++i)
        if (const TQClass_QDChartSerie* S = Serie(i); S && S->DataSource()) S->DataSource()->SetDataSourceType(9);
}

void TQClass_QDChartSeries::ClearPictures() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QDChartSerie* S = Serie(i)) S->ClearPictures();
}

bool TQClass_QDChartSeries::HasPictures() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QDChartSerie* S = Serie(i); S && S->Pictures()->RecordCount() > 0) return true;
    return false;
}

void TQClass_QDChartSeries::GetUsedDatTypes(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QDChartSerie* S = Serie(i)) S->GetUsedDatTypes(AList);
}

// Run this before CalculateChartSpecialsLegendText, which reads FullStatisticResults but does not
// calculate it.
void TQClass_QDChartSeries::CalculateSummaryStatistic() {
    for (int i = 0; i < SerieCount(); ++i)
        if (TQClass_QDChartSerie* S = Serie(i)) S->CalculateSummaryStatistic();
}

void TQClass_QDChartSeries::CalculateChartSpecialsLegendText() {
    for (int i = 0; i < SerieCount(); ++i) {
        TQClass_QDChartSerie* S = Serie(i);
        TQClass_QDTimeLineSpecials* Lines = S ? S->CalculatedLines() : nullptr;
        if (!Lines) continue;
        // The range statistic is renewed only for lines that have a user range; otherwise the
        // results passed on below are those of its last calculation. The false takes the points
        // without limiting x to 0 ... 1.
        if (Lines->HasTimeRangeUser()) S->CalculateShowRangeStatistic(false);
        Lines->CalculateLegendsText(S->Pictures(), S->FullStatisticResults, S->RangeStatisticResults);
    }
}

void TQClass_QDChartSeries::CalculateTrendStatistics() {
    for (int i = 0; i < SerieCount(); ++i) {
        TQClass_QDChartSerie* S = Serie(i);
        TQClass_QDTimeLineSpecials* Lines = S ? S->CalculatedLines() : nullptr;
        if (!Lines) continue;
        // Column 0 is x, so this leaves the x range in DataMinValue and DataMaxValue, where the
        // next line picks it up. It replaces any range stored there before, so a caller that needs
        // the range of another column must calculate it again afterwards.
        S->CalculateDataMinMax(0);
        Lines->CalculateTrends(S->Pictures(), S->DataMinValue, S->DataMaxValue, true);
    }
}

} // namespace quarvo
