// The pages of symbols and texts placed on the XY chart of tests/charts/ChartXYLayout.h and of a histogram's x
// axis: each opened through the frame registry, showing the stored value and writing a change with its code; the
// absolute switch keeping a symbol where it is, the legend text's disabled memo, and the class width rounded by the
// significant decimals.
#include "charts/ChartXYLayout.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "pages/charts/TQFRM_UserSymbol.h"
#include "pages/charts/TQfrm_XAxisHistogram.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Shortens the lookup of a line edit by object name, since the case lambdas receive the page only
// as a plain QWidget and can't reach its typed members.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}

// GoogleTest constructs a new fixture for each test, so chart, symbols and messages never carry
// over from one test to the next. Members are destroyed in reverse order, so Host goes before the
// chart layout in L.
class ChartAnnotationPagesTest : public ::testing::Test {
protected:
    TChartXYLayout L = BuildChartXYLayout();
    TPageHost Host;

    TQClass_QDChartDesign& Design() const { return *L.Chart->QDChartParams()->ChartDesign(); }
    // Adds a symbol on the first call only. Later calls return item 0 again, so the lambdas and
    // checks of a test all address the same object as the open page.
    TQClass_UserSymbol& Symbol() const {
        if (Design().UserSymbols()->Count() == 0) Design().UserSymbols()->AddClassToCollection<TQClass_UserSymbol>();
        return *dynamic_cast<TQClass_UserSymbol*>(Design().UserSymbols()->CollectionItemClass(0));
    }
    TQClass_UserText& Text() const {
        if (Design().UserTexts()->Count() == 0) Design().UserTexts()->AddClassToCollection<TQClass_UserText>();
        return *dynamic_cast<TQClass_UserText*>(Design().UserTexts()->CollectionItemClass(0));
    }
    TQClass_XAxisHistogram& XAxis() const { return *L.Chart->QDChart()->Histogram()->XAxisHistogram(); }
};

TEST_F(ChartAnnotationPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // Each row gives the frame name, the object to open, a preparation, a check of what the page
    // shows, an edit, a check of what was stored and the expected change code. In the symbol row,
    // typing 3 into REXWide must store 2, so the number typed is not the number stored.
    const TPageCase cases[] = {
        {"TQFRM_UserSymbol", [&] { return &Symbol(); }, [] {},
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "EDName")->text(), GetText(1061));
             EXPECT_TRUE(Control(P, "CBAbs")->isEnabled());
         },
         [](QWidget* P) { Edit(P, "REXWide")->setText(QStringLiteral("3")); },
         [&] { EXPECT_EQ(Symbol().RXWide(), 2); }, 201},
        {"TQFRM_UserText", [&] { return &Text(); }, [&] { Text().SetText(QStringLiteral("Ca\rMg")); },
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "EDName")->text(), GetText(1118));
             // The stored text separates lines with \r while the memo uses \n, so both directions
             // are converted. On the way back trailing blanks are dropped too: "Na\nK  " is stored
             // as "Na\rK".
             EXPECT_EQ(Control<QPlainTextEdit>(P, "TextMemo")->toPlainText(), QStringLiteral("Ca\nMg"));
         },
         [](QWidget* P) { Control<QPlainTextEdit>(P, "TextMemo")->setPlainText(QStringLiteral("Na\nK  ")); },
         [&] { EXPECT_EQ(Text().Text(), QStringLiteral("Na\rK")); }, 201},
        {"TQfrm_XAxisHistogram", [&] { return &XAxis(); },
         [&] { XAxis().SetIntervalType(QDHis_IntervalType::QDHis_Width); },
         [](QWidget* P) {
             EXPECT_TRUE(Button(P, "rbt_IntervalWidth")->isChecked());
             EXPECT_TRUE(Control(P, "tbx_IntervalWidth")->isEnabled());
             EXPECT_FALSE(Control(P, "tbx_IntervalCount")->isEnabled());
         },
         [](QWidget* P) { Edit(P, "tbx_Label")->setText(QStringLiteral("Chloride")); },
         [&] { EXPECT_EQ(XAxis().QDChartAxis()->ChartParameter()->Title(), QStringLiteral("Chloride")); }, 201},
    };
    ExpectPageCases(Host, cases);
    // Also requires that none of the three classes is still listed as unresolved; a failure prints
    // the offending class name.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_TRUE(pair.KeyClassName != QLatin1String("TQClass_UserSymbol") &&
                    pair.KeyClassName != QLatin1String("TQClass_UserText") &&
                    pair.KeyClassName != QLatin1String("TQClass_XAxisHistogram"))
            << pair.KeyClassName.toStdString();
}

