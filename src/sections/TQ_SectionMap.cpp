// The plan view that the section tools show of a section: the world range of its objects and line, the screen scale,
// the pixel of every object, foot and line point, the painting of objects, line and frame, and zoom and scrolling.
#include "sections/TQClass_Section.h"

#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/siteplan/SitePlanSupport.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// Turns the world coordinates of a section into pixels of a plan view and paints them there.
// CalcMap has to run first, because it stores the world range that the other steps measure from.
// DrawMapFrame then derives MapScreenScale from that range, the box and the zoom factor, and both
// object painters use this scale to refill the pixel fields before they draw. The stored pixels do
// not contain VX and VY, which are added while painting. A coordinate without a usable pixel
// carries SectionMapNoPixel and is left out of the drawing.
constexpr int MapMargin = 20;
constexpr int ObjectRadius = 3;
constexpr int PointHalfSide = 3;

const QColor DirectColor(255, 0, 0);
const QColor ProjectedColor(128, 0, 128);
const QColor FreePointColor(0, 128, 0);
const QColor LineColor(0, 0, 255);

// Round((AValue - AFrom) / AScale); SectionMapNoPixel when it cannot be computed.
int MapPixel(double AValue, double AFrom, double AScale) {
    int result = 0;
    // With a value of 1250, a start of 1000 and a scale of 10 the pixel is 25. A scale of 0 gives
    // infinity or NaN, which PageRound refuses, so the marker comes back instead of an undefined
    // conversion.
    return PageRound((AValue - AFrom) / AScale, result) ? result : SectionMapNoPixel;
}

bool IsPixel(int AX, int AY) {
    return AX != SectionMapNoPixel && AY != SectionMapNoPixel;
}

// 0 < VX + X < width and the same for Y, computed without overflow.
bool InsideBox(int VX, int VY, int AX, int AY, const QSize& ABox) {
    if (!IsPixel(AX, AY)) return false;
    // The sum is formed in 64 bits because a large scroll offset plus a far pixel can exceed an
    // int.
    const qint64 x = qint64(VX) + AX;
    const qint64 y = qint64(VY) + AY;
    // Both edges are excluded: in a box 200 pixels wide the sums 1 to 199 pass, while 0 and 200 do
    // not.
    return 0 < x && x < ABox.width() && 0 < y && y < ABox.height();
}

// The name in black 7 pixels left of and 16 above the point, measured to the text's top; the pen stays.
void DrawMapName(QPainter& APainter, int AX, int AY, const QString& AName) {
    if (AName.isEmpty()) return;
    const QPen pen = APainter.pen();
    APainter.setPen(QPen(Qt::black, 0));
    // drawText puts the baseline at the given point, so the ascent is added: with AY 100 and an
    // ascent of 12 the baseline is at 96 and the top at 84.
    APainter.drawText(QPoint(AX - 7, AY - 16 + QFontMetrics(APainter.font()).ascent()), AName);
    APainter.setPen(pen);
}

} // namespace

void TQClass_Section::CalcMap() {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    // Without an object range the former world range and FMaxExtend stay as they were, even if the
    // line has points.
    if (!GetSectionObjects()->CalcMinMax(minX, minY, maxX, maxY)) return;
    // Taken before the line points widen the range, so it measures the extent of the objects
    // alone.
    FMaxExtend = std::max(maxX - minX, maxY - minY);
    const TQClass_SectionPoints* points = GetSectionPoints();
    for (int i = 0; i < points->Count(); ++i) {
        const TQClass_SectionPoint* point = points->Point(i);
        if (!point) continue;
        minX = std::min(minX, point->XCoord());
        maxX = std::max(maxX, point->XCoord());
        minY = std::min(minY, point->YCoord());
        maxY = std::max(maxY, point->YCoord());
    }
    // The margin is a tenth of the X width in whole units and serves both axes. X from 1000 to
    // 1250 gives 25, so the range becomes 975 to 1275, and Y also grows by 25 at either end.
    int margin = 0;
    if (!PageRound((maxX - minX) / 10, margin)) margin = 0;
    MinSectionXCoord = minX - margin;
    MaxSectionXCoord = maxX + margin;
    MinSectionYCoord = minY - margin;
    MaxSectionYCoord = maxY + margin;
}

