// The hydrochemical plot rows (Piper, Durov, extended Durov, genesis) with the plot point of the area
// classification, the single charts and the value tables of histograms and box plots, built from the loaded
// measurement data of one frame object or from the rows of the frame query.
#include "reports/TQ_MesdataInvidList.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainMain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "elements/TQClass_DiagParams.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"
#include "reports/TQ_MesdataInvidListChartData.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

using enum TSVO_InterpretationType;

// Differs from the MeasurementInterpretation of the other diagrams in the last option,
// tsvo_NWGToNull instead of tsvo_KeepNWG. The same set goes to the loading of the source and to
// the copy a label is read from, which keeps label and plotted values in step.
const TSVO_InterpretationTypes HydroInterpretation{tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_NWGToNull};

constexpr int CoordinateDecimals = 6;
// Used twice for the grain series: to find the table that holds the sample's record and as the
// data source type of its legend texts.
constexpr int SampleTableType = 9;
const QString GrainSizeDataType = QStringLiteral("G78");
// The field whose text holds a complete grain analysis as XML, read by GetGrainMain.
const QString GrainResultField = QStringLiteral("GRZRESULT");

// Selects the calculation and the field layout of a plot row. ClassificationPoint knows only two
// cases and treats every value other than Piper as Durov, so a new kind needs a branch there as
// well.
enum class THydroKind : quint8 { Piper, Durov, Genese };

// Gives null for a table without structure. The definitions belong to the table's structure and
// are only borrowed here.
const TQClass_FieldDefs* FieldDefsOf(const TQClass_Table& ATable) {
    return ATable.TableStructure() ? ATable.TableStructure()->GetFieldDefs() : nullptr;
}

// Field 2 of the plot row: the object's translation of the text macro over the interpreted source row.
void AttachLabel(TQClass_QuarvoObject* AObject, const TQClass_Table& ASource, const TQClass_Record& ARow,
                 const QString& ATextMacro, const QString& AUnitSystem, TQClass_Record& APlotRow) {
    // Without object, or when the label copy holds no record, field 2 stays as it is. The
    // TChartLabelCopy serves only for that test; the text comes from the separate copy below.
    if (!AObject) return;
    TChartLabelCopy copy(AObject, ATextMacro, ASource, ARow);
    if (!copy.Wanted()) return;
    // the copy is interpreted like the hydrochemistry reads it, not with the label's plain interpretation
    auto interpreted = CreateRoot<TQClass_Record>();
    // The values are copied because InterpretChartRecord works in place, while ARow is const and
    // belongs to the source table.
    interpreted->AssignValues(&ARow);
    InterpretChartRecord(ASource, *interpreted, HydroInterpretation);
    APlotRow.SetValue(2, AObject->TRANSLATE_RecordData(ATextMacro, GlobalTranslationLanguage, AUnitSystem,
                                                       interpreted.get(), ASource.TableStructure(),
                                                       {TSVO_TransOpt::to_UseChar13}));
}

