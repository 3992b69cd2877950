// The queries behind the record statistics of a measurement data type (TQClass_MesdataDataTypeInfo): the totals
// over the objects' ids and the count near the end that decide whether only the newest records load.
//
// The register MES_MESREG is queried for the ids of the info in batches of 100, each with the data type's
// condition (MEASUREMENTS_GetIDConditionMESREG) and bound values. Query errors pass on to the caller as the
// database layer raises them. User-interface thread only.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_MesdataDataTypeInfo;

class TQClass_MesdataDataTypeInfoLoader : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesdataDataTypeInfoLoader, TQ_Quarvo)
public:
    // Child object 1: the statistics.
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

private:
    // Runs one query per batch of ids: mlopt_GetStatParams adds to the totals, mlopt_CountTimeRange to
    // IntervalCountCount.
    void ReadIDBatches(TMESLoadOption AOption);
};

} // namespace quarvo
