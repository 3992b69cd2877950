// The data-sequence import filters of SONIFLTR.SYS: the built-in default and special filters, the descriptor of a
// new user filter, the loader's fall-back to the defaults, and the conversion of the older file generation.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "platform/StringList.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "support/SystemLibraryFixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Points the system library at a temporary folder of the fixture's own. Each test gets a new
// fixture object, so the folder starts empty and is removed with the object, and a filter file
// written by one test can't reach the next.
class DataSeqImportFiltersTest : public QuarvoTest {
protected:
    // The base set-up runs first. A failed ASSERT here keeps the test body from running, so no
    // test goes on without its own folder.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        UseSystemLibraryFolder(FFolder.path());
    }

    QString FiltersFile() const { return DataSeqImportFiltersFileName(); }

    // A list of filters with these descriptors, written to SONIFLTR.SYS.
    static std::unique_ptr<TQClass_DataSeqImportFiltersDefs> Filters(const QStringList& ADescriptors) {
        // The list stays in memory; a test that needs it on disk calls SaveImportFilterDefs
        // itself.
        auto defs = CreateRoot<TQClass_DataSeqImportFiltersDefs>();
        for (const QString& descriptor : ADescriptors) {
            auto* filter = defs->Filters()->AddClassToCollection<TQClass_DataSeqImportFilter>();
            filter->SetDescriptor(descriptor);
            // The display name is the descriptor in lower case, "DUNIPLOT" giving "duniplot", so a
            // stored filter can be told from a built-in one, which takes its name from the
            // program's texts.
            filter->SetDisplayName(descriptor.toLower());
        }
        return defs;
    }

    // Keeps the order of the list, so comparing two results checks the order of the filters as
    // well as their presence.
    static QStringList Descriptors(const TQClass_DataSeqImportFiltersDefs& ADefs) {
        QStringList result;
        for (int i = 0; i < ADefs.Filters()->Count(); ++i) result << ADefs.Filters()->Filter(i)->Descriptor();
        return result;
    }

    // The loader's step: the file, or on any error the defaults.
    static void RunLoaderStep() {
        // Runs the hooks in the order create, load and, only if the load throws, default. The
        // exception ends here, so a test that wants to see the error itself must call
        // LoadDataSeqImportFilters directly.
        BindSystemLibraryHooks_DataSeqImportFilters();
        TSystemLibraryHooks& hooks = SystemLibraryHooks();
        hooks.Run(TSystemLibraryHook::slh_CreateDataSeqImportFilters);
        try {
            hooks.Run(TSystemLibraryHook::slh_LoadDataSeqImportFilters);
        } catch (const std::exception&) {
            hooks.Run(TSystemLibraryHook::slh_DefaultDataSeqImportFilters);
        }
    }

    QTemporaryDir FFolder;
};

// Compared as a whole list, so the order counts: the two special filters DUNIPLOT and ROSTSOND
// come last.
const QStringList DefaultDescriptors{"SONDUSER", "CPT3PARA", "CPT4PARA", "CPT5PARA", "DUNIPLOT", "ROSTSOND"};

} // namespace

TEST_F(DataSeqImportFiltersTest, ANewDescriptorIsOneAboveTheHighestUserNumber) {
    const struct {
        QStringList Descriptors;
        const char* Expected;
    } cases[] = {
        {{}, "SFLT0001"},
        {{"SONDUSER", "CPT3PARA"}, "SFLT0001"},
        // the highest, not the last in list order: the last would give the existing SFLT0002 or SFLT0003
        {{"SFLT0007", "SFLT0002"}, "SFLT0008"},
        {{"SFLT0002", "SFLT0003", "SFLT0001"}, "SFLT0004"},
        // characters 5 to 8 only; no number there is passed over; the prefix without regard to case
        {{"SFLT00051", "SFLTABCD", "sflt0009"}, "SFLT0010"},
        {{"SFLT9999"}, "SFLT10000"},
    };
    // The fifth case gives 5 from "0005" in SFLT00051, nothing from ABCD and 9 from sflt0009,
    // hence SFLT0010; reading the whole tail would find 51 and give SFLT0052. Descriptors without
    // the prefix don't count, so numbering starts at 1. Four digits are only the least width, as
    // 9999 is followed by 10000.
    for (const auto& c : cases)
        EXPECT_EQ(Filters(c.Descriptors)->GetNewDescriptor(), QLatin1String(c.Expected)) << c.Descriptors.join(',');
}

