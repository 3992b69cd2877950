// The import reader: file types from their names, delimited text by each separator, the header switch, units from
// column names, the by-column layout and its undoing, workbooks loaded in the background (also a damaged one), and
// Access files read through the database layer, and those it refuses without a connection left open.
#include "exchange/import/QuarvoImportHelper.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TExcelAdapter.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ImportHelperTest : public QuarvoTest {
protected:
    QString Written(const QString& AName, const QByteArray& ABytes) {
        const QString path = Folder.filePath(AName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ABytes) == ABytes.size()) << path.toStdString();
        return path;
    }
    QString Workbook() {
        const QString file = Folder.filePath(QStringLiteral("sheet.xlsx"));
        const TToolRun run = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                        {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_xlsx.py"), file});
        EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
        return file;
    }
    static QStringList FieldNames(const TQuarvoImportHelper& AHelper) {
        TStringList names;
        AHelper.GetSourceFieldNames(names);
        QStringList result;
        for (int i = 0; i < names.Count(); ++i) result << names.Strings(i);
        return result;
    }
    static QStringList Row(const TQClass_Table& ATable, int ARecord) {
        QStringList values;
        for (int f = 0; f < ATable.TableStructure()->FieldDefs()->Count(); ++f) values << ATable.GetRecord(ARecord)->GetValue(f);
        return values;
    }
    // Lets queued events run until the condition holds or five seconds passed.
    static bool WaitFor(const std::function<bool()>& ACondition) {
        QElapsedTimer timer;
        timer.start();
        while (!ACondition() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ACondition();
    }
    QTemporaryDir Folder;
};

TEST_F(ImportHelperTest, FileTypesFollowTheExtension) {
    struct Case {
        const char* Name;
        TQuarvoImportFileType Type;
    };
    for (const Case& c : {Case{"a.xls", TQuarvoImportFileType::qift_xls}, Case{"a.Xlsx", TQuarvoImportFileType::qift_xls2007},
                          Case{"a.XLSX", TQuarvoImportFileType::qift_xls2007}, Case{"a.mdb", TQuarvoImportFileType::qift_mdb},
                          Case{"a.accdb", TQuarvoImportFileType::qift_mdb}, Case{"a.SHP", TQuarvoImportFileType::qift_shp},
                          Case{"a.CSV", TQuarvoImportFileType::qift_txt}, Case{"a.dat", TQuarvoImportFileType::qift_txt},
                          Case{"noextension", TQuarvoImportFileType::qift_txt}})
        EXPECT_EQ(ImportFileTypeOfName(QString::fromLatin1(c.Name)), c.Type) << c.Name;
    TQuarvoImportHelper helper;
    EXPECT_EQ(helper.SelectedFileType(), TQuarvoImportFileType::qift_noselected);
    EXPECT_EQ(helper.TableListLabel(), QStringLiteral("Tables:"));
    EXPECT_TRUE(helper.FirstLineHeader());
    helper.SetSelectedFile(Folder.filePath(QStringLiteral("levels.csv")));
    EXPECT_EQ(helper.TableListLabel(), QStringLiteral("Separators:"));
    EXPECT_EQ(helper.TableNames().Text(), QStringLiteral(",\r\n;\r\n/\r\n\\\r\nTAB\r\nSpace\r\n"));
    helper.SetSelectedFile(Folder.filePath(QStringLiteral("ways.shp")));
    EXPECT_EQ(helper.TableNames().Text(), QStringLiteral("ways.shp\r\n"));
}

TEST_F(ImportHelperTest, EachSeparatorReadsItsColumns) {
    struct Case {
        const char* Entry;
        char Separator;
    };
    for (const Case& c : {Case{",", ','}, Case{";", ';'}, Case{"/", '/'}, Case{"\\", '\\'}, Case{"TAB", '\t'},
                          Case{"Space", ' '}}) {
        QByteArray text = "ID;DEPTH\r\nB1;2.5\r\nB2;3\r\n";
        text.replace(';', c.Separator);
        TQuarvoImportHelper helper;
        helper.SetSelectedFile(Written(QStringLiteral("data.txt"), text));
        helper.SetSelectedTable(QString::fromLatin1(c.Entry));
        ASSERT_TRUE(helper.HasImportData()) << c.Entry;
        EXPECT_EQ(FieldNames(helper), QStringList({QStringLiteral("ID"), QStringLiteral("DEPTH")})) << c.Entry;
        EXPECT_EQ(Row(*helper.ImportData(), 1), QStringList({QStringLiteral("B2"), QStringLiteral("3")})) << c.Entry;
        EXPECT_EQ(helper.SelectedTable(), QString::fromLatin1(c.Entry));
        EXPECT_EQ(helper.OriginalStructure()->Count(), 2);
    }
}

TEST_F(ImportHelperTest, TheHeaderSwitchReadsTheTextAgainAndUnitsComeFromTheNames) {
    TQuarvoImportHelper helper;
    helper.SetSelectedFile(Written(QStringLiteral("data.csv"), "ID;Depth [m];a [b] c [d]\r\nB1;2.5;x\r\n"));
    helper.SetSelectedTable(QStringLiteral(";"));
    ASSERT_EQ(helper.ImportData()->RecordCount(), 1);
    const TQClass_FieldDefs* fields = helper.ImportData()->TableStructure()->FieldDefs();
    EXPECT_EQ(fields->FieldDef(1)->Field_Name(), QStringLiteral("Depth"));
    EXPECT_EQ(fields->FieldDef(1)->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(fields->FieldDef(2)->Field_Name(), QStringLiteral("a [b] c [d]"));
    EXPECT_EQ(fields->FieldDef(2)->Field_Unit(), QString());
    helper.SetFirstLineHeader(false);
    ASSERT_EQ(helper.ImportData()->RecordCount(), 2);
    EXPECT_EQ(Row(*helper.ImportData(), 0).first(), QStringLiteral("ID"));
}

TEST_F(ImportHelperTest, TheByColumnLayoutFoldsTheRowsAndTheOriginalComesBack) {
    TQuarvoImportHelper helper;
    helper.SetSelectedFile(Written(QStringLiteral("long.csv"), "SMP;PAR;VAL\r\nS1;pH;7\r\nS1;T;12\r\nS2;pH;6.5\r\n"));
    helper.SetSelectedTable(QStringLiteral(";"));
    auto options = CreateRoot<TQClass_QMesImportDataSourceLDM>();
    options->GroupFields()->AddString(QStringLiteral("SMP"));
    options->SetParameterField(QStringLiteral("PAR"));
    options->SetValueField(QStringLiteral("VAL"));
    helper.TransformDataSourceLDM(options.get());
    ASSERT_EQ(helper.ImportData()->RecordCount(), 2);
    EXPECT_EQ(FieldNames(helper).mid(0, 3), QStringList({QStringLiteral("SMP"), QStringLiteral("pH"), QStringLiteral("T")}));
    helper.RestoreOriginalData();
    EXPECT_EQ(helper.ImportData()->RecordCount(), 3);
    // options that do not fit leave the table as it is
    options->SetValueField(QStringLiteral("NOTHERE"));
    helper.TransformDataSourceLDM(options.get());
    EXPECT_EQ(helper.ImportData()->RecordCount(), 3);
    // a file without Octoware records neither
    helper.TransformDataSourceOctoware();
    EXPECT_EQ(helper.ImportData()->RecordCount(), 3);
}

TEST_F(ImportHelperTest, FieldContentsAreTheFirstTenValues) {
    QByteArray text = "ID;EMPTY;LONG\r\n";
    for (int i = 0; i < 12; ++i) text += "B" + QByteArray::number(i) + ";;" + QByteArray(20, char('a' + i)) + "\r\n";
    TQuarvoImportHelper helper;
    helper.SetSelectedFile(Written(QStringLiteral("values.csv"), text));
    helper.SetSelectedTable(QStringLiteral(";"));
    EXPECT_EQ(helper.GetFieldContents(QStringLiteral("ID")),
              QStringLiteral("ID  Content: B0; B1; B2; B3; B4; B5; B6; B7; B8; B9"));
    EXPECT_EQ(helper.GetFieldContents(QStringLiteral("EMPTY")), QStringLiteral("EMPTY  Content: "));
    const QString cut = helper.GetFieldContents(QStringLiteral("LONG"));
    EXPECT_EQ(cut.size(), 123);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("...")));
    EXPECT_EQ(helper.GetFieldContents(QStringLiteral("NONE")), QString());
}

