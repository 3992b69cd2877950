// The class tree of a dictionary: class expressions, the searches they restrict and the display tree.
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/DictionaryTestSupport.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <functional>

using namespace quarvo;

namespace {

// Codes w, x, y, z (long texts "W long" …); the tree under the root "Soils":
//   class "Coarse" (data A): x, y
//   class "Fine" (data B): y, z
//   class "Other" (data C): class "Wet" (data D): w (category "wet"); a code node "nocode"
class ClassTreeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Dictionary = CreateRoot<TQClass_Dictionary>();
        Dictionary->Description()->SetDisplayName(QStringLiteral("Soils"));
        // Added in reverse order, so that a result in the order x, y, z must come from the tree
        // and not from the code list.
        for (const char* code : {"z", "y", "x", "w"})
            Dictionary->Codes()->CODE_Add(QLatin1String(code), QString::fromLatin1(code).toUpper() + QStringLiteral(" long"),
                                          QString());
        // Called after the code list has changed and before codes are looked up; the tests that
        // add or rename codes do the same.
        Dictionary->REFRESH_CodesRuntimes();
        // This category belongs to the code, while "wet" below belongs to a tree node. The query
        // lists look at the first and the display tree at the second, so the two must not be mixed
        // up.
        Dictionary->Codes()->FindCode(QStringLiteral("z"), false)->SetCodeCategories(QStringLiteral("dry"));
        TQClass_DictionaryTreeNode& root = *Dictionary->DictionaryTree()->RootNode();
        root.SetNodeName(QStringLiteral("Soils"));
        TQClass_DictionaryTreeNodes& top = *root.ChildNodes();
        // The code y is in both "Coarse" and "Fine", which gives the intersection something to
        // find.
        AddClass(top, "Coarse", "A", {"x", "y"});
        AddClass(top, "Fine", "B", {"y", "z"});
        // "nocode" is a code node for which the dictionary has no code. It comes first below
        // "Other", and "Wet" follows at index 1.
        TQClass_DictionaryTreeNode* other = AddClass(top, "Other", "C", {"nocode"});
        TQClass_DictionaryTreeNode* wet = AddClass(*other->ChildNodes(), "Wet", "D", {"w"});
        wet->ChildNodes()->Node(0)->SetNodeCategories(QStringLiteral("wet"));
        Wet = wet;
    }
    // Appends a class node with its code nodes in the given order and returns it, so that further
    // classes can be placed below it. The node stays the property of the tree.
    static TQClass_DictionaryTreeNode* AddClass(TQClass_DictionaryTreeNodes& AParent, const char* AName,
                                                const char* AData, std::initializer_list<const char*> ACodes) {
        TQClass_DictionaryTreeNode* node = AParent.AddNode(TDictTreeNodeType::dicttn_class, QLatin1String(AName));
        node->SetNodeData(QLatin1String(AData));
        for (const char* code : ACodes) node->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QLatin1String(code));
        return node;
    }
    // Returns the code texts in the order in which the expression selects them, so the tests check
    // order as well as content.
    QStringList CodesOf(const QString& AExpression) const {
        std::vector<TQClass_DictionaryCode*> codes;
        Dictionary->TREE_GetCodesForClassData(AExpression, codes);
        QStringList texts;
        for (const TQClass_DictionaryCode* code : codes) texts << code->Code();
        return texts;
    }
    // The display tree, one line per node in depth-first order: indent by level, text, "*" for a node without data.
    QStringList DisplayTree(const TDictionaryQueryHelper& AHelper) const {
        // The tree lives just for this call; the lines are copies of its texts.
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        Dictionary->TREE_GenTree(*tree, AHelper, TResourceLanguage::gstr_english);
        QStringList lines;
        // GetNext walks through all levels, so no recursion is needed. The root has level 0 and is
        // not indented.
        for (TQClass_QuarvoTreeNode* node = tree->RootNode(); node; node = node->GetNext())
            lines << QString(node->Level() * 2, QLatin1Char(' ')) + node->Text() + (node->Data() ? "" : "*");
        return lines;
    }
    std::unique_ptr<TQClass_Dictionary> Dictionary;
    // Points into the dictionary's tree, which owns the node.
    TQClass_DictionaryTreeNode* Wet = nullptr;
};

