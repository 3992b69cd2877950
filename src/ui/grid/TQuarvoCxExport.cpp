#include "ui/grid/TQuarvoCxExport.h"

#include "platform/Variants.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QHash>
#include <QTableView>

#include <algorithm>

namespace quarvo {

namespace {

constexpr TColor SilverFill = 0xC0C0C0;

bool IsNumericColumn(const TQClass_FieldDef* AField) {
    const TQClass_FieldValidate* options = AField ? AField->ValidateOptions() : nullptr;
    const TVAL_VType type = options ? options->ValidateType() : TVAL_VType::VNoV;
    return type == TVAL_VType::VRangeV || type == TVAL_VType::VRealV;
}

// The record shown in a filtered row of the view.
TQClass_Record* FilteredRecord(const TQuarvoCxTableView& AView, int ARow) {
    const TQuarvoCxSortFilterProxy* proxy = AView.SortFilterProxy();
    return AView.QuarvoCxDataSource()->GetRecordHandle(proxy->mapToSource(proxy->index(ARow, 0)).row());
}

// The header line of a view at the row: every column in column order, hidden ones included.
void WriteHeaderLine(const TQuarvoCxTableView& AView, TQuarvoCxSheet& ASheet, int ARow) {
    for (int c = 0; c < AView.ColumnCount(); ++c) {
        const QString caption = AView.ColumnCaption(c);
        ASheet.SetText(ARow, c, caption);
        if (caption.isEmpty()) continue;
        TQuarvoCxSheetCell& cell = ASheet.Cell(ARow, c);
        cell.Filled = true;
        cell.Fill = SilverFill;
        cell.Bordered = true;
    }
}

// The display texts of one exported column. The table's display text (TQClass_Table::Edit_ContentToDisplayControl)
// depends on the field and its stored text alone, except for a joined memo, which shows other fields too; so a text
// field without dictionary shows its stored text as it is, and every other column converts each distinct stored
// text once. The first texts are kept, up to a bound, which holds what repeats in a column (codes, dates, depth
// steps) without growing with a column of distinct numbers; once the bound is reached in a column whose texts
// were found less often than converted, that column converts every text without looking.
class TDisplayTextColumn {
public:
    TDisplayTextColumn(const TQuarvoCxDataSource& ASource, int AFieldIndex)
        : FSource(&ASource), FField(AFieldIndex) {
        const TQClass_FieldDef* field = ASource.FieldDefOf(AFieldIndex);
        const TQClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
        if (!ASource.QuarvoTable() || (options && options->ValidateJoinedMemoInput()))
            FKind = tk_Direct;
        else if (!field || TQuarvoCxDataSource::ShowsStoredText(field))
            FKind = tk_Stored;
        else
            FKind = tk_Kept;
    }

