// The grain-size configuration: the defaults of new entries, the validity checks, the file GrainConf.qxc (header,
// node table, headerless older files, refused and broken files) and its start-up slots.
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/CodePages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace quarvo::test {
namespace {

// An older-generation file, written here byte by byte: no header, strings as u16 length + bytes.
class LegacyBytes {
public:
    // Writes tag 1, the ident, the class number as two bytes and the item count as four. Node(1,
    // 697, 1) starts with 01 01 B9 02, since 697 is 0x2B9. The count covers the direct items only,
    // not their descendants, and nothing here checks it, so a caller who adds an item must raise
    // it too.
    LegacyBytes& Node(quint8 AIdent, quint16 AClass, qint32 ACount) {
        Byte(1).Byte(AIdent).Word(AClass);
        FBytes.append(reinterpret_cast<const char*>(&ACount), 4);
        return *this;
    }
    // The length counts bytes, not characters, and must fit in 16 bits. The bytes go out as given,
    // so the caller chooses the code page.
    LegacyBytes& String(quint8 AIdent, const QByteArray& AAnsi) {
        Byte(2).Byte(AIdent).Word(quint16(AAnsi.size()));
        FBytes += AAnsi;
        return *this;
    }
    // Stores the bit pattern of the double, lowest byte first: 0.125 becomes six zero bytes
    // followed by C0 3F.
    LegacyBytes& Real(quint8 AIdent, double AValue) {
        Byte(8).Byte(AIdent);
        const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(AValue));
        FBytes.append(reinterpret_cast<const char*>(&bits), 8);
        return *this;
    }
    QByteArray Bytes() const { return FBytes; }

private:
    LegacyBytes& Byte(quint8 V) {
        FBytes += char(V);
        return *this;
    }
    // Low byte first: 691 is 0x2B3 and is written as B3 02.
    LegacyBytes& Word(quint16 V) {
        Byte(quint8(V & 0xFF));
        return Byte(quint8(V >> 8));
    }
    QByteArray FBytes;
};

// Gives each test its own temporary folder with a configuration file name inside it, so no test
// sees a file left by another. The loaded configuration itself lives in the global
// QuarvoGrainConfiguration, which tests replace through NewGlobal when they need a fresh one.
class GrainConfigurationTest : public QuarvoTest {
protected:
    // The steps depend on each other: the INI file is copied before the configuration is set up on
    // the folder, and the file name can be asked for only after that. A failed ASSERT here ends
    // SetUp, and the test body is then not run.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(
            QFile::copy(FixturePath(QStringLiteral("QUARVO.INI")), Folder.filePath(QStringLiteral("QUARVO.INI"))));
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        // QFile creates no folders, so without this step neither WriteFile nor a save could create
        // the file.
        ASSERT_TRUE(QDir().mkpath(QuarvoConfig->GetConfigSystem()->ConfigFolder()));
        FileName = QuarvoConfig->GetConfigSystem()->GrainConfFile();
    }

    // WriteOnly empties an existing file, so shorter content leaves no old tail behind. The file
    // is closed when the function returns, which puts the bytes on disk before the caller loads
    // them. A failed ASSERT leaves only this helper, not the calling test.
    void WriteFile(const QByteArray& ABytes) {
        QFile file(FileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }
    // A file that cannot be opened gives an empty array, the same answer as an empty file.
    QByteArray ReadFile() {
        QFile file(FileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the global with an empty configuration. Tests need this before a second load,
    // because LoadConfigFile does not read again once LoadedFromFile is set. Pointers taken from
    // the old configuration are invalid afterwards.
    void NewGlobal() {
        delete QuarvoGrainConfiguration;
        QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
    }

    // Two sieve sets, a hydrometer, an agent, a rule with three ranges, an area set and a default-times set.
    static std::unique_ptr<TQClass_GrainConfiguration> FullConfiguration() {
        // Several tests depend on the exact counts and values built here: the dump test expects 2,
        // 1, 1, 1, 1, 0 and 1 items in the seven children, so a new entry has to be matched there.
        // The Koehn sets stay empty on purpose of that list.
        auto cfg = CreateRoot<TQClass_GrainConfiguration>();
        for (const char* name : {"DIN 18123", "Fine"}) {
            auto* set = cfg->GetFilterSets()->AddClassToCollection<TQClass_GrainConfFilterSet>();
            set->SetFilterSetName(QLatin1String(name));
            // A new set already holds one sieve, so the first is changed in place and only the
            // second is added.
            set->GetFilters()->Filter(0)->SetFilterDiameter(2);
            auto* pan = set->GetFilters()->AddClassToCollection<TQClass_GrainConfFilter>();
            pan->SetFilterNumber(2);
            pan->SetFilterDiameter(0.063);
        }
        auto* areometer = cfg->GetAreometers()->AddClassToCollection<TQClass_GrainConfAreometer>();
        // The letters outside ASCII let the round-trip test notice a wrong string encoding.
        areometer->SetName(QStringLiteral("H1 Größe"));
        areometer->SetHeightScale(15.2);
        auto* agent = cfg->GetDispersions()->AddClassToCollection<TQClass_GrainConfDispersion>();
        agent->SetName(QStringLiteral("Na4P2O7"));
        agent->SetToughness(QStringLiteral("0.001*$T$"));
        auto* rule = cfg->GetIdents()->AddClassToCollection<TQClass_GrainConfIdent>();
        rule->SetName(QStringLiteral("DIN 4022"));
        rule->SetUpperValue(40);
        // A new rule already has the range from 0 to 0.002, so these two continue it: 0, 0.002,
        // 0.063, 2. Starting anywhere else would leave a gap, which the validity check answers
        // with 5341.
        for (const auto& [from, to, letter] : {std::tuple{0.002, 0.063, "U"}, std::tuple{0.063, 2.0, "S"}}) {
            auto* range = rule->GetGrainConfIdentRanges()->AddClassToCollection<TQClass_GrainConfIdentRange>();
            range->SetFromV(from);
            range->SetToV(to);
            range->SetNameShort(QLatin1String(letter));
        }
        cfg->GetCurvesAreas()->AddClassToCollection<TQClass_GrainConfCurveAreas>()->SetName(QStringLiteral("Band"));
        auto* times =
            cfg->GetAreometerDefaultTimesSets()->AddClassToCollection<TQClass_GrainConfAreometerDefaultTimesSet>();
        times->SetName(QStringLiteral("Standard"));
        // Marks this set as the one GetDefaultSet returns, which the system library test later
        // finds by its name.
        times->SetIsDefault(1);
        // The reading that comes with the new set becomes 30 seconds; the loop adds 60 and 120.
        // The sedimentation analysis test expects exactly this doubling row.
        times->GetGrainConfAreometerDefaultTimes()->Time(0)->SetSeconds(30);
        for (int minutes : {1, 2})
            times->GetGrainConfAreometerDefaultTimes()
                ->AddClassToCollection<TQClass_GrainConfAreometerDefaultTime>()
                ->SetMinutes(minutes);
        return cfg;
    }

    QTemporaryDir Folder;
    QString FileName;
};

// Turns a check into one comparable text: empty for a valid object, otherwise the error number.
// ClassIsValid may change the object it checks, as the default-times sets show, so a call can
// affect later expectations.
template <class T> QString Validity(T& AObject) {
    TTQ_ValidInfo info;
    return AObject.ClassIsValid(&AObject, info) ? QString() : QString::number(info.ErrorNumber);
}

// Collections inside a new entry start with one element, not empty. Code that fills such an entry
// has to reuse index 0 or clear the collection first, otherwise the default element stays in
// front.
TEST_F(GrainConfigurationTest, NewEntriesGetTheirDefaults) {
    auto cfg = CreateRoot<TQClass_GrainConfiguration>();
    auto* set = cfg->GetFilterSets()->AddClassToCollection<TQClass_GrainConfFilterSet>();
    ASSERT_EQ(set->GetFilters()->Count(), 1);
    EXPECT_EQ(set->GetFilters()->Filter(0)->FilterDiameter(), 0);

    auto* rule = cfg->GetIdents()->AddClassToCollection<TQClass_GrainConfIdent>();
    ASSERT_EQ(rule->GetGrainConfIdentRanges()->Count(), 1);
    const TQClass_GrainConfIdentRange* range = rule->GetGrainConfIdentRanges()->Range(0);
    // The first range starts at 0, so a new rule already meets the condition on where its ranges
    // begin.
    EXPECT_EQ(range->NameShort(), QStringLiteral("T"));
    EXPECT_EQ(range->FromV(), 0);
    EXPECT_EQ(range->ToV(), 0.002);

    auto* areas = cfg->GetCurvesAreas()->AddClassToCollection<TQClass_GrainConfCurveAreas>()->GetGrainConfAreas();
    ASSERT_EQ(areas->Count(), 1);
    EXPECT_EQ(areas->Area(0)->Diameter(), 63);
    EXPECT_EQ(areas->Area(0)->FromA(), 0);
    EXPECT_EQ(areas->Area(0)->ToA(), 100);

    auto* times =
        cfg->GetAreometerDefaultTimesSets()->AddClassToCollection<TQClass_GrainConfAreometerDefaultTimesSet>();
    EXPECT_EQ(times->GetGrainConfAreometerDefaultTimes()->Count(), 1);

    auto* areometer = cfg->GetAreometers()->AddClassToCollection<TQClass_GrainConfAreometer>();
    // The first and last height must differ, because equal ones are refused with 5692; the
    // defaults 0.995 and 1.03 do.
    EXPECT_EQ(areometer->Height1(), 0.995);
    EXPECT_EQ(areometer->Height8(), 1.03);
    // the sieve sets are child 1, the Koehn sets child 6 of the same class
    EXPECT_EQ(cfg->GetFilterSets()->GetUserClassName(), GetText(5776));
    EXPECT_EQ(cfg->GetKoehnSets()->GetUserClassName(), GetText(5374));
}

TEST_F(GrainConfigurationTest, RuleRangesMustStartAtZeroAndJoin) {
    struct Case {
        std::vector<std::pair<double, double>> Ranges;
        QString Name;
        const char* Expected;
    };
    const Case cases[] = {
        {{{0, 0.002}, {0.002, 0.063}, {0.063, 2}}, QStringLiteral("R"), ""},
        {{{0, 0.002}, {0.003, 0.063}}, QStringLiteral("R"), "5341"},
        {{{0.001, 0.002}}, QStringLiteral("R"), "5341"},
        {{{0, 0.063}, {0.063, 0.002}}, QStringLiteral("R"), "5339"},
        // the last failing check is reported: the ranges' 5341 after the name's 1643
        {{{0, 0.002}, {0.003, 0.063}}, QString(), "5341"},
        {{{0, 0.002}}, QString(), "1643"},
    };
    for (const Case& c : cases) {
        // The rule has to sit inside a configuration, because a rule on its own is not checked at
        // all.
        auto cfg = CreateRoot<TQClass_GrainConfiguration>();
        auto* rule = cfg->GetIdents()->AddClassToCollection<TQClass_GrainConfIdent>();
        rule->SetName(c.Name);
        TQClass_GrainConfIdentRanges* ranges = rule->GetGrainConfIdentRanges();
        // Removes the default range from 0 to 0.002, which would otherwise stand before the ranges
        // of the case and change its result.
        ranges->Clear();
        for (const auto& [from, to] : c.Ranges) {
            auto* range = ranges->AddClassToCollection<TQClass_GrainConfIdentRange>();
            range->SetFromV(from);
            range->SetToV(to);
            range->SetNameShort(QStringLiteral("X"));
        }
        // The length of the name is printed because two cases have the same ranges and differ only
        // in having a name or not.
        EXPECT_EQ(Validity(*rule), QLatin1String(c.Expected)) << c.Ranges.size() << " ranges, name " << c.Name.size();
    }
    // outside a configuration a rule is not checked
    auto alone = CreateRoot<TQClass_GrainConfIdent>();
    // No name was set, which inside a configuration would be reported, yet the check passes here.
    EXPECT_EQ(Validity(*alone), QString());
}

// The checks run on one object that is repaired step by step, so each expected number depends on
// the calls before it. Moving a line changes which error is left to report.
TEST_F(GrainConfigurationTest, HydrometerAgentAndTimesChecks) {
    auto cfg = CreateRoot<TQClass_GrainConfiguration>();
    auto* areometer = cfg->GetAreometers()->AddClassToCollection<TQClass_GrainConfAreometer>();
    // The new hydrometer lacks both its name and its four values, and the error of the values is
    // the one reported.
    EXPECT_EQ(Validity(*areometer), QStringLiteral("5791"));
    // The numbering starts at 1. With all four values set, only the missing name remains.
    for (int n = 1; n <= 4; ++n) areometer->SetPVReal(n, 1);
    EXPECT_EQ(Validity(*areometer), QStringLiteral("1643"));
    areometer->SetName(QStringLiteral("A"));
    EXPECT_EQ(Validity(*areometer), QString());
    // Makes the first and last height equal; everything else is still valid, so 5692 can only come
    // from the heights.
    areometer->SetHeight8(areometer->Height1());
    EXPECT_EQ(Validity(*areometer), QStringLiteral("5692"));

    auto* agent = cfg->GetDispersions()->AddClassToCollection<TQClass_GrainConfDispersion>();
    agent->SetName(QStringLiteral("N"));
    agent->SetToughness(QStringLiteral("0.0178/(1+0.0337*$T$+0.00022*$T$*$T$)"));
    // An unfinished formula. The toughness is already valid, so the number 5467 belongs to the
    // density alone, while 5466 further down belongs to the toughness.
    agent->SetDensity(QStringLiteral("1+"));
    EXPECT_EQ(Validity(*agent), QStringLiteral("5467"));
    agent->SetDensity(QStringLiteral("1.0"));
    EXPECT_EQ(Validity(*agent), QString());
    // Complete as arithmetic, but $X$ is not accepted as a variable, unlike $T$ above.
    agent->SetToughness(QStringLiteral("$X$*2"));
    EXPECT_EQ(Validity(*agent), QStringLiteral("5466"));

    TQClass_GrainConfAreometerDefaultTimesSets* sets = cfg->GetAreometerDefaultTimesSets();
    for (int i = 0; i < 3; ++i) sets->AddClassToCollection<TQClass_GrainConfAreometerDefaultTimesSet>();
    EXPECT_EQ(sets->GetDefaultSet(), nullptr);
    // With no default among the three sets, the check itself marks the first one and then passes.
    // Validating this collection is therefore not a read-only step.
    EXPECT_EQ(Validity(*sets), QString());
    EXPECT_EQ(sets->GetDefaultSet(), sets->Set(0));
    // The index counts from 0. The flag moves: the first set, marked by the check above, loses it,
    // so one default remains.
    sets->SetDefaultSet(2);
    EXPECT_EQ(sets->Set(0)->IsDefault(), 0);
    EXPECT_EQ(sets->Set(1)->IsDefault(), 0);
    EXPECT_EQ(sets->GetDefaultSet(), sets->Set(2));

    TQClass_GrainConfAreometerDefaultTimes* times = sets->Set(0)->GetGrainConfAreometerDefaultTimes();
    // The readings of a set must not go back in time: 60 seconds followed by 59 gives 5446. Adding
    // a minute to the second makes it 119 seconds, and the set passes.
    times->Time(0)->SetMinutes(1);
    times->AddClassToCollection<TQClass_GrainConfAreometerDefaultTime>()->SetSeconds(59);
    EXPECT_EQ(Validity(*sets->Set(0)), QStringLiteral("5446"));
    times->Time(1)->SetMinutes(1);
    EXPECT_EQ(Validity(*sets->Set(0)), QString());
    EXPECT_EQ(times->Time(1)->MakeSeconds(), 119u);
}

TEST_F(GrainConfigurationTest, TheGridClampsHoursMinutesAndSeconds) {
    auto time = CreateRoot<TQClass_GrainConfAreometerDefaultTime>();
    auto record = CreateRoot<TQClass_Record>();
    // Columns 0 to 3 hold days, hours, minutes and seconds. Hours and minutes are each one step or
    // more beyond their range, while days and seconds are valid and must come through unchanged.
    for (const auto& [column, value] : {std::pair{0, 1}, std::pair{1, 25}, std::pair{2, 61}, std::pair{3, 7}})
        record->SetValueInt(column, value);
    // Works in both directions: the object takes the limited values, and the record is corrected
    // as well, so that the grid shows what was stored.
    time->UpdateFromRecord(record.get());
    EXPECT_EQ(time->Days(), 1);
    EXPECT_EQ(time->Hours(), 23);
    EXPECT_EQ(time->Minutes(), 59);
    EXPECT_EQ(time->Seconds(), 7);
    EXPECT_EQ(record->GetValueInt(1), 23);
    EXPECT_EQ(record->GetValueInt(2), 59);
    // 86400 + 82800 + 3540 + 7 gives 172747 seconds.
    EXPECT_EQ(time->MakeSeconds(), 86400u + 23 * 3600 + 59 * 60 + 7);
    // The date-time form is the same span in days, here just under 2.
    EXPECT_DOUBLE_EQ(time->ToDateTime(), time->MakeSeconds() / 86400.0);
}

TEST_F(GrainConfigurationTest, RemoveDuplicatesKeepsTheFirstOfEqualMeshSizes) {
    auto set = CreateRoot<TQClass_GrainConfFilterSet>();
    TQClass_GrainConfFilters* filters = set->GetFilters();
    filters->Filter(0)->SetFilterDiameter(2);
    // With the sieve already present the row is 2, 2, 1, 1 + 1e-15, 2, 0.5.
    for (double d : {2.0, 1.0, 1.0 + 1e-15, 2.0, 0.5})
        filters->AddClassToCollection<TQClass_GrainConfFilter>()->SetFilterDiameter(d);
    // 1 + 1e-15 is a different double from 1, so the comparison works with a tolerance. Of two
    // neighbours the later one goes, which is why exactly 1 is left. The third 2 stays, as 1 lies
    // between it and the others; a full clean-up would need sorted sieves.
    filters->RemoveDuplicates();
    QList<double> left;
    for (int i = 0; i < filters->Count(); ++i) left << filters->Filter(i)->FilterDiameter();
    EXPECT_EQ(left, (QList<double>{2, 1, 2, 0.5})); // only neighbours are compared
}

TEST_F(GrainConfigurationTest, TheFileHasItsHeaderAndNodeTableAndRoundTrips) {
    auto cfg = FullConfiguration();
    cfg->SaveQuarvoClassToFile(FileName);
    const QByteArray first = ReadFile();
    // Saving over an existing file must give the same bytes, so nothing is appended and saving
    // does not change the configuration.
    cfg->SaveQuarvoClassToFile(FileName);
    EXPECT_EQ(ReadFile(), first);
    // The header takes 24 bytes: 4 leading bytes, the 18 letters of the identifier and 2 version
    // bytes.
    EXPECT_EQ(first.left(4 + 18 + 2), ClassFileHeader("QUARVO-GRAINCONFIG", 1, 1));

    QString error;
    const QStringList dump = ClassStreamDump(FileName, error, QStringLiteral("--header"));
    ASSERT_FALSE(dump.isEmpty()) << error.toStdString();
    EXPECT_EQ(dump[0], QStringLiteral("header old-id=0 id=\"QUARVO-GRAINCONFIG\" version=1.1"));
    EXPECT_EQ(dump[1], QStringLiteral("node ident=0 class=691 items=7"));
    QStringList children;
    // Two spaces directly before the word select the children of the root; deeper nodes are
    // indented further and do not match.
    for (const QString& line : dump)
        if (line.startsWith(QStringLiteral("  node "))) children << line.trimmed();
    // The item counts mirror FullConfiguration. The empty child 6 is still written, so a reader
    // finds all seven nodes.
    EXPECT_EQ(
        children,
        (QStringList{QStringLiteral("node ident=1 class=697 items=2"), QStringLiteral("node ident=2 class=695 items=1"),
                     QStringLiteral("node ident=3 class=709 items=1"), QStringLiteral("node ident=4 class=715 items=1"),
                     QStringLiteral("node ident=5 class=720 items=1"), QStringLiteral("node ident=6 class=697 items=0"),
                     QStringLiteral("node ident=7 class=875 items=1")}));
    // item kinds: a sieve is a byte and a real, a rule's values signed 32-bit, a time four of them
    EXPECT_TRUE(dump.contains(QStringLiteral("          prop ident=1 code=3 value=2")))
        << dump.join('\n').toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("      prop ident=3 code=5 value=40"))) << dump.join('\n').toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("          prop ident=4 code=5 value=30")))
        << dump.join('\n').toStdString();

    // The load below must start from an empty object, otherwise it would not show that the content
    // came from the file.
    NewGlobal();
    TQClass_GrainConfiguration::LoadConfigFile();
    EXPECT_TRUE(QuarvoGrainConfiguration->LoadedFromFile);
    // Comparing the stored form covers the whole tree at once. The name is checked separately,
    // because an encoding error made alike on both sides would leave the bytes equal.
    EXPECT_EQ(StoredBytes(*QuarvoGrainConfiguration), StoredBytes(*cfg));
    EXPECT_EQ(QuarvoGrainConfiguration->GetAreometers()->Areometer(0)->Name(), QStringLiteral("H1 Größe"));
    // loaded once: a changed file is not read again
    WriteFile(QByteArray("broken"));
    TQClass_GrainConfiguration::LoadConfigFile();
    EXPECT_EQ(QuarvoGrainConfiguration->GetFilterSets()->Count(), 2);
}

