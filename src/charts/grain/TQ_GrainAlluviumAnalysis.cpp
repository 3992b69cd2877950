/*
 * Turns the hydrometer readings of a sample into grain diameters and passing percentages. The
 * analysis owns a set of readings and its own hydrometer and agent objects; ReCalc walks the
 * readings in list order, gets each diameter from CalcDiameter and each percentage from
 * CalcSquare, and in a combined analysis fits the percentages to the sieve results. Times are day
 * fractions: TimeD is the time since the start, and Time is the clock time that ReCalcTime derives
 * from it. The hydrometer's scale limits may be repaired on the way, and that change stays in the
 * stored object.
 */
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/SysUtils.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TQuarvo_FormelTree.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainAlluviumConf)
QUARVO_CLASS_IMPL(TQClass_GrainAreometer)
QUARVO_CLASS_IMPL(TQClass_GrainAreometers)
QUARVO_CLASS_IMPL(TQClass_GrainAreometerSet)
QUARVO_CLASS_IMPL(TQClass_GrainAlluviumAnalysis)

using namespace grainconf;

namespace {

constexpr quint16 InvalidReadingInterval = 5692;

// The formula with the temperature for "$T$", evaluated; false when it does not calculate.
bool EvaluateAtTemperature(const QString& AFormula, double ATemperature, double& AValue) {
    // The temperature is put in as text before the formula is parsed, so "2*$T$" at 20 is
    // evaluated as "2*20"; "$t$" works as well, since case is ignored.
    return TryCalculateFormula(
        ReplaceAllTextIgnoreCase(AFormula, QStringLiteral("$T$"), FloatToStrGeneralPoint(ATemperature)), AValue);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Hydrometer and agent copies

void TQClass_GrainAlluviumConf::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GrainConfAreometer::Class(), 1);
    InitQuarvoClass(TQClass_GrainConfDispersion::Class(), 2);
}

TQClass_GrainConfAreometer* TQClass_GrainAlluviumConf::GetGrainConfAreometer() const {
    return GetObjectAs<TQClass_GrainConfAreometer>(1);
}

TQClass_GrainConfDispersion* TQClass_GrainAlluviumConf::GetGrainConfDispersion() const {
    return GetObjectAs<TQClass_GrainConfDispersion>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Readings

void TQClass_GrainAreometer::InitProperties() {
    inherited::InitProperties();
    for (int n : {1, 2, 4, 5, 7, 8})
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
    for (int n : {3, 6})
        if (InitProperty<TQ_PropertyDateTime>(n)) SetPVTDateTime(n, 0);
}

void TQClass_GrainAreometer::AfterInitProperties() {
    inherited::AfterInitProperties();
    // R counts thousandths of density above 1, and the result is rounded to three decimals: R =
    // 12.4 gives 1012.4, rounded to 1012, and so a Density of 1.012.
    Density = std::nearbyint((R() + 1000) / 1000 * 1000) / 1000;
}

// Fills the table row of one reading from the stored results and the hydrometer's corrections. It
// computes no diameter or percentage itself, so ReCalc has to run first for columns 5, 9 and 10 to
// be current. Without a record interface or an enclosing analysis the row stays untouched.
void TQClass_GrainAreometer::CollectionItemToRecord(TQ_Quarvo* DestinationRecord) {
    auto* record = dynamic_cast<IQuarvoRecord*>(DestinationRecord);
    auto* analysis = GetParentClass<TQClass_GrainAlluviumAnalysis>();
    if (!record || !analysis) return;
    const TQClass_GrainConfAreometer* areometer = analysis->Areometer();
    const double fullKorr = areometer ? areometer->FullKorr() : 0;
    const double ct = TQClass_GrainAlluviumAnalysis::Ct(T());
    // Rounding to whole milliseconds comes before the division to seconds; otherwise a difference
    // stored as 29.9999999 s would be cut to 29 instead of 30. The sign is dropped, so a reading
    // before the start shows a positive time.
    const qint64 milliseconds = std::llround(std::fabs(Time() - analysis->StartTime()) * 86400000.0);
    record->SetValueTimeStamp(0, Time());
    record->SetValue(1, QString::number(milliseconds / 1000));
    record->SetValueReal(2, Density);
    record->SetValueReal(3, R());
    record->SetValueReal(4, R() + fullKorr);
    record->SetValueReal(5, Diameter());
    record->SetValueReal(6, T());
    record->SetValueReal(7, ct);
    // This is the same sum that ReCalc hands to CalcSquare, so the column shows the value behind
    // PassPercent.
    record->SetValueReal(8, R() + fullKorr + ct);
    record->SetValueReal(9, PassPercent());
    record->SetValueReal(10, PassPercentAll());
}

void TQClass_GrainAreometers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainAreometer::Class());
}

