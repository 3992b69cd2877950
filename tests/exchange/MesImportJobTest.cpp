// The stored form of a measurement-data import job: its class file ("QUARVO-MESIMPORTCFG" 1.1) with the four
// children and the destination measuring point, read by the independent class-stream reader, through class XML and
// JSON, older and foreign files, and the caption of each import mode.
#include "exchange/import/TQClass_QMesImport.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The tests write real class files, so each gets its own temporary directory, which goes away with
// the fixture object. The base is the plain QuarvoTest: a job can be stored and loaded here
// without the dictionary library that the link tests use.
class MesImportJobTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoSystemStructures) CreateSystemStructures();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to write
        // to an invalid directory.
        ASSERT_TRUE(Work.isValid());
    }
    // Hands back the full path so that saving can be nested in a load, a dump or a call of Bytes.
    QString Saved(TQClass_QMesImport& AJob, const QString& AName) {
        const QString Path = Work.filePath(AName);
        AJob.SaveQuarvoClassToFile(Path);
        return Path;
    }
    // A file that cannot be opened gives an empty array and no failure of its own; the caller's
    // comparison or header check has to report it.
    static QByteArray Bytes(const QString& APath) {
        QFile File(APath);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    // A job with something in every child: the data source, a link of each kind, options and the destination.
    static std::unique_ptr<TQClass_QMesImport> FilledJob() {
        // The format, the update type and the texts are chosen to be told apart from a fresh job,
        // for instance ldm where the default format is sdm. A part that is not stored then shows
        // up as a difference.
        auto Job = CreateRoot<TQClass_QMesImport>();
        Job->DataSource()->SetTableName(QStringLiteral("Sheet1"));
        Job->DataSource()->SetImportFormat(TQMesImportFormat::qmipfo_ldm);
        Job->DataSource()->OptionsLDM()->SetValueField(QStringLiteral("VAL"));
        Job->MesPointLink()->SetLinkField(QStringLiteral("WELL"));
        Job->MesPointLink()->AddLink(QStringLiteral("P000010007BRG000"), QStringLiteral("Well 7"));
        Job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("GWL"));
        Job->ParameterLink()->AddLink(QStringLiteral("DEPTHW"), QStringLiteral("Depth"), QStringLiteral("0.01"));
        Job->Options()->Records()->SetUpdateType(TQMesImportRecordUpdateType::qmirup_Ignore);
        Job->Options()->Validation()->SetAutoName(QStringLiteral("auto"));
        Job->SetDestinationMesPoint(QStringLiteral("P000010007FIL001"));
        return Job;
    }
    // What the job holds, as one text per part.
    static QStringList Contents(const TQClass_QMesImport& AJob) {
        const TQClass_Table& Points = *AJob.MesPointLink()->LinkItems();
        const TQClass_Table& Params = *AJob.ParameterLink()->LinkItems();
        // Ten parts are always present, and each link table with a record adds one more, so a
        // fresh job gives 10 texts and FilledJob gives 12. Enumerations go in as their numbers.
        QStringList Parts{AJob.DataSource()->TableName(),
                          QString::number(int(AJob.DataSource()->ImportFormat())),
                          AJob.DataSource()->OptionsLDM()->ValueField(),
                          AJob.MesPointLink()->LinkField(),
                          QString::number(Points.RecordCount()),
                          AJob.ParameterLink()->DataObjectTypeDesc(),
                          QString::number(Params.RecordCount()),
                          QString::number(int(AJob.Options()->Records()->UpdateType())),
                          AJob.Options()->Validation()->AutoName(),
                          AJob.DestinationMesPoint()};
        // The count guards GetRecord(0) against an empty table. Only the first record is shown;
        // further ones would show in the record count alone.
        if (Points.RecordCount() > 0) Parts << Points.GetRecord(0)->GetValue(0) + QLatin1Char('|') + Points.GetRecord(0)->GetValue(1);
        // Fields 1 and 4 are the destination and the factor, so FilledJob gives "DEPTHW|0.01"
        // here.
        if (Params.RecordCount() > 0) Parts << Params.GetRecord(0)->GetValue(1) + QLatin1Char('|') + Params.GetRecord(0)->GetValue(4);
        return Parts;
    }

    // Created anew with each fixture object, so equal file names in different tests do not meet.
    QTemporaryDir Work;
};

