// Quick-view layouts: background loading of layout files with its limits and hand-back, failed loads, layouts of
// lists, and layouts named from outside.
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "document/EmbeddedLayoutPicture.h"
#include "document/LayoutListFixture.h"
#include "document/QuickViewTreeFixture.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoShutDownHooks.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace quarvo::test {
namespace {

// Takes the place of a thumbnail cell: it keeps the last caption and counts redraws, so a test can
// tell how often a layout handed its result back. The layout is given the item's address and
// reports to it later, so an item must live until the loaders are done or RemoveFromListItem has
// detached it.
struct TestListItem : TQVThumbListItem {
    QString Caption;
    int Redraws = 0;
    void SetCaption(const QString& ACaption) override { Caption = ACaption; }
    void Redraw() override { ++Redraws; }
};

// Records the loader steps from any thread: reads that overlap, and parses off the user-interface thread.
struct LoaderRecorder {
    std::atomic<int> ReadsInside{0};
    std::atomic<bool> Overlap{false};
    std::atomic<bool> ParseOffUIThread{false};
    std::atomic<int> Parses{0};
    // Not atomic like the fields above, because it is written only at ParseStart, a step the tests
    // expect on the user-interface thread.
    int MaxRunning = 0;

    // Replaces the global trace callback. The callback keeps a bare pointer to this recorder, so
    // the recorder must exist for as long as loader steps are traced.
    void Install() {
        QVLoaderTrace = [this](TQVLoaderStep AStep) {
            switch (AStep) {
            case TQVLoaderStep::qvls_ReadStart:
                // fetch_add answers the count from before the increment: 0 means this read is
                // alone, 1 means another read has started and not yet ended. Counting and testing
                // in one step keeps two threads from both seeing 0.
                if (ReadsInside.fetch_add(1) != 0) Overlap = true;
                QThread::msleep(5); // widens the window in which a second read would overlap
                break;
            case TQVLoaderStep::qvls_ReadEnd:
                ReadsInside.fetch_sub(1);
                break;
            case TQVLoaderStep::qvls_ParseStart:
                ++Parses;
                if (QThread::currentThread() != QCoreApplication::instance()->thread()) ParseOffUIThread = true;
                // Sampled here as well as in WaitUntil, which looks only between two turns of its
                // event loop and could miss a peak that comes and goes within one turn.
                MaxRunning = std::max(MaxRunning, RunningQVLoaders);
                break;
            default:
                break;
            }
        };
    }
};

// Gives each test its own empty Tree on top of the list fixture, with helpers that write layout
// folders and lists and that serve events while loaders run.
class QuickViewLayoutTest : public LayoutListFixture {
protected:
    // The base comes first because the helpers rely on its folder, and CreateQuickViewLayouts
    // comes before the tree because it makes the global loader state, such as QVLoaderLock, that
    // loading uses.
    void SetUp() override {
        LayoutListFixture::SetUp();
        CreateQuickViewLayouts();
        Tree = CreateRoot<TQClass_QVLayouts>();
    }
    // The order matters. Without the tree no layout can start another loader, so the count can
    // only fall while the wait serves the last hand-backs. Objects released with deleteLater are
    // then deleted explicitly, since no outer event loop runs here to do it, and the base is taken
    // down last.
    void TearDown() override {
        Tree.reset();
        WaitUntil([] { return RunningQVLoaders == 0; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LayoutListFixture::TearDown();
    }

    // Serves events (timers, hand-overs, hand-backs) until the condition holds; false after 20 s.
    static bool WaitUntil(const std::function<bool()>& ACondition, int* AMaxRunning = nullptr) {
        // The condition is tested before any event is served, so one that already holds returns
        // true at once. The time limit is checked only between turns, so a single long event
        // handler can overrun it.
        QElapsedTimer clock;
        clock.start();
        while (!ACondition()) {
            if (clock.elapsed() > 20000) return false;
            // A short local loop ended by a 5 ms timer lets the thread sleep between polls. A
            // plain sleep would block the timers and hand-backs that the condition depends on.
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
            if (AMaxRunning) *AMaxRunning = std::max(*AMaxRunning, RunningQVLoaders);
        }
        return true;
    }

    // A folder "Site" of layout files named L1.QLO ... with descriptions L1 ...; the damaged ones hold junk.
    QString WriteLayoutFolder(int ACount, std::initializer_list<int> ADamaged = {}) {
        // File numbers start at 1 while the vector from LayoutsOf starts at 0, so ADamaged {2}
        // spoils L2.QLO, which is layouts[1]. Each call writes into the same folder, so a test
        // that needs two separate folders can't get them from here.
        const QString folder = PathOf(QStringLiteral("Site"));
        QDir().mkpath(folder);
        for (int i = 1; i <= ACount; ++i) {
            const QString path = folder + QStringLiteral("/L%1.QLO").arg(i);
            // A damaged file exists and is listed like the others; only reading its content fails.
            // That is a different case from a missing file.
            if (std::find(ADamaged.begin(), ADamaged.end(), i) != ADamaged.end()) {
                WriteBytes(path, QByteArray("not a layout file at all"));
                continue;
            }
            auto layout = NewLayout(QStringLiteral("L%1").arg(i));
            layout->SaveToFile(path);
        }
        return folder;
    }

    // Looks at direct children only and skips subfolders through the cast. The pointers still
    // belong to the tree and go stale when the tree is reset or the folder is removed or
    // refreshed.
    std::vector<TQClass_QVLayout*> LayoutsOf(TQClass_QVLayoutFolder* AFolder) {
        std::vector<TQClass_QVLayout*> layouts;
        for (TQ_Object* item : AFolder->FolderObjects()->Items())
            if (auto* layout = dynamic_cast<TQClass_QVLayout*>(item)) layouts.push_back(layout);
        return layouts;
    }

    // A list with layouts A (id 1), B (id 2) and a report R1 of ids 2, 1, saved as <tmp>/Site.QLL.
    QString WriteLayoutList() {
        // The report names its ids in the order 2, 1, so it shows B before A, while the folder of
        // all layouts shows A before B. Tests use this difference to tell which of the two an
        // entry came from.
        auto list = CreateRoot<TQClass_LayoutList>();
        Put(*list, NewLayout(QStringLiteral("A"), 1));
        Put(*list, NewLayout(QStringLiteral("B"), 2));
        AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("R1"), {2, 1});
        const QString path = PathOf(QStringLiteral("Site.QLL"));
        list->SaveToFileExt(path);
        return path;
    }

    // Reset in TearDown before the base fixture goes. A test may reset it earlier, as a second
    // reset of an empty pointer does nothing.
    std::unique_ptr<TQClass_QVLayouts> Tree;
};

// Follows three files from prepared entry to finished thumbnail. The middle one is junk, so the
// good and the failed path run side by side under the same loader limits.
TEST_F(QuickViewLayoutTest, AFolderLoadsInTheBackgroundAndADamagedFileShowsItsError) {
    LoaderRecorder recorder;
    recorder.Install();
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(WriteLayoutFolder(3, {2}));
    ASSERT_NE(folder, nullptr);
    const std::vector<TQClass_QVLayout*> layouts = LayoutsOf(folder);
    ASSERT_EQ(layouts.size(), 3u);
    // building the tree reads no file: the entries are prepared, not loaded
    EXPECT_EQ(recorder.Parses, 0);
    for (TQClass_QVLayout* layout : layouts) EXPECT_FALSE(layout->GGraphicCalculated);

    TestListItem items[3];
    HoldQVLoaders = true; // as right after a refill of the thumbnail view
    for (int i = 0; i < 3; ++i) {
        // The answers seen in these tests: 0 when the layout is finished, 1 when it is waiting or
        // already loading, and 2 when this call started a loader. Under the hold each first call
        // therefore answers 1 and leaves a retry timer behind instead of a running loader.
        EXPECT_EQ(layouts[i]->ExecuteGraphicLoader(&items[i]), 1);
        EXPECT_TRUE(layouts[i]->HasRetryTimer());
        // a second draw of a waiting layout makes no second timer and still waits
        EXPECT_EQ(layouts[i]->ExecuteGraphicLoader(&items[i]), 1);
    }
    // Waits for the calculated flag and not for a graphic, because L2 never gets one and the wait
    // would run into its time limit. The test does not clear HoldQVLoaders itself, so this passes
    // only if the retries get past the hold.
    ASSERT_TRUE(WaitUntil(
        [&] { return std::all_of(layouts.begin(), layouts.end(), [](auto* l) { return l->GGraphicCalculated; }); }));

    // Positions 0 and 2 are L1 and L3, the readable files.
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        ASSERT_NE(layouts[i]->Graphic(), nullptr);
        EXPECT_EQ(layouts[i]->Graphic()->Description(), QStringLiteral("L%1").arg(i + 1));
        EXPECT_TRUE(layouts[i]->Graphic()->IsQuickLayout());
        EXPECT_TRUE(layouts[i]->LoadException.isEmpty());
        EXPECT_EQ(layouts[i]->ExecuteGraphicLoader(nullptr), 0);
        EXPECT_FALSE(layouts[i]->ThumbNeeded().isNull());
        EXPECT_EQ(layouts[i]->GetFrameClass(nullptr), TQClass_QVLayout::Class());
    }
    TQClass_QVLayout* damaged = layouts[1];
    EXPECT_EQ(damaged->Graphic(), nullptr);
    // The error text has to name the file, since the user sees it in the error frame that stands
    // in for the layout.
    EXPECT_TRUE(damaged->LoadException.contains(QStringLiteral("L2.QLO"))) << damaged->LoadException.toStdString();
    EXPECT_EQ(damaged->GetFrameClass(nullptr), TQFrame_QVErrorLayout::Class());
    EXPECT_TRUE(damaged->ThumbNeeded().isNull());
    EXPECT_EQ(damaged->ExecuteGraphicLoader(nullptr), 0); // failed counts as calculated: never loaded again
    EXPECT_EQ(damaged->GetUserClassName(), QStringLiteral("L2"));
    // The damaged layout reports to its item as well. One redraw each, although every item was
    // passed in twice, shows that the second call did not register a second hand-back.
    for (const TestListItem& item : items) {
        EXPECT_EQ(item.Caption, QStringLiteral("_"));
        EXPECT_EQ(item.Redraws, 1);
    }
    EXPECT_FALSE(recorder.Overlap);
    EXPECT_FALSE(recorder.ParseOffUIThread);
    // Checked without another wait: the running count must be back to 0 by the time the last
    // layout is seen as calculated.
    EXPECT_EQ(RunningQVLoaders, 0);
}

// Eight layouts compete for five places, so at least three must be turned away and come back
// through their retry timers.
TEST_F(QuickViewLayoutTest, AtMostFiveLoadersRunAndTheOthersRetryUntilAllAreReady) {
    LoaderRecorder recorder;
    recorder.Install();
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(WriteLayoutFolder(8));
    const std::vector<TQClass_QVLayout*> layouts = LayoutsOf(folder);
    ASSERT_EQ(layouts.size(), 8u);
    std::vector<TestListItem> items(8);
    HoldQVLoaders = true;
    // Held, so that all eight wait on timers first. Without the hold the first calls would start
    // loaders directly, as the test of running loaders shows, and the count below would not be 0.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(layouts[i]->ExecuteGraphicLoader(&items[i]), 1);
    EXPECT_EQ(RunningQVLoaders, 0); // nothing starts before the first retry tick
    int maxRunning = 0;
    ASSERT_TRUE(WaitUntil(
        [&] { return std::all_of(layouts.begin(), layouts.end(), [](auto* l) { return l->GGraphicCalculated; }); },
        &maxRunning));
    // Joins both samplings of the peak. Exactly 5 is required: 6 would break the limit, and 4
    // would mean that the places were not all used although eight layouts were waiting.
    EXPECT_EQ(std::max(maxRunning, recorder.MaxRunning), 5);
    for (TQClass_QVLayout* layout : layouts) {
        EXPECT_NE(layout->Graphic(), nullptr);
        EXPECT_FALSE(layout->HasRetryTimer());
    }
    // One parse for each file, however often its layout had to retry.
    EXPECT_EQ(recorder.Parses, 8);
    EXPECT_FALSE(recorder.Overlap);
    EXPECT_FALSE(recorder.ParseOffUIThread);
}

// Takes the view and the tree away while loaders run. The loaders must finish by themselves and
// must not touch the items any more.
TEST_F(QuickViewLayoutTest, ARunningLoaderIsNeverCancelledAndOutlivesItsTree) {
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(WriteLayoutFolder(4));
    const std::vector<TQClass_QVLayout*> layouts = LayoutsOf(folder);
    std::vector<TestListItem> items(4);
    // No hold here, and four is below the limit of five, so each call starts its loader at once
    // and answers 2.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(layouts[i]->ExecuteGraphicLoader(&items[i]), 2);
    EXPECT_EQ(layouts[0]->ExecuteGraphicLoader(&items[0]), 1); // loading: answers 1
    EXPECT_EQ(RunningQVLoaders, 4);
    // the view moves on: it detaches its items, and the tree goes while the loaders still run
    for (TQClass_QVLayout* layout : layouts) layout->RemoveFromListItem();
    // No event has been served since the loaders were started, so no result can have been handed
    // back yet. That makes the zero redraws at the end a firm expectation and not a matter of
    // timing.
    Tree.reset();
    // The count reaches 0 with no tree left to receive the results, so a loader has to keep
    // whatever it needs to finish and may not reach it through its layout.
    EXPECT_TRUE(WaitUntil([] { return RunningQVLoaders == 0; }));
    for (const TestListItem& item : items) EXPECT_EQ(item.Redraws, 0);
}

// The synchronous way to load. The answer tells whether this call did the loading, not whether it
// succeeded: the damaged L2 also answers true and leaves a null graphic with an error text.
// Callers have to check Graphic() themselves.
TEST_F(QuickViewLayoutTest, GraphicNeededLoadsAtOnceAndThenAnswersFalse) {
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(WriteLayoutFolder(2, {2}));
    const std::vector<TQClass_QVLayout*> layouts = LayoutsOf(folder);
    EXPECT_TRUE(layouts[0]->GraphicNeeded());
    ASSERT_NE(layouts[0]->Graphic(), nullptr);
    EXPECT_EQ(layouts[0]->Graphic()->Description(), QStringLiteral("L1"));
    EXPECT_FALSE(layouts[0]->GraphicNeeded());
    EXPECT_TRUE(layouts[1]->GraphicNeeded());
    EXPECT_EQ(layouts[1]->Graphic(), nullptr);
    EXPECT_FALSE(layouts[1]->LoadException.isEmpty());
    // Loading on demand takes none of the places that background loaders share.
    EXPECT_EQ(RunningQVLoaders, 0);
}

TEST_F(QuickViewLayoutTest, TakingObjectsEmptiesTheImageMapsServiceQueryAndKeepsTheStartIndexInTheTree) {
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(WriteLayoutFolder(1));
    TQClass_QVLayout* layout = LayoutsOf(folder)[0];
    ASSERT_TRUE(layout->GraphicNeeded());
    ASSERT_NE(layout->Graphic()->LinkMapItems(), nullptr);
    // Filled beforehand so that its clearing can be seen; a fresh map might have had an empty
    // query anyway.
    layout->Graphic()->LinkMapItems()->ServiceQuery = QStringLiteral("page=2&obj=B1");
    layout->ObjectStartIndex = 3;
    layout->AssignQVQOMObjects(false);
    EXPECT_TRUE(layout->Graphic()->LinkMapItems()->ServiceQuery.isEmpty());
    // The start index moves from the layout to the tree's configuration, where it outlasts this
    // layout.
    EXPECT_EQ(Tree->Config()->LastObjectStartIndex, 3);
}

// Layouts of a list come from a list that is already in memory, so they need neither loader nor
// timer. The test also covers an entry whose id the list does not contain.
TEST_F(QuickViewLayoutTest, ListLayoutsAreReadyAtOnceAndNameTheirListLayout) {
    TQClass_QVLayoutFolder* root = Tree->AddLayoutList(WriteLayoutList());
    ASSERT_NE(root, nullptr);
    // Run before any graphic is read. An entry reached through COMLayoutNeeded gets prepared
    // without this call, as the test of outside names shows.
    Tree->PrepareAllLayouts();
    EXPECT_EQ(root->GetUserClassName(), QStringLiteral("Site"));
    EXPECT_EQ(root->GetImageIndex(), 144);
    // the report folder first, then the all-layouts folder with its entries by name
    ASSERT_EQ(root->FolderObjects()->Count(), 2);
    auto* report = dynamic_cast<TQClass_QVLayoutFolder*>(root->FolderObjects()->At(0));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->LayoutFolderType, TQVLayoutFolderType::qvlft_report);
    const std::vector<TQClass_QVLayout*> reportLayouts = LayoutsOf(report);
    ASSERT_EQ(reportLayouts.size(), 2u);
    // B comes first because the report keeps its own id order, 2 before 1, and is not sorted by
    // name.
    EXPECT_EQ(reportLayouts[0]->GetUserClassName(), QStringLiteral("B"));
    EXPECT_EQ(reportLayouts[0]->ExecuteGraphicLoader(nullptr), 0);
    EXPECT_FALSE(reportLayouts[0]->HasRetryTimer());
    EXPECT_EQ(RunningQVLoaders, 0);
    ASSERT_NE(reportLayouts[0]->Graphic(), nullptr);
    EXPECT_TRUE(reportLayouts[0]->Graphic()->IsQuickLayout());
    // Empty because the layout is stored inside the list file and has no file of its own; code
    // that needs a path must use the list's.
    EXPECT_TRUE(reportLayouts[0]->LayoutFileName().isEmpty());

