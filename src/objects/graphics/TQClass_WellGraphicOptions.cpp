/*
 * Sets up the stored items and defaults of three option objects for well drawings. The graphic
 * options own a nested line-types object as item 8, which in turn holds three pens and a switch.
 * The pens' class is looked up by number at run time, so this code needs no header for it.
 */
#include "objects/graphics/TQClass_WellGraphicOptions.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_WellGraphicLines)
QUARVO_CLASS_IMPL(TQClass_WellGraphicOptions)
QUARVO_CLASS_IMPL(TQClass_WellTextOptions)

void TQClass_WellGraphicLines::InitProperties() {
    inherited::InitProperties();
    const TQ_QuarvoClass line = QuarvoClassRegistry().GetQuarvoClass(LineClassID);
    for (quint8 ident = 1; ident <= 3; ++ident) {
        // Both branches use the same item number, so the pen getters find items 1 to 3 either way.
        if (line)
            InitQuarvoClass(line, ident);
        else
            TQClass_KeptQuarvoNode::TakeLoadedChild(*this, ident);
    }
    InitProperty<TQ_PropertyByte>(4);
}

QString TQClass_WellGraphicLines::GetUserClassName() const {
    return GetText(1164);
}

void TQClass_WellGraphicOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    // Only switches that start as true need a setter here; the others stay at zero, which reads as
    // false.
    if (InitProperty<TQ_PropertyByte>(2)) SetDrawColors(true);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyByte>(4);
    if (InitProperty<TQ_PropertyByte>(5)) SetDrawBackfill(true);
    if (InitProperty<TQ_PropertyByte>(6)) SetDrawSpecialCasing(true);
    // All three colour bytes are 200, a light grey whether red or blue comes first.
    if (InitProperty<TQ_PropertyInt32>(7)) SetWallColor(0xC8C8C8);
    InitQuarvoClass(TQClass_WellGraphicLines::Class(), 8, 1);
    if (InitProperty<TQ_PropertyByte>(9)) SetDrawCasing(true);
    if (InitProperty<TQ_PropertyByte>(10)) SetDrawBorehole(true);
    InitProperty<TQ_PropertyByte>(11);
}

QString TQClass_WellGraphicOptions::GetUserClassName() const {
    return GetText(3240);
}

void TQClass_WellTextOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetDrawDepth(true);
    InitProperty<TQ_PropertyByte>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetDrawData(true);
    InitProperty<TQ_PropertyByte>(5);
    // The alignment is stored as one byte and cast back on reading, so its enum values must stay
    // within 0 to 255.
    InitProperty<TQ_PropertyByte>(6);
}

} // namespace quarvo
