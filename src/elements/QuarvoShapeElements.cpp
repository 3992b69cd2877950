/*
 * Helpers that shape elements call with themselves as argument: one builds an elliptic region, the
 * others create and look up child objects and names. Child number 2, set up by InitShapeChildren,
 * is the one ShapeSignOutLine and ShapeOutLine read.
 */
#include "elements/QuarvoShapeElements.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicElementar.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_SignOutLine.h"

#include <algorithm>
#include <cstdlib>

namespace quarvo {

QRegion EllipseContureRegion(const TRect& AExtent, TQL_DestType OutDest, const TWO_System* World, int& ShadeFactor) {
    ShadeFactor = 1;
    // Sorts the corners, so an extent given from right to left or bottom to top works too.
    const TRect r{std::min(AExtent.Left, AExtent.Right), std::min(AExtent.Top, AExtent.Bottom),
                  std::max(AExtent.Left, AExtent.Right), std::max(AExtent.Top, AExtent.Bottom)};
    if (OutDest == TQL_DestType::QLDT_Printer || OutDest == TQL_DestType::QLDT_HTML) {
        // A largest coordinate of 70000 gives 70000 / 32000 + 1 = 3, and 70000 / 3 = 23333 fits.
        for (const int v : {r.Left, r.Top, r.Right, r.Bottom})
            ShadeFactor = std::max(ShadeFactor, int(std::llabs(qint64(v)) / 32000) + 1);
        // A flat extent can only give an empty region, so it is returned at once instead of trying
        // further factors.
        const bool flat = r.Right == r.Left || r.Bottom == r.Top;
        for (int step = 0; step < MaxEllipseShadeFactor; ++step, ++ShadeFactor) {
            // QRect counts its second corner as inside, hence the - 1.
            const QRegion region(QRect(QPoint(r.Left / ShadeFactor, r.Top / ShadeFactor),
                                       QPoint(r.Right / ShadeFactor - 1, r.Bottom / ShadeFactor - 1)),
                                 QRegion::Ellipse);
            if (!region.isEmpty() || flat) return region;
        }
        return QRegion();
    }
    if (!World) return QRegion();
    const int x1 = World->ConWX(r.Left);
    const int y1 = World->ConWY(r.Top);
    const int x2 = World->ConWX(r.Right);
    const int y2 = World->ConWY(r.Bottom);
    // The conversion may reverse an axis, so the corners are sorted again in device coordinates.
    return QRegion(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                   QRegion::Ellipse);
}

void InitShapeChildren(TQClass_GraphicElementar& AElement) {
    AElement.InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    AElement.InitQuarvoClass(TQClass_SignOutLine::Class(), 2, 2);
}

QString ShapeUserClassName(const TQClass_GraphicElementar& AElement, quint16 ATextNumber) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(ATextNumber) : name;
}

TQ_Quarvo* ShapeDefaultClass(const TQClass_GraphicElementar& AElement) {
    const TQClass_GraphicSign* sign = AElement.GetFillSign();
    return sign ? sign->SignDefs() : nullptr;
}

TQClass_SignOutLine* ShapeSignOutLine(const TQClass_GraphicElementar& AElement) {
    return AElement.GetObjectAs<TQClass_SignOutLine>(2);
}

TQClass_Line* ShapeOutLine(const TQClass_GraphicElementar& AElement) {
    // Null is passed on for a missing child, so callers have to test the result.
    const TQClass_SignOutLine* parts = ShapeSignOutLine(AElement);
    return parts ? parts->OutLine() : nullptr;
}

} // namespace quarvo
