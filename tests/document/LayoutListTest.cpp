// Layout lists: the stored .QLL as the independent dump reads it, the repair of list ids and report ids after
// loading, the refused and the 8-bit versions with the string mode restored, and the look-ups and edits of layouts,
// groups, reports and pictures.
#include "document/LayoutListFixture.h"

#include "core/QuarvoStreams.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QLLink.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"

#include <QtEndian>

namespace quarvo::test {
namespace {

// The samples share one scheme. AddLayout numbers layouts by itself, while Put from the fixture
// keeps the given list id, so cases about broken or sparse ids use Put.
class LayoutListTest : public LayoutListFixture {
protected:
    // A list of three layouts (ids 1, 2, 3), a picture entry, a group and a report.
    static std::unique_ptr<TQClass_LayoutList> SampleList() {
        // The ids in the group and the report rely on the order of the AddLayout calls: the list
        // starts empty, so the layouts get 1, 2 and 3. The third has no description, which lets
        // callers check how an unnamed layout is shown. The report holds id 2 twice on purpose,
        // because a report may repeat a layout.
        auto list = CreateRoot<TQClass_LayoutList>();
        list->AddLayout(NewLayout(QStringLiteral("Cover")));
        list->AddLayout(NewLayout(QStringLiteral("Borehole log")));
        list->AddLayout(NewLayout(QString()));
        list->LayoutListPictures()->AddClassToCollection<TQClass_LayoutListPicture>()->SetPictureName(
            QStringLiteral("Logo"));
        AddNamedIDs<TQClass_LayoutGroup>(list->LayoutGroups(), QStringLiteral("Logs"), {2, 3});
        AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("R1"), {1, 2, 2});
        return list;
    }

    // The class numbers of the dumped nodes, in the dump's order.
    static QStringList NodeClasses(const QStringList& ALines) {
        // Takes the text after "class=" up to the next blank, so a node line with "class=202"
        // followed by a blank gives "202". Property lines are skipped because they do not start
        // with "node ".
        QStringList classes;
        for (const QString& line : ALines)
            if (line.trimmed().startsWith(QStringLiteral("node ")))
                classes << line.section(QStringLiteral("class="), 1).section(QLatin1Char(' '), 0, 0);
        return classes;
    }

    // A class-stream header of the layout list with the given low version byte.
    static QByteArray ListHeader(quint8 AVersionLo) {
        // The bytes follow the order of the stream: the old id, the length of the identifier, the
        // identifier, then the high and the low version byte. Words go low byte first, so 3006
        // (0x0BBE) is stored as BE 0B. The 15 must stay equal to the length of "Quarvo20-LAYLST",
        // otherwise the version bytes are read from the wrong place.
        QByteArray bytes;
        const auto word = [&bytes](quint16 AValue) {
            bytes.append(char(AValue & 0xFF));
            bytes.append(char(AValue >> 8));
        };
        word(3006);
        word(15);
        bytes.append("Quarvo20-LAYLST");
        bytes.append(char(0));
        bytes.append(char(AVersionLo));
        return bytes;
    }
};

TEST_F(LayoutListTest, ASavedListShowsItsHeaderAndNodeTreeAndReadsBack) {
    auto list = SampleList();
    // AddLayout has already raised BadLayoutList, so the check after saving shows that
    // SaveToFileExt clears it. The same call also takes over the path as the file name and "Site"
    // as the user name.
    EXPECT_TRUE(list->BadLayoutList);
    const QString path = PathOf(QStringLiteral("Site.QLL"));
    list->SaveToFileExt(path);
    EXPECT_FALSE(list->BadLayoutList);
    EXPECT_EQ(list->GetClassFileName(), path);
    EXPECT_EQ(list->GetUserClassName(), QStringLiteral("Site"));

    QString error;
    const QStringList lines = Dump(path, error);
    ASSERT_FALSE(lines.isEmpty()) << error.toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("header old-id=3006 id=\"Quarvo20-LAYLST\" version=0.18"));
    const QStringList classes = NodeClasses(lines);
    ASSERT_GE(classes.size(), 1);
    EXPECT_EQ(classes.first(), QStringLiteral("202"));
    for (const char* cls : {"201", "206", "205", "210", "213", "211", "214", "208", "207"})
        EXPECT_TRUE(classes.contains(QLatin1String(cls))) << cls;
    // Counted exactly, since each of the three layouts must be stored as one node of class 135,
    // the one without description included.
    EXPECT_EQ(classes.count(QStringLiteral("135")), 3);
    // report ids are unsigned 32-bit items
    EXPECT_TRUE(lines.filter(QStringLiteral("code=7 value=2")).size() >= 3);