void TQClass_GrainAreometers::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11423);
}

QString TQClass_GrainAreometers::GetUserClassName() const {
    return GetText(5795);
}

void TQClass_GrainAreometers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The final 1 is the least count of the list, in step with AfterInitProperties of the
    // analysis, which puts a blank reading into an empty list when no default times are found.
    CollectionInfo(CollectionOptions, TQClass_GrainAreometer::Class(), 1, 5778, 1);
}

TQClass_GrainAreometer* TQClass_GrainAreometers::Reading(int Index) const {
    return ItemOf<TQClass_GrainAreometer>(this, Index);
}

// Runs from the end to the start so that removing an item does not shift those still to be
// visited. The test is on the clock time Time, not on TimeD.
void TQClass_GrainAreometers::RemoveNullAremoeters() {
    for (int i = Count() - 1; i >= 0; --i)
        if (const TQClass_GrainAreometer* reading = Reading(i); reading && reading->Time() == 0) AtFree(i);
}

void TQClass_GrainAreometerSet::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetAreometerName(QString());
    if (InitProperty<TQ_PropertyTime>(2)) SetTimeStart(0);
    InitQuarvoClass(TQClass_GrainAreometers::Class(), 3);
}

TQClass_GrainAreometers* TQClass_GrainAreometerSet::GetAreometers() const {
    return GetObjectAs<TQClass_GrainAreometers>(3);
}

// ---------------------------------------------------------------------------------------------------------------
// The analysis

void TQClass_GrainAlluviumAnalysis::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GrainAreometerSet::Class(), 1);
    InitQuarvoClass(TQClass_GrainAlluviumConf::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetMassType(TMass::dry);
    if (InitProperty<TQ_PropertyByte>(4)) SetSingleProbe(0);
    for (int n = 5; n <= 16; ++n)
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
    if (InitProperty<TQ_PropertyDateTime>(17)) {
        // The start is the current time cut to the full minute, so 14:37:52 becomes 14:37:00.
        const TDateTime now = Now();
        quint16 h = 0, m = 0, s = 0, ms = 0;
        DecodeTime(now, h, m, s, ms);
        SetStartTime(DateOf(now) + EncodeTime(h, m, 0, 0));
    }
    if (InitProperty<TQ_PropertyReal>(18)) SetPVReal(18, 0);
    if (InitProperty<TQ_PropertyByte>(19)) SetEqualDin(true);
}

// Fills an empty list with one reading per default time of the configuration, or with a single
// blank reading when there is no loaded configuration or no default set. A list that already has
// readings is left alone. A default set that exists but holds no times adds nothing.
void TQClass_GrainAlluviumAnalysis::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_GrainAreometers* readings = Readings(); readings && readings->Count() == 0) {
        const TQClass_GrainConfiguration* configuration = QuarvoGrainConfiguration;
        const TQClass_GrainConfAreometerDefaultTimesSet* defaults =
            configuration && configuration->LoadedFromFile
                ? configuration->GetAreometerDefaultTimesSets()->GetDefaultSet()
                : nullptr;
        const TQClass_GrainConfAreometerDefaultTimes* times =
            defaults ? defaults->GetGrainConfAreometerDefaultTimes() : nullptr;
        if (times) {
            for (int i = 0; i < times->Count(); ++i) {
                const TQClass_GrainConfAreometerDefaultTime* time = times->Time(i);
                if (!time) continue;
                auto* reading = readings->AddClassToCollection<TQClass_GrainAreometer>();
                // Seconds become a fraction of a day: 120 s are 120000 / 86400000, about 0.00139
                // days after the start. TimeD gets the same default time without the start added.
                reading->SetTime(StartTime() + double(time->MakeSeconds()) * 1000 / 86400000.0);
                reading->SetTimeD(time->ToDateTime());
            }
        } else {
            readings->AddClassToCollection<TQClass_GrainAreometer>();
        }
    }
    // Equal limits leave no scale to interpolate on, and CalcDiameter would raise for them. The
    // limits set here, 0.995 and 1.03, correspond to readings of -5 to 30.
    if (TQClass_GrainConfAreometer* areometer = Areometer();
        areometer && areometer->Height8() - areometer->Height1() == 0) {
        areometer->SetHeight1(0.995);
        areometer->SetHeight8(1.03);
    }
}

void TQClass_GrainAlluviumAnalysis::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11423);
}

QString TQClass_GrainAlluviumAnalysis::GetUserClassName() const {
    return GetText(5795);
}

