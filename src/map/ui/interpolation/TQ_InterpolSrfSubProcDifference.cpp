/*
 * Registers the properties of a difference computation and gives it its own theme list, separate
 * from that of the process that owns it. File names and themes are handled the same way as in the
 * process class: the name is prefix plus time stamp, and new themes are passed on to the child
 * list. The collection class holds the differences and casts entries on access.
 */
#include "map/ui/interpolation/TQ_InterpolSrfSubProcDifference.h"

#include "core/TQ_Property.h"
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfSubProcDifference)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfSubProcDifferences)

void TQClass_InterpolSrfSubProcDifference::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The false default depends on InitProperty returning true, and the property must exist before
    // SetActive writes it.
    if (InitProperty<TQ_PropertyByte>(2)) SetActive(false);
    for (int ident = 3; ident <= 10; ++ident) InitProperty<TQ_PropertyString>(ident);
    InitQuarvoClass(TQClass_InterpolSrfThemes::Class(), 11, 1);
}

QString TQClass_InterpolSrfSubProcDifference::GetUserClassName() const {
    return TextOrDefault(Name(), 1042);
}

TQClass_InterpolSrfThemes* TQClass_InterpolSrfSubProcDifference::Themes() const {
    return GetObjectAs<TQClass_InterpolSrfThemes>(11);
}

QString TQClass_InterpolSrfSubProcDifference::GetDestFileBaseName() const {
    return DatPraefix() + TimeStampFile();
}

// Parsing and errors are those of the theme list; a list it rejects leaves this difference's
// themes unchanged.
TQClass_InterpolSrfTheme* TQClass_InterpolSrfSubProcDifference::AddTheme(const TStringList& AList) {
    return Themes()->AddTheme(AList);
}

void TQClass_InterpolSrfSubProcDifferences::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InterpolSrfSubProcDifference::Class());
}

QString TQClass_InterpolSrfSubProcDifferences::GetUserClassName() const {
    return QStringLiteral("weitere Berechnungen");
}

void TQClass_InterpolSrfSubProcDifferences::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfSubProcDifference::Class();
}

TQClass_InterpolSrfSubProcDifference* TQClass_InterpolSrfSubProcDifferences::Difference(int AIndex) const {
    // An entry of another class gives null, so callers should test the result.
    return dynamic_cast<TQClass_InterpolSrfSubProcDifference*>(At(AIndex));
}

} // namespace quarvo
