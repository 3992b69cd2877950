// The soil-naming rules (grain-size ranges with their short names) and the area curves of the grain-size
// configuration. No operation raises for missing data.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GrainConfArea;
class TQClass_GrainConfAreas;
class TQClass_GrainConfIdent;
class TQClass_GrainConfIdentRange;
class TQClass_GrainConfIdentRanges;
class TQClass_PolyCurve;

// Class 715: the rules, a collection of TQClass_GrainConfIdent. Text 5335, image 292, help 6318.
class TQClass_GrainConfIdents : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfIdents, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 715;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 292; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainConfIdent* Ident(int Index) const;
};

// Class 714: one rule. 1 Name, 2 GrainConfIdentRanges, 3 UpperValue (a share above it gets UpperSign; 0: off),
// 4 UpperSign, 5 LowerValue (a share below it gets LowerSign; 0: off), 6 LowerSign. The name, else text 5336;
// image 293, help 6318. Inside a configuration every check runs and the last failing one is reported: an empty
// name (1643); for each range, the previous upper limit starting at 0, a lower limit below 0, above 2147483647 or
// above its upper limit (5339), a lower limit other than the previous upper limit (5341), an empty short name
// (5340).
class TQClass_GrainConfIdent : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfIdent, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 714;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 293; }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_GrainConfIdentRanges* GetGrainConfIdentRanges() const;
    qint32 UpperValue() const { return GetPVInt32(3); }
    void SetUpperValue(qint32 Value) { SetPVInt32(3, Value); }
    QString UpperSign() const { return GetPVString(4); }
    void SetUpperSign(const QString& Value) { SetPVString(4, Value); }
    qint32 LowerValue() const { return GetPVInt32(5); }
    void SetLowerValue(qint32 Value) { SetPVInt32(5, Value); }
    QString LowerSign() const { return GetPVString(6); }
    void SetLowerSign(const QString& Value) { SetPVString(6, Value); }
};

// Class 713: the ranges of a rule, a collection of TQClass_GrainConfIdentRange (one range "T" up to 0.002 mm when
// there is none).
class TQClass_GrainConfIdentRanges : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfIdentRanges, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 713;
    void InitProperties() override;
    void AfterInitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainConfIdentRange* Range(int Index) const;
};

// Class 712: one grain-size range. 1 FromV, 2 ToV (diameters in mm), 3 Name, 4 NameShort (used in the key name).
class TQClass_GrainConfIdentRange : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfIdentRange, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 712;
    void InitProperties() override;

    double FromV() const { return GetPVReal(1); }
    void SetFromV(double Value) { SetPVReal(1, Value); }
    double ToV() const { return GetPVReal(2); }
    void SetToV(double Value) { SetPVReal(2, Value); }
    QString Name() const { return GetPVString(3); }
    void SetName(const QString& Value) { SetPVString(3, Value); }
    QString NameShort() const { return GetPVString(4); }
    void SetNameShort(const QString& Value) { SetPVString(4, Value); }
};

// Class 720: the area curve sets, a collection of TQClass_GrainConfCurveAreas. Text 5363, image 300, help 6318.
class TQClass_GrainConfCurvesAreas : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfCurvesAreas, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 720;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 300; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 719: one area curve set. 1 Name, 2 GrainConfAreas, 3 PolyCurve (how the bands are drawn). The name, else
// text 5363; image 300, help 6318. A set of exactly one point is valid; otherwise checking sorts the points by
// diameter, and an empty name is invalid (1643).
class TQClass_GrainConfCurveAreas : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfCurveAreas, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 719;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 300; }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_GrainConfAreas* GetGrainConfAreas() const;
    TQClass_PolyCurve* GetPolyCurve() const;
};

// Class 718: the points of an area band, a collection of TQClass_GrainConfArea (one point 63 mm, 0 to 100 % when
// there is none).
class TQClass_GrainConfAreas : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfAreas, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 718;
    void InitProperties() override;
    void AfterInitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainConfArea* Area(int Index) const;
};

// Class 717: one point of an area band. 1 Diameter (mm; the sort value), 2 FromA, 3 ToA (percentages passing).
class TQClass_GrainConfArea : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfArea, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 717;
    void InitProperties() override;
    QVariant GetSortValue() const override;

    double Diameter() const { return GetPVReal(1); }
    void SetDiameter(double Value) { SetPVReal(1, Value); }
    double FromA() const { return GetPVReal(2); }
    void SetFromA(double Value) { SetPVReal(2, Value); }
    double ToA() const { return GetPVReal(3); }
    void SetToA(double Value) { SetPVReal(3, Value); }
};

} // namespace quarvo