TEST_F(MesImportJobTest, AFreshJobStoresTheSameBytesTwiceAndLoadsBackWithItsFourChildren) {
    auto Job = CreateRoot<TQClass_QMesImport>();
    const QByteArray First = Bytes(Saved(*Job, QStringLiteral("a.cfg")));
    // The second save uses another name. Equal bytes mean that saving leaves the job's stored
    // state alone and that the file name does not get into the content.
    const QString Path = Saved(*Job, QStringLiteral("b.cfg"));
    EXPECT_EQ(Bytes(Path), First);
    // Also makes sure that the two equal results are not simply two empty arrays.
    EXPECT_TRUE(First.startsWith(ClassFileHeader("QUARVO-MESIMPORTCFG", 1, 1)));

    auto Back = CreateRoot<TQClass_QMesImport>();
    // Set before loading from a file whose job has no destination. It must be empty afterwards,
    // which shows that a load replaces the old state and does not merge into it.
    Back->SetDestinationMesPoint(QStringLiteral("P000010007BRG000"));
    Back->LoadQuarvoClassFromFile(Path, true);
    EXPECT_NE(Back->DataSource(), nullptr);
    EXPECT_NE(Back->MesPointLink(), nullptr);
    EXPECT_NE(Back->ParameterLink(), nullptr);
    // Fatal, because the next checks go through this pointer.
    ASSERT_NE(Back->Options(), nullptr);
    EXPECT_NE(Back->Options()->Validation(), nullptr);
    EXPECT_NE(Back->Options()->Records(), nullptr);
    EXPECT_TRUE(Back->DestinationMesPoint().isEmpty());
    EXPECT_EQ(StoredBytes(*Back), StoredBytes(*Job));
    // the link tables keep their structures
    EXPECT_EQ(Back->MesPointLink()->LinkItems()->FindFieldIndex(QStringLiteral("$%MESPOINTLINKSOURCE")), 1);
    // The position matters, since link records are read by field number: field 5 is where the link
    // tests expect the unit of the source column.
    EXPECT_EQ(Back->ParameterLink()->LinkItems()->FindFieldIndex(QStringLiteral("$%PARAMETERLINKSOURCEUNIT")), 5);
}

TEST_F(MesImportJobTest, TheDefaultsOfTheStoredParts) {
    auto Job = CreateRoot<TQClass_QMesImport>();
    const TQClass_QMesImportDataSource& Source = *Job->DataSource();
    EXPECT_TRUE(Source.TableName().isEmpty());
    EXPECT_TRUE(Source.FirstLineHeader());
    // the fixed test settings: day, month, year with "."
    EXPECT_EQ(Source.DateFormat(), QStringLiteral("DD.MM.YYYY"));
    // FilledJob sets the other format, ldm, so the round trip below does not rest on this default.
    EXPECT_EQ(Source.ImportFormat(), TQMesImportFormat::qmipfo_sdm);
    EXPECT_EQ(Job->MesPointLink()->GenDataField(), QStringLiteral("LONGNAME"));
    const TQClass_QMesImportOptionsValidation& Validation = *Job->Options()->Validation();
    EXPECT_FALSE(Validation.DetailProtocol());
    EXPECT_FALSE(Validation.CutText());
    // Checked for being set at all, without tying the test to a particular date.
    EXPECT_GT(Validation.AutoDate(), 0.0);
    // Children are found by their ident. The options have a child with ident 1, while the
    // validation part has none and answers with null.
    EXPECT_EQ(Job->Options()->GetObject(1)->Ident(), 1);
    EXPECT_EQ(Validation.GetObject(1), nullptr);
    EXPECT_TRUE(Job->LoadConfigs.Contains(TQMesImportLoadConfig::qmilcfg_Options));
    // 15 is 1 + 2 + 4 + 8, so a fresh job has four members of the set switched on. A further
    // member in the default would change the number.
    EXPECT_EQ(Job->LoadConfigs.ToUInt64(), 15u);
}

