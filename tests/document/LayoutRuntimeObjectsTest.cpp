// The run-time objects of a graphic document: the undo step limits, page ranges, the section tool's outline between
// logs and the fill of their connection, the link-jump history, portal request data, picture-log pages and the recently
// used graphics.
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "platform/Exceptions.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using LayoutRuntimeObjectsTest = QuarvoTest;

// A document whose storing fails.
class TUnstorablePaper : public TQClass_PaperSize {
    QUARVO_CLASS(TUnstorablePaper, TQClass_PaperSize)
public:
    // The exception comes out of the storing itself, so StoreStep has already begun its work when
    // it breaks off. That lets a test look at what a failed store leaves behind in the step list.
    void BeforeTQStore() override { throw EWriteError(); }
};

QUARVO_CLASS_IMPL(TUnstorablePaper)

// A stack of ACount steps of ABytes bytes each, ActStep at the newest.
void FillSteps(TQLO_BackSteps& ASteps, int ACount, int ABytes = 10) {
    for (int i = 0; i < ACount; ++i) {
        // The steps are built by hand instead of through StoreStep, so their number and size are
        // exact and the stack may hold more than the limits allow until Freeze is called.
        auto step = std::make_unique<TQLO_BackStep>();
        step->TheStream->open(QIODevice::ReadWrite);
        step->TheStream->write(QByteArray(ABytes, 'x'));
        step->StepName = QString::number(i + 1);
        ASteps.TheSteps.Add(std::move(step));
    }
    // ActStep counts from 1: with ACount steps the current one is Step(ACount - 1), and no redo
    // part lies behind it.
    ASteps.ActStep = ACount;
}

TEST_F(LayoutRuntimeObjectsTest, FreezeKeepsTheStepAndMemoryLimits) {
    struct Case {
        int StepCount, Stored, StepBytes;
        qint64 MemoryLimit;
        bool WithLast;
        int Left, ActStep;
    };
    // With WithLast one place is kept free for a step still to come: of 6 steps at a limit of 6, 5
    // stay, and without it all 6 do. At a limit of 1 nothing stays, yet ActStep does not fall
    // below 1. The memory limit works on the sum: 3 x 50000 bytes exceed 102400, 2 x 50000 fit, so
    // two stay; a single step of 200000 is already too large, so none stays.
    for (const Case& c : {Case{6, 6, 10, 5120000, true, 5, 5}, Case{6, 6, 10, 5120000, false, 6, 6},
                          Case{1, 4, 10, 5120000, true, 0, 1}, Case{6, 3, 200000, 102400, true, 0, 1},
                          Case{6, 3, 50000, 102400, true, 2, 2}}) {
        // Both limits are globals that Freeze reads, so they have to be set before the call.
        UndoStepCount = c.StepCount;
        UndoStepMemory = c.MemoryLimit;
        TQLO_BackSteps steps;
        FillSteps(steps, c.Stored, c.StepBytes);
        steps.Freeze(c.WithLast);
        EXPECT_EQ(steps.Count(), c.Left) << c.StepCount << "/" << c.Stored;
        EXPECT_EQ(steps.ActStep, c.ActStep) << c.StepCount << "/" << c.Stored;
    }
}

