/*
 * Holds a sheet in memory as rows of optional cells and writes it out as a workbook, a page or a
 * text. Callers fill the cells, merged ranges and column widths first; SaveToFile then hands the
 * finished sheet to one writer, which walks the rows from the top and changes nothing in it. The
 * workbook writers store a number as a number, while the HTML and text writers put out its display
 * text. The XML, HTML and text writers go through QSaveFile and the XLSX writer through a
 * temporary file, so the target is replaced at the very end. Text passes through TTextFile, which
 * gathers characters in a block and needs Commit as its last call.
 */
#include "ui/grid/TQuarvoCxSheet.h"

#include "base/EQuarvoError.h"
#include "platform/Paths.h"
#include "runtime/io/TQuarvoXlsWriter.h"
#include "runtime/ui/QuarvoColors.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <tuple>

namespace quarvo {

namespace {

// Does not return, so the code after a failed check can rely on the check having passed, as
// WriteXlsx does with its workbook pointer. Callers pass the name of the target, not that of a
// temporary file, since the name goes into the message.
[[noreturn]] void RaiseWriteError(const QString& AFileName) {
    throw EQuarvoError::CreateStr(QStringLiteral("The file %1 could not be written").arg(AFileName));
}

// QColor::name gives "#rrggbb" in lower case; pure red becomes "#FF0000". The XML and the HTML
// writer both take the colour in this form.
QString HexColor(TColor AColor) {
    return TColorToQColor(AColor).name().toUpper();
}

// Commits a file written through QSaveFile; a failure raises. commit() does not tell whether the bytes still in the
// file's buffer reached the disk, so they are written out and checked first.
void CommitFile(QSaveFile& AFile, const QString& AFileName) {
    // When flush fails, commit is not called at all. The QSaveFile then discards its temporary
    // file when it is destroyed, and the target keeps its old content.
    if (!AFile.flush() || !AFile.commit()) RaiseWriteError(AFileName);
}

} // namespace

// Turns a number cell into a text cell; a Number left from before is ignored while IsNumber is
// false. Fill and borders of an existing cell stay as they are.
void TQuarvoCxSheet::SetText(int ARow, int ACol, QString AText) {
    TQuarvoCxSheetCell& cell = Cell(ARow, ACol);
    cell.Text = std::move(AText);
    cell.IsNumber = false;
}

// The display text is taken as the caller made it and is not derived from the number, so the two
// can differ in precision: the workbooks get ANumber, the HTML and text files ADisplayText.
void TQuarvoCxSheet::SetNumber(int ARow, int ACol, double ANumber, QString ADisplayText) {
    TQuarvoCxSheetCell& cell = Cell(ARow, ACol);
    cell.Text = std::move(ADisplayText);
    cell.IsNumber = true;
    cell.Number = ANumber;
}

// Both indices must be 0 or more. The reference points into the row vectors: a later call that
// adds rows or widens this row can move the cells, so use it before asking for another cell.
TQuarvoCxSheetCell& TQuarvoCxSheet::Cell(int ARow, int ACol) {
    // Rows skipped over are made too, as empty ones: asking for row 5 of an empty sheet gives rows
    // 0 to 5 and a RowCount of 6.
    if (size_t(ARow) >= FRows.size()) FRows.resize(size_t(ARow) + 1);
    TRow& row = FRows[size_t(ARow)];
    // A new row takes the width of the rows before it at once: rows are filled cell by cell.
    if (size_t(ACol) >= row.size()) row.resize(size_t(std::max(ACol + 1, FColumnCount)));
    std::optional<TQuarvoCxSheetCell>& cell = row[size_t(ACol)];
    // The column count follows the cells made, not the slots reserved. With a count of 5, asking
    // for column 2 of a new row gives the row 5 slots and leaves the count at 5; asking for column
    // 6 gives 7 slots and raises it to 7.
    if (!cell) {
        cell.emplace();
        FColumnCount = std::max(FColumnCount, ACol + 1);
    }
    return *cell;
}

// Rows may have different widths, so a cell can be missing in three ways: the row is beyond the
// last one, the column is beyond this row's own slots, or the slot is empty. Negative indices give
// none as well. Unlike Cell, this adds nothing to the sheet.
const TQuarvoCxSheetCell* TQuarvoCxSheet::FindCell(int ARow, int ACol) const {
    if (ARow < 0 || size_t(ARow) >= FRows.size() || ACol < 0) return nullptr;
    const TRow& row = FRows[size_t(ARow)];
    if (size_t(ACol) >= row.size() || !row[size_t(ACol)]) return nullptr;
    return &*row[size_t(ACol)];
}

// Sets memory aside and leaves RowCount as it is; a negative count counts as 0.
void TQuarvoCxSheet::ReserveRows(int ACount) {
    FRows.reserve(size_t(std::max(0, ACount)));
}

void TQuarvoCxSheet::InsertFirstColumn() {
    // The slot put in front is no cell, so column 0 stays missing in each row until it is filled.
    // A row without slots has nothing to move and stays empty.
    for (TRow& row : FRows)
        if (!row.empty()) row.insert(row.begin(), std::nullopt);
    // The last cell has moved one column on, so the count grows with it. A sheet without cells
    // keeps 0.
    if (FColumnCount > 0) ++FColumnCount;
    for (TRange& range : FMerges) {
        ++range.Col1;
        ++range.Col2;
    }
    // The keys of a map cannot be changed in place, so the widths go into a new one. Widths for
    // columns 0 and 2 become widths for 1 and 3, and the new column 0 has none.
    std::map<int, double> widths;
    for (const auto& [col, width] : FColumnWidths) widths.emplace(col + 1, width);
    FColumnWidths = std::move(widths);
}

// Both corners belong to the range, with the first row and column not beyond the last. The call
// makes no cell and does not raise RowCount; WriteXml writes a range at its first cell, so that
// cell must exist.
void TQuarvoCxSheet::Merge(int ARow1, int ACol1, int ARow2, int ACol2) {
    FMerges.push_back({ARow1, ACol1, ARow2, ACol2});
}

void TQuarvoCxSheet::SetColumnWidth(int ACol, double AWidth) {
    FColumnWidths[ACol] = AWidth;
}

// The whole extension with its dot has to match: "a.xlsx" and "A.XLSX" give sf_XLSX, while "a.htm"
// gives sf_None.
TQuarvoCxSheetFormat TQuarvoCxSheet::FormatOfFileName(const QString& AFileName) {
    const QString ext = ExtractFileExt(AFileName).toUpper();
    if (ext == QLatin1String(".XLSX")) return TQuarvoCxSheetFormat::sf_XLSX;
    if (ext == QLatin1String(".XLS")) return TQuarvoCxSheetFormat::sf_XLS;
    if (ext == QLatin1String(".XML")) return TQuarvoCxSheetFormat::sf_XML;
    if (ext == QLatin1String(".HTML")) return TQuarvoCxSheetFormat::sf_HTML;
    if (ext == QLatin1String(".TXT")) return TQuarvoCxSheetFormat::sf_Text;
    return TQuarvoCxSheetFormat::sf_None;
}

// The format is the caller's choice and is not checked against the extension of the name.
// ASeparator matters for sf_Text alone.
void TQuarvoCxSheet::SaveToFile(const QString& AFileName, TQuarvoCxSheetFormat AFormat, QChar ASeparator) const {
    switch (AFormat) {
    case TQuarvoCxSheetFormat::sf_XLSX: WriteXlsx(AFileName); break;
    case TQuarvoCxSheetFormat::sf_XLS: WriteXls(AFileName); break;
    case TQuarvoCxSheetFormat::sf_XML: WriteXml(AFileName); break;
    case TQuarvoCxSheetFormat::sf_HTML: WriteHtml(AFileName); break;
    case TQuarvoCxSheetFormat::sf_Text: WriteText(AFileName, ASeparator); break;
    case TQuarvoCxSheetFormat::sf_None: break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// XLSX

void TQuarvoCxSheet::WriteXlsx(const QString& AFileName) const {
    // Written beside the file first: a failed write leaves an existing file as it was.
    const QString temporary = AFileName + QStringLiteral(".part");
    // A part file left over from an interrupted export is cleared away first. The result is not
    // looked at, since usually there is none to remove.
    QFile::remove(temporary);
    // The encoded name lives until the end of this statement, which is enough because
    // libxlsxwriter keeps a copy of it.
    lxw_workbook* workbook = workbook_new(QFile::encodeName(temporary).constData());
    if (!workbook) RaiseWriteError(AFileName);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    // One format per combination of fill and borders.
    std::map<std::tuple<bool, TColor, bool>, lxw_format*> formats;
    // Gives nullptr for a plain cell, which libxlsxwriter takes as the default format. Otherwise
    // the map slot is taken by reference, so that a format made on first use is kept for the next
    // cell with the same key. The workbook owns the formats; they end with workbook_close.
    const auto formatOf = [&](const TQuarvoCxSheetCell& ACell) -> lxw_format* {
        if (!ACell.Filled && !ACell.Bordered) return nullptr;
        lxw_format*& format = formats[{ACell.Filled, ACell.Fill, ACell.Bordered}];
        if (!format) {
            format = workbook_add_format(workbook);
            if (ACell.Filled) {
                const QColor color = TColorToQColor(ACell.Fill);
                format_set_pattern(format, LXW_PATTERN_SOLID);
                // libxlsxwriter wants the colour as 0xRRGGBB: red 255, green 128 and blue 0 give
                // 0xFF8000.
                format_set_bg_color(format, lxw_color_t((color.red() << 16) | (color.green() << 8) | color.blue()));
            }
            if (ACell.Bordered) format_set_border(format, LXW_BORDER_THIN);
        }
        return format;
    };
    bool ok = worksheet != nullptr;
    for (const auto& [col, width] : FColumnWidths)
        if (ok) worksheet_set_column(worksheet, lxw_col_t(col), lxw_col_t(col), width, nullptr);
    QByteArray utf8;
    // The first failed write ends both loops through ok. The method does not raise here, because
    // the workbook still has to be closed to free it.
    for (size_t r = 0; ok && r < FRows.size(); ++r) {
        const TRow& cells = FRows[r];
        for (size_t c = 0; ok && c < cells.size(); ++c) {
            if (!cells[c]) continue;
            const TQuarvoCxSheetCell& cell = *cells[c];
            const auto row = lxw_row_t(r);
            const auto col = lxw_col_t(c);
            lxw_format* format = formatOf(cell);
            lxw_error error = LXW_NO_ERROR;
            // A number comes first, as its Text is just the display form. An empty text is written
            // as a blank if it has a fill or borders, and is otherwise left out.
            if (cell.IsNumber)
                error = worksheet_write_number(worksheet, row, col, cell.Number, format);
            else if (!cell.Text.isEmpty()) {
                utf8 = cell.Text.toUtf8();
                error = worksheet_write_string(worksheet, row, col, utf8.constData(), format);
            } else if (format)
                error = worksheet_write_blank(worksheet, row, col, format);
            ok = error == LXW_NO_ERROR;
        }
    }
    // The ranges follow the cells because worksheet_merge_range writes the first cell of a range
    // again, with the text and format given here. In the other order the cell loop would write
    // over it.
    for (const TRange& range : FMerges) {
        if (!ok) break;
        const TQuarvoCxSheetCell* first = FindCell(range.Row1, range.Col1);
        const QByteArray text = first ? first->Text.toUtf8() : QByteArray();
        ok = worksheet_merge_range(worksheet, lxw_row_t(range.Row1), lxw_col_t(range.Col1), lxw_row_t(range.Row2),
                                   lxw_col_t(range.Col2), text.constData(),
                                   first ? formatOf(*first) : nullptr) == LXW_NO_ERROR;
    }
    // workbook_close stands first in the condition so that it also runs after a failed write: it
    // writes the file and frees the workbook. The worksheet and the formats must not be used after
    // it.
    if (workbook_close(workbook) != LXW_NO_ERROR || !ok) {
        QFile::remove(temporary);
        RaiseWriteError(AFileName);
    }
    // QFile::rename refuses a name that exists, so the old file is removed first, at a point where
    // the new one is already complete.
    QFile::remove(AFileName);
    if (!QFile::rename(temporary, AFileName)) {
        QFile::remove(temporary);
        RaiseWriteError(AFileName);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// XLS

void TQuarvoCxSheet::WriteXls(const QString& AFileName) const {
    // The name libxlsxwriter and the spreadsheet XML give the one sheet.
    TQuarvoXlsWriter workbook(QStringLiteral("Sheet1"));
    // The number 0 stands for the plain format, which is also what lets an empty cell without fill
    // and borders be skipped below. The mask drops the alpha byte of rgb(): opaque red 0xFFFF0000
    // becomes 0xFF0000.
    const auto formatOf = [&](const TQuarvoCxSheetCell& ACell) {
        if (!ACell.Filled && !ACell.Bordered) return 0;
        return workbook.CellFormat(ACell.Filled, TColorToQColor(ACell.Fill).rgb() & 0xFFFFFF, ACell.Bordered);
    };
    for (const auto& [col, width] : FColumnWidths) workbook.SetColumnWidth(col, width);
    for (size_t r = 0; r < FRows.size(); ++r) {
        const TRow& cells = FRows[r];
        for (size_t c = 0; c < cells.size(); ++c) {
            if (!cells[c]) continue;
            const TQuarvoCxSheetCell& cell = *cells[c];
            const int format = formatOf(cell);
            // The same choice as in WriteXlsx: the number, else the text, else a blank where there
            // is a format to show.
            if (cell.IsNumber) workbook.WriteNumber(int(r), int(c), cell.Number, format);
            else if (!cell.Text.isEmpty()) workbook.WriteText(int(r), int(c), cell.Text, format);
            else if (format) workbook.WriteBlank(int(r), int(c), format);
        }
    }
    for (const TRange& range : FMerges) workbook.MergeCells(range.Row1, range.Col1, range.Row2, range.Col2);
    // The file name reaches the writer here for the first time, after all cells and ranges were
    // handed over.
    workbook.SaveToFile(AFileName);
}

// ---------------------------------------------------------------------------------------------------------------
// Spreadsheet XML

void TQuarvoCxSheet::WriteXml(const QString& AFileName) const {
    // Until CommitFile the output goes to a temporary file, so any raise on the way leaves an
    // existing file as it was.
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly)) RaiseWriteError(AFileName);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // This instruction makes Windows open the .xml file with Excel instead of an XML viewer.
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    const QString ns = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    // The same namespace is declared as the default and as "ss", because in XML an attribute
    // without a prefix belongs to no namespace. Both calls stand before the root element so that
    // they are declared on it.
    xml.writeDefaultNamespace(ns);
    xml.writeNamespace(ns, QStringLiteral("ss"));
    xml.writeStartElement(ns, QStringLiteral("Workbook"));
    // The styles: one per combination of fill and borders in use.
    std::map<std::tuple<bool, TColor, bool>, QString> styles;
    // Styles stands before the rows in the file, so the combinations in use have to be collected
    // in a pass of their own. The ids are still empty here.
    for (const TRow& cells : FRows)
        for (const std::optional<TQuarvoCxSheetCell>& cell : cells)
            if (cell && (cell->Filled || cell->Bordered))
                styles.emplace(std::tuple(cell->Filled, cell->Fill, cell->Bordered), QString());
    xml.writeStartElement(ns, QStringLiteral("Styles"));
    int n = 0;
    // The ids follow the order of the map, so the same set of styles gets the same ids: s1, s2 and
    // so on. In the key, part 0 is whether there is a fill, part 1 its colour and part 2 whether
    // there are borders.
    for (auto& [style, id] : styles) {
        id = QStringLiteral("s%1").arg(++n);
        xml.writeStartElement(ns, QStringLiteral("Style"));
        xml.writeAttribute(ns, QStringLiteral("ID"), id);
        if (std::get<2>(style)) {
            xml.writeStartElement(ns, QStringLiteral("Borders"));
            for (const char* side : {"Bottom", "Left", "Right", "Top"}) {
                xml.writeEmptyElement(ns, QStringLiteral("Border"));
                xml.writeAttribute(ns, QStringLiteral("Position"), QLatin1String(side));
                xml.writeAttribute(ns, QStringLiteral("LineStyle"), QStringLiteral("Continuous"));
                xml.writeAttribute(ns, QStringLiteral("Weight"), QStringLiteral("1"));
            }
            xml.writeEndElement();
        }
        if (std::get<0>(style)) {
            xml.writeEmptyElement(ns, QStringLiteral("Interior"));
            xml.writeAttribute(ns, QStringLiteral("Color"), HexColor(std::get<1>(style)));
            xml.writeAttribute(ns, QStringLiteral("Pattern"), QStringLiteral("Solid"));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(ns, QStringLiteral("Worksheet"));
    xml.writeAttribute(ns, QStringLiteral("Name"), QStringLiteral("Sheet1"));
    xml.writeStartElement(ns, QStringLiteral("Table"));
    for (const auto& [col, width] : FColumnWidths) {
        xml.writeEmptyElement(ns, QStringLiteral("Column"));
        // Indices in this format count from 1: column 0 is written as 1.
        xml.writeAttribute(ns, QStringLiteral("Index"), QString::number(col + 1));
        // A character is about 7 points wide here.
        xml.writeAttribute(ns, QStringLiteral("Width"), QString::number(width * 7.0));
    }
    // The row written last. Rows without any cell are skipped, and a row after a gap carries its
    // Index: with cells in rows 0, 1 and 4, the first two have none and the third has Index 5.
    int row = -1;
    for (int r = 0; r < RowCount(); ++r) {
        const TRow& cells = FRows[size_t(r)];
        if (std::none_of(cells.begin(), cells.end(), [](const auto& ACell) { return ACell.has_value(); })) continue;
        xml.writeStartElement(ns, QStringLiteral("Row"));
        if (r != row + 1) xml.writeAttribute(ns, QStringLiteral("Index"), QString::number(r + 1));
        row = r;
        for (int c = 0; c < int(cells.size()); ++c) {
            if (!cells[size_t(c)]) continue;
            const TQuarvoCxSheetCell& cell = *cells[size_t(c)];
            xml.writeStartElement(ns, QStringLiteral("Cell"));
            // Cells carry their index without exception, so empty slots can be skipped.
            xml.writeAttribute(ns, QStringLiteral("Index"), QString::number(c + 1));
            // MergeAcross and MergeDown count the cells added to the first one: columns 1 to 3
            // give a MergeAcross of 2. A direction that spans one cell gets no attribute.
            for (const TRange& range : FMerges)
                if (range.Row1 == r && range.Col1 == c) {
                    if (range.Col2 > range.Col1)
                        xml.writeAttribute(ns, QStringLiteral("MergeAcross"), QString::number(range.Col2 - range.Col1));
                    if (range.Row2 > range.Row1)
                        xml.writeAttribute(ns, QStringLiteral("MergeDown"), QString::number(range.Row2 - range.Row1));
                }
            if (cell.Filled || cell.Bordered)
                xml.writeAttribute(ns, QStringLiteral("StyleID"), styles[{cell.Filled, cell.Fill, cell.Bordered}]);
            if (cell.IsNumber || !cell.Text.isEmpty()) {
                xml.writeStartElement(ns, QStringLiteral("Data"));
                xml.writeAttribute(ns, QStringLiteral("Type"), cell.IsNumber ? QStringLiteral("Number") : QStringLiteral("String"));
                // 17 significant digits bring a double back exactly when it is read; 0.1 is
                // written as 0.10000000000000001.
                xml.writeCharacters(cell.IsNumber ? QString::number(cell.Number, 'g', 17) : cell.Text);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();   // Table
    xml.writeEndElement();   // Worksheet
    xml.writeEndElement();   // Workbook
    xml.writeEndDocument();
    if (xml.hasError()) RaiseWriteError(AFileName);
    CommitFile(file, AFileName);
}

// ---------------------------------------------------------------------------------------------------------------
// HTML

void TQuarvoCxSheet::WriteHtml(const QString& AFileName) const {
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly)) RaiseWriteError(AFileName);
    // Written as well-formed XML, so that texts are escaped and the page reads back with any XML reader.
    QXmlStreamWriter html(&file);
    html.setAutoFormatting(true);
    // No XML declaration is written, as the page has to start with its doctype.
    html.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    html.writeStartElement(QStringLiteral("html"));
    html.writeStartElement(QStringLiteral("head"));
    html.writeEmptyElement(QStringLiteral("meta"));
    html.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    html.writeTextElement(QStringLiteral("title"), QString());
    html.writeEndElement();
    html.writeStartElement(QStringLiteral("body"));
    html.writeStartElement(QStringLiteral("table"));
    html.writeAttribute(QStringLiteral("border"), QStringLiteral("1"));
    html.writeAttribute(QStringLiteral("style"), QStringLiteral("border-collapse: collapse"));
    const int rows = RowCount();
    const int cols = ColumnCount();
    // HTML cells have no index and take their place by counting, so a missing cell is still
    // written, as an empty one. Leaving it out would shift the rest of the row to the left.
    for (int r = 0; r < rows; ++r) {
        html.writeStartElement(QStringLiteral("tr"));
        for (int c = 0; c < cols; ++c) {
            const TRange* merged = nullptr;
            bool covered = false;
            // The first cell of a range carries the spans, and the other cells must be left out
            // because the spans take their places. For a range from (1,1) to (2,2), the cell (1,1)
            // gets colspan 2 and rowspan 2, and (1,2), (2,1) and (2,2) are skipped.
            for (const TRange& range : FMerges) {
                if (range.Row1 == r && range.Col1 == c) merged = &range;
                else if (r >= range.Row1 && r <= range.Row2 && c >= range.Col1 && c <= range.Col2) covered = true;
            }
            if (covered) continue;
            const TQuarvoCxSheetCell* cell = FindCell(r, c);
            html.writeStartElement(QStringLiteral("td"));
            if (merged && merged->Col2 > merged->Col1)
                html.writeAttribute(QStringLiteral("colspan"), QString::number(merged->Col2 - merged->Col1 + 1));
            if (merged && merged->Row2 > merged->Row1)
                html.writeAttribute(QStringLiteral("rowspan"), QString::number(merged->Row2 - merged->Row1 + 1));
            if (cell && cell->Filled)
                html.writeAttribute(QStringLiteral("style"), QStringLiteral("background-color: %1").arg(HexColor(cell->Fill)));
            html.writeCharacters(cell ? cell->Text : QString());
            html.writeEndElement();
        }
        html.writeEndElement();
    }
    html.writeEndElement();   // table
    html.writeEndElement();   // body
    html.writeEndElement();   // html
    html.writeEndDocument();
    if (html.hasError()) RaiseWriteError(AFileName);
    CommitFile(file, AFileName);
}

// ---------------------------------------------------------------------------------------------------------------
// Text

namespace {

// The room the text-file form of a text of that length needs: every character a quote, doubled, and the enclosing
// quotes.
constexpr size_t TextCellRoom(qsizetype ALength) {
    // Three double quotes need 2 * 3 + 2 = 8 characters. The room also holds the plain copy that
    // PutTextCell makes first.
    return 2 * size_t(ALength) + 2;
}

// Copies the characters to AOut; with AScan whether one of them needs quotes (the separator, a quote, a line break).
template <bool AScan> inline bool CopyChars(char16_t* AOut, const char16_t* AData, size_t ALength, char16_t ASeparator) {
#if defined(__SSE2__)
    // Eight characters at a time, the last eight overlapping the block before; a text of four to seven characters as
    // its first four and its last four, overlapping; a shorter one character by character.
    const auto specials = [&](__m128i AChars) {
        if constexpr (!AScan) return 0;
        const __m128i separator = _mm_set1_epi16(short(ASeparator)), quote = _mm_set1_epi16(u'"'),
                      lf = _mm_set1_epi16(u'\n'), cr = _mm_set1_epi16(u'\r');
        // A character that matches sets two bits of the mask, one for each of its bytes. The
        // callers just need to know whether the mask is 0.
        return _mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(AChars, separator), _mm_cmpeq_epi16(AChars, quote)),
                         _mm_or_si128(_mm_cmpeq_epi16(AChars, lf), _mm_cmpeq_epi16(AChars, cr))));
    };
    int quoted = 0;
    if (ALength >= 8) {
        size_t i = 0;
        // For 19 characters, blocks start at 0 and 8 and the tail takes 11 to 18, copying 11 to 15
        // a second time with the same content. For 16 characters there is no tail. Nothing beyond
        // ALength is read or written.
        for (; i + 8 <= ALength; i += 8) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AData + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(AOut + i), chars);
            quoted |= specials(chars);
        }
        if (i < ALength) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AData + ALength - 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(AOut + ALength - 8), chars);
            quoted |= specials(chars);
        }
    } else if (ALength >= 4) {
        // For 5 characters these are 0 to 3 and 1 to 4. Joined in one register, both halves are
        // scanned by a single comparison.
        const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(AData));
        const __m128i last = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(AData + ALength - 4));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(AOut), first);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(AOut + ALength - 4), last);
        quoted = specials(_mm_unpacklo_epi64(first, last));
    } else {
        for (size_t i = 0; i < ALength; ++i) {
            const char16_t c = AData[i];
            if constexpr (AScan) quoted |= c == ASeparator || c == u'"' || c == u'\n' || c == u'\r';
            AOut[i] = c;
        }
    }
    return quoted != 0;
