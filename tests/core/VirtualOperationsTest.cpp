// Defaults of the virtual operations and the validity-check records.
#include "CoreTestClasses.h"

#include "core/TQuarvoEditSpellChecker.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QImage>
#include <QPainter>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class Named : public TQ_Quarvo {
    QUARVO_CLASS(Named, TQ_Quarvo)
public:
    QString GetUserClassName() const override { return QStringLiteral("Borehole"); }
};
QUARVO_CLASS_IMPL(Named)

class WithLanguage : public TQ_Quarvo {
    QUARVO_CLASS(WithLanguage, TQ_Quarvo)
public:
    int Language = -1;
    int GetLanguageID() const override { return Language; }
};
QUARVO_CLASS_IMPL(WithLanguage)

} // namespace

class VirtualOperationsTest : public QuarvoTest {};

TEST_F(VirtualOperationsTest, LanguageIDWalksTheParents) {
    auto grand = CreateRoot<WithLanguage>();
    auto parent = CreateRoot<WithLanguage>();
    auto child = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(child->GetLanguageID(), -1);
    grand->Language = 7;
    parent->ParentQuarvo = grand.get();
    child->ParentQuarvo = parent.get();
    EXPECT_EQ(child->GetLanguageID(), 7);
    EXPECT_EQ(child->GetChildClassLanguageID(nullptr), 7);
    parent->Language = 3;
    EXPECT_EQ(child->LanguageID(), 3);
}

TEST_F(VirtualOperationsTest, TextDefaultsFollowTheUserClassName) {
    auto n = CreateRoot<Named>();
    EXPECT_EQ(n->GetClipboardName(), QStringLiteral("Borehole"));
    EXPECT_EQ(n->FrameMainCaption(), QStringLiteral("Borehole"));
    EXPECT_EQ(n->CollectionItemListBoxText(), QStringLiteral("Borehole"));
    EXPECT_EQ(n->FrameMainHint(), QString());
    EXPECT_EQ(n->ClassImageIndex(), -1);
    EXPECT_EQ(n->ListViewUI_SelectNewClass(nullptr), QStringLiteral("New"));
    EXPECT_EQ(n->GetFrameClass(nullptr), Named::Class());
    EXPECT_EQ(n->GetFrameInfoHandler(), n.get());
    bool allow = false;
    n->TreeViewUI_HandleExpandingEvent(allow);
    EXPECT_TRUE(allow);
    TStringList names;
    names.Add(QStringLiteral("x"));
    n->GetJSONExportPropertyNames(names);
    EXPECT_EQ(names.Count(), 0);
    TResourceLanguages langs{TResourceLanguage::gstr_german};
    n->GetEditResourceLanguages(nullptr, langs);
    EXPECT_TRUE(langs.IsEmpty());
}

TEST_F(VirtualOperationsTest, NamedCollectionItemsIsItemTwo) {
    auto obj = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(obj->NamedCollectionItems(), nullptr);
    obj->InitQuarvoClass(TestItem::Class(), 2);
    EXPECT_EQ(obj->NamedCollectionItems(), obj->GetObject(2));
}

TEST_F(VirtualOperationsTest, ListViewAddsTheChildrenWithASortNumber) {
    auto obj = CreateRoot<TQ_Quarvo>();
    obj->InitQuarvoClass(TestItem::Class(), 1);       // SortID 0: not shown
    obj->InitQuarvoClass(TestItem::Class(), 2, 5);
    auto collector = CreateRoot<TQ_Quarvo>();
    obj->ListViewUI_AddClasses(collector.get());
    ASSERT_EQ(collector->Count(), 1);
    EXPECT_EQ(collector->At(0), obj->GetObject(2));
    collector->DeleteAll();   // the collector does not own what it collects
}

TEST_F(VirtualOperationsTest, FindVisibleClassNeedsABoundTree) {
    auto obj = CreateRoot<TestOther>();
    EXPECT_FALSE(obj->TreeViewUI_HasConnection());
    EXPECT_EQ(obj->GetObjectAs<TQ_Quarvo>(3)->TreeViewUI_FindVisibleClass(), nullptr);
    TTQ_ValidInfo info;
    EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
    info.InvalidClass = obj.get();
    EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
}

TEST_F(VirtualOperationsTest, ValidInfoClearAndMessages) {
    TTQ_ValidInfo info;
    info.IsWarning = true;
    info.IsValid = false;
    info.ErrorMessage = QStringLiteral("bad");
    info.InFieldIndex = 4;
    info.InFieldDictionaryRestriction.InputCategoryWarning = true;
    info.Clear();
    EXPECT_FALSE(info.IsWarning);
    EXPECT_TRUE(info.IsValid);
    EXPECT_TRUE(info.ErrorMessage.isEmpty());
    EXPECT_EQ(info.InFieldIndex, -1);
    EXPECT_EQ(info.InFieldLayerSEP1Dict, 2);
    EXPECT_TRUE(info.WithShowMessage);
    EXPECT_FALSE(info.InFieldDictionaryRestriction.InputCategoryWarning);

    info.ErrorNumber = 1855;
    info.ErrorChar = QLatin1Char(';');
    EXPECT_EQ(info.ValidMessageByErrorNumber(), QStringLiteral("The divider ; may only be used once in this field!"));
    info.ErrorNumber = 8894;
    info.InFieldMaxLen = 12;
    EXPECT_EQ(info.ValidMessageByErrorNumber(),
              QStringLiteral("The length of the data field exceeds the maximum length of 12 characters."));
    info.ErrorNumber = 1084;
    EXPECT_EQ(info.ValidMessageByErrorNumber(), QStringLiteral("New"));

    TDictionaryQueryRestriction r;
    r.InputCategoryWarning = true;
    r.CodeStartsWith = QStringLiteral("G");
    TDictionaryQueryRestriction copy;
    copy.Assign(r);
    EXPECT_TRUE(copy.InputCategoryWarning);
    EXPECT_EQ(copy.CodeStartsWith, QStringLiteral("G"));
}

TEST_F(VirtualOperationsTest, SpellMarksAreDrawnUnderTheirPartAndCutAtTheRight) {
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    TQuarvoEditSpellChecker checker;
    checker.SetContent(QStringLiteral("abc def"));
    checker.SpellElements().push_back(std::make_unique<TSpellElement>(4, TSpellErrorType::mispct_Error, QStringLiteral("def")));
    checker.SpellElements().push_back(
        std::make_unique<TSpellElement>(0, TSpellErrorType::mispct_InputCategoryWarning, QStringLiteral("abc")));
    checker.SpellElements().push_back(std::make_unique<TSpellElement>(7, TSpellErrorType::mispct_Error, QStringLiteral("zzzz")));
    {
        QPainter p(&image);
        const QPen pen(Qt::green);
        p.setPen(pen);
        const TRect bounds{10, 5, 40, 15};
        checker.DrawSpellElements(p, bounds);
        EXPECT_EQ(p.pen().color(), QColor(Qt::green));   // the pen is restored
    }
    const QFontMetrics m{QFont()};
    const int xDef = 10 + m.horizontalAdvance(QStringLiteral("abc "));
    // the warning colour at the start of the line, red further on when "def" starts left of Right
    EXPECT_EQ(image.pixelColor(10, 6), QColor(75, 172, 198));
    if (xDef < 40) {
        EXPECT_EQ(image.pixelColor(xDef, 6), QColor(255, 0, 0));
    }
    EXPECT_EQ(image.pixelColor(40, 6), QColor(Qt::white));   // cut at Right
    EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::white));   // drawn at Top + 1
}
