/*
 * Reads record totals from the measurement register, derives the date range to load from them, and
 * counts the records into the ruler's intervals in steps. Initalize comes first, with ids,
 * database and data type in place: it estimates the range, corrects it once by a real count and
 * has the intervals built. Then ReadInfos and LoaderTimerTick hand over to one another, from the
 * newest block of intervals to the oldest, until the position reaches 0 or a cancel is seen. The
 * position, the interval table and the counts live in the info object; the loader adds the timer
 * and the cancel flag.
 */
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"

#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include "database/TQDOLogger.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQAction.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MesdataDataTypeInfoLoader)

namespace {

// With 250 ids there are three queries, for 100, 100 and 50 ids. The results of the batches are
// added up, so an id that stands in two batches is counted twice.
constexpr int IDBatchSize = 100;

// A date of a result column: a time stamp, or a plain date. SQLite keeps dates as ISO texts, and an aggregate of
// them comes back as such a text.
TDateTime ResultDate(const TQClass_Record& ARecord, int AField) {
    // 0 means "no value" in each attempt, and a text that is no ISO date ends as 0 too, so the
    // caller cannot tell a missing date from the date 0.
    if (const TDateTime stamp = ARecord.GetValueTimeStamp(AField); stamp != 0) return stamp;
    if (const TDateTime date = ARecord.GetValueDate(AField); date != 0) return date;
    const QDateTime iso = QDateTime::fromString(ARecord.GetValue(AField), Qt::ISODateWithMs);
    return iso.isValid() ? FromQDateTime(iso) : 0;
}

// The field definition picks the setter, not the info's UseTimeStamp, so the parameter fields must
// have their final kind before a bound is written.
void SetParameterDate(TQClass_Record& ARecord, int AField, TDateTime AValue) {
    if (ARecord.FieldDefs()->FieldDef(AField)->IsTimeStampField())
        ARecord.SetValueTimeStamp(AField, AValue);
    else
        ARecord.SetValueDate(AField, AValue);
}

} // namespace

TQClass_MesdataDataTypeInfoLoader::~TQClass_MesdataDataTypeInfoLoader() = default;

void TQClass_MesdataDataTypeInfoLoader::InitProperties() {
    inherited::InitProperties();
    // The index 1 must match the one DataTypeInfo reads. The methods here dereference that object
    // without a test, so they need InitProperties to have run.
    InitQuarvoClass(TQClass_MesdataDataTypeInfo::Class(), 1);
}

TQClass_MesdataDataTypeInfo* TQClass_MesdataDataTypeInfoLoader::DataTypeInfo() const {
    return GetObjectAs<TQClass_MesdataDataTypeInfo>(1);
}

