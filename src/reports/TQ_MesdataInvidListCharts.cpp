// The series of ternary, XY, circle and Schoeller diagrams and the values of the Stiff diagram, built from the
// loaded measurement data of one frame object or from the rows of the frame query.
#include "reports/TQ_MesdataInvidList.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_AngleParam.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "reports/TQ_MesdataInvidListChartData.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

using enum TSVO_InterpretationType;

// The ternary, XY, Schoeller and Stiff builders interpret their records with this set, one record
// at a time and after the source has been filled. The circle series does not use it.
// HydroInterpretation, used for the plot rows of the hydrochemistry, differs in the last option
// only, so a change here does not reach those rows.
const TSVO_InterpretationTypes MeasurementInterpretation{tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_KeepNWG};

constexpr int CoordinateDecimals = 6;

// A missing parameter yields an empty formula instead of a null access, so the circle series can
// pass the result on to the formula object and to the legend without testing it again.
QString ParameterFormula(const TQClass_QDChartParameter* AParameter) {
    return AParameter ? AParameter->Formula() : QString();
}

// The field of a data-sequence summary that holds the depth.
constexpr int DataSequenceDepthField = 3;
// Compared without regard to case and cut off by its length of four characters: ">DS:Gamma" and
// ">ds:Gamma" both become "Gamma".
constexpr QLatin1String DataSequencePrefix{">DS:"};
// Table type and class of the class data that hold the dynamic measurement data.
constexpr int DynamicMeasurementTableType = 37;
constexpr quint16 DynamicMeasurementDataClass = 897;

// The data sequences the formulas name: every macro, once, a name with ">DS:" as its text after it.
TStringList DataSequenceNames(std::initializer_list<QString> AFormulas) {
    // The list keeps the order in which the names first occur over all formulas. The prefix is cut
    // before the duplicate test, so a sequence named once with and once without ">DS:" takes one
    // entry. For formulas with the macros ">DS:A", "B" and then "A" the result is A, B. The same
    // list must serve to create and to fill the summary table.
    TStringList names;
    for (const QString& formula : AFormulas) {
        TStringList macros;
        ExtractMacros(formula, macros, nullptr, false, false, true);
        for (int i = 0; i < macros.Count(); ++i) {
            QString name = macros[i];
            if (name.startsWith(DataSequencePrefix, Qt::CaseInsensitive)) name = name.mid(DataSequencePrefix.size());
            if (names.IndexOf(name) < 0) names.Add(name);
        }
    }
    return names;
}

// The dynamic measurement data of the object: the class data of its table of type 37; none without.
const TQClass_DynamicMeasurementData* DynamicMeasurementData(const TQClass_QuarvoObject& AObject) {
    // The lookup takes two steps: the table of the type first, then the class data filed under
    // that table's descriptor. The dynamic_cast turns class data of another class into null, so a
    // caller has one null test for a missing table, missing class data and a wrong class.
    const TQClass_Table* table = AObject.TABLES_FindTableByType(DynamicMeasurementTableType);
    return table ? dynamic_cast<const TQClass_DynamicMeasurementData*>(
                       AObject.TABLES_FindTableClassData(table->TableDescriptor(), DynamicMeasurementDataClass))
                 : nullptr;
}

} // namespace

