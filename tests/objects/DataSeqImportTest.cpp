// Importing data sequences from text files: column files, ".csv", the reduction, the self-describing curve-plot
// exports, the import modes and the failures.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "objects/SiteObjectFixture.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// An empty name gives the folder itself. Tests pass it to ColumnFilter when the data comes from a
// device or the file name is set afterwards.
QString FixtureFile(const char* AName) {
    return QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/dataseq/") + QLatin1String(AName);
}

// "depth:value" per record, the depth as a number ("2.001:" for a record without value).
QStringList Records(const TQClass_Table* ATable) {
    QStringList rows;
    // A null table ends the loop at once and gives an empty list, so a missing sequence fails a
    // comparison with expected rows instead of crashing the test.
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i) {
        const TQClass_Record* record = ATable->GetRecord(i);
        // The depth goes through a number, which drops trailing zeros: "2.5000" becomes "2.5". The
        // value is taken as stored text, so its decimals, decimal comma and exponent are part of
        // each comparison.
        rows << QString::number(record->GetValue(3).toDouble()) + QLatin1Char(':') + record->GetValue(4);
    }
    return rows;
}

// The order of the lines matters to the tests: the specific cause comes first, and text 2082 with
// the file's name comes last.
QStringList ErrorLines(const EQuarvoError& E) {
    return E.Errors().ToQStringList();
}

// A device that gives its bytes up to a point and then fails to read.
class TFailingDevice : public QIODevice {
public:
    // AFailAt counts bytes from the start and must not exceed the size of AData, since it is the
    // limit up to which readData copies.
    TFailingDevice(QByteArray AData, qint64 AFailAt) : FData(std::move(AData)), FFailAt(AFailAt) {}

protected:
    qint64 readData(char* AData, qint64 AMaxSize) override {
        // For a QIODevice, -1 reports a failed read, while 0 would only mean that no data is there
        // at the moment.
        if (FPosition >= FFailAt) return -1;
        // A request that crosses the limit is shortened, not refused. With a limit of 20, a first
        // request for 4096 bytes gets 20, and the next one fails.
        const qint64 n = std::min(AMaxSize, FFailAt - FPosition);
        memcpy(AData, FData.constData() + FPosition, size_t(n));
        FPosition += n;
        return n;
    }
    // QIODevice declares this function pure virtual, so it has to exist; writing is refused.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray FData;
    qint64 FFailAt;
    // Counts the bytes handed out. It is kept apart from pos(), which can lag behind because
    // QIODevice reads ahead into a buffer.
    qint64 FPosition = 0;
};

// A test sets up Filter and then starts the import in one of two ways: DATASEQ_Import opens the
// file named in the filter, and DATASEQ_ImportASCII reads a device that the test supplies, with a
// name for messages. Sequence() then turns the resulting table into short texts to compare.
class DataSeqImportTest : public QuarvoTest {
protected:
    DataSeqImportTest() : Object(Fixture.NewObject()), Filter(CreateRoot<TQClass_DataSeqImportFilter>()) {}

    void ColumnFilter(const char* AFile, int ASeries, const char* ADecimal = ".") {
        Filter->ImportFileName = FixtureFile(AFile);
        Filter->SetDecimalDelimiter(QLatin1String(ADecimal));
        Filter->SetSeriesCount(ASeries);
        // Series are numbered from 0 in the filter but named from 1, so series 0 becomes "S1".
        for (int i = 0; i < ASeries; ++i) Filter->SetSeriesName(i, QStringLiteral("S%1").arg(i + 1));
    }

    QStringList Sequence(const QString& AName) const { return Records(Object->DATASEQ_FindTableByName(AName)); }

    // Has to come before Object, which the constructor creates from it; members are initialised in
    // the order of their declaration.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_DataSeqImportFilter> Filter;
};

} // namespace

TEST_F(DataSeqImportTest, BlankSeparatedFileWithCommaDecimals) {
    ColumnFilter("plain.txt", 2, ",");
    Object->DATASEQ_Import(Filter.get());
    // the title line has no depth; a repeated depth and value is written once; the exponent stays as read
    EXPECT_EQ(Sequence(QStringLiteral("S1")), (QStringList{"1:2,50", "1:2,70", "2:1,5E-3"}));
    EXPECT_EQ(Sequence(QStringLiteral("S2")), (QStringList{"1:0,10", "2:0,20"}));
    // Imported records carry the update state, also in a sequence that the import has just
    // created.
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("S1"))->GetRecord(0)->RecordState(),
              TRecordState::trst_update);
}

