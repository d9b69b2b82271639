#include "report/number_format.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <string_view>

namespace nasibar {

namespace {

// The general form with the exponent letter upper case and the point turned into the regional
// separator. Zero is "0", also when it is negative.
void appendGeneralText(std::string& out, double value, int significantDigits,
                       const NumberFormat& format) {
    if (value == 0.0) {
        out += '0';
        return;
    }
#if defined(__cpp_lib_to_chars)
    const std::string text = generalTextByToChars(value, significantDigits);
#else
    const std::string text = generalTextByPrintf(value, significantDigits);
#endif
    for (const char c : text) {
        if (c == '.') {
            out += format.decimalSeparator;
        } else {
            out += c == 'e' ? 'E' : c;
        }
    }
}

}  // namespace

std::string generalTextByToChars(double value, int significantDigits) {
#if defined(__cpp_lib_to_chars)
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    return std::string(buffer.data(), result.ptr);
#else
    return generalTextByPrintf(value, significantDigits);
#endif
}

std::string generalTextByPrintf(double value, int significantDigits) {
    std::array<char, 64> buffer{};
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%.*g", significantDigits, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

void appendNumberText(std::string& out, CaseValue value, const NumberFormat& format) {
    switch (value.kind()) {
        case CaseValue::Kind::Unset:
            return;
        case CaseValue::Kind::Integer:
            out += std::to_string(value.integerValue());
            return;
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
