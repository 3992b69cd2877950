// Undo steps: the count and memory limits with their admission, redo and trim rules, the busy window for large
// documents, failures that leave no step, the menu caption, and snapshots that read back to the same bytes.
#include "document/DocumentEditingFixture.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/TQAction.h"

#include <QBuffer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// An element that notes, whenever it is stored, the depth of the busy window and whether an undo snapshot is being
// written; with Fail set its storing fails.
class TStoreNotingElement : public TTestRectangleElement {
    QUARVO_CLASS(TStoreNotingElement, TTestRectangleElement)
public:
    // Runs once for each time the element is written. The note is made before the throw, so a
    // failing store is recorded as well. Both values are read at that moment because the depth and
    // the flag are back at rest once the snapshot is done.
    void BeforeTQStore() override {
        IQuarvoGraphic* graphic = nullptr;
        GetGraphicInterface(graphic);
        // A depth of -1 means that no QAction object exists, which keeps it apart from 0, an
        // existing object with no busy window open.
        Stores.push_back({QAction ? QAction->UsageCnt() : -1, graphic && graphic->InBackStepStore()});
        if (Fail) throw EWriteError();
    }
    std::vector<std::pair<int, bool>> Stores;
    bool Fail = false;
};

QUARVO_CLASS_IMPL(TStoreNotingElement)

class GraphicUndoTest : public DocumentEditingTest {
protected:
    void SetUp() override {
        DocumentEditingTest::SetUp();
        static const bool registered = [] {
            // The static initialiser registers the class only once per process, although SetUp
            // runs before every test.
            RegisterQuarvoClass(TStoreNotingElement::Class(), 60841);
            return true;
        }();
        (void)registered;
        // This rectangle is the selected element, so MoveRight moves it and leaves the elements
        // that tests add later where they are. It starts at x 100 and gains 10 with each move.
        Rect = Add(100, 100, 500, 300, true);
        Recount();
    }

    // The graphics window's undo: a document read from the step before, taking over the history.
    void Undo() {
        // Step numbers count from 1 and Step() takes an index from 0, so the step before the
        // active one has the index active - 2: with step 6 active, step 5 is read at index 4. At
        // least two steps are needed for that. A failed assertion leaves only this helper, and the
        // calling test goes on.
        ASSERT_GE(Doc->GetActBackStep(), 2);
        TQuarvoStream& snapshot = *Doc->BackSteps->Step(Doc->GetActBackStep() - 2)->TheStream;
        snapshot.SetPosition(0);
        auto restored = CreateRoot<TQClass_Graphic>();
        restored->LoadQuarvoClassFromStream(snapshot);
        // The history moves to the restored document before Doc is replaced, because the old
        // document is destroyed by that assignment and would take the history with it.
        restored->BackSteps = std::move(Doc->BackSteps);
        restored->BackSteps->ActStep -= 1;
        Doc = std::move(restored);
        // The old rectangle went with the old document, so Rect has to be fetched again. It was
        // added first and therefore stands at index 0.
        Rect = dynamic_cast<TTestRectangleElement*>(Elements()->ElementAt(0));
        ASSERT_TRUE(Rect);
        Recount();
    }

    bool MoveRight() { return Doc->UI_KeyboardMoveSelectedObjects(10, 0, nullptr); }

    // Reads the whole stream from its start and leaves the position at the end, so a caller has to
    // rewind before loading from the same stream.
    static QByteArray Bytes(TQuarvoStream& AStream) {
        AStream.SetPosition(0);
        return AStream.readAll();
    }

    TTestRectangleElement* Rect = nullptr;
};

TEST_F(GraphicUndoTest, StepsStayWithinTheCountAndRedoStepsGo) {
    UndoStepCount = 5 + 1;
    Doc->PrepareBackFunction();
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
    EXPECT_EQ(Doc->GetActBackStep(), 1);
    EXPECT_FALSE(Doc->AllowBack());
    // The base step and seven moves make eight snapshots for a limit of six, so the two oldest go.
    // The steps left hold x 120 to 170.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(MoveRight());
    EXPECT_EQ(Rect->GetBasic()->XPos(), 170);
    EXPECT_EQ(Doc->GetBackStepCount(), 6);
    EXPECT_EQ(Doc->GetActBackStep(), 6);
    EXPECT_TRUE(Doc->AllowBack());
    EXPECT_FALSE(Doc->AllowRecall());
    Undo();
    Undo();
    // Two undos lead from step 6 (x 170) to step 4 (x 150). Steps 5 and 6 stay in the history as
    // redo steps.
    EXPECT_EQ(Rect->GetBasic()->XPos(), 150);
    EXPECT_EQ(Doc->GetActBackStep(), 4);
    EXPECT_TRUE(Doc->AllowRecall());
    ASSERT_TRUE(MoveRight());
    // The move drops the two redo steps and adds its own: 6 - 2 + 1 = 5.
    EXPECT_EQ(Doc->GetBackStepCount(), 5);
    EXPECT_EQ(Doc->GetActBackStep(), 5);
    EXPECT_FALSE(Doc->AllowRecall());
    // a smaller count in force trims the history, the newest step not counted
    UndoStepCount = 3;
    Doc->FreezeBackStream();
    EXPECT_EQ(Doc->GetBackStepCount(), 3);
    // The active number comes down with the count, from 5 to 3, so the document still stands on
    // its newest step.
    EXPECT_EQ(Doc->GetActBackStep(), 3);
}

