// A number that carries its kind. The kind decides how later arithmetic and the report's text
// come out, so every share, denominator and base of the calculation is one of these.
//
// Kinds, from narrow to wide: unset, 16-bit integer, single, double. An unset value reads as the
// integer 0. A sum, difference or product has the wider kind of its two operands; a division
// always gives a double. Whole-number results of integer arithmetic that do not fit 16 bits are
// kept as doubles of the same value rather than wrapped, and so is a rounding whose result does not
// fit: the numbers stay right even where a 16-bit integer could not hold them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace nasibar {

class CaseValue {
  public:
    enum class Kind : std::uint8_t { Unset, Integer, Single, Double };

    constexpr CaseValue() = default;

    static constexpr CaseValue integer(int value) {
        if (value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            return real(static_cast<double>(value));
        }
        return CaseValue(Kind::Integer, static_cast<double>(value));
    }
    static constexpr CaseValue single(float value) {
        return CaseValue(Kind::Single, static_cast<double>(value));
    }
    static constexpr CaseValue real(double value) { return CaseValue(Kind::Double, value); }
    // A whole number: a 16-bit integer when it fits, else a double of the same value.
    static constexpr CaseValue whole(double value) {
        const bool fits = value >= std::numeric_limits<std::int16_t>::min() &&
                          value <= std::numeric_limits<std::int16_t>::max();
        return CaseValue(fits ? Kind::Integer : Kind::Double, value + 0.0);
    }
    // A fixed fraction: the quotient narrowed to the nearest single (1/6 becomes 0.16666667163...).
    static constexpr CaseValue fraction(int numerator, int denominator) {
        return single(static_cast<float>(static_cast<double>(numerator) / denominator));
    }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isUnset() const { return kind_ == Kind::Unset; }

    // The exact value as a double (every single and 16-bit integer widens exactly, and that is how
    // the value is kept).
    constexpr double toDouble() const { return value_; }
    constexpr std::int16_t integerValue() const {
        return kind_ == Kind::Integer ? static_cast<std::int16_t>(value_) : 0;
    }
    constexpr float singleValue() const {
        return kind_ == Kind::Single ? static_cast<float>(value_) : 0.0f;
    }

    // A number "tests false" when it equals 0, unset included.
    constexpr bool isZero() const { return value_ == 0.0; }

    friend constexpr CaseValue operator+(CaseValue a, CaseValue b) {
        return combine(a, b, [](auto x, auto y) { return x + y; });
    }
    friend constexpr CaseValue operator-(CaseValue a, CaseValue b) {
        return combine(a, b, [](auto x, auto y) { return x - y; });
    }
    friend constexpr CaseValue operator*(CaseValue a, CaseValue b) {
        return combine(a, b, [](auto x, auto y) { return x * y; });
    }

    // Comparisons are of numbers, whatever the kinds.
    friend constexpr bool operator==(CaseValue a, CaseValue b) { return a.value_ == b.value_; }
    friend constexpr bool operator<(CaseValue a, CaseValue b) { return a.value_ < b.value_; }
    friend constexpr bool operator>(CaseValue a, CaseValue b) { return b < a; }

  private:
    constexpr CaseValue(Kind kind, double value) : kind_(kind), value_(value) {}

    static constexpr Kind effective(Kind k) { return k == Kind::Unset ? Kind::Integer : k; }

    template <typename Op>
    static constexpr CaseValue combine(CaseValue a, CaseValue b, Op op) {
        const Kind ka = effective(a.kind_);
        const Kind kb = effective(b.kind_);
        const Kind wider = ka > kb ? ka : kb;
        if (wider == Kind::Double) {
            return real(op(a.value_, b.value_));
        }
        if (wider == Kind::Single) {
            // Single arithmetic: each operand is a single or a 16-bit integer, which a single
            // holds exactly; the result is rounded once to single precision.
            return single(
                static_cast<float>(op(static_cast<float>(a.value_), static_cast<float>(b.value_))));
        }
        return integer(op(static_cast<int>(a.value_), static_cast<int>(b.value_)));
    }

    Kind kind_ = Kind::Unset;
    double value_ = 0.0;  // an unset value is 0
};

// Every division gives a double. The callers never divide by zero; should a zero divisor reach
// here all the same, the quotient is 0 rather than an infinity or a NaN on the report.
constexpr CaseValue quotient(CaseValue dividend, CaseValue divisor) {
    const double d = divisor.toDouble();
    if (d == 0.0) {
        return CaseValue::real(0.0);
    }
    return CaseValue::real(dividend.toDouble() / d);
}

// A whole number as a 16-bit integer, or, when it does not fit 16 bits, as a double of the same
// value.
inline CaseValue wholeValue(double whole) {
    return CaseValue::whole(whole);
}

// To the nearest whole number, a half to the even neighbour, as a 16-bit integer (or, when the
// result does not fit 16 bits, as a double of the same whole value).
// std::nearbyint rounds in the current rounding mode, which nothing here changes from the
// default, to nearest with a half to even (std::round would take a half away from zero).
inline CaseValue rounded(CaseValue value) {
    return wholeValue(std::nearbyint(value.toDouble()));
}

// The largest whole number not above the value, in the value's own kind.
inline CaseValue floored(CaseValue value) {
    switch (value.kind()) {
        case CaseValue::Kind::Unset:
            return CaseValue::integer(0);
        case CaseValue::Kind::Integer:
            return value;
        case CaseValue::Kind::Single:
            return CaseValue::single(std::floor(value.singleValue()));
        case CaseValue::Kind::Double:
            return CaseValue::real(std::floor(value.toDouble()));
    }
    return value;
}

// The remainder of the whole-number division after rounding both operands to whole numbers (a
// half to even), with the sign of the dividend. A divisor that rounds to 0 gives 0.
inline CaseValue modulo(CaseValue dividend, CaseValue divisor) {
    const double x = std::nearbyint(dividend.toDouble());
    const double y = std::nearbyint(divisor.toDouble());
    if (y == 0.0 || !std::isfinite(x) || !std::isfinite(y)) {
        return CaseValue::integer(0);
    }
    return wholeValue(std::fmod(x, y));
}

}  // namespace nasibar