    // a list layout whose document has no name and whose id is gone is "???"
    TQClass_QVLayout* orphan = report->AddLayout();
    orphan->SetParentLayoutList(root->PLayoutList);
    // The list holds ids 1 and 2 only, so 77 finds nothing, and as the entry was never given a
    // graphic there is no description to fall back on.
    orphan->LayoutListID = 77;
    EXPECT_EQ(orphan->GetUserClassName(), QStringLiteral("???"));
    auto source = NewLayout(QStringLiteral("X"));
    // The lambda closes the file before the save is tried, so that an open handle can't get in the
    // way of writing. If opening fails the result is empty, and the comparison at the end then
    // fails instead of passing unnoticed.
    const QByteArray before = [&] {
        QFile f(root->SourceName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Written out instead of using EXPECT_THROW because the message is checked as well.
    // ADD_FAILURE is reached only when the save returns normally.
    try {
        orphan->SaveQVWork(*source, false);
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("IERR:LayoutListID"));
    }
    QFile after(root->SourceName);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Equal bytes show that the unknown id is noticed before the list file is written.
    EXPECT_EQ(after.readAll(), before);
}

// Outside names have the form kind, colon, name, then optionally a bar and the list's path; a
// plain path names a layout file. Kind and name are matched in any case, as "layout:A" and
// "REPORT:r1" show.
TEST_F(QuickViewLayoutTest, OutsideNamesFindOrAddTheirLayoutsAndReportWhatIsMissing) {
    Tree->AddFolder(WriteLayoutFolder(1));
    const QString list = WriteLayoutList();
    TQClass_QVLayoutFolder* parentReport = nullptr;

    // The list is not in the tree yet, so this call adds it before looking for A. A name of the
    // LAYOUT kind leaves parentReport null.
    TQClass_QVLayout* layout = Tree->COMLayoutNeeded(QStringLiteral("layout:A|") + list, false, parentReport);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("A"));
    EXPECT_EQ(parentReport, nullptr);
    EXPECT_TRUE(layout->GGraphicCalculated); // the run-time root is prepared
    // the list root is sorted before the folder
    EXPECT_EQ(Tree->LayoutFolders()->Folder(0)->LayoutFolderType, TQVLayoutFolderType::qvlft_LayoutList);

