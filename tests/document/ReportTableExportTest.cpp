// The export of a report element's computed table: the column titles, number and date cells of a worksheet read
// back by openpyxl, the separated text read back by tests/scripts/read_csv.py, and the document's spreadsheet
// export of several reports into one worksheet. A small test table answers the report interface.
#include "document/DocumentTestClasses.h"
#include "definitions/TExcelAdapter.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_ReportTableExport.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "support/PdfTools.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Columns with their title sources and default formats; lines of cell texts.
class TTestReportTable : public IQuarvoReportTable {
public:
    // One column of the table. Format is an int so that it can hold -1 beside the quint8 formats;
    // ReportColumnDefault then returns false and leaves both output arguments untouched.
    struct TColumn {
        TReportColumnTitleSource Title;
        int Format = -1;   // -1: no column default
        quint8 HorAlign = 0;
    };
    // A test clears this to stand for a report with nothing computed, while Columns and Lines keep
    // their contents.
    bool Computed = true;
    std::vector<TColumn> Columns;
    // A line need not have as many cells as there are columns: ReportCellCount answers for each
    // line by itself, and one test gives up to three cells to a table with a single column.
    std::vector<QStringList> Lines;

    bool ReportHasComputedTable() override { return Computed; }
    int ReportColumnCount() override { return int(Columns.size()); }
    TReportColumnTitleSource ReportColumnTitleSource(int AColumn) override { return Columns[size_t(AColumn)].Title; }
    int ReportLineCount() override { return int(Lines.size()); }
    int ReportCellCount(int ALine) override { return int(Lines[size_t(ALine)].size()); }
    QString ReportCellText(int ALine, int ACell) override { return Lines[size_t(ALine)][ACell]; }
    // A line may be wider than the column list, so an index past the last column answers false
    // here. ReportColumnTitleSource has no such check and must be called with an index below
    // ReportColumnCount.
    bool ReportColumnDefault(int AColumn, quint8& AFormat, quint8& AHorAlign) override {
        if (AColumn >= int(Columns.size()) || Columns[size_t(AColumn)].Format < 0) return false;
        AFormat = quint8(Columns[size_t(AColumn)].Format);
        AHorAlign = Columns[size_t(AColumn)].HorAlign;
        return true;
    }
    // No cell brings an alignment of its own, so the one from ReportColumnDefault is the only
    // alignment this table offers.
    bool ReportCellDesignTextAlign(int, int, quint16&) override { return false; }
    void ReportAddAGSLines(TStringList&, qint32&) override {}
    QString ReportDataSource() override { return QString(); }
    void SetReportDataSource(const QString&) override {}
};

// Builds a column whose title comes from ColumnName alone; the other title sources keep their
// defaults. Column("Value", 2, 2) has default format 2 and alignment 2, Column("Name") has no
// column default at all.
TTestReportTable::TColumn Column(const char* AName, int AFormat = -1, quint8 AHorAlign = 0) {
    TTestReportTable::TColumn column;
    column.Title.ColumnName = QString::fromLatin1(AName);
    column.Format = AFormat;
    column.HorAlign = AHorAlign;
    return column;
}

