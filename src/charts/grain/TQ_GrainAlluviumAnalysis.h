// The sedimentation (hydrometer) analysis of a sample: readings of a hydrometer in a settling suspension, each
// giving by Stokes' law the grain diameter that has just settled past the hydrometer and the percentage still in
// suspension. The analysis keeps its own copies of a configured hydrometer and dispersing agent.
//
// Failures: a hydrometer whose upper scale limit is not above its lower one stops CalcDiameter and
// CheckinputAreometerReading with EQuarvoError 5692. A formula that does not evaluate, a grain density not above
// the liquid density, an effective depth of 0 or a corrected reading beyond the scale (no real root) give the
// diameter 0; the reading still gets its percentage.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

namespace quarvo {

class TQClass_GrainAreometer;
class TQClass_GrainAreometers;
class TQClass_GrainAreometerSet;
class TQClass_GrainAlluviumConf;
class TQClass_GrainConfAreometer;
class TQClass_GrainConfDispersion;
class TQClass_GrainMain;

enum class TMass : quint8 { dry, wet, drywet, single };

// Class 710: 1 GrainConfAreometer, 2 GrainConfDispersion: copies of the configured hydrometer and agent.
class TQClass_GrainAlluviumConf : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainAlluviumConf, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 710;
    void InitProperties() override;
    TQClass_GrainConfAreometer* GetGrainConfAreometer() const;
    TQClass_GrainConfDispersion* GetGrainConfDispersion() const;
};

// Class 701: one reading. 1 R (reading, (density - 1) * 1000), 2 Diameter (mm, computed), 3 Time (clock time),
// 4 T (temperature in °C), 5 PassPercent (of the sedimented dry mass), 6 TimeD (elapsed, a fraction of a day),
// 7 PassPercentAll (of the whole sample), 8 SingleRemainderPercent.
class TQClass_GrainAreometer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainAreometer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 701;
    void InitProperties() override;
    // Density = (R + 1000) / 1000 rounded to 0.001.
    void AfterInitProperties() override;
    // Inside a sedimentation analysis, one row of the readings grid: 0 Time, 1 the whole seconds from StartTime
    // to Time (text), 2 Density, 3 R, 4 R + FullKorr, 5 Diameter, 6 T, 7 Ct(T), 8 R + FullKorr + Ct(T),
    // 9 PassPercent, 10 PassPercentAll.
    void CollectionItemToRecord(TQ_Quarvo* DestinationRecord) override;

    double R() const { return GetPVReal(1); }
    void SetR(double Value) { SetPVReal(1, Value); }
    double Diameter() const { return GetPVReal(2); }
    void SetDiameter(double Value) { SetPVReal(2, Value); }
    TDateTime Time() const { return GetPVTDateTime(3); }
    void SetTime(TDateTime Value) { SetPVTDateTime(3, Value); }
    double T() const { return GetPVReal(4); }
    void SetT(double Value) { SetPVReal(4, Value); }
    double PassPercent() const { return GetPVReal(5); }
    void SetPassPercent(double Value) { SetPVReal(5, Value); }
    TDateTime TimeD() const { return GetPVTDateTime(6); }
    void SetTimeD(TDateTime Value) { SetPVTDateTime(6, Value); }
    double PassPercentAll() const { return GetPVReal(7); }
    void SetPassPercentAll(double Value) { SetPVReal(7, Value); }
    double SingleRemainderPercent() const { return GetPVReal(8); }
    void SetSingleRemainderPercent(double Value) { SetPVReal(8, Value); }

    // The density of the reading (run-time).
    double Density = 0;
};

// Class 702: the readings, a collection of TQClass_GrainAreometer. Text 5795.
class TQClass_GrainAreometers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainAreometers, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 702;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainAreometer* Reading(int Index) const;
    // Frees every reading whose Time is 0.
    void RemoveNullAremoeters();
};

