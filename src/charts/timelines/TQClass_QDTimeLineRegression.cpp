/*
 * Fits one master time series as a linear combination of influencing series plus a constant, and
 * keeps the outcome for display as curves, confidence bands and texts. CalcRegression drives the
 * run: it opens the logs, fills the shared work table with master points, lets the source links
 * merge their values in, fits each source singly against the master, then has SolveRegression
 * solve the joint model. Coefficients go back to the links, statistics to the regression and to
 * the text results, which format them on request. Problems are collected in the warning list,
 * which also writes the log files when a folder is configured.
 */
#include "charts/timelines/TQClass_QDTimeLineRegression.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/Ext_Regression.h"
#include "charts/timelines/QuarvoCurveFit.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_Interfaces.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>

#include <cmath>
#include <iterator>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_RegressionTextResult)
QUARVO_CLASS_IMPL(TQClass_RegressionTextResults)
QUARVO_CLASS_IMPL(TQClass_RegressionLogOptions)
QUARVO_CLASS_IMPL(TQClass_RegressionWarning)
QUARVO_CLASS_IMPL(TQClass_RegressionWarningList)
QUARVO_CLASS_IMPL(TQClass_SDL_Matrix)
QUARVO_CLASS_IMPL(TQClass_SDL_Vector)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineRegression)

namespace {

// Stands for "no value" throughout: cleared results, unknown table fields and band values that
// were not requested carry it, so a missing number is not mistaken for 0.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr quint16 TimeLineSerieClass = 379;
const QString DateField = QStringLiteral("DATUM");
const QString SampleField = QStringLiteral("SMPID");
// Column of the master value in FRegrWorkTable. It holds because BuildWorkTables adds the date
// first, the master second and the sample field third; a field put in before the master would
// break each access through this index.
constexpr int MasterField = 1;

// Returns nullptr when the table has no structure or no field list, so a caller that changes the
// new field has to test the result, as LogInvolvedMeasures does before it sets another type.
TQClass_FieldDef* AddNumberField(TQClass_Table& ATable, const QString& AName) {
    TQClass_FieldDefs* Fields = ATable.TableStructure() ? ATable.TableStructure()->GetFieldDefs() : nullptr;
    return Fields ? Fields->AddField(AName, QStringLiteral("N"), 20, 0) : nullptr;
}

// "Name = value" in general notation with "." as decimal point.
QString ValueText(quint16 AText, double AValue) {
    return GetText(AText) + QStringLiteral(" = ") + FloatToStrGeneralPoint(AValue);
}

} // namespace

// The T values are overwritten in place and the vector keeps its length. After a solve with three
// values, GetTValues therefore still lists three entries, each showing NaN, until the next solve
// replaces the vector.
void TRegresionTextResultValues::Clear() {
    FRSquare = FRSquareAdj = FFStatistic = FPValue = NaN;
    std::fill(FTValues.begin(), FTValues.end(), NaN);
}

// Defaults are set only where InitProperty returns true. The numbers 5 to 8 are the keys the
// getters below use to fetch the same objects, so a number has to be changed in both places. Each
// text result carries settings for the three tests, whichever kind it shows.
void TQClass_RegressionTextResult::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTextType(TRegrResTextType::rrtt_RegressionFormula);
    if (InitProperty<TQ_PropertyReal>(2)) SetRxPos(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetRyPos(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetClipText(false);
    InitQuarvoClass(TQClass_Font::Class(), 5);
    InitQuarvoClass(TQClass_RegressionTTestSettings::Class(), 6);
    InitQuarvoClass(TQClass_RegressionChiTestSettings::Class(), 7);
    InitQuarvoClass(TQClass_RegressionFTestSettings::Class(), 8);
}

void TQClass_RegressionTextResult::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8677);
}

TQClass_Font* TQClass_RegressionTextResult::Font() const {
    return GetObjectAs<TQClass_Font>(5);
}

TQClass_RegressionTTestSettings* TQClass_RegressionTextResult::TTestSettings() const {
    return GetObjectAs<TQClass_RegressionTTestSettings>(6);
}

TQClass_RegressionChiTestSettings* TQClass_RegressionTextResult::ChiTestSettings() const {
    return GetObjectAs<TQClass_RegressionChiTestSettings>(7);
}

TQClass_RegressionFTestSettings* TQClass_RegressionTextResult::FTestSettings() const {
    return GetObjectAs<TQClass_RegressionFTestSettings>(8);
}

// The surrounding object decides which column is read. For rrtt_RSquare inside a time-line series
// the text number is 8573; elsewhere it is 0 and the name is empty. rrtt_FitFormula works the
// other way round, with 0 inside the series and 6948 elsewhere.
QString TQClass_RegressionTextResult::GetUserClassName() const {
    // The text numbers of the kinds' names inside a time-line series and elsewhere, by kind; 0 for no name. The
    // regression's kinds are named only in a time-line series, the curve fit's only in a trend line elsewhere.
    static constexpr struct {
        quint16 InTimeLineSerie;
        quint16 Elsewhere;
    } Names[] = {
        {8572, 0},  // rrtt_RegressionFormula
        {8573, 0},  // rrtt_RSquare
        {8545, 0},  // rrtt_FValue
        {8578, 0},  // rrtt_AdjRSquare
        {3382, 0},  // rrtt_PValue
        {8536, 0},  // rrtt_ChiSquare
        {10015, 0}, // rrtt_CriticalT
        {0, 6948},  // rrtt_FitFormula
        {0, 8543},  // rrtt_FitCorrCoeff
        {0, 1230},  // rrtt_FitQuality
        {0, 8545},  // rrtt_FitFValue
        {0, 0},     // rrtt_FitRSquare
        {10077, 0}, // rrtt_CriticalF
        {10081, 0}, // rrtt_TValues
        {10165, 0}, // rrtt_ValStatistics
    };
    // Rows are found by the numeric value of the kind, so the row order has to follow the
    // enumeration. This check catches a kind added at the end without a row, but not two rows that
    // were swapped.
    static_assert(std::size(Names) == size_t(TRegrResTextType::rrtt_ValStatistics) + 1);
    const size_t Kind = size_t(TextType());
    // The kind comes from a byte property, so a number beyond the table is possible and gives an
    // empty name instead of a read past the array.
    if (Kind >= std::size(Names)) return QString();
    const quint16 Text = HasAsParent(TimeLineSerieClass) ? Names[Kind].InTimeLineSerie : Names[Kind].Elsewhere;
    return Text ? GetText(Text) : QString();
}