// A report element of a layout: the test table as an element.
class TTestReportElement : public TTestElementKind<TQL_OType::QLOT_DrawReport>, public TTestReportTable {
    QUARVO_CLASS(TTestReportElement, TTestElementKind<TQL_OType::QLOT_DrawReport>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test report"); }
    QStringList AGSLines;
    // Starts with a text of its own, so that a test can tell an extended source such as Q1:P7 from
    // an untouched Q1.
    QString DataSource = QStringLiteral("Q1");
    // Replaces the empty answer of the table. The number passed by reference stays as it is, so a
    // caller sees the added lines only in ALines.
    void ReportAddAGSLines(TStringList& ALines, qint32&) override {
        for (const QString& line : AGSLines) ALines.Add(line);
    }
    QString ReportDataSource() override { return DataSource; }
    void SetReportDataSource(const QString& ADataSource) override { DataSource = ADataSource; }
};

QUARVO_CLASS_IMPL(TTestReportElement)

class ReportTableExportTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        // The initialiser of a static local runs once per process. The two class numbers are
        // therefore registered by the first test of this fixture only, although SetUp runs before
        // each test.
        static const bool Registered = [] {
            RegisterQuarvoClass(TTestListFrameElement::Class(), 60893);
            RegisterQuarvoClass(TTestReportElement::Class(), 60894);
            return true;
        }();
        (void)Registered;
    }
    // A report in a new single-object frame of the layout.
    TTestReportElement* AddReport(TQClass_Graphic& ALayout, const QString& AName) {
        // Each report gets a frame of its own. The exports are expected to visit the reports in
        // the order in which they were added here.
        auto* frame = AddTestChild<TTestListFrameElement>(ALayout.GraphicObjects());
        auto* report = AddTestChild<TTestReportElement>(frame->GetGroupObjects());
        // The name is more than a label: ExportAGSSetDatasource picks the reports to change by a
        // word in it.
        report->GetBasic()->SetElementName(AName);
        // The reports share the same single column, so their lines can stand below each other in
        // one worksheet. The cell texts carry the element's name, such as first.1 and first.2,
        // which shows where a line came from.
        report->Columns = {Column("Name")};
        report->Lines = {{AName + QStringLiteral(".1")}, {AName + QStringLiteral(".2")}};
        return report;
    }
    // Runs ACode with AArguments as sys.argv[1] and onwards. An exit code other than 0 is recorded
    // as a failure but does not end the test; the caller still gets whatever was printed, trimmed
    // at both ends.
    QString Python(const QString& ACode, const QStringList& AArguments) {
        const TToolRun run = RunPdfTool(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), ACode} + AArguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
        return run.Output.trimmed();
    }
    // A new folder for each test, because the test framework creates a fixture object per test. It
    // is removed with its files when the fixture is destroyed, so report.xlsx of one test never
    // meets that of another.
    QTemporaryDir Folder;
};

TEST_F(ReportTableExportTest, TitlesComeFromNameFinalTitleOrText) {
    struct Case {
        TReportColumnTitleSource Source;
        const char* Title;
    };
    // The first case fills two sources, and the column name wins over the final title. The $ signs
    // around the plain text are dropped, a CR LF counts as one blank just like a lone CR, and a
    // title flagged as RTF is reduced to its text. The result is trimmed before it is compared, so
    // blanks at its ends are not checked here.
    for (const Case& c : {Case{{QStringLiteral("Depth"), QStringLiteral("ignored"), false, QString()}, "Depth"},
                          Case{{QString(), QString(), false, QStringLiteral(" $DEPTH$ ")}, "DEPTH"},
                          Case{{QString(), QStringLiteral("Top\r\nlevel\rm"), false, QString()}, "Top level m"},
                          Case{{QString(), QStringLiteral("{\\rtf1 Soil}"), true, QString()}, "Soil"},
                          Case{{QString(), QString(), false, QString()}, ""}})
        EXPECT_EQ(ReportColumnExportTitle(c.Source).trimmed(), QString::fromLatin1(c.Title)) << c.Title;
}

