// The variograms of kriging computations and the parameter text the interpolation program's grid command takes.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// Class 1485: 1 VarioType, 2 Name (strings), 3 Param1, 4 Param2, 5 Power, 6 AnisotropyRatio, 7 AnisotropyAngle
// (reals).
class TQClass_InterpolSrfVariogram : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfVariogram, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1485;
    void InitProperties() override;

    QString VarioType() const { return GetPVString(1); }
    void SetVarioType(const QString& AValue) { SetPVString(1, AValue); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& AValue) { SetPVString(2, AValue); }
    double Param1() const { return GetPVReal(3); }
    void SetParam1(double AValue) { SetPVReal(3, AValue); }
    double Param2() const { return GetPVReal(4); }
    void SetParam2(double AValue) { SetPVReal(4, AValue); }
    double Power() const { return GetPVReal(5); }
    void SetPower(double AValue) { SetPVReal(5, AValue); }
    double AnisotropyRatio() const { return GetPVReal(6); }
    void SetAnisotropyRatio(double AValue) { SetPVReal(6, AValue); }
    double AnisotropyAngle() const { return GetPVReal(7); }
    void SetAnisotropyAngle(double AValue) { SetPVReal(7, AValue); }

    // "VarioType:=" type ", Param1:=" p1 ", AnisotropyRatio:=" ratio ", AnisotropyAngle:=" angle, the reals in
    // general notation with "."; Param2 and Power are not part of it.
    QString GetVariogram() const;
};

// Class 1486: the variograms.
class TQClass_InterpolSrfVariograms : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfVariograms, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1486;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The first variogram whose Name (property 2) equals the text without regard to case; null when none does.
    TQClass_InterpolSrfVariogram* FindVariogram(const QString& AName) const;
};

} // namespace quarvo
