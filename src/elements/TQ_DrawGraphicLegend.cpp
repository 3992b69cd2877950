/*
 * Shows the legend of another element in two phases. CalcDraw copies the linked element's entries
 * into m_RuntimeLegendItems, measures their texts, has CalculatePositions place them and fits the
 * element's size. DRAW_GetElementList then turns the stored rectangles into drawing elements for
 * one layer. The phases share the working copy and the m_XDiff corrections, so the drawing is only
 * as current as the last calculation; CheckLegendCalcDraw starts a new one when the enclosing
 * group asks for it.
 */
#include "elements/TQ_DrawGraphicLegend.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQ_RenderCanvas.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawGraphicLegend)

TQClass_DrawGraphicLegend::~TQClass_DrawGraphicLegend() = default;

void TQClass_DrawGraphicLegend::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_GraphicLegend::Class(), 2, 2);
}

// The working copy exists from here on, before any calculation. With both corrections at zero the
// frame takes the element's plain position and width until CalcDraw sets them.
void TQClass_DrawGraphicLegend::InitRuntime() {
    inherited::InitRuntime();
    m_RuntimeLegendItems = CreateRuntime<TQClass_LegendItems>(this);
    m_Rahmen = TRect();
    m_XDiff1 = 0;
    m_XDiff2 = 0;
}

void TQClass_DrawGraphicLegend::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawGraphicLegend);
}

void TQClass_DrawGraphicLegend::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2698);
    if (TQClass_GraphicBasic* Basic = GetBasic()) Basic->SetHelpClassID(2700);
}

QString TQClass_DrawGraphicLegend::GetUserClassName() const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    const QString Name = Basic ? Basic->ElementName() : QString();
    return Name.isEmpty() ? GetText(1335) : Name;
}

QString TQClass_DrawGraphicLegend::GetObjName() const {
    return GetText(1335);
}

void TQClass_DrawGraphicLegend::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_GraphicLegend* TQClass_DrawGraphicLegend::GetGraphicLegend() const {
    return GetObjectAs<TQClass_GraphicLegend>(2);
}

TQ_Quarvo* TQClass_DrawGraphicLegend::TreeViewUI_DefaultClass() const {
    const TQClass_GraphicLegend* Legend = GetGraphicLegend();
    return Legend ? Legend->LegendOptions() : nullptr;
}

// An empty result covers a missing legend, missing options and an unset source name alike;
// GetProblemInfo and Link_IsLinkedTo both treat it as not linked.
QString TQClass_DrawGraphicLegend::GetLink_LinkToName() const {
    const TQClass_GraphicLegend* Legend = GetGraphicLegend();
    const TQClass_LegendOptions* Options = Legend ? Legend->LegendOptions() : nullptr;
    return Options ? Options->SourceElementName() : QString();
}

bool TQClass_DrawGraphicLegend::Link_IsLinkedTo(const QString& ALinkToName) const {
    // Without the empty test, a legend that names no source would match an empty name.
    return !ALinkToName.isEmpty() && SameText(ALinkToName, GetLink_LinkToName());
}

TQClass_LegendItems* TQClass_DrawGraphicLegend::FindLegendItems() {
    // The cast also gives null when the linked element does not produce legend items, so CalcDraw
    // and GetProblemInfo need only one test for all these cases.
    auto* Producer = dynamic_cast<IQuarvoLegendItemProducer*>(Link_GetLinkTo());
    return Producer ? Producer->LEGEND_GetItems() : nullptr;
}

// The later findings overwrite what the frame-object check entered. The missing name returns early
// because the search for entries would otherwise replace 3868 by the less exact 3870.
void TQClass_DrawGraphicLegend::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    if (GetLink_LinkToName().isEmpty()) {
        ProblemInfo.TheProblem = 3868;
        ProblemInfo.TheLoesung = 3869;
        return;
    }
    const TQClass_LegendItems* Items = FindLegendItems();
    if (!Items || Items->Count() == 0) {
        ProblemInfo.TheProblem = 3870;
        ProblemInfo.TheLoesung = 3871;
    }
}

