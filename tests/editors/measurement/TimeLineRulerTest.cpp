// The time-line ruler on its own: positions and dates of the handles, dragging, the steps, the date edits, the
// estimates and the distribution strip, over a track of 300 pixels.
#include "editors/measurement/TQuarvoMesdataTimeLineRuler.h"

#include "base/QuarvoTexts.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoValueDialogs.h"
#include "support/KeyboardDialogAnswer.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QDateEdit>
#include <QImage>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Red over the first half of the strip, blue over the second.
class TwoColourInfo : public TQClass_MesdataDataTypeInfo {
    QUARVO_CLASS(TwoColourInfo, TQClass_MesdataDataTypeInfo)
public:
    // The colour value carries red in its low byte: the strip test reads 0x0000FF back as
    // QColor(255, 0, 0) and 0xFF0000 as QColor(0, 0, 255). With a Width of 300, positions 0 to 149
    // are red and 150 to 299 blue.
    quint32 GetIntervalColor(int Position, int Width) const override {
        return Position < Width / 2 ? 0x0000FF : 0xFF0000;
    }
};

} // namespace

QUARVO_CLASS_IMPL(TwoColourInfo)

namespace {

// The fixture's span is 30 days, so one day takes 10 pixels and one pixel is 0.1 day. The pixel
// expectations below follow from this: Start + 10 lies at 100, Start + 4 at 40.
constexpr int Track = 300;
// the side panels (25) and the track's insets (7) of the button layouts, on both sides
constexpr int RulerWidth = Track + 2 * 25 + 2 * 7;

class TimeLineRulerTest : public QuarvoTest {
protected:
    // Leaves the ruler shown but not connected, so that a test can change the span, the range or
    // the edit type before it calls Connect().
    void SetUp() override {
        QuarvoTest::SetUp();
        Info = CreateRoot<TwoColourInfo>();
        Start = EncodeDate(2025, 1, 1);
        Info->AddStatistics(100, Start, Start + 30);
        SetSpan(Start, Start + 30);
        SetRange(Start + 10, Start + 20);
        Ruler = std::make_unique<TQuarvoMesdataTimeLineRuler>();
        Ruler->resize(RulerWidth, Ruler->height());
        Ruler->show();
        // Counts the committed changes. A test compares the count to tell a real commit from a
        // drag in progress, a refused change or a step without effect.
        Ruler->OnRangeChanged = [this](QObject*) { ++Changes; };
    }
    // Writes the plain fields and does not tell the ruler. Once the ruler is connected,
    // PositionFromInfo() has to follow before the handles show the new values; the same holds for
    // SetRange().
    void SetSpan(TDateTime AMin, TDateTime AMax) {
        Info->RulerMinDate = AMin;
        Info->RulerMaxDate = AMax;
    }
    void SetRange(TDateTime AMin, TDateTime AMax) {
        Info->RulerRangeMinDate = AMin;
        Info->RulerRangeMaxDate = AMax;
    }
    // Declared before Ruler because members are destroyed in reverse order: the ruler goes first,
    // while the object it is connected to still exists.
    std::unique_ptr<TwoColourInfo> Info;
    std::unique_ptr<TQuarvoMesdataTimeLineRuler> Ruler;
    TDateTime Start = 0;
    int Changes = 0;
};

TEST_F(TimeLineRulerTest, HandlesFollowTheRangeAndGiveMinuteDates) {
    Ruler->Connect(Info.get());
    // The pixel numbers hold for a track of 300 alone, so a different width ends the test here
    // instead of failing in every line below.
    ASSERT_EQ(Ruler->TrackWidth(), Track);
    EXPECT_EQ(Ruler->RulerLeftPos(), 100);
    EXPECT_EQ(Ruler->RulerRightPos(), 200);
    EXPECT_DOUBLE_EQ(Ruler->HandleStartDate(), Start + 10);
    // The end handle's date includes the minute it stands on: pixel 200 is day 20, plus 1/1440 of
    // a day. The tolerance of 1e-9 days is less than a tenth of a millisecond, far below that
    // minute.
    EXPECT_NEAR(Ruler->HandleEndDate(), Start + 20 + 1.0 / 1440, 1e-9);
    EXPECT_EQ(Ruler->RulerLabelRange()->Caption(), FormatDateTime(QStringLiteral("ddddd t"), Start + 10) +
                                                       QStringLiteral(" - ") +
                                                       FormatDateTime(QStringLiteral("ddddd t"), Ruler->HandleEndDate()));
    EXPECT_EQ(Ruler->LabelRecordCount()->Caption(), QStringLiteral("100 ") + GetText(5210));

    // a range outside the span is clamped to the track; a span of 0 shows the whole track
    SetRange(Start - 5, Start + 40);
    Ruler->PositionFromInfo();
    EXPECT_EQ(Ruler->RulerLeftPos(), 0);
    EXPECT_EQ(Ruler->RulerRightPos(), Track);
    // Minimum and maximum are equal here, so there is no length in days by which a date could be
    // scaled to a pixel.
    SetSpan(Start, Start);
    SetRange(Start, Start);
    Ruler->PositionFromInfo();
    EXPECT_EQ(Ruler->RulerLeftPos(), 0);
    EXPECT_EQ(Ruler->RulerRightPos(), Track);
    // a position on a half pixel rounds to the even one: 2.5 to 2, 7.5 to 8
    SetSpan(Start, Start + 30);
    // 0.25 and 0.75 days times 10 pixels give the two halves. 7.5 becomes 8 when rounding up as
    // well, so it is the 2.5 that tells the two ways of rounding apart.
    SetRange(Start + 0.25, Start + 0.75);
    Ruler->PositionFromInfo();
    EXPECT_EQ(Ruler->RulerLeftPos(), 2);
    EXPECT_EQ(Ruler->RulerRightPos(), 8);
}

TEST_F(TimeLineRulerTest, DraggingStopsAtTheOtherHandleAndCommitsOnRelease) {
    Ruler->Connect(Info.get());
    Ruler->BeginDrag(TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Right, 200);
    // Pixel 10 lies far beyond the left handle at 100. The right handle must stop short of it, or
    // the range would be empty or reversed.
    Ruler->DragTo(10);
    EXPECT_EQ(Ruler->RulerRightPos(), 101) << "one pixel right of the left handle";
    EXPECT_EQ(Changes, 0) << "nothing is committed while the button is held";
    Ruler->EndDrag();
    EXPECT_EQ(Changes, 1);
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 10);
    // Pixel 101 is 10.1 days after the start, and the end handle adds its minute. That minute is
    // about 0.007 pixels on this track, so the handle still stands at 101 when it is placed from
    // the committed date.
    EXPECT_NEAR(Info->RulerRangeMaxDate, Start + 10.1 + 1.0 / 1440, 1e-9);
    EXPECT_TRUE(Info->RulerRangeMaxDateSet);
    EXPECT_DOUBLE_EQ(Info->LoadMinDate(), Start + 10) << "the load range follows";

