// Table contents as delimited text and back, the Maxima matrix, the diagnostic file, the joined sample time stamp,
// spreadsheet dates, data-sequence blobs and the long-table and Octoware measurement files.
#include "RecordTableFixture.h"
#include "UnitCatalogueFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/CodeStringsTestSupport.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QMesImportRecordInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The cases fill small tables, run one or more table conversions on them and compare field names,
// record values, text lines or raw file bytes with literal expectations. Fields are addressed by
// position, so the order of the definitions passed to MakeTable decides which index a value goes
// to. Some conversions change their table in place, and later checks in the same case build on
// that result, so the order of the calls matters. The decimal separator and the dictionary
// registration are globals; a case that depends on a particular value sets it before the call
// under test.
class TableTextTest : public QuarvoTest {};

// Decodes the literals as UTF-8, so a test line may also hold characters outside ASCII.
TStringList Lines(std::initializer_list<const char*> ALines) {
    TStringList list;
    for (const char* line : ALines) list.Add(QString::fromUtf8(line));
    return list;
}

// Joins the names in definition order, so one comparison checks names, count and order together. A
// table without fields gives an empty string.
QString FieldNames(const TQClass_Table& ATable) {
    QStringList names;
    for (int i = 0; i < ATable.TableStructure()->FieldDefs()->Count(); ++i)
        names << ATable.TableStructure()->FieldDefs()->FieldDef(i)->Field_Name();
    return names.join(QLatin1Char('|'));
}

// Opens without text translation, so CR LF pairs stay visible to the comparison. A file that
// cannot be opened gives the same empty array as an empty file; compare with non-empty bytes to
// notice a missing one.
QByteArray ReadBytes(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failed open leaves just this helper, and the
// calling test goes on. The file is closed on return, so the content is on hand for the code under
// test.
void WriteBytes(const QString& AFileName, const QByteArray& ABytes) {
    QFile file(AFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
}

TEST_F(TableTextTest, ReadingDelimitedLines) {
    auto table = MakeTable({});
    // The header names two columns but the data line has three parts. The surplus part gets a
    // field of its own, with a name counted from one: index 2 becomes "Col 3".
    table->ReadFromASCII(Lines({"a;b", "1;2;3"}), QLatin1Char(';'), true);
    EXPECT_EQ(FieldNames(*table).toUpper(), QStringLiteral("A|B|COL 3"));
    EXPECT_EQ(table->TableStructure()->FieldDefs()->FieldDef(2)->Field_Len(), 255);
    ASSERT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("3"));

    // Four blanks between two values leave one empty part.
    auto blanks = MakeTable({});
    // Splitting at each blank would give five parts. Three are expected: "x", one empty part and
    // "y". Without a header line, this line itself is the record.
    blanks->ReadFromASCII(Lines({"x    y"}), QLatin1Char(' '), false);
    ASSERT_EQ(blanks->RecordCount(), 1);
    EXPECT_EQ(blanks->TableStructure()->FieldDefs()->Count(), 3);
    EXPECT_TRUE(blanks->GetRecord(0)->GetValue(1).isEmpty());
    EXPECT_EQ(blanks->GetRecord(0)->GetValue(2), QStringLiteral("y"));
}

TEST_F(TableTextTest, WritingDelimitedLines) {
    // The values cover the decimal sign cases: a number, a text with a dot, a zero and a lone dot.
    auto table = MakeTable({{"PH", "N", 10, 2}, {"NAME", "C", 10, 0}, {"ZERO", "N", 10, 1}, {"ONE", "C", 1, 0}});
    table->TableStructure()->FieldDefs()->FieldDef(0)->SetField_Unit(QStringLiteral("mg/l"));
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(0, QStringLiteral("1.5"));
    record->SetValue(1, QStringLiteral("A.B"));
    record->SetValue(2, QStringLiteral("0.0"));
    record->SetValue(3, QStringLiteral("."));
    TStringList lines;
    // With ";" as delimiter, dots turn into commas even in the text field, so "A.B" becomes "A,B".
    // The zero "0.0" and the lone "." are left alone.
    table->CreateASCII(lines, QLatin1Char(';'), TExportHeaderType::meh_ShortWithUnit, QString());
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("PH [mg/l];NAME;ZERO;ONE"));
    EXPECT_EQ(lines[1], QStringLiteral("1,5;A,B;0.0;."));

    TStringList plain;
    // With a tab, the same record keeps its dots, and without a header the record is the single
    // line.
    table->CreateASCII(plain, QLatin1Char('\t'), TExportHeaderType::meh_None, QString());
    ASSERT_EQ(plain.Count(), 1);
    EXPECT_EQ(plain[0], QStringLiteral("1.5\tA.B\t0.0\t."));

    // Without field definitions every record writes 255 columns.
    auto bare = CreateRoot<TQClass_Table>();
    bare->AppendRecord()->SetValue(0, QStringLiteral("v"));
    TStringList wide;
    bare->CreateASCII(wide, QLatin1Char(','), TExportHeaderType::meh_Shortname, QString());
    // A short-name header was asked for, but with no fields to name no header line appears. The
    // one line is "v" followed by 254 delimiters, which makes 255 columns.
    ASSERT_EQ(wide.Count(), 1);
    EXPECT_EQ(wide[0], QStringLiteral("v") + QString(254, QLatin1Char(',')));
}

