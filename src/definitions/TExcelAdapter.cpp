#include "definitions/TExcelAdapter.h"

#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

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
std::pair<int, int> CellReference(QStringView ARef) {
    int column = 0;
    qsizetype i = 0;
    while (i < ARef.size() && ARef[i].isLetter()) {
        column = column * 26 + (ARef[i].toUpper().unicode() - 'A' + 1);
        if (column > 16384) return {-1, -1};
        ++i;
    }
    bool ok = false;
    const int row = ARef.mid(i).toInt(&ok);
    if (i == 0 || !ok || row < 1 || row > 1048576) return {-1, -1};
    return {row - 1, column - 1};
}

// The text of the element the reader stands on, with the texts of its <t> children joined (rich text runs).
QString ElementText(QXmlStreamReader& AXml) {
    QString text;
    const QString endName = AXml.name().toString();
    while (!AXml.atEnd()) {
        AXml.readNext();
        if (AXml.isStartElement() && AXml.name() == QLatin1String("t")) text += AXml.readElementText();
        else if (AXml.isEndElement() && AXml.name() == endName) break;
    }
    return text;
}

// The codes of the built-in number formats that a style may name by number alone.
QString BuiltInNumberFormat(int AId) {
    switch (AId) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/??");
    case 14: return QStringLiteral("mm-dd-yy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yy h:mm");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    case 49: return QStringLiteral("@");
    default: return {};
    }
}

// The letters of a format code that stand outside quotes, brackets and escaped characters, in lower case.
QString FormatLetters(const QString& ACode) {
    QString letters;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < ACode.size(); ++i) {
        const QChar c = ACode[i];
        if (quoted) {
            if (c == QLatin1Char('"')) quoted = false;
            continue;
        }
        if (c == QLatin1Char('"')) quoted = true;
        else if (c == QLatin1Char('[')) ++bracket;
        else if (c == QLatin1Char(']')) bracket = std::max(0, bracket - 1);
        else if (bracket > 0) continue;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) ++i;
        else if (c.isLetter()) letters += c.toLower();
    }
    return letters;
}

// Days since 30 December 1899 of a calendar date and a time of day; NaN for an invalid date.
double SerialOf(int AYear, int AMonth, int ADay, double ASeconds) {
    const QDate date(AYear, AMonth, ADay);
    if (!date.isValid()) return NAN;
    return double(QDate(1899, 12, 30).daysTo(date)) + ASeconds / 86400.0;
}

// An ISO 8601 date or date-time text ("2024-01-01", "2024-01-01T12:00:00") as a serial; NaN when it is none.
double SerialOfIso(const QString& AText) {
    QDateTime stamp = QDateTime::fromString(AText, Qt::ISODateWithMs);
    if (!stamp.isValid()) stamp = QDateTime(QDate::fromString(AText, Qt::ISODate), QTime(0, 0));
    if (!stamp.isValid()) return NAN;
    const QTime time = stamp.time();
    return SerialOf(stamp.date().year(), stamp.date().month(), stamp.date().day(),
                    time.msecsSinceStartOfDay() / 1000.0);
}

} // namespace

TExcelXlsReader& ExcelXlsReaderSlot() {
    static TExcelXlsReader reader;
    return reader;
}

bool ExcelFormatIsDateTime(const QString& ACode) {
    const QString letters = FormatLetters(ACode);
    if (letters == QLatin1String("general")) return false;
    return std::any_of(letters.cbegin(), letters.cend(), [](QChar c) {
        return c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y') || c == QLatin1Char('h') ||
               c == QLatin1Char('s');
    });
}

bool ExcelFormatIsTime(const QString& ACode) {
    const QString letters = FormatLetters(ACode);
    if (letters == QLatin1String("general")) return false;
    // the bracketed elapsed hours "[h]" count as a time part
    const bool hours = letters.contains(QLatin1Char('h')) || ACode.contains(QLatin1String("[h"), Qt::CaseInsensitive);
    return (hours || letters.contains(QLatin1Char('s'))) && !letters.contains(QLatin1Char('d')) &&
           !letters.contains(QLatin1Char('y'));
}

QString ExcelFormatFromDatePattern(const QString& APattern) {
    QString code;
    for (const QChar c : APattern) {
        if (c == QLatin1Char('n') || c == QLatin1Char('N')) code += QLatin1Char('m');
        else if (c == QLatin1Char('/')) code += FormatSettings.DateSeparator;
        else code += c;
    }
    return code;
}

