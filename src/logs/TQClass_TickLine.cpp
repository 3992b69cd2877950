/*
 * Creates the slots of a tick, sets its run-time length and chooses its node text by where the
 * tick sits in the tree.
 */
#include "logs/TQClass_TickLine.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "primitives/TQClass_Line.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_TickLine)

namespace {
constexpr quint16 ClassDepthScaleGraphic = 226;
}

void TQClass_TickLine::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Line::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetTickLength(10);
    if (InitProperty<TQ_PropertyByte>(3)) SetAutoLength(true);
    if (InitProperty<TQ_PropertyByte>(4)) SetTickAnchor(6);
}

void TQClass_TickLine::InitRuntime() {
    inherited::InitRuntime();
    // This field is not a slot, so no stored value brings it back. TQClass_AxisGraphic also writes
    // it, with 0 for some ticks.
    DefaultLength = 10;
}

QString TQClass_TickLine::GetUserClassName() const {
    if (HasAsParent(ClassDepthScaleGraphic)) return GetText(Ident() == 4 ? 3056 : 3057);
    return GetText(1467);
}

TQClass_Line* TQClass_TickLine::Line() const {
    return GetObjectAs<TQClass_Line>(1);
}

} // namespace quarvo
