/*
 * Measures and draws a text element as a single line, as multi-line text or as RTF, on a device,
 * into an export group or as an HTML div. CalcDraw rebuilds OutPutText and has CalcExtention
 * measure it, which stores the size in the position object and keeps the aligned edge in place
 * through KorrAlign. Drawing reuses the cached text, and the plain route measures again on its own
 * device first. OutPutText, AnglePoly, AlignX and AlignY carry results between these steps, so a
 * text or font change needs a new calculation before drawing.
 */
#include "elements/TQClass_DrawText.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TQ_RenderCanvas.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPainter>
#include <QPicture>
#include <QScopeGuard>
#include <climits>
#include <cmath>
#include <numbers>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QLTextRenderOptions)
QUARVO_CLASS_IMPL(TQClass_DrawText)

void TQClass_QLTextRenderOptions::InitProperties() {
    inherited::InitProperties();
    // With the image type DrawToDevice draws the text for HTML output too; the html type leaves it
    // to PORTAL_RenderDiv.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TTextRenderType::ptro_image));
}

QString TQClass_QLTextRenderOptions::GetUserClassName() const {
    return GetText(4126);
}

namespace {

// Truncation toward zero, as the rotated box needs it.
int T(double V) {
    // Both 2.7 and -2.7 lose their fraction, giving 2 and -2, so offsets to either side of the
    // middle stay symmetrical.
    return int(std::trunc(V));
}

// A device length in page units of the world system, rounded (halves to even, as the single-line measurement).
int DeviceToPage(const TWO_System& World, int Pixels) {
    // The absolute value yields a positive length whatever sign the conversion returns.
    return int(DelphiRound(std::abs(World.ConToW(Pixels))));
}

} // namespace

// ---- declaration ----

void TQClass_DrawText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_TextOut::Class(), 2, 2);
    // GetTextRenderOptions reads number 5. The tree node for this object is added separately in
    // TreeViewUI_AddRenderOptionsNode.
    InitQuarvoClass(TQClass_QLTextRenderOptions::Class(), 5, 0);
}

void TQClass_DrawText::InitRuntime() {
    inherited::InitRuntime();
    // Empty means not built yet: GetOutPutText(true) then builds the text at the first drawing.
    OutPutText.clear();
    OutScreenOnly = false;
    BuildExpGroup = true;
}

void TQClass_DrawText::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawText);
    // The styles depend on text parameters and font, so they are set once the sub-objects exist.
    CheckStyle();
}

void TQClass_DrawText::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1110);
    if (TQClass_GraphicBasic* Basic = GetBasic()) Basic->SetHelpClassID(1111);
    if (TQClass_TextOut* TextO = GetTextOut()) TextO->SetHelpClassID(1113);
    if (TQClass_TextParams* Params = GetTextParams()) Params->SetHelpClassID(1118);
    if (TQClass_Font* Font = GetFont()) Font->SetHelpClassID(1129);
}

TQClass_TextOut* TQClass_DrawText::GetTextOut() const {
    return GetObjectAs<TQClass_TextOut>(2);
}

// Parameters, font and frame all hang below sub-object 2, so this getter and the next two return
// null when it is missing.
TQClass_TextParams* TQClass_DrawText::GetTextParams() const {
    TQClass_TextOut* TextO = GetTextOut();
    return TextO ? TextO->TextParams() : nullptr;
}

TQClass_Font* TQClass_DrawText::GetFont() const {
    TQClass_TextOut* TextO = GetTextOut();
    return TextO ? TextO->Font() : nullptr;
}

TQClass_TextFrame* TQClass_DrawText::GetTextFrame() const {
    TQClass_TextOut* TextO = GetTextOut();
    return TextO ? TextO->TextFrame() : nullptr;
}

TQClass_QLTextRenderOptions* TQClass_DrawText::GetTextRenderOptions() const {
    return GetObjectAs<TQClass_QLTextRenderOptions>(5);
}

QString TQClass_DrawText::GetUserClassName() const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    // A name given to the element wins over its text; without text parameters the result is empty.
    if (Basic && !Basic->ElementName().isEmpty()) return Basic->ElementName();
    const TQClass_TextParams* Params = GetTextParams();
    if (!Params) return QString();
    QString Name = Params->AsRTF() ? RTFToPlainText(Params->Text(), true) : Params->Text();
    // #16 and #17 are the literal backslashes of the output text: a space here, as every backslash
    for (QChar& C : Name)
        if (C == QLatin1Char('\\') || C == QLatin1Char('\r') || C == QLatin1Char('\n') || C == QLatin1Char('\t') ||
            C == QChar(16) || C == QChar(17))
            C = QLatin1Char(' ');
    // A text of 30 characters stays whole; one of 31 is cut to 30 and gets three dots, 33 in all.
    return Name.size() > 30 ? Name.left(30) + QStringLiteral("...") : Name;
}

void TQClass_DrawText::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_DrawText::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass)) return;
    auto* Source = dynamic_cast<TQClass_DrawText*>(ClipClass);
    if (!Source || Source == this) return;
    // Text, font, frame and render options come from the source. The position object is left out,
    // so the element keeps its place, size and layer.
    if (GetTextOut() && Source->GetTextOut()) GetTextOut()->AssignClass(Source->GetTextOut());
    if (GetTextRenderOptions() && Source->GetTextRenderOptions())
        GetTextRenderOptions()->AssignClass(Source->GetTextRenderOptions());
}

void TQClass_DrawText::TreeViewUI_CreateChildNodes() {
    inherited::TreeViewUI_CreateChildNodes();
    TreeViewUI_AddRenderOptionsNode();
}

void TQClass_DrawText::TreeViewUI_AddRenderOptionsNode() {
    if (PortalEnabled() && GetTextRenderOptions() && GetTextOut())
        TreeViewUI_AddChildNode(GetTextRenderOptions(), GetTextOut());
}

