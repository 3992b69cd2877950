// Selection on a built map: the flag a hit shape receives, clicks and rectangles by the user's target mode, the ids
// of selected objects; the viewer's layer groups; and the view's zoom to a layer, scale and coordinates.
#include "map/MapTestSupport.h"
#include "support/QuarvoTest.h"

#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/VYRA_MapParts.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QDialog>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class TTestLegend : public TGIS_ControlLegend {
public:
    TGIS_Layer* GISLayer() const override { return nullptr; }
    void SetGISLayer(TGIS_Layer*) override {}
    QString CurrentGroup() const override { return Group; }
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    void Invalidate() override { ++Invalidated; }
    QString Group;
    int Invalidated = 0;
};

class MapSelectionViewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Rows = BoreholeRows();
        Viewer = std::make_shared<TGIS_ViewerBmp>();
        Map = BoreholeQueryMap(*Rows, 25832, Viewer);
        Layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(Map->GetLayer(0));
        ASSERT_NE(Layer, nullptr);
        ASSERT_NE(Layer->TatukVectorLayer(), nullptr);
        Map->OnMapSelectionChanged = [this] { ++SelectionEvents; };
    }
    // A table of one borehole of that id at that point of EPSG 25832.
    std::unique_ptr<TQClass_Table> OneRow(const QString& AID, double AX, double AY) const {
        auto table = CreateRoot<TQClass_Table>();
        table->AssignClass(Rows.get());
        while (table->RecordCount() > 1) table->DeleteRecord(table->RecordCount() - 1);
        TQClass_Record* record = table->GetRecord(0);
        record->SetValue(0, AID);
        record->SetValueReal(1, AX);
        record->SetValueReal(2, AY);
        record->SetValueInt(3, 25832);
        return table;
    }
    QPoint ScreenOf(TQClass_VYRA_LayerElementarVector& ALayer, qint64 AUid) const {
        return Viewer->MapToScreen(ALayer.TatukVectorLayer()->GetShape(AUid)->Centroid()).toPoint();
    }

    std::unique_ptr<TQClass_Table> Rows;
    std::shared_ptr<TGIS_ViewerBmp> Viewer;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    TQClass_VYRA_LayerQuery* Layer = nullptr;
    int SelectionEvents = 0;
};

TEST_F(MapSelectionViewTest, AHitShapeTakesTheFlagOfTheSelectionModeAndShift) {
    const struct {
        TVYRA_SelectionMode Mode;
        bool Shift, Selected, Flag;
    } cases[] = {
        {TVYRA_SelectionMode::selModeNew, false, false, true}, {TVYRA_SelectionMode::selModeNew, false, true, true},
        {TVYRA_SelectionMode::selModeNew, true, true, false},  {TVYRA_SelectionMode::selModeNew, true, false, true},
        {TVYRA_SelectionMode::selModeAdd, true, true, true},   {TVYRA_SelectionMode::selModeRem, false, false, false},
    };
    for (const auto& c : cases) {
        Layer->SelectShapeByID(1, c.Selected);
        Map->SelectionMode = c.Mode;
        Map->ShiftHeld = c.Shift;
        EXPECT_EQ(Map->GetSelectionFlag(*Layer->TatukVectorLayer()->GetShape(1)), c.Flag)
            << int(c.Mode) << c.Shift << c.Selected;
    }
}

TEST_F(MapSelectionViewTest, AClickSelectsAndAShiftClickDeselectsWhileAnEmptyRectangleOnlyStoresItself) {
    const QPoint at = ScreenOf(*Layer, 1);
    Map->DoMouseDown(false, at.x(), at.y());
    EXPECT_EQ(Layer->SelectedObjectIDs().Text(), QStringLiteral("PRJ001:1\r\n"));
    EXPECT_EQ(SelectionEvents, 1);
    TStringList objects, points, documents;
    Map->GetSelectedObjectIDs(objects, points, documents);
    EXPECT_EQ(objects.Text(), QStringLiteral("PRJ001:1\r\n"));
    EXPECT_EQ(points.Count() + documents.Count(), 0);
    Map->DoMouseDown(true, at.x(), at.y());
    EXPECT_EQ(Layer->SelectedObjectIDs().Count(), 0);

    Map->DoMouseRect(false, QRect(at, QSize(0, 0)));
    EXPECT_EQ(SelectionEvents, 2);
    EXPECT_EQ(Map->MouseSelScreenRect, QRectF(at, QSizeF(0, 0)));
    EXPECT_EQ(Layer->SelectedObjectIDs().Count(), 0);
    Map->DoMouseRect(false, QRect(QPoint(0, 0), Viewer->Size()));
    EXPECT_EQ(SelectionEvents, 3);
    EXPECT_EQ(Layer->SelectedObjectIDs().Count(), 3);
}