    // the bar keeps its width at the end of the track
    Ruler->BeginDrag(TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Range, 150);
    // The bar is one pixel wide after the first drag, with handles at 100 and 101. The right end
    // is held at 300, and the left one has to stop at 299 rather than run on to the same pixel.
    Ruler->DragTo(1000);
    EXPECT_EQ(Ruler->RulerRightPos(), Track);
    EXPECT_EQ(Ruler->RulerLeftPos(), Track - 1);
    Ruler->EndDrag();
    EXPECT_EQ(Changes, 2);
}

TEST_F(TimeLineRulerTest, ARefusedChangePutsTheHandlesBackAndChangesNothing) {
    Ruler->Connect(Info.get());
    // Set beforehand so that the test notices if a refused change resets the flag all the same.
    Info->UserIntervalChecked = true;
    Ruler->OnRangeChangeAllowed = [](QObject*, bool& Allow) { Allow = false; };
    Ruler->BeginDrag(TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Left, 100);
    Ruler->DragTo(40);
    // The handle follows the mouse even though the handler refuses; the refusal takes effect at
    // EndDrag(), which puts it back to 100.
    EXPECT_EQ(Ruler->RulerLeftPos(), 40);
    Ruler->EndDrag();
    EXPECT_EQ(Ruler->RulerLeftPos(), 100);
    EXPECT_EQ(Changes, 0);
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 10);
    EXPECT_TRUE(Info->UserIntervalChecked);
    EXPECT_FALSE(Info->RulerRangeMaxDateSet);
    // The step buttons ask for permission too. Allowed, this step would move the range of 10 days
    // from Start + 10 to Start.
    Ruler->PrevIntervalClick();
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 10);
}