// The unit in the header is the unit of the asked unit system, the stored one in a unit system without view.
TEST_F(TableTextTest, TheHeaderShowsTheUnitOfTheUnitSystem) {
    InstallMetreFootUnits();
    auto table = MakeTable({{"DEPTH", "N", 20, 4}, {"NAME", "C", 10, 0}});
    TQClass_FieldDef* depth = table->TableStructure()->FieldDefs()->FieldDef(0);
    depth->SetField_Unit(QStringLiteral("m"));
    // The long name already carries a unit in brackets. The long header has to replace it, giving
    // "Depth [ft]" and not "Depth [m] [ft]".
    depth->SetField_Long(QStringLiteral("Depth [m]"));
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("ft"));
    // Ties the foot view to the one unit system. The case with an empty unit system finds no view
    // and falls back to the stored "m".
    view->UnitSystems()->AddString(USCustomaryUnitSystem);
    const struct {
        TExportHeaderType Header;
        QString UnitSystem;
        const char* Expected;
    } cases[] = {
        {TExportHeaderType::meh_ShortWithUnit, USCustomaryUnitSystem, "DEPTH [ft];NAME"},
        {TExportHeaderType::meh_LongWithUnit, USCustomaryUnitSystem, "Depth [ft];NAME"},
        {TExportHeaderType::meh_ShortWithUnit, QString(), "DEPTH [m];NAME"},
        {TExportHeaderType::meh_Shortname, USCustomaryUnitSystem, "DEPTH;NAME"},
    };
    for (const auto& c : cases) {
        TStringList lines;
        table->CreateASCII(lines, QLatin1Char(';'), c.Header, c.UnitSystem);
        // The table has no records, so the header is the whole output. NAME has no unit and
        // appears without brackets.
        ASSERT_EQ(lines.Count(), 1);
        EXPECT_EQ(lines[0], QLatin1String(c.Expected)) << int(c.Header) << c.UnitSystem.toStdString();
    }
}

// Only the fields whose dictionary recodes are rewritten: the content of a field of another dictionary stays as it
// was entered, also where the code parser would write it otherwise.
TEST_F(TableTextTest, RecodingRewritesOnlyFieldsOfRecodingDictionaries) {
    // The global takes the object over from the owning pointer, and the dictionaries are then
    // added through it.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    AddCodeStringDictionaries(*QuarvoDictionaryRegistration);
    TQClass_Dictionary* soil = QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    // Sets bit 7 and keeps the options already present.
    soil->Description()->SetOptions(soil->Description()->Options() | (1u << 7));   // writes database codes
    soil->Codes()->FindCode(QStringLiteral("sa"), false)->SetCodeDB(QStringLiteral("SA"));
    TQClass_Dictionary* plain = QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("MAIN"));
    // MAIN gets the same database code as SOIL but not the option bit. An unchanged NOTE therefore
    // shows that a database code alone does not cause recoding.
    plain->Codes()->FindCode(QStringLiteral("sa"), false)->SetCodeDB(QStringLiteral("SA"));
    auto table = MakeTable({{"ID", "N", 10, 0}, {"NR", "N", 10, 0}, {"PETRO", "C", 50, 0}, {"NOTE", "C", 50, 0}});
    table->TableStructure()->FieldDefs()->FieldDef(2)->SetField_Dic(QStringLiteral("SOIL"));
    table->TableStructure()->FieldDefs()->FieldDef(3)->SetField_Dic(QStringLiteral("MAIN"));
    TQClass_Record* changed = table->AppendRecord();
    changed->SetValue(2, QStringLiteral("sa , gs"));
    changed->SetValue(3, QStringLiteral("sa , gs"));
    // Marks this record as changed. The second record is left as appended and keeps "sa", although
    // its field belongs to the recoding dictionary.
    changed->SetRecordState(TRecordState::trst_update);
    TQClass_Record* untouched = table->AppendRecord();
    untouched->SetValue(2, QStringLiteral("sa"));
    table->RecodeInputCodes();
    // "sa" becomes its database code, "gs" stays, and the blanks around the comma disappear
    // because the content is written anew.
    EXPECT_EQ(changed->GetValue(2), QStringLiteral("SA,gs"));
    EXPECT_EQ(changed->GetValue(3), QStringLiteral("sa , gs"));
    EXPECT_EQ(untouched->GetValue(2), QStringLiteral("sa"));
}

