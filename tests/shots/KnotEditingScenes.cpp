// Knot editing of a polyline as the graphics window paints it: the knot markers of the selected polyline and the
// dotted segments of a knot being dragged.
#include "ShotScenes.h"

#include "document/KnotEditingPicture.h"

namespace quarvo::shots {

QImage KnotEditingScene(TShotSession&) {
    return test::PaintKnotEditingPicture().Image;
}

} // namespace quarvo::shots