    // A report's name answers its first layout, here id 2 and so B, and hands the report folder
    // back through the last argument so the caller can go on to the others.
    layout = Tree->COMLayoutNeeded(QStringLiteral("REPORT:r1|") + list, false, parentReport);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("B"));
    ASSERT_NE(parentReport, nullptr);
    EXPECT_EQ(parentReport->FolderName(), QStringLiteral("R1"));
    EXPECT_EQ(Tree->LayoutFolders()->Count(), 2); // the list is not added twice
    // Without a bar and path, the name is looked up in the lists that the tree already has.
    EXPECT_EQ(Tree->COMLayoutNeeded(QStringLiteral("LAYOUT:B"), false, parentReport)->GetUserClassName(),
              QStringLiteral("B"));
    const QString file = PathOf(QStringLiteral("Site/L1.QLO"));
    // The folder was added at the start, so the path must lead to its existing entry and not to a
    // second one for the same file.
    EXPECT_EQ(Tree->COMLayoutNeeded(file, false, parentReport), Tree->FindLayoutFile(file));

    struct Case {
        QString Text;
        quint16 Error;
    };
    // The first two texts name files that do not exist. The last two name a layout and a report
    // that the known lists lack. The two situations must be told apart by their error numbers.
    const Case cases[] = {
        {QStringLiteral("LAYOUT:A|") + PathOf(QStringLiteral("Missing.QLL")), 1686},
        {PathOf(QStringLiteral("Missing.QLO")), 1686},
        {QStringLiteral("LAYOUT:Nope|") + list, 3304},
        {QStringLiteral("REPORT:Nope"), 3304},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(ErrorNumber([&] { Tree->COMLayoutNeeded(c.Text, false, parentReport); }), c.Error);
    }
}

