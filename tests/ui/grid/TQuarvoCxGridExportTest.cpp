// The export of a grid into files, each read back by a reader of its own: XLSX taken apart with the ZIP layer and
// read with QXmlStreamReader (cells with their types, fills, merged ranges, column widths), XLS by the system's
// Python with xlrd (tests/scripts/read_xls.py), the spreadsheet XML and the HTML page with QXmlStreamReader, the text
// file by a parser of quoted fields.
#include "base/EQuarvoError.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoZip.h"
#include "support/FileSizeLimit.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/GridModelTesters.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxExport.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

using namespace quarvo;
using quarvo::test::MakeTable;

namespace {

// ---- the readers

struct XlsxCell {
    // For a shared string this is the resolved text, not the index that the cell stores.
    QString Text;
    // Set for a cell whose type attribute is missing or "n"; shared strings and other types leave
    // it false.
    bool Number = false;
    QString Fill;   // "FFC0C0C0" or empty
};

// One worksheet as plain data, filled by ReadXlsx. It owns copies of all texts, so it stays valid
// after the unpacked folder is gone.
struct XlsxSheet {
    std::map<QString, XlsxCell> Cells;   // by reference ("A1")
    QStringList Merges;
    std::map<int, double> Widths;        // by 1-based column
    // A missing cell and an empty one both give an empty text. A test that must tell them apart
    // looks into Cells itself, as the check for the hidden column's D1 does.
    QString Text(const QString& ARef) const {
        const auto it = Cells.find(ARef);
        return it == Cells.end() ? QString() : it->second.Text;
    }
};

// An entry that is missing or can't be opened gives an empty text. For the shared strings or
// styles this leaves the lists empty; for the worksheet the reader ends with an error, which
// ReadXlsx reports.
QString ReadEntry(const QString& AFolder, const QString& AName) {
    QFile file(AFolder + QLatin1Char('/') + AName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The parts are read in the order of their dependence: cells refer to shared strings and styles by
// index, so both lists must be complete before the worksheet is parsed.
XlsxSheet ReadXlsx(const QString& AFileName) {
    // The folder is deleted when the function returns; by then everything needed has been copied
    // into the result.
    QTemporaryDir folder;
    UnzipFileToFolder(AFileName, folder.path(), 0);
    QStringList shared;
    QXmlStreamReader strings(ReadEntry(folder.path(), QStringLiteral("xl/sharedStrings.xml")));
    // readNextStartElement also returns false at an end element, which is not yet the end of the
    // document. The second condition keeps the loop going there, and readNext in the body steps
    // past that element.
    while (strings.readNextStartElement() || !strings.atEnd()) {
        // The position of an "si" element is the index the cells use, so each one adds exactly one
        // text. Including child elements joins the runs of a string that is split into several.
        if (strings.isStartElement() && strings.name() == QLatin1String("si"))
            shared << strings.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (!strings.isStartElement())
            strings.readNext();
    }
    // Style index -> fill colour.
    QStringList fills;
    // Two steps lead to a colour: a cell's "s" attribute picks an entry of this list, which was
    // filled through the fillId of the format at that position. With s = 2 and fillId = 3 in the
    // third format, the cell gets fills[3].
    QStringList xfFills;
    QXmlStreamReader styles(ReadEntry(folder.path(), QStringLiteral("xl/styles.xml")));
    // The flags tie "fgColor" to a fill and "xf" to cellXfs. The styles part has another list of
    // "xf" elements, cellStyleXfs, and counting those too would shift every style index.
    bool inFill = false, inXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement()) {
            if (styles.name() == QLatin1String("fill")) {
                inFill = true;
                // The entry is added before a colour is known, so a fill without a foreground
                // colour still takes its place and later fillId values stay right.
                fills << QString();
            } else if (inFill && styles.name() == QLatin1String("fgColor")) {
                fills.last() = styles.attributes().value(QLatin1String("rgb")).toString();
            } else if (styles.name() == QLatin1String("cellXfs")) {
                inXfs = true;
            } else if (inXfs && styles.name() == QLatin1String("xf")) {
                // This relies on the fills standing before cellXfs in the styles part. An index
                // outside the list gives an empty colour.
                xfFills << fills.value(styles.attributes().value(QLatin1String("fillId")).toInt());
            }
        } else if (styles.isEndElement()) {
            if (styles.name() == QLatin1String("fill")) inFill = false;
            if (styles.name() == QLatin1String("cellXfs")) inXfs = false;
        }
    }
    XlsxSheet sheet;
    QXmlStreamReader xml(ReadEntry(folder.path(), QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // The attributes are taken before the cell's text is read, because readElementText moves
        // the reader on to the end element.
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("c")) {
            XlsxCell cell;
            const QString type = attributes.value(QLatin1String("t")).toString();
            // A cell without a style attribute converts to 0 and so takes the first format.
            cell.Fill = xfFills.value(attributes.value(QLatin1String("s")).toInt());
            const QString ref = attributes.value(QLatin1String("r")).toString();
            const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // In SpreadsheetML a cell without a type attribute is a number, so the missing
            // attribute counts as "n".
            cell.Number = type.isEmpty() || type == QLatin1String("n");
            // For type "s" the value is an index into the shared strings. An index beyond the list
            // gives an empty text, which then fails the comparison in the test.
            cell.Text = type == QLatin1String("s") ? shared.value(value.toInt()) : value;
            sheet.Cells[ref] = cell;
        } else if (xml.name() == QLatin1String("mergeCell")) {
            sheet.Merges << attributes.value(QLatin1String("ref")).toString();
        } else if (xml.name() == QLatin1String("col")) {
            // A "col" element may span several columns; the width is stored under the first of
            // them only.
            sheet.Widths[attributes.value(QLatin1String("min")).toInt()] =
                attributes.value(QLatin1String("width")).toDouble();
        }
    }
    // A broken worksheet fails the test here, but the cells read so far are still returned. The
    // readers use EXPECT because ASSERT can only leave a function that returns nothing.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sheet;
}

// What xlrd reads from an .xls file (see tests/scripts/read_xls.py); with ASummary counts and a sum in place of the
// cells.
QJsonObject ReadXls(const QString& AFileName, bool ASummary = false) {
    // The source directory is a string macro joined to the script's path at compile time, so the
    // test does not depend on the working directory.
    QStringList arguments = {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_xls.py"), AFileName};
    if (ASummary) arguments << QStringLiteral("--summary");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    // Waits at most two minutes. A Python that can't be started also makes this false.
    EXPECT_TRUE(python.waitForFinished(120000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Output that is not JSON gives an empty object, so callers see missing values instead of a
    // crash.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The cells of ReadXls by reference ("A1"): [kind, value].
std::map<QString, QJsonArray> XlsCells(const QJsonObject& ABook) {
    // The map is keyed like XlsxSheet::Cells, so the same references can be used for both formats.
    std::map<QString, QJsonArray> cells;
    for (const QJsonValue cell : ABook.value(QLatin1String("cells")).toArray()) {
        const QJsonArray c = cell.toArray();
        // The script counts rows and columns from zero and gives the row first: row 2, column 1
        // becomes "B3". One letter is built, so this works for columns A to Z only.
        const QString ref = QChar(u'A' + c[1].toInt()) + QString::number(c[0].toInt() + 1);
        cells[ref] = QJsonArray{c[2], c[3]};
    }
    return cells;
}

// The texts of the rows of an XML file: rows are the elements named ARow, cells the texts of the elements named
// ACell in them (the spreadsheet XML's Index attribute places a cell).
QList<QStringList> ReadXmlRows(const QString& AFileName, const char* ARow, const char* ACell) {
    // The file must be well-formed XML for this reader, so an HTML page passes only if all its
    // tags are closed and its texts escaped.
    QFile file(AFileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QList<QStringList> rows;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String(ARow)) {
            // A row is added when its element starts, so a row without cells still counts and the
            // row indexes in the tests match the sheet.
            rows << QStringList();
        } else if (xml.name() == QLatin1String(ACell) && !rows.isEmpty()) {
            const int index = xml.attributes().value(QLatin1String("ss:Index")).toInt();
            while (index > 0 && rows.last().size() < index - 1) rows.last() << QString();
            // Reads through nested markup and stops at the cell's end element, so a cell always
            // gives one text however it is formatted inside.
            rows.last() << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

// RFC 4180: fields in double quotes may hold the separator, line breaks and doubled quotes.
QList<QStringList> ReadText(const QString& AFileName, QChar ASeparator) {
    // A small state machine over the whole text. The only state besides the unfinished field and
    // row is whether the position is inside quotes.
    QFile file(AFileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // While this is set, separators and line breaks belong to the field.
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote must be tested before a single one, otherwise the first of the pair
            // would end the field. In "a;b ""c""" the last three quotes give one quote character
            // and then the closing one.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == ASeparator) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r')) {
        } else if (c == QLatin1Char('\n')) {
            // Outside quotes a carriage return is dropped and the line feed ends the row, so both
            // kinds of line end are read. A row is returned only once its line feed is reached;
            // the row counts in the tests therefore also cover the last line's break.
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

// ---- the grids

class GridExportTest : public QuarvoTest {
protected:
    // Builds the root grid that most tests export: four columns and three records, with the table
    // filled before the view is initialised with it.
    void SetUp() override {
        QuarvoTest::SetUp();
        Table = MakeTable({{"CODE", "C", 20, 0}, {"DEPTH", "N", 20, 2}, {"COUNT", "N", 5, 0}, {"DAY", "D", 10, 0}});
        const char* longs[] = {"Code", "Depth", "Count", "Day"};
        // The tests expect these long names as captions in the header, not the field names.
        for (int i = 0; i < 4; ++i) Table->TableStructure()->GetFieldDefs()->FieldDef(i)->SetField_Long(QLatin1String(longs[i]));
        Table->TableStructure()->PrepareValidationOptions();
        // The second code holds a semicolon, a space and quotes, so it needs quoting in the text
        // file and must survive the markup formats unchanged.
        const char* codes[] = {"B1", "a;b \"c\"", "B3"};
        for (int i = 0; i < 3; ++i) {
            TQClass_Record* record = Table->AppendRecord();
            record->SetValue(0, QLatin1String(codes[i]));
            // Gives 1.5, 3 and 4.5.
            record->SetValueReal(1, 1.5 * (i + 1));
            record->SetValueInt(2, i + 10);
            // The first date lies before 1900, where Excel's count of days begins, so it has no
            // number as an Excel date. The others are 1 and 2 May 2024, from i = 1 and i = 2.
            record->SetValueDate(3, i == 0 ? EncodeDate(1850, 1, 1) : EncodeDate(2024, 5, i));
        }
        Window.resize(800, 400);
        Grid = new TQuarvoCxGrid(&Window);
        Root = Grid->QuarvoRootLevelView();
        Root->Initialize(Table.get(), false);
        quarvo::test::AttachGridModelTesters(Root);
    }
    // Called by a test after SetUp to turn the flat grid into a master-detail one. B1 gets the
    // details v1 and v2, B3 gets v3, and the record between them gets none.
    void AddDetails() {
        Detail = MakeTable({{"MCODE", "C", 20, 0}, {"VAL", "C", 10, 0}});
        Detail->TableStructure()->GetFieldDefs()->FieldDef(0)->SetField_Long(QStringLiteral("Master"));
        Detail->TableStructure()->GetFieldDefs()->FieldDef(1)->SetField_Long(QStringLiteral("Value"));
        int n = 0;
        for (const char* code : {"B1", "B1", "B3"}) {
            TQClass_Record* record = Detail->AppendRecord();
            record->SetValue(0, QLatin1String(code));
            // The counter runs over all details, not per master, so each value names one record.
            record->SetValue(1, QStringLiteral("v%1").arg(++n));
        }
        DetailView = Grid->AddDetailTableView(Grid->QuarvoRootLevel()->AddChildLevel());
        DetailView->Initialize(Detail.get(), 0, 0, true);
        quarvo::test::AttachGridModelTesters(DetailView);
    }
    void TearDown() override {
        // The views were given plain pointers to the tables, so they are released here while the
        // tables still exist, before the base class cleans up.
        Grid->ReleaseViews();
        QuarvoTest::TearDown();
    }
    // Only builds the name; no file is created, so tests can check afterwards whether an export
    // wrote one.
    QString Path(const char* AName) const { return Folder.path() + QLatin1Char('/') + QLatin1String(AName); }

    // Each test has a fixture object of its own and so an empty folder of its own, which lets
    // tests reuse file names.
    QTemporaryDir Folder;
    // Members are destroyed in reverse order, so Window goes before the tables whose pointers were
    // given to the views.
    std::unique_ptr<TQClass_Table> Table, Detail;
    QWidget Window;
    TQuarvoCxGrid* Grid = nullptr;
    TQuarvoCxTableView* Root = nullptr;
    // Null unless the test has called AddDetails.
    TQuarvoCxTableView* DetailView = nullptr;
};

TEST_F(GridExportTest, AFlatGridGoesToXlsxWithNumbersAsNumbersAndOldDatesAsText) {
    // With COUNT hidden, DAY moves from column D to column C.
    Root->SetColumnVisible(QStringLiteral("COUNT"), false);
    // The upper-case extension checks that the format is chosen without regard to case.
    Root->ExportView(Path("Out.XLSX"), true);
    const XlsxSheet sheet = ReadXlsx(Path("Out.XLSX"));
    EXPECT_EQ(sheet.Text(QStringLiteral("A1")), QStringLiteral("Code"));
    EXPECT_EQ(sheet.Text(QStringLiteral("B1")), QStringLiteral("Depth"));
    EXPECT_EQ(sheet.Text(QStringLiteral("C1")), QStringLiteral("Day"));
    EXPECT_FALSE(sheet.Cells.count(QStringLiteral("D1")));   // the hidden column stays out
    EXPECT_EQ(sheet.Text(QStringLiteral("A3")), QStringLiteral("a;b \"c\""));
    // Asserted first, because at() throws for a missing cell.
    ASSERT_TRUE(sheet.Cells.count(QStringLiteral("B4")));
    EXPECT_TRUE(sheet.Cells.at(QStringLiteral("B4")).Number);
    // Row 4 is the third record below the header: 1.5 * 3 = 4.5. The number is compared as a
    // value, so its notation in the file does not matter.
    EXPECT_EQ(sheet.Text(QStringLiteral("B4")).toDouble(), 4.5);
    EXPECT_FALSE(sheet.Cells.at(QStringLiteral("A2")).Number);
    EXPECT_FALSE(sheet.Cells.at(QStringLiteral("C2")).Number);
    EXPECT_EQ(sheet.Text(QStringLiteral("C2")), QStringLiteral("01.01.1850"));
}

TEST_F(GridExportTest, XmlHtmlAndTextGiveEveryCellBack) {
    // The first row is the header. Numbers stand here as the XML file stores them, without padding
    // to the field's two decimals: 3, not 3.00.
    const QList<QStringList> expected = {
        {QStringLiteral("Code"), QStringLiteral("Depth"), QStringLiteral("Count"), QStringLiteral("Day")},
        {QStringLiteral("B1"), QStringLiteral("1.5"), QStringLiteral("10"), QStringLiteral("01.01.1850")},
        {QStringLiteral("a;b \"c\""), QStringLiteral("3"), QStringLiteral("11"), QStringLiteral("01.05.2024")},
        {QStringLiteral("B3"), QStringLiteral("4.5"), QStringLiteral("12"), QStringLiteral("02.05.2024")},
    };
    Root->ExportView(Path("out.xml"), true);
    EXPECT_EQ(ReadXmlRows(Path("out.xml"), "Row", "Data"), expected);

    Root->ExportView(Path("out.html"), true);
    QList<QStringList> html = ReadXmlRows(Path("out.html"), "tr", "td");
    ASSERT_EQ(html.size(), 4);
    // Only the header, a code and a date are compared for the page, so the way it formats Depth is
    // left open here.
    EXPECT_EQ(html[0], expected[0]);
    EXPECT_EQ(html[2][0], expected[2][0]);
    EXPECT_EQ(html[1][3], expected[1][3]);

    // With the semicolon, the second code must be quoted for its separator as well as its quotes;
    // with the comma, for its quotes alone.
    for (const QChar separator : {QLatin1Char(';'), QLatin1Char(',')}) {
        // ExportView takes no separator of its own but uses this global setting, so it has to be
        // set before the call.
        FormatSettings.ListSeparator = separator;
        Root->ExportView(Path("out.txt"), true);
        const QList<QStringList> text = ReadText(Path("out.txt"), separator);
        ASSERT_EQ(text.size(), 4);
        EXPECT_EQ(text[0], expected[0]);
        EXPECT_EQ(text[2][0], expected[2][0]);
        EXPECT_EQ(text[3][3], expected[3][3]);
    }
}

// A file that can't be opened reads as empty.
QByteArray FileBytes(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(GridExportTest, ALongTextExportIsWrittenWhileItIsReadAndGivesTheDisplayTextOfEveryCell) {
    // More lines than one part, more distinct depths than the export keeps and few distinct counts and days.
    auto table = MakeTable({{"CODE", "C", 20, 0}, {"DEPTH", "N", 20, 2}, {"COUNT", "N", 5, 0}, {"DAY", "D", 10, 0}});
    table->TableStructure()->PrepareValidationOptions();
    const int records = 5000;
    for (int i = 0; i < records; ++i) {
        TQClass_Record* record = table->AppendRecord();
        // Every third code holds the separator and must come out quoted: record 33 is "B;33",
        // record 34 is "B34".
        record->SetValue(0, i % 3 ? QStringLiteral("B%1").arg(i) : QStringLiteral("B;%1").arg(i));
        // Every eleventh record keeps an unset depth, which puts empty fields between the filled
        // ones. The others all differ, as the steps are 0.125.
        if (i % 11) record->SetValueReal(1, i * 0.125);
        record->SetValueInt(2, i % 7);
        // Counts repeat after 7 records and days after 40, so their texts recur throughout the
        // file.
        record->SetValueDate(3, EncodeDate(2024, 1, 1) + i % 40);
    }
    TQuarvoCxGrid grid(&Window);
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), false);
    FormatSettings.ListSeparator = QLatin1Char(';');
    view->ExportView(Path("long.txt"), true);

    // Each line the display texts of the data source, quoted where they hold the separator.
    const TQuarvoCxDataSource& source = *view->QuarvoCxDataSource();
    // The whole file is built independently of the export and compared byte for byte, which also
    // fixes the line ends and the break after the last line.
    QString expected;
    for (int c = 0; c < 4; ++c) expected += (c ? QStringLiteral(";") : QString()) + view->ColumnCaption(c);
    expected += QStringLiteral("\r\n");
    for (int i = 0; i < records; ++i) {
        for (int c = 0; c < 4; ++c) {
            if (c) expected += QLatin1Char(';');
            expected += TQuarvoCxSheet::TextCell(source.GetDisplayText(table->GetRecord(i), c), QLatin1Char(';'));
        }
        expected += QStringLiteral("\r\n");
    }
    EXPECT_EQ(QString::fromUtf8(FileBytes(Path("long.txt"))), expected);

    // Grouped, with some groups closed, and then without shown columns: the file written line by line is the file
    // of the sheet written whole.
    view->SetColumnGroupIndex(view->ColumnByFieldName(QStringLiteral("COUNT")), 0);
    // All groups are opened first, so that the next call closes one from a known state.
    view->DetailProxy()->SetAllGroupsExpanded(true);
    view->DetailProxy()->SetGroupExpanded(2, false);
    for (const bool expand : {true, false}) {
        view->ExportView(Path("grouped.txt"), expand);
        TQuarvoCxSheet whole;
        // The sheet is filled from the same view with the same expand setting, so any difference
        // comes from the way the file is written. The separator below must be the one set in
        // FormatSettings above.
        TQuarvoCxExport::FillSheet(*view, whole, expand, TQuarvoCxSheetContent::sc_Texts);
        whole.SaveToFile(Path("whole.txt"), TQuarvoCxSheetFormat::sf_Text, QLatin1Char(';'));
        EXPECT_EQ(FileBytes(Path("grouped.txt")), FileBytes(Path("whole.txt"))) << expand;
        // Guards against an empty comparison: with all groups expanded, the group rows come on top
        // of the 5,000 records, so there must be more rows than records.
        EXPECT_GT(whole.RowCount(), expand ? records : 1024);
    }
    // Hides the grouped column too, so no column is left and only the group rows carry text.
    for (const char* name : {"CODE", "DEPTH", "COUNT", "DAY"}) view->SetColumnVisible(QLatin1String(name), false);
    view->ExportView(Path("groups.txt"), true);
    TQuarvoCxSheet groups;
    TQuarvoCxExport::FillSheet(*view, groups, true, TQuarvoCxSheetContent::sc_Texts);
    groups.SaveToFile(Path("whole.txt"), TQuarvoCxSheetFormat::sf_Text, QLatin1Char(';'));
    EXPECT_EQ(FileBytes(Path("groups.txt")), FileBytes(Path("whole.txt")));
    // The header without columns is an empty line, then comes the first group's row, then its
    // first record as another empty line.
    EXPECT_TRUE(FileBytes(Path("groups.txt")).startsWith("\r\nCOUNT : 0\r\n\r\n"));
    grid.ReleaseViews();
}

// A time stamp is shown in the grid in the short date and long time formats, and a stored text that does not read as
// one as nothing, where the table's display text differs; the text file, the XLSX sheet and the sheet of the grid with
// its details give each cell as the grid shows it.
TEST_F(GridExportTest, TimeStampColumnsGiveTheGridsDisplayText) {
    auto table = MakeTable({{"CODE", "C", 20, 0}, {"STAMP", "S", 19, 0}});
    table->TableStructure()->PrepareValidationOptions();
    // Both formats are held by named objects that live to the end of the test, so every export and
    // every comparison below uses them.
    const ScopedValue<QString> dates(FormatSettings.ShortDateFormat, QStringLiteral("yyyy-mm-dd"));
    const ScopedValue<QString> times(FormatSettings.LongTimeFormat, QStringLiteral("hh:nn"));
    const double day = EncodeDate(2024, 3, 9);
    // These are 13:05:07, a quarter second past 08:00, and zero. Seconds are not part of the
    // format, so the first two show as 13:05 and 08:00, and zero shows as nothing.
    const double stamps[] = {day + (13 * 3600 + 5 * 60 + 7) / 86400.0, day + (8 * 3600 + 0.25) / 86400.0, 0};
    for (int i = 0; i < 4; ++i) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("P%1").arg(i));
        if (i < 3) record->SetValueTimeStamp(1, stamps[i]);
        else record->SetValue(1, QStringLiteral("not a time"));
    }
    TQuarvoCxGrid grid(&Window);
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), false);
    const TQuarvoCxDataSource& source = *view->QuarvoCxDataSource();
    const int stampColumn = view->ColumnByFieldName(QStringLiteral("STAMP"));
    QStringList shown;
    for (int r = 0; r < 4; ++r) shown << source.CellData(r, stampColumn, Qt::DisplayRole).toString();
    // The fixture shows what the table's own conversion leaves out.
    ASSERT_EQ(shown, QStringList({QStringLiteral("2024-03-09 13:05"), QStringLiteral("2024-03-09 08:00"), QString(),
                                  QString()}));
    // If the two texts were equal, an export that used the table's own text would pass as well and
    // the test would prove nothing.
    ASSERT_NE(shown[0], source.GetDisplayText(table->GetRecord(0), 1));

    view->ExportView(Path("stamps.txt"), true);
    const QList<QStringList> lines = ReadText(Path("stamps.txt"), FormatSettings.ListSeparator);
    // The header and four records.
    ASSERT_EQ(lines.size(), 5);
    view->ExportView(Path("stamps.xlsx"), true);
    const XlsxSheet sheet = ReadXlsx(Path("stamps.xlsx"));
    // Turns the column's index into its letter for the cell references below: 1 gives "B".
    const QString column = QString(QChar(u'A' + stampColumn));
    // The sheet of a grid with its details (here none, an empty row after each) has a first column before the grid's.
    TSpreadSheetExport whole(&grid);
    ASSERT_TRUE(whole.ExportToExcel(Path("whole.html")));
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(lines[r + 1].value(stampColumn), shown[r]) << r;
        EXPECT_EQ(sheet.Text(column + QString::number(r + 2)), shown[r]) << r;
        // Sheet rows count from zero. With the header at 0 and an empty row after each record, the
        // records stand at 1, 3, 5 and 7.
        const TQuarvoCxSheetCell* cell = whole.Sheet().FindCell(1 + 2 * r, stampColumn + 1);
        // The word "none" can't be mistaken for an empty text, so for the last two records the
        // cell must exist and be empty, not be absent.
        EXPECT_EQ(cell ? cell->Text : QStringLiteral("none"), shown[r]) << r;
    }
    // Beyond the bound of kept texts every row still shows its own time.
    for (int i = 0; i < 5000; ++i) table->AppendRecord()->SetValueTimeStamp(1, day + i / 86400.0 + 0.0005 / 86400.0);
    // The records were appended to the table directly, past the data source, so it has to be told
    // before the next export.
    view->QuarvoCxDataSource()->DataChanged();
    view->ExportView(Path("many.txt"), true);
    const QList<QStringList> many = ReadText(Path("many.txt"), FormatSettings.ListSeparator);
    ASSERT_EQ(many.size(), table->RecordCount() + 1);
    // A sample of every 97th row.
    for (int r = 0; r < table->RecordCount(); r += 97)
        ASSERT_EQ(many[r + 1].value(stampColumn), source.CellData(r, stampColumn, Qt::DisplayRole).toString()) << r;
    grid.ReleaseViews();
}

TEST_F(GridExportTest, AFlatGridGoesToXlsWithTheCellsOfXlsx) {
    Root->SetColumnVisible(QStringLiteral("COUNT"), false);
    Root->ExportView(Path("Out.XLS"), true);
    const QJsonObject book = ReadXls(Path("Out.XLS"));
    EXPECT_EQ(book.value(QLatin1String("sheets")).toArray(), QJsonArray{QStringLiteral("Sheet1")});
    // The header and three records; with COUNT hidden, three columns remain.
    EXPECT_EQ(book.value(QLatin1String("rows")).toInt(), 4);
    EXPECT_EQ(book.value(QLatin1String("cols")).toInt(), 3);
    const auto cells = XlsCells(book);
    // Builds the pair that XlsCells returns, so one comparison checks the kind and the value
    // together.
    const auto is = [](const char* AKind, const QJsonValue& AValue) { return QJsonArray{QLatin1String(AKind), AValue}; };
    EXPECT_EQ(cells.at(QStringLiteral("A1")), is("text", QStringLiteral("Code")));
    EXPECT_EQ(cells.at(QStringLiteral("B1")), is("text", QStringLiteral("Depth")));
    EXPECT_EQ(cells.at(QStringLiteral("C1")), is("text", QStringLiteral("Day")));
    EXPECT_EQ(cells.at(QStringLiteral("A3")), is("text", QStringLiteral("a;b \"c\"")));
    EXPECT_EQ(cells.at(QStringLiteral("B4")), is("number", 4.5));
    EXPECT_EQ(cells.at(QStringLiteral("A2")), is("text", QStringLiteral("B1")));
    EXPECT_EQ(cells.at(QStringLiteral("C2")), is("text", QStringLiteral("01.01.1850")));
    EXPECT_EQ(cells.at(QStringLiteral("C3")), is("text", QStringLiteral("01.05.2024")));
    // Four rows of three cells, so no extra cells were written.
    EXPECT_EQ(cells.size(), 12u);

    // The save dialog offers it, second.
    TStringList filters;
    TQuarvoCxTableView::AddExportFilters(filters);
    ASSERT_EQ(filters.Count(), 5);
    EXPECT_EQ(filters[1], QStringLiteral("MS Excel file|*.xls"));
}

TEST_F(GridExportTest, AnXlsSheetOfManyCellsAndLongNonLatin1TextsReadsBackWhole) {
    // 20,000 cells, each text its own shared string: the string table runs over many CONTINUE records, some strings
    // split inside their characters, and the stream over several FAT sectors.
    TQuarvoCxSheet sheet;
    const int rows = 10000;
    for (int r = 0; r < rows; ++r) {
        // Odd rows hold an en dash, which needs 16-bit characters, while even rows fit into 8
        // bits. The string table thus mixes both ways of storing text.
        sheet.SetText(r, 0, r % 2 ? QStringLiteral("Row %1 \u2013 S\u00fcd").arg(r) : QStringLiteral("Row %1").arg(r));
        sheet.SetNumber(r, 1, r * 0.5, QString());
    }
    // At two bytes a character this is about 40 KB, far more than one record of the format can
    // hold, so it must continue over several.
    const QString wide = QString(20000, QChar(u'\u0416')) + QStringLiteral("end");
    // 32,767 characters, the most a cell may hold; the accented letter at the end still fits into
    // 8 bits.
    const QString narrow = QString(32766, QLatin1Char('x')) + QChar(u'\u00e9');
    sheet.SetText(rows, 0, wide);
    sheet.SetText(rows, 1, narrow);
    // Equal to the text of row 1, so two cells ask for the same string. Its row also makes the
    // sheet rows + 2 high.
    sheet.SetText(rows + 1, 2, QStringLiteral("Row 1 \u2013 S\u00fcd"));   // a string used twice
    sheet.SaveToFile(Path("many.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar());
    // A FAT sector of 512 bytes has 128 entries and so covers 128 * 512 bytes. The file must need
    // more than four of them.
    EXPECT_GT(QFileInfo(Path("many.xls")).size(), 128 * 512 * 4);
    const QJsonObject book = ReadXls(Path("many.xls"));
    EXPECT_EQ(book.value(QLatin1String("rows")).toInt(), rows + 2);
    const QJsonArray cells = book.value(QLatin1String("cells")).toArray();
    // Two cells in each of the many rows, and the three set after them.
    ASSERT_EQ(cells.size(), 2 * rows + 3);
    for (int r = 0; r < rows; ++r) {
        // The script lists cells row by row and left to right, so row r has its text at 2 * r and
        // its number right after it.
        const QJsonArray text = cells[2 * r].toArray();
        const QJsonArray number = cells[2 * r + 1].toArray();
        ASSERT_EQ(text[2].toString(), QStringLiteral("text")) << r;
        ASSERT_EQ(text[3].toString(), sheet.FindCell(r, 0)->Text) << r;
        ASSERT_EQ(number[2].toString(), QStringLiteral("number")) << r;
        ASSERT_EQ(number[3].toDouble(), r * 0.5) << r;
    }
    EXPECT_EQ(cells[2 * rows].toArray()[3].toString(), wide);
    EXPECT_EQ(cells[2 * rows + 1].toArray()[3].toString(), narrow);
    EXPECT_EQ(cells[2 * rows + 2].toArray()[3].toString(), QStringLiteral("Row 1 \u2013 S\u00fcd"));
}

TEST_F(GridExportTest, AnXlsSheetOfTheMostRowsListsItsFatSectorsInDifatSectorsAndOneRowMoreIsRefused) {
    // 65,536 rows of 8 numbers: about 9 MB, more FAT sectors than the header lists.
    TQuarvoCxSheet sheet;
    const int rows = 65536, cols = 8;
    // The most rows the format allows, reserved before filling.
    sheet.ReserveRows(rows);
    double sum = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            sheet.SetNumber(r, c, r + c * 0.125, QString());
            // All values are multiples of 0.125 and the total stays far below the limit of exact
            // doubles, so the sum is exact in any order and can be compared for equality below.
            sum += r + c * 0.125;
        }
    sheet.SaveToFile(Path("big.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar());
    // The header of the file has room for 109 FAT sectors, which cover 109 * 128 * 512 bytes, a
    // little over 7 MB. Beyond that size the rest must be listed in separate sectors.
    EXPECT_GT(QFileInfo(Path("big.xls")).size(), 109 * 128 * 512);
    // The summary keeps more than half a million cells out of the JSON.
    const QJsonObject book = ReadXls(Path("big.xls"), true);
    EXPECT_EQ(book.value(QLatin1String("rows")).toInt(), rows);
    EXPECT_EQ(book.value(QLatin1String("numbers")).toInt(), rows * cols);
    EXPECT_EQ(book.value(QLatin1String("sum")).toDouble(), sum);
    // The last cell is row 65535, column 7, with the value 65535.875.
    EXPECT_EQ(book.value(QLatin1String("last")).toArray(),
              (QJsonArray{rows - 1, cols - 1, QStringLiteral("number"), rows - 1 + (cols - 1) * 0.125}));

    // A row past the format's last one: nothing is written, an existing file stays.
    sheet.SetText(rows, 0, QStringLiteral("one more"));
    EXPECT_THROW(sheet.SaveToFile(Path("big.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar()), EQuarvoError);
    // The earlier file must still read with all its rows, which shows that the refusal came before
    // it was replaced.
    EXPECT_EQ(ReadXls(Path("big.xls"), true).value(QLatin1String("rows")).toInt(), rows);
    TQuarvoCxSheet wide;
    // Index 256 is the 257th column, one more than the format has.
    wide.SetText(0, 256, QStringLiteral("x"));
    EXPECT_THROW(wide.SaveToFile(Path("wide.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar()), EQuarvoError);
    TQuarvoCxSheet longText;
    // One character more than the longest text accepted in the test above.
    longText.SetText(0, 0, QString(32768, QLatin1Char('x')));
    EXPECT_THROW(longText.SaveToFile(Path("long.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar()), EQuarvoError);
    EXPECT_FALSE(QFile::exists(Path("wide.xls")));
    EXPECT_FALSE(QFile::exists(Path("long.xls")));
}

TEST_F(GridExportTest, AnEmptySheetAndAGridWithoutRecordsGoToXls) {
    // The separator matters to the text format only, so a null character is passed here.
    TQuarvoCxSheet().SaveToFile(Path("empty.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar());
    const QJsonObject empty = ReadXls(Path("empty.xls"));
    EXPECT_EQ(empty.value(QLatin1String("sheets")).toArray(), QJsonArray{QStringLiteral("Sheet1")});
    EXPECT_EQ(empty.value(QLatin1String("rows")).toInt(), 0);
    EXPECT_TRUE(empty.value(QLatin1String("cells")).toArray().isEmpty());

    while (Table->RecordCount() > 0) Root->QuarvoCxDataSource()->DeleteRecord(Table->GetRecord(0));
    // The records were deleted through the data source; what remains is the header with its four
    // captions, A1 to D1.
    Root->ExportView(Path("none.xls"), true);
    const auto cells = XlsCells(ReadXls(Path("none.xls")));
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells.at(QStringLiteral("D1")), (QJsonArray{QStringLiteral("text"), QStringLiteral("Day")}));
}

TEST_F(GridExportTest, XlsFillsBeyondTheFormatsPaletteTakeTheNearestColour) {
    // Grey levels 4, 8, ... 240: the palette holds the first 54 fill colours.
    TQuarvoCxSheet sheet;
    for (int i = 1; i <= 60; ++i) {
        sheet.SetText(i - 1, 0, QString::number(i));
        // Cell returns a reference, so the fill can be set on the cell that SetText has just made.
        TQuarvoCxSheetCell& cell = sheet.Cell(i - 1, 0);
        cell.Filled = true;
        // All three colour bytes are equal, so the order of red and blue in the number makes no
        // difference.
        cell.Fill = TColor(i * 4 * 0x010101);
    }
    sheet.SaveToFile(Path("fills.xls"), TQuarvoCxSheetFormat::sf_XLS, QChar());
    const QJsonObject fills = ReadXls(Path("fills.xls")).value(QLatin1String("fills")).toObject();
    for (int i = 1; i <= 60; ++i) {
        // From the 55th on, the nearest stored grey is the last one: 54 * 4 = 216, so 220 to 240
        // all read back as D8D8D8.
        const int grey = std::min(i, 54) * 4;
        // Fills are keyed by "row,column" from zero, with the colour as six upper-case hex digits:
        // the first cell gives "040404".
        EXPECT_EQ(fills.value(QStringLiteral("%1,0").arg(i - 1)).toString(),
                  QStringLiteral("%1").arg(grey * 0x010101, 6, 16, QLatin1Char('0')).toUpper())
            << i;
    }
}

// A cell is quoted for a separator, a quote or a line break at any place, in texts of every length; a character
// that only shares a byte with them is not.
TEST_F(GridExportTest, ATextCellIsQuotedForASpecialCharacterAtAnyPlace) {
    // Trying every position in every length also catches a search that takes several characters at
    // once and misses one in a block or in the rest after it.
    for (int length = 1; length <= 13; ++length) {
        const QString plain(length, QLatin1Char('x'));
        EXPECT_EQ(TQuarvoCxSheet::TextCell(plain, QLatin1Char(';')), plain);
        for (int at = 0; at < length; ++at) {
            // The last two characters contain the semicolon's byte 3B as their low and high byte,
            // so a comparison by bytes would quote them by mistake.
            for (const char16_t special : {u';', u'"', u'\n', u'\r', u'\u013B', u'\u3B00'}) {
                QString text = plain;
                text[at] = QChar(special);
                QString expected = text;
                // A quote inside the text is doubled before the outer quotes are added: x"x
                // becomes "x""x".
                if (special == u'"') expected.insert(at, QLatin1Char('"'));
                // Only the four real special characters lie below 0x100; the two look-alikes must
                // come back unchanged.
                if (special < 0x100) expected = QLatin1Char('"') + expected + QLatin1Char('"');
                EXPECT_EQ(TQuarvoCxSheet::TextCell(text, QLatin1Char(';')), expected) << length << " " << at;
            }
        }
    }
}

TEST_F(GridExportTest, UnknownExtensionsWriteNothing) {
    Root->ExportView(Path("out.csv"), true);
    EXPECT_FALSE(QFile::exists(Path("out.csv")));
    TSpreadSheetExport spreadsheet(Grid);
    EXPECT_FALSE(spreadsheet.ExportToExcel(QString()));
    // The folder as a whole must be empty, so nothing was written under another name either.
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(GridExportTest, AMasterDetailGridGoesIntoOneSheetWithItsDetailsUnderEachMaster) {
    AddDetails();
    // B1 and B3 show their details; a;b, whose details are closed, is followed by an empty row.
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    ASSERT_TRUE(Root->SetMasterRowExpanded(2, true));
    Root->ExportView(Path("OUT.XLSX"), true);
    const XlsxSheet sheet = ReadXlsx(Path("OUT.XLSX"));
    // Row 1 the header; B1 with its detail header and two details (rows 4 and 5); a;b with an empty row; B3 with
    // one detail. The marks stop at the empty row: B3 has none.
    const QStringList columnA = {QString(), QStringLiteral("-"), QString(), QString(),
                                 QString(), QString(),           QString(), QString()};
    for (int r = 0; r < columnA.size(); ++r)
        EXPECT_EQ(sheet.Text(QStringLiteral("A%1").arg(r + 1)), columnA[r]) << r + 1;
    // A1:B1 merged show A1, which is empty: the first caption is covered.
    EXPECT_EQ(sheet.Text(QStringLiteral("C1")), QStringLiteral("Depth"));
    EXPECT_EQ(sheet.Text(QStringLiteral("B2")), QStringLiteral("B1"));
    EXPECT_EQ(sheet.Text(QStringLiteral("B3")), QStringLiteral("Master"));
    EXPECT_EQ(sheet.Text(QStringLiteral("C5")), QStringLiteral("v2"));
    EXPECT_EQ(sheet.Text(QStringLiteral("B6")), QStringLiteral("a;b \"c\""));
    for (const char* ref : {"B7", "C7"}) EXPECT_EQ(sheet.Text(QLatin1String(ref)), QString()) << ref;
    EXPECT_EQ(sheet.Text(QStringLiteral("B8")), QStringLiteral("B3"));
    EXPECT_EQ(sheet.Text(QStringLiteral("C9")), QStringLiteral("Value"));
    EXPECT_EQ(sheet.Text(QStringLiteral("C10")), QStringLiteral("v3"));
    // Column A holds the marks, so the grid's own columns run from B to E; B3 and C3 are the
    // header of the details.
    for (const char* ref : {"A1", "B1", "C1", "E1", "B3", "C3"})
        EXPECT_EQ(sheet.Cells.at(QLatin1String(ref)).Fill, QStringLiteral("FFC0C0C0")) << ref;
    EXPECT_EQ(sheet.Cells.at(QStringLiteral("B2")).Fill, QString());
    EXPECT_EQ(sheet.Merges, QStringList{QStringLiteral("A1:B1")});
    ASSERT_TRUE(sheet.Widths.count(1));
    // The width in an XLSX file may carry a fraction on top of the 20 characters, so a range is
    // accepted. The .xls check below expects exactly 20.
    EXPECT_GE(sheet.Widths.at(1), 20.0);
    EXPECT_LT(sheet.Widths.at(1), 21.0);

    // The same sheet as .xls: the marks, the silver header cells with their borders, the merged cells, the width.
    Root->ExportView(Path("OUT.XLS"), true);
    const QJsonObject book = ReadXls(Path("OUT.XLS"));
    const auto cells = XlsCells(book);
    for (int r = 0; r < columnA.size(); ++r) {
        const auto it = cells.find(QStringLiteral("A%1").arg(r + 1));
        // A mark that should be absent may be a missing cell or an empty one; both count as no
        // mark.
        EXPECT_EQ(it == cells.end() ? QString() : it->second[1].toString(), columnA[r]) << r + 1;
    }
    EXPECT_EQ(cells.at(QStringLiteral("B3"))[1].toString(), QStringLiteral("Master"));
    EXPECT_EQ(cells.at(QStringLiteral("C10"))[1].toString(), QStringLiteral("v3"));
    const QJsonObject fills = book.value(QLatin1String("fills")).toObject();
    const QJsonArray borders = book.value(QLatin1String("borders")).toArray();
    // These references are "row,column" from zero: "0,4" is E1 and "2,1" is B3.
    for (const char* ref : {"0,0", "0,1", "0,2", "0,4", "2,1", "2,2"}) {
        EXPECT_EQ(fills.value(QLatin1String(ref)).toString(), QStringLiteral("C0C0C0")) << ref;
        EXPECT_TRUE(borders.contains(QLatin1String(ref))) << ref;
    }
    EXPECT_FALSE(fills.contains(QLatin1String("1,1")));
    // Rows and columns count from zero and the last one is included, so this is A1:B1. The inner
    // parentheses keep the commas from splitting the macro's arguments.
    EXPECT_EQ(book.value(QLatin1String("merges")).toArray(), QJsonArray{(QJsonArray{0, 0, 0, 1})});
    EXPECT_EQ(book.value(QLatin1String("widths")).toObject().value(QLatin1String("0")).toDouble(), 20.0);

    Root->ExportView(Path("out.html"), true);
    const QList<QStringList> html = ReadXmlRows(Path("out.html"), "tr", "td");
    // One header row, four rows for B1 with its details, two for the closed master with its empty
    // row, and three for B3.
    ASSERT_EQ(html.size(), 10);
    EXPECT_EQ(html[1][0], QStringLiteral("-"));
    EXPECT_EQ(html[2][1], QStringLiteral("Master"));
    EXPECT_EQ(html[7][1], QStringLiteral("B3"));
}

TEST_F(GridExportTest, TheDetailLinesAreTheRowsOfTheOpenDetailViewAsItFiltersAndSortsThem) {
    AddDetails();
    // Added last but with the smallest value, so the order v2, v0 in the sheet can't simply be the
    // order of the records.
    TQClass_Record* third = Detail->AppendRecord();
    third->SetValue(0, QStringLiteral("B1"));
    third->SetValue(1, QStringLiteral("v0"));
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    // The filter and the sorting are set on the view opened for this one master row, not on the
    // fixture's DetailView.
    TQuarvoCxTableView* open = Root->DetailViewOfRow(0);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->FilteredRowCount(), 3);
    open->SetFilter(QStringLiteral("VAL"), TQuarvoCxFilterOperator::fo_NotEqual, QStringLiteral("v1"),
                    QStringLiteral("v1"));
    // Column 1 is VAL. Of v1, v2 and v0 the filter leaves the last two, and descending order puts
    // v2 first.
    open->SortFilterProxy()->SetSortKeys({{1, Qt::DescendingOrder}});
    ASSERT_EQ(open->FilteredRowCount(), 2);
    // B3's details were opened and closed again: none remain.
    ASSERT_TRUE(Root->SetMasterRowExpanded(2, true));
    // A master whose details are closed again exports like one never opened: the master itself and
    // an empty row, here rows 8 and 9.
    Root->SetMasterRowExpanded(2, false);
    Root->ExportView(Path("out.xlsx"), true);
    const XlsxSheet sheet = ReadXlsx(Path("out.xlsx"));
    const QStringList columnB = {QString(),          QStringLiteral("B1"), QStringLiteral("Master"),
                                 QStringLiteral("B1"), QStringLiteral("B1"), QStringLiteral("a;b \"c\""),
                                 QString(),          QStringLiteral("B3"), QString()};
    const QStringList columnC = {QStringLiteral("Depth"), QStringLiteral("1.50"), QStringLiteral("Value"),
                                 QStringLiteral("v2"),    QStringLiteral("v0"),   QStringLiteral("3.00"),
                                 QString(),               QStringLiteral("4.50"), QString()};
    // Cell B1 is empty because it is covered by the merged header cell; the mark stands beside the
    // first master only.
    for (int r = 0; r < columnB.size(); ++r) {
        EXPECT_EQ(sheet.Text(QStringLiteral("B%1").arg(r + 1)), r == 0 ? QString() : columnB[r]) << r + 1;
        EXPECT_EQ(sheet.Text(QStringLiteral("C%1").arg(r + 1)), columnC[r]) << r + 1;
        EXPECT_EQ(sheet.Text(QStringLiteral("A%1").arg(r + 1)), r == 1 ? QStringLiteral("-") : QString()) << r + 1;
    }
}

TEST_F(GridExportTest, AGroupRowOfAMasterDetailGridTakesAnEmptySheetRow) {
    AddDetails();
    // Each record has a count of its own, 10 to 12, so there are three groups with one master
    // each.
    Root->SetColumnGroupIndex(Root->ColumnByFieldName(QStringLiteral("COUNT")), 0);
    Root->DetailProxy()->SetAllGroupsExpanded(true);
    for (int row = 0; row < 3; ++row) ASSERT_TRUE(Root->SetMasterRowExpanded(row, true)) << row;
    Root->ExportView(Path("out.html"), true);
    const QList<QStringList> html = ReadXmlRows(Path("out.html"), "tr", "td");
    // The first row is a group row: no header line, its row and the header's row stay empty; each master follows
    // the empty row of its group, with its open details below it (a;b has none).
    const QStringList columnB = {QString(), QString(), QStringLiteral("B1"), QStringLiteral("Master"),
                                 QStringLiteral("B1"), QStringLiteral("B1"), QString(), QStringLiteral("a;b \"c\""),
                                 QStringLiteral("Master"), QString(), QStringLiteral("B3"), QStringLiteral("Master"),
                                 QStringLiteral("B3")};
    ASSERT_EQ(html.size(), columnB.size());
    for (int r = 0; r < columnB.size(); ++r) {
        // Checked before the second cell is read, since an index past the end of the row would
        // stop the whole test program.
        ASSERT_GE(html[r].size(), 2) << r;
        EXPECT_EQ(html[r][1], columnB[r]) << r;
        // No master is marked: the marks stop at the first row without a cell in the second column.
        EXPECT_NE(html[r][0], QStringLiteral("-")) << r;
    }
}

TEST_F(GridExportTest, ASheetThatCannotBeWrittenOutWholeRaisesAndKeepsTheOldFile) {
    // A file-size limit lets the writes into the file's buffer pass and fails the bytes when they are written out:
    // before, the save put the file cut off in place of the old one and reported success.
    const struct {
        // The name's extension plays no part in the choice here; the format is passed to
        // SaveToFile explicitly.
        const char* Name;
        TQuarvoCxSheetFormat Format;
    } cases[] = {{"out.xls", TQuarvoCxSheetFormat::sf_XLS},
                 {"out.xml", TQuarvoCxSheetFormat::sf_XML},
                 {"out.html", TQuarvoCxSheetFormat::sf_HTML},
                 {"out.txt", TQuarvoCxSheetFormat::sf_Text}};
    TQuarvoCxSheet small;
    small.SetText(0, 0, QStringLiteral("old"));
    TQuarvoCxSheet larger;
    // About 1,670 bytes even as plain text, so each of the formats exceeds the limit of 1,024
    // bytes.
    for (int r = 0; r < 60; ++r) larger.SetText(r, 0, QStringLiteral("Row %1 of the larger sheet").arg(r));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The old file is written before the limit is set, and its bytes are kept for the
        // comparison.
        small.SaveToFile(Path(c.Name), c.Format, QLatin1Char(';'));
        QFile before(Path(c.Name));
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        before.close();
        {
            // The limit lives only in this inner block, so it covers the failing save and nothing
            // after it.
            const FileSizeLimit limit(1024);
            // Without the limit in force the save would succeed, and the failure would point at
            // the wrong cause.
            ASSERT_TRUE(limit.IsSet());
            EXPECT_THROW(larger.SaveToFile(Path(c.Name), c.Format, QLatin1Char(';')), EQuarvoError);
        }
        QFile after(Path(c.Name));
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        // Comparing all bytes excludes both a shortened new file and a damaged old one.
        EXPECT_EQ(after.readAll(), old);
    }
}

} // namespace