TQ_Quarvo* TQClass_DrawText::TreeViewUI_DefaultClass() const {
    return GetTextParams();
}

// Sets style 8 exactly when text wraps at angle 0, the case in which CalcExtention keeps the
// user's width, and clears style 16 in every case. CalcDraw calls it again, so a changed angle or
// wrap setting takes effect at the next calculation.
void TQClass_DrawText::CheckStyle() {
    const TQClass_TextParams* Params = GetTextParams();
    const TQClass_Font* Font = GetFont();
    if (!GetBasic()) return;
    RemoveStyle(16);
    if (Params && Font && Params->WordBreak() && Font->FontAngle() == 0)
        AddStyle(8);
    else
        RemoveStyle(8);
}

// ---- states ----

bool TQClass_DrawText::IstEinzeilig() const {
    const TQClass_TextParams* Params = GetTextParams();
    // Reads OutPutText, not the stored text, so the answer holds only once that has been built.
    // Wrapped text counts as multi-line even if it fits on one line, and a lone line feed does not
    // count as a break.
    return !(Params && Params->WordBreak()) && !OutPutText.contains(QLatin1Char('\r'));
}

// Decides between ExtR and AnglePoly as the background's shape. A single line may use the
// rectangle as long as IstSchraeg is false; multi-line text may use it at angle 0 alone, so two
// lines at 900 need the polygon.
bool TQClass_DrawText::UseRectangleExtension() const {
    const TQClass_Font* Font = GetFont();
    const bool Slanted = Font && Font->IstSchraeg();
    const quint16 Angle = Font ? Font->FontAngle() : 0;
    return IstEinzeilig() ? !Slanted : Angle == 0;
}

TRect TQClass_DrawText::GetTextFrameRectangle() const {
    const TQClass_TextFrame* Frame = GetTextFrame();
    if (!Frame) return ExtR;
    // ExtR covers the bare text and the margins are added outward: Left 100 with a left margin of
    // 5 gives 95. Background, border and refresh area share this rectangle.
    return {ExtR.Left - Frame->LeftMargin(), ExtR.Top - Frame->TopMargin(), ExtR.Right + Frame->RightMargin(),
            ExtR.Bottom + Frame->BottomMargin()};
}

TRect TQClass_DrawText::CalculateScreenRefreshRectangle() {
    // The margins must be part of the refresh area, or a border drawn outside ExtR would be left
    // behind when the text changes.
    ScreenRefreshRectangle = GetTextFrameRectangle();
    return ScreenRefreshRectangle;
}

// Drawing and the HTML div both take their text colour from here, so a rule added here reaches
// both.
TColor TQClass_DrawText::GetConditionFontColor() {
    const TQClass_Font* Font = GetFont();
    return Font ? Font->FontColor() : 0;
}

// ---- what the rich-text frame reads ----

QString TQClass_DrawText::RichTextFontName() const {
    const TQClass_Font* Font = GetFont();
    return Font ? Font->FontName() : QString();
}

int TQClass_DrawText::RichTextFontSize() const {
    const TQClass_Font* Font = GetFont();
    return Font ? Font->FontSize() : 0;
}

bool TQClass_DrawText::RichTextBold() const {
    const TQClass_Font* Font = GetFont();
    return Font && Font->FontBold();
}

bool TQClass_DrawText::RichTextItalic() const {
    const TQClass_Font* Font = GetFont();
    return Font && Font->FontItalic();
}

bool TQClass_DrawText::RichTextUnderline() const {
    const TQClass_Font* Font = GetFont();
    return Font && Font->FontUnderline();
}

bool TQClass_DrawText::RichTextStrikeOut() const {
    const TQClass_Font* Font = GetFont();
    return Font && Font->FontStrikeOut();
}

quint16 TQClass_DrawText::RichTextAlign() const {
    const TQClass_Font* Font = GetFont();
    return Font ? Font->TextAlign() : 0;
}

TColor TQClass_DrawText::RichTextFontColor() const {
    const TQClass_Font* Font = GetFont();
    return Font ? Font->FontColor() : 0;
}

TColor TQClass_DrawText::RichTextBackColor() const {
    const TQClass_Font* Font = GetFont();
    // Without a font the background is white, and RichTextTransparent reports true, so no
    // background is asked for.
    return Font ? Font->BackColor() : 0xFFFFFF;
}

bool TQClass_DrawText::RichTextTransparent() const {
    const TQClass_Font* Font = GetFont();
    return !Font || Font->Transparent();
}

// ---- output text ----

void TQClass_DrawText::GetOutPutText(bool ForDrawToDevice) {
    // Drawing keeps a text that is already built; CalcDraw passes false and forces a rebuild.
    if (ForDrawToDevice && !OutPutText.isEmpty()) return;
    const TQClass_TextParams* Params = GetTextParams();
    const QString Plain = Params ? Params->PlainText() : QString();
    // The test uses the plain text, so RTF that consists of formatting alone also counts as empty.
    // The question mark keeps the element visible on screen, and OutScreenOnly keeps it out of
    // other output.
    if (Plain.isEmpty()) {
        OutPutText = QStringLiteral("?");
        OutScreenOnly = true;
        return;
    }
    // Clears the flag left from a time when the text was empty; otherwise the new text would still
    // be held back from print and export.
    OutScreenOnly = false;
    // For RTF this is the full source with its markup, not the plain text tested above.
    OutPutText = Params->Text();
    ApplyTextLineBreaks();
}

void TQClass_DrawText::ApplyTextLineBreaks() {
    const TQClass_TextParams* Params = GetTextParams();
    if (Params && Params->AsRTF()) {
        ReplaceRTFBackslashes();
        return;
    }
    // The order matters: a backslash in the stored text is a line break, while characters 16 and
    // 17 stand for a real backslash. Converting those two first would turn them into line breaks
    // as well.
    OutPutText.replace(QLatin1Char('\\'), QLatin1Char('\r'));
    OutPutText.replace(QChar(16), QLatin1Char('\\'));
    OutPutText.replace(QChar(17), QLatin1Char('\\'));
}

