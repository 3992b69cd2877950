// The dictionary code search dialog on a small coded dictionary with a code tree: which codes a search text finds
// (wildcards, letter case, a code found by two patterns, tree groups with and without a tree, an unclosed group),
// the caption and columns, sorting by either column, the message without a dictionary, and the wildcard button of
// the layer-query editor's clause page that opens the dialog through the query windows' slot.
#include "dictionaries/DictionaryTestSupport.h"
#include "pages/PageHost.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoStringLists.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "pages/RegisterClassIds_pages.h"
#include "pages/logs/TDlgQueryCode.h"
#include "platform/StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "queries/layerqueries/LayerQueryTestData.h"
#include "queries/ui/LayerQueryPageSupport.h"
#include "queries/ui/QueryWindowHooks.h"
#include "queries/ui/TQFRM_SVQ_Clausel.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Runs the code search without a visible window: SetUp installs a handler that receives a modal
// dialog in place of its show, copies what it displays into Shown, and answers mrOk. A test then
// opens the dialog through one of its entry points and checks the copy afterwards, or sets Inspect
// beforehand to work on the dialog while it still exists. The pattern splitting, the search and
// the sorting model are also called directly, with no dialog at all. Coded carries the code tree,
// Plain has none.
class DictionaryCodeSearchTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // "AB" is entered before "A", yet the tests expect A, AB, ABC, so a result in entry order
        // would fail. "a1" separates a capital from a small letter.
        Coded = MakeDictionary({{"AB", "sand"},
                                {"A", "gravel"},
                                {"ABC", "Clay"},
                                {"a1", "peat"},
                                {"T", "top soil"},
                                {"T1", "fill"},
                                {"TX3", "silt"},
                                {"S", "rock"},
                                {"S1", "marl"}});
        Coded->Description()->SetDisplayName(QStringLiteral("Soils"));
        // the tree: below T the codes T1 and TX3, below S the code S1
        TQClass_DictionaryTreeNodes& top = *Coded->DictionaryTree()->RootNode()->ChildNodes();
        // Each pair is a parent code with its children. The braced list is a temporary that the
        // range-for keeps alive for the whole loop, so the references into it stay valid.
        for (const auto& [parent, children] : {std::pair{"T", std::vector<const char*>{"T1", "TX3"}},
                                              std::pair{"S", std::vector<const char*>{"S1"}}}) {
            TQClass_DictionaryTreeNode* node = top.AddNode(TDictTreeNodeType::dicttn_code, QLatin1String(parent));
            for (const char* child : children)
                node->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QLatin1String(child));
        }
        // T and S exist as codes here too but have no tree nodes, which is why intree(T, S) finds
        // nothing in this dictionary.
        Plain = MakeDictionary({{"T", "top soil"}, {"T1", "fill"}, {"S", "rock"}});
        // the dialog lives only during its show: what it shows is taken then
        ExecModalHandler = [this](QDialog& D) {
            // Title and text are taken from whatever dialog arrives, a plain message included; the
            // remaining members keep these empty values unless the cast below succeeds.
            TShown shown{D.windowTitle(), TPageHost::DialogText(D), false, {}, {}, {}};
            if (auto* search = dynamic_cast<TDlgQueryCode*>(&D)) {
                shown.CodeSearch = true;
                shown.SearchText = search->LabelCode->text();
                shown.Codes = Column(*search, 0);
                shown.Texts = Column(*search, 1);
                // Runs after the copy was made, so clicks and sorting done by Inspect do not
                // change the recorded Codes and Texts. The entry itself is not yet in Shown at
                // this point.
                if (Inspect) Inspect(*search);
            }
            Shown.push_back(shown);
            return mrOk;
        };
    }
    // The handler captures this fixture, so it must not stay installed once the fixture is gone.
    void TearDown() override { ExecModalHandler = nullptr; }

    // Keeps the order and the duplicates that FindCodes returns, since both are part of what the
    // tests compare.
    static QStringList Found(const TQClass_Dictionary& ADictionary, const QString& AText) {
        QStringList codes;
        for (const TQClass_DictionaryCode* code : TDlgQueryCode::FindCodes(ADictionary, AText)) codes << code->Code();
        return codes;
    }
    // Reads the rows in their present order, so a second call after a sort shows the new order.
    // Column 0 is the caption and column n is sub-item n - 1; value() yields an empty string where
    // a row lacks that sub-item.
    static QStringList Column(const TDlgQueryCode& ADialog, int AColumn) {
        QStringList texts;
        for (const TQueryCodeModel::TRow& row : ADialog.Codes->Rows())
            texts << (AColumn == 0 ? row.Caption : row.SubItems.value(AColumn - 1));
        return texts;
    }

    std::unique_ptr<TQClass_Dictionary> Coded;
    std::unique_ptr<TQClass_Dictionary> Plain;
    // Holds copies and no pointer into the dialog, which is destroyed by the time a test reads
    // this.
    struct TShown {
        QString Title;
        QString Text;
        bool CodeSearch;
        QString SearchText;
        QStringList Codes;
        QStringList Texts;
    };
    std::vector<TShown> Shown;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void(TDlgQueryCode&)> Inspect;
};

