/*
 * Gives a layout's scale bar its default values, child objects and tree nodes, and turns its
 * settings into rectangles and a label. The map scale bar holds the parameters, which in turn hold
 * the bar, its text and the two segment fills. Children are fetched by the slot number under which
 * InitProperties created them, so both places must agree. Drawing converts page units to map
 * units, cuts the length to a round value and converts that back into segment widths. The fills of
 * new parameters are coloured in AfterInitProperties, which depends on flags set by
 * InitProperties.
 */
#include "map/model/TQClass_VYRA_MapScaleBar.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_Interfaces.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ScaleBar)
QUARVO_CLASS_IMPL(TQClass_ScaleBarText)
QUARVO_CLASS_IMPL(TQClass_ScaleBarParams)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapScaleBar)

namespace {

// The alignment code of a text centred above its anchor point's line (the label under the bar).
constexpr quint16 LabelAlignment = 6;

} // namespace

// ---- bar ----

void TQClass_ScaleBar::InitProperties() {
    inherited::InitProperties();
    // Four dividers make five segments. The "m" of slot 2 does not reach the label, whose unit is
    // the AMapUnits argument of GetElementList.
    if (InitProperty<TQ_PropertyByte>(1)) SetDividers(4);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QStringLiteral("m"));
    if (InitProperty<TQ_PropertyByte>(3)) SetAlignment(TAlignment::taLeftJustify);
}

void TQClass_ScaleBar::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10572);
}

QString TQClass_ScaleBar::GetUserClassName() const {
    return GetText(1117);
}

void TQClass_ScaleBarText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Font::Class(), 1);
}

void TQClass_ScaleBarText::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10573);
}

QString TQClass_ScaleBarText::GetUserClassName() const {
    return GetText(1118);
}

TQClass_Font* TQClass_ScaleBarText::Font() const {
    return GetObjectAs<TQClass_Font>(1);
}

// ---- parameters ----

void TQClass_ScaleBarParams::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ScaleBar::Class(), 1, 1);
    InitQuarvoClass(TQClass_ScaleBarText::Class(), 2, 2);
    // The results are kept because the colours are set later, in AfterInitProperties, and loaded
    // bars must not be overwritten there.
    FNewFirstBar = InitQuarvoClass(TQClass_SignOutLine::Class(), 3, 3);
    FNewSecondBar = InitQuarvoClass(TQClass_SignOutLine::Class(), 4, 4);
}

void TQClass_ScaleBarParams::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (FNewFirstBar)
        if (TQClass_SignOutLine* bar = FirstBar()) bar->SetSolidSingleColor(0);
    if (FNewSecondBar)
        if (TQClass_SignOutLine* bar = SecondBar()) {
            // White segments would vanish on white paper without an outline, so theirs is set to
            // black.
            bar->SetSolidSingleColor(0xFFFFFF);
            if (TQClass_Line* outline = bar->OutLine()) outline->SetColor(0);
        }
    // Cleared so that a further call does not reset colours changed in the meantime.
    FNewFirstBar = FNewSecondBar = false;
}

void TQClass_ScaleBarParams::InitHelp() {
    inherited::InitHelp();
    // Both fills are of the same class, so their separate help topics are assigned here by the
    // owner.
    if (TQClass_SignOutLine* bar = FirstBar()) bar->SetHelpClassID(10560);
    if (TQClass_SignOutLine* bar = SecondBar()) bar->SetHelpClassID(10561);
}

QString TQClass_ScaleBarParams::GetUserClassName() const {
    return GetText(2494);
}

TQClass_ScaleBar* TQClass_ScaleBarParams::ScaleBar() const {
    return GetObjectAs<TQClass_ScaleBar>(1);
}

TQClass_ScaleBarText* TQClass_ScaleBarParams::ScaleBarText() const {
    return GetObjectAs<TQClass_ScaleBarText>(2);
}

TQClass_SignOutLine* TQClass_ScaleBarParams::FirstBar() const {
    return GetObjectAs<TQClass_SignOutLine>(3);
}

TQClass_SignOutLine* TQClass_ScaleBarParams::SecondBar() const {
    return GetObjectAs<TQClass_SignOutLine>(4);
}

// ---- map scale bar ----

void TQClass_VYRA_MapScaleBar::InitProperties() {
    inherited::InitProperties();
    // A new scale bar starts switched off. GetElementList reads neither this flag nor the width
    // percentage of slot 6; its caller has to apply both.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawScaleBar(false);
    if (InitProperty<TQ_PropertyInt16>(2)) SetX1(0);
    if (InitProperty<TQ_PropertyInt16>(3)) SetY1(0);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, 20);
    InitQuarvoClass(TQClass_ScaleBarParams::Class(), 5, 0);
    if (InitProperty<TQ_PropertyInt16>(6)) SetScaleBarWidthPercent(20);
}

void TQClass_VYRA_MapScaleBar::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10569);
}

