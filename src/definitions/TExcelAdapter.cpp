#include "definitions/TExcelAdapter.h"

#include "platform/Format.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace quarvo {

namespace {

[[noreturn]] void Fail(const QString& AFileName, const QString& AReason) {
    throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be read: %2").arg(AFileName, AReason));
}

// The archive's entry as bytes; empty when it has none of that name.
QByteArray ReadEntry(zip_t* AArchive, const char* AName) {
    zip_stat_t stat;
    if (zip_stat(AArchive, AName, 0, &stat) != 0) return {};
    // The entries of a workbook are small; a stated size beyond 256 MB is no workbook of ours.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > 256u * 1024 * 1024) return {};
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(AArchive, AName, 0), &zip_fclose);
    if (!file) return {};
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), stat.size);
    if (read < 0) return {};
    bytes.truncate(qsizetype(read));
    return bytes;
}

// "AB12" → (11, 27): the row and column from 0; (-1, -1) for a reference that is no cell.
QPair<int, int> CellReference(QStringView ARef) {
    int column = 0;
    qsizetype i = 0;
    while (i < ARef.size() && ARef[i].isLetter()) {
        column = column * 26 + (ARef[i].toUpper().unicode() - 'A' + 1);
        if (column > 16384) return {-1, -1};
        ++i;
    }
    bool ok = false;
    const int row = ARef.mid(i).toInt(&ok);
    if (i == 0 || !ok || row < 1) return {-1, -1};
    return {row - 1, column - 1};
}

// The text of the element the reader stands on, with the texts of its <t> children joined (rich text runs).
QString ElementText(QXmlStreamReader& AXml) {
    QString text;
    const QStringView end = AXml.name();
    const QString endName = end.toString();
    while (!AXml.atEnd()) {
        AXml.readNext();
        if (AXml.isStartElement() && AXml.name() == QLatin1String("t")) text += AXml.readElementText();
        else if (AXml.isEndElement() && AXml.name() == endName) break;
    }
    return text;
}

} // namespace

TExcelAdapter::TExcelAdapter() {
    FSheets.append({QStringLiteral("Sheet1"), {}, {}, {}});
}

void TExcelAdapter::SetActiveSheetIndex(int AIndex) {
    if (AIndex < 0 || AIndex >= SheetCount()) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {AIndex}));
    FActive = AIndex;
}

int TExcelAdapter::RowCount() const {
    const auto& cells = FSheets[FActive].Cells;
    return cells.isEmpty() ? 0 : cells.lastKey().first + 1;
}

QString TExcelAdapter::GetCellValue(int ARow, int AColumn) const {
    return FSheets[FActive].Cells.value({ARow, AColumn});
}

void TExcelAdapter::SetCellText(int ARow, int AColumn, const QString& AText) {
    FSheets[FActive].Cells.insert({ARow, AColumn}, AText);
}

void TExcelAdapter::SetCellNumber(int ARow, int AColumn, double AValue, const QString& ANumberFormat) {
    TSheet& sheet = FSheets[FActive];
    sheet.Cells.insert({ARow, AColumn}, QString::number(AValue, 'g', 15));
    TCellFormat& format = sheet.Formats[{ARow, AColumn}];
    format.Kind = TCellFormat::TKind::Number;
    format.Value = AValue;
    format.NumberFormat = ANumberFormat;
}

void TExcelAdapter::SetCellDate(int ARow, int AColumn, double ADate, const QString& ANumberFormat) {
    SetCellNumber(ARow, AColumn, ADate, ANumberFormat);
    FSheets[FActive].Formats[{ARow, AColumn}].Kind = TCellFormat::TKind::Date;
}

void TExcelAdapter::SetCellHorAlign(int ARow, int AColumn, int AAlign) {
    FSheets[FActive].Formats[{ARow, AColumn}].HorAlign = AAlign;
}

void TExcelAdapter::SetActiveWorksheet(int AIndex) {
    if (AIndex < 0) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {AIndex}));
    while (SheetCount() <= AIndex) FSheets.append({QStringLiteral("Sheet%1").arg(SheetCount() + 1), {}, {}, {}});
    FActive = AIndex;
}

void TExcelAdapter::FitColumnWidths() {
    TSheet& sheet = FSheets[FActive];
    for (auto it = sheet.Cells.cbegin(); it != sheet.Cells.cend(); ++it) {
        // the longest line of the text, with a little room
        qsizetype longest = 0;
        for (const QStringView line : QStringView(it.value()).split(QLatin1Char('\n'))) longest = std::max(longest, line.size());
        double& width = sheet.Widths[it.key().second];
        width = std::max(width, double(longest) + 2);
    }
}

