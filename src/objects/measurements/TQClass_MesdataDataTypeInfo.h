// The record statistics of one measurement data type over a set of objects, and the range of records to load:
// when a data type holds more records than it may load at once, only the newest load (the load mode
// dtlm_timerange with the range [LoadMinDate, LoadMaxDate)).
//
// Persisted properties: 1 RecordLoadMax (32 bits, 5000), 2 IntervalCount (16 bits, 1000), 3 IntervalSteps (16
// bits, 10). Nothing here raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <memory>

namespace quarvo {

class TStringList;

class TQClass_MesdataDataTypeInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesdataDataTypeInfo, TQ_Quarvo)
public:
    ~TQClass_MesdataDataTypeInfo() override;
    void InitProperties() override;
    // The id list.
    void InitRuntime() override;

    qint32 RecordLoadMax() const { return GetPVInt32(1); }
    void SetRecordLoadMax(qint32 Value) { SetPVInt32(1, Value); }
    qint16 IntervalCount() const { return GetPVInt16(2); }
    void SetIntervalCount(qint16 Value) { SetPVInt16(2, Value); }
    qint16 IntervalSteps() const { return GetPVInt16(3); }
    void SetIntervalSteps(qint16 Value) { SetPVInt16(3, Value); }

    // The data type keeps the sample time inside the sample date.
    bool UseTimeStamp() const { return FUseTimeStamp; }
    void SetUseTimeStamp(bool Value) { FUseTimeStamp = Value; }
    // The inventory ids of the objects.
    TStringList* IDs() const { return FIDs.get(); }

    TDataTypeLoadMode LoadMode() const { return FLoadMode; }
    void SetLoadMode(TDataTypeLoadMode Value) { FLoadMode = Value; }
    // The load range [min, max). Writing rounds: with time stamps the minimum to whole minutes and the maximum to
    // whole minutes plus one minute; without, the minimum to the whole day and the maximum to the whole day plus
    // one day.
    TDateTime LoadMinDate() const { return FLoadMinDate; }
    void SetLoadMinDate(TDateTime Value);
    TDateTime LoadMaxDate() const { return FLoadMaxDate; }
    void SetLoadMaxDate(TDateTime Value);
    // The same two fields without rounding.
    TDateTime ILoadMinDate() const { return FLoadMinDate; }
    void SetILoadMinDate(TDateTime Value) { FLoadMinDate = Value; }
    TDateTime ILoadMaxDate() const { return FLoadMaxDate; }
    void SetILoadMaxDate(TDateTime Value) { FLoadMaxDate = Value; }

private:
    bool FUseTimeStamp = false;
    std::unique_ptr<TStringList> FIDs;
    TDataTypeLoadMode FLoadMode = TDataTypeLoadMode::dtlm_all;
    TDateTime FLoadMinDate = 0;
    TDateTime FLoadMaxDate = 0;
};

} // namespace quarvo
