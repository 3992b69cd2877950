// The texts of the log column on a page: the layer texts beside the column with their ticks, the depth-related
// component texts below them, the depth texts left of the column, and, with a page break mode, the layout of all texts
// of the page pushed up into free gaps when they run past the last layer. Texts are placed as the calculation placed
// them (CalculatePlace and the base's CheckTextAlign), in page units; they never overlap.
#include "logs/TQClass_DrawLog.h"

#include "base/NumericHelpers.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace quarvo {

// The values of one text pass.
class TQClass_DrawLog::TTextPass {
public:
    // The pass keeps references to the log, the device, the output world and the options, so it
    // must not outlive them. PageWorld is built from the log's own page factors: layers and texts
    // are measured and placed with it, while World is used only for output. This keeps the layout
    // in page units, whatever the device.
    TTextPass(TQClass_DrawLog& ALog, TQuarvoDC& ADC, TWO_System& AWorld, const TQL_DrawOptions& AOptions,
              TQ_Quarvo* AElementGroup)
        : Log(ALog), DC(ADC), World(AWorld), Options(AOptions), ElementGroup(AElementGroup),
          PageWorld(TWO_System::CreatePage(ALog.GetGraphPageFX(), ALog.GetGraphPageFY())) {}

    void Draw();

private:
    bool LayerStartsOnPage(double AHG, double ALG) const;
    // The layer top and bottom of a drawn picture on the page (placing the text block between them), with its
    // clipped depths; false for a picture not drawn or off the page.
    bool PlaceLayer(const TSVO_LayerPic& APicture, double& AClipHG, double& AClipLG);
    // Depends on StartsOnPage, so that field must be set for the current layer before this is
    // asked. Without the bottom-only option the answer is yes for all layers.
    bool TextAllowedForLayer() const { return !Text->TextOnLayerBottomOnly() || StartsOnPage; }
    bool HasLayerTextToDraw() const { return Text->DrawData() && TextAllowedForLayer() && !LayerText.isEmpty(); }
    // AHeight below 0: no limit below AY.
    int DrawLayerTextBlock(const QString& AText, int AY, int AHeight);
    void DrawDepthText(double ADepth, int AY, quint16 AAlign);
    void Tick(int AX1, int AX2, int AX3, int AX4, int AY1, int AY2);
    void DrawDepthTick(int AY1, int AY2);
    void DrawLayerTick(int AY1, int AY2);
    void DrawLayerTexts();
    void DrawDepthTexts();
    void DrawBottomTexts();
    void DrawBreakTexts();
    // The component texts of the current picture whose depth lies in its depth range, or at the log's deepest
    // depth for the range that ends there.
    bool ComponentTextInRange(const TSVO_SubLayerText& AText) const;
    // The Y of a component text's top: half a line above its depth, not above AFloor.
    int ComponentTextTop(const TSVO_SubLayerText& AText, int AFloor) const;
    void DrawSubLayerTexts();
    bool HasTableLines() const;
    bool HasTableShapes() const;
    void DrawTableFrame(bool AClosing);
    void TableLine(const TQClass_Line* ALine, int AX1, int AY1, int AX2, int AY2);
    void DrawTableBoundary(int AY);
    void DrawTableTicks(int AY1, int AY2);
    void DrawTableSides(int AY1, int AY2);

    TQClass_DrawLog& Log;
    TQuarvoDC& DC;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    TQ_Quarvo* ElementGroup;
    TWO_System PageWorld;
    const TQClass_LogTextOptions* Text = nullptr;
    TQClass_Font* Font = nullptr;
    std::unique_ptr<TQClass_DrawText> TextElement;
    // Both groups are the plain ElementGroup, possibly null, unless a column is exported; then
    // depth texts and data texts each get a group of their own.
    TQ_Quarvo* DepthGroup = nullptr;
    TQ_Quarvo* DataGroup = nullptr;
    bool Column = true;
    bool BreakMode = false;
    int TextX = 0;
    int TextWidth = 0;
    int LineHeight = 0;
    double PageStart = 0;
    double PageEnd = 0;
    double OutFactor = 1;
    double Elevation = 0;
    double ElevationOffset = 0;
    // Top and bottom of the current layer in page units. PlaceLayer fills them; DrawBreakTexts
    // also sets them itself, for the strip below the last layer and again while drawing its
    // collected texts.
    int LayerTop = 0;
    int LayerBottom = 0;
    double DepthFrom = 0;
    double DepthTo = 0;
    bool StartsOnPage = true;
    QString LayerText;
    bool AnyTextDrawn = false;
    // The row of the layer drawn before the current one; -1 means that there is none yet.
    // DrawTableFrame uses these values to close that row once the next layer arrives.
    int PreviousTop = -1;
    int PreviousBottom = -1;
    // Y of the line that ends the previous row: the layer bottom, or the bottom of its text block
    // when the texts ran past the layer.
    int PreviousSeparation = 0;
};

