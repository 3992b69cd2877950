// Access files through the connection: the user tables and the rows of a file written by tests/scripts/make_mdb.py
// against what mdbtools' own programs (mdb-tables, mdb-export) read from it, the field types, sorting in memory,
// refused files, and every writing call refused with the file unchanged.
#include "database/QDO_AccessSource.h"
#include "database/TQDOBASDatabase.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;

namespace {

// Gives each test its own temporary folder with a freshly generated site.mdb, and the helpers to
// write variants of it, read its bytes and ask mdbtools for its rows. File is set in SetUp, so the
// helpers that use it rely on SetUp having run.
class AccessSourceTest : public QuarvoTest {
protected:
    // The base class is set up first, then the script writes the database to File. A script that
    // fails is a fatal assertion here, so googletest does not run the test body against a missing
    // file.
    void SetUp() override {
        QuarvoTest::SetUp();
        File = Folder.filePath(QStringLiteral("site.mdb"));
        const TToolRun run = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                        {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_mdb.py"), File});
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
    }
    // Puts the given bytes into a new file of the temporary folder and returns its path. A write
    // that fails is recorded as a test failure, but the path is still returned. An empty array is
    // a valid input: zero bytes written equals its size.
    QString Written(const QString& AName, const QByteArray& ABytes) {
        const QString path = Folder.filePath(AName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ABytes) == ABytes.size());
        return path;
    }
    // Reads the whole file for comparisons byte by byte; a file that cannot be opened gives an
    // empty array.
    QByteArray Bytes(const QString& APath) const {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The rows that mdb-export prints: tab-separated, no quotes, dates as the time stamps of the tables.
    QList<QStringList> Exported(const QString& ATable) const {
        const TToolRun run = RunPdfTool(QStringLiteral("mdb-export"),
                                        {QStringLiteral("-d"), QStringLiteral("\t"), QStringLiteral("-Q"),
                                         QStringLiteral("-T"), QStringLiteral("%d.%m.%Y %H:%M:%S"), File, ATable});
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
        QList<QStringList> rows;
        // Skipping empty parts drops the piece after the last line break, while the split at the
        // tabs below keeps empty columns, so field positions stay aligned. A value holding a tab
        // or a line break would split its row, so tables compared this way must not contain one.
        for (const QString& line : run.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows << line.split(QLatin1Char('\t'));
        return rows;
    }
    static TQClass_FieldDefs& Fields(const TQClass_Table& ATable) { return *ATable.TableStructure()->GetFieldDefs(); }

    // QTemporaryDir deletes the folder with its contents when the fixture object is destroyed, so
    // the files written by a test last until its end.
    QTemporaryDir Folder;
    QString File;
};

// Compares by value, so that "1.50" and "1.5" count as equal although the two readers format
// numbers differently. Both texts must parse completely: two empty texts are not the same number,
// and the caller has to accept those by comparing the texts first.
bool SameNumber(const QString& A, const QString& B) {
    bool a = false, b = false;
    const double x = A.toDouble(&a), y = B.toDouble(&b);
    return a && b && x == y;
}

// Reads the same file twice, through the connection and through mdbtools, and compares table
// names, field names and values. The expected rows therefore come from an independent reader and
// not from constants in the test.
TEST_F(AccessSourceTest, TablesAndRowsAreThoseThatMdbtoolsReads) {
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MDBTEST"));
    db.QDO_OpenMSAccessDataBase(File);
    ASSERT_TRUE(db.IsOpen());
    // An Access file is served by its own source object and not by a native connection, so exactly
    // one of the two pointers is set.
    ASSERT_NE(db.AccessSource(), nullptr);
    EXPECT_EQ(db.NativeFDConnection(), nullptr);

    // user tables only: no system table and no query
    TStringList names;
    db.GetTableNames_AccessOnly(names);
    QStringList listed;
    for (int i = 0; i < names.Count(); ++i) listed << names.Strings(i);
    const TToolRun tables = RunPdfTool(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), File});
    ASSERT_EQ(tables.ExitCode, 0) << tables.Output;
    // List equality includes the order, so the connection must give the tables in the order of
    // mdb-tables. The next check fixes the names too, in case both readers agree on a wrong list.
    EXPECT_EQ(listed, tables.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    EXPECT_EQ(listed, QStringList({QStringLiteral("Borehole"), QStringLiteral("Samples")}));
    // The table is stored as Samples; the lookup ignores case.
    EXPECT_TRUE(db.QDO_TableExists(QStringLiteral("samples")));
    EXPECT_FALSE(db.QDO_TableExists(QStringLiteral("MSysHidden")));

    for (const QString& table : {QStringLiteral("Borehole"), QStringLiteral("Samples")}) {
        SCOPED_TRACE(table.toStdString());
        auto read = CreateRoot<TQClass_Table>();
        db.ReadUnstructuredTableData(table, QStringLiteral("*"), {}, QString(), false, *read,
                                     {TReadTableContentOption::rtcoo_DetectDateTimeFields});
        const QList<QStringList> exported = Exported(table);
        // The first exported line holds the column names, hence one more line than records, and
        // record r is compared with line r + 1. Both size checks are fatal because the loops below
        // index by these counts.
        ASSERT_EQ(exported.size(), read->RecordCount() + 1);
        ASSERT_EQ(exported[0].size(), Fields(*read).Count());
        for (int f = 0; f < Fields(*read).Count(); ++f) EXPECT_EQ(Fields(*read).GetFieldName(f), exported[0][f]);
        for (int r = 0; r < read->RecordCount(); ++r)
            for (int f = 0; f < Fields(*read).Count(); ++f) {
                const QString ours = read->GetRecord(r)->GetValue(f);
                // value(f) gives an empty text where an exported row is shorter than the header,
                // so such a row shows up as a difference instead of an index out of range.
                const QString theirs = exported[r + 1].value(f);
                // mdb-export prints a date before 30 December 1899 wrongly (as 00.01.1900); that one is checked below
                if (ours.startsWith(QLatin1String("29.12.1899")) || ours == theirs || SameNumber(ours, theirs)) continue;
                ADD_FAILURE() << "row " << r << " field " << Fields(*read).GetFieldName(f) << ": " << ours << " / "
                              << theirs;
            }
    }
}

// Checks the type mapping with and without detection of time stamps, then sorting and column
// selection, and last the calls that this source cannot answer because no SQL engine stands behind
// it.
TEST_F(AccessSourceTest, FieldTypesComeFromTheColumnsAndTheOrderIsAppliedInMemory) {
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MDBTEST"));
    db.QDO_OpenMSAccessDataBase(File);
    // The expected definition of one column: its type when read plainly and when date-time
    // detection is on. A Length or Decimals of -1 means that the value is not checked.
    struct Case {
        const char* Name;
        TQuarvoFieldType Plain;
        TQuarvoFieldType Detected;
        int Length;
        int Decimals;
    };
    // The entries stand in the column order of Borehole, since field f is compared with cases[f].
    // Only Drilled differs between the two readings: a date without detection, a time stamp with
    // it.
    const Case cases[] = {
        {"ID", quarft_Int, quarft_Int, -1, -1},           {"Name", quarft_Text, quarft_Text, 50, -1},
        {"Depth [m]", quarft_Double, quarft_Double, -1, -1}, {"Drilled", quarft_Date, quarft_TimeStamp, -1, -1},
        {"Active", quarft_Int, quarft_Int, -1, -1},       {"Cost", quarft_Double, quarft_Double, -1, 4},
        {"Layers", quarft_Int, quarft_Int, -1, -1},       {"Ratio", quarft_Double, quarft_Double, -1, -1},
        {"Note", quarft_Memo, quarft_Memo, -1, -1},       {"Code", quarft_Int, quarft_Int, -1, -1},
    };
    for (const bool detect : {false, true}) {
        auto read = CreateRoot<TQClass_Table>();
        TReadTableContentOptions options;
        if (detect) options.Include(TReadTableContentOption::rtcoo_DetectDateTimeFields);
        ASSERT_EQ(db.ReadUnstructuredTableData(QStringLiteral("Borehole"), QStringLiteral("*"), {},
                                               QStringLiteral("ID"), false, *read, options),
                  3);
        // Fatal, because the loop uses the field index to read cases and a surplus field would
        // read past the array.
        ASSERT_EQ(Fields(*read).Count(), int(std::size(cases)));
        for (int f = 0; f < Fields(*read).Count(); ++f) {
            const TQClass_FieldDef& field = *Fields(*read).FieldDef(f);
            SCOPED_TRACE(cases[f].Name);
            EXPECT_EQ(field.Field_Name(), QString::fromUtf8(cases[f].Name));
            EXPECT_EQ(field.FieldTypeType(), detect ? cases[f].Detected : cases[f].Plain);
            if (cases[f].Length > 0) {
                EXPECT_EQ(field.Field_Len(), cases[f].Length);
            }
            // Zero would be a real number of decimals, so the test here is >= 0, unlike the length
            // above, where zero is left unchecked.
            if (cases[f].Decimals >= 0) {
                EXPECT_EQ(field.Field_Dec(), cases[f].Decimals);
            }
        }
        // stored 2, 1, 3; read ordered by ID
        EXPECT_EQ(read->GetRecord(0)->GetValue(QStringLiteral("ID")), QStringLiteral("1"));
        EXPECT_EQ(read->GetRecord(1)->GetValue(QStringLiteral("ID")), QStringLiteral("2"));
        // A yes/no value arrives as the integer text 1 or 0, in line with the integer type
        // expected for Active.
        EXPECT_EQ(read->GetRecord(0)->GetValue(QStringLiteral("Active")), QStringLiteral("1"));
        EXPECT_EQ(read->GetRecord(1)->GetValue(QStringLiteral("Active")), QStringLiteral("0"));
        // The umlaut shows that text outside ASCII survives the reading.
        EXPECT_EQ(read->GetRecord(1)->GetValue(QStringLiteral("Name")), QStringLiteral("B2 Ölweg"));
        // a date before 30 December 1899 with its time of day; a stamp keeps the time, a date drops it
        EXPECT_EQ(read->GetRecord(1)->GetValue(QStringLiteral("Drilled")),
                  detect ? QStringLiteral("29.12.1899 06:00:00") : QStringLiteral("29.12.1899"));
        EXPECT_EQ(read->GetRecord(0)->GetValue(QStringLiteral("Drilled")),
                  detect ? QStringLiteral("01.01.2024 12:00:00") : QStringLiteral("01.01.2024"));
        // empty columns give no values
        EXPECT_TRUE(read->GetRecord(2)->GetValueEmpty(1));
        // Columns 1 and 2 are Name and Depth [m]; the empty name of this record matters again in
        // the descending sort below.
        EXPECT_TRUE(read->GetRecord(2)->GetValueEmpty(2));
        EXPECT_EQ(read->GetRecord(0)->GetValue(QStringLiteral("Note")), QStringLiteral("Clay, then sand"));
        // a memo on a chain of pages comes whole
        EXPECT_EQ(read->GetRecord(2)->GetValue(QStringLiteral("Note")), QString(9999, QChar(0x20AC)) + QLatin1Char('!'));
    }

    // descending, empty names last; named columns in the order asked
    auto read = CreateRoot<TQClass_Table>();
    db.ReadUnstructuredTableData(QStringLiteral("Borehole"), QStringLiteral("Name, ID"), {},
                                 QStringLiteral("Name DESC"), false, *read, {});
    ASSERT_EQ(Fields(*read).Count(), 2);
    EXPECT_EQ(Fields(*read).GetFieldName(0), QStringLiteral("Name"));
    QStringList ids;
    // ID is column 1 here because the names were asked for as "Name, ID"; in the file it comes
    // first.
    for (int r = 0; r < read->RecordCount(); ++r) ids << read->GetRecord(r)->GetValue(1);
    // Record 3 has the empty name and stays at the end, although the order is descending.
    EXPECT_EQ(ids, QStringList({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));

    // what needs SQL is refused: a condition, DISTINCT, a statement
    const QString refused = GetTextFmt(2060, {QStringLiteral("MSAcc")});
    // True only if the call throws an Exception whose lines contain the refusal text. A call that
    // succeeds gives false, and so does one that fails for another reason, so an unrelated error
    // cannot pass as a refusal.
    const auto refusedBy = [&](const std::function<void()>& ACall) {
        try {
            ACall();
        } catch (const Exception& E) {
            return ErrorLinesText(E, false).contains(refused);
        }
        return false;
    };
    auto other = CreateRoot<TQClass_Table>();
    EXPECT_TRUE(refusedBy([&] {
        db.ReadUnstructuredTableData(QStringLiteral("Borehole"), QStringLiteral("*"),
                                     TQDOBASDatabase::SQL_GetProjectIDCondition(QStringLiteral("P")), QString(),
                                     false, *other, {});
    }));
    EXPECT_TRUE(refusedBy([&] {
        db.ReadUnstructuredTableData(QStringLiteral("Borehole"), QStringLiteral("*"), {}, QString(), true, *other, {});
    }));
    // Counting is refused even with an empty condition, because it is the statement itself that
    // the source cannot run.
    EXPECT_TRUE(refusedBy([&] { db.GetRecordCount(QStringLiteral("Borehole"), QStringLiteral("*"), {}); }));
    // a table the file lacks
    EXPECT_THROW(db.ReadUnstructuredTableData(QStringLiteral("Nothing"), QStringLiteral("*"), {}, QString(), false,
                                              *other, {}),
                 EQuarvoError);
}

// Takes the file's bytes before opening, tries the writing calls, runs the structure check, closes
// the database and compares the bytes again. The final comparison would also reveal a call that
// wrote something before it reported the refusal.
TEST_F(AccessSourceTest, WritingIsRefusedBeforeAnythingIsWrittenAndTheCheckComparesColumns) {
    const QByteArray before = Bytes(File);
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MDBTEST"));
    db.QDO_OpenMSAccessDataBase(File);
    const QString refused = GetTextFmt(2060, {QStringLiteral("MSAcc")});

    // These definitions serve three purposes: the structure of the table to be created, the field
    // to be added (index 1, Label), and the columns that the later check must find in Samples.
    auto defs = CreateRoot<TQClass_FieldDefs>();
    defs->AddIntFieldDef(QStringLiteral("ID"), QString());
    defs->AddTextFieldDef(QStringLiteral("Label"), 20, QString());
    // One filled row, so that the insert has something to write and cannot succeed merely for lack
    // of data.
    auto rows = CreateRoot<TQClass_Table>();
    rows->TableStructure()->GetFieldDefs()->AssignClass(defs.get());
    rows->AppendRecord()->SetValue(0, QStringLiteral("9"));

    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"ExecuteSQL", [&] { db.ExecuteSQL(QStringLiteral("DELETE FROM Samples")); }},
        {"CreateTableInDB", [&] { db.CreateTableInDB(*defs, QStringLiteral("NEWTAB")); }},
        {"InsertTableData", [&] { db.InsertTableData(QStringLiteral("Samples"), *rows, true); }},
        {"DeleteTableData", [&] { db.DeleteTableData(QStringLiteral("Samples"), {}); }},
        {"CheckOrCreate", [&] {
             // NEWTAB does not exist in the file, so this action would have to create it. The
             // plain check further down needs no writing and is therefore allowed.
             db.CheckTableInDB(QStringLiteral("NEWTAB"), TDDLAction::tddl_CheckOrCreate, *defs,
                               {TCheckTableOption::ctopt_RaiseException}, QString());
         }},
        {"Drop", [&] { db.DoNotUse_DropTableInDB(QStringLiteral("Samples")); }},
        {"AddField", [&] { db.AlterTableAddField(QStringLiteral("Samples"), *defs->FieldDef(1)); }},
        {"Transaction", [&] { db.QDO_BeginTransaction(); }},
    };
    // ADD_FAILURE does not end the loop, so one call that is not refused is reported by its name
    // and the remaining ones are still tried.
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        try {
            write();
            ADD_FAILURE() << "not refused";
        } catch (const Exception& E) {
            EXPECT_TRUE(ErrorLinesText(E, false).contains(refused)) << E.Message;
        }
    }

