// The pages of a time-line chart's time axis on the layout of tests/charts/ChartTimeLineLayout.h (two series from
// 1 March 2024 over 100 days) and the range of its Stiff diagram: each opened through the frame registry, showing
// the stored value and writing a change with its code; the automatic values and the computed range with its
// colour; the mutual exclusion of the two relative ends; the units and counts as stored; the point-in-time dialog
// with its refusal of bad text, its cancel and the date-only form.
#include "charts/ChartTimeLineLayout.h"
#include "pages/PageHost.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/charts/TQFRM_QDTimeAxisRange.h"
#include "pages/charts/TQFRM_QDTimeAxisScale.h"
#include "pages/charts/TQFRM_QDTimeLineGraphic.h"
#include "pages/charts/TQFRM_QDTimeLineSerie.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A TDateTime counts days, so adding 100 moves the end to 9 June 2024. Both constants must agree
// with the rows that BuildChartTimeLineLayout creates, because the pages' automatic values are
// compared with them as text.
const TDateTime FirstDay = EncodeDate(2024, 3, 1);
const TDateTime LastDay = FirstDay + 100;

// Reads the foreground colour from the label's own palette. The range page signals a usable or an
// unusable range through this colour, so the tests compare it with TimeRangeValidColor and
// TimeRangeInvalidColor.
QColor TextColor(const QWidget* ALabel) {
    return ALabel->palette().color(QPalette::WindowText);
}

// The dialog's OK as the user presses it; the dialog's own result (0 while it stays open).
int PressOK(QDialog& ADialog) {
    // The cast to a reference throws for any other kind of dialog, so a wrong dialog ends the test
    // here instead of being clicked blindly.
    auto& form = dynamic_cast<TGRF_QDTimeAxisTime&>(ADialog);
    // A real mouse click goes through the button's own handling and with it through the check of
    // the typed date. Setting the result directly would bypass the refusals that several tests
    // look for.
    QTest::mouseClick(form.OkCancelPanel->OkButton(), Qt::LeftButton);
    return form.result();
}

// Builds a fresh layout and page host for each test, so values stored by one test cannot reach the
// next. The tests open a page through Host, change either its controls or the stored object, and
// compare the other side and the posted messages. A page returned by Host.Open belongs to the
// test, which deletes it before the fixture goes.
class TimeLinePagesTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so Host goes before the layout whose
    // objects its pages were opened on. Keep this order.
    TChartTimeLineLayout L = BuildChartTimeLineLayout();
    TPageHost Host;

    // These accessors walk the layout anew at each call and dereference without a check, so they
    // need the chart and its first series to exist. Level() and Source() are not usable once a
    // test has cleared the series.
    TQClass_QDTimeAxisRange& AxisRange() const { return *L.Chart->QDChart()->TimeLineChart()->TimeAxis()->AxisRange(); }
    TQClass_QDChartStiff& Stiff() const { return *L.Chart->QDChart()->StiffChart(); }
    TQClass_QDTimeLineAxis* TimeAxis() const { return L.Chart->QDChart()->TimeLineChart()->TimeAxis(); }
    TQClass_QDTimeLineSerie& Level() const { return *L.Series->Serie(0); }
    TQClass_QDTimeLineDataSource& Source() const { return *Level().DataSource(); }

    // The next point-in-time dialog gets the text typed and OK, or is cancelled for an empty text.
    void AnswerTime(const QString& AText) {
        // The answer is stored first and runs later, when the page opens its dialog. The text is
        // therefore captured by value: AnswerTime has returned by then and its parameter may be
        // gone.
        Host.AnswerNextDialog([AText](QDialog& ADialog) {
            auto* form = dynamic_cast<TGRF_QDTimeAxisTime*>(&ADialog);
            EXPECT_TRUE(form);
            if (!form || AText.isEmpty()) return int(mrCancel);
            form->DateEdit->setText(AText);
            // A refused text leaves the result at 0, which is turned into a cancel here so that
            // the handler still ends the dialog. The int casts give all return statements of the
            // lambda the same type, as its deduced return type requires.
            return PressOK(*form) == mrOk ? int(mrOk) : int(mrCancel);
        });
    }
};