void TQClass_GrainAlluviumAnalysis::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    grainconf::NoClipboard(ClipboardInfo);
}

// Checks only samples that use the hydrometer, and stops at the first failure with its text
// number. The name, density and mass tests come before the readings, and an empty list of readings
// passes.
bool TQClass_GrainAlluviumAnalysis::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    const TQClass_GrainMain* sample = Sample();
    if (!sample) return true;
    const TTrialType type = sample->GetAnalysisType();
    if (type == TTrialType::an_Filter || type == TTrialType::an_None || sample->Koehn() == 1) return true;
    if (!Dispersion() || Dispersion()->Name().isEmpty()) return Invalid(ValidInfo, 5465);
    if (!Areometer() || Areometer()->Name().isEmpty()) return Invalid(ValidInfo, 5366);
    if (GrainDensity() == 0) return Invalid(ValidInfo, 5333);
    if (Md() < 0) return Invalid(ValidInfo, 5430);
    const TQClass_GrainAreometers* readings = Readings();
    if (!readings || readings->Count() == 0) return true;
    TDateTime previousTime = 0;
    // Starting from the first reading's own R lets that reading pass the R test, whereas its TimeD
    // is compared with 0 and has to be above it.
    double previousR = readings->Reading(0) ? readings->Reading(0)->R() : 0;
    for (int i = 0; i < readings->Count(); ++i) {
        const TQClass_GrainAreometer* reading = readings->Reading(i);
        if (!reading) continue;
        // Times must rise strictly, while R may stay equal but not grow: R values of 20, 20, 18
        // pass, and 20, 21 fail with 5332.
        if (reading->TimeD() <= previousTime) return Invalid(ValidInfo, 5331);
        if (reading->R() > previousR) return Invalid(ValidInfo, 5332);
        previousTime = reading->TimeD();
        previousR = reading->R();
    }
    return true;
}

TQClass_GrainAreometerSet* TQClass_GrainAlluviumAnalysis::GetAreometerSet() const {
    return GetObjectAs<TQClass_GrainAreometerSet>(1);
}

TQClass_GrainAlluviumConf* TQClass_GrainAlluviumAnalysis::GetAlluviumConf() const {
    return GetObjectAs<TQClass_GrainAlluviumConf>(2);
}

TQClass_GrainAreometers* TQClass_GrainAlluviumAnalysis::Readings() const {
    const TQClass_GrainAreometerSet* set = GetAreometerSet();
    return set ? set->GetAreometers() : nullptr;
}

TQClass_GrainConfAreometer* TQClass_GrainAlluviumAnalysis::Areometer() const {
    const TQClass_GrainAlluviumConf* conf = GetAlluviumConf();
    return conf ? conf->GetGrainConfAreometer() : nullptr;
}

TQClass_GrainConfDispersion* TQClass_GrainAlluviumAnalysis::Dispersion() const {
    const TQClass_GrainAlluviumConf* conf = GetAlluviumConf();
    return conf ? conf->GetGrainConfDispersion() : nullptr;
}

TQClass_GrainMain* TQClass_GrainAlluviumAnalysis::Sample() const {
    return dynamic_cast<TQClass_GrainMain*>(ParentQuarvo);
}

bool TQClass_GrainAlluviumAnalysis::IsCombined() const {
    const TQClass_GrainMain* sample = Sample();
    return sample && sample->GetAnalysisType() == TTrialType::an_Combined;
}

// Temperature correction of a reading, a quadratic in t rounded to two decimals by way of text. At
// t = 25 the terms are 3.3 - 0.78325 - 1.48845 = 1.0283, which gives 1.03.
double TQClass_GrainAlluviumAnalysis::Ct(double t) {
    const double ct = 0.00528 * t * t - 0.03133 * t - 1.48845;
    return StrToFloat(FormatFloat(QStringLiteral("0.##"), ct));
}

// Percentage for a reading that already includes FullKorr; the caller adds that, and only the
// temperature correction is added here. With Mu = 25, R = 15 and a correction of 1.03 the result
// is 4 * 16.03 = 64.12. A Mu of 0 gives 0 instead of a division by zero.
double TQClass_GrainAlluviumAnalysis::CalcSquare(double R, double ACt) const {
    return Mu() == 0 ? 0 : 100 / Mu() * (R + ACt);
}

void TQClass_GrainAlluviumAnalysis::RepairScale() {
    TQClass_GrainConfAreometer* areometer = Areometer();
    if (!areometer || std::trunc(areometer->Height8()) != 8) return;
    areometer->SetHeight1(0.995);
    areometer->SetHeight8(1.03);
}