TEST_F(QuickViewLayoutTest, NamesAndTheSaveAsFileName) {
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(WriteLayoutFolder(1));
    TQClass_QVLayout* layout = LayoutsOf(folder)[0];
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("L1"));
    // The slash and the dot are both replaced with underscores, so "A/B.C" becomes A_B_C.QLO in
    // the layout's own folder. A slash left in place would point to a subfolder, and a dot would
    // look like the start of an extension.
    EXPECT_EQ(layout->GetSaveAsNewFileName(QStringLiteral("A/B.C")), PathOf(QStringLiteral("Site/A_B_C.QLO")));
    // A layout outside any tree has nowhere to get objects from, so asking for them throws, while
    // its ImmediateCalculate falls back to true.
    EXPECT_THROW(CreateRoot<TQClass_QVLayout>()->QOMObjects(), Exception);
    EXPECT_TRUE(CreateRoot<TQClass_QVLayout>()->ImmediateCalculate());
    // Set on the folder and read through the layout: inside a tree the folder's value decides.
    folder->SetImmediateCalculate(false);
    EXPECT_FALSE(layout->ImmediateCalculate());
    EXPECT_TRUE(layout->GetFrameMainHint().startsWith(QStringLiteral("The selected objects")));
}

// The report folder and the all-layouts folder inside a list have no source of their own, and they
// share a single value. Changing it on one changes it on the other, but not on the list's root.
TEST_F(QuickViewLayoutTest, TheFoldersOfAListShareOneImmediateCalculateThatEachNewFolderSets) {
    const QString list = WriteLayoutList();
    TQClass_QVLayoutFolder* root = Tree->AddLayoutList(list);
    ASSERT_NE(root, nullptr);
    std::vector<TQClass_QVLayoutFolder*> folders;
    for (TQ_Object* item : root->FolderObjects()->Items())
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item)) folders.push_back(folder);
    ASSERT_GE(folders.size(), 2u);
    // Written on the first folder and read on the last, so only a shared value can make the next
    // check pass.
    folders.front()->SetImmediateCalculate(false);
    EXPECT_FALSE(folders.back()->ImmediateCalculate()) << "one value for the folders without source";
    EXPECT_TRUE(root->ImmediateCalculate()) << "the list's root has its own";
    // the tree built again: its new folders start with true
    Tree->RefreshRunTimeFolder(TQVLayoutFolderType::qvlft_LayoutList, list);
    // Looked up again because root and folders point into the tree as it was before the refresh.
    // The shared value was false until then, so true below can only come from building the new
    // folders.
    TQClass_QVLayoutFolder* again = Tree->FindARootFolder(TQVLayoutFolderType::qvlft_LayoutList, list);
    ASSERT_NE(again, nullptr);
    for (TQ_Object* item : again->FolderObjects()->Items()) {
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item)) {
            EXPECT_TRUE(folder->ImmediateCalculate()) << folder->GetUserClassName().toStdString();
        }
    }
}

