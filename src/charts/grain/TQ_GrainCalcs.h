// The evaluation of a sample's grain-size curve: the diameters d10 to d90, the coefficients U and C, five estimates
// of the hydraulic conductivity, the grain indicators, the key name after a naming rule and Fg, and the parameter
// macros of legend and report texts. Nothing is stored; the curve is run-time only.
//
// Every evaluation looks the values up on a copy of the curve in integer coordinates scaled by 10^q (q the chart
// setup's Quality). A q whose scaled points would not fit into 32 bits is lowered to the largest that fits, so a
// Quality of 9 evaluates as 7 for percentages up to 100. Lookups outside the curve give 0, and an empty curve gives
// 0 or empty texts; nothing raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "primitives/TQClass_PolyPoints.h"

#include <memory>

namespace quarvo {

class TQClass_GrainChartSetup;
class TQClass_GrainConfIdent;
class TQClass_LegendMacros;

// Class 723: no stored properties.
class TQClass_GrainCalcs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainCalcs, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 723;
    ~TQClass_GrainCalcs() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;

    // Appends the point (diameter in mm, percentage passing); the points come in ascending diameter order. A point
    // whose diameter or percentage is not a finite number (a damaged sample) is left out.
    void AddValue(double Diameter, double Pass);
    void ClearValues();
    const TQClass_PolyPoints* Values() const { return m_Values.get(); }

    // All result texts with the setup's Quality and StorageTypeBeyer.
    void CalculateGrainParams(TQuarvoPolyCurveType PolyCurveType, int SplineQuality,
                              const TQClass_GrainChartSetup& AGrainSetup);
    // The results with the setup's curve type, then the parameter macros replaced in every legend text.
    void CalculateLegendMacros(TQClass_LegendMacros& LegendMacros, const TQClass_GrainChartSetup& AGrainSetup);
    // The results with the setup's curve type; AString with the parameter macros replaced.
    QString GetReportparams(const QString& AString, const TQClass_GrainChartSetup& GrainSetup);
    // AString with the parameter macros ("$" + name + "$", any case) replaced by the current result texts.
    QString ReplaceParamMacros(const QString& AString) const;

    // 0 for U <= 1, U + 5 for 1 < U < 5, 10 from U = 5.
    double CalcFg(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol);
    // d60 / d10, 0 when either is 0.
    double CalcU(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol);
    // The key name: the ranges' short names by descending share of at least 5 %, the first as it is, the others
    // after "," in lower case, each with its signs and "(n%)"; empty for an empty curve. A range whose share is no
    // finite number, or none that fits into 64 bits, is left out.
    QString CalcKeyName(const TQClass_GrainConfIdent& ConfIdent, int AQuality, int SplineQuality,
                        TQuarvoPolyCurveType Interpol);
    // The soil group after DIN 18196 from the fines P(0.063), P(2), U and C, and for fine-grained soils (fines above
    // 40 %) from the liquid limit AFlow and the plastic limit ARoll (both needed, else empty); empty for an empty
    // curve and where no group applies.
    QString CalcDIN18196(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol, double AFlow, double ARoll);
    // The five-digit code of the tenths of the shares below 0.002, to 0.063, to 2, to 60 and to 100 mm; empty
    // for an empty curve, one that does not reach 0.002 mm while more than 15 % are finer than 0.063 mm, and one
    // with a share beyond any whole number.
    QString CalcKeyNumber(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol);
    // The diameter at which the curve reaches the percentage, and the percentage passing at a diameter.
    double DiameterAt(double APercent, int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol) const;
    double PercentAt(double ADiameter, int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol) const;

    QString m_KeyNumber;
    QString m_U;
    QString m_C;
    QString m_Hazen;
    QString m_Seelheim;
    QString m_Beyer;
    QString m_BeyerLagerung;
    QString m_USBR;
    QString m_d10;
    QString m_d30;
    QString m_d50;
    QString m_d60;
    QString m_d90;

    // The kf texts from U and the diameters (in mm): a value "0.000E-00" or the reason why there is none.
    static QString HazenText(double U, double d10);
    static QString BeyerText(double U, double d10);
    static QString BeyerLagerungText(double U, double d10, int AStorageType);
    static QString SeelheimText(double d50);
    static QString USBRText(double d10, double d20);

private:
    // A scaled copy of the curve; AQuality lowered until every point fits into 32 bits.
    std::unique_ptr<TQClass_PolyPoints> ScaledCopy(int& AQuality) const;
    double Lookup(bool AlongY, double AValue, int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol) const;
    // C, and the d texts.
    double CalcC(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol);

    std::unique_ptr<TQClass_PolyPoints> m_Values;
};

} // namespace quarvo