// Only the settings that affect the chosen kind appear in the tree. The other two settings objects
// still exist and keep their values, so switching the kind back brings them up unchanged.
void TQClass_RegressionTextResult::TreeViewUI_CreateChildNodes() {
    switch (TextType()) {
    case TRegrResTextType::rrtt_ChiSquare:
        if (ChiTestSettings()) TreeViewUI_AddChildClass(ChiTestSettings());
        break;
    case TRegrResTextType::rrtt_CriticalT:
        if (TTestSettings()) TreeViewUI_AddChildClass(TTestSettings());
        break;
    case TRegrResTextType::rrtt_CriticalF:
        if (FTestSettings()) TreeViewUI_AddChildClass(FTestSettings());
        break;
    default:
        break;
    }
    if (Font()) TreeViewUI_AddChildClass(Font());
}

// Builds the text from results calculated earlier and starts no calculation itself. Fit kinds read
// the enclosing special line, the others read the enclosing regression; without the matching
// parent the text is empty.
QString TQClass_RegressionTextResult::GetDisplayText() const {
    using enum TRegrResTextType;
    const TRegrResTextType Kind = TextType();
    // The range test relies on the fit kinds being adjacent in the enumeration, from
    // rrtt_FitFormula to rrtt_FitRSquare. A regression kind inserted between them would be treated
    // as a fit kind.
    const bool FitKind = Kind >= rrtt_FitFormula && Kind <= rrtt_FitRSquare;
    if (FitKind) {
        const auto* Line = GetParentClass<TQClass_QDTimeLineSpecial>();
        if (!Line || Kind == rrtt_FitRSquare) return QString();
        // TrendLineInfo is ordered like the fit kinds. rrtt_FitFormula has the value 7 and
        // rrtt_FitQuality 9, so the quality is read from entry 9 - 7 = 2. A list that is still
        // empty or shorter gives an empty text.
        const int Index = int(Kind) - int(rrtt_FitFormula);
        return Index < Line->TrendLineInfo.size() ? Line->TrendLineInfo.at(Index) : QString();
    }
    const auto* Regression = GetParentClass<TQClass_QDTimeLineRegression>();
    if (!Regression) return QString();
    const TRegresionTextResultValues& V = Regression->RegrTextResultValues();
    switch (Kind) {
    case rrtt_RegressionFormula: return Regression->GetRegressionFormula();
    case rrtt_RSquare: return ValueText(8573, V.FRSquare);
    case rrtt_FValue: return ValueText(8545, V.FFStatistic);
    case rrtt_AdjRSquare: return ValueText(8578, V.FRSquareAdj);
    case rrtt_PValue: return ValueText(3382, V.FPValue);
    // The chi-square and the two critical values depend on the settings of this one text result,
    // so SolveRegression stores them here and not in the regression's shared values. Two results
    // of the same kind can thus show different significance levels.
    case rrtt_ChiSquare: return ValueText(8536, FBufferedValue);
    case rrtt_CriticalT: return ValueText(10015, FBufferedValue);
    case rrtt_CriticalF: return ValueText(10077, FBufferedValue);
    case rrtt_TValues: return Regression->GetTValues();
    case rrtt_ValStatistics: return Regression->GetValStatistics();
    default: return QString();
    }
}

void TQClass_RegressionTextResults::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_RegressionTextResult::Class());
}

// Returns nullptr for an index outside the list as well as for an item of another class, which is
// why the loops over the texts test each result.
TQClass_RegressionTextResult* TQClass_RegressionTextResults::Result(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_RegressionTextResult*>(Items()[size_t(AIndex)]);
}

QString TQClass_RegressionTextResults::GetUserClassName() const {
    return GetText(8571);
}

void TQClass_RegressionTextResults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_RegressionTextResult::Class();
    CollectionOptions.PropsMsg = 202;
    CollectionOptions.HintRes = 1749;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_RegressionLogOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetLogFolder(QString());
    // The properties 2 to 5 are handled as one run of booleans that start as true. A new property
    // with a number in this range would be initialised here too.
    for (int Ident = 2; Ident <= 5; ++Ident)
        if (InitProperty<TQ_PropertyByte>(Ident)) SetPVBoolean(Ident, true);
}

QString TQClass_RegressionLogOptions::GetUserClassName() const {
    return GetText(6634);
}

// Logging needs the detail protocol switched on, an existing folder and at least one of the four
// log kinds. The folder is looked up on disk at each call, so the answer can change when the
// folder is removed or created.
bool TQClass_RegressionLogOptions::CanLog() const {
    const auto* Regression = GetParentClass<TQClass_QDTimeLineRegression>();
    const QString Folder = LogFolder();
    return Regression && Regression->UseDetailProtocol() && !Folder.isEmpty() && QFileInfo(Folder).isDir() &&
           (LogMissingInfluencingParam() || LogMergedInfluencingParams() || LogUsedInputValues() || LogWarnings());
}

// Prepares the base name that InitNewCalulation extends, so it has to run first. With ACheckFolder
// set, a switched-on protocol without a usable folder ends in an exception; without it, the same
// state just leaves the name empty.
void TQClass_RegressionLogOptions::CheckGenerateLogFileName(bool ACheckFolder) {
    const auto* Regression = GetParentClass<TQClass_QDTimeLineRegression>();
    const QString Folder = LogFolder();
    if (ACheckFolder && Regression && Regression->UseDetailProtocol() && (Folder.isEmpty() || !QFileInfo(Folder).isDir()))
        throw EQuarvoError::CreateStrFmt(8212, GetText(8212), {Folder});
    // The old name is cleared before the test, so a run that may not log cannot pick up the files
    // of the previous one.
    FLogFileName.clear();
    if (!CanLog()) return;
    // The time is taken once so that the date and the time of day in the name belong to the same
    // moment even around midnight. The parts are separated by dots because a colon is not allowed
    // in Windows file names.
    const TDateTime Moment = Now();
    FLogFileName = IncludeTrailingPathDelimiter(Folder) + QStringLiteral("LOG_") +
                   FormatDateTime(QStringLiteral("dd.mm.yyyy"), Moment) + QStringLiteral(" (") +
                   FormatDateTime(QStringLiteral("hh.nn.ss"), Moment) + QStringLiteral(")");
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_RegressionWarning::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetErrorType(TRegressionWarningType::ret_unknown);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_RegressionWarningList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_RegressionWarning::Class());
}

