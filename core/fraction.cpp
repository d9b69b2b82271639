/*
 * Does exact fraction arithmetic in 64-bit integers and falls back to checked 128-bit rationals
 * when a step does not fit. The operators work in local variables, so a failed fast attempt leaves
 * both operands intact for the wide one. Wide results pass through keep(), which returns to the
 * 64-bit form as soon as both terms fit. Equality, ordering and text output rely on lowest terms
 * with the denominator above zero.
 */
#include "core/fraction.h"

#include <boost/integer/common_factor_rt.hpp>
#include <limits>
#include <numeric>
#include <string>

namespace nasibar {

namespace {

using Small = std::int64_t;

// The lowest 64-bit value is refused because its absolute value has no 64-bit form, which std::gcd
// needs.
bool fitsSmall(const Whole& value) {
    return value >= std::numeric_limits<Small>::min() + 1 &&
           value <= std::numeric_limits<Small>::max();
}

// a·b, a+b and a−b, or false when the result does not fit.
bool multiply(Small a, Small b, Small& result) {
    return !__builtin_mul_overflow(a, b, &result);
}
bool add(Small a, Small b, Small& result) {
    return !__builtin_add_overflow(a, b, &result);
}
bool subtract(Small a, Small b, Small& result) {
    return !__builtin_sub_overflow(a, b, &result);
}

}  // namespace

// A negative denominator takes the wide route, where boost::rational moves the sign to the
// numerator: 6/-8 is stored as -3/4.
Fraction::Fraction(Small numerator, Small denominator) {
    if (denominator > 0 && numerator > std::numeric_limits<Small>::min()) {
        const Small common = std::gcd(numerator, denominator);
        numerator_ = numerator / common;
        denominator_ = denominator / common;
    } else {
        keep(Wide(Whole(numerator), Whole(denominator)));  // throws on a zero denominator
    }
}

Fraction::Fraction(const Whole& value) {
    keep(Wide(value));
}

Fraction::Fraction(const Whole& numerator, const Whole& denominator) {
    keep(Wide(numerator, denominator));
}

Fraction::Fraction(const Wide& wide) {
    keep(wide);
}

void Fraction::keep(const Wide& wide) {
    // Both terms must fit, or the whole value stays wide. Clearing `wide_` matters, since a set
    // `wide_` overrides the two integers, which are stale while it is there.
    if (fitsSmall(wide.numerator()) && fitsSmall(wide.denominator())) {
        numerator_ = wide.numerator().convert_to<Small>();
        denominator_ = wide.denominator().convert_to<Small>();
        wide_.reset();
    } else {
        wide_ = wide;
    }
}

// For 1/6 + 1/3, g is 3, left is 1, right is 2 and the raw sum is 3/6, so the last gcd is still
// needed to reach 1/2.
Fraction& Fraction::operator+=(const Fraction& other) {
    if (!wide_ && !other.wide_) {
        // a/b + c/d = (a·(d/g) + c·(b/g)) / (b/g·d), g = gcd(b, d), then in lowest terms.
        const Small g = std::gcd(denominator_, other.denominator_);
        Small left = 0;
        Small right = 0;
        Small numerator = 0;
        Small denominator = 0;
        if (multiply(numerator_, other.denominator_ / g, left) &&
            multiply(other.numerator_, denominator_ / g, right) && add(left, right, numerator) &&
            multiply(denominator_ / g, other.denominator_, denominator)) {
            const Small common = std::gcd(numerator, denominator);
            numerator_ = numerator / common;
            denominator_ = denominator / common;
            return *this;
        }
    }
    keep(wide() + other.wide());
    return *this;
}

// Equal operands give a numerator of 0, and gcd(0, d) is d, so the result becomes 0/1, the single
// form of zero.
Fraction& Fraction::operator-=(const Fraction& other) {
    if (!wide_ && !other.wide_) {
        const Small g = std::gcd(denominator_, other.denominator_);
        Small left = 0;
        Small right = 0;
        Small numerator = 0;
        Small denominator = 0;
        if (multiply(numerator_, other.denominator_ / g, left) &&
            multiply(other.numerator_, denominator_ / g, right) &&
            subtract(left, right, numerator) &&
            multiply(denominator_ / g, other.denominator_, denominator)) {
            const Small common = std::gcd(numerator, denominator);
            numerator_ = numerator / common;
            denominator_ = denominator / common;
            return *this;
        }
    }
    keep(wide() - other.wide());
    return *this;
}

// For 3/4 · 2/9, g1 is 3 and g2 is 2, leaving 1·1 over 2·3, or 1/6. Cancelling before multiplying
// also keeps more products within 64 bits.
Fraction& Fraction::operator*=(const Fraction& other) {
    if (!wide_ && !other.wide_) {
        // Cross-cancelled first, so the product is in lowest terms.
        const Small g1 = std::gcd(numerator_, other.denominator_);
        const Small g2 = std::gcd(other.numerator_, denominator_);
        Small numerator = 0;
        Small denominator = 0;
        if (multiply(numerator_ / (g1 == 0 ? 1 : g1), other.numerator_ / (g2 == 0 ? 1 : g2),
                     numerator) &&
            multiply(denominator_ / (g2 == 0 ? 1 : g2), other.denominator_ / (g1 == 0 ? 1 : g1),
                     denominator)) {
            numerator_ = numerator;
            denominator_ = numerator == 0 ? 1 : denominator;
            return *this;
        }
    }
    keep(wide() * other.wide());
    return *this;
}

Fraction& Fraction::operator/=(const Fraction& other) {
    // A zero divisor goes to the wide division, where boost::rational throws. The lowest 64-bit
    // numerator goes there too, as it cannot be negated below.
    if (!wide_ && !other.wide_ && other.numerator_ != 0 &&
        other.numerator_ > std::numeric_limits<Small>::min()) {
        // Times the reciprocal, its sign carried by the numerator.
        const bool negative = other.numerator_ < 0;
        // Swapped terms are still in lowest terms, so they are set directly without another gcd.
        // Dividing by -3/4 multiplies by -4/3.
        Fraction reciprocal;
        reciprocal.numerator_ = negative ? -other.denominator_ : other.denominator_;
        reciprocal.denominator_ = negative ? -other.numerator_ : other.numerator_;
        return *this *= reciprocal;
    }
    keep(wide() / other.wide());
    return *this;
}

// Comparing term by term is enough because equal values have identical lowest terms.
bool operator==(const Fraction& a, const Fraction& b) {
    if (!a.wide_ && !b.wide_) {
        return a.numerator_ == b.numerator_ && a.denominator_ == b.denominator_;
    }
    return a.wide() == b.wide();
}

// Cross-multiplying keeps the order because both denominators are above zero: 1/3 < 3/8 since 8 <
// 9.
bool operator<(const Fraction& a, const Fraction& b) {
    if (!a.wide_ && !b.wide_) {
        Small left = 0;
        Small right = 0;
        if (multiply(a.numerator_, b.denominator_, left) &&
            multiply(b.numerator_, a.denominator_, right)) {
            return left < right;
        }
    }
    return a.wide() < b.wide();
}

Whole floorOf(const Fraction& value) {
    // The denominator is always above zero; integer division truncates toward zero.
    const Whole numerator = value.numerator();
    const Whole denominator = value.denominator();
    const Whole quotient = numerator / denominator;
    // Truncation rounds negative values up, so an inexact one is lowered by 1: -7/2 truncates to
    // -3 and gives -4, while -4/1 stays -4.
    return numerator < 0 && quotient * denominator != numerator ? quotient - 1 : quotient;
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
    // Lowest terms make a denominator of 1 the sure sign of a whole number, so 8/4 prints as "2".
    if (value.denominator() == 1) {
        return wholeText(value.numerator());
    }
    return wholeText(value.numerator()) + "/" + wholeText(value.denominator());
}

Whole leastCommonMultiple(const Whole& a, const Whole& b) {
    // Dividing before multiplying keeps the intermediate small: for 8 and 12, 8 / 4 · 12 = 24. A
    // result beyond 128 bits throws.
    return a / boost::integer::gcd(a, b) * b;
}

}  // namespace nasibar
