/*
 * Checks how the investigation types of a measurement description are looked up, mapped to
 * register tables, changed, reloaded and copied. The fixture gives each of its tests a new
 * description that holds the data types G12 and W01, so descriptors such as X99 stand for data
 * types the description cannot resolve. Tests add investigation types through one helper, call the
 * collection or a single type, and compare the data types left in each list. Two tests place an
 * object they own behind a global pointer that the called code reads, and a scope guard clears
 * that pointer before the object is destroyed.
 */
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QScopeGuard>

#include "DefinitionsTestSupport.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

TEST(InvestigationTypes, FoundWithoutRegardToCaseWithNameAndRegister) {
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    auto* type = description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    type->SetDescriptor(QStringLiteral("ABC"));
    type->SetLegacyDisplayName(QStringLiteral("Old name"));
    // The register is read from the options: 2 gives mprt_FilReg, while the 7 set further down
    // gives mprt_Unknown.
    type->SetOptions(2);
    EXPECT_EQ(description->InvTypes()->FindInvType(QStringLiteral("abc")), type);
    EXPECT_EQ(description->InvTypes()->FindInvType(QStringLiteral("ABD")), nullptr);
    // Without a localised string the default name falls back to the legacy one. Once the English
    // string is set below, it wins, although the legacy name is still there.
    EXPECT_EQ(type->DisplayNameCLDefault(), QStringLiteral("Old name"));
    EXPECT_EQ(type->GetRegTyp(), TMesPointRegType::mprt_FilReg);
    type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Filter"));
    EXPECT_EQ(type->DisplayNameCLDefault(), QStringLiteral("Filter"));
    type->SetOptions(7);
    EXPECT_EQ(type->GetRegTyp(), TMesPointRegType::mprt_Unknown);
}

// Starts each test with two known data types and no investigation type, so the counts checked in
// the tests come from what the test itself adds.
class InvestigationTypeTest : public QuarvoTest {
protected:
    void SetUp() override {
        // This override replaces the base set-up, so the base has to be called explicitly, before
        // a description is created.
        QuarvoTest::SetUp();
        Description = CreateRoot<TQClass_MeasurementDescription>();
        for (const char* descriptor : {"G12", "W01"})
            Description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(
                QLatin1String(descriptor));
    }
    // Adds a type to the description's collection, which keeps it; the caller gets a plain pointer
    // and does not delete it. The register's enum value is stored as the options, where GetRegTyp
    // finds it again. The data types are added as bare strings with no check against the
    // description, which is what lets a test enter unknown ones such as X99.
    TQClass_MeasurementInvType* InvType(const QString& ADescriptor, TMesPointRegType ARegister,
                                        const QStringList& ADataTypes) {
        auto* type = Description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        type->SetDescriptor(ADescriptor);
        type->SetOptions(quint32(ARegister));
        for (const QString& dataType : ADataTypes) type->DataTypes()->AddString(dataType);
        return type;
    }
    // Copies the entries in list order and with their case, so a comparison with the result also
    // checks order, duplicates and spelling.
    static QStringList Strings(const TQClass_StringList& AList) {
        QStringList strings;
        for (int i = 0; i < AList.Count(); ++i) strings << AList.GetString(i);
        return strings;
    }

    std::unique_ptr<TQClass_MeasurementDescription> Description;
};

