/*
 * Keeps a report as lines of cells next to one set of defaults per column and the header settings,
 * and fills, measures, numbers and exports that layout. GenerateFromQReport rebuilds defaults and
 * header first and then appends lines of copied cells. The two measuring methods take widths,
 * fonts and the empty-column mark from those defaults, so the dynamic widths must be settled
 * before them, and leave their results in run-time fields of the line or the layout. Numbering and
 * export go by the cells and the kind of line and need no measuring. A cell finds its column
 * default by its position in the line.
 */
#include "reports/TQClass_GraphicDrawReport.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "definitions/TQClass_Font.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_ReportCols.h"
#include "graphics/TQuarvoDC.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQ_RenderCanvas.h"
#include "reports/TQClass_QReportHeader.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QScopeGuard>

#include <algorithm>
#include <optional>
#include <vector>

namespace quarvo {

namespace {

using enum TQReportCellType;

// ParseRowCountMacro ignores letter case both when it looks for this text and when it replaces it;
// the two must stay alike, or a cell could be found but left unchanged.
const QString RowNumberMacro = QStringLiteral("$%ROWNUMBER$");

// The first cell of a line that spans the row gets the width.
void SetTextRowWidth(TQClass_QReportCell& ACell, int AWidth) {
    // The width goes into the cell's own design, which GetCellWide prefers to the column default,
    // so this one cell covers the whole row. It must fit 16 bits, at most 65535.
    if (ACell.CellType() == rpct_SimpleBottomWide) ACell.CellDesignNeeded()->SetCellWide(quint16(AWidth));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Lines

QUARVO_CLASS_IMPL(TQClass_QReportLine)

void TQClass_QReportLine::InitProperties() {
    inherited::InitProperties();
    // The slot number is the link to Cells(), which reads slot 1; change both together.
    InitQuarvoClass(TQClass_QReportCells::Class(), 1);
}

void TQClass_QReportLine::InitRuntime() {
    inherited::InitRuntime();
    GraphicLineHeight = 0;
    GraphicLineWidth = 0;
    IsNewPageLine = false;
    IsRepeatDynCaption = false;
    IsDynCaption = false;
    InsertedDynCaption = false;
    IsFooterLine = false;
}

// A source that is none or of another class leaves the measured fields as they are, since the cast
// then gives null.
void TQClass_QReportLine::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QReportLine*>(Source)) {
        GraphicLineHeight = source->GraphicLineHeight;
        GraphicLineWidth = source->GraphicLineWidth;
        IsNewPageLine = source->IsNewPageLine;
        IsRepeatDynCaption = source->IsRepeatDynCaption;
        IsDynCaption = source->IsDynCaption;
        IsFooterLine = source->IsFooterLine;
    }
    // Stands outside the test so that it holds for every source. A copied caption line thus counts
    // as content of its own and is not freed by RemoveInsertedDynCaptions.
    InsertedDynCaption = false;
}

TQClass_QReportCells* TQClass_QReportLine::Cells() const {
    return GetObjectAs<TQClass_QReportCells>(1);
}

// A line without cells has no first cell and so holds no command; the same test makes
// HoldsDynCaption false for it.
bool TQClass_QReportLine::HoldsNewPageCommand() const {
    const TQClass_QReportCell* first = Cells()->Cell(0);
    return first && first->CellType() == rpct_NewPage;
}

bool TQClass_QReportLine::HoldsDynCaption() const {
    const TQClass_QReportCell* first = Cells()->Cell(0);
    // The cell type is tested before the flag, so a caption flag left on a page-break or
    // empty-line cell has no effect.
    return first && first->CellType() != rpct_NewPage && first->CellType() != rpct_EmptyLine && first->IsDynCaption();
}

bool TQClass_QReportLine::IsDataLine() const {
    // Inserted captions and footer lines cannot be told from their cells, so whoever inserts such
    // a line must set its flag. The other two kinds are read from the first cell.
    return !InsertedDynCaption && !IsFooterLine && !HoldsNewPageCommand() && !HoldsDynCaption();
}

QUARVO_CLASS_IMPL(TQClass_QReportLines)

void TQClass_QReportLines::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QReportLine::Class());
}

