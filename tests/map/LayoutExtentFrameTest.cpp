// The property frame of the extent of a map shown in a layout picture: the spin step of coordinates, the scale
// entered in its dialog (refused beyond a drawing of 10 m, and the centre extent in centred mode), the extent modes,
// the twin rounding controls, the macros, and what the frame does without a picture or map information.
#include "dictionaries/ui/BoundFrame.h"
#include "map/MapFrameTestSupport.h"
#include "map/MapLayoutSupport.h"
#include "map/ui/frames/TQFRM_VYRA_MapLayoutExtent.h"

#include "base/QuarvoTexts.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Drives the property frame over a map picture on a layout page and compares what the extent
// stores, what the controls show and which codes were posted. SetUp shows a borehole map and takes
// the extent that most tests pass to Frame(). Dialogs are answered through ExecModalHandler, so a
// test installs its answer, mostly with AnswerScale(), before the step that opens one. Posted
// codes accumulate, so tests call ClearCodes() when they want to see those of the next step alone.
class LayoutExtentFrameTest : public MapFrameTest {
protected:
    void SetUp() override {
        MapFrameTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        QString error;
        const QString package = WriteBoreholePackage(Folder.path(), error);
        ASSERT_FALSE(package.isEmpty()) << error;
        Shown = MakeMapLayoutPage();
        ASSERT_NE(Shown.Layout, nullptr);
        // The map has to be shown before Info() is asked for, since the lines below write into
        // that map information.
        Shown.ShowMap(BoreholeMap(package));
        ASSERT_NE(Shown.Info(), nullptr);
        // Left, top, right and bottom: 1600 wide and 1200 high. The centred mode test derives its
        // expected extent from these two sizes.
        Shown.Info()->MapLayoutRect = TRect{200, 200, 1800, 1400};
        Extent = Shown.Layout->Extent();
    }
    std::unique_ptr<TQFRM_VYRA_MapLayoutExtent> Frame(TQ_Quarvo* AObject) {
        return Handled<TQFRM_VYRA_MapLayoutExtent>(AObject);
    }
    // The scale dialog answers with the scale; every other dialog's text is recorded and answered with OK.
    void AnswerScale(int AScale) {
        // Both records start afresh with each call, so a test that answers several scales in a
        // loop can expect a count of one every time.
        Messages.clear();
        ScaleDialogs = 0;
        // The handler stays installed after this method returns, so the scale is captured by
        // value; a reference to the parameter would dangle.
        ExecModalHandler = [this, AScale](QDialog& ADialog) {
            // A spin edit inside the dialog is what marks it as the scale dialog. Another dialog
            // containing one would be counted here too, and its text would not be recorded.
            if (auto* edit = ADialog.findChild<TQuarvoSpinEdit*>()) {
                ++ScaleDialogs;
                edit->SetValue(AScale);
                return int(mrOk);
            }
            Messages << DialogText(ADialog);
            return int(mrOk);
        };
    }
    // A user extent without rounding: its size alone decides the drawing.
    void UseUserExtent(double AWidth, double AHeight) {
        Extent->SetUseUserExtent(true);
        // Has to stay off for the limit cases: rounding to a step could move a size such as
        // 10000.1 and blur the boundary being tested.
        Extent->SetRoundMapLimits(false);
        Extent->SetUserExtent({0, 0, AWidth, AHeight});
    }

    QTemporaryDir Folder;
    TMapLayoutPage Shown;
    TQClass_VYRA_MapLayoutExtent* Extent = nullptr;
    QStringList Messages;
    int ScaleDialogs = 0;
};

TEST(LayoutExtentSpinStep, FollowsTheLeadingDigitOfTheScale) {
    // From 10000 upwards these samples follow the leading digit, with halves going to the even
    // neighbour: 25000 is 2.5, becomes 2 and gives 200, while 35000 is 3.5, becomes 4 and gives
    // 400. The samples from 100 to 9990 give 1, those below 100 give 0.1.
    const std::pair<double, double> cases[] = {{80, 0.1},      {99, 0.1},     {100, 1},     {9990, 1},
                                               {12345, 100},   {25000, 200},  {35000, 400}, {50000, 500},
                                               {150000, 2000}, {250000, 2000}};
    for (const auto& [scale, step] : cases) EXPECT_DOUBLE_EQ(CalcSpinStep(scale, 1), step) << scale;
    // The second argument changes the step for one and the same scale: 12345 gives 100 with 1,
    // twice that with 2, and 0.1 with 0.
    EXPECT_DOUBLE_EQ(CalcSpinStep(12345, 0), 0.1);
    EXPECT_DOUBLE_EQ(CalcSpinStep(12345, 2), 200);
}