TEST_F(TimeLineRulerTest, EarlierCutAtTheStartIsUndoneByLater) {
    // Six days long and two days after the start: a full step back would give Start - 4 to Start +
    // 2. The start is cut to the span while the end stays where the step put it.
    SetRange(Start + 2, Start + 8);
    Ruler->Connect(Info.get());
    Ruler->PrevIntervalClick();
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start);
    EXPECT_DOUBLE_EQ(Info->RulerRangeMaxDate, Start + 2) << "moved to the start and shortened";
    EXPECT_EQ(Ruler->RulerLeftPos(), 0);
    EXPECT_FALSE(Ruler->ButtonPrevInterval()->isEnabled());
    // Calls the method directly, past the disabled button, so the method itself must refuse a step
    // when the range already begins at the start.
    Ruler->PrevIntervalClick();
    EXPECT_DOUBLE_EQ(Info->RulerRangeMaxDate, Start + 2) << "no step before the start";
    Ruler->NextIntervalClick();
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 2);
    EXPECT_DOUBLE_EQ(Info->RulerRangeMaxDate, Start + 8);
    // -1 means that no earlier range is remembered. The step later has used up the remembered one,
    // so the next step is an ordinary one.
    EXPECT_EQ(Ruler->BeforeRulerRangeMinDate(), -1);
    // The cut step and its undoing count; the step that had no effect does not.
    EXPECT_EQ(Changes, 2);

    // an uncut step moves by the range's length and remembers nothing
    Ruler->NextIntervalClick();
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 8);
    EXPECT_DOUBLE_EQ(Info->RulerRangeMaxDate, Start + 14);
    EXPECT_EQ(Ruler->BeforeRulerRangeMinDate(), -1);
}

TEST_F(TimeLineRulerTest, DateEditsSetTheRangeWithinTheSpan) {
    // The edit type decides the width of the side panels, so it is set before the resize and
    // before Connect().
    Ruler->SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_edit);
    // The panels are 125 pixels wide with the date edits, so 564 pixels in total leave the same
    // track of 300.
    Ruler->resize(Track + 2 * 125 + 2 * 7, Ruler->height());
    Ruler->Connect(Info.get());
    ASSERT_EQ(Ruler->TrackWidth(), Track);
    ASSERT_TRUE(Ruler->EndTimeStampEdit()->isVisible());
    EXPECT_FALSE(Ruler->ButtonEndTimeStamp()->isVisible());
    // typed after the last day: the edit keeps to its range, and the range ends at RulerMaxDate
    Ruler->EndTimeStampEdit()->setDate(QDate(2025, 3, 1));
    EXPECT_DOUBLE_EQ(Info->RulerRangeMaxDate, Info->RulerMaxDate);
    EXPECT_EQ(Changes, 1);
    // 5 January is four days after the start, which is pixel 40.
    Ruler->StartTimeStampEdit()->setDate(QDate(2025, 1, 5));
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 4);
    EXPECT_EQ(Ruler->RulerLeftPos(), 40);

    // released and connected again, the edits still work
    Ruler->DisConnect();
    // A released ruler must not write to the object it has left: the range start stays at the 5
    // January set above.
    Ruler->StartTimeStampEdit()->setDate(QDate(2025, 1, 9));
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 4);
    Ruler->Connect(Info.get());
    // The date differs from the 5 and 9 January set before, so the edit reports a change whichever
    // of the two it shows.
    Ruler->StartTimeStampEdit()->setDate(QDate(2025, 1, 11));
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 10);
}

