// The pages of a time-line series' calculation, aggregation, measurement frequency, fixed and calculated lines and
// regression, of a time-line y axis, of a histogram's gathering period, of an XY chart's x axis, of result curves
// and of diagram parameters, on the layouts of tests/charts/: each opened through the frame registry, showing the
// stored value and writing a change with its code; then the lists as stored, the enabling, the dialogs and the
// owner-dependent choices.
#include "charts/ChartStatisticsLayout.h"
#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartXYLayout.h"
#include "pages/PageHost.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "core/TQClass_StringList.h"
#include "elements/TQClass_DiagParams.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/charts/TQFRM_CurveVisualResult.h"
#include "pages/charts/TQFRM_QDTimeLineCalculation.h"
#include "pages/charts/TQFRM_QDTimeLineLines.h"
#include "pages/charts/TQFRM_QDTimeLineYAxis.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The pages mark a label's state by colour alone, so the tests read the WindowText role of its
// palette. A page that coloured the label through another role would not be noticed here.
QColor TextColor(const QWidget* ALabel) {
    return ALabel->palette().color(QPalette::WindowText);
}

// The texts come in display order, so comparing the result with an expected list checks the order
// of the entries as well as their presence.
QStringList Items(const QComboBox* AList) {
    QStringList items;
    for (int i = 0; i < AList->count(); ++i) items << AList->itemText(i);
    return items;
}

// GoogleTest builds a new fixture for every test, so a test may change the layout's objects freely
// without resetting them for the next one.
class TimeLineDetailPagesTest : public ::testing::Test {
protected:
    // The layout is declared before the host on purpose to keep: members are destroyed in reverse
    // order, so the host goes first while the objects its pages were opened for still exist.
    TChartTimeLineLayout L = BuildChartTimeLineLayout();
    TPageHost Host;

    TQClass_QDTimeLineChart& Chart() const { return *L.Chart->QDChart()->TimeLineChart(); }
    // These accessors walk from the layout to the object on each call and return a reference that
    // can be changed, although they are const themselves. A change made through them is therefore
    // seen by a page opened for the same object.
    TQClass_QDTimeLineSerie& Level() const { return *L.Series->Serie(0); }
    TQClass_QDTimeLineSpecial& Mean() const { return *Level().CalculatedLines()->Special(0); }
    TQClass_QDTimeLineAggregation& Aggregation() const { return *Level().Aggregation(); }
    TQClass_QDMesFrequency& Frequency() const { return *Level().DataSource()->MesFrequency(); }

    // The next string dialog gets the text and OK.
    void AnswerString(const QString& AText) {
        // The answer runs later, when the dialog opens, so the text is captured by value. ASSERT
        // macros cannot be used in a lambda that returns an int, which is why a missing edit is
        // reported with EXPECT and then answered with Cancel, so that the dialog still gets a
        // result.
        Host.AnswerNextDialog([AText](QDialog& ADialog) {
            auto* edit = ADialog.findChild<QLineEdit*>();
            EXPECT_TRUE(edit);
            if (!edit) return int(mrCancel);
            edit->setText(AText);
            return int(mrOk);
        });
    }
    // The next macro dialog is answered with the text (OK) or cancelled (empty answer), its caption kept.
    void AnswerMacro(const QString& AText, QString* ACaption = nullptr) {
        // The caption pointer is kept until the dialog opens, so the caller's string must live
        // that long. The caption is read before the empty text is tested, and so a cancelled
        // dialog delivers it too.
        Host.AnswerNextDialog([AText, ACaption](QDialog& ADialog) {
            auto* dialog = dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog);
            EXPECT_TRUE(dialog);
            if (!dialog) return int(mrCancel);
            if (ACaption) *ACaption = dialog->windowTitle();
            if (AText.isEmpty()) return int(mrCancel);
            dialog->show();
            dialog->Makro->setPlainText(AText);
            // OK is pressed with a mouse event and the dialog's own result is returned instead of
            // a fixed mrOk. The dialog's handling of its OK button is thus part of what is tested.
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            dialog->hide();
            return dialog->result();
        });
    }
};

