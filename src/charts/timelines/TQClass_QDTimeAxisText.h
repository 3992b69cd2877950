// The scale and the text options of a time axis. Nothing here raises.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;

// Class 387: 1 AnzahlHaupt (main intervals, 10), 2 AnzahlTeil (sub-intervals, 1), 3 LogScale, 4 Spiegel (mirrored;
// Booleans as bytes, false). Text 1281 "Axis range", image 55, change 202.
class TQClass_QDTimeAxisScale : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeAxisScale, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 387;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 55; }
    quint16 GetClassChangeMsg() const override { return 202; }

    quint8 AnzahlHaupt() const { return GetPVByte(1); }
    void SetAnzahlHaupt(quint8 Value) { SetPVByte(1, Value); }
    quint8 AnzahlTeil() const { return GetPVByte(2); }
    void SetAnzahlTeil(quint8 Value) { SetPVByte(2, Value); }
    bool LogScale() const { return GetPVBoolean(3); }
    void SetLogScale(bool Value) { SetPVBoolean(3, Value); }
    bool Spiegel() const { return GetPVBoolean(4); }
    void SetSpiegel(bool Value) { SetPVBoolean(4, Value); }
};

// Class 388: 1 DoDraw (true), 2 TextMode (absolute), 3 DateTimeFormat ("DD.MM.YYYY"), 4 DoDrawStartEnd (true),
// 5 RelativeMode (days), 6 Decimals (0), 7 Font (its angle 3150). Text 1118 "Text", image 21, change 202.
class TQClass_QDTimeAxisText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeAxisText, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 388;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 202; }

    // Absolute texts with the start and end drawn.
    bool FinalDrawStartEnd() const;
    // LogScale of the scale beside this text in the time axis that owns both; false without such an owner.
    bool IsLogScale() const;

    bool DoDraw() const { return GetPVBoolean(1); }
    void SetDoDraw(bool Value) { SetPVBoolean(1, Value); }
    TtatMode TextMode() const { return static_cast<TtatMode>(GetPVByte(2)); }
    void SetTextMode(TtatMode Value) { SetPVByte(2, static_cast<quint8>(Value)); }
    QString DateTimeFormat() const { return GetPVString(3); }
    void SetDateTimeFormat(const QString& Value) { SetPVString(3, Value); }
    bool DoDrawStartEnd() const { return GetPVBoolean(4); }
    void SetDoDrawStartEnd(bool Value) { SetPVBoolean(4, Value); }
    TTimeRange RelativeMode() const { return static_cast<TTimeRange>(GetPVByte(5)); }
    void SetRelativeMode(TTimeRange Value) { SetPVByte(5, static_cast<quint8>(Value)); }
    quint8 Decimals() const { return GetPVByte(6); }
    void SetDecimals(quint8 Value) { SetPVByte(6, Value); }
    TQClass_Font* Font() const;
};

} // namespace quarvo
