/*
 * Evaluates a grain size curve of diameters and passing percentages and turns it into the shape
 * numbers, permeability texts and soil names that legends and reports show. Points are collected
 * in m_Values; a lookup interpolates on a scaled integer copy of them, and the figures derived
 * from the curve rest on such lookups. CalculateGrainParams stores its results as text members,
 * which ReplaceParamMacros then puts into a string, so it has to run first. Without points a
 * lookup gives 0 and the naming methods give an empty text.
 */
#include "charts/grain/TQ_GrainCalcs.h"

#include "base/QuarvoStrings.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainCalcs)

namespace {

// The stored texts for U, C and the diameters use this fixed form with four decimals; the
// permeability texts use the exponent form below, because their values are often far below 0.0001.
const QString FixedFormat = QStringLiteral("0.0000");
const QString KfFormat = QStringLiteral("0.000E-00");

// Rounding to the nearest whole number, halves to the even one.
double RoundEven(double V) {
    // The current floating-point rounding mode decides here; in the default mode 2.5 becomes 2 and
    // 3.5 becomes 4.
    return std::nearbyint(V);
}

QString Kf(double AValue) {
    return FormatFloat(KfFormat, AValue);
}

// The largest quality whose scale 10^q is a 32-bit integer.
constexpr int MaxQuality = 9;

// The scale 10^q in single precision, cut to a whole number.
double ScaleOf(int AQuality) {
    return std::trunc(double(std::pow(10.0f, float(AQuality))));
}

// False for NaN and the infinities too.
bool FitsInt32(double AValue) {
    return AValue >= double(std::numeric_limits<qint32>::min()) && AValue <= double(std::numeric_limits<qint32>::max());
}

// The whole number of a rounded value; false for a value that is not finite or does not fit into 64 bits.
bool WholeNumber(double AValue, qint64& AResult) {
    // 2^63 is exactly a double; every double below it converts
    constexpr double Limit = 9223372036854775808.0;
    // The range test is negated as a whole so that NaN, for which both comparisons are false, is
    // rejected before the cast, which would be undefined for it.
    if (!(AValue >= -Limit && AValue < Limit)) return false;
    AResult = qint64(AValue);
    return true;
}

} // namespace

TQClass_GrainCalcs::~TQClass_GrainCalcs() = default;

void TQClass_GrainCalcs::InitProperties() {
    inherited::InitProperties();
}

// Creates the empty point list. Before this has run m_Values is null, which the methods here treat
// like a curve without points.
void TQClass_GrainCalcs::InitRuntime() {
    inherited::InitRuntime();
    m_Values = CreateRoot<TQClass_PolyPoints>();
}

void TQClass_GrainCalcs::InitHelp() {
    inherited::InitHelp();
}

// Appends a point in call order; a NaN or infinite coordinate drops the whole point. The last
// point added counts as the coarse end of the curve in CalcKeyNumber and CalcKeyName, so points
// have to arrive by increasing diameter. The integer coordinates stay 0 here and are filled in by
// ScaledCopy.
void TQClass_GrainCalcs::AddValue(double Diameter, double Pass) {
    if (m_Values && std::isfinite(Diameter) && std::isfinite(Pass)) m_Values->AddPoint(0, 0, Diameter, Pass, false);
}

void TQClass_GrainCalcs::ClearValues() {
    if (m_Values) m_Values->Clear();
}

// Builds the integer curve for a lookup and writes the quality really used back to AQuality. A
// curve reaching 100 % ends at quality 7 at most: 100 * 10^8 exceeds 32 bits, 100 * 10^7 does not.
// A negative quality is raised to 0, since its scale would be cut to 0 and all points would
// collapse into one.
std::unique_ptr<TQClass_PolyPoints> TQClass_GrainCalcs::ScaledCopy(int& AQuality) const {
    auto copy = CreateRoot<TQClass_PolyPoints>();
    if (!m_Values) return copy;
    // no scale beyond 10^9 fits into 32 bits
    AQuality = std::clamp(AQuality, 0, MaxQuality);
    // the largest q up to the setup's for which every scaled point is a 32-bit integer
    for (; AQuality > 0; --AQuality) {
        // The loop stops at quality 0 without testing it, which is why the copying below checks
        // the range of both coordinates again.
        const double s = ScaleOf(AQuality);
        bool fits = FitsInt32(s);
        for (int i = 0; fits && i < m_Values->Count(); ++i)
            if (const TQClass_PolyPoint* p = m_Values->PointAt(i))
                fits = FitsInt32(std::trunc(p->RX() * s)) && FitsInt32(std::trunc(p->RY() * s));
        if (fits) break;
    }
    const double s = ScaleOf(AQuality);
    for (int i = 0; i < m_Values->Count(); ++i)
        if (const TQClass_PolyPoint* p = m_Values->PointAt(i)) {
            const double x = std::trunc(p->RX() * s);
            const double y = std::trunc(p->RY() * s);
            // a point that no quality fits (a diameter beyond 2 * 10^9 mm) is left out
            if (FitsInt32(x) && FitsInt32(y)) copy->AddPoint(qint32(x), qint32(y), p->RX(), p->RY(), false);
        }
    return copy;
}