TEST_F(GrainConfigurationTest, AHeaderlessFileLoadsWithOneByteStringsAndIsSavedWithTheHeader) {
    // The code page is named explicitly, so the result does not depend on the machine. In 1252 the
    // umlaut is one byte, giving 5 bytes for 5 letters; UTF-8 would need 6.
    const QByteArray name = EncodeAnsi(QStringLiteral("Sätze"), 1252);
    ASSERT_EQ(name.size(), 5);
    // The nesting follows from the counts: the root 691 holds one collection 697, which holds one
    // set 696 with two items, its name and its sieves 692. Inside those lies one sieve 694 with a
    // diameter and no number, so a missing property must not stop the load.
    const QByteArray bytes = LegacyBytes()
                                 .Node(0, 691, 1)
                                 .Node(1, 697, 1)
                                 .Node(0, 696, 2)
                                 .String(1, name)
                                 .Node(2, 692, 1)
                                 .Node(0, 694, 1)
                                 .Real(2, 0.125)
                                 .Bytes();
    WriteFile(bytes);
    NewGlobal();
    TQClass_GrainConfiguration::LoadConfigFile();
    ASSERT_TRUE(QuarvoGrainConfiguration->LoadedFromFile);
    EXPECT_EQ(StreamStringMode, 3);
    ASSERT_EQ(QuarvoGrainConfiguration->GetFilterSets()->Count(), 1);
    auto* set = dynamic_cast<TQClass_GrainConfFilterSet*>(QuarvoGrainConfiguration->GetFilterSets()->At(0));
    EXPECT_EQ(set->FilterSetName(), QStringLiteral("Sätze"));
    EXPECT_EQ(set->GetFilters()->Filter(0)->FilterDiameter(), 0.125);
    EXPECT_EQ(ReadFile(), bytes); // loading changes no file

    QuarvoGrainConfiguration->SaveQuarvoClassToFile(FileName);
    // The load left the old form on disk; the first save replaces it with the current header.
    EXPECT_EQ(ReadFile().left(24), ClassFileHeader("QUARVO-GRAINCONFIG", 1, 1));
    // The pointer set refers into the configuration deleted here, so the name is fetched anew
    // below.
    NewGlobal();
    TQClass_GrainConfiguration::LoadConfigFile();
    EXPECT_EQ(
        dynamic_cast<TQClass_GrainConfFilterSet*>(QuarvoGrainConfiguration->GetFilterSets()->At(0))->FilterSetName(),
        QStringLiteral("Sätze"));
}

