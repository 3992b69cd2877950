// The calculation and frame of the data-sequence column: widths of the mini table, the graph and the space for
// peak values, the offsets of the drawing area, the page's depth range, the columns (one shared or one per series
// side by side), the depth and value axes with ticks, labels and grid lines, background, axis lines, captions, the
// draw orders and the error frame.
#include "logs/TQClass_DrawDataSeq.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TQ_RenderCanvas.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace quarvo {

namespace {

constexpr TColor ErrorColorWithObject = 255;
constexpr TColor ErrorColorNoData = 16711935;
constexpr TColor ErrorColorNoObject = 16711680;
// The alignment words are bit sets that DrawCaption tests the same way: 2 is right, 6 is centred
// and 8 is bottom, so 10 is 8 + 2 and 14 is 8 + 6.
constexpr quint16 AlignRightBottom = 10;
constexpr quint16 AlignCentreBottom = 14;

// A missing tick line counts as length 0, so the widths and label offsets built on it need no null
// check of their own.
int TickLength(const TQClass_TickLine* ATick) {
    return ATick ? ATick->TickLength() : 0;
}

// The larger of the main and help tick lengths of an axis side.
int LongerTick(const TQClass_Axis* AAxis) {
    return AAxis ? std::max(TickLength(AAxis->MainTick()), TickLength(AAxis->HelpTick())) : 0;
}

// A tick index from a real, held inside the 32-bit range.
qint64 TruncIndex(double AValue) {
    // A non-finite quotient gives index 0, and the clamp comes before the cast because converting
    // a real that does not fit the integer type is undefined.
    if (!std::isfinite(AValue)) return 0;
    return qint64(std::trunc(std::clamp(AValue, -1e12, 1e12)));
}

// The limit of 2e9 lies just inside a 32-bit int, so a huge coordinate from a tiny scale becomes a
// far-off pixel instead of an overflow; NaN and infinity become 0.
int RoundInt(double AValue) {
    if (!std::isfinite(AValue)) return 0;
    return int(DelphiRound(std::clamp(AValue, -2e9, 2e9)));
}

// Width and height of a text in a font; 0 and 0 without font or world.
bool MeasureText(TQ_Quarvo*, TQClass_Font* AFont, TWO_System* AWorld, quint8, const QString& AText, int& AWidth,
                 int& AHeight) {
    AWidth = 0;
    AHeight = 0;
    if (!AFont || !AWorld) return false;
    GetTextExtend(*AFont, AWorld, AText, AWidth, AHeight);
    return true;
}

// Gives 0 without a font or world, because MeasureText clears both sizes before it returns early.
int TextHeight(TQ_Quarvo* AElement, TQClass_Font* AFont, TWO_System* AWorld, quint8 ALayer, const QString& AText) {
    int w = 0;
    int h = 0;
    MeasureText(AElement, AFont, AWorld, ALayer, AText, w, h);
    return h;
}

} // namespace

// ---- calculation ----

void TQClass_DrawDataSequence::CalcDraw(TQuarvoDC* CalcDC) {
    // Reported before DoCalculation, while the field still holds the rectangle of the previous
    // layout, so that the area the column leaves is covered too.
    AddRectToUpdNew(ScreenRefreshRectangle);
    DoCalculation(CalcDC, false);
    // A column that is drawn without data of its own is sized here on a temporary page world. The
    // result then replaces CalcError and CalcOK, and the base y is corrected for a successful
    // calculation alone.
    if (CheckDrawWithOutData()) {
        TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        const quint8 result = PrepareCalculation(&world);
        CalcError = result;
        if (result == 0) CorrectBasePY(&world);
        CalcOK = result == 0;
    }
    if (TQClass_GraphicBasic* basic = GetBasic()) InnerBottom = basic->YWide();
    CalcWorldCoord();
    inherited::CalcDraw();
    FrameCALC_ChildUpdated(IsMaster ? TQL_PUType::QLPU_Master : TQL_PUType::QLPU_NoMaster);
}

// Sizes the column from left to right: base x, mini table, graph, then the strip for right ticks
// and peak texts. It leaves WertWide, MinRightPlace, InnerRight and UsedArangedSeriesCount behind,
// which the drawing reads without recomputing them, so it has to run before a draw.
quint8 TQClass_DrawDataSequence::PrepareCalculation(TWO_System* World) {
    TQClass_GraphicBasic* basic = GetBasic();
    TQClass_DataSeq* params = SOParams();
    TQClass_DataSeqSeries* series = Series();
    if (!basic || !params || !series) return CalcErrorNoSeries;
    InnerRight = basic->XWide();
    // The base x must be settled first, because the width checks and the graph width below
    // subtract it.
    if (World) CorrectBasePX(World);
    int valueWidth = 0;
    int peakWidth = 0;
    series->GetMaxTxtLen(World, valueWidth, peakWidth);
    const bool allTables = series->AllSeriesAsTabelle();
    // With a widest value text of 40 the mini table gets 60. It stays 0 when no series combines a
    // graph with a table, or when all series are tables.
    WertWide = !allTables && series->HasGraphWithTab() ? valueWidth + 20 : 0;
    // Room right of the graph: a peak text of 30 and a longest right tick of 8 give 88. In an
    // element 400 wide the graph then ends at InnerRight 312.
    MinRightPlace =
        allTables ? peakWidth + 50 : peakWidth + LongerTick(params->TiefenAchse()->Darstellung()->BottomRight()) + 50;
    if (!allTables) InnerRight = basic->XWide() - MinRightPlace;
    TQClass_ValueAxis* valueAxis = params->ParameterAchse();
    if (valueAxis->Skala()->UserAbstCMM() == 0 && series->HasGraphWithTab() &&
        InnerRight < basic->BasePX() + valueWidth)
        return CalcErrorGraphTooNarrow;

    const TQClass_DataSeqSeriesOptions* options = params->DrawSeries()->SeriesOptions();
    qint64 e = basic->XWide();
    quint8 result = 0;
    // Side by side, each drawn series gets a column of its own, and its own axis is computed from
    // its own value range. Empty series are left out of the count unless the options ask for them.
    if (options->ArangeHorizontal()) {
        UsedArangedSeriesCount = 0;
        for (int i = 0; i < series->SerieCount(); ++i) {
            TQClass_DataSeqSerie* serie = series->Serie(i);
            if (!options->DrawEmptySeries() && serie->IsEmptySerie()) continue;
            ++UsedArangedSeriesCount;
            if (TDataSequenceSeriesData* data = serie->SeriesData())
                serie->ParamAxisSerie()->CalcGraphicParams(data->MinValue, data->MaxValue);
        }
        // The product is formed in 64 bits so that a large stored width reaches the range check
        // below instead of wrapping: 3 series of 200 need 600.
        if (!options->AutoHorizontalWide()) e = qint64(options->UserHorizontalWide()) * UsedArangedSeriesCount;
        result = UsedArangedSeriesCount == 0 ? CalcErrorNoSeries : 0;
    } else {
        TQClass_ValueAxisParams* axis =
            options->ParameterAxisEachSerie() ? GetMainValueAxisParams() : valueAxis->Skala();
        axis->CalcGraphicParams(series->MinSonValue, series->MaxSonValue);
        // An ActGraphicWide of -1 means the graph fills what is left: InnerRight 312 less base 60
        // and mini table 60 gives 192. With a fixed width the element follows the graph instead:
        // 60 + 60 + 300 + 88 makes 508.
        if (axis->ActGraphicWide == -1)
            axis->ActGraphicWide = InnerRight - basic->BasePX() - WertWide;
        else
            e = qint64(basic->BasePX()) + WertWide + axis->ActGraphicWide + MinRightPlace;
    }
    // Checked before SetXWide, so a refused width leaves the element's stored width as it was.
    if (e < 0 || e > MaxElementWidth) return CalcErrorWidth;
    if (e != basic->XWide()) {
        basic->SetXWide(int(e));
        InnerRight = basic->XWide() - MinRightPlace;
    }
    return result;
}