// One plot row of a feasible sample; nothing for one that is not.
void AppendHydroRow(THydroKind AKind, TQClass_DiagParams& AParams, bool AUseIonBalance, const TQClass_Table& ASource,
                    const TQClass_Record& ARow, const QString& ATextMacro, const QString& AUnitSystem,
                    TQClass_QuarvoObject* AObject, TQClass_Table& AResult) {
    // The parameter object carries state from call to call: the values of this record, then the
    // results calculated from them. The steps must run in this order for each record, and the
    // field indices must have been set for this table beforehand.
    AParams.SetValuesFromRecord(ARow);
    switch (AKind) {
    case THydroKind::Piper: AParams.CalculatePiper(AUseIonBalance); break;
    case THydroKind::Durov: AParams.CalculateDurov(); break;
    case THydroKind::Genese: AParams.CalculateGenese(); break;
    }
    // Tested after the calculation and before any result is read or a row appended, so a sample
    // that cannot be plotted leaves no trace in the result table.
    if (!AParams.Durchfuehrbar()) return;
    std::vector<double> values;
    switch (AKind) {
    case THydroKind::Piper: {
        const auto& p = AParams.PiperResults();
        // The position in the list is the field number. Entry 2 is only a placeholder, since that
        // field belongs to the label. Cations land in fields 0 and 1, anions in 3 and 4, the
        // combined point in 5 and 6.
        values = {p.x_Kation, p.y_Kation, 0, p.x_Anion, p.y_Anion, p.x_Vierstoff, p.y_Vierstoff};
        break;
    }
    case THydroKind::Durov: {
        // the central square's point is (x_Anion, y_Kation)
        const auto& d = AParams.DurovResults();
        // Fields 5 and 6 repeat two numbers of the list for the central square. With a cation
        // point (0.2, 0.6) and an anion point (0.7, 0.3) the row holds 0.2 and 0.6, then 0.7 and
        // 0.3, then 0.7 and 0.6.
        values = {d.x_Kation, d.y_Kation, 0, d.x_Anion, d.y_Anion, d.x_Anion, d.y_Kation};
        break;
    }
    case THydroKind::Genese: {
        const auto& g = AParams.GeneseResults();
        values = {g.x, g.y};
        break;
    }
    }
    // All values are checked before the row is appended. An error raised here ends the record
    // inside ForEachChartRecord with the result table unchanged.
    for (double value : values) CheckFinite(value);
    TQClass_Record* row = AResult.AppendRecord();
    for (size_t f = 0; f < values.size(); ++f)
        if (f != 2) row->SetValueReal(int(f), values[f], CoordinateDecimals);
    AttachLabel(AObject, ASource, ARow, ATextMacro, AUnitSystem, *row);
}

} // namespace

namespace {

// The shared run of the three hydrochemical series.
void MakeHydroSerie(TQClass_MesdataInvidList& AList, THydroKind AKind, const TQChartLoaderSource& ASource,
                    const QString& AUnitSystem, const QString& ATextMacro, TQClass_DiagParams* AParams,
                    bool AUseIonBalance, TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    // A Piper chart without parameter object also ends here, as MakePiperSerie passes on what
    // Params() gives without testing it.
    if (!AParams || !AResult) return;
    auto source = CreateRoot<TQClass_Table>();
    if (!FillChartSource(AList, ASource, ASource.DataSourceType, ASource.PreSelection, ASource.Selection,
                         HydroInterpretation, *source))
        return;
    if (source->RecordCount() == 0) return;
    TQClass_QuarvoObject* object = ChartObjectOf(ASource.Object);
    // The indices are resolved once for the whole table; AppendHydroRow relies on them for every
    // record. The loop below is not cancellable, which is why its return value is not looked at.
    AParams->InitFieldIndices(*FieldDefsOf(*source), false);
    ForEachChartRecord(*source, false, [&](TQClass_Record& ARecord) {
        AppendHydroRow(AKind, *AParams, AUseIonBalance, *source, ARecord, ATextMacro, AUnitSystem, object, *AResult);
    });
    AList.FillLegendMacros(object, AUnitSystem, ASource.SourceQuery, quint8(ASource.DataSourceType),
                           FirstChartInvid(ASource), ASource.DatTypes, ASource.PreSelection, QString(), QString(),
                           ALegendMacros, nullptr, *source);
}

} // namespace

void TQClass_MesdataInvidList::MakePiperSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                              const QString& ATextMacro, TQClass_QDChartPiper* AChart,
                                              TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    // The chart is dereferenced for its parameters and its ion-balance setting while the arguments
    // are formed, so this test cannot be left to MakeHydroSerie.
    if (!AChart) return;
    MakeHydroSerie(*this, THydroKind::Piper, ASource, AUnitSystem, ATextMacro, AChart->Params(),
                   AChart->UseIonBalance(), ALegendMacros, AResult);
}

