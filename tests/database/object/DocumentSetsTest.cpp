// Document sets in memory: finding documents by name and path, moving links to another project or object, the
// completion of a folder tree from the default tree and its items, deleting documents, the cache of loaded contents,
// and rewriting document ids after a copy.
#include "DocumentTreeLines.h"

#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_DocumentLink.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Makes one document in the set and returns a reference to it, so a test can go on changing the
// item the set holds. Only the item list grows: no tree node is made here. Tests that need a
// document in a folder also call AddDocument with the same id, and some leave that out on purpose.
TQClass_DocumentItem& AddItem(TQClass_DocumentsOfObject& ASet, int AID, const QString& AName, const QString& AType,
                              const QString& AFile = QString()) {
    TQClass_DocumentItem& item = *ASet.GetDocumentItems()->AddItem();
    item.SetADC_ID(AID);
    item.SetADC_NAME(AName);
    item.SetADC_TYPE(AType);
    item.SetADC_FILE(AFile);
    return item;
}

// Turns a tree into one string per node so a whole structure compares in one step. The root comes
// first, each leading space is one level of depth, a document appears as "#" with its id, and a
// folder as its name with its marks and link target.
QStringList Describe(const TQClass_DocumentStructure& ATree) {
    return test::DocumentTreeLines(ATree);
}

// Each line reads key=parent=name, with an optional fourth field for a linked path. The parent
// counts lines from 1, so it is one more than the number in the key: F3=2 puts Drilling below F1
// (Photos), F1=1 puts Photos below F0, and 0 means no parent.
TStringList DefaultTree() {
    TStringList lines;
    for (const char* line : {"F0=0=Root", "F1=1=Photos", "F2=1=Reports", "F3=2=Drilling=D:\\Scans"})
        lines.Add(QString::fromLatin1(line));
    return lines;
}

using DocumentSetsTest = QuarvoTest;

TEST_F(DocumentSetsTest, DocumentsAreFoundByNameAndAPdfAlsoWithASuffix) {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    AddItem(*set, 1, QStringLiteral("Report.pdf"), QStringLiteral("RTF"));
    AddItem(*set, 2, QStringLiteral("Report.pdf"), QStringLiteral("PDF"));
    AddItem(*set, 3, QStringLiteral("Plan"), QStringLiteral("DWG"));

    // The text behind the bar is cut off only for a PDF, so the search passes over document 1, an
    // RTF of the same name, and reaches 2.
    EXPECT_EQ(set->FindFirstDokumentByName(QStringLiteral("Report.pdf | page 2"))->ADC_ID(), 2);
    // Without a suffix the type plays no part: case is ignored and the first item added wins.
    EXPECT_EQ(set->FindFirstDokumentByName(QStringLiteral("REPORT.PDF"))->ADC_ID(), 1);
    EXPECT_EQ(set->FindFirstDokumentByName(QStringLiteral("plan"))->ADC_ID(), 3);
    // Plan is a DWG, so its suffix is not cut off and the whole text matches no name.
    EXPECT_EQ(set->FindFirstDokumentByName(QStringLiteral("Plan | 2")), nullptr);

    TQClass_DocumentItem& link = AddItem(*set, 4, QStringLiteral("Link"), QStringLiteral("ADCL"));
    // The parent name is the part of the file field before the bar, without surrounding blanks. A
    // field with no bar, as set next, is the parent name as a whole.
    link.SetADC_FILE(QStringLiteral(" Report.pdf | page 2"));
    EXPECT_EQ(link.GetParentDocumentName(), QStringLiteral("Report.pdf"));
    link.SetADC_FILE(QStringLiteral("Report.pdf"));
    EXPECT_EQ(link.GetParentDocumentName(), QStringLiteral("Report.pdf"));
}