TEST_F(ReportTableExportTest, NumberAndDateCellsReachTheWorkbookAsNumbersAndDates) {
    // The date cells are texts, and 31.12.2023 is a date only when read in the order day, month,
    // year. The format is therefore fixed for this test.
    const ScopedValue order(FormatSettings.ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
    TTestReportTable report;
    // Format 2 with alignment 2 has to come back as the number format #0.00, aligned right, and
    // format 4 with alignment 1 as a centred date. The first column has no default and stays text.
    report.Columns = {Column("Name"), Column("Value", 2, 2), Column("Date", 4, 1)};
    // The second line holds texts that do not fit their columns: 12,5x is no number and 31.99.2023
    // is no date. They must arrive as the same texts instead of being dropped or turned into some
    // other value.
    report.Lines = {{QStringLiteral("B1"), QStringLiteral("12,50"), QStringLiteral("31.12.2023")},
                    {QStringLiteral("B2"), QStringLiteral("12,5x"), QStringLiteral("31.99.2023")}};
    TExcelAdapter excel;
    // The result is the next free row. From row 0 that is one title row and two lines, 0 + 1 + 2 =
    // 3. The second call starts at row 3 of the other sheet, where no titles are written, and
    // gives 3 + 2 = 5.
    EXPECT_EQ(ExportReportToWorksheet(report, excel, 0, 0), 3);
    EXPECT_EQ(ExportReportToWorksheet(report, excel, 1, 3), 5);
    EXPECT_EQ(excel.SheetCount(), 2);
    const QString file = Folder.filePath(QStringLiteral("report.xlsx"));
    excel.SaveToFile(file);
    // The exporter counts rows from 0 and openpyxl from 1, so start row 3 of the second sheet is
    // cell A4, and A1 and A3 must be empty. The type name printed for C2 tells a real date from a
    // text that looks like one, and repr puts quotes around the two values that stayed strings.
    const QString read = Python(
        QStringLiteral("import openpyxl,sys\n"
                       "wb=openpyxl.load_workbook(sys.argv[1])\n"
                       "a,b=wb.worksheets[0],wb.worksheets[1]\n"
                       "print(a['A1'].value,a['B1'].value,a['B2'].value,a['B2'].number_format,a['B2'].alignment.horizontal)\n"
                       "print(type(a['C2'].value).__name__,a['C2'].value.date(),a['C2'].alignment.horizontal)\n"
                       "print(repr(a['B3'].value),repr(a['C3'].value))\n"
                       "print(b['A1'].value,b['A3'].value,b['A4'].value)"),
        {file});
    EXPECT_EQ(read.split(QLatin1Char('\n')),
              QStringList({QStringLiteral("Name Value 12.5 #0.00 right"), QStringLiteral("datetime 2023-12-31 center"),
                           QStringLiteral("'12,5x' '31.99.2023'"), QStringLiteral("None None B1")}));
    // no computed table: the start row comes back and nothing is written
    report.Computed = false;
    TExcelAdapter empty;
    // Row 7 is used so that a returned start row can be told from a plain 0.
    EXPECT_EQ(ExportReportToWorksheet(report, empty, 0, 7), 7);
    EXPECT_EQ(empty.RowCount(), 0);
}

TEST_F(ReportTableExportTest, SeparatedTextKeepsEveryCellInItsColumn) {
    TTestReportTable report;
    report.Columns = {Column("A"), Column(""), Column("C")};
    // These cells hold what a plain join would break on: the separator, quotes and a line break.
    // Semicolon and quotes must survive the reading back, while the CR LF becomes one blank.
    report.Lines = {{QStringLiteral("a;b"), QStringLiteral("say \"hi\""), QStringLiteral("two\r\nlines")}};
    const QString file = Folder.filePath(QStringLiteral("report.csv"));
    // SaveReportSeparatedText takes no separator argument; it uses this global setting. The reader
    // below is given the same semicolon, and the two must agree.
    const ScopedValue separator(FormatSettings.ListSeparator, QLatin1Char(';'));
    SaveReportSeparatedText(report, file);
    // Reading the file with a separate CSV reader checks what the quoting means, not how it is
    // written. The exact text of a line is compared in the next test.
    const TToolRun read =
        RunPdfTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_csv.py"),
                                                       file, QStringLiteral(";"), QStringLiteral("utf-8")});
    // An ASSERT, because after a failed read there is no output worth comparing.
    ASSERT_EQ(read.ExitCode, 0) << read.Output.toStdString();
    EXPECT_EQ(read.Output.trimmed().split(QLatin1Char('\n')),
              QStringList({QStringLiteral("[\"A\", \"C\"]"), QStringLiteral("[\"a;b\", \"say \\\"hi\\\"\", \"two lines\"]")}));
}

