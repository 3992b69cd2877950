// A workbook in the older binary spreadsheet format (".xls"): a BIFF8 Workbook stream inside a compound file
// (version 3, 512-byte sectors). The workbook holds one worksheet of text, number and blank cells, the cell formats
// in use (a solid fill of a colour, thin black borders), merged ranges and column widths.
//
// Texts go to the shared string table once each, as one byte per character when every character is Latin-1, else
// as UTF-16. The Workbook stream is padded with zero bytes behind its last record to at least 4,096 bytes, so that
// the compound file needs no mini stream; the allocation table takes as many sectors as the stream needs, listed in
// the header and, beyond 109 of them, in further DIFAT sectors.
//
// Limits of the format: rows 0 to 65,535, columns 0 to 255, a text of at most 32,767 characters, 54 fill colours
// (a further colour takes the nearest one of those). A cell outside the limits, a longer text or a merged range
// outside the limits raises EQuarvoError when it is given; nothing is written before SaveToFile, which replaces an
// existing file only when the whole file was written and raises EQuarvoError when it could not be.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

namespace quarvo {

class TQuarvoXlsWriter {
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    static constexpr int MaxTextLength = 32767;

    explicit TQuarvoXlsWriter(const QString& ASheetName = QStringLiteral("Sheet1"));

    // The format of cells with a solid fill of the colour (0xRRGGBB) and/or thin borders on all four sides; 0 is the
    // plain format. The same arguments give the same format.
    int CellFormat(bool AFilled, quint32 AFillRgb, bool ABordered);
    // A cell is given once; rows in ascending order keep the file in the order readers expect.
    void WriteNumber(int ARow, int ACol, double AValue, int AFormat = 0);
    void WriteText(int ARow, int ACol, const QString& AText, int AFormat = 0);
    // An empty cell that shows its format.
    void WriteBlank(int ARow, int ACol, int AFormat);
    void MergeCells(int ARow1, int ACol1, int ARow2, int ACol2);
    // In characters.
    void SetColumnWidth(int ACol, double AWidth);

    // The BIFF8 Workbook stream (padded) and the whole compound file.
    QByteArray WorkbookStream() const;
    QByteArray FileBytes() const;
    void SaveToFile(const QString& AFileName) const;

private:
    struct TFormat {
        bool Filled;
        quint32 Rgb;
        bool Bordered;
    };
    struct TMerge {
        int Row1, Col1, Row2, Col2;
    };

    void CheckCell(int ARow, int ACol);
    void CellHeader(quint16 AType, quint16 ASize, int ARow, int ACol, int AFormat);
    // The workbook globals; ASheetOffsetAt receives where the sheet's stream position goes.
    QByteArray Globals(qsizetype& ASheetOffsetAt) const;
    QByteArray Sheet() const;

    QString FSheetName;
    std::vector<TFormat> FFormats;                    // after the plain format 0
    std::map<std::tuple<bool, quint32, bool>, int> FFormatIndex;
    std::vector<quint32> FPalette;                    // the fill colours, palette entries 10 on
    QByteArray FCells;                                // the cell records, in the order given
    QHash<QString, quint32> FStringIndex;
    std::vector<QString> FStrings;                    // the shared strings by index
    quint32 FStringUses = 0;
    std::vector<TMerge> FMerges;
    std::map<int, double> FColumnWidths;
    int FFirstRow = -1, FLastRow = -1, FFirstCol = -1, FLastCol = -1;
};

} // namespace quarvo
