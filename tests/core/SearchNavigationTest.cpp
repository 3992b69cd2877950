// Searches down and up an object tree, interfaces on the parent chain, validity checks over a subtree, class
// information by number, the resource language and tab lists.
#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <vector>

using namespace quarvo;

namespace {

// Item 1: name (the user name), 2: identifier text (GetGUID), 3: valid flag (ClassIsValid).
class SrchNode : public TQ_Quarvo {
    QUARVO_CLASS(SrchNode, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QStringLiteral("node"));
        if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
        if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, true);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    QString GetGUID() const override { return GetPVString(2); }
    int GetImageIndex() const override { return 17; }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override {
        if (AClass->GetPVBoolean(3)) return true;
        ValidInfo.ErrorMessage = QStringLiteral("invalid ") + AClass->GetUserClassName();
        return false;
    }
    // Two data sources.
    void TabList_AddListItems(TQ_Quarvo*, int, TStringList& List) override {
        TabList_AddListItem(List, QStringLiteral("Boreholes [BH]"), 3);
        TabList_AddListItem(List, QStringLiteral("Wells [WL]"), 4);
    }
};

class SrchSpecial : public SrchNode {
    QUARVO_CLASS(SrchSpecial, SrchNode)
};

class ISrchFeature {
public:
    QUARVO_INTERFACE(ISrchFeature, "{5B1C7A10-3E2D-4F6B-9A41-0C8D2E7F1A93}")
    virtual int Feature() const = 0;

protected:
    ~ISrchFeature() = default;
};

class ISrchMissing {
public:
    QUARVO_INTERFACE(ISrchMissing, "{9E04D2B7-61A8-4C3F-B5E2-7D19F0A6C844}")
    virtual void Nothing() = 0;

protected:
    ~ISrchMissing() = default;
};

class SrchFeatureNode : public SrchNode, public ISrchFeature {
    QUARVO_CLASS(SrchFeatureNode, SrchNode)
public:
    int Feature() const override { return 5; }
};

class SrchLanguage : public TQ_Quarvo {
    QUARVO_CLASS(SrchLanguage, TQ_Quarvo)
public:
    int Language = -1;
    int GetLanguageID() const override { return Language; }
};

QUARVO_CLASS_IMPL(SrchNode)
QUARVO_CLASS_IMPL(SrchSpecial)
QUARVO_CLASS_IMPL(SrchFeatureNode)
QUARVO_CLASS_IMPL(SrchLanguage)

constexpr quint16 SrchNodeNumber = 60301;
constexpr quint16 SrchSpecialNumber = 60302;
constexpr quint16 UnregisteredNumber = 60399;

class RegisterSearchTestClasses : public ::testing::Environment {
public:
    void SetUp() override {
        RegisterQuarvoClass(SrchNode::Class(), SrchNodeNumber);
        RegisterQuarvoClass(SrchSpecial::Class(), SrchSpecialNumber);
    }
};
[[maybe_unused]] ::testing::Environment* const registerSearchTestClasses =
    ::testing::AddGlobalTestEnvironment(new RegisterSearchTestClasses);

TQ_Quarvo* Add(TQ_Quarvo* Parent, TQ_QuarvoClass Cls, const QString& Name) {
    TQ_Quarvo* child = Parent->AddClassToCollection(Cls);
    child->SetPVString(1, Name);
    return child;
}
TQ_Quarvo* AddNode(TQ_Quarvo* Parent, const QString& Name) {
    return Add(Parent, SrchNode::Class(), Name);
}
TQ_Quarvo* AddSpecial(TQ_Quarvo* Parent, const QString& Name) {
    return Add(Parent, SrchSpecial::Class(), Name);
}

QString NameOf(const TQ_Quarvo* Obj) {
    return Obj ? Obj->GetUserClassName() : QStringLiteral("(none)");
}

class SearchNavigationTest : public QuarvoTest {};

} // namespace

TEST_F(SearchNavigationTest, FindClassReturnsTheLastHitAndNeverGoesBelowAHit) {
    auto root = CreateRoot<SrchNode>();
    TQ_Quarvo* a = AddSpecial(root.get(), QStringLiteral("A"));
    AddSpecial(a, QStringLiteral("A1"));
    AddSpecial(root.get(), QStringLiteral("B"));
    EXPECT_EQ(NameOf(root->FindClass(SrchSpecial::Class())), QStringLiteral("B"));
    EXPECT_EQ(NameOf(root->FindClass(SrchSpecialNumber)), QStringLiteral("B"));
    EXPECT_EQ(a->FindClass(SrchSpecial::Class()), a);
    EXPECT_EQ(root->FindClass<SrchNode>(), root.get());

    // a hit deeper down a later sibling is later in the walk
    AddSpecial(AddNode(root.get(), QStringLiteral("C")), QStringLiteral("C1"));
    EXPECT_EQ(NameOf(root->FindClass(SrchSpecial::Class())), QStringLiteral("C1"));

    EXPECT_EQ(root->FindClass(UnregisteredNumber), nullptr);
    EXPECT_EQ(root->FindClass(SrchFeatureNode::Class()), nullptr);
}

