/*
 * Builds and validates two parts of the grain-size tree: naming rules made of adjoining diameter
 * ranges, and area curve sets made of points with a lower and an upper percentage. Both follow the
 * same pattern, in which a top collection holds named entries and each entry owns an inner
 * collection as child 2. The inner collections add a default item when they are empty, so an entry
 * starts with something to edit. Validation sits on the named entries and reads their inner
 * collections; for area curves it can also reorder the points.
 */
#include "charts/grain/TQ_GrainConfIdents.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "primitives/TQClass_PolyPoints.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainConfIdents)
QUARVO_CLASS_IMPL(TQClass_GrainConfIdent)
QUARVO_CLASS_IMPL(TQClass_GrainConfIdentRanges)
QUARVO_CLASS_IMPL(TQClass_GrainConfIdentRange)
QUARVO_CLASS_IMPL(TQClass_GrainConfCurvesAreas)
QUARVO_CLASS_IMPL(TQClass_GrainConfCurveAreas)
QUARVO_CLASS_IMPL(TQClass_GrainConfAreas)
QUARVO_CLASS_IMPL(TQClass_GrainConfArea)

using namespace grainconf;

// ---------------------------------------------------------------------------------------------------------------
// Naming rules

void TQClass_GrainConfIdents::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfIdent::Class());
}

void TQClass_GrainConfIdents::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfIdents::GetUserClassName() const {
    return GetText(5335);
}

void TQClass_GrainConfIdents::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The minimum of 0 allows a configuration without rules, which is why this collection, unlike
    // the ranges inside a rule, adds no default item.
    CollectionInfo(CollectionOptions, TQClass_GrainConfIdent::Class(), 9, 3256, 0);
}

TQClass_GrainConfIdent* TQClass_GrainConfIdents::Ident(int Index) const {
    return ItemOf<TQClass_GrainConfIdent>(this, Index);
}

void TQClass_GrainConfIdent::InitProperties() {
    inherited::InitProperties();
    // The defaults in this method are written only when InitProperty returns true, so a property
    // for which it returns false keeps its value. The numbers 1 to 6 must stay in step with the
    // accessors of the class.
    if (InitProperty<TQ_PropertyString>(1)) SetName(QString());
    InitQuarvoClass(TQClass_GrainConfIdentRanges::Class(), 2);
    if (InitProperty<TQ_PropertyInt32>(3)) SetUpperValue(0);
    if (InitProperty<TQ_PropertyString>(4)) SetUpperSign(QString());
    if (InitProperty<TQ_PropertyInt32>(5)) SetLowerValue(0);
    if (InitProperty<TQ_PropertyString>(6)) SetLowerSign(QString());
}

void TQClass_GrainConfIdent::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfIdent::GetUserClassName() const {
    // A rule without a name still gets a readable caption, although ClassIsValid rejects the empty
    // name inside a configuration.
    return NameOrText(Name(), 5336);
}

bool TQClass_GrainConfIdent::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // A rule that does not stand below a grain-size configuration passes unchecked, even with an
    // empty name or gaps between its ranges.
    if (!HasAsParent(TQClass_GrainConfiguration::ClassNumber)) return true;
    // every check runs; the last failing one is reported
    quint16 failed = 0;
    // Later checks overwrite this code, so an empty name is reported only if all the ranges are in
    // order.
    if (Name().isEmpty()) failed = 1643;
    if (const TQClass_GrainConfIdentRanges* ranges = GetGrainConfIdentRanges()) {
        // Starting at 0 forces the first range to begin at 0. Ranges 0 to 0.002 and 0.002 to 0.063
        // pass; if the second began at 0.003, the gap would give 5341.
        double previousTo = 0;
        for (int i = 0; i < ranges->Count(); ++i) {
            const TQClass_GrainConfIdentRange* range = ranges->Range(i);
            // A missing item does not move previousTo, so the next range must join the last one
            // that was present.
            if (!range) continue;
            if (range->FromV() < 0 || range->FromV() > 2147483647.0 || range->FromV() > range->ToV()) failed = 5339;
            // The tolerance lets limits that differ only by rounding count as joined. An overlap
            // fails just as a gap does, because any larger difference is rejected in either
            // direction.
            if (!GrainSameValue(range->FromV(), previousTo)) failed = 5341;
            if (range->NameShort().isEmpty()) failed = 5340;
            // The upper limit is carried on even after a failure, so each range is measured
            // against its real predecessor and not against the last valid one.
            previousTo = range->ToV();
        }
    }
    return failed ? Invalid(ValidInfo, failed) : true;
}

