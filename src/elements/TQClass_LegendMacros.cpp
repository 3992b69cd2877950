/*
 * Manages an ordered list of legend items, whose first entry serves as the master legend. Each
 * item holds a macro, which is a stored property, and a computed LegendText, which is plain
 * run-time state. ResetLegendTexts empties the computed texts, and GetLegendText then reads
 * whatever has been put into them since.
 */
#include "elements/TQClass_LegendMacros.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_QReportCells.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LegendMacros)

void TQClass_LegendMacros::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_LegendMacro::Class());
}

QString TQClass_LegendMacros::GetUserClassName() const {
    return GetText(3599);
}

void TQClass_LegendMacros::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_LegendMacro::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TQClass_LegendMacro* TQClass_LegendMacros::LegendMacro(int Index) const {
    // The range check and the cast both end in null, so callers need only one test.
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_LegendMacro*>(CollectionItemClass(Index)) : nullptr;
}

QString TQClass_LegendMacros::GetMasterLegendMacro() const {
    const TQClass_LegendMacro* first = LegendMacro(0);
    return first ? first->Macro() : QString();
}

// An empty result means the item exists but has no computed text yet, as after ResetLegendTexts.
QString TQClass_LegendMacros::GetLegendText(int Index) const {
    const TQClass_LegendMacro* item = LegendMacro(Index);
    return item ? item->LegendText : QStringLiteral("?");
}

void TQClass_LegendMacros::ResetLegendTexts() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_LegendMacro* item = LegendMacro(i)) item->LegendText.clear();
}

} // namespace quarvo