// The parameter structure is built once in front of the loop and assigned to the table of each
// batch. Results are added to what the info already holds, so a caller that wants a fresh count
// resets IntervalCountCount first. The two range options also need IntervalCountMinDate and
// IntervalCountMaxDate set.
void TQClass_MesdataDataTypeInfoLoader::ReadIDBatches(TMESLoadOption AOption) {
    TQClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    const TStringList& ids = *info.IDs();
    if (ids.Count() == 0 || !Database || !DataType) return;
    TQDOBASDatabase& connection = Database->Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));

    // The parameter structure of the count: SMPID, SMPDATE, SMPDATE.
    auto parameters = CreateRoot<TQClass_Table>();
    if (AOption == TMESLoadOption::mlopt_CountTimeRange) {
        const TQClass_TableStructure* reg =
            Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"));
        const TQClass_FieldDef* smpid = reg ? reg->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPID")) : nullptr;
        const TQClass_FieldDef* smpdate = reg ? reg->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")) : nullptr;
        // Without these fields nothing is counted: IntervalCountCount stays at 0 and Initalize
        // keeps its first estimate.
        if (!smpid || !smpdate) return;
        TQClass_FieldDefs& fields = *parameters->TableStructure()->GetFieldDefs();
        for (const TQClass_FieldDef* source : {smpid, smpdate, smpdate}) {
            auto* field = fields.AddClassToCollection<TQClass_FieldDef>();
            field->AssignClass(source);
        }
        if (info.UseTimeStamp()) fields.MES_ChangeSMPDateField(true);
        // When the change has reached just the first SMPDATE field, the upper bound takes over its
        // definition, so that both bounds are bound as the same kind of value.
        if (info.UseTimeStamp() && !fields.FieldDef(2)->IsTimeStampField()) {
            fields.FieldDef(2)->AssignClass(fields.FieldDef(1));
        }
    }

    // The parameter structure of the time stamps of a step: SMPDATE, then SMPDATE again (time stamps) or SMPTIME
    // and SMPDATE; the fields read.
    QString timeFields;
    // timeColumns is the number of columns selected and timeEnd the index of the field that
    // carries the upper bound. With time stamps they are 1 and 1, without them 2 and 2; field 0
    // serves as lower bound and as first column read.
    int timeColumns = 0;
    int timeEnd = 0;
    if (AOption == TMESLoadOption::mlopt_LoadTimeInterval) {
        const TQClass_TableStructure* reg =
            Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"));
        const TQClass_FieldDef* smpdate = reg ? reg->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")) : nullptr;
        const TQClass_FieldDef* smptime = reg ? reg->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPTIME")) : nullptr;
        // PrepareIntervalLoad must have made the interval table. SMPTIME is needed only when the
        // time is not part of SMPDATE.
        if (!smpdate || (!info.UseTimeStamp() && !smptime) || !info.IntervalTable()) return;
        TQClass_FieldDefs& fields = *parameters->TableStructure()->GetFieldDefs();
        const std::vector<const TQClass_FieldDef*> sources =
            info.UseTimeStamp() ? std::vector<const TQClass_FieldDef*>{smpdate, smpdate}
                                : std::vector<const TQClass_FieldDef*>{smpdate, smptime, smpdate};
        for (const TQClass_FieldDef* source : sources)
            fields.AddClassToCollection<TQClass_FieldDef>()->AssignClass(source);
        if (info.UseTimeStamp()) {
            fields.MES_ChangeSMPDateField(true);
            fields.FieldDef(1)->AssignClass(fields.FieldDef(0));
        }
        timeEnd = info.UseTimeStamp() ? 1 : 2;
        timeFields = info.UseTimeStamp() ? QStringLiteral("SMPDATE") : QStringLiteral("SMPDATE,SMPTIME");
        timeColumns = info.UseTimeStamp() ? 1 : 2;
    }

    for (int start = 0; start < ids.Count(); start += IDBatchSize) {
        QStringList batch;
        for (int i = start; i < std::min(ids.Count(), start + IDBatchSize); ++i) batch << ids[i];
        TQDO_SQLClause condition = Database->MEASUREMENTS_GetIDConditionMESREG(batch, DataType->Descriptor(), {});
        auto result = CreateRoot<TQClass_Table>();
        if (AOption == TMESLoadOption::mlopt_GetStatParams) {
            // The columns are read by position below: 0 the count, 1 the minimum, 2 the maximum.
            connection.ReadUnstructuredTableData(
                table, QStringLiteral("COUNT(SMPID) AS SMPIDCNT,MIN(SMPDATE) AS SMPDATEMIN,MAX(SMPDATE) AS SMPDATEMAX"),
                condition, QString(), false, *result,
                {TReadTableContentOption::rtcoo_ExpandStructure, TReadTableContentOption::rtcoo_DetectDateTimeFields});
            if (result->RecordCount() == 0) continue;
            const TQClass_Record& row = *result->GetRecord(0);
            const int count = row.GetValueInt(0);
            // MIN and MAX over no rows are NULL, which ResultDate turns into 0. Without the test
            // on the count, a batch without records would pull the minimum date of the statistics
            // down to 0.
            if (count > 0) info.AddStatistics(count, ResultDate(row, 1), ResultDate(row, 2));
            continue;
        }
        // mlopt_CountTimeRange: the records of the batch in [IntervalCountMinDate, IntervalCountMaxDate);
        // mlopt_LoadTimeInterval: their time stamps.
        const bool count = AOption == TMESLoadOption::mlopt_CountTimeRange;
        const int first = count ? 1 : 0;
        const int end = count ? 2 : timeEnd;
        condition = QDO_ClauseWithParameterRange(condition, QStringLiteral("SMPDATE"), first, end);
        result->TableStructure()->AssignClass(parameters->TableStructure());
        // The bounds travel in a record of the table that also takes the result. The code after
        // the read takes rows from index 0 on and so counts on the read having replaced this
        // record.
        TQClass_Record& values = *result->AppendRecord();
        SetParameterDate(values, first, info.IntervalCountMinDate);
        SetParameterDate(values, end, info.IntervalCountMaxDate);
        TQDO_DF_ReadCommandSet2 set;
        auto command = std::make_unique<TQDO_DF_ReadCommand2>();
        connection.QDO_CreateSimpleSelect(QDO_SQLName(table), false,
                                          count ? QStringLiteral("COUNT(SMPID) AS SMPIDCNT") : timeFields,
                                          condition.Text(), QString(), command->SQLCmd);
        command->ClauseValues = condition.Values();
        command->RecIDField = -1;
        // Fewer columns are read than the structure has fields, since the fields for the bounds
        // are not selected: 1 of 3 for the count, 1 of 2 with time stamps, 2 of 3 with date and
        // time.
        command->ReadColumns = count ? 1 : timeColumns;
        command->FTable = result.get();
        set.CommandSet.Add(std::move(command));
        connection.QDO_ReadCommandSet2(set);
        if (count) {
            if (result->RecordCount() > 0) info.IntervalCountCount += result->GetRecord(0)->GetValueInt(0);
            continue;
        }
        TQClass_Table& stamps = *info.IntervalTable();
        for (int r = 0; r < result->RecordCount(); ++r) {
            const TQClass_Record& row = *result->GetRecord(r);
            TQClass_Record& stamp = *stamps.AppendRecord();
            stamp.SetValue(0, row.GetValue(0));
            if (!info.UseTimeStamp()) stamp.SetValue(1, row.GetValue(1));
        }
    }
}