TEST_F(DictionaryCodeSearchTest, SearchTextsFindTheirCodes) {
    struct Case {
        const char* Text;
        bool WithTree;
        QStringList Codes;
    };
    // "T_" takes T1 but neither T, which is too short, nor TX3, which is too long. In "A%, AB" the
    // code AB fits both patterns and its two entries stand together, before ABC. In "S1,
    // INTREE(S)" the code S1 comes once from the plain pattern and once from the tree below S.
    const Case cases[] = {
        // capital A only, in the dictionary's order
        {"A%", true, {"A", "AB", "ABC"}},
        {"a%", true, {"a1"}},
        // two characters beginning with T
        {"T_", true, {"T1"}},
        // a code found by two patterns is listed twice
        {"A%, AB", true, {"A", "AB", "AB", "ABC"}},
        {"intree(T, S)", true, {"T", "T1", "TX3", "S", "S1"}},
        {"intree(T, S)", false, {}},
        // plain patterns first, then the codes below the tree nodes
        {"S1, INTREE(S)", true, {"S1", "S", "S1"}},
        // an unclosed group stays a pattern "intree(T" naming the code "(T", which no node has
        {"intree(T, S", true, {"S"}},
        {"", true, {}},
        {"Z%", true, {}},
    };
    for (const Case& c : cases) {
        const TQClass_Dictionary& dictionary = c.WithTree ? *Coded : *Plain;
        EXPECT_EQ(Found(dictionary, QLatin1String(c.Text)), c.Codes) << c.Text << (c.WithTree ? "" : " without tree");
    }
}

TEST_F(DictionaryCodeSearchTest, TheSearchTextSplitsIntoTreeAndPlainPatterns) {
    struct Case {
        const char* Text;
        QStringList Patterns;
    };
    // A tree name becomes one pattern with INTREE put directly before it, and these come ahead of
    // the plain patterns wherever the group stood: "x, InTree( T , ,S ), y" gives INTREET,
    // INTREES, x, y. Blanks around names and empty entries drop out. In the last case the first
    // "T" and the second keyword are swallowed by the group, so no pattern remains of them.
    const Case cases[] = {
        {" A% , ,B_ ", {"A%", "B_"}},
        {"x, InTree( T , ,S ), y", {"INTREET", "INTREES", "x", "y"}},
        {"intree(A) intree(B,C)", {"INTREEA", "INTREEB", "INTREEC"}},
        // without ")" the scan ends and the group stays in the text
        {"intree(T, S", {"intree(T", "S"}},
        // the group runs from the first keyword to the first ")" after the first "(" that follows it
        {"intree T, intree(S), U", {"INTREES", "U"}},
    };
    for (const Case& c : cases) {
        TStringList patterns;
        // This entry must be missing from the result: the split replaces the list's content and
        // does not append to it.
        patterns.Add(QStringLiteral("left over"));
        SplitCodeSearchText(QLatin1String(c.Text), patterns);
        EXPECT_EQ(patterns.ToQStringList(), c.Patterns) << c.Text;
    }
}

