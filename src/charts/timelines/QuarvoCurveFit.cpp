/*
 * Keeps entered points in two parallel vectors and computes from them, anew on each call,
 * descriptive statistics, an analysis of variance and least-squares curves. The line, hyperbola,
 * logarithm and exponential fits map x to a basis value u and share one closed-form straight-line
 * solver; parabola and polynomial go through a QR solve. Both routes rate the result by R² against
 * the entered y. Points must be entered before a fit, and Init empties the object for another
 * series.
 */
#include "charts/timelines/QuarvoCurveFit.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <Eigen/Dense>

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double Mean(const std::vector<double>& AValues) {
    if (AValues.empty()) return NaN;
    double sum = 0;
    for (double v : AValues) sum += v;
    return sum / double(AValues.size());
}

// Sample standard deviation with divisor n − 1, hence NaN below two values; 1, 2, 3 give √(2/2) =
// 1.
double StdDev(const std::vector<double>& AValues) {
    if (AValues.size() < 2) return NaN;
    const double mean = Mean(AValues);
    double sum = 0;
    for (double v : AValues) sum += (v - mean) * (v - mean);
    return std::sqrt(sum / double(AValues.size() - 1));
}

// The basis values of a transformed fit; EMathError for one that is no finite number.
template <class TMap> std::vector<double> Basis(const std::vector<double>& AX, TMap AMap) {
    std::vector<double> u;
    u.reserve(AX.size());
    for (double x : AX) u.push_back(CheckFinite(AMap(x)));
    return u;
}

} // namespace

void TCurveFit::Init() {
    FX.clear();
    FY.clear();
}

void TCurveFit::EnterStatValue(double AX, double AY) {
    FX.push_back(AX);
    FY.push_back(AY);
}

double TCurveFit::DataX(int AIndex) const {
    return AIndex >= 1 && AIndex <= NumData() ? FX[size_t(AIndex - 1)] : 0;
}

double TCurveFit::DataY(int AIndex) const {
    return AIndex >= 1 && AIndex <= NumData() ? FY[size_t(AIndex - 1)] : 0;
}

double TCurveFit::MeanX() const {
    return Mean(FX);
}

double TCurveFit::MeanY() const {
    return Mean(FY);
}

double TCurveFit::StdDevX() const {
    return StdDev(FX);
}

double TCurveFit::StdDevY() const {
    return StdDev(FY);
}