void TQClass_MesdataDataTypeInfoLoader::ReadInfos() {
    TQClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    if (!info.BuildMesFrequency) return;
    // After a cancel the position stays where it was, so IntervalCountFinished remains false while
    // the record ranges are computed from what has been counted. The cancel flag is not reset, so
    // this loader starts no further step.
    if (info.IntervalCountFinished() || FInCancel) {
        info.CalculateIntervalRecordRanges();
        info.ReadInfosStarted = false;
        return;
    }
    const int position = info.IntervalPosition;
    // The position moves down before the step runs, so a failed step is not repeated. With 1000
    // intervals in 10 steps, the first call goes from 1000 to 900 and prepares the intervals 900
    // to 999, the next one 800 to 899.
    info.IntervalPosition = std::max(0, position - info.IntervalRange());
    info.PrepareIntervalLoad(info.IntervalPosition, position - 1);
    // Call this only while no timer is pending: the assignment destroys a waiting timer, and the
    // intervals of its step, already passed by the position, would stay uncounted.
    FLoaderTimer = std::make_unique<QTimer>();
    FLoaderTimer->setSingleShot(true);
    FLoaderTimer->setInterval(200);
    // Capturing this is sound because the loader owns the timer: when the loader goes while a step
    // is waiting, the timer goes with it and does not fire.
    QObject::connect(FLoaderTimer.get(), &QTimer::timeout, [this] { GuardedCall([this] { LoaderTimerTick(); }); });
    FLoaderTimer->start();
    info.ReadInfosStarted = true;
}

void TQClass_MesdataDataTypeInfoLoader::LoaderTimerTick() {
    // The timer is freed after its signal has been delivered.
    FLoaderTimer.release()->deleteLater();
    // The step must finish before ReadInfos, whose PrepareIntervalLoad replaces the interval table
    // this step still reads from.
    LoadIntervalStep();
    ReadInfos();
}

void TQClass_MesdataDataTypeInfoLoader::LoadIntervalStep() {
    TQClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    // The progress window stays silent during the step; the token is given back only when this step took it.
    QString token;
    TQAction::ProgressOwnerLock(true, token);
    try {
        if (Database && info.IntervalTable()) {
            TQDOBASDatabase& connection = Database->Connection();
            const bool cursor = connection.ShowQDOCursor();
            const bool suspended = connection.Logger().Suspended();
            connection.SetShowQDOCursor(false);
            connection.Logger().SetSuspended(true);
            // The inner try makes sure that cursor and logger get back the settings found before
            // the step, also after a failed read.
            try {
                ReadIDBatches(TMESLoadOption::mlopt_LoadTimeInterval);
            } catch (...) {
                // A failed step counts what it read.
            }
            connection.SetShowQDOCursor(cursor);
            connection.Logger().SetSuspended(suspended);
        }
    } catch (...) {
        // The step's intervals are marked counted below, whatever happened.
    }
    info.FinishIntervalLoad();
    if (!token.isEmpty()) TQAction::ProgressOwnerLock(false, token);
}