void TQClass_Section::CalcMapObjectsCoords(double MiR, double MiH, double MaR, double MaH, double AScale) {
    Q_UNUSED(MaR);
    const bool south = GetSectionParams()->SouthernHemisphere();
    // Screen rows grow downwards, so normally the highest Y lands on row 0; on the southern
    // hemisphere the lowest does. With Y 480, a range of 400 to 500 and a scale of 2 the row is
    // 10, or 40 in the south.
    const auto row = [&](double AY) { return south ? MapPixel(AY, MiH, AScale) : MapPixel(MaH, AY, AScale); };
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object) continue;
        object->MapPapX = MapPixel(object->XCalcCoord(), MiR, AScale);
        object->MapPapY = row(object->YCalcCoord());
        // The foot pixel is refreshed for projected objects only. For other types MapVIX and
        // MapVIY keep old values, so a reader has to test the type first.
        if (object->PositionType() != TSectionPositionType::spt_projection) continue;
        object->MapVIX = MapPixel(object->XIntersectCoord(), MiR, AScale);
        object->MapVIY = row(object->YIntersectCoord());
    }
    TQClass_SectionPoints* points = GetSectionPoints();
    for (int i = 0; i < points->Count(); ++i) {
        TQClass_SectionPoint* point = points->Point(i);
        if (!point) continue;
        point->PapX = MapPixel(point->XCoord(), MiR, AScale);
        point->PapY = row(point->YCoord());
        // If one coordinate has no pixel, both are set to the marker, so a line point is either
        // fully placed or not placed.
        if (IsPixel(point->PapX, point->PapY)) continue;
        point->PapX = SectionMapNoPixel;
        point->PapY = SectionMapNoPixel;
    }
}

void TQClass_Section::DrawMapFrame(QPainter& APainter, int VX, int VY, const QSize& ABox) {
    const double width = MaxSectionXCoord - MinSectionXCoord;
    const double height = MaxSectionYCoord - MinSectionYCoord;
    // World units per pixel. The larger ratio wins so that the whole range fits inside the
    // margins: 1000 x 300 units in a box of 240 x 140 give 1000 / 200 = 5 and 300 / 100 = 3, hence
    // 5, and zoom factor 2 makes it 2.5. The lower bound of 1 keeps a zoom factor of 0 from
    // dividing by zero.
    MapScreenScale = std::max(width / (ABox.width() - 2 * MapMargin), height / (ABox.height() - 2 * MapMargin)) /
                     std::max(1, MapScaleFactor);
    int right = 0;
    int bottom = 0;
    // A size that does not fit an int leaves the frame undrawn, but the new scale is already
    // stored for the painters that follow.
    if (!PageRound(width / MapScreenScale, right) || !PageRound(height / MapScreenScale, bottom)) return;
    APainter.setPen(QPen(Qt::black, 0));
    APainter.setBrush(Qt::NoBrush);
    // the rectangle from (VX, VY) to the far corner, which it does not include
    APainter.drawRect(VX, VY, right - 1, bottom - 1);
}

void TQClass_Section::DrawMapObjects(QPainter& APainter, int VX, int VY, const QSize& ABox,
                                     const std::function<bool(int)>& AIsSelected) {
    // The pixels are worked out again on each painting, since the range or the scale may have
    // changed since the last one.
    CalcMapObjectsCoords(MinSectionXCoord, MinSectionYCoord, MaxSectionXCoord, MaxSectionYCoord, MapScreenScale);
    APainter.setBrush(Qt::NoBrush);
    const TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        const TQClass_SectionObject* object = objects->Object(i);
        if (!object || !InsideBox(VX, VY, object->MapPapX, object->MapPapY, ABox)) continue;
        const QPoint at(VX + object->MapPapX, VY + object->MapPapY);
        // Calling an empty std::function throws, so it is tested first. The index passed is the
        // object's position in the collection.
        APainter.setPen(QPen(AIsSelected && AIsSelected(i) ? DirectColor : QColor(Qt::black), 0));
        APainter.drawEllipse(at, ObjectRadius, ObjectRadius);
        DrawMapName(APainter, at.x(), at.y(), object->LongName());
    }
    APainter.setPen(QPen(Qt::black, 0));
}

