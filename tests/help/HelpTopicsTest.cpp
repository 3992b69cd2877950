/*
 * Checks the tree of help topics that TQ_QuarvoHelpRoot builds from a tab-separated table, and
 * what is derived from it: titles with context, the tree widget, the searchable index, chapter ID
 * lists and the picture of a documented window. The fixture's root is complete on construction.
 * Widget items carry a topic's address, and a topic keeps the item made for it in HelpNode, so the
 * root must live as long as topics are read back from the widgets.
 */
#include "help/TQ_QuarvoHelpTopic.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

#include <functional>
#include <map>

using namespace quarvo;

namespace {

class HelpTopicsTest : public QuarvoTest {
protected:
    // The ID must stand in the table: the result is dereferenced even after a miss, which is first
    // reported with its ID.
    TQ_QuarvoHelpTopic& Topic(int ID) {
        TQ_QuarvoHelpTopic* Found = Root.FindTopic(ID);
        EXPECT_TRUE(Found) << ID;
        return *Found;
    }
    static QStringList Captions(const QListWidget& List) {
        QStringList Result;
        for (int i = 0; i < List.count(); ++i) Result << List.item(i)->text();
        return Result;
    }
    // Items hold the address of the TQ_QuarvoHelp base as an integer. reinterpret_cast adjusts
    // nothing, so it has to be read as exactly that type and only then cast down to a topic.
    static TQ_QuarvoHelp* TopicOf(const QTreeWidgetItem* Node) {
        return reinterpret_cast<TQ_QuarvoHelp*>(Node->data(0, HelpItemRole).value<quintptr>());
    }