TQClass_QReportLine* TQClass_QReportLines::Line(int Index) const {
    // The range is tested before At is called, so an index such as -1 or Count() gives none. The
    // loops in this code stay inside the range and use the result without testing it.
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_QReportLine*>(At(Index)) : nullptr;
}

TQClass_QReportLine* TQClass_QReportLines::AddLine() {
    return AddClassToCollection<TQClass_QReportLine>();
}

TQClass_QReportLine* TQClass_QReportLines::InsertLine(int Index) {
    return InsertClassToCollection<TQClass_QReportLine>(Index);
}

void TQClass_QReportLines::AddNewPageCommand() {
    // The break is stored as content, so it is kept with the cells; CalculateSizeOfLine later
    // turns it into IsNewPageLine.
    AddLine()->Cells()->AddCell()->SetCellType(rpct_NewPage);
}

// ---------------------------------------------------------------------------------------------------------------
// Column defaults

QUARVO_CLASS_IMPL(TQClass_QReportColumnDefault)

void TQClass_QReportColumnDefault::InitProperties() {
    inherited::InitProperties();
    // Slots 1 and 2 must match the numbers and types that ColParams() and Font() ask for.
    InitQuarvoClass(TQClass_ReportColParams::Class(), 1);
    InitQuarvoClass(TQClass_Font::Class(), 2);
}

TQClass_ReportColParams* TQClass_QReportColumnDefault::ColParams() const {
    return GetObjectAs<TQClass_ReportColParams>(1);
}

TQClass_Font* TQClass_QReportColumnDefault::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

QUARVO_CLASS_IMPL(TQClass_QReportColumnDefaults)

void TQClass_QReportColumnDefaults::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QReportColumnDefault::Class());
}

TQClass_QReportColumnDefault* TQClass_QReportColumnDefaults::Default(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_QReportColumnDefault*>(At(Index)) : nullptr;
}

// GetCellWide and CalculateHeaderHeight read only the dynamic width, so this puts the columns back
// to their stored widths and drops any width set in between. Lines and header measured earlier
// need measuring again.
void TQClass_QReportColumnDefaults::PrepareColumnWidthDynamic() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ReportColParams* params = Default(i) ? Default(i)->ColParams() : nullptr)
            params->ColumnWidthDynamic = params->ColumnWidth();
}

// ---------------------------------------------------------------------------------------------------------------
// The layout

QUARVO_CLASS_IMPL(TQClass_GraphicDrawReport)

void TQClass_GraphicDrawReport::InitProperties() {
    inherited::InitProperties();
    // The three slot numbers are repeated in GetColumnDefaults, GetLines and GetHeader, which cast
    // to the class created here.
    InitQuarvoClass(TQClass_QReportColumnDefaults::Class(), 1);
    InitQuarvoClass(TQClass_QReportLines::Class(), 2);
    InitQuarvoClass(TQClass_QReportHeader::Class(), 3);
}

TQClass_QReportColumnDefaults* TQClass_GraphicDrawReport::GetColumnDefaults() const {
    return GetObjectAs<TQClass_QReportColumnDefaults>(1);
}

TQClass_QReportLines* TQClass_GraphicDrawReport::GetLines() const {
    return GetObjectAs<TQClass_QReportLines>(2);
}

TQClass_QReportHeader* TQClass_GraphicDrawReport::GetHeader() const {
    return GetObjectAs<TQClass_QReportHeader>(3);
}

TQClass_QReportColumnDefault* TQClass_GraphicDrawReport::GetColumnDefault(int AColumn) const {
    return GetColumnDefaults()->Default(AColumn);
}

