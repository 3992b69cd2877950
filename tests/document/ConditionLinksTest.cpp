// Condition links: which link of the list applies for a cell text, a record and an object count, page changes that
// cannot move, the field names the conditions need, and how a link shows in lists and which frame edits it.
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_ClassRegistry.h"
#include "document/PagedTestElement.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "objects/SiteObjectFixture.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {

namespace {

// Checks which link of a list is chosen and how single links describe themselves. The tests fill
// one list, and a helper turns the link it returns into a position, so that expectations read as
// numbers from 1. The list hangs below a paged element whose page data is set by hand, and links
// that change pages are judged against that data. The search takes the first link that holds, so a
// link without condition serves as the fallback at the end.
class ConditionLinksTest : public QuarvoTest {
protected:
    // The format decides how the cell text is read before it is compared: 1 as text, 2 as a
    // number, 4 as a date. Text conditions such as LIKE 'B%' therefore need another format than
    // the default.
    TQClass_QLConditionLink* Add(Tcltype AType, const QString& ACondition, quint8 AFormat = 2) {
        TQClass_QLConditionLink* link = Links->AddConditionLink(AType, ACondition);
        link->SetCellTextFormat(AFormat);
        return link;
    }
    // The position of the chosen link (from 1), 0 for none.
    int Chosen(const QString& ACell, int ACount, TQClass_Record* ARecord = nullptr,
               TQClass_TableStructure* AStructure = nullptr) {
        // The list takes the count last, unlike this helper. A null answer skips the loop and ends
        // as 0.
        const TQClass_QLConditionLink* link = Links->FindTrueCondition(ACell, ARecord, AStructure, ACount);
        for (int i = 0; link && i < Links->Count(); ++i)
            if (Links->ConditionLink(i) == link) return i + 1;
        return 0;
    }