// Gets the diameter from the settling depth and time together with the liquid's viscosity and
// density at the reading's temperature. It returns 0 when a part is missing, a formula does not
// evaluate, the grains are not denser than the liquid or no depth results. Reversed or equal scale
// limits raise an error instead.
double TQClass_GrainAlluviumAnalysis::CalcDiameter(const TQClass_GrainAreometer& Areometer) {
    const TQClass_GrainConfAreometer* areometer = this->Areometer();
    const TQClass_GrainConfDispersion* agent = Dispersion();
    if (!areometer || !agent) return 0;
    const double corrected = Areometer.R() + areometer->FullKorr();
    double viscosity = 0;
    double liquidDensity = 0;
    if (!EvaluateAtTemperature(agent->Toughness(), Areometer.T(), viscosity) ||
        !EvaluateAtTemperature(agent->Density(), Areometer.T(), liquidDensity))
        return 0;
    double depth = 0;
    if (areometer->Volume() > 0) {
        // The repair must come before the limits are read, or u would be taken from the replaced
        // range.
        RepairScale();
        double u = areometer->Height8() - areometer->Height1();
        if (u <= 0) throw EQuarvoError::CreateRes(InvalidReadingInterval);
        double v = 0;
        // A span below 1 means the limits are densities, so they are brought to the unit of R. For
        // 0.995 to 1.03, u becomes 35 and v becomes -5.
        if (u < 1) {
            u *= 1000;
            v = (areometer->Height1() - 1) * 1000;
        }
        // The reading's place on the scale gives the depth: with u = 35 and v = -5 a corrected
        // reading of 30 adds nothing from HeightScale, one of -5 adds all of it, and one of 15
        // adds 15/35.
        depth = (1 - (corrected - v) / u) * areometer->HeightScale() + areometer->Scale() +
                (areometer->HeightBody() - areometer->Volume() / areometer->CrossSectionSurface()) * 0.5;
    }
    if (GrainDensity() - liquidDensity <= 0 || depth == 0) return 0;
    // TimeD is in days, so it is turned into seconds. A time of 0 makes the velocity infinite or
    // undefined, which the check of the radicand turns into a diameter of 0.
    const double velocity = depth / (Areometer.TimeD() * 86400);
    const double radicand = viscosity * 18.35 / (GrainDensity() - liquidDensity) * velocity;
    // a reading beyond the scale or a negative viscosity has no real diameter
    if (!(radicand > 0) || !std::isfinite(radicand)) return 0;
    return std::sqrt(radicand);
}