TEST_F(DataSeqImportFiltersTest, TheDefaultsAreSixFiltersWithTheSpecialOnesLast) {
    const auto defs = DefaultDataSeqImportFilters();
    EXPECT_EQ(Descriptors(*defs), DefaultDescriptors);
    // The lower-case spelling is deliberate: NeedFilter must find SONDUSER without regard to case.
    const TQClass_DataSeqImportFilter* user = defs->NeedFilter(QStringLiteral("sonduser"));
    EXPECT_EQ(user->DisplayName(), GetText(5928) + QStringLiteral("..."));
    EXPECT_EQ(user->SeriesCount(), 1);
    EXPECT_EQ(user->GetSeriesName(0), GetText(1746) + QStringLiteral(" 1"));
    const TQClass_DataSeqImportFilter* cone = defs->NeedFilter(QStringLiteral("CPT5PARA"));
    EXPECT_EQ(cone->DisplayName(), GetText(9078));
    // ASSERT rather than EXPECT, since the next lines read the series with the indexes 3 and 4.
    ASSERT_EQ(cone->SeriesCount(), 5);
    EXPECT_EQ(cone->GetSeriesName(3), GetText(9077));
    EXPECT_EQ(cone->GetSeriesName(4), GetText(9075));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cone->GetSeriesDecimals(i), 3);
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("CPT4PARA"))->GetSeriesName(2), GetText(9076));
    const TQClass_DataSeqImportFilter* uniplot = defs->NeedFilter(QStringLiteral("DUNIPLOT"));
    EXPECT_TRUE(uniplot->IsUniPlot());
    EXPECT_EQ(uniplot->DataStart(), 4);
    EXPECT_EQ(uniplot->DepthColumn(), 2);
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("ROSTSOND"))->DisplayName(), GetText(9090));

    TStringList names;
    // With false the free filter SONDUSER is left out, so five names remain and CPT3PARA comes
    // first. An entry is the display name followed by the descriptor in brackets.
    defs->GetFilterNames(names, false);
    ASSERT_EQ(names.Count(), 5);
    EXPECT_EQ(names.Strings(0), GetText(9061) + QStringLiteral(" [CPT3PARA]"));
    // The same list is passed again and must end with six names, not eleven, so the call replaces
    // what was there.
    defs->GetFilterNames(names, true);
    EXPECT_EQ(names.Count(), 6);
}

TEST_F(DataSeqImportFiltersTest, EveryLoadReplacesTheSpecialFilters) {
    auto stored = Filters({"SONDUSER", "SFLT0003", "DUNIPLOT", "SFLT0004", "ROSTSOND"});
    // These values differ from the built-in ones, so the checks after loading show that SONDUSER
    // was set up afresh: three series become one and a reduction of 5 becomes 1.
    stored->NeedFilter(QStringLiteral("SONDUSER"))->SetSeriesCount(3);
    stored->NeedFilter(QStringLiteral("SONDUSER"))->SetReduction(5);
    // as the program stores it (the UNIPLOT flag set), with changed columns
    stored->NeedFilter(QStringLiteral("DUNIPLOT"))->PrepareBasicUniplot();
    stored->NeedFilter(QStringLiteral("DUNIPLOT"))->SetDepthColumn(9);
    // SFLT0004 has an ordinary user descriptor but carries the UNIPLOT flag. It must be gone after
    // loading, so the removal goes by the flag and not by the descriptor alone.
    stored->NeedFilter(QStringLiteral("SFLT0004"))->SetIsUniPlot(true);
    stored->NeedFilter(QStringLiteral("ROSTSOND"))->SetSeriesCount(2);
    stored->SaveImportFilterDefs(FiltersFile());

    const auto defs = LoadDataSeqImportFilters(FiltersFile());
    // Only the two special filters are put back, behind the user filters that stay. The cone
    // filters CPT3PARA to CPT5PARA, which the file doesn't hold, are not added by a load.
    EXPECT_EQ(Descriptors(*defs), (QStringList{"SONDUSER", "SFLT0003", "DUNIPLOT", "ROSTSOND"}));
    // With SFLT0004 removed the highest number left is 3, so 4 is free again.
    EXPECT_EQ(defs->GetNewDescriptor(), QStringLiteral("SFLT0004"));
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("SONDUSER"))->SeriesCount(), 1);
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("SONDUSER"))->Reduction(), 1);
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("DUNIPLOT"))->DepthColumn(), 2);
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("DUNIPLOT"))->DisplayName(), GetText(9140));
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("ROSTSOND"))->SeriesCount(), 0);
}

