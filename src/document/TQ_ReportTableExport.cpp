#include "document/TQ_ReportTableExport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TExcelAdapter.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoRTF.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The number of a number cell and its format code ("#0." and one "0" per decimal); false for no number.
bool ReadNumberCell(const QString& AText, double& AValue, QString& AFormat) {
    const QString text = Trim(QString(AText).replace(QLatin1Char(','), QLatin1Char('.')));
    bool ok = false;
    AValue = text.toDouble(&ok);
    if (!ok || !std::isfinite(AValue)) return false;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    AFormat.clear();
    if (point >= 0 && point + 1 < text.size())
        AFormat = QStringLiteral("#0.") + QString(text.size() - point - 1, QLatin1Char('0'));
    return true;
}

// A date in the order of the user's short date format: day and month two digits, the year four, each followed by
// one separator character. False unless it is a valid date after 30 December 1899.
bool ReadDateCell(const QString& AText, TDateTime& ADate) {
    const QString order = FormatSettings.ShortDateFormat.toLower();
    QList<QPair<qsizetype, QChar>> parts;
    for (const QChar part : {QLatin1Char('d'), QLatin1Char('m'), QLatin1Char('y')}) {
        const qsizetype at = order.indexOf(part);
        if (at < 0) return false;
        parts.append({at, part});
    }
    std::sort(parts.begin(), parts.end());
    int day = 0, month = 0, year = 0;
    qsizetype pos = 0;
    for (const auto& part : parts) {
        const int length = part.second == QLatin1Char('y') ? 4 : 2;
        bool ok = false;
        const int value = AText.mid(pos, length).toInt(&ok);
        if (!ok || AText.mid(pos, length).size() != length) return false;
        (part.second == QLatin1Char('d') ? day : part.second == QLatin1Char('m') ? month : year) = value;
        pos += length + 1;
    }
    return TryEncodeDate(year, month, day, ADate) && ADate > 0;
}

// Alignment code 1 centre, 2 right, any other left.
int HorAlignOfCode(int ACode) {
    return ACode == 1 ? 1 : ACode == 2 ? 2 : 0;
}

