/*
 * Builds and checks the sieve part of the grain-size tree and supplies the grainconf helpers that
 * fill validation results, collection options and display names. A collection holds named sets,
 * each set holds its sieve list as child 2, and the list holds sieves with a number and a
 * diameter. Values live in numbered properties, so the numbers used when they are created must
 * match those in the accessors. GrainSameValue is the shared tolerance test: duplicate removal
 * uses it here, and the naming rules use it to check that their ranges join.
 */
#include "charts/grain/TQ_GrainConfFilterSets.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainConfFilterSets)
QUARVO_CLASS_IMPL(TQClass_GrainConfFilterSet)
QUARVO_CLASS_IMPL(TQClass_GrainConfFilters)
QUARVO_CLASS_IMPL(TQClass_GrainConfFilter)

namespace grainconf {

// Overwrites whatever error ValidInfo held before. The constant false result lets a ClassIsValid
// report the failure and return it in one expression.
bool Invalid(TTQ_ValidInfo& ValidInfo, quint16 AText) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = AText;
    ValidInfo.ErrorMessage = GetText(AText);
    return false;
}

void CollectionInfo(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass, quint64 AFrameOption, quint16 AHint,
                    quint16 AMinItems) {
    AOptions.CollectionClass = AItemClass;
    AOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(AFrameOption);
    AOptions.HintRes = AHint;
    AOptions.MinItemCount = AMinItems;
}

void NoClipboard(TTG_ClipboardInfo& ClipboardInfo) {
    ClipboardInfo.ClipboardInfo = {};
    ClipboardInfo.ClassChangeMsg = 0;
    ClipboardInfo.ItemsChangeMsg = 0;
    ClipboardInfo.ItemClassName.clear();
}

// Only a zero-length name falls back to the text; a name made of blanks is returned as it stands.
QString NameOrText(const QString& AName, quint16 AText) {
    return AName.isEmpty() ? GetText(AText) : AName;
}

} // namespace grainconf

using namespace grainconf;

bool GrainSameValue(double A, double B) {
    if (std::isnan(A) || std::isnan(B)) return std::isnan(A) && std::isnan(B);
    constexpr double Resolution = 1e-12;
    // The smaller magnitude scales the tolerance, with 1e-12 as the floor. Two values near 2000
    // may differ by about 2e-9, while for 0.002 the scaled 2e-15 is raised to 1e-12.
    const double epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * Resolution, Resolution);
    // The exact comparison is needed for equal infinities: their difference is NaN, which fails
    // the second test.
    return A == B || std::fabs(A - B) <= epsilon;
}

// ---------------------------------------------------------------------------------------------------------------
// Sets

void TQClass_GrainConfFilterSets::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfFilterSet::Class());
}

void TQClass_GrainConfFilterSets::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfFilterSets::GetUserClassName() const {
    return GetText(Ident() == 1 ? 5776 : 5374);
}

void TQClass_GrainConfFilterSets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfFilterSet::Class(), 9, 3256, 0);
}

void TQClass_GrainConfFilterSet::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFilterSetName(QString());
    InitQuarvoClass(TQClass_GrainConfFilters::Class(), 2);
}

void TQClass_GrainConfFilterSet::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfFilterSet::GetUserClassName() const {
    return NameOrText(FilterSetName(), 5777);
}

bool TQClass_GrainConfFilterSet::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    return FilterSetName().isEmpty() ? Invalid(ValidInfo, 1643) : true;
}

TQClass_GrainConfFilters* TQClass_GrainConfFilterSet::GetFilters() const {
    return GetObjectAs<TQClass_GrainConfFilters>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Sieves

void TQClass_GrainConfFilters::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainConfFilter::Class());
}

void TQClass_GrainConfFilters::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Keeps the list at the minimum of one item declared in GetCollectionClassInfo; a list that
    // already has sieves is left alone.
    if (Count() == 0) AddClassToCollection<TQClass_GrainConfFilter>();
}

QString TQClass_GrainConfFilters::GetUserClassName() const {
    return GetText(5778);
}

void TQClass_GrainConfFilters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainConfFilter::Class(), 1, 3256, 1);
}

TQClass_GrainConfFilter* TQClass_GrainConfFilters::Filter(int Index) const {
    return ItemOf<TQClass_GrainConfFilter>(this, Index);
}

// Compares neighbours only, so equal sizes must stand next to each other to be found. The list
// 0.063, 0.063, 0.125 loses its second entry, while 0.063, 0.125, 0.063 keeps all three. Two new
// sieves with diameter 0 are reduced to one, as 0 differs from the starting -1.
void TQClass_GrainConfFilters::RemoveDuplicates() {
    double kept = -1;
    int i = 0;
    while (i < Count()) {
        const TQClass_GrainConfFilter* filter = Filter(i);
        // An empty slot leaves kept unchanged, so the sieves on either side of it are still
        // compared with each other.
        if (!filter) {
            ++i;
            continue;
        }
        if (GrainSameValue(filter->FilterDiameter(), kept)) {
            // The index stays put because the next sieve moves into the freed place; advancing
            // here would skip it. The filter pointer must not be used after this call.
            AtFree(i);
        } else {
            kept = filter->FilterDiameter();
            ++i;
        }
    }
}

void TQClass_GrainConfFilter::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetFilterNumber(0);
    if (InitProperty<TQ_PropertyReal>(2)) SetFilterDiameter(0);
}

QString TQClass_GrainConfFilter::GetUserClassName() const {
    return GetText(5779);
}

QVariant TQClass_GrainConfFilter::GetSortValue() const {
    return QVariant(FilterDiameter());
}

} // namespace quarvo
