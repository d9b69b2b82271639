#include "report/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace nasibar {

namespace {

// 10^0 to 10^18.
constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, 19> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// 10^k as doubles, k from -4 to 15. The four below 1 lie just above the true powers, so for any
// double v, v >= tenTo(k) exactly when v >= 10^k.
constexpr double tenTo[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                            1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int lowestPower = -4;

char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* putSeparator(char* out, const NumberFormat& format) {
    if (format.decimalSeparator.size() == 1) {
        *out = format.decimalSeparator.front();
        return out + 1;
    }
    return put(out, format.decimalSeparator);
}

// The text, whose point (if it has one) stands at `point`, with the point turned into the regional
// separator.
char* putWithSeparator(char* out, std::string_view text, std::size_t point,
                       const NumberFormat& format) {
    const std::string_view separator = format.decimalSeparator;
    if (point == std::string_view::npos) {
        return put(out, text);
    }
    if (separator.size() == 1) {
        out[point] = separator.front();
        put(out, text.substr(0, point));
        return put(out + point + 1, text.substr(point + 1));
    }
    out = put(out, text.substr(0, point));
    out = put(out, separator);
    return put(out, text.substr(point + 1));
}

// n × 10^-decimals, written as the fixed form writes it: the whole part, then the separator and
// the decimals without their trailing zeros, or no separator when they are all zeros. The digits
// go straight to their places, from the last one back.
char* putScaled(char* out, bool negative, std::uint64_t n, int decimals,
                const NumberFormat& format) {
    for (; decimals > 0 && n % 10 == 0; --decimals) {
        n /= 10;
    }
    if (negative) {
        *out++ = '-';
    }
    // The whole part has as many digits as n has beyond its decimals, and at least one.
    int wholeDigits = 1;
    while (wholeDigits + decimals < 19 && n >= powersOfTen[wholeDigits + decimals]) {
        ++wholeDigits;
    }
    const std::string_view separator = format.decimalSeparator;
    char* const end = out + wholeDigits + (decimals > 0 ? separator.size() + decimals : 0);
    char* p = end;
    for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) {
        p -= separator.size();
        if (separator.size() == 1) {
            *p = separator.front();
        } else {
            put(p, separator);
        }
    }
    for (int i = 0; i < wholeDigits; ++i) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return end;
}

// "00" to "99".
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The `count` lowest decimal digits of n (below 2^32), leading zeros included, two at a time from
// the last.
void putDigitsBefore(char* end, std::uint32_t n, int count) {
    for (; count >= 2; count -= 2) {
        const std::uint32_t pair = n % 100 * 2;
        n /= 100;
        end -= 2;
        end[0] = digitPairs[pair];
        end[1] = digitPairs[pair + 1];
    }
    if (count == 1) {
        end[-1] = static_cast<char>('0' + n % 10);
    }
}

// n, below 2^32, in as many digits as it has.
char* putWhole(char* out, std::uint32_t n) {
    if (n < 10) {
        *out = static_cast<char>('0' + n);
        return out + 1;
    }
    if (n < 100) {
        std::memcpy(out, &digitPairs[n * 2], 2);
        return out + 2;
    }
    if (n < 1000) {
        *out = static_cast<char>('0' + n / 100);
        std::memcpy(out + 1, &digitPairs[n % 100 * 2], 2);
        return out + 3;
    }
    int count = 4;
    while (count < 10 && n >= powersOfTen[count]) {
        ++count;
    }
    putDigitsBefore(out + count, n, count);
    return out + count;
}

// k × 10^-5, k below 10^15, as putScaled writes it: the whole part, then the five decimals without
// their trailing zeros.
char* putHundredThousandths(char* out, bool negative, std::uint64_t k, const NumberFormat& format) {
    const std::uint64_t whole = k / 100000;
    if (whole > UINT32_MAX) {
        return putScaled(out, negative, k, 5, format);
    }
    const auto decimals = static_cast<std::uint32_t>(k - whole * 100000);
    if (negative) {
        *out++ = '-';
    }
    out = putWhole(out, static_cast<std::uint32_t>(whole));
    if (decimals == 0) {
        return out;
    }
    out = putSeparator(out, format);
    // All five, then back over the trailing zeros (at most four, as the decimals are not all
    // zeros), counted without a loop.
    std::memcpy(out, &digitPairs[decimals / 1000 * 2], 2);
    std::memcpy(out + 2, &digitPairs[decimals / 10 % 100 * 2], 2);
    out[4] = static_cast<char>('0' + decimals % 10);
    const int trailingZeros =
        static_cast<int>(decimals % 10 == 0) + static_cast<int>(decimals % 100 == 0) +
        static_cast<int>(decimals % 1000 == 0) + static_cast<int>(decimals % 10000 == 0);
    return out + 5 - trailingZeros;
}

// The fixed form of a double that is not whole, 1e-4 <= |value| < 10^digits, with `digits`
// significant digits rounded to nearest (a tie to even) from its exact binary value, trailing zeros
// dropped, as the general conversion writes it. Nothing, with nothing written, when the rounding
// carries the value up to 10^digits, where the general form turns to the exponent form.
char* writeFixedText(char* out, double value, int digits, const NumberFormat& format) {
    // size = m × 2^(b - 52) exactly, with m of 53 bits; it is not whole and below 2^53.
    const auto bits = std::bit_cast<std::uint64_t>(std::fabs(value));
    const int b = static_cast<int>(bits >> 52) - 1023;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int s = 52 - b;
    // The decimal exponent, 10^e <= size < 10^(e+1): log10 of 2^b cut to a whole number (78913 /
    // 2^18 is log10 2 to enough places for these exponents), or one more.
    int e = (b * 78913) >> 18;
    if (e + 1 < digits && std::fabs(value) >= tenTo[e + 1 - lowestPower]) {
        ++e;
    }
    // The `digits` leading digits: size × 10^(digits - 1 - e), rounded to a whole number, a tie to
    // even, from the exact 128-bit product.
    __extension__ typedef unsigned __int128 Wide;
    const Wide scaled = static_cast<Wide>(m) * powersOfTen[digits - 1 - e];
    std::uint64_t n = static_cast<std::uint64_t>(scaled >> s);
    const Wide rest = scaled & ((Wide{1} << s) - 1);
    const Wide half = Wide{1} << (s - 1);
    if (rest > half || (rest == half && (n & 1) != 0)) {
        ++n;
    }
    if (n == powersOfTen[digits]) {
        if (e + 1 == digits) {
            return nullptr;
        }
        n = powersOfTen[digits - 1];
        ++e;
    }
    return putScaled(out, value < 0, n, digits - 1 - e, format);
}

// The general form with N significant digits is the legacy conversion's own: it switches to the
// exponent form when the exponent reaches N (for 15 digits exactly at 10^15) or falls below -4, and
// drops trailing zeros. Whole numbers and the fixed form are written here directly; the exponent
// form comes from to_chars, independent of the C locale, with the exponent letter made upper case
// and the decimal point turned into the regional separator.
[[gnu::noinline]] char* writeGeneralText(char* out, double value, int significantDigits,
                                         const NumberFormat& format) {
    if (value == 0.0) {
        *out++ = '0';  // also for -0
        return out;
    }
    const double size = std::fabs(value);
    // A whole number of at most that many digits is its digits alone, as the general form writes
    // it.
    const double wholeLimit = tenTo[significantDigits - lowestPower];
    if (size < wholeLimit && value == wholeBelow(value)) {
        return std::to_chars(out, out + maxDigitsText, static_cast<long long>(value)).ptr;
    }
    if (size >= tenTo[0] && size < wholeLimit) {
        if (char* end = writeFixedText(out, value, significantDigits, format)) {
            return end;
        }
    }
    char buffer[maxDigitsText];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significantDigits);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (const auto exponent = text.find('e'); exponent != std::string_view::npos) {
        buffer[exponent] = 'E';
    }
    return putWithSeparator(out, text, text.find('.'), format);
}

}  // namespace