    // Members are initialised in the order of their declaration, and Links is created below
    // Element, so Element has to stay first.
    std::unique_ptr<TPagedTestElement> Element = CreateRoot<TPagedTestElement>();
    TQClass_QLConditionLinks* Links = AddTestChild<TQClass_QLConditionLinks>(Element.get());
};

TEST_F(ConditionLinksTest, FirstLinkWhoseConditionHoldsIsChosen) {
    EXPECT_EQ(Chosen(QStringLiteral("x"), 1), 0);
    Add(Tcltype::tcl_resultcondition, QStringLiteral("$%ObjectCount$ = 2"));
    Add(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ > 3"));
    Add(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ LIKE 'B%'"), 0);
    Add(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ = '2024' +"), 0); // fails: never chosen
    Add(Tcltype::tcl_withoutcondition, QString());
    struct Case {
        const char* Cell;
        int Count;
        int Chosen;
    };
    // A count of 2 meets link 1 before the cell is looked at; with 1 the cell decides. 3,5 becomes
    // 3.5 and meets link 2, while 2,5 falls through to 5. B12 and A12 are no numbers, so link 2
    // fails, and only B12 matches link 3.
    const Case cases[] = {{"1", 2, 1},     // the object count as decimal text
                          {"3,5", 1, 2},   // numeric: "," read as "."
                          {"2,5", 1, 5},
                          {"B12", 1, 3},
                          {"A12", 1, 5}};
    for (const Case& c : cases) EXPECT_EQ(Chosen(QString::fromUtf8(c.Cell), c.Count), c.Chosen) << c.Cell;
    // the macro in any case
    Links->ConditionLink(0)->SetCondition(QStringLiteral("$%objectcount$ = 7"));
    EXPECT_EQ(Chosen(QStringLiteral("0"), 7), 1);
}

// A date cell is read in the current date format with that format's own separator taken as "."; a text with
// another separator is no date of that format and meets no date condition.
TEST_F(ConditionLinksTest, DateCellsAreReadWithTheSeparatorOfTheDateFormatOnly) {
    // The condition gives the date as year, month and day, here 1 February 2020, whatever the
    // display format. There is no fallback link, so an unreadable date shows as 0.
    Add(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ = '20200201'"), 4);
    struct Case {
        char Separator;
        const char* Format;
        const char* Cell;
        int Chosen;
    };
    const Case cases[] = {{'.', "dd.mm.yyyy", "1.2.2020", 1}, {'.', "dd.mm.yyyy", "1-2-2020", 0},
                          {'.', "dd.mm.yyyy", "1/2/2020", 0}, {'/', "dd/mm/yyyy", "1/2/2020", 1},
                          {'-', "dd-mm-yyyy", "1-2-2020", 1}, {'/', "dd/mm/yyyy", "1-2-2020", 0}};
    for (const Case& c : cases) {
        // The search reads these shared settings rather than getting them as arguments, so both
        // have to be set before each cell is tried.
        FormatSettings.DateSeparator = QLatin1Char(c.Separator);
        FormatSettings.ShortDateFormat = QString::fromLatin1(c.Format);
        EXPECT_EQ(Chosen(QString::fromLatin1(c.Cell), 1), c.Chosen) << c.Format << " " << c.Cell;
    }
}

TEST_F(ConditionLinksTest, RecordConditionsNeedAStructure) {
    SiteObjectFixture fixture;
    const std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B7"), true);
    TQClass_Record* record = object->GENDATA_FindRecord(QStringLiteral("GENMAIN"));
    TQClass_TableStructure* structure = object->TABLES_FindDataStructure(QStringLiteral("GENMAIN"));
    ASSERT_NE(record, nullptr);
    Add(Tcltype::tcl_recordcondition, QStringLiteral("$SHORTNAME$ LIKE 'B%'"));
    // A record condition with an empty text does not hold, which is why link 3 and not link 2 is
    // expected below.
    Add(Tcltype::tcl_recordcondition, QString());
    Add(Tcltype::tcl_withoutcondition, QString());
    EXPECT_EQ(Chosen(QString(), 1, record, structure), 1);
    EXPECT_EQ(Chosen(QString(), 1, record, nullptr), 3);
    // The content changes through the object while the record pointer stays the same, so the
    // search has to read the field anew: C7 fails LIKE 'B%'.
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("C7"), true);
    EXPECT_EQ(Chosen(QString(), 1, record, structure), 3);
}

TEST_F(ConditionLinksTest, PageChangesThatCannotMoveAreSkipped) {
    TQClass_QLConditionLink* next = Add(Tcltype::tcl_withoutcondition, QString());
    next->QLLink()->SetLinkType(TQLinkType::qlinkt_GoToPage);
    next->QLLink()->LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_next);
    TQClass_QLConditionLink* previous = Add(Tcltype::tcl_withoutcondition, QString());
    previous->QLLink()->SetLinkType(TQLinkType::qlinkt_GoToPage);
    previous->QLLink()->LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_prev);
    Element->Info.PageCount = 3;
    // On page 3 of 3 only the previous link can move; on page 1 the next link can and comes first.
    // With a single page neither can, and nothing is chosen.
    Element->Info.CurrentPage = 3;
    EXPECT_FALSE(next->CheckCanGoToPage());
    EXPECT_EQ(Chosen(QString(), 1), 2);
    Element->Info.CurrentPage = 1;
    EXPECT_EQ(Chosen(QString(), 1), 1);
    Element->Info.PageCount = 1;
    EXPECT_EQ(Chosen(QString(), 1), 0);
    // tiles: backwards needs a start index, forwards objects beyond the shown ones
    Element->Info.IsTiledQuickLayout = true;
    // Start 4 plus 4 shown reaches all 8 objects, so nothing lies ahead, while a start above 0
    // allows going back. PageCount is still 1, so page numbers do not decide for tiles.
    Element->Info.Tiled_ObjectStartIndex = 4;
    Element->Info.Tiled_SingleFrameCount = 4;
    Element->Info.Tiled_QOMObjectCount = 8;
    EXPECT_FALSE(next->CheckCanGoToPage());
    EXPECT_TRUE(previous->CheckCanGoToPage());
}

TEST_F(ConditionLinksTest, NamesFrameKeysAndFieldNames) {
    TQClass_QLConditionLink* named = Add(Tcltype::tcl_recordcondition, QStringLiteral("$LOC:DEPTH$ > 2 and $Name$ = 'x'"));
    named->SetConditionLinkName(QStringLiteral("Deep"));
    // Without a name the condition text stands in, cut to 15 characters plus dots: this one has
    // 22. The next has exactly 15 and is shown whole.
    TQClass_QLConditionLink* unnamed = Add(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ = 12345678"));
    TQClass_QLConditionLink* shortOne = Add(Tcltype::tcl_resultcondition, QStringLiteral("123456789012345"));
    EXPECT_EQ(named->GetUserClassName(), QStringLiteral("1.) Deep"));
    EXPECT_EQ(unnamed->GetUserClassName(), QStringLiteral("2.) $%CELLTEXT$ = 1..."));
    EXPECT_EQ(shortOne->GetUserClassName(), QStringLiteral("3.) 123456789012345"));
    unnamed->QLLink()->SetHREFMacro(QStringLiteral("$HREFFIELD$"));
    TStringList fields;
    Links->AddQueryFieldNames(fields);
    // Names come from conditions and link targets in the order of the links. They are upper-cased,
    // the colon becomes a dot, and the cell text macro is left out.
    EXPECT_EQ(fields.CommaText(), QStringLiteral("LOC.DEPTH,NAME,HREFFIELD"));

    EXPECT_EQ(named->GetFrameClass(nullptr), TQClass_QLConditionLink::Class());
    EXPECT_EQ(named->CellFieldType(), TQuarvoFieldType::quarft_Double);
    named->SetCellTextFormat(8);
    EXPECT_EQ(named->CellFieldType(), TQuarvoFieldType::quarft_TimeStamp);
    named->SetCellTextFormat(1);
    EXPECT_EQ(named->CellFieldType(), TQuarvoFieldType::quarft_Text);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(572), TQClass_QLConditionLink::Class());
    EXPECT_EQ(Links->GetUserClassName(), QStringLiteral("Portal links"));

    auto tree = CreateRoot<TQClass_QuarvoTree>();
    named->BuildCellTextParameters(tree.get());
    const TQClass_QuarvoTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->NodeImage(), 46);
    EXPECT_EQ(root->Items()->Count(), 2);
    // None of the four names may be among those a registration could not resolve; an empty list
    // passes too.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_QLConditionLink", "TQClass_QLConditionLinks", "TQFrame_QLConditionLink_Simple", "TQFrame_QLConditionLink_NameOnly"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

} // namespace
} // namespace quarvo::test
