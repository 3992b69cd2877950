// The drawing of the groundwater column: the entries of the active page (tick, sign, depth and description texts,
// pushed down so that they do not overlap), then the arrows and connecting lines of the levels that belong
// together; the error frame of a column that could not be drawn; the drag outline and the legend symbols.
#include "logs/TQClass_DrawGWater.h"

#include "definitions/TQClass_Font.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "platform/SysUtils.h"

#include <limits>

namespace quarvo {

namespace {

// The error frames (colour values with red in the low byte).
constexpr TColor ErrorColorNoObject = 0xFF0000;
// Red: pictures exist, but the calculation is not valid or the drawing pass gave up for want of a
// master or a scale.
constexpr TColor ErrorColorWithPictures = 0x0000FF;
constexpr TColor ErrorColorNoPictures = 0xFF00FF;
// The legend item type of the groundwater signs (bit 5 of the set).
constexpr int LegendGroundwaterBit = 1 << 5;
constexpr quint8 DottedStyle = 3;

// The standards 4 and 24 share one layout: their own sign and text offsets, and pairs joined with
// fewer arrows or by a line alone.
bool IsTRC45(int ADrawTRC) {
    return ADrawTRC == 4 || ADrawTRC == 24;
}

} // namespace

// One drawing pass over the pictures of the active page.
class TQClass_DrawGWater::TDrawPass {
public:
    // The pass keeps references to its arguments, so it may not outlive the call that supplies
    // them; DrawToDevice uses it as a temporary for a single Draw.
    TDrawPass(TQClass_DrawGWater& AElement, TQuarvoDC& ADC, TQ_Quarvo* AExportGroup, TWO_System& AWorld,
              const TQL_DrawOptions& AOptions)
        : El(AElement), DC(ADC), Group(AExportGroup), World(AWorld), Options(AOptions) {}

    // False when the master or the scale is missing: nothing was drawn.
    bool Draw();

private:
    // Turns a depth into a y on the active page. Y may be used only when the result is true, and
    // PageStart, PageEnd and OutScale must be set first.
    bool PageY(double ADepth, int& Y) { return El.CalculateLayerY(PageStart, PageEnd, ADepth, OutScale, Y); }
    void SetSignColor(TColor AColor) { Outline->SetSolidSingleColor(AColor); }
    void DrawEntry(const TSVO_GWaterPic& APicture);
    void DrawTexts(const TSVO_GWaterPic& APicture, int AY, int& ASecondHeight);
    void DrawArrows(const TSVO_GWaterPic& APicture);
    void Arrow(int AY, bool ADown, bool ABottom) {
        Outline->DrawPfeil(DC, Group, World, Layer, El.DrawTRC, AY, ArrowX, ADown, ABottom);
    }
    void Line(int AY1, int AY2) {
        if (TQClass_Line* line = Outline->OutLine()) line->DrawWorld(DC, Group, World, Layer, ArrowX, AY1, ArrowX, AY2);
    }

