// The position object that every graphic element owns as its child 1: kind, layer, selection, style bits, position
// and size on the page and in world units, base offsets, name, anchors and coordinate origin. Its three marker
// subclasses choose the position page that the property frames show.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

// Class 109. Items, in stored order: 1 Ident (16 bits, the element kind, 3), 2 Selected (byte, false), 3 Layer
// (byte, 0), 4 Style (16 bits, 31), 5 XPos, 6 YPos, 7 XWide, 8 YWide (32 bits, 0), 9 MinXWide, 10 MinYWide (32 bits,
// -1 for none), 11 RXPos, 12 RYPos, 13 RXWide, 14 RYWide (reals, 0), 15 BasePX, 16 BasePY (32 bits, 0),
// 17 ElementName (text), 18 Anchors (byte, 3), 19 AnchorDynamic (byte, false), 20 CoordinateOrigin (byte, 0).
// Page values are tenths of a millimetre, y downwards; world values are in the units of the page projection.
class TQClass_GraphicBasic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicBasic, TQ_Quarvo)
public:
    // Style bits.
    static constexpr quint16 StyleDeletableInGroup = 1;
    static constexpr quint16 StyleMoveH = 2;
    static constexpr quint16 StyleMoveV = 4;
    static constexpr quint16 StyleScaleH = 8;
    static constexpr quint16 StyleScaleV = 16;
    static constexpr quint16 StyleFixed = 32;
    static constexpr quint16 StyleNotSelectable = 64;
    // Anchor bits.
    static constexpr quint8 AnchorBitLeft = 1;
    static constexpr quint8 AnchorBitTop = 2;
    static constexpr quint8 AnchorBitRight = 4;
    static constexpr quint8 AnchorBitBottom = 8;
    // CoordinateOrigin: no reference point.
    static constexpr quint8 OriginNone = 255;

    void InitProperties() override;
    // Text 1256 "Position".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 24; }
    void InitHelp() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The position page of the owning element (its GetPositionFrameClass); TQFrame_BasicRectPos without one.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // The element kind. The item number of the object itself stays TQ_Object::Ident().
    TQL_OType GetIdent() const { return static_cast<TQL_OType>(GetPVWord16(1)); }
    void SetIdent(TQL_OType Value) { SetIdentValue(quint16(Value)); }
    // Keeps the low 8 bits.
    void SetIdentValue(quint16 Value) { SetPVWord16(1, Value & 0xFF); }
    bool Selected() const { return GetPVBoolean(2); }
    void SetSelected(bool Value) { SetPVBoolean(2, Value); }
    quint8 Layer() const { return GetPVByte(3); }
    void SetLayer(quint8 Value) { SetPVByte(3, Value); }
    quint16 Style() const { return GetPVWord16(4); }
    void SetStyle(quint16 Value) { SetPVWord16(4, Value); }
    qint32 XPos() const { return GetPVInt32(5); }
    void SetXPos(qint32 Value) { SetPVInt32(5, Value); }
    qint32 YPos() const { return GetPVInt32(6); }
    void SetYPos(qint32 Value) { SetPVInt32(6, Value); }
    qint32 XWide() const { return GetPVInt32(7); }
    void SetXWide(qint32 Value) { SetPVInt32(7, Value); }
    qint32 YWide() const { return GetPVInt32(8); }
    void SetYWide(qint32 Value) { SetPVInt32(8, Value); }
    qint32 MinXWide() const { return GetPVInt32(9); }
    void SetMinXWide(qint32 Value) { SetPVInt32(9, Value); }
    qint32 MinYWide() const { return GetPVInt32(10); }
    void SetMinYWide(qint32 Value) { SetPVInt32(10, Value); }
    double RXPos() const { return GetPVReal(11); }
    void SetRXPos(double Value) { SetPVReal(11, Value); }
    double RYPos() const { return GetPVReal(12); }
    void SetRYPos(double Value) { SetPVReal(12, Value); }
    double RXWide() const { return GetPVReal(13); }
    void SetRXWide(double Value) { SetPVReal(13, Value); }
    double RYWide() const { return GetPVReal(14); }
    void SetRYWide(double Value) { SetPVReal(14, Value); }
    qint32 BasePX() const { return GetPVInt32(15); }
    void SetBasePX(qint32 Value) { SetPVInt32(15, Value); }
    qint32 BasePY() const { return GetPVInt32(16); }
    void SetBasePY(qint32 Value) { SetPVInt32(16, Value); }
    QString ElementName() const { return GetPVString(17); }
    void SetElementName(const QString& Value) { SetPVString(17, Value); }
    quint8 Anchors() const { return GetPVByte(18); }
    void SetAnchors(quint8 Value) { SetPVByte(18, Value); }
    bool AnchorDynamic() const { return GetPVBoolean(19); }
    void SetAnchorDynamic(bool Value) { SetPVBoolean(19, Value); }
    quint8 CoordinateOrigin() const { return GetPVByte(20); }
    void SetCoordinateOrigin(quint8 Value) { SetPVByte(20, Value); }

    // Computed from the stored values.
    TPoint XYPos() const { return {XPos(), YPos()}; }
    TPoint XYPosWide() const { return {XPos() + XWide(), YPos() + YWide()}; }
    qint32 BeginPX() const { return XPos() + BasePX(); }
    qint32 BeginPY() const { return YPos() + BasePY(); }
    qint32 XRight() const { return XPos() + XWide(); }
    // XWide becomes Value - XPos (negative left of XPos).
    void SetXRight(qint32 Value) { SetXWide(Value - XPos()); }
    qint32 YBottom() const { return YPos() + YWide(); }
    void SetYBottom(qint32 Value) { SetYWide(Value - YPos()); }
    // (XPos, YPos, XWide, YWide): Right and Bottom hold the sizes, not the edges.
    TRect ElementRectangle() const { return {XPos(), YPos(), XWide(), YWide()}; }
    void SetElementRectangle(const TRect& Value);

    bool AnchorLeft() const { return Anchors() & AnchorBitLeft; }
    void SetAnchorLeft(bool Value) { SetAnchorBit(AnchorBitLeft, Value); }
    bool AnchorTop() const { return Anchors() & AnchorBitTop; }
    void SetAnchorTop(bool Value) { SetAnchorBit(AnchorBitTop, Value); }
    bool AnchorRight() const { return Anchors() & AnchorBitRight; }
    void SetAnchorRight(bool Value) { SetAnchorBit(AnchorBitRight, Value); }
    bool AnchorBottom() const { return Anchors() & AnchorBitBottom; }
    void SetAnchorBottom(bool Value) { SetAnchorBit(AnchorBitBottom, Value); }
    // The nine anchor values read back as their type, every other value as at_LeftTop (the bits stay).
    TGraphicAnchorType AnchorType() const;
    void SetAnchorType(TGraphicAnchorType Value);
    // The anchor bits written for a type.
    static quint8 AnchorsOfType(TGraphicAnchorType Value);

    // The parts of a coordinate origin value; a value outside the table has neither part.
    static bool OriginIsLeft(quint8 AOrigin);
    static bool OriginIsCenterX(quint8 AOrigin);
    static bool OriginIsRight(quint8 AOrigin);
    static bool OriginIsTop(quint8 AOrigin);
    static bool OriginIsCenterY(quint8 AOrigin);
    static bool OriginIsBottom(quint8 AOrigin);
    // The horizontal part alone (left 11, right 12, centre 9, none 255).
    static quint8 RemoveOriginY(quint8 AOrigin);
    // The vertical part alone (top 13, bottom 14, centre 10, none 255).
    static quint8 RemoveOriginX(quint8 AOrigin);
    bool OriginIsLeft() const { return OriginIsLeft(CoordinateOrigin()); }
    bool OriginIsCenterX() const { return OriginIsCenterX(CoordinateOrigin()); }
    bool OriginIsRight() const { return OriginIsRight(CoordinateOrigin()); }
    bool OriginIsTop() const { return OriginIsTop(CoordinateOrigin()); }
    bool OriginIsCenterY() const { return OriginIsCenterY(CoordinateOrigin()); }
    bool OriginIsBottom() const { return OriginIsBottom(CoordinateOrigin()); }

    // Moves or stretches the element after the page grew by XDiff and YDiff (negative when it shrank), by the
    // anchors and the coordinate origin: horizontally first, then vertically; halves truncate toward zero.
    void CalculatePositionWithOrigin(int XDiff, int YDiff);

private:
    void SetAnchorBit(quint8 ABit, bool Value);
};

// Marker classes of the position pages: every element, element groups, object frames.
class TQFrame_BasicRectPos : public TQClass_GraphicBasic {
    QUARVO_CLASS(TQFrame_BasicRectPos, TQClass_GraphicBasic)
};

class TQFrame_SimpeGroupPos : public TQClass_GraphicBasic {
    QUARVO_CLASS(TQFrame_SimpeGroupPos, TQClass_GraphicBasic)
};

class TQFrame_ComplexGroupPos : public TQClass_GraphicBasic {
    QUARVO_CLASS(TQFrame_ComplexGroupPos, TQClass_GraphicBasic)
};

} // namespace quarvo
