/*
 * Holds where a report takes its rows from: a source string with its options, a pre-selection, and
 * a table selection that keeps a condition expression with a default parameter. The table
 * selection stores its values as properties and mirrors them into a runtime selector, which builds
 * the finished expression and converts dates and numbers. Its setters write both sides, so changes
 * should go through them. The data source classifies its source string and looks up the owning
 * report's type by property number; tree nodes, statistics and object queries depend on the
 * answers. InitRuntime must run before AfterInitProperties, which already uses the selector.
 */
#include "elements/TQClass_ReportDataSource.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_ReportCols.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

namespace {

// The report definition, reached by number.
constexpr quint16 ReportClassNumber = 249;
// The Ident constants are property numbers of the report class and must follow its numbering,
// because they are read through generic accessors that no type check covers.
constexpr int ReportTypeIdent = 1;        // 0 basic, 1 calculated
constexpr int ReportColsIdent = 2;
constexpr int ReportStatIdent = 7;
constexpr int CalcReportTypeIdent = 5;    // 2 statistics, 3 year statistics
// BasicReport is compared with property 1, the two values below it with property 5, so the three
// do not form one scale.
constexpr quint8 BasicReport = 0;
constexpr quint8 StatisticReport = 2;
constexpr quint8 YearStatisticReport = 3;

constexpr quint16 SampleSourceOptionsClassNumber = 260;

// The selector's numbers of the mirrored properties.
constexpr int SelectorNameIdent = 1;
// The selector numbers its properties differently: the selection's 1, 2, 3 and 4 go to the
// selector's 3, 1, 5 and 6.
constexpr int SelectorExpressionIdent = 3;
constexpr int SelectorParamIdent = 5;
constexpr int SelectorQuickConfigIdent = 6;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The table selection

QUARVO_CLASS_IMPL(TQClass_TableSelection)

TQClass_TableSelection::~TQClass_TableSelection() = default;

// A default is written only where InitProperty reports a newly created property, so values that
// were loaded survive.
void TQClass_TableSelection::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
}

void TQClass_TableSelection::InitRuntime() {
    inherited::InitRuntime();
    FSelector = CreateRuntime<TQClass_Selector>(this);
}

// Brings the new selector up to the stored property values once these are complete; from then on
// the setters keep the two in step.
void TQClass_TableSelection::AfterInitProperties() {
    inherited::AfterInitProperties();
    FSelector->SetPVString(SelectorNameIdent, SelectionName());
    FSelector->SetPVString(SelectorExpressionIdent, ExpressionMacro());
    FSelector->SetPVString(SelectorParamIdent, SelectorDefaultParam());
    FSelector->SetPVBoolean(SelectorQuickConfigIdent, AllowQuickConfig());
}

void TQClass_TableSelection::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A source of another class, or none, fails the cast and leaves the selector as it is.
    if (const auto* source = dynamic_cast<const TQClass_TableSelection*>(Source))
        FSelector->AssignClass(source->Selector());
}

QString TQClass_TableSelection::GetUserClassName() const {
    // The same class carries a different caption when it sits below the sample source options.
    return GetText(HasAsParent(SampleSourceOptionsClassNumber) ? 7550 : 3323);
}

void TQClass_TableSelection::SetExpressionMacro(const QString& Value) {
    SetPVString(1, Value);
    FSelector->SetPVString(SelectorExpressionIdent, Value);
}

void TQClass_TableSelection::SetSelectionName(const QString& Value) {
    SetPVString(2, Value);
    FSelector->SetPVString(SelectorNameIdent, Value);
}

void TQClass_TableSelection::SetSelectorDefaultParam(const QString& Value) {
    SetPVString(3, Value);
    FSelector->SetPVString(SelectorParamIdent, Value);
}

void TQClass_TableSelection::SetAllowQuickConfig(bool Value) {
    SetPVBoolean(4, Value);
    FSelector->SetPVBoolean(SelectorQuickConfigIdent, Value);
}

// Finds the kind of parameter from the marker in the expression, in any letter case:
// "%stringparam" gives 1. The order of the tests decides when several markers occur, so an
// expression with both a date and a numeric marker gives 2. Without a marker the result is 0.
int TQClass_TableSelection::ParamType() const {
    const QString expression = UpperCase(ExpressionMacro());
    if (expression.contains(QStringLiteral("%NUMERICPARAM"))) return 2;
    if (expression.contains(QStringLiteral("%STRINGPARAM"))) return 1;
    if (expression.contains(QStringLiteral("%DATEPARAM"))) return 3;
    return 0;
}

QString TQClass_TableSelection::Expression() const {
    // the selector forms the texts by the condition language's rule; one that a generic writer left behind the
    // properties is not asked
    if (FSelector->ExpressionMacro() == ExpressionMacro() && FSelector->SelectorDefaultParam() == SelectorDefaultParam())
        return FSelector->GetExpression();
    // The temporary selector receives just the two values the expression is built from, which
    // leaves FSelector untouched in this const method.
    auto probe = CreateRuntime<TQClass_Selector>();
    probe->SetExpressionMacro(ExpressionMacro());
    probe->SetSelectorDefaultParam(SelectorDefaultParam());
    return probe->GetExpression();
}

