// The registration tables of the frame registry: which property frame edits each configurable class of the program.
// The pairs (key class name, frame class name) are data, in their order: those of the whole program but the map,
// then those of the map. Key and frame classes belong to many subsystems; each registers its key classes (class
// registry, or the frame keys of core/QuarvoFrameKeys.h) and its frame classes (RegisterPropertyFrameClass) from its
// registration function. A pair whose classes are not all registered is skipped, not fatal, and listed by
// UnresolvedPropertyFrameRegistrations.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace quarvo {

class TQuarvoFrameClasses;

struct TPropertyFrameRegistration {
    const char* KeyClassName;
    const char* FrameClassName;
};

inline constexpr size_t PropertyFrameRegistrationCount = 806;
inline constexpr size_t MapPropertyFrameRegistrationCount = 56;

// The pairs of the program but the map, and the map's pairs.
std::span<const TPropertyFrameRegistration> PropertyFrameRegistrations();
std::span<const TPropertyFrameRegistration> MapPropertyFrameRegistrations();

// The key class of the name: a registered persisted class, else a registered frame key; null when neither.
TQ_QuarvoClass ResolveFrameRegistrationKey(const QString& AKeyClassName);

// Register the resolved pairs of each table in table order.
void RegisterPropertyFrames(TQuarvoFrameClasses& AClasses);
void RegisterMapPropertyFrames(TQuarvoFrameClasses& AClasses);
// Both into the program's registry, the map's after the others; only the first call of a run registers.
void RegisterProgramPropertyFrames();

// A pair that is not registered, with the names of the classes that are missing.
struct TUnresolvedFrameRegistration {
    QString KeyClassName;
    QString FrameClassName;
    QStringList MissingNames;
};
// Every pair of both tables whose key or frame class is not registered, in table order.
std::vector<TUnresolvedFrameRegistration> UnresolvedPropertyFrameRegistrations();

} // namespace quarvo
