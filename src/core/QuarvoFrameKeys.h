// The key classes of the frame registry that have no class number: empty TQ_Quarvo descendants (TQFrame_...,
// TQHint_...) that an object names in GetFrameClass to choose a variant frame, and that are never instantiated or
// stored. Each folder registers its own from its registration function; the frame registration tables resolve key
// names through the class registry first and then through this table.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

// Registers (or replaces) the key class under its class name.
void RegisterFrameKeyClass(TQ_QuarvoClass AKeyClass);
// null when no key class of that name is registered.
TQ_QuarvoClass FindFrameKeyClass(const QString& AName);

} // namespace quarvo