TEST_F(TableTextTest, MatrixAndCsvFiles) {
    QTemporaryDir dir;
    auto table = MakeTable({{"A", "N", 10, 0}, {"B", "N", 10, 0}});
    TQClass_Record* first = table->AppendRecord();
    first->SetValue(0, QStringLiteral("1"));
    first->SetValue(1, QStringLiteral("2"));
    TQClass_Record* second = table->AppendRecord();
    second->SetValue(0, QStringLiteral("3"));
    second->SetValue(1, QStringLiteral("4"));
    const QString matrix = dir.filePath(QStringLiteral("m.mac"));
    table->SaveMaximaMatrix(matrix);
    // Each record is one bracketed row. Rows are separated by commas with none after the last, and
    // lines end in CR LF.
    EXPECT_EQ(ReadBytes(matrix), QByteArray("M : matrix(\r\n[1,2],\r\n[3,4]\r\n);\r\n"));

    // Under a decimal comma the list separator is ";", and the numbers read back with a decimal comma.
    auto values = MakeTable({{"NAME", "C", 10, 0}, {"PH", "N", 10, 2}, {"DEPTH", "N", 12, 3}});
    // The numbers include a negative one, one below one and one in exponent form.
    const char* rows[][3] = {{"a", "7.25", "1.5"}, {"b", "-0.5", "12"}, {"c", "0.125", "1E-5"}};
    for (const auto& row : rows) {
        TQClass_Record* record = values->AppendRecord();
        for (int f = 0; f < 3; ++f) record->SetValue(f, QLatin1String(row[f]));
    }
    // Has to be set before saving, because it selects both the decimal sign and the list separator
    // of the file. The reader below is given the matching ";".
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    const QString csv = dir.filePath(QStringLiteral("values.csv"));
    values->SaveToSimpleCSV(csv, TExportHeaderType::meh_Shortname, QString());
    auto back = MakeTable({});
    back->ReadFromASCII(csv, QLatin1Char(';'), true);
    EXPECT_EQ(FieldNames(*back), QStringLiteral("NAME|PH|DEPTH"));
    ASSERT_EQ(back->RecordCount(), 3);
    // Starts at field 1 because NAME holds text.
    for (int r = 0; r < 3; ++r)
        for (int f = 1; f < 3; ++f) {
            SCOPED_TRACE(rows[r][f]);
            const QString text = back->GetRecord(r)->GetValue(f);
            EXPECT_FALSE(text.contains(QLatin1Char('.')));
            // Compares values instead of spelling, so "1E-5" may come back written differently.
            // The copy is needed because replace changes the string it is called on.
            EXPECT_EQ(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                      QString::fromLatin1(rows[r][f]).toDouble());
        }
}