void TQClass_Section::DrawMapObjectsLine(QPainter& APainter, int VX, int VY, const QSize& ABox) {
    CalcMapObjectsCoords(MinSectionXCoord, MinSectionYCoord, MaxSectionXCoord, MaxSectionYCoord, MapScreenScale);
    APainter.setBrush(Qt::NoBrush);
    const TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        const TQClass_SectionObject* object = objects->Object(i);
        if (!object || !InsideBox(VX, VY, object->MapPapX, object->MapPapY, ABox)) continue;
        const QPoint at(VX + object->MapPapX, VY + object->MapPapY);
        const TSectionPositionType type = object->PositionType();
        APainter.setPen(QPen(type == TSectionPositionType::spt_direct       ? DirectColor
                             : type == TSectionPositionType::spt_projection ? ProjectedColor
                                                                            : QColor(Qt::black),
                             0));
        APainter.drawEllipse(at, ObjectRadius, ObjectRadius);
        // The foot needs a pixel but may lie outside the box; the connecting line is drawn towards
        // it all the same.
        if (type == TSectionPositionType::spt_projection && IsPixel(object->MapVIX, object->MapVIY))
            APainter.drawLine(at, QPoint(VX + object->MapVIX, VY + object->MapVIY));
        DrawMapName(APainter, at.x(), at.y(), object->LongName());
    }
    const TQClass_SectionPoints* points = GetSectionPoints();
    APainter.setPen(QPen(FreePointColor, 0));
    for (int i = 0; i < points->Count(); ++i) {
        const TQClass_SectionPoint* point = points->Point(i);
        if (!point || !point->IsFreePoint() || !IsPixel(point->PapX, point->PapY)) continue;
        // 6 x 6 pixels around the point
        APainter.drawRect(VX + point->PapX - PointHalfSide, VY + point->PapY - PointHalfSide, 2 * PointHalfSide - 1,
                          2 * PointHalfSide - 1);
    }
    // the line in order; a point without a pixel breaks it
    APainter.setPen(QPen(LineColor, 0));
    const TQClass_SectionPoint* previous = nullptr;
    for (int i = 0; i < points->Count(); ++i) {
        const TQClass_SectionPoint* point = points->Point(i);
        const bool placed = point && IsPixel(point->PapX, point->PapY);
        if (placed && previous)
            APainter.drawLine(QPoint(VX + previous->PapX, VY + previous->PapY),
                              QPoint(VX + point->PapX, VY + point->PapY));
        // A point without a pixel clears the predecessor. With A, B, a gap and then D, E the
        // segments A-B and D-E are drawn and nothing bridges the gap.
        previous = placed ? point : nullptr;
    }
    APainter.setPen(QPen(Qt::black, 0));
}

void TQClass_Section::ClearMap(QPainter& APainter, const QRect& AClient) {
    APainter.fillRect(AClient, Qt::white);
}

void TQClass_Section::MapZoom(TSectionMapToolType ATool, const QPoint& APoint, TMapScrollBar& AHorizontal,
                              TMapScrollBar& AVertical) {
    // A tool other than ZoomIn is passed on as false.
    MapZoomScroll(ATool == TSectionMapToolType::ZoomIn, APoint, MapScaleFactor, AHorizontal, AVertical);
}

QPoint TQClass_Section::ClientMousePosToMap(const QPoint& AClient, const TMapScrollBar& AHorizontal,
                                            const TMapScrollBar& AVertical) {
    // Adds the scroll position and takes off the margin: a click at 120 with the bar at 50 gives
    // 120 + 50 - 20 = 150.
    return {AClient.x() + AHorizontal.Position - MapMargin, AClient.y() + AVertical.Position - MapMargin};
}

bool TQClass_Section::CheckMouseWheel(const QRect& APaintBoxScreenRect, TSectionMapToolType ATool,
                                      const QPoint& AScreenPos, TMapScrollBar& AHorizontal, TMapScrollBar& AVertical) {
    // The rectangle and the mouse position must both be in screen coordinates. Outside the paint
    // box the zoom stays as it is, and false tells the caller that the wheel was not used here.
    if (!APaintBoxScreenRect.contains(AScreenPos)) return false;
    const QPoint client = AScreenPos - APaintBoxScreenRect.topLeft();
    MapZoom(ATool, ClientMousePosToMap(client, AHorizontal, AVertical), AHorizontal, AVertical);
    return true;
}

} // namespace quarvo
