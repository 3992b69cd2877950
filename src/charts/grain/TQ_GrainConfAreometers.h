// The hydrometers, the dispersing agents and the sets of default reading times of the grain-size configuration.
// No operation raises for missing data; a record that does not offer IQuarvoRecord is ignored.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

namespace quarvo {

class TQClass_GrainConfAreometer;
class TQClass_GrainConfAreometerDefaultTime;
class TQClass_GrainConfAreometerDefaultTimes;
class TQClass_GrainConfAreometerDefaultTimesSet;
class TQClass_GrainConfDispersion;

// Class 695: the hydrometers, a collection of TQClass_GrainConfAreometer. Text 5780, image 290, help 6318.
class TQClass_GrainConfAreometers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfAreometers, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 695;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 290; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainConfAreometer* Areometer(int Index) const;
};

// Class 693: one hydrometer. 1 HeightScale, 2 Volume, 3 CrossSectionSurface, 4 HeightBody, 5 MenKorr, 6 AreoKorr,
// 7 FullKorr, 8 Name, 9 Scale, 10 Height1 (0.995), 11-16 Height2 to Height7, 17 Height8 (1.03). The name, else
// text 5780; image 290, help 6318. Inside a configuration: a zero HeightScale, Volume, CrossSectionSurface or
// HeightBody is invalid (5791), else an empty name (1643), else Height8 - Height1 <= 0 (5692).
class TQClass_GrainConfAreometer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfAreometer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 693;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 290; }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    double HeightScale() const { return GetPVReal(1); }
    void SetHeightScale(double Value) { SetPVReal(1, Value); }
    double Volume() const { return GetPVReal(2); }
    void SetVolume(double Value) { SetPVReal(2, Value); }
    double CrossSectionSurface() const { return GetPVReal(3); }
    void SetCrossSectionSurface(double Value) { SetPVReal(3, Value); }
    double HeightBody() const { return GetPVReal(4); }
    void SetHeightBody(double Value) { SetPVReal(4, Value); }
    double MenKorr() const { return GetPVReal(5); }
    void SetMenKorr(double Value) { SetPVReal(5, Value); }
    double AreoKorr() const { return GetPVReal(6); }
    void SetAreoKorr(double Value) { SetPVReal(6, Value); }
    double FullKorr() const { return GetPVReal(7); }
    void SetFullKorr(double Value) { SetPVReal(7, Value); }
    QString Name() const { return GetPVString(8); }
    void SetName(const QString& Value) { SetPVString(8, Value); }
    double Scale() const { return GetPVReal(9); }
    void SetScale(double Value) { SetPVReal(9, Value); }
    double Height1() const { return GetPVReal(10); }
    void SetHeight1(double Value) { SetPVReal(10, Value); }
    // Height2 (11) to Height7 (16): stored, not evaluated.
    double HeightN(int N) const { return GetPVReal(9 + N); }
    void SetHeightN(int N, double Value) { SetPVReal(9 + N, Value); }
    double Height8() const { return GetPVReal(17); }
    void SetHeight8(double Value) { SetPVReal(17, Value); }
};

// Class 709: the dispersing agents, a collection of TQClass_GrainConfDispersion. Text 5797, image 205, help 6318.
class TQClass_GrainConfDispersions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfDispersions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 709;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 205; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainConfDispersion* Dispersion(int Index) const;
};

// Class 708: one dispersing agent. 1 Name, 2 Toughness (formula of the dynamic viscosity), 3 Density (formula of
// the density of the suspension liquid); both formulas take the temperature in °C for "$T$". The name, else text
// 5797; image 205, help 6318. Inside a configuration: an empty name is invalid (1643), else a viscosity formula
// that does not evaluate at 20 °C (5466), else such a density formula (5467).
class TQClass_GrainConfDispersion : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfDispersion, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 708;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 205; }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Toughness() const { return GetPVString(2); }
    void SetToughness(const QString& Value) { SetPVString(2, Value); }
    QString Density() const { return GetPVString(3); }
    void SetDensity(const QString& Value) { SetPVString(3, Value); }
};

// Class 875: the sets of default reading times, a collection of TQClass_GrainConfAreometerDefaultTimesSet. Text
// 5456, image 139, help 6318. Checking it makes the first set the default when there are sets and none is.
class TQClass_GrainConfAreometerDefaultTimesSets : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfAreometerDefaultTimesSets, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 875;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 139; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_GrainConfAreometerDefaultTimesSet* Set(int Index) const;
    // The first set whose IsDefault is 1; nullptr when there is none.
    TQClass_GrainConfAreometerDefaultTimesSet* GetDefaultSet() const;
    // IsDefault 1 for the set at AIndex, 0 for every other one.
    void SetDefaultSet(int AIndex);
};

// Class 874: 1 Name, 2 IsDefault (byte), 3 GrainConfAreometerDefaultTimes. The name, else text 5456; image 139,
// help 6318. Times that decrease in list order are invalid (5446).
class TQClass_GrainConfAreometerDefaultTimesSet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfAreometerDefaultTimesSet, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 874;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 139; }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    quint8 IsDefault() const { return GetPVByte(2); }
    void SetIsDefault(quint8 Value) { SetPVByte(2, Value); }
    TQClass_GrainConfAreometerDefaultTimes* GetGrainConfAreometerDefaultTimes() const;
};

// Class 873: the times of a set, a collection of TQClass_GrainConfAreometerDefaultTime (one empty time when
// there is none).
class TQClass_GrainConfAreometerDefaultTimes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfAreometerDefaultTimes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 873;
    void InitProperties() override;
    void AfterInitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainConfAreometerDefaultTime* Time(int Index) const;
};

// Class 872: one reading time after the start of the sedimentation, 1 Days, 2 Hours, 3 Minutes, 4 Seconds. The sort
// value is the time as a fraction of a day. In the grid of the times the columns are 0 days, 1 hours, 2 minutes,
// 3 seconds and 4 the resulting time.
class TQClass_GrainConfAreometerDefaultTime : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfAreometerDefaultTime, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 872;
    void InitProperties() override;
    void InitRuntime() override;
    QVariant GetSortValue() const override;
    // Writes the resulting time into column 4.
    void CollectionItemToRecord(TQ_Quarvo* DestinationRecord) override;
    // Reads columns 0 to 3, clamps hours to 23 and minutes and seconds to 59 (writing a clamped value back into
    // its column), then writes column 4.
    void UpdateFromRecord(TQ_Quarvo* ARecord);

    qint32 Days() const { return GetPVInt32(1); }
    void SetDays(qint32 Value) { SetPVInt32(1, Value); }
    qint32 Hours() const { return GetPVInt32(2); }
    void SetHours(qint32 Value) { SetPVInt32(2, Value); }
    qint32 Minutes() const { return GetPVInt32(3); }
    void SetMinutes(qint32 Value) { SetPVInt32(3, Value); }
    qint32 Seconds() const { return GetPVInt32(4); }
    void SetSeconds(qint32 Value) { SetPVInt32(4, Value); }

    // Seconds + 60 Minutes + 3600 Hours + 86400 Days, in unsigned 32-bit arithmetic.
    quint32 MakeSeconds() const;
    // MakeSeconds / 86400: a fraction of a day.
    TDateTime ToDateTime() const;

    // The time as a fraction of a day, set by InitRuntime.
    TDateTime DateTimeValue = 0;
};

} // namespace quarvo
