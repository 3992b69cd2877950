// The persisted font of a drawn text: face, size, style, colour, character set, angle, alignment and background.
// The class holds the font's data, its names and frames, the rotated box of a text and the HTML tags of its style;
// the drawing and measuring on a device context or a world coordinate system are the font functions of the
// graphic primitives (primitives/QuarvoFontDrawing.h). Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/EnumSet.h"
#include "platform/FontStyles.h" // the style members, in the order of properties 3 to 6
#include "platform/Types.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

namespace quarvo {

// The rotated box of a text: four corners.
using TQLBT_TextPol = std::array<TPoint, 4>;

// Class 107. Items: 1 FontName ("Arial"), 2 FontSize (16 bits, 8 points), 3 FontBold, 4 FontItalic, 5 FontUnderline,
// 6 FontStrikeOut (Booleans as bytes, false), 7 FontColor (32 bits, 0), 8 FontAngle (16 bits, tenths of a degree
// counter-clockwise, 0), 9 TextAlign (16 bits, the alignment flags of the reference point: left 0, right 2, centre 6;
// top 0, bottom 8, baseline 24; 0), 10 Transparent (true), 11 BackColor (32 bits, white), 12 FontCharSet (byte).
// FontCharSet is 1 after every construction and load.
class TQClass_Font : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Font, TQ_Quarvo)
public:
    // The class numbers of the owners that choose the font's name and frame.
    static constexpr quint16 TextOutClassID = 191;

    void InitProperties() override;
    // CheckFontCharSet.
    void AfterInitProperties() override;
    // Text 1022 "Font"; 1367 "Options" inside a text output whose text is rich text; 3593 "Column heading" as item
    // 14 of a grain-size report column (716) or item 9 of its frame variant (725).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 26; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // The frame key by the enclosing object (TQFrame_Font, TQFrame_FontBasicOpaque, TQFrame_FontBasicAngleHorAlign,
    // TQFrame_FontBasicSpecialAlign, TQFrame_FontRTFOptions); outside those owners the class's own frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // FontCharSet becomes 1.
    void CheckFontCharSet() { SetFontCharSet(1); }
    // When the strings were read in a legacy single-byte mode and the character set is 204 (Russian), CheckClass
    // decodes its string property PropertyIdent again from code page 1251. Nothing without a class.
    void CheckCyrillicProperty(TQ_Quarvo* CheckClass, int PropertyIdent) const;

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

    // ---- derived, not stored ----
    // Bit 8 set (bottom; baseline too).
    bool TextAlignBottom() const { return (TextAlign() & 8) != 0; }
    bool TextAlignTop() const { return !TextAlignBottom(); }
    // Bits 2 and 4 clear; right: 2 set and 4 clear; centre: both set.
    bool TextAlignLeft() const { return (TextAlign() & 6) == 0; }
    bool TextAlignRight() const { return (TextAlign() & 6) == 2; }
    bool TextAlignCenter() const { return (TextAlign() & 6) == 6; }
    // The low and the high byte of TextAlign, each written without touching the other.
    quint8 SpecialHorAlign() const { return quint8(TextAlign() & 0xFF); }
    void SetSpecialHorAlign(quint8 Value) { SetTextAlign(quint16((TextAlign() & 0xFF00) | Value)); }
    quint8 SpecialVerAlign() const { return quint8(TextAlign() >> 8); }
    void SetSpecialVerAlign(quint8 Value) { SetTextAlign(quint16((TextAlign() & 0x00FF) | (Value << 8))); }
    // Properties 3 to 6 as a set.
    TFontStyles FontStyle() const;
    void SetFontStyle(TFontStyles Value);

    // The concatenation of "<b>", "<i>", "<u>", "<s>" for bold, italic, underline and strike-out, and of the end
    // tags in the same order (not reversed); both empty for a plain font.
    void GetHTMLFontStyle(QString& StartTag, QString& EndTag) const;
    // Name, size in points and style onto a font object.
    void GetFontParams(QFont& AFont) const;
    // The angle is not 0, 900, 1800, 2700 or 3600.
    bool IstSchraeg() const;
    // The angle is 900 or 2700.
    bool IstSenkrecht() const { return FontAngle() == 900 || FontAngle() == 2700; }
    // Angle 0, TextAlign 0, transparent, white background.
    void ResetSimpleFontParams();
    // The box of CalcRWideX by CalcRWideY (each side 3 units longer) rotated by FontAngle about (MidX, MidY), each
    // product truncated towards zero, and the bounding rectangle of its corners.
    void CalcAnglePoly(int CalcRWideX, int CalcRWideY, int MidX, int MidY, TQLBT_TextPol& AnglePoly,
                       TRect& NewExtR) const;

    // ---- run-time state of one selection on a device context (SelectFont to ReleaseFont), not stored ----
    QFont OldDCFont;
    QColor OldDCTextColor;
    quint8 OldDCBKMode = 0;
    QColor OldDCBKColor;
    bool UseBKColor = false;
    // The rotation in tenths of a degree that the selection draws with; whether a selection is open.
    int SelectedAngle = 0;
    bool Selected = false;
};

// The frame keys that a font names in GetFrameClass.
class TQFrame_Font : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_Font, TQ_Quarvo)
};
class TQFrame_FontBasicOpaque : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_FontBasicOpaque, TQ_Quarvo)
};
class TQFrame_FontBasicAngleHorAlign : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_FontBasicAngleHorAlign, TQ_Quarvo)
};
class TQFrame_FontBasicSpecialAlign : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_FontBasicSpecialAlign, TQ_Quarvo)
};
class TQFrame_FontRTFOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_FontRTFOptions, TQ_Quarvo)
};

} // namespace quarvo
