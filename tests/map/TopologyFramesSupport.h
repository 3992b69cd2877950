// The frame of a topological operation on its schematic preview, shown at a fixed size, and what its picture is
// checked by: the upper crossing of the sample diamonds' edges, computed from their vertices (a vertex of their
// union's outline), whether the green of a result's outline is near a point (shot "topology-frames"), and a wait
// for the end of background work.
#pragma once

#include "dictionaries/ui/BoundFrame.h"
#include "map/analysis/TQClass_VYRA_TSQSource.h"
#include "map/analysis/TQClass_VYRA_TopoOperation.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/frames/TQFRM_VYRA_TopoOperation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QThread>

#include <functional>
#include <memory>

namespace quarvo::test {

struct TTopologyFrameScene {
    std::unique_ptr<TQClass_VYRA_TopoProcesses> Processes;
    TQClass_VYRA_TopoOperation* Operation = nullptr;
    std::unique_ptr<TQFRM_VYRA_TopoOperation> Frame;

    // The frame's picture and the device position of a map point in it.
    QImage Picture() const { return Frame->grab().toImage(); }
    QPointF At(const QPointF& AMapPoint) const {
        return Frame->FGISDemo->mapTo(Frame.get(), QPoint(0, 0)) + Frame->FGISDemo->Viewer()->MapToScreen(AMapPoint);
    }
};

// A process list without a map holding one operation of the type, its frame shown at 420 x 420.
inline TTopologyFrameScene TopologyFrameScene(TTopoOpType AType) {
    TTopologyFrameScene scene;
    scene.Processes = CreateRoot<TQClass_VYRA_TopoProcesses>();
    auto* process = scene.Processes->AddClassToCollection<TQClass_VYRA_TopoProcess>();
    scene.Operation = process->VYRA_TopoOperations()->AddClassToCollection<TQClass_VYRA_TopoOperation>();
    scene.Operation->SetOperationType(AType);
    scene.Frame = Bound<TQFRM_VYRA_TopoOperation>(scene.Operation);
    scene.Frame->resize(420, 420);
    scene.Frame->show();
    QApplication::processEvents();
    return scene;
}

// Where the edge (3, 6)-(6, 3) of A crosses the edge (4, 3)-(7, 6) of B.
inline QPointF UnionNotchVertex() {
    const auto& a = TQFRM_VYRA_TopoOperation::SampleShapeA();
    const auto& b = TQFRM_VYRA_TopoOperation::SampleShapeB();
    QPointF crossing;
    QLineF(a[1], a[2]).intersects(QLineF(b[0], b[1]), &crossing);
    return crossing;
}

// A pixel within ARadius of the point whose green stands out of its red and blue (the result's outline over white,
// half transparent); the red operands' outlines and hatch never do.
inline bool GreenNear(const QImage& AImage, const QPointF& APoint, int ARadius = 4) {
    const QPoint centre = APoint.toPoint();
    for (int dy = -ARadius; dy <= ARadius; ++dy)
        for (int dx = -ARadius; dx <= ARadius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (!AImage.rect().contains(p)) continue;
            const QColor c = AImage.pixelColor(p);
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) return true;
        }
    return false;
}

// Runs the event loop until ADone answers true; false after 20 seconds.
inline bool WaitFor(const std::function<bool()>& ADone) {
    QElapsedTimer timer;
    timer.start();
    while (!ADone()) {
        if (timer.elapsed() > 20000) return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

} // namespace quarvo::test
