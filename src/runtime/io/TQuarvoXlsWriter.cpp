#include "runtime/io/TQuarvoXlsWriter.h"

#include "base/EQuarvoError.h"
#include "platform/Paths.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quarvo {

namespace {

// ---- BIFF8 records
constexpr quint16 RecBOF = 0x0809;
constexpr quint16 RecEOF = 0x000A;
constexpr quint16 RecCodePage = 0x0042;
constexpr quint16 RecWindow1 = 0x003D;
constexpr quint16 RecDateMode = 0x0022;
constexpr quint16 RecFont = 0x0031;
constexpr quint16 RecXF = 0x00E0;
constexpr quint16 RecStyle = 0x0293;
constexpr quint16 RecPalette = 0x0092;
constexpr quint16 RecBoundSheet = 0x0085;
constexpr quint16 RecSST = 0x00FC;
constexpr quint16 RecExtSST = 0x00FF;
constexpr quint16 RecContinue = 0x003C;
constexpr quint16 RecColInfo = 0x007D;
constexpr quint16 RecDimensions = 0x0200;
constexpr quint16 RecNumber = 0x0203;
constexpr quint16 RecLabelSST = 0x00FD;
constexpr quint16 RecBlank = 0x0201;
constexpr quint16 RecWindow2 = 0x023E;
constexpr quint16 RecMergedCells = 0x00E5;

// The most data one record holds; more goes on in CONTINUE records.
constexpr int MaxRecordData = 8224;
// Cell format 0 is the default cell XF, which follows the 15 style XFs.
constexpr int FirstCellXF = 15;
// Palette entries: 8 black (the borders), 9 white, the fill colours from 10 to 63.
constexpr int PaletteBlack = 8;
constexpr int FirstFillEntry = 10;
constexpr int PaletteSize = 56;
// The system colours of the foreground and background of a cell without fill.
constexpr quint16 AutoForeground = 64;
constexpr quint16 AutoBackground = 65;

// ---- the compound file
constexpr int SectorSize = 512;
constexpr int EntriesPerSector = SectorSize / 4;
constexpr int HeaderDifatEntries = 109;
constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 DifSect = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int MiniStreamCutoff = 4096;

void Put8(QByteArray& A, quint8 AValue) {
    A.append(char(AValue));
}

void Put16(QByteArray& A, quint16 AValue) {
    char bytes[2];
    qToLittleEndian(AValue, bytes);
    A.append(bytes, 2);
}

void Put32(QByteArray& A, quint32 AValue) {
    char bytes[4];
    qToLittleEndian(AValue, bytes);
    A.append(bytes, 4);
}

void PutDouble(QByteArray& A, double AValue) {
    quint64 bits = 0;
    std::memcpy(&bits, &AValue, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    A.append(bytes, 8);
}

void Record(QByteArray& AStream, quint16 AType, const QByteArray& AData) {
    Put16(AStream, AType);
    Put16(AStream, quint16(AData.size()));
    AStream.append(AData);
}

bool IsLatin1(const QString& AText) {
    return std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// The characters of the text from AFrom, ACount of them, one byte each or UTF-16.
void PutChars(QByteArray& A, const QString& AText, qsizetype AFrom, qsizetype ACount, bool AWide) {
    const QChar* data = AText.constData() + AFrom;
    for (qsizetype i = 0; i < ACount; ++i) {
        if (AWide) Put16(A, data[i].unicode());
        else Put8(A, quint8(data[i].unicode()));
    }
}

// A short text of a record (sheet and font names): a count byte, the flags byte, the characters.
void PutShortText(QByteArray& A, const QString& AText) {
    const QString text = AText.left(255);
    const bool wide = !IsLatin1(text);
    Put8(A, quint8(text.size()));
    Put8(A, wide ? 1 : 0);
    PutChars(A, text, 0, text.size(), wide);
}

QByteArray BOF(quint16 AKind) {
    QByteArray data;
    Put16(data, 0x0600);   // BIFF8
    Put16(data, AKind);    // 0x0005 workbook globals, 0x0010 worksheet
    Put16(data, 0x0DBB);   // build
    Put16(data, 0x07CC);   // year
    Put32(data, 0);        // file history
    Put32(data, 0x0006);   // the lowest version that reads the file
    return data;
}

// One XF record. A style XF (AStyle) has no parent; a cell XF has the Normal style (0) as its parent.
QByteArray XF(bool AStyle, bool AFilled, int AFillEntry, bool ABordered) {
    QByteArray data;
    Put16(data, 0);                                           // font
    Put16(data, 0);                                           // number format: General
    Put16(data, AStyle ? quint16(0xFFF5) : quint16(0x0001));  // locked; style flag and parent
    Put8(data, 0x20);                                         // aligned at the bottom
    Put8(data, 0);                                            // rotation
    Put8(data, 0);                                            // indent, shrink, reading order
    quint8 used = 0;
    if (!AStyle) used = quint8((ABordered ? 0x20 : 0) | (AFilled ? 0x40 : 0));
    Put8(data, used);
    const quint32 thin = ABordered ? 1 : 0;
    const quint32 black = ABordered ? PaletteBlack : 0;
    // Left, right, top and bottom lines, the left and right colours.
    Put32(data, thin | (thin << 4) | (thin << 8) | (thin << 12) | (black << 16) | (black << 23));
    // Top and bottom colours, no diagonal, the fill pattern (1 solid).
    Put32(data, black | (black << 7) | (quint32(AFilled ? 1 : 0) << 26));
    const quint16 foreground = AFilled ? quint16(AFillEntry) : AutoForeground;
    const quint16 background = AFilled ? AutoForeground : AutoBackground;
    Put16(data, quint16(foreground | (background << 7)));
    return data;
}

[[noreturn]] void RaiseLimit(const QString& AWhat) {
    throw EQuarvoError::CreateStr(
        QStringLiteral("%1 does not fit an .xls file (at most 65,536 rows, 256 columns and 32,767 characters a cell); "
                       "choose .xlsx")
            .arg(AWhat));
}

// The compound file of one stream named "Workbook" (the stream padded to whole sectors).
QByteArray CompoundFile(const QByteArray& AStream) {
    const quint32 streamSectors = quint32((AStream.size() + SectorSize - 1) / SectorSize);
    // Sectors: the stream, the directory, the FAT, the DIFAT. The FAT lists every sector, its own too.
    quint32 fatSectors = 1;
    quint32 difatSectors = 0;
    for (;;) {
        difatSectors = fatSectors > quint32(HeaderDifatEntries)
                           ? (fatSectors - HeaderDifatEntries + EntriesPerSector - 2) / (EntriesPerSector - 1)
                           : 0;
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        if (quint64(fatSectors) * EntriesPerSector >= total) break;
        ++fatSectors;
    }
    const quint32 directorySector = streamSectors;
    const quint32 firstFat = directorySector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    QByteArray file;
    file.reserve(qsizetype(SectorSize) * (1 + streamSectors + 1 + fatSectors + difatSectors));
    // Header.
    file.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    file.append(16, '\0');       // class id
    Put16(file, 0x003E);         // minor version
    Put16(file, 0x0003);         // major version 3: 512-byte sectors
    Put16(file, 0xFFFE);         // little-endian
    Put16(file, 9);              // sector size 2^9
    Put16(file, 6);              // mini sector size 2^6
    file.append(6, '\0');
    Put32(file, 0);              // directory sectors (always 0 in version 3)
    Put32(file, fatSectors);
    Put32(file, directorySector);
    Put32(file, 0);              // transaction signature
    Put32(file, MiniStreamCutoff);
    Put32(file, EndOfChain);     // no mini FAT
    Put32(file, 0);
    Put32(file, difatSectors > 0 ? firstDifat : EndOfChain);
    Put32(file, difatSectors);
    for (quint32 i = 0; i < quint32(HeaderDifatEntries); ++i) Put32(file, i < fatSectors ? firstFat + i : FreeSect);

    // The stream.
    file.append(AStream);
    file.append(qsizetype(streamSectors) * SectorSize - AStream.size(), '\0');

    // The directory: the root storage, the stream, two unused entries.
    const auto entry = [&](const QString& AName, quint8 AType, quint32 AChild, quint32 AStart, quint32 ASize) {
        QByteArray e;
        for (const QChar c : AName) Put16(e, c.unicode());
        e.append(64 - e.size(), '\0');
        Put16(e, AName.isEmpty() ? 0 : quint16((AName.size() + 1) * 2));
        Put8(e, AType);
        Put8(e, AType == 0 ? 0 : 1);   // black
        Put32(e, NoStream);            // left sibling
        Put32(e, NoStream);            // right sibling
        Put32(e, AChild);
        e.append(16 + 4 + 8 + 8, '\0');   // class id, state bits, creation and change times
        Put32(e, AStart);
        Put32(e, ASize);
        Put32(e, 0);
        file.append(e);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, NoStream, 0, quint32(AStream.size()));
    entry(QString(), 0, NoStream, 0, 0);
    entry(QString(), 0, NoStream, 0, 0);

    // The FAT.
    const quint32 fatEntries = fatSectors * EntriesPerSector;
    for (quint32 s = 0; s < fatEntries; ++s) {
        quint32 next = FreeSect;
        if (s + 1 < streamSectors) next = s + 1;
        else if (s + 1 == streamSectors || s == directorySector) next = EndOfChain;
        else if (s >= firstFat && s < firstDifat) next = FatSect;
        else if (s >= firstDifat && s < firstDifat + difatSectors) next = DifSect;
        Put32(file, next);
    }
    // The DIFAT sectors: the FAT sectors beyond the header's 109, each sector ending with the next one's number.
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 i = 0; i < quint32(EntriesPerSector - 1); ++i) {
            const quint32 fat = HeaderDifatEntries + d * (EntriesPerSector - 1) + i;
            Put32(file, fat < fatSectors ? firstFat + fat : FreeSect);
        }
        Put32(file, d + 1 < difatSectors ? firstDifat + d + 1 : EndOfChain);
    }
    return file;
}

} // namespace