TDateTime TQClass_TableSelection::ParamAsDate() const {
    return FSelector->ParamAsDate();
}

// The selector converts the date to its text form first, and that text is then read back into
// property 3. The reverse order would store the old parameter.
void TQClass_TableSelection::SetParamAsDate(TDateTime Value) {
    FSelector->SetParamAsDate(Value);
    SetPVString(3, FSelector->SelectorDefaultParam());
}

double TQClass_TableSelection::ParamAsNumber() const {
    return FSelector->ParamAsNumber();
}

void TQClass_TableSelection::SetParamAsNumber(double Value) {
    FSelector->SetParamAsNumber(Value);
    SetPVString(3, FSelector->SelectorDefaultParam());
}

QString TQClass_TableSelection::GetParamFrameText() const {
    return FSelector->GetParamFrameText();
}

// The list is optional: with null the call merely answers whether quick configuration is allowed.
// The added entry carries a plain pointer to the selector that this object keeps, so it must not
// be used after the selection is gone.
bool TQClass_TableSelection::HasQVSelector(TStringList* AList) const {
    if (!AllowQuickConfig()) return false;
    if (AList) AList->AddObject(SelectionName(), FSelector.get());
    return true;
}

// True means that the name matched, ignoring case, and the value was taken over, not that it
// differs from the old one. AParam replaces the parameter if the selection has one, otherwise the
// whole expression.
bool TQClass_TableSelection::HasChangedQVSelector(const QString& AName, const QString& AParam) {
    if (!AllowQuickConfig() || !SameText(AName, SelectionName())) return false;
    // both the stored parameter and the selector's, from which the quick view and the readers take it
    if (HasParam())
        SetSelectorDefaultParam(AParam);
    else
        SetExpressionMacro(AParam);
    return true;
}

void TQClass_TableSelection::GetUsedDatTypes(TStringList& AList) const {
    ExtractMacroPrefixes(ExpressionMacro(), AList);
}

void TQClass_TableSelection::AddQueryFieldNames(TStringList& AList) const {
    ExtractMacroNamesUpper(ExpressionMacro(), AList);
}

// ---------------------------------------------------------------------------------------------------------------
// The line options node

QUARVO_CLASS_IMPL(TQClass_ReportLineOptions)

QString TQClass_ReportLineOptions::GetUserClassName() const {
    return GetText(4602);
}

int TQClass_ReportLineOptions::GetHelpClassID(TQ_Quarvo*) const {
    return 758;
}

// Whatever the caller passed in is overwritten with a default value, for every clipboard class.
void TQClass_ReportLineOptions::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------------------------
// The data source

QUARVO_CLASS_IMPL(TQClass_ReportDataSource)

TQClass_ReportDataSource::~TQClass_ReportDataSource() = default;

void TQClass_ReportDataSource::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVByte(6, 0);
    InitQuarvoClass(TQClass_PreSelection::Class(), 7);
    InitQuarvoClass(TQClass_TableSelection::Class(), 8);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, true);
    // The result is kept because a second InitProperty call could no longer tell that the property
    // was missing.
    const bool newProperty = InitProperty<TQ_PropertyByte>(10);
    if (newProperty) SetPVBoolean(10, false);
    // Marks data loaded without property 10. Loaded without it, the flag is true; loaded with it,
    // newProperty is false; for an object created fresh, LoadedQuarvo is null. In the last two
    // cases AfterInitProperties converts nothing.
    FNewPropertyRemoveDuplicateLines = newProperty && LoadedQuarvo() != nullptr;
    if (InitProperty<TQ_PropertyByte>(11)) SetPVBoolean(11, false);
    if (InitProperty<TQ_PropertyString>(12)) SetPVString(12, QString());
    if (InitProperty<TQ_PropertyByte>(13)) SetPVBoolean(13, false);
    if (InitProperty<TQ_PropertyWord16>(14)) SetPVWord16(14, 0);
    if (InitProperty<TQ_PropertyByte>(15)) SetPVByte(15, quint8(TSampleGDConnect::sgdc_all));
    if (InitProperty<TQ_PropertyByte>(16)) SetPVBoolean(16, false);
    if (InitProperty<TQ_PropertyByte>(17)) SetPVBoolean(17, true);
    if (InitProperty<TQ_PropertyString>(18)) SetPVString(18, QString());
    if (InitProperty<TQ_PropertyByte>(19)) SetPVBoolean(19, true);
    if (InitProperty<TQ_PropertyByte>(20)) SetPVBoolean(20, false);
}

void TQClass_ReportDataSource::InitRuntime() {
    inherited::InitRuntime();
    FReportLineOptions = CreateRuntime<TQClass_ReportLineOptions>(this);
}