// Runs one table through the same round trip for nine pages. The setups store a recognisable value
// before the page opens, for example 7 main divisions, so that the shown value must come from the
// object. The changes then go through the controls and are checked on the object.
TEST_F(TimeLinePagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // An entry holds the frame's class name, its object, the setup, the check of the shown value,
    // the change, the check of the stored value and the expected code. Objects are given as
    // lambdas and so are looked up when the case runs. Some changes test a limit as well: 60 typed
    // into EdMain is stored as 50, while 9 typed into EdKomma stays 9.
    const TPageCase cases[] = {
        {"TQFRM_QDTimeAxisRange", [&] { return &AxisRange(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBStartAuto")->isChecked()); },
         [](QWidget* P) { Button(P, "RBStartAbs")->click(); },
         [&] { EXPECT_EQ(AxisRange().StartType(), TTisType::tiaxt_absolut); }, 203},
        {"TQFRM_QDStiffTimeRange", [&] { return Stiff().QDTimeAxisRange(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "rbt_First")->isChecked()); },
         [](QWidget* P) { Button(P, "rbt_Last")->click(); },
         [&] { EXPECT_EQ(Stiff().QDTimeAxisRange()->StiffRecordType(), TStiffRecordType::srt_Last); }, 203},
        {"TQFRM_QDTimeLineSerie", [&] { return &Level(); }, [&] { Level().SetUserCaption(QStringLiteral("Level")); },
         [](QWidget* P) {
             // The series name loses trailing blanks on its way into the object: "Water level  "
             // is stored as "Water level". The axis title in the same table keeps its blank,
             // "Sampled on ", so the two text fields must not share one trimming rule.
             EXPECT_EQ(Control<QLineEdit>(P, "EDName")->text(), QStringLiteral("Level"));
             EXPECT_TRUE(Button(P, "RBData")->isChecked());
         },
         [](QWidget* P) { Control<QLineEdit>(P, "EDName")->setText(QStringLiteral("Water level  ")); },
         [&] { EXPECT_EQ(Level().UserCaption(), QStringLiteral("Water level")); }, 293},
        {"TQFRM_QDTimeLineGraphic", [&] { return Level().Graphic(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBDrawCurve")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawStair")->click(); }, [&] { EXPECT_TRUE(Level().Graphic()->DrawStair()); },
         201},
        {"TQFRM_QDTimeLineStackGraphic", [&] { return Level().StackGraphic(); },
         [&] { Level().StackGraphic()->SetDrawStack(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBDrawStack")->isChecked()); },
         [](QWidget* P) { Button(P, "CBStackComplete")->click(); },
         [&] { EXPECT_TRUE(Level().StackGraphic()->StackComplete()); }, 201},
        {"TQFRM_QDTimeLineAxis", [&] { return TimeAxis(); }, [&] { TimeAxis()->SetTitle(QStringLiteral("Date")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EdTitle")->text(), QStringLiteral("Date")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EdTitle")->setText(QStringLiteral("Sampled on ")); },
         [&] { EXPECT_EQ(TimeAxis()->Title(), QStringLiteral("Sampled on ")); }, 202},
        {"TQFRM_QDTimeAxisScale", [&] { return TimeAxis()->AxisScale(); },
         [&] { TimeAxis()->AxisScale()->SetAnzahlHaupt(7); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "EdMain")->IntValue(), 7); },
         [](QWidget* P) { Control<QLineEdit>(P, "EdMain")->setText(QStringLiteral("60")); },
         [&] { EXPECT_EQ(TimeAxis()->AxisScale()->AnzahlHaupt(), 50); }, 202},
        {"TQFRM_QDTimeAxisText", [&] { return TimeAxis()->AxisText(); },
         [&] { TimeAxis()->AxisText()->SetDecimals(2); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "EdKomma")->IntValue(), 2); },
         [](QWidget* P) { Control<QLineEdit>(P, "EdKomma")->setText(QStringLiteral("9")); },
         [&] { EXPECT_EQ(TimeAxis()->AxisText()->Decimals(), 9); }, 202},
        {"TQFRM_QDTimeLineDataSource", [&] { return &Source(); }, [&] { Source().SetNULLNumericToZero(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBNULLNumericToZero")->isChecked()); },
         [](QWidget* P) { Button(P, "CBNULLNumericToZero")->click(); },
         [&] { EXPECT_TRUE(Source().NULLNumericToZero()); }, 203},
    };
    ExpectPageCases(Host, cases);
    // Opening a page by name does not show that its registration was resolved, so the names are
    // also looked up in the list of unresolved ones. An empty list passes without a comparison.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(
            QStringList({"TQFRM_QDTimeAxisRange", "TQFRM_QDStiffTimeRange", "TQFRM_QDTimeLineSerie",
                         "TQFRM_QDTimeLineDataSource", "TQFRM_QDTimeLineGraphic", "TQFRM_QDTimeLineStackGraphic"})
                .contains(pair.FrameClassName))
            << pair.FrameClassName.toStdString();
}

// Takes one page through valid, reversed and undefined ranges. The first part works through the
// buttons; the later parts set the stored range directly, because the page's own enabling keeps a
// user from making both ends relative. The order matters, since the messages are counted across
// the steps.
TEST_F(TimeLinePagesTest, TheRangePageShowsTheDataAndTheComputedRangeInItsColour) {
    auto* page = Host.Open<TQFRM_QDTimeAxisRange>(&AxisRange());
    ASSERT_TRUE(page);
    // The automatic value stands in round brackets, while the computed date in LBStartDate and
    // LBEndDate is written without them.
    EXPECT_EQ(page->LBStartAuto->text(), QLatin1Char('(') + DateTimeToText(FirstDay) + QLatin1Char(')'));
    EXPECT_EQ(page->LBEndAuto->text(), QLatin1Char('(') + DateTimeToText(LastDay) + QLatin1Char(')'));
    EXPECT_FALSE(page->LBStartDate->text().isEmpty());
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeValidColor);
    EXPECT_EQ(TextColor(page->LBEndDate), TimeRangeValidColor);
    EXPECT_TRUE(page->LBEndNow->text().startsWith(QLatin1Char('(')));
    // With both ends automatic neither the date field nor the relative count has a meaning, so
    // both start disabled.
    EXPECT_FALSE(page->EdVon->isEnabled());
    EXPECT_FALSE(page->EDStartRel->isEnabled());

    // a start relative to the end rules out an end relative to the start, and back
    page->RBStartRel->click();
    EXPECT_FALSE(page->RBEndRel->isEnabled());
    EXPECT_TRUE(page->EDStartRel->isEnabled());
    EXPECT_TRUE(page->DRStartRel->isEnabled());
    EXPECT_TRUE(page->CBStartR->isEnabled());
    EXPECT_FALSE(page->EdVon->isEnabled());
    // The start has to leave "relative" first. While it is relative RBEndRel is disabled, and
    // click() on a disabled button does nothing, so the next line would have no effect.
    page->RBStartAuto->click();
    page->RBEndRel->click();
    EXPECT_FALSE(page->RBStartRel->isEnabled());
    EXPECT_TRUE(page->EDEndRel->isEnabled());
    // One message for each of the three clicks. Posted() also empties the collection, so the check
    // at the end of this test sees just what comes after this point.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203), TPageHost::Change(203)}));

    // an absolute end before an absolute start: both computed dates red
    AxisRange().SetStartType(TTisType::tiaxt_absolut);
    AxisRange().SetStartAbsolute(EncodeDate(2024, 6, 1));
    AxisRange().SetEndType(TTisType::tiaxt_absolut);
    AxisRange().SetEndAbsolute(EncodeDate(2024, 4, 1));
    // The setters above change the stored range without telling the page. SetupEdits reads it
    // again; without this call the labels and the enabling would still describe the relative end.
    page->SetupEdits();
    // A reversed range is still shown with its dates, 1 June for the start and 1 April for the
    // end. The colour alone tells the user that it cannot be used.
    EXPECT_EQ(page->LBStartDate->text(), DateTimeToText(EncodeDate(2024, 6, 1)));
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeInvalidColor);
    EXPECT_EQ(TextColor(page->LBEndDate), TimeRangeInvalidColor);
    EXPECT_TRUE(page->EdVon->isEnabled());
    EXPECT_TRUE(page->EdBis->isEnabled());

    // both ends relative give no range: empty and red
    AxisRange().SetStartType(TTisType::tiaxt_relativ);
    AxisRange().SetEndType(TTisType::tiaxt_relativ);
    page->SetupEdits();
    EXPECT_TRUE(page->LBStartDate->text().isEmpty());
    EXPECT_TRUE(page->LBEndDate->text().isEmpty());
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeInvalidColor);

    // a start type the page does not offer shows "relative" and leaves the enabling as it was
    AxisRange().SetStartType(TTisType::tiaxt_auto);
    AxisRange().SetEndType(TTisType::tiaxt_auto);
    // Brings the enabling into a known state first: relative count off, relative end allowed. The
    // following "now" start can then be seen to leave it alone. A genuine relative start would
    // have switched both, as the checks after the first click show.
    page->SetupEdits();
    AxisRange().SetStartType(TTisType::tiaxt_now);
    page->SetupEdits();
    EXPECT_TRUE(page->RBStartRel->isChecked());
    EXPECT_FALSE(page->EDStartRel->isEnabled());
    EXPECT_TRUE(page->RBEndRel->isEnabled());
    // Direct changes to the range and the repeated SetupEdits calls post nothing. Filling the
    // controls must not look like an edit by the user, or merely showing a page would mark the
    // layout as changed.
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

