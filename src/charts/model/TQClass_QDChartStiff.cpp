/*
 * Sets up the child objects and defaults of a chart whose rows pair a left with a right parameter,
 * and turns those rows into axis labels and result tables. InitProperties fills numbered slots,
 * and the accessors fetch the child objects by the same numbers. CalculateParamPositions stores a
 * position in the parameters themselves; the label and table methods run it first and then read it
 * back from there. The parameters' values must be computed before PrepareResultTable copies them,
 * because GetMaxXValue looks at the tables and not at the parameters.
 */
#include "charts/model/TQClass_QDChartStiff.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_GraphicSign.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDChartStiff)

namespace {

TQClass_ValueAxisParams* ParamsOf(const TQClass_QDChartAxis* AAxis) {
    return AAxis ? AAxis->AxisParams() : nullptr;
}

// A missing parameter still gets a record, filled with zeros. Skipping it would shift the later
// records, and record i of a table would no longer belong to row i.
void AppendResult(TQClass_Table& ATable, const TQClass_SingleChartParam* AParam) {
    TQClass_Record* Row = ATable.AppendRecord();
    Row->SetValue(0, FloatToStrPoint(AParam ? AParam->m_Value : 0));
    Row->SetValue(1, FloatToStrPoint(AParam ? AParam->m_PercentValue : 0));
}

} // namespace

TQClass_QDChartStiff::~TQClass_QDChartStiff() = default;

void TQClass_QDChartStiff::InitProperties() {
    inherited::InitProperties();
    // Only the result for the x axis is kept. It stands for the whole object when
    // AfterInitProperties decides whether to set defaults, so it has to be stored here, before
    // that method runs.
    FWasInitialized = InitQuarvoClass(TQClass_QDChartAxis::Class(), 1);
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 2);
    InitQuarvoClass(TQClass_QDChartDataSource::Class(), 3);
    InitQuarvoClass(TQClass_ChartParamsLists::Class(), 4);
    InitQuarvoClass(TQClass_QDTimeAxisRange::Class(), 5);
    if (InitProperty<TQ_PropertyDateTime>(6)) SetTimeRangeStart(0);
    if (InitProperty<TQ_PropertyDateTime>(7)) SetTimeRangeEnd(0);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 8);
}

void TQClass_QDChartStiff::InitRuntime() {
    inherited::InitRuntime();
    // Creates the two empty tables as well as emptying old ones. PrepareResultTable and
    // GetMaxXValue dereference them without creating them on their own.
    ClearResultTable();
    Protokoll.clear();
}

void TQClass_QDChartStiff::AfterInitProperties() {
    inherited::AfterInitProperties();
    // An object whose x axis was read keeps its stored settings; the setters below would overwrite
    // them.
    if (!FWasInitialized) return;
    if (TQClass_ValueAxisParams* X = ParamsOf(QDChartAxisX())) {
        X->PrepareForCharts();
        X->SetCutDec(true);
        // The fixed range 0 to 5 with five main divisions gives steps of (5 - 0) / 5 = 1.
        X->SetUserRange(true);
        X->SetLogScale(false);
        X->SetUserVon(0);
        X->SetUserBis(5);
        X->SetAnzahlHaupt(5);
        X->SetAnzahlTeil(0);
        X->SetDecimals(1);
    }
    if (TQClass_ValueAxisParams* Y = ParamsOf(QDChartAxisY())) {
        Y->PrepareForCharts();
        Y->SetCutDec(true);
        Y->SetUserRange(true);
        Y->SetLogScale(false);
        // This range has to match CalculateParamPositions, whose positions are fractions between 0
        // and 1.
        Y->SetUserVon(0);
        Y->SetUserBis(1);
        Y->SetAnzahlHaupt(0);
        Y->SetAnzahlTeil(0);
        Y->SetDecimals(1);
        Y->SetDrawAxis(false);
    }
    // a blue-green brush fill (red 128, green 128, blue 0)
    if (TQClass_SignOutLine* Outline = SignOutLine())
        if (TQClass_GraphicSign* Sign = Outline->Sign()) {
            if (TQClass_SignColors* Colors = Sign->Colors()) {
                Colors->SetUserDefined(true);
                Colors->SetSignColor(32896);
            }
            if (TQClass_MergedSign* Defs = Sign->SignDefs()) {
                Defs->SetSignType(TQLBT_FillType::FTQL_Brush);
                if (TQClass_SingleSign* Main = Defs->MainSign(1)) Main->SetIndex(1);
            }
        }
}

QString TQClass_QDChartStiff::GetUserClassName() const {
    return GetText(8737);
}

void TQClass_QDChartStiff::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(QDChartDataSource());
    TreeViewUI_AddChildClass(QDChartAxisX());
    TreeViewUI_AddChildClass(ChartParamsLists());
    TreeViewUI_AddChildClass(QDTimeAxisRange());
    TreeViewUI_AddChildClass(SignOutLine());
}

TQClass_QDChartAxis* TQClass_QDChartStiff::QDChartAxisX() const {
    return GetObjectAs<TQClass_QDChartAxis>(1);
}

TQClass_QDChartAxis* TQClass_QDChartStiff::QDChartAxisY() const {
    return GetObjectAs<TQClass_QDChartAxis>(2);
}

