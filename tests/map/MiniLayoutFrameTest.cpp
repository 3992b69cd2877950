// The property frame of a mini layout: the sliders that write at every step and act once after the dragging
// stopped (the test fires the timers itself), the file name compared without case, the corner buttons, and the
// frame line's width shown one above the stored value.
#include "map/MapFrameTestSupport.h"

#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_MiniLayout.h"
#include "primitives/TQClass_Line.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QCoreApplication>
#include <QSlider>
#include <QTimer>

namespace quarvo::test {
namespace {

// Drives the property frame of a mini layout: a test changes a control, then reads the layout's
// stored value, its overlay list and the codes posted to the recorder. SetUp creates the layout,
// and the test attaches a frame to it with Handled, so values stored before that call are what the
// frame shows first. The sliders store their value at once and leave the costly work to a timer,
// whose handler the tests call directly instead of waiting. In these tests 311 goes with an
// emptied overlay list, and 307 with pictures that are refreshed or merely placed elsewhere.
class MiniLayoutFrameTest : public MapFrameTest {
protected:
    void SetUp() override {
        MapFrameTest::SetUp();
        Mini = CreateRoot<TQClass_VYRA_MiniLayout>();
    }
    // An overlay with an opaque red picture and no semi-transparent copy yet.
    TVYRAOverlayObject* AddOverlay() {
        auto overlay = std::make_unique<TVYRAOverlayObject>();
        overlay->INVID = QStringLiteral("B1");
        overlay->Png = std::make_unique<QImage>(4, 4, QImage::Format_ARGB32);
        overlay->Png->fill(QColor(200, 0, 0));
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The layout
        // owns the overlay from then on, so the result must not be used once the cache is cleared.
        TVYRAOverlayObject* result = overlay.get();
        Mini->AddOverlayObject(std::move(overlay));
        return result;
    }
    // Reads the codes and empties the recorder, so the next call reports what was posted since
    // this one.
    QList<LPARAM> TakeCodes() {
        QList<LPARAM> codes = PostedCodes();
        Recorder.Codes.clear();
        return codes;
    }
    std::unique_ptr<TQClass_VYRA_MiniLayout> Mini;
};

TEST_F(MiniLayoutFrameTest, TheMiniLayoutGetsItsFrame) {
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Mini.get(), nullptr), TQFRM_VYRA_MiniLayout::Class());
}

TEST_F(MiniLayoutFrameTest, TenTransparencyStepsWriteAlphaTenTimesAndRefreshThePicturesOnce) {
    TVYRAOverlayObject* overlay = AddOverlay();
    auto frame = Handled<TQFRM_VYRA_MiniLayout>(Mini.get());
    EXPECT_EQ(frame->TrackBar_Transparacy->value(), 255);
    EXPECT_EQ(frame->Timer_RefreshTransparacy->interval(), 250);
    EXPECT_FALSE(frame->Timer_RefreshTransparacy->isActive());
    // Ten steps of 10 lower the value from 245 to 155; each is stored at once and leaves the timer
    // running.
    for (int step = 1; step <= 10; ++step) {
        frame->TrackBar_Transparacy->setValue(255 - 10 * step);
        EXPECT_EQ(Mini->Alpha(), 255 - 10 * step) << step;
        EXPECT_TRUE(frame->Timer_RefreshTransparacy->isActive()) << step;
    }
    // nothing refreshed while dragging
    EXPECT_EQ(overlay->Image, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The handler stops the timer, makes Image from the opaque Png with the last alpha, 155, and
    // posts one code for all ten steps.
    frame->Timer_RefreshTransparacyTimer();
    EXPECT_FALSE(frame->Timer_RefreshTransparacy->isActive());
    ASSERT_NE(overlay->Image, nullptr);
    EXPECT_NEAR(QColor::fromRgba(overlay->Image->pixel(1, 1)).alpha(), 155, 1);
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{307});

    // a position equal to the stored value starts nothing
    frame->SetupEdits();
    // Storing 100 first makes the slider's move to 100 a change of position without a change of
    // value, so the frame has to compare with the layout before it starts the timer.
    Mini->SetAlpha(100);
    frame->TrackBar_Transparacy->setValue(100);
    EXPECT_FALSE(frame->Timer_RefreshTransparacy->isActive());
}

TEST_F(MiniLayoutFrameTest, TheOverlapClearsTheCacheOnceASecondAfterTheLastStep) {
    AddOverlay();
    auto frame = Handled<TQFRM_VYRA_MiniLayout>(Mini.get());
    EXPECT_EQ(frame->Timer_RefreshOverlapping->interval(), 1000);
    for (int value : {60, 50, 40}) frame->TrackBar_Overlapping->setValue(value);
    EXPECT_EQ(Mini->OverlapValue(), 40);
    EXPECT_TRUE(frame->Timer_RefreshOverlapping->isActive());
    EXPECT_EQ(Mini->OverlayCount(), 1);
    // The overlay outlived the three steps; one call now empties the list and posts a single code
    // for all of them.
    frame->Timer_RefreshOverlappingTimer();
    EXPECT_FALSE(frame->Timer_RefreshOverlapping->isActive());
    EXPECT_EQ(Mini->OverlayCount(), 0);
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{311});
}

