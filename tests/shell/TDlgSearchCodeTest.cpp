/*
 * Tests the search for a dictionary code from the query to the written result. A test fills a
 * TDictionaryQueryHelper, sets Answer to act inside the dialog and calls ExecuteSearchDicCode,
 * whose results come back in the same query object. SearchCodeListMode and SearchCodeFullText are
 * shared state that both tests and dialog change: mode 0 lists long texts, 1 codes and 2 standard
 * texts. The later fixture adds a class tree to the same dictionary, and the last test adds a
 * registration that supplies a link and a title.
 */
#include "shell/TDlgSearchCode.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quarvo;

namespace {

// A dictionary of three codes (A "Sand", B "Clay", C "Silt", each with a standard text); the search dialog is
// answered by Answer, and the messages shown meanwhile are recorded (each closes with OK).
class SearchCodeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Dictionary = CreateRoot<TQClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("SOIL"));
        Dictionary->Description()->SetDisplayName(QStringLiteral("Soils"));
        // The delimiter decides how several codes are joined: the multi-code tests expect "C,A"
        // and "A,B" because of it.
        Dictionary->Description()->SetDelimiters(QStringLiteral(","));
        AddCode("A", "Sand", "S");
        AddCode("B", "Clay", "T");
        AddCode("C", "Silt", "U");
        // An Answer that presses no button leaves the result at 0, which the callers see as not
        // confirmed. Anything other than the search dialog is taken as a message and recorded, so
        // a test that expects none must check that Messages is empty.
        ExecModalHandler = [this](QDialog& D) {
            if (auto* dialog = qobject_cast<TDlgSearchCode*>(&D)) {
                if (Answer) Answer(*dialog);
                return dialog->result();
            }
            QStringList texts;
            for (QLabel* label : D.findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
            Messages << texts.join(QLatin1Char('|')).simplified();  // the message label wraps long lines
            return mrOk;
        };
    }
    void AddCode(const char* Code, const char* Long, const char* Norm) {
        Dictionary->Codes()->CODE_Add(QString::fromUtf8(Code), QString::fromUtf8(Long), QString::fromUtf8(Norm));
    }
    // Selects the list line of that text and applies it.
    static void Choose(TDlgSearchCode& D, const QString& AText) {
        TQuarvoTreeNode* found = D.LBKlar->FindItemByCaption(AText, false);
        // A failed assertion leaves just this helper, not the test: OK is then not pressed, the
        // dialog ends with result 0 and the caller's own checks fail too.
        ASSERT_NE(found, nullptr) << AText;
        D.LBKlar->SetCurrentNode(found);
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    }
    static QStringList Lines(const TQuarvoListView& AList) {
        QStringList lines;
        for (int i = 0; i < AList.ItemCount(); ++i) lines << AList.Item(i)->Texts(0);
        return lines;
    }
    std::unique_ptr<TQClass_Dictionary> Dictionary;
    std::function<void(TDlgSearchCode&)> Answer;
    QStringList Messages;
};

} // namespace

TEST_F(SearchCodeTest, SingleInputTypesWriteCodeOrLongText) {
    struct Case {
        TVAL_InpFldType Type;
        int ListMode;
        const char* Line;
        const char* EditText;
        const char* FieldData;
    };
    // The list mode decides which line is picked, the type what is written. Line "T" in mode 2 is
    // the standard text of B, so the field gets "B" and the TVQK type shows "Clay"; with
    // TVQC_Single the edit text is the code even when the long text was picked.
    const Case cases[] = {
        {TVAL_InpFldType::TVQC_Single, 1, "B", "B", "B"},
        {TVAL_InpFldType::TVQC_Single, 0, "Clay", "B", "B"},
        {TVAL_InpFldType::TVQK_Single, 0, "Clay", "Clay", "B"},
        {TVAL_InpFldType::TVQK_Single, 1, "B", "Clay", "B"},
        {TVAL_InpFldType::TVQK_SingleNorm, 2, "T", "Clay", "B"},
    };
    for (const Case& c : cases) {
        SearchCodeListMode = c.ListMode;
        TDictionaryQueryHelper query;
        query.InpFldType = c.Type;
        query.EditText = QStringLiteral("old");
        Answer = [&](TDlgSearchCode& D) { Choose(D, QString::fromUtf8(c.Line)); };
        EXPECT_TRUE(ExecuteSearchDicCode(Dictionary.get(), query)) << c.Line;
        EXPECT_EQ(query.EditText, QString::fromUtf8(c.EditText)) << c.Line;
        EXPECT_EQ(query.FieldData, QString::fromUtf8(c.FieldData)) << c.Line;
        EXPECT_EQ(query.SingleResult, QString::fromUtf8(c.EditText));
        EXPECT_EQ(query.EditSelStart, query.EditText.size());
    }
}

