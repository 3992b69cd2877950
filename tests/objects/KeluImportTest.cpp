// The fluorescence-sounding import and the base line change of its WV curves.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Imports a set of four sounding files into data sequences of a site object and checks the values,
// the error lines and a later change of base line. The fixture copies the set into a temporary
// folder, so that Edit can damage a file there without touching the source fixtures. A test then
// runs DATASEQ_Import directly or through FailingImport and reads the outcome with Sequence.
// Sequences stay in the object and the filter's file name moves on during an import, so a repeated
// import needs the name set again and, to succeed, a new object.
const char* const KeluFiles[] = {"K1.DAT", "K1.PST", "K1.AVD", "K1.FVD"};

// Column 4 holds the value of a sequence record. A null table gives an empty list, so a sequence
// that was never made shows up as a size mismatch or as nothing to loop over.
QStringList Values(const TQClass_Table* ATable) {
    QStringList values;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i) values << ATable->GetRecord(i)->GetValue(4);
    return values;
}

class KeluImportTest : public QuarvoTest {
protected:
    KeluImportTest() : Object(Fixture.NewObject()), Filter(CreateRoot<TQClass_DataSeqImportFilter>()) {
        for (const char* file : KeluFiles)
            QFile::copy(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/kelu/") + QLatin1String(file),
                        Folder.path() + QLatin1Char('/') + QLatin1String(file));
        Filter->SetDescriptor(QStringLiteral("rostsond"));
        Filter->ImportFileName = FileName("K1.DAT");
        // The base line appears in the names of the computed pair, "WV+ (2.5)" and "WV- (2.5)", so
        // changing it here changes the names the tests look up.
        Filter->DizeBaseLine = 2.5;
    }

    QString FileName(const char* AName) const { return Folder.path() + QLatin1Char('/') + QLatin1String(AName); }

    // Changes the lines of one file of the set.
    void Edit(const char* AName, const std::function<void(TStringList&)>& AChange) const {
        // Line indexes in the callbacks count from 0, whereas the error texts count from 1.
        TStringList lines;
        lines.LoadFromFile(FileName(AName));
        AChange(lines);
        lines.SaveToFile(FileName(AName));
    }

    QStringList Sequence(const QString& AName) const { return Values(Object->DATASEQ_FindTableByName(AName)); }

    // The error lines of a failing import, oldest first.
    QStringList FailingImport() {
        // The first returned line tells the cause, the second names the file. If nothing is
        // thrown, the empty list makes the callers' size assertion stop them before they index
        // into it.
        try {
            Object->DATASEQ_Import(Filter.get());
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_IOError);
            return E.Errors().ToQStringList();
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    QTemporaryDir Folder;
    SiteObjectFixture Fixture;
    // Members are initialised in the order of declaration, so Fixture must stay above Object,
    // which is created from it.
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_DataSeqImportFilter> Filter;
};

} // namespace

TEST_F(KeluImportTest, FileSetGivesTotalChannelsAndWVPair) {
    Object->DATASEQ_Import(Filter.get());
    EXPECT_EQ(Sequence(QStringLiteral("Total")), (QStringList{"50.00000", "2.00000", "2.50000"}));
    EXPECT_EQ(Sequence(QStringLiteral("340 nm")), (QStringList{"7.00000", "7.00000", "7.00000"}));
    EXPECT_EQ(Sequence(QStringLiteral("390 nm")), (QStringList{"10.00000", "10.00000", "10.00000"}));
    EXPECT_EQ(Sequence(QStringLiteral("440 nm")), (QStringList{"20.00000", "20.00000", "20.00000"}));
    EXPECT_EQ(Sequence(QStringLiteral("490 nm")), (QStringList{"26.66667", "26.66667", "26.66667"}));
    // below the base line both curves are 0; at the base line they are computed
    EXPECT_EQ(Sequence(QStringLiteral("WV+ (2.5)")), (QStringList{"0.59333", "0.00000", "11.86667"}));
    EXPECT_EQ(Sequence(QStringLiteral("WV- (2.5)")), (QStringList{"-0.59333", "0.00000", "-11.86667"}));
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("Total"))->GetRecord(0)->GetValue(3).toDouble(), 1.0);
    // The import leaves the filter on the last file of the set, which is why the name is set back
    // to K1.DAT before the next run.
    EXPECT_TRUE(Filter->ImportFileName.endsWith(QLatin1String("K1.FVD")));

    // a second import fails on the first existing name
    Filter->ImportFileName = FileName("K1.DAT");
    const QStringList lines = FailingImport();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], GetTextFmt(2081, {QStringLiteral("Total")}));

    // another base line adds its pair and keeps the first
    EXPECT_TRUE(Object->DATASEQ_CanChangeKeluBasis());
    Object->DATASEQ_ChangeKeluBasis(3.0);
    // The third total, 2.5, now lies below the base line of 3.0, so its value drops from 11.86667
    // to 0.
    EXPECT_EQ(Sequence(QStringLiteral("WV+ (3.0)")), (QStringList{"0.59333", "0.00000", "0.00000"}));
    EXPECT_EQ(Sequence(QStringLiteral("WV- (3.0)")), (QStringList{"-0.59333", "0.00000", "0.00000"}));
    EXPECT_EQ(Sequence(QStringLiteral("WV+ (2.5)")).size(), 3);
    // The pair for 3.0 exists by now, and asking for it again throws.
    EXPECT_THROW(Object->DATASEQ_ChangeKeluBasis(3.0), EQuarvoError);
}

