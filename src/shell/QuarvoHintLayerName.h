// The layer name that the double-click hint frame shows for the graphic element it stands for. The graphic
// document binds the answer when its classes are registered; unbound, or for another object, the label stays empty.
#pragma once

#include <QString>

namespace quarvo {

class TQ_Quarvo;

using THintLayerNameFunc = QString (*)(TQ_Quarvo* AElement);

// Set once by the registration of the graphic document's classes.
inline THintLayerNameFunc HintLayerNameFunc = nullptr;

// The bound answer for the object; empty without a binding or without an object.
inline QString HintLayerName(TQ_Quarvo* AElement) {
    return HintLayerNameFunc && AElement ? HintLayerNameFunc(AElement) : QString();
}

} // namespace quarvo