// Passes false for the ion balance because the parameter is only read in the Piper calculation; it
// has no effect on Durov.
void TQClass_MesdataInvidList::MakeDurovSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                              const QString& ATextMacro, TQClass_DiagParams* AParams,
                                              TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    MakeHydroSerie(*this, THydroKind::Durov, ASource, AUnitSystem, ATextMacro, AParams, false, ALegendMacros,
                   AResult);
}

void TQClass_MesdataInvidList::MakeGeneseSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                               const QString& ATextMacro, TQClass_DiagParams* AParams,
                                               TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    MakeHydroSerie(*this, THydroKind::Genese, ASource, AUnitSystem, ATextMacro, AParams, false, ALegendMacros,
                   AResult);
}

namespace {

// The plot point of the record's sample in the diagram; unchanged when it cannot be calculated.
void ClassificationPoint(THydroKind AKind, TQClass_DiagParams* AParams, TQClass_Record* ARecord, double& APlotX,
                         double& APlotY) {
    // Every early return leaves APlotX and APlotY as the caller set them, and nothing else reports
    // the failure. A caller that must tell the cases apart has to preset values it can recognise.
    if (!AParams || !ARecord) return;
    const TQClass_Table* table = ARecord->ParentTable();
    const TQClass_FieldDefs* fields = table ? FieldDefsOf(*table) : nullptr;
    if (!fields) return;
    // Overwrites the field indices and sample values held in AParams. They are set anew on each
    // call because the record may come from a different table each time.
    AParams->InitFieldIndices(*fields, true);
    AParams->SetValuesFromRecord(*ARecord);
    if (AKind == THydroKind::Piper)
        AParams->CalculatePiper(true);
    else
        AParams->CalculateDurov();
    if (!AParams->Durchfuehrbar()) return;
    if (AKind == THydroKind::Piper) {
        // The same pair of numbers the series writes to fields 5 and 6 of its plot row; the Durov
        // branch below likewise takes the x of the anions and the y of the cations.
        APlotX = AParams->PiperResults().x_Vierstoff;
        APlotY = AParams->PiperResults().y_Vierstoff;
    } else {
        APlotX = AParams->DurovResults().x_Anion;
        APlotY = AParams->DurovResults().y_Kation;
    }
}

} // namespace

void TQClass_MesdataInvidList::AreaClassification_Piper(TQClass_DiagParams* APiper, TQClass_Record* AInputRecord,
                                                        double& PlotX, double& PlotY) {
    ClassificationPoint(THydroKind::Piper, APiper, AInputRecord, PlotX, PlotY);
}

void TQClass_MesdataInvidList::AreaClassification_Durov(TQClass_DiagParams* ADurov, TQClass_Record* AInputRecord,
                                                        double& PlotX, double& PlotY) {
    ClassificationPoint(THydroKind::Durov, ADurov, AInputRecord, PlotX, PlotY);
}

