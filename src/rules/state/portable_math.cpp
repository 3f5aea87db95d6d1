#include "state/portable_math.h"

#include <cmath>
#include <limits>

namespace cirrovane {

namespace {

// pi/2 in two parts: the first exact in a few bits fewer than a double, so
// that a whole multiple of it is taken off an angle without rounding.
constexpr double kHalfPiHigh = 1.5707963267341256;
constexpr double kHalfPiLow = 6.077100506506192e-11;

// The angle less the nearest whole number of quarter turns, which are
// returned in `quarter` (0 to 3).
double reduce(double x, int& quarter) {
    const double k = std::nearbyint(x / (kPi / 2));
    quarter = static_cast<int>(std::fmod(k, 4.0));
    if (quarter < 0) quarter += 4;
    return (x - k * kHalfPiHigh) - k * kHalfPiLow;
}

// The Taylor series, within a quarter turn: the terms left out are below a
// hundredth of a unit in the last place.
double sin_near_zero(double r) {
    const double r2 = r * r;
    double sum = 0;
    double term = r;
    for (int n = 1; n <= 19; n += 2) {
        sum += term;
        term *= -r2 / ((n + 1.0) * (n + 2.0));
    }
    return sum;
}

double cos_near_zero(double r) {
    const double r2 = r * r;
    double sum = 0;
    double term = 1;
    for (int n = 0; n <= 20; n += 2) {
        sum += term;
        term *= -r2 / ((n + 1.0) * (n + 2.0));
    }
    return sum;
}

// atan(x) = 2 atan(x / (1 + sqrt(1 + x²))) twice brings x within tan(pi/16),
// where the series converges fast.
double atan_near_zero(double x) {
    const double x2 = x * x;
    double sum = 0;
    double power = x;
    for (int n = 1; n <= 41; n += 2) {
        sum += power / n;
        power *= -x2;
    }
    return sum;
}

}  // namespace

double portable_sin(double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    int quarter = 0;
    const double r = reduce(x, quarter);
    switch (quarter) {
        case 0:
            return sin_near_zero(r);
        case 1:
            return cos_near_zero(r);
        case 2:
            return -sin_near_zero(r);
        default:
            return -cos_near_zero(r);
    }
}

double portable_cos(double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    int quarter = 0;
    const double r = reduce(x, quarter);
    switch (quarter) {
        case 0:
            return cos_near_zero(r);
        case 1:
            return -sin_near_zero(r);
        case 2:
            return -cos_near_zero(r);
        default:
            return sin_near_zero(r);
    }
}

double portable_atan(double x) {
    if (std::isnan(x)) return x;
    if (x < 0) return -portable_atan(-x);
    if (x > 1) return kPi / 2 - portable_atan(1 / x);
    double halved = x;
    for (int i = 0; i < 2; ++i)
        halved = halved / (1 + std::sqrt(1 + halved * halved));
    return 4 * atan_near_zero(halved);
}

double portable_hypot(double x, double y) { return std::sqrt(x * x + y * y); }

}  // namespace cirrovane
