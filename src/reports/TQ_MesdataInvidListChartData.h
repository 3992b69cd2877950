// What the chart, time-line and sounding builders of the measurement-data list share: the source table of a
// series, formulas read per record and the label of a point. Internal to src/reports/.
#pragma once

#include "charts/element/IQuarvoChartDataLoader.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_Table.h"

#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_MacroParser;
class TQClass_QDChartDataSource;
class TQClass_MesdataInvidList;
class TQClass_QuarvoObject;
class TQClass_Record;

// The site object of a frame entry; none without entry or object.
TQClass_QuarvoObject* ChartObjectOf(const TQClass_LoadedQuarvoObject* AObject);
// The frame object's kind as the element passes it (the number of a TQQResultObjectType).
TQQResultObjectType ChartFrameObjectType(const QString& AFrameObjectType);

// The INVID of the legend texts: the first id, none with a source query or without ids.
QString FirstChartInvid(const TQChartLoaderSource& ASource);

// The name of a formula that is one field macro ("$NAME$" and nothing else); false for any other formula.
bool IsSingleFieldMacro(const QString& AFormula, QString& AFieldName);

// One formula over the fields of a source table, prepared once and evaluated per record. A formula that is one
// macro of a field of the table reads that field directly (when ADirectFields is set); every other one goes
// through the record-formula parser. A value is only obtained when it is a finite number.
class TChartRecordFormula {
public:
    TChartRecordFormula(const QString& AFormula, const TQClass_Table& ASource, bool ADirectFields,
                        bool AEmptyValuesToZero = false);
    ~TChartRecordFormula();
    bool Value(const TQClass_Record& ARecord, double& AValue);
    // The formula reads one field directly.
    bool IsDirect() const { return FField >= 0; }
    // False when the formula cannot be read for any record: with a number for each of its placeholders it has a
    // syntax error or a wrong count of arguments.
    bool Readable() const { return FReadable; }

private:
    int FField = -1;
    bool FReadable = true;
    std::unique_ptr<TQClass_MacroParser> FParser;
};

// The series' source: the query's result for the frame object (no options) with a source query, else the summary
// table of the ids and data types with AOptions. False (the table untouched) without ids and without query.
bool FillChartSource(TQClass_MesdataInvidList& AList, const TQChartLoaderSource& ASource, int AINVIDType,
                     TQClass_PreSelection* APreSelection, const QString& ASelection,
                     TSVO_InterpretationTypes AOptions, TQClass_Table& ATable);

// The record interpreted in place with the options over the table's field definitions.
void InterpretChartRecord(const TQClass_Table& ATable, TQClass_Record& ARecord, TSVO_InterpretationTypes AOptions);

// A copy of a source record for a label, taken before the record is interpreted; LabelOf interprets it with
// tsvo_DoInterpret alone and gives the object's translation of the macro (empty without object or macro).
class TChartLabelCopy {
public:
    TChartLabelCopy(TQClass_QuarvoObject* AObject, const QString& AMacro, const TQClass_Table& ATable,
                    const TQClass_Record& ARecord);
    ~TChartLabelCopy();
    bool Wanted() const { return FRecord != nullptr; }
    QString LabelOf(const QString& AUnitSystem, bool AInterpret = true);

private:
    TQClass_QuarvoObject* FObject;
    QString FMacro;
    const TQClass_Table& FTable;
    std::unique_ptr<TQClass_Record> FRecord;
};

// Runs ABody on every record of the table in order; an error raised while one record is processed drops that
// record only. With ACancellable the cancel flag (ProgressCancelled) is read before every record and ends the loop
// (false then); pending window messages are handled before the first record and then whenever a time slice has
// passed, which keeps the window as responsive as handling them before every record without a system call per
// record.
bool ForEachChartRecord(TQClass_Table& ATable, bool ACancellable, const std::function<void(TQClass_Record&)>& ABody);

// The type letter of a field of the table; "C" for none.
QChar ChartFieldTypeLetter(const TQClass_Table& ATable, int AFieldIndex);

// The combined time stamp of every record written with 8 decimals into a new field "RuntimeCompareField", the
// records sorted by it as numbers; gives the field's index. -1 fields read as no date.
int AddRuntimeCompareField(TQClass_Table& ATable, int ADateField, int ATimeField);

// The source of a chart with a data source of its own (Stiff, histogram, box plot): the query's result, or the
// summary table of the ids with the data source's id type, pre-selection and table selection, no options; the
// time stamps of its date and time fields in "RuntimeCompareField" (AStampField), sorted, AFirst and ALast the
// first and last. False without ids and query, without data types and query, or without rows.
bool FillStampedChartSource(TQClass_MesdataInvidList& AList, const TQChartLoaderSource& ASource,
                            const TQClass_QDChartDataSource* ADataSource, TQClass_Table& ATable, int& AStampField,
                            TDateTime& AFirst, TDateTime& ALast);
// Removes the records whose number in AField lies before AStart or after AEnd.
void RemoveRecordsOutside(TQClass_Table& ATable, int AField, double AStart, double AEnd);

// The field of a name in a table of the source: the table field of that name in any table without data types,
// else the full name of the first data type, ":" and the name.
int ChartSourceField(const TQClass_Table& ATable, const TStringList* ADatTypes, const QString& AName,
                     bool AFromQuery);

} // namespace quarvo
