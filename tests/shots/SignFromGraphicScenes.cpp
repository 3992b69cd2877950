// A fill sign designed as a drawing: the cell with its strokes above, and the preview rectangle below filled with
// the sign of the drawing session.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TSGN_SgnReg.h"
#include "support/SignDrawing.h"

#include <QImage>

namespace quarvo::shots {

QImage SignFromGraphicScene(TShotSession&) {
    // the session library lives in the program's sign registry; a scene without one gets one of its own
    const bool ownRegistry = QuarvoSignRegistry == nullptr;
    if (ownRegistry) QuarvoSignRegistry = new TSGN_SgnReg();
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    std::unique_ptr<TQClass_Graphic> graphic = test::SignDrawing();
    graphic->SIG_Change();
    QImage image =
        DrawLayoutPage(*graphic->GraphicObjects(), {440, 614}, TWO_SystemEx(0, 2970, 2100, 0, 10, 604, 430, 10));
    graphic.reset();
    if (ownRegistry) {
        delete QuarvoSignRegistry;
        QuarvoSignRegistry = nullptr;
    }
    return image;
}

} // namespace quarvo::shots