// The base x is the space left of the drawing area for the depth labels and ticks. A column made
// up of tables alone draws no depth axis and needs none.
int TQClass_DrawDataSequence::CalculateBasePX(TWO_System* World) {
    const TQClass_DataSeqSeries* series = Series();
    if (!series || series->AllSeriesAsTabelle()) return 0;
    const TQClass_DepthAxis* depth = SOParams()->TiefenAchse();
    int w = 0;
    int h = 0;
    MeasureText(this, depth->Beschriftung()->Schriftart(), World, GetBasic()->Layer(), QStringLiteral("888.00"), w, h);
    // The same 10 units separate label and tick in DrawDepthAxis, so the two must change together.
    // A sample text 42 wide with a tick of 8 gives 60.
    return w + LongerTick(depth->Darstellung()->TopLeft()) + 10;
}

int TQClass_DrawDataSequence::CalculateBasePY(TWO_System* World) {
    if (!World) return 0;
    const TQClass_DataSeq* params = SOParams();
    TQClass_DataSeqCaption* caption = params->Layout()->SeqCaption();
    const quint8 layer = GetBasic()->Layer();
    // The sample text has both a tall letter and a descender, so the band is high enough for
    // ordinary captions even before any real caption is known.
    int captionHigh = TextHeight(this, caption->Schriftart(), World, layer, QStringLiteral("Wq"));
    // Turned captions need a height that depends on their length, so each series' actual text is
    // measured and the highest one wins. Unturned captions keep the sample height.
    if (HasPict() && caption->DrawCaption() && caption->Schriftart() && caption->Schriftart()->FontAngle() != 0) {
        for (int i = 0; i < Series()->SerieCount(); ++i) {
            const TQClass_DataSeqSerie* serie = Series()->Serie(i);
            // MFrameObjIndex counts from 1, with 0 for a series of all objects; both 0 and 1
            // therefore lead to the first frame object, as in DrawCaption.
            TQClass_LoadedQuarvoObject* entry = DATA_GetObject(std::max(int(serie->MFrameObjIndex()) - 1, 0));
            const QString text = serie->GetCaptionParamName(entry ? entry->LoadedObject : nullptr);
            if (text.isEmpty()) continue;
            int w = 0;
            int h = 0;
            GetTextExtendAngle(*caption->Schriftart(), World, text, w, h);
            captionHigh = std::max(captionHigh, h);
        }
    }
    // Kept for DrawCaption, which puts bottom-aligned captions on the lower edge of this band.
    CaptionPlaceHigh = captionHigh;
    const TQClass_ValueAxis* value = params->ParameterAchse();
    // Stacks the space above the drawing area: a caption of 14, a gap of 20, a label digit of 12,
    // a tick of 6 and the 10 between label and tick that DrawValueAxis also uses make 62.
    return captionHigh + 20 + TextHeight(this, value->Beschriftung()->Schriftart(), World, layer, QStringLiteral("8")) +
           LongerTick(value->Darstellung()->TopLeft()) + 10;
}

bool TQClass_DrawDataSequence::GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return false;
    // A wish of -1 stands for no user width and becomes 500; any other width is raised to at least
    // 50. The width is set even when missing pictures make the result false.
    ObjXWide = std::max(AUserWide == -1 ? 500 : AUserWide, 50);
    if (!HasPict()) return false;
    if (scale->AutoRange()) {
        ObjYBeg = 0;
        ObjYEnd = int(GetMaxTiefe());
    } else {
        ObjYBeg = int(scale->RangeFrom());
        ObjYEnd = int(scale->RangeTo());
    }
    return true;
}

// The column has no running text to place: the text comes back empty and the text span is
// collapsed to zero height at its end.
bool TQClass_DrawDataSequence::CalculatePlace(TQuarvoDC*, TWO_System*, int, double, QString& TheText) {
    TheText.clear();
    ScreenActTextBegin = ScreenActTextEnd;
    return true;
}

// Extra value axes of single series can stand above the element, and the inherited rectangle has
// to grow by them or their area would not be refreshed.
TRect TQClass_DrawDataSequence::CalculateScreenRefreshRectangle() {
    TRect rect = inherited::CalculateScreenRefreshRectangle();
    const TQClass_DataSeqSeries* series = Series();
    if (series && SOParams()->DrawSeries()->SeriesOptions()->ParameterAxisEachSerie()) {
        int offset = 0;
        // Starting from 0, the minimum lets negative offsets alone count: offsets of -30, 15 and
        // -45 move the top up by 45, while a single offset of 15 leaves it alone.
        for (int i = 0; i < series->SerieCount(); ++i)
            if (series->Serie(i)->DrawSeparateParamAxis())
                offset = std::min(offset, int(series->Serie(i)->ParamAxisSerie()->YDrawOffset()));
        rect.Top += offset;
    }
    ScreenRefreshRectangle = rect;
    return rect;
}

// ---- drawing ----

