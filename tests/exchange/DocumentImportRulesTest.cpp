// The document-import rules of "CoreRegEx.cfg": their validity, the loading by kind with and without header, and the
// run over a file list that derives objects, depths and suffixes from file names.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Tests the rules that read an object name, depths or a suffix out of a file name. AddRule builds
// a rule collection, and the tests then validate it, store and load it again through
// LoadConfigFile, or pass one rule with a file list to ProcessExpression, which fills a collection
// of depth items. Stored files go into the fixture's temporary folder. Names reduces a collection
// to its display names, so one comparison covers content, count and order.
constexpr auto Depth = TDIRSType::dirs_Depth;
constexpr auto Standard = TDIRSType::dirs_standard;

// Both depth groups may be empty because of the star, while the object name needs capitals
// followed by digits: "B12_1.5_2.0" gives B12, 1.5 and 2.0. Here the pattern is only stored and
// loaded; the run over files has a pattern of its own.
const QString DepthPattern = QStringLiteral("(?<ObjectName>[A-Z]+\\d+)_(?<DepthFrom>[\\d.]*)_(?<DepthTo>[\\d.]*)");

class DocumentImportRulesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
    }

    // Callers use the returned rule without deleting it, so ARules has to stay alive as long as
    // the pointer is in use.
    static TQClass_DocumentImportRegExStandard* AddRule(TQClass_DocumentImportRegExStandards& ARules,
                                                        const QString& AName, TDIRSType AType, const QString& APattern) {
        auto* rule = ARules.AddClassToCollection<TQClass_DocumentImportRegExStandard>();
        rule->SetName(AName);
        rule->SetDIRSType(AType);
        rule->SetRegEx(APattern);
        return rule;
    }

    // Rules "d1" (depth), "s1" (standard), "x" (a kind past the last member) and "d2" (depth).
    static std::unique_ptr<TQClass_DocumentImportRegExStandards> FourRules() {
        // The two depth rules stand apart on purpose: a load that keeps only depths must give
        // "d1", "d2" in this order.
        auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
        AddRule(*rules, QStringLiteral("d1"), Depth, DepthPattern);
        AddRule(*rules, QStringLiteral("s1"), Standard, QStringLiteral("(?<objectname>\\w+)-(?<suffix>\\w+)"));
        // Neither Depth nor Standard selects this kind, so "x" shows up only when a load asks for
        // no kinds at all.
        AddRule(*rules, QStringLiteral("x"), TDIRSType(5), QString());
        AddRule(*rules, QStringLiteral("d2"), Depth, DepthPattern);
        return rules;
    }

    static QStringList Names(const TQClass_DocumentImportRegExStandards& ARules) {
        QStringList names;
        for (int i = 0; i < ARules.Count(); ++i) names << ARules.Standard(i)->GetUserClassName();
        return names;
    }

    // Gives the path back even if the file could not be opened, because EXPECT records the failure
    // and goes on; ASSERT cannot be used in a function that returns a value. The QFile closes on
    // return, so the bytes are on disk before a caller loads the path.
    QString WriteFile(const QString& AName, const QByteArray& ABytes) const {
        const QString path = FFolder.path() + QLatin1Char('/') + AName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ABytes);
        return path;
    }

    // Each test gets its own fixture object and so its own folder, which is removed with its files
    // at the end. Fixed names such as "CoreRegEx.cfg" therefore don't clash between tests.
    QTemporaryDir FFolder;
};

} // namespace

TEST_F(DocumentImportRulesTest, ARuleIsValidWhenItsPatternNamesTheGroupsOfItsKind) {
    // Group names count without regard to case, as "DEPTHTO" shows. A depth rule without its third
    // group gives 5567; a standard rule without a suffix gives 8733 even though it names the
    // object.
    const struct {
        TDIRSType Type;
        const char* Pattern;
        int Message; // 0: valid
    } cases[] = {
        {Depth, "(?<objectname>.*)_(?<depthfrom>.*)_(?<DEPTHTO>.*)", 0},
        // a text test: a pattern that does not compile is still valid
        {Depth, "ObjectName DepthFrom DepthTo ((", 0},
        {Depth, "(?<objectname>.*)_(?<depthfrom>.*)", 5567},
        {Standard, "(?<ObjectName>.*)-(?<Suffix>.*)", 0},
        {Standard, "(?<ObjectName>.*)_(?<DepthFrom>.*)_(?<DepthTo>.*)", 8733},
    };
    auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    for (const auto& c : cases) {
        auto* rule = AddRule(*rules, QString(), c.Type, QLatin1String(c.Pattern));
        // A fresh info for each case, so that a message from the case before cannot pass for this
        // one's.
        TTQ_ValidInfo info;
        EXPECT_EQ(rule->ClassIsValid(rule, info), c.Message == 0) << c.Pattern;
        EXPECT_EQ(info.ErrorMessage, c.Message ? GetText(quint16(c.Message)) : QString()) << c.Pattern;
    }
    // The rules were added with an empty name, and the display name then falls back to a fixed
    // text.
    EXPECT_EQ(rules->Standard(0)->GetUserClassName(), GetText(8960));
    EXPECT_EQ(rules->GetUserClassName(), GetText(5586));
}