    auto loaded = CreateRoot<TQClass_LayoutList>();
    // Raised by hand, because a new list starts with false and the check after loading would then
    // prove nothing.
    loaded->BadLayoutList = true;
    loaded->LoadQuarvoClassFromFile(path, true);
    EXPECT_FALSE(loaded->BadLayoutList);
    ASSERT_EQ(loaded->LayoutCount(), 3);
    EXPECT_EQ(loaded->GetLayoutByLListID(2, false)->Description(), QStringLiteral("Borehole log"));
    EXPECT_TRUE(loaded->GetLayoutByLListID(3, false)->IsLayout());
    EXPECT_EQ(loaded->GetLayoutByLListID(3, false)->GetUserClassName(), QStringLiteral("Layout"));
    // The doubled 2 survives the round trip: loading removes ids without a layout, not repeated
    // ones.
    EXPECT_EQ(IDsOf(loaded->Reports()->Report(0)->LayoutIDs()), (std::vector<quint32>{1, 2, 2}));
    EXPECT_EQ(IDsOf(loaded->LayoutGroups()->Group(0)->LayoutIDs()), (std::vector<quint32>{2, 3}));
    TStringList names;
    // The entry put in beforehand shows that GetImageNames appends to the names and does not clear
    // them; "Logo" therefore lands at index 1.
    names.Add(QStringLiteral("first"));
    loaded->GetImageNames(names);
    EXPECT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Strings(1), QStringLiteral("Logo"));
}

TEST_F(LayoutListTest, LoadingRepairsListIdsAndDropsReportIdsWithoutLayout) {
    auto list = CreateRoot<TQClass_LayoutList>();
    // Put stores the ids as they are, so the duplicate 5 and the 0 really reach the file.
    // AddLayout would have numbered them anew and left nothing to repair.
    for (quint16 id : {5, 5, 0, 3, 4}) Put(*list, NewLayout(QStringLiteral("L%1").arg(list->LayoutCount()), id));
    AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("R"), {3, 9, 4});
    AddNamedIDs<TQClass_LayoutGroup>(list->LayoutGroups(), QStringLiteral("G"), {9, 5});
    const QString path = PathOf(QStringLiteral("Ids.QLL"));
    list->SaveQuarvoClassToFile(path);

    auto loaded = CreateRoot<TQClass_LayoutList>();
    loaded->LoadQuarvoClassFromFile(path, true);
    std::vector<quint16> ids;
    for (int i = 0; i < loaded->LayoutCount(); ++i) ids.push_back(loaded->Layouts()->Layout(i)->LListID());
    // The first 5 keeps its id. The second 5 is a duplicate and becomes 1, the 0 becomes 2, and 3
    // and 4 stay. The order of the layouts does not change.
    EXPECT_EQ(ids, (std::vector<quint16>{5, 1, 2, 3, 4}));
    // Id 9 belongs to no layout and is dropped from the report and the group alike; the remaining
    // ids keep their order.
    EXPECT_EQ(IDsOf(loaded->Reports()->Report(0)->LayoutIDs()), (std::vector<quint32>{3, 4}));
    EXPECT_EQ(IDsOf(loaded->LayoutGroups()->Group(0)->LayoutIDs()), (std::vector<quint32>{5}));
}