void TQClass_DrawText::ReplaceRTFBackslashes() {
    // A backslash is also the control sign of RTF source, so a plain string replace would destroy
    // the markup; the RTF class replaces within the document instead. The order is the same as for
    // plain text.
    TQuarvoRTF RTF;
    RTF.SetRTFString(OutPutText);
    RTF.ReplaceAll(QStringLiteral("\\"), QStringLiteral("\r\n"));
    RTF.ReplaceAll(QString(QChar(16)), QStringLiteral("\\"));
    RTF.ReplaceAll(QString(QChar(17)), QStringLiteral("\\"));
    OutPutText = RTF.GetRTFString();
}

// ---- calculation ----

bool TQClass_DrawText::NeedsLegacyVerticalCorrection() const {
    // Outside the primary calculation positions are taken as already corrected, so the shift is
    // not applied a second time.
    if (!InPrimaryCalc()) return false;
    // the version of the document being calculated, not the program-wide one another load may change meanwhile
    IQuarvoGraphic* Graphic = nullptr;
    const auto* Document = GetGraphicInterface(Graphic) ? dynamic_cast<const TQClass_Graphic*>(Graphic) : nullptr;
    // Version 0.12 qualifies, 0.13 and 1.0 do not; without a document the answer is false.
    return Document && Document->LoadedStreamVersionHi() == 0 && Document->LoadedStreamVersionLo() < 13;
}

// Expects w and h before CalcExtention swaps them, and relies on its null tests. For w 100 and h
// 20, A is 50 - 10 = 40: at 900, left and top aligned, the text moves by +40 in X and Y, at 2700
// by -40 in both.
void TQClass_DrawText::LegacyVerticalCorrection(int w, int h) {
    TQClass_GraphicBasic* Basic = GetBasic();
    const TQClass_Font* Font = GetFont();
    const int A = w / 2 - h / 2;
    // the signs of the X and Y changes for 900; 2700 turns both round
    int SX = 0;
    int SY = 0;
    if (Font->TextAlignCenter()) {
        SX = Font->TextAlignBottom() ? -1 : 1;
    } else {
        SX = Font->TextAlignBottom() ? -1 : 1;
        SY = Font->TextAlignLeft() ? 1 : -1;
    }
    if (Font->FontAngle() == 2700) {
        SX = -SX;
        SY = -SY;
    }
    Basic->SetXPos(Basic->XPos() + SX * A);
    Basic->SetYPos(Basic->YPos() + SY * A);
}

// Returns the bounding box of the turned text and, as a side effect, sets AnglePoly, AlignX and
// AlignY about the given middle. Measuring passes 0, 0 because just the size counts there; drawing
// has to call it again with the real middle.
TRect TQClass_DrawText::CalcRotatedBox(int w, int h, int MidX, int MidY) {
    const TQClass_Font* Font = GetFont();
    TRect Bounds;
    Font->CalcAnglePoly(w, h, MidX, MidY, AnglePoly, Bounds);
    // The font angle is in tenths of a degree: 450 is 45 degrees, about 0.785 in radians.
    const double a = Font->FontAngle() / 10.0 * std::numbers::pi / 180.0;
    const double hh = (h + 3) / 2.0;
    const int S = T(hh * std::sin(a));
    const int C = T(hh * std::cos(a));
    if (Font->TextAlignCenter()) {
        // Centred text is anchored at the middle of its upper or lower edge. With h 37, hh is 20;
        // at angle 0, S is 0 and C is 20, so top alignment puts AlignY at MidY - 20.
        AlignX = Font->TextAlignBottom() ? MidX + S : MidX - S;
        AlignY = Font->TextAlignBottom() ? MidY + C : MidY - C;
    } else {
        // The corners count round the unturned text: 0 top left, 1 top right, 2 bottom right, 3
        // bottom left.
        const int Corner = Font->TextAlignRight() ? (Font->TextAlignBottom() ? 2 : 1) : (Font->TextAlignBottom() ? 3 : 0);
        AlignX = AnglePoly[size_t(Corner)].X;
        AlignY = AnglePoly[size_t(Corner)].Y;
    }
    return Bounds;
}

int TQClass_DrawText::MeasureRTFHeight(TQuarvoDC* CalcDC) const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    // The layout depends on the device, so the drawing's own device is used when there is one,
    // otherwise the reference canvas.
    QPaintDevice* Device = CalcDC && CalcDC->Painter() ? CalcDC->Painter()->device() : GetReferenceCanvas()->device();
    TQuarvoRTF RTF;
    TRect Layout{0, 0, Basic->XWide(), RTFLayoutHeight};
    RTF.PerformRender(Device, OutPutText, true, nullptr, false, Layout);
    const int Height = Layout.Bottom - Layout.Top;
    // 9999 is the greatest height kept; 10000 already gives 0.
    return Height > 9999 ? 0 : Height;
}