// One table drives the same round trip for every page: prepare the stored state, open the page for
// its object, compare what it shows, change one control, then compare the stored value and the
// posted code.
TEST_F(TimeLineDetailPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // The extra layouts are locals because the references below and the lambdas in the table point
    // into them. They must stay alive until the table has been worked through.
    TChartStatisticsLayout histogram = BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtHistogram);
    TQClass_QDTimeAxisRange& gathering = *histogram.Chart->QDChart()->Histogram()->QDTimeAxisRange();
    TChartXYLayout xy = BuildChartXYLayout();
    TQClass_QDChartAxis& xAxis = *xy.Chart->QDChart()->XYChart()->XAxis();
    TQClass_DiagParam& calcium = *L.Chart->QDChart()->PiperChart()->Params()->DiagParam(0);
    // The result curve is added to the regression's collection here, so that the page has an
    // object of its own to open for.
    auto* curve = Level().Regression()->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();

    // A row holds the page's class name, the object, the preparation, the check of the display,
    // the change, the check of the stored value and the expected code. An empty preparation means
    // that the row relies on what the layout or a new object already holds. For the frequency, the
    // typed 12.5 is stored as 12, because halves are rounded to the even number.
    const TPageCase cases[] = {
        {"TQFRM_QDTimeLineCalculation", [&] { return Level().Calculation(); },
         [&] { Level().Calculation()->SetTimeRangeType(TTimeRange::tiaxrt_weeks); },
         [](QWidget* P) { EXPECT_EQ(Control<QComboBox>(P, "DRRel")->currentIndex(), 3); },
         [](QWidget* P) { Button(P, "RBRight")->click(); },
         [&] { EXPECT_EQ(Level().Calculation()->AxisType(), Ttlca_axis::tlca_aRight); }, 203},
        {"TQFRM_QDTimeLineAggregation", [&] { return &Aggregation(); },
         [&] { Aggregation().SourceSeries()->SetSeparatedIDs(QStringLiteral("2,1"), QLatin1Char(','), false, false); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDList")->text(), QStringLiteral("2,1")); },
         [](QWidget* P) { Button(P, "RBModeAll")->click(); },
         [&] { EXPECT_EQ(Aggregation().AggregationType(), Ttlaopt::tlago_AllValues); }, 203},
        {"TQFRM_QDMesFrequency", [&] { return &Frequency(); }, [&] { Frequency().SetStartValue(7); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "EDStartValue")->IntValue(), 7); },
         [](QWidget* P) { Control<QLineEdit>(P, "EDStartValue")->setText(QStringLiteral("12.5")); },
         [&] { EXPECT_EQ(Frequency().StartValue(), 12u); }, 203},
        {"TQFRM_QDTimeLineFixedLine", [&] { return Level().FixedLine(); },
         [&] { Level().FixedLine()->SetFixedValue(42.5); },
         [](QWidget* P) { EXPECT_DOUBLE_EQ(Control<TQuarvoSpinEdit>(P, "VEdit")->Value(), 42.5); },
         [](QWidget* P) { Button(P, "RBRight")->click(); },
         [&] { EXPECT_EQ(Level().FixedLine()->AxisType(), Ttlca_axis::tlca_aRight); }, 203},
        {"TQFRM_QDTimeLineSpecial", [&] { return &Mean(); }, [] {},
         [](QWidget* P) {
             // This row prepares nothing: the first calculated line of the layout is already a
             // mean value over the full range, so a change to the layout's defaults would show up
             // here.
             EXPECT_EQ(Control<QComboBox>(P, "DRType")->currentText(), GetText(6149));
             EXPECT_TRUE(Button(P, "RBFull")->isChecked());
         },
         [](QWidget* P) { Control<QLineEdit>(P, "EDLT")->setText(QStringLiteral("Mean level")); },
         [&] { EXPECT_EQ(Mean().GetLegendText(), QStringLiteral("Mean level")); }, 203},
        {"TQFRM_QDTimeLineRegression", [&] { return Level().Regression(); }, [] {},
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CB_WriteLogFile")->isChecked()); },
         [](QWidget* P) { Button(P, "CB_WriteLogFile")->click(); },
         [&] { EXPECT_TRUE(Level().Regression()->UseDetailProtocol()); }, 293},
        {"TQFRM_QDTimeLineYAxis", [&] { return Chart().LeftYAxis(); },
         [&] { Chart().LeftYAxis()->SetTitle(QStringLiteral("Level [m]")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EdTitle")->text(), QStringLiteral("Level [m]")); },
         [](QWidget* P) { Button(P, "CBDrawAxis")->click(); }, [&] { EXPECT_FALSE(Chart().LeftYAxis()->DrawAxis()); },
         201},
        {"TQFRM_QDTimeRangeAxisSum", [&] { return &gathering; }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBStartAuto")->isChecked()); },
         [](QWidget* P) { Button(P, "RBEndNow")->click(); },
         [&] { EXPECT_EQ(gathering.EndType(), TTisType::tiaxt_now); }, 203},
        {"TQFRM_QDXYChartXAxisParameter", [&] { return &xAxis; }, [] {},
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "Edt_Formula")->text(), QStringLiteral("$WAS:CL$")); },
         [](QWidget* P) { Button(P, "CBRT")->click(); }, [&] { EXPECT_TRUE(xAxis.ChartParameter()->DrawRightTop()); },
         202},
        {"TQFRM_CurveVisualResult", [&] { return curve; }, [&] { curve->SetDisplayName(QStringLiteral("95 %")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "Edit_DisplayName")->text(), QStringLiteral("95 %")); },
         [](QWidget* P) { Button(P, "RB_HighBand")->click(); },
         [&] { EXPECT_EQ(curve->LevelType(), TLevelType::tlt_HighBand); }, 203},
        {"TQFRM_DiagParam", [&] { return &calcium; }, [&] { calcium.SetParameterName(QStringLiteral("CA")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDParam")->text(), QStringLiteral("[CA]")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EDParam")->setText(QStringLiteral("Calcium [CA2]")); },
         [&] { EXPECT_EQ(calcium.ParameterName(), QStringLiteral("CA2")); }, 203},
    };
    ExpectPageCases(Host, cases);
    // The names repeat those of the table by hand. A page added to the table must be added here
    // too, or its registration is not checked below.
    const QStringList pages = {"TQFRM_QDTimeLineCalculation",
                               "TQFRM_QDTimeLineAggregation",
                               "TQFRM_QDMesFrequency",
                               "TQFRM_QDTimeLineFixedLine",
                               "TQFRM_QDTimeLineSpecial",
                               "TQFRM_QDTimeLineRegression",
                               "TQFRM_QDTimeLineYAxis",
                               "TQFRM_QDTimeRangeAxisSum",
                               "TQFRM_QDXYChartXAxisParameter",
                               "TQFRM_CurveVisualResult",
                               "TQFRM_DiagParam"};
    // A frame class name can be registered without a page class behind it, and such names are
    // listed as unresolved. None of the pages tested here may be among them; the message names the
    // one that is.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