#else
    // Gives the same result as the block version. Once a special character is found the
    // comparisons stop, but the copying goes on to the end.
    bool quoted = false;
    for (size_t i = 0; i < ALength; ++i) {
        const char16_t c = AData[i];
        if constexpr (AScan) quoted = quoted || c == ASeparator || c == u'"' || c == u'\n' || c == u'\r';
        AOut[i] = c;
    }
    return quoted;
#endif
}

// Writes the text-file form of a cell (TextCell) at AOut, which has TextCellRoom characters of room; the number of
// characters written.
inline size_t PutTextCell(char16_t* AOut, QStringView AText, char16_t ASeparator) {
    // An empty view gives length 0, so nothing is read through the pointer and the cell takes no
    // characters.
    const char16_t* data = AText.utf16();
    const size_t length = size_t(AText.size());
    // Copied as it stands, noting on the way whether a character needs quotes.
    const bool quoted = CopyChars<true>(AOut, data, length, ASeparator);
    if (!quoted) return length;
    // The quoted form starts again at the front of AOut, over the plain copy, and therefore reads
    // from the source text. The text a"b has 3 characters and becomes "a""b" with 6, within its
    // room of 8.
    size_t n = 0;
    AOut[n++] = u'"';
    for (size_t i = 0; i < length; ++i) {
        if (data[i] == u'"') AOut[n++] = u'"';
        AOut[n++] = data[i];
    }
    AOut[n++] = u'"';
    return n;
}

} // namespace

