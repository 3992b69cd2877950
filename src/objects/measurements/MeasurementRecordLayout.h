// The loaded layout of a measurement record and the walks of a complex data type that the record writer and the
// record calculation share.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace quarvo {

class TQClass_DBData_DataType;
class TQClass_MeasurementDataType;
class TQDOBASDatabase;

namespace MeasurementRecordLayout {

// The fields of a loaded record.
constexpr int RecINVID = 0;
constexpr int RecINVTYPE = 1;
constexpr int RecSMPID = 2;
constexpr int RecSMPNAME = 3;
constexpr int RecSMPDATE = 4;
constexpr int RecSMPTIME = 5;
constexpr int RecPARSMPID = 6;
constexpr int RecQUARVOGUID = 7;
constexpr int RecFirstParameter = 8;

// The sub data types of the data type's groups, in order.
std::vector<TQClass_MeasurementDataType*> SubDataTypes(const TQClass_MeasurementDataType& ADataType);
// The loaded table of the entry has PARSMPID at its place.
bool HasPARSMPID(const TQClass_DBData_DataType& AEntry);
// A project id as projects have it: six characters A-Z and 0-9 (nothing that acts in a LIKE pattern).
bool IsMeasurementProjectID(const QString& AProjectID);
// Runs AWork in a transaction of its own on the connection (which holds none): committed when AWork answers true
// (it ran to the end), rolled back when it answers false (cancelled) or fails (the failure passes on). AWork's
// answer.
bool RunInOwnTransaction(TQDOBASDatabase& AConnection, const std::function<bool()>& AWork);

} // namespace MeasurementRecordLayout

} // namespace quarvo
