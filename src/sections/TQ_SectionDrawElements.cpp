/*
 * Turns a cross-section's distance ruler and its horizontal scale bar into plain lines, rectangles
 * and texts that are added to an element list. Both elements keep their position in child 1 and
 * their settings in child 2, and read them afresh on each call. For the scale bar CalcDraw has to
 * run first: it settles step, unit and length in fields, and DRAW_GetElementList only lays these
 * out. The ruler carries a single value between calls, the text height measured in a drawing with
 * a coordinate system, which a later call without one reuses.
 */
#include "sections/TQ_SectionDrawElements.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/StringList.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQ_RenderCanvas.h"
#include "sections/TQClass_SectionSceneSettings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawSectionObjectInfo)
QUARVO_CLASS_IMPL(TQClass_DrawSectionHorScale)

// ---------------------------------------------------------------------------------------------------------------
// Distance ruler

void TQClass_DrawSectionObjectInfo::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_SectionObjectInfo::Class(), 2, 2);
}

void TQClass_DrawSectionObjectInfo::InitRuntime() {
    inherited::InitRuntime();
    // Zero holds until a drawing with a coordinate system has measured the font; until then the
    // texts start exactly at the band's middle.
    FLastTextHeight = 0;
}

void TQClass_DrawSectionObjectInfo::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawSectionObjectInfo);
}

void TQClass_DrawSectionObjectInfo::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_SectionObjectInfo* TQClass_DrawSectionObjectInfo::GetSectionObjectInfo() const {
    return GetObjectAs<TQClass_SectionObjectInfo>(2);
}

QString TQClass_DrawSectionObjectInfo::GetObjName() const {
    return GetText(8837);
}

QString TQClass_DrawSectionObjectInfo::GetUserClassName() const {
    const QString name = GetBasic() ? GetBasic()->ElementName() : QString();
    return name.isEmpty() ? GetObjName() : name;
}

bool TQClass_DrawSectionObjectInfo::BuildParameterTree(TQ_Quarvo*, int, TQClass_QuarvoTree* Tree, QString&) {
    const TQClass_LoadedQuarvoObject* object = GetDATA_FirstObject();
    if (!Tree || !object) return true;
    if (const TQClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions())
        definitions->BuildObjectTypeParameters(Tree, nullptr, object->ObjectDescriptor(), QString(), -1, -1,
                                               {TLTO_BuildFieldListOption::lbtvo_addallheadtables}, QString());
    // The node is added even when the object has no type definitions, because the three calculated
    // values belong to the section and not to the object type.
    TQClass_QuarvoTreeNode* node = Tree->AddNameDescriptorNode(nullptr, quint16(3308), QStringLiteral("CALCPARS"), 46,
                                                               nullptr);
    for (const auto& [text, descriptor] : {std::pair{8838, "%Distance"}, std::pair{3202, "%ObjectDistance"},
                                           std::pair{6130, "%ProjectionDistance"}})
        Tree->AddNameDescriptorNode(node, quint16(text), QString::fromLatin1(descriptor), 110, nullptr);
    return true;
}

bool TQClass_DrawSectionObjectInfo::GetMinElWide(int, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    ObjXWide = 20;
    ObjYBeg = ObjYEnd = 0;
    return true;
}

void TQClass_DrawSectionObjectInfo::CalcDraw(TQuarvoDC*) {
    // The DC passed in is not used; the one measurement the ruler needs is made in
    // DRAW_GetElementList.
    CalcOK = true;
    ClearScreenBuffer();
    ElementarCalcDraw();
}