class TQClass_DrawDataSequence::TDrawPass {
public:
    // Keeps references to its arguments and dereferences the settings at once. It may therefore
    // live no longer than the draw call, and IntDrawToDevice checks the settings before creating
    // it.
    TDrawPass(TQClass_DrawDataSequence& AElement, TQuarvoDC& ADC, TQ_Quarvo* AGroup, TWO_System& AWorld,
              const TQL_DrawOptions& AOptions)
        : El(AElement), DC(ADC), Group(AGroup), World(AWorld), Options(AOptions), Params(*AElement.SOParams()) {}

    void Draw();

    // The column being drawn.
    struct TColumn {
        // Left and Right bound the graph alone. The mini table lies to the left of Left, so the
        // full column runs from Left - MiniWidth to Right.
        int Left = 0;
        int Right = 0;
        int MiniWidth = 0;
        // False for a column that shows tables only; such a column gets its outer lines but no
        // ticks, labels or grid.
        bool Axes = true;
        TQClass_DataSeqSerie* Serie = nullptr; // none for the shared column
        TQClass_ValueAxisParams* Axis = nullptr;
        // The value range of the data. DrawValueAxis replaces it with the axis' user range when
        // that is switched on.
        double Minimum = 0;
        double Maximum = 0;
    };

private:
    void DrawColumn(TColumn& AColumn);
    void DrawFrame(const TColumn& AColumn, bool ADrawGrid);
    void DrawTicksAndLabels(const TColumn& AColumn);
    void DrawRightBottomLines(const TColumn& AColumn);
    void DrawTopLeftLines(const TColumn& AColumn);
    void DrawSeriesOf(const TColumn& AColumn, int APass);
    void DrawCaptions(const TColumn& AColumn);
    void DrawCaption(const TColumn& AColumn, TQClass_DataSeqSerie& ASerie, int AOffset);
    void DrawAxes(const TColumn& AColumn, int APass);
    void DrawDepthAxis(const TColumn& AColumn, int APass, TQClass_DrawText* ALabel);
    void DrawValueAxis(const TColumn& AColumn, int APass, TQClass_DrawText* ALabel);
    // A null line draws nothing, which lets callers pass on line settings that may be absent, such
    // as those of missing grid lines.
    void Line(const TQClass_Line* ALine, int AX1, int AY1, int AX2, int AY2) {
        if (ALine) ALine->DrawWorld(DC, Group, World, Layer, AX1, AY1, AX2, AY2);
    }

    TQClass_DrawDataSequence& El;
    TQuarvoDC& DC;
    TQ_Quarvo* Group;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    TQClass_DataSeq& Params;
    quint8 Layer = 0;
    // The depth range on this page, in depth units, with S as depth units per world unit: a depth
    // t lies (t - From) / S below Top.
    double From = 0;
    double To = 0;
    double S = 1;
    int Page = 1;
    // Shifts the top edge, ticks and captions, but not Bottom, for a frame drawn by elevation. It
    // stays 0 on pages after the first, where DrawDepthAxis shifts the depth range instead.
    int ElevationOffset = 0;
    int BaseOffset = 0;
    // DrawTicksAndLabels and DrawCaptions move Top for a while, since the axis routines read it
    // from here. Whoever changes it must restore it before the next step draws.
    int Top = 0;
    int Bottom = 0;
};

