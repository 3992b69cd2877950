// The page of a result text of a time-line chart, on the layouts of tests/charts/: opened through the frame registry
// for a text of the regression and a text of a calculated line, showing the stored values and writing a change with
// 201; the result types each kind of owner offers, once after a refresh, and a stored type the list does not offer.
#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "pages/charts/TQFRM_RegressionTextResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

QStringList Items(const QComboBox* AList) {
    QStringList items;
    for (int i = 0; i < AList->count(); ++i) items << AList->itemText(i);
    return items;
}

QStringList Texts(std::initializer_list<quint16> ANumbers) {
    QStringList texts;
    for (quint16 number : ANumbers) texts << GetText(number);
    return texts;
}

class RegressionTextPageTest : public ::testing::Test {
protected:
    TChartTimeLineRegressionLayout R = BuildChartTimeLineRegressionLayout();
    TChartTimeLineLayout L = BuildChartTimeLineLayout();
    TPageHost Host;

    // The regression's second text, R² at 0.05, 0.9.
    TQClass_RegressionTextResult& RSquare() const { return *R.Regression->RegressionTextResults()->Result(1); }
    // A text of the calculated mean line of the time-line layout.
    TQClass_RegressionTextResult& FitText() const {
        TQClass_RegressionTextResults& texts =
            *L.Series->Serie(0)->CalculatedLines()->Special(0)->GetRegressionTextResults();
        if (texts.Count() == 0) texts.AddClassToCollection<TQClass_RegressionTextResult>();
        return *texts.Result(0);
    }
};

TEST_F(RegressionTextPageTest, ThePageOpensForItsTextShowsTheStoredValuesAndWritesAChangeWith201) {
    const TPageCase cases[] = {
        {"TQFRM_RegressionTextResult", [&] { return &RSquare(); }, [] {},
         [](QWidget* P) {
             EXPECT_EQ(Control<QComboBox>(P, "CB_TextTypes")->currentText(), GetText(8573));
             EXPECT_DOUBLE_EQ(Control<TQuarvoSpinEdit>(P, "REX")->Value(), 0.05);
             EXPECT_DOUBLE_EQ(Control<TQuarvoSpinEdit>(P, "REY")->Value(), 0.9);
             EXPECT_FALSE(Button(P, "CBClip")->isChecked());
         },
         // the position has no limits
         [](QWidget* P) { Control<QLineEdit>(P, "REY")->setText(QStringLiteral("-2.5")); },
         [&] { EXPECT_DOUBLE_EQ(RSquare().RyPos(), -2.5); }, 201},
        {"TQFRM_RegressionTextResult", [&] { return &RSquare(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) { Control<QLineEdit>(P, "REX")->setText(QStringLiteral("1.25")); },
         [&] { EXPECT_DOUBLE_EQ(RSquare().RxPos(), 1.25); }, 201},
        {"TQFRM_RegressionTextResult", [&] { return &RSquare(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) { Button(P, "CBClip")->click(); }, [&] { EXPECT_TRUE(RSquare().ClipText()); }, 201},
        {"TQFRM_RegressionTextResult", [&] { return &RSquare(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) {
             auto* list = Control<QComboBox>(P, "CB_TextTypes");
             list->setCurrentIndex(list->findText(GetText(10165)));
         },
         [&] { EXPECT_EQ(RSquare().TextType(), TRegrResTextType::rrtt_ValStatistics); }, 201},
        {"TQFRM_RegressionTextResult", [&] { return &FitText(); },
         [&] { FitText().SetTextType(TRegrResTextType::rrtt_FitCorrCoeff); },
         [](QWidget* P) { EXPECT_EQ(Control<QComboBox>(P, "CB_TextTypes")->currentText(), GetText(8543)); },
         [](QWidget* P) {
             auto* list = Control<QComboBox>(P, "CB_TextTypes");
             list->setCurrentIndex(list->findText(GetText(1230)));
         },
         [&] { EXPECT_EQ(FitText().TextType(), TRegrResTextType::rrtt_FitQuality); }, 201},
    };
    ExpectPageCases(Host, cases);
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_NE(pair.KeyClassName, QLatin1String("TQClass_RegressionTextResult"));
}

TEST_F(RegressionTextPageTest, EachOwnerOffersItsResultTypesOnceAndAnUnofferedTypeSelectsNone) {
    auto* page = Host.Open<TQFRM_RegressionTextResult>(&RSquare());
    ASSERT_TRUE(page);
    // shown again: the list is filled anew, not appended to
    page->SetupEdits();
    EXPECT_EQ(Items(page->CB_TextTypes),
              Texts({8572, 8573, 8545, 8578, 3382, 8536, 10015, 10077, 10081, 10165}));
    EXPECT_EQ(page->CB_TextTypes->currentIndex(), 1);
    delete page;

    struct TCase {
        TRegrResTextType Stored;
        int Selected;
    };
    // the curve fit's R² is offered by no list; a regression type is none of a curve fit's
    for (const TCase& c : {TCase{TRegrResTextType::rrtt_FitFValue, 3}, TCase{TRegrResTextType::rrtt_RSquare, -1},
                           TCase{TRegrResTextType::rrtt_FitRSquare, -1}}) {
        SCOPED_TRACE(int(c.Stored));
        FitText().SetTextType(c.Stored);
        auto* fit = Host.Open<TQFRM_RegressionTextResult>(&FitText());
        ASSERT_TRUE(fit);
        fit->SetupEdits();
        EXPECT_EQ(Items(fit->CB_TextTypes), Texts({6948, 8543, 1230, 8545}));
        EXPECT_EQ(fit->CB_TextTypes->currentIndex(), c.Selected);
        // nothing selected stores nothing
        EXPECT_EQ(FitText().TextType(), c.Stored);
        EXPECT_EQ(Host.Posted(), TPageMessages{});
        delete fit;
    }

    // under the regression the curve fit's R² selects none either
    RSquare().SetTextType(TRegrResTextType::rrtt_FitRSquare);
    page = Host.Open<TQFRM_RegressionTextResult>(&RSquare());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CB_TextTypes->currentIndex(), -1);
    delete page;
}

// The node caption names a regression's text by its type; a curve fit's text of a calculated line under a time-line
// series has no name there (its names are those of a chart series' trend line).
TEST_F(RegressionTextPageTest, TheCaptionNamesTheTypeOfARegressionTextAndNoCurveFitTextOfATimeLineSeries) {
    EXPECT_EQ(RSquare().GetUserClassName(), GetText(8573));
    FitText().SetTextType(TRegrResTextType::rrtt_FitQuality);
    EXPECT_EQ(FitText().GetUserClassName(), QString());
    FitText().SetTextType(TRegrResTextType::rrtt_FitFormula);
    EXPECT_EQ(FitText().GetUserClassName(), QString());
}

} // namespace
} // namespace quarvo::test
