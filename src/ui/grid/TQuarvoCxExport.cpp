#include "ui/grid/TQuarvoCxExport.h"

#include "platform/Variants.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TTable_ControlText.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QTableView>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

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
    return AView.QuarvoCxDataSource()->GetRecordHandle(AView.SortFilterProxy()->SourceRowOf(ARow));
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

// The display texts kept for the stored texts of a column, up to KeptTexts of them, in the order they came: open
// addressing in a table of at least twice as many slots, each the number of its entry, grown as entries come, so
// that a column of few texts looks them up in little memory. A text is known by its length and its first, next and
// last four characters (all of a text of up to twelve), which give the hash and decide most comparisons at once;
// longer texts compare their characters.
class TKeptTexts {
public:
    static constexpr qsizetype KeptTexts = 4096;

    // The kept text of a stored text (not empty); none when it is not kept, and then ASlot is where it would go.
    const QString* Find(const QString& AStored, size_t& ASlot) const {
        if (FSlots.empty()) {
            ASlot = 0;
            return nullptr;
        }
        const TKey key(AStored);
        const size_t mask = FSlots.size() - 1;
        for (size_t slot = size_t(key.Hash() >> FShift);; slot = (slot + 1) & mask) {
            const quint32 entry = FSlots[slot];
            if (entry == 0) {
                ASlot = slot;
                return nullptr;
            }
            const TEntry& kept = FEntries[entry - 1];
            if (kept.Key == key &&
                (key.Length <= 12 || std::memcmp(kept.Stored.constData() + 4, AStored.constData() + 4,
                                                 (key.Length - 12) * sizeof(QChar)) == 0))
                return &kept.Text;
        }
    }
    // Keeps the text at the slot Find gave for its stored text; the kept text, until the next one is kept.
    const QString& Keep(size_t ASlot, const QString& AStored, QString AText) {
        if (2 * (FEntries.size() + 1) > FSlots.size()) {
            Grow();
            Find(AStored, ASlot);
        }
        FEntries.push_back({TKey(AStored), AStored, std::move(AText)});
        FSlots[ASlot] = quint32(FEntries.size());
        return FEntries.back().Text;
    }
    qsizetype Count() const { return qsizetype(FEntries.size()); }
    void Clear() {
        FSlots = {};
        FEntries = {};
    }

private:
    struct TKey {
        TKey() = default;
        // A text of up to four characters is all in First; from five characters on, First holds the first four and
        // Last the last four, from nine on Middle the four before them, so that they hold all of a text of up to
        // twelve.
        explicit TKey(const QString& AText) : Length(quint64(AText.size())) {
            const QChar* data = AText.constData();
            if (Length >= 4) {
                std::memcpy(&First, data, sizeof First);
                std::memcpy(&Last, data + Length - 4, sizeof Last);
                if (Length > 8) std::memcpy(&Middle, data + Length - 8, sizeof Middle);
            } else {
                for (quint64 i = 0; i < Length; ++i) First |= quint64(data[i].unicode()) << (16 * i);
            }
        }
        // The slot comes from the upper bits.
        quint64 Hash() const {
            return ((First * 0x9E3779B97F4A7C15ull) ^ (Last + Middle + Length)) * 0xFF51AFD7ED558CCDull;
        }
        bool operator==(const TKey&) const = default;
        quint64 First = 0, Middle = 0, Last = 0, Length = 0;
    };
    struct TEntry {
        TKey Key;
        QString Stored, Text;
    };
    // Twice as many slots, each entry again in its slot.
    void Grow() {
        const size_t count = FSlots.empty() ? 64 : 2 * FSlots.size();
        FSlots.assign(count, 0);
        FShift = 64 - std::countr_zero(count);
        for (size_t e = 0; e < FEntries.size(); ++e) {
            size_t slot = size_t(FEntries[e].Key.Hash() >> FShift);
            while (FSlots[slot] != 0) slot = (slot + 1) & (count - 1);
            FSlots[slot] = quint32(e + 1);
        }
    }

    std::vector<quint32> FSlots;   // the number of the entry (from 1), 0 for none
    int FShift = 64;
    std::vector<TEntry> FEntries;
};

