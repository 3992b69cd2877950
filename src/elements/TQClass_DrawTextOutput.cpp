// The text-output service of the text element: the operations through which other elements measure and draw
// their texts with a temporary text element.
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQ_RenderCanvas.h"

#include <QScopeGuard>

namespace quarvo {

namespace {

// The context a measurement runs on: the caller's, else the element's render canvas, else the reference canvas.
class TMeasureDC {
public:
    // A non-null ADC is used as it stands and FOwn then wraps a null painter. Only without ADC is
    // a painter looked up for FOwn. Both branches of the conditional are lvalues, so FDC refers to
    // the caller's context or to FOwn and copies neither.
    TMeasureDC(TQuarvoDC* ADC, TQ_Quarvo* AElement) : FOwn(OwnPainter(ADC, AElement)), FDC(ADC ? *ADC : FOwn) {}
    TQuarvoDC& DC() { return FDC; }

private:
    static QPainter* OwnPainter(TQuarvoDC* ADC, TQ_Quarvo* AElement) {
        if (ADC) return nullptr;
        QPainter* Canvas = GetRenderCanvas(AElement);
        return Canvas ? Canvas : GetReferenceCanvas();
    }
    TQuarvoDC FOwn;
    TQuarvoDC& FDC;
};

} // namespace

// Sets up the temporary element without measuring anything, so a measuring or drawing call has to
// follow. RTF handling is switched off so that the text counts as plain text. A null AFont leaves
// the element's present font in place.
void TQClass_DrawText::PrepareSimpleText(TQ_Quarvo* AParentQuarvo, quint8 Layer, const TQClass_Font* AFont) {
    ParentQuarvo = AParentQuarvo;
    GetBasic()->SetLayer(Layer);
    GetTextParams()->SetAsRTF(false);
    if (AFont) GetFont()->AssignClass(AFont);
}

void TQClass_DrawText::SetProperties(int XPos, int YPos, quint8 Layer, const QString& AText, quint16 AAlign,
                                     const TQClass_Font* AFont, TQuarvoDC* CalcDC) {
    TQClass_GraphicBasic* Basic = GetBasic();
    Basic->SetXPos(XPos);
    Basic->SetYPos(YPos);
    Basic->SetLayer(Layer);
    AddStyle(32);
    GetTextParams()->SetText(AText);
    if (AFont) GetFont()->AssignClass(AFont);
    // The alignment is set after the font is assigned, so AAlign wins over the alignment that
    // AFont brings along.
    GetFont()->SetTextAlign(AAlign);
    // Both calculations read the position, text and font set above and therefore come last.
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

// AXWide is input and output: it goes in as the element's width and comes back as the width found
// by CalcExtention. No font is selected here, so the caller has to hold a selection on the same
// context, as PointTextRect does.
void TQClass_DrawText::CalcTextExtentionNoWordBreak(TQuarvoDC* CalcDC, TWO_System* World, const QString& AText,
                                                    int& AXWide, int& AYWide) {
    TQClass_GraphicBasic* Basic = GetBasic();
    Basic->SetXPos(0);
    Basic->SetYPos(0);
    Basic->SetXWide(AXWide);
    OutPutText = AText;
    CalcExtention(CalcDC, World, FRTextXWide, FRTextYWide, FMLineTextXWide);
    AXWide = Basic->XWide();
    AYWide = Basic->YWide();
}

// Breaks the text at GivenXWide and returns the width of the longest line, which may be smaller
// than the given one. Word break stays switched on in the text parameters afterwards, and
// OutPutText keeps the measured text.
void TQClass_DrawText::CalcTextExtentionWordBreak(TQuarvoDC* CalcDC, TWO_System* World, const QString& AText,
                                                  int GivenXWide, int& AXWide, int& AYWide) {
    TQClass_GraphicBasic* Basic = GetBasic();
    GetTextParams()->SetWordBreak(true);
    Basic->SetXPos(0);
    Basic->SetYPos(0);
    Basic->SetXWide(GivenXWide);
    OutPutText = AText;
    TMeasureDC Measure(CalcDC, this);
    {
        TQFontSelection Selection(*GetFont(), World, Measure.DC(), OpaqueRect, false);
        CalcExtention(&Measure.DC(), World, FRTextXWide, FRTextYWide, FMLineTextXWide);
    }
    AXWide = FMLineTextXWide;
    AYWide = FRTextYWide;
}

int TQClass_DrawText::CalcTextHeight(TQuarvoDC* CalcDC, TWO_System* World) {
    int XWide = 0;
    int YWide = 0;
    // The sample has a descender and a capital with dots above it, so the height covers both
    // extremes of a line. The large width is there to keep it on one line.
    CalcTextExtentionWordBreak(CalcDC, World, QStringLiteral("Wg\u00C4"), 10000, XWide, YWide);
    return YWide;
}

// The unnamed alignment argument is not read: alignment comes from the font, so callers set it
// there first, as AlignedTextOut does. With word break on, the element's current width is the
// breaking width.
TRect TQClass_DrawText::CalcTextExtentionAligned(TQuarvoDC* DC, TWO_System* World, quint16, bool WordBreak,
                                                 int AlignedX, int AlignedY, const QString& TheText) {
    TQClass_GraphicBasic* Basic = GetBasic();
    TQClass_Font* Font = GetFont();
    OutPutText = TheText;
    GetTextParams()->SetWordBreak(WordBreak);
    TMeasureDC Measure(DC, this);
    {
        TQFontSelection Selection(*Font, World, Measure.DC(), OpaqueRect, false);
        CalcExtention(&Measure.DC(), World, FRTextXWide, FRTextYWide, FMLineTextXWide);
    }
    const int XWide = Basic->XWide();
    // The aligned point becomes a left edge. With AlignedX 500 and a measured width of 200,
    // centred text starts at 400, right-aligned text at 300 and other text at 500.
    Basic->SetXPos(Font->TextAlignCenter()  ? AlignedX - XWide / 2
                   : Font->TextAlignRight() ? AlignedX - XWide
                                            : AlignedX);
    Basic->SetYPos(Font->TextAlignBottom() ? AlignedY - Basic->YWide() : AlignedY);
    // ExtR is derived from the position and size, so it is computed only after both are final.
    SetExtention();
    return ExtR;
}

TRect TQClass_DrawText::AlignedTextOut(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                       const TQL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak, int AlignedX,
                                       int AlignedY, const QString& TheText, bool CalcExtentionOnly) {
    TQClass_Font* Font = GetFont();
    const quint16 OldAlign = Font->TextAlign();
    // The guard puts the old alignment back on every way out, exceptions included, so Align holds
    // for this call only.
    const auto Restore = qScopeGuard([&] { Font->SetTextAlign(OldAlign); });
    Font->SetTextAlign(Align);
    TMeasureDC Measure(DrawDC, this);
    // This call also positions the element. DrawToDevice below depends on that, so the measurement
    // runs even when the caller ignores the returned rectangle.
    const TRect Result = CalcTextExtentionAligned(&Measure.DC(), World, Align, WordBreak, AlignedX, AlignedY, TheText);
    if (!CalcExtentionOnly) DrawToDevice(&Measure.DC(), ExportGroup, World, DrawOpt);
    return Result;
}

TRect TQClass_DrawText::AlignedTextOutFontAlign(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                                const TQL_DrawOptions& DrawOpt, bool WordBreak, int AlignedX,
                                                int AlignedY, const QString& TheText, bool CalcExtentionOnly) {
    return AlignedTextOut(DrawDC, ExportGroup, World, DrawOpt, GetFont()->TextAlign(), WordBreak, AlignedX, AlignedY,
                          TheText, CalcExtentionOnly);
}

void TQClass_DrawText::RectangleTextOut(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                        const TQL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak,
                                        const TRect& DestRect, const QString& TheText) {
    TQClass_GraphicBasic* Basic = GetBasic();
    TQClass_Font* Font = GetFont();
    const quint16 OldAlign = Font->TextAlign();
    const auto Restore = qScopeGuard([&] { Font->SetTextAlign(OldAlign); });
    Font->SetTextAlign(Align);
    OutPutText = TheText;
    GetTextParams()->SetWordBreak(WordBreak);
    // Only wrapped text takes the width of the rectangle. Without word break the rectangle merely
    // anchors the text, which may extend beyond it.
    if (WordBreak) Basic->SetXWide(DestRect.Right - DestRect.Left);
    TMeasureDC Measure(DrawDC, this);
    {
        TQFontSelection Selection(*Font, World, Measure.DC(), OpaqueRect, false);
        CalcExtention(&Measure.DC(), World, FRTextXWide, FRTextYWide, FMLineTextXWide);
    }
    const int XWide = Basic->XWide();
    // For a rectangle from 100 to 500 and a text 100 wide, centred text starts at 100 + 200 - 50 =
    // 250 and right-aligned text at 400. Vertically there is only bottom or top; any other
    // alignment starts at the top.
    Basic->SetXPos(Font->TextAlignCenter()  ? DestRect.Left + (DestRect.Right - DestRect.Left) / 2 - XWide / 2
                   : Font->TextAlignRight() ? DestRect.Right - XWide
                                            : DestRect.Left);
    Basic->SetYPos(Font->TextAlignBottom() ? DestRect.Bottom - Basic->YWide() : DestRect.Top);
    SetExtention();
    DrawToDevice(&Measure.DC(), ExportGroup, World, DrawOpt);
}

void TQClass_DrawText::RectangleTextOutFontAlign(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                                 const TQL_DrawOptions& DrawOpt, bool WordBreak, const TRect& DestRect,
                                                 const QString& TheText) {
    RectangleTextOut(DrawDC, ExportGroup, World, DrawOpt, GetFont()->TextAlign(), WordBreak, DestRect, TheText);
}

// Finds the top left corner of a w by h box for turned text anchored at X, Y. At 900 and 2700 the
// text runs along the vertical axis, so the left, centre or right alignment decides T, and the top
// alignment decides L. With X = Y = 1000, w = 50, h = 300 and left-top alignment, 900 gives L 1000
// and T 700, while 2700 gives L 950 and T 1000.
void TQClass_DrawText::PointTextOrigin(int X, int Y, int w, int h, int& L, int& T) const {
    const TQClass_Font* Font = GetFont();
    switch (Font->FontAngle()) {
    case 900:
        L = Font->TextAlignTop() ? X : X - w;
        T = Font->TextAlignLeft() ? Y - h : Font->TextAlignCenter() ? Y - h / 2 : Y;
        break;
    case 1800:
        L = Font->TextAlignLeft() ? X - w : Font->TextAlignCenter() ? X - w / 2 : X;
        T = Font->TextAlignTop() ? Y - h : Y;
        break;
    case 2700:
        L = Font->TextAlignTop() ? X - w : X;
        T = Font->TextAlignLeft() ? Y : Font->TextAlignCenter() ? Y - h / 2 : Y - h;
        break;
    // For other angles the alignment is ignored and the box is centred on the point. PointTextRect
    // handles angle 0 before it gets here.
    default:
        L = X - w / 2;
        T = Y - h / 2;
        break;
    }
}

void TQClass_DrawText::PointTextOut(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                    const TQL_DrawOptions& DrawOpt, int X, int Y, const QString& TheText) {
    if (TheText.isEmpty()) return;
    TQClass_Font* Font = GetFont();
    if (Font->FontAngle() == 0) {
        AlignedTextOutFontAlign(DrawDC, ExportGroup, World, DrawOpt, false, X, Y, TheText, false);
        return;
    }
    // The rectangle is as wide as the measured text, so applying the font's alignment a second
    // time inside it does not shift the text.
    RectangleTextOutFontAlign(DrawDC, ExportGroup, World, DrawOpt, false,
                              PointTextRect(DrawDC, World, DrawOpt, X, Y, TheText), TheText);
}

TRect TQClass_DrawText::PointTextRect(TQuarvoDC* DrawDC, TWO_System* World, const TQL_DrawOptions& DrawOpt, int X,
                                      int Y, const QString& TheText) {
    // Empty text yields a rectangle of zero size at the point, so callers still get a valid
    // position.
    if (TheText.isEmpty()) return {X, Y, X, Y};
    TQClass_Font* Font = GetFont();
    if (Font->FontAngle() == 0)
        return AlignedTextOutFontAlign(DrawDC, nullptr, World, DrawOpt, false, X, Y, TheText, true);
    int w = 0;
    int h = 0;
    {
        TMeasureDC Measure(DrawDC, this);
        TQFontSelection Selection(*Font, World, Measure.DC(), OpaqueRect, false);
        CalcTextExtentionNoWordBreak(&Measure.DC(), World, TheText, w, h);
    }
    int L = 0;
    int T = 0;
    PointTextOrigin(X, Y, w, h, L, T);
    return {L, T, L + w, T + h};
}

} // namespace quarvo
