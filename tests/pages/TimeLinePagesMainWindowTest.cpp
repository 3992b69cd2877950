// The time-line pages in the graphics window of the real main window, on the time-line layout of
// tests/charts/ChartTimeLineLayout.h: the time axis' range node shows its page with the series' first and last time
// stamp as automatic values and the computed range in navy; a start relative to the end rules out an end relative
// to the start; an absolute end before an absolute start turns both computed dates red; a cancelled point-in-time
// dialog keeps the date; the window receives 203 for each change. Choosing "Aggregation" on the series page rebuilds
// the series' nodes in the window's property tree. The series' rows are not stored with the layout: the test writes
// them again after loading, as a loader of the object data does.
#include "charts/ChartTimeLineLayout.h"
#include "editors/EditorTestSupport.h"
#include "pages/MainWindowPages.h"

#include "base/QuarvoDateTexts.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/charts/TQFRM_QDTimeAxisRange.h"
#include "pages/charts/TQFRM_QDTimeLineSerie.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPalette>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

const TDateTime FirstDay = EncodeDate(2024, 3, 1);
const TDateTime LastDay = FirstDay + 100;

QColor TextColor(const QWidget* ALabel) {
    return ALabel->palette().color(QPalette::WindowText);
}

QList<TObject*> ChildObjects(TQ_Quarvo& AObject) {
    QList<TObject*> children;
    auto* node = static_cast<TQuarvoTreeNode*>(AObject.TreeViewUI_TreeNode());
    if (!node) return children;
    for (int i = 0; i < node->Count(); ++i) children << node->Items(i)->Data();
    return children;
}

class TimeLinePagesMainWindowTest : public EditorTest {
protected:
    // The time-line layout opened in the graphics window with its chart shown in the property tree.
    void OpenTimeLineLayout() {
        Borehole(1).TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
        {
            TChartTimeLineLayout layout = BuildChartTimeLineLayout();
            layout.Layout->SaveToFile(FTempFolder.path() + QStringLiteral("/TimeLine.QLO"));
        }
        Graphic->LoadFile(FTempFolder.path() + QStringLiteral("/TimeLine.QLO"), true, false, true);
        QCoreApplication::processEvents();
        TGRF_Page* grfPage = Graphic->GetActGRFPage();
        ASSERT_NE(grfPage, nullptr);
        TAllElementsEnumerator all(grfPage->Graphic()->GraphicObjects());
        while (!Chart && all.MoveNext()) Chart = dynamic_cast<TQClass_DrawQDChart*>(all.GetCurrent());
        ASSERT_NE(Chart, nullptr);
        ASSERT_EQ(Chart->QDChart()->GetChartType(), TCTO_DiagrammTyp::gdtTimeLine);
        // the series' rows are not stored with the layout: written again as a loader writes them, then summed up
        TQClass_QDTimeLineSeries* series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
        ASSERT_EQ(series->SerieCount(), 2);
        for (const auto& [index, rows] : {std::pair{0, &TimeLineLevel}, std::pair{1, &TimeLineRain}})
            for (const TTimeLineRow& row : *rows) {
                TQClass_Record* record = series->Serie(index)->Pictures()->AppendRecord();
                record->SetValueReal(0, FirstDay + row.Day, 6);
                record->SetValueReal(1, row.Value, 6);
            }
        series->CalculateSummaryStatistic();
        Graphic->installEventFilter(&Codes);
        Graphic->Props_Show();
        grfPage->GRFWin->SetSelectionToThisElement(Chart);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        Handler = Graphic->GraphicFrameHandler();
        ASSERT_NE(Handler, nullptr);
    }

    void TearDown() override {
        ExecModalHandler = nullptr;
        if (Graphic) Graphic->removeEventFilter(&Codes);
        EditorTest::TearDown();
    }

    template <class F> F* Select(TQ_Quarvo* AObject) {
        Handler->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        return ShownPage<F>(*Graphic, AObject);
    }

