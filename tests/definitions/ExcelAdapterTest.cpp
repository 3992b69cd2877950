// The spreadsheet adapter between tables and workbooks: tables written with typed cells and read back by openpyxl,
// and worksheets made by openpyxl (.xlsx) and xlwt (.xls) read into tables with typed columns.
#include "definitions/TExcelAdapter.h"

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The tests need this interpreter with the modules that the scripts import; the path is fixed and
// PATH is not searched.
const QString Python = QStringLiteral("/usr/bin/python3");

class ExcelAdapterTest : public QuarvoTest {
protected:
    QString Run(const QStringList& AArguments) {
        // A failing script is reported with its output but does not stop the test, so the caller
        // then goes on with whatever was printed. Trimming removes the line break that print adds
        // at the end.
        const TToolRun run = RunPdfTool(Python, AArguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
        return run.Output.trimmed();
    }
    // The fixture of tests/scripts/make_xlsx.py or make_xls.py.
    QString Fixture(const QString& AScript, const QString& AName) {
        const QString file = Folder.filePath(AName);
        // The script receives the target path as its only argument and writes the workbook there.
        Run({QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/") + AScript, file});
        return file;
    }
    // The fields (name, type letter, length, long name) and the records of a table, one line each.
    static QStringList Describe(TQClass_Table& ATable) {
        // Fields come first and then records, so one list comparison covers the structure and the
        // content. A field line looks like "Col001 C 255 Name", a record line like "a|08:30|...".
        QStringList lines;
        const TQClass_FieldDefs* fields = ATable.TableStructure()->FieldDefs();
        for (int f = 0; f < fields->Count(); ++f) {
            const TQClass_FieldDef* field = fields->FieldDef(f);
            lines << QStringLiteral("%1 %2 %3 %4").arg(field->Field_Name(), field->Field_Type()).arg(field->Field_Len()).arg(field->Field_Long());
        }
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            QStringList values;
            for (int f = 0; f < fields->Count(); ++f) values << ATable.GetRecord(r)->GetValue(f);
            lines << values.join(QLatin1Char('|'));
        }
        return lines;
    }
    // The folder is deleted with the fixture, together with the workbooks that a test put into it.
    QTemporaryDir Folder;
};

// The three records cover a value of each type, a date before the range of spreadsheet dates, and
// a record without any value.
std::unique_ptr<TQClass_Table> TypedTable() {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(QStringLiteral("NAME"), 20, QStringLiteral("Name"));
    fields->AddIntFieldDef(QStringLiteral("COUNT"), QStringLiteral("Count"));
    fields->AddDoubleFieldDef(QStringLiteral("DEPTH"), QStringLiteral("Depth"));
    fields->AddDateFieldDef(QStringLiteral("DAY"), QStringLiteral("Day"));
    fields->AddTimeStampFieldDef(QStringLiteral("STAMP"), QStringLiteral("Stamp"));
    fields->AddMemoFieldDef(QStringLiteral("NOTE"), QStringLiteral("Note"));
    TQClass_Record* full = table->AppendRecord();
    full->SetValue(0, QStringLiteral("B1"));
    full->SetValueInt(1, 42);
    full->SetValueReal(2, 2.5);
    full->SetValueDate(3, 45323);              // 1 February 2024
    // Dates count days from 30 December 1899 and the fraction is the time of day: 0.4375 × 24 =
    // 10.5 hours, hence 10:30.
    full->SetValueTimeStamp(4, 45323.4375);    // 1 February 2024 10:30
    full->SetValue(5, QStringLiteral("long text"));
    TQClass_Record* old = table->AppendRecord();
    old->SetValue(0, QStringLiteral("B2"));
    // Day 0 is 30 December 1899, so -1 is the day before. A worksheet cannot hold it as a date
    // number, so the adapter has to write it as text.
    old->SetValueDate(3, -1);                  // 29 December 1899
    table->AppendRecord();                     // every value empty
    return table;
}

// The same table is connected twice to one adapter. The rows must follow each other, with the
// heading written the first time only.
TEST_F(ExcelAdapterTest, ConnectTableWritesOneHeadingTypedCellsAndOldDatesAsText) {
    // The number formats of the cells and the text of the old date are derived from these
    // settings. Both are restored when the test ends, so other tests keep theirs.
    const ScopedValue date(FormatSettings.ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
    // Minutes are "nn" in this notation but "mm" in a worksheet, so the expected cell format ends
    // in hh:mm:ss.
    const ScopedValue time(FormatSettings.LongTimeFormat, QStringLiteral("hh:nn:ss"));
    const auto table = TypedTable();
    TExcelAdapter excel;
    excel.ConnectTable(*table, TExportHeaderType::meh_Shortname, QString());
    // RowIndex is the next free row, counted from 0: one heading and three records give 4. The
    // second call adds three records and no heading, which gives 7.
    EXPECT_EQ(excel.RowIndex(), 4);
    excel.ConnectTable(*table, TExportHeaderType::meh_Shortname, QString());
    EXPECT_EQ(excel.RowIndex(), 7);
    const QString file = Folder.filePath(QStringLiteral("table.xlsx"));
    excel.SaveToFile(file);
    // The file is read by another library, so the test sees what was really stored: the type, the
    // value and the number format of each cell, not the adapter's own view of them.
    const QString read = Run(
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl,sys\n"
                        "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                        "print(ws.max_row, [c.value for c in ws[1]])\n"
                        "for r in (2,3,4,5,6):\n"
                        "  print('|'.join('%s:%s:%s'%(type(c.value).__name__,c.value,c.number_format) for c in ws[r]))\n"),
         file});
    EXPECT_EQ(read.split(QLatin1Char('\n')),
              // the empty record of the second table writes no cell, so the sheet ends at row 6
              QStringList({QStringLiteral("6 ['NAME', 'COUNT', 'DEPTH', 'DAY', 'STAMP', 'NOTE']"),
                           QStringLiteral("str:B1:General|int:42:General|float:2.5:General|"
                                          "datetime:2024-02-01 00:00:00:dd.mm.yyyy|"
                                          "datetime:2024-02-01 10:30:00:dd.mm.yyyy hh:mm:ss|str:long text:General"),
                           QStringLiteral("str:B2:General|NoneType:None:General|NoneType:None:General|"
                                          "str:29.12.1899:dd.mm.yyyy|NoneType:None:General|NoneType:None:General"),
                           QStringLiteral("NoneType:None:General|NoneType:None:General|NoneType:None:General|"
                                          "NoneType:None:General|NoneType:None:General|NoneType:None:General"),
                           // the second table follows at once, without a heading
                           QStringLiteral("str:B1:General|int:42:General|float:2.5:General|"
                                          "datetime:2024-02-01 00:00:00:dd.mm.yyyy|"
                                          "datetime:2024-02-01 10:30:00:dd.mm.yyyy hh:mm:ss|str:long text:General"),
                           QStringLiteral("str:B2:General|NoneType:None:General|NoneType:None:General|"
                                          "str:29.12.1899:dd.mm.yyyy|NoneType:None:General|NoneType:None:General")}));
}

TEST_F(ExcelAdapterTest, HeadingsFollowTheHeaderType) {
    const auto table = TypedTable();
    struct Case {
        TExportHeaderType Type;
        const char* Heading;
    };
    // Without a heading the first record moves up into row 0, so its name B1 stands where the
    // heading would be.
    for (const Case& c : {Case{TExportHeaderType::meh_None, "B1"}, Case{TExportHeaderType::meh_Shortname, "NAME"},
                          Case{TExportHeaderType::meh_Longname, "Name"}}) {
        // Each case needs a fresh adapter, because a second ConnectTable on the same one writes no
        // heading.
        TExcelAdapter excel;
        excel.ConnectTable(*table, c.Type, QString());
        EXPECT_EQ(excel.GetValue(0, 0), QString::fromLatin1(c.Heading));
    }
}

TEST_F(ExcelAdapterTest, SheetToTableTypesTheColumnsOfXlsxAndXlsAlike) {
    // Col002 is missing because a column without a heading is left out, but the other columns keep
    // the number of their place in the sheet. Times become text of length 5, timestamps get type
    // S, and a column that mixes text and numbers becomes text.
    const QStringList expected = {
        QStringLiteral("Col001 C 255 Name"), QStringLiteral("Col003 C 5 Time"), QStringLiteral("Col004 S 20 When"),
        QStringLiteral("Col005 C 255 Mixed"), QStringLiteral("a|08:30|01.01.2024 00:00:00|n/a"),
        QStringLiteral("b|12:00|01.01.2024 12:00:00|2.5")};
    for (const auto& [script, name] : {std::pair{QStringLiteral("make_xlsx.py"), QStringLiteral("sheet.xlsx")},
                                       std::pair{QStringLiteral("make_xls.py"), QStringLiteral("sheet.xls")}}) {
        TExcelAdapter excel;
        excel.LoadFromFile(Fixture(script, name));
        const auto table = CreateRoot<TQClass_Table>();
        // The sheet is asked for as DATA and found as Data. The call also makes it the active
        // sheet and names the structure after the sheet's own spelling.
        excel.SheetToTable(QStringLiteral("DATA"), true, *table);
        EXPECT_EQ(Describe(*table), expected) << name.toStdString();
        EXPECT_EQ(excel.ActiveWorkSheetCaption(), QStringLiteral("Data"));
        EXPECT_EQ(table->TableStructure()->StructureDescriptor(), QStringLiteral("Data"));
    }
}

// With false as second argument no row is taken as a heading, so the field names serve as long
// names too.
TEST_F(ExcelAdapterTest, SheetToTableWithoutHeadingReadsEveryRowAsText) {
    TExcelAdapter excel;
    excel.LoadFromFile(Fixture(QStringLiteral("make_xlsx.py"), QStringLiteral("sheet.xlsx")));
    const auto table = CreateRoot<TQClass_Table>();
    // an unknown sheet name reads the active sheet, here the first
    excel.SheetToTable(QStringLiteral("nothing"), false, *table);
    EXPECT_EQ(Describe(*table), QStringList({QStringLiteral("Col001 C 255 Col001"), QStringLiteral("only")}));
    const auto data = CreateRoot<TQClass_Table>();
    excel.SheetToTable(QStringLiteral("Data"), false, *data);
    // the heading is the first non-empty cell of each column: every column is text, the second one kept
    EXPECT_EQ(data->RecordCount(), 3);
    // The heading row now counts as a record, which makes three with the two data rows. Column 2
    // is no longer dropped, so "2.5" stands at field index 4 instead of 3.
    EXPECT_EQ(data->TableStructure()->FieldDefs()->Count(), 5);
    EXPECT_EQ(data->GetRecord(2)->GetValue(4), QStringLiteral("2.5"));
}

TEST_F(ExcelAdapterTest, SheetsCaptionsAndSearches) {
    TExcelAdapter excel;
    // A new adapter already has one sheet and can be used without loading a file.
    EXPECT_EQ(excel.ActiveWorkSheetCaption(), QStringLiteral("Sheet1"));
    // The index counts from 0, and sheets that do not exist yet are added up to it: one sheet
    // becomes three.
    excel.SetActiveWorksheet(2);
    EXPECT_EQ(excel.SheetCount(), 3);
    EXPECT_EQ(excel.ActiveSheetIndex(), 2);
    // Characters that a sheet name may not contain become blanks, and the result is cut to 31
    // characters: 15 up to the blank after "g" and 16 digits.
    excel.SetActiveWorkSheetCaption(QStringLiteral("a/b:c[d]*e?f\\g 1234567890123456789012345"));
    EXPECT_EQ(excel.ActiveWorkSheetCaption(), QStringLiteral("a b c d  e f g 1234567890123456"));
    // Nothing but blanks would remain of this caption, so the old one stays.
    excel.SetActiveWorkSheetCaption(QStringLiteral("::"));
    EXPECT_EQ(excel.ActiveWorkSheetCaption(), QStringLiteral("a b c d  e f g 1234567890123456"));
    excel.SetActiveSheetIndex(0);
    excel.SetActiveWorkSheetCaption(QStringLiteral("Sheet3"));
    TStringList sheets;
    excel.GetSheets(sheets);
    EXPECT_EQ(sheets.Text(), QStringLiteral("a b c d  e f g 1234567890123456\r\nSheet2\r\nSheet3\r\n"));
    EXPECT_EQ(excel.ActiveSheetIndex(), 2);

    // The arguments are row and column, both from 0. Column 1 gets values in rows 0, 1 and 3, and
    // row 2 stays empty for the search below.
    excel.SetCellText(0, 1, QStringLiteral(" x "));
    excel.SetCellText(1, 1, QStringLiteral("y"));
    excel.SetCellText(3, 1, QStringLiteral("z"));
    // The blanks around the text are removed when the value is read.
    EXPECT_EQ(excel.GetValue(0, 1), QStringLiteral("x"));
    // A cell outside the used area gives an empty text and no error.
    EXPECT_EQ(excel.GetValue(99, 99), QString());
    EXPECT_EQ(excel.FindStrValue(1, QStringLiteral("y")), 1);
    EXPECT_EQ(excel.FindStrValue(1, QStringLiteral("z")), -1);   // stops at the empty third row
    // The search distinguishes upper and lower case.
    EXPECT_EQ(excel.FindStrValue(1, QStringLiteral("Y")), -1);
}

// The first flag tells whether a format shows a date or a time, the second whether it shows a time
// without any date part; "yyyy-mm-dd hh:mm" therefore sets only the first.
TEST_F(ExcelAdapterTest, NumberFormatsOfDatesAndTimes) {
    struct Case {
        const char* Code;
        bool DateTime;
        bool Time;
    };
    // Letters such as d, h, m and y do not count inside quotes, in a colour like [Red] or after a
    // backslash. [h] is an exception among the brackets, as it stands for elapsed hours. "mm"
    // means minutes beside seconds and months otherwise.
    for (const Case& c : {Case{"General", false, false}, Case{"0.00", false, false}, Case{"#,##0 \"days\"", false, false},
                          Case{"[Red]0.0", false, false}, Case{"dd.mm.yyyy", true, false}, Case{"hh:mm", true, true},
                          Case{"[h]:mm:ss", true, true}, Case{"mm:ss", true, true}, Case{"yyyy-mm-dd hh:mm", true, false},
                          Case{"0.0\\m", false, false}, Case{"[$-407]mmmm", true, false}})
        EXPECT_EQ(std::pair(ExcelFormatIsDateTime(QString::fromLatin1(c.Code)), ExcelFormatIsTime(QString::fromLatin1(c.Code))),
                  std::pair(c.DateTime, c.Time))
            << c.Code;
}

// A load must replace the workbook only once the new file has been read. The cell set at the start
// has to survive all three failed loads.
TEST_F(ExcelAdapterTest, UnreadableFilesRaiseAndKeepTheWorkbook) {
    TExcelAdapter excel;
    excel.SetCellText(0, 0, QStringLiteral("kept"));
    for (const QString& name : {QStringLiteral("missing.xlsx"), QStringLiteral("missing.xls")})
        EXPECT_THROW(excel.LoadFromFile(Folder.filePath(name)), EExcelAdapterError) << name.toStdString();
    // This file exists and has the right extension, so the error has to come from its content.
    const QString text = Folder.filePath(QStringLiteral("text.xls"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no workbook");
    // The text has to be on disk before the adapter opens the file; an open QFile could still hold
    // it in its buffer.
    file.close();
    EXPECT_THROW(excel.LoadFromFile(text), EExcelAdapterError);
    EXPECT_EQ(excel.GetValue(0, 0), QStringLiteral("kept"));
}

} // namespace