    TQClass_DrawGWater& El;
    TQuarvoDC& DC;
    TQ_Quarvo* Group;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    const TQClass_GWaterTextOptions* Text = nullptr;
    const TQClass_GWaterGraphicOptions* Graphic = nullptr;
    std::unique_ptr<TQClass_DrawText> TextElement;
    std::unique_ptr<TQClass_SignOutLine> Outline;
    TColor SymbolColor = 0;
    // Frame elevation minus the object's own NNHoehe, or 0 when the frame does not work with
    // elevations; it is passed on to the depth text.
    double ElevationOffset = 0;
    double OutScale = 1;
    double PageStart = 0;
    double PageEnd = 0;
    // The y at which the previous drawn entry ended, including its second text block. It is the
    // reference for pushing the next entry down.
    int Last = 0;
    int SignX = 0;
    int ArrowX = 0;
    int TextX = 0;
    quint8 Layer = 0;
};

// Sets up the page range, the text and sign helpers and the colours, then goes over the pictures
// twice: entries first, arrows and connecting lines second. The picture order matters, because
// each entry is pushed down relative to the one drawn before it.
bool TQClass_DrawGWater::TDrawPass::Draw() {
    TQClass_GWater* params = El.GWaterParams();
    Text = params->TextOptions();
    Graphic = params->GraphicOptions();
    const TQClass_GraphicBasic* basic = El.GetBasic();
    Layer = basic->Layer();
    double frameElevation = 0;
    ElevationOffset = El.DATA_MFrameUseElevation(frameElevation) ? frameElevation - El.NNHoehe : 0;
    TQClass_GraphicElementar* master = El.CALC_GetMaster();
    const TQClass_ScaleParams* scale = El.INFO_GetScaleParams();
    // Leaving here, before anything is drawn, lets DrawToDevice fall through to the error frame.
    if (!master || !scale) return false;
    OutScale = scale->GetGraphicOutScaleUCS(El.INFO_GetDepthUnitSymbol());
    const int page = El.GetGraphActPage();
    // On page 1 with an automatic range the start follows from the element's distance to the
    // master's beginning: 200 units below it at a scale of 0.01 gives a start of 2. With a fixed
    // range the scale supplies the start, and later pages take it from the master.
    if (page == 1)
        PageStart = scale->AutoRange() ? (basic->YPos() - master->GetBasic()->BeginPY()) * OutScale
                                       : scale->RangeFinalFrom();
    else
        PageStart = master->GetPageBeg(page);
    PageEnd = master->GetPageEnd(page);

    TextElement = CreateRuntime<TQClass_DrawText>(&El);
    TextElement->PrepareSimpleText(&El, Layer, Text->Schriftart());
    Outline = CreateRoot<TQClass_SignOutLine>();
    SymbolColor = Graphic->Symbols()->Color();
    Outline->OutLine()->AssignClass(Graphic->Symbols());
    Outline->SetBrushSign(1, SymbolColor);
    // Starting at the element's top keeps even the first pushable entry one text line below it:
    // with the top at 100 and ATextHigh 30, a level at 110 is drawn at 130.
    Last = basic->YPos();

    // Offsets of sign, arrow and text from the element's left edge. The standard changes them only
    // when drawing to the left; the other direction uses one set for all standards.
    const int x = basic->XPos();
    int signX = 15;
    int arrowX = 60;
    int textX = 80;
    if (!Graphic->DrawToLeft()) {
        signX = 45;
        arrowX = 90;
        textX = 110;
    } else if (El.DrawTRC == 2) {
        signX = 30;
        textX = 110;
    } else if (IsTRC45(El.DrawTRC)) {
        signX = 60;
        textX = 90;
    }
    const bool fromDictionary = Graphic->SymbolColorFromDictionary();
    const TSVO_GWaterPics& pictures = *El.GWPics;
    for (int i = 0; i < pictures.Count(); ++i) {
        const TSVO_GWaterPic& picture = *pictures.At(i);
        // Kind 14 moves its sign and text 30 to the right while the arrow column stays. With x =
        // 100 and standard 4 drawn to the left, the sign is at 190, the arrow at 160 and the text
        // at 220.
        const int shift = picture.GWType == 14 ? 30 : 0;
        SignX = x + signX + shift;
        ArrowX = x + arrowX;
        TextX = x + textX + shift;
        // A GWColor of -1 means the picture has no colour of its own. The outline is shared by all
        // pictures, so the symbol colour has to be put back after each recoloured one.
        const bool recolour = fromDictionary && picture.GWColor != -1;
        if (recolour) SetSignColor(TColor(picture.GWColor));
        DrawEntry(picture);
        if (recolour) SetSignColor(SymbolColor);
    }
    // Arrows work from the exact depths, not from the pushed positions, and do not touch Last. An
    // entry that was skipped for lying below the element can therefore still get its arrows.
    if (Graphic->DrawSymbol()) {
        ArrowX = x + arrowX;
        for (int i = 0; i < pictures.Count(); ++i) {
            const TSVO_GWaterPic& picture = *pictures.At(i);
            const bool recolour = fromDictionary && picture.GWColor != -1;
            if (recolour) SetSignColor(TColor(picture.GWColor));
            DrawArrows(picture);
            if (recolour) SetSignColor(SymbolColor);
        }
    }
    return true;
}

// Draws one level at y, which may be pushed down, while y0 keeps the exact depth for the tick.
// Both early returns leave Last unchanged, so a skipped level takes no room from the following
// ones.
void TQClass_DrawGWater::TDrawPass::DrawEntry(const TSVO_GWaterPic& APicture) {
    int y0 = 0;
    if (!PageY(APicture.LG, y0)) return;
    int y = y0;
    // Kinds 8 and 9 stay at their exact depth even if they overlap the entry above, yet they still
    // set Last for the entry after them.
    const bool pushable = APicture.GWType != 8 && APicture.GWType != 9;
    if (pushable && y - Last < El.ATextHigh) y = Last + El.ATextHigh;
    const TQClass_GraphicBasic* basic = El.GetBasic();
    if (y > basic->YPos() + basic->YWide()) return;

    if (Graphic->DrawTicks() && APicture.GWType != 8) {
        const int x1 = basic->XPos() + (APicture.GWType == 10 ? 80 : 0);
        const int r = basic->XPos() + basic->XWide();
        TQClass_Line* ticks = Graphic->Ticks();
        const TColor tickColor = ticks->Color();
        const bool recolour = Graphic->TickColorFromDictionary() && APicture.GWColor != -1;
        if (recolour) ticks->SetColor(TColor(APicture.GWColor));
        // The tick is a bent line of four points that joins the sign's height y to the exact depth
        // y0 at the opposite side. Drawing to the left puts the bend 20 to 10 before the right
        // edge; otherwise it lies 10 to 20 after the start. Without a push the line is straight.
        if (Graphic->DrawToLeft())
            ticks->DrawWorldAnstrich(DC, Group, World, Layer, 4, x1, y, r - 20, y, r - 10, y0, r, y0);
        else
            ticks->DrawWorldAnstrich(DC, Group, World, Layer, 4, x1, y0, x1 + 10, y0, x1 + 20, y, r, y);
        // The colour was changed on the line of the settings themselves, so it must be restored or
        // the column would keep the dictionary colour.
        if (recolour) ticks->SetColor(tickColor);
    }
    if (Graphic->DrawSymbol()) Outline->DrawGW(DC, Group, World, Layer, El.DrawTRC, APicture.GWType, SignX, y, false);
    int secondHeight = 0;
    if (Text->DrawAText() && APicture.GWType != 9) DrawTexts(APicture, y, secondHeight);
    // The next pushable entry must clear the second text block too: y = 300 with a block height of
    // 40 gives Last = 340, and with ATextHigh 30 the next one starts at 370 or lower.
    Last = y + secondHeight;
}

// Builds two texts: the first joins the depth and the first description line, the second holds the
// second description line and Txt2. ASecondHeight is set only when the second text is drawn and
// otherwise keeps the caller's 0.
void TQClass_DrawGWater::TDrawPass::DrawTexts(const TSVO_GWaterPic& APicture, int AY, int& ASecondHeight) {
    QString first;
    QString second;
    if (Text->DrawDepth()) first = El.GetAngleTiefenText(APicture.LG, El.NNHoehe, ElevationOffset, Text->Decimals());
    // Txt separates its lines with a carriage return. Only the first two are used; further lines
    // are not drawn.
    const QStringList lines = APicture.Txt.split(QLatin1Char('\r'));
    if (Text->DrawData()) {
        const QString line1 = Trim(lines.value(0));
        if (!line1.isEmpty()) first += (first.isEmpty() ? QString() : QStringLiteral(" ")) + line1;
        if (lines.size() > 1) second = lines.at(1);
    }
    if (Text->DrawDataExt() && !APicture.Txt2.isEmpty()) {
        if (lines.size() >= 2 || !second.isEmpty())
            second += (second.isEmpty() ? QString() : QStringLiteral(" ")) + APicture.Txt2;
        else
            second = Trim(APicture.Txt2);
    }
    // Without signs the space reserved for them is dropped and the text begins at the element's
    // left edge.
    const int tx = Graphic->DrawSymbol() ? TextX : El.GetBasic()->XPos();
    TQClass_Font* font = TextElement->GetFont();
    if (!font) return;
    const TColor fontColor = font->FontColor();
    const bool recolour = Graphic->TextColorFromDictionary() && APicture.GWColor != -1;
    if (recolour) font->SetFontColor(TColor(APicture.GWColor));
    if (!first.isEmpty()) TextElement->AlignedTextOut(&DC, Group, &World, Options, 8, false, tx, AY, first, false);
    if (!second.isEmpty()) {
        const TQClass_GraphicBasic* basic = El.GetBasic();
        const int width = basic->XPos() + basic->XWide();
        TextElement->GetBasic()->SetXWide(width);
        // The height is left unlimited for the output and read back afterwards as the height of
        // the block.
        TextElement->GetBasic()->SetYWide(std::numeric_limits<qint32>::max());
        TextElement->RectangleTextOut(&DC, Group, &World, Options, 0, false,
                                      {tx, AY + 10, tx + width, std::numeric_limits<qint32>::max()}, second);
        ASecondHeight = TextElement->GetBasic()->YWide();
    }
    if (recolour) font->SetFontColor(fontColor);
}

// Draws the arrows of one level and the line to its partner, chosen by kind and standard. Without
// a partner on this page the connecting line is left out; kind 7 outside the standards 4, 22 and
// 24 needs no partner.
void TQClass_DrawGWater::TDrawPass::DrawArrows(const TSVO_GWaterPic& APicture) {
    const int kind = APicture.GWType;
    const int trc = El.DrawTRC;
    const bool trc45 = IsTRC45(trc);
    if ((kind == 2 || kind == 3) && trc == 2) return;
    int y = 0;
    const bool on = PageY(APicture.LG, y);
    const TSVO_GWaterPic* partner = El.GWPics->FindSecondGW(&APicture);
    int y2 = 0;
    const bool hasY2 = partner && PageY(partner->LG, y2);
    // the pair drawn as lines only (kinds 7 with the standards 4 and 24, 13 and 14)
    const auto linesOnly = [&] {
        if (!hasY2 || !on) return;
        // The lower end of the line stops 30 short, whichever level is deeper: y = 500 and y2 =
        // 300 give a line from 470 to 300, y2 = 700 gives one from 500 to 670.
        if (y2 < y)
            Line(y - 30, y2);
        else
            Line(y, y2 - 30);
    };
    switch (kind) {
    case 2:
        if (on) Arrow(trc45 ? y - 30 : y, true, false);
        if (hasY2) {
            if (trc45) {
                if (on) Line(y - 30, y2);
            } else {
                Arrow(y2, true, true);
                // The line ends 30 below the partner, where the partner's arrow is: y = 600 and y2
                // = 400 give a line from 600 to 430.
                if (on) Line(y, y2 + 30);
            }
        }
        break;
    case 3:
        if (on) Arrow(y, false, true);
        if (hasY2) {
            if (!trc45) Arrow(y2, false, false);
            if (on) Line(y, y2 - 30);
        }
        break;
    case 7:
        if (trc45) {
            linesOnly();
        } else if (trc == 22) {
            if (on && hasY2) {
                // The direction depends on which level is higher. Equal heights count as a deeper
                // partner both here and in the comparison below, so the two arrows agree.
                if (y2 < y)
                    Arrow(y, true, false);
                else
                    Arrow(y, false, true);
            }
            if (hasY2) {
                if (y <= y2) {
                    Arrow(y2, false, false);
                    if (on) Line(y, y2 - 30);
                } else {
                    Arrow(y2, true, true);
                    if (on) Line(y, y2 + 30);
                }
            }
        } else {
            if (on) {
                // This form has a fixed length instead of a partner: a level at 500 gets arrows at
                // 600 and 500 and a line from 600 to 530. As y is moved here, the level's own
                // position is calculated again below.
                y += 100;
                Arrow(y, true, false);
            }
            int y3 = 0;
            if (PageY(APicture.LG, y3)) {
                Arrow(y3, true, true);
                if (on) Line(y, y3 + 30);
            }
        }
        break;
    case 11:
    case 12:
        if (on) Arrow(y, true, false);
        if (hasY2) {
            Arrow(y2, false, true);
            if (on) {
                TQClass_Line* line = Outline->OutLine();
                const quint8 style = line->Style();
                // Kind 12 differs from kind 11 only in the dotted line. The style is restored
                // because the same line object serves the following pictures.
                if (kind == 12) line->SetStyle(DottedStyle);
                Line(y, y2);
                line->SetStyle(style);
            }
        }
        break;
    case 13:
    case 14:
        linesOnly();
        break;
    default:
        break;
    }
}

void TQClass_DrawGWater::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                      TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World) return;
    if (CalcOK && GWPics) {
        // An element that is not on the active page is no error, so it returns without an error
        // frame.
        if (!DRAW_IsOnPage(GetGraphActPage())) return;
        if (TDrawPass(*this, *DrawDC, ParentClass, *World, DrawOpt).Draw()) return;
    }
    if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
    if (!DATA_GetObject(0)) {
        DrawErrorFaks(DrawDC, World, ErrorColorNoObject);
    } else if (HasPict()) {
        DrawErrorFaks(DrawDC, World, ErrorColorWithPictures);
    } else if (!ElementInSectionObjectLayer()) {
        // With an object but no pictures, the frame is left out for an element in a section's
        // object layer.
        DrawErrorFaks(DrawDC, World, ErrorColorNoPictures);
    }
}