// Builds rows from two triangles and, with the extension in use, two further formulas. It runs its
// own loop instead of ForEachChartRecord because a failing record must leave its text in Protokoll
// and have its row removed. The macro parameter is unnamed and no label is written here.
void TQClass_MesdataInvidList::MakeDurovNSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                               const QString&, TQClass_QDChartDurovN* AChart,
                                               TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    if (!AChart || !AResult) return;
    if (!ASource.SourceQuery && (!ASource.ObjectIDs || ASource.ObjectIDs->Count() == 0)) return;
    // Tested before anything is loaded: with unusable chart parameters the user gets text 10482
    // and the measurement data are not read.
    if (!AChart->CheckParameters()) {
        AChart->Protokoll = GetText(10482);
        return;
    }
    auto source = CreateRoot<TQClass_Table>();
    // The result is not tested because a source that was not filled has no records and leaves at
    // the next line.
    FillChartSource(*this, ASource, ASource.DataSourceType, ASource.PreSelection, ASource.Selection,
                    HydroInterpretation, *source);
    if (source->RecordCount() == 0) return;
    AChart->Protokoll.clear();
    const TQClass_FieldDefs* fields = FieldDefsOf(*source);
    const TQClass_QDChartDurovExt* ext = AChart->QDChartDurovExt();
    const bool useExt = ext && ext->UseExt();
    const auto extFormula = [](TQClass_QDChartAxis* AAxis) {
        return AAxis && AAxis->ChartParameter() ? AAxis->ChartParameter()->Formula() : QString();
    };
    const QString rightFormula =
        useExt && ext->QDChartDurovXYRight() ? extFormula(ext->QDChartDurovXYRight()->QDChartAxis()) : QString();
    const QString bottomFormula =
        useExt && ext->QDChartDurovXYBottom() ? extFormula(ext->QDChartDurovXYBottom()->QDChartAxis()) : QString();
    // Both stay null unless the extension is in use. The loop reads them only under the same flag,
    // so the two conditions must be kept alike.
    std::unique_ptr<TChartRecordFormula> right, bottom;
    if (useExt) {
        right = std::make_unique<TChartRecordFormula>(rightFormula, *source, false);
        bottom = std::make_unique<TChartRecordFormula>(bottomFormula, *source, false);
    }
    for (int r = 0; r < source->RecordCount(); ++r) {
        TQClass_Record& record = *source->GetRecord(r);
        InterpretChartRecord(*source, record, {tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_KeepNWG});
        // The row is needed before the outcome is known, since the triangles write straight into
        // it. Every way to fail below must therefore set error, which leads to its removal.
        TQClass_Record* row = AResult->AppendRecord();
        QString error;
        try {
            // Left comes before top, and the flag tells the triangle which of the two it is. Once
            // the left one has given an error the top one is not called, so the first cause is the
            // one reported. A missing triangle is passed over without error.
            for (const auto& [triangle, top] : {std::pair{AChart->QDChartTriangleDurovLeft(), false},
                                                std::pair{AChart->QDChartTriangleDurovTop(), true}})
                if (error.isEmpty() && triangle) error = triangle->AddToResultRecord(record, *row, fields, top);
            if (error.isEmpty() && useExt) {
                double rightValue = 0, bottomValue = 0;
                // The right formula is tested first, so its text is reported when both fail.
                // Neither field is written unless both values were obtained.
                if (!right->Value(record, rightValue))
                    error = GetTextFmt(6016, {rightFormula});
                else if (!bottom->Value(record, bottomValue))
                    error = GetTextFmt(6016, {bottomFormula});
                else {
                    // The bottom value goes to field 8 and the right value to 9, the reverse of
                    // the order in which they are read.
                    row->SetValueReal(8, bottomValue, CoordinateDecimals);
                    row->SetValueReal(9, rightValue, CoordinateDecimals);
                }
            }
        } catch (const std::exception& E) {
            error = QString::fromUtf8(E.what());
        }
        if (error.isEmpty()) continue;
        // the last error stays; the row is given up
        AChart->Protokoll = error;
        // The last record is the row appended in this pass: earlier rows that failed were removed
        // in their own pass, so index count - 1 cannot hit a good one. With rows 0 and 1 kept and
        // the third record failing, the count is 3 and index 2 goes.
        AResult->DeleteRecord(AResult->RecordCount() - 1);
    }
    // The legend is filled only when at least one sample could be plotted. Protokoll may still
    // hold the text of a record that failed, even though the series has rows.
    if (AResult->RecordCount() > 0)
        FillLegendMacros(ChartObjectOf(ASource.Object), AUnitSystem, ASource.SourceQuery,
                         quint8(ASource.DataSourceType), FirstChartInvid(ASource), ASource.DatTypes,
                         ASource.PreSelection, QString(), QString(), ALegendMacros, nullptr, *source);
}