// Recomputes the results of all usable readings in list order; the order matters, because a
// reading uses results of the first and of the preceding one. If an input is missing or not above
// 0, it returns early and the old results stay.
void TQClass_GrainAlluviumAnalysis::ReCalc() {
    const TQClass_GrainConfAreometer* areometer = Areometer();
    const TQClass_GrainConfDispersion* agent = Dispersion();
    TQClass_GrainAreometers* readings = Readings();
    if (!(Mu() > 0) || !(Md() > 0) || !(GrainDensity() > 0) || !areometer || !agent || !readings) return;
    if (agent->Name().isEmpty() || areometer->Name().isEmpty()) return;
    const TQClass_GrainMain* sample = Sample();
    const TQClass_GrainFilterAnalysis* sieve = sample ? sample->GetFilterAnalysis() : nullptr;
    const TQClass_GrainFilterAnalysis* pre = sample ? sample->GetPreFilterAnalysis() : nullptr;
    for (int i = 0; i < readings->Count(); ++i) {
        TQClass_GrainAreometer* reading = readings->Reading(i);
        // A skipped reading keeps its earlier results, and the next reading still takes its
        // difference from them.
        if (!reading || reading->TimeD() <= 0 || reading->R() <= 0 || reading->T() <= 0) continue;
        reading->SetDiameter(CalcDiameter(*reading));
        // PassPercent has to be set before the branches below, since they all derive
        // PassPercentAll from it.
        reading->SetPassPercent(CalcSquare(reading->R() + areometer->FullKorr(), Ct(reading->T())));
        if (IsCombined() && sieve) {
            if (SingleProbe() == 1) {
                // Here the computed percentage already refers to the whole sample, so it moves to
                // PassPercentAll and PassPercent is scaled up to the fine portion. With 16 % and a
                // portion of 40 out of 200 the factor is 0.2 and PassPercent becomes 80.
                reading->SetPassPercentAll(reading->PassPercent());
                // a sieve analysis without fine portion gives no factor
                if (sieve->ProbeWeight() != 0 && sieve->PortionWeight() != 0)
                    reading->SetPassPercent(reading->PassPercentAll() /
                                            (sieve->PortionWeight() / sieve->ProbeWeight()));
            } else {
                const TQClass_GrainFilters* filters = sieve->Filters();
                // The factor comes from the last filter but one; with fewer than two filters f is
                // 0.
                const TQClass_GrainFilter* finest =
                    filters && filters->Count() >= 2 ? filters->Filter(filters->Count() - 2) : nullptr;
                const double f = finest ? finest->PassPercent() : 0;
                if (EqualDin()) {
                    // Plain scaling to the sieve result: a PassPercent of 80 with f = 20 gives 16.
                    reading->SetPassPercentAll(reading->PassPercent() * f / 100);
                } else {
                    TQClass_GrainAreometer* first = readings->Reading(0);
                    if (i == 0) first->SetPassPercentAll(f);
                    // the readings' curve joins the sieve curve at the first reading
                    const double scale = first->PassPercent() != 0 ? first->PassPercentAll() / first->PassPercent() : 0;
                    // Without a pre-sieve, f = 20 and a first PassPercent of 80 give a scale of
                    // 0.25, so a later reading at 60 comes to 20 - 20 * 0.25 = 15.
                    reading->SetPassPercentAll(first->PassPercentAll() -
                                               (first->PassPercent() - reading->PassPercent()) * scale);
                }
            }
            // The sample needs no null test here, because IsCombined is true only when there is
            // one. A pre-sieve portion of 150 out of 200 reduces 16 to 12.
            if (sample->PreSieve() && pre && pre->ProbeWeight() != 0)
                reading->SetPassPercentAll(reading->PassPercentAll() * pre->PortionWeight() / pre->ProbeWeight());
        } else {
            reading->SetPassPercentAll(reading->PassPercent());
        }
        const TQClass_GrainAreometer* previous = i > 0 ? readings->Reading(i - 1) : nullptr;
        // The remainder is the drop in PassPercent since the preceding reading, or from 100 for
        // the first: values of 80 and 60 give 20 and 20. It comes last because the single-probe
        // branch may have changed PassPercent.
        reading->SetSingleRemainderPercent(previous ? previous->PassPercent() - reading->PassPercent()
                                                    : 100 - reading->PassPercent());
    }
}

// Needed after a change of StartTime or of a TimeD, since Time is stored and not computed on
// reading. TimeD itself is not changed.
void TQClass_GrainAlluviumAnalysis::ReCalcTime() {
    const TQClass_GrainAreometers* readings = Readings();
    if (!readings) return;
    for (int i = 0; i < readings->Count(); ++i)
        if (TQClass_GrainAreometer* reading = readings->Reading(i)) reading->SetTime(StartTime() + reading->TimeD());
}

// Forces an entered reading into the hydrometer's scale and returns false when it had to change
// it, so the caller can tell the user. Without a hydrometer any reading is accepted.
bool TQClass_GrainAlluviumAnalysis::CheckinputAreometerReading(TQClass_GrainAreometer& Areometer) {
    RepairScale();
    const TQClass_GrainConfAreometer* areometer = this->Areometer();
    if (!areometer) return true;
    const double h1 = areometer->Height1();
    const double h8 = areometer->Height8();
    // On a density scale the entered Density is tested, and R is rewritten only when a limit is
    // applied: with 0.995 to 1.03, a Density of 1.045 becomes 1.03 with R = 30, and 0.99 becomes
    // 0.995 with R = -5.
    if (h8 < 2) {
        if (Areometer.Density > h8) {
            Areometer.Density = h8;
            Areometer.SetR((h8 - 1) * 1000);
            return false;
        }
        if (Areometer.Density < h1) {
            Areometer.Density = h1;
            Areometer.SetR((h1 - 1) * 1000);
            return false;
        }
        return true;
    }
    // On other scales R is tested and Density follows from it. With limits of 0 and 30, an R of 32
    // becomes 30 and Density becomes 1.03.
    const double c = h8 - h1;
    if (c <= 0) throw EQuarvoError::CreateRes(InvalidReadingInterval);
    const double low = c < 1 ? (h1 - 1) * 1000 : h1;
    const double high = c < 1 ? (h8 - 1) * 1000 : h8;
    bool inside = true;
    if (Areometer.R() > high) {
        Areometer.SetR(high);
        inside = false;
    } else if (Areometer.R() < low) {
        Areometer.SetR(low);
        inside = false;
    }
    Areometer.Density = (Areometer.R() + 1000) / 1000;
    return inside;
}

} // namespace quarvo
