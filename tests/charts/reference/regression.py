#!/usr/bin/env python3
"""Reference values of the time-line regression statistics, computed independently with statsmodels and scipy.

Writes 40 seeded designs (n 12 to 500, p 1 to 4, with and without a constant column, one rank-deficient) with their
expected values as JSON to the path given as the only argument. Where the regression departs from textbook
statistics, the value is formed here from statsmodels' or scipy's primitives by the regression's own rule, and the
comment at the place says so.
"""
import json
import sys

import numpy as np
import statsmodels.api as sm
from scipy import stats

LEVEL = 0.95
SIGNIFICANCE = 0.05
BINS = 5


def design(rng, n, p, constant):
    columns = []
    if constant:
        columns.append(np.ones(n))
    while len(columns) < p:
        columns.append(rng.uniform(-10, 10, n) * rng.uniform(0.5, 3))
    x = np.column_stack(columns)
    beta = rng.uniform(-5, 5, p)
    y = x @ beta + rng.normal(0, rng.uniform(0.2, 3), n)
    return x, y


def expected(x, y, constant):
    n, p = x.shape
    fit = sm.OLS(y, x).fit()
    yhat = fit.fittedvalues
    resid = y - yhat
    # Centred total sum of squares also without a constant column (statsmodels would use the uncentred one there).
    sst = float(np.sum((y - y.mean()) ** 2))
    ssr = float(fit.ssr)
    sse_model = float(np.sum((yhat - y.mean()) ** 2))
    result = {
        "coefficients": fit.params.tolist(),
        "prediction": yhat.tolist(),
        "r_squared": 1 - ssr / sst,
        "corrected_r_squared": 1 - (ssr / (n - p)) / (sst / (n - 1)),
        "estimated_variance": float(fit.scale),
        "residual_mean": float(resid.mean()),
        "residual_stddev": float(resid.std(ddof=1)),
        "standard_errors": fit.bse.tolist(),
        "t_statistics": fit.tvalues.tolist(),
        "p_values": fit.pvalues.tolist(),
        "critical_t_one_sided": float(stats.t.ppf(1 - SIGNIFICANCE, n - p)),
        "critical_t_two_sided": float(stats.t.ppf(1 - SIGNIFICANCE / 2, n - p)),
    }
    prediction = fit.get_prediction()
    se_mean = np.asarray(prediction.se_mean)
    t = stats.t.ppf((LEVEL + 1) / 2, n - p)
    result["mean_band"] = (se_mean * t).tolist()
    result["single_band"] = (np.sqrt(se_mean ** 2 + fit.scale) * t).tolist()
    if p > 1:
        ms_model = sse_model / (p - 1)
        ms_error = ssr / (n - p)
        f = ms_model / ms_error
        # The analysis of variance reports twice the upper tail of F, and its critical value takes the probability
        # as given.
        result["anova"] = {
            "ss_model": sse_model, "ss_errors": ssr, "ss_total": sst,
            "f_statistic": f, "p_value": float(2 * stats.f.sf(f, p - 1, n - p)),
            "critical_f": float(stats.f.ppf(LEVEL, p - 1, n - p)),
        }
    # The classified chi-square test: bins between 1.001 times the smallest and the largest residual, expected counts
    # under a normal distribution of the residuals' mean and standard deviation; the critical value takes n - 1
    # degrees of freedom.
    mean, sd = resid.mean(), resid.std(ddof=1)
    lo, hi = resid.min() * 1.001, resid.max() * 1.001
    width = (hi - lo) / BINS
    cdf = [stats.norm.cdf((lo + j * width - mean) / sd) for j in range(BINS + 1)]
    counts = [n * cdf[1]] + [n * (cdf[k] - cdf[k - 1]) for k in range(2, BINS)] + [n * (1 - cdf[BINS - 1])]
    observed = np.zeros(BINS, dtype=int)
    for e in resid:
        observed[min(max(int(np.trunc((e - lo) / width)) + 1, 1), BINS) - 1] += 1
    result["chi_expected"] = counts
    result["chi_observed"] = observed.tolist()
    result["chi_square"] = float(sum((c - o) ** 2 / c for c, o in zip(counts, observed) if c != 0))
    result["critical_chi_square"] = float(stats.chi2.ppf(1 - SIGNIFICANCE, n - 1))
    return result