// Works in a fixed order: scale, page range, vertical placement, then the columns. Every column
// depends on From, To, S, Top and Bottom being final by then.
void TQClass_DrawDataSequence::TDrawPass::Draw() {
    TQClass_ScaleParams* scale = El.INFO_GetScaleParams();
    const TQClass_GraphicBasic* basic = El.GetBasic();
    if (!scale || !basic) return;
    Layer = basic->Layer();
    S = scale->GetGraphicOutScaleUCS(El.INFO_GetDepthUnitSymbol());
    // Written as a negation so that a NaN scale is turned away as well as zero and negative ones;
    // S is a divisor from here on.
    if (!(S > 0)) return;
    Page = El.GetGraphActPage();
    double frameElevation = 0;
    // With a frame elevation of 105, a first series at 100 and a scale of 0.05 the column starts
    // 100 units lower on the first page.
    if (Page == 1 && El.DATA_MFrameUseElevation(frameElevation))
        ElevationOffset = RoundInt((frameElevation - El.Series()->FirstSeriesElevation()) / S);
    double m = 0;
    TQClass_GraphicElementar* master = El.CALC_GetMaster();
    // A column without data of its own has no page range either, so it borrows the range and the
    // greatest depth from its master.
    if (El.CheckDrawWithOutData() && master && master != &El) {
        From = master->GetPageBeg(Page);
        To = master->GetPageEnd(Page);
        m = master->GetMaxTiefe();
    } else {
        From = El.GetPageBeg(Page);
        To = El.GetPageEnd(Page);
        m = El.GetMaxTiefe();
    }
    if (From < 0) From = 0;
    const TQClass_DataSeqGrid* grid = Params.Layout()->Gitter();
    // Data that ends above the page end normally cuts the range there. With this setting the range
    // goes on past the data, but no further than the drawing area: a height of 740 at scale 0.05
    // holds 37, so a page from 0 to 40 with data to 12 ends at 37 instead of 12.
    if (grid->BisEndtiefe() && m < To) {
        const double height = (basic->YWide() - basic->BasePY()) * S;
        if (To - From >= height) To = From + height;
    } else if (m < To) {
        To = m;
    }
    El.SelectedMFrameObjectID = El.GetDATA_SelectedObjectINVID();
    // Besides pages outside the element, an empty or reversed range stops here, so the later
    // divisions by the range and the tick loops have a positive span.
    if (!El.DRAW_IsOnPage(Page) || !(From < To)) return;

    Top = basic->YPos() + basic->BasePY();
    // Applies to the page that begins at depth 0. For a base offset of 12, BaseOffset becomes -12
    // and Top moves down by 12; adding BaseOffset to Top later leads back to the unshifted edge,
    // where the value axis stays.
    if (From == 0 && scale->MoveNullBase() && master) {
        // the largest base offset of the logs and wells of the master's frame
        BaseOffset = -master->CALC_GetMaxYBaseOffset();
        Top -= BaseOffset;
    }
    // Computed from the shifted Top, so the drawn depth range keeps its length.
    Bottom = Top + RoundInt((To - From) / S);

    TQClass_DataSeqSeries* series = El.Series();
    const TQClass_DataSeqSeriesOptions* options = Params.DrawSeries()->SeriesOptions();
    TQClass_ValueAxis* valueAxis = Params.ParameterAchse();
    if (!options->ArangeHorizontal()) {
        TColumn column;
        column.Left = basic->XPos() + basic->BasePX() + El.WertWide;
        column.Right = basic->XPos() + El.InnerRight;
        column.MiniWidth = El.WertWide;
        column.Axes = !series->AllSeriesAsTabelle();
        // The shared column has one main axis. When each series has its own and no master scale is
        // forced, the first series provides it, and DrawCaptions adds the separate axes of the
        // others above.
        if (options->ParameterAxisEachSerie() && !valueAxis->UseMasterSkala() && series->SerieCount() > 0) {
            TQClass_DataSeqSerie* first = series->Serie(0);
            column.Axis = first->ParamAxisSerie();
            column.Minimum = first->SeriesData()->MinValue;
            column.Maximum = first->SeriesData()->MaxValue;
        } else {
            column.Axis = valueAxis->Skala();
            column.Minimum = series->MinSonValue;
            column.Maximum = series->MaxSonValue;
        }
        DrawColumn(column);
        return;
    }
    const int count = El.UsedArangedSeriesCount;
    // Automatic width splits the element evenly, so 900 units for 3 series give 300 each; the test
    // on the count avoids a division by zero.
    const int w = options->AutoHorizontalWide() ? (count < 1 ? basic->XWide() : basic->XWide() / count)
                                                : options->UserHorizontalWide();
    int c = basic->XPos();
    for (int i = 0; i < series->SerieCount(); ++i) {
        TQClass_DataSeqSerie* serie = series->Serie(i);
        // The same condition decides in PrepareCalculation what UsedArangedSeriesCount counts. If
        // the two differed, the columns would no longer fit the width divided among them.
        if (!options->DrawEmptySeries() && serie->IsEmptySerie()) continue;
        TColumn column;
        column.Serie = serie;
        const bool mini = serie->Graphic()->DrawMiniTable();
        column.MiniWidth = mini ? El.WertWide : 0;
        column.Axes = serie->Graphic()->DrawType() != TDataSeqDrawType::dsqdt_table;
        if (valueAxis->UseMasterSkala()) {
            column.Axis = valueAxis->Skala();
            column.Minimum = series->MinSonValue;
            column.Maximum = series->MaxSonValue;
        } else {
            column.Axis = serie->ParamAxisSerie();
            column.Minimum = serie->SeriesData()->MinValue;
            column.Maximum = serie->SeriesData()->MaxValue;
        }
        // Needed before ActGraphicWide is read below. DrawColumn repeats it for the shared
        // column's sake, which does not pass through here.
        column.Axis->CalcGraphicParams(column.Minimum, column.Maximum);
        column.Left = c + basic->BasePX() + column.MiniWidth;
        // A width of -1 fills the slot: with c 100, w 300 and MinRightPlace 88 the graph ends at
        // 312, while a fixed width counts from Left.
        column.Right =
            column.Axis->ActGraphicWide == -1 ? c + w - El.MinRightPlace : column.Left + column.Axis->ActGraphicWide;
        DrawColumn(column);
        // With a user distance, the base x is taken off because the next column adds it again. For
        // a right edge of 312, base 60 and distance 20, c becomes 272 and the next area starts at
        // 332, which is 20 further right.
        c = options->AutoHorizontalDistance() ? c + w
                                              : column.Right - basic->BasePX() + options->UserHorizontalDistance();
    }
}

void TQClass_DrawDataSequence::TDrawPass::DrawColumn(TColumn& AColumn) {
    // The axis object holds computed values such as LogMulti that DrawSeriesOf reads, so it is
    // brought to this column's range before anything is drawn.
    AColumn.Axis->CalcGraphicParams(AColumn.Minimum, AColumn.Maximum);
    const TQClass_DataSeqGrid* grid = Params.Layout()->Gitter();
    const int top = Top + ElevationOffset;
    // The background covers mini table and graph and has to come first, since everything else is
    // painted over it.
    if (TQClass_SignOutLine* back = Params.Layout()->BackFill())
        back->DrawRectangle(DC, Group, World, Layer,
                            TRect{AColumn.Left - AColumn.MiniWidth, top, AColumn.Right, Bottom}, false);
    const bool original = Params.DrawSeries()->SeriesExtOptions()->OriginalDrawOrder();
    // The three branches differ in what covers what. Here the grid and frame come last and lie
    // over series and captions.
    if (grid->Vordergrund()) {
        DrawSeriesOf(AColumn, sp_Curve | sp_Bar | sp_Table | sp_Symbols);
        DrawCaptions(AColumn);
        DrawFrame(AColumn, true);
    } else if (original) {
        DrawFrame(AColumn, true);
        DrawSeriesOf(AColumn, sp_Curve | sp_Bar | sp_Table | sp_Symbols);
        DrawCaptions(AColumn);
    } else {
        // In the default order the grid lies below everything, curves and bars follow, the top and
        // left axis lines cover them, and tables and symbols come on top. Moving a step changes
        // which part stays visible where they overlap.
        if (AColumn.Axes) DrawAxes(AColumn, ap_Depth | ap_Value | ap_Grid);
        if (AColumn.Axes) DrawTicksAndLabels(AColumn);
        DrawRightBottomLines(AColumn);
        DrawSeriesOf(AColumn, sp_Curve | sp_Bar);
        DrawTopLeftLines(AColumn);
        DrawSeriesOf(AColumn, sp_Table | sp_Symbols);
        DrawCaptions(AColumn);
    }
}

// The top and left axis lines come after the grid, so they stay unbroken where grid lines meet
// them.
void TQClass_DrawDataSequence::TDrawPass::DrawFrame(const TColumn& AColumn, bool ADrawGrid) {
    if (AColumn.Axes) DrawTicksAndLabels(AColumn);
    DrawRightBottomLines(AColumn);
    if (AColumn.Axes && ADrawGrid) DrawAxes(AColumn, ap_Depth | ap_Value | ap_Grid);
    DrawTopLeftLines(AColumn);
}

