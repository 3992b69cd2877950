// Time-line points of one measurement id and depth profiles (soundings) of one parameter from the loaded
// measurement data or from the frame query's result.
#include "reports/TQ_MesdataInvidList.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoSystemHelpers.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "elements/TQClass_LegendMacros.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "reports/TQ_MesdataInvidListChartData.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <QtMath>

namespace quarvo {

namespace {

using enum TSVO_InterpretationType;

// Time stamps count days, so 8 decimals resolve about 0.00000001 * 86400 s = 0.0009 s. The value
// column of the time line uses the same precision.
constexpr int TimeLineDecimals = 8;
// Has to match StepOffset: a step at 2.9999 above a value at 3 stays a separate depth with 4
// decimals, while with 3 both would read 3.000.
constexpr int DepthDecimals = 4;
// Opens a step just above a depth.
constexpr double StepOffset = 0.0001;

// Ends the wait cursor however the loop ends.
struct TWaitCursorScope {
    TWaitCursorScope() { StartWaitCursor(); }
    ~TWaitCursorScope() { StopWaitCursor(); }
};

// Without an object there is nothing to ask, so each depth counts as selected and the preselection
// has no effect.
bool DepthSelected(TQClass_QuarvoObject* AObject, TQClass_PreSelection* APreSelection, double ADepth) {
    return !AObject || AObject->LAYERS_CheckDepthSelection(APreSelection, ADepth);
}

// The sounding table being filled, with what a new record needs: the label of a source row and the depth of the
// last record.
class TSondiWriter {
public:
    // Copies the macro text but keeps only pointers to object and preselection and a reference to
    // the table, so these three must outlive the writer.
    TSondiWriter(TQClass_QuarvoObject* AObject, const QString& ALabelMacro, TQClass_PreSelection* APreSelection,
                 TQClass_Table& ADest)
        : Object(AObject), LabelMacro(ALabelMacro), PreSelection(APreSelection), Dest(ADest) {}

    TQClass_QuarvoObject* Object;
    QString LabelMacro;
    TQClass_PreSelection* PreSelection;
    TQClass_Table& Dest;