TExcelAdapter::TExcelAdapter() {
    FSheets.append({Format(GetText(8368), {1}), {}, {}});
}

TExcelAdapter::TCell& TExcelAdapter::Cell(int ARow, int AColumn) {
    auto& cells = FSheets[FActive].Cells;
    const std::pair<int, int> key{ARow, AColumn};
    // Tables are written row by row: a new last cell goes in at the end without a search.
    if (cells.empty() || cells.rbegin()->first < key) return cells.emplace_hint(cells.end(), key, TCell{})->second;
    return cells[key];
}

const TExcelAdapter::TCell* TExcelAdapter::FindCell(int ARow, int AColumn) const {
    const auto& cells = FSheets[FActive].Cells;
    const auto found = cells.find({ARow, AColumn});
    return found == cells.end() || found->second.Kind == TCellKind::Empty ? nullptr : &found->second;
}

void TExcelAdapter::SetActiveSheetIndex(int AIndex) {
    if (AIndex < 0 || AIndex >= SheetCount()) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {AIndex}));
    FActive = AIndex;
}

void TExcelAdapter::SetActiveWorksheet(int AIndex) {
    if (AIndex < 0) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {AIndex}));
    while (SheetCount() <= AIndex) FSheets.append({Format(GetText(8368), {SheetCount() + 1}), {}, {}});
    FActive = AIndex;
}

void TExcelAdapter::SetActiveWorkSheetCaption(const QString& ACaption) {
    QString caption = ACaption.left(31);
    for (QChar& c : caption)
        if (QStringView(u"/\\[]*?:").contains(c)) c = QLatin1Char(' ');
    // A workbook refuses an empty caption; the old one stays.
    if (caption.trimmed().isEmpty()) return;
    FSheets[FActive].Name = caption;
}

void TExcelAdapter::GetSheets(TStringList& AList) {
    TStringList names;
    names.SetSorted(true);
    names.SetDuplicates(TDuplicates::dupIgnore);
    for (int i = 0; i < SheetCount(); ++i) {
        FActive = i;
        names.Add(ActiveWorkSheetCaption());
    }
    for (int i = 0; i < names.Count(); ++i) AList.Add(names.Strings(i));
}

int TExcelAdapter::RowCount() const {
    const auto& cells = FSheets[FActive].Cells;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if (it->second.Kind != TCellKind::Empty) return it->first.first + 1;
    return 0;
}

int TExcelAdapter::ColumnCount() const {
    int last = -1;
    for (const auto& [key, cell] : FSheets[FActive].Cells)
        if (cell.Kind != TCellKind::Empty) last = std::max(last, key.second);
    return last + 1;
}

QString TExcelAdapter::GetCellValue(int ARow, int AColumn) const {
    const TCell* cell = FindCell(ARow, AColumn);
    return cell ? cell->Text : QString();
}

QString TExcelAdapter::GetValue(int ARow, int ACol) const {
    return Trim(GetCellValue(ARow, ACol));
}

int TExcelAdapter::FindStrValue(int AColumn, const QString& AValue) const {
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row) {
        const QString value = GetValue(row, AColumn);
        if (value == AValue) return row;
        if (value.isEmpty()) break;
    }
    return -1;
}

TExcelAdapter::TCellKind TExcelAdapter::CellKind(int ARow, int AColumn) const {
    const TCell* cell = FindCell(ARow, AColumn);
    return cell ? cell->Kind : TCellKind::Empty;
}

double TExcelAdapter::CellNumber(int ARow, int AColumn) const {
    const TCell* cell = FindCell(ARow, AColumn);
    return cell && (cell->Kind == TCellKind::Number || cell->Kind == TCellKind::Date) ? cell->Value : 0;
}

QString TExcelAdapter::CellNumberFormat(int ARow, int AColumn) const {
    const TCell* cell = FindCell(ARow, AColumn);
    return cell ? cell->NumberFormat : QString();
}

void TExcelAdapter::SetCellText(int ARow, int AColumn, const QString& AText) {
    TCell& cell = Cell(ARow, AColumn);
    cell.Kind = TCellKind::Text;
    cell.Text = AText;
}