    // the check of an existing table compares its columns, without writing
    db.CheckTableInDB(QStringLiteral("Samples"), TDDLAction::tddl_Check, *defs,
                      {TCheckTableOption::ctopt_RaiseException}, QString());
    // Differs from the definitions that passed: ID is a text instead of an integer, and Other
    // stands in place of Label.
    auto wrong = CreateRoot<TQClass_FieldDefs>();
    wrong->AddTextFieldDef(QStringLiteral("ID"), 20, QString());
    wrong->AddTextFieldDef(QStringLiteral("Other"), 20, QString());
    try {
        db.CheckTableInDB(QStringLiteral("Samples"), TDDLAction::tddl_Check, *wrong,
                          {TCheckTableOption::ctopt_RaiseException}, QString());
        ADD_FAILURE() << "a different structure passed the check";
    } catch (const Exception& E) {
        // The error must come from the comparison of the columns. With the refusal text in it, the
        // check would have been turned away without comparing anything.
        EXPECT_FALSE(ErrorLinesText(E, false).contains(refused)) << E.Message;
    }
    // Closing releases the source, and the file is read again only after that.
    db.QDO_CloseDataBase();
    EXPECT_EQ(db.AccessSource(), nullptr);
    EXPECT_EQ(Bytes(File), before);
}

