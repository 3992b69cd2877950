/*
 * Sets the defaults for the scale and the labels of a time axis and answers two questions that
 * depend on more than one setting. The label object finds its scale among the objects of their
 * common parent, not through a stored pointer.
 */
#include "charts/timelines/TQClass_QDTimeAxisText.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeAxisScale)
QUARVO_CLASS_IMPL(TQClass_QDTimeAxisText)

void TQClass_QDTimeAxisScale::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAnzahlHaupt(10);
    if (InitProperty<TQ_PropertyByte>(2)) SetAnzahlTeil(1);
    if (InitProperty<TQ_PropertyByte>(3)) SetLogScale(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetSpiegel(false);
}

QString TQClass_QDTimeAxisScale::GetUserClassName() const {
    return GetText(1281);
}

void TQClass_QDTimeAxisText::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDoDraw(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetTextMode(TtatMode::tatm_absolute);
    if (InitProperty<TQ_PropertyString>(3)) SetDateTimeFormat(QStringLiteral("DD.MM.YYYY"));
    if (InitProperty<TQ_PropertyByte>(4)) SetDoDrawStartEnd(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetRelativeMode(TTimeRange::tiaxrt_days);
    if (InitProperty<TQ_PropertyByte>(6)) SetDecimals(0);
    // The angle is set only when InitQuarvoClass answers true, so otherwise the font's own angle
    // is kept.
    if (InitQuarvoClass(TQClass_Font::Class(), 7))
        if (TQClass_Font* font = Font()) font->SetFontAngle(3150);
}

QString TQClass_QDTimeAxisText::GetUserClassName() const {
    return GetText(1118);
}

// The start and end labels need both the absolute text mode and their own switch; in other modes
// the switch has no effect.
bool TQClass_QDTimeAxisText::FinalDrawStartEnd() const {
    return TextMode() == TtatMode::tatm_absolute && DoDrawStartEnd();
}

bool TQClass_QDTimeAxisText::IsLogScale() const {
    if (!ParentQuarvo) return false;
    // The first scale found decides. Without a parent or a scale the axis counts as linear.
    for (TQ_Object* item : *ParentQuarvo)
        if (const auto* scale = dynamic_cast<const TQClass_QDTimeAxisScale*>(item)) return scale->LogScale();
    return false;
}

TQClass_Font* TQClass_QDTimeAxisText::Font() const {
    return GetObjectAs<TQClass_Font>(7);
}

} // namespace quarvo