// D is the width the block leaves free. The frame is drawn at XPos + m_XDiff1 with width XWide +
// m_XDiff2 - m_XDiff1, so each case must bring that width back to W. With XWide 1000 and W 600, D
// is 400: Align 1 gives 200 and -200, Align 2 gives 400 and 0, the default 0 and -400, and the
// frame is 600 wide each time. With Align 1 both halves are cut towards zero, so an odd D makes
// the frame one unit wider than W.
void TQClass_DrawGraphicLegend::AlignBlock(int W) {
    const int D = GetBasic()->XWide() - W;
    switch (GetGraphicLegend()->LegendOptions()->Align()) {
    case 1:
        m_XDiff1 = D / 2;
        m_XDiff2 = D / -2;
        break;
    case 2:
        m_XDiff1 = D;
        m_XDiff2 = 0;
        break;
    default:
        m_XDiff1 = 0;
        m_XDiff2 = -D;
        break;
    }
}

void TQClass_DrawGraphicLegend::CalcDraw(TQuarvoDC* CalcDC) {
    // Cleared first, so that each way through without entries leaves it false;
    // KeepInSectionBreakOff reports this value.
    CalcOK = false;
    TQClass_LegendItems* Source = FindLegendItems();
    TQClass_GraphicLegend* Legend = GetGraphicLegend();
    TQClass_GraphicBasic* Basic = GetBasic();
    if (Source && Legend && Basic) {
        AddRectToUpdNew(ScreenRefreshRectangle);
        TWO_System World = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        // The steps below write sizes into the entries, so they work on this copy and not on the
        // source's list.
        m_RuntimeLegendItems->AssignClass(Source);

        TQClass_LegendItemStructure* Structure = Legend->LegendItemStructure();
        auto Measure = CreateRuntime<TQClass_DrawText>();
        Measure->PrepareSimpleText(this, Basic->Layer(), Structure->Font());
        // Measuring needs a device even when nothing is being painted: the caller's DC comes
        // first, then the element's own canvas, then the reference canvas.
        QPainter* Canvas = GetRenderCanvas(this);
        TQuarvoDC Own(Canvas ? Canvas : GetReferenceCanvas());
        TQuarvoDC& DC = CalcDC ? *CalcDC : Own;
        {
            // The enclosing block limits the selection's lifetime to the measuring; the layout
            // below needs only the numbers.
            TQFontSelection Selection(*Measure->GetFont(), &World, DC, OpaqueRect, false);
            const auto Extent = [&](const QString& AText, int& AXWide, int& AYWide) {
                // Zeroed first, so an empty text ends with size 0 x 0 and keeps no size from an
                // earlier measurement.
                AXWide = 0;
                AYWide = 0;
                if (AText.isEmpty()) return;
                Measure->CalcTextExtentionNoWordBreak(&DC, &World, AText, AXWide, AYWide);
            };
            for (int i = 0; i < m_RuntimeLegendItems->Count(); ++i) {
                TQClass_LegendItem* Item = m_RuntimeLegendItems->Item(i);
                Extent(Item->Text(), Item->TextSizeX, Item->TextSizeY);
                if (Item->HasTextSymbol()) {
                    // Only the first symbol of the entry is measured; if it is not a text symbol,
                    // the empty string gives it size 0.
                    const auto* Symbol =
                        dynamic_cast<const TQClass_SymbolText*>(Item->LegendSymbols()->CollectionItemClass(0));
                    Extent(Symbol ? Symbol->SymbolTextValue() : QString(), Item->SymbolTextSizeX,
                           Item->SymbolTextSizeY);
                }
            }
        }

        const TQClass_LegendOptions* Options = Legend->LegendOptions();
        int MaxX = 0;
        int MaxY = 0;
        m_RuntimeLegendItems->TextSymbolX = 0;
        m_RuntimeLegendItems->TextSymbolY = 0;
        for (int i = 0; i < m_RuntimeLegendItems->Count(); ++i) {
            TQClass_LegendItem* Item = m_RuntimeLegendItems->Item(i);
            // Only the width is replaced, and before the maximum is taken. The height stays the
            // one measured without word break.
            if (Options->UseFixedWidth()) Item->TextSizeX = Options->FixedWidth();
            MaxX = std::max(MaxX, Item->TextSizeX);
            MaxY = std::max(MaxY, Item->TextSizeY);
            if (Item->HasTextSymbol()) {
                // These maxima stand on the list itself and are not passed as arguments, so the
                // loop must be through before CalculatePositions runs on that list.
                m_RuntimeLegendItems->TextSymbolX = std::max(m_RuntimeLegendItems->TextSymbolX, Item->SymbolTextSizeX);
                m_RuntimeLegendItems->TextSymbolY = std::max(m_RuntimeLegendItems->TextSymbolY, Item->SymbolTextSizeY);
            }
        }

        // W and H go in as the element's present size and are read back as the size of the
        // laid-out block.
        int W = Basic->XWide();
        int H = Basic->YWide();
        m_RuntimeLegendItems->CalculatePositions(*Legend, W, H, MaxX, MaxY);
        // The width only grows, while the height always follows the block. An element 1000 wide
        // keeps its width for a block of 600 and has 400 to align; for a block of 1200 it becomes
        // 1200 and nothing is left over.
        if (Basic->XWide() < W) Basic->SetXWide(W);
        Basic->SetYWide(H);
        m_Rahmen = {Basic->XPos(), Basic->YPos(), Basic->XPos() + W, Basic->YPos() + H};
        // Has to follow SetXWide, because AlignBlock computes the free width from the element's
        // final width.
        AlignBlock(m_Rahmen.Right - m_Rahmen.Left);
        // A source with an empty list passes through the whole layout but still counts as not
        // calculated.
        CalcOK = m_RuntimeLegendItems->Count() > 0;
    }
    // Both calls also run when the source, the legend or the position object is missing.
    ClearScreenBuffer();
    ElementarCalcDraw();
}