// True only for the ruled table. HasTableShapes covers the other table types, so at most one of
// the two holds, and neither does for a column.
bool TQClass_DrawLog::TTextPass::HasTableLines() const {
    return !Column && Log.LogParams()->LogGraphic()->LogTable()->TableType() == TLogTableType::dlogtt_table;
}

bool TQClass_DrawLog::TTextPass::HasTableShapes() const {
    return !Column && Log.LogParams()->LogGraphic()->LogTable()->TableType() != TLogTableType::dlogtt_table;
}

void TQClass_DrawLog::TTextPass::TableLine(const TQClass_Line* ALine, int AX1, int AY1, int AX2, int AY2) {
    if (ALine && ALine->Style() != 0) ALine->DrawWorld(DC, DataGroup, World, Log.GetBasic()->Layer(), AX1, AY1, AX2, AY2);
}

// Works in two ways. The shape types draw a figure around the current text block at once. The
// ruled table works one row behind: each call closes the row kept in the Previous fields, the
// first call draws just the top line, and the closing call after the last layer finishes the last
// row.
void TQClass_DrawLog::TTextPass::DrawTableFrame(bool AClosing) {
    const TQClass_LogTable* table = Log.LogParams()->LogGraphic()->LogTable();
    const TQClass_GraphicBasic* basic = Log.GetBasic();
    const TLogTableType type = table->TableType();
    if (type != TLogTableType::dlogtt_table) {
        const int textWide = Log.RealMLineTextXWide;
        // The left edge of the text itself within the text area. With TextX 100, TextWidth 400 and
        // a text 200 wide, centred text starts at 100 + 200 - 100 = 200. The box then adds 4 units
        // on each side: it starts at 196 and is 208 wide.
        const int left = Font->TextAlignCenter() ? TextX + TextWidth / 2 - textWide / 2
                         : Font->TextAlignRight() ? TextX + TextWidth - textWide
                                                  : TextX;
        const int boxLeft = left - 4;
        const int boxTop = Log.AlignedTextBlockTop - 4;
        const int d = textWide + 8;
        const int e = Log.ScreenTextBlockHigh + 8;
        if (type == TLogTableType::dlogtt_circle) {
            auto circle = CreateRuntime<TQClass_DrawCircle>(&Log);
            circle->GetSignOutLine()->AssignClass(table->SignOutLine());
            circle->GetBasic()->SetLayer(basic->Layer());
            // The radius is half the diagonal of the box, so the circle passes through its corners
            // and encloses the whole text. A box of 30 by 40 gives a radius of 25.
            circle->SetElementPosition(boxLeft + d / 2, boxTop + e / 2,
                                       int(std::lround(std::sqrt(double(d) * d + double(e) * e) / 2)), 0);
            circle->SetExtention();
            circle->DrawToDevice(&DC, DataGroup, &World, Options);
        } else {
            auto rectangle = CreateRuntime<TQClass_DrawRectangle>(&Log);
            rectangle->Rounded = type == TLogTableType::dlogtt_roundrectangle;
            rectangle->SimpleRectangleOut(&Log, basic->Layer(), &DC, DataGroup, &World, table->SignOutLine(), Options,
                                          {boxLeft, boxTop, boxLeft + d, boxTop + e});
        }
        return;
    }
    // The tick runs from the previous layer's real bottom to the row line, which lies lower when
    // the text needed more room than the layer; the sides follow the real layer.
    if (AClosing || PreviousBottom >= 0) {
        DrawTableBoundary(PreviousSeparation);
        DrawTableTicks(PreviousBottom, PreviousSeparation);
        DrawTableSides(PreviousTop, PreviousBottom);
    } else {
        DrawTableBoundary(LayerTop);
        DrawTableTicks(LayerTop, LayerTop);
    }
}

