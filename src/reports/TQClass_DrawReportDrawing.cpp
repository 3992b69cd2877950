// The pages and the drawing of the report table element: pagination of the measured lines, the page the document
// shows, header, background, cells, grid lines, boundary and the error outline.
#include "reports/TQClass_DrawReport.h"

#include "definitions/TQClass_Font.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"
#include "document/QuarvoArchivePictures.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TQ_RenderCanvas.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"

#include <QScopeGuard>

#include <algorithm>

namespace quarvo {

using enum TQReportCellType;

namespace {

// The text in the lines its row was measured with (CalcDraw: the render canvas at the page's scale), joined by line
// breaks. A screen shows the font at whole pixels of its zoom, which can run wider than measured and would break a
// line more than the row has room for; the PDF and the print measure as they draw.
QString MeasuredLines(TQ_Quarvo* AOwner, TQClass_Font& AFont, int APageWidth, int APageHeight, const QString& AText,
                      int AWidth) {
    // The render canvas may be missing, in which case the reference canvas does the measuring. The
    // width is converted through a page world built from the page size, not through the world
    // being drawn with, so the breaks do not depend on the zoom of the screen.
    QPainter* canvas = GetRenderCanvas(AOwner);
    TQuarvoDC dc(canvas ? canvas : GetReferenceCanvas());
    const TWO_System world = TWO_System::CreatePage(APageWidth, APageHeight);
    // The selection has to stay in scope until the text is wrapped, because WrapTextLines measures
    // with the font currently selected in the device context.
    const TQFontSelection selection(AFont, &world, dc, OpaqueRect, false);
    return WrapTextLines(dc, AText, world.ConWS(AWidth)).join(QStringLiteral("\r\n"));
}

} // namespace

// The state of one DrawToDevice call, handed to the methods that draw the header, lines and cells.
// All pointers are borrowed: Text and Rectangle belong to locals of DrawToDevice, so a pass must
// not outlive that call. Text is shared by the header and all cells, so whatever one step sets on
// it is still set for the next.
struct TQClass_DrawReport::TDrawPass {
    TQuarvoDC* DC = nullptr;
    // Null when DrawToDevice gets no parent class. DC and Export are independent targets: the line
    // drawing accepts either one, both or neither.
    TQ_Quarvo* Export = nullptr;
    TWO_System* World = nullptr;
    TQL_DrawOptions DrawOpt;
    TQClass_DrawText* Text = nullptr;
    TQClass_DrawRectangle* Rectangle = nullptr;
    TQClass_ReportLayout* Layout = nullptr;
    TRect Margin;
    quint8 Layer = 0;
    int X = 0;     // XPos + HorizontalAlignOffset
    int Top = 0;   // YPos, with the vertical offset on page 1
    int Width = 0; // XWide
};

// ---------------------------------------------------------------------------------------------------------------
// Pagination

bool TQClass_DrawReport::StartNewPage(int AIndex) {
    // Closes the current page just before line AIndex and opens the next one at that line. The
    // open range is the last entry of PagePictures, so Paginate has to add the first range before
    // this can be called.
    auto* current = static_cast<TPagePictRange*>(FFlexPages->PagePictures.At(FFlexPages->PagePictures.Count() - 1));
    current->EndPic = AIndex - 1;
    // The current range already has its end here, so a report stopped by the page limit still
    // leaves consistent ranges behind. The false result tells Paginate to stop at once.
    if (FFlexPages->PageCount > MaxReportPages) {
        CalcError = CalcErrorTooManyPages;
        return false;
    }
    ++FFlexPages->PageCount;
    FFlexPages->AddPictRange(AIndex, 0);
    return true;
}

// Measures the lines in order and cuts them into page ranges, returning the widest line width. The
// header takes its share of each page first: HeaderHeight1 on page 1, HeaderHeight2 on the later
// ones. With a page height of 100, a header of 20 and lines of 50, the first line brings the used
// height to 70; the second would make it 120 and so opens page 2.
int TQClass_DrawReport::Paginate(TQClass_DrawText& AMeasuringText, TWO_System* AWorld, TQuarvoDC* ACalcDC,
                                 const TRect& AMargin) {
    TQClass_GraphicDrawReport& layout = *FGraphicDrawReport;
    TQClass_QReportLines* lines = layout.GetLines();
    const int pageHeight = GetBasic()->YWide();
    FFlexPages->AddPictRange(0, 0);
    // Caption copies from an earlier pagination have to go first, otherwise each new run would add
    // its own copies on top of the old ones.
    layout.RemoveInsertedDynCaptions();
    int maxWidth = 0;
    int used = layout.HeaderHeight1;
    // True until a line has been placed on the current page. It decides whether a repeated caption
    // is due, and it lets the first line stay even if it does not fit, since moving it to yet
    // another page would never end.
    bool pageStart = true;
    int captionLine = -1;
    for (int i = 0; i < lines->Count(); ++i) {
        TQClass_QReportLine* line = layout.CalculateSizeOfLine(i, AMeasuringText, AWorld, ACalcDC, AMargin);
        maxWidth = std::max(maxWidth, line->GraphicLineWidth);
        // Remembers the latest repeating caption. Its index stays valid when copies are inserted,
        // because they go in behind it.
        if (line->IsRepeatDynCaption) captionLine = i;
        if (line->IsNewPageLine) {
            // A page break marker in the last line opens no page, so the report does not end with
            // an empty one. Otherwise the marker becomes the first line in the range of the new
            // page.
            if (i < lines->Count() - 1) {
                if (!StartNewPage(i)) return maxWidth;
                used = layout.HeaderHeight2;
                pageStart = true;
            }
            continue;
        }
        // A page that starts in the middle of a group gets a copy of the latest repeating caption
        // above its first line. A line that is itself a dynamic caption needs none.
        if (pageStart && captionLine != -1 && !line->IsDynCaption) {
            TQClass_QReportLine* copy =
                static_cast<TQClass_QReportLine*>(lines->InsertClassCopyToCollection(i, lines->Line(captionLine)));
            // The flag is what marks this line as a copy rather than report data. The copy takes
            // index i, which is where the page range begins, so the range includes it without
            // being changed; the original line moves to i + 1 and is fetched again.
            copy->InsertedDynCaption = true;
            used += copy->GraphicLineHeight;
            ++i;
            line = lines->Line(i);
        }
        // A line higher than the page is cut to the page height, because lines are not split
        // across pages.
        line->GraphicLineHeight = std::min(line->GraphicLineHeight, pageHeight);
        used += line->GraphicLineHeight;
        if (used > pageHeight && !pageStart) {
            if (!StartNewPage(i)) return maxWidth;
            // Stepping back makes the loop handle the same line again as the first line of the new
            // page. It is measured anew and, where one is due, gets its caption copy inserted
            // above it.
            --i;
            used = layout.HeaderHeight2;
            pageStart = true;
        } else {
            pageStart = false;
        }
    }
    // The last range has no following page to close it, so it is closed here. Its end is taken
    // from the current line count, which includes the inserted caption copies.
    static_cast<TPagePictRange*>(FFlexPages->PagePictures.At(FFlexPages->PagePictures.Count() - 1))->EndPic = lines->Count() - 1;
    // The height left under the last line: a page height of 1000 with 700 used gives 300. It is
    // not set when the page limit ends the pagination early.
    VerticalAlignOffset = pageHeight - used;
    return maxWidth;
}

// ---------------------------------------------------------------------------------------------------------------
// Pages

bool TQClass_DrawReport::CheckDrawReport(int& DrawPage) const {
    // Finds the report page that belongs to the active document page. A one-page report with
    // SinglePageContinue is shown again on later document pages, and DrawPage is then set back to
    // 1 so that the ranges and header heights of page 1 are used. On a false result DrawPage holds
    // the active page, for which there is no range.
    DrawPage = GetGraphActPage();
    if (FFlexPages->PageCount >= DrawPage) return true;
    const TQClass_Report* report = Report();
    if (FFlexPages->PageCount == 1 && report && report->GetReportLayout()->SinglePageContinue()) {
        DrawPage = 1;
        return true;
    }
    return false;
}

// The top of the first line under the header, without the vertical alignment offset, which
// DrawToDevice adds itself. Before a layout exists it is simply the top of the element.
int TQClass_DrawReport::PageLinesTop(int APage) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!FGraphicDrawReport) return basic->YPos();
    return basic->YPos() + (APage == 1 ? FGraphicDrawReport->HeaderHeight1 : FGraphicDrawReport->HeaderHeight2);
}

