// The helpers the chart, time-line and sounding builders of the measurement-data list share.
#include "reports/TQ_MesdataInvidListChartData.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoSystemHelpers.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "reports/TQ_MesdataInvidList.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <QElapsedTimer>

#include <cmath>

namespace quarvo {

// Fetches the rows behind a chart and serves them to the builders record by record. Rows come from
// the frame query when the source has one, otherwise from the summary tables of its ids. A
// time-stamp field can be appended, after which the table is sorted by it and its ends give the
// time range. Formulas then yield one number per record, and labels are translated over a separate
// record. A formula looks up its field or field definitions when it is constructed, so the table
// must have its structure by then.
TQClass_QuarvoObject* ChartObjectOf(const TQClass_LoadedQuarvoObject* AObject) {
    return AObject ? AObject->LoadedObject : nullptr;
}

// The type arrives as a number in text form, and unreadable text counts as 0. Whatever does not
// match the ordinal of tmofot_mespoint is treated as a location.
TQQResultObjectType ChartFrameObjectType(const QString& AFrameObjectType) {
    return AFrameObjectType.toInt() == int(TQQResultObjectType::tmofot_mespoint) ? TQQResultObjectType::tmofot_mespoint
                                                                                  : TQQResultObjectType::tmofot_location;
}

// With a source query the result is empty even if ids are given, because the query then decides
// the rows.
QString FirstChartInvid(const TQChartLoaderSource& ASource) {
    return ASource.SourceQuery || !ASource.ObjectIDs || ASource.ObjectIDs->Count() == 0 ? QString()
                                                                                         : ASource.ObjectIDs->Strings(0);
}

// Accepts exactly one macro: "$Cl$" gives "Cl", while "$A$+$B$" is refused because its inner part
// "A$+$B" still holds a "$", and "$$" is too short. AFieldName is written only on success.
bool IsSingleFieldMacro(const QString& AFormula, QString& AFieldName) {
    if (AFormula.size() < 3 || !AFormula.startsWith(QLatin1Char('$')) || !AFormula.endsWith(QLatin1Char('$')))
        return false;
    const QString inner = AFormula.mid(1, AFormula.size() - 2);
    if (inner.contains(QLatin1Char('$'))) return false;
    AFieldName = inner;
    return true;
}

// Takes one of two paths for the object's whole life. A lone field macro found in ASource is read
// directly by index and no parser is created, so the records passed to Value must have the field
// layout of ASource. Everything else, including a lone macro whose field is not found, goes to the
// parser; AEmptyValuesToZero acts only there.
TChartRecordFormula::TChartRecordFormula(const QString& AFormula, const TQClass_Table& ASource, bool ADirectFields,
                                         bool AEmptyValuesToZero) {
    QString name;
    if (ADirectFields && IsSingleFieldMacro(AFormula, name)) FField = ASource.FindFieldIndex(name);
    if (FField >= 0) return;
    FReadable = FormulaReadable(AFormula);
    FParser = CreateRoot<TQClass_MacroParser>();
    TFormulaCalculationOptions options;
    if (AEmptyValuesToZero) options.Include(TFormulaCalculationOption::trecfcopt_EmptyValuesToZero);
    const TQClass_TableStructure* structure = ASource.TableStructure();
    FParser->InitializeRecordFormula(AFormula, structure ? structure->GetFieldDefs() : nullptr, options);
}

TChartRecordFormula::~TChartRecordFormula() = default;

// On false AValue keeps its former content, so callers must test the result before using it.
bool TChartRecordFormula::Value(const TQClass_Record& ARecord, double& AValue) {
    bool ok = false;
    const double value = FField >= 0 ? ARecord.GetValueReal(FField, ok) : FParser->CalculateRecordFormula(ARecord, ok);
    // the platform does not raise for a division by zero: a value that is not finite failed like one that raised
    if (!ok || !std::isfinite(value)) return false;
    AValue = value;
    return true;
}

// True means that the source was asked, not that it gave rows; callers have to check the record
// count themselves. With a query, AINVIDType and the ids play no part.
bool FillChartSource(TQClass_MesdataInvidList& AList, const TQChartLoaderSource& ASource, int AINVIDType,
                     TQClass_PreSelection* APreSelection, const QString& ASelection,
                     TSVO_InterpretationTypes AOptions, TQClass_Table& ATable) {
    if (ASource.SourceQuery) {
        // the query's rows are interpreted with the builder's options, as the summary table's are
        ASource.SourceQuery->GetActFrameResult(ChartFrameObjectType(ASource.FrameObjectType), ASource.FrameObjectID,
                                               APreSelection, ASelection, int(AOptions.ToUInt64()), ATable);
        return true;
    }
    if (!ASource.ObjectIDs || ASource.ObjectIDs->Count() == 0) return false;
    // Stands in for an absent data-type list, since MakeSummaryTable takes a reference.
    static const TStringList NoTypes;
    AList.MakeSummaryTable(ChartObjectOf(ASource.Object), quint8(AINVIDType), *ASource.ObjectIDs,
                           ASource.DatTypes ? *ASource.DatTypes : NoTypes, APreSelection, ASelection, AOptions, ATable);
    return true;
}

void InterpretChartRecord(const TQClass_Table& ATable, TQClass_Record& ARecord, TSVO_InterpretationTypes AOptions) {
    const TQClass_TableStructure* structure = ATable.TableStructure();
    ARecord.MakeInterpretation(structure ? structure->GetFieldDefs() : nullptr, int(AOptions.ToUInt64()));
}

// The label works on its own record so that interpreting it leaves the table's record with its
// values. Without object or macro no record is created, which LabelOf answers with an empty text.
TChartLabelCopy::TChartLabelCopy(TQClass_QuarvoObject* AObject, const QString& AMacro, const TQClass_Table& ATable,
                                 const TQClass_Record& ARecord)
    : FObject(AObject), FMacro(AMacro), FTable(ATable) {
    if (!FObject || FMacro.isEmpty()) return;
    FRecord = CreateRoot<TQClass_Record>();
    FRecord->AssignValues(&ARecord);
}

TChartLabelCopy::~TChartLabelCopy() = default;

QString TChartLabelCopy::LabelOf(const QString& AUnitSystem, bool AInterpret) {
    if (!FRecord) return QString();
    // This changes the held record itself, so later calls see interpreted values even with
    // AInterpret false.
    if (AInterpret) InterpretChartRecord(FTable, *FRecord, {TSVO_InterpretationType::tsvo_DoInterpret});
    return FObject->TRANSLATE_RecordData(FMacro, GlobalTranslationLanguage, AUnitSystem, FRecord.get(),
                                         FTable.TableStructure(), {TSVO_TransOpt::to_UseChar13});
}

// False is returned only on cancellation; dropped records still end in true. Records handled
// before the cancellation keep their effect.
bool ForEachChartRecord(TQClass_Table& ATable, bool ACancellable, const std::function<void(TQClass_Record&)>& ABody) {
    // a slice well below what a user notices
    constexpr qint64 MessageSliceMs = 20;
    QElapsedTimer sinceMessages;
    for (int r = 0; r < ATable.RecordCount(); ++r) {
        if (ACancellable) {
            // The timer is invalid at first, so messages are processed before the first record and
            // then at most every 20 ms. The flag itself is tested for each record.
            if (!sinceMessages.isValid() || sinceMessages.elapsed() >= MessageSliceMs) {
                AppProcessMessages();
                sinceMessages.start();
            }
            if (ProgressCancelled) return false;
        }
        // Whatever the body did before throwing stays in place, so a body should append its result
        // as its last step.
        try {
            ABody(*ATable.GetRecord(r));
        } catch (const std::exception&) {
            // the record is dropped, the build goes on
        }
    }
    return true;
}

// Falls back to "C" when the structure, the field or its type text is missing.
QChar ChartFieldTypeLetter(const TQClass_Table& ATable, int AFieldIndex) {
    const TQClass_TableStructure* structure = ATable.TableStructure();
    const TQClass_FieldDef* field =
        structure && structure->GetFieldDefs() ? structure->GetFieldDefs()->FieldDef(AFieldIndex) : nullptr;
    const QString type = field ? field->Field_Type() : QString();
    return type.isEmpty() ? QLatin1Char('C') : type.at(0);
}

// Requires a table structure. The field goes to the end, so field indexes found earlier stay
// valid, but the sort changes the record positions. Without a date field every stamp is 0.
int AddRuntimeCompareField(TQClass_Table& ATable, int ADateField, int ATimeField) {
    TQClass_FieldDefs* fields = ATable.TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("RuntimeCompareField"), QStringLiteral("N"), 20, 8);
    const int index = fields->Count() - 1;
    for (int r = 0; r < ATable.RecordCount(); ++r) {
        TQClass_Record* record = ATable.GetRecord(r);
        const TDateTime stamp = ADateField >= 0 ? record->GetValueTimeStamp(ADateField, ATimeField) : 0;
        record->SetValueReal(index, stamp, 8);
    }
    ATable.SortBySingleField(index, QLatin1Char('N'));
    return index;
}

