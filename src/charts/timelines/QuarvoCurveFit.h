// The curve-fit object of the trend lines: points entered one by one, their means, standard deviations and
// correlation, the analysis of variance of the straight line through them, and six least-squares fits.
//
// A fit raises EMathError when it cannot be computed: a basis value that is no finite number (eˣ overflowing,
// 1/x at x = 0, ln x at x ≤ 0), all x alike, or fewer distinct points than coefficients. The quality a fit returns
// is R² of the fitted curve on the entered points, in the fit's own coordinates.
#pragma once

#include <vector>

namespace quarvo {

class TCurveFit {
public:
    void Init();
    void EnterStatValue(double AX, double AY);
    int NumData() const { return int(FX.size()); }
    // By index from 1; 0 outside 1 ... NumData.
    double DataX(int AIndex) const;
    double DataY(int AIndex) const;
    // NaN without points (standard deviations: fewer than two).
    double MeanX() const;
    double MeanY() const;
    double StdDevX() const;
    double StdDevY() const;
    double CorrCoeff() const;

    struct TAnova {
        int dfreg = 0;
        int dfres = 0;
        int dftotal = 0;
        double SSE = 0;
        double SSR = 0;
        double SST = 0;
        double MSE = 0;
        double MSR = 0;
        double FStat = 0;
    };
    // Of y on x with a constant term; the mean squares and F are NaN where a degree of freedom is 0.
    TAnova CalcAnovaReg() const;

    // Each returns the fit quality.
    double CalcLinFit(double& AK, double& AD) const; // y = k·x + d
    double CalcParabolFit(double& AC0, double& AC1, double& AC2) const;
    double CalcPolyFit(int ADegree, std::vector<double>& ACoeffs) const; // c₀ … c_degree
    double CalcHyperbolFit(double& AC0, double& AC1) const;              // c₀ + c₁/x
    double CalcLogFit(double& AC0, double& AC1) const;                   // c₀ + c₁ ln x
    double CalcExponentialFit(double& AC0, double& AC1) const;           // c₀ + c₁eˣ

private:
    // A straight line through (u(x), y).
    double FitLine(const std::vector<double>& AU, double& AC0, double& AC1) const;
    double RSquared(const std::vector<double>& APredicted) const;
    std::vector<double> FX;
    std::vector<double> FY;
};

} // namespace quarvo
