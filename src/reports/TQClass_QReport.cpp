/*
 * Stores a report column by column and cleans it up row by row. Because a row exists only as the
 * cells with the same index, row deletions go through DeleteLine, which removes that index from
 * the columns together, and the clean-up steps first require columns of equal length.
 * CheckRemoveLines runs these steps in a fixed order: whole rows go first, then repeated texts are
 * blanked and borders opened, and last some columns adopt the borders of others.
 * CheckRemoveColumns deletes nothing in the grid but records its findings in the column
 * definitions, which also supply the visibility and the settings for the other steps.
 */
#include "reports/TQClass_QReport.h"

#include "definitions/TQClass_Font.h"
#include "elements/TQClass_ReportCols.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

using enum TQReportCellType;

// The parameters of column definition k; none beyond the definitions.
const TQClass_ReportColParams* ColParamsAt(const TQClass_ReportCols& ACols, int AColumn) {
    const TQClass_ReportCol* column = ACols.Column(AColumn);
    return column ? column->ColParams() : nullptr;
}

bool ColumnVisible(const TQClass_ReportCols& ACols, int AColumn) {
    const TQClass_ReportColParams* params = ColParamsAt(ACols, AColumn);
    return !params || params->Visible();
}

// A cell without a bottom border line.
bool HasNoBottomBorder(const TQClass_QReportCell& ACell) {
    // RemoveRepeatedEntries produces these two types when it joins a cell with the one below, and
    // TakeLinesFromOtherColumns passes them on to other columns.
    return ACell.CellType() == rpct_SimpleLeft || ACell.CellType() == rpct_Line;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Cells and columns

QUARVO_CLASS_IMPL(TQClass_QReportCells)

void TQClass_QReportCells::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QReportCell::Class());
}

TQClass_QReportCell* TQClass_QReportCells::Cell(int Index) const {
    // An entry of another class also gives none, because of the dynamic_cast.
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_QReportCell*>(At(Index)) : nullptr;
}

TQClass_QReportCell* TQClass_QReportCells::AddCell() {
    auto* cell = AddClassToCollection<TQClass_QReportCell>();
    cell->SetCellType(rpct_Simple);
    return cell;
}

TQClass_QReportCell* TQClass_QReportCells::AddDesignCell(int AWidth, const QString& AText, quint8 AHorAlign,
                                                         quint8 AVerAlign) {
    TQClass_QReportCell* cell = AddCell();
    cell->SetCellText(AText);
    TQClass_GraphicCellDesign* design = cell->CellDesignNeeded();
    // The width is stored in 16 bits, so it must lie in 0 to 65535; 65536 would become 0.
    design->SetCellWide(quint16(AWidth));
    // The alignments belong to the font, so they are dropped when the design has none.
    if (TQClass_Font* font = design->Font()) {
        font->SetSpecialHorAlign(AHorAlign);
        font->SetSpecialVerAlign(AVerAlign);
    }
    return cell;
}

QUARVO_CLASS_IMPL(TQClass_QReportColumn)

void TQClass_QReportColumn::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QReportCells::Class(), 1);
}

TQClass_QReportCells* TQClass_QReportColumn::Cells() const {
    return GetObjectAs<TQClass_QReportCells>(1);
}

QUARVO_CLASS_IMPL(TQClass_QReportColumns)

void TQClass_QReportColumns::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QReportColumn::Class());
}

TQClass_QReportColumn* TQClass_QReportColumns::Column(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_QReportColumn*>(At(Index)) : nullptr;
}

TQClass_QReportColumn* TQClass_QReportColumns::AddColumn() {
    return AddClassToCollection<TQClass_QReportColumn>();
}

// Later rows move up by one, so a caller that deletes while walking forward must look at the same
// row number again. The range is tested per column, as columns may differ in length.
void TQClass_QReportColumns::DeleteLine(int ARow) {
    for (int k = 0; k < Count(); ++k) {
        TQClass_QReportCells* cells = Column(k) ? Column(k)->Cells() : nullptr;
        if (cells && ARow >= 0 && ARow < cells->Count()) cells->AtFree(ARow);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The grid

QUARVO_CLASS_IMPL(TQClass_QReport)

void TQClass_QReport::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QReportColumns::Class(), 1);
}

TQClass_QReportColumns* TQClass_QReport::Columns() const {
    return GetObjectAs<TQClass_QReportColumns>(1);
}