void TExcelAdapter::SetCellNumber(int ARow, int AColumn, double AValue, const QString& ANumberFormat) {
    TCell& cell = Cell(ARow, AColumn);
    cell.Kind = TCellKind::Number;
    cell.Value = AValue;
    cell.Text = QString::number(AValue, 'g', 15);
    cell.NumberFormat = ANumberFormat;
}

void TExcelAdapter::SetCellDate(int ARow, int AColumn, double ADate, const QString& ANumberFormat) {
    SetCellNumber(ARow, AColumn, ADate, ANumberFormat);
    Cell(ARow, AColumn).Kind = TCellKind::Date;
}

void TExcelAdapter::SetCellHorAlign(int ARow, int AColumn, int AAlign) {
    Cell(ARow, AColumn).HorAlign = qint8(AAlign);
}

void TExcelAdapter::FitColumnWidths() {
    TSheet& sheet = FSheets[FActive];
    for (const auto& [key, cell] : sheet.Cells) {
        if (cell.Kind == TCellKind::Empty) continue;
        // the longest line of the text, with a little room
        qsizetype longest = 0;
        for (const QStringView line : QStringView(cell.Text).split(QLatin1Char('\n'))) longest = std::max(longest, line.size());
        double& width = sheet.Widths[key.second];
        width = std::max(width, double(longest) + 2);
    }
}

// ---- tables