    bool Selected(double ADepth) const { return DepthSelected(Object, PreSelection, ADepth); }
    // The last record's depth equals the depth.
    bool LastDepthIs(double ADepth) const {
        // An empty table has no last depth, so the first interval gets its opening step.
        if (Dest.RecordCount() == 0) return false;
        bool ok = false;
        const double last = Dest.GetRecord(Dest.RecordCount() - 1)->GetValueReal(0, ok);
        // qFuzzyCompare works relative to its operands and is of no use against 0. Adding 1 to
        // both sides makes a last depth of 0 match a top of 0, as 1 is compared with 1.
        return ok && qFuzzyCompare(1 + last, 1 + ADepth);
    }
    // A record at the depth without value.
    void AddStep(double ADepth) { Dest.AppendRecord()->SetValueReal(0, ADepth, DepthDecimals); }
    // A record at the depth with the row's value, angle and label.
    void AddValue(double ADepth, const TQClass_Table& ASource, TQClass_Record& ARow, int AValueField,
                  int AAngleField) {
        TQClass_Record* record = Dest.AppendRecord();
        record->SetValueReal(0, ADepth, DepthDecimals);
        Fill(*record, ASource, ARow, AValueField, AAngleField);
    }
    // The value, angle and label of a row into a record.
    void Fill(TQClass_Record& ARecord, const TQClass_Table& ASource, TQClass_Record& ARow, int AValueField,
              int AAngleField) {
        // Column 0 is left to the caller, which has already written the depth; 1 takes the value,
        // 2 the label and 3 the angle. Value and angle are read before InterpretChartRecord gets
        // the row by non-const reference, so what it changes there reaches only the label.
        ARecord.SetValue(1, ARow.GetValue(AValueField));
        // A negative index means no angle: MakeQuerySondi always passes -1, MakeMesSondi when no
        // angle was named or its field is not found.
        if (AAngleField >= 0) ARecord.SetValue(3, ARow.GetValue(AAngleField));
        // Without an object or a macro the label column stays unset and the row is not interpreted
        // either.
        if (!Object || LabelMacro.isEmpty()) return;
        // The macro reads its values from this row, so the interpretation has to come before the
        // translation.
        InterpretChartRecord(ASource, ARow, {tsvo_DoInterpret});
        ARecord.SetValue(2, Object->TRANSLATE_RecordData(LabelMacro, GlobalTranslationLanguage, CurrentUnitSystem,
                                                         &ARow, ASource.TableStructure(),
                                                         {TSVO_TransOpt::to_UseChar13}));
    }
};

} // namespace

// Appends one point per source record to AResult: time stamp in column 0, formula result in 1,
// label in 2 and sample id in 5. The records come from the query's frame if a query is given,
// otherwise from the summary table of the one id. The columns are not created here, so the caller
// must hand over a table that has them.
void TQClass_MesdataInvidList::CalcDataTimeLine(TQClass_LoadedQuarvoObject* AObject, const QString& AUnitSystem,
                                                TQClass_QQSingleQuery* ASourceQuery, const QString& AFrameObjectType,
                                                int ADataSourceType, const QString& AINVID,
                                                const TStringList& ADatTypes, TQClass_PreSelection* APreSelection,
                                                bool AUseTimeRange, double AStartAbsolute, double AEndAbsolute,
                                                const QString& AFormula, const QString& ATextMacro,
                                                TQClass_LegendMacros* ALegendMacros, TQ_Quarvo* ASpecialMacros,
                                                TQClass_Table* AResult, int AOptions) {
    using enum TTimeLineCalculationOption;
    if (!AResult || AINVID.isEmpty()) return;
    const auto options = TTimeLineCalculationOptions::FromUInt64(quint64(AOptions));
    TQClass_QuarvoObject* object = ChartObjectOf(AObject);
    auto source = CreateRoot<TQClass_Table>();
    if (ASourceQuery) {
        // Asked for without preselection, selection text or interpretation bits. The rows are
        // interpreted one by one in the loop below, after the label has had access to the original
        // row.
        ASourceQuery->GetActFrameResult(ChartFrameObjectType(AFrameObjectType), AINVID, nullptr, QString(), 0,
                                        *source);
    } else {
        if (ADatTypes.Count() == 0) return;
        // The empty option set leaves the rows uninterpreted, for the same reason as in the query
        // branch.
        MakeInvidSummaryTable(object, quint8(ADataSourceType), AINVID, ADatTypes, APreSelection, QString(), {},
                              *source);
    }
    const bool fromQuery = ASourceQuery != nullptr;
    const int dateField = ChartSourceField(*source, &ADatTypes, QStringLiteral("SMPDATE"), fromQuery);
    const int timeField = ChartSourceField(*source, &ADatTypes, QStringLiteral("SMPTIME"), fromQuery);
    const int sampleField = ChartSourceField(*source, &ADatTypes, QStringLiteral("SMPID"), fromQuery);
    {
        TChartRecordFormula formula(AFormula, *source, true, options.Contains(tlcop_NULLNumericToZero));
        // a formula that no record can calculate is refused, not drawn as a series without points
        if (!formula.Readable()) throw EQuarvoError::CreateResFmt(6016, {AFormula});
        // Starts after the formula check, so a refused formula never touches the cursor. The
        // enclosing block ends it before the legend macros are filled and the result is sorted.
        TWaitCursorScope waitCursor;
        // an error in one row skips that row
        ForEachChartRecord(*source, false, [&](TQClass_Record& record) {
            // Without a date field all stamps are 0, and a time range that does not include 0 then
            // drops all rows.
            const TDateTime stamp = dateField >= 0 ? record.GetValueTimeStamp(dateField, timeField) : 0;
            // Both ends belong to the range: from 45000 to 45001 a stamp of 45001.0 stays, while
            // 45001.25, six hours later, is dropped.
            if (AUseTimeRange && (stamp < AStartAbsolute || stamp > AEndAbsolute)) return;
            // Must be set up before InterpretChartRecord, which gets the same record and may
            // change it, for instance by turning values into NULL for the formula.
            TChartLabelCopy label(object, ATextMacro, *source, record);
            InterpretChartRecord(*source, record, {tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_KeepNWG});
            double value = 0;
            // A record without a result either leaves a point that has a time but no value, or,
            // without tlcop_AddNULLValuePoints, no trace at all.
            if (!formula.Value(record, value)) {
                if (options.Contains(tlcop_AddNULLValuePoints))
                    AResult->AppendRecord()->SetValueReal(0, stamp, TimeLineDecimals);
                return;
            }
            // Built before the point is appended: if the label fails, the row is skipped and no
            // half-filled point stays in the result.
            const QString text = label.LabelOf(AUnitSystem);
            TQClass_Record* point = AResult->AppendRecord();
            point->SetValueReal(0, stamp, TimeLineDecimals);
            point->SetValueReal(1, value, TimeLineDecimals);
            if (label.Wanted()) point->SetValue(2, text);
            if (options.Contains(tlcop_AddSMPIDs) && sampleField >= 0)
                point->SetValueInt(5, record.GetValueInt(sampleField));
        });
    }
    // Runs after the loop on the same source table, so it sees the records as the loop left them.
    // Special macros of another class, or none, arrive as a null pointer through the dynamic_cast.
    FillLegendMacros(object, AUnitSystem, ASourceQuery, quint8(ADataSourceType), AINVID, &ADatTypes, APreSelection,
                     AFormula, QString(), ALegendMacros, dynamic_cast<TQClass_LegendMacros*>(ASpecialMacros),
                     *source);
    // Without this option the points keep the order of the source. The sort covers the whole
    // table, including records that were in it before the call.
    if (options.Contains(tlcop_SortResultByTime)) AResult->SortBySingleField(0, QLatin1Char('N'));
}

// Works through the ids one after the other and writes their rows in one of three ways: intervals
// if the caller names an existing end field, single points if the depth comes from one field, or
// else one interval per id. Destination columns are 0 depth, 1 value, 2 label and 3 angle. If a
// needed field is missing, it returns with the destination unchanged.
void TQClass_MesdataInvidList::MakeMesSondi(TQClass_QuarvoObject* AQuarvoObject, const QString& AMesParamName,
                                            const QString& AOptionalZEndFieldName,
                                            const QString& AOptionalZBegFieldName, const QString& AAngleParam,
                                            const QString& AOptionalLabelMacro,
                                            TSV_DataSequenceSource ADataSequenceSource, const TStringList& AINVIDList,
                                            const TStringList& ADATTYPESList, TQClass_PreSelection* APreSelection,
                                            quint8 APunktDarstellung, TQClass_Table& ADestTable,
                                            TDataSeqDrawType ADrawType) {
    using enum TSV_DataSequenceSource;
    if (AINVIDList.Count() == 0) return;
    const bool investigations =
        ADataSequenceSource == dsqsource_MESSamples || ADataSequenceSource == dsqsource_MESFilters;
    // the filters' type 8 becomes the object's 31 where its wells have versions
    const int tableType = ADataSequenceSource == dsqsource_MESSamples   ? 9
                          : ADataSequenceSource == dsqsource_MESFilters ? 8
                                                                        : 1;
    auto work = CreateRoot<TQClass_Table>();
    TIDO_Linker linker;
    // Sets up the structure once, ahead of the ids. The field indexes looked up below are used for
    // all ids, so they hold only as long as MakeInvidSummaryTable fills the table with the same
    // fields.
    if (!PrepareSummaryStructure(AQuarvoObject, tableType, ADATTYPESList, TSVO_InterpretationTypes(), linker, *work)) return;
    const bool offsets = linker.LinkOffsets;
    const int begField =
        work->FindFieldIndex(AOptionalZBegFieldName.isEmpty() ? QStringLiteral("INVZBEG") : AOptionalZBegFieldName);
    const int endField =
        work->FindFieldIndex(AOptionalZEndFieldName.isEmpty() ? QStringLiteral("INVZEND") : AOptionalZEndFieldName);
    const int valueField = work->FindFieldIndex(AMesParamName);
    // An angle whose field is not found also ends as -1 and does not stop the sounding.
    const int angleField = AAngleParam.isEmpty() ? -1 : work->FindFieldIndex(AAngleParam);
    int depthField = -1;
    if (investigations) {
        depthField = work->FindFieldIndex(QStringLiteral("___:%BEG+OFF"));
    } else {
        // Only the first data type is looked at. For a type X the search goes to X:DEPTH and then
        // to X:GDEPTH; with an empty list the bare names are tried.
        const QString prefix = ADATTYPESList.Count() > 0 ? ADATTYPESList.Strings(0) + QLatin1Char(':') : QString();
        depthField = work->FindFieldIndex(prefix + QStringLiteral("DEPTH"));
        if (depthField < 0) depthField = work->FindFieldIndex(prefix + QStringLiteral("GDEPTH"));
    }
    // Only an end field named by the caller counts. The default INVZEND is looked up too, but does
    // not switch to intervals for each row.
    const bool namedEnd = !AOptionalZEndFieldName.isEmpty() && endField >= 0;
    // Samples and filters need both begin and end, and with offsets also a depth field or a named
    // end. For the other sources the begin may be missing, as addInterval copes with an index of
    // -1.
    const bool valid = investigations ? begField >= 0 && endField >= 0 && valueField >= 0 &&
                                            (!offsets || depthField >= 0 || namedEnd)
                                      : valueField >= 0 && (depthField >= 0 || namedEnd);
    if (!valid) return;
    TSondiWriter writer(AQuarvoObject, AOptionalLabelMacro, APreSelection, ADestTable);
    // Turns one row into a value at its bottom, preceded by a record without value where a gap has
    // to be opened. For bars, the rows 2 to 3 and 3 to 5 give an empty record at 2 and values at 3
    // and 5: the second row finds 3 as the last depth and needs no step.
    const auto addInterval = [&](TQClass_Record& ARow) {
        bool topOK = false, bottomOK = false;
        const double top = begField >= 0 ? ARow.GetValueReal(begField, topOK) : 0;
        const double bottom = ARow.GetValueReal(endField, bottomOK);
        if (!bottomOK) return;
        if (topOK && top != bottom) {
            if (ADrawType == TDataSeqDrawType::dsqdt_bar || ADrawType == TDataSeqDrawType::dsqdt_table) {
                if (!writer.Selected(bottom)) return;
                if (!writer.LastDepthIs(top)) writer.AddStep(top);
                writer.AddValue(bottom, *work, ARow, valueField, angleField);
                return;
            }
            // Other draw types get one point per interval. From 2 to 5 it lies at 3.5 for 1, at 2
            // for 2 and at 5 for any other setting, and the selection is tested at that depth, not
            // at the bottom.
            const double depth = APunktDarstellung == 1   ? top + (bottom - top) / 2
                                 : APunktDarstellung == 2 ? top
                                                          : bottom;
            if (writer.Selected(depth)) writer.AddValue(depth, *work, ARow, valueField, angleField);
            return;
        }
        if (!topOK && top != bottom) {
            if (!writer.LastDepthIs(top)) writer.AddStep(bottom - StepOffset);
            writer.AddValue(bottom, *work, ARow, valueField, angleField);
            return;
        }
        if (!writer.Selected(bottom)) return;
        // A step above 0 would have a negative depth, so the value itself moves to 0.0001 and gets
        // no step.
        if (bottom == 0) {
            writer.AddValue(StepOffset, *work, ARow, valueField, angleField);
            return;
        }
        // Top and bottom are equal here. A single depth of 3 becomes a step at 2.9999 and a value
        // at 3; if the last record already lies at 3, the step is left out.
        if (!writer.LastDepthIs(top)) writer.AddStep(bottom - StepOffset);
        writer.AddValue(bottom, *work, ARow, valueField, angleField);
    };
    for (int i = 0; i < AINVIDList.Count(); ++i) {
        MakeInvidSummaryTable(AQuarvoObject, quint8(tableType), AINVIDList.Strings(i), ADATTYPESList, APreSelection,
                              QString(), {}, *work);
        if (work->RecordCount() == 0) continue;
        // The rows have to come in depth order, because LastDepthIs compares with the last record
        // alone.
        const int sortField = namedEnd || investigations ? endField : depthField;
        work->SortBySingleField(sortField, QLatin1Char('N'));
        if (namedEnd) {
            for (int r = 0; r < work->RecordCount(); ++r) {
                TQClass_Record& row = *work->GetRecord(r);
                bool ok = false;
                const double bottom = row.GetValueReal(endField, ok);
                if (ok && writer.Selected(bottom)) addInterval(row);
            }
        } else if (offsets || ADataSequenceSource == dsqsource_MESObject) {
            for (int r = 0; r < work->RecordCount(); ++r) {
                TQClass_Record& row = *work->GetRecord(r);
                bool ok = false;
                const double depth = row.GetValueReal(depthField, ok);
                if (!ok || !writer.Selected(depth)) continue;
                TQClass_Record* record = ADestTable.AppendRecord();
                // Taken over as stored, not rounded to DepthDecimals. Points need no steps.
                record->SetValue(0, row.GetValue(depthField));
                writer.Fill(*record, *work, row, valueField, angleField);
            }
        } else {
            // Searches from the last row in end-depth order for one that has a value and stops
            // there, so an id adds at most one interval. If addInterval drops that row, no other
            // is tried.
            for (int r = work->RecordCount() - 1; r >= 0; --r) {
                TQClass_Record& row = *work->GetRecord(r);
                if (row.GetValueEmpty(valueField)) continue;
                addInterval(row);
                break;
            }
        }
    }
    // The ids follow the order of their list, so their depths can overlap. Sorting has to wait
    // until here, since LastDepthIs relies on the order of appending.
    ADestTable.SortBySingleField(0, QLatin1Char('N'));
}

// Counterpart of MakeMesSondi for a query frame: one table, fields named by the caller and no
// angle. Without a begin field each row becomes a point, with one it becomes an interval with
// steps.
void TQClass_MesdataInvidList::MakeQuerySondi(TQClass_QuarvoObject* AQuarvoObject,
                                              TQClass_QQSingleQuery* ASourceSingleQuery,
                                              TQQResultObjectType AActFrameObjectType,
                                              const QString& AActFrameObjectID, const QString& AMesParamName,
                                              const QString& ADepthFieldName, const QString& AOptionalZBegFieldName,
                                              const QString& AOptionalLabelMacro,
                                              TQClass_PreSelection* APreSelection,
                                              TQClass_LegendMacros* ALegendMacros, TQClass_Table& ADestTable) {
    if (!ASourceSingleQuery) return;
    auto work = CreateRoot<TQClass_Table>();
    ASourceSingleQuery->GetActFrameResult(AActFrameObjectType, AActFrameObjectID, APreSelection, QString(),
                                          int(TSVO_InterpretationTypes{tsvo_DoInterpret}.ToUInt64()), *work);
    const int depthField = work->FindFieldIndex(ADepthFieldName);
    const int valueField = work->FindFieldIndex(AMesParamName);
    // Leaves before FillLegendMacros, so without rows or without one of the two fields the legend
    // macros are not filled either.
    if (work->RecordCount() == 0 || depthField < 0 || valueField < 0) return;
    work->SortBySingleField(depthField, QLatin1Char('N'));
    // A begin name that the result does not contain gives -1 and is treated like no name: the rows
    // are drawn as points.
    const int begField = AOptionalZBegFieldName.isEmpty() ? -1 : work->FindFieldIndex(AOptionalZBegFieldName);
    TSondiWriter writer(AQuarvoObject, AOptionalLabelMacro, APreSelection, ADestTable);
    for (int r = 0; r < work->RecordCount(); ++r) {
        TQClass_Record& row = *work->GetRecord(r);
        bool bottomOK = false;
        const double bottom = row.GetValueReal(depthField, bottomOK);
        if (!bottomOK || !writer.Selected(bottom)) continue;
        if (begField < 0) {
            TQClass_Record* record = ADestTable.AppendRecord();
            record->SetValue(0, row.GetValue(depthField));
            writer.Fill(*record, *work, row, valueField, -1);
            continue;
        }
        bool topOK = false;
        const double top = row.GetValueReal(begField, topOK);
        // Where a begin field exists, a row without a begin is left out; MakeMesSondi would give
        // such a row a thin step.
        if (!topOK) continue;
        // The rows 2 to 3, 3 to 5 and 6 to 8 give an empty record at 2, values at 3 and 5, an
        // empty record at 6 and a value at 8.
        if (top != bottom) {
            if (!writer.LastDepthIs(top)) writer.AddStep(top);
        } else if (bottom == 0) {
            writer.AddValue(StepOffset, *work, row, valueField, -1);
            continue;
        } else if (!writer.LastDepthIs(top)) {
            // Top equals bottom, so the step goes just above: a depth of 4 gives 3.9999 and 4.
            writer.AddStep(top - StepOffset);
        }
        writer.AddValue(bottom, *work, row, valueField, -1);
    }
    ADestTable.SortBySingleField(0, QLatin1Char('N'));
    // The parameter name is passed in the place of the formula; there is no single id and no list
    // of data types here.
    FillLegendMacros(AQuarvoObject, CurrentUnitSystem, ASourceSingleQuery, 0, QString(), nullptr, APreSelection,
                     AMesParamName, QString(), ALegendMacros, nullptr, *work);
}

} // namespace quarvo
