// What the section's frame and arrangement code share: the scene elements inside an object frame and the element
// classes of the scene kinds. Private to src/sections/.
#pragma once

#include "base/Q3_TC.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_SObjectFrame;
class TQClass_SectionScene;

// The class number of the element a scene kind creates; 0 for a kind without one.
quint16 SceneElementClassNumber(TQL_OType AKind);
// The element of the scene in the frame: the first of the scene's kind whose name is SceneElementNameIdent.
TQClass_GraphicElementar* FindSceneElement(const TQClass_SObjectFrame& AFrame, const TQClass_SectionScene& AScene);

} // namespace quarvo