void TQClass_DrawText::CalcExtention(TQuarvoDC* CalcDC, TWO_System* World, int& RTextXWide, int& RTextYWide,
                                     int& MLineTextXWide) {
    TQClass_GraphicBasic* Basic = GetBasic();
    TQClass_TextParams* Params = GetTextParams();
    TQClass_Font* Font = GetFont();
    if (!Basic || !Params || !Font || !World) return;
    // The old size is saved before it is overwritten, because the alignment correction works from
    // the difference between old and new.
    const int OldXWide = Basic->XWide();
    const int OldYWide = Basic->YWide();

    // RTF keeps the user's width and adapts the height alone. With bottom alignment the lower edge
    // stays: YPos 100, old height 50 and new height 30 give YPos 120, and the edge remains at 150.
    if (Params->AsRTF()) {
        const int Height = MeasureRTFHeight(CalcDC);
        Basic->SetYWide(Height);
        Basic->SetMinYWide(Height);
        if (Font->TextAlignBottom()) Basic->SetYPos(Basic->YPos() + OldYWide - Height);
        RTextXWide = Basic->XWide();
        RTextYWide = Basic->YWide();
        MLineTextXWide = RTextXWide;
        return;
    }

    TQuarvoDC Reference(GetReferenceCanvas());
    TQuarvoDC& DC = CalcDC ? *CalcDC : Reference;
    int w = 0;
    int h = 0;
    if (IstEinzeilig()) {
        GetDCTextExtend(*Font, World, DC, OutPutText, w, h);
        w = std::max(w, 1);
        h = std::max(h, 1);
        if (Font->IstSenkrecht()) {
            // Must run before the swap, as the correction expects the length of the line in w.
            if (NeedsLegacyVerticalCorrection()) LegacyVerticalCorrection(w, h);
            std::swap(w, h);
        }
        // The size is handed out before any slanted box replaces it, because DrawPlainText gives
        // these values to CalcRotatedBox, which needs the unturned text.
        RTextXWide = w;
        RTextYWide = h;
        MLineTextXWide = w;
        if (Font->IstSchraeg()) {
            const TRect Box = CalcRotatedBox(w, h, 0, 0);
            w = Box.Right - Box.Left;
            h = Box.Bottom - Box.Top;
        }
    } else {
        const bool Wrap = Params->WordBreak();
        // For turned text XWide holds the width of the bounding box from the last calculation, not
        // a line length, so the wrap limit comes from WordBreakBy.
        const int WrapWidth = Font->FontAngle() != 0 ? Params->WordBreakBy() : Basic->XWide();
        // Without wrapping the right limit is left open, so a line breaks just where the text says
        // so.
        TRect Layout{0, 0, Wrap ? World->ConWS(WrapWidth) : INT_MAX, INT_MAX};
        const int Height = DrawMultiLineText(*Font, DC, OutPutText, Layout, true, -1);
        const int Widest = DeviceToPage(*World, Layout.Right - Layout.Left);
        // Wrapped text keeps the full wrap width even when its lines are shorter; MLineTextXWide
        // reports the widest line.
        w = Wrap ? WrapWidth : Widest;
        h = DeviceToPage(*World, Height);
        RTextXWide = w;
        RTextYWide = h;
        MLineTextXWide = Widest;
        if (Font->FontAngle() != 0) {
            const TRect Box = CalcRotatedBox(w, h, 0, 0);
            w = Box.Right - Box.Left;
            h = Box.Bottom - Box.Top;
        }
    }
    Basic->SetXWide(w);
    Basic->SetYWide(h);
    // KorrAlign reads the new size from the position object, so both setters have to come first.
    KorrAlign(OldXWide, OldYWide);
    Basic->SetXWide(std::max(Basic->XWide(), 1));
    Basic->SetYWide(std::max(Basic->YWide(), 1));
    const bool WrappedHorizontal = Params->WordBreak() && Font->FontAngle() == 0;
    // Wrapped horizontal text can be made narrower because it breaks anew; otherwise the measured
    // width is also the least width.
    Basic->SetMinXWide(WrappedHorizontal ? WrappedMinXWide : Basic->XWide());
    Basic->SetMinYWide(Basic->YWide());
}

// Moves the text after a size change so that the edge or centre it is aligned to stays where it
// was. The cases have to match AlignShiftOf, which finds the same point for the position record.
void TQClass_DrawText::KorrAlign(int OldXWide, int OldYWide) {
    TQClass_GraphicBasic* Basic = GetBasic();
    const TQClass_Font* Font = GetFont();
    if (!Basic || !Font) return;
    const int XWide = Basic->XWide();
    const int YWide = Basic->YWide();
    const int dX = OldXWide - XWide;
    const int dY = OldYWide - YWide;
    // Each size is halved by itself, as in the centre calculation: 20 and 11 give 10 - 5 = 5,
    // while half the difference would give 4.
    const int CentreX = OldXWide / 2 - XWide / 2;
    const int CentreY = OldYWide / 2 - YWide / 2;
    int X = Basic->XPos();
    int Y = Basic->YPos();
    const quint16 Angle = Font->FontAngle();
    const bool Single = IstEinzeilig();
    if (Single && Angle == 900) {
        // At 900 the line starts at the lower edge, so left alignment fixes the bottom. Old height
        // 80, new height 100 and Y 200 give Y 180, and the bottom stays at 280.
        if (Font->TextAlignLeft()) Y += dY;
        if (Font->TextAlignCenter()) Y += CentreY;
        if (Font->TextAlignBottom()) X += dX;
    } else if (Single && Angle == 1800) {
        if (Font->TextAlignTop()) Y += dY;
        if (Font->TextAlignLeft()) X += dX;
        if (Font->TextAlignCenter()) X += CentreX;
    } else if (Single && Angle == 2700) {
        if (Font->TextAlignTop()) X += dX;
        if (Font->TextAlignRight()) Y += dY;
        if (Font->TextAlignCenter()) Y += CentreY;
    } else {
        // Horizontal text, slanted lines and all multi-line text use the unturned edges. Right
        // aligned, X 300 with a width growing from 100 to 140 becomes 260, and the right edge
        // stays at 400.
        if (Font->TextAlignBottom()) Y += dY;
        if (Font->TextAlignRight()) X += dX;
        if (Font->TextAlignCenter()) X += CentreX;
    }
    Basic->SetXPos(X);
    Basic->SetYPos(Y);
    // The position has just changed, so the world coordinates are derived again.
    CalcWorldCoord();
}