TQuarvoXlsWriter::TQuarvoXlsWriter(const QString& ASheetName) : FSheetName(ASheetName.left(31)) {}

int TQuarvoXlsWriter::CellFormat(bool AFilled, quint32 AFillRgb, bool ABordered) {
    if (!AFilled && !ABordered) return 0;
    const quint32 rgb = AFilled ? (AFillRgb & 0xFFFFFF) : 0;
    const auto key = std::tuple(AFilled, rgb, ABordered);
    if (const auto it = FFormatIndex.find(key); it != FFormatIndex.end()) return it->second;
    if (AFilled && std::find(FPalette.begin(), FPalette.end(), rgb) == FPalette.end() &&
        FPalette.size() < size_t(PaletteSize - (FirstFillEntry - PaletteBlack)))
        FPalette.push_back(rgb);
    FFormats.push_back({AFilled, rgb, ABordered});
    const int format = int(FFormats.size());
    FFormatIndex.emplace(key, format);
    return format;
}

void TQuarvoXlsWriter::CheckCell(int ARow, int ACol) {
    if (ARow < 0 || ARow >= MaxRows || ACol < 0 || ACol >= MaxColumns)
        RaiseLimit(QStringLiteral("The cell in row %1, column %2").arg(ARow + 1).arg(ACol + 1));
    if (FFirstRow < 0) {
        FFirstRow = FLastRow = ARow;
        FFirstCol = FLastCol = ACol;
    } else {
        FFirstRow = std::min(FFirstRow, ARow);
        FLastRow = std::max(FLastRow, ARow);
        FFirstCol = std::min(FFirstCol, ACol);
        FLastCol = std::max(FLastCol, ACol);
    }
}