// Turns three formula values per record into one point of an equilateral triangle. AResult
// receives x in field 0, y in field 1 and the label in field 2. Rows are appended to what AResult
// already holds; an unusable source or one without records leaves it and the legend macros
// untouched.
void TQClass_MesdataInvidList::MakeTriangleSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                                 const QString& ALeftFormula, const QString& AUpperFormula,
                                                 const QString& ARightFormula, const QString& ATextMacro,
                                                 TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    if (!AResult) return;
    auto source = CreateRoot<TQClass_Table>();
    if (!FillChartSource(*this, ASource, ASource.DataSourceType, ASource.PreSelection, ASource.Selection, {},
                         *source))
        return;
    if (source->RecordCount() == 0) return;
    TQClass_QuarvoObject* object = ChartObjectOf(ASource.Object);
    // formulas only: a single macro goes through the parser like every other formula here
    TChartRecordFormula left(ALeftFormula, *source, false);
    TChartRecordFormula upper(AUpperFormula, *source, false);
    TChartRecordFormula right(ARightFormula, *source, false);
    ForEachChartRecord(*source, false, [&](TQClass_Record& record) {
        // The copy has to be made before the next line, because InterpretChartRecord changes the
        // record in place and the label needs the values as they were loaded.
        TChartLabelCopy label(object, ATextMacro, *source, record);
        InterpretChartRecord(*source, record, MeasurementInterpretation);
        double a = 0, b = 0, c = 0;
        // One value that is not obtained drops the whole record, since the shares of the other two
        // cannot be formed without the sum of all three.
        if (!left.Value(record, a) || !upper.Value(record, b) || !right.Value(record, c)) return;
        const double s = a + b + c;
        // The values are scaled to shares of their sum. Left alone lands at (0, 0), right alone at
        // (1, 0) and upper alone at (0.5, 0.866), the height of a triangle with side 1. With a =
        // 20, b = 30 and c = 50 the sum is 100, y = 0.3 * 0.866 = 0.2598 and x = 0.5 + 0.2598 /
        // 1.732 = 0.65.
        const double x = CheckFinite(FDiv(c, s) + (FDiv(b, s) * 0.866) / 1.732);
        const double y = CheckFinite(FDiv(b, s) * 0.866);
        // Coordinates and label are complete before AppendRecord runs. An error raised up to here
        // is caught per record by ForEachChartRecord and therefore leaves no half-filled row in
        // AResult.
        const QString text = label.LabelOf(AUnitSystem);
        TQClass_Record* point = AResult->AppendRecord();
        point->SetValueReal(0, x, CoordinateDecimals);
        point->SetValueReal(1, y, CoordinateDecimals);
        if (label.Wanted()) point->SetValue(2, text);
    });
    FillLegendMacros(object, AUnitSystem, ASource.SourceQuery, quint8(ASource.DataSourceType),
                     FirstChartInvid(ASource),
                     ASource.DatTypes, ASource.PreSelection, QString(), QString(), ALegendMacros, nullptr, *source);
}