TEST_F(TimeLinePagesTest, TheAutomaticValuesFollowTheData) {
    // The single row lies on day 10, 11 March 2024, so the expected range runs from 25 February to
    // 26 March. The zeros of the empty case are not compared: its limits depend on today's year
    // and are worked out in the loop.
    struct {
        const char* Case;
        std::vector<TTimeLineRow> Rows;
        TDateTime Start, End;
    } const cases[] = {
        // one time stamp: widened by 15 days each way
        {"single", {{10, 5}}, FirstDay + 10 - 15, FirstDay + 10 + 15},
        // no data: 1 January five years back to 31 December five years ahead
        {"none", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TQClass_QDTimeLineSeries* series = L.Series;
        series->Clear();
        if (!c.Rows.empty()) AddTimeLineDataSerie(series, c.Rows);
        // The automatic range comes from the summed-up series, so this must follow the new rows
        // and precede the opening of the page. For an empty list it still matters: calculated
        // without data gives the wide default range, whereas zero time stamps that were not
        // calculated give no dates, as the next test shows.
        series->CalculateSummaryStatistic();
        auto* page = Host.Open<TQFRM_QDTimeAxisRange>(&AxisRange());
        ASSERT_TRUE(page);
        if (c.Rows.empty()) {
            quint16 year = 0, month = 0, day = 0;
            // The default range follows the current year. In 2024, for example, it would run from
            // 1 January 2019 to 31 December 2029.
            DecodeDate(Date(), year, month, day);
            EXPECT_EQ(page->LBStartAuto->text(), "(" + DateTimeToText(EncodeDate(year - 5, 1, 1)) + ")");
            EXPECT_EQ(page->LBEndAuto->text(), "(" + DateTimeToText(EncodeDate(year + 5, 12, 31)) + ")");
        } else {
            // Both ends are automatic here, so the computed range is the widened one. A range of
            // zero length would leave the axis without any extent.
            EXPECT_EQ(page->LBStartDate->text(), DateTimeToText(c.Start));
            EXPECT_EQ(page->LBEndDate->text(), DateTimeToText(c.End));
        }
        EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeValidColor);
        delete page;
    }
}

TEST_F(TimeLinePagesTest, ARangeNotCalculatedYetShowsNoDateWhereTheDataGivesIt) {
    // a layout just loaded: the series hold no times until the chart is calculated
    L.Series->MinTimeStamp = 0;
    // Zero in both time stamps stands for "no times known". CalculateSummaryStatistic must not be
    // called after this, as it would fill them from the rows again.
    L.Series->MaxTimeStamp = 0;
    // Computed holds for both labels together. In the third case the current end would be known
    // without any data, yet it stays blank because the start is missing. Two points in time need
    // nothing from the series and are shown in full.
    struct {
        const char* Case;
        TTisType Start, End;
        bool Computed;
    } const cases[] = {
        {"automatic", TTisType::tiaxt_auto, TTisType::tiaxt_auto, false},
        {"relative to an automatic end", TTisType::tiaxt_relativ, TTisType::tiaxt_auto, false},
        {"automatic start, current end", TTisType::tiaxt_auto, TTisType::tiaxt_now, false},
        {"both points in time", TTisType::tiaxt_absolut, TTisType::tiaxt_absolut, true},
    };
    // Both dates stay stored through all four cases. The blank labels of the first three therefore
    // show that the type of an end decides, not the mere presence of a stored date.
    AxisRange().SetStartAbsolute(FirstDay);
    AxisRange().SetEndAbsolute(LastDay);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        AxisRange().SetStartType(c.Start);
        AxisRange().SetEndType(c.End);
        auto* page = Host.Open<TQFRM_QDTimeAxisRange>(&AxisRange());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->LBStartAuto->text(), QString());
        EXPECT_EQ(page->LBEndAuto->text(), QString());
        EXPECT_EQ(page->LBStartDate->text(), c.Computed ? DateTimeToText(FirstDay) : QString());
        EXPECT_EQ(page->LBEndDate->text(), c.Computed ? DateTimeToText(LastDay) : QString());
        delete page;
    }
    // a stored point in time of 0 is no date either
    AxisRange().SetStartAbsolute(0);
    auto* page = Host.Open<TQFRM_QDTimeAxisRange>(&AxisRange());
    ASSERT_TRUE(page);
    // Blank or not is decided for each field on its own: the start is empty for its 0, while the
    // end next to it still shows its date.
    EXPECT_EQ(page->EdVon->text(), QString());
    EXPECT_EQ(page->EdBis->text(), DateTimeToText(LastDay));
    delete page;
}