// Sends a configuration through the registry and back. The user's own folders are stored, while
// those from the INI file are left out on saving and added again on restoring.
TEST_F(QuickViewLayoutTest, TheConfigurationKeepsTheUsersOwnEntriesInTheRegistry) {
    const QString key = QStringLiteral("ChildWindows\\GRFMAIN");
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    const QString iniFolder = WriteLayoutFolder(1);
    QuarvoConfig->SystemLayoutFolders.Add(iniFolder);
    auto config = CreateRoot<TQClass_QVLayoutsConfig>();
    // A new configuration already holds the default layout folder as its first entry; it is
    // removed so that the stored entries start with the user's own.
    config->LayoutFolders()->SetItems(TStringList());
    config->LayoutFolders()->AddString(QStringLiteral("/own/folder"));
    // The INI folder is put among the user's entries on purpose, to show that saving filters it
    // out: only E0 is written and E1 stays empty.
    config->LayoutFolders()->AddString(iniFolder);
    config->LayoutLists()->AddString(QStringLiteral("/own/list.QLL"));
    config->LastLayoutList = QStringLiteral("/own/list.QLL");
    config->LastLayoutParent = QStringLiteral("REPORT:R1");
    config->LastLayout = QStringLiteral("B");
    config->AutoFullScreenType = QVLConfigAutoFullScreenType::qvft_ever;
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(UserRegReadString(key, QStringLiteral("QVLayoutFolders"), QStringLiteral("E0"), QString()),
              QStringLiteral("/own/folder"));
    // the INI folder is not stored
    EXPECT_TRUE(UserRegReadString(key, QStringLiteral("QVLayoutFolders"), QStringLiteral("E1"), QString()).isEmpty());

    auto restored = CreateRoot<TQClass_QVLayoutsConfig>();
    restored->REGRestore(QVLConfigRegOption::CRG_FullSave);
    TStringList folders;
    restored->LayoutFolders()->GetItems(folders, false);
    ASSERT_EQ(folders.Count(), 2); // the own folder, then the existing INI folder
    EXPECT_EQ(folders[0], QStringLiteral("/own/folder"));
    EXPECT_EQ(folders[1], iniFolder);
    EXPECT_EQ(restored->LayoutLists()->GetString(0), QStringLiteral("/own/list.QLL"));
    EXPECT_EQ(restored->LastLayoutParent, QStringLiteral("REPORT:R1"));
    EXPECT_EQ(restored->LastLayout, QStringLiteral("B"));
    EXPECT_EQ(restored->AutoFullScreenType, QVLConfigAutoFullScreenType::qvft_ever);

    // an empty list is stored as "Empty" and keeps the default folder out; an unknown mode changes nothing
    restored->LayoutFolders()->SetItems(TStringList());
    restored->REGSave(QVLConfigRegOption::CRG_FullSave);
    // Written after REGSave, which would otherwise overwrite it with the mode of the restored
    // object.
    UserRegWriteInteger(key, QStringLiteral("QVLayoutOptions"), QStringLiteral("QVFullScreenMode"), 7);
    // With the INI folder still present, the restore would add it and the count checked below
    // would be 1 instead of 0.
    QuarvoConfig->SystemLayoutFolders.Clear();
    auto empty = CreateRoot<TQClass_QVLayoutsConfig>();
    EXPECT_EQ(empty->LayoutFolders()->GetString(0), QuarvoConfig->GetConfigSystem()->LayoutFolder());
    empty->REGRestore(QVLConfigRegOption::CRG_FullSave);
    folders.Clear();
    empty->LayoutFolders()->GetItems(folders, false);
    EXPECT_EQ(folders.Count(), 0);
    // The fresh object's own mode stays because 7 matches no known mode. The next step differs:
    // with the whole section gone, restoring does change the mode.
    EXPECT_EQ(empty->AutoFullScreenType, QVLConfigAutoFullScreenType::qvft_never);
    // a missing mode reads as 3
    UserRegEraseSection(key, QStringLiteral("QVLayoutOptions"));
    empty->REGRestore(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(empty->AutoFullScreenType, QVLConfigAutoFullScreenType::qvft_startportallayout);
}

// Saves through one tree's configuration and builds a second tree from the registry, with a
// damaged and a missing list among the sources.
TEST_F(QuickViewLayoutTest, TheTreeIsBuiltFromTheConfigurationAndCollectsTheErrorsOfBrokenLists) {
    const QString folder = WriteLayoutFolder(2);
    const QString list = WriteLayoutList();
    const QString broken = PathOf(QStringLiteral("Broken.QLL"));
    WriteBytes(broken, QByteArray("no list"));
    TQClass_QVLayoutsConfig* config = Tree->Config();
    // The damaged list stands before the good one, so the test also shows that its error does not
    // stop the lists after it.
    config->LayoutLists()->AddString(broken);
    config->LayoutLists()->AddString(list);
    config->LayoutLists()->AddString(PathOf(QStringLiteral("Gone.QLL"))); // skipped without a message
    config->LayoutFolders()->SetItems(TStringList());
    config->LayoutFolders()->AddString(folder);
    config->LastLayout = folder + QStringLiteral("/l2.qlo"); // a layout file: no list, its name in any case
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
    // Installed only after the files have been written, so it counts the steps of the build alone.
    LoaderRecorder recorder;
    recorder.Install();

    auto tree = CreateRoot<TQClass_QVLayouts>();
    TStringList errors;
    tree->PrepareFromConfig(errors);
    EXPECT_GT(errors.Count(), 0);
    // Three lists and one folder are configured, but only two roots appear: neither the damaged
    // nor the missing list leaves an empty root behind.
    ASSERT_EQ(tree->LayoutFolders()->Count(), 2); // the list root, then the folder
    EXPECT_EQ(tree->LayoutFolders()->Folder(0)->LayoutFolderType, TQVLayoutFolderType::qvlft_LayoutList);
    EXPECT_EQ(tree->LayoutFolders()->Folder(1)->SourceName, folder);
    EXPECT_EQ(LayoutsOf(tree->LayoutFolders()->Folder(1)).size(), 2u);
    // The path was stored as l2.qlo and still finds L2.QLO, the second entry. The object is set
    // during the build, before any layout is loaded.
    EXPECT_EQ(tree->Config()->LastLayoutObject, LayoutsOf(tree->LayoutFolders()->Folder(1))[1]);
    EXPECT_EQ(recorder.Parses, 0); // building reads no layout file
}

// What the progress window shows each time it lets events through while it runs.
struct TProgressView {
    QString Caption, Line1, Line2;
    int Max = 0;
    bool Cancel = false;
};
// Samples the progress window with a timer of interval 0, which fires whenever the running work
// lets events through. The work shares this thread, so steps between two such moments go unseen.
// The watch must be made before the work starts, and the action must outlive it.
class TProgressWatch {
public:
    std::vector<TProgressView> Seen;
    std::function<void()> OnTick;
    explicit TProgressWatch(TQAction& ABusy) {
        Timer.setInterval(0);
        QObject::connect(&Timer, &QTimer::timeout, [this, &ABusy] {
            // Runs before the usage check, so a test's hook is called even while no progress is
            // shown; only the sampling needs a window in use.
            if (OnTick) OnTick();
            if (ABusy.UsageCnt() == 0) return;
            Seen.push_back({ABusy.Window()->windowTitle(), ABusy.AL1()->Caption(), ABusy.AL2()->Caption(),
                            ABusy.PF1()->maximum(),
                            ABusy.StartOptions().Contains(TQDActionOption::qdaOpt_AllowCancel)});
        });
        Timer.start();
    }
    // Asks only whether a view was seen at some time. The number and spacing of the samples depend
    // on timing and can't be checked.
    bool Showed(const std::function<bool(const TProgressView&)>& AView) const {
        return std::any_of(Seen.begin(), Seen.end(), AView);
    }

private:
    // Declared last and therefore destroyed first, which ends the connection while Seen and OnTick
    // still exist.
    QTimer Timer;
};

// Goes through cancelling before a scan, a full build from the configuration, a list added at run
// time, and cancelling in the middle of a scan.
TEST_F(QuickViewLayoutTest, TheBuildShowsItsStepsInTheProgressWindowAndAFolderScanCanBeCancelled) {
    const QString folder = WriteLayoutFolder(3);
    const QString list = WriteLayoutList();
    // cancelled before: a folder is not scanned at all
    ProgressCancelled = true;
    {
        auto tree = CreateRoot<TQClass_QVLayouts>();
        // A cancelled scan still gives back the folder's entry; it just has no layouts. A caller
        // can't tell a cancelled folder from an empty one by a null pointer.
        TQClass_QVLayoutFolder* skipped = tree->AddFolder(folder);
        ASSERT_NE(skipped, nullptr);
        EXPECT_TRUE(LayoutsOf(skipped).empty());
    }
    // Cleared before the build below, since the flag would otherwise stop the scan of its folder
    // too.
    ProgressCancelled = false;

    TQClass_QVLayoutsConfig* config = Tree->Config();
    config->LayoutLists()->AddString(list);
    config->LayoutFolders()->SetItems(TStringList());
    config->LayoutFolders()->AddString(folder);
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
    const ScopedValue enabled(ProgressWindowEnabled, true);
    // Here QAction is the program's global progress object and not Qt's class of that name. The
    // build reports to it, so it must exist before the first watch is made.
    QAction = new TQAction;
    const QString wait = GetText(1997);
    // The build from the configuration shows the folder's path shortened to 40 characters, while
    // adding a folder at run time shows it in full, as the last check expects.
    const QString shownFolder = ShortenFileName(folder, 40);
    {
        TProgressWatch watch(*QAction);
        auto tree = CreateRoot<TQClass_QVLayouts>();
        TStringList errors;
        tree->PrepareFromConfig(errors);
        // A count of 0 means that each start of the progress window was matched by a stop,
        // including those of nested steps.
        EXPECT_EQ(QAction->UsageCnt(), 0) << "stopped";
        ASSERT_FALSE(watch.Seen.empty());
        EXPECT_TRUE(watch.Showed([&](const TProgressView& V) { return V.Caption == wait && V.Cancel; }));
        // the list (lists + 1), its four entries (entries + 1), the folder (folders + 1), then its files below
        EXPECT_TRUE(watch.Showed([&](const TProgressView& V) { return V.Line1 == list && V.Max == 2; }));
        // The list has four entries: A and B under all layouts, B and A under the report. With one
        // added, the maximum is 5.
        EXPECT_TRUE(watch.Showed([&](const TProgressView& V) { return V.Line1 == QLatin1String("B") && V.Max == 5; }));
        EXPECT_TRUE(watch.Showed([&](const TProgressView& V) { return V.Line1 == shownFolder && V.Max == 2; }));
        EXPECT_TRUE(watch.Showed([&](const TProgressView& V) {
            return V.Line1 == shownFolder && V.Line2 == QLatin1String("L2");
        }));
    }
    {
        // a list added at run time cannot be cancelled; its entries are the steps
        TProgressWatch watch(*QAction);
        Tree->AddRunTimeFolder(TQVLayoutFolderType::qvlft_LayoutList, list);
        EXPECT_TRUE(watch.Showed([&](const TProgressView& V) { return V.Line1 == list && !V.Cancel; }));
        EXPECT_TRUE(watch.Showed([&](const TProgressView& V) { return V.Line1 == QLatin1String("A") && V.Max == 5; }));
    }
    // cancelled while the folder's first layout is added: the folder keeps that one
    TProgressWatch watch(*QAction);
    // Cancels as soon as the new root can be found and has a layout. This relies on the root
    // joining the tree before its files are scanned and on events being served after each file;
    // until then the lookup may answer null.
    watch.OnTick = [&] {
        if (TQClass_QVLayoutFolder* root = Tree->FindARootFolder(TQVLayoutFolderType::qvlft_folder, folder);
            root && !LayoutsOf(root).empty())
            ProgressCancelled = true;
    };
    TQClass_QVLayoutFolder* scanned = Tree->AddRunTimeFolder(TQVLayoutFolderType::qvlft_folder, folder);
    ASSERT_NE(scanned, nullptr);
    // Of three files exactly one is kept: the flag is read again before the second file, and what
    // was already added is not taken back.
    EXPECT_EQ(LayoutsOf(scanned).size(), 1u);
    EXPECT_TRUE(watch.Showed([&](const TProgressView& V) { return V.Line1 == folder && V.Cancel; }));
}

TEST_F(QuickViewLayoutTest, TheGlobalRootsMakeTheLockAndFreeTheTree) {
    // SetUp has already made the loader lock, so it is freed first; only then does the check after
    // the hook prove that the hook makes it.
    FreeQuickViewLayouts();
    EXPECT_EQ(QVLoaderLock, nullptr);
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateQuickViewLayouts);
    EXPECT_NE(QVLoaderLock, nullptr);
    // Hands the tree over to the global, which owns it from here on; the free hook below deletes
    // it.
    ReplaceGlobalQVLayouts(CreateRoot<TQClass_QVLayouts>());
    // the shell's shut-down writes the built tree's configuration
    GlobalQVLayouts->Config()->LayoutLists()->AddString(QStringLiteral("/own/list.QLL"));
    ASSERT_TRUE(WriteQuickViewRegConfigHook);
    // Called directly in place of a real shut-down. The entry was added only in memory, so finding
    // it in the registry proves that the hook writes the configuration.
    WriteQuickViewRegConfigHook();
    EXPECT_EQ(UserRegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("QVLayoutLists"),
                                QStringLiteral("E0"), QString()),
              QStringLiteral("/own/list.QLL"));
    TQClass_QVLayoutFolder* folder = GlobalQVLayouts->AddFolder(WriteLayoutFolder(2));
    // Loaders may be started without a list item. They are still running when the hook below is
    // called, and no event is served in between, so the hook itself has to see them to their end
    // before it frees the lock.
    for (TQClass_QVLayout* layout : LayoutsOf(folder)) layout->ExecuteGraphicLoader(nullptr);
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_FreeQuickViewLayouts);
    EXPECT_EQ(GlobalQVLayouts, nullptr);
    EXPECT_EQ(QVLoaderLock, nullptr);
    EXPECT_EQ(RunningQVLoaders, 0);
    // Brings back the state that SetUp had left, for the tear-down that follows.
    CreateQuickViewLayouts();
}