TEST_F(ChartAnnotationPagesTest, TheAbsoluteSwitchKeepsASymbolWhereItIsAndChangesTheStep) {
    // Indexes 2 and 3 hold the x and y position, here as fractions of the axis ranges.
    Symbol().SetPVReal(2, 0.25);
    Symbol().SetPVReal(3, 0.5);
    auto* page = Host.Open<TQFRM_UserSymbol>(&Symbol());
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->REX->Increment(), 0.01);
    // Going absolute converts the position instead of reinterpreting it: 0.25 of 0 to 10 becomes
    // 2.5, and 0.5 of 0 to 100 becomes 50. The step grows from 0.01 to 1 to suit axis units.
    page->CBAbs->click();
    // the axes run from 0 to 10 and 0 to 100
    EXPECT_NEAR(Symbol().RXPos(), 2.5, 1e-9);
    EXPECT_NEAR(Symbol().RYPos(), 50, 1e-9);
    EXPECT_NEAR(page->REX->Value(), 2.5, 1e-9);
    EXPECT_DOUBLE_EQ(page->REX->Increment(), 1);
    // Both coordinates change, yet a single message is expected. Posted() yields just what arrived
    // since its previous call, as the same single message is expected again after the second
    // click.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    page->CBAbs->click();
    EXPECT_NEAR(Symbol().RXPos(), 0.25, 1e-9);
    EXPECT_NEAR(Symbol().RYPos(), 0.5, 1e-9);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;

    // outside a chart the switch is disabled
    auto loose = CreateRoot<TQClass_UserSymbol>();
    // A symbol created as its own root has no chart, hence no axes to convert a position with.
    auto* other = Host.Open<TQFRM_UserSymbol>(loose.get());
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->CBAbs->isEnabled());
    delete other;
}

TEST_F(ChartAnnotationPagesTest, ALegendTextShowsItsMemoDisabled) {
    auto* page = Host.Open<TQFRM_UserText>(&Text());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->TextMemo->isEnabled());
    // The name alone decides this: entering "%leg:1" disables the memo at once, without reopening
    // the page.
    page->EDName->setText(QStringLiteral("%leg:1"));
    EXPECT_FALSE(page->TextMemo->isEnabled());
    EXPECT_EQ(Text().Name(), QStringLiteral("%leg:1"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;
}

TEST_F(ChartAnnotationPagesTest, TheIntervalKindAndTheSignificantDecimals) {
    EXPECT_DOUBLE_EQ(RoundSigDecimals(1.23456, 2), 1.23);
    // The double nearest to 2.675 lies slightly below it, so plain rounding of the binary value
    // would give 2.67. The expected 2.68 follows the decimal notation, and the negative case
    // mirrors it away from zero.
    EXPECT_DOUBLE_EQ(RoundSigDecimals(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundSigDecimals(-2.675, 2), -2.68);
    EXPECT_DOUBLE_EQ(RoundSigDecimals(0, 2), 0);

    XAxis().SetIntervalType(QDHis_IntervalType::QDHis_Width);
    XAxis().SetIntervalWidth(2.675);
    auto* page = Host.Open<TQfrm_XAxisHistogram>(&XAxis());
    ASSERT_TRUE(page);
    // Entering the decimals also rewrites the stored width, 2.675 to 2.68, and posts code 203.
    page->tbx_SigDecimals->setText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(XAxis().IntervalWidth(), 2.68);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    page->cbx_IntervalAuto->click();
    EXPECT_EQ(XAxis().IntervalType(), QDHis_IntervalType::QDHis_Auto);
    EXPECT_FALSE(page->rbt_IntervalWidth->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(371)});
    // Leaving automatic brings back the width kind chosen before it, not a default.
    page->cbx_IntervalAuto->click();
    EXPECT_EQ(XAxis().IntervalType(), QDHis_IntervalType::QDHis_Width);
    EXPECT_TRUE(page->rbt_IntervalWidth->isChecked());
    page->rbt_IntervalCount->click();
    EXPECT_EQ(XAxis().IntervalType(), QDHis_IntervalType::QDHis_Count);
    EXPECT_TRUE(page->tbx_IntervalCount->isEnabled());
    // Neither leaving automatic nor choosing the count may have posted a message since the 371
    // above.
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // the width through the number dialog
    XAxis().SetIntervalType(QDHis_IntervalType::QDHis_Width);
    // The kind was set on the object directly, so the page has to set up its edits again before
    // the width is edited.
    page->SetupEdits();
    // The answer must be queued before the call that opens the dialog. EXPECT_TRUE with an if is
    // used because ASSERT_TRUE returns void and wouldn't compile in a lambda returning int.
    Host.AnswerNextDialog([](QDialog& D) {
        auto* edit = D.findChild<QLineEdit*>();
        EXPECT_TRUE(edit);
        if (edit) edit->setText(QStringLiteral("5"));
        return int(QDialog::Accepted);
    });
    page->EditIntervalWidth();
    EXPECT_DOUBLE_EQ(XAxis().IntervalWidth(), 5);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // Zero pending answers shows that the dialog really opened and used the queued one.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

} // namespace
} // namespace quarvo::test
