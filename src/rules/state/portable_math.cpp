#include "state/portable_math.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace cirrovane {

namespace {

// pi/2 in two parts: the first exact in a few bits fewer than a double, so
// that a whole multiple of it is taken off an angle without rounding.
constexpr double kHalfPiHigh = 1.5707963267341256;
constexpr double kHalfPiLow = 6.077100506506192e-11;
constexpr double kQuartersPerRadian = 0.6366197723675814;  // 2/pi

// The angle less the nearest whole number of quarter turns, which are
// returned in `quarter` (0 to 3).
double reduce(double x, int& quarter) {
    const double k = std::nearbyint(x * kQuartersPerRadian);
    // k less a whole number of turns: exact for every k a double holds whole.
    quarter = static_cast<int>(k - 4 * std::floor(k / 4));
    return (x - k * kHalfPiHigh) - k * kHalfPiLow;
}

// The Taylor series' coefficients as constants, summed from the smallest term
// by Horner's rule: multiplications and additions only, which is quicker than
// working each term out by a division, and rounds no worse. Within a quarter
// turn the terms left out are below a hundredth of a unit in the last place.
constexpr double kSinTerms[] = {  // (-1)^k / (2k+1)!, k = 1 …
    -0.16666666666666666,   0.008333333333333333,   -0.0001984126984126984,
    2.7557319223985893e-06, -2.505210838544172e-08, 1.6059043836821613e-10,
    -7.647163731819816e-13, 2.8114572543455206e-15, -8.22063524662433e-18};
constexpr double kCosTerms[] = {  // (-1)^k / (2k)!, k = 1 …
    -0.5,
    0.041666666666666664,
    -0.001388888888888889,
    2.48015873015873e-05,
    -2.755731922398589e-07,
    2.08767569878681e-09,
    -1.1470745597729725e-11,
    4.779477332387385e-14,
    -1.5619206968586225e-16,
    4.110317623312165e-19};
// (-1)^k / (2k+1), k = 1 …: below tan(pi/16) the 13 terms reach far past the
// last place.
constexpr double kAtanTerms[] = {-0.3333333333333333,   0.2,
                                 -0.14285714285714285,  0.1111111111111111,
                                 -0.09090909090909091,  0.07692307692307693,
                                 -0.06666666666666667,  0.058823529411764705,
                                 -0.05263157894736842,  0.047619047619047616,
                                 -0.043478260869565216, 0.04,
                                 -0.037037037037037035};

// c[0] z + c[1] z² + …: what the series adds to its first term.
template <std::size_t N>
double rest_of_series(const double (&c)[N], double z) {
    double sum = 0;
    for (std::size_t i = N; i-- > 0;)
        sum = (sum + c[i]) * z;
    return sum;
}

double sin_near_zero(double r) { return r + r * rest_of_series(kSinTerms, r * r); }

double cos_near_zero(double r) { return 1 + rest_of_series(kCosTerms, r * r); }

// atan(x) = 2 atan(x / (1 + sqrt(1 + x²))) twice brings x within tan(pi/16),
// where the series converges fast.
double atan_near_zero(double x) { return x + x * rest_of_series(kAtanTerms, x * x); }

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