// Three kinds of source share the lambdas points and legend: the summary of data sequences, a copy
// of a dynamic measurement table, or the ordinary chart source. Each branch fills a table, adds
// its points and then the legend texts. Result fields are 0 and 1 for the point, 2 for the label,
// 3 to 5 for depth and the repeated point of a data sequence, 6 for the sort value and 7 for the
// category caption.
void TQClass_MesdataInvidList::MakeXYSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                           bool AIsDataSeqChart, bool AIsDynamicMeasurementChart,
                                           TQClass_QDChartAxis* AXAxis, TQClass_QDChartAxis*,
                                           const QString& AXFormula, const QString& AYFormula,
                                           const QString& ATextMacro, const QString& ASortField,
                                           TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    if (!AResult) return;
    TQClass_QuarvoObject* object = ChartObjectOf(ASource.Object);
    // the records of data sequences and of dynamic measurement data are read as they stand
    const bool measurements = !AIsDataSeqChart && !AIsDynamicMeasurementChart;
    // An empty table gives no points, but the caller still runs legend afterwards, so the legend
    // texts are filled even for a series without records.
    const auto points = [&](TQClass_Table& ATable) {
        if (ATable.RecordCount() == 0) return;
        const TQClass_QDChartParameter* xParameter = AXAxis ? AXAxis->ChartParameter() : nullptr;
        const bool category = xParameter && xParameter->RecordsBuildXCategories();
        const QString categoryMacro = category && object ? xParameter->CategoriesLabel() : QString();
        // a category chart without distance formula writes 0; the element numbers the records later
        const QString xFormula = category ? xParameter->DistanceFormula() : AXFormula;
        // In a category chart AXFormula is ignored and the distance formula takes its place.
        // Without one the pointer x stays null, xValue keeps its 0 and the record is not dropped
        // on account of x.
        const bool constantX = category && xFormula.isEmpty();
        std::unique_ptr<TChartRecordFormula> x;
        if (!constantX) x = std::make_unique<TChartRecordFormula>(xFormula, ATable, true);
        TChartRecordFormula y(AYFormula, ATable, true);
        const int sortField = ASortField.isEmpty() ? -1 : ATable.FindFieldIndex(ASortField);
        const bool completed = ForEachChartRecord(ATable, true, [&](TQClass_Record& record) {
            // The depth is tested on the untouched record, before the label copies are made. The
            // object cannot be null here: the data-sequence branch below returns without one
            // before it calls points.
            if (AIsDataSeqChart &&
                !object->LAYERS_CheckDepthSelection(ASource.PreSelection, record.GetValueReal(DataSequenceDepthField)))
                return;
            TChartLabelCopy label(object, ATextMacro, ATable, record);
            TChartLabelCopy caption(object, categoryMacro, ATable, record);
            if (measurements) InterpretChartRecord(ATable, record, MeasurementInterpretation);
            double xValue = 0, yValue = 0;
            if (x && !x->Value(record, xValue)) return;
            if (!y.Value(record, yValue)) return;
            // The flag measurements decides both for the record and for its label copies. Data
            // sequences and dynamic data are interpreted in neither place, so label and point rest
            // on the same reading of the record.
            const QString text = label.LabelOf(AUnitSystem, measurements);
            const QString captionText = caption.LabelOf(AUnitSystem, measurements);
            TQClass_Record* point = AResult->AppendRecord();
            point->SetValueReal(0, xValue, CoordinateDecimals);
            point->SetValueReal(1, yValue, CoordinateDecimals);
            if (label.Wanted()) point->SetValue(2, text);
            if (AIsDataSeqChart) {
                point->SetValue(3, record.GetValue(DataSequenceDepthField));
                point->SetValueReal(4, xValue, CoordinateDecimals);
                point->SetValueReal(5, yValue, CoordinateDecimals);
            }
            // The sort value is copied from the source record into the point, because after the
            // loop only AResult is sorted and it has no link back to the source rows.
            if (sortField >= 0) point->SetValue(6, record.GetValue(sortField));
            if (caption.Wanted()) point->SetValue(7, captionText);
        });
        // Field 6 is sorted with the type letter of the field it came from. After a cancel the
        // loop gives false and the points gathered so far stay in their source order.
        if (completed && sortField >= 0) AResult->SortBySingleField(6, ChartFieldTypeLetter(ATable, sortField));
    };
    const auto legend = [&](TQClass_Table& ATable, TQClass_QQSingleQuery* AQuery, const QString& AInvid) {
        FillLegendMacros(object, AUnitSystem, AQuery, quint8(ASource.DataSourceType), AInvid, ASource.DatTypes,
                         ASource.PreSelection, AXFormula, AYFormula, ALegendMacros, nullptr, ATable);
    };
    // data sequences and dynamic data give their legend texts without source query and INVID
    if (AIsDataSeqChart) {
        if (!object) return;
        // Only the x and y formulas decide which sequences enter the summary. A sequence that
        // appears in the label macro alone is not requested here.
        const TStringList names = DataSequenceNames({AXFormula, AYFormula});
        std::unique_ptr<TQClass_Table> summary = object->DATASEQ_CreateSummaryTable(names, AUnitSystem);
        object->DATASEQ_FillSummaryTable(names, *summary);
        points(*summary);
        legend(*summary, nullptr, QString());
        return;
    }
    if (AIsDynamicMeasurementChart) {
        const TQClass_DynamicMeasurementData* data = object ? DynamicMeasurementData(*object) : nullptr;
        // The table is chosen by the x formula alone, so the y formula is evaluated over whatever
        // table that lookup gives. Without object, class data or matching table the series stays
        // empty and the legend is not touched.
        const TQClass_Table* graphic = data ? data->FindGraphicMacroTable(AXFormula) : nullptr;
        if (!graphic) return;
        auto copy = CreateRoot<TQClass_Table>();
        // The order matters: the copy is filled first, then its field names are prepared, and only
        // then does the selection run, on the names and records of the finished copy. The object's
        // own table is read through a const pointer and keeps all its records.
        copy->PrepareDataForCalulation(graphic, TStringList());
        TQClass_DynamicMeasurementData::PrepareDynFieldNames(*copy);
        copy->TryMakeSelection(ASource.Selection, QLatin1Char('%'), QLatin1Char('_'));
        points(*copy);
        legend(*copy, nullptr, QString());
        return;
    }
    auto source = CreateRoot<TQClass_Table>();
    if (!FillChartSource(*this, ASource, ASource.DataSourceType, ASource.PreSelection, ASource.Selection,
                         {tsvo_MakeLayerSelection}, *source))
        return;
    points(*source);
    legend(*source, ASource.SourceQuery, FirstChartInvid(ASource));
}