TEST_F(LayoutExtentFrameTest, TheExtentGetsItsFrameWithThePicturesMapInformation) {
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Extent, nullptr), TQFRM_VYRA_MapLayoutExtent::Class());
    // Finding the class is not enough: a registration can also be listed as unresolved, so no
    // entry may name this frame as missing.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pair.MissingNames.contains(QLatin1String("TQFRM_VYRA_MapLayoutExtent")));
    auto frame = Frame(Extent);
    EXPECT_EQ(frame->ParentPic(), Shown.Picture);
    EXPECT_EQ(frame->VYRAMapInfo(), Shown.Info());
    EXPECT_EQ(frame->ExecAsDialogMsg(), 202);
    EXPECT_EQ(frame->REScale->IntValue(), int(Shown.Info()->MapScale()));
    EXPECT_EQ(frame->LBVXMin->text(), QString::number(Shown.Info()->PRINT_MapExtent().XMin, 'f', 3));
    EXPECT_DOUBLE_EQ(frame->REX1->Increment(), CalcSpinStep(Shown.Info()->MapScale(), 1));
    EXPECT_TRUE(frame->RB1->isChecked());
    // isHidden() reports explicit hiding, so it tells the panels apart even if the frame's window
    // was never shown; isVisible() would then be false for all of them.
    EXPECT_FALSE(frame->PNAutoExtend->isHidden());
    EXPECT_TRUE(frame->PNUserExtend->isHidden());
    EXPECT_TRUE(frame->PNUserCenter->isHidden());
    EXPECT_EQ(frame->EDXMacro->text(), QStringLiteral("$XCOORD$"));
}

TEST_F(LayoutExtentFrameTest, AScaleIsRefusedOnlyWhenItsDrawingExceedsTenMetres) {
    struct TCase {
        double Width, Height;
        bool Accepted;
    };
    // at 1:1000 one map unit is 10 tenths of a millimetre
    const TCase cases[] = {{10000, 5000, true}, {5000, 10000, true}, {10000.1, 5000, false}, {5000, 10000.1, false}};
    // The limit itself is allowed: 10000 units at 1:1000 draw exactly 10 m, while 10000.1 units
    // draw 10.0001 m and are refused. Each size appears once as width and once as height, so both
    // sides are checked.
    for (const TCase& c : cases) {
        UseUserExtent(c.Width, c.Height);
        // An accepted case leaves the flag set on the shared extent. It is cleared before the next
        // frame is built, so that a refused case can show that it stays false.
        Extent->SetKeepScale(false);
        auto frame = Frame(Extent);
        // After a refusal the field must show this value again, not the 1000 typed into the
        // dialog.
        const int before = frame->REScale->IntValue();
        ClearCodes();
        AnswerScale(1000);
        frame->REScaleEnter();
        EXPECT_EQ(ScaleDialogs, 1);
        EXPECT_EQ(Messages.isEmpty(), c.Accepted) << c.Width << " x " << c.Height;
        EXPECT_EQ(Extent->KeepScale(), c.Accepted);
        EXPECT_EQ(frame->CBKeep->isChecked(), c.Accepted);
        EXPECT_EQ(frame->REScale->IntValue(), c.Accepted ? 1000 : before);
        // as lists of the standard library: Qt 6.4 compares an empty list with a reserved one through memcmp on a
        // null pointer, which the sanitizer build refuses
        const QList<LPARAM> codes = PostedCodes();
        // An accepted scale posts a single 291; a refused one posts nothing, because the extent
        // was not changed.
        EXPECT_EQ(std::vector<LPARAM>(codes.begin(), codes.end()),
                  c.Accepted ? std::vector<LPARAM>{291} : std::vector<LPARAM>{});
    }
}

TEST_F(LayoutExtentFrameTest, TheRefusalNamesTheDrawingInWholeMetres) {
    // At 1:1000 these are 12 m by 5 m, so the width alone causes the refusal, yet the message
    // names both sides.
    UseUserExtent(12000, 5000);
    auto frame = Frame(Extent);
    AnswerScale(1000);
    frame->REScaleEnter();
    // Stops the test here when no message came, since the next line indexes the list.
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral(
        "The map will have the extension 12m : 5m in the chosen scale and thus exceed the maximum drawing size of "
        "10m.")))
        << Messages[0].toStdString();
    EXPECT_FALSE(Extent->KeepScale());
}