TEST_F(DocumentImportRulesTest, TheCollectionSortsByDisplayNameAndMovesTheDefaultMark) {
    auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    // Added as "b", "a" so that sorting has something to change, and both marked so that the
    // removal has to choose one.
    AddRule(*rules, QStringLiteral("b"), Depth, DepthPattern)->SetIsDefault(true);
    AddRule(*rules, QStringLiteral("a"), Depth, DepthPattern)->SetIsDefault(true);
    TTQ_ValidInfo info;
    // Validating the collection is also what sorts it; no separate sort call is made before the
    // order is checked.
    EXPECT_TRUE(rules->ClassIsValid(rules.get(), info));
    EXPECT_EQ(Names(*rules), (QStringList{"a", "b"}));
    // The order after sorting decides: "a" is now first and loses its mark, although "b" was added
    // and marked before it.
    rules->RemoveDefault();
    EXPECT_FALSE(rules->Standard(0)->IsDefault());
    EXPECT_TRUE(rules->Standard(1)->IsDefault()) << "only the first marked rule loses its mark";
}

TEST_F(DocumentImportRulesTest, LoadConfigFileKeepsTheKindsAskedForAndLoadsOnceUnlessForced) {
    const QString file = FFolder.path() + QStringLiteral("/CoreRegEx.cfg");
    FourRules()->SaveQuarvoClassToFile(file);
    // An empty set of kinds means no filter, so even "x" is kept. Naming both known kinds is not
    // the same: it drops "x" and leaves three rules.
    const struct {
        TDIRSTypes Types;
        QStringList Expected;
    } cases[] = {
        {{}, {"d1", "s1", "x", "d2"}},
        {{Standard}, {"s1"}},
        {{Depth}, {"d1", "d2"}},
        {{Depth, Standard}, {"d1", "s1", "d2"}},
    };
    for (const auto& c : cases) {
        auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
        rules->LoadConfigFile(file, c.Types, false);
        EXPECT_TRUE(rules->LoadedFromFile());
        EXPECT_EQ(Names(*rules), c.Expected);
    }

    auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    // a missing file changes nothing and raises nothing
    rules->LoadConfigFile(FFolder.path() + QStringLiteral("/missing.cfg"), {}, true);
    // The flag staying false matters for the next call, which loads without force because nothing
    // has been loaded yet.
    EXPECT_FALSE(rules->LoadedFromFile());
    rules->LoadConfigFile(file, {Standard}, false);
    const QString other = FFolder.path() + QStringLiteral("/other.cfg");
    auto one = CreateRoot<TQClass_DocumentImportRegExStandards>();
    AddRule(*one, QStringLiteral("o"), Depth, DepthPattern);
    one->SaveQuarvoClassToFile(other);
    rules->LoadConfigFile(other, {}, false);
    EXPECT_EQ(Names(*rules), QStringList{"s1"}) << "no reload without force, even for another file";
    // Forcing replaces the content instead of adding to it: "s1" is gone and only "o" is left.
    rules->LoadConfigFile(other, {}, true);
    EXPECT_EQ(Names(*rules), QStringList{"o"});
}

TEST_F(DocumentImportRulesTest, AHeaderlessFileLoadsAndIsSavedWithItsHeader) {
    const QByteArray withHeader = StoredBytes(*FourRules());
    const QByteArray header = ClassFileHeader("Quarvo-DocumentImportRegExStandards", 1, 1);
    // Must hold before the header is cut off by its length, or the remaining bytes would not be
    // the bare node.
    ASSERT_TRUE(withHeader.startsWith(header));
    const QByteArray node = withHeader.mid(header.size());

    auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    rules->LoadConfigFile(WriteFile(QStringLiteral("CoreRegEx.cfg"), node), {}, true);
    EXPECT_EQ(Names(*rules), (QStringList{"d1", "s1", "x", "d2"}));
    // The loaded file had no header, so equality with the full bytes shows that saving puts it in
    // front again.
    EXPECT_EQ(StoredBytes(*rules), withHeader);
    EXPECT_EQ(StoredBytes(*rules), withHeader) << "saved twice, the same bytes";

    // an older file of version 1.0 reads; a newer one is refused
    QByteArray older = withHeader;
    // The last header byte holds the minor version: 0 makes the file 1.0, and 2 further down makes
    // it 1.2, against the 1.1 written now.
    older[header.size() - 1] = 0;
    rules->LoadConfigFile(WriteFile(QStringLiteral("older.cfg"), older), {Standard}, true);
    EXPECT_EQ(Names(*rules), QStringList{"s1"});
    QByteArray newer = withHeader;
    newer[header.size() - 1] = 2;
    try {
        rules->LoadConfigFile(WriteFile(QStringLiteral("newer.cfg"), newer), {}, true);
        FAIL() << "a newer file must raise";
    } catch (const EQuarvoError& E) {
        // The message carries 1 and 1, the version that can be read, and not the 1.2 of the
        // refused file.
        EXPECT_EQ(E.Errors().Strings(0), GetTextFmt(1627, {1, 1}));
    }
}

