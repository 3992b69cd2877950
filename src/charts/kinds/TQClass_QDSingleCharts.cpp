/*
 * Keeps the settings of the pie or bar charts drawn one per record, together with a result table
 * that exists just at run time. InitRuntime creates the table and DoneRuntime releases it; in
 * between, the loader fills it. GetLegendText joins the two sides, taking title and number format
 * from the parameters and the figures from the record of the page.
 */
#include "charts/kinds/TQClass_QDSingleCharts.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "core/TQ_Property.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDSingleCharts)

TQClass_QDSingleCharts::~TQClass_QDSingleCharts() = default;

void TQClass_QDSingleCharts::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartDataSource::Class(), 1, 1);
    InitQuarvoClass(TQClass_SingleChartParams::Class(), 2, 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetChartType(TQDChartType::gdpie);
    // Created for bar charts too, although the tree shows it for a pie alone, so its settings
    // outlast a change of the chart type.
    InitQuarvoClass(TQClass_QDChartTemplateSingleCharts::Class(), 4);
}

void TQClass_QDSingleCharts::InitRuntime() {
    inherited::InitRuntime();
    FResultTable = CreateRoot<TQClass_Table>();
}

void TQClass_QDSingleCharts::DoneRuntime() {
    // Released before the base class ends its own runtime, the reverse of the order in
    // InitRuntime.
    FResultTable.reset();
    inherited::DoneRuntime();
}

void TQClass_QDSingleCharts::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5465);
}

QString TQClass_QDSingleCharts::GetUserClassName() const {
    return GetText(5753);
}

int TQClass_QDSingleCharts::GetImageIndex() const {
    // A stored byte other than 1 is treated as a bar chart, here and in the tree.
    return ChartType() == TQDChartType::gdpie ? 261 : 262;
}

void TQClass_QDSingleCharts::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(QDChartDataSource());
    TreeViewUI_AddChildClass(SingleChartParams());
    if (ChartType() == TQDChartType::gdpie) TreeViewUI_AddChildClass(ChartTemplateSingleCharts());
}

TQClass_QDChartDataSource* TQClass_QDSingleCharts::QDChartDataSource() const {
    return GetObjectAs<TQClass_QDChartDataSource>(1);
}

TQClass_SingleChartParams* TQClass_QDSingleCharts::SingleChartParams() const {
    return GetObjectAs<TQClass_SingleChartParams>(2);
}

TQClass_QDChartTemplateSingleCharts* TQClass_QDSingleCharts::ChartTemplateSingleCharts() const {
    return GetObjectAs<TQClass_QDChartTemplateSingleCharts>(4);
}

QString TQClass_QDSingleCharts::GetLegendText(int APage, int AIndex) const {
    const TQClass_SingleChartParams* Params = SingleChartParams();
    const TQClass_SingleChartParam* Param = Params ? Params->Param(AIndex) : nullptr;
    if (!Param) return QString();
    QString Text = Param->Title();
    const TQClass_Table* Results = ResultTable();
    // Pages count from 1 and records from 0, so page 2 reads record 1 and needs at least two
    // records. Before loading or outside the runtime the title stands alone.
    if (APage < 1 || !Results || Results->RecordCount() < APage) return Text;
    const TQClass_Record* Row = Results->GetRecord(APage - 1);
    if (!Row) return Text;
    const int n = Params->Count();
    // A record holds three blocks of n columns: angles, values, shares. With n = 3 and AIndex = 1
    // the value is in column 4 and the share in column 7.
    if (Param->LegendShowValue())
        Text += QStringLiteral("\r\n") +
                FloatToStrLocal(RoundHalfUpDigits(Row->GetValueReal(AIndex + n), Param->LegendValueDigits()));
    // Shares are rounded to two decimals whatever LegendValueDigits says, so 33.333 becomes 33.33.
    if (Param->LegendShowPercentValue())
        Text += QStringLiteral("\r\n") + FloatToStrLocal(RoundHalfUpDigits(Row->GetValueReal(AIndex + 2 * n), 2)) +
                QLatin1Char('%');
    return Text;
}

} // namespace quarvo