// A path below the root answers as the tree's folder search: a document name whether it is there, a whole folder
// (a path ending in a backslash) true when the folder is missing or empty and false once it holds documents.
TEST_F(DocumentSetsTest, DocumentFullPathsAnswerAsTheFolderSearch) {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    TQClass_DocumentStructureNode& photos = *tree.AddFolder(*tree.GetRootNode(), QStringLiteral("Photos"));
    tree.AddFolder(*tree.GetRootNode(), QStringLiteral("Empty"));
    // The node is given only the id. The name "Core 1" that the paths below ask for comes from the
    // item added with the same id.
    tree.AddDocument(photos, 1);
    AddItem(*set, 1, QStringLiteral("Core 1"), QStringLiteral("JPG"));

    // Leading backslashes and case do not matter, as the second path shows. "Core 1" alone is
    // false because the document lies in Photos and not directly below the root, and an empty path
    // is false too.
    const struct {
        const char* Path;
        bool Expected;
    } cases[] = {
        {"Photos\\Core 1", true},  {"\\\\photos\\CORE 1", true}, {"Photos\\Core 2", false},
        {"Core 1", false},         {"Missing\\", true},          {"Empty\\", true},
        {"Photos\\", false},      {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set->HasDocumentFullPath(QString::fromLatin1(c.Path)), c.Expected) << c.Path;
}

TEST_F(DocumentSetsTest, LinksMoveToAnotherProjectAndObject) {
    // An object id such as P000010012BOH001 is the project P00001, the four-digit number 0012 and
    // the rest BOH001. Moving it to P00002 with number 7 gives P00002, 0007, BOH001, padded with
    // zeros. A number of -1 keeps 0012. PROJECT and DATABASE hold no such parts and stay as they
    // are, though the project id beside them still changes.
    struct Case {
        const char* INVID;
        int LocID;
        const char* Moved;
    };
    for (const Case& c : {Case{"P000010012BOH001", 7, "P000020007BOH001"}, Case{"P000010012BOH001", -1, "P000020012BOH001"},
                          Case{"PROJECT", 7, "PROJECT"}, Case{"DATABASE", -1, "DATABASE"}}) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADCLink_PRJID(QStringLiteral("P00001"));
        item->SetADCLink_INVID(QString::fromLatin1(c.INVID));
        item->ChangeADCLink(QStringLiteral("P00002"), c.LocID);
        EXPECT_EQ(item->ADCLink_PRJID(), QStringLiteral("P00002")) << c.INVID;
        EXPECT_EQ(item->ADCLink_INVID(), QString::fromLatin1(c.Moved)) << c.INVID << " " << c.LocID;

        // A whole set follows the same rule for its own object id as a single item does.
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = QStringLiteral("P00001");
        set->INVID = QString::fromLatin1(c.INVID);
        set->ChangeADCLink(QStringLiteral("P00002"), c.LocID);
        EXPECT_EQ(set->INVID, QString::fromLatin1(c.Moved));
    }

    auto sets = CreateRoot<TQClass_DocumentsOfObjects>();
    TQClass_DocumentsOfObject* first = sets->AddDistinctADCObjects(QStringLiteral("P00002"), QStringLiteral("P000020007BOH001"));
    ASSERT_NE(first, nullptr);
    // A null result means that the pair of project and object is already present, so callers must
    // expect it; the list keeps its one entry.
    EXPECT_EQ(sets->AddDistinctADCObjects(QStringLiteral("P00002"), QStringLiteral("P000020007BOH001")), nullptr);
    EXPECT_EQ(sets->Count(), 1);
    // The search first works out the moved id and then looks for it. With 7 the source becomes
    // P000020007BOH001, which is there; with -1 it becomes P000020012BOH001, which is not.
    EXPECT_EQ(sets->FindDestinationADCObjects(QStringLiteral("P00001"), QStringLiteral("P000010012BOH001"),
                                              QStringLiteral("P00002"), 7),
              first);
    EXPECT_EQ(sets->FindDestinationADCObjects(QStringLiteral("P00001"), QStringLiteral("P000010012BOH001"),
                                              QStringLiteral("P00002"), -1),
              nullptr);
    // Project ids are compared with case, unlike document names.
    EXPECT_EQ(sets->FindADCObjects(QStringLiteral("p00002"), QStringLiteral("P000020007BOH001")), nullptr);
}