void TQClass_GraphicDrawReport::RefreshColumnDefaults(const TQClass_ReportCols& ACols) {
    TQClass_QReportColumnDefaults* defaults = GetColumnDefaults();
    // The marks are saved by position before FreeAll, because the old defaults are gone after it.
    std::vector<bool> wasEmpty;
    for (int i = 0; i < defaults->Count(); ++i) {
        const TQClass_QReportColumnDefault* old = defaults->Default(i);
        wasEmpty.push_back(old && old->ColParams() && old->ColParams()->IsEmptyColumn);
    }
    defaults->FreeAll();
    for (int i = 0; i < ACols.ColumnCount(); ++i) {
        const TQClass_ReportCol* column = ACols.Column(i);
        auto* fresh = defaults->AddClassToCollection<TQClass_QReportColumnDefault>();
        // A missing column still gets its default, so later columns keep their positions.
        if (!column) continue;
        fresh->ColParams()->AssignClass(column->ColParams());
        // With earlier marks true and false and three new columns all marked empty, the first
        // stays empty, the second is cleared and the third, which had no earlier default, stays
        // empty.
        if (!wasEmpty.empty() && i < int(wasEmpty.size()) && !wasEmpty[size_t(i)])
            fresh->ColParams()->IsEmptyColumn = false;
        fresh->Font()->AssignClass(column->Font());
    }
    // Lines already in the layout may hold text rows as wide as the former columns, so their
    // spanning cells get the new sum. Lines without cells are passed over.
    const int width = ACols.GetSumColWidthDynamic(0);
    TQClass_QReportLines* lines = GetLines();
    for (int i = 0; i < lines->Count(); ++i)
        if (TQClass_QReportCell* first = lines->Line(i)->Cells()->Cell(0)) SetTextRowWidth(*first, width);
}

void TQClass_GraphicDrawReport::RefreshHeader(const TQClass_QReportHeader* AHeader) {
    if (AHeader) GetHeader()->AssignClass(AHeader);
}

// Lines already present are kept and the grid rows follow them; a caller that wants a fresh layout
// must empty the lines first.
void TQClass_GraphicDrawReport::GenerateFromQReport(const TQClass_QReport* AReport, const TQClass_ReportCols& ACols,
                                                    const TQClass_QReportHeader* AHeader) {
    RefreshColumnDefaults(ACols);
    RefreshHeader(AHeader);
    // Tested only here, so defaults and header are refreshed even without a grid.
    if (!AReport) return;
    const int width = ACols.GetSumColWidthDynamic(0);
    TQClass_QReportLines* lines = GetLines();
    const int rows = AReport->LineCount();
    for (int row = 0; row < rows; ++row) {
        TQClass_QReportCells* cells = lines->AddLine()->Cells();
        for (int k = 0; k < AReport->ColumnCount(); ++k) {
            const TQClass_QReportCell* cell = AReport->GetCell(k, row);
            // Skipped cells close up: with a rpct_Null cell in column 1, the cell of column 2
            // lands at position 1 of the line.
            if (!cell || cell->CellType() == rpct_Null) continue;
            auto* copy = static_cast<TQClass_QReportCell*>(cells->AddClassCopyToCollection(cell));
            // RefreshColumnDefaults ran before this line existed, so its spanning cell has to get
            // the width here.
            SetTextRowWidth(*copy, width);
        }
    }
}

// A design width of 0 counts as not set. A cell with design width 250 is 250 wide; without one and
// with a dynamic column width of 120 it is 120; without a column default it is 400. ACell may be
// none.
int TQClass_GraphicDrawReport::GetCellWide(int AColumn, const TQClass_QReportCell* ACell) const {
    if (const TQClass_GraphicCellDesign* design = ACell ? ACell->CellDesign() : nullptr; design && design->CellWide())
        return design->CellWide();
    const TQClass_QReportColumnDefault* column = GetColumnDefault(AColumn);
    return column ? column->ColParams()->ColumnWidthDynamic : DefaultCellWide;
}

quint8 TQClass_GraphicDrawReport::GetCellFormat(int AColumn) const {
    const TQClass_QReportColumnDefault* column = GetColumnDefault(AColumn);
    return column ? column->ColParams()->CellTextFormat() : 0;
}