TEST_F(ReportTableExportTest, SeparatedLinesLoseTheirLineBreaksAndBlankLinesAreLeftOut) {
    struct Case {
        QStringList Cells;
        const char* Line; // nullptr: no line
    };
    // The cells of the blank line are empty only after trimming, and the line must then vanish
    // entirely instead of being written as two separators. In the last case both cells need quotes
    // around them, and each quote inside is doubled.
    const Case cases[] = {
        {{QStringLiteral("a\rb"), QStringLiteral("x")}, "a b;x"},          // a lone CR is a blank
        {{QStringLiteral("two\r\nlines")}, "two lines"},                  // so is a CR LF
        {{QStringLiteral("c\nd")}, "c d"},                                 // and a bare LF
        {{QStringLiteral("a \r b")}, "a b"},                               // the parts are trimmed
        {{QStringLiteral(" lead"), QStringLiteral("trail ")}, "lead;trail"}, // and so is the line
        {{QString(), QStringLiteral("x")}, ";x"},                          // an empty cell keeps its column
        {{QString(), QStringLiteral(" "), QStringLiteral("\r\n")}, nullptr}, // a blank line is not written
        {{QStringLiteral("a;b"), QStringLiteral("say \"hi\"")}, "\"a;b\";\"say \"\"hi\"\"\""},
    };
    TTestReportTable report;
    // One column against lines of up to three cells: the text is written by the cells of each
    // line, so the short title line does not cut the wider lines below it.
    report.Columns = {Column("A")};
    QStringList expected{QStringLiteral("A")};
    for (const Case& c : cases) {
        // The cases become lines of one report and are exported together. Lines are compared in
        // order, so a case that is wrongly written or left out also shifts those after it.
        report.Lines.push_back(c.Cells);
        if (c.Line) expected << QString::fromUtf8(c.Line);
    }
    EXPECT_EQ(ReportSeparatedText(report, QLatin1Char(';')).ToQStringList(), expected);
}

TEST_F(ReportTableExportTest, TheCommandsWriteTheChosenFileAndShowTheWorkbook) {
    TTestReportTable report;
    report.Columns = {Column("Name")};
    report.Lines = {{QStringLiteral("B1")}};
    QString answer;
    // Answers the file dialog in place of a user. While answer is empty, or if some other dialog
    // appears, it is rejected; otherwise the name is selected and the dialog accepted. The lambda
    // holds answer by reference, so assigning it below steers the next command.
    ExecModalHandler = [&answer](QDialog& ADialog) {
        auto* dialog = qobject_cast<QFileDialog*>(&ADialog);
        if (!dialog || answer.isEmpty()) return int(QDialog::Rejected);
        dialog->selectFile(answer);
        return int(QDialog::Accepted);
    };
    QStringList shown;
    // Collects the file names passed to the document display, so the test can see both which files
    // were shown and how often.
    QuarvoUIBridge().UIOnDisplayDocument = [&shown](const QString& AFileName, TQ_Quarvo*) {
        shown << AFileName;
        return true;
    };
    const QString workbook = Folder.filePath(QStringLiteral("report.xlsx"));
    const QString text = Folder.filePath(QStringLiteral("report.csv"));
    // cancelled: nothing written, nothing shown
    ExportReportToExcel(report);
    ExportReportToCSV(report);
    EXPECT_FALSE(QFile::exists(workbook));
    EXPECT_TRUE(shown.isEmpty());
    // the workbook is written and shown once; the text file is written only
    answer = workbook;
    ExportReportToExcel(report);
    EXPECT_TRUE(QFile::exists(workbook));
    EXPECT_EQ(shown, QStringList{workbook});
    answer = text;
    ExportReportToCSV(report);
    EXPECT_TRUE(QFile::exists(text));
    EXPECT_EQ(shown, QStringList{workbook});
}