TEST_F(LayoutExtentFrameTest, AScaleInCentredModeSetsTheCentreExtentAndLeavesKeepScale) {
    auto frame = Frame(Extent);
    frame->RB3->click();
    EXPECT_TRUE(Extent->UseUserCenter());
    EXPECT_FALSE(frame->CBKeep->isEnabled());
    EXPECT_FALSE(frame->PNUserCenter->isHidden());
    // the centre fields show the centre of the displayed extent, rounded to 500000..501000, 5540000..5541000
    EXPECT_DOUBLE_EQ(frame->REXC->Value(), 500500);
    EXPECT_DOUBLE_EQ(frame->REYC->Value(), 5540500);
    ClearCodes();
    AnswerScale(5000);
    frame->REScaleEnter();
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_FALSE(Extent->KeepScale());
    const TGIS_Extent centre = Extent->UserCenterExtent();
    // the map's rectangle of 1600 x 1200 page units at 1:5000
    EXPECT_DOUBLE_EQ(centre.Width(), 800);
    // 1200 page units are 120 mm, which at 1:5000 cover 600 m; the width follows in the same way
    // from 160 mm.
    EXPECT_DOUBLE_EQ(centre.Height(), 600);
    // Only the size changes with the scale. The centre stays put, so the extent runs from 500100
    // to 500900 in X.
    EXPECT_DOUBLE_EQ(centre.XMin + centre.Width() / 2, 500500);
    EXPECT_EQ(frame->REScale->IntValue(), 5000);
    // In this mode the scale is stored as an extent, so the general code 202 is posted instead of
    // the 291 of a kept scale.
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{202});
}

TEST_F(LayoutExtentFrameTest, EnteringTheScaleFieldOpensTheDialogAfterTheFocusEvent) {
    auto frame = Frame(Extent);
    AnswerScale(2000);
    QFocusEvent byTab(QEvent::FocusIn, Qt::TabFocusReason);
    // sendEvent() delivers the event synchronously, so a dialog opened directly in the focus
    // handling would already be counted on the next line.
    QCoreApplication::sendEvent(frame->REScale, &byTab);
    EXPECT_EQ(ScaleDialogs, 0); // not inside the focus handling
    QCoreApplication::processEvents();
    EXPECT_EQ(ScaleDialogs, 1);
    // the focus coming back when a dialog closes opens nothing
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // The reason of the event makes the difference. If this one opened the dialog as well, closing
    // it would bring the focus back and open it again.
    QCoreApplication::sendEvent(frame->REScale, &back);
    QCoreApplication::processEvents();
    EXPECT_EQ(ScaleDialogs, 1);
}

TEST_F(LayoutExtentFrameTest, TheTwinRoundingControlsFollowEachOtherWithOneWriteEach) {
    auto frame = Frame(Extent);
    // Setting the text acts like typing: it writes the step and updates the twin. That update must
    // not write again, or a second 202 would appear below.
    frame->EDR->setText(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(Extent->RoundStep(), 250);
    EXPECT_DOUBLE_EQ(frame->EDR1->Value(), 250);
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{202});
    frame->EDR1->setText(QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(Extent->RoundStep(), 500);
    EXPECT_DOUBLE_EQ(frame->EDR->Value(), 500);
    EXPECT_EQ(PostedCodes(), (QList<LPARAM>{202, 202}));
    frame->CBR1->click();
    EXPECT_FALSE(Extent->RoundMapLimits());
    EXPECT_FALSE(frame->CBR->isChecked());
    frame->CBR->click();
    EXPECT_TRUE(Extent->RoundMapLimits());
    EXPECT_TRUE(frame->CBR1->isChecked());
    // Two edits and two clicks, one code each.
    EXPECT_EQ(PostedCodes().size(), 4);
}

TEST_F(LayoutExtentFrameTest, TheUserExtentIsWrittenAndSetToTheMaximum) {
    auto frame = Frame(Extent);
    frame->RB2->click();
    EXPECT_TRUE(Extent->UseUserExtent());
    EXPECT_FALSE(frame->PNUserExtend->isHidden());
    frame->REX2->setText(QStringLiteral("4000"));
    EXPECT_DOUBLE_EQ(Extent->UserExtent().XMax, 4000);
    ClearCodes();
    frame->BTSetMax->click();
    const TGIS_Extent print = Shown.Info()->PRINT_MapExtent();
    EXPECT_DOUBLE_EQ(Extent->UserExtent().XMin, print.XMin);
    EXPECT_DOUBLE_EQ(Extent->UserExtent().YMax, print.YMax);
    // The field shows three decimals while the extent keeps the full value, hence the rounding of
    // the expected number only.
    EXPECT_DOUBLE_EQ(frame->REY2->Value(), std::round(print.YMax * 1000) / 1000);
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{202}); // one code for the four fields

    frame->CBKeep->click();
    EXPECT_TRUE(Extent->KeepScale());
    EXPECT_EQ(PostedCodes(), (QList<LPARAM>{202, 293}));
}