TEST_F(LayoutRuntimeObjectsTest, StoringAStepCutsTheRedoPartAndAFailureChangesNothing) {
    auto page = CreateRoot<TQClass_GraphicPage>();
    TQLO_BackSteps steps;
    steps.StoreStep(*page, "loaded");
    steps.StoreStep(*page, BackStepName("Line 1", 1518));
    steps.StoreStep(*page, "third");
    // ActStep is a plain field, and an undo shows in the stack only as a smaller value. Step(0) is
    // now the current one, while the two steps behind it form the redo part.
    steps.ActStep = 1; // two undos
    steps.StoreStep(*page, "new");
    // The store cuts both redo steps and appends the new one: 3 - 2 + 1 = 2, with ActStep moved on
    // from 1 to 2.
    ASSERT_EQ(steps.Count(), 2);
    EXPECT_EQ(steps.Step(1)->StepName, "new");
    EXPECT_EQ(steps.ActStep, 2);
    EXPECT_GT(steps.Step(0)->TheStream->size(), 0);
    // Going back one step gives the stack a redo part again. A successful store would cut it, so
    // the unchanged count of 2 below shows that a failing store costs neither the redo step nor
    // the position.
    steps.ActStep = 1;
    auto unstorable = CreateRoot<TUnstorablePaper>();
    EXPECT_THROW(steps.StoreStep(*unstorable, "failing"), EWriteError);
    EXPECT_EQ(steps.Count(), 2);
    EXPECT_EQ(steps.ActStep, 1);
    // The number selects the word that is put after the element's name.
    EXPECT_EQ(BackStepName("Line 1", 1518), "Line 1 draw");
    // The step name goes between the caption and the tab that precedes the shortcut.
    EXPECT_EQ(UndoMenuText("Line 1 change"), "&Undo: Line 1 change\tCtrl+Z");
    EXPECT_EQ(UndoMenuText("Line 1 change", "&Undo"), "&Undo") << "a caption without shortcut stays as it is";
}

TEST_F(LayoutRuntimeObjectsTest, FlexPagesAnswerZeroOutsideTheirLists) {
    TFlexPages pages;
    EXPECT_EQ(pages.PageCount, 1);
    // Page numbers start at 1, so the first range added answers for page 1 and the second for page
    // 2.
    pages.AddPictRange(1, 40);
    pages.AddPictRange(41, 80);
    pages.AddDepthRange(0, 12.5);
    EXPECT_EQ(pages.BeginPic(2), 41);
    EXPECT_EQ(pages.EndPic(1), 40);
    // Two ranges are stored: 3 lies just past the end, 0 and -1 lie before the first page. All of
    // them answer 0 instead of reaching into the list.
    for (int page : {0, 3, -1}) EXPECT_EQ(pages.BeginPic(page), 0) << page;
    EXPECT_DOUBLE_EQ(pages.EndDepth(1), 12.5);
    // Depth ranges form a list of their own. Page 2 has a picture range but no depth range, so its
    // depth is 0.
    EXPECT_DOUBLE_EQ(pages.BeginDepth(2), 0.0);
    // Set by hand so that the reset is visible. Clear goes back to one page, not to none.
    pages.PageCount = 2;
    pages.Clear();
    EXPECT_EQ(pages.PageCount, 1);
    EXPECT_EQ(pages.EndPic(1), 0);
}