void TQClass_DrawSectionObjectInfo::DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System* World,
                                                        quint8 Layer) {
    IQuarvoGraphic* graphic = nullptr;
    const TQClass_SectionObjectInfo* info = GetSectionObjectInfo();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!GetGraphicInterface(graphic) || !info || !basic) return;
    const TQClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
    const TQClass_Font* font = info->ObjectsFont();
    graphic->OBJECTS_AddRectangle(ElementList, basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide(), Layer,
                                  info->FrameStyle());
    // Without a coordinate system, as in a section break-off, nothing can be measured, so
    // FLastTextHeight keeps the value of the last drawing and the texts stay where they were.
    if (World) {
        auto measure = CreateRuntime<TQClass_DrawText>();
        measure->PrepareSimpleText(this, Layer, font);
        // The reference canvas stands in when the element has no render canvas, so that the DC has
        // something to measure with.
        QPainter* canvas = GetRenderCanvas(this);
        TQuarvoDC dc(canvas ? canvas : GetReferenceCanvas());
        TQFontSelection selection(*measure->GetFont(), World, dc, OpaqueRect, false);
        int width = 0;
        // "Xg" reaches from capital height to descender, so the height is the same for all texts
        // of the ruler, whatever their letters. The width is not used.
        measure->CalcTextExtentionNoWordBreak(&dc, World, QStringLiteral("Xg"), width, FLastTextHeight);
    }
    // Centres one text line in the band: with YWide 50 and a text height of 20 the texts start 15
    // below YPos. A font higher than the band gives a negative offset and starts above it.
    const int textY = basic->YPos() + (basic->YWide() - FLastTextHeight) / 2;
    graphic->OBJECTS_AddText(ElementList, basic->XPos() + 10, textY, Layer, options->TextCaption(), 0, font);
    const bool between = options->TextPositionType() == TSectionObjectInfoTextPosition::spoitp_BetweenObjects;
    const TQClass_SectionObjectTexts* texts = info->SectionObjectTexts();
    for (int i = 0; i < texts->Count(); ++i) {
        const TQClass_SectionObjectText* text = texts->Text(i);
        if (!text) continue;
        // An empty text is only left out as text; its object still gets the separator line below.
        if (!text->ObjectText().isEmpty()) {
            int x = text->ObjectPosition();
            // Between objects at 100 and 300 the text goes to 100 + 200 / 2 = 200. The last object
            // has no successor, so its text stays at its own position.
            if (between && i + 1 < texts->Count())
                x += (texts->Text(i + 1)->ObjectPosition() - text->ObjectPosition()) / 2;
            graphic->OBJECTS_AddText(ElementList, x, textY, Layer, text->ObjectText(), 6, font);
        }
        if (between)
            graphic->OBJECTS_AddLine(ElementList, text->ObjectPosition(), basic->YPos(), 0, basic->YWide(), Layer,
                                     info->FrameStyle()->OutLine());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Horizontal scale

void TQClass_DrawSectionHorScale::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_SectionHorScale::Class(), 2, 2);
}

void TQClass_DrawSectionHorScale::InitRuntime() {
    inherited::InitRuntime();
    // These three fields are results of CalcDraw and are not settings; a bar that has not been
    // calculated yet has length 0.
    FDisplayWorldUnits = 0;
    FDisplayLength = 0;
    FFinalUnitSymbol.clear();
}

void TQClass_DrawSectionHorScale::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawSectionHorScale);
}

void TQClass_DrawSectionHorScale::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_SectionHorScale* TQClass_DrawSectionHorScale::GetSectionHorScale() const {
    return GetObjectAs<TQClass_SectionHorScale>(2);
}

QString TQClass_DrawSectionHorScale::GetObjName() const {
    return GetText(3239);
}

QString TQClass_DrawSectionHorScale::GetUserClassName() const {
    const QString name = GetBasic() ? GetBasic()->ElementName() : QString();
    return name.isEmpty() ? GetObjName() : name;
}

TRect TQClass_DrawSectionHorScale::CalculateScreenRefreshRectangle() {
    TRect r = inherited::CalculateScreenRefreshRectangle();
    // Ticks and labels are placed outward from the bar and the end labels sit at its very ends, so
    // they can reach past the base rectangle; without the margin a refresh would miss those parts.
    r.Left -= 100;
    r.Right += 100;
    r.Top -= 50;
    r.Bottom += 50;
    return r;
}

bool TQClass_DrawSectionHorScale::GetMinElWide(int, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    ObjXWide = 20;
    ObjYBeg = ObjYEnd = 0;
    return true;
}

void TQClass_DrawSectionHorScale::CalcDraw(TQuarvoDC*) {
    const TQClass_SectionHorScale* scale = GetSectionHorScale();
    // World units per page unit, so MinWidth * d is the shortest permitted bar in world units.
    // With MinWidth 300 and d = 5 this is 1500.
    const double d = scale->DrawScale();
    const double u = scale->SectionHorScalePosition()->MinWidth() * d;
    FDisplayWorldUnits = NiceStepAtLeast(u);
    FFinalUnitSymbol = scale->SectionHorScaleGraphic()->UnitSymbol();
    // World units per displayed unit. It stays 1 unless the unit is switched below, and brings the
    // displayed step back to world units for the bar length.
    double e = 1;
    // The rounded step decides, not u itself. The Latin and the Cyrillic metre symbol are both
    // accepted and each keeps its script in the kilometre symbol; any unit other than these and ft
    // is left as it is.
    if ((FFinalUnitSymbol == QLatin1String("m") || FFinalUnitSymbol == QStringLiteral("м")) &&
        FDisplayWorldUnits >= 1000) {
        // The step is chosen anew from the converted width. For u = 1500 m it is the step for 1.5;
        // if that is 2, the bar shows 2 km and at d = 5 is 2 * 1000 / 5 = 400 page units long.
        FDisplayWorldUnits = NiceStepAtLeast(u / 1000);
        FFinalUnitSymbol = FFinalUnitSymbol == QLatin1String("m") ? QStringLiteral("km") : QStringLiteral("км");
        e = 1000;
    } else if (FFinalUnitSymbol == QLatin1String("ft") && FDisplayWorldUnits >= 5280) {
        // Dividing the old step would label the bar with an odd number, such as 10000 / 5280 =
        // 1.89 miles; rounding after the conversion keeps the label round.
        FDisplayWorldUnits = NiceStepAtLeast(u / 5280);
        FFinalUnitSymbol = QStringLiteral("mi");
        e = 5280;
    }
    // a scale of 0 draws no bar
    FDisplayLength = d > 0 ? int(DelphiRound(FDisplayWorldUnits * e / d)) : 0;
    CalcOK = true;
    ClearScreenBuffer();
    ElementarCalcDraw();
}

