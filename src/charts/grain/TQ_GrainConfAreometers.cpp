/*
 * Implements three groups of settings for hydrometer analyses: the instruments, the dispersing
 * agents and the default reading times, the last nested as sets, set, times and single time. Each
 * collection class names its item class when it sets up its properties and again in its collection
 * options, and hands items out by index. The ClassIsValid methods carry the rules: hydrometers and
 * agents are checked only inside a configuration, a set of times is checked anywhere, and the
 * collection of sets repairs its default instead of reporting an error. Times are compared, sorted
 * and written to records by way of MakeSeconds.
 */
#include "charts/grain/TQ_GrainConfAreometers.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TQuarvo_FormelTree.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainConfAreometers)
QUARVO_CLASS_IMPL(TQClass_GrainConfAreometer)
QUARVO_CLASS_IMPL(TQClass_GrainConfDispersions)
QUARVO_CLASS_IMPL(TQClass_GrainConfDispersion)
QUARVO_CLASS_IMPL(TQClass_GrainConfAreometerDefaultTimesSets)
QUARVO_CLASS_IMPL(TQClass_GrainConfAreometerDefaultTimesSet)
QUARVO_CLASS_IMPL(TQClass_GrainConfAreometerDefaultTimes)
QUARVO_CLASS_IMPL(TQClass_GrainConfAreometerDefaultTime)

using namespace grainconf;

namespace {

// Puts 20 in place of the temperature macro, written in any case, and tries the formula: "1 - $t$
// / 1000" is evaluated as "1 - 20 / 1000". The computed value is dropped; only whether the
// evaluation succeeds counts.
bool FormulaAt20Evaluates(const QString& AFormula) {
    double value = 0;
    return TryCalculateFormula(ReplaceAllTextIgnoreCase(AFormula, QStringLiteral("$T$"), QStringLiteral("20")), value);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Hydrometers

void TQClass_GrainConfAreometers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfAreometer::Class());
}

void TQClass_GrainConfAreometers::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfAreometers::GetUserClassName() const {
    return GetText(5780);
}

void TQClass_GrainConfAreometers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfAreometer::Class(), 9, 3256, 0);
}

TQClass_GrainConfAreometer* TQClass_GrainConfAreometers::Areometer(int Index) const {
    return ItemOf<TQClass_GrainConfAreometer>(this, Index);
}

void TQClass_GrainConfAreometer::InitProperties() {
    inherited::InitProperties();
    for (int n = 1; n <= 7; ++n)
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
    if (InitProperty<TQ_PropertyString>(8)) SetName(QString());
    if (InitProperty<TQ_PropertyReal>(9)) SetScale(0);
    // With the default of Height8 below, a new hydrometer has a span of 1.03 - 0.995 = 0.035 and
    // so meets the span rule of ClassIsValid. The dimensions start at 0, so inside a configuration
    // it stays invalid until they are entered.
    if (InitProperty<TQ_PropertyReal>(10)) SetHeight1(0.995);
    for (int n = 11; n <= 16; ++n)
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
    if (InitProperty<TQ_PropertyReal>(17)) SetHeight8(1.03);
}

void TQClass_GrainConfAreometer::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfAreometer::GetUserClassName() const {
    return NameOrText(Name(), 5780);
}

// The checks run in a fixed order and the first one that fails decides the message, so a
// hydrometer lacking both a volume and a name reports 5791 and not 1643. Outside a configuration
// an incomplete hydrometer is accepted.
bool TQClass_GrainConfAreometer::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!HasAsParent(TQClass_GrainConfiguration::Class())) return true;
    if (HeightScale() == 0 || Volume() == 0 || CrossSectionSurface() == 0 || HeightBody() == 0)
        return Invalid(ValidInfo, 5791);
    if (Name().isEmpty()) return Invalid(ValidInfo, 1643);
    // Equal heights are rejected too, since the difference must be greater than 0.
    if (Height8() - Height1() <= 0) return Invalid(ValidInfo, 5692);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Dispersing agents

void TQClass_GrainConfDispersions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfDispersion::Class());
}

void TQClass_GrainConfDispersions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfDispersions::GetUserClassName() const {
    return GetText(5797);
}

