/*
 * Holds the settings of all report kinds side by side in numbered slots and works out from two
 * stored values, the report type and the calculated kind, which of them apply. InitProperties
 * creates the slots and corrects the header switch; the accessors fetch them by number; the
 * questions, the property tree and the collecting methods then choose by type and kind. The kind
 * counts only while the type is grfrp_calculated, so code that reads it has to look at the type as
 * well. TQClass_ReportParams owns one such report as its child and spreads a change of sign table
 * over the report's parts.
 */
#include "reports/TQClass_Report.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoMsgDlg.h"

namespace quarvo {

using enum TGrfCalcReportType;

// ---------------------------------------------------------------------------------------------------------------
// The report definition

QUARVO_CLASS_IMPL(TQClass_Report)

void TQClass_Report::InitProperties() {
    inherited::InitProperties();
    // The default goes in only when the slot is new, so a stored type is kept.
    if (InitProperty<TQ_PropertyByte>(1)) SetReportType(TGrfReportType::grfrp_basic);
    // InitQuarvoClass answers true for a child it had to create, so false here means the columns
    // came from storage. This is remembered because it tells an older stored report from a brand
    // new one once slot 10 is reached.
    const bool storedColumns = !InitQuarvoClass(TQClass_ReportCols::Class(), 2);
    InitQuarvoClass(TQClass_ReportLayout::Class(), 3);
    InitQuarvoClass(TQClass_ReportDataSource::Class(), 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetCalcReportType(grfcrp_unknown);
    InitQuarvoClass(TQClass_ListComparison::Class(), 6);
    InitQuarvoClass(TQClass_ReportStat::Class(), 7);
    InitQuarvoClass(TQClass_ReportYearStat::Class(), 8);
    if (InitProperty<TQ_PropertyString>(9)) SetPluginName(QString());
    // Three cases follow. In a new report both children are new and the header keeps its default
    // of being drawn. In an old one the columns are stored but the header is new, and it is
    // switched off. When both are stored, the saved switch stays.
    const bool newHeader = InitQuarvoClass(TQClass_QReportHeader::Class(), 10);
    // a report stored before it had a header object drew none
    if (storedColumns && newHeader) GetReportHeader()->SetDrawHeader(false);
    InitQuarvoClass(TQClass_ReportLabor::Class(), 11);
    InitQuarvoClass(TQClass_PlausiCalculator::Class(), 12);
    InitQuarvoClass(TQClass_ReportGrainConfigA::Class(), 13);
    InitQuarvoClass(TQClass_ReportGrainConfigF::Class(), 14);
    InitQuarvoClass(TQClass_ReportGrainConfigMain::Class(), 15);
    // the grain reports lay out their own headings
    switch (GetCalcReportType()) {
    case grfcrp_GrainF:
    case grfcrp_GrainA:
    case grfcrp_GrainMain:
    case grfcrp_GrainFPre:
        // Needs the kind from slot 5 and the header from slot 10, so this step must come after
        // both. It runs on every initialisation, so a header switched on for a grain report is off
        // again after the next one.
        GetReportHeader()->SetDrawHeader(false);
        break;
    default:
        break;
    }
    // Slots 16 and 17 share one class, as do 14 and 18, so only the number tells bottom footer
    // from top footer and the GrainF settings from those of GrainFPre. Swapping two numbers would
    // still compile and would mix up stored data.
    InitQuarvoClass(TQClass_ReportFooter::Class(), 16);
    InitQuarvoClass(TQClass_ReportFooter::Class(), 17);
    InitQuarvoClass(TQClass_ReportGrainConfigF::Class(), 18);
    InitQuarvoClass(TQClass_ReportColsDef::Class(), 19);
}

QString TQClass_Report::GetUserClassName() const {
    return GetText(3220);
}

void TQClass_Report::TreeViewUI_CreateChildNodes() {
    // The nodes are collected first and added at the very end, so a kind without settings can
    // leave early with nothing added. The order of the add calls is the order in the tree.
    std::vector<TQ_Quarvo*> nodes;
    auto add = [&nodes](TQ_Quarvo* AChild) {
        if (AChild) nodes.push_back(AChild);
    };
    if (GetReportType() == TGrfReportType::grfrp_basic) {
        add(GetReportDataSource());
        // A basic report shows the column definition from slot 19, while the calculated kinds with
        // columns show the columns object from slot 2.
        add(GetReportColsDef());
        add(GetReportHeader());
        add(GetReportTopFooter());
        add(GetReportBottomFooter());
        add(GetReportLayout());
    } else if (GetReportType() == TGrfReportType::grfrp_calculated) {
        switch (GetCalcReportType()) {
        case grfcrp_YearStatistic:
            add(GetReportDataSource());
            add(GetReportYearStat());
            break;
        case grfcrp_Labor:
            add(GetReportDataSource());
            add(GetReportLabor());
            add(GetReportCols());
            add(GetReportHeader());
            break;
        case grfcrp_GrainF:
            add(GetReportGrainConfigF());
            break;
        case grfcrp_GrainA:
            add(GetReportGrainConfigA());
            break;
        case grfcrp_GrainMain:
            add(GetReportGrainConfigMain());
            break;
        case grfcrp_GrainFPre:
            add(GetReportGrainConfigFPre());
            break;
        case grfcrp_ListCompare:
        case grfcrp_Statistic:
        case grfcrp_Plausi:
            add(GetReportDataSource());
            // These three kinds differ only in the second node, and in the footers, which the
            // statistic alone gets.
            if (GetCalcReportType() == grfcrp_ListCompare)
                add(GetListComparison());
            else if (GetCalcReportType() == grfcrp_Statistic)
                add(GetReportStat());
            else
                add(GetPlausiCalculator());
            add(GetReportCols());
            add(GetReportHeader());
            if (GetCalcReportType() == grfcrp_Statistic) {
                add(GetReportTopFooter());
                add(GetReportBottomFooter());
            }
            break;
        default:
            // Leaves before the layout is added and before the loop below, so an unknown kind
            // shows no children at all.
            return;
        }
        // Reached by every known calculated kind, which puts the layout last, as in a basic
        // report.
        add(GetReportLayout());
    }
    for (TQ_Quarvo* child : nodes) TreeViewUI_AddChildClass(child);
}

// The number has to match the slot and class given in InitProperties; the same holds for the
// accessors that follow. Most users of these pointers test them for null, and new ones should too.
TQClass_ReportCols* TQClass_Report::GetReportCols() const {
    return GetObjectAs<TQClass_ReportCols>(2);
}

TQClass_ReportLayout* TQClass_Report::GetReportLayout() const {
    return GetObjectAs<TQClass_ReportLayout>(3);
}

TQClass_ReportDataSource* TQClass_Report::GetReportDataSource() const {
    return GetObjectAs<TQClass_ReportDataSource>(4);
}

TQClass_ListComparison* TQClass_Report::GetListComparison() const {
    return GetObjectAs<TQClass_ListComparison>(6);
}

TQClass_ReportStat* TQClass_Report::GetReportStat() const {
    return GetObjectAs<TQClass_ReportStat>(7);
}

TQClass_ReportYearStat* TQClass_Report::GetReportYearStat() const {
    return GetObjectAs<TQClass_ReportYearStat>(8);
}

TQClass_QReportHeader* TQClass_Report::GetReportHeader() const {
    return GetObjectAs<TQClass_QReportHeader>(10);
}

TQClass_ReportLabor* TQClass_Report::GetReportLabor() const {
    return GetObjectAs<TQClass_ReportLabor>(11);
}

TQClass_PlausiCalculator* TQClass_Report::GetPlausiCalculator() const {
    return GetObjectAs<TQClass_PlausiCalculator>(12);
}

TQClass_ReportGrainConfigA* TQClass_Report::GetReportGrainConfigA() const {
    return GetObjectAs<TQClass_ReportGrainConfigA>(13);
}

TQClass_ReportGrainConfigF* TQClass_Report::GetReportGrainConfigF() const {
    return GetObjectAs<TQClass_ReportGrainConfigF>(14);
}

TQClass_ReportGrainConfigMain* TQClass_Report::GetReportGrainConfigMain() const {
    return GetObjectAs<TQClass_ReportGrainConfigMain>(15);
}

TQClass_ReportFooter* TQClass_Report::GetReportBottomFooter() const {
    return GetObjectAs<TQClass_ReportFooter>(16);
}

TQClass_ReportFooter* TQClass_Report::GetReportTopFooter() const {
    return GetObjectAs<TQClass_ReportFooter>(17);
}

TQClass_ReportGrainConfigF* TQClass_Report::GetReportGrainConfigFPre() const {
    return GetObjectAs<TQClass_ReportGrainConfigF>(18);
}

TQClass_ReportColsDef* TQClass_Report::GetReportColsDef() const {
    return GetObjectAs<TQClass_ReportColsDef>(19);
}

// Both values are needed because switching to a basic report leaves the kind stored. A report of
// type grfrp_basic that still carries grfcrp_Statistic answers false for the statistic.
bool TQClass_Report::IsCalculated(TGrfCalcReportType AKind) const {
    return GetReportType() == TGrfReportType::grfrp_calculated && GetCalcReportType() == AKind;
}

// A missing data source gives the same empty string as an unset one, so the token questions need
// no null test of their own.
QString TQClass_Report::DataToken() const {
    const TQClass_ReportDataSource* source = GetReportDataSource();
    return source ? source->DataSource() : QString();
}

// Tests a prefix, since the sequence name follows it in the same token, and does not look at the
// report type. The summary question below compares the whole token, ignores case and demands a
// basic report.
bool TQClass_Report::IsDataSequenceReport() const {
    return DataToken().startsWith(ReportDataToken::DataSequenceReport);
}

bool TQClass_Report::IsDataSequenceSummaryReport() const {
    return GetReportType() == TGrfReportType::grfrp_basic &&
           SameText(DataToken(), QString(ReportDataToken::DataSequenceSummary));
}

bool TQClass_Report::IsDynamicMeasurementReport() const {
    return DataToken().startsWith(ReportDataToken::DynamicMeasurementReport);
}

bool TQClass_Report::IsSVDataReport() const {
    const TQClass_ReportDataSource* source = GetReportDataSource();
    // A basic report whose source describes neither measurement data nor a query; without a source
    // the answer is false, not true.
    return GetReportType() == TGrfReportType::grfrp_basic && source && !source->HasMessReportDesc() &&
           !source->HasQueryReportDesc();
}

bool TQClass_Report::CanUseLayerSelections() const {
    const TQClass_ReportDataSource* source = GetReportDataSource();
    return source && source->HasMessReportDesc();
}

bool TQClass_Report::IsMessReport() const {
    // Every calculated report counts, whatever its kind or data source; a basic one counts only
    // when its source describes measurement data.
    return GetReportType() == TGrfReportType::grfrp_calculated || CanUseLayerSelections();
}

bool TQClass_Report::IsBasicMessReport() const {
    return GetReportType() == TGrfReportType::grfrp_basic && CanUseLayerSelections();
}

bool TQClass_Report::IsReportGesamtStatistic() const {
    const TQClass_ReportStat* stat = GetReportStat();
    // The kind must be asked as well, because the statistic settings exist in every report and may
    // keep a merge flag from earlier use.
    return IsReportStatistic() && stat && stat->MergeAllMFrameObjects();
}

bool TQClass_Report::IsReportGrain() const {
    // Without this test a basic report with a leftover grain kind would be taken for a grain
    // report.
    if (GetReportType() != TGrfReportType::grfrp_calculated) return false;
    switch (GetCalcReportType()) {
    case grfcrp_GrainF:
    case grfcrp_GrainA:
    case grfcrp_GrainMain:
    case grfcrp_GrainFPre:
        return true;
    default:
        return false;
    }
}

bool TQClass_Report::IsLaborReportMultiAnalyses() const {
    const TQClass_ReportLabor* labor = GetReportLabor();
    return IsLaborReport() && labor && labor->UseMultiAnalyses();
}

bool TQClass_Report::IsReportQuery() const {
    const TQClass_ReportDataSource* source = GetReportDataSource();
    return source && source->HasQueryReportDesc();
}

bool TQClass_Report::IsReportQOMQuery() const {
    return DataToken() == ReportDataToken::ObjectQueryReport;
}

bool TQClass_Report::HasFooters() const {
    // Both footers are examined whatever the report type; a footer that exists but has no lines
    // does not count.
    for (const TQClass_ReportFooter* footer : {GetReportBottomFooter(), GetReportTopFooter()})
        if (footer && footer->GetFooterLines() && footer->GetFooterLines()->Count() > 0) return true;
    return false;
}

QString TQClass_Report::GetReportDataSourceSequenceName() const {
    // The prefix must be known to be there before it is cut by length, or the start of some other
    // token would be lost. With the prefix ">DS:", the token ">DS:$Name" yields "$Name".
    if (!IsDataSequenceReport()) return QString();
    return DataToken().mid(ReportDataToken::DataSequenceReport.size());
}

QString TQClass_Report::GetDataSequenceName(TQClass_QuarvoObject* AObject) const {
    const QString name = GetReportDataSourceSequenceName();
    // A plain name is returned unchanged. A name starting with "$" needs an object to translate
    // it, and without one the untranslated macro is returned, not an empty string.
    if (!name.startsWith(QLatin1Char('$')) || !AObject) return name;
    return AObject->TRANSLATE_GeneralData(name, GlobalTranslationLanguage, CurrentUnitSystem, {});
}

bool TQClass_Report::HasSelectedDataSource() const {
    if (!DataToken().isEmpty()) return true;
    // Shows a message on each failed call, so this belongs where the user has asked for something,
    // not in drawing or other repeated code.
    MsgDlgRes(3729, 3730, TMsgDlgType::mtInformation);
    return false;
}

void TQClass_Report::GetUsedDatTypes(TStringList& AList) const {
    // The source contributes for both report types, before the settings that belong to the type
    // add theirs.
    if (const TQClass_ReportDataSource* source = GetReportDataSource()) source->GetUsedDatTypes(AList);
    if (GetReportType() == TGrfReportType::grfrp_basic) {
        if (const TQClass_ReportCols* cols = GetReportCols()) cols->GetUsedDatTypes(AList);
        // Ends here so that a calculated kind still stored in a basic report adds nothing.
        return;
    }
    if (GetReportType() != TGrfReportType::grfrp_calculated) return;
    switch (GetCalcReportType()) {
    case grfcrp_ListCompare:
        if (const TQClass_ListComparison* list = GetListComparison(); list && list->GetBase()) {
            const QString type = list->GetBase()->DataType();
            // The list base supplies a single name, so empty and already listed names are filtered
            // here; the other branches leave adding to the object they call.
            if (!type.isEmpty() && AList.IndexOf(type) < 0) AList.Add(type);
        }
        break;
    case grfcrp_Statistic:
        if (const TQClass_ReportStat* stat = GetReportStat()) stat->AddUsedDataTypes(AList);
        break;
    case grfcrp_YearStatistic:
        if (const TQClass_ReportYearStat* year = GetReportYearStat()) year->GetUsedDatTypes(AList);
        break;
    case grfcrp_Labor:
        if (const TQClass_ReportLabor* labor = GetReportLabor()) labor->GetUsedDatTypes(AList);
        break;
    case grfcrp_Plausi:
        if (const TQClass_PlausiCalculator* calculator = GetPlausiCalculator();
            calculator && calculator->GetPlausibilities())
            calculator->GetPlausibilities()->GetUsedDataTypes(AList);
        break;
    // The grain kinds and unknown ones add nothing beyond the data source's types.
    default:
        break;
    }
}

void TQClass_Report::AddQueryFieldNames(TStringList& AList) const {
    const bool basic = GetReportType() == TGrfReportType::grfrp_basic;
    // Columns are asked only for the two cases whose columns take query fields; other calculated
    // kinds may hold columns from earlier use, which must not add fields.
    if (basic || IsReportStatistic())
        if (const TQClass_ReportCols* cols = GetReportCols()) cols->AddQueryFieldNames(AList);
    if (IsReportStatistic())
        if (const TQClass_ReportStat* stat = GetReportStat()) stat->AddQueryFieldNames(AList);
    // The selection is asked for every report type and kind, since it belongs to the data source.
    if (const TQClass_ReportDataSource* source = GetReportDataSource(); source && source->TableSelection())
        source->TableSelection()->AddQueryFieldNames(AList);
}

// The kinds exclude each other, so at most one branch runs. The flag is written before the program
// is fetched, so a false result can still have changed it; the outputs count only after true.
bool TQClass_Report::GetMesProgram(QString& ADatType, QString& AProgramName, bool& AWithDatTypeSelect) const {
    if (IsLaborReport()) {
        const TQClass_ReportLabor* labor = GetReportLabor();
        if (!labor) return false;
        AWithDatTypeSelect = true;
        return labor->GetMesProgram(ADatType, AProgramName);
    }
    if (IsListComparison()) {
        const TQClass_ListComparison* list = GetListComparison();
        if (!list || !list->GetBase()) return false;
        // The data type of a list comparison cannot be chosen with the program, which matches
        // SetMesProgram ignoring ADatType for this kind.
        AWithDatTypeSelect = false;
        return list->GetBase()->GetMesProgram(ADatType, AProgramName);
    }
    if (IsReportStatistic()) {
        const TQClass_ReportStat* stat = GetReportStat();
        if (!stat) return false;
        AWithDatTypeSelect = true;
        return stat->GetMesProgram(ADatType, AProgramName);
    }
    return false;
}

bool TQClass_Report::SetMesProgram(const QString& ADatType, const QString& AProgramName) {
    if (IsLaborReport()) {
        TQClass_ReportLabor* labor = GetReportLabor();
        // Laboratory and statistics settings decide for themselves whether they take the program,
        // and their answer is passed on.
        return labor && labor->SetMesProgram(ADatType, AProgramName);
    }
    if (IsListComparison()) {
        TQClass_ListComparison* list = GetListComparison();
        if (!list || !list->GetBase()) return false;
        // Only the program name is stored, as the parameter source. Once the base exists the
        // answer is true, even if the name is the same as before.
        list->GetBase()->SetParameterSource(AProgramName);
        return true;
    }
    if (IsReportStatistic()) {
        TQClass_ReportStat* stat = GetReportStat();
        return stat && stat->SetMesProgram(ADatType, AProgramName);
    }
    return false;
}

// Works from the stored widths and writes only the dynamic ones, so repeated calls do not scale a
// column twice. The result goes stale when a stored width or the fixed width changes, and the
// method must then run again.
void TQClass_Report::PrepareColWide() {
    TQClass_ReportCols* cols = GetReportCols();
    const TQClass_ReportColsDef* def = GetReportColsDef();
    if (!cols) return;
    // Without a column definition the stored widths are used as they are.
    const bool fixed = def && def->UseReportWidthFixed();
    // The sum is taken once, before the loop, so that all columns are scaled by the same factor.
    const int sum = fixed ? cols->GetSumColWidth(0) : 0;
    for (int i = 0; i < cols->ColumnCount(); ++i) {
        TQClass_ReportColParams* params = cols->Column(i) ? cols->Column(i)->ColParams() : nullptr;
        if (!params) continue;
        // With a fixed width of 200 and stored widths 30, 50 and 20, the sum is 100 and the
        // columns get 60, 100 and 40. Each share is rounded by itself, so the total can miss the
        // fixed width: 100 over three columns of width 1 gives 33 each, 99 together. A sum of 0 is
        // caught before the division.
        if (!fixed)
            params->ColumnWidthDynamic = params->ColumnWidth();
        else if (sum == 0)
            params->ColumnWidthDynamic = 0;
        else
            params->ColumnWidthDynamic =
                int(DelphiRound(double(def->ReportWidthFixed()) * double(params->ColumnWidth()) / double(sum)));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The parameters of a report element

QUARVO_CLASS_IMPL(TQClass_ReportParams)

void TQClass_ReportParams::InitProperties() {
    inherited::InitProperties();
    // The report is created together with the parameters, in the slot that GetReport reads.
    InitQuarvoClass(TQClass_Report::Class(), 1, 1);
}

QString TQClass_ReportParams::GetUserClassName() const {
    return GetText(2494);
}

TQClass_Report* TQClass_ReportParams::GetReport() const {
    return GetObjectAs<TQClass_Report>(1);
}

void TQClass_ReportParams::LoadSgnSymTabs(const QString& AChangeDefaultTable) {
    TQClass_Report* report = GetReport();
    if (!report) return;
    // The parts are updated whatever the report's kind, so settings not in use at the moment
    // receive the new table too and are up to date when the kind is switched. A missing part is
    // skipped without stopping the others.
    if (TQClass_ReportCols* cols = report->GetReportCols()) cols->LoadSgnSymTabs(AChangeDefaultTable);
    if (TQClass_ReportLayout* layout = report->GetReportLayout()) layout->LoadSgnSymTabs(AChangeDefaultTable);
    if (TQClass_QReportHeader* header = report->GetReportHeader()) header->LoadSgnSymTabs(AChangeDefaultTable);
    // The signs sit one level deeper here, in the laboratory lines, so both levels are tested.
    if (TQClass_ReportLabor* labor = report->GetReportLabor(); labor && labor->LaborLines())
        labor->LaborLines()->LoadSgnSymTabs(AChangeDefaultTable);
}

} // namespace quarvo