// Uses the same routine as TTextFile::Cell, so the result can be handed to CellAsIs of a file with
// the same separator. The string starts at its largest size and is cut to what was written.
QString TQuarvoCxSheet::TextCell(const QString& AText, QChar ASeparator) {
    std::u16string cell(TextCellRoom(AText.size()), u'\0');
    cell.resize(PutTextCell(cell.data(), AText, ASeparator.unicode()));
    return QString(reinterpret_cast<const QChar*>(cell.data()), qsizetype(cell.size()));
}

// The lines are gathered into blocks of about 64 KiB before they are written.
constexpr size_t TextBlockSize = 32768;

// The block is 1024 characters longer than the size at which EndLine writes it out, so a line
// begun just below that size often fits without growing. Opening touches a temporary file and not
// the target.
TQuarvoCxSheet::TTextFile::TTextFile(const QString& AFileName, QChar ASeparator)
    : FFileName(AFileName), FSeparator(ASeparator.unicode()), FFile(std::make_unique<QSaveFile>(AFileName)),
      FBlock(TextBlockSize + 1024, u'\0') {
    if (!FFile->open(QIODevice::WriteOnly)) RaiseWriteError(AFileName);
}

// Defined here because the header just declares QSaveFile, and the unique_ptr needs the full type
// to delete it. Without a Commit before, the written parts are discarded.
TQuarvoCxSheet::TTextFile::~TTextFile() = default;