void TExcelAdapter::LoadFromFile(const QString& AFileName) {
    if (QFileInfo(AFileName).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        Fail(AFileName, QStringLiteral("workbooks of the older binary format are not read"));
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(AFileName).constData(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive) Fail(AFileName, QStringLiteral("no spreadsheet archive"));

    // The shared strings, by their position.
    QStringList shared;
    {
        QXmlStreamReader xml(ReadEntry(archive.get(), "xl/sharedStrings.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) shared << ElementText(xml);
        }
    }
    // The worksheets in the workbook's order: their names and relation ids, the relations' targets.
    QVector<QPair<QString, QString>> sheets;
    {
        QXmlStreamReader xml(ReadEntry(archive.get(), "xl/workbook.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                sheets.append({xml.attributes().value(QLatin1String("name")).toString(),
                               xml.attributes().value(QLatin1String("r:id")).toString()});
        }
        if (xml.hasError() || sheets.isEmpty()) Fail(AFileName, QStringLiteral("no worksheet"));
    }
    QMap<QString, QString> targets;
    {
        QXmlStreamReader xml(ReadEntry(archive.get(), "xl/_rels/workbook.xml.rels"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship"))
                targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                               xml.attributes().value(QLatin1String("Target")).toString());
        }
    }

    QVector<TSheet> loaded;
    for (const auto& [name, id] : sheets) {
        QString target = targets.value(id);
        if (target.startsWith(QLatin1Char('/'))) target = target.mid(1);
        else target = QStringLiteral("xl/") + target;
        const QByteArray bytes = ReadEntry(archive.get(), target.toUtf8().constData());
        if (bytes.isEmpty()) Fail(AFileName, QStringLiteral("the worksheet %1 is missing").arg(name));
        TSheet sheet{name, {}, {}, {}};
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("c")) continue;
            const QPair<int, int> cell = CellReference(xml.attributes().value(QLatin1String("r")));
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            QString value;
            QString inlineText;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("v")) value = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("is")) inlineText = ElementText(xml);
                else if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
            }
            if (cell.first < 0) continue;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                value = ok && index >= 0 && index < shared.size() ? shared[index] : QString();
            } else if (type == QLatin1String("inlineStr")) {
                value = inlineText;
            }
            if (!value.isEmpty()) sheet.Cells.insert(cell, value);
        }
        if (xml.hasError()) Fail(AFileName, xml.errorString());
        loaded.append(std::move(sheet));
    }
    FSheets = std::move(loaded);
    FActive = 0;
}

void TExcelAdapter::CheckShowExcelFile(const QString& AFileName) {
    if (AFileName.isEmpty() || !QFileInfo::exists(AFileName)) return;
    if (const auto& display = QuarvoUIBridge().UIOnDisplayDocument) display(AFileName, nullptr);
}

void TExcelAdapter::SaveToFile(const QString& AFileName) const {
    // Written beside the file first: a failed write leaves an existing file as it was.
    const QString temporary = AFileName + QStringLiteral(".part");
    const QByteArray file = QFile::encodeName(temporary);
    QFile::remove(temporary);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be created").arg(AFileName));
    for (const TSheet& sheet : FSheets) {
        const QByteArray name = sheet.Name.toUtf8();
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.isEmpty() ? nullptr : name.constData());
        if (!worksheet) continue;
        for (auto width = sheet.Widths.cbegin(); width != sheet.Widths.cend(); ++width)
            worksheet_set_column(worksheet, lxw_col_t(width.key()), lxw_col_t(width.key()), width.value(), nullptr);
        for (auto it = sheet.Cells.cbegin(); it != sheet.Cells.cend(); ++it) {
            const auto row = lxw_row_t(it.key().first);
            const auto column = lxw_col_t(it.key().second);
            const auto found = sheet.Formats.constFind(it.key());
            lxw_format* format = nullptr;
            if (found != sheet.Formats.cend() && (!found->NumberFormat.isEmpty() || found->HorAlign >= 0)) {
                // the workbook owns its formats
                format = workbook_add_format(workbook);
                if (!found->NumberFormat.isEmpty()) format_set_num_format(format, found->NumberFormat.toUtf8().constData());
                if (found->HorAlign >= 0)
                    format_set_align(format, found->HorAlign == 1   ? LXW_ALIGN_CENTER
                                             : found->HorAlign == 2 ? LXW_ALIGN_RIGHT
                                                                    : LXW_ALIGN_LEFT);
            }
            if (found != sheet.Formats.cend() && found->Kind != TCellFormat::TKind::Text) {
                worksheet_write_number(worksheet, row, column, found->Value, format);
                continue;
            }
            const QByteArray text = it.value().toUtf8();
            worksheet_write_string(worksheet, row, column, text.constData(), format);
        }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        QFile::remove(temporary);
        throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be written").arg(AFileName));
    }
    QFile::remove(AFileName);
    if (!QFile::rename(temporary, AFileName)) {
        QFile::remove(temporary);
        throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be written").arg(AFileName));
    }
}

} // namespace quarvo
