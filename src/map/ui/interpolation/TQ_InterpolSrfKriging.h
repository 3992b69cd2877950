// The kriging settings of surface computations and the named arguments they give the interpolation program's grid
// command.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// Class 1483: 1 Typ, 2 Name (strings), 3 SearchDataPerSect, 4 SearchMinData, 5 SearchMaxEmpty, 6 SearchRad1,
// 7 SearchRad2 (integers), 8 SearchAngle, 9 AnisotropyRatio, 10 AnisotropyAngle (reals), 11 VariogramNames.
class TQClass_InterpolSrfKriging : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfKriging, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1483;
    void InitProperties() override;

    QString Typ() const { return GetPVString(1); }
    void SetTyp(const QString& AValue) { SetPVString(1, AValue); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& AValue) { SetPVString(2, AValue); }
    qint32 SearchDataPerSect() const { return GetPVInt32(3); }
    void SetSearchDataPerSect(qint32 AValue) { SetPVInt32(3, AValue); }
    qint32 SearchMinData() const { return GetPVInt32(4); }
    void SetSearchMinData(qint32 AValue) { SetPVInt32(4, AValue); }
    qint32 SearchMaxEmpty() const { return GetPVInt32(5); }
    void SetSearchMaxEmpty(qint32 AValue) { SetPVInt32(5, AValue); }
    qint32 SearchRad1() const { return GetPVInt32(6); }
    void SetSearchRad1(qint32 AValue) { SetPVInt32(6, AValue); }
    qint32 SearchRad2() const { return GetPVInt32(7); }
    void SetSearchRad2(qint32 AValue) { SetPVInt32(7, AValue); }
    double SearchAngle() const { return GetPVReal(8); }
    void SetSearchAngle(double AValue) { SetPVReal(8, AValue); }
    double AnisotropyRatio() const { return GetPVReal(9); }
    void SetAnisotropyRatio(double AValue) { SetPVReal(9, AValue); }
    double AnisotropyAngle() const { return GetPVReal(10); }
    void SetAnisotropyAngle(double AValue) { SetPVReal(10, AValue); }
    QString VariogramNames() const { return GetPVString(11); }
    void SetVariogramNames(const QString& AValue) { SetPVString(11, AValue); }

    // With SearchDataPerSect 0 or more ",SearchEnable:=true", ",SearchDataPerSect:=", ",SearchMinData:=",
    // ",SearchMaxEmpty:=", ",SearchRad1:=", ",SearchRad2:=" and ",SearchAngle:=" with their values; then
    // ",AnisotropyRatio:=" when the ratio is not 1 and ",AnisotropyAngle:=" when the angle is not 0. Reals in
    // general notation with ".". Empty for a negative SearchDataPerSect, ratio 1 and angle 0.
    QString GetOptions() const;
};

// Class 1484: the kriging settings.
class TQClass_InterpolSrfInterpolations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfInterpolations, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1484;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The first entry whose Typ and Name equal the texts without regard to case; null when none does.
    TQClass_InterpolSrfKriging* FindInterpolation(const QString& ATyp, const QString& AName) const;
};

} // namespace quarvo