// Class 706: 1 AreometerName, 2 TimeStart (time), 3 Areometers.
class TQClass_GrainAreometerSet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainAreometerSet, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 706;
    void InitProperties() override;
    QString AreometerName() const { return GetPVString(1); }
    void SetAreometerName(const QString& Value) { SetPVString(1, Value); }
    double TimeStart() const { return GetPVTTime(2); }
    void SetTimeStart(double Value) { SetPVTTime(2, Value); }
    TQClass_GrainAreometers* GetAreometers() const;
};

// Class 707: text 5795, image 290, help 11423. 1 AreometerSet, 2 AlluviumConf, 3 MassType (dry), 4 SingleProbe,
// 5 WetMassCompl1, 6 Flask1, 7 DryMass1, 8 WetMass1, 9 Water1, 10 DryMassCompl2, 11 Flask2, 12 WetMassCompl3,
// 13 Flask3, 14 Mu (reduced dry mass, the divisor of the percentages), 15 Md (dry mass), 16 GrainDensity,
// 17 StartTime (now, seconds 0), 18 Cm, 19 EqualDin (true).
class TQClass_GrainAlluviumAnalysis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainAlluviumAnalysis, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 707;
    void InitProperties() override;
    // A new analysis gets one reading per default time of the configuration (when it was loaded from its file and
    // has a default set), else one empty reading; a hydrometer copy without scale interval gets 0.995 to 1.03.
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 290; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Not for sieve-only analyses or with the Koehn fine part: an agent without name (5465), a hydrometer without
    // name (5366), GrainDensity 0 (5333), Md below 0 (5430), elapsed times not increasing (5331), readings not
    // decreasing (5332).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_GrainAreometerSet* GetAreometerSet() const;
    TQClass_GrainAlluviumConf* GetAlluviumConf() const;
    TMass GetMassType() const { return TMass(GetPVByte(3)); }
    void SetMassType(TMass Value) { SetPVByte(3, quint8(Value)); }
    quint8 SingleProbe() const { return GetPVByte(4); }
    void SetSingleProbe(quint8 Value) { SetPVByte(4, Value); }
    double Mu() const { return GetPVReal(14); }
    void SetMu(double Value) { SetPVReal(14, Value); }
    double Md() const { return GetPVReal(15); }
    void SetMd(double Value) { SetPVReal(15, Value); }
    double GrainDensity() const { return GetPVReal(16); }
    void SetGrainDensity(double Value) { SetPVReal(16, Value); }
    TDateTime StartTime() const { return GetPVTDateTime(17); }
    void SetStartTime(TDateTime Value) { SetPVTDateTime(17, Value); }
    bool EqualDin() const { return GetPVBoolean(19); }
    void SetEqualDin(bool Value) { SetPVBoolean(19, Value); }

    TQClass_GrainAreometers* Readings() const;
    TQClass_GrainConfAreometer* Areometer() const;
    TQClass_GrainConfDispersion* Dispersion() const;
    // The sample's analysis type is an_Combined.
    bool IsCombined() const;
    // 0.00528 t² - 0.03133 t - 1.48845, formatted "0.##" and read back in the locale's number format.
    static double Ct(double t);
    // 0 when Mu is 0, else 100 / Mu * (R + Ct).
    double CalcSquare(double R, double ACt) const;
    // The grain diameter of the reading in mm (see the file comment for failures).
    double CalcDiameter(const TQClass_GrainAreometer& Areometer);
    // Diameter and percentages of every reading with TimeD, R and T above 0, when Mu, Md and GrainDensity are above
    // 0 and the agent and hydrometer copies have names.
    void ReCalc();
    // Time = StartTime + TimeD for every reading.
    void ReCalcTime();
    // Keeps the reading inside the hydrometer's scale; false when it was changed.
    bool CheckinputAreometerReading(TQClass_GrainAreometer& Areometer);

private:
    TQClass_GrainMain* Sample() const;
    // Older files stored the upper limit as 8.x: 0.995 and 1.03 then.
    void RepairScale();
};

} // namespace quarvo
