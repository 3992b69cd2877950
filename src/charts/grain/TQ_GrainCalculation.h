// A stored code with one value of the grain-size settings: it has no page and no help values, and is kept so that
// documents and configuration files holding it load and store it unchanged.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// Class 711: 1 Code (32 bits), 2 U (real), both without defaults.
class TQClass_GrainCalculation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainCalculation, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 711;
    void InitProperties() override;

    qint32 Code() const { return GetPVInt32(1); }
    void SetCode(qint32 Value) { SetPVInt32(1, Value); }
    double U() const { return GetPVReal(2); }
    void SetU(double Value) { SetPVReal(2, Value); }
};

} // namespace quarvo
