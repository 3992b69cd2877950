// The element kinds that the document builds by call (OBJECTS_AddRectangle, OBJECTS_AddText, ...) live above this
// folder; each registers its builder here from its registration function. A builder appends a new element to the
// list, gives it the position, the layer and a copy of the drawing object, and returns it. A kind without a builder
// is not built (the document answers none).
#pragma once

#include <QString>
#include <functional>

namespace quarvo {

class TQClass_DrawText;
class TQClass_Font;
class TQClass_GraphicElementar;
class TQClass_GraphicObjects;
class TQClass_GraphicSymbol;
class TQClass_Line;
class TQClass_SignOutLine;

struct TQuarvoElementBuilders {
    std::function<TQClass_GraphicElementar*(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide,
                                            int AYWide, int ALayer, const TQClass_SignOutLine* ASignOutLine)>
        AddRectangle;
    std::function<TQClass_GraphicElementar*(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide,
                                            int AYWide, int ALayer, const TQClass_Line* ALine)>
        AddLine;
    // The text with its text, font and alignment set and its size calculated.
    std::function<TQClass_DrawText*(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int ALayer,
                                    const QString& AText, quint16 AAlign, const TQClass_Font* AFont)>
        AddText;
    std::function<TQClass_GraphicElementar*(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide,
                                            int AYWide, int ALayer, const TQClass_GraphicSymbol* AGraphicSymbol)>
        AddSymbol;
};

// Filled once at start-up by the registration functions of the element kinds.
TQuarvoElementBuilders& QuarvoElementBuilders();

} // namespace quarvo