// DebugTable takes no file name and writes to a fixed path in the system's temporary directory.
// Opening that path as it stands would follow the link and overwrite victim.txt, so the link
// itself has to give way to a new file.
TEST_F(TableTextTest, DebugTableReplacesAPlantedLink) {
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    WriteBytes(victim, "keep me");
    const QString target = QDir::tempPath() + QStringLiteral("/Table.txt");
    // A file left at this path would make creating the link fail.
    QFile::remove(target);
    ASSERT_TRUE(QFile::link(victim, target));

    auto table = MakeTable({{"NAME", "C", 10, 0}});
    table->SetDataDescriptor(QStringLiteral("DEBUGGED"));
    table->AppendRecord()->SetValue(0, QStringLiteral("x"));
    table->DebugTable();
    EXPECT_EQ(ReadBytes(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    // The descriptor comes first, then the field names, then the records, each on a line ending in
    // CR LF.
    EXPECT_EQ(ReadBytes(target), QByteArray("DEBUGGED\r\nNAME\r\nx\r\n"));
    // The path lies outside the QTemporaryDir, whose destructor does not remove it.
    QFile::remove(target);
}

TEST_F(TableTextTest, JoinedSampleTimeStampAndSpreadsheetDates) {
    auto table = MakeTable({{"PRJ_ID", "N", 10, 0},
                            {"INVID", "C", 20, 0},
                            {"NAME", "C", 10, 0},
                            {"SMPDATE", "D", 10, 0},
                            {"SMPTIME", "C", 5, 0},
                            {"PH", "N", 10, 2}});
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(3, QStringLiteral("01.02.2021"));
    record->SetValue(4, QStringLiteral("10:30"));
    record->SetValue(5, QStringLiteral("7.1"));
    // This record has a date but no time, so its joined stamp falls on midnight. The date
    // conversion further down relies on that.
    TQClass_Record* midnight = table->AppendRecord();
    midnight->SetValue(3, QStringLiteral("02.02.2021"));
    table->BuildSMPDATTIM();
    // The stamp takes the place of SMPDATE and the time field is dropped, so PH moves from index 5
    // to 4 along with its values.
    EXPECT_EQ(FieldNames(*table), QStringLiteral("PRJ_ID|INVID|NAME|SMPDATTIM|PH"));
    const TQClass_FieldDef* stamp = table->TableStructure()->FieldDefs()->FieldDef(3);
    EXPECT_EQ(stamp->Field_TypeC(), QLatin1Char('S'));
    EXPECT_EQ(stamp->Field_Len(), 20);
    EXPECT_EQ(stamp->Field_Dec(), 10);
    EXPECT_EQ(stamp->Field_Long(), GetText(5186));
    // Compares the beginning only, which leaves open what follows the minutes.
    EXPECT_TRUE(record->GetValue(3).startsWith(QStringLiteral("01.02.2021 10:30")));
    EXPECT_EQ(record->GetValue(4), QStringLiteral("7.1"));

    // A time stamp at midnight becomes a date; one with a time of day stays.
    table->ConvertXLSDates();
    EXPECT_EQ(midnight->GetValue(3), QStringLiteral("02.02.2021"));
    EXPECT_TRUE(record->GetValue(3).startsWith(QStringLiteral("01.02.2021 10:30")));
    // The column now mixes plain dates with full stamps, and its type changes from "S" to "C".
    EXPECT_EQ(table->TableStructure()->FieldDefs()->FieldDef(3)->Field_TypeC(), QLatin1Char('C'));

    // Without a pair nothing changes.
    auto plain = MakeTable({{"SMPDATE", "D", 10, 0}});
    plain->BuildSMPDATTIM();
    EXPECT_EQ(FieldNames(*plain), QStringLiteral("SMPDATE"));
}

TEST_F(TableTextTest, DataSequenceBlob) {
    auto table = MakeTable({{"PRJ_ID", "N", 10, 0}, {"INVID", "C", 20, 0}, {"SNDID", "N", 10, 0},
                            {"DEPTH", "N", 10, 2}, {"VALUE", "N", 10, 2}});
    // An empty blob adds no record.
    table->AddDataSequenceBlobString(7, QString());
    EXPECT_EQ(table->RecordCount(), 0);
    // The first argument goes to SNDID at index 2, and the tab-separated parts follow from index
    // 3. The trailing tab of the first line does no harm.
    table->AddDataSequenceBlobString(7, QStringLiteral("0.5\t12\t\r\n\r\n1.0\r\n"));
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->RecordID, 1);
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("7"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(4), QStringLiteral("12"));
    // RecordID follows the line position: the blank second line gives no record but uses up number
    // 2, so "1.0" gets 3.
    EXPECT_EQ(table->GetRecord(1)->RecordID, 3);
    EXPECT_EQ(table->GetRecord(1)->GetValue(3), QStringLiteral("1.0"));
    // The line has one part, so VALUE stays empty.
    EXPECT_TRUE(table->GetRecord(1)->GetValue(4).isEmpty());
}

TEST_F(TableTextTest, LongTableBecomesOneRowPerSample) {
    auto source = MakeTable({{"WELL", "C", 10, 0}, {"DATE", "C", 10, 0}, {"PARAM", "C", 10, 0},
                             {"VALUE", "C", 10, 0}, {"LAB", "C", 10, 0}});
    // Rows one to three fall into one sample, because "W1" and "w1" count as equal, as do " pH "
    // and "PH" after trimming. One row with Fe 0.3 and pH 7.4 remains.
    const char* rows[][5] = {{"W1", "2021", " pH ", "7.1", "L1"},
                             {"W1", "2021", "Fe", "0.3", "L2"},
                             {"w1", "2021", "PH", "7.4", "L3"},   // the same sample and parameter: the later value
                             {"W2", "2021", "Fe", " ", "L4"},     // no value: no row
                             {"W3", "2021", "", "9", "L5"}};      // no parameter: no row
    for (const auto& row : rows) {
        TQClass_Record* record = source->AppendRecord();
        for (int f = 0; f < 5; ++f) record->SetValue(f, QLatin1String(row[f]));
    }
    auto options = CreateRuntime<TQClass_QMesImportDataSourceLDM>();
    options->GroupFields()->AddString(QStringLiteral("WELL"));
    // Written in lower case although the source field is DATE; field names are matched without
    // regard to case.
    options->GroupFields()->AddString(QStringLiteral("date"));
    options->SetParameterField(QStringLiteral("PARAM"));
    options->SetValueField(QStringLiteral("VALUE"));

    // The old field must be gone afterwards, since the transformation replaces the structure as
    // well as the records.
    auto table = MakeTable({{"OLD", "C", 10, 0}});
    ASSERT_TRUE(table->TransformLDMTable(source.get(), options.get()));
    // Group fields come first in the order of the options. The parameter columns follow by name,
    // so Fe precedes pH although pH occurs first in the source.
    EXPECT_EQ(FieldNames(*table).toUpper(), QStringLiteral("WELL|DATE|FE|PH"));
    ASSERT_EQ(table->RecordCount(), 1);
    const TQClass_Record* row = table->GetRecord(0);
    EXPECT_EQ(row->GetValue(2), QStringLiteral("0.3"));
    EXPECT_EQ(row->GetValue(3), QStringLiteral("7.4"));
    EXPECT_EQ(row->GetRecordValueAt(0) ? row->GetValue(0) : QString(), QStringLiteral("W1"));
    // The other field travels as the value's comment, and its definition as class data.
    const TMEMClass_RecordValue* ph = nullptr;
    // A value's position in the record's list need not equal its field index, so the pH value is
    // looked up by FieldIndex.
    for (int i = 0; i < row->ValueCount(); ++i)
        if (row->GetRecordValueAt(i)->FieldIndex == 3) ph = row->GetRecordValueAt(i);
    ASSERT_NE(ph, nullptr);
    ASSERT_TRUE(ph->MesValExt);
    // The comment belongs to the value that won: 7.4 came from L3, so L1 is replaced together with
    // 7.1.
    EXPECT_EQ(ph->MesValExt->GetMesComment(), QStringLiteral("LAB:L3"));
    const auto* others = dynamic_cast<const TQClass_FieldDefs*>(table->TableClassData());
    ASSERT_NE(others, nullptr);
    ASSERT_EQ(others->Count(), 1);
    EXPECT_EQ(others->FieldDef(0)->Field_Name(), QStringLiteral("LAB"));

    // A value field that the source lacks makes the call fail, and the earlier result is cleared
    // too. The checks through row and ph therefore have to come before this call.
    options->SetValueField(QStringLiteral("MISSING"));
    EXPECT_FALSE(table->TransformLDMTable(source.get(), options.get()));
    EXPECT_EQ(table->RecordCount(), 0);
    EXPECT_EQ(table->TableStructure()->FieldDefs()->Count(), 0);
}

TEST_F(TableTextTest, OctowareFileBecomesOneRowPerSample) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("octo.txt"));
    // The doubled backslash is one separator character in the file. An OCT line opens a sample
    // with number, time stamp and name, and the EST and PPA lines after it belong to that sample.
    // The HDR line yields no row.
    WriteBytes(file, "HDR>Octoware export\r\n"
                     "OCT>4711\\01.02.2021 10:30\\x\\x\\x\\x\\Sample A\r\n"
                     "EST>Well 3\r\n"
                     "PPA> pH \\x\\ \\7.1\r\n"
                     "PPA>Fe\\x\\<\\0.05\r\n"
                     "OCT>4712\\02.02.2021 11:00\\x\\x\\x\\x\\Sample B\r\n"
                     "PPA>FE\\x\\\\0.2\r\n");
    auto table = MakeTable({});
    ASSERT_TRUE(table->TransformOctowareTable(file));
    // The second column's name comes from the text table, so the expectation fetches it the same
    // way. Five fixed columns precede the parameters, which are ordered by name.
    EXPECT_EQ(FieldNames(*table).toUpper(),
              QStringLiteral("ID|") + GetText(6211).toUpper() + QStringLiteral("|SMPNAME|SMPDATE|SMPTIME|FE|PH"));
    ASSERT_EQ(table->RecordCount(), 2);
    const TQClass_Record* first = table->GetRecord(0);
    EXPECT_EQ(first->GetValue(0), QStringLiteral("4711"));
    EXPECT_EQ(first->GetValue(1), QStringLiteral("Well 3"));
    EXPECT_EQ(first->GetValue(2), QStringLiteral("Sample A"));
    EXPECT_EQ(first->GetValue(3), QStringLiteral("01.02.2021"));
    EXPECT_EQ(first->GetValue(4), QStringLiteral("10:30"));
    // The sign part is put before the value: "<" and "0.05" give "<0.05". For pH the sign is a
    // blank, and the plain "7.1" remains.
    EXPECT_EQ(first->GetValue(5), QStringLiteral("<0.05"));
    EXPECT_EQ(first->GetValue(6), QStringLiteral("7.1"));
    // "FE" here and "Fe" in the first sample share one column. This sample has no pH line, so the
    // next column stays empty.
    EXPECT_EQ(table->GetRecord(1)->GetValue(5), QStringLiteral("0.2"));
    EXPECT_TRUE(table->GetRecord(1)->GetValue(6).isEmpty());
}

