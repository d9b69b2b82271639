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
        CaseValue v;
        v.kind_ = Kind::Integer;
        v.integer_ = static_cast<std::int16_t>(value);
        return v;
    }
    static constexpr CaseValue single(float value) {
        CaseValue v;
        v.kind_ = Kind::Single;
        v.single_ = value;
        return v;
    }
    static constexpr CaseValue real(double value) {
        CaseValue v;
        v.kind_ = Kind::Double;
        v.double_ = value;
        return v;
    }
    // A fixed fraction: the quotient narrowed to the nearest single (1/6 becomes 0.16666667163...).
    static constexpr CaseValue fraction(int numerator, int denominator) {
        return single(static_cast<float>(static_cast<double>(numerator) / denominator));
    }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isUnset() const { return kind_ == Kind::Unset; }

    // The exact value as a double (every single and 16-bit integer widens exactly).
    constexpr double toDouble() const {
        switch (kind_) {
            case Kind::Unset:
                return 0.0;
            case Kind::Integer:
                return integer_;
            case Kind::Single:
                return static_cast<double>(single_);
            case Kind::Double:
                return double_;
        }
        return 0.0;
    }
    constexpr std::int16_t integerValue() const { return kind_ == Kind::Integer ? integer_ : 0; }
    constexpr float singleValue() const { return kind_ == Kind::Single ? single_ : 0.0f; }

    // A number "tests false" when it equals 0, unset included.
    constexpr bool isZero() const { return toDouble() == 0.0; }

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
    friend constexpr bool operator==(CaseValue a, CaseValue b) {
        return a.toDouble() == b.toDouble();
    }
    friend constexpr bool operator<(CaseValue a, CaseValue b) {
        return a.toDouble() < b.toDouble();
    }
    friend constexpr bool operator>(CaseValue a, CaseValue b) { return b < a; }

  private:
    static constexpr Kind effective(Kind k) { return k == Kind::Unset ? Kind::Integer : k; }

    template <typename Op>
    static constexpr CaseValue combine(CaseValue a, CaseValue b, Op op) {
        const Kind ka = effective(a.kind_);
        const Kind kb = effective(b.kind_);
        const Kind wider = ka > kb ? ka : kb;
        switch (wider) {
            case Kind::Unset:
            case Kind::Integer: {
                const int result =
                    op(static_cast<int>(a.integerValue()), static_cast<int>(b.integerValue()));
                return integer(result);
            }
            case Kind::Single: {
                // Single arithmetic: each operand is a single or a 16-bit integer, which a single
                // holds exactly; the result is rounded once to single precision.
                const float x =
                    a.kind_ == Kind::Single ? a.single_ : static_cast<float>(a.toDouble());
                const float y =
                    b.kind_ == Kind::Single ? b.single_ : static_cast<float>(b.toDouble());
                return single(static_cast<float>(op(x, y)));
            }
            case Kind::Double:
                return real(op(a.toDouble(), b.toDouble()));
        }
        return {};
    }

    Kind kind_ = Kind::Unset;
    std::int16_t integer_ = 0;
    float single_ = 0.0f;
    double double_ = 0.0;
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

// To the nearest whole number, a half to the even neighbour, as a 16-bit integer (or, when the
// result does not fit 16 bits, as a double of the same whole value).
inline CaseValue rounded(CaseValue value) {
    const double r = std::nearbyint(value.toDouble());
    if (std::isfinite(r) && r >= std::numeric_limits<std::int16_t>::min() &&
        r <= std::numeric_limits<std::int16_t>::max()) {
        return CaseValue::integer(static_cast<int>(r));
    }
    return CaseValue::real(r);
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
    return rounded(CaseValue::real(std::fmod(x, y)));
}

}  // namespace nasibar