// Fills AResult in one of two ways: as a statistic over all records, or with one row per record.
// Without usable source or records AResult is left as it is.
void TQClass_MesdataInvidList::CalculateSingleChartsValues(const TQChartLoaderSource& ASource,
                                                           TQClass_SingleChartParams* AParams,
                                                           TQClass_Table* AResult) {
    if (!AParams || !AResult) return;
    auto source = CreateRoot<TQClass_Table>();
    if (!FillChartSource(*this, ASource, ASource.DataSourceType, ASource.PreSelection, ASource.Selection, {},
                         *source))
        return;
    if (source->RecordCount() == 0) return;
    // True means that the statistic has already filled AResult, so the rows per record must not be
    // added on top of it.
    if (AParams->PrepareStatisticTable(*source, *AResult)) return;
    for (int r = 0; r < source->RecordCount(); ++r) {
        const TQClass_Record& record = *source->GetRecord(r);
        // The parameters hold the values of one record at a time. Each record has to be written
        // out before the next one is read, or its values are lost.
        AParams->SetValuesFromRecord(record, FieldDefsOf(*source));
        AParams->AttachResultsToRecord(*AResult->AppendRecord());
    }
}

namespace {

// The value table of a histogram or box plot (field 0, 8 decimals) over the chart's data source and time range;
// false when a formula failed (its text listed in AProtokoll) or nothing is to be handed. ADecimals gets the
// format decimals of a single-field formula.
template <class TChart>
bool StatisticValues(TQClass_MesdataInvidList& AList, const TQChartLoaderSource& ASource, TChart& AChart,
                     const QString& AFormula, QString& AProtokoll, TQClass_Table& AValues, int& ADecimals) {
    // Set before the first return, so the caller has a defined number whatever happens. It stays 0
    // for a compound formula and for a field that the table does not have.
    ADecimals = 0;
    auto source = CreateRoot<TQClass_Table>();
    int stampField = -1;
    TDateTime first = 0, last = 0;
    if (!FillStampedChartSource(AList, ASource, AChart.QDChartDataSource(), *source, stampField, first, last))
        return false;
    TDateTime start = 0, end = 0;
    // The chart derives the window to use from the first and last time stamp of the source. When
    // it refuses, no value is written and no text is added.
    if (!AChart.UpdateTimeStamps(first, last, start, end)) return false;
    RemoveRecordsOutside(*source, stampField, start, end);
    QString fieldName;
    const bool singleField = IsSingleFieldMacro(AFormula, fieldName);
    if (singleField)
        if (const TQClass_FieldDef* field = FieldDefsOf(*source)->FindFieldDef(fieldName))
            ADecimals = field->Field_FmtDecimals();
    // Direct reading is allowed here, so a plain "$A$" skips the parser when the table has the
    // field A.
    TChartRecordFormula formula(AFormula, *source, true);
    bool failed = false;
    for (int r = 0; r < source->RecordCount(); ++r) {
        double value = 0;
        if (formula.Value(*source->GetRecord(r), value)) {
            AValues.AppendRecord()->SetValueReal(0, value, 8);
        } else if (!singleField) {
            // A compound formula that gives no value is an error, while a single field without a
            // number is just a gap. Of ten records with two gaps, "$A$" yields eight values and
            // true. "$A$+$B$" also stores eight, but adds two lines of text and gives false, and
            // the callers then hand over nothing.
            AProtokoll += GetTextFmt(6016, {AFormula}) + QStringLiteral("\r\n");
            failed = true;
        }
    }
    return !failed;
}

} // namespace

void TQClass_MesdataInvidList::MakeHistogram(const TQChartLoaderSource& ASource, TQClass_QDChartHistogram* AChart) {
    if (!AChart) return;
    const TQClass_QDChartParameter* parameter = AChart->QDChartParameter();
    auto values = CreateRoot<TQClass_Table>();
    int decimals = 0;
    if (StatisticValues(*this, ASource, *AChart, parameter ? parameter->Formula() : QString(), AChart->Protokoll,
                        *values, decimals))
        AChart->AddToResultTable(values.get(), decimals);
}