// The lists and the stored enumerations are numbered differently, so the test covers both
// directions separately: first picking an item and reading the stored value, then storing a value
// and reading the selected item.
TEST_F(TimeLineDetailPagesTest, TheCalculationListsStoreAndShowTheirTables) {
    TQClass_QDTimeLineCalculation& calculation = *Level().Calculation();
    // "Differences" and half years are not in the lists: nothing selected, nothing stored
    calculation.SetStatisticType(TStatisticMethod::tsm_Diff);
    // Both values are set before the page is opened, because the page takes them over when it
    // opens. Its lists therefore start at -1, and the check that "Differences" is still stored
    // shows that opening did not write back an empty selection.
    calculation.SetTimeRangeType(TTimeRange::tiaxrt_halfyears);
    auto* page = Host.Open<TQFRM_QDTimeLineCalculation>(&calculation);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->DRStat->currentIndex(), -1);
    EXPECT_EQ(page->DRRel->currentIndex(), -1);
    EXPECT_EQ(calculation.StatisticType(), TStatisticMethod::tsm_Diff);
    // measured values: the statistics controls disabled
    EXPECT_TRUE(page->RBMes->isChecked());
    for (QWidget* control :
         std::initializer_list<QWidget*>{page->DRStat, page->DRRel, page->LBTimeMode, page->RBModeStart})
        EXPECT_FALSE(control->isEnabled());
    // Switching to statistics posts the first of the messages counted further down. The enabled
    // state has to follow at once, without the page being opened again.
    page->RBStat->click();
    EXPECT_EQ(calculation.CalcType(), Ttlca_calc::tlca_CStatistic);
    EXPECT_TRUE(page->DRStat->isEnabled());
    EXPECT_TRUE(page->RBModeMiddle->isEnabled());
    // item → stored
    const std::pair<int, TStatisticMethod> methods[] = {{4, TStatisticMethod::tsm_Median},
                                                        {2, TStatisticMethod::tsm_Min},
                                                        {3, TStatisticMethod::tsm_Max},
                                                        {1, TStatisticMethod::tsm_Sum},
                                                        {-1, TStatisticMethod::tsm_Mean}};
    // The order matters: a combo box reports only a change of its index, and the list starts at
    // -1. The entry with -1 comes last, after item 1, so that it is a real change; on this page an
    // empty selection stores the mean.
    for (const auto& [item, method] : methods) {
        page->DRStat->setCurrentIndex(item);
        EXPECT_EQ(calculation.StatisticType(), method) << item;
    }
    const std::pair<int, TTimeRange> units[] = {{3, TTimeRange::tiaxrt_weeks},
                                                {4, TTimeRange::tiaxrt_months},
                                                {5, TTimeRange::tiaxrt_years},
                                                {0, TTimeRange::tiaxrt_minutes}};
    for (const auto& [item, unit] : units) {
        page->DRRel->setCurrentIndex(item);
        EXPECT_EQ(calculation.TimeRangeType(), unit) << item;
    }
    page->RBModeStart->click();
    EXPECT_EQ(calculation.TimePosType(), TTimeRangePos::tiaxp_begin);
    // The eleven messages are one for the statistics switch, five for the methods, four for the
    // units and one for the position, so each change posts exactly once. Reading the messages also
    // empties them, which the later check for an empty list depends on.
    EXPECT_EQ(Host.Posted(), TPageMessages(11, TPageHost::Change(203)));

    // stored → shown: a method or unit the list lacks leaves the list as it was, a value that is no method "Mean"
    const struct {
        quint8 Method;
        int MethodItem;
        TTimeRange Unit;
        int UnitItem;
    } shown[] = {{6, 4, TTimeRange::tiaxrt_weeks, 3},
                 {2, 4, TTimeRange::tiaxrt_halfyears, 3},
                 {5, 4, TTimeRange::tiaxrt_years, 5},
                 {77, 0, TTimeRange::tiaxrt_hours, 1}};
    // The rows build on each other, because a value the list lacks keeps the selection of the row
    // before. Method 6 selects item 4, then 2 and 5 leave it at 4, and 77 falls back to item 0. In
    // the same way half years keep item 3 from the weeks.
    for (const auto& c : shown) {
        calculation.SetStatisticType(static_cast<TStatisticMethod>(c.Method));
        calculation.SetTimeRangeType(c.Unit);
        page->SetupEdits();
        EXPECT_EQ(page->DRStat->currentIndex(), c.MethodItem) << int(c.Method);
        EXPECT_EQ(page->DRRel->currentIndex(), c.UnitItem) << int(c.Unit);
        // The list may show another method than the stored one, for example item 4 while 2 is
        // stored. Refreshing the page must not write the shown item back.
        EXPECT_EQ(quint8(calculation.StatisticType()), c.Method);
    }
    // SetupEdits moves the selection of both lists in the loop, yet it must not count as a change
    // by the user, so no message may have been posted.
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

