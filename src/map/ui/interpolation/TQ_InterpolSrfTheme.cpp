/*
 * Registers the properties of output themes and turns string lists into new themes. AddTheme
 * converts the items that can fail first, then appends an entry to the collection and fills it, so
 * a rejected list leaves no half-filled theme behind.
 */
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfTheme)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfThemes)

void TQClass_InterpolSrfTheme::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyReal>(3);
    for (int ident = 4; ident <= 9; ++ident) InitProperty<TQ_PropertyString>(ident);
}

QString TQClass_InterpolSrfTheme::GetUserClassName() const {
    return TextOrDefault(Name(), 1042);
}

void TQClass_InterpolSrfThemes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InterpolSrfTheme::Class());
}

QString TQClass_InterpolSrfThemes::GetUserClassName() const {
    return QStringLiteral("Ausgabethemen");
}

void TQClass_InterpolSrfThemes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfTheme::Class();
}

TQClass_InterpolSrfTheme* TQClass_InterpolSrfThemes::Theme(int AIndex) const {
    return dynamic_cast<TQClass_InterpolSrfTheme*>(At(AIndex));
}

TQClass_InterpolSrfTheme* TQClass_InterpolSrfThemes::AddTheme(const TStringList& AList) {
    // everything is read before the theme exists
    const QString levelText = AList.Strings(1);
    double level = 0;
    if (!levelText.isEmpty()) {
        // Works on a copy, so the global FormatSettings keep their separator. In a locale with a
        // decimal comma, "12,5" becomes "12.5" and is read as 12.5.
        TFormatSettings point = FormatSettings;
        point.DecimalSeparator = QLatin1Char('.');
        level = StrToFloat(DecimalSeparatorToPoint(levelText), point);
    }
    // Index 5 is the highest required one. Reading it before the theme is added also proves that
    // items 0 to 4 exist, so the later reads of them cannot fail on a short list.
    const int visible = StrToInt(AList.Strings(5));
    auto* theme = AddClassToCollection<TQClass_InterpolSrfTheme>();
    theme->SetTyp(AList.Strings(0));
    // An empty level text leaves the property as AddClassToCollection created it instead of
    // writing 0.
    if (!levelText.isEmpty()) theme->SetLevel(level);
    theme->SetName(AList.Strings(2));
    theme->SetLVL(AList.Strings(3));
    theme->SetGTL(AList.Strings(4));
    theme->SetVisible(quint8(visible));
    // Each optional item has its own count test: seven items set GTL2 only, nine set all three.
    if (AList.Count() > 6) theme->SetGTL2(AList.Strings(6));
    if (AList.Count() > 7) theme->SetDatName(AList.Strings(7));
    if (AList.Count() > 8) theme->SetLabelTyp(AList.Strings(8));
    return theme;
}

} // namespace quarvo