void TExcelAdapter::ConnectTable(const TQClass_Table& ATable, TExportHeaderType AHeaderType, const QString& AUnitSystem) {
    BeginUpdate();
    try {
        const TQClass_TableStructure* structure = ATable.TableStructure();
        const TQClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        const int count = fields ? fields->Count() : 0;
        if (AHeaderType != TExportHeaderType::meh_None && FRowIndex == 0) {
            for (int f = 0; f < count; ++f) {
                const TQClass_FieldDef* field = fields->FieldDef(f);
                const bool shortName = AHeaderType == TExportHeaderType::meh_Shortname ||
                                       AHeaderType == TExportHeaderType::meh_ShortWithUnit;
                QString heading = shortName ? field->Field_Name() : field->Field_Long();
                if (AHeaderType == TExportHeaderType::meh_ShortWithUnit || AHeaderType == TExportHeaderType::meh_LongWithUnit)
                    heading = field->CheckAddFieldUnit(heading, TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
                                                       TBuildLocalizeStringType::BuildLocalizeUIString,
                                                       TResourceLanguage::gstr_automatic);
                SetCellText(0, f, heading);
            }
            FRowIndex = 1;
        }
        const QString dateFormat = ExcelFormatFromDatePattern(FormatSettings.ShortDateFormat);
        const QString stampFormat =
            ExcelFormatFromDatePattern(FormatSettings.ShortDateFormat + QLatin1Char(' ') + FormatSettings.LongTimeFormat);
        std::vector<TQuarvoFieldType> kinds(static_cast<size_t>(count));
        for (int f = 0; f < count; ++f) kinds[size_t(f)] = fields->FieldDef(f)->FieldTypeType();
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            const TQClass_Record* record = ATable.GetRecord(r);
            for (int f = 0; f < count; ++f) {
                if (record->GetValueEmpty(f)) continue;
                switch (kinds[size_t(f)]) {
                case TQuarvoFieldType::quarft_Text:
                case TQuarvoFieldType::quarft_Memo: SetCellText(FRowIndex, f, record->GetValue(f)); break;
                case TQuarvoFieldType::quarft_Int: SetCellNumber(FRowIndex, f, record->GetValueInt(f), QString()); break;
                case TQuarvoFieldType::quarft_Double: SetCellNumber(FRowIndex, f, record->GetValueReal(f), QString()); break;
                case TQuarvoFieldType::quarft_Date: {
                    const TDateTime date = record->GetValueDate(f);
                    if (date < 0) {
                        SetCellText(FRowIndex, f, FormatDateTime(FormatSettings.ShortDateFormat, date));
                        Cell(FRowIndex, f).NumberFormat = dateFormat;
                    } else {
                        SetCellDate(FRowIndex, f, date, dateFormat);
                    }
                    break;
                }
                case TQuarvoFieldType::quarft_TimeStamp: {
                    const TDateTime stamp = record->GetValueTimeStamp(f);
                    if (stamp < 0) {
                        SetCellText(FRowIndex, f,
                                    FormatDateTime(FormatSettings.ShortDateFormat + QLatin1Char(' ') +
                                                       FormatSettings.LongTimeFormat, stamp));
                        Cell(FRowIndex, f).NumberFormat = stampFormat;
                    } else {
                        SetCellDate(FRowIndex, f, stamp, stampFormat);
                    }
                    break;
                }
                default: break;   // blobs and undetermined kinds hold no cell value
                }
            }
            ++FRowIndex;
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TExcelAdapter::SheetToTable(const QString& ASheet, bool AFirstLineHeader, TQClass_Table& ATable) {
    for (int i = 0; i < SheetCount(); ++i)
        if (SameText(FSheets[i].Name, ASheet)) {
            FActive = i;
            break;
        }
    const QString caption = ActiveWorkSheetCaption();
    if (TQClass_TableStructure* structure = ATable.TableStructure())
        if (TQClass_TableDescription* description = structure->Description()) {
            description->SetTab_Desc(caption);
            description->SetPVString(2, caption);
        }
    const int firstRow = AFirstLineHeader ? 1 : 0;
    const int rows = RowCount();

    // The cells of each column, in row order.
    std::map<int, std::vector<std::pair<int, const TCell*>>> columns;
    for (const auto& [key, cell] : FSheets[FActive].Cells)
        if (cell.Kind != TCellKind::Empty) columns[key.second].push_back({key.first, &cell});

    const auto nonEmpty = [](const TCell* ACell) { return !Trim(ACell->Text).isEmpty() || ACell->Kind != TCellKind::Text; };
    const auto holdsNumber = [](const TCell* ACell) {
        return ACell->Kind == TCellKind::Number || ACell->Kind == TCellKind::Date;
    };
    std::vector<TColumn> kept;
    for (const auto& [index, cells] : columns) {
        if (AFirstLineHeader && GetValue(0, index).isEmpty()) continue;
        const TCell* first = nullptr;
        for (const auto& [row, cell] : cells)
            if (row >= firstRow && nonEmpty(cell)) {
                first = cell;
                break;
            }
        if (!first) continue;
        TColumn column{index, TColType::ct_Text};
        if (holdsNumber(first) && ExcelFormatIsDateTime(first->NumberFormat)) {
            if (ExcelFormatIsTime(first->NumberFormat) || (first->Value > 0 && first->Value < 1)) {
                column.FColType = TColType::ct_Time;
            } else {
                column.FColType = TColType::ct_Date;
                for (const auto& [row, cell] : cells) {
                    if (row < firstRow || !holdsNumber(cell)) continue;
                    double whole = 0;
                    if (std::modf(cell->Value, &whole) > 0) column.FColType = TColType::ct_DateTime;
                }
            }
        }
        kept.push_back(column);
    }

    TQClass_FieldDefs* fields = ATable.TableStructure()->FieldDefs();
    for (const TColumn& column : kept) {
        const QString name = QStringLiteral("Col%1").arg(column.FColIndex + 1, 3, 10, QLatin1Char('0'));
        const QString longName = AFirstLineHeader ? GetValue(0, column.FColIndex) : name;
        switch (column.FColType) {
        case TColType::ct_Time: fields->AddTextFieldDef(name, 5, longName); break;
        case TColType::ct_Date: fields->AddDateFieldDef(name, longName); break;
        case TColType::ct_DateTime: fields->AddTimeStampFieldDef(name, longName); break;
        default: fields->AddTextFieldDef(name, 255, longName); break;
        }
    }
    // The cells are kept in row order: one walk over them fills the records.
    std::vector<int> fieldOfColumn;
    for (size_t f = 0; f < kept.size(); ++f) {
        const int column = kept[f].FColIndex;
        if (column >= int(fieldOfColumn.size())) fieldOfColumn.resize(size_t(column) + 1, -1);
        fieldOfColumn[size_t(column)] = int(f);
    }
    const auto& cells = FSheets[FActive].Cells;
    auto next = cells.lower_bound({firstRow, 0});
    for (int row = firstRow; row < rows; ++row) {
        TQClass_Record* record = ATable.AppendRecord();
        for (; next != cells.end() && next->first.first == row; ++next) {
            const int column = next->first.second;
            if (column >= int(fieldOfColumn.size()) || fieldOfColumn[size_t(column)] < 0) continue;
            const TCell* cell = &next->second;
            if (cell->Kind == TCellKind::Empty) continue;
            const int field = fieldOfColumn[size_t(column)];
            switch (kept[size_t(field)].FColType) {
            case TColType::ct_Time:
                if (holdsNumber(cell)) record->SetValueTime(field, cell->Value);
                break;
            case TColType::ct_Date:
                if (holdsNumber(cell)) record->SetValueDate(field, cell->Value);
                break;
            case TColType::ct_DateTime:
                if (holdsNumber(cell)) record->SetValueTimeStamp(field, cell->Value);
                break;
            default:
                if (cell->Kind == TCellKind::Number && !ExcelFormatIsDateTime(cell->NumberFormat))
                    record->SetValueReal(field, cell->Value);
                else
                    record->SetValue(field, Trim(cell->Text));
                break;
            }
        }
    }
}

// ---- files

void TExcelAdapter::LoadFromFile(const QString& AFileName) {
    if (QFileInfo(AFileName).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0) LoadXls(AFileName);
    else LoadXlsx(AFileName);
}

void TExcelAdapter::LoadXls(const QString& AFileName) {
    const TExcelXlsReader& reader = ExcelXlsReaderSlot();
    if (!reader) Fail(AFileName, QStringLiteral("no reader of workbooks of the older binary format"));
    QVector<TSheet> loaded;
    for (TExcelReadSheet& read : reader(AFileName)) {
        TSheet sheet{read.Name, {}, {}};
        for (TExcelReadCell& cell : read.Cells) {
            if (cell.Row < 0 || cell.Column < 0 || cell.Kind == TCellKind::Empty) continue;
            TCell& target = sheet.Cells[{cell.Row, cell.Column}];
            target.Kind = cell.Kind;
            target.Value = cell.Value;
            target.Text = std::move(cell.Text);
            target.NumberFormat = std::move(cell.NumberFormat);
        }
        loaded.append(std::move(sheet));
    }
    if (loaded.isEmpty()) Fail(AFileName, QStringLiteral("no worksheet"));
    FSheets = std::move(loaded);
    FActive = 0;
}

void TExcelAdapter::LoadXlsx(const QString& AFileName) {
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
    // The number format of each cell style, by the style's position.
    QStringList styleFormats;
    {
        QHash<int, QString> custom;
        QXmlStreamReader xml(ReadEntry(archive.get(), "xl/styles.xml"));
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("numFmt")) {
                custom.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                              xml.attributes().value(QLatin1String("formatCode")).toString());
            } else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            } else if (inCellXfs && xml.isStartElement() && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                styleFormats << (custom.contains(id) ? custom.value(id) : BuiltInNumberFormat(id));
            }
        }
    }
    // The worksheets in the workbook's order: their names and relation ids, the relations' targets.
    QVector<QPair<QString, QString>> sheets;
    double epoch = 0;   // 1462 days later for workbooks counted from 1904
    {
        QXmlStreamReader xml(ReadEntry(archive.get(), "xl/workbook.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                sheets.append({xml.attributes().value(QLatin1String("name")).toString(),
                               xml.attributes().value(QLatin1String("r:id")).toString()});
            else if (xml.isStartElement() && xml.name() == QLatin1String("workbookPr")) {
                const QStringView date1904 = xml.attributes().value(QLatin1String("date1904"));
                if (date1904 == QLatin1String("1") || date1904 == QLatin1String("true")) epoch = 1462;
            }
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
        TSheet sheet{name, {}, {}};
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("c")) continue;
            const std::pair<int, int> position = CellReference(xml.attributes().value(QLatin1String("r")));
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            bool styled = false;
            const int style = xml.attributes().value(QLatin1String("s")).toInt(&styled);
            QString value;
            QString inlineText;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("v")) value = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("is")) inlineText = ElementText(xml);
                else if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
            }
            if (position.first < 0) continue;
            TCell cell;
            if (styled && style >= 0 && style < styleFormats.size()) cell.NumberFormat = styleFormats[style];
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                cell.Kind = TCellKind::Text;
                cell.Text = ok && index >= 0 && index < shared.size() ? shared[index] : QString();
            } else if (type == QLatin1String("inlineStr")) {
                cell.Kind = TCellKind::Text;
                cell.Text = inlineText;
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                cell.Kind = TCellKind::Text;
                cell.Text = value;
            } else if (type == QLatin1String("d")) {
                cell.Value = SerialOfIso(value);
                cell.Kind = std::isnan(cell.Value) ? TCellKind::Text : TCellKind::Date;
                cell.Text = value;
            } else if (!value.isEmpty()) {
                bool ok = false;
                cell.Value = value.toDouble(&ok);
                cell.Kind = ok && std::isfinite(cell.Value) ? TCellKind::Number : TCellKind::Text;
                if (cell.Kind == TCellKind::Number && epoch != 0 && ExcelFormatIsDateTime(cell.NumberFormat))
                    cell.Value += epoch;
                cell.Text = value;
            }
            if (cell.Kind == TCellKind::Empty || (cell.Kind == TCellKind::Text && cell.Text.isEmpty())) continue;
            sheet.Cells[position] = std::move(cell);
        }
        if (xml.hasError()) Fail(AFileName, xml.errorString());
        loaded.append(std::move(sheet));
    }
    FSheets = std::move(loaded);
    FActive = 0;
}