void TQClass_DrawText::CalcDraw(TQuarvoDC* CalcDC) {
    CheckStyle();
    OutPutText.clear();
    // Comes before measuring, since IstEinzeilig and CalcExtention both read OutPutText.
    GetOutPutText(false);
    TWO_System World = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
    QPainter* Canvas = GetRenderCanvas(this);
    TQuarvoDC Own(Canvas ? Canvas : GetReferenceCanvas());
    TQuarvoDC& DC = CalcDC ? *CalcDC : Own;
    TQClass_TextParams* Params = GetTextParams();
    TQClass_Font* Font = GetFont();
    if (Params && Font) {
        if (Params->AsRTF()) {
            CalcExtention(&DC, &World, FRTextXWide, FRTextYWide, FMLineTextXWide);
        } else {
            // The font has to stay selected while the plain text is measured, which the block's
            // scope ensures. RTF is measured by its own renderer and needs no selection here.
            TQFontSelection Selection(*Font, &World, DC, OpaqueRect, false);
            CalcExtention(&DC, &World, FRTextXWide, FRTextYWide, FMLineTextXWide);
        }
    }
    ClearScreenBuffer();
    ElementarCalcDraw();
    // The frame is told last, when size, position and the inherited calculation are complete.
    FrameCALC_ChildUpdated(TQL_PUType::QLPU_Text);
}

void TQClass_DrawText::CalcDraw() {
    CalcDraw(nullptr);
}

// ---- the alignment point ----

namespace {

// The amounts that move point 1 of a text from its top-left corner to its alignment point.
struct TAlignShift {
    int X = 0;
    int Y = 0;
    double WX = 0;
    double WY = 0;
};

} // namespace

// Mirrors the cases of KorrAlign, in page units and in world units. Horizontal centred text 120
// wide gives X 60; a single line at 900, left aligned, gives Y equal to its full height. The
// height for centring turned text comes from the caller, so that SetPosPoint can use the one in
// the record.
static TAlignShift AlignShiftOf(const TQClass_DrawText& Text, const TQClass_GraphicBasic& Basic,
                                const TQClass_Font& Font, int Point2Y, double Point2WY) {
    TAlignShift S;
    const quint16 Angle = Font.FontAngle();
    const bool Single = Text.IstEinzeilig();
    if (Single && Angle == 900) {
        if (Font.TextAlignLeft()) S.Y = Basic.YWide(), S.WY = Basic.RYWide();
        if (Font.TextAlignCenter()) S.Y = Point2Y / 2, S.WY = Point2WY / 2;
        if (Font.TextAlignBottom()) S.X = Basic.XWide(), S.WX = Basic.RXWide();
    } else if (Single && Angle == 1800) {
        if (Font.TextAlignTop()) S.Y = Basic.YWide(), S.WY = Basic.RYWide();
        if (Font.TextAlignLeft()) S.X = Basic.XWide(), S.WX = Basic.RXWide();
        if (Font.TextAlignCenter()) S.X = Basic.XWide() / 2, S.WX = Basic.RXWide() / 2;
    } else if (Single && Angle == 2700) {
        if (Font.TextAlignTop()) S.X = Basic.XWide(), S.WX = Basic.RXWide();
        if (Font.TextAlignRight()) S.Y = Basic.YWide(), S.WY = Basic.RYWide();
        if (Font.TextAlignCenter()) S.Y = Point2Y / 2, S.WY = Point2WY / 2;
    } else {
        if (Font.TextAlignBottom()) S.Y = Basic.YWide(), S.WY = Basic.RYWide();
        if (Font.TextAlignRight()) S.X = Basic.XWide(), S.WX = Basic.RXWide();
        if (Font.TextAlignCenter()) S.X = Basic.XWide() / 2, S.WX = Basic.RXWide() / 2;
    }
    return S;
}

void TQClass_DrawText::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    // The inherited call writes the corner into the page's record first; the shift is then added
    // to it.
    inherited::SetPosPoint(AMode, ActCorner, ByX, ByY);
    TQClass_GraphicPage* Page = GetGraphicPage();
    const TQClass_GraphicBasic* Basic = GetBasic();
    const TQClass_Font* Font = GetFont();
    if (!Page || !Basic || !Font) return;
    TQL_ObjPKoord& P = Page->ObjPosPoint;
    const TAlignShift S = AlignShiftOf(*this, *Basic, *Font, P.ObjPointY2, P.ObjPointWY2);
    P.ObjPointX1 += S.X;
    P.ObjPointY1 += S.Y;
    P.ObjPointWX1 += S.WX;
    P.ObjPointWY1 += S.WY;
}

// The reverse of SetPosPoint, using the element's present size: right-aligned text 120 wide with
// its alignment point at 500 has its corner at 380. Without position object or font the point is
// returned unchanged.
void TQClass_DrawText::PosPoint2XY(int PosPX, int PosPY, int& AX, int& AY) const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    const TQClass_Font* Font = GetFont();
    AX = PosPX;
    AY = PosPY;
    if (!Basic || !Font) return;
    const TAlignShift S = AlignShiftOf(*this, *Basic, *Font, Basic->YWide(), Basic->RYWide());
    AX -= S.X;
    AY -= S.Y;
}

void TQClass_DrawText::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_GraphicPage* Page = GetGraphicPage();
    if (!FaksDC || !World || !Page) return;
    const TQL_ObjPKoord& P = Page->ObjPosPoint;
    int X = 0;
    int Y = 0;
    if (P.ChangeStatus == 1 || P.ChangeStatus == 2) {
        // The record holds the alignment point, so it is turned back into a corner before the size
        // in point 2 is added.
        PosPoint2XY(P.OldNewPointX1, P.OldNewPointY1, X, Y);
        World->Rectangle(*FaksDC, X, Y, X + P.OldNewPointX2, Y + P.OldNewPointY2);
    }
    if (P.ChangeStatus == 0 || P.ChangeStatus == 1) {
        PosPoint2XY(P.NewPointX1, P.NewPointY1, X, Y);
        World->Rectangle(*FaksDC, X, Y, X + P.NewPointX2, Y + P.NewPointY2);
    }
}