// The stored values of a record by field index, for the fields of the exported columns: read in one pass over the
// record's values, the first entry of a field counting (as TQClass_Record::GetValue takes it).
class TRecordValues {
public:
    explicit TRecordValues(const std::vector<int>& AFields) {
        int last = -1;
        for (const int field : AFields) last = std::max(last, field);
        FValues.resize(size_t(last + 1));
    }
    void Read(const TQClass_Record& ARecord) {
        std::fill(FValues.begin(), FValues.end(), nullptr);
        for (const TMEMClass_RecordValue* entry : *ARecord.MEMValues())
            if (entry->FieldIndex < FValues.size() && !FValues[entry->FieldIndex])
                FValues[entry->FieldIndex] = &entry->Value;
    }
    // The stored text of the field; empty for none.
    const QString& Value(int AField) const {
        static const QString Empty;
        const QString* value = AField >= 0 ? FValues[size_t(AField)] : nullptr;
        return value ? *value : Empty;
    }

private:
    std::vector<const QString*> FValues;
};

// The texts of one exported column as the grid shows them (TQuarvoCxDataSource::ShownText), worked out from each
// record's stored text: a column whose texts are the stored texts writes them as stored; a joined memo (which
// shows other fields too) reads the record; a time stamp, and every other column read through the field's prepared
// conversion (TQClass_Table::ContentToControl), converts each distinct stored text once. The first texts are kept,
// up to a bound, which holds what repeats in a column (codes, dates, depth steps) without growing with a column of
// distinct numbers; once the bound is reached in a column whose texts were found less often than converted, that
// column converts every text without looking, numbers straight into the line. Written to a text file, the texts are
// kept in their text-file form.
class TDisplayTextColumn {
public:
    TDisplayTextColumn(const TQuarvoCxDataSource& ASource, int AFieldIndex) : FSource(&ASource), FField(AFieldIndex) {
        if (!ASource.QuarvoTable()) return;
        FTimeStamp = TQuarvoCxDataSource::ShowsTimeStamp(ASource.FieldDefOf(AFieldIndex));
        FText = std::make_unique<TTable_ControlText>(*ASource.QuarvoTable(), AFieldIndex, true);
        if (FTimeStamp) FKind = tk_Kept;
        else FKind = FText->ShowsStored() ? tk_Stored : FText->ShowsRecord() ? tk_Record : tk_Kept;
        FPut = !FTimeStamp && FText->PutsNumbers();
    }

    // The text of the record, which stores AStored in the column's field.
    QString Text(const QString& AStored, const TQClass_Record& ARecord) {
        switch (FKind) {
        case tk_Stored: return AStored;
        case tk_Direct: return FSource->ShownText(&ARecord, FField);
        case tk_Record: return FText->Text(&ARecord);
        case tk_Converted: return Convert(AStored, ARecord);
        case tk_Kept: break;
        }
        if (AStored.isEmpty()) return AStored;
        QString text;
        return KeptText(AStored, ARecord, text);
    }

    // The text of the record written as the next cell of the line. Written to a text file, a column keeps the texts
    // in their text-file form (TQuarvoCxSheet::TextCell), which go into the line as they are.
    void Put(const QString& AStored, const TQClass_Record& ARecord, TQuarvoCxSheet::TTextFile& AFile) {
        switch (FKind) {
        case tk_Stored: AFile.Cell(AStored); return;
        case tk_Kept: {
            if (AStored.isEmpty()) {
                AFile.Cell(QStringView());
                return;
            }
            size_t slot = 0;
            if (const QString* kept = FTexts.Find(AStored, slot)) {
                ++FFound;
                AFile.CellAsIs(*kept);
                return;
            }
            QString text = Convert(AStored, ARecord);
            AFile.Cell(text);
            if (KeepsMore()) FTexts.Keep(slot, AStored, TQuarvoCxSheet::TextCell(text, AFile.Separator()));
            return;
        }
        case tk_Converted:
            if (FPut) {
                char16_t text[TTable_ControlText::MaxPutLength];
                if (const qsizetype length = FText->PutText(AStored, text); length >= 0) {
                    AFile.Cell(QStringView(text, length));
                    return;
                }
            }
            AFile.Cell(Convert(AStored, ARecord));
            return;
        case tk_Direct:
        case tk_Record: AFile.Cell(Text(AStored, ARecord)); return;
        }
    }

private:
    enum TKind : quint8 { tk_Stored, tk_Direct, tk_Record, tk_Converted, tk_Kept };