TEST_F(SearchNavigationTest, FindChildClassLooksAtDirectChildrenOnly) {
    auto root = CreateRoot<SrchNode>();
    AddSpecial(AddNode(root.get(), QStringLiteral("n")), QStringLiteral("deep"));
    EXPECT_EQ(root->FindChildClass(SrchSpecial::Class()), nullptr);
    AddSpecial(root.get(), QStringLiteral("S1"));
    AddSpecial(root.get(), QStringLiteral("S2"));
    EXPECT_EQ(NameOf(root->FindChildClass(SrchSpecialNumber)), QStringLiteral("S1"));
    EXPECT_EQ(NameOf(root->FindChildClass<SrchNode>()), QStringLiteral("n"));
    EXPECT_EQ(root->FindChildClass(UnregisteredNumber), nullptr);
}

TEST_F(SearchNavigationTest, StringMatchesEndTheirLevelAndLaterHitsReplaceEarlierOnes) {
    auto root = CreateRoot<SrchNode>();
    TQ_Quarvo* first = AddSpecial(AddNode(root.get(), QStringLiteral("n1")), QStringLiteral("Target"));
    TQ_Quarvo* second = AddSpecial(AddNode(root.get(), QStringLiteral("n2")), QStringLiteral("TARGET"));
    AddSpecial(root.get(), QStringLiteral("none"));
    first->SetPVString(2, QStringLiteral("{abc}"));

    EXPECT_EQ(root->FindChildClassByUserClassName(SrchSpecial::Class(), QStringLiteral("target"), false), nullptr);
    EXPECT_EQ(root->FindChildClassByUserClassName(SrchSpecial::Class(), QStringLiteral("target"), true), second);
    EXPECT_EQ(root->FindChildClassByGUIDProperty(SrchSpecial::Class(), QStringLiteral("{ABC}"), true), first);
    EXPECT_EQ(
        root->FindChildClassByStringMatch(SrchNode::Class(), QStringLiteral("N1"), TMatchTrigger::match_byName, false),
        first->ParentQuarvo);

    // a direct hit ends the walk of its level: nothing after it is searched
    TQ_Quarvo* direct = AddSpecial(root.get(), QStringLiteral("target"));
    AddSpecial(AddNode(root.get(), QStringLiteral("n3")), QStringLiteral("target"));
    EXPECT_EQ(root->FindChildClassByUserClassName(SrchSpecial::Class(), QStringLiteral("Target"), true), direct);

    // only the letters A to Z are compared without case
    AddSpecial(root.get(), QStringLiteral("Ärger"));
    EXPECT_EQ(root->FindChildClassByUserClassName(SrchSpecial::Class(), QStringLiteral("ärger"), false), nullptr);
    EXPECT_NE(root->FindChildClassByUserClassName(SrchSpecial::Class(), QStringLiteral("Ärger"), false), nullptr);
}

TEST_F(SearchNavigationTest, ProcessClassVisitsEveryObjectOfTheClassDepthFirst) {
    auto root = CreateRoot<SrchNode>();
    root->SetPVString(1, QStringLiteral("root"));
    TQ_Quarvo* a = AddSpecial(root.get(), QStringLiteral("A"));
    AddSpecial(a, QStringLiteral("A1"));
    AddSpecial(AddNode(root.get(), QStringLiteral("n")), QStringLiteral("s"));
    QStringList visited;
    root->ProcessClass(SrchSpecial::Class(), [&](TQ_Quarvo* Obj) { visited << NameOf(Obj); });
    EXPECT_EQ(visited, QStringList({"A", "A1", "s"}));
    visited.clear();
    root->ProcessClass(SrchNode::Class(), [&](TQ_Quarvo* Obj) { visited << NameOf(Obj); });
    EXPECT_EQ(visited, QStringList({"root", "A", "A1", "n", "s"}));
}