TQClass_QReportCell* TQClass_GraphicDrawReport::GetCell(int AColumn, int ARow) const {
    const TQClass_QReportLine* line = GetLines()->Line(ARow);
    return line ? line->Cells()->Cell(AColumn) : nullptr;
}

QString TQClass_GraphicDrawReport::GetCellText(int AColumn, int ARow) const {
    const TQClass_QReportCell* cell = GetCell(AColumn, ARow);
    return cell ? cell->CellText() : QString();
}

// Widths of the cells are added up, while the height is the largest one found. Since the result
// depends on the defaults' dynamic widths and fonts, a line must be measured again after these
// change.
TQClass_QReportLine* TQClass_GraphicDrawReport::CalculateSizeOfLine(int ALineIndex, TQClass_DrawText& AMeasuringText,
                                                                    TWO_System* AWorld, TQuarvoDC* ADeviceContext,
                                                                    const TRect& AMargin) {
    TQClass_QReportLine* line = GetLines()->Line(ALineIndex);
    if (!line) return nullptr;
    // Cleared first so that a second measuring does not build on the first. InsertedDynCaption and
    // IsFooterLine are left alone, because they tell where the line came from and cannot be worked
    // out again from its cells.
    line->GraphicLineHeight = 0;
    line->GraphicLineWidth = 0;
    line->IsNewPageLine = false;
    line->IsDynCaption = false;
    line->IsRepeatDynCaption = false;
    const TQClass_QReportCells* cells = line->Cells();
    const TQClass_QReportCell* first = cells->Cell(0);
    if (!first) return line;
    if (first->CellType() == rpct_EmptyLine) {
        line->GraphicLineHeight = TextToIntOrZero(first->CellText());
        return line;
    }
    if (first->CellType() == rpct_NewPage) {
        line->IsNewPageLine = true;
        return line;
    }
    line->IsDynCaption = first->IsDynCaption();
    line->IsRepeatDynCaption = first->IsRepeatDynCaption();
    // the font last given to the measuring text, so that a column of cells in one font assigns it once
    const TQClass_Font* measuringFont = nullptr;
    for (int i = 0; i < cells->Count(); ++i) {
        const TQClass_QReportCell* cell = cells->Cell(i);
        const TQClass_QReportColumnDefault* column = GetColumnDefault(i);
        const TQClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        // Such a cell adds neither width nor height, even if it holds text.
        if (params && params->IsEmptyColumn) continue;
        const int width = GetCellWide(i, cell);
        line->GraphicLineWidth += width;
        const bool picture = cell->CellType() == rpct_Picture;
        const QString text = cell->CellText();
        int minimum = 0;
        // The minimum applies only to a cell with content, which for a picture is its document
        // name and otherwise its text, so an empty cell does not stretch the line.
        if (params && !params->AutoRowHeight() && !(picture ? cell->CellDocumentName() : text).isEmpty())
            minimum = params->MinRowHeight();
        int height = 0;
        if (!text.isEmpty()) {
            if (picture) {
                // A picture without a minimum is as high as it is wide: at width 200 it gives 200,
                // with a minimum of 80 it gives 80. Without a document name it takes no height.
                height = cell->CellDocumentName().isEmpty() ? 0 : (minimum != 0 ? minimum : width);
            } else {
                // A cell with a design uses the design's font; the column's font serves only cells
                // without a design. If neither gives a font, the measuring text keeps the one it
                // has.
                const TQClass_Font* font = cell->CellDesign() ? cell->CellDesign()->Font()
                                           : column                ? column->Font()
                                                                   : nullptr;
                // Compares the font objects, not their settings. The pointer starts as null for
                // each line, because the lent measuring text may still hold a font from earlier
                // use.
                if (font && font != measuringFont) {
                    AMeasuringText.GetFont()->AssignClass(font);
                    measuringFont = font;
                }
                int measuredWidth = 0;
                int measuredHeight = 0;
                // The margins narrow the wrapping width and are added back to the height. A cell
                // 200 wide with 5 left and right wraps at 190; a measured height of 30 with 2
                // above and below gives 34.
                AMeasuringText.CalcTextExtentionWordBreak(ADeviceContext, AWorld, text,
                                                          width - AMargin.Left - AMargin.Right, measuredWidth,
                                                          measuredHeight);
                height = measuredHeight + AMargin.Top + AMargin.Bottom;
            }
        }
        // With a text height of 34 and a minimum of 40 the cell counts as 40, and the line grows
        // only if it was lower than that.
        line->GraphicLineHeight = std::max(line->GraphicLineHeight, std::max(height, minimum));
    }
    return line;
}

