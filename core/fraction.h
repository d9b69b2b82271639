// Exact numbers: a part of the estate is a fraction, never a float.
//
// The fractions of a division have small terms: the base of a problem is at most 36, and its
// splits among persons multiply it by a few thousand at most. So a fraction is kept in lowest
// terms as two 64-bit integers, and every operation checks for overflow; one that would overflow
// is done again in checked 128-bit integers, which the fraction then keeps. An overflow there
// throws instead of giving a wrong part.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <boost/rational.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace nasibar {

using Whole = boost::multiprecision::checked_int128_t;

class Fraction {
  public:
    constexpr Fraction() = default;
    constexpr Fraction(int value) : numerator_(value) {}  // NOLINT: a whole number is a fraction
    Fraction(std::int64_t numerator, std::int64_t denominator);
    Fraction(const Whole& value);  // NOLINT
    Fraction(const Whole& numerator, const Whole& denominator);

    Whole numerator() const { return wide_ ? wide_->numerator() : Whole(numerator_); }
    Whole denominator() const { return wide_ ? wide_->denominator() : Whole(denominator_); }

    Fraction& operator+=(const Fraction& other);
    Fraction& operator-=(const Fraction& other);
    Fraction& operator*=(const Fraction& other);
    Fraction& operator/=(const Fraction& other);

    friend Fraction operator+(Fraction a, const Fraction& b) { return a += b; }
    friend Fraction operator-(Fraction a, const Fraction& b) { return a -= b; }
    friend Fraction operator*(Fraction a, const Fraction& b) { return a *= b; }
    friend Fraction operator/(Fraction a, const Fraction& b) { return a /= b; }
    Fraction operator-() const { return Fraction(0) - *this; }

    friend bool operator==(const Fraction& a, const Fraction& b);
    friend bool operator<(const Fraction& a, const Fraction& b);
    friend bool operator!=(const Fraction& a, const Fraction& b) { return !(a == b); }
    friend bool operator>(const Fraction& a, const Fraction& b) { return b < a; }
    friend bool operator<=(const Fraction& a, const Fraction& b) { return !(b < a); }
    friend bool operator>=(const Fraction& a, const Fraction& b) { return !(a < b); }

  private:
    using Wide = boost::rational<Whole>;
    explicit Fraction(const Wide& wide);
    Wide wide() const { return wide_ ? *wide_ : Wide(Whole(numerator_), Whole(denominator_)); }
    void keep(const Wide& wide);  // as two 64-bit integers where they fit

    // Lowest terms, the denominator above zero; `wide_` holds the value instead when it is set.
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
    std::optional<Wide> wide_;
};

// The largest whole number not above `value`.
Whole floorOf(const Fraction& value);

// Lowest terms as "p/q", or "p" for a whole number: "3/8", "1", "0".
std::string fractionText(const Fraction& value);

// The decimal digits of a whole number, "-" in front when it is negative.
std::string wholeText(const Whole& value);

// The least common multiple of two whole numbers above zero.
Whole leastCommonMultiple(const Whole& a, const Whole& b);

}  // namespace nasibar