TEST_F(ImportHelperTest, AWorkbookLoadsInTheBackgroundAndASheetWaitsForIt) {
    const QString file = Workbook();
    int started = 0, finished = 0;
    TQuarvoImportHelper helper;
    helper.OnStartOpen = [&](TQuarvoImportHelper*) { ++started; };
    helper.OnFinishOpen = [&](TQuarvoImportHelper*) { ++finished; };
    helper.SetSelectedFile(file);
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(WaitFor([&] { return finished == 1; }));
    EXPECT_EQ(helper.TableNames().Text(), QStringLiteral("Data\r\nZeta\r\n"));

    // the sheet chosen right after the file: the call waits and hands the list over itself
    helper.SetSelectedFile(file);
    helper.SetSelectedTable(QStringLiteral("Data"));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(helper.TableNames().Count(), 2);
    ASSERT_TRUE(helper.HasImportData());
    EXPECT_EQ(FieldNames(helper), QStringList({QStringLiteral("Name"), QStringLiteral("Time"), QStringLiteral("When"),
                                               QStringLiteral("Mixed")}));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 2);   // the queued hand-back found nothing left to do
    helper.SetFirstLineHeader(false);
    EXPECT_EQ(helper.ImportData()->RecordCount(), 3);
}

TEST_F(ImportHelperTest, ADamagedWorkbookShowsItsErrorAndStillFinishes) {
    QStringList shown;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { shown << QString::fromUtf8(E.what()); };
    int finished = 0;
    TQuarvoImportHelper helper;
    helper.OnFinishOpen = [&](TQuarvoImportHelper*) { ++finished; };
    helper.SetSelectedFile(Written(QStringLiteral("damaged.xlsx"), "PK\x03\x04 broken"));
    ASSERT_TRUE(WaitFor([&] { return finished == 1; }));
    EXPECT_EQ(helper.TableNames().Count(), 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("damaged.xlsx")));

    // chosen at once, the sheet raises the load's error and the helper keeps no table
    helper.SetSelectedFile(Written(QStringLiteral("damaged2.xlsx"), "no zip"));
    EXPECT_THROW(helper.SetSelectedTable(QStringLiteral("Data")), EExcelAdapterError);
    EXPECT_EQ(helper.ImportData(), nullptr);
    EXPECT_EQ(helper.SelectedTable(), QString());
}

