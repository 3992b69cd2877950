/*
 * Builds the tree of display settings: a behaviour creates the line, vertex and middle-point
 * settings as its children, and each of these creates one display set. Defaults come in two steps:
 * InitProperties gives general values to what was not loaded, then AfterInitProperties replaces
 * them according to the parent. The child numbers used for creating must match those in the
 * getters.
 */
#include "map/editor/TQClass_GeoEditor_Behavior.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GeoEditor_DisplaySet)
QUARVO_CLASS_IMPL(TQClass_GeoEditor_DisplaySetOwner)
QUARVO_CLASS_IMPL(TQClass_GeoEditor_Line)
QUARVO_CLASS_IMPL(TQClass_GeoEditor_Marker)
QUARVO_CLASS_IMPL(TQClass_GeoEditor_VirtualMarker)
QUARVO_CLASS_IMPL(TQClass_GeoEditor_Behavior)

// ---- display set

void TQClass_GeoEditor_DisplaySet::InitProperties() {
    inherited::InitProperties();
    // InitProperty reports whether the property still needs a default. Each of the three is asked
    // separately, so a loaded colour stays here even if the size was missing.
    FDefaultsSet = InitProperty<TQ_PropertyByte>(1);
    if (FDefaultsSet) SetSize(2);
    if (InitProperty<TQ_PropertyInt32>(2)) SetColor(0xEE0000);
    if (InitProperty<TQ_PropertyByte>(3)) SetVisible(true);
}

void TQClass_GeoEditor_DisplaySet::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The size alone decides: once it was loaded, the colour is left as it is too.
    if (!FDefaultsSet) return;
    if (dynamic_cast<const TQClass_GeoEditor_Marker*>(ParentQuarvo)) {
        SetSize(8);
        // The low byte is red, so 255 is pure red; 65314 below is 0xFF22, which is red 34, green
        // 255, blue 0.
        SetColor(255);
    } else if (dynamic_cast<const TQClass_GeoEditor_VirtualMarker*>(ParentQuarvo)) {
        SetSize(6);
        SetColor(65314);
    }
}

QString TQClass_GeoEditor_DisplaySet::GetUserClassName() const {
    return GetText(1342);
}

int TQClass_GeoEditor_DisplaySet::GetImageIndex() const {
    return 33;
}

// ---- line, vertices and middle points

void TQClass_GeoEditor_DisplaySetOwner::InitProperties() {
    inherited::InitProperties();
    // Runs for the three derived classes as well, which do not override it.
    InitQuarvoClass(TQClass_GeoEditor_DisplaySet::Class(), 1);
}

TQClass_GeoEditor_DisplaySet* TQClass_GeoEditor_DisplaySetOwner::GetGeoEditor_DisplaySet() const {
    return GetObjectAs<TQClass_GeoEditor_DisplaySet>(1);
}

QString TQClass_GeoEditor_Line::GetUserClassName() const {
    return GetText(1027);
}

int TQClass_GeoEditor_Line::GetImageIndex() const {
    return 12;
}

QString TQClass_GeoEditor_Marker::GetUserClassName() const {
    return GetText(1331);
}

int TQClass_GeoEditor_Marker::GetImageIndex() const {
    return 97;
}

QString TQClass_GeoEditor_VirtualMarker::GetUserClassName() const {
    return GetText(10362);
}

int TQClass_GeoEditor_VirtualMarker::GetImageIndex() const {
    return 247;
}

// ---- behaviour

void TQClass_GeoEditor_Behavior::InitProperties() {
    inherited::InitProperties();
    // The numbers 1 to 3 identify the children for the getters below; changing one here alone
    // would make its getter look in the wrong place.
    InitQuarvoClass(TQClass_GeoEditor_Line::Class(), 1);
    InitQuarvoClass(TQClass_GeoEditor_Marker::Class(), 2);
    InitQuarvoClass(TQClass_GeoEditor_VirtualMarker::Class(), 3);
}

QString TQClass_GeoEditor_Behavior::GetUserClassName() const {
    return GetText(2416);
}

int TQClass_GeoEditor_Behavior::GetImageIndex() const {
    return 35;
}

TQClass_GeoEditor_Line* TQClass_GeoEditor_Behavior::GetGeoEditor_Line() const {
    return GetObjectAs<TQClass_GeoEditor_Line>(1);
}

TQClass_GeoEditor_Marker* TQClass_GeoEditor_Behavior::GetGeoEditor_Marker() const {
    return GetObjectAs<TQClass_GeoEditor_Marker>(2);
}

TQClass_GeoEditor_VirtualMarker* TQClass_GeoEditor_Behavior::GetGeoEditor_VirtualMarker() const {
    return GetObjectAs<TQClass_GeoEditor_VirtualMarker>(3);
}

} // namespace quarvo