def curve_fits(rng):
    """The trend-line fits: numpy's least squares on the basis columns 1, x, x², 1/x, ln x, eˣ, Pearson's r of the
    entered points, and the four band modes of the linear fit by the trend line's own formulas."""
    n = 15
    x = np.sort(rng.uniform(0.5, 5, n))
    y = 3 - 1.5 * x + 0.4 * x ** 2 + rng.normal(0, 0.5, n)
    y[2] = -0.5  # one value below 0, left out by the logarithmic fit
    fits = {}

    def lstsq(columns, values):
        basis = np.column_stack(columns)
        coeffs = np.linalg.lstsq(basis, values, rcond=None)[0]
        fitted = basis @ coeffs
        quality = 1 - np.sum((values - fitted) ** 2) / np.sum((values - values.mean()) ** 2)
        return coeffs.tolist(), float(quality)

    for name, degree in (("linear", 1), ("parabola", 2), ("poly3", 3)):
        coeffs = np.polyfit(x, y, degree)[::-1]
        fitted = np.polyval(coeffs[::-1], x)
        quality = 1 - np.sum((y - fitted) ** 2) / np.sum((y - y.mean()) ** 2)
        fits[name] = {"coefficients": coeffs.tolist(), "quality": float(quality)}
    for name, column in (("hyperbola", 1 / x), ("log", np.log(x)), ("exponential", np.exp(x))):
        coeffs, quality = lstsq([np.ones(n), column], y)
        fits[name] = {"coefficients": coeffs, "quality": quality}
    positive = y > 0
    coeffs, quality = lstsq([np.ones(positive.sum()), x[positive]], np.log(y[positive]))
    fits["exponential2"] = {"coefficients": coeffs, "quality": quality,
                            "correlation": float(stats.pearsonr(x[positive], np.log(y[positive]))[0])}
    correlation = float(stats.pearsonr(x, y)[0])
    # The bands of the linear fit at the level 0.95.
    k, d = np.polyfit(x, y, 1)
    fitted = d + k * x
    sxx = np.sum((x - x.mean()) ** 2)
    std_err = np.sqrt(np.sum((y - fitted) ** 2) / (n - 2))
    t = stats.t.ppf((1 + LEVEL) / 2, n - 2)
    z = stats.norm.ppf((1 + LEVEL) / 2)
    bands = {
        "mean": (z * y.std(ddof=1) / np.sqrt(n) * np.ones(n)).tolist(),
        "confidence": (t * std_err * np.sqrt(1 / n + (x - x.mean()) ** 2 / sxx)).tolist(),
        "prediction": (t * std_err * np.sqrt(1 + 1 / n + (x - x.mean()) ** 2 / sxx)).tolist(),
        "tolerance": np.zeros(n).tolist(),
    }
    return {"x": x.tolist(), "y": y.tolist(), "fits": fits, "correlation": correlation,
            "fitted": fitted.tolist(), "std_err": float(std_err), "bands": bands}


def main():
    rng = np.random.default_rng(20241231)
    cases = []
    sizes = np.linspace(12, 500, 39).astype(int)
    for i, n in enumerate(sizes):
        p = 1 + i % 4
        constant = (i // 4) % 2 == 0
        x, y = design(rng, int(n), p, constant)
        cases.append({"n": int(n), "p": p, "constant": constant, "x": x.ravel().tolist(), "y": y.tolist(),
                      "expected": expected(x, y, constant)})
    # A rank-deficient design: the third column repeats the second.
    x, y = design(rng, 30, 3, True)
    x[:, 2] = x[:, 1]
    cases.append({"n": 30, "p": 3, "constant": True, "x": x.ravel().tolist(), "y": y.tolist(),
                  "expected": None})
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        json.dump({"level": LEVEL, "significance": SIGNIFICANCE, "bins": BINS, "cases": cases,
                   "curve_fits": curve_fits(rng)}, out)


if __name__ == "__main__":
    main()