TEST_F(ImportHelperTest, AnAccessFileListsItsTablesAndTheHeaderSwitchDoesNotReadItAgain) {
    const QString file = Folder.filePath(QStringLiteral("site.mdb"));
    const TToolRun made = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_mdb.py"), file});
    ASSERT_EQ(made.ExitCode, 0) << made.Output;
    TQuarvoImportHelper helper;
    helper.SetSelectedFile(file);
    EXPECT_EQ(helper.TableNames().Count(), 2);
    EXPECT_EQ(helper.TableNames().Strings(0), QStringLiteral("Borehole"));
    helper.SetSelectedTable(QStringLiteral("Borehole"));
    ASSERT_EQ(helper.ImportData()->RecordCount(), 3);
    EXPECT_EQ(FieldNames(helper).mid(0, 3),
              QStringList({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Depth")}));
    const TQClass_FieldDefs* fields = helper.ImportData()->TableStructure()->FieldDefs();
    EXPECT_EQ(fields->FieldDef(2)->Field_Unit(), QStringLiteral("m"));
    // the date and time column is a time stamp for the import
    EXPECT_EQ(fields->FieldDef(3)->FieldTypeType(), TQuarvoFieldType::quarft_TimeStamp);
    EXPECT_EQ(Row(*helper.ImportData(), 0).mid(0, 4),
              QStringList({QStringLiteral("2"), QStringLiteral("B2 Ölweg"), QStringLiteral("0"),
                           QStringLiteral("29.12.1899 06:00:00")}));

    // rows deleted from the import table stay deleted: the switch does not read the file again
    helper.ImportData()->DeleteRecord(0);
    helper.SetFirstLineHeader(false);
    EXPECT_EQ(helper.ImportData()->RecordCount(), 2);
    EXPECT_FALSE(QSqlDatabase::connectionNames().contains(QStringLiteral("MDBIMPORT")));
}

TEST_F(ImportHelperTest, AccessFilesThatCannotBeOpenedRaiseAndLeaveNoConnection) {
    const QString refused = GetTextFmt(2060, {QStringLiteral("MSAcc")}).section(QLatin1Char('\''), 0, 0);
    const QString missing = Folder.filePath(QStringLiteral("missing.mdb"));
    for (const QString& file : {missing,
                                Written(QStringLiteral("damaged.mdb"), QByteArray("\0\1\0\0Standard Jet DB", 19)),
                                Written(QStringLiteral("text.accdb"), "no database")}) {
        TQuarvoImportHelper helper;
        try {
            helper.SetSelectedFile(file);
            ADD_FAILURE() << file.toStdString();
        } catch (const Exception& E) {
            // a missing file is named as missing; a file that does not read is refused
            EXPECT_TRUE(E.Message.contains(file == missing ? GetTextFmt(3692, {missing}) : refused))
                << E.Message.toStdString();
        }
        EXPECT_EQ(helper.TableNames().Count(), 0);
        EXPECT_FALSE(QSqlDatabase::connectionNames().contains(QStringLiteral("MDBIMPORT")));
    }
}

} // namespace