void TQClass_DrawGWater::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                                  int ByY) {
    // Only a move of the whole element gets the symbolic outline below, shifted by ByX and ByY.
    if (ActCorner != 0) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!FaksDC || !World || !basic) return;
    const int left = basic->XPos() + ByX;
    const int right = left + basic->XWide();
    const int top = basic->YPos() + ByY;
    // The triangle fills the middle third: a height of 300 gives lines at 0, 100 and 300 below the
    // top and the apex at 200.
    const int t = basic->YWide() / 3;
    World->Line(*FaksDC, left, top, right, top);
    World->Line(*FaksDC, left, top + basic->YWide(), right, top + basic->YWide());
    World->Line(*FaksDC, left, top + t, right, top + t);
    const int apexX = left + basic->XWide() / 2;
    World->Line(*FaksDC, left, top + t, apexX, top + 2 * t);
    World->Line(*FaksDC, right, top + t, apexX, top + 2 * t);
}

// Works from the loaded pictures alone, without regard to the active page or CalcOK, and hands
// over every picture, so equal signs are not filtered out here.
void TQClass_DrawGWater::LEGEND_AddItems(int ItemTypes, TQClass_LegendItems* DestinationItems) {
    const TQClass_GWaterGraphicOptions* graphic = GWaterParams()->GraphicOptions();
    if (!(ItemTypes & LegendGroundwaterBit) || !GWPics || !graphic->ShowInLegend() || !DestinationItems) return;
    for (int i = 0; i < GWPics->Count(); ++i)
        DestinationItems->AddGroundwaterLegendSymbol(*GWPics->At(i), quint16(DrawTRC), graphic->Symbols(),
                                                     graphic->SymbolColorFromDictionary());
}

} // namespace quarvo