// The bottom of the lines on the shown page, found by adding their heights to PageLinesTop. The
// page argument is not used; the page comes from CheckDrawReport. If the report has nothing on
// this page, the result is the top of the element, and an empty range gives the bottom of the
// header.
int TQClass_DrawReport::GetPagePictEnd(int) const {
    int page = 1;
    if (!FGraphicDrawReport || !CheckDrawReport(page)) return GetBasic()->YPos();
    int y = PageLinesTop(page);
    const TQClass_QReportLines* lines = FGraphicDrawReport->GetLines();
    for (int i = FFlexPages->BeginPic(page); i <= FFlexPages->EndPic(page); ++i)
        if (const TQClass_QReportLine* line = lines->Line(i)) y += line->GraphicLineHeight;
    return y;
}

// The extent is the full frame of the element, whatever height the lines take, moved sideways by
// the horizontal alignment. The refresh rectangle is derived from it and has to be recalculated
// afterwards.
void TQClass_DrawReport::SetExtention() {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const int x = basic->XPos() + HorizontalAlignOffset;
    ExtR = TRect{x, basic->YPos(), x + basic->XWide(), basic->YPos() + basic->YWide()};
    CalculateScreenRefreshRectangle();
}

bool TQClass_DrawReport::GetMinElWide(int, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    ObjXWide = GetBasic() ? GetBasic()->XWide() : 0;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return CanDrawReport();
}