// Reads the curve in either direction: with AlongY a percentage gives a diameter, otherwise a
// diameter gives a percentage. The scaled copy is rebuilt on each call, so points added in between
// are taken into account.
double TQClass_GrainCalcs::Lookup(bool AlongY, double AValue, int AQuality, int SplineQuality,
                                  TQuarvoPolyCurveType Interpol) const {
    if (!m_Values || m_Values->Count() == 0) return 0;
    // ScaledCopy may lower this value, and the lookup must get the lowered one, because it has to
    // match the scale of the copied points.
    int quality = AQuality;
    std::unique_ptr<TQClass_PolyPoints> copy = ScaledCopy(quality);
    return AlongY ? TQClass_PolyPoints::GetValueX(AValue, *copy, int(Interpol), quality, SplineQuality)
                  : TQClass_PolyPoints::GetValueY(AValue, *copy, int(Interpol), quality, SplineQuality);
}

double TQClass_GrainCalcs::DiameterAt(double APercent, int AQuality, int SplineQuality,
                                      TQuarvoPolyCurveType Interpol) const {
    return Lookup(true, APercent, AQuality, SplineQuality, Interpol);
}

double TQClass_GrainCalcs::PercentAt(double ADiameter, int AQuality, int SplineQuality,
                                     TQuarvoPolyCurveType Interpol) const {
    return Lookup(false, ADiameter, AQuality, SplineQuality, Interpol);
}

// The ratio d60 / d10, for example 0.6 / 0.1 = 6. A result of 0 means that one of the two
// diameters could not be read, and callers test for it.
double TQClass_GrainCalcs::CalcU(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol) {
    const double d10 = DiameterAt(10, AQuality, SplineQuality, Interpol);
    const double d60 = DiameterAt(60, AQuality, SplineQuality, Interpol);
    return d10 > 0 && d60 > 0 ? d60 / d10 : 0;
}

// Gives d30² / (d60 * d10); 0.1, 0.3 and 0.6 mm give 0.09 / 0.06 = 1.5. As a side effect it stores
// the texts of the five diameters for the macros, which is the reason for reading d50 and d90,
// neither of which enters the result.
double TQClass_GrainCalcs::CalcC(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol) {
    const double d10 = DiameterAt(10, AQuality, SplineQuality, Interpol);
    const double d30 = DiameterAt(30, AQuality, SplineQuality, Interpol);
    const double d50 = DiameterAt(50, AQuality, SplineQuality, Interpol);
    const double d90 = DiameterAt(90, AQuality, SplineQuality, Interpol);
    const double d60 = DiameterAt(60, AQuality, SplineQuality, Interpol);
    if (m_Values && m_Values->Count() > 0) {
        m_d10 = FormatFloat(FixedFormat, d10);
        m_d30 = FormatFloat(FixedFormat, d30);
        m_d50 = FormatFloat(FixedFormat, d50);
        m_d90 = FormatFloat(FixedFormat, d90);
        m_d60 = FormatFloat(FixedFormat, d60);
    }
    return d10 > 0 && d60 > 0 && d30 > 0 ? d30 * d30 / (d60 * d10) : 0;
}

// Rises with U and is capped without a jump: U = 3 gives 8, U = 5 and above give 10. A U of 1 or
// less, including the 0 of an unreadable curve, gives 0.
double TQClass_GrainCalcs::CalcFg(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol) {
    const double u = CalcU(AQuality, SplineQuality, Interpol);
    if (u <= 1) return 0;
    return u < 5 ? u + 5 : 10;
}

// Outside the range of the formula the text names the limit that was missed instead of a number. U
// = 0 is tested first because it stands for a missing U. With U = 4 and d10 = 0.2 mm the value is
// 0.0116 * 0.04 = 0.000464; a U below 3 takes the larger factor.
QString TQClass_GrainCalcs::HazenText(double U, double d10) {
    if (U == 0) return QStringLiteral("U=0");
    if (U > 5) return QStringLiteral("U>5");
    if (d10 < 0.1) return QStringLiteral("D10<0,1");
    if (d10 > 3) return QStringLiteral("D10>3");
    const double c = U >= 3 && U <= 5 ? 0.0116 : 0.0139;
    return Kf(c * d10 * d10);
}

