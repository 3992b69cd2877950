/*
 * Builds a three-level property tree: an options object holds a collection of statistics, and each
 * statistic holds a method, its combining settings, a line object and a tolerance. The
 * InitProperties methods create the slots by number, and the accessors fetch the child objects by
 * those same numbers, so both must change together. No statistic is calculated here.
 */
#include "logs/TQClass_DataSeqStatistic.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataSeqStatistic)
QUARVO_CLASS_IMPL(TQClass_DataSeqStatistics)
QUARVO_CLASS_IMPL(TQClass_DataSeqStatisticOptions)

void TQClass_DataSeqStatistic::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty returns true; otherwise the property keeps its
    // value.
    if (InitProperty<TQ_PropertyByte>(1)) SetStatisticMethod(TStatisticMethod::lin_trend);
    if (InitProperty<TQ_PropertyByte>(2)) SetCombinePerGU(false);
    if (InitProperty<TQ_PropertyString>(3)) SetCombineField(QStringLiteral("$Q1GROUND.GROUNDUNIT$"));
    InitQuarvoClass(TQClass_SignOutLine::Class(), 4);
    if (InitProperty<TQ_PropertyInt16>(5)) SetTolerance(5);
}

QString TQClass_DataSeqStatistic::GetUserClassName() const {
    switch (GetStatisticMethod()) {
    case TStatisticMethod::stm_min:
        return GetText(6152);
    case TStatisticMethod::stm_max:
        return GetText(6148);
    case TStatisticMethod::stm_mean:
        return GetText(6149);
    case TStatisticMethod::lin_trend:
        return GetText(1425);
    case TStatisticMethod::lin_toleranceBound:
        return GetText(4954);
    case TStatisticMethod::lin_transformation:
        // Leaves the switch for the general text 4902, which a value outside the listed cases also
        // gets.
        break;
    }
    return GetText(4902);
}

TQClass_SignOutLine* TQClass_DataSeqStatistic::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(4);
}

void TQClass_DataSeqStatistics::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DataSeqStatistic::Class());
}

void TQClass_DataSeqStatistics::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Runs before the sort ids are set, so the added entry is numbered too; it matches the
    // MinItemCount of 1 below.
    if (Count() == 0) AddClassToCollection<TQClass_DataSeqStatistic>();
    SetSortIDsByOrder();
}

void TQClass_DataSeqStatistics::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DataSeqStatistic::Class();
    CollectionOptions.MinItemCount = 1;
}

TQClass_DataSeqStatistic* TQClass_DataSeqStatistics::Statistic(int AIndex) const {
    // A negative index, one at or past Count(), or an entry of another class gives nullptr, so
    // callers must check.
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_DataSeqStatistic*>(CollectionItemClass(AIndex))
                                           : nullptr;
}

void TQClass_DataSeqStatisticOptions::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DataSeqStatistics::Class(), 1, 1);
}

void TQClass_DataSeqStatisticOptions::InitRuntime() {
    inherited::InitRuntime();
    // The list exists only from here until DoneRuntime, which frees it before the inherited
    // teardown.
    FProtokoll = std::make_unique<TStringList>();
}

void TQClass_DataSeqStatisticOptions::DoneRuntime() {
    FProtokoll.reset();
    inherited::DoneRuntime();
}

QString TQClass_DataSeqStatisticOptions::GetUserClassName() const {
    return GetText(1469);
}

TQClass_DataSeqStatistics* TQClass_DataSeqStatisticOptions::DataSeqStatistics() const {
    return GetObjectAs<TQClass_DataSeqStatistics>(1);
}

} // namespace quarvo
