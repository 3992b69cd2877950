/*
 * Drives a statistic over measurement tables and holds its settings, along with those of a year
 * statistic. CheckAutoParams rebuilds the automatic parameter list, PrepareStatParams ties the
 * parameters to columns, AppendValuesFromTable feeds them the records and gathers a common date
 * range, and WriteResults lets the bound parameters write their results. PrepareStatisticFields
 * extends the result table and returns the start index that WriteResults takes. These steps work
 * on the list that Params() selects, so the parameter source must not change between them.
 */
#include "reports/TQClass_ReportStat.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_ReportDataSource.h"
#include "platform/StringList.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The report definition above the settings and its data source (child 4).
constexpr quint16 ReportDefinitionClassNumber = 249;
constexpr int ReportDataSourceIdent = 4;

// Joined to a data type these give column names such as "AB:SMPDATE". PrepareStatisticFields
// creates the columns and PrepareStatParams looks them up, so both depend on the same spelling.
const QLatin1String SampleDateField("SMPDATE");
const QLatin1String SampleTimeField("SMPTIME");

// Without the separator the whole text comes back, not an empty one: "AB:CL" gives "AB", but "CL"
// gives "CL", which callers then treat as a data type.
QString TextBefore(const QString& AText, QChar AChar) {
    const qsizetype at = AText.indexOf(AChar);
    return at < 0 ? AText : AText.left(at);
}

} // namespace

// The order of the entries is the order of the calculated columns, and the position serves as the
// entry's number in BuildReportStatParameters. Inserting an entry shifts the columns after it, for
// example %MESPARAMMID from offset 4 to 5.
std::span<const TReportStatCalcField> ReportStatCalcFields() {
    // Static storage keeps the returned span valid after the function ends, so callers may hold it
    // without copying the entries.
    static const TReportStatCalcField Fields[] = {
        {QLatin1String("%MESPARAMLONG"), 'C', 80, 0, 3712},
        {QLatin1String("%MESPARAMSHORT"), 'C', 80, 0, 3713},
        {QLatin1String("%MESPARAMUNIT"), 'C', 80, 0, 7090},
        {QLatin1String("%MESPARAMCOUNT"), 'N', 20, 0, 4843},
        {QLatin1String("%MESPARAMMID"), 'N', 20, 4, 6149},
        {QLatin1String("%MESPARAMMAX"), 'N', 20, 4, 6148},
        {QLatin1String("%MESPARAMMIN"), 'N', 20, 4, 6152},
        {QLatin1String("%MESPARAMYEAR"), 'C', 20, 0, 3724},
        {QLatin1String("%MESPARAMMONTH"), 'C', 20, 0, 6585},
        {QLatin1String("%MESPARAMCOUNTNN"), 'N', 20, 0, 3725},
        {QLatin1String("%MESPARAMCOUNTNB"), 'N', 20, 0, 3726},
        {QLatin1String("%MESPARAMCOUNTUN"), 'N', 20, 0, 3727},
        {QLatin1String("%MESPARAMMEDIAN"), 'N', 20, 4, 6150},
        {QLatin1String("%MESPARAMSTDDEV"), 'N', 20, 4, 3728},
        {QLatin1String("%MESPARAMVARIANCE"), 'N', 20, 4, 6164},
        {QLatin1String("%MESPARAMSUM"), 'N', 20, 4, 6695},
        {QLatin1String("%MESPARAMFIRST"), 'N', 20, 4, 7415},
        {QLatin1String("%MESPARAMFIRSTDATE"), 'D', 10, 0, 3529},
        {QLatin1String("%MESPARAMLAST"), 'N', 20, 4, 7416},
        {QLatin1String("%MESPARAMLASTDATE"), 'D', 10, 0, 3530},
        {QLatin1String("%MESPARAMMINIMUMDATE"), 'D', 10, 0, 3531},
        {QLatin1String("%MESPARAMMAXIMUMDATE"), 'D', 10, 0, 3532},
        {QLatin1String("%MESPARAMCOUNTALL"), 'N', 20, 0, 4844},
        {QLatin1String("%MESPARAMWEIGHTEDAVERAGE"), 'N', 20, 4, 4849},
    };
    return Fields;
}