// ---- drawing ----

bool TQClass_DrawText::NeedsBackground() const {
    const TQClass_Font* Font = GetFont();
    // White counts as no background when WhiteToHollow is set, so that it does not cover what lies
    // underneath.
    return Font && !Font->Transparent() && OpaqueRect && !(WhiteToHollow && Font->BackColor() == 0xFFFFFF);
}

void TQClass_DrawText::DrawBackground(TQuarvoDC* DrawDC, TQ_Quarvo* Group, TWO_System* World) {
    if (!NeedsBackground()) return;
    const TQClass_Font* Font = GetFont();
    const quint8 Layer = GetBasic()->Layer();
    const bool Rectangle = UseRectangleExtension();
    if (Group) {
        auto Sign = CreateRuntime<TQClass_GraphicSign>();
        Sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Brush);
        Sign->SignDefs()->MainSign(1)->SetIndex(1);
        Sign->Colors()->SetSignColor(Font->BackColor());
        // The polygon route relies on CalcRotatedBox having filled AnglePoly about the real
        // middle, which DrawPlainText does beforehand.
        if (Rectangle)
            GRFIO_AddRectangleHatch(*Sign, Group, Layer, GetTextFrameRectangle());
        else
            GRFIO_AddPolylineHatch(*Sign, Group, Layer, std::vector<TPoint>(AnglePoly.begin(), AnglePoly.end()));
        return;
    }
    if (!DrawDC || !World) return;
    const QColor Colour = TColorToQColor(Font->BackColor());
    // The pen takes the background colour too; otherwise the edge would show whichever pen was
    // selected before.
    const QPen OldPen = DrawDC->SelectPen(QPen(Colour, 0, Qt::SolidLine));
    const QBrush OldBrush = DrawDC->SelectBrush(QBrush(Colour));
    if (Rectangle) {
        World->Rectangle(*DrawDC, GetTextFrameRectangle());
    } else {
        std::vector<TPoint> Points;
        // Polygon expects device points, so each corner is converted here, while the world
        // system's Rectangle takes page units.
        for (const TPoint& P : AnglePoly) Points.push_back({World->ConWX(P.X), World->ConWY(P.Y)});
        DrawDC->Polygon(Points);
    }
    DrawDC->SelectPen(OldPen);
    DrawDC->SelectBrush(OldBrush);
}

void TQClass_DrawText::DrawFrameBorder(TQuarvoDC* DrawDC, TQ_Quarvo* Group, TWO_System* World,
                                       const TQL_DrawOptions& DrawOpt) {
    const TQClass_TextFrame* Frame = GetTextFrame();
    const auto* Border = Frame ? dynamic_cast<const TQClass_Line*>(Frame->TextBorder()) : nullptr;
    if (!Border || Border->Style() == 0) return;
    auto Rectangle = CreateRuntime<TQClass_DrawRectangle>();
    // The pen is assigned before the call, and the null pair below makes the rectangle draw with
    // it.
    Rectangle->GetOutLine()->AssignClass(Border);
    Rectangle->SimpleRectangleOut(this, GetBasic()->Layer(), DrawDC, Group, World, nullptr, DrawOpt,
                                  GetTextFrameRectangle());
}

void TQClass_DrawText::DrawPlainText(TQuarvoDC& DC, TQ_Quarvo* Group, TWO_System* World,
                                     const TQL_DrawOptions& DrawOpt, const QString& AText) {
    TQClass_Font* Font = GetFont();
    TQClass_GraphicBasic* Basic = GetBasic();
    const QString Saved = OutPutText;
    // IstEinzeilig and CalcExtention look at the member, so the text to be drawn has to be put
    // there for the duration of the call.
    OutPutText = AText;
    {
        TQFontSelection Selection(*Font, World, DC, OpaqueRect, false);
        CalcExtention(&DC, World, FRTextXWide, FRTextYWide, FMLineTextXWide);
    }
    // Measuring may have changed size and position, and background and border are drawn from ExtR.
    SetExtention();
    TQClass_GraphicPage* Page = GetGraphicPage();
    // The position record belongs to the page and is borrowed to find the alignment point, so its
    // contents are saved and put back at the end.
    const TQL_ObjPKoord SavedRecord = Page->ObjPosPoint;
    const auto Restore = qScopeGuard([&] {
        Page->ObjPosPoint = SavedRecord;
        OutPutText = Saved;
    });
    SetPosPoint(1, 0, 0, 0);
    const TQL_ObjPKoord& P = Page->ObjPosPoint;
    const quint8 Layer = Basic->Layer();
    TQFontSelection Selection(*Font, World, DC, OpaqueRect, true);
    // Export records take page units, the device takes converted coordinates; callers pass page
    // units for both.
    const auto Out = [&](int X, int Y, const QString& Line) {
        if (Group)
            GRFIO_AddText(*Font, Group, Layer, X, Y, Line);
        else
            DrawText(*Font, DC, World->ConWX(X), World->ConWY(Y), Line);
    };
    const int MidX = Basic->XPos() + Basic->XWide() / 2;
    const int MidY = Basic->YPos() + Basic->YWide() / 2;
    if (IstEinzeilig() && !Font->IstSchraeg()) {
        // The background goes first, or it would cover the text; the border follows last.
        DrawBackground(&DC, Group, World);
        Out(P.ObjPointX1, P.ObjPointY1, AText);
        DrawFrameBorder(&DC, Group, World, DrawOpt);
    } else if (IstEinzeilig()) {
        // The measuring call worked about 0, 0, so anchor and polygon are computed again about the
        // real middle before the background uses them.
        CalcRotatedBox(FRTextXWide, FRTextYWide, MidX, MidY);
        DrawBackground(&DC, Group, World);
        Out(AlignX, AlignY, AText);
    } else {
        CalcRotatedBox(FRTextXWide, FRTextYWide, MidX, MidY);
        DrawBackground(&DC, Group, World);
        const bool Wrap = GetTextParams()->WordBreak();
        const int Left = World->ConWX(AlignX);
        // The wrap limit is counted from the anchor in device units; without wrapping it stays
        // open.
        TRect Layout{Left, World->ConWY(Basic->YPos()), Wrap ? Left + World->ConWS(FRTextXWide) : INT_MAX, INT_MAX};
        int DiffToStart = 0;
        DrawMultiLineText(*Font, DC, World, Group, Layer, AText, GetTextFrameRectangle(), Layout, false, -1,
                          World->ConWX(MidX), World->ConWY(MidY), World->ConWS(FRTextXWide),
                          World->ConWS(FRTextYWide), dynamic_cast<const TQClass_Line*>(GetTextFrame()->TextLine()),
                          DiffToStart);
        // The border is an axis-parallel rectangle, so turned multi-line text is drawn without
        // one.
        if (Font->FontAngle() == 0) DrawFrameBorder(&DC, Group, World, DrawOpt);
    }
}