TEST_F(MapSelectionViewTest, TheTopmostModeSelectsInTheTopmostVectorLayerOnly) {
    TQClass_VYRA_LayerQuery* top = Map->PrepareQuarvoQueryLayerFromTable(Rows.get());
    ASSERT_NE(top->TatukVectorLayer(), nullptr);
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    behavior->VYRA_BehaviorSelection()->SetTargetMode(TTargetModeEnum::tm_TopMost);
    const QPoint at = ScreenOf(*top, 2);
    for (const bool topMost : {false, true}) {
        Map->InitUserSettings(topMost ? behavior.get() : nullptr);
        Map->ClearSelection();
        Map->DoMouseDown(false, at.x(), at.y());
        EXPECT_EQ(top->SelectedObjectIDs().Count(), 1) << topMost;
        EXPECT_EQ(Layer->SelectedObjectIDs().Count(), topMost ? 0 : 1);
    }
}

TEST_F(MapSelectionViewTest, LayersMoveIntoGroupsByNameWithoutAmpersandsAndARemovalAnsweredNoKeepsTheGroup) {
    EXPECT_FALSE(Map->Hierarchy_MoveLayerToGroup(Layer, QStringLiteral("A&B"), true)) << "no legend";
    TTestLegend legend;
    Map->RenderMap(Viewer, &legend, TVYRA_LoadMode::UseCompleteLoading);
    Layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(Map->GetLayer(0));
    EXPECT_FALSE(Map->Hierarchy_MoveLayerToGroup(Layer, QStringLiteral("Wells"), false)) << "no such group";
    EXPECT_TRUE(Map->Hierarchy_MoveLayerToGroup(Layer, QStringLiteral("A&B"), true));
    EXPECT_EQ(Map->Hierarchy_GetGroupName(Layer), QStringLiteral("AB"));
    EXPECT_FALSE(Map->Hierarchy_MoveLayerToGroup(Layer, QStringLiteral("ab"), true)) << "its own group";
    TStringList groups;
    Map->Hierarchy_GetGroupNames(groups);
    EXPECT_GE(groups.IndexOf(QStringLiteral("AB")), 0);

    legend.Group = QStringLiteral("AB");
    QStringList asked;
    int answer = mrNo;
    const ScopedValue handler(ExecModalHandler, TExecModalHandler([&](QDialog& ADialog) {
                                  asked << ADialog.windowTitle();
                                  return answer;
                              }));
    EXPECT_FALSE(Map->Hierarchy_RemoveActiveLayerGroup());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Map->Hierarchy_GetGroupName(Layer), QStringLiteral("AB"));
    EXPECT_EQ(Map->LayerCount(), 1);
    answer = mrYes;
    EXPECT_TRUE(Map->Hierarchy_RemoveActiveLayerGroup());
    EXPECT_EQ(Map->LayerCount(), 0);
    Map->Hierarchy_GetGroupNames(groups);
    EXPECT_LT(groups.IndexOf(QStringLiteral("AB")), 0);
}

