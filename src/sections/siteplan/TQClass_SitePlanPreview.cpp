// The preview map that the site-plan object tool draws of a plan: the objects' extent, the frame, an optional grid
// and the objects, in pixels with y downwards, and its zoom.
#include "sections/siteplan/SitePlanSupport.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// Taken off the box once per direction, not once per side: a box 440 pixels wide leaves 400 for
// the map at zoom factor 1.
constexpr int PreviewBorder = 40;
constexpr int ObjectRadius = 3;

} // namespace

void TQClass_SitePlan::ClearMap(QPainter& APainter, const QRect& AClient) {
    APainter.fillRect(AClient, Qt::white);
}

// Sets the scale of the whole preview and stores each object's pixel position, which
// DrawMapObjects later reads. It therefore has to run first, and again after the zoom factor, the
// frame or the objects' extent has changed.
void TQClass_SitePlan::DrawMapFrame(QPainter& APainter, int VX, int VY, const QSize& ABox) {
    const TQClass_SitePlanParams* p = GetSitePlanParams();
    TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    const bool south = p->SouthernHemisphere();
    const double usableW = ABox.width() - PreviewBorder;
    const double usableH = ABox.height() - PreviewBorder;
    double minR = std::min(objects->ObjectsMinR, p->FinalMinR);
    double maxR = std::max(objects->ObjectsMaxR, p->FinalMaxR);
    double minH = std::min(objects->ObjectsMinH, p->FinalMinH);
    double maxH = std::max(objects->ObjectsMaxH, p->FinalMaxH);
    // One margin serves both directions and comes from the width alone: an extent 1000 units wide
    // gets 50 on every side and becomes 1100 wide.
    int margin = 0;
    if (!PageRound((maxR - minR) / 20, margin)) margin = 0;
    minR -= margin;
    maxR += margin;
    minH -= margin;
    maxH += margin;
    // Map units per pixel. The larger ratio wins so that both directions fit: 1100 by 550 units on
    // 400 by 400 pixels give 2.75 and 1.375, so 2.75 is used. A MapScaleFactor of 2 halves that
    // and doubles the drawing.
    MapScreenScale = std::max((maxR - minR) / usableW, (maxH - minH) / usableH) / MapScaleFactor;
    const double scale = MapScreenScale;
    // a value that cannot be computed gives 0
    const auto pixels = [scale](double AValue) {
        int result = 0;
        return PageRound(AValue / scale, result) ? result : 0;
    };
    // drawRect needs the upper edge. In the south the vertical coordinate grows downwards, so the
    // smallest value is on top; otherwise the largest is.
    const auto top = [&](double AMaxH, double AMinH) {
        return south ? VY + pixels(AMinH - minH) : VY + pixels(maxH - AMaxH);
    };
    APainter.setBrush(Qt::NoBrush);
    APainter.setPen(QPen(Qt::black, 0));
    const int objectsLeft = VX + pixels(objects->ObjectsMinR - minR);
    const int objectsTop = top(objects->ObjectsMaxH, objects->ObjectsMinH);
    APainter.drawRect(objectsLeft, objectsTop, pixels(objects->ObjectsMaxR - objects->ObjectsMinR),
                      pixels(objects->ObjectsMaxH - objects->ObjectsMinH));
    APainter.setPen(QPen(Qt::red, 0));
    const int frameLeft = VX + pixels(p->FinalMinR - minR);
    const int frameTop = top(p->FinalMaxH, p->FinalMinH);
    const int frameWidth = pixels(p->FinalMaxR - p->FinalMinR);
    const int frameHeight = pixels(p->FinalMaxH - p->FinalMinH);
    APainter.drawRect(frameLeft, frameTop, frameWidth, frameHeight);
    const double step = p->RoundStep();
    if (PrevShowGitt && step > 0 && std::isfinite(step)) {
        int stepPixels = 0;
        int vertical = 0;
        int horizontal = 0;
        // an arithmetic failure ends the grid
        if (PageRound(step / scale, stepPixels) && stepPixels > 0 &&
            PageRound(std::trunc((p->FinalMaxR - p->FinalMinR) / step) + 1, vertical) &&
            PageRound(std::trunc((p->FinalMaxH - p->FinalMinH) / step) + 1, horizontal)) {
            // The count includes the line on the left edge. A frame 1000 wide with step 250 gives
            // 4 + 1 lines; at 2.5 units per pixel the fifth lands at 400, the right edge, and the
            // test drops it because the frame rectangle already draws that edge.
            for (int i = 0; i < vertical; ++i)
                if (const int x = frameLeft + i * stepPixels; x < frameLeft + frameWidth)
                    APainter.drawLine(x, frameTop, x, frameTop + frameHeight);
            for (int i = 0; i < horizontal; ++i)
                if (const int y = frameTop + i * stepPixels; y < frameTop + frameHeight)
                    APainter.drawLine(frameLeft, y, frameLeft + frameWidth, y);
        }
    }
    // DrawMapObjects sets no brush of its own, so with the same painter its circles are filled by
    // this one.
    APainter.setPen(QPen(Qt::black, 0));
    APainter.setBrush(Qt::SolidPattern);
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SitePlanObject* object = objects->Object(i);
        if (!object) continue;
        // Kept without VX and VY; DrawMapObjects adds the offset when it draws.
        object->MapPapX = pixels(object->XCalcCoord() - minR);
        object->MapPapY = south ? pixels(object->YCalcCoord() - minH) : pixels(maxH - object->YCalcCoord());
    }
}

void TQClass_SitePlan::DrawMapObjects(QPainter& APainter, int VX, int VY, const QSize& ABox,
                                      const std::function<bool(int)>& AIsSelected) {
    const TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        const TQClass_SitePlanObject* object = objects->Object(i);
        if (!object) continue;
        const int x = VX + object->MapPapX;
        const int y = VY + object->MapPapY;
        // Only the centre is tested, and a centre exactly on the edge counts as outside.
        if (x <= 0 || y <= 0 || x >= ABox.width() || y >= ABox.height()) continue;
        // An empty AIsSelected is allowed and leaves every object black.
        APainter.setPen(QPen(AIsSelected && AIsSelected(i) ? Qt::red : Qt::black, 0));
        APainter.drawEllipse(QPoint(x, y), ObjectRadius, ObjectRadius);
        if (PrevShowNames && !object->LongName().isEmpty()) APainter.drawText(x - 7, y - 16, object->LongName());
    }
    APainter.setPen(QPen(Qt::black, 0));
}

// Any tool other than ZoomIn is passed on as false. The factor handed over takes effect in the
// picture only when DrawMapFrame computes the scale again.
void TQClass_SitePlan::MapZoom(TSitePlanMapToolType ATool, const QPoint& APoint, TSitePlanScrollBar& AHorizontal,
                               TSitePlanScrollBar& AVertical) {
    MapZoomScroll(ATool == TSitePlanMapToolType::ZoomIn, APoint, MapScaleFactor, AHorizontal, AVertical);
}

} // namespace quarvo