    // The next point-in-time dialog gets the time and OK, or is cancelled without one.
    void AnswerTime(std::optional<TDateTime> ATime) {
        ExecModalHandler = [ATime](QDialog& ADialog) {
            auto* form = dynamic_cast<TGRF_QDTimeAxisTime*>(&ADialog);
            EXPECT_NE(form, nullptr);
            if (!form || !ATime) return int(mrCancel);
            form->DateEdit->SetQuarvoDate(*ATime);
            QTest::mouseClick(form->OkCancelPanel->OkButton(), Qt::LeftButton);
            return form->result();
        };
    }

    TGRF_MAIN* Graphic = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TChangeCodes Codes;
};

TEST_F(TimeLinePagesMainWindowTest, TheRangeNodeShowsTheDataRangeAndItsChangesReachTheWindow) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    TQClass_QDTimeAxisRange& range = *Chart->QDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    auto* page = Select<TQFRM_QDTimeAxisRange>(&range);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBStartAuto->isChecked());
    EXPECT_EQ(page->LBStartAuto->text(), QLatin1Char('(') + DateTimeToText(FirstDay) + QLatin1Char(')'));
    EXPECT_EQ(page->LBEndAuto->text(), QLatin1Char('(') + DateTimeToText(LastDay) + QLatin1Char(')'));
    EXPECT_FALSE(page->LBStartDate->text().isEmpty());
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeValidColor);
    EXPECT_EQ(TextColor(page->LBEndDate), TimeRangeValidColor);

    // a start relative to the end rules out an end relative to the start
    Codes.Codes.clear();
    page->RBStartRel->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(range.StartType(), TTisType::tiaxt_relativ);
    EXPECT_FALSE(page->RBEndRel->isEnabled());
    EXPECT_TRUE(Codes.Codes.contains(203));

    // absolute ends through the point-in-time dialog, the end before the start: both computed dates red
    page->RBStartAbs->click();
    page->RBEndAbs->click();
    AnswerTime(EncodeDate(2024, 6, 1));
    page->EditAbsolute(false);
    AnswerTime(EncodeDate(2024, 4, 1));
    page->EditAbsolute(true);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(range.StartAbsolute(), EncodeDate(2024, 6, 1));
    EXPECT_DOUBLE_EQ(range.EndAbsolute(), EncodeDate(2024, 4, 1));
    EXPECT_EQ(TextColor(page->LBStartDate), TimeRangeInvalidColor);
    EXPECT_EQ(TextColor(page->LBEndDate), TimeRangeInvalidColor);

    // a cancelled dialog keeps the date, and the window still hears of it
    Codes.Codes.clear();
    AnswerTime(std::nullopt);
    page->EditAbsolute(false);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(range.StartAbsolute(), EncodeDate(2024, 6, 1));
    EXPECT_EQ(page->EdVon->text(), DateTimeToText(EncodeDate(2024, 6, 1)));
    EXPECT_EQ(Codes.Codes, QList<int>{203});
    EXPECT_EQ(ShownPage<TQFRM_QDTimeAxisRange>(*Graphic, &range), page);
}