// Saves under a new name for both kinds of layout. A file layout becomes a new file beside the old
// one; a list layout becomes a new member of its list, and the whole list is written.
TEST_F(QuickViewLayoutTest, SaveAsAddsANewLayoutBesideTheEditedOneAndRemembersIt) {
    // a layout file: a new file in the layout's folder and a new entry, sorted in, remembered as the last layout
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(WriteLayoutFolder(2));
    TQClass_QVLayout* layout = LayoutsOf(folder)[1];
    ASSERT_TRUE(layout->GraphicNeeded());
    // Editing works on a copy, so the graphic shown by the original entry stays as it was.
    auto work = layout->Graphic()->GetCopyOfGraphic(true, false);
    // Set so that the check after the save can show that a successful save clears the mark on the
    // work copy.
    work->IsBadGraph = true;
    EXPECT_FALSE(layout->HasSaveAsNewName(QStringLiteral("A/1")));
    TQClass_QVLayout* added = layout->SaveQVWorkAs(*work, QStringLiteral("A/1"));
    ASSERT_NE(added, nullptr);
    const QString file = PathOf(QStringLiteral("Site/A_1.QLO"));
    EXPECT_EQ(added->FileName, file);
    EXPECT_FALSE(work->IsBadGraph);
    EXPECT_TRUE(layout->HasSaveAsNewName(QStringLiteral("a/1")));
    // "A/1" sorts before L1 and L2, so the new entry moves to the front and layout is now at
    // position 2. Positions taken before a save can't be used afterwards.
    EXPECT_EQ(LayoutsOf(folder)[0], added) << "the entries stay sorted by name";
    ASSERT_NE(added->Graphic(), nullptr);
    EXPECT_TRUE(added->Graphic()->IsQuickLayout());
    EXPECT_TRUE(added->GGraphicCalculated);
    EXPECT_EQ(Tree->Config()->LastLayoutObject, added);
    EXPECT_EQ(Tree->Config()->LastLayout, file);
    // Read back from the file, since the entry's own graphic would not prove that anything was
    // written. The description keeps the slash that the file name had to give up.
    auto reread = CreateRoot<TQClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    EXPECT_EQ(reread->Description(), QStringLiteral("A/1"));

    // a list layout: a new layout of the list, the whole list written, an entry in its all-layouts folder
    TQClass_QVLayoutFolder* root = Tree->AddLayoutList(WriteLayoutList());
    Tree->PrepareAllLayouts();
    TQClass_QVLayoutFolder* report = nullptr;
    TQClass_QVLayout* listLayout = root->FindLayoutListLayout(QStringLiteral("LAYOUT:A"), report);
    ASSERT_NE(listLayout, nullptr);
    auto listWork = listLayout->Graphic()->GetCopyOfGraphic(true, false);
    TQClass_QVLayout* listAdded = listLayout->SaveQVWorkAs(*listWork, QStringLiteral("C"));
    ASSERT_NE(listAdded, nullptr);
    EXPECT_EQ(listAdded->ParentQLL(), root->PLayoutList);
    // The list used ids 1 and 2, so the new layout gets 3, and the shown copy carries the same id
    // as the entry.
    EXPECT_EQ(listAdded->LayoutListID, 3);
    EXPECT_EQ(listAdded->Graphic()->LListID(), 3);
    // the shown copy finds the list on its parent chain but is none of its layouts
    EXPECT_EQ(listAdded->Graphic()->ParentQuarvo, root->PLayoutList->Layouts());
    EXPECT_EQ(listAdded->Graphic()->GetParentClass<TQClass_LayoutList>(), root->PLayoutList);
    EXPECT_EQ(root->PLayoutList->Layouts()->IndexOf(listAdded->Graphic()), -1);
    EXPECT_EQ(root->FindLayoutListLayout(QStringLiteral("LAYOUT:C"), report), listAdded);
    // Loaded into a separate list object, so that the result comes from the file and not from the
    // list in the tree.
    auto list = CreateRoot<TQClass_LayoutList>();
    list->LoadQuarvoClassFromFile(root->SourceName, true);
    ASSERT_NE(list->GetLayoutByLListID(3, false), nullptr);
    EXPECT_EQ(list->GetLayoutByLListID(3, false)->Description(), QStringLiteral("C"));
    EXPECT_EQ(Tree->Config()->LastLayoutList, root->SourceName);
    // The new entry went into the folder of all layouts, so no report is remembered as its parent.
    // For a list layout the last layout is its name, and the list's path is kept apart.
    EXPECT_TRUE(Tree->Config()->LastLayoutParent.isEmpty());
    EXPECT_EQ(Tree->Config()->LastLayout, QStringLiteral("C"));

    // outside a folder there is nowhere to save to
    auto loose = CreateRoot<TQClass_QVLayout>();
    EXPECT_EQ(loose->SaveQVWorkAs(*listWork, QStringLiteral("D")), nullptr);
}