TEST_F(LayoutListTest, VersionsAndDamageAreAnsweredAndTheStringModeIsRestored) {
    // minor 16: texts are 8-bit; a layout with list id 4 and the description "Süd"
    QByteArray body;
    // Builds the stream by hand, because saving writes the current version 18 and gives no 8-bit
    // texts. Numbers go low byte first here too.
    const auto word = [&body](quint16 AValue) {
        body.append(char(AValue & 0xFF));
        body.append(char(AValue >> 8));
    };
    const auto count = [&body](qint32 AValue) {
        const quint32 value = qToLittleEndian(quint32(AValue));
        body.append(reinterpret_cast<const char*>(&value), 4);
    };
    // Each item starts with a code byte and an ident byte. Code 1 is a node, followed by its class
    // number and the count of its items: the list 202 holds the collection 201, which holds one
    // layout 135 with two properties. A count that does not match what follows would shift all
    // later reading.
    body.append(char(1)).append(char(0));
    word(202);
    count(1);
    body.append(char(1)).append(char(1));
    word(201);
    count(1);
    body.append(char(1)).append(char(0));
    word(135);
    count(2);
    // The two properties of the layout: code 6 is a 16-bit value, here the list id 4, and code 2
    // is a text with its length in front, here 3 bytes.
    body.append(char(6)).append(char(1));
    word(4);
    body.append(char(2)).append(char(3));
    word(3);
    // The literal is split because a hex escape takes every hex digit that follows, so an unsplit
    // "\xFCd" would swallow the "d". In 8-bit text "ü" is the single byte FC, which is why the
    // length is 3.
    body.append("S\xFC" "d");
    const QString minor16 = PathOf(QStringLiteral("Minor16.QLL"));
    WriteBytes(minor16, ListHeader(16) + body);
    auto list = CreateRoot<TQClass_LayoutList>();
    list->LoadQuarvoClassFromFile(minor16, true);
    // Reading 8-bit texts needs another string mode for the time of the load. The mode is global,
    // so a value left behind would affect every later stream.
    EXPECT_EQ(StreamStringMode, 3);
    ASSERT_EQ(list->LayoutCount(), 1);
    EXPECT_EQ(list->Layouts()->Layout(0)->LListID(), 4);
    EXPECT_EQ(list->Layouts()->Layout(0)->Description(), QStringLiteral("S\u00FCd"));

    struct Case {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;   // 0: any error of the program
    };
    // Version 19 is one above the 18 that saving writes. The damaged list loses its last two
    // bytes, so the text announces 3 bytes and only "S" is left, which makes the load fail while
    // 8-bit reading is on. The other identifier is given with its length of 21, since the zero
    // bytes inside would otherwise end the array early.
    const Case cases[] = {
        {"newer version", ListHeader(19) + body, 1627},
        {"damaged 8-bit list", ListHeader(16) + body.left(body.size() - 2), 0},
        {"older object stream", ListHeader(15) + body, 1631},
        {"another identifier", QByteArray("\xB8\x0B\x0F\x00Quarvo20-CADSHB\x00\x12", 21) + body, 1633},
    };
    // All cases load into the list that already holds the layout from the good file, so a load
    // that cleared or half filled it before failing would show up here.
    for (const Case& c : cases) {
        const QString path = PathOf(QStringLiteral("Case.QLL"));
        WriteBytes(path, c.Bytes);
        const quint16 error = ErrorNumber([&] { list->LoadQuarvoClassFromFile(path, true); });
        if (c.Error != 0)
            EXPECT_EQ(error, c.Error) << c.Name;
        else
            EXPECT_NE(error, 0) << c.Name;
        EXPECT_EQ(StreamStringMode, 3) << c.Name;
        // a failed load leaves the list as it was
        ASSERT_EQ(list->LayoutCount(), 1) << c.Name;
        EXPECT_EQ(list->Layouts()->Layout(0)->Description(), QStringLiteral("S\u00FCd")) << c.Name;
    }
    EXPECT_EQ(ErrorNumber([&] { list->LoadQuarvoClassFromFile(PathOf(QStringLiteral("none.QLL")), true); }), 3692);
}

