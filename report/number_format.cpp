#include "report/number_format.h"

#include <charconv>
#include <clocale>
#include <cmath>

namespace nasibar {

namespace {

// The general form with N significant digits is the legacy conversion's own: it switches to the
// exponent form when the exponent reaches N (for 15 digits exactly at 10^15) or falls below -4, and
// drops trailing zeros. to_chars gives it independently of the C locale; the exponent letter is
// made upper case and the decimal point becomes the regional separator.
void appendGeneralText(std::string& out, double value, int significantDigits,
                       const NumberFormat& format) {
    if (value == 0.0) {
        out += '0';  // also for -0
        return;
    }
    char buffer[64];
    // A whole number of at most that many digits is its digits alone, as the general form writes
    // it.
    const double wholeLimit = significantDigits >= 15 ? 1e15 : 1e7;
    if (std::abs(value) < wholeLimit && value == std::trunc(value)) {
        const auto whole =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        out.append(buffer, whole.ptr);
        return;
    }
    // A double that is the nearest one to a decimal of at most three decimals and 15 digits, as
    // the cut percentages and shares are: the 15-digit form is that decimal itself, since the
    // double lies far closer to it than to any other 15-digit decimal.
    if (significantDigits == 15 && std::abs(value) < 1e12) {
        static constexpr double scales[] = {10.0, 100.0, 1000.0};
        for (int decimals = 1; decimals <= 3; ++decimals) {
            const double scale = scales[decimals - 1];
            const double scaled = std::nearbyint(value * scale);
            if (scaled / scale != value) {
                continue;
            }
            const auto digits = static_cast<long long>(std::abs(scaled));
            const auto whole = static_cast<long long>(digits / static_cast<long long>(scale));
            long long fraction = digits % static_cast<long long>(scale);
            int shown = decimals;
            while (fraction % 10 == 0) {
                fraction /= 10;
                --shown;
            }
            if (value < 0) {
                out += '-';
            }
            auto end = std::to_chars(buffer, buffer + sizeof buffer, whole).ptr;
            out.append(buffer, end);
            out += format.decimalSeparator;
            end = std::to_chars(buffer, buffer + sizeof buffer, fraction).ptr;
            out.append(static_cast<std::size_t>(shown - (end - buffer)), '0');
            out.append(buffer, end);
            return;
        }
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significantDigits);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto point = text.find('.');
    const auto exponent = text.find('e');
    if (exponent != std::string_view::npos) {
        buffer[exponent] = 'E';
    }
    if (point == std::string_view::npos) {
        out += text;
        return;
    }
    out += text.substr(0, point);
    out += format.decimalSeparator;
    out += text.substr(point + 1);
}

}  // namespace

void appendNumberText(std::string& out, CaseValue value, const NumberFormat& format) {
    switch (value.kind()) {
        case CaseValue::Kind::Unset:
            return;
        case CaseValue::Kind::Integer: {
            char buffer[8];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.integerValue());
            out.append(buffer, result.ptr);
            return;
        }
        case CaseValue::Kind::Single:
            appendGeneralText(out, static_cast<double>(value.singleValue()), 7, format);
            return;
        case CaseValue::Kind::Double:
            appendGeneralText(out, value.toDouble(), 15, format);
            return;
    }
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
