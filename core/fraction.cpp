#include "core/fraction.h"

#include <limits>
#include <string>

#include <boost/integer/common_factor_rt.hpp>

namespace nasibar {

Whole floorOf(const Fraction& value) {
    // The denominator of a rational is always positive; integer division truncates toward zero.
    const Whole quotient = value.numerator() / value.denominator();
    return value.numerator() < 0 && quotient * value.denominator() != value.numerator()
               ? quotient - 1
               : quotient;
}

std::string wholeText(const Whole& value) {
    // The common case through the standard library's conversion of a 64-bit integer.
    if (value >= std::numeric_limits<long long>::min() &&
        value <= std::numeric_limits<long long>::max()) {
        return std::to_string(value.convert_to<long long>());
    }
    return value.str();
}

std::string fractionText(const Fraction& value) {
    if (value.denominator() == 1) {
        return wholeText(value.numerator());
    }
    return wholeText(value.numerator()) + "/" + wholeText(value.denominator());
}

Whole leastCommonMultiple(const Whole& a, const Whole& b) {
    return a / boost::integer::gcd(a, b) * b;
}

}  // namespace nasibar
