/*
 * Holds the settings of kriging interpolations, turns one set into option text and finds a set by
 * type and name. GetOptions only reads the properties, leaving out what is switched off or
 * neutral.
 */
#include "map/ui/interpolation/TQ_InterpolSrfKriging.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQ_Property.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfKriging)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfInterpolations)

void TQClass_InterpolSrfKriging::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    for (int ident = 3; ident <= 7; ++ident) InitProperty<TQ_PropertyInt32>(ident);
    for (int ident = 8; ident <= 10; ++ident) InitProperty<TQ_PropertyReal>(ident);
    InitProperty<TQ_PropertyString>(11);
}

// Every part begins with a comma, so the result is meant to follow an earlier argument, and it is
// empty when nothing differs from the neutral values.
QString TQClass_InterpolSrfKriging::GetOptions() const {
    QString options;
    // A negative value drops the whole search block. Zero still counts as set and starts it with
    // ",SearchEnable:=true,SearchDataPerSect:=0".
    if (SearchDataPerSect() >= 0) {
        options += QStringLiteral(",SearchEnable:=true");
        options += QStringLiteral(",SearchDataPerSect:=") + QString::number(SearchDataPerSect());
        options += QStringLiteral(",SearchMinData:=") + QString::number(SearchMinData());
        options += QStringLiteral(",SearchMaxEmpty:=") + QString::number(SearchMaxEmpty());
        options += QStringLiteral(",SearchRad1:=") + QString::number(SearchRad1());
        options += QStringLiteral(",SearchRad2:=") + QString::number(SearchRad2());
        options += QStringLiteral(",SearchAngle:=") + FloatToStrGeneralPoint(SearchAngle());
    }
    // Ratio and angle are tested separately and exactly: ratio 1 with angle 30 yields the angle
    // alone.
    if (AnisotropyRatio() != 1)
        options += QStringLiteral(",AnisotropyRatio:=") + FloatToStrGeneralPoint(AnisotropyRatio());
    if (AnisotropyAngle() != 0)
        options += QStringLiteral(",AnisotropyAngle:=") + FloatToStrGeneralPoint(AnisotropyAngle());
    return options;
}

void TQClass_InterpolSrfInterpolations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InterpolSrfKriging::Class());
}

void TQClass_InterpolSrfInterpolations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfKriging::Class();
}

// Both texts must match, without regard to case. The first match in list order wins, and callers
// must expect null when there is none.
TQClass_InterpolSrfKriging* TQClass_InterpolSrfInterpolations::FindInterpolation(const QString& ATyp,
                                                                                 const QString& AName) const {
    for (int i = 0; i < Count(); ++i)
        if (auto* kriging = dynamic_cast<TQClass_InterpolSrfKriging*>(At(i));
            kriging && SameText(kriging->Typ(), ATyp) && SameText(kriging->Name(), AName))
            return kriging;
    return nullptr;
}

} // namespace quarvo