TEST_F(DictionaryCodeSearchTest, TheDialogListsCodesWithTextsAndSortsByEitherColumn) {
    // Takes the list by value, so the caller's copy stays unsorted and can be compared with the
    // result. The expected order is computed because it depends on the locale.
    const auto sorted = [](QStringList ATexts) {
        std::sort(ATexts.begin(), ATexts.end(),
                  [](const QString& A, const QString& B) { return QString::localeAwareCompare(A, B) < 0; });
        return ATexts;
    };
    // Counts the runs of Inspect. Without the check at the end, a dialog that never reached the
    // handler would skip all the expectations inside unnoticed.
    int inspected = 0;
    Inspect = [&](TDlgQueryCode& ADialog) {
        ++inspected;
        EXPECT_EQ(ADialog.windowTitle(), GetText(1747) + QStringLiteral(": Soils"));
        EXPECT_EQ(ADialog.LBHint->text(), GetText(4383));
        EXPECT_EQ(ADialog.ButtonOK->text(), GetText(1651));
        EXPECT_EQ(ADialog.CodeLV->columnWidth(0), 70);
        EXPECT_EQ(ADialog.CodeLV->columnWidth(1), 375);
        EXPECT_EQ(ADialog.Codes->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), GetText(1778));
        EXPECT_EQ(ADialog.Codes->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), GetText(1160));
        // Before a header click the rows stand in the dictionary's order, with T1 ahead of a1
        // although the search text names "a%" first.
        EXPECT_EQ(Column(ADialog, 0), QStringList({"A", "AB", "ABC", "T1", "a1"}));
        EXPECT_EQ(Column(ADialog, 1), QStringList({"gravel", "sand", "Clay", "fill", "peat"}));
        // a click on the text column's header sorts by the long texts, on the code column's by the codes
        ADialog.CodeLV->header()->sectionClicked(1);
        // The header's signal was emitted by hand, without a mouse event; whatever is connected to
        // it must have finished before SortColumn is read here.
        EXPECT_EQ(ADialog.SortColumn, 1);
        EXPECT_EQ(Column(ADialog, 1), sorted(Column(ADialog, 1)));
        // Shows that whole rows moved: by text the order is Clay, fill, gravel, peat, sand, which
        // puts the codes at ABC, T1, A, a1, AB.
        EXPECT_NE(Column(ADialog, 0), sorted(Column(ADialog, 0)));
        ADialog.CodeLV->header()->sectionClicked(0);
        EXPECT_EQ(ADialog.SortColumn, 0);
        EXPECT_EQ(Column(ADialog, 0), sorted(Column(ADialog, 0)));
        // each row keeps its text
        for (const TQueryCodeModel::TRow& row : ADialog.Codes->Rows())
            EXPECT_EQ(row.SubItems.value(0), Coded->Codes()->FindCode(row.Caption, false)->DefaultLong())
                << row.Caption;
    };
    ShowDictionaryCodeSearch(*Coded, QStringLiteral("A%, a%, T1"));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown.front().SearchText, QStringLiteral("A%, a%, T1"));
    EXPECT_EQ(inspected, 1);
}

TEST_F(DictionaryCodeSearchTest, SortingComparesTheChosenColumnAndRowsWithoutTheSubItemAsEqual) {
    TQueryCodeModel model;
    // The three orders differ, so a sort that does nothing is noticed: b, a, c as given, a, b, c
    // by caption and c, b, a by sub-item.
    model.SetRows({{QStringLiteral("b"), {QStringLiteral("y")}},
                   {QStringLiteral("a"), {QStringLiteral("z")}},
                   {QStringLiteral("c"), {QStringLiteral("x")}}});
    model.SortByColumn(0);
    QStringList captions;
    for (const TQueryCodeModel::TRow& row : model.Rows()) captions << row.Caption;
    EXPECT_EQ(captions, QStringList({"a", "b", "c"}));
    // Column 2 would be the second sub-item, but these rows have one each. The expected order is
    // the one left by the sort before, so equal rows must not change places.
    model.SortByColumn(2);
    captions.clear();
    for (const TQueryCodeModel::TRow& row : model.Rows()) captions << row.Caption;
    EXPECT_EQ(captions, QStringList({"a", "b", "c"})) << "no such sub-item: every row equal, the order kept";
    model.SortByColumn(1);
    captions.clear();
    for (const TQueryCodeModel::TRow& row : model.Rows()) captions << row.Caption;
    EXPECT_EQ(captions, QStringList({"c", "b", "a"}));
}