// A separated-text cell, quoted when it holds the separator or a quote, so that a reader finds it in its column.
QString SeparatedCell(QString AText, QChar ASeparator) {
    if (!AText.contains(ASeparator) && !AText.contains(QLatin1Char('"'))) return AText;
    return QLatin1Char('"') + AText.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// One line of the separated text without its line breaks: the cells joined by the separator, each in its column;
// the text split at every CR, the parts trimmed, the empty ones dropped and the rest joined by blanks, and a bare LF
// a blank too. Empty when every cell is blank: such a line is not written.
QString SeparatedLine(const QStringList& ACells, QChar ASeparator) {
    if (std::all_of(ACells.begin(), ACells.end(), [](const QString& ACell) { return Trim(ACell).isEmpty(); }))
        return QString();
    QStringList cells;
    for (const QString& cell : ACells) cells << SeparatedCell(cell, ASeparator);
    QStringList parts;
    for (const QString& part : cells.join(ASeparator).split(QLatin1Char('\r')))
        if (const QString trimmed = Trim(part); !trimmed.isEmpty()) parts << trimmed;
    return parts.join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

QString ReportColumnExportTitle(const TReportColumnTitleSource& ASource) {
    QString title = ASource.ColumnName;
    if (title.isEmpty()) {
        if (!ASource.FinalTitle.isEmpty())
            title = ASource.UseRTFColumnTitle ? RTFToPlainText(ASource.FinalTitle, false) : ASource.FinalTitle;
        else
            title = Trim(QString(ASource.Text).replace(QLatin1Char('$'), QLatin1Char(' ')));
    }
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return title;
}

void ReportColumnTitles(IQuarvoReportTable& AReport, TStringList& AList) {
    for (int column = 0; column < AReport.ReportColumnCount(); ++column) {
        const QString title = ReportColumnExportTitle(AReport.ReportColumnTitleSource(column));
        if (!title.isEmpty()) AList.Add(title);
    }
}

int ExportReportToWorksheet(IQuarvoReportTable& AReport, TExcelAdapter& AExcel, int AWorksheet, int AStartRow) {
    if (!AReport.ReportHasComputedTable()) return AStartRow;
    AExcel.SetActiveWorksheet(AWorksheet);
    AExcel.SuspendUpdates();
    struct TResume {
        TExcelAdapter& Excel;
        ~TResume() { Excel.ResumeUpdates(); }
    } resume{AExcel};
    int row = AStartRow;
    if (row == 0) {
        TStringList titles;
        ReportColumnTitles(AReport, titles);
        for (int i = 0; i < titles.Count(); ++i) AExcel.SetCellText(0, i, titles[i]);
        row = 1;
    }
    for (int line = 0; line < AReport.ReportLineCount(); ++line, ++row)
        for (int cell = 0; cell < AReport.ReportCellCount(line); ++cell) {
            const QString text = AReport.ReportCellText(line, cell).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            quint8 cellFormat = 0;
            quint8 horAlign = 0;
            const bool hasDefault = AReport.ReportColumnDefault(cell, cellFormat, horAlign);
            double number = 0;
            QString numberFormat;
            TDateTime date = 0;
            if (hasDefault && cellFormat == 2 && ReadNumberCell(text, number, numberFormat))
                AExcel.SetCellNumber(row, cell, number, numberFormat);
            else if (hasDefault && cellFormat == 4 && ReadDateCell(text, date))
                AExcel.SetCellDate(row, cell, date, FormatSettings.ShortDateFormat);
            else
                AExcel.SetCellText(row, cell, text);
            quint16 textAlign = 0;
            if (AReport.ReportCellDesignTextAlign(line, cell, textAlign))
                AExcel.SetCellHorAlign(row, cell, HorAlignOfCode(textAlign & 0xFF));
            else if (hasDefault)
                AExcel.SetCellHorAlign(row, cell, HorAlignOfCode(horAlign));
        }
    AExcel.FitColumnWidths();
    return row;
}

TStringList ReportSeparatedText(IQuarvoReportTable& AReport, QChar ASeparator) {
    TStringList lines;
    TStringList titles;
    ReportColumnTitles(AReport, titles);
    lines.Add(titles.ToQStringList().join(ASeparator));
    for (int line = 0; line < AReport.ReportLineCount(); ++line) {
        QStringList cells;
        for (int cell = 0; cell < AReport.ReportCellCount(line); ++cell) cells << AReport.ReportCellText(line, cell);
        if (const QString text = SeparatedLine(cells, ASeparator); !text.isEmpty()) lines.Add(text);
    }
    return lines;
}

void SaveReportSeparatedText(IQuarvoReportTable& AReport, const QString& AFileName) {
    ReportSeparatedText(AReport, FormatSettings.ListSeparator).SaveToFile(AFileName);
}

namespace {

// The chosen file, or empty when the user cancels.
QString AskReportFile(quint16 AFilterText, const QString& ARegistryKey) {
    TEIO_SaveName dialog;
    dialog.Filters.SetText(GetText(AFilterText));
    dialog.QuarvoRegKey = ARegistryKey;
    dialog.UpdateDefaultExt();
    return dialog.Execute(nullptr) ? dialog.FileName : QString();
}

} // namespace

void ExportReportToExcel(IQuarvoReportTable& AReport) {
    if (!AReport.ReportHasComputedTable()) return;
    const QString file = AskReportFile(8844, QStringLiteral("ExportExcelReports"));
    if (file.isEmpty()) return;
    TExcelAdapter excel;
    ExportReportToWorksheet(AReport, excel, 0, 0);
    excel.SaveToFile(file);
    TExcelAdapter::CheckShowExcelFile(file);
}

void ExportReportToCSV(IQuarvoReportTable& AReport) {
    if (!AReport.ReportHasComputedTable()) return;
    const QString file = AskReportFile(4690, QStringLiteral("ExportCSVReports"));
    if (file.isEmpty()) return;
    SaveReportSeparatedText(AReport, file);
}

} // namespace quarvo