void TQClass_DrawDataSequence::TDrawPass::DrawTicksAndLabels(const TColumn& AColumn) {
    // With a moved zero line, depth ticks belong to the shifted drawing area but the value axis
    // stays at the unshifted edge. The two are therefore drawn in separate passes, with Top moved
    // in between.
    if (BaseOffset != 0) {
        DrawAxes(AColumn, ap_Depth | ap_Ticks);
        const int saved = Top;
        Top += BaseOffset;
        DrawAxes(AColumn, ap_Value | ap_Ticks);
        // The value axis needs a line of its own here, because DrawTopLeftLines draws its line at
        // the shifted top.
        Line(Params.ParameterAchse()->Darstellung()->TopLeft()->AxisLine(), AColumn.Left - AColumn.MiniWidth,
             Top + ElevationOffset, AColumn.Right, Top + ElevationOffset);
        Top = saved;
        return;
    }
    DrawAxes(AColumn, ap_Depth | ap_Value | ap_Ticks);
}

void TQClass_DrawDataSequence::TDrawPass::DrawRightBottomLines(const TColumn& AColumn) {
    const int top = Top + ElevationOffset;
    Line(Params.TiefenAchse()->Darstellung()->BottomRight()->AxisLine(), AColumn.Right, top, AColumn.Right, Bottom);
    Line(Params.ParameterAchse()->Darstellung()->BottomRight()->AxisLine(), AColumn.Left - AColumn.MiniWidth, Bottom,
         AColumn.Right, Bottom);
}

void TQClass_DrawDataSequence::TDrawPass::DrawTopLeftLines(const TColumn& AColumn) {
    const int top = Top + ElevationOffset;
    const int left = AColumn.Left - AColumn.MiniWidth;
    Line(Params.ParameterAchse()->Darstellung()->TopLeft()->AxisLine(), left, top, AColumn.Right, top);
    Line(Params.TiefenAchse()->Darstellung()->TopLeft()->AxisLine(), left, top, left, Bottom);
    // Separates the mini table from the graph; without a mini table both edges coincide and the
    // left axis line is enough.
    if (AColumn.MiniWidth >= 1)
        Line(Params.Layout()->Gitter()->Begrenzungslinie(), AColumn.Left, top, AColumn.Left, Bottom);
}

void TQClass_DrawDataSequence::TDrawPass::DrawSeriesOf(const TColumn& AColumn, int APass) {
    // Top goes to the series without ElevationOffset, unlike the background and axis lines of the
    // same column.
    const TRect rect{AColumn.Left, Top, AColumn.Right, Bottom};
    const double logMulti = AColumn.Axis ? AColumn.Axis->LogMulti : 1;
    if (AColumn.Serie) {
        El.DrawSeriesPass(DC, Group, World, Options, *AColumn.Serie, APass, rect, AColumn.MiniWidth, From, To, S,
                          logMulti, Page);
        return;
    }
    // In the shared column the series are drawn in list order, so a later one covers an earlier
    // one, and all use the scale of the column's axis.
    TQClass_DataSeqSeries* series = El.Series();
    for (int i = 0; i < series->SerieCount(); ++i)
        El.DrawSeriesPass(DC, Group, World, Options, *series->Serie(i), APass, rect, AColumn.MiniWidth, From, To, S,
                          logMulti, Page);
}

void TQClass_DrawDataSequence::TDrawPass::DrawCaptions(const TColumn& AColumn) {
    TQClass_DataSeqSeries* series = El.Series();
    if (AColumn.Serie) {
        DrawCaption(AColumn, *AColumn.Serie, 0);
        return;
    }
    // The shared column shows the first series' caption. Others get one only together with a
    // separate value axis, since without that there is no place set apart for it.
    if (series->SerieCount() == 0) return;
    DrawCaption(AColumn, *series->Serie(0), 0);
    if (!Params.DrawSeries()->SeriesOptions()->ParameterAxisEachSerie()) return;
    for (int i = 1; i < series->SerieCount(); ++i) {
        TQClass_DataSeqSerie* serie = series->Serie(i);
        if (!serie->DrawSeparateParamAxis()) continue;
        // Works on a copy, so the caller's column keeps its main axis and range for the steps that
        // follow.
        TColumn column = AColumn;
        column.Serie = serie;
        column.Axis = serie->ParamAxisSerie();
        column.Minimum = serie->SeriesData()->MinValue;
        column.Maximum = serie->SeriesData()->MaxValue;
        column.Axis->CalcGraphicParams(column.Minimum, column.Maximum);
        const int saved = Top;
        // Adding BaseOffset cancels the shift of the zero line, so the axis' own offset counts
        // from the unshifted top; an offset of -40 places it 40 above the main axis.
        Top += column.Axis->YDrawOffset() + BaseOffset;
        DrawAxes(column, ap_Value | ap_Ticks);
        Line(Params.ParameterAchse()->Darstellung()->TopLeft()->AxisLine(), column.Left - column.MiniWidth,
             Top + ElevationOffset, column.Right, Top + ElevationOffset);
        // The offset is passed on separately because DrawCaption measures from the element's top
        // and does not read Top.
        DrawCaption(column, *serie, column.Axis->YDrawOffset());
        Top = saved;
    }
}

void TQClass_DrawDataSequence::TDrawPass::DrawCaption(const TColumn& AColumn, TQClass_DataSeqSerie& ASerie,
                                                      int AOffset) {
    TQClass_DataSeqCaption* caption = Params.Layout()->SeqCaption();
    if (!caption->DrawCaption() || !caption->Schriftart()) return;
    const int index = ASerie.MFrameObjIndex() == 0 ? 0 : int(ASerie.MFrameObjIndex()) - 1;
    TQClass_LoadedQuarvoObject* entry = El.DATA_GetObject(index);
    const QString text = ASerie.GetCaptionParamName(entry ? entry->LoadedObject : nullptr);
    if (text.isEmpty()) return;
    const TQClass_GraphicBasic* basic = El.GetBasic();
    const int left = AColumn.Left - (ASerie.Graphic()->DrawMiniTable() ? El.WertWide : 0) + caption->XOffset();
    const int right = AColumn.Right + caption->XOffset();
    // The caption band hangs on the element's upper edge, so a moved zero line does not take the
    // caption with it, whereas the elevation offset does.
    const int top = basic->YPos() + ElevationOffset + AOffset + caption->YOffset();
    auto label = CreateRuntime<TQClass_DrawText>(&El);
    label->PrepareSimpleText(&El, Layer, caption->Schriftart());
    // the caption's alignment word places the text in its band: horizontally left, right or centred; a bottom
    // alignment puts its end on the band's bottom, else its (turned) top on the band's top
    const quint16 align = caption->Schriftart()->TextAlign();
    // Centred is tested first because its bits 6 contain the bit for right: word 14 gives the
    // middle, word 10 the right edge.
    const int x = (align & 6) == 6 ? (left + right) / 2 : (align & 2) ? right : left;
    int y = top + El.CaptionPlaceHigh;
    // The output below is bottom-aligned in every case, so a top alignment is reached by adding
    // the text height. With the band at 10, 40 high and a text of 14, bottom gives y 50 and top
    // gives y 24.
    if (!(align & 8)) {
        int w = 0;
        int h = 0;
        GetTextExtendAngle(*caption->Schriftart(), &World, text, w, h);
        y = top + h;
    }
    label->AlignedTextOut(&DC, Group, &World, Options, align | 8, false, x, y, text, false);
}