TEST_F(TimeLinePagesTest, TheUnitsAndCountsAreStoredAsTheListAndTheEditOfferThem) {
    auto* page = Host.Open<TQFRM_QDTimeAxisRange>(&AxisRange());
    ASSERT_TRUE(page);
    page->RBStartRel->click();
    // item → stored unit; item 3 and no selection store months
    const std::pair<int, TTimeRange> units[] = {{0, TTimeRange::tiaxrt_minutes}, {1, TTimeRange::tiaxrt_hours},
                                                {2, TTimeRange::tiaxrt_days},    {4, TTimeRange::tiaxrt_years},
                                                {3, TTimeRange::tiaxrt_months},  {-1, TTimeRange::tiaxrt_months}};
    for (const auto& [item, unit] : units) {
        // A combo box reports a choice only when its index really changes, so another item is
        // selected beforehand: item 0 before item 3, item 3 before the others. Without this step,
        // choosing the item already shown would store nothing.
        page->DRStartRel->setCurrentIndex(item == 3 ? 0 : 3);
        page->DRStartRel->setCurrentIndex(item);
        EXPECT_EQ(AxisRange().StartRelativeType(), unit) << item;
    }
    // a stored unit beyond the list selects nothing and stays until the next choice
    AxisRange().SetEndRelativeType(TTimeRange::tiaxrt_weeks);
    // Weeks have no item, so filling the list leaves it without a selection. For the user's
    // choice, no selection means months; if the refill took the same path, merely showing the page
    // would turn the stored weeks into months.
    page->SetupEdits();
    EXPECT_EQ(page->DREndRel->currentIndex(), -1);
    EXPECT_EQ(AxisRange().EndRelativeType(), TTimeRange::tiaxrt_weeks);
    // counts limited to 1 to 255
    for (const auto& [text, count] : {std::pair{"300", 255}, {"0", 1}, {"12", 12}}) {
        // The count is stored on each change of the text, without Enter or a change of focus.
        // Values outside are pulled to the nearest limit: 300 becomes 255 and 0 becomes 1, so a
        // relative end cannot have a length of zero.
        page->EDStartRel->setText(QLatin1String(text));
        EXPECT_EQ(AxisRange().StartRelative(), count) << text;
    }
    // Takes out the messages of all the choices above without comparing them; this test looks at
    // the stored values alone.
    Host.Posted();
    delete page;
}