// The same list layout can be shown by several entries. Saving through one of them must renew the
// others that show it and leave entries of other layouts alone.
TEST_F(QuickViewLayoutTest, SavingAListLayoutRefreshesItsOtherEntriesAndTheLastLayoutIsFoundAgain) {
    const QString path = WriteLayoutList();
    TQClass_QVLayoutsConfig* config = Tree->Config();
    // Set before the list is added, because the remembered entry is looked up while the list's
    // folders are built. The lower-case texts show that this search ignores case.
    config->LastLayoutList = path;
    config->LastLayoutParent = QStringLiteral("report:r1");
    config->LastLayout = QStringLiteral("a");
    TQClass_QVLayoutFolder* root = Tree->AddLayoutList(path);
    Tree->PrepareAllLayouts();
    TQClass_QVLayoutFolder* report = nullptr;
    TQClass_QVLayout* inReport = root->FindLayoutListLayout(QStringLiteral("REPORT:R1"), report);
    ASSERT_NE(inReport, nullptr); // B, the first of the report
    const std::vector<TQClass_QVLayout*> reportEntries = LayoutsOf(report);
    ASSERT_EQ(reportEntries.size(), 2u);
    EXPECT_EQ(config->LastLayoutObject, reportEntries[1]) << "A of the report, not A of all layouts";
    // Remembering an entry writes the names as the list has them, so "report:r1" turns into
    // "REPORT:R1".
    config->MerkeLastLayout(inReport);
    EXPECT_EQ(config->LastLayoutParent, QStringLiteral("REPORT:R1"));
    EXPECT_EQ(config->LastLayout, QStringLiteral("B"));

    // B saved from the report: B of all layouts shows the saved graphic too, A stays
    GlobalQVLayouts = Tree.get();
    // The global only borrows the tree. The guard clears it when the test ends, also when an
    // ASSERT leaves early, so that it never points to the tree that TearDown deletes.
    const auto releaseGlobal = qScopeGuard([] { GlobalQVLayouts = nullptr; });
    TQClass_QVLayout* allB = root->FindLayoutListLayout(QStringLiteral("LAYOUT:B"), report);
    TQClass_QVLayout* allA = root->FindLayoutListLayout(QStringLiteral("LAYOUT:A"), report);
    // Kept for comparing addresses only. The save may replace the graphic and free the old one, so
    // these pointers must not be followed afterwards.
    const TQClass_Graphic* oldAllB = allB->Graphic();
    const TQClass_Graphic* oldAllA = allA->Graphic();
    auto work = inReport->Graphic()->GetCopyOfGraphic(true, false);
    // The layouts written by the helper have no objects, so this one rectangle makes a count of 1
    // enough to recognise the saved graphic.
    work->OBJECTS_AddRectangle(work->GraphicObjects(), 100, 100, 200, 200, 1, nullptr);
    inReport->SaveQVWork(*work, true);
    EXPECT_NE(allB->Graphic(), oldAllB);
    EXPECT_EQ(allB->Graphic()->GraphicObjects()->Count(), 1);
    EXPECT_TRUE(allB->Graphic()->IsQuickLayout());
    EXPECT_EQ(allA->Graphic(), oldAllA);

    // the run-time root goes with its list and comes back fresh
    const int lists = Tree->LayoutLists()->Count();
    Tree->DeleteRunTimeFolder(TQVLayoutFolderType::qvlft_LayoutList, path);
    EXPECT_EQ(Tree->LayoutFolders()->Count(), 0);
    EXPECT_EQ(Tree->LayoutLists()->Count(), lists - 1);
    // The remembered entry belonged to the deleted root, so the pointer has to be cleared along
    // with it.
    EXPECT_EQ(config->LastLayoutObject, nullptr);
    // The root was just deleted, so refreshing must also be able to add a root that is not there.
    // The rectangle found below can only come from the file that SaveQVWork wrote.
    TQClass_QVLayoutFolder* again = Tree->RefreshRunTimeFolder(TQVLayoutFolderType::qvlft_LayoutList, path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Tree->LayoutFolders()->Count(), 1);
    EXPECT_EQ(again->FindLayoutListLayout(QStringLiteral("LAYOUT:B"), report)->Graphic()->GraphicObjects()->Count(), 1)
        << "the stored list is read again";
}

// Runs a set of favoured layouts through its states: first use, the same set again, another set,
// and none. The identity stored in LastFavouredLayouts lets the tree tell a repeated set from a
// new one.
TEST_F(QuickViewLayoutTest, FavouredLayoutsSwitchTheTreeAndSelectTheStartLayout) {
    const QString list = WriteLayoutList();
    Tree->AddLayoutList(list);
    Tree->PrepareAllLayouts();
    const auto favoured = [&](std::initializer_list<std::pair<QString, bool>> AItems) {
        auto set = CreateRoot<TQClass_FavouredLayouts>();
        for (const auto& [name, start] : AItems) {
            auto* item = set->AddClassToCollection<TQClass_FavouredLayout>();
            // Each text is split at its first bar: "LAYOUT:A|/x/Site.QLL" gives the file
            // /x/Site.QLL and the name LAYOUT:A.
            item->SetFavLayoutFile(name.section(QLatin1Char('|'), 1));
            item->SetFavLayoutName(name.section(QLatin1Char('|'), 0, 0));
            item->SetIsStartLayout(start);
        }
        return set;
    };
    auto set = favoured({{QStringLiteral("LAYOUT:A|") + list, false},
                         {QStringLiteral("REPORT:R1|") + list, true},
                         {QStringLiteral("LAYOUT:A|") + PathOf(QStringLiteral("Gone.QLL")), false}});
    TQClass_QVLayoutsConfig* config = Tree->Config();
    config->AutoFullScreenType = QVLConfigAutoFullScreenType::qvft_startlayout;
    TStringList errors;
    bool fullScreen = false;
    // Three items give two active entries and one error. The full-screen answer is true because
    // the set has a start layout and the configuration asks for full screen with one.
    Tree->HandleFavouredLayouts(set.get(), errors, fullScreen);
    EXPECT_TRUE(Tree->ShowFavouredLayouts);
    EXPECT_EQ(Tree->GetUserClassName(), GetText(1058));
    EXPECT_EQ(Tree->GetImageIndex(), 291);
    EXPECT_EQ(Tree->GetFrameClass(nullptr), TQFrame_QVLayoutsFavoured::Class());
    EXPECT_EQ(errors.Count(), 1) << "the missing list is one error, the others are found";
    ASSERT_EQ(Tree->ActiveFavouredLayouts.size(), 2u);
    EXPECT_EQ(Tree->ActiveFavouredLayouts[0].Object->GetUserClassName(), QStringLiteral("A"));
    auto* report = dynamic_cast<TQClass_QVLayoutFolder*>(Tree->ActiveFavouredLayouts[1].Object);
    ASSERT_NE(report, nullptr) << "a report's layout is offered through its report folder";
    EXPECT_EQ(report->FolderName(), QStringLiteral("R1"));
    EXPECT_EQ(Tree->LastFavouredLayouts, set->GetFullIdent());
    EXPECT_TRUE(fullScreen);

    // the same set again keeps what was remembered; another set clears it
    auto* remembered = dynamic_cast<TQClass_QVLayout*>(Tree->ActiveFavouredLayouts[0].Object);
    // Gives the tree something to lose: the repeated set must keep this entry, and the different
    // set further down must drop it.
    config->LastLayoutObject = remembered;
    config->AutoFullScreenType = QVLConfigAutoFullScreenType::qvft_never;
    errors.Clear();
    Tree->HandleFavouredLayouts(set.get(), errors, fullScreen);
    EXPECT_EQ(config->LastLayoutObject, remembered);
    // The set still names the missing list, but a repeated set does not report it a second time.
    EXPECT_EQ(errors.Count(), 0);
    // The variable was true after the first call, so the method has to write the answer in both
    // cases and not only when it is true.
    EXPECT_FALSE(fullScreen);
    auto other = favoured({{QStringLiteral("LAYOUT:B|") + list, false}});
    Tree->HandleFavouredLayouts(other.get(), errors, fullScreen);
    EXPECT_EQ(config->LastLayoutObject, nullptr);
    ASSERT_EQ(Tree->ActiveFavouredLayouts.size(), 1u);
    EXPECT_EQ(Tree->ActiveFavouredLayouts[0].Object->GetUserClassName(), QStringLiteral("B"));

    // no set: favoured mode ends
    Tree->HandleFavouredLayouts(nullptr, errors, fullScreen);
    EXPECT_FALSE(Tree->ShowFavouredLayouts);
    EXPECT_TRUE(Tree->ActiveFavouredLayouts.empty());
    EXPECT_TRUE(Tree->LastFavouredLayouts.isEmpty());
    EXPECT_EQ(Tree->GetUserClassName(), GetText(3511));

    // an object that is no node of the object manager empties the tree's objects
    Tree->QOMNode = Tree.get();
    Tree->QVLayoutsHandleDataFromQOMObject(Tree.get(), false);
    EXPECT_EQ(Tree->QOMNode, nullptr);
}