// The line stops 20 units short of both column edges; DrawTableTicks fills these margins.
void TQClass_DrawLog::TTextPass::DrawTableBoundary(int AY) {
    const TQClass_GraphicBasic* basic = Log.GetBasic();
    TableLine(Log.LogParams()->LogGraphic()->LogTable()->Boundaries(), basic->XPos() + 20, AY,
              basic->XPos() + basic->XWide() - 20, AY);
}

// Joins the real layer depth AY1 at the column edges to the row line at AY2: 10 units flat, then
// 10 units slanted, mirrored on the right. Only three points are used, and the trailing zeros fill
// the unused fourth.
void TQClass_DrawLog::TTextPass::DrawTableTicks(int AY1, int AY2) {
    const TQClass_Line* line = Log.LogParams()->LogGraphic()->LogTable()->Ticks();
    if (!line || line->Style() == 0) return;
    const TQClass_GraphicBasic* basic = Log.GetBasic();
    const int x = basic->XPos();
    const int w = basic->XWide();
    line->DrawWorldAnstrich(DC, DataGroup, World, basic->Layer(), 3, x, AY1, x + 10, AY1, x + 20, AY2, 0, 0);
    line->DrawWorldAnstrich(DC, DataGroup, World, basic->Layer(), 3, x + w - 20, AY2, x + w - 10, AY1, x + w, AY1, 0,
                            0);
}

void TQClass_DrawLog::TTextPass::DrawTableSides(int AY1, int AY2) {
    const TQClass_Line* sides = Log.LogParams()->LogGraphic()->LogTable()->Sides();
    const TQClass_GraphicBasic* basic = Log.GetBasic();
    TableLine(sides, basic->XPos(), AY1, basic->XPos(), AY2);
    TableLine(sides, basic->XPos() + basic->XWide(), AY1, basic->XPos() + basic->XWide(), AY2);
}

// A picture that is not drawn is rejected before the calculation, so LayerTop and LayerBottom then
// still hold the values of an earlier layer. Use them only after a true result.
bool TQClass_DrawLog::TTextPass::PlaceLayer(const TSVO_LayerPic& APicture, double& AClipHG, double& AClipLG) {
    return APicture.DrawType != TSVO_LayerDrawType::svoldt_nodraw &&
           Log.CalculateLayerY(PageStart, PageEnd, APicture.HG, APicture.LG, OutFactor, AClipHG, AClipLG, LayerTop,
                               LayerBottom, &PageWorld);
}

// The layer's bottom decides when texts are aligned to the bottom (FTextAlignTC 3), otherwise its
// top. Both page limits count as on the page, so a boundary exactly at a page break belongs to
// both pages.
bool TQClass_DrawLog::TTextPass::LayerStartsOnPage(double AHG, double ALG) const {
    const double reference = Log.FTextAlignTC == 3 ? ALG : AHG;
    return CompareFloatNaN(reference, PageStart, 0) >= 0 && CompareFloatNaN(reference, PageEnd, 0) <= 0;
}

// Returns the height of the text element after drawing, which DrawSubLayerTexts uses to stack the
// next text below. Only unrotated text follows AY and AHeight; rotated text is placed between
// LayerTop and LayerBottom instead.
int TQClass_DrawLog::TTextPass::DrawLayerTextBlock(const QString& AText, int AY, int AHeight) {
    const quint16 align = Font->TextAlign();
    if (Font->FontAngle() == 0) {
        const int bottom = AHeight < 0 ? std::numeric_limits<qint32>::max() : AY + AHeight;
        TextElement->RectangleTextOut(&DC, DataGroup, &World, Options, align, true,
                                      {TextX, AY, TextX + TextWidth, bottom}, AText);
    } else {
        TextElement->RectangleTextOut(&DC, DataGroup, &World, Options, align, true,
                                      {TextX, LayerTop, TextX + TextWidth, LayerBottom}, AText);
    }
    return TextElement->GetBasic()->YWide();
}

// The text is anchored 50 units left of the column's begin, exactly where DrawDepthTick ends.
// Change the two distances together.
void TQClass_DrawLog::TTextPass::DrawDepthText(double ADepth, int AY, quint16 AAlign) {
    const QString text = Log.GetAngleTiefenText(ADepth, Elevation, ElevationOffset, Log.FDepthDecimals);
    TextElement->AlignedTextOut(&DC, DepthGroup, &World, Options, AAlign, false, Log.GetBasic()->BeginPX() - 50, AY,
                                text, false);
}

