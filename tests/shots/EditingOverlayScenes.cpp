// The feedback of mouse editing as the graphics window paints it over the page: a selected group with its handles
// and the dotted outline of the group being dragged.
#include "ShotScenes.h"

#include "document/EditingOverlayPicture.h"

namespace quarvo::shots {

QImage EditingOverlayScene(TShotSession&) {
    return test::PaintEditingOverlayPicture().Image;
}

} // namespace quarvo::shots
