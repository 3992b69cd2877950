// The site object under edit writes one data sequence as a delimited text file; the tests read the file's bytes,
// and an independent reader (Python's csv module, tests/scripts/read_csv.py) reads its rows back.
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/FormatSettings.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Each test gets its own instance, with a new object and an empty temporary folder. Sequence()
// fills a table and returns its descriptor, DATASEQ_ExportCsv writes that sequence into Folder,
// and Written() or ReadBack() fetches the result. Written() shows the exact bytes, while
// ReadBack() shows the cells another program sees.
class DataSeqExportTest : public QuarvoTest {
protected:
    DataSeqExportTest() : Object(CreateRuntime<TQClass_QuarvoEditObject>()) {
        Object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &Fixture.Definitions(),
                                       QLatin1String(SiteObjectFixture::ObjectType));
        // The long name appears twice in an export: in the LONGNAME line and as the start of the
        // file name. With sequence "CPT/1" the file is "B 12_CPT_1.CSV".
        Object->GENDATA_SetLongName(QStringLiteral("B 12"));
        // The slash at the end is needed, because Written() and ReadBack() append the file name to
        // Folder directly.
        Folder = Dir.path() + QLatin1Char('/');
        // the file is written in the system's ANSI code page
        qputenv("QUARVO_ANSI_CODEPAGE", "1252");
    }
    // The environment belongs to the whole process, so the code page would otherwise stay set for
    // the tests that run after this one.
    ~DataSeqExportTest() override { qunsetenv("QUARVO_ANSI_CODEPAGE"); }

    // A sequence with "depth=value" points.
    QString Sequence(const QString& AName, const QStringList& APoints) {
        TQClass_Table* table = Object->DATASEQ_TableNeeded(AName);
        for (const QString& point : APoints) {
            TQClass_Record* record = table->AppendObjectRecord();
            record->SetValue(QStringLiteral("DEPTH"), point.section(QLatin1Char('='), 0, 0));
            // The section from index 1 runs to the end of the text. "2.5=" therefore gives depth
            // 2.5 with an empty value, and a value may itself contain "=".
            record->SetValue(QStringLiteral("SNDVALUE"), point.section(QLatin1Char('='), 1));
        }
        QString descriptor;
        // The export addresses a sequence by this descriptor; the name alone is not enough to find
        // its table.
        Object->DATASEQ_IsRegistered(AName, descriptor);
        return descriptor;
    }

    // The bytes of the file in the test folder; empty when it is missing.
    QByteArray Written(const QString& AFileName) const {
        // The file is opened without text mode, so CR LF pairs reach the comparison unchanged.
        QFile file(Folder + AFileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The rows of the file in the test folder as Python's csv module reads them (delimiter ";", encoding
    // "cp1252", the system's Python that ./dev installs); the script's error output on failure.
    QList<QStringList> ReadBack(const QString& AFileName, QString& AError) const {
        QProcess python;
        // The arguments go to the process as a list, without a shell, so the blank in a name such
        // as "B 12_Note.CSV" needs no quoting.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_csv.py"), Folder + AFileName,
                      QStringLiteral(";"), QStringLiteral("cp1252")});
        QList<QStringList> rows;
        // This covers a process that did not start, one that runs longer than 30 seconds, a crash
        // and a non-zero exit code. In each case the caller gets no rows and a text in AError.
        if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
            // A process that never started has no error output of its own, so the text from
            // QProcess is added.
            AError = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
            return rows;
        }
        // Each output line is one row as a JSON array. A line break inside a cell is escaped in
        // JSON, so splitting at line feeds cannot tear a row apart.
        for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
            // Splitting leaves an empty piece after the last line feed, which must not count as a
            // row.
            if (line.isEmpty()) continue;
            QStringList row;
            for (const QJsonValue cell : QJsonDocument::fromJson(line).array()) row.append(cell.toString());
            rows.append(row);
        }
        return rows;
    }

    // Fixture has to stay declared before Object: the constructor hands the object a pointer to
    // the fixture's definitions, and members are destroyed in reverse order, so the object goes
    // first.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoEditObject> Object;
    QTemporaryDir Dir;
    QString Folder;
};

} // namespace

