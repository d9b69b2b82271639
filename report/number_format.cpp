#include "report/number_format.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace nasibar {

namespace {

using TextBuffer = std::array<char, 64>;

#if defined(__cpp_lib_to_chars)
// The general form of `value` into `buffer` by std::to_chars; the length.
std::size_t writeGeneralByToChars(TextBuffer& buffer, double value, int significantDigits) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    return static_cast<std::size_t>(result.ptr - buffer.data());
}
#endif

// The general form of `value` into `buffer` by snprintf; the length.
std::size_t writeGeneralByPrintf(TextBuffer& buffer, double value, int significantDigits) {
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%.*g", significantDigits, value);
    return static_cast<std::size_t>(length > 0 ? length : 0);
}

// The general form with the exponent letter upper case and the point turned into the regional
// separator. Zero is "0", also when it is negative.
void appendGeneralText(std::string& out, double value, int significantDigits,
                       const NumberFormat& format) {
    if (value == 0.0) {
        out += '0';
        return;
    }
    TextBuffer buffer{};
#if defined(__cpp_lib_to_chars)
    const std::size_t length = writeGeneralByToChars(buffer, value, significantDigits);
#else
    const std::size_t length = writeGeneralByPrintf(buffer, value, significantDigits);
#endif
    // The point, if any, comes before the exponent letter, if any.
    std::string_view text(buffer.data(), length);
    if (const auto point = text.find('.'); point != std::string_view::npos) {
        out.append(text.substr(0, point));
        out += format.decimalSeparator;
        text.remove_prefix(point + 1);
    }
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        out.append(text.substr(0, e));
        out += 'E';
        text.remove_prefix(e + 1);
    }
    out.append(text);
}

}  // namespace

std::string generalTextByToChars(double value, int significantDigits) {
#if defined(__cpp_lib_to_chars)
    TextBuffer buffer{};
    return std::string(buffer.data(), writeGeneralByToChars(buffer, value, significantDigits));
#else
    return generalTextByPrintf(value, significantDigits);
#endif
}

std::string generalTextByPrintf(double value, int significantDigits) {
    TextBuffer buffer{};
    return std::string(buffer.data(), writeGeneralByPrintf(buffer, value, significantDigits));
}

// A double that is the nearest double to a decimal of at most five decimals and 15 significant
// digits in all, from 10^-4 up to below 10^10 (the report's cut percentages, shares and amounts are
// such decimals), is written as that decimal: it is also what the general form with 15 digits
// writes, since a double lies closer to the decimal nearest to it than half the spacing of 15-digit
// decimals. False for any other value, which the general form then writes.
bool appendHundredThousandths(std::string& out, double value, const NumberFormat& format) {
    const double size = std::fabs(value);
    if (!(size >= 1e-4 && size < 1e10)) {
        return false;
    }
    const double k = std::nearbyint(size * 1e5);
    if (k / 1e5 != size) {
        return false;
    }
    const auto whole = static_cast<long long>(k) / 100000;
    auto decimals = static_cast<long long>(k) % 100000;
    int places = 5;
    for (; places > 0 && decimals % 10 == 0; --places) {
        decimals /= 10;
    }
    // The whole part, then the decimals with the zeros in front of them: `places` digits of
    // 10^places + decimals after its leading 1.
    TextBuffer buffer{};
    char* end = buffer.data();
    if (value < 0) {
        *end++ = '-';
    }
    end = std::to_chars(end, buffer.data() + buffer.size(), whole).ptr;
    out.append(buffer.data(), end);
    if (places > 0) {
        long long power = 1;
        for (int i = 0; i < places; ++i) {
            power *= 10;
        }
        char* const first = buffer.data();
        char* const last = std::to_chars(first, first + buffer.size(), power + decimals).ptr;
        out += format.decimalSeparator;
        out.append(first + 1, last);
    }
    return true;
}

void appendRealText(std::string& out, double value, const NumberFormat& format) {
    if (!appendHundredThousandths(out, value, format)) {
        appendGeneralText(out, value, 15, format);
    }
}

std::string realText(double value, const NumberFormat& format) {
    std::string text;
    appendRealText(text, value, format);
    return text;
}

std::string cutText(const Fraction& value, int places, const NumberFormat& format) {
    Whole scale{1};
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    Whole units = floorOf(value * Fraction(scale));
    std::string text;
    if (units < 0) {
        text += '-';
        units = -units;
    }
    Whole decimals = units % scale;
    text += wholeText(units / scale);
    if (decimals != 0) {
        // The decimals with the zeros in front of them: the digits of scale + decimals after
        // its leading 1, without the zeros at the end.
        while (decimals % 10 == 0) {
            decimals /= 10;
            scale /= 10;
        }
        text += format.decimalSeparator;
        text += wholeText(scale + decimals).substr(1);
    }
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