TEST_F(LayoutListTest, LookUpsAnswerByIdNameAndIndex) {
    auto list = CreateRoot<TQClass_LayoutList>();
    // On an empty list the first free id is 1, and even the fallback to the first layout gives
    // null.
    EXPECT_EQ(list->GetFreeLListID(), 1);
    EXPECT_EQ(list->GetLayoutByLListID(1, true), nullptr);
    TQClass_Graphic* first = Put(*list, NewLayout(QStringLiteral("Cover"), 1));
    Put(*list, NewLayout(QString(), 2));
    TQClass_Graphic* log = Put(*list, NewLayout(QStringLiteral("Log"), 4));
    // Ids 1, 2 and 4 are taken, so the gap at 3 is offered rather than 5.
    EXPECT_EQ(list->GetFreeLListID(), 3);

    EXPECT_EQ(list->GetLayoutByLListID(4, false), log);
    EXPECT_EQ(list->GetLayoutByLListID(7, false), nullptr);
    // With true as second argument an unknown id answers with the first layout, with false it
    // answers null.
    EXPECT_EQ(list->GetLayoutByLListID(7, true), first);
    EXPECT_EQ(list->IndexOfLayout(log), 2);
    EXPECT_EQ(list->IndexOfLayout(nullptr), -1);

    EXPECT_EQ(list->GetLListIDByName(QStringLiteral("Log")), 4);
    // Layout names are compared with case, unlike the names of reports and pictures below.
    EXPECT_EQ(list->GetLListIDByName(QStringLiteral("log")), -1);
    // the layout without description is named "Layout" but is not found by that name
    EXPECT_EQ(list->GetLListIDByName(QStringLiteral("Layout")), -1);
    EXPECT_EQ(list->GetLListIDByName(QString()), -1);

    AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("Site report"), {4, 1});
    AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("Empty"), {});
    EXPECT_EQ(list->Reports()->GetReportIdxByName(QStringLiteral("SITE REPORT")), 0);
    EXPECT_EQ(list->Reports()->GetReportIdxByName(QStringLiteral("other")), -1);
    EXPECT_EQ(list->Reports()->GetReportByName(QStringLiteral("empty")), list->Reports()->Report(1));
    // The answer is the list id of the report's first entry and not a position: the report starts
    // with 4, while that layout stands at index 2. An empty report and a report index past the end
    // both give -1.
    EXPECT_EQ(list->GetFirstLayoutIdxOfReport(0), 4);
    EXPECT_EQ(list->GetFirstLayoutIdxOfReport(1), -1);
    EXPECT_EQ(list->GetFirstLayoutIdxOfReport(2), -1);
    EXPECT_EQ(list->GetFirstLayoutOfReport(list->Reports()->Report(0)), log);
    EXPECT_EQ(list->GetFirstLayoutOfReport(list->Reports()->Report(1)), nullptr);

    auto* picture = list->LayoutListPictures()->AddClassToCollection<TQClass_LayoutListPicture>();
    picture->SetPictureName(QStringLiteral("Logo"));
    EXPECT_EQ(list->GetLayoutListPictureByName(QStringLiteral("LOGO")), picture);
    EXPECT_EQ(list->GetLayoutListPictureByName(QString()), nullptr);
    ASSERT_NE(picture->Picture(), nullptr);   // every entry holds picture settings, empty until filled
    EXPECT_EQ(list->GetPictureByName(QStringLiteral("logo")), picture->Picture());
    EXPECT_EQ(list->GetPictureByName(QStringLiteral("none")), nullptr);
}

