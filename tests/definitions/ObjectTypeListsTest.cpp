// The small lists of an object type: input categories, version option sets and plain text lists.
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_Strings.h"
#include "DefinitionsTestSupport.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using enum TErrorType;
using enum TActionType;

namespace {

class VersionOptionSetsTest : public QuarvoTest {
protected:
    // Appends a set of that version.
    TQClass_ObjectTypeVersionOptionSet* Add(const QString& AVersion, TErrorType AErrorType = et_Error) {
        auto* set = Sets->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
        set->SetVersionStr(AVersion);
        set->SetErrorType(AErrorType);
        return set;
    }
    static QStringList Versions(const TQClass_ObjectTypeVersionOptionSets& ASets) {
        QStringList versions;
        for (int i = 0; i < ASets.Count(); ++i) versions << ASets.VersionSet(i)->VersionStr();
        return versions;
    }

    std::unique_ptr<TQClass_ObjectTypeVersionOptionSets> Sets = CreateRoot<TQClass_ObjectTypeVersionOptionSets>();
};

using InputCategoriesTest = QuarvoTest;
using StringsTest = QuarvoTest;

} // namespace

TEST_F(VersionOptionSetsTest, NewSetDefaults) {
    auto* set = Sets->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    EXPECT_EQ(set->VersionStr(), QStringLiteral("1.0.0"));
    EXPECT_EQ(set->ActionType(), at_None);
    EXPECT_EQ(set->ErrorType(), et_Error);
    EXPECT_EQ(set->GetUserClassName(), QStringLiteral("1.0.0"));
    set->SetVersionStr(QString());
    EXPECT_EQ(set->GetUserClassName(), GetText(8763));
    EXPECT_EQ(Sets->GetUserClassName(), QStringLiteral("Version options"));
}

TEST_F(VersionOptionSetsTest, LastVersionComparesNumbers) {
    EXPECT_EQ(Sets->GetLastVersionStr(), QStringLiteral("1.0.0"));
    Add(QStringLiteral("2.1.0"));
    Add(QStringLiteral("10.0.0"));
    Add(QStringLiteral("not a version"));
    EXPECT_EQ(Sets->GetLastVersionStr(), QStringLiteral("10.0.0"));
    Sets->FreeAll();
    Add(QStringLiteral("0.9.0"));
    EXPECT_EQ(Sets->GetLastVersionStr(), QStringLiteral("1.0.0"));
}

TEST_F(VersionOptionSetsTest, HasErrorWalksTheNewerSets) {
    Add(QStringLiteral("4.0.0"), et_Warning);
    Add(QStringLiteral("3.5.0"), et_Error);
    Add(QStringLiteral("2.0.0"), et_Error);
    EXPECT_TRUE(Sets->HasError(QStringLiteral("3.0.0")));
    EXPECT_FALSE(Sets->HasError(QStringLiteral("3.6.0")));
    EXPECT_FALSE(Sets->HasError(QStringLiteral("x")));

    Sets->FreeAll();
    Add(QStringLiteral("4.0.0"), et_Warning);
    Add(QStringLiteral("3.0.0"), et_Error);
    EXPECT_FALSE(Sets->HasError(QStringLiteral("3.0.0")));
    EXPECT_TRUE(Sets->HasError());
    Sets->VersionSet(1)->SetErrorType(et_Warning);
    EXPECT_FALSE(Sets->HasError());
}

TEST_F(VersionOptionSetsTest, DatabaseVersionGoesFrontAndStoringSortsNewestFirst) {
    Add(QStringLiteral("0.5.0"));
    Sets->PrepareVersionStrFromDB(QString());
    EXPECT_EQ(Versions(*Sets), QStringList({QStringLiteral("1.0.0"), QStringLiteral("0.5.0")}));
    EXPECT_EQ(Versions(*test::Reloaded(*Sets)), Versions(*Sets));

    // an older version put in front moves back when the list is written, and the read list is sorted too
    Sets->PrepareVersionStrFromDB(QStringLiteral("0.1.0"));
    Add(QStringLiteral("10.0.0"));
    Add(QStringLiteral("x"));
    auto back = test::Reloaded(*Sets);
    const QStringList sorted = {QStringLiteral("10.0.0"), QStringLiteral("1.0.0"), QStringLiteral("0.5.0"),
                                QStringLiteral("0.1.0"), QStringLiteral("x")};
    EXPECT_EQ(Versions(*back), sorted);
    EXPECT_EQ(Versions(*Sets), sorted);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(Sets.get()));
}