// The plain texts stand in the order of the locale, without regard to case; the help capture's sample holds the
// eight lines "Text 1" to "Text 8".
TEST_F(SearchCodeTest, TheListIsSortedByTheLocaleAndTheSampleHoldsEightLines) {
    AddCode("D", "apple", "V");
    SearchCodeListMode = 0;
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQK_Single;
    Answer = [&](TDlgSearchCode& D) {
        // By plain character values the capital letters would come first and "apple" last.
        EXPECT_EQ(Lines(*D.LBKlar), (QStringList{"apple", "Clay", "Sand", "Silt"}));
        D.SetHelpCtrlClassMode();
        ASSERT_EQ(D.LBKlar->ItemCount(), 8);
        EXPECT_EQ(D.LBKlar->Item(0)->Texts(0), QStringLiteral("Text 1"));
        EXPECT_EQ(D.LBKlar->Item(7)->Texts(0), QStringLiteral("Text 8"));
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
}

// A choice list holds one value: the chosen code (type 6) or its long text (types 7 and 8) replaces what the field
// held, in every list mode; the control shows the long text.
TEST_F(SearchCodeTest, AChoiceListTakesTheOneValueItStores) {
    struct Case {
        TVAL_InpFldType Type;
        const char* Stored;
        const char* FieldData;
    };
    const Case cases[] = {
        {TVAL_InpFldType::TVKK_NoEditC, "A", "B"},
        {TVAL_InpFldType::TVKK_NoEditK, "Sand", "Clay"},
        {TVAL_InpFldType::TVKK_EditK, "Sand", "Clay"},
    };
    for (const Case& c : cases)
        for (const int ListMode : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("type %1, list mode %2").arg(int(c.Type)).arg(ListMode).toStdString());
            SearchCodeListMode = ListMode;
            TDictionaryQueryHelper query;
            query.InpFldType = c.Type;
            query.FieldData = QString::fromUtf8(c.Stored);
            query.EditText = QStringLiteral("Sand");
            query.EditSelStart = 4;
            Answer = [&](TDlgSearchCode& D) {
                // The list shows codes in mode 1, so the same code B is picked by another caption;
                // the stored value must not depend on that.
                Choose(D, ListMode == 0 ? QStringLiteral("Clay") : QStringLiteral("B"));
            };
            EXPECT_TRUE(ExecuteSearchDicCode(Dictionary.get(), query));
            EXPECT_EQ(query.FieldData, QString::fromUtf8(c.FieldData));
            EXPECT_EQ(query.EditText, QStringLiteral("Clay"));
            EXPECT_EQ(query.EditSelStart, 4);
            EXPECT_EQ(query.EditSelLength, 0);
            EXPECT_FALSE(query.QK_MultiChanged);
        }
}