TEST_F(DocumentImportRulesTest, TheRunDerivesObjectsAndDepthsFromTheFileNames) {
    auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    // upper-case group names, and \D that lower-casing turns into \d
    auto* rule = AddRule(*rules, QString(), Depth, QStringLiteral("  (?<OBJECTNAME>b\\D+)_(?<DEPTHFROM>[\\d.]*)_(?<DEPTHTO>[\\d.]*)\t"));
    // Two of the four files fit: "notes" has no depths and "x7" does not start with b. The blanks
    // and the tab around the pattern must not take part in the match.
    TStringList files;
    for (const char* file : {"/data/B12_1.5_2.0.jpg", "C:\\scans\\b12_3_.PDF", "/data/notes.txt", "/data/x7_1_2"})
        files.Add(QLatin1String(file));
    auto depths = CreateRoot<TQClass_DocImportDepths>();
    depths->ProcessExpression(files, rule);
    ASSERT_EQ(depths->Count(), 2);
    const TQClass_DocImportDepth* first = depths->Depth(0);
    EXPECT_EQ(first->FileName(), QStringLiteral("/data/B12_1.5_2.0.jpg"));
    EXPECT_EQ(first->ObjectName(), QStringLiteral("B12"));
    // The lower depth comes first in the name: from 1.5 to 2.0 gives "2.0_1.5". The 2.0 has no
    // trailing dot, so the dot before the extension must not reach the greedy depth group.
    EXPECT_EQ(first->GetDocumentName(first->ObjectName()), QStringLiteral("B12_2.0_1.5"));
    const TQClass_DocImportDepth* second = depths->Depth(1);
    EXPECT_EQ(second->ObjectName(), QStringLiteral("b12"));
    EXPECT_EQ(second->Params().value(QStringLiteral("DEPTHFROM")), QStringLiteral("3"));
    // The name passed in replaces the item's own "b12". The empty lower depth keeps its place,
    // hence the two underscores before 3.
    EXPECT_EQ(second->GetDocumentName(QStringLiteral("B12")), QStringLiteral("B12__3"));

    // the object's items in another case, as copies with their parameters
    auto split = CreateRoot<TQClass_DocImportDepths>();
    depths->GetCollectionByObjectName(QStringLiteral("B12"), *split);
    ASSERT_EQ(split->Count(), 2);
    EXPECT_NE(split->Depth(0), first);
    EXPECT_EQ(split->Depth(1)->Params(), second->Params());

    // a standard rule gives its suffix; a group that the pattern lacks gives an empty text
    auto* standard = AddRule(*rules, QString(), Standard, QStringLiteral("(?<objectname>[a-z]+\\d+)_"));
    // B12, b12 and x7 fit this pattern. A count of 3 and not 5 shows that a run replaces the items
    // of the one before, so first and second must not be used from here on.
    depths->ProcessExpression(files, standard);
    ASSERT_EQ(depths->Count(), 3);
    EXPECT_EQ(depths->Depth(0)->GetDocumentName(QStringLiteral("B12")), QStringLiteral("B12_"));
    depths->ProcessExpression(files, nullptr);
    EXPECT_EQ(depths->Count(), 0);

    // a pattern that does not compile ends the run with the items removed
    depths->ProcessExpression(files, rule);
    rule->SetRegEx(QStringLiteral("(?<objectname>[a-"));
    EXPECT_THROW(depths->ProcessExpression(files, rule), EQuarvoError);
    EXPECT_EQ(depths->Count(), 0);
}

TEST_F(DocumentImportRulesTest, TheMatchedFilesAreSavedTwiceWithTheSameBytes) {
    auto depths = CreateRoot<TQClass_DocImportDepths>();
    auto* item = depths->AddClassToCollection<TQClass_DocImportDepth>();
    item->SetFileName(QStringLiteral("/data/B12_1_2.jpg"));
    item->SetObjectName(QStringLiteral("B12"));
    const QByteArray first = StoredBytes(*depths);
    EXPECT_EQ(StoredBytes(*depths), first);
    const auto back = Reloaded(*depths);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(depths.get()));
    // The bytes are compared as well, so a difference that the object comparison might pass over
    // still shows.
    EXPECT_EQ(StoredBytes(*back), first);
}