void TQClass_GraphicDrawReport::CalculateHeaderHeight(TQClass_DrawText& AMeasuringText, TWO_System* AWorld,
                                                      TQuarvoDC* ADeviceContext, const TRect& AMargin) {
    // Cleared before the test for a drawn header, so switching the header off also removes heights
    // from an earlier call.
    HeaderHeight1 = 0;
    HeaderHeight2 = 0;
    const TQClass_QReportHeader* header = GetHeader();
    if (!header->DrawHeader()) return;
    TQClass_TextParams* textParams = AMeasuringText.GetTextParams();
    // Runs on every way out, also when measuring throws, so later users of the lent text element
    // do not get their plain text read as rich text.
    const auto plainAgain = qScopeGuard([&] { textParams->SetAsRTF(false); });
    // Declared before the font selection because locals are destroyed in reverse order: the
    // selection is released while this context still exists.
    std::optional<TQuarvoDC> ownContext;
    // Without a lent context, one on the reference canvas is used for this call only.
    if (!ADeviceContext) ADeviceContext = &ownContext.emplace(GetReferenceCanvas());
    AMeasuringText.GetFont()->AssignClass(header->Font());
    // Built from the measuring text's font, so it has to follow the assignment above it.
    const TQFontSelection selection(*AMeasuringText.GetFont(), AWorld, *ADeviceContext, OpaqueRect, false);
    textParams->SetWordBreak(false);
    // plain until a column's title says otherwise, also for the one letter measured without titles
    textParams->SetAsRTF(false);
    // Each call can only raise HeaderHeight1, so the highest title decides. The width the
    // measuring returns is dropped, because the columns keep their widths.
    auto measure = [&](const QString& ATitle, int ABoxWidth) {
        int width = ABoxWidth;
        int height = 0;
        AMeasuringText.CalcTextExtentionNoWordBreak(ADeviceContext, AWorld, ATitle, width, height);
        HeaderHeight1 = std::max(HeaderHeight1, height + AMargin.Top + AMargin.Bottom);
    };
    int box = 0;
    const TQClass_QReportColumnDefaults* defaults = GetColumnDefaults();
    for (int i = 0; i < defaults->Count(); ++i) {
        const TQClass_ReportColParams* params = defaults->Default(i)->ColParams();
        if (params->IsEmptyColumn) continue;
        const QString title = params->GetFinalTitle();
        if (title.isEmpty()) continue;
        // Set for each column, since rich-text and plain titles may stand side by side and the
        // flag would otherwise carry over from the column before.
        textParams->SetAsRTF(params->UseRTFColumnTitle());
        box = params->ColumnWidthDynamic - AMargin.Left - AMargin.Right;
        measure(title, box);
    }
    // Still 0 means that no title gave a height. One letter then stands for a line: a text height
    // of 14 with margins of 2 and 3 gives 19.
    if (HeaderHeight1 == 0) measure(QStringLiteral("T"), box);
    if (header->RepeatHeader()) HeaderHeight2 = HeaderHeight1;
}