TEST_F(DocumentSetsTest, TheDefaultTreeMakesUserFoldersOnlyInAnEmptyTreeAndAutomaticLinksEachTime) {
    const TStringList defaults = DefaultTree();
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    // Set before the check, because the automatic folders are made during that call.
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    set->CheckDocumentStructure(nullptr, &defaults);
    const QString root = GetText(2857);
    // Photos carries both marks: its own line makes it a user folder, and the linked line F3 needs
    // it as the parent of Drilling. Drilling is automatic only, and Reports has no link and so no
    // mark. The top line is compared with GetText(2857), not with the name in F0.
    EXPECT_EQ(Describe(*set->GetDocumentStructure()),
              QStringList({root, " Photos (user+auto) -> D:\\Scans", "  Drilling (auto) -> D:\\Scans", " Reports"}));

    // A stored tree comes back with its user folders only: the automatic link is made again, nothing else.
    auto stored = CreateRoot<TQClass_DocumentsOfObject>();
    stored->LinkType = TADC_TreeEntryType::AdcTet_Location;
    TQClass_DocumentStructure& tree = *stored->GetDocumentStructure();
    // One folder is enough for the tree to count as filled, so Reports is not added below and
    // Photos returns only as part of the automatic link.
    tree.AddFolder(*tree.GetRootNode(), QStringLiteral("Archive"));
    stored->CheckDocumentStructure(nullptr, &defaults);
    EXPECT_EQ(Describe(tree),
              QStringList({root, " Archive", " Photos (auto) -> D:\\Scans", "  Drilling (auto) -> D:\\Scans"}));

    auto editable = CreateRoot<TQClass_DocumentsOfObject>();
    // With this flag, and no link type set, the same lines give plain folders: Drilling appears
    // too, but without a mark or a target.
    editable->AllowEditAutoDocuments = true;
    editable->CheckDocumentStructure(nullptr, &defaults);
    EXPECT_EQ(Describe(*editable->GetDocumentStructure()),
              QStringList({root, " Photos", "  Drilling", " Reports"}));
}

TEST_F(DocumentSetsTest, CompletionDropsNodesWithoutDocumentsAndPlacesTheOthers) {
    TADCAliasNames aliases;
    auto alias = std::make_unique<TADCAliasName>();
    alias->Alias = QStringLiteral("$DOC$");
    alias->Param = QStringLiteral("/data/docs");
    // The list takes over the alias, so the local pointer is empty from here on.
    aliases.Add(std::move(alias));

    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    TQClass_DocumentStructureNode& folder = *tree.AddFolder(*tree.GetRootNode(), QStringLiteral("Kept"));
    tree.AddDocument(folder, 1);
    // No item with id 99 is ever added, so this node must disappear during completion. Items 2, 3
    // and 4 are the opposite case: they have no node and must be given one.
    tree.AddDocument(folder, 99);
    AddItem(*set, 1, QStringLiteral("In folder"), QStringLiteral("PDF"));
    AddItem(*set, 2, QStringLiteral("b stored"), QStringLiteral("PDF"));
    // The folders come from the reference itself: "$DOC$/site/a.pdf" gives DOC with site below it,
    // and the alias target /data/docs does not show in the tree. The URL of item 4 makes no
    // folders, so that document goes to the root.
    AddItem(*set, 3, QStringLiteral("a linked"), QStringLiteral("PDF"), QStringLiteral("$DOC$/site/a.pdf"));
    AddItem(*set, 4, QStringLiteral("address"), QStringLiteral("URL"), QStringLiteral("https://example.org/x"));

    set->CheckDocumentStructure(&aliases, nullptr);
    // Sorted: folders by their reference behind "/" (before the names), documents by name.
    EXPECT_EQ(Describe(tree), QStringList({GetText(2857), " DOC", "  site", "   #3", " Kept", "  #1", " #4", " #2"}));
    // The path names the folder, from the root caption to a closing backslash, without the
    // document's own name. An id with no node gives an empty string.
    EXPECT_EQ(set->GetFullDocumentPath(3), QStringLiteral("\\\\") + GetText(2857) + QStringLiteral("\\DOC\\site\\"));
    EXPECT_EQ(set->GetFullDocumentPath(99), QString());

    // The same document is known by name, type and folder; the source is newer when its date is later.
    auto source = CreateRoot<TQClass_DocumentItem>();
    source->SetADC_NAME(QStringLiteral("IN FOLDER"));
    source->SetADC_TYPE(QStringLiteral("pdf"));
    // AddItem sets no date on document 1, so any real date here counts as later.
    source->SetADC_DATETIME(EncodeDate(2026, 1, 2));
    int id = -1;
    bool newer = false;
    EXPECT_TRUE(set->HasDocument(QStringLiteral("\\Kept\\"), *source, id, newer, true));
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(newer);
    // Reset so that the next call shows that a failed search leaves the id untouched.
    id = -1;
    EXPECT_FALSE(set->HasDocument(QStringLiteral("\\Other\\"), *source, id, newer, true));
    EXPECT_EQ(id, -1);
}

