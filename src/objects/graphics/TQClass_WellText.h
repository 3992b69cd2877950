// The text table beside a well: one text column each for the borehole, the backfill, the well design, the special
// installations and the filters (class 269, kept in the well text, class 270), and the nine piezometers (pipe
// strings) of a multi-level well, each of which can be hidden or shifted sideways (classes 271 and 272).
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_WellTextOptions;

enum class TWellTextMacroType : quint8 { wtmt_default, wtmt_user };

// Class 269 (image 34): 1 DrawText (true), 2 TextType (byte, wtmt_default), 3 TextMacro (text), 4 TickAlign (byte).
class TQClass_WellTableText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WellTableText, TQ_Quarvo)
public:
    void InitProperties() override;
    // By its property number in the well text: 3 "Borehole", 4 "Backfill", 5 "Well design", 6 "Special features",
    // else "Filter information".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 34; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The nearest graphic element above the column.
    TObject* GetFrameInfoHandler() override;

    bool DrawText() const { return GetPVBoolean(1); }
    void SetDrawText(bool Value) { SetPVBoolean(1, Value); }
    TWellTextMacroType TextType() const { return static_cast<TWellTextMacroType>(GetPVByte(2)); }
    void SetTextType(TWellTextMacroType Value) { SetPVByte(2, quint8(Value)); }
    QString TextMacro() const { return GetPVString(3); }
    void SetTextMacro(const QString& Value) { SetPVString(3, Value); }
    quint8 TickAlign() const { return GetPVByte(4); }
    void SetTickAlign(quint8 Value) { SetPVByte(4, Value); }

    // DrawText and a macro.
    bool UseText() const { return DrawText() && !TextMacro().isEmpty(); }
    // The kind of the column by its property number: 3 → 4, 4 → 5, 5 → 6, 6 → 7, 7 → 8, else 0.
    int TabType() const;
};

// Class 270 "Text" (image 21): 1 WellTextOptions, 2 Schriftart (the font of all well texts), 3 TextBorehole, 4
// TextBackfill, 5 TextWellDesign, 6 TextSpecial, 7 TextFilter, 8 TextTicks (the line of the tick marks, class 104).
// The line class belongs to the graphics above this folder: it is made through the class registry and the drawing
// casts it; while no class 104 is registered, a stored line is kept as read and a new object has none.
class TQClass_WellText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WellText, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1118 "Text".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // After loading, the macros of the five columns go through the font's Cyrillic check.
    void AfterInitProperties() override;

    TQClass_WellTextOptions* WellTextOptions() const;
    TQClass_Font* Schriftart() const;
    TQClass_WellTableText* TextBorehole() const { return GetObjectAs<TQClass_WellTableText>(3); }
    TQClass_WellTableText* TextBackfill() const { return GetObjectAs<TQClass_WellTableText>(4); }
    TQClass_WellTableText* TextWellDesign() const { return GetObjectAs<TQClass_WellTableText>(5); }
    TQClass_WellTableText* TextSpecial() const { return GetObjectAs<TQClass_WellTableText>(6); }
    TQClass_WellTableText* TextFilter() const { return GetObjectAs<TQClass_WellTableText>(7); }
    // The line of the tick marks; none while the line class is not registered.
    TQ_Quarvo* TextTicks() const { return GetObjectAs<TQ_Quarvo>(8); }
    // DrawData of the options and one of the five columns drawn.
    bool DataTextOn() const;
};

// Class 271 (image 81, help 1359): 1 DrawPiezometer (true), 2 PiezometerOffset (int16).
class TQClass_Piezometer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Piezometer, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 3248 "Piezometer number", a blank and its number (its property number - 1).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 81; }
    quint16 GetClassChangeMsg() const override { return 203; }

    bool DrawPiezometer() const { return GetPVBoolean(1); }
    void SetDrawPiezometer(bool Value) { SetPVBoolean(1, Value); }
    qint16 PiezometerOffset() const { return GetPVInt16(2); }
    void SetPiezometerOffset(qint16 Value) { SetPVInt16(2, Value); }
};

// Class 272 "Piezometers" (image 82): 1 AutoOffsets (true), 2 to 10 Piezometer1 to Piezometer9.
class TQClass_Piezometers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Piezometers, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1569 "Piezometers".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 82; }
    quint16 GetClassChangeMsg() const override { return 203; }

    bool AutoOffsets() const { return GetPVBoolean(1); }
    void SetAutoOffsets(bool Value) { SetPVBoolean(1, Value); }
    // Piezometer 1 to 8 for the indexes 1 to 8; piezometer 9 for every other index.
    TQClass_Piezometer* Piezometer(int AIndex) const;
    // The index is at most 9 and that piezometer is not drawn.
    bool HidePiezometer(int AIndex) const;
};

} // namespace quarvo
