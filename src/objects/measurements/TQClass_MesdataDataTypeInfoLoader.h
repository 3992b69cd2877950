// The queries behind the record statistics of a measurement data type (TQClass_MesdataDataTypeInfo): the totals
// over the objects' ids and the count near the end that decide whether only the newest records load, and the
// counting of the records into the ruler's intervals in the background of the user interface.
//
// Background counting runs in steps on the user-interface thread, newest intervals first, IntervalRange intervals
// a step: ReadInfos arms a one-shot timer of 200 ms that the loader owns; when it fires, the step reads the time
// stamps of its intervals (busy cursor and command log of the connection off, the progress window held silent by
// the owner token) and counts them, and the next ReadInfos follows. An error of a step is swallowed: its intervals
// are marked counted with what was counted. Cancel stops the counting after the step whose timer is pending.
//
// The register MES_MESREG is queried for the ids of the info in batches of 100, each with the data type's
// condition (MEASUREMENTS_GetIDConditionMESREG) and bound values. Query errors pass on to the caller as the
// database layer raises them. User-interface thread only.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <memory>

#include <QTimer>

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_MesdataDataTypeInfo;

class TQClass_MesdataDataTypeInfoLoader : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesdataDataTypeInfoLoader, TQ_Quarvo)
public:
    // Child object 1: the statistics.
    ~TQClass_MesdataDataTypeInfoLoader() override;
    void InitProperties() override;
    TQClass_MesdataDataTypeInfo* DataTypeInfo() const;

    // Set by the owner; not owned.
    const TQClass_MeasurementDataType* DataType = nullptr;
    TQClass_Database* Database = nullptr;

    // The totals over all ids, the load mode and range (only the newest records, about RecordLoadMax of them, when
    // there are more; one correction by the count found near the end), the ruler's loaded range and its intervals.
    void Initalize();
    // The user's last range on the ruler (-1 for none): accepted when its minimum, and its maximum when set, lie
    // within the statistics span; then the load range is that range (dtlm_timerange) and the result is true.
    bool CheckAssignLastUserRulerInterval(TDateTime AMinDate, TDateTime AMaxDate, bool AMaxDateSet);

    // The next step of the background counting, or its end (record ranges computed, ReadInfosStarted false) when
    // counting is finished or cancelled. Nothing without BuildMesFrequency.
    void ReadInfos();
    // No further step: returns at once (no step runs while it runs; a pending timer still fires, and its step is
    // the last).
    void Cancel() { FInCancel = true; }
    bool InCancel() const { return FInCancel; }
    // A step is waiting on its timer.
    bool TimerPending() const { return FLoaderTimer != nullptr; }

private:
    // Runs one query per batch of ids: mlopt_GetStatParams adds to the totals, mlopt_CountTimeRange to
    // IntervalCountCount, mlopt_LoadTimeInterval appends the time stamps of the step to the interval table.
    void ReadIDBatches(TMESLoadOption AOption);
    // The timer's step: reads and counts the step's time stamps, then ReadInfos.
    void LoaderTimerTick();
    void LoadIntervalStep();

    std::unique_ptr<QTimer> FLoaderTimer;
    bool FInCancel = false;
};

} // namespace quarvo