TEST_F(LayoutExtentFrameTest, MacrosAreStoredTrimmedAndAMovedPictureKeepsWhatTheFieldsShow) {
    auto frame = Frame(Extent);
    frame->EDXMacro->setText(QStringLiteral("  $RW$ "));
    EXPECT_EQ(Extent->XCoordMacro(), QStringLiteral("$RW$"));
    // An empty macro is a valid entry and is stored as such; the default text does not come back.
    frame->EDEPSGMacro->setText(QString());
    EXPECT_EQ(Extent->EPSGMacro(), QString());

    QString caption;
    ExecModalHandler = [&](QDialog& ADialog) {
        caption = ADialog.windowTitle();
        return int(mrCancel);
    };
    frame->MacroEnter(15);
    EXPECT_EQ(caption, QStringLiteral("Y ") + GetTextColon(2560));
    EXPECT_EQ(Extent->YCoordMacro(), QStringLiteral("$YCOORD$")); // cancelled

    // With signals blocked the field differs from the extent without writing to it, as during an
    // unfinished entry.
    frame->EDYMacro->blockSignals(true);
    frame->EDYMacro->setText(QStringLiteral("typing"));
    frame->EDYMacro->blockSignals(false);
    Extent->SetRoundStep(2000);
    // With 1 the new rounding step is taken over but the macro text is left alone; with 0, below,
    // the macro is read from the extent again.
    frame->RefreshPropertyFrameData(1);
    EXPECT_EQ(frame->EDYMacro->text(), QStringLiteral("typing"));
    EXPECT_DOUBLE_EQ(frame->EDR->Value(), 2000);
    frame->RefreshPropertyFrameData(0);
    EXPECT_EQ(frame->EDYMacro->text(), QStringLiteral("$YCOORD$"));
}

TEST_F(LayoutExtentFrameTest, WithoutAPictureTheScaleFieldDoesNothingAndSetToMaximumOnlyReports) {
    // Declared before the frame and therefore destroyed after it, so the frame never outlives the
    // object it edits.
    auto alone = CreateRoot<TQClass_VYRA_MapLayoutExtent>();
    auto frame = Frame(alone.get());
    EXPECT_EQ(frame->ParentPic(), nullptr);
    EXPECT_TRUE(frame->LBVXMin->text().isEmpty());
    // Without map information there is no scale to derive a step from, and the increment is 100.
    EXPECT_DOUBLE_EQ(frame->REX1->Increment(), 100);
    AnswerScale(1000);
    frame->REScaleEnter();
    EXPECT_EQ(ScaleDialogs, 0);
    frame->REX1->setText(QStringLiteral("10"));
    ClearCodes();
    frame->BTSetMax->click();
    // There is no print extent to copy, so the typed 10 survives, although the button still posts
    // its code.
    EXPECT_DOUBLE_EQ(alone->UserExtent().XMin, 10);
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{202});
}

TEST_F(LayoutExtentFrameTest, TheHelpViewShowsTheAutomaticSample) {
    auto frame = Frame(Extent);
    // The extent is first put into another mode, so that the automatic view below can only come
    // from the sample.
    frame->RB2->click();
    frame->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_FALSE(frame->PNAutoExtend->isHidden());
    EXPECT_TRUE(frame->PNUserExtend->isHidden());
    EXPECT_EQ(frame->REScale->IntValue(), 25000);
    EXPECT_EQ(frame->LBVYMax->text(), QStringLiteral("5000"));
    EXPECT_DOUBLE_EQ(frame->EDR1->Value(), 100);
    EXPECT_TRUE(frame->CBR1->isChecked());
    EXPECT_TRUE(Extent->UseUserExtent()); // the sample is not written
}

} // namespace
} // namespace quarvo::test