TEST_F(DataSeqImportTest, ExponentsInABlankSeparatedFileAreReadWhole) {
    // a lower-case exponent neither cuts its number nor shifts the later columns
    QByteArray bytes("1 1e3 2.5e2\n2 1E3 5\n3 2.5e-1 6\n");
    // QBuffer works on the array itself and does not copy it, so the array must outlive the
    // device.
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    ColumnFilter("", 2);
    Object->DATASEQ_ImportASCII(Filter.get(), device, QStringLiteral("exponents.txt"));
    // A value with an exponent keeps its text, including the case of the letter, while the plain 5
    // and 6 in the second series are written with two decimals.
    EXPECT_EQ(Sequence(QStringLiteral("S1")), (QStringList{"1:1e3", "2:1E3", "3:2.5e-1"}));
    EXPECT_EQ(Sequence(QStringLiteral("S2")), (QStringList{"1:2.5e2", "2:5.00", "3:6.00"}));
}

TEST_F(DataSeqImportTest, CsvInterruptionsBecomeOneGapRecord) {
    ScopedValue separator(FormatSettings.ListSeparator, QChar(QLatin1Char(';')));
    ColumnFilter("values.csv", 2);
    Object->DATASEQ_Import(Filter.get());
    // A gap record has an empty value and lies 0.01 below the last depth that had one. S1 has no
    // value at depths 2 and 3 and gets a single gap at 1.01; S2 lacks only depth 4 and gets its
    // gap at 3.01.
    EXPECT_EQ(Sequence(QStringLiteral("S1")), (QStringList{"1:10.00", "1.01:", "4:13.00", "5:14.00"}));
    EXPECT_EQ(Sequence(QStringLiteral("S2")), (QStringList{"1:20.00", "2:21.00", "3:22.00", "3.01:", "5:24.00"}));
}

TEST_F(DataSeqImportTest, DepthsAndValuesAreWrittenWithTheirDecimalsRoundingTiesAwayFromZero) {
    // four depth decimals and two value decimals: exact ties of the binary value round away from zero, a negative
    // zero is written without sign, and 1.005 (slightly below in binary) rounds down
    QByteArray bytes("1.03125 0.125\n2.5 -0.125\n3.15625 0.625\n4 -0\n5 1.005\n6 -2.5\n");
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    ColumnFilter("", 1);
    Filter->SetSeriesDecimals(0, 2);
    Object->DATASEQ_ImportASCII(Filter.get(), device, QStringLiteral("ties.txt"));
    const TQClass_Table* table = Object->DATASEQ_FindTableByName(QStringLiteral("S1"));
    ASSERT_NE(table, nullptr);
    QStringList rows;
    // Records() is not used here, because it would turn the depth into a number and lose the four
    // decimals under test.
    for (int i = 0; i < table->RecordCount(); ++i)
        rows << table->GetRecord(i)->GetValue(3) + QLatin1Char(':') + table->GetRecord(i)->GetValue(4);
    // 1.03125 lies exactly between 1.0312 and 1.0313, and 0.125 between 0.12 and 0.13. Rounding
    // ties to the even digit would give the lower result for both, so these rows tell the two
    // methods apart.
    EXPECT_EQ(rows, (QStringList{"1.0313:0.13", "2.5000:-0.13", "3.1563:0.63", "4.0000:0.00", "5.0000:1.00",
                                 "6.0000:-2.50"}));

    // no decimals: 2.5 and -0.5 are ties too
    QByteArray whole("1 2.5\n2 -0.5\n3 0.5\n");
    QBuffer wholeDevice(&whole);
    ASSERT_TRUE(wholeDevice.open(QIODevice::ReadOnly));
    // The filter's default mode rejects a name that already exists, and S1 was created by the
    // first import.
    Filter->SetSeriesName(0, QStringLiteral("S2"));
    Filter->SetSeriesDecimals(0, 0);
    Object->DATASEQ_ImportASCII(Filter.get(), wholeDevice, QStringLiteral("whole.txt"));
    // Rounding ties to even would give 2, 0 and 0 here.
    EXPECT_EQ(Sequence(QStringLiteral("S2")), (QStringList{"1:3", "2:-1", "3:1"}));
}

TEST_F(DataSeqImportTest, ReductionKeepsTheExtremesOfEachGroup) {
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/reduced.txt");
    TStringList lines;
    // The values belong to depths 1 to 7. The result keeps original pairs and no averages: depths
    // 1, 2, 4 and 7 remain, and the values 2, 3 and 4 in between are dropped.
    const int values[] = {5, 1, 2, 9, 3, 4, 7};
    for (int i = 0; i < 7; ++i) lines.Add(QStringLiteral("%1 %2").arg(i + 1).arg(values[i]));
    lines.SaveToFile(file);
    ColumnFilter("", 1);
    // Replaces the path that ColumnFilter has just set, so it must come after that call.
    Filter->ImportFileName = file;
    Filter->SetSeriesDecimals(0, 0);
    Filter->UsedReduction = 3;
    Object->DATASEQ_Import(Filter.get());
    EXPECT_EQ(Sequence(QStringLiteral("S1")), (QStringList{"1:5", "2:1", "4:9", "7:7"}));
}