// The estimate assumes records spread evenly over time. With 20000 records in 100 days and a limit
// of 5000, the range starts 5000 x 100 / 20000 = 25 days before the newest record. If 10000 are
// then counted in those 25 days, the start moves to 12.5 days before the end. A count below the
// limit does not widen the range.
void TQClass_MesdataDataTypeInfoLoader::Initalize() {
    TQClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    ReadIDBatches(TMESLoadOption::mlopt_GetStatParams);
    // When all records carry the same date there is no span to shorten, so they all load even
    // above the limit.
    if (info.StatRecordCount() > info.RecordLoadMax() && info.StatRecordMaxDate() > info.StatRecordMinDate()) {
        info.SetLoadMode(TDataTypeLoadMode::dtlm_timerange);
        info.SetLoadMinDate(info.StatRecordMaxDate() -
                            double(info.RecordLoadMax()) * info.StatDataRange() / info.StatRecordCount());
        // The setter moves the end past the newest record. The range excludes its end, so the
        // unrounded date would leave that record out.
        info.SetLoadMaxDate(info.StatRecordMaxDate());
        info.IntervalCountMinDate = info.LoadMinDate();
        info.IntervalCountMaxDate = info.LoadMaxDate();
        info.IntervalCountCount = 0;
        ReadIDBatches(TMESLoadOption::mlopt_CountTimeRange);
        if (info.IntervalCountCount > info.RecordLoadMax())
            info.SetLoadMinDate(info.LoadMaxDate() - double(info.RecordLoadMax()) * info.IntervalCountRange() /
                                                         info.IntervalCountCount);
    } else {
        info.SetLoadMode(TDataTypeLoadMode::dtlm_all);
        info.SetLoadMinDate(info.StatRecordMinDate());
        info.SetLoadMaxDate(info.StatRecordMaxDate());
    }
    info.RulerRangeMinDate = info.LoadMinDate();
    info.RulerRangeMaxDate = info.LoadMaxDate();
    info.PrepareIntervals();
}

// Needs the statistics span, so Initalize must have run. Each bound is tested by itself and one
// that fits is enough; a bound outside the span leaves the ruler's earlier value in place. With a
// span of 100 to 200, a range of 50 to 150 is accepted and changes just the end.
bool TQClass_MesdataDataTypeInfoLoader::CheckAssignLastUserRulerInterval(TDateTime AMinDate, TDateTime AMaxDate,
                                                                         bool AMaxDateSet) {
    TQClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    info.UserIntervalChecked = false;
    info.UserIntervalAssigned = false;
    if (AMinDate == -1 || AMaxDate == -1) return false;
    bool accepted = false;
    if (info.StatRecordMinDate() <= AMinDate && AMinDate <= info.StatRecordMaxDate()) {
        info.RulerRangeMinDate = AMinDate;
        accepted = true;
    }
    // An open end follows the newest record, but does not by itself make the range accepted.
    if (!AMaxDateSet) {
        info.RulerRangeMaxDate = info.StatRecordMaxDate();
    } else if (info.StatRecordMinDate() <= AMaxDate && AMaxDate <= info.StatRecordMaxDate()) {
        info.RulerRangeMaxDate = AMaxDate;
        accepted = true;
    }
    info.UserIntervalChecked = true;
    info.UserIntervalAssigned = accepted;
    // These keep the range as asked for, not the one that results from it.
    info.UserIntervalMin = AMinDate;
    info.UserIntervalMax = AMaxDate;
    if (!accepted) return false;
    info.SetLoadMode(TDataTypeLoadMode::dtlm_timerange);
    info.SetLoadMinDate(info.RulerRangeMinDate);
    info.SetLoadMaxDate(info.RulerRangeMaxDate);
    return true;
}

} // namespace quarvo