TEST_F(SearchNavigationTest, ParentSearchesStartAtTheParent) {
    auto grand = CreateRoot<SrchNode>();
    TQ_Quarvo* parent = AddSpecial(grand.get(), QStringLiteral("parent"));
    TQ_Quarvo* child = AddSpecial(parent, QStringLiteral("child"));

    EXPECT_EQ(child->GetParentClass(SrchSpecial::Class()), parent);
    EXPECT_EQ(parent->GetParentClass(SrchSpecial::Class()), nullptr);
    EXPECT_EQ(child->GetParentClassSelf(SrchSpecial::Class()), child);
    EXPECT_EQ(parent->GetParentClassSelf<SrchNode>(), parent);
    EXPECT_EQ(child->GetParentClass<SrchNode>(), parent);
    EXPECT_EQ(grand->GetParentClass(SrchNode::Class()), nullptr);

    TQ_Quarvo* found = nullptr;
    EXPECT_TRUE(child->GetParentClass(SrchNodeNumber, found));
    EXPECT_EQ(found, parent);
    EXPECT_FALSE(child->GetParentClass(UnregisteredNumber, found));
    EXPECT_EQ(found, nullptr);

    EXPECT_TRUE(child->HasParent());
    EXPECT_FALSE(grand->HasParent());
    EXPECT_TRUE(child->HasAsParent(SrchSpecialNumber));
    EXPECT_FALSE(parent->HasAsParent(SrchSpecial::Class()));
    EXPECT_TRUE(child->HasAsDirectParent(SrchNodeNumber));
    EXPECT_FALSE(child->HasAsDirectParent(UnregisteredNumber));
    EXPECT_TRUE(child->HasClassAsParent(grand.get()));
    EXPECT_FALSE(child->HasClassAsParent(child));
    EXPECT_TRUE(child->IsClassType(SrchNodeNumber));
    EXPECT_FALSE(grand->IsClassType(SrchSpecialNumber));
    EXPECT_FALSE(grand->IsClassType(UnregisteredNumber));
}

TEST_F(SearchNavigationTest, FindParentClassChildSearchesTheNearestAncestorsSubtreeFirst) {
    auto root = CreateRoot<SrchNode>();
    TQ_Quarvo* branch1 = AddNode(root.get(), QStringLiteral("b1"));
    TQ_Quarvo* x = AddNode(branch1, QStringLiteral("x"));
    TQ_Quarvo* target = AddSpecial(AddNode(root.get(), QStringLiteral("b2")), QStringLiteral("t"));
    EXPECT_EQ(x->FindParentClassChild(SrchSpecial::Class()), target);
    EXPECT_EQ(x->FindParentClassChild(SrchSpecialNumber), target);
    TQ_Quarvo* near = AddSpecial(branch1, QStringLiteral("near"));
    EXPECT_EQ(x->FindParentClassChild(SrchSpecial::Class()), near);
    EXPECT_EQ(x->FindParentClassChild(UnregisteredNumber), nullptr);
}

// Without an element (110) or a section scene (221) above, whether their classes are registered or not.
TEST_F(SearchNavigationTest, GraphicElementWithoutAnElementAboveIsNone) {
    auto root = CreateRoot<SrchNode>();
    EXPECT_EQ(AddNode(root.get(), QStringLiteral("n"))->GetParentGraphicElementar(), nullptr);
}

TEST_F(SearchNavigationTest, InterfacesAreFoundOnTheObjectOrItsAncestors) {
    auto root = CreateRoot<SrchFeatureNode>();
    TQ_Quarvo* child = AddNode(root.get(), QStringLiteral("child"));

    EXPECT_EQ(root->NeedSupports<ISrchFeature>().Feature(), 5);
    ISrchFeature* feature = nullptr;
    EXPECT_TRUE(child->ParentSupports(feature));
    EXPECT_EQ(feature, static_cast<ISrchFeature*>(root.get()));
    EXPECT_FALSE(root->ParentSupports(feature)); // the object itself is not asked
    EXPECT_EQ(feature, nullptr);
    ISrchMissing* missing = nullptr;
    EXPECT_FALSE(child->ParentSupports(missing));

    try {
        child->NeedSupports<ISrchFeature>();
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("iError: {5B1C7A10-3E2D-4F6B-9A41-0C8D2E7F1A93}"));
    }
    EXPECT_THROW(root->NeedSupports<ISrchMissing>(), EQuarvoError);
}

TEST_F(SearchNavigationTest, MoveStructureToHandsOverEveryItem) {
    auto source = CreateRoot<SrchNode>();
    auto destination = CreateRoot<SrchNode>();
    TQ_Quarvo* a = AddNode(source.get(), QStringLiteral("a"));
    TQ_Quarvo* b = AddNode(source.get(), QStringLiteral("b"));
    const int before = destination->Count();

    source->MoveStructureTo(source.get()); // into itself or below itself: nothing
    source->MoveStructureTo(a);
    ASSERT_EQ(source->Count(), 5);

    source->MoveStructureTo(destination.get());
    EXPECT_EQ(source->Count(), 0);
    EXPECT_EQ(destination->Count(), before + 5);
    EXPECT_EQ(destination->At(before + 3), a);
    EXPECT_EQ(a->ParentQuarvo, destination.get());
    EXPECT_EQ(b->ParentQuarvo, destination.get());
}

