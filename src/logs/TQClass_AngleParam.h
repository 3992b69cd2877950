// Angle parameters of symbols and the segment definitions that cut a circle into classes: held by the series of a
// data-sequence column and by the circle and rose charts. Settings only; nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "primitives/QuarvoPalettes.h"

#include <memory>

namespace quarvo {

// Class 1019, equal circle segments: 1 SegmentCount (byte, 8). Text 8206 "Circle segments", image 261.
class TQClass_SimpleSegmentDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SimpleSegmentDef, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1019;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 261; }

    quint8 SegmentCount() const { return GetPVByte(1); }
    void SetSegmentCount(quint8 Value) { SetPVByte(1, Value); }
};

// Class 1022, value classes coloured along a gradient: 1 SegmentCount (32 bits, 15), 2 SourceColors (the colour
// stops, sort id 1). A new stop list holds blue, green, yellow and red, named by their colour values. Text 8205
// "Segment display", image 387. The computed gradient is held at run time only.
class TQClass_ColoredSegmentDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ColoredSegmentDef, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1022;
    ~TQClass_ColoredSegmentDef() override;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 387; }

    qint32 SegmentCount() const { return GetPVInt32(1); }
    void SetSegmentCount(qint32 Value) { SetPVInt32(1, Value); }
    TQClass_ColorPalette* SourceColors() const;
    // The gradient of the last CalculateGradient: empty before.
    TQClass_ColorPalette* GradienColors() const { return FNamedGradienColors.get(); }
    // SegmentCount colours mixed linearly between neighbouring source colours at i / SegmentCount, each named
    // "0x" + BBGGRR + "h"; the last source colour is only approached. Fewer than two source colours raise the
    // palette's internal error with the gradient unchanged.
    void CalculateGradient();

private:
    std::unique_ptr<TQClass_ColorPalette> FNamedGradienColors;
};

// Class 1020: 1 SimpleSegmentDef, 2 ColoredSegmentDef.
class TQClass_SegmentDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SegmentDef, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1020;
    void InitProperties() override;

    TQClass_SimpleSegmentDef* SimpleSegmentDef() const;
    TQClass_ColoredSegmentDef* ColoredSegmentDef() const;
};

enum class TRotationDir : quint8 { rot_positiv, rot_negativ };

// The page key of an angle parameter inside a data-sequence series.
class TQFrame_DataSeqAngleParam : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_DataSeqAngleParam, TQ_Quarvo)
};

// Class 1018, the parameter that turns symbols: 1 Formula, 2 Title, 3 SegmentDef (sort id 0), 4 ZeroPosition
// (degrees, 16 bits, 270), 5 Direction (rot_negativ). Created inside the drawing settings of a series it starts at
// 0 degrees turning positively. Text 1202 "Angle", image 388.
class TQClass_AngleParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_AngleParam, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1018;
    static constexpr quint16 CircleChartClassID = 1152;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 388; }
    // TQFrame_DataSeqAngleParam inside a data-sequence series, else the class's own page.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    QString Formula() const { return GetPVString(1); }
    void SetFormula(const QString& Value) { SetPVString(1, Value); }
    QString Title() const { return GetPVString(2); }
    void SetTitle(const QString& Value) { SetPVString(2, Value); }
    TQClass_SegmentDef* SegmentDef() const;
    quint16 ZeroPosition() const { return GetPVWord16(4); }
    void SetZeroPosition(quint16 Value) { SetPVWord16(4, Value); }
    TRotationDir Direction() const { return TRotationDir(GetPVByte(5)); }
    void SetDirection(TRotationDir Value) { SetPVByte(5, quint8(Value)); }

    // A circle chart lies among the parents.
    bool IsCircleChart() const;
    // The direction of value 0 and of a value, in degrees, not normalised: a circle chart turns against the sense
    // that symbols and rose charts turn in.
    double ZeroAngle() const;
    double Angle(double AValue) const;
};

} // namespace quarvo
