// The bar code that a picture of kind gpt_BarCode shows (a report's picture column, the picture settings): the
// symbology, whether the encoded text is printed, the rotation in tenths of a degree and the colour. The drawing
// goes through DrawBarCode; a text the symbology refuses draws its message there, and nothing raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"
#include "primitives/TSJPGImageDrawing.h"

class QPainter;

namespace quarvo {

// The four rotations of a bar code.
enum class TBarCodeRotation : quint8 { ra0, raPlus90, ra180, raMinus90 };

// Class 1043: 1 BarCodeSymbology (CodeEAN13), 2 ShowText (true), 3 RotationAngle (Int16, 0), 4 Color (Int32, 0).
class TQClass_PictureBarCodeOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureBarCodeOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1043;
    void InitProperties() override;
    // Text 3167 "Presentation options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 531; }
    quint16 GetClassChangeMsg() const override { return 201; }

    TBarCodeSymbology BarCodeSymbology() const { return TBarCodeSymbology(GetPVByte(1)); }
    void SetBarCodeSymbology(TBarCodeSymbology Value) { SetPVByte(1, quint8(Value)); }
    bool ShowText() const { return GetPVBoolean(2); }
    void SetShowText(bool Value) { SetPVBoolean(2, Value); }
    qint16 RotationAngle() const { return GetPVInt16(3); }
    void SetRotationAngle(qint16 Value) { SetPVInt16(3, Value); }
    TColor Color() const { return TColor(GetPVInt32(4)); }
    void SetColor(TColor Value) { SetPVInt32(4, qint32(Value)); }

    // raMinus90 above 2699, ra180 from 1800, raPlus90 from 900, else ra0; writing stores 2700, 1800, 900 or 0.
    TBarCodeRotation CXRotationAngle() const;
    void SetCXRotationAngle(TBarCodeRotation Value);

    // The text as a bar code with these settings into the rectangle; the message number of DrawBarCode.
    int Draw(QPainter* ADC, const TRect& ARect, const QString& AText) const;
};

} // namespace quarvo
