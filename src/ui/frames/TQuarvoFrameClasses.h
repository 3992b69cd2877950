// The frame registry: which property-frame class edits a persisted object. Each registration pairs a key class with
// a frame class; the object chooses its key through its virtual GetFrameClass (by default its own class). Lookups
// walk the registrations in order and compare class references by identity: the first registration of a key wins,
// and a class never finds the frame of its ancestor. A key without registration finds null, and no message shows.
//
// The program has one registry (QuarvoFrameClasses), filled once at start-up by the registration tables and only
// read afterwards; tests that need pairs of their own use a private instance.
#pragma once

#include "core/QuarvoCollections.h"
#include "platform/ClassInfo.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQ_Quarvo;

class TQuarvoFrameClass : public TObject {
public:
    TQ_QuarvoClass TheType = nullptr;
    TQ3PropertyFrameClass TheFrame = nullptr;
};

class TQuarvoFrameClasses : public TQuarvoObjectCollectionBase<TQuarvoFrameClass> {
public:
    // Appends a registration; a key registered before is not tested for.
    void RegisterClass(TQ_QuarvoClass TheType, TQ3PropertyFrameClass TheFrame);
    // The frame of the first registration whose key is the very class AType; null when none is.
    TQ3PropertyFrameClass FindClassType(TQ_QuarvoClass AType) const;
    // FindClassType of the key ForType returns from GetFrameClass(ReferenzType); ReferenzType may be null.
    TQ3PropertyFrameClass FindClass(const TQ_Quarvo* ForType, TQ_Quarvo* ReferenzType) const;
};

// The program's one registry, created on first use and freed at program end.
TQuarvoFrameClasses& QuarvoFrameClasses();

} // namespace quarvo