TEST_F(GraphicUndoTest, OneStepInForceStoresNothing) {
    UndoStepCount = 1;
    Doc->PrepareBackFunction();
    ASSERT_TRUE(MoveRight());
    EXPECT_EQ(Doc->GetBackStepCount(), 0);
    // The active number is 1 although no step is held. Neither direction may be offered in this
    // state, which the two checks below confirm.
    EXPECT_EQ(Doc->GetActBackStep(), 1);
    EXPECT_FALSE(Doc->AllowRecall());
    EXPECT_FALSE(Doc->AllowBack());
}

TEST_F(GraphicUndoTest, WithoutHistoryEverythingAnswersNothing) {
    // PrepareBackFunction was not called, so there is no base step. Moving works all the same and
    // must not start a history by itself.
    EXPECT_TRUE(MoveRight());
    EXPECT_EQ(Doc->GetBackStepCount(), 0);
    EXPECT_EQ(Doc->GetActBackStep(), 0);
    EXPECT_EQ(Doc->GetBackStepMemory(), 0);
    EXPECT_FALSE(Doc->AllowBack());
    EXPECT_EQ(Doc->GetBackStepMenuName(), GetText(1667));
}

TEST_F(GraphicUndoTest, CaptionNamesTheStepUndoReverts) {
    Doc->PrepareBackFunction();
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: \tCtrl+Z")) << "the base step has no name";
    ASSERT_TRUE(MoveRight());
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo: Move element(s)\tCtrl+Z"));
    // a property change not stored yet names the selected element
    Doc->IsChangedGraph = true;
    EXPECT_TRUE(Doc->BackStepInProps());
    // The two spaces are part of the expected text: the prefix ends with one, the change wording
    // begins with the other, and the name between them is empty here.
    EXPECT_EQ(Doc->GetBackStepMenuName(), QStringLiteral("&Undo:  change\tCtrl+Z"));
}

TEST_F(GraphicUndoTest, LargeDocumentsShowTheBusyWindowUnlessTheCallerDisablesIt) {
    // The element reads the depth from this global object. Without it every note would be -1 and
    // the depths could not be told apart.
    QAction = new TQAction;
    auto* noting = Add<TStoreNotingElement>(0, 0, 10, 10);
    Doc->PrepareBackFunction();
    struct TCase {
        qint32 Size;
        bool DisableGauge;
        int Depth;
    };
    // The limit is exclusive: a size of 1024000 still stores without the window, one more opens it
    // once, and the last case has the same size with the window disabled by the caller.
    for (const TCase& c : {TCase{1024000, false, 0}, TCase{1024001, false, 1}, TCase{1024001, true, 0}}) {
        noting->Stores.clear();
        Doc->TheSize = c.Size;
        Doc->StoreToBackStream(QString(), 1524, c.DisableGauge);
        // Exactly one note shows that a snapshot stores each element once. The assertion also
        // guards the access to Stores[0] below.
        ASSERT_EQ(noting->Stores.size(), 1u) << c.Size;
        EXPECT_EQ(noting->Stores[0].first, c.Depth) << c.Size;
        EXPECT_TRUE(noting->Stores[0].second);
        // The window has to be closed and the store flag cleared after each snapshot, or the next
        // case would start from a wrong depth.
        EXPECT_EQ(QAction->UsageCnt(), 0);
        EXPECT_FALSE(Doc->InBackStepStore());
    }
}