// The macro is overwritten in the cell texts, so a second run finds nothing to renumber; call this
// once the data lines are complete and in their final order.
void TQClass_GraphicDrawReport::ParseRowCountMacro() {
    const TQClass_QReportLines* lines = GetLines();
    int number = 0;
    for (int i = 0; i < lines->Count(); ++i) {
        const TQClass_QReportLine* line = lines->Line(i);
        if (!line->IsDataLine()) continue;
        // The number advances for every data line, with or without the macro. For a caption, a
        // data line, a page break and a data line, the data lines get 1 and 2.
        const QString text = QString::number(++number);
        const TQClass_QReportCells* cells = line->Cells();
        for (int j = 0; j < cells->Count(); ++j) {
            TQClass_QReportCell* cell = cells->Cell(j);
            if (cell->CellText().contains(RowNumberMacro, Qt::CaseInsensitive))
                cell->SetCellText(ReplaceAllTextIgnoreCase(cell->CellText(), RowNumberMacro, text));
        }
    }
}

void TQClass_GraphicDrawReport::RemoveInsertedDynCaptions() {
    TQClass_QReportLines* lines = GetLines();
    // Goes from the end, so that removing a line does not shift those still to be visited.
    for (int i = lines->Count() - 1; i >= 0; --i)
        if (lines->Line(i)->InsertedDynCaption) lines->AtFree(i);
}

void TQClass_GraphicDrawReport::AddLines(const TQClass_QReportLines& ALines) {
    // ALines must not be this layout's own collection: its count is read again on each pass and
    // would grow with every line added.
    for (int i = 0; i < ALines.Count(); ++i) GetLines()->AddClassCopyToCollection(ALines.Line(i));
}

void TQClass_GraphicDrawReport::GetContentTable(TQClass_Table& ATable) const {
    const TQClass_QReportLines* lines = GetLines();
    for (int i = 0; i < lines->Count(); ++i) {
        const TQClass_QReportCells* cells = lines->Line(i)->Cells();
        // Page breaks, empty lines and lines without cells get a record too, so record and line
        // positions run in step.
        TQClass_Record* record = ATable.AppendRecord();
        for (int j = 0; j < cells->Count(); ++j) record->SetValue(j, cells->Cell(j)->CellText());
    }
}

void TQClass_GraphicDrawReport::GetContentSeparated(TStringList& AList, QChar ADelimiter,
                                                    bool ARemoveLineFeeds) const {
    const TQClass_QReportLines* lines = GetLines();
    for (int i = 0; i < lines->Count(); ++i) {
        const TQClass_QReportCells* cells = lines->Line(i)->Cells();
        QString text;
        for (int j = 0; j < cells->Count(); ++j) {
            const QString cellText = cells->Cell(j)->CellText();
            // The test is on the joined text, not on the cell position. With ";" the cells "",
            // "A", "B" give "A;B", while "A", "", "B" give "A;;B".
            if (text.isEmpty())
                text = cellText;
            else if (ADelimiter != QChar(0))
                text += ADelimiter + cellText;
            else
                text += cellText;
        }
        QStringList parts;
        for (const QString& part : text.split(QChar(13))) {
            const QString trimmed = Trim(part);
            if (!trimmed.isEmpty()) parts << trimmed;
        }
        // A line of blank cells joined without a delimiter ends here. Delimiters count as text, so
        // "A" followed by an empty cell is written as "A;".
        if (parts.isEmpty()) continue;
        if (!ARemoveLineFeeds) {
            // Here each part becomes an entry of its own, and a line feed inside a part stays in
            // that entry.
            for (const QString& part : parts) AList.Add(part);
            continue;
        }
        // a bare line feed inside a part still ends an output line, which keeps one blank at its end
        const QStringList pieces = parts.join(QLatin1Char(' ')).split(QChar(10));
        // The parts "A" and "B", line feed, "C" are first joined to "A B", line feed, "C" and then
        // give two entries: "A B " with the blank at its end, and "C". The last piece gets no
        // blank.
        for (int p = 0; p < pieces.size(); ++p)
            AList.Add(p + 1 < pieces.size() ? pieces[p] + QLatin1Char(' ') : pieces[p]);
    }
}

} // namespace quarvo