void TQuarvoXlsWriter::CellHeader(quint16 AType, quint16 ASize, int ARow, int ACol, int AFormat) {
    Put16(FCells, AType);
    Put16(FCells, ASize);
    Put16(FCells, quint16(ARow));
    Put16(FCells, quint16(ACol));
    Put16(FCells, quint16(FirstCellXF + std::clamp(AFormat, 0, int(FFormats.size()))));
}

void TQuarvoXlsWriter::WriteNumber(int ARow, int ACol, double AValue, int AFormat) {
    CheckCell(ARow, ACol);
    CellHeader(RecNumber, 14, ARow, ACol, AFormat);
    PutDouble(FCells, AValue);
}

void TQuarvoXlsWriter::WriteText(int ARow, int ACol, const QString& AText, int AFormat) {
    if (AText.size() > MaxTextLength) RaiseLimit(QStringLiteral("A text of %1 characters").arg(AText.size()));
    CheckCell(ARow, ACol);
    auto it = FStringIndex.find(AText);
    if (it == FStringIndex.end()) {
        it = FStringIndex.insert(AText, quint32(FStrings.size()));
        FStrings.push_back(AText);
    }
    ++FStringUses;
    CellHeader(RecLabelSST, 10, ARow, ACol, AFormat);
    Put32(FCells, it.value());
}

void TQuarvoXlsWriter::WriteBlank(int ARow, int ACol, int AFormat) {
    CheckCell(ARow, ACol);
    CellHeader(RecBlank, 6, ARow, ACol, AFormat);
}

void TQuarvoXlsWriter::MergeCells(int ARow1, int ACol1, int ARow2, int ACol2) {
    const int row1 = std::min(ARow1, ARow2), row2 = std::max(ARow1, ARow2);
    const int col1 = std::min(ACol1, ACol2), col2 = std::max(ACol1, ACol2);
    if (row1 < 0 || row2 >= MaxRows || col1 < 0 || col2 >= MaxColumns)
        RaiseLimit(QStringLiteral("The merged range of rows %1 to %2").arg(row1 + 1).arg(row2 + 1));
    FMerges.push_back({row1, col1, row2, col2});
}