TEST_F(ClassTreeTest, ClassExpressionsUniteOrIntersectTheClassesCodes) {
    const std::pair<const char*, QStringList> cases[] = {
        {"U\tA\tB", {"x", "y", "z"}},
        {"I\tA\tB", {"y"}},
        {"I\tB\tA", {"y"}},
        {"I\tA\tnone", {"x", "y"}},          // class data without a node adds no class
        {" U \t\tC ", {"w"}},                // parts trimmed, empty parts dropped, code names only, subclasses too
        {"U", {}},                           // the operator alone selects nothing
        {"U\tnone", {}},
        {"u\tA\tB", {"y"}},                  // only a capital U unites
    };
    for (const auto& [expression, codes] : cases) EXPECT_EQ(CodesOf(QLatin1String(expression)), codes) << expression;
}

TEST_F(ClassTreeTest, ClassNodesRestrictTheCodeSearches) {
    TDictionaryQueryRestriction restriction;
    QChar marker = QLatin1Char(' ');
    // Class A holds x and y, so y is found and z is not, although z is a code of the dictionary.
    restriction.ClassNodes = QStringLiteral("U\tA");
    EXPECT_NE(Dictionary->SEARCH_CODEExt(QStringLiteral("y"), marker, &restriction), nullptr);
    EXPECT_EQ(Dictionary->SEARCH_CODEExt(QStringLiteral("z"), marker, &restriction), nullptr);
    // Separates two reasons for finding nothing: here the class has codes and z is not among them,
    // while with "none" the expression selects no code at all and the flag becomes true.
    EXPECT_FALSE(restriction.EmptyClass);
    restriction.ClassNodes = QStringLiteral("U\tnone");
    EXPECT_EQ(Dictionary->SEARCH_CODEExt(QStringLiteral("y"), marker, &restriction), nullptr);
    EXPECT_TRUE(restriction.EmptyClass);

    QString code;
    // Starts as true, so the call has to write the false that is checked below.
    bool emptyClass = true;
    // Searches by the long text and returns the code belonging to it, limited to the codes of the
    // class expression.
    EXPECT_TRUE(Dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("X long"), QStringLiteral("U\tA"), code, emptyClass));
    EXPECT_EQ(code, QStringLiteral("x"));
    EXPECT_FALSE(emptyClass);
    // The long text exists, but its code z is outside class A. The x left from the call before
    // must be cleared.
    EXPECT_FALSE(Dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("Z long"), QStringLiteral("U\tA"), code, emptyClass));
    EXPECT_TRUE(code.isEmpty());
    EXPECT_FALSE(Dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("X long"), QStringLiteral("U"), code, emptyClass));
    EXPECT_TRUE(emptyClass);
}

TEST_F(ClassTreeTest, TheQueryListsFollowClassesAndInputCategory) {
    TDictionaryQueryHelper helper;
    // B comes before A, so its codes y and z are listed first, then x from A. The y of A is not
    // repeated.
    helper.Restriction.ClassNodes = QStringLiteral("U\tB\tA");
    helper.Restriction.CodeStartsWith = QStringLiteral("x");  // not applied with class nodes
    Dictionary->SEARCH_FillQueryHelper(helper);
    EXPECT_EQ(helper.ShortCodes.CommaText(), QStringLiteral("y,z,x"));
    EXPECT_EQ(helper.LongCodes.Count(), 3);
    helper.Restriction.InputCategory = QStringLiteral("WET");
    // The second fill replaces the lists of the first. x and y have no category and pass the
    // filter.
    Dictionary->SEARCH_FillQueryHelper(helper);
    EXPECT_EQ(helper.ShortCodes.CommaText(), QStringLiteral("y,x"));  // z has only the category "dry"
}