void TQClass_RegressionWarningList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_RegressionWarning::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_RegressionWarning* TQClass_RegressionWarningList::Warning(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_RegressionWarning*>(Items()[size_t(AIndex)]);
}

// Starts a run with no warnings and no log names. An empty name is what the logging methods below
// read as "this log is off", so they need no access to the options. With AOptions null, warnings
// are still collected but no file is written.
void TQClass_RegressionWarningList::InitNewCalulation(const TQClass_RegressionLogOptions* AOptions) {
    FreeAll();
    FWarningsLogName.clear();
    FMatchLogName.clear();
    FInputLogName.clear();
    FInvolveLogName.clear();
    if (!AOptions) return;
    const QString Base = AOptions->FLogFileName;
    if (AOptions->CanLogWarnigns()) {
        FWarningsLogName = Base + QStringLiteral("_Warnings.txt");
        // This log and the merge log grow line by line, so they are created empty at the start,
        // and an empty file shows that nothing was reported. The two input logs are saved whole
        // from a table and need no such preparation.
        CreateEmptyFile(FWarningsLogName);
    }
    if (AOptions->CanLogParamEvents()) {
        FMatchLogName = Base + QStringLiteral("_MergeResults.txt");
        CreateEmptyFile(FMatchLogName);
    }
    if (AOptions->CanLogInputValues()) {
        FInputLogName = Base + QStringLiteral("_InputValues.csv");
        FInvolveLogName = Base + QStringLiteral("_InvolvedMeasures.txt");
    }
}

// The warning enters the list whether or not a file is written, so GetErrorText works without any
// log folder. The file gets only the description, not the type.
void TQClass_RegressionWarningList::AddError(TRegressionWarningType AType, const QString& ADescription) {
    auto* Warning = AddClassToCollection<TQClass_RegressionWarning>();
    Warning->SetErrorType(AType);
    Warning->SetDescription(ADescription);
    if (!FWarningsLogName.isEmpty()) AppendLineToUTF8File(FWarningsLogName, ADescription);
}

void TQClass_RegressionWarningList::AddPreProcessMessage(const QString& AText) {
    if (!FMatchLogName.isEmpty()) AppendLineToUTF8File(FMatchLogName, AText);
}

// Expects the table after the inputs were prepared and unusable records removed; CalcRegression
// calls it directly before solving. LogInvolvedMeasures, in contrast, gets the values from before
// that preparation.
void TQClass_RegressionWarningList::LogInputValues(const TQClass_Table* ATable) {
    if (ATable && !FInputLogName.isEmpty())
        ATable->SaveToSimpleCSV(FInputLogName, TExportHeaderType::meh_Shortname, QString());
}

// Works on a copy because the date has to be written as readable text while the given table is
// const. Field 0 of the table must be the date; the remaining fields are taken over with their
// types.
void TQClass_RegressionWarningList::LogInvolvedMeasures(const TQClass_Table* ATable) {
    const TQClass_FieldDefs* Fields =
        ATable && ATable->TableStructure() ? ATable->TableStructure()->GetFieldDefs() : nullptr;
    if (!Fields || FInvolveLogName.isEmpty()) return;
    // The same fields, the date as text.
    auto Copy = CreateRoot<TQClass_Table>();
    for (int f = 0; f < Fields->Count(); ++f)
        if (const TQClass_FieldDef* Field = Fields->FieldDef(f))
            if (TQClass_FieldDef* Def = AddNumberField(*Copy, Field->Field_Name()))
                Def->SetField_Type(f == 0 ? QStringLiteral("C") : Field->Field_Type());
    for (int i = 0; i < ATable->RecordCount(); ++i) {
        const TQClass_Record* Source = ATable->GetRecord(i);
        TQClass_Record* Target = Copy->AppendRecord();
        for (int f = 0; f < Fields->Count(); ++f) Target->SetValue(f, Source->GetValue(f));
        // Replaces the raw date number copied just before. An empty date is left as copied,
        // because converting it would print a date for a record that has none.
        if (!Source->GetValueEmpty(0)) Target->SetValue(0, DateTimeToText(Source->GetValueReal(0)));
    }
    Copy->SaveToSimpleCSV(FInvolveLogName, TExportHeaderType::meh_Shortname, QString());
}

QString TQClass_RegressionWarningList::GetErrorText() const {
    QString Text;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_RegressionWarning* W = Warning(i)) Text += W->Description() + QStringLiteral("\r\n");
    return Text;
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_SDL_Matrix::InitFromTable(const TQClass_Table* ATable, const QStringList& AFieldNames, bool AAddConstant) {
    const int Rows = ATable ? ATable->RecordCount() : 0;
    // The constant takes the last column. With two factors and AAddConstant set there are three
    // columns, and column 3 is filled with 1; SolveRegression relies on this position when it
    // reads the constant's coefficient.
    const int Columns = int(AFieldNames.size()) + (AAddConstant ? 1 : 0);
    FMatrix = std::make_unique<TMatrix>(Rows, Columns);
    std::vector<int> Fields;
    // A name that is not found is kept as -1 and not skipped, so the later columns stay in line
    // with their names. Its column is filled with NaN.
    for (const QString& Name : AFieldNames) Fields.push_back(ATable ? ATable->FindFieldIndex(Name) : -1);
    for (int i = 1; i <= Rows; ++i) {
        const TQClass_Record* R = ATable->GetRecord(i - 1);
        // Matrix rows and columns count from 1 while records and the field list count from 0,
        // hence the -1 on both. Element (1, 1) comes from record 0 and the first name.
        for (int j = 1; j <= int(Fields.size()); ++j)
            (*FMatrix)(i, j) = R && Fields[size_t(j - 1)] >= 0 ? R->GetValueReal(Fields[size_t(j - 1)]) : NaN;
        if (AAddConstant) (*FMatrix)(i, Columns) = 1;
    }
}