TEST_F(TimeLinePagesTest, ThePointInTimeDialogStoresOnlyAnAcceptedTimeAndThePagePostsEitherWay) {
    auto* page = Host.Open<TQFRM_QDTimeAxisRange>(&AxisRange());
    ASSERT_TRUE(page);
    page->RBStartAbs->click();
    Host.Posted();
    // Kept to show further down that the accepted dialog really moved the start. Otherwise an
    // unchanged value after the cancel would prove nothing.
    const TDateTime before = AxisRange().StartAbsolute();

    // bad text keeps the dialog open; then a good one closes it with OK
    const TDateTime chosen = EncodeDate(2024, 4, 2) + 0.5;
    // The answer has to be in place before EditAbsolute, which opens the dialog and returns after
    // it has closed. The chosen time is noon on 2 April, since 0.5 is half a day, so losing the
    // time of day would show.
    Host.AnswerNextDialog([chosen](QDialog& ADialog) {
        auto& form = dynamic_cast<TGRF_QDTimeAxisTime&>(ADialog);
        EXPECT_EQ(form.DateEdit->Kind(), TQuarvoCxDateEdit::TcxCalendarKind::ckDateTime);
        EXPECT_EQ(form.width(), 149);
        EXPECT_EQ(form.height(), 108);
        // The first text is no date at all; the second has the right shape but names a day that
        // does not exist. Both leave the result at 0, and the same dialog must then still take a
        // good value.
        for (const char* bad : {"no date", "31.02.2024 10:00"}) {
            form.DateEdit->setText(QLatin1String(bad));
            EXPECT_EQ(PressOK(form), 0) << bad;
        }
        form.DateEdit->SetQuarvoDate(chosen);
        return PressOK(form);
    });
    // The argument picks the end to edit: false is the start, true the end.
    page->EditAbsolute(false);
    EXPECT_DOUBLE_EQ(AxisRange().StartAbsolute(), chosen);
    EXPECT_EQ(page->EdVon->text(), DateTimeToText(chosen));
    // One message for the whole visit to the dialog, although OK was pressed three times in it.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    // Cancel keeps the time, but the page still renews and posts
    AnswerTime(QString());
    page->EditAbsolute(false);
    EXPECT_DOUBLE_EQ(AxisRange().StartAbsolute(), chosen);
    EXPECT_NE(AxisRange().StartAbsolute(), before);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // Every prepared answer was used up, so both calls really opened a dialog. Without this check
    // the cancelled step would also pass if no dialog had appeared.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

// The function both takes and returns the date through its value argument. It reports true just
// for an accepted date that differs from the given one, so a caller can skip the work after an OK
// without a change.
TEST_F(TimeLinePagesTest, TheDateDialogReportsOnlyAChangedDateWithinItsLimits) {
    const TDateTime given = EncodeDate(2024, 5, 10);
    struct {
        const char* Case;
        TDateTime Typed;
        bool Result;
        TDateTime Kept;
    } const cases[] = {
        {"unchanged", given, false, given},
        {"changed", given + 3, true, given + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TDateTime value = given;
        Host.AnswerNextDialog([&c](QDialog& ADialog) {
            auto& form = dynamic_cast<TGRF_QDTimeAxisTime&>(ADialog);
            // This entry point uses the form without a time of day, unlike the point-in-time
            // dialog opened by the range page.
            EXPECT_EQ(form.DateEdit->Kind(), TQuarvoCxDateEdit::TcxCalendarKind::ckDate);
            form.DateEdit->SetQuarvoDate(c.Typed);
            return PressOK(form);
        });
        // The limits run from 10 April to 9 June 2024. The changed case types 13 May, which lies
        // inside, and gets it back in value.
        EXPECT_EQ(ExecuteTimeAxisDateDialog(3395, given - 30, given + 30, value, QPoint(10, 10)), c.Result);
        EXPECT_DOUBLE_EQ(value, c.Kept);
    }
    // a date outside the limits keeps the dialog open
    TDateTime value = given;
    Host.AnswerNextDialog([given](QDialog& ADialog) {
        auto& form = dynamic_cast<TGRF_QDTimeAxisTime&>(ADialog);
        // One day past the upper limit, 10 June. OK is refused, so the handler has to cancel the
        // dialog itself, and the caller's value stays at 10 May.
        form.DateEdit->SetQuarvoDate(given + 31);
        EXPECT_EQ(PressOK(form), 0);
        return int(mrCancel);
    });
    EXPECT_FALSE(ExecuteTimeAxisDateDialog(3395, given - 30, given + 30, value, QPoint(10, 10)));
    EXPECT_DOUBLE_EQ(value, given);
}

// The automatic values of this range come from the Stiff chart's own sample times, not from the
// series of the time-line chart. Choosing the first or last record stores and posts, but does not
// refill the labels.
TEST_F(TimeLinePagesTest, TheStiffRangeTakesTheChartsSamplesAndTheRecordChoiceRenewsNothing) {
    Stiff().SetTimeRangeStart(EncodeDate(2023, 1, 1));
    Stiff().SetTimeRangeEnd(EncodeDate(2023, 12, 1));
    TQClass_QDTimeAxisRange& range = *Stiff().QDTimeAxisRange();
    // 7 is not a record type the page offers. It leaves both buttons unchecked instead of falling
    // back to one of them, so the user can see that nothing valid is chosen.
    range.SetStiffRecordType(static_cast<TStiffRecordType>(7));
    auto* page = Host.Open<TQFRM_QDStiffTimeRange>(&range);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->rbt_First->isChecked());
    EXPECT_FALSE(page->rbt_Last->isChecked());
    EXPECT_EQ(page->LBStartAuto->text(), "(" + DateTimeToText(EncodeDate(2023, 1, 1)) + ")");
    EXPECT_EQ(page->LBEndAuto->text(), "(" + DateTimeToText(EncodeDate(2023, 12, 1)) + ")");
    const QString shownStart = page->LBStartDate->text();
    // The sample start is moved behind the page's back before the click. If the click refilled the
    // page, the new start in 2020 would come up; the unchanged label shows that it does not.
    Stiff().SetTimeRangeStart(EncodeDate(2020, 1, 1));
    page->rbt_Last->click();
    EXPECT_EQ(range.StiffRecordType(), TStiffRecordType::srt_Last);
    EXPECT_TRUE(page->rbt_Last->isChecked());
    EXPECT_EQ(page->LBStartDate->text(), shownStart);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->rbt_First->click();
    EXPECT_FALSE(page->rbt_Last->isChecked());
    EXPECT_EQ(range.StiffRecordType(), TStiffRecordType::srt_First);
    Host.Posted();
    delete page;
}

// Covers the kind of a series and its own period. The two groups behave differently on cancel:
// here a cancelled dialog posts nothing, while the axis' range page posts 203 even then.
TEST_F(TimeLinePagesTest, TheSeriesPageShowsTheKindAndEditsItsOwnPeriod) {
    // an unknown kind shows "Default line"
    Level().SetSerieType(static_cast<TQDTimeLineSerieType>(9));
    auto* page = Host.Open<TQFRM_QDTimeLineSerie>(&Level());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->RBFix->isChecked());
    page->RBAgg->click();
    EXPECT_EQ(Level().SerieType(), TQDTimeLineSerieType::gdtlsAggregation);
    page->RBCheckedFixedLine->click();
    EXPECT_EQ(Level().SerieType(), TQDTimeLineSerieType::gdtlsCheckedFixedLine);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));

    // the own period: dates only from the dialog, Cancel posts nothing, clearing the box keeps them
    TQClass_QDTimeLineSerieTimeRange& range = *Level().TimeRange();
    EXPECT_FALSE(page->EdVon->isEnabled());
    // The box alone switches the period on and unlocks both date fields; the stored dates are not
    // touched by it.
    page->CBUseRange->click();
    EXPECT_TRUE(range.UseTimeRange());
    EXPECT_TRUE(page->EdVon->isEnabled());
    EXPECT_TRUE(page->EdBis->isEnabled());
    const TDateTime end = EncodeDate(2024, 5, 1) + 0.25;
    AnswerTime(QString());
    page->EditAbsolute(true);
    // This single message belongs to the click on CBUseRange above. A second one would mean that
    // the cancelled dialog had posted as well.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    Host.AnswerNextDialog([end](QDialog& ADialog) {
        dynamic_cast<TGRF_QDTimeAxisTime&>(ADialog).DateEdit->SetQuarvoDate(end);
        return PressOK(ADialog);
    });
    // Stores 1 May 2024, 06:00, the quarter of a day being kept. The end is stored at once, and
    // clearing the box further down leaves it for the next time the period is used.
    page->EditAbsolute(true);
    EXPECT_DOUBLE_EQ(range.EndAbsolute(), end);
    EXPECT_EQ(page->EdBis->text(), DateTimeToText(end));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->CBUseRange->click();
    EXPECT_FALSE(range.UseTimeRange());
    EXPECT_DOUBLE_EQ(range.EndAbsolute(), end);
    EXPECT_FALSE(page->EdBis->isEnabled());
    Host.Posted();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