TEST_F(MesImportJobTest, AFilledJobRoundTripsThroughTheClassFileClassXMLAndJSON) {
    auto Job = FilledJob();
    const QStringList Expected = Contents(*Job);
    // Ten fixed parts and one text for each of the two link records. Without this check, a job
    // that had lost its links before saving would still match itself after loading.
    ASSERT_EQ(Expected.size(), 12);

    auto FromFile = CreateRoot<TQClass_QMesImport>();
    FromFile->LoadQuarvoClassFromFile(Saved(*Job, QStringLiteral("job.cfg")), true);
    EXPECT_EQ(Contents(*FromFile), Expected);

    auto FromXML = CreateRoot<TQClass_QMesImport>();
    FromXML->LoadFromClassXMLString(Job->SaveToClassXMLString());
    EXPECT_EQ(Contents(*FromXML), Expected);
    // Goes further than Contents, since it compares the complete stored form of both jobs.
    EXPECT_EQ(StoredBytes(*FromXML), StoredBytes(*Job));

    // JSON carries the settings by name; the link records are left to the class file and class XML
    auto FromJSON = CreateRoot<TQClass_QMesImport>();
    const QString JSON = Job->SaveToClassJSONString();
    EXPECT_TRUE(JSON.contains(QStringLiteral("\"QMesImport\""))) << JSON;
    // The filled job is checked setting by setting because Contents would differ: it also reports
    // the link records, which do not come back from JSON.
    FromJSON->LoadFromClassJSONString(JSON);
    EXPECT_EQ(FromJSON->DataSource()->TableName(), QStringLiteral("Sheet1"));
    EXPECT_EQ(FromJSON->DataSource()->ImportFormat(), TQMesImportFormat::qmipfo_ldm);
    EXPECT_EQ(FromJSON->Options()->Records()->UpdateType(), TQMesImportRecordUpdateType::qmirup_Ignore);
    EXPECT_EQ(FromJSON->Options()->Validation()->AutoName(), QStringLiteral("auto"));
    EXPECT_EQ(FromJSON->ParameterLink()->DataObjectTypeDesc(), QStringLiteral("GWL"));
    EXPECT_EQ(FromJSON->DestinationMesPoint(), QStringLiteral("P000010007FIL001"));
    auto Fresh = CreateRoot<TQClass_QMesImport>();
    auto FreshBack = CreateRoot<TQClass_QMesImport>();
    // A fresh job has no link records to lose, so here the complete Contents can be compared after
    // JSON.
    FreshBack->LoadFromClassJSONString(Fresh->SaveToClassJSONString());
    EXPECT_EQ(Contents(*FreshBack), Contents(*Fresh));
}

TEST_F(MesImportJobTest, TheIndependentReaderSeesTheHeaderAndTheClassNumbers) {
    auto Job = FilledJob();
    QString Error;
    const QStringList Lines = ClassStreamDump(Saved(*Job, QStringLiteral("job.cfg")), Error, QStringLiteral("--header"));
    // An empty dump means that the reader gave up; its message goes into the failure, and Lines[0]
    // is not touched.
    ASSERT_FALSE(Lines.isEmpty()) << Error;
    EXPECT_EQ(Lines[0], QStringLiteral("header old-id=0 id=\"QUARVO-MESIMPORTCFG\" version=1.1"));
    QStringList Nodes;
    // Keeps the root and its direct children: the indentation of two blanks marks the first level,
    // and deeper nodes match neither prefix. Cutting at " items=" takes the item count out of the
    // comparison.
    for (const QString& Line : Lines)
        if (Line.startsWith(QStringLiteral("node ")) || Line.startsWith(QStringLiteral("  node ")))
            Nodes << Line.section(QStringLiteral(" items="), 0, 0);
    // Ident 5 of the job is missing from this list because the destination is stored as a property
    // and not as a node; it is checked at the end of the test.
    EXPECT_EQ(Nodes, (QStringList{QStringLiteral("node ident=0 class=1150"), QStringLiteral("  node ident=1 class=1155"),
                                  QStringLiteral("  node ident=2 class=1156"), QStringLiteral("  node ident=3 class=1157"),
                                  QStringLiteral("  node ident=4 class=1158")}));
    // The filter looks for the text anywhere in a line, so it also finds nodes on deeper levels.
    // This node has ident 5 inside one of the children and has nothing to do with the job's own
    // ident 5.
    EXPECT_EQ(Lines.filter(QStringLiteral("node ident=5 class=1166")).size(), 1);
    EXPECT_EQ(Lines.filter(QStringLiteral("class=1162")).size(), 1);
    EXPECT_EQ(Lines.filter(QStringLiteral("class=1163")).size(), 1);
    // The two leading blanks belong to the expected text and place the property directly under the
    // job.
    EXPECT_TRUE(Lines.contains(QStringLiteral("  prop ident=5 code=2 value=\"P000010007FIL001\"")));
}