void TQClass_DrawText::DrawRTFText(TQuarvoDC& DC, TWO_System* World, const TQL_DrawOptions& DrawOpt) {
    QPainter* Painter = DC.Painter();
    const TQClass_Font* Font = GetFont();
    if (!Painter || !World) return;
    // the platform's per-thread DPI awareness switch has no counterpart here: Qt scales the picture
    TQuarvoRTF RTF;
    QPicture Picture;
    TRect Layout{0, 0, GetBasic()->XWide(), RTFLayoutHeight};
    // The text is first recorded into a picture and then scaled into ExtR, so it fills the extent
    // at any zoom.
    RTF.PerformRender(Painter->device(), OutPutText, Font->Transparent(), &Picture,
                      DrawOpt.OutDest == TQL_DestType::QLDT_Screen, Layout);
    const TRect Dest = World->ConWRect(ExtR);
    if (!Font->Transparent()) DrawBackground(&DC, nullptr, World);
    // A page unit is a tenth of a millimetre, 254 to the inch: a layout 254 wide on a device of 96
    // dots per inch gives 96 dots.
    const double DotsX = (Layout.Right - Layout.Left) * Painter->device()->logicalDpiX() / 254.0;
    const double DotsY = (Layout.Bottom - Layout.Top) * Painter->device()->logicalDpiY() / 254.0;
    // An empty layout is skipped, since its size is the divisor in the scaling below.
    if (DotsX > 0 && DotsY > 0) {
        Painter->save();
        Painter->translate(std::min(Dest.Left, Dest.Right), std::min(Dest.Top, Dest.Bottom));
        // A target 192 pixels wide and 96 dots of text give a factor of 2. The surrounding save
        // and restore keep this transform away from the border drawn afterwards.
        Painter->scale(std::abs(Dest.Right - Dest.Left) / DotsX, std::abs(Dest.Bottom - Dest.Top) / DotsY);
        Painter->drawPicture(0, 0, Picture);
        Painter->restore();
    }
    DrawFrameBorder(&DC, nullptr, World, DrawOpt);
}

void TQClass_DrawText::IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                       TQL_DrawOptions DrawOpt) {
    TQClass_Font* Font = GetFont();
    if (!GetGraphicPage() || !Font || !World) return;
    GetOutPutText(true);
    const TColor OldColor = Font->FontColor();
    // The colour is changed in the stored font itself for the drawing; the guard puts the old one
    // back on every return below.
    Font->SetFontColor(GetConditionFontColor());
    const auto RestoreColour = qScopeGuard([&] { Font->SetFontColor(OldColor); });
    if (OutScreenOnly && DrawOpt.OutDest != TQL_DestType::QLDT_Screen) return;

    TQ_Quarvo* Group = ParentClass;
    // Several records, such as background plus text or more than one line, are collected in the
    // element's own block. A single line without background goes straight into the parent, as does
    // everything when no block can be had.
    if (ParentClass && BuildExpGroup && (NeedsBackground() || !IstEinzeilig()))
        if (TQ_Quarvo* Block = CheckExportBlock(ParentClass, QString())) Group = Block;

    TQuarvoDC Reference(GetReferenceCanvas());
    TQuarvoDC& DC = DrawDC ? *DrawDC : Reference;
    const bool RTF = GetTextParams()->AsRTF();
    // The placeholder is plain text even if the element is set to RTF, so it takes the plain
    // route, and CalcOK stays false for it.
    if (OutScreenOnly && OutPutText == QLatin1String("?")) {
        DrawPlainText(DC, Group, World, DrawOpt, OutPutText);
        CalcOK = false;
        return;
    }
    if (!RTF) {
        QString Text = OutPutText;
        // A line feed left after the carriage return would remain in the line as a stray
        // character.
        DrawPlainText(DC, Group, World, DrawOpt, Text.replace(QStringLiteral("\r\n"), QStringLiteral("\r")));
    } else if (Group) {
        // Export groups take text records, so RTF is reduced to its plain text and loses its inner
        // formatting there.
        DrawPlainText(DC, Group, World, DrawOpt, RTFToPlainText(OutPutText, true));
    } else {
        DrawRTFText(DC, World, DrawOpt);
    }
    CalcOK = true;
}