TEST_F(GrainConfigurationTest, NewerBrokenAndMissingFiles) {
    // missing: empty, nothing raised
    NewGlobal();
    // SetUp created the folder but no file, so this is the state of a first start.
    TQClass_GrainConfiguration::LoadConfigFile();
    EXPECT_FALSE(QuarvoGrainConfiguration->LoadedFromFile);

    QByteArray saved = [&] {
        FullConfiguration()->SaveQuarvoClassToFile(FileName);
        return ReadFile();
    }();
    QByteArray newer = saved;
    // Counting from 0, byte 22 is the major version and byte 23, the last of the header, the minor
    // one. The node table stays intact, so only the version can be the reason for refusal.
    newer[23] = 2; // version 1.2
    WriteFile(newer);
    // Only the first 20 characters of the text are compared; the rest of the message may vary.
    EXPECT_TRUE(ErrorText([] { TQClass_GrainConfiguration::LoadConfigFile(); }).contains(GetText(1627).left(20)));
    EXPECT_FALSE(QuarvoGrainConfiguration->LoadedFromFile);
    EXPECT_EQ(QuarvoGrainConfiguration->GetFilterSets()->Count(), 0);

    // Half the file still contains the whole header, so the error arises in the node table. No new
    // global is needed, as the refused load left LoadedFromFile false and the next call reads
    // again.
    WriteFile(saved.left(saved.size() / 2));
    const QString truncated = ErrorText([] { TQClass_GrainConfiguration::LoadConfigFile(); });
    EXPECT_TRUE(truncated.contains(GetText(1631))) << truncated.toStdString();
    EXPECT_FALSE(QuarvoGrainConfiguration->LoadedFromFile);
    // Whatever was read before the break must not stay behind as a half-filled configuration.
    EXPECT_EQ(QuarvoGrainConfiguration->GetFilterSets()->Count(), 0);
}