// Tries damaged files on disk, then a missing file, then the same kinds of damage in a memory
// buffer.
TEST_F(AccessSourceTest, FilesThatAreNoAccessDatabaseAreRefused) {
    const QByteArray good = Bytes(File);
    // QByteArray detaches on writing, so changing this copy leaves good intact for the later
    // cases.
    QByteArray noCatalogue = good;
    noCatalogue[2 * 4096] = '\x07'; // the catalogue's definition page is no definition page
    const QString refused = GetTextFmt(2060, {QStringLiteral("MSAcc")});
    // The four cases fail at different depths: a text that is no database at all, a file cut after
    // its first 4096 bytes, a full-length file with one wrong byte at offset 8192, and an empty
    // file.
    for (const QString& file :
         {Written(QStringLiteral("text.accdb"), "no database"),
          Written(QStringLiteral("header.mdb"), good.left(4096)), Written(QStringLiteral("catalogue.mdb"), noCatalogue),
          Written(QStringLiteral("empty.mdb"), QByteArray())}) {
        SCOPED_TRACE(file.toStdString());
        TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MDBTEST"));
        try {
            db.QDO_OpenMSAccessDataBase(file);
            ADD_FAILURE() << "opened";
        } catch (const Exception& E) {
            EXPECT_TRUE(ErrorLinesText(E, false).contains(refused)) << E.Message;
        }
        // A failed opening must leave the object closed and without a source, not half open.
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(db.AccessSource(), nullptr);
    }
    // a missing file is named as such, not as a driver that is not supported
    const QString missing = Folder.filePath(QStringLiteral("missing.mdb"));
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MDBTEST"));
    try {
        db.QDO_OpenMSAccessDataBase(missing);
        ADD_FAILURE() << "opened";
    } catch (const Exception& E) {
        const QString text = ErrorLinesText(E, false);
        // The message must contain the path of the missing file, and the refusal text must be
        // absent, so that the user can tell a wrong path from an unsupported file.
        EXPECT_TRUE(text.contains(GetTextFmt(3692, {missing}))) << E.Message;
        EXPECT_TRUE(text.contains(GetTextFmt(4231, {GetText(7679)}))) << E.Message;
        EXPECT_FALSE(text.contains(refused)) << E.Message;
    }
    EXPECT_FALSE(db.IsOpen());
    // the same bytes in memory
    EXPECT_EQ(TQDOAccessSource::OpenBuffer(good)->TableNames(),
              QStringList({QStringLiteral("Borehole"), QStringLiteral("Samples")}));
    // Only the byte at offset 0x14 changes; the rest is the database that was just opened from
    // memory.
    QByteArray unknownVersion = good;
    unknownVersion[0x14] = '\x09';
    EXPECT_THROW(TQDOAccessSource::OpenBuffer(unknownVersion), EQuarvoError);
    // Keeps 8292 bytes, so the buffer ends 100 bytes into the catalogue's definition page, which
    // begins at offset 8192. The reader must report the incomplete page as an EQuarvoError.
    EXPECT_THROW(TQDOAccessSource::OpenBuffer(good.left(2 * 4096 + 100)), EQuarvoError);
}

} // namespace