// Writes one point per record with radius and angle, each stored twice: the radius in fields 0 and
// 3, the angle in 1 and 4. Field 2 takes the label and 5 the sort value. Unlike in the XY series
// the formulas read the record as it was loaded; only the label copy is interpreted. The legend is
// filled even when the source has no records.
void TQClass_MesdataInvidList::MakeCircleSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                               TQClass_QDChartAxisCircle* AAxis, TQClass_AngleParam* AAngleParam,
                                               const QString& ATextMacro, const QString& ASortField,
                                               TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    if (!AResult) return;
    auto source = CreateRoot<TQClass_Table>();
    if (!FillChartSource(*this, ASource, ASource.DataSourceType, ASource.PreSelection, ASource.Selection,
                         {tsvo_MakeLayerSelection}, *source))
        return;
    TQClass_QuarvoObject* object = ChartObjectOf(ASource.Object);
    const QString radialFormula = ParameterFormula(AAxis ? AAxis->ChartParameter() : nullptr);
    if (source->RecordCount() > 0) {
        TChartRecordFormula radial(radialFormula, *source, true);
        TChartRecordFormula angle(AAngleParam ? AAngleParam->Formula() : QString(), *source, true);
        const int sortField = ASortField.isEmpty() ? -1 : source->FindFieldIndex(ASortField);
        const bool completed = ForEachChartRecord(*source, true, [&](TQClass_Record& record) {
            TChartLabelCopy label(object, ATextMacro, *source, record);
            double radius = 0, angleValue = 0;
            if (!radial.Value(record, radius) || !angle.Value(record, angleValue)) return;
            const QString text = label.LabelOf(AUnitSystem);
            TQClass_Record* point = AResult->AppendRecord();
            for (int field : {0, 3}) point->SetValueReal(field, radius, CoordinateDecimals);
            for (int field : {1, 4}) point->SetValueReal(field, angleValue, CoordinateDecimals);
            if (label.Wanted()) point->SetValue(2, text);
            if (sortField >= 0) point->SetValue(5, record.GetValue(sortField));
        });
        if (completed && sortField >= 0) AResult->SortBySingleField(5, ChartFieldTypeLetter(*source, sortField));
    }
    FillLegendMacros(object, AUnitSystem, ASource.SourceQuery, quint8(ASource.DataSourceType),
                     FirstChartInvid(ASource),
                     ASource.DatTypes, ASource.PreSelection, radialFormula, QString(), ALegendMacros, nullptr,
                     *source);
}