TEST_F(ClassTreeTest, TheDisplayTreeShowsClassesAndCodesByTheRestriction) {
    TDictionaryQueryHelper helper;
    // The blank line below "Other" is the node "nocode". Without a code it has no text to show,
    // but it still carries data, as the missing asterisk tells.
    EXPECT_EQ(DisplayTree(helper), QStringList({"Soils", "  Coarse", "    x\tX long", "    y\tY long", "  Fine",
                                                "    y\tY long", "    z\tZ long", "  Other", "    ",
                                                "    Wet", "      w\tW long"}));

    // A class restriction shows only the codes of the query's lists; the classes stay.
    helper.Restriction.ClassNodes = QStringLiteral("U\tB");
    // The lists have to be filled before the tree is built, because the tree takes its codes from
    // them when class nodes are set. They hold y and z, so x disappears from "Coarse" while y
    // stays there too, and "Wet" remains without a child.
    Dictionary->SEARCH_FillQueryHelper(helper);
    EXPECT_EQ(DisplayTree(helper), QStringList({"Soils", "  Coarse", "    y\tY long", "  Fine", "    y\tY long",
                                                "    z\tZ long", "  Other", "    ", "    Wet"}));

    // A code prefix removes the classes left empty.
    helper.Restriction.ClassNodes.clear();
    // The lists are not filled again and still hold y and z. The tree shows w all the same, so
    // without class nodes the prefix is applied directly.
    helper.Restriction.CodeStartsWith = QStringLiteral("w");
    EXPECT_EQ(DisplayTree(helper), QStringList({"Soils", "  Other", "    ", "    Wet", "      w\tW long"}));

    // An input category that only the grandchild code w has: its ancestors become groups without data.
    const std::function<void(TQClass_DictionaryTreeNode&)> dry = [&](TQClass_DictionaryTreeNode& ANode) {
        ANode.SetNodeCategories(QStringLiteral("dry"));
        for (int i = 0; i < ANode.ChildNodes()->Count(); ++i) dry(*ANode.ChildNodes()->Node(i));
    };
    // First every node becomes "dry", then the root and the node of w become "wet". "Other" and
    // "Wet" don't match themselves and appear just because w is below them, marked with an
    // asterisk, whereas the root matches and keeps its data.
    dry(*Dictionary->DictionaryTree()->RootNode());
    for (TQClass_DictionaryTreeNode* node : {Dictionary->DictionaryTree()->RootNode(), Wet->ChildNodes()->Node(0)})
        node->SetNodeCategories(QStringLiteral("wet"));
    helper.Restriction.CodeStartsWith.clear();
    helper.Restriction.InputCategory = QStringLiteral("wet");
    EXPECT_EQ(DisplayTree(helper), QStringList({"Soils", "  Other*", "    Wet*", "      w\tW long"}));
}

TEST_F(ClassTreeTest, NodesAreFoundByClassDataAndByCode) {
    // Two classes with the same class data: the one visited last.
    TQClass_DictionaryTreeNode* second = Wet->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("Again"));
    second->SetNodeData(QStringLiteral("A"));
    EXPECT_EQ(Dictionary->DictionaryTree()->GetTreeClassEntryByClassData(QStringLiteral("A")), second);

    // Two nodes name y. The first one is returned, as its parents show, and these are listed from
    // the nearest up to the root.
    TQClass_DictionaryTreeNode* y = Dictionary->TREE_GetTreeNodeByCode(QStringLiteral("y"));
    ASSERT_NE(y, nullptr);
    TStringList parents;
    y->GetParentNodeNameList(parents);
    EXPECT_EQ(parents.CommaText(), QStringLiteral("Coarse,Soils"));
    // The tree has a node of this name, but without a code in the dictionary it is not returned. A
    // class node such as Wet likewise has no code.
    EXPECT_EQ(Dictionary->TREE_GetTreeNodeByCode(QStringLiteral("nocode")), nullptr);
    EXPECT_EQ(Dictionary->TREE_GetTreeNodeCode(Wet), nullptr);
    EXPECT_TRUE(Dictionary->TREE_HasTree());
}

TEST_F(ClassTreeTest, NodeDataFindsTheFirstNodeWhileClassDataFindsTheLast) {
    TQClass_DictionaryTreeNode* again = Wet->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("Again"));
    // "Fine" and the new node now share the data B. The two lookups must differ: by node data the
    // first node in tree order is found, by class data the last.
    again->SetNodeData(QStringLiteral("B"));
    TQClass_DictionaryTreeNode* fine = Dictionary->TREE_GetTreeNodeByNodeData(QStringLiteral("B"));
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->NodeName(), QStringLiteral("Fine"));
    EXPECT_EQ(Dictionary->DictionaryTree()->GetTreeClassEntryByClassData(QStringLiteral("B")), again);
    EXPECT_EQ(Dictionary->TREE_GetTreeNodeByNodeData(QStringLiteral("b")), nullptr);

    // Afterwards the nodes have empty data. A search for B finds nothing, and a search for the
    // empty string stops at the first node, the root. Class expressions select nothing either, as
    // they depend on the same data.
    Dictionary->TREE_ClearNodeData();
    EXPECT_EQ(Dictionary->TREE_GetTreeNodeByNodeData(QStringLiteral("B")), nullptr);
    EXPECT_EQ(Dictionary->TREE_GetTreeNodeByNodeData(QString()), Dictionary->DictionaryTree()->RootNode());
    EXPECT_TRUE(CodesOf(QStringLiteral("U\tA")).isEmpty());
}

