#include "runtime/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quarvo;

TEST(NumericHelpersTest, CompareFloatNaN) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double a, b, tolerance;
        int result;
    } cases[] = {
        {nan, nan, 0, 0},
        {nan, 5, 0, -1},
        {5, nan, 0, 1},
        {nan, -inf, 0, -1},   // NaN sorts below every number
        {1, 1 + 1e-13, 0, 0},
        {1e6, 1e6 + 1e-7, 0, 0},   // the default tolerance grows with the values
        {1, 1.000001, 0, -1},
        {2, 1, 0, 1},
        {0, 1e-12, 0, 0},
        {1, 1.4, 0.5, 0},
        {inf, inf, 0, 0},
        {-inf, inf, 0, -1},
        {1e300, inf, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(CompareFloatNaN(c.a, c.b, c.tolerance)), c.result) << c.a << " " << c.b << " " << c.tolerance;
}