char* writeIntegerText(char* out, CaseValue value) {
    return std::to_chars(out, out + maxDigitsText, value.integerValue()).ptr;
}

char* writeSingleText(char* out, CaseValue value, const NumberFormat& format) {
    return writeGeneralText(out, static_cast<double>(value.singleValue()), 7, format);
}

char* writeDoubleText(char* out, CaseValue value, const NumberFormat& format) {
    // The double nearest to a number of hundred-thousandths k / 10^5 from 10^-4 to 10^10 (the cut
    // percentages and shares are thousandths, and the whole numbers are among them) is written as
    // that decimal: it has at most 15 digits, and no other decimal of 15 digits lies as close to
    // the double.
    const double size = std::fabs(value.toDouble());
    if (size >= tenTo[0] && size < tenTo[10 - lowestPower]) {
        const double k = nearestWhole(size * 1e5);
        if (k / 1e5 == size) {
            return putHundredThousandths(out, value.toDouble() < 0, static_cast<std::uint64_t>(k),
                                         format);
        }
    }
    return writeGeneralText(out, value.toDouble(), 15, format);
}

void appendNumberText(std::string& out, CaseValue value, const NumberFormat& format) {
    char text[64];
    if (numberTextRoom(format) <= sizeof text) {
        out.append(text, writeNumberText(text, value, format));
        return;
    }
    const std::size_t size = out.size();
    out.resize(size + numberTextRoom(format));
    char* const start = out.data() + size;
    out.resize(size + static_cast<std::size_t>(writeNumberText(start, value, format) - start));
}

std::string numberText(CaseValue value, const NumberFormat& format) {
    std::string text;
    appendNumberText(text, value, format);
    return text;
}

std::string systemDecimalSeparator() {
    // setlocale is process-wide: read the user's numeric convention and put the previous one back.
    std::string separator = ".";
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conv = std::localeconv();
        if (conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0') {
            separator = conv->decimal_point;
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    return separator;
}

}  // namespace nasibar