TEST_F(DataSeqImportFiltersTest, TheLoaderTakesTheDefaultsForAFileItCannotLoadAndWritesNothing) {
    // Cleared before the first case, so that the check after the loader step can't be met by a
    // list left from an earlier test.
    QuarvoDataSeqImportFilters = nullptr;
    // The three contents differ in where they fail: another identification text, a higher last
    // number in the header, and a header as in a good file followed by only two bytes.
    const QByteArray foreign = ClassFileHeader("Quarvo-OTHER", 1, 1) + QByteArray(8, '\0');
    const QByteArray newer = ClassFileHeader("Quarvo-SONFLT", 1, 2) + QByteArray(8, '\0');
    const QByteArray damaged = ClassFileHeader("Quarvo-SONFLT", 1, 1) + QByteArray("\x01\x07", 2);
    const struct {
        const char* Name;
        QByteArray Bytes; // empty: no file
        int Error;        // the text of the load's error, 0 for none to check
    } cases[] = {{"missing", {}, 3692}, {"foreign", foreign, 1633}, {"newer", newer, 1627}, {"damaged", damaged, 0}};
    for (const auto& c : cases) {
        // Each case starts without a file; for "missing" it stays that way.
        QFile::remove(FiltersFile());
        if (!c.Bytes.isEmpty()) {
            // The file object ends with this block, which closes it, so the bytes are on disk
            // before the loader opens the file.
            QFile file(FiltersFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Bytes);
        }
        // The direct call comes before the loader step because the step swallows the exception.
        // The "damaged" case has no fixed text to look for and is checked through the step alone.
        if (c.Error) {
            try {
                LoadDataSeqImportFilters(FiltersFile());
                ADD_FAILURE() << c.Name << " must raise";
            } catch (const EQuarvoError& E) {
                // the cause is among the error's lines, with its own text up to the first argument
                EXPECT_TRUE(E.Errors().Text().contains(GetText(quint16(c.Error)).section(QLatin1Char('%'), 0, 0)))
                    << c.Name << ": " << E.Errors().Text().toStdString();
            }
        }
        RunLoaderStep();
        ASSERT_NE(QuarvoDataSeqImportFilters, nullptr);
        EXPECT_EQ(Descriptors(*QuarvoDataSeqImportFilters), DefaultDescriptors) << c.Name;
        QFile file(FiltersFile());
        // The comma operator opens the file before it is read. For "missing" both sides are empty
        // arrays; for the others the old bytes must still be there, so falling back to the
        // defaults must not overwrite a file the user may still need.
        EXPECT_EQ(file.exists() ? (file.open(QIODevice::ReadOnly), file.readAll()) : QByteArray(), c.Bytes)
            << c.Name << ": the file stays as it was";
    }
}