TEST_F(TimeLineRulerTest, TheDateDialogsOfTheButtonsOfferTheDaysOfTheSpanAndSetTheRange) {
    Ruler->SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_buttonedit);
    Ruler->Connect(Info.get());
    ASSERT_TRUE(Ruler->ButtonEndTimeStamp()->isVisible());
    QString Typed;
    QString Caption;
    int Result = 0;
    ExecModalHandler = [&](QDialog& ADialog) {
        // Another kind of dialog than the date dialog is cancelled, which leaves Caption and
        // Result untouched and makes the expectations fail.
        auto* Form = qobject_cast<TFRM_Dlg_Date*>(&ADialog);
        if (!Form) return int(mrCancel);
        Caption = Form->LB1->Caption();
        return Result = AnswerByTyping(ADialog, Typed);
    };
    // the span is 01.01.2025 to 31.01.2025, the range 11.01. to 21.01.
    const struct {
        // Chooses the button to click. The Start in the rows below is the fixture's date, not this
        // flag.
        bool Start;
        const char* Typed;
        int Result;
        // The range after the row. The rows share one Info, so each starts from what the rows
        // before it have set. 25 January begins at Start + 24, and a range through its end
        // therefore ends at Start + 25.
        TDateTime RangeMin, RangeMax;
    } Cases[] = {
        {false, "25.01.2025", mrOk, Start + 10, Start + 25},   // through the end of the chosen day
        {false, "01.02.2025", mrCancel, Start + 10, Start + 25}, // after the span: the dialog stays open
        {false, "31.12.2024", mrCancel, Start + 10, Start + 25}, // before the span
        {false, "31.01.2025", mrOk, Start + 10, Start + 30},   // the span's last day ends the range at its end
        {true, "31.12.2024", mrCancel, Start + 10, Start + 30},
        {true, "01.01.2025", mrOk, Start, Start + 30},
        {true, "01.01.2025", mrOk, Start, Start + 30},   // the day of the range start again: no change
    };
    int Expected = 0;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Typed = QLatin1String(C.Typed);
        const std::pair<TDateTime, TDateTime> Before(Info->RulerRangeMinDate, Info->RulerRangeMaxDate);
        if (C.Start)
            Ruler->StartTimeStampClick();
        else
            Ruler->EndTimeStampClick();
        EXPECT_EQ(Caption, GetTextColon(C.Start ? 3393 : 3396));
        EXPECT_EQ(Result, C.Result);
        EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, C.RangeMin);
        EXPECT_DOUBLE_EQ(Info->RulerRangeMaxDate, C.RangeMax);
        // An OK counts as a change if it moves one of the two dates. Rows one, four and six do,
        // which makes three; the last row confirms the date already set.
        if (C.Result == mrOk && (C.RangeMin != Before.first || C.RangeMax != Before.second)) ++Expected;
        EXPECT_EQ(Changes, Expected);
    }
    EXPECT_TRUE(Info->RulerRangeMaxDateSet);
}