void TQClass_DrawGraphicLegend::CalcDraw() {
    CalcDraw(nullptr);
}

void TQClass_DrawGraphicLegend::CheckLegendCalcDraw() {
    IQuarvoGraphicGroup* Group = nullptr;
    // Group is used only after the query has succeeded; otherwise it is still null.
    if (GetGraphicGroupInterface(Group) && Group->INFO_NeedLegendReCalc()) CalcDrawCanvas();
}

void TQClass_DrawGraphicLegend::DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System*,
                                                    quint8 Layer) {
    IQuarvoGraphic* Graphic = nullptr;
    TQClass_GraphicLegend* Legend = GetGraphicLegend();
    const TQClass_GraphicBasic* Basic = GetBasic();
    if (!GetGraphicInterface(Graphic) || !Legend || !Basic || !m_RuntimeLegendItems) return;
    const TQClass_LegendItemStructure* Structure = Legend->LegendItemStructure();
    const TQClass_LegendOptions* Options = Legend->LegendOptions();
    const TQClass_Font* Font = Structure->Font();
    const quint16 AlignWord = Font ? Font->TextAlign() : 0;
    // The stored entry rectangles are relative to the block, so X and Y are added to each of them
    // below.
    const int X = Basic->XPos() + m_XDiff1;
    const int Y = Basic->YPos();

    Graphic->OBJECTS_AddRectangle(ElementList, X, Y, Basic->XWide() + m_XDiff2 - m_XDiff1, Basic->YWide(), Layer,
                                  Legend->SignOutline());
    // a text of the legend's font, wrapped at AWidth with a fixed width; only entry texts get the legend's frame
    const auto AddText = [&](int AX, int AY, const QString& AText, int AWidth, bool AFramed) {
        TQClass_DrawText* Text = Graphic->OBJECTS_AddText(ElementList, AX, AY, Layer, AText, AlignWord, Font);
        if (!Text) return;
        if (AFramed && Text->GetTextFrame() && Structure->TextFrame())
            Text->GetTextFrame()->AssignClass(Structure->TextFrame());
        // Without a fixed width the text stays as OBJECTS_AddText made it. With one, word break
        // and width are set before CalcDrawCanvas so that the calculation takes them in.
        if (!Options->UseFixedWidth()) return;
        Text->GetTextParams()->SetWordBreak(true);
        Text->GetBasic()->SetXWide(AWidth);
        Text->CalcDrawCanvas();
    };
    // a data-sequence symbol in the cell (AX, AY, AW x AH): its own size, or the cell's where it is -1, centred
    // half the structure's symbol size into the cell, never reduced for rotation
    const auto AddDataSeqSymbol = [&](int AX, int AY, int AW, int AH, const TQClass_DataSeqSymbol& ASymbol) {
        const auto* GraphicSymbol = dynamic_cast<const TQClass_GraphicSymbol*>(ASymbol.Symbol());
        if (!GraphicSymbol) return;
        // Each direction is decided by itself: in a cell of 300 x 200, a symbol with XWide -1 and
        // YWide 80 becomes 300 x 80.
        const int W = ASymbol.XWide() == -1 ? AW : ASymbol.XWide();
        const int H = ASymbol.YWide() == -1 ? AH : ASymbol.YWide();
        TQClass_GraphicElementar* Element =
            Graphic->OBJECTS_AddSymbol(ElementList, AX + Structure->SymbolWidth() / 2,
                                       AY + Structure->SymbolHeight() / 2, W, H, Layer, GraphicSymbol);
        // The setting goes to the new element's symbol; the entry's own symbol is const here and
        // stays as it is.
        if (TQClass_GraphicSymbol* Own = Element ? Element->GetSymbol() : nullptr)
            Own->SymbolDefs()->SetScaleRotatedSymbol(false);
    };
    for (int i = 0; i < m_RuntimeLegendItems->Count(); ++i) {
        const TQClass_LegendItem* Item = m_RuntimeLegendItems->Item(i);
        // An entry without text can still have symbols, so only the text is left out.
        if (!Item->Text().isEmpty())
            AddText(X + Item->TextRect.Left, Y + Item->TextRect.Top, Item->Text(),
                    Item->TextRect.Right - Item->TextRect.Left, true);
        const TQClass_LegendSymbols* Symbols = Item->LegendSymbols();
        if (!Symbols) continue;
        const int RX = X + Item->SymbolRect.Left;
        const int RY = Y + Item->SymbolRect.Top;
        const int RW = Item->SymbolRect.Right - Item->SymbolRect.Left;
        const int RH = Item->SymbolRect.Bottom - Item->SymbolRect.Top;
        // All symbols of an entry share one cell. Outlines fill it, and a line runs level through
        // its middle: with RY 100 and RH 50 it lies at 125. Symbol texts start at the cell's
        // corner without the legend's text frame, and objects of other classes are passed over.
        for (int s = 0; s < Symbols->Count(); ++s) {
            const TQ_Quarvo* Symbol = Symbols->CollectionItemClass(s);
            if (const auto* Sign = dynamic_cast<const TQClass_SignOutLine*>(Symbol))
                Graphic->OBJECTS_AddRectangle(ElementList, RX, RY, RW, RH, Layer, Sign);
            else if (const auto* Line = dynamic_cast<const TQClass_Line*>(Symbol))
                Graphic->OBJECTS_AddLine(ElementList, RX, RY + RH / 2, RW, 0, Layer, Line);
            else if (const auto* Seq = dynamic_cast<const TQClass_DataSeqSymbol*>(Symbol))
                AddDataSeqSymbol(RX, RY, RW, RH, *Seq);
            else if (const auto* SymbolText = dynamic_cast<const TQClass_SymbolText*>(Symbol))
                AddText(RX, RY, SymbolText->SymbolTextValue(), RW, false);
        }
    }
}

} // namespace quarvo