TEST_F(LayoutRuntimeObjectsTest, TheSectionToolOutlinesTheJoinedLayers) {
    auto page = CreateRoot<TQClass_GraphicPage>();
    // The rectangles are passed from left to right and inserted from the last to the first, so
    // each expected outline also depends on the sorting.
    const auto tool = [](std::initializer_list<TRect> ARects) {
        auto result = std::make_unique<TQO_SectionTool>();
        // inserted out of order: the tool sorts by the left side
        std::vector<TRect> rects(ARects);
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
            auto item = std::make_unique<TQO_SectionToolItem>();
            item->RightInfo.RightRect = *it;
            result->SectionToolItems.Insert(std::move(item));
        }
        return result;
    };
    // Only the page coordinates are compared here; the world coordinates of the same points are
    // looked at separately.
    const auto points = [&](const TQO_SectionTool& ATool) {
        std::vector<TQO_PolyPoint> polygon;
        ATool.FillPolyPoints(*page, polygon);
        std::vector<std::pair<int, int>> xy;
        for (const TQO_PolyPoint& p : polygon) xy.emplace_back(p.X, p.Y);
        return xy;
    };
    // logs: L, R = 100, 200 / 400, 500 / 700, 800; tops 10, 20, 30; bottoms 110, 120, 130 (M = 150, 450, 750)
    const auto three = tool({{100, 10, 200, 110}, {400, 20, 500, 120}, {700, 30, 800, 130}});
    // The border setting is a global that FillPolyPoints reads at each call, so one tool can give
    // several outlines. The value 2 runs through the middle of each log, for example (100 + 200) /
    // 2 = 150.
    SectionToolConnectionBorder = 2;
    using P = std::vector<std::pair<int, int>>;
    // The outline follows the tops from left to right, returns along the bottoms and repeats its
    // first point to close: 3 + 3 + 1 = 7 points.
    EXPECT_EQ(points(*three), (P{{150, 10}, {450, 20}, {750, 30}, {750, 130}, {450, 120}, {150, 110}, {150, 10}}));
    const auto two = tool({{100, 10, 200, 110}, {400, 20, 500, 120}});
    // The value 1 spans only the gap between the logs, from the right side of the left one (200)
    // to the left side of the right one (400).
    SectionToolConnectionBorder = 1;
    EXPECT_EQ(points(*two), (P{{200, 10}, {400, 20}, {400, 120}, {200, 110}, {200, 10}}));
    // other values act as the perimeter
    SectionToolConnectionBorder = 9;
    // The perimeter takes both sides of each log, top and bottom, plus the closing point: 2 x 4 +
    // 1 = 9 points.
    EXPECT_EQ(
        points(*two),
        (P{{100, 10}, {200, 10}, {400, 20}, {500, 20}, {500, 120}, {400, 120}, {200, 110}, {100, 110}, {100, 10}}));
    // world coordinates come from the page
    std::vector<TQO_PolyPoint> polygon;
    // The border setting is still 9, so the first point is the left top corner at X = 100, which
    // this fresh page turns into 1.0 in world coordinates.
    two->FillPolyPoints(*page, polygon);
    EXPECT_DOUBLE_EQ(polygon[0].WX, 1.0);
    // Even with the option on, the automatic connection is for a pair of logs; a tool with three
    // declines.
    SectionToolAutoConnect2 = true;
    EXPECT_TRUE(two->CheckAutoConnect2());
    EXPECT_FALSE(three->CheckAutoConnect2());
    // Two logs are present, so it is the absent target sign alone that makes this call answer
    // false.
    EXPECT_FALSE(two->PrepareConnection(nullptr));
    two->ToolStarted = true;
    two->Reset();
    EXPECT_EQ(two->SectionToolItems.Count(), 0);
    EXPECT_FALSE(two->ToolStarted);
}