TEST_F(ClassTreeTest, ARenamedCodeIsRenamedWhereverTheTreeNamesIt) {
    // These two become children 3 and 4 of the root, behind the three classes. They differ in
    // case, so the rename must reach the first and leave the second.
    Dictionary->DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("y"));
    Dictionary->DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("Y"));
    // Renaming the code doesn't rename the nodes, which refer to it by text. CodeChanged brings
    // the tree into line, and the refresh does so for the lookups before the codes are read again.
    Dictionary->Codes()->FindCode(QStringLiteral("y"), false)->SetCode(QStringLiteral("y2"));
    Dictionary->DictionaryTree()->CodeChanged(QStringLiteral("y"), QStringLiteral("y2"));
    Dictionary->REFRESH_CodesRuntimes();
    EXPECT_EQ(CodesOf(QStringLiteral("U\tA\tB")), QStringList({"x", "y2", "z"}));
    std::vector<TQClass_DictionaryCode*> all;
    // Codes are collected once per node and not once per code, so y2 counts three times.
    Dictionary->TREE_GetTreeNodeCodes(Dictionary->DictionaryTree()->RootNode(), all);
    EXPECT_EQ(all.size(), 6u);   // x y2 y2 z w and the y2 below the root; "Y" and "nocode" are no codes
    TStringList listed;
    listed.Add(QStringLiteral("Y"));
    TStringList below;
    Dictionary->GetTreeCodesBelow(listed, below);
    // "Y" has a node but no code and contributes nothing.
    EXPECT_EQ(below.Count(), 0);
    EXPECT_EQ(Dictionary->DictionaryTree()->RootNode()->ChildNodes()->Node(3)->NodeName(), QStringLiteral("y2"));
    EXPECT_EQ(Dictionary->DictionaryTree()->RootNode()->ChildNodes()->Node(4)->NodeName(), QStringLiteral("Y"));
}

TEST_F(ClassTreeTest, TheCodesBelowListedCodesComeFromTheirFirstNodes) {
    // "w" below "Wet" gets a child "x": the codes below "w" are w and x
    Wet->ChildNodes()->Node(0)->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("x"));
    TStringList listed;
    for (const char* code : {"w", "missing", "z"}) listed.Add(QLatin1String(code));
    TStringList below;
    // The line already in the list must survive: the codes are appended.
    below.Add(QStringLiteral("kept"));
    // "w" gives itself and its new child x, "missing" is passed over without an error, and "z"
    // gives itself.
    Dictionary->GetTreeCodesBelow(listed, below);
    EXPECT_EQ(below.ToQStringList(), QStringList({"kept", "w", "x", "z"}));
}

TEST_F(ClassTreeTest, TheValidKeysTreeHoldsTheCodesAndReportsTheLastKeyThatIsNone) {
    Dictionary->Codes()->CODE_Add(QStringLiteral("A"), QStringLiteral("A long"), QString());
    Dictionary->Codes()->CODE_Add(QStringLiteral("B"), QStringLiteral("B long"), QString());
    Dictionary->REFRESH_CodesRuntimes();
    TStringList keys;
    // The dictionary has the codes x and y, but not X and Y, so case decides that these two keys
    // are unknown.
    for (const char* key : {"A", "X", "B", "Y"}) keys.Add(QLatin1String(key));
    // Replaces the tree by one level holding the valid keys A and B in the order of the list. X
    // and Y are both unknown, and the message names just the later one.
    const QString message = Dictionary->TREE_BuildValidKeysTree(keys);
    EXPECT_EQ(message, QStringLiteral("The key Y was determined from the underlying shape, but is not part of the dictionary."));
    // This reference is used again after the rebuild and the reset below, so the root object has
    // to stay the same throughout.
    const TQClass_DictionaryTreeNode& root = *Dictionary->DictionaryTree()->RootNode();
    EXPECT_EQ(root.NodeData(), QStringLiteral("%ValidKeys"));
    EXPECT_EQ(root.NodeName(), QStringLiteral("Soils"));
    EXPECT_TRUE(root.IsClassNode());
    ASSERT_EQ(root.ChildNodes()->Count(), 2);
    EXPECT_EQ(root.ChildNodes()->Node(0)->NodeName(), QStringLiteral("A"));
    EXPECT_EQ(root.ChildNodes()->Node(1)->NodeName(), QStringLiteral("B"));
    EXPECT_FALSE(root.ChildNodes()->Node(1)->IsClassNode());
    // The higher index goes first. Deleting index 1 first would move Y to index 2 and leave index
    // 3 invalid. What remains is A and B, for which no message is returned.
    keys.Delete(3);
    keys.Delete(1);
    EXPECT_EQ(Dictionary->TREE_BuildValidKeysTree(keys), QString());

    // The reset empties the data of the root but keeps its name, and a root without children
    // doesn't count as a tree.
    Dictionary->TREE_Reset();
    EXPECT_FALSE(Dictionary->TREE_HasTree());
    EXPECT_EQ(root.NodeData(), QString());
    EXPECT_EQ(root.NodeName(), QStringLiteral("Soils"));
}