void TQClass_GrainConfDispersions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfDispersion::Class(), 9, 3256, 0);
}

TQClass_GrainConfDispersion* TQClass_GrainConfDispersions::Dispersion(int Index) const {
    return ItemOf<TQClass_GrainConfDispersion>(this, Index);
}

void TQClass_GrainConfDispersion::InitProperties() {
    inherited::InitProperties();
    for (int n = 1; n <= 3; ++n)
        if (InitProperty<TQ_PropertyString>(n)) SetPVString(n, QString());
}

void TQClass_GrainConfDispersion::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfDispersion::GetUserClassName() const {
    return NameOrText(Name(), 5797);
}

bool TQClass_GrainConfDispersion::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!HasAsParent(TQClass_GrainConfiguration::Class())) return true;
    if (Name().isEmpty()) return Invalid(ValidInfo, 1643);
    // Both formulas are tried at one temperature only, so passing here says nothing about other
    // temperatures. Density is tried only after the viscosity formula has evaluated.
    if (!FormulaAt20Evaluates(Toughness())) return Invalid(ValidInfo, 5466);
    if (!FormulaAt20Evaluates(Density())) return Invalid(ValidInfo, 5467);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Default reading times

void TQClass_GrainConfAreometerDefaultTimesSets::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfAreometerDefaultTimesSet::Class());
}

void TQClass_GrainConfAreometerDefaultTimesSets::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfAreometerDefaultTimesSets::GetUserClassName() const {
    return GetText(5456);
}

void TQClass_GrainConfAreometerDefaultTimesSets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfAreometerDefaultTimesSet::Class(), 1, 0, 0);
}

// This check changes data: when there are sets but none is flagged, it flags the first, and it
// reports the collection as valid in every case. An empty collection is left alone, so
// GetDefaultSet can still return nullptr afterwards.
bool TQClass_GrainConfAreometerDefaultTimesSets::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo&) {
    if (Count() > 0 && !GetDefaultSet()) SetDefaultSet(0);
    return true;
}

TQClass_GrainConfAreometerDefaultTimesSet* TQClass_GrainConfAreometerDefaultTimesSets::Set(int Index) const {
    return ItemOf<TQClass_GrainConfAreometerDefaultTimesSet>(this, Index);
}

// If several sets are flagged, the first in list order wins. The flag is compared with exactly 1,
// so another nonzero byte does not make a set the default.
TQClass_GrainConfAreometerDefaultTimesSet* TQClass_GrainConfAreometerDefaultTimesSets::GetDefaultSet() const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GrainConfAreometerDefaultTimesSet* set = Set(i); set && set->IsDefault() == 1) return set;
    return nullptr;
}

// Every flag is rewritten, which leaves at most one default. An index outside the list, such as
// -1, matches no set and clears them all; the next ClassIsValid of the collection then flags the
// first set again.
void TQClass_GrainConfAreometerDefaultTimesSets::SetDefaultSet(int AIndex) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GrainConfAreometerDefaultTimesSet* set = Set(i)) set->SetIsDefault(i == AIndex ? 1 : 0);
}

void TQClass_GrainConfAreometerDefaultTimesSet::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetName(QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetIsDefault(0);
    InitQuarvoClass(TQClass_GrainConfAreometerDefaultTimes::Class(), 3);
}

void TQClass_GrainConfAreometerDefaultTimesSet::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfAreometerDefaultTimesSet::GetUserClassName() const {
    return NameOrText(Name(), 5456);
}

// Each time is compared with the last one before it, and the first decrease ends the check. Equal
// neighbours are allowed: 60, 120, 120 seconds pass, while 60, 120, 90 fail at the third time. A
// set without a times object counts as valid.
bool TQClass_GrainConfAreometerDefaultTimesSet::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    const TQClass_GrainConfAreometerDefaultTimes* times = GetGrainConfAreometerDefaultTimes();
    if (!times) return true;
    // Starting at 0 lets the first time pass whatever its value, since an unsigned number cannot
    // be smaller.
    quint32 previous = 0;
    for (int i = 0; i < times->Count(); ++i) {
        const TQClass_GrainConfAreometerDefaultTime* time = times->Time(i);
        // A skipped entry leaves previous as it is, so its neighbours are compared with each
        // other.
        if (!time) continue;
        const quint32 seconds = time->MakeSeconds();
        if (seconds < previous) return Invalid(ValidInfo, 5446);
        previous = seconds;
    }
    return true;
}