TEST_F(DataSeqImportTest, UniplotFileNumbersEqualTitlesAndSkipsTheShallowerBlock) {
    Object->TakeOwnObjectTypeDefinitions();
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(10), QStringLiteral("PARDESC"), "C", 200, 0);
    Filter->ImportFileName = FixtureFile("uniplot.txt");
    // No series names are set for this kind of file, as the titles in the file supply them.
    Filter->SetIsUniPlot(true);
    Object->DATASEQ_Import(Filter.get());
    // The number in brackets keeps two columns with the title "qc" apart. A break between blocks
    // is a record without value 0.001 below the last depth, here 2.001, and it appears in each of
    // the sequences checked.
    EXPECT_EQ(Sequence(QStringLiteral("qc (1)")), (QStringList{"1:1.5000", "2:1.6000", "2.001:", "2.5:1.7000"}));
    EXPECT_EQ(Sequence(QStringLiteral("qc (2)")), (QStringList{"1:2.5000", "2:2.6000", "2.001:", "2.5:2.7000"}));
    EXPECT_EQ(Sequence(QStringLiteral("TestName")), (QStringList{"1:CPT 7", "2:CPT 7", "2.001:", "2.5:CPT 7"}));
    QString descriptor;
    // The description is looked up for the second "qc", so it has to be stored under the numbered
    // name and not under the shared title.
    ASSERT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("qc (2)"), descriptor));
    EXPECT_EQ(Object->DATASEQ_GetUniplotParamDescription(descriptor), QStringLiteral("MPa"));
}

TEST_F(DataSeqImportTest, MarwistelFileBreaksBetweenTestIds) {
    Filter->ImportFileName = FixtureFile("marwistel.txt");
    // The same switch serves both self-describing formats, so the import tells them apart by the
    // file's content.
    Filter->SetIsUniPlot(true);
    Object->DATASEQ_Import(Filter.get());
    EXPECT_EQ(Sequence(QStringLiteral("Cone resistance")), (QStringList{"1:4.2500", "2:4.5000", "2.001:", "3:5.7500"}));
    EXPECT_EQ(Sequence(QStringLiteral("Sleeve friction")),
              (QStringList{"1:10.5000", "2:11.5000", "2.001:", "3:12.5000"}));
    // The test id changes from T1 to T2 between depths 2 and 3, which is where the other two
    // sequences break as well.
    EXPECT_EQ(Sequence(QStringLiteral("TestName")), (QStringList{"1:T1", "2:T1", "2.001:", "3:T2"}));
}

TEST_F(DataSeqImportTest, FailuresNameTheFile) {
    struct Case {
        const char* File;
        bool SelfDescribing;
        QStringList Lines;
    };
    const QString nokey = FixtureFile("nokeywords.txt");
    const QString bad = FixtureFile("uniplot-bad-depth.txt");
    const QString missing = FixtureFile("missing.txt");
    // The lines run from the cause to the general messages. A missing file has no cause line of
    // its own, so only the two lines naming the path are expected.
    const Case cases[] = {
        {"nokeywords.txt", true,
         {GetTextFmt(1938, {QStringLiteral("UNIPLOT/MARWISTEL")}), GetTextFmt(1686, {nokey}),
          GetTextFmt(2082, {nokey})}},
        {"uniplot-bad-depth.txt", true,
         {GetText(2079) + QStringLiteral(" 12"), GetTextFmt(1686, {bad}), GetTextFmt(2082, {bad})}},
        {"missing.txt", false, {GetTextFmt(1686, {missing}), GetTextFmt(2082, {missing})}},
    };
    for (const Case& c : cases) {
        // One filter serves all cases, so the file and the format switch are both set anew in each
        // pass.
        Filter->ImportFileName = FixtureFile(c.File);
        Filter->SetIsUniPlot(c.SelfDescribing);
        try {
            Object->DATASEQ_Import(Filter.get());
            // Reached only if the import did not throw. ADD_FAILURE does not leave the test, so
            // the remaining cases still run.
            ADD_FAILURE() << c.File;
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(ErrorLines(E), c.Lines) << c.File;
            // Unusable content counts as an input/output error just like a file that cannot be
            // opened.
            EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_IOError);
        }
    }
}