TEST_F(LayoutListTest, EqualReportPageSizesComparesTheExistingLayoutsWithTheFirst) {
    auto list = CreateRoot<TQClass_LayoutList>();
    Put(*list, NewLayout(QStringLiteral("A"), 1));
    Put(*list, NewLayout(QStringLiteral("B"), 2));
    TQClass_Graphic* wide = Put(*list, NewLayout(QStringLiteral("C"), 3));
    // Only the width of the third layout is changed; the others keep equal default sizes.
    wide->GraphicPage()->PageParams()->SetPageSizeX(4200);
    auto* same = AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("same"), {1, 9, 2});
    auto* mixed = AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("mixed"), {2, 1, 3});
    auto* none = AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("none"), {9, 3});
    auto* empty = AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("empty"), {});
    // Id 9 has no layout and is skipped, so only 1 and 2 are compared. In "mixed" the wide layout
    // 3 differs from layout 2, which comes first. In "none" just layout 3 is left, and with
    // nothing to compare it to, the sizes count as equal, as they do for an empty report.
    EXPECT_TRUE(list->EqualReportPageSizes(same));
    EXPECT_FALSE(list->EqualReportPageSizes(mixed));
    EXPECT_TRUE(list->EqualReportPageSizes(none));
    EXPECT_TRUE(list->EqualReportPageSizes(empty));
}

TEST_F(LayoutListTest, AddExchangeAndDeleteKeepIdsGroupsAndReportsInStep) {
    auto list = CreateRoot<TQClass_LayoutList>();
    Put(*list, NewLayout(QStringLiteral("A"), 1));
    Put(*list, NewLayout(QStringLiteral("B"), 3));
    EXPECT_FALSE(list->BadLayoutList);
    // The id 9 that the layout brings along is replaced by the smallest free one, which is 2
    // between 1 and 3. Putting layouts in directly left BadLayoutList false; AddLayout raises it.
    EXPECT_EQ(list->AddLayout(NewLayout(QStringLiteral("C"), 9)), 2);
    EXPECT_TRUE(list->BadLayoutList);
    TQClass_Graphic* c = list->GetLayoutByLListID(2, false);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ParentQuarvo, list->Layouts());
    EXPECT_TRUE(c->IsInLayoutList());

    list->BadLayoutList = false;
    auto replacement = NewLayout(QStringLiteral("C new"), 77);
    // The content goes into the layout already in the list, so pointers to it stay valid and it
    // keeps its id 2 and its parent. The replacement stays with the caller and keeps 77, hence the
    // plain pointer.
    list->ExchangeLayout(c, replacement.get());
    EXPECT_TRUE(list->BadLayoutList);
    EXPECT_EQ(c->Description(), QStringLiteral("C new"));
    EXPECT_EQ(c->LListID(), 2);
    EXPECT_EQ(c->ParentQuarvo, list->Layouts());
    EXPECT_EQ(replacement->LListID(), 77);

    auto* group = AddNamedIDs<TQClass_LayoutGroup>(list->LayoutGroups(), QStringLiteral("G"), {3, 1, 3});
    auto* report = AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("R"), {3, 2, 3});
    list->BadLayoutList = false;
    // Takes an id, not an index. One entry is removed from each group and report, the first match:
    // {3, 1, 3} becomes {1, 3} and {3, 2, 3} becomes {2, 3}. BadLayoutList is not raised by this
    // call.
    list->DeleteLayout(3);
    EXPECT_EQ(list->LayoutCount(), 2);
    EXPECT_EQ(list->GetLayoutByLListID(3, false), nullptr);
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<quint32>{1, 3}));
    EXPECT_EQ(IDsOf(report->LayoutIDs()), (std::vector<quint32>{2, 3}));
    EXPECT_FALSE(list->BadLayoutList);
    // an id that no layout has changes nothing
    list->DeleteLayout(1234);
    EXPECT_EQ(list->LayoutCount(), 2);
    EXPECT_EQ(IDsOf(report->LayoutIDs()), (std::vector<quint32>{2, 3}));
}