// An unknown field or a missing table leaves FVector unset, and SolveRegression gives up in that
// case. As in the matrix, element i belongs to record i - 1, which keeps responses and design rows
// paired.
void TQClass_SDL_Vector::InitFromTable(const TQClass_Table* ATable, const QString& AFieldName) {
    const int Field = ATable ? ATable->FindFieldIndex(AFieldName) : -1;
    if (Field < 0) return;
    FVector = std::make_unique<TVector>(ATable->RecordCount());
    for (int i = 1; i <= ATable->RecordCount(); ++i) {
        const TQClass_Record* R = ATable->GetRecord(i - 1);
        (*FVector)[i] = R ? R->GetValueReal(Field) : NaN;
    }
}

TQClass_QDTimeLineRegression::~TQClass_QDTimeLineRegression() = default;

void TQClass_QDTimeLineRegression::InitProperties() {
    inherited::InitProperties();
    // The first number is the key by which the getters below fetch the object, so both have to
    // agree.
    InitQuarvoClass(TQClass_TimeLineSourceLink::Class(), 2, 1);
    InitQuarvoClass(TQClass_TimeLineSourceLinks::Class(), 3, 2);
    InitQuarvoClass(TQClass_CurveVisualResults::Class(), 4, 3);
    InitQuarvoClass(TQClass_RegressionTextResults::Class(), 5, 4);
    if (InitProperty<TQ_PropertyByte>(7)) SetUseDetailProtocol(false);
    InitQuarvoClass(TQClass_RegressionLogOptions::Class(), 8);
}

// CalcRegression uses the warning list without testing it, so this has to run before the first
// calculation. The two tables start empty and are replaced by BuildWorkTables in each run that
// gets past the source checks.
void TQClass_QDTimeLineRegression::InitRuntime() {
    inherited::InitRuntime();
    FRegrWorkTable = CreateRoot<TQClass_Table>();
    FReportTable = CreateRoot<TQClass_Table>();
    FRegressionLOG = CreateRoot<TQClass_RegressionWarningList>();
}

void TQClass_QDTimeLineRegression::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8653);
    // the master source has a topic of its own beside the influencing sources
    if (TQClass_TimeLineSourceLink* Master = RegressionMasterSource()) Master->SetHelpClassID(8657);
}

QString TQClass_QDTimeLineRegression::GetUserClassName() const {
    return GetText(8538);
}

void TQClass_QDTimeLineRegression::TreeViewUI_CreateChildNodes() {
    for (TQ_Quarvo* Part : std::initializer_list<TQ_Quarvo*>{RegressionMasterSource(), RegressionSources(),
                                                             CurveVisualResults(), RegressionTextResults()})
        if (Part) TreeViewUI_AddChildClass(Part);
    // The log options have an effect only with the detail protocol on, so their node is hidden
    // otherwise.
    if (UseDetailProtocol() && RegressionLogOptions()) TreeViewUI_AddChildClass(RegressionLogOptions());
}

TObject* TQClass_QDTimeLineRegression::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

TQClass_TimeLineSourceLink* TQClass_QDTimeLineRegression::RegressionMasterSource() const {
    return GetObjectAs<TQClass_TimeLineSourceLink>(2);
}

TQClass_TimeLineSourceLinks* TQClass_QDTimeLineRegression::RegressionSources() const {
    return GetObjectAs<TQClass_TimeLineSourceLinks>(3);
}

TQClass_CurveVisualResults* TQClass_QDTimeLineRegression::CurveVisualResults() const {
    return GetObjectAs<TQClass_CurveVisualResults>(4);
}

TQClass_RegressionTextResults* TQClass_QDTimeLineRegression::RegressionTextResults() const {
    return GetObjectAs<TQClass_RegressionTextResults>(5);
}

TQClass_RegressionLogOptions* TQClass_QDTimeLineRegression::RegressionLogOptions() const {
    return GetObjectAs<TQClass_RegressionLogOptions>(8);
}

// Gives nullptr when the parent is not a time-line series. The users of this method then work
// without a time range or skip writing the curve.
TQClass_QDTimeLineSerie* TQClass_QDTimeLineRegression::OwnSerie() const {
    return dynamic_cast<TQClass_QDTimeLineSerie*>(ParentQuarvo);
}

// Resets what a solve left behind, including the coefficients held by the source links.
// CalcRegression does not call it, and its early returns leave these results as they are, so a
// caller that wants a failed run to show nothing has to call this beforehand.
void TQClass_QDTimeLineRegression::ClearGraphicResults() {
    FRegrResult_KonstCoeff = NaN;
    FRegrTextResultValues.Clear();
    if (TQClass_CurveVisualResults* Results = CurveVisualResults()) Results->ClearDisplays();
    if (const TQClass_RegressionTextResults* Texts = RegressionTextResults())
        for (int i = 0; i < Texts->Count(); ++i)
            if (TQClass_RegressionTextResult* T = Texts->Result(i)) T->ClearDisplay();
    if (const TQClass_TimeLineSourceLinks* Sources = RegressionSources())
        for (int i = 0; i < Sources->Count(); ++i)
            if (TQClass_TimeLineSourceLink* L = Sources->Link(i)) L->ClearFitCurveCoeff();
}

// Passes the range of the regression's own series on to the source series. The settings are
// assigned into each series' own range object, so a later change of the range takes effect there
// only after another call.
void TQClass_QDTimeLineRegression::SetDependentSeriesTimeRanges() {
    const TQClass_QDTimeLineSerie* Own = OwnSerie();
    const TQClass_QDTimeLineSerieTimeRange* Range = Own ? Own->TimeRange() : nullptr;
    const TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    if (!Range || !Sources) return;
    for (int i = 0; i < Sources->Count(); ++i) {
        const TQClass_TimeLineSourceLink* L = Sources->Link(i);
        TQClass_QDTimeLineSerie* Serie = L ? L->GetSourceSerie() : nullptr;
        if (!Serie) continue;
        Serie->UseRegressionTimeRange = Range->UseTimeRange();
        Serie->RegressionTimeRange()->AssignClass(Range);
    }
}