bool TExcelAdapter::CheckShowExcelFile(const QString& AFileName) {
    const auto& display = QuarvoUIBridge().UIOnDisplayDocument;
    if (!AFileName.isEmpty() && QFileInfo::exists(AFileName) && display) display(AFileName, nullptr);
    return bool(display);
}

void TExcelAdapter::SaveToFile(const QString& AFileName) const {
    // Written beside the file first: a failed write leaves an existing file as it was.
    const QString temporary = AFileName + QStringLiteral(".part");
    const QByteArray file = QFile::encodeName(temporary);
    QFile::remove(temporary);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be created").arg(AFileName));
    // One format per number format and alignment; the workbook owns them.
    QHash<QPair<QString, int>, lxw_format*> formats;
    const auto formatOf = [&](const TCell& ACell) -> lxw_format* {
        if (ACell.NumberFormat.isEmpty() && ACell.HorAlign < 0) return nullptr;
        const QPair<QString, int> key{ACell.NumberFormat, ACell.HorAlign};
        if (lxw_format* known = formats.value(key)) return known;
        lxw_format* format = workbook_add_format(workbook);
        if (!ACell.NumberFormat.isEmpty()) format_set_num_format(format, ACell.NumberFormat.toUtf8().constData());
        if (ACell.HorAlign >= 0)
            format_set_align(format, ACell.HorAlign == 1   ? LXW_ALIGN_CENTER
                                     : ACell.HorAlign == 2 ? LXW_ALIGN_RIGHT
                                                           : LXW_ALIGN_LEFT);
        formats.insert(key, format);
        return format;
    };
    for (const TSheet& sheet : FSheets) {
        const QByteArray name = sheet.Name.toUtf8();
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.isEmpty() ? nullptr : name.constData());
        if (!worksheet) continue;
        for (auto width = sheet.Widths.cbegin(); width != sheet.Widths.cend(); ++width)
            worksheet_set_column(worksheet, lxw_col_t(width.key()), lxw_col_t(width.key()), width.value(), nullptr);
        for (const auto& [key, cell] : sheet.Cells) {
            if (key.first >= 1048576 || key.second >= 16384) continue;
            const auto row = lxw_row_t(key.first);
            const auto column = lxw_col_t(key.second);
            lxw_format* format = formatOf(cell);
            switch (cell.Kind) {
            case TCellKind::Number:
            case TCellKind::Date: worksheet_write_number(worksheet, row, column, cell.Value, format); break;
            case TCellKind::Text: worksheet_write_string(worksheet, row, column, cell.Text.toUtf8().constData(), format); break;
            default:
                if (format) worksheet_write_blank(worksheet, row, column, format);
                break;
            }
        }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        QFile::remove(temporary);
        throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be written").arg(AFileName));
    }
    // one rename over the old file: it stays until the new one takes its place
    std::error_code renamed;
    std::filesystem::rename(file.constData(), QFile::encodeName(AFileName).constData(), renamed);
    if (renamed) {
        QFile::remove(temporary);
        throw EExcelAdapterError(QStringLiteral("The spreadsheet file %1 could not be written").arg(AFileName));
    }
}

} // namespace quarvo