void TQClass_DrawText::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                    TQL_DrawOptions DrawOpt) {
    const TQClass_QLTextRenderOptions* Options = GetTextRenderOptions();
    // With the html type PORTAL_RenderDiv delivers this text; drawing it here as well would show
    // it twice.
    if (DrawOpt.OutDest == TQL_DestType::QLDT_HTML && Options &&
        Options->TextRenderType() == TTextRenderType::ptro_html)
        return;
    IntDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

// ---- portal ----

QString TQClass_DrawText::PORTAL_RenderDiv(TWO_System* World) {
    const TQClass_QLTextRenderOptions* Options = GetTextRenderOptions();
    const TQClass_Font* Font = GetFont();
    if (!Options || !Font || !World || Options->TextRenderType() != TTextRenderType::ptro_html) return QString();
    // The font size is converted from points, 72 to the inch, and then to the world's scale; tiny
    // zooms still get 2 pixels.
    const int PixelSize =
        std::max(World->ConWS(MulDiv(Font->FontSize(), ReferencePixelsPerInch, 72) * 2.7), 2);
    const QString AlignWord = Font->TextAlignLeft()     ? QStringLiteral("left")
                              : Font->TextAlignCenter() ? QStringLiteral("center")
                                                        : QStringLiteral("right");
    const QString ColourText = ColorToHTMLText(GetConditionFontColor());
    // every attribute value is escaped, so that a font name cannot end the style attribute
    QString Result = Format(QStringLiteral("<div align=%s style=\"font-family:%s; font-size:%dpx; color:%s; "
                                           "position:absolute; top:%dpx; left:%dpx; width:%dpx; height:%dpx;\">"),
                            {EscapeHTMLText(AlignWord), EscapeHTMLText(Font->FontName()), PixelSize,
                             EscapeHTMLText(ColourText), World->ConWY(ExtR.Top), World->ConWX(ExtR.Left),
                             World->ConWX(ExtR.Right - ExtR.Left), World->ConWY(ExtR.Bottom - ExtR.Top)}) +
                     QStringLiteral("\r\n");
    GetOutPutText(true);
    QString Text = GetTextParams()->AsRTF() ? RTFToPlainText(OutPutText, false) : OutPutText;
    // For this character set just the four markup characters are replaced and every other
    // character passes unchanged; the other sets go through EscapeHTMLText.
    if (Font->FontCharSet() == 204) {
        QString Encoded;
        for (const QChar C : Text) {
            if (C == QLatin1Char('&')) Encoded += QStringLiteral("&amp;");
            else if (C == QLatin1Char('<')) Encoded += QStringLiteral("&lt;");
            else if (C == QLatin1Char('>')) Encoded += QStringLiteral("&gt;");
            else if (C == QLatin1Char('"')) Encoded += QStringLiteral("&quot;");
            else Encoded += C;
        }
        Text = Encoded;
    } else {
        Text = EscapeHTMLText(Text);
    }
    // Line breaks are inserted after the escaping, which would otherwise turn the tags into
    // visible text.
    Text.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    QString StartTag;
    QString EndTag;
    Font->GetHTMLFontStyle(StartTag, EndTag);
    Result += StartTag + Text + EndTag + QStringLiteral("\r\n");
    Result += QStringLiteral("</div>\r\n");
    return Result;
}

QString TQClass_DrawText::PORTAL_RenderText() {
    GetOutPutText(true);
    return OutPutText;
}

// ---- quick view ----

TQClass_DrawText::~TQClass_DrawText() {
    // Quick-view configurations refer to this element, so their references are dropped before the
    // object is gone.
    QVC_ReleaseElementReferences(this);
}

bool TQClass_DrawText::BeforeUserDelete() {
    // The references are released before the inherited method is asked, whatever it answers.
    QVC_ReleaseElementReferences(this);
    return inherited::BeforeUserDelete();
}

TQClass_GraphicElementar* TQClass_DrawText::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    const TQClass_TextParams* Params = GetTextParams();
    // The element offers itself only when its parameters allow quick configuration and the
    // configuration is one for texts.
    return Params && Params->AllowQuickConfig() && Is<TQClass_QVC_TextSelElement>(Config) ? this : nullptr;
}

bool TQClass_DrawText::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    auto* TextConfig = dynamic_cast<TQClass_QVC_TextSelElement*>(Config);
    const TQClass_TextParams* Params = GetTextParams();
    // A configuration that does not refer to this element is refused, so it cannot pick up a
    // foreign text; QView_DoPropChange tests the same.
    if (!TextConfig || !Params || !TextConfig->References(this)) return false;
    TextConfig->SetText(Params->Text());
    TextConfig->SetAsRTF(Params->AsRTF());
    return true;
}

void TQClass_DrawText::QView_DoPropChange(TQ_Quarvo* Config, int) {
    auto* TextConfig = dynamic_cast<TQClass_QVC_TextSelElement*>(Config);
    TQClass_TextParams* Params = GetTextParams();
    if (!TextConfig || !Params || !TextConfig->References(this)) return;
    // Only the text comes back; the RTF flag was copied outward for display and stays as it is.
    // The recalculation is needed because drawing would otherwise reuse the cached OutPutText.
    Params->SetText(TextConfig->Text());
    CalcDrawCanvas();
}

void TQClass_DrawText::QView_AddElementReferences(TQ_Quarvo* Config, const TQL_OTypes& ElementTypes,
                                                  TQ_Quarvo* QVC_ElementReferences) {
    auto* References = dynamic_cast<TQClass_QVC_ElementReferences*>(QVC_ElementReferences);
    const TQClass_GraphicBasic* Basic = GetBasic();
    // Elements of an unwanted kind or on a hidden layer are not offered; the entry's caption is
    // the element name or the shortened text.
    if (!References || !Basic || !ElementTypes.Contains(Basic->GetIdent()) || !ElementInVisibleLayer()) return;
    if (QView_IAmQVClassHandler(Config)) References->AddReference(GetUserClassName(), this, nullptr);
}

} // namespace quarvo