int TQClass_QReport::ColumnCount() const {
    return Columns() ? Columns()->Count() : 0;
}

// Stands for the whole grid only when IsSimpleGrid is true; otherwise other columns may be longer
// or shorter.
int TQClass_QReport::LineCount() const {
    const TQClass_QReportColumn* first = ColumnCount() > 0 ? Columns()->Column(0) : nullptr;
    return first && first->Cells() ? first->Cells()->Count() : 0;
}

bool TQClass_QReport::IsSimpleGrid() const {
    const int lines = LineCount();
    // Starts at 1 because column 0 is the measure. A grid without columns therefore passes too,
    // which is why callers test the column count separately.
    for (int k = 1; k < ColumnCount(); ++k) {
        const TQClass_QReportColumn* column = Columns()->Column(k);
        if (!column || !column->Cells() || column->Cells()->Count() != lines) return false;
    }
    return true;
}

TQClass_QReportCell* TQClass_QReport::GetCell(int AColumn, int ARow) const {
    const TQClass_QReportColumn* column = Columns() ? Columns()->Column(AColumn) : nullptr;
    return column && column->Cells() ? column->Cells()->Cell(ARow) : nullptr;
}

QString TQClass_QReport::GetCellText(int AColumn, int ARow) const {
    const TQClass_QReportCell* cell = GetCell(AColumn, ARow);
    return cell ? cell->CellText() : QString();
}

// Hidden columns do not enter the key, so two rows that differ only there count as duplicates and
// the later one can be removed.
QString TQClass_QReport::RowKey(const TQClass_ReportCols& ACols, int ARow) const {
    QString key;
    for (int k = 0; k < ColumnCount(); ++k)
        if (ColumnVisible(ACols, k))
            if (const TQClass_QReportCell* cell = GetCell(k, ARow)) key += cell->CellText();
    return key;
}

void TQClass_QReport::DeleteEmptyLines(const TQClass_ReportCols& ACols, int AFirstColumn) {
    const int columns = ColumnCount();
    // Equal column lengths guarantee a cell at each position below, which is why the loop uses
    // GetCell results without a null check.
    if (columns == 0 || LineCount() == 0 || AFirstColumn < 0 || AFirstColumn >= columns || !IsSimpleGrid()) return;
    int row = 0;
    while (row < LineCount()) {
        const TQReportCellType first = GetCell(0, row)->CellType();
        // AddNewPage puts the page break in column 0 alone, so that cell must be looked at even
        // when the text check starts further right.
        bool keep = first == rpct_SimpleBottomWide || first == rpct_NewPage;
        for (int k = AFirstColumn; !keep && k < columns; ++k) {
            const TQClass_QReportCell* cell = GetCell(k, row);
            // Blanks count as no text. Text in a hidden column does not save a row, but a page
            // break there does.
            keep = cell->CellType() == rpct_NewPage || (ColumnVisible(ACols, k) && !Trim(cell->CellText()).isEmpty());
        }
        // After a deletion the next row has taken this number, so row advances only when the row
        // is kept. LineCount is read anew each time for the same reason.
        if (keep)
            ++row;
        else
            Columns()->DeleteLine(row);
    }
}

// The keys are collected before the first deletion, and both variants then have to keep them in
// step with the shrinking grid.
void TQClass_QReport::RemoveDuplicateRows(const TQClass_ReportCols& ACols, bool ADistinct) {
    std::vector<QString> keys;
    keys.reserve(size_t(LineCount()));
    for (int row = 0; row < LineCount(); ++row) keys.push_back(RowKey(ACols, row));
    if (ADistinct) {
        // every later repetition of a row, up to the row before the last one there was
        const int last = int(keys.size()) - 1;
        // Rows A, B, A, C: with i = 0 the match is at j = 2, which leaves A, B, C. The first
        // occurrence stays, so the order of the remaining rows does not change.
        for (int i = 0; i < last && i < int(keys.size()); ++i) {
            for (int j = i + 1; j < int(keys.size());) {
                if (keys[size_t(j)] == keys[size_t(i)]) {
                    Columns()->DeleteLine(j);
                    // Key and row are removed together so that keys[j] still describes row j; j
                    // stays because the next row has moved there.
                    keys.erase(keys.begin() + j);
                } else {
                    ++j;
                }
            }
        }
        return;
    }
    // consecutive repetitions only
    if (keys.size() < 2) return;
    QString kept = keys[0];
    // Here the keys stay complete: index runs through the original rows, row through the shrinking
    // grid. For A, A, B, B, A the deletions hit row 1 and then row 2, leaving A, B, A; the last A
    // stays because B stands between.
    for (int row = 1, index = 1; index < int(keys.size()); ++index) {
        if (keys[size_t(index)] == kept) {
            Columns()->DeleteLine(row);
        } else {
            kept = keys[size_t(index)];
            ++row;
        }
    }
}