// The factor 1/(n − 1) cancels between covariance and deviations, so the plain sums suffice.
double TCurveFit::CorrCoeff() const {
    if (FX.size() < 2) return NaN;
    const double mx = MeanX(), my = MeanY();
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < FX.size(); ++i) {
        sxy += (FX[i] - mx) * (FY[i] - my);
        sxx += (FX[i] - mx) * (FX[i] - mx);
        syy += (FY[i] - my) * (FY[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

TCurveFit::TAnova TCurveFit::CalcAnovaReg() const {
    TAnova anova;
    const int n = NumData();
    anova.dfreg = 1;
    anova.dfres = n - 2;
    anova.dftotal = n - 1;
    double k = NaN, d = NaN;
    // A line that cannot be fitted leaves d, and usually k, at NaN. SSE and SSR then become NaN
    // while SST stays usable, so the caller gets a partial table instead of an exception.
    try {
        FitLine(FX, d, k);
    } catch (const Exception&) {
    }
    const double my = MeanY();
    // For (1,1), (2,2), (3,2) the line is y = 0.5x + 2/3, giving SSE 1/6, SSR 1/2, SST 2/3 and,
    // with dfres 1, F = 3.
    for (int i = 0; i < n; ++i) {
        const double fitted = d + k * FX[size_t(i)];
        anova.SSE += (FY[size_t(i)] - fitted) * (FY[size_t(i)] - fitted);
        anova.SSR += (fitted - my) * (fitted - my);
        anova.SST += (FY[size_t(i)] - my) * (FY[size_t(i)] - my);
    }
    anova.MSR = anova.SSR / anova.dfreg;
    anova.MSE = anova.dfres > 0 ? anova.SSE / anova.dfres : NaN;
    anova.FStat = anova.dfres > 0 ? anova.MSR / anova.MSE : NaN;
    return anova;
}

double TCurveFit::RSquared(const std::vector<double>& APredicted) const {
    const double my = MeanY();
    double ssRes = 0, ssTot = 0;
    for (size_t i = 0; i < FY.size(); ++i) {
        ssRes += (FY[i] - APredicted[i]) * (FY[i] - APredicted[i]);
        ssTot += (FY[i] - my) * (FY[i] - my);
    }
    return 1 - ssRes / ssTot;
}

// AU must hold one value per entered point, in the same order as FY. For u = 1, 2, 3 and y = 3, 5,
// 7, suy = 4 and suu = 2 give slope 2 and intercept 5 − 2·2 = 1.
double TCurveFit::FitLine(const std::vector<double>& AU, double& AC0, double& AC1) const {
    const double mu = Mean(AU), my = MeanY();
    double suy = 0, suu = 0;
    for (size_t i = 0; i < AU.size(); ++i) {
        suy += (AU[i] - mu) * (FY[i] - my);
        suu += (AU[i] - mu) * (AU[i] - mu);
    }
    AC1 = CheckFinite(FDiv(suy, suu));
    AC0 = CheckFinite(my - AC1 * mu);
    std::vector<double> predicted;
    predicted.reserve(AU.size());
    for (double u : AU) predicted.push_back(AC0 + AC1 * u);
    return RSquared(predicted);
}

double TCurveFit::CalcLinFit(double& AK, double& AD) const {
    // FitLine delivers the intercept first, so the arguments are swapped here.
    return FitLine(FX, AD, AK);
}

double TCurveFit::CalcParabolFit(double& AC0, double& AC1, double& AC2) const {
    std::vector<double> c;
    const double quality = CalcPolyFit(2, c);
    AC0 = c[0];
    AC1 = c[1];
    AC2 = c[2];
    return quality;
}

double TCurveFit::CalcPolyFit(int ADegree, std::vector<double>& ACoeffs) const {
    const int n = NumData();
    const int p = ADegree + 1;
    if (ADegree < 1 || n < p) throw EInvalidOp();
    Eigen::MatrixXd basis(n, p);
    for (int i = 0; i < n; ++i) {
        // Each row holds 1, x, x² and so on, built by repeated multiplication: x = 3 at degree 2
        // gives 1, 3, 9.
        double power = 1;
        for (int j = 0; j < p; ++j) {
            basis(i, j) = CheckFinite(power);
            power *= FX[size_t(i)];
        }
    }
    // Factoring the basis itself avoids forming XᵀX, which would square its condition number;
    // column pivoting also reveals the rank.
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(basis);
    // Enough points may still have too few distinct x: 1, 1, 2 at degree 2 reach only rank 2 of 3.
    if (qr.rank() < p) throw EInvalidOp();
    const Eigen::VectorXd c = qr.solve(Eigen::Map<const Eigen::VectorXd>(FY.data(), n));
    ACoeffs.assign(c.data(), c.data() + p);
    for (double& value : ACoeffs) CheckFinite(value);
    const Eigen::VectorXd fitted = basis * c;
    return RSquared(std::vector<double>(fitted.data(), fitted.data() + n));
}

double TCurveFit::CalcHyperbolFit(double& AC0, double& AC1) const {
    return FitLine(Basis(FX, [](double x) { return FDiv(1, x); }), AC0, AC1);
}

double TCurveFit::CalcLogFit(double& AC0, double& AC1) const {
    return FitLine(Basis(FX, [](double x) { return std::log(x); }), AC0, AC1);
}

double TCurveFit::CalcExponentialFit(double& AC0, double& AC1) const {
    // The curve is linear in eˣ, so y needs no logarithm and may be negative.
    return FitLine(Basis(FX, [](double x) { return std::exp(x); }), AC0, AC1);
}

} // namespace quarvo