// The value -1 means that the master link, its series or the data source is missing.
int TQClass_QDTimeLineRegression::GetDestDataSourceType() const {
    const TQClass_TimeLineSourceLink* Master = RegressionMasterSource();
    const TQClass_QDTimeLineSerie* Serie = Master ? Master->GetSourceSerie() : nullptr;
    return Serie && Serie->DataSource() ? Serie->DataSource()->DataSourceType() : -1;
}

// Labels a master record in log lines as date, slash and value. It reads column 0 as an absolute
// date, which is right during the merge; CalcRegression turns that column into offsets only
// afterwards.
QString TQClass_QDTimeLineRegression::MasterRecordText(const TQClass_Record* ARecord) const {
    if (!ARecord) return QString();
    return DateTimeToText(ARecord->GetValueReal(0)) + QStringLiteral("/") + ARecord->GetValue(MasterField);
}

// Installs the two handlers through which a link reports what happened while merging. They capture
// this object and stay on the link after the merge, so the link must not call them once the
// regression is gone.
void TQClass_QDTimeLineRegression::SetMergeCallbacks(TQClass_TimeLineSourceLink* ALink) {
    ALink->FOnMissingParam = [this](TQClass_Record* ARecord, const QString& AName) {
        const TQClass_RegressionLogOptions* Options = RegressionLogOptions();
        if (Options && Options->LogMissingInfluencingParam())
            FRegressionLOG->AddPreProcessMessage(Format(GetText(8135), {MasterRecordText(ARecord), AName}));
        // The event does not depend on the log option above it. Without a record, the sample
        // number is passed as 0.
        if (FMissingInfluencingParamEvent)
            FMissingInfluencingParamEvent(ARecord ? ARecord->GetValueInt(SampleField) : 0, AName);
    };
    ALink->FOnMergedParam = [this](TQClass_Record* ARecord, const QString& AName, int ACount, const QString& AComment,
                                   double AMean) {
        // One line tells how many values were merged, for which parameter and what mean came out,
        // while the event passes the same count and mean as numbers.
        const TQClass_RegressionLogOptions* Options = RegressionLogOptions();
        if (Options && Options->LogMergedInfluencingParams())
            FRegressionLOG->AddPreProcessMessage(
                Format(GetText(8139), {MasterRecordText(ARecord), QString::number(ACount),
                                       AName + QStringLiteral(" (") + AComment + QStringLiteral(")"),
                                       FloatToStrGeneralPoint(AMean)}));
        if (FMergedInfluencingParamValuesEvent)
            FMergedInfluencingParamValuesEvent(ARecord ? ARecord->GetValueInt(SampleField) : 0, AName, AMean, ACount);
    };
}

// Creates both tables anew, so fields of sources that were removed or renamed since the last run
// do not survive. The master link must exist, which CalcRegression checks first.
void TQClass_QDTimeLineRegression::BuildWorkTables(const QString& AMasterName) {
    TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    FRegrWorkTable = CreateRoot<TQClass_Table>();
    AddNumberField(*FRegrWorkTable, DateField);
    AddNumberField(*FRegrWorkTable, AMasterName);
    AddNumberField(*FRegrWorkTable, SampleField);
    RegressionMasterSource()->FRegrTableFieldIndex = MasterField;
    // The sources add their fields after the three fixed ones, so date, master and sample number
    // stay at 0, 1 and 2. Those indices are used directly when the points are copied.
    Sources->AttachSourceStructuresToTable(FRegrWorkTable.get());
    FReportTable = CreateRoot<TQClass_Table>();
    AddNumberField(*FReportTable, DateField);
    // The report has this extra column after the date, which moves the master to index 2 there.
    // MasterField is therefore valid for the work table but not for the report table.
    AddNumberField(*FReportTable, QStringLiteral("ZeitDiff"));
    AddNumberField(*FReportTable, AMasterName);
    AddNumberField(*FReportTable, SampleField);
    for (int i = 0; i < Sources->Count(); ++i)
        if (const TQClass_TimeLineSourceLink* L = Sources->Link(i)) AddNumberField(*FReportTable, L->GetUserClassName());
}