// The coordinate system is not needed here, since all lengths are already in page units; screen
// drawing and break-off therefore give the same bar.
void TQClass_DrawSectionHorScale::DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System*, quint8 Layer) {
    IQuarvoGraphic* graphic = nullptr;
    const TQClass_SectionHorScale* scale = GetSectionHorScale();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!GetGraphicInterface(graphic) || !scale || !basic) return;
    const TQClass_SectionHorScaleGraphic* g = scale->SectionHorScaleGraphic();
    const bool bottom = g->LabelPos() == TSectionHorScaleLabelPos::shscalel_bottom;
    const bool rectangles = g->ScaleStyle() == TSectionHorScaleStyle::shscales_rectangles;
    const int length = FDisplayLength;
    const double worldUnits = FDisplayWorldUnits;
    // With labels at the bottom the base line lies on the upper edge and everything grows
    // downward; otherwise it lies on the lower edge and everything grows upward.
    const int y0 = bottom ? basic->YPos() : basic->YPos() + basic->YWide();
    // The free width is shared out in percent: with XWide 500, length 400 and position 50 the bar
    // starts 50 to the right of XPos; 0 puts it at the left edge and 100 at the right.
    const int x0 =
        basic->XPos() + MulDiv(basic->XWide() - length, scale->SectionHorScalePosition()->RelativeHorPosition(), 100);
    const int half = length / 2;
    const int quarter = length / 4;
    // In the rectangle style the ticks are longer by the rectangle height, so that they still
    // stand out beyond the segments by TickLength.
    const int tick = g->TickLength() + (rectangles ? g->RectangleHeight() : 0);
    const int rh = g->RectangleHeight();

    // filledSegment hands out a plain pointer to this object, so it is owned here until the last
    // segment has been added.
    auto fill = CreateRoot<TQClass_SignOutLine>();
    fill->SetBrushSign(1, g->Line()->Color());
    fill->OutLine()->AssignClass(g->Line());

    graphic->OBJECTS_AddLine(ElementList, x0, y0, length, 0, Layer, g->Line());
    const auto addTick = [&](int x) {
        graphic->OBJECTS_AddLine(ElementList, x, bottom ? y0 : y0 - tick, 0, tick, Layer, g->Line());
    };
    const auto addLabel = [&](int x, double value, const QString& unit) {
        // Trimming takes off the blank that is left behind the number when the unit is empty, as
        // for all labels but the last.
        const QString text = (FloatToStrGeneralLocal(value) + QLatin1Char(' ') + unit).trimmed();
        if (bottom)
            graphic->OBJECTS_AddText(ElementList, x, y0 + tick + 5, Layer, text, 6, g->Font());
        else
            graphic->OBJECTS_AddText(ElementList, x, y0 - tick - 5, Layer, text, 14, g->Font());
    };
    const auto openSegment = [&](int a, int b) {
        graphic->OBJECTS_AddLine(ElementList, a, bottom ? y0 + rh : y0 - rh, b - a, 0, Layer, g->Line());
    };
    const auto filledSegment = [&](int a, int b) {
        graphic->OBJECTS_AddRectangle(ElementList, a, bottom ? y0 : y0 - rh, b - a, rh, Layer, fill.get());
    };

    addTick(x0);
    addLabel(x0, 0, QString());
    // A division count other than 2 or 4 gives only the two end ticks and labels, with no segments
    // even in the rectangle style.
    if (g->Divisions() == 2) {
        addTick(x0 + half);
        addLabel(x0 + half, worldUnits / 2, QString());
        // An open segment adds only its outer edge: the base line and the ticks already close the
        // other three sides. Open and filled parts alternate, beginning with an open one.
        if (rectangles) {
            openSegment(x0, x0 + half);
            filledSegment(x0 + half, x0 + length);
        }
    } else if (g->Divisions() == 4) {
        addTick(x0 + quarter);
        addLabel(x0 + quarter, worldUnits / 4, QString());
        addTick(x0 + half);
        addLabel(x0 + half, worldUnits / 2, QString());
        // Measured back from the right end, so that the rounding of length / 4 falls into the
        // middle: for length 403 the marks are at 100, 201 and 303, and both outer parts are 100
        // wide.
        addTick(x0 + length - quarter);
        addLabel(x0 + length - quarter, worldUnits - worldUnits / 4, QString());
        if (rectangles) {
            openSegment(x0, x0 + quarter);
            filledSegment(x0 + quarter, x0 + half);
            openSegment(x0 + half, x0 + length - quarter);
            filledSegment(x0 + length - quarter, x0 + length);
        }
    }
    addTick(x0 + length);
    addLabel(x0 + length, worldUnits, FFinalUnitSymbol);
}

} // namespace quarvo
