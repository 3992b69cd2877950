// The persisted font of a drawn text: face, size, style, colour, character set, angle, alignment and background.
// Input-mask labels keep theirs here; the drawing of texts belongs to the graphics and joins this class there.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// Class 107. Items: 1 FontName ("Arial"), 2 FontSize (16 bits, 8 points), 3 FontBold, 4 FontItalic, 5 FontUnderline,
// 6 FontStrikeOut (Booleans as bytes, false), 7 FontColor (32 bits, 0), 8 FontAngle (16 bits, tenths of a degree,
// 0), 9 TextAlign (16 bits, the alignment flags of the reference point: left 0, right 2, centre 6; 0), 10 Transparent
// (true), 11 BackColor (32 bits, white), 12 FontCharSet (byte). FontCharSet is 1 after every construction and load.
class TQClass_Font : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Font, TQ_Quarvo)
public:
    void InitProperties() override;
    // CheckFontCharSet.
    void AfterInitProperties() override;
    // Text 1022 "Font".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 26; }
    quint16 GetClassChangeMsg() const override { return 202; }

    // FontCharSet becomes 1.
    void CheckFontCharSet() { SetFontCharSet(1); }

    QString FontName() const { return GetPVString(1); }
    void SetFontName(const QString& Value) { SetPVString(1, Value); }
    quint16 FontSize() const { return GetPVWord16(2); }
    void SetFontSize(quint16 Value) { SetPVWord16(2, Value); }
    bool FontBold() const { return GetPVBoolean(3); }
    void SetFontBold(bool Value) { SetPVBoolean(3, Value); }
    bool FontItalic() const { return GetPVBoolean(4); }
    void SetFontItalic(bool Value) { SetPVBoolean(4, Value); }
    bool FontUnderline() const { return GetPVBoolean(5); }
    void SetFontUnderline(bool Value) { SetPVBoolean(5, Value); }
    bool FontStrikeOut() const { return GetPVBoolean(6); }
    void SetFontStrikeOut(bool Value) { SetPVBoolean(6, Value); }
    TColor FontColor() const { return TColor(GetPVInt32(7)); }
    void SetFontColor(TColor Value) { SetPVInt32(7, qint32(Value)); }
    quint16 FontAngle() const { return GetPVWord16(8); }
    void SetFontAngle(quint16 Value) { SetPVWord16(8, Value); }
    quint16 TextAlign() const { return GetPVWord16(9); }
    void SetTextAlign(quint16 Value) { SetPVWord16(9, Value); }
    bool Transparent() const { return GetPVBoolean(10); }
    void SetTransparent(bool Value) { SetPVBoolean(10, Value); }
    TColor BackColor() const { return TColor(GetPVInt32(11)); }
    void SetBackColor(TColor Value) { SetPVInt32(11, qint32(Value)); }
    quint8 FontCharSet() const { return GetPVByte(12); }
    void SetFontCharSet(quint8 Value) { SetPVByte(12, Value); }
};

} // namespace quarvo