// The order of the steps matters: merging and the report need absolute dates, the single fits need
// unprepared inputs, and solving needs offsets and finite numbers. Failed checks add a warning and
// end the run, except for a missing frame or database, which ends it silently.
void TQClass_QDTimeLineRegression::CalcRegression() {
    TQClass_RegressionLogOptions* Options = RegressionLogOptions();
    // Throws for an unusable log folder before tables or warnings are touched, and sets the base
    // name that the next call reads.
    if (Options) Options->CheckGenerateLogFileName(true);
    FRegressionLOG->InitNewCalulation(Options);
    TQClass_TimeLineSourceLink* MasterLink = RegressionMasterSource();
    TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    if (!MasterLink || !Sources || Sources->Count() == 0) {
        FRegressionLOG->AddError(TRegressionWarningType::ret_SourceData, GetText(8558));
        return;
    }
    const TQClass_QDTimeLineSerie* Master = MasterLink->GetSourceSerie();
    if (!Master) {
        FRegressionLOG->AddError(TRegressionWarningType::ret_SourceSerie,
                                 Format(GetText(8556), {MasterLink->GetUserClassName()}));
        return;
    }
    if (QString Missing; !Sources->SourcesOK(Missing)) {
        FRegressionLOG->AddError(TRegressionWarningType::ret_SourceSerie, Format(GetText(8556), {Missing}));
        return;
    }

    // The master's points inside the regression's time range and outside the master link's excluded slots.
    BuildWorkTables(MasterLink->GetUserClassName());
    const TQClass_QDTimeLineSerie* Own = OwnSerie();
    const TQClass_QDTimeLineSerieTimeRange* Range = Own ? Own->TimeRange() : nullptr;
    // The sample numbers are copied only when the detail protocol or the own series needs them;
    // otherwise the field exists but stays unset.
    const bool NeedSampleIDs = UseDetailProtocol() || (Own && Own->NeedSMPIds());
    const TQClass_Table* Points = Master->Pictures();
    for (int i = 0; Points && i < Points->RecordCount(); ++i) {
        const TQClass_Record* Point = Points->GetRecord(i);
        const double Time = Point->GetValueReal(0);
        // Both ends of the range belong to it: a point exactly at StartAbsolute or EndAbsolute is
        // kept.
        if (Range && Range->UseTimeRange() && (Time < Range->StartAbsolute() || Time > Range->EndAbsolute())) continue;
        if (MasterLink->DateTimeInExcludeSlots(Time)) continue;
        TQClass_Record* Record = FRegrWorkTable->AppendRecord();
        Record->SetValue(0, Point->GetValue(0));
        Record->SetValue(MasterField, Point->GetValue(1));
        if (NeedSampleIDs) Record->SetValue(2, Point->GetValue(5));
    }

    for (int i = 0; i < Sources->Count(); ++i)
        if (TQClass_TimeLineSourceLink* L = Sources->Link(i)) {
            // The handlers must be in place before the merge, since the link reports through them
            // while it runs.
            SetMergeCallbacks(L);
            L->Merge2Series(FRegrWorkTable.get());
        }

    // Counted after the merges, because each link receives the work table itself and may change
    // its records. A missing point table also ends here, with a count of 0.
    const int Count = FRegrWorkTable->RecordCount();
    if (Count == 0) {
        FRegressionLOG->AddError(TRegressionWarningType::ret_SourceData, GetText(8557));
        return;
    }
    // One or two records are too few to judge a fit. DropUnusableRecords applies the same limit
    // again after it has removed records.
    if (Count < 3) {
        FRegressionLOG->AddError(TRegressionWarningType::ret_SourceData, Format(GetText(10109), {QString::number(Count)}));
        return;
    }
    // The first record's date becomes the origin of the time axis. It is read into a local
    // variable because the report below needs it while the table still holds absolute dates.
    const double First = FRegrWorkTable->GetRecord(0)->GetValueReal(0);
    if (Options && Options->CanLogInputValues()) {
        FReportTable->ClearRecords();
        FReportTable->AppendTableByStructure(FRegrWorkTable.get());
        const int Diff = FReportTable->FindFieldIndex(QStringLiteral("ZeitDiff"));
        // Adds the distance from the first point in days next to the absolute date. For dates
        // 100.5, 101 and 102.25 the column gets 0, 0.5 and 1.75.
        for (int i = 0; i < FReportTable->RecordCount(); ++i)
            if (TQClass_Record* R = FReportTable->GetRecord(i))
                R->SetValue(Diff, FloatToStrPoint(R->GetValueReal(0) - First));
        FRegressionLOG->LogInvolvedMeasures(FReportTable.get());
    }
    // The origin has to be kept, since it is what turns the offsets back into dates for the
    // curves, the bands and the statistics text. It stays fixed even if the first record is
    // dropped later, so the remaining offsets keep their meaning.
    FStartDateTime = First;
    for (int i = 0; i < Count; ++i) {
        TQClass_Record* R = FRegrWorkTable->GetRecord(i);
        R->SetValue(0, FloatToStrPoint(R->GetValueReal(0) - FStartDateTime));
    }

    IQuarvoObjectFrame* Frame = nullptr;
    if (!ParentSupports(Frame) || !Frame->GetDATA_Database()) return;
    // The table is created from its system structure once and reused by later runs;
    // FillPairResults empties it before filling.
    if (!FPairResults) FPairResults = TQClass_Database::TABLE_CreateFromSystemStructure(QStringLiteral("REGRPAIR"));
    // Runs before DoPrepareInputValues so that each source is fitted with its merged values and
    // not with the transformed ones used in the joint model.
    FillPairResults();
    Sources->DoPrepareInputValues(FRegrWorkTable.get());
    if (!DropUnusableRecords()) return;
    FRegressionLOG->LogInputValues(FRegrWorkTable.get());
    SolveRegression();
}

// Fits each source alone against the master and stores one record per source. The work table must
// be merged already, since the values are read through the field index each link holds.
void TQClass_QDTimeLineRegression::FillPairResults() {
    if (!FPairResults) return;
    FPairResults->ClearRecords();
    const TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    const auto Field = [this](const char* AName) { return FPairResults->FindFieldIndex(QString::fromLatin1(AName)); };
    for (int i = 0; i < Sources->Count(); ++i) {
        TQClass_TimeLineSourceLink* L = Sources->Link(i);
        const TQClass_QDTimeLineSerie* Serie = L ? L->GetSourceSerie() : nullptr;
        if (!Serie) {
            FRegressionLOG->AddError(TRegressionWarningType::ret_SourceSerie,
                                     Format(GetText(8556), {L ? L->GetUserClassName() : QString()}));
            // A source without a series is reported and gets no record, yet the index goes on.
            // With the second of three sources missing, REGRID holds 0 and 2, so it identifies the
            // link and is not a running record number.
            continue;
        }
        TCurveFit Fit;
        Fit.Init();
        for (int r = 0; r < FRegrWorkTable->RecordCount(); ++r) {
            const TQClass_Record* R = FRegrWorkTable->GetRecord(r);
            // The master value goes in first and the source value second, and this order decides
            // which of the two is fitted on the other.
            Fit.EnterStatValue(R->GetValueReal(MasterField), R->GetValueReal(L->RegrTableFieldIndex()));
        }
        const TCurveFit::TAnova Anova = Fit.CalcAnovaReg();
        double Quality = 0;
        TCurveFitType Kind = L->GetCurveFitType();
        // Kind and Quality are passed as variables and read again below, so the record holds what
        // they contain after the call, whatever type was set on the link.
        L->FitCurve_DoCalculate(Fit, Quality, Kind);
        TQClass_Record* Pair = FPairResults->AppendRecord();
        Pair->SetValueInt(Field("REGRID"), i);
        if (const TQClass_QDTimeLineDataSource* Source = Serie->DataSource()) {
            Pair->SetValueInt(Field("MFRMOBJIDX"), Source->MFrameObjIndex());
            Pair->SetValue(Field("MACROPAR"), Source->Formula());
        }
        Pair->SetValueInt(Field("FITCURVE"), int(Kind));
        // The real values are written with a method that accepts NaN, so a fit without a usable
        // statistic still gives a complete record.
        Pair->SetValueRealOrNAN(Field("CORRCOEF"), Fit.CorrCoeff(), 4);
        Pair->SetValueRealOrNAN(Field("SSE"), Anova.SSE, 4);
        Pair->SetValueRealOrNAN(Field("FSTAT"), Anova.FStat, 4);
        Pair->SetValueRealOrNAN(Field("FITVALUE"), Quality, 4);
    }
}