// Called at the end of a line and from Commit, so a block ends between cells. A surrogate pair is
// thus not split between two conversions to UTF-8.
void TQuarvoCxSheet::TTextFile::Flush() {
    if (FFile->write(QStringView(FBlock.data(), qsizetype(FUsed)).toUtf8()) < 0) RaiseWriteError(FFileName);
    FUsed = 0;
}

// At least doubles the block, from 33,792 to 67,584 characters at first, or goes straight to the
// size needed for a very long cell. The characters may move, so a pointer from an earlier Room
// call is no longer valid.
void TQuarvoCxSheet::TTextFile::Grow(size_t ACount) {
    FBlock.resize(std::max(2 * FBlock.size(), FUsed + ACount), u'\0');
}

void TQuarvoCxSheet::TTextFile::Cell(QStringView AText) {
    // The extra character is for the separator, so one call covers both and the pointer stays
    // valid for the whole cell.
    char16_t* out = Room(TextCellRoom(AText.size()) + 1);
    // Counts empty cells as well, so they keep their separators.
    if (FCells++ > 0) {
        *out++ = FSeparator;
        ++FUsed;
    }
    FUsed += PutTextCell(out, AText, FSeparator);
}

// Nothing is scanned or quoted here: a text holding the separator or a line break would split the
// cell, so the caller must have passed it through TextCell.
void TQuarvoCxSheet::TTextFile::CellAsIs(QStringView AText) {
    const size_t length = size_t(AText.size());
    char16_t* out = Room(length + 1);
    if (FCells++ > 0) {
        *out++ = FSeparator;
        ++FUsed;
    }
    CopyChars<false>(out, AText.utf16(), length, FSeparator);
    FUsed += length;
}