TEST_F(ReportTableExportTest, SeveralReportsOfALayoutContinueBelowEachOther) {
    auto layout = CreateRoot<TQClass_Graphic>();
    AddReport(*layout, QStringLiteral("first"));
    AddReport(*layout, QStringLiteral("second"));
    TExcelAdapter master;
    // from row 0: the titles, then the two lines of the first report, the second below without titles
    EXPECT_EQ(layout->ExportExcel(TExcelTarget::ExcelTarget_SFrameOneFile, &master, 0, QString(), false), 5);
    QStringList column;
    for (int row = 0; row < master.RowCount(); ++row) column << master.GetCellValue(row, 0);
    EXPECT_EQ(column, QStringList({QStringLiteral("Name"), QStringLiteral("first.1"), QStringLiteral("first.2"),
                                   QStringLiteral("second.1"), QStringLiteral("second.2")}));
    TExcelAdapter tabs;
    // With one sheet per report, start row 4 does not move the lines: second.1 is found in row 1
    // of the second sheet, right below the title row. The 4 is handed back unchanged.
    EXPECT_EQ(layout->ExportExcel(TExcelTarget::ExcelTarget_OneLayoutReportTabs, &tabs, 4, QString(), false), 4);
    EXPECT_EQ(tabs.SheetCount(), 2);
    tabs.SetActiveWorksheet(1);
    EXPECT_EQ(tabs.GetCellValue(1, 0), QStringLiteral("second.1"));
    // without a master the workbook is written
    const QString file = Folder.filePath(QStringLiteral("layout.xlsx"));
    // Start row 9 does not count for a workbook of its own either. The result is 5, one title row
    // and the four lines counted from row 0.
    EXPECT_EQ(layout->ExportExcel(TExcelTarget::ExcelTarget_SFrameManyFiles, nullptr, 9, file, false), 5);
    EXPECT_TRUE(QFile::exists(file));
    // shown to the user through the document display once written, and only when asked
    QStringList shown;
    QuarvoUIBridge().UIOnDisplayDocument = [&shown](const QString& AFileName, TQ_Quarvo*) {
        shown << AFileName;
        return true;
    };
    layout->ExportExcel(TExcelTarget::ExcelTarget_SFrameManyFiles, nullptr, 0, file, false);
    EXPECT_TRUE(shown.isEmpty());
    layout->ExportExcel(TExcelTarget::ExcelTarget_SFrameManyFiles, nullptr, 0, file, true);
    EXPECT_EQ(shown, QStringList{file});
    // a workbook collected in a master is neither saved nor shown
    layout->ExportExcel(TExcelTarget::ExcelTarget_SFrameOneFile, &master, 0, file, true);
    // The list still holds the one entry from the call before, although the last argument again
    // asked for the display.
    EXPECT_EQ(shown.size(), 1);
    // A file that does not exist is not passed on to the display, so the count stays at 1.
    TExcelAdapter::CheckShowExcelFile(Folder.filePath(QStringLiteral("missing.xlsx")));
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(ReportTableExportTest, AGSLinesAreAddedOnlyBeyondFourAndDataSourcesChange) {
    auto layout = CreateRoot<TQClass_Graphic>();
    // The word AGSExportChangeDatasource in the element name selects this report:
    // ExportAGSSetDatasource turns its Q1 into Q1:P7 and leaves the report named Samples alone.
    TTestReportElement* first = AddReport(*layout, QStringLiteral("Holes AGSExportChangeDatasource"));
    TTestReportElement* second = AddReport(*layout, QStringLiteral("Samples"));
    layout->ExportAGSSetDatasource(QStringLiteral("P7"));
    EXPECT_EQ(first->DataSource, QStringLiteral("Q1:P7"));
    EXPECT_EQ(second->DataSource, QStringLiteral("Q1"));
    first->AGSLines = {QStringLiteral("a"), QStringLiteral("b")};
    second->AGSLines = {QStringLiteral("c"), QStringLiteral("d")};
    TStringList list;
    list.Add(QStringLiteral("before"));
    layout->ExportAGS(list, QString());
    // The limit applies to the lines of all reports together: 2 + 2 = 4 is not more than four, so
    // the list keeps only its earlier entry.
    EXPECT_EQ(list.Count(), 1);
    // The fifth line passes the limit. The export then appends to the list, with an empty line
    // after the earlier entry and the lines in the order of the reports.
    second->AGSLines << QStringLiteral("e");
    layout->ExportAGS(list, QStringLiteral("X"));
    EXPECT_EQ(list.ToQStringList(), QStringList({QStringLiteral("before"), QString(), QStringLiteral("a"),
                                                 QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                                 QStringLiteral("e")}));
    // A text passed to ExportAGS reaches this report too, although its name lacks the word that
    // ExportAGSSetDatasource looks for. The earlier call with an empty text added nothing,
    // otherwise there would be a second colon.
    EXPECT_EQ(second->DataSource, QStringLiteral("Q1:X"));
}

} // namespace
} // namespace quarvo::test