TEST_F(DocumentSetsTest, TreesTakeTheNewIdsOfACopy) {
    auto info = CreateRoot<TQClass_DocumentLinksChangeInfo>();
    // Each entry reads old id=new id. An id that is not in the map is answered with -1.
    info->ADCIDMap()->AddString(QStringLiteral("1=11"));
    info->ADCIDMap()->AddString(QStringLiteral("2=12"));
    EXPECT_EQ(info->NewDocumentID(2), 12);
    EXPECT_EQ(info->NewDocumentID(3), -1);

    auto tree = CreateRoot<TQClass_DocumentStructure>();
    // The folder is named like a mapped id on purpose: only document nodes may be renumbered, so
    // its name must still be "2" afterwards.
    TQClass_DocumentStructureNode& folder = *tree->AddFolder(*tree->GetRootNode(), QStringLiteral("2"));
    tree->AddDocument(folder, 1);
    tree->AddDocument(*tree->GetRootNode(), 2);
    // Id 3 is not in the map. The node must keep it and not take over the -1 of the lookup.
    tree->AddDocument(*tree->GetRootNode(), 3);
    tree->ChangeInternalDocumentLinks(info.get());
    EXPECT_EQ(Describe(*tree), QStringList({GetText(2857), " 2", "  #11", " #12", " #3"}));
}

TEST_F(DocumentSetsTest, ObjectNumbersLinksAndNamesAreLookedUpWithoutFailing) {
    struct Case {
        const char* INVID;
        int LOCID;
        int LinkObjectID;
    };
    // The number is read from the four digits behind the project id, so 0012 gives 12. ABCD has
    // the right length but is no number, and so fails like the fixed words and the empty id. The
    // two classes report failure differently: the set with -1, the link with 0.
    for (const Case& c : {Case{"P000010012BOH001", 12, 12}, Case{"PROJECT", -1, 0}, Case{"DATABASE", -1, 0},
                          Case{"P00001ABCDBOH001", -1, 0}, Case{"", -1, 0}}) {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->INVID = QString::fromLatin1(c.INVID);
        EXPECT_EQ(set->GetLOCID(), c.LOCID) << c.INVID;
        auto link = CreateRoot<TQClass_DocumentLink>();
        link->SetADC_INVID(QString::fromLatin1(c.INVID));
        EXPECT_EQ(link->ObjectID(), c.LinkObjectID) << c.INVID;
    }
    auto links = CreateRoot<TQClass_DocumentLinks>();
    links->AddLink(5, QStringLiteral("P00001"), QStringLiteral("P000010012BOH001"));
    TQClass_DocumentLink* second = links->AddLink(7, QStringLiteral("P00001"), QStringLiteral("PROJECT"));
    links->AddLink(7, QStringLiteral("P00001"), QStringLiteral("DATABASE"));
    // Two links are added with id 7, and the first one is the answer.
    EXPECT_EQ(links->FindLink(7), second);
    EXPECT_EQ(links->FindLink(8), nullptr);

    auto items = CreateRoot<TQClass_DocumentItems>();
    items->AddDocumentName(QStringLiteral("Plan"));
    EXPECT_EQ(items->GetDocumentName(0), QStringLiteral("Plan"));
    // An index past the end or below zero gives an empty string, so callers need no range check of
    // their own.
    EXPECT_EQ(items->GetDocumentName(1), QString());
    EXPECT_EQ(items->GetDocumentName(-1), QString());
}

TEST_F(DocumentSetsTest, DeletingADocumentTakesItsNodeAndRenumbersTheRest) {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    for (int id : {1, 2, 3}) {
        AddItem(*set, id, QStringLiteral("Doc %1").arg(id), QStringLiteral("PDF"));
        tree.AddDocument(*tree.GetRootNode(), id);
    }
    // Has an item but no node, so deleting it later must work without finding anything in the
    // tree.
    AddItem(*set, 4, QStringLiteral("Without node"), QStringLiteral("PDF"));
    set->DeleteADCObject(set->FindADCObjectByID(2));
    EXPECT_EQ(set->FindADCObjectByID(2), nullptr);
    EXPECT_EQ(tree.FindDocument(2), nullptr);
    EXPECT_EQ(Describe(tree), QStringList({GetText(2857), " #1", " #3"}));
    // Sort numbers count from 1 without gaps: once document 2 is gone, document 3 moves up to
    // place 2.
    EXPECT_EQ(tree.FindDocument(3)->SortID, 2);
    set->DeleteADCObject(set->FindADCObjectByID(4));
    EXPECT_EQ(set->GetDocumentItems()->Count(), 2);

    // an item of another set is left alone, and so is that set's node of the same id
    auto other = CreateRoot<TQClass_DocumentsOfObject>();
    // It shares id 1 with a document of the first set, so a deletion that went by the id alone
    // would remove the wrong node.
    TQClass_DocumentItem& foreign = AddItem(*other, 1, QStringLiteral("Foreign"), QStringLiteral("PDF"));
    set->DeleteADCObject(&foreign);
    // A null pointer is accepted and changes nothing, so the result of a failed search can be
    // passed straight in.
    set->DeleteADCObject(nullptr);
    EXPECT_EQ(other->GetDocumentItems()->Count(), 1);
    EXPECT_NE(tree.FindDocument(1), nullptr);
}

