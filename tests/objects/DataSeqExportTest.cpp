// The site object under edit writes one data sequence as a delimited text file; the tests read the file's bytes.
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/FormatSettings.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DataSeqExportTest : public QuarvoTest {
protected:
    DataSeqExportTest() : Object(CreateRuntime<TQClass_QuarvoEditObject>()) {
        Object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &Fixture.Definitions(),
                                       QLatin1String(SiteObjectFixture::ObjectType));
        Object->GENDATA_SetLongName(QStringLiteral("B 12"));
        Folder = Dir.path() + QLatin1Char('/');
    }

    // A sequence with "depth=value" points.
    QString Sequence(const QString& AName, const QStringList& APoints) {
        TQClass_Table* table = Object->DATASEQ_TableNeeded(AName);
        for (const QString& point : APoints) {
            TQClass_Record* record = table->AppendObjectRecord();
            record->SetValue(QStringLiteral("DEPTH"), point.section(QLatin1Char('='), 0, 0));
            record->SetValue(QStringLiteral("SNDVALUE"), point.section(QLatin1Char('='), 1));
        }
        QString descriptor;
        Object->DATASEQ_IsRegistered(AName, descriptor);
        return descriptor;
    }

    // The bytes of the file in the test folder; empty when it is missing.
    QByteArray Written(const QString& AFileName) const {
        QFile file(Folder + AFileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoEditObject> Object;
    QTemporaryDir Dir;
    QString Folder;
};

} // namespace

TEST_F(DataSeqExportTest, TheFileHoldsNamesHeaderAndOneLinePerRecord) {
    // depths in metres; sequences named "CPT/1" are of a sounding type whose values are numbers in MPa
    Object->TABLES_FindDataStructure(11)->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit("m");
    ASSERT_NE(SiteObjectFixture::AddSequenceType(*Object, QStringLiteral("{G-CPT}"), QStringLiteral("CPT/1"),
                                                 QStringLiteral("MPa")),
              nullptr);
    const QString typed = Sequence(QStringLiteral("CPT/1"), {"1=2.50", "2.5=", "3=1.5E-3"});
    const QString plain = Sequence(QStringLiteral("Note"), {"0.50=2.50"});
    TQClass_Table* own = Object->DATASEQ_GetTable(typed);
    const QString ownValue = own->GetRecord(0)->GetValue(4);
    const TQuarvoFieldType ownType = own->TableStructure()->GetFieldDefs()->FieldDef(4)->FieldTypeType();

    struct Case {
        QChar Decimal;
        QChar List;
        const char* Typed;
        const char* Plain;
    };
    const Case cases[] = {
        {QLatin1Char('.'), QLatin1Char(';'),
         "\xEF\xBB\xBF" "LONGNAME;B 12\r\nSNDNAME;CPT/1\r\nDEPTH [m];Value [MPa];SNDDATA [MPa];QC [MPa]\r\n"
         "1;2.5;;\r\n2.5;;;\r\n3;0.0015;;\r\n",
         "\xEF\xBB\xBF" "LONGNAME;B 12\r\nSNDNAME;Note\r\nDEPTH [m];Value;SNDDATA;QC\r\n0.5;2.50;;\r\n"},
        // German settings: the numbers, and only they, take the decimal comma
        {QLatin1Char(','), QLatin1Char(';'),
         "\xEF\xBB\xBF" "LONGNAME;B 12\r\nSNDNAME;CPT/1\r\nDEPTH [m];Value [MPa];SNDDATA [MPa];QC [MPa]\r\n"
         "1;2,5;;\r\n2,5;;;\r\n3;0,0015;;\r\n",
         "\xEF\xBB\xBF" "LONGNAME;B 12\r\nSNDNAME;Note\r\nDEPTH [m];Value;SNDDATA;QC\r\n0,5;2.50;;\r\n"},
        {QLatin1Char('.'), QLatin1Char(','),
         "\xEF\xBB\xBF" "LONGNAME,B 12\r\nSNDNAME,CPT/1\r\nDEPTH [m],Value [MPa],SNDDATA [MPa],QC [MPa]\r\n"
         "1,2.5,,\r\n2.5,,,\r\n3,0.0015,,\r\n",
         "\xEF\xBB\xBF" "LONGNAME,B 12\r\nSNDNAME,Note\r\nDEPTH [m],Value,SNDDATA,QC\r\n0.5,2.50,,\r\n"},
    };
    for (const Case& c : cases) {
        FormatSettings.DecimalSeparator = c.Decimal;
        FormatSettings.ListSeparator = c.List;
        Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, typed, QStringLiteral("CPT/1"), Folder);
        Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, plain, QStringLiteral("Note"), Folder);
        EXPECT_EQ(Written(QStringLiteral("B 12_CPT_1.CSV")), QByteArray(c.Typed)) << c.Decimal << c.List;
        EXPECT_EQ(Written(QStringLiteral("B 12_Note.CSV")), QByteArray(c.Plain)) << c.Decimal << c.List;
    }
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files).size(), 2);
    // the object's own table keeps its values and structure
    EXPECT_EQ(own->GetRecord(0)->GetValue(4), ownValue);
    EXPECT_EQ(own->TableStructure()->GetFieldDefs()->FieldDef(4)->FieldTypeType(), ownType);
}

TEST_F(DataSeqExportTest, CellsHoldingTheSeparatorAQuoteOrALineBreakAreQuoted) {
    Object->GENDATA_SetLongName(QStringLiteral("B \"12\"; N"));
    // the line break of a value is written as the file's CR LF, inside the quotes
    const QString descriptor = Sequence(QStringLiteral("S"), {"1=a;b", "2=x\ny", "3=2,5"});
    FormatSettings.ListSeparator = QLatin1Char(';');
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("S"), Folder);
    const QStringList files = QDir(Folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(Written(files.first()),
              QByteArray("\xEF\xBB\xBF" "LONGNAME;\"B \"\"12\"\"; N\"\r\nSNDNAME;S\r\nDEPTH;Value;SNDDATA;QC\r\n"
                         "1;\"a;b\";;\r\n2;\"x\r\ny\";;\r\n3;2,5;;\r\n"));
}

TEST_F(DataSeqExportTest, AnEmptySequenceReplacesTheFileWithTheHeaderLines) {
    const QString descriptor = Sequence(QStringLiteral("A:B"), {"1=2"});
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("A:B"), Folder);
    EXPECT_TRUE(Written(QStringLiteral("B 12_A_B.CSV")).endsWith("\r\n1;2;;\r\n"));
    Object->DATASEQ_GetTable(descriptor)->ClearRecords();
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("A:B"), Folder);
    EXPECT_EQ(Written(QStringLiteral("B 12_A_B.CSV")),
              QByteArray("\xEF\xBB\xBF" "LONGNAME;B 12\r\nSNDNAME;A:B\r\nDEPTH;Value;SNDDATA;QC\r\n"));
}

TEST_F(DataSeqExportTest, NoTableWritesNothingAndFileErrorsPassToTheCaller) {
    const QString descriptor = Sequence(QStringLiteral("A"), {"1=2"});
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, QString(), QStringLiteral("A"), Folder);
    Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0099"), QStringLiteral("A"), Folder);
    EXPECT_TRUE(QDir(Folder).entryList(QDir::Files).isEmpty());

    EXPECT_THROW(Object->DATASEQ_ExportCsv(TSVO_SndListType::sndlt_all, descriptor, QStringLiteral("A"),
                                           Folder + QStringLiteral("missing/")),
                 EFCreateError);
    EXPECT_FALSE(QDir(Folder + QStringLiteral("missing")).exists());
}