TEST_F(KeluImportTest, StandardAreaWithinOneTenth) {
    // Index 9 is the tenth line, which holds the standard area. The computed area is 600, so 600.1
    // lies on the tolerance of 0.1 and passes, while 600.11 is refused.
    Edit("K1.DAT", [](TStringList& L) { L.SetStrings(9, QStringLiteral("600.1,area")); });
    Object->DATASEQ_Import(Filter.get());
    EXPECT_EQ(Sequence(QStringLiteral("Total")).size(), 3);

    auto other = Fixture.NewObject();
    Object = std::move(other);
    Edit("K1.DAT", [](TStringList& L) { L.SetStrings(9, QStringLiteral("600.11,area")); });
    Filter->ImportFileName = FileName("K1.DAT");
    const QStringList lines = FailingImport();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], GetTextFmt(2644, {QStringLiteral("600"), QStringLiteral("600.11")}));
    EXPECT_EQ(lines[1], GetTextFmt(1629, {FileName("K1.DAT")}));
}

// The standard waveforms of these tests sum to P = 0.34745, so A = 694.9; the floating-point sum in file order
// gives 694.8999999999955 for the first and 694.9000000000044 for the second, both a few 1e-12 off the area.
TEST_F(KeluImportTest, AStandardAreaOnTheBoundIsAcceptedWhateverTheSumsLastDigits) {
    struct Case {
        int Leading;          // samples of 0.00119 before the rest of 0.00114 (else after it)
        const char* AreaRead;
        bool Accepted;
    };
    // 695 and 694.8 lie exactly 0.1 from the area 694.9. The refused values are a further 0.0001
    // away, far more than the rounding error of the sum, so a small allowance for rounding cannot
    // let them in.
    const Case cases[] = {
        {109, "695", true},       {109, "694.8", true},  {191, "695", true},     {191, "694.8", true},
        {109, "694.99999", true}, {191, "694.80001", true},
        {109, "695.0001", false}, {109, "694.7999", false}, {191, "695.0001", false}, {191, "694.7999", false},
    };
    for (const Case& c : cases) {
        const QString what = QStringLiteral("%1 with %2").arg(c.Leading).arg(QLatin1String(c.AreaRead));
        Edit("K1.PST", [&](TStringList& L) {
            L.Clear();
            for (int sample = 1; sample <= 300; ++sample) {
                // Both arrangements hold 109 high and 191 low samples: 109 * 0.00119 + 191 *
                // 0.00114 = 0.12971 + 0.21774 = 0.34745. With Leading 191 the high ones are
                // samples 192 to 300, so just the order of summation differs.
                const bool high = c.Leading == 109 ? sample <= 109 : sample > 191;
                L.Add(QStringLiteral("%1 %2").arg(sample).arg(high ? QLatin1String("0.00119") : QLatin1String("0.00114")));
            }
        });
        Edit("K1.DAT", [&](TStringList& L) { L.SetStrings(9, QLatin1String(c.AreaRead) + QStringLiteral(",area")); });
        // An accepted import leaves "Total" registered, and a second import into the same object
        // would fail on that name.
        Object = Fixture.NewObject();
        Filter->ImportFileName = FileName("K1.DAT");
        if (c.Accepted) {
            EXPECT_NO_THROW(Object->DATASEQ_Import(Filter.get())) << what.toStdString();
            EXPECT_EQ(Sequence(QStringLiteral("Total")).size(), 3) << what.toStdString();
        } else {
            const QStringList lines = FailingImport();
            ASSERT_EQ(lines.size(), 2) << what.toStdString();
            EXPECT_TRUE(lines[0].endsWith(QStringLiteral("(=%1) by (>0.1) !").arg(QLatin1String(c.AreaRead))))
                << what.toStdString() << ": " << lines[0].toStdString();
            EXPECT_FALSE(Object->DATASEQ_IsRegistered(QStringLiteral("Total"))) << what.toStdString();
        }
    }
}

