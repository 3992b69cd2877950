/*
 * Registers the properties of variograms, writes one as argument text and finds one by name in the
 * collection. Labels own a variogram of this class as their child 11.
 */
#include "map/ui/interpolation/TQ_InterpolSrfVariogram.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQ_Property.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfVariogram)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfVariograms)

void TQClass_InterpolSrfVariogram::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    for (int ident = 3; ident <= 7; ++ident) InitProperty<TQ_PropertyReal>(ident);
}

// The ratio and angle are written even at 1 and 0. Param1 1.5, ratio 1 and angle 0 give
// "Param1:=1.5, AnisotropyRatio:=1, AnisotropyAngle:=0" after the type, which is inserted
// unchanged. The separator is a comma with a space.
QString TQClass_InterpolSrfVariogram::GetVariogram() const {
    return QStringLiteral("VarioType:=") + VarioType() + QStringLiteral(", Param1:=") +
           FloatToStrGeneralPoint(Param1()) + QStringLiteral(", AnisotropyRatio:=") +
           FloatToStrGeneralPoint(AnisotropyRatio()) + QStringLiteral(", AnisotropyAngle:=") +
           FloatToStrGeneralPoint(AnisotropyAngle());
}

void TQClass_InterpolSrfVariograms::InitProperties() {
    inherited::InitProperties();
    // Must name the same class as CollectionClass below, which is also the class FindVariogram
    // casts to.
    LoadClassCollection(TQClass_InterpolSrfVariogram::Class());
}

void TQClass_InterpolSrfVariograms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfVariogram::Class();
}

TQClass_InterpolSrfVariogram* TQClass_InterpolSrfVariograms::FindVariogram(const QString& AName) const {
    // Scans in list order, so a later variogram whose name differs only in case is never returned.
    for (int i = 0; i < Count(); ++i)
        if (auto* variogram = dynamic_cast<TQClass_InterpolSrfVariogram*>(At(i));
            variogram && SameText(variogram->Name(), AName))
            return variogram;
    return nullptr;
}

} // namespace quarvo