void TQuarvoCxSheet::TTextFile::EndLine() {
    char16_t* out = Room(2);
    out[0] = u'\r';
    out[1] = u'\n';
    FUsed += 2;
    FCells = 0;
    // Checked between lines, so a single long line may carry the block beyond 32,768 characters
    // before it is written.
    if (FUsed >= TextBlockSize) Flush();
}

void TQuarvoCxSheet::TTextFile::Write(const TQuarvoCxSheet& ARows, int ACells) {
    // The lines get ACells cells whatever the row holds: with ACells 3, a separator ";" and a row
    // holding just "a", the line is "a;;". Cells beyond ACells are left out.
    for (const TRow& cells : ARows.FRows) {
        for (size_t c = 0; c < size_t(std::max(ACells, 0)); ++c)
            Cell(c < cells.size() && cells[c] ? QStringView(cells[c]->Text) : QStringView());
        EndLine();
    }
}

void TQuarvoCxSheet::TTextFile::Commit() {
    // Characters still in the block have to reach the file before it is committed. The file is
    // closed after that, so no more cells may follow.
    Flush();
    CommitFile(*FFile, FFileName);
}

void TQuarvoCxSheet::WriteText(const QString& AFileName, QChar ASeparator) const {
    // If a write raises, the object goes out of scope without Commit and the old file stays.
    TTextFile file(AFileName, ASeparator);
    file.Write(*this, ColumnCount());
    file.Commit();
}

} // namespace quarvo