TEST_F(GrainConfigurationTest, TheStartUpSlotsReportABrokenFileOnceAndGoOn) {
    QStringList shown;
    // The handler keeps a reference to shown, so the list has to live as long as the hooks run.
    QuarvoUIBridge().UIOnShowException = [&shown](const std::exception& E) { shown << QString::fromUtf8(E.what()); };
    const QByteArray broken = [&] {
        FullConfiguration()->SaveQuarvoClassToFile(FileName);
        // 40 bytes are the 24 of the header and 16 of the node table, so the file passes as the
        // right kind and then breaks off.
        return ReadFile().left(40);
    }();
    WriteFile(broken);
    // The slot provides the global object itself and passes the error to the handler instead of
    // letting it escape, so start-up continues with an empty configuration.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_LoadGrainConfiguration);
    ASSERT_NE(QuarvoGrainConfiguration, nullptr);
    EXPECT_FALSE(QuarvoGrainConfiguration->LoadedFromFile);
    EXPECT_EQ(QuarvoGrainConfiguration->GetFilterSets()->Count(), 0);
    ASSERT_EQ(shown.size(), 1);
    // The damaged file stays as it was; an empty configuration written over it would destroy what
    // could still be recovered.
    EXPECT_EQ(ReadFile(), broken);

    FullConfiguration()->SaveQuarvoClassToFile(FileName);
    // A failed run does not block the next one: with a good file in place the same slot loads it,
    // and the number of reports stays at 1.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_LoadGrainConfiguration);
    EXPECT_TRUE(QuarvoGrainConfiguration->LoadedFromFile);
    EXPECT_EQ(QuarvoGrainConfiguration->GetFilterSets()->Count(), 2);
    EXPECT_EQ(shown.size(), 1);
    // Freeing also clears the pointer, so later code can test it for null.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_FreeGrainConfiguration);
    EXPECT_EQ(QuarvoGrainConfiguration, nullptr);
}