TEST_F(TimeLineRulerTest, EstimateTexts) {
    // The second argument tells whether an estimate exists. Without one the text is a question
    // mark, while a known value that rounds to zero reads "<1".
    EXPECT_EQ(TQuarvoMesdataTimeLineRuler::MemoryText(0, true), QStringLiteral("<1%"));
    EXPECT_EQ(TQuarvoMesdataTimeLineRuler::MemoryText(12, true), QStringLiteral("12%"));
    EXPECT_EQ(TQuarvoMesdataTimeLineRuler::MemoryText(0, false), QStringLiteral("?"));
    EXPECT_EQ(TQuarvoMesdataTimeLineRuler::LoadTimeText(0.4, true), QStringLiteral("<1 ") + GetText(3080));
    EXPECT_EQ(TQuarvoMesdataTimeLineRuler::LoadTimeText(2.6, true), QStringLiteral("3 ") + GetText(3080));
    EXPECT_EQ(TQuarvoMesdataTimeLineRuler::CountText(-1), QStringLiteral("?"));

    Ruler->Connect(Info.get());
    Ruler->SetLoadedRecordCount(40);
    EXPECT_EQ(Ruler->RulerLabelCount()->Caption(), QStringLiteral("40"));
    EXPECT_EQ(Ruler->RulerLabelMemory()->Caption(), QStringLiteral("<1%"));
    EXPECT_EQ(Ruler->RulerLabelLoadTime()->Caption(), QStringLiteral("<1 ") + GetText(3080));
    EXPECT_TRUE(Ruler->RulerInfoPanel()->isVisibleTo(Ruler.get()));
    // a remembered range that held no data: red, with the reason as hint
    Info->UserIntervalChecked = true;
    Info->UserIntervalAssigned = false;
    // The same count is passed again so that the label takes up the two flags set above.
    Ruler->SetLoadedRecordCount(40);
    EXPECT_EQ(Ruler->RulerLabelRange()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(Ruler->RulerLabelRange()->toolTip().endsWith(GetText(4551)));
    Ruler->DisConnect();
    EXPECT_FALSE(Ruler->RulerInfoPanel()->isVisibleTo(Ruler.get()));
}

// A data type without records (a sample type none of whose points has any) shows no dates: the statistics' empty
// extremes are no range to name.
TEST_F(TimeLineRulerTest, WithoutRecordsTheRangeAndTheDatesReadADash) {
    // No AddStatistics() here, so PrepareIntervals() works on an object without a single record.
    auto Empty = CreateRoot<TwoColourInfo>();
    Empty->PrepareIntervals();
    Ruler->Connect(Empty.get());
    EXPECT_EQ(Ruler->RulerLabelRange()->Caption(), QStringLiteral("-"));
    Ruler->SetLoadedRecordCount(0);
    EXPECT_EQ(Ruler->RulerLabelRange()->Caption(), QStringLiteral("-"));
    EXPECT_EQ(Ruler->RulerLabelCount()->Caption(), QStringLiteral("0"));
    // Empty is destroyed at the end of this test while the fixture's ruler lives on, so the ruler
    // has to let go of it first.
    Ruler->DisConnect();
}

TEST_F(TimeLineRulerTest, WithoutTrackWidthNothingMovesTheRange) {
    // The width covers the panels and insets and nothing else, which leaves a track of 0 pixels by
    // which no position could be turned into a date.
    Ruler->resize(2 * 25 + 2 * 7, Ruler->height());
    Ruler->Connect(Info.get());
    ASSERT_LE(Ruler->TrackWidth(), 0);
    Ruler->BeginDrag(TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Range, 0);
    Ruler->DragTo(50);
    Ruler->EndDrag();
    Ruler->PrevIntervalClick();
    Ruler->NextIntervalClick();
    EXPECT_EQ(Changes, 0);
    EXPECT_DOUBLE_EQ(Info->RulerRangeMinDate, Start + 10);
    EXPECT_DOUBLE_EQ(Info->RulerRangeMaxDate, Start + 20);
    // With no track to read a pixel from, the handle still gives the date of the range.
    EXPECT_DOUBLE_EQ(Ruler->HandleStartDate(), Start + 10);
    const QImage Strip = Ruler->MeasurementsPainter()->grab().toImage();
    // Grabbing a widget without width can give a null image; the first half of the condition keeps
    // pixelColor() from being asked on one.
    EXPECT_TRUE(Strip.isNull() || Strip.pixelColor(0, 0) != QColor(128, 128, 128)) << "no strip is painted";
}

TEST_F(TimeLineRulerTest, TheStripPaintsOneColumnPerPixelInsideGreyEdges) {
    Ruler->Connect(Info.get());
    const QImage Strip = Ruler->MeasurementsPainter()->grab().toImage();
    ASSERT_EQ(Strip.width(), Track);
    const int Bottom = Strip.height() - 1;
    // The 1 skips the grey edge at the left. Position 10 lies in the red half, and position 200 in
    // the next line in the blue one.
    EXPECT_EQ(Strip.pixelColor(1 + 10, 10), QColor(255, 0, 0));
    EXPECT_EQ(Strip.pixelColor(1 + 200, 10), QColor(0, 0, 255));
    EXPECT_EQ(Strip.pixelColor(0, 10), QColor(128, 128, 128));
    EXPECT_EQ(Strip.pixelColor(150, Bottom), QColor(128, 128, 128));
    EXPECT_EQ(Strip.pixelColor(Track - 1, 10), QColor(128, 128, 128));
    // Row 2 is above the painted columns, row 10 within them, although both are in the same column
    // of the image.
    EXPECT_NE(Strip.pixelColor(1 + 10, 2), QColor(255, 0, 0)) << "the rows of the markers stay free";
}

} // namespace