TEST_F(LayoutListTest, LayoutNamesAreUniqueOnlyWhenTheyDifferOtherThanInCase) {
    auto list = CreateRoot<TQClass_LayoutList>();
    Put(*list, NewLayout(QStringLiteral("Log"), 1));
    Put(*list, NewLayout(QString(), 2));
    EXPECT_TRUE(list->Layouts()->IsLayoutNamesUnique());
    // Clashes with the layout without description, whose user name is "Layout": the comparison
    // uses the shown names and ignores case.
    Put(*list, NewLayout(QStringLiteral("LAYOUT"), 3));
    EXPECT_FALSE(list->Layouts()->IsLayoutNamesUnique());
    // presented sorted by user name, case ignored
    QStringList names;
    for (TQ_Quarvo* layout : ChildrenByUserName(*list->Layouts())) names << layout->GetUserClassName();
    EXPECT_EQ(names, (QStringList{"Layout", "LAYOUT", "Log"}));
}

TEST_F(LayoutListTest, AFavouredLayoutOffersTheLayoutsAndReportsOfASavedList) {
    auto list = SampleList();
    const QString path = PathOf(QStringLiteral("Fav.QLL"));
    list->SaveToFileExt(path);
    auto favoured = CreateRoot<TQClass_FavouredLayout>();
    favoured->SetFavLayoutFile(path);
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    QString hint = QStringLiteral("old");
    EXPECT_TRUE(favoured->BuildParameterTree(nullptr, 0, tree.get(), hint));
    EXPECT_TRUE(hint.isEmpty());
    const TQClass_QuarvoTreeNode& root = *tree->RootNode();
    // The first branch holds the layouts, the second the reports.
    ASSERT_EQ(root.Items()->Count(), 2);
    // the layout without description is offered by its stored (empty) name
    EXPECT_EQ(root.Items()->Node(0)->Items()->Count(), 3);
    ASSERT_EQ(root.Items()->Node(1)->Items()->Count(), 1);
    EXPECT_EQ(root.Items()->Node(1)->Items()->Node(0)->Text(), QStringLiteral("R1   [REPORT:R1]"));
}

TEST_F(LayoutListTest, APortalReportLinkOffersTheReportsOfTheListBesideItsDocument) {
    auto list = SampleList();
    AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("Alpha"), {1});
    list->SaveToFileExt(PathOf(QStringLiteral("Site.QLL")));
    auto document = CreateRoot<TQClass_Graphic>();
    // Only the folder of this path matters: Page.QLO is never written, but the list name "Site" is
    // looked up as Site.QLL beside it.
    document->SetClassFileName(PathOf(QStringLiteral("Page.QLO")));
    auto owned = CreateRuntime<TQClass_QLLink>(document.get());
    // The pointer is taken before the move, after which the document owns the link.
    TQClass_QLLink* link = owned.get();
    document->Insert(std::move(owned));
    TQClass_QLGetPortalReport* report = link->LinkGetPortalReport();

    auto tree = CreateRoot<TQClass_QuarvoTree>();
    report->AddReportNames(tree.get()); // no list named: nothing
    EXPECT_EQ(tree->Items()->Count(), 0);
    report->SetLayoutListName(QStringLiteral("Missing"));
    report->AddReportNames(tree.get()); // no such file: skipped
    EXPECT_EQ(tree->Items()->Count(), 0);

    report->SetLayoutListName(QStringLiteral("Site"));
    report->AddReportNames(tree.get());
    ASSERT_EQ(tree->Items()->Count(), 1);
    const TQClass_QuarvoTreeNode* node = tree->RootNode();
    EXPECT_EQ(node->Text(), QStringLiteral("Available reports   [Site]"));
    EXPECT_EQ(node->NodeImage(), 144);
    ASSERT_EQ(node->Items()->Count(), 2);
    // "Alpha" was added after "R1" but comes first, so the names are offered sorted and not in
    // list order.
    EXPECT_EQ(node->Items()->Node(0)->Text(), QStringLiteral("Alpha"));
    EXPECT_EQ(node->Items()->Node(1)->Text(), QStringLiteral("R1"));
    EXPECT_EQ(node->Items()->Node(1)->NodeImage(), 266);
}

} // namespace
} // namespace quarvo::test
