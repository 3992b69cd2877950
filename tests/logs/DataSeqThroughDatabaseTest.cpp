// A cone resistance of 2,000 values and a friction of B1 stored through the site object in an SQLite project database,
// and the log fixture's layout with the data-sequence column beside the log opened on B1 in the graphics window of the
// real main window: the column loads the stored series into one curve and one bar series, its curve lies at the x of
// its value, and the page in the window matches its reference picture; a stored depth-axis step of 1e-12 draws no
// ticks.
#include "logs/DataSeqColumnFixture.h"
#include "logs/TestBoreholeColumnsFixture.h"

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "support/ImagesMatch.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace quarvo::test {
namespace {

class DataSeqThroughDatabaseTest : public TestBoreholeColumnsTest {
protected:
    static void AddSequences(TQClass_QuarvoObject& AObject) {
        AObject.DataSeqDataLoaded = true;
        AddDataSequence(AObject, QStringLiteral("Cone"), ConeValues(2000));
        AddDataSequence(AObject, QStringLiteral("Friction"),
                        {{3.5, QStringLiteral("2")}, {4.0, QStringLiteral("3")}, {4.5, QStringLiteral("2.5")}});
        AObject.TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
    }
    // The list with the data-sequence column of a curve of "Cone" and bars of "Friction"; AChange changes its settings.
    QString WriteDataSeqList(const std::function<void(TQClass_DrawDataSequence&)>& AChange = {}) const {
        return WriteList(QStringLiteral("B1 data sequences"), [&](TQClass_SObjectFrame& AFrame) {
            auto* column = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawDataSequence>();
            Place(*column, TB1DataSeqLayout::ColumnX, TB1DataSeqLayout::ColumnWide);
            TQClass_DataSeqSeries& series = *column->Series();
            TQClass_DataSeqSerie* curve =
                series.Count() > 0 ? series.Serie(0) : series.AddClassToCollection<TQClass_DataSeqSerie>();
            curve->ParamDef()->SetParamName(QStringLiteral("Cone"));
            curve->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
            curve->Graphic()->Curve()->SignOutLine()->OutLine()->SetColor(TB1DataSeqLayout::CurveColor);
            curve->Graphic()->Curve()->SignOutLine()->OutLine()->SetWidth(6);
            auto* bars = series.AddClassToCollection<TQClass_DataSeqSerie>();
            bars->ParamDef()->SetParamName(QStringLiteral("Friction"));
            bars->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_bar);
            if (AChange) AChange(*column);
        });
    }
};

TEST_F(DataSeqThroughDatabaseTest, TheStoredSequencesAreDrawnBesideTheLogAndMatchTheirReference) {
    const int b1 = AddB1(AddSequences);
    TQGPaintForm& surface = OpenList(b1, WriteDataSeqList());
    auto* column = Find<TQClass_DrawDataSequence>();
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(column->CalcOK) << Problem(*column);
    EXPECT_EQ(column->PictCount(), 2000) << "the curve's values loaded from the database";
    ASSERT_NE(column->LEGEND_GetItems(), nullptr);
    EXPECT_EQ(column->LEGEND_GetItems()->Count(), 2) << "the curve and the bars";
    EXPECT_DOUBLE_EQ(column->GetMaxTiefe(), 10.0);

    // page 1 at one page unit per pixel: the curve at 2.5 m lies at the x of its value
    QImage page(2100, 2970, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        FGraphic->GraphicPage()->PageInformation.CurrentPage = 1;
        column->DrawToDevice(&dc, nullptr, &world, TB1Layout<TFixedPictureLog>::DefaultOptions());
    }
    TQClass_ScaleParams& scale = *column->INFO_GetScaleParams();
    const double s = scale.GetGraphicOutScaleUCS(QStringLiteral("m"));
    const TQClass_GraphicBasic& basic = *column->GetBasic();
    const int y = basic.YPos() + basic.BasePY() + int(std::lround(2.5 / s));
    const int left = basic.XPos() + basic.BasePX() + column->WertWide;
    const int right = basic.XPos() + column->InnerRight;
    TQClass_DataSeqSeries& series = *column->Series();
    TQClass_ValueAxisParams& axis = *column->SOParams()->ParameterAchse()->Skala();
    axis.CalcGraphicParams(series.MinSonValue, series.MaxSonValue);
    const double fraction =
        axis.NormiereWert(series.MaxSonValue - series.MinSonValue, 5 + 4 * std::sin(2.5) - series.MinSonValue);
    const int expectedX = left + int(std::lround(fraction * (right - left)));
    int found = -1;
    for (int x = left; x <= right && found < 0; ++x)
        if (page.pixelColor(x, y) == QColor(0xFF, 0, 0)) found = x;
    ASSERT_GE(found, 0) << "no curve on the line of 2.5 m";
    EXPECT_NEAR(found, expectedX, 6);

    EXPECT_TRUE(ImagesMatch(surface.BackBuffer(), QStringLiteral("b1_dataseq_window.png"), 8, 0.2));
}

TEST_F(DataSeqThroughDatabaseTest, AStoredTinyDepthStepDrawsNoTicks) {
    const int b1 = AddB1(AddSequences);
    for (const auto& [step, name] : {std::pair{1.0, "B1 step 1"}, std::pair{1e-12, "B1 step 1e-12"}}) {
        const QString list = WriteList(QLatin1String(name), [&](TQClass_SObjectFrame& AFrame) {
            auto* column = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawDataSequence>();
            Place(*column, TB1DataSeqLayout::ColumnX, TB1DataSeqLayout::ColumnWide);
            column->Series()->Serie(0)->ParamDef()->SetParamName(QStringLiteral("Cone"));
            column->SOParams()->TiefenAchse()->Skala()->SetStep(step);
        });
        QElapsedTimer timer;
        timer.start();
        OpenList(b1, list);
        EXPECT_LT(timer.elapsed(), 30000) << step;
        auto* column = Find<TQClass_DrawDataSequence>();
        ASSERT_NE(column, nullptr);
        ASSERT_TRUE(column->CalcOK) << Problem(*column);
        EXPECT_DOUBLE_EQ(column->SOParams()->TiefenAchse()->Skala()->Step(), step) << "the stored step";
        if (step >= 1)
            EXPECT_GE(column->LastDepthTickCount, 5) << "a tick a metre on the page of 5 m";
        else
            EXPECT_EQ(column->LastDepthTickCount, 0) << "more than 10,000 ticks a page draw none";
    }
}

} // namespace
} // namespace quarvo::test