TQClass_GrainConfIdentRanges* TQClass_GrainConfIdent::GetGrainConfIdentRanges() const {
    return GetObjectAs<TQClass_GrainConfIdentRanges>(2);
}

void TQClass_GrainConfIdentRanges::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfIdentRange::Class());
}

void TQClass_GrainConfIdentRanges::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Existing ranges are never altered or completed; the default is only for an empty list.
    if (Count() > 0) return;
    auto* range = AddClassToCollection<TQClass_GrainConfIdentRange>();
    range->SetNameShort(QStringLiteral("T"));
    // The lower limit is not set here and stays at the 0 from the range's own InitProperties. With
    // its short name set, the default range 0 to 0.002 therefore passes the checks in
    // TQClass_GrainConfIdent::ClassIsValid.
    range->SetToV(0.002);
}

void TQClass_GrainConfIdentRanges::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfIdentRange::Class(), 1, 3256, 1);
}

TQClass_GrainConfIdentRange* TQClass_GrainConfIdentRanges::Range(int Index) const {
    return ItemOf<TQClass_GrainConfIdentRange>(this, Index);
}

void TQClass_GrainConfIdentRange::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetFromV(0);
    if (InitProperty<TQ_PropertyReal>(2)) SetToV(0);
    if (InitProperty<TQ_PropertyString>(3)) SetName(QString());
    if (InitProperty<TQ_PropertyString>(4)) SetNameShort(QString());
}

// ---------------------------------------------------------------------------------------------------------------
// Area curves

void TQClass_GrainConfCurvesAreas::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfCurveAreas::Class());
}

void TQClass_GrainConfCurvesAreas::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfCurvesAreas::GetUserClassName() const {
    return GetText(5363);
}

void TQClass_GrainConfCurvesAreas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfCurveAreas::Class(), 9, 3256, 0);
}

void TQClass_GrainConfCurveAreas::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetName(QString());
    InitQuarvoClass(TQClass_GrainConfAreas::Class(), 2);
    InitQuarvoClass(TQClass_PolyCurve::Class(), 3);
}

void TQClass_GrainConfCurveAreas::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfCurveAreas::GetUserClassName() const {
    return NameOrText(Name(), 5363);
}

bool TQClass_GrainConfCurveAreas::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    TQClass_GrainConfAreas* areas = GetGrainConfAreas();
    // This test comes before the name check, so a new set holding just its default point passes
    // although its name is still empty.
    if (areas && areas->Count() == 1) return true;
    // Validation changes data here: an index passed to Area before the check may give a different
    // point afterwards. Points entered as 63 and then 2 end up as 2 and then 63.
    if (areas) areas->SortUp(false);
    return Name().isEmpty() ? Invalid(ValidInfo, 1643) : true;
}

TQClass_GrainConfAreas* TQClass_GrainConfCurveAreas::GetGrainConfAreas() const {
    return GetObjectAs<TQClass_GrainConfAreas>(2);
}

TQClass_PolyCurve* TQClass_GrainConfCurveAreas::GetPolyCurve() const {
    return GetObjectAs<TQClass_PolyCurve>(3);
}

void TQClass_GrainConfAreas::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfArea::Class());
}

void TQClass_GrainConfAreas::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (Count() > 0) return;
    auto* area = AddClassToCollection<TQClass_GrainConfArea>();
    // The default point spans the full band from 0 to 100 at a diameter of 63.
    area->SetDiameter(63);
    area->SetFromA(0);
    area->SetToA(100);
}

void TQClass_GrainConfAreas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfArea::Class(), 1, 3256, 1);
}

TQClass_GrainConfArea* TQClass_GrainConfAreas::Area(int Index) const {
    return ItemOf<TQClass_GrainConfArea>(this, Index);
}

void TQClass_GrainConfArea::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetDiameter(0);
    if (InitProperty<TQ_PropertyReal>(2)) SetFromA(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetToA(0);
}

QVariant TQClass_GrainConfArea::GetSortValue() const {
    // Supplies the key for the sort in TQClass_GrainConfCurveAreas::ClassIsValid; the percentages
    // play no part in the order.
    return QVariant(Diameter());
}

} // namespace quarvo