// The test walks through one accepted, one rejected and one unchanged entry in turn. Each step
// starts from the list the step before left behind, so their order cannot be changed.
TEST_F(TimeLineDetailPagesTest, TheAggregationListComesFromTheDialogAndABadEntryKeepsTheStoredList) {
    TQClass_IDList& list = *Aggregation().SourceSeries();
    list.SetSeparatedIDs(QStringLiteral("2"), QLatin1Char(','), false, false);
    auto* page = Host.Open<TQFRM_QDTimeLineAggregation>(&Aggregation());
    ASSERT_TRUE(page);

    // entering the edit opens the dialog at once; the numbers in the order given
    QString caption;
    // The answer has to be queued before the edit is entered, since the dialog opens during that
    // call. The 2 it expects in the dialog is the list stored above.
    Host.AnswerNextDialog([&caption](QDialog& ADialog) {
        caption = TPageHost::DialogText(ADialog) + QLatin1Char('|') + ADialog.windowTitle();
        EXPECT_EQ(ADialog.findChild<QLineEdit*>()->text(), QStringLiteral("2"));
        ADialog.findChild<QLineEdit*>()->setText(QStringLiteral("3, 1"));
        return int(mrOk);
    });
    Enter(page->EDList);
    // No answer left over proves that the dialog really opened. Without this check a page that
    // never asked could pass unnoticed until a later dialog took the answer.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_TRUE(caption.contains(GetText(3051))) << caption.toStdString();
    EXPECT_EQ(list.GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("3,1"));
    // The edit keeps the text as typed, with its blank, while the stored numbers are joined
    // without one. This difference is used below to tell a typed text from one read back from the
    // list.
    EXPECT_EQ(page->EDList->text(), QStringLiteral("3, 1"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    // a bad entry: the conversion error reaches the error dialog, nothing stored or posted, the stored list shown
    QString error;
    // Two answers are queued for one click and are used in this order: the first fills the string
    // dialog with a text that is no number list, the second closes the error dialog that follows.
    AnswerString(QStringLiteral("1,x"));
    Host.AnswerNextDialog([&error](QDialog& ADialog) {
        error = TPageHost::DialogText(ADialog);
        return int(mrOk);
    });
    page->EDList->ButtonClick();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(list.GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("3,1"));
    // Before the rejected entry the edit showed "3, 1" and now it shows "3,1", so the page has
    // replaced its text with the stored list and not merely left the old text standing.
    EXPECT_EQ(page->EDList->text(), QStringLiteral("3,1"));
    EXPECT_TRUE(Host.Posted().isEmpty());

    // the text returned unchanged: nothing stored or posted
    Host.AnswerNextDialog([](QDialog&) { return int(mrOk); });
    page->EDList->ButtonClick();
    EXPECT_TRUE(Host.Posted().isEmpty());

    // "Batch" stores 5 (the node's rebuild is the main window's test); a stored "Median" leaves the list as it was
    page->DRStat->setCurrentIndex(5);
    EXPECT_EQ(Aggregation().StatisticType(), TStatisticMethod::tsm_Stack);
    // An empty selection stores nothing here, whereas on the calculation page it stores the mean.
    // The list now stands at -1, which is why the stored median, which this list lacks, is shown
    // as -1 below.
    page->DRStat->setCurrentIndex(-1);
    EXPECT_EQ(Aggregation().StatisticType(), TStatisticMethod::tsm_Stack);
    Aggregation().SetStatisticType(TStatisticMethod::tsm_Median);
    page->SetupEdits();
    EXPECT_EQ(page->DRStat->currentIndex(), -1);
    // Reading the messages without comparing them only empties the list; the messages of the
    // "Batch" choice are not judged in this test.
    Host.Posted();
    delete page;
}

TEST_F(TimeLineDetailPagesTest, TheFrequencyBoundsAreStoredAsTypedAndEnabledByTheSwitch) {
    auto* page = Host.Open<TQFRM_QDMesFrequency>(&Frequency());
    ASSERT_TRUE(page);
    // These six controls form the group that the check box governs. The label between the two
    // bounds does not belong to it and stays enabled, as the check after the loop shows.
    const QList<QWidget*> bounds = {page->RBStartG, page->EDStartValue, page->DRStartType,
                                    page->RBStopE,  page->EDStopValue,  page->DRStopType};
    for (QWidget* control : bounds) EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(page->LBAnd->isEnabled());
    page->CBCheckFre->click();
    for (QWidget* control : bounds) EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // 0 minutes to 1 month with ">" and "<=": no relation checked
    page->RBStartG->click();
    page->EDStartValue->setText(QStringLiteral("0"));
    page->DRStartType->setCurrentIndex(0);
    page->RBStopE->click();
    page->EDStopValue->setText(QStringLiteral("1"));
    page->DRStopType->setCurrentIndex(3);
    // The whole interval is read back at the end, so it is also checked that writing one bound
    // leaves the other alone. The page accepts each bound as it is and does not compare the two.
    EXPECT_FALSE(Frequency().StartGreaterEqual());
    EXPECT_EQ(Frequency().StartValue(), 0u);
    EXPECT_EQ(Frequency().StartTimeType(), TTimeRange::tiaxrt_minutes);
    EXPECT_TRUE(Frequency().StopLessEqual());
    EXPECT_EQ(Frequency().StopTimeType(), TTimeRange::tiaxrt_months);
    // beyond the edit's range and rounded halves to even; no unit stores months
    for (const auto& [text, value] : {std::pair{"70000", 70000u}, {"2.5", 2u}, {"3.5", 4u}}) {
        // Each text is stored when it is set, without leaving the edit. 70000 is kept although it
        // lies beyond the edit's range, 2.5 becomes 2 and 3.5 becomes 4, the even neighbour in
        // both cases.
        page->EDStopValue->setText(QLatin1String(text));
        EXPECT_EQ(Frequency().StopValue(), value) << text;
    }
    page->DRStartType->setCurrentIndex(4);
    EXPECT_EQ(Frequency().StartTimeType(), TTimeRange::tiaxrt_years);
    page->DRStartType->setCurrentIndex(-1);
    EXPECT_EQ(Frequency().StartTimeType(), TTimeRange::tiaxrt_months);
    // The messages of all changes so far are dropped, so that the count at the end of the test
    // covers only the switch being turned off.
    Host.Posted();
    // unchecked: disabled with their values kept
    page->CBCheckFre->click();
    EXPECT_FALSE(page->EDStopValue->isEnabled());
    // The 4 is what the last text of the loop above, 3.5, was rounded to. Turning the check off
    // must not clear it, since the bounds would otherwise be lost when it is turned on again.
    EXPECT_EQ(Frequency().StopValue(), 4u);
    // stored unit → item: weeks selects nothing, a value that is no unit "Months"
    for (const auto& [stored, item] : {std::pair{9, -1}, {200, 3}, {2, 2}}) {
        // Unlike on the calculation page, a unit the list lacks clears the selection instead of
        // keeping the old one: 9 moves it from item 3 to -1. The unknown 200 then selects item 3,
        // and 2 selects item 2.
        Frequency().SetStopTimeType(static_cast<TTimeRange>(stored));
        page->SetupEdits();
        EXPECT_EQ(page->DRStopType->currentIndex(), item) << stored;
    }
    // The single message belongs to the check box. The three refreshes in the loop changed the
    // selection each time and must not have posted anything.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// The two pages share the same rule but post different codes for the same switch, 201 for the
// fixed line and 203 for the calculated one, so the code is part of each case.
TEST_F(TimeLineDetailPagesTest, DrawLineDisablesTheLegendSwitchWithoutChangingIt) {
    struct {
        const char* Case;
        TQ_Quarvo* Object;
        std::function<bool()> Legend;
        int Code;
    } const cases[] = {
        {"fixed line", Level().FixedLine(), [&] { return Level().FixedLine()->ShowInLegend(); }, 201},
        {"calculated line", &Mean(), [&] { return Mean().ShowInLegend(); }, 203},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TQ3PropertyFrame* page = Host.Open(c.Object);
        ASSERT_TRUE(page);
        // The rest of the case needs a line that is in the legend at the start. If it were not, an
        // unchanged switch could not be told from one that was turned off.
        ASSERT_TRUE(c.Legend());
        // The pen is a property frame of its own inside the page. It is found by its object name,
        // and its registered class name confirms that the expected kind of frame was put in.
        auto* pen = dynamic_cast<TQ3PropertyFrame*>(Control<QFrame>(page, "SubFrameLine"));
        ASSERT_TRUE(pen);
        EXPECT_EQ(pen->FrameClassType()->Name, QStringLiteral("TQFRM_BasicLineHorz"));
        Button(page, "CB_Show")->click();
        EXPECT_FALSE(Button(page, "CB_Legend")->isEnabled());
        // The switch is disabled but stays checked, and the stored value stays true. The legend
        // setting thus survives while the line is not drawn.
        EXPECT_TRUE(Button(page, "CB_Legend")->isChecked());
        EXPECT_TRUE(c.Legend());
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(c.Code)});
        delete page;
    }
}

// The same page class serves lines of three kinds of owner, and the owner decides on the entries,
// their number and the enabled controls. The page is therefore opened anew for each owner instead
// of being refreshed.
TEST_F(TimeLineDetailPagesTest, TheKindListFollowsTheLinesOwner) {
    // a time-line series: eleven kinds; "Object data" on a data series enables the macro and locks the values
    auto* page = Host.Open<TQFRM_QDTimeLineSpecial>(&Mean());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsOnTimeLineSerie);
    EXPECT_EQ(Items(page->DRType),
              (QStringList{GetText(6152), GetText(6149), GetText(4849), GetText(6148), GetText(6150), GetText(3437),
                           GetText(1425), GetText(1428), GetText(1430), GetText(1431), GetText(1432)}));
    EXPECT_EQ(page->RBShow->text(), GetText(3419));
    EXPECT_FALSE(page->EDMacro->isEnabled());
    // Item 5 is the entry with text 3437, "Object data", which stores the macro kind; item 2 is
    // the weighted average. The index is a position in this eleven-entry list and would mean
    // something else in the shorter list of a chart series.
    page->DRType->setCurrentIndex(5);
    EXPECT_EQ(Mean().GetSLineType(), TtlsLine::tlsl_macro);
    EXPECT_TRUE(page->EDMacro->isEnabled());
    EXPECT_FALSE(page->RBShow->isEnabled());
    page->DRType->setCurrentIndex(2);
    EXPECT_EQ(Mean().GetSLineType(), TtlsLine::tlsl_weightedAvarage);
    EXPECT_EQ(Host.Posted(), TPageMessages(2, TPageHost::Change(203)));

    // the macro only from the dialog, captioned with the line's name
    QString caption;
    AnswerMacro(QStringLiteral("$GEN:GOK$"), &caption);
    // The dialog is opened through the page's method, because the line is a weighted average again
    // and its macro edit is therefore disabled at this point. The macro is stored all the same.
    page->EditMacro();
    EXPECT_EQ(Mean().GetMacro(), QStringLiteral("$GEN:GOK$"));
    EXPECT_EQ(page->EDMacro->text(), QStringLiteral("$GEN:GOK$"));
    EXPECT_EQ(caption, GetText(3165) + QStringLiteral(": ") + Mean().GetUserClassName());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    AnswerMacro(QString());
    page->EditMacro();
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;

    // an aggregation: "Object data" leaves the macro disabled and the values free
    Level().SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
    // The line is still the one used above, only its series has become an aggregation. The macro
    // kind is stored before opening, so the enabled state comes from opening the page and not from
    // picking an entry.
    Mean().SetSLineType(TtlsLine::tlsl_macro);
    page = Host.Open<TQFRM_QDTimeLineSpecial>(&Mean());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->EDMacro->isEnabled());
    EXPECT_TRUE(page->RBShow->isEnabled());
    EXPECT_TRUE(page->RBFull->isEnabled());
    delete page;

    // a chart series: nine kinds; a stored "Object data" or "Weighted average" shows "Mean value" and stays
    TChartXYLayout xy = BuildChartXYLayout();
    TQClass_QDChartSerie& serie = *xy.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0);
    auto* line = serie.CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    // The nine entries are the eleven of a time-line series without the two kinds tried here. Each
    // kind is stored first and the page opened afterwards, so the loop shows how an entry missing
    // from the list is displayed.
    for (TtlsLine kind : {TtlsLine::tlsl_macro, TtlsLine::tlsl_weightedAvarage}) {
        line->SetSLineType(kind);
        page = Host.Open<TQFRM_QDTimeLineSpecial>(line);
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->IsOnTimeLineSerie);
        EXPECT_EQ(page->DRType->count(), 9);
        EXPECT_FALSE(Items(page->DRType).contains(GetText(3437)));
        EXPECT_EQ(page->DRType->currentText(), GetText(6149));
        EXPECT_EQ(page->RBShow->text(), GetText(4673));
        // The page shows the mean value, but the line keeps its macro or weighted-average kind,
        // and nothing is posted. Merely looking at such a line must not change the document.
        EXPECT_EQ(line->GetSLineType(), kind);
        EXPECT_TRUE(Host.Posted().isEmpty());
        delete page;
    }
}

