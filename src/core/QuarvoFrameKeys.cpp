/*
 * Maps names to key classes in one process-wide table; registration must precede lookup.
 */
#include "core/QuarvoFrameKeys.h"

#include <QHash>

namespace quarvo {

namespace {

// Built on first call, so even static initializers can register.
QHash<QString, TQ_QuarvoClass>& FrameKeyClasses() {
    static QHash<QString, TQ_QuarvoClass> Keys;
    return Keys;
}

} // namespace

void RegisterFrameKeyClass(TQ_QuarvoClass AKeyClass) {
    if (AKeyClass) FrameKeyClasses().insert(AKeyClass->Name, AKeyClass);
}

// Names match case-sensitively.
TQ_QuarvoClass FindFrameKeyClass(const QString& AName) {
    return FrameKeyClasses().value(AName, nullptr);
}

} // namespace quarvo