TEST_F(ClassTreeTest, NodesShowTheirKindAndForwardTheirCheckToTheDictionary) {
    const TQClass_DictionaryTreeNode& root = *Dictionary->DictionaryTree()->RootNode();
    // The root is a class node too, but gets an image of its own; below it the image tells a class
    // from a code.
    EXPECT_EQ(root.GetImageIndex(), int(CPR_PropertiesImages::PR_Dictionary));
    EXPECT_EQ(Wet->GetImageIndex(), int(CPR_PropertiesImages::PR_LocType));
    TQClass_DictionaryTreeNode* w = Wet->ChildNodes()->Node(0);
    EXPECT_EQ(w->GetImageIndex(), int(CPR_PropertiesImages::PR_Parameter));

    TTQ_ValidInfo info;
    EXPECT_TRUE(w->ClassIsValid(w, info));
    // The path leads to "Other", child 2 of the root, and on to its first child.
    TQClass_DictionaryTreeNode* nocode = Dictionary->DictionaryTree()->RootNode()->ChildNodes()->Node(2)->ChildNodes()->Node(0);
    EXPECT_FALSE(nocode->ClassIsValid(nocode, info));
    // The message ends with the name of the node and begins like text 1857. What is between is not
    // checked.
    EXPECT_TRUE(info.ErrorMessage.endsWith(QStringLiteral(" nocode"))) << info.ErrorMessage.toStdString();
    EXPECT_TRUE(info.ErrorMessage.startsWith(GetText(1857).left(10)));
}

} // namespace

// The display tree names each code with its long text over the standards of the list language, comments kept: the
// interface language where the list language is automatic, whatever the data-input language is.
TEST_F(ClassTreeTest, TheDisplayTreeShowsTheLongTextsOfTheListLanguageWithTheirComments) {
    using enum TResourceLanguage;
    GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    // standard 1 German, 5 English; the German text of fs4 has the comment "[fein]"
    auto dictionary = test::MakeTestDictionary();
    // Gives G an English long text beside its German one. The comment in brackets must still be
    // there in the display.
    dictionary->SEARCH_SearchCode(QStringLiteral("G"), false)
        ->CodeDefs()
        ->LanguageCodeDefNeeded(5)
        ->SetLong(QStringLiteral("gravel [coarse]"));
    // Appended to the root, so fs4 is the last line in both expected lists.
    dictionary->DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code,
                                                                    QStringLiteral("fs4"));
    // The class names are the same in both lists; only the long text behind the tab depends on the
    // language.
    const QStringList english = {"Test dictionary", "Coarse", "Gravels", "G\tgravel [coarse]", "S\tsand", "Fine",
                                 "U\tsilt", "T\tclay", "fs4\tfine sand"};
    const QStringList german = {"Test dictionary", "Coarse", "Gravels", "G\tKies", "S\tSand", "Fine",
                                "U\tSchluff", "T\tTon", "fs4\tFeinsand [fein]"};
    // In the rows with an explicit list language the interface is set to the other language, so
    // following the interface would fail. In the automatic rows the input language is the odd one
    // out, which shows that it has no influence.
    const struct {
        TResourceLanguage List, Interface, Input;
        QStringList Expected;
    } cases[] = {
        {gstr_english, gstr_german, gstr_german, english},
        {gstr_automatic, gstr_english, gstr_german, english},
        {gstr_german, gstr_english, gstr_english, german},
        {gstr_automatic, gstr_german, gstr_english, german},
    };
    for (const auto& c : cases) {
        // Both global languages are set before the tree is built, since the texts are chosen
        // during TREE_GenTree.
        CurrentUILanguage = c.Interface;
        DataInputLanguage = c.Input;
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        // A default helper carries no restriction, so all nodes are shown.
        dictionary->TREE_GenTree(*tree, TDictionaryQueryHelper(), c.List);
        QStringList lines;
        for (TQClass_QuarvoTreeNode* node = tree->RootNode(); node; node = node->GetNext()) lines << node->Text();
        EXPECT_EQ(lines, c.Expected) << int(c.List) << "/" << int(c.Interface) << "/" << int(c.Input);
    }
}