TEST_F(SearchCodeTest, TypedSearchFollowsTheFullTextSwitch) {
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQC_Single;
    QStringList withFullText, withoutFullText;
    // Sets no list mode and expects long texts and a checked full-text box, so both shared
    // settings must hold their starting values here, 0 and true.
    Answer = [&](TDlgSearchCode& D) {
        EXPECT_EQ(Lines(*D.LBKlar), (QStringList{QStringLiteral("Clay"), QStringLiteral("Sand"), QStringLiteral("Silt")}));
        EXPECT_EQ(D.StatBar->currentMessage(), QStringLiteral("Count: 3"));
        EXPECT_TRUE(D.CBFull->isChecked());
        // With full text the letters may stand inside a line: "la" is in "Clay". Without it a line
        // must begin with them, and none of the three does, so the list becomes empty; unchecking
        // the box filters again without new typing.
        QTest::keyClicks(D.LBEdit, QStringLiteral("la"));
        withFullText = Lines(*D.LBKlar);
        D.CBFull->setChecked(false);
        withoutFullText = Lines(*D.LBKlar);
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
    EXPECT_EQ(withFullText, QStringList{QStringLiteral("Clay")});
    EXPECT_TRUE(withoutFullText.isEmpty());
    EXPECT_FALSE(SearchCodeFullText) << "the switch outlives the dialog";
}

TEST_F(SearchCodeTest, MultiCodeListRefusesRepeatedCodesOfUniqueDictionaries) {
    TQClass_DictionaryDescription& description = *Dictionary->Description();
    description.SetOptions(description.Options() | (1u << 12));  // unique codes in one entry
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQK_Multi;
    query.FieldData = QStringLiteral("C");
    Answer = [&](TDlgSearchCode& D) {
        // isVisibleTo asks whether the panel would show together with the dialog, so the check
        // holds even if the dialog itself is not on screen.
        EXPECT_TRUE(D.PN2->isVisibleTo(&D));
        EXPECT_EQ(Lines(*D.LBMultiLong), QStringList{QStringLiteral("Silt")});
        D.LBKlar->SetCurrentNode(D.LBKlar->FindItemByCaption(QStringLiteral("Sand"), false));
        QTest::mouseClick(D.BtPlus, Qt::LeftButton);
        // The line stays selected after the first click, so this one offers code A again; it is
        // refused with one message and the list keeps its two lines.
        QTest::mouseClick(D.BtPlus, Qt::LeftButton);
        EXPECT_EQ(Lines(*D.LBMultiLong), (QStringList{QStringLiteral("Silt"), QStringLiteral("Sand")}));
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteSearchDicCode(Dictionary.get(), query));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(Format(GetText(3492), {QStringLiteral("Sand")}).simplified())) << Messages[0];
    EXPECT_EQ(query.FieldData, QStringLiteral("C,A"));
    EXPECT_TRUE(query.QK_MultiChanged);

    // Without the demand the code is taken twice.
    description.SetOptions(description.Options() & ~(1u << 12));
    Messages.clear();
    query.FieldData = QStringLiteral("A");
    Answer = [&](TDlgSearchCode& D) {
        D.LBKlar->SetCurrentNode(D.LBKlar->FindItemByCaption(QStringLiteral("Sand"), false));
        QTest::mouseClick(D.BtPlus, Qt::LeftButton);
        QTest::mouseClick(D.BtPlus, Qt::LeftButton);
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteSearchDicCode(Dictionary.get(), query));
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(query.FieldData, QStringLiteral("A,A,A"));
}

TEST_F(SearchCodeTest, CodesTypedIntoTheTextGoInAtTheCaret) {
    struct Case {
        const char* Text;
        int SelStart, SelLength;
        const char* Result;
        int Caret;
    };
    // Text, caret and selection before, then text and caret after. Behind "A" at 1 a delimiter
    // goes in front, so the caret ends at 1 + 1 + 1 = 3; behind "A," none is needed and it ends at
    // 2 + 1 = 3. Before "C" at 0 the delimiter goes behind and the caret follows it, to 2. A
    // selection of 3 characters in "A,C" is replaced as a whole.
    const Case cases[] = {
        {"A,", 2, 0, "A,B", 3},
        {"A", 1, 0, "A,B", 3},
        {"A,C", 2, 0, "A,BC", 3},
        {"A,C", 0, 3, "B", 1},
        {"", 0, 0, "B", 1},
        {"C", 0, 0, "B,C", 2},
    };
    SearchCodeListMode = 1;
    for (const Case& c : cases) {
        TDictionaryQueryHelper query;
        query.InpFldType = TVAL_InpFldType::TVQC_Multi;
        query.EditText = QString::fromUtf8(c.Text);
        query.EditSelStart = c.SelStart;
        query.EditSelLength = c.SelLength;
        Answer = [&](TDlgSearchCode& D) { Choose(D, QStringLiteral("B")); };
        EXPECT_TRUE(ExecuteSearchDicCode(Dictionary.get(), query));
        EXPECT_EQ(query.EditText, QString::fromUtf8(c.Result)) << c.Text;
        EXPECT_EQ(query.FieldData, query.EditText);
        EXPECT_EQ(query.EditSelStart, c.Caret) << c.Text;
        EXPECT_EQ(query.EditSelLength, 0);
    }
}