    QString Text(const TQClass_Record* ARecord) {
        if (!ARecord) return QString();
        switch (FKind) {
        case tk_Stored: return ARecord->GetValue(FField);
        case tk_Direct: return FSource->GetDisplayText(ARecord, FField);
        case tk_Kept: break;
        }
        QString stored = ARecord->GetValue(FField);
        if (stored.isEmpty()) return stored;
        if (const auto it = FTexts.constFind(stored); it != FTexts.constEnd()) {
            ++FFound;
            return it.value();
        }
        QString text = FSource->GetDisplayText(ARecord, FField);
        if (FTexts.size() < KeptTexts) {
            FTexts.insert(std::move(stored), text);
        } else if (FFound < KeptTexts) {
            FKind = tk_Direct;
            FTexts.clear();
        }
        return text;
    }

private:
    static constexpr qsizetype KeptTexts = 4096;
    enum TKind : quint8 { tk_Stored, tk_Direct, tk_Kept };
    const TQuarvoCxDataSource* FSource;
    int FField;
    TKind FKind = tk_Direct;
    QHash<QString, QString> FTexts;
    qsizetype FFound = 0;
};

// The display texts of a record at the row, one per column field.
void WriteTextLine(const TQuarvoCxDataSource& ASource, const std::vector<int>& AFields, const TQClass_Record* ARecord,
                   TQuarvoCxSheet& ASheet, int ARow) {
    for (size_t c = 0; c < AFields.size(); ++c) ASheet.SetText(ARow, int(c), ASource.GetDisplayText(ARecord, AFields[c]));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// One view

TQuarvoCxExport::TQuarvoCxExport(const QString& AFileName, TQuarvoCxSheetFormat AFormat, TQuarvoCxTableView* AView)
    : FFileName(AFileName), FFormat(AFormat), FView(AView) {}

void TQuarvoCxExport::FillSheet(const TQuarvoCxTableView& AView, TQuarvoCxSheet& ASheet, bool AExpand,
                                TQuarvoCxSheetContent AContent, const TSheetPart& AOnPart) {
    const TQuarvoCxDataSource* source = AView.QuarvoCxDataSource();
    if (!source) return;
    // The shown columns: the fixed band, then the main band, each in its shown order.
    std::vector<int> columns;
    for (const bool fixed : {true, false}) {
        std::vector<int> band;
        for (int c = 0; c < AView.ColumnCount(); ++c) {
            if ((c < AView.FixedEditCols()) != fixed) continue;
            if (!(fixed ? AView.FixedView() : AView.MainView())->isColumnHidden(c)) band.push_back(c);
        }
        std::stable_sort(band.begin(), band.end(),
                         [&](int A, int B) { return AView.ColumnPosition(A) < AView.ColumnPosition(B); });
        columns.insert(columns.end(), band.begin(), band.end());
    }
    // The field, the kind and the display texts of each exported column, looked up once.
    std::vector<int> fields;
    std::vector<bool> numeric;
    std::vector<TDisplayTextColumn> texts;
    for (const int column : columns) {
        fields.push_back(AView.ColumnFieldIndex(column));
        numeric.push_back(IsNumericColumn(source->FieldDefOf(fields.back())));
        texts.emplace_back(*source, fields.back());
    }
    // In parts, lines follow each other without gaps and hold every column (the captions, the records) or the first
    // (a group): each part is a run of whole lines. Without columns the sheet comes whole.
    constexpr int PartLines = 1024;
    const bool inParts = AOnPart && !columns.empty();
    int first = 0;   // the line in the sheet's first row
    const auto lineDone = [&](int ANextLine) {
        if (!inParts || ANextLine - first < PartLines) return;
        AOnPart(ASheet, int(columns.size()));
        ASheet = TQuarvoCxSheet();
        ASheet.ReserveRows(PartLines);
        first = ANextLine;
    };
    ASheet.ReserveRows(inParts ? PartLines : AView.FilteredRowCount() + 1);
    for (size_t i = 0; i < columns.size(); ++i) ASheet.SetText(0, int(i), AView.ColumnCaption(columns[i]));
    lineDone(1);
    // Grouped, each group row comes as a line of its text before its rows; without AExpand only what the view
    // shows: the groups whose groups above are open, and the rows of open groups.
    const TQuarvoCxDetailProxy* groups = AView.DetailProxy();
    const int levels = int(AView.GroupColumns().size());
    const auto open = [&](int AGroup) {
        for (int g = AGroup; g >= 0; g = groups->GroupParent(g))
            if (!groups->IsGroupExpanded(g)) return false;
        return true;
    };
    std::vector<int> current(static_cast<size_t>(levels), -1);
    int nextGroup = 0;
    int line = 1;
    const int rows = AView.FilteredRowCount();
    for (int row = 0; row < rows; ++row) {
        for (; levels > 0 && nextGroup < groups->GroupCount() && groups->GroupFirstRow(nextGroup) == row; ++nextGroup) {
            current[size_t(groups->GroupLevel(nextGroup))] = nextGroup;
            if (AExpand || open(groups->GroupParent(nextGroup))) {
                ASheet.SetText(line++ - first, 0, groups->GroupCaption(nextGroup));
                lineDone(line);
            }
        }
        if (levels > 0 && !AExpand && !open(current[size_t(levels - 1)])) continue;
        const TQClass_Record* record = FilteredRecord(AView, row);
        if (!record) continue;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!numeric[i] || AContent == TQuarvoCxSheetContent::sc_Texts) {
                ASheet.SetText(line - first, int(i), texts[i].Text(record));
                continue;
            }
            const QVariant value = source->GetValue(record, fields[i]);
            if (VarIsNumeric(value))
                ASheet.SetNumber(line - first, int(i), VarAsDouble(value),
                                 AContent == TQuarvoCxSheetContent::sc_All ? texts[i].Text(record) : QString());
            else
                ASheet.SetText(line - first, int(i), texts[i].Text(record));
        }
        lineDone(++line);
    }
    if (!AOnPart) return;
    if (ASheet.RowCount() > 0) AOnPart(ASheet, inParts ? int(columns.size()) : ASheet.ColumnCount());
    ASheet = TQuarvoCxSheet();
}

void TQuarvoCxExport::DoExport() {
    if (!FView) return;
    TQuarvoCxSheet sheet;
    TQuarvoCxSheetContent content = TQuarvoCxSheetContent::sc_All;
    if (FFormat == TQuarvoCxSheetFormat::sf_XLSX || FFormat == TQuarvoCxSheetFormat::sf_XLS ||
        FFormat == TQuarvoCxSheetFormat::sf_XML)
        content = TQuarvoCxSheetContent::sc_Numbers;
    else if (FFormat == TQuarvoCxSheetFormat::sf_HTML || FFormat == TQuarvoCxSheetFormat::sf_Text)
        content = TQuarvoCxSheetContent::sc_Texts;
    if (FFormat == TQuarvoCxSheetFormat::sf_Text) {
        // Written while it is read, in parts that stay small.
        TQuarvoCxSheet::TTextFile file(FFileName, Separator);
        FillSheet(*FView, sheet, Expand, content,
                  [&](const TQuarvoCxSheet& APart, int ACells) { file.Write(APart, ACells); });
        file.Commit();
        return;
    }
    FillSheet(*FView, sheet, Expand, content);
    sheet.SaveToFile(FFileName, FFormat, Separator);
}

// ---------------------------------------------------------------------------------------------------------------
// Master and details

TSpreadSheetExport::TSpreadSheetExport(TQuarvoCxGrid* ACxGrid) : FGrid(ACxGrid) {}

bool TSpreadSheetExport::BuildSheet() {
    FSheet = TQuarvoCxSheet();
    TQuarvoCxTableView* master = FGrid ? FGrid->QuarvoRootLevelView() : nullptr;
    if (!master || !master->QuarvoCxDataSource()) return false;
    const TQuarvoCxDataSource& source = *master->QuarvoCxDataSource();
    TQuarvoCxTableView* pattern = master->DetailPatternView();
    const TQuarvoCxDataSource* patternSource = pattern ? pattern->QuarvoCxDataSource() : nullptr;
    // The rows as the view shows them: a group row takes a sheet row and leaves it empty; the detail rows of
    // expanded masters are not rows of the first level.
    const TQuarvoCxDetailProxy* shown = master->DetailProxy();
    int counter = -1;
    bool firstRow = true;
    for (int viewRow = 0; viewRow < shown->rowCount(); ++viewRow) {
        if (shown->MasterOfDetailRow(viewRow) >= 0) continue;
        ++counter;
        const bool groupRow = shown->GroupOfRow(viewRow) >= 0;
        if (firstRow) {
            firstRow = false;
            if (!groupRow) WriteHeaderLine(*master, FSheet, counter);
            ++counter;
        }
        if (groupRow) continue;
        const int row = shown->mapToSource(shown->index(viewRow, 0)).row();
        const TQClass_Record* record = row >= 0 ? FilteredRecord(*master, row) : nullptr;
        if (!record) continue;
        WriteTextLine(source, source.ColumnFields(), record, FSheet, counter);
        ++counter;
        if (!patternSource) continue;
        // The detail rows of this master record, read through a data source of the detail level of its own.
        TQuarvoCxDataSource details(patternSource->QuarvoTable(), patternSource->MasterKeyIndex(),
                                    patternSource->DetailKeyIndex());
        details.SetColumnFields(patternSource->ColumnFields());
        details.SetMaster(const_cast<TQuarvoCxDataSource*>(&source), source.RecordIndexOf(record));
        WriteHeaderLine(*pattern, FSheet, counter);
        for (int d = 0; d < details.GetRecordCount(); ++d) {
            ++counter;
            if (const TQClass_Record* detail = details.GetRecordHandle(d))
                WriteTextLine(details, details.ColumnFields(), detail, FSheet, counter);
        }
    }
    FSheet.InsertFirstColumn();
    for (int r = 0; r < FSheet.RowCount(); ++r) {
        FSheet.Cell(r, 0);
        const TQuarvoCxSheetCell* second = FSheet.FindCell(r, 1);
        if (!second) break;
        if (second->Filled && second->Fill == SilverFill && r > 0) FSheet.SetText(r - 1, 0, QStringLiteral("-"));
    }
    TQuarvoCxSheetCell& first = FSheet.Cell(0, 0);
    first.Filled = true;
    first.Fill = SilverFill;
    FSheet.Merge(0, 0, 0, 1);
    FSheet.SetColumnWidth(0, 20);
    FSheet.Cell(0, 0).Bordered = true;
    FSheet.Cell(0, 1).Bordered = true;
    return true;
}

bool TSpreadSheetExport::ExportToExcel(const QString& AFileName, QChar ASeparator) {
    if (AFileName.isEmpty()) return false;
    if (!BuildSheet()) return false;
    const TQuarvoCxSheetFormat format = TQuarvoCxSheet::FormatOfFileName(AFileName);
    if (format == TQuarvoCxSheetFormat::sf_None) return false;
    try {
        FSheet.SaveToFile(AFileName, format, ASeparator);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace quarvo