void TQClass_MesdataInvidList::MakeBoxplot(const TQChartLoaderSource& ASource, TQClass_QDChartBoxplot* AChart) {
    if (!AChart) return;
    // StatisticValues only appends to the text, so that of an earlier run has to go first.
    AChart->Protokoll.clear();
    const TQClass_QDChartParameters* parameters = AChart->QDChartParameters();
    // Only the first parameter of the list is evaluated; further ones have no influence on the
    // values. An empty list leads to an empty formula.
    const TQClass_QDChartParameter* parameter =
        parameters && parameters->Count() > 0 ? parameters->Parameter(0) : nullptr;
    auto values = CreateRoot<TQClass_Table>();
    int decimals = 0;
    if (StatisticValues(*this, ASource, *AChart, parameter ? parameter->Formula() : QString(), AChart->Protokoll,
                        *values, decimals))
        AChart->AddToResultTable(values.get());
}

// Reads the grain analysis out of measurement data that are already loaded; it starts no loading
// itself. AG78GRZResultIndex is the index of the result field in that table. Null stands for every
// kind of absence: no entry, no data type, no record, a negative index or an empty text.
std::unique_ptr<TQClass_GrainMain> TQClass_MesdataInvidList::GetGrainMain(const QString& INVID,
                                                                         int AG78GRZResultIndex) {
    const TQClass_DBData_Measurements* entry = GetInvidMesdataData(INVID);
    const TQClass_DBData_DataType* loaded =
        entry ? entry->DBData_DataTypes()->FindLoadedMesdataDataType(GrainSizeDataType) : nullptr;
    const TQClass_Table* records = loaded ? loaded->LoadedDataTypeTable() : nullptr;
    if (!records || records->RecordCount() == 0 || AG78GRZResultIndex < 0) return nullptr;
    // Only the first record counts. Further records of the same INVID are not looked at, even if
    // this one has no text.
    const QString text = records->GetRecord(0)->GetValue(AG78GRZResultIndex);
    if (text.isEmpty()) return nullptr;
    auto grain = CreateRoot<TQClass_GrainMain>();
    try {
        // An exception in the middle of reading destroys the partly filled object through its
        // owning pointer, so a caller gets either a fully read analysis or null.
        grain->LoadFromClassXMLString(text);
    } catch (const std::exception&) {
        // an analysis that cannot be read counts as missing
        return nullptr;
    }
    return grain;
}

// Finds the index of the result field itself and passes on to the other overload. A table without
// that field gives null there through the test for a negative index.
TQClass_GrainMain* TQClass_MesdataInvidList::GetGrainMain(TQClass_LoadedQuarvoObject* AObject) {
    const QString invid = AObject ? AObject->ObjectINVID() : QString();
    const TQClass_DBData_Measurements* entry = GetInvidMesdataData(invid);
    const TQClass_DBData_DataType* loaded =
        entry ? entry->DBData_DataTypes()->FindLoadedMesdataDataType(GrainSizeDataType) : nullptr;
    const TQClass_Table* records = loaded ? loaded->LoadedDataTypeTable() : nullptr;
    if (!records) return nullptr;
    // Ownership goes to the caller with release(); the raw pointer must be deleted by whoever
    // receives it, unlike the result of the other overload.
    return GetGrainMain(invid, records->FindFieldIndex(GrainResultField)).release();
}