TEST_F(TimeLineDetailPagesTest, TheProtocolSwitchPostsAChangeThatRecalculatesOnlyWhenItCanLog) {
    TQClass_QDTimeLineRegression& regression = *Level().Regression();
    QTemporaryDir folder;
    struct {
        const char* Case;
        QString Folder;
        int Code;
    } const cases[] = {
        {"missing folder", folder.path() + QStringLiteral("/missing"), 293},
        {"folder exists", folder.path(), 203},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The first case leaves the protocol turned on in the same regression. Without this reset
        // the click of the second case would turn it off.
        regression.SetUseDetailProtocol(false);
        regression.RegressionLogOptions()->SetLogFolder(c.Folder);
        auto* page = Host.Open<TQFRM_QDTimeLineRegression>(&regression);
        ASSERT_TRUE(page);
        page->CB_WriteLogFile->click();
        EXPECT_TRUE(regression.UseDetailProtocol());
        // Only the folder differs between the cases. When it exists the ordinary change code 203
        // is posted; when it is missing the change is still stored, but posted as 293.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(c.Code)});
        delete page;
    }
}

TEST_F(TimeLineDetailPagesTest, TheYAxisTitleIsStoredAsTheInterfaceLanguagesTranslation) {
    TQClass_QDTimeLineYAxis& axis = *Chart().RightYAxis();
    auto* page = Host.Open<TQFRM_QDTimeLineYAxis>(&axis);
    ASSERT_TRUE(page);
    page->EdTitle->setText(QStringLiteral("Rain [mm]"));
    page->CBDrawTicks->click();
    EXPECT_EQ(axis.Title(), QStringLiteral("Rain [mm]"));
    // The title is read a second time through the axis's string access, which checks that the text
    // arrived in the stored translation as well as in the plain title.
    EXPECT_EQ(axis.GetPVString(3), QStringLiteral("Rain [mm]"));
    EXPECT_TRUE(axis.DrawTicks());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    delete page;
}

