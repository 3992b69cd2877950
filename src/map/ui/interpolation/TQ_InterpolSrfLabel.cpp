/*
 * Sets up contour label settings and their collection on the numbered property slots of TQ_Quarvo.
 * The idents registered in InitProperties are the same ones the accessors read, so the two must
 * change together. HasFrequencies is the test that belongs before GetFrequencies, which formats
 * whatever it finds.
 */
#include "map/ui/interpolation/TQ_InterpolSrfLabel.h"

#include "core/TQ_Property.h"
#include "map/ui/interpolation/TQ_InterpolSrfVariogram.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfLabel)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfLabels)

void TQClass_InterpolSrfLabel::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    for (int ident = 2; ident <= 4; ++ident) InitProperty<TQ_PropertyInt32>(ident);
    InitProperty<TQ_PropertyByte>(5);
    InitProperty<TQ_PropertyString>(6);
    for (int ident = 7; ident <= 10; ++ident) InitProperty<TQ_PropertyInt32>(ident);
    InitQuarvoClass(TQClass_InterpolSrfVariogram::Class(), 11);
}

TQClass_InterpolSrfVariogram* TQClass_InterpolSrfLabel::InterpolSrfVariogram() const {
    return GetObjectAs<TQClass_InterpolSrfVariogram>(11);
}

// A single negative value turns the whole set off: 0, 1 and -1 give false, while 0, 1 and 0 give
// true.
bool TQClass_InterpolSrfLabel::HasFrequencies() const {
    return LabelFreqFirst() >= 0 && LabelFreqSet() >= 0 && LabelFreqSkip() >= 0;
}

// Does not check the values itself; 1, 2 and 3 give
// "FirstIndex:=1,NumberToSet:=2,NumberToSkip:=3".
QString TQClass_InterpolSrfLabel::GetFrequencies() const {
    return QStringLiteral("FirstIndex:=%1,NumberToSet:=%2,NumberToSkip:=%3")
        .arg(LabelFreqFirst())
        .arg(LabelFreqSet())
        .arg(LabelFreqSkip());
}

void TQClass_InterpolSrfLabels::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InterpolSrfLabel::Class());
}

void TQClass_InterpolSrfLabels::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfLabel::Class();
}

TQClass_InterpolSrfLabel* TQClass_InterpolSrfLabels::FindLabel(const QString& AName) const {
    // Entries of another class fail the cast and are skipped, and among equal names the lowest
    // index wins.
    for (int i = 0; i < Count(); ++i)
        if (auto* label = dynamic_cast<TQClass_InterpolSrfLabel*>(At(i)); label && SameText(label->Name(), AName))
            return label;
    return nullptr;
}

} // namespace quarvo