// Checks the mapping in both directions, because it is not one to one: two stored types show the
// same button, but a click on that button writes just one of them.
TEST_F(TimeLinePagesTest, TheDataSourceKindsStoreTheirTypesAndEnableTheMeasurementPoint) {
    // stored → shown
    const std::pair<quint8, const char*> shown[] = {
        {0, "RdB_Query"}, {1, "RdB_Location"}, {8, "RdB_Filters"}, {9, "RdB_Samples"}, {5, "RdB_Samples"}};
    for (const auto& [type, button] : shown) {
        Source().SetDataSourceType(type);
        auto* page = Host.Open<TQFRM_QDTimeLineDataSource>(&Source());
        ASSERT_TRUE(page);
        EXPECT_TRUE(Button(page, button)->isChecked()) << int(type);
        EXPECT_EQ(page->EDQuery->isEnabled(), type == 0) << int(type);
        // The stored type decides the enabling, not the checked button. Type 5 shows RdB_Samples
        // like type 9, yet its measurement point stays disabled.
        EXPECT_EQ(page->GBINV->isEnabled(), type == 8 || type == 9) << int(type);
        delete page;
    }
    // button → stored; object and query disable the measurement point but keep its number
    Source().SetDataSourceType(8);
    Source().SetINVObjIndex(3);
    Source().SetMFrameObjIndex(4);
    auto* page = Host.Open<TQFRM_QDTimeLineDataSource>(&Source());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->EdINVIndex->IntValue(), 3);
    // outside a multi-object frame
    EXPECT_FALSE(page->GBMultiFrame->isEnabled());
    EXPECT_FALSE(page->EDIndex->isEnabled());
    // The source starts as type 8, so the order makes each click choose a different kind from the
    // one before: 8, 1, 0, 9 and back to 8. That gives the four messages counted after the loop.
    const std::pair<const char*, quint8> stored[] = {
        {"RdB_Location", 1}, {"RdB_Query", 0}, {"RdB_Samples", 9}, {"RdB_Filters", 8}};
    for (const auto& [button, type] : stored) {
        Button(page, button)->click();
        EXPECT_EQ(Source().DataSourceType(), type) << button;
        EXPECT_EQ(page->EdINVIndex->isEnabled(), type == 8 || type == 9) << button;
        EXPECT_EQ(page->EDQuery->isEnabled(), type == 0) << button;
        // The number survives the kinds that do not use it, so going from samples to a query and
        // back does not lose the measurement point.
        EXPECT_EQ(Source().INVObjIndex(), 3);
    }
    EXPECT_EQ(Source().MFrameObjIndex(), 4);
    EXPECT_EQ(Host.Posted().size(), 4);
    // the measurement point as typed, rounded halves to even
    for (const auto& [text, index] : {std::pair{"0", 0}, {"2.5", 2}, {"3.5", 4}, {"70", 70}}) {
        // Rounding halves to even takes 2.5 down to 2 but 3.5 up to 4. The usual rounding away
        // from zero would store 3 for the first.
        page->EdINVIndex->setText(QLatin1String(text));
        EXPECT_EQ(Source().INVObjIndex(), index) << text;
    }
    // the query's name is the content of the last brackets
    for (const auto& [text, name] : {std::pair{"Levels [Q1]", "Q1"}, {"Q2]", "Q2"}, {"[Q3", ""}}) {
        page->EDQuery->setText(QLatin1String(text));
        EXPECT_EQ(Source().QueryName(), QLatin1String(name)) << text;
    }
    Host.Posted();
    // the formula only through the macro dialog, captioned with the source's name
    QString caption;
    // The caption is captured by reference, which holds because EditFormula runs the dialog to its
    // end before it returns. The handler stands in for the modal loop, so it shows and hides the
    // dialog itself.
    Host.AnswerNextDialog([&caption](QDialog& ADialog) {
        auto* dialog = dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog);
        EXPECT_TRUE(dialog);
        if (!dialog) return int(mrCancel);
        caption = dialog->windowTitle();
        dialog->show();
        dialog->Makro->setPlainText(QStringLiteral("$WST:WSTABS$"));
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        dialog->hide();
        return dialog->result();
    });
    page->EditFormula();
    // The macro text is stored and shown exactly as typed; its placeholder is not replaced by a
    // value here.
    EXPECT_EQ(Source().Formula(), QStringLiteral("$WST:WSTABS$"));
    EXPECT_EQ(page->Edt_Formula->text(), QStringLiteral("$WST:WSTABS$"));
    EXPECT_TRUE(caption.startsWith(GetTextColonSpace(3050)));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// Lengths are typed in millimetres and stored as whole tenths. The second half follows which of