void TQClass_DrawDataSequence::TDrawPass::DrawAxes(const TColumn& AColumn, int APass) {
    std::unique_ptr<TQClass_DrawText> label;
    // The label object is made for tick passes alone; a grid pass hands on a null label, which
    // both axis routines take as no labels.
    if (APass & ap_Ticks) {
        label = CreateRuntime<TQClass_DrawText>(&El);
        label->PrepareSimpleText(&El, Layer, Params.ParameterAchse()->Beschriftung()->Schriftart());
    }
    if (APass & ap_Depth) DrawDepthAxis(AColumn, APass, label.get());
    if (APass & ap_Value) {
        try {
            DrawValueAxis(AColumn, APass, label.get());
        } catch (const std::exception&) {
            // a value axis that cannot be drawn leaves the rest of the column drawn
        }
    }
}

void TQClass_DrawDataSequence::TDrawPass::DrawDepthAxis(const TColumn& AColumn, int APass, TQClass_DrawText* ALabel) {
    // Reset before the early returns, so a page that gets no ticks reports 0 and not the count of
    // an earlier pass.
    El.LastDepthTickCount = 0;
    const TQClass_DepthAxis* axis = Params.TiefenAchse();
    const TQClass_DepthAxisParams* skala = axis->Skala();
    // The stored step must be positive even when the step is worked out from a wanted number of
    // main ticks below.
    if (!(skala->Step() > 0)) return;
    const TQClass_DepthAxisText* text = axis->Beschriftung();
    const bool labels = (APass & ap_Ticks) && text->DrawText() && ALabel;
    int labelHigh = 0;
    if (labels) {
        ALabel->PrepareSimpleText(&El, Layer, text->Schriftart());
        labelHigh = TextHeight(&El, text->Schriftart(), &World, Layer, QStringLiteral("8"));
    }
    double f = 1;
    // When the graphic itself does not follow the object's angle, the labels can: f turns drawn
    // depth into labelled depth. With f 0.5 and scale 0.05 the label 1 sits at 1 / (0.05 * 0.5) =
    // 40, where the drawn depth is 2. A factor that is not positive counts as 1.
    if (!El.UseAngleInGraphic() && text->UseObjectAngle()) {
        f = El.GetAngleFactorFromFrame();
        if (!(f > 0)) f = 1;
    }
    double d = skala->Step();
    qint8 digits = 0;
    // Replaces the stored step by one that gives about the wanted number of main ticks over the
    // page; digits is then used to round positions and labels alike.
    if (skala->UseAnzahlHaupt() && skala->AnzahlHaupt() > 0 && To > From)
        CalcAxisInterval(0, (To - From) * f, skala->AnzahlHaupt(), d, digits);
    if (!(d > 0)) return;
    double from = From;
    double to = To;
    // On the first page ElevationOffset moves the whole axis; on later pages the range is shifted
    // by the same difference so the labels continue correctly.
    if (Page > 1) {
        const double difference = El.ElevationDifference();
        from -= difference;
        to -= difference;
    }
    // Two extra steps at each end cover the cut-off part of the first and last interval and the
    // shift by elevation labels. For 0 to 12 with step 1 the loop runs from -2 to 14, and the tick
    // routine drops what lies outside.
    const qint64 first = TruncIndex(from * f / d) - 2;
    const qint64 last = TruncIndex(to * f / d) + 2;
    // a stored step far too small for the page would give a flood of ticks: such a page gets none
    if (last - first + 1 > MaxDepthTicksPerPage) return;
    double g = 0;
    if (text->AbsTiefe()) {
        // in a multi-object frame the elevation of the object the first series shows (drawn by elevation that is
        // the frame's reference elevation less the series' difference to it), else that of the frame's object
        if (El.INFO_IsPartOfMFrame()) {
            g = El.Series()->FirstSeriesElevation();
        } else {
            TQClass_LoadedQuarvoObject* entry = El.DATA_GetObject(0);
            g = entry && entry->LoadedObject ? entry->LoadedObject->GENDATA_GetElevation() : 0;
        }
    }
    // The step multiple next to the elevation towards zero. For elevation 103.4 and step 5 it is
    // 100, so labels are round elevations instead of 103.4, 98.4 and so on.
    const double h = std::trunc(g / d) * d;
    const double spacing = d / S * f / (skala->AnzahlTeil() + 1);
    const TQClass_Axis* left = axis->Darstellung()->TopLeft();
    const TQClass_Axis* right = axis->Darstellung()->BottomRight();
    const TQClass_DataSeqGridLines* gridLines = Params.Layout()->Gitter()->GridHor();
    const int leftX = AColumn.Left - AColumn.MiniWidth;
    const int labelOffset = LongerTick(left);
    const int top = Top + ElevationOffset;
    // With elevation labels a tick moves to where its round elevation lies. For elevation 103.4
    // and step 5, tick 0 stands for 100 at depth 3.4 and tick 1 for 95 at depth 8.4; the label
    // computed in the loop must use the same h.
    auto offsetOf = [&](qint64 i) {
        double v = double(i) * d;
        if (skala->UseAnzahlHaupt()) v = RoundValueToDigits(v, digits);
        if (text->AbsTiefe()) v = g - (h - v);
        return RoundInt((v - from * f) / (S * f));
    };
    auto tick = [&](int y, const TQClass_TickLine* leftTick, const TQClass_TickLine* rightTick,
                    const TQClass_Line* gridLine) {
        // Drops the surplus ticks of the widened index range, so callers may pass any y.
        if (y < top || y > Bottom) return;
        if ((APass & ap_Ticks) && leftTick && leftTick->TickLength() > 0)
            Line(leftTick->Line(), leftX, y, leftX - leftTick->TickLength(), y);
        if ((APass & ap_Ticks) && rightTick && rightTick->TickLength() > 0)
            Line(rightTick->Line(), AColumn.Right, y, AColumn.Right + rightTick->TickLength(), y);
        // Grid lines on the top or bottom edge are left out, because the axis lines run there.
        if ((APass & ap_Grid) && y != top && y != Bottom) Line(gridLine, AColumn.Left, y, AColumn.Right, y);
    };
    for (qint64 i = first; i <= last; ++i) {
        const int offset = offsetOf(i);
        // Help ticks fill the interval before tick i, so they are counted from the previous main
        // tick; that way the part before the first visible main tick gets them too.
        const int previous = offsetOf(i - 1);
        const int y = top + offset;
        if (y >= top && y <= Bottom) ++El.LastDepthTickCount;
        tick(y, left->MainTick(), right->MainTick(), gridLines ? gridLines->MainLine() : nullptr);
        // A label must lie more than its own height below the top, which keeps it clear of the
        // value axis: with digits 12 high, a tick at offset 12 has no label and one at 13 has.
        if (labels && labelHigh < offset && y >= top && y <= Bottom) {
            double value = double(i) * d;
            if (skala->UseAnzahlHaupt()) value = RoundValueToDigits(value, digits);
            if (text->AbsTiefe()) value = h - value;
            ALabel->AlignedTextOut(&DC, Group, &World, Options, AlignRightBottom, false, leftX - labelOffset - 10, y,
                                   FloatToStrFixedLocal(value, text->AnzKomma()), false);
        }
        for (int k = 1; k <= skala->AnzahlTeil(); ++k)
            tick(top + previous + RoundInt(k * spacing), left->HelpTick(), right->HelpTick(),
                 gridLines ? gridLines->HelpLine() : nullptr);
    }
}