TEST_F(TimeLineDetailPagesTest, TheGatheringPeriodShowsTheRangesOwnDataAndItsResultInColour) {
    TChartStatisticsLayout histogram = BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtHistogram);
    TQClass_QDTimeAxisRange& range = *histogram.Chart->QDChart()->Histogram()->QDTimeAxisRange();
    // The bounds are written straight into the range before the page opens, as they are the result
    // the page shows in brackets beside the automatic start and end.
    range.MinRange = EncodeDate(2023, 2, 1);
    range.MaxRange = EncodeDate(2023, 9, 1);
    auto* page = Host.Open<TQFRM_QDTimeRangeAxisSum>(&range);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->LBStartAuto->text(), "(" + DateTimeToText(EncodeDate(2023, 2, 1)) + ")");
    EXPECT_EQ(page->LBEndAuto->text(), "(" + DateTimeToText(EncodeDate(2023, 9, 1)) + ")");
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeValidColor);

    // a relative end is impossible while the start is relative
    page->RBStartRel->click();
    EXPECT_FALSE(page->RBEndRel->isEnabled());
    page->RBStartAbs->click();
    EXPECT_TRUE(page->RBEndRel->isEnabled());
    // a fixed start after a fixed end: both red; a cancelled dialog still renews and posts
    range.SetStartAbsolute(EncodeDate(2023, 8, 1));
    range.SetEndType(TTisType::tiaxt_absolut);
    range.SetEndAbsolute(EncodeDate(2023, 3, 1));
    // The setters above work on the range and do not refresh the page. The messages from the radio
    // buttons are dropped here, so that the one checked below can only come from the dialog call.
    Host.Posted();
    Host.AnswerNextDialog([](QDialog& ADialog) {
        EXPECT_TRUE(dynamic_cast<TGRF_QDTimeAxisTime*>(&ADialog));
        return int(mrCancel);
    });
    // The start of 1 August lies after the end of 1 March. The page has not yet seen these dates,
    // so the red labels prove that it reads the range again even though the dialog was cancelled.
    page->EditAbsolute(true);
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeInvalidColor);
    EXPECT_EQ(TextColor(page->LBEndDate), TimeRangeInvalidColor);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // correcting the start: navy again at once
    range.SetStartAbsolute(EncodeDate(2023, 1, 1));
    // The button is already checked from before, so this click does not toggle it, but Qt still
    // reports it as clicked. That is enough for the page to compare again: 1 January lies before 1
    // March.
    page->RBStartAbs->click();
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeValidColor);
    EXPECT_EQ(TextColor(page->LBEndDate), TimeRangeValidColor);
    Host.Posted();
    // The page is deleted before the test ends, because the histogram layout it shows is a local
    // and is gone before the host, which belongs to the fixture.
    delete page;
}