TEST_F(DataSeqImportTest, TooManyParametersFail) {
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/many.txt");
    TStringList lines;
    lines.Add(QStringLiteral("UNIPLOT"));
    lines.Add(QStringLiteral("TABLE DESCRIPTION"));
    // 129 parameters are one more than the limit of 128 named in the expected message. Both
    // markers take the same number, so the first line reads "P1: p1".
    for (int i = 1; i <= 129; ++i) lines.Add(QStringLiteral("P%1: p%1").arg(i));
    lines.Add(QStringLiteral("DATA TABLE"));
    lines.SaveToFile(file);
    Filter->ImportFileName = file;
    Filter->SetIsUniPlot(true);
    try {
        Object->DATASEQ_Import(Filter.get());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(ErrorLines(E).first(), GetTextFmt(1787, {file, 128}));
    }
    // No sequence is left behind, not even for the first 128 parameters.
    EXPECT_EQ(Object->DATASEQ_GetFirstName(), QString());
}

TEST_F(DataSeqImportTest, ReadErrorMidFileFails) {
    QFile source(FixtureFile("plain.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The first 20 bytes arrive normally, so the failure hits an import that has already begun to
    // read.
    TFailingDevice device(source.readAll(), 20);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    ColumnFilter("plain.txt", 2, ",");
    try {
        Object->DATASEQ_ImportASCII(Filter.get(), device, QStringLiteral("plain.txt"));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        // The message holds the name passed with the device, not the full path that ColumnFilter
        // put into the filter.
        EXPECT_EQ(ErrorLines(E).last(), GetTextFmt(2082, {QStringLiteral("plain.txt")}));
    }
}

TEST_F(DataSeqImportTest, ModesForExistingSequences) {
    ColumnFilter("plain.txt", 2, ",");
    Object->DATASEQ_CreateNew(QStringLiteral("S1"));
    // The value 9 at depth 9 does not occur in the file's data, so each later step shows whether
    // S1 was kept or replaced. The steps build on one another and cannot be reordered.
    SiteObjectFixture::AddRecord(Object->DATASEQ_FindTableByName(QStringLiteral("S1")),
                                 {{"DEPTH", "9"}, {"SNDVALUE", "9"}});

    // an existing name fails before anything is written
    try {
        Object->DATASEQ_Import(Filter.get());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(ErrorLines(E).first(), GetTextFmt(5601, {QStringLiteral("S1")}));
    }
    // S2 would have been free to import, so its absence proves that the names are checked before
    // the first sequence is created.
    EXPECT_FALSE(Object->DATASEQ_IsRegistered(QStringLiteral("S2")));

    Filter->ImportDataSeqMode = TImportDataSeqMode::idsqm_KeepExisting;
    Object->DATASEQ_Import(Filter.get());
    EXPECT_EQ(Sequence(QStringLiteral("S1")), QStringList{"9:9"});
    EXPECT_EQ(Sequence(QStringLiteral("S2")), (QStringList{"1:0,10", "2:0,20"}));

    // Both names exist by now. The expected rows for S1 no longer include 9:9, so old records are
    // removed and not merged with the new ones.
    Filter->ImportDataSeqMode = TImportDataSeqMode::idsqm_OverwriteExisting;
    Object->DATASEQ_Import(Filter.get());
    EXPECT_EQ(Sequence(QStringLiteral("S1")), (QStringList{"1:2,50", "1:2,70", "2:1,5E-3"}));
    QString descriptor;
    // The descriptor found here is used twice: for the check of the registration record and as the
    // target of the update below.
    Object->DATASEQ_IsRegistered(QStringLiteral("S1"), descriptor);
    EXPECT_EQ(Object->DATASEQ_ReturnSndRegRecord(descriptor)->RecordState(), TRecordState::trst_update);

    Filter->ImportDataSeqMode = TImportDataSeqMode::idsqm_UpdateCurrent;
    Filter->ImportCurrentDesc = descriptor;
    // In this mode the target comes from ImportCurrentDesc alone. The changed series name proves
    // it: the data still goes to S1, and no sequence with the new name appears.
    Filter->SetSeriesName(0, QStringLiteral("ignored"));
    Object->DATASEQ_Import(Filter.get());
    EXPECT_EQ(Sequence(QStringLiteral("S1")), (QStringList{"1:2,50", "1:2,70", "2:1,5E-3"}));
    EXPECT_FALSE(Object->DATASEQ_IsRegistered(QStringLiteral("ignored")));

    // The mode is still the update of a current sequence, so a descriptor without a sequence has
    // no target and the import fails.
    Filter->ImportCurrentDesc = QStringLiteral("SOND0099");
    try {
        Object->DATASEQ_Import(Filter.get());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(ErrorLines(E).first(), QStringLiteral("internal Error: 515A/191109"));
    }
}