TEST_F(VersionOptionSetsTest, ChangeLogListsEveryNewerSet) {
    for (const char* version : {"5.0.0", "4.0.0", "3.0.0", "2.0.0"}) {
        auto* set = Add(QLatin1String(version));
        set->VersionMessage()->SetString(TResourceLanguage::gstr_automatic,
                                         QStringLiteral("changes ") + QLatin1String(version));
        set->VersionMessage()->SetString(TResourceLanguage::gstr_english, QStringLiteral("not this one"));
    }
    TStringList log;
    log.Add(QStringLiteral("stale"));
    Sets->GetChangeLog(QStringLiteral("3.0.0"), log);
    EXPECT_EQ(log.ToQStringList(), QStringList({QStringLiteral("5.0.0: changes 5.0.0"), QString(),
                                                QStringLiteral("4.0.0: changes 4.0.0"), QString()}));

    // the oldest set not newer than the start version still lists all newer ones
    Sets->GetChangeLog(QStringLiteral("2.5.0"), log);
    EXPECT_EQ(log.Count(), 6);
    Sets->GetChangeLog(QStringLiteral("9.0.0"), log);
    EXPECT_EQ(log.Count(), 0);
    // a start version that cannot be read lists all sets
    Sets->GetChangeLog(QString(), log);
    EXPECT_EQ(log.Count(), 8);
}

TEST_F(VersionOptionSetsTest, ErrorTextsAndValidVersionMessages) {
    auto* error = Add(QStringLiteral("3.0.0"), et_Error);
    error->SetActionType(at_OnOpenDB);
    error->SetValidVersion(QStringLiteral("3.0.0"));
    error->ValidVersionMessage()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Update the tables"));
    auto* warning = Add(QStringLiteral("2.0.0"), et_Warning);
    warning->SetActionType(at_OnOpenDB);
    warning->SetValidVersion(QStringLiteral("2.0.0"));
    auto* unchecked = Add(QStringLiteral("1.5.0"), et_Error);
    unchecked->SetActionType(at_OnOpenDB);
    Add(QStringLiteral("1.0.0"), et_Error)->SetValidVersion(QStringLiteral("1.0.0")); // at_None

    // an empty database version copies every set of the action type that names a valid version
    auto result = CreateRoot<TQClass_ObjectTypeVersionOptionSets>();
    Sets->GetObjectTypeValidVersionMessage(QString(), QStringLiteral("3.0.0"), QStringLiteral("Borehole"), at_OnOpenDB,
                                           result.get());
    EXPECT_EQ(Versions(*result), QStringList({QStringLiteral("3.0.0"), QStringLiteral("2.0.0")}));
    EXPECT_EQ(result->VersionSet(0)->OTLongName(), QStringLiteral("Borehole"));
    EXPECT_EQ(result->VersionSet(0)->SysVersionStr(), QStringLiteral("3.0.0"));

    // a database version above the valid version skips the set
    result->FreeAll();
    Sets->GetObjectTypeValidVersionMessage(QStringLiteral("2.5.0"), QStringLiteral("3.0.0"), QStringLiteral("Borehole"),
                                           at_OnOpenDB, result.get());
    EXPECT_EQ(Versions(*result), QStringList({QStringLiteral("3.0.0")}));
    EXPECT_EQ(result->VersionSet(0)->DBVersionStr(), QStringLiteral("2.5.0"));

    result->FreeAll();
    Sets->GetObjectTypeValidVersionMessage(QString(), QString(), QStringLiteral("Borehole"), at_OnOpenDB, result.get());
    EXPECT_EQ(result->GetErrorTexts(QStringLiteral("DB")),
              GetTextFmt(8797, {QStringLiteral("DB")}) + QStringLiteral("\r\nBorehole: Update the tables; "));
}

