/*
 * Converts coordinates along two separate paths that share only the small helpers' style, not
 * their constants. The plain conversions work on the Bessel ellipsoid with a complex power series,
 * in which one part of the sum runs along the meridian and the other across it; changing the
 * meridian and numbering map sheets are built by chaining them. The datum conversion has its own
 * ellipsoid table and keeps zone and footpoint values in arc-seconds and trigonometric arguments
 * in radians. No function keeps state, so calls may come in any order, and results go out through
 * reference parameters.
 */
#include "editors/objectdata/QuarvoGaussKrueger.h"

#include <QString>

#include <cmath>
#include <complex>
#include <limits>

namespace quarvo {

namespace {

// Radians per arc-second.
constexpr double Rho = 4.848136811095274e-06;

// The constants of one row belong together: the meridian arc is A0 times the latitude in
// arc-seconds minus SineSum(), and the series add E2Prime and PolarRadius. A and InverseF serve
// the change of ellipsoid.
struct TEllipsoid {
    double A;           // semi-major axis (m)
    double InverseF;    // inverse flattening
    double A0;          // metres of meridian arc per arc-second of latitude
    double C[4];        // coefficients of sin 2phi, sin 4phi, sin 6phi, sin 8phi
    double E2Prime;     // second eccentricity e'
    double PolarRadius; // polar radius of curvature c (m)
    double F() const { return 1.0 / InverseF; }
};

constexpr TEllipsoid Krassowsky{6378245.0,       298.3,
                                30.8707947452,   {16036.4802218, -16.8280532821, 0.0219719037597, -3.05617251645e-05},
                                0.0820885218206, 6399698.90178};
constexpr TEllipsoid Bessel{6377397.155,     299.15281285,
                            30.8668387788,   {15988.638485, -16.72994049, 0.0217814440327, -3.02118574051e-05},
                            0.0819708411452, 6398786.84807};

// The Potsdam fundamental point (arc-seconds) and the three further parameters of Krassowsky to Bessel.
constexpr double LambdaP = 47042.0 * Rho;
// 188575 arc-seconds are 52 degrees 22 minutes 55 seconds of latitude, and the 47042 of LambdaP
// are 13 degrees 4 minutes 2 seconds of longitude.
constexpr double PhiP = 188575.0 * Rho;
// The three parameters are angles in arc-seconds for the direction Krassowsky to Bessel; the
// reverse direction negates them.
constexpr double P1 = -2.1;
constexpr double P2 = 3.65;
constexpr double P3 = -0.4;

// Takes radians and gives metres, to be subtracted from A0 times the latitude. At 45 degrees the
// first sine is 1 and the second 0, so C[0], about 16 km, makes up nearly the whole sum.
double SineSum(const TEllipsoid& AE, double APhi) {
    double Sum = 0;
    for (int k = 0; k < 4; ++k) Sum += AE.C[k] * std::sin(2.0 * (k + 1) * APhi);
    return Sum;
}

// Sums of l^i / i! * a_i over the odd and the even i of 1 to 8.
void SeriesSums(const double (&AA)[8], double AL, double& AOdd, double& AEven) {
    AOdd = 0;
    AEven = 0;
    double Power = 1;
    double Factorial = 1;
    for (int i = 1; i <= 8; ++i) {
        // Power and Factorial grow along with i instead of being worked out anew: at i = 3 they
        // hold l^3 and 6, and the factor is AA[2].
        Power *= AL;
        Factorial *= i;
        const double Term = Power / Factorial * AA[i - 1];
        // The caller needs the halves apart: the odd powers lead across the meridian, the even
        // ones along it.
        if (i % 2)
            AOdd += Term;
        else
            AEven += Term;
    }
}

// ---- the plain conversions on the Bessel ellipsoid

constexpr double DegreesPerRadian = 57.29577951308215;
constexpr double BesselE2 = 2 * BesselFlattening - BesselFlattening * BesselFlattening;
// Already squared, unlike TEllipsoid::E2Prime, which the datum conversion squares itself.
constexpr double BesselE2Prime = BesselE2 / (1 - BesselE2);
constexpr double BesselB = BesselSemiMajorAxis - BesselSemiMajorAxis * BesselFlattening;
// About 0.00167, so the powers in MeridianArc() shrink fast and the series can stop at the fourth.
constexpr double BesselN = (BesselSemiMajorAxis - BesselB) / (BesselSemiMajorAxis + BesselB);

// The meridian arc from the equator to the latitude (radians).
double MeridianArc(double APhi) {
    // The factors are compile-time constants, which leaves four sines per call. The arc is 0 at
    // the equator and negative south of it.
    constexpr double n = BesselN;
    constexpr double n2 = n * n;
    constexpr double n3 = n2 * n;
    constexpr double n4 = n2 * n2;
    constexpr double Alpha = 1 + n2 / 4 + n4 / 64;
    constexpr double Beta = 1.5 * (n - n3 / 8);
    constexpr double Gamma = 15.0 / 16.0 * (n2 - n4 / 4);
    constexpr double Delta = 35.0 / 48.0 * n3;
    constexpr double Epsilon = 315.0 / 512.0 * n4;
    return BesselSemiMajorAxis / (1 + n) *
           (Alpha * APhi - Beta * std::sin(2 * APhi) + Gamma * std::sin(4 * APhi) - Delta * std::sin(6 * APhi) +
            Epsilon * std::sin(8 * APhi));
}

// The terms of the series at a latitude (radians): cosine, radius of curvature N, powers of t = tan, and eta^2.
struct TLatitudeTerms {
    explicit TLatitudeTerms(double APhi)
        : CosPhi(std::cos(APhi)), N(BesselSemiMajorAxis / std::sqrt(1 - BesselE2 * std::sin(APhi) * std::sin(APhi))),
          t(std::tan(APhi)), t2(t * t), t4(t2 * t2), t6(t4 * t2), Eta2(BesselE2Prime * CosPhi * CosPhi) {}
    // Members are initialised in this order, not in that of the constructor's list. Eta2 needs
    // CosPhi, t2 needs t, and t4 and t6 need t2, so a reordering would read values not yet set.
    double CosPhi, N, t, t2, t4, t6, Eta2;
};

// Into 0 to 360 degrees by one turn.
double NormalizedLongitude(double ALon) {
    // -10 becomes 350 and 370 becomes 10, while 360 itself stays 360.
    if (ALon < 0) return ALon + 360;
    if (ALon > 360) return ALon - 360;
    return ALon;
}

// Sum of c[k-1] z^k for k = 1 to 7.
std::complex<double> PowerSeries(const double (&AC)[7], std::complex<double> AZ) {
    std::complex<double> Sum = 0;
    std::complex<double> Power = 1;
    for (const double C : AC) {
        // Raised before use, so the first coefficient meets z^1. There is no constant term, and z
        // = 0 gives 0.
        Power *= AZ;
        Sum += C * Power;
    }
    return Sum;
}

} // namespace

void GaussKruegerFromGeographic(double Lat, double Lon, double Meridian, double& Easting, double& Northing) {
    Lon = NormalizedLongitude(Lon);
    double Zone = 0;
    double L0 = 0;
    // An exact comparison is enough, because the marker is a whole number outside the range of
    // longitudes.
    if (Meridian == GaussKruegerOwnZone) {
        // Longitude 13.4 gives 4.47, hence zone 4 with meridian 12; the tie 13.5 gives 4.5 and
        // also goes to zone 4.
        Zone = std::nearbyint(Lon / 3);
        L0 = 3 * Zone;
    } else {
        L0 = NormalizedLongitude(Meridian);
        // The zone is just the number written into the easting; L0 stays as given.
        // GeographicFromGaussKrueger() takes 3 * Zone as meridian, so a round trip needs a
        // multiple of 3: meridian 10 would come back as 9.
        Zone = std::nearbyint(L0 / 3);
    }
    const double FalseEasting = std::nearbyint(Zone * 1000000 + 500000);
    double DLambda = Lon - L0;
    // Brings a difference across the 0/360 seam back to the short way: longitude 359 against
    // meridian 0 gives 359, which becomes -1.
    if (DLambda > 300)
        DLambda -= 360;
    else if (DLambda < -300)
        DLambda += 360;
    DLambda /= DegreesPerRadian;
    const double Phi = Lat / DegreesPerRadian;

    const TLatitudeTerms L(Phi);
    const double CosPhi = L.CosPhi, N = L.N, t = L.t, t2 = L.t2, t4 = L.t4, t6 = L.t6, Eta2 = L.Eta2;
    const double C1 = CosPhi;
    const double C2 = C1 * CosPhi;
    const double C3 = C2 * CosPhi;
    const double C4 = C3 * CosPhi;
    const double C5 = C4 * CosPhi;
    const double C6 = C5 * CosPhi;
    const double C7 = C6 * CosPhi;
    // The minus signs make up for the powers of i. For the second term (i*l)^2 is -l^2, and times
    // -N/2 it adds a positive amount to the northing.
    const double Coefficients[7] = {N * C1,
                                    -N / 2 * C2 * t,
                                    -N / 6 * C3 * (1 - t2 + Eta2),
                                    N / 24 * C4 * t * (5 - t2 + 9 * Eta2 + 4 * Eta2 * Eta2),
                                    N / 120 * C5 * (5 - 18 * t2 + t4 + Eta2 * (14 - 58 * t2)),
                                    -N / 720 * C6 * t * (61 - 58 * t2 + t4 + Eta2 * (270 - 330 * t2)),
                                    -N / 5040 * C7 * (61 - 479 * t2 + 179 * t4 - t6)};
    // With a purely imaginary argument the odd powers are imaginary and feed the easting, and the
    // even ones are real and feed the northing.
    const std::complex<double> S = PowerSeries(Coefficients, std::complex<double>(0, DLambda));
    // On the central meridian the sum is 0, which leaves the bare arc as northing and FalseEasting
    // as easting.
    Northing = MeridianArc(Phi) + S.real();
    Easting = FalseEasting + S.imag();
}

void GeographicFromGaussKrueger(double Easting, double Northing, double& Lat, double& Lon) {
    const double Zone = std::trunc(Easting * 1e-6);
    const double L0 = 3 * Zone;
    // The distance from the central meridian: 4600000 lies in zone 4 and gives 100000.
    const double Y = Easting - Zone * 1000000 - 500000;
    // A first guess at some 111 km to the degree. It need not be exact, because its error in
    // metres enters the series below as Northing - MeridianArc(Phi0), so no iteration is needed.
    const double Phi0Degrees = Northing / 111121;
    const double Phi0 = Phi0Degrees / DegreesPerRadian;

    const TLatitudeTerms L(Phi0);
    const double CosPhi = L.CosPhi, N = L.N, t = L.t, t2 = L.t2, t4 = L.t4, t6 = L.t6, Eta2 = L.Eta2;
    const double Eta4 = Eta2 * Eta2;
    const double N2 = N * N;
    const double N3 = N2 * N;
    const double N4 = N3 * N;
    const double N5 = N4 * N;
    const double N6 = N5 * N;
    const double N7 = N6 * N;
    // The cosine stands in every denominator, so the series fails towards the poles.
    const double Coefficients[7] = {1 / (N * CosPhi),
                                    t / (2 * N2 * CosPhi),
                                    (1 + 2 * t2 + Eta2) / (6 * N3 * CosPhi),
                                    t * (5 + 6 * t2 + Eta2 - 4 * Eta4) / (24 * N4 * CosPhi),
                                    (5 + 28 * t2 + 24 * t4 + Eta2 * (6 + 8 * t2)) / (120 * N5 * CosPhi),
                                    t * (61 + 180 * t2 + 120 * t4 + Eta2 * (46 + 48 * t2)) / (720 * N6 * CosPhi),
                                    (61 + 662 * t2 + 1320 * t4 + 720 * t6) / (5040 * N7 * CosPhi)};
    const std::complex<double> W = PowerSeries(Coefficients, std::complex<double>(Northing - MeridianArc(Phi0), Y));
    const double U = W.real();
    const double Cos2 = CosPhi * CosPhi;
    // The real part of W is a difference of isometric latitude, not of latitude. G1 to G4 are the
    // factors of its first four powers that turn it into radians of latitude, again taken at Phi0.
    const double G1 = CosPhi * (1 + Eta2);
    const double G2 = -0.5 * Cos2 * t * (1 + 4 * Eta2 + 3 * Eta4);
    const double G3 = -Cos2 * CosPhi * (1 - t2 + Eta2 * (5 - 13 * t2) + Eta4 * (7 - 27 * t2)) / 6;
    const double G4 = Cos2 * Cos2 * t * (5 - t2 + Eta2 * (56 - 40 * t2)) / 24;
    Lat = Phi0Degrees + (G1 * U + G2 * U * U + G3 * U * U * U + G4 * U * U * U * U) * DegreesPerRadian;
    Lon = L0 + W.imag() * DegreesPerRadian;
    // West of meridian 0 the sum is negative: -0.5 becomes 359.5.
    if (Lon > 360)
        Lon -= 360;
    else if (Lon < 0)
        Lon += 360;
}

void ChangeGaussKruegerMeridian(double Easting, double Northing, double Meridian, double& Easting2, double& Northing2) {
    const double Zone = std::trunc(Easting * 1e-6);
    // Returning here keeps the coordinates exact, without the rounding of a trip through latitude
    // and longitude. GaussKruegerOwnZone is no multiple of 3, so it goes on to the conversion.
    if (Meridian == 3 * Zone) {
        Easting2 = Easting;
        Northing2 = Northing;
        return;
    }
    double Lat = 0;
    double Lon = 0;
    GeographicFromGaussKrueger(Easting, Northing, Lat, Lon);
    GaussKruegerFromGeographic(Lat, Lon, Meridian, Easting2, Northing2);
}

int TopographicSheetNumber(double Easting, double Northing) {
    double Lat = 0;
    double Lon = 0;
    GeographicFromGaussKrueger(Easting, Northing, Lat, Lon);
    // an integer conversion of a value that is not finite (or out of range) would be undefined
    if (!std::isfinite(Lat) || !std::isfinite(Lon) || std::abs(Lat) > 1e6 || std::abs(Lon) > 1e6) return 0;
    const int D = int(std::trunc(Lat));
    const int M = int(std::trunc((Lat - D) * 60));
    const int E = int(std::trunc(Lon));
    const int F = int(std::trunc((Lon - E) * 60));
    // Sheets count 100 per 6 minutes southwards and 1 per 10 minutes eastwards. Latitude 52.52 and
    // longitude 13.41 give D = 52, M = 31, E = 13, F = 24, and so 4000 - 600 + 78 + 2 - 34 = 3446.
    return (56 - D) * 1000 - ((M / 6) + 1) * 100 + 6 * E + (F / 10) - 34;
}

QString TopographicSheetNumberText(double Easting, double Northing) {
    return QStringLiteral("%1").arg(TopographicSheetNumber(Easting, Northing), 4, 10, QLatin1Char('0'));
}

// Both coordinates come in by value, so the results may go into the caller's own input variables.
void TransformKrassowskyBessel(bool AReverse, int ASourceZoneWidth, int ATargetZoneWidth, double AEasting,
                               double ANorthing, double& AEasting2, double& ANorthing2) {
    // Swapping the ellipsoids turns the sign of their differences by itself; Sign does the same
    // for the three parameters. The reverse is no algebraic inverse, so there and back returns
    // close to the start, not exactly to it.
    const TEllipsoid& S = AReverse ? Bessel : Krassowsky;
    const TEllipsoid& T = AReverse ? Krassowsky : Bessel;
    const double Sign = AReverse ? -1.0 : 1.0;

    // Source zone and central meridian.
    const double SourceZone = std::trunc(AEasting / 1000000.0);
    const double Y = AEasting - SourceZone * 1000000.0 - 500000.0;
    // Zone 5 of the 3-degree system and zone 3 of the 6-degree system both give 54000 arc-seconds,
    // the meridian of 15 degrees.
    const double L0Source = ASourceZoneWidth == 3 ? SourceZone * 10800.0 : SourceZone * 21600.0 - 10800.0;

    // Footpoint latitude on the source ellipsoid.
    double PhiSec = 180000.0;
    bool Settled = false;
    for (int Step = 0; Step < 100 && !Settled; ++Step) {
        // Solves the arc formula for the latitude by putting the last value into the small sine
        // sum. A step cuts the error to about a two-hundredth, so few are needed.
        const double Next = (ANorthing + SineSum(S, PhiSec * Rho)) / S.A0;
        // 1e-6 arc-seconds are about 0.03 mm on the ground. A comparison with NaN is false, so
        // such input runs to the step limit.
        Settled = std::abs(Next - PhiSec) < 1e-6;
        PhiSec = Next;
    }
    if (!Settled) {
        AEasting2 = std::numeric_limits<double>::quiet_NaN();
        ANorthing2 = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    const double PhiF = PhiSec * Rho;

    // Geographic coordinates on the source ellipsoid.
    double Phi = 0;
    double Lambda = 0;
    {
        const double t = std::tan(PhiF);
        const double t2 = t * t;
        const double Eta2 = std::pow(S.E2Prime * std::cos(PhiF), 2);
        const double V2 = 1.0 + Eta2;
        const double N = S.PolarRadius / std::sqrt(V2);
        // The signs are part of the factors here. A[1] is negative, so north of the equator a
        // point off the meridian gets a latitude below the footpoint's.
        const double A[8] = {
            1.0,
            -V2,
            -(V2 + 2.0 * t2),
            5.0 + 3.0 * t2 + 6.0 * Eta2 - 6.0 * Eta2 * t2 - 3.0 * Eta2 * Eta2 - 9.0 * Eta2 * Eta2 * t2,
            5.0 + 28.0 * t2 + 24.0 * t2 * t2 + 6.0 * Eta2 + 8.0 * Eta2 * t2,
            -(61.0 + 90.0 * t2 + 45.0 * t2 * t2 + 107.0 * Eta2 - 162.0 * Eta2 * t2 - 45.0 * Eta2 * t2 * t2),
            -(61.0 + 662.0 * t2 + 1320.0 * t2 * t2 + 720.0 * t2 * t2 * t2),
            1385.0 + 3633.0 * t2 + 4095.0 * t2 * t2 + 1575.0 * t2 * t2 * t2};
        double Odd = 0;
        double Even = 0;
        SeriesSums(A, Y / N, Odd, Even);
        Phi = PhiF + t * Even;
        Lambda = L0Source * Rho + Odd / std::cos(PhiF);
    }

    // Ellipsoid change referred to the fundamental point.
    {
        const double F1 = S.F();
        const double F2 = T.F();
        const double Am = (S.A + T.A) / 2.0;
        const double Fm = (F1 + F2) / 2.0;
        const double Em2 = 2.0 * Fm - Fm * Fm;
        // Target minus source, as for DF: from Krassowsky to Bessel DA is -847.845 m. The radii of
        // curvature use the mean of both ellipsoids.
        const double DA = T.A - S.A;
        const double DF = F2 - F1;
        const double SinP = std::sin(PhiP);
        const double CosP = std::cos(PhiP);
        const double W02 = 1.0 - Em2 * SinP * SinP;
        const double Nm0 = Am / std::sqrt(W02);
        const double K1 = Nm0 * DA / Am + (1.0 - Fm) * DF * Nm0 * SinP * SinP / W02;
        const double DLambda = Lambda - LambdaP;
        const double SinPhi = std::sin(Phi);
        const double CosPhi = std::cos(Phi);
        const double Wm2 = 1.0 - Em2 * SinPhi * SinPhi;
        const double Nm = Am / std::sqrt(Wm2);
        const double Mm = Nm * (1.0 - Em2) / Wm2;
        // At the fundamental point itself the bracketed differences cancel and the sine of DLambda
        // is 0, so neither coordinate changes there.
        const double DPhi =
            (K1 * (SinP * CosPhi - CosP * SinPhi * std::cos(DLambda)) +
             CosPhi * (Em2 * (DA / Am) * (Nm * SinPhi - Nm0 * SinP) +
                       (1.0 - Fm) * DF * (SinPhi * (Mm / (1.0 - Em2) + Nm) - (Nm0 * SinP / W02 + Nm0 * SinP)))) /
            Mm;
        const double DLam = -K1 * CosP * std::sin(DLambda) / (Nm * CosPhi);
        // Applied after both corrections are known, since DLam is also reckoned from the unshifted
        // latitude.
        Phi += DPhi;
        Lambda += DLam;
    }

    // The three further parameters on the target ellipsoid.
    {
        const double F2 = T.F();
        const double E22 = 2.0 * F2 - F2 * F2;
        const double SinP = std::sin(PhiP);
        const double CosP = std::cos(PhiP);
        // Taken anew, because the ellipsoid change has just moved the point.
        const double DLambda = Lambda - LambdaP;
        const double SinPhi = std::sin(Phi);
        const double W2 = 1.0 - E22 * SinPhi * SinPhi;
        const double K = Rho * W2 * W2 / std::pow(1.0 - E22, 2);
        const double Q = std::pow((1.0 - E22) / (1.0 - E22 * SinP * SinP), 2);
        const double p1 = Sign * P1;
        const double p2 = Sign * P2;
        const double p3 = Sign * P3;
        const double TanPhi = std::tan(Phi);
        const double CosDL = std::cos(DLambda);
        const double SinDL = std::sin(DLambda);
        // K and Q cancel to Rho at the fundamental point, so there the latitude moves by p2 alone,
        // 3.65 arc-seconds forwards.
        const double NewPhi = Phi + p1 * (-CosP * SinDL * K) + p2 * (CosDL * K * Q) + p3 * (-SinP * SinDL * K);
        Lambda += p1 * (TanPhi * CosP * Rho * CosDL - SinP * Rho) + p2 * (TanPhi * SinDL * Rho * Q) +
                  p3 * (TanPhi * SinP * Rho * CosDL + CosP * Rho);
        Phi = NewPhi;
    }

    // Target zone from the longitude.
    const double LambdaSec = Lambda / Rho;
    double TargetZone = 0;
    double L0Target = 0;
    if (ATargetZoneWidth == 3) {
        // Adding half a zone before cutting rounds to the nearest meridian: 13.4 degrees are 48240
        // arc-seconds, giving 4.97 and zone 4. A tie goes up here, unlike in
        // GaussKruegerFromGeographic().
        TargetZone = std::trunc((LambdaSec + 5400.0) / 10800.0);
        L0Target = TargetZone * 10800.0;
    } else {
        // Here zone 1 starts at longitude 0: 48240 arc-seconds give 3.23, hence zone 3 with its
        // meridian at 15 degrees.
        TargetZone = std::trunc((LambdaSec + 21600.0) / 21600.0);
        L0Target = TargetZone * 21600.0 - 10800.0;
    }

    // Forward series on the target ellipsoid.
    const double MA = T.A0 * (Phi / Rho) - SineSum(T, Phi);
    const double t = std::tan(Phi);
    const double t2 = t * t;
    const double Eta2 = std::pow(T.E2Prime * std::cos(Phi), 2);
    const double V2 = 1.0 + Eta2;
    const double N = T.PolarRadius / std::sqrt(V2);
    const double A[8] = {1.0,
                         1.0,
                         V2 - t2,
                         5.0 - t2 + 9.0 * Eta2 + 4.0 * Eta2 * Eta2,
                         5.0 - 18.0 * t2 + t2 * t2 + 14.0 * Eta2 - 58.0 * Eta2 * t2,
                         61.0 - 58.0 * t2 + t2 * t2 + 270.0 * Eta2 - 330.0 * Eta2 * t2,
                         61.0 - 479.0 * t2 + 179.0 * t2 * t2 - t2 * t2 * t2,
                         1385.0 - 3111.0 * t2 + 543.0 * t2 * t2 - t2 * t2 * t2};
    double Odd = 0;
    double Even = 0;
    // The cosine is part of the argument, which is why the factors in A hold none.
    SeriesSums(A, (LambdaSec - L0Target) * std::cos(Phi) * Rho, Odd, Even);
    ANorthing2 = MA + Even * N * t;
    AEasting2 = Odd * N + 500000.0 + TargetZone * 1000000.0;
}

} // namespace quarvo