TEST_F(MapSelectionViewTest, ASinglePointLayerIsCentredAtOneToOneAndTheViewReportsScaleAndCoordinates) {
    auto single = CreateRoot<TQClass_Table>();
    single->AssignClass(Rows.get());
    while (single->RecordCount() > 1) single->DeleteRecord(single->RecordCount() - 1);
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    const auto map = BoreholeQueryMap(*single, 25832, viewer);
    auto* point = dynamic_cast<TQClass_VYRA_LayerQuery*>(map->GetLayer(0));
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->TatukLayer(), nullptr);
    map->SetActiveLayer(point->TatukLayer());
    map->ZoomToLayer();
    EXPECT_EQ(viewer->ScaleAsText(), QStringLiteral("1:1"));
    EXPECT_EQ(map->CurrentScale(), 1);
    const QPointF centre = point->TatukVectorLayer()->GetShape(1)->Centroid();
    EXPECT_NEAR(viewer->Center().x(), centre.x(), 1e-6);
    EXPECT_NEAR(viewer->Center().y(), centre.y(), 1e-6);

    ASSERT_TRUE(viewer->SetScaleAsText(QStringLiteral("1:25000")));
    EXPECT_EQ(map->CurrentScale(), 25000);
    viewer->SetCenter(QPointF(500000.123456, 5500000.5));
    map->MapSettings()->SetPVByte(4, 2);
    const TCoordString at = map->GetCenter();
    EXPECT_EQ(at.X, QStringLiteral("500000.12"));
    EXPECT_EQ(at.Y, QStringLiteral("5500000.50"));
    const QSize size = viewer->Size();
    const TCoordString mouse = map->GetMouse(size.width() / 2, size.height() / 2);
    EXPECT_EQ(mouse.X, at.X);
}

TEST_F(MapSelectionViewTest, TheProjectedExtentTakesEveryLayerAndAShapeIsShownInTheViewersSystem) {
    // a layer far away, switched off, still counts
    const std::unique_ptr<TQClass_Table> far = OneRow(QStringLiteral("X"), 900000, 6500000);
    TQClass_VYRA_LayerQuery* second = Map->PrepareQuarvoQueryLayerFromTable(far.get());
    ASSERT_NE(second, nullptr);
    second->TatukLayer()->SetActive(false);
    const TGIS_Extent whole = Map->GetProjectedExtent();
    for (const TQClass_VYRA_LayerElementar* layer :
         {static_cast<TQClass_VYRA_LayerElementar*>(Layer), static_cast<TQClass_VYRA_LayerElementar*>(second)}) {
        const TGIS_Extent own = GisLayerExtentIn(*layer->TatukLayer(), Viewer->SpatialReference());
        EXPECT_LE(whole.XMin, own.XMin);
        EXPECT_LE(whole.YMin, own.YMin);
        EXPECT_GE(whole.XMax, own.XMax);
        EXPECT_GE(whole.YMax, own.YMax);
    }

    // a shape of a layer in degrees is shown where it lies in the viewer's metres
    TGIS_LayerVector degrees;
    degrees.SetEPSG(4326);
    const std::unique_ptr<TGIS_Shape> square =
        degrees.AddShapeFromText(QStringLiteral("POLYGON((9 50, 9.01 50, 9.01 50.01, 9 50.01, 9 50))"));
    ASSERT_NE(square, nullptr);
    Map->ZoomToShape(*square, 1);
    const TGIS_Extent expected =
        GisTransformExtent(square->Extent(), degrees.SpatialReference(), Viewer->SpatialReference());
    const TGIS_Extent shown = Viewer->VisibleExtent();
    EXPECT_LE(shown.XMin, expected.XMin);
    EXPECT_LE(shown.YMin, expected.YMin);
    EXPECT_GE(shown.XMax, expected.XMax);
    EXPECT_GE(shown.YMax, expected.YMax);
    EXPECT_LT(shown.Width(), 10 * expected.Width());
}

TEST_F(MapSelectionViewTest, AFullSearchFlashesTheObjectInTheFirstActiveQueryLayerThatHoldsIt) {
    const std::unique_ptr<TQClass_Table> one = OneRow(QStringLiteral("X"), 500100, 5540100);
    TQClass_VYRA_LayerQuery* second = Map->PrepareQuarvoQueryLayerFromTable(one.get());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Map->DoFullSearch(QStringLiteral("X")));
    EXPECT_TRUE(Viewer->IsFlashing());
    EXPECT_EQ(Layer->FlashedShapeID, -1);
    EXPECT_EQ(second->FlashedShapeID, 1);
    Viewer->StopFlash();
    // a switched-off layer is not searched
    second->SetActive(false);
    EXPECT_FALSE(Map->DoFullSearch(QStringLiteral("X")));
    EXPECT_FALSE(Viewer->IsFlashing());
}

} // namespace