QString TQClass_GrainCalcs::BeyerText(double U, double d10) {
    if (U == 0) return QStringLiteral("U=0");
    if (U < 1) return QStringLiteral("U<1");
    if (d10 < 0.06) return QStringLiteral("D10<0,06");
    if (d10 > 0.6) return QStringLiteral("D10>0,6");
    // The steps leave no gaps: a U of 2.95 is already above 2.9 and takes 0.009. Above 19.9 the
    // last factor applies without an upper limit, whereas BeyerLagerungText stops at U = 20.
    const double c = U <= 2.9 ? 0.01 : U <= 4.9 ? 0.009 : U <= 9.9 ? 0.008 : U <= 19.9 ? 0.007 : 0.006;
    return Kf(c * d10 * d10);
}

QString TQClass_GrainCalcs::BeyerLagerungText(double U, double d10, int AStorageType) {
    if (U == 0) return QStringLiteral("U=0");
    if (U > 20) return QStringLiteral("U>20");
    if (U < 1) return QStringLiteral("U<1");
    if (d10 < 0.06) return QStringLiteral("D10<0,06");
    if (d10 > 0.6) return QStringLiteral("D10>0,6");
    // These are the coefficients for storage type 1 and for any value other than 0 and 2. With U =
    // 6.6 and d10 = 0.1 mm they give (2.68 / 10 + 0.55) * 0.01 = 0.00818.
    double a = 2.68, b = 3.4, c = 0.55;
    if (AStorageType == 0) {
        a = 3.49;
        b = 4.4;
        c = 0.80;
    } else if (AStorageType == 2) {
        a = 2.34;
        b = 3.1;
        c = 0.39;
    }
    return Kf((a / (U + b) + c) * d10 * d10);
}

// A d50 of 0 means that the curve gave no diameter, so the text stays empty instead of showing a
// permeability of 0.
QString TQClass_GrainCalcs::SeelheimText(double d50) {
    return d50 == 0 ? QString() : Kf(0.00357 * d50 * d50);
}

// The value depends on d20 alone; d10 merely decides whether the formula applies. A d20 of 0 makes
// the power 0 and so gives an empty text.
QString TQClass_GrainCalcs::USBRText(double d10, double d20) {
    if (d10 > 0.06 || d20 > 0.11) return QString();
    const double value = 0.0036 * std::pow(d20, 2.3);
    return value == 0 ? QString() : Kf(value);
}

// Forms the indicators from the passing percentages in tenths at five limits, as differences
// between neighbours. Values of 10, 30, 60 and 100 % at the first four limits, with the curve
// ending at 60 mm, become 1, 3, 6, 10 and give "12340". A share of 10 adds two characters, so the
// text can be longer than five.
QString TQClass_GrainCalcs::CalcKeyNumber(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol) {
    if (!m_Values || m_Values->Count() == 0) return QString();
    const TQClass_PolyPoint* last = m_Values->PointAt(m_Values->Count() - 1);
    const double dMax = last->RX();
    const double yLast = last->RY() / 10;
    static constexpr double Limits[5] = {0.002, 0.063, 2, 60, 100};
    double v[5];
    for (int k = 0; k < 5; ++k) {
        // If the lookup gives 0 for a limit past the end, the class in which the curve ends
        // receives the remainder. With an end at 20 mm that is the class up to 60 mm, since 20 >
        // 2; the value for 100 mm stays 0 because 20 is not above 60.
        v[k] = PercentAt(Limits[k], AQuality, SplineQuality, Interpol) / 10;
        // a limit beyond the end of the curve
        if (k >= 1 && v[k] == 0 && v[k - 1] > 0 && dMax > Limits[k - 1]) v[k] = yLast;
    }
    // More than 15 % passes 0.063 mm but nothing was read at 0.002 mm, so the two finest shares
    // cannot be told apart.
    if (v[0] == 0 && v[1] > 1.5) return QString();
    for (double& value : v) {
        // an unfinished share is not shown as complete
        if (yLast > value && RoundEven(value) == yLast) value = yLast - 1;
        // Keeps a small share visible: 0.3 would round to 0 and becomes 1. The line before works
        // the other way: with an end value of 10, a 9.7 becomes 9 instead of 10.
        if (value > 0 && RoundEven(value) == 0) value = 1;
        value = RoundEven(value);
    }
    QString result;
    double sum = 0;
    for (double value : v) {
        // A value below the running sum, such as the 0 of a limit past the end of the curve,
        // counts as an empty share and leaves the sum unchanged.
        const double share = std::max(value - sum, 0.0);
        // a share beyond any whole number (a percentage of a damaged sample) gives no indicators
        qint64 number = 0;
        if (!WholeNumber(share, number)) return QString();
        result += QString::number(number);
        sum += share;
    }
    return result;
}