// Corner 0 moves the whole element, so the stored extent is outlined at its shifted place. The
// other corners are left to the base class. The extent has to be current, as set by SetExtention.
void TQClass_DrawReport::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                                  int ByY) {
    if (ActCorner != 0) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    if (!FaksDC || !World) return;
    World->RectangleEdges(*FaksDC, ExtR.Left + ByX, ExtR.Top + ByY, ExtR.Right + ByX, ExtR.Bottom + ByY, 5);
}

void TQClass_DrawReport::GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) {
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    const TQClass_Report* report = Report();
    const int page = GetGraphActPage();
    TQClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    const TQClass_QuarvoObject* object = loaded ? loaded->LoadedObject : nullptr;
    if (!CalcOK || !report || !FGraphicDrawReport || report->GetReportType() != TGrfReportType::grfrp_basic ||
        page > FFlexPages->PageCount || !object)
        return;
    // The data source is filled in before its type is checked, so it remains in RightInfo even
    // when no line is reported.
    RightInfo.RightDParam = GetFinalLogDataSourceDesc(report->GetReportDataSource()->DataSource());
    const int type = object->TABLES_FindDataStructureType(RightInfo.RightDParam);
    if (type != 2 && type != 19) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    int y = PageLinesTop(page);
    const TQClass_QReportLines* lines = FGraphicDrawReport->GetLines();
    for (int i = FFlexPages->BeginPic(page); i <= FFlexPages->EndPic(page); ++i) {
        const TQClass_QReportLine* line = lines->Line(i);
        if (!line) break;
        const TRect r{basic->XPos(), y, basic->XPos() + basic->XWide(), y + line->GraphicLineHeight};
        // The left and top edges count as inside, the right and bottom edges do not, so a point on
        // a shared edge belongs to one line only. With lines of height 50 starting at 100, y = 150
        // hits the second.
        if (MousePnt.X >= r.Left && MousePnt.X < r.Right && MousePnt.Y >= r.Top && MousePnt.Y < r.Bottom) {
            // The position is counted from 1 over the whole line list, not within the page, and
            // captions and inserted copies count too.
            RightInfo.RightIParam = i + 1;
            RightInfo.RightRect = r;
            return;
        }
        y += line->GraphicLineHeight;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing

void TQClass_DrawReport::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                      TQL_DrawOptions DrawOpt) {
    const bool canDraw = CanDrawReport();
    TQClass_Report* report = Report();
    TQClass_GraphicBasic* basic = GetBasic();
    if (!World || !report || !basic) return;
    // Without drawable data there are two outcomes: the header alone, if the report wants it, or
    // an error outline, if the draw options ask for one. The colour of the outline tells the cases
    // apart: no database, a failed calculation, or nothing to show.
    if (!canDraw && !DrawHeadersWithoutData()) {
        if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
        SetExtention();
        if (!GetDATA_Database())
            DrawErrorFaks(DrawDC, World, ErrorColorNoDatabase);
        else if (HasPict())
            DrawErrorFaks(DrawDC, World, ErrorColorCalculation);
        else
            DrawErrorFaks(DrawDC, World, ErrorColorNoPictures);
        return;
    }
    int page = 1;
    if (!CheckDrawReport(page)) return;

    TQ_Quarvo* exportBlock = ParentClass ? CheckExportBlock(ParentClass, QString()) : nullptr;
    auto text = CreateRuntime<TQClass_DrawText>(this);
    auto rectangle = CreateRuntime<TQClass_DrawRectangle>(this);
    TDrawPass pass;
    pass.DC = DrawDC;
    pass.Export = exportBlock;
    pass.World = World;
    pass.DrawOpt = DrawOpt;
    pass.Text = text.get();
    pass.Rectangle = rectangle.get();
    pass.Layout = report->GetReportLayout();
    pass.Margin = pass.Layout->CellMarginRect();
    pass.Layer = basic->Layer();
    pass.X = basic->XPos() + HorizontalAlignOffset;
    pass.Top = basic->YPos() + (page == 1 ? VerticalAlignOffset : 0);
    pass.Width = basic->XWide();
    // The text element needs its basic setup before use, since the branch without data measures
    // the header height with it. The header and the cells put in their own fonts later.
    text->PrepareSimpleText(this, pass.Layer, nullptr);

    int top = 0;
    bool hasBody = false;
    if (canDraw) {
        top = page == 1 ? basic->YPos() + FGraphicDrawReport->HeaderHeight1 + VerticalAlignOffset
                        : basic->YPos() + FGraphicDrawReport->HeaderHeight2;
        const TRect body{pass.X, top, pass.X + pass.Width, GetPagePictEnd(page) + VerticalAlignOffset};
        // A page without line height gets neither a background nor a boundary; only its header
        // appears.
        hasBody = body.Top < body.Bottom;
        if (hasBody)
            rectangle->SimpleBackGroundOut(this, pass.Layer, DrawDC, exportBlock, World, pass.Layout->BackGround(),
                                           DrawOpt, body);
        DrawHeader(pass, *FGraphicDrawReport, page);
    } else {
        // The member layout may not be usable without data, so a temporary one is filled with just
        // the columns and the header and measured on the spot. It lives only for this branch.
        auto layout = CreateRuntime<TQClass_GraphicDrawReport>(this);
        layout->RefreshColumnDefaults(*report->GetReportCols());
        layout->RefreshHeader(report->GetReportHeader());
        layout->CalculateHeaderHeight(*text, World, DrawDC, pass.Margin);
        DrawHeader(pass, *layout, page);
        return;
    }

    // The lines are stacked with the heights stored by Paginate. After the loop y is the bottom of
    // the last line and serves as the lower edge of the boundary, which comes last so that the
    // cell backgrounds cannot cover it.
    int y = top;
    const TQClass_QReportLines* lines = FGraphicDrawReport->GetLines();
    const int pageEnd = FFlexPages->EndPic(page);
    for (int i = FFlexPages->BeginPic(page); i <= pageEnd; ++i) {
        const TQClass_QReportLine* line = lines->Line(i);
        if (!line) break;
        DrawLine(pass, i, pass.X, y, pageEnd);
        y += line->GraphicLineHeight;
    }
    if (!hasBody) return;
    const TQClass_Line& boundary = *pass.Layout->Boundaries();
    const int right = pass.X + pass.Width;
    DrawGridLine(pass, boundary, pass.X, top, right, top);
    DrawGridLine(pass, boundary, right, top, right, y);
    DrawGridLine(pass, boundary, right, y, pass.X, y);
    DrawGridLine(pass, boundary, pass.X, y, pass.X, top);
}

// With a device context the export block is passed along, so a single call serves both targets.
// Without one the line goes to the export alone, and with neither nothing is drawn.
void TQClass_DrawReport::DrawGridLine(TDrawPass& APass, const TQClass_Line& ALine, int AX1, int AY1, int AX2,
                                      int AY2) {
    if (APass.DC)
        ALine.DrawWorld(*APass.DC, APass.Export, *APass.World, APass.Layer, AX1, AY1, AX2, AY2);
    else if (APass.Export)
        ALine.DrawExpWorld(APass.Export, APass.Layer, AX1, AY1, AX2, AY2);
}

// Draws the header frame, the column titles and the lines between the columns. The layout is a
// parameter because without data DrawToDevice passes a temporary one.
void TQClass_DrawReport::DrawHeader(TDrawPass& APass, TQClass_GraphicDrawReport& ALayout, int APage) {
    const TQClass_QReportHeader* header = ALayout.GetHeader();
    if (!header->DrawHeader() || (APage > 1 && !header->RepeatHeader())) return;
    const int top = APass.Top;
    const int bottom = top + ALayout.HeaderHeight1;
    APass.Rectangle->SimpleRectangleOut(this, APass.Layer, APass.DC, APass.Export, APass.World, header->Design(),
                                        APass.DrawOpt, TRect{APass.X, top, APass.X + APass.Width, bottom});
    APass.Text->PrepareSimpleText(this, APass.Layer, header->Font());
    // The left edge already includes the left margin and moves on by whole column widths, so it
    // always stands at the text start of the next column. With X = 0, margins of 10 and a width of
    // 200, the title runs from 10 to 190, the dividing line is at 200 and the next title starts at
    // 210.
    TRect textRect{APass.X + APass.Margin.Left, top + APass.Margin.Top, 0, bottom - APass.Margin.Bottom};
    const TQClass_QReportColumnDefaults* defaults = ALayout.GetColumnDefaults();
    for (int i = 0; i < defaults->Count(); ++i) {
        const TQClass_ReportColParams* params = defaults->Default(i)->ColParams();
        // An empty column takes up no width, so the next one moves into its place.
        if (params->IsEmptyColumn) continue;
        const int right = textRect.Left + params->ColumnWidthDynamic;
        textRect.Right = right - APass.Margin.Left - APass.Margin.Right;
        const QString title = params->GetFinalTitle();
        if (!title.isEmpty()) {
            APass.Text->GetTextParams()->SetAsRTF(params->UseRTFColumnTitle());
            APass.Text->GetBasic()->SetXWide(textRect.Right - textRect.Left);
            APass.Text->RectangleTextOutFontAlign(APass.DC, APass.Export, APass.World, APass.DrawOpt, false, textRect,
                                                  title);
        }
        textRect.Left = right;
        if (i < defaults->Count() - 1) {
            const int x = right - APass.Margin.Left;
            DrawGridLine(APass, *header->Lines(), x, top, x, bottom);
        }
    }
    // The cells use the same text element, so a title in RTF must not leave its mode switched on.
    APass.Text->GetTextParams()->SetAsRTF(false);
}

// Draws the cells of one line from left to right. The cell type decides both the content and which
// grid lines follow.
void TQClass_DrawReport::DrawLine(TDrawPass& APass, int ALineIndex, int AX, int AY, int APageEnd) {
    const TQClass_QReportLine* line = FGraphicDrawReport->GetLines()->Line(ALineIndex);
    const TQClass_QReportCells* cells = line->Cells();
    const int height = line->GraphicLineHeight;
    int x = AX;
    for (int c = 0; c < cells->Count(); ++c) {
        const TQClass_QReportCell* cell = cells->Cell(c);
        const TQClass_QReportColumnDefault* column = FGraphicDrawReport->GetColumnDefault(c);
        // Empty columns are left out here as in the header, which keeps the cells under their
        // titles. A footer line still draws its cell in such a column.
        if (column && column->ColParams()->IsEmptyColumn && !line->IsFooterLine) continue;
        const int width = FGraphicDrawReport->GetCellWide(c, cell);
        const TRect rect{x, AY, x + width, AY + height};
        const TQReportCellType type = cell->CellType();
        if (type == rpct_EmptyLine) {
            DrawCellBackground(APass, *cell, rect);
        } else if (type == rpct_Picture) {
            DrawPictureCell(APass, *cell, c, rect);
        } else {
            DrawCellBackground(APass, *cell, rect);
            DrawCellText(APass, *cell, c, rect);
        }
        // No vertical line follows the last cell, where the boundary closes the table. Likewise
        // the last line of the page gets no horizontal line below it.
        if ((type == rpct_Simple || type == rpct_SimpleLeft || type == rpct_Picture) && c < cells->Count() - 1)
            DrawGridLine(APass, *APass.Layout->VerLines(), x + width, AY, x + width, AY + height);
        if ((type == rpct_Simple || type == rpct_SimpleBottom || type == rpct_SimpleBottomWide || type == rpct_Picture) &&
            ALineIndex < APageEnd)
            DrawGridLine(APass, *APass.Layout->HorLines(), x, AY + height, x + width, AY + height);
        x += width;
    }
}

// Fills the cell with its design background; without a design the page background stays visible.
// The rectangle is adjusted on a copy, since DrawLine still needs the exact cell edges, and the
// far sides depend on whether the background has an outline.
void TQClass_DrawReport::DrawCellBackground(TDrawPass& APass, const TQClass_QReportCell& ACell, const TRect& ARect) {
    const TQClass_GraphicCellDesign* design = ACell.CellDesign();
    if (!design) return;
    const TQClass_SignOutLine* background = design->BackGround();
    TRect rect = ARect;
    if (ACell.CellType() != rpct_SimpleBottomWide) {
        const int far = background->OutLine()->Style() != 0 ? -1 : 0;
        APass.World->InflateRect(rect, 1, 1, far, far);
    }
    APass.Rectangle->SimpleRectangleOut(this, APass.Layer, APass.DC, APass.Export, APass.World, background,
                                        APass.DrawOpt, rect);
}

// Draws the text in the line breaks it was measured with. A design on the cell takes precedence
// over the column for both font and alignment; with neither, the text stands at the top left.
void TQClass_DrawReport::DrawCellText(TDrawPass& APass, const TQClass_QReportCell& ACell, int AColumn,
                                      const TRect& ARect) {
    const QString text = ACell.CellText();
    if (text.isEmpty()) return;
    quint8 verAlign = 0;
    quint8 horAlign = 0;
    const TQClass_QReportColumnDefault* column = FGraphicDrawReport->GetColumnDefault(AColumn);
    if (const TQClass_GraphicCellDesign* design = ACell.CellDesign()) {
        APass.Text->PrepareSimpleText(this, APass.Layer, design->Font());
        verAlign = design->Font()->SpecialVerAlign();
        horAlign = design->Font()->SpecialHorAlign();
    } else if (column) {
        APass.Text->PrepareSimpleText(this, APass.Layer, column->Font());
        verAlign = column->ColParams()->VerAlign();
        horAlign = column->ColParams()->HorAlign();
    }
    TQClass_DrawText& element = *APass.Text;
    element.GetTextParams()->SetAsRTF(false);
    const int width = (ARect.Right - ARect.Left) - APass.Margin.Left - APass.Margin.Right;
    // The font has to be prepared before this, as the breaks are measured with the font now in the
    // element. From here on word break stays off, so the output does not wrap the finished lines
    // again.
    const QString lines = MeasuredLines(this, *element.GetFont(), GetGraphPageFX(), GetGraphPageFY(), text, width);
    element.GetTextParams()->SetWordBreak(false);
    element.GetBasic()->SetXPos(0);
    element.GetBasic()->SetXWide(width);
    if (ACell.HasTrueLink) element.GetFont()->SetFontColor(ACell.TrueLinkColor);
    int y = ARect.Top + APass.Margin.Top;
    quint16 flags = 0;
    if (verAlign == 1) {
        int textWidth = 0;
        int textHeight = 0;
        // wide enough that the measured lines stay as they are
        element.CalcTextExtentionWordBreak(APass.DC, APass.World, lines, 2 * width, textWidth, textHeight);
        element.GetTextParams()->SetWordBreak(false);
        // Centring uses the full cell height without the margins: a cell from 200 to 300 with text
        // 40 high starts it at 230.
        y = ARect.Top + ((ARect.Bottom - ARect.Top) - textHeight) / 2;
    } else if (verAlign == 2) {
        y = ARect.Bottom - APass.Margin.Bottom;
        flags = 8;
    }
    // The x position is an anchor, and the flags tell the output which side of the text it stands
    // for. In a cell 200 wide from 0 with margins of 10, it is 10 for left, 100 for centred and
    // 190 for right alignment.
    int x = ARect.Left + APass.Margin.Left;
    if (horAlign == 1) {
        x += width / 2;
        flags |= 6;
    } else if (horAlign == 2) {
        x = ARect.Right - APass.Margin.Right;
        flags |= 2;
    }
    element.AlignedTextOut(APass.DC, APass.Export, APass.World, APass.DrawOpt, flags, false, x, y, lines, false);
}

// Looks up the cell's document by its link and name. The result is null when there is no cache, no
// entry for the object or no document of that name; otherwise it is the first match, which the
// caller only borrows.
TQClass_DocumentItem* TQClass_DrawReport::FindCellDocument(const TQClass_QReportCell& ACell) const {
    const TQClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache();
    if (!cache) return nullptr;
    QString projectID;
    QString objectID;
    ACell.GetDocumentLink(projectID, objectID);
    const TQClass_DocumentsOfObject* documents = cache->FindADCObjects(projectID, objectID);
    return documents ? documents->FindFirstDokumentByName(ACell.CellDocumentName()) : nullptr;
}

// Draws either an archive document or a bar code, depending on the picture type of the column. It
// needs a device context, so an export without one gets no picture from here.
void TQClass_DrawReport::DrawPictureCell(TDrawPass& APass, const TQClass_QReportCell& ACell, int AColumn,
                                         const TRect& ARect) {
    const TQClass_QReportColumnDefault* column = FGraphicDrawReport->GetColumnDefault(AColumn);
    if (!column || ACell.CellDocumentName().isEmpty() || !APass.DC) return;
    const TQClass_ReportColParams* params = column->ColParams();
    TRect picture = ARect;
    // With a fixed row height the picture keeps the minimum height even if other cells make the
    // row higher. In a row of 300 with a minimum of 120, the picture is 120 high and 180 remain
    // for the vertical alignment.
    if (!params->AutoRowHeight() && params->MinRowHeight() < ARect.Bottom - ARect.Top)
        picture.Bottom = picture.Top + params->MinRowHeight();
    // Moves the rectangle within the free height of the row, takes off the margins and converts
    // the result to device coordinates. Of 180 free, centring shifts by 90 and bottom alignment by
    // 180.
    const auto place = [&](TRect& ARectangle) {
        const int free = ARect.Bottom - ARectangle.Bottom;
        if (free > 0) {
            const int shift = params->VerAlign() == 1 ? free / 2 : params->VerAlign() == 2 ? free : 0;
            ARectangle.Top += shift;
            ARectangle.Bottom += shift;
        }
        ARectangle.Left += APass.Margin.Left;
        ARectangle.Top += APass.Margin.Top;
        ARectangle.Right -= APass.Margin.Right;
        ARectangle.Bottom -= APass.Margin.Bottom;
        TRect device = APass.World->ConWRect(ARectangle);
        // The conversion may swap the edges, so they are put in order first. One device unit is
        // then left clear on each side; a small cell can end up with no area, which the callers
        // check before drawing.
        device = TRect{std::min(device.Left, device.Right) + 1, std::min(device.Top, device.Bottom) + 1,
                       std::max(device.Left, device.Right) - 1, std::max(device.Top, device.Bottom) - 1};
        return device;
    };
    if (params->PictureType() == TGraphPictureType::gpt_adc) {
        TQClass_DocumentItem* document = FindCellDocument(ACell);
        TQClass_Database* database = GetDATA_Database();
        if (!document || !database) return;
        // The document has to be prepared first, because PreparedData is read right after this to
        // learn the size of the image.
        database->DOCUMENTS_ADCPrepare(*document, TADC_PrepareOptions{TADC_PrepareOption::AdcPo_GraphicDisplay,
                                                                      TADC_PrepareOption::AdcPo_WithoutUnLoad});
        if (const auto* image = dynamic_cast<const TSJPGImage*>(document->PreparedData());
            image && image->Width() > 0 && image->Height() > 0) {
            // the height of the image fitted into the rectangle with its aspect kept; the placing below moves it
            const double width = picture.Right - picture.Left;
            const double height = picture.Bottom - picture.Top;
            // The smaller ratio keeps the whole image inside. For an image of 800 by 400 in a
            // rectangle of 400 by 300 the ratios are 0.5 and 0.75, so the height becomes 200.
            // Prepared data of another kind keeps the full rectangle.
            const double scale = std::min(width / image->Width(), height / image->Height());
            picture.Bottom = picture.Top + int(image->Height() * scale);
        }
        const TRect device = place(picture);
        if (device.Right <= device.Left || device.Bottom <= device.Top) return;
        QPainter* painter = APass.DC->Painter();
        painter->save();
        // The guard restores the painter however this block is left, so clipping or transforms set
        // for the document cannot affect the cells drawn after it.
        const auto restore = qScopeGuard([painter] { painter->restore(); });
        DrawPreparedArchiveDocument(*document, *APass.World, painter, device, APass.DrawOpt, true);
        return;
    }
    const TRect device = place(picture);
    if (device.Right <= device.Left || device.Bottom <= device.Top || !APass.DC->Painter()) return;
    // In this branch the document name is not looked up in the archive; it is the content to be
    // encoded.
    params->PictureBarCodeOptions()->Draw(APass.DC->Painter(), device, ACell.CellDocumentName());
}

} // namespace quarvo