QUARVO_CLASS_IMPL(TQFrame_ReportStatLocData)

// ---------------------------------------------------------------------------------------------------------------
// The automatic parameter list

QUARVO_CLASS_IMPL(TQClass_ReportStatAutoParams)

void TQClass_ReportStatAutoParams::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ReportStatParams::Class(), 1, 0);
}

TQClass_ReportStatParams* TQClass_ReportStatAutoParams::Params() const {
    return GetObjectAs<TQClass_ReportStatParams>(1);
}

// ---------------------------------------------------------------------------------------------------------------
// The statistics settings

QUARVO_CLASS_IMPL(TQClass_ReportStat)

void TQClass_ReportStat::InitProperties() {
    inherited::InitProperties();
    // InitProperty creates the missing property, so its answer has to be kept here: asking again
    // would report it as present. Property 1 thus tells new settings from stored ones, which the
    // default of property 5 needs further down.
    const bool stored = !InitProperty<TQ_PropertyByte>(1);
    if (!stored) SetMergeAllMFrameObjects(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetTimePeriod(TMESTimePeriod::repStat_none);
    InitQuarvoClass(TQClass_ReportStatParams::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetMergeMethod(TMESMergeMethod::repStat_NoMerge);
    // settings stored before the parameter source existed were always chosen by hand
    if (InitProperty<TQ_PropertyByte>(5))
        SetParameterSourceType(stored ? TParameterSourceType::pms_Manuell : TParameterSourceType::pms_Auto);
    if (InitProperty<TQ_PropertyString>(6)) SetParameterSource(QString());
    if (InitProperty<TQ_PropertyString>(7)) SetDatType(QString());
    // The automatic list has a holder of its own beside the manual list in slot 3, so
    // CheckAutoParams can empty and refill it without touching parameters chosen by hand.
    InitQuarvoClass(TQClass_ReportStatAutoParams::Class(), 8);
    InitQuarvoClass(TQClass_ReportStatBlankDataOption::Class(), 9);
}

QString TQClass_ReportStat::GetUserClassName() const {
    return GetText(6687);
}

TQClass_ReportStatParams* TQClass_ReportStat::ManuellParams() const {
    return GetObjectAs<TQClass_ReportStatParams>(3);
}

TQClass_ReportStatAutoParams* TQClass_ReportStat::AutoParams() const {
    return GetObjectAs<TQClass_ReportStatAutoParams>(8);
}

TQClass_ReportStatBlankDataOption* TQClass_ReportStat::BlankDataOption() const {
    return GetObjectAs<TQClass_ReportStatBlankDataOption>(9);
}

namespace {

// Looks upward for the enclosing report definition and asks its data source. Settings that stand
// outside a report, or a report without a data source, count as no query statistic.
bool OverQueryStatistic(const TQ_Quarvo& AStat) {
    const TQ_Quarvo* report = AStat.GetParentClass(ReportDefinitionClassNumber);
    const auto* source = report ? report->GetObjectAs<TQClass_ReportDataSource>(ReportDataSourceIdent) : nullptr;
    return source && source->IsReportBaseAndQueryStatistic();
}

} // namespace

// A query statistic forces the manual list even when ParameterSourceType says pms_Auto; the
// setting itself is not changed.
bool TQClass_ReportStat::UsesManuellParams() const {
    return OverQueryStatistic(*this) || ParameterSourceType() == TParameterSourceType::pms_Manuell;
}

// Selects the one list that the calculating and collecting methods use. It may be null, which is
// why their loops test the pointer along with the index.
TQClass_ReportStatParams* TQClass_ReportStat::Params() const {
    if (UsesManuellParams()) return ManuellParams();
    const TQClass_ReportStatAutoParams* automatic = AutoParams();
    return automatic ? automatic->Params() : nullptr;
}

// The automatic list gets no node, since CheckAutoParams replaces its content and edits there
// would be lost.
void TQClass_ReportStat::TreeViewUI_CreateChildNodes() {
    if (UsesManuellParams())
        if (TQClass_ReportStatParams* params = ManuellParams()) TreeViewUI_AddChildClass(params);
    if (TQClass_ReportStatBlankDataOption* option = BlankDataOption()) TreeViewUI_AddChildClass(option);
}

// Chosen at each call from the current data source, so the settings page follows a change of the
// source without anything being stored here.
TQ_QuarvoClass TQClass_ReportStat::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (OverQueryStatistic(*this)) return TQFrame_ReportStatLocData::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TObject* TQClass_ReportStat::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

// Both strings are filled in either case; the result tells whether they are in effect, which is so
// just for the automatic source. A caller must therefore test the result before using them.
bool TQClass_ReportStat::GetMesProgram(QString& ADatType, QString& AProgramName) const {
    ADatType = DatType();
    AProgramName = ParameterSource();
    return ParameterSourceType() == TParameterSourceType::pms_Auto;
}

// Stores the two names without switching ParameterSourceType or rebuilding the list. The automatic
// parameters follow at the next CheckAutoParams.
bool TQClass_ReportStat::SetMesProgram(const QString& ADatType, const QString& AProgramName) {
    SetDatType(ADatType);
    SetParameterSource(AProgramName);
    return true;
}

// Rebuilds the automatic list from the data type and program. The new entries carry no column
// numbers yet, so PrepareStatParams has to run after it, and parameter pointers taken earlier must
// not be used any more.
void TQClass_ReportStat::CheckAutoParams() {
    if (UsesManuellParams()) return;
    TQClass_ReportStatAutoParams* automatic = AutoParams();
    TQClass_ReportStatParams* list = automatic ? automatic->Params() : nullptr;
    if (!list) return;
    // Emptying comes before the remaining tests on purpose: with no data type or no parent that
    // can supply names, the list ends up empty instead of keeping parameters of an earlier
    // program.
    list->FreeAll();
    if (ParameterSourceType() != TParameterSourceType::pms_Auto || DatType().isEmpty()) return;
    IQuarvoGraphicParamNames* element = nullptr;
    if (!ParentSupports(element)) return;
    TStringList names;
    element->GetDataTypeFieldNames(DatType(), ParameterSource(), names);
    // The element supplies bare field names; the data type is put in front, so "CL" of type "AB"
    // is stored as "AB:CL", the form that PrepareStatParams searches for.
    for (const QString& name : names)
        list->AddClassToCollection<TQClass_ReportStatParam>()->SetParameterName(DatType() + QLatin1Char(':') + name);
}

// Adds to what the list already holds and keeps the order of first appearance: "AB:CL", "AB:NA"
// and "CD:CL" add "AB" and "CD" once each. An empty parameter name adds nothing.
void TQClass_ReportStat::AddUsedDataTypes(TStringList& AList) const {
    const TQClass_ReportStatParams* params = Params();
    for (int i = 0; params && i < params->Count(); ++i) {
        const TQClass_ReportStatParam* param = params->Param(i);
        if (!param) continue;
        const QString type = TextBefore(param->ParameterName(), QLatin1Char(':'));
        if (!type.isEmpty() && AList.IndexOf(type) < 0) AList.Add(type);
    }
}

void TQClass_ReportStat::AddQueryFieldNames(TStringList& AList) const {
    const TQClass_ReportStatParams* params = Params();
    for (int i = 0; params && i < params->Count(); ++i) {
        const TQClass_ReportStatParam* param = params->Param(i);
        if (!param) continue;
        QString name = param->ParameterName();
        // Query fields are separated by a dot, so "AB:CL" becomes "AB.CL". The duplicate test
        // below has to use the changed name, because that is the form held in the list.
        name.replace(QLatin1Char(':'), QLatin1Char('.'));
        if (AList.IndexOf(name) < 0) AList.Add(name);
    }
}

// Shows the calculated fields sorted by their translated captions. Since a string list sorts text
// alone, the entry's number travels inside the text and is read back after sorting.
void TQClass_ReportStat::BuildReportStatParameters(TQClass_QuarvoTree* ATree) const {
    if (!ATree) return;
    TQClass_QuarvoTreeNode* top =
        ATree->AddNameDescriptorNode(nullptr, quint16(3722), QStringLiteral("CALCPARS"), 133, nullptr);
    const std::span<const TReportStatCalcField> fields = ReportStatCalcFields();
    TStringList sorted;
    for (size_t i = 0; i < fields.size(); ++i)
        sorted.Add(GetText(fields[i].CaptionRes) + QStringLiteral("   [") + QString::number(i) + QLatin1Char(']'));
    sorted.Sort();
    for (int k = 0; k < sorted.Count(); ++k) {
        const QString entry = sorted[k];
        // Searching from the end keeps a bracket within the caption from being taken for the
        // number. For "Abc   [12]" the size is 10 and open is 6, so mid(7, 2) gives "12" and entry
        // 12 is used.
        const qsizetype open = entry.lastIndexOf(QLatin1Char('['));
        const TReportStatCalcField& field = fields[size_t(entry.mid(open + 1, entry.size() - open - 2).toInt())];
        ATree->AddNameDescriptorNode(top, field.CaptionRes, field.Name, 46, nullptr);
    }
}

// Adds a date and a time column per data type in use, then the calculated columns. The parameter
// list must be complete before this call, as the data types are read from it.
int TQClass_ReportStat::PrepareStatisticFields(TQClass_Table& AResultTable) const {
    TQClass_FieldDefs* fields = AResultTable.TableStructure()->FieldDefs();
    TStringList types;
    AddUsedDataTypes(types);
    for (const QString& type : types) {
        fields->AddField(type + QLatin1Char(':') + SampleDateField, QStringLiteral("D"), 10, 0);
        fields->AddField(type + QLatin1Char(':') + SampleTimeField, QStringLiteral("C"), 5, 0);
    }
    // Taken before the calculated fields are added, so it is the index of the first of them. If 4
    // fields exist at this point, %MESPARAMLONG lies at 4 and %MESPARAMMID at 4 + 4 = 8.
    const int start = fields->Count();
    AppendCalculatedFields(*fields);
    return start;
}

void TQClass_ReportStat::AppendCalculatedFields(TQClass_FieldDefs& AFieldDefs) const {
    for (const TReportStatCalcField& field : ReportStatCalcFields())
        AFieldDefs.AddField(field.Name, QString(QLatin1Char(field.Type)), field.Len, field.Dec);
}

// Clears the list now in use; values in the other list stay as they are.
void TQClass_ReportStat::ClearParameterRunTimeValues() {
    TQClass_ReportStatParams* params = Params();
    for (int i = 0; params && i < params->Count(); ++i)
        if (TQClass_ReportStatParam* param = params->Param(i)) param->ClearStatValues();
}

QString TQClass_ReportStat::LayoutUnitSystem() const {
    IQuarvoGraphic* graphic = nullptr;
    if (ParentSupports(graphic)) return graphic->GetUnitSystemName();
    return CurrentUnitSystem;
}

// Ties the parameters to the columns of the measurement table and copies what the results need
// from the field definitions. It must run before AppendValuesFromTable, which reads the column
// numbers set here.
void TQClass_ReportStat::PrepareStatParams(const TQClass_FieldDefs& AFieldDefs) {
    TQClass_ReportStatParams* params = Params();
    const QString unitSystem = LayoutUnitSystem();
    for (int i = 0; params && i < params->Count(); ++i) {
        TQClass_ReportStatParam* param = params->Param(i);
        if (!param) continue;
        const int index = AFieldDefs.FindFieldIndex(param->ParameterName());
        const TQClass_FieldDef* field = index >= 0 ? AFieldDefs.FieldDef(index) : nullptr;
        // A parameter whose column is not found is left untouched and keeps the FldNrInSummTab it
        // had. The later steps leave a parameter out when that number is -1.
        if (!field) continue;
        param->FldNrInSummTab = index;
        param->FldAllowNegative = field->MesParamNegativeAllowed();
        param->FldDisplayDecimals = field->GetNumericDisplayDecimals(TFieldUnitType::FieldUnitSystemUnit, unitSystem);
        param->FldLong = field->Field_Long();
        const QString name = field->Field_Name();
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        // Keeps the part after the first colon, "CL" for "AB:CL"; a field name without a colon is
        // taken whole.
        param->FldName = colon < 0 ? name : name.mid(colon + 1);
        param->FldUnit = field->Field_Unit();
        const QString type = TextBefore(param->ParameterName(), QLatin1Char(':'));
        // The sampling columns belong to the parameter's data type, so parameters of "AB" and "CD"
        // can take their dates from different columns of the same record.
        param->FldNrDate = AFieldDefs.FindFieldIndex(type + QLatin1Char(':') + SampleDateField);
        param->FldNrTime = AFieldDefs.FindFieldIndex(type + QLatin1Char(':') + SampleTimeField);
    }
}

void TQClass_ReportStat::AppendValuesFromTable(const TQClass_Table& ATable) {
    // The range starts anew with each table, while the parameters' own values are not cleared
    // here; that is the task of ClearParameterRunTimeValues.
    FMinDateTime = 0;
    FMaxDateTime = 0;
    TQClass_ReportStatParams* params = Params();
    if (!params) return;
    for (int r = 0; r < ATable.RecordCount(); ++r) {
        const TQClass_Record* record = ATable.GetRecord(r);
        if (!record) continue;
        for (int i = 0; i < params->Count(); ++i) {
            TQClass_ReportStatParam* param = params->Param(i);
            if (!param || param->FldNrInSummTab == -1) continue;
            // The parameter gets the whole record and picks its value by the column number bound
            // earlier. The date range next to it is shared by the parameters, not kept per
            // parameter.
            param->AddMESVal(*record);
            CalcMinMaxDate(*param, *record, FMinDateTime, FMaxDateTime);
        }
    }
}

void TQClass_ReportStat::CalcMinMaxDate(const TQClass_ReportStatParam& AParam, const TQClass_Record& ARecord,
                                        TDateTime& AStart, TDateTime& AEnd) const {
    const TDateTime stamp = AParam.FldNrDate == -1 ? 0 : ARecord.GetValueTimeStamp(AParam.FldNrDate, AParam.FldNrTime);
    // Zero means that no start is known yet. Without this step no positive stamp could be below
    // the initial 0 and the start would never move. Stamps 50, 40 and 60 give start 50, then 40,
    // and end 50, then 60.
    if (AStart == 0) AStart = stamp;
    if (stamp < AStart) AStart = stamp;
    if (stamp > AEnd) AEnd = stamp;
}

// Passes the same date range to the bound parameters, so it must follow AppendValuesFromTable.
// AStatStart has to be the value PrepareStatisticFields returned for this result table.
void TQClass_ReportStat::WriteResults(TQClass_Table& AResultTable, const TQClass_Table* ASourceTable,
                                      const TQClass_Record* AMasterRecord, int AStatStart) {
    TQClass_ReportStatParams* params = Params();
    for (int i = 0; params && i < params->Count(); ++i) {
        TQClass_ReportStatParam* param = params->Param(i);
        if (!param || param->FldNrInSummTab == -1) continue;
        param->AppendCalcResults(AResultTable, ASourceTable, AMasterRecord, AStatStart, FMinDateTime, FMaxDateTime);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The layout of a year statistic

QUARVO_CLASS_IMPL(TQClass_ReportYearStatConfig)

void TQClass_ReportYearStatConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Font::Class(), 1, 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetDecimals(2);
    if (InitProperty<TQ_PropertyString>(3)) SetMinCaption(QStringLiteral("Min"));
    if (InitProperty<TQ_PropertyString>(4)) SetMaxCaption(QStringLiteral("Max"));
    // The translated word is fetched once, when the property is created, and stored with it. A
    // later change of the language does not alter the captions of existing settings.
    if (InitProperty<TQ_PropertyString>(5)) SetHalf1Caption(QStringLiteral("1. ") + GetText(3498));
    if (InitProperty<TQ_PropertyString>(6)) SetHalf2Caption(QStringLiteral("2. ") + GetText(3498));
    if (InitProperty<TQ_PropertyWord16>(7)) SetBasicCellWide(130);
    if (InitProperty<TQ_PropertyByte>(8)) SetSwitchMinMax(false);
}

QString TQClass_ReportYearStatConfig::GetUserClassName() const {
    return GetText(3500);
}

TQClass_Font* TQClass_ReportYearStatConfig::Font() const {
    return GetObjectAs<TQClass_Font>(1);
}

// ---------------------------------------------------------------------------------------------------------------
// The year statistic

QUARVO_CLASS_IMPL(TQClass_ReportYearStat)

void TQClass_ReportYearStat::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFormula(QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetUserRange(false);
    // The current year supplies the default range, from 1 January to 1 January of the following
    // year. It is used just for newly created properties, so a stored range does not move with the
    // calendar.
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    if (InitProperty<TQ_PropertyDateTime>(3)) SetUserRangeStart(EncodeDate(year, 1, 1));
    if (InitProperty<TQ_PropertyDateTime>(4)) SetUserRangeEnd(EncodeDate(year + 1, 1, 1));
    if (InitProperty<TQ_PropertyByte>(5)) SetStartMonth(1);
    InitQuarvoClass(TQClass_ReportYearStatConfig::Class(), 6, 1);
    if (InitProperty<TQ_PropertyByte>(7)) SetYearCaptionJan(false);
}

void TQClass_ReportYearStat::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Stored settings may hold a number that is no month: 0 and 13 both become 1, while 1 to 12
    // stay. It runs after InitProperties so that loaded values are covered too.
    if (StartMonth() == 0 || StartMonth() > 12) SetStartMonth(1);
}

QString TQClass_ReportYearStat::GetUserClassName() const {
    return GetText(3495);
}

TObject* TQClass_ReportYearStat::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

TQClass_ReportYearStatConfig* TQClass_ReportYearStat::Config() const {
    return GetObjectAs<TQClass_ReportYearStatConfig>(6);
}

// The formula is the source of the data types here, in contrast to TQClass_ReportStat, which reads
// them from its parameter list.
void TQClass_ReportYearStat::GetUsedDatTypes(TStringList& AList) const {
    ExtractMacroPrefixes(Formula(), AList);
}

// The caller owns the selection. Without a user range it comes back without a selector added here,
// but not as null.
std::unique_ptr<TQClass_PreSelection> TQClass_ReportYearStat::CreatePreSelection() const {
    auto selection = CreateRoot<TQClass_PreSelection>();
    if (!UserRange()) return selection;
    // Year, month and day in fixed width make the text order equal to the date order, so the
    // quoted values can be compared as strings.
    auto quoted = [](TDateTime ADate) {
        return QLatin1Char('\'') + FormatDateTime(QStringLiteral("yyyymmdd"), ADate) + QLatin1Char('\'');
    };
    auto* selector = selection->Selectors()->AddClassToCollection<TQClass_Selector>();
    // Both limits are inclusive. A range from 1 January 2024 to 1 January 2025 gives
    // ($SMPDATE$>='20240101') AND ($SMPDATE$<='20250101').
    selector->SetExpressionMacro(QStringLiteral("($SMPDATE$>=") + quoted(UserRangeStart()) + QStringLiteral(")") +
                                 QStringLiteral(" AND ") + QStringLiteral("($") + QStringLiteral("SMPDATE") +
                                 QStringLiteral("$<=") + quoted(UserRangeEnd()) + QStringLiteral(")"));
    return selection;
}

} // namespace quarvo