// Two rules of comparison meet here: investigation types are found without regard to case, data
// types by their exact descriptor. So "abc" with "G12" is a hit, and "abc" with "g12" is not.
TEST_F(InvestigationTypeTest, LookupsAndRegisterTables) {
    InvType(QStringLiteral("ABC"), TMesPointRegType::mprt_LocReg, {QStringLiteral("G12")});
    InvType(QStringLiteral("FIL"), TMesPointRegType::mprt_FilReg, {QStringLiteral("W01")});
    InvType(QStringLiteral("PRB"), TMesPointRegType::mprt_PrbReg, {});
    const TQClass_MeasurementInvTypes& types = *Description->InvTypes();
    EXPECT_EQ(types.FindInvType(QStringLiteral("abc"))->Descriptor(), QStringLiteral("ABC"));
    EXPECT_TRUE(types.InvTypeHasDataType(QStringLiteral("abc"), QStringLiteral("G12")));
    EXPECT_FALSE(types.InvTypeHasDataType(QStringLiteral("abc"), QStringLiteral("g12")));
    EXPECT_FALSE(types.InvTypeHasDataType(QStringLiteral("XYZ"), QStringLiteral("G12")));
    EXPECT_FALSE(types.FindInvType(QStringLiteral("ABC"))->HasDataType(QString()));
    // Asked on the collection, the question covers the types together: W01 is listed by FIL and
    // not by ABC.
    EXPECT_TRUE(types.HasDataType(QStringLiteral("W01")));
    EXPECT_FALSE(types.HasDataType(QStringLiteral("w01")));

    struct Case {
        const char* InvType;
        bool WellVersion;
        int TableType;
    };
    // The table number follows from the type's register and, for FIL, from the well flag: 31 with
    // it, 8 without it. "fil" reaches the same type as "FIL", and the unknown XYZ gives 0 instead
    // of failing.
    for (const Case& c : {Case{"ABC", false, 1}, Case{"fil", true, 31}, Case{"FIL", false, 8}, Case{"PRB", true, 9},
                          Case{"XYZ", false, 0}}) {
        SCOPED_TRACE(c.InvType);
        EXPECT_EQ(types.GetRegTabType(QLatin1String(c.InvType), c.WellVersion), c.TableType);
    }

    TStringList dataTypes;
    dataTypes.Add(QStringLiteral("old"));
    // ABC belongs to mprt_LocReg, so asking for mprt_PrbReg yields nothing. The entry "old" is
    // gone as well, which shows that the output list is emptied even when nothing matches. With
    // mprt_Unknown the register does not restrict the result, and G12 is returned.
    types.API_GetDataTypesForInvType(QStringLiteral("ABC"), dataTypes, TMesPointRegType::mprt_PrbReg);
    EXPECT_EQ(dataTypes.Count(), 0);
    types.API_GetDataTypesForInvType(QStringLiteral("ABC"), dataTypes, TMesPointRegType::mprt_Unknown);
    EXPECT_EQ(dataTypes.CommaText(), QStringLiteral("G12"));

    TStringList invTypes;
    invTypes.SetCommaText(QStringLiteral("fil,XYZ,ABC"));
    dataTypes.Clear();
    dataTypes.Add(QStringLiteral("G12"));
    // Unlike the call above, this one adds to the list it is given. Starting from G12, "fil"
    // brings W01, XYZ is unknown and passed over, and the G12 of ABC is already there, so the
    // result is G12,W01 without a duplicate.
    types.INVTYPES_GetDatTypesForInvTypes(invTypes, dataTypes);
    EXPECT_EQ(dataTypes.CommaText(), QStringLiteral("G12,W01"));
}

TEST_F(InvestigationTypeTest, RemovalsKeepAdjacentEntriesInView) {
    // the types without a resolvable data type go, also when they stand next to each other
    InvType(QStringLiteral("A"), TMesPointRegType::mprt_LocReg, {QStringLiteral("X99"), QStringLiteral("Y99")});
    InvType(QStringLiteral("B"), TMesPointRegType::mprt_LocReg, {QStringLiteral("Z99")});
    // One resolvable data type is enough for a type to stay: X99 is dropped from C, G12 remains.
    TQClass_MeasurementInvType* kept =
        InvType(QStringLiteral("C"), TMesPointRegType::mprt_LocReg, {QStringLiteral("X99"), QStringLiteral("G12")});
    // A must lose two neighbouring entries, X99 and Y99, before it counts as empty, and then A and
    // B are neighbours that both go. A loop that moves its index on after a removal would step
    // over the second one in either place.
    Description->InvTypes()->CheckRelations();
    ASSERT_EQ(Description->InvTypes()->Count(), 1);
    EXPECT_EQ(Strings(*kept->DataTypes()), QStringList{QStringLiteral("G12")});

    kept->DataTypes()->AddString(QStringLiteral("W01"));
    TStringList deleted;
    // Deleted data types are matched without regard to case, so "g12,w01" removes G12 and W01,
    // again two neighbours. The type itself stays with an empty list; it is CheckRelations above
    // that removes types.
    deleted.SetCommaText(QStringLiteral("g12,w01"));
    Description->InvTypes()->DataTypeDeleted(deleted);
    EXPECT_EQ(kept->DataTypes()->Count(), 0);
}