// Names the configured grain ranges by falling share, the main one first and the others in lower
// case, as in "G(62%),s(30%)" for ranges with the short names G and S.
QString TQClass_GrainCalcs::CalcKeyName(const TQClass_GrainConfIdent& ConfIdent, int AQuality, int SplineQuality,
                                        TQuarvoPolyCurveType Interpol) {
    if (!m_Values || m_Values->Count() == 0) return QString();
    const TQClass_GrainConfIdentRanges* ranges = ConfIdent.GetGrainConfIdentRanges();
    if (!ranges) return QString();
    const double lastPercent = m_Values->PointAt(m_Values->Count() - 1)->RY();
    std::vector<std::pair<int, double>> shares;
    for (int r = 0; r < ranges->Count(); ++r) {
        const TQClass_GrainConfIdentRange* range = ranges->Range(r);
        if (!range) continue;
        const double from = PercentAt(range->FromV(), AQuality, SplineQuality, Interpol);
        double share = PercentAt(range->ToV(), AQuality, SplineQuality, Interpol) - from;
        // A negative difference means that the upper limit was read as less than the lower one, as
        // happens past the end of the curve; the share then runs up to the last point.
        if (share < 0) share = lastPercent - from;
        // a share that is no number cannot be ordered or named
        if (std::isfinite(share)) shares.emplace_back(r, share);
    }
    // The stable sort keeps ranges with equal shares in their configured order. The first member
    // of a pair is the position in the configuration, so the name is still found after sorting.
    std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QString result;
    for (const auto& [index, share] : shares) {
        if (share == 0) break;
        const double n = RoundEven(share);
        qint64 percent = 0;
        // The limit applies to the rounded share: 4.6 counts as 5 and is named, 4.5 rounds to 4
        // and is left out.
        if (n < 5 || !WholeNumber(n, percent)) continue;
        const QString name = ranges->Range(index)->NameShort();
        result += result.isEmpty() ? name : QStringLiteral(",") + name.toLower();
        // The signs are chosen by the unrounded share and stand between name and percentage. A
        // limit of 0 switches its sign off.
        if (ConfIdent.LowerValue() > 0 && share < ConfIdent.LowerValue()) result += ConfIdent.LowerSign();
        if (ConfIdent.UpperValue() > 0 && share > ConfIdent.UpperValue()) result += ConfIdent.UpperSign();
        result += QStringLiteral("(") + QString::number(percent) + QStringLiteral("%)");
    }
    return result;
}

// Classifies by the share passing 0.063 mm: below 5 % by the shape numbers U and C, up to 40 % by
// a mixed name, above that by AFlow and ARoll. Without both of these a fine soil gets no name.
QString TQClass_GrainCalcs::CalcDIN18196(int AQuality, int SplineQuality, TQuarvoPolyCurveType Interpol, double AFlow,
                                         double ARoll) {
    if (!m_Values || m_Values->Count() == 0) return QString();
    const double fines = PercentAt(0.063, AQuality, SplineQuality, Interpol);
    const QString main =
        PercentAt(2, AQuality, SplineQuality, Interpol) <= 60 ? QStringLiteral("G") : QStringLiteral("S");
    if (fines < 5) {
        if (CalcU(AQuality, SplineQuality, Interpol) < 6) return main + QStringLiteral("E");
        const double c = CalcC(AQuality, SplineQuality, Interpol);
        return main + (c >= 1 && c <= 3 ? QStringLiteral("W") : QStringLiteral("I"));
    }
    if (fines <= 40) return main + (fines <= 15 ? QStringLiteral(" U oder T") : QStringLiteral(" U* oder T*"));
    if (AFlow == 0 || ARoll == 0) return QString();
    const double ip = AFlow - ARoll;
    // Splits the fine soils: above this line they get a T name, below it a U name. AFlow 40 and
    // ARoll 20 give ip = 20 against 14.6, hence TM. A point above the line with ip between 4 and 7
    // stays without a name.
    const double a = 0.73 * (AFlow - 20);
    QString result;
    if (ip <= 4 || ip < a)
        result = AFlow < 35 ? QStringLiteral("UL") : AFlow <= 50 ? QStringLiteral("UM") : QStringLiteral("UA");
    if (ip >= 7 && ip > a)
        result = AFlow < 35 ? QStringLiteral("TL") : AFlow <= 50 ? QStringLiteral("TM") : QStringLiteral("TA");
    // Must come after the first test, whose result it replaces: AFlow 60 and ARoll 40 give ip = 20
    // against 29.2, first UA and then OT. Below an AFlow of 35 the UL remains.
    if (ip >= 7 && ip < a) {
        if (AFlow > 50)
            result = QStringLiteral("OT");
        else if (AFlow >= 35)
            result = QStringLiteral("OU");
    }
    return result;
}