TEST_F(GraphicUndoTest, AFailedSnapshotLeavesNoStepAndTheDocumentAsItWas) {
    auto* noting = Add<TStoreNotingElement>(0, 0, 10, 10);
    // A snapshot is written as a plain graphic, so the layout flag has to be put back even when
    // writing breaks off halfway.
    Doc->SetIsLayout(true);
    Doc->PrepareBackFunction();
    ASSERT_EQ(Doc->GetBackStepCount(), 1);
    // Set only after the base step is stored, so the history holds one good step that the failure
    // must leave alone.
    noting->Fail = true;
    // The write error must not leave this call: an exception passing through would end the test
    // here.
    Doc->StoreToBackStream(QString(), 1524, false);
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
    EXPECT_EQ(Doc->GetActBackStep(), 1);
    EXPECT_FALSE(Doc->InBackStepStore());
    EXPECT_TRUE(Doc->IsLayout());
    EXPECT_EQ(Elements()->Count(), 2);
}

TEST_F(GraphicUndoTest, MemoryBudgetAdmitsAndTrims) {
    Doc->PrepareBackFunction();
    // The size of the base snapshot serves as the unit for the budget. A move changes only a
    // coordinate, so the later snapshots are equally long and the sums below come out exactly.
    const qint64 snapshot = Doc->BackSteps->Step(0)->TheStream->size();
    ASSERT_GT(snapshot, 0);
    // a document beyond the budget is not stored while the history holds one step
    UndoStepMemory = snapshot * 2;
    Doc->TheSize = qint32(snapshot * 2);
    // The move itself succeeds although no step is stored for it.
    ASSERT_TRUE(MoveRight());
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
    // within the budget the steps grow; beyond it with two steps the oldest give way
    Doc->TheSize = qint32(snapshot);
    ASSERT_TRUE(MoveRight());
    ASSERT_TRUE(MoveRight());
    EXPECT_EQ(Doc->GetBackStepCount(), 3);
    // Three steps are held but only two count towards the memory, so the sum just fills the budget
    // of two snapshots.
    EXPECT_EQ(Doc->GetBackStepMemory(), 2 * snapshot);
    ASSERT_TRUE(MoveRight());
    EXPECT_EQ(Doc->GetBackStepCount(), 3);
    EXPECT_EQ(Doc->GetActBackStep(), 3);
}

TEST_F(GraphicUndoTest, SnapshotReadsBackToTheSameBytesAsAGraphic) {
    Doc->SetIsLayout(true);
    Doc->PrepareBackFunction();
    ASSERT_TRUE(MoveRight());
    TQuarvoStream& snapshot = *Doc->BackSteps->Step(1)->TheStream;
    const QByteArray bytes = Bytes(snapshot);
    auto restored = CreateRoot<TQClass_Graphic>();
    // Bytes() left the stream at its end, so it is rewound before loading.
    snapshot.SetPosition(0);
    restored->LoadQuarvoClassFromStream(snapshot);
    EXPECT_FALSE(restored->IsLayout());
    EXPECT_TRUE(Doc->IsLayout());
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    restored->SaveQuarvoClassToStream(again);
    // Comparing the bytes covers every stored property at once: a value lost in reading or written
    // differently would show up here.
    EXPECT_EQ(again.data(), bytes);
}

TEST_F(GraphicUndoTest, SavedAfterMovesTheRectangleStandsAtItsNewPosition) {
    Doc->PrepareBackFunction();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(MoveRight());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("moved.QGF"));
    Doc->SaveToFile(path);
    auto reloaded = CreateRoot<TQClass_Graphic>();
    reloaded->LoadFromFileExt(path);
    ASSERT_EQ(reloaded->GraphicObjects()->Count(), 1);
    EXPECT_EQ(reloaded->GraphicObjects()->ElementAt(0)->GetBasic()->XPos(), 130);
    // the stored position object read by an independent reader: XPos (5) and YPos (6) of class 109
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), path});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << QString::fromUtf8(python.readAllStandardError());
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // indexOf with an expression matches the whole line, hence the closing ".*". The filter calls
    // below accept a match anywhere in a line, so they anchor the end: "130$" does not accept
    // 1300.
    const qsizetype node = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*node ident=1 class=109 .*")));
    ASSERT_GE(node, 0);
    // Three moves of 10 take x from 100 to 130, while y stays at 100.
    EXPECT_TRUE(lines.mid(node).filter(QRegularExpression(QStringLiteral("prop ident=5 code=5 value=130$"))).size() >= 1);
    EXPECT_TRUE(lines.mid(node).filter(QRegularExpression(QStringLiteral("prop ident=6 code=5 value=100$"))).size() >= 1);
}

} // namespace
} // namespace quarvo::test