TEST_F(TimeLineDetailPagesTest, TheXAxisCategoriesSwapTheEnabledControlsAndTheAngleIsStoredInTenths) {
    TChartXYLayout xy = BuildChartXYLayout();
    TQClass_QDChartParameter& param = *xy.Chart->QDChart()->XYChart()->XAxis()->ChartParameter();
    // The angle is stored in tenths of a degree, so 455 is 45.5 degrees. The page shows whole
    // degrees and cuts the rest off: the edit reads 45, not 46.
    param.SetFontAngle(455);
    auto* page = Host.Open<TQFRM_QDXYChartXAxisParameter>(xy.Chart->QDChart()->XYChart()->XAxis());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->EdAngle->text(), QStringLiteral("45"));
    EXPECT_EQ(page->CBLB->text(), GetText(1021));
    EXPECT_EQ(page->CBRT->text(), GetText(1020));
    EXPECT_TRUE(page->Edt_Formula->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{page->EDKatLabel, page->EdAngle, page->EDDistance})
        EXPECT_FALSE(control->isEnabled());
    // One click swaps the two groups: the formula is disabled while the category label, the angle
    // and the distance become usable. It posts a single 203 for the whole switch.
    page->CBKat->click();
    EXPECT_TRUE(param.RecordsBuildXCategories());
    EXPECT_FALSE(page->Edt_Formula->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{page->EDKatLabel, page->EdAngle, page->EDDistance})
        EXPECT_TRUE(control->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // the angle: touched stores whole degrees in tenths, limited to 359
    for (const auto& [text, stored] : {std::pair{"400", 3590}, {"45", 450}, {"0", 0}}) {
        // The text is whole degrees and the stored value is ten times that: 45 gives 450, while
        // 400 is first limited to 359 and gives 3590. Each of the three posts 202, as the angle
        // changes only the drawing of the labels.
        page->EdAngle->setText(QLatin1String(text));
        EXPECT_EQ(param.FontAngle(), stored) << text;
    }
    EXPECT_EQ(Host.Posted(), TPageMessages(3, TPageHost::Change(202)));
    // the category texts right-trimmed; the label macro from its dialog through the edit
    page->EDDistance->setText(QStringLiteral("$WAS:DIST$  "));
    EXPECT_EQ(param.DistanceFormula(), QStringLiteral("$WAS:DIST$"));
    QString caption;
    AnswerMacro(QStringLiteral("$GEN:NAME$"), &caption);
    page->EditCategoryMacro(false);
    EXPECT_EQ(param.CategoriesLabel(), QStringLiteral("$GEN:NAME$"));
    EXPECT_EQ(caption, GetText(1941));
    // One message belongs to the distance text and one to the label macro. Both post 203, unlike
    // the angle.
    EXPECT_EQ(Host.Posted(), TPageMessages(2, TPageHost::Change(203)));
    // the formula through its dialog
    AnswerMacro(QStringLiteral("$WAS:NO3$"));
    // The formula's edit is disabled since the categories were switched on, so its dialog is
    // called through the page's method. It still stores the formula and posts the change.
    page->EditFormula();
    EXPECT_EQ(param.Formula(), QStringLiteral("$WAS:NO3$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// The owner of the collection decides which kinds are offered and whether the level is a tolerance
// or a confidence. The curve itself is set up the same way in every case, so differences come from
// the owner alone.
TEST_F(TimeLineDetailPagesTest, AResultCurveOffersTheBandKindsOfItsOwner) {
    TQClass_QDTimeLineGenerator& generator = *Level().Generator();
    auto* special = Level().CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    struct {
        const char* Case;
        TQClass_CurveVisualResults* Owner;
        QStringList Kinds;
        bool Tolerance;
    } const cases[] = {
        {"regression",
         Level().Regression()->CurveVisualResults(),
         {GetText(10074), GetText(10075), GetText(10076)},
         false},
        {"generator", generator.CurveVisualResults(), {GetText(4954)}, true},
        {"special series", special->GetCurveVisualResults(), {GetText(10075), GetText(10076)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ASSERT_TRUE(c.Owner);
        auto* curve = c.Owner->AddClassToCollection<TQClass_CurveVisualResult>();
        // The prediction band is stored before opening on purpose in all cases: the regression and
        // the special series offer it, the generator does not, so both a found and a missing kind
        // are covered.
        curve->SetCalculationMode(TCalculationMode::clm_PredictionBand);
        curve->SetLevelValue(0.9);
        auto* page = Host.Open<TQFRM_CurveVisualResult>(curve);
        ASSERT_TRUE(page);
        EXPECT_EQ(Items(page->Cbx_ResultType), c.Kinds);
        // The page is not shown on screen, so isVisible would be false for both edits. isVisibleTo
        // asks whether they would appear if the page did, which is what tells the two apart.
        EXPECT_EQ(page->Spin_Tolerance->isVisibleTo(page), c.Tolerance);
        EXPECT_EQ(page->Spin_Confidence->isVisibleTo(page), !c.Tolerance);
        EXPECT_EQ(page->LB_AdditionalParam->text(), GetTextColon(c.Tolerance ? 4955 : 8579));
        // a stored kind the owner lacks selects nothing
        EXPECT_EQ(page->Cbx_ResultType->currentText(), c.Tolerance ? QString() : GetText(10076));
        // the stored kind picked again posts nothing; another is stored
        page->Cbx_ResultType->setCurrentIndex(-1);
        // Clearing the selection first makes the second pick a real change of the index. For the
        // generator the text is not found, findText returns -1 and nothing happens, so the case
        // passes there without a pick.
        page->Cbx_ResultType->setCurrentIndex(page->Cbx_ResultType->findText(GetText(10076)));
        EXPECT_TRUE(Host.Posted().isEmpty());
        page->Cbx_ResultType->setCurrentIndex(0);
        // Item 0 differs by owner: the tolerance band for the generator, clm_ConfidenceLindquell
        // for the regression with its three kinds, and the confidence band for the special series
        // with two.
        EXPECT_EQ(curve->CalculationMode(), c.Tolerance           ? TCalculationMode::clm_ToleranceBand
                                            : c.Kinds.size() == 3 ? TCalculationMode::clm_ConfidenceLindquell
                                                                  : TCalculationMode::clm_ConfidenceBand);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
        // a level of 0 keeps the stored one
        TQuarvoSpinEdit* level = c.Tolerance ? page->Spin_Tolerance : page->Spin_Confidence;
        // The level 0 is refused without a message, and 0.9 stays. The following 0.95 shows that
        // the same edit still stores a valid level afterwards.
        level->setText(QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(curve->LevelValue(), 0.9);
        EXPECT_TRUE(Host.Posted().isEmpty());
        level->setText(QStringLiteral("0.95"));
        EXPECT_DOUBLE_EQ(curve->LevelValue(), 0.95);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
        // the name posts 202; the draw switches 203, 203 and 202
        page->Edit_DisplayName->setText(QStringLiteral("Band"));
        page->CB_ShowCurve->click();
        page->CB_ShowSymbol->click();
        page->CB_ShowInLegend->click();
        // A new curve draws its line and is in the legend but has no symbols, so one click on each
        // switch ends in false, true and false.
        EXPECT_EQ(curve->DisplayName(), QStringLiteral("Band"));
        EXPECT_FALSE(curve->ShowLine());
        EXPECT_TRUE(curve->ShowSymbol());
        EXPECT_FALSE(curve->ShowInLegend());
        EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(203), TPageHost::Change(203),
                                                TPageHost::Change(202)}));
        delete page;
    }
}

TEST_F(TimeLineDetailPagesTest, ADiagramParameterIsStoredAsTheContentOfTheLastBrackets) {
    TQClass_DiagParam& param = *L.Chart->QDChart()->PiperChart()->Params()->DiagParam(1);
    auto* page = Host.Open<TQFRM_DiagParam>(&param);
    ASSERT_TRUE(page);
    // The first text shows that blanks inside the brackets are removed, the second that a text
    // without brackets stores an empty name. In the third the last closing bracket belongs to the
    // first opening one, so the whole "b [c] d" is stored and not only the inner "c".
    for (const auto& [text, name] : {std::pair{"Magnesium [ MG ]", "MG"}, {"MG2", ""}, {"a [b [c] d]", "b [c] d"}}) {
        page->EDParam->setText(QLatin1String(text));
        EXPECT_EQ(param.ParameterName(), QLatin1String(name)) << text;
    }
    page->SetupEdits();
    EXPECT_EQ(page->EDParam->text(), QStringLiteral("[b [c] d]"));
    // Each of the three texts posts one change, the one that empties the name included. The
    // refresh before this line, which puts the brackets around the stored name again, posts none.
    EXPECT_EQ(Host.Posted(), TPageMessages(3, TPageHost::Change(203)));
    // the button: the parameter macro dialog; a cancelled one changes nothing
    QString caption;
    AnswerMacro(QString(), &caption);
    page->EDParam->ButtonClick();
    // The cancelled dialog still has to have been opened by the button, which the used-up answer
    // and the caption prove. Otherwise the unchanged name below would say nothing.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(caption, GetText(3050));
    EXPECT_EQ(param.ParameterName(), QStringLiteral("b [c] d"));
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

} // namespace
} // namespace quarvo::test
