// The map information of a stored map shown in a layout, with a test map layout and a test map offering their
// interfaces: the rounding of the shown extent, the user centre, the map scale, the layout rectangle of the
// extent's aspect, the layout size of a scale, and the defaults without layout and map.
#include "database/object/IQuarvoVYRAMapPrint.h"
#include "database/object/TADC_VYRAMapInfo.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

class TTestMapLayout : public TObject, public IQuarvoVYRAMapLayout {
public:
    bool UseExtent = false;
    bool UseCenter = false;
    TGIS_Extent Extent;
    TGIS_Extent Center;
    bool Round = true;
    double Step = 1000;

    bool SCALEBAR_DrawScaleBar() override { return true; }
    bool NORTHARROW_DrawNorthArrow() override { return true; }
    qint16 SCALEBAR_X1() override { return 10; }
    qint16 SCALEBAR_Y1() override { return 20; }
    qint16 SCALEBAR_WidthPercent() override { return 25; }
    bool LEGEND_DrawLegend() override { return false; }
    qint16 LEGEND_X1() override { return 30; }
    qint16 LEGEND_Y1() override { return 40; }
    qint16 LEGEND_XWide() override { return 300; }
    bool EXTENT_UseUserExtent() override { return UseExtent; }
    bool EXTENT_UseUserCenter() override { return UseCenter; }
    TGIS_Extent EXTENT_UserExtent() override { return Extent; }
    TGIS_Extent EXTENT_UserCenterExtent() override { return Center; }
    bool EXTENT_RoundMapLimits() override { return Round; }
    double EXTENT_RoundStep() override { return Step; }
    TQClass_VYRA_MapLayoutExtent* MapLayout_Extent() override { return nullptr; }
    TMapRuntimeInformation* MapLayout_RuntimeInformation() override { return nullptr; }
    TQClass_SitePlanFrames* MapLayout_SitePlanFrames() override { return nullptr; }
    TQClass_VYRA_MapNorthArrow* MapLayout_NorthArrow() override { return nullptr; }
    TQClass_VYRA_MapScaleBar* MapLayout_ScaleBar() override { return nullptr; }
    TQClass_VYRA_MapLegend* MapLayout_Legend() override { return nullptr; }
    TQClass_VYRA_OverlayManager* MapLayout_OverlayManager() override { return nullptr; }
};

class TTestMap : public TObject, public IQuarvoVYRAMapPrint {
public:
    TGIS_Extent Extent;
    TGIS_Extent PRINT_MapExtent() override { return Extent; }
    QString PRINT_MapUnits() override { return QStringLiteral("m"); }
    qint32 PRINT_MapEPSG() override { return 25832; }
};

using MapInfoTest = QuarvoTest;

// The map information connected to a test layout and a test map.
class ConnectedMapInfoTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Info.ConnectLayout(&Layout);
        Info.ConnectMap(&Map);
    }
    TTestMapLayout Layout;
    TTestMap Map;
    TADC_VYRAMapInfo Info;
};

TEST_F(MapInfoTest, WithoutLayoutAndMapEveryPropertyHasItsDefault) {
    TADC_VYRAMapInfo info;
    EXPECT_FALSE(info.DrawScalebar());
    EXPECT_FALSE(info.DrawNorthArrow());
    EXPECT_FALSE(info.DrawLegend());
    EXPECT_EQ(info.ScalebarX1Pos(), 0);
    EXPECT_EQ(info.LegendYPos(), 0);
    EXPECT_EQ(info.ScalebarWidth(), 0);
    EXPECT_EQ(info.LegendXWide(), 0);
    EXPECT_FALSE(info.UseUserExtent());
    EXPECT_FALSE(info.UseUserCenter());
    EXPECT_TRUE(info.RoundMapLimits());
    EXPECT_EQ(info.RoundStep(), 1000);
    EXPECT_EQ(info.PRINT_MapUnits(), QString());
    EXPECT_EQ(info.PRINT_MapEPSG(), 0);
    EXPECT_TRUE(info.UseScreenBuffer);
    EXPECT_EQ(info.LegendXPos(), 0);
    EXPECT_EQ(info.ScalebarY1Pos(), 0);
    for (const TGIS_Extent& extent : {info.UserExtent(), info.UserCenter(), info.PRINT_MapExtent()})
        EXPECT_TRUE(extent.XMin == 0 && extent.YMin == 0 && extent.XMax == 0 && extent.YMax == 0);
    EXPECT_FALSE(info.HasUserExtent());
    EXPECT_FALSE(info.HasUserCenter());
    // the print extent (all zero) rounded with the step 1000 that rounding then reads
    const TGIS_Extent shown = info.DisplayExtent();
    EXPECT_EQ(shown.XMin, 0);
    EXPECT_EQ(shown.XMax, 1000);
    // an object without the interfaces counts as none
    TObject other;
    info.ConnectLayout(&other);
    info.ConnectMap(&other);
    EXPECT_TRUE(info.RoundMapLimits());
    EXPECT_EQ(info.PRINT_MapEPSG(), 0);
}

