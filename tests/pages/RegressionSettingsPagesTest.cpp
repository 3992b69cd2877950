// The setting pages of a time line's regression, opened through the frame registry: the t-test's formula and alpha
// labels, one-sided and two-sided, and its picture of the t distribution; the F-test's formula; the chi-square bins; the excluded slots swapped when
// entered backwards and dropped without length; log options that report no change while they cannot log.
#include "pages/PageHost.h"

#include "analyses/grain/AnalysisPagePictures.h"
#include "analyses/grain/TQFRM_RegressionSettings.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "core/TQClass_StringList.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "platform/DateTime.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace quarvo::test {
namespace {

TEST(RegressionSettingsPagesTest, TheTTestLabelsFollowTheLevelAndTheSides) {
    TPageHost Host;
    auto Settings = CreateRoot<TQClass_RegressionTTestSettings>();
    std::unique_ptr<TQFRM_RegressionTTestSettings> Page(Host.Open<TQFRM_RegressionTTestSettings>(Settings.get()));
    ASSERT_TRUE(Page);
    // the defaults: 0.05, two-sided
    EXPECT_TRUE(Page->RB_TwoSided->isChecked());
    EXPECT_EQ(Page->LB_Formel->text(), QStringLiteral("a = 0.05 (5%)"));
    EXPECT_EQ(Page->LB_AlphaT_Plus->text(), QStringLiteral("a = 0.025"));
    EXPECT_EQ(Page->LB_AlphaT_Minus->text(), QStringLiteral("a = 0.025"));

    Page->RB_OneSided->click();
    EXPECT_EQ(Settings->CuttingType(), TCuttingType::Calc_OneSided);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    Page->Spin_Signifikanz->setText(QStringLiteral("0.10"));
    EXPECT_DOUBLE_EQ(Settings->Signifikanz(), 0.1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    EXPECT_EQ(Page->LB_Formel->text(), QStringLiteral("a = 0.10 (10%)"));
    EXPECT_EQ(Page->LB_AlphaT_Plus->text(), QStringLiteral("a = 0.100"));
    Page->RB_TwoSided->click();
    EXPECT_EQ(Page->LB_AlphaT_Minus->text(), QStringLiteral("a = 0.050"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
}

bool Near(const QColor& A, const QColor& B) {
    return std::abs(A.red() - B.red()) <= 8 && std::abs(A.green() - B.green()) <= 8 && std::abs(A.blue() - B.blue()) <= 8;
}

// Both tails beyond the critical values are shaded, the bell between them is not, and each alpha label stands over
// its own tail with the axis name under the axis end.
TEST(RegressionSettingsPagesTest, ThePictureShadesBothTailsUnderTheirAlphas) {
    TPageHost Host;
    auto Settings = CreateRoot<TQClass_RegressionTTestSettings>();
    std::unique_ptr<TQFRM_RegressionTTestSettings> Page(Host.Open<TQFRM_RegressionTTestSettings>(Settings.get()));
    ASSERT_TRUE(Page);
    // as the frame handler places a page
    Page->AdjustToFramePanel();
    Host.Window.show();
    QCoreApplication::processEvents();
    TTDistributionPicture* Picture = Page->PB_TDistribution;
    ASSERT_GE(Picture->height(), Picture->minimumSizeHint().height());
    const QImage Image = Picture->grab().toImage();
    ASSERT_GE(Image.width(), Picture->minimumSizeHint().width());
    // a point of the curve's area at t, at a share of the curve's height
    const auto Pixel = [&](double t, double AShare) {
        return Image.pixelColor(Picture->CurvePoint(t, AShare * TTDistributionPicture::RelativeDensity(t)).toPoint());
    };
    using P = TTDistributionPicture;
    const struct {
        double t, Share;
        QColor Expected;
    } Points[] = {{-2.6, 0.5, P::TailColor}, {2.6, 0.5, P::TailColor},  {-1.8, 0.5, P::BellColor},
                  {0, 0.5, P::BellColor},    {1.8, 0.5, P::BellColor}, {-1.5, 1.4, P::PaperColor}};
    for (const auto& Point : Points)
        EXPECT_TRUE(Near(Pixel(Point.t, Point.Share), Point.Expected))
            << "t " << Point.t << ": " << Pixel(Point.t, Point.Share).name().toStdString();
    // the curve itself is drawn dark
    EXPECT_LT(Pixel(0, 1).lightness(), 120);

    for (QLabel* Label : {Page->LB_AlphaT_Minus, Page->LB_AlphaT_Plus, Page->LB_T}) {
        EXPECT_EQ(Label->parentWidget(), Picture);
        EXPECT_TRUE(Label->isVisible());
    }
    EXPECT_LT(Page->LB_AlphaT_Minus->geometry().center().x(), Picture->CurvePoint(-P::CriticalT, 0).x());
    EXPECT_GT(Page->LB_AlphaT_Plus->geometry().center().x(), Picture->CurvePoint(P::CriticalT, 0).x());
    EXPECT_GT(Page->LB_T->geometry().center().x(), Picture->CurvePoint(P::CriticalT, 0).x());
    EXPECT_GE(Page->LB_T->geometry().top(), Picture->CurvePoint(0, 0).y());
}

TEST(RegressionSettingsPagesTest, TheFTestAndChiSquarePages) {
    TPageHost Host;
    auto F = CreateRoot<TQClass_RegressionFTestSettings>();
    auto Chi = CreateRoot<TQClass_RegressionChiTestSettings>();
    const TPageCase Cases[] = {
        {"TQFRM_RegressionFTestSettings", [&] { return F.get(); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Control<QLabel>(P, "LB_Formel")->text(), QStringLiteral("p = 0.95 (95%)")); },
         [](QWidget* P) { Control<QLineEdit>(P, "Spin_Probability")->setText(QStringLiteral("0.9")); },
         [&] { EXPECT_DOUBLE_EQ(F->Probability(), 0.9); }, 203},
        {"TQFRM_RegressionChiTestSettings", [&] { return Chi.get(); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "Spin_BinCount")->text(), QStringLiteral("5")); },
         [](QWidget* P) { Control<QLineEdit>(P, "Spin_BinCount")->setText(QStringLiteral("200")); },
         [&] { EXPECT_EQ(Chi->BinCount(), 100); }, 203},
    };
    ExpectPageCases(Host, Cases);
}

// A slot entered from 10 May to 1 May is stored from 1 May to 10 May; one of no length is dropped.
TEST(RegressionSettingsPagesTest, ExcludedSlotsAreStoredInOrderAndWithLength) {
    TPageHost Host;
    auto Settings = CreateRoot<TQClass_Regression_ExcludeSettings>();
    std::unique_ptr<TQFRM_Regression_ExcludeSettings> Page(Host.Open<TQFRM_Regression_ExcludeSettings>(Settings.get()));
    ASSERT_TRUE(Page);
    TQClass_Regression_ExcludeTimeSlots* Slots = Settings->Regression_ExcludeTimeSlots();
    TQClass_Table* Table = Slots->TimeSlotTable();
    const TDateTime May1 = EncodeDate(2020, 5, 1);
    const TDateTime May10 = EncodeDate(2020, 5, 10);
    TQClass_Record* Backwards = Table->AppendRecord();
    Backwards->SetValueTimeStamp(0, May10);
    Backwards->SetValueTimeStamp(1, May1);
    TQClass_Record* Empty = Table->AppendRecord();
    Empty->SetValueTimeStamp(0, May1);
    Empty->SetValueTimeStamp(1, May1);
    auto Calculated = CreateRoot<TQClass_IDList>();
    auto Refresh = CreateRoot<TQClass_IDList>();
    QString Message;
    // as the grid reports a typed end
    Page->QuarvoCxGrid->QGrid_OnFieldContentChanged(nullptr, Table, Empty, 1, *Calculated, *Refresh, Message);
    ASSERT_EQ(Slots->Count(), 1);
    EXPECT_EQ(Slots->Slot(0)->StartDateTime(), May1);
    EXPECT_EQ(Slots->Slot(0)->EndDateTime(), May10);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
}

// Options that cannot log (no regression with its detailed log, no folder) take every change and report none.
TEST(RegressionSettingsPagesTest, LogOptionsThatCannotLogReportNothing) {
    TPageHost Host;
    auto Options = CreateRoot<TQClass_RegressionLogOptions>();
    std::unique_ptr<TQFRM_RegressionLogOptions> Page(Host.Open<TQFRM_RegressionLogOptions>(Options.get()));
    ASSERT_TRUE(Page);
    EXPECT_TRUE(Page->CB_MissingParam->isChecked());
    EXPECT_TRUE(Page->CB_KritMessages->isChecked());
    Page->CB_KritMessages->click();
    Page->Edit_DestPath->setText(QStringLiteral("/no/such/folder"));
    EXPECT_FALSE(Options->LogWarnings());
    EXPECT_EQ(Options->LogFolder(), QStringLiteral("/no/such/folder"));
    EXPECT_TRUE(Host.Posted().isEmpty());
}

// The log folder is checked as it is typed, with the folder picture before the edit.
TEST(RegressionSettingsPagesTest, TheLogFolderEditMarksAMissingFolder) {
    TPageHost Host;
    auto Options = CreateRoot<TQClass_RegressionLogOptions>();
    std::unique_ptr<TQFRM_RegressionLogOptions> Page(Host.Open<TQFRM_RegressionLogOptions>(Options.get()));
    ASSERT_TRUE(Page);
    auto* image = Page->findChild<QLabel*>(QStringLiteral("Image_Folder"));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(Page->Edit_DestPath->HasNotify());
    const struct {
        QString Text;
        int Image;
    } cases[] = {
        {QStringLiteral("/no/such/folder"), int(CPR_PropertiesImages::PR_Warning)},
        {QDir::tempPath(), int(CPR_PropertiesImages::PR_OKHacken)},
        {QString(), -1},
    };
    for (const auto& c : cases) {
        Page->Edit_DestPath->selectAll();
        if (c.Text.isEmpty())
            QTest::keyClick(Page->Edit_DestPath, Qt::Key_Delete);
        else
            QTest::keyClicks(Page->Edit_DestPath, c.Text);
        EXPECT_EQ(Page->Edit_DestPath->Notify()->ImageIndex(), c.Image) << c.Text.toStdString();
    }
}

} // namespace
} // namespace quarvo::test