TEST_F(VersionOptionSetsTest, ADatabaseThatHasReachedTheValidVersionGetsNoMessage) {
    auto* set = Add(QStringLiteral("3.0.0"), et_Error);
    set->SetActionType(at_OnOpenDB);
    set->SetValidVersion(QStringLiteral("3.0.0"));
    struct Case {
        const char* DatabaseVersion;
        bool Message;
    };
    for (const Case& c : {Case{"3.0.0", false}, Case{"3.0.1", false}, Case{"2.9.9", true}, Case{"three", true}}) {
        auto result = CreateRoot<TQClass_ObjectTypeVersionOptionSets>();
        Sets->GetObjectTypeValidVersionMessage(QLatin1String(c.DatabaseVersion), QStringLiteral("3.0.0"),
                                               QStringLiteral("Borehole"), at_OnOpenDB, result.get());
        EXPECT_EQ(result->Count(), c.Message ? 1 : 0) << c.DatabaseVersion;
    }
}

TEST_F(VersionOptionSetsTest, DatabaseVersionSet) {
    Sets->AddDBVersion(9);
    const TQClass_ObjectTypeVersionOptionSet* set = Sets->VersionSet(0);
    EXPECT_EQ(set->VersionStr(), QStringLiteral("9.0.0"));
    EXPECT_EQ(set->ErrorType(), et_Error);
    EXPECT_EQ(set->VersionMessage()->Count(), 1);
    EXPECT_EQ(set->VersionMessage()->GetString(TResourceLanguage::gstr_german),
              GetTextFmt(6085, {QStringLiteral("10.1")}) + QStringLiteral("\r\n") + GetText(1067));
}

TEST_F(InputCategoriesTest, CodesNamesAndCaseSensitiveLookup) {
    auto categories = CreateRoot<TQClass_ObjectTypeInputCategories>();
    for (const char* code : {"A", "B", "C"}) {
        auto* category = categories->AddClassToCollection<TQClass_ObjectTypeInputCategory>();
        category->SetCategoryCode(QLatin1String(code));
        category->SetCategoryName(QStringLiteral("Name ") + QLatin1String(code));
    }
    EXPECT_EQ(categories->InputCategoriesCodes(), QStringLiteral("A,B,C"));
    EXPECT_TRUE(categories->HasCategoryCode(QStringLiteral("B")));
    EXPECT_FALSE(categories->HasCategoryCode(QStringLiteral("b")));
    EXPECT_EQ(categories->Category(0)->GetUserClassName(), QStringLiteral("A: Name A"));

    TStringList names;
    categories->GetCategoriesNamesDefault(names);
    ASSERT_EQ(names.Count(), 4);
    EXPECT_EQ(names[0], GetTextInParentheses(2454));
    EXPECT_EQ(names[2], QStringLiteral("Name B [B]"));
    EXPECT_EQ(names.Objects(2), categories->Category(1));

    // the separator is left out while the codes so far are empty
    categories->Category(0)->SetCategoryCode(QString());
    EXPECT_EQ(categories->InputCategoriesCodes(), QStringLiteral("B,C"));

    TCollectionOptions options;
    categories->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_ObjectTypeInputCategory::Class());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_FALSE(options.OrderImportant);
}

TEST_F(StringsTest, AddFindAndList) {
    auto strings = CreateRoot<TQClass_Strings>();
    strings->AddString(QStringLiteral("LOCHEAD"));
    TStringList more;
    more.Add(QStringLiteral("LOCDEPTH"));
    strings->AddStrings(more, false);
    EXPECT_EQ(strings->Count(), 2);
    EXPECT_TRUE(strings->HasString(QStringLiteral("locdepth"), true));
    EXPECT_FALSE(strings->HasString(QStringLiteral("locdepth"), false));
    EXPECT_EQ(strings->GetString(1), QStringLiteral("LOCDEPTH"));
    EXPECT_TRUE(strings->GetString(5).isEmpty());

    auto list = CreateRoot<TQClass_StringList>();
    list->AddString(QStringLiteral("ONE"));
    list->AddString(QStringLiteral("TWO"));
    strings->AddStrings(*list, true);
    TStringList items;
    strings->AsItems(items);
    EXPECT_EQ(items.ToQStringList(), QStringList({QStringLiteral("ONE"), QStringLiteral("TWO")}));
    EXPECT_TRUE(strings->GetUserClassName().isEmpty());
    EXPECT_EQ(strings->GetImageIndex(), 0);
}