// A line of four points: flat at AY1, a slanted piece, then flat at AY2. AY1 is the end at the
// layer, AY2 the end at the text, so the slant shows how far the text was moved from its depth.
void TQClass_DrawLog::TTextPass::Tick(int AX1, int AX2, int AX3, int AX4, int AY1, int AY2) {
    const TQClass_Line* ticks = Text->TextTicks();
    if (!ticks || ticks->Style() == 0) return;
    ticks->DrawWorldAnstrich(DC, DataGroup, World, Log.GetBasic()->Layer(), 4, AX1, AY1, AX2, AY1, AX3, AY2, AX4,
                             AY2);
}

void TQClass_DrawLog::TTextPass::DrawDepthTick(int AY1, int AY2) {
    const int x = Log.GetBasic()->BeginPX();
    Tick(x - 10, x - 30, x - 40, x - 50, AY1, AY2);
}

// Ends 65 units right of the inner edge, 5 units before the text, which Draw starts at 70.
void TQClass_DrawLog::TTextPass::DrawLayerTick(int AY1, int AY2) {
    const int x = Log.GetBasic()->XPos() + Log.InnerRight;
    Tick(x + 10, x + 45, x + 55, x + 65, AY1, AY2);
}

// Prepares the values shared by all steps, then takes one of two ways: the break layout, which
// collects all texts before drawing, or the plain loop, which places and draws layer by layer.
// Column has to be known before the text position and the export groups are set up.
void TQClass_DrawLog::TTextPass::Draw() {
    TQClass_Log* log = Log.LogParams();
    Text = log->LogText()->LogTextOptions();
    Font = log->LogText()->Schriftart();
    if ((!Text->DrawDepth() && !Text->DrawData()) || !Font || !Log.LogObject()) return;
    // no opaque text backgrounds in the pass, back on at its end, also on failure
    OpaqueRect = false;
    const auto restoreOpaque = qScopeGuard([] { OpaqueRect = true; });
    TQClass_GraphicBasic* basic = Log.GetBasic();
    Column = !Log.IsTableType();
    TextElement = CreateRuntime<TQClass_DrawText>(&Log);
    TextElement->PrepareSimpleText(&Log, basic->Layer(), Font);
    LineHeight = GetLineHighWorld(*Font, &PageWorld);
    TextX = Column ? basic->XPos() + Log.InnerRight + 70 : basic->XPos() + 20;
    TextWidth = Log.WideForText();
    // The running lower edge of the texts placed so far. It starts at the column top for each page
    // and must be reset before the first layer is placed.
    Log.ScreenActTextBegin = basic->YPos();
    if (ElementGroup && Column) {
        DepthGroup = Text->DrawDepth() ? AddExportGroup(ElementGroup,
                                                      {basic->XPos(), basic->YPos(), basic->BeginPX(),
                                                       basic->YPos() + basic->YWide()},
                                                      basic->Layer(), QStringLiteral("DepthText"))
                                       : ElementGroup;
        DataGroup = Text->DrawData() ? AddExportGroup(ElementGroup,
                                                    {basic->XPos() + Log.InnerRight, basic->YPos(),
                                                     basic->XPos() + basic->XWide(), basic->YPos() + basic->YWide()},
                                                    basic->Layer(), QStringLiteral("DataText"))
                                     : ElementGroup;
    } else {
        DepthGroup = ElementGroup;
        DataGroup = ElementGroup;
    }
    const TQClass_ScaleParams* scale = Log.INFO_GetScaleParams();
    if (!scale || !Log.FLayerPics) return;
    BreakMode = scale->UserBreak() || scale->AutoBreak();
    OutFactor = scale->GetGraphicOutScaleUCS(Log.INFO_GetDepthUnitSymbol());
    const int page = Log.GetGraphActPage();
    PageStart = Log.GetPageBeg(page);
    PageEnd = Log.GetPageEnd(page);
    Elevation = Log.DATA_GetElevation();
    double largest = 0;
    // Shifts the depth texts to the largest elevation of the frame when the frame uses elevations:
    // with a largest value of 120 and an own elevation of 100 the offset is 20.
    ElevationOffset = Log.DATA_MFrameUseElevation(largest) ? largest - Elevation : 0;

    // Rotated text stays out of the break layout, because DrawLayerTextBlock ignores the Y of such
    // text and moving it up would have no effect.
    if (BreakMode && Text->DrawData() && Font->FontAngle() == 0 && Log.FLayerTexts) {
        DrawBreakTexts();
        return;
    }
    const TSVO_LayerPics& pictures = *Log.FLayerPics;
    int first = 0;
    int last = pictures.Count() - 1;
    // A master without page breaks takes its pictures from the flex page's range. Otherwise the
    // loop runs over all pictures and PlaceLayer drops those off the page.
    const bool pageList = Log.IsMaster && !BreakMode;
    if (pageList) {
        const TFlexPages* pages = Log.CALC_GetFlexPages();
        if (!pages) return;
        first = std::max(0, int(pages->BeginPic(page)));
        last = std::min(last, int(pages->EndPic(page)));
    }
    for (int i = first; i <= last; ++i) {
        const TSVO_LayerPic& picture = *pictures.At(i);
        double clipHG = 0;
        double clipLG = 0;
        if (!PlaceLayer(picture, clipHG, clipLG)) continue;
        // Pictures from the page's own list count as starting on it. This has to be settled before
        // the drawing steps, which ask TextAllowedForLayer.
        StartsOnPage = pageList || LayerStartsOnPage(picture.HG, picture.LG);
        Log.CalculatePlace(nullptr, &PageWorld, i, 0, LayerText);
        // Outside the page list the clipped depths are used, so a layer cut by the page is
        // labelled with the page limit and not with a depth on another page.
        DepthFrom = pageList ? picture.HG : clipHG;
        DepthTo = pageList ? picture.LG : clipLG;
        DrawLayerTexts();
        if (Text->DepthRelatedComponents() && (pageList || TextAllowedForLayer())) DrawSubLayerTexts();
        // Only the last picture gets the closing texts, and only where its real bottom is reached.
        // If it ends at 12 and the page at 10, the clipped bottom is 10 and the texts wait for the
        // page that shows 12.
        if (i == pictures.Count() - 1 && (pageList || clipLG == picture.LG)) DrawBottomTexts();
    }
    if (AnyTextDrawn && HasTableLines()) DrawTableFrame(true);
}