QString TQClass_VYRA_MapScaleBar::GetUserClassName() const {
    return GetText(8144);
}

void TQClass_VYRA_MapScaleBar::TreeViewUI_CreateChildNodes() {
    const TQClass_ScaleBarParams* params = ScaleBarParams();
    // The parameters get no node of their own; their children are attached directly to this one,
    // and a missing child is left out.
    if (!TreeViewUI_HasConnection() || !params) return;
    for (TQ_Quarvo* child :
         {static_cast<TQ_Quarvo*>(params->ScaleBar()), static_cast<TQ_Quarvo*>(params->ScaleBarText()),
          static_cast<TQ_Quarvo*>(params->FirstBar()), static_cast<TQ_Quarvo*>(params->SecondBar())})
        if (child) TreeViewUI_AddChildClass(child);
}

TQClass_ScaleBarParams* TQClass_VYRA_MapScaleBar::ScaleBarParams() const {
    return GetObjectAs<TQClass_ScaleBarParams>(5);
}

double TQClass_VYRA_MapScaleBar::RoundBarLength(double AWantedLength, int ASegments) {
    // Infinity and NaN are refused too, as their text has no digits to cut.
    if (ASegments <= 0 || AWantedLength == 0 || !std::isfinite(AWantedLength)) return 0;
    // general notation with "." whatever the user's settings
    QString text = QString::number(AWantedLength / ASegments, 'g', 15);
    bool firstDigit = false;
    for (QChar& c : text) {
        // Digits are cut, not rounded: a wanted length of 1234 in 5 segments gives "246.8", then
        // "200.0", and a result of 1000. Leading zeros are passed over, so "0.037" becomes
        // "0.030". The loop ends at the "e" of an exponent, which keeps the magnitude.
        if (c == QLatin1Char('.')) continue;
        if (!c.isDigit()) break;
        if (firstDigit)
            c = QLatin1Char('0');
        else if (c != QLatin1Char('0'))
            firstDigit = true;
    }
    return text.toDouble() * ASegments;
}

void TQClass_VYRA_MapScaleBar::GetElementList(TQClass_GraphicObjects* AElementList, int ALayer, double VEXMin,
                                              double VEXMax, int AScreenMapWidth, int AScreenScaleWidth,
                                              const QString& AMapUnits) {
    IQuarvoGraphic* graphic = nullptr;
    const TQClass_ScaleBarParams* params = ScaleBarParams();
    const TQClass_ScaleBar* bar = params ? params->ScaleBar() : nullptr;
    // ParentSupports stands last because it fills graphic; the pointer is usable only once this
    // test has been passed.
    if (!AElementList || !bar || AScreenMapWidth == 0 || !ParentSupports(graphic)) return;
    // An extent of 10000 map units on 1000 page units gives 10 per page unit. A wanted width of
    // 230 is then 2300 map units, cut to 2000 in 5 segments, which is 200 page units or 40 per
    // segment.
    const double unitsPerPageUnit = (VEXMax - VEXMin) / AScreenMapWidth;
    const double wanted = AScreenScaleWidth * unitsPerPageUnit;
    const int segments = bar->Dividers() + 1;
    const double total = RoundBarLength(wanted, segments);
    // Guards the division below, for instance when VEXMin equals VEXMax.
    if (unitsPerPageUnit == 0 || total == 0) return;
    // halves round to even
    const int width = int(std::nearbyint(total / unitsPerPageUnit)) / segments;
    if (width <= 0) return;
    const TAlignment alignment = bar->Alignment();
    const int x1 = X1();
    const int y1 = Y1();
    const int half = (segments * width) / 2;
    for (int k = 0; k < segments; ++k) {
        int x = x1 + k * width;
        // With X1 at 300 and five segments of 40, a right-aligned bar starts with the segment at
        // 260 and runs left to 100; a centred one covers 200 to 400.
        if (alignment == TAlignment::taRightJustify)
            x = x1 - (k + 1) * width;
        else if (alignment == TAlignment::taCenter)
            x = x1 - half + k * width;
        graphic->OBJECTS_AddRectangle(AElementList, x, y1, width, ScaleBarHeight(), ALayer,
                                      k % 2 == 0 ? params->FirstBar() : params->SecondBar());
    }
    // A centred bar already has its middle at X1, so just the other two alignments shift the
    // label.
    int labelX = x1;
    if (alignment == TAlignment::taLeftJustify)
        labelX = x1 + half;
    else if (alignment == TAlignment::taRightJustify)
        labelX = x1 - half;
    const TQClass_Font* font = params->ScaleBarText() ? params->ScaleBarText()->Font() : nullptr;
    graphic->OBJECTS_AddText(AElementList, labelX, y1 + ScaleBarHeight() + 5, ALayer,
                             FloatToStr(total) + QLatin1Char(' ') + AMapUnits, LabelAlignment, font);
}

} // namespace quarvo