TEST_F(DataSeqImportFiltersTest, AnOlderFileIsConvertedWithAtMostSixteenSeriesAndWrittenBack) {
    // Builds one filter record of the older form. Sixteen decimals and sixteen names follow
    // whatever count is given, so the count and the stored series can disagree.
    const auto filter = [](const QByteArray& ADescriptor, qint16 ASeriesCount) {
        OlderBytes body;
        // The checks below read these values back: options 7, data start 3, the series count,
        // depth column 1, a comma as decimal delimiter and reduction 4.
        body.Desc9(ADescriptor).Ansi("Cone " + ADescriptor).I32(7).U8(0).I16(3).I16(ASeriesCount).I16(1).U8(',').I16(4);
        // The high byte is set to 1 to show that it is dropped: the last value is 0x010F, which
        // must give 15 decimals and not 271.
        for (int i = 0; i < 16; ++i) body.I16(qint16(0x0100 + i)); // the low byte is the decimals
        for (int i = 0; i < 16; ++i) body.Ansi("S" + QByteArray::number(i + 1));
        return OlderBytes().Obj(2007, body).Bytes();
    };
    // The first filter claims 20 series although its record holds 16, and must come out with 16.
    // The second claims 2 and keeps 2, so the limit doesn't raise a smaller count.
    const QByteArray older = OlderBytes().Obj(
        2008, OlderBytes().RootHeader("Quarvo-SONFLT", 0, 1).Raw(OlderBytes::CollBody({filter("SFLT0001", 20),
                                                                                       filter("SFLT0002", 2)})));
    {
        QFile file(FiltersFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    const auto defs = LoadDataSeqImportFilters(FiltersFile());
    // The older file holds only two user filters; the special ones are added behind them, as in a
    // load of the current form.
    EXPECT_EQ(Descriptors(*defs), (QStringList{"SFLT0001", "SFLT0002", "DUNIPLOT", "ROSTSOND"}));
    const TQClass_DataSeqImportFilter* first = defs->NeedFilter(QStringLiteral("SFLT0001"));
    EXPECT_EQ(first->DisplayName(), QStringLiteral("Cone SFLT0001"));
    EXPECT_EQ(first->Options(), 7u);
    EXPECT_EQ(first->DataStart(), 3);
    EXPECT_EQ(first->DepthColumn(), 1);
    EXPECT_EQ(first->DecimalDelimiter(), QStringLiteral(","));
    EXPECT_EQ(first->Reduction(), 4);
    ASSERT_EQ(first->SeriesCount(), 16);
    EXPECT_EQ(first->GetSeriesName(15), QStringLiteral("S16"));
    EXPECT_EQ(first->GetSeriesDecimals(15), 15);
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("SFLT0002"))->SeriesCount(), 2);
    // The string mode is shared state outside the loaded list. It must be 3 once the older file
    // has been read, or later streams would be handled in the wrong mode.
    EXPECT_EQ(StreamStringMode, 3);

    // written back in the current form: the next load reads the class stream
    QFile file(FiltersFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QByteArray header = ClassFileHeader("Quarvo-SONFLT", 1, 1);
    // The first two bytes carry the number 2008, low byte first: 0x07D8 is stored as D8 07. The
    // rest of the header is compared as ClassFileHeader built it.
    header[0] = char(2008 & 0xFF);
    header[1] = char(2008 >> 8);
    EXPECT_TRUE(written.startsWith(header));
    // This load reads the rewritten file, so equal descriptors and the count of 16 show that the
    // conversion lost nothing of them on its way to disk.
    const auto again = LoadDataSeqImportFilters(FiltersFile());
    EXPECT_EQ(Descriptors(*again), Descriptors(*defs));
    EXPECT_EQ(again->NeedFilter(QStringLiteral("SFLT0001"))->SeriesCount(), 16);
}

TEST_F(DataSeqImportFiltersTest, SavedTwiceGivesTheSameBytesAndReadsBackEqual) {
    const auto defs = DefaultDataSeqImportFilters();
    // Storing the same object twice shows that saving doesn't change it. The bytes of the copy
    // read back are compared too, which also covers what the class comparison might pass over.
    const QByteArray first = StoredBytes(*defs);
    EXPECT_EQ(StoredBytes(*defs), first);
    TQuarvoStream stream(first);
    auto back = CreateRoot<TQClass_DataSeqImportFiltersDefs>();
    back->LoadQuarvoClassFromStream(stream);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(defs.get()));
    EXPECT_EQ(StoredBytes(*back), first);
}