void TQuarvoXlsWriter::SetColumnWidth(int ACol, double AWidth) {
    if (ACol < 0 || ACol >= MaxColumns) RaiseLimit(QStringLiteral("The column %1").arg(ACol + 1));
    FColumnWidths[ACol] = AWidth;
}

QByteArray TQuarvoXlsWriter::Globals(qsizetype& ASheetOffsetAt) const {
    QByteArray s;
    Record(s, RecBOF, BOF(0x0005));
    {
        QByteArray d;
        Put16(d, 1200);   // texts are UTF-16
        Record(s, RecCodePage, d);
    }
    {
        QByteArray d;
        Put16(d, 0);          // left
        Put16(d, 0);          // top
        Put16(d, 0x4000);     // width
        Put16(d, 0x2000);     // height
        Put16(d, 0x0038);     // scroll bars and sheet tabs shown
        Put16(d, 0);          // the active sheet
        Put16(d, 0);          // the first tab shown
        Put16(d, 1);          // sheets selected
        Put16(d, 600);        // tab bar width ratio
        Record(s, RecWindow1, d);
    }
    {
        QByteArray d;
        Put16(d, 0);   // dates count from 1900
        Record(s, RecDateMode, d);
    }
    // Fonts 0 to 3 (readers expect four; index 4 is never used).
    for (int i = 0; i < 4; ++i) {
        QByteArray d;
        Put16(d, 200);      // 10 points in twips
        Put16(d, 0);        // no italic, strike-out
        Put16(d, 0x7FFF);   // automatic colour
        Put16(d, 400);      // normal weight
        Put16(d, 0);        // no super- or subscript
        Put8(d, 0);         // no underline
        Put8(d, 0);         // family
        Put8(d, 0);         // character set
        Put8(d, 0);
        PutShortText(d, QStringLiteral("Arial"));
        Record(s, RecFont, d);
    }
    for (int i = 0; i < FirstCellXF; ++i) Record(s, RecXF, XF(true, false, 0, false));
    Record(s, RecXF, XF(false, false, 0, false));
    for (const TFormat& format : FFormats) {
        int entry = FirstFillEntry;
        if (format.Filled) {
            // The colour's entry, else the nearest one.
            int best = 0;
            qint64 bestDistance = -1;
            for (size_t i = 0; i < FPalette.size(); ++i) {
                const auto component = [](quint32 ARgb, int AShift) { return qint64((ARgb >> AShift) & 0xFF); };
                qint64 distance = 0;
                for (const int shift : {0, 8, 16}) {
                    const qint64 d = component(FPalette[i], shift) - component(format.Rgb, shift);
                    distance += d * d;
                }
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    best = int(i);
                }
            }
            entry = FirstFillEntry + best;
        }
        Record(s, RecXF, XF(false, format.Filled, entry, format.Bordered));
    }
    {
        QByteArray d;
        Put16(d, 0x8000);   // built-in, XF 0
        Put8(d, 0);         // Normal
        Put8(d, 0xFF);
        Record(s, RecStyle, d);
    }
    if (!FPalette.empty()) {
        QByteArray d;
        Put16(d, PaletteSize);
        for (int i = 0; i < PaletteSize; ++i) {
            const int entry = PaletteBlack + i;
            quint32 rgb = 0;
            if (entry == PaletteBlack + 1) rgb = 0xFFFFFF;
            else if (entry >= FirstFillEntry && size_t(entry - FirstFillEntry) < FPalette.size())
                rgb = FPalette[size_t(entry - FirstFillEntry)];
            Put8(d, quint8(rgb >> 16));
            Put8(d, quint8(rgb >> 8));
            Put8(d, quint8(rgb));
            Put8(d, 0);
        }
        Record(s, RecPalette, d);
    }
    {
        QByteArray d;
        ASheetOffsetAt = s.size() + 4;
        Put32(d, 0);   // the stream position of the sheet's BOF, set when it is known
        Put8(d, 0);                        // visible
        Put8(d, 0);                        // worksheet
        PutShortText(d, FSheetName);
        Record(s, RecBoundSheet, d);
    }

    // The shared strings: a string's header never splits; its characters may go on in the next CONTINUE record,
    // which then begins with the string's flags byte again. Every dsst-th string is indexed in EXTSST.
    const quint16 perBucket = quint16(std::max<size_t>(8, (FStrings.size() + 127) / 128));
    QByteArray ext;
    Put16(ext, perBucket);
    QByteArray data;
    Put32(data, FStringUses);
    Put32(data, quint32(FStrings.size()));
    quint16 type = RecSST;
    const auto flush = [&] {
        Record(s, type, data);
        data.clear();
        type = RecContinue;
    };
    for (size_t i = 0; i < FStrings.size(); ++i) {
        const QString& text = FStrings[i];
        const bool wide = !IsLatin1(text);
        const int charSize = wide ? 2 : 1;
        if (data.size() + 3 + (text.isEmpty() ? 0 : charSize) > MaxRecordData) flush();
        if (i % perBucket == 0) {
            Put32(ext, quint32(s.size() + 4 + data.size()));
            Put16(ext, quint16(4 + data.size()));
            Put16(ext, 0);
        }
        Put16(data, quint16(text.size()));
        Put8(data, wide ? 1 : 0);
        qsizetype done = 0;
        while (done < text.size()) {
            const qsizetype room = (MaxRecordData - data.size()) / charSize;
            if (room == 0) {
                flush();
                Put8(data, wide ? 1 : 0);
                continue;
            }
            const qsizetype count = std::min(room, text.size() - done);
            PutChars(data, text, done, count, wide);
            done += count;
        }
    }
    flush();
    Record(s, RecExtSST, ext);
    Record(s, RecEOF, QByteArray());
    return s;
}