TEST_F(LayoutRuntimeObjectsTest, TheConnectionTakesTheFirstLayersFillAndMixesTwoSingleSigns) {
    // a layer of one or two main signs (index, back colour) from the sign table
    struct TLayer {
        QString SignTab;
        std::vector<std::pair<int, TColor>> Mains;
    };
    const auto item = [](const TLayer& ALayer, int ALeft) {
        auto result = std::make_unique<TQO_SectionToolItem>();
        result->RightInfo.RightRect = {ALeft, 10, ALeft + 100, 110};
        result->SignTab = ALayer.SignTab;
        // The loop below writes at MainSignsC and counts it up, so the layer has to be reset
        // before its signs are entered.
        result->LayerSign.Reset();
        for (const auto& [index, back] : ALayer.Mains)
            result->LayerSign.MainSigns[result->LayerSign.MainSignsC++] = {index, 1, back, 0x000000, 100, 0};
        return result;
    };
    struct TCase {
        const char* What;
        TLayer Left, Right;
        bool AutoFillSign;
        bool AutoFillOK;
        std::vector<std::pair<int, int>> Mains; // index and intensity of main signs 1 and 2
    };
    const TLayer sand{QStringLiteral("GEOL"), {{3, 0x00FFFF}}};
    // AutoFillOK needs both the option and layers that are alike. Mixing needs exactly one main
    // sign on each side and the same sign table, compared without regard to case: signs 3 and 7
    // then stand side by side, the left one first, each with intensity 3. In the remaining cases
    // the first layer's signs are taken over unchanged, be it one or two.
    const TCase cases[] = {
        {"alike, the option on", sand, sand, true, true, {{3, 1}, {0, 0}}},
        {"alike, the option off", sand, sand, false, false, {{3, 1}, {0, 0}}},
        {"one sign each, the table in other case",
         sand,
         {QStringLiteral("geol"), {{7, 0x00FFFF}}},
         true,
         false,
         {{3, 3}, {7, 3}}},
        {"another table", sand, {QStringLiteral("OTHER"), {{7, 0x00FFFF}}}, true, false, {{3, 1}, {0, 0}}},
        {"two signs on one side",
         {QStringLiteral("GEOL"), {{3, 0x00FFFF}, {5, 0x00FFFF}}},
         sand,
         true,
         false,
         {{3, 1}, {5, 1}}},
    };
    for (const TCase& c : cases) {
        SectionToolAutoFillSign = c.AutoFillSign;
        TQO_SectionTool tool;
        tool.SectionToolItems.Insert(item(c.Left, 100));
        tool.SectionToolItems.Insert(item(c.Right, 400));
        // Starting from the opposite value proves that PrepareConnection writes the flag in both
        // directions and does not just leave it alone.
        tool.AutoFillOK = !c.AutoFillOK;
        auto sign = CreateRoot<TQClass_SignOutLine>();
        ASSERT_TRUE(tool.PrepareConnection(sign.get())) << c.What;
        EXPECT_EQ(tool.AutoFillOK, c.AutoFillOK) << c.What;
        const TQClass_MergedSign* defs = sign->Sign()->SignDefs();
        EXPECT_EQ(defs->SignType(), TQLBT_FillType::FTQL_Vector) << c.What;
        // The table's name is spelled as in the first layer, also where the second one writes it
        // in small letters.
        EXPECT_EQ(defs->SignTab(), QStringLiteral("GEOL")) << c.What;
        EXPECT_EQ(sign->Sign()->Colors()->BackColor(), 0x00FFFFu) << c.What << ": the first layer's colours";
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(defs->MainSign(i + 1)->Index(), c.Mains[i].first) << c.What << " main sign " << i + 1;
            // Index 0 marks an unused main sign, whose intensity says nothing and is not compared.
            if (c.Mains[i].first) {
                EXPECT_EQ(defs->MainSign(i + 1)->Intensity(), c.Mains[i].second) << c.What;
            }
        }
        EXPECT_EQ(defs->MainSign(3)->Index(), 0) << c.What;
    }
    // a single layer joins nothing
    TQO_SectionTool single;
    // The target sign is given here, so the refusal comes from the number of layers.
    single.SectionToolItems.Insert(item(sand, 100));
    auto sign = CreateRoot<TQClass_SignOutLine>();
    EXPECT_FALSE(single.PrepareConnection(sign.get()));
}

TEST_F(LayoutRuntimeObjectsTest, TheLinkHistoryCutsItsForwardPart) {
    TQO_LinkJumpHistory history;
    QString hint = "x";
    // An empty history has no position to leave, so both directions decline.
    EXPECT_FALSE(history.CanGoPrev(hint));
    EXPECT_EQ(history.GoNext(), nullptr);
    for (const char* url : {"a", "b", "c"}) {
        TQO_LinkJumpItem jump;
        jump.URL = QString::fromLatin1(url);
        jump.Hint = QStringLiteral("hint ") + QString::fromLatin1(url);
        jump.ClientJumpPageNumber = 7;
        history.AddJump(jump);
    }
    // After the last AddJump the newest entry is the current one. Nothing lies ahead, and the hint
    // is empty.
    EXPECT_FALSE(history.CanGoNext(hint));
    EXPECT_EQ(hint, QString());
    EXPECT_TRUE(history.CanGoPrev(hint));
    // The hint is that of the entry the step would lead to, here the one before c. Asking does not
    // move the position, since the GoPrev below still arrives at b.
    EXPECT_EQ(hint, "hint b");
    EXPECT_EQ(history.GoPrev()->URL, "b");
    EXPECT_EQ(history.GoPrev()->URL, "a");
    // At the first entry GoPrev returns null and the position stays on a.
    EXPECT_EQ(history.GoPrev(), nullptr);
    TQO_LinkJumpItem jump;
    jump.URL = "d";
    // The position is on a, so b and c are cut before d is appended, which leaves a and d.
    history.AddJump(jump);
    ASSERT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Item(1)->URL, "d");
    // The jumps were handed over with page number 7, but the history's entry does not keep it.
    EXPECT_EQ(history.Item(0)->ClientJumpPageNumber, 0);
    history.Clear();
    // -1 stands for no current entry; the first entry has index 0.
    EXPECT_EQ(history.ActJump, -1);
}