// Returns false when fewer than three records remain, after adding a warning with the count.
bool TQClass_QDTimeLineRegression::DropUnusableRecords() {
    // A transform that meets 1/0 or the logarithm of a value at or below 0 leaves no number, which would make the
    // whole solution NaN: such records take no part, and the factor is named once.
    const TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    std::vector<bool> Named(size_t(Sources->Count()), false);
    // The index moves on only when a record is kept. After a deletion the next record takes the
    // same position: if record 2 of five goes, the former record 3 is now record 2 and is tested
    // next.
    for (int r = 0; r < FRegrWorkTable->RecordCount();) {
        const TQClass_Record* R = FRegrWorkTable->GetRecord(r);
        int Bad = -1;
        // The search stops at the first source without a finite number. If two sources fail in the
        // same record, only the first is reported for it; the second is named when it is the first
        // to fail in another record.
        for (int i = 0; i < Sources->Count() && Bad < 0; ++i)
            if (const TQClass_TimeLineSourceLink* L = Sources->Link(i);
                L && !std::isfinite(R->GetValueReal(L->RegrTableFieldIndex())))
                Bad = i;
        // A master value that is not finite also removes the record, but no source is to blame
        // then, so Bad stays -1 and no warning is added.
        if (Bad < 0 && std::isfinite(R->GetValueReal(MasterField))) {
            ++r;
            continue;
        }
        if (Bad >= 0 && !Named[size_t(Bad)]) {
            Named[size_t(Bad)] = true;
            FRegressionLOG->AddError(TRegressionWarningType::ret_SourceData,
                                     Format(GetText(8592), {Sources->Link(Bad)->GetUserClassName()}));
        }
        FRegrWorkTable->DeleteRecord(r);
    }
    const int Count = FRegrWorkTable->RecordCount();
    if (Count >= 3) return true;
    FRegressionLOG->AddError(TRegressionWarningType::ret_SourceData, Format(GetText(10109), {QString::number(Count)}));
    return false;
}

// Solves the joint model on the prepared work table and spreads the results. Column 0 must hold
// offsets from FStartDateTime, and the records must be free of NaN, because one such value would
// spoil the whole solution.
void TQClass_QDTimeLineRegression::SolveRegression() {
    TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    const QString MasterName = RegressionMasterSource()->GetUserClassName();
    QStringList Names;
    // The names are collected in link order, which fixes the matrix columns and so the link each
    // coefficient is handed back to.
    for (int i = 0; i < Sources->Count(); ++i)
        if (const TQClass_TimeLineSourceLink* L = Sources->Link(i)) Names << L->GetUserClassName();
    auto Design = CreateRoot<TQClass_SDL_Matrix>();
    Design->InitFromTable(FRegrWorkTable.get(), Names, true);
    auto Response = CreateRoot<TQClass_SDL_Vector>();
    Response->InitFromTable(FRegrWorkTable.get(), MasterName);
    if (!Design->FMatrix || !Response->FVector) return;
    std::unique_ptr<TRegression> Model =
        TRegression::CreateCustomRegression(*Design->FMatrix, *Response->FVector, true);
    TQClass_QDTimeLineSerie* Own = OwnSerie();
    // When the factors are nearly linearly dependent, their coefficients are not determined
    // reliably. The curve, the bands and the coefficients are then left alone, while the
    // statistics below are still requested.
    if (!Model->NearSingular) {
        if (Own && Own->Pictures()) {
            TQClass_Table* Curve = Own->Pictures();
            Curve->ClearRecords();
            for (int i = 1; i <= FRegrWorkTable->RecordCount(); ++i) {
                TQClass_Record* P = Curve->AppendRecord();
                // The offset is turned back into a date. The curve has points only at the records
                // that took part, not at the dropped ones.
                P->SetValue(0, FloatToStrPoint(FRegrWorkTable->GetRecord(i - 1)->GetValueReal(0) + FStartDateTime));
                P->SetValue(1, FloatToStrPoint(Model->Prediction[i]));
            }
        }
        if (TQClass_CurveVisualResults* Results = CurveVisualResults())
            for (int k = 0; k < Results->Count(); ++k)
                if (TQClass_CurveVisualResult* Result = Results->Result(k)) {
                    // Cleared before the statistics are requested, so a result for which none are
                    // available ends up empty and does not show the bands of an earlier run.
                    Result->ClearDisplay();
                    TRegression_PredictionStats* Prediction = Model->PredictionStatistic();
                    if (!Prediction) continue;
                    TVector Band;
                    // Band receives one half-width per record for the level of this result. With a
                    // prediction of 10 and a half-width of 1.5, the high band gets 11.5 and the
                    // low band 8.5.
                    Prediction->CalcSinglePredictionConfidenceBand(Result->LevelValue(), Band);
                    const TQClass_RegressionMesValueEvents* Events = Result->MesValueEvents();
                    const bool WithEvents = Events && Events->Count() > 0;
                    const bool High = Result->ShowHighBand(), Low = Result->ShowLowBand();
                    for (int i = 1; i <= Band.NrOfElem(); ++i) {
                        const TQClass_Record* R = FRegrWorkTable->GetRecord(i - 1);
                        const double Time = R->GetValueReal(0) + FStartDateTime;
                        // A band that is switched off keeps NaN here; the High and Low flags
                        // passed along tell the check which limits count.
                        double HighValue = NaN, LowValue = NaN;
                        if (High) {
                            HighValue = Model->Prediction[i] + Band[i];
                            TQClass_Record* P = Result->TABLE_HighBand()->AppendRecord();
                            P->SetValue(0, FloatToStrPoint(Time));
                            P->SetValue(1, FloatToStrPoint(HighValue));
                        }
                        if (Low) {
                            LowValue = Model->Prediction[i] - Band[i];
                            TQClass_Record* P = Result->TABLE_LowBand()->AppendRecord();
                            P->SetValue(0, FloatToStrPoint(Time));
                            P->SetValue(1, FloatToStrPoint(LowValue));
                        }
                        // The check is also called with an empty event list, then with NaN as the
                        // measured value and -1 as the sample number.
                        if (Events)
                            Events->CheckAndFireEvents(WithEvents ? R->GetValueReal(MasterField) : NaN, HighValue,
                                                       LowValue, WithEvents ? R->GetValueInt(SampleField) : -1, High,
                                                       Low, FConfidenceCheckEvent);
                    }
                }
        for (int k = 1; k <= Sources->Count(); ++k)
            if (TQClass_TimeLineSourceLink* L = Sources->Link(k - 1)) L->SetMultiLineRegrCoeff(Model->Coefficients[k]);
        // The constant follows the factors, as its column of ones is the last in the matrix. With
        // two sources, coefficients 1 and 2 go to the links and number 3 is the constant.
        FRegrResult_KonstCoeff = Model->Coefficients[Sources->Count() + 1];
    }
    TRegression_ResidualStats* Residuals = Model->ResidualStatistic();
    // Without residual statistics the shared values keep what they held before, and each text
    // result below adds its own warning.
    if (Residuals) {
        FRegrTextResultValues.FRSquare = Residuals->R_Squared;
        FRegrTextResultValues.FRSquareAdj = Residuals->Corrected_R_Squared;
        if (const TRegression_ANOVA* Anova = Model->AnovaTable()) {
            FRegrTextResultValues.FFStatistic = Anova->FStatistic();
            FRegrTextResultValues.FPValue = Anova->PValue();
        }
        if (const TRegression_ParameterTable* Parameters = Model->ParameterTable())
            FRegrTextResultValues.FTValues = Parameters->TStatistics.Data();
    }
    const TQClass_RegressionTextResults* Texts = RegressionTextResults();
    for (int i = 0; Texts && i < Texts->Count(); ++i) {
        TQClass_RegressionTextResult* T = Texts->Result(i);
        if (!T) continue;
        // Set first, so that a kind without a buffered value, or a test that cannot be calculated,
        // shows NaN and not the number of an earlier run.
        T->SetBufferedValue(NaN);
        if (!Residuals) {
            FRegressionLOG->AddError(TRegressionWarningType::ret_NoResidualStatAvail,
                                     Format(GetText(10106), {T->GetUserClassName()}));
            continue;
        }
        switch (T->TextType()) {
        case TRegrResTextType::rrtt_ChiSquare:
            if (const TQClass_RegressionChiTestSettings* Chi = T->ChiTestSettings())
                if (auto Stats = Residuals->CreateChiSquareStats(Chi->BinCount())) T->SetBufferedValue(Stats->ChiSquare);
            break;
        case TRegrResTextType::rrtt_CriticalT:
            if (const TQClass_RegressionTTestSettings* TTest = T->TTestSettings()) {
                // A cutting type other than these two leaves the buffered value at NaN.
                if (TTest->CuttingType() == TCuttingType::Calc_OneSided)
                    T->SetBufferedValue(Residuals->CalcCriticalTOneSided(TTest->Signifikanz()));
                else if (TTest->CuttingType() == TCuttingType::Calc_TwoSided)
                    T->SetBufferedValue(Residuals->CalcCriticalTTwoSided(TTest->Signifikanz()));
            }
            break;
        case TRegrResTextType::rrtt_CriticalF:
            if (const TQClass_RegressionFTestSettings* FTest = T->FTestSettings())
                if (const TRegression_ANOVA* Anova = Model->AnovaTable())
                    T->SetBufferedValue(Anova->CalcCriticalFValue(FTest->Probability()));
            break;
        default:
            break;
        }
    }
}