TEST_F(DataSeqExportTest, TheFileHoldsNamesHeaderAndOneLinePerRecord) {
    // depths in metres; sequences named "CPT/1" are of a sounding type whose values are numbers in MPa
    Object->TakeOwnObjectTypeDefinitions();
    // The unit shows in the header of both files as "DEPTH [m]", for the plain sequence too. The
    // tests that set no unit expect a bare "DEPTH".
    Object->TABLES_FindDataStructure(11)->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit("m");
    ASSERT_NE(SiteObjectFixture::AddSequenceType(*Object, QStringLiteral("{G-CPT}"), QStringLiteral("CPT/1"),
                                                 QStringLiteral("MPa")),
              nullptr);
    // The three points cover a number with a trailing zero (2.50 becomes 2.5), a missing value (an
    // empty cell) and an exponent (1.5E-3 becomes 0.0015).
    const QString typed = Sequence(QStringLiteral("CPT/1"), {"1=2.50", "2.5=", "3=1.5E-3"});
    // The same text "2.50" stays as it is here, because this sequence has no numeric type. Its
    // depth is still a number, so 0.50 becomes 0.5.
    const QString plain = Sequence(QStringLiteral("Note"), {"0.50=2.50"});
    TQClass_Table* own = Object->DATASEQ_GetTable(typed);
    // Value and field type are noted before the first export and compared after the last one. An
    // export that converted the table in place, instead of working on something of its own, would
    // show up there.
    const QString ownValue = own->GetRecord(0)->GetValue(4);
    const TQuarvoFieldType ownType = own->TableStructure()->GetFieldDefs()->FieldDef(4)->FieldTypeType();

    struct Case {
        QChar Decimal;
        QChar List;
        const char* Typed;
        const char* Plain;
    };
    // Data lines end in two empty cells for SNDDATA and QC, as in "1;2.5;;". The last case makes
    // the comma the list separator and keeps the point as decimal separator.
    const Case cases[] = {
        {QLatin1Char('.'), QLatin1Char(';'),
         "LONGNAME;B 12\r\nSNDNAME;CPT/1\r\nDEPTH [m];Value [MPa];SNDDATA [MPa];QC [MPa]\r\n"
         "1;2.5;;\r\n2.5;;;\r\n3;0.0015;;\r\n",
         "LONGNAME;B 12\r\nSNDNAME;Note\r\nDEPTH [m];Value;SNDDATA;QC\r\n0.5;2.50;;\r\n"},
        // German settings: the numbers, and only they, take the decimal comma
        {QLatin1Char(','), QLatin1Char(';'),
         "LONGNAME;B 12\r\nSNDNAME;CPT/1\r\nDEPTH [m];Value [MPa];SNDDATA [MPa];QC [MPa]\r\n"
         "1;2,5;;\r\n2,5;;;\r\n3;0,0015;;\r\n",
         "LONGNAME;B 12\r\nSNDNAME;Note\r\nDEPTH [m];Value;SNDDATA;QC\r\n0,5;2.50;;\r\n"},
        {QLatin1Char('.'), QLatin1Char(','),
         "LONGNAME,B 12\r\nSNDNAME,CPT/1\r\nDEPTH [m],Value [MPa],SNDDATA [MPa],QC [MPa]\r\n"
         "1,2.5,,\r\n2.5,,,\r\n3,0.0015,,\r\n",
         "LONGNAME,B 12\r\nSNDNAME,Note\r\nDEPTH [m],Value,SNDDATA,QC\r\n0.5,2.50,,\r\n"},
    };
    for (const Case& c : cases) {
        // Both separators are set before each pair of exports, since the expected bytes follow the
        // settings in force at the time of the export.
        FormatSettings.DecimalSeparator = c.Decimal;
        FormatSettings.ListSeparator = c.List;
        Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, typed, QStringLiteral("CPT/1"), Folder);
        Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, plain, QStringLiteral("Note"), Folder);
        // The slash of "CPT/1" becomes an underscore in the file name only; the SNDNAME line keeps
        // the real name.
        EXPECT_EQ(Written(QStringLiteral("B 12_CPT_1.CSV")), QByteArray(c.Typed)) << c.Decimal << c.List;
        EXPECT_EQ(Written(QStringLiteral("B 12_Note.CSV")), QByteArray(c.Plain)) << c.Decimal << c.List;
    }
    // Three cases with two exports each still leave two files, so later exports replaced the
    // earlier ones.
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files).size(), 2);
    // the object's own table keeps its values and structure
    EXPECT_EQ(own->GetRecord(0)->GetValue(4), ownValue);
    EXPECT_EQ(own->TableStructure()->GetFieldDefs()->FieldDef(4)->FieldTypeType(), ownType);
}