TEST_F(LayoutRuntimeObjectsTest, PortalRequestsSplitTheirQueries) {
    TQO_PortalData data;
    // Two ways of writing a query are covered. Where a ~ occurs it separates the name and the
    // parameters and a + is ordinary text: Q1~a+b~c gives Q1 with "a+b" and "c". Without a ~ the +
    // separates: Q2+x+y gives Q2 with "x" and "y".
    data.InitFromRequestString(QStringLiteral(
        "[Database]\nName=Site\nUsername=ann\nPassword=pw\n[Objects]\nObjectID0=SelectedQOMObject\nObjectID1=B 2\n"
        "[QueryParams]\nQuery0=Q1~a+b~c\nQuery1=Q2+x+y\nQuery2=\n[QLConfigs]\nQLConfig0=Std\n[Params]\nScale=250\n"
        "[DOCUMENT]\nName=Log"));
    EXPECT_EQ(data.DataBase, "Site");
    EXPECT_EQ(data.UserName, "ann");
    EXPECT_EQ(data.Password, "pw");
    EXPECT_EQ(data.ObjectIDs.Count(), 2);
    ASSERT_EQ(data.QueryCount(), 2); // the empty Query2 appends nothing
    EXPECT_EQ(data.Query(0)->QueryName, "Q1");
    EXPECT_EQ(data.Query(0)->QueryParams.CommaText(), "a+b,c");
    EXPECT_EQ(data.Query(1)->QueryName, "Q2");
    EXPECT_EQ(data.Query(1)->QueryParams.CommaText(), "x,y");
    EXPECT_EQ(data.QLConfigs.Count(), 1);
    EXPECT_EQ(data.Scale, 250);
    EXPECT_EQ(data.DocumentName, "Log");
    TQO_PortalData copy;
    // AssignPortalData appends to the object list and does not replace it: 1 + 2 = 3. The document
    // name stays behind.
    copy.ObjectIDs.Add("kept");
    copy.AssignPortalData(data);
    EXPECT_EQ(copy.ObjectIDs.Count(), 3);
    EXPECT_EQ(copy.QueryCount(), 2);
    EXPECT_EQ(copy.DocumentName, QString());
    TQO_PortalData selected;
    // The object name is recognised in small letters too; a request without any object is not a
    // selection.
    EXPECT_TRUE(selected.ObjectIsSelectedQOMObject("[Objects]\nObjectID0=selectedqomobject"));
    TQO_PortalData other;
    EXPECT_FALSE(other.ObjectIsSelectedQOMObject("[Objects]"));
}

TEST_F(LayoutRuntimeObjectsTest, PictureLogPagesAreFoundByPageAndDepths) {
    TADCPictureLogPages pages;
    pages.AddPage(1, 0, 10);
    TADCPictureLogPage* second = pages.AddPage(2, 10, 20);
    // Depths are compared with a tolerance. Near 20 neighbouring doubles lie about 3.6e-15 apart,
    // so adding 1e-14 really gives another number, which plain equality would miss.
    EXPECT_EQ(pages.FindPage(2, 10, 20 + 1e-14), second);
    EXPECT_EQ(pages.FindPage(2, 10, 21), nullptr);
    // Equal depths are not enough; the page number has to match as well.
    EXPECT_EQ(pages.FindPage(3, 10, 20), nullptr);
    pages.Header = std::make_unique<TADCPictureLogHeader>();
    TADCGraphicADCs documents;
    documents.PictureLogPages.AddPage(1, 0, 1);
    documents.PictureLogPages.Header = std::make_unique<TADCPictureLogHeader>();
    documents.ActProblemMsgID = 12;
    // Clear empties the pages and the message number but keeps the header. Only
    // ClearPictureLogPages drops the header too.
    documents.Clear();
    EXPECT_EQ(documents.PictureLogPages.Count(), 0);
    EXPECT_NE(documents.PictureLogPages.Header, nullptr);
    EXPECT_EQ(documents.ActProblemMsgID, 0);
    documents.ClearPictureLogPages();
    EXPECT_EQ(documents.PictureLogPages.Header, nullptr);
}