    TQ_QuarvoHelpRoot Root;
};

TEST_F(HelpTopicsTest, TheRootBuildsTheWholeTableWithItsCountsPerDepth) {
    EXPECT_EQ(Root.HelpClassID(), 56);
    EXPECT_EQ(Root.HelpClassName(), QStringLiteral("Quarvo Help"));
    EXPECT_EQ(Root.ImageIndex, 177);
    EXPECT_TRUE(Root.Visible);
    EXPECT_EQ(Root.ClassName(), QStringLiteral("TQ_QuarvoHelpRoot"));
    EXPECT_EQ(Root.SummaryCount(), 1127);
    EXPECT_EQ(Root.FindHelpClassByID(56), &Root);
    EXPECT_EQ(Root.FindHelpClassByID(99999), nullptr);

    // The counts per depth add up to SummaryCount: 1 + 15 + 120 + 205 + 200 + 106 + 133 + 153 + 98
    // + 58 + 31 + 7 = 1127, the root included.
    std::map<int, int> PerDepth;
    int Hidden = 0;
    const std::function<void(const TQ_QuarvoHelpTopic&, int)> Walk = [&](const TQ_QuarvoHelpTopic& T, int Depth) {
        ++PerDepth[Depth];
        // Counts topics with their own flag off. Topics that are out of sight only through a
        // hidden ancestor are not among the 8, while the tree leaves out 51.
        if (!T.Visible) ++Hidden;
        for (const TQ_QuarvoHelpTopic* Child : T.FItems) {
            EXPECT_EQ(Child->ParentQuarvo, &T);
            Walk(*Child, Depth + 1);
        }
    };
    Walk(Root, 0);
    EXPECT_EQ(PerDepth, (std::map<int, int>{{0, 1}, {1, 15}, {2, 120}, {3, 205}, {4, 200}, {5, 106}, {6, 133},
                                            {7, 153}, {8, 98}, {9, 58}, {10, 31}, {11, 7}}));
    EXPECT_EQ(Hidden, 8);
}

TEST_F(HelpTopicsTest, EveryRowOfTheTableIsFoundUnderItsParentWithATitle) {
    QFile Table(QStringLiteral(":/help/HelpTopics.tsv"));
    ASSERT_TRUE(Table.open(QIODevice::ReadOnly));
    int Rows = 0;
    // The table is read here a second time by plain splitting, independent of the root's own
    // parser. Column 0 is the topic's ID and column 8 the ID of its parent.
    for (const QByteArray& Line : Table.readAll().split('\n')) {
        if (Line.isEmpty() || Line.startsWith('#')) continue;
        const QList<QByteArray> Columns = Line.split('\t');
        ASSERT_EQ(Columns.size(), 9) << Line.constData();
        ++Rows;
        const TQ_QuarvoHelpTopic& T = Topic(Columns[0].toInt());
        // The first row must be the root; any other row gives a class name ending in its ID, so
        // 1062 is TQ_HLPITEM1062.
        EXPECT_EQ(T.ClassName(), Rows == 1 ? QStringLiteral("TQ_QuarvoHelpRoot")
                                           : QStringLiteral("TQ_HLPITEM") + QString::fromLatin1(Columns[0]));
        EXPECT_FALSE(T.HelpClassName().isEmpty()) << Line.constData();
        if (Rows > 1) {
            EXPECT_EQ(T.ParentQuarvo->HelpClassID(), Columns[8].toInt()) << Line.constData();
        }
    }
    EXPECT_EQ(Rows, 1127);
}

TEST_F(HelpTopicsTest, TheChaptersStandInOrderWithTheirTitlesImagesAndSizes) {
    struct Row {
        int ID, Title, Image;
        bool Visible;
        int Topics;
    };
    // Topics counts the chapter itself with all below it, hidden ones too. The fifteen sizes add
    // up to 1126, and the root makes 1127.
    const Row Chapters[] = {{569, 2424, 146, true, 19},    {67, 2591, 99, true, 9},      {141, 2330, 126, true, 37},
                            {3752, 2441, 158, true, 38},   {33, 3299, 59, true, 628},    {1684, 2789, 22, true, 54},
                            {1722, 2857, 157, true, 23},   {1744, 3219, 95, true, 157},  {2942, 2991, 90, true, 17},
                            {2999, 3078, 196, true, 14},   {3001, 3631, 58, true, 4},    {5283, 5857, 259, false, 23},
                            {10369, 10038, 45, true, 38},  {5928, 8302, 190, true, 63},  {10667, 10120, 510, true, 2}};
    ASSERT_EQ(Root.Count(), 15);
    for (int i = 0; i < 15; ++i) {
        const TQ_QuarvoHelpTopic& C = *Root.At(i);
        EXPECT_EQ(C.HelpClassID(), Chapters[i].ID);
        EXPECT_EQ(C.HelpClassNameID, Chapters[i].Title);
        EXPECT_EQ(C.ImageIndex, Chapters[i].Image);
        EXPECT_EQ(C.Visible, Chapters[i].Visible);
        EXPECT_EQ(C.SummaryCount(), Chapters[i].Topics) << C.HelpClassID();
    }
    EXPECT_EQ(Topic(33).HelpCtrlClass, QStringLiteral("TQFRM_Graphic"));
    EXPECT_THROW(Root.At(15), EArgumentOutOfRangeException);
    EXPECT_THROW(Root.At(-1), EArgumentOutOfRangeException);
}

TEST_F(HelpTopicsTest, RowsWithEveryColumnAndTheDocumentedModes) {
    const TQ_QuarvoHelpTopic& Access = Topic(1072);
    EXPECT_EQ(Access.ParentNameProducer, 7672);
    EXPECT_EQ(Access.ImageIndex, 100);
    EXPECT_EQ(Access.HelpCtrlClass, QStringLiteral("TMethDatabaseCreateConnection"));
    EXPECT_EQ(Access.HelpCtrlClassMode, 1);
    EXPECT_EQ(Access.ParentQuarvo->HelpClassID(), 571);
    const TQ_QuarvoHelpTopic& Server = Topic(1062);
    EXPECT_EQ(Server.HelpCtrlClassMode, 2);
    // The order counts as well as the set: the ID list of chapter 569 gives these four in the same
    // sequence.
    QList<int> Children;
    for (const TQ_QuarvoHelpTopic* C : Server.FItems) Children << C->HelpClassID();
    EXPECT_EQ(Children, (QList<int>{7321, 7352, 10496, 10497}));

    EXPECT_EQ(Topic(3226).ExtendedHelpClassName(), QStringLiteral("Preferences (Preferences - Create and edit graphic)"));
    EXPECT_EQ(Topic(7485).ExtendedHelpClassName(), QStringLiteral("Quick search (Preferences)"));
    // Two topics document the same class, so a class name does not identify a topic.
    EXPECT_EQ(Topic(1052).HelpCtrlClass, Topic(604).HelpCtrlClass);
    EXPECT_EQ(Topic(604).HelpCtrlClass, QStringLiteral("TQFRM_BasicRectPos"));
    EXPECT_EQ(Topic(604).HelpCtrlClassMode, 3);
    EXPECT_EQ(Topic(1052).HelpCtrlClassMode, 3);
    // Hiding sets only the flag: the topic keeps its place and its five children.
    EXPECT_FALSE(Topic(5349).Visible);
    EXPECT_EQ(Topic(5349).Count(), 5);
    // The program's modules below the installation chapter: one topic with seven.
    const TQ_QuarvoHelpTopic& Installation = Topic(2999);
    EXPECT_EQ(Installation.At(Installation.Count() - 1)->Count(), 7);
}

TEST_F(HelpTopicsTest, TheExtendedNameNeedsTheFirstContext) {
    TQ_QuarvoHelpTopic T;
    EXPECT_FALSE(T.Visible);
    EXPECT_EQ(T.ImageIndex, -1);
    T.HelpClassNameID = 1256;
    // The second context alone adds nothing; it shows only after a first one, joined by a dash
    // inside the brackets.
    T.ParentNameProducer2 = 3299;
    EXPECT_EQ(T.ExtendedHelpClassName(), GetText(1256));
    T.ParentNameProducer = 1545;
    EXPECT_EQ(T.ExtendedHelpClassName(), GetText(1256) + " (" + GetText(1545) + " - " + GetText(3299) + ")");
    T.ParentNameProducer2 = 0;
    EXPECT_EQ(T.ExtendedHelpClassName(), GetText(1256) + " (" + GetText(1545) + ")");
}

TEST_F(HelpTopicsTest, TheTreeShowsTheFourteenVisibleChaptersAndNoHiddenTopic) {
    QTreeWidget Tree;
    Root.CreateTree(Tree);
    ASSERT_EQ(Tree.topLevelItemCount(), 1);
    const QTreeWidgetItem* Top = Tree.topLevelItem(0);
    EXPECT_EQ(Top->text(0), QStringLiteral("Quarvo Help"));
    EXPECT_EQ(TopicOf(Top), &Root);
    ASSERT_EQ(Top->childCount(), 14);
    for (int i = 0; i < 14; ++i) EXPECT_NE(TopicOf(Top->child(i))->HelpClassID(), 5283);
    // A topic without a node keeps a null HelpNode, whether its own flag is off or, as with 11273
    // below 10401, a topic above it is hidden.
    for (int ID : {7849, 3488, 10863, 5349, 5283, 10401, 11273, 7073, 5284, 11280}) {
        EXPECT_EQ(Topic(ID).HelpNode, nullptr) << ID;
    }
    // The expected number is 1127 - 51 = 1076. The back pointers are compared before more trees
    // are made, as a topic has room for one node only.
    int Nodes = 0;
    for (QTreeWidgetItemIterator It(&Tree); *It; ++It) {
        ++Nodes;
        EXPECT_EQ(static_cast<TQ_QuarvoHelpTopic*>(TopicOf(*It))->HelpNode, *It);
    }
    // Every topic but the hidden subtrees: three hidden leaves, 5349 with 19 topics, the chapter 5283 with 23,
    // 10401 with 5 (11273 among them) and 7073.
    EXPECT_EQ(Nodes, 1127 - 3 - 19 - 23 - 5 - 1);

    // An unknown parent id builds from the topic it was called on, and the node of the asked topic is answered.
    QTreeWidget Second;
    QTreeWidgetItem* Node = Root.CreateTree(Second, nullptr, 424242, 1062);
    ASSERT_TRUE(Node);
    EXPECT_EQ(TopicOf(Node)->HelpClassID(), 1062);
    EXPECT_EQ(Second.topLevelItemCount(), 1);
    // A subtree of a chapter, below a given node; a topic outside it has no node there.
    QTreeWidget Third;
    auto* Above = new QTreeWidgetItem(&Third);
    // The chapter itself becomes the first child of the given item, so its title (text 2424) is
    // found there and not those of its subtopics.
    EXPECT_TRUE(Root.CreateTree(Third, Above, 569, 1062));
    EXPECT_EQ(Above->child(0)->text(0), GetText(2424));
    EXPECT_EQ(Root.CreateTree(Third, Above, 569, 143), nullptr);
}

TEST_F(HelpTopicsTest, TheIndexMatchesTitlesOnlyAndSkipsHiddenSubtrees) {
    QListWidget List;
    // An empty search text matches everything that is visible, which gives the same 1076 topics as
    // the tree.
    Root.ListViewFill(List, QString());
    EXPECT_EQ(List.count(), 1127 - 3 - 19 - 23 - 5 - 1);
    EXPECT_TRUE(Captions(List).contains(QStringLiteral("Preferences (Preferences - Create and edit graphic)")));

    // Upper-cased on both sides; "Position" topics differ by their context only.
    Root.ListViewFill(List, QStringLiteral("pOsItIoN"));
    ASSERT_GT(List.count(), 1);
    for (int i = 0; i < List.count(); ++i) {
        const auto* T = reinterpret_cast<TQ_QuarvoHelp*>(List.item(i)->data(HelpItemRole).value<quintptr>());
        EXPECT_TRUE(T->HelpClassName().contains(QStringLiteral("position"), Qt::CaseInsensitive));
    }

    // "Create and edit graphic" stands in the context of 3226, which alone does not make it a hit.
    Root.ListViewFill(List, QStringLiteral("Preferences"));
    // Kept from the search by title, to show that 3226 is listed at all; its absence from the next
    // list then comes from matching the title without the context.
    const QStringList Found = Captions(List);
    Root.ListViewFill(List, QStringLiteral("Create and edit"));
    for (const QString& Caption : Captions(List)) EXPECT_FALSE(Caption.startsWith(QStringLiteral("Preferences (")));
    EXPECT_TRUE(Found.contains(QStringLiteral("Preferences (Preferences - Create and edit graphic)")));

    // Topics of the hidden chapter and below hidden topics are not listed.
    Root.ListViewFill(List, QStringLiteral("ExecuteMethod"));
    EXPECT_EQ(List.count(), 0);
    Root.ListViewFill(List, GetText(2697));   // "Layouts": 8611 is listed, 11271 lies below a hidden topic
    QList<int> IDs;
    for (int i = 0; i < List.count(); ++i)
        IDs << reinterpret_cast<TQ_QuarvoHelp*>(List.item(i)->data(HelpItemRole).value<quintptr>())->HelpClassID();
    EXPECT_TRUE(IDs.contains(8611));
    EXPECT_FALSE(IDs.contains(11271));
}

TEST_F(HelpTopicsTest, ChapterIdsInPreOrder) {
    auto Leaf = CreateRuntime<TQClass_IDList>();
    Topic(7321).GetChapterHelpClassIds(*Leaf);
    EXPECT_EQ(Leaf->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("7321"));
    auto Chapter = CreateRuntime<TQClass_IDList>();
    Topic(569).GetChapterHelpClassIds(*Chapter);
    // Each topic comes before its children and these before its next sibling: 1062 is followed by
    // its four children, and then comes 575.
    EXPECT_TRUE(Chapter->GetSeparatedIDs(QLatin1Char(',')).startsWith(QStringLiteral("569,571,1072,1062,7321,7352,10496,10497,575")));
    auto Hidden = CreateRuntime<TQClass_IDList>();
    Topic(5283).GetChapterHelpClassIds(*Hidden);
    // Hidden topics are not skipped here: the 23 IDs match the size of chapter 5283, itself
    // included.
    EXPECT_EQ(Hidden->GetSeparatedIDs(QLatin1Char(',')).split(QLatin1Char(',')).size(), 23);
}

TEST_F(HelpTopicsTest, AFaultyTableNamesItsLine) {
    // The constructor has already filled Other with the full table. FreeAll empties it, or topic
    // 56 would be there before the first line is read.
    const auto Build = [](const QString& Table) {
        TQ_QuarvoHelpRoot Other;
        Other.FreeAll();
        Other.InitHelpItemFrom(Table);
    };
    // Nine columns a line: 56 is the root with parent -1, and topic 1 names 56 as its parent. An
    // empty class column still needs its tab.
    EXPECT_NO_THROW(Build(QStringLiteral("56\t3297\t0\t0\t177\t1\t\t0\t-1\n1\t2\t0\t0\t-1\t1\t\t0\t56\n")));
    // an unknown parent, a parent below its child, an id twice, a missing column, a number that is none
    for (const char* Table : {"56\t3297\t0\t0\t177\t1\t\t0\t-1\n1\t2\t0\t0\t-1\t1\t\t0\t77\n",
                              "56\t3297\t0\t0\t177\t1\t\t0\t-1\n1\t2\t0\t0\t-1\t1\t\t0\t2\n2\t2\t0\t0\t-1\t1\t\t0\t56\n",
                              "56\t3297\t0\t0\t177\t1\t\t0\t-1\n56\t2\t0\t0\t-1\t1\t\t0\t56\n",
                              "56\t3297\t0\t0\t177\t1\t0\t-1\n",
                              "56\t3297\t0\t0\tx\t1\t\t0\t-1\n"}) {
        // In the second table topic 1 names parent 2, which follows one line later, so a parent
        // has to stand above its children. A table accepted without an exception reaches
        // ADD_FAILURE.
        try {
            Build(QString::fromLatin1(Table));
            ADD_FAILURE() << Table;
        } catch (const EQuarvoError& E) {
            EXPECT_TRUE(E.Message.contains(QStringLiteral("line "))) << E.Message.toStdString();
        }
    }
}

} // namespace

