#include "report/number_format.h"

#include <charconv>
#include <clocale>

namespace nasibar {

namespace {

// The general form with N significant digits is the legacy conversion's own: it switches to the
// exponent form when the exponent reaches N (for 15 digits exactly at 10^15) or falls below -4, and
// drops trailing zeros. to_chars gives it independently of the C locale; the exponent letter is
// made upper case and the decimal point becomes the regional separator.
std::string generalText(double value, int significantDigits, const NumberFormat& format) {
    if (value == 0.0) {
        return "0";  // also for -0
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significantDigits);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, format.decimalSeparator);
    }
    return text;
}

}  // namespace

std::string numberText(CaseValue value, const NumberFormat& format) {
    switch (value.kind()) {
        case CaseValue::Kind::Unset:
            return {};
        case CaseValue::Kind::Integer:
            return std::to_string(value.integerValue());
        case CaseValue::Kind::Single:
            return generalText(static_cast<double>(value.singleValue()), 7, format);
        case CaseValue::Kind::Double:
            return generalText(value.toDouble(), 15, format);
    }
    return {};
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