    QString Convert(const QString& AStored, const TQClass_Record& ARecord) const {
        if (FTimeStamp) return TQuarvoCxTableView::TimeStampDisplayText(ARecord.GetValueTimeStamp(FField));
        return FText->StoredToText(AStored);
    }
    // After a text that was not kept: whether it is to be kept. Once the bound is reached in a column whose texts
    // were found less often than converted, the column converts without looking from then on.
    bool KeepsMore() {
        if (FTexts.Count() < TKeptTexts::KeptTexts) return true;
        if (FFound < TKeptTexts::KeptTexts) {
            FKind = tk_Converted;
            FTexts.Clear();
        }
        return false;
    }
    // The text of a stored text that is not empty: the kept one, or else converted (into AScratch when it is not
    // kept).
    const QString& KeptText(const QString& AStored, const TQClass_Record& ARecord, QString& AScratch) {
        size_t slot = 0;
        if (const QString* kept = FTexts.Find(AStored, slot)) {
            ++FFound;
            return *kept;
        }
        AScratch = Convert(AStored, ARecord);
        if (KeepsMore()) return FTexts.Keep(slot, AStored, std::move(AScratch));
        return AScratch;
    }

    const TQuarvoCxDataSource* FSource;
    int FField;
    TKind FKind = tk_Direct;
    bool FTimeStamp = false;   // shown as the grid shows time stamps
    bool FPut = false;         // converted numbers are written straight into the line
    std::unique_ptr<TTable_ControlText> FText;
    TKeptTexts FTexts;
    qsizetype FFound = 0;
};

