/*
 * Keeps the settings of one bar code as numbered properties and draws a text with them. The angle
 * is stored in tenths of a degree, while drawing works with four quarter turns, so CXRotationAngle
 * sits between the two and Draw turns its result into whole degrees.
 */
#include "document/TQClass_PictureBarCodeOptions.h"

#include "base/QuarvoTexts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PictureBarCodeOptions)

void TQClass_PictureBarCodeOptions::InitProperties() {
    inherited::InitProperties();
    // A default is written only when InitProperty returns true, so the numbers here must match
    // those used by the getters in the class.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TBarCodeSymbology::CodeEAN13));
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 0);
    if (InitProperty<TQ_PropertyInt32>(4)) SetPVInt32(4, 0);
}

QString TQClass_PictureBarCodeOptions::GetUserClassName() const {
    return GetText(3167);
}

TBarCodeRotation TQClass_PictureBarCodeOptions::CXRotationAngle() const {
    const int angle = RotationAngle();
    // The tests run from the largest angle down, and angles in between fall to the lower step:
    // 1799 gives raPlus90, 899 gives ra0.
    if (angle > 2699) return TBarCodeRotation::raMinus90;
    if (angle >= 1800) return TBarCodeRotation::ra180;
    if (angle >= 900) return TBarCodeRotation::raPlus90;
    return TBarCodeRotation::ra0;
}

void TQClass_PictureBarCodeOptions::SetCXRotationAngle(TBarCodeRotation Value) {
    switch (Value) {
    case TBarCodeRotation::raPlus90:
        SetRotationAngle(900);
        break;
    case TBarCodeRotation::raMinus90:
        SetRotationAngle(2700);
        break;
    case TBarCodeRotation::ra180:
        SetRotationAngle(1800);
        break;
    case TBarCodeRotation::ra0:
    default:
        SetRotationAngle(0);
        break;
    }
}

int TQClass_PictureBarCodeOptions::Draw(QPainter* ADC, const TRect& ARect, const QString& AText) const {
    int degrees = 0;
    switch (CXRotationAngle()) {
    case TBarCodeRotation::raPlus90:
        degrees = 90;
        break;
    case TBarCodeRotation::raMinus90:
        degrees = -90;
        break;
    case TBarCodeRotation::ra180:
        degrees = 180;
        break;
    default:
        break;
    }
    // A stored 2700 arrives here as -90.
    return DrawBarCode(ADC, ARect, AText, BarCodeSymbology(), ShowText(), degrees, Color());
}

} // namespace quarvo