TEST_F(KeluImportTest, DamagedFilesFailNamingTheFile) {
    struct Case {
        const char* File;
        std::function<void(TStringList&)> Change;
        QString FirstLine;
    };
    // A blanked line, a line with too few values and a missing line. The number in the message is
    // the index plus one: index 5 is reported as 6.
    const Case cases[] = {
        {"K1.PST", [](TStringList& L) { L.SetStrings(5, QString()); }, GetText(2079) + QStringLiteral(" 6")},
        {"K1.FVD", [](TStringList& L) { L.SetStrings(2, QStringLiteral("2.00 0.001 0.001")); },
         GetText(2079) + QStringLiteral(" 3")},
        {"K1.DAT", [](TStringList& L) { L.Delete(14); }, GetText(2079) + QStringLiteral(" 15")},
    };
    for (const Case& c : cases) {
        Edit(c.File, c.Change);
        Object = Fixture.NewObject();
        Filter->ImportFileName = FileName("K1.DAT");
        const QStringList lines = FailingImport();
        ASSERT_EQ(lines.size(), 2) << c.File;
        EXPECT_EQ(lines[0], c.FirstLine) << c.File;
        EXPECT_EQ(lines[1], GetTextFmt(1629, {FileName(c.File)})) << c.File;
        // A failed import may leave sequences behind; whatever values they hold must still be
        // numbers.
        for (const QString& name : {QStringLiteral("340 nm"), QStringLiteral("WV+ (2.5)")})
            for (const QString& value : Sequence(name)) EXPECT_FALSE(value.contains(QLatin1String("nan"))) << c.File;
        for (const char* file : KeluFiles) {
            // QFile::copy does not overwrite an existing file, so the damaged one is removed
            // first. Without this the next case would start with the damage of this one.
            QFile::remove(FileName(file));
            QFile::copy(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/kelu/") + QLatin1String(file),
                        FileName(file));
        }
    }
    // a main file without the channel bounds fails before any sequence is made
    EXPECT_FALSE(Object->DATASEQ_IsRegistered(QStringLiteral("Total")));
}

TEST_F(KeluImportTest, SurplusWaveformLineKeepsEarlierValues) {
    // A copy of the fourth line is appended. Its 340 nm value is stored before the import fails,
    // giving four values, while the WV pair keeps three.
    Edit("K1.FVD", [](TStringList& L) { L.Add(L.Strings(3)); });
    const QStringList lines = FailingImport();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], GetText(2649));
    EXPECT_EQ(lines[1], GetTextFmt(1629, {FileName("K1.FVD")}));
    EXPECT_EQ(Sequence(QStringLiteral("340 nm")).size(), 4);
    EXPECT_EQ(Sequence(QStringLiteral("WV+ (2.5)")).size(), 3);
}

TEST_F(KeluImportTest, BaseLineChangeNeedsTheChannels) {
    EXPECT_FALSE(Object->DATASEQ_CanChangeKeluBasis());
    // "Total" alone is not enough, as the pair is computed from the channel sequences too.
    Object->DATASEQ_CreateNew(QStringLiteral("Total"));
    EXPECT_FALSE(Object->DATASEQ_CanChangeKeluBasis());
    try {
        Object->DATASEQ_ChangeKeluBasis(1.0);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2648);
    }
}