// The display texts of a record at the row, one per column field.
void WriteTextLine(const TQuarvoCxDataSource& ASource, const std::vector<int>& AFields, const TQClass_Record* ARecord,
                   TQuarvoCxSheet& ASheet, int ARow) {
    for (size_t c = 0; c < AFields.size(); ++c) ASheet.SetText(ARow, int(c), ASource.ShownText(ARecord, AFields[c]));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// One view

TQuarvoCxExport::TQuarvoCxExport(const QString& AFileName, TQuarvoCxSheetFormat AFormat, TQuarvoCxTableView* AView)
    : FFileName(AFileName), FFormat(AFormat), FView(AView) {}

namespace {

// The exported columns of a view: the shown columns, the fixed band, then the main band, each in its shown order;
// the field, the kind and the display texts of each, looked up once.
struct TExportColumns {
    TExportColumns(const TQuarvoCxTableView& AView, const TQuarvoCxDataSource& ASource) {
        for (const bool fixed : {true, false}) {
            std::vector<int> band;
            for (int c = 0; c < AView.ColumnCount(); ++c) {
                if ((c < AView.FixedEditCols()) != fixed) continue;
                if (!(fixed ? AView.FixedView() : AView.MainView())->isColumnHidden(c)) band.push_back(c);
            }
            std::stable_sort(band.begin(), band.end(),
                             [&](int A, int B) { return AView.ColumnPosition(A) < AView.ColumnPosition(B); });
            Columns.insert(Columns.end(), band.begin(), band.end());
        }
        for (const int column : Columns) {
            Fields.push_back(AView.ColumnFieldIndex(column));
            Numeric.push_back(IsNumericColumn(ASource.FieldDefOf(Fields.back())));
            Texts.emplace_back(ASource, Fields.back());
        }
    }
    size_t Count() const { return Columns.size(); }

    std::vector<int> Columns;
    std::vector<int> Fields;
    std::vector<bool> Numeric;
    std::vector<TDisplayTextColumn> Texts;
};

// The lines of a view after its caption line, in display order: AOnGroup(caption) for a group line, AOnRecord(record)
// for a record line (the records of the data source read once). Grouped, each group row comes as a line of its text before its rows; without AExpand only
// what the view shows: the groups whose groups above are open, and the rows of open groups.
// Brings the records of the rows ahead towards the cache, a step at a time, each step some rows before the step that
// reads what it fetched: the record, its value list, the list's entries, then their texts. A run over many records
// otherwise waits for each of these in turn.
void PrefetchRecords(const std::vector<const TQClass_Record*>& ARows, size_t ARow) {
    const auto ahead = [&](size_t ACount) { return ARow + ACount < ARows.size() ? ARows[ARow + ACount] : nullptr; };
    if (const TQClass_Record* record = ahead(10)) __builtin_prefetch(record);
    if (const TQClass_Record* record = ahead(8)) __builtin_prefetch(record->MEMValues());
    if (const TQClass_Record* record = ahead(6); record && record->ValueCount() > 0)
        __builtin_prefetch(&*record->MEMValues()->begin());
    if (const TQClass_Record* record = ahead(4))
        for (const TMEMClass_RecordValue* entry : *record->MEMValues()) __builtin_prefetch(entry);
    if (const TQClass_Record* record = ahead(2))
        for (const TMEMClass_RecordValue* entry : *record->MEMValues()) __builtin_prefetch(entry->Value.constData());
}

template <class TOnGroup, class TOnRecord>
void ForEachLine(const TQuarvoCxTableView& AView, bool AExpand, TOnGroup&& AOnGroup, TOnRecord&& AOnRecord) {
    const int rows = AView.FilteredRowCount();
    // The record of each row, none for a row without one.
    std::vector<const TQClass_Record*> rowRecords(size_t(std::max(rows, 0)), nullptr);
    {
        const std::vector<TQClass_Record*> records = AView.QuarvoCxDataSource()->RecordList();
        const TQuarvoCxSortFilterProxy* filtered = AView.SortFilterProxy();
        for (int row = 0; row < rows; ++row)
            if (const int index = filtered->SourceRowOf(row); index >= 0 && size_t(index) < records.size())
                rowRecords[size_t(row)] = records[size_t(index)];
    }
    const TQuarvoCxDetailProxy* groups = AView.DetailProxy();
    const int levels = int(AView.GroupColumns().size());
    const auto open = [&](int AGroup) {
        for (int g = AGroup; g >= 0; g = groups->GroupParent(g))
            if (!groups->IsGroupExpanded(g)) return false;
        return true;
    };
    std::vector<int> current(static_cast<size_t>(levels), -1);
    int nextGroup = 0;
    for (int row = 0; row < rows; ++row) {
        PrefetchRecords(rowRecords, size_t(row));
        for (; levels > 0 && nextGroup < groups->GroupCount() && groups->GroupFirstRow(nextGroup) == row; ++nextGroup) {
            current[size_t(groups->GroupLevel(nextGroup))] = nextGroup;
            if (AExpand || open(groups->GroupParent(nextGroup))) AOnGroup(groups->GroupCaption(nextGroup));
        }
        if (levels > 0 && !AExpand && !open(current[size_t(levels - 1)])) continue;
        if (const TQClass_Record* record = rowRecords[size_t(row)]) AOnRecord(*record);
    }
}

} // namespace

void TQuarvoCxExport::FillSheet(const TQuarvoCxTableView& AView, TQuarvoCxSheet& ASheet, bool AExpand,
                                TQuarvoCxSheetContent AContent) {
    const TQuarvoCxDataSource* source = AView.QuarvoCxDataSource();
    if (!source) return;
    TExportColumns columns(AView, *source);
    TRecordValues values(columns.Fields);
    ASheet.ReserveRows(AView.FilteredRowCount() + 1);
    for (size_t i = 0; i < columns.Count(); ++i) ASheet.SetText(0, int(i), AView.ColumnCaption(columns.Columns[i]));
    int line = 1;
    ForEachLine(
        AView, AExpand, [&](const QString& ACaption) { ASheet.SetText(line++, 0, ACaption); },
        [&](const TQClass_Record& ARecord) {
            values.Read(ARecord);
            for (size_t i = 0; i < columns.Count(); ++i) {
                TDisplayTextColumn& texts = columns.Texts[i];
                const QString& stored = values.Value(columns.Fields[i]);
                if (!columns.Numeric[i] || AContent == TQuarvoCxSheetContent::sc_Texts) {
                    ASheet.SetText(line, int(i), texts.Text(stored, ARecord));
                    continue;
                }
                const QVariant value = source->GetValue(&ARecord, columns.Fields[i]);
                if (VarIsNumeric(value))
                    ASheet.SetNumber(line, int(i), VarAsDouble(value),
                                     AContent == TQuarvoCxSheetContent::sc_All ? texts.Text(stored, ARecord) : QString());
                else
                    ASheet.SetText(line, int(i), texts.Text(stored, ARecord));
            }
            ++line;
        });
}

void TQuarvoCxExport::WriteText(const TQuarvoCxTableView& AView, bool AExpand, TQuarvoCxSheet::TTextFile& AFile) {
    const TQuarvoCxDataSource* source = AView.QuarvoCxDataSource();
    if (!source) return;
    TExportColumns columns(AView, *source);
    if (columns.Count() == 0) {
        // Lines without cells: what the sheet holds, up to its last group line.
        TQuarvoCxSheet sheet;
        FillSheet(AView, sheet, AExpand, TQuarvoCxSheetContent::sc_Texts);
        AFile.Write(sheet, sheet.ColumnCount());
        return;
    }
    // Line by line, each written as it is read, each cell straight into the line.
    for (size_t i = 0; i < columns.Count(); ++i) AFile.Cell(AView.ColumnCaption(columns.Columns[i]));
    AFile.EndLine();
    TRecordValues values(columns.Fields);
    ForEachLine(
        AView, AExpand,
        [&](const QString& ACaption) {
            AFile.Cell(ACaption);
            for (size_t i = 1; i < columns.Count(); ++i) AFile.Cell(QStringView());
            AFile.EndLine();
        },
        [&](const TQClass_Record& ARecord) {
            values.Read(ARecord);
            for (size_t i = 0; i < columns.Count(); ++i)
                columns.Texts[i].Put(values.Value(columns.Fields[i]), ARecord, AFile);
            AFile.EndLine();
        });
}

void TQuarvoCxExport::DoExport() {
    if (!FView) return;
    if (FFormat == TQuarvoCxSheetFormat::sf_Text) {
        TQuarvoCxSheet::TTextFile file(FFileName, Separator);
        WriteText(*FView, Expand, file);
        file.Commit();
        return;
    }
    TQuarvoCxSheetContent content = TQuarvoCxSheetContent::sc_All;
    if (FFormat == TQuarvoCxSheetFormat::sf_XLSX || FFormat == TQuarvoCxSheetFormat::sf_XLS ||
        FFormat == TQuarvoCxSheetFormat::sf_XML)
        content = TQuarvoCxSheetContent::sc_Numbers;
    else if (FFormat == TQuarvoCxSheetFormat::sf_HTML)
        content = TQuarvoCxSheetContent::sc_Texts;
    TQuarvoCxSheet sheet;
    FillSheet(*FView, sheet, Expand, content);
    sheet.SaveToFile(FFileName, FFormat, Separator);
}

// ---------------------------------------------------------------------------------------------------------------
// Master and details

TSpreadSheetExport::TSpreadSheetExport(TQuarvoCxGrid* ACxGrid) : FGrid(ACxGrid) {}

namespace {

// The rows of a view's own level as it shows them, in display order: AOnRow(record, filtered row) for a data row,
// AOnRow(nullptr, -1) for a group row; the detail rows of expanded masters are not rows of the view's level.
template <class TOnRow>
void ForEachShownRow(const TQuarvoCxTableView& AView, TOnRow&& AOnRow) {
    const TQuarvoCxDetailProxy* shown = AView.DetailProxy();
    for (int viewRow = 0; viewRow < shown->rowCount(); ++viewRow) {
        if (shown->MasterOfDetailRow(viewRow) >= 0) continue;
        if (shown->GroupOfRow(viewRow) >= 0) {
            AOnRow(nullptr, -1);
            continue;
        }
        const int row = shown->mapToSource(shown->index(viewRow, 0)).row();
        AOnRow(row >= 0 ? FilteredRecord(AView, row) : nullptr, row);
    }
}

} // namespace

bool TSpreadSheetExport::BuildSheet() {
    FSheet = TQuarvoCxSheet();
    TQuarvoCxTableView* master = FGrid ? FGrid->QuarvoRootLevelView() : nullptr;
    if (!master || !master->QuarvoCxDataSource()) return false;
    const TQuarvoCxDataSource& source = *master->QuarvoCxDataSource();
    // A group row takes a sheet row and leaves it empty. A master row is followed by the rows of the detail view
    // open below it, as that view filters and sorts them; a master row without one by an empty sheet row.
    int counter = -1;
    bool firstRow = true;
    ForEachShownRow(*master, [&](const TQClass_Record* ARecord, int ARow) {
        ++counter;
        if (firstRow) {
            firstRow = false;
            if (ARow >= 0) WriteHeaderLine(*master, FSheet, counter);
            ++counter;
        }
        if (!ARecord) return;
        WriteTextLine(source, source.ColumnFields(), ARecord, FSheet, counter);
        ++counter;
        const TQuarvoCxTableView* detail = master->DetailViewOfRow(ARow);
        if (!detail || !detail->QuarvoCxDataSource()) return;
        const TQuarvoCxDataSource& details = *detail->QuarvoCxDataSource();
        WriteHeaderLine(*detail, FSheet, counter);
        ForEachShownRow(*detail, [&](const TQClass_Record* ADetail, int) {
            ++counter;
            if (ADetail) WriteTextLine(details, details.ColumnFields(), ADetail, FSheet, counter);
        });
    });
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