TEST_F(MesImportJobTest, AFileWithoutTheDestinationOrOfVersionOneZeroLoads) {
    auto Job = FilledJob();
    // Takes the destination out of the job, so the saved file does not contain it. The unique_ptr
    // takes over the detached object and frees it at the end of the test.
    std::unique_ptr<TQ_Object> Destination(Job->DeleteChildObject(5));
    ASSERT_NE(Destination, nullptr);
    QByteArray Bytes10 = Bytes(Saved(*Job, QStringLiteral("old.cfg")));
    const QByteArray Header = ClassFileHeader("QUARVO-MESIMPORTCFG", 1, 1);
    ASSERT_TRUE(Bytes10.startsWith(Header));
    // Only the header is exchanged, over the length of the 1.1 header, and the body stays byte for
    // byte. The assertion above makes sure that the replaced bytes really are that header.
    Bytes10.replace(0, Header.size(), ClassFileHeader("QUARVO-MESIMPORTCFG", 1, 0));
    const QString Path = Work.filePath(QStringLiteral("v10.cfg"));
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes10);
    // Closing writes out the buffered bytes before the job opens the same path.
    File.close();

    auto Back = CreateRoot<TQClass_QMesImport>();
    // The file says nothing about a destination, so this value tests that loading resets it and
    // does not leave the old one standing.
    Back->SetDestinationMesPoint(QStringLiteral("P000010007BRG000"));
    Back->LoadQuarvoClassFromFile(Path, true);
    EXPECT_TRUE(Back->DestinationMesPoint().isEmpty());
    EXPECT_EQ(Back->DataSource()->TableName(), QStringLiteral("Sheet1"));
    EXPECT_EQ(Back->MesPointLink()->LinkItems()->RecordCount(), 1);
}

TEST_F(MesImportJobTest, AForeignOrNewerFileIsRefusedAndTheJobStaysAsItWas) {
    auto Source = CreateRoot<TQClass_QMesImport>();
    // The body comes from a valid job with its header cut off. Each file below is therefore wrong
    // in its header alone, and the error can have no other cause.
    const QByteArray Body = StoredBytes(*Source).mid(ClassFileHeader("QUARVO-MESIMPORTCFG", 1, 1).size());
    struct Case {
        const char* Name;
        QByteArray Header;
        int Error;
    };
    // The two refusals have their own error numbers: 1633 for another identifier and 1627 for a
    // version above 1.1. The older 1.0 is accepted, as the test before this one shows.
    const Case Cases[] = {
        {"another identifier", ClassFileHeader("QUARVO-IMPORTOBJECTGROUPCFG", 1, 1), 1633},
        {"a newer version", ClassFileHeader("QUARVO-MESIMPORTCFG", 1, 2), 1627},
    };
    for (const Case& Each : Cases) {
        const QString Path = Work.filePath(QString::fromLatin1(Each.Name));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Each.Header + Body);
        File.close();
        // The job in memory is filled while the body in the file comes from a fresh one, so even a
        // partly executed load would change the stored bytes.
        auto Job = FilledJob();
        const QByteArray Before = StoredBytes(*Job);
        try {
            Job->LoadQuarvoClassFromFile(Path, true);
            // Reached only when the load returns without an exception.
            ADD_FAILURE() << Each.Name << ": no error";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.QDError(), Each.Error) << Each.Name << ": " << E.Errors().Text();
        }
        // The refusal has to come before the job gives up or overwrites any of its stored content.
        EXPECT_EQ(StoredBytes(*Job), Before) << Each.Name;
    }
}

TEST_F(MesImportJobTest, TheCaptionOfEachMode) {
    auto Job = CreateRoot<TQClass_QMesImport>();
    using enum TQMesImportMode;
    // Undefined, MesData and the value 9, which lies outside the named modes, share caption 7125;
    // the other three modes have their own.
    const std::pair<TQMesImportMode, quint16> Cases[] = {
        {QMesImport_Undefined, 7125},          {QMesImportMesData_MesData, 7125},
        {QMesImportMesData_Samples, 6125},     {QMesImportGenData_NewObjects, 4143},
        {QMesImportGenData_UpdateObjects, 4034}, {static_cast<TQMesImportMode>(9), 7125},
    };
    EXPECT_EQ(Job->ImportMode(), QMesImport_Undefined);
    for (const auto& [Mode, Text] : Cases) {
        // The same job goes through all modes, so the caption must follow the current mode and
        // must not stick to an earlier one.
        Job->SetImportMode(Mode);
        EXPECT_EQ(Job->MethodCaptionID(), Text) << int(Mode);
    }
}

} // namespace