TEST_F(MiniLayoutFrameTest, TheSameFileNameInAnotherCaseChangesNothingAndANewOneClearsTheCache) {
    Mini->SetFileName(QStringLiteral("/data/Layouts/Mini.qlo"));
    AddOverlay();
    auto frame = Handled<TQFRM_VYRA_MiniLayout>(Mini.get());
    EXPECT_EQ(frame->BtnEdit_LayoutFile->text(), QStringLiteral("/data/Layouts/Mini.qlo"));
    // The text differs in case alone: the layout keeps its old spelling and its overlay.
    frame->BtnEdit_LayoutFile->setText(QStringLiteral("/DATA/layouts/mini.QLO"));
    EXPECT_EQ(Mini->FileName(), QStringLiteral("/data/Layouts/Mini.qlo"));
    EXPECT_EQ(Mini->OverlayCount(), 1);
    EXPECT_TRUE(TakeCodes().isEmpty());

    frame->BtnEdit_LayoutFile->setText(QStringLiteral("/data/Layouts/Other.qlo"));
    EXPECT_EQ(Mini->FileName(), QStringLiteral("/data/Layouts/Other.qlo"));
    EXPECT_EQ(frame->BtnEdit_LayoutFile->toolTip(), Mini->FileNameHint());
    EXPECT_EQ(Mini->OverlayCount(), 0);
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{311});
}

TEST_F(MiniLayoutFrameTest, TheLayoutFileIsCheckedAsAFileName) {
    // any file that exists tells the check from one that is missing
    const QString existing = QCoreApplication::applicationFilePath();
    auto frame = Handled<TQFRM_VYRA_MiniLayout>(Mini.get());
    frame->BtnEdit_LayoutFile->setText(existing + QStringLiteral(".missing.qlo"));
    // The image of the missing file is remembered and compared, so the test needs the two states
    // to differ and no particular image number.
    const int missing = frame->BtnEdit_LayoutFile->Notify()->ImageIndex();
    frame->BtnEdit_LayoutFile->setText(existing);
    EXPECT_NE(frame->BtnEdit_LayoutFile->Notify()->ImageIndex(), missing);
}

TEST_F(MiniLayoutFrameTest, TheCornerButtonsStoreTheirCornerAndTheStoredOneIsTheDefault) {
    auto frame = Handled<TQFRM_VYRA_MiniLayout>(Mini.get());
    EXPECT_TRUE(frame->PlacementButtons[0]->isDefault());
    for (size_t i : {size_t(8), size_t(4), size_t(2)}) {
        frame->PlacementButtons[i]->click();
        EXPECT_EQ(size_t(Mini->PlacementCorner()), i);
        // All buttons are checked, because a click must move the default mark: after 8 and then 4,
        // button 8 has to have lost it.
        for (size_t j = 0; j < frame->PlacementButtons.size(); ++j)
            EXPECT_EQ(frame->PlacementButtons[j]->isDefault(), i == j) << i << " " << j;
    }
    EXPECT_EQ(TakeCodes(), (QList<LPARAM>{307, 307, 307}));
}

TEST_F(MiniLayoutFrameTest, TheLineWidthIsShownPlusOneAndItsControlsFollowTheFrameLine) {
    Mini->OutLine()->SetWidth(2);
    auto frame = Handled<TQFRM_VYRA_MiniLayout>(Mini.get());
    EXPECT_EQ(frame->EdWidthPixel->IntValue(), 3);
    EXPECT_FALSE(frame->EdWidthPixel->isEnabled());
    EXPECT_FALSE(frame->ColorBox->isEnabled());

    // the frame line is drawn into the pictures: its switch and each width drop the pictures made before (311)
    const auto addPicture = [this] { Mini->AddOverlayObject(std::make_unique<TVYRAOverlayObject>()); };
    // A picture is put back before the switch and before the first width, since a list that is
    // already empty would prove nothing.
    addPicture();
    frame->Check_DrawBorder->click();
    EXPECT_TRUE(Mini->DrawOutLine());
    EXPECT_EQ(Mini->OverlayCount(), 0);
    EXPECT_TRUE(frame->EdWidthPixel->isEnabled());
    EXPECT_TRUE(frame->ColorBox->isEnabled());
    addPicture();
    // The edit takes off the one it adds for display: 1 is stored as 0, and 12 below as 11.
    frame->EdWidthPixel->setText(QStringLiteral("1"));
    EXPECT_EQ(Mini->OutLine()->Width(), 0);
    EXPECT_EQ(Mini->OverlayCount(), 0);
    frame->EdWidthPixel->setText(QStringLiteral("12"));
    EXPECT_EQ(Mini->OutLine()->Width(), 11);
    EXPECT_EQ(TakeCodes(), (QList<LPARAM>{311, 311, 311}));

    // Switching the line off locks the edit but keeps its number, 12 for the stored 11.
    frame->Check_DrawBorder->click();
    EXPECT_FALSE(frame->EdWidthPixel->isEnabled());
    EXPECT_EQ(frame->EdWidthPixel->IntValue(), 12);
}

} // namespace
} // namespace quarvo::test