TEST_F(DocumentSetsTest, UnreadableDefaultTreeLinesAreSkippedAndEndThePathsThatNeedThem) {
    TStringList lines;
    // Parents count from 1 here as well: F3 points at the broken F2, while F5 and F6 point at each
    // other. F4 has no name and makes no folder. For F5 the climb goes from Loop a to Loop b and
    // stops before Loop a comes again, which gives Loop b with Loop a below it; F6 gives the
    // reverse.
    for (const char* line : {"F0=0=Root", "F1=1=Photos", "F2=x=Broken", "F3=3=Below broken", "F4=1=", "F5=7=Loop a",
                             "F6=6=Loop b", "F7=2=Site", "F8=99=Far parent"})
        lines.Add(QString::fromLatin1(line));
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->ApplyDefaultTree(lines, nullptr);
    // "Below broken" loses its unreadable parent; the loop ends after each line's partner; a parent beyond the end
    // leaves the folder at the top
    EXPECT_EQ(Describe(*set->GetDocumentStructure()),
              QStringList({GetText(2857), " Photos", "  Site", " Below broken", " Loop b", "  Loop a", " Loop a",
                           "  Loop b", " Far parent"}));
}

TEST_F(DocumentSetsTest, LoadedContentIsCachedByIdAndNeverOverwritten) {
    auto sets = CreateRoot<TQClass_DocumentsOfObjects>();
    TQClass_DocumentsOfObject& first = *sets->AddDocumentsOfObject(QStringLiteral("P00001"), QStringLiteral("A"));
    TQClass_DocumentsOfObject& second = *sets->AddDocumentsOfObject(QStringLiteral("P00001"), QStringLiteral("B"));
    TQClass_DocumentItem& cachedEmpty = AddItem(first, 1, QStringLiteral("One"), QStringLiteral("PDF"));
    TQClass_DocumentItem& cachedFull = AddItem(second, 2, QStringLiteral("Two"), QStringLiteral("PDF"));
    cachedFull.ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("cached"));
    // The search by id runs over all sets in the list, not just the first.
    EXPECT_EQ(sets->FindADCObject(2), &cachedFull);
    EXPECT_EQ(sets->FindADCObject(3), nullptr);

    auto loaded = CreateRoot<TQClass_DocumentItem>();
    loaded->SetADC_ID(1);
    loaded->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("loaded"));
    // Finds the item with the same id in the sets and fills it, since it holds no content yet. The
    // loaded item keeps its own data, which the next step relies on.
    sets->CacheADCData(*loaded);
    ASSERT_NE(cachedEmpty.ADC_DATA, nullptr);
    EXPECT_EQ(cachedEmpty.ADC_DATA->data(), QByteArray("loaded"));
    EXPECT_NE(cachedEmpty.ADC_DATA.get(), loaded->ADC_DATA.get()); // a copy of its own

    // The same object now stands for document 2, whose cached item is already filled, so its
    // content must stay "cached".
    loaded->SetADC_ID(2);
    sets->CacheADCData(*loaded);
    EXPECT_EQ(cachedFull.ADC_DATA->data(), QByteArray("cached"));

    // the other way: only into an item without content
    auto wanted = CreateRoot<TQClass_DocumentItem>();
    wanted->SetADC_ID(2);
    sets->FindCachedADCDATA(*wanted);
    ASSERT_NE(wanted->ADC_DATA, nullptr);
    EXPECT_EQ(wanted->ADC_DATA->data(), QByteArray("cached"));
    // This item still has id 2 and the content "loaded". The cache holds other bytes for that id,
    // but they must not replace it.
    sets->FindCachedADCDATA(*loaded);
    EXPECT_EQ(loaded->ADC_DATA->data(), QByteArray("loaded"));
    auto unknown = CreateRoot<TQClass_DocumentItem>();
    unknown->SetADC_ID(9);
    // An id that no set knows leaves the item without content, so callers still have to check for
    // null.
    sets->FindCachedADCDATA(*unknown);
    EXPECT_EQ(unknown->ADC_DATA, nullptr);
}

} // namespace