TQClass_QDChartDataSource* TQClass_QDChartStiff::QDChartDataSource() const {
    return GetObjectAs<TQClass_QDChartDataSource>(3);
}

TQClass_ChartParamsLists* TQClass_QDChartStiff::ChartParamsLists() const {
    return GetObjectAs<TQClass_ChartParamsLists>(4);
}

TQClass_QDTimeAxisRange* TQClass_QDChartStiff::QDTimeAxisRange() const {
    return GetObjectAs<TQClass_QDTimeAxisRange>(5);
}

TQClass_SignOutLine* TQClass_QDChartStiff::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(8);
}

int TQClass_QDChartStiff::RowCount() const {
    const TQClass_ChartParamsLists* Rows = ChartParamsLists();
    return Rows ? Rows->Count() : 0;
}

// The list, the row and the row's parameter container are each tested, so a gap at any level gives
// nullptr. ARow itself is passed on unchecked; the loops in this class keep it within 0 to
// RowCount() - 1.
TQClass_SingleChartParam* TQClass_QDChartStiff::LeftParam(int ARow) const {
    const TQClass_ChartParamsList* Row = ChartParamsLists() ? ChartParamsLists()->Row(ARow) : nullptr;
    return Row && Row->SingleChartParams() ? Row->SingleChartParams()->Param(0) : nullptr;
}

TQClass_SingleChartParam* TQClass_QDChartStiff::RightParam(int ARow) const {
    const TQClass_ChartParamsList* Row = ChartParamsLists() ? ChartParamsLists()->Row(ARow) : nullptr;
    return Row && Row->SingleChartParams() ? Row->SingleChartParams()->Param(1) : nullptr;
}

void TQClass_QDChartStiff::CalculateParamPositions() {
    TQClass_ValueAxisParams* Y = ParamsOf(QDChartAxisY());
    const int n = RowCount();
    for (int i = 0; i < n; ++i) {
        // Dividing by n + 1 leaves a gap at both ends, so no row falls on 0 or 1. With four rows
        // the positions are 4/5, 3/5, 2/5 and 1/5, that is 0.8, 0.6, 0.4 and 0.2. The cast to
        // double prevents an integer division, which would give 0 for every row.
        const double Position = double(n - i) / (n + 1);
        // Without y axis parameters the plain fraction is used, so the rows keep their order and
        // spacing.
        const double Normalised = Y ? Y->NormiereEinzelWert(Position) : Position;
        for (TQClass_SingleChartParam* P : {LeftParam(i), RightParam(i)})
            if (P) P->m_PercentValue = Normalised;
    }
}

// Left and right titles go into the same label list of the y axis, so the latest call decides
// which side is shown. Without that list the method returns early and leaves the parameters'
// positions as they were.
void TQClass_QDChartStiff::PrepareCategoriesLabels(bool ALeft) {
    TQClass_ValueAxisParams* Y = ParamsOf(QDChartAxisY());
    TCategorieLabels* Labels = Y ? Y->CategorieLabels() : nullptr;
    if (!Labels) return;
    // The old labels go first; otherwise a second call would add its titles to those of the first.
    Labels->FreeAll();
    CalculateParamPositions();
    for (int i = 0; i < RowCount(); ++i)
        if (const TQClass_SingleChartParam* P = ALeft ? LeftParam(i) : RightParam(i))
            Labels->AddLabel(P->m_PercentValue, P->Title());
}

void TQClass_QDChartStiff::PrepareCategoriesLabelsLeft() {
    PrepareCategoriesLabels(true);
}

void TQClass_QDChartStiff::PrepareCategoriesLabelsRight() {
    PrepareCategoriesLabels(false);
}

void TQClass_QDChartStiff::PrepareResultTable() {
    ClearResultTable();
    // Must come before the loop, because AppendResult copies m_PercentValue into field 1.
    CalculateParamPositions();
    for (int i = 0; i < RowCount(); ++i) {
        AppendResult(*FResultTableLeft, LeftParam(i));
        AppendResult(*FResultTableRight, RightParam(i));
    }
}

// The old tables are destroyed here, so a pointer taken earlier from ResultTableLeft() or
// ResultTableRight() is no longer valid and must be fetched again.
void TQClass_QDChartStiff::ClearResultTable() {
    FResultTableLeft = CreateRoot<TQClass_Table>();
    FResultTableRight = CreateRoot<TQClass_Table>();
}

double TQClass_QDChartStiff::GetMaxXValue() const {
    const int n = FResultTableRight ? FResultTableRight->RecordCount() : 0;
    if (n == 0) return 0;
    // Starting from the first record and not from 0 keeps the result right when all values are
    // negative: -3 and -1 give -1.
    double Max = FResultTableRight->GetRecord(0)->GetValueRealZero(0);
    for (int i = 0; i < n; ++i) {
        Max = std::max(Max, FResultTableRight->GetRecord(i)->GetValueRealZero(0));
        // The loop counts the records of the right table, so the left one needs its own bound.
        if (i < FResultTableLeft->RecordCount())
            Max = std::max(Max, FResultTableLeft->GetRecord(i)->GetValueRealZero(0));
    }
    return Max;
}

void TQClass_QDChartStiff::GetUsedDatTypes(TStringList& AList) const {
    if (const TQClass_ChartParamsLists* Rows = ChartParamsLists()) Rows->GetUsedDatTypes(AList);
}

} // namespace quarvo