// curve, symbols and bars are drawn: a control that has no effect is disabled, but its stored
// value stays for when the part is drawn again.
TEST_F(TimeLinePagesTest, TheGraphicPageStoresLengthsInTenthsAndEnablesByWhatIsDrawn) {
    TQClass_QDTimeLineGraphic& graphic = *Level().Graphic();
    graphic.SetBarWide(25);
    graphic.SetBreakCurve(true);
    graphic.SetBreakCurveTime(TTimeRange::tiaxrt_weeks);
    auto* page = Host.Open<TQFRM_QDTimeLineGraphic>(&graphic);
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->EDBarWide->Value(), 2.5);
    // a unit beyond the five selects nothing; no selection stores months
    EXPECT_EQ(page->DRBreakTime->currentIndex(), -1);
    page->DRBreakTime->setCurrentIndex(4);
    EXPECT_EQ(graphic.BreakCurveTime(), TTimeRange::tiaxrt_years);
    // Item 4 was chosen just before, so dropping the selection is a real change and reaches the
    // page. It stores months.
    page->DRBreakTime->setCurrentIndex(-1);
    EXPECT_EQ(graphic.BreakCurveTime(), TTimeRange::tiaxrt_months);
    // millimetres as typed, stored in tenths (halves to even), the width limited to 100 mm
    const struct {
        TQuarvoSpinEdit* Edit;
        const char* Text;
        int Stored;
    } lengths[] = {{page->EDBarWide, "0.25", 2},
                   {page->EDBarWide, "150", 1000},
                   {page->EDBarWide, "2.5", 25},
                   {page->tbx_BarXOffset, "-1.5", -15},
                   {page->tbx_BarXOffset, "0.35", 4},
                   {page->tbx_BarXOffset, "4000", 40000},
                   {page->tbx_BarXOffset, "-5000.5", -50005}};
    for (const auto& c : lengths) {
        c.Edit->setText(QLatin1String(c.Text));
        // The edit of the row also selects the getter to compare. The cast brings the width to the
        // type of the offset, so both branches give an int.
        EXPECT_EQ(c.Edit == page->EDBarWide ? int(graphic.BarWide()) : graphic.BarXOffset(), c.Stored) << c.Text;
    }
    // Two changes of the break unit with 203, then seven lengths with 201. The order is part of
    // the comparison.
    TPageMessages posted(2, TPageHost::Change(203));
    posted << TPageMessages(7, TPageHost::Change(201));
    EXPECT_EQ(Host.Posted(), posted);

    // curve off: its break controls disabled with their values kept; the symbols' break-only switch follows
    // the symbols and the kept break switch
    page->CBDrawSymbols->setChecked(false);
    // The line above sets the box to a known state, so that this click surely switches the symbols
    // on.
    page->CBDrawSymbols->click();
    EXPECT_TRUE(page->CBSymbolsBreak->isEnabled());
    page->CBDrawCurve->click();
    EXPECT_FALSE(graphic.DrawCurve());
    EXPECT_FALSE(page->CBBreakC->isEnabled());
    EXPECT_FALSE(page->EDBreakValue->isEnabled());
    EXPECT_FALSE(page->DRBreakTime->isEnabled());
    EXPECT_TRUE(page->CBBreakC->isChecked());
    EXPECT_TRUE(graphic.BreakCurve());
    // The switch depends on the symbols being drawn and on the stored break switch. The curve is
    // off, but its break setting is still true, so this one stays enabled although the curve's own
    // break controls are not.
    EXPECT_TRUE(page->CBSymbolsBreak->isEnabled());
    // nothing drawn: the legend switch disabled and kept
    graphic.SetShowInLegend(true);
    graphic.SetDrawBar(false);
    page->SetupEdits();
    // Curve and bars are now off, but the symbols are still drawn, which is enough for a legend
    // entry. The click that follows removes this last part.
    EXPECT_TRUE(page->CBLegend->isEnabled());
    page->CBDrawSymbols->click();
    EXPECT_FALSE(page->CBLegend->isEnabled());
    EXPECT_TRUE(page->CBLegend->isChecked());
    EXPECT_TRUE(graphic.ShowInLegend());
    EXPECT_FALSE(page->CBSymbolsBreak->isEnabled());
    EXPECT_FALSE(page->EDBarWide->isEnabled());
    // Three clicks on check boxes, three messages. Neither setChecked on the symbols' box nor the
    // setters and SetupEdits add one.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(201), TPageHost::Change(201), TPageHost::Change(201)}));
    delete page;
}

// Percent kinds need both y-axes at 0 to 100, so the page changes objects beyond its own and has
// to remember their former scales. The left axis starts at 5 to 50 and the right one without a
// user range, so that both can be recognised when they return.
TEST_F(TimeLinePagesTest, TheStackKindMovesTheYAxesBetweenPercentAndRealValues) {
    TQClass_QDTimeLineChart& chart = *L.Chart->QDChart()->TimeLineChart();
    TQClass_ValueAxisParams& left = *chart.LeftYAxis()->AxisParams();
    TQClass_ValueAxisParams& right = *chart.RightYAxis()->AxisParams();
    left.SetUserVon(5);
    left.SetUserBis(50);
    right.SetUserRange(false);
    TQClass_QDTimeLineStackGraphic& stack = *Level().StackGraphic();
    stack.SetDrawStack(true);
    stack.SetStackGraphicType(TQDTimeLineStackGraphicType::gdtsBar);
    stack.SetBarWidth(25);
    auto* page = Host.Open<TQFRM_QDTimeLineStackGraphic>(&stack);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->rdb_Bar->isChecked());
    EXPECT_FALSE(page->RdB_Percent->isChecked());
    EXPECT_DOUBLE_EQ(page->EDBarWidth->Value(), 2.5);
    EXPECT_TRUE(page->EDBarWidth->isEnabled());
    EXPECT_FALSE(page->EDStackWide->isEnabled());

    // Reads the axes through references at each call, so it compares the state after the latest
    // click.
    const auto expectAxes = [&](double AVon, double ABis, bool ARightUser) {
        EXPECT_DOUBLE_EQ(left.UserVon(), AVon);
        EXPECT_DOUBLE_EQ(left.UserBis(), ABis);
        EXPECT_EQ(right.UserRange(), ARightUser);
    };
    // bar → to 100 % of columns: both axes 0 to 100
    page->RdB_Percent->click();
    EXPECT_EQ(stack.StackGraphicType(), TQDTimeLineStackGraphicType::gdtsPercent);
    EXPECT_TRUE(page->RdB_Percent->isChecked());
    EXPECT_FALSE(page->rdb_Bar->isChecked());
    EXPECT_TRUE(page->EDStackWide->isEnabled());
    expectAxes(0, 100, true);
    EXPECT_DOUBLE_EQ(right.UserBis(), 100);
    // percent columns ↔ percent areas: the axes stay
    page->RdB_PercentTrend->click();
    expectAxes(0, 100, true);
    // A second click on the kind already chosen must not save the axes again. The scale at this
    // moment is 0 to 100; taking it as the one to keep would overwrite 5 to 50, and the return to
    // real values would fail.
    page->RdB_PercentTrend->click();
    expectAxes(0, 100, true);
    // back to real values: the kept scales
    page->RdB_Stack->click();
    expectAxes(5, 50, false);
    EXPECT_EQ(stack.StackGraphicType(), TQDTimeLineStackGraphicType::gdtsStack);
    // Four clicks on the kinds, four messages: the repeated click on RdB_PercentTrend counts too.
    EXPECT_EQ(Host.Posted(), TPageMessages(4, TPageHost::Change(203)));
    // not drawn: the kinds disabled
    page->CBDrawStack->click();
    EXPECT_FALSE(page->GBStackTypes->isEnabled());
    EXPECT_FALSE(page->GBBar->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;
}