namespace {

TEST_F(QuarvoTest, ThePictureOfTheDocumentedFrameOrWindow) {
    TQ_QuarvoHelpTopic T;
    EXPECT_TRUE(T.GetControlClassImage().isNull());
    T.HelpCtrlClass = QStringLiteral("TNoSuchClass");
    EXPECT_TRUE(T.GetControlClassImage().isNull());

    T.HelpCtrlClass = QStringLiteral("TQFRM_PDF_Settings");
    const QImage Frame = T.GetControlClassImage();
    ASSERT_FALSE(Frame.isNull());
    // The form the picture was taken on is gone with its frame.
    EXPECT_TRUE(qApp->findChildren<QWidget*>(QStringLiteral("PropFrame")).isEmpty());
    // findChildren on the application misses windows without a parent, so the top-level widgets
    // are searched as well.
    for (QWidget* W : QApplication::topLevelWidgets()) EXPECT_TRUE(W->findChildren<QWidget*>(QStringLiteral("PropFrame")).isEmpty());
    T.HelpCtrlPanel = QStringLiteral("NoSuchPanel");
    // For a frame an unknown panel gives no picture, unlike for a window below.
    EXPECT_TRUE(T.GetControlClassImage().isNull());

    T.HelpCtrlClass = QStringLiteral("TMethDatabaseCreateConnection");
    T.HelpCtrlPanel.clear();
    const QImage Form = T.GetControlClassImage();
    ASSERT_FALSE(Form.isNull());
    // A panel name that the window lacks gives the whole window.
    T.HelpCtrlPanel = QStringLiteral("NoSuchPanel");
    EXPECT_EQ(T.GetControlClassImage().size(), Form.size());
}

} // namespace