void TQClass_DrawLog::TTextPass::DrawLayerTexts() {
    const TQClass_GraphicBasic* basic = Log.GetBasic();
    // On the screen nothing more is drawn once the texts have run past the column's lower edge.
    // Other destinations go on, and so does the break mode.
    if (Options.OutDest == TQL_DestType::QLDT_Screen && !BreakMode &&
        Log.ScreenActTextBegin > basic->YPos() + basic->YWide())
        return;
    // The shape is drawn before the text so that the text lies on top of it.
    if (HasTableShapes() && HasLayerTextToDraw()) DrawTableFrame(false);
    if (HasLayerTextToDraw()) {
        DrawLayerTextBlock(LayerText, Log.AlignedTextBlockTop, Log.ScreenTextBlockHigh);
        AnyTextDrawn = true;
    }
    const int blockBottom = Log.AlignedTextBlockTop + Log.ScreenTextBlockHigh;
    if (Column && Text->DrawData() && TextAllowedForLayer()) {
        // With alignment 2 a layer marks its bottom, which is also the next layer's top, so a top
        // tick is needed only at the page start. Alignment 3 ties the layer bottom to the block's
        // bottom; the others tie the layer top to the block's top.
        if (Log.FTextAlignTC == 2) {
            if (CompareFloatNaN(PageStart, DepthFrom, 0) == 0) DrawLayerTick(LayerTop, LayerTop);
            DrawLayerTick(LayerBottom, Log.ScreenActTextBegin > LayerBottom ? blockBottom : LayerBottom);
        } else if (Log.FTextAlignTC == 3) {
            DrawLayerTick(LayerBottom, blockBottom);
        } else {
            DrawLayerTick(LayerTop, Log.AlignedTextBlockTop);
        }
    }
    // Must come before the Previous fields are overwritten below, since it closes the row of the
    // layer before this one.
    if (HasTableLines()) DrawTableFrame(false);
    PreviousBottom = LayerBottom;
    PreviousTop = LayerTop;
    PreviousSeparation = Log.ScreenActTextBegin > LayerBottom ? blockBottom : LayerBottom;
    if (Column && Text->DrawDepth() && TextAllowedForLayer()) DrawDepthTexts();
}