TEST_F(ConnectedMapInfoTest, TheShownExtentIsRoundedToTheStep) {
    Layout.UseExtent = true;
    Layout.Extent = {1234.5, 1234.5, 5678.9, 5678.9};
    TGIS_Extent shown = Info.DisplayExtent();
    EXPECT_EQ(shown.XMin, 1000);
    EXPECT_EQ(shown.YMin, 1000);
    EXPECT_EQ(shown.XMax, 6000);
    EXPECT_EQ(shown.YMax, 6000);
    EXPECT_EQ(Info.CheckRoundExtentMax(5000), 5000);
    EXPECT_EQ(Info.CheckRoundExtentMax(5001), 6000);
    EXPECT_EQ(Info.CheckRoundExtentMin(-1500), -1000); // towards zero
    EXPECT_DOUBLE_EQ(Info.GetCenterX(), 3500);
    // an empty user extent is not used; a valid user centre is shown as it is
    Layout.Extent = {2000, 0, 2000, 100};
    Layout.UseCenter = true;
    Layout.Center = {1234.5, 10, 2234.5, 510};
    shown = Info.DisplayExtent();
    EXPECT_EQ(shown.XMin, 1234.5);
    EXPECT_EQ(shown.XMax, 2234.5);
    // without user settings the print extent, rounded; without rounding unchanged
    Layout.UseCenter = false;
    Map.Extent = {100, 200, 2100, 1200};
    EXPECT_EQ(Info.DisplayExtent().XMax, 3000);
    Layout.Round = false;
    EXPECT_EQ(Info.DisplayExtent().XMax, 2100);
    EXPECT_EQ(Info.PRINT_MapUnits(), QStringLiteral("m"));
    EXPECT_EQ(Info.PRINT_MapEPSG(), 25832);
}

TEST_F(ConnectedMapInfoTest, ScaleLayoutRectangleAndScaleSize) {
    Layout.Round = false;
    Map.Extent = {0, 0, 2000, 1000};
    Info.MapLayoutRect = TRect{0, 0, 1000, 500};
    EXPECT_DOUBLE_EQ(Info.MapScale(), 20000);
    Info.RecalcMapLayoutRect(TRect{0, 0, 1000, 1000});
    EXPECT_EQ(Info.MapLayoutRect, (TRect{0, 250, 1000, 750}));
    EXPECT_EQ(Info.ScalebarX1Pos(), 10);
    EXPECT_EQ(Info.ScalebarY1Pos(), 270);
    EXPECT_EQ(Info.ScalebarWidth(), 250);
    EXPECT_EQ(Info.LegendXPos(), 30);
    int width = -7;
    int height = -7;
    Info.CalculateScaleSize(0, width, height);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(height, -7);
    Info.CalculateScaleSize(5000, width, height);
    EXPECT_EQ(width, 4000);
    EXPECT_EQ(height, 2000);
}

TEST_F(ConnectedMapInfoTest, TheMapScaleIsRoundedToWhatOnePixelChanges) {
    Layout.Round = false;
    struct TCase {
        double Width;
        int Pixels;
        double Scale;
    };
    // a pixel more or less changes 2345 m on 1000 by about 23, so the scale is rounded to hundreds, halves to even;
    // on 100 pixels by about 2369, rounded to ten thousands
    for (const TCase& c :
         {TCase{2000, 1000, 20000}, TCase{2345, 1000, 23400}, TCase{2355, 1000, 23600}, TCase{2345, 100, 230000}}) {
        Map.Extent = {0, 0, c.Width, 1000};
        Info.MapLayoutRect = TRect{0, 0, c.Pixels, 500};
        EXPECT_DOUBLE_EQ(Info.MapScale(), c.Scale) << c.Width << " on " << c.Pixels;
    }
}

} // namespace
} // namespace quarvo::test