// On false AStampField, AFirst and ALast are not set. Ids and data types are required only when
// there is no query.
bool FillStampedChartSource(TQClass_MesdataInvidList& AList, const TQChartLoaderSource& ASource,
                            const TQClass_QDChartDataSource* ADataSource, TQClass_Table& ATable, int& AStampField,
                            TDateTime& AFirst, TDateTime& ALast) {
    if (!ASource.SourceQuery && (!ASource.ObjectIDs || ASource.ObjectIDs->Count() == 0)) return false;
    if (!ASource.SourceQuery && (!ASource.DatTypes || ASource.DatTypes->Count() == 0)) return false;
    const TQClass_TableSelection* selection = ADataSource ? ADataSource->TableSelection() : nullptr;
    FillChartSource(AList, ASource, ADataSource ? ADataSource->DataSourceType() : 0,
                    ADataSource ? ADataSource->PreSelection() : nullptr,
                    selection ? selection->Expression() : QString(), {}, ATable);
    if (ATable.RecordCount() == 0) return false;
    const bool fromQuery = ASource.SourceQuery != nullptr;
    const int dateField = ChartSourceField(ATable, ASource.DatTypes, QStringLiteral("SMPDATE"), fromQuery);
    const int timeField = ChartSourceField(ATable, ASource.DatTypes, QStringLiteral("SMPTIME"), fromQuery);
    AStampField = AddRuntimeCompareField(ATable, dateField, timeField);
    // Relies on the sort just done by AddRuntimeCompareField and on the table not being empty,
    // which was checked above.
    AFirst = ATable.GetRecord(0)->GetValueReal(AStampField);
    ALast = ATable.GetRecord(ATable.RecordCount() - 1)->GetValueReal(AStampField);
    return true;
}

// Both limits are inclusive: with 10 to 20, the values 10 and 20 stay while 9 and 21 go. Running
// backwards keeps the positions still to be visited unaffected by a deletion.
void RemoveRecordsOutside(TQClass_Table& ATable, int AField, double AStart, double AEnd) {
    for (int r = ATable.RecordCount() - 1; r >= 0; --r) {
        const double value = ATable.GetRecord(r)->GetValueReal(AField);
        if (value < AStart || value > AEnd) ATable.DeleteRecord(r);
    }
}

// Fields are looked up under the first data type only, so "G78" and "SMPDATE" give "G78:SMPDATE".
// The bare name is used just for a query without data types; without either the result is -1.
int ChartSourceField(const TQClass_Table& ATable, const TStringList* ADatTypes, const QString& AName,
                     bool AFromQuery) {
    const TQClass_TableStructure* structure = ATable.TableStructure();
    const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    if (!fields) return -1;
    if (AFromQuery && (!ADatTypes || ADatTypes->Count() == 0)) return fields->FindTableFieldIndex(AName);
    if (!ADatTypes || ADatTypes->Count() == 0) return -1;
    return fields->FindFieldIndex(ADatTypes->Strings(0) + QLatin1Char(':') + AName);
}

} // namespace quarvo