// Blanks a text that repeats the one above it, column by column, without deleting rows. X, X, X, Y
// becomes X, empty, empty, Y. The comparison uses the remembered reference, since the cell above
// may already have been blanked.
void TQClass_QReport::RemoveRepeatedEntries(const TQClass_ReportCols& ACols) {
    const int rows = LineCount();
    if (rows < 2) return;
    for (int k = 0; k < ACols.ColumnCount() && k < ColumnCount(); ++k) {
        const TQClass_ReportColParams* params = ColParamsAt(ACols, k);
        if (!params || !params->RemoveDuplicateEntrys()) continue;
        QString reference = GetCellText(k, 0);
        for (int row = 1; row < rows; ++row) {
            TQClass_QReportCell* cell = GetCell(k, row);
            if (cell->CellText() != reference) {
                reference = cell->CellText();
                continue;
            }
            cell->SetCellText(QString());
            if (!params->RemoveDuplicateHorLines()) continue;
            // The border between two equal entries belongs to the upper cell, so its type changes.
            // The last cell of a run keeps its type and with it the run's lower edge. Types other
            // than these two stay as they are.
            TQClass_QReportCell* above = GetCell(k, row - 1);
            if (above->CellType() == rpct_Simple)
                above->SetCellType(rpct_SimpleLeft);
            else if (above->CellType() == rpct_SimpleBottom)
                above->SetCellType(rpct_Line);
        }
    }
}

// Lets a column adopt the open borders of another column, and on request blanks texts that repeat
// within the joined cells. It reads cell types that RemoveRepeatedEntries may have changed, so it
// has to run after it.
void TQClass_QReport::TakeLinesFromOtherColumns(const TQClass_ReportCols& ACols) {
    const int columns = std::min(ACols.ColumnCount(), ColumnCount());
    auto uses = [&](int k) { return ColParamsAt(ACols, k)->UseLineFromOtherColumn(); };
    auto source = [&](int k) { return int(ColParamsAt(ACols, k)->LineFromOtherColumn()); };
    // a column whose lines another column takes comes before that column
    std::vector<int> order;
    auto inOrder = [&](int k) { return std::find(order.begin(), order.end(), k) != order.end(); };
    // If column 0 takes from 1 and 1 takes from 2, k = 0 gives the order 0 and then 1, 0; k = 1
    // puts 2 in front, giving 2, 1, 0. Column 1 thus has its final types before column 0 copies
    // them.
    for (int k = 0; k < columns; ++k) {
        bool named = false;
        for (int other = 0; other < columns && !named; ++other) named = uses(other) && source(other) == k;
        if (!inOrder(k) && !named) order.push_back(k);
        if (uses(k) && !inOrder(source(k))) {
            const auto own = std::find(order.begin(), order.end(), k);
            order.insert(own == order.end() ? order.begin() : own, source(k));
        }
    }
    for (int k : order) {
        // The order can contain a source number outside the columns, which is skipped here. A
        // column that names a source outside the grid copies no types, as GetCell returns none.
        if (k < 0 || k >= columns || !uses(k)) continue;
        const TQClass_ReportColParams* params = ColParamsAt(ACols, k);
        const int from = source(k);
        const int rows = Columns()->Column(k)->Cells()->Count();
        for (int row = 0; row < rows; ++row) {
            TQClass_QReportCell* own = GetCell(k, row);
            const TQClass_QReportCell* taken = GetCell(from, row);
            // Only the types without a bottom border are copied; where the other column has a
            // closed cell, this one keeps its own type.
            if (taken && own && HasNoBottomBorder(*taken)) own->SetCellType(taken->CellType());
            if (!params->RemoveBetweenLines() || row == 0) continue;
            // Climbs over empty cells joined by open borders to the text they belong to. With X in
            // rows 0 to 2 and open borders between them, row 1 is blanked first; for row 2 the
            // climb passes the empty row 1, finds X in row 0 and blanks row 2 as well.
            int up = row - 1;
            if (!HasNoBottomBorder(*GetCell(k, up))) continue;
            while (up > 0 && HasNoBottomBorder(*GetCell(k, up)) && GetCell(k, up)->CellText().isEmpty()) --up;
            const QString reference = GetCell(k, up)->CellText();
            if (!own->CellText().isEmpty() && own->CellText() == reference) own->SetCellText(QString());
        }
    }
}