TEST_F(SearchCodeTest, RepeatedStandardTextsDisableTheStandardSearch) {
    // D shares the standard text "S" with A, so a standard text no longer names one code. The
    // dialog then opens on the long texts although mode 2 was set, and the mode stays at 0 after
    // Cancel.
    AddCode("D", "Gravel", "S");
    SearchCodeListMode = 2;
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQC_Single;
    Answer = [&](TDlgSearchCode& D) {
        EXPECT_FALSE(D.RBNorm->isEnabled());
        EXPECT_TRUE(D.RBKlar->isChecked());
        EXPECT_EQ(D.LBKlar->ItemCount(), 4);
        EXPECT_FALSE(D.RBTree->isVisibleTo(&D)) << "no dictionary has a class tree yet";
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
    EXPECT_EQ(SearchCodeListMode, 0);
}

TEST_F(SearchCodeTest, OkWithoutSelectionAndCancelChangeNothing) {
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQK_Single;
    query.FieldData = QStringLiteral("A");
    // The blank at the end and the partial selection would show up a text that was trimmed or
    // written back with a new caret.
    query.EditText = QStringLiteral("Sand ");
    query.EditSelStart = 2;
    query.EditSelLength = 1;
    bool stayedOpen = false;
    Answer = [&](TDlgSearchCode& D) {
        // The selection is dropped because the dialog opens on the code the field already holds,
        // here A; with it OK would have something to apply.
        D.LBKlar->SetCurrentNode(nullptr);
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
        stayedOpen = D.result() == 0;
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(query.FieldData, QStringLiteral("A"));
    EXPECT_EQ(query.EditText, QStringLiteral("Sand "));
    EXPECT_EQ(query.EditSelStart, 2);
    EXPECT_EQ(query.EditSelLength, 1);
    EXPECT_TRUE(query.SIDOptions.IsEmpty());
    EXPECT_TRUE(query.SingleResult.isEmpty());
}

TEST_F(SearchCodeTest, EditWithoutDictionaryAndAppendedCodes) {
    QLineEdit edit;
    AddSearchedDicCodeToEdit(nullptr, &edit);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(2737)));

    SearchCodeListMode = 1;
    // The cursor of a QLineEdit stands at the end after setText, so the chosen code goes behind
    // "A" with the delimiter between.
    edit.setText(QStringLiteral("A"));
    Answer = [&](TDlgSearchCode& D) { Choose(D, QStringLiteral("C")); };
    AddSearchedDicCodeToEdit(Dictionary.get(), &edit);
    EXPECT_EQ(edit.text(), QStringLiteral("A,C"));
}

TEST_F(SearchCodeTest, OnlyWebAndFileLinksOpen) {
    // The scheme decides: http, https and file pass, the other schemes tried here do not, and
    // neither do a bare path or an empty text, which have no scheme.
    for (const char* link : {"http://example.org/codes?c=A", "https://example.org/A", "file:///srv/codes/A.html"})
        EXPECT_TRUE(IsOpenableDictionaryLink(QString::fromUtf8(link))) << link;
    for (const char* link : {"javascript:alert(1)", "smb://server/share/run.sh", "/usr/bin/xterm", "", "mailto:a@b.c"})
        EXPECT_FALSE(IsOpenableDictionaryLink(QString::fromUtf8(link))) << link;
}

TEST_F(SearchCodeTest, QueryListsAndVisibleList) {
    // A second "Sand" without a standard text: the long texts keep a line for it, marked with its
    // code, while the standard texts count 3 for four codes, as an empty one is not listed.
    AddCode("D", "Sand", "");
    TDictionaryQueryHelper query;
    Dictionary->SEARCH_FillQueryHelper(query);
    EXPECT_EQ(query.LongCodes.Count(), 4);
    EXPECT_GE(query.LongCodes.IndexOf(QStringLiteral("Sand [D]")), 0) << "a repeated long text names its code";
    EXPECT_EQ(query.DINCodes.Count(), 3);
    EXPECT_FALSE(query.DuplDinCodes);
    TStringList visible;
    SearchCodeListMode = 1;
    SearchCodeFullText = false;
    // In the code list a lower-case "b" finds "B", and the entry carries the code object itself:
    // index 1 in the order A, B, C, D.
    query.GetVisibleList(QStringLiteral("b"), visible);
    ASSERT_EQ(visible.Count(), 1);
    EXPECT_EQ(visible.Objects(0), Dictionary->Codes()->Code(1));
    SearchCodeListMode = 3;
    // visible still holds the entry of the last call, so a count of 0 also shows that the list is
    // emptied first.
    query.GetVisibleList(QString(), visible);
    EXPECT_EQ(visible.Count(), 0);
}