// Loads the grain analysis of one sample and hands its parts to whichever targets are given: curve
// areas, poly curve, value table and legend macros, each of which may be null. The analysis object
// lives only for the duration of the call.
void TQClass_MesdataInvidList::MakeGrainSerie(TQClass_LoadedQuarvoObject* AObject, const QString& AUnitSystem,
                                              const QString& ADatabaseName, const QString& AFrameObjectID,
                                              const QString&, TQClass_LegendMacros* ALegendMacros,
                                              TQClass_Table* AResult, TQClass_GrainConfCurveAreas* ACurveAreas,
                                              TQClass_PolyCurve* APolyCurve, bool ADrawSum) {
    TQClass_QuarvoObject* object = ChartObjectOf(AObject);
    TQClass_Table* samples = object ? object->TABLES_FindTableByType(SampleTableType) : nullptr;
    TQClass_Record* sample = samples ? samples->FindRecordByINVID(AFrameObjectID) : nullptr;
    // A sample that was found proves that object and samples are not null either; the translation
    // calls further down rely on this without testing again.
    if (!sample) return;
    // Must run before the lookup below, as GetGrainMain only reads data that have been loaded.
    LoadDataGraphic(ADatabaseName, AFrameObjectID, GrainSizeDataType, {}, QString());
    if (!FMesDescription->DATATYPE_ROOT_FindDataType(GrainSizeDataType)) return;
    const TQClass_DBData_Measurements* entry = GetInvidMesdataData(AFrameObjectID);
    const TQClass_DBData_DataType* loaded =
        entry ? entry->DBData_DataTypes()->FindLoadedMesdataDataType(GrainSizeDataType) : nullptr;
    const TQClass_Table* records = loaded ? loaded->LoadedDataTypeTable() : nullptr;
    std::unique_ptr<TQClass_GrainMain> grain =
        records ? GetGrainMain(AFrameObjectID, records->FindFieldIndex(GrainResultField)) : nullptr;
    if (!grain) return;
    const TQClass_GrainChartSetup* setup = grain->GetGrainChartSetup();
    // The caller's areas and curve are left unchanged when the analysis has no setup or the setup
    // lacks that part.
    if (setup && ACurveAreas && setup->GetCurveAreas()) ACurveAreas->AssignClass(setup->GetCurveAreas());
    if (setup && APolyCurve && setup->GetPolyCurve()) APolyCurve->AssignClass(setup->GetPolyCurve());
    if (AResult) grain->GetMessVals(AResult, ADrawSum);
    if (!ALegendMacros) return;
    auto work = CreateRoot<TQClass_Table>();
    // The grain series has no chart source, so an empty work table stands in for it and neither
    // query nor data types are given.
    FillLegendMacros(object, AUnitSystem, nullptr, SampleTableType, AFrameObjectID, nullptr, nullptr, QString(),
                     QString(), ALegendMacros, nullptr, *work);
    // A translation of 0 means that the macro has no language of its own and the global one
    // applies; any other number is used as it stands.
    const auto languageOf = [](const TQClass_LegendMacro& AMacro) {
        return AMacro.Translation() != 0 ? AMacro.Translation() : GlobalTranslationLanguage;
    };
    // The first of three stages, each of which rewrites the text the one before has left: the
    // sample's record first, then the grain analysis, then the general data of the object.
    // Changing the order would give a stage other text to work on.
    for (int i = 0; i < ALegendMacros->Count(); ++i)
        if (TQClass_LegendMacro* macro = ALegendMacros->LegendMacro(i))
            macro->LegendText = object->TRANSLATE_RecordData(
                macro->LegendText, languageOf(*macro), AUnitSystem, sample, samples->TableStructure(),
                {TSVO_TransOpt::to_UseChar13, TSVO_TransOpt::to_WithOutCalc});
    // The calculations need the setup as well and are skipped without it. The analysis's own
    // macros on the line after are worked out in either case.
    if (TQClass_GrainCalcs* calcs = grain->GetGrainCalcs(); calcs && setup)
        calcs->CalculateLegendMacros(*ALegendMacros, *setup);
    grain->CalculateLegendMacros(*ALegendMacros);
    for (int i = 0; i < ALegendMacros->Count(); ++i)
        if (TQClass_LegendMacro* macro = ALegendMacros->LegendMacro(i))
            macro->LegendText = object->TRANSLATE_GeneralData(macro->LegendText, languageOf(*macro), AUnitSystem, {});
}

} // namespace quarvo