TEST_F(GrainConfigurationTest, TheSystemLibraryLoaderFillsTheGlobalConfiguration) {
    FullConfiguration()->SaveQuarvoClassToFile(FileName);
    const QString library = Folder.filePath(QStringLiteral("SYSLIB"));
    // The order matters: the library is generated in its folder, the folder is made the current
    // one, and the structures exist before the load begins.
    GenerateDefaultSystemLibrary(library);
    UseSystemLibraryFolder(library);
    CreateSystemStructures();
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoGrainConfiguration, nullptr);
    EXPECT_TRUE(QuarvoGrainConfiguration->LoadedFromFile);
    EXPECT_EQ(QuarvoGrainConfiguration->GetAreometerDefaultTimesSets()->GetDefaultSet()->Name(),
              QStringLiteral("Standard"));
    // a new sedimentation analysis takes the default reading times
    auto analysis = CreateRoot<TQClass_GrainAlluviumAnalysis>();
    const TQClass_GrainAreometers* readings = analysis->Readings();
    ASSERT_EQ(readings->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // Shifting doubles the start value: 30, 60, 120 seconds, the three times of the default
        // set.
        const double seconds = 30 << i;
        // Time is a point in time counted in days, so the start is subtracted and the result
        // multiplied by 86400. The subtraction of two large day numbers loses digits, hence the
        // tolerance; TimeD holds the span itself and is compared more strictly.
        EXPECT_NEAR((readings->Reading(i)->Time() - analysis->StartTime()) * 86400, seconds, 1e-6) << i;
        EXPECT_DOUBLE_EQ(readings->Reading(i)->TimeD(), seconds / 86400);
    }
    // Releases the grain configuration along with the library, so the test must not use the global
    // after this call.
    FreeSystemLibrary();
    EXPECT_EQ(QuarvoGrainConfiguration, nullptr);
}

} // namespace
} // namespace quarvo::test