void TQClass_QReport::CheckRemoveLines(const TQClass_ReportCols& ACols, bool RemoveDuplicateLines,
                                       bool RemoveEmptyLines, int EmptyCheckCol, bool RemoveLinesDistinct) {
    if (ColumnCount() == 0 || !IsSimpleGrid()) return;
    if (RemoveEmptyLines) DeleteEmptyLines(ACols, EmptyCheckCol);
    // Duplicate rows must be compared while their texts are complete, hence before
    // RemoveRepeatedEntries blanks parts of them. The distinct removal covers the consecutive one,
    // so one of them suffices.
    if (RemoveLinesDistinct)
        RemoveDuplicateRows(ACols, true);
    else if (RemoveDuplicateLines)
        RemoveDuplicateRows(ACols, false);
    RemoveRepeatedEntries(ACols);
    // Blanking repeated entries can leave a row without visible text, so the search for empty rows
    // is run again after it.
    DeleteEmptyLines(ACols, 0);
    if (RemoveEmptyLines) DeleteEmptyLines(ACols, EmptyCheckCol);
    // Comes last because it needs the borders that the repeated entries left open.
    if (ACols.DoReportLineFromOtherColumn()) TakeLinesFromOtherColumns(ACols);
}

// Constant for the grid, yet it changes ACols: the result is the IsEmptyColumn mark in the column
// parameters. When it returns early, the marks keep their former values.
void TQClass_QReport::CheckRemoveColumns(const TQClass_ReportCols& ACols) const {
    if (ColumnCount() == 0 || !IsSimpleGrid()) return;
    for (int k = 0; k < ACols.ColumnCount(); ++k) {
        TQClass_ReportColParams* params = ACols.Column(k) ? ACols.Column(k)->ColParams() : nullptr;
        if (!params) continue;
        // Set before the checks, so that a visible column that is not examined further loses a
        // mark from an earlier run.
        params->IsEmptyColumn = !params->Visible();
        if (!params->Visible() || !params->RemoveEmptyColumn()) continue;
        // Stays true when there is no row to look at, so a column with RemoveEmptyColumn is marked
        // in a grid without rows, and so is a definition beyond the grid's columns.
        bool empty = true;
        const QString emptyText = params->RemoveEmptyColumnString();
        for (int row = 0; empty && row < LineCount(); ++row) {
            const QString text = Trim(GetCellText(k, row));
            // The cell text is trimmed before the comparison: with "0" as the empty text, a column
            // of "", " 0 " and "0" counts as empty.
            empty = text.isEmpty() || SameText(text, emptyText);
        }
        params->IsEmptyColumn = empty;
    }
}

void TQClass_QReport::AddReport(const TQClass_QReport* AOther) {
    // Only the number of columns is compared. Each column receives as many cells as its
    // counterpart holds, so the grid stays simple when both grids were.
    if (!AOther || AOther->ColumnCount() != ColumnCount()) return;
    for (int k = 0; k < ColumnCount(); ++k) {
        const TQClass_QReportCells* from = AOther->Columns()->Column(k)->Cells();
        TQClass_QReportCells* to = Columns()->Column(k)->Cells();
        for (int row = 0; row < from->Count(); ++row) to->AddClassCopyToCollection(from->Cell(row));
    }
}

void TQClass_QReport::AddNewPage() {
    // Adds one cell to each column, which keeps their lengths equal. The break sits in column 0,
    // where DeleteEmptyLines looks for it.
    for (int k = 0; k < ColumnCount(); ++k)
        Columns()->Column(k)->Cells()->AddCell()->SetCellType(k == 0 ? rpct_NewPage : rpct_Null);
}

} // namespace quarvo