QByteArray TQuarvoXlsWriter::Sheet() const {
    QByteArray s;
    s.reserve(FCells.size() + 1024);
    Record(s, RecBOF, BOF(0x0010));
    for (const auto& [col, width] : FColumnWidths) {
        QByteArray d;
        Put16(d, quint16(col));
        Put16(d, quint16(col));
        Put16(d, quint16(std::clamp(std::lround(width * 256), 0L, 65535L)));
        Put16(d, quint16(FirstCellXF));
        Put16(d, 0);   // shown
        Put16(d, 0);
        Record(s, RecColInfo, d);
    }
    {
        QByteArray d;
        const bool empty = FFirstRow < 0;
        Put32(d, empty ? 0 : quint32(FFirstRow));
        Put32(d, empty ? 0 : quint32(FLastRow + 1));
        Put16(d, empty ? 0 : quint16(FFirstCol));
        Put16(d, empty ? 0 : quint16(FLastCol + 1));
        Put16(d, 0);
        Record(s, RecDimensions, d);
    }
    s.append(FCells);
    {
        QByteArray d;
        Put16(d, 0x06B6);   // grid lines, headers, zeros, outline symbols; selected and active
        Put16(d, 0);        // the first row shown
        Put16(d, 0);        // the first column shown
        Put16(d, AutoForeground);
        Put16(d, 0);
        Put16(d, 0);        // zoom of the page-break preview (default)
        Put16(d, 0);        // zoom of the normal view (default)
        Put32(d, 0);
        Record(s, RecWindow2, d);
    }
    // At most 1,026 ranges a record.
    for (size_t first = 0; first < FMerges.size(); first += 1026) {
        const size_t count = std::min<size_t>(1026, FMerges.size() - first);
        QByteArray d;
        Put16(d, quint16(count));
        for (size_t i = first; i < first + count; ++i) {
            Put16(d, quint16(FMerges[i].Row1));
            Put16(d, quint16(FMerges[i].Row2));
            Put16(d, quint16(FMerges[i].Col1));
            Put16(d, quint16(FMerges[i].Col2));
        }
        Record(s, RecMergedCells, d);
    }
    Record(s, RecEOF, QByteArray());
    return s;
}

QByteArray TQuarvoXlsWriter::WorkbookStream() const {
    qsizetype sheetOffsetAt = 0;
    QByteArray stream = Globals(sheetOffsetAt);
    qToLittleEndian(quint32(stream.size()), stream.data() + sheetOffsetAt);
    stream.append(Sheet());
    if (stream.size() < MiniStreamCutoff) stream.append(MiniStreamCutoff - stream.size(), '\0');
    return stream;
}

QByteArray TQuarvoXlsWriter::FileBytes() const {
    return CompoundFile(WorkbookStream());
}

void TQuarvoXlsWriter::SaveToFile(const QString& AFileName) const {
    const QByteArray bytes = FileBytes();
    try {
        SaveFileReplacing(AFileName, bytes);
    } catch (const Exception&) {
        throw EQuarvoError::CreateStr(QStringLiteral("The file %1 could not be written").arg(AFileName));
    }
}

} // namespace quarvo