// The point-in-time fields of a time interval are read-only and look it. A click into one opens the point-in-time
// pop-up with its date focused and selected: a date typed at once replaces it and Enter takes it. A day clicked in
// the pop-up's calendar takes it and closes the pop-up. Each entry opens the pop-up once.
TEST_F(TimeLinePagesMainWindowTest, ATypedDateTakesAndADayOfTheCalendarClosesThePopUp) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    TQClass_QDTimeAxisRange& range = *Chart->QDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    TQClass_QDTimeLineSerie& level = *Chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    auto* seriesPage = Select<TQFRM_QDTimeLineSerie>(&level);
    ASSERT_NE(seriesPage, nullptr);
    for (TQuarvoButtonEdit* field : {seriesPage->EdVon, seriesPage->EdBis}) {
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->palette().color(QPalette::Base), TColorToQColor(clBtnFace)) << "shown as read-only";
    }
    auto* page = Select<TQFRM_QDTimeAxisRange>(&range);
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->RBStartAbs, Qt::LeftButton);
    QTest::mouseClick(page->RBEndAbs, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->EdVon->isEnabled());
    EXPECT_TRUE(page->EdVon->isReadOnly());
    EXPECT_EQ(page->EdVon->palette().color(QPalette::Base), TColorToQColor(clBtnFace));

    // the pop-up shown and active as a modal window is; AChoose works in it as the user does
    int opened = 0;
    const auto answer = [&](const std::function<void(TGRF_QDTimeAxisTime&)>& AChoose) {
        ExecModalHandler = [&opened, AChoose](QDialog& ADialog) {
            ++opened;
            auto* form = dynamic_cast<TGRF_QDTimeAxisTime*>(&ADialog);
            EXPECT_NE(form, nullptr);
            if (!form) return int(mrCancel);
            form->show();
            form->activateWindow();
            QCoreApplication::processEvents();
            AChoose(*form);
            QCoreApplication::processEvents();
            if (!form->isVisible()) return form->result();
            form->hide();
            return int(mrCancel);
        };
    };
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    answer([](TGRF_QDTimeAxisTime&) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, QStringLiteral("01.06.2025"));
        QTest::keyClick(focused, Qt::Key_Return);
    });
    QTest::mouseClick(page->EdVon, Qt::LeftButton);
    settle();
    EXPECT_EQ(opened, 1);
    EXPECT_DOUBLE_EQ(range.StartAbsolute(), EncodeDate(2025, 6, 1));
    EXPECT_EQ(page->EdVon->text(), DateTimeToText(EncodeDate(2025, 6, 1)));

    // the "..." button of the end: the 15th of the month the calendar shows
    opened = 0;
    bool closedOnChoice = false;
    answer([&closedOnChoice](TGRF_QDTimeAxisTime& AForm) {
        AForm.DateEdit->DropDown();
        QCoreApplication::processEvents();
        auto* days = AForm.DateEdit->Calendar()->findChild<QTableView*>();
        ASSERT_NE(days, nullptr);
        QModelIndex fifteenth;
        for (int row = 1; row < days->model()->rowCount(); ++row)
            for (int column = 0; column < days->model()->columnCount(); ++column)
                if (days->model()->index(row, column).data().toString() == QLatin1String("15"))
                    fifteenth = days->model()->index(row, column);
        ASSERT_TRUE(fifteenth.isValid());
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
        QCoreApplication::processEvents();
        closedOnChoice = !AForm.isVisible();
    });
    const TDateTime before = range.EndAbsolute();
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(before, year, month, day);
    // the pointer onto the button, then the click
    QTest::mouseMove(page->EdBis->Button());
    QTest::mouseClick(page->EdBis->Button(), Qt::LeftButton);
    settle();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(closedOnChoice);
    EXPECT_DOUBLE_EQ(range.EndAbsolute(), EncodeDate(year, month, 15) + TimeOf(before));
}

TEST_F(TimeLinePagesMainWindowTest, AggregationRebuildsTheSeriesNodesInTheTree) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    TQClass_QDTimeLineSerie& level = *Chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    auto* page = Select<TQFRM_QDTimeLineSerie>(&level);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->RBData->isChecked());
    ASSERT_NE(level.Aggregation(), nullptr);
    const QList<TObject*> before = ChildObjects(level);
    EXPECT_TRUE(before.contains(static_cast<TObject*>(level.DataSource())));
    EXPECT_FALSE(before.contains(static_cast<TObject*>(level.Aggregation())));

    Codes.Codes.clear();
    page->RBAgg->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(level.SerieType(), TQDTimeLineSerieType::gdtlsAggregation);
    const QList<TObject*> after = ChildObjects(level);
    EXPECT_TRUE(after.contains(static_cast<TObject*>(level.Aggregation())));
    EXPECT_FALSE(after.contains(static_cast<TObject*>(level.DataSource())));
    EXPECT_TRUE(after.contains(static_cast<TObject*>(level.Graphic())));
    EXPECT_TRUE(Codes.Codes.contains(203));
    EXPECT_EQ(Handler->FrameSelectedClass(), static_cast<TQ_Quarvo*>(&level));
    EXPECT_NE(ShownPage<TQFRM_QDTimeLineSerie>(*Graphic, &level), nullptr);
}

} // namespace
} // namespace quarvo::test