// The file is in the system's ANSI code page, without byte-order mark.
TEST_F(DataSeqExportTest, CellsHoldingTheSeparatorAQuoteOrALineBreakAreQuoted) {
    // The last letter is the single byte FC in code page 1252, which the expected bytes below rely
    // on; in UTF-8 it would take two bytes.
    Object->GENDATA_SetLongName(QStringLiteral("B \"12\"; N\u00FC"));
    // the line break of a value is written as the file's CR LF, inside the quotes
    const QString descriptor = Sequence(QStringLiteral("S"), {"1=a;b", "2=x\ny", "3=2,5"});
    FormatSettings.ListSeparator = QLatin1Char(';');
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("S"), Folder);
    // The name is taken from the folder listing, so the test does not depend on how the quotes in
    // the long name are replaced in the file name.
    const QStringList files = QDir(Folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // A quoted cell has its inner quotes doubled, so "12" in the name becomes ""12"". The value
    // 2,5 stays unquoted, because the comma is not the list separator here.
    EXPECT_EQ(Written(files.first()),
              QByteArray("LONGNAME;\"B \"\"12\"\"; N\xFC\"\r\nSNDNAME;S\r\nDEPTH;Value;SNDDATA;QC\r\n"
                         "1;\"a;b\";;\r\n2;\"x\r\ny\";;\r\n3;2,5;;\r\n"));
}

TEST_F(DataSeqExportTest, AnEmptySequenceReplacesTheFileWithTheHeaderLines) {
    const QString descriptor = Sequence(QStringLiteral("A:B"), {"1=2"});
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("A:B"), Folder);
    // The first export must leave a data line behind, otherwise the comparison after the second
    // one could not prove that old content is gone.
    EXPECT_TRUE(Written(QStringLiteral("B 12_A_B.CSV")).endsWith("\r\n1;2;;\r\n"));
    Object->DATASEQ_GetTable(descriptor)->ClearRecords();
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("A:B"), Folder);
    EXPECT_EQ(Written(QStringLiteral("B 12_A_B.CSV")),
              QByteArray("LONGNAME;B 12\r\nSNDNAME;A:B\r\nDEPTH;Value;SNDDATA;QC\r\n"));
}

TEST_F(DataSeqExportTest, NoTableWritesNothingAndFileErrorsPassToTheCaller) {
    // A registered sequence exists throughout, so the two calls below write nothing because of
    // their descriptors and not because the object is empty.
    const QString descriptor = Sequence(QStringLiteral("A"), {"1=2"});
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, QString(), QStringLiteral("A"), Folder);
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0099"), QStringLiteral("A"), Folder);
    EXPECT_TRUE(QDir(Folder).entryList(QDir::Files).isEmpty());

    // The descriptor is valid this time, so the exception can only come from the folder that does
    // not exist. The export does not create that folder either, as the last check shows.
    EXPECT_THROW(Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("A"),
                                           Folder + QStringLiteral("missing/")),
                 EFCreateError);
    EXPECT_FALSE(QDir(Folder + QStringLiteral("missing")).exists());
}