// Each record becomes one row holding a whole line of the diagram, as a pair of axis position and
// value per parameter. The parameters' RuntimeValue serves as scratch store between reading and
// writing, so after the run it holds values of the last records processed, not of the series.
void TQClass_MesdataInvidList::MakeSchoellerSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                                  TQClass_QDChartSchoeller* AChart,
                                                  TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) {
    if (!AResult || !AChart) return;
    auto source = CreateRoot<TQClass_Table>();
    if (!FillChartSource(*this, ASource, ASource.DataSourceType, ASource.PreSelection, ASource.Selection,
                         {tsvo_MakeLayerSelection}, *source))
        return;
    TQClass_SchoellerChartParams* params = AChart->SchoellerChartParams();
    const int count = params ? params->Count() : 0;
    if (source->RecordCount() > 0) {
        // The formulas are prepared once for the table and stay parallel to the parameters:
        // formulas[j] belongs to Param(j). The parameter list must not change while the loop runs.
        std::vector<std::unique_ptr<TChartRecordFormula>> formulas;
        for (int j = 0; j < count; ++j)
            formulas.push_back(std::make_unique<TChartRecordFormula>(params->Param(j)->Formula(), *source, false));
        // Shifts the positions by one unless the chart starts on the axis. Three parameters are
        // written to fields 0, 2 and 4 as 0, 1, 2 with StartOnAxis and as 1, 2, 3 without; their
        // values go to fields 1, 3 and 5.
        const int offset = AChart->StartOnAxis() ? 0 : 1;
        ForEachChartRecord(*source, true, [&](TQClass_Record& record) {
            InterpretChartRecord(*source, record, MeasurementInterpretation);
            // Cleared for every record, so the text left after the loop describes the last record
            // processed and not all records that were dropped.
            AChart->Protokoll.clear();
            bool failed = false;
            for (int j = 0; j < count; ++j) {
                TQClass_SchoellerChartParam* param = params->Param(j);
                double value = 0;
                if (formulas[size_t(j)]->Value(record, value)) {
                    param->RuntimeValue = value;
                } else {
                    AChart->Protokoll += GetTextFmt(6016, {param->Formula()}) + QStringLiteral("\r\n");
                    failed = true;
                }
            }
            // The decision falls after all parameters have been read, so that every failing
            // formula of the record is listed. No row exists yet at this point, and nothing has to
            // be taken back.
            if (failed) return;
            TQClass_Record* point = AResult->AppendRecord();
            for (int j = 0; j < count; ++j) {
                point->SetValueInt(2 * j, j + offset);
                point->SetValueReal(2 * j + 1, params->Param(j)->RuntimeValue, CoordinateDecimals);
            }
        });
    }
    FillLegendMacros(ChartObjectOf(ASource.Object), AUnitSystem, ASource.SourceQuery,
                     quint8(ASource.DataSourceType),
                     FirstChartInvid(ASource),
                     ASource.DatTypes, ASource.PreSelection, QString(), QString(), ALegendMacros, nullptr, *source);
}

// Fills the chart's parameters from a single record of the source and then has the chart build its
// result table. The lambda bundles all ways to fail into one false, and each of them ends in
// ClearResultTable, so no table of an earlier run remains.
void TQClass_MesdataInvidList::MakeStiffChart(const TQChartLoaderSource& ASource, TQClass_QDChartStiff* AChart) {
    if (!AChart) return;
    const bool prepared = [&] {
        auto source = CreateRoot<TQClass_Table>();
        int stampField = -1;
        TDateTime first = 0, last = 0;
        if (!FillStampedChartSource(*this, ASource, AChart->QDChartDataSource(), *source, stampField, first, last))
            return false;
        AChart->SetTimeRangeStart(first);
        AChart->SetTimeRangeEnd(last);
        TQClass_QDTimeAxisRange* range = AChart->QDTimeAxisRange();
        // Without a range object the window stays at the full span from first to last. A range
        // object may refuse the window, which counts as a failure like an empty source.
        TDateTime start = first, end = last;
        if (range && !range->FinalStartEnd(first, last, start, end)) return false;
        RemoveRecordsOutside(*source, stampField, start, end);
        if (source->RecordCount() == 0) return false;
        // FillStampedChartSource has sorted the records by time stamp, so the first and last index
        // are the earliest and latest record inside the window. With five records left, srt_Last
        // takes index 4 and any other setting index 0. Without a range the earliest is used.
        const bool useLast = range && range->StiffRecordType() == TStiffRecordType::srt_Last;
        TQClass_Record& record = *source->GetRecord(useLast ? source->RecordCount() - 1 : 0);
        InterpretChartRecord(*source, record, MeasurementInterpretation);
        AChart->Protokoll.clear();
        bool ok = true;
        for (int row = 0; row < AChart->RowCount(); ++row)
            for (TQClass_SingleChartParam* param : {AChart->LeftParam(row), AChart->RightParam(row)}) {
                // A row may lack its left or right parameter; such a side is skipped and does not
                // count as a failure. The loop goes on after a failing formula so that the text
                // names all of them.
                if (!param) continue;
                TChartRecordFormula formula(param->Formula(), *source, false);
                double value = 0;
                if (formula.Value(record, value)) {
                    param->m_Value = value;
                } else {
                    AChart->Protokoll += GetTextFmt(6016, {param->Formula()}) + QStringLiteral("\r\n");
                    ok = false;
                }
            }
        return ok;
    }();
    if (prepared)
        AChart->PrepareResultTable();
    else
        AChart->ClearResultTable();
}

} // namespace quarvo