// Checks real pixels: each layout of the test configuration is drawn into a cell, and the page
// frame is then looked for at fixed distances from the cell's edge.
TEST_F(QuickViewLayoutTest, TheTreeOfTheTestConfigurationShowsEveryFolderLayoutInACellWithItsPageFrame) {
    TQuickViewTestTree tree{Dir.path()};
    TQClass_QVLayoutFolders* roots = tree.Tree->LayoutFolders();
    QStringList names;
    for (int i = 0; i < roots->Count(); ++i) names << roots->Folder(i)->GetUserClassName();
    EXPECT_EQ(names, QStringList({QStringLiteral("Logs"), QStringLiteral("Plans"), QStringLiteral("Sheets"),
                                  QStringLiteral("Site")}));
    const std::vector<TQClass_QVLayout*> layouts = tree.FolderLayouts();
    ASSERT_EQ(layouts.size(), 4u);
    // Loaded directly, so that the drawing below finds finished graphics and needs no event loop.
    for (TQClass_QVLayout* layout : layouts) EXPECT_TRUE(layout->GraphicNeeded());

    std::vector<QRect> cells;
    const QImage image = DrawThumbnailCells(layouts, 2, cells);
    ASSERT_EQ(cells.size(), layouts.size());
    // Grey values run from 0 for black to 255 for white. Those from 100 to 240 count as neither
    // dark nor white, so a blurred or misplaced frame line fails instead of passing by chance.
    const auto dark = [&](int AX, int AY) { return qGray(image.pixel(AX, AY)) < 100; };
    const auto white = [&](int AX, int AY) { return qGray(image.pixel(AX, AY)) > 240; };
    // Probes the middle of the left and the top edge. For a cell that starts at x = 100, the pixel
    // at 105 must be dark and the one at 102 white.
    for (const QRect& cell : cells) {
        SCOPED_TRACE(QStringLiteral("cell at %1,%2").arg(cell.left()).arg(cell.top()).toStdString());
        // the page frame runs 5 pixels inside the thumbnail, white outside it
        EXPECT_TRUE(dark(cell.left() + 5, cell.center().y()));
        EXPECT_TRUE(dark(cell.center().x(), cell.top() + 5));
        EXPECT_TRUE(white(cell.left() + 2, cell.center().y()));
        EXPECT_TRUE(white(cell.center().x(), cell.top() + 2));
    }
}

// A host layout embeds a snippet from the same folder. When the snippet's file is saved, the tree
// must bring the new content into the host that is already loaded.
TEST_F(QuickViewLayoutTest, ALoadedLayoutOfAFolderReloadsTheSnippetThatWasSaved) {
    const QString folderPath = PathOf(QStringLiteral("Snippets"));
    QDir().mkpath(folderPath);
    const QDir folderDir(folderPath);
    CreateEmbeddingLayout(folderDir, true);
    TQClass_QVLayoutFolder* folder = Tree->AddFolder(folderPath);
    ASSERT_NE(folder, nullptr);
    TQClass_QVLayout* host = Tree->FindLayoutFile(folderDir.filePath(QStringLiteral("host.QLO")));
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->GraphicNeeded());
    ASSERT_NE(host->Graphic(), nullptr);
    TQClass_EmbeddedLayouts* entries = host->Graphic()->EMDLAYOUTS_List();
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->Count(), 1);
    // An id of -1 would mean that the snippet has no layer in the host, so it was not loaded; the
    // entry's message then tells why.
    EXPECT_NE(entries->Layout(0)->CurrentLayerID, -1) << entries->Layout(0)->CurrentMessage.toStdString();
    const int before = host->Graphic()->GraphicObjects()->Count();
    EXPECT_EQ(before, 2) << "the host's rectangle and the snippet's";

    // the snippet is saved with a second rectangle
    auto snippet = CreateRoot<TQClass_Graphic>();
    // Built from scratch and saved over the old snippet file, so the file now holds two rectangles
    // where it had one.
    snippet->SetIsLayout(true);
    AddFilledRectangle(*snippet, EmbeddedSnippetRect, 0xFF0000);
    AddFilledRectangle(*snippet, {100, 100, 50, 50}, 0xFF0000);
    snippet->SaveToFile(folderDir.filePath(QStringLiteral("snippet.QLO")));
    // another saved file changes nothing; the saved snippet loads again into the folder's layout
    Tree->CheckLayoutSnippets(folderDir.filePath(QStringLiteral("other.QLO")));
    EXPECT_EQ(host->Graphic()->GraphicObjects()->Count(), before);
    Tree->CheckLayoutSnippets(folderDir.filePath(QStringLiteral("snippet.QLO")));
    // The count goes from 2 to 3: the host's rectangle and the two of the new snippet. Loading the
    // snippet without removing its old content would give 4.
    EXPECT_EQ(host->Graphic()->GraphicObjects()->Count(), before + 1);
}

} // namespace
} // namespace quarvo::test