TEST_F(DictionaryCodeSearchTest, AnEditWithoutDictionaryIsToldSoAndASearchFindingNothingListsNothing) {
    QLineEdit edit;
    edit.setText(QStringLiteral("Z%"));
    // With no dictionary a message appears in place of the search dialog, so the handler records
    // it with CodeSearch false.
    ShowDictionaryCodeSearchForEdit(nullptr, &edit);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_FALSE(Shown.front().CodeSearch);
    EXPECT_TRUE(Shown.front().Text.contains(GetText(2737))) << Shown.front().Text;
    EXPECT_EQ(Shown.front().Title, GetText(4084));

    ShowDictionaryCodeSearchForEdit(Coded.get(), &edit);
    // Shown keeps growing within a test, so the second dialog is read with back(). It opens even
    // though no code begins with Z.
    ASSERT_EQ(Shown.size(), 2u);
    ASSERT_TRUE(Shown.back().CodeSearch);
    EXPECT_EQ(Shown.back().SearchText, QStringLiteral("Z%"));
    EXPECT_TRUE(Shown.back().Codes.isEmpty());
    EXPECT_EQ(Coded->Codes()->Count(), 9) << "the dialog changes nothing";
}

TEST_F(DictionaryCodeSearchTest, ThePagesFillTheQueryWindowsSlot) {
    // Emptied first, so that the check below proves the registration fills the slot even if it was
    // already filled earlier in the process.
    QueryWindowHooks().ShowDictionaryCodes = nullptr;
    RegisterClassIds_pages();
    ASSERT_TRUE(bool(QueryWindowHooks().ShowDictionaryCodes));
    QueryWindowHooks().ShowDictionaryCodes(*Coded, QStringLiteral("S%"));
    ASSERT_EQ(Shown.size(), 1u);
    ASSERT_TRUE(Shown.front().CodeSearch);
    EXPECT_EQ(Shown.front().Codes, QStringList({"S", "S1"}));
}

TEST_F(DictionaryCodeSearchTest, TheClausePagesWildcardButtonOpensTheDialogOverTheFieldsDictionary) {
    // The button reaches the dialog through the slot that this registration fills.
    RegisterClassIds_pages();
    // The global is a raw pointer, so release() takes the object out of the unique_ptr's
    // ownership; it has to be in place before the dictionary is created through it.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TStringList codes;
    // One line per code, with the code and its text separated by a tab.
    for (const char* line : {"fS\tfine sand", "mS\tmedium sand", "G\tgravel"}) codes.Add(QString::fromUtf8(line));
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("QPETRO"), QStringLiteral("Petrography"), 5, codes);
    DefinitionsBuilder builder;
    TQClass_TableStructure* table =
        builder.Table(builder.ObjectType(QStringLiteral("ABDBSEP3"), 0), QStringLiteral("ABDBSCH"), 2);
    // The name QPETRO links the field to the dictionary created above. The button follows this
    // chain: the clause names the field PETRO, the field names the dictionary, and the dictionary
    // is searched.
    DefinitionsBuilder::Field(table, QStringLiteral("PETRO"), "C", 80, 0)->SetField_Dic(QStringLiteral("QPETRO"));
    SetGlobalObjectTypeDefinitions(*builder.Definitions);
    std::unique_ptr<TQClass_SVQ_LayerQuery> query = FullLayerQuery();
    TQClass_SVQ_Clausel& clause = *query->Definitions()->Clausels()->Clausel(0);
    clause.SetClauselField(QStringLiteral("PETRO"));
    TQFRM_SVQ_Clausel page(nullptr);
    page.SetPropertyClassObject(&clause, nullptr);
    page.SetupEdits();
    page.MECodes->setPlainText(QStringLiteral("%S"));
    // click() does nothing on a disabled button, so a missing dictionary link would show up here
    // and not as a puzzling empty Shown.
    ASSERT_TRUE(page.CodeButtons->WildButton->isEnabled());
    page.CodeButtons->WildButton->click();
    ASSERT_EQ(Shown.size(), 1u);
    ASSERT_TRUE(Shown.front().CodeSearch);
    EXPECT_EQ(Shown.front().SearchText, QStringLiteral("%S"));
    // The page's codes text went in as the search text: "%S" takes codes ending in a capital S,
    // which leaves out G.
    EXPECT_EQ(Shown.front().Codes, QStringList({"fS", "mS"}));
}

} // namespace
} // namespace quarvo::test
