// The text form of the numbers on the report, as the general number-to-text conversion of the
// desktop gives them under the user's regional settings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/case_value.h"

namespace nasibar {

struct NumberFormat {
    std::string decimalSeparator = ".";  // from the regional settings
};

// An integer: its decimal digits, a minus sign in front when negative. A double: at most 15
// significant digits, rounded at the fifteenth; no group separators; no trailing zeros and no
// separator for a whole number; exponent form (1E+15, 1.5E-05) from 10^15 up and below 10^-4.
// A single likewise with 7 significant digits. An unset value is the empty text.
std::string numberText(CaseValue value, const NumberFormat& format);
// The same, appended to `out`.
void appendNumberText(std::string& out, CaseValue value, const NumberFormat& format);

// The most characters that the digits, signs and exponent of a number take (the separator aside).
inline constexpr std::size_t maxDigitsText = 32;
// The most characters that the text of one number takes in this format.
inline std::size_t numberTextRoom(const NumberFormat& format) {
    return maxDigitsText + format.decimalSeparator.size();
}
// The same text, written at `out`, which has room for numberTextRoom(format) characters; returns
// the end of what was written. The kind is told apart where the number is written, so that each
// place of a number in the report keeps its own guess at the kind.
char* writeIntegerText(char* out, CaseValue value);
char* writeSingleText(char* out, CaseValue value, const NumberFormat& format);
char* writeDoubleText(char* out, CaseValue value, const NumberFormat& format);
inline char* writeNumberText(char* out, CaseValue value, const NumberFormat& format) {
    switch (value.kind()) {
        case CaseValue::Kind::Unset:
            return out;
        case CaseValue::Kind::Integer:
            return writeIntegerText(out, value);
        case CaseValue::Kind::Single:
            return writeSingleText(out, value, format);
        case CaseValue::Kind::Double:
            return writeDoubleText(out, value, format);
    }
    return out;
}

// The decimal separator of the user's regional settings (LC_NUMERIC), "." where none is set.
std::string systemDecimalSeparator();

}  // namespace nasibar