// Moves duplicate removal from the columns to the data source for data loaded without property 10.
// It applies only if the columns report the setting for all of them; otherwise they keep their
// individual settings. The test has to come before the columns are switched off, since it reads
// what that call clears.
void TQClass_ReportDataSource::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (!FNewPropertyRemoveDuplicateLines) return;
    const TQ_Quarvo* report = OwningReport();
    auto* columns = report ? report->GetObjectAs<TQClass_ReportCols>(ReportColsIdent) : nullptr;
    if (!columns || !columns->RemoveDuplicateEntrysOnAllCols()) return;
    columns->DisableDuplicateEntrysOnAllCols();
    SetRemoveDuplicateLines(true);
}

QString TQClass_ReportDataSource::GetUserClassName() const {
    return GetText(3141);
}

// A year statistic gets no child nodes at all. For the sources of HasMessReportDesc the whole
// pre-selection is shown, for others just its selectors, if it has them. The line options are left
// out when there is compare information.
void TQClass_ReportDataSource::TreeViewUI_CreateChildNodes() {
    if (IsReportYearStatistic()) return;
    if (!Compare_HasCompareInfo()) TreeViewUI_AddChildClass(FReportLineOptions.get());
    if (TQClass_PreSelection* preSelection = PreSelection()) {
        if (HasMessReportDesc())
            TreeViewUI_AddChildClass(preSelection);
        else if (preSelection->Selectors())
            TreeViewUI_AddChildClass(preSelection->Selectors());
    }
    if (TQClass_TableSelection* selection = TableSelection()) TreeViewUI_AddChildClass(selection);
}

TQClass_PreSelection* TQClass_ReportDataSource::PreSelection() const {
    return GetObjectAs<TQClass_PreSelection>(7);
}

TQClass_TableSelection* TQClass_ReportDataSource::TableSelection() const {
    return GetObjectAs<TQClass_TableSelection>(8);
}

// Folds every source that begins with the sample description token into the plain sample token, so
// that the comparisons below treat both alike. Code that needs the difference must read
// FullDataSource.
QString TQClass_ReportDataSource::DataSource() const {
    const QString full = FullDataSource();
    if (full.startsWith(ReportDataToken::SampleDescriptionReport)) return ReportDataToken::SampleReport;
    return full;
}

bool TQClass_ReportDataSource::HasMessReportDesc() const {
    const QString source = DataSource();
    return source == ReportDataToken::SampleReport || source == ReportDataToken::FilterReport ||
           source == ReportDataToken::LocationReport || source == ReportDataToken::MesPointReport;
}

// The object query must match exactly, whereas the query token is only a prefix and may be
// followed by more text.
bool TQClass_ReportDataSource::HasQueryReportDesc() const {
    const QString source = DataSource();
    return source == ReportDataToken::ObjectQueryReport || source.startsWith(ReportDataToken::QueryReport);
}

// Null when no report encloses the data source; the type queries below then answer false.
TQ_Quarvo* TQClass_ReportDataSource::OwningReport() const {
    return GetParentClass(ReportClassNumber);
}

bool TQClass_ReportDataSource::IsReportStatistic() const {
    const TQ_Quarvo* report = OwningReport();
    return report && report->GetPVByte(CalcReportTypeIdent) == StatisticReport;
}

void TQClass_ReportDataSource::CheckRefreshStatisticNodes() const {
    if (!IsReportStatistic()) return;
    // The report needs no null test here, because IsReportStatistic is already false without one.
    if (auto* statistic = OwningReport()->GetObjectAs<TQ_Quarvo>(ReportStatIdent))
        statistic->TreeViewUI_RefreshChildNodes(true);
}

// An empty source is excluded separately, as HasMessReportDesc alone would not distinguish "no
// source" from "another kind of source".
bool TQClass_ReportDataSource::IsReportBaseAndQueryStatistic() const {
    return IsReportStatistic() && !FullDataSource().isEmpty() && !HasMessReportDesc();
}

bool TQClass_ReportDataSource::IsReportYearStatistic() const {
    const TQ_Quarvo* report = OwningReport();
    return report && report->GetPVByte(CalcReportTypeIdent) == YearStatisticReport;
}

bool TQClass_ReportDataSource::CanUseObjectIDQuery() const {
    const TQ_Quarvo* report = OwningReport();
    return report && report->GetPVByte(ReportTypeIdent) == BasicReport && !HasQueryReportDesc();
}

void TQClass_ReportDataSource::GetUsedDatTypes(TStringList& AList) const {
    if (const TQClass_TableSelection* selection = TableSelection()) selection->GetUsedDatTypes(AList);
}

// Adds the finished expression rather than the raw macro text, ahead of the pre-selection's
// selectors; an empty expression leaves no blank entry.
void TQClass_ReportDataSource::GetSummarySelectorList(TStringList& AList) const {
    if (const TQClass_TableSelection* selection = TableSelection()) {
        const QString expression = selection->Expression();
        if (!expression.isEmpty()) AList.Add(expression);
    }
    if (const TQClass_PreSelection* preSelection = PreSelection()) preSelection->AddSelectorsToList(AList);
}

} // namespace quarvo