TEST_F(DataSeqExportTest, PythonsCsvModuleReadsTheNamesHeaderAndRecordsBack) {
    Object->TakeOwnObjectTypeDefinitions();
    Object->TABLES_FindDataStructure(11)->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit("m");
    ASSERT_NE(SiteObjectFixture::AddSequenceType(*Object, QStringLiteral("{G-CPT}"), QStringLiteral("CPT/1"),
                                                 QStringLiteral("MPa")),
              nullptr);
    const QString descriptor = Sequence(QStringLiteral("CPT/1"), {"1=2.50", "2.5=", "3=1.5E-3"});
    const QString file = QStringLiteral("B 12_CPT_1.CSV");
    const QStringList header = {"DEPTH [m]", "Value [MPa]", "SNDDATA [MPa]", "QC [MPa]"};
    struct Case {
        QChar Decimal;
        QList<QStringList> Records;
    };
    const Case cases[] = {
        {QLatin1Char('.'), {{"1", "2.5", "", ""}, {"2.5", "", "", ""}, {"3", "0.0015", "", ""}}},
        {QLatin1Char(','), {{"1", "2,5", "", ""}, {"2,5", "", "", ""}, {"3", "0,0015", "", ""}}},
    };
    // This must stay the semicolon that ReadBack() passes to the script. It also keeps a decimal
    // comma inside its cell: "2,5" is read as one cell, not two.
    FormatSettings.ListSeparator = QLatin1Char(';');
    for (const Case& c : cases) {
        FormatSettings.DecimalSeparator = c.Decimal;
        Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("CPT/1"), Folder);
        QString error;
        const QList<QStringList> rows = ReadBack(file, error);
        // Stopping here reports the script's own error; otherwise the empty result would only
        // appear as a difference in rows.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(rows, (QList<QStringList>{{"LONGNAME", "B 12"}, {"SNDNAME", "CPT/1"}, header} + c.Records))
            << c.Decimal;
    }

    // an empty sequence: the second export replaces the file, which keeps the three header lines
    Object->DATASEQ_GetTable(descriptor)->ClearRecords();
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("CPT/1"), Folder);
    QString error;
    EXPECT_EQ(ReadBack(file, error), (QList<QStringList>{{"LONGNAME", "B 12"}, {"SNDNAME", "CPT/1"}, header}))
        << error.toStdString();
    // The listing holds this one name after three exports, so no temporary or renamed file remains
    // beside it.
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files), QStringList{file});
}

TEST_F(DataSeqExportTest, PythonsCsvModuleReadsACellWithTheSeparatorAQuoteOrALineBreakAsOneCell) {
    Object->GENDATA_SetLongName(QStringLiteral("B \"12\"; N\u00e4"));
    // The sequence name holds a separator and quotes as well, so the SNDNAME line needs the same
    // quoting as the values.
    const QString descriptor = Sequence(QStringLiteral("S;\"x\""), {"1=a;b", "2=x\ny", "3=say \"hi\""});
    FormatSettings.ListSeparator = QLatin1Char(';');
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("S;\"x\""), Folder);
    const QStringList files = QDir(Folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QString error;
    // The cells come back without the added quotes. The one difference from the input is the line
    // break, which went in as a line feed and returns as CR LF, the form the export writes.
    EXPECT_EQ(ReadBack(files.first(), error), (QList<QStringList>{{"LONGNAME", "B \"12\"; N\u00e4"},
                                                                  {"SNDNAME", "S;\"x\""},
                                                                  {"DEPTH", "Value", "SNDDATA", "QC"},
                                                                  {"1", "a;b", "", ""},
                                                                  {"2", "x\r\ny", "", ""},
                                                                  {"3", "say \"hi\"", "", ""}}))
        << error.toStdString();
}
