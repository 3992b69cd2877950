/*
 * Checks how the status bar places its elements, shortens text and runs its progress animation.
 * The bar is filled by single Add calls where positions matter and by InitDefault elsewhere. The
 * animation is stepped by hand where exact numbers count and left to its timer where movement and
 * standstill are enough.
 */
#include "shell/TQuarvoStatusBar.h"

#include "runtime/ui/QuarvoControls.h"
#include "support/QuarvoTest.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace quarvo;

namespace {

class StatusBarTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Window.resize(400, 100);
        Bar = new TQuarvoStatusBar(&Window);
        Bar->resize(400, 22);
    }
    QWidget Window;
    // A child of Window, which deletes it. Its width of 400 is the basis of the positions tested
    // below.
    TQuarvoStatusBar* Bar = nullptr;
};

} // namespace

TEST_F(StatusBarTest, PacksFromBothEnds) {
    EXPECT_EQ(Bar->height(), 22);
    Bar->AddStandardControl(TStateControlType::ct_StateProgress, TStatebarAlignment::alRight);
    Bar->AddStandardControl(TStateControlType::ct_CancelButton, TStatebarAlignment::alRight);
    Bar->AddStandardControl(TStateControlType::ct_StateImage, TStatebarAlignment::alLeft);
    Bar->AddStandardControl(TStateControlType::ct_StateText, TStatebarAlignment::alLeft, 120);
    auto* own = new QLabel;
    own->resize(40, 16);
    Bar->AddUserControl(TStatebarAlignment::alLeft, own);

    // Elements stand 3 apart, in the order they were added from either end. From the left, the
    // image takes 1 to 17, the label starts at 20 with a width of 120, and the next control starts
    // at 143. From the right, the progress bar starts at 295 and the button, 18 wide, at 295 - 3 -
    // 18 = 274.
    EXPECT_EQ(Bar->Progressbar()->geometry(), QRect(295, 1, 100, 16));
    EXPECT_EQ(Bar->CancelButton()->geometry(), QRect(274, 0, 18, 18));
    EXPECT_EQ(Bar->StatusImage()->geometry(), QRect(1, 1, 16, 16));
    EXPECT_EQ(Bar->StatusLabelPanel()->geometry(), QRect(20, 0, 120, 18));
    EXPECT_EQ(own->x(), 143);
    ASSERT_EQ(Bar->Controls().size(), 5u);
    EXPECT_EQ(Bar->Controls()[4].ControlType, TStateControlType::ct_UserControl);
    EXPECT_EQ(Bar->Controls()[1].ControlPosition, 274);
    EXPECT_FALSE(Bar->CancelButton()->icon().isNull());
}

// Nothing has been added, so the setters must have no effect and the getters fall back to an empty
// text or -1.
TEST_F(StatusBarTest, AbsentElementsGiveEmptyValues) {
    Bar->SetText(QStringLiteral("x"));
    Bar->SetProgress(5);
    Bar->SetImageIndex(3);
    Bar->StartAnimation();
    EXPECT_EQ(Bar->Text(), QString());
    EXPECT_EQ(Bar->Progress(), -1);
    EXPECT_EQ(Bar->ImageIndex(), -1);
    EXPECT_FALSE(Bar->ProgressbarVisible());
    EXPECT_FALSE(Bar->CancelButtonVisible());
    EXPECT_FALSE(Bar->AnimationSettings().Running);
}

TEST_F(StatusBarTest, LongTextIsCutAndKeptAsHint) {
    Bar->InitDefault();
    const QString longText = QStringLiteral("The import of the layer descriptions takes a while ").repeated(4);
    Bar->SetText(longText);
    const QString shown = Bar->Text();
    EXPECT_TRUE(shown.endsWith(QLatin1String("..."))) << shown;
    EXPECT_TRUE(longText.startsWith(shown.chopped(3)));
    EXPECT_LT(shown.size(), longText.size());
    EXPECT_EQ(Bar->StatusLabelPanel()->toolTip(), longText);

    Bar->SetText(QStringLiteral("ready"));
    EXPECT_EQ(Bar->Text(), QStringLiteral("ready"));
    // A text that fits leaves the hint of the last cut text in place.
    EXPECT_EQ(Bar->StatusLabelPanel()->toolTip(), longText);
}

TEST_F(StatusBarTest, AnimationStepsAndWraps) {
    Bar->InitDefault();
    QProgressBar* progress = Bar->Progressbar();
    progress->setRange(0, 100);
    // Stopping an animation that never ran only resets the position.
    Bar->SetProgress(40);
    Bar->StopAnimation();
    EXPECT_EQ(Bar->Progress(), 0);
    EXPECT_FALSE(Bar->AnimationSettings().Running);

    Bar->StartAnimation();
    EXPECT_TRUE(Bar->AnimationSettings().Running);
    EXPECT_EQ(Bar->AnimationSettings().TimerTick, 100);
    struct Step {
        int Steps;
        int Position;
        int AniValue;
    };
    // The bar passes 100 after 11 steps and wraps; the counter passes 100 after 15 and resets both.
    const Step steps[] = {{1, 10, 7}, {9, 100, 70}, {1, 0, 77}, {3, 30, 98}, {1, 10, 0}};
    for (const Step& s : steps) {
        // No event loop runs here, so the timer cannot add steps of its own.
        for (int i = 0; i < s.Steps; ++i) Bar->AnimationStep();
        EXPECT_EQ(Bar->Progress(), s.Position) << s.Steps;
        EXPECT_EQ(Bar->AnimationSettings().AniValue, s.AniValue) << s.Steps;
    }
    Bar->StopAnimation();
    EXPECT_EQ(Bar->Progress(), 0);

    // The timer drives the steps.
    Bar->StartAnimation();
    QTRY_VERIFY_WITH_TIMEOUT(Bar->Progress() >= 20, 2000);
    Bar->StopAnimation();
    const int stopped = Bar->Progress();
    QTest::qWait(250);
    EXPECT_EQ(Bar->Progress(), stopped);
}

TEST_F(StatusBarTest, CancelStopsTheAnimationBeforeTheHandler) {
    Bar->InitDefault();
    Bar->AddStandardControl(TStateControlType::ct_CancelButton, TStatebarAlignment::alRight);
    bool runningInHandler = true;
    int calls = 0;
    Bar->OnCancel = [&] {
        runningInHandler = Bar->AnimationSettings().Running;
        ++calls;
    };
    Bar->StartAnimation();
    // One step moves the bar to 10, so the 0 at the end shows that the cancel has reset it.
    Bar->AnimationStep();
    QTest::mouseClick(Bar->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runningInHandler);
    EXPECT_EQ(Bar->Progress(), 0);
}
