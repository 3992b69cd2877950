// The protocol of a data change: the parameters that it added, changed, ignored, deleted or failed on, each kind as
// a text of names joined by ";" with its count. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// The kind of a protocol entry; selects the pairs 1-2 ... 9-10.
enum class dcpType : quint8 { dcpAdd, dcpChange, dcpIgnore, dcpDelete, dcpError };

// Class 1105: 1 ParameterAdd, 2 ParameterAddCount, 3 ParameterChange, 4 ParameterChangeCount, 5 ParameterIgnore,
// 6 ParameterIgnoreCount, 7 ParameterDelete, 8 ParameterDeleteCount, 9 ParameterError, 10 ParameterErrorCount (the
// counts 16-bit signed, 0).
class TQClass_DataChangeProtocol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataChangeProtocol, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1105;
    void InitProperties() override;

    // The list and the count of the kind.
    QString Parameters(dcpType ADcpType) const;
    qint16 ParameterCount(dcpType ADcpType) const;
    // The list becomes the parameter when it was empty, else list + ";" + parameter; the count grows by one.
    void AddParameter(dcpType ADcpType, const QString& AParameter);
    // All five lists emptied and the counts 0.
    void Reset();

    QString ParameterAdd() const { return GetPVString(1); }
    qint16 ParameterAddCount() const { return GetPVInt16(2); }
    QString ParameterChange() const { return GetPVString(3); }
    qint16 ParameterChangeCount() const { return GetPVInt16(4); }
    QString ParameterIgnore() const { return GetPVString(5); }
    qint16 ParameterIgnoreCount() const { return GetPVInt16(6); }
    QString ParameterDelete() const { return GetPVString(7); }
    qint16 ParameterDeleteCount() const { return GetPVInt16(8); }
    QString ParameterError() const { return GetPVString(9); }
    qint16 ParameterErrorCount() const { return GetPVInt16(10); }
};

} // namespace quarvo