// Places values by their distance from the range start, divided by hs. For a range from 0 and hs
// 0.5, the value 50 lies 100 units from the starting edge.
void TQClass_DrawDataSequence::TDrawPass::DrawValueAxis(const TColumn& AColumn, int APass, TQClass_DrawText* ALabel) {
    TQClass_ValueAxisParams* axis = AColumn.Axis;
    if (!axis) return;
    const TQClass_ValueAxis* valueAxis = Params.ParameterAchse();
    const TQClass_ValueAxisText* text = valueAxis->Beschriftung();
    const double from = axis->UserRange() ? axis->UserVon() : AColumn.Minimum;
    const double to = axis->UserRange() ? axis->UserBis() : AColumn.Maximum;
    double step = axis->Step();
    qint64 first = 0;
    qint64 last = 0;
    // With a wanted number of ticks they start at the range start itself; with a stored step they
    // sit on its multiples. A range of 3 to 27 with step 5 then has indices 1 to 5, the values 5
    // to 25.
    if (axis->UseAnzahlHaupt()) {
        axis->CalcAnzahlHauptStep(from, to, step);
        if (!(step > 0)) return;
        last = TruncIndex((to - from) / step) + 1;
    } else {
        if (!(step > 0)) return;
        first = qint64(std::ceil(std::clamp(from / step, -1e12, 1e12)));
        last = qint64(std::floor(std::clamp(to / step, -1e12, 1e12)));
    }
    // Number format settings come either from this axis or from the common label settings; all
    // three switch together.
    const bool separate = text->SeparateAxisOnSeries();
    const int decimals = separate ? axis->Decimals() : text->AnzKomma();
    const bool cut = separate ? axis->CutDec() : text->CutDec();
    const bool exponent = separate ? axis->UseExponent() : text->UseExponent();
    auto format = [&](double v) {
        if (exponent) return FloatToStrExponentLocal(v);
        QString s = FloatToStrFixedLocal(v, decimals);
        // Zeros are cut only behind a decimal separator, so 100 stays 100, while 2.50 becomes 2.5
        // and 3.00 loses the separator as well and becomes 3.
        if (cut && s.contains(FormatSettings.DecimalSeparator)) {
            while (s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(FormatSettings.DecimalSeparator)) s.chop(1);
        }
        return s;
    };
    const double hs = axis->GetOutHorScale(from, to, AColumn.Right - AColumn.Left);
    const TQClass_Axis* topAxis = valueAxis->Darstellung()->TopLeft();
    const TQClass_Axis* bottomAxis = valueAxis->Darstellung()->BottomRight();
    const TQClass_DataSeqGridLines* gridLines = Params.Layout()->Gitter()->GridVer();
    const int top = Top + ElevationOffset;
    const int labelOffset = LongerTick(topAxis);
    const bool labels = (APass & ap_Ticks) && text->DrawText() && ALabel;
    auto tick = [&](int offset, const TQClass_TickLine* topTick, const TQClass_TickLine* bottomTick,
                    const TQClass_Line* gridLine, const QString* label) {
        // A mirrored axis measures from the right edge: between 200 and 400 an offset of 50 lands
        // at 350 instead of 250. Mirroring here covers ticks, grid lines and labels at once.
        const int x = axis->Spiegel() ? AColumn.Right - offset : AColumn.Left + offset;
        // Also drops the tick that the loops below produce beyond the end of the range.
        if (x < AColumn.Left || x > AColumn.Right) return;
        if ((APass & ap_Ticks) && topTick && topTick->TickLength() > 0)
            Line(topTick->Line(), x, top, x, top - topTick->TickLength());
        if ((APass & ap_Ticks) && bottomTick && bottomTick->TickLength() > 0)
            Line(bottomTick->Line(), x, Bottom, x, Bottom + bottomTick->TickLength());
        if ((APass & ap_Grid) && x != AColumn.Left && x != AColumn.Right) Line(gridLine, x, top, x, Bottom);
        if (label && labels)
            ALabel->AlignedTextOut(&DC, Group, &World, Options, AlignCentreBottom, false, x, top - labelOffset - 10,
                                   *label, false);
    };
    auto mainTick = [&](int offset, double value) {
        const QString label = format(value);
        tick(offset, topAxis->MainTick(), bottomAxis->MainTick(), gridLines ? gridLines->MainLine() : nullptr, &label);
    };
    auto helpTick = [&](int offset) {
        tick(offset, topAxis->HelpTick(), bottomAxis->HelpTick(), gridLines ? gridLines->HelpLine() : nullptr, nullptr);
    };
    if (axis->LogScale()) {
        const double lm = axis->LogMulti;
        // Help ticks divide a decade evenly by value, not by distance. With 4 of them the spacing
        // is 2, so they stand at 2, 4, 6 and 8 times the previous power of ten.
        const double helpSpacing = 10.0 / (axis->AnzahlTeil() + 1);
        last = TruncIndex(Log10OrZero(to * lm));
        if (last > 400) return;
        for (qint64 i = 0; i <= last + 1; ++i) {
            // Index 0 marks the start of the range at the starting edge, labelled with the range
            // start and not with a power of ten; it has no interval before it and so no help
            // ticks.
            if (i == 0) {
                mainTick(0, from);
                continue;
            }
            // LogMulti scales the values before the logarithm, so it is divided out again for the
            // label: with a factor of 100, index 1 stands for 0.1.
            const double value = std::pow(10.0, double(i)) / lm;
            const double previousValue = std::pow(10.0, double(i - 1)) / lm;
            int offset = 0;
            int previous = 0;
            if (from > 0) {
                if (value < from || previousValue < from) continue;
                offset = RoundInt((Log10OrZero(value * lm) - Log10OrZero(from * lm)) / hs);
                previous = RoundInt((Log10OrZero(previousValue * lm) - Log10OrZero(from * lm)) / hs);
            } else {
                // A range that starts at zero or below has no logarithm for its start, so the
                // decades are simply counted from the edge: with hs 0.01 each is 100 wide.
                offset = RoundInt(double(i) / hs);
                previous = RoundInt(double(i - 1) / hs);
            }
            mainTick(offset, value);
            for (int k = 1; k <= axis->AnzahlTeil(); ++k)
                helpTick(previous + RoundInt(Log10OrZero(k * helpSpacing) / hs));
        }
        return;
    }
    // The depth axis' tick limit serves here as well; a step too small for the range gives no
    // ticks instead of a very long loop.
    if (last - first + 1 > MaxDepthTicksPerPage) return;
    const double spacing = step / hs / (axis->AnzahlTeil() + 1);
    // One step past the last index, so that the open interval at the end still gets its help
    // ticks. With 3 to 27 and step 5 the main tick 30 falls outside the column, but help ticks
    // between 25 and 27 are drawn.
    for (qint64 i = first; i <= last + 1; ++i) {
        double value = 0;
        int offset = 0;
        if (axis->UseAnzahlHaupt()) {
            // Adding up real steps leaves stray digits in the value, so it is rounded before both
            // the label and the position are taken from it.
            value = RoundValueToDigits(from + double(i) * step, axis->RoundToRange);
            offset = RoundInt((value - from) / hs);
        } else {
            value = double(i) * step;
            offset = RoundInt((value - from) / hs);
        }
        const int previous = axis->UseAnzahlHaupt() ? RoundInt((from + double(i - 1) * step - from) / hs)
                                                    : RoundInt((double(i - 1) * step - from) / hs);
        mainTick(offset, value);
        for (int k = 1; k <= axis->AnzahlTeil(); ++k) helpTick(previous + RoundInt(k * spacing));
    }
}