TQClass_GrainConfAreometerDefaultTimes*
TQClass_GrainConfAreometerDefaultTimesSet::GetGrainConfAreometerDefaultTimes() const {
    return GetObjectAs<TQClass_GrainConfAreometerDefaultTimes>(3);
}

void TQClass_GrainConfAreometerDefaultTimes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfAreometerDefaultTime::Class());
}

// The count is tested after the inherited step, and a time is added only to an empty collection,
// so existing times stay as they are. The added time has 0 in all four parts and therefore stands
// for the start itself.
void TQClass_GrainConfAreometerDefaultTimes::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (Count() == 0) AddClassToCollection<TQClass_GrainConfAreometerDefaultTime>();
}

void TQClass_GrainConfAreometerDefaultTimes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfAreometerDefaultTime::Class(), 1, 0, 0);
}

TQClass_GrainConfAreometerDefaultTime* TQClass_GrainConfAreometerDefaultTimes::Time(int Index) const {
    return ItemOf<TQClass_GrainConfAreometerDefaultTime>(this, Index);
}

void TQClass_GrainConfAreometerDefaultTime::InitProperties() {
    inherited::InitProperties();
    for (int n = 1; n <= 4; ++n)
        if (InitProperty<TQ_PropertyInt32>(n)) SetPVInt32(n, 0);
}

// The field is a snapshot taken here. The setters and UpdateFromRecord do not touch it, so code
// that needs the time after a change calls ToDateTime.
void TQClass_GrainConfAreometerDefaultTime::InitRuntime() {
    inherited::InitRuntime();
    DateTimeValue = ToDateTime();
}

QVariant TQClass_GrainConfAreometerDefaultTime::GetSortValue() const {
    return QVariant(ToDateTime());
}

// For 1 day, 2 hours, 3 minutes and 4 seconds the sum is 86400 + 7200 + 180 + 4 = 93784. Each part
// is converted before it is multiplied, which keeps the arithmetic unsigned; up to 49710 whole
// days fit into the result.
quint32 TQClass_GrainConfAreometerDefaultTime::MakeSeconds() const {
    return quint32(Seconds()) + 60u * quint32(Minutes()) + 3600u * quint32(Hours()) + 86400u * quint32(Days());
}

// The divisor must stay a floating-point number: 21600 seconds give 0.25, whereas an integer
// division would cut every time below one day to 0.
TDateTime TQClass_GrainConfAreometerDefaultTime::ToDateTime() const {
    return MakeSeconds() / 86400.0;
}

void TQClass_GrainConfAreometerDefaultTime::CollectionItemToRecord(TQ_Quarvo* DestinationRecord) {
    if (auto* record = dynamic_cast<IQuarvoRecord*>(DestinationRecord)) record->SetValueTimeStamp(4, ToDateTime());
}

void TQClass_GrainConfAreometerDefaultTime::UpdateFromRecord(TQ_Quarvo* ARecord) {
    auto* record = dynamic_cast<IQuarvoRecord*>(ARecord);
    if (!record) return;
    // Lowers a value above the limit and corrects the record's cell at once, so that grid and
    // object agree. The excess is not carried over: 75 minutes become 59, and the hours stay
    // unchanged. Values up to the limit are returned without writing to the record.
    const auto clamped = [record](int AColumn, int AMax) {
        const int value = record->GetValueInt(AColumn);
        if (value <= AMax) return value;
        record->SetValueInt(AColumn, AMax);
        return AMax;
    };
    // Days are taken over without a limit, because there is no larger unit above them.
    SetDays(record->GetValueInt(0));
    SetHours(clamped(1, 23));
    SetMinutes(clamped(2, 59));
    SetSeconds(clamped(3, 59));
    // This has to come last, as ToDateTime reads the four parts just stored; written earlier, the
    // column would show the time from before the edit.
    record->SetValueTimeStamp(4, ToDateTime());
}

} // namespace quarvo