TEST_F(SearchNavigationTest, ClassInfoByNumberUsesATemporaryInstance) {
    QString name;
    int image = 0;
    EXPECT_EQ(TQ_Quarvo::GetQuarvoClassInfoByGUID(SrchNodeNumber, name, image), SrchNode::Class());
    EXPECT_EQ(name, QStringLiteral("node"));
    EXPECT_EQ(image, 17);
    EXPECT_EQ(TQ_Quarvo::GetQuarvoClassInfoByGUID(UnregisteredNumber, name, image), nullptr);
    EXPECT_EQ(name, QStringLiteral("unknown"));
    EXPECT_EQ(image, -1);
}

TEST_F(SearchNavigationTest, CheckClassValidNamesTheFailingObject) {
    auto root = CreateRoot<SrchNode>();
    TQ_Quarvo* child = AddNode(root.get(), QStringLiteral("child"));
    AddNode(child, QStringLiteral("sibling"));
    TQ_Quarvo* grandchild = AddNode(child, QStringLiteral("grandchild"));
    AddNode(root.get(), QStringLiteral("later"))->SetPVBoolean(3, false);
    grandchild->SetPVBoolean(3, false);

    TTQ_ValidInfo info;
    info.ErrorMessage = QStringLiteral("old");
    info.ErrorNumber = 9;
    EXPECT_TRUE(root->CheckClassValid(info, false));
    EXPECT_EQ(info.InvalidClass, root.get());
    EXPECT_EQ(info.ErrorMessage, QString());
    EXPECT_EQ(info.ErrorNumber, 0);

    EXPECT_FALSE(root->CheckClassValid(info, true));
    EXPECT_EQ(info.InvalidClass, grandchild);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("invalid grandchild"));

    root->SetPVBoolean(3, false);
    EXPECT_FALSE(root->CheckClassValid(info, false));
    EXPECT_EQ(info.InvalidClass, root.get());
}

TEST_F(SearchNavigationTest, ResourceLanguageFollowsTheTranslationTypeOfTheLanguage) {
    auto parent = CreateRoot<SrchLanguage>();
    auto child = CreateRoot<SrchNode>();
    child->ParentQuarvo = parent.get();
    parent->Language = 2;                                                 // NEN, Dutch
    EXPECT_EQ(child->ResourceLanguage(), TResourceLanguage::gstr_german); // no translation types loaded

    GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    EXPECT_EQ(child->ResourceLanguage(), TResourceLanguage::gstr_dutch);
    parent->Language = -1;
    EXPECT_EQ(child->GetResourceLanguage(), TResourceLanguage::gstr_german);
}

TEST_F(SearchNavigationTest, TabListBuildListFindsOrAppendsTheDataSource) {
    struct Case {
        const char* Source;
        bool ByName;
        int Index;
        const char* FullName;
        int Lines;
    };
    const Case cases[] = {
        {"", false, 0, "3\tBoreholes [BH]", 2},
        {"WL", false, 1, "4\tWells [WL]", 2},
        {"XY", false, 2, "7\t[XY]", 3},
        {"Wells [WL]", true, 1, "4\tWells [WL]", 2},
        {"WL", true, -1, "", 2},
    };
    auto owner = CreateRoot<SrchNode>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source);
        TStringList list;
        QString fullName = QStringLiteral("stale");
        const TSelectTableOptions options =
            c.ByName ? TSelectTableOptions{TSelectTableOption::tselt_ByName} : TSelectTableOptions{};
        EXPECT_EQ(owner->TabList_BuildList(nullptr, 4, 7, options, &list, QString::fromUtf8(c.Source), fullName),
                  c.Index);
        EXPECT_EQ(fullName, QString::fromUtf8(c.FullName));
        EXPECT_EQ(list.Count(), c.Lines);
    }

    // without a list a temporary one is used; a list without lines has no line at index 0
    QString fullName;
    EXPECT_EQ(owner->TabList_BuildList(nullptr, 4, 7, {}, nullptr, QStringLiteral("XY"), fullName), 2);
    EXPECT_EQ(fullName, QStringLiteral("7\t[XY]"));
    auto plain = CreateRoot<TQ_Quarvo>();
    TStringList empty;
    EXPECT_EQ(plain->TabList_BuildList(nullptr, 4, 7, {}, &empty, QString(), fullName), 0);
    EXPECT_EQ(fullName, QString());
}