// Refreshes the texts used by the macros. CalcC has to be called here even where C is not wanted,
// because it alone stores the diameter texts. A U or C of 0 is stored as an empty text.
void TQClass_GrainCalcs::CalculateGrainParams(TQuarvoPolyCurveType PolyCurveType, int SplineQuality,
                                              const TQClass_GrainChartSetup& AGrainSetup) {
    const int q = AGrainSetup.Quality();
    m_KeyNumber = CalcKeyNumber(q, SplineQuality, PolyCurveType);
    const double u = CalcU(q, SplineQuality, PolyCurveType);
    m_U = u > 0 ? FormatFloat(FixedFormat, u) : QString();
    const double c = CalcC(q, SplineQuality, PolyCurveType);
    m_C = c > 0 ? FormatFloat(FixedFormat, c) : QString();
    // Without this branch an empty curve would show "U=0" as its permeability, since the formulas
    // report a missing U in that way.
    if (!m_Values || m_Values->Count() == 0) {
        m_Hazen.clear();
        m_Beyer.clear();
        m_BeyerLagerung.clear();
        m_Seelheim.clear();
        m_USBR.clear();
        return;
    }
    const double d10 = DiameterAt(10, q, SplineQuality, PolyCurveType);
    m_Hazen = HazenText(u, d10);
    m_Beyer = BeyerText(u, d10);
    m_BeyerLagerung = BeyerLagerungText(u, d10, AGrainSetup.StorageTypeBeyer());
    m_Seelheim = SeelheimText(DiameterAt(50, q, SplineQuality, PolyCurveType));
    m_USBR = USBRText(d10, DiameterAt(20, q, SplineQuality, PolyCurveType));
}

// A macro is written between dollar signs, as in "$%GRAIN_U$", in upper or lower case. The closing
// sign keeps %GRAINKf_Beyer from matching the start of %GRAINKf_BeyerLagerung, so the order of the
// table does not matter. A macro whose value is empty disappears from the text.
QString TQClass_GrainCalcs::ReplaceParamMacros(const QString& AString) const {
    const std::pair<const char*, const QString*> macros[] = {
        {"%GRAININDICATORS", &m_KeyNumber},
        {"%GRAIN_U", &m_U},
        {"%GRAIN_C", &m_C},
        {"%GRAINKf_Beyer", &m_Beyer},
        {"%GRAINKf_BeyerLagerung", &m_BeyerLagerung},
        {"%GRAINKf_Hazen", &m_Hazen},
        {"%GRAINKf_Seelheim", &m_Seelheim},
        {"%GRAINKf_USBR", &m_USBR},
        {"%GRAINd10", &m_d10},
        {"%GRAINd30", &m_d30},
        {"%GRAINd50", &m_d50},
        {"%GRAINd60", &m_d60},
        {"%GRAINd90", &m_d90},
    };
    QString result = AString;
    for (const auto& [name, value] : macros)
        result =
            ReplaceAllTextIgnoreCase(result, QStringLiteral("$") + QLatin1String(name) + QStringLiteral("$"), *value);
    return result;
}

// Calculates once for all legend entries and then overwrites their texts in place, so a later call
// finds the inserted values there and no longer the macros.
void TQClass_GrainCalcs::CalculateLegendMacros(TQClass_LegendMacros& LegendMacros,
                                               const TQClass_GrainChartSetup& AGrainSetup) {
    CalculateGrainParams(AGrainSetup.CurveType(), AGrainSetup.CurveSplineQuality(), AGrainSetup);
    for (int i = 0; i < LegendMacros.Count(); ++i)
        if (TQClass_LegendMacro* macro = LegendMacros.LegendMacro(i))
            macro->LegendText = ReplaceParamMacros(macro->LegendText);
}

// Recalculates on each call, so the returned text fits the current points and the setup passed in,
// not an earlier calculation.
QString TQClass_GrainCalcs::GetReportparams(const QString& AString, const TQClass_GrainChartSetup& GrainSetup) {
    CalculateGrainParams(GrainSetup.CurveType(), GrainSetup.CurveSplineQuality(), GrainSetup);
    return ReplaceParamMacros(AString);
}

} // namespace quarvo
