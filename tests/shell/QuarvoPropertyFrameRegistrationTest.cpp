// The frame registration tables: their shape, the resolution of class names, the report of what is not registered
// yet, and the program's registry after start-up.
#include "shell/QuarvoPropertyFrameRegistration.h"

#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "support/QuarvoTest.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QHash>
#include <QSet>
#include <map>

using namespace quarvo;

namespace {

QString Key(const TPropertyFrameRegistration& Row) {
    return QString::fromLatin1(Row.KeyClassName);
}
QString Frame(const TPropertyFrameRegistration& Row) {
    return QString::fromLatin1(Row.FrameClassName);
}

// The shape of each pair: a frame class shared by several keys of the table, else the name pattern.
std::map<QString, int> Shapes(std::span<const TPropertyFrameRegistration> Rows) {
    // The uses are counted in a pass of their own, because a row can only be called shared once
    // all rows have been seen.
    QHash<QString, int> FrameUses;
    for (const auto& Row : Rows) ++FrameUses[Frame(Row)];
    std::map<QString, int> Counts;
    for (const auto& Row : Rows) {
        const QString K = Key(Row), F = Frame(Row);
        // The name is what follows the first underscore, so TQClass_PluginContainer gives
        // PluginContainer. Without an underscore, indexOf gives -1 and the whole name is kept.
        const QString KeyName = K.mid(K.indexOf(QLatin1Char('_')) + 1);
        const QString FrameName = F.mid(F.indexOf(QLatin1Char('_')) + 1);
        // Sharing is tested before the names, so a shared frame counts as shared even for a key
        // whose name matches it. A matching pair is counted by its two prefixes, and the
        // comparison of prefixes is case-sensitive: TQFRM and TQfrm make separate shapes.
        if (FrameUses[F] > 1)
            ++Counts[QStringLiteral("shared")];
        else if (KeyName != FrameName)
            ++Counts[QStringLiteral("other")];
        else
            ++Counts[K.left(K.indexOf(QLatin1Char('_'))) + QLatin1Char('/') + F.left(F.indexOf(QLatin1Char('_')))];
    }
    return Counts;
}

TEST(QuarvoPropertyFrameRegistrationTest, TablesHaveTheirShapesAndEveryKeyOnce) {
    const auto Program = PropertyFrameRegistrations();
    const auto Map = MapPropertyFrameRegistrations();
    // Both sizes are asserted first, as the shape counts and the totals below build on them.
    ASSERT_EQ(Program.size(), 806u);
    ASSERT_EQ(Map.size(), 56u);
    // The six counts add up to the 806 rows. The maps are compared as a whole, so a new shape
    // fails the test just as a changed number does. A row added to the table changes the size, one
    // of these counts and the totals further down.
    const std::map<QString, int> ProgramShapes{{QStringLiteral("TQClass/TQFRM"), 445},
                                               {QStringLiteral("TQClass/TQfrm"), 11},
                                               {QStringLiteral("TQFrame/TQFRM"), 40},
                                               {QStringLiteral("TQFrame/TQfrm"), 2},
                                               {QStringLiteral("shared"), 249},
                                               {QStringLiteral("other"), 59}};
    EXPECT_EQ(Shapes(Program), ProgramShapes);
    // The 249 shared rows spread over 17 frame classes; the other 557 rows each have a frame class
    // of their own.
    QSet<QString> SharedFrames;
    QHash<QString, int> FrameUses;
    for (const auto& Row : Program) ++FrameUses[Frame(Row)];
    for (auto it = FrameUses.begin(); it != FrameUses.end(); ++it)
        if (it.value() > 1) SharedFrames.insert(it.key());
    EXPECT_EQ(SharedFrames.size(), 17);
    // The map: 48 same-name pairs, the print-layout key, five collections and two others.
    const std::map<QString, int> MapShapes{{QStringLiteral("TQClass/TQFRM"), 48},
                                           {QStringLiteral("TQFrame/TQFRM"), 1},
                                           {QStringLiteral("shared"), 5},
                                           {QStringLiteral("other"), 2}};
    EXPECT_EQ(Shapes(Map), MapShapes);

    // A set drops duplicates, so 806 entries from 806 rows mean that no key appears twice.
    QSet<QString> Keys;
    for (const auto& Row : Program) Keys.insert(Key(Row));
    EXPECT_EQ(Keys.size(), 806);
    // This check has to come before the map's keys are added, or each of them would be found.
    // Together the tables then give 806 + 56 = 862 different keys.
    for (const auto& Row : Map) EXPECT_FALSE(Keys.contains(Key(Row))) << Key(Row);
    for (const auto& Row : Map) Keys.insert(Key(Row));
    EXPECT_EQ(Keys.size(), 862);
    // The three keys that another place also gives to the hint frame have frames of their own here.
    const QSet<QString> OwnFrames{QStringLiteral("TQClass_DataSeqGraphic"), QStringLiteral("TQClass_QDChartTriangleDurov"),
                                  QStringLiteral("TQClass_PluginContainer")};
    for (const auto& Row : Program) {
        if (OwnFrames.contains(Key(Row))) {
            EXPECT_NE(Frame(Row), QStringLiteral("TQFRM_HintEigenschaften")) << Key(Row);
        }
    }
}

TEST(QuarvoPropertyFrameRegistrationTest, FrameKeysOfTheBuiltFoldersResolveByName) {
    for (const char* Name : {"TQFrame_PlausibilityReport", "TQFrame_SingleRecordView", "TQFrame_TableCompareView",
                             "TQFrame_TableStructureUnits", "TQFrame_TableStructuresCollection",
                             "TQFrame_FieldDefUnits", "TQFrame_ObjectTypeSystem", "TQFrame_ObjectTypeVarsCompare"}) {
        const TQ_QuarvoClass Cls = ResolveFrameRegistrationKey(QString::fromLatin1(Name));
        // The assertion ends the test on a null class, before the next line reads its name.
        ASSERT_NE(Cls, nullptr) << Name;
        EXPECT_EQ(Cls->Name, QString::fromLatin1(Name));
    }
    // An unknown name gives null, which the registration tests below use to tell a missing class
    // from a present one.
    EXPECT_EQ(ResolveFrameRegistrationKey(QStringLiteral("TQFrame_NoSuchKey")), nullptr);
    // A TQClass key must resolve to the very class object that the class registry holds, not just
    // to one of the same name.
    EXPECT_EQ(ResolveFrameRegistrationKey(QStringLiteral("TQClass_StringList")),
              QuarvoClassRegistry().RegistryByName.value(QStringLiteral("TQClass_StringList"))->QuarvoClass);
}

TEST(QuarvoPropertyFrameRegistrationTest, ReportedAndRegisteredPairsMakeTheWholeTable) {
    // A local table starts empty, so its count comes from the two calls below and not from what
    // the program-wide table already holds.
    TQuarvoFrameClasses Classes;
    RegisterPropertyFrames(Classes);
    RegisterMapPropertyFrames(Classes);
    const auto Unresolved = UnresolvedPropertyFrameRegistrations();
    // Each row ends up either registered or reported. A pair that is dropped silently, or that is
    // both registered and reported, breaks the sum of 862.
    EXPECT_EQ(Classes.Count() + int(Unresolved.size()), 862);
    for (const auto& Pair : Unresolved) {
        // A reported pair has to say what it lacks, and the names are checked against the same two
        // lookups that the last test uses to pair keys with frames.
        ASSERT_FALSE(Pair.MissingNames.isEmpty()) << Pair.KeyClassName;
        for (const QString& Name : Pair.MissingNames) {
            EXPECT_TRUE(Name == Pair.KeyClassName || Name == Pair.FrameClassName) << Name;
            if (Name == Pair.KeyClassName) {
                EXPECT_EQ(ResolveFrameRegistrationKey(Name), nullptr) << Name;
            }
            // Tested separately from the key, as a pair can lack both of its classes and then
            // lists both names.
            if (Name == Pair.FrameClassName) {
                EXPECT_EQ(FindPropertyFrameClass(Name), nullptr) << Name;
            }
        }
    }
}

TEST(QuarvoPropertyFrameRegistrationTest, AfterStartUpEveryRegisteredKeyFindsItsFrameAndNothingElseDoes) {
    RegisterProgramPropertyFrames();
    RegisterProgramPropertyFrames();   // a second call adds nothing
    // This is the program-wide table, taken by reference, so the checks below see what start-up
    // registered.
    const TQuarvoFrameClasses& Classes = QuarvoFrameClasses();
    QSet<TQ_QuarvoClass> Keys;
    int Registered = 0;
    for (const auto Rows : {PropertyFrameRegistrations(), MapPropertyFrameRegistrations()}) {
        for (const auto& Row : Rows) {
            const TQ_QuarvoClass K = ResolveFrameRegistrationKey(Key(Row));
            const TQ3PropertyFrameClass F = FindPropertyFrameClass(Frame(Row));
            // A key is remembered even if its frame class is missing. The last loop then passes
            // over it, while Registered counts only the pairs with both classes present.
            if (K) Keys.insert(K);
            if (!K || !F) continue;
            ++Registered;
            // The class objects are compared, so a key that was given another row's frame is
            // noticed.
            EXPECT_EQ(Classes.FindClassType(K), F) << Key(Row);
        }
    }
    // the mini layout and the list of them have no class number and no table row: the map's user interface
    // registers their pairs directly, the list's with the collection page
    if (Classes.FindClassType(TQClass_VYRA_MiniLayout::Class())) ++Registered;
    if (Classes.FindClassType(TQClass_VYRA_MiniLayouts::Class())) {
        ++Registered;
        EXPECT_EQ(Classes.FindClassType(TQClass_VYRA_MiniLayouts::Class()), TQFRM_Collection::Class());
    }
    // The table may hold no more pairs than those counted above, so a registration from elsewhere
    // shows up here. It also shows that the second start-up call added nothing.
    EXPECT_EQ(Classes.Count(), Registered);
    // The lookup has no default frame: a class without a registration gets null.
    EXPECT_EQ(Classes.FindClassType(TQ_Quarvo::Class()), nullptr);
    // Every persisted class that is no key, base classes of listed keys among them, finds nothing.
    for (const TQ_ClassRegistryEntry* Entry : QuarvoClassRegistry().RegistryByName) {
        // The lookup goes by the exact class. Neither a base class nor a derived class of a
        // registered key may get that key's frame.
        if (!Keys.contains(Entry->QuarvoClass)) {
            EXPECT_EQ(Classes.FindClassType(Entry->QuarvoClass), nullptr) << Entry->QuarvoClassName;
        }
    }
}

} // namespace