// One switch on the scale page can change a second object, the axis text, through a question to
// the user. Refusing must undo the click as well, so the box, the stored scale and the text mode
// are checked together.
TEST_F(TimeLinePagesTest, ALogarithmicTimeAxisAsksToLabelRelativeToTheStart) {
    TQClass_QDTimeAxisScale& scale = *TimeAxis()->AxisScale();
    TQClass_QDTimeAxisText& text = *TimeAxis()->AxisText();
    const auto answer = [&](int AResult) {
        // The result is captured by value, since the answer lambda has returned before the
        // question appears.
        Host.AnswerNextDialog([AResult](QDialog& ADialog) {
            EXPECT_TRUE(TPageHost::DialogText(ADialog).contains(GetText(5509).left(20)));
            EXPECT_EQ(ADialog.windowTitle(), GetText(3876));
            return AResult;
        });
    };
    // With "no" the box goes back, nothing is stored and nothing is posted. An axis already
    // labelled relative to its start is switched without a question. Clearing the box with
    // absolute labels asks too, and "yes" makes the labels relative there as well.
    struct {
        const char* Case;
        bool StoredLog;
        TtatMode Mode;
        int Answer; // 0: no question
        bool Log;
        TtatMode ModeAfter;
        bool Posts;
    } const cases[] = {
        {"absolute, yes", false, TtatMode::tatm_absolute, mrYes, true, TtatMode::tatm_relative, true},
        {"absolute, no", false, TtatMode::tatm_absolute, mrNo, false, TtatMode::tatm_absolute, false},
        {"relative already", false, TtatMode::tatm_relative, 0, true, TtatMode::tatm_relative, true},
        {"unchecking, absolute", true, TtatMode::tatm_absolute, mrYes, false, TtatMode::tatm_relative, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Both objects are set before the page opens, since it reads them then and the click is
        // judged against that state.
        scale.SetLogScale(c.StoredLog);
        text.SetTextMode(c.Mode);
        auto* page = Host.Open<TQFRM_QDTimeAxisScale>(&scale);
        ASSERT_TRUE(page);
        // An answer is prepared just where a question is expected, and PendingAnswers further down
        // shows that it was really asked for.
        if (c.Answer) answer(c.Answer);
        page->CBLog->click();
        EXPECT_EQ(scale.LogScale(), c.Log);
        EXPECT_EQ(page->CBLog->isChecked(), c.Log);
        EXPECT_EQ(text.TextMode(), c.ModeAfter);
        EXPECT_EQ(Host.Posted(), c.Posts ? TPageMessages{TPageHost::Change(201)} : TPageMessages{});
        EXPECT_EQ(Host.PendingAnswers(), 0);
        delete page;
    }

    // the labels of a logarithmic axis: absolute mode and start and end times locked
    scale.SetLogScale(true);
    auto* labels = Host.Open<TQFRM_QDTimeAxisText>(&text);
    ASSERT_TRUE(labels);
    // The text mode is still relative from the last case of the table, which this check relies on.
    // Adding a case with another final mode at the end would break it.
    EXPECT_TRUE(labels->RBModeRel->isChecked());
    EXPECT_FALSE(labels->RBModeAbs->isEnabled());
    EXPECT_FALSE(labels->CBDoDrawStartEnd->isEnabled());
    delete labels;
    scale.SetLogScale(false);
    // The page is closed and opened again because the logarithmic state changed on another object.
    // Absolute labels are available once more, but the mode is still relative, so the format field
    // stays disabled until RBModeAbs is clicked.
    labels = Host.Open<TQFRM_QDTimeAxisText>(&text);
    EXPECT_TRUE(labels->RBModeAbs->isEnabled());
    EXPECT_TRUE(labels->DRRel->isEnabled());
    EXPECT_FALSE(labels->EDFormat->isEnabled());
    labels->RBModeAbs->click();
    EXPECT_EQ(text.TextMode(), TtatMode::tatm_absolute);
    EXPECT_TRUE(labels->EDFormat->isEnabled());
    EXPECT_FALSE(labels->DRRel->isEnabled());
    // The trailing blanks are cut before the format is stored, so they cannot end up in the axis
    // labels.
    labels->EDFormat->setText(QStringLiteral("dd.mm.yyyy  "));
    EXPECT_EQ(text.DateTimeFormat(), QStringLiteral("dd.mm.yyyy"));
    // One message for the mode and one for the format. Opening the page twice has posted nothing.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    delete labels;
}

} // namespace
} // namespace quarvo::test