// The links hold the factor coefficients and this object the constant, so the formula is put
// together by the links with the constant passed in.
QString TQClass_QDTimeLineRegression::GetRegressionFormula() const {
    const TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    return Sources ? Sources->GetRegressionFormula(FRegrResult_KonstCoeff) : QStringLiteral("NaN");
}

// This getter and the three after it give the same texts as GetDisplayText does for the matching
// kinds, so a changed text number has to be changed in both places.
QString TQClass_QDTimeLineRegression::GetRSquare() const {
    return ValueText(8573, FRegrTextResultValues.FRSquare);
}

QString TQClass_QDTimeLineRegression::GetRSquareAdj() const {
    return ValueText(8578, FRegrTextResultValues.FRSquareAdj);
}

QString TQClass_QDTimeLineRegression::GetFStatistic() const {
    return ValueText(8545, FRegrTextResultValues.FFStatistic);
}

QString TQClass_QDTimeLineRegression::GetPValue() const {
    return ValueText(3382, FRegrTextResultValues.FPValue);
}

// Numbers the values from x1 in the order of the parameter table and ends each entry with a space,
// the last one included. Without sources a fixed text is returned.
QString TQClass_QDTimeLineRegression::GetTValues() const {
    const TQClass_TimeLineSourceLinks* Sources = RegressionSources();
    if (!Sources || Sources->Count() == 0) return GetText(2893);
    QString Text;
    for (size_t i = 0; i < FRegrTextResultValues.FTValues.size(); ++i)
        Text += QStringLiteral("T(x%1)=").arg(i + 1) + FloatToStrExponentLocal(FRegrTextResultValues.FTValues[i]) +
                QStringLiteral(" ");
    return Text;
}

// Describes the period and the number of records in the work table, so records dropped as unusable
// are not counted. An empty or missing table gives "0".
QString TQClass_QDTimeLineRegression::GetValStatistics() const {
    const int Count = FRegrWorkTable ? FRegrWorkTable->RecordCount() : 0;
    if (Count == 0) return QString::number(Count);
    // Column 0 holds offsets at this point, so the end is the start plus the last offset: 100.5
    // and 1.75 give 102.25.
    const double Last = FRegrWorkTable->GetRecord(Count - 1)->GetValueReal(0);
    return Format(GetText(10164),
                  {DateTimeToText(FStartDateTime), DateTimeToText(FStartDateTime + Last), QString::number(Count)});
}

} // namespace quarvo