// Alignment 1 writes the upper depth, 2 the lower one plus the upper at the page start, the rest
// the lower one. A depth equal to the page limit may just be the cut of a layer that continues on
// another page, so it is written only if the layer's text is allowed here.
void TQClass_DrawLog::TTextPass::DrawDepthTexts() {
    const int blockBottom = Log.AlignedTextBlockTop + Log.ScreenTextBlockHigh;
    const bool fromIsPageStart = CompareFloatNaN(DepthFrom, PageStart, 0) == 0;
    switch (Log.FTextAlignTC) {
    case 1:
        if ((fromIsPageStart && TextAllowedForLayer()) || DepthFrom > PageStart) {
            DrawDepthText(DepthFrom, Log.AlignedTextBlockTop, 2);
            DrawDepthTick(LayerTop, Log.AlignedTextBlockTop);
        }
        break;
    case 2:
        if (fromIsPageStart && TextAllowedForLayer()) {
            DrawDepthText(DepthFrom, LayerTop, 2);
            DrawDepthTick(LayerTop, LayerTop);
        }
        if (LayerBottom < Log.ScreenActTextBegin) {
            DrawDepthText(DepthTo, blockBottom, 2);
            DrawDepthTick(LayerBottom, blockBottom);
        } else {
            DrawDepthText(DepthTo, LayerBottom, 2);
            DrawDepthTick(LayerBottom, LayerBottom);
        }
        break;
    default:
        if ((CompareFloatNaN(DepthTo, PageEnd, 0) == 0 && TextAllowedForLayer()) || PageEnd > DepthTo) {
            DrawDepthText(DepthTo, blockBottom, 10);
            DrawDepthTick(LayerBottom, blockBottom);
        }
        break;
    }
}

// A null-based log has one text more than pictures, which stands at the final depth. It and the
// closing depth go below everything placed so far, so DrawSubLayerTexts has to run first.
// Alignment 1 needs the closing depth because its layers label only their tops.
void TQClass_DrawLog::TTextPass::DrawBottomTexts() {
    if (Text->DrawData() && Log.FNullBased) {
        const QString last = Log.GetLayerText(Log.PictCount());
        if (!last.isEmpty()) {
            DrawLayerTextBlock(last, Log.ScreenActTextBegin, Log.ScreenTextBlockHigh);
            if (Column) DrawLayerTick(LayerBottom, Log.ScreenActTextBegin);
        }
    }
    if (Column && Text->DrawDepth() && (Log.FTextAlignTC == 1 || Log.FTextAlignTC == 2)) {
        DrawDepthText(DepthTo, Log.ScreenActTextBegin, 2);
        DrawDepthTick(LayerBottom, Log.ScreenActTextBegin);
    }
}

// The lower limit is excluded so that a text on a boundary is drawn once: with layers 0 to 2 and 2
// to 5, a text at 2 belongs to the second. A text at 5 would find no further layer if 5 is the
// log's deepest depth, so there the limit is included.
bool TQClass_DrawLog::TTextPass::ComponentTextInRange(const TSVO_SubLayerText& AText) const {
    if (AText.TheText.isEmpty()) return false;
    const int toEnd = CompareFloatNaN(AText.BeiTiefe, DepthTo, 0);
    return (CompareFloatNaN(AText.BeiTiefe, DepthFrom, 0) >= 0 && toEnd < 0) ||
           (toEnd == 0 && CompareFloatNaN(DepthTo, Log.GetMaxTiefe(), 0) == 0);
}

// With the depth at Y 300 and a line height of 40 the top is 280; if the text above ends at 290,
// it is 290. A depth that cannot be mapped puts the text directly at the floor.
int TQClass_DrawLog::TTextPass::ComponentTextTop(const TSVO_SubLayerText& AText, int AFloor) const {
    // the depth's Y as the column maps its layers, with the null base line and the first page's origin
    int y = 0;
    if (!Log.CalculateLayerY(PageStart, PageEnd, AText.BeiTiefe, OutFactor, y)) return AFloor;
    return std::max(y - LineHeight / 2, AFloor);
}