TEST_F(LayoutRuntimeObjectsTest, TheGraphicHistoryHoldsTenNames) {
    InitQuarvoConfig();
    // The reference points into the configuration, so it is valid only between InitQuarvoConfig
    // and DoneQuarvoConfig.
    TStringList& history = QuarvoConfig->GraphicHistoryList;
    history.Clear();
    // New names go to the front. Counting down therefore leaves g1 first and g10 last.
    for (int i = 10; i >= 1; --i) AddToGraphicHistory(QStringLiteral("g%1.qlo").arg(i));
    ASSERT_EQ(history.Count(), 10);
    EXPECT_EQ(history[0], "g1.qlo");
    // A name already in the list moves to the front instead of being entered twice.
    AddToGraphicHistory("g3.qlo");
    EXPECT_EQ(history.Count(), 10);
    EXPECT_EQ(history[0], "g3.qlo");
    // The eleventh name pushes out the last one, g10.
    AddToGraphicHistory("new.qlo");
    EXPECT_EQ(history.Count(), 10);
    EXPECT_EQ(history[0], "new.qlo");
    EXPECT_EQ(history.IndexOf("g10.qlo"), -1);
    DoneQuarvoConfig();
}

// Names that differ only in case are two files; one file named in another case than it has is the same file.
TEST_F(LayoutRuntimeObjectsTest, TheGraphicHistoryComparesFilesNotSpellings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files have to exist, because names are matched against what is on the disk.
    const auto touch = [&](const QString& AName) {
        QFile file(dir.filePath(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return dir.filePath(AName);
    };
    // The expected count of 3 needs a file system that keeps A.QLO and a.QLO apart.
    const QString upper = touch(QStringLiteral("A.QLO"));
    const QString lower = touch(QStringLiteral("a.QLO"));
    const QString single = touch(QStringLiteral("Plan.QLO"));
    InitQuarvoConfig();
    TStringList& history = QuarvoConfig->GraphicHistoryList;
    history.Clear();
    AddToGraphicHistory(upper);
    AddToGraphicHistory(lower);
    AddToGraphicHistory(single);
    EXPECT_EQ(history.Count(), 3);
    // No file has exactly this name, and Plan.QLO is the only one that matches apart from case.
    // Its entry moves to the front and keeps its spelling.
    AddToGraphicHistory(dir.filePath(QStringLiteral("plan.qlo")));
    // The folder sub does not exist; the path is shortened as text to A.QLO. That name exists
    // exactly, so it is not mixed up with a.QLO.
    AddToGraphicHistory(dir.filePath(QStringLiteral("sub/../A.QLO")));
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history[0], upper);
    EXPECT_EQ(history[1], single);
    EXPECT_EQ(history[2], lower);
    DoneQuarvoConfig();
}

TEST_F(LayoutRuntimeObjectsTest, TheDefaultLayoutListComesFromTheRegistry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two files whose names differ only in case, so that an exact hit has to win over a match that
    // ignores case.
    for (const char* name : {"Main.QLL", "main.qll"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile other(dir.filePath(QStringLiteral("Other.QLL")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    EXPECT_EQ(GetDefaultLayoutListName(), QString());
    // Without a registry entry the default name is empty too, yet an empty name does not count as
    // the default list.
    EXPECT_FALSE(IsDefaultLayoutList(QString()));
    UserRegWriteString("ChildWindows\\GRFMAIN", "LayoutList", "Default", dir.filePath("Main.QLL"));
    EXPECT_EQ(GetDefaultLayoutListName(), dir.filePath("Main.QLL"));
    EXPECT_TRUE(IsDefaultLayoutList(dir.filePath("Main.QLL")));
    EXPECT_FALSE(IsDefaultLayoutList(dir.filePath("main.qll"))) << "another file";
    EXPECT_TRUE(IsDefaultLayoutList(dir.filePath("sub/../Main.QLL")));
    // The registry now holds a spelling no file has, and Other.QLL is the only candidate, so both
    // names mean that file.
    UserRegWriteString("ChildWindows\\GRFMAIN", "LayoutList", "Default", dir.filePath("other.qll"));
    EXPECT_TRUE(IsDefaultLayoutList(dir.filePath("Other.QLL"))) << "the one file, named in another case";
}

} // namespace
} // namespace quarvo::test