namespace {

// The three codes in a class tree: "Soils" with the classes "Coarse" (A) and "Fine" (B, C).
class SearchCodeTreeTest : public SearchCodeTest {
protected:
    void SetUp() override {
        // Must run first: it creates the dictionary whose tree is filled here. "Fine" is added
        // second and so is child 1, the index by which the restriction test finds it.
        SearchCodeTest::SetUp();
        TQClass_DictionaryTreeNode& root = *Dictionary->DictionaryTree()->RootNode();
        root.SetNodeName(QStringLiteral("Soils"));
        root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("Coarse"))->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, "A");
        TQClass_DictionaryTreeNode* fine = root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("Fine"));
        fine->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("B"));
        fine->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("C"));
    }
    static TQuarvoCxTreeListNode* Row(const TDlgSearchCode& D, const QString& AText) {
        return D.DictionaryView->FindNode(AText, 0, TStringSearchType::stst_CaseSensitive);
    }
    // Reads the filter state of the nodes, not what is on screen, so it also works while the plain
    // list is shown instead of the tree.
    static QStringList VisibleRows(const TDlgSearchCode& D) {
        QStringList rows;
        for (const TQuarvoCxTreeListNode* node : D.DictionaryView->AllNodes())
            if (node->Visible()) rows << node->Texts(0);
        return rows;
    }
};

} // namespace