// Gives 0 for a frame not drawn by elevation, so DrawDepthAxis can subtract it without a check.
double TQClass_DrawDataSequence::ElevationDifference() {
    double frameElevation = 0;
    if (!DATA_MFrameUseElevation(frameElevation)) return 0;
    return frameElevation - Series()->FirstSeriesElevation();
}

void TQClass_DrawDataSequence::IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                               TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World || !SOParams() || !Series()) return;
    // Starts the list of peak markers afresh, so it describes this pass and does not grow with
    // each redraw.
    LastPeakMarkers.clear();
    TQ_Quarvo* group = CheckExportBlock(ParentClass, QString());
    // Without an export block of its own, the column draws into the group it was given.
    TDrawPass(*this, *DrawDC, group ? group : ParentClass, *World, DrawOpt).Draw();
}

void TQClass_DrawDataSequence::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                            TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World || !INFO_GetScaleParams()) return;
    // A successful calculation is required for the real drawing, because the widths it reads come
    // from PrepareCalculation. Otherwise at most an error frame appears, and its colour tells the
    // cases apart.
    if (CalcOK) {
        EMFDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
    // The object is tested first, since without one there can be no pictures and the second case
    // would hide the real cause.
    if (!DATA_GetObject(0)) {
        DrawErrorFaks(DrawDC, World, ErrorColorNoObject);
    } else if (!HasPict() || CalcError == CalcErrorNoSeries) {
        if (!ElementInSectionObjectLayer()) DrawErrorFaks(DrawDC, World, ErrorColorNoData);
    } else {
        DrawErrorFaks(DrawDC, World, ErrorColorWithObject);
    }
}

void TQClass_DrawDataSequence::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner,
                                        int ByX, int ByY) {
    // Corner 0 moves the whole element and is drawn here; the other corners go to the inherited
    // drawing.
    if (ActCorner != 0 || !FaksDC || !World || !GetBasic())
        return inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
    const TQClass_GraphicBasic* basic = GetBasic();
    TRect r = ExtR;
    r.Left += ByX;
    r.Right += ByX;
    r.Top += ByY;
    r.Bottom += ByY;
    World->Rectangle(*FaksDC, r.Left, r.Top, r.Right, r.Bottom);
    // A second rectangle marks the drawing area without the space for depth labels, which helps to
    // line the graph up with its neighbours while moving.
    World->Rectangle(*FaksDC, basic->XPos() + basic->BasePX() + ByX, r.Top, basic->XPos() + basic->XWide() + ByX,
                     r.Bottom);
}

void TQClass_DrawDataSequence::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    // The inherited call has to come first, since it sets the point that is then shifted by the
    // base offsets.
    inherited::SetPosPoint(AMode, ActCorner, ByX, ByY);
    TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!page || !basic) return;
    TQL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointX1 += basic->BasePX();
    p.ObjPointY1 += basic->BasePY();
    // The page coordinates are derived again from the shifted point; otherwise they would still
    // belong to the element's origin.
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
}

void TQClass_DrawDataSequence::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    const TQClass_GraphicPage* page = GetGraphicPage();
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!FaksDC || !World || !page || !basic) return;
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    // the point's rectangles stand relative to the begin of the drawing area
    const auto draw = [&](int AX, int AY, int AWide, int AHigh) {
        // Takes off the base offsets that SetPosPoint added, so the rectangle covers the element
        // from its origin and not from the drawing area.
        const int x = AX - basic->BasePX();
        const int y = AY - basic->BasePY();
        World->Rectangle(*FaksDC, x, y, x + AWide, y + AHigh);
    };
    // Status 2 draws the old rectangle alone, 0 the new one alone, and 1 both, the old one first.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        draw(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1) draw(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

} // namespace quarvo