TEST_F(TableTextTest, UnitConversionsOfValues) {
    InstallUnitCatalogue();
    auto source = MakeTable({{"FE", "N", 10, 4}, {"DEPTH", "N", 10, 2}, {"NOTE", "C", 10, 0}});
    source->TableStructure()->FieldDefs()->FieldDef(0)->SetField_Unit(QStringLiteral("mg"));
    source->TableStructure()->FieldDefs()->FieldDef(1)->SetField_Unit(QStringLiteral("m"));
    const char* rows[][3] = {{"0.25", "1.256", "a"}, {"-99", "2", "b"}, {"", "3", "c"}};
    for (const auto& row : rows) {
        TQClass_Record* record = source->AppendRecord();
        for (int f = 0; f < 3; ++f) record->SetValue(f, QLatin1String(row[f]));
    }

    // Into the units of the same-named fields of another table: markers and empty values stay.
    auto target = MakeTable({{"FE", "N", 10, 4}, {"DEPTH", "N", 10, 2}});
    // The micro sign is outside ASCII, so the literal is decoded as UTF-8.
    target->TableStructure()->FieldDefs()->FieldDef(0)->SetField_Unit(QString::fromUtf8("µg"));
    target->TableStructure()->FieldDefs()->FieldDef(1)->SetField_Unit(QStringLiteral("m"));
    // Changes the source; the target merely supplies the units. 0.25 mg becomes 250 µg, while
    // DEPTH has metres on both sides and keeps its text "1.256".
    target->UNITSYSTEM_ConvertSourceValues(source.get());
    EXPECT_EQ(source->GetRecord(0)->GetValue(0), QStringLiteral("250"));
    EXPECT_EQ(source->GetRecord(1)->GetValue(0), QStringLiteral("-99"));
    EXPECT_TRUE(source->GetRecord(2)->GetValue(0).isEmpty());
    EXPECT_EQ(source->GetRecord(0)->GetValue(1), QStringLiteral("1.256"));

    // Without a unit system, the numbers of fields with a valid unit take their display decimals.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    TConvertValuesOptions options;
    options.Include(TConvertValuesOption::usccvop_FormatValues);
    options.Include(TConvertValuesOption::usccvop_LocalizeDecimalSeparator);
    // Works on the values left by the previous conversion, so FE starts from 250. With four
    // decimals it becomes "250,0000", and the depth 1.256 rounds to "1,26" with two. The marker
    // -99 gets no decimals, and NOTE has no unit and is passed over.
    source->UNITSYSTEM_ConvertValues(QString(), options);
    EXPECT_EQ(source->GetRecord(0)->GetValue(1), QStringLiteral("1,26"));
    EXPECT_EQ(source->GetRecord(0)->GetValue(0), QStringLiteral("250,0000"));
    EXPECT_EQ(source->GetRecord(1)->GetValue(0), QStringLiteral("-99"));
    EXPECT_EQ(source->GetRecord(0)->GetValue(2), QStringLiteral("a"));
}

} // namespace
} // namespace quarvo::test
