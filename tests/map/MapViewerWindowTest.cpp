// The map viewer control on a form of the program: it draws the boreholes of a query layer built into its viewer,
// and the wheel zooms about the mouse inside its client rectangle only, in the direction InvertMouseWheel gives.
#include "map/MapTestSupport.h"
#include "support/QuarvoTest.h"

#include "map/kernel/IGIS_Viewer.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Each test gets a 400 x 300 viewer placed at (50, 50) on a larger form, so a form point can lie
// inside or outside the control. The map is built last, into a viewer that already has its size.
class MapViewerWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Form.resize(500, 400);
        Viewer = new TQuarvo_GisViewerWnd(&Form);
        Viewer->setGeometry(50, 50, 400, 300);
        Form.show();
        Rows = BoreholeRows();
        Map = BoreholeQueryMap(*Rows, 25832, Viewer->Viewer());
    }
    // A wheel step up (or down) at that point of the form; whether the viewer took it.
    bool Wheel(const QPoint& AFormPoint, bool AUp) {
        const QPoint global = Form.mapToGlobal(AFormPoint);
        // 120 is one notch of a usual mouse wheel in Qt's units. The event is sent straight to the
        // viewer, so it arrives there even for a point outside it.
        QWheelEvent event(Viewer->mapFromGlobal(global), global, QPoint(), QPoint(0, AUp ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A new Qt event counts as accepted, so it is ignored first; otherwise true would not show
        // that the viewer took it.
        event.ignore();
        QApplication::sendEvent(Viewer, &event);
        return event.isAccepted();
    }

    // Members are destroyed in reverse order: the map goes before its rows, and the form, which
    // deletes the viewer as its child, goes last.
    QWidget Form;
    TQuarvo_GisViewerWnd* Viewer = nullptr;
    std::unique_ptr<TQClass_Table> Rows;
    std::unique_ptr<TQClass_VYRA_Map> Map;
};

TEST_F(MapViewerWindowTest, TheControlDrawsAMarkerAtEveryBorehole) {
    const QImage picture = Viewer->grab().toImage();
    const auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(Map->GetLayer(0));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    for (qint64 id = 1; id <= 3; ++id) {
        const QPointF at = Viewer->Viewer()->MapToScreen(layer->TatukVectorLayer()->GetShape(id)->Centroid());
        EXPECT_EQ(picture.pixelColor(at.toPoint()), QColor(0x33, 0x66, 0xCC)) << id;
    }
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(MapViewerWindowTest, TheWheelZoomsAboutTheMouseInsideTheClientRectangleOnly) {
    IGIS_Viewer& view = *Viewer->Viewer();
    const QPoint inside(150, 120); // form point; 100, 70 in the viewer
    // Each case starts from the zoom the previous one left; 1.25 * 0.8 * 0.8 * 1.25 = 1, so the
    // four steps end where they began.
    const struct {
        bool Invert, Up;
        double Factor;
    } cases[] = {{false, true, 1.25}, {false, false, 0.8}, {true, true, 0.8}, {true, false, 1.25}};
    for (const auto& c : cases) {
        Viewer->SetInvertMouseWheel(c.Invert);
        const double zoom = view.Zoom();
        // Zooming about the mouse means that the map point under it stays put while the scale
        // changes.
        const QPointF under = view.ScreenToMap(QPointF(100, 70));
        EXPECT_TRUE(Wheel(inside, c.Up));
        EXPECT_NEAR(view.Zoom(), zoom * c.Factor, zoom * 1e-9) << c.Invert << c.Up;
        const QPointF after = view.ScreenToMap(QPointF(100, 70));
        EXPECT_NEAR(after.x(), under.x(), 1e-6);
        EXPECT_NEAR(after.y(), under.y(), 1e-6);
    }
    const double zoom = view.Zoom();
    // Form point (20, 20) is (-30, -30) in the viewer.
    EXPECT_FALSE(Wheel(QPoint(20, 20), true)) << "outside the viewer";
    EXPECT_DOUBLE_EQ(view.Zoom(), zoom);
    EXPECT_EQ(Viewer->GetGISClientRect(), QRect(Form.mapToGlobal(QPoint(50, 50)), QSize(400, 300)));
}

TEST_F(MapViewerWindowTest, AViewerWithoutLayersLeavesTheWheelAlone) {
    Map.reset();
    Viewer->Viewer()->Clear();
    bool handled = false;
    // The same point zooms when there are layers, so only their absence can leave the flag false.
    Viewer->MouseZoom(true, Form.mapToGlobal(QPoint(150, 120)), handled);
    EXPECT_FALSE(handled);
    EXPECT_FALSE(Wheel(QPoint(150, 120), true));
}

} // namespace