TEST_F(SearchCodeTreeTest, TheTreeViewKeepsTheCodeFiltersAndAppliesOnlyCodes) {
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQK_Single;
    query.FieldData = QStringLiteral("B");
    bool classStayedOpen = false;
    Answer = [&](TDlgSearchCode& D) {
        test::AttachModelTester(D.DictionaryView->model());
        ASSERT_TRUE(D.RBTree->isVisibleTo(&D));
        EXPECT_TRUE(D.RBListe->isChecked());
        EXPECT_EQ(D.FResCode, Dictionary->SEARCH_SearchCode(QStringLiteral("B"), false));
        // Each level of the path stands on its own line, three blanks deeper than the one above;
        // the last one joins code and long text.
        EXPECT_EQ(D.TreePathHint(D.FResCode), QStringLiteral("Soils\n   Fine\n      B - Clay"));
        D.RBTree->setChecked(true);
        EXPECT_TRUE(D.TVBorder->isVisibleTo(&D));
        EXPECT_FALSE(D.LBKlar->isVisibleTo(&D));
        EXPECT_FALSE(D.RBKlar->isEnabled());
        ASSERT_NE(D.DictionaryView->Selected(), nullptr);
        EXPECT_EQ(D.DictionaryView->Selected()->Texts(0), QStringLiteral("B"));
        EXPECT_EQ(D.ResString, QStringLiteral("Clay"));

        // The filter looks at the long text "Silt" although the row shows the code "C"; its
        // parents stay visible as the way to it, and "Coarse" goes with its code.
        QTest::keyClicks(D.LBEdit, QStringLiteral("sil"));
        EXPECT_EQ(VisibleRows(D), (QStringList{QStringLiteral("Soils"), QStringLiteral("Fine"), QStringLiteral("C")}));

        // A class is no code: OK must leave the dialog open with result 0 until a code row is
        // current.
        D.DictionaryView->setCurrentIndex(D.DictionaryView->IndexOfNode(Row(D, QStringLiteral("Fine"))));
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
        classStayedOpen = D.result() == 0;
        D.DictionaryView->setCurrentIndex(D.DictionaryView->IndexOfNode(Row(D, QStringLiteral("C"))));
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteSearchDicCode(Dictionary.get(), query));
    EXPECT_TRUE(classStayedOpen);
    EXPECT_EQ(query.EditText, QStringLiteral("Silt"));
    EXPECT_EQ(query.FieldData, QStringLiteral("C"));

    // Where the query forbids the tree search, only the list shows.
    query.SIDOptions.Include(TSIDOption::sido_DisableTreeSearch);
    Answer = [&](TDlgSearchCode& D) {
        EXPECT_FALSE(D.RBTree->isVisibleTo(&D));
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
}

TEST_F(SearchCodeTreeTest, AClassRestrictionNarrowsListAndTreeAndAnEmptyOneIsReported) {
    Dictionary->DictionaryTree()->RootNode()->ChildNodes()->Node(1)->SetNodeData(QStringLiteral("FINE"));
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQC_Single;
    // The restriction names the class by its node data "FINE", not by its name "Fine".
    query.Restriction.ClassNodes = QStringLiteral("U\tFINE");
    Answer = [&](TDlgSearchCode& D) {
        EXPECT_EQ(Lines(*D.LBKlar), (QStringList{QStringLiteral("Clay"), QStringLiteral("Silt")}));
        // A restriction takes away codes but not classes: "Coarse" stays without its A, unlike in
        // the typed filter.
        EXPECT_EQ(VisibleRows(D), (QStringList{QStringLiteral("Soils"), QStringLiteral("Coarse"), QStringLiteral("Fine"),
                                                QStringLiteral("B"), QStringLiteral("C")}));
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
    EXPECT_TRUE(Messages.isEmpty());

    // No class carries this data, so no code is left and the message names the dictionary by its
    // display name.
    query.Restriction.ClassNodes = QStringLiteral("U\tNONE");
    Answer = [&](TDlgSearchCode& D) {
        EXPECT_EQ(D.LBKlar->ItemCount(), 0);
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(Format(GetText(2803), {QStringLiteral("Soils")}).simplified())) << Messages[0];
}

TEST_F(SearchCodeTest, TheRegistrationsLinkNamesTheChosenCodeEncoded) {
    QTemporaryDir folder;
    test::UseSystemLibraryFolder(folder.path() + QLatin1Char('/'));
    AddCode("R&D", "Rock", "");
    Dictionary->REFRESH_CodesRuntimes();
    // Ownership passes to the global pointer. The item is tied to the dictionary by the descriptor
    // "SOIL"; its name "Soil types" differs from the display name "Soils", so the title shows
    // which of the two is used.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TQClass_DictionaryRegistrationItem* item = QuarvoDictionaryRegistration->AddRegistrationItem(
        QStringLiteral("SOIL"), QStringLiteral("Soil types"), QStringLiteral(","), 0, 5, QString());
    TQClass_DRIL_LinkInfo& link = *item->DictionaryRegistrationItemLocal()->DRIL_LinkInfo();
    link.SetLinkInfoBaseURL(QStringLiteral("https://codes.example/"));
    TDictionaryQueryHelper query;
    query.InpFldType = TVAL_InpFldType::TVQC_Single;
    SearchCodeListMode = 0;
    QString shownWithout, shownWith, hint, caption;
    Answer = [&](TDlgSearchCode& D) {
        caption = D.windowTitle();
        D.LBKlar->SetCurrentNode(D.LBKlar->FindItemByCaption(QStringLiteral("Rock"), false));
        shownWithout = D.lbl_Link->isVisibleTo(&D) ? D.Link() : QStringLiteral("hidden");
        // link refers to the item of the registration itself, so the switch can change while the
        // dialog is open; ShowRes must follow, since it brings the label up to date.
        link.SetUseLinkInfo(true);
        D.ShowRes();
        shownWith = D.lbl_Link->isVisibleTo(&D) ? D.Link() : QStringLiteral("hidden");
        hint = D.lbl_Link->toolTip();
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSearchDicCode(Dictionary.get(), query));
    EXPECT_EQ(shownWithout, QStringLiteral("hidden"));
    // The ampersand of the code becomes %26; left as it is, it would begin another query
    // parameter.
    EXPECT_EQ(shownWith, QStringLiteral("https://codes.example/DictionaryItemInfo?Dictionary=SOIL&Code=R%26D"));
    EXPECT_EQ(hint, shownWith);
    EXPECT_EQ(caption, GetText(1747) + QStringLiteral(": Soil types")) << "the registration names the dictionary";
}