void TQClass_DrawLog::TTextPass::DrawSubLayerTexts() {
    const TSVO_SubLayerTexts* components = Log.FSubLayerTexts.get();
    if (!components) return;
    int y = Log.AlignedTextBlockTop + Log.ScreenTextBlockHigh;
    for (int i = 0; i < components->Count(); ++i) {
        const TSVO_SubLayerText& component = *components->At(i);
        if (!ComponentTextInRange(component)) continue;
        const int top = ComponentTextTop(component, y);
        y = top + DrawLayerTextBlock(component.TheText, top, -1);
        AnyTextDrawn = true;
    }
    // Passes the lower edge on to the texts that follow; the maximum keeps it from moving back up.
    Log.ScreenActTextBegin = std::max(Log.ScreenActTextBegin, y);
}

// Works in three steps: collect every text of the page with its layer, push the stack up where it
// runs past the last layer, then draw. Nothing can be drawn while collecting, because a later text
// may still move the earlier ones.
void TQClass_DrawLog::TTextPass::DrawBreakTexts() {
    const TSVO_LayerPics& pictures = *Log.FLayerPics;
    const int steps = pictures.Count() + (Log.FNullBased ? 1 : 0);
    std::vector<TSVO_UserBreakText> texts;
    int firstTop = -1;
    int lastBottom = 0;
    for (int i = 0; i < steps; ++i) {
        const bool extra = i >= pictures.Count();
        const TSVO_LayerPic& picture = *pictures.At(extra ? pictures.Count() - 1 : i);
        double clipHG = 0;
        double clipLG = 0;
        if (!PlaceLayer(picture, clipHG, clipLG)) continue;
        // The extra text of a null-based log gets a strip one line high below the last layer, with
        // no depth range of its own. lastBottom is left at the real last layer, so the strip does
        // not count as free room.
        if (extra) {
            LayerTop = LayerBottom;
            LayerBottom += LineHeight;
            Log.ScreenRealPictureBegin = LayerTop;
            Log.ScreenActTextEnd = LayerBottom;
            DepthFrom = clipLG;
        } else {
            lastBottom = LayerBottom;
            DepthFrom = clipHG;
        }
        DepthTo = clipLG;
        firstTop = firstTop < 0 ? LayerTop : std::min(firstTop, LayerTop);
        StartsOnPage = LayerStartsOnPage(picture.HG, picture.LG);
        // a text that is not drawn takes no room either
        LayerText = TextAllowedForLayer() ? Log.GetLayerText(i) : QString();
        Log.PlaceLayerText(nullptr, &PageWorld, LayerText);
        // Empty texts are stored as well: the drawing loop takes the ticks, table lines and depths
        // of a layer from its main entry.
        texts.emplace_back(LayerText, true, Log.AlignedTextBlockTop, Log.AlignedTextBlockTop + Log.ScreenTextBlockHigh,
                           Log.RealMLineTextXWide, LayerTop, LayerBottom, DepthFrom, DepthTo, picture.HG, picture.LG);
        const TSVO_SubLayerTexts* components = Log.FSubLayerTexts.get();
        if (!Text->DepthRelatedComponents() || !components || !TextAllowedForLayer()) continue;
        TQFontSelection selection(*Font, &PageWorld, DC, false, false);
        for (int k = 0; k < components->Count(); ++k) {
            const TSVO_SubLayerText& component = *components->At(k);
            if (!ComponentTextInRange(component)) continue;
            int wide = 0;
            int high = 0;
            TextElement->CalcTextExtentionWordBreak(&DC, &PageWorld, component.TheText, TextWidth, wide, high);
            // The floor is the bottom of the entry stored last, be it the layer's main text or an
            // earlier component, so the texts stay in order without overlapping.
            const int top = ComponentTextTop(component, texts.back().MainBottom);
            texts.emplace_back(component.TheText, false, top, top + high, wide, LayerTop, LayerBottom, DepthFrom,
                               DepthTo, picture.HG, picture.LG);
            Log.ScreenActTextBegin = std::max(Log.ScreenActTextBegin, top + high);
        }
    }
    if (texts.empty()) return;
    // Up into the lowest free gaps while the texts run past the last layer. Every pass moves at least one gap of
    // one page unit or ends, and there are no more gaps than texts: the passes are bounded by the number of texts.
    for (size_t pass = 0; pass <= texts.size(); ++pass) {
        const int overflow = texts.back().MainBottom - lastBottom;
        if (overflow <= 0) break;
        if (texts.size() == 1) {
            const int shift = std::min(overflow, std::max(0, texts[0].MainTop - firstTop));
            texts[0].MainTop -= shift;
            texts[0].MainBottom -= shift;
            break;
        }
        // the lowest gap, searched upwards; the first layer top stands before the first text
        int shift = 0;
        size_t from = 0;
        // With the last layer ending at 1000, the last text at 1060 and a lowest gap of 40, this
        // pass moves everything below that gap up by 40. The next pass looks for the remaining 20
        // in the gap above.
        for (size_t k = texts.size() - 1; k >= 1 && shift == 0; --k)
            if (const int gap = texts[k].MainTop - texts[k - 1].MainBottom; gap > 0) {
                shift = std::min(overflow, gap);
                from = k;
            }
        if (shift == 0) shift = std::min(overflow, std::max(0, texts[0].MainTop - firstTop));
        // No room is left, so the texts stay past the last layer.
        if (shift <= 0) break;
        for (size_t t = from; t < texts.size(); ++t) {
            texts[t].MainTop -= shift;
            texts[t].MainBottom -= shift;
        }
    }
    int previousBottom = 0;
    for (size_t t = 0; t < texts.size(); ++t) {
        const TSVO_UserBreakText& text = texts[t];
        // The drawing helpers read the text block from the log's fields, which still hold the last
        // text collected, so they are set again for each text.
        Log.AlignedTextBlockTop = text.MainTop;
        Log.ScreenTextBlockHigh = text.MainBottom - text.MainTop;
        Log.RealMLineTextXWide = text.MainRight;
        if (HasTableShapes() && !text.TheText.isEmpty()) DrawTableFrame(false);
        StartsOnPage = LayerStartsOnPage(text.PicHG, text.PicLG);
        if (TextAllowedForLayer() && !text.TheText.isEmpty())
            DrawLayerTextBlock(text.TheText, text.MainTop, text.MainBottom - text.MainTop);
        // Ticks, table lines and depths belong to the layer and are drawn once, with its main
        // text; a component only moves the lower edge on.
        if (!text.IsMain) {
            previousBottom = text.MainBottom;
            continue;
        }
        LayerTop = text.RealTop;
        LayerBottom = text.RealBottom;
        // The line between two layers lies at the layer top, or higher if the text was pushed up,
        // but never above the end of the text before. Layer top 500, text top 530 and previous
        // bottom 520 give 520.
        const int y = std::max(std::min(LayerTop, text.MainTop), previousBottom);
        if (Column && Text->DrawData()) {
            if (t > 0)
                DrawLayerTick(LayerTop, y);
            else if (Log.FTextAlignTC != 3 && TextAllowedForLayer())
                DrawLayerTick(firstTop, firstTop);
        }
        if (HasTableLines()) {
            const int boundary = t > 0 ? y : firstTop;
            DrawTableBoundary(boundary);
            DrawTableTicks(t > 0 ? LayerTop : firstTop, boundary);
            DrawTableSides(LayerTop, LayerBottom);
        }
        if (Column && Text->DrawDepth()) {
            DepthFrom = text.RHG;
            DepthTo = text.RLG;
            // The extra entry has equal depths. Alignments 2 and 3 have already written that depth
            // as the bottom of the last layer, while alignment 1 still needs it.
            const bool skip = Log.FNullBased && DepthFrom == DepthTo &&
                              (Log.FTextAlignTC == 2 || Log.FTextAlignTC == 3);
            if (!skip) DrawDepthTexts();
        }
        previousBottom = text.MainBottom;
    }
    // Closes the table at the lower of the last layer and the last text, lengthening the sides
    // when the text goes further down.
    if (HasTableLines()) {
        const int end = std::max(LayerBottom, texts.back().MainBottom);
        if (end != LayerBottom) DrawTableSides(LayerBottom, end);
        DrawTableBoundary(end);
        DrawTableTicks(end, end);
    }
    if (Column && Text->DrawData() && TextAllowedForLayer() && Log.FTextAlignTC != 1)
        DrawLayerTick(LayerBottom, LayerBottom);
}

// The pass is a temporary object, so its own values last for one call only, but the text positions
// it leaves in the log remain. Without a device or world nothing is drawn; the export group may be
// null.
void TQClass_DrawLog::DrawLogTexts(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                   const TQL_DrawOptions& DrawOpt) {
    if (!DrawDC || !World) return;
    TTextPass(*this, *DrawDC, *World, DrawOpt, ExportGroup).Draw();
}

} // namespace quarvo