TEST_F(InvestigationTypeTest, DataTypeReplacementAndComplexDescriptors) {
    struct Case {
        const char* InvType;
        QStringList Before, After;
    };
    // For Q1L and Q1F the list ends with the first argument, XOE, for the others with the second,
    // XGO. Where both were present one remains, whatever their order. The spelling counts: "q1l"
    // is not treated as Q1L, so its XOE turns into XGO.
    const std::vector<Case> cases = {
        {"Q1L", {"XOE", "XGO"}, {"XOE"}},
        {"Q1F", {"XGO", "XOE"}, {"XOE"}},
        {"q1l", {"XOE"}, {"XGO"}},
        {"ABC", {"XOE", "XGO"}, {"XGO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.InvType);
        TQClass_MeasurementInvType* type = InvType(QLatin1String(c.InvType), TMesPointRegType::mprt_LocReg, c.Before);
        type->FixENISO(QStringLiteral("XOE"), QStringLiteral("XGO"));
        EXPECT_EQ(Strings(*type->DataTypes()), c.After);
    }

    TQClass_MeasurementInvType* holder = InvType(QStringLiteral("H"), TMesPointRegType::mprt_LocReg, {QStringLiteral("G12")});
    TQClass_MeasurementInvType* other = InvType(QStringLiteral("O"), TMesPointRegType::mprt_LocReg, {QStringLiteral("g12")});
    TStringList complex;
    complex.SetCommaText(QStringLiteral("G12,S01,S02"));
    // Holder lists G12 and gets S01 and S02 behind it, while the G12 in the complex list is not
    // added twice. The new entries need not exist in the description. Other has "g12", which is no
    // exact match, so its list stays as it is.
    Description->InvTypes()->CheckComplexDataTypes(QStringLiteral("G12"), complex);
    EXPECT_EQ(Strings(*holder->DataTypes()), (QStringList{"G12", "S01", "S02"}));
    EXPECT_EQ(Strings(*other->DataTypes()), QStringList{QStringLiteral("g12")});
}

TEST_F(InvestigationTypeTest, UpdatesFromASourceDescription) {
    auto source = CreateRoot<TQClass_MeasurementDescription>();
    auto* known = source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    known->SetDescriptor(QStringLiteral("ABC"));
    known->DataTypes()->AddString(QStringLiteral("W01"));
    auto* fresh = source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    fresh->SetDescriptor(QStringLiteral("NEW"));
    // The description under test has no data type X99, so this entry must not survive the copy,
    // whereas W01 must.
    fresh->DataTypes()->AddString(QStringLiteral("X99"));
    fresh->DataTypes()->AddString(QStringLiteral("W01"));
    auto* otherCase = source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    otherCase->SetDescriptor(QStringLiteral("def"));
    otherCase->DataTypes()->AddString(QStringLiteral("W01"));
    TQClass_MeasurementInvType* own = InvType(QStringLiteral("ABC"), TMesPointRegType::mprt_LocReg, {QStringLiteral("G12")});
    TQClass_MeasurementInvType* ownDef = InvType(QStringLiteral("DEF"), TMesPointRegType::mprt_LocReg, {});

    // Each of the three source types lists W01. ABC exists and gets W01 appended after its G12,
    // "def" is merged into DEF, and NEW is copied, which makes the count of 3 below.
    Description->InvTypes()->UpdateInvTypes(QStringLiteral("W01"), *source->InvTypes());
    EXPECT_EQ(Strings(*own->DataTypes()), (QStringList{"G12", "W01"}));
    // investigation types match without regard to case: "def" extends the own "DEF" instead of a second one
    EXPECT_EQ(Strings(*ownDef->DataTypes()), QStringList{QStringLiteral("W01")});
    EXPECT_EQ(Description->InvTypes()->Count(), 3);
    const TQClass_MeasurementInvType* copy = Description->InvTypes()->FindInvType(QStringLiteral("NEW"));
    ASSERT_NE(copy, nullptr);
    // the copy drops what this description does not hold
    EXPECT_EQ(Strings(*copy->DataTypes()), QStringList{QStringLiteral("W01")});
}

TEST_F(InvestigationTypeTest, AnOlderFileNameBecomesTheAutomaticName) {
    TQClass_MeasurementInvType* type = InvType(QStringLiteral("ABC"), TMesPointRegType::mprt_FilReg, {});
    type->SetLegacyDisplayName(QStringLiteral("Filter tube"));
    // The type has a legacy name and no localised string when it is written, so the automatic name
    // found in the reloaded copy can come only from the loading step.
    auto back = test::Reloaded(*Description);
    const TQClass_MeasurementInvType* loaded = back->InvTypes()->FindInvType(QStringLiteral("ABC"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_automatic),
              QStringLiteral("Filter tube"));
    EXPECT_EQ(loaded->GetUserClassName(), QStringLiteral("Filter tube"));
    EXPECT_EQ(loaded->GetImageIndex(), 41);
    // This is the original type, not the reloaded one. It has no localised name, so once the
    // legacy name is empty the class name falls back to the general text 3982.
    type->SetLegacyDisplayName(QString());
    EXPECT_EQ(type->GetUserClassName(), GetText(3982));
}

TEST_F(InvestigationTypeTest, PossibleTypesComeFromTheSystemDescription) {
    auto system = CreateRoot<TQClass_MeasurementDescription>();
    system->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(QStringLiteral("W01"));
    for (const char* descriptor : {"ABC", "DEF", "GHI"}) {
        auto* type = system->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        type->SetDescriptor(QLatin1String(descriptor));
        // ABC lists a data type that the description under test does not hold, DEF and GHI list
        // one that it does.
        type->DataTypes()->AddString(descriptor == QLatin1String("ABC") ? QStringLiteral("X99") : QStringLiteral("W01"));
    }
    QuarvoMeasurementDescription = system.get();
    // Declared after the system description, the guard runs before that object is destroyed, also
    // when an assertion leaves the test early. The global pointer is therefore never left pointing
    // at a destroyed description.
    const auto reset = qScopeGuard([] { QuarvoMeasurementDescription = nullptr; });
    InvType(QStringLiteral("DEF"), TMesPointRegType::mprt_LocReg, {QStringLiteral("G12")});

    TStringList wanted;
    wanted.SetCommaText(QStringLiteral("abc,XYZ"));
    // the copy of ABC keeps no data type this description holds
    EXPECT_FALSE(Description->InvTypes()->AddPossibleInvTypes(wanted));
    // The count is 2 although the call returned false: DEF was there, ABC has been copied with an
    // empty data type list, and XYZ, unknown to the system, was skipped. The result therefore does
    // not tell whether the collection grew.
    EXPECT_EQ(Description->InvTypes()->Count(), 2);
    // a type already held is not copied again
    wanted.SetCommaText(QStringLiteral("DEF,ABC"));
    EXPECT_FALSE(Description->InvTypes()->AddPossibleInvTypes(wanted));
    EXPECT_EQ(Description->InvTypes()->Count(), 2);
    wanted.SetCommaText(QStringLiteral("GHI"));
    // W01 is held on both sides, so the copy of GHI keeps a data type and the call returns true.
    EXPECT_TRUE(Description->InvTypes()->AddPossibleInvTypes(wanted));
    EXPECT_EQ(Strings(*Description->InvTypes()->FindInvType(QStringLiteral("GHI"))->DataTypes()),
              QStringList{QStringLiteral("W01")});
}

TEST_F(InvestigationTypeTest, ARenamedTypeCarriesItsNameIntoTheRegisterTable) {
    test::DefinitionsBuilder builder;
    TQClass_TableStructure* table =
        builder.Table(builder.ObjectType(QStringLiteral("BORE")), QStringLiteral("BORFILTR"), 8);
    table->GetDescription()->SetTab_InvestigationType(QStringLiteral("OLD"));
    QuarvoObjectTypeDefinitions = builder.Definitions.get();
    const auto reset = qScopeGuard([] { QuarvoObjectTypeDefinitions = nullptr; });
    TQClass_MeasurementInvType* type = InvType(QStringLiteral("NEW"), TMesPointRegType::mprt_FilReg, {});
    // The type already has its new descriptor, and the argument is the former one, which is looked
    // for in the tables. It is compared exactly: "old" leaves the table alone, and "OLD" below
    // replaces the entry with NEW.
    type->ChangesToTableStructure(QStringLiteral("old"));
    EXPECT_EQ(table->GetDescription()->Tab_InvestigationType(), QStringLiteral("OLD"));
    type->ChangesToTableStructure(QStringLiteral("OLD"));
    EXPECT_EQ(table->GetDescription()->Tab_InvestigationType(), QStringLiteral("NEW"));
}

} // namespace
